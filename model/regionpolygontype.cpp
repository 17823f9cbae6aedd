/*
 * Edits a polygonal region stored as one distance per angle step around a scanner at the origin.
 * Steps flagged as vertex are the corners; moving, adding or removing one redraws the steps up to
 * the neighbouring corners along straight lines. Whole shapes are first turned into chains of
 * points, then extendToShape pushes the outline to their far side or cutToShape pulls it to their
 * near side, with ShapeEdgeIndex finding the crossings on each ray. Edits work on a copy, and the
 * public shape and corner operations finish in normalize, which clamps distances and empties the
 * steps outside the outermost corners.
 */
#include "model/regionpolygontype.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// An absolute tolerance per coordinate. Above 8192 neighbouring doubles already lie further apart
// than this, so there the comparison amounts to exact equality.
constexpr double PointTolerance = 1e-12;
// Equal to the largest int, and distances are ints, so a ray of this length reaches as far as a
// step can hold.
constexpr double LongRay = 2147483647.0;
// Shorter than LongRay: when a corner is removed, a crossing more than ten million units away is
// not found and the step becomes empty.
constexpr double RemovalRay = 10000000.0;
// Angular margin (degrees) by which an edge's sector is widened when it is filed under steps.
constexpr double SectorMargin = 0.01;

bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= PointTolerance && std::abs(a.y() - b.y()) <= PointTolerance;
}

// Direction of a plane point in degrees, -180 .. 180, in the convention of QLineF::angle().
double directionOf(const QPointF &p)
{
    // The y axis points down, so y is negated: (0, -5) gives 90 and (0, 5) gives -90. A point at
    // (-5, 0) negates to -0.0 and gives -180, so callers must treat -180 and 180 as one direction.
    return std::atan2(-p.y(), p.x()) * 180.0 / M_PI;
}

// Drops the fraction, so a length of 3.9 becomes 3, and caps at the largest int because converting
// a larger double to int is undefined.
int truncatedLength(const QPointF &p)
{
    const double length = std::hypot(p.x(), p.y());
    return length >= 2147483647.0 ? 2147483647 : static_cast<int>(length);
}

// Out-of-range indexes are ignored, which lets callers pass i - 1 at the first step. Steps with a
// distance below 1 are empty and do not become corners, so the position must be set before this is
// called.
void markVertex(QVector<RegionPoint> &points, int index)
{
    if (index >= 0 && index < points.size() && points.at(index).distance >= 1)
        points[index].vertex = true;
}

// The segments of an open chain, skipping points equal to their predecessor, in chain order.
QVector<QLineF> chainEdges(const QPolygonF &chain)
{
    QVector<QLineF> edges;
    if (chain.isEmpty())
        return edges;
    edges.reserve(chain.size());
    QPointF previous = chain.first();
    // No edge is made from the last point back to the first; a closed shape has to repeat its
    // first point at the end.
    for (int i = 1; i < chain.size(); ++i) {
        const QPointF &current = chain.at(i);
        if (samePoint(previous, current))
            continue;
        edges.append(QLineF(previous, current));
        previous = current;
    }
    return edges;
}

// The edges of a shape filed under the angle steps whose rays can meet them. A line from the
// origin can only cross an edge inside the sector the edge spans as seen from the origin, so
// each step needs to test only the few edges filed under it: the same intersections, in the
// same order, as testing every edge, at a fraction of the cost.
class ShapeEdgeIndex
{
public:
    ShapeEdgeIndex(const QPolygonF &chain, const QVector<RegionPoint> &points)
        : m_edges(chainEdges(chain))
    {
        const int n = points.size();
        m_angles.reserve(n);
        for (const RegionPoint &point : points)
            m_angles.append(point.angle);
        // fileRange searches the angles by bisection, which needs them in descending order. If
        // they are not, nothing is filed and every query tests all edges.
        m_filed = std::is_sorted(m_angles.cbegin(), m_angles.cend(), std::greater<double>());
        if (!m_filed)
            return;
        m_candidates.resize(n);
        // Filing edges in ascending order keeps each step's list in chain order, so the crossings
        // come out in the same order as from a full scan.
        for (int e = 0; e < m_edges.size(); ++e)
            fileEdge(e);
    }

    // Bounded intersections of a line from the origin along step `step` with the shape.
    QVector<QPointF> intersections(const QLineF &line, int step) const
    {
        QVector<QPointF> result;
        if (samePoint(line.p1(), line.p2()))
            return result; // a null line meets nothing
        const auto test = [&](const QLineF &edge) {
            QPointF crossing;
            // Only crossings within both segments count, end points included. Exactly parallel
            // lines do not intersect for QLineF, so an edge lying along the ray adds no point
            // itself; its neighbours supply the end points.
            if (line.intersects(edge, &crossing) == QLineF::BoundedIntersection)
                result.append(crossing);
        };
        if (usesIndex(line, step)) {
            for (int e : m_candidates.at(step))
                test(m_edges.at(e));
        } else {
            for (const QLineF &edge : m_edges)
                test(edge);
        }
        return result;
    }

    // Does the same test as intersections but stops at the first hit, for callers that need no
    // position.
    bool crosses(const QLineF &line, int step) const
    {
        if (samePoint(line.p1(), line.p2()))
            return false;
        QPointF crossing;
        const auto meets = [&](const QLineF &edge) {
            return line.intersects(edge, &crossing) == QLineF::BoundedIntersection;
        };
        if (usesIndex(line, step)) {
            for (int e : m_candidates.at(step)) {
                if (meets(m_edges.at(e)))
                    return true;
            }
            return false;
        }
        return std::any_of(m_edges.cbegin(), m_edges.cend(), meets);
    }

private:
    // The filed lists hold only for lines that start at the origin and point along the given step;
    // for any other line the callers fall back to testing every edge.
    bool usesIndex(const QLineF &line, int step) const
    {
        if (!m_filed || step < 0 || step >= m_candidates.size() || !samePoint(line.p1(), QPointF(0.0, 0.0)))
            return false;
        // Takes the shorter way round the circle: 179.999 and -179.999 differ by 359.998, which
        // becomes 0.002.
        double difference = std::fmod(std::abs(directionOf(line.p2()) - m_angles.at(step)), 360.0);
        difference = std::min(difference, 360.0 - difference);
        // Half the margin leaves the widened sectors still covering a line that is slightly off
        // the step's angle through rounding.
        return difference <= SectorMargin / 2;
    }

    void fileEdge(int e)
    {
        const QPointF a = m_edges.at(e).p1();
        const QPointF b = m_edges.at(e).p2();
        const double cross = a.x() * b.y() - a.y() * b.x();
        const double lengths = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
        // The cross product relative to both lengths is the sine of the angle between the end
        // points. Near zero the edge points at the origin, passes through it or has an end there,
        // and its sector is undefined.
        if (lengths <= 1e-9 || std::abs(cross) <= 1e-9 * lengths) {
            // In line with the origin: no sector to speak of, every step tests it.
            fileRange(e, -1e300, 1e300);
            return;
        }
        const double from = directionOf(a);
        // An edge that misses the origin spans less than 180 degrees, so the shorter way is the
        // right one. From 170 to -170 the difference is -340, which becomes 20: the sector runs
        // from 170 to 190, not back through 0.
        double sweep = std::fmod(directionOf(b) - from, 360.0);
        if (sweep > 180.0)
            sweep -= 360.0;
        else if (sweep < -180.0)
            sweep += 360.0;
        const double low = std::min(from, from + sweep) - SectorMargin;
        const double high = std::max(from, from + sweep) + SectorMargin;
        // The sector may lie outside the range the step angles use. The one from 170 to 190,
        // shifted by -360, becomes -190 to -170 and so reaches a step at -175.
        for (double shift : { -360.0, 0.0, 360.0 })
            fileRange(e, low + shift, high + shift);
    }

    // Files edge e under every step whose angle lies in [low, high]; angles descend with the index.
    void fileRange(int e, double low, double high)
    {
        // With descending order the bounds swap roles: first is the first angle not above high,
        // last the first angle below low. For angles 2, 1, 0, -1 and the range 0 to 1 this gives
        // steps 1 and 2.
        const auto first = std::lower_bound(m_angles.cbegin(), m_angles.cend(), high, std::greater<double>());
        const auto last = std::upper_bound(m_angles.cbegin(), m_angles.cend(), low, std::greater<double>());
        for (auto it = first; it < last; ++it) {
            QVector<int> &list = m_candidates[int(it - m_angles.cbegin())];
            // The shifted ranges of one edge can overlap. Edges are filed one after another, so
            // looking at the last entry is enough to keep duplicates out.
            if (list.isEmpty() || list.last() != e)
                list.append(e);
        }
    }

    QVector<QLineF> m_edges;
    QVector<double> m_angles;
    QVector<QVector<int>> m_candidates;
    bool m_filed = false;
};

} // namespace

int RegionPolygonType::type() const
{
    return PolygonRegion;
}

// The origin doubles as the "nothing hit" result of nearestAndFarthest, and this is how callers
// recognise it.
bool RegionPolygonType::isOrigin(const QPointF &p)
{
    return samePoint(p, QPointF(0.0, 0.0));
}

// Finds the step whose angle is nearest within half a resolution, or -1 outside the scanned range.
// The interval is half open so that neighbouring steps do not both claim a boundary: at resolution
// 0.25 the step at 10 takes 9.875 up to but not including 10.125.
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
    for (const QLineF &edge : chainEdges(chain)) {
        QPointF crossing;
        if (line.intersects(edge, &crossing) == QLineF::BoundedIntersection)
            result.append(crossing);
    }
    return result;
}

bool RegionPolygonType::crossesShape(const QLineF &line, const QPolygonF &chain)
{
    return !rayIntersections(line, chain).isEmpty();
}

// Distances are measured from the origin. An empty list yields the origin twice, and on equal
// lengths the earlier point is kept.
QPair<QPointF, QPointF> RegionPolygonType::nearestAndFarthest(const QVector<QPointF> &list)
{
    if (list.isEmpty())
        return qMakePair(QPointF(0.0, 0.0), QPointF(0.0, 0.0));
    QPointF nearest = list.first();
    QPointF farthest = list.first();
    double nearestLength = std::hypot(nearest.x(), nearest.y());
    double farthestLength = nearestLength;
    for (int i = 1; i < list.size(); ++i) {
        const double length = std::hypot(list.at(i).x(), list.at(i).y());
        if (length < nearestLength) {
            nearestLength = length;
            nearest = list.at(i);
        }
        if (length > farthestLength) {
            farthestLength = length;
            farthest = list.at(i);
        }
    }
    return qMakePair(nearest, farthest);
}

// Starting and ending at the origin closes the outline through the scanner.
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

// Repeats each step's distance at evenly spaced angles up to the next step, giving stairs instead
// of slanted lines. With factor 4, steps at 10 and 9 degrees yield 10, 9.75, 9.5 and 9.25 at the
// first distance; the last step has no successor and appears once.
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
        for (int j = 0; j < factor; ++j)
            result.append(RegionPoint(false, current.distance, current.angle - j * width / factor));
    }
    result.append(points.last());
    return result;
}

QPolygonF RegionPolygonType::circlePolygon(const QPointF &centre, double radius)
{
    QPainterPath path;
    path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return path.toFillPolygon();
}

// Angles count clockwise on screen, while QPainterPath counts counter-clockwise, hence the 360
// minus angle. Equal angles mean a whole circle; otherwise a pie slice from the centre is built
// and flattened to points.
QPolygonF RegionPolygonType::arcPolygon(const QPointF &centre, double radius, double startAngle, double endAngle)
{
    const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    if (startAngle == endAngle) {
        path.addEllipse(rect);
    } else {
        double low = std::fmod(360.0 - startAngle, 360.0);
        // fmod keeps the sign, so a start of 400 gives -40 and is brought to 320.
        if (low < 0)
            low += 360.0;
        double high = std::fmod(360.0 - endAngle, 360.0);
        if (high < 0)
            high += 360.0;
        path.moveTo(centre);
        double sweep = high - low;
        // Keeps the sweep clockwise across zero: start 300 and end 30 give low 60 and high 330,
        // and the sweep becomes -90 rather than 270.
        if (low < high)
            sweep = std::fmod(high - low - 360.0, 360.0);
        // Start 0 and end 360 both reduce to 0, which leaves no sweep although a full turn is
        // meant; anything under a quarter degree is treated that way.
        if (std::abs(sweep) < 0.25)
            sweep = 360.0;
        path.arcTo(rect, low, sweep);
        path.closeSubpath();
    }
    const QPolygonF fill = path.toFillPolygon();
    QPolygonF result;
    result.reserve(fill.size());
    for (const QPointF &p : fill) {
        // For an arc centred on the scanner this drops the tip of the slice, leaving just the
        // curve. A crossing at the origin would read as no hit.
        if (p != QPointF(0.0, 0.0))
            result.append(p);
    }
    return result;
}

// Brings an edited outline back to its rules: distances lie between 0 and the maximum range, and
// only steps from the first to the last corner are filled. With corners at steps 3 and 7 of ten,
// steps 0 to 2, 8 and 9 become 0; without a corner the whole region is emptied.
QVector<RegionPoint> RegionPolygonType::normalize(const QVector<RegionPoint> &points) const
{
    QVector<RegionPoint> result = points;
    // Capped before the conversion so that the value fits an int; a negative range counts as 0.
    const int limit = std::max(0, static_cast<int>(std::min(maxRange(), 2147483647.0)));
    int first = -1;
    int last = -1;
    for (int i = 0; i < result.size(); ++i) {
        RegionPoint &point = result[i];
        point.setDistance(std::min(std::max(point.distance, 0), limit));
        if (point.vertex) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        for (RegionPoint &point : result)
            point.setDistance(0);
        return result;
    }
    for (int i = 0; i < first; ++i)
        result[i].setDistance(0);
    for (int i = last + 1; i < result.size(); ++i)
        result[i].setDistance(0);
    return result;
}

QVector<RegionPoint> RegionPolygonType::addControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const
{
    const int s = stepIndexOf(points, p);
    if (s < 0)
        return points;

    QVector<RegionPoint> result = points;
    result[s].setDistance(truncatedLength(p));
    markVertex(result, s);

    // If there is no corner on one side, the index stays at s and the loop below has nothing to
    // redraw there.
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

    // Puts each step between the new corner and its neighbours on the connecting line. With
    // corners at 4 and 9 and the new one at 6, step 5 is redrawn on one side and 7 and 8 on the
    // other. A step whose ray misses the line keeps its distance.
    for (int l = previous + 1; l < next; ++l) {
        if (l == s)
            continue;
        const QLineF segment(result.at(s).position, result.at(l < s ? previous : next).position);
        const QLineF ray = QLineF::fromPolar(LongRay, result.at(l).angle);
        QPointF crossing;
        if (ray.intersects(segment, &crossing) == QLineF::BoundedIntersection)
            result[l].setPosition(crossing);
    }
    return normalize(result);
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
    // The bounds include the removed step even when one neighbour is lacking, where previous or
    // next equals a. With neighbours 4 and 9 and a = 6 the loop covers 5 to 8. Removing an
    // outermost corner leaves steps beyond the remaining ones, which normalize empties.
    for (int l = std::min(previous + 1, a); l <= std::max(next - 1, a); ++l) {
        const QLineF ray = QLineF::fromPolar(RemovalRay, result.at(l).angle);
        QPointF crossing;
        if (ray.intersects(segment, &crossing) == QLineF::BoundedIntersection)
            result[l].setPosition(crossing);
        else
            result[l].setPosition(QPointF(0.0, 0.0));
    }
    return normalize(result);
}

QVector<RegionPoint> RegionPolygonType::moveControlPoint(const QVector<RegionPoint> &points, int &step,
                                                         QPointF target) const
{
    // The target is checked before anything is removed, so a drop outside the scanned range leaves
    // both the outline and step unchanged.
    const int b = stepIndexOf(points, target);
    if (b < 0 || step < 0 || step >= points.size())
        return points;
    QVector<RegionPoint> result = removeControlPoint(points, points.at(step).position);
    result = addControlPoint(result, target);
    // Hands the new index back through the reference, so a continuing drag goes on with the step
    // the corner has moved to.
    step = b;
    return normalize(result);
}

// Moves each step out to the far side of the shape. With the outline at 100, a circle spanning 80
// to 150 on that ray gives 150, one spanning 200 to 250 gives 250, and one spanning 40 to 60
// changes nothing. The result is not normalized; the callers do that.
QVector<RegionPoint> RegionPolygonType::extendToShape(const QVector<RegionPoint> &points, const QPolygonF &shape,
                                                      int run) const
{
    QVector<RegionPoint> result = points;
    const ShapeEdgeIndex edges(shape, points);
    const QPointF origin(0.0, 0.0);
    bool inRun = false;
    for (int i = 0; i < result.size(); ++i) {
        const QPointF position = result.at(i).position;
        // Where the shape lies between the scanner and the outline, the outline stays.
        const bool behindShape = edges.crosses(QLineF(origin, position), i)
            && !shape.containsPoint(position, Qt::WindingFill);
        QPointF farthest(0.0, 0.0);
        if (!behindShape) {
            const QLineF ray = QLineF::fromPolar(LongRay, result.at(i).angle);
            farthest = nearestAndFarthest(edges.intersections(ray, i)).second;
        }
        if (!behindShape && !isOrigin(farthest)) {
            result[i].setPosition(farthest);
            // Entering a run of changed steps marks its first step and the untouched one before
            // it, so the old outline keeps its corner beside the jump. Inside the run old corners
            // are cleared, since they no longer describe the shape.
            if (inRun) {
                result[i].vertex = false;
            } else {
                inRun = true;
                markVertex(result, i);
                markVertex(result, i - 1);
            }
            // Curves need corners along the way, so every step whose index is a multiple of run
            // becomes one. Straight lines pass 0 and get corners only at the ends.
            if (run >= 1 && i % run == 0)
                markVertex(result, i);
        } else if (inRun) {
            inRun = false;
            markVertex(result, i);
            markVertex(result, i - 1);
        }
    }
    // A run reaching the last step is not closed inside the loop. Without a corner here, normalize
    // would empty the steps after the last one marked.
    if (!result.isEmpty() && result.last().distance > 0)
        markVertex(result, result.size() - 1);
    return result;
}

// Pulls each step in to the shape's near side, so the area behind the shape goes as well. With the
// outline at 100, a circle spanning 40 to 60 gives 40. Corners are set around runs as in
// extendToShape.
QVector<RegionPoint> RegionPolygonType::cutToShape(const QVector<RegionPoint> &points, const QPolygonF &shape,
                                                   int run) const
{
    QVector<RegionPoint> result = points;
    const ShapeEdgeIndex edges(shape, points);
    const QPointF origin(0.0, 0.0);
    bool inRun = false;
    for (int i = 0; i < result.size(); ++i) {
        // The line ends at the outline, so a shape beyond it is not hit and a step can only move
        // inwards. An empty step gives a null line and stays empty.
        const QLineF toOutline(origin, result.at(i).position);
        const QPointF nearest = nearestAndFarthest(edges.intersections(toOutline, i)).first;
        if (isOrigin(nearest)) {
            if (inRun) {
                inRun = false;
                markVertex(result, i);
                markVertex(result, i - 1);
            }
            continue;
        }
        result[i].setPosition(nearest);
        if (inRun) {
            result[i].vertex = false;
        } else {
            inRun = true;
            markVertex(result, i);
            markVertex(result, i - 1);
        }
        if (run > 0 && i % run == 0)
            markVertex(result, i);
    }
    if (!result.isEmpty() && result.last().distance > 0)
        markVertex(result, result.size() - 1);
    return result;
}

QVector<RegionPoint> RegionPolygonType::addLine(const QVector<RegionPoint> &points, const QLineF &line) const
{
    return normalize(extendToShape(points, QPolygonF(QVector<QPointF>{ line.p1(), line.p2() }), 0));
}

// Adds the sides one by one, each to the result of the one before. Corners are joined in list
// order, so the fourth side is drawn only if the first corner is repeated at the end.
QVector<RegionPoint> RegionPolygonType::addSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const
{
    QVector<RegionPoint> result = points;
    for (int i = 1; i < corners.size(); ++i)
        result = addLine(result, QLineF(corners.at(i - 1), corners.at(i)));
    return normalize(result);
}

// The run of 10 puts a corner on every tenth step along the curve, so it keeps its shape when
// corners are edited later.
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
    // Each side can only pull the outline further in, so the nearest side decides every step the
    // sides cover.
    QVector<RegionPoint> result = points;
    for (int i = 1; i < corners.size(); ++i)
        result = removeLine(result, QLineF(corners.at(i - 1), corners.at(i)));
    return normalize(result);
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

QPainterPath RegionPolygonType::painterPath(const QVector<RegionPoint> &points) const
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    // Expands the steps for drawing only; the stored points keep their own spacing and corners.
    path.addPolygon(outlinePolygon(holdSteps(points, stepsFactor())));
    return path;
}

bool RegionPolygonType::isValid(const QVector<RegionPoint> &, double) const
{
    return true;
}
