// Scripted faults on the wire: each kind as the client sees it, a single fault followed
// by good replies, faults chosen by request number or by command and sub-code, counted or
// until cleared, on TCP and on the pty.
#include "emulatortestclient.h"
#include "scanneremulator.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <pty.h>
#include <unistd.h>

Q_DECLARE_METATYPE(EmulatorFaults::Kind)

namespace {

// Sends the requests one after the other, then EC00, which no fault of these tests touches, and
// gives the payloads that came before EC00's reply: the replies the requests had (a request left
// unanswered has none), whatever time the machine took.
QList<QByteArray> repliesBeforeMarker(EmulatorTestClient &client, const QList<QByteArray> &requests)
{
    for (const QByteArray &request : requests)
        client.send(EmulatorTestClient::stxFrame(request));
    client.send(EmulatorTestClient::stxFrame("EC00"));
    QList<QByteArray> replies;
    for (;;) {
        QByteArray payload;
        if (!EmulatorTestClient::stxPayload(client.nextFrame(), &payload))
            return replies << "<no marker>";
        if (payload == "EC0000")
            return replies;
        replies << payload;
    }
}

} // namespace

class TestScannerEmulatorFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void faultOnTheWire_data();
    void faultOnTheWire();
    void byteByByteDelivery();
    void twoRepliesCoalesced();
    void wrongEchoKeepsTheStoredBlock();
    void disconnectDropsTheLink();
    void disconnectAtAChosenRequestOfACommand();
    void disconnectMidReplySendsHalf();
    void refusedReconnectEndsAfterItsTime();
    void faultsByNumberCommandAndCount();
    void faultsFromText_data();
    void faultsFromText();
    void sharpFramesAndThePty();
    void lostRequests_data();
    void lostRequests();
    void lateReplyKeepsTheOrder();
    void lateUntilFurtherRequests();
    void hangUpEndsThePtyForGood();
    void ptyNumberStillLockedIsPassedOver();

private:
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorTestClient> m_client;
};

void TestScannerEmulatorFaults::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
    m_emulator->setRestartTime(200);
    QVERIFY(m_emulator->start());
    m_client = std::make_unique<EmulatorTestClient>();
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
}

void TestScannerEmulatorFaults::cleanup()
{
    m_client.reset();
    m_emulator.reset();
}

void TestScannerEmulatorFaults::faultOnTheWire_data()
{
    QTest::addColumn<EmulatorFaults::Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("wire");

    // The good reply to NM00 is STX 0010NM0000 076F ETX.
    QTest::newRow("silence") << EmulatorFaults::Kind::Silence << QByteArray() << QByteArray();
    QTest::newRow("wrong crc") << EmulatorFaults::Kind::WrongCrc << QByteArray()
                               << QByteArray("\x02" "0010NM0000066E" "\x03");
    QTest::newRow("lower-case crc") << EmulatorFaults::Kind::LowerCaseCrc << QByteArray()
                                    << QByteArray("\x02" "0010NM0000076f" "\x03");
    QTest::newRow("wrong length") << EmulatorFaults::Kind::WrongLength << QByteArray()
                                  << "\x02" "0011NM0000" + EmulatorTestClient::crc("0011NM0000") + "\x03";
    QTest::newRow("wrong command") << EmulatorFaults::Kind::WrongCommand << QByteArray()
                                   << EmulatorTestClient::stxFrame("ZZ0000");
    QTest::newRow("wrong status") << EmulatorFaults::Kind::WrongStatus << QByteArray("67")
                                  << EmulatorTestClient::stxFrame("NM0067");
    QTest::newRow("noise") << EmulatorFaults::Kind::NoiseBefore << QByteArray()
                           << QByteArray("x\x7F\x15" "\x02" "0010NM0000076F" "\x03");
    QTest::newRow("stray etx") << EmulatorFaults::Kind::StrayEtx << QByteArray()
                               << QByteArray("\x03" "\x02" "0010NM0000076F" "\x03");
    QTest::newRow("repeated stx") << EmulatorFaults::Kind::RepeatedStx << QByteArray()
                                  << QByteArray("\x02" "00" "\x02" "0010NM0000076F" "\x03");
}

void TestScannerEmulatorFaults::faultOnTheWire()
{
    QFETCH(EmulatorFaults::Kind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, wire);
    m_emulator->faults().addAtRequest(1, kind, 1, text);

    m_client->send(QByteArray("\x02" "000ENM00DDB9" "\x03"));
    // A silenced reply is proven silent by the next exchange: the emulator answers in order,
    // so the good reply below is then the first thing on the wire.
    if (!wire.isEmpty())
        QCOMPARE(m_client->takeBytes(wire.size()), wire);
    // One fault only: the next reply is good again.
    m_client->send(QByteArray("\x02" "000ENM00DDB9" "\x03"));
    QCOMPARE(m_client->takeBytes(16), QByteArray("\x02" "0010NM0000076F" "\x03"));
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"NM00", "NM00"}));
}

void TestScannerEmulatorFaults::byteByByteDelivery()
{
    m_emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::ByteByByte);
    m_client->send(EmulatorTestClient::stxFrame("NM00"));
    const QByteArray first = m_client->takeBytes(1);
    QVERIFY2(!first.isEmpty() && first.size() < 16, QByteArray::number(first.size()).constData());
    QCOMPARE(first + m_client->takeBytes(16 - first.size()), QByteArray("\x02" "0010NM0000076F" "\x03"));
}

void TestScannerEmulatorFaults::twoRepliesCoalesced()
{
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Coalesce);
    QCOMPARE(m_client->request("NM00", 100), QByteArray("<no reply>"));
    m_client->send(EmulatorTestClient::stxFrame("EC00"));
    QCOMPARE(m_client->takeBytes(32), EmulatorTestClient::stxFrame("NM0000") + EmulatorTestClient::stxFrame("EC0000"));
}

void TestScannerEmulatorFaults::wrongEchoKeepsTheStoredBlock()
{
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
    m_emulator->faults().addOnCommand("SW00", EmulatorFaults::Kind::WrongEcho);
    QCOMPARE(m_client->request("SW0002030100"), QByteArray("SW000203010100"));
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000002030100"));
}

void TestScannerEmulatorFaults::disconnectDropsTheLink()
{
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    m_emulator->faults().addOnCommand("SW", EmulatorFaults::Kind::Disconnect);
    m_client->send(EmulatorTestClient::stxFrame("SW0002030100"));
    QVERIFY(m_client->waitForClosed());
    QVERIFY(m_client->takeBytes(0, 0).isEmpty());
    // The flash write died with its link.
    QTRY_VERIFY(m_emulator->deviceState().flashIncomplete());
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000000010100"));
}

// The third settings read drops the link: the two before it and every other request are answered.
void TestScannerEmulatorFaults::disconnectAtAChosenRequestOfACommand()
{
    QVERIFY(m_emulator->faults().addFromText(QStringLiteral("disconnect:SR+2")));
    QVERIFY(m_client->request("SR00").startsWith("SR0000"));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
    QVERIFY(m_client->request("SR01").startsWith("SR0100"));
    m_client->send(EmulatorTestClient::stxFrame("SR00"));
    QVERIFY(m_client->waitForClosed());
    QVERIFY(m_client->takeBytes(0, 0).isEmpty());
    // A new link is answered again.
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
    QVERIFY(m_client->request("SR00").startsWith("SR0000"));
}

void TestScannerEmulatorFaults::disconnectMidReplySendsHalf()
{
    m_emulator->faults().addOnCommand("SR01", EmulatorFaults::Kind::DisconnectMidReply);
    m_client->send(EmulatorTestClient::stxFrame("SR01"));
    QVERIFY(m_client->waitForClosed());
    const QByteArray half = m_client->takeBytes(0, 0);
    const int whole = 0x1190; // SR, sub-code, status and 4480 characters, framed
    QCOMPARE(half.size(), whole / 2);
    QVERIFY(half.startsWith("\x02" "1190SR0100"));
}

void TestScannerEmulatorFaults::refusedReconnectEndsAfterItsTime()
{
    // Refused for longer than a loaded machine may keep the test from its next connect, so
    // that connect still meets the refusal; then let in again within the usual wait.
    m_emulator->setRestartTime(10000);
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::RefuseReconnect);
    m_client->send(EmulatorTestClient::stxFrame("NM00"));
    QVERIFY(m_client->waitForClosed());
    QVERIFY(!m_client->connectTcp(m_emulator->tcpPort()));
    QTRY_VERIFY_WITH_TIMEOUT(m_client->connectTcp(m_emulator->tcpPort()), TestWaits::eventMs);
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
}

void TestScannerEmulatorFaults::faultsByNumberCommandAndCount()
{
    EmulatorFaults &faults = m_emulator->faults();
    // The third request from now, twice; SR01 but not SR00; AR until cleared.
    faults.addAtRequest(3, EmulatorFaults::Kind::WrongStatus, 2);
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0060"));
    QCOMPARE(m_client->request("EC00"), QByteArray("EC0060"));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));

    faults.addOnCommand("SR01", EmulatorFaults::Kind::WrongCommand, 1, "SW");
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000000010100"));
    QVERIFY(m_client->request("SR01").startsWith("SW0100"));
    QVERIFY(m_client->request("SR01").startsWith("SR0100"));

    faults.addOnCommand("AR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
    QCOMPARE(repliesBeforeMarker(*m_client, {"AR00", "AR00", "AR00"}), QList<QByteArray>());
    faults.clear();
    QVERIFY(m_client->request("AR00").startsWith("AR0000"));
}

void TestScannerEmulatorFaults::faultsFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("firstReply");
    QTest::addColumn<QByteArray>("secondReply");

    QTest::newRow("by number") << "wrong-status@2=66" << true << QByteArray("NM0000") << QByteArray("NM0066");
    QTest::newRow("by command, twice") << "wrong-command:NMx2" << true << QByteArray("ZZ0000") << QByteArray("ZZ0000");
    QTest::newRow("until cleared") << "silence:NM*" << true << QByteArray("<no reply>") << QByteArray("<no reply>");
    QTest::newRow("next request") << "wrong-status" << true << QByteArray("NM0060") << QByteArray("NM0000");
    QTest::newRow("by command, one let pass") << "wrong-status:NM+1=66" << true << QByteArray("NM0000")
                                              << QByteArray("NM0066");
    QTest::newRow("by command, none let pass") << "wrong-status:NM00+0=66" << true << QByteArray("NM0066")
                                               << QByteArray("NM0000");
    QTest::newRow("bad passing count") << "silence:NM+one" << false << QByteArray("NM0000") << QByteArray("NM0000");
    QTest::newRow("passing count without command") << "silence:+1" << false << QByteArray("NM0000")
                                                   << QByteArray("NM0000");
    QTest::newRow("unknown kind") << "melt" << false << QByteArray("NM0000") << QByteArray("NM0000");
    QTest::newRow("bad count") << "silence:NMx0" << false << QByteArray("NM0000") << QByteArray("NM0000");
    QTest::newRow("bad number") << "silence@zero" << false << QByteArray("NM0000") << QByteArray("NM0000");
}

void TestScannerEmulatorFaults::faultsFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, firstReply);
    QFETCH(QByteArray, secondReply);
    QCOMPARE(m_emulator->faults().addFromText(text), accepted);
    QList<QByteArray> replies;
    for (const QByteArray &reply : {firstReply, secondReply}) {
        if (reply != "<no reply>")
            replies << reply;
    }
    QCOMPARE(repliesBeforeMarker(*m_client, {"NM00", "NM00"}), replies);
}

void TestScannerEmulatorFaults::sharpFramesAndThePty()
{
    m_client->close();
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    m_emulator->faults().addOnCommand("IN", EmulatorFaults::Kind::WrongCrc);
    m_client->send(QByteArray("#IND65B\n"));
    const QByteArray broken = m_client->nextFrame();
    QByteArray payload;
    QVERIFY(broken.startsWith("#IN00:"));
    QVERIFY(!EmulatorTestClient::sharpPayload(broken, &payload));
    QVERIFY(m_client->sharpRequest("IN").startsWith("IN00:"));

    // Dropping the pty closes its master end: the old path stops answering and the
    // scanner is found at a new pseudo terminal.
    QSignalSpy moved(m_emulator.get(), &ScannerEmulator::ptyPathChanged);
    m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Disconnect);
    m_client->send(EmulatorTestClient::stxFrame("NM00"));
    QVERIFY(m_client->waitForClosed());
    m_client->close();
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toString(), m_emulator->ptyPath());
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
}

void TestScannerEmulatorFaults::lostRequests_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("reply"); // to FS00; empty: none
    QTest::addColumn<bool>("opened");      // the flash write is open afterwards

    // A lost reply: the scanner acted.
    QTest::newRow("silence") << "silence:FS00" << QByteArray() << true;
    // A lost request: the scanner never saw it.
    QTest::newRow("swallow") << "swallow:FS00" << QByteArray() << false;
    QTest::newRow("refuse") << "refuse:FS00" << QByteArray("FS0060") << false;
    QTest::newRow("refuse with a status") << "refuse:FS00=67" << QByteArray("FS0067") << false;
}

// Whether the scanner acted on a request, seen in its memory; whether it answered, seen
// by a later request whose reply must come first.
void TestScannerEmulatorFaults::lostRequests()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, reply);
    QFETCH(bool, opened);
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
    QVERIFY(m_emulator->faults().addFromText(fault));
    m_client->send(EmulatorTestClient::stxFrame("FS00"));
    m_client->send(EmulatorTestClient::stxFrame("EC00"));
    if (!reply.isEmpty()) {
        QByteArray payload;
        QVERIFY(EmulatorTestClient::stxPayload(m_client->nextFrame(), &payload));
        QCOMPARE(payload, reply);
    }
    QByteArray marker;
    QVERIFY(EmulatorTestClient::stxPayload(m_client->nextFrame(), &marker));
    QCOMPARE(marker, QByteArray("EC0000"));
    QCOMPARE(m_emulator->deviceState().flashWriteOpen(), opened);
    QCOMPARE(m_emulator->requests().mid(1), (QList<QByteArray>{"FS00", "EC00"}));
}

void TestScannerEmulatorFaults::lateReplyKeepsTheOrder()
{
    QVERIFY(m_emulator->faults().addFromText(QStringLiteral("late:NM00=300")));
    QElapsedTimer clock;
    clock.start();
    m_client->send(EmulatorTestClient::stxFrame("NM00"));
    m_client->send(EmulatorTestClient::stxFrame("EC00"));
    QByteArray first;
    QVERIFY(EmulatorTestClient::stxPayload(m_client->nextFrame(), &first));
    QVERIFY2(clock.elapsed() >= 300, QByteArray::number(clock.elapsed()).constData());
    QCOMPARE(first, QByteArray("NM0000"));
    // The reply behind it waited its turn.
    QByteArray second;
    QVERIFY(EmulatorTestClient::stxPayload(m_client->nextFrame(), &second));
    QCOMPARE(second, QByteArray("EC0000"));
    // Without a delay the default is past the product's reply time-out.
    QVERIFY(m_emulator->faults().addFromText(QStringLiteral("late:NM00")));
    QCOMPARE(m_client->request("NM00", 200), QByteArray("<no reply>"));
}

void TestScannerEmulatorFaults::lateUntilFurtherRequests()
{
    // Held until two more requests came in, whatever the time: the replies behind it wait.
    QVERIFY(m_emulator->faults().addFromText(QStringLiteral("late:NM00=+2")));
    QCOMPARE(m_client->request("NM00", 200), QByteArray("<no reply>"));
    QCOMPARE(m_client->request("EC00", 200), QByteArray("<no reply>"));
    m_client->send(EmulatorTestClient::stxFrame("EC00"));
    for (const QByteArray &reply : {QByteArray("NM0000"), QByteArray("EC0000"), QByteArray("EC0000")}) {
        QByteArray payload;
        QVERIFY(EmulatorTestClient::stxPayload(m_client->nextFrame(), &payload));
        QCOMPARE(payload, reply);
    }
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
}

void TestScannerEmulatorFaults::hangUpEndsThePtyForGood()
{
    m_client->close();
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QSignalSpy moved(m_emulator.get(), &ScannerEmulator::ptyPathChanged);
    QVERIFY(m_emulator->faults().addFromText(QStringLiteral("hang-up:SW")));
    m_client->send(EmulatorTestClient::stxFrame("SW0002030100"));
    QVERIFY(m_client->waitForClosed());
    QVERIFY(!m_emulator->isPtyOpen());
    QVERIFY(m_emulator->ptyPath().isEmpty());
    QCOMPARE(moved.count(), 0);
    // The flash write died with its link; TCP still answers.
    QVERIFY(m_emulator->deviceState().flashIncomplete());
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
}

void TestScannerEmulatorFaults::ptyNumberStillLockedIsPassedOver()
{
    // The client keeps the emulator's present number busy, so its next pseudo terminal
    // gets the lowest free one: the one freed here, whose lock file a serial opener that
    // has just closed it may still hold. Other programs open and close pseudo terminals
    // too: one may take the freed number first, or free a lower one, and the emulator is
    // then never offered the locked number. The round is repeated until it was.
    QString lockFolder;
    for (const char *folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp"}) {
        if (QFileInfo(QString::fromLatin1(folder)).isWritable()) {
            lockFolder = QString::fromLatin1(folder);
            break;
        }
    }
    QVERIFY(!lockFolder.isEmpty());
    m_client->close();
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    bool offered = false;
    for (int round = 0; round < 100 && !offered; ++round) {
        // The lowest free number whose lock no other opener holds is locked here and freed.
        // A number still locked by another is kept busy meanwhile, so that the next one is
        // offered; all are freed together.
        QString lockedPath;
        std::unique_ptr<QLockFile> lock;
        QList<int> busy;
        for (int attempt = 0; attempt < 64 && lockedPath.isEmpty(); ++attempt) {
            int master = -1;
            int slave = -1;
            char name[256] = {};
            QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
            busy << master << slave;
            const QString path = QString::fromLocal8Bit(name);
            auto candidate = std::make_unique<QLockFile>(
                lockFolder + QStringLiteral("/LCK..") + path.mid(5).replace(QLatin1Char('/'), QLatin1Char('_')));
            if (candidate->tryLock(0)) {
                lockedPath = path;
                lock = std::move(candidate);
            }
        }
        for (int descriptor : qAsConst(busy))
            ::close(descriptor);
        QVERIFY(!lockedPath.isEmpty());

        m_emulator->faults().addAtRequest(1, EmulatorFaults::Kind::Disconnect);
        m_client->send(EmulatorTestClient::stxFrame("NM00"));
        QVERIFY(m_client->waitForClosed());
        m_client->close();
        QVERIFY(!m_emulator->ptyPath().isEmpty());
        QVERIFY2(m_emulator->ptyPath() != lockedPath, qPrintable(lockedPath));
        offered = m_emulator->ptyPathsPassedOver().contains(lockedPath);
        QVERIFY(m_client->openPty(m_emulator->ptyPath()));
        QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
    }
    QVERIFY2(offered, "the emulator was never offered the locked number");
}

QTEST_GUILESS_MAIN(TestScannerEmulatorFaults)
#include "tst_scanneremulatorfaults.moc"
