#include "model/regions/shapeedgeindex.h"

#include <QRectF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Angular margin (degrees) by which an edge's sector is widened when it is filed under steps.
constexpr double SectorMargin = 0.01;

// Largest error (degrees) of directionOf(); an edge's sector is widened by it too, so that
// filing stays on the safe side: a step filed once too often only tests one edge more.
constexpr double DirectionError = 0.001;

// Direction of a plane point in degrees, -180 .. 180, in the convention of QLineF::angle(),
// to within DirectionError: a polynomial arctangent (error below 1e-5 rad, 0.0006 degrees)
// instead of the library's exact one, which was a good part of filing a shape of many edges.
double directionOf(const QPointF &p)
{
    // Written as selections rather than branches, so that a chain's vertices are worked out in
    // a loop without a jump per vertex; the point at the origin gets 0.
    const double x = p.x();
    const double y = -p.y();
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    const bool steep = ay > ax;
    const double t = (steep ? ax : ay) / (steep ? ay : ax);
    const double t2 = t * t;
    double a = t * (0.9998660 + t2 * (-0.3302995 + t2 * (0.1801410 + t2 * (-0.0851330 + t2 * 0.0208351))));
    a = steep ? M_PI_2 - a : a;
    a = x < 0 ? M_PI - a : a;
    a = y < 0 ? -a : a;
    return ax == 0.0 && ay == 0.0 ? 0.0 : a * (180.0 / M_PI);
}

// QLineF::intersects(edge, crossing) == QLineF::BoundedIntersection, step for step the same
// arithmetic (so the same crossing to the last bit), inlined into the per-step loops: the
// library call is most of a cast otherwise. Only the edge reaches EndSlack beyond its ends.
inline bool boundedCrossing(const QLineF &line, const QLineF &edge, QPointF *crossing)
{
    const QPointF a = line.p2() - line.p1();
    const QPointF b = edge.p1() - edge.p2();
    const QPointF c = line.p1() - edge.p1();
    const double denominator = a.y() * b.x() - a.x() * b.y();
    if (denominator == 0 || !std::isfinite(denominator))
        return false;
    const double reciprocal = 1 / denominator;
    const double na = (b.y() * c.x() - b.x() * c.y()) * reciprocal;
    if (na < 0 || na > 1)
        return false;
    const double nb = (a.x() * c.y() - a.y() * c.x()) * reciprocal;
    if (nb < -ShapeEdgeIndex::EndSlack || nb > 1 + ShapeEdgeIndex::EndSlack)
        return false;
    if (crossing)
        *crossing = line.p1() + a * na;
    return true;
}

// The terms of boundedCrossing() that depend on the edge alone, for a line that starts at the
// origin: b = p1 - p2, c = origin - p1 and the numerator of the line's parameter.
ShapeEdgeIndex::EdgeTerms edgeTerms(const QLineF &edge)
{
    const QPointF b = edge.p1() - edge.p2();
    const QPointF c = QPointF(0.0, 0.0) - edge.p1();
    return ShapeEdgeIndex::EdgeTerms{b.x(), b.y(), c.x(), c.y(), b.y() * c.x() - b.x() * c.y()};
}

// One edge's part of the winding number of p, by the rule of QPolygonF::containsPoint.
void addWinding(const QLineF &edge, const QPointF &p, int &winding)
{
    double x1 = edge.x1();
    double y1 = edge.y1();
    double x2 = edge.x2();
    double y2 = edge.y2();
    int direction = 1;
    if (qFuzzyCompare(y1, y2))
        return; // horizontal edges do not count
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        direction = -1;
    }
    if (p.y() >= y1 && p.y() < y2) {
        const double x = x1 + ((x2 - x1) / (y2 - y1)) * (p.y() - y1);
        if (x <= p.x())
            winding += direction;
    }
}

} // namespace

// The arrays of an index. Step s tests the edges stepEdges[stepStart[s] .. stepEnd[s]); band b
// holds the edges bandEdges[bandStart[b] .. bandStart[b + 1]).
struct ShapeEdgeIndex::Store
{
    std::vector<QLineF> edges;
    std::vector<EdgeTerms> terms;
    std::vector<double> vertexDirections;
    std::vector<double> angles;
    // Directions of the steps of angles, valid while directionsFiled: an index on the same grid
    // as the one before it (an outline edited again and again) takes them over as they are.
    std::vector<QPointF> directions;
    bool directionsFiled = false;
    bool anglesDescending = false;
    std::vector<StepRange> ranges;
    std::vector<int> stepStart;
    std::vector<int> stepEnd;
    std::vector<int> stepEdges;
    std::vector<int> bandStart;
    std::vector<int> bandNext;
    std::vector<std::pair<int, int>> bandSpans;
    std::vector<QLineF> bandEdges;
};

const double ShapeEdgeIndex::HalfMarginSine = std::sin(SectorMargin / 2 * M_PI / 180.0);

namespace {

// The store of the last index of this thread that is gone, kept for the next one.
thread_local std::unique_ptr<ShapeEdgeIndex::Store> spareEdgeStore;

} // namespace

QVector<QLineF> ShapeEdgeIndex::chainEdges(const QPolygonF &chain)
{
    QVector<QLineF> edges;
    if (chain.isEmpty())
        return edges;
    edges.reserve(chain.size());
    QPointF previous = chain.first();
    for (int i = 1; i < chain.size(); ++i) {
        const QPointF &current = chain.at(i);
        if (samePoint(previous, current))
            continue;
        edges.append(QLineF(previous, current));
        previous = current;
    }
    return edges;
}

ShapeEdgeIndex::ShapeEdgeIndex(const QPolygonF &shape, const QVector<RegionPoint> &points)
    : m_shape(shape)
    , m_store(spareEdgeStore ? std::move(spareEdgeStore) : std::make_unique<Store>())
{
    Store &store = *m_store;
    // The chain's segments as chainEdges() gives them, with the direction of every vertex.
    // Terms and directions are written over whatever an index before left in them.
    store.edges.clear();
    if (!shape.isEmpty()) {
        const QPointF *const corners = shape.constData();
        QPointF previous = corners[0];
        for (int i = 1, count = shape.size(); i < count; ++i) {
            const QPointF &current = corners[i];
            if (samePoint(previous, current))
                continue;
            store.edges.emplace_back(previous, current);
            previous = current;
        }
        const size_t edgeCount = store.edges.size();
        const QLineF *const edges = store.edges.data();
        store.terms.resize(edgeCount);
        store.vertexDirections.resize(edgeCount + 1);
        double *const directions = store.vertexDirections.data();
        directions[0] = directionOf(corners[0]);
        for (size_t e = 0; e < edgeCount; ++e) {
            store.terms[e] = edgeTerms(edges[e]);
            directions[e + 1] = directionOf(edges[e].p2());
        }
    } else {
        store.terms.clear();
        store.vertexDirections.clear();
    }
    const int n = points.size();
    m_stepCount = n;
    bool sameGrid = store.directionsFiled && store.angles.size() == size_t(n);
    if (sameGrid) {
        // Every angle compared, without a branch per step: a grid is nearly always the same.
        const RegionPoint *const steps = points.constData();
        const double *const angles = store.angles.data();
        bool differs = false;
        for (int i = 0; i < n; ++i)
            differs |= !(angles[i] == steps[i].angle);
        sameGrid = !differs;
    }
    if (!sameGrid) {
        store.directionsFiled = false;
        store.angles.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            store.angles[size_t(i)] = points.at(i).angle;
        // Steps are filed by a search over descending angles; any other order, or an angle that
        // is not a number, tests every edge.
        store.anglesDescending = std::is_sorted(store.angles.cbegin(), store.angles.cend(), std::greater<double>())
            && std::all_of(store.angles.cbegin(), store.angles.cend(), [](double angle) { return std::isfinite(angle); });
        if (store.anglesDescending) {
            // As QLineF::fromPolar() gives them, from the shared table of directions.
            store.directions.resize(size_t(n));
            for (int i = 0; i < n; ++i)
                store.directions[size_t(i)] = RegionPoint::polarPoint(1.0, store.angles[size_t(i)]);
        }
        store.directionsFiled = true;
    }
    m_filed = store.anglesDescending;
    if (m_filed)
        fileSteps();
    m_terms = store.terms.data();
    m_edgeCount = int(store.terms.size());
    m_directions = store.directions.data();
    m_stepStart = store.stepStart.data();
    m_stepEnd = store.stepEnd.data();
    m_stepEdges = store.stepEdges.data();
    // The bands for inside tests are filed on the first one: many edits never ask.
    m_bandsFiled = false;
}

ShapeEdgeIndex::~ShapeEdgeIndex()
{
    if (!spareEdgeStore)
        spareEdgeStore = std::move(m_store);
}

QLineF ShapeEdgeIndex::ray(int step, double length) const
{
    if (!m_filed)
        return QLineF::fromPolar(length, step >= 0 && step < m_stepCount ? m_store->angles[size_t(step)] : 0.0);
    const QPointF &direction = m_store->directions.at(size_t(step));
    return QLineF(0.0, 0.0, direction.x() * length, direction.y() * length);
}

template<typename Visitor>
bool ShapeEdgeIndex::forEachCandidate(const QLineF &line, int step, Visitor visit) const
{
    if (samePoint(line.p1(), line.p2()))
        return false; // a null line meets nothing
    const Store &store = *m_store;
    if (isAlongStep(line, step)) {
        const int *const edges = store.stepEdges.data();
        const QLineF *const lines = store.edges.data();
        for (int k = store.stepStart[size_t(step)], end = store.stepEnd[size_t(step)]; k < end; ++k) {
            if (visit(lines[edges[k]]))
                return true;
        }
        return false;
    }
    for (const QLineF &edge : store.edges) {
        if (visit(edge))
            return true;
    }
    return false;
}

ShapeEdgeIndex::Crossings ShapeEdgeIndex::crossings(const QLineF &line, int step) const
{
    Crossings result;
    forEachCandidate(line, step, [&](const QLineF &edge) {
        QPointF crossing;
        if (boundedCrossing(line, edge, &crossing))
            result.add(crossing);
        return false;
    });
    return result;
}

bool ShapeEdgeIndex::crosses(const QLineF &line, int step) const
{
    return forEachCandidate(line, step, [&](const QLineF &edge) {
        return boundedCrossing(line, edge, nullptr);
    });
}

void ShapeEdgeIndex::castEveryEdge(const QPointF &end, const QPointF &other, int step, Crossings &crossings,
                                   bool &otherCrosses) const
{
    crossingsFromOrigin(end, step, crossings);
    otherCrosses = crossings.found && !samePoint(crossings.farthest, QPointF(0.0, 0.0))
        && crossesFromOrigin(other, step);
}

bool ShapeEdgeIndex::meetsNothingAlong(const QLineF &line, int step) const
{
    if (!m_filed || step < 0 || step >= m_stepCount)
        return false;
    const Store &store = *m_store;
    return store.stepStart[size_t(step)] == store.stepEnd[size_t(step)] && isAlongStep(line, step);
}

bool ShapeEdgeIndex::contains(const QPointF &p) const
{
    if (!m_bandsFiled) {
        fileBands();
        m_bandsFiled = true;
    }
    if (m_bandCount == 0)
        return m_shape.containsPoint(p, Qt::WindingFill);
    const int band = bandOf(p.y());
    if (band < 0 || band >= m_bandCount)
        return false; // above or below every edge
    int winding = 0;
    const Store &store = *m_store;
    const QLineF *const edges = store.bandEdges.data();
    for (int k = store.bandStart[size_t(band)], end = store.bandStart[size_t(band) + 1]; k < end; ++k)
        addWinding(edges[k], p, winding);
    return winding != 0;
}

bool ShapeEdgeIndex::isAlongStep(const QLineF &line, int step) const
{
    return samePoint(line.p1(), QPointF(0.0, 0.0)) && isEndAlongStep(line.p2(), step);
}

void ShapeEdgeIndex::fileSteps()
{
    Store &store = *m_store;
    const int steps = m_stepCount;
    const int edgeCount = int(store.edges.size());
    // Up to three ranges per edge; the array keeps its size from index to index.
    if (store.ranges.size() < size_t(edgeCount) * 3)
        store.ranges.resize(size_t(edgeCount) * 3);
    StepRange *const ranges = store.ranges.data();
    int rangeCount = 0;
    // Each range is counted under its steps as it is found; the counts become the run starts.
    store.stepStart.assign(size_t(steps) + 1, 0);
    int *const start = store.stepStart.data();
    const double *const angles = store.angles.data();
    if (steps > 0) {
        const double front = angles[0];
        const double back = angles[steps - 1];
        const double width = steps > 1 ? (front - back) / (steps - 1) : 0.0;
        const double stepsPerDegree = width > 0 && std::isfinite(width) ? 1 / width : 0.0;
        // The steps [first, last) from the first one at or below high to the first one below
        // low, as a binary search over the descending angles finds them: on an evenly spaced grid
        // the place is worked out and only checked against its neighbours.
        const auto place = [&](double value) {
            const double offset = (front - value) * stepsPerDegree;
            return offset >= steps ? steps : (offset > 0 ? int(offset) : 0);
        };
        const auto addRange = [&](int edge, double low, double high) {
            // A range beside every angle files nothing (the usual case of one shifted by a turn).
            if (high < back || low > front)
                return;
            int first = place(high);
            while (first > 0 && angles[first - 1] <= high)
                --first;
            while (first < steps && angles[first] > high)
                ++first;
            int last = place(low);
            while (last > 0 && angles[last - 1] < low)
                --last;
            while (last < steps && angles[last] >= low)
                ++last;
            if (first >= last)
                return;
            ranges[rangeCount++] = StepRange{edge, first, last};
            for (int s = first; s < last; ++s)
                ++start[s + 1];
        };
        const double *const directions = store.vertexDirections.data();
        const QLineF *const lines = store.edges.data();
        for (int e = 0; e < edgeCount; ++e) {
            const QPointF a = lines[e].p1();
            const QPointF b = lines[e].p2();
            // |a x b| against 1e-9 |a| |b|, compared in squares.
            const double cross = a.x() * b.y() - a.y() * b.x();
            const double squares = (a.x() * a.x() + a.y() * a.y()) * (b.x() * b.x() + b.y() * b.y());
            if (squares <= 1e-18 || cross * cross <= 1e-18 * squares) {
                // In line with the origin: no sector to speak of, every step tests it.
                addRange(e, -1e300, 1e300);
                continue;
            }
            const double from = directions[e];
            const double to = directions[e + 1];
            // Both directions lie in -180 .. 180, so their difference is its own remainder of a
            // division by 360 but for a full turn, whose remainder is 0.
            double sweep = to - from;
            if (sweep == 360.0 || sweep == -360.0)
                sweep = std::copysign(0.0, sweep);
            else if (!(std::abs(sweep) < 360.0))
                sweep = std::fmod(sweep, 360.0);
            if (sweep > 180.0)
                sweep -= 360.0;
            else if (sweep < -180.0)
                sweep += 360.0;
            const double low = std::min(from, from + sweep) - SectorMargin - DirectionError;
            const double high = std::max(from, from + sweep) + SectorMargin + DirectionError;
            addRange(e, low - 360.0, high - 360.0);
            addRange(e, low, high);
            addRange(e, low + 360.0, high + 360.0);
        }
    }
    // Then placed: each step's edges in edge order, an edge at most once per step.
    for (int s = 0; s < steps; ++s)
        start[s + 1] += start[s];
    store.stepEdges.resize(size_t(start[steps]));
    store.stepEnd.assign(start, start + steps);
    int *const end = store.stepEnd.data();
    int *const edges = store.stepEdges.data();
    for (int r = 0; r < rangeCount; ++r) {
        const StepRange &range = ranges[r];
        for (int s = range.first; s < range.last; ++s) {
            if (end[s] == start[s] || edges[end[s] - 1] != range.edge)
                edges[end[s]++] = range.edge;
        }
    }
}

inline int ShapeEdgeIndex::bandOf(double y) const
{
    // floor() of the quotient, without the library call: a quotient of 0 or more is truncated.
    const double offset = (y - m_top) / m_bandHeight;
    if (!(offset >= 0))
        return -1; // above the shape, or not a number
    if (offset >= double(m_bandCount) + 1)
        return m_bandCount;
    return int(offset);
}

void ShapeEdgeIndex::fileBands() const
{
    m_bandCount = 0;
    const int count = m_shape.size();
    if (count < 8)
        return; // a few edges are tested directly
    const QRectF bounds = m_shape.boundingRect();
    m_top = bounds.top();
    m_bandHeight = bounds.height() / count;
    if (!(m_bandHeight > 0) || !std::isfinite(m_bandHeight))
        return;
    m_bandCount = count;
    Store &store = *m_store;
    // The closed polygon's edges, as QPolygonF::containsPoint walks them: counted per band
    // first, then placed.
    const bool closing = m_shape.last() != m_shape.first();
    const auto bandsOf = [&](const QPointF &p1, const QPointF &p2, int &from, int &to) {
        from = std::clamp(bandOf(std::min(p1.y(), p2.y())), 0, count - 1);
        to = std::clamp(bandOf(std::max(p1.y(), p2.y())), 0, count - 1);
    };
    const auto forEachEdge = [&](auto visit) {
        for (int i = 1; i < count; ++i)
            visit(m_shape.at(i - 1), m_shape.at(i));
        if (closing)
            visit(m_shape.last(), m_shape.first());
    };
    store.bandStart.assign(size_t(count) + 1, 0);
    store.bandSpans.clear();
    int *const start = store.bandStart.data();
    forEachEdge([&](const QPointF &p1, const QPointF &p2) {
        int from = 0;
        int to = 0;
        bandsOf(p1, p2, from, to);
        store.bandSpans.emplace_back(from, to);
        for (int band = from; band <= to; ++band)
            ++start[band + 1];
    });
    for (int band = 0; band < count; ++band)
        start[band + 1] += start[band];
    store.bandEdges.resize(size_t(start[count]));
    store.bandNext.assign(start, start + count);
    int *const next = store.bandNext.data();
    QLineF *const edges = store.bandEdges.data();
    const std::pair<int, int> *span = store.bandSpans.data();
    forEachEdge([&](const QPointF &p1, const QPointF &p2) {
        for (int band = span->first; band <= span->second; ++band)
            edges[next[band]++] = QLineF(p1, p2);
        ++span;
    });
}

bool ShapeEdgeIndex::meets(const QLineF &line, const QLineF &edge, QPointF *crossing)
{
    return boundedCrossing(line, edge, crossing);
}
