#pragma once

#include <QPointF>
#include <QVector>
#include <functional>

#include "areas/drawtools/drawtoolframe.h"

class RegionObject;

// Applies a shape drawn with the mouse tools (or typed into their pop-ups) to a region: added
// to it or cut away from it, as the tool strip's operation says. Points arrive in canvas
// coordinates and reach the region through the mapping its page gives; an arc's centre and
// angles are the region's already. Does nothing without a region.
class DrawnShapeTarget
{
public:
    using Mapping = std::function<QPointF(QPointF)>;

    DrawnShapeTarget(RegionObject *region, Mapping toRegion);

    void applyLine(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt) const;
    void applySquare(DrawToolFrame::OperationType type, const QVector<QPointF> &points) const;
    void applyCircle(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt) const;
    void applyArc(DrawToolFrame::OperationType type, QPointF centre, double radius, double startAngle,
                  double endAngle) const;

private:
    RegionObject *m_region;
    Mapping m_toRegion;
};
