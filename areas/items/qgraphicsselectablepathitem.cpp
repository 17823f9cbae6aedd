/*
 * Paints a region and answers its bounds from a cache. Painting is skipped where the layer has
 * already drawn the item; the layer works from the path, pen and brush that layerLook() hands out,
 * and itemChange() reports changes to it.
 */
#include "areas/items/qgraphicsselectablepathitem.h"

#include <QPainter>

#include "areas/items/scanoutlineitem.h"

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem, QObject *parentObject)
    : QObject(parentObject)
    , QGraphicsPathItem(parentItem)
{
}

QGraphicsSelectablePathItem::~QGraphicsSelectablePathItem() = default;

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    if (paintedByLayer(painter, widget))
        return;
    const QBrush ownBrush = brush();
    const bool hatched = ownBrush.style() != Qt::SolidPattern;
    // Serves the hatch pass only: fillPath() never strokes, so a solid region gets no outline.
    painter->setPen(pen());
    QColor fill = ownBrush.color();
    if (hatched)
        fill.setAlpha(100);
    painter->fillPath(path(), QBrush(fill));
    if (hatched) {
        QBrush hatch(ownBrush);
        hatch.setColor(ownBrush.color().darker(150));
        // The inverse cancels the zoom. At zoom 2 it gives 0.5, times 3 is 1.5 item units, which
        // the painter enlarges to 3 device pixels.
        hatch.setTransform(painter->worldTransform().inverted().scale(3.0, 3.0));
        painter->setBrush(hatch);
        painter->drawPath(path());
    }
}

QRectF QGraphicsSelectablePathItem::boundingRect() const
{
    const QPainterPath outline = path();
    const QPen own = pen();
    if (m_boundsKnown && m_boundsPen == own && m_boundsPath == outline) {
        // An equal outline set anew is compared point by point once, then shared.
        m_boundsPath = outline;
        return m_bounds;
    }
    m_boundsPath = outline;
    m_boundsPen = own;
    m_boundsKnown = true;
    // Without this, an empty outline and a bevelled pen of width 2 would claim a 4 by 4 square at
    // the origin.
    if (outline.isEmpty()) {
        m_bounds = QRectF();
        return m_bounds;
    }
    m_bounds = ScanOutlineItem::strokeBounds(outline.controlPointRect(), own);
    return m_bounds;
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release arrives only if the item accepted the press, which the base class does only for
    // selectable or movable items.
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}

LayeredItem::Look QGraphicsSelectablePathItem::layerLook() const
{
    Look look;
    look.path = path();
    look.pen = pen();
    look.brush = brush();
    return look;
}

QVariant QGraphicsSelectablePathItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    noteItemChange(change);
    return QGraphicsPathItem::itemChange(change, value);
}
