#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// CRC-16/KERMIT (reflected 0x8408, start 0, no final XOR) the plain fast way, eight bytes per
// step from eight tables: the floor the benchmarks hold the application's frame and checksum
// code against. Written apart from the application's calculators.
namespace PlainCrc {

using Kermit16Tables = std::array<std::array<std::uint32_t, 256>, 8>;

inline const Kermit16Tables &kermit16Tables()
{
    static const Kermit16Tables tables = [] {
        Kermit16Tables t {};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1u) ? (value >> 1) ^ 0x8408u : value >> 1;
            t[0][i] = value;
        }
        for (std::size_t k = 1; k < 8; ++k) {
            for (std::size_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
        }
        return t;
    }();
    return tables;
}

inline std::uint16_t kermit16(const unsigned char *data, std::size_t size, std::uint32_t crc = 0)
{
    const Kermit16Tables &t = kermit16Tables();
    while (size >= 8) {
        std::uint32_t one;
        std::uint32_t two;
        std::memcpy(&one, data, 4);
        std::memcpy(&two, data + 4, 4);
        one ^= crc;
        crc = t[7][one & 0xFFu] ^ t[6][(one >> 8) & 0xFFu] ^ t[5][(one >> 16) & 0xFFu] ^ t[4][one >> 24]
            ^ t[3][two & 0xFFu] ^ t[2][(two >> 8) & 0xFFu] ^ t[1][(two >> 16) & 0xFFu] ^ t[0][two >> 24];
        data += 8;
        size -= 8;
    }
    while (size-- > 0)
        crc = (crc >> 8) ^ t[0][(crc ^ *data++) & 0xFFu];
    return std::uint16_t(crc);
}

// Value of four upper-case hexadecimal digits, or -1.
inline int hex4(const char *text)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace PlainCrc
