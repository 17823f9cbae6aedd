/*
 * Supplies thresholds 25 and 215 and leaves the inherited write sequence unchanged.
 */
#include "owr/machines/owrreturnparametermachine_no3.h"

OWR_ReturnParameterMachine_No3::OWR_ReturnParameterMachine_No3(QObject *parent)
    : OWR_ReturnParameterMachine(parent)
{
}

OWR_ReturnParameterMachine_No3::~OWR_ReturnParameterMachine_No3() = default;

void OWR_ReturnParameterMachine_No3::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No3::initializeParameter"));
    // Called first, so nothing it sets can replace the values below.
    OWR_ReturnParameterMachine::initializeParameter();
    m_lowThreshold = 25;
    m_highThreshold = 215;
}
