/*
 * Constructing a record registers its type with Qt; the function-local static makes that happen
 * once.
 */
#include "sensor/information/sensorinformationdata.h"

SensorInformationData::SensorInformationData()
{
    registerMetaType();
}

void SensorInformationData::registerMetaType()
{
    static const int id = qRegisterMetaType<SensorInformationData>("SensorInformationData");
    Q_UNUSED(id)
}
