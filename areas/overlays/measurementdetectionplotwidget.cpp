/*
 * Draws detection marks over the points of the latest scan, each layer as a polyline with markers.
 * The inputs arrive separately: setLayerCounts lays out the layers, setDetectionSteps stores a
 * range for each, and setPoints stores the scan and redraws. Steps and colours are only stored, so
 * they show at the next redraw. The per-layer lists grow together and share one index. The items
 * belong to a group that a scene may delete, so drawing code checks m_groupAlive first.
 */
#include "areas/overlays/measurementdetectionplotwidget.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPen>

#include "areas/items/qgraphicspointgroup.h"
#include "areas/items/scanoutlineitem.h"
#include "areas/overlays/overlayitemgroup.h"

MeasurementDetectionPlotWidget::MeasurementDetectionPlotWidget(QObject *parent)
    : QObject(parent)
{
    // The group sets m_groupAlive to true as it is built, and to false when it is destroyed
    // without having been released.
    m_group = new OverlayItemGroup(&m_groupAlive);
}

MeasurementDetectionPlotWidget::~MeasurementDetectionPlotWidget()
{
    if (!m_groupAlive)
        return;
    m_group->release();
    // Leaving the scene ends its ownership of the group. Deleting the group then deletes the
    // layers' items, which are its children.
    if (m_group->scene())
        m_group->scene()->removeItem(m_group);
    delete m_group;
}

QGraphicsItemGroup *MeasurementDetectionPlotWidget::itemGroup() const
{
    return m_groupAlive ? m_group : nullptr;
}

void MeasurementDetectionPlotWidget::setLayerCounts(int protectionCount, int warningCount)
{
    // The layers' items went with the group when a scene deleted it.
    if (!m_groupAlive)
        return;
    m_protectionCount = qMax(0, protectionCount);
    m_warningCount = qMax(0, warningCount);
    const int count = m_protectionCount + m_warningCount;
    for (int layer = 0; layer < count; ++layer) {
        if (layer >= m_paths.size()) {
            m_paths.append(new ScanOutlineItem(m_group));
            m_markers.append(new QGraphicsPointGroup(m_group));
            m_ranges.append(qMakePair(int(NoDetection), int(NoDetection)));
            m_active.append(true);
            m_visible.append(true);
            // A layer keeps the colour of the kind it first had.
            m_colors.append(layer < m_warningCount ? m_warningColor : m_protectionColor);
        }
        m_active[layer] = true;
        m_visible[layer] = true;
        // Old steps must not be drawn for an output that may now be of the other kind, as layer 0
        // is when one protection and two warnings become two protections and no warnings.
        m_ranges[layer] = qMakePair(int(NoDetection), int(NoDetection));
    }
    // Surplus layers lose their range as well, so redraw, which walks every layer, gives them an
    // empty outline.
    for (int layer = count; layer < m_paths.size(); ++layer) {
        if (m_paths.at(layer))
            m_paths.at(layer)->hide();
        if (m_markers.at(layer))
            m_markers.at(layer)->hide();
        m_active[layer] = false;
        m_visible[layer] = false;
        m_ranges[layer] = qMakePair(int(NoDetection), int(NoDetection));
    }
}

void MeasurementDetectionPlotWidget::setLayerRange(int layer, int first, int last)
{
    if (layer >= 0 && layer < m_ranges.size())
        m_ranges[layer] = qMakePair(first, last);
}

// With one protection and two warning outputs, entries 0 and 1 go to layer 2, entries 4 and 5 to
// layer 0, entries 6 and 7 to layer 1, and entries 2 and 3 are dropped.
void MeasurementDetectionPlotWidget::setDetectionSteps(const std::array<int, 8> &steps)
{
    for (int pair = 0; pair < 2; ++pair) {
        if (pair < m_protectionCount)
            setLayerRange(m_warningCount + pair, steps[2 * pair], steps[2 * pair + 1]);
    }
    for (int pair = 0; pair < 2; ++pair) {
        if (pair < m_warningCount)
            setLayerRange(pair, steps[4 + 2 * pair], steps[4 + 2 * pair + 1]);
    }
}

void MeasurementDetectionPlotWidget::setPoints(const QVector<QPointF> &points)
{
    m_points = points;
    redraw();
}

QPair<int, int> MeasurementDetectionPlotWidget::drawnSteps(QPair<int, int> range)
{
    // Worked out in 64 bits: a replayed file may hold steps whose sum or difference no int holds.
    const qint64 first = range.first;
    const qint64 last = range.second;
    if (last - first >= 3)
        return qMakePair(int(first + 1), int(last - 1));
    // Short ranges are built around their middle: 10 to 12 gives middle 11 and half 1, so all
    // three steps stay; 10 to 11 gives middle 10 and half 0, so only step 10 is marked. A range of
    // 10 to 13 takes the branch above and becomes 11 to 12.
    const qint64 middle = (first + last) / 2;
    const qint64 half = qMax<qint64>(0, qint64((last - first - 1) * 0.5 + 0.5));
    return qMakePair(int(middle - half), int(middle + half));
}

void MeasurementDetectionPlotWidget::redraw()
{
    if (!m_groupAlive)
        return;
    for (int layer = 0; layer < m_paths.size(); ++layer) {
        ScanOutlineItem *path = m_paths.at(layer);
        QGraphicsPointGroup *markers = m_markers.at(layer);
        const QPair<int, int> range = m_ranges.at(layer);
        QVector<QPointF> points;
        // A reversed range draws nothing, just like the NoDetection pair; the list of points stays
        // empty and the layer is cleared below.
        if (!(range.first == NoDetection && range.second == NoDetection) && range.first <= range.second) {
            // The stored range stays as received: every redraw of the same status draws the
            // same marks.
            const QPair<int, int> steps = drawnSteps(range);
            // Steps outside the scan are cut off. Without points the upper bound is -1 and the
            // loop does not run.
            const int from = qMax(0, steps.first);
            const int to = qMin(m_points.size() - 1, steps.second);
            for (int i = from; i <= to; ++i)
                points.append(m_points.at(i));
        }
        const QColor color = m_colors.at(layer);
        QPen pen(color);
        // A cosmetic pen stays 5 pixels wide at every zoom of the canvas.
        pen.setCosmetic(true);
        pen.setWidth(5);
        // Unchanged pens and brushes are not set again: each setting repaints the layer.
        if (path->pen() != pen)
            path->setPen(pen);
        if (path->brush() != QBrush(Qt::transparent))
            path->setBrush(Qt::transparent);
        QPainterPath line;
        if (!points.isEmpty()) {
            line.moveTo(points.first());
            for (int i = 1; i < points.size(); ++i)
                line.lineTo(points.at(i));
        }
        path->setOutline(line);
        markers->setSize(10);
        markers->setColor(color);
        markers->setPoints(points);
    }
}

void MeasurementDetectionPlotWidget::applyVisibility(int layer)
{
    if (!m_groupAlive)
        return;
    // The callers have checked the index against the current counts, so the lists need no bounds
    // check here.
    const bool visible = m_active.at(layer) && m_visible.at(layer);
    m_paths.at(layer)->setVisible(visible);
    m_markers.at(layer)->setVisible(visible);
}

void MeasurementDetectionPlotWidget::setProtectionVisible(int index, bool visible)
{
    if (index < 0 || index >= m_protectionCount)
        return;
    const int layer = m_warningCount + index;
    m_visible[layer] = visible;
    applyVisibility(layer);
}

void MeasurementDetectionPlotWidget::setWarningVisible(int index, bool visible)
{
    if (index < 0 || index >= m_warningCount)
        return;
    m_visible[index] = visible;
    applyVisibility(index);
}

void MeasurementDetectionPlotWidget::setProtectionColor(int index, const QColor &color)
{
    if (index < 0 || index >= m_protectionCount)
        return;
    m_colors[m_warningCount + index] = color;
}

void MeasurementDetectionPlotWidget::setWarningColor(int index, const QColor &color)
{
    if (index < 0 || index >= m_warningCount)
        return;
    m_colors[index] = color;
}

QGraphicsPathItem *MeasurementDetectionPlotWidget::layerPath(int layer) const
{
    return layer >= 0 && layer < m_paths.size() ? m_paths.at(layer) : nullptr;
}

QGraphicsPointGroup *MeasurementDetectionPlotWidget::layerMarkers(int layer) const
{
    return layer >= 0 && layer < m_markers.size() ? m_markers.at(layer) : nullptr;
}

QPair<int, int> MeasurementDetectionPlotWidget::layerRange(int layer) const
{
    // An index without a layer reads the same as a layer without a detection.
    return layer >= 0 && layer < m_ranges.size() ? m_ranges.at(layer)
                                                  : qMakePair(int(NoDetection), int(NoDetection));
}

QColor MeasurementDetectionPlotWidget::layerColor(int layer) const
{
    return layer >= 0 && layer < m_colors.size() ? m_colors.at(layer) : QColor();
}

bool MeasurementDetectionPlotWidget::isLayerActive(int layer) const
{
    return layer >= 0 && layer < m_active.size() && m_active.at(layer);
}
