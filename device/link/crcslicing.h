#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

// Table-driven CRC of up to 32 bits, eight bytes per step ("slice-by-8"). The register is kept
// in 32 bits: a reflected CRC sits in its low bits, an MSB-first one in its high bits, so that
// one pair of loops serves both widths. The result equals the one-table, byte-at-a-time CRC of
// the same polynomial for every input.
namespace CrcSlicing {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Tables of a reflected polynomial (least significant bit first), for any width up to 32.
constexpr Tables reflectedTables(std::uint32_t polynomial)
{
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ polynomial : value >> 1;
        t[0][i] = value;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    }
    return t;
}

// Tables of an MSB-first polynomial of the given width, moved to the top of 32 bits.
constexpr Tables msbFirstTables(std::uint32_t polynomial, int width)
{
    const std::uint32_t top = polynomial << (32 - width);
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 0x80000000u) ? (value << 1) ^ top : value << 1;
        t[0][i] = value;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
    }
    return t;
}

// Runs the register over the bytes; reg as described above.
std::uint32_t reflected(const Tables &t, std::uint32_t reg, const unsigned char *data, std::size_t size);
std::uint32_t msbFirst(const Tables &t, std::uint32_t reg, const unsigned char *data, std::size_t size);

// The register in base 16, upper case, without leading zeros, right-justified with '0' to the
// width; a longer text is kept whole.
QByteArray upperHex(std::uint32_t value, int width);

} // namespace CrcSlicing
