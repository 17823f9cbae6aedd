#include "sensor/machines/sensorwritemachine.h"

#include "device/link/kconnection.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regiontype.h"
#include "sensor/machines/areascommandmachine.h"
#include "sensor/machines/parameterscommandmachine.h"
#include "sensor/machines/singlecommandmachine.h"
#include "sensor/protocol/safetyprotocol.h"

#include <QFinalState>
#include <QState>

SensorWriteMachine::SensorWriteMachine(QObject *parent)
    : QStateMachine(parent)
    , m_parametersMachine(new ParametersCommandMachine(parent ? parent : this))
    , m_areasMachine(new AreasCommandMachine(parent ? parent : this))
    , m_settings(new SafetyData::SafetySensorSettings(parent ? parent : this))
{
    connect(this, &QStateMachine::stopped, this, &SensorWriteMachine::stopStateMachine);
}

void SensorWriteMachine::setProtocol(SafetyProtocol *protocol)
{
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_parametersMachine->setProtocol(protocol);
    m_areasMachine->setProtocol(protocol);
    buildGraph();
    connectRelays();
}

void SensorWriteMachine::buildGraph()
{
    auto *start = new QState(this);
    auto *parameters = new QState(this);
    auto *areas = new QState(this);
    auto *complete = new QState(this);
    auto *confirm = new QState(this);
    // A failure or a cancel with an end request in flight: its reply (or its end by the
    // retry limit) is awaited, then the flash write is discarded.
    auto *closing = new QState(this);
    auto *discard = new QState(this);
    auto *end = new QFinalState(this);
    auto *errorFinal = new QFinalState(this);

    start->addTransition(m_protocol, &SafetyProtocol::flashWriteStarted, parameters);
    parameters->addTransition(m_parametersMachine, &QStateMachine::finished, areas);
    parameters->addTransition(m_parametersMachine, &ParametersCommandMachine::cancelled, discard);
    parameters->addTransition(m_parametersMachine, &ParametersCommandMachine::failed, discard);
    parameters->addTransition(m_parametersMachine, &ParametersCommandMachine::jumpToErrorState, discard);
    areas->addTransition(m_areasMachine, &QStateMachine::finished, complete);
    areas->addTransition(m_areasMachine, &AreasCommandMachine::machineCancelled, discard);
    areas->addTransition(m_areasMachine, &AreasCommandMachine::failed, discard);
    areas->addTransition(m_areasMachine, &AreasCommandMachine::jumpToErrorState, discard);
    // Each end step moves on only on the success reply to its own request.
    complete->addTransition(this, &SensorWriteMachine::flashWriteCompleted, confirm);
    confirm->addTransition(this, &SensorWriteMachine::flashWriteConfirmed, end);
    for (QState *state : {complete, confirm}) {
        for (void (SensorWriteMachine::*trigger)() :
             {&SensorWriteMachine::flashWriteEndUnexpected, &SensorWriteMachine::jumpToErrorState}) {
            state->addTransition(this, trigger, closing);
        }
        state->addTransition(m_protocol, &SafetyProtocol::retryCountError, closing);
        state->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, closing);
    }
    // A cancel with the confirmation on its way comes too late: the scanner may be taking
    // the new configuration already, and its answer tells which way the write went.
    complete->addTransition(this, &SensorWriteMachine::errorStateCleared, closing);
    for (void (SensorWriteMachine::*trigger)() :
         {&SensorWriteMachine::endRequestSettled, &SensorWriteMachine::flashWriteCompleted,
          &SensorWriteMachine::flashWriteConfirmed, &SensorWriteMachine::flashWriteDiscarded,
          &SensorWriteMachine::flashWriteEndUnexpected, &SensorWriteMachine::jumpToErrorState}) {
        closing->addTransition(this, trigger, discard);
    }
    closing->addTransition(m_protocol, &SafetyProtocol::retryCountError, discard);
    closing->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, discard);
    // The discard ends the run with its own reply.
    discard->addTransition(this, &SensorWriteMachine::flashWriteDiscarded, errorFinal);
    for (QState *state : {start, parameters, areas, discard}) {
        QAbstractState *to = state == discard ? static_cast<QAbstractState *>(errorFinal) : discard;
        state->addTransition(this, &SensorWriteMachine::errorStateCleared, to);
        state->addTransition(this, &SensorWriteMachine::jumpToErrorState, to);
        state->addTransition(m_protocol, &SafetyProtocol::retryCountError, to);
        state->addTransition(m_protocol, &SafetyProtocol::behavingStrangeError, to);
    }
    setInitialState(start);

    connect(start, &QState::entered, this, &SensorWriteMachine::enterStartState);
    connect(parameters, &QState::entered, this, &SensorWriteMachine::enterParametersWrite);
    connect(areas, &QState::entered, this, &SensorWriteMachine::enterAreasWrite);
    connect(complete, &QState::entered, this, &SensorWriteMachine::completeWriteProcess);
    connect(confirm, &QState::entered, this, &SensorWriteMachine::confirmWriteProcess);
    connect(closing, &QState::entered, this, &SensorWriteMachine::awaitEndBeforeDiscard);
    connect(discard, &QState::entered, this, &SensorWriteMachine::discardWriteProcess);
    connect(end, &QState::entered, this, &SensorWriteMachine::enterEndState);
    connect(errorFinal, &QState::entered, this, &SensorWriteMachine::enterErrorState);
}

void SensorWriteMachine::connectRelays()
{
    connect(m_protocol, &SafetyProtocol::flashWriteStarted, this, &SensorWriteMachine::flashWriteStarted);
    connect(m_protocol, &SafetyProtocol::flashWriteEnded, this, &SensorWriteMachine::flashWriteFinished);
    connect(m_protocol, &SafetyProtocol::flashWriteEnded, this, &SensorWriteMachine::sortFlashWriteEnd);

    connect(m_parametersMachine, &QStateMachine::finished, this, &SensorWriteMachine::finishParameterWrite);
    connect(m_parametersMachine, &ParametersCommandMachine::parameterCountUpdated, this,
            &SensorWriteMachine::parameterCountUpdated);

    AreasCommandMachine *a = m_areasMachine;
    connect(a, &AreasCommandMachine::referenceAreaWriteSucceeded, this, &SensorWriteMachine::referenceAreaWriteSucceeded);
    connect(a, &AreasCommandMachine::protectAreaWriteSucceeded, this, &SensorWriteMachine::protectAreaWriteSucceeded);
    connect(a, &AreasCommandMachine::warningAreaWriteSucceeded, this, &SensorWriteMachine::warningAreaWriteSucceeded);
    connect(a, &AreasCommandMachine::mutingAreaWriteSucceeded, this, &SensorWriteMachine::mutingAreaWriteSucceeded);
    relayStepFailure(&AreasCommandMachine::referenceAreaWriteFailed, &SensorWriteMachine::referenceAreaWriteFailed);
    relayStepFailure(&AreasCommandMachine::protectAreaWriteFailed, &SensorWriteMachine::protectAreaWriteFailed);
    relayStepFailure(&AreasCommandMachine::warningAreaWriteFailed, &SensorWriteMachine::warningAreaWriteFailed);
    relayStepFailure(&AreasCommandMachine::mutingAreaWriteFailed, &SensorWriteMachine::mutingAreaWriteFailed);
    connect(a, &AreasCommandMachine::referenceAreaCountUpdated, this, &SensorWriteMachine::referenceAreaCountUpdated);
    connect(a, &AreasCommandMachine::protectionAreaCountUpdated, this,
            &SensorWriteMachine::protectionAreaCountUpdated);
    connect(a, &AreasCommandMachine::warningAreaCountUpdated, this, &SensorWriteMachine::warningAreaCountUpdated);
    connect(a, &AreasCommandMachine::mutingAreaCountUpdated, this, &SensorWriteMachine::mutingAreaCountUpdated);
}

void SensorWriteMachine::relayStepFailure(void (AreasCommandMachine::*source)(),
                                          void (SensorWriteMachine::*failure)())
{
    connect(m_areasMachine, source, this, [this, failure] { reportStepFailure(failure); });
}

bool SensorWriteMachine::reportStepFailure(void (SensorWriteMachine::*failure)())
{
    if (m_stepFailureReported)
        return false;
    m_stepFailureReported = true;
    emit(this->*failure)();
    return true;
}

void SensorWriteMachine::reportLeftStep(int phase)
{
    switch (phase) {
    case StartPhase:
        m_startFailureReported = reportStepFailure(&SensorWriteMachine::flashWriteStartFailed);
        break;
    case ParametersPhase:
        reportStepFailure(&SensorWriteMachine::parameterWriteFailed);
        break;
    case AreasPhase:
        switch (m_areasMachine->currentTask()) {
        case RegionType::ReferenceRegion:
            reportStepFailure(&SensorWriteMachine::referenceAreaWriteFailed);
            break;
        case RegionType::ProtectionRegion:
            reportStepFailure(&SensorWriteMachine::protectAreaWriteFailed);
            break;
        case RegionType::WarningRegion:
            reportStepFailure(&SensorWriteMachine::warningAreaWriteFailed);
            break;
        case RegionType::MutingRegion:
            reportStepFailure(&SensorWriteMachine::mutingAreaWriteFailed);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // Whatever a step machine still says of this run comes after its end.
    m_stepFailureReported = true;
}

void SensorWriteMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void SensorWriteMachine::setAreas(const AreaList &areas)
{
    m_parametersMachine->setAreas(areas);
    m_areasMachine->setAreas(areas);
}

void SensorWriteMachine::clearErrorState()
{
    m_cancelRequested = true;
    emit errorStateCleared();
}

int SensorWriteMachine::versionType() const
{
    return m_parametersMachine ? m_parametersMachine->versionType() : -1;
}

SensorTypeInformation::SensorModel SensorWriteMachine::sensorModel() const
{
    return m_parametersMachine ? m_parametersMachine->sensorModel() : SensorTypeInformation::SensorModel(-1);
}

ParametersCommandMachine *SensorWriteMachine::parametersMachine() const
{
    return m_parametersMachine;
}

AreasCommandMachine *SensorWriteMachine::areasMachine() const
{
    return m_areasMachine;
}

bool SensorWriteMachine::isSucceeded() const
{
    return m_success;
}

void SensorWriteMachine::enterStartState()
{
    m_success = false;
    m_failedInStart = false;
    m_cancelRequested = false;
    m_phase = StartPhase;
    m_stepFailureReported = false;
    m_startFailureReported = false;
    for (SingleCommandMachine *single :
         {m_parametersMachine->singleCommandMachine(), m_areasMachine->singleCommandMachine()}) {
        if (single)
            single->release();
    }
    if (KConnection *link = m_protocol ? m_protocol->connection() : nullptr)
        connect(link, &KConnection::disconnected, this, &SensorWriteMachine::linkLost, Qt::UniqueConnection);
    requestFlashWrite([this] { return m_protocol->startFlashWrite(); }, QStringLiteral("start"));
}

void SensorWriteMachine::enterParametersWrite()
{
    m_phase = ParametersPhase;
    if (!m_parametersMachine || m_parametersMachine->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    m_parametersMachine->setSensorSettings(m_settings);
    m_parametersMachine->start();
}

void SensorWriteMachine::enterAreasWrite()
{
    m_phase = AreasPhase;
    if (!m_areasMachine || m_areasMachine->isRunning()) {
        emit jumpToErrorState();
        return;
    }
    m_areasMachine->start();
}

void SensorWriteMachine::completeWriteProcess()
{
    m_phase = EndRequestedPhase;
    requestFlashWrite([this] { return m_protocol->endFlashWrite(SafetyProtocolCommand::Complete); },
                      QStringLiteral("end"));
}

void SensorWriteMachine::confirmWriteProcess()
{
    m_phase = EndRequestedPhase;
    requestFlashWrite([this] { return m_protocol->endFlashWrite(SafetyProtocolCommand::Confirm); },
                      QStringLiteral("confirmation"));
}

void SensorWriteMachine::sortFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus status)
{
    if (!isRunning())
        return;
    switch (status) {
    case SafetyProtocolCommand::Complete:
        emit flashWriteCompleted();
        break;
    case SafetyProtocolCommand::Confirm:
        emit flashWriteConfirmed();
        break;
    case SafetyProtocolCommand::Discard:
        emit flashWriteDiscarded();
        break;
    default:
        emit flashWriteEndUnexpected();
        break;
    }
}

bool SensorWriteMachine::endRequestInFlight() const
{
    if (!m_protocol)
        return false;
    const QList<QByteArray> pending = m_protocol->awaitingList() + m_protocol->sendQueue();
    for (SafetyProtocolCommand::ConfirmStatus status :
         {SafetyProtocolCommand::Complete, SafetyProtocolCommand::Confirm}) {
        if (pending.contains(SafetyProtocolCommand::flashEndCommand(status)))
            return true;
    }
    return false;
}

void SensorWriteMachine::awaitEndBeforeDiscard()
{
    stopStepMachines();
    // The end request was answered, given up or never sent, or the link went: nothing to
    // wait for.
    if (!linkConnected() || !endRequestInFlight())
        emit endRequestSettled();
}

void SensorWriteMachine::discardWriteProcess()
{
    m_failedInStart = m_phase == StartPhase;
    // The failed step is told before the discard goes out, so its reply and the end of the
    // run follow it. A cancel is no failure of a step, and over a lost link nobody knows
    // what the step did.
    if (!m_cancelRequested && linkConnected())
        reportLeftStep(m_phase);
    m_stepFailureReported = true;
    m_phase = EndRequestedPhase;
    // Nothing of the write may reach the scanner after the discard.
    withdrawStepRequests();
    if (m_cancelRequested)
        stopStepMachines();
    // Nothing can be thrown away over a lost link (the scanner drops a flash write whose
    // link went); a discard the caller queued already ends the run with its reply.
    if (!linkConnected()) {
        emit jumpToErrorState();
        return;
    }
    const QByteArray discard = SafetyProtocolCommand::flashEndCommand(SafetyProtocolCommand::Discard);
    if (m_protocol->awaitingList().contains(discard) || m_protocol->sendQueue().contains(discard))
        return;
    requestFlashWrite([this] { return m_protocol->endFlashWrite(SafetyProtocolCommand::Discard); },
                      QStringLiteral("discard"));
}

void SensorWriteMachine::withdrawStepRequests()
{
    for (SingleCommandMachine *single :
         {m_parametersMachine->singleCommandMachine(), m_areasMachine->singleCommandMachine()}) {
        if (single)
            single->withdraw();
    }
}

void SensorWriteMachine::stopStepMachines()
{
    withdrawStepRequests();
    // A cancel leaves the step machines running, unaware. Stopped here, with the exchange
    // they run, they send nothing after the discard, where the scanner would take it outside
    // any flash write: a request in flight is answered before the discard, inside the flash
    // write being thrown away, and its read-back stays home. A stop only takes effect once
    // control is back in the event loop, and a step machine may be waiting inside its own
    // step for the exchange: so the exchange is stopped directly too.
    for (QStateMachine *step : {static_cast<QStateMachine *>(m_parametersMachine),
                                static_cast<QStateMachine *>(m_areasMachine),
                                static_cast<QStateMachine *>(m_parametersMachine->singleCommandMachine()),
                                static_cast<QStateMachine *>(m_areasMachine->singleCommandMachine())}) {
        if (step && step->isRunning())
            step->stop();
    }
}

void SensorWriteMachine::requestFlashWrite(const std::function<bool()> &request, const QString &what)
{
    if (m_protocol && request() && m_protocol->hasRequestOnItsWay())
        return;
    if (m_protocol) {
        m_protocol->reportError(QStringLiteral("Write error:"),
                                QStringLiteral("the flash write %1 request could not be sent to the scanner").arg(what));
    }
    emit jumpToErrorState();
}

void SensorWriteMachine::enterEndState()
{
    m_success = true;
}

void SensorWriteMachine::linkLost()
{
    // The engine keeps no time-out for a request of a lost link. Looked at once the reply
    // that came before the loss has moved the machine on: a scanner that restarts after a
    // confirmed write drops the link right after its answer.
    QMetaObject::invokeMethod(this, [this] {
        if (!isRunning() || !m_protocol)
            return;
        m_protocol->reportError(QStringLiteral("Write error:"), QStringLiteral("the link to the scanner was lost"));
        // Their requests will never be answered either.
        stopStateMachine();
        emit jumpToErrorState();
    }, Qt::QueuedConnection);
}

bool SensorWriteMachine::linkConnected() const
{
    KConnection *link = m_protocol ? m_protocol->connection() : nullptr;
    return link && link->isConnected();
}

void SensorWriteMachine::enterErrorState()
{
    m_success = false;
    // A run that failed before the flash write was open reports that; every other failed
    // run reports the end of the flash write as failed.
    if (m_failedInStart) {
        if (!m_startFailureReported)
            emit flashWriteStartFailed();
    } else {
        emit flashWriteEndFailed();
    }
}

void SensorWriteMachine::finishParameterWrite()
{
    if (m_parametersMachine->isSucceeded()) {
        emit parameterWriteSucceeded();
        return;
    }
    // Told before the run ends, unless the run told it already when it left the step.
    reportStepFailure(&SensorWriteMachine::parameterWriteFailed);
    emit jumpToErrorState();
}

void SensorWriteMachine::stopStateMachine()
{
    if (m_parametersMachine->isRunning())
        m_parametersMachine->stop();
    if (m_areasMachine->isRunning())
        m_areasMachine->stop();
}
