#pragma once

#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QMetaType>

// One scan together with the scanner's state at that scan, as emitted live and recorded.
class SafetyLogData
{
public:
    SafetyLogData();
    SafetyLogData(const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status);

    // Registers the type under the name "SafetyLogData" (once per process).
    static void registerMetaType();

    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
};

Q_DECLARE_METATYPE(SafetyLogData)
