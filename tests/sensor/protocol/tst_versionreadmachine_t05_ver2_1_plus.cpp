/*
 * Runs the version read state machine against an emulated RV scanner and checks how it ends, which
 * signals it emits and which requests reach the scanner. A test first sets the emulator's faults
 * or handlers, then attaches the link, starts the machine and waits for its finished signal. The
 * expected course is VR31 first, with VR00 as the fallback when VR31 is refused. init() and
 * cleanup() build and tear down the emulator, protocol, decoder, log and machine around each test,
 * so no state passes from one to the next.
 */
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "emulatorlink.h"
#include "machinetestsupport.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"
#include "sensor/protocol/versionreadmachine_t05_ver2_1_plus.h"

#include <QtTest>

#include <memory>

class TestVersionReadMachine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outcomes_data();
    void outcomes();
    void cancelWhileWaitingForVr00();
    void cancelWhileWaitingForVr31();
    void fallbackAnsweredWithAnInvalidType();
    void everyStartReadsAgain();
    void protocolAttachment();

private:
    void attach(bool serial);

    std::unique_ptr<ScannerEmulator> m_emulator;
    // The protocol works with a plain pointer to this link, so cleanup() detaches it before the
    // link is destroyed.
    std::unique_ptr<KConnection> m_link;
    std::unique_ptr<SafetyProtocolCommand_t05_Ver2_3_X> m_decoder;
    std::unique_ptr<PlainSafetyProtocol> m_protocol;
    std::unique_ptr<ProtocolSignalLog> m_log;
    // Owned by m_protocol as its parent object; usable from init() until cleanup() resets the
    // protocol.
    VersionReadMachine_t05_Ver2_1_plus *m_machine = nullptr;
};

void TestVersionReadMachine::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->start());
    // Model and version type match what PlainSafetyProtocol reports about itself, RV and 5.
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 5));
    m_decoder = std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    m_protocol = std::make_unique<PlainSafetyProtocol>();
    // The product's reply time-out: a loaded machine never lapses it, so exact request lists
    // stay exact and a wait for the scanner's silence is never cut short. Tests of the
    // time-outs themselves shorten it.
    m_protocol->setReplyTimeoutForTests(AbstractProtocol::replyTimeoutMs);
    m_protocol->connectCommandDecoder(m_decoder.get());
    m_log = std::make_unique<ProtocolSignalLog>(m_protocol.get());
    // The constructor argument makes the protocol the owner; setProtocol() is the separate step
    // that has the machine work with it.
    m_machine = new VersionReadMachine_t05_Ver2_1_plus(m_protocol.get());
    m_machine->setProtocol(m_protocol.get());
}

void TestVersionReadMachine::cleanup()
{
    // The protocol is still null if init() stopped at one of its emulator checks, because QVERIFY
    // returns from the function.
    if (m_protocol)
        m_protocol->detachConnection();
    // From here on users go before what they use: the log and the protocol before the decoder,
    // link and emulator.
    m_log.reset();
    m_protocol.reset(); // the machine with it
    m_decoder.reset();
    m_link.reset();
    m_emulator.reset();
}

void TestVersionReadMachine::attach(bool serial)
{
    m_link = openEmulatorLink(*m_emulator, serial);
    QVERIFY(m_link);
    m_protocol->setConnection(m_link.get());
}

void TestVersionReadMachine::outcomes_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QByteArray>("vr31Reply"); // the scanner's answer when it is not the version
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("machineSignals");
    QTest::addColumn<int>("versionReplies");

    // One send and four repeats: an unanswered request goes out five times before the machine
    // reports failure.
    const QList<QByteArray> fiveVr31{"VR31", "VR31", "VR31", "VR31", "VR31"};
    // The five cases run over both kinds of link, which makes ten rows with names such as "tcp:
    // silence".
    for (bool serial : {false, true}) {
        const char *link = serial ? "pty" : "tcp";
        QTest::addRow("%s: answered at once", link) << serial << QStringList() << QByteArray()
                                                    << QList<QByteArray>{"VR31"} << true
                                                    << QStringList{"succeeded"} << 1;
        // Status 90 ends the read at once: no repeat, no VR00, and none of the three machine
        // signals watched in outcomes().
        QTest::addRow("%s: type invalid", link) << serial << QStringList() << QByteArray("VR3190")
                                                << QList<QByteArray>{"VR31"} << false << QStringList() << 0;
        // The refused reply is counted and VR31 sent again; its answer finds nothing awaited
        // and lets the VR00 queued meanwhile go out.
        QTest::addRow("%s: refused, then read with VR00", link)
            << serial << QStringList{"wrong-status:VR31=60"} << QByteArray()
            << QList<QByteArray>{"VR31", "VR31", "VR00"} << true << QStringList{"succeeded"} << 1;
        QTest::addRow("%s: silence", link) << serial << QStringList{"silence:VR31*"} << QByteArray() << fiveVr31
                                           << false << QStringList{"failed"} << 0;
        // The five VR00 entries are again one send and four repeats. The two VR31 before them come
        // from the refusal, not from a time-out.
        QTest::addRow("%s: refused, then VR00 unanswered", link)
            << serial << QStringList{"wrong-status:VR31=60", "silence:VR00*"} << QByteArray()
            << QList<QByteArray>{"VR31", "VR31", "VR00", "VR00", "VR00", "VR00", "VR00"} << false
            << QStringList{"failed"} << 0;
    }
}

void TestVersionReadMachine::outcomes()
{
    QFETCH(bool, serial);
    QFETCH(QStringList, faults);
    QFETCH(QByteArray, vr31Reply);
    QFETCH(QList<QByteArray>, requests);
    QFETCH(bool, success);
    QFETCH(QStringList, machineSignals);
    QFETCH(int, versionReplies);

    // The requests the scanner leaves unanswered lapse at once; the answered ones keep the
    // ample time-out, so a reply late on a loaded machine is never sent for again.
    PlainSafetyProtocol *protocol = m_protocol.get();
    lapseUnansweredRequests(*m_emulator, [protocol] { return QList<AbstractProtocol *>{protocol}; });
    for (const QString &fault : faults)
        QVERIFY(m_emulator->faults().addFromText(fault));
    // The handler answers any VR request with the row's reply, in place of the emulator's own
    // version answer.
    if (!vr31Reply.isEmpty())
        m_emulator->setHandler("VR", [vr31Reply](const QByteArray &) { return QList<QByteArray>{vr31Reply}; });
    attach(serial);
    QStringList emitted;
    connect(m_machine, &VersionReadMachine::succeeded, this, [&] { emitted << "succeeded"; });
    connect(m_machine, &VersionReadMachine::failed, this, [&] { emitted << "failed"; });
    connect(m_machine, &VersionReadMachine::versionTypeInvalid, this, [&] { emitted << "versionTypeInvalid"; });
    // The spy exists before start(), so even a quick finish is recorded.
    QSignalSpy finished(m_machine, &QStateMachine::finished);

    // Starts from the opposite of the expected value, so the check below passes only if the run
    // itself set the result.
    m_machine->setSuccess(!success);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QCOMPARE(m_machine->success(), success);
    QCOMPARE(emitted, machineSignals);
    QVERIFY(m_protocol->sendQueue().isEmpty());
    // After a success a repeated request may still be in progress, so an empty queue is demanded
    // at once only for the other outcomes. The check further down waits for it in all cases.
    if (!success)
        QVERIFY(m_protocol->isQueueEmpty());
    // The log writes the number of version entries into the event, so this counts replies with
    // exactly seven of them.
    QCOMPARE(m_log->count("versionReadDone(7)"), versionReplies);
    QCOMPARE(m_machine->lastVersion().size(), versionReplies ? 7 : 0);
    // Whatever is still under way settles without another request.
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    // Compared after the queue has drained, so that a late repeat or an extra request would show
    // up in the list.
    QCOMPARE(m_emulator->requests(), requests);
}

void TestVersionReadMachine::cancelWhileWaitingForVr00()
{
    // The refusal moves the machine on to VR00, and the silence then holds it there, so the cancel
    // arrives in the middle of the wait.
    QVERIFY(m_emulator->faults().addFromText("wrong-status:VR31=60"));
    QVERIFY(m_emulator->faults().addFromText("silence:VR00*"));
    attach(false);
    QSignalSpy finished(m_machine, &QStateMachine::finished);
    QSignalSpy failed(m_machine, &VersionReadMachine::failed);
    m_machine->start();
    QTRY_VERIFY(m_emulator->requests().contains("VR00"));
    QVERIFY(m_machine->isRunning());

    // The machine's own signal serves as its input here: emitting it from outside is how a caller
    // stops the read.
    emit m_machine->cancelled();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!m_machine->success());
    // The cancel must also drop the unanswered request, which would otherwise be repeated after
    // the machine has stopped.
    QVERIFY(m_protocol->isQueueEmpty());
    // A cancelled read counts as no success, but it is not reported as a failure.
    QCOMPARE(failed.count(), 0);
}

void TestVersionReadMachine::cancelWhileWaitingForVr31()
{
    QVERIFY(m_emulator->faults().addFromText("silence:VR31*"));
    attach(false);
    QSignalSpy finished(m_machine, &QStateMachine::finished);
    QSignalSpy succeeded(m_machine, &VersionReadMachine::succeeded);
    QSignalSpy failed(m_machine, &VersionReadMachine::failed);
    m_machine->start();
    QTRY_VERIFY(m_emulator->requests().contains("VR31"));
    QVERIFY(m_machine->isRunning());

    emit m_machine->cancelled();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!m_machine->success());
    QCOMPARE(succeeded.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(m_protocol->isQueueEmpty());
}

// VR31 refused, the VR00 read in its place answered with status 90 (a version type the scanner
// does not know): the read ends as no success, with neither success nor failure told.
void TestVersionReadMachine::fallbackAnsweredWithAnInvalidType()
{
    // The handler sees both requests, so it tells them apart by their first four characters: VR31
    // gets status 60, VR00 gets status 90.
    m_emulator->setHandler("VR", [](const QByteArray &request) {
        return QList<QByteArray>{request.startsWith("VR00") ? QByteArray("VR0090") : QByteArray("VR3160")};
    });
    attach(false);
    QStringList emitted;
    connect(m_machine, &VersionReadMachine::succeeded, this, [&] { emitted << "succeeded"; });
    connect(m_machine, &VersionReadMachine::failed, this, [&] { emitted << "failed"; });
    // Watches the protocol's signal, not the machine's: the protocol reports the invalid type once
    // while the machine stays silent.
    QSignalSpy invalid(m_protocol.get(), &SafetyProtocol::versionTypeInvalid);
    QSignalSpy finished(m_machine, &QStateMachine::finished);

    m_machine->setSuccess(true);
    m_machine->start();
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(!m_machine->success());
    QCOMPARE(emitted, QStringList());
    QCOMPARE(invalid.count(), 1);
    QVERIFY(m_machine->lastVersion().isEmpty());
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"VR31", "VR31", "VR00"}));
}

void TestVersionReadMachine::everyStartReadsAgain()
{
    attach(false);
    QSignalSpy finished(m_machine, &QStateMachine::finished);
    for (int run = 1; run <= 2; ++run) {
        // A second start must ask the scanner again instead of reusing the version from the first
        // run. The emulator's request list keeps growing, so the expected count equals the run
        // number.
        m_machine->start();
        QVERIFY(finished.wait(TestWaits::eventMs));
        QVERIFY(m_machine->success());
        QCOMPARE(m_emulator->requests().count("VR31"), run);
    }
}

void TestVersionReadMachine::protocolAttachment()
{
    VersionReadMachine_t05_Ver2_1_plus machine(nullptr);
    // Without a protocol the machine has no states, hence no initial state; attaching one creates
    // them and releasing it removes them.
    machine.setProtocol(nullptr);
    QCOMPARE(machine.protocol(), nullptr);
    QCOMPARE(machine.initialState(), nullptr);

    machine.setProtocol(m_protocol.get());
    QCOMPARE(machine.protocol(), m_protocol.get());
    QVERIFY(machine.initialState());

    // Released, the machine no longer follows the protocol.
    machine.releaseProtocol();
    QCOMPARE(machine.protocol(), nullptr);
    QCOMPARE(machine.initialState(), nullptr);
    // Emitted by hand, with no scanner involved: if the connection had survived the release,
    // lastVersion() would now hold one entry.
    emit m_protocol->versionReadDone({"model"});
    QVERIFY(machine.lastVersion().isEmpty());

    // A protocol that went away leaves no protocol behind.
    {
        // Destroyed at the end of this block while still attached, so the machine has to notice by
        // itself.
        PlainSafetyProtocol other;
        machine.setProtocol(&other);
        QCOMPARE(machine.protocol(), &other);
    }
    QCOMPARE(machine.protocol(), nullptr);
}

QTEST_GUILESS_MAIN(TestVersionReadMachine)
#include "tst_versionreadmachine_t05_ver2_1_plus.moc"
