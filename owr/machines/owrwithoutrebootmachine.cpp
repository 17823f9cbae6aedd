/*
 * Asks for the end of the flash write without a restart and waits for the scanner's answer. The
 * request leaves on entry to the second state, and m_awaitingFlashEnd marks the time in which an
 * answer is expected. After the answer and a short wait the machine ends in success.
 */
#include "owr/machines/owrwithoutrebootmachine.h"

#include "owr/replacement/owrwait.h"
#include "owr/machines/owrstatebuilder.h"

OWR_WithOutRebootMachine::OWR_WithOutRebootMachine(QObject *parent)
    : OWR_AbstractRebootMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_WithOutRebootMachine::entryStartState);
    QState *sendFE = OwrStates::addState(this, &OWR_WithOutRebootMachine::entrySendFEState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_WithOutRebootMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_WithOutRebootMachine::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, sendFE);
    sendFE->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    sendFE->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_WithOutRebootMachine::~OWR_WithOutRebootMachine() = default;

void OWR_WithOutRebootMachine::infoRead(QVector<SharpGeneralData> sharpINDatas)
{
    // With no restart there is no scanner information to wait for, so what the dialog passes on is
    // dropped.
    Q_UNUSED(sharpINDatas)
}

void OWR_WithOutRebootMachine::receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    Q_UNUSED(status)
    // Only the answer to this machine's own request counts; a late one after a stop does not.
    if (!isRunning() || !m_awaitingFlashEnd)
        return;
    // Cleared before the wait, so a second answer arriving during it is ignored.
    m_awaitingFlashEnd = false;
    log(QStringLiteral("OWR_WithOutRebootMachine::receiveFlashEndCommand"));
    OwrWait::pause(settleWaitMs);
    // A stop or an abort may have come during the wait, so both are tested again.
    if (isAborted() || !isRunning())
        return;
    emit nextStateSignal();
}

void OWR_WithOutRebootMachine::entryStartState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryStartState"));
    log(QStringLiteral("RebootType : WithOutReboot"));
    // The dialog starts the same object for each such request, so marks left by an earlier run are
    // reset here.
    m_awaitingFlashEnd = false;
    clearAborted();
}

void OWR_WithOutRebootMachine::entrySendFEState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entrySendFEState"));
    // Set before the request goes out, so that even an answer delivered within the emit is
    // accepted.
    m_awaitingFlashEnd = true;
    emit writeConfirmWithOutRebootSignal();
}

void OWR_WithOutRebootMachine::entryEndState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryEndState"));
    emit successSignal();
}

void OWR_WithOutRebootMachine::entryErrorState()
{
    log(QStringLiteral("OWR_WithOutRebootMachine::entryErrorState"));
    m_awaitingFlashEnd = false;
    emit failureSignal();
}
