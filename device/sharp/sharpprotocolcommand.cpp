/*
 * Turns replies of the '#' set into typed signals. decodeReply picks a decoder by command; the
 * decoder checks length and status first, then cuts the text into records and emits them. A failed
 * check emits errorDetected and returns false, so a decoder ends in either one result signal or
 * one error. The decoders keep nothing between replies.
 */
#include "device/sharp/sharpprotocolcommand.h"

#include "device/frames/sharpprotocolformat.h"
#include "device/protocol/abstractprotocol.h"

namespace {
const QByteArray okStatus = QByteArrayLiteral("00");
constexpr int valuePairSize = 8; // two 4-digit hexadecimal values

QByteArray withoutCrc(const QByteArray &data)
{
    // Data shorter than the CRC gives an empty array.
    return data.left(qMax(0, data.size() - SharpProtocolFormat::crcWidth));
}

QString text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}
}

SharpProtocolCommand::SharpProtocolCommand(QObject *parent)
    : AbstractProtocolCommand(parent)
{
    SharpGeneralData::registerMetaTypes();
    SharpGTData::registerMetaTypes();
}

bool SharpProtocolCommand::decodeReply(const ReceivedEventArgs &reply)
{
    const QByteArray &command = reply.command;
    if (command == "IN")
        return decodeSharpINReply(reply);
    if (command == "CR")
        return decodeSharpCRReply(reply);
    if (command == "GT")
        return decodeSharpGTReply(reply);
    if (command == "PD")
        return decodeSharpPDReply(reply);
    if (command == "PE")
        return decodeSharpPEReply(reply);
    if (command == "CL")
        return decodeSharpCLReply(reply);
    if (command == "CW")
        return decodeSharpCWReply(reply);
    // An unknown command is reported by the return value alone; errorDetected is not emitted.
    return false;
}

bool SharpProtocolCommand::rejectShape(const ReceivedEventArgs &reply)
{
    emit errorDetected(CommandLengthError, reply, QByteArray());
    return false;
}

bool SharpProtocolCommand::rejectStatus(const ReceivedEventArgs &reply, const QByteArray &status)
{
    emit errorDetected(StatusError, reply, status);
    return false;
}

bool SharpProtocolCommand::checkReply(const ReceivedEventArgs &reply, const QList<QByteArray> &accepted)
{
    // The minimum of 8 is command (2), status (2) and CRC (4), so a reply without any text still
    // passes.
    if (reply.data.size() < minimumReplySize)
        return rejectShape(reply);
    const QByteArray status = reply.data.mid(2, 2);
    if (!accepted.contains(status))
        return rejectStatus(reply, status);
    return true;
}

bool SharpProtocolCommand::checkListReply(const ReceivedEventArgs &reply, QList<QByteArray> *fields)
{
    if (reply.data.size() < minimumReplySize || !reply.data.contains(':'))
        return rejectShape(reply);
    *fields = withoutCrc(reply.data).split(':');
    // In "IN00:..." the first field is "IN00" and its last two characters are the status. That
    // field stays in the list; the decoders pass over it because it has no ','.
    const QByteArray status = fields->first().right(2);
    if (status != okStatus)
        return rejectStatus(reply, status);
    return true;
}

bool SharpProtocolCommand::decodeSharpPDReply(const ReceivedEventArgs &reply)
{
    if (!checkReply(reply, {okStatus}))
        return false;
    emit SharpPDReadCommandDone();
    return true;
}

bool SharpProtocolCommand::decodeSharpPEReply(const ReceivedEventArgs &reply)
{
    if (!checkReply(reply, {okStatus}))
        return false;
    emit SharpPEReadCommandDone();
    return true;
}

bool SharpProtocolCommand::decodeSharpCWReply(const ReceivedEventArgs &reply)
{
    // Two further status codes are accepted for CW. The signal has no argument, so its receivers
    // cannot tell which of the three arrived.
    if (!checkReply(reply, {okStatus, QByteArrayLiteral("66"), QByteArrayLiteral("67")}))
        return false;
    emit SharpCWReadCommandDone();
    return true;
}

bool SharpProtocolCommand::decodeSharpCRReply(const ReceivedEventArgs &reply)
{
    if (!checkReply(reply, {okStatus}))
        return false;
    // The CRC goes first, as the value runs to the end of the content and would otherwise include
    // it.
    const QByteArray content = withoutCrc(reply.data);
    const int colon = content.indexOf(':');
    const int equals = colon < 0 ? -1 : content.indexOf('=', colon + 1);
    // The entry is "id=value" after the first ':'; a '=' only before it is no entry.
    if (equals < 0)
        return rejectShape(reply);
    // For "CR00:speed=12" the colon is at 4 and the '=' at 10, which gives id "speed" and value
    // "12". A later '=' stays part of the value.
    emit SharpCRReadCommandReady(SharpGeneralData(text(content.mid(colon + 1, equals - colon - 1)),
                                                  text(content.mid(equals + 1))));
    return true;
}

bool SharpProtocolCommand::decodeSharpGTReply(const ReceivedEventArgs &reply)
{
    if (!checkReply(reply, {okStatus}))
        return false;
    const QList<QByteArray> fields = reply.data.split(':');
    // Field 0 is command and status, 1 and 2 are the texts and 3 holds the values; further fields
    // are ignored.
    if (fields.size() < 4)
        return rejectShape(reply);
    // Pairs of two 4-digit values; the 4 CRC digits end the field and are left over. A pair
    // cut short would take its second value from the CRC digits or lose it unseen.
    QByteArray values = fields.at(3);
    // A field of 20 characters leaves 16 after the CRC, which is two pairs; one of 18 is refused.
    // A field of just the CRC is accepted and gives empty lists.
    if (values.size() < SharpProtocolFormat::crcWidth
        || (values.size() - SharpProtocolFormat::crcWidth) % valuePairSize != 0)
        return rejectShape(reply);
    SharpGTData measurement;
    measurement.firstText = text(fields.at(1));
    measurement.secondText = text(fields.at(2));
    // The loop relies on takeBytes removing what it returns: 20 characters shrink to 12 and then
    // to 4, where only the CRC is left. Taking both values in each pass keeps the two lists
    // equally long.
    while (values.size() > valuePairSize) {
        measurement.firstValues.append(text(takeBytes(values, 4)));
        measurement.secondValues.append(text(takeBytes(values, 4)));
    }
    emit SharpGTReadCommandReady(measurement);
    return true;
}

bool SharpProtocolCommand::decodeSharpINReply(const ReceivedEventArgs &reply)
{
    QList<QByteArray> fields;
    if (!checkListReply(reply, &fields))
        return false;
    QVector<SharpGeneralData> entries;
    for (const QByteArray &field : qAsConst(fields)) {
        // Fields without both characters are skipped and are no error.
        if (!field.contains(',') || !field.contains('='))
            continue;
        // "id,name=value": the '=' belongs to the second ','-piece; the value runs to the
        // end of the field.
        const int comma = field.indexOf(',');
        const int nextComma = field.indexOf(',', comma + 1);
        const int equals = field.indexOf('=', comma + 1);
        // "7,Name=a,b" passes with the value "a,b", since its second comma follows the '='.
        // "7,Name,x=1" does not, and one such field rejects the whole reply, along with the
        // entries already read.
        if (equals < 0 || (nextComma >= 0 && nextComma < equals))
            return rejectShape(reply);
        entries.append(SharpGeneralData(text(field.left(comma)), text(field.mid(equals + 1)),
                                        text(field.mid(comma + 1, equals - comma - 1))));
    }
    emit SharpINReadCommandReady(entries);
    return true;
}

bool SharpProtocolCommand::decodeSharpCLReply(const ReceivedEventArgs &reply)
{
    QList<QByteArray> fields;
    if (!checkListReply(reply, &fields))
        return false;
    QVector<SharpGeneralData> entries;
    for (const QByteArray &field : qAsConst(fields)) {
        const int comma = field.indexOf(',');
        if (comma < 0)
            continue;
        const int nextComma = field.indexOf(',', comma + 1);
        // "5,R12,x" gives the second piece "R12", stored as name "R" and suffix "12". Without a
        // second comma the length -1 takes the rest of the field.
        const QByteArray second = field.mid(comma + 1, nextComma < 0 ? -1 : nextComma - comma - 1);
        entries.append(SharpGeneralData(text(field.left(comma)), QString(), text(second.left(1)),
                                        text(second.mid(1, 2))));
    }
    emit SharpCLReadCommandReady(entries);
    return true;
}
