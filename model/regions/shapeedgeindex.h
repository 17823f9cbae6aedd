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
    // Nearest and farthest crossing from the origin, in the order found: the first wins a tie of
    // their lengths.
    struct Crossings
    {
        inline void add(const QPointF &p);
        // Forgets every crossing; nearest and farthest mean nothing until one is added again.
        void clear() { found = false; }

        bool found = false;
        QPointF nearest;
        QPointF farthest;

    private:
        // x² + y² of nearest and farthest. A length is compared through its square first; the
        // square root is taken only where the squares say the new point may win, to tell a
        // shorter length from the same one.
        double m_nearestSquare = 0.0;
        double m_farthestSquare = 0.0;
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

    // How far beyond its ends (as a share of its length) an edge still counts as met: an end
    // that lies on a step's ray is met by the ray, where the rounding of the ray's direction
    // alone would let it pass a hair beside the end and drop the step.
    static constexpr double EndSlack = 1e-9;
    // Where the line meets the edge within both of their lengths (the edge taken EndSlack
    // beyond its ends), as QLineF::intersects finds a bounded intersection otherwise.
    static bool meets(const QLineF &line, const QLineF &edge, QPointF *crossing);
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
    // asks them for every step, so they are kept inline.
    inline QPointF rayEnd(int step, double length) const;
    inline Crossings crossingsFromOrigin(const QPointF &end, int step) const;
    // The same into the caller's variable, which an edit's loop keeps from step to step.
    inline void crossingsFromOrigin(const QPointF &end, int step, Crossings &result) const;
    inline bool crossesFromOrigin(const QPointF &end, int step) const;
    inline bool meetsNothingFromOrigin(const QPointF &end, int step) const;
    // crossingsFromOrigin(end, step) into crossings and crossesFromOrigin(other, step) into
    // otherCrosses where the crossings hold one beyond the origin (else false): where both lines
    // lie along the step, in one pass over its edges. Written into the caller's variables, which
    // an edit's loop keeps from step to step.
    inline void castFromOrigin(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                               bool &otherCrosses) const;
    // castFromOrigin(rayEnd(step, length), other, step, ...) for a finite length of 1 or more. The end
    // of the step's own ray lies along the step (its direction is a unit one of a filed step), so
    // that is not asked again.
    inline void castRayFromOrigin(int step, double length, const QPointF &other, Crossings &crossings,
                                  bool &otherCrosses) const;
    // True when the steps were filed: their directions are then at hand for stepPoint().
    bool hasStepDirections() const { return m_filed; }
    // RegionPoint::polarPoint(distance, angle of the step), from the step's direction; only
    // where hasStepDirections().
    QPointF stepPoint(int step, int distance) const
    {
        if (distance == 0)
            return QPointF(0.0, 0.0);
        const QPointF &direction = m_directions[step];
        return QPointF(direction.x() * distance, direction.y() * distance);
    }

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
    inline bool forEachCandidateFromOrigin(const QPointF &end, int step, Visitor visit) const;
    bool isAlongStep(const QLineF &line, int step) const;
    inline bool isEndAlongStep(const QPointF &end, int step) const;
    static inline bool crossingFromOrigin(const QPointF &a, const EdgeTerms &e, QPointF *crossing);
    // castFromOrigin() once end is known to lie along the step.
    inline void castAlongStep(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                              bool &otherCrosses) const;
    // castFromOrigin() where a line does not lie along the step.
    void castEveryEdge(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                       bool &otherCrosses) const;

    // Sine of half the angular margin by which an edge's sector is widened when it is filed:
    // how far off a step's ray a line's end may lie for the step's edges.
    static const double HalfMarginSine;
    void fileSteps();
    void fileBands() const;
    inline int bandOf(double y) const;

    QPolygonF m_shape;
    std::unique_ptr<Store> m_store;
    int m_stepCount = 0;
    // The store's arrays as the per-step questions read them, set once they are filed.
    const EdgeTerms *m_terms = nullptr;
    int m_edgeCount = 0;
    const QPointF *m_directions = nullptr;
    const int *m_stepStart = nullptr;
    const int *m_stepEnd = nullptr;
    const int *m_stepEdges = nullptr;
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
    const double square = p.x() * p.x() + p.y() * p.y();
    if (!found) {
        found = true;
        nearest = farthest = p;
        m_nearestSquare = m_farthestSquare = square;
        return;
    }
    if (square < m_nearestSquare && std::sqrt(square) < std::sqrt(m_nearestSquare)) {
        m_nearestSquare = square;
        nearest = p;
    }
    if (square > m_farthestSquare && std::sqrt(square) > std::sqrt(m_farthestSquare)) {
        m_farthestSquare = square;
        farthest = p;
    }
}

inline QPointF ShapeEdgeIndex::rayEnd(int step, double length) const
{
    if (!m_filed)
        return ray(step, length).p2();
    const QPointF &direction = m_directions[step];
    return QPointF(direction.x() * length, direction.y() * length);
}

inline bool ShapeEdgeIndex::isEndAlongStep(const QPointF &end, int step) const
{
    if (!m_filed || step < 0 || step >= m_stepCount)
        return false;
    const QPointF &direction = m_directions[step];
    const double along = end.x() * direction.x() + end.y() * direction.y();
    const double across = end.x() * direction.y() - end.y() * direction.x();
    return along > 0 && std::abs(across) <= along * HalfMarginSine;
}

// meets() for the line from the origin to a, with the edge's terms worked out beforehand: step
// for step the same arithmetic on the same values, so the same answer and the same crossing to
// the last bit.
inline bool ShapeEdgeIndex::crossingFromOrigin(const QPointF &a, const EdgeTerms &e, QPointF *crossing)
{
    const double denominator = a.y() * e.bx - a.x() * e.by;
    if (denominator == 0 || !std::isfinite(denominator))
        return false;
    const double reciprocal = 1 / denominator;
    const double na = e.numerator * reciprocal;
    const double nb = (a.x() * e.cy - a.y() * e.cx) * reciprocal;
    // Both parameters tested at once: one branch per edge instead of four. An edge's end that
    // lies on the ray counts as met, however the ray's direction rounds (EndSlack).
    if ((na < 0) | (na > 1) | (nb < -EndSlack) | (nb > 1 + EndSlack))
        return false;
    if (crossing)
        *crossing = QPointF(0.0 + a.x() * na, 0.0 + a.y() * na);
    return true;
}

template<typename Visitor>
inline bool ShapeEdgeIndex::forEachCandidateFromOrigin(const QPointF &end, int step, Visitor visit) const
{
    if (samePoint(QPointF(0.0, 0.0), end))
        return false; // a null line meets nothing
    if (isEndAlongStep(end, step)) {
        for (int k = m_stepStart[step], last = m_stepEnd[step]; k < last; ++k) {
            if (visit(m_terms[m_stepEdges[k]]))
                return true;
        }
        return false;
    }
    for (int e = 0; e < m_edgeCount; ++e) {
        if (visit(m_terms[e]))
            return true;
    }
    return false;
}

inline ShapeEdgeIndex::Crossings ShapeEdgeIndex::crossingsFromOrigin(const QPointF &end, int step) const
{
    Crossings result;
    crossingsFromOrigin(end, step, result);
    return result;
}

inline void ShapeEdgeIndex::crossingsFromOrigin(const QPointF &end, int step, Crossings &result) const
{
    result.clear();
    forEachCandidateFromOrigin(end, step, [&](const EdgeTerms &edge) {
        QPointF crossing;
        if (crossingFromOrigin(end, edge, &crossing))
            result.add(crossing);
        return false;
    });
}

inline bool ShapeEdgeIndex::crossesFromOrigin(const QPointF &end, int step) const
{
    return forEachCandidateFromOrigin(end, step, [&](const EdgeTerms &edge) {
        return crossingFromOrigin(end, edge, nullptr);
    });
}

inline void ShapeEdgeIndex::castFromOrigin(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                                           bool &otherCrosses) const
{
    if (Q_UNLIKELY(samePoint(QPointF(0.0, 0.0), end) || !isEndAlongStep(end, step))) {
        castEveryEdge(end, other, step, crossings, otherCrosses);
        return;
    }
    castAlongStep(end, other, step, crossings, otherCrosses);
}

inline void ShapeEdgeIndex::castRayFromOrigin(int step, double length, const QPointF &other, Crossings &crossings,
                                              bool &otherCrosses) const
{
    const QPointF end = rayEnd(step, length);
    if (Q_UNLIKELY(!m_filed || step < 0 || step >= m_stepCount || !(length >= 1.0) || !std::isfinite(length))) {
        castFromOrigin(end, other, step, crossings, otherCrosses);
        return;
    }
    castAlongStep(end, other, step, crossings, otherCrosses);
}

inline void ShapeEdgeIndex::castAlongStep(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                                          bool &otherCrosses) const
{
    const bool otherNull = samePoint(QPointF(0.0, 0.0), other);
    if (Q_UNLIKELY(!otherNull && !isEndAlongStep(other, step))) {
        castEveryEdge(end, other, step, crossings, otherCrosses);
        return;
    }
    crossings.clear();
    bool crosses = false;
    for (int k = m_stepStart[step], last = m_stepEnd[step]; k < last; ++k) {
        const EdgeTerms &edge = m_terms[m_stepEdges[k]];
        QPointF crossing;
        if (crossingFromOrigin(end, edge, &crossing))
            crossings.add(crossing);
        if (!otherNull && !crosses)
            crosses = crossingFromOrigin(other, edge, nullptr);
    }
    otherCrosses = crosses;
}

inline bool ShapeEdgeIndex::meetsNothingFromOrigin(const QPointF &end, int step) const
{
    if (!m_filed || step < 0 || step >= m_stepCount)
        return false;
    return m_stepStart[step] == m_stepEnd[step] && isEndAlongStep(end, step);
}
