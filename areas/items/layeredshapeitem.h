#pragma once

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>

#include "areas/items/layereditem.h"

// What a plain shape item draws, for a view's picture.
LayeredItem::Look layerLookOf(const QGraphicsPathItem &item);
LayeredItem::Look layerLookOf(const QGraphicsRectItem &item);
LayeredItem::Look layerLookOf(const QGraphicsEllipseItem &item);
LayeredItem::Look layerLookOf(const QGraphicsLineItem &item);

// A plain shape item (path, rectangle, ellipse, line) that a canvas view may keep in its
// picture of what does not change; it paints as the plain item does.
template <typename Shape>
class LayeredShapeItem : public Shape, public LayeredItem
{
public:
    explicit LayeredShapeItem(QGraphicsItem *parent = nullptr)
        : Shape(parent)
    {
    }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override
    {
        if (paintedByLayer(painter, widget))
            return;
        Shape::paint(painter, option, widget);
    }

    Look layerLook() const override { return layerLookOf(*this); }
    QGraphicsItem *layerItem() override { return this; }

protected:
    QVariant itemChange(QGraphicsItem::GraphicsItemChange change, const QVariant &value) override
    {
        noteItemChange(change);
        return Shape::itemChange(change, value);
    }
};
