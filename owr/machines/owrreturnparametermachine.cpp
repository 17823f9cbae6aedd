/*
 * Writes the working parameters back to the scanner one request at a time. Each entry method emits
 * one request, or skips its step by emitting nextStateSignal itself, and the machine stays in that
 * state until a step or error signal arrives. The inherited threshold and table fields steer the
 * run, so they must be set before it starts. An optional branch writes the table, reads it back
 * and compares it before rejoining the main chain at the low threshold. Any errorSignal in a
 * working state leads to the error state, which reports failure.
 */
#include "owr/machines/owrreturnparametermachine.h"

#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/machines/owrcontamitablecheck.h"
#include "owr/machines/owrstatebuilder.h"

namespace {
// Model type for which entrySetContamiIncompleteState leaves the flag unwritten when a table has
// been written back.
constexpr int returnRvaModelType = 1;
}

OWR_ReturnParameterMachine::OWR_ReturnParameterMachine(QObject *parent)
    : OWR_AbstractReturnParameterMachine(parent)
{
    // A virtual call in a constructor resolves to this class's own version, so an override in a
    // subclass would not run here. The No1 to No4 subclasses share this graph and differ in their
    // thresholds.
    buildStateMachine();
}

OWR_ReturnParameterMachine::~OWR_ReturnParameterMachine() = default;

// Builds the graph once per object. The order of the next() calls below is the order in which the
// scanner is written, so moving a line changes the write sequence.
void OWR_ReturnParameterMachine::buildStateMachine()
{
    QState *start = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryStartState);
    QState *reConnection = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryReConnectionState);
    QState *settingMode = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryChangeSettingModeState);
    QState *flashWrite = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetFlashWriteStartState);
    QState *checkTable = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryCheckContamiTableWriteState);
    QState *writeTable = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryWriteContamiTableState);
    QState *readTable = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryReadContamiTableState);
    QState *verifyTable = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryVerifyContamiTableState);
    QState *low = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiLowThresholdState);
    QState *high = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiHighThresholdState);
    QState *channel = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiCHState);
    QState *da = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiDAState);
    QState *average = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiAverageCountState);
    QState *developer = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetDeveloperModeState);
    QState *incomplete = OwrStates::addState(this, &OWR_ReturnParameterMachine::entrySetContamiIncompleteState);
    QState *crc = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryCrcCalculationState);
    QState *reboot = OwrStates::addState(this, &OWR_ReturnParameterMachine::entryRebootState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_ReturnParameterMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_ReturnParameterMachine::entryErrorState);
    setInitialState(start);

    // QStateMachine emits started after the initial state has been entered, so entryStartState has
    // finished its checks before this transition can be taken.
    start->addTransition(this, &QStateMachine::started, reConnection);
    // Links two states by the common step signal. Only the active state's transitions react, which
    // is why one signal can serve the whole chain.
    const auto next = [this](QState *from, QAbstractState *to) {
        from->addTransition(this, &OWR_AbstractMachine::nextStateSignal, to);
    };
    next(reConnection, settingMode);
    next(settingMode, flashWrite);
    next(flashWrite, checkTable);
    // This state has two exits: nextWriteContamiSignal takes the detour through write, read and
    // verify, while nextStateSignal goes straight to the low threshold.
    checkTable->addTransition(this, &OWR_AbstractReturnParameterMachine::nextWriteContamiSignal, writeTable);
    next(checkTable, low);
    next(writeTable, readTable);
    next(readTable, verifyTable);
    // The detour rejoins the main chain here, so the thresholds and all later steps run on both
    // routes.
    next(verifyTable, low);
    next(low, high);
    next(high, channel);
    next(channel, da);
    next(da, average);
    next(average, developer);
    next(developer, incomplete);
    next(incomplete, crc);
    next(crc, reboot);
    next(reboot, end);
    // A state missing from this list would ignore errorSignal and keep the run waiting, so a new
    // working state belongs here too.
    for (QState *state : {start, reConnection, settingMode, flashWrite, checkTable, writeTable, readTable, verifyTable,
                          low, high, channel, da, average, developer, incomplete, crc, reboot})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

void OWR_ReturnParameterMachine::entryStartState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryStartState"));
    // Drops the table read in an earlier run, so that verification cannot compare against old
    // data.
    m_readContamiTableValue.clear();
    // The saved table is written padded with zeros to the scanner's whole correction block:
    // a short or out-of-range table would zero the scanner's contamination table.
    if (m_writeContamiTableFlag && !OwrContamiTable::isWritable(m_writeContamiTableValue)) {
        OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_writeContamiTableValue"),
                                                    m_writeContamiTableValue);
        OWR_LogsManager::instance()->writeBool(QStringLiteral("isWritable"), false);
        appendErrorMessage(tr("Failed to write parameter."));
        // Emitted while the start state is being entered, thus ahead of started: the machine
        // handles the error first and goes to the error state before anything is sent to the
        // scanner.
        emit errorSignal();
    }
}

void OWR_ReturnParameterMachine::entryReConnectionState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryReConnectionState"));
    emit reConnectSignal();
}

void OWR_ReturnParameterMachine::entryChangeSettingModeState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryChangeSettingModeState"));
    emit changeSettingModeSignal();
}

// Comes after the setting mode request and before the first table or parameter write in the chain.
void OWR_ReturnParameterMachine::entrySetFlashWriteStartState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetFlashWriteStartState"));
    emit flashWriteStartSignal();
}

void OWR_ReturnParameterMachine::entrySetContamiIncompleteState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiIncompleteState"));
    // Both conditions are needed to skip. With a table written and model type 1 the flag stays as
    // it is; with a table and another model type, or with no table at all, false is sent.
    if (m_writeContamiTableFlag && OWR_AdjustParameters::instance()->modelType() == returnRvaModelType) {
        log(QStringLiteral("not write setContamiIncompleteSignal"));
        // No request was sent, so no reply will come; the step has to advance itself.
        emit nextStateSignal();
        return;
    }
    OWR_LogsManager::instance()->writeBool(QStringLiteral("emit setContamiIncompleteSignal"), false);
    emit setContamiIncompleteSignal(false);
}

void OWR_ReturnParameterMachine::entrySetContamiLowThresholdState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiLowThresholdState"));
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeInt(QStringLiteral("m_lowThreshold"), m_lowThreshold);
    // The value -1 means that this threshold is not to be written. With No4's pair of -1 and 10,
    // this step is skipped and the next one sends 10.
    if (m_lowThreshold == -1) {
        log(QStringLiteral("nextStateSignal"));
        // Qt queues a signal transition raised during entry and takes it once the entry is done,
        // so emitting from here is enough to move on.
        emit nextStateSignal();
        return;
    }
    logs->writeInt(QStringLiteral("emit setContamiLowThresholdSignal / m_lowThreshold"), m_lowThreshold);
    emit setContamiLowThresholdSignal(m_lowThreshold);
}

void OWR_ReturnParameterMachine::entrySetContamiHighThresholdState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiHighThresholdState"));
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeInt(QStringLiteral("m_highThreshold"), m_highThreshold);
    // Tested separately from the low threshold, so either one can be written without the other.
    if (m_highThreshold == -1) {
        log(QStringLiteral("nextStateSignal"));
        emit nextStateSignal();
        return;
    }
    logs->writeInt(QStringLiteral("emit setContamiHighThresholdSignal / m_highThreshold"), m_highThreshold);
    emit setContamiHighThresholdSignal(m_highThreshold);
}

// This step and the next three send 0 whatever the substrate or table flag; unlike the thresholds,
// they have no value that skips them.
void OWR_ReturnParameterMachine::entrySetContamiCHState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiCHState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiChSignal"), 0);
    emit setContamiChSignal(0);
}

void OWR_ReturnParameterMachine::entrySetContamiDAState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiDAState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiDaSignal"), 0);
    emit setContamiDaSignal(0);
}

void OWR_ReturnParameterMachine::entrySetContamiAverageCountState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetContamiAverageCountState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setContamiAverageCountSignal"), 0);
    emit setContamiAverageCountSignal(0);
}

void OWR_ReturnParameterMachine::entrySetDeveloperModeState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entrySetDeveloperModeState"));
    OWR_LogsManager::instance()->writeInt(QStringLiteral("emit setDeveloperModeSignal"), 0);
    emit setDeveloperModeSignal(0);
}

// Requested after the last parameter write of the chain, when all the values have been sent; a new
// write step belongs before it.
void OWR_ReturnParameterMachine::entryCrcCalculationState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryCrcCalculationState"));
    emit crcCalculation();
}

void OWR_ReturnParameterMachine::entryRebootState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryRebootState"));
    // Last request of the run. The link is not reopened afterwards, so nothing that needs the
    // scanner can follow this step.
    emit rebootRequestSignal(NotConnectReboot);
}

void OWR_ReturnParameterMachine::entryCheckContamiTableWriteState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryCheckContamiTableWriteState"));
    // Exactly one of the two signals is emitted. The table itself was already checked in
    // entryStartState, so a set flag here means that it passed.
    if (m_writeContamiTableFlag)
        emit nextWriteContamiSignal();
    else
        emit nextStateSignal();
}

void OWR_ReturnParameterMachine::entryWriteContamiTableState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryWriteContamiTableState"));
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("emit writeContamiTable / m_writeContamiTableValue"),
                                                m_writeContamiTableValue);
    // Sends the same vector that verification later uses as the expected value; it must not change
    // between the two steps.
    emit writeContamiTable(m_writeContamiTableValue);
}

// The reply has to be in m_readContamiTableValue before nextStateSignal is emitted, because the
// next state compares it at once.
void OWR_ReturnParameterMachine::entryReadContamiTableState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryReadContamiTableState"));
    emit getContamiTableSignal();
}

void OWR_ReturnParameterMachine::entryVerifyContamiTableState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryVerifyContamiTableState"));
    // A mismatch ends the run here, before the thresholds, the CRC and the restart are requested.
    if (!OwrContamiTable::verifyReadBack(m_writeContamiTableValue, m_readContamiTableValue)) {
        appendErrorMessage(tr("Failed to write parameter."));
        emit errorSignal();
        return;
    }
    emit nextStateSignal();
}

void OWR_ReturnParameterMachine::entryEndState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryEndState"));
    emit successSignal();
}

// Only reports the failure; values already sent to the scanner are not undone here.
void OWR_ReturnParameterMachine::entryErrorState()
{
    log(QStringLiteral("OWR_ReturnParameterMachine::entryErrorState"));
    emit failureSignal();
}
