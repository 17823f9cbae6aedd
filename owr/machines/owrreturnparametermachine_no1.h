#pragma once

#include "owr/machines/owrreturnparametermachine.h"

// Returns the parameters of a scanner with optical substrate No1.
class OWR_ReturnParameterMachine_No1 : public OWR_ReturnParameterMachine
{
    Q_OBJECT

public:
    explicit OWR_ReturnParameterMachine_No1(QObject *parent = nullptr);
    ~OWR_ReturnParameterMachine_No1() override;

    void initializeParameter() override;
};
