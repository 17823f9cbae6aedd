/*
 * Builds the requests of the RVA scanner on top of the 2.4.X generator, replacing the blocks whose
 * layout differs. The rvaBlocks table ties block types to sub-codes: reads take their code from
 * it, and writes use it to stop types this scanner lacks before they reach the inherited dispatch.
 * Encoder settings are spread over a comment block, a general block, speed tables that hold two
 * patterns each, and area grids that hold one. These builders keep each field at a fixed position
 * by filling absent patterns and rows with NoSpeed, NoArea, zeros or empty text.
 */
#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"

#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

#include <algorithm>

namespace {
// Sent in a speed field when the range does not apply or the pattern or row is absent.
constexpr int NoSpeed = 0x7FFF;
constexpr int NoArea = 255;
constexpr int RvaAreaCount = 128;
constexpr int RvaPatternCount = 8;
constexpr int Pro4Patterns = 4;
constexpr int SpeedRows = 128;
constexpr int AngularRows = 15;

// Pairs a block type with the sub-code that names it in a request.
struct BlockCode {
    SafetyCommandGenerator::SensorParamType type;
    const char *subCode;
};

// Lookups go by type, because sub-codes are not unique: ProjectInfo and ResponseTime both have
// "01". A type left out of the table gives an empty read request.
const BlockCode rvaBlocks[] = {
    {SafetyCommandGenerator::Sensing, "00"},
    {SafetyCommandGenerator::ProjectInfo, "01"},
    {SafetyCommandGenerator::EDM, "03"},
    {SafetyCommandGenerator::Interlock, "04"},
    {SafetyCommandGenerator::ReferenceMonitor, "05"},
    {SafetyCommandGenerator::Muting, "06"},
    {SafetyCommandGenerator::MasterSlave, "07"},
    {SafetyCommandGenerator::IPAddress, "09"},
    {SafetyCommandGenerator::ResponseTime, "01"},
    {SafetyCommandGenerator::AuxiliaryOutput, "0C"},
    {SafetyCommandGenerator::ProjectInfo2, "0D"},
    {SafetyCommandGenerator::ProjectInfo3, "0E"},
    {SafetyCommandGenerator::ProjectInfo4, "0F"},
    {SafetyCommandGenerator::AreaSequence1, "10"},
    {SafetyCommandGenerator::AreaSequence2, "11"},
    {SafetyCommandGenerator::AreaSequence3, "12"},
    {SafetyCommandGenerator::AreaSequence4, "13"},
    {SafetyCommandGenerator::ExtendedFunctions2, "14"},
    {SafetyCommandGenerator::ConfigurationID, "18"},
    {SafetyCommandGenerator::EncoderPatternComment, "19"},
    {SafetyCommandGenerator::GeneralProEncoderInput, "1A"},
    {SafetyCommandGenerator::Pro2EncoderInputSetting1, "1B"},
    {SafetyCommandGenerator::Pro2EncoderInputSetting2, "1C"},
    {SafetyCommandGenerator::Pro2EncoderInputSetting3, "1D"},
    {SafetyCommandGenerator::Pro2EncoderInputSetting4, "1E"},
    {SafetyCommandGenerator::Pro4EncoderInputSetting1, "1F"},
    {SafetyCommandGenerator::Pro4EncoderInputSetting2, "20"},
    {SafetyCommandGenerator::Pro4EncoderInputSetting3, "21"},
    {SafetyCommandGenerator::Pro4EncoderInputSetting4, "22"},
};

// Pattern k of the list when it exists and has the given use type, else null.
const EncoderPatternSetting *patternOfType(const QVector<EncoderPatternSetting> &patterns, int k, int type)
{
    // The result points into the caller's vector, so that vector must stay alive and unchanged
    // while the pointer is in use.
    return k >= 0 && k < patterns.size() && int(patterns.at(k).type()) == type ? &patterns.at(k) : nullptr;
}

// One run of `count` entries: the value of row r, or the default without a row, each encoded
// by `field`.
template<typename Rows, typename Value, typename Field>
void appendRun(QByteArray &payload, const Rows &rows, int count, qint64 fallback, Value value, Field field)
{
    // The run has exactly `count` entries whatever the number of rows. With 3 rows and a count of
    // 128 it holds 3 values and 125 defaults; rows beyond the count are not sent.
    for (int r = 0; r < count; ++r)
        payload += field(r < rows.size() ? qint64(value(rows.at(r))) : fallback);
}
}

SafetyProCommandGenerator_t05_Ver1_0_X::SafetyProCommandGenerator_t05_Ver1_0_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{
}

char SafetyProCommandGenerator_t05_Ver1_0_X::textFill() const
{
    return 0x08;
}

// An empty result means that this scanner does not have the block; both callers test for it.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::subCodeOf(SensorParamType type)
{
    for (const BlockCode &block : rvaBlocks) {
        if (block.type == type)
            return QByteArray(block.subCode);
    }
    return QByteArray();
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::readSettingCommand(SensorParamType type)
{
    // Response time has to be caught before the table lookup: its code "01" passed to
    // settingReadCommand would request the first text part.
    if (type == ResponseTime)
        return readResponseTimeCommand();
    const QByteArray subCode = subCodeOf(type);
    return subCode.isEmpty() ? subCode : settingReadCommand(subCode);
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::writeSettingBlock(SensorParamType type, Settings *settings,
                                                                     const RequestAreaList &areas, bool readBack)
{
    switch (type) {
    case Sensing:
        return sensingBlock(settings, areas, readBack);
    case ReferenceMonitor:
        return referenceMonitorCommand(settings, readBack);
    case EncoderPatternComment:
        return encoderPatternCommentCommand(settings, readBack);
    case GeneralProEncoderInput:
        return generalProEncoderInputCommand(settings, readBack);
    case Pro2EncoderInputSetting1:
    case Pro2EncoderInputSetting2:
    case Pro2EncoderInputSetting3:
    case Pro2EncoderInputSetting4:
        // The subtraction relies on the four enum values being consecutive.
        // Pro2EncoderInputSetting3 gives 2 * 2 = 4, the block with the patterns at positions 4 and
        // 5.
        return pro2EncoderInputCommand(settings, 2 * (type - Pro2EncoderInputSetting1), readBack);
    case Pro4EncoderInputSetting1:
    case Pro4EncoderInputSetting2:
    case Pro4EncoderInputSetting3:
    case Pro4EncoderInputSetting4:
        // This also needs consecutive enum values, but with one pattern per block:
        // Pro4EncoderInputSetting4 gives position 3.
        return pro4EncoderInputCommand(settings, type - Pro4EncoderInputSetting1, readBack);
    default:
        // The other blocks of this scanner are built as on RV firmware 2.4; blocks it lacks
        // are not built at all.
        if (subCodeOf(type).isEmpty())
            return QByteArray();
        // The inherited switch calls virtual builders, so ExtendedFunctions2 still ends up in this
        // class's extendedFunctionsCommand. Types such as ExtendedEncoderInput1, which the
        // inherited switch would build, have already been stopped by the table check.
        return SafetyCommandGenerator_t05_Ver2_4_X::writeSettingBlock(type, settings, areas, readBack);
    }
}

// The digit is 0 for any sensing record; sensingBlock sends it as the first field.
int SafetyProCommandGenerator_t05_Ver1_0_X::inputModeDigit(const SensingSetting *)
{
    return 0;
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::sensingBlock(Settings *settings, const RequestAreaList &,
                                                                bool readBack)
{
    const SensingSetting *sensing = settings ? settings->sensingSetting() : nullptr;
    const AuxiliarySetting *auxiliary = settings ? settings->auxiliarySetting() : nullptr;
    if (!sensing || !auxiliary)
        return refuse("sensing", QStringLiteral("the configuration lacks its sensing or auxiliary record"));
    // Also reached from the sensing request alone, outside the settings entry's check.
    const int refusals = fieldRefusals();
    // Must come after the refusal count is read, since the fields are encoded here. They add eight
    // characters to the header: two single digits followed by three fields of two.
    const QByteArray payload = blockHeader(sensingSubCode(), readBack)
        + unsignedField(inputModeDigit(sensing), 1, QStringLiteral("Area switching input mode"))
        + unsignedField(sensing->contamiWarningValue(), 1, QStringLiteral("Contamination warning"))
        + unsignedField(sensing->activeAreas(), 2, QStringLiteral("Active areas"))
        + toFixedHex(convertInputDelay(sensing->areaInputDelay(), Application_To_Sensor), 2)
        + flag(auxiliary->dualProtectionEnabled(), 2);
    // The field helpers return text even when they turn a value down, so a changed count is the
    // sign that this payload must not be used.
    if (fieldRefusals() != refusals)
        return refuse("sensing");
    return payload;
}

// The reference response time travels in this block here, whereas the 2.4.X generator appends it
// to the extended functions.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::referenceMonitorCommand(Settings *settings, bool readBack)
{
    const ReferenceMonitorSetting *monitor = settings ? settings->referenceMonitorSetting() : nullptr;
    if (!monitor)
        return refuse("reference monitor", QStringLiteral("the configuration lacks its reference monitor record"));
    return blockHeader(QByteArrayLiteral("05"), readBack) + flag(monitor->enabled(), 2)
           + unsignedField(monitor->tolerance(), 4, QStringLiteral("Reference tolerance"))
           + unsignedField(monitor->responseTime(), 2, QStringLiteral("Reference response time"));
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::masterSlaveBlock(Settings *settings, bool readBack,
                                                                    const QByteArray &tail)
{
    // The explicit base class name is needed: masterSlaveCommand of this class calls this method,
    // so an unqualified call would recurse without end.
    const QByteArray block = SafetyCommandGenerator_t05_Ver2_4_X::masterSlaveCommand(settings, readBack);
    // An empty block stays empty. With the tail added, a refused block would look like a request
    // made of the tail alone.
    return block.isEmpty() ? block : block + tail;
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::masterSlaveCommand(Settings *settings, bool readBack)
{
    return masterSlaveBlock(settings, readBack, QByteArrayLiteral("00"));
}

// Sends the common data for 128 areas without the reference response time, which
// referenceMonitorCommand already carries.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::extendedFunctionsCommand(Settings *settings,
                                                                           const RequestAreaList &areas, bool readBack)
{
    const QByteArray data = extendedFunctionsData(settings, areas, RvaAreaCount);
    if (data.isEmpty())
        return refuse("extended functions", QStringLiteral("the configuration lacks a record"));
    return blockHeader(QByteArrayLiteral("14"), readBack) + data;
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::stepsFactorCode(int)
{
    return QByteArrayLiteral("0");
}

// Puts seven characters in front of the outline: three two-digit fields and the rain filter flag.
// A region without delays, width and rain filter yields "FFFFFF0" before its outline. An empty
// outline is returned as it is, so that no request consists of parameters alone.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::withRegionParameters(const RequestRegion &region,
                                                                       const QByteArray &outline)
{
    if (outline.isEmpty())
        return outline;
    // A region without a parameter set has no delays (-1), and one without a width -1: FF.
    return numberField(region.onDelay, 2, -1, 0xFF, QStringLiteral("On delay"))
           + numberField(region.offDelay, 2, -1, 0xFF, QStringLiteral("Off delay"))
           + numberField(region.minDetectionWidth, 2, -1, 0xFF, QStringLiteral("Minimum detection width"))
           + flag(region.rainFilter, 1) + outline;
}

// Takes the outline from the 2.4.X generator and only adds the region parameters in front;
// protectionAreaData does the same for its own outline.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::warningAreaData(const RequestRegion &region)
{
    return withRegionParameters(region, SafetyCommandGenerator_t05_Ver2_4_X::warningAreaData(region));
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::protectionAreaData(const RequestRegion &region)
{
    return withRegionParameters(region, SafetyCommandGenerator_t05_Ver2_4_X::protectionAreaData(region));
}

// Collects the areas that an enabled encoder input can select, sorted and without duplicates. A
// static pattern contributes its one area; any other pattern with a type contributes its grid
// areas when encoders 3 and 4 are in use, or else the areas of its speed rows.
QList<int> SafetyProCommandGenerator_t05_Ver1_0_X::encoderAreas(const EncoderInputSetting *encoder)
{
    QList<int> result;
    if (!encoder || !encoder->enabled())
        return result;
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // The configured count may be larger than the list, so the smaller of the two limits the loop;
    // records beyond the configured count are ignored.
    const int count = std::min<int>(encoder->patternCount(), patterns.size());
    for (int k = 0; k < count; ++k) {
        const EncoderPatternSetting &pattern = patterns.at(k);
        const int type = int(pattern.type());
        if (type == StaticInputType) {
            result.append(pattern.staticArea());
        } else if (type != 0 && encoder->encoder34Use()) {
            appendGridAreas(result, pattern, k);
        } else if (type != 0) {
            const QVector<EncoderSpeedArgs> speeds = pattern.speeds();
            for (const EncoderSpeedArgs &row : speeds)
                result.append(row.selectArea);
        }
    }
    // Sorting has to come first because std::unique drops only neighbouring duplicates: 5, 3, 5
    // becomes 3, 5, 5 and then 3, 5.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void SafetyProCommandGenerator_t05_Ver1_0_X::appendGridAreas(QList<int> &areas, const EncoderPatternSetting &pattern,
                                                             int index)
{
    // Only the first four patterns have a four-input table on the scanner; its grid holds one
    // area per angular and linear range in use.
    if (index >= Pro4Patterns)
        return;
    areas.append(pattern.gridAreasInUse());
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::encoderPatternCommentCommand(Settings *settings, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder pattern comment", QStringLiteral("the configuration lacks its encoder input record"));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QByteArray payload = blockHeader(QByteArrayLiteral("19"), readBack);
    for (int k = 0; k < RvaPatternCount; ++k) {
        // Each of the eight patterns has its place, so a missing one is written as an empty text.
        // The limit is the length of the list, not the configured pattern count, so comments of
        // patterns beyond that count are sent too.
        const QString comment = k < patterns.size() ? patterns.at(k).patternComment() : QString();
        // One comment that cannot be encoded refuses the whole block.
        if (!appendText(payload, comment, TextWidth, QStringLiteral("Comment of pattern %1").arg(k + 1)))
            return refuse("encoder pattern comment");
    }
    return payload;
}

// Builds the block with the common encoder values, the pattern types and the ranges of static
// patterns. The speed tables and grids of the other patterns go out in blocks of their own.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::generalProEncoderInputCommand(Settings *settings, bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("general encoder input", QStringLiteral("the configuration lacks its encoder input record"));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const bool e34 = encoder->encoder34Use();
    // Patterns past the configured count are treated as absent even if the list has them. The
    // outer max turns a negative count into 0.
    const int present = std::max(0, std::min<int>(encoder->patternCount(), patterns.size()));
    const QList<int> pulses = encoder->encoderPulse();

    QByteArray payload = blockHeader(QByteArrayLiteral("1A"), readBack);
    // The fields take 462 characters: 30 for the common values, 48 for the five per-pattern groups
    // of types, areas and flags, and 12 speed groups * 8 patterns * 4 characters = 384.
    payload.reserve(payload.size() + 462);
    payload += flag(encoder->enabled(), 1);
    payload += flag(e34, 1);
    payload += unsignedField(encoder->patternCount(), 1, QStringLiteral("Encoder pattern count"));
    // The right side and the base line are forced to 0 unless encoders 3 and 4 are in use. The
    // terminals, the four pulse counts and both tolerances are sent as stored in either case.
    payload += unsignedField(e34 ? encoder->rightSide() : 0, 1, QStringLiteral("Right-side encoders"));
    payload += unsignedField(encoder->encoder3Tarminal(), 1, QStringLiteral("Input terminal of encoder 3"));
    payload += unsignedField(encoder->encoder4Tarminal(), 1, QStringLiteral("Input terminal of encoder 4"));
    payload += unsignedField(e34 ? encoder->baseLine() : 0, 4, QStringLiteral("Base line"));
    for (int e = 0; e < 4; ++e)
        payload += unsignedField(pulses.value(e, 0), 4, QStringLiteral("Encoder pulse count %1").arg(e + 1));
    payload += unsignedField(encoder->errorTolerance(), 2, QStringLiteral("Encoder error tolerance"));
    payload += unsignedField(encoder->errorTolerance34(), 2, QStringLiteral("Error tolerance of encoders 3 and 4"));

    // Pointers returned here refer to the local pattern list, which therefore has to outlive the
    // groups below.
    auto presentAt = [&](int k) { return k < present ? &patterns.at(k) : nullptr; };
    auto staticAt = [&](int k) {
        const EncoderPatternSetting *p = presentAt(k);
        return p && int(p->type()) == StaticInputType ? p : nullptr;
    };
    // The type is sent for each present pattern, while the groups after it use staticAt and so
    // describe static patterns only.
    for (int k = 0; k < RvaPatternCount; ++k)
        payload += unsignedField(presentAt(k) ? int(presentAt(k)->type()) : 0, 1,
                                 QStringLiteral("Type of pattern %1").arg(k + 1));
    for (int k = 0; k < RvaPatternCount; ++k)
        payload += unsignedField(staticAt(k) ? staticAt(k)->staticArea() : NoArea, 2,
                                 QStringLiteral("Static area of pattern %1").arg(k + 1));
    for (int k = 0; k < RvaPatternCount; ++k)
        payload += flag(staticAt(k) && staticAt(k)->checkSpeed(), 1);
    // The angular check needs encoders 3 and 4, so the flag is cleared without them even if the
    // pattern has it set.
    for (int k = 0; k < RvaPatternCount; ++k)
        payload += flag(e34 && staticAt(k) && staticAt(k)->checkAngularSpeed(), 1);
    for (int k = 0; k < RvaPatternCount; ++k)
        payload += flag(staticAt(k) && staticAt(k)->checkIndepend(), 1);

    using Speed = qint32 (EncoderPatternSetting::*)() const;
    using AngularSpeed = int (EncoderPatternSetting::*)() const;
    // Groups 6 and 7: the static range, without encoders 3 and 4 only when not independent.
    auto staticGroup = [&](Speed fourInput, Speed twoInput) {
        for (int k = 0; k < RvaPatternCount; ++k) {
            const EncoderPatternSetting *p = staticAt(k);
            // NoSpeed remains when the speed check is off or the pattern is not static. With
            // encoders 3 and 4 the independent option plays no part in this choice.
            int value = NoSpeed;
            if (p && p->checkSpeed() && e34)
                value = (p->*fourInput)();
            else if (p && p->checkSpeed() && !p->checkIndepend())
                value = (p->*twoInput)();
            payload += speedField(value, QStringLiteral("Speed of pattern %1").arg(k + 1));
        }
    };
    // Groups 8 and 9: the angular range.
    auto angularGroup = [&](AngularSpeed value) {
        for (int k = 0; k < RvaPatternCount; ++k) {
            const EncoderPatternSetting *p = staticAt(k);
            payload += speedField(e34 && p && p->checkAngularSpeed() ? (p->*value)() : NoSpeed,
                                  QStringLiteral("Angular speed of pattern %1").arg(k + 1));
        }
    };
    // Groups 10 to 17: the independent ranges; without encoders 3 and 4 only the first two
    // exist, and only with the speed check.
    auto independentGroup = [&](Speed fourInput, Speed twoInput) {
        for (int k = 0; k < RvaPatternCount; ++k) {
            const EncoderPatternSetting *p = staticAt(k);
            // With encoders 3 and 4 the independent option alone is enough; without them the speed
            // check must be on as well. The test of twoInput keeps a null member pointer from
            // being called.
            int value = NoSpeed;
            if (p && p->checkIndepend() && e34)
                value = (p->*fourInput)();
            else if (p && p->checkIndepend() && twoInput && p->checkSpeed())
                value = (p->*twoInput)();
            payload += speedField(value, QStringLiteral("Speed of pattern %1").arg(k + 1));
        }
    };
    // In two-input use, a single stored range serves as static or as first independent range, and
    // checkIndepend decides where it goes. With the speed check on and a range of 10 to 50, a
    // pattern that is not independent sends 10 and 50 in groups 6 and 7, and an independent one
    // sends them in groups 10 and 11. The other pair holds NoSpeed.
    staticGroup(&EncoderPatternSetting::static1234_FromSpeed_4Input,
                &EncoderPatternSetting::independ1_or_Static12_FromSpeed_2Input);
    staticGroup(&EncoderPatternSetting::static1234_ToSpeed_4Input,
                &EncoderPatternSetting::independ1_or_Static12_ToSpeed_2Input);
    angularGroup(&EncoderPatternSetting::staticAngularFromSpeed_4Input);
    angularGroup(&EncoderPatternSetting::staticAngularToSpeed_4Input);
    independentGroup(&EncoderPatternSetting::independ1_FromSpeed_4Input,
                     &EncoderPatternSetting::independ1_or_Static12_FromSpeed_2Input);
    independentGroup(&EncoderPatternSetting::independ1_ToSpeed_4Input,
                     &EncoderPatternSetting::independ1_or_Static12_ToSpeed_2Input);
    independentGroup(&EncoderPatternSetting::independ2_FromSpeed_4Input,
                     &EncoderPatternSetting::independ2_FromSpeed_2Input);
    independentGroup(&EncoderPatternSetting::independ2_ToSpeed_4Input, &EncoderPatternSetting::independ2_ToSpeed_2Input);
    // The third and fourth independent ranges have no two-input getter, so these four groups hold
    // NoSpeed for all patterns when encoders 3 and 4 are not in use.
    independentGroup(&EncoderPatternSetting::independ3_FromSpeed_4Input, nullptr);
    independentGroup(&EncoderPatternSetting::independ3_ToSpeed_4Input, nullptr);
    independentGroup(&EncoderPatternSetting::independ4_FromSpeed_4Input, nullptr);
    independentGroup(&EncoderPatternSetting::independ4_ToSpeed_4Input, nullptr);
    return payload;
}

// firstPattern is the position of the first of two patterns, counted from 0; values other than 2,
// 4 and 6 give the code of the first pair.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::pro2EncoderSubCode(int firstPattern)
{
    switch (firstPattern) {
    case 2:
        return QByteArrayLiteral("1C");
    case 4:
        return QByteArrayLiteral("1D");
    case 6:
        return QByteArrayLiteral("1E");
    default:
        return QByteArrayLiteral("1B");
    }
}

QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::pro4EncoderSubCode(int pattern)
{
    switch (pattern) {
    case 1:
        return QByteArrayLiteral("20");
    case 2:
        return QByteArrayLiteral("21");
    case 3:
        return QByteArrayLiteral("22");
    default:
        return QByteArrayLiteral("1F");
    }
}

// Writes the two-input speed tables of two neighbouring patterns, one whole pattern after the
// other.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::pro2EncoderInputCommand(Settings *settings, int firstPattern,
                                                                          bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder speed table", QStringLiteral("the configuration lacks its encoder input record"));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QByteArray payload = blockHeader(pro2EncoderSubCode(firstPattern), readBack);
    // A pattern takes 128 * 4 + 128 * 4 + 128 * 2 = 1280 characters, and the block holds two.
    payload.reserve(payload.size() + 2560);
    for (int k = firstPattern; k < firstPattern + 2; ++k) {
        // A pattern that is missing or not of the encoder input type gets no rows, so its full
        // table goes out filled with NoSpeed and NoArea.
        const EncoderPatternSetting *p = patternOfType(patterns, k, EncoderInputType);
        const QVector<EncoderSpeedArgs> rows = p ? p->speeds() : QVector<EncoderSpeedArgs>();
        const QString speed = QStringLiteral("Speed of pattern %1").arg(k + 1);
        const QString area = QStringLiteral("Area of pattern %1").arg(k + 1);
        auto speedOf = [&](qint64 v) { return speedField(v, speed); };
        auto areaOf = [&](qint64 v) { return unsignedField(v, 2, area); };
        // The table is sent by column: all 128 lower speeds, then all upper speeds, then all
        // areas. The parts of row r are therefore apart in the payload and belong together only by
        // their position.
        appendRun(payload, rows, SpeedRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.fromSpeed; }, speedOf);
        appendRun(payload, rows, SpeedRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.toSpeed; }, speedOf);
        appendRun(payload, rows, SpeedRows, NoArea, [](const EncoderSpeedArgs &r) { return r.selectArea; }, areaOf);
    }
    return payload;
}

// Writes the four-input table of one pattern: 128 linear ranges, 15 angular ranges and the area
// chosen for each combination. A pattern that is absent or has another type is sent as a complete
// table of defaults.
QByteArray SafetyProCommandGenerator_t05_Ver1_0_X::pro4EncoderInputCommand(Settings *settings, int pattern,
                                                                          bool readBack)
{
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    if (!encoder)
        return refuse("encoder area grid", QStringLiteral("the configuration lacks its encoder input record"));
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const EncoderPatternSetting *p = patternOfType(patterns, pattern, EncoderInputType);
    const QVector<EncoderSpeedArgs> speeds = p ? p->speeds4Input() : QVector<EncoderSpeedArgs>();
    const QVector<EncoderSpeedArgs> angular = p ? p->angularSpeeds4Input() : QVector<EncoderSpeedArgs>();
    const EncoderPatternSetting::AreaGrid grid = p ? p->selectAreas4InputList() : EncoderPatternSetting::AreaGrid();

    QByteArray payload = blockHeader(pro4EncoderSubCode(pattern), readBack);
    // The runs take 2 * 128 * 4 = 1024 and 2 * 15 * 4 = 120 characters, the grid 128 * 15 * 2 =
    // 3840; together 4984.
    payload.reserve(payload.size() + 4984);
    const QString speed = QStringLiteral("Speed of pattern %1").arg(pattern + 1);
    const QString angularSpeed = QStringLiteral("Angular speed of pattern %1").arg(pattern + 1);
    const QString area = QStringLiteral("Area of pattern %1").arg(pattern + 1);
    auto speedOf = [&](qint64 v) { return speedField(v, speed); };
    auto angularOf = [&](qint64 v) { return speedField(v, angularSpeed); };
    // The linear ranges go out with the toSpeed run first, the angular ranges below with the
    // fromSpeed run first.
    appendRun(payload, speeds, SpeedRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.toSpeed; }, speedOf);
    appendRun(payload, speeds, SpeedRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.fromSpeed; }, speedOf);
    appendRun(payload, angular, AngularRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.fromSpeed; }, angularOf);
    appendRun(payload, angular, AngularRows, NoSpeed, [](const EncoderSpeedArgs &r) { return r.toSpeed; }, angularOf);
    // The grid is stored by angular range first but sent by linear range first, so the indexes
    // swap: the cell grid.at(2).at(5) is sent as entry 5 * 15 + 2 = 77, counted from 0.
    for (int r = 0; r < SpeedRows; ++r) {
        for (int c = 0; c < AngularRows; ++c) {
            // Both sizes are tested because the grid may be empty and its columns may differ in
            // length; cells outside it are sent as NoArea.
            const bool cell = c < grid.size() && r < grid.at(c).size();
            payload += unsignedField(cell ? grid.at(c).at(r).selectArea : NoArea, 2, area);
        }
    }
    return payload;
}
