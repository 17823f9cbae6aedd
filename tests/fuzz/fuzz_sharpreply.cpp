// The '#' replies: frame decoding, then the reply decoder. The first byte picks whether the
// rest is a frame content (CRC checked) or a reply handed to the decoder without the CRC
// check, so that the decoder's paths are reached without guessing checksums.
// Checks: a frame the format accepts keeps its whole content as data and its first two
// characters as command, and encodes back to the same frame.
#include "device/frames/sharpprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/sharp/sharpprotocolcommand.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    const bool framed = data[0] & 1;
    const QByteArray input = FuzzSupport::bytes(data + 1, size - 1);

    KCRC16Calculator crc;
    SharpProtocolFormat format(&crc);
    ReceivedEventArgs reply(input.left(2), input);
    if (framed) {
        reply = format.decodeFrame(input);
        if (reply.command.isEmpty())
            return 0;
        FuzzSupport::require(reply.data == input && reply.command == input.left(2));
        const QByteArray payload = input.left(input.size() - SharpProtocolFormat::crcWidth);
        FuzzSupport::require(format.encodeFrame(payload) == '#' + input + '\n');
    }
    SharpProtocolCommand command;
    command.decodeReply(reply);
    return 0;
}
