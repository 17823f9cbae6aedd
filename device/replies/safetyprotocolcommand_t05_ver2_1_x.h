#pragma once

#include "device/replies/safetyprotocolcommand_t05_v02.h"

// Firmware 2.1 decodes what the second generation decodes; the later generations build on it.
class SafetyProtocolCommand_t05_Ver2_1_X : public SafetyProtocolCommand_t05_v02
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_1_X(QObject *parent = nullptr);
};
