#pragma once

#include "owr/calculation/owrdacalculationmachine_no3.h"

// DA calculation of substrate No4: walks downward from 3000 in three stages until a channel's
// reading falls below 10; high values above 3800 are set to 3800.
class OWR_DACalculationMachine_No4 : public OWR_DACalculationMachine_No3
{
    Q_OBJECT

public:
    explicit OWR_DACalculationMachine_No4(QObject *parent = nullptr);
    ~OWR_DACalculationMachine_No4() override;

protected:
    void AdjustParameterInitialize() override;
    void entryHighDAValueCalculateState_Func() override;
    bool isTargetCrossed(const int &value) override;
};
