// The emulated scanner's memory seen over the wire: every settings block of every
// firmware written and read back byte for byte at its length, missing blocks refused,
// response times, regions at each steps factor, reference areas, the password and the
// flash write with its staging, commit, discard and link loss.
#include "emulatortestclient.h"
#include "scanneremulator.h"

#include <QTest>

#include <memory>


namespace {

// "00:8,01:4480,..." into sub-code -> data length.
QMap<QByteArray, int> blockList(const QByteArray &text)
{
    // Each entry must hold a colon, since parts.at(1) is read without a check. The length is
    // decimal while the sub-code stays text: "0D:4096" becomes key "0D" with value 4096, and a
    // sub-code listed twice keeps the later length.
    QMap<QByteArray, int> blocks;
    for (const QByteArray &entry : text.split(',')) {
        const QList<QByteArray> parts = entry.split(':');
        blocks.insert(parts.at(0), parts.at(1).toInt());
    }
    return blocks;
}

QByteArray hex2(int value)
{
    // Pads to two digits but does not shorten: 5 gives "05", 0x1A gives "1A", and a value above
    // 0xFF would come out with three digits.
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// Data of a length whose characters depend on a seed, so blocks never look alike.
QByteArray pattern(int length, int seed)
{
    // Stepping by 7, which shares no factor with 16, walks through all sixteen digits before
    // repeating: seed 0 starts "07E5C3A1". The seed counts modulo 16, so seeds 0 and 16 give the
    // same text.
    static const char digits[] = "0123456789ABCDEF";
    QByteArray data(length, '0');
    for (int i = 0; i < length; ++i)
        data[i] = digits[(i * 7 + seed) % 16];
    return data;
}

QByteArray steps(int count, int seed)
{
    // Each step is four hex digits, so the result has 4 * count characters; seed 5 starts "0005",
    // "0024", "0043". The modulo keeps values below 0x7FFF, and as 31 * 1057 is exactly 0x7FFF,
    // the sequence starts over at step 1057.
    QByteArray data;
    for (int i = 0; i < count; ++i)
        data += QByteArray::number((i * 31 + seed) % 0x7FFF, 16).toUpper().rightJustified(4, '0');
    return data;
}

} // namespace

// Each test gives a new emulator a model and a firmware type, talks to it through the client and
// compares the replies, often together with deviceState(). A reply repeats the head of the request
// and carries a two-digit status: 00 for done, 60 for refused, 66 while an interrupted flash write
// is marked. Accepted block and region writes echo their data ahead of the status; reads put the
// status ahead of the data.
class TestScannerEmulatorStorage : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function and again before each data row, so no row sees
    // blocks, passwords or handlers left by another.
    void init();
    void cleanup();
    void everyBlockReadsBackWhatWasWritten_data();
    void everyBlockReadsBackWhatWasWritten();
    void versionReplyNamesModelAndFirmware_data();
    void versionReplyNamesModelAndFirmware();
    void responseTimeTable_data();
    void responseTimeTable();
    void regionsAtEachStepsFactor();
    void rvaRegionsKeepTheirParameters();
    void plainRegionsAndReferenceAreas();
    void settingModeNeedsThePassword();
    void writesOutsideSettingModeAreRefused_data();
    void writesOutsideSettingModeAreRefused();
    void flashWriteStagesCommitsAndDiscards();
    void lostLinkDiscardsAndMarksTheFlashWriteIncomplete();
    void sameScannerOverThePty();
    void handlersOverrideTheScanner();
    void repliesLargerThanThePtyBufferWaitForTheReader();

private:
    void becomeScanner(EmulatorModel model, int versionType);
    void enterSettingMode();

    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorTestClient> m_client;
};

void TestScannerEmulatorStorage::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    m_client = std::make_unique<EmulatorTestClient>();
}

void TestScannerEmulatorStorage::cleanup()
{
    // The client goes first, so its link is closed before the emulator at the other end is
    // destroyed.
    m_client.reset();
    m_emulator.reset();
}

// The model is chosen before the start, and the port is asked for after it. QVERIFY returns from
// this helper alone, so after a failure the calling test still runs on, already marked as failed.
void TestScannerEmulatorStorage::becomeScanner(EmulatorModel model, int versionType)
{
    QVERIFY(m_emulator->emulateScanner(model, versionType));
    QVERIFY(m_emulator->start());
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
}

// Sends the password that a fresh scanner accepts; the reply is the whole request with status 00
// appended. It no longer works once UW00 has set another password.
void TestScannerEmulatorStorage::enterSettingMode()
{
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
}

// Each row lists the blocks one firmware has, with their lengths in characters. A sub-code left
// out of the list is tested as missing, so a block forgotten here fails the test when the emulator
// serves it.
void TestScannerEmulatorStorage::everyBlockReadsBackWhatWasWritten_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("blocks");

    // Common to RV 0 to 6; the rows append what differs. Block 04 has 12 characters here but 20 in
    // the lists below.
    const QByteArray first = "00:8,01:4480,02:2050,03:12,04:12,05:6,06:32,07:8";
    const QByteArray v24 = "00:8,01:4480,03:12,04:20,05:6,06:32,07:8,09:36,0C:4,0D:4096,0E:4096,0F:4096,10:4098,"
                           "11:4098,12:4098,13:4098,14:262,15:142,16:4096,17:4096,18:16";
    // Block 09 is left out because its length differs between the two types: the rows append 36
    // for type 1 and 38 for type 2.
    const QByteArray rva = "00:8,01:4480,03:12,04:20,05:8,06:32,07:10,0C:4,0D:4096,0E:4096,0F:4096,10:4098,11:4098,"
                           "12:4098,13:4098,14:260,18:16,19:1024,1A:462,1B:2560,1C:2560,1D:2560,1E:2560,1F:4984,"
                           "20:4984,21:4984,22:4984";
    QTest::newRow("RV 0") << EmulatorModel::RV << 0 << first + ",08:1060,09:36";
    QTest::newRow("RV 1") << EmulatorModel::RV << 1 << first + ",08:1060,09:36";
    for (int type = 2; type <= 4; ++type)
        QTest::addRow("RV %d", type) << EmulatorModel::RV << type << first + ",08:1060,09:36,0A:84";
    // Type 5 loses block 08 and gains 0B; type 6 has neither of them.
    QTest::newRow("RV 5") << EmulatorModel::RV << 5 << first + ",09:36,0A:84,0B:2110";
    QTest::newRow("RV 6") << EmulatorModel::RV << 6 << first + ",09:36,0A:84";
    QTest::newRow("RV 7") << EmulatorModel::RV << 7 << v24;
    // A subset of the RV 7 blocks at the same lengths: 0D to 0F, 11 to 13 and 15 to 17 are gone.
    QTest::newRow("RV 8") << EmulatorModel::RV << 8
                          << QByteArray("00:8,01:4480,03:12,04:20,05:6,06:32,07:8,09:36,0C:4,10:4098,14:262,18:16");
    QTest::newRow("RVA 1") << EmulatorModel::RVA << 1 << rva + ",09:36";
    QTest::newRow("RVA 2") << EmulatorModel::RVA << 2 << rva + ",09:38";
}

// Setting mode is entered once and no flash write is opened, so an accepted SW goes straight to
// the committed store and the next SR must return it.
void TestScannerEmulatorStorage::everyBlockReadsBackWhatWasWritten()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, blocks);
    becomeScanner(model, versionType);
    const QMap<QByteArray, int> expected = blockList(blocks);
    // With nothing committed yet, the first read of each block below shows the emulator's own
    // default, not a stored block.
    QVERIFY(m_emulator->deviceState().committed().isEmpty());

    enterSettingMode();
    // Runs one past 22, the highest sub-code in the lists, so a code beyond the last block is
    // tried as well.
    for (int code = 0; code <= 0x23; ++code) {
        const QByteArray sub = hex2(code);
        if (!expected.contains(sub)) {
            // A refusal carries the sub-code and 60 but none of the data that was sent.
            QCOMPARE(m_client->request("SR" + sub), "SR" + sub + "60");
            QCOMPARE(m_client->request("SW" + sub + pattern(8, code)), "SW" + sub + "60");
            continue;
        }
        const int length = expected.value(sub);
        // The default contents are left open; status and length are what count. "SR", two digits
        // of sub-code and two of status make the 6, so block 00 with its 8 characters gives a
        // reply of 14.
        const QByteArray fresh = m_client->request("SR" + sub);
        QVERIFY2(fresh.startsWith("SR" + sub + "00"), fresh.left(8).constData());
        QCOMPARE(fresh.size(), 6 + length);

        const QByteArray data = pattern(length, code);
        QCOMPARE(m_client->request("SW" + sub + data), "SW" + sub + data + "00");
        QCOMPARE(m_client->request("SR" + sub), "SR" + sub + "00" + data);
        // A block of another length is refused and changes nothing.
        QCOMPARE(m_client->request("SW" + sub + data + "0"), "SW" + sub + "60");
        QCOMPARE(m_client->request("SR" + sub), "SR" + sub + "00" + data);
        // Looks past the protocol into the store, which keeps the bare data under "S" and the
        // sub-code, for example "S0D".
        QCOMPARE(m_emulator->deviceState().committed().value("S" + sub), data);
    }
}

void TestScannerEmulatorStorage::versionReplyNamesModelAndFirmware_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("modelText");
    QTest::addColumn<QByteArray>("firmware");

    // Indexed by version type. Types 5 and 6 both report 2.03, and 7 and 8 both 2.04, so the
    // firmware text alone does not identify a type, although their block lists differ.
    const char *const rv[] = {"1.00.00", "1.01", "2.00", "2.01", "2.02", "2.03", "2.03", "2.04", "2.04"};
    for (int type = 0; type <= 8; ++type)
        QTest::addRow("RV %d", type) << EmulatorModel::RV << type << QByteArray("VT7N-H05RV") << QByteArray(rv[type]);
    QTest::newRow("RVA 1") << EmulatorModel::RVA << 1 << QByteArray("VT7N-HA05RV") << QByteArray("1.00");
    QTest::newRow("RVA 2") << EmulatorModel::RVA << 2 << QByteArray("VT7N-HA05RV") << QByteArray("1.01");
    // The empty model text tells the test to accept a VT7N-H name other than the two above instead
    // of comparing an exact one.
    QTest::newRow("MZC") << EmulatorModel::MZC << 1 << QByteArray() << QByteArray("1.00");
}

void TestScannerEmulatorStorage::versionReplyNamesModelAndFirmware()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, modelText);
    QFETCH(QByteArray, firmware);
    becomeScanner(model, versionType);
    // Set after the client has connected, so the reply has to pick up the number when it is
    // requested, not when the scanner starts.
    m_emulator->deviceState().setSerialNumber("SN4711");

    for (const QByteArray &sub : {QByteArray("31"), QByteArray("00")}) {
        const QByteArray reply = m_client->request("VR" + sub);
        QVERIFY2(reply.startsWith("VR" + sub + "00"), reply.constData());
        // Dropping "VR" leaves sub-code, status and fields, and the limits 111 and 119 count all
        // three. The mid(4) below then drops sub-code and status, so that the first field is the
        // model.
        const QByteArray data = reply.mid(2);
        QVERIFY2(data.size() >= 111 && data.size() <= 119, QByteArray::number(data.size()).constData());
        const QList<QByteArray> fields = data.mid(4).split(',');
        QCOMPARE(fields.size(), 7);
        // Compared in lower case, so that one of the two known names in another spelling does not
        // pass as a different model.
        const QByteArray shownModel = fields.at(0).trimmed().toLower();
        if (modelText.isEmpty()) {
            QVERIFY(shownModel.startsWith("vt7n-h"));
            QVERIFY(shownModel != "vt7n-h05rv" && shownModel != "vt7n-ha05rv");
        } else {
            QCOMPARE(fields.at(0).trimmed(), modelText);
        }
        // Padding around a field is ignored by trimming. Field 4 is not compared.
        QCOMPARE(fields.at(1).trimmed(), firmware);
        QCOMPARE(fields.at(2).trimmed(), QByteArray("00000000"));
        QCOMPARE(fields.at(3).trimmed(), QByteArray("0"));
        QCOMPARE(fields.at(5).trimmed(), QByteArray("SN4711"));
        QCOMPARE(fields.at(6).trimmed(), QByteArray("00000000"));
    }
}

// Sub-code and table size change together: RV 0 and 6 use 00 with 256 characters, RV 7, RV 8 and
// the RVA use 01 with 1024. The rows for RV 6 and 7 sit on either side of that change.
void TestScannerEmulatorStorage::responseTimeTable_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<QByteArray>("otherSubCode");
    QTest::addColumn<int>("length");

    QTest::newRow("RV 0") << EmulatorModel::RV << 0 << QByteArray("00") << QByteArray("01") << 256;
    QTest::newRow("RV 6") << EmulatorModel::RV << 6 << QByteArray("00") << QByteArray("01") << 256;
    QTest::newRow("RV 7") << EmulatorModel::RV << 7 << QByteArray("01") << QByteArray("00") << 1024;
    QTest::newRow("RV 8") << EmulatorModel::RV << 8 << QByteArray("01") << QByteArray("00") << 1024;
    QTest::newRow("RVA 2") << EmulatorModel::RVA << 2 << QByteArray("01") << QByteArray("00") << 1024;
}

void TestScannerEmulatorStorage::responseTimeTable()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, subCode);
    QFETCH(QByteArray, otherSubCode);
    QFETCH(int, length);
    becomeScanner(model, versionType);
    enterSettingMode();

    // A fresh table: off delay 2 and on delay 9 for every area, in four rows.
    const QByteArray row = QByteArray("02").repeated(length / 8) + QByteArray("09").repeated(length / 8);
    // A delay takes two characters. For length 256, row is 32 times "02" and then 32 times "09",
    // which is 128 characters, and two of them fill the table in the order off, on, off, on.
    QCOMPARE(m_client->request("OR" + subCode), "OR" + subCode + "00" + row + row);
    const QByteArray table = pattern(length, 3);
    QCOMPARE(m_client->request("OW" + subCode + table), "OW" + subCode + table + "00");
    QCOMPARE(m_client->request("OR" + subCode), "OR" + subCode + "00" + table);
    // The sub-code that belongs to the other table size must be refused, not answered with a table
    // of the wrong length.
    QCOMPARE(m_client->request("OR" + otherSubCode), "OR" + otherSubCode + "60");
    // Two characters are one delay, so this table lacks a single entry.
    QCOMPARE(m_client->request("OW" + subCode + table.left(length - 2)), "OW" + subCode + "60");
}

void TestScannerEmulatorStorage::regionsAtEachStepsFactor()
{
    // After the command, a region head here is one digit, the area in two hex digits and the
    // resolution digit: PR1051 reads as 1, area 05, resolution 1. Resolution 0 means 1081 steps, 1
    // means 541 and 2 means 271.
    becomeScanner(EmulatorModel::RV, 7);
    enterSettingMode();

    // A region that was never written is not refused; it reads as a full set of zero steps.
    const QByteArray empty = QByteArray("0000").repeated(1081);
    QCOMPARE(m_client->request("PR0050"), "PR0050" + QByteArray("00") + empty);

    // Written at 541 steps (every second step), read back alike and served at the
    // other factors from the same 1081 steps.
    const QByteArray half = steps(541, 5);
    QCOMPARE(m_client->request("PW1051" + half), "PW1051" + half + "00");
    QCOMPARE(m_client->request("PR1051"), "PR1051" + QByteArray("00") + half);
    // The 8 characters cut off are six of head and two of status; 4324 is 1081 steps of four
    // digits.
    const QByteArray full = m_client->request("PR1050").mid(8);
    QCOMPARE(full.size(), 4324);
    const QByteArray quarter = m_client->request("PR1052").mid(8);
    QCOMPARE(quarter.size(), 271 * 4);
    // Step i of the 271 is step 2 * i of the 541, so the last one, 270, must equal step 540.
    for (int i = 0; i < 271; ++i)
        QCOMPARE(quarter.mid(i * 4, 4), half.mid(i * 2 * 4, 4));
    // Step i of the 541 sits at step 2 * i of the 1081, hence the offset i * 8. The odd steps
    // between them are not compared.
    for (int i = 0; i < 541; ++i)
        QCOMPARE(full.mid(i * 8, 4), half.mid(i * 4, 4));

    // Written at full resolution, a warning region of area 0x7F reads back at 1081 steps.
    const QByteArray whole = steps(1081, 9);
    QCOMPARE(m_client->request("WW27F0" + whole), "WW27F0" + whole + "00");
    QCOMPARE(m_client->request("WR27F0"), "WR27F000" + whole);
    // The store key leaves out the resolution digit: WW27F0 is kept as W27F.
    QCOMPARE(m_emulator->deviceState().committed().value("W27F"), whole);

    // Muting regions keep the layout without a resolution digit.
    QCOMPARE(m_client->request("MW003" + whole), "MW003" + whole + "00");
    QCOMPARE(m_client->request("MR003"), "MR00300" + whole);

    // Area 128 does not exist; a resolution digit 3 does not either.
    QCOMPARE(m_client->request("PR0800"), QByteArray("PR080060"));
    QCOMPARE(m_client->request("PR0053"), QByteArray("PR005360"));
    // Resolution 1 calls for 541 steps; cutting four characters leaves 540, and the write is
    // refused.
    QCOMPARE(m_client->request("PW1051" + half.left(half.size() - 4)), QByteArray("PW105160"));
}

void TestScannerEmulatorStorage::rvaRegionsKeepTheirParameters()
{
    becomeScanner(EmulatorModel::RVA, 1);
    enterSettingMode();
    // Seven characters that stand between the head and the steps on the RVA and must come back
    // unchanged.
    const QByteArray parameters = "0B04031";
    const QByteArray whole = steps(1081, 2);
    QCOMPARE(m_client->request("PW0120" + parameters + whole), "PW0120" + parameters + whole + "00");
    const QByteArray read = m_client->request("PR0120");
    // The 2 is the command. Four characters of head, two of status, seven of parameters and 4324
    // of steps make the 4337.
    QCOMPARE(read.size(), 2 + 4337);
    QCOMPARE(read, "PR012000" + parameters + whole);
    QCOMPARE(m_client->request("WW1120" + parameters + whole), "WW1120" + parameters + whole + "00");
    QCOMPARE(m_client->request("WR1120"), "WR112000" + parameters + whole);
    // The RVA takes 1081 steps at any steps code.
    QCOMPARE(m_client->request("PW0121" + parameters + steps(541, 2)), QByteArray("PW012160"));
}

void TestScannerEmulatorStorage::plainRegionsAndReferenceAreas()
{
    becomeScanner(EmulatorModel::RV, 3);
    enterSettingMode();
    // On RV 3 the head ends with the area and has no resolution digit: PW01F is 0 and area 1F,
    // number 31 and the last of the 32, while PR020 asks for number 32.
    const QByteArray whole = steps(1081, 4);
    QCOMPARE(m_client->request("PW01F" + whole), "PW01F" + whole + "00");
    QCOMPARE(m_client->request("PR01F"), "PR01F00" + whole);
    QCOMPARE(m_client->request("PR020"), QByteArray("PR02060")); // 32 areas only

    // Seeds 20 to 22 give the three reference areas different steps. Type 03, tried after the
    // loop, is the first that does not exist.
    for (int type = 0; type <= 2; ++type) {
        const QByteArray code = hex2(type);
        const QByteArray area = steps(1081, 20 + type);
        QCOMPARE(m_client->request("RW" + code + area), "RW" + code + area + "00");
        QCOMPARE(m_client->request("RR" + code), "RR" + code + "00" + area);
    }
    QCOMPARE(m_client->request("RR03"), QByteArray("RR0360"));

    // A disabled region is written without steps and reads back cleared.
    QCOMPARE(m_client->request("PW01F"), QByteArray("PW01F00"));
    // Area 1F was filled with steps at the start of this test, so the zeros prove that the empty
    // write cleared it.
    QCOMPARE(m_client->request("PR01F"), "PR01F00" + QByteArray("0000").repeated(1081));
}

void TestScannerEmulatorStorage::settingModeNeedsThePassword()
{
    becomeScanner(EmulatorModel::RV, 7);
    // A wrong password must leave setting mode closed, which the refused FS00 behind it shows.
    QCOMPARE(m_client->request("SM12345678"), QByteArray("SM1234567860"));
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0060"));
    enterSettingMode();
    // UW00 takes the new password while in setting mode. From here on the former password is
    // refused and the new one accepted.
    QCOMPARE(m_client->request("UW0087654321"), QByteArray("UW008765432100"));
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000060"));
    QCOMPARE(m_client->request("SM87654321"), QByteArray("SM8765432100"));
    QCOMPARE(m_emulator->deviceState().password(), QByteArray("87654321"));
}

// The expected refusals hold the command, two characters and 60. For the region, sent as PW0000,
// this means that two of the four head digits come back, whereas a refusal inside setting mode
// repeats the full head, as in PR080060.
void TestScannerEmulatorStorage::writesOutsideSettingModeAreRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    QTest::newRow("flash start") << QByteArray("FS00") << QByteArray("FS0060");
    // This row and the next two use the lengths that RV 7 accepts in setting mode, so the length
    // cannot be the reason for the refusal.
    QTest::newRow("settings") << "SW00" + QByteArray("00020100") << QByteArray("SW0060");
    QTest::newRow("response times") << "OW01" + QByteArray(1024, '0') << QByteArray("OW0160");
    QTest::newRow("region") << "PW0000" + QByteArray(4324, '0') << QByteArray("PW0060");
    QTest::newRow("defaults") << QByteArray("DS00") << QByteArray("DS0060");
    QTest::newRow("password") << QByteArray("UW0011112222") << QByteArray("UW0060");
    QTest::newRow("correction") << "CW10" + QByteArray(4096, '0') << QByteArray("CW1060");
}

void TestScannerEmulatorStorage::writesOutsideSettingModeAreRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    becomeScanner(EmulatorModel::RV, 7);
    // Sent without enterSettingMode(), which is the condition under test.
    QCOMPARE(m_client->request(request), reply);
    // The reply alone would not reveal a write that was refused yet stored, so the store and the
    // password are checked too.
    QVERIFY(m_emulator->deviceState().committed().isEmpty());
    QCOMPARE(m_emulator->deviceState().password(), QByteArray("00000000"));
}

void TestScannerEmulatorStorage::flashWriteStagesCommitsAndDiscards()
{
    becomeScanner(EmulatorModel::RV, 7);
    enterSettingMode();
    // Kept for two later comparisons: after the discard and after the defaults.
    const QByteArray fresh = m_client->request("SR00");

    // Staged writes are read back but not committed; discarding drops them.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("SW0001020300"), QByteArray("SW000102030000"));
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000001020300"));
    QCOMPARE(m_emulator->deviceState().staged().value("S00"), QByteArray("01020300"));
    QVERIFY(!m_emulator->deviceState().committed().contains("S00"));
    QCOMPARE(m_client->request("FE02"), QByteArray("FE0200"));
    QCOMPARE(m_client->request("SR00"), fresh);

    // Completed, then committed without restart.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("SW0004050600"), QByteArray("SW000405060000"));
    // FE00 alone commits nothing, as the link loss test shows; the FE03 behind it moves the staged
    // block to the committed store and empties the staging.
    QCOMPARE(m_client->request("FE00"), QByteArray("FE0000"));
    QCOMPARE(m_client->request("FE03"), QByteArray("FE0300"));
    QCOMPARE(m_emulator->deviceState().committed().value("S00"), QByteArray("04050600"));
    QVERIFY(m_emulator->deviceState().staged().isEmpty());
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000004050600"));

    // Ending a flash write that is not open is refused.
    QCOMPARE(m_client->request("FE01"), QByteArray("FE0160"));
    QCOMPARE(m_client->request("FE00"), QByteArray("FE0060"));

    // Defaults restore the fresh block.
    QCOMPARE(m_client->request("DS00"), QByteArray("DS0000"));
    // DS00 was sent with no flash write open and has to replace the committed 04050600.
    QCOMPARE(m_client->request("SR00"), fresh);
}

void TestScannerEmulatorStorage::lostLinkDiscardsAndMarksTheFlashWriteIncomplete()
{
    becomeScanner(EmulatorModel::RV, 5);
    enterSettingMode();
    // This first flash write commits 01020300, so that the loss of the second one has an older
    // block to fall back on. FE03 is accepted here without an FE00 before it.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("SW0001020300"), QByteArray("SW000102030000"));
    QCOMPARE(m_client->request("FE03"), QByteArray("FE0300"));

    // A second flash write, complete but not confirmed when the link goes.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("SW0004050600"), QByteArray("SW000405060000"));
    QCOMPARE(m_client->request("FE00"), QByteArray("FE0000"));
    // The spy must exist before close(), or the signal could be missed. QTRY_COMPARE then runs the
    // event loop in which the emulator notices the lost link; checking its state right after
    // close() would be too early.
    QSignalSpy lost(m_emulator.get(), &ScannerEmulator::tcpClientDisconnected);
    m_client->close();
    QTRY_COMPARE(lost.count(), 1);
    QCOMPARE(m_emulator->deviceState().committed().value("S00"), QByteArray("01020300"));
    QVERIFY(m_emulator->deviceState().staged().isEmpty());
    QVERIFY(m_emulator->deviceState().flashIncomplete());

    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
    // Picks the two status digits behind "VR00".
    QCOMPARE(m_client->request("VR00").mid(4, 2), QByteArray("66"));
    // Here 66 reports the mark and is no refusal: the FS00 that follows is accepted.
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000066"));
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000001020300"));

    // A committed flash write clears the mark.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("FE03"), QByteArray("FE0300"));
    // The mark is gone although no block was staged before the FE03.
    QCOMPARE(m_client->request("VR00").mid(4, 2), QByteArray("00"));
}

void TestScannerEmulatorStorage::sameScannerOverThePty()
{
    // becomeScanner() is not used because it would connect over TCP.
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 2));
    QVERIFY(m_emulator->start());
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    // Written by hand: NM00 in its frame, then the reply frame.
    m_client->send(QByteArray("\x02" "000ENM00DDB9" "\x03"));
    // In the literal above, 000E is 14: four payload characters and ten of framing. It is split
    // behind \x02 because the hex escape would otherwise swallow the digits that follow. Since it
    // bypasses stxFrame(), the emulator is tested against fixed bytes.
    QCOMPARE(m_client->nextFrame(), EmulatorTestClient::stxFrame("NM0000"));
    enterSettingMode();
    // The project information block is larger than a pty buffer holds at once.
    const QByteArray text = pattern(4480, 1);
    QCOMPARE(m_client->request("SW01" + text), "SW01" + text + "00");
    QCOMPARE(m_client->request("SR01"), "SR0100" + text);
    // Type 2 has no block 0B, so the refusal must look the same as over TCP.
    QCOMPARE(m_client->request("SR0B"), QByteArray("SR0B60"));
}

void TestScannerEmulatorStorage::handlersOverrideTheScanner()
{
    becomeScanner(EmulatorModel::RV, 7);
    // The handler receives the whole payload including the command, so appending "67" to "SR00"
    // gives the reply SR0067.
    m_emulator->setHandler("SR", [](const QByteArray &payload) { return QList<QByteArray>{payload + "67"}; });
    QCOMPARE(m_client->request("SR00"), QByteArray("SR0067"));
    m_emulator->setHandler("NM", [](const QByteArray &) { return QList<QByteArray>(); });
    // No reply to NM00: the next frame is the reply to the request behind it.
    m_client->send(EmulatorTestClient::stxFrame("NM00"));
    // Had NM00 been answered, request() would return NM0000 here, because it takes the next frame
    // whatever it replies to.
    QCOMPARE(m_client->request("SR00"), QByteArray("SR0067"));
    m_emulator->removeHandler("SR");
    // With the handler gone the scanner answers again: "SR00", status 00 and the default block
    // 00010100. Reading it needs no setting mode.
    QCOMPARE(m_client->request("SR00"), QByteArray("SR000000010100"));
}

void TestScannerEmulatorStorage::repliesLargerThanThePtyBufferWaitForTheReader()
{
    QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
    QVERIFY(m_emulator->start());
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    // Far more than a pty holds: handing it over must return at once (the reader runs on
    // the same thread), and every byte arrives once the client reads.
    const QByteArray flood = pattern(1 << 20, 3);
    // These 1048576 bytes go out without a frame, which is why they are collected with takeBytes()
    // and not nextFrame().
    m_emulator->sendRaw(flood);
    // On a timeout takeBytes() returns what has come so far, so the size is compared before the
    // contents. It also empties the client's buffer, so the NM00 below shows that the link still
    // works afterwards.
    const QByteArray received = m_client->takeBytes(flood.size(), TestWaits::eventMs);
    QCOMPARE(received.size(), flood.size());
    QVERIFY(received == flood);
    QCOMPARE(m_client->request("NM00"), QByteArray("NM0000"));
}

// Supplies a QCoreApplication, whose event loop the sockets and waits depend on, without needing a
// display. The moc include behind it is required because a class with Q_OBJECT is defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TestScannerEmulatorStorage)
#include "tst_scanneremulatorstorage.moc"
