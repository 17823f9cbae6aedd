/*
 * Accepts the address block with 38 characters of data, where the inherited decoder takes 36, in
 * read and write replies.
 */
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"

SafetyProProtocolCommand_t05_Ver1_1_X::SafetyProProtocolCommand_t05_Ver1_1_X(QObject *parent)
    : SafetyProProtocolCommand_t05_Ver1_0_X(parent)
{
}

bool SafetyProProtocolCommand_t05_Ver1_1_X::decodeAddressRead(const ReceivedEventArgs &reply)
{
    // 42 = 4 leading characters + 38.
    return readBlock(reply, 42, &SafetyProtocolCommand::addressReadCommandDone);
}

bool SafetyProProtocolCommand_t05_Ver1_1_X::decodeAddressWrite(const ReceivedEventArgs &reply)
{
    return decodeBlockWrite(reply, 2, 38);
}
