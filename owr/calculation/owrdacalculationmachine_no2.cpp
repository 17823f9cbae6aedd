/*
 * Turns the No1 search around while keeping its data request and table calculation. Step and
 * crossing test are overridden as a pair, since the DA value now falls while readings are expected
 * to rise past the target.
 */
#include "owr/calculation/owrdacalculationmachine_no2.h"

OWR_DACalculationMachine_No2::OWR_DACalculationMachine_No2(QObject *parent)
    : OWR_DACalculationMachine_No1(parent)
{
}

OWR_DACalculationMachine_No2::~OWR_DACalculationMachine_No2() = default;

void OWR_DACalculationMachine_No2::AdjustParameterInitialize()
{
    log(QStringLiteral("OWR_DACalculationMachine_No2::AdjustParameterInitialize"));
    m_lowStartValue = 2100;
    m_adjustTargetValue = 470;
    m_lowDAValueOffset = QList<int>() << -500 << -500 << -500 << -500 << -500 << -500 << -500 << -500;
    m_highDAValueOffset = QList<int>() << 240 << 240 << 240 << 240 << 240 << 240 << 240 << 240;
    m_minContamiDAValue = 0;
    m_maxContamiDAValue = 4095;
    m_adjustPichList = QList<int>() << 100 << 10;
}

bool OWR_DACalculationMachine_No2::isTargetCrossed(const int &value)
{
    return value > m_adjustTargetValue;
}

void OWR_DACalculationMachine_No2::stepDAValue()
{
    // With a first pitch of 100 the walk goes 2100, 2000, 1900.
    m_search.currentDAValue -= m_search.pitches.value(0);
}
