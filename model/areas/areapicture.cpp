/*
 * Paints an area into a QPixmap through one QPainter that render() sets up and passes from helper
 * to helper. The helpers work on a square of side s in picture pixels and share the painter's
 * state, so what one leaves set is still there for the next. Background and grid come first, then
 * the scale labels and regions or, for a no-laser area, a text in place of both. Labels and
 * outlines must be given the same scale, or the picture would misstate distances.
 */
#include "model/areas/areapicture.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

#include <cmath>

namespace {

QPen gridPen(const QColor &color, double width)
{
    QPen pen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

void drawBackground(QPainter &painter, double s)
{
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, s, s), Qt::white);
    // A triangle from the centre to both bottom corners, greying the quarter of the field behind
    // the scanner.
    QPolygonF behind;
    behind << QPointF(s / 2, s / 2) << QPointF(s, s) << QPointF(0, s);
    painter.setBrush(QColor(240, 240, 240));
    painter.drawPolygon(behind);
}

void drawGrid(QPainter &painter, double s, bool axes)
{
    if (axes) {
        painter.setPen(gridPen(Qt::black, 1));
        painter.drawLine(QLineF(s / 2, 0, s / 2, s));
        painter.drawLine(QLineF(0, s / 2, s, s / 2));
    }
    painter.setPen(gridPen(Qt::gray, 0.5));
    painter.drawLine(QLineF(3 * s / 4, 0, 3 * s / 4, s));
    painter.drawLine(QLineF(s / 4, 0, s / 4, s));
    painter.drawLine(QLineF(0, 3 * s / 4, s, 3 * s / 4));
    painter.drawLine(QLineF(0, s / 4, s, s / 4));

    // drawBackground leaves its grey brush set; without this the circles would be filled and cover
    // the lines drawn so far. They mark half and the full scale: 2.5 and 5 metres when the scale
    // is 5.
    painter.setBrush(Qt::NoBrush);
    const QPointF centre(s / 2, s / 2);
    painter.drawEllipse(centre, s / 4, s / 4);
    painter.drawEllipse(centre, s / 2, s / 2);
    painter.drawLine(QLineF(0, 0, 0, s));
    painter.drawLine(QLineF(s / 2, 0, s / 2, s));
    painter.drawLine(QLineF(0, 0, s, 0));
    painter.drawLine(QLineF(0, s / 2, s, s / 2));
}

void drawScaleLabels(QPainter &painter, double s, double d)
{
    const QFontMetrics metrics(painter.font());
    const QString widest = AreaPicture::scaleLabel(d);
    const double tw = metrics.horizontalAdvance(widest) + 14;
    const double th = metrics.height() + 5;

    QFont font = painter.font();
    font.setPointSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Each position is the left end of a text baseline. With d = 5 the bottom edge reads -5m,
    // -2.5m, 0m, 2.5m, 5m; the label in the bottom left corner serves both axes, so the left edge
    // has no -d of its own.
    const struct {
        double value;
        QPointF position;
    } labels[] = {
        { 0, QPointF(s / 2, s) },
        { 0, QPointF(0, s / 2) },
        { -d / 2, QPointF(s / 4 - tw, s) },
        { d, QPointF(s - tw, s) },
        { d / 2, QPointF(3 * s / 4 - tw, s) },
        { -d, QPointF(0, s) },
        { d / 2, QPointF(0, s / 4 + th) },
        { d, QPointF(0, th) },
        { -d / 2, QPointF(0, 3 * s / 4 + th) },
    };
    for (const auto &label : labels) {
        painter.drawText(label.position, AreaPicture::scaleLabel(label.value));
    }
}

void drawLaserOff(QPainter &painter, double s)
{
    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString text = QCoreApplication::translate("AreaObject", "Laser OFF");
    const double width = QFontMetrics(font).horizontalAdvance(text);
    painter.drawText(QPointF(s / 2 - width / 2, s / 2), text);
}

void drawRegions(QPainter &painter, const AreaObject &area, double s, double d)
{
    QVector<QPair<AbstractRegionObject *, QPainterPath>> paths;
    for (const auto &region : area) {
        if (region && region->isEnabled()) {
            paths.append(qMakePair(region.data(), region->regionPath()));
        }
    }
    // Pixels per millimetre: s = 500 and d = 5 give 250 / 5000 = 0.05. A d of 0 would divide by
    // zero, so render() comes here only with a positive scale.
    const double k = (s / 2) / (d * 1000.0);
    painter.translate(s / 2, s / 2);
    // Together with the mirrored x scale this points the region's x axis up and its y axis left:
    // at k = 0.05 the point (1000, 0) lands on (250, 200), straight above the centre.
    painter.rotate(90);
    painter.scale(-k, k);
    painter.setPen(Qt::NoPen);
    for (const auto &entry : qAsConst(paths)) {
        painter.fillPath(entry.second, entry.first->fillBrush());
        QBrush active = entry.first->activeBrush();
        // Undoing the painter's transform leaves only the factor 3, so the pattern has the same
        // size and direction in every picture, whatever its scale.
        QTransform texture = painter.worldTransform().inverted();
        texture.scale(3, 3);
        active.setTransform(texture);
        painter.fillPath(entry.second, active);
    }
}

} // namespace

QString AreaPicture::scaleLabel(double metres)
{
    if (metres == 0) {
        metres = 0;  // no "-0m"
    }
    const bool whole = std::floor(metres) == metres;
    return QStringLiteral("%1%2").arg(QString::number(metres, 'f', whole ? 0 : 1), QStringLiteral("m"));
}

int AreaPicture::scaleMetres(const AreaObject &area)
{
    // Every enabled region of the counted kinds sets the scale, whatever its number: a region
    // switched off before one that is on (as a stored area text may have it), or one numbered
    // beyond its kind's count, would otherwise be drawn past the edge of the picture or set a
    // scale for a region that is not drawn at all.
    double largest = 0;
    for (const auto &region : area) {
        if (!region || !region->isEnabled()) {
            continue;
        }
        const int kind = region->zoneType();
        if (kind != RegionType::ProtectionRegion && kind != RegionType::WarningRegion
            && kind != RegionType::ReferenceRegion) {
            continue;
        }
        if (const auto *object = qobject_cast<const RegionObject *>(region.data())) {
            largest = qMax(largest, object->maxExtent());
        }
    }
    // Extents are in millimetres: 4200 gives 5, and so does 5000. With no counted region the
    // result is 0.
    return int(std::ceil(largest / 1000.0));
}

QPixmap AreaPicture::render(const AreaObject &area)
{
    const double s = Side;
    const QPen framePen(Qt::black);
    // A one pixel outline around a side of 500 covers 501 pixels; without the extra width the
    // right and bottom lines would be cut off.
    QPixmap pixmap(Side + framePen.width(), Side + framePen.width());
    pixmap.fill(Qt::white);

    QPainter painter(&pixmap);
    painter.setPen(framePen);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(0, 0, Side, Side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();

    const double d = scaleMetres(area);
    const bool laserOff = area.isNoLaserArea();
    drawBackground(painter, s);
    drawGrid(painter, s, !laserOff);
    if (!laserOff) {
        drawScaleLabels(painter, s, d);
    }
    if (laserOff) {
        drawLaserOff(painter, s);
    } else if (d > 0) {
        // Regions without any extent give no scale to draw them at.
        drawRegions(painter, area, s, d);
    }

    painter.restore();
    painter.end();
    return pixmap;
}
