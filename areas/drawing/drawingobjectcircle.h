#pragma once

#include "areas/items/layeredshapeitem.h"

#include "areas/drawing/drawingobject.h"

// The circle tool: a left press sets the centre, the release a point on the rim.
class DrawingObjectCircle : public DrawingObject
{
    Q_OBJECT

public:
    explicit DrawingObjectCircle(QObject *parent = nullptr);
    ~DrawingObjectCircle() override;

    void mousePress(QPointF pos, Qt::MouseButton button) override;
    void mouseMove(QPointF pos, Qt::MouseButton button) override;
    void mouseRelease(QPointF pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() override;

    // The square around the circle centred on centre that passes through rim.
    static QRectF circleRect(const QPointF &centre, const QPointF &rim);

signals:
    void onCircleDrawn(QPointF startPt, QPointF endPt);

private:
    LayeredShapeItem<QGraphicsEllipseItem> m_preview;
};
