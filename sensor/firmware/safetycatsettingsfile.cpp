#include "sensor/firmware/safetycatsettingsfile.h"

#include "device/generators/safetycommandgenerator.h"

SafetyCatSettingsFile::SafetyCatSettingsFile(QObject *parent)
    : SafetyProtocol_t05(parent)
{
}

int SafetyCatSettingsFile::versionType() const
{
    return 1;
}

SensorTypeInformation::SensorModel SafetyCatSettingsFile::sensorModel() const
{
    return SensorTypeInformation::MZC;
}

QList<int> SafetyCatSettingsFile::blocks()
{
    using G = SafetyCommandGenerator;
    return {G::Sensing,          G::AreaCount,        G::Udp,              G::SlaveAddress,
            G::ProjectInfo,      G::AreaSequence,     G::Interlock,        G::Muting,
            G::Comment,          G::Comment2,         G::Comment3,         G::Comment4,
            G::Comment5,         G::Comment6,         G::EncoderBasic,     G::EncoderSpeedLow1,
            G::EncoderSpeedLow2, G::EncoderSpeedLow3, G::EncoderSpeedLow4, G::EncoderSpeedLow5,
            G::EncoderSpeedLow6, G::EncoderSpeedLow7, G::EncoderSpeedLow8, G::EncoderSpeedHigh1,
            G::EncoderSpeedHigh2, G::EncoderSpeedHigh3, G::EncoderSpeedHigh4, G::EncoderSpeedHigh5,
            G::EncoderSpeedHigh6, G::EncoderSpeedHigh7, G::EncoderSpeedHigh8, G::ConfigurationID};
}

bool SafetyCatSettingsFile::readParameters()
{
    return false;
}

QList<int> SafetyCatSettingsFile::parameterTypes()
{
    return blocks();
}

QByteArray SafetyCatSettingsFile::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                 AreaVector *areas)
{
    QList<int> checked = blocks();
    checked.removeAll(SafetyCommandGenerator::ConfigurationID);
    return settingsChecksumData(checked, joiner, settings, areas);
}

QByteArray SafetyCatSettingsFile::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                      bool excludeIpAddress)
{
    return settingsFile(blocks(), QByteArray(), excludeIpAddress, headerJoiner, requestJoiner);
}
