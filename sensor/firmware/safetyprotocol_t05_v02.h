#pragma once

#include "sensor/protocol/safetyprotocol_t05.h"

// Second firmware generation of the RV scanner: the extended-functions block (7-segment
// display, laser-off mode, scan skip counts of 32 areas), and scans whose status adds a
// status counter and the laser-off state.
class SafetyProtocol_t05_v02 : public SafetyProtocol_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_v02(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data) override;

public slots:
    void onExtendedFunctionReadCommandDone(QByteArray data) override;

protected:
    // The common status fields, the status counter and the laser-off state.
    void parseCounterStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);

private:
    static QList<int> blocks();
};
