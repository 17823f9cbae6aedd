/*
 * Runs teaching as a cycle of start, merge and stop, and edits the region that limits it.
 * startTeaching() opens the cycle, addMeasurement() merges scans into m_taught and redraws the
 * preview, and stopTeaching() emits the outline. The limit region is the shared state of the
 * editing half: drawn shapes, handles and undo change it, and its regionChanged signal brings
 * path, handles and warning label up to date. The host has to set the maximum range before
 * teaching, as it starts at 0, and a plot before handles can appear.
 */
#include "areas/teaching/areateachingform.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/plotareaform.h"
#include "areas/drawing/drawnshapetarget.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/points/controlstable.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionobjectundoredo.h"
#include "sensor/scan/measurementresponse.h"
#include "settings/shared/resourceicon.h"

namespace {

constexpr int defaultOffset = 100;
constexpr int undoLimit = 50;

// Rounds to the nearest multiple of grid, which must not be 0. With a grid of 100, 149 gives
// floor(1.99) = 1 and so 100, 150 gives 200, and -150 gives floor(-1.0) = -1 and so -100.
double snapToGrid(double value, double grid)
{
    // Halves round upward.
    return std::floor(value / grid + 0.5) * grid;
}

} // namespace

AreaTeachingForm::AreaTeachingForm(QWidget *parent)
    : QWidget(parent)
{
    buildWidgets();

    m_region = new RegionObject(this);
    // The kind's geometry strategy comes with it: the drawing tools edit the limit through it.
    m_region->setRegionType(RegionType::WarningRegion);
    // These defaults reach the region alone. m_maximumRange and m_minimumRange stay 0 until the
    // host sets them, and with a maximum of 0 addMeasurement() would shorten every distance to 0.
    m_region->setMaxRange(20000.0);
    m_region->setMinRange(90.0);

    m_undo = new RegionObjectUndoRedo(this);
    m_undo->setMaxUndoSize(undoLimit);
    m_undo->setRegion(m_region.data());

    connect(m_region.data(), &AbstractRegionObject::regionChanged, this, [this] { updateFieldWarning(); });

    m_xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
    m_xyTable->setRegion(m_region.data());
    m_rthTable->setRegion(m_region.data());

    connect(m_region.data(), &AbstractRegionObject::regionChanged, this, &AreaTeachingForm::regionChanged,
            Qt::UniqueConnection);
    connect(m_startButton, &QToolButton::pressed, this, &AreaTeachingForm::startTeaching);
    connect(m_stopButton, &QToolButton::pressed, this, &AreaTeachingForm::stopTeaching);
    m_stopButton->installEventFilter(this);
    m_stopButton->setEnabled(false);

    m_limitItem = new QGraphicsSelectablePathItem;
    QPen limitPen(Qt::black);
    limitPen.setCosmetic(true);
    m_limitItem->setPen(limitPen);
    QColor limitColor(Qt::cyan);
    limitColor.setAlpha(50);
    m_limitItem->setBrush(QBrush(limitColor, Qt::SolidPattern));
    m_limitItem->setVisible(false);

    m_previewItem = new QGraphicsSelectablePathItem;
    m_previewItem->setPen(Qt::NoPen);
    QColor previewColor(Qt::magenta);
    previewColor.setAlphaF(0.5);
    m_previewItem->setBrush(QBrush(previewColor, Qt::SolidPattern));
    m_previewItem->setVisible(false);

    updateFieldWarning();
    refreshRegionPath();
}

AreaTeachingForm::~AreaTeachingForm()
{
    // The handles name this form as their delegate: the items leave with the form, whether or
    // not a plot still shows them.
    for (QGraphicsSelectablePathItem *item : {m_limitItem.data(), m_previewItem.data()}) {
        if (!item)
            continue;
        if (m_plot)
            m_plot->removeItem(item);
        // Deleting the limit item deletes the handles too, as they are its children.
        delete item;
    }
}

void AreaTeachingForm::buildWidgets()
{
    setObjectName(QStringLiteral("Form"));
    resize(304, 346);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);

    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    bold.setWeight(75);
    m_title->setFont(bold);
    layout->addWidget(m_title);

    m_offsetPanel = new QWidget(this);
    m_offsetPanel->setObjectName(QStringLiteral("offsetPanel"));
    auto *offsetLayout = new QHBoxLayout(m_offsetPanel);
    offsetLayout->setContentsMargins(0, 0, 0, 0);
    m_offsetLabel = new QLabel(m_offsetPanel);
    m_offset = new QSpinBox(m_offsetPanel);
    m_offset->setObjectName(QStringLiteral("teachingDistanceOffset"));
    m_offset->setRange(0, 0);
    m_unitLabel = new QLabel(m_offsetPanel);
    offsetLayout->addWidget(m_offsetLabel);
    offsetLayout->addWidget(m_offset, 1);
    offsetLayout->addWidget(m_unitLabel);
    layout->addWidget(m_offsetPanel);

    m_verticesAll = new QCheckBox(this);
    m_verticesAll->setObjectName(QStringLiteral("verticesAll"));
    layout->addWidget(m_verticesAll);

    m_fieldWarning = new QLabel(this);
    m_fieldWarning->setObjectName(QStringLiteral("fieldWarning"));
    m_fieldWarning->setFont(bold);
    m_fieldWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_fieldWarning->setWordWrap(true);
    auto *warningRow = new QHBoxLayout;
    warningRow->addWidget(m_fieldWarning);
    layout->addLayout(warningRow);

    m_coordinateTab = new QTabWidget(this);
    m_coordinateTab->setObjectName(QStringLiteral("coordinateTab"));
    m_coordinateTab->setTabPosition(QTabWidget::South);
    // The tables are made where the tab widget keeps its pages: a table made elsewhere and moved
    // in would be restyled whole, the form being made under the region list's style sheet.
    auto *pages = m_coordinateTab->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    m_xyTable = new ControlsTable(pages);
    m_xyTable->setObjectName(QStringLiteral("xyTable"));
    m_rthTable = new ControlsTable(pages);
    m_rthTable->setObjectName(QStringLiteral("rthTable"));
    // The order counts: retranslate() labels the pages by index, 0 for the Cartesian table and 1
    // for the polar one.
    m_coordinateTab->addTab(m_xyTable, QString());
    m_coordinateTab->addTab(m_rthTable, QString());
    m_coordinateTab->setCurrentIndex(0);
    layout->addWidget(m_coordinateTab);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 10, 0, 0);
    m_startButton = new QToolButton(this);
    m_startButton->setObjectName(QStringLiteral("teachingStartButton"));
    m_startButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/record")));
    m_stopButton = new QToolButton(this);
    m_stopButton->setObjectName(QStringLiteral("teachingStopButton"));
    m_stopButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/stop")));
    for (QToolButton *button : {m_startButton, m_stopButton}) {
        button->setIconSize(QSize(20, 20));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addItem(new QSpacerItem(20, 82, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslate();
}

void AreaTeachingForm::retranslate()
{
    m_title->setText(tr("Teaching Control"));
    m_offsetLabel->setText(tr("Offset:"));
    m_unitLabel->setText(tr("mm"));
    m_verticesAll->setText(tr("Show all points"));
    m_fieldWarning->setText(tr("Teaching is applied to the full field view"));
    m_coordinateTab->setTabText(0, tr("Controls XY"));
    m_coordinateTab->setTabText(1, tr("Controls Polar"));
    m_startButton->setText(tr("Start"));
    m_stopButton->setText(tr("Stop"));
}

void AreaTeachingForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

bool AreaTeachingForm::eventFilter(QObject *watched, QEvent *event)
{
    // The reason for the loss is not checked: a click on another field that takes the focus ends
    // teaching, and so does switching to another window.
    if (watched == m_stopButton && event->type() == QEvent::FocusOut && m_teaching)
        stopTeaching();
    return QWidget::eventFilter(watched, event);
}

void AreaTeachingForm::hideEvent(QHideEvent *event)
{
    // A hide made by the program, such as a change of tab, ends teaching. One from the window
    // system, such as minimising, is spontaneous and does not end it here.
    if (!event->spontaneous())
        stopTeaching();
    QWidget::hideEvent(event);
}

// ---------------------------------------------------------------- host operations

void AreaTeachingForm::setPlotForm(PlotAreaForm *plot)
{
    if (plot == m_plot.data())
        return;
    m_plot = plot;
    if (!m_plot)
        return;
    m_plot->addItem(m_limitItem.data());
    m_plot->addItem(m_previewItem.data());
    setSensorRotation(m_plot->sensorRotation());
    setSensorFlipped(m_plot->isSensorFlipped());

    connect(m_plot.data(), &PlotAreaForm::onSelectReady, this, &AreaTeachingForm::selectObjectDrawn,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onLineReady, this, &AreaTeachingForm::lineObjectDrawn,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onSquareReady, this, &AreaTeachingForm::squareObjectDrawn,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onCircleReady, this, &AreaTeachingForm::circleObjectDrawn,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onArcReady, this, &AreaTeachingForm::arcObjectDrawn,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::sensorRotationChanged, this, &AreaTeachingForm::setSensorRotation,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::sensorFlipped, this, &AreaTeachingForm::setSensorFlipped,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onTeachingEnabled, this, &AreaTeachingForm::teachingVisibled,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::onRegionDeleted, this, &AreaTeachingForm::deleteRegion,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::undoTriggered, this, &AreaTeachingForm::undoRegion,
            Qt::UniqueConnection);
    connect(m_plot.data(), &PlotAreaForm::redoTriggered, this, &AreaTeachingForm::redoRegion,
            Qt::UniqueConnection);
    refreshRegionPath();
    updateControlItems(-1);
}

void AreaTeachingForm::setMaximumRange(qint64 range)
{
    // The spin box holds an int, so a negative range becomes 0 and one above 2147483647 is cut to
    // it. The region and m_maximumRange take the value as given.
    m_offset->setRange(0, int(qBound<qint64>(0, range, std::numeric_limits<int>::max())));
    if (m_region)
        m_region->setMaxRange(double(range));
    m_maximumRange = range;
}

void AreaTeachingForm::setMinimumRange(qint64 range)
{
    m_minimumRange = range;
    m_xyTable->setMinSensorRange(double(range));
    m_rthTable->setMinSensorRange(double(range));
    if (m_region)
        m_region->setMinRange(double(range));
}

void AreaTeachingForm::setOffsetEnabled(bool enabled)
{
    // setMaximumRange() has to come first: until then the spin box ranges from 0 to 0 and clamps
    // the 100 to 0. Switching off writes 0 as well as hiding the panel, because addMeasurement()
    // subtracts the value whether or not the panel shows.
    m_offset->setValue(enabled ? defaultOffset : 0);
    m_offsetPanel->setVisible(enabled);
}

PlotAreaForm *AreaTeachingForm::plotForm() const
{
    return m_plot.data();
}

RegionObject *AreaTeachingForm::limitRegion() const
{
    return m_region.data();
}

int AreaTeachingForm::offset() const
{
    return m_offset->value();
}

bool AreaTeachingForm::showAllPoints() const
{
    return m_verticesAll->isChecked();
}

// ---------------------------------------------------------------- teaching

void AreaTeachingForm::addMeasurement(const MeasurementResponse &response, QPointF origin)
{
    if (!m_teaching)
        return;
    // Point i of the scan, of the outline and of the limit region are taken as the same scan step,
    // so the three are matched by index alone.
    const QVector<QPointF> points = response.points(0.0, 0.0, 0.0, 0, 0);
    const double offset = m_offset->value();
    const double maximum = double(m_maximumRange);
    const double minimum = double(m_minimumRange);
    // A scan of another length (the first one after Start among them) replaces the outline,
    // but it is held to the limit as every merged scan is.
    const bool replace = points.size() != m_taught.size();
    const bool unlimited = !m_region || m_region->isEmpty();
    const QVector<RegionPoint> limitPoints = unlimited ? QVector<RegionPoint>() : m_region->points();
    const bool atZero = origin.isNull();
    if (replace) {
        m_taught.clear();
        m_taught.reserve(points.size());
    }

    // One pass over the steps: shortened by the offset and cut to the range limits, then the
    // smaller of the outline's and the scan's distance, held to the limit of the step.
    QPolygonF preview;
    preview.reserve(points.size() + 1);
    preview.append(origin);
    for (int i = 0; i < points.size(); ++i) {
        const QPointF p = points.at(i);
        const double length = std::sqrt(p.x() * p.x() + p.y() * p.y());
        // With an offset of 100 and a range of 90 to 20000, distances of 1500, 190 and 25000
        // become 1400, 0 and 20000. The 190 shortens to 90, and a distance equal to the minimum
        // already counts as too near.
        double d = length - offset;
        d = qMin(d, maximum);
        d = d > 0.0 ? d : 0.0;
        if (minimum >= d)
            d = 0.0;
        // The shortened point, on the ray from the scanner through the scan point.
        const QPointF current = length > 0.0 ? p * (d / length) : p;

        const QPointF fromOrigin = current - origin;
        const double b = atZero ? d : std::sqrt(fromOrigin.x() * fromOrigin.x() + fromOrigin.y() * fromOrigin.y());
        double m = b;
        if (!replace) {
            const QPointF previous = m_taught.at(i) - origin;
            // An outline distance of 1400 stays when the scan gives 1700 and drops to 1200 when it
            // gives 1200. A distance from the origin that has reached 0 therefore stays 0 until
            // the next Start or a scan of another length.
            m = qMin(std::sqrt(previous.x() * previous.x() + previous.y() * previous.y()), b);
        }
        // A step the limit region does not have is limited by the range alone.
        const double limit = (unlimited || i >= limitPoints.size()) ? maximum : double(limitPoints.at(i).distance);
        const double r = m < limit ? m : limit;
        // The point moves along the ray from the origin through the new scan point: with b = 1500
        // and r = 1200 the vector is scaled by 0.8. When b is 0 there is no ray to scale, and the
        // point equals the origin.
        const QPointF merged = b > 0.0 ? origin + fromOrigin * (r / b) : current;
        if (replace)
            m_taught.append(merged);
        else
            m_taught[i] = merged;
        preview.append(merged);
    }
    if (!m_previewItem)
        return;
    QPainterPath path;
    path.addPolygon(preview);
    path.closeSubpath();
    m_previewItem->setPath(path);
}

// A second call while teaching runs changes nothing, so the outline in progress survives.
// teachingStarted() comes last, when the outline is empty and the buttons are switched.
void AreaTeachingForm::startTeaching()
{
    if (m_teaching)
        return;
    m_teaching = true;
    if (m_limitItem)
        m_limitItem->setVisible(false);
    setControlItemsVisible(false);
    if (m_previewItem) {
        m_previewItem->setPath(QPainterPath());
        m_previewItem->setVisible(true);
    }
    m_taught.clear();
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    // A disabled widget refuses the focus, so the button is enabled first. From here on
    // eventFilter() ends teaching as soon as the focus goes elsewhere.
    m_stopButton->setFocus(Qt::OtherFocusReason);
    emit teachingStarted();
}

void AreaTeachingForm::stopTeaching()
{
    // Disabling the focused button moves the focus on, and that FocusOut can enter this method
    // again through eventFilter() while m_teaching is still set. The inner call then does the work
    // and the outer one finds m_teaching cleared, so the outline goes out once.
    m_stopButton->setEnabled(false);
    if (m_teaching) {
        m_teaching = false;
        emit teachingStoped();
        if (!m_taught.isEmpty()) {
            // The outline is taken out before the signal, so taughtOutline() is already empty for
            // the receivers. If no points were merged since Start, teachingStoped() is the only
            // signal.
            const QVector<QPointF> outline = m_taught;
            m_taught.clear();
            emit teachingDataReady(outline);
        }
        if (m_previewItem)
            m_previewItem->setVisible(false);
        // The limit and its handles stay hidden after a stop; setActive() shows them with its next
        // change to active.
        if (m_limitItem)
            m_limitItem->setVisible(false);
        setControlItemsVisible(false);
    }
    m_startButton->setEnabled(true);
}

void AreaTeachingForm::setActive(bool active)
{
    // The early return keeps activeChanged() to real changes and the undo history from being reset
    // when an active form is activated again.
    if (m_active == active)
        return;
    m_active = active;
    if (m_limitItem)
        m_limitItem->setVisible(active);
    setControlItemsVisible(active);
    if (active)
        m_undo->resetHistory();
    emit activeChanged(active);
}

// ---------------------------------------------------------------- the limit region and its handles

void AreaTeachingForm::updateFieldWarning()
{
    m_fieldWarning->setVisible(!m_region || m_region->isEmpty());
}

void AreaTeachingForm::regionChanged()
{
    refreshRegionPath();
    updateControlItems(-1);
}

void AreaTeachingForm::refreshRegionPath()
{
    if (!m_region || !m_limitItem)
        return;
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    m_limitItem->setPen(pen);
    QColor color(Qt::cyan);
    color.setAlpha(50);
    m_limitItem->setBrush(QBrush(color, Qt::SolidPattern));
    m_limitItem->setPath(m_region->regionPath());
}

// Brings the handles in line with the control points, one per index, skipping the index in except;
// -1 skips none. Handles are made on demand and kept: when 6 points become 4, handles 4 and 5 are
// hidden, and they are used again once the count grows.
void AreaTeachingForm::updateControlItems(int except)
{
    if (!m_region || !m_region->regionType() || !m_plot || !m_limitItem)
        return;
    const int count = m_region->controlPointCount();
    for (int i = 0; i < count; ++i) {
        if (i == except)
            continue;
        if (i >= m_controlItems.size())
            m_controlItems.resize(i + 1);
        QGraphicsMovableItem *item = m_controlItems.at(i);
        if (!item) {
            item = new QGraphicsMovableItem(m_handleRect, m_limitItem.data());
            item->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
            item->setDelegate(this);
            item->setNormalColor(QColor(Qt::darkBlue));
            connect(item, &QGraphicsMovableItem::selected, this, &AreaTeachingForm::controlSelectionChanged);
            connect(item, &QGraphicsMovableItem::deleted, this, &AreaTeachingForm::controlDeleted);
            connect(item, &QGraphicsMovableItem::placed, this, &AreaTeachingForm::regionControlPlaced);
            m_controlItems[i] = item;
        }
        // Placing a handle from the region must not come back as a user's edit through selected(),
        // deleted() or placed(). The former state is restored in case the signals were already
        // blocked.
        const bool blocked = item->blockSignals(true);
        item->setCursor(Qt::SizeAllCursor);
        const QRectF rect = item->rect();
        // qFuzzyCompare() works relative to the values and is of no use near 0, hence the 1.0
        // added to the coordinates.
        if (!qFuzzyCompare(rect.x() + 1.0, m_handleRect.x() + 1.0) || !qFuzzyCompare(rect.y() + 1.0, m_handleRect.y() + 1.0)
            || !qFuzzyCompare(rect.width(), m_handleRect.width()) || !qFuzzyCompare(rect.height(), m_handleRect.height()))
            item->setRect(m_handleRect);
        item->setVisible(m_active);
        item->setId(i);
        const QPointF position = m_region->controlPoint(i);
        if (std::abs(item->pos().x() - position.x()) > 1e-12 || std::abs(item->pos().y() - position.y()) > 1e-12)
            item->setPos(position);
        const QString tip = QString::number(i + 1);
        if (item->toolTip() != tip)
            item->setToolTip(tip);
        item->blockSignals(blocked);
    }
    for (int i = count; i < m_controlItems.size(); ++i) {
        QGraphicsMovableItem *item = m_controlItems.at(i);
        if (!item)
            continue;
        const bool blocked = item->blockSignals(true);
        item->setVisible(false);
        item->blockSignals(blocked);
    }
}

void AreaTeachingForm::setControlItemsVisible(bool visible)
{
    const int count = m_region ? m_region->controlPointCount() : 0;
    // Limited to the present count, so that surplus handles hidden by updateControlItems() stay
    // hidden when the form becomes active.
    for (int i = 0; i < count && i < m_controlItems.size(); ++i) {
        if (m_controlItems.at(i))
            m_controlItems.at(i)->setVisible(visible);
    }
}

QPointF AreaTeachingForm::itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift,
                                               bool control, bool alt)
{
    if (!m_region)
        return newPosition;
    // Shift and Control choose the grid: 1 without keys, 100 with Shift, 10 with Control and 1000
    // with both. An x of 1234 becomes 1234, 1200, 1230 or 1000.
    double grid = 1.0;
    if (shift)
        grid = 100.0;
    if (control)
        grid *= 10.0;
    const QPointF snapped(snapToGrid(newPosition.x(), grid), snapToGrid(newPosition.y(), grid));
    // With Alt the region is left alone: the handle gets a snapped position but its control point
    // stays. regionControlPlaced() then puts the handle back on the point.
    if (alt)
        return snapped;
    if (id < 0) {
        m_region->setContinuousOperation(true);
        return snapped;
    }
    // Without a drag the position is snapped but the region is not edited. During a drag the
    // region gets the same snapped position that is returned for the handle, and the continuous
    // flag stays set until regionControlPlaced() clears it.
    if (m_region->regionType() && dragging) {
        m_region->setContinuousOperation(true);
        m_region->moveControlPoint(id, snapped);
        refreshRegionPath();
    }
    return snapped;
}

void AreaTeachingForm::regionControlPlaced(int id)
{
    Q_UNUSED(id)
    if (!m_region)
        return;
    // Ends what itemPositionChanging() began. The update pair encloses no edit of its own, because
    // the drag has already moved the point.
    m_region->setContinuousOperation(false);
    m_region->beginUpdate();
    m_region->endUpdate();
    refreshRegionPath();
    updateControlItems(-1);
}

void AreaTeachingForm::controlSelectionChanged(int id)
{
    // Handle id, table row and control point index are the same number. The row is checked against
    // each table's count, while the region gets the id as it is, even a negative one.
    for (ControlsTable *table : {m_xyTable, m_rthTable}) {
        if (table->model() && id >= 0 && id < table->model()->rowCount())
            table->selectRow(id);
    }
    if (m_region)
        m_region->selectControlPoint(id);
}

// No handle is destroyed here. With 5 points and id 2 the region is left with 4;
// updateControlItems() then moves handles 0 to 3 onto them and hides handle 4.
void AreaTeachingForm::controlDeleted(int id)
{
    if (id < 0 || !m_region)
        return;
    m_region->beginUpdate();
    m_region->removeControlPoint(id);
    m_region->endUpdate();
}

void AreaTeachingForm::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void AreaTeachingForm::setSensorFlipped(bool state)
{
    m_sensorFlipped = state;
    m_xyTable->setFlipped(state);
    m_rthTable->setFlipped(state);
}

void AreaTeachingForm::teachingVisibled(bool isVisibled)
{
    Q_UNUSED(isVisibled)
}

// ---------------------------------------------------------------- drawn shapes

QPointF AreaTeachingForm::toRegion(QPointF point) const
{
    return plotToRegion(point, m_sensorRotation, m_sensorFlipped);
}

bool AreaTeachingForm::acceptsShapes() const
{
    // The plot's signals arrive whether or not the form is active. Testing the limit item's
    // visibility also turns away shapes drawn during teaching, because startTeaching() hides it.
    return m_region && m_active && m_limitItem && m_limitItem->isVisible();
}

void AreaTeachingForm::selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    Q_UNUSED(type)
    Q_UNUSED(startPt)
    Q_UNUSED(endPt)
    if (m_region && m_limitItem)
        m_limitItem->setPath(m_region->regionPath());
}

void AreaTeachingForm::lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (acceptsShapes())
        shapeTarget().applyLine(type, startPt, endPt);
}

void AreaTeachingForm::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (acceptsShapes())
        shapeTarget().applySquare(type, points);
}

void AreaTeachingForm::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (acceptsShapes())
        shapeTarget().applyCircle(type, startPt, endPt);
}

void AreaTeachingForm::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                                      double endAngle)
{
    if (acceptsShapes())
        shapeTarget().applyArc(type, center, radius, startAngle, endAngle);
}

DrawnShapeTarget AreaTeachingForm::shapeTarget() const
{
    // Built anew for each shape. The function converts plot points with the rotation and flip
    // valid when it is called; it holds a pointer to this form, so the target must not outlive the
    // form.
    return DrawnShapeTarget(m_region, [this](QPointF point) { return toRegion(point); });
}

// ---------------------------------------------------------------- delete, undo, redo

bool AreaTeachingForm::canEdit() const
{
    // The plot's delete, undo and redo signals reach this form even while its page is hidden.
    // Without the visibility test, a hidden form that is still active would change its limit.
    return m_active && m_region && isVisible();
}

void AreaTeachingForm::deleteRegion()
{
    if (!canEdit())
        return;
    m_region->clearPoints();
    updateControlItems(-1);
}

void AreaTeachingForm::undoRegion()
{
    if (canEdit())
        m_undo->undo();
}

void AreaTeachingForm::redoRegion()
{
    if (canEdit())
        m_undo->redo();
}
