/*
 * Adapts the 1.0 requests in three ways: a number returned from a hook, a tail handed to the
 * inherited masterSlaveBlock, and a field appended to the finished IP block. The remaining layout
 * stays with the base class, so a change there carries through to these requests.
 */
#include "device/generators/safetyprocommandgenerator_t05_ver1_1_x.h"

#include "model/records/ipaddresssetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

SafetyProCommandGenerator_t05_Ver1_1_X::SafetyProCommandGenerator_t05_Ver1_1_X(QObject *parent)
    : SafetyProCommandGenerator_t05_Ver1_0_X(parent)
{
}

int SafetyProCommandGenerator_t05_Ver1_1_X::inputModeDigit(const SensingSetting *sensing)
{
    // The setting's numeric value is used without a mapping, so renumbering its values would
    // change the request.
    return int(sensing->inputModeType());
}

QByteArray SafetyProCommandGenerator_t05_Ver1_1_X::masterSlaveCommand(Settings *settings, bool readBack)
{
    // Null settings or a missing master/slave record select the "00" tail.
    const MasterSlaveSetting *masterSlave = settings ? settings->masterSlaveSetting() : nullptr;
    const QByteArray tail = masterSlave && masterSlave->rvCompatibleModeEnabled() ? QByteArrayLiteral("10")
                                                                                  : QByteArrayLiteral("00");
    return masterSlaveBlock(settings, readBack, tail);
}

QByteArray SafetyProCommandGenerator_t05_Ver1_1_X::ipAddressCommand(Settings *settings, bool readBack)
{
    const QByteArray addresses = SafetyProCommandGenerator_t05_Ver1_0_X::ipAddressCommand(settings, readBack);
    // An empty base result must stay empty; appending the time would turn it into a partial block.
    if (addresses.isEmpty())
        return addresses;
    const QByteArray time = unsignedField(settings->ipAddressSetting()->tcpReTransmissonTime(), 2,
                                          QStringLiteral("TCP retransmission time"));
    return addresses + time;
}
