// The region settings page on the plot: the outline item, the control-point handles with their
// snapping drag, the shapes of the drawing tools and the application of a taught outline.

#include "areas/regions/regionview.h"

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/plotareaform.h"
#include "areas/drawing/drawnshapetarget.h"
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
#include <QtMath>
#include <QTabWidget>

#include <algorithm>
#include <array>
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
    return plotToRegion(point, m_sensorRotation, m_sensorFlipped);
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
        // The brushes carry a rendered pattern: made again only when what they show changed.
        const BrushKey key{m_region.data(), isEnabled(), m_region->color().rgba(), m_region->id(),
                           int(m_region->zoneType())};
        if (!(key == m_brushKey)) {
            m_brushKey = key;
            m_outlineItem->setBrush(isEnabled() ? m_region->activeBrush() : m_region->inactiveBrush());
        }
        if (!isEnabled())
            m_outlineItem->setGraphicsEffect(nullptr);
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
        // Each property is written only when it differs: a refresh touches many handles.
        if (!item->hasCursor() || item->cursor().shape() != Qt::SizeAllCursor)
            item->setCursor(QCursor(Qt::SizeAllCursor));
        if (item->rect() != m_handleRect)
            item->setRect(m_handleRect);
        item->setVisible(isEnabled());
        item->setId(i);
        const QPointF point = m_region->controlPoint(i);
        const QPointF offset = item->pos() - point;
        if (std::abs(offset.x()) > 1e-12 || std::abs(offset.y()) > 1e-12)
            item->setPos(point);
        const QString tip = QString::number(i + 1);
        if (item->toolTip() != tip)
            item->setToolTip(tip);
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
        // Only the outline moves while dragging; pen and brush stay. Emptied first: the item
        // would otherwise compare the old and the new outline point by point.
        if (m_outlineItem) {
            m_outlineItem->setPath(QPainterPath());
            m_outlineItem->setPath(m_region->outlinePath());
        }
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
    if (acceptsShapes())
        shapeTarget().applyLine(type, startPt, endPt);
}

void RegionView::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (acceptsShapes())
        shapeTarget().applySquare(type, points);
}

void RegionView::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (acceptsShapes())
        shapeTarget().applyCircle(type, startPt, endPt);
}

void RegionView::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                                double endAngle)
{
    if (acceptsShapes())
        shapeTarget().applyArc(type, center, radius, startAngle, endAngle);
}

DrawnShapeTarget RegionView::shapeTarget() const
{
    return DrawnShapeTarget(m_region, [this](QPointF point) { return toRegion(point); });
}

// ---------------------------------------------------------------- taught outline

namespace {

// Arc tangent of y / x in degrees, within about 0.012 degrees of std::atan2 and with the same
// signs and quadrants; exact at the axes.
double roughAtan2Degrees(double y, double x)
{
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    if (ax == 0.0 && ay == 0.0)
        return 0.0;
    const bool steep = ay > ax;
    const double a = steep ? ax / ay : ay / ax;
    const double s = a * a;
    double r = ((-0.0464964749 * s + 0.15931422) * s - 0.327622764) * s * a + a;
    if (steep)
        r = M_PI_2 - r;
    if (x < 0)
        r = M_PI - r;
    if (std::signbit(y))
        r = -r;
    return qRadiansToDegrees(r);
}

// The turn at current towards next, seen from last, in (-180, 180] as QLineF::angleTo gives it
// (y pointing down); rough or exact.
double turnAngle(QPointF last, QPointF current, QPointF next, bool exact)
{
    const QPointF in = current - last;
    const QPointF out = next - current;
    double turn;
    if (in.isNull() || out.isNull()) {
        // A line without length has the angle 0: the turn is the other line's own angle.
        turn = QLineF(current, next).angleTo(QLineF(last, current));
        if (turn > 180.0)
            turn -= 360.0;
        return turn;
    }
    const double cross = in.x() * out.y() - in.y() * out.x();
    const double dot = in.x() * out.x() + in.y() * out.y();
    turn = exact ? qRadiansToDegrees(std::atan2(cross, dot)) : roughAtan2Degrees(cross, dot);
    if (turn <= -180.0)
        turn += 360.0;
    return turn;
}

// The turn test over up to five neighbours; missing neighbours count as the origin. The
// middle three turns decide; rough angles settle every case clearly away from the limit and
// the few near it are measured exactly.
bool turnsAt(QPointF last, QPointF current, const QPointF *neighbours, int count)
{
    constexpr double undecided = 1.0; // degrees of the sum of three, far above the rough error
    for (bool exact : {false, true}) {
        std::array<double, TurnNeighbourCount> turns;
        for (int i = 0; i < TurnNeighbourCount; ++i)
            turns[i] = turnAngle(last, current, i < count ? neighbours[i] : QPointF(0, 0), exact);
        std::sort(turns.begin(), turns.end());
        const double sum = std::abs(turns[1] + turns[2] + turns[3]);
        if (exact || std::abs(sum - 3 * TurnLimitDegrees) > undecided)
            return sum / 3.0 > TurnLimitDegrees;
    }
    return false;
}

// One thinning pass over the control points listed in order (step numbers): a control point
// stays when the outline turns there, judged against the point kept last (the origin at
// first) and the next five listed points, and when it lies at 1 mm or more.
void thinPass(const QVector<int> &listed, const QVector<QPointF> &positions, const QVector<int> &distances,
              QVector<bool> &control)
{
    QPointF lastKept(0, 0);
    std::array<QPointF, TurnNeighbourCount> next;
    for (int k = 0; k < listed.size(); ++k) {
        const int step = listed.at(k);
        int count = 0;
        for (int j = k + 1; j < listed.size() && count < TurnNeighbourCount; ++j)
            next[count++] = positions.at(listed.at(j));
        const bool keep = turnsAt(lastKept, positions.at(step), next.data(), count) && distances.at(step) >= 1;
        control[step] = keep;
        if (keep)
            lastKept = positions.at(step);
    }
}

} // namespace

bool RegionView::diffAngle(QPointF last, QPointF current, const QVector<QPointF> &neighbours)
{
    return turnsAt(last, current, neighbours.constData(), std::min(int(neighbours.size()), TurnNeighbourCount));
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

    QVector<QPointF> positions(steps);
    QVector<int> distances(steps);
    QVector<bool> control(steps);
    for (int i = 0; i < steps; ++i) {
        RegionPoint &point = region->pointRef(i);
        const int distance = roundedDistance(QLineF(QPointF(0, 0), points.at(i)).length());
        point.setPolar(distance, point.angle);
        positions[i] = point.position;
        distances[i] = distance;
        control[i] = distance >= 1;
    }

    const bool showAll = m_ui->teachingWidget && m_ui->teachingWidget->showAllPoints();
    if (!showAll) {
        // Forward with the next five control points, then backward with the previous five
        // of those still kept; a pass changes only points it has already passed.
        QVector<int> listed;
        listed.reserve(steps);
        for (int i = 0; i < steps; ++i)
            if (control.at(i))
                listed.append(i);
        thinPass(listed, positions, distances, control);
        listed.clear();
        for (int i = steps - 1; i >= 0; --i)
            if (control.at(i))
                listed.append(i);
        thinPass(listed, positions, distances, control);
    }
    for (int i = 0; i < steps; ++i)
        region->pointRef(i).vertex = control.at(i);

    region->applyMaxRange();
    region->setResolution(resolution);
    region->endUpdate();
}
