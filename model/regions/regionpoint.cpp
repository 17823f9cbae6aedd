#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Unit directions of angles, exactly as QLineF::fromPolar gives them for length 1: scaled by a
// distance they are bit for bit the point fromPolar gives for that distance. Outlines ask for the
// same few thousand angles (one per step of their grid, a quarter degree apart at the finest) in
// order, again and again, so each direction is computed once and kept in a table per thread. A
// slot holds one angle, found by its quarter degrees: the steps of a grid take neighbouring slots.
// The table starts zeroed (no start-up work per thread); a slot's key is the angle's bits mixed
// with a NaN pattern, so that a zeroed slot matches no angle that is ever tabled.
class DirectionTable
{
public:
    // The point at the distance in the angle's direction.
    QPointF scaled(double angle, double distance)
    {
        if (!(std::abs(angle) < MaxTabledAngle))
            return QLineF::fromPolar(distance, angle).p2();
        quint64 key = 0;
        std::memcpy(&key, &angle, sizeof key);
        key ^= EmptyKey;
        const Entry *entry = &m_entries[unsigned(int(angle * SlotsPerDegree)) & (SlotCount - 1)];
        if (Q_UNLIKELY(entry->key != key))
            entry = fill(angle, key);
        return QPointF(entry->x * distance, entry->y * distance);
    }

private:
    struct Entry;
    Q_NEVER_INLINE const Entry *fill(double angle, quint64 key)
    {
        const QPointF unit = QLineF::fromPolar(1.0, angle).p2();
        Entry &entry = m_entries[unsigned(int(angle * SlotsPerDegree)) & (SlotCount - 1)];
        entry = Entry{key, unit.x(), unit.y()};
        return &entry;
    }

    static constexpr int SlotCount = 2048;
    static constexpr double SlotsPerDegree = 4.0;
    static constexpr double MaxTabledAngle = 1e6;
    static constexpr quint64 EmptyKey = 0x7FF8DEADBEEF0001ull; // a NaN: never a tabled angle
    struct Entry
    {
        quint64 key;
        double x;
        double y;
    };
    Entry m_entries[SlotCount];
};

// The libraries are linked into executables only, so the table can live in the static
// thread-local block and be reached without a look-up call.
#if defined(__GNUC__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local DirectionTable directions;

void registerRegionPointTypes()
{
    RegionPoint::registerMetaTypes();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRegionPointTypes)

RegionPoint::RegionPoint(bool vertex, int distance, double angle)
    : position(polarPoint(distance, angle))
    , angle(angle)
    , distance(distance)
    , vertex(vertex)
{
}

QPointF RegionPoint::polarPoint(double distance, double angle)
{
    if (distance == 0.0)
        return QPointF(0.0, 0.0);
    return directions.scaled(angle, distance);
}

void RegionPoint::setPolar(int newDistance, double newAngle)
{
    distance = newDistance;
    angle = newAngle;
    position = polarPoint(distance, angle);
    derived = true;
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
