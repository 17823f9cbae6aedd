/*
 * Reads the firmware version in up to two attempts: it sends a first request and, if the protocol
 * reports an error, falls back to the general version read command. Protocol signals are relayed
 * through the machine's own signals, which drive the transitions. setProtocol has to come before
 * the start, as it builds the states and connections; releaseProtocol takes both down again.
 */
#include "sensor/protocol/versionreadmachine_t05_ver2_1_plus.h"

#include "sensor/protocol/safetyprotocol.h"

#include <QFinalState>
#include <QState>

VersionReadMachine_t05_Ver2_1_plus::VersionReadMachine_t05_Ver2_1_plus(SafetyProtocol *parent)
    : VersionReadMachine(parent)
{
}

void VersionReadMachine_t05_Ver2_1_plus::setProtocol(SafetyProtocol *protocol)
{
    if (!protocol)
        return;
    // Clears the old states and connections first, so setting a protocol twice does not double
    // them. A null protocol changes nothing.
    releaseProtocol();
    m_protocol = protocol;
    buildStates();
    // Not queued, unlike the relays below: within one thread the version is stored before the
    // machine moves, so lastVersion() is filled when succeeded is emitted.
    connect(protocol, &SafetyProtocol::versionReadDone, this,
            [this](const QByteArrayList &version) { m_lastVersion = version; });
    // A machine moves at once when a signal it waits for is emitted; queued, it moves only
    // after the engine has done with the reply.
    using Self = VersionReadMachine_t05_Ver2_1_plus;
    connect(protocol, &SafetyProtocol::versionReadDone, this, &Self::protocolVersionRead, Qt::QueuedConnection);
    connect(protocol, &SafetyProtocol::versionTypeInvalid, this, &Self::protocolVersionInvalid, Qt::QueuedConnection);
    connect(protocol, &AbstractProtocol::errorDetected, this, &Self::protocolErrorDetected, Qt::QueuedConnection);
    connect(protocol, &AbstractProtocol::behavingStrangeError, this, &Self::protocolFailed, Qt::QueuedConnection);
    connect(protocol, &AbstractProtocol::retryCountError, this, &Self::protocolFailed, Qt::QueuedConnection);
}

SafetyProtocol *VersionReadMachine_t05_Ver2_1_plus::protocol() const
{
    return m_protocol;
}

void VersionReadMachine_t05_Ver2_1_plus::releaseProtocol()
{
    if (isRunning())
        stop();
    if (m_protocol)
        disconnect(m_protocol, nullptr, this, nullptr);
    removeStates();
    m_protocol = nullptr;
}

QByteArrayList VersionReadMachine_t05_Ver2_1_plus::lastVersion() const
{
    return m_lastVersion;
}

void VersionReadMachine_t05_Ver2_1_plus::buildStates()
{
    using Self = VersionReadMachine_t05_Ver2_1_plus;
    m_vr31 = new QState(this);
    auto *vr00 = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *invalid = new QFinalState(this);
    setInitialState(m_vr31);

    connect(m_vr31, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterVR21PlusTransmitState);
    connect(vr00, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterVR00TransmitState);
    connect(end, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterEndState);
    connect(error, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterErrorState);
    connect(invalid, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterVersionInvalidState);

    m_vr31->addTransition(this, &Self::protocolVersionRead, end);
    m_vr31->addTransition(this, &Self::protocolVersionInvalid, invalid);
    // An error report leads to the second request, while protocolFailed ends the read at once. The
    // second state has no transition for an error report, so a late one from the first request
    // does not end it.
    m_vr31->addTransition(this, &Self::protocolErrorDetected, vr00);
    m_vr31->addTransition(this, &Self::protocolFailed, error);
    m_vr31->addTransition(this, &VersionReadMachine::cancelled, invalid);
    vr00->addTransition(this, &Self::protocolVersionRead, end);
    vr00->addTransition(this, &Self::protocolVersionInvalid, invalid);
    vr00->addTransition(this, &Self::protocolFailed, error);
    vr00->addTransition(this, &VersionReadMachine::cancelled, invalid);
}

void VersionReadMachine_t05_Ver2_1_plus::removeStates()
{
    const QList<QAbstractState *> states = findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractState *state : states) {
        // removeState hands ownership back to the caller, so the state must be deleted here.
        removeState(state);
        delete state;
    }
    m_vr31 = nullptr;
}

void VersionReadMachine_t05_Ver2_1_plus::enterVR21PlusTransmitState()
{
    // Resets the result of an earlier run. The stored version is not cleared, so lastVersion()
    // belongs to this run only after success.
    setSuccess(false);
    if (m_protocol)
        m_protocol->enqueueCommand(firstRequest);
}

void VersionReadMachine_t05_Ver2_1_plus::enterVR00TransmitState()
{
    if (!m_protocol)
        return;
    // Drops what is still queued, so that the fallback request does not wait behind it.
    m_protocol->clearCommandQueue();
    m_protocol->enqueueCommand(SafetyProtocolCommand::versionReadCommand());
}

void VersionReadMachine_t05_Ver2_1_plus::enterEndState()
{
    setSuccess(true);
    emit succeeded();
}

void VersionReadMachine_t05_Ver2_1_plus::enterErrorState()
{
    if (m_protocol)
        m_protocol->clearCommandQueue();
    setSuccess(false);
    emit failed();
}

// Ends with success false and without the failed signal, which sets a cancelled or invalid read
// apart from a communication failure.
void VersionReadMachine_t05_Ver2_1_plus::enterVersionInvalidState()
{
    if (m_protocol)
        m_protocol->clearCommandQueue();
    setSuccess(false);
}
