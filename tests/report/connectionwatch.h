#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QUrl>

// A loopback server that counts every connection made to it. Tests point a report at it to
// show that nothing reaches the network.
class ConnectionWatch
{
public:
    ConnectionWatch();

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // A URL of the given scheme and path on this server.
    QUrl url(const QString &scheme, const QString &path) const;

    // Connects once itself and waits until the server has taken that connection: connections
    // made before it are taken first. Returns how many came before this one, -1 when the
    // control connection failed.
    int connectionsBeforeControl();

private:
    QTcpServer m_server;
};
