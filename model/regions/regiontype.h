#pragma once

#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>

// Geometry strategy of a region kind. Every edit takes the current outline (one point per
// angle step) and returns the new one; this base leaves the points unchanged. Strategies are
// plain classes held by QSharedPointer and work on copies, never on the region itself.
class RegionType
{
    Q_GADGET

public:
    // Fixed to int: callers pass -1 for "all kinds" or "no kind yet", which must be a value
    // of the type too.
    enum RegionTypeEnum : int {
        PolygonRegion = 1,
        ReferenceRegion = 2,
        ProtectionRegion = 3,
        WarningRegion = 4,
        MutingRegion = 19,
    };
    Q_ENUM(RegionTypeEnum)

    // The bit that marks a kind following a master region (muting = protection | bit).
    static constexpr int MasterFollowerBit = 0x10;

    RegionType() = default;
    RegionType(const RegionType &other) = default;
    RegionType &operator=(const RegionType &other) = default;
    virtual ~RegionType();

    // A new strategy for the kind, or none for a value without a strategy.
    static QSharedPointer<RegionType> create(int kind);

    virtual int type() const;
    // The points brought to the kind's rules, as a new vector.
    QVector<RegionPoint> normalize(QVector<RegionPoint> points) const;
    // The same in the caller's vector, without a copy.
    virtual void normalizeInPlace(QVector<RegionPoint> &points) const;
    // True when normalize() sets the distance of every point, and so derives every position
    // afresh: a caller about to normalize need not derive them before.
    virtual bool normalizeSetsEveryPoint() const;
    virtual QVector<RegionPoint> addControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const;
    virtual QVector<RegionPoint> addLine(const QVector<RegionPoint> &points, const QLineF &line) const;
    virtual QVector<RegionPoint> addSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const;
    virtual QVector<RegionPoint> addCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                           double radius) const;
    virtual QVector<RegionPoint> addArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                        double radius, double startAngle, double endAngle) const;
    virtual QVector<RegionPoint> moveControlPoint(const QVector<RegionPoint> &points, int &step,
                                                  QPointF target) const;
    virtual QVector<RegionPoint> removeControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const;
    virtual QVector<RegionPoint> removeLine(const QVector<RegionPoint> &points, const QLineF &line) const;
    virtual QVector<RegionPoint> removeSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const;
    virtual QVector<RegionPoint> removeCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                              double radius) const;
    virtual QVector<RegionPoint> removeArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                           double radius, double startAngle, double endAngle) const;
    virtual QPainterPath painterPath(const QVector<RegionPoint> &points) const;
    virtual bool isValid(const QVector<RegionPoint> &points, double minRange) const;

    // True when the kind follows a master region (carries MasterFollowerBit).
    bool followsMaster() const { return (type() & MasterFollowerBit) != 0; }

    void setMasterType(const QSharedPointer<RegionType> &master) { m_masterType = master; }
    QSharedPointer<RegionType> masterType() const { return m_masterType; }
    void setMasterPoints(const QVector<RegionPoint> &points) { m_masterPoints = points; }
    QVector<RegionPoint> masterPoints() const { return m_masterPoints; }
    void setTolerance(int tolerance) { m_tolerance = tolerance; }
    int tolerance() const { return m_tolerance; }
    void setResolution(double resolution) { m_resolution = resolution; }
    double resolution() const { return m_resolution; }
    void setMaxRange(double range) { m_maxRange = range; }
    double maxRange() const { return m_maxRange; }
    // The maximum range as the whole millimetres outlines are limited to; a region whose range
    // was never set (0 or less) is not limited, as the region object's own limit does.
    int distanceLimit() const;
    void setMinRange(double range) { m_minRange = range; }
    double minRange() const { return m_minRange; }
    void setStepsFactor(int factor) { m_stepsFactor = factor; }
    int stepsFactor() const { return m_stepsFactor; }

private:
    QSharedPointer<RegionType> m_masterType;
    QVector<RegionPoint> m_masterPoints;
    int m_tolerance = 100;
    double m_resolution = 0.25;
    double m_maxRange = 20000.0;
    double m_minRange = 0.0;
    int m_stepsFactor = 1;
};
