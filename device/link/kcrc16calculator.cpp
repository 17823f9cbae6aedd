/*
 * Computes a 16-bit checksum with the shared 32-bit slicing loops. The mode picks both the table
 * set and the loop, so buildTable must run after each mode change; inversion and byte swap follow,
 * in that order, before formatting.
 */
#include "device/link/kcrc16calculator.h"

namespace {
// The two constants are bit reversals of each other.
constexpr quint16 crc16Reflected = 0x8408;
constexpr quint16 crc16MsbFirst = 0x1021;
constexpr int crc16Width = 16;

constexpr CrcSlicing::Tables crc16ReflectedTables = CrcSlicing::reflectedTables(crc16Reflected);
constexpr CrcSlicing::Tables crc16MsbFirstTables = CrcSlicing::msbFirstTables(crc16MsbFirst, crc16Width);
}

KCRC16Calculator::KCRC16Calculator()
{
    buildTable();
}

void KCRC16Calculator::configure(int mode, int initialValue, bool invertResult, bool swapBytes)
{
    m_mode = mode;
    m_initialValue = initialValue;
    m_invertResult = invertResult;
    m_swapBytes = swapBytes;
    buildTable();
}

void KCRC16Calculator::buildTable()
{
    m_table = m_mode == 1 ? &crc16ReflectedTables : &crc16MsbFirstTables;
}

QByteArray KCRC16Calculator::calculate(const QByteArray &data, int width)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const std::size_t size = std::size_t(data.size());
    const std::uint32_t start = std::uint32_t(m_initialValue) & 0xFFFFu;
    // The MSB-first register occupies the upper 16 bits, so a start of 0xFFFF enters as 0xFFFF0000
    // and the result is shifted back down.
    quint16 crc = m_mode == 1
        ? quint16(CrcSlicing::reflected(*m_table, start, bytes, size))
        : quint16(CrcSlicing::msbFirst(*m_table, start << crc16Width, bytes, size) >> crc16Width);
    if (m_invertResult)
        crc = quint16(~crc);
    if (m_swapBytes)
        crc = quint16((crc << 8) | (crc >> 8));
    return CrcSlicing::upperHex(crc, width);
}
