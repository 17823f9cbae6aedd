/*
 * Reads and assembles the settings of a scanner with up to 128 areas, where large tables are
 * spread over several blocks. A typical reply handler records the raw reply, takes fixed-width
 * hexadecimal fields from the front of its own copy, stores them in the shared settings object and
 * emits a signal. The area-sequence and encoder handlers build on state left by their type 0 part,
 * so that part has to be handled before the others. The configuration identifier is read and put
 * into files like the other blocks, but left out of the checksum data.
 */
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"

#include "device/generators/safetycommandgenerator.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"

namespace {

// Also the length of each encoder speed table and the count given for the response times, not just
// the size of the area sequence.
constexpr int sequenceAreas = 128;
constexpr int sequenceBlockAreas = 32;
constexpr int encoderPatterns = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;

// A pattern as the first extended encoder block starts it.
EncoderPatternSetting freshPattern()
{
    // The first encoder block carries no first independent range, divisor counts or speed list, so
    // those fields keep the values set here until something else changes them.
    EncoderPatternSetting pattern;
    pattern.setType(NotUsed);
    pattern.setStaticArea(0);
    pattern.setCheckSpeed(true);
    pattern.setCheckIndepend(false);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-2000);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(2000);
    pattern.setIndepend2_FromSpeed_2Input(-2000);
    pattern.setIndepend2_ToSpeed_2Input(2000);
    pattern.setDivisorCount(1);
    pattern.setRowDivisorCount(1);
    pattern.setColumnDivisorCount(1);
    pattern.setSpeeds({EncoderSpeedArgs(-2000, 2000, 0)});
    return pattern;
}

bool flag2(QByteArray &data)
{
    // Two digits are taken whatever they say; 01 is true, while 00 and 02 are both false.
    return SafetyProtocol::hexToInt(takeBytes(data, 2)) == 1;
}

} // namespace

SafetyProtocol_t05_Ver2_4_X::SafetyProtocol_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocol_t05_Ver2_3_X(parent)
{
}

int SafetyProtocol_t05_Ver2_4_X::versionType() const
{
    return 7;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver2_4_X::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

QList<int> SafetyProtocol_t05_Ver2_4_X::blocks()
{
    // Keep the parts of each split table in this order, since the handlers of later parts add to
    // what the first one stored.
    return {SafetyCommandGenerator::Sensing,        SafetyCommandGenerator::ProjectInfo,           SafetyCommandGenerator::EDM,          SafetyCommandGenerator::Interlock,
            SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting,               SafetyCommandGenerator::MasterSlave,  SafetyCommandGenerator::IPAddress,
            SafetyCommandGenerator::ResponseTime,   SafetyCommandGenerator::AuxiliaryOutput,       SafetyCommandGenerator::ProjectInfo2, SafetyCommandGenerator::ProjectInfo3,
            SafetyCommandGenerator::ProjectInfo4,   SafetyCommandGenerator::AreaSequence1,         SafetyCommandGenerator::AreaSequence2, SafetyCommandGenerator::AreaSequence3,
            SafetyCommandGenerator::AreaSequence4,  SafetyCommandGenerator::ExtendedFunctions2,    SafetyCommandGenerator::ExtendedEncoderInput1, SafetyCommandGenerator::ExtendedEncoderInput2,
            SafetyCommandGenerator::ExtendedEncoderInput3, SafetyCommandGenerator::ConfigurationID};
}

QList<int> SafetyProtocol_t05_Ver2_4_X::withoutConfigurationId(QList<int> blocks)
{
    blocks.removeAll(SafetyCommandGenerator::ConfigurationID);
    return blocks;
}

bool SafetyProtocol_t05_Ver2_4_X::readParameters()
{
    return queueSettingsReads(blocks());
}

QList<int> SafetyProtocol_t05_Ver2_4_X::parameterTypes()
{
    return blocks();
}

QByteArray SafetyProtocol_t05_Ver2_4_X::parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings,
                                                       AreaVector *areas)
{
    return settingsChecksumData(withoutConfigurationId(blocks()), joiner, settings, areas);
}

QByteArray SafetyProtocol_t05_Ver2_4_X::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner,
                                                            bool excludeIpAddress)
{
    return settingsFile(blocks(), versionTag(), excludeIpAddress, headerJoiner, requestJoiner);
}

QByteArray SafetyProtocol_t05_Ver2_4_X::versionTag()
{
    return extendedVersionTag("24", 0);
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_Ver2_4_X::parseOperatingStatus(QByteArray data)
{
    SafetyData::SafetyOperatingStatus status;
    parseStatusFields(data, status);
    return status;
}

void SafetyProtocol_t05_Ver2_4_X::parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status)
{
    parseCounterStatus(data, status);
    status.contaminationStatus = takeBytes(data, 1) == "1";
    // May be empty when the scan ends before this field; patternNumber then keeps the value it was
    // constructed with.
    const QByteArray pattern = takeBytes(data, 1);
    if (!pattern.isEmpty())
        status.patternNumber = pattern.toInt();
}

int SafetyProtocol_t05_Ver2_4_X::maxAreaNumber() const
{
    return 128;
}

void SafetyProtocol_t05_Ver2_4_X::onExtendedFunctionReadCommandDone(QByteArray data)
{
    readExtendedFunctions(data, 128);
}

void SafetyProtocol_t05_Ver2_4_X::onAreaSeq2ReadCommandReady(QByteArray data, FromAreaType type)
{
    // Comes before the first takeBytes, which would otherwise shorten the reply being recorded.
    setLastReadData(data);
    AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    QVector<AreaSequenceDestination> table;
    // Type 0 resets the sequence and alone supplies the enabled flag; later parts carry on from
    // the table stored so far.
    if (type == 0) {
        sequence->init();
        sequence->setAreaCount(sequenceAreas);
        sequence->setEnabled(hexToInt(takeBytes(data, 2)) == 1);
    } else {
        // The value is not used, yet it must be taken so that the rows start at the right
        // character.
        takeBytes(data, 2);
        table = sequence->destination();
    }
    // The type doubles as the first source area: 32 covers areas 32 to 63, and four parts make up
    // 128.
    for (int source = type; source < type + sequenceBlockAreas; ++source)
        readSequenceRow(data, source, sequenceAreas, 1, table);
    sequence->setDestination(table);
    emit areaSequenceReady(sequence, type);
}

void SafetyProtocol_t05_Ver2_4_X::onInterlockReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    // Both values of a pair must agree on 1 or 2: (2, 2) gives 2, but (1, 2) and (3, 3) give 0.
    readInterlockGroups(data, [](int a, int b) { return a == b && (a == 1 || a == 2) ? a : 0; });
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    for (int k = 0; k < 2; ++k) {
        InterlockSetting *interlock = settings->interlockSetting(ProtectionType(k));
        const int a = hexToInt(takeBytes(data, 2));
        const int b = hexToInt(takeBytes(data, 2));
        // Either value being nonzero sets the communication error flag, but restart mode 1 needs
        // both to be 1: (1, 1) gives true and 1, (2, 2) or (1, 0) true and 0, (0, 0) false and 0.
        interlock->setCommunicationError(a != 0 || b != 0);
        interlock->setCommErrRestartMode(a == 1 && b == 1 ? 1 : 0);
        settings->setInterlockSetting(ProtectionType(k), interlock);
    }
    emit interlockReady(settings->interlockSettings());
}

void SafetyProtocol_t05_Ver2_4_X::onConfigurationIdReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    GeneralSetting *general = sensorSettings()->generalSetting();
    general->setConfigurationID(withHexPrefix(QString::fromUtf8(takeBytes(data, 8))));
    general->setConfigurationIDNotFull(withHexPrefix(QString::fromUtf8(takeBytes(data, 8))));
    emit configurationIdReady(general);
}

void SafetyProtocol_t05_Ver2_4_X::onRespTimeReadCommandDone(QByteArray data)
{
    setLastReadData(data);
    applyResponseTimes(data, sequenceAreas);
}

void SafetyProtocol_t05_Ver2_4_X::onAuxiliaryOutputReadCommandReady(QByteArray data)
{
    setLastReadData(data);
    SensingSetting *sensing = sensorSettings()->sensingSetting();
    sensing->setAuxOutput1(hexToInt(takeBytes(data, 2)));
    sensing->setAuxOutput2(hexToInt(takeBytes(data, 2)));
    emit auxiliaryOutputReady(sensing);
}

void SafetyProtocol_t05_Ver2_4_X::readExtendedEncoderPatterns(QByteArray &data)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QVector<EncoderPatternSetting> patterns(encoderPatterns, freshPattern());
    // Input E raises the input pattern value from 4 to 8, but the loops below read all entries
    // either way because the block's layout does not depend on it.
    const bool inputE = flag2(data);
    encoder->setInputEEnabled(inputE);
    encoder->setInputPattern(inputE ? 8 : 4);
    const int first = hexToInt(takeBytes(data, 4));
    const int second = hexToInt(takeBytes(data, 4));
    encoder->setEncoderPulse({first, second});
    encoder->setErrorTolerance(hexToInt(takeBytes(data, 2)));
    // The block holds one field for all patterns before the next field begins, so these loops
    // can't be merged or reordered: with eight patterns the speed-check flags fill 16 characters
    // before the first type.
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckSpeed(flag2(data));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setType(UseType(hexToInt(takeBytes(data, 2))));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setStaticArea(hexToInt(takeBytes(data, 2)));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckIndepend(flag2(data));
    // Speeds are signed 16-bit values: F830 gives -2000, 07D0 gives 2000.
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setIndepend2_FromSpeed_2Input(hexToShort(takeBytes(data, 4)));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setIndepend2_ToSpeed_2Input(hexToShort(takeBytes(data, 4)));
    encoder->setPatterns(patterns);
}

void SafetyProtocol_t05_Ver2_4_X::readExtendedEncoderSpeeds(QByteArray &data, bool lower)
{
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int p = 0; p < encoderPatterns; ++p) {
        // The whole table, 128 times 4 or 512 characters, is taken even when the pattern is
        // missing, so that the next table starts in the right place.
        QVector<int> table;
        table.reserve(sequenceAreas);
        for (int area = 0; area < sequenceAreas; ++area)
            table.append(hexToShort(takeBytes(data, 4)));
        if (p >= patterns.size())
            continue;
        if (lower)
            applyLowerSpeeds(patterns[p], table);
        else
            applyUpperSpeeds(patterns[p], table);
    }
    encoder->setPatterns(patterns);
}

void SafetyProtocol_t05_Ver2_4_X::onExtendedEncoder1ReadCommandReady(QByteArray data, EncoderParameterType type)
{
    setLastReadData(data);
    EncoderInputSetting *encoder = sensorSettings()->encoderInputSetting();
    // Type 0 decides whether the encoder is enabled, and types 4 and 5 rely on that and on its
    // patterns. With the encoder disabled, nothing after the flag is read.
    if (type == 0) {
        encoder->init();
        encoder->setEnabled(flag2(data));
        if (encoder->enabled())
            readExtendedEncoderPatterns(data);
    } else if ((type == 4 || type == 5) && encoder->enabled()) {
        readExtendedEncoderSpeeds(data, type == 4);
    }
    emit extendedEncoderInputReady(encoder, type);
}
