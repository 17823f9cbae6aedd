#pragma once

#include "sensor/protocol/safetyprotocol.h"
#include "sensor/protocol/safetyprotocol_t05.h"

#include <QObject>
#include <QStringList>

// The smallest concrete protocol object of the STX/ETX set: the shared requests and replies
// of its base, the error and detection-log requests, the normal-mode and CRC requests, and a
// scan poll that asks for the next scan after each one while polling is on, as the scanner
// handle does. Operations of the firmware classes answer false or nothing.
class PlainSafetyProtocol : public SafetyProtocol
{
    Q_OBJECT

public:
    // errorLogRequest: "ER01" or "ER02", as the request generator of the firmware chooses.
    explicit PlainSafetyProtocol(QObject *parent = nullptr, const QByteArray &errorLogRequest = "ER02");

    // Any request, by the queueing rule of the shared requests.
    bool request(const QByteArray &payload);
    // Puts a reply into the recording as an accepted reply during a read would be.
    void record(const QByteArray &command, const QByteArray &data);

    bool polling = false;

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    void createGenerator() override;
    bool requestNormalMode() override;
    void connectCommandDecoder(SafetyProtocolCommand *decoder) override;
    void setMutingSettings(QList<MutingSetting *> settings) override;
    bool readVersion() override;
    bool requestContaminationVersion() override;
    bool requestCollectionData(QByteArray subCode) override;
    void readAllAreas() override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray areaWriteData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    SDCardSettings parseSdCardSettings(QByteArray content) override;
    bool clearErrorLog() override;
    bool readErrorLog() override;
    bool requestCrcCalculation() override;
    bool clearDetectionLog() override;
    bool readDetectionLog() override;
    bool writeSensingSetting(SafetyData::SafetySensorSettings *settings) override;
    bool writeCorrectionData(QByteArray subCode, QVector<int> values) override;

public slots:
    void fetchSensorReadData(QByteArray data) override;
    void fetchSensorInformationReadData(QByteArray data) override;

private:
    QByteArray m_errorLogRequest;
};

// Records what leaves a protocol object, in order: its reply signals as "name" or
// "name(argument)", and the engine's warnings, errors and failures.
class ProtocolSignalLog : public QObject
{
    Q_OBJECT

public:
    explicit ProtocolSignalLog(SafetyProtocol *protocol);

    QStringList events;
    ErrorLogData lastErrorLog;
    QVector<DetectionLogData> lastDetectionLog;

    int count(const QString &event) const;
    // Warnings, errors, error reports and failures; empty after a clean exchange.
    QStringList problems() const;
};

// The smallest concrete object of the t05 family: version type and model as given, the
// firmware classes' lists, streams and parsers left empty.
class PlainT05Protocol : public SafetyProtocol_t05
{
    Q_OBJECT

public:
    explicit PlainT05Protocol(int versionType = 7, QObject *parent = nullptr);
    // Records a reply as if the scanner had answered it during a recording.
    void record(const QByteArray &command, const QByteArray &data) { recordReply(command, data); }
    // The recorded replies in the order the identifiers take them.
    ReplyList repliesAsWritten()
    {
        ReplyList replies = recordedReplies();
        orderRepliesAsWritten(replies);
        return replies;
    }

    int versionType() const override;
    SensorTypeInformation::SensorModel sensorModel() const override;
    bool readParameters() override;
    QList<int> parameterTypes() override;
    QByteArray parametersData(Joiner joiner, SafetyData::SafetySensorSettings *settings, AreaVector *areas) override;
    QByteArray settingsFileContent(Joiner headerJoiner, Joiner requestJoiner, bool excludeIpAddress) override;
    SDCardSettings parseSdCardSettings(QByteArray content) override;

public slots:
    void fetchSensorReadData(QByteArray data) override;
    void fetchSensorInformationReadData(QByteArray data) override;

private:
    int m_versionType;
};
