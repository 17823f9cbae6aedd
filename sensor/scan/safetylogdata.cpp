/*
 * Pairs a scan with its operating status and registers the pair with Qt's meta-type system on the
 * first construction through either constructor.
 */
#include "sensor/scan/safetylogdata.h"

SafetyLogData::SafetyLogData()
{
    registerMetaType();
}

SafetyLogData::SafetyLogData(const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status)
    : response(response)
    , status(status)
{
    registerMetaType();
}

void SafetyLogData::registerMetaType()
{
    static const int id = qRegisterMetaType<SafetyLogData>("SafetyLogData");
    Q_UNUSED(id)
}
