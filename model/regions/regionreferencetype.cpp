/*
 * Draws the outline as a band between an outer and an inner edge, and judges validity by its runs
 * of steps beyond the minimum range.
 */
#include "model/regions/regionreferencetype.h"

#include <algorithm>

int RegionReferenceType::type() const
{
    return ReferenceRegion;
}

QPainterPath RegionReferenceType::painterPath(const QVector<RegionPoint> &points) const
{
    const int outerLimit = distanceLimit();
    const int band = tolerance();
    return runBands(
        points,
        [&](int i) {
            const RegionPoint &point = points.at(i);
            // Summed in 64 bits, so a huge distance cannot overflow before the limit caps it.
            return RegionPoint::polarPoint(int(std::min<qint64>(qint64(point.distance) + band, outerLimit)), point.angle);
        },
        [&](int i) {
            const RegionPoint &point = points.at(i);
            // Distance 30 with band 50 gives 0, not -20.
            return RegionPoint::polarPoint(std::max(point.distance - band, 0), point.angle);
        },
        false);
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
            // Two counted runs already hold at least 2 + 2 = 4 steps; a lone run of 3 fails.
            if (++countedRuns == 2)
                break;
        }
        run = 0;
    }
    return counted >= 4;
}
