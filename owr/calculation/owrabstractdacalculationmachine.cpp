/*
 * Holds the contamination averages and tables of a DA calculation and moves its state machine on
 * when a requested step has finished. Incoming data is stored or dropped, a mode change is
 * followed by a short pause, and nextStateSignal then ends the step. The search and the table
 * arithmetic are left to derived classes.
 */
#include "owr/calculation/owrabstractdacalculationmachine.h"

#include "owr/replacement/owrwait.h"

namespace {
const int calculationModeChangeWaitMs = 100;
}

OWR_AbstractDACalculationMachine::OWR_AbstractDACalculationMachine(QObject *parent)
    : OWR_AbstractMachine(parent)
{
}

OWR_AbstractDACalculationMachine::~OWR_AbstractDACalculationMachine() = default;

void OWR_AbstractDACalculationMachine::setContamiTable(QVector<int> datas)
{
    m_contamiTable = datas;
}

QVector<int> OWR_AbstractDACalculationMachine::newContamiTable()
{
    return m_newContamiTable;
}

void OWR_AbstractDACalculationMachine::setContamiAve(OWR_ContamiDetail detail)
{
    // Stored before the signal, so a state entered through it already sees the new averages.
    m_contamiAverages = detail.contamiValues();
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::configurationWriteDone()
{
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::changedSettingMode()
{
    log(QStringLiteral("OWR_AbstractDACalculationMachine::changedSettingMode"));
    OwrWait::pause(calculationModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::changedNormalMode()
{
    log(QStringLiteral("OWR_AbstractDACalculationMachine::changedNormalMode"));
    OwrWait::pause(calculationModeChangeWaitMs);
    emit nextStateSignal();
}

void OWR_AbstractDACalculationMachine::receiveContamiTable(QVector<int>)
{
    // The delivered values are not kept; only their arrival counts, and m_contamiTable is left
    // untouched.
    log(QStringLiteral("OWR_AbstractDACalculationMachine::receiveContamiTable"));
    emit nextStateSignal();
}
