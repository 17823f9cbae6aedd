#pragma once

#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"

// Reply decoder of the RVA scanner, firmware 1.0.X. It decodes as RV firmware 2.4 does,
// except: longer general, reference-monitor and master/slave blocks, a 7-segment/laser-off
// block without the response time, region replies that carry the region parameters and a
// fixed 1081 steps, longer scans, sensor information, the contamination version, two
// collection sub-codes, and the encoder blocks "19" to "22" in place of "02", "08", "0A",
// "0B" and "15" to "17".
class SafetyProProtocolCommand_t05_Ver1_0_X : public SafetyProtocolCommand_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyProProtocolCommand_t05_Ver1_0_X(QObject *parent = nullptr);

    bool decodeSettingsRead(const ReceivedEventArgs &reply) override;
    bool decodeSettingsWrite(const ReceivedEventArgs &reply) override;
    bool decodeProtAreaWrite(const ReceivedEventArgs &reply) override;
    bool decodeWarnAreaRead(const ReceivedEventArgs &reply) override;
    bool decodeWarnAreaWrite(const ReceivedEventArgs &reply) override;
    bool parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args) override;
    bool decodeSensorData(const ReceivedEventArgs &reply) override;
    bool decodeSensorInformation(const ReceivedEventArgs &reply) override;
    bool decodeContamiVersion(const ReceivedEventArgs &reply) override;
    bool decodeCollectionData(const ReceivedEventArgs &reply) override;
    bool decodeRefMoniWrite(const ReceivedEventArgs &reply) override;
    bool decodeMasSlaWrite(const ReceivedEventArgs &reply) override;
    bool decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply) override;
    bool decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply) override;

    // Operations this decoder adds, in slot order.
    virtual bool decodeEncoderPatternCommentRead(const ReceivedEventArgs &reply);
    virtual bool decodeGeneralEncoderInputRead(const ReceivedEventArgs &reply);
    virtual bool decodeEncoder2InputRead(const ReceivedEventArgs &reply, int firstPattern);
    virtual bool decodeEncoder4InputRead(const ReceivedEventArgs &reply, int pattern);

    bool decodeRefMoniRead(const ReceivedEventArgs &reply);
    bool decodeMasSlaRead(const ReceivedEventArgs &reply);
    bool decodeEncoderPatternCommentWrite(const ReceivedEventArgs &reply);
    bool decodeGeneralEncoderInputWrite(const ReceivedEventArgs &reply);
    bool decodeEncoder2InputWrite(const ReceivedEventArgs &reply);
    bool decodeEncoder4InputWrite(const ReceivedEventArgs &reply);

    // The block index of an encoder sub-code: the first pattern of "1B" to "1E" (0, 2, 4, 6)
    // or the pattern of "1F" to "22" (0 to 3); -1 for any other sub-code.
    static int encoder2FirstPattern(const QByteArray &subCode);
    static int encoder4Pattern(const QByteArray &subCode);

private:
    // A protection or warning region read: length, status and the region parameters.
    bool parseRegionRead(const ReceivedEventArgs &reply, RegionDataArgs &args);
    // SI and CV: length, status, then the sub-code "00"; the payload from position 4.
    bool readWithSubCode(const ReceivedEventArgs &reply, int total, void (SafetyProtocolCommand::*done)(QByteArray));
};
