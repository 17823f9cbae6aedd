#pragma once

#include "model/regions/regionpolygontype.h"

// Reference region: an outline the scanner watches within a tolerance band.
class RegionReferenceType : public RegionPolygonType
{
public:
    int type() const override;
    // A band of plus and minus the tolerance around every run of the outline.
    QPainterPath painterPath(const QVector<RegionPoint> &points) const override;
    // Valid when the first two runs of two or more steps beyond the minimum range hold 4 steps.
    bool isValid(const QVector<RegionPoint> &points, double minRange) const override;
};
