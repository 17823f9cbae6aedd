#include "areas/items/layeredshapeitem.h"

LayeredItem::Look layerLookOf(const QGraphicsPathItem &item)
{
    LayeredItem::Look look;
    look.path = item.path();
    look.pen = item.pen();
    look.brush = item.brush();
    return look;
}

LayeredItem::Look layerLookOf(const QGraphicsRectItem &item)
{
    LayeredItem::Look look;
    look.rect = item.rect();
    look.pen = item.pen();
    look.brush = item.brush();
    return look;
}

LayeredItem::Look layerLookOf(const QGraphicsEllipseItem &item)
{
    LayeredItem::Look look;
    look.rect = item.rect();
    look.pen = item.pen();
    look.brush = item.brush();
    // The angles of a pie or chord, as the one point of the path.
    look.path.moveTo(item.startAngle(), item.spanAngle());
    return look;
}

LayeredItem::Look layerLookOf(const QGraphicsLineItem &item)
{
    LayeredItem::Look look;
    // The two ends as the corners of the rectangle, in their order.
    look.rect = QRectF(item.line().p1(), item.line().p2());
    look.pen = item.pen();
    return look;
}
