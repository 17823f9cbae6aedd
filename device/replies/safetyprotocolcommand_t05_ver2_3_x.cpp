/*
 * Replaces the two refusing decoders of block "0B" with fixed-length ones; the inherited routing
 * reaches them through virtual calls.
 */
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"

SafetyProtocolCommand_t05_Ver2_3_X::SafetyProtocolCommand_t05_Ver2_3_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_1_X(parent)
{
}

bool SafetyProtocolCommand_t05_Ver2_3_X::decodeExtendedEncoderWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 2110);
}

bool SafetyProtocolCommand_t05_Ver2_3_X::decodeExtendedEncoderRead(const ReceivedEventArgs &reply)
{
    // The total is the 2110 data characters of the write plus the 4 ahead of the payload.
    return readBlock(reply, 2114, &SafetyProtocolCommand::extendedEncoderReadCommandDone);
}
