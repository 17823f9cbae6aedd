/*
 * Forwards finished shapes to a region as an addition or a removal. Lines, outlines and circles
 * first pass through the mapping, while arcs go on unchanged. Each method returns early without a
 * region, and an operation type other than add or remove leaves the region untouched.
 */
#include "areas/drawing/drawnshapetarget.h"

#include <QLineF>
#include <utility>

#include "model/regions/regionobject.h"

// The region is held as a plain pointer and must outlive this object. With a region set, the
// mapping must be callable, since calling an empty std::function throws.
DrawnShapeTarget::DrawnShapeTarget(RegionObject *region, Mapping toRegion)
    : m_region(region)
    , m_toRegion(std::move(toRegion))
{
}

void DrawnShapeTarget::applyLine(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt) const
{
    if (!m_region)
        return;
    const QLineF line(m_toRegion(startPt), m_toRegion(endPt));
    if (type == DrawToolFrame::AddOperation)
        m_region->addLine(line);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeLine(line);
}

void DrawnShapeTarget::applySquare(DrawToolFrame::OperationType type, const QVector<QPointF> &points) const
{
    if (!m_region)
        return;
    QVector<QPointF> corners;
    corners.reserve(points.size());
    for (const QPointF &point : points)
        corners.append(m_toRegion(point));
    if (type == DrawToolFrame::AddOperation)
        m_region->addSquare(corners);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeSquare(corners);
}

void DrawnShapeTarget::applyCircle(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt) const
{
    if (!m_region)
        return;
    const QPointF centre = m_toRegion(startPt);
    // The radius is measured between mapped points, so it follows any scaling in the mapping: if
    // that doubled lengths, a drawn radius of 5 would arrive as 10.
    const double radius = QLineF(centre, m_toRegion(endPt)).length();
    if (type == DrawToolFrame::AddOperation)
        m_region->addCircle(centre, radius);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeCircle(centre, radius);
}

void DrawnShapeTarget::applyArc(DrawToolFrame::OperationType type, QPointF centre, double radius, double startAngle,
                                double endAngle) const
{
    if (!m_region)
        return;
    if (type == DrawToolFrame::AddOperation)
        m_region->addArc(centre, radius, startAngle, endAngle);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeArc(centre, radius, startAngle, endAngle);
}
