/*
 * Keeps the downward search and the table calculation of No2, but with a higher start, a lower
 * target and another type of contamination data request.
 */
#include "owr/calculation/owrdacalculationmachine_no3.h"

OWR_DACalculationMachine_No3::OWR_DACalculationMachine_No3(QObject *parent)
    : OWR_DACalculationMachine_No2(parent)
{
}

OWR_DACalculationMachine_No3::~OWR_DACalculationMachine_No3() = default;

void OWR_DACalculationMachine_No3::AdjustParameterInitialize()
{
    log(QStringLiteral("OWR_DACalculationMachine_No3::AdjustParameterInitialize"));
    m_lowStartValue = 2500;
    m_adjustTargetValue = 235;
    m_lowDAValueOffset = QList<int>() << -500 << -500 << -500 << -500 << -500 << -500 << -500 << -500;
    m_highDAValueOffset = QList<int>() << 240 << 240 << 240 << 240 << 240 << 240 << 240 << 240;
    // Channels 0 and 7 replace the common 240: a high of 2000 without offset becomes 2400 there
    // and 2240 elsewhere, and the largest legal one is 3695 instead of 3855.
    m_highDAValueOffset[0] = 400;
    m_highDAValueOffset[7] = 400;
    m_minContamiDAValue = 0;
    m_maxContamiDAValue = 4095;
    m_adjustPichList = QList<int>() << 100 << 10;
}

void OWR_DACalculationMachine_No3::entryGetContamiState_Func()
{
    log(QStringLiteral("OWR_DACalculationMachine_No3::entryGetContamiState_Func"));
    emit getContamiDataSignal(OWR_ContamiDataMachine::HighLowSignalCheckType);
}
