#pragma once

#include "device/protocol/abstractprotocol.h"
#include "device/sharp/sharpgeneraldata.h"
#include "device/sharp/sharpgtdata.h"

#include <QVector>

class SharpProtocolCommand;

// The protocol object of the '#' command set: the engine with the '#' frame format,
// listening to the '#' frames of its link.
class SharpProtocol : public AbstractProtocol
{
    Q_OBJECT

public:
    explicit SharpProtocol(QObject *parent = nullptr);

    void setConnection(KConnection *connection) override;
    virtual void setSharpProtocolCommand(SharpProtocolCommand *command);

signals:
    void onSharpINCommandDone(QVector<SharpGeneralData> sharpINDatas);
    void onSharpCRCommandDone(SharpGeneralData sharpCRData);
    void onSharpCLReadCommandDone(QVector<SharpGeneralData> sharpCLDatas);
    void onSharpGTReadCommandDone(SharpGTData sharpGTData);
    void onSharpPDReadCommandDone();
    void onSharpPEReadCommandDone();
    void onSharpCWReadCommandDone();

protected:
    // A '#' reply carries no sub-code: its command names the request it answers, and for the
    // read of a configuration entry the entry it names.
    QByteArray requestKey(const QByteArray &payload) const override;
    QByteArray replyKey(const ReceivedEventArgs &reply) const override;

public slots:
    void sharpCWReadCommand();
    void sharpCRReadCommand(SharpGeneralData sharpCRData);
};
