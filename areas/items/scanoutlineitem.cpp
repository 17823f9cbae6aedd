#include "areas/items/scanoutlineitem.h"

#include <QPen>

ScanOutlineItem::ScanOutlineItem(QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
{
}

void ScanOutlineItem::setOutline(const QPainterPath &path)
{
    // The old bounds go to the scene before the new ones replace them.
    prepareGeometryChange();
    m_empty = path.isEmpty();
    m_extent = m_empty ? QRectF() : path.controlPointRect();
    setPath(path);
}

QRectF ScanOutlineItem::boundingRect() const
{
    return m_empty ? QRectF() : strokeBounds(m_extent, pen());
}

QRectF ScanOutlineItem::strokeBounds(const QRectF &extent, const QPen &pen)
{
    // Caps and bevelled or round joins reach at most one pen width beyond the path's points,
    // mitred joins at most half a width and their miter limit in widths.
    if (pen.style() == Qt::NoPen)
        return extent;
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    const qreal reach = pen.widthF() * (mitred ? 0.5 + qMax<qreal>(1.0, pen.miterLimit()) : 1.0);
    return extent.adjusted(-reach, -reach, reach, reach);
}
