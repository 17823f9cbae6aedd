#pragma once

#include "model/areas/areaobject.h"

// Shared by the area fuzz targets (header only).
namespace AreaFuzzSupport {

// Whether every protection and warning region of the area is enabled. The counts of an
// area's text cover enabled regions only, so an area holding a disabled one does not read
// back into the same layout.
inline bool countedRegionsEnabled(const AreaObject &area)
{
    for (const auto &region : area) {
        if (!region || region->isEnabled())
            continue;
        const int kind = int(region->zoneType());
        if (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion)
            return false;
    }
    return true;
}

// Prints where two texts part, for a failed check.
inline void reportDifference(const QString &written, const QString &rewritten)
{
    if (written == rewritten)
        return;
    // ZW_DUMP_TEXTS=1 prints both texts whole, for a difference the excerpt does not explain.
    if (qEnvironmentVariableIsSet("ZW_DUMP_TEXTS"))
        qWarning("WRITTEN\n%s\nREWRITTEN\n%s", qPrintable(written), qPrintable(rewritten));
    int at = 0;
    while (at < written.size() && at < rewritten.size() && written.at(at) == rewritten.at(at))
        ++at;
    qWarning("differ at %d of %d/%d\nwritten   ...%s\nrewritten ...%s", at, int(written.size()), int(rewritten.size()),
             qPrintable(written.mid(qMax(0, at - 200), 300)), qPrintable(rewritten.mid(qMax(0, at - 200), 300)));
}

} // namespace AreaFuzzSupport
