// Frame cutting, decoding and log masking over a byte stream that arrives in pieces.
// Checks: the piecewise log mask equals the mask of the whole stream; a frame the decoder
// accepts holds no start marker, is masked in the stream exactly as on its own, has its
// password hidden there, and encodes back to the same bytes.
#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/secretmasker.h"
#include "fuzzsupport.h"

namespace {

const char stx = 0x02;
const char etx = 0x03;

bool allMasked(const QByteArray &text)
{
    for (const char c : text) {
        if (c != SecretMasker::maskCharacter)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const int seed = data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QByteArray wholeMask = SecretMasker().mask(stream);

    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    SecretMasker masker;
    QByteArray pieceMask;
    QByteArray buffer;
    qint64 appended = 0;
    int from = 0;
    for (int piece = 0; from < stream.size(); ++piece) {
        const int length = 1 + (seed * (piece + 1) + piece) % 23;
        const QByteArray chunk = stream.mid(from, length);
        from += chunk.size();
        pieceMask += masker.mask(chunk);
        buffer += chunk;
        appended += chunk.size();

        while (buffer.contains(etx)) {
            const qint64 base = appended - buffer.size();
            const int end = buffer.indexOf(etx);
            const QByteArray frame = format.extractFrame(buffer, true);
            const ReceivedEventArgs args = format.decodeFrame(frame);
            if (frame.isEmpty() || frame.contains(stx)) {
                FuzzSupport::require(args.command.isEmpty());
                continue;
            }
            const int at = int(base + end - frame.size());
            FuzzSupport::require(wholeMask.mid(at, frame.size()) == SecretMasker::maskSecrets(frame));
            if (args.command.isEmpty())
                continue;
            const QByteArray payload = args.command + args.data;
            FuzzSupport::require(format.encodeFrame(payload) == stx + frame + etx);
            const QByteArray maskedPayload = wholeMask.mid(at + 4, payload.size());
            if (args.command == "SM" && payload.size() >= 10)
                FuzzSupport::require(allMasked(maskedPayload.mid(2, 8)));
            if (args.command == "UW" && payload.size() >= 12)
                FuzzSupport::require(allMasked(maskedPayload.mid(4, 8)));
        }
    }
    FuzzSupport::require(pieceMask == wholeMask);
    FuzzSupport::require(wholeMask.size() == stream.size());
    return 0;
}
