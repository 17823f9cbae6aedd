/*
 * Supplies thresholds 50 and 430 and leaves the inherited write sequence unchanged.
 */
#include "owr/machines/owrreturnparametermachine_no2.h"

OWR_ReturnParameterMachine_No2::OWR_ReturnParameterMachine_No2(QObject *parent)
    : OWR_ReturnParameterMachine(parent)
{
}

OWR_ReturnParameterMachine_No2::~OWR_ReturnParameterMachine_No2() = default;

void OWR_ReturnParameterMachine_No2::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No2::initializeParameter"));
    // Called first, so nothing it sets can replace the values below.
    OWR_ReturnParameterMachine::initializeParameter();
    m_lowThreshold = 50;
    m_highThreshold = 430;
}
