/*
 * Judges warning outlines by the run check of the protection kind, with the minimum run taken from
 * this strategy's own steps factor.
 */
#include "model/regions/regionwarningtype.h"

#include "model/regions/regionprotectiontype.h"

int RegionWarningType::type() const
{
    return WarningRegion;
}

bool RegionWarningType::isValid(const QVector<RegionPoint> &points, double minRange) const
{
    return RegionProtectionType::runsAreValid(points, minRange, RegionProtectionType::minRunSteps(stepsFactor()),
                                              true);
}
