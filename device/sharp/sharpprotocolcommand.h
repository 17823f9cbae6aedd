#pragma once

#include "device/protocol/abstractprotocolcommand.h"
#include "device/sharp/sharpgeneraldata.h"
#include "device/sharp/sharpgtdata.h"

#include <QVector>

// Reply decoder of the '#' command set. A reply's data is the whole frame content:
// command, 2-character status, the command's text and the 4 CRC digits.
class SharpProtocolCommand : public AbstractProtocolCommand
{
    Q_OBJECT

public:
    explicit SharpProtocolCommand(QObject *parent = nullptr);

    bool decodeReply(const ReceivedEventArgs &reply) override;
    virtual bool decodeSharpINReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpCRReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpGTReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpPDReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpPEReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpCLReply(const ReceivedEventArgs &reply);
    virtual bool decodeSharpCWReply(const ReceivedEventArgs &reply);

    static constexpr int minimumReplySize = 8;

signals:
    void SharpINReadCommandReady(QVector<SharpGeneralData> sharpINDatas);
    void SharpCRReadCommandReady(SharpGeneralData sharpCRData);
    void SharpCLReadCommandReady(QVector<SharpGeneralData> sharpCLDatas);
    void SharpGTReadCommandReady(SharpGTData sharpGTData);
    void SharpPDReadCommandDone();
    void SharpPEReadCommandDone();
    void SharpCWReadCommandDone();

private:
    // Length and status of a reply whose status follows the command.
    bool checkReply(const ReceivedEventArgs &reply, const QList<QByteArray> &accepted);
    // Length, a ':' and the status at the end of the first ':'-field (IN, CL); the fields
    // come without the CRC digits.
    bool checkListReply(const ReceivedEventArgs &reply, QList<QByteArray> *fields);
    bool rejectShape(const ReceivedEventArgs &reply);
    bool rejectStatus(const ReceivedEventArgs &reply, const QByteArray &status);
};
