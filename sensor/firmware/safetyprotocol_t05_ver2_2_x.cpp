/*
 * Reports its own type and passes a version tag to the settings file, leaving reads and parsing as
 * inherited.
 */
#include "sensor/firmware/safetyprotocol_t05_ver2_2_x.h"

SafetyProtocol_t05_Ver2_2_X::SafetyProtocol_t05_Ver2_2_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_1_X(parent)
{
}

int SafetyProtocol_t05_Ver2_2_X::versionType() const
{
    return 4;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver2_2_X::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

QByteArray SafetyProtocol_t05_Ver2_2_X::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                           bool excludeIpAddress)
{
    // Goes through the virtual parameterTypes() because the inherited blocks() is private; a
    // subclass's block list or tag is therefore picked up here.
    return settingsFile(parameterTypes(), versionTag(), excludeIpAddress, headerJoiner, requestJoiner);
}

QByteArray SafetyProtocol_t05_Ver2_2_X::versionTag()
{
    return QByteArrayLiteral("VR22");
}
