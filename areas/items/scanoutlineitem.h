#pragma once

#include <QGraphicsPathItem>
#include <QPolygonF>
#include <QRectF>

class QPen;

// An outline that changes with every scan. A plain path item strokes its whole path to find its
// bounds whenever the path changes; this one takes the extent of the path's points, widened by
// as far as the pen's caps and joins can reach, which covers every pixel the stroke can reach.
// Its path is set through setOutline only, which keeps the bounds with the path. A path of
// straight lines only (a scan) is painted as a polygon fill and a polyline in device pixels,
// which gives the pixels a plain path item paints at a fraction of the cost of a general path.
class ScanOutlineItem : public QGraphicsPathItem
{
public:
    explicit ScanOutlineItem(QGraphicsItem *parent = nullptr);

    void setOutline(const QPainterPath &path);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The extent of a path's points widened by as far as the pen's caps and joins can reach.
    static QRectF strokeBounds(const QRectF &extent, const QPen &pen);

private:
    bool paintsAsPolygon(const QPainter *painter, const QStyleOptionGraphicsItem *option) const;

    QRectF m_extent;
    bool m_empty = true;
    // The path's points when it is one run of straight lines, else empty.
    QPolygonF m_polygon;
};
