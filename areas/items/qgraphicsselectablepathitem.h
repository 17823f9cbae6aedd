#pragma once

#include <QGraphicsPathItem>
#include <QObject>

// The outline of a region on the canvas. A solid brush fills it once; any other brush style
// fills it translucently and draws the hatch over it, darker and at three times device size
// at every zoom, so the pattern stays readable. A release on the outline announces a click.
class QGraphicsSelectablePathItem : public QObject, public QGraphicsPathItem
{
    Q_OBJECT

public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr, QObject *parentObject = nullptr);
    ~QGraphicsSelectablePathItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
