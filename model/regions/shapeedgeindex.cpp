#include "model/regions/shapeedgeindex.h"

#include <QRectF>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double PointTolerance = 1e-12;
// Angular margin (degrees) by which an edge's sector is widened when it is filed under steps.
constexpr double SectorMargin = 0.01;

// Direction of a plane point in degrees, -180 .. 180, in the convention of QLineF::angle().
double directionOf(const QPointF &p)
{
    return std::atan2(-p.y(), p.x()) * 180.0 / M_PI;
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

void ShapeEdgeIndex::Crossings::add(const QPointF &p)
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

bool ShapeEdgeIndex::samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= PointTolerance && std::abs(a.y() - b.y()) <= PointTolerance;
}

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
    , m_edges(chainEdges(shape))
{
    const int n = points.size();
    m_angles.resize(n);
    for (int i = 0; i < n; ++i)
        m_angles[i] = points.at(i).angle;
    // Steps are filed by binary search over descending angles; any other order tests every edge.
    m_filed = std::is_sorted(m_angles.cbegin(), m_angles.cend(), std::greater<double>());
    if (m_filed) {
        // As QLineF::fromPolar() gives them, from the shared table of directions.
        m_directions.resize(n);
        for (int i = 0; i < n; ++i)
            m_directions[i] = RegionPoint::polarPoint(1.0, m_angles.at(i));
        fileSteps();
    }
    fileBands();
}

QLineF ShapeEdgeIndex::ray(int step, double length) const
{
    if (!m_filed)
        return QLineF::fromPolar(length, m_angles.value(step));
    const QPointF &direction = m_directions.at(step);
    return QLineF(0.0, 0.0, direction.x() * length, direction.y() * length);
}

template<typename Visitor>
bool ShapeEdgeIndex::forEachCandidate(const QLineF &line, int step, Visitor visit) const
{
    if (samePoint(line.p1(), line.p2()))
        return false; // a null line meets nothing
    if (isAlongStep(line, step)) {
        const int *const edges = m_stepEdges.constData();
        const QLineF *const lines = m_edges.constData();
        for (int k = m_stepStart.at(step), end = m_stepEnd.at(step); k < end; ++k) {
            if (visit(lines[edges[k]]))
                return true;
        }
        return false;
    }
    for (const QLineF &edge : m_edges) {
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
        if (line.intersects(edge, &crossing) == QLineF::BoundedIntersection)
            result.add(crossing);
        return false;
    });
    return result;
}

bool ShapeEdgeIndex::crosses(const QLineF &line, int step) const
{
    return forEachCandidate(line, step, [&](const QLineF &edge) {
        QPointF crossing;
        return line.intersects(edge, &crossing) == QLineF::BoundedIntersection;
    });
}

bool ShapeEdgeIndex::contains(const QPointF &p) const
{
    if (m_bandCount == 0)
        return m_shape.containsPoint(p, Qt::WindingFill);
    const int band = bandOf(p.y());
    if (band < 0 || band >= m_bandCount)
        return false; // above or below every edge
    int winding = 0;
    const QLineF *const edges = m_bandEdges.constData();
    for (int k = m_bandStart.at(band), end = m_bandStart.at(band + 1); k < end; ++k)
        addWinding(edges[k], p, winding);
    return winding != 0;
}

bool ShapeEdgeIndex::isAlongStep(const QLineF &line, int step) const
{
    if (!m_filed || step < 0 || step >= m_directions.size() || !samePoint(line.p1(), QPointF(0.0, 0.0)))
        return false;
    const QPointF &direction = m_directions.at(step);
    const QPointF end = line.p2();
    const double along = end.x() * direction.x() + end.y() * direction.y();
    const double across = end.x() * direction.y() - end.y() * direction.x();
    static const double halfMargin = std::sin(SectorMargin / 2 * M_PI / 180.0);
    return along > 0 && std::abs(across) <= along * halfMargin;
}

void ShapeEdgeIndex::fileSteps()
{
    const int steps = m_angles.size();
    QVector<StepRange> ranges;
    ranges.reserve(m_edges.size() + 8);
    for (int e = 0; e < m_edges.size(); ++e)
        addEdgeRanges(e, ranges);
    // Count first, then place: each step's edges in edge order, an edge at most once per step.
    m_stepStart.fill(0, steps + 1);
    for (const StepRange &range : qAsConst(ranges)) {
        for (int s = range.first; s < range.last; ++s)
            ++m_stepStart[s + 1];
    }
    for (int s = 0; s < steps; ++s)
        m_stepStart[s + 1] += m_stepStart.at(s);
    m_stepEdges.resize(m_stepStart.at(steps));
    m_stepEnd = m_stepStart;
    m_stepEnd.resize(steps);
    int *const end = m_stepEnd.data();
    int *const edges = m_stepEdges.data();
    const int *const start = m_stepStart.constData();
    for (const StepRange &range : qAsConst(ranges)) {
        for (int s = range.first; s < range.last; ++s) {
            if (end[s] == start[s] || edges[end[s] - 1] != range.edge)
                edges[end[s]++] = range.edge;
        }
    }
}

void ShapeEdgeIndex::addEdgeRanges(int edge, QVector<StepRange> &ranges) const
{
    const QPointF a = m_edges.at(edge).p1();
    const QPointF b = m_edges.at(edge).p2();
    const double cross = a.x() * b.y() - a.y() * b.x();
    const double lengths = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
    if (lengths <= 1e-9 || std::abs(cross) <= 1e-9 * lengths) {
        // In line with the origin: no sector to speak of, every step tests it.
        addRange(edge, -1e300, 1e300, ranges);
        return;
    }
    const double from = directionOf(a);
    double sweep = std::fmod(directionOf(b) - from, 360.0);
    if (sweep > 180.0)
        sweep -= 360.0;
    else if (sweep < -180.0)
        sweep += 360.0;
    const double low = std::min(from, from + sweep) - SectorMargin;
    const double high = std::max(from, from + sweep) + SectorMargin;
    for (double shift : { -360.0, 0.0, 360.0 })
        addRange(edge, low + shift, high + shift, ranges);
}

void ShapeEdgeIndex::addRange(int edge, double low, double high, QVector<StepRange> &ranges) const
{
    const auto first = std::lower_bound(m_angles.cbegin(), m_angles.cend(), high, std::greater<double>());
    const auto last = std::upper_bound(m_angles.cbegin(), m_angles.cend(), low, std::greater<double>());
    if (first < last)
        ranges.append(StepRange{edge, int(first - m_angles.cbegin()), int(last - m_angles.cbegin())});
}

void ShapeEdgeIndex::fileBands()
{
    const int count = m_shape.size();
    if (count < 8)
        return; // a few edges are tested directly
    const QRectF bounds = m_shape.boundingRect();
    m_top = bounds.top();
    m_bandHeight = bounds.height() / count;
    if (!(m_bandHeight > 0) || !std::isfinite(m_bandHeight))
        return;
    m_bandCount = count;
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
    m_bandStart.fill(0, count + 1);
    forEachEdge([&](const QPointF &p1, const QPointF &p2) {
        int from = 0;
        int to = 0;
        bandsOf(p1, p2, from, to);
        for (int band = from; band <= to; ++band)
            ++m_bandStart[band + 1];
    });
    for (int band = 0; band < count; ++band)
        m_bandStart[band + 1] += m_bandStart.at(band);
    m_bandEdges.resize(m_bandStart.at(count));
    QVector<int> next = m_bandStart;
    forEachEdge([&](const QPointF &p1, const QPointF &p2) {
        int from = 0;
        int to = 0;
        bandsOf(p1, p2, from, to);
        for (int band = from; band <= to; ++band)
            m_bandEdges[next[band]++] = QLineF(p1, p2);
    });
}

int ShapeEdgeIndex::bandOf(double y) const
{
    const double offset = std::floor((y - m_top) / m_bandHeight);
    if (offset < 0)
        return -1;
    if (offset > m_bandCount)
        return m_bandCount;
    return int(offset);
}
