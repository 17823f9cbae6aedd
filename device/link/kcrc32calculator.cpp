/*
 * Computes a 32-bit checksum with the slicing loops, choosing table set and loop by mode. The
 * register fills all 32 bits, so neither bit order needs its start value or result shifted.
 * Inversion and byte swap are applied last, before the text is made.
 */
#include "device/link/kcrc32calculator.h"

namespace {
constexpr quint32 crc32Reflected = 0xEDB88320u;
constexpr quint32 crc32MsbFirst = 0x04C11DB7u;

constexpr CrcSlicing::Tables crc32ReflectedTables = CrcSlicing::reflectedTables(crc32Reflected);
constexpr CrcSlicing::Tables crc32MsbFirstTables = CrcSlicing::msbFirstTables(crc32MsbFirst, 32);
}

KCRC32Calculator::KCRC32Calculator()
{
    // The table pointer starts null; setting it here lets calculate work without a prior
    // configure.
    buildTable();
}

void KCRC32Calculator::configure(int mode, int initialValue, bool invertResult, bool swapBytes)
{
    m_mode = mode;
    m_initialValue = quint32(initialValue);
    m_invertResult = invertResult;
    m_swapBytes = swapBytes;
    buildTable();
}

void KCRC32Calculator::buildTable()
{
    m_table = m_mode == 1 ? &crc32ReflectedTables : &crc32MsbFirstTables;
}

QByteArray KCRC32Calculator::calculate(const QByteArray &data, int width)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const std::size_t size = std::size_t(data.size());
    quint32 crc = m_mode == 1 ? CrcSlicing::reflected(*m_table, m_initialValue, bytes, size)
                              : CrcSlicing::msbFirst(*m_table, m_initialValue, bytes, size);
    if (m_invertResult)
        crc = ~crc;
    // Reverses the four bytes: 0x12345678 becomes 0x78563412.
    if (m_swapBytes)
        crc = ((crc & 0xFFu) << 24) | ((crc & 0xFF00u) << 8) | ((crc >> 8) & 0xFF00u) | (crc >> 24);
    return CrcSlicing::upperHex(crc, width);
}
