/*
 * Drives the writing of a contamination table as a fixed chain of requests and replies. The entry
 * slot of a state emits one request, and the slot called with the reply emits nextStateSignal to
 * move on. That signal is shared by the whole chain and the reply slots do not test which state is
 * active, so replies have to come in the order of the requests. The table to write and the restart
 * type are set before the start; the values read back are collected for the final comparison.
 */
#include "owr/machines/owrwritecontamitablemachine.h"

#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owr/machines/owrcontamitablecheck.h"
#include "owr/machines/owrstatebuilder.h"

OWR_WriteContamiTableMachine::OWR_WriteContamiTableMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryStartState);
    QState *settingMode = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entrySettingModeState);
    QState *flashWrite = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryFlashWriteStateStateState);
    QState *tableWrite = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryContamiTableWriteStateState);
    QState *crc = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryCrcCalculationStateState);
    QState *reboot = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryRebootWaitState);
    QState *tableRead = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryContamiTableReadStateState);
    QState *verify = OwrStates::addState(this, &OWR_WriteContamiTableMachine::entryContamiTableReadVerifyStateState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_WriteContamiTableMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_WriteContamiTableMachine::entryErrorState);
    setInitialState(start);

    start->addTransition(this, &QStateMachine::started, settingMode);
    // The order is the protocol: setting mode and flash write come before the table, the CRC
    // follows it, and reading back waits until after the restart step.
    const QList<QState *> chain{settingMode, flashWrite, tableWrite, crc, reboot, tableRead, verify};
    // Seven states give six links, from settingMode to flashWrite up to tableRead to verify;
    // verify leads to the end state below.
    for (int i = 0; i + 1 < chain.size(); ++i)
        chain.at(i)->addTransition(this, &OWR_AbstractMachine::nextStateSignal, chain.at(i + 1));
    verify->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    // The start state leaves on started() and so is not in the chain; it needs its own way to the
    // error state for a table refused on entry.
    start->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
    for (QState *state : chain)
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_WriteContamiTableMachine::~OWR_WriteContamiTableMachine() = default;

void OWR_WriteContamiTableMachine::settingModeReadySignal()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::settingModeReadySignal"));
    // The pause leaves the scanner waitMs between its reply and the next request, which
    // nextStateSignal sets off.
    OwrWait::pause(waitMs);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::flashWriteStartRedadySignal()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::flashWriteStartRedadySignal"));
    OwrWait::pause(waitMs);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::correctionWriteDone(QByteArray receiveData)
{
    Q_UNUSED(receiveData)
    log(QStringLiteral("OWR_WriteContamiTableMachine::correctionWriteDone"));
    // Moves on without a pause; the CRC request follows at once.
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::receiveContamiTable(QVector<int> datas)
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::receiveContamiTable"));
    // Appended to what has been read so far, which is why the start state has to empty the vector.
    // The table written is passed along because readBackHead() works from both.
    m_readContamiTableValue += OwrContamiTable::readBackHead(m_writeContamiTableValue, datas);
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_readContamiTableValue"), m_readContamiTableValue);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::rebooted()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::rebooted"));
    OwrWait::pause(waitMs);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::errorRebooted()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::errorRebooted"));
    // Two separately translated sentences, joined by a line break into one message.
    appendErrorMessage(tr("Calibration failed. Please try again.") + QLatin1Char('\n')
                       + tr("If it fails repeatedly, contact the help desk."));
    emit errorSignal();
}

void OWR_WriteContamiTableMachine::crcCalculationDone()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::crcCalculationDone"));
    OwrWait::pause(waitMs);
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::entryStartState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryStartState"));
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_writeContamiTableValue"), m_writeContamiTableValue);
    // Without this a second run would append its reply to the values of the first and compare the
    // two together.
    m_readContamiTableValue.clear();
    // The write is padded with zeros to the scanner's whole correction block: a short or
    // out-of-range table would zero the scanner's contamination table.
    if (!OwrContamiTable::isWritable(m_writeContamiTableValue)) {
        OWR_LogsManager::instance()->writeBool(QStringLiteral("isWritable"), false);
        appendErrorMessage(tr("Failed to write parameter."));
        // Queued while the start state is being entered, so it is handled before started(): the
        // machine goes to the error state and no request reaches the scanner.
        emit errorSignal();
    }
}

void OWR_WriteContamiTableMachine::entrySettingModeState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entrySettingModeState"));
    emit changeSettingModeSignal();
}

void OWR_WriteContamiTableMachine::entryFlashWriteStateStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryFlashWriteStateStateState"));
    emit flashWriteStartSignal();
}

void OWR_WriteContamiTableMachine::entryContamiTableWriteStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableWriteStateState"));
    emit writeContamiTable(m_writeContamiTableValue);
}

void OWR_WriteContamiTableMachine::entryCrcCalculationStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryCrcCalculationStateState"));
    emit crcCalculation();
}

void OWR_WriteContamiTableMachine::entryRebootWaitState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryRebootWaitState"));
    // The restart itself is done elsewhere; this state is left when rebooted() or errorRebooted()
    // is called.
    emit rebootRequestSignal(m_rebootType);
}

void OWR_WriteContamiTableMachine::entryContamiTableReadStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableReadStateState"));
    emit getContamiTableSignal();
}

void OWR_WriteContamiTableMachine::entryContamiTableReadVerifyStateState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryContamiTableReadVerifyStateState"));
    if (!OwrContamiTable::verifyReadBack(m_writeContamiTableValue, m_readContamiTableValue)) {
        // The recovery table in OWR_AdjustParameters is left in place on this path.
        appendErrorMessage(tr("Failed to write parameter."));
        emit errorSignal();
        return;
    }
    // Dropped only after the comparison has succeeded, so a write that failed earlier still leaves
    // the table to be restored available.
    OWR_AdjustParameters::instance()->clearRecoveryTable();
    emit nextStateSignal();
}

void OWR_WriteContamiTableMachine::entryEndState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryEndState"));
    emit successSignal();
}

void OWR_WriteContamiTableMachine::entryErrorState()
{
    log(QStringLiteral("OWR_WriteContamiTableMachine::entryErrorState"));
    emit failureSignal();
}
