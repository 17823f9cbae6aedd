// The RVA protocol objects' readers of the encoder blocks: pattern comments ("19"), the general
// encoder input ("1A"), the 2-input tables ("1B"-"1E") and the 4-input tables ("1F"-"22"). The
// first byte picks the firmware (1.0 or 1.1), the second the slot and the table; the rest is
// the reply data as the decoder hands it on. Replies of one run land on the same record, so a
// sequence of inputs builds on what the earlier ones left. Checks: every reply is announced
// once; the record keeps eight patterns, at most 128 speed rows, 15 angular rows and a grid
// of at most 15 columns of 128 rows.
#include "fuzzsupport.h"
#include "model/areas/areatablemodel.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"

#include <array>

namespace {

constexpr int maxSpeedRows = EncoderInputSetting::MaxSpeedRangeCount;
constexpr int maxAngularRows = 15;
constexpr int maxGridColumns = 15;

struct Firmwares
{
    Firmwares()
    {
        objects = {new SafetyProProtocol_t05_Ver1_0_X(&owner), new SafetyProProtocol_t05_Ver1_1_X(&owner)};
        for (SafetyProProtocol_t05_Ver1_0_X *object : objects) {
            object->createGenerator();
            object->setAreaModel(&table);
            QObject::connect(object, &SafetyProtocol::encoderInputReady, &owner, [this] { ++announced; });
        }
    }

    QObject owner;
    AreaTableModel table;
    std::array<SafetyProProtocol_t05_Ver1_0_X *, 2> objects{};
    int announced = 0;
};

void checkRecord(const EncoderInputSetting *encoder)
{
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    FuzzSupport::require(patterns.size() == 8);
    for (const EncoderPatternSetting &pattern : patterns) {
        FuzzSupport::require(pattern.speeds().size() <= maxSpeedRows);
        FuzzSupport::require(pattern.speeds4Input().size() <= maxSpeedRows);
        FuzzSupport::require(pattern.angularSpeeds4Input().size() <= maxAngularRows);
        const EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4InputList();
        FuzzSupport::require(grid.size() <= maxGridColumns);
        for (const auto &column : grid)
            FuzzSupport::require(column.size() <= maxSpeedRows);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 16384)
        return 0;
    static Firmwares firmwares;
    SafetyProProtocol_t05_Ver1_0_X *protocol = firmwares.objects[data[0] % 2];
    const QByteArray input = FuzzSupport::bytes(data + 2, size - 2);
    // Slot by the low two bits; the table number (including ones out of range) above them.
    const int slot = data[1] & 3;
    const int table = (data[1] >> 2) - 4;
    firmwares.announced = 0;
    switch (slot) {
    case 0:
        protocol->onEncoderPatternCommentReadDone(input);
        break;
    case 1:
        protocol->onGeneralEncoderInputSettingReadDone(input);
        break;
    case 2:
        protocol->onEncoder2InputSettingReadDone(input, table);
        break;
    default:
        protocol->onEncoder4InputSettingReadDone(input, table);
        break;
    }
    FuzzSupport::require(firmwares.announced == 1);
    checkRecord(protocol->sensorSettings()->encoderInputSetting());
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}
