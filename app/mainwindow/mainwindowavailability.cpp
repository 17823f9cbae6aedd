// Which actions, menus and tool bars the main window offers in each situation.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/mainwindow/modeselection.h"
#include "settings/shared/operationprogress.h"
#include "monitor/sensormonitorwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QLabel>

// Switches the window's actions, menus and tool bars by the checked mode, the edition step, the
// link, the incomplete-configuration label and the monitor run flags. applyModeActions picks one
// of four sets, by configuration mode or not and by link or not. The page methods open the menus
// in bulk and then close what the page does not allow. Several methods set the same action, so the
// last call decides and their order matters.
void MainWindow::setFourFileActionsEnabled(bool on)
{
    ui->action_New->setEnabled(on);
    ui->action_Open->setEnabled(on);
    ui->action_Save->setEnabled(on);
    ui->actionSave_As->setEnabled(on);
}

// In monitor mode with a scanner only the two save actions follow; New and Open keep their state.
void MainWindow::setFileActionsEnabled(bool on)
{
    ui->action_Quit->setEnabled(on);
    if (m_mode->isConfigurationChecked())
        setFourFileActionsEnabled(on);
    if (m_mode->isMonitorChecked() && isSensorConnected()) {
        ui->action_Save->setEnabled(on);
        ui->actionSave_As->setEnabled(on);
    }
}

void MainWindow::setModeActionsEnabled(bool on)
{
    ui->actionEdition->setEnabled(on);
    // The label doubles as the flag for an incomplete configuration. isHidden() tells whether it
    // was hidden explicitly, so the test also holds while the window itself is not on screen.
    if (!m_incompleteLabel->isHidden()) {
        ui->actionMonitoring->setEnabled(false);
        ui->actionReport->setEnabled(false);
        return;
    }
    ui->actionMonitoring->setEnabled(on);
    // Report follows only in monitor mode with a link and no run going or incomplete; otherwise it
    // is left as it was.
    if (isSensorConnected() && m_mode->isMonitorChecked() && !m_monitorRunGoing && !m_monitorRunIncomplete)
        ui->actionReport->setEnabled(on);
}

// With on and includeHelp both false, the file, edition and connection menus close while language,
// help and manual stay open.
void MainWindow::setMenusEnabled(bool on, bool includeHelp)
{
    ui->menu_File->setEnabled(on);
    setFileActionsEnabled(on);
    ui->menuEdition->setEnabled(on);
    setModeActionsEnabled(on);
    ui->menuConnections->setEnabled(on);
    ui->menuOptions->setEnabled(on);
    // The help items follow only when asked to; otherwise they stay usable.
    const bool help = includeHelp ? on : true;
    ui->menuLanguage->setEnabled(help);
    ui->menuHelp->setEnabled(help);
    ui->menuManual->setEnabled(help);
    ui->action_About->setEnabled(help);
    ui->actionXML_file_format->setEnabled(help);
    ui->connectionToolBar->setEnabled(on);
    ui->actionHome->setEnabled(on);
}

void MainWindow::disableDeviceActions()
{
    ui->actionPassword_Change->setEnabled(false);
    ui->actionInitialize->setEnabled(false);
    ui->actionInitialize_with_Ethernet->setEnabled(false);
    ui->actionOpticalWindowAdjust->setEnabled(false);
}

void MainWindow::setConnectedConfigurationActions()
{
    m_monitor->stopRecording();
    ui->actionEdition->setEnabled(true);
    ui->actionMonitoring->setEnabled(m_incompleteLabel->isHidden());
    ui->actionReport->setEnabled(false);
    setFourFileActionsEnabled(true);
    ui->menuEdition->setEnabled(true);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    ui->menuWindow->setEnabled(false);
}

void MainWindow::setOfflineConfigurationActions()
{
    ui->actionEdition->setEnabled(true);
    // No label test here: enterDisconnectedState calls this before it hides the label, and without
    // a link monitoring is open regardless.
    ui->actionMonitoring->setEnabled(true);
    ui->actionReport->setEnabled(false);
    ui->menuWindow->setEnabled(false);
    setFourFileActionsEnabled(true);
    // On the Transmit step the tool bars and the edition menu keep their state. On other steps the
    // tool bars open only for the general, function and area edition steps.
    if (!m_edition->isTransmitStepChecked()) {
        ui->versionToolBar->setEnabled(isEditingStep());
        ui->modelToolBar->setEnabled(isEditingStep());
        ui->menuEdition->setEnabled(true);
    }
}

void MainWindow::setConnectedMonitorActions()
{
    ui->actionEdition->setEnabled(true);
    // An incomplete configuration keeps monitor and report closed, also when the monitor
    // page is entered to show the incomplete state.
    const bool complete = m_incompleteLabel->isHidden();
    ui->actionMonitoring->setEnabled(complete);
    // A complete configuration with a run still going gives true && false, so the report stays
    // closed until the run ends.
    ui->actionReport->setEnabled(complete && !m_monitorRunGoing && !m_monitorRunIncomplete);
    ui->action_New->setEnabled(false);
    ui->action_Open->setEnabled(false);
    ui->action_Save->setEnabled(true);
    ui->actionSave_As->setEnabled(true);
    ui->menuEdition->setEnabled(false);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    ui->menuWindow->setEnabled(true);
}

void MainWindow::setOfflineMonitorActions()
{
    // Stopping can switch the recorders on again, so callers that lose the link disable them after
    // this method.
    m_monitor->stopRecording();
    ui->actionEdition->setEnabled(true);
    ui->actionMonitoring->setEnabled(true);
    ui->actionReport->setEnabled(false);
    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    m_mode->setConfigurationEnabled(true);
    setFourFileActionsEnabled(false);
    ui->menuEdition->setEnabled(false);
    ui->versionToolBar->setEnabled(false);
    ui->modelToolBar->setEnabled(false);
    ui->menuWindow->setEnabled(true);
}

// Every mode other than configuration, report and diagnostic included, gets the monitor set.
void MainWindow::applyModeActions(bool connected)
{
    if (m_mode->isConfigurationChecked()) {
        if (connected)
            setConnectedConfigurationActions();
        else
            setOfflineConfigurationActions();
    } else if (connected) {
        setConnectedMonitorActions();
    } else {
        setOfflineMonitorActions();
    }
}

bool MainWindow::isEditingStep() const
{
    return m_edition->isGeneralStepChecked() || m_edition->isFunctionStepChecked()
        || m_edition->isAreaEditionStepChecked();
}

void MainWindow::enterEditionPageState()
{
    m_edition->restoreCurrentStep();
    // Needed besides setMenusEnabled, which reaches all four file actions only when configuration
    // is already the checked mode.
    setFourFileActionsEnabled(true);
    setMenusEnabled(true, true);
    ui->menuEdition->setEnabled(true);
    m_mode->show();
    m_monitor->clearAreaView();
    m_monitor->setMonitorPanelsVisible(false);
    ui->menuWindow->setEnabled(false);
}

void MainWindow::enterMonitorPageState()
{
    setMenusEnabled(true, true);
    m_mode->show();
    disableDeviceActions();
    m_monitor->clearAreaView();
    // Must follow setMenusEnabled(true, true), which has just opened this menu.
    ui->menuEdition->setEnabled(false);
    if (!m_mode->isConfigurationChecked())
        m_monitor->setMonitorPanelsVisible(true);
}

void MainWindow::setMonitorPageFileActions()
{
    const bool connected = isSensorConnected();
    // Recorders are only switched off here; connexionReady switches them on with a new link.
    if (!connected)
        m_monitor->setRecordersEnabled(false);
    ui->action_New->setEnabled(false);
    ui->action_Open->setEnabled(false);
    ui->action_Save->setEnabled(connected);
    ui->actionSave_As->setEnabled(connected);
}

void MainWindow::hideProgressOverlays()
{
    // The overlay may not exist yet, while the monitor and edition pages end their own progress
    // displays in any case.
    if (m_progress)
        m_progress->hide();
    m_monitor->stopSensorReadProgress();
    m_edition->endOperationProgress();
}
