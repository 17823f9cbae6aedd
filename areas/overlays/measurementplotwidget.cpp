/*
 * Turns each scan into canvas items, with one flag per layer and one per form deciding what shows.
 * PlotMeasurementResponse feeds plotRanges, which limits the points to the maximum range and
 * passes the result to the outline, the detection plot and the visible rays and markers. Detection
 * steps are merely stored by setDetectionStep and drawn with the next points, so they must come
 * before the scan they belong to. A new maximum range or error handling likewise acts from the
 * next scan on.
 */
#include "areas/overlays/measurementplotwidget.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "areas/items/qgraphicslinegroup.h"
#include "areas/items/qgraphicspointgroup.h"
#include "areas/items/scanoutlineitem.h"
#include "areas/overlays/measurementdetectionplotwidget.h"
#include "areas/overlays/overlayitemgroup.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

namespace {

// Equal to the bit: signed zeros, which turn the pulled-in direction, differ.
bool sameBits(const QPointF &a, const QPointF &b)
{
    // QPointF's own == accepts nearly equal values. Comparing bytes also tells 0.0 from -0.0: for
    // x = -1 the angle from atan2 is pi with the first as y and -pi with the second.
    return std::memcmp(&a, &b, sizeof(QPointF)) == 0;
}

} // namespace

MeasurementPlotWidget::MeasurementPlotWidget(QObject *parent)
    : QObject(parent)
{
    m_group = new OverlayItemGroup(&m_groupAlive);
    m_rangesRays = new QGraphicsLineGroup(m_group);
    m_rangesPoints = new QGraphicsPointGroup(m_group);
    m_rangesPolygon = new ScanOutlineItem(m_group);
    m_intensitiesRays = new QGraphicsLineGroup(m_group);
    m_intensitiesPoints = new QGraphicsPointGroup(m_group);
    m_intensitiesPolygon = new ScanOutlineItem(m_group);
    m_detection = new MeasurementDetectionPlotWidget;

    setRangesColor(QColor(Qt::blue));
    setIntensitiesColor(QColor(Qt::magenta));
    applyVisibility();
}

MeasurementPlotWidget::~MeasurementPlotWidget()
{
    // The detection plot was made without a parent and has its own item group, so it is deleted
    // here even when a scene has already deleted m_group.
    delete m_detection;
    if (!m_groupAlive)
        return;
    m_group->release();
    if (m_group->scene())
        m_group->scene()->removeItem(m_group);
    delete m_group;
}

QGraphicsItemGroup *MeasurementPlotWidget::itemGroup() const
{
    return m_groupAlive ? m_group : nullptr;
}

void MeasurementPlotWidget::setActive(bool arg)
{
    if (m_active == arg)
        return;
    m_active = arg;
    emit activeChanged(arg);
}

void MeasurementPlotWidget::setMaxRange(double maxRange)
{
    m_maxRange = maxRange;
}

void MeasurementPlotWidget::setErrorRangeAsZero(bool value)
{
    m_errorRangeAsZero = value;
}

QColor MeasurementPlotWidget::lineColor(const QColor &color)
{
    // Blue (0, 0, 255) has no CMYK black, so its line colour is (0, 0, 50); black itself has 255,
    // and the sum of 305 is cut to 255.
    QColor line = color;
    line.setBlue(qMin(255, color.toCmyk().black() + 50));
    return line;
}

void MeasurementPlotWidget::applyColor(const QColor &color, QGraphicsPathItem *polygon, QGraphicsLineGroup *rays,
                                       QGraphicsPointGroup *points)
{
    const QColor line = lineColor(color);
    points->setColor(line);
    rays->setColor(line);
    QPen pen(line);
    pen.setCosmetic(true);
    polygon->setPen(pen);
    QColor fill = color;
    fill.setAlphaF(0.25);
    polygon->setBrush(QBrush(fill, Qt::SolidPattern));
}

void MeasurementPlotWidget::setRangesColor(QColor color)
{
    if (m_groupAlive)
        applyColor(color, m_rangesPolygon, m_rangesRays, m_rangesPoints);
}

void MeasurementPlotWidget::setIntensitiesColor(QColor color)
{
    if (m_groupAlive)
        applyColor(color, m_intensitiesPolygon, m_intensitiesRays, m_intensitiesPoints);
}

void MeasurementPlotWidget::applyVisibility()
{
    if (!m_groupAlive)
        return;
    m_rangesRays->setVisible(m_rangesVisible && m_line);
    m_rangesPolygon->setVisible(m_rangesVisible && m_polygon);
    m_rangesPoints->setVisible(m_rangesVisible && m_point);
    m_intensitiesRays->setVisible(m_intensitiesVisible && m_line);
    m_intensitiesPolygon->setVisible(m_intensitiesVisible && m_polygon);
    m_intensitiesPoints->setVisible(m_intensitiesVisible && m_point);
}

void MeasurementPlotWidget::setRangesVisible(bool value)
{
    if (m_rangesVisible == value)
        return;
    m_rangesVisible = value;
    applyVisibility();
}

void MeasurementPlotWidget::setIntensitiesVisible(bool value)
{
    if (m_intensitiesVisible == value)
        return;
    m_intensitiesVisible = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotPlygon(bool value)
{
    if (m_polygon == value)
        return;
    m_polygon = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotLine(bool value)
{
    if (m_line == value)
        return;
    m_line = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotPoint(bool value)
{
    if (m_point == value)
        return;
    m_point = value;
    applyVisibility();
}

void MeasurementPlotWidget::setPlotPlygonOrPoint(bool value)
{
    setPlotPlygon(value);
    setPlotPoint(!value);
    setPlotLine(!value);
}

QPolygonF MeasurementPlotWidget::outlinePolygon(const QVector<QPointF> &points)
{
    // Three points make five corners. Starting and ending at the origin gives the filled area the
    // shape of a fan around the scanner; an empty scan leaves two corners at the origin and
    // nothing to fill.
    QPolygonF polygon(points.size() + 2);
    QPointF *out = polygon.data();
    out[0] = QPointF(0, 0);
    std::copy(points.constBegin(), points.constEnd(), out + 1);
    out[points.size() + 1] = QPointF(0, 0);
    return polygon;
}

void MeasurementPlotWidget::PlotMeasurementResponse(MeasurementResponse response)
{
    if (!m_active)
        return;
    plotRanges(response.points(0.0, 0.0, 0.0, 0, 0));
    // Hidden intensity layers keep what they had: their points are not even computed.
    if (m_groupAlive
        && (m_intensitiesPolygon->isVisible() || m_intensitiesPoints->isVisible() || m_intensitiesRays->isVisible()))
        plotIntensities(response.intensityPoints(0.0, 0.0, 0.0, 0));
}

void MeasurementPlotWidget::plotRanges(const QVector<QPointF> &points)
{
    if (!m_groupAlive)
        return;
    QVector<QPointF> ranged(points.size());
    QPointF *out = ranged.data();
    const double pulledIn = m_maxRange + m_outOfRangeMargin;
    // The squared distance decides all but the points next to the range's edge, which the
    // distance itself decides as always: far cheaper, the same answers.
    const double squaredRange = m_maxRange * m_maxRange;
    // Squaring loses the sign, so for a zero or negative range the distance decides alone.
    const bool bySquares = m_maxRange > 0.0;
    // The margin is far wider than the rounding error of the squares. With a range of 20000 it
    // leaves only points within about 0.00001 of the edge to the slower hypot.
    const double surelyWithin = squaredRange * (1.0 - 1e-9);
    const double surelyBeyond = squaredRange * (1.0 + 1e-9);
    const auto within = [&](const QPointF &p) {
        const double squared = p.x() * p.x() + p.y() * p.y();
        if (bySquares && squared < surelyWithin)
            return true;
        if (bySquares && squared > surelyBeyond)
            return false;
        return std::hypot(p.x(), p.y()) <= m_maxRange;
    };
    // Another pull-in distance makes the remembered positions wrong, so all are dropped; a scan
    // longer than the list also starts it anew. A shorter scan keeps the list with its extra
    // entries.
    if (!(m_pulledIn == pulledIn) || m_pulled.size() < points.size()) {
        m_pulled = QVector<PulledPoint>(qMax(m_pulled.size(), points.size()));
        m_pulledIn = pulledIn;
    }
    PulledPoint *pulled = m_pulled.data();
    for (const QPointF &p : points) {
        // Zeroing is tested before the remembered positions, which therefore hold only pulled-in
        // points.
        if (within(p)) {
            *out = p;
        } else if (m_errorRangeAsZero) {
            *out = QPointF(0, 0);
        } else if (pulled->known && sameBits(pulled->from, p)) {
            *out = pulled->to;
        } else {
            // With a range of 20000 and the margin of 100, a point at (30000, 0) lands on (20100,
            // 0): the direction stays, the distance becomes pulledIn.
            const double theta = std::atan2(p.y(), p.x());
            *out = QPointF(std::cos(theta) * pulledIn, std::sin(theta) * pulledIn);
            pulled->from = p;
            pulled->to = *out;
            pulled->known = true;
        }
        // Both pointers move for every point, whichever branch ran, so an entry stays with its
        // step even when the point was in range.
        ++pulled;
        ++out;
    }
    m_rangesPolygon->setOutline(outlinePolygon(ranged));
    // The detection plot picks its marks by step number, so it needs one point per step in scan
    // order. Getting the pulled-in points puts its marks on the drawn outline.
    m_detection->setPoints(ranged);
    // Hidden rays and points are not updated; once shown, they get their data from the next scan.
    if (m_rangesRays->isVisible())
        m_rangesRays->setLines(ranged);
    if (m_rangesPoints->isVisible())
        m_rangesPoints->setPoints(ranged);
}

void MeasurementPlotWidget::plotIntensities(const QVector<QPointF> &points)
{
    if (!m_groupAlive)
        return;
    if (m_intensitiesPolygon->isVisible())
        m_intensitiesPolygon->setOutline(outlinePolygon(points));
    if (m_intensitiesPoints->isVisible())
        m_intensitiesPoints->setPoints(points);
    if (m_intensitiesRays->isVisible())
        m_intensitiesRays->setLines(points);
}

void MeasurementPlotWidget::setDetectionStep(SafetyData::SafetyOperatingStatus status)
{
    if (!m_active)
        return;
    m_detection->setDetectionSteps(status.detectionStep);
}

void MeasurementPlotWidget::clear()
{
    plotRanges(QVector<QPointF>());
    if (m_groupAlive) {
        // Cleared even when hidden, unlike in plotIntensities, so that showing the layer later
        // does not bring back an old scan.
        m_intensitiesPolygon->setOutline(outlinePolygon(QVector<QPointF>()));
        m_intensitiesPoints->setPoints(QVector<QPointF>());
        m_intensitiesRays->setLines(QVector<QPointF>());
    }
    m_intensitiesVisible = false;
    applyVisibility();
}

void MeasurementPlotWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings) {
        m_detection->setLayerCounts(0, 0);
        return;
    }
    // Dual protection takes two protection layers and no warnings; otherwise, also without an
    // auxiliary setting, there are one protection and two warning layers. Either call drops the
    // stored detection steps, so marks return only after new steps and another scan.
    const AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    if (auxiliary && auxiliary->dualProtectionEnabled())
        m_detection->setLayerCounts(2, 0);
    else
        m_detection->setLayerCounts(1, 2);
}

void MeasurementPlotWidget::setProtectionDetectionVisible(int index, bool visible)
{
    // The index counts within its own kind; the detection plot ignores one beyond the current
    // count.
    m_detection->setProtectionVisible(index, visible);
}

void MeasurementPlotWidget::setWarningDetectionVisible(int index, bool visible)
{
    m_detection->setWarningVisible(index, visible);
}

void MeasurementPlotWidget::setProtectionDetectionColor(int index, QColor color)
{
    m_detection->setProtectionColor(index, color);
}

void MeasurementPlotWidget::setWarningDetectionColor(int index, QColor color)
{
    m_detection->setWarningColor(index, color);
}
