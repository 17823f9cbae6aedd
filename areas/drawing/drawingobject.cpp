/*
 * Keeps the enabled switch for the concrete mouse tools, gives them a double click that does
 * nothing unless overridden, and tests whether a point counts as null.
 */
#include "areas/drawing/drawingobject.h"

#include <QtMath>

DrawingObject::DrawingObject(QObject *parent)
    : QObject(parent)
{
}

DrawingObject::~DrawingObject() = default;

bool DrawingObject::isEnabled() const
{
    return m_enabled;
}

void DrawingObject::mouseDoubleClick(QPointF pos, Qt::MouseButton button)
{
    Q_UNUSED(pos)
    Q_UNUSED(button)
}

bool DrawingObject::isNullPoint(const QPointF &point)
{
    return qAbs(point.x()) <= 1e-12 && qAbs(point.y()) <= 1e-12;
}

void DrawingObject::setEnabled(bool value)
{
    m_enabled = value;
    emit onEnabledChanged(value);
}
