/*
 * Draws lines from the group's origin to a list of points, reusing its child items from call to
 * call.
 */
#include "areas/items/qgraphicslinegroup.h"

#include <QGraphicsLineItem>
#include <QPen>

QGraphicsLineGroup::QGraphicsLineGroup(QGraphicsItem *parent)
    : QGraphicsItemGroup(parent)
{
}

void QGraphicsLineGroup::setColor(const QColor &color)
{
    m_color = color;
}

void QGraphicsLineGroup::setLines(const QVector<QPointF> &points)
{
    const QList<QGraphicsItem *> children = childItems();
    const int count = points.size();
    for (int i = 0; i < count; ++i) {
        QGraphicsItem *child = i < children.size() ? children.at(i) : nullptr;
        // The cast gives null for a null child too, so running out of children leads to a new
        // line.
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child);
        if (line) {
            line->show();
        } else {
            line = new QGraphicsLineItem(this);
            QPen pen(m_color);
            // A cosmetic pen keeps its width at any zoom.
            pen.setCosmetic(true);
            line->setPen(pen);
        }
        line->setLine(QLineF(QPointF(0.0, 0.0), points.at(i)));
    }
    // The child list was taken before lines were added, so only old ones are hidden: 5 children
    // and 3 points hide indexes 3 and 4.
    for (int i = count; i < children.size(); ++i)
        children.at(i)->hide();
}

QColor QGraphicsLineGroup::color() const
{
    return m_color;
}
