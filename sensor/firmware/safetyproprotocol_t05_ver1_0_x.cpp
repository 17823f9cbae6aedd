#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

namespace {
using G = SafetyCommandGenerator;

constexpr int textWidth = 128;
// The scanner pads text fields with 0x08: in front as this application writes them, behind as
// the scanner's own tools do.
constexpr char textFill = 0x08;

const QList<int> encoderBlocks2Input{G::Pro2EncoderInputSetting1, G::Pro2EncoderInputSetting2,
                                     G::Pro2EncoderInputSetting3, G::Pro2EncoderInputSetting4};
const QList<int> encoderBlocks4Input{G::Pro4EncoderInputSetting1, G::Pro4EncoderInputSetting2,
                                     G::Pro4EncoderInputSetting3, G::Pro4EncoderInputSetting4};

// The blocks every list shares, up to the general encoder input.
QList<int> commonBlocks(bool withIp, bool withResponseTime)
{
    QList<int> blocks{G::Sensing, G::ProjectInfo, G::EDM, G::Interlock, G::ReferenceMonitor, G::Muting,
                      G::MasterSlave};
    if (withIp)
        blocks << G::IPAddress;
    if (withResponseTime)
        blocks << G::ResponseTime;
    blocks << G::AuxiliaryOutput << G::ProjectInfo2 << G::ProjectInfo3 << G::ProjectInfo4 << G::AreaSequence1
           << G::AreaSequence2 << G::AreaSequence3 << G::AreaSequence4 << G::ExtendedFunctions2
           << G::EncoderPatternComment << G::GeneralProEncoderInput;
    return blocks;
}
}

SafetyProProtocol_t05_Ver1_0_X::SafetyProProtocol_t05_Ver1_0_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_4_X(parent)
{
}

int SafetyProProtocol_t05_Ver1_0_X::versionType() const
{
    return 1;
}

SensorTypeInformation::SensorModel SafetyProProtocol_t05_Ver1_0_X::sensorModel() const
{
    return SensorTypeInformation::RVA;
}

QList<int> SafetyProProtocol_t05_Ver1_0_X::readBlocks()
{
    return commonBlocks(true, false) + encoderBlocks2Input + encoderBlocks4Input + QList<int>{G::ConfigurationID};
}

QList<int> SafetyProProtocol_t05_Ver1_0_X::checksumBlocks()
{
    return commonBlocks(true, true) + encoderBlocks2Input + encoderBlocks4Input;
}

QList<int> SafetyProProtocol_t05_Ver1_0_X::fileBlocks(bool encoder34Use)
{
    return commonBlocks(true, false) + (encoder34Use ? encoderBlocks4Input : encoderBlocks2Input)
           + QList<int>{G::ConfigurationID};
}

bool SafetyProProtocol_t05_Ver1_0_X::readParameters()
{
    return queueSettingsReads(readBlocks());
}

QList<int> SafetyProProtocol_t05_Ver1_0_X::parameterTypes()
{
    return readBlocks();
}

QByteArray SafetyProProtocol_t05_Ver1_0_X::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                          AreaVector *areas)
{
    return settingsChecksumData(checksumBlocks(), joiner, settings, areas);
}

QByteArray SafetyProProtocol_t05_Ver1_0_X::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                               bool excludeIpAddress)
{
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    return settingsFile(fileBlocks(encoder && encoder->encoder34Use()), versionTag(), excludeIpAddress, headerJoiner,
                        requestJoiner);
}

QByteArray SafetyProProtocol_t05_Ver1_0_X::versionTag()
{
    return extendedVersionTag("30", 0);
}

QString SafetyProProtocol_t05_Ver1_0_X::readTextField(QByteArray &data)
{
    return QString::fromUtf8(SafetyProtocolHelpers::trimFillBytes(takeBytes(data, textWidth), textFill));
}

void SafetyProProtocol_t05_Ver1_0_X::readReferenceMonitorTail(QByteArray &data, ReferenceMonitorSetting *reference)
{
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(hexToInt(takeBytes(data, 2))));
}

void SafetyProProtocol_t05_Ver1_0_X::readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *)
{
    takeBytes(data, 2);
}

void SafetyProProtocol_t05_Ver1_0_X::readInputMode(QByteArray &data, SensingSetting *)
{
    takeBytes(data, 1);
}

int SafetyProProtocol_t05_Ver1_0_X::readSensingFields(QByteArray &data, SensingSetting *sensing)
{
    constexpr int fixedDetectionWidth = 2;
    sensing->setMinimumDetectionWidth(fixedDetectionWidth);
    readInputMode(data, sensing);
    sensing->setContamiWarningValue(hexToInt(takeBytes(data, 1)));
    sensing->setActiveAreas(hexToInt(takeBytes(data, 2)));
    const int delayCode = hexToInt(takeBytes(data, 2));
    SafetyCommandGenerator *codes = generator();
    sensing->setAreaInputDelay(codes ? codes->convertInputDelay(delayCode, G::Sensor_To_Application) : 0);
    return fixedDetectionWidth;
}

void SafetyProProtocol_t05_Ver1_0_X::applyRegionParameters(RegionObject *region, const RegionDataArgs &args)
{
    region->setOnDelay(args.onDelay);
    region->setOffDelay(args.offDelay);
    region->setRainFilterEnable(args.rainFilter);
    region->setMinDetectionWidth(args.minDetectionWidth);
}

SafetyData::SafetyOperatingStatus SafetyProProtocol_t05_Ver1_0_X::parseOperatingStatus(QByteArray data)
{
    SafetyData::SafetyOperatingStatus status;
    parseStatusFields(data, status);
    status.encoderAngleVelocity = hexToShort(takeBytes(data, 4));
    takeBytes(data, 1);
    for (int &step : status.detectionStep)
        step = hexToInt(takeBytes(data, 4));
    return status;
}

void SafetyProProtocol_t05_Ver1_0_X::onExtendedFunctionReadCommandDone(QByteArray data)
{
    parseExtendedFunctions(data, 128);
    emit nanoSegDisplayReady(sensorSettings()->nanoSegDisplaySetting());
    emit laserOffModeReady(sensorSettings()->laserOffModeSetting());
}
