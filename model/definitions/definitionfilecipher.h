#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// The transform that keeps definition files from casual editing. A file is a Qt
// compressed-data block holding: format version (3), flags, then the body chained
// byte by byte with the eight key bytes. The deciphered body starts with one filler
// byte, then an optional checksum or SHA-1 digest, then the payload (optionally
// compressed again). It obscures; it protects nothing.
class DefinitionFileCipher
{
public:
    enum Flag {
        Compressed = 1,
        Checksum = 2,
        Digest = 4,
    };

    static constexpr char formatVersion = 3;
    // Larger declared sizes of a compressed layer are treated as damage, as is a layer whose
    // data is larger or smaller than it declares.
    static constexpr int maxUncompressedSize = 64 * 1024 * 1024;

    explicit DefinitionFileCipher(quint64 key);

    quint64 key() const { return m_key; }

    // The payload of an enciphered file; empty when the file cannot be opened or any
    // layer fails its checks.
    QByteArray readDefinitionFile(const QString &path) const;

    // Layers 2 to 4 of a file, after the outer uncompression; empty on any failure.
    QByteArray decode(const QByteArray &block) const;

    // The inverse of decode: the block that decodes to payload with these flags. With both
    // Checksum and Digest set, only the checksum is written, as the reader expects.
    QByteArray encode(const QByteArray &payload, int flags, quint8 filler) const;

    // A whole file: encode, then the outer Qt compressed-data layer.
    QByteArray encodeFile(const QByteArray &payload, int flags, quint8 filler) const;

private:
    quint64 m_key;
    std::array<quint8, 8> m_keyBytes;
};
