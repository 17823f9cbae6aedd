#pragma once

#include "device/protocol/abstractprotocol.h"
#include "device/replies/safetyprotocolcommand.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensortypeinformation.h"
#include "sensor/information/sensorinformationdata.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"
#include "sensor/protocol/sdcardsettings.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class AreaObject;
class AreaSequenceSetting;
class AreaTableModel;
class AuxiliarySetting;
class EDMSetting;
class EncoderInputSetting;
class GeneralSetting;
class IPAddressSetting;
class InterlockSetting;
class LaserOffModeSetting;
class MasterSlaveSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class SafetyCommandGenerator;
class SensingSetting;
class UdpCommunicationSetting;

namespace SafetyData {
class SafetySensorSettings;
}

// Base of every protocol object of the STX/ETX command set: frames its payloads with STX,
// length, CRC-16 and ETX, queues the requests every firmware generation shares, relays the
// common replies of its reply decoder as its own signals, reads the error and detection
// logs, and computes the configuration identifiers over a recorded configuration read. The
// firmware-dependent operations belong to the subclasses.
class SafetyProtocol : public AbstractProtocol
{
    Q_OBJECT

public:
    // Turns a list of payloads (or header records) into one byte array, e.g. framed and joined.
    using Joiner = std::function<QByteArray(const QList<QByteArray> &)>;
    using AreaVector = QVector<QSharedPointer<AreaObject>>;

    explicit SafetyProtocol(QObject *parent);
    ~SafetyProtocol() override;

    // Engine operations with what this set adds to them.
    void setConnection(KConnection *connection) override;
    void startRecording() override;
    void stopRecording() override;
    QString configurationID() override;
    QString configurationIDNotFull() override;
    bool SendCommand() override;

    // Firmware-dependent operations.
    virtual int versionType() const = 0;
    virtual SensorTypeInformation::SensorModel sensorModel() const = 0;
    virtual void createGenerator() = 0;
    virtual void cancelVersionRead();
    virtual bool requestNormalMode() = 0;
    virtual void connectCommandDecoder(SafetyProtocolCommand *decoder);
    virtual void setMutingSettings(QList<MutingSetting *> settings) = 0;
    virtual bool readVersion() = 0;
    virtual bool requestContaminationVersion() = 0;
    virtual bool requestCollectionData(QByteArray subCode) = 0;
    virtual void readAllAreas() = 0;
    virtual bool readParameters() = 0;
    virtual QList<int> parameterTypes() = 0;
    virtual QByteArray areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) = 0;
    virtual QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) = 0;
    virtual QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) = 0;
    virtual SDCardSettings parseSdCardSettings(QByteArray content) = 0;
    virtual SafetyCommandGenerator *generator();
    virtual bool clearErrorLog() = 0;
    virtual bool readErrorLog() = 0;
    virtual bool requestCrcCalculation() = 0;
    virtual bool clearDetectionLog() = 0;
    virtual bool readDetectionLog() = 0;
    virtual bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) = 0;
    virtual bool writeCorrectionData(QByteArray subCode, QVector<int> values) = 0;
    // Drops every waiting and awaited request and reports a failed exchange.
    virtual void abortCommunication();

    // Requests every firmware generation shares.
    bool requestSettingMode(const QString &password);
    bool changePassword(const QString &password);
    bool restoreDefaultSettings(const QByteArray &argument);
    // Takes a defaults request back: queued, it is not sent; awaited, its answer is dropped.
    void withdrawDefaultSettings(const QByteArray &argument);
    bool startFlashWrite();
    bool endFlashWrite(SafetyProtocolCommand::ConfirmStatus status);
    // The two polls: one scan, one sensor-information record.
    bool getMeasurementdata();
    bool requestSensorInformation();

    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings() const;
    void setTimestampMultiple(int multiple);
    int timestampMultiple() const;
    void setErrDistThreshold(int threshold);
    int errDistThreshold() const;
    void setErrDistLimit(long limit);
    long errDistLimit() const;
    void setSdCardInfo(const QByteArrayList &info);
    QByteArrayList sdCardInfo() const;
    void setReferenceMonitorEnabled(bool enabled);
    bool isReferenceMonitorEnabled() const;

    // Areas of the scanner, through the area model.
    AreaTableModel *areaModel() const;
    int areaRowCount() const;
    QSharedPointer<AreaObject> remoteArea(int index) const;
    AreaVector areas(int areaType) const;

    // Field readers for the reply parsers.
    static int hexToInt(const QByteArray &text, int width = 0, bool fromRight = false);
    static qlonglong hexToLongLong(const QByteArray &text);
    static int hexToShort(const QByteArray &text);

signals:
    void UdpCommunicationReady(UdpCommunicationSetting *data);
    void sensingSettingReady(SensingSetting *data);
    void auxiliarySettingReady(AuxiliarySetting *data);
    void generalSettingReady(GeneralSetting *data);
    void areaInfoReady(QStringList comments, FromAreaType type);
    void areaSequenceReady(AreaSequenceSetting *data, FromAreaType type = 0);
    void edmReady(QList<EDMSetting *> data);
    void interlockReady(QList<InterlockSetting *> data);
    void referenceMonitorReady(ReferenceMonitorSetting *data);
    void mutingReady(QList<MutingSetting *> data);
    void masterSlaveReady(MasterSlaveSetting *data);
    void encoderInputReady(EncoderInputSetting *data);
    void extendedEncoderInputReady(EncoderInputSetting *data, EncoderParameterType type);
    void configurationIdReady(GeneralSetting *data);
    void addressReady(IPAddressSetting *data);
    void responseTimeReady();
    void nanoSegDisplayReady(NanoSegDisplaySetting *data);
    void laserOffModeReady(LaserOffModeSetting *data);
    void referenceResponseTimeReady(ReferenceMonitorSetting::ResponseTimeType type);
    void auxiliaryOutputReady(SensingSetting *data);
    void zoneReadReady(ZoneDataArgs args);
    void sensingSettingWrote();
    void generalSettingAndAreaInfoWrote();
    void areaSequenceSettingWrote();
    void edmSettingWrote();
    void interlockSettingWrote();
    void referenceMonitorSettingWrote();
    void mutingSettingWrote();
    void masterSlaveSettingWrote();
    void encoderInputSettingWrote();
    void warningRegionWrote(int areaId, int warningId);
    void protectRegionWrote(int areaId, bool isDual);
    void mutingRegionWrote(int areaId, bool isDual);
    void referenceRegionWrote(int typeId);
    void responseTimeWrote();
    void normalModeShifted();
    void settingModeShifted(bool flashIncompleted);
    void settingModeFailed();
    void passwordChangeDone();
    void defaultParamSetDone();
    void versionReadDone(QByteArrayList version);
    void versionReadFailed();
    void versionTypeInvalid();
    void flashWriteStarted();
    void flashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    void errorLogClearDone();
    void errorLogReady(ErrorLogData data);
    void detectionLogClearDone();
    void detectionLogReady(QVector<DetectionLogData> data);
    void sensorDataReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void sensorInformationDataReady(SensorInformationData status);
    void flashUpdateIncompleted();
    void crcClaculated();
    void referenceAreaReadCompleted();
    void referenceAreaWrote();
    void parametersWriteFailed();
    void areasWriteFailed();
    void contamiVersionReady(QByteArray data);
    void collectionDataReady(QVector<int> datas);
    void correctionDataWriteDone(QByteArray receiveData);

public slots:
    virtual void fetchSensorReadData(QByteArray data) = 0;
    virtual void fetchSensorInformationReadData(QByteArray data) = 0;
    void onPasswordChangeCommandDone();
    void onDefaultSensorCommandDone();
    void onFlashStartCommandDone();
    void onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void onError01ReadCommandDone(QByteArray data);
    virtual void onError02ReadCommandDone(QByteArray data);
    void fetchDetectionLogData(QByteArray receiveData);
    void setAreaModel(AreaTableModel *model);

protected slots:
    void onConnected() override;
    void onTimeout() override;

protected:
    // Requests whose turn comes: queued behind what waits, sent at once into an empty queue.
    // True when queued or sent, otherwise what sending answered.
    bool queueCommand(const QByteArray &payload);
    // Polls: sent at once into an empty queue; otherwise queued behind what waits unless the
    // same poll waits already, so that polling never grows the queue past one poll of a kind
    // and never displaces another request.
    bool queuePoll(const QByteArray &payload);
    // Replies of a configuration read that the identifiers leave out besides the usual
    // ones: blocks a write never sends. None here.
    virtual QList<QByteArray> identifierSkippedReplies();
    // Puts the replies of a configuration read in the order in which a write sends the same
    // blocks, so that the identifiers of a read match those of the write. Left as read here.
    virtual void orderRepliesAsWritten(ReplyList &replies);

private:
    QByteArray identifierStream(const QList<QByteArray> &excluded);
    void debugLine(const QString &line);

    bool m_referenceMonitorEnabled = false;
    SafetyData::SafetySensorSettings *m_settings;
    QPointer<AreaTableModel> m_areaModel;
    int m_timestampMultiple = 1;
    int m_errDistThreshold = 10000;
    long m_errDistLimit = 0xFFFFF;
    QByteArrayList m_sdCardInfo;
    // Since the request in flight was sent; for the time-out's debug line.
    QElapsedTimer m_elapsedClock;
};
