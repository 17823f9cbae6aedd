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

private:
    QTcpSocket *m_socket;
    QString m_host;
    int m_port = defaultPort;
};
