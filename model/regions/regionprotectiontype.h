#pragma once

#include "model/regions/regionpolygontype.h"

// Protection region: the outline whose violation stops the machine.
class RegionProtectionType : public RegionPolygonType
{
public:
    int type() const override;
    bool isValid(const QVector<RegionPoint> &points, double minRange) const override;

    // Shortest run of steps beyond the minimum range that the scanner accepts for a steps factor.
    static int minRunSteps(int stepsFactor);
    // The run rule shared by the protection, warning and muting kinds: every run that ends
    // before the last step needs `minRun` steps, a run reaching the last step more than that.
    // `gapsCount` says whether steps outside any run make the outline valid on their own.
    static bool runsAreValid(const QVector<RegionPoint> &points, double minRange, int minRun, bool gapsCount);
};
