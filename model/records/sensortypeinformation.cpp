/*
 * Makes the model enumeration known to Qt's meta-type system and tells listed codes from others
 * such as -1.
 */
#include "model/records/sensortypeinformation.h"

void SensorTypeInformation::registerMetaTypes()
{
    qRegisterMetaType<SensorTypeInformation::SensorModel>("SensorTypeInformation::SensorModel");
    qRegisterMetaType<SensorTypeInformation::SensorModel>("SensorModel");
}

bool SensorTypeInformation::isKnownModel(int code)
{
    return code == RV || code == MZC || code == RVA;
}
