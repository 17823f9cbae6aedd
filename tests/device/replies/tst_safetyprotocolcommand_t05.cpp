/*
 * Runs the same replies through five decoder classes to pin down what they share and where they
 * differ. Decoders are chosen by an index from 0 to 4, which makeDecoder(), the name table,
 * validData() and the digit strings in the reply table all rely on. One table checks that each
 * command reaches its signal, a second checks lengths, statuses, blocks and area headers by class,
 * and a third checks that the delivered payload is exactly the step data. The recorder is attached
 * to a new decoder for each class and reply.
 */
#include "device/replies/safetyprotocolcommand_t05_v01.h"
#include "device/replies/safetyprotocolcommand_t05_v02.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_1_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_3_x.h"
#include "device/replies/safetyprotocolcommand_t05_ver2_4_x.h"
#include "replyrecorder.h"

#include <QtTest>

#include <memory>

namespace {
// The five firmware classes, by index: 0 v01, 1 v02, 2 2.1, 3 2.3, 4 2.4.
constexpr int classCount = 5;
// Used for failure messages only, but the order must follow makeDecoder(), or a failure is blamed
// on the wrong class.
const char *const classNames[classCount] = {"v01", "v02", "2.1", "2.3", "2.4"};

// An index of 4 and any value outside 0 to 3 give the 2.4 decoder. A new class needs its own case
// here as well as a higher classCount.
std::unique_ptr<SafetyProtocolCommand_t05> makeDecoder(int index)
{
    switch (index) {
    case 0:
        return std::make_unique<SafetyProtocolCommand_t05_v01>();
    case 1:
        return std::make_unique<SafetyProtocolCommand_t05_v02>();
    case 2:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_1_X>();
    case 3:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_3_X>();
    default:
        return std::make_unique<SafetyProtocolCommand_t05_Ver2_4_X>();
    }
}

// The pattern repeats after 16 characters, so a payload shifted by a multiple of 16 looks the
// same. The step table test uses distinct values for that reason.
QByteArray filler(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += "0123456789ABCDEF"[i % 16];
    return bytes;
}

// A well-formed reply of each command as the scanner of that class sends it, written from
// the reply layouts (region character, area, [resolution digit,] status, 4-digit steps …).
QByteArray validData(const QByteArray &command, int cls)
{
    // Of the five classes, 2.4 alone has the resolution digit in its protection and warning
    // replies, and its response time block is 1024 characters instead of 256.
    const bool v24 = cls == 4;
    // 1081 steps of four digits each make 4324 characters, the full resolution.
    const QByteArray area = filler(4324);
    if (command == "NM" || command == "DS" || command == "FS" || command == "EC" || command == "CC"
        || command == "DC" || command == "SI" || command == "CV")
        return "0000";
    if (command == "SM")
        return "1234567800";
    if (command == "UW")
        return "001234567800";
    if (command == "FE")
        return "0100";
    // The text before the filler has 10 characters, and 101 more give the 111 of a version list.
    if (command == "VR")
        return "0000" + QByteArray("RV,2.4,pw,") + QByteArray(101, 'x');
    // Write replies carry the status at the end: region 1, area 00, on 2.4 the digit 0, then the
    // steps and status 00.
    if (command == "WW" || command == "PW")
        return (v24 ? "1000" : "100") + area + "00";
    if (command == "MW")
        return "100" + area + "00";
    if (command == "RW")
        return "01" + area + "00";
    if (command == "OW")
        return "01" + filler(v24 ? 1024 : 256) + "00";
    // Read replies carry the status ahead of the steps. The header is five characters, 1 00 00,
    // and on 2.4 six, 1 00 0 00, with the resolution digit before the status.
    if (command == "WR" || command == "PR")
        return (v24 ? "10000" : "1000") + QByteArray("0") + area;
    // Muting areas have no resolution digit on any class, so the header stays at five characters.
    if (command == "MR")
        return "10000" + area;
    if (command == "RR")
        return "0100" + area;
    if (command == "OR")
        return "0100" + filler(v24 ? 1024 : 256);
    if (command == "SR")
        return "0000" + filler(8);
    if (command == "SW")
        return "00" + filler(8) + "00";
    if (command == "AR")
        return "0000" + filler(4363);
    if (command == "ER")
        return "0100" + filler(512);
    if (command == "DL")
        return "0000" + filler(1920);
    if (command == "CR")
        return "1000" + filler(4096);
    // No separate header: 4098 characters and the status.
    if (command == "CW")
        return filler(4098) + "00";
    // Reached by commands without a layout above, such as the unknown ones in the dispatch rows.
    // Those must fail on the name whatever the data is.
    return "0000";
}
}

class TestSafetyProtocolCommand_t05 : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void replies_data();
    void replies();
    void areaPayloadIsTheStepTable_data();
    void areaPayloadIsTheStepTable();
    void stepCountOfResolution();
};

void TestSafetyProtocolCommand_t05::dispatch_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("accepted");

    // Each route is run against all five classes, so a command belongs here only if validData()
    // can build a reply that each of them accepts.
    const QList<QPair<const char *, const char *>> routes{
        {"NM", "normalModeCommandDone"},     {"SM", "settingModeCommandDone"},
        {"UW", "passwordChangeCommandDone"}, {"DS", "defaultSensorCommandDone"},
        {"VR", "versionReadCommandDone"},    {"FS", "flashStartCommandDone"},
        {"FE", "flashEndCommandDone"},       {"WW", "warnAreaWriteCommandDone"},
        {"PW", "protAreaWriteCommandDone"},  {"MW", "mutAreaWriteCommandDone"},
        {"RW", "refAreaWriteCommandDone"},   {"OW", "respTimeWriteCommandDone"},
        {"WR", "warnAreaReadCommandDone"},   {"PR", "protAreaReadCommandDone"},
        {"MR", "mutAreaReadCommandDone"},    {"RR", "refAreaReadCommandDone"},
        {"OR", "respTimeReadCommandDone"},   {"SR", "geneSettingReadCommandDone"},
        {"SW", "settingWriteCommandDone"},   {"AR", "sensorDataReadCommandDone"},
        {"EC", "errorClearCommandDone"},     {"ER", "error01ReadCommandDone"},
        {"DC", "detectionLogClearCommandDone"}, {"DL", "detectionLogReadCommandDone"},
        {"CC", "crcCalculationCommandDone"}, {"CR", "collectionDataReadCommandDone"},
        {"CW", "correctionDataWriteCommandDone"},
    };
    for (const auto &route : routes)
        QTest::newRow(route.first) << QByteArray(route.first) << QString::fromLatin1(route.second) << true;
    const QString unknown = QStringLiteral("errorDetected(UnknownCommand,)");
    // SI and CV are both reported as unknown, yet SI is refused while CV returns true. The two
    // results differ on purpose in this table, so the rows can't be merged.
    QTest::newRow("SI outside RVA") << QByteArray("SI") << unknown << false;
    QTest::newRow("CV outside RVA") << QByteArray("CV") << unknown << true;
    // Command names are case-sensitive: pr is unknown although PR is a route.
    QTest::newRow("lower case") << QByteArray("pr") << unknown << false;
    QTest::newRow("SX") << QByteArray("SX") << unknown << false;
    QTest::newRow("unknown") << QByteArray("ZZ") << unknown << false;
}

void TestSafetyProtocolCommand_t05::dispatch()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, signal);
    QFETCH(bool, accepted);

    // A failing QVERIFY2 returns from the function, so classes after the first failing one are not
    // tried for that row. The message names the class it stopped at.
    for (int cls = 0; cls < classCount; ++cls) {
        std::unique_ptr<SafetyProtocolCommand_t05> decoder = makeDecoder(cls);
        ReplyRecorder recorder(decoder.get());
        const bool result = decoder->decodeReply(ReceivedEventArgs(command, validData(command, cls)));
        const QString where = QString::fromLatin1(classNames[cls]) + QLatin1String(": ") + recorder.lines.join('\n');
        QVERIFY2(result == accepted, qPrintable(where));
        // One line exactly: a second signal, such as an error next to the result, fails the row
        // even if the first is right.
        QVERIFY2(recorder.lines.size() == 1, qPrintable(where));
        // Routes give just the signal name, which has to be followed by an opening bracket so that
        // a longer name with the same beginning does not match. The unknown-command text is
        // compared whole.
        QVERIFY2(recorder.lines.first() == signal || recorder.lines.first().startsWith(signal + QLatin1Char('(')),
                 qPrintable(where));
    }
}

void TestSafetyProtocolCommand_t05::replies_data()
{
    QTest::addColumn<QString>("classes"); // indexes of the classes the row holds for
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("lines");

    const QStringList length{"errorDetected(CommandLengthError,)"};
    auto statusError = [](const char *status) {
        return QStringList{QStringLiteral("error(status error,%1)").arg(QLatin1String(status)),
                           QStringLiteral("errorDetected(StatusError,%1)").arg(QLatin1String(status))};
    };
    // classes is a string of class indexes, so "0123" means all but 2.4. A row is one test even
    // when it covers several classes.
    auto row = [](const char *name, const char *classes, const QByteArray &command, const QByteArray &data,
                  bool accepted, const QStringList &lines) {
        QTest::newRow(name) << QString::fromLatin1(classes) << command << data << accepted << lines;
    };
    const QByteArray area = filler(4324);

    // Check order.
    row("PR short: length before status", "01234", "PR", "00060" + filler(4323), false, length);
    row("PR status 66", "0123", "PR", "00066" + area, true, {"protAreaReadCommandDone(0,0,0,false,<4324>)"});
    row("PR status 60", "0123", "PR", "00060" + area, false, statusError("60"));
    row("AR sub-code 01", "01234", "AR", "0100" + filler(4363), false, {"errorDetected(UnknownSubHeader,00)"});
    // Status 66 passes the status check, so the bad sub-code is reported and 66 goes along as its
    // argument. With 60 in the next row the status check stops the reply before the sub-code
    // matters.
    row("AR sub-code 01 status 66", "01234", "AR", "0166" + filler(4363), false,
        {"errorDetected(UnknownSubHeader,66)"});
    row("AR sub-code 01 failing status", "01234", "AR", "0160" + filler(4363), false, statusError("60"));
    row("AR short", "01234", "AR", "0000" + filler(4362), false, length);
    row("DL sub-code 01", "01234", "DL", "0100" + filler(1920), false, {"errorDetected(UnknownSubHeader,00)"});
    row("CR sub-code 00", "01234", "CR", "0000" + filler(4096), false, {"errorDetected(UnknownSubHeader,00)"});
    row("CR failing status", "01234", "CR", "1060" + filler(4096), false, statusError("60"));
    // For a read, a failing status is reported ahead of an unknown block. A block's length depends
    // on its number, so an unknown one has no length to compare with.
    row("SR unknown block, failing status", "01234", "SR", "FF60" + filler(8), false, statusError("60"));
    row("SR unknown block", "01234", "SR", "FF00" + filler(8), false, {"errorDetected(UnknownSubHeader,00)"});
    row("SR known block, wrong length", "01234", "SR", "0000" + filler(7), false, length);
    // For a write the order is the other way round: AB would fail as a status, but the unknown
    // block is what gets reported, without the write error that follows other failed writes.
    row("SW unknown block", "01234", "SW", "FF" + filler(8) + "AB", false, {"errorDetected(UnknownSubHeader,AB)"});
    // A failed write adds a line of its own after the status pair. Streaming works here because
    // statusError() returns a temporary list, while the shared length list is const and has to be
    // joined with +.
    row("SW failing status", "01234", "SW", "00" + filler(8) + "60", false,
        statusError("60") << "settingWriteCommanderrorDetected()");
    // A write reply is judged strictly: a status other than "00", "66" and "67" is a failed write.
    row("SW status 61", "01234", "SW", "00" + filler(8) + "61", false,
        statusError("61") << "settingWriteCommanderrorDetected()");
    row("SW wrong length", "01234", "SW", "00" + filler(9) + "00", false,
        length + QStringList{"settingWriteCommanderrorDetected()"});
    // The write result holds the block number and its data, with the status removed.
    row("SW general settings", "01234", "SW", "0012345678" "00", true, {"settingWriteCommandDone(00|12345678)"});
    row("PW failing status", "0123", "PW", "100" + area + "60", false,
        statusError("60") << "areaWriteCommanderrorDetected()");
    row("PW failing status 2.4", "4", "PW", "1000" + area + "60", false,
        statusError("60") << "areaWriteCommanderrorDetected()");
    // The status is left off, so the reply is 4327 characters where the earlier classes need 3 +
    // 4324 + 2 = 4329. On 2.4 the first filler character 0 is taken as resolution digit 0, which
    // needs 4330.
    row("WW wrong length", "01234", "WW", "100" + area, false, length + QStringList{"areaWriteCommanderrorDetected()"});
    row("OW failing status", "0123", "OW", "01" + filler(256) + "60", false,
        statusError("60") << "settingWriteCommanderrorDetected()");
    // A failed correction write ends with the status pair and adds no write error, unlike SW, OW
    // and the area writes.
    row("CW failing status", "01234", "CW", filler(4098) + "60", false, statusError("60"));
    row("DC", "01234", "DC", "0000", true, {"detectionLogClearCommandDone()"});
    row("DC 5 characters", "01234", "DC", "00000", false, length);

    // Blocks by firmware class.
    row("0A unknown to v01", "0", "SR", "0A00" + filler(84), false, {"errorDetected(UnknownSubHeader,00)"});
    // The sizes in these names count block number and status too: 4 + 84 = 88, and on 2.4 4 + 262
    // = 266. Neither class group accepts the other's length.
    row("0A of 88", "123", "SR", "0A00" + filler(84), true, {"nanoSegLaserOffReadCommandDone(<84>)"});
    row("0A of 88 on 2.4", "4", "SR", "0A00" + filler(84), false, length);
    row("0A of 266 on 2.4", "4", "SR", "0A00" + filler(262), true, {"nanoSegLaserOffReadCommandDone(<262>)"});
    row("0A write", "123", "SW", "0A" + filler(84) + "00", true, {"settingWriteCommandDone(0A|<84>)"});
    // Block 14 shares the layout and the signal of 0A, including the longer form on 2.4, so a
    // change to one length affects both.
    row("14 as 0A", "123", "SR", "1400" + filler(84), true, {"nanoSegLaserOffReadCommandDone(<84>)"});
    row("14 as 0A on 2.4", "4", "SR", "1400" + filler(262), true, {"nanoSegLaserOffReadCommandDone(<262>)"});
    // Refused with no signal at all. The return value is the only trace, so a caller that listens
    // just for errors would notice nothing.
    row("0B not on v02", "12", "SR", "0B00" + filler(2110), false, {});
    row("0B write not on v02", "12", "SW", "0B" + filler(2110) + "00", false, {});
    row("0B", "34", "SR", "0B00" + filler(2110), true, {"extendedEncoderReadCommandDone(<2110>)"});
    row("0B write", "34", "SW", "0B" + filler(2110) + "00", true, {"settingWriteCommandDone(0B|<2110>)"});
    row("0C", "4", "SR", "0C00" "0102", true, {"auxOutputReadCommandDone(0102)"});
    row("0C before 2.4", "123", "SR", "0C00" "0102", false, {});
    // The last argument tells the project blocks apart: 01 gives 0, then 0D, 0E and 0F give 32, 64
    // and 96. They share one signal, so a wrong number would put the data in the wrong place
    // without an error.
    row("0D", "4", "SR", "0D00" + filler(4096), true, {"projInfoReadCommandDone(<4096>,32)"});
    row("0E", "4", "SR", "0E00" + filler(4096), true, {"projInfoReadCommandDone(<4096>,64)"});
    row("0F", "4", "SR", "0F00" + filler(4096), true, {"projInfoReadCommandDone(<4096>,96)"});
    row("0E before 2.4", "123", "SR", "0E00" + filler(4096), false, {});
    row("0E write", "4", "SW", "0E" + filler(4096) + "00", true, {"settingWriteCommandDone(0E|<4096>)"});
    row("0D short on 2.4", "4", "SR", "0D00" + filler(4095), false, length);
    row("12 long on 2.4", "4", "SR", "1200" + filler(4099), false, length);
    // Blocks a generation does not have are refused without a report, written as well as read.
    row("0C write before 2.4", "123", "SW", "0C" "0102" "00", false, {});
    row("0E write before 2.4", "123", "SW", "0E" + filler(4096) + "00", false, {});
    row("13 write before 2.4", "123", "SW", "13" + filler(4098) + "00", false, {});
    row("13 before 2.4", "123", "SR", "1300" + filler(4098), false, {});
    row("15 write before 2.4", "123", "SW", "15" + filler(142) + "00", false, {});
    row("15 before 2.4", "123", "SR", "1500" + filler(142), false, {});
    row("16 write before 2.4", "123", "SW", "16" + filler(4096) + "00", false, {});
    row("16 before 2.4", "123", "SR", "1600" + filler(4096), false, {});
    row("17 before 2.4", "123", "SR", "1700" + filler(4096), false, {});
    row("18 write before 2.4", "123", "SW", "18" + filler(16) + "00", false, {});
    row("18 before 2.4", "123", "SR", "1800" + filler(16), false, {});
    row("01", "01234", "SR", "0100" + filler(4480), true, {"projInfoReadCommandDone(<4480>,0)"});
    row("10", "4", "SR", "1000" + filler(4098), true, {"areaSeq2ReadCommandDone(<4098>,0)"});
    // Same scheme for the area sequence blocks, where 10 gives 0 and 12 gives 64.
    row("12", "4", "SR", "1200" + filler(4098), true, {"areaSeq2ReadCommandDone(<4098>,64)"});
    row("13 write", "4", "SW", "13" + filler(4098) + "00", true, {"settingWriteCommandDone(13|<4098>)"});
    row("15", "4", "SR", "1500" + filler(142), true, {"extendedEncoder1ReadCommandDone(<142>,0)"});
    // The numbers do not follow the block size here: 15 gives 0, 16 gives 4 and 17 gives 5.
    row("16", "4", "SR", "1600" + filler(4096), true, {"extendedEncoder1ReadCommandDone(<4096>,4)"});
    row("17", "4", "SR", "1700" + filler(4096), true, {"extendedEncoder1ReadCommandDone(<4096>,5)"});
    row("17 write", "4", "SW", "17" + filler(4096) + "00", true, {"settingWriteCommandDone(17|<4096>)"});
    row("18", "4", "SR", "1800" + filler(16), true, {"configIdReadCommandDone(0123456789ABCDEF)"});
    row("18 unknown to v01", "0", "SR", "1800" + filler(16), false, {"errorDetected(UnknownSubHeader,00)"});
    row("02", "0123", "SR", "0200" + filler(2050), true, {"areaSeqReadCommandDone(<2050>)"});
    // On 2.4 block 02 is refused silently, for reads and writes alike. Its sequences come in
    // blocks from 10 on.
    row("02 not on 2.4", "4", "SR", "0200" + filler(2050), false, {});
    row("02 write not on 2.4", "4", "SW", "02" + filler(2050) + "00", false, {});
    row("04 of 16", "0123", "SR", "0400" + filler(12), true, {"interlockReadCommandDone(0123456789AB)"});
    // The interlock block grows from 4 + 12 to 4 + 20 characters on 2.4, and the short form is no
    // longer accepted there.
    row("04 of 16 on 2.4", "4", "SR", "0400" + filler(12), false, length);
    row("04 of 24 on 2.4", "4", "SR", "0400" + filler(20), true, {"interlockReadCommandDone(0123456789ABCDEF0123)"});
    row("04 write on 2.4", "4", "SW", "04" + filler(20) + "00", true, {"settingWriteCommandDone(04|0123456789ABCDEF0123)"});
    row("03", "01234", "SR", "0300" + filler(12), true, {"edmReadCommandDone(0123456789AB)"});
    row("05", "01234", "SR", "0500" + filler(6), true, {"refMoniReadCommandDone(012345)"});
    row("06", "01234", "SR", "0600" + filler(32), true, {"mutingReadCommandDone(<32>)"});
    row("07", "01234", "SR", "0700" + filler(8), true, {"masSlaReadCommandDone(01234567)"});
    row("08", "01234", "SR", "0800" + filler(1060), true, {"encInputReadCommandDone(<1060>)"});
    row("09", "01234", "SR", "0900" + filler(36), true, {"addressReadCommandDone(<36>)"});
    row("09 write", "01234", "SW", "09" + filler(36) + "00", true, {"settingWriteCommandDone(09|<36>)"});
    row("OR of 1028 on 2.4", "4", "OR", "0100" + filler(1024), true, {"respTimeReadCommandDone(<1024>)"});
    row("OR of 1028 before 2.4", "0123", "OR", "0100" + filler(1024), false, length);
    row("OW of 1024 on 2.4", "4", "OW", "01" + filler(1024) + "00", true, {"respTimeWriteCommandDone(01|<1024>)"});

    // Area headers.
    row("PR second region", "0123", "PR", "10A00" + area, true, {"protAreaReadCommandDone(10,0,0,true,<4324>)"});
    // Split as 0, 0A, 1, 00: the digit 1 stands between area and status and calls for 541 steps,
    // so 2164 characters.
    row("PR digit 1 on 2.4", "4", "PR", "00A100" + filler(2164), true,
        {"protAreaReadCommandDone(10,0,1,false,<2164>)"});
    row("PR digit 2 on 2.4", "4", "PR", "10020" "0" + filler(1084), true,
        {"protAreaReadCommandDone(0,0,2,true,<1084>)"});
    // The digit and the amount of data must agree: digit 1 with the 4324 characters of digit 0 is
    // refused.
    row("PR digit 1 of full length on 2.4", "4", "PR", "00A100" + area, false, length);
    // If a bad digit simply meant zero steps, these six characters would be a complete reply of
    // header and no data. The row makes sure that the digit itself is refused.
    row("PR no resolution on 2.4", "4", "PR", "00A700", false, length);
    row("MR on 2.4 keeps 4329", "4", "MR", "10300" + area, true, {"mutAreaReadCommandDone(3,0,0,true,<4324>)"});
    // The warning region is delivered counted from zero, so character 2 becomes 1. Character 0
    // gives -1, and so does a character that is not a digit. The reply is accepted in each case,
    // so a receiver has to expect -1.
    row("WR region 2", "0123", "WR", "20300" + area, true, {"warnAreaReadCommandDone(3,1,0,false,<4324>)"});
    row("WR region 0", "0123", "WR", "00300" + area, true, {"warnAreaReadCommandDone(3,-1,0,false,<4324>)"});
    row("WR region not a digit", "0123", "WR", "X0300" + area, true, {"warnAreaReadCommandDone(3,-1,0,false,<4324>)"});
    row("WR region 2 on 2.4", "4", "WR", "2050" "00" + area, true, {"warnAreaReadCommandDone(5,1,0,false,<4324>)"});
    row("PW digit 1 on 2.4", "4", "PW", "1021" + filler(2164) + "00", true, {"protAreaWriteCommandDone(1021|<2164>)"});
    row("WW digit 2 on 2.4", "4", "WW", "2012" + filler(1084) + "00", true, {"warnAreaWriteCommandDone(2012|<1084>)"});
    row("PW no resolution on 2.4", "4", "PW", "1029" + area + "00", false,
        length + QStringList{"areaWriteCommanderrorDetected()"});
    // The same trap for a write: 4 header characters plus 2 of status would be complete if digit 9
    // meant no steps.
    row("PW no resolution, no area data on 2.4", "4", "PW", "1029" "00", false,
        length + QStringList{"areaWriteCommanderrorDetected()"});
    // Three characters end before the resolution digit at index 3, so the decoder must test the
    // size before it looks at that character.
    row("PW cut before the resolution digit on 2.4", "4", "PW", "102", false,
        length + QStringList{"areaWriteCommanderrorDetected()"});
    row("PR cut before the resolution digit on 2.4", "4", "PR", "102", false, length);
    row("MW", "01234", "MW", "103" + area + "00", true, {"mutAreaWriteCommandDone(103|<4324>)"});
    row("RW", "01234", "RW", "02" + area + "00", true, {"refAreaWriteCommandDone(02|<4324>)"});
    row("RR type", "01234", "RR", "0200" + area, true, {"refAreaReadCommandDone(2,<4324>)"});
    // 4096 characters make 1024 values of four digits. FFFF must come out as 65535, not as -1, so
    // the values are read as unsigned.
    row("CR all FFFF", "01234", "CR", "1000" + QByteArray(4096, 'F'), true,
        {"collectionDataReadCommandDone(1024 x 65535)"});
    // The payload is 4098 + 2 = 4100 characters: the status is passed on with the data, where the
    // other write replies drop it.
    row("CW passes every character", "01234", "CW", filler(4098) + "66", true,
        {"correctionDataWriteCommandDone(<4100>)"});
}

void TestSafetyProtocolCommand_t05::replies()
{
    QFETCH(QString, classes);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, accepted);
    QFETCH(QStringList, lines);

    // The digits pick the decoders, so a character other than 0 to 4 must not appear in a row's
    // class string: digitValue() gives -1 for a letter, which is no valid index into the names.
    for (QChar index : classes) {
        const int cls = index.digitValue();
        std::unique_ptr<SafetyProtocolCommand_t05> decoder = makeDecoder(cls);
        ReplyRecorder recorder(decoder.get());
        const bool result = decoder->decodeReply(ReceivedEventArgs(command, data));
        const QString where = QString::fromLatin1(classNames[cls]) + QLatin1String(": ") + recorder.lines.join('\n');
        QVERIFY2(result == accepted, qPrintable(where));
        QVERIFY2(recorder.lines == lines, qPrintable(where));
    }
}

// The rows cover each place where header and trailer vary: five characters, six with the
// resolution digit, four without an area number, and a write with its status at the end. A slice
// that is off by one character fails here, even where its length is right.
void TestSafetyProtocolCommand_t05::areaPayloadIsTheStepTable_data()
{
    QTest::addColumn<int>("cls");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<int>("steps");

    QTest::newRow("PR") << 0 << QByteArray("PR") << QByteArray("00100") << QByteArray() << 1081;
    // Header 0 01 1 00: region 0, area 01, digit 1, status 00. The steps column has to match the
    // digit, or the reply fails on length before the payload is compared.
    QTest::newRow("PR 2.4 digit 1") << 4 << QByteArray("PR") << QByteArray("001100") << QByteArray() << 541;
    QTest::newRow("WR 2.4 digit 2") << 4 << QByteArray("WR") << QByteArray("101200") << QByteArray() << 271;
    QTest::newRow("PW 2.4 digit 1") << 4 << QByteArray("PW") << QByteArray("0011") << QByteArray("00") << 541;
    QTest::newRow("RR") << 1 << QByteArray("RR") << QByteArray("0000") << QByteArray() << 1081;
    QTest::newRow("OR") << 2 << QByteArray("OR") << QByteArray("0100") << QByteArray() << 64;
}

void TestSafetyProtocolCommand_t05::areaPayloadIsTheStepTable()
{
    QFETCH(int, cls);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, trailer);
    QFETCH(int, steps);

    QByteArray table;
    // Step 3 becomes 21, written 0015. The last of 1081 steps is 1080 * 7 = 7560, written 1D88, so
    // no value occurs twice and a shifted table can't look right. The padding matters, since a
    // step of fewer than four digits would move all that follow.
    for (int step = 0; step < steps; ++step)
        table += QByteArray::number(step * 7 % 65536, 16).toUpper().rightJustified(4, '0');
    std::unique_ptr<SafetyProtocolCommand_t05> decoder = makeDecoder(cls);
    ReplyRecorder recorder(decoder.get());
    QVERIFY(decoder->decodeReply(ReceivedEventArgs(command, header + table + trailer)));
    // The payload must equal the table as a whole, because contains() on a list compares entire
    // elements and does not search inside them.
    QVERIFY(recorder.payloads.contains(table));
}

void TestSafetyProtocolCommand_t05::stepCountOfResolution()
{
    // Each digit halves the number of intervals: 1080 / 2 + 1 = 541 and 1080 / 4 + 1 = 271. Digits
    // outside 0 to 2 give 0, which callers have to treat as no resolution and not as an empty
    // area.
    const QList<int> counts{SafetyProtocolCommand_t05::stepCountOfResolution(0),
                            SafetyProtocolCommand_t05::stepCountOfResolution(1),
                            SafetyProtocolCommand_t05::stepCountOfResolution(2),
                            SafetyProtocolCommand_t05::stepCountOfResolution(3),
                            SafetyProtocolCommand_t05::stepCountOfResolution(-1)};
    QCOMPARE(counts, (QList<int>{1081, 541, 271, 0, 0}));
}

QTEST_GUILESS_MAIN(TestSafetyProtocolCommand_t05)
#include "tst_safetyprotocolcommand_t05.moc"
