/*
 * Supplies the default answer to a marker's move, the proposed position unchanged, so a subclass
 * overrides it only to snap or restrict moves.
 */
#include "areas/items/qgraphicsmovableitemdelegate.h"

QGraphicsMovableItemDelegate::~QGraphicsMovableItemDelegate() = default;

QPointF QGraphicsMovableItemDelegate::itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift,
                                                           bool control, bool alt)
{
    Q_UNUSED(id)
    Q_UNUSED(dragging)
    Q_UNUSED(shift)
    Q_UNUSED(control)
    Q_UNUSED(alt)
    return newPosition;
}
