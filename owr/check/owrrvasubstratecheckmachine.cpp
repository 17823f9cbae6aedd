/*
 * Decides the substrate number from two version texts that the adjust parameters already hold,
 * without emitting a request for the scanner. There is one working state after the start: its
 * entry slot compares the versions and emits the signal that leads to the success end or to the
 * error end. The number is cleared at each start, so the result of an earlier run cannot carry
 * over.
 */
#include "owr/check/owrrvasubstratecheckmachine.h"

#include "owr/machines/owrstatebuilder.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"

OWR_RVASubstrateCheckMachine::OWR_RVASubstrateCheckMachine(QObject *parent)
    : OWR_AbstractSubstrateCheckMachine(parent)
{
    buildStateMachine();
}

OWR_RVASubstrateCheckMachine::~OWR_RVASubstrateCheckMachine() = default;

void OWR_RVASubstrateCheckMachine::buildStateMachine()
{
    QState *start = OwrStates::addState(this, &OWR_RVASubstrateCheckMachine::entryStartState);
    QState *version = OwrStates::addState(this, &OWR_RVASubstrateCheckMachine::entryCheckCVVersionState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_RVASubstrateCheckMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_RVASubstrateCheckMachine::entryErrorState);
    setInitialState(start);
    // QStateMachine emits started once the initial state has been entered, so the reset in
    // entryStartState comes before the version check.
    start->addTransition(this, &QStateMachine::started, version);
    version->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : {start, version})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

void OWR_RVASubstrateCheckMachine::entryStartState()
{
    log(QStringLiteral("OWR_RVASubstrateCheckMachine::entryStartState"));
    m_substrateNumber = NoSelect;
}

void OWR_RVASubstrateCheckMachine::entryCheckCVVersionState()
{
    log(QStringLiteral("OWR_RVASubstrateCheckMachine::entryCheckCVVersionState"));
    const QString cpu = OWR_AdjustParameters::instance()->cpuContamiVersion();
    const QString fpga = OWR_AdjustParameters::instance()->fpgaContamiVersion();
    OWR_LogsManager::instance()->writeString(QStringLiteral("cpuContamiVersion"), cpu);
    OWR_LogsManager::instance()->writeString(QStringLiteral("fpgaContamiVersion"), fpga);
    if (cpu == QLatin1String("01") && fpga == QLatin1String("01"))
        m_substrateNumber = No4;
    // Still NoSelect means that the pair was not matched: "01" with "02", or two empty texts, end
    // in the error state.
    if (m_substrateNumber == NoSelect) {
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_RVASubstrateCheckMachine::entryEndState()
{
    log(QStringLiteral("OWR_RVASubstrateCheckMachine::entryEndState"));
    // The success end is reached only after a match, so the number logged here is No4.
    OWR_LogsManager::instance()->writeString(QStringLiteral("m_substrateNumber"), substrateText(m_substrateNumber));
    emit successSignal();
}

void OWR_RVASubstrateCheckMachine::entryErrorState()
{
    log(QStringLiteral("OWR_RVASubstrateCheckMachine::entryErrorState"));
    emit failureSignal();
}
