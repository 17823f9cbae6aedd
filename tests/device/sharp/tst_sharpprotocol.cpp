/*
 * Tests the Sharp protocol engine over real TCP and pseudo-terminal links against an emulated
 * scanner in the same program. Before each test, a fixture starts an emulator with scripted
 * answers, connects the engine to it and turns the engine's reply signals into text lines. A test
 * changes a handler or adds a fault, queues requests, lets the event loop run until an expected
 * signal or line appears, and then compares three things: the lines, the requests the emulator
 * saw, and the warnings or events of the recorder. The last test replaces the scripted answers
 * with the emulator's own scanner model.
 */
#include "device/link/kethernetconnection.h"
#include "device/link/kserialconnection.h"
#include "device/sharp/sharpprotocol.h"
#include "device/sharp/sharpprotocolcommand.h"
#include "emulatorframing.h"
#include "linktestsupport.h"
#include "protocoltestsupport.h"
#include "scanneremulator.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// One record becomes "id/value/name/suffix" and records are parted by a space. Empty fields keep
// their slashes, so "Window/beta//" has an id and a value but no name or suffix.
QString entries(const QVector<SharpGeneralData> &list)
{
    QStringList out;
    for (const SharpGeneralData &data : list)
        out << QStringList{data.id, data.value, data.name, data.suffix}.join(QLatin1Char('/'));
    return out.join(QLatin1Char(' '));
}

// A handler returns a list because it may give no answer or several; this wraps the usual single
// one. The payload is written without '#', CRC digits or line end.
QList<QByteArray> reply(const QByteArray &payload)
{
    return QList<QByteArray>{payload};
}
}

// The fixture members are built anew by init() and torn down by cleanup() around each test
// function and each of its data rows, so handlers, faults and retry settings do not carry over.
// The test object itself lives through the whole run.
class TestSharpProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() by name around the tests, and takes a slot ending in
    // "_data" as the table for the slot of the same name. Other private slots run as tests, so
    // helpers such as attach() must stay outside this section.
    void init();
    void cleanup();
    void commandsBecomeSignals_data();
    void commandsBecomeSignals();
    void stxFramesOnTheSameLinkIgnored();
    void brokenFrameSentAgain();
    void unknownCommandRefusedWithoutReport();
    void statusErrorReported_data();
    void statusErrorReported();
    void contaminationPairCutShortAskedAgain();
    void lateReadsOfNeighbouringEntries();
    void repeatedAnswerOfAnotherEntry();
    void emulatedScanner_data();
    void emulatedScanner();

private:
    void attach(KConnection *link);

    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<KEthernetConnection> m_link;
    std::unique_ptr<SharpProtocol> m_protocol;
    std::unique_ptr<SharpProtocolCommand> m_decoder;
    QStringList m_lines;
    // Replaced on each init() and not touched by cleanup(), so use it only within a test.
    EngineRecorder *m_recorder = nullptr;
};

// Builds the chain from the emulator up to the recorded lines. The engine gets its link last, when
// the decoder and the listeners are already in place.
void TestSharpProtocol::init()
{
    m_emulator = startEmulator();
    QVERIFY(m_emulator);
    m_emulator->setSharpHandler("IN", [](const QByteArray &) {
        return reply("IN00:product_name,s=RV-100:device_state,d=3");
    });
    // A configuration entry is "id,letter and digits": "reserved_1,H04" is later seen as id
    // reserved_1, name H and suffix 04.
    m_emulator->setSharpHandler("CL", [](const QByteArray &) { return reply("CL00:reserved_1,H04:developer_mode,H01"); });
    // The answer to the read of an entry names that entry.
    m_emulator->setSharpHandler("CR", [](const QByteArray &payload) { return reply("CR00:" + payload.mid(2) + "=beta"); });
    // Status 66 on purpose: for an entry write it still counts as done, and the tests below expect
    // a plain "CW" line.
    m_emulator->setSharpHandler("CW", [](const QByteArray &) { return reply("CW66"); });
    // Four hex digits make a value and two values a pair, so this reads as 1,2 and 10,11.
    m_emulator->setSharpHandler("GT", [](const QByteArray &) { return reply("GT00:t1:t2:00010002000A000B"); });
    m_emulator->setSharpHandler("PD", [](const QByteArray &) { return reply("PD00"); });
    m_emulator->setSharpHandler("PE", [](const QByteArray &) { return reply("PE00"); });

    m_link = std::make_unique<KEthernetConnection>();
    QVERIFY(m_link->open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    // An open socket on this side does not yet mean the emulator has taken the connection, so run
    // the event loop until it counts the client.
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);

    m_protocol = std::make_unique<SharpProtocol>();
    m_protocol->setReplyTimeoutForTests(2000);
    m_decoder = std::make_unique<SharpProtocolCommand>();
    // The engine works with a decoder that the fixture owns, which is why cleanup() destroys the
    // engine first.
    m_protocol->setSharpProtocolCommand(m_decoder.get());
    m_recorder = new EngineRecorder(m_protocol.get());
    // The list belongs to the test object, which outlives a single test, so the lines of the test
    // before would still be in it.
    m_lines.clear();
    SharpProtocol *protocol = m_protocol.get();
    // The connections end with the engine in cleanup(). The next init() connects a new engine, so
    // no reply is recorded twice.
    connect(protocol, &SharpProtocol::onSharpINCommandDone, this,
            [this](const QVector<SharpGeneralData> &list) { m_lines << QStringLiteral("IN:") + entries(list); });
    connect(protocol, &SharpProtocol::onSharpCLReadCommandDone, this,
            [this](const QVector<SharpGeneralData> &list) { m_lines << QStringLiteral("CL:") + entries(list); });
    connect(protocol, &SharpProtocol::onSharpCRCommandDone, this,
            [this](const SharpGeneralData &data) { m_lines << QStringLiteral("CR:") + entries({data}); });
    connect(protocol, &SharpProtocol::onSharpGTReadCommandDone, this, [this](const SharpGTData &gt) {
        m_lines << QStringLiteral("GT:%1/%2/%3,%4/%5,%6")
                       .arg(gt.firstText, gt.secondText)
                       .arg(gt.firstHexValueAt(0))
                       .arg(gt.secondHexValueAt(0))
                       .arg(gt.firstHexValueAt(1))
                       .arg(gt.secondHexValueAt(1));
    });
    connect(protocol, &SharpProtocol::onSharpPDReadCommandDone, this, [this] { m_lines << QStringLiteral("PD"); });
    connect(protocol, &SharpProtocol::onSharpPEReadCommandDone, this, [this] { m_lines << QStringLiteral("PE"); });
    connect(protocol, &SharpProtocol::onSharpCWReadCommandDone, this, [this] { m_lines << QStringLiteral("CW"); });
    attach(m_link.get());
}

// Takes down the engine before the decoder and the link it was given, and the emulator last.
// Leaving this to the member destructors would go in reverse order of declaration, with the
// decoder gone before the engine. After an init() that stopped early some pointers are null, and
// reset() accepts that.
void TestSharpProtocol::cleanup()
{
    m_protocol.reset();
    m_decoder.reset();
    m_link.reset();
    m_emulator.reset();
}

// Also called by tests on an engine that already has the TCP link from init(), to move it to
// another link.
void TestSharpProtocol::attach(KConnection *link)
{
    m_protocol->setConnection(link);
}

void TestSharpProtocol::commandsBecomeSignals_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

// Sends one request of each kind in a single queue and checks that each reply comes out as its own
// signal, in the order sent, over either link.
void TestSharpProtocol::commandsBecomeSignals()
{
    QFETCH(bool, serial);
    KSerialConnection port;
    if (serial) {
        QVERIFY(port.open(m_emulator->ptyPath(), 115200));
        // From here on the engine talks through the pseudo-terminal; the TCP link stays open but
        // unused.
        attach(&port);
    }
    const QList<QByteArray> requests{"IN", "CL", "CRWindow", "CWWindow=12=3", "GT0", "PD", "PE"};
    for (const QByteArray &request : requests)
        m_protocol->enqueueCommand(request);
    // The requests are queued without running the event loop in between, so the queue is expected
    // to run empty just once.
    QTRY_COMPARE(m_recorder->count(QStringLiteral("allCommandsSent")), 1);

    QCOMPARE(m_emulator->requests(), requests);
    QCOMPARE(m_lines, (QStringList{
                          "IN:product_name/RV-100/s/ device_state/3/d/", // values exact, without CRC digits
                          "CL:reserved_1//H/04 developer_mode//H/01",
                          "CR:Window/beta//",
                          "CW",
                          "GT:t1/t2/1,2/10,11",
                          "PD",
                          "PE",
                      }));
    // The written value is what followed the first '=' of the awaited request.
    QCOMPARE(m_protocol->lastWrittenData(), QByteArray("12=3"));
    // Taken from the answer "CR00:Window=beta". The write, measurement and mode replies that came
    // later have not replaced it.
    QCOMPARE(m_protocol->lastReadData(), QByteArray("beta"));
    QVERIFY(m_recorder->warnings().isEmpty());
    // The serial port is a local object and is gone before cleanup() destroys the engine, so the
    // engine must let go of it here.
    m_protocol->detachConnection();
}

// Puts a frame of the other framing, with the same command letters, ahead of the real answer. It
// must yield no line, no warning and no second request.
void TestSharpProtocol::stxFramesOnTheSameLinkIgnored()
{
    m_emulator->setSharpHandler("IN", [this](const QByteArray &) {
        m_emulator->sendRaw(EmulatorFraming::stxFrame("IN0000"));
        return reply("IN00:product_name,s=RV-100");
    });
    m_protocol->enqueueCommand("IN");
    QTRY_COMPARE(m_lines, QStringList{"IN:product_name/RV-100/s/"});
    QCOMPARE(m_emulator->requests(), QList<QByteArray>{"IN"});
    QVERIFY(m_recorder->warnings().isEmpty());
}

// A reply with a bad CRC counts as one failed reception, and the request goes out a second time.
void TestSharpProtocol::brokenFrameSentAgain()
{
    int calls = 0;
    m_emulator->setSharpHandler("PD", [&](const QByteArray &) {
        if (calls++ == 0) {
            // Built by hand because a handler's return value would be framed correctly. The digits
            // are computed over '#' and the payload and then put in lower case, which breaks the
            // match only as long as they contain a letter.
            m_emulator->sendRaw("#PD00" + EmulatorFraming::crcText("#PD00").toLower() + "\n");
            // An empty list keeps the emulator from adding a regular answer behind the broken
            // frame.
            return QList<QByteArray>();
        }
        return reply("PD00");
    });
    m_protocol->enqueueCommand("PD");
    QTRY_COMPARE(m_lines, QStringList{"PD"});
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"PD", "PD"}));
    QCOMPARE(m_recorder->warnings(), QStringList{"Connection:Reception failed count 1"});
}

// The answer is well formed and has status 00, so it is the command itself that gets refused. The
// engine sends the request again until its default limit is reached, and no errorDetected event is
// raised.
void TestSharpProtocol::unknownCommandRefusedWithoutReport()
{
    m_emulator->setSharpHandler("ZZ", [](const QByteArray &) { return reply("ZZ00:x"); });
    m_protocol->enqueueCommand("ZZ");
    QTRY_COMPARE(m_recorder->count(QStringLiteral("retryCountError")), 1);
    // Five transmissions go with four warnings and a single retryCountError.
    QCOMPARE(m_emulator->requests().size(), 5);
    QCOMPARE(m_recorder->warnings().size(), 4);
    for (const QString &event : qAsConst(m_recorder->events))
        QVERIFY2(!event.startsWith(QLatin1String("errorDetected")), qPrintable(event));
    QVERIFY(m_lines.isEmpty());
}

void TestSharpProtocol::statusErrorReported_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("naming the entry") << QByteArray("CR60:a=b");
    // Without an entry named, the answer is still the one to the read awaited.
    QTest::newRow("naming no entry") << QByteArray("CR60");
}

// A status other than 00 must be reported with the complete reply, and must leave no read value
// behind.
void TestSharpProtocol::statusErrorReported()
{
    QFETCH(QByteArray, answer);
    m_emulator->setSharpHandler("CR", [answer](const QByteArray &) { return reply(answer); });
    // Lowers the limit so that the engine gives up early instead of going through the default
    // number of tries.
    m_protocol->setMaxRetryCount(1);
    m_protocol->enqueueCommand("CRa");
    QTRY_COMPARE(m_recorder->count(QStringLiteral("retryCountError")), 1);
    // The event holds the command, then the reply with its CRC digits, then the status. For the
    // answer "CR60" it reads "errorDetected:StatusError:CRCR60", the digits and ":60".
    const QByteArray content = answer + EmulatorFraming::crcText("#" + answer);
    QVERIFY(m_recorder->events.contains(QStringLiteral("errorDetected:StatusError:CR") + QString::fromLatin1(content)
                                        + QStringLiteral(":60")));
    QVERIFY(m_protocol->lastReadData().isEmpty());
}

void TestSharpProtocol::contaminationPairCutShortAskedAgain()
{
    // The first answer ends its last pair with half a value: read on, its second value would be
    // made of that half and two of the CRC digits.
    int calls = 0;
    // A pair takes 8 hex digits. The first answer has 14, one pair and 6 more, and is refused; the
    // second has 16.
    m_emulator->setSharpHandler("GT", [&calls](const QByteArray &) {
        return reply(calls++ == 0 ? "GT00:t1:t2:00010002000A00" : "GT00:t1:t2:00010002000A000B");
    });
    m_protocol->enqueueCommand("GT0");
    QTRY_COMPARE(m_recorder->count(QStringLiteral("allCommandsSent")), 1);
    QCOMPARE(m_lines, QStringList{"GT:t1/t2/1,2/10,11"});
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"GT0", "GT0"}));
    QCOMPARE(m_recorder->warnings(), QStringList{"Connection:Reception failed count 1"});
    // The event ends in a bare ':' because a length error comes with an empty status.
    const QByteArray cut = "GT00:t1:t2:00010002000A00";
    QVERIFY(m_recorder->events.contains(QStringLiteral("errorDetected:CommandLengthError:GT")
                                        + QString::fromLatin1(cut + EmulatorFraming::crcText("#" + cut))
                                        + QLatin1Char(':')));
}

// Reads of different entries share their command: the late second answer to one entry's read is
// never taken for the read of the next entry, also when that read is answered late as well.
void TestSharpProtocol::lateReadsOfNeighbouringEntries()
{
    // The value is made from the id, so a line such as "CR:b/va//" would show an answer credited
    // to the wrong read.
    m_emulator->setSharpHandler("CR", [](const QByteArray &payload) {
        const QByteArray id = payload.mid(2);
        return reply("CR00:" + id + "=v" + id);
    });
    // The answers to the first transmission of the reads of a and b are held until the engine
    // has sent that read again.
    m_emulator->faults().addOnCommand("CRa", EmulatorFaults::Kind::Late, 1, "+1");
    m_emulator->faults().addOnCommand("CRb", EmulatorFaults::Kind::Late, 1, "+1");
    for (const QByteArray &request : {QByteArray("CRa"), QByteArray("CRb"), QByteArray("CRc")})
        m_protocol->enqueueCommand(request);
    QTRY_COMPARE(m_lines.size(), 3);
    // Every answer still owed arrives before the answer to a marker request sent now.
    m_protocol->enqueueCommand("PD");
    QTRY_VERIFY(m_lines.endsWith(QStringLiteral("PD")));
    // An answer taken twice would add a line ahead of "PD". The reads of a and b went out twice,
    // yet each gives a single line.
    QCOMPARE(m_lines, (QStringList{"CR:a/va//", "CR:b/vb//", "CR:c/vc//", "PD"}));
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"CRa", "CRa", "CRb", "CRb", "CRc", "PD"}));
    QCOMPARE(m_recorder->count(QStringLiteral("retryCountError")), 0);
}

// The scanner answers the read of one entry twice: the second answer names that entry and is
// never taken for the read of the next one, whose own answer comes right behind it.
void TestSharpProtocol::repeatedAnswerOfAnotherEntry()
{
    m_emulator->setSharpHandler("CR", [](const QByteArray &payload) {
        const QByteArray id = payload.mid(2);
        const QByteArray answer = "CR00:" + id + "=v" + id;
        // Only entry a is answered twice, so the surplus answer arrives while the read of b is the
        // one awaited.
        return id == "a" ? QList<QByteArray>{answer, answer} : reply(answer);
    });
    m_protocol->enqueueCommand("CRa");
    m_protocol->enqueueCommand("CRb");
    QTRY_COMPARE(m_recorder->count(QStringLiteral("allCommandsSent")), 1);
    // Every answer still on its way arrives before the answer to a marker request sent now.
    m_protocol->enqueueCommand("PD");
    QTRY_VERIFY(m_lines.endsWith(QStringLiteral("PD")));
    QCOMPARE(m_lines, (QStringList{"CR:a/va//", "CR:b/vb//", "PD"}));
    // The surplus answer has not overwritten the value of the read that followed.
    QCOMPARE(m_protocol->lastReadData(), QByteArray("vb"));
    QCOMPARE(m_emulator->requests(), (QList<QByteArray>{"CRa", "CRb", "PD"}));
    // Dropping the surplus answer is not a failed reception, and as the requests show, it does not
    // make the engine repeat a read.
    QVERIFY(m_recorder->warnings().isEmpty());
}

void TestSharpProtocol::emulatedScanner_data()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("tcp") << false;
    QTest::newRow("pty") << true;
}

// Runs the engine against a second emulator with its own scanner model, and takes the expected
// values from that emulator instead of from fixed text.
void TestSharpProtocol::emulatedScanner()
{
    QFETCH(bool, serial);
    ScannerEmulator scanner;
    QVERIFY(scanner.start());
    QVERIFY(scanner.emulateScanner(EmulatorModel::RV, 7));
    // Both links are declared outside the branches because the engine uses one of them until the
    // detach at the end.
    KSerialConnection port;
    KEthernetConnection socket;
    if (serial) {
        QVERIFY(port.open(scanner.ptyPath(), 115200));
        attach(&port);
    } else {
        QVERIFY(socket.open(QStringLiteral("127.0.0.1"), scanner.tcpPort()));
        attach(&socket);
    }
    // Filled by the lambdas below through references, so these must stay in scope while replies
    // can still arrive.
    QVector<SharpGeneralData> information;
    QVector<SharpGeneralData> configuration;
    SharpGTData measurement;
    connect(m_protocol.get(), &SharpProtocol::onSharpINCommandDone, this,
            [&information](const QVector<SharpGeneralData> &list) { information = list; });
    connect(m_protocol.get(), &SharpProtocol::onSharpCLReadCommandDone, this,
            [&configuration](const QVector<SharpGeneralData> &list) { configuration = list; });
    connect(m_protocol.get(), &SharpProtocol::onSharpGTReadCommandDone, this,
            [&measurement](const SharpGTData &data) { measurement = data; });

    // The order matters: the write of reserved_4 comes before the read of the same entry, so the
    // read must return the value just written, and the measurement is asked for before the closing
    // PE.
    const QList<QByteArray> requests{"IN", "CL", "PD", "CWreserved_4=0003", "CRreserved_4", "GT0", "PE"};
    for (const QByteArray &request : requests)
        m_protocol->enqueueCommand(request);
    QTRY_COMPARE(m_recorder->count(QStringLiteral("allCommandsSent")), 1);
    QVERIFY2(m_recorder->warnings().isEmpty(), qPrintable(m_recorder->warnings().join('\n')));
    QCOMPARE(scanner.requests(), requests);

    // Values compared exactly by the pages that read them.
    // An information entry is "name,kind=value": the record's id is the parameter name, its name
    // the kind letter.
    QHash<QString, QString> values;
    // Keyed by parameter name, so a repeated name would keep its last value.
    for (const SharpGeneralData &entry : qAsConst(information)) {
        QCOMPARE(entry.name.size(), 1);
        values.insert(entry.id, entry.value);
    }
    QCOMPARE(values.value(QStringLiteral("product_name")), QString::fromLatin1(scanner.firmware().modelText));
    QCOMPARE(values.value(QStringLiteral("firmware_version")), QString::fromLatin1(scanner.firmware().firmwareText));
    QVERIFY(!values.value(QStringLiteral("device_state")).isEmpty());
    QCOMPARE(values.value(QStringLiteral("device_state")).size(), 1);
    QVERIFY(configuration.size() > 1);
    QCOMPARE(configuration.first().id, QStringLiteral("developer_mode"));
    QCOMPARE(m_protocol->lastWrittenData(), QByteArray("0003"));
    QCOMPARE(m_protocol->lastReadData(), QByteArray("0003"));
    const QList<int> readings = scanner.sharpReadings();
    // The lengths are compared first because secondHexValueAt() gives 0 past the end, which would
    // hide a missing value behind a reading of 0.
    QCOMPARE(measurement.secondValues.size(), readings.size());
    for (int i = 0; i < readings.size(); ++i)
        QCOMPARE(measurement.secondHexValueAt(i), readings.at(i));
    m_protocol->detachConnection();
}

// Gives the test a core application without a GUI; its event loop is what the links and the QTRY
// macros run on.
QTEST_GUILESS_MAIN(TestSharpProtocol)
#include "tst_sharpprotocol.moc"
