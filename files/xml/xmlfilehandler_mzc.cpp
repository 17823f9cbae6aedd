/*
 * Applies the regions of a parsed area record to a table area and checks the counts this model
 * allows. applyArea passes the record to the shared base path, and applyAreaRegions then takes the
 * regions one kind at a time, growing the protection and warning counts where the numbers in the
 * record need it. Faults are only collected as flags. The total over all areas is checked in
 * resultAreas, so the import errors are complete only after that call.
 */
#include "files/xml/xmlfilehandler_mzc.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

QVector<QSharedPointer<AreaObject>> XmlFileHandler_MZC::resultAreas()
{
    const QVector<QSharedPointer<AreaObject>> areas = XmlFileHandler::resultAreas();
    int total = 0;
    // Row 0 is left out of the total, and a row without an area adds nothing.
    for (int row = 1; row < areas.size(); ++row) {
        if (areas.at(row))
            total += areas.at(row)->regionCount(AreaObject::AllRegions);
    }
    if (total > MaxTotalRegions)
        addImportError(AreaConfigurationError);
    return areas;
}

void XmlFileHandler_MZC::applyArea(const AreaRecord &record)
{
    applyAreaRecord(record, {AreaCountError, false});
}

void XmlFileHandler_MZC::applyAreaRegions(AreaObject &area, const AreaRecord &record)
{
    const int n = record.regions.size();
    // The limit depends on the area's own muting state and counts records of all kinds together.
    // With too many, no region is applied at all.
    if (n > (area.isMutingEnabled() ? MaxMutingRegionRecords : MaxRegionRecords)) {
        addImportError(AreaConfigurationError);
        return;
    }
    const auto applyKind = [&](const QString &word, int kind) {
        // Numbers are tried from 1 upwards and the first one without a record ends the kind: with
        // records 1 and 3, only 1 is applied.
        for (int i = 1; i <= n; ++i) {
            const RegionRecord r = findNumberedRegionRecord(record.regions, word, i);
            if (r.isEmpty())
                break;
            const int k = regionIndexFromType(r.type, word);
            if (kind != RegionType::MutingRegion && k >= area.regionCount(kind)) {
                // A number beyond what the editor lets an area keep is no region: the editor
                // would cut the area back and drop the imported outline without a word.
                const int most = kind == RegionType::ProtectionRegion ? AreaObject::MaxProtectionRegions
                                                                      : AreaObject::MaxWarningRegions;
                if (k >= most) {
                    addImportError(AreaConfigurationError);
                    continue;
                }
                // The count grows just far enough for index k to exist: with one region present, k
                // = 2 sets the count to 3. Muting regions are never grown, so their index must
                // already fit.
                if (kind == RegionType::ProtectionRegion)
                    area.setProtectionCount(k + 1);
                else
                    area.setWarningCount(k + 1);
            }
            if (kind == RegionType::MutingRegion && k >= area.regionCount(kind)) {
                addImportError(AreaConfigurationError);
                continue;
            }
            // A negative k passes the count tests above and is caught here as a missing region.
            RegionObject *region = k >= 0 ? area.findRegionObject(kind, k) : nullptr;
            if (!region || !region->isEnabled()) {
                addImportError(AreaConfigurationError);
                continue;
            }
            applyRegion(region, r);
        }
    };
    applyKind(QStringLiteral("Protection"), RegionType::ProtectionRegion);
    applyKind(QStringLiteral("Warning"), RegionType::WarningRegion);
    applyKind(QStringLiteral("Muting"), RegionType::MutingRegion);
}

void XmlFileHandler_MZC::applyPoints(RegionObject *region, const RegionRecord &record)
{
    writePoints(region, record, true);
}

int XmlFileHandler_MZC::filterScanSkipCount(int value)
{
    if (value < 0 || value > 3) {
        addUnsupportError(ScanSkipCountReset);
        return 0;
    }
    return value;
}

QT_WARNING_POP
