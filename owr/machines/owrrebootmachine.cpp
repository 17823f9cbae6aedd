/*
 * Runs the scanner restart as a Qt state machine whose steps advance on signals. Each entry method
 * emits a request or a decision, and the shared nextStateSignal moves on from whichever state is
 * active, so a surplus emission would skip a step. Without reconnect the run ends right after the
 * confirm step; with it, infoRead stores the reply in deviceState and entryCheckDeviceState either
 * finishes, fails or loops back for another poll.
 */
#include "owr/machines/owrrebootmachine.h"

#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrwait.h"
#include "owr/machines/owrstatebuilder.h"

OWR_RebootMachine::OWR_RebootMachine(QObject *parent, bool reconnectAfterRestart)
    : OWR_AbstractRebootMachine(parent)
    , reconnect(reconnectAfterRestart)
{
    QState *start = OwrStates::addState(this, &OWR_RebootMachine::entryStartState);
    QState *sendFE = OwrStates::addState(this, &OWR_RebootMachine::entrySendFEState);
    QState *reConnect = OwrStates::addState(this, &OWR_RebootMachine::entryReConnectState);
    QState *getInformation = OwrStates::addState(this, &OWR_RebootMachine::entryGetInformationState);
    QState *checkDevice = OwrStates::addState(this, &OWR_RebootMachine::entryCheckDeviceState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_RebootMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_RebootMachine::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, sendFE);
    sendFE->addTransition(this, &OWR_AbstractMachine::nextStateSignal, reConnect);
    reConnect->addTransition(this, &OWR_AbstractMachine::nextStateSignal, getInformation);
    reConnect->addTransition(this, &OWR_AbstractRebootMachine::notReConnectSignal, end);
    getInformation->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkDevice);
    checkDevice->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    checkDevice->addTransition(this, &OWR_AbstractMachine::returnStateSignal, getInformation);
    // Both final states are left out because they have no way on; a new working state must be
    // added here, or errorSignal would not move it.
    for (QState *state : {start, sendFE, reConnect, getInformation, checkDevice})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_RebootMachine::~OWR_RebootMachine() = default;

void OWR_RebootMachine::infoRead(QVector<SharpGeneralData> sharpINDatas)
{
    // Only the reply to this machine's own request counts; a late one after a stop does not.
    if (!isRunning() || !m_awaitingInformation)
        return;
    // Cleared before the reply is examined, so one request accepts one reply.
    m_awaitingInformation = false;
    // If the name occurs more than once, the last entry wins.
    for (const SharpGeneralData &entry : sharpINDatas) {
        if (OWR_AdjustParameters::informationName(entry) == QLatin1String("device_state"))
            deviceState = entry.value;
    }
    if (deviceState.isEmpty()) {
        appendErrorMessage(tr("Failed to obtain parameters."));
        log(QStringLiteral("Failed to obtain parameters."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_RebootMachine::receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    // The status is dropped and no signal is emitted, so this call by itself neither advances nor
    // fails the run.
    Q_UNUSED(status)
}

void OWR_RebootMachine::entryStartState()
{
    log(QStringLiteral("OWR_RebootMachine::entryStartState"));
    log(reconnect ? QStringLiteral("RebootType : ConfirmReboot") : QStringLiteral("RebootType : NotConnectReboot"));
    deviceState.clear();
    m_polls = 0;
    m_awaitingInformation = false;
    // An abort mark left from an earlier run would make the checks after the pauses return without
    // a signal, and the run would stall.
    clearAborted();
}

void OWR_RebootMachine::entrySendFEState()
{
    log(QStringLiteral("OWR_RebootMachine::entrySendFEState"));
    emit writeConfirmSignal();
}

void OWR_RebootMachine::entryReConnectState()
{
    log(QStringLiteral("OWR_RebootMachine::entryReConnectState"));
    if (!reconnect) {
        log(QStringLiteral("notReConnectSignal"));
        emit notReConnectSignal();
        return;
    }
    OwrWait::pause(restartWaitMs);
    // An error slot called during the pause has sent the run to Error already.
    if (isAborted() || !isRunning())
        return;
    log(QStringLiteral("reConnectSignal"));
    emit reConnectSignal();
}

void OWR_RebootMachine::entryGetInformationState()
{
    log(QStringLiteral("OWR_RebootMachine::entryGetInformationState"));
    ++m_polls;
    // Set before the emit, because a directly connected receiver may call infoRead before the emit
    // returns.
    m_awaitingInformation = true;
    emit getInformationSignal();
}

void OWR_RebootMachine::entryCheckDeviceState()
{
    log(QStringLiteral("OWR_RebootMachine::entryCheckDeviceState"));
    bool ok = false;
    // Readiness is tested before the poll limit, so a 3 on the last permitted poll still succeeds.
    // Text that is not a decimal number leaves ok false and counts as not ready.
    if (deviceState.toInt(&ok, 10) == 3 && ok) {
        emit nextStateSignal();
        return;
    }
    // A scanner that never gets ready must not hold the procedure for ever.
    if (m_polls >= maxPolls) {
        appendErrorMessage(tr("Failed to obtain parameters."));
        log(QStringLiteral("Failed to obtain parameters."));
        emit errorSignal();
        return;
    }
    // With 100 polls there are at most 99 of these 3-second pauses, 297 seconds in all, besides
    // the first 15 seconds and the reply times.
    OwrWait::pause(pollIntervalMs);
    if (isAborted() || !isRunning())
        return;
    emit returnStateSignal();
}

void OWR_RebootMachine::entryEndState()
{
    log(QStringLiteral("OWR_RebootMachine::entryEndState"));
    emit successSignal();
}

void OWR_RebootMachine::entryErrorState()
{
    log(QStringLiteral("OWR_RebootMachine::entryErrorState"));
    // A reply that arrives after the failure is then ignored by infoRead.
    m_awaitingInformation = false;
    emit failureSignal();
}
