/*
 * Takes a scanner through a chain of states: a working state asks the scanner handle for something
 * on entry and leaves when the answering signal arrives. A step with nothing to do emits
 * jumpToNextTarget instead. A run ends in one of three final states, for finished, failed and
 * cancelled, or through stop(). The states are built once, for the first scanner, and a scanner
 * given during a run waits in m_waitingSensor until that run is over. The configuration read is
 * tracked in m_read, so that a stopped or cancelled run can end it.
 */
#include "monitor/machines/sensormonitormachine.h"

#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/transitionsenders.h"

#include <QFinalState>
#include <QState>

SensorMonitorMachine::SensorMonitorMachine(QObject *parent)
    : QStateMachine(parent)
    , m_settings(new SafetyData::SafetySensorSettings(this))
{
    // Before any connection of the page's: a restart after the stop already runs on the
    // scanner attached meanwhile.
    connect(this, &QStateMachine::stopped, this, &SensorMonitorMachine::attachWaitingSensor);
    // A run stopped while its configuration read goes on ends that read too (see endPendingRead).
    connect(this, &QStateMachine::stopped, this, &SensorMonitorMachine::endPendingRead);
    // QStateMachine emits stopped only after stop(), and finished when a final state is reached. A
    // run that reaches its final state before a requested stop takes effect gives no stopped
    // signal, so the waiting scanner must be picked up here too.
    connect(this, &QState::finished, this, &SensorMonitorMachine::attachWaitingSensor);
}

SensorMonitorMachine::~SensorMonitorMachine() = default;

SafetySensor *SensorMonitorMachine::sensor() const
{
    return m_sensor;
}

void SensorMonitorMachine::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    // Asking for the attached scanner again also drops a swap still waiting, so the machine stays
    // on the one it has.
    if (sensor == m_sensor && !m_states.isEmpty()) {
        m_waitingSensor = nullptr;
        return;
    }
    if (isRunning()) {
        // stop() takes effect later, from the event loop. Until then further calls land here
        // again, and the last scanner given is the one attached.
        m_waitingSensor = sensor;
        stop();
        return;
    }
    attach(sensor);
}

void SensorMonitorMachine::attach(SafetySensor *sensor)
{
    disconnect(m_modeConnection);
    // Set before buildStates, which reads the member to connect its transitions.
    m_sensor = sensor;
    if (m_states.isEmpty())
        buildStates();
    else
        TransitionSenders::replace(this, sensor);
    // The handle is kept so that the next attach can cut exactly this connection; on the first
    // attach it is still empty and the disconnect does nothing.
    m_modeConnection = connect(sensor, &SafetySensor::modeChanged, this,
        [this](KSensor::ActionMode mode, bool) { change2MonitorMode(mode); });
}

void SensorMonitorMachine::attachWaitingSensor()
{
    // Taken out and cleared first, so a later end of a run finds nothing left to attach. The
    // pointer is null if the scanner was destroyed while it waited.
    SafetySensor *sensor = m_waitingSensor;
    m_waitingSensor = nullptr;
    if (sensor && !isRunning())
        attach(sensor);
}

// Builds the whole graph once. The entered handlers may emit jumpToNextTarget at once: a state's
// transitions are registered before its entered signal, and the machine queues the event until the
// current step is done.
void SensorMonitorMachine::buildStates()
{
    SafetySensor *sensor = m_sensor;
    auto *initState = new QState(this);
    auto *measurementStopState = new QState(this);
    auto *monitorModeChangeState = new QState(this);
    auto *settingReadState = new QState(this);
    auto *measurementStartState = new QState(this);
    auto *finishedState = new QFinalState(this);
    auto *errorState = new QFinalState(this);
    auto *cancelledState = new QFinalState(this);
    initState->setObjectName(QStringLiteral("InitState"));
    measurementStopState->setObjectName(QStringLiteral("MeasurementStopState"));
    monitorModeChangeState->setObjectName(QStringLiteral("MonitorModeChangeState"));
    settingReadState->setObjectName(QStringLiteral("SettingReadState"));
    measurementStartState->setObjectName(QStringLiteral("MeasurementStartState"));
    finishedState->setObjectName(QStringLiteral("FinishedState"));
    errorState->setObjectName(QStringLiteral("ErrorState"));
    cancelledState->setObjectName(QStringLiteral("CancelledState"));
    // A filled list is also the sign for setSensor and attach that the graph exists.
    m_states = {initState, measurementStopState, monitorModeChangeState, settingReadState,
        measurementStartState, finishedState, errorState, cancelledState};

    connect(initState, &QState::entered, this, &SensorMonitorMachine::parameterInitialized);
    connect(measurementStopState, &QState::entered, this, &SensorMonitorMachine::measurementStopEntered);
    connect(monitorModeChangeState, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeEntered);
    connect(settingReadState, &QState::entered, this, &SensorMonitorMachine::settingReadEntered);
    connect(measurementStartState, &QState::entered, this, &SensorMonitorMachine::measurementStartEntered);
    connect(finishedState, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeFinished);
    connect(errorState, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeError);
    connect(cancelledState, &QState::entered, this, &SensorMonitorMachine::cancelStateMachine);

    // The machine emits started after it has entered the initial state, so parameterInitialized
    // has reset the result before the run moves on.
    initState->addTransition(this, &QStateMachine::started, measurementStopState);
    measurementStopState->addTransition(sensor, &SafetySensor::measurementPaused, monitorModeChangeState);
    measurementStopState->addTransition(sensor, &SafetySensor::measurementStopped, monitorModeChangeState);
    measurementStopState->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, monitorModeChangeState);
    monitorModeChangeState->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, settingReadState);
    monitorModeChangeState->addTransition(sensor, &SafetySensor::modeChanged, settingReadState);
    settingReadState->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, measurementStartState);
    settingReadState->addTransition(sensor, &SafetySensor::allAreasReady, measurementStartState);
    measurementStartState->addTransition(sensor, &SafetySensor::measurementStarted, finishedState);

    for (QState *working : {measurementStopState, monitorModeChangeState, settingReadState, measurementStartState}) {
        working->addTransition(sensor, &SafetySensor::behavingStrangeError, errorState);
        working->addTransition(sensor, &SafetySensor::retryCountError, errorState);
    }
    // The initial state takes the cancel but not the scanner errors above, as it has not asked the
    // scanner for anything yet.
    for (QState *state : {initState, measurementStopState, monitorModeChangeState, settingReadState, measurementStartState})
        state->addTransition(this, &SensorMonitorMachine::stateMachineCancelled, cancelledState);

    setInitialState(initState);
}

void SensorMonitorMachine::parameterInitialized()
{
    m_completed = false;
}

void SensorMonitorMachine::measurementStopEntered()
{
    // A running measurement is paused, and measurementPaused or measurementStopped moves the run
    // on. With nothing to pause there is no such answer to wait for, so the step is jumped.
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SensorMonitorMachine::monitorModeChangeEntered()
{
    if (!m_sensor)
        return;
    if (m_skipModeChange) {
        emit jumpToNextTarget();
        return;
    }
    m_sensor->requestNormalMode();
}

void SensorMonitorMachine::settingReadEntered()
{
    // A scanner destroyed or disconnected by now ends the run as cancelled, before a read is asked
    // of it.
    if (!m_sensor || !m_sensor->isConnected()) {
        emit stateMachineCancelled();
        return;
    }
    if (m_skipSettingRead) {
        emit jumpToNextTarget();
        return;
    }
    m_sensor->readConfiguration();
    // Fetched after the request, so that it is the read just started. The state is left on
    // allAreasReady.
    m_read = m_sensor->currentReadMachine();
    emit readSettingStarted();
}

void SensorMonitorMachine::measurementStartEntered()
{
    // The read, if the run asked for one, has delivered its areas.
    m_read = nullptr;
    if (m_sensor)
        m_sensor->startMeasurement();
}

void SensorMonitorMachine::monitorModeChangeFinished()
{
    // Set only on entering the finished state; parameterInitialized clears it at the next start.
    m_completed = true;
}

void SensorMonitorMachine::monitorModeChangeError()
{
    // A failed or cancelled run drops both skips, so the next run goes through every step unless
    // they are set again. A finished run, or one ended by stop() alone, leaves them as they were.
    m_skipModeChange = false;
    m_skipSettingRead = false;
    // The scanner's communication error ends its read as well, in that read's own way.
    m_read = nullptr;
}

void SensorMonitorMachine::cancelStateMachine()
{
    m_skipModeChange = false;
    m_skipSettingRead = false;
    endPendingRead();
}

void SensorMonitorMachine::endPendingRead()
{
    // A read left going after its run would deliver its configuration to nobody waiting for
    // it, and the next run's read request would only stop it (a second request stops a
    // running read): that run would wait for areas that never come.
    const QPointer<SensorReadMachine> read = m_read;
    // Forgotten before the stop, so that whatever runs during it no longer finds this read
    // pending.
    m_read = nullptr;
    if (read && read->isRunning())
        read->stop();
}

void SensorMonitorMachine::change2MonitorMode(KSensor::ActionMode mode)
{
    if (mode == KSensor::NormalMode)
        emit monitorModeChangeReady(KSensor::NormalMode);
}

void SensorMonitorMachine::changeVersionInfo(QByteArrayList version)
{
    // Entries 0, 1 and 5 are used, yet at least seven are required: a list of six is ignored
    // although it has an entry 5.
    if (version.size() <= 6)
        return;
    GeneralSetting *general = m_settings->generalSetting();
    if (!general)
        return;
    general->setFirmwareVersion(QString::fromLatin1(version.at(1).trimmed()));
    general->setSensorModel(QString::fromLatin1(version.at(0).trimmed()));
    general->setSerialNumber(QString::fromLatin1(version.at(5).trimmed()));
    m_settings->setGeneralSetting(general);
    emit sensorSettingsChanged(m_settings);
}
