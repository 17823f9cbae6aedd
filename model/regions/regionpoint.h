#pragma once

#include <QMetaType>
#include <QPointF>
#include <QVector>

#include <cmath>
#include <limits>

// One angle step of a region outline: the outline's distance from the scanner at the step's
// angle, the cached plane position of that outline point and whether the step is a control
// point (a vertex of the drawn outline).
//
// Plane convention: the scanner is the origin, distances are in mm and angles in degrees,
// counter-clockwise from the positive x axis with y growing downwards, so the point of
// (distance d, angle a) is (d cos a, -d sin a).
struct RegionPoint
{
    RegionPoint() = default;
    RegionPoint(bool vertex, int distance, double angle);

    // Stores both and derives the position.
    void setPolar(int distance, double angle);
    // A distance of 0 or more re-derives the position at the kept angle (kept as it is when
    // the distance is the one the position was derived from); a distance of 0 or less clears
    // the vertex flag (a negative distance changes nothing else).
    void setDistance(int distance);
    // Stores an exact plane point (on the step's ray); the distance becomes its truncated length.
    void setPosition(const QPointF &point);

    // Less than any distance a user can give, more than the rounding of the plane arithmetic: a
    // point found at a whole distance (a ray meeting a line at a whole millimetre) comes back
    // from the plane a hair short of it, and keeps that millimetre instead of losing it to the
    // truncation.
    static constexpr double WholeMillimetreSlack = 1e-6;

    // The plane point of a distance at an angle.
    static QPointF polarPoint(double distance, double angle);

    // Registers "RegionPoint" and "QVector<RegionPoint>" with the meta-type system.
    static void registerMetaTypes();

    bool operator==(const RegionPoint &other) const;
    bool operator!=(const RegionPoint &other) const { return !(*this == other); }

    // Largest first, so that a point takes 32 bytes instead of 40: outlines hold a point per
    // step, and areas copy, compare and write them whole.
    QPointF position;
    double angle = 0.0;
    int distance = 0;
    bool vertex = false;
    // True while position is the plane point of distance and angle; code that writes distance
    // or position directly clears it.
    bool derived = true;
};

// Called for every step of every outline that is reset or clamped: kept inline.
inline void RegionPoint::setDistance(int newDistance)
{
    if (newDistance >= 0 && (newDistance != distance || !derived)) {
        distance = newDistance;
        position = polarPoint(distance, angle);
        derived = true;
    }
    if (newDistance <= 0)
        vertex = false;
}

// Called for every step an edit moves: kept inline.
inline void RegionPoint::setPosition(const QPointF &point)
{
    position = point;
    derived = false;
    if (std::abs(point.x()) <= 1e-12 && std::abs(point.y()) <= 1e-12) {
        distance = 0;
    } else {
        const double length = std::sqrt(point.x() * point.x() + point.y() * point.y()) + WholeMillimetreSlack;
        distance = length >= double(std::numeric_limits<int>::max())
            ? std::numeric_limits<int>::max()
            : static_cast<int>(length);
    }
}

Q_DECLARE_METATYPE(RegionPoint)
Q_DECLARE_METATYPE(QVector<RegionPoint>)
