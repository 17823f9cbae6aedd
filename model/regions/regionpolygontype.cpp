#include "model/regions/regionpolygontype.h"

#include "model/regions/shapeedgeindex.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr double LongRay = 2147483647.0;
constexpr double RemovalRay = 10000000.0;

// A vertex given at a whole distance (typed, or snapped to a whole millimetre) comes back from
// its plane point a hair short of it after the trigonometry; it keeps that whole millimetre
// instead of losing one to the truncation.
int truncatedLength(const QPointF &p)
{
    const double length = std::hypot(p.x(), p.y()) + RegionPoint::WholeMillimetreSlack;
    return length >= 2147483647.0 ? 2147483647 : static_cast<int>(length);
}

void markVertex(QVector<RegionPoint> &points, int index)
{
    if (index >= 0 && index < points.size() && points.at(index).distance >= 1)
        points[index].vertex = true;
}

// Whether the points are normal already, so that normalizeInPlace() would change none of them:
// every position derived, every distance within 0..limit, no vertex at distance 0, and no
// distance but 0 before the first vertex and after the last (nowhere without a vertex).
bool isNormal(const QVector<RegionPoint> &points, int limit)
{
    const int count = points.size();
    int first = count;
    int last = -1;
    for (int i = 0; i < count; ++i) {
        const RegionPoint &point = points.at(i);
        if (!point.derived || point.distance < 0 || point.distance > limit)
            return false;
        if (point.vertex) {
            if (point.distance == 0)
                return false;
            first = std::min(first, i);
            last = i;
        }
    }
    for (int i = 0; i < count; ++i) {
        if ((i < first || i > last) && points.at(i).distance != 0)
            return false;
    }
    return true;
}

// Moves the step's point to the crossing. Where the kind's normalize() derives every position
// afresh from the distance, the position is derived here already, from the step's direction
// the index holds: normalize() then finds it as it would make it and leaves it.
inline void moveToCrossing(RegionPoint &point, const QPointF &crossing, const ShapeEdgeIndex &edges, int step,
                           bool derive)
{
    point.setPosition(crossing);
    if (derive) {
        point.position = edges.stepPoint(step, point.distance);
        point.derived = true;
    }
}

// The crossings of an edit's steps, in an array kept per thread from edit to edit.
RegionPolygonType::StepCrossing *crossingScratch(int count)
{
    thread_local std::vector<RegionPolygonType::StepCrossing> crossings;
    if (crossings.size() < size_t(count))
        crossings.resize(size_t(count));
    return crossings.data();
}

// Marks the vertices of the runs of steps a shape edit changed: where a run begins and where
// it ends, the steps on both sides become vertices (each only at a distance of at least 1);
// inside a run, flags are cleared except on every `every`-th step index. Works on the steps of
// an outline already detached for the edit.
class RunVertices
{
public:
    RunVertices(RegionPoint *points, int count, int every)
        : m_points(points)
        , m_count(count)
        , m_every(every)
    {
    }

    void changed(int i)
    {
        if (m_inRun) {
            m_points[i].vertex = false;
        } else {
            m_inRun = true;
            mark(i);
            mark(i - 1);
        }
        if (m_every >= 1 && i % m_every == 0)
            mark(i);
    }

    void unchanged(int i)
    {
        if (!m_inRun)
            return;
        m_inRun = false;
        mark(i);
        mark(i - 1);
    }

    void finish()
    {
        if (m_count > 0 && m_points[m_count - 1].distance > 0)
            mark(m_count - 1);
    }

private:
    void mark(int index)
    {
        if (index >= 0 && index < m_count && m_points[index].distance >= 1)
            m_points[index].vertex = true;
    }

    RegionPoint *m_points;
    int m_count;
    int m_every;
    bool m_inRun = false;
};


// One cubic curve's control points, flattened as QPainterPath flattens curves for
// toFillPolygon(): halved again and again, at most nine times, until the inner control points
// lie within a quarter of the chord's (Manhattan) length of it, each piece's end appended. The
// same arithmetic on the same values in the same order (halving is exact), so the same points
// to the last bit, without the library's copies of every half.
struct Cubic
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

void appendFlattened(const Cubic &curve, QPolygonF &polygon)
{
    constexpr int MaxDepth = 9;
    Cubic stack[MaxDepth + 1];
    int levels[MaxDepth + 1];
    stack[0] = curve;
    levels[0] = MaxDepth;
    int top = 0;
    while (top >= 0) {
        Cubic &b = stack[top];
        const double y4y1 = b.y4 - b.y1;
        const double x4x1 = b.x4 - b.x1;
        double l = std::abs(x4x1) + std::abs(y4y1);
        double d;
        if (l > 1.0) {
            d = std::abs(x4x1 * (b.y1 - b.y2) - y4y1 * (b.x1 - b.x2))
                + std::abs(x4x1 * (b.y1 - b.y3) - y4y1 * (b.x1 - b.x3));
        } else {
            d = std::abs(b.x1 - b.x2) + std::abs(b.y1 - b.y2) + std::abs(b.x1 - b.x3) + std::abs(b.y1 - b.y3);
            l = 1.0;
        }
        if (d < 0.5 * l || levels[top] == 0) {
            polygon.append(QPointF(b.x4, b.y4));
            --top;
            continue;
        }
        // The second half goes where the curve was, the first half above it (taken next).
        const double x12 = (b.x1 + b.x2) * 0.5;
        const double y12 = (b.y1 + b.y2) * 0.5;
        const double x23 = (b.x2 + b.x3) * 0.5;
        const double y23 = (b.y2 + b.y3) * 0.5;
        const double x34 = (b.x3 + b.x4) * 0.5;
        const double y34 = (b.y3 + b.y4) * 0.5;
        const double x123 = (x12 + x23) * 0.5;
        const double y123 = (y12 + y23) * 0.5;
        const double x234 = (x23 + x34) * 0.5;
        const double y234 = (y23 + y34) * 0.5;
        const double xm = (x123 + x234) * 0.5;
        const double ym = (y123 + y234) * 0.5;
        Cubic &first = stack[top + 1];
        first = Cubic{b.x1, b.y1, x12, y12, x123, y123, xm, ym};
        b = Cubic{xm, ym, x234, y234, x34, y34, b.x4, b.y4};
        levels[top + 1] = --levels[top];
        ++top;
    }
}

// path.toFillPolygon() for a path of one subpath of lines and cubic curves (every drawn circle
// and arc); any other path is left to the library.
QPolygonF fillPolygon(const QPainterPath &path)
{
    const int count = path.elementCount();
    if (count == 0 || path.elementAt(0).type != QPainterPath::MoveToElement)
        return path.toFillPolygon();
    QPolygonF polygon;
    polygon.reserve(count * 32);
    polygon.append(QPointF(path.elementAt(0).x, path.elementAt(0).y));
    for (int i = 1; i < count; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        if (e.type == QPainterPath::LineToElement) {
            polygon.append(QPointF(e.x, e.y));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count
                   && path.elementAt(i + 1).type == QPainterPath::CurveToDataElement
                   && path.elementAt(i + 2).type == QPainterPath::CurveToDataElement) {
            const QPainterPath::Element &from = path.elementAt(i - 1);
            const QPainterPath::Element &c2 = path.elementAt(i + 1);
            const QPainterPath::Element &to = path.elementAt(i + 2);
            appendFlattened(Cubic{from.x, from.y, e.x, e.y, c2.x, c2.y, to.x, to.y}, polygon);
            i += 2;
        } else {
            return path.toFillPolygon();
        }
    }
    // A subpath of a single point flattens to nothing; an open one is closed.
    if (polygon.size() < 2)
        return QPolygonF();
    if (!polygon.isClosed())
        polygon.append(polygon.first());
    return polygon;
}

} // namespace

int RegionPolygonType::type() const
{
    return PolygonRegion;
}

bool RegionPolygonType::isOrigin(const QPointF &p)
{
    return ShapeEdgeIndex::samePoint(p, QPointF(0.0, 0.0));
}

int RegionPolygonType::stepIndexOf(const QVector<RegionPoint> &points, const QPointF &p) const
{
    double a = QLineF(QPointF(0.0, 0.0), p).angle();
    if (a > 180.0)
        a -= 360.0;
    const double half = resolution() / 2;
    for (int i = 0; i < points.size(); ++i) {
        const double angle = points.at(i).angle;
        if (angle - half <= a && a < angle + half)
            return i;
    }
    return -1;
}

QVector<QPointF> RegionPolygonType::rayIntersections(const QLineF &line, const QPolygonF &chain)
{
    QVector<QPointF> result;
    for (const QLineF &edge : ShapeEdgeIndex::chainEdges(chain)) {
        QPointF crossing;
        if (ShapeEdgeIndex::meets(line, edge, &crossing))
            result.append(crossing);
    }
    return result;
}

bool RegionPolygonType::crossesShape(const QLineF &line, const QPolygonF &chain)
{
    return !rayIntersections(line, chain).isEmpty();
}

QPair<QPointF, QPointF> RegionPolygonType::nearestAndFarthest(const QVector<QPointF> &list)
{
    ShapeEdgeIndex::Crossings range;
    for (const QPointF &p : list)
        range.add(p);
    if (!range.found)
        return qMakePair(QPointF(0.0, 0.0), QPointF(0.0, 0.0));
    return qMakePair(range.nearest, range.farthest);
}

QPolygonF RegionPolygonType::outlinePolygon(const QVector<RegionPoint> &points)
{
    QPolygonF polygon;
    polygon.reserve(points.size() + 2);
    polygon.append(QPointF(0.0, 0.0));
    for (const RegionPoint &point : points)
        polygon.append(point.position);
    polygon.append(QPointF(0.0, 0.0));
    return polygon;
}

QVector<RegionPoint> RegionPolygonType::holdSteps(const QVector<RegionPoint> &points, int factor)
{
    QVector<RegionPoint> result;
    if (points.isEmpty())
        return result;
    factor = std::max(factor, 1);
    result.reserve((points.size() - 1) * factor + 1);
    for (int i = 0; i + 1 < points.size(); ++i) {
        const RegionPoint &current = points.at(i);
        const double width = current.angle - points.at(i + 1).angle;
        // The step itself keeps its derived position (the same plane point, without the
        // trigonometry: the outline is rebuilt at every move of a drag).
        if (current.derived) {
            RegionPoint held = current;
            held.vertex = false;
            result.append(held);
        } else {
            result.append(RegionPoint(false, current.distance, current.angle));
        }
        for (int j = 1; j < factor; ++j)
            result.append(RegionPoint(false, current.distance, current.angle - j * width / factor));
    }
    result.append(points.last());
    return result;
}

QPainterPath RegionPolygonType::circlePath(const QPointF &centre, double radius)
{
    QPainterPath path;
    path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return path;
}

namespace {

// Where a sector from startAngle to endAngle begins and how far it sweeps, in the angles of
// QPainterPath::arcTo; a full circle sweeps 360 degrees.
void sectorSweep(double startAngle, double endAngle, double &low, double &sweep)
{
    low = std::fmod(360.0 - startAngle, 360.0);
    if (low < 0)
        low += 360.0;
    double high = std::fmod(360.0 - endAngle, 360.0);
    if (high < 0)
        high += 360.0;
    sweep = high - low;
    if (low < high)
        sweep = std::fmod(high - low - 360.0, 360.0);
    if (std::abs(sweep) < 0.25)
        sweep = 360.0;
}

} // namespace

QPainterPath RegionPolygonType::arcPath(const QPointF &centre, double radius, double startAngle, double endAngle)
{
    const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    if (startAngle == endAngle) {
        path.addEllipse(rect);
    } else {
        double low = 0.0;
        double sweep = 0.0;
        sectorSweep(startAngle, endAngle, low, sweep);
        path.moveTo(centre);
        path.arcTo(rect, low, sweep);
        path.closeSubpath();
    }
    return path;
}

QPolygonF RegionPolygonType::circlePolygon(const QPointF &centre, double radius)
{
    return fillPolygon(circlePath(centre, radius));
}

QPolygonF RegionPolygonType::arcPolygon(const QPointF &centre, double radius, double startAngle, double endAngle)
{
    const QPainterPath path = arcPath(centre, radius, startAngle, endAngle);
    QPolygonF fill = fillPolygon(path);
    // The ends of a partial arc lie on the curves that stand for the circle, some thousandths of
    // a degree off the angles asked for: enough to leave out the step at an end of an opening
    // given on the step grid. They are put on the circle at the angles asked for; the polygon
    // runs from the centre to the arc's start, along the arc to its end and back.
    double low = 0.0;
    double sweep = 0.0;
    sectorSweep(startAngle, endAngle, low, sweep);
    if (startAngle != endAngle && std::abs(sweep) < 360.0 && fill.size() >= 4) {
        fill[1] = centre + QLineF::fromPolar(radius, low).p2();
        fill[fill.size() - 2] = centre + QLineF::fromPolar(radius, low + sweep).p2();
    }
    QPolygonF result;
    result.reserve(fill.size());
    for (const QPointF &p : fill) {
        if (p != QPointF(0.0, 0.0))
            result.append(p);
    }
    return result;
}

bool RegionPolygonType::normalizeSetsEveryPoint() const
{
    return true;
}

void RegionPolygonType::normalizeInPlace(QVector<RegionPoint> &points) const
{
    // A clear outline (no distance, no vertex, positions derived) is already normal; it is not
    // touched, so a grid shared between regions is not copied.
    const auto clear = [](const RegionPoint &point) { return point.distance == 0 && point.derived && !point.vertex; };
    if (std::all_of(points.cbegin(), points.cend(), clear))
        return;
    const int limit = distanceLimit();
    // Points shared with a copy (as the copies of an area share a line read into each) are
    // copied only when they are not normal yet.
    if (!points.isDetached() && isNormal(points, limit))
        return;
    int first = -1;
    int last = -1;
    RegionPoint *const steps = points.data();
    const int count = points.size();
    for (int i = 0; i < count; ++i) {
        RegionPoint &point = steps[i];
        point.setDistance(std::min(std::max(point.distance, 0), limit));
        if (point.vertex) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        for (int i = 0; i < count; ++i)
            steps[i].setDistance(0);
        return;
    }
    for (int i = 0; i < first; ++i)
        steps[i].setDistance(0);
    for (int i = last + 1; i < count; ++i)
        steps[i].setDistance(0);
}

QVector<RegionPoint> RegionPolygonType::addControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const
{
    const int s = stepIndexOf(points, p);
    if (s < 0)
        return points;

    QVector<RegionPoint> result = points;
    result[s].setDistance(truncatedLength(p));
    markVertex(result, s);

    int previous = s;
    for (int i = s - 1; i >= 0; --i) {
        if (result.at(i).vertex) {
            previous = i;
            break;
        }
    }
    int next = s;
    for (int i = s + 1; i < result.size(); ++i) {
        if (result.at(i).vertex) {
            next = i;
            break;
        }
    }

    for (int l = previous + 1; l < next; ++l) {
        if (l == s)
            continue;
        const QLineF segment(result.at(s).position, result.at(l < s ? previous : next).position);
        const QLineF ray = QLineF::fromPolar(LongRay, result.at(l).angle);
        QPointF crossing;
        if (ray.intersects(segment, &crossing) == QLineF::BoundedIntersection)
            result[l].setPosition(crossing);
    }
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionPolygonType::removeControlPoint(const QVector<RegionPoint> &points,
                                                           const QPointF &p) const
{
    const int a = stepIndexOf(points, p);
    if (a < 0)
        return points;

    QVector<RegionPoint> result = points;
    result[a].vertex = false;

    int previous = a;
    for (int i = a - 1; i >= 0; --i) {
        if (result.at(i).vertex) {
            previous = i;
            break;
        }
    }
    int next = a;
    for (int i = a + 1; i < result.size(); ++i) {
        if (result.at(i).vertex) {
            next = i;
            break;
        }
    }

    const QLineF segment(result.at(previous).position, result.at(next).position);
    for (int l = std::min(previous + 1, a); l <= std::max(next - 1, a); ++l) {
        const QLineF ray = QLineF::fromPolar(RemovalRay, result.at(l).angle);
        QPointF crossing;
        if (ray.intersects(segment, &crossing) == QLineF::BoundedIntersection)
            result[l].setPosition(crossing);
        else
            result[l].setPosition(QPointF(0.0, 0.0));
    }
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionPolygonType::moveControlPoint(const QVector<RegionPoint> &points, int &step,
                                                         QPointF target) const
{
    const int b = stepIndexOf(points, target);
    if (b < 0 || step < 0 || step >= points.size())
        return points;
    QVector<RegionPoint> result = removeControlPoint(points, points.at(step).position);
    result = addControlPoint(result, target);
    step = b;
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionPolygonType::extendToShape(const QVector<RegionPoint> &points, const QPolygonF &shape,
                                                      int run) const
{
    QVector<RegionPoint> result = points;
    const ShapeEdgeIndex edges(shape, points);
    const int count = result.size();
    StepCrossing *const crossingOf = crossingScratch(count);
    ShapeEdgeIndex::Crossings crossings;
    bool positionCrosses = false;
    // First where each step's ray meets the shape, then the steps moved: a step's cast does not
    // wait for the one before to be moved, and no step's cast reads what a move writes.
    for (int i = 0; i < count; ++i) {
        crossingOf[i].moves = false;
        // A step whose ray meets no edge of the shape keeps its point, however the shape lies.
        if (edges.meetsNothingFromOrigin(edges.rayEnd(i, LongRay), i))
            continue;
        // Where the shape lies between the scanner and the outline, the outline stays.
        const QPointF position = points.at(i).position;
        edges.castRayFromOrigin(i, LongRay, position, crossings, positionCrosses);
        if (!crossings.found || ShapeEdgeIndex::samePoint(crossings.farthest, QPointF(0.0, 0.0)))
            continue;
        if (positionCrosses && !edges.contains(position))
            continue;
        crossingOf[i] = StepCrossing{crossings.farthest, true};
    }
    moveToCrossings(result, crossingOf, edges, run);
    return result;
}

QVector<RegionPoint> RegionPolygonType::cutToShape(const QVector<RegionPoint> &points, const QPolygonF &shape,
                                                   int run) const
{
    QVector<RegionPoint> result = points;
    const ShapeEdgeIndex edges(shape, points);
    const int count = result.size();
    StepCrossing *const crossingOf = crossingScratch(count);
    ShapeEdgeIndex::Crossings crossings;
    for (int i = 0; i < count; ++i) {
        crossingOf[i].moves = false;
        const QPointF end = points.at(i).position;
        if (edges.meetsNothingFromOrigin(end, i))
            continue;
        edges.crossingsFromOrigin(end, i, crossings);
        if (crossings.found && !ShapeEdgeIndex::samePoint(crossings.nearest, QPointF(0.0, 0.0)))
            crossingOf[i] = StepCrossing{crossings.nearest, true};
    }
    moveToCrossings(result, crossingOf, edges, run);
    return result;
}

void RegionPolygonType::moveToCrossings(QVector<RegionPoint> &points, const StepCrossing *crossingOf,
                                        const ShapeEdgeIndex &edges, int run) const
{
    RegionPoint *const steps = points.data();
    const int count = points.size();
    RunVertices runs(steps, count, run);
    const bool derive = normalizeSetsEveryPoint() && edges.hasStepDirections();
    for (int i = 0; i < count; ++i) {
        if (!crossingOf[i].moves) {
            runs.unchanged(i);
            continue;
        }
        moveToCrossing(steps[i], crossingOf[i].crossing, edges, i, derive);
        runs.changed(i);
    }
    runs.finish();
}

QVector<RegionPoint> RegionPolygonType::addLine(const QVector<RegionPoint> &points, const QLineF &line) const
{
    return normalize(extendToShape(points, QPolygonF(QVector<QPointF>{ line.p1(), line.p2() }), 0));
}

QVector<RegionPoint> RegionPolygonType::addSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const
{
    QVector<RegionPoint> result = points;
    for (int i = 1; i < corners.size(); ++i)
        result = addLine(result, QLineF(corners.at(i - 1), corners.at(i)));
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionPolygonType::addCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                                  double radius) const
{
    return normalize(extendToShape(points, circlePolygon(centre, radius), 10));
}

QVector<RegionPoint> RegionPolygonType::addArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                               double radius, double startAngle, double endAngle) const
{
    return normalize(extendToShape(points, arcPolygon(centre, radius, startAngle, endAngle), 10));
}

QVector<RegionPoint> RegionPolygonType::removeLine(const QVector<RegionPoint> &points, const QLineF &line) const
{
    return normalize(cutToShape(points, QPolygonF(QVector<QPointF>{ line.p1(), line.p2() }), 0));
}

QVector<RegionPoint> RegionPolygonType::removeSquare(const QVector<RegionPoint> &points,
                                                     QVector<QPointF> corners) const
{
    QVector<RegionPoint> result = points;
    for (int i = 1; i < corners.size(); ++i)
        result = removeLine(result, QLineF(corners.at(i - 1), corners.at(i)));
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionPolygonType::removeCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                                     double radius) const
{
    return normalize(cutToShape(points, circlePolygon(centre, radius), 10));
}

QVector<RegionPoint> RegionPolygonType::removeArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                                  double radius, double startAngle, double endAngle) const
{
    return normalize(cutToShape(points, arcPolygon(centre, radius, startAngle, endAngle), 10));
}

QPainterPath RegionPolygonType::runBands(const QVector<RegionPoint> &points, const std::function<QPointF(int)> &outer,
                                         const std::function<QPointF(int)> &inner, bool innerForSingleStep)
{
    QPainterPath path;
    const int n = points.size();
    int i = 0;
    while (i < n) {
        if (points.at(i).distance <= 0) {
            ++i;
            continue;
        }
        const int first = i;
        QPolygonF polygon;
        for (; i < n && points.at(i).distance > 0; ++i)
            polygon.append(outer(i));
        const int last = i - 1;
        if (inner && (last > first || innerForSingleStep)) {
            for (int k = last; k >= first; --k)
                polygon.append(inner(k));
        }
        polygon.append(points.at(first).position);
        path.addPolygon(polygon);
    }
    if (path.elementCount() > 0)
        path.closeSubpath();
    return path;
}

QPainterPath RegionPolygonType::painterPath(const QVector<RegionPoint> &points) const
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    if (stepsFactor() > 1) {
        path.addPolygon(outlinePolygon(holdSteps(points, stepsFactor())));
        return path;
    }
    // One step per point: the polygon of the held steps, built directly (the outline is
    // rebuilt at every move of a drag).
    QPolygonF polygon;
    polygon.reserve(points.size() + 2);
    polygon.append(QPointF(0.0, 0.0));
    for (int i = 0; i + 1 < points.size(); ++i) {
        const RegionPoint &point = points.at(i);
        polygon.append(point.derived ? point.position : RegionPoint::polarPoint(point.distance, point.angle));
    }
    polygon.append(points.last().position);
    polygon.append(QPointF(0.0, 0.0));
    path.addPolygon(polygon);
    return path;
}

bool RegionPolygonType::isValid(const QVector<RegionPoint> &, double) const
{
    return true;
}
