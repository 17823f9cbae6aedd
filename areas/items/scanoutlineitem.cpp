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
    if (m_empty)
        return QRectF();
    // Caps and bevelled or round joins reach at most one pen width beyond the path's points,
    // mitred joins at most half a width and their miter limit in widths.
    const QPen own = pen();
    if (own.style() == Qt::NoPen)
        return m_extent;
    const bool mitred = own.joinStyle() == Qt::MiterJoin || own.joinStyle() == Qt::SvgMiterJoin;
    const qreal reach = own.widthF() * (mitred ? 0.5 + qMax<qreal>(1.0, own.miterLimit()) : 1.0);
    return m_extent.adjusted(-reach, -reach, reach, reach);
}
