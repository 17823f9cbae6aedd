#pragma once

#include "owr/check/owrdacheckmachine_no3.h"

// Signal check without a low limit: only the high readings must reach the high threshold.
class OWR_DACheckMachine_No4 : public OWR_DACheckMachine_No3
{
    Q_OBJECT

public:
    explicit OWR_DACheckMachine_No4(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No4() override;

protected:
    bool isLowCheckOk(int avg) override;
    bool isHighCheckOk(int avg) override;
    void entryCheckAverageState_Func() override;
};
