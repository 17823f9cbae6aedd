#include "scanneremulator.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

ScannerEmulator::ScannerEmulator(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &ScannerEmulator::onNewConnection);
}

ScannerEmulator::~ScannerEmulator()
{
    stop();
}

bool ScannerEmulator::start(quint16 tcpPort)
{
    if (!m_server->listen(QHostAddress::LocalHost, tcpPort))
        return false;

    char name[256] = {};
    if (::openpty(&m_ptyMaster, &m_ptySlave, name, nullptr, nullptr) != 0)
        return false;
    // Raw line discipline on both ends: no echo, no line editing, no CR/LF translation.
    termios settings {};
    if (::tcgetattr(m_ptySlave, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_ptySlave, TCSANOW, &settings);
    }
    ::fcntl(m_ptyMaster, F_SETFL, ::fcntl(m_ptyMaster, F_GETFL) | O_NONBLOCK);
    m_ptyPath = QString::fromLocal8Bit(name);
    m_ptyNotifier = new QSocketNotifier(m_ptyMaster, QSocketNotifier::Read, this);
    connect(m_ptyNotifier, &QSocketNotifier::activated, this, &ScannerEmulator::onPtyReadable);
    return true;
}

void ScannerEmulator::stop()
{
    disconnectClients();
    m_server->close();
    delete m_ptyNotifier;
    m_ptyNotifier = nullptr;
    if (m_ptyMaster >= 0)
        ::close(m_ptyMaster);
    if (m_ptySlave >= 0)
        ::close(m_ptySlave);
    m_ptyMaster = m_ptySlave = -1;
}

quint16 ScannerEmulator::tcpPort() const
{
    return m_server->serverPort();
}

QString ScannerEmulator::ptyPath() const
{
    return m_ptyPath;
}

void ScannerEmulator::setHandler(const QByteArray &command, Handler handler)
{
    m_handlers.insert(command, std::move(handler));
}

void ScannerEmulator::setSharpHandler(const QByteArray &command, Handler handler)
{
    m_sharpHandlers.insert(command, std::move(handler));
}

void ScannerEmulator::installBasicHandlers()
{
    // Reply: command, the request's sub-code, status "00".
    for (const char *command : {"NM", "FS", "FE", "EC", "CC", "DS"}) {
        setHandler(command, [](const QByteArray &payload) {
            return QList<QByteArray>{payload.left(4) + "00"};
        });
    }
}

QList<QByteArray> ScannerEmulator::requests() const
{
    return m_requests;
}

QList<QByteArray> ScannerEmulator::rejectedFrames() const
{
    return m_rejected;
}

QByteArray ScannerEmulator::rawReceived() const
{
    return m_raw;
}

void ScannerEmulator::clearRecords()
{
    m_requests.clear();
    m_rejected.clear();
    m_raw.clear();
}

void ScannerEmulator::sendRaw(const QByteArray &bytes)
{
    for (const QPointer<QTcpSocket> &client : qAsConst(m_clients)) {
        if (client)
            client->write(bytes);
    }
    writePty(bytes);
}

void ScannerEmulator::disconnectClients()
{
    const QList<QPointer<QTcpSocket>> clients = m_clients;
    for (const QPointer<QTcpSocket> &client : clients) {
        if (client)
            client->disconnectFromHost();
    }
}

int ScannerEmulator::tcpClientCount() const
{
    int count = 0;
    for (const QPointer<QTcpSocket> &client : m_clients) {
        if (client)
            ++count;
    }
    return count;
}

void ScannerEmulator::onNewConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        m_clients.append(client);
        connect(client, &QTcpSocket::readyRead, this, [this, client]() {
            receive(m_tcpBuffers[client], client->readAll(), [client](const QByteArray &bytes) {
                client->write(bytes);
            });
        });
        connect(client, &QTcpSocket::disconnected, this, [this, client]() {
            m_tcpBuffers.remove(client);
            m_clients.removeAll(client);
            client->deleteLater();
            emit tcpClientDisconnected();
        });
        emit tcpClientConnected();
    }
}

void ScannerEmulator::onPtyReadable()
{
    char chunk[4096];
    QByteArray bytes;
    for (;;) {
        const ssize_t n = ::read(m_ptyMaster, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    if (!bytes.isEmpty())
        receive(m_ptyBuffer, bytes, [this](const QByteArray &reply) { writePty(reply); });
}

void ScannerEmulator::writePty(const QByteArray &bytes)
{
    if (m_ptyMaster < 0)
        return;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_ptyMaster, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return;
        }
        done += n;
    }
}

void ScannerEmulator::receive(QByteArray &buffer, const QByteArray &bytes,
                              const std::function<void(const QByteArray &)> &reply)
{
    m_raw.append(bytes);
    emit bytesReceived(bytes);
    buffer.append(bytes);
    const QList<EmulatorFraming::Cut> cuts = EmulatorFraming::cutFrames(buffer);
    for (const EmulatorFraming::Cut &cut : cuts) {
        QByteArray payload;
        const bool sharp = cut.kind == EmulatorFraming::Kind::Sharp;
        const bool ok = sharp ? EmulatorFraming::sharpPayloadOf(cut.content, &payload)
                              : EmulatorFraming::payloadOf(cut.content, &payload);
        if (!ok) {
            m_rejected.append(cut.content);
            continue;
        }
        m_requests.append(payload);
        emit requestReceived(payload);
        const QHash<QByteArray, Handler> &handlers = sharp ? m_sharpHandlers : m_handlers;
        const auto handler = handlers.constFind(payload.left(2));
        if (handler == handlers.constEnd())
            continue;
        const QList<QByteArray> replies = (*handler)(payload);
        for (const QByteArray &replyPayload : replies)
            reply(sharp ? EmulatorFraming::sharpFrame(replyPayload) : EmulatorFraming::stxFrame(replyPayload));
    }
}
