/*
 * Builds areas for tests, changes their regions through the point objects, and turns regions into
 * short texts that are easy to compare.
 */
#include "areatestsupport.h"

#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"

namespace AreaTestSupport {

QSharedPointer<AreaObject> makeArea(AbstractRegionFactory *factory, int id, int regions,
                                    SensorTypeInformation::SensorModel model)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
    area->setId(id);
    area->setVersionType(7, model);
    area->setRegionCount(regions);
    area->setEnabled(true);
    return area;
}

QStringList layout(const AreaObject &area)
{
    QStringList items;
    for (const auto &region : area) {
        // An enabled region of kind 1 with id 0 gives "1:0", a disabled one "-1:0".
        items << QStringLiteral("%1%2:%3")
                     .arg(region->isEnabled() ? QString() : QStringLiteral("-"))
                     .arg(int(region->zoneType()))
                     .arg(region->id());
    }
    return items;
}

QString firstLine(const AreaObject &area)
{
    return area.content().section(area.fieldSeparator(), 0, 0);
}

void fillRegion(AreaObject &area, int position, int distance)
{
    RegionObject *region = area.regionObjectAt(position);
    if (!region) {
        return;
    }
    // The points are changed in a copy, so the region sees nothing until setPoints() hands over
    // the whole list.
    QVector<RegionPoint> points = region->points();
    for (RegionPoint &point : points) {
        point.setDistance(distance);
    }
    // The outline runs between its first and its last control point.
    if (!points.isEmpty() && distance > 0) {
        // Steps in between keep their vertex flag. With distance 0 no flag is touched, not even at
        // the two ends.
        points.first().vertex = true;
        points.last().vertex = true;
    }
    region->setPoints(points);
}

QString vertexText(const RegionObject *region, int count)
{
    if (!region)
        return QStringLiteral("no region");
    QStringList items;
    // Stops at the shorter of count and the region's own steps, so a large count is allowed. After
    // fillRegion() with 700, a region of four steps without inner vertices gives
    // "1,700|0|0|1,700".
    for (int step = 0; step < count && step < region->points().size(); ++step) {
        const RegionPoint point = region->points().at(step);
        items.append(point.vertex ? QStringLiteral("1,%1").arg(point.distance) : QStringLiteral("0"));
    }
    return items.join(QLatin1Char('|'));
}

} // namespace AreaTestSupport
