/*
 * Runs a CRC register over a buffer and formats the result as text. Both loops fold eight bytes
 * per round through eight tables, then take the remaining zero to seven bytes singly through t[0].
 * The tables must come from the builder of the same bit order.
 */
#include "device/link/crcslicing.h"

#include <cstring>

namespace {

inline std::uint32_t loadLittleEndian(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline std::uint32_t loadBigEndian(const unsigned char *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

} // namespace

namespace CrcSlicing {

std::uint32_t reflected(const Tables &t, std::uint32_t reg, const unsigned char *data, std::size_t size)
{
    while (size >= 8) {
        // Only the first four bytes combine with the old register. The first byte uses t[7]
        // because seven more follow it in the round; the last uses t[0].
        const std::uint32_t x = reg ^ loadLittleEndian(data);
        reg = t[7][x & 0xFFu] ^ t[6][(x >> 8) & 0xFFu] ^ t[5][(x >> 16) & 0xFFu] ^ t[4][x >> 24]
            ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
        size -= 8;
    }
    while (size-- > 0)
        reg = (reg >> 8) ^ t[0][(reg ^ *data++) & 0xFFu];
    return reg;
}

std::uint32_t msbFirst(const Tables &t, std::uint32_t reg, const unsigned char *data, std::size_t size)
{
    while (size >= 8) {
        const std::uint32_t x = reg ^ loadBigEndian(data);
        reg = t[7][x >> 24] ^ t[6][(x >> 16) & 0xFFu] ^ t[5][(x >> 8) & 0xFFu] ^ t[4][x & 0xFFu]
            ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
        data += 8;
        size -= 8;
    }
    while (size-- > 0)
        reg = (reg << 8) ^ t[0][(reg >> 24) ^ *data++];
    return reg;
}

QByteArray upperHex(std::uint32_t value, int width)
{
    static const char digits[] = "0123456789ABCDEF";
    char text[8];
    int count = 0;
    // Testing after the first digit makes zero yield "0". For 0x1A and width 4, count ends at 2
    // and the result is "001A".
    do {
        text[7 - count++] = digits[value & 0xFu];
        value >>= 4;
    } while (value != 0);
    const int size = width > count ? width : count;
    QByteArray result(size, '0');
    std::memcpy(result.data() + (size - count), text + (8 - count), std::size_t(count));
    return result;
}

} // namespace CrcSlicing
