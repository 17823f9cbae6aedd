/*
 * Chooses the read command for a kind of setting. Most kinds go to settingReadCommand with a
 * two-character code; project info, area sequence, interlock and response time have builders of
 * their own.
 */
#include "device/safetycommandgenerator_t05_v01.h"

SafetyCommandGenerator_t05_v01::SafetyCommandGenerator_t05_v01(QObject *parent)
    : SafetyCommandGenerator_t05(parent)
{
}

QByteArray SafetyCommandGenerator_t05_v01::readSettingCommand(SensorParamType &type)
{
    switch (type) {
    case Sensing:
        return settingReadCommand(QByteArrayLiteral("00"));
    case ProjectInfo:
        return readProjectInfoCommand(0);
    case AreaSequence:
        return readAreaSequenceCommand(0);
    case EDM:
        return settingReadCommand(QByteArrayLiteral("03"));
    case Interlock:
        return readInterlockCommand();
    case ReferenceMonitor:
        return settingReadCommand(QByteArrayLiteral("05"));
    case Muting:
        return settingReadCommand(QByteArrayLiteral("06"));
    case MasterSlave:
        return settingReadCommand(QByteArrayLiteral("07"));
    case EncoderInput:
        return settingReadCommand(QByteArrayLiteral("08"));
    case IPAddress:
        return settingReadCommand(QByteArrayLiteral("09"));
    case ResponseTime:
        return readResponseTimeCommand();
    // A kind not listed above yields an empty array, so the caller has to check for that before
    // sending.
    default:
        return QByteArray();
    }
}
