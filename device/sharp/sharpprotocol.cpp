#include "device/sharp/sharpprotocol.h"

#include "device/frames/sharpprotocolformat.h"
#include "device/protocol/protocolmanager.h"
#include "device/sharp/sharpprotocolcommand.h"

SharpProtocol::SharpProtocol(QObject *parent)
    : AbstractProtocol(parent)
{
    SharpGeneralData::registerMetaTypes();
    SharpGTData::registerMetaTypes();
    setFormat(new SharpProtocolFormat(nullptr));
}

void SharpProtocol::setConnection(KConnection *connection)
{
    AbstractProtocol::setConnection(connection);
    if (connection) {
        connect(protocolManager(), &ProtocolManager::onSharpDataReceived, this, &SharpProtocol::ondataRecived,
                Qt::UniqueConnection);
    }
}

void SharpProtocol::setSharpProtocolCommand(SharpProtocolCommand *command)
{
    setProtocolCommand(command);
    if (!command)
        return;
    connect(command, &SharpProtocolCommand::SharpINReadCommandReady, this, &SharpProtocol::onSharpINCommandDone);
    connect(command, &SharpProtocolCommand::SharpCRReadCommandReady, this, &SharpProtocol::sharpCRReadCommand);
    connect(command, &SharpProtocolCommand::SharpCLReadCommandReady, this,
            &SharpProtocol::onSharpCLReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpGTReadCommandReady, this,
            &SharpProtocol::onSharpGTReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpPDReadCommandDone, this,
            &SharpProtocol::onSharpPDReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpPEReadCommandDone, this,
            &SharpProtocol::onSharpPEReadCommandDone);
    connect(command, &SharpProtocolCommand::SharpCWReadCommandDone, this, &SharpProtocol::sharpCWReadCommand);
    connect(command, &AbstractProtocolCommand::errorDetected, this, &AbstractProtocol::onCommandErrorDetected);
}

void SharpProtocol::sharpCRReadCommand(SharpGeneralData sharpCRData)
{
    setLastReadData(sharpCRData.value.toLatin1());
    emit onSharpCRCommandDone(sharpCRData);
}

void SharpProtocol::sharpCWReadCommand()
{
    // The CW request being answered is still the awaited one: "CW" name "=" value.
    const QList<QByteArray> awaited = awaitingList();
    const QByteArray request = awaited.isEmpty() ? QByteArray() : awaited.first();
    const int equals = request.indexOf('=');
    setLastWrittenData(equals < 0 ? request : request.mid(equals + 1));
    emit onSharpCWReadCommandDone();
}

namespace {

// A read of one configuration entry is "CR" and the entry's name; its answer names the entry
// again after the status, as "CRss:name=value". Reads of different entries share their command.
const QByteArray entryRead = QByteArrayLiteral("CR");

bool isEntryRead(const QByteArray &payload)
{
    return payload.startsWith(entryRead);
}

QByteArray entryReadKey(const QByteArray &name)
{
    return entryRead + name + '=';
}

} // namespace

QByteArray SharpProtocol::requestKey(const QByteArray &payload) const
{
    if (isEntryRead(payload))
        return entryReadKey(payload.mid(entryRead.size()));
    return payload.left(2);
}

QByteArray SharpProtocol::replyKey(const ReceivedEventArgs &reply) const
{
    if (reply.command == entryRead) {
        const int colon = reply.data.indexOf(':');
        const int equals = colon < 0 ? -1 : reply.data.indexOf('=', colon + 1);
        if (equals >= 0)
            return entryReadKey(reply.data.mid(colon + 1, equals - colon - 1));
        // An answer that names no entry is judged by the decoder as the answer to the read
        // awaited, whose shape it fails.
        const QList<QByteArray> awaited = awaitingList();
        if (!awaited.isEmpty() && isEntryRead(awaited.first()))
            return requestKey(awaited.first());
    }
    return reply.command;
}
