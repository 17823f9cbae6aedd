#pragma once

#include "device/protocol/abstractprotocolcommand.h"
#include "device/replies/regiondataargs.h"
#include "device/replies/zonedataargs.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QVector>

// The first area a project-information or area-sequence block covers (0, 32, 64, 96), and
// the kind of an extended-encoder block (0, 4, 5).
typedef int FromAreaType;
typedef int EncoderParameterType;

// Reply decoder of the STX/ETX command set: what every firmware generation shares. A
// reply's data is the payload after the 2-letter command: sub-code, fields and the
// 2-character status. The dispatch by command belongs to the firmware-family subclasses.
class SafetyProtocolCommand : public AbstractProtocolCommand
{
    Q_OBJECT

public:
    // The echo of a written block carried with the write replies.
    class SendData
    {
    public:
        QByteArray header; // sub-code and addressing characters of the written block
        QByteArray data;   // the block as the scanner echoes it
    };

    // Status of a flash-write end.
    enum ConfirmStatus {
        Complete = 0,
        Confirm = 1,
        Discard = 2,
        ConfirmWithoutRestart = 3,
    };
    Q_ENUM(ConfirmStatus)

    explicit SafetyProtocolCommand(QObject *parent = nullptr);

    virtual bool decodeVersionReply(const ReceivedEventArgs &reply);

    static QByteArray settingModeCommand(const QString &password);
    static QByteArray passwordChangeCommand(const QString &password);
    static QByteArray defaultSettingsCommand(const QByteArray &argument);
    static QByteArray versionReadCommand();
    static QByteArray flashStartCommand();
    static QByteArray flashEndCommand(ConfirmStatus status);
    static QByteArray sensorDataCommand();
    static QByteArray sensorInformationCommand();

    static QString statusCode(int index);
    // "00", "66" and "67" always pass; lenient, every other status but "60" passes too.
    bool checkReplyStatus(const QByteArray &status, bool strict);

    bool decodeNormalModeReply(const ReceivedEventArgs &reply);
    bool decodeSettingModeReply(const ReceivedEventArgs &reply);
    bool decodePasswordChangeReply(const ReceivedEventArgs &reply);
    bool decodeDefaultSettingsReply(const ReceivedEventArgs &reply);
    bool decodeFlashStartReply(const ReceivedEventArgs &reply);
    bool decodeFlashEndReply(const ReceivedEventArgs &reply);
    bool decodeErrorClearReply(const ReceivedEventArgs &reply);
    bool decodeErrorLogReply(const ReceivedEventArgs &reply);
    bool decodeCrcCalculationReply(const ReceivedEventArgs &reply);

    static void registerMetaTypes();

    static constexpr int passwordLength = 8;

signals:
    // Operating mode, version and flash.
    void normalModeCommandDone();
    void settingModeCommandDone(bool flashIncompleted);
    void settingModeCommandFailed();
    void passwordChangeCommandDone();
    void defaultSensorCommandDone();
    void versionReadCommandDone(QByteArrayList receiveData);
    void versionTypeInvalid();
    void flashUpdateIncompleted();
    void flashStartCommandDone();
    void flashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void crcCalculationCommandDone();
    // Logs.
    void errorClearCommandDone();
    void error01ReadCommandDone(QByteArray receiveData);
    void error02ReadCommandDone(QByteArray receiveData);
    void detectionLogClearCommandDone();
    void detectionLogReadCommandDone(QByteArray receiveData);
    // Area reads; the zone signals are declared for the read progress and never emitted.
    void protAreaReadCommandDone(RegionDataArgs args);
    void warnAreaReadCommandDone(RegionDataArgs data);
    void mutAreaReadCommandDone(RegionDataArgs args);
    void refAreaReadCommandDone(int dataType, QByteArray areaData);
    void protectionZoneReadDone(ZoneDataArgs args);
    void warningZoneReadDone(ZoneDataArgs args);
    void mutingZoneReadDone(ZoneDataArgs args);
    void referenceZoneReadDone(ZoneDataArgs arg);
    // Area writes.
    void protAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void warnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void mutAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void refAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void areaWriteCommanderrorDetected();
    // Settings reads.
    void geneSettingReadCommandDone(QByteArray receiveData);
    void projInfoReadCommandDone(QByteArray receiveData, FromAreaType type);
    void areaSeqReadCommandDone(QByteArray receiveData);
    void areaSeq2ReadCommandDone(QByteArray receiveData, FromAreaType type);
    void edmReadCommandDone(QByteArray data);
    void interlockReadCommandDone(QByteArray data);
    void refMoniReadCommandDone(QByteArray data);
    void mutingReadCommandDone(QByteArray data);
    void masSlaReadCommandDone(QByteArray data);
    void encInputReadCommandDone(QByteArray data);
    void addressReadCommandDone(QByteArray data);
    void nanoSegLaserOffReadCommandDone(QByteArray data);
    void extendedEncoderReadCommandDone(QByteArray data);
    void extendedEncoder1ReadCommandDone(QByteArray data, EncoderParameterType type);
    void configIdReadCommandDone(QByteArray data);
    void auxOutputReadCommandDone(QByteArray receiveData);
    void encoderPatternCommentCommandDone(QByteArray data);
    void generalEncoderInputCommandDone(QByteArray data);
    void encoder2InputSettingCommandDone(QByteArray data, EncoderParameterType type);
    void encoder4InputSettingCommandDone(QByteArray data, EncoderParameterType type);
    void encoderReadCommandDone(QByteArray data, EncoderParameterType type);
    void areaCountReadCommandDone(QByteArray receivedData);
    void udpReadCommandDone(QByteArray receiveData);
    void slaveAddressCommandDone(QByteArray receiveData);
    void commentReadCommandDone(QByteArray receiveData, FromAreaType type);
    // Settings writes.
    void settingWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void settingWriteCommanderrorDetected();
    void auxOutputWriteCommandDone(QByteArray data);
    // Response times.
    void respTimeReadCommandDone(QByteArray responseTimes);
    void respTimeWriteCommandDone(SafetyProtocolCommand::SendData data);
    // Measurement and service data.
    void sensorDataReadCommandDone(QByteArray data);
    void sensorInformationDataReadCommandDone(QByteArray data);
    void contamiVersionDataReadCommandDone(QByteArray data);
    void collectionDataReadCommandDone(QVector<int> datas);
    void correctionDataWriteCommandDone(QByteArray receiveData);
    // A reply status the check rejected.
    void error(QString header, QString message);

protected:
    // Reports and answers false: CommandLengthError with an empty status.
    bool rejectLength(const ReceivedEventArgs &reply);
    // Reports and answers false: StatusError with the status.
    bool rejectStatus(const ReceivedEventArgs &reply, const QByteArray &status);
    // A reply of exactly 4 characters, sub-code and strict status.
    bool checkShortReply(const ReceivedEventArgs &reply);
};

Q_DECLARE_METATYPE(SafetyProtocolCommand::SendData)
Q_DECLARE_METATYPE(SafetyProtocolCommand::ConfirmStatus)
