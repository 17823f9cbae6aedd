#include "monitor/sensormonitorwidget.h"

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/overlays/measurementdetectionplotwidget.h"
#include "areas/regions/areaview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/regiontype.h"
#include "monitor/detection/detectiontabledelegate.h"
#include "monitor/detection/detectiontablemodel.h"
#include "monitor/functiontree/functionmodel.h"
#include "monitor/iopanel/inputoutputwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/logs/sourcetexttranslator.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/monitordock.h"
#include "monitor/plotpanel/plotvisiblepanelwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QMainWindow>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr double MonitorProtectionRange = 5300.0;
constexpr int PlayerPage = 2;

// The table of the scanner's areas: the selected pair's, or, for a model the handle drives no
// link for (MZC), the handle's own table, which a replayed file's areas are read into all the
// same.
AreaTableModel *scannerAreaModel(const SafetySensor *sensor)
{
    if (!sensor)
        return nullptr;
    AreaTableModel *model = sensor->areaModel();
    return model ? model : sensor->ownAreaModel();
}

// Whether every warning region of the area already reaches the range.
bool warningRegionsReach(const AreaObject *area, double range)
{
    if (!area)
        return true;
    for (const QSharedPointer<AbstractRegionObject> &region : *area) {
        if (region && region->zoneType() == RegionType::WarningRegion && region->maxRange() != range)
            return false;
    }
    return true;
}

// Whether the model already holds the scanner's ranges, so that setting them again would
// change nothing. Every batch ends with each area announcing a change, which costs a copy
// of its text form for its undo history: attaching the same scanner again skips it.
bool holdsScannerRanges(AreaTableModel *model, PlxInformation *information, const QPainterPath &field,
                        double protectionRange)
{
    if (model->regionCount() != information->maxRegions() || model->fieldOfView() != field
        || model->minRange() != information->minRange() || model->maxRange() != information->areaMaxRange()
        || model->protectionRange() != protectionRange) {
        return false;
    }
    const double warningRange = information->areaMaxRange();
    bool reached = true;
    const auto check = [&reached, warningRange](AreaObject *area) {
        reached = reached && warningRegionsReach(area, warningRange);
    };
    model->forEachLocal(check);
    model->forEachRemote(check);
    return reached;
}

template<typename Record>
bool anyEnabled(const QList<Record *> &records)
{
    for (const Record *record : records) {
        if (record && record->enabled())
            return true;
    }
    return false;
}

// The content of a side panel: at least 250 wide, its widgets stacked without margins.
QWidget *newPanelContent(QWidget *parent)
{
    auto *content = new QWidget(parent);
    content->setMinimumWidth(250);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return content;
}

} // namespace

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent)
{
    m_machine = new SensorMonitorMachine(this);
    m_defaultSettings = new SafetyData::SafetySensorSettings(this);
    m_settings = m_defaultSettings;

    setupForm();

    // The log dock's content; its tool box is made when the page or the dock first shows, or
    // when it is first asked for. A page made in translated texts makes it at once: it could not
    // be built in those texts later.
    m_logContent = newPanelContent(this);
    const bool sourceTexts = MonitorToolBox::tr("Recorder") == QLatin1String("Recorder")
        && MonitorToolBox::tr("Player") == QLatin1String("Player");
    // The player's scans travel through queued connections before any tool box exists.
    MeasurementResponse::registerMetaType();
    SafetyData::SafetyOperatingStatus::registerMetaType();
    keepForToolBox([](MonitorToolBox *box) {
        box->setPlayerEnabled(true);
        box->setRecordersEnabled(false);
    });
    if (!sourceTexts)
        makeToolBox();

    if (m_areaView)
        m_areaView->setEnabled(false);
    m_plotPanel = new PlotVisiblePanelWidget(this);

    if (m_plotForm) {
        m_plotForm->hideDrawFrame();
        if (QGraphicsItemGroup *scan = m_measurementPlot.itemGroup())
            m_plotForm->addItem(scan);
        connect(m_plotForm, &PlotAreaForm::plotActive, &m_measurementPlot, &MeasurementPlotWidget::setActive);
        connect(m_plotForm, &PlotAreaForm::plotMouseMoved, this, &SensorMonitorWidget::onPlotViewMouseMoved);
        connect(m_plotForm, &PlotAreaForm::sensorRotationChanged, this, &SensorMonitorWidget::sensorRotationChanged);
        connect(m_plotForm, &PlotAreaForm::sensorFlipped, this, &SensorMonitorWidget::sensorFlipped);
        connect(m_plotForm, &PlotAreaForm::zoomLevelChanged, this, &SensorMonitorWidget::zoomLevelChanged);
        connect(m_plotForm, &PlotAreaForm::plotMoved, this, &SensorMonitorWidget::plotMoved);
        if (m_areaView)
            m_areaView->setPlotter(m_plotForm);
        if (QGraphicsItemGroup *detections = m_measurementPlot.detectionPlot()->itemGroup())
            m_plotForm->addItem(detections);
        m_plotForm->centerView(QPointF(0, 0));
    }
    clearDisplay();

    connect(m_machine, &SensorMonitorMachine::readSettingStarted, this,
            &SensorMonitorWidget::monitorReadProgressStarted);
    connect(m_machine, &QState::finished, this, &SensorMonitorWidget::monitorMachineFinished);
    connect(m_machine, &SensorMonitorMachine::monitorModeChangeReady, this,
            &SensorMonitorWidget::monitorModeChangeReady);
    connect(m_machine, &QStateMachine::stopped, this, &SensorMonitorWidget::restartStoppedRun);
    connect(&m_progress, &OperationProgress::operationCanceled, this, &SensorMonitorWidget::cancelReadOperation);

    setMonitorPanelsVisible(false);
}

MonitorToolBox *SensorMonitorWidget::makeToolBox()
{
    if (m_toolBoxMade || !m_logContent)
        return m_toolBox.data();
    m_toolBoxMade = true;
    // The tool box is built in the log dock's content, so its style sheet is applied over its
    // children once. After a language change it is built in the texts the page was built in and
    // then goes through the change, as a tool box made with the page did: some of what its
    // pages measure and keep while they are built stays from the texts they were built in.
    if (m_languageChanged) {
        static QPointer<SourceTextTranslator> sourceTexts;
        if (!sourceTexts)
            sourceTexts = new SourceTextTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(sourceTexts);
        sourceTexts->setActive(true);
        m_toolBox = new MonitorToolBox(m_logContent);
        sourceTexts->setActive(false);
    } else {
        m_toolBox = new MonitorToolBox(m_logContent);
    }
    m_toolBox->setObjectName(QStringLiteral("monitorToolBox"));
    m_toolBox->setStyleSheet(QStringLiteral("background-color : rgb(226,226,226);"));
    m_logContent->layout()->addWidget(m_toolBox);

    connect(m_toolBox, &MonitorToolBox::logReplayStopped, this, &SensorMonitorWidget::stopLogReplay);
    connect(m_toolBox, &QToolBox::currentChanged, this, &SensorMonitorWidget::restoreFromLogPlay);
    connect(m_toolBox, &MonitorToolBox::measureFileOpened, this, &SensorMonitorWidget::measFileOpened);
    connect(m_toolBox, &MonitorToolBox::measurementStarted, this, &SensorMonitorWidget::startMeasurementPlay);
    connect(m_toolBox, &MonitorToolBox::measurementStopped, this, &SensorMonitorWidget::stopLogPlaying);
    connect(m_toolBox, &MonitorToolBox::recordStarted, this, &SensorMonitorWidget::recordStarted);
    connect(m_toolBox, &MonitorToolBox::recordStopped, this, &SensorMonitorWidget::recordStopped);
    connect(m_toolBox, &MonitorToolBox::sensorSettingsReady, this, &SensorMonitorWidget::changeSensorIndication);
    connect(m_toolBox, &MonitorToolBox::playerMeasurementReady, this,
            &SensorMonitorWidget::logPlayerMeasurementReady);
    connect(m_toolBox, &MonitorToolBox::versionTypeChanged, this, &SensorMonitorWidget::versionTypeChanged);
    connect(m_toolBox, &MonitorToolBox::sensorModelChanged, this, &SensorMonitorWidget::sensorModelChanged);
    connect(m_toolBox, &MonitorToolBox::versionTypeNameChanged, this, &SensorMonitorWidget::versionTypeNameChanged);
    connect(m_toolBox, &MonitorToolBox::sensorModelNameChanged, this, &SensorMonitorWidget::sensorModelNameChanged);
    connect(m_toolBox, &MonitorToolBox::serialNumberChanged, this, &SensorMonitorWidget::serialNumberChanged);

    // The values handed in until now, in order; a call may let events run and hand in more.
    for (std::size_t index = 0; index < m_toolBoxCalls.size(); ++index) {
        const std::function<void(MonitorToolBox *)> call = std::move(m_toolBoxCalls[index]);
        if (m_toolBox)
            call(m_toolBox);
    }
    m_toolBoxCalls.clear();
    // The pages' language handlers do more than translate (they reset some values on show):
    // a tool box made after a language change goes through one as the page did. Before it, the
    // closed dock's content is measured as the window measured it then: a closed dock keeps
    // those measures until it opens.
    if (m_languageChanged && m_toolBox) {
        m_logContent->sizeHint();
        m_logContent->minimumSizeHint();
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_toolBox, &change);
    }
    return m_toolBox.data();
}

void SensorMonitorWidget::keepForToolBox(const std::function<void(MonitorToolBox *)> &call)
{
    // Only calls that set values are kept: each leaves the tool box as it would have left one
    // built at once, and none of them makes the tool box or its pages signal.
    constexpr std::size_t MaxKept = 64;
    if (m_toolBoxMade) {
        if (m_toolBox)
            call(m_toolBox);
    } else if (m_toolBoxCalls.size() < MaxKept) {
        m_toolBoxCalls.push_back(call);
    } else if (MonitorToolBox *box = makeToolBox()) {
        call(box);
    }
}

void SensorMonitorWidget::showEvent(QShowEvent *event)
{
    // The page on show is the monitor mode, whose log panel may open at any time (without the
    // window's docks, the content shows on the page itself).
    makeToolBox();
    QWidget::showEvent(event);
}

SensorMonitorWidget::~SensorMonitorWidget()
{
    // The panel saves its colours and takes its widget with it while the docks still stand.
    delete m_plotPanel;
    m_plotPanel = nullptr;
}

void SensorMonitorWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SensorMonitorWidget"));
    resize(687, 373);

    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    // The column a tool box of the form would take stays empty: the page's tool box lives in
    // the log dock, and a hidden one here would only be built, styled and polished for nothing.
    auto *verticalLayout2 = new QVBoxLayout();
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    horizontalLayout->addLayout(verticalLayout2);

    // Only the region controller that draws the shown area into the plot: it takes no room.
    auto *areaView = new AreaView(this);
    areaView->setObjectName(QStringLiteral("monitorRegionControl"));
    areaView->setMaximumWidth(0);
    horizontalLayout->addWidget(areaView);
    m_areaView = areaView;

    auto *verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    auto *horizontalLayout3 = new QHBoxLayout();
    horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout3->setSpacing(1);
    horizontalLayout3->setContentsMargins(1, 1, 1, 1);
    horizontalLayout3->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *ioOverlay = new InputOutputWidget(this);
    ioOverlay->setObjectName(QStringLiteral("ioOverlay"));
    horizontalLayout3->addWidget(ioOverlay);
    horizontalLayout3->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout3);
    auto *plotForm = new PlotAreaForm(this);
    plotForm->setObjectName(QStringLiteral("monitorView"));
    // Live scans come many times a second: the view paints what they changed merged, at most
    // 25 times a second, not once per scan.
    plotForm->plotFrame()->view()->setMergedRepaints(true);
    QSizePolicy policy = plotForm->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    plotForm->setSizePolicy(policy);
    verticalLayout->addWidget(plotForm, 1);
    horizontalLayout->addLayout(verticalLayout, 1);

    retranslateForm();
    m_plotForm = plotForm;
    m_ioOverlay = ioOverlay;
}

void SensorMonitorWidget::retranslateForm()
{
    setWindowTitle(tr("Form"));
}

SafetySensor *SensorMonitorWidget::sensor() const
{
    return m_sensor.data();
}

SensorMonitorMachine *SensorMonitorWidget::monitorMachine() const
{
    return m_machine.data();
}

MonitorToolBox *SensorMonitorWidget::toolBox() const
{
    return const_cast<SensorMonitorWidget *>(this)->makeToolBox();
}

PlotAreaForm *SensorMonitorWidget::plotForm() const
{
    return m_plotForm.data();
}

InputOutputWidget *SensorMonitorWidget::ioOverlay() const
{
    return m_ioOverlay.data();
}

FunctionModel *SensorMonitorWidget::functionModel() const
{
    return m_functionModel.data();
}

DetectionTableModel *SensorMonitorWidget::detectionModel() const
{
    return m_detectionModel.data();
}

AreaView *SensorMonitorWidget::areaView() const
{
    return m_areaView.data();
}

// Docks

void SensorMonitorWidget::createDocks(QMainWindow *window, QWidget *menu)
{
    if (!window || m_treeDock)
        return;
    auto newDock = [window](const char *name) {
        auto *dock = new QDockWidget(window);
        dock->setObjectName(QLatin1String(name));
        dock->setAllowedAreas(Qt::AllDockWidgetAreas);
        return dock;
    };
    auto newContent = [](QDockWidget *dock) {
        QWidget *content = newPanelContent(dock);
        dock->setWidget(content);
        return content;
    };

    m_treeDock = newDock("treeDock");
    QWidget *treeContent = newContent(m_treeDock);
    m_treeView = new QTreeView(treeContent);
    m_treeView->setObjectName(QStringLiteral("functionTreeView"));
    m_functionModel = new FunctionModel(m_treeDock);
    m_treeView->setModel(m_functionModel);
    m_treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_treeView->header()->setStretchLastSection(true);
    treeContent->layout()->addWidget(m_treeView);
    m_treeDock->hide();
    m_panels.append({m_treeDock.data(), true});
    if (menu)
        menu->addAction(m_treeDock->toggleViewAction());

    m_tableDock = newDock("tableDock");
    QWidget *tableContent = newContent(m_tableDock);
    m_tableView = new QTableView(tableContent);
    m_tableView->setObjectName(QStringLiteral("detectionTableView"));
    auto *delegate = new DetectionTableDelegate(m_tableDock);
    delegate->setHistoryLength(m_historyLength);
    m_tableView->setItemDelegate(delegate);
    m_detectionModel = new DetectionTableModel(this);
    m_tableView->setModel(m_detectionModel);
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    tableContent->layout()->addWidget(m_tableView);
    m_tableDock->hide();
    m_panels.append({m_tableDock.data(), false});

    auto *logDock = new MonitorDock(window);
    logDock->setObjectName(QStringLiteral("logTableDock"));
    logDock->setAllowedAreas(Qt::AllDockWidgetAreas);
    logDock->setBeforeFirstShow([this] { makeToolBox(); });
    m_logDock = logDock;
    if (m_logContent)
        m_logDock->setWidget(m_logContent);
    m_logDock->hide();
    m_panels.append({m_logDock.data(), true});
    if (menu)
        menu->addAction(m_logDock->toggleViewAction());

    m_plotPanelDock = newDock("plotVisiblePanelDock");
    m_plotPanel->setupPanel(m_plotPanelDock, m_areaView, &m_measurementPlot);
    m_plotPanelDock->setWidget(m_plotPanel->panelWidget());
    // Rows for the configuration on show until a scanner's is read.
    m_plotPanel->updateRows(settingsRecord());
    m_plotPanelDock->hide();
    m_panels.append({m_plotPanelDock.data(), true});
    if (menu)
        menu->addAction(m_plotPanelDock->toggleViewAction());

    for (QDockWidget *dock : {m_treeDock.data(), m_tableDock.data(), m_logDock.data(), m_plotPanelDock.data()})
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
    retranslateDocks();
    for (QDockWidget *dock : {m_treeDock.data(), m_tableDock.data(), m_logDock.data(), m_plotPanelDock.data()})
        dock->close();

    connect(m_functionModel, &FunctionModel::responseTimeUpdated, m_treeView, &QTreeView::expandAll);
    connect(this, &SensorMonitorWidget::measurementPlayEnded, this, [this] {
        clearDisplay();
        if (m_ioOverlay)
            m_ioOverlay->resetIndicators();
        hideContaminationIndicator();
        clearAreaView();
    });
    for (int i = 0; i < m_panels.size(); ++i) {
        auto *dock = static_cast<QDockWidget *>(m_panels.at(i).first);
        // A dock the user closes stays closed on the next visit, one he opens stays open.
        connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, i](bool visible) {
            dock->setVisible(visible);
            m_panels[i].second = visible;
        });
    }
}

void SensorMonitorWidget::retranslateDocks()
{
    if (m_treeDock)
        m_treeDock->setWindowTitle(tr("Function"));
    if (m_tableDock)
        m_tableDock->setWindowTitle(tr("Detection table"));
    if (m_logDock)
        m_logDock->setWindowTitle(tr("Log table"));
    if (m_plotPanelDock)
        m_plotPanelDock->setWindowTitle(tr("Plot Panel"));
}

void SensorMonitorWidget::setMonitorPanelsVisible(bool visible)
{
    m_panelsShown = visible;
    for (const QPair<QWidget *, bool> &panel : qAsConst(m_panels)) {
        const QSignalBlocker blocker(panel.first);
        panel.first->setVisible(visible && panel.second);
    }
}

void SensorMonitorWidget::takePanelsFromWindowState()
{
    for (int i = 0; i < m_panels.size(); ++i) {
        auto *dock = static_cast<QDockWidget *>(m_panels.at(i).first);
        // The detection table has no menu entry and is never shown.
        if (dock != m_tableDock)
            m_panels[i].second = !dock->isHidden();
    }
    setMonitorPanelsVisible(m_panelsShown);
}

// Scanner

void SensorMonitorWidget::setSensor(SafetySensor *sensor, AreaRows rows)
{
    if (!sensor)
        return;
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    m_sensor = sensor;
    keepForToolBox([guard = QPointer<SafetySensor>(sensor)](MonitorToolBox *box) { box->setSensor(guard); });
    if (m_machine)
        m_machine->setSensor(sensor);

    PlxInformation *information = sensor->plxInformation();
    AreaTableModel *model = scannerAreaModel(sensor);
    if (model && information) {
        const QPainterPath field = sensor->areaRangePath();
        if (!holdsScannerRanges(model, information, field, MonitorProtectionRange)) {
            model->beginUpdate();
            model->setRegionCount(information->maxRegions());
            model->setFieldOfView(field);
            model->setMinRange(information->minRange());
            model->setMaxRange(information->areaMaxRange());
            model->setProtectionRange(MonitorProtectionRange);
            model->setWarningRange(information->areaMaxRange());
            model->endUpdate();
        }
        // Row 0 is the reference area, one more than the scanner's areas.
        if (rows == AreaRows::SizedToScanner)
            model->setItemCount(information->maxAreas() + 1);
        else if (model->rowCount() == 0)
            model->setItemCount(1);
        model->setupReferenceArea(true);
        if (m_functionModel)
            m_functionModel->setAreaModel(model);
        keepForToolBox([guard = QPointer<AreaTableModel>(model)](MonitorToolBox *box) { box->setAreaModel(guard); });
    }
    if (information) {
        if (m_plotForm) {
            m_plotForm->setSensorMaxRange(information->maxRange());
            m_plotForm->setSensorOpening(information->fieldOfView());
            m_plotForm->setAreaMaxRange(information->areaMaxRange());
            m_plotForm->setAreaMinRange(information->minRange());
        }
        m_measurementPlot.setMaxRange(information->maxRange());
    }
    connect(sensor, &SafetySensor::sensorSettingsReady, this, &SensorMonitorWidget::changeSensorIndication);
}

bool SensorMonitorWidget::isScannerConnected() const
{
    return m_sensor && m_sensor->isConnected();
}

void SensorMonitorWidget::setPassword(const QString &password)
{
    m_password = password;
}

void SensorMonitorWidget::setSensorIdentity(GeneralSetting *setting)
{
    if (!setting)
        return;
    keepForToolBox([firmware = setting->firmwareVersion(), model = setting->sensorModel(),
                    serial = setting->serialNumber()](MonitorToolBox *box) {
        box->setFirmwareVersion(firmware);
        box->setSensorModel(model);
        box->setSerialNumber(serial);
    });
}

QVector<QSharedPointer<AreaObject>> SensorMonitorWidget::sensorAreas() const
{
    const AreaTableModel *model = areaModel();
    return model ? model->remoteAreas() : QVector<QSharedPointer<AreaObject>>();
}

AreaTableModel *SensorMonitorWidget::areaModel() const
{
    return scannerAreaModel(m_sensor);
}

QSharedPointer<AreaObject> SensorMonitorWidget::scannerArea(int row) const
{
    const AreaTableModel *model = areaModel();
    return model ? model->remoteArea(row) : QSharedPointer<AreaObject>();
}

int SensorMonitorWidget::maxProtectionRegionCount() const
{
    return m_sensor ? m_sensor->maxProtectionRegionCount() : 0;
}

// Monitoring runs

void SensorMonitorWidget::startMonitoring(bool changeMode, bool keepSettings)
{
    m_changeMode = changeMode;
    m_keepSettings = keepSettings;
    m_endRequested = false;
    m_preparedRunEnded = false;
    if (!m_machine)
        return;
    if (m_machine->isRunning()) {
        // The machine's stopped signal starts it again with the flags just stored.
        m_machine->stop();
        return;
    }
    // Asked again while the areas are emptied: the run starts once they are, with these flags.
    if (m_preparingRun)
        return;
    const QVector<QSharedPointer<AreaObject>> areas = sensorAreas();
    if (!keepSettings) {
        m_preparingRun = true;
        for (const QSharedPointer<AreaObject> &area : areas) {
            QCoreApplication::processEvents();
            if (area)
                area->reset();
        }
        m_preparingRun = false;
        // Ended meanwhile (the link went, or the edition took the scanner over): started now,
        // the run would ask for normal mode and start the scans under what came after.
        if (m_preparedRunEnded || !m_machine)
            return;
    }
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area)
            area->setProtectionRange(MonitorProtectionRange);
    }
    m_machine->setSkipModeChange(!m_changeMode);
    // Emptied areas are read again whatever a start asked for meanwhile.
    m_machine->setSkipSettingRead(keepSettings && m_keepSettings);
    m_machine->start();
}

void SensorMonitorWidget::stopMonitoring()
{
    if (m_preparingRun) {
        m_preparedRunEnded = true;
        return;
    }
    if (m_sensor && m_machine && m_machine->isRunning()) {
        m_endRequested = true;
        m_machine->stop();
    }
}

void SensorMonitorWidget::restartStoppedRun()
{
    // A run stopped to be ended (the link went) stays ended: started again it would wait on a
    // scanner that is gone, and take the next connection's first replies for its own before
    // the window has read that scanner's version. Any other stop (a start during the run, the
    // other scanner attached) starts the run again with the flags last given.
    if (m_endRequested) {
        m_endRequested = false;
        return;
    }
    startMonitoring(m_changeMode, m_keepSettings);
}

void SensorMonitorWidget::monitorReadProgressStarted()
{
    if (!isScannerConnected())
        return;
    m_progress.updateSensorImage();
    m_progress.setTargetImage(0);
    m_progress.setMessage(tr("Reading the settings from sensor..."));
    m_progress.setDirection(1);
    m_progress.setIndeterminate();
    // The read can be cancelled from the overlay.
    m_progress.setCancelButtonVisible(true);
    m_progress.show();
}

void SensorMonitorWidget::monitorMachineFinished()
{
    // A run that read nothing, failed or was cancelled keeps the configuration shown so far;
    // a read configuration arrives through changeSensorIndication.
    applyBackgroundArea(settingsRecord(), false);
    keepForToolBox([areas = sensorAreas(), count = maxProtectionRegionCount()](MonitorToolBox *box) {
        box->setAllAreas(areas);
        box->setProtectionCount(count);
    });
    m_progress.hide();
}

void SensorMonitorWidget::cancelReadOperation()
{
    if (m_preparingRun)
        m_preparedRunEnded = true;
    if (m_sensor && m_machine && m_machine->isRunning())
        emit m_machine->stateMachineCancelled();
}

void SensorMonitorWidget::detectConnexionError()
{
    m_progress.hide();
}

void SensorMonitorWidget::stopSensorReadProgress()
{
    m_progress.hide();
}

// Configuration

SafetyData::SafetySensorSettings *SensorMonitorWidget::settingsRecord() const
{
    return m_settings ? m_settings.data() : m_defaultSettings;
}

void SensorMonitorWidget::applyBackgroundArea(SafetyData::SafetySensorSettings *settings, bool withTolerance)
{
    if (!m_areaView)
        return;
    const QVector<QSharedPointer<AreaObject>> areas = sensorAreas();
    ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
    if (reference && reference->enabled() && !areas.isEmpty() && areas.first()) {
        if (withTolerance)
            areas.first()->setTolerance(reference->tolerance());
        m_areaView->setBackgroundArea(areas.first().data());
        // Set again, the background shows: the display panel's choice stays what is shown.
        if (m_plotPanel)
            m_plotPanel->applyVisibility();
    } else {
        m_areaView->setBackgroundArea(nullptr);
    }
}

void SensorMonitorWidget::changeSensorIndication(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    m_mutingUsed = anyEnabled(settings->mutingSettings());
    m_interlockUsed = anyEnabled(settings->interlockSettings());
    m_encoderUsed = settings->encoderInputSetting() && settings->encoderInputSetting()->enabled();
    if (m_ioOverlay)
        m_ioOverlay->encoderInputEnabled(m_encoderUsed);
    setReferMonitorEnable(settings->referenceMonitorSetting() && settings->referenceMonitorSetting()->enabled());
    setDualProtected(settings->auxiliarySetting() && settings->auxiliarySetting()->dualProtectionEnabled());
    if (m_ioOverlay) {
        m_ioOverlay->dualProtectionEnabled(m_dualProtected);
        for (int lamp : MonitorScanState::unfedAuxLamps(scanConfiguration()))
            m_ioOverlay->setAuxLamp(lamp, false);
    }
    keepForToolBox([guard = QPointer<SafetyData::SafetySensorSettings>(settings)](MonitorToolBox *box) {
        box->setSensorSettings(guard);
    });
    if (m_functionModel)
        m_functionModel->setSensorSettings(settings);
    if (m_treeView)
        m_treeView->expandAll();
    m_settings = settings;
    m_measurementPlot.setSensorSettings(settings);
    if (m_plotPanel)
        m_plotPanel->updateRows(settings);
    applyBackgroundArea(settings, true);
    emit monitorTransitionFinished();
}

SafetyData::SafetySensorSettings *SensorMonitorWidget::currentSensorSettings()
{
    SafetyData::SafetySensorSettings *settings = settingsRecord();
    if (GeneralSetting *general = settings->generalSetting()) {
        general->setAppVersion(GeneralSetting::currentAppVersion());
        general->setPassword(m_password);
        settings->setGeneralSetting(general);
    }
    return settings;
}

void SensorMonitorWidget::setDualProtected(bool value)
{
    if (m_dualProtected == value)
        return;
    m_dualProtected = value;
    emit dualProtectedChanged(value);
}

void SensorMonitorWidget::setReferMonitorEnable(bool value)
{
    if (m_referMonitorEnable == value)
        return;
    m_referMonitorEnable = value;
    emit referMonitorEnableChanged(value);
}

void SensorMonitorWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    if (m_functionModel)
        m_functionModel->setVersionType(type, model);
    keepForToolBox([type, model](MonitorToolBox *box) { box->setVersionType(type, model); });
    reloadErrorDetails();
}

void SensorMonitorWidget::reloadErrorDetails()
{
    m_errorDetails = m_sensor ? m_sensor->errorDetails() : QHash<int, QString>();
}

void SensorMonitorWidget::applyWidgetProfiles(const QJsonArray &profiles)
{
    for (const QJsonValue &value : profiles) {
        const QJsonObject profile = value.toObject();
        if (!profile.contains(QStringLiteral("widget_name")))
            continue;
        const QString name = profile.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        if (name == QLatin1String("functionmodel")) {
            if (m_functionModel)
                m_functionModel->setVisibleFlags(profile);
        } else if (name == QLatin1String("inputoutputwidget")) {
            if (m_ioOverlay)
                m_ioOverlay->applyProfile(profile);
        } else if (name == QLatin1String("plotpanelwidget")) {
            if (m_plotPanel)
                m_plotPanel->setVisibleFlags(profile);
        }
    }
}

// View

int SensorMonitorWidget::zoomLevel() const
{
    return m_plotForm ? m_plotForm->zoomLevel() : 50;
}

void SensorMonitorWidget::setZoomLevel(int value)
{
    if (!m_plotForm)
        return;
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setZoomLevel(value);
}

void SensorMonitorWidget::setSensorRotation(double value)
{
    if (!m_plotForm)
        return;
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setSensorRotation(value);
}

void SensorMonitorWidget::setSensorFlipped(bool state)
{
    if (!m_plotForm)
        return;
    const QSignalBlocker blocker(m_plotForm);
    m_plotForm->setSensorFlipped(state);
}

void SensorMonitorWidget::setErrorRangeAsZero(bool value)
{
    m_measurementPlot.setErrorRangeAsZero(value);
}

void SensorMonitorWidget::clearAreaView()
{
    m_currentAreaNumber = -1;
    if (m_areaView) {
        m_areaView->setArea(QSharedPointer<AreaObject>());
        m_areaView->setBackgroundArea(nullptr);
    }
}

void SensorMonitorWidget::clearDisplay()
{
    if (m_ioOverlay)
        m_ioOverlay->resetIndicators();
    // The plot's window-contamination picture belongs to the error the strip no longer shows.
    hideContaminationIndicator();
    m_measurementPlot.clear();
    if (m_functionModel)
        m_functionModel->clear();
    if (m_detectionModel)
        m_detectionModel->clear();
    clearAreaView();
}

void SensorMonitorWidget::hideContaminationIndicator()
{
    setContaminationIcon(QPixmap());
}

void SensorMonitorWidget::resetIndicators()
{
    if (m_ioOverlay)
        m_ioOverlay->resetIndicators();
    hideContaminationIndicator();
}

void SensorMonitorWidget::clearIfPlayerPage()
{
    // A tool box not made yet still shows the page it starts with.
    if (m_toolBox && m_toolBox->currentIndex() == PlayerPage)
        clearDisplay();
}

// Tool box

void SensorMonitorWidget::stopRecording()
{
    // Stopping signals the stop even to idle recorders.
    if (MonitorToolBox *box = makeToolBox())
        box->stopRecording();
}

bool SensorMonitorWidget::isRecording() const
{
    // Recordings start from the tool box's pages only: one not made yet records nothing.
    return m_toolBox && m_toolBox->isRecording();
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    keepForToolBox([enabled](MonitorToolBox *box) { box->setRecordersEnabled(enabled); });
}

void SensorMonitorWidget::enableLogFileOpen()
{
    keepForToolBox([](MonitorToolBox *box) { box->enableLogFileOpen(); });
}

void SensorMonitorWidget::closeLogReplay()
{
    MonitorToolBox *box = makeToolBox();
    if (!box)
        return;
    box->stopPlayer();
    clearIfPlayerPage();
}

bool SensorMonitorWidget::openLogFile(const QString &path)
{
    MonitorToolBox *box = makeToolBox();
    if (!box)
        return false;
    const bool opened = box->openLogFile(path);
    if (opened)
        box->setCurrentIndex(box->count() - 1);
    return opened;
}

void SensorMonitorWidget::setErrDistLimit(long value)
{
    keepForToolBox([value](MonitorToolBox *box) { box->setErrDistLimit(value); });
}

void SensorMonitorWidget::setErrDistThreshold(int value)
{
    keepForToolBox([value](MonitorToolBox *box) { box->setErrDistThreshold(value); });
}

void SensorMonitorWidget::clearDetectionHistories()
{
    m_scanState.clearHistories();
}

void SensorMonitorWidget::startMeasurementPlay()
{
    clearDetectionHistories();
    emit measurementPlayStarted();
}

void SensorMonitorWidget::stopLogPlaying()
{
    if (m_toolBox && m_toolBox->currentIndex() == PlayerPage)
        return;
    emit measurementPlayEnded();
}

void SensorMonitorWidget::stopLogReplay()
{
    if (MonitorToolBox *box = makeToolBox()) {
        box->stopPlayer();
        box->setRecordersEnabled(false);
    }
    clearDisplay();
    resetIndicators();
    clearAreaView();
    emit measurementPlayEnded();
}

void SensorMonitorWidget::restoreFromLogPlay(int index)
{
    if (index == PlayerPage || isScannerConnected())
        return;
    stopLogReplay();
}

// Scans

void SensorMonitorWidget::measurementReady(SafetyLogData log)
{
    showScan(log.response, log.status, &log);
}

void SensorMonitorWidget::logPlayerMeasurementReady(MeasurementResponse response,
                                                    SafetyData::SafetyOperatingStatus status)
{
    showScan(response, status, nullptr);
}

void SensorMonitorWidget::showScan(const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status,
                                   const SafetyLogData *live)
{
    MeasurementResponse scan = response;
    if (m_sensor)
        scan.setConverter(m_sensor->converter());
    const QMutexLocker locker(&m_scanMutex);
    if (status.areaNumber != m_currentAreaNumber)
        showArea(status.areaNumber);
    if (m_functionModel)
        m_functionModel->setArea(m_currentAreaNumber);
    if (scan.valid) {
        m_measurementPlot.setDetectionStep(status);
        m_measurementPlot.PlotMeasurementResponse(scan);
    }
    // Replayed scans are never recorded; a tool box not made yet has no recording running.
    if (live && m_toolBox && isScannerConnected())
        m_toolBox->addData(*live);
    updateDetectionHistory(status);
    updateIndicators(status);
}

MonitorScanState::Configuration SensorMonitorWidget::scanConfiguration() const
{
    MonitorScanState::Configuration configuration;
    configuration.model = m_model;
    configuration.dualProtected = m_dualProtected;
    configuration.mutingUsed = m_mutingUsed;
    configuration.interlockUsed = m_interlockUsed;
    configuration.encoderUsed = m_encoderUsed;
    return configuration;
}

void SensorMonitorWidget::updateDetectionHistory(const SafetyData::SafetyOperatingStatus &status)
{
    m_scanState.updateDetectionHistory(status, scanConfiguration());
}

QVector<DetectionStatusItem> SensorMonitorWidget::buildDetectionList(const SafetyData::SafetyOperatingStatus &status) const
{
    MonitorScanState::AreaRegions regions;
    if (hasAreaRow(m_currentAreaNumber)) {
        if (const QSharedPointer<AreaObject> area = scannerArea(m_currentAreaNumber + 1)) {
            regions.exists = true;
            regions.protections = area->regionCount(RegionType::ProtectionRegion);
            regions.warnings = area->regionCount(RegionType::WarningRegion);
        }
    }
    return m_scanState.buildDetectionList(status, scanConfiguration(), regions);
}

void SensorMonitorWidget::updateIndicators(const SafetyData::SafetyOperatingStatus &status)
{
    if (!m_ioOverlay)
        return;
    const MonitorScanState::Indicators shown = MonitorScanState::indicators(status, scanConfiguration());
    m_ioOverlay->setAreaNumber(shown.areaNumber);
    if (shown.error) {
        showErrorIndication(shown.errorNumber);
    } else {
        if (shown.laserOff)
            m_ioOverlay->setDetails(tr("Laser off"));
        else
            m_ioOverlay->setErrorDetails(QString());
        setContaminationIcon(QPixmap());
        m_ioOverlay->setErrorNumber(-1);
    }
    m_ioOverlay->setAuxLamp(InputOutputWidget::Lockout, shown.lockoutLamp);
    if (m_detectionModel)
        m_detectionModel->setDetectionList(buildDetectionList(status));
    if (m_encoderUsed) {
        m_ioOverlay->setVelocity(shown.velocity, true);
        m_ioOverlay->setAngularVelocity(shown.angularVelocity, true);
    }
    m_ioOverlay->setPatternNumber(shown.patternNumber, shown.patternVisible);
    for (const QPair<int, bool> &lamp : shown.ossdLamps)
        m_ioOverlay->setOssdLamp(lamp.first, lamp.second);
    for (const QPair<int, bool> &lamp : shown.warningLamps)
        m_ioOverlay->setWarningLamp(lamp.first, lamp.second);
    m_ioOverlay->setAuxLamps(shown.auxLamps);
    m_ioOverlay->setAuxLamp(InputOutputWidget::Clean, shown.cleanLamp);
}

void SensorMonitorWidget::showErrorIndication(int errorCode)
{
    if (!m_ioOverlay)
        return;
    setContaminationIcon(m_ioOverlay->contaminationPixmap(errorCode));
    m_ioOverlay->setErrorNumber(errorCode);
    m_ioOverlay->setErrorDetails(m_errorDetails.value(errorCode));
}

void SensorMonitorWidget::setContaminationIcon(const QPixmap &picture)
{
    if (!m_plotForm)
        return;
    const qint64 key = picture.isNull() ? 0 : picture.cacheKey();
    if (key == m_contaminationShown)
        return;
    m_contaminationShown = key;
    m_plotForm->setContaminationActive(!picture.isNull());
    m_plotForm->setContaminationIcon(picture);
}

void SensorMonitorWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    const QPointF user = sceneToUser(rawPos);
    const double x = user.x();
    const double y = user.y();
    const QPair<double, double> polar = sceneToPolar(rawPos, true);
    int step = -1;
    if (m_sensor) {
        const Converter converter = m_sensor->converter();
        if (converter.isValid())
            step = converter.angleToStep(360.0 - QLineF(QPointF(0, 0), fixPos).angle());
    }
    if (!m_plotForm)
        return;
    m_plotForm->setXPositionText(tr("X : %1[mm]").arg(qRound(x)));
    m_plotForm->setYPositionText(tr("Y : %1[mm]").arg(qRound(y)));
    m_plotForm->setRadiusText(tr("Radius : %1[mm]").arg(qRound(polar.first)));
    m_plotForm->setAngleText(tr("Angle : %1[deg]").arg(roundToStep(polar.second, 0.25), 0, 'g'));
    m_plotForm->setStepText(tr("Step : %1").arg(step));
}

bool SensorMonitorWidget::hasAreaRow(int areaNumber) const
{
    // Row 0 of the scanner's areas is the reference area; compared without adding to the
    // number, which a replayed file may give as the largest int.
    const AreaTableModel *model = areaModel();
    return model && areaNumber >= 0 && areaNumber < model->rowCount() - 1;
}

void SensorMonitorWidget::showArea(int areaNumber)
{
    m_currentAreaNumber = areaNumber;
    clearDetectionHistories();
    if (m_areaView && hasAreaRow(areaNumber))
        m_areaView->setArea(scannerArea(areaNumber + 1));
    if (m_plotForm) {
        if (QGraphicsItemGroup *detections = m_measurementPlot.detectionPlot()->itemGroup()) {
            m_plotForm->removeItem(detections);
            m_plotForm->addItem(detections);
        }
    }
    if (m_plotPanel)
        m_plotPanel->applyVisibility();
}

void SensorMonitorWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_languageChanged = true;
    retranslateForm();
    reloadErrorDetails();
    retranslateDocks();
    if (m_plotPanel)
        m_plotPanel->retranslatePanel();
    if (m_functionModel)
        m_functionModel->updateModel();
    if (isScannerConnected())
        changeSensorIndication(settingsRecord());
    else
        resetIndicators();
}
