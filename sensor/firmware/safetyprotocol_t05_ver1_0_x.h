#pragma once

#include "sensor/firmware/safetyprotocol_t05_v01.h"

// Firmware 1.0 of the RV scanner: the blocks, files and parsers of the first generation.
class SafetyProtocol_t05_Ver1_0_X : public SafetyProtocol_t05_v01
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver1_0_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
};
