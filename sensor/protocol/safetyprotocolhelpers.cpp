/*
 * Builds the stream of frames that configuration identifiers are computed over, shortens it for
 * the short identifier, and handles fill bytes and file scrambling. A caller first frames the
 * recorded replies, may then reduce the stream, and passes the result to the CRC step. Nothing is
 * kept between calls.
 */
#include "sensor/protocol/safetyprotocolhelpers.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc32calculator.h"
#include "model/definitions/sharedhelpers.h"
#include "zwkeys.h"

namespace {

constexpr int lengthFieldSize = 4;
constexpr int crcFieldSize = 4;
// Frame size minus payload size: STX, length field, CRC field and ETX.
constexpr int frameOverhead = 10;
constexpr int cutStart = 134;
constexpr int cutSize = 128;

// The frame size written in the length field before a payload that starts at position, or
// -1 when no complete frame head (STX and length field) stands before it.
int frameSizeBefore(const QByteArray &stream, int position)
{
    // Also catches a search that found nothing, as its position is -1.
    if (position < lengthFieldSize + 1)
        return -1;
    return hexToInt(stream.mid(position - lengthFieldSize, lengthFieldSize), 0, false);
}

} // namespace

QByteArray SafetyProtocolHelpers::trimFillBytes(const QByteArray &text, char fill)
{
    const int first = text.indexOf(fill);
    if (first < 0)
        return text;
    return QByteArray(text).remove(first, text.lastIndexOf(fill) + 1);
}

QByteArray SafetyProtocolHelpers::scrambleFileContent(const QByteArray &data)
{
    QByteArray result(data);
    for (char &byte : result)
        byte = char(static_cast<unsigned char>(byte) ^ ZwKeys::sdCardKey);
    return result;
}

QByteArray SafetyProtocolHelpers::frameStream(const QList<QPair<QByteArray, QByteArray>> &replies,
                                              const std::function<QByteArray(const QByteArray &)> &encode)
{
    QByteArray stream;
    for (const auto &reply : replies)
        stream += encode(reply.first + reply.second);
    return stream;
}

QByteArray SafetyProtocolHelpers::reduceIdentifierStream(const QByteArray &stream)
{
    QByteArray result(stream);

    const int p9 = result.indexOf("SR09");
    const int size9 = frameSizeBefore(result, p9);
    // The frame begins five characters before its payload: STX and four length digits.
    if (size9 >= 0)
        result.remove(p9 - lengthFieldSize - 1, size9);

    // Searched only now, since the removal above may have moved this frame.
    const int p1 = result.indexOf("SR01");
    const int size1 = frameSizeBefore(result, p1);
    if (size1 >= 0) {
        // With the payload at 5 and a frame size of 300, the payload has 290 characters and the
        // CRC field starts at 295. It goes first because removing the earlier payload part would
        // move it.
        const int crcPosition = p1 + size1 - frameOverhead;
        if (crcPosition >= 0)
            result.remove(crcPosition, crcFieldSize);
        result.remove(p1 + cutStart, cutSize);
    }
    return result;
}

QString SafetyProtocolHelpers::configurationIdentifier(const QByteArray &stream)
{
    KCRC32Calculator crc;
    return withHexPrefix(QString::fromLatin1(crc.calculate(stream, 8)));
}
