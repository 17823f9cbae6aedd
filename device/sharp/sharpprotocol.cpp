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

QByteArray SharpProtocol::requestKey(const QByteArray &payload) const
{
    return payload.left(2);
}

QByteArray SharpProtocol::replyKey(const ReceivedEventArgs &reply) const
{
    return reply.command;
}
