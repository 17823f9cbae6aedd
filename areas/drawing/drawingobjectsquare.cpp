/*
 * Turns a left drag into an axis-parallel rectangle. Preview and result both come from cornerRect,
 * so what is reported matches what was shown at the same pointer position.
 */
#include "areas/drawing/drawingobjectsquare.h"

#include <QPen>
#include <QtMath>

DrawingObjectSquare::DrawingObjectSquare(QObject *parent)
    : DrawingObject(parent)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    m_preview.setPen(pen);
}

DrawingObjectSquare::~DrawingObjectSquare() = default;

// Taking the smaller coordinates and absolute differences keeps width and height from going
// negative: a (5, 1) and b (2, 3) give left 2, top 1, width 3, height 2.
QRectF DrawingObjectSquare::cornerRect(const QPointF &a, const QPointF &b)
{
    return QRectF(qMin(a.x(), b.x()), qMin(a.y(), b.y()), qAbs(a.x() - b.x()), qAbs(a.y() - b.y()));
}

void DrawingObjectSquare::mousePress(QPointF pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_active = true;
    m_start = pos;
}

void DrawingObjectSquare::mouseMove(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active)
        m_preview.setRect(cornerRect(m_start, pos));
}

void DrawingObjectSquare::mouseRelease(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active) {
        m_preview.setRect(QRectF());
        const QRectF r = cornerRect(m_start, pos);
        // The first corner is repeated to close the outline; the example above gives (2, 1), (5,
        // 1), (5, 3), (2, 3), (2, 1).
        const QVector<QPointF> outline{QPointF(r.left(), r.top()), QPointF(r.left() + r.width(), r.top()),
                                       QPointF(r.left() + r.width(), r.top() + r.height()),
                                       QPointF(r.left(), r.top() + r.height()), QPointF(r.left(), r.top())};
        emit onSquareDrawn(outline);
        // Passes the drag's own points, unsorted, so the start may be any corner of the rectangle.
        emit onDrawingReady(m_start, pos);
    }
    m_active = false;
}

void DrawingObjectSquare::cancel()
{
    m_preview.setRect(QRectF());
    emit onDrawingReady(QPointF(), QPointF());
    m_active = false;
}

QGraphicsItem *DrawingObjectSquare::graphicsItem()
{
    return &m_preview;
}
