/*
 * Drives the change to setting mode as a chain of states: Init, SensorInfoStop, MeasurementStop,
 * EditModeChange, MeasurementStart, then Done, Error or Cancelled. An entry slot calls the scanner
 * and the run waits for its signal, or it emits jumpToNextTarget when that step is not needed.
 * EditModeChange instead asks for the password through a signal and waits for the scanner's mode
 * report. Apart from the run, the machine passes on setting-mode reports and finished password
 * changes from the attached scanner. A scanner handed over during a run waits until that run has
 * ended.
 */
#include "workflow/machines/sensoreditionmachine.h"

#include "model/areas/areaobject.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/machines/transitionsenders.h"

#include <QFinalState>
#include <QSignalTransition>
#include <QState>

namespace {

// The scanner's mode report, taken only when it names the mode wanted (setting mode) or, for
// the other transition, any other mode.
class EditionModeTransition : public QSignalTransition
{
public:
    EditionModeTransition(SafetySensor *sensor, bool settingMode, QState *source)
        : QSignalTransition(sensor, &SafetySensor::modeChanged, source)
        , m_settingMode(settingMode)
    {
    }

protected:
    bool eventTest(QEvent *event) override
    {
        // The base class checks that the event is this scanner's modeChanged signal; only then is
        // the cast below valid.
        if (!QSignalTransition::eventTest(event))
            return false;
        const QList<QVariant> arguments = static_cast<QStateMachine::SignalEvent *>(event)->arguments();
        const bool setting = !arguments.isEmpty() && arguments.first().value<KSensor::ActionMode>() == KSensor::SettingMode;
        // Two transitions with opposite m_settingMode split the reports between them: SettingMode
        // gives true and fits only the one made with true, while another mode, or a report without
        // arguments, gives false and fits only the other.
        return setting == m_settingMode;
    }

private:
    bool m_settingMode;
};

} // namespace

// The default settings record is a child of the machine and stands in until setSettings is given
// another, so settings() starts out non-null. It is declared before m_settings, which is
// initialized from it.
SensorEditionMachine::SensorEditionMachine(QObject *parent)
    : QStateMachine(parent)
    , m_defaultSettings(new SafetyData::SafetySensorSettings(this))
    , m_settings(m_defaultSettings)
{
    connect(this, &QStateMachine::stopped, this, &SensorEditionMachine::attachWaitingSensor);
    connect(this, &QState::finished, this, &SensorEditionMachine::attachWaitingSensor);
}

SensorEditionMachine::~SensorEditionMachine() = default;

void SensorEditionMachine::setSettings(SafetyData::SafetySensorSettings *settings)
{
    // Null goes back to the machine's own record. A record from outside is kept as a plain pointer
    // and not owned, so it has to outlive its use here.
    m_settings = settings ? settings : m_defaultSettings;
}

void SensorEditionMachine::buildStates(SafetySensor *sensor)
{
    if (!sensor)
        return;
    // A call with the attached scanner also cancels a switch to another one that is still waiting
    // for the run to stop.
    if (sensor == m_sensor && m_built) {
        m_waitingSensor = nullptr;
        return;
    }
    if (isRunning()) {
        // The states of a run are not changed under it.
        m_waitingSensor = sensor;
        // Takes effect later, from the event loop; the stopped signal then leads to
        // attachWaitingSensor, which does the switch.
        stop();
        return;
    }
    attach(sensor);
}

void SensorEditionMachine::attachWaitingSensor()
{
    SafetySensor *sensor = m_waitingSensor;
    m_waitingSensor = nullptr;
    if (sensor && !isRunning())
        attach(sensor);
}

void SensorEditionMachine::attach(SafetySensor *sensor)
{
    // Without this the previous scanner's mode reports and password changes would still be passed
    // on as if they came from the new one. A scanner already destroyed leaves m_sensor null and
    // has no connections left.
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    // Set before createStates, which takes the sender of its transitions from m_sensor.
    m_sensor = sensor;
    if (m_built) {
        TransitionSenders::replace(this, sensor);
    } else {
        createStates();
        m_built = true;
    }
    // Independent of a run: a setting-mode report is passed on, as is a finished password change.
    connect(sensor, &SafetySensor::modeChanged, this, &SensorEditionMachine::change2EditMode);
    connect(sensor, &SafetySensor::passwordChangeCompleted, this, &SensorEditionMachine::passwordChangeCompleted);
}

void SensorEditionMachine::createStates()
{
    SafetySensor *sensor = m_sensor;
    auto *init = new QState(this);
    auto *infoStop = new QState(this);
    auto *measurementStop = new QState(this);
    auto *editModeChange = new QState(this);
    auto *measurementStart = new QState(this);
    auto *done = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    init->setObjectName(QStringLiteral("Init"));
    infoStop->setObjectName(QStringLiteral("SensorInfoStop"));
    measurementStop->setObjectName(QStringLiteral("MeasurementStop"));
    editModeChange->setObjectName(QStringLiteral("EditModeChange"));
    measurementStart->setObjectName(QStringLiteral("MeasurementStart"));
    done->setObjectName(QStringLiteral("Done"));
    error->setObjectName(QStringLiteral("Error"));
    cancelled->setObjectName(QStringLiteral("Cancelled"));

    connect(init, &QState::entered, this, &SensorEditionMachine::parameterInitialized);
    connect(infoStop, &QState::entered, this, &SensorEditionMachine::SICommandStopEntered);
    connect(measurementStop, &QState::entered, this, &SensorEditionMachine::measurementStopEntered);
    connect(editModeChange, &QState::entered, this, &SensorEditionMachine::editModeChangeEntered);
    connect(measurementStart, &QState::entered, this, &SensorEditionMachine::measurementStartEntered);
    connect(done, &QState::entered, this, &SensorEditionMachine::editModeChangeFinished);
    connect(error, &QState::entered, this, &SensorEditionMachine::editModeChangeError);
    connect(cancelled, &QState::entered, this, &SensorEditionMachine::cancelStateMachine);

    init->addTransition(this, &QStateMachine::started, infoStop);
    infoStop->addTransition(sensor, &SafetySensor::sensorInformationPaused, measurementStop);
    infoStop->addTransition(sensor, &SafetySensor::sensorInformationStopped, measurementStop);
    // Three states share this signal, but only the active state's transition reacts, so one
    // emission moves the run one state further.
    infoStop->addTransition(this, &SensorEditionMachine::jumpToNextTarget, measurementStop);
    measurementStop->addTransition(sensor, &SafetySensor::measurementPaused, editModeChange);
    measurementStop->addTransition(sensor, &SafetySensor::measurementStopped, editModeChange);
    measurementStop->addTransition(this, &SensorEditionMachine::jumpToNextTarget, editModeChange);
    // Only setting mode moves the run on: a scanner that reports another mode has not taken
    // setting mode, and the run ends in Error.
    auto *settingMode = new EditionModeTransition(sensor, true, editModeChange);
    // The constructor has already added the transition to its source state, so only the target is
    // left to set.
    settingMode->setTargetState(measurementStart);
    auto *otherMode = new EditionModeTransition(sensor, false, editModeChange);
    otherMode->setTargetState(error);
    // Of the states that wait for the scanner, only this one ends on a communication error; the
    // others are left by their scanner signal, jumpToNextTarget or a cancel.
    editModeChange->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
    editModeChange->addTransition(sensor, &SafetySensor::retryCountError, error);
    measurementStart->addTransition(sensor, &SafetySensor::measurementStarted, done);
    measurementStart->addTransition(this, &SensorEditionMachine::jumpToNextTarget, done);
    for (QState *state : {init, infoStop, measurementStop, editModeChange, measurementStart})
        state->addTransition(this, &SensorEditionMachine::stateMachineCancelled, cancelled);
    setInitialState(init);
}

// Reports of other modes are dropped here; during a run they still reach EditModeChange through
// its own transition.
void SensorEditionMachine::change2EditMode(KSensor::ActionMode mode, bool flashIncompleted)
{
    if (mode == KSensor::SettingMode)
        emit editModeChangeReady(mode, flashIncompleted);
}

void SensorEditionMachine::parameterInitialized()
{
    m_succeeded = false;
}

void SensorEditionMachine::SICommandStopEntered()
{
    // With no polling under way there would be no paused or stopped signal to wait for, so the
    // state is skipped.
    if (m_sensor && m_sensor->isSensorInformationRunning())
        m_sensor->pauseSensorInformation();
    else
        emit jumpToNextTarget();
}

void SensorEditionMachine::measurementStopEntered()
{
    if (!m_sensor || !m_sensor->isMeasuring())
        emit jumpToNextTarget();
    else
        m_sensor->pauseMeasurement();
}

void SensorEditionMachine::editModeChangeEntered()
{
    // No call to the scanner is made here: the run stays in this state until a mode report, a
    // communication error or a cancel.
    emit passwordRequired();
}

void SensorEditionMachine::measurementStartEntered()
{
    // Setting mode has been reported by now, but success is noted only in Done: a cancel while
    // waiting for measurementStarted leaves isSucceeded() false.
    if (!m_restartMeasurement)
        emit jumpToNextTarget();
    else if (m_sensor && m_sensor->isConnected())
        m_sensor->startMeasurement();
}

void SensorEditionMachine::editModeChangeFinished()
{
    // The restart request holds for one run: each final state clears it, while Init leaves it
    // alone so that a value set before the start survives.
    m_restartMeasurement = false;
    m_succeeded = true;
}

// m_succeeded needs no change, as it has been false since Init.
void SensorEditionMachine::editModeChangeError()
{
    m_restartMeasurement = false;
}

void SensorEditionMachine::cancelStateMachine()
{
    m_restartMeasurement = false;
}
