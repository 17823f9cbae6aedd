#pragma once

#include <QGraphicsPathItem>
#include <QRectF>

class QPen;

// An outline that changes with every scan. A plain path item strokes its whole path to find its
// bounds whenever the path changes; this one takes the extent of the path's points, widened by
// as far as the pen's caps and joins can reach, which covers every pixel the stroke can reach. Its path is set through
// setOutline only, which keeps the bounds with the path.
class ScanOutlineItem : public QGraphicsPathItem
{
public:
    explicit ScanOutlineItem(QGraphicsItem *parent = nullptr);

    void setOutline(const QPainterPath &path);
    QRectF boundingRect() const override;

    // The extent of a path's points widened by as far as the pen's caps and joins can reach.
    static QRectF strokeBounds(const QRectF &extent, const QPen &pen);

private:
    QRectF m_extent;
    bool m_empty = true;
};
