/*
 * Declares a generation that overrides one pair of decoders and inherits the routing that calls
 * them.
 */
#pragma once

#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"

// Firmware 2.3 adds the extended encoder block "0B".
class SafetyProtocolCommand_t05_Ver2_3_X : public SafetyProtocolCommand_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent = nullptr);

    // Keep the data lengths of this pair in step.
    bool decodeExtendedEncoderWrite(const ReceivedEventArgs &reply) override;
    bool decodeExtendedEncoderRead(const ReceivedEventArgs &reply) override;
};
