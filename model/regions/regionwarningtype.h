#pragma once

#include "model/regions/regionpolygontype.h"

// Warning region: an outline whose violation only warns.
class RegionWarningType : public RegionPolygonType
{
public:
    int type() const override;
    // The protection rule, except that an outline without any step beyond the minimum range is valid.
    bool isValid(const QVector<RegionPoint> &points, double minRange) const override;
};
