#pragma once

#include "owr/calculation/owrdacalculationmachine_no1.h"

// DA calculation of substrate No2: walks downward from 2100 until a channel's reading rises
// above 470.
class OWR_DACalculationMachine_No2 : public OWR_DACalculationMachine_No1
{
    Q_OBJECT

public:
    explicit OWR_DACalculationMachine_No2(QObject *parent = nullptr);
    ~OWR_DACalculationMachine_No2() override;

protected:
    void AdjustParameterInitialize() override;
    bool isTargetCrossed(const int &value) override;
    void stepDAValue() override;
};
