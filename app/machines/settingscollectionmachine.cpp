/*
 * Runs one collection as a chain of states: reset the results of the last run, stop the
 * measurement, wait, then read the configuration. The sensor's signals drive the steps, and the
 * same object delivers settings and areas to slots that store them. Cancelling works from each of
 * the three working states. After the end, isCollected tells whether settings arrived in this run,
 * which reaching the final state alone does not prove.
 */
#include "app/machines/settingscollectionmachine.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QFinalState>
#include <QState>
#include <QTimer>

SettingsCollectionMachine::SettingsCollectionMachine(QObject *parent)
    : QStateMachine(parent)
    // Without a parent to own it, the machine owns its default settings object.
    , m_settings(new SafetyData::SafetySensorSettings(parent ? parent : this))
{
}

void SettingsCollectionMachine::setupStates(SafetySensor *sensor)
{
    // A second call with a sensor would add another set of states and connect the slots again.
    m_sensor = sensor;
    if (!sensor)
        return;

    auto *init = new QState(this);
    auto *measurementStop = new QState(this);
    auto *settingRead = new QState(this);
    // Kept so that the delayed read can ask whether this state is still active.
    m_settingRead = settingRead;
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    setInitialState(init);
    init->setObjectName(QStringLiteral("Init"));
    measurementStop->setObjectName(QStringLiteral("MeasurementStop"));
    settingRead->setObjectName(QStringLiteral("SettingRead"));
    finished->setObjectName(QStringLiteral("Finished"));
    error->setObjectName(QStringLiteral("Error"));
    cancelled->setObjectName(QStringLiteral("Cancelled"));

    // started is emitted after the initial state has been entered, so parameterInitialized has
    // finished its reset before the machine moves on.
    init->addTransition(this, &QStateMachine::started, measurementStop);
    init->addTransition(this, &SettingsCollectionMachine::stateMachineCancelled, cancelled);
    measurementStop->addTransition(sensor, &SafetySensor::measurementStopped, settingRead);
    // Taken when no measurement is running, where the sensor would have no stop to confirm.
    measurementStop->addTransition(this, &SettingsCollectionMachine::jumpToNextTarget, settingRead);
    measurementStop->addTransition(this, &SettingsCollectionMachine::stateMachineCancelled, cancelled);
    settingRead->addTransition(sensor, &SafetySensor::readingEnded, finished);
    settingRead->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
    settingRead->addTransition(sensor, &SafetySensor::retryCountError, error);
    settingRead->addTransition(this, &SettingsCollectionMachine::stateMachineCancelled, cancelled);

    connect(init, &QState::entered, this, &SettingsCollectionMachine::parameterInitialized);
    connect(measurementStop, &QState::entered, this, &SettingsCollectionMachine::measurementStopEntered);
    connect(settingRead, &QState::entered, this, &SettingsCollectionMachine::settingReadEntered);
    connect(finished, &QState::entered, this, &SettingsCollectionMachine::settingsCollectFinished);
    connect(error, &QState::entered, this, &SettingsCollectionMachine::settingsCollectError);
    connect(cancelled, &QState::entered, this, &SettingsCollectionMachine::cancelStateMachine);

    // These connections hold outside a run as well: settings and areas that arrive then are
    // stored, but setSensorSettings does not count them as collected.
    connect(sensor, &SafetySensor::sensorSettingsReady, this, &SettingsCollectionMachine::setSensorSettings);
    connect(sensor, &SafetySensor::allAreasReady, this, &SettingsCollectionMachine::setAllAreas);
}

void SettingsCollectionMachine::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
}

QVector<QSharedPointer<AreaObject>> SettingsCollectionMachine::remoteAreas() const
{
    if (!m_sensor)
        return {};
    SafetyProtocol *protocol = m_sensor->currentProtocol();
    // The area model of the protocol in use goes first; the sensor's own model serves only while
    // there is no protocol. Without either model the result is an empty list.
    AreaTableModel *model = protocol ? protocol->areaModel() : m_sensor->areaModel();
    return model ? model->remoteAreas() : QVector<QSharedPointer<AreaObject>>();
}

void SettingsCollectionMachine::parameterInitialized()
{
    // The new number makes delays still pending from earlier runs outdated, and both flags are
    // cleared so that an earlier success cannot pass for this run's.
    ++m_run;
    m_collected = false;
    m_delivered = false;
    // The list holds the edition page's own areas: they are reset before new ones arrive.
    for (const QSharedPointer<AreaObject> &area : qAsConst(m_areas)) {
        if (!area)
            continue;
        area->setMutingEnabled(false);
        area->setEnabled(false);
        area->setRegionsEnabled(true);
        area->setProtectionRange(5300.0);
    }
}

void SettingsCollectionMachine::measurementStopEntered()
{
    // Either branch leads to the reading state: the first once the sensor confirms the stop, the
    // second at once.
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SettingsCollectionMachine::settingReadEntered()
{
    // The run number is copied into the callback. If run 1 is stopped 400 ms into its delay and
    // run 2 reaches this state 300 ms later, the first timer fires with run 1 against m_run 2 and
    // does nothing; the read starts with the second timer, after its full delay.
    QTimer::singleShot(readDelayMs, Qt::PreciseTimer, this, [this, run = m_run] {
        // A run stopped or cancelled meanwhile reads nothing, also when the next run has
        // reached this step already: that run's own delay starts its read.
        if (run == m_run && m_sensor && isRunning() && m_settingRead && configuration().contains(m_settingRead))
            m_sensor->readConfiguration();
    });
}

void SettingsCollectionMachine::settingsCollectFinished()
{
    // The scanner's read ends also when it failed without a protocol error (its link went
    // away, a request could not be sent): only a configuration delivered in this run counts.
    m_collected = m_delivered;
}

void SettingsCollectionMachine::settingsCollectError()
{
    emit errorOccurred();
}

void SettingsCollectionMachine::cancelStateMachine()
{
}

void SettingsCollectionMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Only the pointer is stored, and it replaces the default object made in the constructor. That
    // object stays with its parent.
    m_settings = settings;
    if (isRunning())
        m_delivered = true;
}
