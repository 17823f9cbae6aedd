/*
 * Joins the log table with a plot that shows the area and the detection points of the selected
 * entry. Scanner values come in through setSensor, configuration through setSensorSettings and
 * contents through setAllAreas or setAreaContents; they meet in one area table. A change of the
 * current log leads to updateDetectionLogArea, which picks the area by the entry's area number and
 * places the markers. Scanner values for the table wait while the widget is hidden and are applied
 * once it is shown or its areas are needed.
 */
#include "report/logs/detectionlogreportwidget.h"

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/plotareaform.h"
#include "areas/regions/areaview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "report/logs/detectionlogview.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "sensor/scan/converter.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineF>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace {

const int DefaultZoomLevel = 50;
const double NoScannerWarningRange = 20000.0;

// Indices 2 and 3 share a range. An index of 0 or below gives 2100, one above 4 gives 5300.
double protectionRangeFor(int widthIndex)
{
    switch (widthIndex) {
    case 1:
        return 3300.0;
    case 2:
    case 3:
        return 5300.0;
    case 4:
        return 2800.0;
    default:
        return widthIndex <= 0 ? 2100.0 : 5300.0;
    }
}

} // namespace

DetectionLogReportWidget::DetectionLogReportWidget(QWidget *parent)
    : QWidget(parent)
    , m_updateTime(new QLabel(this))
    , m_view(new DetectionLogView(this))
    , m_areaTable(new AreaTableModel(this))
    , m_plot(new PlotAreaForm(this))
    , m_areaView(new AreaView(this))
{
    m_areaTable->updateRegionFactory();
    m_areaTable->deleteLocalAreas();
    // The table only displays areas here, so no undo steps are kept.
    m_areaTable->setMaxUndoSize(0);
    m_areaTable->resetUndoState();

    m_plot->addItem(m_plotter.itemGroup());
    m_plot->hideSensorPosturePanel();
    m_plot->hideMousePositionGroup();
    m_plot->hideDrawFrame();
    m_plot->showProtectionLegend(5);
    m_plot->centerView(QPointF(0, 0));

    const QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    const int zoom = settings.value(QStringLiteral("confirmZoomLevel"), DefaultZoomLevel).toInt();
    m_plot->setZoomLevel(zoom);
    m_plotter.setZoomLevel(zoom);
    // The plotter only takes the new scale, so the points are set again to redraw the markers at
    // the right size.
    connect(m_plot, &PlotAreaForm::zoomLevelChanged, this, [this](int value) {
        m_plotter.setZoomLevel(value);
        plotDetections();
    });

    // The area view only draws into the plot.
    m_areaView->setPlotter(m_plot);
    m_areaView->setEnabled(false);
    m_areaView->hide();

    auto *container = new QWidget(this);
    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The table shares the width with the plot, so that its texts are not cut.
    row->addWidget(m_view, 1);
    row->addWidget(m_plot, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(5);
    column->addWidget(m_updateTime);
    column->addWidget(container, 1);

    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);
    connect(m_view, &DetectionLogView::currentLogChanged, this, &DetectionLogReportWidget::updateDetectionLogArea);
    // A reset shows every row again: the rows of a log not read yet are hidden anew.
    connect(m_view->logModel(), &QAbstractItemModel::modelReset, this, &DetectionLogReportWidget::showLogRows);
    showLogRows();
}

DetectionLogReportWidget::~DetectionLogReportWidget()
{
    // The children outlive this part of the page: they must not call back into it, and the
    // plot's scene gives the marker group back before the plotter member goes.
    if (m_view)
        m_view->disconnect(this);
    // The area view takes its drawings off the plot while the plot is still there.
    delete m_areaView;
    if (m_plot) {
        m_plot->disconnect(this);
        m_plot->removeItem(m_plotter.itemGroup());
    }
}

DetectionLogView *DetectionLogReportWidget::logView() const
{
    return m_view;
}

AreaTableModel *DetectionLogReportWidget::areaTable() const
{
    // Callers must not see the table without the scanner's values, so those held back are applied
    // before it is handed out.
    applyScannerTable();
    return m_areaTable;
}

PlotAreaForm *DetectionLogReportWidget::plot() const
{
    return m_plot;
}

AreaView *DetectionLogReportWidget::areaView() const
{
    return m_areaView;
}

QString DetectionLogReportWidget::updateTimeText() const
{
    return m_updateTime ? m_updateTime->text() : QString();
}

void DetectionLogReportWidget::setUpdateTimeText(QDateTime time)
{
    m_updateTime->setText(tr("Update time") + QStringLiteral(": ") + time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    m_logRead = true;
    showLogRows();
}

void DetectionLogReportWidget::showLogRows()
{
    // The rows include the model's placeholder: a log not read yet shows no row at all, while a
    // log read and found empty shows "No detection logs".
    for (int row = 0; row < m_view->model()->rowCount(); ++row)
        m_view->setRowHidden(row, !m_logRead);
}

void DetectionLogReportWidget::forgetLog()
{
    // Cleared before the view, so that a model reset during its clear already finds the log unread
    // and keeps the rows hidden.
    m_logRead = false;
    m_updateTime->clear();
    m_view->clear();
    showLogRows();
    m_plot->setVisible(false);
}

void DetectionLogReportWidget::setDetectionDataLogs(QVector<DetectionLogData> logs)
{
    // Set before the logs go in, so that the reset they cause leaves the new rows visible.
    m_logRead = true;
    m_view->setDetectionDataLogs(logs);
}

void DetectionLogReportWidget::setSlaveIOVisible(bool visible)
{
    m_view->setSlaveIOVisible(visible);
}

void DetectionLogReportWidget::setDualProtectEnabled(bool value)
{
    m_view->setDualProtectEnabled(value);
}

void DetectionLogReportWidget::setReferenceMonitorEnabled(bool value)
{
    m_view->setReferenceMonitorEnabled(value);
}

void DetectionLogReportWidget::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    m_view->setMasterSlaveSettings(masterSlave);
}

void DetectionLogReportWidget::setProtectionCount(int count)
{
    // Kept here as well, since plotDetections hides the markers from this index on.
    m_protectionCount = count;
    m_view->setProtectionCount(count);
    m_plot->showProtectionLegend(count);
}

void DetectionLogReportWidget::setAreaVisible(bool visible)
{
    m_plot->setVisible(visible);
}

void DetectionLogReportWidget::clear()
{
    m_view->clear();
}

void DetectionLogReportWidget::setSensorRotation(double rotation)
{
    // Plot and table take the same rotation; with only one of them changed, areas and scanner
    // would no longer line up.
    m_plot->setSensorRotation(rotation);
    m_areaTable->setRotationOffset(rotation);
}

void DetectionLogReportWidget::setSensorFlipped(bool state)
{
    m_plot->setSensorFlipped(state);
    m_areaTable->setMirrored(state);
}

void DetectionLogReportWidget::setAreaContent(QString content)
{
    // A content that is not empty counts as the reference area set aside: updateDetectionLogArea
    // puts it back into row 0 at the next flagged entry with an area number above 0.
    m_referenceAreaContent = content;
}

void DetectionLogReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    const PlxInformation *information = sensor->plxInformation();
    // A sensor without information is still taken over, but passes no values, so the ranges set
    // before remain.
    setSensor(sensor, information ? std::optional<ScannerTableValues>(ScannerTableValues::of(*information))
                                   : std::nullopt);
}

void DetectionLogReportWidget::setSensor(SafetySensor *sensor, const std::optional<ScannerTableValues> &scanner)
{
    // Stored even without scanner values, because the markers need the sensor's converter.
    m_sensor = sensor;
    if (!scanner)
        return;
    m_pendingScanner = *scanner;
    // While the widget is hidden the table's share stays pending, and a later call simply replaces
    // it. The plot's ranges below are set at once either way.
    if (isVisible())
        applyScannerTable();
    m_plot->setSensorMaxRange(scanner->maxRange);
    m_plot->setSensorOpening(scanner->fieldOfView);
    m_plot->setAreaMaxRange(scanner->areaMaxRange);
    m_plot->setAreaMinRange(scanner->minRange);
}

void DetectionLogReportWidget::applyScannerTable() const
{
    if (!m_pendingScanner)
        return;
    // Copied and reset before the table is touched, so a nested call during the updates finds
    // nothing pending and returns.
    const ScannerTableValues scanner = *m_pendingScanner;
    m_pendingScanner.reset();
    m_areaTable->setItemCount(scanner.areas);
    m_areaTable->setRegionCount(scanner.regions);
    // The range changes are bracketed as one update of the table.
    m_areaTable->beginUpdate();
    m_areaTable->setFieldOfView(SafetySensor::areaRangePath(scanner.areaMaxRange, scanner.minRange, scanner.fieldOfView));
    m_areaTable->setMinRange(scanner.minRange);
    m_areaTable->setMaxRange(scanner.areaMaxRange);
    // A starting value; setTableSettings replaces it with the range for the configured detection
    // width.
    m_areaTable->setProtectionRange(5300.0);
    m_areaTable->setupReferenceArea(false);
    m_areaTable->endUpdate();
}

void DetectionLogReportWidget::showEvent(QShowEvent *event)
{
    // Applied before the base class handles the event, so the table is complete by then.
    applyScannerTable();
    QWidget::showEvent(event);
}

void DetectionLogReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    applyScannerTable();
    if (!settings)
        return;
    setTableSettings(tableSettings(*settings, m_sensor));
}

DetectionLogReportWidget::TableSettings DetectionLogReportWidget::tableSettings(
    const SafetyData::SafetySensorSettings &settings, SafetySensor *sensor)
{
    TableSettings values;
    const PlxInformation *information = sensor ? sensor->plxInformation() : nullptr;
    // Without scanner information the warning range falls back to 20000.
    values.warningRange = information ? double(information->maxRange()) : NoScannerWarningRange;
    const SensingSetting *sensing = settings.sensingSetting();
    // A missing sensing record counts as width index 0, which gives 2100.
    values.protectionRange = protectionRangeFor(sensing ? sensing->minimumDetectionWidth() : 0);
    // One enabled record is enough; null records are skipped.
    for (const MutingSetting *record : settings.mutingSettings())
        values.muting = values.muting || (record && record->enabled());
    values.activeAreas = sensing ? sensing->activeAreas() : 0;
    const ReferenceMonitorSetting *reference = settings.referenceMonitorSetting();
    values.monitoring = reference && reference->enabled();
    // Without a reference record the tolerance stays unset, and setTableSettings then leaves the
    // table's own value alone.
    if (reference)
        values.tolerance = reference->tolerance();
    return values;
}

void DetectionLogReportWidget::setTableSettings(const TableSettings &values)
{
    applyScannerTable();
    m_areaTable->setWarningRange(values.warningRange);
    m_areaTable->setProtectionRange(values.protectionRange);
    m_areaTable->setMutingEnabled(values.muting);
    // Row 0 is the reference area and follows monitoring instead. With 3 active areas, rows 1 to 3
    // are enabled and the rest disabled.
    for (int row = 1; row < m_areaTable->rowCount(); ++row)
        m_areaTable->setEnabled(row, row <= values.activeAreas);
    const bool monitoring = values.monitoring;
    if (m_areaTable->rowCount() > 0)
        m_areaTable->setEnabled(0, monitoring);
    if (values.tolerance)
        m_areaTable->setTolerance(*values.tolerance);
    // The reference area is drawn behind every area while it is monitored.
    const QSharedPointer<AreaObject> referenceArea = m_areaTable->localArea(0);
    if (monitoring && referenceArea)
        m_areaView->setBackgroundArea(referenceArea.data());
    else
        m_areaView->removeBackgroundArea();
}

std::vector<std::optional<QString>> DetectionLogReportWidget::areaContents(
    const QVector<QSharedPointer<AreaObject>> &areas)
{
    std::vector<std::optional<QString>> contents;
    contents.reserve(size_t(areas.size()));
    // A null area keeps its place as an empty optional, so that the index still equals the table
    // row.
    for (const QSharedPointer<AreaObject> &area : areas)
        contents.push_back(area ? std::optional<QString>(area->content()) : std::nullopt);
    return contents;
}

void DetectionLogReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    setAreaContents(areaContents(areas));
}

void DetectionLogReportWidget::setAreaContents(const std::vector<std::optional<QString>> &contents)
{
    applyScannerTable();
    // Without rows the reference area drawn in the background would be gone.
    if (contents.empty())
        m_areaView->removeBackgroundArea();
    m_areaTable->setItemCount(int(contents.size()));
    for (size_t row = 0; row < contents.size(); ++row) {
        // Events are handled before each row, so other slots of this widget may run between two
        // rows.
        QCoreApplication::processEvents();
        // A row without content keeps what the table holds for it.
        if (contents[row])
            m_areaTable->setAreaLocalContent(int(row), *contents[row]);
    }
}

void DetectionLogReportWidget::selectFirstLog()
{
    m_view->emitLogAt(0);
    QHeaderView *header = m_view->horizontalHeader();
    // Switching the resize mode and the stretching away and back makes the header size its columns
    // anew. It ends in the modes set by the constructor.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    header->setStretchLastSection(true);
}

void DetectionLogReportWidget::updateDetectionLogArea(DetectionLogData log)
{
    applyScannerTable();
    m_view->fitLastColumn();
    // flagB carries reference monitoring: an entry of the reference area shows row 0 empty.
    if (log.flagB && m_areaTable->rowCount() > 0) {
        // The first such entry saves the content of row 0 and empties the row. Further ones find
        // the saved content and leave it, so the emptied row does not overwrite it.
        if (log.master.areaNumber <= 0) {
            if (m_referenceAreaContent.isEmpty()) {
                const QSharedPointer<AreaObject> reference = m_areaTable->localArea(0);
                m_referenceAreaContent = reference ? reference->content() : QString();
                m_areaTable->resetArea(0);
            }
        } else if (!m_referenceAreaContent.isEmpty()) {
            // The content goes back before it is cleared; being empty again, it lets the next
            // reference entry save anew.
            m_areaTable->setAreaLocalContent(0, m_referenceAreaContent);
            m_referenceAreaContent.clear();
        }
    }
    // Comes after the exchange above, so that area 0 is drawn in its current state.
    m_areaView->setArea(m_areaTable->localArea(log.master.areaNumber));
    // Kept so that a zoom change can redraw the markers without a new selection.
    m_selectedLog = log;
    plotDetections();
}

QPointF DetectionLogReportWidget::markerPosition(const DetectionLogData &log, int protection, SafetySensor *sensor)
{
    // The origin stands for no position, and setPoint hides the marker for it.
    if (!sensor)
        return QPointF();
    const Converter converter = sensor->converter();
    return converter.stepToPoint(log.master.steps.value(protection, 0), log.master.minDistances.value(protection, 0), 0.0,
                                 0.0, 0.0, 0);
}

void DetectionLogReportWidget::plotDetections()
{
    if (!m_sensor)
        return;
    for (int protection = 0; protection < DetectionItemPlotter::Markers; ++protection) {
        // Protections beyond the count get the origin too, which hides markers left from a larger
        // count.
        const QPointF point =
            protection < m_protectionCount ? markerPosition(m_selectedLog, protection, m_sensor) : QPointF();
        m_plotter.setPoint(point, protection);
    }
}

QPair<double, double> DetectionLogReportWidget::polarPosition(QPointF position, bool wrap)
{
    const QLineF line(QPointF(0, 0), position);
    // The distance is rounded to a whole unit.
    const double radius = qRound(line.length());
    // Turns Qt's angle, counted anticlockwise from the right, into one counted clockwise from the
    // top: (0, -100) gives 0, (100, 0) gives 90 and (-100, 0) gives 270.
    double angle = std::fmod(360.0 - (line.angle() - 90.0), 360.0);
    // Wrapping moves the upper left quarter below zero: (-100, -100) has 315 and becomes -45.
    // Exactly 270 stays, so the angles run from just above -90 to 270.
    if (wrap && angle > 270.0)
        angle -= 360.0;
    return qMakePair(radius, roundToStep(angle, 0.25));
}
