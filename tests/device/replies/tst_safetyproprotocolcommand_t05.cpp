/*
 * Checks what the RVA reply decoders report for single replies, without a link or an engine. A
 * table row names the decoder versions it holds for, the command and data of a reply, the expected
 * result, and the exact signal lines ReplyRecorder should collect. The test builds a fresh decoder
 * for each version, decodes the reply once and compares both outcomes. A second table covers
 * settings sub-codes that RV firmware 2.4 accepts and these decoders must refuse.
 */
#include "device/replies/safetyproprotocolcommand_t05_ver1_0_x.h"
#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"
#include "replyrecorder.h"

#include <QtTest>

#include <memory>

namespace {
// Repeats the sixteen hex digits up to the given size: filler(20) is "0123456789ABCDEF0123".
// Neighbouring characters differ, so a payload cut at the wrong place shows up where the recorder
// prints it in full. Size 0 gives an empty array.
QByteArray filler(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += "0123456789ABCDEF"[i % 16];
    return bytes;
}

// Version type 2 selects the 1.1 decoder and any other value the 1.0 one, so a mistyped version in
// a row would silently test 1.0. The 1.1 decoder is returned through the 1.0 type.
std::unique_ptr<SafetyProProtocolCommand_t05_Ver1_0_X> makeDecoder(int versionType)
{
    if (versionType == 2)
        return std::make_unique<SafetyProProtocolCommand_t05_Ver1_1_X>();
    return std::make_unique<SafetyProProtocolCommand_t05_Ver1_0_X>();
}
}

class TestSafetyProProtocolCommand : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void blocksOfRvFirmware24AreUnknown_data();
    void blocksOfRvFirmware24AreUnknown();
};

// In an SR reply the data is a two-character sub-code, a two-character status and the payload.
// Adjacent literals such as "0500" "0101F401" are joined by the compiler and are split just to
// show these parts. The lengths in the SR row names include the four leading characters: "05 of
// 12" is 4 + 8.
void TestSafetyProProtocolCommand::replies_data()
{
    QTest::addColumn<QString>("versions"); // the version types the row holds for
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("lines");

    // A length error is reported without a status, hence the empty text after the comma.
    const QStringList length{"errorDetected(CommandLengthError,)"};
    // A write reply of the wrong length raises a second signal after the general error. The lists
    // are compared in order, so the sequence counts.
    const QStringList writeLength = length + QStringList{"settingWriteCommanderrorDetected()"};
    const QStringList areaLength = length + QStringList{"areaWriteCommanderrorDetected()"};
    const QStringList unknown{"errorDetected(UnknownSubHeader,00)"};
    auto row = [](const char *name, const char *versions, const QByteArray &command, const QByteArray &data,
                  bool accepted, const QStringList &lines) {
        QTest::newRow(name) << QString::fromLatin1(versions) << command << data << accepted << lines;
    };
    // 1081 steps of four characters each make 4324.
    const QByteArray area = filler(4324);

    // Settings blocks whose layout changed.
    row("00 of 12", "12", "SR", "0000" "13200901", true, {"geneSettingReadCommandDone(13200901)"});
    row("05 of 12", "12", "SR", "0500" "0101F401", true, {"refMoniReadCommandDone(0101F401)"});
    row("05 of 10, the RV layout", "12", "SR", "0500" "0101F4", false, length);
    row("07 of 14", "12", "SR", "0700" "0102030110", true, {"masSlaReadCommandDone(0102030110)"});
    row("07 of 12, the RV layout", "12", "SR", "0700" "01020301", false, length);
    // Block 09 is the one whose length depends on the version: 36 payload characters on 1.0 and 38
    // on 1.1. Each version must also refuse the other's length or, as in the next row, the old
    // one.
    row("09 of 40 on 1.0", "1", "SR", "0900" + filler(36), true, {"addressReadCommandDone(<36>)"});
    row("09 of 40 on 1.1", "2", "SR", "0900" + filler(36), false, length);
    row("09 of 42 on 1.1", "2", "SR", "0900" + filler(38), true, {"addressReadCommandDone(<38>)"});
    row("14 of 264", "12", "SR", "1400" + filler(260), true, {"nanoSegLaserOffReadCommandDone(<260>)"});
    row("14 of 266, the 2.4 layout", "12", "SR", "1400" + filler(262), false, length);
    row("01", "12", "SR", "0100" + filler(4480), true, {"projInfoReadCommandDone(<4480>,0)"});
    row("0E", "12", "SR", "0E00" + filler(4096), true, {"projInfoReadCommandDone(<4096>,64)"});
    row("11", "12", "SR", "1100" + filler(4098), true, {"areaSeq2ReadCommandDone(<4098>,32)"});
    row("04 of 24", "12", "SR", "0400" + filler(20), true, {"interlockReadCommandDone(0123456789ABCDEF0123)"});
    row("18", "12", "SR", "1800" + filler(16), true, {"configIdReadCommandDone(0123456789ABCDEF)"});
    // The encoder blocks and their pattern index.
    row("19", "12", "SR", "1900" + filler(1024), true, {"encoderPatternCommentCommandDone(<1024>)"});
    row("19 short", "12", "SR", "1900" + filler(1023), false, length);
    row("1A", "12", "SR", "1A00" + filler(462), true, {"generalEncoderInputCommandDone(<462>)"});
    // The second value follows from the sub-code, two for each block after 1B: 1D gives (0x1D -
    // 0x1B) * 2 = 4 and 1E gives 6.
    row("1B", "12", "SR", "1B00" + filler(2560), true, {"encoder2InputSettingCommandDone(<2560>,0)"});
    row("1D", "12", "SR", "1D00" + filler(2560), true, {"encoder2InputSettingCommandDone(<2560>,4)"});
    row("1E", "12", "SR", "1E00" + filler(2560), true, {"encoder2InputSettingCommandDone(<2560>,6)"});
    // Here the second value rises by one for each block. Sub-codes are hexadecimal, so 20 follows
    // 1F and gives 1, and 22 gives 3.
    row("1F", "12", "SR", "1F00" + filler(4984), true, {"encoder4InputSettingCommandDone(<4984>,0)"});
    row("20", "12", "SR", "2000" + filler(4984), true, {"encoder4InputSettingCommandDone(<4984>,1)"});
    row("22", "12", "SR", "2200" + filler(4984), true, {"encoder4InputSettingCommandDone(<4984>,3)"});
    row("1A short", "12", "SR", "1A00" + filler(461), false, length);
    row("1C long", "12", "SR", "1C00" + filler(2561), false, length);
    row("21 short", "12", "SR", "2100" + filler(4983), false, length);
    // The length is one that block 22 accepts, so the refusal can come from the sub-code alone.
    // The status 00 is still passed on with the error.
    row("23", "12", "SR", "2300" + filler(4984), false, unknown);
    // With a valid length but status 60, the decoder must raise both error signals and emit no
    // payload.
    row("20 failing status", "12", "SR", "2060" + filler(4984), false,
        {"error(status error,60)", "errorDetected(StatusError,60)"});

    // Settings writes.
    row("SW 05 of 8", "12", "SW", "05" "0101F401" "00", true, {"settingWriteCommandDone(05|0101F401)"});
    row("SW 05 of 6", "12", "SW", "05" "0101F4" "00", false, writeLength);
    row("SW 07 of 10", "12", "SW", "07" "0102030110" "00", true, {"settingWriteCommandDone(07|0102030110)"});
    row("SW 09 of 38 on 1.0", "1", "SW", "09" + filler(38) + "00", false, writeLength);
    row("SW 09 of 38 on 1.1", "2", "SW", "09" + filler(38) + "00", true, {"settingWriteCommandDone(09|<38>)"});
    row("SW 09 of 36 on 1.0", "1", "SW", "09" + filler(36) + "00", true, {"settingWriteCommandDone(09|<36>)"});
    row("SW 14 of 260", "12", "SW", "14" + filler(260) + "00", true, {"settingWriteCommandDone(14|<260>)"});
    row("SW 14 of 262", "12", "SW", "14" + filler(262) + "00", false, writeLength);
    row("SW 19", "12", "SW", "19" + filler(1024) + "00", true, {"settingWriteCommandDone(19|<1024>)"});
    row("SW 1A", "12", "SW", "1A" + filler(462) + "00", true, {"settingWriteCommandDone(1A|<462>)"});
    row("SW 1C", "12", "SW", "1C" + filler(2560) + "00", true, {"settingWriteCommandDone(1C|<2560>)"});
    row("SW 21", "12", "SW", "21" + filler(4984) + "00", true, {"settingWriteCommandDone(21|<4984>)"});
    row("SW 21 short", "12", "SW", "21" + filler(4983) + "00", false, writeLength);
    // Status AB would be a failure too, yet UnknownSubHeader is expected: the sub-code is judged
    // before the status. The write-specific error signal is not raised here.
    row("SW 23", "12", "SW", "23" + filler(8) + "AB", false, {"errorDetected(UnknownSubHeader,AB)"});

    // Regions: parameters in front of 1081 steps, whatever the digit.
    row("PR of 4330, the 2.4 layout", "12", "PR", "1050" "00" + area, false, length);
    // "0A0B021" reads as two hex digits each for on delay 10, off delay 11 and width 2, then one
    // digit for the rain filter. In "1050" the middle digits 05 give the 5. "raw +7" says that the
    // raw data keeps the parameters in front of the region.
    row("PR of 4337", "12", "PR", "1050" "00" "0A0B021" + area, true,
        {"protAreaReadCommandDone(5,0,0,true,<4324>,on 10,off 11,width 2,rain true,raw +7)"});
    // Covers the limits of the parameters: FF is 255, a width of 00 is passed on as 0, and the
    // digit 0 turns the rain filter off. The leading 0 of "0020" yields false where the 1 of
    // "1050" yields true.
    row("PR of the first region", "12", "PR", "0020" "00" "FF0100" "0" + area, true,
        {"protAreaReadCommandDone(2,0,0,false,<4324>,on 255,off 1,width 0,rain false,raw +7)"});
    row("PR failing status", "12", "PR", "1050" "60" "0A0B021" + area, false,
        {"error(status error,60)", "errorDetected(StatusError,60)"});
    row("WR of region 2", "12", "WR", "27F0" "00" "0102030" + area, true,
        {"warnAreaReadCommandDone(127,1,0,false,<4324>,on 1,off 2,width 3,rain false,raw +7)"});
    // The echo carries no status in the middle; it follows the region. 7 parameter characters and
    // 4324 of region make the 4331 reported.
    row("PW echo", "12", "PW", "1050" "0A0B021" + area + "00", true, {"protAreaWriteCommandDone(1050|<4331>)"});
    row("WW echo without parameters", "12", "WW", "1050" + area + "00", false, areaLength);
    // Muting regions keep the RV layout.
    row("MR", "12", "MR", "10000" + area, true, {"mutAreaReadCommandDone(0,0,0,true,<4324>)"});

    // Scans, sensor information, contamination and collection data.
    row("AR of 4399", "12", "AR", "0000" + filler(4395), true, {"sensorDataReadCommandDone(<4395>)"});
    row("AR of 4367, the RV layout", "12", "AR", "0000" + filler(4363), false, length);
    row("SI", "12", "SI", "0000" + filler(91), true, {"sensorInformationDataReadCommandDone(<91>)"});
    row("SI sub-code 01", "12", "SI", "0100" + filler(91), false, unknown);
    row("SI short", "12", "SI", "0000" + filler(90), false, length);
    row("CV", "12", "CV", "0000" "0102", true, {"contamiVersionDataReadCommandDone(0102)"});
    row("CV sub-code 01", "12", "CV", "0100" "0102", false, unknown);
    // 4096 characters are read as 1024 four-digit numbers, each 1, which the recorder prints as
    // "1024 x 1".
    row("CR 14", "12", "CR", "1400" + QByteArray("0001").repeated(1024), true,
        {"collectionDataReadCommandDone(1024 x 1)"});
    row("CR 15", "12", "CR", "1500" + QByteArray("0001").repeated(1024), true,
        {"collectionDataReadCommandDone(1024 x 1)"});
    // Has the same 4096 characters as the accepted rows, so the sub-code decides the outcome.
    row("CR 10, the RV sub-code", "12", "CR", "1000" + filler(4096), false, unknown);
}

void TestSafetyProProtocolCommand::replies()
{
    QFETCH(QString, versions);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QStringList, lines);

    // Each digit is a version type of its own, so "12" means types 1 and 2, not twelve. A failed
    // check leaves the function, so later versions of that row are then not run.
    for (QChar version : versions) {
        const std::unique_ptr<SafetyProProtocolCommand_t05_Ver1_0_X> decoder = makeDecoder(version.digitValue());
        ReplyRecorder recorder(decoder.get());
        const bool result = decoder->decodeReply(ReceivedEventArgs(command, data));
        const QString where = QStringLiteral("RVA %1: %2").arg(version).arg(recorder.lines.join('\n'));
        QVERIFY2(result == accepted, qPrintable(where));
        // The whole list is compared, so an extra, missing or reordered signal fails the row even
        // if the return value is right.
        QVERIFY2(recorder.lines == lines, qPrintable(where));
    }
}

void TestSafetyProProtocolCommand::blocksOfRvFirmware24AreUnknown_data()
{
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<int>("dataLength");

    // With the lengths RV firmware 2.4 accepts them with.
    QTest::newRow("02") << QByteArray("02") << 2050;
    QTest::newRow("08") << QByteArray("08") << 1060;
    QTest::newRow("0A") << QByteArray("0A") << 260;
    QTest::newRow("0B") << QByteArray("0B") << 2110;
    QTest::newRow("15") << QByteArray("15") << 142;
    QTest::newRow("16") << QByteArray("16") << 4096;
    QTest::newRow("17") << QByteArray("17") << 4096;
}

void TestSafetyProProtocolCommand::blocksOfRvFirmware24AreUnknown()
{
    QFETCH(QByteArray, subCode);
    QFETCH(int, dataLength);

    for (int version : {1, 2}) {
        const std::unique_ptr<SafetyProProtocolCommand_t05_Ver1_0_X> decoder = makeDecoder(version);
        ReplyRecorder recorder(decoder.get());
        QVERIFY(!decoder->decodeReply(ReceivedEventArgs("SR", subCode + "00" + filler(dataLength))));
        // Exactly one line is expected, which also shows that no payload signal was emitted for
        // the refused block.
        QCOMPARE(recorder.lines, QStringList{QStringLiteral("errorDetected(UnknownSubHeader,00)")});
    }
}

QTEST_GUILESS_MAIN(TestSafetyProProtocolCommand)
#include "tst_safetyproprotocolcommand_t05.moc"
