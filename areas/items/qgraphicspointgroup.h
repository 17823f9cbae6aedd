#pragma once

#include <QColor>
#include <QGraphicsItemGroup>
#include <QPointF>
#include <QVector>

// A cloud of scan points. Its dots are reused from one scan to the next: a scan with fewer
// points hides the surplus dots and keeps them, so the group grows to the largest point
// count it was ever given and never deletes a dot.
class QGraphicsPointGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsPointGroup(QGraphicsItem *parent = nullptr);

    // Applies to the dots placed afterwards.
    void setSize(float size);
    // Stores the colour and recolours every dot.
    void setColor(const QColor &color);
    void setPoints(const QVector<QPointF> &points);

    float size() const;
    QColor color() const;

private:
    QColor m_color;
    float m_size = 4.0f;
};
