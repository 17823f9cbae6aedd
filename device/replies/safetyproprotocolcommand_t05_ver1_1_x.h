#pragma once

#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"

// Reply decoder of the RVA scanner, firmware 1.1.X: the IP block carries the TCP
// retransmission time (38 characters).
class SafetyProProtocolCommand_t05_Ver1_1_X : public SafetyProProtocolCommand_t05_Ver1_0_X
{
    Q_OBJECT

public:
    explicit SafetyProProtocolCommand_t05_Ver1_1_X(QObject *parent = nullptr);

    bool decodeAddressRead(const ReceivedEventArgs &reply) override;
    bool decodeAddressWrite(const ReceivedEventArgs &reply) override;
};
