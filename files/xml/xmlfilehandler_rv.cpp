/*
 * Applies area records by strict rules: a region must already exist and be enabled, because no
 * count is grown here. Kinds go in the order protection, warning, muting, and the first record
 * without a usable region ends the whole area with a configuration error. Warning and reference
 * regions take their outline alone, without delays or other numbers.
 */
#include "files/xml/xmlfilehandler_rv.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

void XmlFileHandler_RV::applyArea(const AreaRecord &record)
{
    applyAreaRecord(record, {AreaConfigurationError, true});
}

void XmlFileHandler_RV::applyAreaRegions(AreaObject &area, const AreaRecord &record)
{
    const int n = record.regions.size();
    // One kind's records in number order; false after the first record without a region.
    const auto applyKind = [&](const QString &word, int kind, int limit) {
        for (int m = 1; m <= n; ++m) {
            const RegionRecord r = findNumberedRegionRecord(record.regions, word, m);
            // A missing number is skipped and the search goes on, so records 1 and 3 are both
            // applied.
            if (r.isEmpty())
                continue;
            const int k = regionIndexFromType(r.type, word);
            RegionObject *region = k >= 0 && k < limit ? area.findRegionObject(kind, k) : nullptr;
            if (!region || !region->isEnabled()) {
                addImportError(AreaConfigurationError);
                return false;
            }
            applyRegion(region, r);
        }
        return true;
    };
    if (!applyKind(QStringLiteral("Protection"), RegionType::ProtectionRegion, area.protectionCount()))
        return;
    if (!applyKind(QStringLiteral("Warning"), RegionType::WarningRegion, area.warningCount()))
        return;
    // Muting indexes must stay below both counts: with two protection regions and four muting
    // regions, only indexes 0 and 1 are accepted.
    applyKind(QStringLiteral("Muting"), RegionType::MutingRegion,
              qMin(area.protectionCount(), area.regionCount(RegionType::MutingRegion)));
}

void XmlFileHandler_RV::applyWarning(RegionObject *region, const RegionRecord &record, int number)
{
    // A region of another kind or number is left untouched, and no error is noted.
    if (!region || region->zoneType() != RegionType::WarningRegion || region->id() != number)
        return;
    applyPoints(region, record);
}

void XmlFileHandler_RV::applyReference(RegionObject *region, const RegionRecord &record)
{
    if (!region || region->zoneType() != RegionType::ReferenceRegion || region->id() != 0)
        return;
    applyPoints(region, record);
}

void XmlFileHandler_RV::applyPoints(RegionObject *region, const RegionRecord &record)
{
    writePoints(region, record, true);
}

int XmlFileHandler_RV::filterScanSkipCount(int value)
{
    // Firmware of version types 0 and 1 has no scan skip; -1 (unknown) is no old firmware.
    if (unsigned(versionType()) <= 1u && value != 0) {
        // Zeroed before the range test, so a 7 on version type 1 is noted once, as disabled, and
        // not also as reset. A 0 needs no note.
        value = 0;
        addUnsupportError(ScanSkipCountDisabled);
    }
    if (value < 0 || value > 3) {
        value = 0;
        addUnsupportError(ScanSkipCountReset);
    }
    return value;
}

QT_WARNING_POP
