#pragma once

#include "device/link/kconnection.h"

#include <QAbstractSocket>

class QTcpSocket;

// The link over TCP (IPv4) to the scanner's Ethernet port, 10940 unless told otherwise.
class KEthernetConnection : public KConnection
{
    Q_OBJECT

public:
    explicit KEthernetConnection(QObject *parent = nullptr);
    ~KEthernetConnection() override;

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

    static constexpr int defaultPort = 10940;
    static constexpr int connectTimeoutMs = 1000;

private slots:
    void onReadyRead();
    void onBytesWritten(qlonglong bytes);
    void onError(QAbstractSocket::SocketError error);
    void onSocketDisconnected();

private:
    QTcpSocket *m_socket;
    // Set while open() ends the connection on purpose and from close() until the next open():
    // close() reports that end itself (the socket may end only later, once its last bytes
    // are out) and open() starts a new connection, so only a loss from the peer's side (or
    // the network) is reported by onSocketDisconnected().
    bool m_endingOnPurpose = false;
    QString m_host;
    int m_port = defaultPort;
};
