// Encoder settings replies of the t05 protocol object: the encoder input blocks of 4 and 8
// patterns and the speed tables that give each pattern its areas.

#include "sensor/protocol/safetyprotocol_t05.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/safetysensorsettings.h"

#include <algorithm>

namespace {

// Each speed table in a reply has 32 entries whatever areaCount() holds. A table has to be
// consumed whole, because the next pattern's table starts right behind it.
constexpr int tableAreas = 32;
constexpr int noSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;

int encoderHex(QByteArray &data, int width)
{
    return SafetyProtocol::hexToInt(takeBytes(data, width));
}

// The used entries of a table as (value, area), ascending by value, equal values lower area first.
QVector<QPair<int, int>> usedSpeeds(const QVector<int> &table)
{
    QVector<QPair<int, int>> used;
    for (int area = 0; area < table.size(); ++area) {
        if (table.at(area) != noSpeed)
            used.append(qMakePair(table.at(area), area));
    }
    // QPair compares the value first and then the area, which gives the tie rule. The table {300,
    // 32767, 100, 300} becomes (100, 2), (300, 0), (300, 3).
    std::sort(used.begin(), used.end());
    return used;
}

QVector<int> speedTable(QByteArray &data, int areas)
{
    QVector<int> table;
    table.reserve(areas);
    for (int area = 0; area < areas; ++area)
        table.append(SafetyProtocol::hexToShort(takeBytes(data, SafetyCommandGenerator::SpeedLow_Size)));
    return table;
}

} // namespace

// Has to run before applyUpperSpeeds, which only completes the entries made here. Patterns of
// other types than the two below are left untouched.
void SafetyProtocol_t05::applyLowerSpeeds(EncoderPatternSetting &pattern, const QVector<int> &table)
{
    if (pattern.type() == StaticInput) {
        // The loop runs on after a hit, so a later area replaces an earlier one: 500 at area 2 and
        // 800 at area 5 leave area 5 with 800. A table without used entries keeps the static area
        // read earlier from the block.
        for (int area = 0; area < table.size(); ++area) {
            if (table.at(area) == noSpeed)
                continue;
            pattern.setStaticArea(area);
            pattern.setIndepend1_or_Static12_FromSpeed_2Input(table.at(area));
        }
    } else if (pattern.type() == EncoderInput) {
        QVector<EncoderSpeedArgs> speeds = pattern.speeds();
        const QVector<QPair<int, int>> used = usedSpeeds(table);
        for (int e = 0; e < used.size(); ++e) {
            // An entry that already exists keeps its upper speed; only the lower speed and the
            // area are replaced. Entries beyond the used values stay as they were.
            if (e < speeds.size()) {
                speeds[e].fromSpeed = used.at(e).first;
                speeds[e].selectArea = used.at(e).second;
            } else {
                speeds.append(EncoderSpeedArgs(used.at(e).first, 0, used.at(e).second));
            }
        }
        if (!(speeds == pattern.speeds()))
            pattern.setSpeeds(speeds);
    }
}

// Upper speeds are paired with the lower ones by rank, not by area. Lower speeds 100 (area 3) and
// 400 (area 1) with upper speeds 300 and 900 give 100 to 300 for area 3 and 400 to 900 for area 1.
// The area of an encoder entry therefore comes from the lower table alone.
void SafetyProtocol_t05::applyUpperSpeeds(EncoderPatternSetting &pattern, const QVector<int> &table)
{
    if (pattern.type() == StaticInput) {
        for (int value : table) {
            if (value != noSpeed)
                pattern.setIndepend1_or_Static12_ToSpeed_2Input(value);
        }
    } else if (pattern.type() == EncoderInput) {
        QVector<EncoderSpeedArgs> speeds = pattern.speeds();
        const QVector<QPair<int, int>> used = usedSpeeds(table);
        // The second bound drops upper values that have no lower entry to go with.
        for (int e = 0; e < used.size() && e < speeds.size(); ++e)
            speeds[e].toSpeed = used.at(e).first;
        if (!(speeds == pattern.speeds()))
            pattern.setSpeeds(speeds);
    }
}

void SafetyProtocol_t05::readEncoderBlock(QByteArray data, int patternCount)
{
    // The reply is stored before parsing, since every read below shortens data.
    setLastReadData(data);
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    // The record goes back to its defaults first, so a disabled block, of which only the flag is
    // read, leaves no values of an earlier reply.
    encoder->init();
    encoder->setEnabled(encoderHex(data, 2) == 1);
    if (encoder->enabled()) {
        QVector<EncoderPatternSetting> patterns(patternCount);
        // Only the 8-pattern block carries this flag. Reading it for 4 patterns would shift every
        // field behind it.
        if (patternCount == EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE)
            encoder->setInputEEnabled(encoderHex(data, 2) == 1);
        const int first = encoderHex(data, SafetyCommandGenerator::EncoderPulseCount_Size);
        const int second = encoderHex(data, SafetyCommandGenerator::EncoderPulseCount_Size);
        encoder->setEncoderPulse({first, second});
        encoder->setErrorTolerance(encoderHex(data, SafetyCommandGenerator::EncoderErrorTolerance_Size));
        // The block is grouped by field, not by pattern: one field for all patterns, then the next
        // field for all. Merging these loops into one would read the wrong characters.
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setCheckSpeed(encoderHex(data, SafetyCommandGenerator::SpeedMonitor_Size) == 1);
        // The types must be known before the speed tables are applied, because both apply
        // functions branch on them.
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setType(UseType(encoderHex(data, SafetyCommandGenerator::UseType_Size)));
        for (EncoderPatternSetting &pattern : patterns)
            pattern.setStaticArea(encoderHex(data, SafetyCommandGenerator::StaticAreaCount_Size));
        // The table is read for every pattern, even one whose type ignores it, so that data stays
        // aligned for the next.
        for (EncoderPatternSetting &pattern : patterns)
            applyLowerSpeeds(pattern, speedTable(data, tableAreas));
        for (EncoderPatternSetting &pattern : patterns)
            applyUpperSpeeds(pattern, speedTable(data, tableAreas));
        encoder->setPatterns(patterns);
    }
    // Sent for a disabled encoder too, with the record at its defaults.
    emit encoderInputReady(encoder);
}

void SafetyProtocol_t05::onEncInputReadCommandReady(QByteArray data)
{
    readEncoderBlock(data, EncoderInputSetting::ENCODER_PATTERN_SIZE);
}

void SafetyProtocol_t05::onExtendedEncoderReadCommandReady(QByteArray data)
{
    readEncoderBlock(data, EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE);
}

void SafetyProtocol_t05::onExtendedEncoder1ReadCommandReady(QByteArray, EncoderParameterType)
{
}

void SafetyProtocol_t05::onEncoderPatternCommentReadDone(QByteArray) {}

void SafetyProtocol_t05::onGeneralEncoderInputSettingReadDone(QByteArray) {}

void SafetyProtocol_t05::onEncoder2InputSettingReadDone(QByteArray, EncoderParameterType) {}

void SafetyProtocol_t05::onEncoder4InputSettingReadDone(QByteArray, EncoderParameterType) {}
