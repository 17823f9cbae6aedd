/*
 * Supplies a high threshold of 10; the low one is not written.
 */
#include "owr/machines/owrreturnparametermachine_no4.h"

OWR_ReturnParameterMachine_No4::OWR_ReturnParameterMachine_No4(QObject *parent)
    : OWR_ReturnParameterMachine(parent)
{
}

OWR_ReturnParameterMachine_No4::~OWR_ReturnParameterMachine_No4() = default;

void OWR_ReturnParameterMachine_No4::initializeParameter()
{
    log(QStringLiteral("OWR_ReturnParameterMachine_No4::initializeParameter"));
    OWR_ReturnParameterMachine::initializeParameter();
    // The value -1 makes the inherited low threshold step advance without sending anything.
    m_lowThreshold = -1;
    m_highThreshold = 10;
}
