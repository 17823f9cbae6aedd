/*
 * Pins the exact text of the requests SafetyCatCommnadGenerator builds from scanner settings, area
 * lists and regions. Most tests start from default settings, let a small setup function change a
 * few values and compare the result with a literal split at the field borders. The same data is
 * also checked in its read-back form, where SW becomes SR and 00 follows the sub code. Input that
 * cannot be encoded must give an empty request, a logged warning and a build error, so the tests
 * that look at the error state use a generator of their own instead of the shared member.
 */
#include "generatortestsupport.h"

#include "device/generators/safetycatcommnadgenerator.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "model/records/udpcommunicationsetting.h"

#include <QtTest>

using namespace GeneratorTest;
using Generator = SafetyCommandGenerator;
using Settings = SafetyData::SafetySensorSettings;
using Build = std::function<QByteArray(SafetyCatCommnadGenerator &)>;
// Lets a std::function travel through a test data column, as QTest needs a registered metatype for
// that. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Build)

namespace {
QByteArray rep(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

// An area list of `count` areas (entry 0 unused).
RequestAreaList areaList(int count)
{
    // The unused entry 0 keeps index and area number equal, so the list holds count + 1 entries.
    RequestAreaList list;
    list.appendMissing();
    for (int n = 1; n <= count; ++n)
        list.append(RequestAreaList::Area());
    return list;
}

// A speed table of 176 areas: 7FFF except at one area.
QByteArray table(int area = -1, const QByteArray &value = QByteArray())
{
    // The default area of -1 matches no index, so table() gives 176 times 7FFF. A value has to be
    // four digits long, or the areas after it would shift.
    QByteArray t;
    for (int a = 0; a < 176; ++a)
        t += a == area ? value : QByteArray("7FFF");
    return t;
}
}

class TestSafetyCatCommnadGenerator : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void sensing_data();
    void sensing();
    void areaCounts();
    void udp_data();
    void udp();
    void textsAndSlaveAddress();
    void comments();
    void interlockAndMuting();
    void areaSequenceRows_data();
    void areaSequenceRows();
    void encoderParts();
    void regionRequests();
    void referenceArea();
    void fieldLimits_data();
    void fieldLimits();

private:
    // Shared by the tests that do not ask for its error state afterwards.
    SafetyCatCommnadGenerator m_generator;
};

void TestSafetyCatCommnadGenerator::dispatch_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("length");

    // The length counts the characters after the four of the header. For example, AreaCount has
    // three tables of 176 two-digit values, 1056 in all, and AreaSequence has a two-digit flag and
    // 176 rows of 20, 3522 in all. Blocks with an empty read command are ones this generator does
    // not offer.
    const QList<std::tuple<Generator::SensorParamType, QByteArray, int>> rows = {
        {Generator::Sensing, "SR00", 22},       {Generator::AreaCount, "SR01", 1056},
        {Generator::Udp, "SR02", 45},           {Generator::SlaveAddress, "SR03", 4},
        {Generator::ProjectInfo, "SR07", 384},  {Generator::AreaSequence, "SR10", 3522},
        {Generator::Interlock, "SR04", 64},     {Generator::Muting, "SR06", 128},
        {Generator::Comment, "SR08", 4096},     {Generator::Comment2, "SR09", 4096},
        {Generator::Comment3, "SR0A", 4096},    {Generator::Comment4, "SR0B", 4096},
        {Generator::Comment5, "SR0C", 4096},    {Generator::Comment6, "SR0D", 4096},
        {Generator::EncoderBasic, "SR19", 528}, {Generator::EncoderSpeedLow1, "SR1A", 2816},
        {Generator::EncoderSpeedLow8, "SR21", 2816}, {Generator::EncoderSpeedHigh1, "SR22", 2816},
        {Generator::EncoderSpeedHigh8, "SR29", 2816}, {Generator::ConfigurationID, "SR18", 16},
        {Generator::EDM, "", 0},                {Generator::ReferenceMonitor, "", 0},
        {Generator::MasterSlave, "", 0},        {Generator::EncoderInput, "", 0},
        {Generator::IPAddress, "", 0},          {Generator::ResponseTime, "", 0},
        {Generator::ExtendedFunctions, "", 0},  {Generator::AuxiliaryOutput, "", 0},
        {Generator::ProjectInfo2, "", 0},       {Generator::ProjectInfo4, "", 0},
        {Generator::AreaSequence1, "", 0},      {Generator::ExtendedFunctions2, "", 0},
        {Generator::ExtendedEncoderInput1, "", 0}, {Generator::Pro4EncoderInputSetting4, "", 0},
        {Generator::TotalCount, "", 0},
    };
    // The number of the block serves as the row name, which keeps the names distinct.
    for (const auto &row : rows)
        QTest::addRow("%d", int(std::get<0>(row))) << std::get<0>(row) << std::get<1>(row) << std::get<2>(row);
}

void TestSafetyCatCommnadGenerator::dispatch()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(QByteArray, read);
    QFETCH(int, length);

    QCOMPARE(m_generator.readSettingCommand(block), read);
    const auto s = settings();
    // All 176 areas are present here, yet the block lengths are fixed and do not depend on how
    // many areas the list has.
    const QByteArray write = m_generator.writeSettingBlock(block, s.get(), areaList(176), false);
    const QByteArray readBack = m_generator.writeSettingBlock(block, s.get(), areaList(176), true);
    if (read.isEmpty()) {
        // A block without a command gives no bytes in either direction; the caller gets an empty
        // array.
        QCOMPARE(write, QByteArray());
        QCOMPARE(readBack, QByteArray());
        return;
    }
    // Write and read commands share the two-digit sub code, so SR19 pairs with SW19.
    QCOMPARE(write.left(4), "SW" + read.mid(2));
    QCOMPARE(write.size(), 4 + length);
    QCOMPARE(readBack, readBackOf(write));
}

void TestSafetyCatCommnadGenerator::sensing_data()
{
    QTest::addColumn<SettingsSetup>("setup");
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<QByteArray>("expected");

    // A list with only the unused entry 0 still reports 01 as its number of areas, the same as a
    // list with one real area.
    QTest::newRow("defaults, entry 0 only") << SettingsSetup() << 0
                                            << QByteArray("SW00" "00" "01" "0" "0" "01" "00" "00" "00" "0000" "00" "00");
    QTest::newRow("one area") << SettingsSetup() << 1
                              << QByteArray("SW00" "00" "01" "0" "0" "01" "00" "00" "00" "0000" "00" "00");
    // 176 areas become B0 and auxiliary output 10 becomes 0A. The last two pairs are the hardware
    // input flags: muting {true, false} gives 10 and interlock {false, true} gives 01.
    QTest::newRow("edge") << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setMinimumDetectionWidth(2);
        s->sensingSetting()->setAreaInputDelay(1);
        s->sensingSetting()->setAuxOutput1(3);
        s->sensingSetting()->setAuxOutput2(10);
        s->sensingSetting()->setMutingHardwareInputUsed({true, false});
        s->sensingSetting()->setInterlockHardwareInputUsed({false, true});
        s->nanoSegDisplaySetting()->setEnabled(true);
        s->referenceMonitorSetting()->setEnabled(true);
    }) << 176 << QByteArray("SW00" "02" "04" "0" "1" "B0" "01" "03" "0A" "0000" "10" "01");
    // Flags the lists do not have are sent as 0: one muting entry gives 10, and the empty
    // interlock list gives 00.
    QTest::newRow("short hardware lists") << SettingsSetup([](Settings *s) {
        s->sensingSetting()->setMutingHardwareInputUsed({true});
        s->sensingSetting()->setInterlockHardwareInputUsed({});
    }) << 2 << QByteArray("SW00" "00" "01" "0" "0" "02" "00" "00" "00" "0000" "10" "00");
}

void TestSafetyCatCommnadGenerator::sensing()
{
    QFETCH(SettingsSetup, setup);
    QFETCH(int, areaCount);
    QFETCH(QByteArray, expected);
    const auto s = settings(setup);
    QCOMPARE(m_generator.sensingBlock(s.get(), areaList(areaCount), false), expected);
    // The read-back form has to carry the same data as the write request, so it is derived from
    // the same literal.
    QCOMPARE(m_generator.sensingBlock(s.get(), areaList(areaCount), true), readBackOf(expected));
}

void TestSafetyCatCommnadGenerator::areaCounts()
{
    RequestAreaList areas;
    // Areas 2 and 4 to 176 are missing in this list, while area 3 is present with all its counts
    // at zero. The two cases are encoded differently.
    areas.appendMissing();
    RequestAreaList::Area first;
    first.protectionCount = 2;
    first.warningCount = 1;
    first.scanSkipCount = 3;
    areas.append(first);
    areas.appendMissing();
    areas.append(RequestAreaList::Area());
    // Three tables in a row: protection counts, warning counts and scan skip counts. In the first,
    // area 1 gives 02, the missing area 2 gives 01 and the present but empty area 3 gives 00; the
    // other 173 are missing and give 01. In the other two tables a missing area is 00.
    QCOMPARE(m_generator.areaCountCommand(areas, false),
             "SW01" "020100" + rep("01", 173) + "0100" + rep("00", 174) + "0300" + rep("00", 174));
}

void TestSafetyCatCommnadGenerator::udp_data()
{
    QTest::addColumn<SettingsSetup>("setup");
    QTest::addColumn<QByteArray>("expected");

    // Three single-digit fields, a two-digit interval and a four-digit port, then three addresses
    // of twelve digits. Numbers are hexadecimal, but each address part is three decimal digits.
    QTest::newRow("defaults") << SettingsSetup()
                              << QByteArray("SW02" "0" "0" "0" "00" "2ABC" "192168000010" "000000000000" "000000000000");
    // Addresses are always brought to four parts. In "10..5" the empty second part and the absent
    // fourth become 000, the fifth part of the mask is dropped, and an empty gateway gives twelve
    // zeros. Interval 20 is 14 and port 80 is 0050.
    QTest::newRow("edge") << SettingsSetup([](Settings *s) {
        UdpCommunicationSetting *udp = s->udpCommunicationSetting();
        udp->setEnabled(true);
        udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
        udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
        udp->setInterval(20);
        udp->setPortNumber(80);
        udp->setIpAddress(QStringLiteral("10..5"));
        udp->setSubnetMask(QStringLiteral("255.255.255.0.7"));
        udp->setGateway(QString());
    }) << QByteArray("SW02" "1" "1" "3" "14" "0050" "010000005000" "255255255000" "000000000000");
    // 4000 needs four digits where a part has three, so the whole block is refused.
    QTest::newRow("part too wide") << SettingsSetup([](Settings *s) {
        s->udpCommunicationSetting()->setGateway(QStringLiteral("1.2.3.4000"));
    }) << QByteArray();
    // Sent as they are these would be 00a, 0-1 and 256: no address part.
    for (const char *address : {"10.1.a.3", "10.-1.2.3", "192.168.0.256"}) {
        QTest::addRow("address %s", address) << SettingsSetup([address](Settings *s) {
            s->udpCommunicationSetting()->setIpAddress(QString::fromLatin1(address));
        }) << QByteArray();
    }
}

void TestSafetyCatCommnadGenerator::udp()
{
    QFETCH(SettingsSetup, setup);
    QFETCH(QByteArray, expected);
    // A fresh generator for each row, so the error flag below can only come from this one build.
    SafetyCatCommnadGenerator generator;
    const auto s = settings(setup);
    // The message has to be announced before the call that logs it. QTest also fails the row if it
    // never arrives, so this proves the warning is written.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UDP"));
    QCOMPARE(generator.udpCommand(s.get(), false), expected);
    QCOMPARE(generator.hasBuildError(), expected.isEmpty());
}

void TestSafetyCatCommnadGenerator::textsAndSlaveAddress()
{
    // 300 is 012C in hexadecimal and needs more than two digits, so it shows that the slave
    // address field is four wide.
    const auto s = settings([](Settings *s) {
        s->generalSetting()->setDate(QStringLiteral("2026/12/12"));
        s->generalSetting()->setSlaveAddress(300);
    });
    QCOMPARE(m_generator.projectHeaderCommand(s.get(), false),
             "SW07" + field128("Undefined") + field128("2026/12/12") + field128("Undefined"));
    QCOMPARE(m_generator.slaveAddressCommand(s.get(), false), QByteArray("SW03" "012C"));
    QCOMPARE(m_generator.slaveAddressCommand(s.get(), true), QByteArray("SR0300" "012C"));

    SafetyCatCommnadGenerator generator;
    // One character more than the 128 of a text field. The header is refused as a whole, not sent
    // with a shortened name.
    s->generalSetting()->setUserName(QString(129, QLatin1Char('u')));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("project texts"));
    QCOMPARE(generator.projectHeaderCommand(s.get(), false), QByteArray());
    QVERIFY(generator.hasBuildError());
}

void TestSafetyCatCommnadGenerator::comments()
{
    const RequestAreaList areas = numberedAreas(170);
    // The first part carries the comments of areas 1 to 32, one field of 128 for each area.
    QByteArray first = "SW08";
    for (int n = 1; n <= 32; ++n)
        first += field128("A" + QByteArray::number(n));
    QCOMPARE(m_generator.commentCommand(areas, 0, false), first);
    QByteArray last = "SW0D";
    for (int n = 161; n <= 170; ++n)
        last += field128("A" + QByteArray::number(n));
    // The sixth part starts at area 161. The list ends at 170, so areas 171 to 176 get empty text
    // fields; no area exists for the other 16 places, which are filled with the digit 0 (16 x 128
    // = 2048).
    last += field128().repeated(6) + QByteArray(2048, '0');
    QCOMPARE(m_generator.commentCommand(areas, 160, false), last);
    QCOMPARE(m_generator.commentCommand(areas, 160, true), readBackOf(last));
    // An offset that names no part is served as the first part.
    QCOMPARE(m_generator.commentCommand(areas, 5, false), first);
    // The sub code goes up by one for every 32 areas, starting from 08: 128 / 32 = 4 gives 0C.
    int offset = 128;
    QCOMPARE(m_generator.commentSubCode(offset), QByteArray("0C"));
}

void TestSafetyCatCommnadGenerator::interlockAndMuting()
{
    // The entries differ on purpose: 0 has only a mode, 1 has enabling, mode and delay, and 2 is
    // only enabled. This shows which digits each change touches.
    const auto s = settings([](Settings *s) {
        s->interlockSettings().at(0)->setStartRestartMode(InterlockSetting::StartRestartMode1);
        s->interlockSettings().at(1)->setEnabled(true);
        s->interlockSettings().at(1)->setStartRestartMode(InterlockSetting::StartRestartMode2);
        s->interlockSettings().at(1)->setDelay(3);
        s->interlockSettings().at(2)->setEnabled(true);
        s->mutingSettings().at(7)->setEnabled(true);
        s->mutingSettings().at(7)->setMaximumMutingPeriod(1);
    });
    // Eight entries of eight digits. An enabled entry starts with 01, and the five untouched ones
    // keep the default 00010022.
    QCOMPARE(m_generator.interlockCommand(s.get(), false),
             "SW04" "00010122" "01000086" "01010022" + rep("00010022", 5));
    // Eight entries of sixteen digits. In the last, a maximum muting period of 1 goes out as 2EE0,
    // which is 12000, so the setting is a choice that is translated and not the number sent.
    QCOMPARE(m_generator.mutingCommand(s.get(), false),
             "SW06" + rep("0000002207D007D0", 7) + "01000022" "2EE007D0");

    // Entries the lists lack are sent as new ones.
    s->setInterlockSettings({s->interlockSettings().at(0)});
    // The block keeps its eight entries with a list of one: the first keeps its mode and seven
    // defaults fill the rest.
    QCOMPARE(m_generator.interlockCommand(s.get(), false), "SW04" "00010122" + rep("00010022", 7));
    s->setMutingSettings({});
    QCOMPARE(m_generator.mutingCommand(s.get(), false), "SW06" + rep("0000002207D007D0", 8));
}

void TestSafetyCatCommnadGenerator::areaSequenceRows_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVector<int>>("destinations");
    // The ten values of the row, or empty when the block is refused.
    QTest::addColumn<QByteArray>("row");
    // Area 4 itself is left out of its destinations. Ten is exactly what a row can hold, so one
    // more is the first case that does not fit.
    const QVector<int> ten{0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
    QTest::newRow("on, ten destinations") << true << ten << QByteArray("0001020305060708090A");
    QTest::newRow("on, eleven destinations") << true << (ten + QVector<int>{11}) << QByteArray();
    QTest::newRow("on, twelve destinations") << true << (ten + QVector<int>{11, 12}) << QByteArray();
    // Off, the scanner does not use the table: a row left over keeps the bytes it always gave.
    QTest::newRow("off, twelve destinations: the first ten") << false << (ten + QVector<int>{11, 12})
                                                            << QByteArray("0001020305060708090A");
}

void TestSafetyCatCommnadGenerator::areaSequenceRows()
{
    QFETCH(bool, enabled);
    QFETCH(QVector<int>, destinations);
    QFETCH(QByteArray, row);
    const auto s = settings([&](Settings *s) {
        s->areaSequenceSetting()->setEnabled(enabled);
        QVector<AreaSequenceDestination> rows = s->areaSequenceSetting()->destination();
        // Puts position and area number at odds. The expected bytes are in order of area number,
        // so the generator has to go by the source each row names.
        std::swap(rows[0], rows[3]); // the row of area 3 sits first
        rows[0].setDestination({1, 2, 175});
        rows[4].setDestination(destinations);
        // Every other area: "all", however many entries the row lists.
        rows[5].setAllAssigned(true);
        rows[5].setDestination({0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12});
        s->areaSequenceSetting()->setDestination(rows);
    });
    SafetyCatCommnadGenerator generator;
    if (row.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("area sequence"));
        QCOMPARE(generator.areaSequenceCommand(s.get(), 0, false), QByteArray());
        // The refusal has to name the area and the full count, 11 or 12, so that a user can find
        // the row.
        const QString expected = QStringLiteral("area 4 lists %1 destinations").arg(destinations.size());
        QVERIFY2(generator.buildError().contains(expected), qPrintable(generator.buildError()));
        return;
    }
    QByteArray expected = QByteArray("SW10") + (enabled ? "01" : "00");
    // Each row is ten two-digit values. Unused places are FF, so {1, 2, 175} becomes 01, 02, AF
    // and seven times FF, and a row assigned to all areas is ten times FE.
    for (int src = 0; src < 176; ++src) {
        if (src == 3)
            expected += "0102AF" + rep("FF", 7);
        else if (src == 4)
            expected += row;
        else if (src == 5)
            expected += rep("FE", 10);
        else
            expected += rep("FF", 10);
    }
    QCOMPARE(generator.areaSequenceCommand(s.get(), 0, false), expected);
    QVERIFY(generator.buildError().isEmpty());

    // A destination that is no area number is refused, not cut.
    QVector<AreaSequenceDestination> rows = s->areaSequenceSetting()->destination();
    // 300 is 012C, so cutting it to two digits would name area 44 (2C). This is refused with the
    // sequence switched off as well, unlike a row that is too long.
    rows[7].setDestination({300});
    s->areaSequenceSetting()->setDestination(rows);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("area sequence"));
    QCOMPARE(generator.areaSequenceCommand(s.get(), 0, false), QByteArray());
    QVERIFY2(generator.buildError().contains(QLatin1String("destination 300")), qPrintable(generator.buildError()));
}

void TestSafetyCatCommnadGenerator::encoderParts()
{
    const auto defaults = settings();
    // The default count of patterns is 4, so in each table four entries carry settings and 28 are
    // filler, which is 00, FF or 7FFF depending on the table. The default speeds are -2000 (F830)
    // and 2000 (07D0), as signed values of 16 bits.
    QCOMPARE(m_generator.encoderInputCommand(defaults.get(), 0, false),
             "SW19" "00" "01" "0032" "0032" "00" "04" + rep("01", 4) + rep("00", 28) + rep("00", 32) + rep("00", 4)
                 + rep("FF", 28) + rep("00", 32) + rep("F830", 4) + rep("7FFF", 28) + rep("07D0", 4)
                 + rep("7FFF", 28));

    const auto s = settings([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        // Both flags are turned on, yet the pair in the block goes from 00 01 to 01 00: one of the
        // two is sent inverted.
        encoder->setEnabled(true);
        encoder->setHardwareInputUsed(true);
        encoder->setInputPattern(32);
        // Fewer patterns than the count of 32 set above. The generator fills the 26 that are
        // absent.
        QVector<EncoderPatternSetting> patterns(6);
        patterns[1] = encoderPattern({EncoderSpeedArgs(-30, 30, 150)});
        patterns[5] = staticPattern(100, -20, 20);
        encoder->setPatterns(patterns);
    });
    const QByteArray basic = m_generator.encoderInputCommand(s.get(), 0, false);
    // The first 16 digits after the header are the general fields; the pattern count of 32 is sent
    // as 20.
    QCOMPARE(basic.mid(4, 16), QByteArray("01" "00" "0032" "0032" "00" "20"));
    // Types of the patterns, then their static areas: sent whatever the type.
    QCOMPARE(basic.mid(20 + 64, 64), "0002000000" "01" + rep("00", 26));
    QCOMPARE(basic.mid(20 + 128, 64), rep("00", 5) + "64" + rep("FF", 26));

    // Parts 1 to 8 hold low speeds and 9 to 16 high ones, four patterns each. Counted from 0,
    // pattern 1 is the second table of part 1, where area 150 has -30, which is FFE2.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 1, false),
             "SW1A" + table() + table(150, "FFE2") + table() + table());
    // Pattern 5, counted from 0, is the second table of the next part: 5 / 4 = 1 and the remainder
    // is 1. Its low speed of -20 is FFEC.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 2, false), "SW1B" + table() + table(100, "FFEC") + table() + table());
    // The high speed of the same pattern lies eight parts further on, as part 2 + 8, with 20 sent
    // as 0014.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 10, true),
             "SR2300" + table() + table(100, "0014") + table() + table());
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 9, false).left(4), QByteArray("SW22"));
    // The list has no patterns for this part, so all four tables are filled with 7FFF.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 16, false), "SW29" + table().repeated(4));

    // The last part of each half covers patterns 29 to 32: low speeds in 21, high ones in 29.
    const auto last = settings([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        encoder->setInputPattern(32);
        QVector<EncoderPatternSetting> patterns(32);
        // Index 29 falls in the eighth group of four, at its second place. Speeds of -40 and 40
        // give FFD8 and 0028 for area 60.
        patterns[29] = staticPattern(60, -40, 40);
        encoder->setPatterns(patterns);
    });
    QCOMPARE(m_generator.encoderInputCommand(last.get(), 8, false),
             "SW21" + table() + table(60, "FFD8") + table() + table());
    QCOMPARE(m_generator.encoderInputCommand(last.get(), 16, false),
             "SW29" + table() + table(60, "0028") + table() + table());
    // Parts run from 0 to 16. A number beyond that gets the sub code of the basic part, as an
    // unknown comment offset gets the first part.
    QCOMPARE(m_generator.encoderSubCode(17), QByteArray("19"));
}

void TestSafetyCatCommnadGenerator::regionRequests()
{
    // The area number takes two digits between two fixed zeros: area 1 gives 0 01 0. The second
    // argument leaves no trace in these requests.
    QCOMPARE(m_generator.readProtectionAreaCommand(1, 20), QByteArray("PR0010"));
    QCOMPARE(m_generator.readWarningAreaCommand(2, 20), QByteArray("WR0020"));
    QCOMPARE(m_generator.readMutingAreaCommand(0, 5), QByteArray("MR0000"));
    // The slot has two digits here: FF is the last one that fits.
    QCOMPARE(m_generator.readProtectionAreaCommand(255, 0), QByteArray("PR0FF0"));
    RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion;
    // The general entry gives the same request as the protection call above; the further arguments
    // do not change it either.
    QCOMPARE(m_generator.readAreaCommand(1, 20, kind, 4), QByteArray("PR0010"));
    QCOMPARE(m_generator.stepsFactorCode(2), QByteArray());

    // Present, enabled and with a point, so the empty results below are not due to missing region
    // data. Writing protection, warning and muting regions yields no bytes in this generator.
    RequestRegion region;
    region.present = region.enabled = true;
    region.zoneType = 3;
    region.points = {{false, 100}};
    QCOMPARE(m_generator.writeProtectionAreaCommand(region, 0, 1, false), QByteArray());
    region.zoneType = 4;
    QCOMPARE(m_generator.writeWarningAreaCommand(region, 0, 1, false), QByteArray());
    region.zoneType = 19;
    QCOMPARE(m_generator.writeMutingAreaCommand(region, 0, 1, false), QByteArray());
    QCOMPARE(m_generator.readErrorLogCommand(), QByteArray("ER02"));
    // The metaobject reports a name other than that of the C++ class, so code that selects a
    // generator by class name has to use this string.
    QCOMPARE(m_generator.metaObject()->className(), "SafetyCommandGenerator_t05_Ver2_4_X");
}

void TestSafetyCatCommnadGenerator::referenceArea()
{
    RequestRegion region;
    region.present = region.enabled = true;
    region.zoneType = 2;
    region.tolerance = 100;
    region.responseTime = 1;
    // One point at zero and one at a real distance, since the tolerance treats the two
    // differently.
    region.points = {{false, 0}, {false, 500}};
    Generator::ReferenceAreaType type = Generator::Center;
    // The centre request carries tolerance (100 is 0064) and response time ahead of the distances;
    // the minimum and maximum requests carry distances only.
    QCOMPARE(m_generator.referenceAreaWrite(region, type, false), QByteArray("RW00" "0064" "01" "0000" "01F4"));
    QCOMPARE(m_generator.referenceAreaWrite(region, type, true), QByteArray("RR0000" "0064" "01" "0000" "01F4"));
    type = Generator::Min;
    // The tolerance is taken off each distance: 500 - 100 = 400, which is 0190. A distance of 0
    // stays 0 and does not go negative.
    QCOMPARE(m_generator.referenceAreaWrite(region, type, false), QByteArray("RW01" "0000" "0190"));
    type = Generator::Max;
    // Here the tolerance is added: 500 + 100 = 600, which is 0258. The point at 0 stays 0000 and
    // does not become 100.
    QCOMPARE(m_generator.referenceAreaWrite(region, type, false), QByteArray("RW02" "0000" "0258"));
    // A disabled region leaves just the header, without tolerance, response time or points.
    region.enabled = false;
    type = Generator::Center;
    QCOMPARE(m_generator.referenceAreaWrite(region, type, false), QByteArray("RW00"));
    QCOMPARE(m_generator.readReferenceAreaCommand(type), QByteArray("RR00"));
}

void TestSafetyCatCommnadGenerator::fieldLimits_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("expected"); // empty: the request is refused for the reason
    QTest::addColumn<QString>("reason");

    // A settings block through the scanner control's entry, on a configuration changed by setup.
    const auto block = [](Generator::SensorParamType type, const SettingsSetup &setup,
                          const Generator::AreaList &areas = Generator::AreaList()) {
        // Everything is captured by value, because the function runs later, in fieldLimits, when
        // the locals of this method are gone.
        return Build([=](SafetyCatCommnadGenerator &g) {
            const auto s = settings(setup);
            return g.writeSettingCommand(type, s.get(), areas, false);
        });
    };
    const auto sensing = [](int width, int aux1, int aux2) {
        return SettingsSetup([=](Settings *s) {
            s->sensingSetting()->setMinimumDetectionWidth(width);
            s->sensingSetting()->setAuxOutput1(aux1);
            s->sensingSetting()->setAuxOutput2(aux2);
        });
    };
    // -1 is accepted as a detection width and sent as FF, so the range of this field is -1 to 255.
    // The empty area list again counts as one area.
    QTest::newRow("sensing widest values") << block(Generator::Sensing, sensing(-1, 255, 0))
                                           << QByteArray("SW00" "FF" "01" "0" "0" "01" "00" "FF" "00" "0000" "0000")
                                           << QString();
    // Cut to two digits these would be 00, FE, 00 and 00.
    QTest::newRow("detection width 256") << block(Generator::Sensing, sensing(256, 0, 0)) << QByteArray()
                                         << "Minimum detection width: the value 256";
    // The nearest value below the accepted -1. Without the check it would look like a valid width
    // of 254.
    QTest::newRow("detection width -2") << block(Generator::Sensing, sensing(-2, 0, 0)) << QByteArray()
                                        << "Minimum detection width: the value -2";
    QTest::newRow("auxiliary output 1 256") << block(Generator::Sensing, sensing(0, 256, 0)) << QByteArray()
                                            << "Auxiliary output 1: the value 256";
    // The sensing request the scanner control sends on its own.
    QTest::newRow("sensing request alone") << Build([=](SafetyCatCommnadGenerator &g) {
        // Calls the block function directly, so the range check has to hold there too and not just
        // in writeSettingCommand.
        const auto s = settings(sensing(0, 0, 256));
        return g.sensingCommand(s.get(), Generator::AreaList(), false);
    }) << QByteArray() << "Auxiliary output 2: the value 256";

    // Area 1 has no regions and the scan skip count; the areas after it are missing.
    QTest::newRow("area counts widest") << block(Generator::AreaCount, SettingsSetup(), areaObjects({255}))
                                        << "SW01" "00" + rep("01", 175) + rep("00", 176) + "FF" + rep("00", 175)
                                        << QString();
    // The reason counts areas from 1, matching their place in the list behind the unused entry.
    QTest::newRow("scan skip count 256") << block(Generator::AreaCount, SettingsSetup(), areaObjects({256}))
                                         << QByteArray() << "Scan skip count of area 1: the value 256";

    const auto udp = [](int interval, int port) {
        return SettingsSetup([=](Settings *s) {
            s->udpCommunicationSetting()->setInterval(interval);
            s->udpCommunicationSetting()->setPortNumber(port);
        });
    };
    QTest::newRow("udp widest")
        << block(Generator::Udp, udp(255, 65535))
        << QByteArray("SW02" "0" "0" "0" "FF" "FFFF" "192168000010" "000000000000" "000000000000") << QString();
    // Cut to their rightmost digits these would be 00, 0000 and FFFF.
    QTest::newRow("udp interval 256") << block(Generator::Udp, udp(256, 80)) << QByteArray()
                                      << "UDP interval: the value 256";
    // One above FFFF, the largest number four digits can hold.
    QTest::newRow("udp port 65536") << block(Generator::Udp, udp(20, 65536)) << QByteArray()
                                    << "UDP port number: the value 65536";
    // Unlike the detection width, the port has no negative value with a meaning of its own, so -1
    // is refused here.
    QTest::newRow("udp port -1") << block(Generator::Udp, udp(20, -1)) << QByteArray()
                                 << "UDP port number: the value -1";

    const auto slave = [](int address) {
        return SettingsSetup([=](Settings *s) { s->generalSetting()->setSlaveAddress(address); });
    };
    QTest::newRow("slave address widest") << block(Generator::SlaveAddress, slave(65535)) << QByteArray("SW03" "FFFF")
                                          << QString();
    QTest::newRow("slave address 65536") << block(Generator::SlaveAddress, slave(65536)) << QByteArray()
                                         << "Slave address: the value 65536";

    const auto encoder = [](const std::function<void(EncoderInputSetting *)> &change) {
        return SettingsSetup([=](Settings *s) { change(s->encoderInputSetting()); });
    };
    const Generator::SensorParamType basic = Generator::EncoderBasic;
    // Only the first of the two pulse counts is out of range, and the reason has to say which one.
    QTest::newRow("pulse count 65536") << block(basic, encoder([](EncoderInputSetting *e) {
        e->setEncoderPulse({65536, 1});
    })) << QByteArray() << "Encoder pulse count 1: the value 65536";
    QTest::newRow("error tolerance 256") << block(basic, encoder([](EncoderInputSetting *e) {
        e->setErrorTolerance(256);
    })) << QByteArray() << "Encoder error tolerance: the value 256";
    QTest::newRow("pattern count 256") << block(basic, encoder([](EncoderInputSetting *e) {
        e->setInputPattern(256);
    })) << QByteArray() << "Encoder pattern count: the value 256";
    // Patterns are numbered from 1 in the reason, although the list starts at index 0.
    QTest::newRow("static area 256") << block(basic, encoder([](EncoderInputSetting *e) {
        e->setPatterns({staticPattern(256, 0, 0)});
    })) << QByteArray() << "Static area of pattern 1: the value 256";
    // Speeds are signed with 16 bits, so 32767 is the highest. 32768 would be 8000 in hexadecimal,
    // which reads back as -32768.
    QTest::newRow("independent speed 32768") << block(basic, encoder([](EncoderInputSetting *e) {
        EncoderPatternSetting p = staticPattern(1, 0, 0);
        p.setIndepend2_ToSpeed_2Input(32768);
        // A default pattern comes first, so the bad one is second and the reason has to name
        // pattern 2.
        e->setPatterns({EncoderPatternSetting(), p});
    })) << QByteArray() << "Speed of pattern 2: the value 32768";

    // The centre reference area of an enabled reference region with its tolerance and
    // response time.
    const auto reference = [](int tolerance, int responseTime) {
        return Build([=](SafetyCatCommnadGenerator &g) {
            RequestRegion region;
            region.present = region.enabled = true;
            region.zoneType = 2;
            region.tolerance = tolerance;
            region.responseTime = responseTime;
            // A single point keeps the expected text short: its 500 is the closing 01F4.
            region.points = {{false, 500}};
            Generator::ReferenceAreaType type = Generator::Center;
            return g.referenceAreaWrite(region, type, false);
        });
    };
    // The tolerance has four digits and the response time two, so 65535 and 255 are the last
    // values that fit; the next two rows go one beyond each.
    QTest::newRow("reference widest") << reference(65535, 255) << QByteArray("RW00" "FFFF" "FF" "01F4") << QString();
    QTest::newRow("reference tolerance 65536") << reference(65536, 1) << QByteArray()
                                               << "Reference tolerance: the value 65536";
    QTest::newRow("reference response time 256") << reference(100, 256) << QByteArray()
                                                 << "Reference response time: the value 256";
}

// A number its field cannot hold refuses the request, as any other request that cannot be
// built: no bytes, the reason kept and logged.
void TestSafetyCatCommnadGenerator::fieldLimits()
{
    QFETCH(Build, build);
    QFETCH(QByteArray, expected);
    QFETCH(QString, reason);

    // New for each row, so an error left by an earlier row cannot make an accepted request look
    // refused.
    SafetyCatCommnadGenerator generator;
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    QCOMPARE(build(generator), expected);
    // Empty bytes alone are not enough: the error flag has to agree, which separates a refusal
    // from a block that has no request.
    QCOMPARE(generator.hasBuildError(), expected.isEmpty());
    QVERIFY2(generator.buildError().contains(reason), qPrintable(generator.buildError()));
}

// Supplies a main function with a QCoreApplication, so no display is needed. The moc output is
// included after it because the test class is declared in a source file.
QTEST_GUILESS_MAIN(TestSafetyCatCommnadGenerator)
#include "tst_safetycatcommnadgenerator.moc"
