#pragma once

#include "emulatorframing.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// A scanner on loopback TCP (ephemeral port) and on a pseudo terminal. It cuts request
// frames out of what each client sends and answers every well-formed request through the
// handler registered for its two-letter command (or its '#' command). A handler returns
// the reply payloads to frame and send back, none for silence.
class ScannerEmulator : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<QList<QByteArray>(const QByteArray &payload)>;

    explicit ScannerEmulator(QObject *parent = nullptr);
    ~ScannerEmulator() override;

    // Listens on 127.0.0.1 (port 0: any free port) and opens the pseudo terminal.
    bool start(quint16 tcpPort = 0);
    void stop();

    quint16 tcpPort() const;
    QString ptyPath() const;

    void setHandler(const QByteArray &command, Handler handler);
    void setSharpHandler(const QByteArray &command, Handler handler);
    // Replies of the commands whose answer is only their sub-code and status "00".
    void installBasicHandlers();

    // Requests as received, well-formed ones as payloads; frames that failed the checks.
    QList<QByteArray> requests() const;
    QList<QByteArray> rejectedFrames() const;
    QByteArray rawReceived() const;
    void clearRecords();

    // Bytes to every client exactly as given (replies out of turn, broken frames).
    void sendRaw(const QByteArray &bytes);
    // Drops every TCP client.
    void disconnectClients();
    int tcpClientCount() const;

signals:
    void requestReceived(QByteArray payload);
    void bytesReceived(QByteArray bytes);
    void tcpClientConnected();
    void tcpClientDisconnected();

private:
    void onNewConnection();
    void onPtyReadable();
    void receive(QByteArray &buffer, const QByteArray &bytes, const std::function<void(const QByteArray &)> &reply);
    void writePty(const QByteArray &bytes);

    QTcpServer *m_server;
    QList<QPointer<QTcpSocket>> m_clients;
    QHash<QTcpSocket *, QByteArray> m_tcpBuffers;
    int m_ptyMaster = -1;
    int m_ptySlave = -1;
    QString m_ptyPath;
    QSocketNotifier *m_ptyNotifier = nullptr;
    QByteArray m_ptyBuffer;
    QHash<QByteArray, Handler> m_handlers;
    QHash<QByteArray, Handler> m_sharpHandlers;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_rejected;
    QByteArray m_raw;
};
