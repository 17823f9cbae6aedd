/*
 * Implements a rectangular marker that the user selects, drags and deletes. Mouse events record
 * the drag state and modifier keys in members; the base class then moves the item, and itemChange
 * passes that state to the delegate, whose answer becomes the position. Signals carry only the
 * marker's id, and acting on them is left to the receivers. Painting is skipped where a view's
 * picture already holds the marker.
 */
#include "areas/items/qgraphicsmovableitem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include "areas/items/qgraphicsmovableitemdelegate.h"

QGraphicsMovableItem::QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_rect(rect)
{
    // ItemSendsScenePositionChanges makes Qt announce position changes to itemChange; without it
    // the delegate would never be asked.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable
             | QGraphicsItem::ItemSendsScenePositionChanges);
    setPos(rect.x(), rect.y());
    setCursor(Qt::SizeAllCursor);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

QGraphicsMovableItem::~QGraphicsMovableItem() = default;

void QGraphicsMovableItem::setId(int id)
{
    m_id = id;
}

int QGraphicsMovableItem::id() const
{
    return m_id;
}

void QGraphicsMovableItem::setDelegate(QGraphicsMovableItemDelegate *delegate)
{
    m_delegate = delegate;
}

QGraphicsMovableItemDelegate *QGraphicsMovableItem::delegate() const
{
    return m_delegate;
}

QColor QGraphicsMovableItem::normalColor() const
{
    return m_normalColor;
}

QColor QGraphicsMovableItem::selectedColor() const
{
    return m_selectedColor;
}

QRectF QGraphicsMovableItem::rect() const
{
    return m_rect;
}

void QGraphicsMovableItem::setNormalColor(const QColor &color)
{
    m_normalColor = color;
    update();
}

void QGraphicsMovableItem::setSelectedColor(const QColor &color)
{
    m_selectedColor = color;
    update();
}

void QGraphicsMovableItem::setRect(const QRectF &rect)
{
    // Has to come before m_rect changes, since the scene must learn of the change while
    // boundingRect still returns the old area.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF QGraphicsMovableItem::boundingRect() const
{
    return m_rect;
}

void QGraphicsMovableItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    if (paintedByLayer(painter, widget))
        return;
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    painter->setPen(pen);
    // layerLook makes the same colour choice; the two must stay in step, or a view would not
    // notice that its picture is outdated.
    painter->setBrush(QBrush(isSelected() ? m_selectedColor : m_normalColor));
    painter->drawRect(m_rect);
}

// itemChange receives no event, so the keys are kept in members for it.
void QGraphicsMovableItem::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_shift = modifiers.testFlag(Qt::ShiftModifier);
    m_control = modifiers.testFlag(Qt::ControlModifier);
    m_alt = modifiers.testFlag(Qt::AltModifier);
}

void QGraphicsMovableItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class goes first, so a left click has already updated the selection when the signal
    // goes out.
    QGraphicsObject::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    readModifiers(event->modifiers());
    emit selected(m_id);
    // An item has to accept the press to be sent the moves and the release that follow.
    event->accept();
}

void QGraphicsMovableItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Known before the base class moves the item: the delegate is asked during that move, so it
    // must see this move as a drag with this move's keys. A drag whose only move arrived as one
    // event otherwise never reached the owner, and keys changed mid-drag applied one move late.
    m_dragging = m_pressed;
    readModifiers(event->modifiers());
    QGraphicsObject::mouseMoveEvent(event);
    event->accept();
}

void QGraphicsMovableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    // Cleared before the signal, so a receiver that moves the marker is not taken for a drag. A
    // click without any movement also emits placed; a right button release does not.
    m_pressed = false;
    m_dragging = false;
    readModifiers(event->modifiers());
    if (event->button() == Qt::LeftButton)
        emit placed(m_id);
    event->accept();
}

void QGraphicsMovableItem::keyPressEvent(QKeyEvent *event)
{
    QGraphicsObject::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Minus:
        // Only announces the wish; the marker does not remove itself.
        emit deleted(m_id);
        break;
    default:
        break;
    }
}

LayeredItem::Look QGraphicsMovableItem::layerLook() const
{
    // The pen is left out because paint always uses the same one. Selection shows up through the
    // brush.
    Look look;
    look.rect = m_rect;
    look.brush = QBrush(isSelected() ? m_selectedColor : m_normalColor);
    return look;
}

QVariant QGraphicsMovableItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    noteItemChange(change);
    // Applies to moves from code as well, with dragging false, unless signals are blocked. Qt
    // takes the returned value as the new position, so the delegate can snap or refuse a move.
    if (change == QGraphicsItem::ItemPositionChange && !signalsBlocked() && m_delegate) {
        // The delegate is offered whole coordinates: (10.6, 3.2) becomes (11, 3). Without a
        // delegate the position is not rounded.
        const QPointF rounded(value.toPointF().toPoint());
        return m_delegate->itemPositionChanging(m_id, rounded, m_dragging, m_shift, m_control, m_alt);
    }
    return QGraphicsObject::itemChange(change, value);
}
