#pragma once

#include <QByteArray>
#include <QString>

// The line scrambler of project and measurement files. Each line is combined byte by byte with
// a short key by exclusive-or, the key restarting at its first byte on every line, and written
// as two lower-case hexadecimal digits per byte. It obscures; it protects nothing. The file's
// integrity is guarded by its CRC trailer, not by this.

// The line's Latin-1 bytes (the form in which the key is used).
QByteArray toLatin1Bytes(const QString &text);

// The key every scrambled file of this build uses (from the build settings).
QByteArray lineScramblerKeyBytes();

// Plain bytes to lower-case hexadecimal pairs; empty when the line or the key is empty.
QByteArray scrambleLine(const QByteArray &key, const QByteArray &plain);

// Hexadecimal pairs (either case) back to the plain bytes. A last odd character is ignored and
// a pair that is not a hexadecimal number counts as 0. Empty when the line or the key is empty.
QByteArray descrambleLine(const QByteArray &key, const QByteArray &scrambled);

// The same bytes read as Latin-1 text, made in one pass without the byte array between.
QString descrambleLineToText(const QByteArray &key, const QByteArray &scrambled);

// The plain bytes of the beginning of a scrambled line of size bytes, written to out up to and
// including the first byte equal to stop, at most limit bytes: how many were written, or -1 when
// stop did not come.
// Readers that look only at a line's head leave the rest of the line undecoded.
int descrambleHeadUntil(const QByteArray &key, const char *scrambled, int size, int limit, char stop, char *out);

// The value of one hexadecimal digit, or -1.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The plain byte at position i of a scrambled line (i below half its length).
inline unsigned char descrambledByteAt(const QByteArray &key, const char *scrambled, int i)
{
    const int high = hexDigitValue(scrambled[2 * i]);
    const int low = hexDigitValue(scrambled[2 * i + 1]);
    const int value = (high < 0 || low < 0) ? 0 : high * 16 + low;
    return static_cast<unsigned char>(value ^ static_cast<unsigned char>(key.at(i % key.size())));
}

inline unsigned char descrambledByteAt(const QByteArray &key, const QByteArray &scrambled, int i)
{
    return descrambledByteAt(key, scrambled.constData(), i);
}
