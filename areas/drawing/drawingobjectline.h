/*
 * Declares a tool whose drag is reported twice on release, first by its own line signal and then
 * by the one all tools share.
 */
#pragma once

#include "areas/items/layeredshapeitem.h"

#include "areas/drawing/drawingobject.h"

// The straight-line tool: a left press starts the line, the release ends it.
class DrawingObjectLine : public DrawingObject
{
    Q_OBJECT

public:
    explicit DrawingObjectLine(QObject *parent = nullptr);
    ~DrawingObjectLine() override;

    void mousePress(QPointF pos, Qt::MouseButton button) override;
    void mouseMove(QPointF pos, Qt::MouseButton button) override;
    void mouseRelease(QPointF pos, Qt::MouseButton button) override;
    void cancel() override;
    // Points into this object, so the result must not be used after the tool is gone.
    QGraphicsItem *graphicsItem() override;

signals:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    LayeredShapeItem<QGraphicsLineItem> m_preview;
};
