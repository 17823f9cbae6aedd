#pragma once

#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

// A drawn shape prepared for casting one ray per angle step of an outline.
//
// A line from the origin can only cross an edge inside the sector the edge spans as seen from
// the origin, so every edge is filed under the steps whose rays lie in its sector (widened by
// a small margin), and a line along a step tests only those: the same crossings, in the same
// order, as testing every edge of the chain. Inside tests use the winding rule of
// QPolygonF::containsPoint on the edges filed under horizontal bands of the shape.
//
// Both filings are flat: one array of entries, each step's (or band's) entries one run of it,
// found through an array of run starts. The steps' unit directions come from the table that
// RegionPoint keeps per angle, so an edit computes no sine or cosine for its grid.
class ShapeEdgeIndex
{
public:
    // Nearest and farthest crossing from the origin, in the order found: the first wins a tie.
    struct Crossings
    {
        void add(const QPointF &p);

        bool found = false;
        QPointF nearest;
        QPointF farthest;
        double nearestLength = 0.0;
        double farthestLength = 0.0;
    };

    // The shape is an open chain: its last point is not joined to its first (for crossings).
    ShapeEdgeIndex(const QPolygonF &shape, const QVector<RegionPoint> &points);

    // True when the points lie within 1e-12 of each other in both coordinates.
    static bool samePoint(const QPointF &a, const QPointF &b);
    // The chain's segments, skipping points within 1e-12 of their predecessor.
    static QVector<QLineF> chainEdges(const QPolygonF &chain);

    // The ray of a step with the given length, as QLineF::fromPolar() draws it.
    QLineF ray(int step, double length) const;
    // Bounded crossings of the line with the chain; fastest for a line from the origin along the step.
    Crossings crossings(const QLineF &line, int step) const;
    bool crosses(const QLineF &line, int step) const;
    // QPolygonF::containsPoint(p, Qt::WindingFill) of the shape.
    bool contains(const QPointF &p) const;

private:
    // Steps [first, last) of the angles an edge is filed under; up to three per edge.
    struct StepRange
    {
        int edge;
        int first;
        int last;
    };

    template<typename Visitor>
    bool forEachCandidate(const QLineF &line, int step, Visitor visit) const;
    bool isAlongStep(const QLineF &line, int step) const;
    void fileSteps();
    void addEdgeRanges(int edge, QVector<StepRange> &ranges) const;
    void addRange(int edge, double low, double high, QVector<StepRange> &ranges) const;
    void fileBands();
    int bandOf(double y) const;

    QPolygonF m_shape;
    QVector<QLineF> m_edges;
    QVector<double> m_angles;
    QVector<QPointF> m_directions;
    // Step s tests the edges m_stepEdges[m_stepStart[s] .. m_stepEnd[s]).
    QVector<int> m_stepStart;
    QVector<int> m_stepEnd;
    QVector<int> m_stepEdges;
    bool m_filed = false;
    double m_top = 0.0;
    double m_bandHeight = 0.0;
    int m_bandCount = 0;
    // Band b holds the edges m_bandEdges[m_bandStart[b] .. m_bandStart[b + 1]).
    QVector<int> m_bandStart;
    QVector<QLineF> m_bandEdges;
};
