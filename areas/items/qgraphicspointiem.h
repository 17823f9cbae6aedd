#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>

// One measured scan point: a disc of a few device pixels (cosmetic round-capped pen),
// whatever the zoom.
class QGraphicsPointIem : public QGraphicsItem
{
public:
    enum { Type = UserType + 101 };

    explicit QGraphicsPointIem(QGraphicsItem *parent = nullptr);

    void setSize(float size);
    void setColor(const QColor &color);
    float size() const;
    QColor color() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override;

private:
    float m_size = 4.0f;
    QPen m_pen;
    QColor m_color = QColor(0, 138, 255);
};
