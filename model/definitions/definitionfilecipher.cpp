#include "model/definitions/definitionfilecipher.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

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

// qUncompress trusts the length in the first four bytes and allocates it up front, so a
// damaged or foreign file could ask for gigabytes. Definition files are far smaller.
QByteArray uncompress(const QByteArray &data)
{
    if (data.size() < 4)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(data.constData());
    if (declared > quint32(DefinitionFileCipher::maxUncompressedSize))
        return QByteArray();
    return qUncompress(data);
}

} // namespace

DefinitionFileCipher::DefinitionFileCipher(quint64 key)
    : m_key(key)
{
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
    return decode(uncompress(whole));
}

QByteArray DefinitionFileCipher::decode(const QByteArray &block) const
{
    if (block.size() < 3 || block.at(0) != formatVersion)
        return QByteArray();
    const int flags = quint8(block.at(1));

    QByteArray body = block.mid(2);
    quint8 previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const quint8 enciphered = quint8(body.at(i));
        body[i] = char(enciphered ^ m_keyBytes[size_t(i % 8)] ^ previous);
        previous = enciphered;
    }
    body.remove(0, 1); // filler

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
