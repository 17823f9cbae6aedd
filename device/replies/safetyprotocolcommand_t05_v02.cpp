/*
 * Routes settings replies by the two characters at their front. The blocks shared by every
 * generation are tried first through the base class, then the newer sub-codes are matched one by
 * one, and what is left is refused as unknown. Each newer block goes to a virtual decoder, so a
 * later generation gains a block by overriding its decoder and leaves the routing here untouched.
 */
#include "device/replies/safetyprotocolcommand_t05_v02.h"

SafetyProtocolCommand_t05_v02::SafetyProtocolCommand_t05_v02(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{
}

bool SafetyProtocolCommand_t05_v02::decodeSettingsRead(const ReceivedEventArgs &reply)
{
    if (!checkSettingsReadStatus(reply))
        return false;
    const QByteArray subCode = reply.data.left(2);
    bool known = false;
    const bool accepted = routeCommonBlockRead(subCode, reply, &known);
    // A known block ends the routing even when accepted is false. Falling through would refuse a
    // malformed reply to a common block a second time, as an unknown block.
    if (known)
        return accepted;
    // Both sub-codes share one decoder, so an override that changes the length changes it for "0A"
    // and "14" alike.
    if (subCode == "0A" || subCode == "14")
        return decodeNanoSegLaserOffRead(reply);
    if (subCode == "0B")
        return decodeExtendedEncoderRead(reply);
    if (subCode == "0C")
        return decodeAuxOutputRead(reply);
    // Counting starts at "0C", although that sub-code is the auxiliary output block, so that "0D"
    // gives area 32, "0E" 64 and "0F" 96.
    if (subCode == "0D" || subCode == "0E" || subCode == "0F")
        return decodeProjInfoBlockRead(reply, blockOffset(subCode, "0C"));
    // This run counts from its own first block: "10" gives area 0, "11" 32, "12" 64 and "13" 96.
    if (subCode == "10" || subCode == "11" || subCode == "12" || subCode == "13")
        return decodeAreaSeqBlockRead(reply, blockOffset(subCode, "10"));
    if (subCode == "15")
        return decodeExtendedEncoder1Read(reply);
    if (subCode == "16")
        return decodeExtendedEncoder4Read(reply);
    if (subCode == "17")
        return decodeExtendedEncoder5Read(reply);
    if (subCode == "18")
        return decodeConfigIdRead(reply);
    return rejectUnknownReadBlock(reply);
}

bool SafetyProtocolCommand_t05_v02::decodeSettingsWrite(const ReceivedEventArgs &reply)
{
    const QByteArray subCode = reply.data.left(2);
    bool known = false;
    const bool accepted = routeCommonBlockWrite(subCode, reply, &known);
    if (known)
        return accepted;
    if (subCode == "0A" || subCode == "14")
        return decodeNanoSegLaserOffWrite(reply);
    if (subCode == "0B")
        return decodeExtendedEncoderWrite(reply);
    if (subCode == "0C")
        return decodeAuxOutputWrite(reply);
    if (subCode == "0D" || subCode == "0E" || subCode == "0F")
        return decodeProjInfoBlockWrite(reply);
    if (subCode == "10" || subCode == "11" || subCode == "12" || subCode == "13")
        return decodeAreaSeqBlockWrite(reply, blockOffset(subCode, "10"));
    if (subCode == "15")
        return decodeExtendedEncoder1Write(reply);
    // Reads of these two blocks go to separate decoders, while their write replies share one.
    if (subCode == "16" || subCode == "17")
        return decodeEncoderTableWrite(reply);
    if (subCode == "18")
        return decodeConfigIdWrite(reply);
    return rejectUnknownWriteBlock(reply);
}

bool SafetyProtocolCommand_t05_v02::decodeNanoSegLaserOffWrite(const ReceivedEventArgs &reply)
{
    // The 84 data characters match the read below, where 88 in total less the 4 characters ahead
    // of the payload also leaves 84.
    return decodeBlockWrite(reply, 2, 84);
}

bool SafetyProtocolCommand_t05_v02::decodeNanoSegLaserOffRead(const ReceivedEventArgs &reply)
{
    return readBlock(reply, 88, &SafetyProtocolCommand::nanoSegLaserOffReadCommandDone);
}

// Blocks this generation does not have: refused without a report.

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoderWrite(const ReceivedEventArgs &)
{
    // The sub-code has already matched when a stub like this runs, so its false is the final
    // answer and the unknown-block refusal is not reached. A generation that has the block must
    // override both its read and its write decoder.
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoderRead(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeAuxOutputWrite(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeAuxOutputRead(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeProjInfoBlockWrite(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeProjInfoBlockRead(const ReceivedEventArgs &, int)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeAreaSeqBlockWrite(const ReceivedEventArgs &, int)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeAreaSeqBlockRead(const ReceivedEventArgs &, int)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoder1Write(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeEncoderTableWrite(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoder1Read(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoder4Read(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeExtendedEncoder5Read(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeConfigIdWrite(const ReceivedEventArgs &)
{
    return false;
}

bool SafetyProtocolCommand_t05_v02::decodeConfigIdRead(const ReceivedEventArgs &)
{
    return false;
}
