/*
 * Feeds hand-written reply bytes to the v01 decoder and compares both its return value and the
 * signals it emits, as recorded text, with the expected ones. The _data functions build the rows,
 * and a fresh decoder with its own recorder handles each row, so no reply can affect the next.
 * Return value and recorded lines are separate results: a reply may be accepted and still report
 * an error. The static request builders and the status code table are compared directly, without a
 * decoder.
 */
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "replyrecorder.h"

#include <QtTest>

namespace {
// Repeats the sixteen hexadecimal digits, so filler(20) is 0123456789ABCDEF0123 and a size of 0
// gives an empty array.
QByteArray filler(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += "0123456789ABCDEF"[i % 16];
    return bytes;
}

// A version list of 111 characters: model, firmware, password, then filler.
QByteArray versionList()
{
    // The head takes 6 + 1 + 5 + 1 + 8 + 1 = 22 characters, which leaves 89 for the x filler.
    const QByteArray head = "RV-100,2.4.1,12345678,";
    return head + QByteArray(111 - head.size(), 'x');
}

// The recorded form of versionList(), with semicolons where the reply has commas. The 22 is the
// length of the head there, so a change to that text must be repeated here or the count of x
// characters no longer matches.
QString versionLine()
{
    return QStringLiteral("versionReadCommandDone(RV-100;2.4.1;12345678;%1)").arg(QString(111 - 22, QLatin1Char('x')));
}
}

// Qt Test pairs the slots by name: decoders() runs once for each row of decoders_data(), and
// builders() likewise. The slots without a _data partner run once.
class TestSafetyProtocolCommand : public QObject
{
    Q_OBJECT

private slots:
    void decoders_data();
    void decoders();
    void errorLogPayload();
    void builders_data();
    void builders();
    void statusCodes();
};

void TestSafetyProtocolCommand::decoders_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("lines");

    // The second argument stays empty because a reply of the wrong length is refused without
    // quoting a status.
    const QStringList length{"errorDetected(CommandLengthError,)"};
    // A refused status leaves two lines, the plain error text first and the typed error second.
    // The lists are compared in order, so swapping the two signals fails the rows.
    auto statusError = [](const char *status) {
        return QStringList{QStringLiteral("error(status error,%1)").arg(QLatin1String(status)),
                           QStringLiteral("errorDetected(StatusError,%1)").arg(QLatin1String(status))};
    };
    // The typed parameters turn the literals into QByteArray and QStringList before they are
    // streamed. Streamed directly, a literal would arrive as a QString and not fit the QByteArray
    // columns.
    auto row = [](const char *name, const QByteArray &command, const QByteArray &data, bool accepted,
                  const QStringList &lines) { QTest::newRow(name) << command << data << accepted << lines; };

    row("NM 0000", "NM", "0000", true, {"normalModeCommandDone()"});
    // Status 47 is reported and yet the command completes. Compare the UW row with the same
    // status, where it is an outright refusal.
    row("NM 0047 reported and done", "NM", "0047", true, {"error(status error,47)", "normalModeCommandDone()"});
    row("NM 0060", "NM", "0060", false, statusError("60"));
    row("NM 00000", "NM", "00000", false, length);
    // The data is eight password characters and then the status, 10 in all. Among the accepted
    // statuses in these rows, 66 alone turns the argument to true.
    row("SM 00", "SM", "1234567800", true, {"settingModeCommandDone(false)"});
    row("SM 66 flash incomplete", "SM", "1234567866", true, {"settingModeCommandDone(true)"});
    row("SM 67", "SM", "1234567867", true, {"settingModeCommandDone(false)"});
    row("SM 47", "SM", "1234567847", true, {"settingModeCommandDone(false)"});
    // A refused password still returns true, because the failure has a signal of its own. A caller
    // can't take the return value as proof that setting mode was entered.
    row("SM 60 refused", "SM", "1234567860", true, {"error(status error,60)", "settingModeCommandFailed()"});
    row("SM 9 characters", "SM", "123456700", false, length);
    // Two leading characters, eight of password and two of status make 12, so the row with 10
    // fails on length.
    row("UW", "UW", "001234567800", true, {"passwordChangeCommandDone()"});
    row("UW 10 characters", "UW", "0012345600", false, length);
    row("UW 47 strict", "UW", "001234567847", false, statusError("47"));
    row("DS", "DS", "0067", true, {"defaultSensorCommandDone()"});
    row("DS 90", "DS", "0090", false, statusError("90"));
    row("FS", "FS", "0000", true, {"flashStartCommandDone()"});
    // The first two characters are the end status and the last two the reply status: 0200 is end
    // status 2 with status 00.
    row("FE discard", "FE", "0200", true, {"flashEndCommandDone(2)"});
    row("FE confirm without restart", "FE", "0300", true, {"flashEndCommandDone(3)"});
    // 0A reads as ten, which is no known end status. The error carries the reply status 00, not
    // the 0A, and the reply still counts as accepted.
    row("FE unknown end status", "FE", "0A00", true, {"errorDetected(UnknownSubHeader,00)"});
    // Text that does not parse as hexadecimal yields 0 and so passes as end status 0 instead of
    // being reported.
    row("FE not hexadecimal", "FE", "zz00", true, {"flashEndCommandDone(0)"});
    row("FE 60", "FE", "0160", false, statusError("60"));
    row("EC", "EC", "0000", true, {"errorClearCommandDone()"});
    row("EC 60", "EC", "0060", false, statusError("60"));
    row("EC 5 characters", "EC", "00000", false, length);
    row("FS 60", "FS", "0060", false, statusError("60"));
    row("CC 60", "CC", "0060", false, statusError("60"));
    row("CC", "CC", "0066", true, {"crcCalculationCommandDone()"});
    row("CC 3 characters", "CC", "000", false, length);
    // The sub-code sets the length: 01 needs 4 + 512 characters, 02 needs 4 + 1024. The recorder
    // writes a long payload as its length in angle brackets.
    row("ER 01", "ER", "0100" + filler(512), true, {"error01ReadCommandDone(<512>)"});
    row("ER 02", "ER", "0200" + filler(1024), true, {"error02ReadCommandDone(<1024>)"});
    row("ER unknown sub-code", "ER", "0300" + filler(512), false, {"errorDetected(UnknownSubHeader,00)"});
    // Both the sub-code 03 and the status 60 are bad here, and the status is the one reported.
    // This fixes the order of the two checks.
    row("ER status before sub-code", "ER", "0360" + filler(512), false, statusError("60"));
    row("ER 01 status", "ER", "0160" + filler(512), false, statusError("60"));
    row("ER 01 of 02's length", "ER", "0100" + filler(1024), false, length);
    row("ER 02 of 01's length", "ER", "0200" + filler(512), false, length);
    row("VR 00", "VR", "0000" + versionList(), true, {versionLine()});
    // Status 66 adds a signal ahead of the version line, and the version is still delivered.
    row("VR 66", "VR", "0066" + versionList(), true, {"flashUpdateIncompleted()", versionLine()});
    row("VR 60", "VR", "0060" + versionList(), false, statusError("60"));
    // This four-character answer is recognised before the length check. With status 00 in place of
    // 90 it gets no such treatment and fails as too short.
    row("VR 3190 invalid type", "VR", "3190", true, {"versionTypeInvalid()"});
    row("VR 3100", "VR", "3100", false, length);
    // A full reply has 4 + 111 = 115 characters. This row has 4 + 106 = 110 and the next has 120,
    // so the length is tested from both sides.
    row("VR 110 characters", "VR", "0000" + versionList().left(106), false, length);
    row("VR 120 characters", "VR", "0000" + versionList() + "xxxxx", false, length);
    row("VR 3 characters", "VR", "319", false, length);
}

void TestSafetyProtocolCommand::decoders()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QStringList, lines);

    SafetyProtocolCommand_t05_v01 decoder;
    // The recorder must be attached before decodeReply(), since it can note only the signals
    // emitted after that.
    ReplyRecorder recorder(&decoder);
    QCOMPARE(decoder.decodeReply(ReceivedEventArgs(command, data)), accepted);
    QCOMPARE(recorder.lines, lines);
}

void TestSafetyProtocolCommand::errorLogPayload()
{
    SafetyProtocolCommand_t05_v01 decoder;
    ReplyRecorder recorder(&decoder);
    // The table rows show just <1024> for this payload, so a wrong slice of the right size would
    // pass there. Here the bytes themselves are compared.
    const QByteArray log = filler(1024);
    QVERIFY(decoder.decodeReply(ReceivedEventArgs("ER", "0200" + log)));
    QCOMPARE(recorder.payloads, QList<QByteArray>{log});
}

void TestSafetyProtocolCommand::builders_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    // The password field is always eight characters in these rows: 1234 is filled up with zeros on
    // the right, ten characters are cut to the first eight, and an empty password becomes eight
    // zeros.
    QTest::newRow("SM 4") << SafetyProtocolCommand::settingModeCommand(QStringLiteral("1234")) << QByteArray("SM12340000");
    QTest::newRow("SM 8") << SafetyProtocolCommand::settingModeCommand(QStringLiteral("87654321")) << QByteArray("SM87654321");
    QTest::newRow("SM 10") << SafetyProtocolCommand::settingModeCommand(QStringLiteral("1234567890")) << QByteArray("SM12345678");
    QTest::newRow("SM empty") << SafetyProtocolCommand::settingModeCommand(QString()) << QByteArray("SM00000000");
    // Same fitting to eight characters, with a fixed 00 between the command and the password.
    QTest::newRow("UW 4") << SafetyProtocolCommand::passwordChangeCommand(QStringLiteral("4321")) << QByteArray("UW0043210000");
    QTest::newRow("UW 10") << SafetyProtocolCommand::passwordChangeCommand(QStringLiteral("9876543210")) << QByteArray("UW0098765432");
    QTest::newRow("FE 0") << SafetyProtocolCommand::flashEndCommand(SafetyProtocolCommand::Complete) << QByteArray("FE00");
    QTest::newRow("FE 1") << SafetyProtocolCommand::flashEndCommand(SafetyProtocolCommand::Confirm) << QByteArray("FE01");
    QTest::newRow("FE 2") << SafetyProtocolCommand::flashEndCommand(SafetyProtocolCommand::Discard) << QByteArray("FE02");
    QTest::newRow("FE 3") << SafetyProtocolCommand::flashEndCommand(SafetyProtocolCommand::ConfirmWithoutRestart) << QByteArray("FE03");
    QTest::newRow("DS") << SafetyProtocolCommand::defaultSettingsCommand("0102") << QByteArray("DS0102");
    QTest::newRow("VR") << SafetyProtocolCommand::versionReadCommand() << QByteArray("VR00");
    QTest::newRow("FS") << SafetyProtocolCommand::flashStartCommand() << QByteArray("FS00");
    QTest::newRow("AR") << SafetyProtocolCommand::sensorDataCommand() << QByteArray("AR00");
    QTest::newRow("SI") << SafetyProtocolCommand::sensorInformationCommand() << QByteArray("SI00");
}

void TestSafetyProtocolCommand::builders()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

void TestSafetyProtocolCommand::statusCodes()
{
    // Indexes 0 to 3 name the four codes. An index outside that range, on either side, gives an
    // empty string.
    const QStringList codes{SafetyProtocolCommand::statusCode(0), SafetyProtocolCommand::statusCode(1),
                            SafetyProtocolCommand::statusCode(2), SafetyProtocolCommand::statusCode(3),
                            SafetyProtocolCommand::statusCode(4), SafetyProtocolCommand::statusCode(-1)};
    QCOMPARE(codes, (QStringList{"66", "67", "60", "90", "", ""}));
}

// Runs the test on a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSafetyProtocolCommand)
#include "tst_safetyprotocolcommand.moc"
