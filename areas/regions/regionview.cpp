/*
 * Edits one region at a time through point tables, delay fields, a minimum detection width editor,
 * a teaching form and an outline drawn in the plot. setRegion swaps the signal connections, loads
 * the controls and ends in regionChanged, which also runs when the region reports a change or the
 * page is enabled or disabled. Controls are mostly loaded under signal blockers, so that showing a
 * value is not taken for an edit. Edits of delays, width and rain filter run between beginUpdate
 * and endUpdate of the owning area, so that what follows from them joins the same change.
 * teachingVisibled switches between the coordinates tab and the teaching tab.
 */
#include "areas/regions/regionview.h"

#include "areas/canvas/plotareaform.h"
#include "areas/items/qgraphicsselectablepathitem.h"
#include "areas/points/controlstable.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionviewform.h"
#include "areas/teaching/areateachingform.h"
#include "model/areas/areaobject.h"
#include "model/definitions/sharedhelpers.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "settings/shared/uiprompts.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The first two are pages of the outer tab widget (controls), the third is a page of the inner one
// (tabWidget), which is why 0 appears twice.
constexpr int CoordinatesTab = 0;
constexpr int TeachingTab = 1;
constexpr int XyTableTab = 0;

// A null region is of no kind, so a negated test such as "not a muting region" is true for null;
// callers that need a region check for it themselves.
bool regionIsKind(const RegionObject *region, RegionType::RegionTypeEnum kind)
{
    return region && region->zoneType() == kind;
}

} // namespace

RegionView::RegionView(QWidget *parent)
    : QWidget(parent)
    , m_ui(new RegionViewForm)
{
    m_ui->setupUi(this);

    // Stays hidden and only holds the visibility state that isPathChecked and teachingVisibled
    // read. It is checked before its signal is connected, so the initial state does not call
    // visibleStateChecked.
    m_visibilityCheckBox = new QCheckBox(this);
    m_visibilityCheckBox->setObjectName(QStringLiteral("visibilityCheckBox"));
    m_visibilityCheckBox->setCheckable(true);
    m_visibilityCheckBox->setChecked(true);
    m_visibilityCheckBox->hide();
    connect(m_visibilityCheckBox, &QCheckBox::toggled, this, &RegionView::visibleStateChecked);
    m_deadZoneCheckBox = new QCheckBox(this);
    m_deadZoneCheckBox->setObjectName(QStringLiteral("deadZoneCheckBox"));
    m_deadZoneCheckBox->setCheckable(true);
    m_deadZoneCheckBox->setChecked(false);
    m_deadZoneCheckBox->hide();

    ensureOutlineItem();

    // Teaching stays out of reach until a region is bound and the plot reports teaching as
    // enabled.
    m_ui->controls->setTabEnabled(TeachingTab, false);
    m_ui->controls->setCurrentIndex(CoordinatesTab);

    AreaTeachingForm *teaching = m_ui->teachingWidget;
    connect(teaching, &AreaTeachingForm::teachingStarted, this, &RegionView::startTeaching);
    connect(teaching, &AreaTeachingForm::teachingStoped, this, &RegionView::stopTeaching);
    connect(teaching, &AreaTeachingForm::teachingDataReady, this, &RegionView::teachingDataReady);

    prepareTables();

    connect(m_ui->copyButton, &QToolButton::clicked, this, &RegionView::copyToClipboard);
    connect(m_ui->pasteButton, &QToolButton::clicked, this, &RegionView::pasteFromClipBoard);
    connect(m_ui->controls, &QTabWidget::currentChanged, this, &RegionView::controlsTabChanged);
    connect(m_ui->rainFilterCheckBox, &QCheckBox::toggled, this, &RegionView::rainFilterToggled);
    // A delay chosen is one change of the area, with the warning regions that take it over in
    // compatible mode.
    connect(m_ui->parameters, &RegionParametersView::editStarted, this, [this]() {
        // The area is remembered for the whole edit: if setOwningArea names another one before the
        // edit ends, endUpdate still goes to the area that got beginUpdate.
        m_editedArea = m_owningArea;
        if (m_editedArea)
            m_editedArea->beginUpdate();
    });
    connect(m_ui->parameters, &RegionParametersView::editEnded, this, [this]() {
        const QPointer<AreaObject> area = m_editedArea;
        // Emptied before endUpdate, so an edit started from within that call can store its own
        // area without losing it here.
        m_editedArea.clear();
        if (area)
            area->endUpdate();
    });
    connect(m_ui->tolerance, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_region)
            m_region->setTolerance(value);
    });
    // The list index itself is stored as the response time. regionChanged loads it back under a
    // blocker, so the two directions do not trigger each other.
    connect(m_ui->responseTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (m_region)
            m_region->setResponseTime(index);
    });

    retranslate();
    m_ui->referenceParameters->hide();
}

RegionView::~RegionView()
{
    // The outline and its handles live in the plot's scene while the plot exists; without a
    // plot they belong to no scene and are the page's own.
    if (m_outlineItem) {
        if (m_plot)
            m_plot->removeItem(m_outlineItem.data());
        // If the item is still in a scene at this point, it is left to that scene, which deletes
        // its own items.
        if (!m_outlineItem->scene())
            delete m_outlineItem.data();
    }
}

void RegionView::ensureOutlineItem()
{
    if (m_outlineItem)
        return;
    // Handles and brush key belong to the former outline. A new item starts without them, so
    // nothing remembered for the old one is applied to it.
    m_controlItems.clear();
    m_brushKey = BrushKey();
    m_outlineItem = new QGraphicsSelectablePathItem();
    m_outlineItem->setVisible(false);
    connect(m_outlineItem.data(), &QGraphicsSelectablePathItem::clicked, this, &RegionView::regionClicked);
}

void RegionView::prepareTables()
{
    for (ControlsTable *table : {m_ui->xyTable, m_ui->rthTable}) {
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        // Sets the mode of all columns at once, so the exception for column 0 has to come after
        // it.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // The point number keeps a narrow column; the two values share the rest.
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        table->setColumnWidth(0, 70);
        connect(table, &ControlsTable::cellActivated, this, &RegionView::pointsTableSelected);
        connect(table, &ControlsTable::keyPressed, this, &RegionView::pointTableKeyPressed);
        connect(table, &ControlsTable::rowsInserted, this, &RegionView::pointsTableChanged);
    }
    m_ui->xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_ui->rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
}

void RegionView::retranslate()
{
    m_visibilityCheckBox->setText(tr("Visibility"));
    QStringList lines;
    lines << tr("Please note that response time will change to the operating area response time when Off "
                "response time is selected.")
          << QString();
    // Each pair is a factor and the scans skipped for it, the count being one less than the
    // factor: {4, 3} gives "Response time setting x 4: Scan skip count 3".
    const int pairs[4][2] = {{4, 3}, {3, 2}, {2, 1}, {1, 0}};
    for (const auto &pair : pairs)
        lines << tr("Response time setting x %1").arg(pair[0]) + QStringLiteral(": ")
                     + tr("Scan skip count %1").arg(pair[1]);
    lines << QString() << tr("Response time of the device will change with the scan skip count setting.");
    const QString toolTip = lines.join(QLatin1Char('\n'));
    m_ui->responseTimeLabel->setToolTip(toolTip);
    m_ui->responseTime->setToolTip(toolTip);
}

// ---------------------------------------------------------------- accessors

PlotAreaForm *RegionView::plotter() const
{
    return m_plot.data();
}

RegionObject *RegionView::region() const
{
    return m_region.data();
}

void RegionView::setOwningArea(AreaObject *area)
{
    m_owningArea = area;
}

WidgetManager *RegionView::minDetectionEditor() const
{
    return m_minDetectionEditor.data();
}

QGraphicsSelectablePathItem *RegionView::outlineItem() const
{
    return m_outlineItem.data();
}

// The positions match m_controlItems. A handle that has been deleted meanwhile is returned as
// null, so callers must check each entry.
QVector<QGraphicsMovableItem *> RegionView::controlItems() const
{
    QVector<QGraphicsMovableItem *> items;
    items.reserve(m_controlItems.size());
    for (const QPointer<QGraphicsMovableItem> &item : m_controlItems)
        items.append(item.data());
    return items;
}

AreaTeachingForm *RegionView::teachingForm() const
{
    return m_ui->teachingWidget;
}

RegionParametersView *RegionView::parametersView() const
{
    return m_ui->parameters;
}

ControlsTable *RegionView::xyTable() const
{
    return m_ui->xyTable;
}

ControlsTable *RegionView::rthTable() const
{
    return m_ui->rthTable;
}

bool RegionView::isPathChecked() const
{
    return m_visibilityCheckBox->isChecked();
}

bool RegionView::isDeadZoneChecked() const
{
    return m_deadZoneCheckBox->isChecked();
}

// ---------------------------------------------------------------- binding

void RegionView::setPlotter(PlotAreaForm *plotter)
{
    if (plotter == m_plot)
        return;
    // The connections are cut by their stored handles, so just the links made below for the former
    // plot go, and no other link between the two objects.
    for (const QMetaObject::Connection &connection : qAsConst(m_plotConnections))
        disconnect(connection);
    m_plotConnections.clear();
    // The outline leaves the former plot before it joins the next. With a null plotter it then
    // belongs to no scene, and the destructor deletes it.
    if (m_plot && m_outlineItem)
        m_plot->removeItem(m_outlineItem.data());
    m_plot = plotter;
    if (!plotter)
        return;

    ensureOutlineItem();
    plotter->addItem(m_outlineItem.data());
    m_ui->teachingWidget->setPlotForm(plotter);
    // The plot's signals tell later changes only, so the present rotation and flip are read once
    // here.
    setSensorRotation(plotter->sensorRotation());
    setSensorFlipped(plotter->isSensorFlipped());

    const auto unique = Qt::UniqueConnection;
    m_plotConnections << connect(plotter, &PlotAreaForm::onSelectReady, this, &RegionView::selectObjectDrawn, unique)
                      << connect(plotter, &PlotAreaForm::onLineReady, this, &RegionView::lineObjectDrawn, unique)
                      << connect(plotter, &PlotAreaForm::onSquareReady, this, &RegionView::squareObjectDrawn, unique)
                      << connect(plotter, &PlotAreaForm::onCircleReady, this, &RegionView::circleObjectDrawn, unique)
                      << connect(plotter, &PlotAreaForm::onArcReady, this, &RegionView::arcObjectDrawn, unique)
                      << connect(plotter, &PlotAreaForm::sensorRotationChanged, this, &RegionView::setSensorRotation,
                                 unique)
                      << connect(plotter, &PlotAreaForm::sensorFlipped, this, &RegionView::setSensorFlipped, unique)
                      << connect(plotter, &PlotAreaForm::onTeachingEnabled, this, &RegionView::teachingVisibled)
                      << connect(plotter, &PlotAreaForm::onRegionDeleted, this, &RegionView::plotRegionDeleted);
}

void RegionView::plotRegionDeleted()
{
    // The slot is told no region, so the page takes the deletion as its own only while it is
    // enabled and its outline is showing. During teaching the outline is hidden and the points
    // stay. The region object itself remains; it just loses its points.
    if (m_region && isEnabled() && m_outlineItem && m_outlineItem->isVisible())
        m_region->clearPoints();
}

void RegionView::forgetRegion()
{
    // The list also holds the two delay connections, whose sender is the parameters view, so
    // disconnecting from the region alone would leave those behind and double them at the next
    // binding.
    for (const QMetaObject::Connection &connection : qAsConst(m_regionConnections))
        disconnect(connection);
    m_regionConnections.clear();
}

void RegionView::setRegion(RegionObject *region)
{
    if (region == m_region)
        return;
    // A teaching run belongs to the region it was started on: ended now, its outline goes to
    // that region, not to the one bound next (ending it later, when the button is released
    // below, would hand it to the new one).
    if (m_ui->teachingWidget && m_ui->teachingWidget->isTeaching())
        m_ui->teachingWidget->stopTeaching();
    // The former region is disconnected before m_region changes, so none of its signals can be
    // handled as if they came from the new one.
    forgetRegion();
    m_region = region;

    if (region) {
        RegionParametersView *parameters = m_ui->parameters;
        AreaTeachingForm *teaching = m_ui->teachingWidget;
        m_regionConnections
            << connect(region, &AbstractRegionObject::regionChanged, this, &RegionView::regionChanged,
                       Qt::UniqueConnection)
            << connect(region, &QObject::destroyed, this, [this]() { forgetRegion(); })
            << connect(region, &AbstractRegionObject::maxRangeChanged, teaching,
                       [teaching](double range) { teaching->setMaximumRange(qint64(range)); })
            << connect(region, &AbstractRegionObject::minRangeChanged, this,
                       [this](double range) {
                           m_ui->xyTable->setMinSensorRange(range);
                           m_ui->rthTable->setMinSensorRange(range);
                           m_ui->teachingWidget->setMinimumRange(qint64(range));
                       })
            << connect(region, &RegionObject::onLabelChanged, this, &RegionView::regionLabelChanged)
            << connect(region, &AbstractRegionObject::onMinDetectionWidthChanged, this,
                       &RegionView::applyMinDetectionIndex)
            << connect(parameters, &RegionParametersView::onDelayChanged, this, &RegionView::onDelayChanged)
            << connect(parameters, &RegionParametersView::offDelayChanged, this, &RegionView::offDelayChanged);

        const QSharedPointer<RegionParams> params = region->sharedParametersManager();
        parameters->setRegionParams(params);
        // setRegionParams ignores a null set and keeps the fields of the region before; hiding the
        // view here keeps those from being shown for a region that has no parameters.
        parameters->setVisible(params && !regionIsKind(region, RegionType::ReferenceRegion)
                               && !regionIsKind(region, RegionType::MutingRegion));
        // The regions page tells the mode before it binds the region: the lock follows the
        // region bound now, not the one the page showed before.
        applyCompatibleModeLock();

        // Only protection regions offer the editor, although applyMinDetectionIndex also writes
        // the width of warning regions.
        const bool minDetectionShown = m_minDetectionConfigured && regionIsKind(region, RegionType::ProtectionRegion);
        m_ui->minDetectionGroupBox->setVisible(minDetectionShown);
        if (minDetectionShown) {
            {
                // Without the blocker, loading the state would run rainFilterToggled, which opens
                // an area update and emits rainFilterChanged as if the user had clicked.
                const QSignalBlocker blocker(m_ui->rainFilterCheckBox);
                m_ui->rainFilterCheckBox->setChecked(region->isRainFilterEnabled());
            }
            // The list is chosen by the region's rain filter, so it has to be in place before the
            // region's width is applied to it.
            loadMinDetectionValues();
            applyMinDetectionIndex(region->minDetectionWidth());
        }
        m_ui->filterGroupBox->setVisible(m_filterVisible);

        // The range signals connected above tell later changes only, so the present limits are
        // copied here. The conversion to qint64 drops a fraction: 5300.7 becomes 5300.
        teaching->setMaximumRange(qint64(region->maxRange()));
        m_ui->xyTable->setMinSensorRange(region->minRange());
        m_ui->rthTable->setMinSensorRange(region->minRange());
        teaching->setMinimumRange(qint64(region->minRange()));
        teaching->setOffsetEnabled(!regionIsKind(region, RegionType::ReferenceRegion));
        m_ui->controls->setTabEnabled(TeachingTab, !regionIsKind(region, RegionType::MutingRegion) && m_plot
                                                        && m_plot->teachingEnabled());
    }

    // Reached for a null region too, so the tables do not keep pointing at the former one.
    m_ui->xyTable->setRegion(region);
    m_ui->rthTable->setRegion(region);
    if (m_plot)
        m_plot->setTeachingButtonClicked(false);
    // A newly bound region starts with its outline visible, even if the one before had been
    // hidden.
    m_visibilityCheckBox->setChecked(true);
    regionChanged();
}

void RegionView::setRainFilterVisible(bool visible)
{
    // Only remembered here; the filter group follows at the next setRegion with a region, so this
    // has to be called before binding.
    m_filterVisible = visible;
}

void RegionView::setPathChecked(bool checked)
{
    m_visibilityCheckBox->setChecked(checked);
}

void RegionView::setDeadZoneChecked(bool checked)
{
    m_deadZoneCheckBox->setChecked(checked);
}

// ---------------------------------------------------------------- refresh

void RegionView::regionChanged()
{
    if (m_region) {
        // A disabled page leaves the plot's range alone; the range is set when the page becomes
        // enabled, because changeEvent calls this method again.
        if (isEnabled() && m_plot)
            m_plot->setAreaMaxRange(int(m_region->maxRange()));
        {
            // Unblocked, these controls would write the values just read straight back into the
            // region, and the check box would start a rain filter edit.
            const QSignalBlocker toleranceBlocker(m_ui->tolerance);
            const QSignalBlocker responseBlocker(m_ui->responseTime);
            const QSignalBlocker rainBlocker(m_ui->rainFilterCheckBox);
            m_ui->tolerance->setValue(m_region->tolerance());
            m_ui->responseTime->setCurrentIndex(m_region->responseTime());
            m_ui->rainFilterCheckBox->setChecked(m_region->isRainFilterEnabled());
        }
        loadMinDetectionValues();
        if (m_region)
            applyMinDetectionIndex(m_region->minDetectionWidth());
    }
    updateOutlineItem();
    updateControlItems(-1);
    // Comes last so that it has the final word on whether the outline and handles just updated are
    // visible.
    teachingVisibled(m_plot && m_plot->teachingEnabled());
}

void RegionView::measurementReady(MeasurementResponse response)
{
    // Measurements are dropped while no region is bound; otherwise they are passed on whether or
    // not a teaching run is going on.
    if (m_region && m_ui->teachingWidget)
        m_ui->teachingWidget->addMeasurement(response, QPointF(0, 0));
}

void RegionView::setSensorRotation(double rotation)
{
    m_sensorRotation = rotation;
    m_ui->xyTable->setRotation(rotation);
    m_ui->rthTable->setRotation(rotation);
}

void RegionView::setSensorFlipped(bool flipped)
{
    m_sensorFlipped = flipped;
    m_ui->xyTable->setFlipped(flipped);
    m_ui->rthTable->setFlipped(flipped);
}

void RegionView::setWarningVisible(bool visible)
{
    m_ui->parameters->setWarningVisible(visible);
}

void RegionView::setMSRVCompatibleModeEnabled(bool isEnable)
{
    m_compatibleMode = isEnable;
    applyCompatibleModeLock();
}

void RegionView::applyCompatibleModeLock()
{
    // In compatible mode only protection regions keep editable delays, since warning regions take
    // theirs over. Without a region the lock is left as it is, and setRegion applies the stored
    // mode later.
    if (m_region)
        m_ui->parameters->setEnabled(regionIsKind(m_region, RegionType::ProtectionRegion) || !m_compatibleMode);
}

// ---------------------------------------------------------------- minimum detection width

void RegionView::setMinDetectionWidthModel(QJsonObject json)
{
    // Kept off while the editor is being set up, so a value it reports meanwhile does not emit
    // regionMinDetectionChanged. An empty description leaves it off, and setRegion then hides the
    // group.
    m_minDetectionConfigured = false;
    if (json.isEmpty())
        return;
    m_minDetectionJson = json;
    // The editor is built once and refilled by later descriptions. If creation failed, the next
    // description tries again.
    if (!m_minDetectionEditor)
        buildMinDetectionEditor();
    // A description whose editor type is unknown leaves the page without the editor.
    if (!m_minDetectionEditor)
        return;
    updateMinDetectionTitle(WidgetManager::localeLanguageName());
    loadMinDetectionValues();
    applyMinDetectionIndex(m_minDetectionEditor->localValue().toInt());
    m_minDetectionConfigured = true;
}

void RegionView::buildMinDetectionEditor()
{
    // Lowered before the lookup, so the letter case used in the description does not matter.
    const QString type = m_minDetectionJson.value(QStringLiteral("widget_type")).toString().toLower();
    WidgetManager *editor = WidgetManager::create(type, m_ui->areaMinDetectionSettingWidget, nullptr);
    if (!editor)
        return;
    m_minDetectionEditor = editor;
    if (QWidget *widget = editor->widget()) {
        m_ui->minDetectionSettingLayout->addWidget(widget);
        // Built after the page may already be shown: shown now, not on a later pass.
        widget->show();
    }
    connect(editor, &WidgetManager::localValueChanged, this, &RegionView::minDetectionEdited);
    connect(this, &RegionView::languageChanged, this, &RegionView::updateMinDetectionTitle);
    connect(this, &RegionView::languageChanged, editor, &WidgetManager::setLanguage);
}

void RegionView::updateMinDetectionTitle(const QString &language)
{
    if (m_minDetectionEditor)
        m_ui->minDetectionGroupBox->setTitle(
            WidgetManager::localizedJsonText(m_minDetectionJson, QStringLiteral("title"), language));
}

void RegionView::loadMinDetectionValues()
{
    WidgetManager *editor = m_minDetectionEditor.data();
    const QJsonValue values = m_minDetectionJson.value(QStringLiteral("values"));
    if (!editor || !values.isArray())
        return;
    // The description holds one list of widths per filter state: id 1 with the rain filter on, id
    // 0 with it off or without a region.
    const int id = (m_region && m_region->isRainFilterEnabled()) ? 1 : 0;
    // Editor and widget are both silenced, because refilling the list would otherwise arrive in
    // minDetectionEdited as a choice of the user.
    const QSignalBlocker editorBlocker(editor);
    const QSignalBlocker widgetBlocker(editor->widget());
    // Read before setup replaces the list and its default, then put back, so a change of the
    // filter does not lose the chosen width.
    const QVariant previous = editor->localValue();
    editor->setup(modelArrayById(values.toArray(), id), jsonDefaultValue(m_minDetectionJson));
    editor->setLocalValue(previous);
}

void RegionView::applyMinDetectionIndex(int index)
{
    // For a region of another kind nothing happens, not even to the distance text. Without a
    // region the method goes on and updates just the editor and the text.
    if (m_region && !regionIsKind(m_region, RegionType::ProtectionRegion) && !regionIsKind(m_region, RegionType::WarningRegion))
        return;
    if (WidgetManager *editor = m_minDetectionEditor.data()) {
        if (editor->localValue().toInt() != index) {
            const QSignalBlocker editorBlocker(editor);
            const QSignalBlocker widgetBlocker(editor->widget());
            editor->setLocalValue(index);
        }
        // The region gets what the editor holds after the assignment, not the index passed in, so
        // the two agree even if the editor did not take that index.
        if (m_region)
            m_region->setMinDetectionWidth(editor->localValue().toInt());
    }
    updateDistanceText();
}

void RegionView::minDetectionEdited(const QVariant &value)
{
    // The region alone announces a width change only when its range moves, and then before it
    // takes the new width: the area records the edit, with the warning regions that follow it,
    // when the whole edit is done.
    const QPointer<AreaObject> area = m_owningArea;
    // Signal handlers run between the two calls. The local pointer keeps both on the same area and
    // turns null if that area is deleted meanwhile.
    if (area)
        area->beginUpdate();
    const int index = value.toInt();
    applyMinDetectionIndex(index);
    if (m_minDetectionConfigured)
        emit regionMinDetectionChanged(index);
    if (area)
        area->endUpdate();
}

void RegionView::updateDistanceText()
{
    // The value is an index into the width list, not a width. Index 2 gives 5.3 m without the rain
    // filter and 2.5 m with it; index 0 gives 2.1 m and 5.3 m. Without an editor the index counts
    // as 0.
    const int value = m_minDetectionEditor ? m_minDetectionEditor->localValue().toInt() : 0;
    const bool rainFilter = m_region && m_region->isRainFilterEnabled();
    QString distance;
    if (rainFilter) {
        distance = (value == 2 || value == 3) ? tr("2.5 m") : tr("5.3 m");
    } else {
        switch (value) {
        case 0:
            distance = tr("2.1 m");
            break;
        case 1:
            distance = tr("3.3 m");
            break;
        case 4:
            distance = tr("2.8 m");
            break;
        default:
            distance = tr("5.3 m");
            break;
        }
    }
    m_ui->areaMinDtectionWarningText->setText(tr("Max protection distance") + QStringLiteral(": ") + distance);
}

void RegionView::rainFilterToggled(bool checked)
{
    // One change of the area, once the warning regions follow the filter and the width list
    // of the new filter is applied.
    const QPointer<AreaObject> area = m_owningArea;
    if (area)
        area->beginUpdate();
    // The region must know the new filter first, because loadMinDetectionValues asks the region,
    // not the check box, which list to load.
    if (m_region)
        m_region->setRainFilterEnable(checked);
    loadMinDetectionValues();
    if (m_region)
        applyMinDetectionIndex(m_region->minDetectionWidth());
    else
        applyMinDetectionIndex(m_minDetectionEditor ? m_minDetectionEditor->localValue().toInt() : 0);
    // Emitted before endUpdate, so what the receivers do to the area directly still falls into the
    // same change.
    emit rainFilterChanged(checked);
    if (area)
        area->endUpdate();
}

// ---------------------------------------------------------------- copy and paste

ControlsTable *RegionView::currentTable() const
{
    return m_ui->tabWidget->currentIndex() == XyTableTab ? m_ui->xyTable : m_ui->rthTable;
}

void RegionView::copyToClipboard()
{
    if (m_ui->controls->currentIndex() != CoordinatesTab)
        return;
    m_ui->copyButton->setEnabled(false);
    // Lets the button be drawn as disabled before the table starts its work. Other pending events
    // run too, so the current table is looked up only afterwards.
    QCoreApplication::processEvents();
    currentTable()->copy();
    m_ui->copyButton->setEnabled(true);
}

void RegionView::pasteFromClipBoard()
{
    if (m_ui->controls->currentIndex() != CoordinatesTab)
        return;
    m_ui->pasteButton->setEnabled(false);
    QCoreApplication::processEvents();
    const bool pasted = currentTable()->paste();
    m_ui->pasteButton->setEnabled(true);
    // A false result does not mean that nothing was pasted: the message tells the user that
    // unsupported characters were taken as 0.
    if (!pasted)
        UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                       tr("Unsupported characters copied in the system clipboard are reset to 0."));
}

void RegionView::pasteContent(QString text, bool xyTable)
{
    (xyTable ? m_ui->xyTable : m_ui->rthTable)->pasteContent(text);
}

void RegionView::pasteContent(QString text)
{
    // Without a choice of table the text goes to the polar one.
    pasteContent(text, false);
}

void RegionView::controlsTabChanged(int index)
{
    // Both buttons act on the coordinate tables; the same test in their slots covers calls made
    // while another tab is open.
    m_ui->copyButton->setEnabled(index == CoordinatesTab);
    m_ui->pasteButton->setEnabled(index == CoordinatesTab);
}

// ---------------------------------------------------------------- teaching

void RegionView::teachingVisibled(bool isVisibled)
{
    if (!m_region)
        return;
    AreaTeachingForm *teaching = m_ui->teachingWidget;
    // Teaching needs a region that is not a muting region, an enabled page and a plot with
    // teaching on. The outline and handles are hidden for as long as that lasts.
    if (!regionIsKind(m_region, RegionType::MutingRegion) && isEnabled() && isVisibled) {
        setControlItemsVisible(false);
        if (m_outlineItem)
            m_outlineItem->setVisible(false);
        m_ui->controls->setTabEnabled(TeachingTab, true);
        m_ui->controls->setCurrentIndex(TeachingTab);
        teaching->setActive(true);
        return;
    }
    const bool checked = m_visibilityCheckBox->isChecked();
    // Handles need an enabled page, the outline does not: a disabled page still shows its region,
    // but without handles to drag.
    setControlItemsVisible(checked && isEnabled() && !isVisibled);
    if (m_outlineItem)
        m_outlineItem->setVisible(checked && !isVisibled);
    m_ui->controls->setTabEnabled(TeachingTab, false);
    m_ui->controls->setCurrentIndex(CoordinatesTab);
    teaching->setActive(false);
    // Only a muting region on an enabled page gets here with teaching on, and it cannot be taught,
    // so the plot's button is released again. The call is queued because this slot may be running
    // inside the plot's own signal; with the plot as context, it is dropped if the plot is deleted
    // first.
    if (isVisibled && isEnabled() && m_plot) {
        PlotAreaForm *plot = m_plot.data();
        QMetaObject::invokeMethod(plot, [plot]() { plot->setTeachingButtonClicked(false); }, Qt::QueuedConnection);
    }
}

void RegionView::startTeaching()
{
}

void RegionView::stopTeaching()
{
    // Releases the button when the form reports the end of a run; the tabs are left to
    // teachingVisibled.
    if (m_plot)
        m_plot->setTeachingButtonClicked(false);
}

// ---------------------------------------------------------------- events

void RegionView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Sets the form's own texts first. The editor title, the distance and the tool tips are
        // put together in code, so they follow.
        m_ui->retranslateUi(this);
        emit languageChanged(WidgetManager::localeLanguageName());
        if (m_minDetectionEditor)
            updateDistanceText();
        retranslate();
        // Translated texts differ in length, so the width is fitted again after all of them are
        // set.
        m_ui->fitTeachingWidth();
    } else if (event->type() == QEvent::EnabledChange) {
        // Enabling or disabling the page ends teaching. regionChanged then goes through everything
        // that depends on isEnabled: the plot's range, the handles and the teaching tab.
        if (m_plot)
            m_plot->setTeachingButtonClicked(false);
        regionChanged();
    }
}

void RegionView::showEvent(QShowEvent *event)
{
    // Fitted before the base class handles the event, and again each time the page is shown.
    m_ui->fitTeachingWidth();
    QWidget::showEvent(event);
}

void RegionView::pointsTableChanged()
{
}

void RegionView::pointTableKeyPressed(Qt::Key key)
{
    Q_UNUSED(key)
}

void RegionView::regionClicked()
{
}
