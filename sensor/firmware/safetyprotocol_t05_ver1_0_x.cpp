/*
 * Changes just the version type and sensor model reported; blocks, parsing and file content come
 * from the base class.
 */
#include "sensor/firmware/safetyprotocol_t05_ver1_0_x.h"

SafetyProtocol_t05_Ver1_0_X::SafetyProtocol_t05_Ver1_0_X(QObject *parent)
    : SafetyProtocol_t05_v01(parent)
{
}

int SafetyProtocol_t05_Ver1_0_X::versionType() const
{
    return 1;
}

SensorTypeInformation::SensorModel SafetyProtocol_t05_Ver1_0_X::sensorModel() const
{
    return SensorTypeInformation::SensorModel(0);
}
