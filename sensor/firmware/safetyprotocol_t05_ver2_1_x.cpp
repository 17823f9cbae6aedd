/*
 * Adds one status character and one extended-functions field to what the base class reads, and
 * gives subclasses a shared reader and tag builder. Both parsers let the inherited step use up its
 * part of the data before taking their own.
 */
#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"

#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"

SafetyProtocol_t05_Ver2_1_X::SafetyProtocol_t05_Ver2_1_X(QObject *parent)
    : SafetyProtocol_t05_v02(parent)
{
}

int SafetyProtocol_t05_Ver2_1_X::versionType() const
{
    return 3;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver2_1_X::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_Ver2_1_X::parseOperatingStatus(QByteArray data)
{
    SafetyData::SafetyOperatingStatus status;
    parseCounterStatus(data, status);
    status.contaminationStatus = takeBytes(data, 1) == "1";
    return status;
}

QByteArray SafetyProtocol_t05_Ver2_1_X::versionTag()
{
    return QByteArray();
}

QByteArray SafetyProtocol_t05_Ver2_1_X::extendedVersionTag(const QByteArray &version, int variant)
{
    // Version 23 with variant 1 gives VX231 followed by ten zeros, 15 characters in all.
    return "VX" + version + QByteArray::number(variant) + QByteArray(10, '0');
}

void SafetyProtocol_t05_Ver2_1_X::onExtendedFunctionReadCommandDone(QByteArray data)
{
    readExtendedFunctions(data, 32);
}

void SafetyProtocol_t05_Ver2_1_X::readExtendedFunctions(QByteArray data, int skipCounts)
{
    parseExtendedFunctions(data, skipCounts);
    // Reads what parseExtendedFunctions left, so it must follow that call: 00 selects one second,
    // 01 and above the active response time.
    const int value = hexToInt(takeBytes(data, 2));
    const auto type = value >= 1 ? ReferenceMonitorSetting::ActiveResponseTime : ReferenceMonitorSetting::OneSecond;
    emit nanoSegDisplayReady(sensorSettings()->nanoSegDisplaySetting());
    emit laserOffModeReady(sensorSettings()->laserOffModeSetting());
    emit referenceResponseTimeReady(type);
}
