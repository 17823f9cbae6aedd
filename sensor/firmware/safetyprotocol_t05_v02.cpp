/*
 * One list of twelve blocks drives the reads, the checksum data and the settings file through the
 * shared base-class routines. Status parsing runs in layers: the common fields first, then the two
 * this class adds. The reply to the extended-functions read is parsed into the shared settings
 * object, and signals then hand on its display and laser-off parts.
 */
#include "sensor/firmware/safetyprotocol_t05_v02.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/records/safetysensorsettings.h"

SafetyProtocol_t05_v02::SafetyProtocol_t05_v02(QObject *parent)
    : SafetyProtocol_t05(parent)
{
}

int SafetyProtocol_t05_v02::versionType() const
{
    return 2;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_v02::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

QList<int> SafetyProtocol_t05_v02::blocks()
{
    return {SafetyCommandGenerator::Sensing,     SafetyCommandGenerator::ProjectInfo,  SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM,          SafetyCommandGenerator::Interlock,
            SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting, SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::EncoderInput, SafetyCommandGenerator::IPAddress,
            SafetyCommandGenerator::ResponseTime, SafetyCommandGenerator::ExtendedFunctions};
}

bool SafetyProtocol_t05_v02::readParameters()
{
    return queueSettingsReads(blocks());
}

QList<int> SafetyProtocol_t05_v02::parameterTypes()
{
    return blocks();
}

QByteArray SafetyProtocol_t05_v02::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                  AreaVector *areas)
{
    return settingsChecksumData(blocks(), joiner, settings, areas);
}

QByteArray SafetyProtocol_t05_v02::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                       bool excludeIpAddress)
{
    return settingsFile(blocks(), QByteArray(), excludeIpAddress, headerJoiner, requestJoiner);
}

// Takes data by reference so that a subclass can go on reading right after the laser-off
// character.
void SafetyProtocol_t05_v02::parseCounterStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    parseCommonStatus(data, status);
    // Eight hexadecimal digits reach 4294967295, more than a signed 32-bit int holds; 0000001F
    // gives 31.
    status.statusCounter = hexToLongLong(takeBytes(data, 8));
    // The character 1 means off; 0 or anything else gives false.
    status.laserOff = takeBytes(data, 1) == "1";
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_v02::parseOperatingStatus(QByteArray data)
{
    SafetyData::SafetyOperatingStatus status;
    parseCounterStatus(data, status);
    return status;
}

void SafetyProtocol_t05_v02::onExtendedFunctionReadCommandDone(QByteArray data)
{
    // Has to run before the signals, which carry the settings it fills in.
    parseExtendedFunctions(data, 32);
    emit nanoSegDisplayReady(sensorSettings()->nanoSegDisplaySetting());
    emit laserOffModeReady(sensorSettings()->laserOffModeSetting());
}
