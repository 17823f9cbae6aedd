/*
 * Fetches the contamination table and stores it through OWR_LogsManager as the recovery file. The
 * caller sets the table length before the start; the machine then emits its request and waits
 * until receiveContamiTable() is called with the reply. The save result alone decides between
 * success and failure.
 */
#include "owr/machines/owrtablesavemachine.h"

#include "owr/replacement/owrlogsmanager.h"
#include "owr/machines/owrstatebuilder.h"

OWR_TableSaveMachine::OWR_TableSaveMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
    QState *start = OwrStates::addState(this, &OWR_TableSaveMachine::entryStartState);
    QState *getTable = OwrStates::addState(this, &OWR_TableSaveMachine::entryGetContamiTableState);
    QState *save = OwrStates::addState(this, &OWR_TableSaveMachine::entryContamiTableSaveState);
    QFinalState *end = OwrStates::addFinalState(this, &OWR_TableSaveMachine::entryEndState);
    QFinalState *error = OwrStates::addFinalState(this, &OWR_TableSaveMachine::entryErrorState);
    setInitialState(start);
    start->addTransition(this, &QStateMachine::started, getTable);
    getTable->addTransition(this, &OWR_AbstractMachine::nextStateSignal, save);
    save->addTransition(this, &OWR_AbstractMachine::nextStateSignal, end);
    for (QState *state : {start, getTable, save})
        state->addTransition(this, &OWR_AbstractMachine::errorSignal, error);
}

OWR_TableSaveMachine::~OWR_TableSaveMachine() = default;

// Clears the length too, so setContamiTableLength() has to come after this call. The start state
// does not call it, which keeps a length set before the start.
void OWR_TableSaveMachine::initializeParameter()
{
    m_contamiTable.clear();
    contamiTableLength = 0;
}

void OWR_TableSaveMachine::receiveContamiTable(QVector<int> datas)
{
    log(QStringLiteral("OWR_TableSaveMachine::receiveContamiTable"));
    m_contamiTable.clear();
    // With length 4, a reply of 6 values is cut to its first 4, and a reply of 3 leaves the table
    // empty. A length of 0 also leaves it empty.
    if (contamiTableLength > 0 && datas.size() >= contamiTableLength)
        m_contamiTable = datas.mid(0, contamiTableLength);
    OWR_LogsManager::instance()->writeIntVector(QStringLiteral("m_contamiTable"), m_contamiTable);
    // Sent for a short reply as well: the save step then gets the empty table, and its result
    // settles the outcome.
    emit nextStateSignal();
}

void OWR_TableSaveMachine::entryStartState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryStartState"));
}

void OWR_TableSaveMachine::entryGetContamiTableState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryGetContamiTableState"));
    emit getContamiTableSignal();
}

void OWR_TableSaveMachine::entryContamiTableSaveState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryContamiTableSaveState"));
    const bool saved = OWR_LogsManager::instance()->recoveryFileSave(m_contamiTable);
    OWR_LogsManager::instance()->writeBool(QStringLiteral("isSaveSuccess"), saved);
    if (saved) {
        emit nextStateSignal();
        return;
    }
    // The message has to be in place before errorSignal leads to failureSignal.
    appendErrorMessage(tr("Failed to save sensor parameter."));
    emit errorSignal();
}

void OWR_TableSaveMachine::entryEndState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryEndState"));
    emit successSignal();
}

void OWR_TableSaveMachine::entryErrorState()
{
    log(QStringLiteral("OWR_TableSaveMachine::entryErrorState"));
    emit failureSignal();
}
