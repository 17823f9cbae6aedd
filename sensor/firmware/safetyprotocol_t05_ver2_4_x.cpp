#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"

#include "device/generators/safetycommandgenerator.h"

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
    using G = SafetyCommandGenerator;
    return {G::Sensing,        G::ProjectInfo,           G::EDM,          G::Interlock,
            G::ReferenceMonitor, G::Muting,               G::MasterSlave,  G::IPAddress,
            G::ResponseTime,   G::AuxiliaryOutput,       G::ProjectInfo2, G::ProjectInfo3,
            G::ProjectInfo4,   G::AreaSequence1,         G::AreaSequence2, G::AreaSequence3,
            G::AreaSequence4,  G::ExtendedFunctions2,    G::ExtendedEncoderInput1, G::ExtendedEncoderInput2,
            G::ExtendedEncoderInput3, G::ConfigurationID};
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
    parseCounterStatus(data, status);
    status.contaminationStatus = takeBytes(data, 1) == "1";
    const QByteArray pattern = takeBytes(data, 1);
    if (!pattern.isEmpty())
        status.patternNumber = pattern.toInt();
    return status;
}

int SafetyProtocol_t05_Ver2_4_X::maxAreaNumber() const
{
    return 128;
}

void SafetyProtocol_t05_Ver2_4_X::onExtendedFunctionReadCommandDone(QByteArray data)
{
    readExtendedFunctions(data, 128);
}
