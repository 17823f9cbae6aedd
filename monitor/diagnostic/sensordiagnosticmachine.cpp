/*
 * Asks a sensor to start sending its information and waits for the outcome. build must run before
 * the machine is started, as it creates the states and sets the initial one. After the start,
 * control passes from initState to informationStartState, whose entry sends the request; the
 * sensor's signals or a cancellation then lead to one of three final states, which ends the
 * machine.
 */
#include "monitor/diagnostic/sensordiagnosticmachine.h"

#include "sensor/handle/safetysensor.h"

#include <QFinalState>
#include <QState>

SensorDiagnosticMachine::SensorDiagnosticMachine(QObject *parent)
    : QStateMachine(parent)
{
}

SensorDiagnosticMachine::~SensorDiagnosticMachine() = default;

void SensorDiagnosticMachine::build(SafetySensor *sensor)
{
    // Only the first call with a sensor counts; the machine stays tied to that sensor, and a
    // second call cannot add the states twice.
    if (!sensor || m_built)
        return;
    m_sensor = sensor;
    m_built = true;
    auto *initState = new QState(this);
    auto *informationStartState = new QState(this);
    auto *finishedState = new QFinalState(this);
    auto *errorState = new QFinalState(this);
    auto *cancelledState = new QFinalState(this);
    initState->setObjectName(QStringLiteral("initState"));
    informationStartState->setObjectName(QStringLiteral("informationStartState"));
    finishedState->setObjectName(QStringLiteral("finishedState"));
    errorState->setObjectName(QStringLiteral("errorState"));
    cancelledState->setObjectName(QStringLiteral("cancelledState"));

    connect(initState, &QState::entered, this, &SensorDiagnosticMachine::parameterInitialized);
    connect(informationStartState, &QState::entered, this, &SensorDiagnosticMachine::informationStartEntered);
    connect(finishedState, &QState::entered, this, &SensorDiagnosticMachine::monitorModeChangeFinished);
    connect(errorState, &QState::entered, this, &SensorDiagnosticMachine::monitorModeChangeError);
    connect(cancelledState, &QState::entered, this, &SensorDiagnosticMachine::cancelStateMachine);

    // The machine emits started itself once it has entered initState, so this step needs no
    // outside trigger.
    initState->addTransition(this, &QStateMachine::started, informationStartState);
    initState->addTransition(this, &SensorDiagnosticMachine::stateMachineCancelled, cancelledState);
    informationStartState->addTransition(sensor, &SafetySensor::sensorInformationStarted, finishedState);
    // Both sensor errors end in the same state, so the final state alone does not tell which one
    // occurred.
    informationStartState->addTransition(sensor, &SafetySensor::behavingStrangeError, errorState);
    informationStartState->addTransition(sensor, &SafetySensor::retryCountError, errorState);
    // Repeated from initState because a transition belongs to one state; without it, a
    // cancellation during the wait would have no effect.
    informationStartState->addTransition(this, &SensorDiagnosticMachine::stateMachineCancelled, cancelledState);
    setInitialState(initState);
}

void SensorDiagnosticMachine::informationStartEntered()
{
    if (m_sensor)
        m_sensor->startSensorInformation();
}

void SensorDiagnosticMachine::parameterInitialized()
{
}

void SensorDiagnosticMachine::cancelStateMachine()
{
}

void SensorDiagnosticMachine::monitorModeChangeError()
{
}

void SensorDiagnosticMachine::monitorModeChangeFinished()
{
}
