/*
 * Turns a kind number into a strategy object and supplies the neutral behaviour a kind falls back
 * on where it overrides nothing. In this base an edit returns the outline it was given, the
 * painter path is empty and an outline counts as valid. Settings such as ranges and the steps
 * factor live in the strategy object, so a caller sets them before asking for a result that
 * depends on them.
 */
#include "model/regions/regiontype.h"

#include "model/regions/regionmutingtype.h"
#include "model/regions/regionpolygontype.h"
#include "model/regions/regionprotectiontype.h"
#include "model/regions/regionreferencetype.h"
#include "model/regions/regionwarningtype.h"

#include <algorithm>
#include <limits>

RegionType::~RegionType() = default;

// Numbers without a case, -1 among them, give a null pointer, so test the result before use. A new
// kind needs its own case here.
QSharedPointer<RegionType> RegionType::create(int kind)
{
    switch (kind) {
    case PolygonRegion:
        return QSharedPointer<RegionType>(new RegionPolygonType);
    case ReferenceRegion:
        return QSharedPointer<RegionType>(new RegionReferenceType);
    case ProtectionRegion:
        return QSharedPointer<RegionType>(new RegionProtectionType);
    case WarningRegion:
        return QSharedPointer<RegionType>(new RegionWarningType);
    case MutingRegion:
        return QSharedPointer<RegionType>(new RegionMutingType);
    default:
        return QSharedPointer<RegionType>();
    }
}

int RegionType::distanceLimit() const
{
    // Capped before the cast, because converting a double beyond int's range is undefined: 3e9
    // becomes 2147483647.
    const double limit = std::min(m_maxRange, double(std::numeric_limits<int>::max()));
    // The fraction is cut off, so 20000.7 gives 20000 and 0.5 gives 0, while 0 itself or a
    // negative range gives the largest int.
    return limit > 0 ? static_cast<int>(limit) : std::numeric_limits<int>::max();
}

int RegionType::type() const
{
    return -1;
}

QVector<RegionPoint> RegionType::normalize(QVector<RegionPoint> points) const
{
    // Works on the by-value parameter through the virtual call, so a kind overrides only
    // normalizeInPlace() and the caller's vector stays as it was.
    normalizeInPlace(points);
    return points;
}

void RegionType::normalizeInPlace(QVector<RegionPoint> &) const
{
}

bool RegionType::normalizeSetsEveryPoint() const
{
    // False fits the empty normalizeInPlace() above: no distance is set, so the caller must derive
    // positions itself.
    return false;
}

QVector<RegionPoint> RegionType::addControlPoint(const QVector<RegionPoint> &points, const QPointF &) const
{
    return points;
}

QVector<RegionPoint> RegionType::addLine(const QVector<RegionPoint> &points, const QLineF &) const
{
    return points;
}

QVector<RegionPoint> RegionType::addSquare(const QVector<RegionPoint> &points, QVector<QPointF>) const
{
    return points;
}

QVector<RegionPoint> RegionType::addCircle(const QVector<RegionPoint> &points, const QPointF &, double) const
{
    return points;
}

QVector<RegionPoint> RegionType::addArc(const QVector<RegionPoint> &points, const QPointF &, double, double,
                                        double) const
{
    return points;
}

QVector<RegionPoint> RegionType::moveControlPoint(const QVector<RegionPoint> &points, int &, QPointF) const
{
    // The step is passed by reference so that an override can change it; here it keeps its value.
    return points;
}

QVector<RegionPoint> RegionType::removeControlPoint(const QVector<RegionPoint> &points, const QPointF &) const
{
    return points;
}

QVector<RegionPoint> RegionType::removeLine(const QVector<RegionPoint> &points, const QLineF &) const
{
    return points;
}

QVector<RegionPoint> RegionType::removeSquare(const QVector<RegionPoint> &points, QVector<QPointF>) const
{
    return points;
}

QVector<RegionPoint> RegionType::removeCircle(const QVector<RegionPoint> &points, const QPointF &, double) const
{
    return points;
}

QVector<RegionPoint> RegionType::removeArc(const QVector<RegionPoint> &points, const QPointF &, double, double,
                                           double) const
{
    return points;
}

QPainterPath RegionType::painterPath(const QVector<RegionPoint> &) const
{
    return QPainterPath();
}

bool RegionType::isValid(const QVector<RegionPoint> &, double) const
{
    return true;
}
