/*
 * Drives a protocol object against an emulated scanner over TCP or a pseudo-terminal and checks
 * what goes on the wire, which signals come back and which identifiers a recording yields. init()
 * builds emulator, decoder, protocol and signal log afresh for each test row; attach() then opens
 * the link, and call() turns the short operation names of the data tables into requests. A typical
 * exchange queues requests, lets the event loop run until isQueueEmpty() and compares the
 * emulator's request list and the logged events with the row. The tests of constructed recordings
 * and of area access open no link and work on the protocol directly.
 */
#include "device/link/kcrc32calculator.h"
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "emulatorlink.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "safetyprotocoltestsupport.h"
#include "scanneremulator.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Gives the request SM00000000, which the emulated scanner answers with settingModeShifted(0). The
// "wrong password" row sends 12345678 instead and gets a status error.
const QString password = QStringLiteral("00000000");

// A reply of the recording as "CC|data".
typedef QStringList Recording;

QByteArray filler(char c, int size)
{
    return QByteArray(size, c);
}

// The data of a project-information read reply: sub-code, status, then the name, date and
// author fields of 128 characters each.
QByteArray projectInfo(char name, char date, char author)
{
    // Four leading characters plus 3 * 128 make a block of 388. One letter fills a whole field, so
    // two blocks built with one different argument differ in exactly that field, which is what the
    // rows on name, date and author rely on.
    return "0100" + filler(name, 128) + filler(date, 128) + filler(author, 128);
}

// One detection-log entry: area (counted from 1), output bits, region 1 distance and raw
// step, no second region, no slaves, age in seconds.
QByteArray detection(int area, int bits, int distance, int rawStep, int age)
{
    // rightJustified() pads but does not cut here: a value too large for its width would lengthen
    // the entry and shift the fields behind it.
    auto hex = [](int value, int width) { return QByteArray::number(value, 16).toUpper().rightJustified(width, '0'); };
    // The area goes out counted from 0 and the bits as a decimal number, which reads the same as
    // hex for the values 0 to 3 used here. detection(2, 1, 1001, 1081, 31) starts with 01, 01,
    // 03E9, 0439 and ends with 0000001F, 64 characters in all.
    return hex(area - 1, 2) + QByteArray::number(bits).rightJustified(2, '0') + hex(distance, 4) + hex(rawStep, 4)
        + "00000000" + QByteArray(36, '0') + hex(age, 8);
}

} // namespace

class TestSafetyProtocol : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void queueingRules_data();
    void queueingRules();
    void requestsQueuedWhilePollingAreAnswered_data();
    void requestsQueuedWhilePollingAreAnswered();
    void sensorInformationPollKeepsOneWaiting();
    void commonRepliesRelayed_data();
    void commonRepliesRelayed();
    void errorLogsThroughTheReplySlots_data();
    void errorLogsThroughTheReplySlots();
    void detectionLogInRecordedOrder_data();
    void detectionLogInRecordedOrder();
    void identifierOverARecordedRead_data();
    void identifierOverARecordedRead();
    void identifiersOfConstructedRecordings_data();
    void identifiersOfConstructedRecordings();
    void emptyRecordingIdentifier();
    void areaAccess();
    void abortDropsEverything();
    void silentReplySentAgain();

private:
    void attach(bool serial);
    bool call(const QString &operation);

    // Declared so that whatever is pointed to comes before its user: the protocol holds raw
    // pointers to the link and the decoder, and the log listens to the protocol. Implicit
    // destruction runs in reverse and so keeps the same order as cleanup().
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<KConnection> m_link;
    std::unique_ptr<SafetyProtocolCommand_t05_Ver2_3_X> m_decoder;
    std::unique_ptr<PlainSafetyProtocol> m_protocol;
    std::unique_ptr<ProtocolSignalLog> m_log;
};

void TestSafetyProtocol::init()
{
    // The emulator has to be running before attach() can open a link to it. No link is opened
    // here, so a test can still load the emulator's logs or faults, or change the time-out, before
    // the first byte is exchanged.
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->start());
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 5));
    m_decoder = std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    m_protocol = std::make_unique<PlainSafetyProtocol>();
    // Two seconds per reply; silentReplySentAgain() replaces this with a value of its own because
    // it has to wait a lost reply out.
    m_protocol->setReplyTimeoutForTests(2000);
    m_protocol->connectCommandDecoder(m_decoder.get());
    m_log = std::make_unique<ProtocolSignalLog>(m_protocol.get());
}

void TestSafetyProtocol::cleanup()
{
    // A failed QVERIFY in init() returns before the protocol exists, hence the null check. The
    // protocol lets go of the link first, while both objects are still alive.
    if (m_protocol)
        m_protocol->detachConnection();
    // Users go before what they use: the log before the protocol it watches, the protocol before
    // its decoder and link, the link before the emulator at its far end.
    m_log.reset();
    m_protocol.reset();
    m_decoder.reset();
    m_link.reset();
    m_emulator.reset();
}

// Opens the link chosen by the row and hands it to the protocol as a raw pointer. m_link keeps the
// ownership, so it must not be replaced or reset while the protocol is still attached to it.
void TestSafetyProtocol::attach(bool serial)
{
    m_link = openEmulatorLink(*m_emulator, serial);
    QVERIFY(m_link);
    m_protocol->setConnection(m_link.get());
}

// Maps the operation names of the data tables to protocol calls and returns their result. FE2 ends
// flash writing with Discard, which the rows expect as FE02 on the wire. ER sends ER02 with the
// default protocol of init().
bool TestSafetyProtocol::call(const QString &operation)
{
    PlainSafetyProtocol &p = *m_protocol;
    if (operation == "SM")
        return p.requestSettingMode(password);
    if (operation == "UW")
        return p.changePassword(QStringLiteral("1234"));
    if (operation == "DS")
        return p.restoreDefaultSettings("00");
    if (operation == "FS")
        return p.startFlashWrite();
    if (operation == "FE2")
        return p.endFlashWrite(SafetyProtocolCommand::Discard);
    if (operation == "AR")
        return p.getMeasurementdata();
    if (operation == "SI")
        return p.requestSensorInformation();
    if (operation == "ER")
        return p.readErrorLog();
    // A misspelt name in a table ends the whole test program instead of passing as a refused
    // request; the return below merely satisfies the signature.
    qFatal("unknown operation %s", qPrintable(operation));
    return false;
}

// Rows use two kinds of request. Those marked A are appended behind whatever waits; those marked B
// are polls, which are dropped when the same payload is already waiting. Expected lists are
// complete and ordered, so an additional, missing or overtaking request fails the row.
void TestSafetyProtocol::queueingRules_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<QByteArray>>("waiting"); // the send queue right after the calls
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QStringList>("events");

    const QByteArray sm = "SM00000000";
    const QByteArray uw = "UW0012340000";
    for (bool serial : {false, true}) {
        const char *link = serial ? "pty" : "tcp";
        QTest::addRow("%s: A into an empty queue is sent at once", link)
            << serial << QStringList{"FE2"} << QList<QByteArray>{} << QList<QByteArray>{"FE02"}
            << QStringList{"flashWriteEnded(2)"};
        // SM goes out at once and is in flight, so it appears under "sent" but not under
        // "waiting"; the other four wait in the order of the calls.
        QTest::addRow("%s: A behind the request in flight waits its turn", link)
            << serial << QStringList{"SM", "UW", "DS", "FS", "FE2"}
            << QList<QByteArray>{uw, "DS00", "FS00", "FE02"} << QList<QByteArray>{sm, uw, "DS00", "FS00", "FE02"}
            << QStringList{"settingModeShifted(0)", "passwordChangeDone", "defaultParamSetDone", "flashWriteStarted",
                           "flashWriteEnded(2)"};
        QTest::addRow("%s: B into an empty queue is sent at once", link)
            << serial << QStringList{"AR"} << QList<QByteArray>{} << QList<QByteArray>{"AR00"}
            << QStringList{"sensorDataReady"};
        QTest::addRow("%s: B behind two waiting requests drops neither", link)
            << serial << QStringList{"SM", "UW", "FE2", "AR"} << QList<QByteArray>{uw, "FE02", "AR00"}
            << QList<QByteArray>{sm, uw, "FE02", "AR00"}
            << QStringList{"settingModeShifted(0)", "passwordChangeDone", "flashWriteEnded(2)", "sensorDataReady"};
        // The second and third AR find AR00 still waiting although ER02 was queued after it, so
        // the whole queue counts, not just its last entry. Five calls end in three requests.
        QTest::addRow("%s: B with its poll waiting adds none", link)
            << serial << QStringList{"SM", "AR", "ER", "AR", "AR"} << QList<QByteArray>{"AR00", "ER02"}
            << QList<QByteArray>{sm, "AR00", "ER02"}
            << QStringList{"settingModeShifted(0)", "sensorDataReady", "errorLogReady"};
    }
}

void TestSafetyProtocol::queueingRules()
{
    QFETCH(bool, serial);
    QFETCH(QStringList, calls);
    QFETCH(QList<QByteArray>, waiting);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, events);

    attach(serial);
    for (const QString &operation : calls)
        QVERIFY2(call(operation), qPrintable(operation));
    // Compared before this function lets the event loop run again: the first request is still
    // unanswered and the queue is just as the calls left it.
    QCOMPARE(m_protocol->sendQueue(), waiting);

    // The end of the exchange for these tests: once nothing waits and nothing is awaited, the
    // request list and the events must be complete.
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_emulator->requests(), sent);
    QCOMPARE(m_log->problems(), QStringList());
    QCOMPARE(m_log->events, events);
}

void TestSafetyProtocol::requestsQueuedWhilePollingAreAnswered_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

void TestSafetyProtocol::requestsQueuedWhilePollingAreAnswered()
{
    QFETCH(bool, serial);
    attach(serial);
    // With this flag set, the scan slot of the test protocol asks for the next scan after each
    // one, so the queue does not run empty by itself.
    m_protocol->polling = true;
    QVERIFY(m_protocol->getMeasurementdata());
    // Two scans show that polling feeds itself; a single one would follow from the request above
    // alone.
    QTRY_VERIFY(m_log->count("sensorDataReady") >= 2);

    // The scan slot has asked for the next scan already: both wait behind it.
    QVERIFY(!m_protocol->awaitingList().isEmpty());
    QVERIFY(m_protocol->readErrorLog());
    QVERIFY(m_protocol->requestSettingMode(password));
    QTRY_VERIFY(m_log->count("errorLogReady") == 1 && m_log->count("settingModeShifted(0)") == 1);
    // Counted after both answers have arrived, so the two further scans awaited next prove that
    // the additional requests did not stop the polling.
    const int scansBefore = m_log->count("sensorDataReady");
    QTRY_VERIFY(m_log->count("sensorDataReady") >= scansBefore + 2);
    // Without this the wait for an empty queue would not end, since each scan asks for another.
    m_protocol->polling = false;
    QTRY_VERIFY(m_protocol->isQueueEmpty());

    const QList<QByteArray> requests = m_emulator->requests();
    QCOMPARE(requests.count("ER02"), 1);
    QCOMPARE(requests.count("SM00000000"), 1);
    // A scan needs its own request, so at least as many AR00 were sent as scans were seen.
    QVERIFY(requests.count("AR00") >= scansBefore + 2);
    // Polling went on after both were answered.
    QVERIFY(requests.lastIndexOf("AR00") > requests.indexOf("SM00000000"));
    QVERIFY(requests.lastIndexOf("AR00") > requests.indexOf("ER02"));
    QCOMPARE(m_log->problems(), QStringList());
}

void TestSafetyProtocol::sensorInformationPollKeepsOneWaiting()
{
    attach(false);
    QVERIFY(call("SM"));
    // SM is in flight, so all five polls meet a waiting queue. The first SI and the first AR are
    // added, the repeats are dropped, and SI00 keeps its place ahead of AR00.
    for (const char *operation : {"SI", "SI", "AR", "SI", "AR"})
        QVERIFY(call(QString::fromLatin1(operation)));
    QCOMPARE(m_protocol->sendQueue(), (QList<QByteArray>{"SI00", "AR00"}));
    m_protocol->clearCommandQueue();
}

void TestSafetyProtocol::commonRepliesRelayed_data()
{
    QTest::addColumn<QByteArray>("request");
    // The expected events joined by line breaks, as one reply can cause several: a wrong password
    // gives the status error first and settingModeFailed after it.
    QTest::addColumn<QString>("event");
    QTest::newRow("normal mode") << QByteArray("NM00") << "normalModeShifted";
    QTest::newRow("wrong password") << QByteArray("SM12345678") << "error:status error:60\nsettingModeFailed";
    QTest::newRow("version") << QByteArray("VR00") << "versionReadDone(7)";
    QTest::newRow("error log clear") << QByteArray("EC00") << "errorLogClearDone";
    QTest::newRow("detection log clear") << QByteArray("DC00") << "detectionLogClearDone";
    QTest::newRow("CRC calculation") << QByteArray("CC00") << "crcClaculated";
    QTest::newRow("flash start") << QByteArray("FS00") << "flashWriteStarted";
}

void TestSafetyProtocol::commonRepliesRelayed()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, event);
    attach(false);
    // The flash start is requested after the setting mode has been entered. The event of that step
    // is removed so that the comparison below sees the row's own event alone.
    if (request == "FS00") {
        QVERIFY(call("SM"));
        QTRY_COMPARE(m_log->events, QStringList{"settingModeShifted(0)"});
        m_log->events.clear();
    }
    QVERIFY(m_protocol->request(request));
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_log->events.join('\n'), event);
}

void TestSafetyProtocol::errorLogsThroughTheReplySlots_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("multiple");
    QTest::addColumn<QVector<qint64>>("ramAges");
    QTest::newRow("ER01 carries no ages") << QByteArray("ER01") << 1 << QVector<qint64>{-1, -1};
    // ER02 carries an age per RAM entry, which is multiplied by the timestamp multiple: 60 and 5
    // become 600 and 50 with a multiple of 10. With ER01 the age is reported as -1.
    QTest::newRow("ER02 ages") << QByteArray("ER02") << 1 << QVector<qint64>{60, 5};
    QTest::newRow("ER02 ages scaled") << QByteArray("ER02") << 10 << QVector<qint64>{600, 50};
}

void TestSafetyProtocol::errorLogsThroughTheReplySlots()
{
    QFETCH(QByteArray, request);
    QFETCH(int, multiple);
    QFETCH(QVector<qint64>, ramAges);

    // Stored codes come back raised by 64: 1 becomes 65, 0x41 becomes 129 and the flash entry 3
    // becomes 67. The flash entry is expected with age -1 in all rows, although an age of 0 is
    // stored.
    m_emulator->liveData().setErrorLog({{1, 60}, {0x41, 5}}, {{3, 0}});
    // A protocol of its own, because the payload of the error-log request is fixed at
    // construction. It shares the decoder of init(), but the checks read its own log, not m_log.
    PlainSafetyProtocol protocol(nullptr, request);
    protocol.connectCommandDecoder(m_decoder.get());
    ProtocolSignalLog log(&protocol);
    protocol.setTimestampMultiple(multiple);
    KEthernetConnection link;
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    protocol.setConnection(&link);

    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(protocol.readErrorLog());
    QTRY_COMPARE(log.events, QStringList{"errorLogReady"});
    const QDateTime after = QDateTime::currentDateTime();

    const ErrorLogData &data = log.lastErrorLog;
    QCOMPARE(data.errorList(ErrorLogData::RamList),
             (QVector<ErrorLogData::ErrorLog>{{65, ramAges.at(0)}, {129, ramAges.at(1)}}));
    QCOMPARE(data.errorList(ErrorLogData::FlashList), (QVector<ErrorLogData::ErrorLog>{{67, -1}}));
    // The log is stamped when it is received, so its time must lie between the clock readings
    // taken around the exchange.
    QVERIFY(data.updateTime() >= before && data.updateTime() <= after);
    QCOMPARE(m_emulator->requests(), QList<QByteArray>{request});
    // The link is declared after the protocol and is therefore destroyed first; the protocol has
    // to let go of it before the scope ends.
    protocol.detachConnection();
}

void TestSafetyProtocol::detectionLogInRecordedOrder_data()
{
    QTest::addColumn<int>("entries");
    // How far the stored entries are turned in the scanner's memory. The result must not depend on
    // it: entries are expected in the order they were recorded, and an empty log gives an empty
    // vector.
    QTest::addColumn<int>("rotation");
    QTest::newRow("marker after the entries") << 3 << 0;
    QTest::newRow("log wrapped after one entry") << 3 << 1;
    QTest::newRow("full log, marker at entry 5") << 29 << 25;
    QTest::newRow("empty log") << 0 << 7;
}

void TestSafetyProtocol::detectionLogInRecordedOrder()
{
    QFETCH(int, entries);
    QFETCH(int, rotation);

    QList<QByteArray> stored;
    for (int i = 0; i < entries; ++i)
        stored << detection(i % 32 + 1, i % 4, 1000 + i, 1081, 30 + i);
    m_emulator->liveData().setDetectionLog(stored, rotation);
    m_protocol->setTimestampMultiple(2);
    attach(false);
    QVERIFY(m_protocol->readDetectionLog());
    QTRY_COMPARE(m_log->events, QStringList{"detectionLogReady"});

    const QVector<DetectionLogData> &log = m_log->lastDetectionLog;
    QCOMPARE(log.size(), entries);
    for (int i = 0; i < entries; ++i) {
        const DetectionLogData &entry = log.at(i);
        QCOMPARE(entry.master.areaNumber, i % 32 + 1);
        // The higher of the two bits belongs to the first output, the lower to the second: bits 2
        // switch on output 0 alone.
        QCOMPARE(entry.master.outputStates.value(0), bool(i % 4 & 2));
        QCOMPARE(entry.master.outputStates.value(1), bool(i % 4 & 1));
        QCOMPARE(entry.master.minDistances.value(0), 1000 + i);
        // The raw step 1081 stored in the entries must be reported as step 540.
        QCOMPARE(entry.master.steps.value(0), 540);
        // The multiple of 2 set above applies to the age: entry 3, stored with 33, is reported as
        // 66.
        QCOMPARE(entry.age, qint64(2 * (30 + i)));
    }
}

void TestSafetyProtocol::identifierOverARecordedRead_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

void TestSafetyProtocol::identifierOverARecordedRead()
{
    QFETCH(bool, serial);
    attach(serial);
    // Collects the raw bytes next to the protocol, so the expected checksum is built from the wire
    // and not from the recording under test.
    QSignalSpy received(m_link.get(), &KConnection::dataReceived);

    m_protocol->startRecording();
    for (const char *request : {"SR00", "SR01", "NM00"})
        QVERIFY(m_protocol->request(request));
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    m_protocol->stopRecording();
    QVERIFY(m_protocol->request("SR02"));
    QTRY_VERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_log->problems(), QStringList());

    QByteArray bytes;
    // A reply may arrive in several pieces, so the pieces are joined before the frames are cut
    // apart.
    for (const QList<QVariant> &arguments : qAsConst(received))
        bytes += arguments.at(0).toByteArray();
    // The replies as the scanner framed them: the two settings blocks count, the mode change
    // and the block read after the recording do not.
    const QList<QByteArray> frames = bytes.split('\x03');
    // Four replies, each closed by \x03, leave four frames and an empty rest behind the last one.
    QCOMPARE(frames.size(), 5);
    const QByteArray covered = frames.at(0) + '\x03' + frames.at(1) + '\x03';
    // The recording holds the NM reply too; it is left out when the identifier is computed, not
    // when the reply is recorded. SR02 came after stopRecording() and is missing.
    QCOMPARE(m_protocol->recordedReplies().size(), 3);
    QCOMPARE(m_protocol->configurationID(), "0x" + QString::fromLatin1(KCRC32Calculator().calculate(covered, 8)));
}

// Each row compares two recordings by two identifiers: the full form and the short one of
// configurationIDNotFull(). The last two columns say whether the pair must agree in each form.
void TestSafetyProtocol::identifiersOfConstructedRecordings_data()
{
    QTest::addColumn<Recording>("first");
    QTest::addColumn<Recording>("second");
    QTest::addColumn<bool>("sameFull");
    QTest::addColumn<bool>("sameShort");

    const QString info = QString::fromLatin1("SR|" + projectInfo('N', 'D', 'A'));
    const QString address = QStringLiteral("SR|0900192168001001255255255000192168001254");
    // A recording of mode changes must give the same identifiers as no recording at all.
    QTest::newRow("mode changes are left out") << Recording{} << Recording{"NM|00" "00", "NM|00" "00"} << true << true;
    QTest::newRow("the identifier block is left out")
        << Recording{info} << Recording{info, "SR|1800" + QString(16, 'F')} << true << true;
    QTest::newRow("the address block counts in the full form only")
        << Recording{info} << Recording{info, address} << false << true;
    QTest::newRow("the address block counts wherever it stands")
        << Recording{address, info} << Recording{info} << false << true;
    QTest::newRow("the date counts in the full form only")
        << Recording{info} << Recording{QString::fromLatin1("SR|" + projectInfo('N', 'E', 'A'))} << false << true;
    QTest::newRow("the name counts in both")
        << Recording{info} << Recording{QString::fromLatin1("SR|" + projectInfo('M', 'D', 'A'))} << false << false;
    QTest::newRow("the author counts in both")
        << Recording{info} << Recording{QString::fromLatin1("SR|" + projectInfo('N', 'D', 'B'))} << false << false;
    QTest::newRow("the order counts")
        << Recording{"SR|000001", "SR|020002"} << Recording{"SR|020002", "SR|000001"} << false << false;
    QTest::newRow("a read from another command counts")
        << Recording{"SR|000001"} << Recording{"OR|000001"} << false << false;
}

void TestSafetyProtocol::identifiersOfConstructedRecordings()
{
    QFETCH(Recording, first);
    QFETCH(Recording, second);
    QFETCH(bool, sameFull);
    QFETCH(bool, sameShort);

    // startRecording() discards the previous recording, so the second call does not build on the
    // first. Replies are handed over directly as command and data, without a link.
    auto identifiers = [this](const Recording &recording) {
        m_protocol->startRecording();
        for (const QString &reply : recording) {
            const QStringList parts = reply.split('|');
            m_protocol->record(parts.at(0).toLatin1(), parts.at(1).toLatin1());
        }
        m_protocol->stopRecording();
        return qMakePair(m_protocol->configurationID(), m_protocol->configurationIDNotFull());
    };
    const auto a = identifiers(first);
    const auto b = identifiers(second);
    // 0x and exactly eight capital hex digits, leading zeros included.
    const QRegularExpression form(QStringLiteral("^0x[0-9A-F]{8}$"));
    for (const QString &id : {a.first, a.second, b.first, b.second})
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
    QCOMPARE(a.first == b.first, sameFull);
    QCOMPARE(a.second == b.second, sameShort);
    // Computing leaves the recording as it was.
    QCOMPARE(m_protocol->recordedReplies().size(), second.size());
}

void TestSafetyProtocol::emptyRecordingIdentifier()
{
    const QString nothing = "0x" + QString::fromLatin1(KCRC32Calculator().calculate(QByteArray(), 8));
    // The checksum of no bytes is zero, so an empty recording gives a well-formed identifier and
    // not an empty string.
    QCOMPARE(nothing, QStringLiteral("0x00000000"));
    m_protocol->startRecording();
    QCOMPARE(m_protocol->configurationID(), nothing);
    QCOMPARE(m_protocol->configurationIDNotFull(), nothing);
    m_protocol->record("NM", "0000");
    QCOMPARE(m_protocol->configurationID(), nothing);
    QCOMPARE(m_protocol->configurationIDNotFull(), nothing);
}

void TestSafetyProtocol::areaAccess()
{
    // Without a model the accessors answer with zero rows, a null area and an empty vector.
    QCOMPARE(m_protocol->areaRowCount(), 0);
    QVERIFY(m_protocol->remoteArea(0).isNull());
    QVERIFY(m_protocol->areas(AreaTableItem::RemoteAreaType).isEmpty());

    auto table = std::make_unique<AreaTableModel>();
    m_protocol->setAreaModel(table.get());
    QVERIFY(m_protocol->areas(AreaTableItem::LocalAreaType).isEmpty());
    table->setItemCount(3);
    QCOMPARE(m_protocol->areaRowCount(), 3);
    // Rows just below and just above the range 0 to 2 give a null area.
    QVERIFY(m_protocol->remoteArea(-1).isNull());
    QVERIFY(m_protocol->remoteArea(3).isNull());
    const SafetyProtocol::AreaVector remote = m_protocol->areas(AreaTableItem::RemoteAreaType);
    const SafetyProtocol::AreaVector local = m_protocol->areas(AreaTableItem::LocalAreaType);
    QCOMPARE(remote.size(), 3);
    QCOMPARE(local.size(), 3);
    for (int row = 0; row < 3; ++row) {
        // Checked first, as two null pointers would pass the comparisons that follow. Those
        // compare pointers: the protocol hands out the model's own areas, not copies.
        QVERIFY(remote.at(row));
        QCOMPARE(remote.at(row), table->remoteArea(row));
        QCOMPARE(m_protocol->remoteArea(row), table->remoteArea(row));
        QCOMPARE(local.at(row), table->localArea(row));
        QVERIFY(local.at(row) != remote.at(row));
    }

    // A model that went away leaves no rows behind.
    table.reset();
    // The protocol is not told to drop the model here; it has to notice the destruction by itself.
    QCOMPARE(m_protocol->areaRowCount(), 0);
    QVERIFY(m_protocol->remoteArea(0).isNull());
    QVERIFY(m_protocol->areas(AreaTableItem::RemoteAreaType).isEmpty());
}

void TestSafetyProtocol::abortDropsEverything()
{
    attach(false);
    QSignalSpy idle(m_protocol.get(), &AbstractProtocol::allCommandsReceived);
    QVERIFY(call("SM"));
    // SM is in flight and FE02 waits behind it when the abort comes, so both kinds of pending
    // request are covered.
    QVERIFY(call("FE2"));
    m_protocol->abortCommunication();
    QVERIFY(m_protocol->isQueueEmpty());
    QCOMPARE(m_log->events, QStringList{"behavingStrangeError"});
    // The answer to the dropped request finds nothing awaited: it moves nothing on and starts
    // nothing else. A marker request queued now is the next on the wire, and its answer is
    // the only one taken.
    QVERIFY(call("FS"));
    QTRY_COMPARE(idle.count(), 1);
    // SM had already left and stays in the list; FE02 was dropped while waiting and never reached
    // the scanner.
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"SM00000000", "FS00"}));
    QCOMPARE(m_log->events.first(), QStringLiteral("behavingStrangeError"));
    for (const QString &event : qAsConst(m_log->events))
        QVERIFY2(!event.startsWith(QLatin1String("settingMode")), qPrintable(event));
}

void TestSafetyProtocol::silentReplySentAgain()
{
    // Swallows one reply: the request is recorded by the emulator but not answered, and the repeat
    // of FE02 gets its answer.
    m_emulator->faults().addOnCommand("FE02", EmulatorFaults::Kind::Silence);
    // Short enough to wait out the lost reply, far above what the second one takes on a
    // loaded machine.
    m_protocol->setReplyTimeoutForTests(1000);
    attach(true);
    QVERIFY(call("FE2"));
    QTRY_COMPARE(m_log->count("flashWriteEnded(2)"), 1);
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"FE02", "FE02"}));
    // One lapse gives one warning, and the repeated request succeeds without any further problem
    // being logged.
    QCOMPARE(m_log->problems(), QStringList{"warning:Connection:Timeout failed count 1"});
}

QTEST_GUILESS_MAIN(TestSafetyProtocol)
#include "tst_safetyprotocol.moc"
