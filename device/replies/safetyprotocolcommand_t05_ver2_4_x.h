/*
 * Declares overrides of two kinds: decoders introduced by the common base, and the decoders of the
 * newer blocks that the second generation routes to. The private helpers hold what several
 * overrides share: sizing an area reply by its resolution digit, and reading an encoder block.
 * None of them keeps state between replies, so each reply is judged by its own content.
 */
#pragma once

#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"

// Firmware 2.4: the blocks "0C" to "18", longer interlock, 7-segment/laser-off and
// response-time data, protection and warning area replies whose length follows their
// resolution digit, and no area-sequence block "02".
class SafetyProtocolCommand_t05_Ver2_4_X : public SafetyProtocolCommand_t05_Ver2_3_X
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent = nullptr);

    bool decodeProtAreaWrite(const ReceivedEventArgs &reply) override;
    bool decodeWarnAreaRead(const ReceivedEventArgs &reply) override;
    bool decodeWarnAreaWrite(const ReceivedEventArgs &reply) override;
    bool decodeInterlockWrite(const ReceivedEventArgs &reply) override;
    bool decodeInterlockRead(const ReceivedEventArgs &reply) override;
    bool decodeRespTimeWrite(const ReceivedEventArgs &reply) override;
    bool decodeRespTimeRead(const ReceivedEventArgs &reply) override;
    // Fills args without emitting a signal, whereas decodeWarnAreaRead parses and emits in one
    // step.
    bool parseProtAreaReply(const ReceivedEventArgs &reply, RegionDataArgs &args) override;
    // This pair refuses its replies; the area sequence is handled by decodeAreaSeqBlockWrite and
    // decodeAreaSeqBlockRead below.
    bool decodeAreaSeqWrite(const ReceivedEventArgs &reply) override;
    bool decodeAreaSeqRead(const ReceivedEventArgs &reply) override;

    bool decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply) override;
    bool decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply) override;
    bool decodeAuxOutputWrite(const ReceivedEventArgs &reply) override;
    bool decodeAuxOutputRead(const ReceivedEventArgs &reply) override;
    bool decodeProjInfoBlockWrite(const ReceivedEventArgs &reply) override;
    // fromArea is passed on with the payload, because the payload is emitted without the sub-code
    // that gives its position.
    bool decodeProjInfoBlockRead(const ReceivedEventArgs &reply, int fromArea) override;
    bool decodeAreaSeqBlockWrite(const ReceivedEventArgs &reply, int fromArea) override;
    bool decodeAreaSeqBlockRead(const ReceivedEventArgs &reply, int fromArea) override;
    bool decodeExtendedEncoder1Write(const ReceivedEventArgs &reply) override;
    // Serves "16" and "17" together, unlike the two separate read decoders.
    bool decodeEncoderTableWrite(const ReceivedEventArgs &reply) override;
    bool decodeExtendedEncoder1Read(const ReceivedEventArgs &reply) override;
    bool decodeExtendedEncoder4Read(const ReceivedEventArgs &reply) override;
    bool decodeExtendedEncoder5Read(const ReceivedEventArgs &reply) override;
    bool decodeConfigIdWrite(const ReceivedEventArgs &reply) override;
    bool decodeConfigIdRead(const ReceivedEventArgs &reply) override;

private:
    // Reads the resolution digit at position 3 of a protection or warning area reply and
    // answers its step count; 0 for a digit that names no resolution.
    static int areaSteps(const ReceivedEventArgs &reply, int *resolution);
    // Leaves dual and regionId unset; the caller derives the one it needs from the first
    // character.
    bool parseResolvedAreaRead(const ReceivedEventArgs &reply, RegionDataArgs &args);
    // done is the success signal, the one thing in which protection and warning area writes
    // differ.
    bool decodeResolvedAreaWrite(const ReceivedEventArgs &reply,
                                 void (SafetyProtocolCommand::*done)(SafetyProtocolCommand::SendData));
    // total counts the 4 characters ahead of the payload, so 142 data characters are given as 146.
    bool readEncoderBlock(const ReceivedEventArgs &reply, int total, EncoderParameterType type);
};
