/*
 * Extends the RV rules with a detection width for protection regions and then makes the warning
 * regions follow protection region 0. The copying comes after the base has applied the whole
 * record, because it needs the final values of that protection region and overwrites what the
 * warnings got before.
 */
#include "files/xml/xmlfilehandler_rva.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

void XmlFileHandler_RVA::applyArea(const AreaRecord &record)
{
    XmlFileHandler_RV::applyArea(record);
    // The error flags add up over the file, so an error from an earlier area also skips this step.
    if (importErrors() || !m_model || !record.hasType || record.type != QLatin1String("NormalArea") || !record.hasId)
        return;
    const QSharedPointer<AreaObject> area = m_model->localArea(record.id);
    // This second batch gathers the reports of the warning setters below.
    const AreaBatch batch(area.data());
    RegionObject *protection = area ? area->findRegionObject(RegionType::ProtectionRegion, 0) : nullptr;
    if (!protection)
        return;
    const int width = protection->minDetectionWidth();
    const bool rainFilter = protection->isRainFilterEnabled();
    const int onDelay = protection->onDelay();
    const int offDelay = protection->offDelay();
    const bool rvCompatible = m_model->getMasterSlave_RVCompatibleModeEnabled();
    for (int id = 0; id < area->warningCount(); ++id) {
        RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, id);
        if (!warning)
            continue;
        warning->setRainFilterEnable(rainFilter);
        warning->setMinDetectionWidth(width);
        // In compatible mode the protection delays replace those the file gave the warnings;
        // otherwise the warnings keep their own.
        if (rvCompatible) {
            warning->setOnDelay(onDelay);
            warning->setOffDelay(offDelay);
        }
    }
}

void XmlFileHandler_RVA::applyProtection(RegionObject *region, const RegionRecord &record, int number)
{
    if (!region || region->zoneType() != RegionType::ProtectionRegion || region->id() != number)
        return;
    applyDelays(region, record);
    // A missing width becomes 2 without a note, while one outside 0 to 4, such as 7, becomes 2 and
    // is noted as a correction.
    int width = intValue(record, QStringLiteral("MinDetectionWidth"), 2);
    if (width < 0 || width > 4) {
        width = 2;
        addUnsupportError(MinDetectionWidthReset);
    }
    // An import always switches the rain filter off here, and applyArea hands that state on to the
    // warnings.
    region->setRainFilterEnable(false);
    region->setMinDetectionWidth(width);
    applyPoints(region, record);
}

void XmlFileHandler_RVA::applyWarning(RegionObject *region, const RegionRecord &record, int number)
{
    // Goes past the RV version, which would write the outline alone.
    XmlFileHandler::applyWarning(region, record, number);
}

void XmlFileHandler_RVA::applyReference(RegionObject *region, const RegionRecord &record)
{
    XmlFileHandler_RV::applyReference(region, record);
}

void XmlFileHandler_RVA::applyPoints(RegionObject *region, const RegionRecord &record)
{
    writePoints(region, record, false);
}

int XmlFileHandler_RVA::filterScanSkipCount(int value)
{
    if (value < 0 || value > 3) {
        addUnsupportError(ScanSkipCountReset);
        return 0;
    }
    return value;
}

QT_WARNING_POP
