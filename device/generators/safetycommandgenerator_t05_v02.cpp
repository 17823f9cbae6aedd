/*
 * Turns a setting type into its read request and adds the extended-functions block to the writable
 * ones. Types without an entry of their own are passed to the inherited t05 handling. The encoder
 * read and the extended-functions write are reached through virtual calls, so a derived generator
 * changes either by overriding its builder and leaves both dispatchers alone. The
 * extended-functions data is built apart from its header and filler, which lets a derived
 * generator reuse it with a different tail.
 */
#include "device/generators/safetycommandgenerator_t05_v02.h"

#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/edmsetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"

SafetyCommandGenerator_t05_v02::SafetyCommandGenerator_t05_v02(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{
}

QByteArray SafetyCommandGenerator_t05_v02::readSettingCommand(SensorParamType type)
{
    switch (type) {
    // The offset counts the areas that come before the part: ProjectInfo3 passes 64, so its 32
    // comments belong to areas 65 to 96.
    case ProjectInfo2:
        return readProjectInfoCommand(32);
    case ProjectInfo3:
        return readProjectInfoCommand(64);
    case ProjectInfo4:
        return readProjectInfoCommand(96);
    case AreaSequence1:
        return readAreaSequenceCommand(0);
    case AreaSequence2:
        return readAreaSequenceCommand(32);
    case AreaSequence3:
        return readAreaSequenceCommand(64);
    case AreaSequence4:
        return readAreaSequenceCommand(96);
    // The three encoder parts pass different pattern offsets, but readEncoderInputCommand ignores
    // them here, so they give the same request.
    case ExtendedEncoderInput1:
        return readEncoderInputCommand(0);
    case ExtendedEncoderInput2:
        return readEncoderInputCommand(4);
    case ExtendedEncoderInput3:
        return readEncoderInputCommand(5);
    case ExtendedFunctions:
    case ExtendedFunctions2:
        return readExtendedFunctionsCommand();
    case ConfigurationID:
        return readConfigurationIdCommand();
    default:
        // The encoder request is built for whatever type lands here, and being virtual it carries
        // the sub-code of the derived firmware.
        return readT05SettingCommand(type, readEncoderInputCommand(0));
    }
}

QByteArray SafetyCommandGenerator_t05_v02::writeSettingBlock(SensorParamType type, Settings *settings,
                                                             const RequestAreaList &areas, bool readBack)
{
    // Only ExtendedFunctions is caught; ExtendedFunctions2 has a read above but its write goes to
    // the t05 dispatcher.
    if (type == ExtendedFunctions)
        return extendedFunctionsCommand(settings, areas, readBack);
    return SafetyCommandGenerator_t05::writeSettingBlock(type, settings, areas, readBack);
}

QByteArray SafetyCommandGenerator_t05_v02::readEncoderInputCommand(int)
{
    return settingReadCommand(QByteArrayLiteral("08"));
}

QByteArray SafetyCommandGenerator_t05_v02::extendedFunctionsData(Settings *settings, const RequestAreaList &areas,
                                                                 int areaCount)
{
    const NanoSegDisplaySetting *display = settings ? settings->nanoSegDisplaySetting() : nullptr;
    const LaserOffModeSetting *laserOff = settings ? settings->laserOffModeSetting() : nullptr;
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    // Empty data is the signal for a missing record, so callers must test it before they add a
    // header.
    if (!display || !laserOff || !sensing)
        return QByteArray();
    QByteArray data;
    data.reserve(4 + areaCount * 2);
    data += flag(display->enabled(), 1);
    data += flag(laserOff->enabled(), 1);
    // No laser-off area (-1) goes out as 0.
    data += unsignedField(qMax(0, laserOff->areaNumber()), 2, QStringLiteral("Laser-off area number"));
    // Areas beyond the active ones still get an entry, with count 0, so the layout does not depend
    // on how many are active. With 5 active areas, areas 6 to 32 go out as 0.
    for (int n = 1; n <= areaCount; ++n)
        data += unsignedField(activeScanSkipCount(areas, n, sensing->activeAreas()), 2,
                              QStringLiteral("Scan skip count of area %1").arg(n));
    return data;
}

QByteArray SafetyCommandGenerator_t05_v02::extendedFunctionsCommand(Settings *settings, const RequestAreaList &areas,
                                                                    bool readBack)
{
    const QByteArray data = extendedFunctionsData(settings, areas, 32);
    if (data.isEmpty())
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    // For 32 areas the data is laid out as 4 + 32 * 2 = 68 characters, and the 16 zeros of filler
    // bring it to 84.
    return blockHeader(QByteArrayLiteral("0A"), readBack) + data + QByteArray(16, '0');
}

QByteArray SafetyCommandGenerator_t05_v02::readExtendedFunctionsCommand()
{
    return settingReadCommand(QByteArrayLiteral("0A"));
}
