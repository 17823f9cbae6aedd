#include "device/link/kcrc32calculator.h"

namespace {
constexpr quint32 reflectedPolynomial = 0xEDB88320u;
constexpr quint32 msbFirstPolynomial = 0x04C11DB7u;
}

KCRC32Calculator::KCRC32Calculator()
{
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
    for (quint32 i = 0; i < 256; ++i) {
        if (m_mode == 1) {
            quint32 value = i;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1u) ? (value >> 1) ^ reflectedPolynomial : value >> 1;
            m_table[i] = value;
        } else {
            quint32 value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ msbFirstPolynomial : value << 1;
            m_table[i] = value;
        }
    }
}

QByteArray KCRC32Calculator::calculate(const QByteArray &data, int width)
{
    quint32 crc = m_initialValue;
    for (const char c : data) {
        const quint32 byte = quint8(c);
        if (m_mode == 1)
            crc = (crc >> 8) ^ m_table[(crc ^ byte) & 0xFFu];
        else
            crc = (crc << 8) ^ m_table[((crc >> 24) ^ byte) & 0xFFu];
    }
    if (m_invertResult)
        crc = ~crc;
    if (m_swapBytes)
        crc = ((crc & 0xFFu) << 24) | ((crc & 0xFF00u) << 8) | ((crc >> 8) & 0xFF00u) | (crc >> 24);
    return QByteArray::number(crc, 16).rightJustified(width, '0').toUpper();
}
