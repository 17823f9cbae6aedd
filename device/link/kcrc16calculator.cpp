#include "device/link/kcrc16calculator.h"

namespace {
constexpr quint16 reflectedPolynomial = 0x8408;
constexpr quint16 msbFirstPolynomial = 0x1021;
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
    for (int i = 0; i < 256; ++i) {
        if (m_mode == 1) {
            quint16 value = quint16(i);
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? quint16((value >> 1) ^ reflectedPolynomial) : quint16(value >> 1);
            m_table[size_t(i)] = value;
        } else {
            quint16 value = quint16(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x8000) ? quint16((value << 1) ^ msbFirstPolynomial) : quint16(value << 1);
            m_table[size_t(i)] = value;
        }
    }
}

QByteArray KCRC16Calculator::calculate(const QByteArray &data, int width)
{
    quint16 crc = quint16(m_initialValue & 0xFFFF);
    // One loop per direction: project files run to megabytes, so the mode is not tested per byte.
    const quint16 *table = m_table.data();
    const auto *byte = reinterpret_cast<const quint8 *>(data.constData());
    const auto *end = byte + data.size();
    if (m_mode == 1) {
        for (; byte != end; ++byte)
            crc = quint16((crc >> 8) ^ table[(crc ^ *byte) & 0xFF]);
    } else {
        for (; byte != end; ++byte)
            crc = quint16((crc << 8) ^ table[((crc >> 8) ^ *byte) & 0xFF]);
    }
    if (m_invertResult)
        crc = quint16(~crc);
    if (m_swapBytes)
        crc = quint16((crc << 8) | (crc >> 8));
    return QByteArray::number(crc, 16).rightJustified(width, '0').toUpper();
}
