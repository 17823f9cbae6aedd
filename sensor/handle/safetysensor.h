#pragma once

#include "device/frames/receivedeventargs.h"
#include "device/replies/safetyprotocolcommand.h"
#include "device/replies/zonedataargs.h"
#include "device/sharp/sharpgeneraldata.h"
#include "device/sharp/sharpgtdata.h"
#include "model/records/masterslavesetting.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/handle/ksensor.h"
#include "sensor/information/plxinformation.h"
#include "sensor/information/sensorinformationdata.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"
#include "sensor/protocol/sdcardsettings.h"
#include "sensor/scan/converter.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QByteArrayList>
#include <QHash>
#include <QPainterPath>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStateMachine>
#include <QVector>

#include <memory>

class AbstractErrorDetail;
class AreaTableModel;
class SafetyCatSettingsFile;
class SafetyProtocol;
class SensorReadMachine;
class SensorWriteMachine;
class SharpProtocol;
class SingleCommandMachine;

// The application's one handle on a scanner. It owns a protocol object of the STX/ETX set
// for every supported pair of firmware version type and model (each with its reply decoder,
// configuration read machine and write machine), the '#' set's protocol with its verified
// single-command machine, the area model the protocols fill, the scanner information
// record, the scan geometry and the error-code table of the selected model. One pair is
// selected at a time; every operation that talks to the scanner goes through its objects.
class SafetySensor : public KSensor
{
    Q_OBJECT

public:
    using AreaVector = QVector<QSharedPointer<AreaObject>>;

    explicit SafetySensor(KConnection *link = nullptr, QObject *parent = nullptr);
    ~SafetySensor() override;

    // KSensor
    QString errorString() override;
    Converter converter() override;
    bool open(QString device, long extra) override;
    void unsetConnection() override;
    KConnection *connection() override;
    void close() override;
    bool isConnected() override;
    void startMeasurement() override;
    void pauseMeasurement() override;
    bool getMeasurementData() override;
    bool isMeasuring() override;
    bool isSettingMode() override;
    bool isNormalMode() override;
    QRectF emptyRect() override;
    PlxInformation *plxInformation() override;
    bool writeConfiguration(AreaVector areas, SafetyData::SafetySensorSettings *settings) override;
    bool startFlashWrite() override;
    bool completeFlashWrite() override;
    bool confirmFlashWrite() override;
    bool discardFlashWrite() override;
    bool requestNormalMode() override;
    bool requestSettingMode(QString password) override;
    bool changePassword(QString password) override;
    bool restoreDefaultSettings(QByteArray data) override;
    // Takes back a defaults request with these data that has not been answered yet.
    void withdrawDefaultSettings(const QByteArray &data);
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool requestCrcCalculation() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    bool readVersion() override;
    void readConfiguration() override;

    // Polling, configuration and flash write.
    void setMeasurementHold(bool hold);
    void startSensorInformation();
    void pauseSensorInformation();
    void setSensorInformationHold(bool hold);
    bool isMeasurementHeld() const { return m_measurementHold; }
    bool isSensorInformationHeld() const { return m_sensorInformationHold; }
    bool isSensorInformationRunning();
    void cancelWriting();
    void stopMachines();
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings);
    bool confirmFlashWriteWithoutReboot();
    bool requestContaminationVersion();
    bool readCollectionData(QByteArray data);
    bool writeCorrectionData(QByteArray dataType, QVector<int> datas);

    // The '#' command set.
    void requestSharpInformation();
    void requestSharpConfigurationList();
    void requestSharpConfiguration(SharpGeneralData item);
    void requestSharpMeasurement();
    void requestSharpSettingMode();
    void requestSharpNormalMode();
    void writeSharpConfiguration(SharpGeneralData item);

    // Areas, geometry, identifiers and files.
    AreaVector areas();
    int areaCount();
    QSharedPointer<AreaObject> area(int index);
    int maxProtectionRegionCount();
    QPainterPath areaRangePath();
    // The same range for a scanner record's values, without a scanner at hand.
    static QPainterPath areaRangePath(qint32 areaMaxRange, qint32 minRange, int fieldOfView);
    QPair<QString, QString> configurationIds(SafetyData::SafetySensorSettings *settings, AreaVector areas);
    bool readSdCardInfoFile(QString path);
    bool writeSettingsFile(QString path, bool excludeIpAddress);
    QByteArray buildSettingsFileData(bool flag);

    // The objects of the selected pair and the rest of the handle.
    void refreshConverter();
    SafetyProtocol *currentProtocol() const;
    SensorReadMachine *currentReadMachine() const;
    // The selected pair's write machine, built on the pair's first use.
    SensorWriteMachine *currentWriteMachine();
    QHash<int, QString> errorDetails() const;
    AbstractErrorDetail *errorDetail() const;
    void clearCommandQueues();
    AreaTableModel *areaModel() const;
    // The area model the handle made and owns; the protocols hold it until given another.
    AreaTableModel *ownAreaModel() const;
    // The device records the next settings file carries.
    QByteArrayList sdCardInfo() const;
    // The settings record the selected pair's protocol reads replies into and builds settings
    // files from (null without one).
    SafetyData::SafetySensorSettings *sensorSettings() const;
    QVector<SafetyProtocol *> protocols() const;
    SharpProtocol *sharpProtocol() const;
    SingleCommandMachine *singleCommandMachine() const;
    int versionType() const;
    SensorTypeInformation::SensorModel sensorModel() const;

signals:
    void zoneReadReady(ZoneDataArgs args);
    void measurmentReady(SafetyLogData log);
    void measurementStarted();
    void measurementStopped();
    void measurementPaused();
    void sensorInformationReady(SensorInformationData data);
    void sensorInformationStarted();
    void sensorInformationStopped();
    void sensorInformationPaused();
    void modeChanged(KSensor::ActionMode mode, bool flashIncomplted);
    void settingModeChangeFailed();
    void passwordChangeCompleted();
    void defaultSettingDone();
    void versionReadDone(QByteArrayList version);
    void versionReadFailed();
    void versionTypeFailed();
    void writingStarted();
    void writingEnded(SafetyProtocolCommand::ConfirmStatus status);
    void sensingWriteDone();
    void crcCalculationDone();
    void parameterWriteSucceeded();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void parameterCountUpdated(int current);
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void writingStartFailed();
    void writingEndFailed();
    void parameterWriteFailed();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void readingStarted();
    void readingEnded();
    void errorLogCleared();
    void errorLogReady(ErrorLogData data);
    void detectionLogCleared();
    void detectionLogReady(QVector<DetectionLogData> data);
    void versionChanged();
    void flashUpdateIncompleted();
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);
    void retryCountError();
    void behavingStrangeError();
    void areaWriteFailed();
    void sensorDataReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sdCardInfoReady(SDCardSettings settings);
    void infoReadDone(QVector<SharpGeneralData> sharpINDatas);
    void contamiVersionReady(QByteArray data);
    void collectionDataReady(QVector<int> datas);
    // The current pair's master/slave record read for the window replacement (owned by the protocol).
    void masterSlaveReady(MasterSlaveSetting *data);
    void correctionDataWriteDone(QByteArray receiveData);
    void flashWriteStarted();
    void settingModeReady();
    void normalModeReady();
    void configurationListDone(QVector<SharpGeneralData> sharpCLDatas);
    void configurationReadDone(SharpGeneralData sharpCRData);
    void configurationWriteDone();
    void flashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    void measurementDataReady(SharpGTData sharpGTData);
    // The protocol layer's reply and frame errors, by name, with the reply and its status.
    void errorDetected(QString header, ReceivedEventArgs receiveData, QByteArray status);

public slots:
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void unsetUnsupportConnection();
    void setConnection(KConnection *con) override;
    void setMeasurmentType(KSensor::MeasurementType type) override;
    void setSdCardInfo(QByteArrayList info);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setMaxRetryCount(int maxCount);
    void setTimestampMultiple(int value);
    void setErrDistThreshold(int threshold);
    void setErrDistLimit(long value);
    void setAreaModel(AreaTableModel *model);

private slots:
    void shift2normalMode();
    void shift2settingMode(bool flashIncompleted);
    void failSettingMode();
    void finishReadMachine();
    void failParameterWrite();
    void failAreaWrite();
    void measurmentAvailable(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void sensorInformationAvailable(SensorInformationData status);
    void configurationRead(SharpGeneralData sharpCRData);
    void configurationWriteError();
    void configurationWriteSucceeded();

private:
    void connectProtocol(SafetyProtocol *protocol);
    void addReadMachine(SafetyProtocol *protocol);
    SensorWriteMachine *addWriteMachine(SafetyProtocol *protocol);
    // The selected pair's write machine when it has been built; none otherwise.
    SensorWriteMachine *builtWriteMachine() const;
    void connectSharpProtocol();
    bool linkOpen();
    bool endFlashWrite(SafetyProtocolCommand::ConfirmStatus status);
    bool applySerialRates(long extra);
    void sendSensorInformationRequest();
    // A machine counts as busy from the call that starts it: it runs only once the event
    // loop has taken its start.
    void trackStart(QStateMachine *machine);
    void startMachine(QStateMachine *machine);
    bool isBusy(QStateMachine *machine) const;
    // Ends a running '#' configuration write as failed when its link is lost.
    void failSharpWriteOfLostLink();
    // Reports the end of a '#' configuration write once per write.
    void reportSharpWrite(bool succeeded);
    // The request joiner of identifiers and files: every payload framed as on the wire.
    QByteArray framedRequests(const QList<QByteArray> &payloads) const;
    // The object that writes and reads the settings files of the selected pair: the current
    // protocol, or the MZC file writer, which serves files only.
    SafetyProtocol *settingsFileProtocol() const;

    QVector<SafetyProtocol *> m_protocols;
    SafetyCatSettingsFile *m_catSettingsFile = nullptr;
    SharpProtocol *m_sharpProtocol = nullptr;
    QVector<SensorReadMachine *> m_readMachines;
    // One slot per protocol, in the same order; null until the pair first writes.
    QVector<SensorWriteMachine *> m_writeMachines;
    QPointer<AreaTableModel> m_ownAreaModel;
    QPointer<KConnection> m_link;
    bool m_settingMode = false;
    bool m_normalMode = false;
    bool m_measurementPaused = true;
    bool m_measurementHold = false;
    bool m_sensorInformationPaused = true;
    bool m_sensorInformationHold = false;
    int m_versionType = 1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::RV;
    Converter m_scanGeometry;
    PlxInformation m_information;
    AbstractErrorDetail *m_errorDetail = nullptr;
    std::unique_ptr<SingleCommandMachine> m_singleCommandMachine;
    QSet<QStateMachine *> m_startingMachines;
    // The '#' write in progress has had its outcome reported.
    bool m_sharpWriteReported = true;
};
