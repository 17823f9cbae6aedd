// The main window's side of the scanner link: connecting, losing the link, vanished serial
// devices, error reports and the incomplete-configuration state.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/connection/connectionwidget.h"
#include "app/connection/devicewatcher.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/dialogs/passworddialog.h"
#include "app/dialogs/sensorinformation.h"
#include "app/machines/disconnectionmachine.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/modeselection.h"
#include "app/welcome/welcomewindowwidget.h"
#include "files/managers/fileareamanager.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "device/frames/receivedeventargs.h"
#include "device/link/kconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/zonedataargs.h"
#include "model/definitions/pluginloader.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorwritemachine.h"
#include "workflow/sensoreditionwidget.h"
#include "settings/shared/resourceicon.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QStackedWidget>

namespace {

// The serial link saw its device go (a pulled adapter, a hung-up pty).
bool serialDeviceLost(KConnection *link)
{
    const auto *serialLink = qobject_cast<const KSerialConnection *>(link);
    return serialLink && serialLink->isDeviceLost();
}

} // namespace

void MainWindow::setupConnectionHandling()
{
    m_sensor = std::make_unique<SafetySensor>();
    initSensorInformationRecord();
    m_collectionMachine = new SettingsCollectionMachine;
    m_collectionMachine->setupStates(m_sensor.get());
    m_disconnectionMachine = new DisconnectionMachine;
    m_disconnectionMachine->setupStates(m_sensor.get());
    m_diagnostic->setSensor(m_sensor.get());
    setupErrorDistance();
    connectSensor();
    connect(m_disconnectionMachine, &QStateMachine::finished, this, &MainWindow::finishDisconnectMachine);
    connect(m_collectionMachine, &QStateMachine::started, this, &MainWindow::readParamsMachineStarted);
    connect(m_collectionMachine, &QStateMachine::finished, this, &MainWindow::readParamsMachineFinished);

    m_deviceWatcher = new DeviceWatcher(this);
    connect(m_deviceWatcher, &DeviceWatcher::devicesChanged, this, &MainWindow::devicesChanged);
    m_deviceWatcher->start();

    connectModeHandlers();
    connect(m_connectionPage, &ConnectionWidget::connexionReady, this, &MainWindow::connexionReady);
    connect(m_connectionPage, &ConnectionWidget::connexionLost, this, &MainWindow::connexionLost);
    connect(m_connectionPage, &ConnectionWidget::connexionError, this, &MainWindow::connexionError);
    connect(m_connectionPage, &ConnectionWidget::error, this,
            qOverload<const QString &, const QString &>(&MainWindow::notifyError));
    connect(m_connectionPage, &ConnectionWidget::warning, this, &MainWindow::notifyWarning);
    connect(m_connectionPage, &ConnectionWidget::information, this, &MainWindow::notifyInformation);
    // One interface at a time.
    auto *interfaces = new QActionGroup(ui->menuInterfaces);
    interfaces->setExclusive(true);
    interfaces->addAction(ui->actionSerial_connection);
    interfaces->addAction(ui->actionEthernet_connection);
    connect(ui->actionSerial_connection, &QAction::toggled, this, &MainWindow::connectionToggled);
    connect(m_welcome, &WelcomeWindowWidget::connectToSerialSensor, this, &MainWindow::connectToSerialSensor);
    connect(m_welcome, &WelcomeWindowWidget::connectToEthernetSensor, this, &MainWindow::connectToEthernetSensor);
    connect(ui->actionOpticalWindowAdjust, &QAction::triggered, this, &MainWindow::opticalWindowAdjustButtonClicked);

    m_sensorInformation->setSdCardStatusVisible(false);
    m_sensorInformation->setGeometry(0, 0, 400, 200);
    connect(m_sensorInformation, &SensorInformation::error, this,
            qOverload<const QString &, const QString &>(&MainWindow::notifyError));
    connect(m_sensorInformation, &SensorInformation::warning, this, &MainWindow::notifyWarning);
    connect(m_sensorInformation, &SensorInformation::information, this, &MainWindow::notifyInformation);
    setConnectionIndicator(false);
}

SettingsCollectionMachine *MainWindow::collectionMachine() const
{
    return m_collectionMachine;
}

DisconnectionMachine *MainWindow::disconnectionMachine() const
{
    return m_disconnectionMachine;
}

bool MainWindow::isSensorConnected() const
{
    return m_sensor && m_sensor->isConnected();
}

void MainWindow::connectSensor()
{
    SafetySensor *sensor = m_sensor.get();
    connect(sensor, &SafetySensor::versionReadDone, this, &MainWindow::sensorVersionRead);
    connect(sensor, &SafetySensor::versionReadDone, m_sensorInformation, &SensorInformation::onVersionInfoReady);
    connect(sensor, &SafetySensor::versionReadFailed, this, &MainWindow::sensorVersionReadFailed);
    connect(sensor, &SafetySensor::versionTypeFailed, this, &MainWindow::sensorVersionTypeFailed);
    connect(sensor, &SafetySensor::settingModeChangeFailed, this, &MainWindow::passwordFailed);
    connect(sensor, &SafetySensor::passwordChangeCompleted, this, &MainWindow::takeChangedPassword);
    connect(sensor, &SafetySensor::measurmentReady, this, &MainWindow::routeLiveScan);
    connect(sensor, &SafetySensor::measurementStopped, this, [this] {
        if (m_monitor)
            m_monitor->clearIfPlayerPage();
    });
    connect(sensor, &SafetySensor::writingEnded, this, &MainWindow::finishWriteProcessing);
    connect(sensor, &SafetySensor::retryCountError, this, &MainWindow::connectionRetryErrorDetected);
    // Queued: the window's own disconnection lets go of the link before it closes it, so only
    // a link that went down under the window is still held when this runs.
    connect(sensor, &KSensor::disconnected, this, &MainWindow::linkDropped, Qt::QueuedConnection);
    // Queued: the edition page tells the failure and leaves the Transmit step first.
    connect(sensor, &SafetySensor::writingEndFailed, this, &MainWindow::endWriteOverLostLink, Qt::QueuedConnection);
    connect(sensor, &SafetySensor::behavingStrangeError, this, &MainWindow::notifyStrangeError);
    connect(sensor, &SafetySensor::flashUpdateIncompleted, this, &MainWindow::incompleteFlashUpdate);
    connect(sensor, &SafetySensor::zoneReadReady, this, &MainWindow::updateZoneReadProgress);
    connect(sensor, &SafetySensor::sensorInformationReady, this, &MainWindow::sensorInformationReady);
    connect(sensor, &SafetySensor::errorDetected, this,
            qOverload<const QString &, const ReceivedEventArgs &, const QByteArray &>(&MainWindow::notifyError));
    connect(m_edition, &SensorEditionWidget::editModeChangeReady, this,
            qOverload<KSensor::ActionMode, bool>(&MainWindow::changeModeBehavior));
    connect(m_monitor, &SensorMonitorWidget::monitorModeChangeReady, this,
            [this](KSensor::ActionMode mode) { changeModeBehavior(mode, false); });
    connect(m_edition, &SensorEditionWidget::loginPasswordRequired, this, &MainWindow::requireLoginPassword);
    connect(m_edition, &SensorEditionWidget::readFromSensorTriggered, this, &MainWindow::triggerReadFromSensor);
    connect(m_edition, &SensorEditionWidget::defaultMachineFinished, this, &MainWindow::completeSensorDefault);
    connect(ui->actionPassword_Change, &QAction::triggered, this, &MainWindow::changePasswordClicked);
    connect(ui->actionInitialize, &QAction::triggered, this, [this] { defaultSensorClicked("00"); });
    connect(ui->actionInitialize_with_Ethernet, &QAction::triggered, this, [this] { defaultSensorClicked("01"); });
}

PasswordDialog *MainWindow::passwordDialog()
{
    if (!m_passwordDialog) {
        m_passwordDialog = std::make_unique<PasswordDialog>();
        connect(m_passwordDialog.get(), &PasswordDialog::passwordSizeCorrected, this, &MainWindow::loginSettingMode);
        connect(m_passwordDialog.get(), &PasswordDialog::newPasswordSizeCorrected, this, &MainWindow::changePassword);
        connect(m_passwordDialog.get(), &PasswordDialog::operationCancelled, this, &MainWindow::cancelPassword);
    }
    return m_passwordDialog.get();
}

void MainWindow::setupErrorDistance()
{
    if (PluginsManager::instance()->information().isEmpty())
        return;
    PlxInformation *information = m_sensor->plxInformation();
    const int threshold = information->errDistThreshold();
    const long limit = information->errDistLimit();
    m_sensor->setErrDistThreshold(threshold);
    m_sensor->setErrDistLimit(limit);
    if (m_monitor) {
        m_monitor->setErrDistThreshold(threshold);
        m_monitor->setErrDistLimit(limit);
    }
}

void MainWindow::initSensorInformationRecord()
{
    PluginsManager *profiles = PluginsManager::instance();
    PlxInformation *record = m_sensor->plxInformation();
    const QString product = profiles->productName();
    if (!product.isEmpty())
        record->setProductName(product);
    for (const QJsonValue &entry : profiles->information()) {
        const QJsonObject object = entry.toObject();
        if (!entry.isObject() || !object.contains(QStringLiteral("name")) || !object.contains(QStringLiteral("value")))
            continue;
        const QJsonValue value = object.value(QStringLiteral("value"));
        const QString text = value.isDouble() ? QString::number(value.toDouble(), 'g', 15) : value.toString();
        record->setValue(object.value(QStringLiteral("name")).toString(), text);
    }
    updateSensorInformation();
}

void MainWindow::handScannerInformationToFileManager()
{
    if (!m_sensor)
        return;
    FileAreaManager *files = fileAreaManager();
    if (!files)
        return;
    PlxInformation *record = m_sensor->plxInformation();
    files->setProductName(record->productName());
    files->setSerialNumber(record->serialNumber());
    files->setFirmwareVersion(record->firmwareVersion());
    files->setTotalSteps(record->totalSteps());
    files->setMaxRange(record->maxRange());
}

void MainWindow::resetSensorInformationRecord()
{
    m_sensor->plxInformation()->clear();
    initSensorInformationRecord();
}

void MainWindow::updateSensorInformation()
{
    if (!m_pageHandOverHeld)
        handScannerToPages();
    m_sensor->refreshConverter();
    updateStatusInformation();
}

void MainWindow::handScannerToPages()
{
    // The edition page is wired to the scanner before the window is, at its first filling:
    // its progress table hears of a write's end before the window leaves the Transmit step.
    if (m_scannerPagesWaiting) {
        m_edition->setEditionSensor(m_sensor.get());
        return;
    }
    m_report->setSensor(m_sensor.get());
    m_edition->setEditionSensor(m_sensor.get());
    m_monitor->setSensor(m_sensor.get(), m_areaRowsCutBack ? SensorMonitorWidget::AreaRows::CutBackNext
                                                           : SensorMonitorWidget::AreaRows::SizedToScanner);
}

void MainWindow::sensorInformationReady(const SensorInformationData &data)
{
    if (m_diagnostic && m_mode->isDiagnosticChecked())
        m_diagnostic->setSensorInformation(data);
}

void MainWindow::updateZoneReadProgress(const ZoneDataArgs &args)
{
    if (!m_progress || !m_progress->isVisible())
        return;
    if (args.current == 0) {
        m_progress->setTotal(args.total);
        switch (args.regionKind) {
        case 2:
            m_progress->setDetailText(tr("Reading the reference areas."));
            break;
        case 3:
            m_progress->setDetailText(tr("Reading the protection areas."));
            break;
        case 4:
            m_progress->setDetailText(tr("Reading the warning areas."));
            break;
        case 19:
            m_progress->setDetailText(tr("Reading the muting areas."));
            break;
        default:
            break;
        }
    }
    m_progress->setProgress(args.current);
}

bool MainWindow::checkEthernetSettingWrite()
{
    PluginsManager *profiles = PluginsManager::instance();
    if (!isSensorConnected() || m_sensor->connection()->connectionType() != EthernetConnectionType
        || profiles->isSettingWriteEtherConnectionEnable())
        return true;
    if (!m_incompleteLabel->isHidden()) {
        connexionLostProcessing(false);
        warnUser(tr("The configuration is incomplete!") + QLatin1Char('\n')
             + tr("Please redo the configuration using USB communication."));
        return false;
    }
    if (m_mode->isConfigurationChecked()) {
        connexionLostProcessing(false);
        warnUser(tr("This sensor does not support Ethernet communication to write settings.") + QLatin1Char('\n')
             + tr("Disconnects the connection."));
        return false;
    }
    return true;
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

void MainWindow::warnUser(const QString &text)
{
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), text);
}

void MainWindow::setConnectionIndicator(bool connected)
{
    m_indicatorConnected = connected;
    const QString picture = QStringLiteral(":/icons/") + m_currentInterface
        + (connected ? QStringLiteral("connected") : QStringLiteral("disconnected"));
    m_connectionIcon->setPixmap(ResourceIcon::get(picture).pixmap(20, 20));
    m_connectionIcon->setToolTip(connected ? tr("Sensor connected") : tr("Sensor disconnected"));
}

void MainWindow::showProgressMessage(const QString &text, int target, int direction)
{
    OperationProgress *progress = progressOverlay();
    progress->updateSensorImage();
    progress->setTargetImage(target);
    progress->setMessage(text);
    progress->setDirection(direction);
    progress->setIndeterminate();
    progress->show();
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
    // A port gone since the start page listed it is not found again: the panel would keep
    // another port selected, and the attempt would reach a scanner the user did not choose.
    if (m_serialPanel->currentDeviceName() == port) {
        m_connectionPage->connectDevice(0);
    } else {
        m_connectionPage->setConnectionKind(0);
        connexionError(QString());
    }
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
    // The replacement procedure runs on a linked scanner only: its dialog is ready from the
    // first link on.
    opticalWindowDialog();
    m_sensor->setConnection(connection);
    if (m_sensor->isConnected()) {
        const KConnectionType type = connection->connectionType();
        PluginsManager::instance()->setConnectionType(type);
        m_warningShown = false;
        m_retryFailureTold = false;
        m_transmitting = false;
        m_editionMachineStarted = false;
        m_incompleteWarningShown = false;
        m_connectionPage->setConnectionKind(type == EthernetConnectionType ? 1 : 0);
        ui->actionDisconnect->setEnabled(true);
        m_monitor->closeLogReplay();
        m_monitor->setRecordersEnabled(true);
        m_edition->setTeachingEnabled(true);
        m_edition->setArrowSensorMode(true);
        m_report->setSensor(m_sensor.get());
        m_sensorInformation->setSensor(m_sensor.get());
        updateStatusInformation();
        setConnectionIndicator(true);
        handScannerInformationToFileManager();
        ui->versionToolBar->setEnabled(false);
        ui->modelToolBar->setEnabled(false);
        m_deviceWatcher->watchDevice(type == SerialConnectionType ? connection->deviceName() : QString());
    }
    ui->menuInterfaces->setEnabled(false);
    ui->actionSerial_connection->setEnabled(false);
    ui->actionEthernet_connection->setEnabled(false);
    m_sensor->clearCommandQueues();
    // A change the queues dropped is never confirmed; the version read names the scanner's password.
    m_passwordsAwaitingChange.clear();
    // The chosen model has no command set for a live link (its configurations go to files):
    // nothing could ask the scanner for its version, and the link would stay open unused.
    if (m_sensor->isConnected() && !m_sensor->currentProtocol()) {
        refuseUnservedScanner();
        return;
    }
    m_sensor->readVersion();
}

void MainWindow::connexionLost(KConnection *connection)
{
    // The window replacement opens the link again after a restart: an attempt that the
    // restarting scanner refuses is the procedure's to repeat, and to tell of when all fail.
    if (connection && isLinkClosedForRestart())
        return;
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
        m_sensor->pauseMeasurement();
        if (m_monitor->isRecording())
            m_monitor->stopRecording();
        switchToMonitoringMode(false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    } else if (m_mode->isReportChecked() || m_mode->isDiagnosticChecked()) {
        if (m_mode->isDiagnosticChecked())
            m_sensor->pauseSensorInformation();
        m_edition->setAreaActionsForStep(false);
        setFourFileActionsEnabled(false);
        selectMonitorMode(true, false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    }
    // Last: stopping the recorders on the way (setOfflineMonitorActions) lets each switch the
    // other on again, and there is nothing to record without a scanner.
    m_monitor->setRecordersEnabled(false);
}

void MainWindow::connexionLostProcessing(bool askIfNM)
{
    if (askIfNM && m_mode->isConfigurationChecked() && !m_edition->isTransmitStepChecked() && isSensorConnected()
        && !isOpticalWindowDialogActive()) {
        leaveSettingMode();
        return;
    }
    if (m_mode->isConfigurationChecked()) {
        if (isOpticalWindowDialogActive())
            m_opticalWindowDialog->forceDisconnectedEvent();
        setOfflineConfigurationActions();
        m_currentModeValue = 0;
    } else if (m_mode->isMonitorChecked()) {
        if (m_monitor->isRecording())
            m_monitor->stopRecording();
        m_sensor->pauseMeasurement();
        m_monitor->setRecordersEnabled(false);
        setOfflineMonitorActions();
        m_currentModeValue = 1;
    } else if (m_mode->isReportChecked() || m_mode->isDiagnosticChecked()) {
        if (m_mode->isDiagnosticChecked())
            m_sensor->pauseSensorInformation();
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
    // Whatever the link's end, nothing of the last write is awaited any more.
    m_releaseAfterWrite = false;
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
    // A project prepared from now on comes from no scanner: its report names none.
    m_edition->resetVersionInfo();
    setConnectionIndicator(false);
    m_sensor->unsetConnection();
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
    if (m_disconnectionMachine && m_disconnectionMachine->isRunning())
        m_disconnectionMachine->stop();
    if (m_collectionMachine && m_collectionMachine->isRunning())
        m_collectionMachine->stop();
    m_edition->stopEditionMachines();
    m_monitor->stopMonitoring();
    // Stopped so, the run ends without finishing: nothing waits for it any more.
    m_monitorRunGoing = false;
    m_reportAfterMonitorRun = false;
    m_diagnostic->stopDiagnosis();
    m_sensor->stopMachines();
}

void MainWindow::leaveSettingMode()
{
    if (!m_disconnectionMachine)
        return;
    if (m_disconnectionMachine->isRunning()) {
        // Asked again while the scanner's answer is awaited (a failure of that scanner on the
        // way to the start screen, a second close): the wait ends here and the link is let go,
        // as at the machine's end. Stopped alone, the machine would not end, and nothing would
        // close the link.
        m_disconnectionMachine->stop();
        finishDisconnectMachine();
        return;
    }
    if (windowFlags() & Qt::WindowCloseButtonHint) {
        // Without a close button the box ends only through OK, and the scanner then leaves
        // setting mode through the disconnection machine.
        UiPrompts::instance()->warningWithoutCloseButton(
            nullptr, QCoreApplication::applicationName(),
            tr("Sensor is in setting mode.") + QStringLiteral("\n\n")
                + tr("Normal operation will continue with the previous settings if the sensor is disconnected."));
    }
    // The scanner may have gone while the box waited, its loss handled meanwhile: nothing is
    // left to return to normal mode, and a machine started now would wait on and take the
    // mode change of the next scanner connected for its own end.
    if (!isSensorConnected()) {
        finishDisconnectMachine();
        return;
    }
    m_disconnectionMachine->setMeasuring(m_edition->isAreaEditionStepChecked());
    m_disconnectionMachine->start();
}

void MainWindow::finishDisconnectMachine()
{
    // After Home the start page is shown and no mode is selected: the scanner left setting
    // mode on the way, and the start page keeps what it offers.
    if (m_mode->isConfigurationChecked())
        setOfflineConfigurationActions();
    enterDisconnectedState();
    if (isWelcomePageShown()) {
        setStartPageActions();
        ui->versionToolBar->setEnabled(false);
        ui->modelToolBar->setEnabled(false);
        ui->menuWindow->setEnabled(false);
    }
    if (m_connectionPage->isEthernetSelected())
        m_connectionPage->closeTcpDevice();
    if (m_closeAfterDisconnect) {
        m_disconnectedForClose = true;
        close();
    }
}

void MainWindow::notifyError(const QString &error, const ReceivedEventArgs &, const QByteArray &)
{
    if (!isSensorConnected() || error.trimmed() != QLatin1String("CRCError"))
        return;
    switchToWelcomeWindow();
    warnUser(tr("Communication with sensor failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
}

void MainWindow::connexionError(const QString &reason)
{
    Q_UNUSED(reason)
    resetStatusValues();
    warnUser(tr("Connection failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    connexionLost(nullptr);
    if (m_connectingFromWelcome)
        switchToWelcomeWindow();
}

void MainWindow::devicesChanged()
{
    // The link the window still holds, also when it has closed itself on the port's error. Its
    // device is gone when its node is, or when the link saw it go: by then a node of the same
    // name may be back, since a freed pty number (or an adapter's name) is soon another's.
    KConnection *link = m_sensor->connection();
    if (link && link->connectionType() == SerialConnectionType
        && (serialDeviceLost(link) || !DeviceWatcher::deviceNodeExists(link->deviceName()))) {
        // A write tells of its own failure when its link goes, and the window lets go of the
        // link once it has ended: one failure, one box.
        if (!m_transmitting)
            loseVanishedLink(tr("The sensor is unpluged from the computer.\nThe application is closing the connection."));
        else if (!isWriteRunning())
            endWriteOverLostLink();
    }
    m_serialPanel->rescanPressed();
    m_welcome->rescanPressed();
}

bool MainWindow::isLinkDropped()
{
    KConnection *link = m_sensor->connection();
    return link && !link->isConnected();
}

bool MainWindow::isWriteRunning() const
{
    const SensorWriteMachine *write = m_sensor->currentWriteMachine();
    return write && write->isRunning();
}

void MainWindow::linkDropped()
{
    // A serial link closes itself when its device goes: that is the device's removal, told at
    // once rather than left to the device watcher, which misses a node that is back.
    if (serialDeviceLost(m_sensor->connection())) {
        devicesChanged();
        return;
    }
    // A running write tells of its own end (failTransmission, endWriteOverLostLink, the end of
    // a write that is let run to its discard); a serial link is lost with its device only.
    if ((m_transmitting && isWriteRunning()) || m_releaseAfterWrite || !isLinkDropped()
        || m_sensor->connection()->connectionType() != EthernetConnectionType || isLinkClosedForRestart())
        return;
    m_transmitting = false;
    loseVanishedLink(tr("Connection failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
}

void MainWindow::endWriteOverLostLink()
{
    // A write whose link stayed ends with the reply to its discard (finishWriteProcessing).
    if (!m_transmitting || !isLinkDropped())
        return;
    m_transmitting = false;
    restoreCloseButton();
    // The edits stay on the configuration page, as after a pulled adapter.
    connexionLost(nullptr);
    m_edition->setArrowSensorMode(false);
    hideProgressOverlays();
    m_monitor->setRecordersEnabled(false);
}

void MainWindow::loseVanishedLink(const QString &message)
{
    bool machineWasRunning = false;
    if (isOpticalWindowDialogActive())
        machineWasRunning = m_opticalWindowDialog->forceDisconnectedEvent();
    connexionLost(nullptr);
    m_sensor->close();
    m_edition->setArrowSensorMode(false);
    hideProgressOverlays();
    if (!machineWasRunning)
        warnUser(message);
    m_monitor->setRecordersEnabled(false);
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
    warnUser(tr("Communication with sensor failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    switchToWelcomeWindow();
}

void MainWindow::connectionRetryErrorDetected()
{
    // The discard of a write whose failure has been told went unanswered as well: the write
    // ends on it, and its end lets go of the link.
    if (m_releaseAfterWrite)
        return;
    // The failure told sent the window towards the start screen, which asks a scanner in
    // setting mode back to normal mode first: that request going unanswered too is the same
    // failure, not told again.
    if (!m_retryFailureTold || !m_disconnectionMachine || !m_disconnectionMachine->isRunning())
        warnUser(tr("Connection failed.") + QLatin1Char('\n') + tr("Please restart the sensor."));
    m_retryFailureTold = true;
    restoreCloseButton();
    if (m_transmitting) {
        // The scanner stopped answering a write: the window lets go of it and keeps the edits
        // on the configuration page, as after a pulled adapter, so that they can be saved or
        // sent again.
        m_transmitting = false;
        m_transmissionEndHandled = true;
        if (isWriteRunning() && !isLinkDropped()) {
            awaitWriteEndBeforeRelease();
            return;
        }
        connexionLost(nullptr);
        return;
    }
    switchToWelcomeWindow();
}

void MainWindow::awaitWriteEndBeforeRelease()
{
    // The link stays (a serial line gives no sign of a scanner that went quiet, and a scanner
    // refusing a request still answers): the write sends its discard on it before the window
    // lets go, or the scanner would keep its flash write open. The user has been told; the
    // progress table follows the write to its end and tells nothing more.
    m_releaseAfterWrite = true;
    m_edition->noteTransmissionFailureTold();
    SensorWriteMachine *write = m_sensor->currentWriteMachine();
    m_writeEndConnections << connect(write, &QState::finished, this, &MainWindow::releaseLinkAfterWrite,
                                     Qt::QueuedConnection)
                          << connect(write, &QStateMachine::stopped, this, &MainWindow::releaseLinkAfterWrite,
                                     Qt::QueuedConnection);
}

void MainWindow::releaseLinkAfterWrite()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_writeEndConnections))
        disconnect(connection);
    m_writeEndConnections.clear();
    // Let go already (a vanished adapter).
    if (!m_releaseAfterWrite)
        return;
    m_releaseAfterWrite = false;
    // The edits stay on the configuration page, as after a pulled adapter.
    connexionLost(nullptr);
    m_edition->setArrowSensorMode(false);
    hideProgressOverlays();
    m_monitor->setRecordersEnabled(false);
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
    OpticalWindowReplacementWidget *dialog = opticalWindowDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::opticalWindowHidden()
{
    m_connectionPage->setReconnectOnLoss(true);
    m_connectionPage->disconnectCurrentDevice();
    enterDisconnectedState();
    m_serialPanel->rescanPressed();
    m_welcome->rescanPressed();
}

OpticalWindowReplacementWidget *MainWindow::opticalWindowDialog()
{
    if (!m_opticalWindowDialog) {
        m_opticalWindowDialog = new OpticalWindowReplacementWidget(this);
        m_opticalWindowDialog->setSensor(m_sensor.get());
        connect(m_opticalWindowDialog, &OpticalWindowReplacementWidget::OWR_hideEvent, this,
                &MainWindow::opticalWindowHidden);
    }
    return m_opticalWindowDialog;
}

bool MainWindow::isOpticalWindowDialogActive() const
{
    return m_opticalWindowDialog && m_opticalWindowDialog->isActiveWindow();
}

bool MainWindow::isLinkClosedForRestart() const
{
    return m_opticalWindowDialog && m_opticalWindowDialog->isLinkClosedForRestart();
}
