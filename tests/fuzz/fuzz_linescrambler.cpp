// The line scrambler. Input: any bytes.
// Checks: descrambling the scrambled form gives the bytes back; the scrambled form is
// lower-case hexadecimal of twice the length; descrambling any text gives half its length.
#include "fuzzsupport.h"
#include "files/common/linescrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QByteArray key = lineScramblerKeyBytes();
    const QByteArray scrambled = scrambleLine(key, input);
    FuzzSupport::require(scrambled.size() == 2 * input.size());
    for (const char c : scrambled)
        FuzzSupport::require((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    FuzzSupport::require(descrambleLine(key, scrambled) == input);
    FuzzSupport::require(descrambleLine(key, input).size() == input.size() / 2);
    return 0;
}
