/*
 * Turns a left drag into a circle: the press stores the centre, moves redraw the preview around
 * it, and the release empties the preview before reporting the centre and the rim point. Moves and
 * releases without a started drag report nothing, because m_active gates them.
 */
#include "areas/drawing/drawingobjectcircle.h"

#include <QLineF>
#include <QPen>

DrawingObjectCircle::DrawingObjectCircle(QObject *parent)
    : DrawingObject(parent)
{
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    m_preview.setPen(pen);
}

DrawingObjectCircle::~DrawingObjectCircle() = default;

// The distance between the points is the radius: centre (10, 0) and rim (13, 4) give d = 5, hence
// a square from (5, -5) with side 10.
QRectF DrawingObjectCircle::circleRect(const QPointF &centre, const QPointF &rim)
{
    const qreal d = QLineF(centre, rim).length();
    return QRectF(centre.x() - d, centre.y() - d, 2 * d, 2 * d);
}

void DrawingObjectCircle::mousePress(QPointF pos, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    m_active = true;
    m_start = pos;
    m_preview.setRect(QRectF());
}

void DrawingObjectCircle::mouseMove(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active)
        m_preview.setRect(circleRect(m_start, pos));
}

void DrawingObjectCircle::mouseRelease(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(button)
    if (m_active) {
        m_preview.setRect(QRectF());
        emit onCircleDrawn(m_start, pos);
        emit onDrawingReady(m_start, pos);
    }
    m_active = false;
}

void DrawingObjectCircle::cancel()
{
    m_preview.setRect(QRectF());
    emit onDrawingReady(QPointF(), QPointF());
    m_active = false;
}

QGraphicsItem *DrawingObjectCircle::graphicsItem()
{
    return &m_preview;
}
