#pragma once

#include <QPointF>

// Asked by a control-point marker for the position to take while it is moved; the owner
// snaps the position and moves its region's point. This base keeps the proposed position.
class QGraphicsMovableItemDelegate
{
public:
    virtual ~QGraphicsMovableItemDelegate();

    virtual QPointF itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift, bool control,
                                         bool alt);
};
