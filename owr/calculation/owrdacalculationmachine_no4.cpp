/*
 * Supplies the constants, the crossing test and the closing table step for the pitch search
 * inherited from the base machine. The base calls AdjustParameterInitialize in its start state,
 * isTargetCrossed for the averaged readings, and entryHighDAValueCalculateState_Func once the last
 * pitch is used up.
 */
#include "owr/calculation/owrdacalculationmachine_no4.h"

#include "owr/replacement/owrlogsmanager.h"

namespace {
const int no4CalcHighLimit = 3800;
}

OWR_DACalculationMachine_No4::OWR_DACalculationMachine_No4(QObject *parent)
    : OWR_DACalculationMachine_No3(parent)
{
}

OWR_DACalculationMachine_No4::~OWR_DACalculationMachine_No4() = default;

void OWR_DACalculationMachine_No4::AdjustParameterInitialize()
{
    log(QStringLiteral("OWR_DACalculationMachine_No4::AdjustParameterInitialize"));
    m_lowStartValue = 3000;
    m_adjustTargetValue = 10;
    m_lowDAValueOffset = QList<int>() << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    m_highDAValueOffset = QList<int>() << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    m_minContamiDAValue = 0;
    m_maxContamiDAValue = 4095;
    // Coarse to fine: a channel that crosses at 2700 in the 100 stage restarts from 2800, the
    // value before it, in steps of 30.
    m_adjustPichList = QList<int>() << 100 << 30 << 10;
}

bool OWR_DACalculationMachine_No4::isTargetCrossed(const int &value)
{
    // The comparison is strict, so a reading of exactly 10 keeps the channel walking.
    return value < m_adjustTargetValue;
}

void OWR_DACalculationMachine_No4::entryHighDAValueCalculateState_Func()
{
    log(QStringLiteral("OWR_DACalculationMachine_No4::entryHighDAValueCalculateState_Func"));
    OwrContaminationTable::Input input = tableInput();
    input.highLimit = no4CalcHighLimit;
    const OwrContaminationTable::Result result = OwrContaminationTable::compute(input);
    // Channels are numbered from 0 here but logged from CH1.
    for (int channel : result.limitedChannels)
        OWR_LogsManager::instance()->writeString(QStringLiteral("CH%1").arg(channel + 1),
                                                 QStringLiteral("Force set value."));
    if (takeTable(result)) {
        emit nextStateSignal();
        return;
    }
    appendErrorMessage(tr("Adjusted parameters are illegal."));
    emit errorSignal();
}
