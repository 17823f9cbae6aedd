#pragma once

#include "model/regions/regiontype.h"

#include <QPair>
#include <QPolygonF>

#include <functional>

class ShapeEdgeIndex;

// Strategy of a plain polygonal outline, the base of every region kind. Drawn shapes become
// distances per step by casting one ray from the scanner (the origin) through every step.
class RegionPolygonType : public RegionType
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

    // Index of the step whose angular width holds the direction of p, or -1.
    int stepIndexOf(const QVector<RegionPoint> &points, const QPointF &p) const;

    // Bounded intersections of the line with the open chain's segments, in chain order.
    static QVector<QPointF> rayIntersections(const QLineF &line, const QPolygonF &chain);
    static bool crossesShape(const QLineF &line, const QPolygonF &chain);
    // Nearest and farthest point from the origin; the first wins a tie; (0, 0) twice when empty.
    static QPair<QPointF, QPointF> nearestAndFarthest(const QVector<QPointF> &list);
    // Origin, every step's outline point, origin.
    static QPolygonF outlinePolygon(const QVector<RegionPoint> &points);
    // Holds every distance over its step's angular width split in `factor` parts (staircase).
    static QVector<RegionPoint> holdSteps(const QVector<RegionPoint> &points, int factor);
    // Pie slice (or full circle when start equals end or the sweep is tiny) as a fill polygon.
    // The outlines of a drawn circle and arc (an arc's closed through the centre) before flattening.
    static QPainterPath circlePath(const QPointF &centre, double radius);
    static QPainterPath arcPath(const QPointF &centre, double radius, double startAngle, double endAngle);
    static QPolygonF arcPolygon(const QPointF &centre, double radius, double startAngle, double endAngle);
    static QPolygonF circlePolygon(const QPointF &centre, double radius);
    static bool isOrigin(const QPointF &p);

protected:
    // One polygon per run of steps above 0, starting at its first step: forward through
    // outer(i) of every step of the run, back through inner(i) (when given, and for a run of a
    // single step only when innerForSingleStep), then the first step's position; the last
    // polygon is closed.
    static QPainterPath runBands(const QVector<RegionPoint> &points, const std::function<QPointF(int)> &outer,
                                 const std::function<QPointF(int)> &inner, bool innerForSingleStep);
    // Pushes the outline out to the far side of the shape wherever a step's ray meets it.
    QVector<RegionPoint> extendToShape(const QVector<RegionPoint> &points, const QPolygonF &shape, int run) const;
    // Cuts the outline back to the first crossing of the shape along each step's ray.
    QVector<RegionPoint> cutToShape(const QVector<RegionPoint> &points, const QPolygonF &shape, int run) const;
public:
    // Where a shape edit moves a step to, if it moves it.
    struct StepCrossing
    {
        QPointF crossing;
        bool moves = false;
    };

protected:
    // Moves every step that moves to its crossing and marks the runs' vertices.
    void moveToCrossings(QVector<RegionPoint> &points, const StepCrossing *crossingOf, const ShapeEdgeIndex &edges,
                         int run) const;
};
