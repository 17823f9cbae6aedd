// The receive buffer of a protocol over a byte stream that arrives in pieces of varying size.
// Checks: the frames of both command sets leave in the same order and with the same contents,
// and the same bytes stay buffered, as when the whole stream arrives at once; and both equal
// what the frame formats cut from a plain buffer, one frame at a time from its front. And the
// same stream repeated past the buffer's cap never leaves more than the cap buffered.
#include "device/frames/safetyprotocolformat.h"
#include "device/frames/sharpprotocolformat.h"
#include "device/protocol/protocolmanager.h"
#include "fuzzsupport.h"

#include <QObject>
#include <QStringList>

namespace {

// A receiver that notes each frame, tagged with its command set.
auto noteTo(QStringList *frames, const char *tag)
{
    return [frames, tag](const QByteArray &content) { *frames << QLatin1String(tag) + QString::fromLatin1(content.toHex()); };
}

void noteFrames(ProtocolManager &manager, QStringList *frames)
{
    QObject::connect(&manager, &ProtocolManager::onSafetyDataReceived, noteTo(frames, "S:"));
    QObject::connect(&manager, &ProtocolManager::onSharpDataReceived, noteTo(frames, "#:"));
}

// The cut as the formats define it on a plain buffer: the format whose end marker comes first
// (the STX/ETX one on a tie) cuts from the front, until no end marker is left.
QStringList plainCut(QByteArray &buffer)
{
    SafetyProtocolFormat safety(nullptr);
    SharpProtocolFormat sharp(nullptr);
    QStringList frames;
    QObject::connect(&safety, &AbstractProtocolFormat::CompleteCommand, noteTo(&frames, "S:"));
    QObject::connect(&sharp, &AbstractProtocolFormat::CompleteCommand, noteTo(&frames, "#:"));
    for (;;) {
        const int etx = buffer.indexOf(safety.endMarker());
        const int lineFeed = buffer.indexOf(sharp.endMarker());
        if (etx < 0 && lineFeed < 0)
            break;
        AbstractProtocolFormat &format = etx >= 0 && (lineFeed < 0 || etx <= lineFeed)
            ? static_cast<AbstractProtocolFormat &>(safety)
            : static_cast<AbstractProtocolFormat &>(sharp);
        format.extractFrame(buffer, true);
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Below the buffer's cap, so that nothing is dropped for its size.
    if (size < 1 || size > size_t(ProtocolManager::maxBufferSize))
        return 0;
    const int seed = data[0];
    const QByteArray stream = FuzzSupport::bytes(data + 1, size - 1);

    ProtocolManager whole(nullptr);
    QStringList wholeFrames;
    noteFrames(whole, &wholeFrames);
    whole.ondataReceived(stream);

    ProtocolManager pieces(nullptr);
    QStringList pieceFrames;
    noteFrames(pieces, &pieceFrames);
    int from = 0;
    for (int piece = 0; from < stream.size(); ++piece) {
        const int length = 1 + (seed * (piece + 1) + piece) % 97;
        pieces.ondataReceived(stream.mid(from, length));
        from += length;
    }

    QByteArray plain = stream;
    const QStringList plainFrames = plainCut(plain);
    FuzzSupport::require(pieceFrames == wholeFrames);
    FuzzSupport::require(wholeFrames == plainFrames);
    FuzzSupport::require(pieces.bufferedSize() == plain.size());
    FuzzSupport::require(whole.bufferedSize() == plain.size());

    // A peer that keeps talking: the stream over and over, in pieces of up to 4 KiB. Costly,
    // so for one seed in eight.
    if (stream.isEmpty() || seed % 8 != 0)
        return 0;
    QByteArray flood;
    while (flood.size() <= ProtocolManager::maxBufferSize + 4096)
        flood += stream;
    ProtocolManager flooded(nullptr);
    from = 0;
    for (int piece = 0; from < flood.size(); ++piece) {
        const int length = 1 + (seed * (piece + 7) * 31 + piece) % 4096;
        flooded.ondataReceived(flood.mid(from, length));
        from += length;
        FuzzSupport::require(flooded.bufferedSize() >= 0 && flooded.bufferedSize() <= ProtocolManager::maxBufferSize);
    }
    return 0;
}
