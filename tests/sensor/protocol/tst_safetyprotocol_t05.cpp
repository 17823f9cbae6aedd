/*
 * Exercises the protocol of the T05 family against an emulated scanner: the payloads it builds,
 * the version-read state machine, and the way region replies land in an area model. makeProtocol()
 * pairs a protocol of a given version type with the matching decoder, and attach() connects it
 * over TCP or a pseudo-terminal. The wire tests compare complete request lists; the model tests
 * call the reply slots directly and inspect the remote copies of the areas, while the local copies
 * must stay untouched. Row 0 of a model is the reference area, so area index 0 of a reply belongs
 * to row 1.
 */
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "emulatorlink.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"
#include "sensor/protocol/versionreadmachine.h"
#include "emulatorframing.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

QByteArray hex(int value, int width)
{
    // Pads to the width but does not shorten a longer value: hex(5, 2) gives 05, hex(18, 2) gives
    // 12.
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

// One read request per area: the command, the region digit, the area, then the code.
QList<QByteArray> reads(const QByteArray &command, int region, int areas, const QByteArray &code)
{
    // For example, reads("WR", 1, 2, "0") gives WR1000 and WR1010: region 1, areas 00 and 01, code
    // 0. With an empty code the request ends after the area.
    QList<QByteArray> requests;
    for (int area = 0; area < areas; ++area)
        requests << command + hex(region, 1) + hex(area, 2) + code;
    return requests;
}

} // namespace

class TestSafetyProtocolT05 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestsOfTheFamily_data();
    void requestsOfTheFamily();
    void nothingQueuedWithoutGenerator();
    void versionRead_data();
    void versionRead();
    void versionReadNotBeforeItsDelay();
    void versionReadCalledWhileRunningRestarts();
    void cancelWhileWaitingForVr00();
    void decoderConnectedOnce();
    void frameErrorsNamed_data();
    void frameErrorsNamed();
    void readAllAreas_data();
    void readAllAreas();
    void mutingAndDualReachTheRemoteAreas();
    void applyRegionData_data();
    void applyRegionData();
    void referenceReplies();
    void mutingStepsOfTheMasterCleared();
    void mutingRegionsReadAgain();
    void writeRepliesReported_data();
    void writeRepliesReported();
    void areaWriteCommands_data();
    void areasReadIntoTheRemoteCopies();
    void mutingReadKeepsTheAreaResolution_data();
    void mutingReadKeepsTheAreaResolution();
    void areaWriteCommands();
    void identifiersOfAReadFollowTheWriteOrder_data();
    void identifiersOfAReadFollowTheWriteOrder();

private:
    void attach(bool serial);
    void makeProtocol(int versionType);

    // Listed from what is used to what uses it, so that implicit destruction takes the log and the
    // protocol down before the decoder, the link and the emulator they refer to.
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<KConnection> m_link;
    std::unique_ptr<SafetyProtocolCommand_t05> m_decoder;
    std::unique_ptr<PlainT05Protocol> m_protocol;
    std::unique_ptr<ProtocolSignalLog> m_log;
};

void TestSafetyProtocolT05::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->start());
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
    makeProtocol(7);
}

// Replaces protocol, decoder and log by a set for another version type. init() has already made
// one for type 7, so a test that needs another type calls this again, before attach(), because the
// new protocol has no connection. The emulator is not changed here and keeps the type it was
// given.
void TestSafetyProtocolT05::makeProtocol(int versionType)
{
    if (m_protocol)
        m_protocol->detachConnection();
    // The log goes before the protocol it listens to. Assigning the new protocol then destroys the
    // old one while its decoder still exists; only after that is the decoder replaced.
    m_log.reset();
    m_protocol = std::make_unique<PlainT05Protocol>(versionType);
    // The decoder the scanner handle installs for each RV version type.
    if (versionType <= 1)
        m_decoder = std::make_unique<SafetyProtocolCommand_t05_v01>();
    else if (versionType == 2)
        m_decoder = std::make_unique<SafetyProtocolCommand_t05_v02>();
    else if (versionType <= 4)
        m_decoder = std::make_unique<SafetyProtocolCommand_t05_Ver2_1_X>();
    else if (versionType <= 6)
        m_decoder = std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    else
        m_decoder = std::make_unique<SafetyProtocolCommand_t05_Ver2_4_X>();
    // Requests are built by the generator, and without one nothing is queued, as
    // nothingQueuedWithoutGenerator() shows. It has to exist before a test sends anything.
    m_protocol->createGenerator();
    m_protocol->connectCommandDecoder(m_decoder.get());
    // The product's reply time-out: a loaded machine never lapses it, so exact request lists
    // stay exact. Tests of the time-outs themselves shorten it.
    m_protocol->setReplyTimeoutForTests(AbstractProtocol::replyTimeoutMs);
    m_log = std::make_unique<ProtocolSignalLog>(m_protocol.get());
}

void TestSafetyProtocolT05::cleanup()
{
    if (m_protocol)
        m_protocol->detachConnection();
    m_log.reset();
    m_protocol.reset();
    m_decoder.reset();
    m_link.reset();
    m_emulator.reset();
}

// The protocol gets a raw pointer and m_link owns the connection. A test that attaches twice must
// detach the protocol first, since the assignment destroys the previous link.
void TestSafetyProtocolT05::attach(bool serial)
{
    m_link = openEmulatorLink(*m_emulator, serial);
    QVERIFY(m_link);
    m_protocol->setConnection(m_link.get());
}

void TestSafetyProtocolT05::requestsOfTheFamily_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("payloadStart");
    // The result of the call when other requests are ahead of it. The two writes at the end of the
    // table return false in that case although their payload is queued; they return true when sent
    // at once.
    QTest::addColumn<bool>("resultWhenWaiting");

    QTest::newRow("normal mode") << 7 << "NM" << QByteArray("NM00") << true;
    // No reply decoder of this family reads the answer (the later model's protocol does).
    QTest::newRow("contamination and version") << 7 << "CV" << QByteArray("CV00") << true;
    QTest::newRow("collection data") << 7 << "CR" << QByteArray("CR10") << true;
    QTest::newRow("error clear") << 7 << "EC" << QByteArray("EC00") << true;
    // The version type decides the payload of the error-log request: ER01 for type 0, ER02 for
    // type 5. The scanner emulated by init() stays the same for both.
    QTest::newRow("error log before 2.3") << 0 << "ER" << QByteArray("ER01") << true;
    QTest::newRow("error log from 2.3") << 5 << "ER" << QByteArray("ER02") << true;
    QTest::newRow("CRC calculation") << 7 << "CC" << QByteArray("CC00") << true;
    QTest::newRow("detection log clear") << 7 << "DC" << QByteArray("DC00") << true;
    QTest::newRow("detection log") << 7 << "DL" << QByteArray("DL00") << true;
    QTest::newRow("sensing write") << 7 << "SW" << QByteArray("SW00") << false;
    QTest::newRow("correction write") << 7 << "CW" << QByteArray("CW10") << false;
}

void TestSafetyProtocolT05::requestsOfTheFamily()
{
    QFETCH(int, versionType);
    QFETCH(QString, operation);
    QFETCH(QByteArray, payloadStart);
    QFETCH(bool, resultWhenWaiting);

    makeProtocol(versionType);
    SafetyData::SafetySensorSettings settings;
    PlainT05Protocol &p = *m_protocol;
    auto call = [&]() {
        if (operation == "NM")
            return p.requestNormalMode();
        if (operation == "CV")
            return p.requestContaminationVersion();
        if (operation == "CR")
            return p.requestCollectionData("10");
        if (operation == "EC")
            return p.clearErrorLog();
        if (operation == "ER")
            return p.readErrorLog();
        if (operation == "CC")
            return p.requestCrcCalculation();
        if (operation == "DC")
            return p.clearDetectionLog();
        if (operation == "DL")
            return p.readDetectionLog();
        if (operation == "SW")
            return p.writeSensingSetting(&settings);
        // Reached for CW, the one operation of the table without a branch of its own.
        return p.writeCorrectionData("10", QVector<int>(8, 1));
    };

    attach(false);
    // Behind a request in flight the payload waits its turn.
    QVERIFY(p.requestSettingMode(QStringLiteral("00000000")));
    // SM is in flight and FS00 waits, so the payload under test is the second waiting entry and,
    // once everything is sent, the third request the emulator has seen (index 2).
    QVERIFY(p.startFlashWrite());
    QCOMPARE(call(), resultWhenWaiting);
    const QList<QByteArray> waiting = p.sendQueue();
    QCOMPARE(waiting.size(), 2);
    QVERIFY2(waiting.at(1).startsWith(payloadStart), waiting.at(1).constData());
    QTRY_VERIFY(p.isQueueEmpty());
    QCOMPARE(m_emulator->requests().value(2), waiting.at(1));

    // Into an empty queue it is sent at once.
    p.clearCommandQueue();
    QVERIFY(call());
    // Sent at once means it is in flight, not waiting: the send queue stays empty and the payload
    // becomes the fourth request, equal to the one that had waited.
    QVERIFY(p.sendQueue().isEmpty());
    QTRY_VERIFY(m_emulator->requests().size() > 3);
    QCOMPARE(m_emulator->requests().value(3), waiting.at(1));
    // CV is exempt because its answer is read by no decoder of the family; for the others the
    // exchange must leave no problem behind.
    if (operation != "CV")
        QCOMPARE(m_log->problems(), QStringList());
}

void TestSafetyProtocolT05::nothingQueuedWithoutGenerator()
{
    // No generator exists for type 9, so the pointer stays null. The requests must then return
    // false and readAllAreas() must return quietly, with nothing left in the queue.
    PlainT05Protocol protocol(9);
    protocol.createGenerator();
    QCOMPARE(protocol.generator(), nullptr);
    SafetyData::SafetySensorSettings settings;
    QVERIFY(!protocol.requestNormalMode());
    QVERIFY(!protocol.readErrorLog());
    QVERIFY(!protocol.readDetectionLog());
    QVERIFY(!protocol.writeSensingSetting(&settings));
    protocol.readAllAreas();
    QVERIFY(protocol.sendQueue().isEmpty());
}

void TestSafetyProtocolT05::versionRead_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QStringList>("faults");
    // A reply that replaces the scanner's own answer; empty means the emulator answers normally.
    QTest::addColumn<QByteArray>("vr31Reply");
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("events");

    for (bool serial : {false, true}) {
        const char *link = serial ? "pty" : "tcp";
        QTest::addRow("%s: read without VR00", link)
            << serial << QStringList() << QByteArray() << QList<QByteArray>{"VR31"} << true
            << QStringList{"versionReadDone(7)"};
        QTest::addRow("%s: type invalid", link) << serial << QStringList() << QByteArray("VR3190")
                                                << QList<QByteArray>{"VR31"} << false
                                                << QStringList{"versionTypeInvalid"};
        // The damaged reply costs one repeat of VR31 and adds a VR00, yet the version must be
        // reported exactly once and the read counts as a success.
        QTest::addRow("%s: bad CRC, then VR00", link)
            << serial << QStringList{"wrong-crc:VR31"} << QByteArray() << QList<QByteArray>{"VR31", "VR31", "VR00"}
            << true
            << QStringList{"errorDetected:CRCError:", "warning:Connection:Reception failed count 1",
                           "versionReadDone(7)"};
        // The first request and four repeats go unanswered. Each of the first four lapses gives a
        // numbered warning; the fifth ends the retries with retryCountError and the read with
        // versionReadFailed.
        QTest::addRow("%s: silence", link)
            << serial << QStringList{"silence:VR31*"} << QByteArray() << QList<QByteArray>{"VR31", "VR31", "VR31", "VR31", "VR31"} << false
            << QStringList{"warning:Connection:Timeout failed count 1", "warning:Connection:Timeout failed count 2",
                           "warning:Connection:Timeout failed count 3", "warning:Connection:Timeout failed count 4",
                           "retryCountError", "versionReadFailed"};
    }
}

void TestSafetyProtocolT05::versionRead()
{
    QFETCH(bool, serial);
    QFETCH(QStringList, faults);
    QFETCH(QByteArray, vr31Reply);
    QFETCH(QList<QByteArray>, requests);
    QFETCH(bool, success);
    QFETCH(QStringList, events);

    for (const QString &fault : faults) {
        QVERIFY(m_emulator->faults().addFromText(fault));
        // Lost replies are waited out: a short time-out keeps that short.
        if (fault.startsWith(QLatin1String("silence")))
            m_protocol->setReplyTimeoutForTests(150);
    }
    if (!vr31Reply.isEmpty())
        m_emulator->setHandler("VR", [vr31Reply](const QByteArray &) { return QList<QByteArray>{vr31Reply}; });
    attach(serial);
    VersionReadMachine *machine = m_protocol->versionReadMachine();
    // Set up before the read starts, so the end of the machine cannot be missed.
    QSignalSpy finished(machine, &QStateMachine::finished);

    QVERIFY(m_protocol->readVersion());
    QVERIFY(finished.wait(TestWaits::eventMs));
    QCOMPARE(machine->success(), success);
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_emulator->requests(), requests);
    // The format's own error lines carry the whole frame; the names and counts matter here.
    QStringList seen = m_log->events;
    // Drops the lines that begin with "error:" including the colon; "errorDetected:" does not
    // match and stays in the comparison.
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](const QString &e) { return e.startsWith("error:"); }),
               seen.end());
    QCOMPARE(seen.join('\n'), events.join('\n'));
}

void TestSafetyProtocolT05::versionReadNotBeforeItsDelay()
{
    attach(false);
    QSignalSpy received(m_emulator.get(), &ScannerEmulator::requestReceived);
    QElapsedTimer clock;
    // Started before the call, so the measured time contains the whole delay. There is no upper
    // bound, as a loaded machine may take longer.
    clock.start();
    QVERIFY(m_protocol->readVersion());
    QVERIFY(received.wait(TestWaits::eventMs));
    QVERIFY2(clock.elapsed() >= SafetyProtocol_t05::versionReadDelayMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(received.at(0).at(0).toByteArray(), QByteArray("VR31"));
}

void TestSafetyProtocolT05::versionReadCalledWhileRunningRestarts()
{
    // A slow scanner: the first answer comes after the restart has queued its request.
    m_emulator->setReplyDelay(1000);
    // Far above the emulator's delay of 1000 ms, so no request lapses and the two VR31 expected at
    // the end come from the two calls, not from a repeat.
    m_protocol->setReplyTimeoutForTests(5000);
    attach(false);
    VersionReadMachine *machine = m_protocol->versionReadMachine();
    QSignalSpy started(machine, &QStateMachine::started);
    QSignalSpy finished(machine, &QStateMachine::finished);
    QSignalSpy received(m_emulator.get(), &ScannerEmulator::requestReceived);
    QVERIFY(m_protocol->readVersion());
    // The first VR31 is on its way before the second call, so the restart hits a machine that
    // really waits for an answer.
    QVERIFY(received.wait(TestWaits::eventMs));

    QElapsedTimer clock;
    clock.start();
    // False says that a read was already running; the call still restarts the machine, which is
    // why a second start is awaited next.
    QVERIFY(!m_protocol->readVersion());
    QTRY_COMPARE(started.count(), 2);
    // The restarted read waits its full delay again, measured from the second call.
    QVERIFY(clock.elapsed() >= SafetyProtocol_t05::versionReadDelayMs);
    QVERIFY(finished.wait(TestWaits::eventMs));
    QVERIFY(machine->success());
    QCOMPARE(m_log->count("versionReadFailed"), 0);
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"VR31", "VR31"}));
}

void TestSafetyProtocolT05::cancelWhileWaitingForVr00()
{
    // The damaged VR31 reply brings the machine to VR00, and the silenced VR00 keeps it waiting
    // there. The time-out of five seconds leaves room to cancel before it lapses.
    QVERIFY(m_emulator->faults().addFromText("wrong-crc:VR31"));
    QVERIFY(m_emulator->faults().addFromText("silence:VR00*"));
    m_protocol->setReplyTimeoutForTests(5000);
    attach(true);
    VersionReadMachine *machine = m_protocol->versionReadMachine();
    QSignalSpy finished(machine, &QStateMachine::finished);
    m_protocol->cancelVersionRead(); // not running: nothing
    QVERIFY(m_protocol->readVersion());
    QTRY_VERIFY(m_emulator->requests().contains("VR00"));

    m_protocol->cancelVersionRead();
    // Exactly one end: the cancel before the start must not have produced one. A cancelled read
    // has no success, leaves nothing queued and is not reported as failed.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!machine->success());
    QVERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_log->count("versionReadFailed"), 0);
}

void TestSafetyProtocolT05::decoderConnectedOnce()
{
    makeProtocol(0);
    // makeProtocol() has connected this decoder already. A second set of connections would report
    // each reply twice and double the events compared below.
    m_protocol->connectCommandDecoder(m_decoder.get());
    QCOMPARE(m_protocol->protocolCommand(), m_decoder.get());
    attach(false);
    m_emulator->liveData().setErrorLog({{1, 0}}, {});

    QVERIFY(m_protocol->readErrorLog());
    QVERIFY(m_protocol->readDetectionLog());
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    // The literal is split after \x02 because a hex escape takes in all hex digits that follow, so
    // the 000E behind it would become part of the escape. The frame is complete, but ABCD is not
    // the checksum of 000EVR00.
    m_emulator->sendRaw("\x02" "000EVR00ABCD\x03");
    QTRY_COMPARE(m_log->events.join('\n'),
                 (QStringList{"errorLogReady", "detectionLogReady", "error:data:000EVR00ABCD",
                              "error:CRC error:raw:ABCD, correct:" + QString::fromLatin1(
                                  EmulatorFraming::crcText("000EVR00")),
                              "errorDetected:CRCError:", "warning:Connection:Reception failed count 1"}
                      .join('\n')));

    // Without a decoder the frame errors are still named; replies reach no decoder.
    m_protocol->connectCommandDecoder(nullptr);
    QCOMPARE(m_protocol->protocolCommand(), nullptr);
    m_log->events.clear();
    m_emulator->sendRaw("\x02" "000EVR00ABCD\x03");
    QTRY_VERIFY(m_log->count("errorDetected:CRCError:") == 1);
    // The same four events the damaged frame caused above: two error lines, the named error and
    // the warning. They come from the frame check and need no decoder.
    QCOMPARE(m_log->events.size(), 4);
}

void TestSafetyProtocolT05::frameErrorsNamed_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("STX") << 1 << QStringList{"STXLackError|raw"};
    QTest::newRow("CRC") << 2 << QStringList{"CRCError|raw"};
    QTest::newRow("size") << 3 << QStringList{"CommandSizeError|raw"};
    QTest::newRow("minimum") << 4 << QStringList{"CommandMinError|raw"};
    // A value without a name is still passed on, with an empty header, while 0 (no error) emits
    // nothing.
    QTest::newRow("unknown") << 5 << QStringList{"|raw"};
}

void TestSafetyProtocolT05::frameErrorsNamed()
{
    QFETCH(int, error);
    QFETCH(QStringList, events);
    QStringList seen;
    connect(m_protocol.get(), &AbstractProtocol::errorDetected, this,
            [&seen](const QString &header, const ReceivedEventArgs &args, const QByteArray &status) {
                QVERIFY(args.command.isEmpty());
                QVERIFY(status.isEmpty());
                seen << header + '|' + QString::fromLatin1(args.data);
            });
    // Emitted on the format object itself, so just the translation from error number to name is
    // tested, without a frame or a link.
    emit m_protocol->format()->errorDetected(AbstractProtocolFormat::FormatErrorType(error), "raw");
    QCOMPARE(seen, events);
}

void TestSafetyProtocolT05::readAllAreas_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QList<bool>>("muting");
    QTest::addColumn<QList<QByteArray>>("requests");

    // Requests come by kind and region over all areas: references, protection, then warnings, or
    // the second protection region under dual protection, and muting last. The closing code of
    // protection and warning reads depends on the area count: 0 at 32 areas, 1 at 40 and 64, 2 at
    // 65, which stands for every step, every second and every fourth.
    const QList<QByteArray> refs{"RR00", "RR01", "RR02"};
    const QList<bool> none;
    QTest::newRow("32 areas") << 7 << 32 << false << false << none
                              << reads("PR", 0, 32, "0") + reads("WR", 1, 32, "0") + reads("WR", 2, 32, "0");
    QTest::newRow("reference monitor on") << 7 << 32 << true << false << QList<bool>{false, false}
                                          << refs + reads("PR", 0, 32, "0") + reads("WR", 1, 32, "0")
            + reads("WR", 2, 32, "0");
    QTest::newRow("dual: no warning regions") << 7 << 32 << false << true << QList<bool>{false, false}
                                              << reads("PR", 0, 32, "0") + reads("PR", 1, 32, "0");
    QTest::newRow("40 areas: factor 2") << 7 << 40 << false << false << none
                                        << reads("PR", 0, 40, "1") + reads("WR", 1, 40, "1") + reads("WR", 2, 40, "1");
    QTest::newRow("64 areas: still factor 2")
        << 7 << 64 << false << false << none
        << reads("PR", 0, 64, "1") + reads("WR", 1, 64, "1") + reads("WR", 2, 64, "1");
    // Muting reads carry no resolution code even here. The second muting setting is enabled too,
    // but without dual protection it adds no requests: 65 areas give 4 * 65 = 260.
    QTest::newRow("65 areas: factor 4, muting always 1")
        << 7 << 65 << false << false << QList<bool>{true, true}
        << reads("PR", 0, 65, "2") + reads("WR", 1, 65, "2") + reads("WR", 2, 65, "2") + reads("MR", 0, 65, "");
    QTest::newRow("dual with both mutings") << 7 << 32 << true << true << QList<bool>{true, true}
                                            << refs + reads("PR", 0, 32, "0") + reads("PR", 1, 32, "0")
            + reads("MR", 0, 32, "") + reads("MR", 1, 32, "");
    // The second muting belongs to the second protection region, which exists under dual
    // protection only, so enabling it alone adds nothing here.
    QTest::newRow("second muting alone, single") << 7 << 32 << false << false << QList<bool>{false, true}
                                                 << reads("PR", 0, 32, "0") + reads("WR", 1, 32, "0")
            + reads("WR", 2, 32, "0");
    // Type 5 sends the protection and warning reads without a resolution code, so PR000 is the
    // whole request for area 0.
    QTest::newRow("before 2.4: no factor code") << 5 << 32 << false << false << QList<bool>{true}
                                                << reads("PR", 0, 32, "") + reads("WR", 1, 32, "")
            + reads("WR", 2, 32, "") + reads("MR", 0, 32, "");
}

void TestSafetyProtocolT05::readAllAreas()
{
    QFETCH(int, versionType);
    QFETCH(int, areaCount);
    QFETCH(bool, reference);
    QFETCH(bool, dual);
    QFETCH(QList<bool>, muting);
    QFETCH(QList<QByteArray>, requests);

    makeProtocol(versionType);
    QList<MutingSetting *> settings;
    QObject owner;
    for (bool enabled : muting) {
        auto *setting = new MutingSetting(&owner);
        setting->setEnabled(enabled);
        settings << setting;
    }
    m_protocol->setMutingSettings(settings);
    m_protocol->setAreaCount(areaCount);
    m_protocol->setReferenceMonitorEnabled(reference);
    m_protocol->setDualProtectionEnabled(dual);
    // init() emulates type 7; the scanner has to follow the protocol's type so that it answers
    // requests in the form of that version.
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, versionType));
    attach(false);
    m_protocol->readAllAreas();
    QTRY_VERIFY_WITH_TIMEOUT(m_protocol->isQueueEmpty(), TestWaits::eventMs);
    QCOMPARE(m_emulator->requests(), requests);
    QCOMPARE(m_log->problems(), QStringList());
}

void TestSafetyProtocolT05::mutingAndDualReachTheRemoteAreas()
{
    AreaTableModel table;
    table.setItemCount(3);
    m_protocol->setAreaModel(&table);
    QObject owner;
    auto *first = new MutingSetting(&owner);
    auto *second = new MutingSetting(&owner);
    // One enabled setting out of two, and not the first, is enough to switch on muting in the
    // model.
    second->setEnabled(true);
    m_protocol->setMutingSettings({first, second});
    QVERIFY(table.isMutingEnabled());
    m_protocol->setDualProtectionEnabled(true);
    for (int row = 0; row < 3; ++row) {
        QVERIFY(table.remoteArea(row)->isMutingEnabled());
        QVERIFY(table.remoteArea(row)->isDualProtectionEnabled());
        // The dual flag belongs to the configuration read from the scanner and must not spread to
        // the edited copy.
        QVERIFY(!table.localArea(row)->isDualProtectionEnabled());
    }

    // The laser-off area is numbered from 1 in the model.
    m_protocol->sensorSettings()->laserOffModeSetting()->setEnabled(true);
    m_protocol->sensorSettings()->laserOffModeSetting()->setAreaNumber(4);
    // No link is attached; the call matters here for handing the laser-off area to the model.
    // Number 4 in the record becomes 5 there.
    m_protocol->readAllAreas();
    QCOMPARE(table.noLaserAreaNumber(), 5);
}

namespace {

QByteArray steps(int count, int value)
{
    // Four hex characters per step: steps(1081, 0x8000) is 4324 characters long. Bit 15 marks a
    // corner and the other bits hold the distance, so 0x83E8 is a corner at 1000 mm.
    return hex(value, 4).repeated(count);
}

// The remote area of a row and its region of a kind and id.
RegionObject *remoteRegion(AreaTableModel &table, int row, int kind, int id)
{
    // The shared pointer ends with this function, but the table keeps the area alive, so the raw
    // pointer holds as long as the table keeps that region. Null if the row or the region does not
    // exist.
    const QSharedPointer<AreaObject> area = table.remoteArea(row);
    return area ? area->findRegionObject(kind, id) : nullptr;
}

} // namespace

void TestSafetyProtocolT05::applyRegionData_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("slot"); // 3 protection, 4 warning reply
    QTest::addColumn<int>("areaIndex");
    QTest::addColumn<int>("regionId");
    QTest::addColumn<bool>("dualFlag");
    QTest::addColumn<int>("resolution");
    // The table has 1080 / factor + 1 entries, with a factor of 1, 2 or 4 for resolution 0, 1 or
    // 2. That gives 1081, 541 or 271 entries and a full circle of 1440, 720 or 360 steps.
    QTest::addColumn<QByteArray>("table");
    // Where it lands (row, kind, id; row -1: nowhere), then point 0 and the last point written.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("lastPoint");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("vertex");
    QTest::addColumn<int>("totalSteps");
    QTest::addColumn<int>("stepsFactor");

    // A corner needs a distance: with bit 15 set but 0 mm, the point must come out without the
    // corner mark.
    QTest::newRow("only bit 15") << false << 3 << 0 << 0 << false << 0 << steps(1081, 0x8000) << 1 << 3 << 0 << 1080
                                 << 0 << false << 1440 << 1;
    QTest::newRow("bit 15 and 1000 mm") << false << 3 << 1 << 0 << false << 0 << steps(1081, 0x83E8) << 2 << 3 << 0
                                        << 1080 << 1000 << true << 1440 << 1;
    QTest::newRow("1000 mm without bit 15") << false << 3 << 0 << 0 << false << 0 << steps(1081, 0x03E8) << 1 << 3
                                            << 0 << 1080 << 1000 << false << 1440 << 1;
    // The table is cut into groups of four characters; a single character left at the end forms no
    // step and must not disturb the others.
    QTest::newRow("4325 characters: the last one ignored")
        << false << 3 << 0 << 0 << false << 0 << steps(1081, 0x87D0) + "F" << 1 << 3 << 0 << 1080 << 2000 << true
        << 1440 << 1;
    QTest::newRow("resolution 1") << false << 4 << 0 << 0 << false << 1 << steps(541, 0x81F4) << 1 << 4 << 0 << 540
                                  << 500 << true << 720 << 2;
    QTest::newRow("resolution 2") << false << 4 << 0 << 1 << false << 2 << steps(271, 0x81F4) << 1 << 4 << 1 << 270
                                  << 500 << true << 360 << 4;
    // The flag in the arguments selects the second protection region, although the region number
    // is 0. It works because dual protection is on; the last row sends the same flag without it
    // and finds no such region.
    QTest::newRow("protection character 1: region 1") << true << 3 << 0 << 0 << true << 0 << steps(1081, 0x8064)
                                                      << 1 << 3 << 1 << 1080 << 100 << true << 1440 << 1;
    // Index 3 would be row 4, but the model ends at row 2. The reply must be dropped without a
    // change.
    QTest::newRow("area beyond the model") << false << 3 << 3 << 0 << false << 0 << steps(1081, 0x8064) << -1 << 3
                                           << 0 << 0 << 0 << false << 0 << 0;
    QTest::newRow("region the area lacks") << false << 3 << 0 << 0 << true << 0 << steps(1081, 0x8064) << -1 << 3
                                           << 1 << 0 << 0 << false << 0 << 0;
}

void TestSafetyProtocolT05::applyRegionData()
{
    QFETCH(bool, dual);
    QFETCH(int, slot);
    QFETCH(int, areaIndex);
    QFETCH(int, regionId);
    QFETCH(bool, dualFlag);
    QFETCH(int, resolution);
    QFETCH(QByteArray, table);
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, lastPoint);
    QFETCH(int, distance);
    QFETCH(bool, vertex);
    QFETCH(int, totalSteps);
    QFETCH(int, stepsFactor);

    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(3);
    m_protocol->setAreaModel(&model);
    m_protocol->setDualProtectionEnabled(dual);
    // Snapshot of all remote areas, for the rows whose reply must change nothing.
    const QString before = model.remoteContent();

    RegionDataArgs args(areaIndex, regionId, table, resolution);
    args.rawData = table;
    args.dual = dualFlag;
    // The reply slots are called directly, so the rows control the table to the character and no
    // scanner is involved.
    if (slot == 3)
        m_protocol->onProtAreaReadCommandDone(args);
    else
        m_protocol->onWarnAreaReadCommandDone(args);

    if (row < 0) {
        QCOMPARE(model.remoteContent(), before);
        return;
    }
    // The raw table is kept as received, including a surplus character at its end.
    QCOMPARE(m_protocol->lastReadData(), table);
    const QSharedPointer<AreaObject> area = model.remoteArea(row);
    QVERIFY(area->isEnabled());
    QCOMPARE(int(area->totalSteps()), totalSteps);
    QCOMPARE(area->stepsFactor(), stepsFactor);
    RegionObject *region = remoteRegion(model, row, kind, id);
    QVERIFY(region);
    QVERIFY(region->isEnabled());
    // First and last point together show that the whole table was written at the expected
    // resolution.
    for (int index : {0, lastPoint}) {
        QCOMPARE(region->point(index).distance, distance);
        QCOMPARE(region->point(index).vertex, vertex);
    }
    // The local copy stays as it was.
    const RegionObject *local = model.localArea(row)->findRegionObject(kind, id);
    // Holds if the local area lacks the region or has another distance. With an expected distance
    // of 0 the two copies cannot be told apart, so that row is let through.
    QVERIFY(!local || local->point(0).distance != distance || distance == 0);
}

void TestSafetyProtocolT05::referenceReplies()
{
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(2);
    m_protocol->setAreaModel(&model);
    QSignalSpy completed(m_protocol.get(), &SafetyProtocol::referenceAreaReadCompleted);
    const QString before = model.remoteContent();

    // Types 1 and 2 are kept as the last data read but do not touch the model; type 0 alone fills
    // the reference region, as the call further down shows.
    m_protocol->onRefAreaReadCommandDone(1, steps(1081, 0x8100));
    QCOMPARE(model.remoteContent(), before);
    QCOMPARE(m_protocol->lastReadData(), steps(1081, 0x8100));
    QCOMPARE(completed.count(), 0); // the minimum is not the last of the three
    m_protocol->onRefAreaReadCommandDone(2, steps(1081, 0x8200));
    QCOMPARE(model.remoteContent(), before);
    // Completion follows type 2, the last of the three requests RR00 to RR02. It does not depend
    // on the other two having arrived, and type 0 sent afterwards does not signal it again.
    QCOMPARE(completed.count(), 1);

    m_protocol->onRefAreaReadCommandDone(0, steps(1081, 0x8300));
    RegionObject *reference = remoteRegion(model, 0, RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    // 0x8300 is bit 15 plus 0x300, so the middle point is a corner at 768 mm.
    QCOMPARE(reference->point(540).distance, 0x300);
    QVERIFY(reference->point(540).vertex);
    QCOMPARE(completed.count(), 1);
}

void TestSafetyProtocolT05::mutingStepsOfTheMasterCleared()
{
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(2);
    m_protocol->setAreaModel(&model);
    QObject owner;
    auto *muting = new MutingSetting(&owner);
    muting->setEnabled(true);
    m_protocol->setMutingSettings({muting});
    RegionObject *master = remoteRegion(model, 1, RegionType::ProtectionRegion, 0);
    RegionObject *region = remoteRegion(model, 1, RegionType::MutingRegion, 0);
    QVERIFY(region);
    QVERIFY(master);
    // Muting steps are compared with the protection region through this link, so it has to be set
    // before the replies arrive.
    if (!region->masterRegion())
        region->setMasterRegion(model.remoteArea(1)->at(0));

    // The protection reply comes first because the muting reply is measured against it. Area index
    // 0 fills row 1.
    m_protocol->onProtAreaReadCommandDone(RegionDataArgs(0, 0, steps(1081, 0x8000 | 1500)));
    // The muting table equals the master's but at step 10.
    QByteArray table = steps(1081, 0x8000 | 1500);
    // Four characters per step put step 10 at position 40.
    table.replace(40, 4, hex(0x8000 | 900, 4));
    m_protocol->onMutAreaReadCommandDone(RegionDataArgs(0, 0, table));
    // Steps equal to the protection region carry no muting of their own and are cleared to 0
    // without a corner. Step 10, at 900 instead of 1500, keeps its value, and the protection
    // region itself is unchanged.
    QCOMPARE(region->point(0).distance, 0);
    QVERIFY(!region->point(0).vertex);
    QCOMPARE(region->point(1080).distance, 0);
    QCOMPARE(region->point(10).distance, 900);
    QVERIFY(region->point(10).vertex);
    QCOMPARE(master->point(0).distance, 1500);
}

// A second read: the sensing block switches the areas' muting off, the muting block (with the
// records the protocol already holds) must switch it on again before the muting regions arrive.
void TestSafetyProtocolT05::mutingRegionsReadAgain()
{
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(2);
    m_protocol->setAreaModel(&model);
    // Two records of 16 characters that differ in the second character alone; they must come out
    // as muting enabled.
    const QByteArray firstEnabled = "0100002207D007D0" "0000002207D007D0";
    for (int read = 0; read < 2; ++read) {
        // Does what the sensing block of a read does: the muting regions disappear, so the check
        // after the muting block cannot be met by leftovers of the previous round.
        model.setMutingEnabled(false);
        QVERIFY(!remoteRegion(model, 1, RegionType::MutingRegion, 0));
        m_protocol->onMutingReadCommandReady(firstEnabled);
        QVERIFY(m_protocol->sensorSettings()->auxiliarySetting()->mutingEnabled());
        RegionObject *region = remoteRegion(model, 1, RegionType::MutingRegion, 0);
        QVERIFY2(region, qPrintable(QStringLiteral("read %1").arg(read + 1)));
        QVERIFY(region->masterRegion());
        // 700 in the first round and 701 in the second, so a value left from the first read cannot
        // pass for the second.
        m_protocol->onMutAreaReadCommandDone(RegionDataArgs(0, 0, steps(1081, 0x8000 | (700 + read))));
        QCOMPARE(region->point(540).distance, 700 + read);
    }

    // Read with muting off: the flag of the configuration follows.
    m_protocol->onMutingReadCommandReady(QByteArray(32, '0'));
    QVERIFY(!m_protocol->sensorSettings()->auxiliarySetting()->mutingEnabled());
    QVERIFY(!remoteRegion(model, 1, RegionType::MutingRegion, 0));
}

void TestSafetyProtocolT05::writeRepliesReported_data()
{
    QTest::addColumn<QString>("slot");
    // The region digit, then the area as two hex digits: 112 is region 1 of area 0x12, reported as
    // 18. Reference headers hold just a type.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("warning 1 of area 3") << "WW" << QByteArray("103") << QStringList{"warningRegionWrote(3,1)"};
    QTest::newRow("second protection of area 18") << "PW" << QByteArray("112") << QStringList{"protectRegionWrote(18,1)"};
    QTest::newRow("first protection") << "PW" << QByteArray("07F") << QStringList{"protectRegionWrote(127,0)"};
    // The dual flag is set for the digit 1 alone, so a 2 does not count as the second region.
    QTest::newRow("region 2 is not the dual one") << "MW" << QByteArray("205") << QStringList{"mutingRegionWrote(5,0)"};
    QTest::newRow("reference Min") << "RW" << QByteArray("01") << QStringList{"referenceRegionWrote(1)"};
    // The last of the three reference writes reports twice: its own type and the end of the whole
    // reference area.
    QTest::newRow("reference Max") << "RW" << QByteArray("02")
                                   << QStringList{"referenceRegionWrote(2)", "referenceAreaWrote"};
}

void TestSafetyProtocolT05::writeRepliesReported()
{
    QFETCH(QString, slot);
    QFETCH(QByteArray, header);
    QFETCH(QStringList, events);
    QStringList seen;
    PlainT05Protocol *p = m_protocol.get();
    connect(p, &SafetyProtocol::warningRegionWrote, this, [&](int a, int w) { seen << QStringLiteral("warningRegionWrote(%1,%2)").arg(a).arg(w); });
    connect(p, &SafetyProtocol::protectRegionWrote, this, [&](int a, bool d) { seen << QStringLiteral("protectRegionWrote(%1,%2)").arg(a).arg(d); });
    connect(p, &SafetyProtocol::mutingRegionWrote, this, [&](int a, bool d) { seen << QStringLiteral("mutingRegionWrote(%1,%2)").arg(a).arg(d); });
    connect(p, &SafetyProtocol::referenceRegionWrote, this, [&](int t) { seen << QStringLiteral("referenceRegionWrote(%1)").arg(t); });
    connect(p, &SafetyProtocol::referenceAreaWrote, this, [&] { seen << QStringLiteral("referenceAreaWrote"); });

    SafetyProtocolCommand::SendData data;
    // The signals are built from the header alone, while the data part is kept unread as the last
    // written data.
    data.header = header;
    data.data = "ECHO";
    if (slot == "WW")
        p->onWarnAreaWriteCommandDone(data);
    else if (slot == "PW")
        p->onProtAreaWriteCommandDone(data);
    else if (slot == "MW")
        p->onMutAreaWriteCommandDone(data);
    else
        p->onRefAreaWriteCommandDone(data);
    QCOMPARE(seen, events);
    QCOMPARE(p->lastWrittenData(), QByteArray("ECHO"));
}

void TestSafetyProtocolT05::areaWriteCommands_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<QList<bool>>("muting"); // the muting settings, one per protection region
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<int>("laserOffArea"); // the laser-off record's area, counted from 0
    QTest::addColumn<int>("disabled");     // an element switched off in the editor, or -1
    QTest::addColumn<bool>("flag");
    // A head such as WW101 reads: warning write, region 1, area 01. Reference heads have no region
    // digit, so RW02 is four characters long. The list fixes the order of the writes, not just
    // their number.
    QTest::addColumn<QStringList>("heads"); // command, region digit and area of each payload

    const QList<bool> none;
    QTest::newRow("plain") << false << none << false << false << 0 << -1 << false
                           << QStringList{"PW000", "PW001", "WW100", "WW101", "WW200", "WW201"};
    QTest::newRow("checksum form") << false << none << false << false << 0 << -1 << true
                                   << QStringList{"PR000", "PR001", "WR100", "WR101", "WR200", "WR201"};
    QTest::newRow("reference monitor") << true << none << false << false << 0 << -1 << false
                                       << QStringList{"RW00", "RW01", "RW02", "PW000", "PW001", "WW100", "WW101",
                                                      "WW200", "WW201"};
    // An area's muting write follows its first warning write directly, and the second warnings
    // come after all of these. With dual protection there are no warnings, so muting follows all
    // protection writes, region by region.
    QTest::newRow("muting after the first warning") << false << QList<bool>{true} << false << false << 0 << -1 << false
                                                    << QStringList{"PW000", "PW001", "WW100", "MW000", "WW101",
                                                                   "MW001", "WW200", "WW201"};
    QTest::newRow("muting switched off") << false << QList<bool>{false} << false << false << 0 << -1 << false
                                         << QStringList{"PW000", "PW001", "WW100", "WW101", "WW200", "WW201"};
    QTest::newRow("dual protection with both mutings")
        << false << QList<bool>{true, true} << true << false << 0 << -1 << false
        << QStringList{"PW000", "PW100", "PW001", "PW101", "MW000", "MW001", "MW100", "MW101"};
    QTest::newRow("laser-off enables area 1") << false << none << false << true << 0 << -1 << false
                                              << QStringList{"PW000", "PW001", "WW100", "WW101", "WW200", "WW201"};
    QTest::newRow("laser-off enables the last area") << false << none << false << true << 1 << -1 << false
                                                     << QStringList{"PW000", "PW001", "WW100", "WW101", "WW200",
                                                                    "WW201"};
    // Element 2 is area 01, since element 0 is the reference area; all three of its writes
    // disappear while area 00 stays complete.
    QTest::newRow("an area switched off is left out") << false << none << false << false << 0 << 2 << false
                                                      << QStringList{"PW000", "WW100", "WW200"};
}

void TestSafetyProtocolT05::areaWriteCommands()
{
    QFETCH(bool, reference);
    QFETCH(QList<bool>, muting);
    QFETCH(bool, dual);
    QFETCH(bool, laserOff);
    QFETCH(int, laserOffArea);
    QFETCH(int, disabled);
    QFETCH(bool, flag);
    QFETCH(QStringList, heads);

    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(3);
    model.setupReferenceArea(false);
    m_protocol->setAreaModel(&model);
    SafetyProtocol::AreaVector areas = m_protocol->areas(AreaTableItem::RemoteAreaType);
    if (dual) {
        m_protocol->setDualProtectionEnabled(true);
        // Starts at 1 to leave the reference area alone. The others get two protection regions and
        // no warnings, the shape the dual rows expect.
        for (int element = 1; element < areas.size(); ++element) {
            areas.at(element)->setProtectionCount(2);
            areas.at(element)->setWarningCount(0);
        }
    }
    QObject owner;
    QList<MutingSetting *> mutingSettings;
    for (bool enabled : muting) {
        auto *setting = new MutingSetting(&owner);
        setting->setEnabled(enabled);
        mutingSettings << setting;
    }
    if (!muting.isEmpty())
        m_protocol->setMutingSettings(mutingSettings);
    SafetyData::SafetySensorSettings settings;
    settings.referenceMonitorSetting()->setEnabled(reference);
    settings.laserOffModeSetting()->setEnabled(laserOff);
    settings.laserOffModeSetting()->setAreaNumber(laserOffArea);
    areas.at(0)->setEnabled(true); // the reference area is written only when enabled
    // The laser-off area is switched off on purpose: the command list has to switch it on again
    // and include it. The record counts from 0, hence the + 1 for the reference element.
    if (laserOff)
        areas.at(laserOffArea + 1)->setEnabled(false);
    if (disabled >= 0)
        areas.at(disabled)->setEnabled(false);
    const bool mutingOn = muting.contains(true);
    RegionObject *mutingRegion = areas.at(1)->findRegionObject(RegionType::MutingRegion, 0);
    if (mutingOn) {
        QVERIFY(mutingRegion);
        // Removed so that the check further down proves that building the commands links the
        // muting region to its protection region again.
        mutingRegion->setMasterRegion(QSharedPointer<AbstractRegionObject>());
    }

    const QList<QByteArray> payloads = m_protocol->areaWriteCommands(&settings, &areas, flag);
    QStringList seen;
    for (const QByteArray &payload : payloads)
        seen << QString::fromLatin1(payload.left(payload.startsWith("R") ? 4 : 5));
    QCOMPARE(seen, heads);
    // Element 1 or 2, depending on the row. In the laser-off rows it was disabled above, so this
    // shows the list has enabled it.
    QVERIFY(areas.at(laserOffArea + 1)->isEnabled());
    if (mutingOn)
        QCOMPARE(mutingRegion->masterRegion(), areas.at(1)->at(0));
    // areaWriteData() passes its payload list to the function given and returns that function's
    // result, here just the count, which must match the list built above.
    QCOMPARE(m_protocol->areaWriteData([](const QList<QByteArray> &list) { return QByteArray::number(list.size()); },
                                       &settings, &areas),
             QByteArray::number(payloads.size()));
    // The checksum data holds each write in the form of the read reply it gives back.
    QStringList checksumHeads;
    m_protocol->areaWriteData(
        [&checksumHeads](const QList<QByteArray> &list) {
            for (const QByteArray &payload : list)
                checksumHeads << QString::fromLatin1(payload.left(payload.startsWith("R") ? 4 : 5));
            return QByteArray();
        },
        &settings, &areas);
    QStringList readReplies = heads;
    for (QString &head : readReplies)
        head[1] = QLatin1Char('R');
    QCOMPARE(checksumHeads, readReplies);
}

void TestSafetyProtocolT05::areasReadIntoTheRemoteCopies()
{
    // What the scanner holds: protection and first warning region of area 1, protection of area 2.
    m_emulator->deviceState().setBlock("P000", steps(1081, 0x8000 | 1200));
    m_emulator->deviceState().setBlock("W100", steps(1081, 0x8000 | 2000));
    m_emulator->deviceState().setBlock("P001", steps(1081, 1000));
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(3);
    // The model has one row more than the areas read: row 0 is the reference area, rows 1 and 2
    // take the replies for areas 00 and 01.
    model.setupReferenceArea(false);
    m_protocol->setAreaModel(&model);
    m_protocol->setAreaCount(2);
    const QString local = model.localContent();

    // The TCP read comes first and the pseudo-terminal read second, into the same model. Area 2
    // changes in between, from 1000 to 1500 mm, so the second pass shows that a new read
    // overwrites the old values.
    for (bool serial : {false, true}) {
        attach(serial);
        m_protocol->readAllAreas();
        QTRY_VERIFY(m_protocol->isQueueEmpty());
        QCOMPARE(m_log->problems(), QStringList());
        for (int step : {0, 540, 1080}) {
            QCOMPARE(remoteRegion(model, 1, RegionType::ProtectionRegion, 0)->point(step).distance, 1200);
            QVERIFY(remoteRegion(model, 1, RegionType::ProtectionRegion, 0)->point(step).vertex);
            QCOMPARE(remoteRegion(model, 1, RegionType::WarningRegion, 0)->point(step).distance, 2000);
            QCOMPARE(remoteRegion(model, 2, RegionType::ProtectionRegion, 0)->point(step).distance,
                     serial ? 1500 : 1000);
            QVERIFY(!remoteRegion(model, 2, RegionType::ProtectionRegion, 0)->point(step).vertex);
        }
        QCOMPARE(model.localContent(), local);
        // attach() replaces m_link in the next round and thereby destroys the old connection, so
        // the protocol must have let go of it.
        m_protocol->detachConnection();
        // The scanner's area 2 changes before the read over the other link.
        m_emulator->deviceState().setBlock("P001", steps(1081, 1500));
    }
}

void TestSafetyProtocolT05::mutingReadKeepsTheAreaResolution_data()
{
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<int>("factor");
    // A full circle has 1440 steps: 1440 / 2 = 720 and 1440 / 4 = 360.
    QTest::addColumn<int>("totalSteps");

    QTest::newRow("40 areas: every second step") << 40 << 2 << 720;
    QTest::newRow("65 areas: every fourth step") << 65 << 4 << 360;
}

void TestSafetyProtocolT05::mutingReadKeepsTheAreaResolution()
{
    QFETCH(int, areaCount);
    QFETCH(int, factor);
    QFETCH(int, totalSteps);

    // What the scanner holds for area 1, at every one of its 1081 steps: protection and first
    // warning region at 1000 mm with a single corner at step 540; the muting region reaches
    // 1500 mm over steps 0 to 99 and follows the protection region elsewhere.
    QByteArray field;
    QByteArray muting;
    for (int step = 0; step < 1081; ++step) {
        // Step 540 divides by both 2 and 4, so the single corner lies on the coarser grids too, at
        // index 270 or 135.
        field += hex(step == 540 ? 0x8000 | 1000 : 1000, 4);
        muting += hex(step < 100 ? 1500 : (step == 540 ? 0x8000 | 1000 : 1000), 4);
    }
    m_emulator->deviceState().setBlock("P000", field);
    m_emulator->deviceState().setBlock("W100", field);
    m_emulator->deviceState().setBlock("M000", muting);
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    // One row more than the areas, for the reference area in row 0.
    model.setItemCount(areaCount + 1);
    model.setupReferenceArea(false);
    m_protocol->setAreaModel(&model);
    m_protocol->setAreaCount(areaCount);
    QObject owner;
    auto *setting = new MutingSetting(&owner);
    setting->setEnabled(true);
    m_protocol->setMutingSettings({setting});
    attach(false);
    m_protocol->readAllAreas();
    // Up to 260 requests are exchanged here, so the longer wait is used.
    QTRY_VERIFY_WITH_TIMEOUT(m_protocol->isQueueEmpty(), TestWaits::operationMs);
    QCOMPARE(m_log->problems(), QStringList());

    // The protection and warning regions come at the resolution of their replies; the muting
    // reply, always of every step, leaves them so and fills the muting region on their grid.
    const QSharedPointer<AreaObject> area = model.remoteArea(1);
    QCOMPARE(area->stepsFactor(), factor);
    QCOMPARE(int(area->totalSteps()), totalSteps);
    // 541 points for factor 2 and 271 for factor 4; the covered range of 1081 steps includes both
    // ends.
    const int points = 1080 / factor + 1;
    for (int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
        const RegionObject *region = remoteRegion(model, 1, kind, 0);
        QVERIFY(region);
        QCOMPARE(region->points().size(), points);
        for (int i = 0; i < points; ++i) {
            QCOMPARE(region->point(i).distance, 1000);
            QCOMPARE(region->point(i).vertex, i * factor == 540);
        }
    }
    const RegionObject *mutingRegion = remoteRegion(model, 1, RegionType::MutingRegion, 0);
    QVERIFY(mutingRegion);
    QCOMPARE(mutingRegion->points().size(), points);
    for (int i = 0; i < points; ++i)
        QCOMPARE(mutingRegion->point(i).distance, i * factor < 100 ? 1500 : 0);
}

void TestSafetyProtocolT05::identifiersOfAReadFollowTheWriteOrder_data()
{
    // Region replies as "code slot area": the read asks for one kind and slot over all areas at
    // a time, a write sends area by area.
    QTest::addColumn<QStringList>("readOrder");
    QTest::addColumn<QStringList>("writeOrder");
    QTest::newRow("dual protection")
        << QStringList({ "SR|000001", "PR|000", "PR|001", "PR|100", "PR|101" })
        << QStringList({ "SR|000001", "PR|000", "PR|100", "PR|001", "PR|101" });
    // An area's muting reply moves to just behind its first warning reply, while the second
    // warnings stay behind all of these, as in the list of areaWriteCommands().
    QTest::newRow("warning and muting regions")
        << QStringList({ "PR|000", "PR|001", "WR|100", "WR|101", "WR|200", "WR|201", "MR|000", "MR|001" })
        << QStringList({ "PR|000", "PR|001", "WR|100", "MR|000", "WR|101", "MR|001", "WR|200", "WR|201" });
    // With two protection regions the muting replies stay grouped by region; only the protection
    // replies are regrouped by area.
    QTest::newRow("dual protection with both muting regions")
        << QStringList({ "PR|000", "PR|001", "PR|100", "PR|101", "MR|000", "MR|001", "MR|100", "MR|101" })
        << QStringList({ "PR|000", "PR|100", "PR|001", "PR|101", "MR|000", "MR|001", "MR|100", "MR|101" });
    // Sorting fills the places the region replies already hold: PR|001 and PR|000 swap, while RR
    // in front and SR in the middle do not move.
    QTest::newRow("other replies keep their places")
        << QStringList({ "RR|000", "PR|001", "SR|020002", "PR|000" })
        << QStringList({ "RR|000", "PR|000", "SR|020002", "PR|001" });
}

void TestSafetyProtocolT05::identifiersOfAReadFollowTheWriteOrder()
{
    QFETCH(QStringList, readOrder);
    QFETCH(QStringList, writeOrder);
    auto identifiers = [this](const QStringList &replies) {
        m_protocol->startRecording();
        for (const QString &reply : replies) {
            const QStringList parts = reply.split('|');
            // The suffix makes the data longer than the slot and area at its front; it is the same
            // for all replies and is cut off again before the order is compared.
            m_protocol->record(parts.at(0).toLatin1(), parts.at(1).toLatin1() + "0100");
        }
        m_protocol->stopRecording();
        return qMakePair(m_protocol->configurationID(), m_protocol->configurationIDNotFull());
    };
    const auto asWritten = identifiers(writeOrder);
    // The read is recorded second, so it is the recording that repliesAsWritten() and
    // recordedReplies() look at below.
    QCOMPARE(identifiers(readOrder), asWritten);
    // The read's replies are taken in the order of the write, not in any other order that both
    // recordings would share.
    QStringList taken;
    for (const auto &reply : m_protocol->repliesAsWritten())
        taken << QString::fromLatin1(reply.first + '|' + reply.second.chopped(4));
    QCOMPARE(taken, writeOrder);
    // The recording itself stays in the order of the read.
    QCOMPARE(m_protocol->recordedReplies().first().second, readOrder.first().section('|', 1).toLatin1() + "0100");
}

QTEST_GUILESS_MAIN(TestSafetyProtocolT05)
#include "tst_safetyprotocol_t05.moc"
