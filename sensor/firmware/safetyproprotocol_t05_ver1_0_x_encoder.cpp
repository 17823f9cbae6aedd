// Encoder replies of the RVA protocol object: pattern comments, the general encoder input and
// the 2-input and 4-input speed tables of the eight patterns.

#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"

#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/safetysensorsettings.h"

#include <functional>

namespace {

using Ranges = QVector<EncoderSpeedArgs>;
using Grid = QVector<QVector<EncoderSpeedArgs>>;

constexpr int patternCount = 8;
constexpr int patterns4Input = 4;
// A speed field holding this value is empty: it is skipped, so it neither fills a table row nor
// overwrites a stored speed.
constexpr int noSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;
constexpr int noArea = 0xFF;
constexpr int tableRows = EncoderInputSetting::MaxSpeedRangeCount;
constexpr int angularRows = 15;
constexpr int gridColumns = 15;
constexpr int speedGroups = 12;

int hex(QByteArray &data, int width)
{
    return SafetyProtocol::hexToInt(takeBytes(data, width));
}

bool flag(QByteArray &data)
{
    return hex(data, 1) == 1;
}

int shex4(QByteArray &data)
{
    return SafetyProtocol::hexToShort(takeBytes(data, 4));
}

// count fields of a run, the empty ones (marker) left out and the others closed up in order.
QVector<int> collect(QByteArray &data, int count, int width, int marker)
{
    // Consumes count * width characters whether or not the fields are kept. Since gaps are closed,
    // value k of one run belongs with value k of the next only when the same rows are empty in
    // both. The fields 100, empty, 300 give {100, 300}, and 300 lands in table row 1.
    QVector<int> values;
    for (int i = 0; i < count; ++i) {
        const int value = width == 4 ? shex4(data) : hex(data, width);
        if (value != marker)
            values.append(value);
    }
    return values;
}

// Writes value k into entry k; an entry the table lacks is appended from fresh.
void fill(Ranges &table, const QVector<int> &values, qint32 EncoderSpeedArgs::*field, const EncoderSpeedArgs &fresh)
{
    // Rows beyond the last value stay as they were: with a table of three rows, two values leave
    // row 2 alone, while four values add row 3 from fresh.
    for (int k = 0; k < values.size(); ++k) {
        if (k >= table.size())
            table.append(fresh);
        table[k].*field = values.at(k);
    }
}

void fillAreas(Ranges &table, const QVector<int> &values)
{
    for (int k = 0; k < values.size(); ++k) {
        if (k >= table.size())
            table.append(EncoderSpeedArgs(EncoderSpeedArgs::DefaultFromSpeed, EncoderSpeedArgs::DefaultToSpeed, values.at(k)));
        table[k].selectArea = values.at(k);
    }
}

} // namespace

// Ends every encoder reply, including one whose tables were not decoded, so encoderInputReady is
// emitted once per reply.
void SafetyProProtocol_t05_Ver1_0_X::finishEncoderReply(const QVector<EncoderPatternSetting> &patterns)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    encoder->setPatterns(patterns);
    emit encoderInputReady(encoder);
}

// Discards the patterns held so far and starts over with eight new ones, so this reply has to come
// before the general and table replies; after them it would wipe their values.
void SafetyProProtocol_t05_Ver1_0_X::onEncoderPatternCommentReadDone(QByteArray data)
{
    setLastReadData(data);
    // A new pattern carries exactly the values every configuration read starts from.
    QVector<EncoderPatternSetting> patterns(patternCount);
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setPatternComment(readTextField(data));
    finishEncoderReply(patterns);
}

void SafetyProProtocol_t05_Ver1_0_X::onGeneralEncoderInputSettingReadDone(QByteArray data)
{
    setLastReadData(data);
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    encoder->setEnabled(flag(data));
    const bool fourInput = flag(data);
    // Has to be stored before the table replies arrive: their handlers look at this flag to decide
    // whether to decode.
    encoder->setEncoder34Use(fourInput);
    encoder->setInputPattern(hex(data, 1));
    encoder->setRightSide(hex(data, 1));
    encoder->setEncoder3Tarminal(hex(data, 1));
    encoder->setEncoder4Tarminal(hex(data, 1));
    encoder->setBaseLine(hex(data, 4));
    for (int id = 0; id < EncoderInputSetting::EncoderCount; ++id)
        encoder->setEncoderPulse(id, hex(data, 4));
    encoder->setErrorTolerance(hex(data, 2));
    encoder->setErrorTolerance34(hex(data, 2));

    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns.resize(patternCount);
    // The reply is ordered by property, not by pattern: eight types, then eight static areas, and
    // so on. Each property therefore needs its own pass, and the check flags must be in the
    // patterns before the speed groups below, whose setters test them.
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setType(UseType(hex(data, 1)));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setStaticArea(hex(data, 2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckSpeed(flag(data));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckAngularSpeed(flag(data));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckIndepend(flag(data));

    using Setter = std::function<void(EncoderPatternSetting &, int)>;
    const auto always = [](void (EncoderPatternSetting::*set)(qint32)) { return Setter([set](EncoderPatternSetting &p, int v) { (p.*set)(v); }); };
    const auto when = [](bool (EncoderPatternSetting::*test)() const, bool wanted, void (EncoderPatternSetting::*set)(qint32)) {
        return Setter([=](EncoderPatternSetting &p, int v) {
            if ((p.*test)() == wanted)
                (p.*set)(v);
        });
    };
    const auto angular = [](void (EncoderPatternSetting::*set)(int)) { return Setter([set](EncoderPatternSetting &p, int v) { (p.*set)(v); }); };
    // In the 2-input layout the static to-speed goes into the 4-input field for every pattern, and
    // also into the shared 2-input field when checkIndepend is off.
    const Setter staticTo2Input = [](EncoderPatternSetting &p, int v) {
        p.setStatic1234_ToSpeed_4Input(v);
        if (!p.checkIndepend())
            p.setIndepend1_or_Static12_ToSpeed_2Input(v);
    };
    // Array order is reply order. In the 2-input layout groups 0 and 4 write the same from-speed
    // field, as groups 1 and 5 do for the to-speed: with checkIndepend off and checkSpeed on, 100
    // in group 0 and 300 in group 4 leave 300, while an empty field in group 4 leaves 100.
    const Setter groups[speedGroups] = {
        fourInput ? always(&EncoderPatternSetting::setStatic1234_FromSpeed_4Input)
                  : when(&EncoderPatternSetting::checkIndepend, false, &EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input),
        fourInput ? always(&EncoderPatternSetting::setStatic1234_ToSpeed_4Input) : staticTo2Input,
        angular(&EncoderPatternSetting::setStaticAngularFromSpeed_4Input),
        angular(&EncoderPatternSetting::setStaticAngularToSpeed_4Input),
        fourInput ? always(&EncoderPatternSetting::setIndepend1_FromSpeed_4Input)
                  : when(&EncoderPatternSetting::checkSpeed, true, &EncoderPatternSetting::setIndepend1_or_Static12_FromSpeed_2Input),
        fourInput ? always(&EncoderPatternSetting::setIndepend1_ToSpeed_4Input)
                  : when(&EncoderPatternSetting::checkSpeed, true, &EncoderPatternSetting::setIndepend1_or_Static12_ToSpeed_2Input),
        fourInput ? always(&EncoderPatternSetting::setIndepend2_FromSpeed_4Input)
                  : when(&EncoderPatternSetting::checkSpeed, true, &EncoderPatternSetting::setIndepend2_FromSpeed_2Input),
        fourInput ? always(&EncoderPatternSetting::setIndepend2_ToSpeed_4Input) : when(&EncoderPatternSetting::checkSpeed, true, &EncoderPatternSetting::setIndepend2_ToSpeed_2Input),
        always(&EncoderPatternSetting::setIndepend3_FromSpeed_4Input),
        always(&EncoderPatternSetting::setIndepend3_ToSpeed_4Input),
        always(&EncoderPatternSetting::setIndepend4_FromSpeed_4Input),
        always(&EncoderPatternSetting::setIndepend4_ToSpeed_4Input),
    };
    // Twelve groups of eight 4-digit values take 384 characters; the value for group 1, pattern 2
    // starts at 1 * 32 + 2 * 4 = 40.
    for (const Setter &group : groups) {
        for (EncoderPatternSetting &pattern : patterns) {
            const int value = shex4(data);
            if (value != noSpeed)
                group(pattern, value);
        }
    }
    finishEncoderReply(patterns);
}

void SafetyProProtocol_t05_Ver1_0_X::onEncoder2InputSettingReadDone(QByteArray data, EncoderParameterType type)
{
    setLastReadData(data);
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns.resize(patternCount);
    const int first = type;
    // A reply covers two patterns, so type 6 fills 6 and 7, while type 7 would run past the end
    // and is ignored. In the 4-input layout these tables are not in use and the patterns stay as
    // they are.
    if (!encoder->encoder34Use() && first >= 0 && first + 1 < patternCount) {
        for (int p = first; p <= first + 1; ++p) {
            EncoderPatternSetting &pattern = patterns[p];
            // Patterns 0 and 1 are built from nothing, so a reply of empty fields leaves them
            // without ranges. The later patterns are written over the ranges they already hold and
            // keep rows beyond the values received.
            Ranges table = first == 0 ? Ranges() : pattern.speeds();
            fill(table, collect(data, tableRows, 4, noSpeed), &EncoderSpeedArgs::fromSpeed,
                 EncoderSpeedArgs(0, EncoderSpeedArgs::DefaultToSpeed, 0));
            fill(table, collect(data, tableRows, 4, noSpeed), &EncoderSpeedArgs::toSpeed,
                 EncoderSpeedArgs(EncoderSpeedArgs::DefaultFromSpeed, 0, 0));
            fillAreas(table, collect(data, tableRows, 2, noArea));
            if (table != pattern.speeds())
                pattern.setSpeeds(table);
        }
    }
    finishEncoderReply(patterns);
}

void SafetyProProtocol_t05_Ver1_0_X::onEncoder4InputSettingReadDone(QByteArray data, EncoderParameterType type)
{
    setLastReadData(data);
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    patterns.resize(patternCount);
    const int q = type;
    if (q < 0 || q >= patterns4Input) {
        finishEncoderReply(patterns);
        return;
    }
    const bool fourInput = encoder->encoder34Use();
    EncoderPatternSetting &pattern = patterns[q];
    Ranges speeds;
    Ranges angular;
    Grid grid;
    // Patterns 1 to 3 start from the tables they hold. Pattern 0 starts empty when the 4-input
    // layout is in use, so its rows come from this reply alone, and otherwise gets one default
    // range and a one-by-one grid marked noArea.
    if (q != 0) {
        speeds = pattern.speeds4Input();
        angular = pattern.angularSpeeds4Input();
        grid = pattern.selectAreas4InputList();
    } else if (!fourInput) {
        speeds = {EncoderSpeedArgs()};
        angular = {EncoderSpeedArgs(EncoderPatternSetting::DefaultAngularFromSpeed,
                                    EncoderPatternSetting::DefaultAngularToSpeed, 0)};
        grid = {{EncoderSpeedArgs(0, 0, noArea)}};
    }
    if (fourInput) {
        // The speed runs arrive with to-speeds first, the angular runs with from-speeds first;
        // swapping either pair would exchange the range ends.
        fill(speeds, collect(data, tableRows, 4, noSpeed), &EncoderSpeedArgs::toSpeed,
             EncoderSpeedArgs(EncoderSpeedArgs::DefaultToSpeed, 0, 0));
        fill(speeds, collect(data, tableRows, 4, noSpeed), &EncoderSpeedArgs::fromSpeed,
             EncoderSpeedArgs(0, EncoderSpeedArgs::DefaultToSpeed, 0));
        fill(angular, collect(data, angularRows, 4, noSpeed), &EncoderSpeedArgs::fromSpeed,
             EncoderSpeedArgs(0, EncoderSpeedArgs::DefaultToSpeed, 0));
        fill(angular, collect(data, angularRows, 4, noSpeed), &EncoderSpeedArgs::toSpeed,
             EncoderSpeedArgs(EncoderSpeedArgs::DefaultFromSpeed, 0, 0));
        // Areas arrive row by row but are stored by column, as grid[c][r]: the area for row 2,
        // column 3 is field 2 * 15 + 3 = 33. Unlike in the 2-input run, 0xFF is stored rather than
        // skipped, which keeps every cell in its place.
        for (int r = 0; r < tableRows; ++r) {
            for (int c = 0; c < gridColumns; ++c) {
                const int area = hex(data, 2);
                while (grid.size() <= c)
                    grid.append(QVector<EncoderSpeedArgs>());
                while (grid[c].size() <= r)
                    grid[c].append(EncoderSpeedArgs(EncoderSpeedArgs::DefaultFromSpeed, EncoderSpeedArgs::DefaultToSpeed, area));
                grid[c][r].selectArea = area;
            }
        }
    }
    if (speeds != pattern.speeds4Input())
        pattern.setSpeeds4Input(speeds);
    if (angular != pattern.angularSpeeds4Input())
        pattern.setAngularSpeeds4Input(angular);
    pattern.setAreaArgsColumnSize4Input(grid.size());
    // The row count is the length of the first column; an empty grid has none, so the stored row
    // count is left alone.
    if (!grid.isEmpty())
        pattern.setAreaArgsRowSize4Input(grid.first().size());
    pattern.setSelectAreas4InputList(grid);
    finishEncoderReply(patterns);
}
