/*
 * Works with two block lists: the full one, returned as the parameter types, and one without the
 * IP address, used for reads and checksum data. The settings file starts from the full list and
 * leaves the address out through its exclusion flag.
 */
#include "sensor/firmware/safetyprotocol_t05_ver2_3_x_lowcost.h"

#include "device/generators/safetycommandgenerator.h"

SafetyProtocol_t05_Ver2_3_X_Lowcost::SafetyProtocol_t05_Ver2_3_X_Lowcost(QObject *parent)
    : SafetyProtocol_t05_Ver2_1_X(parent)
{
}

int SafetyProtocol_t05_Ver2_3_X_Lowcost::versionType() const
{
    return 6;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver2_3_X_Lowcost::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

QList<int> SafetyProtocol_t05_Ver2_3_X_Lowcost::blocks()
{
    return {SafetyCommandGenerator::Sensing, SafetyCommandGenerator::ProjectInfo, SafetyCommandGenerator::AreaSequence, SafetyCommandGenerator::EDM, SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ReferenceMonitor, SafetyCommandGenerator::Muting,
            SafetyCommandGenerator::MasterSlave, SafetyCommandGenerator::IPAddress, SafetyCommandGenerator::ResponseTime, SafetyCommandGenerator::ExtendedFunctions};
}

QList<int> SafetyProtocol_t05_Ver2_3_X_Lowcost::storedBlocks()
{
    // Derived from blocks() so that a change there reaches both lists; the removal works on a
    // local copy and turns eleven blocks into ten.
    QList<int> stored = blocks();
    stored.removeAll(SafetyCommandGenerator::IPAddress);
    return stored;
}

bool SafetyProtocol_t05_Ver2_3_X_Lowcost::readParameters()
{
    return queueSettingsReads(storedBlocks());
}

QList<int> SafetyProtocol_t05_Ver2_3_X_Lowcost::parameterTypes()
{
    return blocks();
}

QByteArray SafetyProtocol_t05_Ver2_3_X_Lowcost::parametersData(Joiner joiner,
                                                              SafetyData::SafetySensorSettings *settings,
                                                              AreaVector *areas)
{
    return settingsChecksumData(storedBlocks(), joiner, settings, areas);
}

// The caller's exclusion flag is unnamed because it has no effect: true is passed whatever it
// says.
QByteArray SafetyProtocol_t05_Ver2_3_X_Lowcost::settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool)
{
    return settingsFile(parameterTypes(), versionTag(), true, headerJoiner, requestJoiner);
}

QByteArray SafetyProtocol_t05_Ver2_3_X_Lowcost::versionTag()
{
    // Variant 1 sets this tag apart from the full scanner's: VX231 against VX230, before the ten
    // zeros.
    return extendedVersionTag("23", 1);
}
