/*
 * Copies a region model object into a plain RequestRegion, its outline and that of its master
 * included. When the object is null, is not a RegionObject, or the region header is not in the
 * build, the result stays as default-constructed.
 */
#include "device/requestregion.h"

#if __has_include("model/regionobject.h")
#include "model/regionobject.h"
#define ZW_REQUEST_REGIONS_READABLE 1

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
#endif

RequestRegion RequestRegion::fromRegion(const QSharedPointer<AbstractRegionObject> &object)
{
    RequestRegion region;
#ifdef ZW_REQUEST_REGIONS_READABLE
    // A dynamic_cast of null yields null, so an empty pointer and a foreign type both leave before
    // present is set.
    const auto *concrete = dynamic_cast<const RegionObject *>(object.data());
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
    // A master that is not a RegionObject counts as none, and masterPoints is then not filled.
    const auto *master = dynamic_cast<const RegionObject *>(concrete->masterRegion().data());
    region.hasMaster = master != nullptr;
    if (master)
        region.masterPoints = outlineOf(master);
#else
    // The region model is not part of this build yet: no region can be read.
    Q_UNUSED(object)
#endif
    return region;
}
