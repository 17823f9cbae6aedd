/*
 * Turns the protocol's write list into a chain of states, one per entry, and runs one exchange of
 * the single-command machine in each. setProtocol builds the chain; entering a state calls
 * writeParameter, which loads the commands and starts the exchange, whose finished signal leads to
 * the next state. Errors and cancels lead to final states whose handlers set m_success and emit
 * the result. Settings and areas have to be set before start, since commands are generated as
 * their state is entered.
 */
#include "sensor/machines/parameterscommandmachine.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/machines/singlecommandmachine.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QFinalState>
#include <QState>

ParametersCommandMachine::ParametersCommandMachine(QObject *parent)
    : QStateMachine(parent)
    , m_settings(new SafetyData::SafetySensorSettings(parent ? parent : this))
{
    connect(this, &QStateMachine::stopped, this, &ParametersCommandMachine::stopStateMachine);
}

// Defined here, where SingleCommandMachine is a complete type: the header only forward-declares
// it, and unique_ptr needs the full type to delete it.
ParametersCommandMachine::~ParametersCommandMachine() = default;

void ParametersCommandMachine::setProtocol(SafetyProtocol *protocol)
{
    if (!protocol)
        return;
    m_protocol = protocol;
    m_versionType = protocol->versionType();
    m_sensorModel = protocol->sensorModel();
    m_singleCommandMachine = std::make_unique<SingleCommandMachine>();
    m_singleCommandMachine->setProtocol(protocol);
    buildGraph(protocol->parameterTypes());
}

void ParametersCommandMachine::buildGraph(const QList<int> &types)
{
    // Entering any of these three ends the machine with finished, so finished alone does not tell
    // the outcome; the entry handlers set the result before that signal goes out.
    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);
    connect(end, &QState::entered, this, &ParametersCommandMachine::enterEndState);
    connect(cancel, &QState::entered, this, &ParametersCommandMachine::enterCancelState);
    connect(error, &QState::entered, this, &ParametersCommandMachine::enterErrorState);

    SingleCommandMachine *single = m_singleCommandMachine.get();
    QList<QState *> states;
    // An empty list still gets one state, so first() and last() are valid below. Three entries
    // give state 0 to 1 to 2 to end.
    for (int i = 0; i < qMax(1, types.size()); ++i) {
        auto *state = new QState(this);
        state->addTransition(single, &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(single, &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(single, &SingleCommandMachine::failed, error);
        state->addTransition(this, &ParametersCommandMachine::jumpToErrorState, error);
        state->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(m_protocol, &SafetyProtocol::retryCountError, error);
        if (!states.isEmpty())
            states.last()->addTransition(single, &QStateMachine::finished, state);
        states << state;
    }
    states.last()->addTransition(single, &QStateMachine::finished, end);
    setInitialState(states.first());

    if (types.isEmpty()) {
        // A protocol without a write list has nothing this machine could verify.
        connect(states.first(), &QState::entered, this, &ParametersCommandMachine::jumpToErrorState);
        return;
    }
    // The first state writes Sensing whatever the first entry holds, so the loop below starts at
    // index 1.
    connect(states.first(), &QState::entered, this, &ParametersCommandMachine::enterSensingState);
    for (int i = 1; i < types.size(); ++i) {
        const int subCode = types.at(i);
        // The previous exchange is checked before the next block goes out. The sub-code is
        // captured by value because the loop variable is gone when the state is entered.
        connect(states.at(i), &QState::entered, this, [this, subCode] {
            if (!m_singleCommandMachine->isSucceeded())
                emit jumpToErrorState();
            else
                writeParameter(subCode);
        });
    }
}

void ParametersCommandMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void ParametersCommandMachine::setAreas(const AreaList &areas)
{
    m_areas = areas;
}

int ParametersCommandMachine::versionType() const
{
    return m_versionType;
}

SensorTypeInformation::SensorModel ParametersCommandMachine::sensorModel() const
{
    return m_sensorModel;
}

SingleCommandMachine *ParametersCommandMachine::singleCommandMachine() const
{
    return m_singleCommandMachine.get();
}

bool ParametersCommandMachine::isSucceeded() const
{
    return m_success;
}

void ParametersCommandMachine::writeParameter(int subCode)
{
    SafetyCommandGenerator *generator = m_protocol ? m_protocol->generator() : nullptr;
    // One exchange machine serves all states, so a block cannot start while an exchange still
    // runs. That, or a protocol destroyed meanwhile (the QPointer is then null), ends the run in
    // error.
    if (!generator || !m_singleCommandMachine || m_singleCommandMachine->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    bool verify = true;
    if (m_sensorModel == SensorTypeInformation::RVA) {
        const EncoderInputSetting *encoder = m_settings ? m_settings->encoderInputSetting() : nullptr;
        const bool twoInputs = encoder && encoder->encoder34Use();
        // encoder34Use picks which four consecutive sub-codes get no new commands: the Pro2 group
        // when set, otherwise, also without an encoder record, the Pro4 group. With firstSkipped
        // at 10, that is 10 to 13, while 14 is written.
        const int firstSkipped = twoInputs ? SafetyCommandGenerator::Pro2EncoderInputSetting1
                                           : SafetyCommandGenerator::Pro4EncoderInputSetting1;
        if (subCode >= firstSkipped && subCode < firstSkipped + 4)
            verify = false;
    }
    if (verify) {
        auto type = SafetyCommandGenerator::SensorParamType(subCode);
        m_singleCommandMachine->setWriteCommand(generator->writeSettingCommand(type, m_settings, m_areas, false));
        m_singleCommandMachine->setReadCommand(generator->readSettingCommand(type));
    }
    // The exchange is started even with verifying off, because the chain moves on only with its
    // finished signal.
    m_singleCommandMachine->setVerifyEnabled(verify);
    m_singleCommandMachine->start();
    emit parameterCountUpdated(subCode + 1);
}

void ParametersCommandMachine::enterSensingState()
{
    m_success = false;
    writeParameter(SafetyCommandGenerator::Sensing);
}

void ParametersCommandMachine::enterEndState()
{
    m_success = true;
    emit succeeded();
}

void ParametersCommandMachine::enterCancelState()
{
    m_success = false;
    emit cancelled();
}

void ParametersCommandMachine::enterErrorState()
{
    m_success = false;
    emit failed();
}

void ParametersCommandMachine::stopStateMachine()
{
    // The exchange runs in a state machine of its own, so stopping this one does not stop it.
    if (m_singleCommandMachine && m_singleCommandMachine->isRunning())
        m_singleCommandMachine->stop();
}
