/*
 * Converts definition payloads to and from an enciphered block, and reads such blocks from files.
 * A block starts with a version byte and a flags byte in clear; a filler byte, an optional check
 * value and the stored payload follow under a chained XOR with the eight key bytes. Reading undoes
 * the file's outer compression, then the XOR, then verifies and possibly uncompresses the payload;
 * encoding runs the same steps backwards, so both directions must change together. Reading reports
 * failure as an empty array, which looks the same as an empty payload.
 */
#include "model/definitions/definitionfilecipher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {

constexpr int checksumSize = 2;
constexpr int digestSize = 20;

QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

quint16 checksum(const QByteArray &data)
{
    return qChecksum(data.constData(), uint(data.size()));
}

// The Qt compressed-data format: the 4-byte big-endian size of the data, then a zlib
// stream. qUncompress trusts that size and keeps doubling its buffer when the stream holds
// more, so a small damaged or hostile file could take gigabytes. Here the output never
// passes the declared size (itself capped), and a layer whose real size differs from the
// declared one is refused.
QByteArray uncompress(const QByteArray &data)
{
    if (data.size() < 4)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(data.constData());
    if (declared == 0 || declared > quint32(DefinitionFileCipher::maxUncompressedSize))
        return QByteArray();

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    QByteArray out;
    constexpr int chunk = 64 * 1024;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + 4));
    stream.avail_in = uInt(data.size() - 4);
    int status = Z_OK;
    while (status == Z_OK) {
        // The one byte beyond the declared size exposes an overlong stream: with 10 declared,
        // output may reach 11 bytes, and the size comparison after the loop then refuses it.
        const int room = std::min<qint64>(chunk, qint64(declared) + 1 - out.size());
        if (room <= 0)
            break; // more data than declared
        const int used = out.size();
        out.resize(used + room);
        stream.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        stream.avail_out = uInt(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the part inflate did not fill, so the next pass appends directly after the real
        // output.
        out.resize(used + room - int(stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || out.size() != int(declared))
        return QByteArray();
    return out;
}

} // namespace

DefinitionFileCipher::DefinitionFileCipher(quint64 key)
    : m_key(key)
{
    // Lowest byte first on any host: key 0x0102 gives 0x02 at index 0 and 0x01 at index 1.
    for (int i = 0; i < 8; ++i)
        m_keyBytes[size_t(i)] = quint8((key >> (8 * i)) & 0xFF);
}

QByteArray DefinitionFileCipher::readDefinitionFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray whole = file.readAll();
    file.close();
    // Needs no check in between, because decode turns down the empty array a failed uncompress
    // returns.
    return decode(uncompress(whole));
}

QByteArray DefinitionFileCipher::decode(const QByteArray &block) const
{
    // Version, flags and filler are the minimum, so removing the filler below always has a byte to
    // take.
    if (block.size() < 3 || block.at(0) != formatVersion)
        return QByteArray();
    const int flags = quint8(block.at(1));

    QByteArray body = block.mid(2);
    // Through the buffer itself: indexing the array would check for sharing at every byte.
    char *const bytes = body.data();
    const size_t size = size_t(body.size());
    quint8 previous = 0;
    for (size_t i = 0; i < size; ++i) {
        const quint8 enciphered = quint8(bytes[i]);
        bytes[i] = char(enciphered ^ m_keyBytes[i % 8] ^ previous);
        // The chain runs on the enciphered byte, as in encode. Plain 0x10 with key byte 0x01 after
        // enciphered 0x06 is stored as 0x17, and 0x17 ^ 0x01 ^ 0x06 gives 0x10 again.
        previous = enciphered;
    }
    body.remove(0, 1); // filler

    // Checksum wins when both bits are set, matching encode. The check value covers the payload as
    // stored, so it is verified before any uncompressing.
    if (flags & Checksum) {
        if (body.size() < checksumSize)
            return QByteArray();
        const quint16 expected = qFromBigEndian<quint16>(body.constData());
        body.remove(0, checksumSize);
        if (checksum(body) != expected)
            return QByteArray();
    } else if (flags & Digest) {
        if (body.size() < digestSize)
            return QByteArray();
        const QByteArray expected = body.left(digestSize);
        body.remove(0, digestSize);
        if (sha1(body) != expected)
            return QByteArray();
    }

    if (flags & Compressed)
        return uncompress(body);
    return body;
}

QByteArray DefinitionFileCipher::encode(const QByteArray &payload, int flags, quint8 filler) const
{
    const QByteArray stored = (flags & Compressed) ? qCompress(payload) : payload;

    // As the first byte in the chain, the filler alters every enciphered byte after it, yet decode
    // can drop it without knowing its value.
    QByteArray body(1, char(filler));
    if (flags & Checksum) {
        char be[checksumSize];
        qToBigEndian<quint16>(checksum(stored), be);
        body.append(be, checksumSize);
    } else if (flags & Digest) {
        body.append(sha1(stored));
    }
    body.append(stored);

    quint8 previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const quint8 enciphered = quint8(body.at(i)) ^ m_keyBytes[size_t(i % 8)] ^ previous;
        body[i] = char(enciphered);
        previous = enciphered;
    }

    QByteArray block;
    block.reserve(body.size() + 2);
    block.append(formatVersion);
    block.append(char(flags & 0xFF));
    block.append(body);
    return block;
}

QByteArray DefinitionFileCipher::encodeFile(const QByteArray &payload, int flags, quint8 filler) const
{
    return qCompress(encode(payload, flags, filler));
}
