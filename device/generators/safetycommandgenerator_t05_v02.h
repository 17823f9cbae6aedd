#pragma once

#include "device/generators/safetycommandgenerator_t05.h"

// Request generator of RV firmware 2.0: adds the extended-functions block (7-segment display,
// laser-off mode, scan skip counts) and reads the blocks of the later firmware parts.
class SafetyCommandGenerator_t05_v02 : public SafetyCommandGenerator_t05
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_v02(QObject *parent = nullptr);

    QByteArray readSettingCommand(SensorParamType type) override;
    QByteArray writeSettingBlock(SensorParamType type, Settings *settings, const RequestAreaList &areas,
                                 bool readBack) override;

    // Operations this generator adds, in slot order.
    virtual QByteArray readEncoderInputCommand(int patternOffset);
    virtual QByteArray extendedFunctionsCommand(Settings *settings, const RequestAreaList &areas, bool readBack);
    virtual QByteArray readExtendedFunctionsCommand();

protected:
    // Fields 1 to 3 of the extended functions and the scan skip counts of areas 1 .. areaCount;
    // empty when a record is missing.
    QByteArray extendedFunctionsData(Settings *settings, const RequestAreaList &areas, int areaCount);
};
