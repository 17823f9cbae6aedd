/*
 * Turns a configuration and its area outlines into the text payloads a scanner is sent, and builds
 * the matching read requests. A settings request enters through writeSettingCommand, is routed by
 * type to one block builder, and comes out as a command code, a sub-code and fixed-width fields;
 * area requests carry a region slot, an area index and one four-digit value per step instead.
 * Builders share two pieces of state with the field helpers: a running count of refused fields,
 * read before the fields are formed and compared afterwards, and a build error text. An empty
 * array means that no request was built, so callers must test for it before sending.
 */
#include "device/generators/safetycommandgenerator_t05.h"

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

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>

Q_LOGGING_CATEGORY(lcGenerator, "zw.device.generator")

namespace {
// Fixes the row and column counts of the comment, sequence, encoder and response-time blocks.
// Areas beyond the configured number still fill their places, so the block length does not depend
// on the configuration.
constexpr int T05Areas = 32;
// Counted in characters, not values: at four characters each, 1024 values fill the block.
constexpr int CorrectionDataWidth = 4096;
// Correction values travel as 16 bits, in two's complement when negative.
constexpr qint64 SignedLow = -0x8000;
// A response-time delay: a region without a parameter set reports -1, sent as FF.
constexpr qint64 NoDelay = -1;
}

SafetyCommandGenerator_t05::SafetyCommandGenerator_t05(QObject *parent)
    : SafetyCommandGenerator(parent)
{
    // Each table maps a code kept in the configuration to the number sent. Input delay code 3, for
    // example, becomes 34 and travels as hexadecimal 22. The values within a table must stay
    // distinct, because the reverse conversion searches by value in a hash that has no fixed
    // order.
    m_inputDelayTable = {{0, 1}, {1, 4}, {2, 9}, {3, 34}, {4, 67}};
    m_edmOnDelayTable = {{0, 3}, {1, 4}, {2, 10}};
    m_edmOffDelayTable = {{0, 10}, {1, 11}, {2, 12}};
    // Codes 0 to 19 map to consecutive numbers: 9 to 28 for the on delay and 2 to 21 for the off
    // delay.
    for (int i = 0; i < 20; ++i) {
        m_areaOnDelayTable.insert(i, i + 9);
        m_areaOffDelayTable.insert(i, i + 2);
    }
    m_interlockDelayTable = {{0, 34}, {1, 67}, {2, 100}, {3, 134}, {4, 167}, {5, 200}};
    m_mutingInputTimeTable = {{0, 34}, {1, 100}, {2, 167}, {3, 334}};
    // Code 3 maps to 0 on purpose of the table, not by fallback: an unlisted code would give 2000
    // instead.
    m_maxMutingPeriodTable = {{0, 2000}, {1, 12000}, {2, 24000}, {3, 0}};
    m_maxOverridePeriodTable = {{0, 2000}, {1, 12000}, {2, 24000}};
}

// ---- code tables -------------------------------------------------------------------------

int SafetyCommandGenerator_t05::convert(const QHash<int, int> &table, int defaultValue, int value,
                                        Direction direction)
{
    switch (direction) {
    case Application_To_Sensor:
        // An unlisted code takes the caller's default. The wrappers below each pass the value that
        // their table holds for code 0, so an unknown code is sent just as code 0 would be.
        return table.value(value, defaultValue);
    case Sensor_To_Application:
        // The reverse direction has no index and scans the values; the tables are small, at most
        // 20 entries.
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.value() == value)
                return it.key();
        }
        // A number that is in no entry is reported as code 0, which a caller cannot tell from a
        // real match on code 0. The default value plays no part in this direction.
        return 0;
    }
    return 0;
}

int SafetyCommandGenerator_t05::convertInputDelay(int value, Direction direction)
{
    return convert(m_inputDelayTable, 1, value, direction);
}

int SafetyCommandGenerator_t05::convertEdmOnDelay(int value, Direction direction)
{
    return convert(m_edmOnDelayTable, 3, value, direction);
}

int SafetyCommandGenerator_t05::convertEdmOffDelay(int value, Direction direction)
{
    return convert(m_edmOffDelayTable, 10, value, direction);
}

int SafetyCommandGenerator_t05::convertAreaOnDelay(int value, Direction direction)
{
    return convert(m_areaOnDelayTable, 9, value, direction);
}

int SafetyCommandGenerator_t05::convertAreaOffDelay(int value, Direction direction)
{
    return convert(m_areaOffDelayTable, 2, value, direction);
}

int SafetyCommandGenerator_t05::convertInterlockDelay(int value, Direction direction)
{
    return convert(m_interlockDelayTable, 34, value, direction);
}

int SafetyCommandGenerator_t05::convertMutingInputTime(int value, Direction direction)
{
    return convert(m_mutingInputTimeTable, 34, value, direction);
}

int SafetyCommandGenerator_t05::convertMaxMutingPeriod(int value, Direction direction)
{
    return convert(m_maxMutingPeriodTable, 2000, value, direction);
}

// Unlike the muting period, this table has no code 3, so a stored 3 is sent as 2000 and not as 0.
int SafetyCommandGenerator_t05::convertMaxOverridePeriod(int value, Direction direction)
{
    return convert(m_maxOverridePeriodTable, 2000, value, direction);
}

// ---- counts ------------------------------------------------------------------------------

void SafetyCommandGenerator_t05::setTotalProtectionCount(int count)
{
    m_totalProtectionCount = count;
}

void SafetyCommandGenerator_t05::setTotalWarningCount(int count)
{
    m_totalWarningCount = count;
}

int SafetyCommandGenerator_t05::totalProtectionCount()
{
    return m_totalProtectionCount;
}

int SafetyCommandGenerator_t05::totalWarningCount()
{
    return m_totalWarningCount;
}

// ---- payload helpers ---------------------------------------------------------------------

QByteArray SafetyCommandGenerator_t05::settingCode(bool readBack)
{
    // The read-back form of a block has the same data as the write form; only the command code and
    // the inserted status differ.
    return readBack ? QByteArrayLiteral("SR") : QByteArrayLiteral("SW");
}

// Response times have command letters of their own, so their block cannot use blockHeader, which
// is tied to the SR and SW codes.
QByteArray SafetyCommandGenerator_t05::responseTimeCode(bool readBack)
{
    return readBack ? QByteArrayLiteral("OR") : QByteArrayLiteral("OW");
}

// The status sits between the addressing part and the data, and a write has none. Plain read
// requests leave it out too, so it must not be added to them.
QByteArray SafetyCommandGenerator_t05::readBackStatus(bool readBack)
{
    return readBack ? QByteArrayLiteral("00") : QByteArray();
}

// Sub-code 05 gives SW05 for a write and SR0500 for the read-back form.
QByteArray SafetyCommandGenerator_t05::blockHeader(const QByteArray &subCode, bool readBack)
{
    return settingCode(readBack) + subCode + readBackStatus(readBack);
}

QByteArray SafetyCommandGenerator_t05::settingReadCommand(const QByteArray &subCode)
{
    return QByteArrayLiteral("SR") + subCode;
}

bool SafetyCommandGenerator_t05::appendText(QByteArray &payload, const QString &text, int width,
                                            const QString &fieldName)
{
    // A field of any other width would shift everything behind it, so it is taken as refused and
    // the payload is left as it was.
    const QByteArray field = textField(text, width, fieldName, textFill());
    if (field.size() != width)
        return false;
    payload += field;
    return true;
}

// Pads project texts and area comments. Address parts do not use it: they pass '0' to the field
// helper themselves.
char SafetyCommandGenerator_t05::textFill() const
{
    return ' ';
}

bool SafetyCommandGenerator_t05::appendProjectTexts(QByteArray &payload, const GeneralSetting *general)
{
    // The chain stops at the first text that does not fit. Texts appended before it stay in the
    // payload, so on false the caller must drop the whole payload.
    return appendText(payload, general->productID(), TextWidth, QStringLiteral("Configuration name"))
           && appendText(payload, general->date(), TextWidth, QStringLiteral("Date"))
           && appendText(payload, general->userName(), TextWidth, QStringLiteral("Configured by"));
}

bool SafetyCommandGenerator_t05::appendComment(QByteArray &payload, const RequestAreaList &areas, int number,
                                               bool used)
{
    // An unused area is sent as an empty text padded to full width, which keeps the later comments
    // in place. Its stored comment is not looked up.
    return appendText(payload, used ? areas.area(number).comment : QString(), TextWidth,
                      QStringLiteral("Comment of area %1").arg(number));
}

// For failures found by the builder itself: it records the reason as the build error, logs it and
// returns the empty array that callers pass on.
QByteArray SafetyCommandGenerator_t05::refuse(const char *block, const QString &why)
{
    // Both values go into one arg call, so a percent sign with a digit inside the reason is not
    // taken for another placeholder.
    const QString reason = QStringLiteral("The %1 request is not built: %2").arg(QLatin1String(block), why);
    qCWarning(lcGenerator).noquote() << reason;
    setBuildError(reason);
    return QByteArray();
}

// For failures a field helper has already described: it logs the existing build error and leaves
// it unchanged, so the more precise message survives.
QByteArray SafetyCommandGenerator_t05::refuse(const char *block)
{
    qCWarning(lcGenerator).noquote() << "The" << block << "request is not built:" << buildError();
    return QByteArray();
}

// The result points into the given vector and is valid only while that vector lives unchanged. If
// two rows have the same area id, the first one wins.
const AreaSequenceDestination *SafetyCommandGenerator_t05::sequenceRow(const QVector<AreaSequenceDestination> &rows,
                                                                       int areaId)
{
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [areaId](const AreaSequenceDestination &r) { return r.areaId() == areaId; });
    return row == rows.cend() ? nullptr : &*row;
}

// Null stands for a pattern that does not exist, which lets the encoder code send its filler
// values instead of checking the list size at each field. The pointer refers into the given
// vector.
const EncoderPatternSetting *SafetyCommandGenerator_t05::patternAt(const QVector<EncoderPatternSetting> &patterns,
                                                                   int k)
{
    return k >= 0 && k < patterns.size() ? &patterns.at(k) : nullptr;
}

// Gives one cell of a speed table. An absent pattern, a pattern of another type and an area the
// pattern does not cover all yield NoRange.
int SafetyCommandGenerator_t05::patternSpeed(const EncoderPatternSetting *pattern, int area, bool high)
{
    if (!pattern)
        return NoRange;
    if (int(pattern->type()) == StaticInputType) {
        // A static pattern belongs to a single area, so in its table row just that one column can
        // hold a real speed.
        if (pattern->staticArea() != area)
            return NoRange;
        return int(high ? pattern->independ1_or_Static12_ToSpeed_2Input()
                        : pattern->independ1_or_Static12_FromSpeed_2Input());
    }
    // An encoder pattern lists a speed range per area; the first range naming the area is used,
    // and later ones for the same area are ignored.
    if (int(pattern->type()) == EncoderInputType) {
        const QVector<EncoderSpeedArgs> speeds = pattern->speeds();
        for (const EncoderSpeedArgs &range : speeds) {
            if (range.selectArea == area)
                return int(high ? range.toSpeed : range.fromSpeed);
        }
    }
    return NoRange;
}

int SafetyCommandGenerator_t05::activeScanSkipCount(const RequestAreaList &areas, int number, int activeAreas)
{
    // The count test comes first, so an area above the active number yields 0 even if the list
    // still holds data for it.
    return number <= activeAreas && areas.hasArea(number) ? areas.area(number).scanSkipCount : 0;
}

// ---- settings blocks ---------------------------------------------------------------------

QByteArray SafetyCommandGenerator_t05::writeSettingCommand(SensorParamType type, Settings *settings,
                                                           const AreaList &areas, bool readBack)
{
    // Whichever firmware's builder refused a number, none of its block goes out: the blocks
    // reached only from here leave that to this one check.
    const int refusals = fieldRefusals();
    // The area list is converted once here, and all blocks that need areas work on that converted
    // form.
    const QByteArray payload = writeSettingBlock(type, settings, RequestAreaList(areas), readBack);
    // An empty payload has either been refused with its own message or belongs to a type without a
    // block, so it is passed on without a second refusal.
    if (fieldRefusals() != refusals && !payload.isEmpty())
        return refuse("setting");
    return payload;
}

QByteArray SafetyCommandGenerator_t05::writeSettingBlock(SensorParamType type, Settings *settings,
                                                         const RequestAreaList &areas, bool readBack)
{
    // A type not listed gives an empty payload without a build error, unlike a refused block,
    // which sets one.
    switch (type) {
    case Sensing:
        return sensingBlock(settings, areas, readBack);
    case ProjectInfo:
        return projectInfoCommand(settings, areas, 0, readBack);
    case AreaSequence:
        return areaSequenceCommand(settings, 0, readBack);
    case EDM:
        return edmCommand(settings, readBack);
    case Interlock:
        return interlockCommand(settings, readBack);
    case ReferenceMonitor:
        return referenceMonitorCommand(settings, readBack);
    case Muting:
        return mutingCommand(settings, readBack);
    case MasterSlave:
        return masterSlaveCommand(settings, readBack);
    case EncoderInput:
        return encoderInputCommand(settings, 0, readBack);
    case IPAddress:
        return ipAddressCommand(settings, readBack);
    case ResponseTime:
        return responseTimeCommand(settings, areas, readBack);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::sensingCommand(Settings *settings, const AreaList &areas, bool readBack)
{
    // This entry bypasses the check in writeSettingCommand, which is why sensingBlock compares the
    // refusal count itself.
    return sensingBlock(settings, RequestAreaList(areas), readBack);
}

// Used by both the write block and the read request, so the two cannot drift apart.
QByteArray SafetyCommandGenerator_t05::sensingSubCode()
{
    return QByteArrayLiteral("00");
}

QByteArray SafetyCommandGenerator_t05::sensingBlock(Settings *settings, const RequestAreaList &, bool readBack)
{
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    const AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    // A null configuration and a missing record end in the same refusal, before anything is read
    // from either record.
    if (!sensing || !auxiliary)
        return refuse("sensing", QStringLiteral("the configuration lacks its sensing or auxiliary record"));
    // The count runs on across requests, so only a change from this starting value shows that a
    // field of this block was refused.
    const int refusals = fieldRefusals();
    QByteArray payload = blockHeader(sensingSubCode(), readBack);
    // Four fields of two characters each follow the header.
    payload.reserve(payload.size() + 8);
    // A configuration made without a width editor holds -1, which goes out as FF.
    payload += numberField(sensing->minimumDetectionWidth(), 2, -1, 0xFF, QStringLiteral("Minimum detection width"));
    payload += unsignedField(sensing->activeAreas(), 2, QStringLiteral("Active areas"));
    // No refusal is possible here: the table yields at most 67, which fits two hexadecimal digits.
    payload += hex(convertInputDelay(sensing->areaInputDelay(), Application_To_Sensor), 2);
    payload += flag(auxiliary->dualProtectionEnabled());
    // Tested once after all fields; until then the payload may be incomplete and must not leave
    // this method.
    if (fieldRefusals() != refusals)
        return refuse("sensing");
    return payload;
}

QByteArray SafetyCommandGenerator_t05::projectInfoCommand(Settings *settings, const RequestAreaList &areas,
                                                          int, bool readBack)
{
    // The block number is ignored, because the texts and all 32 comments go out in a single block.
    return projectInfoBlock(QByteArrayLiteral("01"), settings, areas, 0, readBack);
}

QByteArray SafetyCommandGenerator_t05::projectInfoBlock(const QByteArray &subCode, Settings *settings,
                                                        const RequestAreaList &areas, int areaOffset, bool readBack)
{
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    if (!general || !sensing)
        return refuse("project information", QStringLiteral("the configuration lacks its general or sensing record"));
    QByteArray payload = blockHeader(subCode, readBack);
    // Room for three project texts and 32 area comments.
    payload.reserve(payload.size() + 35 * TextWidth);
    // Only the block that starts at offset 0 carries the project texts; a block with another
    // offset would hold comments alone.
    bool ok = areaOffset != 0 || appendProjectTexts(payload, general);
    const int activeAreas = sensing->activeAreas();
    // Area numbers start at 1 here. With offset 0 and 3 active areas, areas 1 to 3 send their
    // comments and 4 to 32 send blanks. Testing ok in the condition ends the loop at the first
    // comment that does not fit.
    for (int n = areaOffset + 1; ok && n <= areaOffset + T05Areas; ++n)
        ok = appendComment(payload, areas, n, n <= activeAreas);
    if (!ok)
        return refuse("project information");
    return payload;
}

QByteArray SafetyCommandGenerator_t05::readProjectInfoCommand(int)
{
    return settingReadCommand(QByteArrayLiteral("01"));
}

QByteArray SafetyCommandGenerator_t05::areaSequenceCommand(Settings *settings, int, bool readBack)
{
    const AreaSequenceSetting *sequence = settings ? settings->areaSequenceSetting() : nullptr;
    if (!sequence)
        return refuse("area sequence", QStringLiteral("the configuration lacks its area sequence record"));
    const bool enabled = sequence->isEnabled();
    // Held in a local because sequenceRow returns a pointer into it that is used throughout the
    // loop.
    const QVector<AreaSequenceDestination> rows = sequence->destination();
    QByteArray payload = blockHeader(QByteArrayLiteral("02"), readBack);
    // One enable flag and a 32 by 32 matrix of two-character flags, 2050 characters after the
    // header.
    payload.reserve(payload.size() + 2 + T05Areas * T05Areas * 2);
    payload += flag(enabled);
    for (int i = 0; i < T05Areas; ++i) {
        // A table read from the scanner holds rows only for the areas that have destinations:
        // a row is found by its area id, never by its position.
        const AreaSequenceDestination *row = enabled ? sequenceRow(rows, i) : nullptr;
        const QVector<int> targets = row ? row->destination() : QVector<int>();
        // The flag of an area towards itself is set in every row. If area 2 leads to area 5, row 2
        // has flags 2 and 5 set; with the sequence disabled, or with no row for an area, only the
        // diagonal remains. Area ids count from 0 here, unlike the numbers used for comments.
        for (int j = 0; j < T05Areas; ++j)
            payload += flag(j == i || targets.contains(j));
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05::readAreaSequenceCommand(int)
{
    return settingReadCommand(QByteArrayLiteral("02"));
}

void SafetyCommandGenerator_t05::appendEdmData(QByteArray &payload, const EDMSetting *entry)
{
    // The list may hold a null entry, which is sent just like an entry beyond its end.
    if (!entry) {
        appendEmptyEdmData(payload);
        return;
    }
    // A disabled entry still sends its own delays; only an absent one falls back to the filler
    // delays.
    payload += flag(entry->enabled());
    payload += hex(convertEdmOnDelay(entry->onDelay(), Application_To_Sensor), 2);
    payload += hex(convertEdmOffDelay(entry->offDelay(), Application_To_Sensor), 2);
}

void SafetyCommandGenerator_t05::appendEmptyEdmData(QByteArray &payload)
{
    // Filler of the same length as a real entry: disabled, then the delays of code 0, which are 3
    // and 10, giving 00030A.
    payload += QByteArrayLiteral("00");
    payload += hex(convertEdmOnDelay(0, Application_To_Sensor), 2);
    payload += hex(convertEdmOffDelay(0, Application_To_Sensor), 2);
}

QByteArray SafetyCommandGenerator_t05::edmCommand(Settings *settings, bool readBack)
{
    if (!settings)
        return refuse("EDM", QStringLiteral("no configuration"));
    const QList<EDMSetting *> entries = settings->edmSettings();
    QByteArray payload = blockHeader(QByteArrayLiteral("03"), readBack);
    // The block has exactly two entries. Missing ones are filled in and any beyond the second are
    // not sent.
    for (int i = 0; i < 2; ++i) {
        if (i < entries.size())
            appendEdmData(payload, entries.at(i));
        else
            appendEmptyEdmData(payload);
    }
    return payload;
}

// Both the write block and readInterlockCommand take the sub-code from here, so a change affects
// both directions.
QByteArray SafetyCommandGenerator_t05::interlockSubCode()
{
    return QByteArrayLiteral("04");
}

void SafetyCommandGenerator_t05::appendInterlockData(QByteArray &payload, const InterlockSetting *entry)
{
    if (!entry) {
        appendEmptyInterlockData(payload);
        return;
    }
    payload += flag(entry->enabled());
    // The restart flag is tied to the enable flag: a disabled interlock sends it cleared whatever
    // mode is stored, and an enabled one sets it for any mode other than 0.
    payload += flag(entry->enabled() && int(entry->startRestartMode()) != 0);
    payload += hex(convertInterlockDelay(entry->delay(), Application_To_Sensor), 2);
}

void SafetyCommandGenerator_t05::appendEmptyInterlockData(QByteArray &payload)
{
    // Stands for the two cleared flags; with the delay of code 0, which is 34, the entry becomes
    // 000022.
    payload += QByteArrayLiteral("0000");
    payload += hex(convertInterlockDelay(0, Application_To_Sensor), 2);
}

QByteArray SafetyCommandGenerator_t05::interlockCommand(Settings *settings, bool readBack)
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
    return payload;
}

// The literal sub-codes must match those in the block builders. The encoder request is supplied by
// the caller and handed back unchanged, so this mapping fixes no sub-code for it.
QByteArray SafetyCommandGenerator_t05::readT05SettingCommand(SensorParamType type, const QByteArray &encoderRead)
{
    switch (type) {
    case Sensing:
        return settingReadCommand(sensingSubCode());
    case ProjectInfo:
        return readProjectInfoCommand(0);
    case AreaSequence:
        return readAreaSequenceCommand(0);
    case EDM:
        return settingReadCommand(QByteArrayLiteral("03"));
    case Interlock:
        return readInterlockCommand();
    case ReferenceMonitor:
        return settingReadCommand(QByteArrayLiteral("05"));
    case Muting:
        return settingReadCommand(QByteArrayLiteral("06"));
    case MasterSlave:
        return settingReadCommand(QByteArrayLiteral("07"));
    case EncoderInput:
        return encoderRead;
    case IPAddress:
        return settingReadCommand(QByteArrayLiteral("09"));
    case ResponseTime:
        return readResponseTimeCommand();
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::readInterlockCommand()
{
    return settingReadCommand(interlockSubCode());
}

QByteArray SafetyCommandGenerator_t05::referenceMonitorCommand(Settings *settings, bool readBack)
{
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!monitor)
        return refuse("reference monitor", QStringLiteral("the configuration lacks its reference monitor record"));
    // Relies on writeSettingCommand to discard the block if the tolerance is refused, so a direct
    // caller would have to compare the refusal count itself.
    return blockHeader(QByteArrayLiteral("05"), readBack) + flag(monitor->enabled())
           + unsignedField(monitor->tolerance(), 4, QStringLiteral("Reference tolerance"));
}

void SafetyCommandGenerator_t05::appendMutingData(QByteArray &payload, const MutingSetting *entry)
{
    if (!entry) {
        appendEmptyMutingData(payload);
        return;
    }
    payload += flag(entry->enabled());
    payload += unsignedField(entry->inputSequence(), 2, QStringLiteral("Muting input sequence"));
    // Muting times take four digits because most of the values do not fit in two: 334 is 014E and
    // 24000 is 5DC0.
    payload += hex(convertMutingInputTime(entry->inputTimeDifference(), Application_To_Sensor), 4);
    // Code 3 sends 0000 here.
    payload += hex(convertMaxMutingPeriod(entry->maximumMutingPeriod(), Application_To_Sensor), 4);
    payload += hex(convertMaxOverridePeriod(entry->maximumOverridePeriod(), Application_To_Sensor), 4);
}

void SafetyCommandGenerator_t05::appendEmptyMutingData(QByteArray &payload)
{
    // Covers the enable flag and the input sequence. With the three times of code 0, which are 34,
    // 2000 and 2000, the entry becomes 0000002207D007D0.
    payload += QByteArrayLiteral("0000");
    payload += hex(convertMutingInputTime(0, Application_To_Sensor), 4);
    payload += hex(convertMaxMutingPeriod(0, Application_To_Sensor), 4);
    payload += hex(convertMaxOverridePeriod(0, Application_To_Sensor), 4);
}

QByteArray SafetyCommandGenerator_t05::mutingCommand(Settings *settings, bool readBack)
{
    const AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!auxiliary)
        return refuse("muting", QStringLiteral("the configuration lacks its auxiliary record"));
    const QList<MutingSetting *> entries = settings->mutingSettings();
    // The auxiliary record decides how many entries count: none with muting off, one with muting
    // on, two when dual protection is on as well.
    const int used = !auxiliary->mutingEnabled() ? 0 : (auxiliary->dualProtectionEnabled() ? 2 : 1);
    QByteArray payload = blockHeader(QByteArrayLiteral("06"), readBack);
    for (int i = 0; i < 2; ++i) {
        // A stored entry beyond the used number is sent as filler, so settings left over from dual
        // protection do not reach the scanner.
        if (i < used && i < entries.size())
            appendMutingData(payload, entries.at(i));
        else
            appendEmptyMutingData(payload);
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05::masterSlaveCommand(Settings *settings, bool readBack)
{
    const MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    if (!masterSlave)
        return refuse("master/slave", QStringLiteral("the configuration lacks its master/slave record"));
    // Four two-character fields in fixed order. As in the reference monitor block, a refused
    // number is caught by writeSettingCommand.
    return blockHeader(QByteArrayLiteral("07"), readBack) + flag(masterSlave->enabled())
           + unsignedField(masterSlave->currentDevice(), 2, QStringLiteral("Master/slave device number"))
           + unsignedField(masterSlave->slaveCount(), 2, QStringLiteral("Slave count"))
           + flag(masterSlave->slaveOutputsUsed());
}

QByteArray SafetyCommandGenerator_t05::encoderInputCommand(Settings *settings, int, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    // Only four patterns are sent and input E is left out, even if the configuration has it
    // enabled.
    return blockHeader(QByteArrayLiteral("08"), readBack) + encoderBlockData(encoder, 4, false);
}

QByteArray SafetyCommandGenerator_t05::encoderBlockData(const EncoderInputSetting *encoder, int patternCount,
                                                        bool withInputE)
{
    // Must outlive the lambda below, which hands out pointers into this vector.
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const QList<int> pulses = encoder->encoderPulse();
    // False whenever the caller's block has no field for input E, whatever the configuration says.
    const bool inputE = withInputE && encoder->inputEEnabled();
    // Patterns from 4 on exist only with input E; otherwise they are sent as absent.
    auto pattern = [&](int k) { return k < 4 || inputE ? patternAt(patterns, k) : nullptr; };
    QByteArray data;
    // Allows 14 characters for the leading fields and, per pattern, three two-character fields
    // plus two rows of 32 four-character speeds. With four patterns and no input E flag, the data
    // is 12 + 24 + 1024 = 1060 characters long.
    data.reserve(14 + patternCount * (6 + 2 * T05Areas * 4));
    data += flag(encoder->enabled());
    if (withInputE)
        data += flag(inputE);
    // A pulse list that is too short supplies 0 instead of failing.
    data += unsignedField(pulses.value(0, 0), 4, QStringLiteral("Encoder pulse count 1"));
    data += unsignedField(pulses.value(1, 0), 4, QStringLiteral("Encoder pulse count 2"));
    data += unsignedField(encoder->errorTolerance(), 2, QStringLiteral("Encoder error tolerance"));
    // The block is ordered by field, not by pattern: all speed-check flags, then all types, then
    // all static areas. Merging these loops would mix the fields and change the layout.
    for (int k = 0; k < patternCount; ++k) {
        const EncoderPatternSetting *p = pattern(k);
        data += flag(p && int(p->type()) == StaticInputType && p->checkSpeed());
    }
    for (int k = 0; k < patternCount; ++k) {
        const EncoderPatternSetting *p = pattern(k);
        data += unsignedField(p ? int(p->type()) : 0, 2, QStringLiteral("Type of pattern %1").arg(k + 1));
    }
    for (int k = 0; k < patternCount; ++k) {
        const EncoderPatternSetting *p = pattern(k);
        // A pattern without a static area sends 255, that is FF, because 0 is a valid area index
        // in the speed tables.
        data += unsignedField(p && int(p->type()) == StaticInputType ? p->staticArea() : 255, 2,
                              QStringLiteral("Static area of pattern %1").arg(k + 1));
    }
    // All the lower speeds come first, one row per pattern, followed by all the upper speeds in
    // the same arrangement.
    data += speedTables(pattern, 0, patternCount, T05Areas, false);
    data += speedTables(pattern, 0, patternCount, T05Areas, true);
    return data;
}

// Writes one row per pattern and one column per area, counted from 0. The pattern is fetched
// through the callback so that the caller's rule for absent patterns applies here too; first and
// count can select a slice of them.
QByteArray SafetyCommandGenerator_t05::speedTables(const std::function<const EncoderPatternSetting *(int)> &pattern,
                                                   int first, int count, int areaCount, bool high)
{
    QByteArray data;
    data.reserve(count * areaCount * 4);
    for (int k = first; k < first + count; ++k) {
        const EncoderPatternSetting *p = pattern(k);
        for (int a = 0; a < areaCount; ++a)
            data += speedField(patternSpeed(p, a, high), QStringLiteral("Speed of pattern %1").arg(k + 1));
    }
    return data;
}

// Expects one to three characters, which ipAddressDigits checks beforehand. The digit test passes
// an empty text, and toInt returns 0 on overflow, so length has to be settled before this is
// called.
bool SafetyCommandGenerator_t05::isAddressNumber(const QString &part)
{
    // Needed in addition to toInt, which would also accept a sign or surrounding blanks.
    const bool digitsOnly =
        std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    return digitsOnly && part.toInt() <= 255;
}

bool SafetyCommandGenerator_t05::appendAddressPart(QByteArray &payload, const QString &part, const QString &address)
{
    const QByteArray field = textField(part, 3, QStringLiteral("Address %1").arg(address), '0');
    if (field.size() != 3)
        return false;
    payload += field;
    return true;
}

QByteArray SafetyCommandGenerator_t05::ipAddressDigits(const QString &address, bool *ok)
{
    // The block holds exactly four parts of three decimal digits each: an address with
    // fewer or more parts, other characters or a part over 255 would shift or corrupt it.
    const QStringList parts = address.split(QLatin1Char('.'));
    bool fits = parts.size() == 4;
    // Splitting keeps empty parts, so 1..2.3 does have four parts and is rejected by the empty
    // test. The length test must stay ahead of isAddressNumber.
    for (const QString &part : parts)
        fits = fits && !part.isEmpty() && part.size() <= 3 && isAddressNumber(part);
    QByteArray digits;
    // Runs only when all four parts have passed, and stops at the first one whose field is not
    // three characters wide.
    for (int i = 0; fits && i < parts.size(); ++i)
        fits = appendAddressPart(digits, parts.at(i), address);
    // An error already recorded, such as one from the text field, is kept in place of this more
    // general message.
    if (!fits && !hasBuildError())
        setBuildError(QStringLiteral("Address %1: not four decimal parts from 0 to 255").arg(address));
    if (ok)
        *ok = fits;
    return fits ? digits : QByteArray();
}

QByteArray SafetyCommandGenerator_t05::ipAddressCommand(Settings *settings, bool readBack)
{
    const IPAddressSetting *ip = settings ? settings->ipAddressSetting() : nullptr;
    if (!ip)
        return refuse("IP address", QStringLiteral("the configuration lacks its IP address record"));
    QByteArray payload = blockHeader(QByteArrayLiteral("09"), readBack);
    // Address, mask and gateway follow each other without separators, 12 digits each. One bad
    // address drops the entire block, so the three are never sent in part.
    for (const QString &address : {ip->ipAddress(), ip->subnetMask(), ip->defaultGateway()}) {
        bool ok = true;
        payload += ipAddressDigits(address, &ok);
        if (!ok)
            return refuse("IP address");
    }
    return payload;
}

QByteArray SafetyCommandGenerator_t05::responseTimeBlock(const QByteArray &subCode, Settings *settings,
                                                         const RequestAreaList &areas, int areaCount, bool readBack)
{
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    const AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!sensing || !auxiliary)
        return refuse("response time", QStringLiteral("the configuration lacks its sensing or auxiliary record"));
    const int activeAreas = sensing->activeAreas();
    const bool dual = auxiliary->dualProtectionEnabled();
    const int refusals = fieldRefusals();
    QByteArray rows = responseTimeCode(readBack) + subCode + readBackStatus(readBack);
    // Four rows of two characters per area: 256 characters for 32 areas.
    rows.reserve(rows.size() + 4 * areaCount * 2);
    // Rows: off and on delay of protection region 0, then of protection region 1.
    for (int row = 0; row < 4; ++row) {
        // Rows 0 and 1 belong to region 0, rows 2 and 3 to region 1; the even row of each pair is
        // the off delay.
        const int id = row / 2;
        const bool off = row % 2 == 0;
        for (int n = 1; n <= areaCount; ++n) {
            const RequestAreaList::Area &area = areas.area(n);
            // Region 1 counts only with dual protection, so without it the last two rows consist
            // of filler even if an area still has a second region.
            const bool used = n <= activeAreas && (id == 0 || dual) && area.hasProtection[id];
            // Filler is 2 for the off delay and 9 for the on delay, the same numbers the delay
            // tables give for code 0. Delays of used regions are sent as they are, without passing
            // through those tables.
            const int value = !used ? (off ? 2 : 9) : (off ? area.offDelay[id] : area.onDelay[id]);
            rows += numberField(value, 2, NoDelay, 0xFF, QStringLiteral("Response time of area %1").arg(n));
        }
    }
    if (fieldRefusals() != refusals)
        return refuse("response time");
    return rows;
}

QByteArray SafetyCommandGenerator_t05::responseTimeCommand(Settings *settings, const RequestAreaList &areas,
                                                           bool readBack)
{
    return responseTimeBlock(QByteArrayLiteral("00"), settings, areas, T05Areas, readBack);
}

QByteArray SafetyCommandGenerator_t05::readResponseTimeCommand()
{
    // A request without status or data; the read-back form of the block starts with OR0000
    // instead.
    return QByteArrayLiteral("OR00");
}

// This request and the next five have no payload here. They return an empty array without logging
// or setting a build error, so the build error cannot be used to recognise this case.
QByteArray SafetyCommandGenerator_t05::readConfigurationIdCommand()
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::projectHeaderCommand(Settings *, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::slaveAddressCommand(Settings *, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::commentCommand(const RequestAreaList &, int, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::areaCountCommand(const RequestAreaList &, bool)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::udpCommand(Settings *, bool)
{
    return QByteArray();
}

// Collects the areas that the encoder patterns refer to, sorted and without repeats. A missing or
// disabled encoder gives an empty list.
QList<int> SafetyCommandGenerator_t05::encoderAreas(const EncoderInputSetting *encoder)
{
    QList<int> result;
    if (!encoder || !encoder->enabled())
        return result;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // Patterns from the fifth on count only with input E enabled, the same rule encoderBlockData
    // applies. The list may be shorter than either limit.
    const int count = std::min<int>(encoder->inputEEnabled() ? 8 : 4, patterns.size());
    for (int k = 0; k < count; ++k) {
        const EncoderPatternSetting &pattern = patterns.at(k);
        if (int(pattern.type()) == StaticInputType) {
            result.append(pattern.staticArea());
        } else if (int(pattern.type()) == EncoderInputType) {
            const QVector<EncoderSpeedArgs> speeds = pattern.speeds();
            for (const EncoderSpeedArgs &range : speeds)
                result.append(range.selectArea);
        }
    }
    // Sorting is required first, because unique removes only neighbouring repeats: 3, 1, 3 becomes
    // 1, 3.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// ---- areas -------------------------------------------------------------------------------

QByteArray SafetyCommandGenerator_t05::regionData(const QVector<RequestRegion::Point> &points, double maxRange,
                                                  qint64 offset)
{
    // Bit 15 carries the vertex flag, so a distance never reaches it.
    // Compared as a double first: a range beyond any int has no int value.
    const int limit = maxRange > 0.0 && maxRange < double(NoRange) ? int(maxRange) : NoRange;
    QByteArray data;
    data.reserve(points.size() * 4);
    for (const RequestRegion::Point &point : points) {
        // Kept in 64 bits so that adding the offset to a large distance cannot overflow.
        qint64 v = point.distance;
        // A distance of 0 stays 0. With the offset applied, a step without an outline would turn
        // into a short distance of its own.
        if (v != 0)
            v += offset;
        // With a limit of 5040, a distance of 5000 plus 50 is cut to 5040, and 100 minus 150
        // becomes 0. Clamping has to come before the vertex flag is set, or it would remove the
        // flag.
        v = std::max<qint64>(0, std::min<qint64>(limit, v));
        // A vertex at distance 1000, which is 03E8, is sent as 83E8.
        if (point.vertex)
            v |= 0x8000;
        data += hex(int(v), 4);
    }
    return data;
}

QByteArray SafetyCommandGenerator_t05::areaWrite(const QByteArray &code, int regionSlot, int areaIndex,
                                                 const QByteArray &stepsCode, bool readBack, const QByteArray &data)
{
    // The slot has one hexadecimal digit and the index two; larger numbers would not fit and would
    // shift the rest of the request.
    if (regionSlot < 0 || regionSlot > 0xF || areaIndex < 0 || areaIndex > 0xFF)
        return refuse("area", QStringLiteral("region slot %1 or area index %2 is out of range").arg(regionSlot).arg(areaIndex));
    // Writing area index 10 in slot 1 of a protection region starts with PW10A, followed by the
    // steps code, the status if there is one, and the data.
    return code + hex(regionSlot, 1) + hex(areaIndex, 2) + stepsCode + readBackStatus(readBack) + data;
}

QByteArray SafetyCommandGenerator_t05::readWarningAreaCommand(int regionSlot, int areaIndex)
{
    // The read code is combined with readBack false, because a request to read must not contain
    // the status. The steps code stays empty here too; readAreaCommand appends it.
    return areaWrite(warningAreaCode(true), regionSlot, areaIndex, QByteArray(), false, QByteArray());
}

QByteArray SafetyCommandGenerator_t05::readProtectionAreaCommand(int regionSlot, int areaIndex)
{
    return areaWrite(protectionAreaCode(true), regionSlot, areaIndex, QByteArray(), false, QByteArray());
}

QByteArray SafetyCommandGenerator_t05::readMutingAreaCommand(int regionSlot, int areaIndex)
{
    return areaWrite(mutingAreaCode(true), regionSlot, areaIndex, QByteArray(), false, QByteArray());
}

QByteArray SafetyCommandGenerator_t05::warningAreaCode(bool read)
{
    return read ? QByteArrayLiteral("WR") : QByteArrayLiteral("WW");
}

QByteArray SafetyCommandGenerator_t05::mutingAreaCode(bool read)
{
    return read ? QByteArrayLiteral("MR") : QByteArrayLiteral("MW");
}

QByteArray SafetyCommandGenerator_t05::protectionAreaCode(bool read)
{
    return read ? QByteArrayLiteral("PR") : QByteArrayLiteral("PW");
}

QByteArray SafetyCommandGenerator_t05::referenceAreaCode(bool read)
{
    return read ? QByteArrayLiteral("RR") : QByteArrayLiteral("RW");
}

QByteArray SafetyCommandGenerator_t05::writeWarningAreaCommand(const RequestRegion &region, int regionSlot,
                                                               int areaIndex, bool readBack)
{
    // A refused field of the region data refuses the request: without its data it would clear
    // the region on the scanner.
    const int refusals = fieldRefusals();
    const QByteArray data = warningAreaData(region);
    // The count is compared because empty data alone is no sign of failure: a disabled or absent
    // region also has none, and its request must still go out.
    if (fieldRefusals() != refusals)
        return refuse("warning area");
    return areaWrite(warningAreaCode(readBack), regionSlot, areaIndex, stepsFactorCode(region.stepsFactor),
                     readBack, data);
}

QByteArray SafetyCommandGenerator_t05::writeProtectionAreaCommand(const RequestRegion &region, int regionSlot,
                                                                  int areaIndex, bool readBack)
{
    const int refusals = fieldRefusals();
    const QByteArray data = protectionAreaData(region);
    if (fieldRefusals() != refusals)
        return refuse("protection area");
    return areaWrite(protectionAreaCode(readBack), regionSlot, areaIndex, stepsFactorCode(region.stepsFactor),
                     readBack, data);
}

QByteArray SafetyCommandGenerator_t05::writeMutingAreaCommand(const RequestRegion &region, int regionSlot,
                                                              int areaIndex, bool readBack)
{
    // No steps code is passed, since mutingAreaData has already spread the outline over every
    // scanner step.
    return areaWrite(mutingAreaCode(readBack), regionSlot, areaIndex, QByteArray(), readBack,
                     mutingAreaData(region));
}

QByteArray SafetyCommandGenerator_t05::warningAreaData(const RequestRegion &region)
{
    // The type is checked as well as the presence, so a region handed to the wrong writer
    // contributes no outline.
    if (!region.present || !region.enabled || region.zoneType != RegionType::WarningRegion)
        return QByteArray();
    return regionData(region.points, region.maxRange, 0);
}

QByteArray SafetyCommandGenerator_t05::protectionAreaData(const RequestRegion &region)
{
    if (!region.present || !region.enabled || region.zoneType != RegionType::ProtectionRegion)
        return QByteArray();
    return regionData(region.points, region.maxRange, 0);
}

QByteArray SafetyCommandGenerator_t05::mutingAreaData(const RequestRegion &region)
{
    // A muting region additionally needs a master region; without one it is written without data.
    if (!region.present || !region.enabled || region.zoneType != RegionType::MutingRegion || !region.hasMaster)
        return QByteArray();
    // A step without an outline of its own takes its master's distance.
    QVector<RequestRegion::Point> points = region.points;
    for (int i = 0; i < points.size(); ++i) {
        RequestRegion::Point &point = points[i];
        // Only steps at 0 are filled in, and only where the master has a matching step with a
        // distance that is not negative. This must happen before the grid is expanded, because the
        // master's points are matched by their index in the coarser grid.
        if (point.distance == 0 && i < region.masterPoints.size() && region.masterPoints.at(i).distance >= 0)
            point.distance = region.masterPoints.at(i).distance;
        // A step still without a distance must not carry the vertex flag, or it would be sent as
        // 8000 instead of 0000.
        if (point.distance <= 0)
            point.vertex = false;
    }
    // The scanner keeps a muting region at every step, whatever grid the other regions of its
    // area use: a step of a coarser grid stands for the scanner steps up to the next one.
    const int factor = std::max(region.stepsFactor, 1);
    // A factor of 1 already matches the scanner's steps, and the lower bound above turns 0 or a
    // negative factor into 1. The empty test keeps last() from being called on an empty vector.
    if (factor > 1 && !points.isEmpty()) {
        QVector<RequestRegion::Point> held;
        // The last point has no successor and is not repeated: 3 points at factor 4 give 2 * 4 + 1
        // = 9 steps.
        held.reserve((points.size() - 1) * factor + 1);
        for (int i = 0; i + 1 < points.size(); ++i) {
            held.append(points.at(i));
            // The repeated steps keep the distance but lose the vertex flag, so that the number of
            // vertices does not grow with the factor.
            RequestRegion::Point between = points.at(i);
            between.vertex = false;
            for (int j = 1; j < factor; ++j)
                held.append(between);
        }
        held.append(points.last());
        points = held;
    }
    return regionData(points, region.maxRange, 0);
}

// The number of the reference type itself serves as the two-digit sub-code, so changing the enum
// values would change the requests.
QByteArray SafetyCommandGenerator_t05::referenceAreaSubCode(ReferenceAreaType &type)
{
    return hex(int(type), 2);
}

QByteArray SafetyCommandGenerator_t05::referenceAreaData(const RequestRegion &region, ReferenceAreaType &type)
{
    if (!region.present || !region.enabled || region.zoneType != RegionType::ReferenceRegion)
        return QByteArray();
    // In 64 bits: the negated tolerance of the smallest int has no int value.
    const qint64 offset = type == Min ? -qint64(region.tolerance) : (type == Max ? qint64(region.tolerance) : 0);
    // With a tolerance of 50, a step at 1000 is sent as 950 for Min, 1050 for Max and 1000 for
    // Center. Steps at 0 remain 0 for all three.
    return regionData(region.points, region.maxRange, offset);
}

// Empty, so the steps factor of warning and protection regions does not appear in their requests.
// The callers join it in regardless and need no special case.
QByteArray SafetyCommandGenerator_t05::stepsFactorCode(int)
{
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::writeAreaCommand(int regionSlot, int areaIndex, const RegionPointer &object,
                                                        bool readBack)
{
    // The region is converted once, and its own type then selects the writer. Reference regions
    // end in the default branch, since they need a reference type that is not available here;
    // writeReferenceAreaCommand takes it.
    const RequestRegion region = RequestRegion::fromRegion(object);
    switch (region.zoneType) {
    case RegionType::ProtectionRegion:
        return writeProtectionAreaCommand(region, regionSlot, areaIndex, readBack);
    case RegionType::WarningRegion:
        return writeWarningAreaCommand(region, regionSlot, areaIndex, readBack);
    case RegionType::MutingRegion:
        return writeMutingAreaCommand(region, regionSlot, areaIndex, readBack);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::readAreaCommand(int first, int areaIndex, RegionType::RegionTypeEnum &kind,
                                                       int blockCount)
{
    // The meaning of the first argument depends on the kind: a region slot for most kinds, but the
    // reference type for a reference region, where the area index is not used.
    switch (kind) {
    case RegionType::ReferenceRegion: {
        // Checked before the cast, so that an arbitrary number does not become an enum value
        // outside Center to Max.
        if (first < Center || first > Max)
            return QByteArray();
        ReferenceAreaType type = ReferenceAreaType(first);
        return readReferenceAreaCommand(type);
    }
    case RegionType::ProtectionRegion: {
        const QByteArray request = readProtectionAreaCommand(first, areaIndex);
        // A refused request must stay empty. Appending the steps code to it could produce a text
        // that callers would take for a valid request.
        return request.isEmpty() ? request : request + stepsFactorCode(blockCount);
    }
    case RegionType::WarningRegion: {
        const QByteArray request = readWarningAreaCommand(first, areaIndex);
        return request.isEmpty() ? request : request + stepsFactorCode(blockCount);
    }
    case RegionType::MutingRegion:
        return readMutingAreaCommand(first, areaIndex);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::writeReferenceAreaCommand(const RegionPointer &object, ReferenceAreaType &type,
                                                                 bool readBack)
{
    return referenceAreaWrite(RequestRegion::fromRegion(object), type, readBack);
}

QByteArray SafetyCommandGenerator_t05::referenceAreaWrite(const RequestRegion &region, ReferenceAreaType &type,
                                                          bool readBack)
{
    // There is no slot or area index: the reference type is the only address, so areaWrite is not
    // used.
    return referenceAreaCode(readBack) + referenceAreaSubCode(type) + readBackStatus(readBack)
           + referenceAreaData(region, type);
}

QByteArray SafetyCommandGenerator_t05::readReferenceAreaCommand(ReferenceAreaType &type)
{
    return referenceAreaCode(true) + referenceAreaSubCode(type);
}

// ---- logs and correction data ------------------------------------------------------------

QByteArray SafetyCommandGenerator_t05::clearDetectionLogCommand()
{
    return QByteArrayLiteral("DC00");
}

QByteArray SafetyCommandGenerator_t05::readDetectionLogCommand(DetectionLogType &type)
{
    // Any other log type gives an empty payload without a build error.
    return type == DetectionLog ? QByteArrayLiteral("DL00") : QByteArray();
}

QByteArray SafetyCommandGenerator_t05::writeCorrectionDataCommand(const QByteArray &subCode,
                                                                  const QVector<int> &values)
{
    // This must be checked up front, because leftJustified only pads and would let longer data
    // through uncut.
    if (values.size() * 4 > CorrectionDataWidth)
        return refuse("correction data", QStringLiteral("%1 values do not fit the block").arg(values.size()));
    QByteArray data;
    data.reserve(CorrectionDataWidth);
    for (int value : values) {
        // A value is sent as 16 bits, with or without sign; beyond those it would be cut.
        const QByteArray field = numberField(value, 4, SignedLow, 0xFFFF, QStringLiteral("Correction value"));
        // One refused value drops the entire block; skipping it would move the later values to
        // wrong positions.
        if (field.isEmpty())
            return refuse("correction data");
        data += field;
    }
    // Unused places are filled with zeros, so the data part is 4096 characters whatever the number
    // of values. Two values take 8 characters and are followed by 4088 zeros.
    return QByteArrayLiteral("CW") + subCode + data.leftJustified(CorrectionDataWidth, '0');
}
