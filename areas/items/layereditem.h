#pragma once

#include <QBrush>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

class QPainter;
class QWidget;

// An item a canvas view may keep in its picture of what does not change between repaints. The
// view paints the item into that picture and marks it; the item then leaves the view's own
// paints alone and draws everywhere else (renders into images, other views) as always.
class LayeredItem
{
public:
    // What the item draws besides the state every item has (place, visibility, opacity,
    // selection): a view compares it at every paint to know whether its picture still holds.
    struct Look
    {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        QRectF rect;

        bool operator==(const Look &other) const
        {
            return rect == other.rect && pen == other.pen && brush == other.brush && path == other.path;
        }
        bool operator!=(const Look &other) const { return !(*this == other); }
    };

    LayeredItem() = default;
    virtual ~LayeredItem();
    LayeredItem(const LayeredItem &) = delete;
    LayeredItem &operator=(const LayeredItem &) = delete;

    virtual Look layerLook() const = 0;
    virtual QGraphicsItem *layerItem() = 0;

    // The view whose picture holds the item (its layer number), 0 for none.
    quint64 layer() const { return m_layer; }
    void setLayer(quint64 layer) { m_layer = layer; }

    // Counts the changes that may alter which items a picture holds and in what order: items
    // of this kind created, destroyed, moved between scenes or parents, restacked.
    static quint64 structureGeneration();

    // The name of the viewport property that carries its view's layer number.
    static const char *layerProperty();

protected:
    // True when the paint goes to the viewport of the view whose picture holds the item.
    bool paintedByLayer(const QPainter *painter, const QWidget *widget) const;
    // Called from the item's itemChange for every change.
    void noteItemChange(QGraphicsItem::GraphicsItemChange change);

private:
    quint64 m_layer = 0;
};
