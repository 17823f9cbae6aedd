/*
 * Listens on a loopback port picked by the system and counts the connections made to it, by
 * opening a control connection and accepting queued ones until that one turns up.
 */
#include "connectionwatch.h"

#include "testwaits.h"

#include <QTcpSocket>

ConnectionWatch::ConnectionWatch()
{
    m_server.listen(QHostAddress::LocalHost);
}

QUrl ConnectionWatch::url(const QString &scheme, const QString &path) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port());
    url.setPath(path);
    return url;
}

int ConnectionWatch::connectionsBeforeControl()
{
    QTcpSocket control;
    control.connectToHost(QHostAddress::LocalHost, port());
    if (!control.waitForConnected(TestWaits::eventMs))
        return -1;
    int before = 0;
    for (;;) {
        if (!m_server.hasPendingConnections() && !m_server.waitForNewConnection(TestWaits::eventMs))
            return -1;
        QTcpSocket *accepted = m_server.nextPendingConnection();
        // The ports match for the control alone: two connections ahead of it give 2, and none
        // gives 0.
        const bool isControl = accepted->peerPort() == control.localPort();
        accepted->abort();
        delete accepted;
        if (isControl)
            return before;
        ++before;
    }
}
