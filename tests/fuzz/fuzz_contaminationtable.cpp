// The new contamination table from an old table read from the scanner. Input: any bytes, read
// as little-endian 32-bit integers: eight found DA values, sixteen old table values, eight low
// and eight high offsets, then a byte choosing the 3800 limit. Checks: a legal table holds
// sixteen values inside the DA range; a limited high value never exceeds the limit.
#include "fuzzsupport.h"
#include "owr/calculation/owrcontaminationtable.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const auto valueAt = [&](size_t index) {
        qint32 value = 0;
        if ((index + 1) * 4 <= size)
            std::memcpy(&value, data + index * 4, 4);
        return int(value);
    };
    OwrContaminationTable::Input input;
    for (int i = 0; i < 8; ++i) {
        input.found.insert(i, valueAt(size_t(i)));
        input.oldLow.insert(i, valueAt(size_t(8 + i)));
        input.oldHigh.insert(i, valueAt(size_t(16 + i)));
        input.lowOffset << valueAt(size_t(24 + i));
        input.highOffset << valueAt(size_t(32 + i));
    }
    input.highLimit = size > 160 && (data[160] & 1) ? 3800 : -1;
    const OwrContaminationTable::Result result = OwrContaminationTable::compute(input);
    FuzzSupport::require(result.table.size() == 16);
    if (result.legal) {
        for (int value : result.table)
            FuzzSupport::require(value >= 0 && value <= 4095);
    }
    if (input.highLimit >= 0) {
        for (int channel : result.limitedChannels)
            FuzzSupport::require(result.table.at(8 + channel) == 3800);
    }
    return 0;
}
