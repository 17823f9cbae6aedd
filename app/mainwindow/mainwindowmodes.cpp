// The main window's pages and the moves between the welcome page and the four modes.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/modeselection.h"
#include "app/welcome/welcomewindowwidget.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "device/link/kconnection.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/machines/sensoreditionmachine.h"
#include "workflow/sensoreditionwidget.h"

#include <QCloseEvent>
#include <QLabel>
#include <QCoreApplication>
#include <QStackedWidget>
#include <QTimer>

namespace {
// These values are passed straight to stackedMode, so they must follow the order of its pages.
enum Page { WelcomePage = 0, EditionPage = 1, MonitorPage = 2, ReportPage = 3, DiagnosticPage = 4 };
} // namespace

// Each mode can be entered from a menu action or from a button of m_mode, with a handler for each
// route. The widgets and the monitor machine must exist before this runs, since their signals are
// connected here.
void MainWindow::connectModeHandlers()
{
    connect(ui->actionEdition, &QAction::triggered, this, &MainWindow::editionActionTriggered);
    connect(ui->actionMonitoring, &QAction::triggered, this, &MainWindow::monitoringActionTriggered);
    connect(ui->actionReport, &QAction::triggered, this, &MainWindow::reportActionTriggered);
    connect(ui->actionDiagnostic, &QAction::triggered, this, &MainWindow::diagnosticActionTriggered);
    connect(m_mode, &ModeSelection::editionToggled, this, &MainWindow::editionButtonToggled);
    connect(m_mode, &ModeSelection::monitorToggled, this, &MainWindow::monitorButtonToggled);
    connect(m_mode, &ModeSelection::reportToggled, this, &MainWindow::reportButtonToggled);
    connect(m_mode, &ModeSelection::diagnosticToggled, this, &MainWindow::diagnosticButtonToggled);
    connect(m_edition, &SensorEditionWidget::editionModeMachineFinished, this,
            &MainWindow::completeEditionModeMachine);
    connect(m_edition, &SensorEditionWidget::transmissionStarted, this, &MainWindow::prepareTransmitWindow);
    connect(m_edition, &SensorEditionWidget::transmissionSucceeded, this, &MainWindow::completeTransmission);
    // Saving to the SD card ends in the same way as a write to the sensor: back on the welcome
    // page with the edits settled.
    connect(m_edition, &SensorEditionWidget::sdCardSaveSucceeded, this, &MainWindow::completeTransmission);
    connect(m_edition, &SensorEditionWidget::sensorWaitingStarted, this, &MainWindow::startSensorWaiting);
    connect(m_monitor, &SensorMonitorWidget::recordStarted, this, &MainWindow::recorderStarted);
    connect(m_monitor, &SensorMonitorWidget::recordStopped, this, &MainWindow::recorderStopped);
    connect(m_monitor, &SensorMonitorWidget::measurementPlayStarted, this, &MainWindow::replayStarted);
    connect(m_monitor, &SensorMonitorWidget::measurementPlayEnded, this, &MainWindow::replayStopped);
    // The end of the monitoring run and the delay below may come in either order; finishMonitorRun
    // and the timeout handler settle between them when report and diagnostic open.
    connect(m_monitor->monitorMachine(), &QState::finished, this, &MainWindow::finishMonitorRun);
    m_reportDelay = new QTimer(this);
    m_reportDelay->setSingleShot(true);
    m_reportDelay->setInterval(1500);
    connect(m_reportDelay, &QTimer::timeout, this, &MainWindow::enableReportAndDiagnosticAfterMonitorEntry);
}

// False means stay where you are: the mode handlers put the check back on configuration and
// closeEvent refuses to close. Passing ask as false tells askToSaveChanges that the page being
// left is not the edition.
bool MainWindow::confirmLeavingEdits(const QString &information, bool ask)
{
    return askToSaveChanges(information, tr("Do you want to save your changes?"), ask);
}

void MainWindow::editionActionTriggered()
{
    if (ui->stackedMode->currentIndex() == EditionPage)
        return;
    const bool connected = isSensorConnected();
    m_mode->setConfigurationChecked(true, true);
    ui->versionToolBar->setEnabled(!connected && isEditingStep());
    ui->modelToolBar->setEnabled(!connected && isEditingStep());
    // While the incomplete-configuration label is showing, no switch is made from here. Otherwise
    // the read question is suppressed offline, where there is nothing to read from.
    if (m_incompleteLabel->isHidden()) {
        m_skipReadQuestion = !connected;
        switchToEditionMode();
    }
    setFourFileActionsEnabled(true);
    m_edition->applyFunctionSettingsToAreaEdition();
}

// Runs for an uncheck too: the tool bars and file actions are then refreshed, but the page is not
// switched.
void MainWindow::editionButtonToggled(bool checked)
{
    if (ui->stackedMode->currentIndex() == EditionPage)
        return;
    const bool connected = isSensorConnected();
    m_skipReadQuestion = !connected;
    ui->versionToolBar->setEnabled(!connected && isEditingStep());
    ui->modelToolBar->setEnabled(!connected && isEditingStep());
    if (checked)
        switchToEditionMode();
    setFourFileActionsEnabled(true);
    // The suppression lasts for this one switch, so that a later entry with a sensor connected can
    // ask again.
    m_skipReadQuestion = false;
}

void MainWindow::monitoringActionTriggered()
{
    if (ui->stackedMode->currentIndex() == MonitorPage)
        return;
    // Value 2 is set by the report handlers, and coming from there no question is asked. The
    // question must precede selectMonitorMode, which moves the check away from configuration and
    // would spoil the test for it.
    if (m_currentModeValue != 2
        && !confirmLeavingEdits(tr("The application is transitioning to monitor mode."),
                                m_mode->isConfigurationChecked())) {
        // The user chose to stay, so the check goes back to configuration and the page is left
        // unchanged.
        m_mode->setConfigurationChecked(true, true);
        m_currentModeValue = 1;
        return;
    }
    selectMonitorMode(true, true);
    setMonitorPageFileActions();
    m_currentModeValue = 1;
}

void MainWindow::monitorButtonToggled(bool checked)
{
    if (!checked || ui->stackedMode->currentIndex() == MonitorPage)
        return;
    // When the button's signal arrives the check has already moved to monitor, so that is the
    // button tested here, where the menu route tests configuration.
    if (m_currentModeValue != 2
        && !confirmLeavingEdits(tr("The application is transitioning to monitor mode."), m_mode->isMonitorChecked())) {
        m_mode->setConfigurationChecked(true, true);
        return;
    }
    switchToMonitoringMode(true);
    setMonitorPageFileActions();
    m_currentModeValue = 1;
}

void MainWindow::reportActionTriggered()
{
    if (ui->stackedMode->currentIndex() == ReportPage)
        return;
    m_mode->setReportChecked(true, true);
    // The report needs a connected sensor. The page is made current before switchToReportMode
    // fills it, so its progress message appears over the report page.
    if (isSensorConnected()) {
        m_report->showGeneralPage();
        ui->stackedMode->setCurrentIndex(ReportPage);
        disableDeviceActions();
        switchToReportMode();
    }
    setFourFileActionsEnabled(false);
    // The monitoring handlers read this value to skip the question about unsaved changes.
    m_currentModeValue = 2;
}

void MainWindow::reportButtonToggled(bool checked)
{
    if (ui->stackedMode->currentIndex() == ReportPage)
        return;
    // reportModeToggled ignores an uncheck and an offline sensor; the two steps after it run in
    // those cases as well.
    reportModeToggled(checked);
    setFourFileActionsEnabled(false);
    m_currentModeValue = 2;
}

void MainWindow::diagnosticActionTriggered()
{
    if (ui->stackedMode->currentIndex() == DiagnosticPage)
        return;
    m_mode->setDiagnosticChecked(true, true);
    if (isSensorConnected()) {
        ui->stackedMode->setCurrentIndex(DiagnosticPage);
        disableDeviceActions();
        switchToDiagnosticMode();
    }
    setFourFileActionsEnabled(false);
    m_currentModeValue = 3;
}

void MainWindow::diagnosticButtonToggled(bool checked)
{
    if (ui->stackedMode->currentIndex() == DiagnosticPage)
        return;
    diagnosticModeToggled(checked);
    setFourFileActionsEnabled(false);
    m_currentModeValue = 3;
}

// The check is moved before the page is switched. For this mode New and Open are off while Save
// and Save As stay usable.
void MainWindow::selectMonitorMode(bool checked, bool modeSwitching)
{
    m_mode->setMonitorChecked(checked, true);
    switchToMonitoringMode(modeSwitching);
    ui->action_New->setEnabled(false);
    ui->action_Open->setEnabled(false);
    ui->action_Save->setEnabled(true);
    ui->actionSave_As->setEnabled(true);
}

void MainWindow::editionModeToggled(bool state)
{
    if (state)
        switchToEditionMode();
}

void MainWindow::monitoringModeToggled(bool state)
{
    if (state)
        switchToMonitoringMode(true);
}

void MainWindow::reportModeToggled(bool state)
{
    if (!state || !isSensorConnected())
        return;
    m_report->showGeneralPage();
    ui->stackedMode->setCurrentIndex(ReportPage);
    disableDeviceActions();
    switchToReportMode();
}

void MainWindow::diagnosticModeToggled(bool state)
{
    if (!state || !isSensorConnected())
        return;
    ui->stackedMode->setCurrentIndex(DiagnosticPage);
    disableDeviceActions();
    switchToDiagnosticMode();
}

// On the start page only the language and help entries remain usable; whatever depends on a
// project or a sensor is off until a mode is entered.
void MainWindow::setStartPageActions()
{
    ui->menu_File->setEnabled(false);
    setFileActionsEnabled(false);
    setModeActionsEnabled(false);
    ui->menuEdition->setEnabled(false);
    ui->menuConnections->setEnabled(false);
    ui->menuOptions->setEnabled(false);
    ui->menuLanguage->setEnabled(true);
    ui->menuHelp->setEnabled(true);
    ui->menuManual->setEnabled(true);
    ui->action_About->setEnabled(true);
    ui->actionXML_file_format->setEnabled(true);
    ui->connectionToolBar->setEnabled(false);
    ui->actionHome->setEnabled(false);
    setFourFileActionsEnabled(false);
}

// Asks nothing about unsaved changes: the dirty flags are simply cleared, so a caller that could
// lose edits must have settled them first.
void MainWindow::switchToWelcomeWindow()
{
    // A live link is ended before anything else, so the states set for the start page below have
    // the last word.
    if (isSensorConnected())
        connexionLostProcessing(true);

    setStartPageActions();

    m_edition->showGeneralStep(true);
    m_edition->lockArrowAreaSteps();

    ui->stackedMode->setCurrentIndex(WelcomePage);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    m_welcome->show();

    m_edition->clearEditorDirtyFlags();
    m_monitor->setMonitorPanelsVisible(false);

    m_mode->setConfigurationChecked(false, true);
    m_mode->hide();
    ui->menuWindow->setEnabled(false);

    resetWindowTitle();
    hideProgressOverlays();
}

// Offline the edition page opens at once. With a sensor connected the edition run is started
// instead and the page stays as it is; completeEditionModeMachine moves it when settings were read
// or are about to be.
void MainWindow::switchToEditionMode()
{
    bool read = false;
    bool asked = false;
    const bool connected = isSensorConnected();
    // The question comes only on a real entry from another page, with a complete configuration and
    // a sensor to read from. No is the default answer, and it leaves read false.
    if (ui->stackedMode->currentIndex() != EditionPage && m_incompleteLabel->isHidden() && !m_skipReadQuestion
        && connected) {
        const QString text = tr("The application is transitioning to edition mode.") + QStringLiteral("\n\n")
            + tr("Do you want to read settings from sensor?");
        asked = true;
        read = UiPrompts::instance()->warning(nullptr, QCoreApplication::applicationName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }

    if (connected) {
        // A repeated call while the flag is set must not start a second edition run on the same
        // sensor.
        if (m_editionMachineStarted)
            return;
        m_editionMachineStarted = true;
        // completeTransmission sets this flag around its return to the welcome page, so an edition
        // entry caused by that return starts no run.
        if (m_noReadBack)
            return;
        showIncompleteConfigurationWarning();
        if (m_edition->isEditionMachineRunning())
            return;
        // The monitor page holds the scanner's configuration only after a monitoring run that
        // read it to its end. A run still under way, or one cancelled or cut off by a lost link,
        // has emptied the areas and read them in part at most: what it left is not handed over
        // as read, the configuration is read from the scanner once it is in setting mode.
        const SensorMonitorMachine *run = m_monitor->monitorMachine();
        // Worked out before the cancel below, so it describes how the run ended by itself and not
        // the state the cancel leaves.
        const bool configurationHeld = run && !run->isRunning() && run->hasCompleted();
        // Exactly one route serves a Yes. If the monitor page holds the configuration, it is
        // handed to the edition run and this stays false; if the run was cut short, the run gets
        // false and completeEditionModeMachine starts the read later. After a No both are false.
        m_readAfterEditionEntry = read && !configurationHeld;
        // The edition run takes the scanner over: a monitoring run still under way (normal mode,
        // configuration read, measurement start) must not go on reacting to the scanner, or it
        // would restart the measurement in the middle of the edition and the write after it.
        m_monitor->cancelReadOperation();
        // Fetched after the cancel, so the run no longer changes the areas while they are handed
        // over. The list holds shared pointers, so the range is set on the very areas the edition
        // run receives; null entries are skipped.
        const QVector<QSharedPointer<AreaObject>> areas = m_monitor->sensorAreas();
        for (const QSharedPointer<AreaObject> &area : areas) {
            if (area)
                area->setProtectionRange(5300);
        }
        m_edition->startEditionModeMachine(areas, m_monitor->currentSensorSettings(), read && configurationHeld,
                                           asked);
        return;
    }

    // Reached only offline. The mode buttons are shown again here because switchToWelcomeWindow
    // hides them.
    m_mode->setEnabled(true);
    m_mode->show();
    ui->stackedMode->setCurrentIndex(EditionPage);
    enterEditionPageState();
    checkUnSupportSettings();
}

void MainWindow::showIncompleteConfigurationWarning()
{
    if (!m_mode->isConfigurationChecked() || m_incompleteLabel->isHidden() || m_warningShown)
        return;
    // Set before the prompt opens, so a call made while the prompt is still waiting does not open
    // a second one.
    m_warningShown = true;
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                   tr("Device configuration is incomplete!") + QLatin1Char('\n')
                                       + tr("Please reconfigure the device."));
}

void MainWindow::switchToMonitoringMode(bool modeSwitching)
{
    // Must be read before the page changes, or it would be false every time;
    // canStartMonitorMachine passes it on to the run.
    m_monitorEnteredFromEdition = ui->stackedMode->currentIndex() == EditionPage;
    ui->stackedMode->setCurrentIndex(MonitorPage);
    enterMonitorPageState();
    // The Edit menu is off here, but its area actions keep their shortcuts: they rest with it,
    // or a Delete pressed on this page would empty the areas of the project being edited. The
    // Area step enables them again when it is shown.
    m_edition->setAreaActionsForStep(false);
    disableDeviceActions();

    if (!isSensorConnected()) {
        setOfflineMonitorActions();
        return;
    }
    setConnectedMonitorActions();
    m_sensor->pauseSensorInformation();

    // The delay starts before the run. If the run takes 4 seconds, the timeout at 1.5 seconds only
    // leaves a note and finishMonitorRun enables report and diagnostic; if it takes 1 second, the
    // timeout enables them.
    if (modeSwitching && m_incompleteLabel->isHidden())
        m_reportDelay->start();
    canStartMonitorMachine();
}

void MainWindow::enableReportAndDiagnosticAfterMonitorEntry()
{
    // The entry's page has been left, or its link or configuration has gone, meanwhile: what
    // happened since has set the modes.
    if (!isSensorConnected() || !m_mode->isMonitorChecked() || ui->stackedMode->currentIndex() != MonitorPage
        || !m_incompleteLabel->isHidden())
        return;
    const bool configuration = PluginsManager::instance()->connectionType() != EthernetConnectionType
                               || PluginsManager::instance()->isSettingWriteEtherConnectionEnable();
    // Edition need not wait for the run to end, because switchToEditionMode cancels one still
    // under way. Over Ethernet it is offered only where writing settings over that connection is
    // enabled.
    m_mode->setConfigurationEnabled(configuration);
    // Still reading: the report and diagnostic pages would take emptied or half-read areas, and
    // the run's last step would start the scan stream again under them.
    if (m_monitorRunGoing) {
        // Leaves the enabling to finishMonitorRun, which takes this note and clears it.
        m_reportAfterMonitorRun = true;
        return;
    }
    // An incomplete run left areas that are not fit to report on, so both modes stay off until
    // another run completes.
    if (m_monitorRunIncomplete)
        return;
    enableReportAndDiagnostic();
}

void MainWindow::enableReportAndDiagnostic()
{
    m_mode->setReportEnabled(true);
    m_mode->setDiagnosticEnabled(true);
    ui->actionReport->setEnabled(true);
}

// Reads like a question but starts the run. It does nothing offline or while the edition machine
// runs, since the two would drive the same sensor at once.
void MainWindow::canStartMonitorMachine()
{
    if (!isSensorConnected() || m_edition->isEditionMachineRunning())
        return;
    // The run empties the areas and reads them again: report and diagnostic wait for its end.
    m_monitorRunGoing = true;
    m_monitorRunIncomplete = false;
    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    ui->actionReport->setEnabled(false);
    m_monitor->startMonitoring(m_monitorEnteredFromEdition, false);
}

void MainWindow::finishMonitorRun()
{
    m_monitorRunGoing = false;
    // Copied and cleared before the early return below, so a note from this run cannot open the
    // report after the next one.
    const bool delayPassed = m_reportAfterMonitorRun;
    m_reportAfterMonitorRun = false;
    m_monitorRunIncomplete = !m_monitor->monitorMachine()->hasCompleted();
    // Nothing is offered offline, nor on another page (the edition cancels the run), nor after
    // a run that left the areas emptied.
    if (!isSensorConnected() || !m_mode->isMonitorChecked() || m_monitorRunIncomplete)
        return;
    // If the delay is still running, or was never started, only the report action is set, and it
    // follows the monitoring action. The timeout enables the rest when it comes.
    if (delayPassed)
        enableReportAndDiagnostic();
    else
        ui->actionReport->setEnabled(ui->actionMonitoring->isEnabled());
}

// Despite the progress text, no settings are requested from the sensor here: they come from what
// the monitor page holds, which is why the report waits for a completed monitoring run.
void MainWindow::switchToReportMode()
{
    if (!isSensorConnected())
        return;
    m_monitor->setMonitorPanelsVisible(false);
    ui->menuEdition->setEnabled(false);
    ui->menuWindow->setEnabled(false);
    showProgressMessage(tr("Reading the settings from sensor..."), 0, 1);
    // Measurement and sensor information are both paused before the settings and areas are taken.
    m_sensor->pauseMeasurement();
    m_sensor->pauseSensorInformation();
    SafetyData::SafetySensorSettings *settings = m_monitor->currentSensorSettings();
    const QVector<QSharedPointer<AreaObject>> areas = m_monitor->sensorAreas();
    // Settings may be null, and then there is no count to store. The count is one less than the
    // length of the list: 9 areas give 8.
    if (settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(areas.size() - 1);
    m_report->setSensorSettings(settings);
    m_report->setAllAreas(areas);
    m_report->setProtectionCount(m_sensor->maxProtectionRegionCount());
    // The report is rebuilt only after settings, areas and protection count are all in place, so
    // it does not mix old and new values.
    m_report->refreshReport();
    hideProgressOverlays();
}

void MainWindow::switchToDiagnosticMode()
{
    m_monitor->setMonitorPanelsVisible(false);
    ui->menuEdition->setEnabled(false);
    ui->menuWindow->setEnabled(false);
    m_sensor->pauseMeasurement();
    // The settings go in before the diagnosis starts. One already running is left to go on, not
    // started a second time.
    m_diagnostic->setSensorSettings(m_monitor->currentSensorSettings());
    if (isSensorConnected() && !m_diagnostic->isDiagnosisRunning())
        m_diagnostic->startDiagnosis();
}

// Reached when the edition run ends. It settles the page, the measurement and any read that
// switchToEditionMode put off.
void MainWindow::completeEditionModeMachine(bool isReading, bool monitorMode)
{
    m_currentModeValue = 0;
    m_edition->setArrowTransmitEnabled(false);
    // The area step works with a live measurement, so one is started if none is going.
    if (m_edition->isAreaEditionStepChecked() && !m_sensor->isMeasuring())
        m_sensor->startMeasurement();
    // A read asked for when the monitor page held no configuration of the scanner is made now,
    // when the run took the scanner into setting mode.
    const SensorEditionMachine *edition = m_edition->editionMachine();
    // A postponed read is made only if the run succeeded and the link still holds. The request is
    // dropped in either case, so it cannot surface after a later run.
    const bool readNow = m_readAfterEditionEntry && edition && edition->isSucceeded() && isSensorConnected();
    m_readAfterEditionEntry = false;
    if ((isReading || readNow) && monitorMode) {
        ui->stackedMode->setCurrentIndex(EditionPage);
        m_edition->showGeneralStep(false);
        m_mode->setConfigurationChecked(true, true);
    }
    // Comes after the page change above, so the read starts with the edition page already current
    // when monitorMode is set.
    if (readNow)
        startReadParams();
    checkUnSupportSettings();
}

// Changing a window flag hides a visible window in Qt, hence the show(). The test beforehand
// avoids that flicker when the button is already gone.
void MainWindow::removeCloseButton()
{
    if (windowFlags() & Qt::WindowCloseButtonHint) {
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        show();
    }
}

// Does nothing while the button is present, so the ends of a transmission can call it without
// knowing whether it was removed.
void MainWindow::restoreCloseButton()
{
    if (!(windowFlags() & Qt::WindowCloseButtonHint)) {
        setWindowFlag(Qt::WindowCloseButtonHint, true);
        show();
    }
}

void MainWindow::prepareTransmitWindow()
{
    m_transmitting = true;
    // Reset at each start, or a leftover mark would make failTransmission swallow a failure of
    // this write.
    m_transmissionEndHandled = false;
    setMenusEnabled(false, true);
    setFourFileActionsEnabled(false);
    m_mode->setEnabled(false);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    // closeEvent also refuses while the transmit step is checked, which covers ways of closing
    // that do not use the button.
    removeCloseButton();
}

void MainWindow::completeTransmission()
{
    // Cleared before the return to the welcome page ends the link, so that ending does not look
    // like a write cut off half way.
    m_transmitting = false;
    m_noReadBack = true;
    m_edition->clearEditorDirtyFlags();
    switchToWelcomeWindow();
    // The flag must cover the whole return to the welcome page and no more: left set, it would
    // keep every later connected entry from starting an edition run.
    m_noReadBack = false;
    restoreCloseButton();
    m_edition->setArrowSensorMode(false);
}

void MainWindow::failTransmission()
{
    // An end the window has handled already (the retry error) is not handled twice.
    if (m_transmissionEndHandled) {
        // The mark serves once: it absorbs this call, and the next failure is handled normally.
        m_transmissionEndHandled = false;
        return;
    }
    // The link went down under the write.
    if (m_transmitting && isLinkDropped()) {
        endWriteOverLostLink();
        return;
    }
    m_transmitting = false;
    restoreCloseButton();
    switchToWelcomeWindow();
}

void MainWindow::startSensorWaiting()
{
    // The sensor is expected to go away now. With the write marked as over, dropping the link here
    // is not taken for a loss during transmission.
    m_transmitting = false;
    if (isSensorConnected())
        connexionLostProcessing(false);
}

// Modes and menus are locked while recording, so the monitor page cannot be left through them;
// recorderStopped undoes the lock.
void MainWindow::recorderStarted()
{
    m_mode->setEnabled(false);
    setMenusEnabled(false, true);
    m_recordingLabel->show();
}

void MainWindow::recorderStopped()
{
    m_recordingLabel->hide();
    m_mode->setEnabled(true);
    setMenusEnabled(true, true);
}

void MainWindow::replayStarted()
{
    m_mode->setEnabled(false);
    setMenusEnabled(false, true);
}

// Besides lifting the lock set by replayStarted, it checks monitor again and resets the status
// values, so those of the replay do not remain.
void MainWindow::replayStopped()
{
    m_mode->setEnabled(true);
    m_mode->setMonitorChecked(true, true);
    setMenusEnabled(true, true);
    resetStatusValues();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // On the welcome page no project is open to be saved, so leftover dirty flags are cleared
    // before the question below.
    if (ui->stackedMode->currentIndex() == WelcomePage && m_welcome->isVisible())
        m_edition->clearEditorDirtyFlags();
    // Closing is refused outright on the transmit step with a sensor connected, before any
    // question is asked.
    if (isSensorConnected() && m_edition->isTransmitStepChecked()) {
        event->ignore();
        return;
    }
    // Skipped once a close is waiting for the disconnection, so the user is not asked a second
    // time when the close comes again.
    if (!m_closeAfterDisconnect && !confirmLeavingEdits(tr("The application is quitting."),
                                                        m_mode->isConfigurationChecked())) {
        event->ignore();
        return;
    }
    // Closing from the edition with a sensor connected takes two passes. The first starts the
    // disconnection and ignores the event; the next gets past this test because the link is gone
    // or m_disconnectedForClose is set.
    if (!m_disconnectedForClose && m_mode->isConfigurationChecked() && isSensorConnected()) {
        m_closeAfterDisconnect = true;
        connexionLostProcessing(true);
        event->ignore();
        return;
    }
    // The window disappears first, so closing the connection and writing the settings do not leave
    // it standing unresponsive.
    hide();
    if (m_sensor->connection())
        m_sensor->close();
    writeSettings();
    event->accept();
}
