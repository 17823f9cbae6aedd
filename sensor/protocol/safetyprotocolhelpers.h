#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Stateless helpers of the STX/ETX protocol objects: cutting fill bytes off fixed-width text
// fields, the SD-card settings file scrambling, and the configuration identifiers computed
// over a stream of frames.
class SafetyProtocolHelpers
{
public:
    // Removes, from the first occurrence of fill on, as many characters as the position of
    // the last occurrence plus one; text without fill comes back unchanged.
    static QByteArray trimFillBytes(const QByteArray &text, char fill);

    // Combines every byte with the one-byte SD-card key; applied twice it gives the content
    // back. It only keeps casual edits out of the file; it protects nothing.
    static QByteArray scrambleFileContent(const QByteArray &data);

    // Recorded replies, each a (command, data) pair, framed one by one as they would be sent
    // and joined: the stream the configuration identifiers are computed over.
    static QByteArray frameStream(const QList<QPair<QByteArray, QByteArray>> &replies,
                                  const std::function<QByteArray(const QByteArray &)> &encode);

    // The stream of the short configuration identifier: without the first "SR09" frame, and
    // without the CRC field and payload characters 134 to 261 of the first "SR01" frame.
    static QByteArray reduceIdentifierStream(const QByteArray &stream);

    // "0x" and the 8 upper-case hexadecimal digits of the CRC-32 of a stream of frames.
    static QString configurationIdentifier(const QByteArray &stream);
};
