/*
 * Supplies one fixed block list to the shared base-class routines that queue the reads, build the
 * checksum data and assemble the settings file. Since all three take it from blocks(), they stay
 * in step. The status part of a scan goes through the common parser alone.
 */
#include "sensor/firmware/safetyprotocol_t05_v01.h"

#include "device/generators/safetycommandgenerator.h"

SafetyProtocol_t05_v01::SafetyProtocol_t05_v01(QObject *parent)
    : SafetyProtocol_t05(parent)
{
}

int SafetyProtocol_t05_v01::versionType() const
{
    return 0;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_v01::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

// Static and private, so a subclass cannot change the list by redefining it; it has to override
// the methods that pass it on.
QList<int> SafetyProtocol_t05_v01::blocks()
{
    return {SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM,         SafetyCommandGenerator::Interlock,   SafetyCommandGenerator::ReferenceMonitor,
            SafetyCommandGenerator::Muting,  SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::EncoderInput, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime};
}

bool SafetyProtocol_t05_v01::readParameters()
{
    return queueSettingsReads(blocks());
}

QList<int> SafetyProtocol_t05_v01::parameterTypes()
{
    return blocks();
}

QByteArray SafetyProtocol_t05_v01::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                  AreaVector *areas)
{
    return settingsChecksumData(blocks(), joiner, settings, areas);
}

QByteArray SafetyProtocol_t05_v01::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                       bool excludeIpAddress)
{
    return settingsFile(blocks(), QByteArray(), excludeIpAddress, headerJoiner, requestJoiner);
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_v01::parseOperatingStatus(QByteArray data)
{
    // data is this method's own copy, so whatever the parser takes from its front leaves the
    // caller's array untouched.
    SafetyData::SafetyOperatingStatus status;
    parseCommonStatus(data, status);
    return status;
}

void SafetyProtocol_t05_v01::onExtendedFunctionReadCommandDone(QByteArray)
{
}
