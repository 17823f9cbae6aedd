/*
 * Runs two steps in order, stopping the measurement and then requesting normal mode, each left
 * when the sensor signals that it is done. setupStates has to come before the start, and
 * setMeasuring before the first step is entered, because that step reads the flag on entry.
 */
#include "app/machines/disconnectionmachine.h"

#include "sensor/handle/safetysensor.h"

#include <QFinalState>
#include <QState>

DisconnectionMachine::DisconnectionMachine(QObject *parent)
    : QStateMachine(parent)
{
}

void DisconnectionMachine::setupStates(SafetySensor *sensor)
{
    m_sensor = sensor;
    // Without a sensor no states are made, so there is nothing to start.
    if (!sensor)
        return;

    auto *measure = new QState(this);
    auto *normalMode = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    setInitialState(measure);

    // Two ways lead on from here: the sensor's confirmation, or skipToNext when there is no stream
    // to stop.
    measure->addTransition(sensor, &SafetySensor::measurementStopped, normalMode);
    measure->addTransition(this, &DisconnectionMachine::skipToNext, normalMode);
    measure->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
    measure->addTransition(sensor, &SafetySensor::retryCountError, error);
    normalMode->addTransition(sensor, &SafetySensor::modeChanged, end);
    normalMode->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
    normalMode->addTransition(sensor, &SafetySensor::retryCountError, error);

    connect(measure, &QState::entered, this, &DisconnectionMachine::enterMeasureState);
    connect(normalMode, &QState::entered, this, &DisconnectionMachine::enterNormalModeState);
    connect(end, &QState::entered, this, &DisconnectionMachine::enterEndState);
    connect(error, &QState::entered, this, &DisconnectionMachine::enterErrorState);
}

void DisconnectionMachine::enterMeasureState()
{
    if (m_measuring) {
        m_sensor->pauseMeasurement();
        m_sensor->pauseSensorInformation();
    } else {
        // No stop is requested, so no measurementStopped would come; this signal takes its place.
        emit skipToNext();
    }
}

void DisconnectionMachine::enterNormalModeState()
{
    // A request is made only over an open link, which may have closed while the measurement was
    // being stopped.
    if (m_sensor->isConnected())
        m_sensor->requestNormalMode();
}

void DisconnectionMachine::enterEndState()
{
}

void DisconnectionMachine::enterErrorState()
{
}
