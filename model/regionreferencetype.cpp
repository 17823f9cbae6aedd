/*
 * Draws a reference contour as a tolerance band and checks that enough of its steps lie beyond the
 * minimum range. Both methods split the points into unbroken runs, but painterPath counts
 * distances above 0 and isValid distances above minRange.
 */
#include "model/regionreferencetype.h"

#include <QPolygonF>

#include <algorithm>

int RegionReferenceType::type() const
{
    return ReferenceRegion;
}

QPainterPath RegionReferenceType::painterPath(const QVector<RegionPoint> &points) const
{
    QPainterPath path;
    // The range is capped before the cast because converting a double too large for int is
    // undefined.
    const int outerLimit = static_cast<int>(std::min(maxRange(), 2147483647.0));
    const int n = points.size();
    int i = 0;
    while (i < n) {
        if (points.at(i).distance <= 0) {
            ++i;
            continue;
        }
        const int first = i;
        QPolygonF polygon;
        while (i < n && points.at(i).distance > 0) {
            const RegionPoint &point = points.at(i);
            const int outer = std::min(point.distance + tolerance(), outerLimit);
            polygon.append(RegionPoint::polarPoint(outer, point.angle));
            ++i;
        }
        const int last = i - 1;
        if (last > first) {
            // The inner edge runs backwards so that the polygon goes round the band: 500 and 510
            // with tolerance 50 give 550, 560, 460, 450.
            for (int k = last; k >= first; --k) {
                const RegionPoint &point = points.at(k);
                polygon.append(RegionPoint::polarPoint(std::max(point.distance - tolerance(), 0), point.angle));
            }
        }
        polygon.append(points.at(first).position);
        path.addPolygon(polygon);
    }
    if (path.elementCount() > 0)
        path.closeSubpath();
    return path;
}

bool RegionReferenceType::isValid(const QVector<RegionPoint> &points, double minRange) const
{
    int counted = 0;
    int countedRuns = 0;
    int run = 0;
    // A trailing step at distance 0 closes the last run.
    for (int i = 0; i <= points.size(); ++i) {
        const bool beyond = i < points.size() && points.at(i).distance > minRange;
        if (beyond) {
            ++run;
            continue;
        }
        if (run >= 2) {
            counted += run;
            // Two counted runs hold at least 2 + 2 = 4 steps, so the answer is already known; a
            // single run needs 4 itself.
            if (++countedRuns == 2)
                break;
        }
        run = 0;
    }
    return counted >= 4;
}
