/*
 * Writes delays for protection regions alone and brings coarse outlines to quarter-degree steps
 * before they are written.
 */
#include "files/xml/xmlsave_rv.h"

#include "model/regions/regionobject.h"

#include <QXmlStreamWriter>

void XmlSave_RV::writeRegionElements(const RegionObject &region, QXmlStreamWriter &writer) const
{
    if (region.zoneType() == RegionType::ProtectionRegion)
        writeDelays(region, writer);
}

QVector<RegionPoint> XmlSave_RV::pointsToWrite(const RegionObject &region) const
{
    const int n = qMax(region.pointCount() - 1, 0);
    // Four steps per degree: 270 degrees give t = 1080, so 541 points (n = 540) divide it evenly
    // and expand to 1081. A grid that does not divide t, or is already as fine, is written as it
    // is.
    const int t = qRound(region.fieldOfView() * 4.0);
    if (n > 0 && t > n && t % n == 0) {
        const QVector<RegionPoint> expanded = region.expandedPoints(t);
        if (expanded.size() == t + 1)
            return expanded;
    }
    return region.points();
}
