/*
 * Describes, for a scanner model and version type, which settings blocks exist, how long they are
 * and what they hold at first. lookUp() checks the pair, fills an EmulatorFirmware from the block
 * tables and the constants of the model, and hands it over only when the pair exists. The default
 * contents are then built from that object, with lengths taken from its block map and
 * responseTimeLength, so lookUp() has to succeed first.
 */
#include "emulatorfirmware.h"

namespace {

// Block keys and the comparisons in defaultBlock() use two upper-case digits, so 13 has to become
// "0D".
QByteArray hex2(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// Both ends are included: 0x0D to 0x0F adds the three blocks 0D, 0E and 0F.
void addRange(QMap<QByteArray, int> &blocks, int first, int last, int length)
{
    for (int code = first; code <= last; ++code)
        blocks.insert(hex2(code), length);
}

// Blocks of the first generations: general settings to IP address, with the
// 7-segment/laser-off block and the extended encoder block where the firmware has them.
QMap<QByteArray, int> earlyBlocks(int versionType)
{
    QMap<QByteArray, int> blocks{{"00", 8},  {"01", 4480}, {"02", 2050}, {"03", 12}, {"04", 12},
                                 {"05", 6},  {"06", 32},   {"07", 8},    {"08", 1060}, {"09", 36}};
    if (versionType >= 2)
        blocks.insert("0A", 84);
    // Types 0 to 4 keep block 08, type 5 has 0B in its place, and type 6 has neither.
    if (versionType == 5) {
        blocks.remove("08");
        blocks.insert("0B", 2110);
    } else if (versionType == 6) {
        blocks.remove("08");
    }
    return blocks;
}

QMap<QByteArray, int> version24Blocks(bool lowCost)
{
    QMap<QByteArray, int> blocks{{"00", 8}, {"01", 4480}, {"03", 12}, {"04", 20}, {"05", 6}, {"06", 32},
                                 {"07", 8}, {"09", 36},   {"0C", 4},  {"10", 4098}, {"14", 262}, {"18", 16}};
    if (!lowCost) {
        addRange(blocks, 0x0D, 0x0F, 4096);
        addRange(blocks, 0x11, 0x13, 4098);
        blocks.insert("15", 142);
        blocks.insert("16", 4096);
        blocks.insert("17", 4096);
    }
    return blocks;
}

QMap<QByteArray, int> rvaBlocks(int versionType)
{
    QMap<QByteArray, int> blocks{{"00", 8},  {"01", 4480}, {"03", 12}, {"04", 20},  {"05", 8},
                                 {"06", 32}, {"07", 10},   {"09", versionType == 2 ? 38 : 36},
                                 {"0C", 4},  {"14", 260},  {"18", 16}, {"19", 1024}, {"1A", 462}};
    addRange(blocks, 0x0D, 0x0F, 4096);
    addRange(blocks, 0x10, 0x13, 4098);
    addRange(blocks, 0x1B, 0x1E, 2560);
    addRange(blocks, 0x1F, 0x22, 4984);
    return blocks;
}

QMap<QByteArray, int> mzcBlocks()
{
    QMap<QByteArray, int> blocks{{"00", 22}, {"01", 1056}, {"02", 45},  {"03", 4},  {"04", 64},
                                 {"06", 128}, {"07", 384}, {"10", 3522}, {"18", 16}, {"19", 528}};
    addRange(blocks, 0x08, 0x0D, 4096);
    addRange(blocks, 0x1A, 0x29, 2816);
    return blocks;
}

// Status fields of a scan reply, by generation: the 23 characters of the first
// firmware, the counter and laser-off flag from 2.0, the contamination flag from 2.1,
// the encoder pattern number in 2.4 (not in its low-cost variant).
int rvScanStatusWidth(int versionType)
{
    if (versionType <= 1)
        return 23;
    if (versionType == 2)
        return 32;
    if (versionType == 7)
        return 34;
    // Types 3 to 6 end here, and so does 8: it lacks the extra character of type 7, so the test
    // above must not become >= 7.
    return 33;
}

// Indexed by version type, which lookUp() limits to 0 to 8 beforehand. Types 5 and 6 share a text,
// as do 7 and 8, so the text alone does not tell the type.
const char *const rvFirmwareTexts[] = {"1.00.00", "1.01", "2.00", "2.01", "2.02", "2.03", "2.03", "2.04", "2.04"};

} // namespace

bool EmulatorFirmware::lookUp(EmulatorModel model, int versionType, EmulatorFirmware *firmware)
{
    // Filled locally and copied at the end, so a false result leaves *firmware as it was.
    EmulatorFirmware f;
    f.model = model;
    f.versionType = versionType;
    switch (model) {
    case EmulatorModel::RV:
        if (versionType < 0 || versionType > 8)
            return false;
        f.modelText = "VT7N-H05RV";
        f.firmwareText = rvFirmwareTexts[versionType];
        f.blocks = versionType >= 7 ? version24Blocks(versionType == 8) : earlyBlocks(versionType);
        f.responseTimeSubCode = versionType >= 7 ? "01" : "00";
        f.responseTimeLength = versionType >= 7 ? 1024 : 256;
        f.areaLayout = versionType >= 7 ? AreaLayout::Resolution : AreaLayout::Plain;
        f.areaCount = versionType >= 7 ? 128 : 32;
        f.scanStatusWidth = rvScanStatusWidth(versionType);
        // Types 0 and 1 have 23 status characters and get 16 zeros after them, so the distances of
        // a scan start at character 39 for each RV type.
        f.scanStatusPaddedWidth = 39;
        f.hasErrorLog2 = versionType >= 5;
        f.correctionSubCodes = {"10"};
        break;
    case EmulatorModel::RVA:
        if (versionType != 1 && versionType != 2)
            return false;
        f.modelText = "VT7N-HA05RV";
        f.firmwareText = versionType == 1 ? "1.00" : "1.01";
        f.blocks = rvaBlocks(versionType);
        f.responseTimeSubCode = "01";
        f.responseTimeLength = 1024;
        f.areaLayout = AreaLayout::Rva;
        f.areaCount = 128;
        f.scanStatusWidth = 71;
        f.scanStatusPaddedWidth = 71;
        f.hasErrorLog2 = true;
        f.hasSensorInformation = true;
        f.correctionSubCodes = {"14", "15"};
        f.textPadding = 0x08;
        break;
    case EmulatorModel::MZC:
        if (versionType != 1)
            return false;
        f.modelText = "VT7N-H05MZC";
        f.firmwareText = "1.00";
        f.blocks = mzcBlocks();
        // The response-time and correction fields keep their empty defaults for this model, so
        // defaultResponseTimes() returns an empty array.
        f.areaLayout = AreaLayout::Generic;
        f.areaCount = 176;
        f.scanStatusWidth = 34;
        f.scanStatusPaddedWidth = 39;
        f.hasErrorLog2 = true;
        break;
    }
    *firmware = f;
    return true;
}

QByteArray EmulatorFirmware::defaultBlock(const QByteArray &subCode) const
{
    // An unknown sub-code gives length 0, and the truncating leftJustified() at the end then
    // returns an empty array.
    const int length = blocks.value(subCode, 0);
    QByteArray data;
    // This model holds other data under the same sub-codes, so it has to return before the
    // comparisons further down.
    if (model == EmulatorModel::MZC) {
        if (subCode == "07" || (subCode >= "08" && subCode <= "0C"))
            data = QByteArray(length, ' ');
        else if (subCode == "0D")
            data = QByteArray(16 * 128, ' ') + QByteArray(2048, '0');
        return data.leftJustified(length, '0', true);
    }
    if (subCode == "00") {
        data = "00010100"; // one active area, input delay code 1, single protection
    } else if (subCode == "01" || (subCode >= "0D" && subCode <= "0F")) {
        data = QByteArray(length, textPadding);
    } else if (subCode == "02") {
        data = "00";
        // 32 rows of 32 two-character cells, with 01 on the diagonal: 2 + 32 * 32 * 2 = 2050
        // characters, the length in the table.
        for (int row = 0; row < 32; ++row) {
            for (int column = 0; column < 32; ++column)
                data += column == row ? "01" : "00";
        }
    } else if (subCode == "03") {
        data = "00030A00030A";
    } else if (subCode == "04") {
        // These 12 characters fill the early block; where the table says 20, the last line adds
        // eight zeros.
        data = "000022000022";
    } else if (subCode == "05") {
        data = "000064";
    } else if (subCode == "06") {
        data = "0000002207D007D00000002207D007D0";
    } else if (subCode >= "10" && subCode <= "13") {
        // Each block covers 32 of 128 rows, and each row sets the flag of its own index. For "12"
        // first is 64, so its rows set flags 64 to 95, and 2 + 32 * 128 makes 4098 characters.
        const int first = (subCode.toInt(nullptr, 16) - 0x10) * 32;
        data = "00";
        for (int row = 0; row < 32; ++row) {
            QByteArray flags(128, '0');
            flags[first + row] = '1';
            data += flags;
        }
    }
    return data.leftJustified(length, '0', true);
}

QByteArray EmulatorFirmware::defaultResponseTimes() const
{
    // Four runs of two characters per area fill the table: 256 / 8 = 32 areas, and 32 * 2 * 4 =
    // 256.
    const int areas = responseTimeLength / 8;
    QByteArray off;
    QByteArray on;
    for (int i = 0; i < areas; ++i) {
        off += "02";
        on += "09";
    }
    return off + on + off + on;
}
