#pragma once

#include "sensor/protocol/safetyprotocol_t05.h"

// The MZC model's FoE device file, written and read without a scanner: the device records,
// each followed by its CRC, then the MZC setting requests framed as on the wire between the
// flash-write start and end, scrambled and closed by a CRC, as the RV and RVA settings files
// are. MZC scanners are not driven over a live link: the handle never makes this object its
// current protocol and never attaches a connection to it.
class SafetyCatSettingsFile : public SafetyProtocol_t05
{
    Q_OBJECT

public:
    explicit SafetyCatSettingsFile(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    // Nothing is read from a scanner.
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;

    // The setting blocks of the file, in file order.
    static QList<int> blocks();
};
