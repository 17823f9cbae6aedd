/*
 * Writes the numbers that belong to a region's kind: tolerance and response time for the reference
 * region, delays for protection and warning regions. Other kinds, muting among them, get no extra
 * elements.
 */
#include "files/xml/xmlsave_mzc.h"

#include "model/regions/regionobject.h"

#include <QXmlStreamWriter>

void XmlSave_MZC::writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const
{
    switch (int(region.zoneType())) {
    case RegionType::ReferenceRegion:
        writeNumber(writer, QStringLiteral("Tolerance"), region.tolerance());
        writeNumber(writer, QStringLiteral("ResponseTime"), region.responseTime());
        break;
    case RegionType::ProtectionRegion:
    case RegionType::WarningRegion:
        writeDelays(region, writer);
        break;
    default:
        break;
    }
}
