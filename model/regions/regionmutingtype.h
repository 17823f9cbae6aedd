#pragma once

#include "model/regions/regionpolygontype.h"

// Muting region: marks the band between its own outline and the outline of the protection
// region it follows (its master). Steps without muting sit on the master outline; adding
// muting cuts the outline back towards the scanner, removing it pushes the outline out again,
// never beyond the master.
class RegionMutingType : public RegionPolygonType
{
public:
    int type() const override;
    void normalizeInPlace(QVector<RegionPoint> &points) const override;
    bool normalizeSetsEveryPoint() const override;
    QVector<RegionPoint> addControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const override;
    QVector<RegionPoint> addLine(const QVector<RegionPoint> &points, const QLineF &line) const override;
    QVector<RegionPoint> addSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const override;
    QVector<RegionPoint> addCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                   double radius) const override;
    QVector<RegionPoint> addArc(const QVector<RegionPoint> &points, const QPointF &centre, double radius,
                                double startAngle, double endAngle) const override;
    QVector<RegionPoint> moveControlPoint(const QVector<RegionPoint> &points, int &step,
                                          QPointF target) const override;
    QVector<RegionPoint> removeControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const override;
    QVector<RegionPoint> removeLine(const QVector<RegionPoint> &points, const QLineF &line) const override;
    QVector<RegionPoint> removeSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const override;
    QVector<RegionPoint> removeCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                      double radius) const override;
    QVector<RegionPoint> removeArc(const QVector<RegionPoint> &points, const QPointF &centre, double radius,
                                   double startAngle, double endAngle) const override;
    QPainterPath painterPath(const QVector<RegionPoint> &points) const override;
    bool isValid(const QVector<RegionPoint> &points, double minRange) const override;

    // Steps at distance 0 take the master's distance at the same step (same point count only).
    QVector<RegionPoint> fillFromMaster(const QVector<RegionPoint> &points) const;
    // Sets the vertex flag on the first and last step of every run of steps above 0.
    static QVector<RegionPoint> markRunEnds(const QVector<RegionPoint> &points);

private:
    static void markRunEndsInPlace(QVector<RegionPoint> &points);
    bool matchesMaster(const QVector<RegionPoint> &points) const;
};
