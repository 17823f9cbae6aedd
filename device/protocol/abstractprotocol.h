#pragma once

#include "device/frames/receivedeventargs.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"
#include "device/protocol/abstractprotocolcommand.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

class AbstractProtocolFormat;
class KConnection;
class ProtocolManager;

// The request/reply engine of both command sets. It queues request payloads and keeps
// exactly one of them in flight: a payload is sent only when no reply is awaited and the
// reply timer is idle. A reply whose command begins the awaited payload goes to the reply
// decoder; a bad, foreign or rejected reply and a missing one are counted per kind and
// answered by sending the awaited payload again, up to the retry limit.
class AbstractProtocol : public QObject
{
    Q_OBJECT

public:
    using Reply = QPair<QByteArray, QByteArray>; // command, data
    using ReplyList = QList<Reply>;

    explicit AbstractProtocol(QObject *parent = nullptr);
    ~AbstractProtocol() override;

    virtual QByteArray encode(const QByteArray &payload);
    virtual void setConnection(KConnection *connection);
    virtual void detachConnection();
    virtual void handleReceptionError();
    virtual void startRecording();
    virtual void stopRecording();
    virtual QString configurationID();
    virtual QString configurationIDNotFull();

    void setFormat(AbstractProtocolFormat *format);
    AbstractProtocolFormat *format() const;
    KConnection *connection() const;
    ProtocolManager *protocolManager() const;

    void enqueueCommand(const QByteArray &payload);
    void clearCommandQueue();
    bool isQueueEmpty() const;
    QList<QByteArray> sendQueue() const;
    QList<QByteArray> awaitingList() const;

    void setMaxRetryCount(int count);
    int maxRetryCount() const;
    void setCommandInterval(int milliseconds);
    int commandInterval() const;
    int replyTimeout() const;
    // Tests only: the product waits replyTimeoutMs for every reply.
    void setReplyTimeoutForTests(int milliseconds);

    void setLastWrittenData(const QByteArray &data);
    void setLastReadData(const QByteArray &data);
    QByteArray lastWrittenData() const;
    QByteArray lastReadData() const;
    void reportError(const QString &header, const QString &message);

    bool isRecording() const;
    ReplyList recordedReplies() const;
    void clearRecordedReplies();
    static void removeRepliesWithPrefixes(const QList<QByteArray> &prefixes, ReplyList &replies);

    static constexpr int replyTimeoutMs = 5000;
    static constexpr int defaultMaxRetryCount = 5;

signals:
    void retryCountError();
    void allCommandsSent();
    void allCommandsReceived();
    void warning(QString header, QString message);
    void info(QString header, QString message);
    void error(QString header, QString message);
    void behavingStrangeError();
    void errorDetected(QString header, ReceivedEventArgs receiveData, QByteArray status);

public slots:
    virtual void ondataRecived(QByteArray bytes);
    virtual void onConnected();
    virtual void ondisconnected();
    virtual void onTimeout();
    void onCommandErrorDetected(AbstractProtocolCommand::CommandErrorType error, ReceivedEventArgs receiveData,
                                QByteArray status);

public:
    virtual bool SendCommand();
    virtual void setProtocolCommand(AbstractProtocolCommand *command);
    AbstractProtocolCommand *protocolCommand() const;

protected:
    // Appends a payload to the send queue without starting a transmission.
    void appendCommand(const QByteArray &payload);
    // Adds an accepted reply to the recording (what the engine does while recording is on).
    void recordReply(const QByteArray &command, const QByteArray &data);
    // What a reply time-out does after its debug line: count it, give the awaited request
    // another turn below the retry limit, send.
    void handleTimeout();
    bool checkReceptionRetry();
    bool checkTimeoutRetry();
    void waitMilliseconds(int milliseconds);
    void setRecording(bool recording);
    KCRC16Calculator &crc16();
    KCRC32Calculator &crc32();

private:
    bool checkRetry(int &counter, const QString &message);
    void debugWrite(const QString &line);
    void requeueAwaited();
    void dropQueues();

    QPointer<KConnection> m_connection;
    ProtocolManager *m_protocolManager;
    AbstractProtocolFormat *m_format = nullptr;
    KCRC16Calculator m_crc16;
    KCRC32Calculator m_crc32;
    QPointer<AbstractProtocolCommand> m_protocolCommand;
    QList<QByteArray> m_sendQueue;
    QList<QByteArray> m_awaitingList;
    // The link's delivery count when the awaited request was written.
    quint64 m_sentAtDelivery = 0;
    QByteArray m_lastWrittenData;
    QByteArray m_lastReadData;
    QTimer m_timer;
    int m_replyTimeout = replyTimeoutMs;
    int m_maxRetryCount = defaultMaxRetryCount;
    int m_receptionFailureCount = 0;
    int m_timeoutFailureCount = 0;
    int m_commandInterval = 0;
    bool m_recording = false;
    ReplyList m_recordedReplies;
    // A payload taken from the queue and waiting out the command interval: it is in
    // flight already, so nothing else may start meanwhile.
    bool m_transmitting = false;
    // Counts the times the send queue was emptied from outside, so that a payload whose
    // queue was dropped during the command interval is not sent after it.
    quint64 m_queueGeneration = 0;
};

// Removes the first count bytes of the buffer and returns them (fewer when it is shorter).
QByteArray takeBytes(QByteArray &buffer, int count);
