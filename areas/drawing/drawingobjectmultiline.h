#pragma once

#include "areas/items/layeredshapeitem.h"

#include "areas/drawing/drawingobject.h"

// The polyline tool: every left click adds a vertex and reports the segment from the previous
// one; a right click, a double click or a cancel closes the polyline. The start point is the
// last vertex; a null start means that no polyline is open.
class DrawingObjectMultiLine : public DrawingObject
{
    Q_OBJECT

public:
    explicit DrawingObjectMultiLine(QObject *parent = nullptr);
    ~DrawingObjectMultiLine() override;

    void mouseDoubleClick(QPointF pos, Qt::MouseButton button) override;
    void mousePress(QPointF pos, Qt::MouseButton button) override;
    void mouseMove(QPointF pos, Qt::MouseButton button) override;
    void mouseRelease(QPointF pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() override;

signals:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    LayeredShapeItem<QGraphicsLineItem> m_preview;
};
