#pragma once

#include "device/frames/receivedeventargs.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"
#include "device/protocol/abstractprotocolcommand.h"

#include <QByteArray>
#include <QDeadlineTimer>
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
// reply timer is idle. A reply goes to the reply decoder only when it answers the awaited
// payload (its command and sub-code); any other reply, such as the late answer to a request
// already sent again or given up, is dropped as unsolicited and moves nothing on. A bad or
// rejected reply and a missing one are counted per kind and answered by sending the awaited
// payload again, up to the retry limit; of the answers to a payload sent more than once,
// the first is taken and the others are dropped.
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
    // Takes a payload out of the send queue before it is sent; one in flight stays.
    bool withdrawCommand(const QByteArray &payload);
    // Takes the given payloads out of the engine, as an operation given up does with its
    // own: those queued are not sent, and the one in flight, when among them, is written
    // off. Its answer is dropped when it comes, and the next payload goes out once that
    // answer has come or its time is out.
    void withdrawCommands(const QList<QByteArray> &payloads);
    // Notes every payload queued from now on, for an operation that may have to take its
    // requests back; takeNotedCommands hands them over and ends the noting.
    void startNotingCommands();
    QList<QByteArray> takeNotedCommands();
    bool isQueueEmpty() const;
    // A request is on its way to an answer or a time-out: one is awaited, or one is queued on
    // an open link, where it goes out once the answer the engine waits out (that of a request
    // taken back or given up before) has come or timed out.
    bool hasRequestOnItsWay() const;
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
    // What pairs a reply with the request it answers: the command and the sub-code (the
    // first two characters of the reply data), for area requests the command, the region digit
    // and the area, against the same characters of the payload.
    virtual QByteArray requestKey(const QByteArray &payload) const;
    virtual QByteArray replyKey(const ReceivedEventArgs &reply) const;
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
    // The answers still owed for the awaited payload (one per transmission but the one
    // taken) are expected no longer: dropped when they come.
    void forgetAwaitedAnswers(int answersTaken);
    // True (and the expectation used up) when the reply is a late answer already written off;
    // payload then names the request it was expected of.
    bool takeUnwantedAnswer(const QByteArray &key, QByteArray *payload);

    struct UnwantedAnswer {
        QByteArray key;
        QByteArray payload;
        QDeadlineTimer expiry;
    };

    QPointer<KConnection> m_connection;
    ProtocolManager *m_protocolManager;
    AbstractProtocolFormat *m_format = nullptr;
    KCRC16Calculator m_crc16;
    KCRC32Calculator m_crc32;
    QPointer<AbstractProtocolCommand> m_protocolCommand;
    QList<QByteArray> m_sendQueue;
    QList<QByteArray> m_awaitingList;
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
    QByteArray m_transmitPayload;
    bool m_noting = false;
    QList<QByteArray> m_noted;
    // The payload waiting out the command interval was withdrawn meanwhile.
    bool m_transmitWithdrawn = false;
    // Counts the times the send queue was emptied from outside, so that a payload whose
    // queue was dropped during the command interval is not sent after it.
    quint64 m_queueGeneration = 0;
    // Transmissions of the awaited payload so far (a re-send adds one).
    int m_awaitedSends = 0;
    // Answers expected of the awaited payload itself dropped as late ones while it was awaited.
    int m_awaitedKeyDrops = 0;
    bool m_resending = false;
    // A reply slot runs: the answer it handles is in, whatever the slot drops.
    bool m_answerInHand = false;
    QList<UnwantedAnswer> m_unwantedAnswers;
};

// Removes the first count bytes of the buffer and returns them (fewer when it is shorter).
QByteArray takeBytes(QByteArray &buffer, int count);
