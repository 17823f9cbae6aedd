// Text pasted into the device table of the file transmit page, as the clipboard gives it.
// Input: the pasted text (UTF-8). Checks: the line count is that of the non-empty lines, at most
// 100 devices come back and none when there are more lines, and every part is trimmed and holds
// no separator.
#include "fuzzsupport.h"
#include "workflow/transmit/devicepaste.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const DevicePaste paste = DevicePaste::parse(text, 100);
    FuzzSupport::require(paste.lineCount == text.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    FuzzSupport::require(paste.devices.size() <= paste.lineCount);
    FuzzSupport::require(paste.devices.size() <= 100);
    if (paste.lineCount > 100)
        FuzzSupport::require(paste.devices.isEmpty());
    for (const auto &device : paste.devices) {
        for (const QString &part : {device.first, device.second}) {
            FuzzSupport::require(part == part.trimmed());
            FuzzSupport::require(!part.contains(QLatin1Char(',')) && !part.contains(QLatin1Char(';'))
                                 && !part.contains(QLatin1Char('\t')) && !part.contains(QLatin1Char('\n')));
        }
    }
    return 0;
}
