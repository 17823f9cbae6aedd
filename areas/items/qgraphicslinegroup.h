#pragma once

#include <QColor>
#include <QGraphicsItemGroup>
#include <QPointF>
#include <QVector>

// A fan of beams from the group's origin to many points. Its lines are reused from one scan
// to the next: surplus lines are hidden and kept, never deleted.
class QGraphicsLineGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsLineGroup(QGraphicsItem *parent = nullptr);

    // Only lines created afterwards take the colour.
    void setColor(const QColor &color);
    void setLines(const QVector<QPointF> &points);

    QColor color() const;

private:
    QColor m_color = Qt::green;
};
