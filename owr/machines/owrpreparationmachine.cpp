/*
 * Readies the scanner through a fixed chain of states: setting mode, threshold readout, incomplete
 * flag, threshold disabling, reboot, lockout check, then setting mode again and developer mode. An
 * entry method typically emits a request and leaves the machine waiting; the reply slot stores
 * what came back and emits nextStateSignal, which moves the chain on by one state. An errorSignal
 * leads to the error state instead, which reports failureSignal. The threshold readings and
 * disabled flags stay in place after the run ends and are reset on the next start.
 */
#include "owr/machines/owrpreparationmachine.h"

#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owr/machines/owrstatebuilder.h"

namespace {
// For this model type the low threshold is neither read nor written, and the high one is disabled
// with 0 instead of 500.
constexpr int owrRvaModelType = 1;
constexpr int owrDisabledHighThreshold = 500;
constexpr int owrDeveloperMode = 9;
} // namespace

OWR_PreparationMachine::OWR_PreparationMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_PreparationMachine::entryStartState);
    QState *settingMode = OwrStates::addState(this, &OWR_PreparationMachine::entryChangeSettingModeState);
    QState *getLow = OwrStates::addState(this, &OWR_PreparationMachine::entryGetContamiLowState);
    QState *getHigh = OwrStates::addState(this, &OWR_PreparationMachine::entryGetContamiHighState);
    QState *incomplete = OwrStates::addState(this, &OWR_PreparationMachine::entrySetContamiIncompleteState);
    QState *lowDisable = OwrStates::addState(this, &OWR_PreparationMachine::entrySetContamiLowDisableState);
    QState *highDisable = OwrStates::addState(this, &OWR_PreparationMachine::entrySetContamiHighDisableState);
    QState *reboot = OwrStates::addState(this, &OWR_PreparationMachine::entryRebootState);
    QState *getLockout = OwrStates::addState(this, &OWR_PreparationMachine::entryGetLockoutState);
    QState *checkLockout = OwrStates::addState(this, &OWR_PreparationMachine::entryCheckLockoutState);
    // Shares its entry method with the first setting mode state but is a separate state, so the
    // same request made after the reboot leads on to developer mode and not back to the threshold
    // readout.
    QState *settingModeAgain = OwrStates::addState(this, &OWR_PreparationMachine::entryChangeSettingModeState);
    QState *developerMode = OwrStates::addState(this, &OWR_PreparationMachine::entryChangeDeveloperModeState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_PreparationMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_PreparationMachine::entryErrorState);
    setInitialState(start);

    // The machine emits started once the initial state is entered, so entryStartState has reset
    // the fields before the first request goes out.
    start->addTransition(this, &QStateMachine::started, settingMode);
    const QList<QState *> chain{settingMode, getLow,     getHigh,      incomplete,       lowDisable,   highDisable,
                                reboot,      getLockout, checkLockout, settingModeAgain, developerMode};
    // Links each state to its successor: 11 states give 10 links, and the last state gets its own
    // transition to the end below. Since every link listens to the same signal, a step must emit
    // nextStateSignal exactly once; a second emission would push the following step on before its
    // reply.
    for (int i = 0; i + 1 < chain.size(); ++i)
        chain.at(i)->addTransition(this, &OWR_AbstractMachine::nextStateSignal, chain.at(i + 1));
    developerMode->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    for (QState *state : chain)
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_PreparationMachine::~OWR_PreparationMachine() = default;

void OWR_PreparationMachine::changedSettingMode()
{
    // The wait comes before the signal, so the next request is held back until it is over. This
    // applies to both setting mode steps.
    OwrWait::pause(settingModeWaitMs);
    log(QStringLiteral("OWR_PreparationMachine::changedSettingMode"));
    emit nextStateSignal();
}

void OWR_PreparationMachine::setConfigurationData(SharpGeneralData sharpCRData)
{
    log(QStringLiteral("OWR_PreparationMachine::setConfigurationData"));
    OWR_LogsManager::instance()->writeString(sharpCRData.id, sharpCRData.value);
    // The reply is matched to its threshold by the open request, 1 for low and 2 for high, not by
    // its id. The text is read as hexadecimal, so "1F4" is stored as 500. Unreadable or negative
    // text is stored as -1, and the chain still moves on.
    if (m_readRequest == 1 || m_readRequest == 2) {
        bool ok = false;
        const int value = sharpCRData.value.toInt(&ok, 16);
        (m_readRequest == 1 ? m_readLowThreshold : m_readHighThreshold) = ok && value >= 0 ? value : -1;
        m_readRequest = 0;
        emit nextStateSignal();
        return;
    }
    // A reply with no read request open ends the run in the error state.
    emit errorSignal();
}

// The acknowledgement does not say which write it belongs to; it completes whichever step is
// current, so only one write may be pending at a time.
void OWR_PreparationMachine::configurationWriteDone()
{
    log(QStringLiteral("OWR_PreparationMachine::configurationWriteDone"));
    emit nextStateSignal();
}

void OWR_PreparationMachine::rebooted()
{
    log(QStringLiteral("OWR_PreparationMachine::rebooted"));
    emit nextStateSignal();
}

void OWR_PreparationMachine::errorRebooted()
{
    log(QStringLiteral("OWR_PreparationMachine::errorRebooted"));
    appendErrorMessage(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                       + tr("If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

void OWR_PreparationMachine::setLockoutState(bool state)
{
    log(QStringLiteral("OWR_PreparationMachine::setLockoutState"));
    // Every live scan of the scanner carries its lockout state; only the answer to this
    // machine's own request may move it on.
    if (!m_awaitingLockout || !isRunning()) {
        OWR_LogsManager::instance()->writeBool(QStringLiteral("ignored/m_lockoutState"), state);
        return;
    }
    // Disarmed before moving on, so a later scan cannot overwrite the state that
    // entryCheckLockoutState is about to judge.
    m_awaitingLockout = false;
    m_lockoutState = state;
    OWR_LogsManager::instance()->writeBool(QStringLiteral("m_lockoutState"), m_lockoutState);
    emit nextStateSignal();
}

void OWR_PreparationMachine::entryStartState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryStartState"));
    m_awaitingLockout = false;
    // -1 stands for no usable reading; the low threshold keeps it when its readout is skipped.
    m_readLowThreshold = -1;
    m_readHighThreshold = -1;
    m_lowDisabled = false;
    m_highDisabled = false;
}

void OWR_PreparationMachine::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_PreparationMachine::entryGetContamiLowState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetContamiLowState"));
    if (OWR_AdjustParameters::instance()->modelType() == owrRvaModelType) {
        emit nextStateSignal();
        return;
    }
    // Set before the signal, because a directly connected receiver could reply while the emit is
    // still running.
    m_readRequest = 1;
    emit getContamiLowSignal();
}

void OWR_PreparationMachine::entryGetContamiHighState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetContamiHighState"));
    m_readRequest = 2;
    emit getContamiHighSignal();
}

void OWR_PreparationMachine::entrySetContamiIncompleteState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiIncompleteState"));
    // Requested before either threshold is changed. Nothing in this machine clears the flag again,
    // not even on success.
    emit setContamiIncompleteSignal(true);
}

void OWR_PreparationMachine::entrySetContamiLowDisableState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiLowDisableState"));
    if (OWR_AdjustParameters::instance()->modelType() == owrRvaModelType) {
        emit nextStateSignal();
        return;
    }
    // Set before the write is requested, so the flag means the threshold may have been changed,
    // not that the write was confirmed.
    m_lowDisabled = true;
    emit setContamiLowThresholdSignal(0);
}

void OWR_PreparationMachine::entrySetContamiHighDisableState()
{
    log(QStringLiteral("OWR_PreparationMachine::entrySetContamiHighDisableState"));
    const int value = OWR_AdjustParameters::instance()->modelType() == owrRvaModelType ? 0 : owrDisabledHighThreshold;
    OWR_LogsManager::instance()->writeInt(QStringLiteral("writeThresholdValue"), value);
    m_highDisabled = true;
    emit setContamiHighThresholdSignal(value);
}

void OWR_PreparationMachine::entryRebootState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryRebootState"));
    emit rebootRequestSignal(ConfirmReboot);
}

void OWR_PreparationMachine::entryGetLockoutState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryGetLockoutState"));
    // Armed before the request so that an immediate answer is not discarded as an unrequested
    // scan.
    m_awaitingLockout = true;
    emit getLockoutStateSignal();
}

void OWR_PreparationMachine::entryCheckLockoutState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryCheckLockoutState"));
    OWR_LogsManager::instance()->writeBool(QStringLiteral("m_lockoutState"), m_lockoutState);
    // By now the thresholds have been written and the scanner rebooted, so a lockout ends the run
    // with the disabled flags still set.
    if (m_lockoutState) {
        appendErrorMessage(tr("Sensor is in lockout state.") + QLatin1Char('\n') + tr("Can not start adjustment."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_PreparationMachine::entryChangeDeveloperModeState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryChangeDeveloperModeState"));
    emit setDeveloperModeSignal(owrDeveloperMode);
}

void OWR_PreparationMachine::entryEndState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryEndState"));
    emit successSignal();
}

void OWR_PreparationMachine::entryErrorState()
{
    log(QStringLiteral("OWR_PreparationMachine::entryErrorState"));
    // The error may arrive while the lockout answer is outstanding; disarming keeps a late scan
    // from being taken for it.
    m_awaitingLockout = false;
    emit failureSignal();
}
