#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"

// Request generator of the low-cost RV firmware 2.4.X: the same requests as 2.4.X.
class SafetyCommandGenerator_t05_Ver2_4_X_Lowcost : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(QObject *parent = nullptr);
};
