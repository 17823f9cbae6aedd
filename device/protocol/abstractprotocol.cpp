#include "device/protocol/abstractprotocol.h"

#include "device/frames/abstractprotocolformat.h"
#include "device/link/kconnection.h"
#include "device/link/secretmasker.h"
#include "device/protocol/protocolmanager.h"

#include <QEventLoop>

AbstractProtocol::AbstractProtocol(QObject *parent)
    : QObject(parent)
    , m_protocolManager(new ProtocolManager(this))
{
    AbstractProtocolCommand::registerMetaTypes();
    AbstractProtocolFormat::registerMetaTypes();
    m_timer.setInterval(m_replyTimeout);
    connect(m_protocolManager, &ProtocolManager::warning, this, &AbstractProtocol::warning);
}

AbstractProtocol::~AbstractProtocol()
{
    delete m_format;
    delete m_protocolManager;
}

QByteArray AbstractProtocol::encode(const QByteArray &payload)
{
    return m_format ? m_format->encodeFrame(payload) : QByteArray();
}

void AbstractProtocol::setFormat(AbstractProtocolFormat *format)
{
    if (m_format) {
        disconnect(m_format, nullptr, this, nullptr);
        delete m_format;
    }
    m_format = format;
    if (m_format)
        m_format->setCalculator(&m_crc16);
}

AbstractProtocolFormat *AbstractProtocol::format() const
{
    return m_format;
}

KConnection *AbstractProtocol::connection() const
{
    return m_connection;
}

ProtocolManager *AbstractProtocol::protocolManager() const
{
    return m_protocolManager;
}

void AbstractProtocol::setProtocolCommand(AbstractProtocolCommand *command)
{
    if (m_protocolCommand)
        disconnect(m_protocolCommand, nullptr, this, nullptr);
    m_protocolCommand = command;
}

AbstractProtocolCommand *AbstractProtocol::protocolCommand() const
{
    return m_protocolCommand;
}

void AbstractProtocol::setConnection(KConnection *connection)
{
    detachConnection();
    if (connection) {
        m_connection = connection;
        m_protocolManager->setConnection(connection);
        connect(connection, &KConnection::disconnected, this, &AbstractProtocol::ondisconnected,
                Qt::UniqueConnection);
        connect(connection, &KConnection::connected, this, &AbstractProtocol::onConnected, Qt::UniqueConnection);
        connect(connection, &KConnection::info, this, &AbstractProtocol::info);
        connect(connection, &KConnection::warning, this, &AbstractProtocol::warning);
        connect(connection, &KConnection::error, this, &AbstractProtocol::error);
    }
    connect(&m_timer, &QTimer::timeout, this, &AbstractProtocol::onTimeout, Qt::UniqueConnection);
}

void AbstractProtocol::detachConnection()
{
    dropQueues();
    m_protocolManager->setConnection(nullptr);
    if (m_connection) {
        disconnect(m_connection, nullptr, this, nullptr);
        m_connection = nullptr;
    }
    disconnect(&m_timer, nullptr, this, nullptr);
    ondisconnected();
}

void AbstractProtocol::enqueueCommand(const QByteArray &payload)
{
    const bool wasEmpty = m_sendQueue.isEmpty();
    m_sendQueue.append(payload);
    if (wasEmpty)
        SendCommand();
}

void AbstractProtocol::appendCommand(const QByteArray &payload)
{
    m_sendQueue.append(payload);
}

void AbstractProtocol::clearCommandQueue()
{
    dropQueues();
}

void AbstractProtocol::dropQueues()
{
    m_sendQueue.clear();
    m_awaitingList.clear();
    ++m_queueGeneration;
}

bool AbstractProtocol::isQueueEmpty() const
{
    return m_sendQueue.isEmpty() && m_awaitingList.isEmpty() && !m_transmitting;
}

QList<QByteArray> AbstractProtocol::sendQueue() const
{
    return m_sendQueue;
}

QList<QByteArray> AbstractProtocol::awaitingList() const
{
    return m_awaitingList;
}

void AbstractProtocol::setMaxRetryCount(int count)
{
    m_maxRetryCount = count;
}

int AbstractProtocol::maxRetryCount() const
{
    return m_maxRetryCount;
}

void AbstractProtocol::setCommandInterval(int milliseconds)
{
    m_commandInterval = milliseconds;
}

int AbstractProtocol::commandInterval() const
{
    return m_commandInterval;
}

int AbstractProtocol::replyTimeout() const
{
    return m_replyTimeout;
}

void AbstractProtocol::setReplyTimeoutForTests(int milliseconds)
{
    m_replyTimeout = milliseconds;
    m_timer.setInterval(milliseconds);
}

void AbstractProtocol::setLastWrittenData(const QByteArray &data)
{
    m_lastWrittenData = data;
}

void AbstractProtocol::setLastReadData(const QByteArray &data)
{
    m_lastReadData = data;
}

QByteArray AbstractProtocol::lastWrittenData() const
{
    return m_lastWrittenData;
}

QByteArray AbstractProtocol::lastReadData() const
{
    return m_lastReadData;
}

void AbstractProtocol::reportError(const QString &header, const QString &message)
{
    emit error(header, message);
}

void AbstractProtocol::startRecording()
{
}

void AbstractProtocol::stopRecording()
{
}

QString AbstractProtocol::configurationID()
{
    return QString();
}

QString AbstractProtocol::configurationIDNotFull()
{
    return QString();
}

bool AbstractProtocol::isRecording() const
{
    return m_recording;
}

void AbstractProtocol::setRecording(bool recording)
{
    m_recording = recording;
}

AbstractProtocol::ReplyList AbstractProtocol::recordedReplies() const
{
    return m_recordedReplies;
}

void AbstractProtocol::clearRecordedReplies()
{
    m_recordedReplies.clear();
}

void AbstractProtocol::recordReply(const QByteArray &command, const QByteArray &data)
{
    m_recordedReplies.append(qMakePair(command, data));
}

void AbstractProtocol::removeRepliesWithPrefixes(const QList<QByteArray> &prefixes, ReplyList &replies)
{
    for (int i = 0; i < replies.size();) {
        const QByteArray text = replies.at(i).first + replies.at(i).second;
        bool matched = false;
        for (const QByteArray &prefix : prefixes) {
            if (prefix.size() <= text.size() && text.startsWith(prefix)) {
                matched = true;
                break;
            }
        }
        if (matched)
            replies.removeAt(i);
        else
            ++i;
    }
}

KCRC16Calculator &AbstractProtocol::crc16()
{
    return m_crc16;
}

KCRC32Calculator &AbstractProtocol::crc32()
{
    return m_crc32;
}

void AbstractProtocol::debugWrite(const QString &line)
{
    if (m_connection)
        m_connection->debugWrite(line);
}

bool AbstractProtocol::SendCommand()
{
    if (!m_connection)
        return false;
    debugWrite(QStringLiteral("SafetyProtocol::SendCommand"));
    if (!m_connection->isConnected()) {
        debugWrite(QStringLiteral("diconnection state"));
        return false;
    }
    if (m_transmitting) {
        // Entered again from the command interval's event loop: the payload taken before
        // the wait is the one in flight.
        debugWrite(QStringLiteral("Command interval running"));
        return true;
    }
    if (m_sendQueue.isEmpty()) {
        debugWrite(QStringLiteral("send command is empty"));
        emit allCommandsSent();
        return true;
    }
    if (!m_awaitingList.isEmpty()) {
        // The awaited payload may be the setting-mode request with the device password.
        debugWrite(QStringLiteral("Not received command yet: ")
                   + QString::fromLatin1(SecretMasker::maskSecrets(m_awaitingList.first())));
        return true;
    }
    if (m_timer.isActive()) {
        debugWrite(QStringLiteral("Timeout timer is already activated"));
        return true;
    }

    const QByteArray payload = m_sendQueue.takeFirst();
    if (m_commandInterval > 0) {
        const QPointer<AbstractProtocol> self(this);
        const quint64 generation = m_queueGeneration;
        m_transmitting = true;
        waitMilliseconds(m_commandInterval);
        if (!self)
            return false;
        m_transmitting = false;
        // The queue was dropped during the wait (cleared, link lost or detached): the
        // payload went with it.
        if (generation != m_queueGeneration || !m_connection || !m_connection->isConnected())
            return false;
    }

    // A refused write is a lost frame: the payload stays awaited and the reply timer runs,
    // so the time-out sends it again and counts the failure.
    m_awaitingList.append(payload);
    m_sentAtDelivery = m_connection->receivedDeliveryCount();
    m_timer.start();
    if (m_connection->send(encode(payload)) == -1) {
        emit warning(QStringLiteral("Connection"), m_connection->errorString());
        return false;
    }
    return true;
}

void AbstractProtocol::ondataRecived(QByteArray bytes)
{
    // Every protocol object on the link sees every frame. A frame read before the awaited
    // request went out answers another object's request (or none): it is not this object's
    // reply, neither accepted nor counted as a failure, and the reply timer keeps running.
    if (!m_awaitingList.isEmpty() && m_connection && m_protocolManager->frameDelivery() <= m_sentAtDelivery) {
        debugWrite(QStringLiteral("Frame read before the awaited request was sent"));
        return;
    }
    m_timer.stop();
    debugWrite(QStringLiteral("AbstractProtocol::ondataRecived"));
    const ReceivedEventArgs reply = m_format ? m_format->decodeFrame(bytes) : ReceivedEventArgs();
    if (reply.command.isEmpty()) {
        handleReceptionError();
        SendCommand();
        return;
    }
    m_timeoutFailureCount = 0;

    if (!m_awaitingList.isEmpty()) {
        const bool matching = m_awaitingList.first().startsWith(reply.command);
        const quint64 generation = m_queueGeneration;
        if (matching && m_protocolCommand && m_protocolCommand->decodeReply(reply)) {
            m_receptionFailureCount = 0;
            // A reply slot that emptied the queues may have sent its own request already.
            if (generation == m_queueGeneration && !m_awaitingList.isEmpty())
                m_awaitingList.removeFirst();
            if (m_recording)
                recordReply(reply.command, reply.data);
        } else {
            handleReceptionError();
        }
    }

    if (m_sendQueue.isEmpty() && m_awaitingList.isEmpty() && !m_transmitting)
        emit allCommandsReceived();
    SendCommand();
}

void AbstractProtocol::handleReceptionError()
{
    if (checkReceptionRetry())
        requeueAwaited();
}

void AbstractProtocol::requeueAwaited()
{
    if (!m_awaitingList.isEmpty())
        m_sendQueue.prepend(m_awaitingList.takeFirst());
}

bool AbstractProtocol::checkReceptionRetry()
{
    return checkRetry(m_receptionFailureCount, QStringLiteral("Reception failed count %1"));
}

bool AbstractProtocol::checkTimeoutRetry()
{
    return checkRetry(m_timeoutFailureCount, QStringLiteral("Timeout failed count %1"));
}

bool AbstractProtocol::checkRetry(int &counter, const QString &message)
{
    if (counter >= m_maxRetryCount - 1) {
        counter = 0;
        // Give up before telling anyone, so that what the receivers queue in answer (such
        // as the discard of an open flash write) is sent and not dropped with the rest.
        dropQueues();
        m_timer.stop();
        emit retryCountError();
        return false;
    }
    ++counter;
    emit warning(QStringLiteral("Connection"), message.arg(counter));
    return true;
}

void AbstractProtocol::onTimeout()
{
    debugWrite(QStringLiteral("AbstractProtocol::onTimeout"));
    handleTimeout();
}

void AbstractProtocol::handleTimeout()
{
    m_timer.stop();
    if (checkTimeoutRetry())
        requeueAwaited();
    SendCommand();
}

void AbstractProtocol::waitMilliseconds(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void AbstractProtocol::onConnected()
{
    m_sendQueue.clear();
    ++m_queueGeneration;
    m_protocolManager->clearBuffer();
    m_receptionFailureCount = 0;
    m_timeoutFailureCount = 0;
}

void AbstractProtocol::ondisconnected()
{
    m_receptionFailureCount = 0;
    m_timeoutFailureCount = 0;
    m_sendQueue.clear();
    ++m_queueGeneration;
    if (m_timer.isActive())
        m_timer.stop();
}

void AbstractProtocol::onCommandErrorDetected(AbstractProtocolCommand::CommandErrorType error,
                                              ReceivedEventArgs receiveData, QByteArray status)
{
    const QString name = AbstractProtocolCommand::errorName(error);
    if (!name.isEmpty())
        emit errorDetected(name, receiveData, status);
}

QByteArray takeBytes(QByteArray &buffer, int count)
{
    const QByteArray taken = buffer.left(qMax(0, count));
    buffer.remove(0, taken.size());
    return taken;
}
