#pragma once

#include "owr/calculation/owrdacalculationmachine_no2.h"

// DA calculation of substrate No3: walks downward from 2500 on the high/low signal until a
// channel's reading rises above 235; channels 1 and 8 keep a larger high offset.
class OWR_DACalculationMachine_No3 : public OWR_DACalculationMachine_No2
{
    Q_OBJECT

public:
    explicit OWR_DACalculationMachine_No3(QObject *parent = nullptr);
    ~OWR_DACalculationMachine_No3() override;

protected:
    void AdjustParameterInitialize() override;
    void entryGetContamiState_Func() override;
};
