/*
 * Supplies the parameters of an upward DA search, its step and crossing test, and the calculation
 * that follows it. Step and test belong together: the DA value rises while readings are expected
 * to fall past the target. tableInput gathers the found values with the old table, compute works
 * out the new one, and takeTable keeps and logs it before the state signals success or failure.
 */
#include "owr/calculation/owrdacalculationmachine_no1.h"

#include "owr/replacement/owrlogsmanager.h"

OWR_DACalculationMachine_No1::OWR_DACalculationMachine_No1(QObject *parent)
    : OWR_VariablePitchBase(parent)
{
}

OWR_DACalculationMachine_No1::~OWR_DACalculationMachine_No1() = default;

void OWR_DACalculationMachine_No1::AdjustParameterInitialize()
{
    log(QStringLiteral("OWR_DACalculationMachine_No1::AdjustParameterInitialize"));
    m_lowStartValue = 700;
    m_adjustTargetValue = 470;
    // A found value must be at least 200 for its low entry to stay in range: 900 is stored as 700,
    // while 190 gives -10 and an illegal table.
    m_lowDAValueOffset = QList<int>() << -200 << -200 << -200 << -200 << -200 << -200 << -200 << -200;
    m_highDAValueOffset = QList<int>() << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    m_minContamiDAValue = 0;
    m_maxContamiDAValue = 4095;
    m_adjustPichList = QList<int>() << 100 << 10;
}

void OWR_DACalculationMachine_No1::entryGetContamiState_Func()
{
    log(QStringLiteral("OWR_DACalculationMachine_No1::entryGetContamiState_Func"));
    emit getContamiDataSignal(OWR_ContamiDataMachine::NoFixedType);
}

bool OWR_DACalculationMachine_No1::isTargetCrossed(const int &value)
{
    // The comparison is strict: a reading of 470 has not crossed yet, 469 has.
    return value < m_adjustTargetValue;
}

void OWR_DACalculationMachine_No1::stepDAValue()
{
    m_search.currentDAValue += m_search.pitches.value(0);
}

OwrContaminationTable::Input OWR_DACalculationMachine_No1::tableInput() const
{
    OwrContaminationTable::Input input;
    input.found = m_adjustedDAValues;
    input.oldLow = m_oldLowValues;
    input.oldHigh = m_oldHighValues;
    input.lowOffset = m_lowDAValueOffset;
    input.highOffset = m_highDAValueOffset;
    input.minDAValue = m_minContamiDAValue;
    input.maxDAValue = m_maxContamiDAValue;
    // highLimit keeps its default of -1, so a high above 4095 makes the table illegal instead of
    // being cut.
    return input;
}

bool OWR_DACalculationMachine_No1::takeTable(const OwrContaminationTable::Result &result)
{
    // Cleared first so that no channel of an earlier run survives an empty result.
    m_newHighNoOffsetValues.clear();
    for (int i = 0; i < result.newHighNoOffset.size(); ++i)
        m_newHighNoOffsetValues[i] = result.newHighNoOffset.at(i);
    // Kept before legality is checked, so newContamiTable can also return an illegal table; only
    // the return value tells them apart.
    m_newContamiTable = result.table;
    OWR_LogsManager *logs = OWR_LogsManager::instance();
    logs->writeLog(QStringLiteral("--- Adjust table value(No offset) ---"));
    logs->writeIntVector(QStringLiteral("newLow_NoOffset "), result.newLowNoOffset);
    logs->writeIntVector(QStringLiteral("newHigh_NoOffset"), result.newHighNoOffset);
    logs->writeLog(QStringLiteral("------"));
    logs->writeLog(QStringLiteral("--- Offset value ---"));
    logs->writeIntList(QStringLiteral("m_lowDAValueOffset"), m_lowDAValueOffset);
    logs->writeIntList(QStringLiteral("m_highDAValueOffset"), m_highDAValueOffset);
    logs->writeLog(QStringLiteral("------"));
    logs->writeLog(QStringLiteral("--- No offset + Offset = Write table value ---"));
    logs->writeIntVector(QStringLiteral("m_newContamiTable"), m_newContamiTable);
    logs->writeLog(QStringLiteral("------"));
    logs->writeBool(QStringLiteral("isResult"), result.legal);
    return result.legal;
}

void OWR_DACalculationMachine_No1::entryHighDAValueCalculateState_Func()
{
    log(QStringLiteral("OWR_DACalculationMachine_No1::entryHighDAValueCalculateState_Func"));
    if (takeTable(OwrContaminationTable::compute(tableInput()))) {
        emit nextStateSignal();
        return;
    }
    // The message is added before errorSignal so that directly connected slots run after it is in
    // place.
    appendErrorMessage(tr("Adjusted parameters are illegal."));
    emit errorSignal();
}
