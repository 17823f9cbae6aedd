#include "areas/items/qgraphicsselectablepathitem.h"

#include <QPainter>

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem, QObject *parentObject)
    : QObject(parentObject)
    , QGraphicsPathItem(parentItem)
{
}

QGraphicsSelectablePathItem::~QGraphicsSelectablePathItem() = default;

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QBrush ownBrush = brush();
    const bool hatched = ownBrush.style() != Qt::SolidPattern;
    painter->setPen(pen());
    QColor fill = ownBrush.color();
    if (hatched)
        fill.setAlpha(100);
    painter->fillPath(path(), QBrush(fill));
    if (hatched) {
        QBrush hatch(ownBrush);
        hatch.setColor(ownBrush.color().darker(150));
        hatch.setTransform(painter->worldTransform().inverted().scale(3.0, 3.0));
        painter->setBrush(hatch);
        painter->drawPath(path());
    }
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}
