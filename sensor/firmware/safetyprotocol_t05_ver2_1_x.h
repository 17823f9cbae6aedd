#pragma once

#include "sensor/firmware/safetyprotocol_t05_v02.h"

// Firmware 2.1 of the RV scanner: scans whose status adds the contamination state, and the
// reference response time at the end of the extended-functions block. From here on each
// generation names itself in settings files by a version tag; this one writes none.
class SafetyProtocol_t05_Ver2_1_X : public SafetyProtocol_t05_v02
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_1_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data) override;
    // The request that names the firmware generation in a settings file.
    virtual QByteArray versionTag();

public slots:
    void onExtendedFunctionReadCommandDone(QByteArray data) override;

protected:
    // The extended-functions block with skipCounts scan skip counts and the reference
    // response time, announced.
    void readExtendedFunctions(QByteArray data, int skipCounts);
    // "VX", the two version digits, the variant digit (0 full, 1 low-cost) and ten "0".
    static QByteArray extendedVersionTag(const QByteArray &version, int variant);
};
