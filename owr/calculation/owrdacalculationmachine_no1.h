#pragma once

#include "owr/calculation/owrcontaminationtable.h"
#include "owr/calculation/owrvariablepitchbase.h"

// DA calculation of substrate No1: walks upward from 700 until a channel's reading falls
// below 470, with pitches 100 and 10.
class OWR_DACalculationMachine_No1 : public OWR_VariablePitchBase
{
    Q_OBJECT

public:
    explicit OWR_DACalculationMachine_No1(QObject *parent = nullptr);
    ~OWR_DACalculationMachine_No1() override;

protected:
    void AdjustParameterInitialize() override;
    void entryGetContamiState_Func() override;
    void entryHighDAValueCalculateState_Func() override;
    bool isTargetCrossed(const int &value) override;
    void stepDAValue() override;

    // The table calculation's input from the search and the saved table.
    OwrContaminationTable::Input tableInput() const;
    // Writes the calculation's log block and keeps the new table; false when it is illegal.
    bool takeTable(const OwrContaminationTable::Result &result);
};
