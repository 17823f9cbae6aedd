/*
 * Runs one write and its read-back through a QStateMachine and succeeds only when both replies
 * carried the same non-empty block, or when verification is off. Entering a state does that
 * state's work; the work either emits one of the machine's own signals or queues a request, after
 * which the protocol's allCommandsReceived moves the run on. The protocol's last written and last
 * read data are the shared state: they are emptied at the start and compared at the end. Protocol,
 * payloads and the verify flag must be set before the machine is started.
 */
#include "sensor/machines/singlecommandmachine.h"

#include "device/protocol/abstractprotocol.h"

#include <QCoreApplication>
#include <QFinalState>
#include <QState>

SingleCommandMachine::SingleCommandMachine(QObject *parent)
    : QStateMachine(parent)
{
}

// The graph is built here and not in the constructor because its transitions need the protocol as
// their sender. The protocol is not owned: the QPointer turns null when it is deleted.
void SingleCommandMachine::setProtocol(AbstractProtocol *protocol)
{
    if (!protocol)
        return;
    if (m_protocol)
        disconnect(m_protocol, nullptr, this, nullptr);
    m_protocol = protocol;
    buildGraph();
}

AbstractProtocol *SingleCommandMachine::protocol() const
{
    return m_protocol;
}

void SingleCommandMachine::buildGraph()
{
    auto *start = new QState(this);
    auto *writing = new QState(this);
    auto *reading = new QState(this);
    auto *verifying = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancel = new QFinalState(this);

    start->addTransition(this, &SingleCommandMachine::singleCommandReady, writing);
    // Short way out for a run with verification off: enterStartState() emits verifySucceeded and
    // nothing is sent.
    start->addTransition(this, &SingleCommandMachine::verifySucceeded, end);
    // The same protocol signal drives this step and the next one; only the transition of the
    // active state reacts, so the first arrival ends the write and the second ends the read.
    writing->addTransition(m_protocol, &AbstractProtocol::allCommandsReceived, reading);
    reading->addTransition(m_protocol, &AbstractProtocol::allCommandsReceived, verifying);
    verifying->addTransition(this, &SingleCommandMachine::verifySucceeded, end);
    // Each working state needs these exits, or a protocol error in that state would leave the run
    // waiting for a reply.
    for (QState *state : {start, writing, reading, verifying}) {
        state->addTransition(this, &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(m_protocol, &AbstractProtocol::behavingStrangeError, error);
        state->addTransition(m_protocol, &AbstractProtocol::retryCountError, error);
    }
    setInitialState(start);

    connect(start, &QState::entered, this, &SingleCommandMachine::enterStartState);
    connect(writing, &QState::entered, this, &SingleCommandMachine::enterWritingState);
    connect(reading, &QState::entered, this, &SingleCommandMachine::enterReadingState);
    connect(verifying, &QState::entered, this, &SingleCommandMachine::enterVerifyingState);
    connect(end, &QState::entered, this, &SingleCommandMachine::enterEndState);
    connect(cancel, &QState::entered, this, &SingleCommandMachine::enterCancelState);
    connect(error, &QState::entered, this, &SingleCommandMachine::enterErrorState);
}

void SingleCommandMachine::setWriteCommand(const QByteArray &payload)
{
    m_writeCommand = payload;
}

void SingleCommandMachine::setReadCommand(const QByteArray &payload)
{
    m_readCommand = payload;
}

void SingleCommandMachine::setVerifyEnabled(bool enabled)
{
    m_verifyEnabled = enabled;
}

bool SingleCommandMachine::isVerifyEnabled() const
{
    return m_verifyEnabled;
}

bool SingleCommandMachine::isSucceeded() const
{
    return m_success;
}

// Does not move the run itself. If the write is already awaiting its reply, the run still goes on
// to the reading state, where enqueue() sees the flag and ends it in error.
void SingleCommandMachine::withdraw()
{
    m_withdrawn = true;
    if (!m_protocol)
        return;
    for (const QByteArray &payload : {m_writeCommand, m_readCommand}) {
        if (!payload.isEmpty())
            m_protocol->withdrawCommand(payload);
    }
}

// Only lifts the block; requests that withdraw() took out are not queued again.
void SingleCommandMachine::release()
{
    m_withdrawn = false;
}

bool SingleCommandMachine::isWithdrawn() const
{
    return m_withdrawn;
}

void SingleCommandMachine::enterStartState()
{
    m_success = false;
    // Tested before the verify flag, so a withdrawn machine ends in error even when verification
    // is off.
    if (m_withdrawn) {
        emit jumpToErrorState();
        return;
    }
    // What an earlier exchange left behind must never pass for this write's echo or read-back.
    if (m_protocol) {
        m_protocol->setLastWrittenData(QByteArray());
        m_protocol->setLastReadData(QByteArray());
    }
    // A run with only one of the two payloads fails here, before anything is written that could
    // not be read back.
    if (!m_verifyEnabled)
        emit verifySucceeded();
    else if (!m_writeCommand.isEmpty() && !m_readCommand.isEmpty())
        emit singleCommandReady();
    else
        emit jumpToErrorState();
}

void SingleCommandMachine::enterWritingState()
{
    if (!m_protocol) {
        emit jumpToErrorState();
        return;
    }
    enqueue(m_writeCommand);
}

void SingleCommandMachine::enterReadingState()
{
    if (!m_protocol) {
        emit jumpToErrorState();
        return;
    }
    enqueue(m_readCommand);
}

// Callers check m_protocol first. The flag is tested again here because withdraw() may have been
// called after the start state was passed.
void SingleCommandMachine::enqueue(const QByteArray &payload)
{
    if (m_withdrawn) {
        emit jumpToErrorState();
        return;
    }
    m_protocol->enqueueCommand(payload);
    // Only a reply or a time-out moves the exchange on; a request that never reached the
    // link (no link, link closed) gets neither.
    if (m_protocol->hasRequestOnItsWay())
        return;
    m_protocol->reportError(QStringLiteral("Write error:"),
                            QStringLiteral("the request could not be sent to the scanner"));
    emit jumpToErrorState();
}

void SingleCommandMachine::enterVerifyingState()
{
    if (!m_protocol) {
        emit jumpToErrorState();
        return;
    }
    // Handlers run from here may delete the protocol, which is why it is checked a second time
    // before use.
    QCoreApplication::processEvents();
    if (!m_protocol) {
        emit jumpToErrorState();
        return;
    }
    const QByteArray written = m_protocol->lastWrittenData();
    const QByteArray read = m_protocol->lastReadData();
    // A reply that carried no block verifies nothing.
    if (written == read && !written.isEmpty()) {
        emit verifySucceeded();
        return;
    }
    // The two-argument arg() fills both places in one pass, so a "%2" inside the written block is
    // not taken for a placeholder.
    m_protocol->reportError(QStringLiteral("Verification error:"),
                            QStringLiteral("write:%1 read:%2")
                                .arg(QString::fromLatin1(written), QString::fromLatin1(read)));
    emit jumpToErrorState();
}

// The flag is set before the signal so that listeners already see isSucceeded() as true. The
// machine is still running at this point; a restart has to wait for QStateMachine::finished().
void SingleCommandMachine::enterEndState()
{
    m_success = true;
    emit succeeded();
}

void SingleCommandMachine::enterCancelState()
{
    m_success = false;
    emit failed();
}

// Withdrawal, a failed send, a mismatch and protocol errors all end here and are announced by
// singleCommandCancelled().
void SingleCommandMachine::enterErrorState()
{
    m_success = false;
    emit singleCommandCancelled();
}
