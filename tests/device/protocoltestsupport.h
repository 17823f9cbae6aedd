#pragma once

#include "device/link/kconnection.h"
#include "device/protocol/abstractprotocol.h"
#include "device/protocol/abstractprotocolcommand.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// An engine of the STX/ETX set as the scanner protocols wire it: the STX/ETX format and
// the STX/ETX frames of its receive stream.
class StxTestProtocol : public AbstractProtocol
{
    Q_OBJECT

public:
    explicit StxTestProtocol(QObject *parent = nullptr);

    void setConnection(KConnection *connection) override;
    void startRecording() override;
    void stopRecording() override;
};

// A decoder that accepts a reply ending in status "00" and rejects every other one with
// StatusError; it keeps each reply it was given.
class StatusDecoder : public AbstractProtocolCommand
{
    Q_OBJECT

public:
    explicit StatusDecoder(QObject *parent = nullptr);

    bool decodeReply(const ReceivedEventArgs &reply) override;

    QList<QByteArray> decoded; // command + data of each reply given to the decoder

signals:
    void accepted(QByteArray command);
};

// An open link whose port refuses every write, as a port that vanished does. A real link
// cannot be made to refuse on demand, so this is the one stand-in for a link.
class RefusingConnection : public KConnection
{
    Q_OBJECT

public:
    explicit RefusingConnection(QObject *parent = nullptr);

    bool reopen() override;
    bool open(const QString &device) override;
    bool open(const QString &device, long extra) override;
    void close() override;
    bool isConnected() override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    KConnectionType connectionType() override;
    QString deviceName() override;
    long deviceExtra() override;
    QString errorString() override;
    void debugWrite(const QString &text) override;

    QList<QByteArray> attempts; // every frame handed to send()
    QStringList debugLines;
};

// Records the engine's signals in the order they come, as "name" or "name:header:text".
class EngineRecorder : public QObject
{
    Q_OBJECT

public:
    explicit EngineRecorder(AbstractProtocol *protocol);

    QStringList events;
    QStringList warnings() const;
    int count(const QString &event) const;
};
