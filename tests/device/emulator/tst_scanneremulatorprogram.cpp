// The emulator by hand: the program prints where it listens, answers as the scanner it
// was told to be and logs requests without their passwords; and an MZC scanner, whose
// requests it stores and echoes as sent.
#include "emulatortestclient.h"
#include "scanneremulator.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

// Runs the emulator in two ways: as a separate program, watched through its output and exit code,
// and as an object inside the test for the MZC model. The program tests start the built binary
// with arguments, take port and pty path from what it prints, and talk to it as a client would.
// The MZC test can also look directly at the stored state after its requests.
class TestScannerEmulatorProgram : public QObject
{
    Q_OBJECT

private slots:
    void programPrintsPortAndPathAndAnswers();
    void programRefusesUnknownScanners_data();
    void programRefusesUnknownScanners();
    void mzcRequestsAreStoredAndEchoed();

private:
    // ZW_BINARY_DIR must be a string literal supplied by the build, because it is joined with the
    // path at compile time.
    static QString program() { return QStringLiteral(ZW_BINARY_DIR "/bin/zw_scanner_emulator"); }
};

void TestScannerEmulatorProgram::programPrintsPortAndPathAndAnswers()
{
    QProcess process;
    process.start(program(), {QStringLiteral("--model"), QStringLiteral("RV"), QStringLiteral("--version-type"),
                              QStringLiteral("7"), QStringLiteral("--password"), QStringLiteral("24681357")});
    QVERIFY2(process.waitForStarted(TestWaits::programMs), qPrintable(process.errorString()));
    QByteArray out;
    // Reading drains the process's buffer, so the pieces are collected in out, which later checks
    // search as a whole. "Serial: " may arrive before the rest of its line, hence the second wait
    // for a line end.
    QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).contains("Serial: "), TestWaits::programMs);
    QTRY_VERIFY((out += process.readAllStandardOutput()).endsWith('\n'));

    const QRegularExpressionMatch tcp = QRegularExpression(QStringLiteral("TCP: 127\\.0\\.0\\.1:(\\d+)\\n"))
                                            .match(QString::fromLatin1(out));
    const QRegularExpressionMatch serial = QRegularExpression(QStringLiteral("Serial: (\\S+)\\n"))
                                               .match(QString::fromLatin1(out));
    QVERIFY2(tcp.hasMatch() && serial.hasMatch(), out.constData());

    EmulatorTestClient client;
    QVERIFY(client.connectTcp(quint16(tcp.captured(1).toUInt())));
    // A frame written out by hand, so that framing is checked without the client's own encoder.
    // The length counts the whole frame: 1 + 4 + 4 + 4 + 1 = 14 = 000E, and two more for the
    // status in the reply, 0010. The literals are split because a hex escape would otherwise
    // swallow the digits after it.
    client.send(QByteArray("\x02" "000ENM00DDB9" "\x03"));
    QCOMPARE(client.nextFrame(), QByteArray("\x02" "0010NM0000076F" "\x03"));
    QCOMPARE(client.request("SM24681357"), QByteArray("SM2468135700"));
    QVERIFY(client.request("VR00").mid(4).contains("2.04"));

    EmulatorTestClient pty;
    QVERIFY(pty.openPty(serial.captured(1)));
    QCOMPARE(pty.request("NM00"), QByteArray("NM0000"));

    // Output arrives with a delay. VR00 was sent after the SM request, so once its line is there
    // the SM line is too, and the password check below cannot pass merely by looking too early.
    QTRY_VERIFY((out += process.readAllStandardOutput()).contains("request VR00"));
    QVERIFY(out.contains("request NM00 (4 bytes)"));
    QVERIFY(out.contains("request SM (10 bytes)"));
    QVERIFY2(!out.contains("24681357"), out.constData());
    // The program keeps serving until stopped; waiting afterwards lets the process end before its
    // QProcess is destroyed.
    process.kill();
    process.waitForFinished(5000);
}

void TestScannerEmulatorProgram::programRefusesUnknownScanners_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("RV 9") << QStringList{QStringLiteral("--model"), QStringLiteral("RV"),
                                         QStringLiteral("--version-type"), QStringLiteral("9")};
    QTest::newRow("RVA 0") << QStringList{QStringLiteral("--model"), QStringLiteral("rva"),
                                          QStringLiteral("--version-type"), QStringLiteral("0")};
    QTest::newRow("unknown model") << QStringList{QStringLiteral("--model"), QStringLiteral("XY")};
    QTest::newRow("short password") << QStringList{QStringLiteral("--password"), QStringLiteral("123")};
    QTest::newRow("unknown fault") << QStringList{QStringLiteral("--fault"), QStringLiteral("melt")};
}

void TestScannerEmulatorProgram::programRefusesUnknownScanners()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(program(), arguments);
    // Fails as well when the program accepts the arguments and keeps running. The absence of
    // "TCP:" shows that it gave up before announcing a port.
    QVERIFY(process.waitForFinished(TestWaits::programMs));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(!process.readAllStandardError().isEmpty());
    QVERIFY(!process.readAllStandardOutput().contains("TCP:"));
}

void TestScannerEmulatorProgram::mzcRequestsAreStoredAndEchoed()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.emulateScanner(EmulatorModel::MZC, 1));
    // The refused type comes between the accepted one and start(), so the replies below also show
    // that the MZC scanner stayed selected.
    QVERIFY(!emulator.emulateScanner(EmulatorModel::MZC, 2));
    QVERIFY(emulator.start());
    EmulatorTestClient client;
    QVERIFY(client.connectTcp(emulator.tcpPort()));
    QCOMPARE(client.request("SM00000000"), QByteArray("SM0000000000"));

    const QByteArray sensing = "0001100001010203000011";
    // A write is answered with command, data, then status; a read puts the status before the data.
    QCOMPARE(client.request("SW00" + sensing), "SW00" + sensing + "00");
    QCOMPARE(client.request("SR00"), "SR0000" + sensing);
    // The final X is no hex digit, so this block comes back intact only if the text is stored as
    // sent.
    const QByteArray udp = "10105015E192168000010255255255000192168000001X"; // a part of 4 digits
    QCOMPARE(client.request("SW02" + udp), "SW02" + udp + "00");
    QCOMPARE(client.request("SR02"), "SR0200" + udp);
    QCOMPARE(client.request("SR29").size(), 6 + 2816);
    QCOMPARE(client.request("SR2A"), QByteArray("SR2A60"));

    // Six digits of header, then one four-digit value for each of 1081 points.
    const QByteArray reference = "006403" + QByteArray("0100").repeated(1081);
    QCOMPARE(client.request("RW00" + reference), "RW00" + reference + "00");
    QCOMPARE(client.request("RR00"), "RR0000" + reference);
    QCOMPARE(client.request("PR0010"), QByteArray("PR001060"));
    // No flash command was sent: for this model the written block is already committed, under the
    // key "GS02".
    QCOMPARE(emulator.deviceState().committed().value("GS02"), udp);
}

QTEST_GUILESS_MAIN(TestScannerEmulatorProgram)
#include "tst_scanneremulatorprogram.moc"
