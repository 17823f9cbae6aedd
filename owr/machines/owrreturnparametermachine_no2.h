#pragma once

#include "owr/machines/owrreturnparametermachine.h"

// Returns the parameters of a scanner with optical substrate No2.
class OWR_ReturnParameterMachine_No2 : public OWR_ReturnParameterMachine
{
    Q_OBJECT

public:
    explicit OWR_ReturnParameterMachine_No2(QObject *parent = nullptr);
    ~OWR_ReturnParameterMachine_No2() override;

    void initializeParameter() override;
};
