#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPointF>
#include <QRectF>

#include "areas/items/layereditem.h"

class QGraphicsMovableItemDelegate;

// The square marker of one control point of a region: selected, dragged, placed and deleted
// by the user. While it is moved by the mouse its delegate decides where it goes; moves made
// from code with the item's signals blocked bypass the delegate and announce nothing.
class QGraphicsMovableItem : public QGraphicsObject, public LayeredItem
{
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect)

public:
    explicit QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent = nullptr);
    ~QGraphicsMovableItem() override;

    void setId(int id);
    int id() const;
    // Not owned; null lets the marker move freely.
    void setDelegate(QGraphicsMovableItemDelegate *delegate);
    QGraphicsMovableItemDelegate *delegate() const;

    QColor normalColor() const;
    QColor selectedColor() const;
    QRectF rect() const;
    void setNormalColor(const QColor &color);
    void setSelectedColor(const QColor &color);
    void setRect(const QRectF &rect);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    Look layerLook() const override;
    QGraphicsItem *layerItem() override { return this; }

signals:
    void selected(int id);
    // Declared for owners that add points; the marker itself never emits it.
    void added(QPointF newPt);
    void deleted(int id);
    void placed(int id);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void readModifiers(Qt::KeyboardModifiers modifiers);

    int m_id = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_shift = false;
    bool m_control = false;
    bool m_alt = false;
    QGraphicsMovableItemDelegate *m_delegate = nullptr;
    QColor m_selectedColor = Qt::green;
    QRectF m_rect;
    QColor m_normalColor;
};
