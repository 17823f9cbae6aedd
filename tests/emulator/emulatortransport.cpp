#include "emulatortransport.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

EmulatorTransport::EmulatorTransport(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_darkTimer(new QTimer(this))
{
    m_darkTimer->setSingleShot(true);
    connect(m_server, &QTcpServer::newConnection, this, &EmulatorTransport::onNewConnection);
    connect(m_darkTimer, &QTimer::timeout, this, &EmulatorTransport::endDark);
}

EmulatorTransport::~EmulatorTransport()
{
    stop();
}

bool EmulatorTransport::start(quint16 tcpPort)
{
    if (!m_server->listen(QHostAddress::LocalHost, tcpPort))
        return false;
    m_port = m_server->serverPort();
    return openPty();
}

namespace {

// A serial port opener takes a lock file named after the device (LCK..pts_7) in the
// first writable one of these folders, and removes it only after it has closed the
// device. The kernel hands out the lowest free pseudo terminal number, so a number
// another process has just closed is the one the next pseudo terminal gets, while
// that process may still hold its lock for a moment: opening the new path would then
// fail. Such numbers are passed over.
bool serialLockHeld(const char *devicePath)
{
    static const char *const lockFolders[] = {"/var/lock", "/etc/locks", "/var/spool/locks",
        "/var/spool/uucp", "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"};
    QByteArray name(devicePath);
    if (name.startsWith("/dev/"))
        name.remove(0, 5);
    name.replace('/', '_');
    for (const char *folder : lockFolders) {
        if (::access(QByteArray(folder).append("/LCK..").append(name).constData(), F_OK) == 0)
            return true;
    }
    return false;
}

} // namespace

bool EmulatorTransport::openPty()
{
    char name[256] = {};
    // Pairs passed over stay open until a free number is found, so that it is a new one.
    QList<int> passedOver;
    m_ptyPathsPassedOver.clear();
    bool opened = false;
    for (int attempt = 0; attempt < 64; ++attempt) {
        if (::openpty(&m_ptyMaster, &m_ptySlave, name, nullptr, nullptr) != 0)
            break;
        if (!serialLockHeld(name)) {
            opened = true;
            break;
        }
        passedOver << m_ptyMaster << m_ptySlave;
        m_ptyPathsPassedOver << QString::fromLocal8Bit(name);
    }
    for (int descriptor : qAsConst(passedOver))
        ::close(descriptor);
    if (!opened) {
        m_ptyMaster = m_ptySlave = -1;
        return false;
    }
    // Raw line discipline on both ends: no echo, no line editing, no CR/LF translation.
    termios settings {};
    if (::tcgetattr(m_ptySlave, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(m_ptySlave, TCSANOW, &settings);
    }
    ::fcntl(m_ptyMaster, F_SETFL, ::fcntl(m_ptyMaster, F_GETFL) | O_NONBLOCK);
    m_ptyPath = QString::fromLocal8Bit(name);
    m_ptyReader = new QSocketNotifier(m_ptyMaster, QSocketNotifier::Read, this);
    connect(m_ptyReader, &QSocketNotifier::activated, this, &EmulatorTransport::onPtyReadable);
    m_ptyWriter = new QSocketNotifier(m_ptyMaster, QSocketNotifier::Write, this);
    m_ptyWriter->setEnabled(false);
    connect(m_ptyWriter, &QSocketNotifier::activated, this, &EmulatorTransport::onPtyWritable);
    return true;
}

void EmulatorTransport::closePty()
{
    // The pty may be closed from inside its own reader's notification: the notifiers go
    // once control is back in the event loop.
    for (QSocketNotifier *notifier : {m_ptyReader, m_ptyWriter}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_ptyReader = m_ptyWriter = nullptr;
    if (m_ptyMaster >= 0)
        ::close(m_ptyMaster);
    if (m_ptySlave >= 0)
        ::close(m_ptySlave);
    m_ptyMaster = m_ptySlave = -1;
    m_ptyOut.clear();
    m_queues.remove(ptyLink);
    m_busy.remove(ptyLink);
}

void EmulatorTransport::stop()
{
    m_darkTimer->stop();
    m_dark = false;
    disconnectClients();
    m_server->close();
    closePty();
}

void EmulatorTransport::send(int link, const QList<Step> &steps)
{
    QQueue<Step> &queue = m_queues[link];
    for (const Step &step : steps)
        queue.enqueue(step);
    pump(link);
}

void EmulatorTransport::pump(int link)
{
    if (m_busy.value(link))
        return;
    while (true) {
        // A write can drop the link, and its queue with it, before it returns.
        const auto found = m_queues.find(link);
        if (found == m_queues.end() || found->isEmpty())
            return;
        QQueue<Step> &queue = *found;
        if (queue.head().pauseMs > 0) {
            m_busy[link] = true;
            const int pause = queue.head().pauseMs;
            queue.head().pauseMs = 0;
            QTimer::singleShot(pause, this, [this, link]() {
                m_busy[link] = false;
                pump(link);
            });
            return;
        }
        const Step step = queue.dequeue();
        write(link, step.bytes);
        if (step.drop) {
            dropLink(link, step.refuseMs);
            return;
        }
        if (step.refuseMs >= 0) {
            goDark(step.refuseMs);
            return;
        }
    }
}

void EmulatorTransport::write(int link, const QByteArray &bytes)
{
    if (bytes.isEmpty() || (m_dark && link == ptyLink))
        return;
    if (link == ptyLink) {
        if (m_ptyMaster < 0)
            return;
        m_ptyOut.append(bytes);
        onPtyWritable();
        return;
    }
    const QPointer<QTcpSocket> client = m_clients.value(link);
    if (client) {
        client->write(bytes);
        client->flush();
    }
}

void EmulatorTransport::sendToAll(const QByteArray &bytes)
{
    for (auto it = m_clients.constBegin(); it != m_clients.constEnd(); ++it)
        write(it.key(), bytes);
    write(ptyLink, bytes);
}

void EmulatorTransport::dropLink(int link, int refuseMs)
{
    m_queues.remove(link);
    m_busy.remove(link);
    if (link == ptyLink) {
        // Whatever the pty can take now goes out; then the master end closes and a new
        // pseudo terminal (with its own path) opens.
        onPtyWritable();
        closePty();
        emit linkDropped(ptyLink);
        if (openPty())
            emit ptyReopened(m_ptyPath);
    } else if (const QPointer<QTcpSocket> client = m_clients.value(link)) {
        client->disconnectFromHost();
    }
    if (refuseMs >= 0)
        goDark(refuseMs);
}

void EmulatorTransport::hangUpPty()
{
    if (m_ptyMaster < 0)
        return;
    closePty();
    m_ptyPath.clear();
    emit linkDropped(ptyLink);
}

void EmulatorTransport::disconnectClients()
{
    const QList<QPointer<QTcpSocket>> clients = m_clients.values();
    for (const QPointer<QTcpSocket> &client : clients) {
        if (client)
            client->disconnectFromHost();
    }
}

void EmulatorTransport::resetClients()
{
    const QList<QPointer<QTcpSocket>> clients = m_clients.values();
    for (const QPointer<QTcpSocket> &client : clients) {
        if (!client)
            continue;
        // No lingering: the socket goes with a reset instead of an orderly end.
        const linger noLinger{1, 0};
        ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
        client->abort();
    }
}

int EmulatorTransport::tcpClientCount() const
{
    int count = 0;
    for (const QPointer<QTcpSocket> &client : m_clients) {
        if (client)
            ++count;
    }
    return count;
}

void EmulatorTransport::goDark(int ms)
{
    m_dark = true;
    disconnectClients();
    m_server->close();
    m_darkTimer->start(qMax(0, ms));
}

void EmulatorTransport::endDark()
{
    if (!m_dark)
        return;
    m_darkTimer->stop();
    m_dark = false;
    if (!m_server->isListening())
        m_server->listen(QHostAddress::LocalHost, m_port);
    emit darkEnded();
}

void EmulatorTransport::onNewConnection()
{
    while (QTcpSocket *client = m_server->nextPendingConnection()) {
        if (m_dark) {
            client->abort();
            client->deleteLater();
            continue;
        }
        const int link = m_nextLink++;
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_clients.insert(link, client);
        connect(client, &QTcpSocket::readyRead, this, [this, client, link]() {
            const QByteArray bytes = client->readAll();
            if (!m_dark)
                emit bytesArrived(link, bytes);
        });
        connect(client, &QTcpSocket::disconnected, this, [this, client, link]() {
            m_clients.remove(link);
            m_queues.remove(link);
            m_busy.remove(link);
            client->deleteLater();
            emit linkDropped(link);
            emit clientDisconnected();
        });
        emit clientConnected();
    }
}

void EmulatorTransport::onPtyReadable()
{
    char chunk[4096];
    QByteArray bytes;
    for (;;) {
        const ssize_t n = ::read(m_ptyMaster, chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    if (!bytes.isEmpty() && !m_dark)
        emit bytesArrived(ptyLink, bytes);
}

void EmulatorTransport::onPtyWritable()
{
    while (!m_ptyOut.isEmpty() && m_ptyMaster >= 0) {
        const ssize_t n = ::write(m_ptyMaster, m_ptyOut.constData(), size_t(m_ptyOut.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // full (EAGAIN) or failing: wait until the pty is writable again
        m_ptyOut.remove(0, int(n));
    }
    if (m_ptyWriter)
        m_ptyWriter->setEnabled(!m_ptyOut.isEmpty());
}
