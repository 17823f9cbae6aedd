#pragma once

#include "device/replies/safetyprotocolcommand_t05.h"

// Settings replies from the second firmware generation on: the blocks "00" to "18". This
// generation implements the 7-segment display and laser-off block; the decoders of the
// newer blocks refuse here without a report and are implemented by later generations.
class SafetyProtocolCommand_t05_v02 : public SafetyProtocolCommand_t05
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_v02(QObject *parent = nullptr);

    bool decodeSettingsRead(const ReceivedEventArgs &reply) override;
    bool decodeSettingsWrite(const ReceivedEventArgs &reply) override;

    virtual bool decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply);
    virtual bool decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply);
    virtual bool decodeExtendedEncoderWrite(const ReceivedEventArgs &reply);
    virtual bool decodeExtendedEncoderRead(const ReceivedEventArgs &reply);
    virtual bool decodeAuxOutputWrite(const ReceivedEventArgs &reply);
    virtual bool decodeAuxOutputRead(const ReceivedEventArgs &reply);
    virtual bool decodeProjInfoBlockWrite(const ReceivedEventArgs &reply);
    virtual bool decodeProjInfoBlockRead(const ReceivedEventArgs &reply, int fromArea);
    virtual bool decodeAreaSeqBlockWrite(const ReceivedEventArgs &reply, int fromArea);
    virtual bool decodeAreaSeqBlockRead(const ReceivedEventArgs &reply, int fromArea);
    virtual bool decodeExtendedEncoder1Write(const ReceivedEventArgs &reply);
    virtual bool decodeEncoderTableWrite(const ReceivedEventArgs &reply);
    virtual bool decodeExtendedEncoder1Read(const ReceivedEventArgs &reply);
    virtual bool decodeExtendedEncoder4Read(const ReceivedEventArgs &reply);
    virtual bool decodeExtendedEncoder5Read(const ReceivedEventArgs &reply);
    virtual bool decodeConfigIdWrite(const ReceivedEventArgs &reply);
    virtual bool decodeConfigIdRead(const ReceivedEventArgs &reply);
};
