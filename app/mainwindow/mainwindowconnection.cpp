// The main window's side of the scanner link: connecting, losing the link, vanished serial
// devices, error reports and the incomplete-configuration state.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/connection/connectionwidget.h"
#include "app/connection/devicewatcher.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/dialogs/sensorinformation.h"
#include "app/mainwindow/modeselection.h"
#include "app/welcome/welcomewindowwidget.h"
#include "areas/operationprogress.h"
#include "areas/uiprompts.h"
#include "device/link/kconnection.h"
#include "model/definitions/pluginloader.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QCoreApplication>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QStackedWidget>

void MainWindow::setupConnectionHandling()
{
    m_deviceWatcher = new DeviceWatcher(this);
    connect(m_deviceWatcher, &DeviceWatcher::devicesChanged, this, &MainWindow::devicesChanged);
    m_deviceWatcher->start();

    connectModeHandlers();
    connect(m_connectionPage, &ConnectionWidget::connexionReady, this, &MainWindow::connexionReady);
    connect(m_connectionPage, &ConnectionWidget::connexionLost, this, &MainWindow::connexionLost);
    connect(m_connectionPage, &ConnectionWidget::connexionError, this, &MainWindow::connexionError);
    connect(ui->actionSerial_connection, &QAction::toggled, this, &MainWindow::connectionToggled);
    connect(m_welcome, &WelcomeWindowWidget::connectToSerialSensor, this, &MainWindow::connectToSerialSensor);
    connect(m_welcome, &WelcomeWindowWidget::connectToEthernetSensor, this, &MainWindow::connectToEthernetSensor);
    connect(ui->actionOpticalWindowAdjust, &QAction::triggered, this, &MainWindow::opticalWindowAdjustButtonClicked);
    initOpticalWindowAdjustConnection();

    m_sensorInformation->setSdCardStatusVisible(false);
    m_sensorInformation->setGeometry(0, 0, 400, 200);
    connect(m_sensorInformation, &SensorInformation::error, this,
            qOverload<const QString &, const QString &>(&MainWindow::notifyError));
    connect(m_sensorInformation, &SensorInformation::warning, this, &MainWindow::notifyWarning);
    connect(m_sensorInformation, &SensorInformation::information, this, &MainWindow::notifyInformation);
    setConnectionIndicator(false);
}

bool MainWindow::isSensorConnected() const
{
    KConnection *link = m_connectionPage->currentConnection();
    return link && link->isConnected();
}

QSet<int> MainWindow::offeredVersionsOf(int model) const
{
    PluginsManager *profiles = PluginsManager::instance();
    if (model == profiles->model())
        return m_validVersions;
    QString product;
    for (const QJsonValue &entry : profiles->sensorList().value(QStringLiteral("sensor_models")).toArray()) {
        const QJsonObject object = entry.toObject();
        const QJsonValue value = object.value(QStringLiteral("value"));
        if (value.isDouble() && value.toInt() == model)
            product = object.value(QStringLiteral("product")).toString();
    }
    QSet<int> offered;
    if (product.isEmpty())
        return offered;
    PluginLoader loader;
    loader.setProcessEvents(false);
    const QJsonObject list = loader.load(profiles->pluginsFolder() + QLatin1Char('/') + product
                                         + QStringLiteral("/VersionList.set"));
    const QJsonArray versions =
        list.value(QStringLiteral("version_settings")).toObject().value(QStringLiteral("versions")).toArray();
    for (const QJsonValue &entry : versions) {
        const QJsonValue value = entry.toObject().value(QStringLiteral("value"));
        if (value.isDouble() && value.toInt() >= 0)
            offered.insert(value.toInt());
    }
    return offered;
}

void MainWindow::warn(const QString &text)
{
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), text);
}

void MainWindow::setConnectionIndicator(bool connected)
{
    const QString picture = QStringLiteral(":/icons/") + m_currentInterface
        + (connected ? QStringLiteral("connected") : QStringLiteral("disconnected"));
    m_connectionIcon->setPixmap(QIcon(picture).pixmap(20, 20));
    m_connectionIcon->setToolTip(connected ? tr("Sensor connected") : tr("Sensor disconnected"));
}

void MainWindow::showProgressMessage(const QString &text, int target, int direction)
{
    m_progress->updateSensorImage();
    m_progress->setTargetImage(target);
    m_progress->setMessage(text);
    m_progress->setDirection(direction);
    m_progress->setIndeterminate();
    m_progress->show();
    QCoreApplication::processEvents();
}

void MainWindow::connectToSensor()
{
    if (isSensorConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialPanel->connectIfEnabled();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetPanel->connectIfEnabled();
}

void MainWindow::disconnectFromSensor()
{
    if (!isSensorConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialPanel->disconnectIfEnabled();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetPanel->disconnectIfEnabled();
}

void MainWindow::connectionToggled(bool state)
{
    m_connectionPage->disconnectCurrentDevice();
    if (m_serialPanelAction)
        m_serialPanelAction->setVisible(state);
    if (m_ethernetPanelAction)
        m_ethernetPanelAction->setVisible(!state);
    m_welcome->setCurrentDevice(state);
    m_currentInterface = state ? QStringLiteral("usb") : QStringLiteral("ether");
    setConnectionIndicator(isSensorConnected());
}

void MainWindow::connectToSerialSensor(const QString &port, long baud)
{
    m_connectingFromWelcome = true;
    ui->actionSerial_connection->setChecked(true);
    m_connectionPage->rescanAndSelect(port);
    m_connectionPage->selectBaudRate(int(baud));
    m_mode->setMonitorChecked(true, true);
    m_edition->clearEditorDirtyFlags();
    m_connectionPage->connectDevice(0);
    m_connectingFromWelcome = false;
    ui->actionDisconnect->setEnabled(true);
}

void MainWindow::connectToEthernetSensor(const QString &address, ushort port)
{
    m_connectingFromWelcome = true;
    ui->actionEthernet_connection->setChecked(true);
    m_connectionPage->setAddress(address);
    m_connectionPage->setPort(port);
    m_mode->setMonitorChecked(true, true);
    m_edition->clearEditorDirtyFlags();
    m_connectionPage->connectDevice(1);
    m_connectingFromWelcome = false;
    ui->actionDisconnect->setEnabled(true);
}

void MainWindow::connexionReady(KConnection *connection)
{
    if (connection && connection->isConnected()) {
        const KConnectionType type = connection->connectionType();
        PluginsManager::instance()->setConnectionType(type);
        m_warningShown = false;
        m_editionMachineStarted = false;
        m_incompleteWarningShown = false;
        m_connectionPage->setConnectionKind(type == EthernetConnectionType ? 1 : 0);
        ui->actionDisconnect->setEnabled(true);
        m_monitor->setRecordersEnabled(true);
        m_edition->setTeachingEnabled(true);
        m_edition->setArrowSensorMode(true);
        updateStatusInformation();
        setConnectionIndicator(true);
        ui->versionToolBar->setEnabled(false);
        ui->modelToolBar->setEnabled(false);
        m_deviceWatcher->watchDevice(type == SerialConnectionType ? connection->deviceName() : QString());
    }
    ui->menuInterfaces->setEnabled(false);
    ui->actionSerial_connection->setEnabled(false);
    ui->actionEthernet_connection->setEnabled(false);
}

void MainWindow::connexionLost(KConnection *connection)
{
    m_skipReadQuestion = true;
    if (connection)
        connexionLostProcessing(true);
    else
        forcedConnectionLoss();
    m_sensorInformation->disconnectionState();
}

void MainWindow::forcedConnectionLoss()
{
    enterDisconnectedState();
    m_disconnectedForClose = true;
    if (m_mode->isConfigurationChecked()) {
        m_edition->setAreaActionsForStep(true);
        setOfflineConfigurationActions();
        m_currentModeValue = 0;
        if (m_edition->isTransmitStepChecked()) {
            setFourFileActionsEnabled(true);
            setMenusEnabled(true, false);
            m_mode->setEnabled(true);
            m_edition->setStepBarEnabled(true);
            restoreCloseButton();
            m_edition->showGeneralStep(true);
            m_edition->lockArrowAreaSteps();
        }
    } else if (m_mode->isMonitorChecked()) {
        m_edition->setAreaActionsForStep(false);
        setFourFileActionsEnabled(false);
        if (m_monitor->isRecording())
            m_monitor->stopRecording();
        m_monitor->setRecordersEnabled(false);
        switchToMonitoringMode(false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    } else if (m_mode->isReportChecked() || m_mode->isDiagnosticChecked()) {
        m_edition->setAreaActionsForStep(false);
        setFourFileActionsEnabled(false);
        m_monitor->setRecordersEnabled(false);
        selectMonitorMode(true, false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    }
}

void MainWindow::connexionLostProcessing(bool askIfNM)
{
    if (askIfNM && m_mode->isConfigurationChecked() && !m_edition->isTransmitStepChecked() && isSensorConnected()
        && !m_opticalWindowDialog->isActiveWindow()) {
        // Setting mode is left through the disconnection machine, which closes the link.
        return;
    }
    if (m_mode->isConfigurationChecked()) {
        if (m_opticalWindowDialog->isActiveWindow())
            m_opticalWindowDialog->forceDisconnectedEvent();
        setOfflineConfigurationActions();
        m_currentModeValue = 0;
    } else if (m_mode->isMonitorChecked()) {
        if (m_monitor->isRecording())
            m_monitor->stopRecording();
        m_monitor->setRecordersEnabled(false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    } else if (m_mode->isReportChecked() || m_mode->isDiagnosticChecked()) {
        selectMonitorMode(true, false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    }
    enterDisconnectedState();
    setFourFileActionsEnabled(false);
    PluginsManager::instance()->setFirmwareVersion(QString());
    PluginsManager::instance()->setSensorModel(QString());
    m_monitor->setRecordersEnabled(false);
    if (m_closeAfterDisconnect)
        m_disconnectedForClose = true;
}

void MainWindow::enterDisconnectedState()
{
    if (m_connectionPage->isSerialSelected())
        m_connectionPage->setSerialConnected(false);
    stopAllMachines();

    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    m_mode->setConfigurationEnabled(true);
    ui->actionReport->setEnabled(false);
    ui->actionInitialize->setEnabled(false);
    ui->actionInitialize_with_Ethernet->setEnabled(false);
    ui->actionPassword_Change->setEnabled(false);
    ui->actionOpticalWindowAdjust->setEnabled(false);
    m_edition->setReadFromSensorEnabled(true);
    ui->menuInterfaces->setEnabled(true);
    ui->actionSerial_connection->setEnabled(true);
    ui->actionEthernet_connection->setEnabled(true);
    if (!(m_edition->isTransmitStepChecked() && m_edition->isScannerTransmitPage())) {
        m_edition->setArrowSensorMode(false);
        const bool editing = m_mode->isConfigurationChecked() && isEditingStep();
        ui->versionToolBar->setEnabled(editing);
        ui->modelToolBar->setEnabled(editing);
    }
    m_monitor->clearAreaView();
    m_edition->setTeachingEnabled(false);
    if (m_mode->isConfigurationChecked())
        setOfflineConfigurationActions();
    else
        setOfflineMonitorActions();

    m_edition->resetAreaView();
    m_monitor->clearDisplay();
    resetStatusValues();
    setConnectionIndicator(false);
    if (KConnection *link = m_connectionPage->currentConnection())
        link->close();
    m_deviceWatcher->watchDevice(QString());

    m_mode->setMonitorEnabled(true);
    ui->actionMonitoring->setEnabled(true);
    m_incompleteLabel->hide();

    m_edition->cancelReadOperation();
    m_edition->cancelDefaultOperation();
    m_monitor->cancelReadOperation();
    restoreCloseButton();
}

void MainWindow::stopAllMachines()
{
    m_edition->stopEditionMachines();
    m_monitor->stopMonitoring();
    m_diagnostic->stopDiagnosis();
}

void MainWindow::connexionError(const QString &reason)
{
    Q_UNUSED(reason)
    resetStatusValues();
    warn(tr("Connection failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    connexionLost(nullptr);
    if (m_connectingFromWelcome)
        switchToWelcomeWindow();
}

void MainWindow::devicesChanged()
{
    KConnection *link = m_connectionPage->currentConnection();
    if (link && link->isConnected() && link->connectionType() == SerialConnectionType
        && !DeviceWatcher::deviceNodeExists(link->deviceName())) {
        bool machineWasRunning = false;
        if (m_opticalWindowDialog->isActiveWindow())
            machineWasRunning = m_opticalWindowDialog->forceDisconnectedEvent();
        connexionLost(nullptr);
        link->close();
        m_edition->setArrowSensorMode(false);
        hideProgressOverlays();
        if (!machineWasRunning)
            warn(tr("The sensor is unpluged from the computer.\nThe application is closing the connection."));
        m_monitor->setRecordersEnabled(false);
    }
    m_serialPanel->rescanPressed();
    m_welcome->rescanPressed();
}

void MainWindow::notifyError(const QString &header, const QString &message)
{
    UiPrompts::instance()->warning(this, header, message);
}

void MainWindow::notifyWarning(const QString &, const QString &)
{
}

void MainWindow::notifyInformation(const QString &, const QString &)
{
}

void MainWindow::notifyStrangeError()
{
    if (!isSensorConnected())
        return;
    warn(tr("Communication with sensor failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    switchToWelcomeWindow();
}

void MainWindow::connectionRetryErrorDetected()
{
    warn(tr("Connection failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    restoreCloseButton();
    switchToWelcomeWindow();
}

void MainWindow::incompleteFlashUpdate()
{
    m_mode->setMonitorEnabled(false);
    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    m_mode->setConfigurationEnabled(true);
    ui->actionMonitoring->setEnabled(false);
    ui->actionReport->setEnabled(false);
    ui->actionPassword_Change->setEnabled(false);
    ui->actionInitialize->setEnabled(false);
    ui->actionInitialize_with_Ethernet->setEnabled(false);
    ui->actionOpticalWindowAdjust->setEnabled(false);
    m_edition->setReadFromSensorEnabled(false);
    m_incompleteLabel->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                               + tr("Please reconfigure the device."));
    m_incompleteLabel->show();
    if (!m_mode->isConfigurationChecked()) {
        switchToMonitoringMode(true);
        m_currentModeValue = 1;
    }
}

void MainWindow::opticalWindowAdjustButtonClicked()
{
    m_connectionPage->setReconnectOnLoss(false);
    m_opticalWindowDialog->show();
    m_opticalWindowDialog->raise();
    m_opticalWindowDialog->activateWindow();
}

void MainWindow::opticalWindowHidden()
{
    m_connectionPage->setReconnectOnLoss(true);
    m_connectionPage->disconnectCurrentDevice();
    enterDisconnectedState();
    m_serialPanel->rescanPressed();
    m_welcome->rescanPressed();
}

void MainWindow::initOpticalWindowAdjustConnection()
{
    connect(m_opticalWindowDialog, &OpticalWindowReplacementWidget::OWR_hideEvent, this,
            &MainWindow::opticalWindowHidden, Qt::UniqueConnection);
}
