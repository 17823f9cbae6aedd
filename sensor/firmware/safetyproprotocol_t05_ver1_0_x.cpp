/*
 * Supplies the block lists for reading, checksum and file, and the decoders for fields where RVA
 * replies differ from the base class. The lists share one common sequence and then add encoder
 * tables, chosen by the encoder34Use flag of a settings record, so that flag must be decoded
 * before a checksum or file is built. The reply decoders take characters off the front of a shared
 * buffer, so the order of calls alone decides where a field is found, and ignored fields must
 * still be consumed.
 */
#include "sensor/firmware/safetyproprotocol_t05_ver1_0_x.h"

#include "device/frames/safetyprotocolformat.h"
#include "device/generators/safetycommandgenerator.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/regionobject.h"
#include "sensor/information/sensorinformationdata.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

namespace {

constexpr int textWidth = 128;
// The scanner pads text fields with 0x08: in front as this application writes them, behind as
// the scanner's own tools do.
constexpr char textFill = 0x08;

// A character other than "1" reads as false, and it is consumed either way.
bool char1(QByteArray &data)
{
    return takeBytes(data, 1) == "1";
}

// Bits (width - 1) down to 0 of a 4-digit value into consecutive flags.
template<std::size_t N>
void bitsInto(QByteArray &data, std::array<bool, N> &flags)
{
    // Flag 0 gets the highest of the N bits, and value bits from N upwards are ignored. With N =
    // 12, "0801" sets flags[0] (bit 11) and flags[11] (bit 0). Four digits carry 16 bits, the
    // largest useful N.
    const int value = SafetyProtocol::hexToInt(takeBytes(data, 4));
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = (value >> (N - 1 - i)) & 1;
}

// A 2-input block carries two patterns and a 4-input block one, so four blocks cover all eight
// patterns in the first layout and patterns 0 to 3 in the second.
const QList<int> encoderBlocks2Input{SafetyCommandGenerator::Pro2EncoderInputSetting1, SafetyCommandGenerator::Pro2EncoderInputSetting2,
                                     SafetyCommandGenerator::Pro2EncoderInputSetting3, SafetyCommandGenerator::Pro2EncoderInputSetting4};
const QList<int> encoderBlocks4Input{SafetyCommandGenerator::Pro4EncoderInputSetting1, SafetyCommandGenerator::Pro4EncoderInputSetting2,
                                     SafetyCommandGenerator::Pro4EncoderInputSetting3, SafetyCommandGenerator::Pro4EncoderInputSetting4};

// The blocks every list shares, up to the general encoder input.
QList<int> commonBlocks()
{
    QList<int> blocks{SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting,
                      SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress};
    // The pattern comment reply replaces all patterns with new ones, and the general encoder reply
    // then fills them and sets the layout flag, so these two stay last, in this sequence, ahead of
    // the encoder tables the callers append.
    blocks << SafetyCommandGenerator::AuxiliaryOutput << SafetyCommandGenerator::ProjectInfo2 << SafetyCommandGenerator::ProjectInfo3 << SafetyCommandGenerator::ProjectInfo4 << SafetyCommandGenerator::AreaSequence1
           << SafetyCommandGenerator::AreaSequence2 << SafetyCommandGenerator::AreaSequence3 << SafetyCommandGenerator::AreaSequence4 << SafetyCommandGenerator::ExtendedFunctions2
           << SafetyCommandGenerator::EncoderPatternComment << SafetyCommandGenerator::GeneralProEncoderInput;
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
    // Both table layouts are requested because the layout is known only once the general encoder
    // reply has been decoded: 19 common blocks, 4 + 4 tables and the configuration identifier make
    // 28.
    return commonBlocks() + encoderBlocks2Input + encoderBlocks4Input + QList<int>{SafetyCommandGenerator::ConfigurationID};
}

// Has to agree with identifierSkippedReplies(): the encoder tables left out here are the ones
// named there.
QList<int> SafetyProProtocol_t05_Ver1_0_X::checksumBlocks(bool encoder34Use)
{
    return commonBlocks() + (encoder34Use ? encoderBlocks4Input : encoderBlocks2Input);
}

QList<QByteArray> SafetyProProtocol_t05_Ver1_0_X::identifierSkippedReplies()
{
    // The layout in use is the one the read just decoded.
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QList<QByteArray> skipped;
    SafetyCommandGenerator *commands = generator();
    if (!commands)
        return skipped;
    // The choice is the reverse of checksumBlocks(): with encoder34Use set, the 2-input tables are
    // the unused ones. A missing encoder record counts as the 2-input layout, so the 4-input
    // tables are skipped.
    for (int block : (encoder && encoder->encoder34Use()) ? encoderBlocks2Input : encoderBlocks4Input) {
        auto type = SafetyCommandGenerator::SensorParamType(block);
        skipped << commands->readSettingCommand(type);
    }
    return skipped;
}

QList<int> SafetyProProtocol_t05_Ver1_0_X::fileBlocks(bool encoder34Use)
{
    return commonBlocks() + (encoder34Use ? encoderBlocks4Input : encoderBlocks2Input)
           + QList<int>{SafetyCommandGenerator::ConfigurationID};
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
    // The layout comes from the settings passed in, not from sensorSettings(), so the block list
    // fits the data being summed. Null settings or a missing encoder record select the 2-input
    // list.
    const EncoderInputSetting *encoder = settings ? settings->encoderInputSetting() : nullptr;
    return settingsChecksumData(checksumBlocks(encoder && encoder->encoder34Use()), joiner, settings, areas);
}

QByteArray SafetyProProtocol_t05_Ver1_0_X::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                               bool excludeIpAddress)
{
    // Here the layout is that of the object's own settings, which have to be filled before the
    // file is built.
    const EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    return settingsFile(fileBlocks(encoder && encoder->encoder34Use()), versionTag(), excludeIpAddress, headerJoiner,
                        requestJoiner);
}

QByteArray SafetyProProtocol_t05_Ver1_0_X::versionTag()
{
    return extendedVersionTag("30", 0);
}

// The full width is consumed before trimming, so the next field starts at the right place whatever
// the length of the text.
QString SafetyProProtocol_t05_Ver1_0_X::readTextField(QByteArray &data)
{
    // Latin-1, as the generators write the texts.
    return QString::fromLatin1(SafetyProtocolHelpers::trimFillBytes(takeBytes(data, textWidth), textFill));
}

void SafetyProProtocol_t05_Ver1_0_X::readReferenceMonitorTail(QByteArray &data, ReferenceMonitorSetting *reference)
{
    reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(hexToInt(takeBytes(data, 2))));
}

// Removes the two characters without storing them, so that decoding after this call does not start
// inside the tail.
void SafetyProProtocol_t05_Ver1_0_X::readMasterSlaveTail(QByteArray &data, MasterSlaveSetting *)
{
    takeBytes(data, 2);
}

void SafetyProProtocol_t05_Ver1_0_X::readInputMode(QByteArray &data, SensingSetting *)
{
    takeBytes(data, 1);
}

// Reads six characters: input mode, contamination warning, two for the active areas and two for
// the delay code. "012005" gives warning value 1, 0x20 = 32 for the active areas and delay code 5,
// which the generator converts; without a generator the delay becomes 0. The detection width is
// not in the reply, so 2 is both stored and returned.
int SafetyProProtocol_t05_Ver1_0_X::readSensingFields(QByteArray &data, SensingSetting *sensing)
{
    constexpr int fixedDetectionWidth = 2;
    sensing->setMinimumDetectionWidth(fixedDetectionWidth);
    readInputMode(data, sensing);
    sensing->setContamiWarningValue(hexToInt(takeBytes(data, 1)));
    sensing->setActiveAreas(hexToInt(takeBytes(data, 2)));
    const int delayCode = hexToInt(takeBytes(data, 2));
    SafetyCommandGenerator *codes = generator();
    sensing->setAreaInputDelay(codes ? codes->convertInputDelay(delayCode, SafetyCommandGenerator::Sensor_To_Application) : 0);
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
    // One character between the angle velocity and the steps is dropped; without this, the steps
    // would be read one digit early.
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

// The parts share one buffer, so their order is the reply layout. Parts 1 to 10 take 1 + 2 + 1 + 2
// + 1 + 1 + 2 + 4 + 4 + 4 = 22 characters, which puts the encoder directions at offset 22. An
// override has to consume as many characters as the part it replaces, or the parts after it read
// shifted data.
SensorInformationData SafetyProProtocol_t05_Ver1_0_X::parseSensorInformation(QByteArray data)
{
    SensorInformationData info;
    parseInformationPart1(data, info);
    parseInformationPart2(data, info);
    parseInformationPart3(data, info);
    parseInformationPart4(data, info);
    parseInformationPart5(data, info);
    parseInformationPart6(data, info);
    parseInformationPart7(data, info);
    parseInformationPart8(data, info);
    parseInformationPart9(data, info);
    parseInformationPart10(data, info);
    parseInformationPart11(data, info);
    parseInformationPart12(data, info);
    parseInformationPart13(data, info);
    parseInformationPart14(data, info);
    parseInformationPart15(data, info);
    parseInformationPart16(data, info);
    parseInformationPart17(data, info);
    parseInformationPart18(data, info);
    return info;
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart1(QByteArray &data, SensorInformationData &info)
{
    info.statusValues[0] = char1(data) ? 1 : 0;
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart2(QByteArray &data, SensorInformationData &info)
{
    const int value = hexToInt(takeBytes(data, 2));
    // A value above 128 leaves the field as constructed, though its two characters are already
    // consumed: "80" is stored as 128, "81" is not stored.
    if (value <= 128)
        info.statusValues[1] = value;
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart3(QByteArray &data, SensorInformationData &info)
{
    info.statusValues[2] = char1(data) ? 1 : 0;
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart4(QByteArray &data, SensorInformationData &info)
{
    info.statusValues[3] = hexToInt(takeBytes(data, 2));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart5(QByteArray &data, SensorInformationData &info)
{
    info.flags[0] = char1(data);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart6(QByteArray &data, SensorInformationData &info)
{
    info.flags[1] = char1(data);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart7(QByteArray &data, SensorInformationData &info)
{
    info.flags[2] = char1(data);
    info.flags[3] = char1(data);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart8(QByteArray &data, SensorInformationData &info)
{
    bitsInto(data, info.outputStates);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart9(QByteArray &data, SensorInformationData &info)
{
    bitsInto(data, info.inputStates);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart10(QByteArray &data, SensorInformationData &info)
{
    bitsInto(data, info.secondInputStates);
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart11(QByteArray &data, SensorInformationData &info)
{
    for (int &direction : info.encoderDirections)
        direction = hexToInt(takeBytes(data, 1));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart12(QByteArray &data, SensorInformationData &info)
{
    info.encoderValue = hexToInt(takeBytes(data, 1));
}

// Counts use hexToInt, so "FFFF" is 65535; the speeds in the next parts use hexToShort, where
// digits above 7FFF stand for a negative value.
void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart13(QByteArray &data, SensorInformationData &info)
{
    for (int &count : info.encoderPulseCounts)
        count = hexToInt(takeBytes(data, 4));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart14(QByteArray &data, SensorInformationData &info)
{
    for (int &speed : info.encoderSpeeds)
        speed = hexToShort(takeBytes(data, 4));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart15(QByteArray &data, SensorInformationData &info)
{
    info.speed = hexToShort(takeBytes(data, 4));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart16(QByteArray &data, SensorInformationData &info)
{
    info.angularSpeed = hexToShort(takeBytes(data, 4));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart17(QByteArray &data, SensorInformationData &info)
{
    for (int &level : info.contaminationLevels)
        level = hexToInt(takeBytes(data, 2));
}

void SafetyProProtocol_t05_Ver1_0_X::parseInformationPart18(QByteArray &data, SensorInformationData &info)
{
    // Eight hex digits reach 4294967295, more than a signed 32-bit int can hold, hence the long
    // long conversion.
    info.counter = hexToLongLong(takeBytes(data, 8));
}
