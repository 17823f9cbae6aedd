// Logs, scans, sensor information and the pace of replies as the emulated scanner sends
// them: lengths per firmware, the fields a test sets, clearing, and the schedule of
// areas, outputs and errors in the scan status.
#include "emulatortestclient.h"
#include "scanneremulator.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <memory>


// Checks the scanner emulator's changing replies over a real TCP connection. A test builds its own
// emulator and client through becomeScanner(), changes the emulator directly through liveData() or
// setReplyDelay(), then reads the effect back as protocol text with request(). A reply starts with
// the echoed four-character command and a two-digit status, so mid(6) is where its data begins.
// Both objects are shared through the two members, which cleanup() empties after a test function
// or data row.
class TestScannerEmulatorLiveData : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void lengthsPerFirmware_data();
    void lengthsPerFirmware();
    void errorLogCarriesCodesAndAges();
    void detectionLogKeepsItsMarker();
    void scanStatusFollowsTheSchedule();
    void scanDistancesCanBeSet();
    void replyDelaySetsThePace();

private:
    void becomeScanner(EmulatorModel model, int versionType);

    // Declared before the client, so that on destruction, which runs in reverse order, the client
    // goes while the emulator still exists. cleanup() keeps the same order.
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorTestClient> m_client;
};

void TestScannerEmulatorLiveData::cleanup()
{
    m_client.reset();
    m_emulator.reset();
}

// emulateScanner() comes before start(), so the model is settled before anything can connect, and
// tcpPort() is read only once the emulator is running. Calling this again within a test would
// replace both objects.
void TestScannerEmulatorLiveData::becomeScanner(EmulatorModel model, int versionType)
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->emulateScanner(model, versionType));
    QVERIFY(m_emulator->start());
    m_client = std::make_unique<EmulatorTestClient>();
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
}

// Qt Test calls this before lengthsPerFirmware() and runs that function once per row. QFETCH looks
// columns up by name and type, so a renamed or retyped column has to change in both places.
void TestScannerEmulatorLiveData::lengthsPerFirmware_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("statusWidth"); // characters of status fields before the padding
    QTest::addColumn<int>("scanData");    // AR reply data after the command
    QTest::addColumn<bool>("errorLog2");
    QTest::addColumn<bool>("information");

    // The status width does not simply grow with the version type: type 7 has 34 characters, type
    // 8 has 33 again. For RV 2 the whole reply is 6 + 32 + 7 + 4324 = 4369 characters, which is
    // scanData plus the two characters of the echoed "AR".
    QTest::newRow("RV 0") << EmulatorModel::RV << 0 << 23 << 4367 << false << false;
    QTest::newRow("RV 1") << EmulatorModel::RV << 1 << 23 << 4367 << false << false;
    QTest::newRow("RV 2") << EmulatorModel::RV << 2 << 32 << 4367 << false << false;
    QTest::newRow("RV 4") << EmulatorModel::RV << 4 << 33 << 4367 << false << false;
    QTest::newRow("RV 5") << EmulatorModel::RV << 5 << 33 << 4367 << true << false;
    QTest::newRow("RV 6") << EmulatorModel::RV << 6 << 33 << 4367 << true << false;
    QTest::newRow("RV 7") << EmulatorModel::RV << 7 << 34 << 4367 << true << false;
    QTest::newRow("RV 8") << EmulatorModel::RV << 8 << 33 << 4367 << true << false;
    QTest::newRow("RVA 1") << EmulatorModel::RVA << 1 << 71 << 4399 << true << true;
    QTest::newRow("RVA 2") << EmulatorModel::RVA << 2 << 71 << 4399 << true << true;
}

void TestScannerEmulatorLiveData::lengthsPerFirmware()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(int, statusWidth);
    QFETCH(int, scanData);
    QFETCH(bool, errorLog2);
    QFETCH(bool, information);
    becomeScanner(model, versionType);

    // The sizes leave out two characters of the echoed command, here and below. Distances take
    // 1081 x 4 = 4324 digits at the end, so the padding is 16 characters for RV 0 (4367 - 4 - 4324
    // - 23) and none for RVA.
    const QByteArray first = m_client->request("AR00");
    QVERIFY(first.startsWith("AR0000"));
    QCOMPARE(first.size() - 2, scanData);
    const QByteArray second = m_client->request("AR00");
    QCOMPARE(second.size() - 2, scanData);
    // Behind the status fields only padding "0" comes before the distances; the status
    // counter (from 2.0 on) tells two scans apart.
    const QByteArray padding = first.mid(6 + statusWidth, scanData - 4 - 4324 - statusWidth);
    QCOMPARE(padding, QByteArray(padding.size(), '0'));
    // The eight characters after the first 23 hold the counter. With a width of 23 they fall into
    // the padding and must be equal in both scans; from 32 on they must differ.
    QCOMPARE(first.mid(6 + 23, 8) != second.mid(6 + 23, 8), statusWidth >= 32);

    QCOMPARE(m_client->request("ER01").size() - 2, 516);
    const QByteArray log2 = m_client->request("ER02");
    // A refused command still gives six characters, "ER02" and status 60, hence 4. An accepted one
    // adds 512 digits of codes and 512 digits of ages: 6 + 1024 - 2 = 1028.
    QCOMPARE(log2.size() - 2, errorLog2 ? 1028 : 4);
    if (!errorLog2)
        QCOMPARE(log2, QByteArray("ER0260"));
    QCOMPARE(m_client->request("DL00").size() - 2, 1924);

    const QByteArray info = m_client->request("SI00");
    const QByteArray version = m_client->request("CV00");
    if (information) {
        QVERIFY(info.startsWith("SI0000"));
        QCOMPARE(info.size() - 2, 95);
        QCOMPARE(version, QByteArray("CV00000102"));
    } else {
        QCOMPARE(info, QByteArray("SI0060"));
        QCOMPARE(version, QByteArray("CV0060"));
    }
}

void TestScannerEmulatorLiveData::errorLogCarriesCodesAndAges()
{
    becomeScanner(EmulatorModel::RV, 5);
    // The first list fills the first 256 digits of codes, the second list the next 256. Codes are
    // four hex digits, so 0x41 and 0x12 read "00410012" and 62 empty entries follow as 248 zeros.
    m_emulator->liveData().setErrorLog({{0x41, 60}, {0x12, 3600}}, {{0x07, 0}});
    const QByteArray log1 = m_client->request("ER01").mid(6);
    QCOMPARE(log1.left(8), QByteArray("00410012"));
    QCOMPARE(log1.mid(8, 248), QByteArray(248, '0'));
    QCOMPARE(log1.mid(256, 4), QByteArray("0007"));
    const QByteArray log2 = m_client->request("ER02").mid(6);
    // ER02 repeats the codes of ER01 and appends ages of eight hex digits: 60 is 0000003C and 3600
    // is 00000E10.
    QCOMPARE(log2.left(512), log1);
    QCOMPARE(log2.mid(512, 16), QByteArray("0000003C00000E10"));

    // EC00 has to clear ages as well as codes, which is why the longer log is the one read
    // afterwards.
    QCOMPARE(m_client->request("EC00"), QByteArray("EC0000"));
    QCOMPARE(m_client->request("ER02"), "ER0200" + QByteArray(1024, '0'));
}

void TestScannerEmulatorLiveData::detectionLogKeepsItsMarker()
{
    becomeScanner(EmulatorModel::RV, 7);
    const QByteArray a = QByteArray("00030100004380000000").leftJustified(64, '0');
    const QByteArray b = QByteArray("01020200008600000000").leftJustified(64, '0');
    const QByteArray c = QByteArray("02010300010000000000").leftJustified(64, '0');
    const QByteArray marker(64, 'F');

    // The log has 1920 / 64 = 30 slots. Unturned, the entries start at slot 0 and the marker of F
    // characters stands right behind the newest.
    m_emulator->liveData().setDetectionLog({a, b, c});
    QByteArray log = m_client->request("DL00").mid(6);
    QCOMPARE(log.left(64 * 4), a + b + c + marker);

    // Turned by two slots: the oldest entry follows the marker and the free slots.
    m_emulator->liveData().setDetectionLog({a, b, c}, 2);
    log = m_client->request("DL00").mid(6);
    // With a turn of two, a and b move to slots 28 and 29, c wraps round to slot 0 and the marker
    // follows in slot 1.
    QCOMPARE(log.left(128), c + marker);
    QCOMPARE(log.right(128), a + b);

    QCOMPARE(m_client->request("DC00"), QByteArray("DC0000"));
    QCOMPARE(m_client->request("DL00").mid(6), QByteArray(1920, 'F'));
}

void TestScannerEmulatorLiveData::scanStatusFollowsTheSchedule()
{
    becomeScanner(EmulatorModel::RVA, 1);
    QSet<QByteArray> areas;
    QSet<QByteArray> ossd;
    QSet<QByteArray> errors;
    QSet<QByteArray> detectionSteps;
    QSet<QByteArray> outputs;
    // Values are gathered in sets, so the test depends on which states occur within 32 scans, not
    // on their order or length. A schedule with a longer cycle would need more scans here.
    for (int scan = 0; scan < 32; ++scan) {
        const QByteArray status = m_client->request("AR00").mid(6, 71);
        QCOMPARE(status.left(1), QByteArray("1"));
        areas << status.mid(1, 2);
        errors << status.mid(3, 3);
        ossd << status.mid(7, 2);
        detectionSteps << status.mid(39, 4);
        // The output pairs (protection 1, warning 1, protection 2, warning 2, muting, reset
        // request), a "1" for an output that is off: all protection outputs are off while
        // something is detected, and the warning outputs with them.
        outputs << status.mid(7, 12);
        // Compared within one reply, since the sets alone could not show that both fields change
        // together: "FFFF" stands for no detection, and the first output pair is off exactly when
        // another value is there.
        QCOMPARE(status.mid(7, 2) == "11", status.mid(39, 4) != "FFFF");
    }
    QCOMPARE(areas, (QSet<QByteArray>{"01", "02", "03", "04"}));
    QCOMPARE(ossd, (QSet<QByteArray>{"11", "00"}));
    // In pairs, the second value is 00 11 00 11 00 00, only the warning outputs off; the third is
    // 11 11 11 11 00 11, with the reset request off too.
    QCOMPARE(outputs, (QSet<QByteArray>{"000000000000", "001100110000", "111111110011"}));
    QCOMPARE(errors, (QSet<QByteArray>{"000", "11E"}));
    QVERIFY(detectionSteps.contains("FFFF"));
    QCOMPARE(detectionSteps.size(), 2);
}

void TestScannerEmulatorLiveData::scanDistancesCanBeSet()
{
    becomeScanner(EmulatorModel::RV, 0);
    m_emulator->liveData().setScanDistances(QVector<int>(1081, 0x1234));
    const QByteArray scan = m_client->request("AR00");
    QCOMPARE(scan.right(4324), QByteArray("1234").repeated(1081));
}

void TestScannerEmulatorLiveData::replyDelaySetsThePace()
{
    becomeScanner(EmulatorModel::RV, 7);
    m_emulator->setReplyDelay(60);
    QElapsedTimer clock;
    // Started after connecting, so only the two replies count. They are requested one after the
    // other and take 2 x 60 = 120 ms; 115 leaves a little room for timer rounding. With no upper
    // limit, a slow machine cannot fail this.
    clock.start();
    QVERIFY(m_client->request("AR00").startsWith("AR0000"));
    QVERIFY(m_client->request("AR00").startsWith("AR0000"));
    QVERIFY2(clock.elapsed() >= 115, QByteArray::number(clock.elapsed()).constData());
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestScannerEmulatorLiveData)
#include "tst_scanneremulatorlivedata.moc"
