#pragma once

#include <QGraphicsPathItem>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include "areas/items/layereditem.h"

// The outline of a region on the canvas. A solid brush fills it once; any other brush style
// fills it translucently and draws the hatch over it, darker and at three times device size
// at every zoom, so the pattern stays readable. A release on the outline announces a click.
class QGraphicsSelectablePathItem : public QObject, public QGraphicsPathItem, public LayeredItem
{
    Q_OBJECT

public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr, QObject *parentObject = nullptr);
    ~QGraphicsSelectablePathItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    // The extent of the outline's points, widened by as far as the pen's caps and joins reach:
    // a plain path item strokes its whole outline to find its bounds.
    QRectF boundingRect() const override;

    Look layerLook() const override;
    QGraphicsItem *layerItem() override { return this; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    // The bounds and the outline and pen they were taken from.
    mutable QPainterPath m_boundsPath;
    mutable QPen m_boundsPen;
    mutable QRectF m_bounds;
    mutable bool m_boundsKnown = false;
};
