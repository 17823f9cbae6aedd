#pragma once

#include "sensor/firmware/safetyprotocol_t05_ver2_1_x.h"

// Firmware 2.3 of the low-cost RV scanner: no encoder block. Its IP address block is written
// and verified, but never read back, checksummed or put into a settings file.
class SafetyProtocol_t05_Ver2_3_X_Lowcost : public SafetyProtocol_t05_Ver2_1_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_3_X_Lowcost(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    QByteArray versionTag() override;

private:
    static QList<int> blocks();
    // Every block but the IP address block.
    static QList<int> storedBlocks();
};
