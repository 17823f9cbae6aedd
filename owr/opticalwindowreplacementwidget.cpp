/*
 * Runs the replacement procedure from a modal dialog and ties its parts together. Requests go from
 * the main machine to the command set chosen for the scanner model, and replies come back from the
 * sensor handle, either straight to the machine or through slots here that pick the receiver.
 * Restarts and contamination readings run in machines of their own, whose results are handed back
 * to the main machine. The sensor connections exist from setSensor() or the start of a run until
 * the run ends or the dialog hides. m_rebooting decides who gets scanner information.
 */
#include "owr/opticalwindowreplacementwidget.h"

#include "owr/commands/owrrvaprodutcommand.h"
#include "owr/commands/owrrvprodutcommand.h"
#include "owr/machines/owrmachine.h"
#include "owr/machines/owrrebootmachine.h"
#include "owr/machines/owrwithoutrebootmachine.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "sensor/handle/safetysensor.h"
#include "files/common/settingsfile.h"
#include "settings/shared/uiprompts.h"
#include "ui_opticalwindowreplacementwidget.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

namespace {

// Keys of m_productCommands, compared with OWR_AdjustParameters::modelType(). The value 3 is
// reported as a failure to obtain parameters; another value without an entry in the map is
// reported as a sensor that is not supported.
constexpr int owrRvModelType = 0;
constexpr int owrRvaModelType = 1;
constexpr int owrUnsupportedModelType = 3;

void owrLog(const QString &line)
{
    OWR_LogsManager::instance()->writeLog(line);
}

} // namespace

OpticalWindowReplacementWidget::OpticalWindowReplacementWidget(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::OpticalWindowReplacementWidget)
    , m_machine(new OWR_Machine(this))
    , m_settingsKey(QStringLiteral("OpticalWindowReplacementLogSaveFolderPath"))
    , m_contamiDataMachine(new OWR_ContamiDataMachine(this))
{
    // Needed for RebootType to be carried by queued connections and in a QVariant.
    qRegisterMetaType<RebootType>("RebootType");
    ui->setupUi(this);
    // The form's fixed 713 x 369 leaves the notes cut with this platform's fonts and style: the
    // width stays, the height grows to what the content needs with the texts the form has now.
    // Measuring them lays the notes out, which loads a fallback font for their bullets; that
    // waits until the dialog is first shown (fixSize), from the texts kept here.
    for (QWidget *widget : findChildren<QWidget *>()) {
        // property() gives an invalid QVariant where a widget has no such property, so a button
        // yields its text and a group box its title.
        for (const char *name : {"text", "title"}) {
            const QVariant value = widget->property(name);
            if (value.isValid())
                m_formTexts.append({widget->objectName(), name, value});
        }
    }
    // Without a close button the user leaves through quitButton, which is disabled while a run is
    // going on.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    ui->pbRate->setMaximum(100);

    // Both command sets live as long as the dialog; selectProdutCommand() only changes which one
    // is connected.
    m_productCommands.insert(owrRvModelType, new OWR_RVProdutCommand(this));
    m_productCommands.insert(owrRvaModelType, new OWR_RVAProdutCommand(this));
    // The lowest key, 0, comes first. A command set has to be connected from the beginning,
    // because the scanner information that decides the model is itself requested through one.
    m_productCommand = m_productCommands.first();
    connectMachineToProductCommand();

    // Quitting only hides the dialog; hideEvent() then takes the sensor connections down.
    connect(ui->quitButton, &QToolButton::clicked, this, &QWidget::hide);
    connect(ui->btnFolderSelect, &QToolButton::clicked, this, &OpticalWindowReplacementWidget::selectFolder);
    connect(ui->btnStartAdjust, &QPushButton::clicked, this, &OpticalWindowReplacementWidget::startAdjustment);
    connect(m_machine, &OWR_AbstractMachine::successSignal, this, &OpticalWindowReplacementWidget::adjustmentSucceeded);
    connect(m_machine, &OWR_Machine::failureSignal, this, &OpticalWindowReplacementWidget::adjustmentFailed);
    connect(m_machine, &OWR_Machine::stateUpdate, ui->laState, &QLabel::setText);
    connect(this, &OpticalWindowReplacementWidget::getInfoDataSignal, m_machine, &OWR_Machine::receiveInformation);
    connect(this, &OpticalWindowReplacementWidget::getInfoErrorSignal, m_machine, &OWR_Machine::receiveErrorInformation);
    connect(this, &OpticalWindowReplacementWidget::contamiVersionPassSignal, m_machine, &OWR_Machine::contamiVersionPassSignal);
    connect(this, &OpticalWindowReplacementWidget::setConfigurationListSignal, m_machine, &OWR_Machine::setConfigurationListSignal);
    connect(this, &OpticalWindowReplacementWidget::setCollectionListSignal, m_machine, &OWR_Machine::setContamiTableSignal);
    connect(this, &OpticalWindowReplacementWidget::setConfigurationDataSignal, m_machine, &OWR_Machine::setConfigurationDataSignal);
    connect(this, &OpticalWindowReplacementWidget::correctionWriteDone, m_machine, &OWR_Machine::correctionWriteDone);
    connect(m_machine, &OWR_Machine::rebootRequestSignal, this, &OpticalWindowReplacementWidget::rebootSensor);
    connect(m_machine, &OWR_Machine::getContamiDataSignal, this, &OpticalWindowReplacementWidget::getContamiData);

    // One machine for each RebootType, kept for the life of the dialog and connected only while
    // its restart runs.
    m_rebootMachines.insert(ConfirmReboot, new OWR_RebootMachine(this, true));
    m_rebootMachines.insert(WithOutReboot, new OWR_WithOutRebootMachine(this));
    m_rebootMachines.insert(NotConnectReboot, new OWR_RebootMachine(this, false));

    connect(m_contamiDataMachine, &OWR_ContamiDataMachine::getContamiDataSignal, m_productCommand.data(),
            &OWR_AbstractProdutCommand::getContamiData);
    // finished() follows any final state, so it comes after a failure too; m_contamiDataFailed
    // tells the two apart.
    connect(m_contamiDataMachine, &QState::finished, this, &OpticalWindowReplacementWidget::aveCalculationCompleted);
    connect(m_contamiDataMachine, &OWR_AbstractMachine::failureSignal, this, &OpticalWindowReplacementWidget::aveCalculationFailed);

    loadFolderPath();
}

OpticalWindowReplacementWidget::~OpticalWindowReplacementWidget()
{
    // The machines and command sets are children of the dialog and are deleted by QObject's
    // destructor after this body.
    delete ui;
    OWR_LogsManager::deleteInstance();
}

void OpticalWindowReplacementWidget::setVisible(bool visible)
{
    // Measured before the base class shows the dialog, so it appears at its final size; hiding
    // needs no measuring.
    if (visible)
        fixSize();
    QDialog::setVisible(visible);
}

QSize OpticalWindowReplacementWidget::sizeHint() const
{
    // Qt may ask for the hint before the dialog is shown, and the answer has to include the
    // measured size. The cast is needed because measuring changes the dialog, though only the
    // first time.
    const_cast<OpticalWindowReplacementWidget *>(this)->fixSize();
    return QDialog::sizeHint();
}

QSize OpticalWindowReplacementWidget::minimumSizeHint() const
{
    const_cast<OpticalWindowReplacementWidget *>(this)->fixSize();
    return QDialog::minimumSizeHint();
}

void OpticalWindowReplacementWidget::fixSize()
{
    // The kept texts double as the mark that measuring is still to be done: once they are gone,
    // later calls return here.
    if (m_formTexts.isEmpty())
        return;
    // A second copy of the form, with the texts this one had when it was made (a language
    // chosen since has changed them), measured as this one would have been then.
    QDialog measured(this);
    Ui::OpticalWindowReplacementWidget form;
    form.setupUi(&measured);
    for (const FormText &text : qAsConst(m_formTexts)) {
        if (QWidget *widget = measured.findChild<QWidget *>(text.objectName))
            widget->setProperty(text.property, text.value);
    }
    // Emptied before the size is set, because setFixedSize() may make Qt ask for size hints, which
    // call this method again.
    m_formTexts.clear();
    // The height only grows: with the form's 713 x 369, a layout minimum of 420 gives 713 x 420,
    // while one of 350 keeps 713 x 369.
    setFixedSize(measured.width(), qMax(measured.height(), measured.layout()->minimumSize().height()));
}

void OpticalWindowReplacementWidget::setSensor(QPointer<SafetySensor> sensor)
{
    if (m_sensor != sensor)
        m_sensor = sensor;
    // The command set sends through its own sensor pointer, so it has to follow each change, a
    // null sensor included.
    if (m_productCommand)
        m_productCommand->setSensor(m_sensor);
    ui->laState->clear();
    connectSensor();
}

// Called by setSensor() and again at each start. Old connections are removed first, since a signal
// connected twice would deliver one reply twice and could push a machine two steps on.
void OpticalWindowReplacementWidget::connectSensor()
{
    if (!m_sensor)
        return;
    SafetySensor *s = m_sensor.data();
    // Made again for every procedure: the end of the last one removed them.
    disconnect(s, nullptr, this, nullptr);
    disconnect(s, nullptr, m_machine.data(), nullptr);
    disconnect(s, nullptr, m_contamiDataMachine.data(), nullptr);
    // The handle's own relays: the protocol objects change with every version the handle selects.
    connect(s, &SafetySensor::infoReadDone, this, &OpticalWindowReplacementWidget::infoRead);
    // Replies that need no handling here go straight to the main machine; the ones connected to
    // this dialog are routed, filtered or passed to the command set first.
    connect(s, &SafetySensor::contamiVersionReady, m_machine.data(), &OWR_Machine::receiveContamiVersion);
    connect(s, &SafetySensor::errorDetected, this, &OpticalWindowReplacementWidget::commandError);
    connect(s, &SafetySensor::masterSlaveReady, m_machine.data(), &OWR_Machine::setMSSettingSignal);
    connect(s, &SafetySensor::collectionDataReady, this, &OpticalWindowReplacementWidget::setCollectionData);
    connect(s, &SafetySensor::correctionDataWriteDone, this, &OpticalWindowReplacementWidget::correctionDataWriteDone);
    connect(s, &SafetySensor::settingModeReady, m_machine.data(), &OWR_Machine::settingModeReadySignal);
    connect(s, &SafetySensor::normalModeReady, m_machine.data(), &OWR_Machine::normalModeReadySignal);
    connect(s, &SafetySensor::configurationListDone, this, &OpticalWindowReplacementWidget::setConfigurationList);
    connect(s, &SafetySensor::configurationReadDone, this, &OpticalWindowReplacementWidget::setConfigurationData);
    connect(s, &SafetySensor::configurationWriteDone, m_machine.data(), &OWR_Machine::configurationWriteDoneSignal);
    connect(s, &SafetySensor::flashWriteEnded, this, &OpticalWindowReplacementWidget::receiveFlashEndCommand);
    connect(s, &SafetySensor::measurmentReady, this, &OpticalWindowReplacementWidget::setLockoutState);
    // The reply to the flash-write start that a command set sends ("FS00").
    connect(s, &SafetySensor::flashWriteStarted, this, &OpticalWindowReplacementWidget::flashWriteStartDone);
    connect(s, &SafetySensor::crcCalculationDone, m_machine.data(), &OWR_Machine::crcCalculationDone);
    // Measurement data goes to the reading machine alone; the main machine gets the finished
    // average from aveCalculationCompleted().
    connect(s, &SafetySensor::measurementDataReady, m_contamiDataMachine.data(),
            &OWR_ContamiDataMachine::setContamiData);
    connect(s, &SafetySensor::retryCountError, this, &OpticalWindowReplacementWidget::commandRetryCountError);
    connect(s, &SafetySensor::error, this, &OpticalWindowReplacementWidget::sensorError);
}

// Connects the main machine's requests to the current command set and that set's results back.
// Before a second call disconnectProductCommand() has to run, or requests would be sent twice, or
// to two command sets.
void OpticalWindowReplacementWidget::connectMachineToProductCommand()
{
    OWR_AbstractProdutCommand *c = m_productCommand.data();
    if (!c)
        return;
    OWR_Machine *m = m_machine.data();
    connect(m, &OWR_Machine::getInformationSignal, c, &OWR_AbstractProdutCommand::getInformation);
    connect(m, &OWR_Machine::getContamiVersionSignal, c, &OWR_AbstractProdutCommand::getContamiVersion);
    connect(m, &OWR_Machine::getMSSettingSignal, c, &OWR_AbstractProdutCommand::getMSSetting);
    connect(m, &OWR_Machine::getContamiTableSignal, c, &OWR_AbstractProdutCommand::getContamiTable);
    connect(m, &OWR_Machine::getContamiBackupTableSignal, c, &OWR_AbstractProdutCommand::getContamiBackupTable);
    connect(m, &OWR_Machine::getContamiIncompleteFlagSignal, c, &OWR_AbstractProdutCommand::getContamiIncompleteFlag);
    connect(m, &OWR_Machine::changeSettingModeSignal, c, &OWR_AbstractProdutCommand::changeSettingMode);
    connect(m, &OWR_Machine::changeNormalModeSignal, c, &OWR_AbstractProdutCommand::changeNormalMode);
    connect(m, &OWR_Machine::getConfigurationListSignal, c, &OWR_AbstractProdutCommand::getConfigurationList);
    connect(m, &OWR_Machine::getContamiLowSignal, c, &OWR_AbstractProdutCommand::getContamiLowThreshold);
    connect(m, &OWR_Machine::getContamiHighSignal, c, &OWR_AbstractProdutCommand::getContamiHighThreshold);
    connect(m, &OWR_Machine::setContamiIncompleteSignal, c, &OWR_AbstractProdutCommand::setContamiIncomplete);
    connect(m, &OWR_Machine::setContamiLowThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiLowThreshold);
    connect(m, &OWR_Machine::setContamiHighThresholdSignal, c, &OWR_AbstractProdutCommand::setContamiHighThreshold);
    connect(m, &OWR_Machine::getLockoutStateSignal, c, &OWR_AbstractProdutCommand::getLockoutState);
    connect(m, &OWR_Machine::setDeveloperModeSignal, c, &OWR_AbstractProdutCommand::setDeveloperMode);
    connect(m, &OWR_Machine::setContamiChSignal, c, &OWR_AbstractProdutCommand::setContamiCh);
    connect(m, &OWR_Machine::setContamiDaSignal, c, &OWR_AbstractProdutCommand::setContamiDa);
    connect(m, &OWR_Machine::setContamiAverageCountSignal, c, &OWR_AbstractProdutCommand::setContamiAverageCount);
    connect(m, &OWR_Machine::writeContamiTable, c, &OWR_AbstractProdutCommand::writeContamiTable);
    connect(m, &OWR_Machine::crcCalculation, c, &OWR_AbstractProdutCommand::crcCalculation);
    connect(m, &OWR_Machine::flashWriteStartSignal, c, &OWR_AbstractProdutCommand::writeStart);
    connect(m, &OWR_Machine::reConnectSignal, c, &OWR_AbstractProdutCommand::reConnect);
    connect(c, &OWR_AbstractProdutCommand::error, this, &OpticalWindowReplacementWidget::showErrorMessage);
    connect(c, &OWR_AbstractProdutCommand::parameterRequestNotSent, this,
            &OpticalWindowReplacementWidget::parameterRequestNotSent);
    // First: whatever the link does from here on is its own again.
    connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, this, [this] { m_linkClosedForRestart = false; });
    // Slots run in the order they were connected, so the flag is already down when the main
    // machine, or a reboot machine connected later, reacts.
    connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, m, &OWR_Machine::reConnectSuccess);
    connect(c, &OWR_AbstractProdutCommand::reConnectFailed, m, &OWR_Machine::reConnectFailed);
}

// Undoes connectMachineToProductCommand() in both directions, including the lambda, whose context
// object is this dialog. The links between a command set and the reboot machines are removed by
// stopRebootMachines() instead.
void OpticalWindowReplacementWidget::disconnectProductCommand()
{
    OWR_AbstractProdutCommand *c = m_productCommand.data();
    if (!c)
        return;
    disconnect(this, nullptr, c, nullptr);
    disconnect(c, nullptr, this, nullptr);
    disconnect(m_machine.data(), nullptr, c, nullptr);
    disconnect(c, nullptr, m_machine.data(), nullptr);
}

void OpticalWindowReplacementWidget::connectRebootMachine(RebootType type)
{
    // Stops and disconnects all reboot machines first, so at most the requested one is connected
    // and nothing is connected twice.
    stopRebootMachines();
    OWR_AbstractRebootMachine *r = m_rebootMachines.value(type);
    OWR_AbstractProdutCommand *c = m_productCommand.data();
    if (!r)
        return;
    if (c) {
        connect(r, &OWR_AbstractRebootMachine::writeConfirmSignal, c, &OWR_AbstractProdutCommand::writeConfirm);
        connect(r, &OWR_AbstractRebootMachine::writeConfirmWithOutRebootSignal, c, &OWR_AbstractProdutCommand::writeConfirmWithOutReboot);
        connect(r, &OWR_AbstractRebootMachine::reConnectSignal, c, &OWR_AbstractProdutCommand::reConnect);
        connect(r, &OWR_AbstractRebootMachine::getInformationSignal, c, &OWR_AbstractProdutCommand::getInformation);
        connect(c, &OWR_AbstractProdutCommand::reConnectSuccess, r, &OWR_AbstractRebootMachine::reConnectSuccess);
        connect(c, &OWR_AbstractProdutCommand::reConnectFailed, r, &OWR_AbstractRebootMachine::reConnectFaild);
        // Tells the reboot machine that the command set has closed the link.
        connect(c, &OWR_AbstractProdutCommand::closedSignal, r, &OWR_AbstractRebootMachine::closeSuccess);
    }
    // An error state emits failureSignal on entry, before finished(). errorRebootMachine()
    // disconnects the machine at once, so stopRebootMachine() does not report the same restart as
    // done.
    connect(r, &OWR_AbstractMachine::failureSignal, this, &OpticalWindowReplacementWidget::errorRebootMachine);
    connect(r, &QState::finished, this, &OpticalWindowReplacementWidget::stopRebootMachine);
}

// Brings the reboot machines back to the unconnected state that connectRebootMachine() starts
// from. Stopping a machine that is not running has no effect, so they need not be tested.
void OpticalWindowReplacementWidget::stopRebootMachines()
{
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        machine->stop();
        disconnect(machine, nullptr, this, nullptr);
        disconnect(this, nullptr, machine, nullptr);
        if (m_productCommand) {
            disconnect(machine, nullptr, m_productCommand.data(), nullptr);
            disconnect(m_productCommand.data(), nullptr, machine, nullptr);
        }
    }
}

// ---- folder and start ---------------------------------------------------------------------

void OpticalWindowReplacementWidget::selectFolder()
{
    const QString folder = UiPrompts::instance()->existingFolder(this, tr("Select Folder"), ui->leFolderPath->text());
    // A cancelled choice keeps the folder there is.
    if (folder.isEmpty())
        return;
    // Tested before it is taken over: a folder that cannot be written to leaves both the shown and
    // the stored path as they were.
    if (OWR_LogsManager::instance()->isWritableFolder(folder)) {
        ui->leFolderPath->setText(folder);
        saveFolderPath();
        return;
    }
    showErrorMessage(tr("Error"), tr("Was not able to create restoration  files.") + QLatin1Char('\n')
                                      + tr("Save location of restoration files must be writable folder."));
}

void OpticalWindowReplacementWidget::startAdjustment()
{
    const QString folder = ui->leFolderPath->text();
    if (folder.isEmpty()) {
        showErrorMessage(tr("Select Path Error"), tr("Folder not selected."));
        return;
    }
    // The path may come from the settings of an earlier session, so the folder can have gone since
    // it was chosen.
    if (!QFileInfo(folder).isDir()) {
        showErrorMessage(tr("Select Path Error"), tr("Folder not exists."));
        return;
    }
    // With minimum and maximum both 0 a QProgressBar shows a busy indicator; endRun() sets 100
    // again.
    ui->pbRate->setMaximum(0);
    ui->btnFolderSelect->setEnabled(false);
    ui->btnStartAdjust->setEnabled(false);
    // The dialog cannot be quit during a run: hiding it would cut the sensor connections the
    // machines wait on. endRun() enables the three buttons again.
    ui->quitButton->setEnabled(false);
    ui->laState->setText(tr("Start Calibration"));
    // The end of the previous run removed these connections, so a second attempt would get no
    // replies without this call.
    connectSensor();
    if (m_sensor) {
        // Live scans would otherwise keep reaching the procedure's lockout relay.
        m_sensor->pauseMeasurement();
        m_sensor->pauseSensorInformation();
    }
    // Set before the start, since the steps write their log from the beginning.
    OWR_LogsManager::instance()->setFolder(folder);
    m_machine->start();
}

void OpticalWindowReplacementWidget::saveFolderPath()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // Stored under the same key and in the same INI file that loadFolderPath() reads.
    settings.setValue(m_settingsKey, ui->leFolderPath->text());
}

void OpticalWindowReplacementWidget::loadFolderPath()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // Without a stored value the field stays empty, and startAdjustment() then asks for a folder.
    ui->leFolderPath->setText(settings.value(m_settingsKey, QString()).toString());
}

// ---- scanner replies ----------------------------------------------------------------------

void OpticalWindowReplacementWidget::infoRead(QVector<SharpGeneralData> sharpINDatas)
{
    // During a restart the information answers the running reboot machine. Passing it to
    // selectProdutCommand() would choose and reconnect the command set in the middle of the run.
    if (m_rebooting) {
        for (auto it = m_rebootMachines.cbegin(); it != m_rebootMachines.cend(); ++it) {
            if (it.value()->isRunning())
                it.value()->infoRead(sharpINDatas);
        }
        return;
    }
    selectProdutCommand(sharpINDatas);
}

// Picks the command set from the scanner information and only then lets the main machine go on.
// Either failure clears the stored parameters and reports through getInfoErrorSignal.
void OpticalWindowReplacementWidget::selectProdutCommand(QVector<SharpGeneralData> sharpINDatas)
{
    OWR_AdjustParameters *parameters = OWR_AdjustParameters::instance();
    parameters->setInformation(sharpINDatas);
    const int modelType = parameters->modelType();
    if (modelType == owrUnsupportedModelType) {
        parameters->clear();
        emit getInfoErrorSignal(QStringLiteral("Failed to obtain parameters."));
        return;
    }
    // The old set is cut off before the pointer changes, because disconnectProductCommand() works
    // on the current one.
    disconnectProductCommand();
    m_productCommand = nullptr;
    for (auto it = m_productCommands.cbegin(); it != m_productCommands.cend(); ++it) {
        if (it.key() != modelType)
            continue;
        m_productCommand = it.value();
        // The sets not in use are not updated by setSensor(), so the chosen one gets the current
        // sensor here.
        m_productCommand->setSensor(m_sensor);
        m_machine->setContamiTableLength(m_productCommand->contamiTableLength());
        // The length goes to both places: the main machine takes it directly, while
        // OWR_TableRecoveryMaschine reads it from the parameters.
        parameters->setContamiTableLength(m_productCommand->contamiTableLength());
        connectMachineToProductCommand();
        // Sent last, because the machine may answer with its next request, which needs the new
        // connections and the table length.
        emit getInfoDataSignal(sharpINDatas);
        return;
    }
    parameters->clear();
    emit getInfoErrorSignal(QStringLiteral("Non-supporting sensor."));
}

void OpticalWindowReplacementWidget::setConfigurationList(QVector<SharpGeneralData> sharpCLDatas)
{
    if (!m_productCommand)
        return;
    // The command set takes the list before the machine is told, so a request set off by the
    // signal already finds it there.
    m_productCommand->setConfigurationList(sharpCLDatas);
    emit setConfigurationListSignal();
}

void OpticalWindowReplacementWidget::setConfigurationData(SharpGeneralData sharpCRData)
{
    if (!m_productCommand)
        return;
    // Same order as for the list: first the command set, then the machine.
    m_productCommand->setConfigurationData(sharpCRData);
    emit setConfigurationDataSignal(sharpCRData);
}

void OpticalWindowReplacementWidget::setCollectionData(QVector<int> datas)
{
    // Connected to the main machine's setContamiTableSignal, so collection data counts there as
    // the contamination table.
    emit setCollectionListSignal(datas);
}

void OpticalWindowReplacementWidget::correctionDataWriteDone(QByteArray receiveData)
{
    emit correctionWriteDone(receiveData);
}

void OpticalWindowReplacementWidget::rebootSensor(RebootType startType)
{
    // Raised before the machine starts, so that information arriving during the restart is routed
    // to it.
    m_rebooting = true;
    // Connected before start(), since a reboot machine emits its first request from an entry state
    // and would otherwise reach no command set.
    connectRebootMachine(startType);
    if (OWR_AbstractRebootMachine *machine = m_rebootMachines.value(startType))
        machine->start();
}

void OpticalWindowReplacementWidget::getContamiData(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType)
{
    // Reset for each reading; a mark left by an earlier failure would make
    // aveCalculationCompleted() drop the new result.
    m_contamiDataFailed = false;
    m_contamiDataMachine->setContamiGetType(contamiGetType);
    m_contamiDataMachine->start();
}

void OpticalWindowReplacementWidget::commandError(QString header, ReceivedEventArgs receiveData, QByteArray status)
{
    if (!m_productCommand)
        return;
    // True means that the command set has dealt with the error. A refused version request then
    // counts as passed, so the run goes on without a version; an error it does not deal with is
    // only logged here.
    if (m_productCommand->commandError(header, receiveData, status)) {
        if (m_productCommand->contamiVersionRefused())
            emit contamiVersionPassSignal();
        return;
    }
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeLog(QStringLiteral("OpticalWindowReplacementWidget::commandError"));
    logs->writeBytes(QStringLiteral("receiveData.m_command"), receiveData.command);
    logs->writeBytes(QStringLiteral("receiveData.m_body"), receiveData.data);
    logs->writeBytes(QStringLiteral("status"), status);
}

void OpticalWindowReplacementWidget::receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    // The confirmed end of a restart's flash write has the command set close the link (the
    // restarting scanner may have dropped it first), which stays down until the reboot machine
    // opens it again, or to the end of the run.
    if (m_rebooting && status == SafetyProtocolCommand::Confirm && m_productCommand)
        m_linkClosedForRestart = true;
    // The command set acts on the status before the reboot machine hears of it.
    if (m_productCommand)
        m_productCommand->closeSensor(status);
    // Only a running reboot machine is told, so an answer outside a restart stops here.
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        if (machine->isRunning())
            machine->receiveFlashEndCommand(status);
    }
}

void OpticalWindowReplacementWidget::stopRebootMachine()
{
    // Flag and machines are reset before the main machine is told, because it may go straight on:
    // later information then takes the normal path, and a further restart finds the machines idle.
    m_rebooting = false;
    stopRebootMachines();
    emit m_machine->rebootedSignal();
}

void OpticalWindowReplacementWidget::errorRebootMachine()
{
    // Same order as for a finished restart, but the main machine gets the error signal.
    m_rebooting = false;
    stopRebootMachines();
    emit m_machine->errorRebootedSignal();
}

void OpticalWindowReplacementWidget::setLockoutState(SafetyLogData log)
{
    // Only the lockout status is taken out of the measurement log; the main machine gets nothing
    // else of it.
    if (m_machine)
        emit m_machine->setLockoutStateSignal(log.status.lockoutStatus);
}

void OpticalWindowReplacementWidget::aveCalculationCompleted()
{
    // A failed acquisition ends in a final state too; its failure has been passed on already.
    if (m_contamiDataFailed)
        return;
    m_contamiDataMachine->stop();
    emit m_machine->setContamiAveSignal(m_contamiDataMachine->contamiAverageDetail());
}

void OpticalWindowReplacementWidget::aveCalculationFailed()
{
    qCritical() << "OpticalWindowReplacementWidget::aveCalculationFailed";
    // Set before the failure is passed on, so that a finished() that follows finds it and reports
    // no average.
    m_contamiDataFailed = true;
    m_contamiDataMachine->stop();
    emit m_machine->failedContamiAveSignal();
}

void OpticalWindowReplacementWidget::flashWriteStartDone()
{
    if (m_machine)
        emit m_machine->flashWriteStartRedadySignal();
}

void OpticalWindowReplacementWidget::commandRetryCountError()
{
    owrLog(QStringLiteral("OpticalWindowReplacementWidget::commandRetryCountError"));
    // The error is logged in any case but passed on only during a run, when a step is waiting for
    // the missing reply.
    if (m_machine && m_machine->isRunning())
        emit m_machine->commandRetryCountError();
}

void OpticalWindowReplacementWidget::sensorError(QString header, QString message)
{
    // Two errors count here: the message "isRunning" with any header, and "WriteError" under the
    // header "configuration". So "configuration" with another message is ignored, as is
    // "WriteError" under another header. Both end the waiting step the same way as a used-up retry
    // count.
    const bool refused = message == QLatin1String("isRunning");
    const bool readBackFailed = header == QLatin1String("configuration") && message == QLatin1String("WriteError");
    if (!refused && !readBackFailed)
        return;
    owrLog(QStringLiteral("OpticalWindowReplacementWidget::sensorError"));
    OWR_LogsManager::instance()->writeString(header, message);
    if (m_machine && m_machine->isRunning())
        emit m_machine->commandRetryCountError();
}

void OpticalWindowReplacementWidget::parameterRequestNotSent(QString name)
{
    owrLog(QStringLiteral("OpticalWindowReplacementWidget::parameterRequestNotSent"));
    OWR_LogsManager::instance()->writeString(QStringLiteral("parameter"), name);
    // The step waits for a reply that cannot come: it fails as a request the link gave up.
    if (m_machine && m_machine->isRunning())
        emit m_machine->commandRetryCountError();
}

// Tells every running machine that the link is gone and returns whether there was one, so the
// caller learns if the disconnect fell into a procedure.
bool OpticalWindowReplacementWidget::forceDisconnectedEvent()
{
    owrLog(QStringLiteral("OpticalWindowReplacementWidget::forceDisconnectedEvent"));
    bool running = false;
    for (OWR_AbstractRebootMachine *machine : qAsConst(m_rebootMachines)) {
        if (machine->isRunning()) {
            // Noted before the call, which may itself end the machine and make isRunning() false.
            running = true;
            machine->forceDisconnectedError();
        }
    }
    if (m_contamiDataMachine && m_contamiDataMachine->isRunning()) {
        running = true;
        m_contamiDataMachine->forceDisconnectedError();
    }
    if (m_machine && m_machine->isRunning()) {
        // Comes after the helper machines, since it may end the whole run.
        emit m_machine->forceDisconnectedError();
        return true;
    }
    return running;
}

// ---- ends ---------------------------------------------------------------------------------

void OpticalWindowReplacementWidget::endRun()
{
    // The main machine is stopped first, so that ending the helper machines below does not set off
    // another step.
    if (m_machine->isRunning())
        m_machine->stop();
    // A reading still waiting for the scanner (the link's retry error reaches the main machine
    // only) would take the next run's requests for readings without sending them.
    if (m_contamiDataMachine && m_contamiDataMachine->isRunning())
        m_contamiDataMachine->stop();
    // A restart still waiting likewise would take the next run's information.
    m_rebooting = false;
    stopRebootMachines();
    // Also clears the mark for a link closed by a restart, which thus does not outlast the run.
    disconnectAll();
    ui->pbRate->setMaximum(100);
    ui->btnFolderSelect->setEnabled(true);
    ui->btnStartAdjust->setEnabled(true);
    ui->quitButton->setEnabled(true);
}

void OpticalWindowReplacementWidget::adjustmentSucceeded()
{
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    // Fetched before the log is closed and shown only after the run has ended.
    const QString files = logs->createdFilesMessage();
    logs->closeLog();
    // Ended before the message box opens: the box handles events while it waits, and late scanner
    // replies must no longer reach the machines.
    endRun();
    QString text = tr("Adjustment has been completed.");
    if (!files.isEmpty())
        text += QStringLiteral("\n\n") + files;
    UiPrompts::instance()->information(this, QStringLiteral("OK"), text);
    // Leads to hideEvent(), which disconnects once more and announces the end through
    // OWR_hideEvent.
    hide();
}

void OpticalWindowReplacementWidget::adjustmentFailed(const QString &title, const QString &message)
{
    OWR_LogsManager::instance()->closeLog();
    // As on success, the run ends before the message is shown, so the machines are idle while it
    // is open.
    endRun();
    showErrorMessage(title, message);
    hide();
}

void OpticalWindowReplacementWidget::showErrorMessage(const QString &title, const QString &message)
{
    UiPrompts::instance()->styledCritical(this, title, message, QStringLiteral("QLabel{ color: red}"));
}

void OpticalWindowReplacementWidget::disconnectAll()
{
    // Reset even when the sensor is already gone, hence ahead of the null test.
    m_linkClosedForRestart = false;
    SafetySensor *s = m_sensor.data();
    if (!s)
        return;
    // Removes what connectSensor() made and any connections the other way. A run that ends by
    // itself comes here twice, from endRun() and from hideEvent().
    disconnect(s, nullptr, this, nullptr);
    disconnect(this, nullptr, s, nullptr);
    disconnect(s, nullptr, m_machine.data(), nullptr);
    disconnect(m_machine.data(), nullptr, s, nullptr);
    disconnect(s, nullptr, m_contamiDataMachine.data(), nullptr);
    disconnect(m_contamiDataMachine.data(), nullptr, s, nullptr);
    s->unsetConnection();
}

// ---- events -------------------------------------------------------------------------------

void OpticalWindowReplacementWidget::retranslate()
{
    ui->retranslateUi(this);
    // The status text is set at run time in the language of that moment, so it is emptied rather
    // than left in the old language or reset to the form's text.
    ui->laState->clear();
}

void OpticalWindowReplacementWidget::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The size stays as measured,
    // because fixSize() uses the texts kept at construction.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OpticalWindowReplacementWidget::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Covers the dialog being quit without a run, where endRun() is not called and the connections
    // from setSensor() are still in place.
    disconnectAll();
    emit OWR_hideEvent();
}
