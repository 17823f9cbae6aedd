#pragma once

#include "device/replies/safetyprotocolcommand.h"
#include "model/records/sensortypeinformation.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>

#include <functional>
#include <QVector>

class AreaObject;
class AreasCommandMachine;
class ParametersCommandMachine;
class SafetyProtocol;

namespace SafetyData {
class SafetySensorSettings;
}

// Transmits a whole configuration inside one flash write: "FS00", every settings block
// written and verified, every region written and verified, then "FE00" and "FE01". Only
// the success reply to "FE01" ends a run in success. Every failed or cancelled run ends the
// flash write with "FE02", the last request of the run: an end request in flight is
// answered (or given up) first, since the discard must follow it. A cancel once "FE01" has
// been requested comes too late: the reply to it decides.
// A run that fails in a step reports that step once, as it leaves the step and before
// anything of the discard: the start (flashWriteStartFailed, which then ends the report),
// the settings blocks or the kind of region being written. A cancel and a lost link report
// no step. The end of a failed run (flashWriteEndFailed) and the reply to the discard follow.
class SensorWriteMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SensorWriteMachine(QObject *parent = nullptr);

    // Once per machine; null does nothing.
    void setProtocol(SafetyProtocol *protocol);
    // Not copied: the caller keeps the settings and the areas alive until the run has ended.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreas(const AreaList &areas);
    void clearErrorState();

    int versionType() const;
    SensorTypeInformation::SensorModel sensorModel() const;
    ParametersCommandMachine *parametersMachine() const;
    AreasCommandMachine *areasMachine() const;
    // True when the last run ended in End.
    bool isSucceeded() const;

signals:
    void flashWriteStarted();
    void flashWriteFinished(SafetyProtocolCommand::ConfirmStatus status);
    void parameterWriteSucceeded();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void flashWriteStartFailed();
    void flashWriteEndFailed();
    void parameterWriteFailed();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void parameterCountUpdated(int current);
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void errorStateCleared();
    void jumpToErrorState();
    // The reply to an end request, sorted by the status it carries.
    void flashWriteCompleted();
    void flashWriteConfirmed();
    void flashWriteDiscarded();
    void flashWriteEndUnexpected();
    // Nothing of the end requests is in flight any more.
    void endRequestSettled();

private slots:
    void enterStartState();
    void enterParametersWrite();
    void enterAreasWrite();
    void completeWriteProcess();
    void confirmWriteProcess();
    void discardWriteProcess();
    void awaitEndBeforeDiscard();
    void sortFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus status);
    void enterEndState();
    void enterErrorState();
    void finishParameterWrite();
    void stopStateMachine();
    void linkLost();

private:
    enum Phase { StartPhase = 0, ParametersPhase = 1, AreasPhase = 2, EndRequestedPhase = 3 };

    void buildGraph();
    void connectRelays();
    bool linkConnected() const;
    // "FE00" or "FE01" is queued or awaited.
    bool endRequestInFlight() const;
    // Stops the step machines and the exchanges they run, so they send nothing more.
    void stopStepMachines();
    // Holds the step exchanges: whatever they queued is taken back and they send nothing
    // more in this run, even one started but not yet begun.
    void withdrawStepRequests();
    // Sends one flash-write request; when it left nothing in flight, reports why and ends the
    // run's current state in error, since no reply or time-out would ever move it on.
    void requestFlashWrite(const std::function<bool()> &request, const QString &what);
    // Emits the failure signal once per run (true when it did); later step failures of the
    // run are dropped.
    bool reportStepFailure(void (SensorWriteMachine::*failure)());
    // The failure of the step the run is leaving for the discard.
    void reportLeftStep(int phase);
    void relayStepFailure(void (AreasCommandMachine::*source)(), void (SensorWriteMachine::*failure)());

    QPointer<SafetyProtocol> m_protocol;
    ParametersCommandMachine *m_parametersMachine;
    AreasCommandMachine *m_areasMachine;
    bool m_success = false;
    int m_phase = StartPhase;
    // The run failed before the scanner had opened the flash write.
    bool m_failedInStart = false;
    // The run was cancelled from outside (clearErrorState).
    bool m_cancelRequested = false;
    // The run has reported its failed step, or has left its steps: no step failure follows.
    bool m_stepFailureReported = false;
    bool m_startFailureReported = false;
    SafetyData::SafetySensorSettings *m_settings;
};
