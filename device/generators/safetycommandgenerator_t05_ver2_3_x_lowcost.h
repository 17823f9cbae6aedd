#pragma once

#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"

// Request generator of the low-cost RV firmware 2.3.X: as 2.1.X, but the error log is read
// with "ER02". It keeps the encoder input block "08".
class SafetyCommandGenerator_t05_Ver2_3_X_Lowcost : public SafetyCommandGenerator_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(QObject *parent = nullptr);

    QByteArray readErrorLogCommand() override;
};
