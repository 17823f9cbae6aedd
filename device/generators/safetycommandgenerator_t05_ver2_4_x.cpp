/*
 * Builds the read and write requests of a 128-area scanner as fixed-width text. A block type
 * enters through readSettingCommand or writeSettingBlock, which pick a builder or hand the type to
 * the inherited generator. The builders written out in full here start from blockHeader with a
 * sub-code and the readBack flag, then append their fields in a fixed order, so an absent entry is
 * filled with a default instead of being left out. If a settings record they need is missing, they
 * return the result of refuse. The helpers that map an offset to a sub-code serve both directions,
 * which keeps a read and its matching write on the same block.
 */
#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"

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

namespace {
constexpr int RvAreaCount = 128;
// The 128 areas are split into four parts of 32, starting at areas 0, 32, 64 and 96; the area
// offsets passed around below are these start areas.
constexpr int PartAreas = 32;
constexpr int RvPatternCount = 8;
constexpr int ConfigurationIdWidth = 8;

// Sub-code of the part that starts at area offset 0, 32, 64 or 96; the first part otherwise.
QByteArray partSubCode(int offset, const char *first, const char *second, const char *third, const char *fourth)
{
    switch (offset) {
    case 32:
        return QByteArray(second);
    case 64:
        return QByteArray(third);
    case 96:
        return QByteArray(fourth);
    default:
        return QByteArray(first);
    }
}
}

SafetyCommandGenerator_t05_Ver2_4_X::SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_3_X(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readSettingCommand(SensorParamType type)
{
    switch (type) {
    case AreaSequence:
    case EncoderInput:
    case ExtendedFunctions:
        // Replaced by their parts.
        return QByteArray();
    case AuxiliaryOutput:
        return readAuxiliaryOutputCommand();
    default:
        // The other blocks are read as in 2.0, with this firmware's sub-codes.
        return SafetyCommandGenerator_t05_Ver2_3_X::readSettingCommand(type);
    }
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::writeSettingBlock(SensorParamType type, Settings *settings,
                                                                  const RequestAreaList &areas, bool readBack)
{
    switch (type) {
    case AreaSequence:
    case EncoderInput:
    case ExtendedFunctions:
        // Replaced by their parts.
        return QByteArray();
    // The numbers passed on are start areas counted from 0, so ProjectInfo3 is the part that
    // begins at 64. The first part, ProjectInfo, has no case here and goes to the inherited
    // method.
    case ProjectInfo2:
        return projectInfoCommand(settings, areas, 32, readBack);
    case ProjectInfo3:
        return projectInfoCommand(settings, areas, 64, readBack);
    case ProjectInfo4:
        return projectInfoCommand(settings, areas, 96, readBack);
    case AuxiliaryOutput:
        return auxiliaryOutputCommand(settings, readBack);
    case AreaSequence1:
        return areaSequenceCommand(settings, 0, readBack);
    case AreaSequence2:
        return areaSequenceCommand(settings, 32, readBack);
    case AreaSequence3:
        return areaSequenceCommand(settings, 64, readBack);
    case AreaSequence4:
        return areaSequenceCommand(settings, 96, readBack);
    case ExtendedFunctions2:
        return extendedFunctionsCommand(settings, areas, readBack);
    // 0, 4 and 5 select one of three blocks and are not the first pattern sent: 0 is the general
    // block "15", while 4 and 5 are the speed tables "16" and "17", which both run over all eight
    // patterns.
    case ExtendedEncoderInput1:
        return encoderInputCommand(settings, 0, readBack);
    case ExtendedEncoderInput2:
        return encoderInputCommand(settings, 4, readBack);
    case ExtendedEncoderInput3:
        return encoderInputCommand(settings, 5, readBack);
    case ConfigurationID:
        return configurationIdCommand(settings, readBack);
    default:
        return SafetyCommandGenerator_t05_Ver2_3_X::writeSettingBlock(type, settings, areas, readBack);
    }
}

// Only the factors 2 and 4 have a digit of their own; 1, 3 and other values are sent as "0".
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::stepsFactorCode(int stepsFactor)
{
    switch (stepsFactor) {
    case 2:
        return QByteArrayLiteral("1");
    case 4:
        return QByteArrayLiteral("2");
    default:
        return QByteArrayLiteral("0");
    }
}

// The codes of the later parts do not follow on from "01", so they are looked up and not computed.
// projectInfoCommand relies on "01" being the answer for the first part and for unknown offsets
// alike.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::projectInfoPartSubCode(int areaOffset)
{
    return partSubCode(areaOffset, "01", "0D", "0E", "0F");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::areaSequenceSubCode(int areaOffset)
{
    return partSubCode(areaOffset, "10", "11", "12", "13");
}

// Any offset other than 4 and 5 means the general block. encoderInputCommand branches on the code
// returned here, so a changed code must be changed there as well.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderSubCode(int patternOffset)
{
    switch (patternOffset) {
    case 4:
        return QByteArrayLiteral("16");
    case 5:
        return QByteArrayLiteral("17");
    default:
        return QByteArrayLiteral("15");
    }
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdSubCode()
{
    return QByteArrayLiteral("18");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::projectInfoCommand(Settings *settings, const RequestAreaList &areas,
                                                                   int areaOffset, bool readBack)
{
    // Offsets other than the four parts' are served as the first part, as their sub-code says.
    const int offset = projectInfoPartSubCode(areaOffset) == "01" ? 0 : areaOffset;
    // Sub-code and data use the same corrected offset: 40 becomes 0 and goes out as "01", while 64
    // stays 64 and goes out as "0E".
    return projectInfoBlock(projectInfoPartSubCode(offset), settings, areas, offset, readBack);
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readProjectInfoCommand(int areaOffset)
{
    return settingReadCommand(projectInfoPartSubCode(areaOffset));
}

// Writes one part of the transition matrix: an enable field of two characters, then 32 rows of 128
// cells, where '1' in row s and column t means that area s may be followed by area t. That makes 2
// + 32 * 128 = 4098 characters after the header.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::areaSequenceCommand(Settings *settings, int areaOffset,
                                                                    bool readBack)
{
    const AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!sequence || !encoder)
        return refuse("area sequence", QStringLiteral("the configuration lacks its area sequence or encoder record"));
    // An offset such as 40 maps to the first sub-code and is therefore set to 0; otherwise rows 40
    // to 71 would go out under the code of areas 0 to 31.
    const int offset = areaSequenceSubCode(areaOffset) == "10" ? 0 : areaOffset;
    const QVector<AreaSequenceDestination> rows = sequence->destination();
    const QList<int> encoderUsed = encoderAreas(encoder);
    QByteArray payload = blockHeader(areaSequenceSubCode(offset), readBack);
    payload.reserve(payload.size() + 2 + PartAreas * RvAreaCount);
    // Only the first part carries the enable state. The other parts send "00" in its place, so
    // that the rows start at the same position in all four.
    payload += offset == 0 ? flag(sequence->isEnabled()) : QByteArrayLiteral("00");
    for (int s = offset; s < offset + PartAreas; ++s) {
        // An area without a row of its own gets an empty target list. Unless it is free, its
        // matrix row then holds a single '1', the one for staying in the same area.
        const AreaSequenceDestination *row = sequenceRow(rows, s);
        const QVector<int> targets = row ? row->destination() : QVector<int>();
        // An area that the encoder input does not use may go to any area.
        const bool free = encoder->enabled() && !encoderUsed.contains(s);
        // The columns span all 128 areas although the part has only 32 rows. With area 33 leading
        // to 34 and 40, the second row of the second part has '1' in columns 33, 34 and 40,
        // counted from 0.
        for (int t = 0; t < RvAreaCount; ++t)
            payload += (free || t == s || targets.contains(t)) ? '1' : '0';
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readAreaSequenceCommand(int areaOffset)
{
    return settingReadCommand(areaSequenceSubCode(areaOffset));
}

// Adds six characters for one interlock: a four-character mode code and a two-digit delay. A null
// entry is delegated to appendEmptyInterlockData, so callers may pass one.
void SafetyCommandGenerator_t05_Ver2_4_X::appendInterlockData(QByteArray &payload, const InterlockSetting *entry)
{
    if (!entry) {
        appendEmptyInterlockData(payload);
        return;
    }
    const int mode = int(entry->startRestartMode());
    // The order of the tests matters: a disabled entry sends "0000" whatever its mode. Mode 2
    // counts only together with the communication error option; without that option it falls
    // through to "0101". The delay follows in all four cases, even for a disabled entry.
    if (!entry->enabled())
        payload += QByteArrayLiteral("0000");
    else if (mode == 2 && entry->communicationError())
        payload += QByteArrayLiteral("0202");
    else if (mode == 0)
        payload += QByteArrayLiteral("0100");
    else // mode 1, and any mode the scanner has no code for: start and restart interlock
        payload += QByteArrayLiteral("0101");
    payload += toFixedHex(convertInterlockDelay(entry->delay(), Application_To_Sensor), 2);
}

// Adds the communication error fields, which are set only when the entry is enabled and has that
// option on. Any restart mode other than 0 is sent as set, so the mode's exact value is not passed
// on.
void SafetyCommandGenerator_t05_Ver2_4_X::appendInterlockExtension(QByteArray &payload, const InterlockSetting *entry)
{
    if (!entry || !entry->enabled() || !entry->communicationError()) {
        appendEmptyInterlockExtension(payload);
        return;
    }
    payload += QByteArrayLiteral("01");
    payload += flag(entry->commErrRestartMode() != 0);
}

void SafetyCommandGenerator_t05_Ver2_4_X::appendEmptyInterlockExtension(QByteArray &payload)
{
    payload += QByteArrayLiteral("0000");
}

// The block has exactly two interlock slots. A missing second entry is written as empty data to
// hold its place, and entries after the second are not sent.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::interlockCommand(Settings *settings, bool readBack)
{
    if (!settings)
        return refuse("interlock", QStringLiteral("no configuration"));
    const QList<InterlockSetting *> entries = settings->interlockSettings();
    QByteArray payload = blockHeader(interlockSubCode(), readBack);
    for (int i = 0; i < 2; ++i) {
        if (i < entries.size())
            appendInterlockData(payload, entries.at(i));
        else
            appendEmptyInterlockData(payload);
    }
    // The extensions follow after the data of both slots, not after each slot's own data, hence a
    // second loop. Merging the two loops would change the layout of the block.
    for (int i = 0; i < 2; ++i) {
        if (i < entries.size())
            appendInterlockExtension(payload, entries.at(i));
        else
            appendEmptyInterlockExtension(payload);
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::responseTimeCommand(Settings *settings, const RequestAreaList &areas,
                                                                    bool readBack)
{
    return responseTimeBlock(QByteArrayLiteral("01"), settings, areas, RvAreaCount, readBack);
}

// The request is spelled out because the response-time block shares the number "01" with the first
// text part: settingReadCommand("01") is what readProjectInfoCommand(0) returns.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readResponseTimeCommand()
{
    return QByteArrayLiteral("OR01");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readConfigurationIdCommand()
{
    return settingReadCommand(configurationIdSubCode());
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::extendedFunctionsCommand(Settings *settings,
                                                                         const RequestAreaList &areas, bool readBack)
{
    // The reference monitor record is fetched separately because its response time is appended as
    // the last field, after the common data. Empty common data is taken to mean that a record is
    // missing.
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    const QByteArray data = extendedFunctionsData(settings, areas, RvAreaCount);
    if (data.isEmpty() || !monitor)
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    return blockHeader(QByteArrayLiteral("14"), readBack) + data
           + unsignedField(monitor->responseTime(), 2, QStringLiteral("Reference response time"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readExtendedFunctionsCommand()
{
    return settingReadCommand(QByteArrayLiteral("14"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::auxiliaryOutputCommand(Settings *settings, bool readBack)
{
    // Both output values come from the sensing record, not from the auxiliary one.
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!sensing)
        return refuse("auxiliary output", QStringLiteral("the configuration lacks its sensing record"));
    return blockHeader(QByteArrayLiteral("0C"), readBack)
           + unsignedField(sensing->auxOutput1(), 2, QStringLiteral("Auxiliary output 1"))
           + unsignedField(sensing->auxOutput2(), 2, QStringLiteral("Auxiliary output 2"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readAuxiliaryOutputCommand()
{
    return settingReadCommand(QByteArrayLiteral("0C"));
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdCommand(Settings *settings, bool readBack)
{
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    if (!general)
        return refuse("configuration identifier", QStringLiteral("the configuration lacks its general record"));
    QByteArray payload = blockHeader(configurationIdSubCode(), readBack);
    // Two identifiers are sent one after the other, eight characters each. One with fewer than
    // eight characters is not padded but replaced as a whole, so "ABC" becomes "00000000"; a
    // longer one keeps its end, so "AB12345678" becomes "12345678".
    for (const QString &id : {general->configurationID(), general->configurationIDNotFull()}) {
        if (id.size() < ConfigurationIdWidth) {
            payload += QByteArray(ConfigurationIdWidth, '0');
            continue;
        }
        // Sent as UTF-8: a character outside ASCII would widen the field.
        const QByteArray text = id.right(ConfigurationIdWidth).toUtf8();
        // The eight characters taken above must also be eight bytes. "1234567é" has eight
        // characters but nine bytes in UTF-8, so the whole block is refused and the first
        // identifier is not sent alone.
        if (text.size() != ConfigurationIdWidth)
            return refuse("configuration identifier", QStringLiteral("%1 does not end in 8 ASCII characters").arg(id));
        payload += text;
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::readEncoderInputCommand(int patternOffset)
{
    return settingReadCommand(encoderSubCode(patternOffset));
}

// Builds one of three blocks, chosen by the sub-code: "16" and "17" hold a speed table, "15" holds
// the general settings. patternOffset has no other effect than selecting that code.
QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderInputCommand(Settings *settings, int patternOffset,
                                                                    bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    const QByteArray subCode = encoderSubCode(patternOffset);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const bool inputE = encoder->inputEEnabled();
    // Pattern k is in use with input E, or when it is one of the first four.
    auto inUse = [&](int k) { return k < 4 || inputE ? patternAt(patterns, k) : nullptr; };
    QByteArray payload = blockHeader(subCode, readBack);
    // The tables cover all eight patterns through inUse, so patterns 5 to 8 count as absent while
    // input E is off. The last argument is what tells the two tables apart.
    if (subCode == "16" || subCode == "17") {
        payload += speedTables(inUse, 0, RvPatternCount, RvAreaCount, subCode == "17");
        return payload;
    }
    const QList<int> pulses = encoder->encoderPulse();
    // Narrows inUse to patterns of the static input type. For the others the fields below send
    // their defaults: cleared flags, area 255 and NoRange as speed.
    auto staticPattern = [&](int k) {
        const EncoderPatternSetting *p = inUse(k);
        return p && int(p->type()) == StaticInputType ? p : nullptr;
    };
    // 142 is the exact size of the fields: 2 + 2 + 4 + 4 + 2 = 14, then four groups of eight
    // two-character fields (64) and sixteen speeds of four characters (64).
    payload.reserve(payload.size() + 142);
    payload += flag(encoder->enabled());
    payload += flag(inputE);
    // A pulse list that is too short yields 0 for the missing encoder instead of an out-of-range
    // access.
    payload += unsignedField(pulses.value(0, 0), 4, QStringLiteral("Encoder pulse count 1"));
    payload += unsignedField(pulses.value(1, 0), 4, QStringLiteral("Encoder pulse count 2"));
    payload += unsignedField(encoder->errorTolerance(), 2, QStringLiteral("Encoder error tolerance"));
    for (int k = 0; k < RvPatternCount; ++k)
        payload += flag(staticPattern(k) && staticPattern(k)->checkSpeed());
    for (int k = 0; k < RvPatternCount; ++k)
        payload += unsignedField(inUse(k) ? int(inUse(k)->type()) : 0, 2,
                                 QStringLiteral("Type of pattern %1").arg(k + 1));
    for (int k = 0; k < RvPatternCount; ++k)
        payload += unsignedField(staticPattern(k) ? staticPattern(k)->staticArea() : 255, 2,
                                 QStringLiteral("Static area of pattern %1").arg(k + 1));
    for (int k = 0; k < RvPatternCount; ++k)
        payload += flag(staticPattern(k) && staticPattern(k)->checkIndepend());
    // All eight lower speeds go out before the eight upper ones. An independent first pattern with
    // the range 10 to 50 puts 10 in the first speed field and 50 in the ninth.
    for (bool high : {false, true}) {
        for (int k = 0; k < RvPatternCount; ++k) {
            const EncoderPatternSetting *p = staticPattern(k);
            const bool independent = p && p->checkIndepend();
            const qint64 speed = !independent ? NoRange
                                 : high       ? p->independ2_ToSpeed_2Input()
                                              : p->independ2_FromSpeed_2Input();
            payload += speedField(speed, QStringLiteral("Speed of pattern %1").arg(k + 1));
        }
    }
    return payload;
}
