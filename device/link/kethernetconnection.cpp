#include "device/link/kethernetconnection.h"

#include <QTcpSocket>

KEthernetConnection::KEthernetConnection(QObject *parent)
    : KConnection(parent)
    , m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &KEthernetConnection::onReadyRead, Qt::UniqueConnection);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &KEthernetConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &KEthernetConnection::onError);
    connect(m_socket, &QTcpSocket::connected, this, &KConnection::connected);
    connect(m_socket, &QTcpSocket::disconnected, this, &KEthernetConnection::onSocketDisconnected);
}

KEthernetConnection::~KEthernetConnection()
{
    close();
}

bool KEthernetConnection::reopen()
{
    return open(m_host, m_port);
}

bool KEthernetConnection::open(const QString &device)
{
    return open(device, m_port);
}

bool KEthernetConnection::open(const QString &device, long extra)
{
    m_host = device;
    m_port = int(extra);
    m_endingOnPurpose = true;
    m_socket->abort();
    m_socket->close();
    m_endingOnPurpose = false;
    resetTrafficMasking();
    m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    return m_socket->waitForConnected(connectTimeoutMs);
}

void KEthernetConnection::close()
{
    emit info(QStringLiteral("close"), QString());
    if (m_socket->isOpen()) {
        // A socket whose connection attempt failed is open without a connection: close
        // it quietly, there was nothing to disconnect.
        const bool wasConnected = isConnected();
        m_endingOnPurpose = true;
        m_socket->disconnectFromHost();
        m_socket->close();
        if (wasConnected)
            emit disconnected();
    }
}

bool KEthernetConnection::isConnected()
{
    // The socket counts as open from the connection attempt on, even when it fails.
    return m_socket->isOpen() && m_socket->state() == QAbstractSocket::ConnectedState;
}

qlonglong KEthernetConnection::send(const QByteArray &data)
{
    reportSent(data);
    const qlonglong written = m_socket->write(data);
    if (written == -1)
        emit connectionFailed();
    return written;
}

void KEthernetConnection::flush()
{
    m_socket->flush();
}

KConnectionType KEthernetConnection::connectionType()
{
    return EthernetConnectionType;
}

QString KEthernetConnection::deviceName()
{
    return m_host;
}

long KEthernetConnection::deviceExtra()
{
    return m_port;
}

QString KEthernetConnection::errorString()
{
    return m_socket->errorString();
}

void KEthernetConnection::debugWrite(const QString &)
{
}

void KEthernetConnection::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    reportReceived(bytes);
    emit dataReceived(bytes);
}

void KEthernetConnection::onBytesWritten(qlonglong bytes)
{
    emit dataSentCount(bytes);
}

void KEthernetConnection::onError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketAccessError:
        emit connectionFailed();
        break;
    default:
        break;
    }
}

void KEthernetConnection::onSocketDisconnected()
{
    // The scanner dropped the connection (or it was lost): the protocol learns it here. A
    // socket that a write into a reset connection has aborted is closed already; one that the
    // peer ended stays open without a connection. Either way a later close() reports nothing
    // twice. A socket that close() has closed ends only now when its last bytes were still
    // going out: close() has reported that end.
    if (!m_endingOnPurpose)
        emit disconnected();
}
