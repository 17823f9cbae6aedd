#pragma once

#include "device/frames/abstractprotocolformat.h"
#include "model/regions/regiontype.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QList>
#include <QPointer>
#include <QTimer>

class AreaSequenceDestination;
class EncoderPatternSetting;
class ReferenceMonitorSetting;
class RegionObject;
class SensingSetting;
class SafetyCommandGeneratorFactory;
struct RegionPoint;
class VersionReadMachine;

// Protocol object of the t05 firmware family: owns the request generator of its firmware
// version (made by its factory) and the firmware-version read machine, queues the family's
// requests, reads every area of the scanner, and names the frame errors of its format. The
// per-firmware classes supply the settings lists, streams and parsers.
class SafetyProtocol_t05 : public SafetyProtocol
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05(QObject *parent);
    ~SafetyProtocol_t05() override;

    void createGenerator() override;
    SafetyCommandGenerator *generator() override;
    void cancelVersionRead() override;
    bool readVersion() override;
    void connectCommandDecoder(SafetyProtocolCommand *decoder) override;
    void setMutingSettings(QList<MutingSetting *> settings) override;
    void readAllAreas() override;

    bool requestNormalMode() override;
    bool requestContaminationVersion() override;
    bool requestCollectionData(QByteArray subCode) override;
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool requestCrcCalculation() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    // Both answer false when the request had to wait behind others.
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) override;
    bool writeCorrectionData(QByteArray subCode, QVector<int> values) override;

    void setDualProtectionEnabled(bool enabled);
    bool isDualProtectionEnabled() const;
    void setAreaCount(int count);
    int areaCount() const;
    QList<MutingSetting *> mutingSettings() const;
    // The general record of this object's settings, reset to its defaults.
    GeneralSetting *initGeneralSetting();
    VersionReadMachine *versionReadMachine() const;

    // Milliseconds between a version read request and the first version request.
    static constexpr int versionReadDelayMs = 500;

    // Writes one region's step table into the remote copy of its area (row areaIndex + 1).
    virtual void applyRegionData(int regionKind, RegionDataArgs args);
    // One step value: bits 0 to 14 the distance in mm, bit 15 the point's flag.
    void applyStepValue(RegionPoint &point, int value);
    // The area write payloads of a configuration in write order: reference and protection
    // regions, then the first warning and muting regions, then the second ones. The flag
    // gives the payloads the form of read replies (for checksums).
    virtual QList<QByteArray> areaWriteCommands(SafetyData::SafetySensorSettings *settings, AreaVector *areas,
                                                bool flag);
    QByteArray areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;

    // Scans, status and settings files.
    // The status part of a scan reply; the firmware classes give its layout.
    virtual SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data);
    virtual SensorInformationData parseSensorInformation(QByteArray data);
    // Takes 2 characters; the area number is kept when it is at most maxAreaNumber().
    virtual void parseAreaNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    virtual int maxAreaNumber() const;
    // The distances of a scan reply: its last 1081 values of 4 hexadecimal digits.
    MeasurementResponse parseMeasurement(QByteArray data);
    SDCardSettings parseSdCardSettings(QByteArray content) override;
    // The complete frame of the flash-start request, which opens the requests of a settings file.
    static QByteArray flashStartFrame();

public slots:
    void onProtAreaReadCommandDone(RegionDataArgs args);
    void onWarnAreaReadCommandDone(RegionDataArgs args);
    void onMutAreaReadCommandDone(RegionDataArgs args);
    void onRefAreaReadCommandDone(int dataType, QByteArray data);
    void onProtAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onWarnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onMutAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onRefAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void correctionDataWriteCommandDone(QByteArray receiveData);
    // Zone progress is never produced; these stay empty in every class.
    void onProtectionZoneReadDone(ZoneDataArgs args);
    void onWarningZoneReadDone(ZoneDataArgs args);
    void onMutingZoneReadDone(ZoneDataArgs args);
    void onReferenceZoneReadDone(ZoneDataArgs args);
    void fetchSensorReadData(QByteArray data) override;
    void fetchSensorInformationReadData(QByteArray data) override;
    // Settings replies into the records of this object's settings and the remote areas.
    void onSensingReadCommandReady(QByteArray data);
    void onProjInfoReadCommandReady(QByteArray data, FromAreaType type);
    void onAreaSeqReadCommandReady(QByteArray data);
    virtual void onAreaSeq2ReadCommandReady(QByteArray data, FromAreaType type);
    void onEdmReadCommandReady(QByteArray data);
    virtual void onInterlockReadCommandReady(QByteArray data);
    void onRefMoniReadCommandReady(QByteArray data);
    void onMutingReadCommandReady(QByteArray data);
    void onMasSlaReadCommandReady(QByteArray data);
    void onAddressReadCommandReady(QByteArray data);
    virtual void onRespTimeReadCommandDone(QByteArray data);
    virtual void onConfigurationIdReadCommandReady(QByteArray data);
    virtual void onAuxiliaryOutputReadCommandReady(QByteArray data);
    void onEncInputReadCommandReady(QByteArray data);
    void onExtendedEncoderReadCommandReady(QByteArray data);
    virtual void onExtendedEncoder1ReadCommandReady(QByteArray data, EncoderParameterType type);
    // The encoder blocks of the RVA scanner; nothing on this object.
    virtual void onEncoderPatternCommentReadDone(QByteArray data);
    virtual void onGeneralEncoderInputSettingReadDone(QByteArray data);
    virtual void onEncoder2InputSettingReadDone(QByteArray data, EncoderParameterType type);
    virtual void onEncoder4InputSettingReadDone(QByteArray data, EncoderParameterType type);
    void onSettingWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void onRespTimeWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    // The 7-segment display, laser-off and scan skip count block; ignored here.
    virtual void onExtendedFunctionReadCommandDone(QByteArray data);

protected:
    void orderRepliesAsWritten(ReplyList &replies) override;

    // Operating-status field readers: each consumes its characters from the front of data.
    static void parseOperationMode(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseErrorStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseLockoutStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseOssdStatus1(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseWarningStatus1(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseOssdStatus2(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseWarningStatus2(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseMutingState(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseResetRequest(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void parseEncoderSpeed(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // The fields every generation's status starts with, from the mode to the encoder speed.
    void parseCommonStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);

    // Settings blocks of a firmware class: queued for reading (sending at once into an empty
    // queue), written for the configuration checksum, and written into a settings file.
    bool queueSettingsReads(const QList<int> &blocks);
    QByteArray settingsChecksumData(const QList<int> &blocks, Joiner joiner,
                                    SafetyData::SafetySensorSettings *settings, AreaVector *areas);
    // The tag follows the flash-start request unless empty; IPAddress is left out on request.
    // Empty when the generator refused a block.
    QByteArray settingsFile(const QList<int> &blocks, const QByteArray &tag, bool excludeIpAddress,
                            Joiner headerJoiner, Joiner requestJoiner);
    // Reads the 7-segment display and laser-off flags, the laser-off area and skipCounts
    // scan skip counts into the records and the remote areas.
    void parseExtendedFunctions(QByteArray &data, int skipCounts);
    // The response-time lists of `areas` entries each into the remote areas' regions.
    void applyResponseTimes(QByteArray data, int areas);
    // One row of an area-sequence matrix: the areas marked 1 in `columns` fields of `width`
    // characters, the source itself left out; appended when not empty.
    static void readSequenceRow(QByteArray &data, int source, int columns, int width,
                                QVector<AreaSequenceDestination> &table);
    // The restart-interlock groups of both protections; `pairedMode` gives the mode of a pair.
    // An encoder speed table (one value per area, 32767 for none) into a pattern: static
    // input patterns take the last used value (and, for lower speeds, its area); encoder
    // input patterns take the used values in ascending order, equal values lower area first.
    static void applyLowerSpeeds(EncoderPatternSetting &pattern, const QVector<int> &table);
    static void applyUpperSpeeds(EncoderPatternSetting &pattern, const QVector<int> &table);
    void readInterlockGroups(QByteArray &data, const std::function<int(int, int)> &pairedMode);
    // Hooks of the settings slots for the fields a model adds: one 128-character text field
    // of the project information (blanks around it cut), the reference-monitor and
    // master/slave fields after the ones every model has (read only when enabled), and the
    // IP fields after the three addresses.
    virtual QString readTextField(QByteArray &data);
    virtual void readReferenceMonitorTail(QByteArray &data, ReferenceMonitorSetting *reference);
    virtual void readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *masterSlave);
    virtual void readAddressTail(QByteArray &data, IPAddressSetting *address);
    // The fields of the general settings block before the dual-protection flag, into the
    // sensing record; answers the minimum detection width the area model takes.
    virtual int readSensingFields(QByteArray &data, SensingSetting *sensing);
    // The parameters a region read carries besides its step table, into the region.
    virtual void applyRegionParameters(RegionObject *region, const RegionDataArgs &args);

private slots:
    void onFormatErrorDetected(AbstractProtocolFormat::FormatErrorType error, QByteArray receiveData);

private:
    void connectSettingsReplies(SafetyProtocolCommand *decoder);
    // The encoder block of `patterns` patterns (4, or 8 with the input E flag).
    void readEncoderBlock(QByteArray data, int patterns);
    // Queues a generator's request; null generators and empty payloads queue nothing.
    bool queueGenerated(const QByteArray &payload);
    // Queues the read requests of one region kind for every area.
    void queueAreaReads(int first, RegionType::RegionTypeEnum kind, int stepsFactor);
    static int stepsFactorOf(int areaCount);
    // Keeps what a region write echoed for its verification; an empty echo to a request sent
    // without steps (a disabled region) is a region the scanner cleared, verified by a
    // read-back without any distance.
    void keepRegionWritten(const SafetyProtocolCommand::SendData &sendData);

    bool m_dualProtectionEnabled = false;
    bool m_clearedRegionWritten = false;
    QList<MutingSetting *> m_mutingSettings;
    int m_areaCount = 32;
    QPointer<SafetyCommandGenerator> m_generator;
    QPointer<VersionReadMachine> m_versionReadMachine;
    QPointer<SafetyCommandGeneratorFactory> m_generatorFactory;
    QTimer m_versionReadDelay;
};
