// The edition page's side of every operation that involves the scanner: edit mode and the
// take-over of the scanner's configuration, the transmit step and the write start, the write
// relays to the transmit page, the failure texts of a transmission and the default restore.

#include "workflow/sensoreditionwidget.h"

#include "model/areas/areaobject.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/machines/sensordefaultmachine.h"
#include "workflow/machines/sensoreditionmachine.h"
#include "workflow/steps/arrowprocesswidget.h"
#include "workflow/transmit/sensortransmitwidget.h"
#include "workflow/transmit/transmitwidget.h"

#include <QCoreApplication>
#include <QStackedWidget>

// Edit mode.

void SensorEditionWidget::startEditionModeMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *settings, bool isReading,
                                                  bool isMonitor)
{
    // Without a scanner the machine has no states to run.
    if (!m_editionMachine || !m_sensor || m_editionMachineRunning || m_editionMachine->isRunning())
        return;
    m_editionMachine->setAreas(areas);
    m_editionMachine->setSettings(settings);
    m_editionMachine->setReading(isReading);
    m_editionMachine->setMonitor(isMonitor);
    m_editionMachine->setRestartMeasurement(isAreaEditionStepChecked());
    m_editionMachineRunning = true;
    m_editionMachine->start();
}

void SensorEditionWidget::finishEditionModeMachine()
{
    m_editionMachineRunning = false;
    // Only a run that took the scanner into setting mode hands its configuration over: after
    // an error or a cancel the editors keep what they hold, and the window is told that
    // nothing was read.
    const bool isReading = m_editionMachine->isReading() && m_editionMachine->isSucceeded();
    const bool isMonitor = m_editionMachine->isMonitor();
    if (isReading) {
        if (m_progress) {
            m_progress->updateSensorImage();
            m_progress->setTargetImage(0);
            m_progress->setMessage(tr("Reading the settings from sensor..."));
            m_progress->setDirection(1);
            m_progress->setIndeterminate();
            m_progress->show();
        }
        const QVector<QSharedPointer<AreaObject>> areas = m_editionMachine->areas();
        SafetyData::SafetySensorSettings *settings = m_editionMachine->settings();
        if (settings) {
            takeActiveAreasFrom(*settings, areas);
            applySettingsToWidgets(settings);
        }
        setAllAreas(areas);
        if (m_progress)
            m_progress->hide();
        emit editionReadSettingFinished();
    }
    emit editionModeMachineFinished(isReading, isMonitor);
}

void SensorEditionWidget::stopEditionMachines()
{
    if (m_editionMachine && m_editionMachine->isRunning())
        m_editionMachine->stop();
    if (m_defaultMachine && m_defaultMachine->isRunning())
        m_defaultMachine->stop();
    m_editionMachineRunning = false;
    m_defaultMachineRunning = false;
}

void SensorEditionWidget::completePasswordChange()
{
    UiPrompts::instance()->information(this, QCoreApplication::applicationName(),
                                       tr("Changing Password succeeded."));
}

// A machine runs once the event loop has taken its start: a cancel that comes earlier waits
// for it rather than being lost.
template <typename Machine>
void SensorEditionWidget::cancelMachine(Machine *machine, bool started)
{
    if (machine->isRunning()) {
        emit machine->stateMachineCancelled();
        return;
    }
    if (!started)
        return;
    QPointer<Machine> guarded(machine);
    QMetaObject::invokeMethod(
        this,
        [guarded] {
            if (guarded && guarded->isRunning())
                emit guarded->stateMachineCancelled();
        },
        Qt::QueuedConnection);
}

template void SensorEditionWidget::cancelMachine(SensorEditionMachine *, bool);
template void SensorEditionWidget::cancelMachine(SensorDefaultMachine *, bool);

// Defaults.

void SensorEditionWidget::startSensorDefaultMachine(const QByteArray &subHeader)
{
    if (!m_defaultMachine || !m_sensor || m_defaultMachineRunning || m_defaultMachine->isRunning()
        || !m_sensor->isSettingMode()) {
        emit defaultMachineFinished(false);
        return;
    }
    m_defaultMachine->setSubCode(subHeader);
    m_defaultMachineRunning = true;
    m_defaultMachine->start();
}

void SensorEditionWidget::finishSensorDefaultMachine()
{
    m_defaultMachineRunning = false;
    emit defaultMachineFinished(m_defaultMachine->isOk());
}

// Transmission.

void SensorEditionWidget::transitionToTransmitMode(bool checked)
{
    if (!checked)
        return;
    setAreaActionsEnabled(false);
    m_currentStep = Transmit;
    SafetyData::SafetySensorSettings *settings = collectSettingsFromWidgets();
    const QVector<QSharedPointer<AreaObject>> areas = allAreas();
    // The configuration the Confirm step showed and took its identifiers from, whatever count
    // the Function page still holds.
    takeActiveAreasFrom(*settings, areas);
    const bool verified = m_confirm && m_confirm->isAllAreasVerified();
    const QString title = QCoreApplication::applicationName();
    const QString question = tr("Do you want to continue?");

    bool accepted = false;
    if (m_sensor && m_sensor->isConnected()) {
        QString text = tr("Transmission will be started.") + QStringLiteral("\n\n");
        if (!verified)
            text += tr("Verification is not complete for all areas.") + QLatin1Char('\n');
        text += question;
        accepted = UiPrompts::instance()->warning(this, title, text, QMessageBox::Yes | QMessageBox::No,
                                                  QMessageBox::No)
            == QMessageBox::Yes;
        if (accepted)
            startSensorTransmission(areas, settings);
    } else {
        accepted = verified
            || UiPrompts::instance()->informativeMessage(
                   this, QMessageBox::Warning, title, tr("Save will be started."),
                   tr("Verification is not complete for all areas.") + QLatin1Char('\n') + question,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
        if (accepted) {
            m_stack->setCurrentIndex(TransmitPage);
            if (m_transmit)
                m_transmit->startTransmission(1, settings, areaModel().data());
        }
    }
    if (!accepted && m_arrow) {
        // Back to the review: the Confirm step runs again.
        m_arrow->setConfirmChecked(true, false);
        m_arrow->setTransmitEnabled(false);
    }
    emit editionTypeChanged(Transmit);
}

void SensorEditionWidget::startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                                  SafetyData::SafetySensorSettings *settings)
{
    setAreaActionsEnabled(false);
    m_currentStep = Transmit;
    setStepBarEnabled(false);
    m_stack->setCurrentIndex(TransmitPage);
    if (m_transmit)
        m_transmit->startTransmission(0, settings, areaModel().data());
    const bool started = m_sensor && m_sensor->isConnected() && m_sensor->writeConfiguration(areas, settings);
    emit transmissionStarted();
    // A write the handle refused (one already running, no scanner pair) sends nothing and
    // reports nothing: its start row fails here, which words the failure for the user.
    if (!started && m_transmit)
        m_transmit->failWriteStartProcess();
}

void SensorEditionWidget::connectWriteSignals()
{
    // The same scanner attached again keeps its wiring, and with it its place among the
    // scanner's receivers: the progress table hears of a write's end before the main window
    // leaves the Transmit step for it.
    if (!m_writeConnections.isEmpty() && m_writeSensor == m_sensor)
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_writeConnections))
        disconnect(connection);
    m_writeConnections.clear();
    if (!m_sensor || !m_transmit)
        return;
    SafetySensor *s = m_sensor;
    m_writeSensor = s;
    m_writeConnections
        << connect(s, &SafetySensor::writingStarted, this, &SensorEditionWidget::completeWriteStartProcess)
        << connect(s, &SafetySensor::parameterWriteSucceeded, this, &SensorEditionWidget::completeParametersWrite)
        << connect(s, &SafetySensor::referenceAreaWriteSucceeded, this, &SensorEditionWidget::completeReferenceAreaWrite)
        << connect(s, &SafetySensor::protectAreaWriteSucceeded, this, &SensorEditionWidget::completeProtectAreaWrite)
        << connect(s, &SafetySensor::warningAreaWriteSucceeded, this, &SensorEditionWidget::completeWarningAreaWrite)
        << connect(s, &SafetySensor::mutingAreaWriteSucceeded, this, &SensorEditionWidget::completeMutingAreaWrite)
        << connect(s, &SafetySensor::writingEnded, this, &SensorEditionWidget::completeWriteEndProcess)
        << connect(s, &SafetySensor::writingStartFailed, this, &SensorEditionWidget::failWriteStartProcess)
        << connect(s, &SafetySensor::parameterWriteFailed, this, &SensorEditionWidget::failParametersWrite)
        << connect(s, &SafetySensor::referenceAreaWriteFailed, this, &SensorEditionWidget::failReferenceAreaWrite)
        << connect(s, &SafetySensor::protectAreaWriteFailed, this, &SensorEditionWidget::failProtectAreaWrite)
        << connect(s, &SafetySensor::warningAreaWriteFailed, this, &SensorEditionWidget::failWarningAreaWrite)
        << connect(s, &SafetySensor::mutingAreaWriteFailed, this, &SensorEditionWidget::failMutingAreaWrite)
        << connect(s, &SafetySensor::writingEndFailed, this, &SensorEditionWidget::failWriteEndProcess)
        // The counts go straight to the page, whatever the step.
        << connect(s, &SafetySensor::parameterCountUpdated, m_transmit, &TransmitWidget::updateParametersProgress)
        << connect(s, &SafetySensor::referenceAreaCountUpdated, m_transmit,
                   &TransmitWidget::updateReferenceAreasProgress)
        << connect(s, &SafetySensor::protectionAreaCountUpdated, m_transmit,
                   &TransmitWidget::updateProtectionAreasProgress)
        << connect(s, &SafetySensor::warningAreaCountUpdated, m_transmit, &TransmitWidget::updateWarningAreasProgress)
        << connect(s, &SafetySensor::mutingAreaCountUpdated, m_transmit, &TransmitWidget::updateMutingAreasProgress);
}

bool SensorEditionWidget::isRelaying() const
{
    return m_transmit && isTransmitStepChecked();
}

void SensorEditionWidget::completeWriteStartProcess()
{
    if (isRelaying())
        m_transmit->completeWriteStartProcess();
}

void SensorEditionWidget::completeParametersWrite()
{
    if (isRelaying())
        m_transmit->completeParametersWrite();
}

void SensorEditionWidget::completeReferenceAreaWrite()
{
    if (isRelaying())
        m_transmit->completeReferenceAreaWrite();
}

void SensorEditionWidget::completeProtectAreaWrite()
{
    if (isRelaying())
        m_transmit->completeProtectAreaWrite();
}

void SensorEditionWidget::completeWarningAreaWrite()
{
    if (isRelaying())
        m_transmit->completeWarningAreaWrite();
}

void SensorEditionWidget::completeMutingAreaWrite()
{
    if (isRelaying())
        m_transmit->completeMutingAreaWrite();
}

void SensorEditionWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    if (isRelaying())
        m_transmit->completeWriteEndProcess(status);
}

void SensorEditionWidget::failWriteStartProcess()
{
    if (isRelaying())
        m_transmit->failWriteStartProcess();
}

void SensorEditionWidget::failParametersWrite()
{
    if (isRelaying())
        m_transmit->failParametersWrite();
}

void SensorEditionWidget::failReferenceAreaWrite()
{
    if (isRelaying())
        m_transmit->failReferenceAreaWrite();
}

void SensorEditionWidget::failProtectAreaWrite()
{
    if (isRelaying())
        m_transmit->failProtectAreaWrite();
}

void SensorEditionWidget::failWarningAreaWrite()
{
    if (isRelaying())
        m_transmit->failWarningAreaWrite();
}

void SensorEditionWidget::failMutingAreaWrite()
{
    if (isRelaying())
        m_transmit->failMutingAreaWrite();
}

void SensorEditionWidget::failWriteEndProcess()
{
    if (!isRelaying())
        return;
    m_transmit->failWriteEndProcess();
    // Every failed write ends this way: after a failed step, whose own text the user has
    // seen, the end of the run adds nothing.
    const SensorTransmitWidget *scanner = m_transmit->scannerPage();
    if (scanner->hasStepFailed())
        return;
    // A flash write the scanner threw away has told the write end's own text already: one
    // failure, one box.
    if (!scanner->hasFailureBeenTold())
        UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), tr("Transmission failed."));
    // Back to the General page; the step bar's checks stay as they are.
    transitionToGeneralEdition(true, true);
}

void SensorEditionWidget::noteTransmissionFailureTold()
{
    if (m_transmit)
        m_transmit->scannerPage()->noteFailureToldElsewhere();
}

void SensorEditionWidget::failTransmission(StateType type)
{
    QString text;
    switch (type) {
    case WriteStartProcess:
        text = tr("Transmission failed while starting communication.");
        break;
    case ParametersWrite:
        text = tr("Transmission failed while configuring the functional settings.");
        break;
    case ReferenceAreaWrite:
        text = tr("Transmission failed while configuring the reference area.");
        break;
    case ProtectAreaWrite:
        text = tr("Transmission failed while configuring the protection areas.");
        break;
    case WarningAreaWrite:
        text = tr("Transmission failed while configuring the warning areas.");
        break;
    case MutingAreaWrite:
        text = tr("Transmission failed while configuring the muting areas.");
        break;
    case WriteEndProcess:
        text = tr("Transmission failed while finishing communication.");
        break;
    default:
        text = tr("Transmission failed.");
        break;
    }
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(),
                                   text + QLatin1Char('\n') + tr("Please restart the sensor."));
    emit transmissionFailed();
}

// The confirm page's review decides whether the Transmit step may be taken.
void SensorEditionWidget::connectConfirmPage()
{
    if (!m_confirm)
        return;
    connect(m_confirm, &ConfirmWidget::allAreasConfirmed, this, &SensorEditionWidget::transmissionIsReady);
    connect(m_confirm, &ConfirmWidget::allAreasConfirmInsufficiency, this, &SensorEditionWidget::disableArrowTransmitTab);
}
