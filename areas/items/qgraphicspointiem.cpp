/*
 * Draws one dot at the item's own origin, so the item's position alone places it. The setters
 * store size and colour and tell the scene what became stale, and each paint copies both into the
 * pen.
 */
#include "areas/items/qgraphicspointiem.h"

#include <QPainter>

QGraphicsPointIem::QGraphicsPointIem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
{
    m_pen.setCapStyle(Qt::RoundCap);
    m_pen.setCosmetic(true);
}

void QGraphicsPointIem::setSize(float size)
{
    if (size == m_size)
        return;
    // Has to run before the size changes: the bounding rectangle is computed from it, and the
    // scene must still see the old one.
    prepareGeometryChange();
    m_size = size;
}

void QGraphicsPointIem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

float QGraphicsPointIem::size() const
{
    return m_size;
}

QColor QGraphicsPointIem::color() const
{
    return m_color;
}

QRectF QGraphicsPointIem::boundingRect() const
{
    const int side = static_cast<int>(m_size);
    return QRectF(-m_size / 2.0, -m_size / 2.0, side, side);
}

void QGraphicsPointIem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    m_pen.setColor(m_color);
    m_pen.setWidth(static_cast<int>(m_size));
    painter->setPen(m_pen);
    painter->setBrush(QBrush(m_color));
    painter->drawPoint(QPointF(0.0, 0.0));
}

int QGraphicsPointIem::type() const
{
    return Type;
}
