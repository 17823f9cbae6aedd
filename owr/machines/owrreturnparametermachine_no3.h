#pragma once

#include "owr/machines/owrreturnparametermachine.h"

// Returns the parameters of a scanner with optical substrate No3.
class OWR_ReturnParameterMachine_No3 : public OWR_ReturnParameterMachine
{
    Q_OBJECT

public:
    explicit OWR_ReturnParameterMachine_No3(QObject *parent = nullptr);
    ~OWR_ReturnParameterMachine_No3() override;

    void initializeParameter() override;
};
