#pragma once

#include "model/regions/regiontype.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AbstractRegionObject;
class AreaObject;
namespace SafetyData {
class SafetySensorSettings;
}

// Base of the request generators: turns a wish of the scanner control into the payload of
// one request of the two-letter command set (command, sub-code, fixed-width fields). The
// firmware-specific generators derive from it and add their operations after these.
class SafetyCommandGenerator : public QObject
{
    Q_OBJECT

public:
    enum SensorParamType {
        Sensing, AreaCount, Udp, SlaveAddress, ProjectInfo, AreaSequence, EDM, Interlock, ReferenceMonitor,
        Muting, MasterSlave, EncoderInput, IPAddress, ResponseTime, ExtendedFunctions, AuxiliaryOutput,
        ProjectInfo2, ProjectInfo3, ProjectInfo4, Comment, Comment2, Comment3, Comment4, Comment5, Comment6,
        AreaSequence1, AreaSequence2, AreaSequence3, AreaSequence4, ExtendedFunctions2, ExtendedEncoderInput,
        ExtendedEncoderInput1, ExtendedEncoderInput2, ExtendedEncoderInput3, EncoderPatternComment,
        GeneralProEncoderInput, Pro2EncoderInputSetting1, Pro2EncoderInputSetting2, Pro2EncoderInputSetting3,
        Pro2EncoderInputSetting4, Pro4EncoderInputSetting1, Pro4EncoderInputSetting2, Pro4EncoderInputSetting3,
        Pro4EncoderInputSetting4, EncoderBasic, EncoderSpeedLow1, EncoderSpeedLow2, EncoderSpeedLow3,
        EncoderSpeedLow4, EncoderSpeedLow5, EncoderSpeedLow6, EncoderSpeedLow7, EncoderSpeedLow8,
        EncoderSpeedHigh1, EncoderSpeedHigh2, EncoderSpeedHigh3, EncoderSpeedHigh4, EncoderSpeedHigh5,
        EncoderSpeedHigh6, EncoderSpeedHigh7, EncoderSpeedHigh8, ConfigurationID, TotalCount
    };
    Q_ENUM(SensorParamType)

    enum ReferenceAreaType { Center = 0, Min = 1, Max = 2 };
    Q_ENUM(ReferenceAreaType)

    enum Direction { Sensor_To_Application = 0, Application_To_Sensor = 1 };
    Q_ENUM(Direction)

    // Held in an int, so that a log kind the scanner does not know can be passed and refused.
    enum DetectionLogType : int { DetectionLog = 0 };
    Q_ENUM(DetectionLogType)

    enum SettingDataSize {
        ResponseTime_Size = 2,
        MinDetectionWidth_Size = 2,
        MaxUserArea_Size = 2,
        InputDelay_Size = 2,
        DualProtectionEnable_Size = 2,
        ConfigurationName_Size = 128,
        ConfigurationDate_Size = 128,
        ConfigurationBy_Size = 128,
        AreaInformation_Size = 128,
        AreaSequence_Size = 2,
        AreaSequenceEnable_Size = 1,
        Enable_Size = 2,
        EDMDelay_Size = 2,
        RestartInterlockEnable_Size = 2,
        RestartDelay_Size = 2,
        ReferenceTolerance_Size = 4,
        MutingSequence_Size = 2,
        MutingInputInterval_Size = 4,
        MaxMutingPeriod_Size = 4,
        MaxOverridePeriod_Size = 4,
        MasterOrSlaveNumber_Size = 2,
        SlaveCount_Size = 2,
        SlaveOutputEnable_Size = 2,
        EncoderPulseCount_Size = 4,
        EncoderErrorTolerance_Size = 2,
        EncoderPatternComment_Size = 128,
        InputPatternCount_Size = 2,
        SpeedMonitor_Size = 2,
        UseType_Size = 2,
        StaticAreaCount_Size = 2,
        IndependentCheck_Size = 2,
        StaticAreaFor_Size = 2,
        SpeedLow_Size = 4,
        SpeedHigh_Size = 4,
    };
    Q_ENUM(SettingDataSize)

    enum SensorDataSize {
        OperatingModeSize = 1,
        AreaNumberSize = 2,
        ErrorStatusSize = 1,
        ErrorLogDataSize = 4,
        ErrorLogMaxCount = 64,
        LastErrorNumberSize = 2,
        LockoutStatusSize = 1,
        OSSD1_1StatusSize = 1,
        OSSD1_2StatusSize = 1,
        Warn1_1StatusSize = 1,
        Warn1_2StatusSize = 1,
        OSSD2_1StatusSize = 1,
        OSSD2_2StatusSize = 1,
        Warn2_1StatusSize = 1,
        Warn2_2StatusSize = 1,
        MutingStateOSSD1Size = 1,
        MutingStateOSSD2Size = 1,
        ResetRequest1Size = 1,
        ResetRequest2Size = 1,
        EncoderSpeedSize = 4,
        AddressSize = 5,
        IPAddressSize = 12,
        DefaultGatewaySize = 12,
        SubnetMaskSize = 12,
        NanoSegEnabledSize = 1,
        LaserOffEnabledSize = 1,
        LaserOffAreaNumberSize = 2,
        ScanSkipCountSize = 2,
        ReferenceResponseTimeSize = 2,
    };
    Q_ENUM(SensorDataSize)

    using AreaList = QVector<QSharedPointer<AreaObject>>;
    using RegionPointer = QSharedPointer<AbstractRegionObject>;

    explicit SafetyCommandGenerator(QObject *parent = nullptr);

    virtual int patternIndexOfPart(const int &part);
    virtual QByteArray writeSettingCommand(SensorParamType type, SafetyData::SafetySensorSettings *settings,
                                           const AreaList &areas, bool readBack);
    virtual QByteArray readSettingCommand(SensorParamType type) = 0;
    virtual QByteArray writeAreaCommand(int regionSlot, int areaIndex, const RegionPointer &region,
                                        bool readBack) = 0;
    // Read request of a region: `first` is the region slot, or the ReferenceAreaType of a
    // reference area; `blockCount` is 1, 2 or 4 by the scanner's number of areas.
    virtual QByteArray readAreaCommand(int first, int areaIndex, RegionType::RegionTypeEnum &kind,
                                       int blockCount) = 0;
    virtual QByteArray writeReferenceAreaCommand(const RegionPointer &region, ReferenceAreaType &type,
                                                 bool readBack) = 0;
    virtual QByteArray readReferenceAreaCommand(ReferenceAreaType &type) = 0;
    virtual QByteArray clearDetectionLogCommand() = 0;
    virtual QByteArray readDetectionLogCommand(DetectionLogType &type) = 0;
    virtual QByteArray sensingCommand(SafetyData::SafetySensorSettings *settings, const AreaList &areas,
                                      bool readBack) = 0;
    virtual void setTotalProtectionCount(int count) = 0;
    virtual void setTotalWarningCount(int count) = 0;
    virtual int convertInputDelay(int value, Direction direction) = 0;
    virtual int convertEdmOnDelay(int value, Direction direction) = 0;
    virtual int convertEdmOffDelay(int value, Direction direction) = 0;
    virtual int convertAreaOnDelay(int value, Direction direction) = 0;
    virtual int convertAreaOffDelay(int value, Direction direction) = 0;
    virtual int convertInterlockDelay(int value, Direction direction) = 0;
    virtual int convertMutingInputTime(int value, Direction direction) = 0;
    virtual int convertMaxMutingPeriod(int value, Direction direction) = 0;
    virtual int convertMaxOverridePeriod(int value, Direction direction) = 0;
    virtual QByteArray flashStartCommand();
    virtual QByteArray sxCommand();
    virtual QByteArray readErrorLogCommand();
    virtual QByteArray writeCorrectionDataCommand(const QByteArray &subCode, const QVector<int> &values) = 0;

    QByteArray normalModeCommand() const;
    QByteArray contaminationVersionCommand() const;
    QByteArray flashEndCommand(int status) const;
    QByteArray errorClearCommand() const;
    QByteArray crcCalculationCommand() const;

    // A text field that did not fit makes its builder refuse the request: the builder
    // returns an empty payload and the reason stays here until cleared. Callers that get
    // an empty payload ask buildError() to tell a refusal from a block the firmware lacks.
    QString buildError() const;
    bool hasBuildError() const;
    void clearBuildError();

protected:
    // Field values and encoders the builders of every firmware share.
    static constexpr int NoRange = 0x7FFF;      // a speed or range field that holds none
    static constexpr int TextWidth = 128;       // a name, date or comment field
    static constexpr int StaticInputType = 1;   // pattern types of the encoder input
    static constexpr int EncoderInputType = 2;
    static QByteArray hex(int value, int width);
    // A number as a fixed-width hexadecimal field when it lies within [low, high] (a negative
    // value as its two's complement). A value outside is refused like a text that does not
    // fit: the result is empty, the reason is kept (see above) and fieldRefusals() counts it.
    // Cutting it to the field's rightmost digits would send the scanner another value.
    QByteArray numberField(qint64 value, int width, qint64 low, qint64 high, const QString &fieldName);
    // numberField over every value the width holds without sign: 0 to 16^width - 1.
    QByteArray unsignedField(qint64 value, int width, const QString &fieldName);
    // A speed as four hexadecimal digits: 16 bits in two's complement, -32768 to 32767 (7FFF,
    // the mark of no range, included); any other value is refused as numberField() says.
    QByteArray speedField(qint64 value, const QString &fieldName);
    // How many number fields have been refused so far: a builder that sees it grow while it
    // builds refuses its request.
    int fieldRefusals() const;
    // A flag as a hexadecimal field: 1 when set, else 0.
    static QByteArray flag(bool value, int width = 2);

    // Keeps the reason a builder refuses its request (see above); an empty text keeps nothing.
    void setBuildError(const QString &reason);
    // Encodes a text field for a builder; on a refusal records the reason (see above) and
    // returns an empty array.
    QByteArray textField(const QString &text, int width, const QString &fieldName, char fill = ' ');

private:
    QString m_buildError;
    int m_fieldRefusals = 0;
};

// Field encoders shared by every builder.
QByteArray toFixedHex(int value, int width);
QByteArray justifyRight(const QByteArray &text, int width, char fill);
// A text as a fixed-width Latin-1 field, right-justified with fill. A text wider than the
// field, with a character outside Latin-1 or with a control character is refused: the
// result is empty and error tells why (a field that shifts every later field, or carries a
// frame marker, must never be sent).
QByteArray fixedTextField(const QString &text, int width, char fill, QString *error);
