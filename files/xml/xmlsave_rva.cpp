/*
 * Writes delays for protection and warning regions, and the detection width for protection regions
 * only, since the import copies it from there to the warnings.
 */
#include "files/xml/xmlsave_rva.h"

#include "model/regions/regionobject.h"

#include <QXmlStreamWriter>

void XmlSave_RVA::writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const
{
    switch (int(region.zoneType())) {
    case RegionType::ProtectionRegion:
        writeDelays(region, writer);
        writeNumber(writer, QStringLiteral("MinDetectionWidth"), region.minDetectionWidth());
        break;
    case RegionType::WarningRegion:
        writeDelays(region, writer);
        break;
    default:
        break;
    }
}
