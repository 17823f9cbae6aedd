#pragma once

#include <QGraphicsPathItem>
#include <QPolygonF>
#include <QRectF>

#include "areas/items/backdropblender.h"

class QPen;

// An outline that changes with every scan. A plain path item strokes its whole path to find its
// bounds whenever the path changes; this one takes the extent of the path's points, widened by
// as far as the pen's caps and joins can reach, which covers every pixel the stroke can reach.
// Its path is set through setOutline only, which keeps the bounds with the path. A path of
// straight lines only (a scan) is painted as a polygon fill and a polyline in device pixels,
// which gives the pixels a plain path item paints at a fraction of the cost of a general path.
// A translucent plain fill may be left to the view's blended picture (`BackdropBlender`).
class ScanOutlineItem : public QGraphicsPathItem, public BackdropBlender
{
public:
    explicit ScanOutlineItem(QGraphicsItem *parent = nullptr);

    void setOutline(const QPainterPath &path);
    // The outline through the polygon's points, from the first to the last: the path a path
    // given the polygon holds.
    void setOutline(const QPolygonF &polygon);
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    QColor layableBlend(const QTransform &deviceTransform) const override;

    // The extent of a path's points widened by as far as the pen's caps and joins can reach.
    static QRectF strokeBounds(const QRectF &extent, const QPen &pen);

private:
    void applyOutline(const QPainterPath &path, const QPolygonF &straight);
    bool paintsAsPolygon(const QPainter *painter, const QStyleOptionGraphicsItem *option) const;
    bool paintsAsPolygon(bool selected, const QTransform &deviceTransform) const;
    // The fill colour when it is plain and translucent, else an invalid colour.
    QColor translucentFill() const;

    QRectF m_extent;
    bool m_empty = true;
    // The path's points when it is one run of straight lines, else empty.
    QPolygonF m_polygon;
};
