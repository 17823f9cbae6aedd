#pragma once

#include "owr/check/owrdacheckmachine_no1.h"

// Per-channel check whose high readings may reach the high threshold.
class OWR_DACheckMachine_No2 : public OWR_DACheckMachine_No1
{
    Q_OBJECT

public:
    explicit OWR_DACheckMachine_No2(QObject *parent = nullptr);
    ~OWR_DACheckMachine_No2() override;

protected:
    bool isHighCheckOk(int avg) override;
};
