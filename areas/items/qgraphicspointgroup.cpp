/*
 * Shows a list of points as dot items, reusing its children from call to call. Size and colour are
 * kept in the group and applied to the dots whenever points are set.
 */
#include "areas/items/qgraphicspointgroup.h"

#include "areas/items/qgraphicspointiem.h"

QGraphicsPointGroup::QGraphicsPointGroup(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
}

void QGraphicsPointGroup::setSize(float size)
{
    // Existing dots take the new size only at the next setPoints.
    m_size = size;
}

void QGraphicsPointGroup::setColor(const QColor &color)
{
    m_color = color;
    // An invalid colour is stored but not passed on, so the dots keep the one they have.
    if (!m_color.isValid())
        return;
    const QList<QGraphicsItem *> children = childItems();
    // Hidden dots are recoloured as well.
    for (QGraphicsItem *child : children) {
        if (auto *dot = qgraphicsitem_cast<QGraphicsPointIem *>(child))
            dot->setColor(m_color);
    }
}

void QGraphicsPointGroup::setPoints(const QVector<QPointF> &points)
{
    const QList<QGraphicsItem *> children = childItems();
    const int count = points.size();
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *child = i < children.size() ? children.at(i) : nullptr;
        auto *dot = qgraphicsitem_cast<QGraphicsPointIem *>(child);
        // A reused dot may have been hidden by an earlier, shorter list.
        if (dot) {
            dot->show();
        } else {
            dot = new QGraphicsPointIem(this);
        }
        dot->setSize(m_size);
        // Until the group is given a colour its dots keep their own.
        if (m_color.isValid())
            dot->setColor(m_color);
        dot->setPos(points.at(i));
    }
    // Surplus dots stay as children for a later, longer list: 4 dots and 1 point hide indexes 1 to
    // 3.
    for (int i = count; i < children.size(); ++i)
        children.at(i)->hide();
}

float QGraphicsPointGroup::size() const
{
    return m_size;
}

QColor QGraphicsPointGroup::color() const
{
    return m_color;
}
