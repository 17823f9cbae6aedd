/*
 * Fixes which setting blocks one scanner model uses and in what order, and hands that list to the
 * functions that build the data. One list serves all uses: the parameter types and the settings
 * file take it whole, while the checksum data leaves out the configuration ID. The joiners,
 * settings and areas a caller supplies are passed on untouched.
 */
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
    // The list holds 32 blocks, with the eight low encoder speeds before the eight high ones and
    // the configuration ID last. A block added here enters the parameter types, the settings file
    // and the checksum data at once, so its place and presence affect all three.
    return {SafetyCommandGenerator::Sensing,          SafetyCommandGenerator::AreaCount,        SafetyCommandGenerator::Udp,              SafetyCommandGenerator::SlaveAddress,
            SafetyCommandGenerator::ProjectInfo,      SafetyCommandGenerator::AreaSequence,     SafetyCommandGenerator::Interlock,        SafetyCommandGenerator::Muting,
            SafetyCommandGenerator::Comment,          SafetyCommandGenerator::Comment2,         SafetyCommandGenerator::Comment3,         SafetyCommandGenerator::Comment4,
            SafetyCommandGenerator::Comment5,         SafetyCommandGenerator::Comment6,         SafetyCommandGenerator::EncoderBasic,     SafetyCommandGenerator::EncoderSpeedLow1,
            SafetyCommandGenerator::EncoderSpeedLow2, SafetyCommandGenerator::EncoderSpeedLow3, SafetyCommandGenerator::EncoderSpeedLow4, SafetyCommandGenerator::EncoderSpeedLow5,
            SafetyCommandGenerator::EncoderSpeedLow6, SafetyCommandGenerator::EncoderSpeedLow7, SafetyCommandGenerator::EncoderSpeedLow8, SafetyCommandGenerator::EncoderSpeedHigh1,
            SafetyCommandGenerator::EncoderSpeedHigh2, SafetyCommandGenerator::EncoderSpeedHigh3, SafetyCommandGenerator::EncoderSpeedHigh4, SafetyCommandGenerator::EncoderSpeedHigh5,
            SafetyCommandGenerator::EncoderSpeedHigh6, SafetyCommandGenerator::EncoderSpeedHigh7, SafetyCommandGenerator::EncoderSpeedHigh8, SafetyCommandGenerator::ConfigurationID};
}

bool SafetyCatSettingsFile::readParameters()
{
    return false;
}

QList<int> SafetyCatSettingsFile::parameterTypes()
{
    // Returns the same list the settings file is built from, so the two cannot drift apart.
    return blocks();
}

QByteArray SafetyCatSettingsFile::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                 AreaVector *areas)
{
    // blocks() returns a new list on each call, so the removal below does not affect the other
    // users.
    QList<int> checked = blocks();
    // Removed by value and not by position, so it still works if the list is reordered. The other
    // 31 blocks keep their order.
    checked.removeAll(SafetyCommandGenerator::ConfigurationID);
    return settingsChecksumData(checked, joiner, settings, areas);
}

QByteArray SafetyCatSettingsFile::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                      bool excludeIpAddress)
{
    // Takes the full list, configuration ID included. The flag comes before the joiners in this
    // call but after them in the method's own parameters. Both joiners have the same type, so the
    // compiler would not notice if they were swapped.
    return settingsFile(blocks(), QByteArray(), excludeIpAddress, headerJoiner, requestJoiner);
}
