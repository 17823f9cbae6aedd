#pragma once

#include "sensor/firmware/safetyprotocol_t05_ver2_3_x.h"

// Firmware 2.4 of the RV scanner: up to 128 areas, the area-sequence, extended-encoder and
// extended-functions block sets, the auxiliary outputs, three further project blocks and the
// configuration identifier; scans whose status adds the encoder pattern number.
class SafetyProtocol_t05_Ver2_4_X : public SafetyProtocol_t05_Ver2_3_X
{
    Q_OBJECT

public:
    explicit SafetyProtocol_t05_Ver2_4_X(QObject *parent);

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    QByteArray versionTag() override;
    SafetyData::SafetyOperatingStatus parseOperatingStatus(QByteArray data) override;
    int maxAreaNumber() const override;

public slots:
    void onExtendedFunctionReadCommandDone(QByteArray data) override;
    // The blocks of firmware 2.4 read differently.
    void onAreaSeq2ReadCommandReady(QByteArray data, FromAreaType type) override;
    void onInterlockReadCommandReady(QByteArray data) override;
    void onConfigurationIdReadCommandReady(QByteArray data) override;
    void onRespTimeReadCommandDone(QByteArray data) override;
    void onAuxiliaryOutputReadCommandReady(QByteArray data) override;
    // Types 0 (flags, pulses and the eight patterns), 4 (lower) and 5 (upper speed tables).
    void onExtendedEncoder1ReadCommandReady(QByteArray data, EncoderParameterType type) override;

protected:
    // The status fields of this firmware, consumed from the front of data.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // The blocks but ConfigurationID, which the configuration checksum never covers.
    static QList<int> withoutConfigurationId(QList<int> blocks);

private:
    static QList<int> blocks();
    void readExtendedEncoderPatterns(QByteArray &data);
    void readExtendedEncoderSpeeds(QByteArray &data, bool lower);
};
