#pragma once

#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"

// Firmware 2.3 of the RV scanner: the encoder block moves to the end of the settings.
class SafetyProtocol_t05_Ver2_3_X : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_3_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    QByteArray versionTag() override;

private:
    static QList<int> blocks();
};
