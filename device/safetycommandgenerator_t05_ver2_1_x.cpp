/*
 * Builds the extended functions block out of a header, the settings and area data, the reference
 * monitor's response time and closing zeros.
 */
#include "device/safetycommandgenerator_t05_ver2_1_x.h"

#include "model/safetysensorsettings.h"

SafetyCommandGenerator_t05_Ver2_1_X::SafetyCommandGenerator_t05_Ver2_1_X(QObject *parent)
    : SafetyCommandGenerator_t05_v02(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_1_X::extendedFunctionsCommand(Settings *settings,
                                                                         const RequestAreaList &areas, bool readBack)
{
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    const QByteArray data = extendedFunctionsData(settings, areas, 32);
    // Null settings also leave monitor null, so this check has to come before the response time is
    // read through it.
    if (data.isEmpty() || !monitor)
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    return blockHeader(QByteArrayLiteral("0A"), readBack) + data + toFixedHex(int(monitor->responseTime()), 2)
           + QByteArray(14, '0');
}
