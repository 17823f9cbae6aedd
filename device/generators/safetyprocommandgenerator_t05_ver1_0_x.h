#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"

class EncoderInputSetting;
class EncoderPatternSetting;
class SensingSetting;

// Request generator of the RVA scanner, firmware 1.0.X. It keeps the request set of RV
// firmware 2.4 and changes it where the RVA differs: the general, reference-monitor,
// master/slave and extended-functions blocks, text fields padded with 0x08, region requests
// that carry the region parameters in front of the outline, the encoder blocks "19" to "22"
// in place of "15" to "17", and one fixed resolution (1081 steps).
class SafetyProCommandGenerator_t05_Ver1_0_X : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyProCommandGenerator_t05_Ver1_0_X(QObject *parent = nullptr);

    QByteArray readSettingCommand(SensorParamType type) override;
    QByteArray writeSettingBlock(SensorParamType type, Settings *settings, const RequestAreaList &areas,
                                 bool readBack) override;
    QByteArray sensingBlock(Settings *settings, const RequestAreaList &areas, bool readBack) override;
    QByteArray warningAreaData(const RequestRegion &region) override;
    QByteArray protectionAreaData(const RequestRegion &region) override;
    QByteArray stepsFactorCode(int stepsFactor) override;
    QByteArray masterSlaveCommand(Settings *settings, bool readBack) override;
    // The areas the counted patterns select: static areas, and the areas of the two-input
    // tables, or of the four-input grids when encoder34Use is set.
    QList<int> encoderAreas(const EncoderInputSetting *encoder) override;
    QByteArray extendedFunctionsCommand(Settings *settings, const RequestAreaList &areas, bool readBack) override;
    char textFill() const override;

    // Operations this generator adds, in slot order.
    virtual QByteArray encoderPatternCommentCommand(Settings *settings, bool readBack);

    QByteArray referenceMonitorCommand(Settings *settings, bool readBack);
    QByteArray generalProEncoderInputCommand(Settings *settings, bool readBack);
    // Speed tables of the two-input layout for the patterns first and first + 1.
    QByteArray pro2EncoderInputCommand(Settings *settings, int firstPattern, bool readBack);
    // Speed and area tables of the four-input layout for one pattern.
    QByteArray pro4EncoderInputCommand(Settings *settings, int pattern, bool readBack);
    static QByteArray pro2EncoderSubCode(int firstPattern);
    static QByteArray pro4EncoderSubCode(int pattern);

    // The sub-code of a settings block this scanner has; empty for any other block.
    static QByteArray subCodeOf(SensorParamType type);

protected:
    // First digit of the general settings block.
    virtual int inputModeDigit(const SensingSetting *sensing);
    // The master/slave block with the two characters that end it.
    QByteArray masterSlaveBlock(Settings *settings, bool readBack, const QByteArray &tail);

private:
    // The areas of a pattern's four-input grid (the encoders' areas with encoder34Use).
    static void appendGridAreas(QList<int> &areas, const EncoderPatternSetting &pattern, int index);
    // On delay, off delay, detection width index and rain filter of a region, in front of an
    // outline; a disabled region sends no outline and no parameters.
    QByteArray withRegionParameters(const RequestRegion &region, const QByteArray &outline);
};
