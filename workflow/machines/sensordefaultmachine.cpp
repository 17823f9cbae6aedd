/*
 * Runs the restore as a chain of states: Init, MeasurementStop, Defaulting, then End, Error or
 * Cancelled. The entry slots of the middle two call the scanner, whose signal moves the run on, or
 * emit a signal of the machine itself when there is nothing to wait for. The outcome is kept in
 * m_isOk, lowered in Init and raised in End. However a run ends, endRun withdraws an unanswered
 * request and then attaches a scanner that was waiting.
 */
#include "workflow/machines/sensordefaultmachine.h"

#include "sensor/handle/safetysensor.h"
#include "sensor/machines/transitionsenders.h"

#include <QFinalState>
#include <QState>

#include <utility>

SensorDefaultMachine::SensorDefaultMachine(QObject *parent)
    : QStateMachine(parent)
{
    // stop() ends a run with stopped, a final state ends it with finished; it takes both to catch
    // either end.
    connect(this, &QStateMachine::stopped, this, &SensorDefaultMachine::endRun);
    connect(this, &QState::finished, this, &SensorDefaultMachine::endRun);
}

SensorDefaultMachine::~SensorDefaultMachine() = default;

void SensorDefaultMachine::buildStates(SafetySensor *sensor)
{
    if (!sensor)
        return;
    // Naming the attached scanner again drops one still waiting: with A attached and B waiting, a
    // call with A forgets B, though a stop already asked for still takes place.
    if (sensor == m_sensor && m_built) {
        m_waitingSensor = nullptr;
        return;
    }
    if (isRunning()) {
        // The states of a run are not changed under it.
        m_waitingSensor = sensor;
        // The stop is only requested here; endRun attaches the waiting scanner once it has
        // happened. Another call before then replaces the one waiting.
        stop();
        return;
    }
    m_sensor = sensor;
    if (m_built) {
        TransitionSenders::replace(this, sensor);
        return;
    }
    createStates();
    m_built = true;
}

void SensorDefaultMachine::endRun()
{
    // A run that ends without the scanner's answer takes its request back: the answer would
    // otherwise come to the next run and end it before its own request was answered.
    const QByteArray unanswered = std::exchange(m_unansweredSubCode, QByteArray());
    if (!unanswered.isEmpty() && m_sensor)
        m_sensor->withdrawDefaultSettings(unanswered);
    // Comes last because buildStates replaces m_sensor, and the withdrawal has to go to the
    // scanner that got the request.
    attachWaitingSensor();
}

void SensorDefaultMachine::attachWaitingSensor()
{
    SafetySensor *sensor = m_waitingSensor;
    m_waitingSensor = nullptr;
    if (sensor && !isRunning())
        buildStates(sensor);
}

void SensorDefaultMachine::createStates()
{
    SafetySensor *sensor = m_sensor;
    auto *init = new QState(this);
    auto *measurementStop = new QState(this);
    auto *defaulting = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    init->setObjectName(QStringLiteral("Init"));
    measurementStop->setObjectName(QStringLiteral("MeasurementStop"));
    defaulting->setObjectName(QStringLiteral("Defaulting"));
    end->setObjectName(QStringLiteral("End"));
    error->setObjectName(QStringLiteral("Error"));
    cancelled->setObjectName(QStringLiteral("Cancelled"));

    connect(init, &QState::entered, this, &SensorDefaultMachine::parameterInitialized);
    connect(measurementStop, &QState::entered, this, &SensorDefaultMachine::measurementStopped);
    connect(defaulting, &QState::entered, this, &SensorDefaultMachine::sensorDefaulted);
    connect(end, &QState::entered, this, &SensorDefaultMachine::sensorDefaultEnd);
    connect(error, &QState::entered, this, &SensorDefaultMachine::sensorDefaultError);
    connect(cancelled, &QState::entered, this, &SensorDefaultMachine::sensorDefaultError);

    init->addTransition(this, &QStateMachine::started, measurementStop);
    measurementStop->addTransition(sensor, &SafetySensor::measurementStopped, defaulting);
    measurementStop->addTransition(this, &SensorDefaultMachine::skipToNext, defaulting);
    defaulting->addTransition(sensor, &SafetySensor::defaultSettingDone, end);
    defaulting->addTransition(this, &SensorDefaultMachine::requestRefused, error);
    for (QState *state : {init, measurementStop, defaulting}) {
        state->addTransition(this, &SensorDefaultMachine::stateMachineCancelled, cancelled);
        state->addTransition(sensor, &SafetySensor::retryCountError, error);
        state->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
    }
    setInitialState(init);
}

void SensorDefaultMachine::parameterInitialized()
{
    m_isOk = false;
}

void SensorDefaultMachine::measurementStopped()
{
    if (!m_sensor || !m_sensor->isMeasuring())
        emit skipToNext();
    else
        m_sensor->pauseMeasurement();
}

void SensorDefaultMachine::sensorDefaulted()
{
    // A request that never left gets no answer: the run ends instead of waiting for one.
    if (!m_sensor || !m_sensor->restoreDefaultSettings(QByteArray(m_subCode))) {
        emit requestRefused();
        return;
    }
    // Noted only once the request was sent. With "00" sent and setSubCode("01") called during the
    // wait, endRun still withdraws "00".
    m_unansweredSubCode = m_subCode;
}

void SensorDefaultMachine::sensorDefaultEnd()
{
    // End is entered before finished is emitted, so endRun finds nothing to withdraw.
    m_unansweredSubCode.clear();
    m_isOk = true;
}

// Serves Error and Cancelled: m_isOk is still false from Init, and the unanswered sub-code stays
// for endRun.
void SensorDefaultMachine::sensorDefaultError()
{
}
