#include "areas/items/scanoutlineitem.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QWidget>

#include "areas/items/backdropsource.h"

namespace {

// The points of a path that is one run of straight lines, or none.
QPolygonF straightRun(const QPainterPath &path)
{
    const int count = path.elementCount();
    if (count < 2 || !path.elementAt(0).isMoveTo())
        return QPolygonF();
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (i > 0 && !element.isLineTo())
            return QPolygonF();
        polygon.append(QPointF(element.x, element.y));
    }
    return polygon;
}

// Which sides of the device rectangle, widened by the margin, a point lies beyond.
int beyondSides(const QPointF &point, const QRectF &device, qreal margin)
{
    return (point.x() < device.left() - margin ? 1 : 0) | (point.x() > device.right() + margin ? 2 : 0)
        | (point.y() < device.top() - margin ? 4 : 0) | (point.y() > device.bottom() + margin ? 8 : 0);
}

// The polygon with every run of points that lie beyond one and the same side of the widened
// device rectangle shortened to its first and last point. The run and its shortcut enclose no
// point of the rectangle and lie wholly beyond its side: fill (either rule) and aliased
// hairline stroke are the same in the rectangle to the pixel, for less work.
QPolygonF withoutHiddenRuns(const QPolygonF &polygon, const QRectF &device, qreal margin)
{
    const int count = polygon.size();
    if (count < 3)
        return polygon;
    QPolygonF kept;
    kept.reserve(count);
    const QPointF *points = polygon.constData();
    kept.append(points[0]);
    int common = beyondSides(points[0], device, margin);
    int next = beyondSides(points[1], device, margin);
    for (int i = 1; i < count - 1; ++i) {
        const int sides = next;
        next = beyondSides(points[i + 1], device, margin);
        // Left out while the run from the last kept point through the next one shares a side.
        if ((common & sides & next) != 0) {
            common &= sides;
            continue;
        }
        kept.append(points[i]);
        common = sides;
    }
    kept.append(points[count - 1]);
    return kept.size() == count ? polygon : kept;
}

} // namespace

ScanOutlineItem::ScanOutlineItem(QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
{
}

void ScanOutlineItem::setOutline(const QPainterPath &path)
{
    applyOutline(path, straightRun(path));
}

void ScanOutlineItem::setOutline(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    applyOutline(path, polygon.size() >= 2 ? polygon : QPolygonF());
}

void ScanOutlineItem::applyOutline(const QPainterPath &path, const QPolygonF &straight)
{
    // The old bounds go to the scene before the new ones replace them.
    prepareGeometryChange();
    m_empty = path.isEmpty();
    m_polygon = straight;
    // Over straight lines the bounds of the path are those of its points. The path keeps them,
    // and the next outline compared with it needs them.
    m_extent = m_empty ? QRectF() : !m_polygon.isEmpty() ? path.boundingRect() : path.controlPointRect();
    setPath(path);
}

QRectF ScanOutlineItem::boundingRect() const
{
    return m_empty ? QRectF() : strokeBounds(m_extent, pen());
}

QRectF ScanOutlineItem::strokeBounds(const QRectF &extent, const QPen &pen)
{
    // Caps and bevelled or round joins reach at most one pen width beyond the path's points,
    // mitred joins at most half a width and their miter limit in widths.
    if (pen.style() == Qt::NoPen)
        return extent;
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    const qreal reach = pen.widthF() * (mitred ? 0.5 + qMax<qreal>(1.0, pen.miterLimit()) : 1.0);
    return extent.adjusted(-reach, -reach, reach, reach);
}

bool ScanOutlineItem::paintsAsPolygon(const QPainter *painter, const QStyleOptionGraphicsItem *option) const
{
    return paintsAsPolygon(option && (option->state & QStyle::State_Selected), painter->worldTransform());
}

bool ScanOutlineItem::paintsAsPolygon(bool selected, const QTransform &deviceTransform) const
{
    // A pen whose width follows the zoom and a patterned brush follow the painter's transform:
    // they are drawn as a plain path item draws them.
    const QPen &outlinePen = pen();
    const Qt::BrushStyle fill = brush().style();
    return !m_polygon.isEmpty() && !selected && (outlinePen.style() == Qt::NoPen || outlinePen.isCosmetic())
        && (fill == Qt::NoBrush || fill == Qt::SolidPattern) && deviceTransform.isAffine();
}

QColor ScanOutlineItem::translucentFill() const
{
    const QColor fill = brush().color();
    return brush().style() == Qt::SolidPattern && fill.alpha() > 0 && fill.alpha() < 255 ? fill : QColor();
}

QColor ScanOutlineItem::layableBlend(const QTransform &deviceTransform) const
{
    if (!paintsAsPolygon(isSelected(), deviceTransform) || path().fillRule() != Qt::OddEvenFill)
        return QColor();
    return translucentFill();
}

void ScanOutlineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    auto *source = widget ? dynamic_cast<BackdropSource *>(widget->parentWidget()) : nullptr;
    if (!paintsAsPolygon(painter, option)) {
        // A blended picture laid for this paint is taken back first.
        if (source)
            source->plainBackdrop(this, painter, QColor());
        QGraphicsPathItem::paint(painter, option, widget);
        return;
    }
    // A path is filled as if closed: the same as a filled polygon, which the painter fills far
    // faster than a general path. Fill and stroke are drawn in device pixels, which the painter
    // maps them to anyway.
    const QTransform transform = painter->worldTransform();
    const QPolygonF device = transform.map(m_polygon);
    // Aliased on a raster device, what lies wholly beyond one side of it is left out: a fill of
    // either rule and a solid hairline stroke give the same pixels without it. Other pens are
    // stroked through every point.
    const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    const bool aliased = raster && !painter->testRenderHint(QPainter::Antialiasing);
    const QPolygonF shown = aliased
        ? withoutHiddenRuns(device, QRectF(0.0, 0.0, painter->device()->width(), painter->device()->height()), 4.0)
        : device;
    const QPen &outlinePen = pen();
    const bool hairline = outlinePen.isCosmetic() && outlinePen.widthF() <= 1.0 && outlinePen.style() == Qt::SolidLine;
    const QColor fill = translucentFill();
    // Where the view laid its picture with the fill blended in, the inside is done: the outside
    // gets the plain picture back, filled odd-even as the device's rectangle and the outline.
    const QImage plain = source && path().fillRule() == Qt::OddEvenFill
        ? source->plainBackdrop(this, painter, fill)
        : source ? source->plainBackdrop(this, painter, QColor()) : QImage();
    painter->setWorldTransform(QTransform());
    if (!plain.isNull()) {
        QPainterPath outside;
        outside.addPolygon(shown);
        outside.addRect(QRectF(-2.0, -2.0, plain.width() + 4.0, plain.height() + 4.0));
        outside.setFillRule(Qt::OddEvenFill);
        painter->setPen(Qt::NoPen);
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(QPointF(0.0, 0.0));
        painter->setBrush(QBrush(plain));
        painter->drawPath(outside);
        painter->setBrushOrigin(origin);
    } else if (brush().style() != Qt::NoBrush) {
        painter->setPen(Qt::NoPen);
        // A translucent colour over the view's picture alone is the picture with the colour
        // blended in: copied from the view's blended picture, where it has one.
        const QImage backdrop = source && fill.isValid() ? source->blendedBackdrop(this, painter, fill) : QImage();
        if (backdrop.isNull()) {
            painter->setBrush(brush());
            painter->drawPolygon(shown, path().fillRule());
        } else {
            const QPointF origin = painter->brushOrigin();
            painter->setBrushOrigin(QPointF(0.0, 0.0));
            painter->setBrush(QBrush(backdrop));
            painter->drawPolygon(shown, path().fillRule());
            painter->setBrushOrigin(origin);
        }
    }
    if (pen().style() != Qt::NoPen) {
        painter->setPen(pen());
        painter->setBrush(Qt::NoBrush);
        // Stroked as a path: a run that ends where it began is joined there, as the path item does.
        QPainterPath stroke;
        stroke.addPolygon(hairline ? shown : device);
        painter->drawPath(stroke);
    }
    painter->setWorldTransform(transform);
}
