#include "files/common/linescrambler.h"

#include "zwkeys.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>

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
    // Both digits of every byte value, looked up at once.
    static const auto pairs = [] {
        static const char digits[] = "0123456789abcdef";
        std::array<std::array<char, 2>, 256> table {};
        for (int b = 0; b < 256; ++b)
            table[size_t(b)] = {digits[b >> 4], digits[b & 0x0F]};
        return table;
    }();
    const int size = plain.size();
    QByteArray result(size * 2, Qt::Uninitialized);
    char *out = result.data();
    const unsigned char *in = reinterpret_cast<const unsigned char *>(plain.constData());
    const unsigned char *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const int keyLength = key.size();
    for (int i = 0, k = 0; i < size; ++i) {
        const auto &pair = pairs[size_t(in[i] ^ keyBytes[k])];
        out[0] = pair[0];
        out[1] = pair[1];
        out += 2;
        if (++k == keyLength)
            k = 0;
    }
    return result;
}

namespace {

// The value of a hexadecimal digit, or 0x10 and more for anything else; computed, not looked
// up, so that the loops below run in vector registers.
inline unsigned char digitValue(unsigned char c)
{
    const unsigned char decimal = static_cast<unsigned char>(c - '0');
    const unsigned char letter = static_cast<unsigned char>((c | 0x20) - 'a');
    // 0 to 9 for a decimal digit, 10 to 15 for a letter a to f in either case, 0xFF otherwise.
    return decimal < 10 ? decimal : (letter < 6 ? static_cast<unsigned char>(letter + 10) : 0xFF);
}

// Writes the plain bytes of count hexadecimal pairs to out, as Char.
template <typename Char>
void descramblePairs(const QByteArray &key, const unsigned char *in, int count, Char *out)
{
    // The key repeated over a block, so that each block reads its key bytes in a row.
    constexpr int Block = 4096;
    const int keyLength = key.size();
    const int streamed = (count < Block ? count : Block) + keyLength;
    QVarLengthArray<unsigned char, Block + 64> keyStream(streamed);
    for (int i = 0; i < streamed; i += keyLength)
        std::memcpy(keyStream.data() + i, key.constData(), size_t(qMin(keyLength, streamed - i)));
    int keyIndex = 0;
    for (int start = 0; start < count; start += Block) {
        const int block = count - start < Block ? count - start : Block;
        const unsigned char *pairs = in + 2 * start;
        const unsigned char *keyBytes = keyStream.constData() + keyIndex;
        Char *target = out + start;
        for (int i = 0; i < block; ++i) {
            const unsigned char high = digitValue(pairs[2 * i]);
            const unsigned char low = digitValue(pairs[2 * i + 1]);
            // A pair that is no hexadecimal number counts as 0.
            const unsigned char value =
                (high | low) > 0x0F ? 0 : static_cast<unsigned char>((high << 4) | low);
            target[i] = static_cast<Char>(static_cast<unsigned char>(value ^ keyBytes[i]));
        }
        keyIndex = (keyIndex + block) % keyLength;
    }
}

} // namespace

QByteArray descrambleLine(const QByteArray &key, const QByteArray &scrambled)
{
    if (scrambled.isEmpty() || key.isEmpty())
        return QByteArray();
    const int count = scrambled.size() / 2;
    QByteArray result(count, Qt::Uninitialized);
    descramblePairs(key, reinterpret_cast<const unsigned char *>(scrambled.constData()), count, result.data());
    return result;
}

QString descrambleLineToText(const QByteArray &key, const QByteArray &scrambled)
{
    if (scrambled.isEmpty() || key.isEmpty())
        return QString::fromLatin1(QByteArray());
    const int count = scrambled.size() / 2;
    QString result(count, Qt::Uninitialized);
    descramblePairs(key, reinterpret_cast<const unsigned char *>(scrambled.constData()), count,
                    reinterpret_cast<char16_t *>(result.data()));
    return result;
}

int descrambleHeadUntil(const QByteArray &key, const char *scrambled, int size, int limit, char stop, char *out)
{
    if (key.isEmpty())
        return -1;
    const unsigned char *pairs = reinterpret_cast<const unsigned char *>(scrambled);
    const unsigned char *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const int keyLength = key.size();
    const int count = qMin(limit, size / 2);
    for (int i = 0, k = 0; i < count; ++i) {
        const unsigned char high = digitValue(pairs[2 * i]);
        const unsigned char low = digitValue(pairs[2 * i + 1]);
        const unsigned char value = (high | low) > 0x0F ? 0 : static_cast<unsigned char>((high << 4) | low);
        out[i] = char(value ^ keyBytes[k]);
        if (out[i] == stop)
            return i + 1;
        if (++k == keyLength)
            k = 0;
    }
    return -1;
}
