#include "device/protocol/abstractprotocol.h"

#include "device/frames/abstractprotocolformat.h"
#include "device/link/kconnection.h"
#include "device/link/secretmasker.h"
#include "device/protocol/protocolmanager.h"

#include <QEventLoop>

#include <utility>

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

bool AbstractProtocol::hasRequestOnItsWay() const
{
    return !m_awaitingList.isEmpty() || (!m_sendQueue.isEmpty() && m_connection && m_connection->isConnected());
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
    m_unwantedAnswers.clear();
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
    appendCommand(payload);
    if (wasEmpty)
        SendCommand();
}

void AbstractProtocol::appendCommand(const QByteArray &payload)
{
    m_sendQueue.append(payload);
    if (m_noting)
        m_noted.append(payload);
}

void AbstractProtocol::startNotingCommands()
{
    m_noting = true;
    m_noted.clear();
}

QList<QByteArray> AbstractProtocol::takeNotedCommands()
{
    m_noting = false;
    return std::exchange(m_noted, {});
}

void AbstractProtocol::clearCommandQueue()
{
    dropQueues();
}

bool AbstractProtocol::withdrawCommand(const QByteArray &payload)
{
    return m_sendQueue.removeAll(payload) > 0;
}

void AbstractProtocol::withdrawCommands(const QList<QByteArray> &payloads)
{
    // A payload given another turn heads the queue; gone, the next one is a first send.
    if (m_resending && !m_sendQueue.isEmpty() && payloads.contains(m_sendQueue.first()))
        m_resending = false;
    for (const QByteArray &payload : payloads)
        m_sendQueue.removeAll(payload);
    if (m_transmitting && payloads.contains(m_transmitPayload))
        m_transmitWithdrawn = true;
    if (!m_awaitingList.isEmpty() && payloads.contains(m_awaitingList.first())) {
        forgetAwaitedAnswers(m_answerInHand ? 1 : 0);
        m_awaitingList.removeFirst();
        m_awaitedSends = 0;
    }
}

void AbstractProtocol::dropQueues()
{
    // The answers of a request dropped while in flight may still come: they answer nothing.
    forgetAwaitedAnswers(m_answerInHand ? 1 : 0);
    m_sendQueue.clear();
    m_awaitingList.clear();
    m_awaitedSends = 0;
    m_resending = false;
    ++m_queueGeneration;
}

namespace {

// Area requests and their replies carry the region digit and the two digits of the area after
// the command: requests for neighbouring areas differ there only.
int keyLength(const QByteArray &text)
{
    static const QList<QByteArray> areaCommands{"PR", "PW", "WR", "WW", "MR", "MW"};
    return areaCommands.contains(text.left(2)) ? 5 : 4;
}

} // namespace

QByteArray AbstractProtocol::requestKey(const QByteArray &payload) const
{
    return payload.left(keyLength(payload));
}

QByteArray AbstractProtocol::replyKey(const ReceivedEventArgs &reply) const
{
    const QByteArray text = reply.command + reply.data;
    return text.left(keyLength(text));
}

void AbstractProtocol::forgetAwaitedAnswers(int answersTaken)
{
    if (m_awaitingList.isEmpty())
        return;
    const QByteArray payload = m_awaitingList.first();
    const QByteArray key = requestKey(payload);
    // A late answer comes after the time-out that gave it up, but not without end: one that
    // has not come within two more time-outs is taken as lost.
    for (int i = answersTaken; i < m_awaitedSends; ++i)
        m_unwantedAnswers.append({key, payload, QDeadlineTimer(2 * qMax(1, m_replyTimeout))});
    m_awaitedSends = qMin(m_awaitedSends, answersTaken);
}

bool AbstractProtocol::takeUnwantedAnswer(const QByteArray &key, QByteArray *payload)
{
    for (int i = 0; i < m_unwantedAnswers.size();) {
        if (m_unwantedAnswers.at(i).expiry.hasExpired()) {
            m_unwantedAnswers.removeAt(i);
            continue;
        }
        if (!m_unwantedAnswers.at(i).key.isEmpty() && key.startsWith(m_unwantedAnswers.at(i).key)) {
            *payload = m_unwantedAnswers.takeAt(i).payload;
            return true;
        }
        ++i;
    }
    return false;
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
    const bool resend = m_resending;
    m_resending = false;
    if (m_commandInterval > 0) {
        const QPointer<AbstractProtocol> self(this);
        const quint64 generation = m_queueGeneration;
        m_transmitting = true;
        m_transmitPayload = payload;
        m_transmitWithdrawn = false;
        waitMilliseconds(m_commandInterval);
        if (!self)
            return false;
        m_transmitting = false;
        m_transmitPayload.clear();
        // The queue was dropped during the wait (cleared, link lost or detached): the
        // payload went with it.
        if (generation != m_queueGeneration || !m_connection || !m_connection->isConnected())
            return false;
        if (m_transmitWithdrawn) {
            m_transmitWithdrawn = false;
            return SendCommand();
        }
    }

    // A refused write is a lost frame: the payload stays awaited and the reply timer runs,
    // so the time-out sends it again and counts the failure.
    m_awaitingList.append(payload);
    m_awaitedSends = resend ? m_awaitedSends + 1 : 1;
    if (!resend)
        m_awaitedKeyDrops = 0;
    m_timer.start();
    if (m_connection->send(encode(payload)) == -1) {
        emit warning(QStringLiteral("Connection"), m_connection->errorString());
        return false;
    }
    return true;
}

void AbstractProtocol::ondataRecived(QByteArray bytes)
{
    debugWrite(QStringLiteral("AbstractProtocol::ondataRecived"));
    const ReceivedEventArgs reply = m_format ? m_format->decodeFrame(bytes) : ReceivedEventArgs();
    if (reply.command.isEmpty()) {
        m_timer.stop();
        // Taken as the broken answer of the awaited request: the re-send is owed its own.
        if (!m_awaitingList.isEmpty())
            m_awaitedSends = qMax(0, m_awaitedSends - 1);
        handleReceptionError();
        SendCommand();
        return;
    }

    const QByteArray key = replyKey(reply);
    QByteArray writtenOff;
    if (takeUnwantedAnswer(key, &writtenOff)) {
        // The late answer of a transmission already answered or given up.
        debugWrite(QStringLiteral("Late reply dropped: ") + QString::fromLatin1(SecretMasker::maskSecrets(key)));
        // Only an answer expected of the very payload awaited now may turn out to have been
        // its own: one expected of another request with the same key may still be that one's.
        if (!m_awaitingList.isEmpty() && writtenOff == m_awaitingList.first())
            ++m_awaitedKeyDrops;
        if (m_awaitingList.isEmpty() && m_timer.isActive()) {
            // The timer of a dropped request waited for this very answer.
            m_timer.stop();
            SendCommand();
        }
        return;
    }
    if (m_awaitingList.isEmpty()) {
        // Nothing was asked. A timer still running waits out the answer of a request
        // dropped from the queue; whatever comes ends that wait.
        debugWrite(QStringLiteral("Unsolicited reply dropped: ") + QString::fromLatin1(SecretMasker::maskSecrets(key)));
        if (m_timer.isActive()) {
            m_timer.stop();
            SendCommand();
        }
        return;
    }
    const QByteArray awaitedKey = requestKey(m_awaitingList.first());
    if (awaitedKey.isEmpty() || !key.startsWith(awaitedKey)) {
        // Answers another request: the awaited one keeps its timer.
        debugWrite(QStringLiteral("Unsolicited reply dropped: ") + QString::fromLatin1(SecretMasker::maskSecrets(key)));
        return;
    }

    m_timer.stop();
    m_timeoutFailureCount = 0;
    const quint64 generation = m_queueGeneration;
    m_answerInHand = true;
    const bool accepted = m_protocolCommand && m_protocolCommand->decodeReply(reply);
    m_answerInHand = false;
    if (accepted) {
        m_receptionFailureCount = 0;
        // A reply slot that emptied the queues may have sent its own request already.
        if (generation == m_queueGeneration && !m_awaitingList.isEmpty()) {
            forgetAwaitedAnswers(1);
            m_awaitingList.removeFirst();
            m_awaitedSends = 0;
        }
        if (m_recording)
            recordReply(reply.command, reply.data);
    } else {
        if (generation == m_queueGeneration)
            m_awaitedSends = qMax(0, m_awaitedSends - 1);
        handleReceptionError();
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
    if (m_awaitingList.isEmpty())
        return;
    m_sendQueue.prepend(m_awaitingList.takeFirst());
    m_resending = true;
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
    if (!m_awaitingList.isEmpty() && m_awaitedKeyDrops > 0) {
        // An answer expected of an earlier transmission of the awaited payload was dropped
        // as a late one, and nothing followed it: the earlier one was lost and the dropped
        // answer was this payload's own. Its transmission owes nothing more, so the answer
        // to the re-send is not followed by another expected late one.
        m_awaitedSends = qMax(0, m_awaitedSends - m_awaitedKeyDrops);
    }
    m_awaitedKeyDrops = 0;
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
    m_unwantedAnswers.clear();
    m_resending = false;
    m_sendQueue.clear();
    ++m_queueGeneration;
    m_protocolManager->clearBuffer();
    m_receptionFailureCount = 0;
    m_timeoutFailureCount = 0;
}

void AbstractProtocol::ondisconnected()
{
    m_resending = false;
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
