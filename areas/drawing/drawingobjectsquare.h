#pragma once

#include "areas/items/layeredshapeitem.h"
#include <QVector>

#include "areas/drawing/drawingobject.h"

// The rectangle tool: an axis-parallel rectangle dragged from one corner to the other,
// reported as its closed outline of five points.
class DrawingObjectSquare : public DrawingObject
{
    Q_OBJECT

public:
    explicit DrawingObjectSquare(QObject *parent = nullptr);
    ~DrawingObjectSquare() override;

    void mousePress(QPointF pos, Qt::MouseButton button) override;
    void mouseMove(QPointF pos, Qt::MouseButton button) override;
    void mouseRelease(QPointF pos, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *graphicsItem() override;

    // The rectangle with the corners a and b, whichever way round they are given.
    static QRectF cornerRect(const QPointF &a, const QPointF &b);

signals:
    void onSquareDrawn(QVector<QPointF> points);

private:
    LayeredShapeItem<QGraphicsRectItem> m_preview;
};
