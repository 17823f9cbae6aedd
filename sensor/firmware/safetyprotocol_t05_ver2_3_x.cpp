/*
 * Replaces the inherited block order for reads, checksum data and settings file, and supplies a
 * full-variant version tag. Status and extended-functions replies are still parsed by the base
 * class.
 */
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x.h"

#include "device/generators/safetycommandgenerator.h"

SafetyProtocol_t05_Ver2_3_X::SafetyProtocol_t05_Ver2_3_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_1_X(parent)
{
}

int SafetyProtocol_t05_Ver2_3_X::versionType() const
{
    return 5;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver2_3_X::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

// Hides the static function of the same name higher up, which the inherited methods go on calling.
// That is why each method using the list is overridden again here, even where its body looks the
// same; dropping one would bring back the old order for that path.
QList<int> SafetyProtocol_t05_Ver2_3_X::blocks()
{
    return {SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting,
            SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime, SafetyCommandGenerator::ExtendedFunctions, SafetyCommandGenerator::EncoderInput};
}

bool SafetyProtocol_t05_Ver2_3_X::readParameters()
{
    return queueSettingsReads(blocks());
}

QList<int> SafetyProtocol_t05_Ver2_3_X::parameterTypes()
{
    return blocks();
}

QByteArray SafetyProtocol_t05_Ver2_3_X::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                      AreaVector *areas)
{
    return settingsChecksumData(blocks(), joiner, settings, areas);
}

QByteArray SafetyProtocol_t05_Ver2_3_X::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                           bool excludeIpAddress)
{
    return settingsFile(parameterTypes(), versionTag(), excludeIpAddress, headerJoiner, requestJoiner);
}

QByteArray SafetyProtocol_t05_Ver2_3_X::versionTag()
{
    // Gives VX230 and ten zeros.
    return extendedVersionTag("23", 0);
}
