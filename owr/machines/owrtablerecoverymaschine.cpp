/*
 * Decides whether a contamination table has to be restored and, if so, gets one, checks it and
 * hands it to OWR_AdjustParameters. Each state's entry slot does one step and emits the signal
 * that picks the next state, while the table travels between the steps in m_writeTableValue. The
 * restoration file comes first; the scanner is asked only when there is no file. Both sources meet
 * in one check before the end state. With nothing to restore, the machine ends in success with an
 * empty table.
 */
#include "owr/machines/owrtablerecoverymaschine.h"

#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/machines/owrstatebuilder.h"

namespace {
// Inclusive upper bound: 4095 passes and 4096 is refused.
constexpr int owrMaxDaValue = 4095;
}

OWR_TableRecoveryMaschine::OWR_TableRecoveryMaschine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryStartState);
    QState *checkIncomplete = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryCheckContamiIncompleteState);
    QState *checkFile = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryCheckContamiRecoveryFileExistsState);
    QState *readFile = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryReadRecoveryFileState);
    QState *readBackup = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryReadContamiBackupTableState);
    QState *checkWrite = OwrStates::addState(this, &OWR_TableRecoveryMaschine::entryCheckWriteContamiTableState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_TableRecoveryMaschine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_TableRecoveryMaschine::entryErrorState);
    setInitialState(start);

    // started() comes once the start state has been entered, so the table of an earlier run is
    // cleared before the first check.
    start->addTransition(this, &QStateMachine::started, checkIncomplete);
    checkIncomplete->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkFile);
    checkIncomplete->addTransition(this, &OWR_TableRecoveryMaschine::noRecoverySignal, end);
    checkFile->addTransition(this, &OWR_TableRecoveryMaschine::nextFileRecoverySignal, readFile);
    checkFile->addTransition(this, &OWR_TableRecoveryMaschine::nextGetContamiBackupTableSignal, readBackup);
    readFile->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkWrite);
    readBackup->addTransition(this, &OWR_AbstractMachine::nextStateSignal, checkWrite);
    checkWrite->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : {start, checkIncomplete, checkFile, readFile, readBackup, checkWrite})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_TableRecoveryMaschine::~OWR_TableRecoveryMaschine() = default;

void OWR_TableRecoveryMaschine::initializeParameter()
{
    m_writeTableValue.clear();
}

bool OWR_TableRecoveryMaschine::isWritableTable(const QVector<int> &table, int length)
{
    // A length of 0 is refused as well, so an empty table does not pass by matching an unset
    // length.
    if (length <= 0 || table.size() != length)
        return false;
    // With length 3, {0, 17, 4095} passes, while {0, 17, 4096} and {0, -1, 5} fail here and {0,
    // 17} has failed on its size above.
    for (const int value : table) {
        if (value < 0 || value > owrMaxDaValue)
            return false;
    }
    return true;
}

void OWR_TableRecoveryMaschine::receiveContamiTable(QVector<int> datas)
{
    // A shorter reply is taken as it is and refused by the check that follows.
    const int length = OWR_AdjustParameters::instance()->contamiTableLength();
    // mid() takes a negative length as "up to the end", hence the lower bound of 0. With length 3
    // a reply {5, 6, 7, 8} is kept as {5, 6, 7}; with length 0 nothing is kept.
    m_writeTableValue = datas.mid(0, qMax(0, length));
    emit nextStateSignal();
}

void OWR_TableRecoveryMaschine::entryStartState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryStartState"));
    initializeParameter();
}

void OWR_TableRecoveryMaschine::entryCheckContamiIncompleteState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckContamiIncompleteState"));
    const bool incomplete = OWR_AdjustParameters::instance()->contamiIncomplete();
    OWR_LogsManager::instance()->writeBool(QStringLiteral("contamiIncompleteFlag"), incomplete);
    if (incomplete)
        emit nextStateSignal();
    else
        emit noRecoverySignal();
}

void OWR_TableRecoveryMaschine::entryCheckContamiRecoveryFileExistsState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckContamiRecoveryFileExistsState"));
    if (OWR_LogsManager::instance()->recoveryFileExists())
        emit nextFileRecoverySignal();
    else
        emit nextGetContamiBackupTableSignal();
}

void OWR_TableRecoveryMaschine::entryReadRecoveryFileState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryReadRecoveryFileState"));
    // The file's table is taken uncut, unlike a scanner reply, so a file with one value too many
    // fails the size check.
    m_writeTableValue = OWR_LogsManager::instance()->getContamiRecoveryTableValue();
    emit nextStateSignal();
}

void OWR_TableRecoveryMaschine::entryReadContamiBackupTableState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryReadContamiBackupTableState"));
    // Only model type 1 is asked for a backup table. The machine then stays in this state until
    // receiveContamiTable() brings the reply; for other models a missing file ends it in the error
    // state.
    if (OWR_AdjustParameters::instance()->modelType() == 1) {
        emit getContamiBackupTableSignal();
        return;
    }
    appendErrorMessage(tr("Restoration file does not exist."));
    log(QStringLiteral("[Error]Recovery file does not exist"));
    emit errorSignal();
}

void OWR_TableRecoveryMaschine::entryCheckWriteContamiTableState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryCheckWriteContamiTableState"));
    // A damaged or foreign file, or a short backup table, must not reach the scanner: the
    // calibration left incomplete needs a whole table of valid DA values.
    if (isWritableTable(m_writeTableValue, OWR_AdjustParameters::instance()->contamiTableLength())) {
        emit nextStateSignal();
        return;
    }
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_writeTableValue"), m_writeTableValue);
    // Emptied so that writeTableValue() does not give out a refused table; the log line above
    // needs the values, so it comes first.
    m_writeTableValue.clear();
    appendErrorMessage(tr("Failed to read restoration file."));
    log(QStringLiteral("[Error]Failed to read restoration file"));
    emit errorSignal();
}

void OWR_TableRecoveryMaschine::entryEndState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryEndState"));
    // The table is empty here when noRecoverySignal led straight to the end: the start state
    // cleared it and no step filled it.
    if (!m_writeTableValue.isEmpty()) {
        OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_writeTableValue"), m_writeTableValue);
        OWR_AdjustParameters::instance()->setRecoveryTable(m_writeTableValue, WithOutReboot);
    }
    emit successSignal();
}

void OWR_TableRecoveryMaschine::entryErrorState()
{
    log(QStringLiteral("OWR_TableRecoveryMaschine::entryErrorState"));
    emit failureSignal();
}
