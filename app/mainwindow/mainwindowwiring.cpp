// The main window's connections to its file commands, file manager, pages and connection panels.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "app/welcome/welcomewindowwidget.h"
#include "app/mainwindow/modeselection.h"
#include "settings/shared/uiprompts.h"
#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

// Ends by wiring the edition, monitor and report pages too, so one call sets up all but the file
// area manager. It is meant to run once: the connections are not of the unique kind, so a second
// call would make each handler run twice per signal. The actions, both connection panels, the
// selectors and the connection page must exist by then; the welcome, edition, monitor and report
// pages may be null and are then skipped.
void MainWindow::connectFileCommands()
{
    // The window leaves for the Start screen only when askToSaveChanges returns true; on false it
    // stays where it is.
    connect(ui->actionHome, &QAction::triggered, this, [this] {
        if (askToSaveChanges(tr("The application is transitioning to Start screen."),
                             tr("Do you want to save your changes?"), isConfigurationMode()))
            switchToWelcomeWindow();
    });
    connect(ui->action_Save, &QAction::triggered, this, &MainWindow::saveTriggered);
    connect(ui->actionSave_As, &QAction::triggered, this, &MainWindow::saveAsTriggered);
    connect(ui->action_Open, &QAction::triggered, this, &MainWindow::openTriggered);

    // Connect and Disconnect mirror the panel of the selected interface.
    connect(m_serialPanel.get(), &SerialConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) { updateConnectAvailability(true, true, enabled); });
    connect(m_serialPanel.get(), &SerialConnectionWidget::disconnectButtonEnabled, this,
            [this](bool enabled) { updateConnectAvailability(true, false, enabled); });
    connect(m_ethernetPanel.get(), &EthernetConnectionWidget::connectButtonEnabled, this,
            [this](bool enabled) { updateConnectAvailability(false, true, enabled); });
    connect(m_ethernetPanel.get(), &EthernetConnectionWidget::disconnectButtonEnabled, this,
            [this](bool enabled) { updateConnectAvailability(false, false, enabled); });
    connect(ui->actionConnect, &QAction::triggered, this, [this] {
        // The kind comes from the Interfaces menu at the moment of the click: 0 while "usb" is
        // selected, 1 for anything else.
        m_connectionPage->connectDevice(isSerialInterface() ? 0 : 1);
        // Enabled as soon as the call returns, without a look at its outcome. The next
        // disconnectButtonEnabled signal of the selected panel sets the action again, then from
        // isLinkOpen().
        ui->actionDisconnect->setEnabled(true);
    });
    connect(ui->actionDisconnect, &QAction::triggered, m_connectionPage, &ConnectionWidget::disconnectCurrentDevice);
    m_ethernetPanel->setPortVisible(false);
    // Shared by the Ethernet panel and the welcome page. Each connection keeps its own copy of the
    // lambda, which captures only the window, so the local variable may end with this method.
    auto addressError = [this] {
        UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                       tr("The application could not connect to the sensor."));
    };
    connect(m_ethernetPanel.get(), &EthernetConnectionWidget::ipAddressError, this, addressError);

    // A version change keeps the model selected at that moment and applies both together. A model
    // change below passes -1 in place of a version and does not read the version selector.
    connect(m_versionSelector, &VersionSelectionWidget::versionSelectionChanged, this,
            [this](int type) { applyModelAndVersion(m_modelSelector->currentValue(), type); });
    connect(m_modelSelector, &ModelSelectionWidget::modelSelectionChanged, this,
            [this](SensorTypeInformation::SensorModel model) { applyModelAndVersion(model, -1); });
    if (m_welcome) {
        connect(m_welcome, &WelcomeWindowWidget::newButtonClicked, this, &MainWindow::welcomeNewTriggered);
        connect(m_welcome, &WelcomeWindowWidget::openProject, this, &MainWindow::welcomeOpenTriggered);
        connect(m_welcome, &WelcomeWindowWidget::templateFileOpened, this, &MainWindow::welcomeTemplateOpenTriggered);
        connect(m_welcome, &WelcomeWindowWidget::ipAddressError, this, addressError);
    }
    connectEditionPage();
    connectMonitorPage();
    connectReportPage();
    connect(m_importSelector, &ImportModelSelectorWidget::importFileDialogHideSignal, this,
            &MainWindow::startSelectImportFile);
}

// Called for the signals of both panels: serialPanel names the sender, connectSignal tells a
// Connect signal from a Disconnect one. The signal's own value decides only for Connect, and only
// when no serial device is chosen on a serial panel. For example, with "usb" selected, a device
// chosen and no open link, a Connect signal of false still leaves the action enabled.
void MainWindow::updateConnectAvailability(bool serialPanel, bool connectSignal, bool enabled)
{
    // The panel of the other interface changes nothing.
    if (serialPanel != isSerialInterface())
        return;
    // Disconnect follows the link itself, so a panel that reports true without an open link leaves
    // the action disabled.
    if (!connectSignal)
        ui->actionDisconnect->setEnabled(isLinkOpen());
    else if (serialPanel && isSerialDeviceChosen())
        ui->actionConnect->setEnabled(!isLinkOpen());
    else
        ui->actionConnect->setEnabled(enabled);
}

// The interface chosen in the Interfaces menu; the connection page's own kind follows the
// last connection made, which may have been over the other one.
bool MainWindow::isSerialInterface() const
{
    // The comparison is exact and case-sensitive; an empty or unknown value counts as not serial,
    // and Connect then passes 1.
    return m_currentInterface == QLatin1String("usb");
}

// The panel lists a hint in place of a device when it has none.
bool MainWindow::isSerialDeviceChosen() const
{
    return m_serialPanel->hasDevice() && !m_serialPanel->currentDeviceName().isEmpty();
}

// Keeps rotation and flip in step across the pages: edition and monitor send to each other and
// both send to the report, which only receives. As edition and monitor are linked both ways, their
// setters must not signal again for an unchanged value, or one change would bounce between them
// without end. Without an edition page none of this is wired, not even monitor to report.
void MainWindow::connectEditionPage()
{
    if (!m_edition)
        return;
    connect(m_edition, &SensorEditionWidget::transmissionFailed, this, &MainWindow::failTransmission);
    connect(m_edition, &SensorEditionWidget::editionTypeChanged, this,
            [this](SensorEditionWidget::ConfigurationTypes type) {
                // While a link is open a change of step leaves both tool bars as they are.
                if (isLinkOpen())
                    return;
                // The type is tested as a bit mask, so either bit, Confirm or Transmit, locks the
                // version and model tool bars; a later step with neither bit unlocks them.
                const bool editable = !(type & (SensorEditionWidget::Confirm | SensorEditionWidget::Transmit));
                ui->versionToolBar->setEnabled(editable);
                ui->modelToolBar->setEnabled(editable);
            });
    if (m_monitor) {
        connect(m_edition, &SensorEditionWidget::sensorRotationChanged, m_monitor, &SensorMonitorWidget::setSensorRotation);
        connect(m_edition, &SensorEditionWidget::sensorFlipped, m_monitor, &SensorMonitorWidget::setSensorFlipped);
    }
    if (m_report) {
        connect(m_edition, &SensorEditionWidget::sensorRotationChanged, m_report, &ReportWidget::setSensorRotation);
        connect(m_edition, &SensorEditionWidget::sensorFlipped, m_report, &ReportWidget::setSensorFlipped);
    }
    if (m_monitor) {
        connect(m_monitor, &SensorMonitorWidget::sensorRotationChanged, m_edition, &SensorEditionWidget::setSensorRotation);
        connect(m_monitor, &SensorMonitorWidget::sensorFlipped, m_edition, &SensorEditionWidget::setSensorFlipped);
        if (m_report) {
            connect(m_monitor, &SensorMonitorWidget::sensorRotationChanged, m_report, &ReportWidget::setSensorRotation);
            connect(m_monitor, &SensorMonitorWidget::sensorFlipped, m_report, &ReportWidget::setSensorFlipped);
        }
    }
}

// Lets the monitor page drive the model, the version and the status texts. Does nothing without a
// monitor page.
void MainWindow::connectMonitorPage()
{
    if (!m_monitor)
        return;
    connect(m_monitor, &SensorMonitorWidget::measFileOpened, this, &MainWindow::askIfLogReplaying);
    // The model goes through the selector, while the version handler below reads the selector when
    // it runs. A version signalled before its model would therefore be paired with the previous
    // model.
    connect(m_monitor, &SensorMonitorWidget::sensorModelChanged, m_modelSelector, &ModelSelectionWidget::setModelSelection);
    connect(m_monitor, &SensorMonitorWidget::versionTypeChanged, this,
            [this](int type) { applyModelAndVersion(m_modelSelector->currentValue(), type); });
    // This handler and the two after it store the new text before the refresh, so the status
    // update runs with the new value in place.
    connect(m_monitor, &SensorMonitorWidget::sensorModelNameChanged, this, [this](const QString &name) {
        m_productName = name;
        updateStatusInformation();
    });
    connect(m_monitor, &SensorMonitorWidget::versionTypeNameChanged, this, [this](const QString &name) {
        m_firmwareText = name;
        updateStatusInformation();
    });
    connect(m_monitor, &SensorMonitorWidget::serialNumberChanged, this, [this](const QString &number) {
        m_serialNumber = number;
        updateStatusInformation();
    });
}

// Error and detection logs go straight from the sensor to the report page. The sensor is looked up
// once, here: one put into m_sensor later gets no log connections from this call, so it has to be
// set beforehand.
void MainWindow::connectReportPage()
{
    if (!m_report)
        return;
    if (SafetySensor *sensor = m_sensor.get()) {
        connect(sensor, &SafetySensor::errorLogReady, m_report, &ReportWidget::updateErrorLog);
        connect(sensor, &SafetySensor::errorLogCleared, m_report, &ReportWidget::clearErrorLog);
        connect(sensor, &SafetySensor::detectionLogReady, m_report, &ReportWidget::updateDetectionLog);
        connect(sensor, &SafetySensor::detectionLogCleared, m_report, &ReportWidget::clearDetectionLog);
    }
    // notifyError is overloaded; qOverload picks the form with two strings, without which the
    // address would be ambiguous.
    connect(m_report, &ReportWidget::error, this, qOverload<const QString &, const QString &>(&MainWindow::notifyError));
}

// Hands a scan to one page at most, chosen by the checked mode button. In report or diagnostic
// mode, with no mode checked, or when the page of the checked mode is null, the scan is dropped.
void MainWindow::routeLiveScan(const SafetyLogData &log)
{
    if (m_edition && m_mode->isConfigurationChecked())
        m_edition->measurementReady(log);
    else if (m_monitor && m_mode->isMonitorChecked())
        m_monitor->measurementReady(log);
}

// Records the selected version and model even when no manager exists yet, so that the pair is
// ready for its creation. An existing manager gets the pair before the connections are made, so
// whatever it signals during that change does not reach the edition handlers through them. Each
// call with a manager adds the two connections again.
void MainWindow::connectFileAreaManager()
{
    // The manager itself is made on first use (fileAreaManager), with this version and its
    // connections.
    m_fileManagerVersion = std::make_pair(
        m_versionSelector->currentValue(), static_cast<SensorTypeInformation::SensorModel>(m_modelSelector->currentValue()));
    if (!m_fileManager)
        return;
    m_fileManager->setVersionType(m_fileManagerVersion->first, m_fileManagerVersion->second);
    connect(m_fileManager, &FileAreaManager::allAreasChanged, this, &MainWindow::changeEditionAllAreas);
    connect(m_fileManager, &FileAreaManager::sensorSettingsChanged, this, &MainWindow::changeEditionSensorSettings);
}
