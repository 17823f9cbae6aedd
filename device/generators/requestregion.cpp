/*
 * Copies one region of the area model, and the outline of its master if it has one, into plain
 * values for the request builders. fromRegion does the reading and uses outlineOf for both
 * outlines, so later changes to the model do not reach the copy.
 */
#include "device/generators/requestregion.h"

#include "model/regions/regionobject.h"

namespace {
QVector<RequestRegion::Point> outlineOf(const RegionObject *region)
{
    QVector<RequestRegion::Point> result;
    const QVector<RegionPoint> points = region->points();
    result.reserve(points.size());
    for (const RegionPoint &p : points)
        result.append(RequestRegion::Point{p.vertex, p.distance});
    return result;
}
}

RequestRegion RequestRegion::fromRegion(const QSharedPointer<AbstractRegionObject> &object)
{
    RequestRegion region;
    const auto *concrete = dynamic_cast<const RegionObject *>(object.data());
    // A null pointer and a region of another class both end here with the defaults, present false
    // and zoneType -1.
    if (!concrete)
        return region;
    region.present = true;
    region.enabled = concrete->isEnabled();
    region.zoneType = int(concrete->zoneType());
    region.maxRange = concrete->maxRange();
    region.tolerance = concrete->tolerance();
    region.responseTime = concrete->responseTime();
    region.stepsFactor = concrete->stepsFactor();
    region.points = outlineOf(concrete);
    region.onDelay = concrete->onDelay();
    region.offDelay = concrete->offDelay();
    region.minDetectionWidth = concrete->minDetectionWidth();
    region.rainFilter = concrete->isRainFilterEnabled();
    const auto *master = dynamic_cast<const RegionObject *>(concrete->masterRegion().data());
    region.hasMaster = master != nullptr;
    if (master)
        region.masterPoints = outlineOf(master);
    return region;
}
