#pragma once

#include "owr/machines/owrreturnparametermachine.h"

// Returns the parameters of a scanner with optical substrate No4.
class OWR_ReturnParameterMachine_No4 : public OWR_ReturnParameterMachine
{
    Q_OBJECT

public:
    explicit OWR_ReturnParameterMachine_No4(QObject *parent = nullptr);
    ~OWR_ReturnParameterMachine_No4() override;

    void initializeParameter() override;
};
