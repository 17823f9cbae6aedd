#pragma once

#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include <cmath>
#include <memory>
#include <vector>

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
// RegionPoint keeps per angle, so an edit computes no sine or cosine for its grid, and each
// vertex's direction is worked out once for both edges that meet there. The arrays live in a
// store that the next index of the same thread takes over once this one is gone: an edit
// allocates no memory for them, and none is handed back to the system and faulted in again.
class ShapeEdgeIndex
{
public:
    // Nearest and farthest crossing from the origin, in the order found: the first wins a tie.
    struct Crossings
    {
        inline void add(const QPointF &p);

        bool found = false;
        QPointF nearest;
        QPointF farthest;
        double nearestLength = 0.0;
        double farthestLength = 0.0;
    };

    // The shape is an open chain: its last point is not joined to its first (for crossings).
    ShapeEdgeIndex(const QPolygonF &shape, const QVector<RegionPoint> &points);
    ~ShapeEdgeIndex();
    ShapeEdgeIndex(const ShapeEdgeIndex &) = delete;
    ShapeEdgeIndex &operator=(const ShapeEdgeIndex &) = delete;

    // The arrays an index files its edges in (defined with the index's code).
    struct Store;
    // What a crossing test of an edge with a line from the origin needs of the edge alone.
    struct EdgeTerms
    {
        double bx;
        double by;
        double cx;
        double cy;
        double numerator;
    };

    // True when the points lie within 1e-12 of each other in both coordinates.
    static bool samePoint(const QPointF &a, const QPointF &b)
    {
        return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
    }
    // The chain's segments, skipping points within 1e-12 of their predecessor.
    static QVector<QLineF> chainEdges(const QPolygonF &chain);

    // The ray of a step with the given length, as QLineF::fromPolar() draws it.
    QLineF ray(int step, double length) const;
    // Bounded crossings of the line with the chain; fastest for a line from the origin along the step.
    Crossings crossings(const QLineF &line, int step) const;
    bool crosses(const QLineF &line, int step) const;
    // True when the line lies along the step and no edge is filed under the step: the line
    // then meets nothing, which the step's callers may take without asking further.
    bool meetsNothingAlong(const QLineF &line, int step) const;
    // QPolygonF::containsPoint(p, Qt::WindingFill) of the shape.
    bool contains(const QPointF &p) const;

    // The same answers for the line from the origin to end, without building the line; an edit
    // asks them for every step.
    QPointF rayEnd(int step, double length) const { return ray(step, length).p2(); }
    Crossings crossingsFromOrigin(const QPointF &end, int step) const;
    bool crossesFromOrigin(const QPointF &end, int step) const;
    bool meetsNothingFromOrigin(const QPointF &end, int step) const;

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
    template<typename Visitor>
    bool forEachCandidateFromOrigin(const QPointF &end, int step, Visitor visit) const;
    bool isAlongStep(const QLineF &line, int step) const;
    bool isEndAlongStep(const QPointF &end, int step) const;
    void fileSteps();
    void addEdgeRanges(int edge, double from, double to);
    void addRange(int edge, double low, double high);
    void fileBands() const;
    int bandOf(double y) const;

    QPolygonF m_shape;
    std::unique_ptr<Store> m_store;
    int m_stepCount = 0;
    bool m_filed = false;
    mutable bool m_bandsFiled = false;
    // The bands are filed by the first inside test (const): the only state it changes.
    mutable double m_top = 0.0;
    mutable double m_bandHeight = 0.0;
    mutable int m_bandCount = 0;
};

// Called for every crossing of every step ray: kept inline.
inline void ShapeEdgeIndex::Crossings::add(const QPointF &p)
{
    const double length = std::sqrt(p.x() * p.x() + p.y() * p.y());
    if (!found) {
        found = true;
        nearest = farthest = p;
        nearestLength = farthestLength = length;
        return;
    }
    if (length < nearestLength) {
        nearestLength = length;
        nearest = p;
    }
    if (length > farthestLength) {
        farthestLength = length;
        farthest = p;
    }
}
