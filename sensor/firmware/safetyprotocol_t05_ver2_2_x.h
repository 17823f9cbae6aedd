#pragma once

#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"

// Firmware 2.2 of the RV scanner: the blocks and parsers of firmware 2.1; its settings files
// name their generation right after the flash-start request.
class SafetyProtocol_t05_Ver2_2_X : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_2_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    QByteArray versionTag() override;
};
