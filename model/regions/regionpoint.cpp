#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace {

constexpr double OriginTolerance = 1e-12;

void registerRegionPointTypes()
{
    RegionPoint::registerMetaTypes();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRegionPointTypes)

RegionPoint::RegionPoint(bool vertex, int distance, double angle)
    : vertex(vertex)
    , position(polarPoint(distance, angle))
    , distance(distance)
    , angle(angle)
{
}

QPointF RegionPoint::polarPoint(double distance, double angle)
{
    if (distance == 0.0)
        return QPointF(0.0, 0.0);
    return QLineF::fromPolar(distance, angle).p2();
}

void RegionPoint::setPolar(int newDistance, double newAngle)
{
    distance = newDistance;
    angle = newAngle;
    position = polarPoint(distance, angle);
}

void RegionPoint::setDistance(int newDistance)
{
    if (newDistance >= 0) {
        distance = newDistance;
        position = polarPoint(distance, angle);
    }
    if (newDistance <= 0)
        vertex = false;
}

void RegionPoint::setPosition(const QPointF &point)
{
    position = point;
    if (std::abs(point.x()) <= OriginTolerance && std::abs(point.y()) <= OriginTolerance) {
        distance = 0;
    } else {
        const double length = std::sqrt(point.x() * point.x() + point.y() * point.y());
        distance = length >= double(std::numeric_limits<int>::max())
            ? std::numeric_limits<int>::max()
            : static_cast<int>(length);
    }
}

void RegionPoint::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RegionPoint>("RegionPoint");
        qRegisterMetaType<QVector<RegionPoint>>("QVector<RegionPoint>");
        return true;
    }();
    Q_UNUSED(registered)
}

bool RegionPoint::operator==(const RegionPoint &other) const
{
    return vertex == other.vertex && distance == other.distance && angle == other.angle;
}
