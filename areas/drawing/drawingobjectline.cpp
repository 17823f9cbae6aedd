/*
 * Turns a left drag into one line segment. The press stores the start, moves stretch the preview
 * from there to the pointer, and the release empties the preview and reports both ends.
 */
#include "areas/drawing/drawingobjectline.h"

#include <QPen>

DrawingObjectLine::DrawingObjectLine(QObject *parent)
    : DrawingObject(parent)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    m_preview.setPen(pen);
}

DrawingObjectLine::~DrawingObjectLine() = default;

void DrawingObjectLine::mousePress(QPointF pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_active = true;
    m_start = pos;
}

void DrawingObjectLine::mouseMove(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active)
        m_preview.setLine(QLineF(m_start, pos));
}

// The button is not looked at, so the release of any button ends the drag; without a started drag
// nothing is reported.
void DrawingObjectLine::mouseRelease(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active) {
        m_preview.setLine(QLineF());
        emit onLineDrawn(m_start, pos);
        emit onDrawingReady(m_start, pos);
    }
    m_active = false;
}

void DrawingObjectLine::cancel()
{
    m_preview.setLine(QLineF());
    emit onDrawingReady(QPointF(), QPointF());
    m_active = false;
}

QGraphicsItem *DrawingObjectLine::graphicsItem()
{
    return &m_preview;
}
