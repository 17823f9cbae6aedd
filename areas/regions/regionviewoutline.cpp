// The region settings page on the plot: the outline item, the control-point handles with their
// snapping drag, the shapes of the drawing tools and the application of a taught outline.

#include "areas/regions/regionview.h"

#include "areas/canvas/plotareaform.h"
#include "areas/items/qgraphicsselectablepathitem.h"
#include "areas/points/controlstable.h"
#include "areas/regions/regionviewform.h"
#include "areas/teaching/areateachingform.h"
#include "model/regions/regionobject.h"

#include <QCheckBox>
#include <QCursor>
#include <QLineF>
#include <QPen>
#include <QPolygonF>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PointTablesTab = 0;
constexpr int TurnNeighbourCount = 5;
constexpr double TurnLimitDegrees = 20.0;
constexpr double TaughtResolution = 0.25;

// The multiple of grid nearest to value, a half rounding upward.
double snapToRegionGrid(double value, double grid)
{
    return std::floor(value / grid + 0.5) * grid;
}

// Rounded to the nearest integer, a half rounding upward.
int roundedDistance(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

bool RegionView::acceptsShapes() const
{
    return m_region && isEnabled() && m_outlineItem && m_outlineItem->isVisible();
}

QPointF RegionView::toRegion(QPointF point) const
{
    QLineF line(QPointF(0, 0), point);
    line.setAngle(line.angle() + m_sensorRotation);
    QPointF result = line.p2();
    if (m_sensorFlipped)
        result.setY(-result.y());
    return result;
}

// ---------------------------------------------------------------- outline and handles

void RegionView::updateOutlineItem()
{
    if (!m_outlineItem)
        return;
    if (m_region) {
        QPen pen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
        pen.setCosmetic(true);
        m_outlineItem->setPen(pen);
        if (isEnabled()) {
            m_outlineItem->setBrush(m_region->activeBrush());
        } else {
            m_outlineItem->setBrush(m_region->inactiveBrush());
            m_outlineItem->setGraphicsEffect(nullptr);
        }
        m_outlineItem->setPath(m_region->outlinePath());
    }
    m_outlineItem->setVisible(m_region && m_visibilityCheckBox->isChecked());
}

void RegionView::hideControlItems()
{
    for (const QPointer<QGraphicsMovableItem> &item : qAsConst(m_controlItems))
        if (item)
            item->hide();
}

QGraphicsMovableItem *RegionView::newControlItem()
{
    auto *item = new QGraphicsMovableItem(m_handleRect, m_outlineItem.data());
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    item->setDelegate(this);
    item->setNormalColor(m_handleColor);
    connect(item, &QGraphicsMovableItem::selected, this, &RegionView::controlSelectionChanged);
    connect(item, &QGraphicsMovableItem::deleted, this, &RegionView::controlDeleted);
    connect(item, &QGraphicsMovableItem::placed, this, &RegionView::regionControlPlaced);
    return item;
}

void RegionView::updateControlItems(int skippedIndex)
{
    if (!m_visibilityCheckBox->isChecked() || !isEnabled() || !m_region) {
        hideControlItems();
        return;
    }
    if (!m_region->regionType() || !m_plot || !m_outlineItem)
        return;
    const int count = m_region->controlPointCount();
    for (int i = 0; i < count; ++i) {
        if (i == skippedIndex)
            continue;
        if (i >= m_controlItems.size())
            m_controlItems.append(nullptr);
        if (!m_controlItems.at(i))
            m_controlItems[i] = newControlItem();
        QGraphicsMovableItem *item = m_controlItems.at(i).data();
        const QSignalBlocker blocker(item);
        item->setCursor(QCursor(Qt::SizeAllCursor));
        item->setRect(m_handleRect);
        item->setVisible(isEnabled());
        item->setId(i);
        const QPointF point = m_region->controlPoint(i);
        const QPointF offset = item->pos() - point;
        if (std::abs(offset.x()) > 1e-12 || std::abs(offset.y()) > 1e-12)
            item->setPos(point);
        item->setToolTip(QString::number(i + 1));
    }
    for (int i = count; i < m_controlItems.size(); ++i)
        if (m_controlItems.at(i))
            m_controlItems.at(i)->hide();
}

void RegionView::setControlItemsVisible(bool visible)
{
    const int count = m_region ? m_region->controlPointCount() : 0;
    const int shown = std::min(count, int(m_controlItems.size()));
    for (int i = 0; i < shown; ++i)
        if (m_controlItems.at(i))
            m_controlItems.at(i)->setVisible(visible);
    m_ui->controls->setTabEnabled(PointTablesTab, visible);
}

// ---------------------------------------------------------------- handle reactions

void RegionView::controlAdded(QPointF point)
{
    if (m_plot && m_plot->addPtEnabled() && m_region) {
        m_region->addControlPoint(point);
        regionChanged();
    }
}

void RegionView::controlSelectionChanged(int id)
{
    m_ui->xyTable->selectRow(id);
    m_ui->rthTable->selectRow(id);
    if (m_region)
        m_region->selectControlPoint(id);
}

void RegionView::controlDeleted(int id)
{
    if (id < 0 || !acceptsShapes())
        return;
    m_region->beginUpdate();
    m_region->removeControlPoint(id);
    m_region->endUpdate();
}

void RegionView::regionControlPlaced(int id)
{
    Q_UNUSED(id)
    if (!m_region)
        return;
    m_region->setContinuousOperation(false);
    m_region->beginUpdate();
    m_region->endUpdate();
    regionChanged();
}

void RegionView::pointsTableSelected(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= m_controlItems.size())
        return;
    for (const QPointer<QGraphicsMovableItem> &item : qAsConst(m_controlItems))
        if (item)
            item->setSelected(false);
    if (m_controlItems.at(row))
        m_controlItems.at(row)->setSelected(true);
}

QPointF RegionView::itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift, bool control,
                                         bool alt)
{
    if (!m_region)
        return newPosition;
    double grid = shift ? 100.0 : 1.0;
    if (control)
        grid *= 10.0;
    const QPointF snapped(snapToRegionGrid(newPosition.x(), grid), snapToRegionGrid(newPosition.y(), grid));
    if (alt)
        return snapped;
    if (id < 0) {
        m_region->setContinuousOperation(true);
    } else if (m_region->regionType() && dragging && acceptsShapes()) {
        m_region->setContinuousOperation(true);
        m_region->moveControlPoint(id, snapped);
        updateOutlineItem();
    }
    return snapped;
}

// ---------------------------------------------------------------- drawn shapes

void RegionView::selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    Q_UNUSED(type)
    Q_UNUSED(startPt)
    Q_UNUSED(endPt)
    if (acceptsShapes())
        m_outlineItem->setPath(m_region->regionPath());
}

void RegionView::lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (!acceptsShapes())
        return;
    const QLineF line(toRegion(startPt), toRegion(endPt));
    if (type == DrawToolFrame::AddOperation)
        m_region->addLine(line);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeLine(line);
}

void RegionView::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (!acceptsShapes())
        return;
    QPolygonF corners;
    for (const QPointF &point : qAsConst(points))
        corners.append(toRegion(point));
    if (type == DrawToolFrame::AddOperation)
        m_region->addSquare(corners);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeSquare(corners);
}

void RegionView::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (!acceptsShapes())
        return;
    const QPointF centre = toRegion(startPt);
    const double radius = QLineF(centre, toRegion(endPt)).length();
    if (type == DrawToolFrame::AddOperation)
        m_region->addCircle(centre, radius);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeCircle(centre, radius);
}

void RegionView::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                                double endAngle)
{
    if (!acceptsShapes())
        return;
    if (type == DrawToolFrame::AddOperation)
        m_region->addArc(center, radius, startAngle, endAngle);
    else if (type == DrawToolFrame::RemoveOperation)
        m_region->removeArc(center, radius, startAngle, endAngle);
}

// ---------------------------------------------------------------- taught outline

bool RegionView::diffAngle(QPointF last, QPointF current, const QVector<QPointF> &neighbours)
{
    QVector<double> turns;
    turns.reserve(TurnNeighbourCount);
    const QLineF incoming(last, current);
    for (int i = 0; i < TurnNeighbourCount; ++i) {
        const QPointF next = i < neighbours.size() ? neighbours.at(i) : QPointF(0, 0);
        double turn = QLineF(current, next).angleTo(incoming);
        if (turn > 180.0)
            turn -= 360.0;
        turns.append(turn);
    }
    std::sort(turns.begin(), turns.end());
    const double average = (turns.at(1) + turns.at(2) + turns.at(3)) / 3.0;
    return std::abs(average) > TurnLimitDegrees;
}

void RegionView::teachingDataReady(QVector<QPointF> points)
{
    if (!m_region || points.isEmpty())
        return;
    RegionObject *region = m_region.data();
    const double resolution = region->resolution();
    region->setResolution(TaughtResolution);
    region->beginUpdate();
    // Only the steps both the taught list and the region have.
    const int steps = std::min(int(points.size()), region->pointCount());

    for (int i = 0; i < steps; ++i) {
        RegionPoint &point = region->pointRef(i);
        const int distance = roundedDistance(QLineF(QPointF(0, 0), points.at(i)).length());
        point.setPolar(distance, point.angle);
        point.vertex = distance >= 1;
    }

    const bool showAll = m_ui->teachingWidget && m_ui->teachingWidget->showAllPoints();
    if (!showAll) {
        // Forward: a control point stays when the outline turns there, judged against the
        // point kept last and the next five control points.
        QPointF lastKept(0, 0);
        for (int i = 0; i < steps; ++i) {
            RegionPoint &point = region->pointRef(i);
            if (!point.vertex)
                continue;
            QVector<QPointF> next;
            for (int j = i + 1; j < steps && next.size() < TurnNeighbourCount; ++j)
                if (region->pointRef(j).vertex)
                    next.append(region->pointRef(j).position);
            const bool keep = diffAngle(lastKept, point.position, next) && point.distance >= 1;
            point.vertex = keep;
            if (keep)
                lastKept = point.position;
        }
        // Backward: the same from the last step down, against the previous five.
        lastKept = QPointF(0, 0);
        for (int i = steps - 1; i >= 0; --i) {
            RegionPoint &point = region->pointRef(i);
            if (!point.vertex)
                continue;
            QVector<QPointF> previous;
            for (int j = i - 1; j >= 0 && previous.size() < TurnNeighbourCount; --j)
                if (region->pointRef(j).vertex)
                    previous.append(region->pointRef(j).position);
            const bool keep = diffAngle(lastKept, point.position, previous) && point.distance >= 1;
            point.vertex = keep;
            if (keep)
                lastKept = point.position;
        }
    }

    region->applyMaxRange();
    region->setResolution(resolution);
    region->endUpdate();
}
