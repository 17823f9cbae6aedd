#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_3_x.h"

// Request generator of RV firmware 2.4.X: 128 areas. Texts, area sequences and encoder tables
// come in parts with sub-codes of their own, the response-time and extended-functions blocks
// cover 128 areas, and new blocks carry the auxiliary outputs and the configuration identifier.
// Protection and warning region requests carry the steps-factor digit.
class SafetyCommandGenerator_t05_Ver2_4_X : public SafetyCommandGenerator_t05_Ver2_3_X
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent = nullptr);

    QByteArray readSettingCommand(SensorParamType type) override;
    QByteArray writeSettingBlock(SensorParamType type, Settings *settings, const RequestAreaList &areas,
                                 bool readBack) override;
    QByteArray encoderInputCommand(Settings *settings, int patternOffset, bool readBack) override;
    QByteArray stepsFactorCode(int stepsFactor) override;
    QByteArray projectInfoCommand(Settings *settings, const RequestAreaList &areas, int areaOffset,
                                  bool readBack) override;
    QByteArray readProjectInfoCommand(int areaOffset) override;
    QByteArray areaSequenceCommand(Settings *settings, int areaOffset, bool readBack) override;
    QByteArray readAreaSequenceCommand(int areaOffset) override;
    QByteArray interlockCommand(Settings *settings, bool readBack) override;
    QByteArray responseTimeCommand(Settings *settings, const RequestAreaList &areas, bool readBack) override;
    QByteArray readResponseTimeCommand() override;
    QByteArray readConfigurationIdCommand() override;
    void appendInterlockData(QByteArray &payload, const InterlockSetting *entry) override;
    QByteArray readEncoderInputCommand(int patternOffset) override;
    QByteArray extendedFunctionsCommand(Settings *settings, const RequestAreaList &areas, bool readBack) override;
    QByteArray readExtendedFunctionsCommand() override;

    // Operations this generator adds, in slot order.
    virtual QByteArray auxiliaryOutputCommand(Settings *settings, bool readBack);
    virtual QByteArray readAuxiliaryOutputCommand();
    virtual QByteArray configurationIdCommand(Settings *settings, bool readBack);
    virtual void appendInterlockExtension(QByteArray &payload, const InterlockSetting *entry);
    virtual void appendEmptyInterlockExtension(QByteArray &payload);
    virtual QByteArray areaSequenceSubCode(int areaOffset);
    virtual QByteArray encoderSubCode(int patternOffset);

    QByteArray projectInfoPartSubCode(int areaOffset);
    QByteArray configurationIdSubCode();
};
