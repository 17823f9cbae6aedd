/*
 * Checks the status of a settings read reply, then lets the base class route both reads and writes
 * by their two-character sub-code, refusing what it does not recognise.
 */
#include "device/replies/safetyprotocolcommand_t05_v01.h"

SafetyProtocolCommand_t05_v01::SafetyProtocolCommand_t05_v01(QObject *parent)
    : SafetyProtocolCommand_t05(parent)
{
}

bool SafetyProtocolCommand_t05_v01::decodeSettingsRead(const ReceivedEventArgs &reply)
{
    if (!checkSettingsReadStatus(reply))
        return false;
    bool known = false;
    const bool accepted = routeCommonBlockRead(reply.data.left(2), reply, &known);
    // known tells a bad reply to a familiar block, already handled by its decoder, from an
    // unfamiliar sub-code.
    return known ? accepted : rejectUnknownReadBlock(reply);
}

bool SafetyProtocolCommand_t05_v01::decodeSettingsWrite(const ReceivedEventArgs &reply)
{
    bool known = false;
    const bool accepted = routeCommonBlockWrite(reply.data.left(2), reply, &known);
    return known ? accepted : rejectUnknownWriteBlock(reply);
}
