#pragma once

#include "sensor/protocol/safetyprotocol_t05.h"

// First firmware generation of the RV scanner: eleven settings blocks, and scans whose
// status part holds the 23 characters every generation starts with.
class SafetyProtocol_t05_v01 : public SafetyProtocol_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_v01(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data) override;

public slots:
    // This generation has no extended-functions block.
    void onExtendedFunctionReadCommandDone(QByteArray data) override;

private:
    static QList<int> blocks();
};
