/*
 * Supplies 50 for both thresholds and leaves the inherited write sequence unchanged.
 */
#include "owr/machines/owrreturnparametermachine_no1.h"

OWR_ReturnParameterMachine_No1::OWR_ReturnParameterMachine_No1(QObject *parent)
    : OWR_ReturnParameterMachine(parent)
{
}

OWR_ReturnParameterMachine_No1::~OWR_ReturnParameterMachine_No1() = default;

void OWR_ReturnParameterMachine_No1::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No1::initializeParameter"));
    // Called first, so nothing it sets can replace the values below.
    OWR_ReturnParameterMachine::initializeParameter();
    m_lowThreshold = 50;
    m_highThreshold = 50;
}
