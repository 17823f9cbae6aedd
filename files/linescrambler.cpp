/*
 * Combines each byte of a line with a repeating key by exclusive-or and writes it as two
 * hexadecimal digits, or reverses this. Exclusive-or undoes itself, so both directions use the
 * same key bytes. The key starts afresh in each call, so lines can be decoded in any order.
 */
#include "files/linescrambler.h"

#include "zwkeys.h"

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
    // The bytes may start uninitialised because the loop writes both digits for every input byte.
    QByteArray result(plain.size() * 2, Qt::Uninitialized);
    char *out = result.data();
    const int keyLength = key.size();
    for (int i = 0, k = 0; i < plain.size(); ++i) {
        // A plain byte 0x41 with the key byte 0x01 gives 0x40, written as "40".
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
    // Integer division drops an odd last character: 7 characters give 3 bytes.
    const int count = scrambled.size() / 2;
    QByteArray result(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        result[i] = static_cast<char>(descrambledByteAt(key, scrambled, i));
    return result;
}
