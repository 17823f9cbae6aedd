#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/protocol/abstractprotocol.h"
#include "emulatorframing.h"
#include "linktestsupport.h"
#include "protocoltestsupport.h"
#include "scanneremulator.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Short enough to wait out lost replies, still far above what a reply takes on a loaded machine.
constexpr int shortTimeout = 1000;

QString joined(const QList<QByteArray> &list)
{
    QStringList out;
    for (const QByteArray &item : list)
        out << QString::fromLatin1(item);
    return out.join(QLatin1Char(','));
}
}

class TestAbstractProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneFrameInFlight();
    void replyMatching_data();
    void replyMatching();
    void unsolicitedFrameIgnored();
    void commandInterval_data();
    void commandInterval();
    void failures_data();
    void failures();
    void retryReceiverRequestGoesOut();
    void lateAnswers_data();
    void lateAnswers();
    void lateAnswersOfNeighbouringAreas();
    void repeatedAnswerOfAnotherArea();
    void lateAnswerOfClearedRequest();
    void lostAnswerNotExpectedForever();
    void answerOfClearedRequestMovesQueueOn();
    void replySlotStartsAfresh();
    void withdrawnRequests_data();
    void withdrawnRequests();
    void refusedSends();
    void disconnectedWhileAwaiting();
    void detachWhileAwaiting();
    void awaitedPasswordMaskedInCapture();
    void recordingKeepsAcceptedReplies();
    void removeRepliesWithPrefixes_data();
    void removeRepliesWithPrefixes();
    void takeBytes_data();
    void takeBytes();

private:
    void attach(KConnection *link);
    // Snapshot of the engine as "awaited|queued" when the scanner gets a request.
    QString state() const;

    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<KEthernetConnection> m_link;
    std::unique_ptr<StxTestProtocol> m_engine;
    std::unique_ptr<StatusDecoder> m_decoder;
    EngineRecorder *m_recorder = nullptr;
};

void TestAbstractProtocol::init()
{
    m_emulator = startEmulator();
    QVERIFY(m_emulator);
    m_link = std::make_unique<KEthernetConnection>();
    QVERIFY(m_link->open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->tcpClientCount(), 1, TestWaits::eventMs);
    m_engine = std::make_unique<StxTestProtocol>();
    m_decoder = std::make_unique<StatusDecoder>();
    m_engine->setProtocolCommand(m_decoder.get());
    connect(m_decoder.get(), &AbstractProtocolCommand::errorDetected, m_engine.get(),
            &AbstractProtocol::onCommandErrorDetected);
    m_engine->setReplyTimeoutForTests(shortTimeout);
    m_recorder = new EngineRecorder(m_engine.get());
    attach(m_link.get());
}

void TestAbstractProtocol::cleanup()
{
    m_engine.reset();
    m_decoder.reset();
    m_link.reset();
    m_emulator.reset();
}

void TestAbstractProtocol::attach(KConnection *link)
{
    m_engine->setConnection(link);
}

QString TestAbstractProtocol::state() const
{
    return joined(m_engine->awaitingList()) + QLatin1Char('|') + joined(m_engine->sendQueue());
}

void TestAbstractProtocol::oneFrameInFlight()
{
    QCOMPARE(m_engine->replyTimeout(), shortTimeout);
    QStringList seen;
    m_emulator->setHandler("SR", [&](const QByteArray &payload) {
        seen << state();
        return QList<QByteArray>{payload + "00"};
    });
    m_engine->enqueueCommand("SR01");
    m_engine->enqueueCommand("SR02");
    m_engine->enqueueCommand("SR03");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 1, TestWaits::eventMs);

    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR01", "SR02", "SR03"}));
    QCOMPARE(seen, (QStringList{"SR01|SR02,SR03", "SR02|SR03", "SR03|"}));
    QCOMPARE(m_decoder->decoded, (QList<QByteArray>{"SR0100", "SR0200", "SR0300"}));
    QCOMPARE(m_recorder->events, (QStringList{"allCommandsReceived", "allCommandsSent"}));
    QVERIFY(m_engine->isQueueEmpty());
}

void TestAbstractProtocol::replyMatching_data()
{
    QTest::addColumn<QByteArray>("firstReply"); // payload, or raw bytes when it starts with STX
    QTest::addColumn<int>("requests");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<QByteArray>>("decoded");
    // Every transmission had its answer: the request asked again takes the first one it gets.
    QTest::addColumn<bool>("nothingOwed");

    const QStringList once{QStringLiteral("Connection:Reception failed count 1")};
    const QStringList timedOut{QStringLiteral("Connection:Timeout failed count 1")};
    QTest::newRow("same command and sub-code match") << QByteArray("SR1800") << 1 << QStringList()
                                                     << QList<QByteArray>{"SR1800"} << true;
    // A reply that answers another request is dropped: only the time-out sends again.
    QTest::newRow("foreign command") << QByteArray("NM0000") << 2 << timedOut << QList<QByteArray>{"SR1800"}
                                     << false;
    QTest::newRow("same command, other sub-code") << QByteArray("SR1900") << 2 << timedOut
                                                  << QList<QByteArray>{"SR1800"} << false;
    QTest::newRow("rejected by the decoder") << QByteArray("SR1860") << 2 << once
                                             << QList<QByteArray>{"SR1860", "SR1800"} << true;
    QByteArray broken = EmulatorFraming::stxFrame("SR1800");
    broken[8] = 'X';
    QTest::newRow("frame failing its CRC") << broken << 2 << once << QList<QByteArray>{"SR1800"} << true;
}

void TestAbstractProtocol::replyMatching()
{
    QFETCH(QByteArray, firstReply);
    QFETCH(int, requests);
    QFETCH(QStringList, warnings);
    QFETCH(QList<QByteArray>, decoded);
    QFETCH(bool, nothingOwed);

    int calls = 0;
    m_emulator->setHandler("SR", [&](const QByteArray &) {
        if (calls++ > 0)
            return QList<QByteArray>{"SR1800"};
        if (firstReply.startsWith('\x02')) {
            m_emulator->sendRaw(firstReply);
            return QList<QByteArray>();
        }
        return QList<QByteArray>{firstReply};
    });
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 1, TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), QVector<QByteArray>(requests, "SR18").toList());
    QCOMPARE(m_recorder->warnings(), warnings);
    QCOMPARE(m_decoder->decoded, decoded);
    if (decoded.size() > 1)
        QVERIFY(m_recorder->events.contains(QStringLiteral("errorDetected:StatusError:SR1860:60")));
    if (!nothingOwed)
        return;
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 2, TestWaits::eventMs);
    QCOMPARE(m_decoder->decoded, decoded + QList<QByteArray>{"SR1800"});
    QCOMPARE(m_emulator->requests(), QVector<QByteArray>(requests + 1, "SR18").toList());
    QCOMPARE(m_recorder->warnings(), warnings);
}

void TestAbstractProtocol::unsolicitedFrameIgnored()
{
    QSignalSpy bytes(m_link.get(), &KConnection::dataReceived);
    m_emulator->sendRaw(EmulatorFraming::stxFrame("NM0000"));
    QVERIFY(bytes.wait(TestWaits::eventMs));
    // Nothing was asked: no decoder call, no signal that would move a machine on.
    QVERIFY(m_decoder->decoded.isEmpty());
    QVERIFY(m_recorder->events.isEmpty());
    QVERIFY(m_emulator->requests().isEmpty());
    // The next request is answered as usual, by its own reply alone.
    m_emulator->setHandler("EC", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"EC0000"}, TestWaits::eventMs);
    QCOMPARE(m_recorder->events, (QStringList{"allCommandsReceived", "allCommandsSent"}));
}

void TestAbstractProtocol::commandInterval_data()
{
    QTest::addColumn<bool>("clearDuringWait");
    QTest::newRow("enqueue during the wait") << false;
    QTest::newRow("queue cleared during the wait") << true;
}

void TestAbstractProtocol::commandInterval()
{
    QFETCH(bool, clearDuringWait);
    QStringList seen;
    for (const char *command : {"NM", "FS"}) {
        m_emulator->setHandler(command, [&](const QByteArray &payload) {
            seen << state();
            return QList<QByteArray>{payload + "00"};
        });
    }
    m_engine->setCommandInterval(50);
    QStringList duringWait;
    QTimer::singleShot(10, this, [&] {
        // The event loop runs while the first payload waits out the interval.
        duringWait << state() << QString::number(m_engine->isQueueEmpty());
        if (clearDuringWait) {
            m_engine->clearCommandQueue();
        } else {
            m_engine->enqueueCommand("FS00");
            duringWait << state();
        }
    });
    m_engine->enqueueCommand("NM00");

    if (clearDuringWait) {
        QCOMPARE(duringWait, (QStringList{"|", "0"}));
        QCOMPARE(state(), QStringLiteral("|"));
        QVERIFY(m_engine->isQueueEmpty());
        m_engine->enqueueCommand("FS00");
        QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), QList<QByteArray>{"FS00"}, TestWaits::eventMs);
        return;
    }
    // The payload enqueued meanwhile waits for the reply to the first one.
    QCOMPARE(duringWait, (QStringList{"|", "0", "|FS00"}));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 1, TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"NM00", "FS00"}));
    QCOMPARE(seen, (QStringList{"NM00|FS00", "FS00|"}));
}

void TestAbstractProtocol::failures_data()
{
    // What the scanner does with each request in turn: T silence, R status "60",
    // C a frame with a broken CRC, G a good reply.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<int>("maxRetry");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("retryErrors");
    QTest::addColumn<QStringList>("tail");

    auto counts = [](const char *kind, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QStringLiteral("Connection:%1 failed count %2").arg(QLatin1String(kind)).arg(i);
        return out;
    };
    const QStringList afterTimeout{"retryCountError", "allCommandsSent"};
    const QStringList afterRejected{"retryCountError", "allCommandsReceived", "allCommandsSent"};
    const QList<QByteArray> one{"NM00"};

    QTest::newRow("five time-outs") << QByteArray("TTTTT") << one << 5 << counts("Timeout", 1, 4) << 1
                                    << afterTimeout;
    QTest::newRow("four, a good reply, five") << QByteArray("TTTTGTTTTT") << QList<QByteArray>{"NM00", "NM01"} << 5
                                              << counts("Timeout", 1, 4) + counts("Timeout", 1, 4) << 1
                                              << afterTimeout;
    QTest::newRow("limit one") << QByteArray("T") << one << 1 << QStringList() << 1 << afterTimeout;
    // A request lost on its way, then the same request again and again, as a poll sends it:
    // the answer taken after the re-send may be the only one, so an answer to the next
    // request held back as the late second one costs that request one time-out, no more.
    QTest::newRow("lost request, then the same request thrice")
        << QByteArray("TGGGGG") << QList<QByteArray>{"NM00", "NM00", "NM00", "NM00"} << 5
        << counts("Timeout", 1, 1) + counts("Timeout", 1, 1) << 0
        << QStringList{"allCommandsReceived", "allCommandsSent"};
    QTest::newRow("five rejected replies") << QByteArray("RRRRR") << one << 5 << counts("Reception", 1, 4) << 1
                                           << afterRejected;
    QTest::newRow("four rejected, a good reply, five rejected")
        << QByteArray("RRRRGRRRRR") << QList<QByteArray>{"NM00", "NM01"} << 5
        << counts("Reception", 1, 4) + counts("Reception", 1, 4) << 1 << afterRejected;
    QTest::newRow("five broken frames") << QByteArray("CCCCC") << one << 5 << counts("Reception", 1, 4) << 1
                                        << afterTimeout;
    // Each kind counts on its own; a frame that decodes ends a run of time-outs.
    QTest::newRow("kinds alternating") << QByteArray("TRTRTRTRG") << one << 5
                                       << QStringList{counts("Timeout", 1, 1) + counts("Reception", 1, 1)
                                                      + counts("Timeout", 1, 1) + counts("Reception", 2, 2)
                                                      + counts("Timeout", 1, 1) + counts("Reception", 3, 3)
                                                      + counts("Timeout", 1, 1) + counts("Reception", 4, 4)}
                                       << 0 << QStringList{"allCommandsReceived", "allCommandsSent"};
}

void TestAbstractProtocol::failures()
{
    QFETCH(QByteArray, script);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(int, maxRetry);
    QFETCH(QStringList, warnings);
    QFETCH(int, retryErrors);
    QFETCH(QStringList, tail);

    int turn = 0;
    m_emulator->setHandler("NM", [&](const QByteArray &payload) {
        const char action = turn < script.size() ? script.at(turn) : 'T';
        ++turn;
        if (action == 'G')
            return QList<QByteArray>{payload + "00"};
        if (action == 'R')
            return QList<QByteArray>{payload + "60"};
        if (action == 'C') {
            QByteArray broken = EmulatorFraming::stxFrame(payload + "00");
            broken[broken.size() - 2] = broken.at(broken.size() - 2) == '0' ? '1' : '0';
            m_emulator->sendRaw(broken);
        }
        return QList<QByteArray>();
    });
    m_engine->setMaxRetryCount(maxRetry);
    for (const QByteArray &payload : payloads)
        m_engine->enqueueCommand(payload);

    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isQueueEmpty() && m_recorder->events.endsWith(tail.last()), TestWaits::eventMs);
    const QStringList eventsAtEnd = m_recorder->events;
    // Nothing more goes out once the engine has given up or finished: a marker request
    // sent now is the next one the scanner sees, and its reply is the next one decoded.
    m_emulator->setHandler("EC", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    const int decodedAtEnd = m_decoder->decoded.size();
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), decodedAtEnd + 1, TestWaits::eventMs);
    QCOMPARE(m_decoder->decoded.last(), QByteArray("EC0000"));
    QCOMPARE(m_emulator->requests().size(), script.size() + 1);
    QCOMPARE(m_emulator->requests().last(), QByteArray("EC00"));
    m_recorder->events = eventsAtEnd;
    QCOMPARE(m_recorder->warnings(), warnings);
    QCOMPARE(m_recorder->count(QStringLiteral("retryCountError")), retryErrors);
    QStringList events;
    for (const QString &event : qAsConst(m_recorder->events)) {
        if (!event.startsWith(QLatin1String("warning:")) && !event.startsWith(QLatin1String("errorDetected:")))
            events << event;
    }
    QCOMPARE(events.mid(events.size() - tail.size()), tail);
    QVERIFY(m_engine->isQueueEmpty());
}

void TestAbstractProtocol::retryReceiverRequestGoesOut()
{
    m_emulator->setHandler("FE", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    // The write machine answers a lost link by discarding the open flash write.
    connect(m_engine.get(), &AbstractProtocol::retryCountError, this, [this] { m_engine->enqueueCommand("FE02"); });
    m_engine->enqueueCommand("SR18");
    QTRY_VERIFY_WITH_TIMEOUT(m_decoder->decoded.contains("FE0200"), TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "SR18", "SR18", "SR18", "SR18", "FE02"}));
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->events.endsWith(QStringLiteral("allCommandsSent")), TestWaits::eventMs);
    QVERIFY(m_recorder->events.contains(QStringLiteral("allCommandsReceived")));
    QVERIFY(m_engine->isQueueEmpty());
}

void TestAbstractProtocol::lateAnswers_data()
{
    QTest::addColumn<int>("maxRetry");
    QTest::addColumn<int>("heldFor"); // the requests after it that the first answer to SR18 waits for
    QTest::addColumn<bool>("askAgain"); // SR18 is queued again when it is given up
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<QList<QByteArray>>("decoded");

    // Answered after the time-out sent it again: the first answer is taken, the answer to
    // the re-send is dropped, and the next request goes out once.
    QTest::newRow("late answer of a request sent again")
        << 5 << 1 << false << QList<QByteArray>{"SR18", "SR18", "SR19"}
        << QList<QByteArray>{"SR1800", "SR1900"};
    // Given up after two time-outs and asked again: both answers of the given-up request
    // come first and are dropped; the answer to the new request is taken, once.
    QTest::newRow("late answers of a request given up and asked again")
        << 2 << 2 << true << QList<QByteArray>{"SR18", "SR18", "SR18"}
        << QList<QByteArray>{"SR1800"};
}

void TestAbstractProtocol::lateAnswers()
{
    QFETCH(int, maxRetry);
    QFETCH(int, heldFor);
    QFETCH(bool, askAgain);
    QFETCH(QList<QByteArray>, requests);
    QFETCH(QList<QByteArray>, decoded);

    for (const char *command : {"SR", "EC"})
        m_emulator->setHandler(command, [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    // Late at any speed: held until the engine has sent that many requests after it.
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Late, 1, "+" + QByteArray::number(heldFor));
    m_engine->setMaxRetryCount(maxRetry);
    if (askAgain)
        connect(m_engine.get(), &AbstractProtocol::retryCountError, this, [this] { m_engine->enqueueCommand("SR18"); });
    m_engine->enqueueCommand("SR18");
    if (!askAgain)
        m_engine->enqueueCommand("SR19");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), decoded.size(), TestWaits::eventMs);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, decoded + QList<QByteArray>{"EC0000"}, TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), requests + QList<QByteArray>{"EC00"});
    QCOMPARE(m_recorder->warnings().count(QStringLiteral("Connection:Reception failed count 1")), 0);
    QCOMPARE(m_recorder->count(QStringLiteral("retryCountError")), askAgain ? 1 : 0);
    QVERIFY(m_engine->isQueueEmpty());
}

// Area requests differ in their region and area digits only, which every area reply echoes: a
// late answer for one area is never taken for the next, also when that one is late as well.
void TestAbstractProtocol::lateAnswersOfNeighbouringAreas()
{
    for (const char *command : {"PR", "EC"})
        m_emulator->setHandler(command, [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    // The answers to the first transmission of areas 1 and 2 are held until the engine has
    // sent that request again.
    m_emulator->faults().addOnCommand("PR001", EmulatorFaults::Kind::Late, 1, "+1");
    m_emulator->faults().addOnCommand("PR002", EmulatorFaults::Kind::Late, 1, "+1");
    m_engine->enqueueCommand("PR001");
    m_engine->enqueueCommand("PR002");
    m_engine->enqueueCommand("PR003");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), 3, TestWaits::eventMs);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_engine->enqueueCommand("EC00");
    QTRY_VERIFY_WITH_TIMEOUT(m_decoder->decoded.endsWith("EC0000"), TestWaits::eventMs);
    QCOMPARE(m_decoder->decoded, (QList<QByteArray>{"PR00100", "PR00200", "PR00300", "EC0000"}));
    QCOMPARE(m_emulator->requests(),
             (QList<QByteArray>{"PR001", "PR001", "PR002", "PR002", "PR003", "EC00"}));
    QCOMPARE(m_recorder->count(QStringLiteral("retryCountError")), 0);
    QVERIFY(m_engine->isQueueEmpty());
}

// A second copy of the answer for area 1 that comes while area 2 is awaited answers area 1,
// not area 2: area 2 takes its own answer.
void TestAbstractProtocol::repeatedAnswerOfAnotherArea()
{
    m_emulator->setHandler("PR", [](const QByteArray &payload) {
        if (payload == "PR001")
            return QList<QByteArray>{payload + "00", payload + "00"};
        return QList<QByteArray>{payload + "00"};
    });
    m_emulator->setHandler("EC", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    m_engine->enqueueCommand("PR001");
    m_engine->enqueueCommand("PR002");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), 2, TestWaits::eventMs);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_engine->enqueueCommand("EC00");
    QTRY_VERIFY_WITH_TIMEOUT(m_decoder->decoded.endsWith("EC0000"), TestWaits::eventMs);
    QCOMPARE(m_decoder->decoded, (QList<QByteArray>{"PR00100", "PR00200", "EC0000"}));
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"PR001", "PR002", "EC00"}));
    QVERIFY(m_recorder->warnings().isEmpty());
}

// A request dropped with the queue while its answer is still on its way, then asked again:
// the old answer is dropped when it comes and the new request takes its own.
void TestAbstractProtocol::lateAnswerOfClearedRequest()
{
    int answers = 0;
    m_emulator->setHandler("SR", [&answers](const QByteArray &payload) {
        // Each answer tells which request it was made for.
        return QList<QByteArray>{payload + QByteArray::number(++answers) + "00"};
    });
    m_emulator->setHandler("EC", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    // An exchange before, as in any session.
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"EC0000"}, TestWaits::eventMs);
    // Held until the engine has sent one more request, which it does at the time-out; the
    // answer is expected for two time-outs, so a long one leaves it ample time to come.
    m_engine->setReplyTimeoutForTests(3 * shortTimeout);
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Late, 1, "+1");
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), (QList<QByteArray>{"EC00", "SR18"}), TestWaits::eventMs);
    m_engine->clearCommandQueue();
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), 2, TestWaits::eventMs);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded.size(), 3, TestWaits::eventMs);
    QCOMPARE(m_decoder->decoded, (QList<QByteArray>{"EC0000", "SR18200", "EC0000"}));
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"EC00", "SR18", "SR18", "EC00"}));
    QCOMPARE(m_recorder->count(QStringLiteral("retryCountError")), 0);
}

// The answer of a transmission that went unanswered is expected for a while only: once that
// time has passed, the same request asked again takes the first answer that comes for it.
void TestAbstractProtocol::lostAnswerNotExpectedForever()
{
    m_emulator->setHandler("SR", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Swallow);
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"SR1800"}, TestWaits::eventMs);
    QCOMPARE(m_recorder->warnings(), QStringList{QStringLiteral("Connection:Timeout failed count 1")});
    // Two reply time-outs from now the answer of the lost transmission is no longer expected.
    QTest::qWait(2 * shortTimeout + 200);
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, (QList<QByteArray>{"SR1800", "SR1800"}), TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "SR18", "SR18"}));
    QCOMPARE(m_recorder->warnings(), QStringList{QStringLiteral("Connection:Timeout failed count 1")});
}

// A request dropped with the queue keeps the reply timer waiting for its answer; when that
// answer comes, the request queued meanwhile goes out without waiting for the time-out.
void TestAbstractProtocol::answerOfClearedRequestMovesQueueOn()
{
    m_emulator->setHandler("SR", [](const QByteArray &payload) {
        if (payload == "SR18")
            return QList<QByteArray>(); // answered below, once it has been dropped
        return QList<QByteArray>{payload + "00"};
    });
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), QList<QByteArray>{"SR18"}, TestWaits::eventMs);
    m_engine->clearCommandQueue();
    m_engine->enqueueCommand("SR19");
    QCOMPARE(state(), QStringLiteral("|SR19"));
    m_emulator->sendRaw(EmulatorFraming::stxFrame("SR1800"));
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"SR1900"}, TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "SR19"}));
    QVERIFY(m_engine->isQueueEmpty());
}

// A reply slot that drops the queue and sends a request of its own: that request stays
// awaited and its answer is taken.
void TestAbstractProtocol::replySlotStartsAfresh()
{
    for (const char *command : {"SR", "EC"})
        m_emulator->setHandler(command, [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    connect(m_decoder.get(), &StatusDecoder::accepted, this, [this](const QByteArray &command) {
        if (command != "SR")
            return;
        m_engine->clearCommandQueue();
        m_engine->enqueueCommand("EC00");
    });
    m_engine->enqueueCommand("SR18");
    m_engine->enqueueCommand("SR19");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, (QList<QByteArray>{"SR1800", "EC0000"}), TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "EC00"}));
    QVERIFY(m_recorder->warnings().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isQueueEmpty(), TestWaits::eventMs);
}

void TestAbstractProtocol::withdrawnRequests_data()
{
    QTest::addColumn<bool>("duringInterval");
    // SR01 is awaited, its answer late; withdrawn, that answer is dropped when it comes.
    QTest::newRow("awaited and queued") << false;
    // SR01 waits out the command interval; withdrawn, it never goes out.
    QTest::newRow("waiting out the interval") << true;
}

// An operation that gives up takes its own requests back: none of them goes out or is
// answered into the decoder, and the request of another queued meanwhile is sent once.
void TestAbstractProtocol::withdrawnRequests()
{
    QFETCH(bool, duringInterval);
    for (const char *command : {"SR", "NM"})
        m_emulator->setHandler(command, [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    const QList<QByteArray> own{"SR01", "SR02"};
    if (duringInterval) {
        // The event loop runs while the first payload waits out the interval.
        m_engine->setCommandInterval(50);
        QTimer::singleShot(10, this, [&] {
            m_engine->enqueueCommand(own.at(1));
            m_engine->withdrawCommands(own);
            m_engine->enqueueCommand("NM00");
        });
        m_engine->enqueueCommand(own.at(0));
    } else {
        // Held until the engine has sent one more request.
        m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Late, 1, "+1");
        m_engine->enqueueCommand(own.at(0));
        m_engine->enqueueCommand(own.at(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), QList<QByteArray>{"SR01"}, TestWaits::eventMs);
        m_engine->withdrawCommands(own);
        QCOMPARE(state(), QStringLiteral("|"));
        m_engine->enqueueCommand("NM00");
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"NM0000"}, TestWaits::eventMs);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_engine->enqueueCommand("NM01");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, (QList<QByteArray>{"NM0000", "NM0100"}), TestWaits::eventMs);
    const QList<QByteArray> sent{"NM00", "NM01"};
    QCOMPARE(m_emulator->requests(), duringInterval ? sent : QList<QByteArray>{"SR01"} + sent);
    QVERIFY(m_engine->isQueueEmpty());
}

void TestAbstractProtocol::refusedSends()
{
    RefusingConnection link;
    attach(&link);
    m_engine->enqueueCommand("NM00");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("retryCountError")), 1, TestWaits::eventMs);
    const QStringList eventsAtEnd = m_recorder->events;
    // Given up: the next attempt on the link is a marker request sent now.
    m_engine->enqueueCommand("EC00");
    QCOMPARE(link.attempts.size(), 6);
    QCOMPARE(link.attempts.last(), EmulatorFraming::stxFrame("EC00"));
    m_engine->detachConnection();
    link.attempts.removeLast();
    m_recorder->events = eventsAtEnd;

    QCOMPARE(link.attempts.size(), 5);
    QCOMPARE(link.attempts.first(), EmulatorFraming::stxFrame("NM00"));
    const QString refused = QStringLiteral("Connection:Input/output error");
    QStringList expected;
    for (int i = 1; i <= 4; ++i)
        expected << refused << QStringLiteral("Connection:Timeout failed count %1").arg(i);
    expected << refused;
    QCOMPARE(m_recorder->warnings(), expected);
    // Callers waiting for the queue to drain are told.
    QCOMPARE(m_recorder->events.last(), QStringLiteral("allCommandsSent"));
    QVERIFY(m_engine->isQueueEmpty());
}

void TestAbstractProtocol::disconnectedWhileAwaiting()
{
    QSignalSpy lost(m_link.get(), &KConnection::disconnected);
    m_engine->enqueueCommand("SR18"); // the emulator stays silent
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests().size(), 1, TestWaits::eventMs);
    m_link->close();
    QCOMPARE(lost.count(), 1);
    // A timer started now with a longer interval fires after the engine's reply timer
    // would have: the engine's timer stopped with the link; the awaited payload stays.
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy markerFired(&marker, &QTimer::timeout);
    marker.start(2 * shortTimeout);
    QVERIFY(markerFired.wait(TestWaits::eventMs));
    QVERIFY(m_recorder->warnings().isEmpty());
    QCOMPARE(state(), QStringLiteral("SR18|"));

    m_emulator->setHandler("NM", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    QSignalSpy back(m_link.get(), &KConnection::connected);
    QVERIFY(m_link->reopen());
    QCOMPARE(back.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->tcpClientCount(), 1, TestWaits::eventMs);
    m_engine->enqueueCommand("NM00");
    QCOMPARE(state(), QStringLiteral("SR18|NM00"));
    // The late answer to the awaited payload lets the queue move on.
    m_emulator->sendRaw(EmulatorFraming::stxFrame("SR1800"));
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), (QList<QByteArray>{"SR18", "NM00"}), TestWaits::eventMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, (QList<QByteArray>{"SR1800", "NM0000"}), TestWaits::eventMs);
}

void TestAbstractProtocol::detachWhileAwaiting()
{
    m_engine->enqueueCommand("SR18");
    m_engine->enqueueCommand("NM00");
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests().size(), 1, TestWaits::eventMs);
    m_engine->detachConnection();
    QVERIFY(m_engine->isQueueEmpty());
    QVERIFY(!m_engine->connection());

    QSignalSpy bytes(m_link.get(), &KConnection::dataReceived);
    m_emulator->sendRaw(EmulatorFraming::stxFrame("SR1800"));
    QVERIFY(bytes.wait(TestWaits::eventMs));
    QVERIFY(m_decoder->decoded.isEmpty());
    QVERIFY(m_recorder->warnings().isEmpty());
    QCOMPARE(m_emulator->requests().size(), 1);
    // Attached again, the engine's first request and its reply are the next things on the
    // link: nothing of the old exchange was left to send or to decode.
    m_emulator->setHandler("EC", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    attach(m_link.get());
    m_engine->enqueueCommand("EC00");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, QList<QByteArray>{"EC0000"}, TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "EC00"}));
    QVERIFY(m_recorder->warnings().isEmpty());
    // Nor is an answer of the old exchange still expected: the request asked again takes the
    // first answer that comes for it.
    m_emulator->setHandler("SR", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    m_engine->enqueueCommand("SR18");
    QTRY_COMPARE_WITH_TIMEOUT(m_decoder->decoded, (QList<QByteArray>{"EC0000", "SR1800"}), TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SR18", "EC00", "SR18"}));
    QVERIFY(m_recorder->warnings().isEmpty());
}

void TestAbstractProtocol::awaitedPasswordMaskedInCapture()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    KSerialConnection serial;
    serial.setCaptureEnabled(true);
    serial.setCaptureFolder(folder.path());
    QVERIFY(serial.open(m_emulator->ptyPath(), 115200));
    attach(&serial);

    m_engine->enqueueCommand("SM12345678"); // no reply: it stays awaited
    QTRY_COMPARE_WITH_TIMEOUT(m_emulator->requests(), QList<QByteArray>{"SM12345678"}, TestWaits::eventMs);
    m_engine->enqueueCommand("NM00");
    m_engine->detachConnection();
    serial.close();

    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("debug_message_*")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(folder.filePath(files.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    QVERIFY2(log.contains("Not received command yet: SM********"), log.constData());
    QVERIFY2(!log.contains("12345678"), log.constData());
}

void TestAbstractProtocol::recordingKeepsAcceptedReplies()
{
    int calls = 0;
    m_emulator->setHandler("SR", [&](const QByteArray &payload) {
        return QList<QByteArray>{payload + (calls++ == 0 ? "60" : "00")};
    });
    m_engine->startRecording();
    m_engine->enqueueCommand("SR01");
    m_engine->enqueueCommand("SR02");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 1, TestWaits::eventMs);
    QCOMPARE(m_engine->recordedReplies(),
             (AbstractProtocol::ReplyList{{"SR", "0100"}, {"SR", "0200"}}));
    m_engine->stopRecording();
    m_engine->enqueueCommand("SR03");
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->count(QStringLiteral("allCommandsSent")), 2, TestWaits::eventMs);
    QCOMPARE(m_engine->recordedReplies().size(), 2);
}

void TestAbstractProtocol::removeRepliesWithPrefixes_data()
{
    QTest::addColumn<QList<QByteArray>>("prefixes");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("none") << QList<QByteArray>() << QStringList{"SR0100", "SR0200", "PR000", "SR01"};
    QTest::newRow("neighbours removed") << QList<QByteArray>{"SR0"} << QStringList{"PR000"};
    QTest::newRow("prefix longer than an entry") << QList<QByteArray>{"SR0100"}
                                                 << QStringList{"SR0200", "PR000", "SR01"};
    QTest::newRow("several prefixes") << QList<QByteArray>{"PR", "SR02"} << QStringList{"SR0100", "SR01"};
}

void TestAbstractProtocol::removeRepliesWithPrefixes()
{
    QFETCH(QList<QByteArray>, prefixes);
    QFETCH(QStringList, kept);
    AbstractProtocol::ReplyList replies{{"SR", "0100"}, {"SR", "0200"}, {"PR", "000"}, {"SR", "01"}};
    AbstractProtocol::removeRepliesWithPrefixes(prefixes, replies);
    QStringList left;
    for (const AbstractProtocol::Reply &reply : replies)
        left << QString::fromLatin1(reply.first + reply.second);
    QCOMPARE(left, kept);
}

void TestAbstractProtocol::takeBytes_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("taken");
    QTest::addColumn<QByteArray>("rest");
    QTest::newRow("part") << QByteArray("00010002") << 4 << QByteArray("0001") << QByteArray("0002");
    QTest::newRow("shorter") << QByteArray("AB") << 4 << QByteArray("AB") << QByteArray();
    QTest::newRow("empty") << QByteArray() << 4 << QByteArray() << QByteArray();
    QTest::newRow("negative") << QByteArray("AB") << -1 << QByteArray() << QByteArray("AB");
}

void TestAbstractProtocol::takeBytes()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, count);
    QFETCH(QByteArray, taken);
    QFETCH(QByteArray, rest);
    QCOMPARE(::takeBytes(buffer, count), taken);
    QCOMPARE(buffer, rest);
}

QTEST_GUILESS_MAIN(TestAbstractProtocol)
#include "tst_abstractprotocol.moc"
