/*
 * Reuses the per-channel check with other limits: both thresholds are 200, and a high average
 * passes up to and including 200.
 */
#include "owr/check/owrdacheckmachine_no2.h"

OWR_DACheckMachine_No2::OWR_DACheckMachine_No2(QObject *parent)
    : OWR_DACheckMachine_No1(parent)
{
    m_lowCheckThreshold = 200;
    m_highCheckThreshold = 200;
}

OWR_DACheckMachine_No2::~OWR_DACheckMachine_No2() = default;

bool OWR_DACheckMachine_No2::isHighCheckOk(int avg)
{
    return avg <= m_highCheckThreshold;
}
