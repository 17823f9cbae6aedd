#pragma once

#include "device/replies/safetyprotocolcommand.h"

// Reply decoder of the t05 firmware family: routes each reply by its command, checks its
// length and status and emits its payload. The settings blocks ("SR", "SW") depend on the
// firmware generation and are decoded by the subclasses.
class SafetyProtocolCommand_t05 : public SafetyProtocolCommand
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05(QObject *parent = nullptr);

    bool decodeReply(const ReceivedEventArgs &reply) override;

    virtual bool decodeSettingsRead(const ReceivedEventArgs &reply) = 0;
    virtual bool decodeSettingsWrite(const ReceivedEventArgs &reply) = 0;
    virtual bool decodeProtAreaRead(const ReceivedEventArgs &reply);
    virtual bool decodeProtAreaWrite(const ReceivedEventArgs &reply);
    virtual bool decodeWarnAreaRead(const ReceivedEventArgs &reply);
    virtual bool decodeWarnAreaWrite(const ReceivedEventArgs &reply);
    virtual bool decodeMutAreaRead(const ReceivedEventArgs &reply);
    virtual bool decodeMutAreaWrite(const ReceivedEventArgs &reply);
    virtual bool decodeRefAreaRead(const ReceivedEventArgs &reply);
    virtual bool decodeRefAreaWrite(const ReceivedEventArgs &reply);
    virtual bool decodeProjInfoWrite(const ReceivedEventArgs &reply);
    virtual bool decodeAreaSeqWrite(const ReceivedEventArgs &reply);
    virtual bool decodeInterlockWrite(const ReceivedEventArgs &reply);
    virtual bool decodeEncInputWrite(const ReceivedEventArgs &reply);
    virtual bool decodeProjInfoRead(const ReceivedEventArgs &reply);
    virtual bool decodeAreaSeqRead(const ReceivedEventArgs &reply);
    virtual bool decodeInterlockRead(const ReceivedEventArgs &reply);
    virtual bool decodeEncInputRead(const ReceivedEventArgs &reply);
    virtual bool decodeRespTimeWrite(const ReceivedEventArgs &reply);
    virtual bool decodeRespTimeRead(const ReceivedEventArgs &reply);
    virtual bool parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args);
    virtual bool parseMutAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args);
    virtual bool decodeSensorData(const ReceivedEventArgs &reply);
    virtual bool decodeSensorInformation(const ReceivedEventArgs &reply);
    virtual bool decodeGeneSettingRead(const ReceivedEventArgs &reply);
    virtual bool decodeGeneSettingWrite(const ReceivedEventArgs &reply);
    virtual bool decodeMutingRead(const ReceivedEventArgs &reply);
    virtual bool decodeMutingWrite(const ReceivedEventArgs &reply);
    virtual bool decodeContamiVersion(const ReceivedEventArgs &reply);
    virtual bool decodeCollectionData(const ReceivedEventArgs &reply);
    virtual bool decodeCorrectionWrite(const ReceivedEventArgs &reply);
    virtual bool parseCollectionValues(const ReceivedEventArgs &reply);
    virtual bool decodeRefMoniWrite(const ReceivedEventArgs &reply);
    virtual bool decodeMasSlaWrite(const ReceivedEventArgs &reply);
    virtual bool decodeAddressWrite(const ReceivedEventArgs &reply);
    virtual bool decodeAddressRead(const ReceivedEventArgs &reply);
    virtual bool decodeDetectionLogRead(const ReceivedEventArgs &reply);

    bool decodeEdmRead(const ReceivedEventArgs &reply);
    bool decodeRefMoniRead(const ReceivedEventArgs &reply);
    bool decodeMasSlaRead(const ReceivedEventArgs &reply);
    bool decodeEdmWrite(const ReceivedEventArgs &reply);
    bool decodeDetectionLogClear(const ReceivedEventArgs &reply);
    bool decodeWriteReply(const ReceivedEventArgs &reply, SendData &sendData, int headerLength, int dataLength);

    // Scan steps of an area by its resolution code: 0 → 1081, 1 → 541, 2 → 271, else 0.
    static int stepCountOfResolution(int resolution);

    static constexpr int areaDataLength = 4324; // 1081 steps of 4 digits

protected:
    // Routes the blocks "00" to "09", which every generation has; false with *known
    // cleared for any other sub-code.
    bool routeCommonBlockRead(const QByteArray &subCode, const ReceivedEventArgs &reply, bool *known);
    bool routeCommonBlockWrite(const QByteArray &subCode, const ReceivedEventArgs &reply, bool *known);
    // The status check that opens every "SR" reply.
    bool checkSettingsReadStatus(const ReceivedEventArgs &reply);
    bool rejectUnknownReadBlock(const ReceivedEventArgs &reply);
    bool rejectUnknownWriteBlock(const ReceivedEventArgs &reply);
    // A block read of a fixed total length: false after reporting when it differs.
    bool checkTotal(const ReceivedEventArgs &reply, int total);
    // A read of a fixed total whose payload (from position 4) goes to the signal.
    bool readBlock(const ReceivedEventArgs &reply, int total, void (SafetyProtocolCommand::*done)(QByteArray));
    // The response-time table replies, by the length of the table.
    bool readResponseTimes(const ReceivedEventArgs &reply, int tableLength);
    bool writeResponseTimes(const ReceivedEventArgs &reply, int tableLength);
    // A settings block write: settingWriteCommandDone or settingWriteCommanderrorDetected.
    bool decodeBlockWrite(const ReceivedEventArgs &reply, int headerLength, int dataLength);
    // Length, then the strict status at the given position.
    bool checkLengthAndStatus(const ReceivedEventArgs &reply, int total, int statusAt);
    // Length, status, then the sub-code at the front (AR, DL, CR).
    bool checkWithSubCode(const ReceivedEventArgs &reply, int total, const QByteArray &subCode);
    // The warning region of a reply's first character: "1" gives 0; no digit gives -1.
    static int warningRegionId(char region);
    // The first area of a block in a run of 32-area blocks, such as the project-information
    // blocks "0D" to "0F" or the area-sequence blocks "10" to "13", from its sub-code and the
    // sub-code of the run's first block.
    static int blockOffset(const QByteArray &subCode, const QByteArray &first);
    // The area write replies: the success signal, or areaWriteCommanderrorDetected.
    bool decodeAreaWrite(const ReceivedEventArgs &reply, int headerLength, int dataLength,
                         void (SafetyProtocolCommand::*done)(SafetyProtocolCommand::SendData));
};
