/*
 * Builds a chain of segments from single clicks. Each left click's release makes its position the
 * start of the next segment, so m_start outlives the click while m_active covers only press to
 * release. Only cancel resets m_start and thereby ends the chain.
 */
#include "areas/drawing/drawingobjectmultiline.h"

#include <QPen>

DrawingObjectMultiLine::DrawingObjectMultiLine(QObject *parent)
    : DrawingObject(parent)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    m_preview.setPen(pen);
}

DrawingObjectMultiLine::~DrawingObjectMultiLine() = default;

void DrawingObjectMultiLine::mouseDoubleClick(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(pos)
    Q_UNUSED(button)
    cancel();
}

void DrawingObjectMultiLine::mousePress(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(pos)
    if (button == Qt::LeftButton)
        m_active = true;
    else if (button == Qt::RightButton)
        cancel();
}

void DrawingObjectMultiLine::mouseMove(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    // The rubber band follows the pointer between clicks as well.
    if (!isNullPoint(m_start))
        m_preview.setLine(QLineF(m_start, pos));
}

void DrawingObjectMultiLine::mouseRelease(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active) {
        // The first click has nothing to connect to: clicks at (1, 1), (4, 1) and (4, 5) report
        // two segments, the second from (4, 1) to (4, 5).
        if (!isNullPoint(m_start))
            emit onLineDrawn(m_start, pos);
        m_start = pos;
        m_preview.setLine(QLineF(pos, pos));
    }
    m_active = false;
}

void DrawingObjectMultiLine::cancel()
{
    m_preview.setLine(QLineF());
    emit onDrawingReady(QPointF(), QPointF());
    // With this cleared, the release that follows a double click adds no vertex.
    m_active = false;
    m_start = QPointF();
}

QGraphicsItem *DrawingObjectMultiLine::graphicsItem()
{
    return &m_preview;
}
