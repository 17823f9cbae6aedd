#pragma once

#include "device/generators/safetyprocommandgenerator_t05_ver1_0_x.h"

// Request generator of the RVA scanner, firmware 1.1.X: the general settings carry the input
// mode, the master/slave block the RV-compatible mode and the IP block the TCP retransmission
// time.
class SafetyProCommandGenerator_t05_Ver1_1_X : public SafetyProCommandGenerator_t05_Ver1_0_X
{
    Q_OBJECT

public:
    explicit SafetyProCommandGenerator_t05_Ver1_1_X(QObject *parent = nullptr);

    QByteArray masterSlaveCommand(Settings *settings, bool readBack) override;
    QByteArray ipAddressCommand(Settings *settings, bool readBack) override;

protected:
    int inputModeDigit(const SensingSetting *sensing) override;
};
