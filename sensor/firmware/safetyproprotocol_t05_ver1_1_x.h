#pragma once

#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"

// Protocol object of the RVA scanner, firmware 1.1.X: the RV-compatible mode in the
// master/slave block and the TCP retransmission time in the IP block.
class SafetyProProtocol_t05_Ver1_1_X : public SafetyProProtocol_t05_Ver1_0_X
{
    Q_OBJECT

public:
    explicit SafetyProProtocol_t05_Ver1_1_X(QObject *parent);

    int versionType() const override;
    QByteArray versionTag() override;

protected:
    // The input mode type, one hexadecimal digit.
    void readInputMode(QByteArray &data, SensingSetting *sensing) override;
    // The RV-compatible mode, then one character not used.
    void readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *masterSlave) override;
    // The TCP retransmission time after the addresses.
    void readAddressTail(QByteArray &data, IPAddressSetting *address) override;
};
