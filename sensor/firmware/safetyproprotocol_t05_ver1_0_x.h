#pragma once

#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"

// Protocol object of the RVA scanner, firmware 1.0.X: the settings blocks of RV firmware 2.4
// without the response-time and extended encoder reads, with the encoder blocks "19" to "22";
// text fields padded with 0x08, a reference monitor with its response time and a longer
// master/slave block.
class SafetyProProtocol_t05_Ver1_0_X : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyProProtocol_t05_Ver1_0_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    QByteArray versionTag() override;
    // The status of firmware 2.4, then the encoder angle velocity and eight detection steps.
    SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data) override;
    // The 91 characters of a sensor-information reply, part by part in reply order.
    SensorInformationData parseSensorInformation(QByteArray data) override;

    // The settings blocks read, in order.
    static QList<int> readBlocks();
    // The blocks of the configuration checksum: those a write sends and a read gets back, so
    // that the identifiers computed before a write and from a read agree: no response times
    // (never read), no identifier, and the encoder tables of the layout in use only.
    static QList<int> checksumBlocks(bool encoder34Use);
    // The blocks of a settings file: the encoder tables of the layout in use only.
    static QList<int> fileBlocks(bool encoder34Use);

public slots:
    // The 7-segment display, laser-off mode and 128 scan skip counts; no reference-area
    // response time on this scanner.
    void onExtendedFunctionReadCommandDone(QByteArray data) override;
    // The encoder blocks: pattern comments, the general encoder input, the 2-input tables of
    // patterns type and type + 1 (type 0, 2, 4, 6) and the 4-input tables of pattern type (0 to 3).
    void onEncoderPatternCommentReadDone(QByteArray data) override;
    void onGeneralEncoderInputSettingReadDone(QByteArray data) override;
    void onEncoder2InputSettingReadDone(QByteArray data, EncoderParameterType type) override;
    void onEncoder4InputSettingReadDone(QByteArray data, EncoderParameterType type) override;

protected:
    // The encoder tables of the layout not in use, which a write leaves as they are.
    QList<QByteArray> identifierSkippedReplies() override;
    // The parts of a sensor-information reply; each consumes its characters from the front.
    virtual void parseInformationPart1(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart2(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart3(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart4(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart5(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart6(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart7(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart8(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart9(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart10(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart11(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart12(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart13(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart14(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart15(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart16(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart17(QByteArray &data, SensorInformationData &info);
    virtual void parseInformationPart18(QByteArray &data, SensorInformationData &info);
    // The general settings carry no minimum detection width: the record always holds 2.
    int readSensingFields(QByteArray &data, SensingSetting *sensing) override;
    // The first character of the general settings block, not used on this firmware.
    virtual void readInputMode(QByteArray &data, SensingSetting *sensing);
    // Delays, rain filter and minimum detection width of the region.
    void applyRegionParameters(RegionObject *region, const RegionDataArgs &args) override;
    // Text fields padded with 0x08 at either end; the padding is cut.
    QString readTextField(QByteArray &data) override;
    // The response-time type after the tolerance.
    void readReferenceMonitorTail(QByteArray &data, ReferenceMonitorSetting *reference) override;
    // Two characters after the slave outputs, not used on this firmware.
    void readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *masterSlave) override;

private:
    // Stores the patterns when they differ and tells the record is ready.
    void finishEncoderReply(const QVector<EncoderPatternSetting> &patterns);
};
