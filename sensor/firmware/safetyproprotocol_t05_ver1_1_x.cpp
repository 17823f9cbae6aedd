/*
 * Extends the firmware 1.0 decoder by overriding its field hooks: the input mode and a
 * master/slave flag, which the base class drops, are stored, and the address tail supplies a TCP
 * time.
 */
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"

#include "model/definitions/sharedhelpers.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/sensingsetting.h"

SafetyProProtocol_t05_Ver1_1_X::SafetyProProtocol_t05_Ver1_1_X(QObject *parent)
    : SafetyProProtocol_t05_Ver1_0_X(parent)
{
}

int SafetyProProtocol_t05_Ver1_1_X::versionType() const
{
    return 2;
}

QByteArray SafetyProProtocol_t05_Ver1_1_X::versionTag()
{
    return extendedVersionTag("31", 0);
}

void SafetyProProtocol_t05_Ver1_1_X::readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *masterSlave)
{
    // Takes the same two characters as the base class; only a first digit of 1 turns the mode on,
    // and the second is dropped.
    masterSlave->setRVCompatibleModeEnabled(hexToInt(takeBytes(data, 1)) == 1);
    takeBytes(data, 1);
}

void SafetyProProtocol_t05_Ver1_1_X::readAddressTail(QByteArray &data, IPAddressSetting *address)
{
    address->setTCPReTransmissonTime(hexToInt(takeBytes(data, 2)));
}

void SafetyProProtocol_t05_Ver1_1_X::readInputMode(QByteArray &data, SensingSetting *sensing)
{
    sensing->setInputModeType(SensingSetting::InputModeType(hexToInt(takeBytes(data, 1))));
}
