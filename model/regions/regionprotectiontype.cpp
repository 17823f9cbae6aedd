/*
 * Judges an outline by scanning its steps in order for runs beyond minRange and comparing run
 * lengths with a minimum derived from the steps factor.
 */
#include "model/regions/regionprotectiontype.h"

int RegionProtectionType::type() const
{
    return ProtectionRegion;
}

int RegionProtectionType::minRunSteps(int stepsFactor)
{
    const int factor = stepsFactor < 1 ? 1 : stepsFactor;
    // The division truncates, so factors above 1 get one extra step: 1 gives 8, 2 gives 5, 3 gives
    // 3.
    return 8 / factor + (factor > 1 ? 1 : 0);
}

bool RegionProtectionType::runsAreValid(const QVector<RegionPoint> &points, double minRange, int minRun,
                                        bool gapsCount)
{
    if (points.isEmpty())
        return false;
    bool accepted = false;
    int run = 0;
    for (const RegionPoint &point : points) {
        if (point.distance > minRange) {
            ++run;
            continue;
        }
        if (run > 0) {
            if (run < minRun)
                return false;
            accepted = true;
        } else if (gapsCount) {
            // Lets an outline without any run pass; isValid() passes false, so there it is
            // rejected.
            accepted = true;
        }
        run = 0;
    }
    if (run > 0)
        return run > minRun;
    return accepted;
}

bool RegionProtectionType::isValid(const QVector<RegionPoint> &points, double minRange) const
{
    return runsAreValid(points, minRange, minRunSteps(stepsFactor()), false);
}
