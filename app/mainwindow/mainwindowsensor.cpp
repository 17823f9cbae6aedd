// The main window's answers to the scanner's mode changes, login and password, factory
// defaults and the reading of its settings into the edition page.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/dialogs/passworddialog.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/modeselection.h"
#include "model/records/generalsetting.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/sensoreditionwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

// What a return to normal mode means depends on the current page. From any page but 0 the window
// takes on the monitor state, while on page 0 the connection is dropped and the welcome window
// comes up. The second argument is ignored, and a mode change that arrives with no scanner
// connected does nothing.
void MainWindow::changeModeBehavior(KSensor::ActionMode mode, bool)
{
    if (!isSensorConnected())
        return;
    if (mode == KSensor::SettingMode) {
        m_mode->setEnabled(true);
        m_mode->show();
        ui->stackedMode->setCurrentIndex(1);
        enterEditionPageState();
        // isHidden() tells whether the label itself was hidden, not whether it can be seen on
        // screen, so a label in a minimised window still counts as shown.
        enterSettingModeActions(!m_incompleteLabel->isHidden());
    } else if (mode == KSensor::NormalMode) {
        if (ui->stackedMode->currentIndex() != 0) {
            enterMonitorPageState();
        } else {
            connexionLost(nullptr);
            switchToWelcomeWindow();
        }
    }
}

// With the incomplete label shown, the password, initialise, optical window and read actions keep
// the state they had: nothing is disabled here. The mode buttons and the report action are set in
// both cases.
void MainWindow::enterSettingModeActions(bool labelVisible)
{
    if (!labelVisible) {
        ui->actionPassword_Change->setEnabled(true);
        ui->actionInitialize->setEnabled(true);
        ui->actionInitialize_with_Ethernet->setEnabled(true);
        ui->actionOpticalWindowAdjust->setEnabled(true);
        m_edition->setReadFromSensorEnabled(true);
    }
    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    m_mode->setConfigurationEnabled(true);
    ui->actionReport->setEnabled(false);
}

// Of the write results just Discard is acted on; any other status returns with the window
// untouched.
void MainWindow::finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status)
{
    // A write let run to its discard after the window told its failure is let go of when the
    // write has ended (releaseLinkAfterWrite).
    if (status != SafetyProtocolCommand::Discard || m_releaseAfterWrite)
        return;
    m_transmitting = false;
    m_mode->setEnabled(true);
    m_edition->restoreStep(SensorEditionWidget::General);
    setMenusEnabled(true, false);
    connexionLostProcessing(false);
}

// The read action is disabled while the question is open, so it cannot be triggered again from
// there. It is enabled again when this method returns, whatever the answer was; from then on the
// running check in startReadParams turns away a second read.
void MainWindow::triggerReadFromSensor()
{
    m_edition->setReadFromSensorEnabled(false);
    if (isSensorConnected()) {
        if (confirmLeavingEdits(tr("The application is reading settings from sensor."),
                                m_mode->isConfigurationChecked())) {
            // The page is rebuilt only after the user has agreed to give up the edits; a refusal
            // just puts the step selection back where it was.
            m_edition->resetArrowBar();
            m_edition->showGeneralStep(false);
            m_edition->recreateAreas();
            m_edition->reloadSettingsToWidgets();
            m_edition->clearSdCardDeviceList();
            startReadParams();
        } else {
            m_edition->restoreCurrentStep();
        }
    } else {
        if (confirmLeavingEdits(tr("The application is loading settings from file."),
                                m_mode->isConfigurationChecked()))
            readOfflineConfiguration();
        else
            m_edition->restoreCurrentStep();
    }
    m_edition->setReadFromSensorEnabled(true);
}

void MainWindow::startReadParams()
{
    if (!m_collectionMachine || m_collectionMachine->isRunning())
        return;
    // The machine resets the areas it is handed before it reads; the page's own are not handed
    // to it: a read that does not complete leaves them as they were, and one that completes
    // replaces them with the areas read.
    m_collectionMachine->setAllAreas({});
    m_collectionMachine->start();
}

// The overlay raised here is taken down by readParamsMachineFinished.
void MainWindow::readParamsMachineStarted()
{
    if (m_collectionMachine)
        showProgressMessage(tr("Reading the settings from sensor..."), 0, 1);
}

void MainWindow::readParamsMachineFinished()
{
    // The result is dropped unless the collection completed and the configuration mode is still
    // selected, so a user who has moved to another mode meanwhile does not get the page changed
    // behind them.
    if (m_collectionMachine && m_collectionMachine->isCollected() && m_mode->isConfigurationChecked() && m_edition) {
        const QVector<QSharedPointer<AreaObject>> areas = m_collectionMachine->remoteAreas();
        m_edition->applySettingsToWidgets(m_collectionMachine->settings());
        m_edition->setAllAreas(areas);
    }
    // Stands outside the condition because a failed or dropped read has to clear the overlay too.
    hideProgressOverlays();
}

void MainWindow::defaultSensorClicked(const QByteArray &subHedder)
{
    if (!isSensorConnected())
        return;
    // No is the default button, and any answer but Yes leaves the scanner as it is.
    const QMessageBox::StandardButton answer = UiPrompts::instance()->message(
        nullptr, QMessageBox::Warning, QCoreApplication::applicationName(),
        tr("Sensor will be initialized.") + QLatin1Char('\n') + tr("Do you want to continue?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    showProgressMessage(tr("Initializing in factory default state..."), 0, 0);
    m_edition->startSensorDefaultMachine(subHedder);
}

// Success and failure end alike: the connection is given up and the welcome window returns; only
// the message differs. The overlay goes first so that it does not stay up behind the message.
void MainWindow::completeSensorDefault(bool isOk)
{
    hideProgressOverlays();
    if (isSensorConnected())
        connexionLostProcessing(false);
    if (isOk)
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(), tr("Sensor is initialized."));
    else
        warnUser(tr("Sensor initialization process failed."));
    switchToWelcomeWindow();
}

// open() returns at once, unlike exec(), so callers go on before the user has answered and must
// not expect a password on return.
void MainWindow::showPasswordDialog(int mode, bool showWarning)
{
    PasswordDialog *dialog = passwordDialog();
    QRect area = dialog->geometry();
    // Centres the dialog on the main window. With the window's centre at (500, 400) and a dialog
    // of 200 x 100, the top left corner lands on (401, 351), as QRect halves 199 and 99 in whole
    // numbers.
    area.moveCenter(geometry().center());
    dialog->move(area.topLeft());
    dialog->setPasswordMode(static_cast<PasswordDialog::PasswordMode>(mode), showWarning);
    dialog->open();
}

void MainWindow::requireLoginPassword()
{
    showPasswordDialog(PasswordDialog::LOGIN, false);
}

// Asks again with the warning shown, unless the connection has gone meanwhile and a login would be
// pointless.
void MainWindow::passwordFailed()
{
    if (isSensorConnected())
        showPasswordDialog(PasswordDialog::LOGIN, true);
}

void MainWindow::changePasswordClicked()
{
    if (isSensorConnected())
        showPasswordDialog(PasswordDialog::CHANGE_PASSWORD, false);
}

// Clearing m_warningShown matters for what follows: while it is set, checkSensorModel and
// checkSensorFirmware turn every version reply away.
void MainWindow::loginSettingMode(const QString &password)
{
    if (!isSensorConnected())
        return;
    m_sensor->requestSettingMode(password);
    m_warningShown = false;
    m_editionMachineStarted = false;
}

void MainWindow::changePassword(const QString &newPassword)
{
    if (!isSensorConnected())
        return;
    // Kept as the scanner is given it, eight characters: the pages take it once the scanner
    // confirms the change.
    if (m_sensor->changePassword(newPassword))
        m_passwordsAwaitingChange << QString::fromUtf8(SafetyProtocolCommand::passwordChangeCommand(newPassword).mid(4));
}

// Confirmations are matched to changes by order alone: the oldest waiting password is taken first.
// With two changes sent, the first confirmation applies the first password and the second the
// other. A confirmation with nothing waiting is ignored.
void MainWindow::takeChangedPassword()
{
    if (m_passwordsAwaitingChange.isEmpty())
        return;
    // The scanner has this password now: what the pages stamp into the settings they hand out
    // (and a project or SD-card set saved later) follows it, where the password of the version
    // read would name one the scanner no longer takes.
    const QString password = m_passwordsAwaitingChange.takeFirst();
    if (m_scannerGeneralSetting)
        m_scannerGeneralSetting->setPassword(password);
    if (m_edition)
        m_edition->setPassword(password);
    if (m_monitor)
        m_monitor->setPassword(password);
}

// Giving up a password change leaves the current mode alone; only a cancelled login has a mode
// switch to take back.
void MainWindow::cancelPassword()
{
    if (m_passwordDialog && m_passwordDialog->passwordMode() == PasswordDialog::CHANGE_PASSWORD)
        return;
    cancelLoginPassword();
    m_warningShown = false;
    m_editionMachineStarted = false;
}

// Puts the window back into the mode it had before the login was asked for. m_currentModeValue
// names that mode: 0 configuration, 1 monitor, 2 report, 3 diagnostic.
void MainWindow::cancelLoginPassword()
{
    m_edition->stopEditionMachines();
    const bool connected = isSensorConnected();
    const int page = ui->stackedMode->currentIndex();
    // While the device is marked incomplete, the visible page decides instead of the stored mode.
    // Page indexes run one ahead of mode values here: page 2 gives mode 1, the monitor. On other
    // pages nothing more is done than stopping the machines.
    if (!m_incompleteLabel->isHidden()) {
        if (page == 1) {
            m_currentModeValue = 0;
            connexionLostProcessing(false);
            setFourFileActionsEnabled(true);
        } else if (page == 2) {
            m_currentModeValue = 1;
            m_mode->setMonitorChecked(true, false);
            connexionLostProcessing(false);
            setFourFileActionsEnabled(false);
        }
        return;
    }
    switch (m_currentModeValue) {
    case 0:
        // Cancelling from configuration gives the connection up, whereas monitor and diagnostic
        // below keep it and resume their work.
        if (connected) {
            connexionLostProcessing(false);
            setFourFileActionsEnabled(true);
        }
        break;
    case 1:
        if (connected) {
            m_mode->setMonitorChecked(true, false);
            // Started only if not already running, as the login request need not have stopped the
            // measurement.
            if (!m_sensor->isMeasuring())
                m_sensor->startMeasurement();
            // Set one by one because the monitor needs a mix, New and Open off but both saves on,
            // which the single flag of setFourFileActionsEnabled does not give.
            ui->action_New->setEnabled(false);
            ui->action_Open->setEnabled(false);
            ui->action_Save->setEnabled(true);
            ui->actionSave_As->setEnabled(true);
        }
        break;
    case 2:
        m_mode->setReportChecked(true, false);
        setFourFileActionsEnabled(false);
        break;
    case 3:
        // Without a connection the diagnostic button is not checked again, but the file actions
        // are still disabled.
        if (connected) {
            m_mode->setDiagnosticChecked(true, false);
            if (!m_sensor->isSensorInformationRunning())
                m_sensor->startSensorInformation();
        }
        setFourFileActionsEnabled(false);
        break;
    default:
        break;
    }
}
