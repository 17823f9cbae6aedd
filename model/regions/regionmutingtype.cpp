/*
 * Edits, checks and draws a muting outline that is read against the outline of its master region.
 * A stored distance of 0 means that the step has no muting of its own, so the editing methods
 * first replace zeros with the master's distance and then pass the points to the polygon base
 * class. For lines, circles and arcs the base operation is the opposite one, because adding muting
 * pulls the outline inwards. Normalizing goes the other way and sets steps beyond the master back
 * to 0.
 */
#include "model/regions/regionmutingtype.h"

#include "model/regions/regionprotectiontype.h"

#include <utility>

namespace {

constexpr int MutingMinRun = 8;

} // namespace

int RegionMutingType::type() const
{
    return MutingRegion;
}

bool RegionMutingType::matchesMaster(const QVector<RegionPoint> &points) const
{
    // Only the counts are compared. The loops rely on this before they use one index for both
    // lists.
    return masterPoints().size() == points.size();
}

QVector<RegionPoint> RegionMutingType::fillFromMaster(const QVector<RegionPoint> &points) const
{
    if (points.isEmpty() || !matchesMaster(points))
        return points;
    const QVector<RegionPoint> master = masterPoints();
    QVector<RegionPoint> result = points;
    for (int i = 0; i < result.size(); ++i) {
        // With a master at 2000 throughout, distances 0, 800, 0 become 2000, 800, 2000.
        if (result.at(i).distance == 0)
            result[i].setDistance(master.at(i).distance);
    }
    return result;
}

QVector<RegionPoint> RegionMutingType::markRunEnds(const QVector<RegionPoint> &points)
{
    QVector<RegionPoint> result = points;
    markRunEndsInPlace(result);
    return result;
}

void RegionMutingType::markRunEndsInPlace(QVector<RegionPoint> &points)
{
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        if (points.at(i).distance <= 0 || points.at(i).vertex)
            continue;
        // Only distances are looked at, so flags set earlier in the loop do not affect later
        // steps. For 0, 5, 5, 5, 0 the steps 1 and 3 are flagged; a run of one step is flagged
        // once.
        const bool startsRun = i == 0 || points.at(i - 1).distance <= 0;
        const bool endsRun = i == n - 1 || points.at(i + 1).distance <= 0;
        if (startsRun || endsRun)
            points[i].vertex = true;
    }
}

bool RegionMutingType::normalizeSetsEveryPoint() const
{
    // Only the steps beyond the master region are set.
    return false;
}

void RegionMutingType::normalizeInPlace(QVector<RegionPoint> &points) const
{
    if (!matchesMaster(points))
        return;
    const QVector<RegionPoint> master = masterPoints();
    for (int i = 0; i < points.size(); ++i) {
        // A step at 2500 over a master at 2000 becomes 0, which fillFromMaster() later reads as
        // 2000. A step exactly on the master keeps its distance.
        if (points.at(i).distance > master.at(i).distance)
            points[i].setDistance(0);
    }
    // Zeroing steps can shorten or split runs, so the ends are marked only afterwards.
    markRunEndsInPlace(points);
}

QVector<RegionPoint> RegionMutingType::addControlPoint(const QVector<RegionPoint> &points, const QPointF &p) const
{
    // Filling comes first because it closes the gaps at 0; marking before it would flag the ends
    // of runs that no longer exist once filled.
    return RegionPolygonType::addControlPoint(markRunEnds(fillFromMaster(points)), p);
}

QVector<RegionPoint> RegionMutingType::addLine(const QVector<RegionPoint> &points, const QLineF &line) const
{
    // Adding muting cuts the outline back towards the scanner, hence the base class's remove
    // operation.
    return RegionPolygonType::removeLine(fillFromMaster(points), line);
}

QVector<RegionPoint> RegionMutingType::addSquare(const QVector<RegionPoint> &points, QVector<QPointF> corners) const
{
    // Fewer than four corners enclose no square; the points then come back unfilled, zeros
    // included.
    if (corners.size() <= 3)
        return points;
    return RegionPolygonType::addSquare(fillFromMaster(points), corners);
}

QVector<RegionPoint> RegionMutingType::addCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                                 double radius) const
{
    return RegionPolygonType::removeCircle(fillFromMaster(points), centre, radius);
}

QVector<RegionPoint> RegionMutingType::addArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                              double radius, double startAngle, double endAngle) const
{
    return RegionPolygonType::removeArc(fillFromMaster(points), centre, radius, startAngle, endAngle);
}

QVector<RegionPoint> RegionMutingType::moveControlPoint(const QVector<RegionPoint> &points, int &step,
                                                        QPointF target) const
{
    const QVector<RegionPoint> filled = fillFromMaster(points);
    const int b = stepIndexOf(filled, target);
    // A refused drag returns the filled points and leaves step unchanged, so the caller's index
    // still names the dragged vertex.
    if (b < 0 || step < 0 || step >= filled.size())
        return filled;
    const QVector<RegionPoint> master = masterPoints();
    // When the point counts differ, b can lie past the end of the master; the target is then not
    // limited.
    if (b < master.size()) {
        const QLineF toTarget(QPointF(0.0, 0.0), target);
        const int limit = master.at(b).distance;
        // Where the protection region has no outline nothing can be muted: the target would be
        // pulled onto the origin, whose angle belongs to another step, and the vertex would land
        // there. The drag is refused, as one outside the field is.
        if (limit <= 0)
            return filled;
        if (toTarget.length() > limit) {
            QLineF onMaster = toTarget;
            // Changing the length keeps the angle, so the target stays in its direction: one at
            // 2600 over a master at 2000 moves in to 2000.
            onMaster.setLength(limit);
            target = onMaster.p2();
        }
    }
    // The old vertex is removed before the new one is added, so that the drag moves a vertex and
    // does not leave a second one behind.
    QVector<RegionPoint> result = RegionPolygonType::removeControlPoint(filled, filled.at(step).position);
    result = RegionPolygonType::addControlPoint(result, target);
    // The caller's index follows the vertex to its new step, so that the next drag event picks up
    // the right one.
    step = b;
    return normalize(std::move(result));
}

QVector<RegionPoint> RegionMutingType::removeControlPoint(const QVector<RegionPoint> &points,
                                                          const QPointF &p) const
{
    return RegionPolygonType::removeControlPoint(fillFromMaster(points), p);
}

QVector<RegionPoint> RegionMutingType::removeLine(const QVector<RegionPoint> &points, const QLineF &line) const
{
    // Taking muting away moves the outline outwards again, which is what the base class does when
    // it adds.
    return RegionPolygonType::addLine(fillFromMaster(points), line);
}

QVector<RegionPoint> RegionMutingType::removeSquare(const QVector<RegionPoint> &points,
                                                    QVector<QPointF> corners) const
{
    return RegionPolygonType::removeSquare(fillFromMaster(points), corners);
}

QVector<RegionPoint> RegionMutingType::removeCircle(const QVector<RegionPoint> &points, const QPointF &centre,
                                                    double radius) const
{
    return RegionPolygonType::addCircle(fillFromMaster(points), centre, radius);
}

QVector<RegionPoint> RegionMutingType::removeArc(const QVector<RegionPoint> &points, const QPointF &centre,
                                                 double radius, double startAngle, double endAngle) const
{
    return RegionPolygonType::addArc(fillFromMaster(points), centre, radius, startAngle, endAngle);
}

QPainterPath RegionMutingType::painterPath(const QVector<RegionPoint> &points) const
{
    const QVector<RegionPoint> master = masterPoints();
    if (fillFromMaster(points) == master)
        return QPainterPath(); // no muting anywhere
    std::function<QPointF(int)> onMaster;
    // With differing counts the function stays empty, because indexing the master could run past
    // its end. The lambdas refer to local variables and are valid only during this call.
    if (matchesMaster(points))
        onMaster = [&](int i) { return master.at(i).position; };
    return runBands(
        points, [&](int i) { return points.at(i).position; }, onMaster, true);
}

bool RegionMutingType::isValid(const QVector<RegionPoint> &points, double minRange) const
{
    // Filling first means that steps without muting are judged at the master's distance and not at
    // 0.
    return RegionProtectionType::runsAreValid(fillFromMaster(points), minRange, MutingMinRun, true);
}
