#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QTimer;

// The scanner's links: loopback TCP (any number of clients) and one pseudo terminal.
// Each link is known by a number, the pseudo terminal being ptyLink. What goes out on a
// link is queued as steps (bytes after a pause, or the link dropped) and written in
// order; the pseudo terminal is written when it is ready, so a reply larger than its
// buffer never blocks the reading of requests.
class EmulatorTransport : public QObject
{
    Q_OBJECT

public:
    static constexpr int ptyLink = 0;

    struct Step {
        QByteArray bytes;
        int pauseMs = 0;      // before the bytes
        bool drop = false;    // drop the link after the bytes
        // With drop: refuse new connections (and silence the pty) this long. Without:
        // drop every link and go dark this long (a restart).
        int refuseMs = -1;
    };

    explicit EmulatorTransport(QObject *parent = nullptr);
    ~EmulatorTransport() override;

    bool start(quint16 tcpPort);
    void stop();
    quint16 tcpPort() const { return m_port; }
    QString ptyPath() const { return m_ptyPath; }
    // The pseudo terminals the last opening passed over for a serial lock held on their number.
    QStringList ptyPathsPassedOver() const { return m_ptyPathsPassedOver; }

    void send(int link, const QList<Step> &steps);
    void sendToAll(const QByteArray &bytes);
    void disconnectClients();
    // Drops every TCP client with a connection reset, as a scanner whose network stack restarts.
    void resetClients();
    int tcpClientCount() const;
    // Closes the pty's master end without opening a new one.
    void hangUpPty();
    bool isPtyOpen() const { return m_ptyMaster >= 0; }
    // Drops every TCP client, refuses connections and ignores the pty for a while.
    void goDark(int ms);
    bool isDark() const { return m_dark; }
    // Ends the dark time now, as its timer would.
    void endDark();

signals:
    void bytesArrived(int link, QByteArray bytes);
    void linkDropped(int link);
    void clientConnected();
    void clientDisconnected();
    void darkEnded();
    void ptyReopened(QString path);

private:
    void onNewConnection();
    void onPtyReadable();
    void onPtyWritable();
    bool openPty();
    void closePty();
    void write(int link, const QByteArray &bytes);
    void dropLink(int link, int refuseMs);
    void pump(int link);

    QTcpServer *m_server;
    QTimer *m_darkTimer;
    quint16 m_port = 0;
    bool m_dark = false;
    int m_nextLink = 1;
    QHash<int, QPointer<QTcpSocket>> m_clients;
    QHash<int, QQueue<Step>> m_queues;
    QHash<int, bool> m_busy;
    int m_ptyMaster = -1;
    int m_ptySlave = -1;
    QString m_ptyPath;
    QStringList m_ptyPathsPassedOver;
    QSocketNotifier *m_ptyReader = nullptr;
    QSocketNotifier *m_ptyWriter = nullptr;
    QByteArray m_ptyOut;
};
