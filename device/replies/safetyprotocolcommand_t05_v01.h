#pragma once

#include "device/replies/safetyprotocolcommand_t05.h"

// Settings replies of the first firmware generation: the blocks "00" to "09".
class SafetyProtocolCommand_t05_v01 : public SafetyProtocolCommand_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_v01(QObject *parent = nullptr);

    bool decodeSettingsRead(const ReceivedEventArgs &reply) override;
    bool decodeSettingsWrite(const ReceivedEventArgs &reply) override;
};
