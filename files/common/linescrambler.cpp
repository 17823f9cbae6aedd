#include "files/common/linescrambler.h"

#include "zwkeys.h"

#include <array>

QByteArray toLatin1Bytes(const QString &text)
{
    return text.toLatin1();
}

QByteArray lineScramblerKeyBytes()
{
    static const QByteArray key = toLatin1Bytes(QString::fromLatin1(ZwKeys::lineScramblerKey));
    return key;
}

QByteArray scrambleLine(const QByteArray &key, const QByteArray &plain)
{
    if (plain.isEmpty() || key.isEmpty())
        return QByteArray();
    static const char digits[] = "0123456789abcdef";
    QByteArray result(plain.size() * 2, Qt::Uninitialized);
    char *out = result.data();
    const int keyLength = key.size();
    for (int i = 0, k = 0; i < plain.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(plain.at(i)) ^ static_cast<unsigned char>(key.at(k));
        *out++ = digits[b >> 4];
        *out++ = digits[b & 0x0F];
        if (++k == keyLength)
            k = 0;
    }
    return result;
}

QByteArray descrambleLine(const QByteArray &key, const QByteArray &scrambled)
{
    if (scrambled.isEmpty() || key.isEmpty())
        return QByteArray();
    // Digit values by character, -1 for anything else.
    static const auto values = [] {
        std::array<signed char, 256> table {};
        for (int c = 0; c < 256; ++c)
            table[size_t(c)] = static_cast<signed char>(hexDigitValue(char(c)));
        return table;
    }();
    const int count = scrambled.size() / 2;
    QByteArray result(count, Qt::Uninitialized);
    const unsigned char *in = reinterpret_cast<const unsigned char *>(scrambled.constData());
    char *out = result.data();
    const int keyLength = key.size();
    for (int i = 0, k = 0; i < count; ++i) {
        const int high = values[in[2 * i]];
        const int low = values[in[2 * i + 1]];
        const int value = (high | low) < 0 ? 0 : (high << 4) | low;
        out[i] = static_cast<char>(value ^ static_cast<unsigned char>(key.at(k)));
        if (++k == keyLength)
            k = 0;
    }
    return result;
}
