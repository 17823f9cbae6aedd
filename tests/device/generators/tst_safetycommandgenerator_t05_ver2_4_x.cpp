/*
 * Compares the bytes that the 2.4.X generator and its low-cost variant build with literal
 * payloads, so no scanner is needed. Most tests take a settings object from the settings() helper,
 * change the few values of interest and compare a whole command, which exposes a field that moves
 * or changes its width. The functions ending in _data fill the tables that the tests of the same
 * name run through row by row. One generator object is shared by most tests and can carry a build
 * error from one call to the next, so a test that provokes a refusal clears the error first or
 * creates a generator of its own.
 */
#include "generatortestsupport.h"

#include "device/generators/safetycommandgenerator_t05_ver2_4_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "model/records/areasequencedestination.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"

#include <QtTest>

using namespace GeneratorTest;
using Generator = SafetyCommandGenerator;
using Settings = SafetyData::SafetySensorSettings;

// The values given to the first interlock row of the settings. They travel as one column, so that
// a data row reads as one input with its two expected parts.
struct InterlockEntry {
    bool enabled;
    int mode;
    bool communicationError;
    int commErrRestartMode;
};
// QtTest stores column values as QVariant, so the type has to be registered before addColumn and
// QFETCH name it. The macro has to stand at global scope, which is why the struct is not in the
// anonymous namespace below.
Q_DECLARE_METATYPE(InterlockEntry)

namespace {
QByteArray rep(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

// 128 one-digit flags with the given targets set.
QByteArray flags(const QList<int> &set)
{
    // A target is used directly as an index, so it must lie in 0 to 127. For example, {5, 7} gives
    // 128 characters with a 1 at positions 5 and 7.
    QByteArray row(128, '0');
    for (int t : set)
        row[t] = '1';
    return row;
}

// A speed table of 128 areas: 7FFF except at one area.
QByteArray table(int area, const QByteArray &value)
{
    // The value must have four characters to keep the table at 128 * 4 = 512 characters. An area
    // outside 0 to 127 matches no turn of the loop and gives the table of an absent pattern.
    QByteArray t;
    for (int a = 0; a < 128; ++a)
        t += a == area ? value : QByteArray("7FFF");
    return t;
}
}

class TestSafetyCommandGeneratorVer24X : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots in the order of declaration and calls a slot ending in _data
    // before the test of the same name, not as a test of its own. A renamed test therefore needs
    // its data slot renamed too.
    void readDispatch_data();
    void readDispatch();
    void writeDispatch();
    void stepsFactorDigit();
    void projectInfoParts();
    void areaSequenceParts();
    void interlock_data();
    void interlock();
    void blocksOf128Areas();
    void configurationId_data();
    void configurationId();
    void encoderParts();
    void speedTablePartRefusesSpeedsBeyond16Bits();
    void fieldLimits_data();
    void fieldLimits();
    void lowCostBuildsTheSamePayloads();

private:
    // Shared by the test functions and not recreated between them. A check of its build error only
    // tells something about the last calls if the error was clear before them.
    SafetyCommandGenerator_t05_Ver2_4_X m_generator;
};

void TestSafetyCommandGeneratorVer24X::readDispatch_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<QByteArray>("expected");

    // The expected text is the whole read request. An empty text means that this generator has no
    // read request for the block, as with AreaSequence, which is read in the four parts 10 to 13
    // instead. ResponseTime is the one row whose request starts with O and not with S.
    const QList<QPair<Generator::SensorParamType, QByteArray>> rows = {
        {Generator::Sensing, "SR00"},         {Generator::ProjectInfo, "SR01"},
        {Generator::ProjectInfo2, "SR0D"},    {Generator::ProjectInfo3, "SR0E"},
        {Generator::ProjectInfo4, "SR0F"},    {Generator::EDM, "SR03"},
        {Generator::Interlock, "SR04"},       {Generator::ReferenceMonitor, "SR05"},
        {Generator::Muting, "SR06"},          {Generator::MasterSlave, "SR07"},
        {Generator::IPAddress, "SR09"},       {Generator::AuxiliaryOutput, "SR0C"},
        {Generator::AreaSequence1, "SR10"},   {Generator::AreaSequence2, "SR11"},
        {Generator::AreaSequence3, "SR12"},   {Generator::AreaSequence4, "SR13"},
        {Generator::ExtendedFunctions2, "SR14"}, {Generator::ExtendedEncoderInput1, "SR15"},
        {Generator::ExtendedEncoderInput2, "SR16"}, {Generator::ExtendedEncoderInput3, "SR17"},
        {Generator::ConfigurationID, "SR18"}, {Generator::ResponseTime, "OR01"},
        {Generator::AreaCount, ""},           {Generator::Udp, ""},
        {Generator::SlaveAddress, ""},        {Generator::AreaSequence, ""},
        {Generator::EncoderInput, ""},        {Generator::ExtendedFunctions, ""},
        {Generator::Comment, ""},             {Generator::ExtendedEncoderInput, ""},
        {Generator::EncoderBasic, ""},        {Generator::EncoderSpeedHigh8, ""},
    };
    // Rows are named by the number of the enumerator, so a failure names the block by its position
    // in SensorParamType.
    for (const auto &row : rows)
        QTest::addRow("%d", int(row.first)) << row.first << row.second;
}

void TestSafetyCommandGeneratorVer24X::readDispatch()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(QByteArray, expected);
    // Both variants must give the same request, so each row is checked against the low-cost
    // generator as well.
    QCOMPARE(m_generator.readSettingCommand(block), expected);
    SafetyCommandGenerator_t05_Ver2_4_X_Lowcost lowCost;
    QCOMPARE(lowCost.readSettingCommand(block), expected);
}

void TestSafetyCommandGeneratorVer24X::writeDispatch()
{
    // Every block with a read request is written under the same sub-code; the others not at all.
    const auto s = settings();
    // The loop goes over the numbers below TotalCount and not over a list of names, so an
    // enumerator added later is checked without a change here. It must then have both a read
    // request and a write block, or neither.
    for (int number = 0; number < Generator::TotalCount; ++number) {
        Generator::SensorParamType block = Generator::SensorParamType(number);
        const QByteArray read = m_generator.readSettingCommand(block);
        const QByteArray write = m_generator.writeSettingBlock(block, s.get(), RequestAreaList(), false);
        // Only the emptiness of the two requests has to agree. The block number is passed as the
        // message because the loop has no row name that would identify it.
        QVERIFY2(read.isEmpty() == write.isEmpty(), qPrintable(QString::number(number)));
        if (!read.isEmpty()) {
            // Characters 2 and 3 are the sub-code, 0D in SR0D. The first letter is not compared,
            // so OW01 for the response time passes as well as the blocks that start with S.
            QCOMPARE(write.mid(2, 2), read.mid(2, 2));
            QCOMPARE(write.at(1), 'W');
        }
    }
    // The default settings must be buildable for every block, so no call of the loop may have left
    // an error.
    QVERIFY(!m_generator.hasBuildError());
}

void TestSafetyCommandGeneratorVer24X::stepsFactorDigit()
{
    // The factors 1, 2 and 4 become the digits 0, 1 and 2. Another factor, such as 3, falls back
    // to the digit 0.
    QCOMPARE(m_generator.stepsFactorCode(1), QByteArray("0"));
    QCOMPARE(m_generator.stepsFactorCode(2), QByteArray("1"));
    QCOMPARE(m_generator.stepsFactorCode(4), QByteArray("2"));
    QCOMPARE(m_generator.stepsFactorCode(3), QByteArray("0"));

    RequestRegion region;
    region.present = region.enabled = true;
    region.zoneType = 3;
    region.stepsFactor = 2;
    // One vertex with its flag set at 500, which is 01F4. The flag is the highest bit of the four
    // digits, so the outline is 8000 + 01F4 = 81F4.
    region.points = {{true, 500}};
    // After PW come the digit 1, area 31 as 1F and the factor digit 1 for factor 2, then the
    // outline. The area number is hexadecimal and takes two digits.
    QCOMPARE(m_generator.writeProtectionAreaCommand(region, 1, 31, false), QByteArray("PW11F1" "81F4"));
    // The read-back form of the same request has R in place of W and 00 between the header and the
    // same outline.
    QCOMPARE(m_generator.writeProtectionAreaCommand(region, 1, 31, true), QByteArray("PR11F100" "81F4"));
    region.zoneType = 4;
    region.stepsFactor = 4;
    QCOMPARE(m_generator.writeWarningAreaCommand(region, 2, 0, false), QByteArray("WW2002" "81F4"));
    region.zoneType = 19;
    // The muting request ends after its set digit and area number. It has no factor digit, and for
    // this region no outline either, although the vertex is still there.
    QCOMPARE(m_generator.writeMutingAreaCommand(region, 0, 1, false), QByteArray("MW001"));
    RegionType::RegionTypeEnum kind = RegionType::ProtectionRegion;
    // A read request consists of the header alone. The factor digit follows the last argument, 2
    // for factor 4, except in the muting form below, which has no such digit.
    QCOMPARE(m_generator.readAreaCommand(1, 31, kind, 4), QByteArray("PR11F2"));
    kind = RegionType::WarningRegion;
    QCOMPARE(m_generator.readAreaCommand(2, 3, kind, 1), QByteArray("WR2030"));
    kind = RegionType::MutingRegion;
    QCOMPARE(m_generator.readAreaCommand(0, 3, kind, 2), QByteArray("MR003"));
}

void TestSafetyCommandGeneratorVer24X::projectInfoParts()
{
    // The configuration name and the user name are left at their defaults, which is why Undefined
    // is expected on both sides of the date.
    const auto s = settings([](Settings *s) {
        s->generalSetting()->setDate(QStringLiteral("2026/12/12"));
        s->sensingSetting()->setActiveAreas(40);
    });
    const RequestAreaList areas = numberedAreas(128);
    QByteArray comments;
    for (int n = 1; n <= 32; ++n)
        comments += field128(QByteArray("A") + QByteArray::number(n));
    // The third argument is the offset of the first area in the part. Only the part with offset 0
    // begins with the three texts; each part holds 32 comments.
    const QByteArray first = m_generator.projectInfoCommand(s.get(), areas, 0, false);
    QCOMPARE(first, "SW01" + field128("Undefined") + field128("2026/12/12") + field128("Undefined") + comments);

    // Offset 32 starts at area 33. With 40 active areas, 8 comments are written and 24 stay empty,
    // 8 + 24 = 32. The names of the areas after 40 are in the list, but they must not be sent.
    QByteArray second = "SW0D";
    for (int n = 33; n <= 40; ++n)
        second += field128(QByteArray("A") + QByteArray::number(n));
    second += field128().repeated(24);
    QCOMPARE(m_generator.projectInfoCommand(s.get(), areas, 32, false), second);
    QCOMPARE(m_generator.projectInfoCommand(s.get(), areas, 32, true), readBackOf(second));
    // Offset 96 covers the areas 97 to 128. All of them lie beyond the 40 active areas, so the
    // part is sent in full length with empty fields.
    QCOMPARE(m_generator.projectInfoCommand(s.get(), areas, 96, false), "SW0F" + field128().repeated(32));
    // An offset that names no part is served as the first part.
    QCOMPARE(m_generator.projectInfoCommand(s.get(), areas, 17, false), first);
    // A list shorter than the active areas leaves the missing comments empty.
    QCOMPARE(m_generator.projectInfoCommand(s.get(), numberedAreas(34), 32, false),
             "SW0D" + field128("A33") + field128("A34") + field128().repeated(30));
}

void TestSafetyCommandGeneratorVer24X::areaSequenceParts()
{
    const auto s = settings([](Settings *s) {
        QVector<AreaSequenceDestination> rows = s->areaSequenceSetting()->destination();
        // The row of area 5 sits at position 0 of the table.
        std::swap(rows[0], rows[5]);
        // After the swap, position 0 holds the row of area 5. The expected flags of source 5
        // contain 7 and 100, which shows that a row is found by its own area number and not by its
        // position.
        rows[0].setDestination({7, 100});
        rows[40].setDestination({41});
        s->areaSequenceSetting()->setDestination(rows);
        s->areaSequenceSetting()->setEnabled(true);
    });
    QByteArray first = "SW10" "01";
    // Each source area gets 128 flags. A source may always go to itself, so 5 is expected beside 7
    // and 100 although the destination list does not name it.
    for (int src = 0; src < 32; ++src)
        first += flags(src == 5 ? QList<int>{5, 7, 100} : QList<int>{src});
    QCOMPARE(m_generator.areaSequenceCommand(s.get(), 0, false), first);

    // The two digits after the sub-code carry the enabled state in the first part only. They stay
    // 00 here although the sequence is enabled.
    QByteArray second = "SW11" "00";
    for (int src = 32; src < 64; ++src)
        second += flags(src == 40 ? QList<int>{40, 41} : QList<int>{src});
    QCOMPARE(m_generator.areaSequenceCommand(s.get(), 32, false), second);
    // 4 characters of command and sub-code, 2 digits of state and 32 * 128 = 4096 flags, together
    // 4 + 4098.
    QCOMPARE(second.size(), 4 + 4098);

    // The table is read whether or not the sequence is enabled.
    s->areaSequenceSetting()->setEnabled(false);
    QCOMPARE(m_generator.areaSequenceCommand(s.get(), 0, false), "SW1000" + first.mid(6));

    // Areas the enabled encoder input does not use may go anywhere; with no used area, all may.
    s->encoderInputSetting()->setEnabled(true);
    QCOMPARE(m_generator.areaSequenceCommand(s.get(), 96, false), "SW13" "00" + QByteArray(32 * 128, '1'));
    // Now the encoder uses area 65 alone, so row 65 keeps its restriction to itself while the
    // other 31 rows of this part are filled with ones.
    s->encoderInputSetting()->setPatterns({staticPattern(65, 0, 1)});
    QByteArray third = "SW12" "00";
    for (int src = 64; src < 96; ++src)
        third += src == 65 ? flags({65}) : QByteArray(128, '1');
    QCOMPARE(m_generator.areaSequenceCommand(s.get(), 64, false), third);
}

void TestSafetyCommandGeneratorVer24X::interlock_data()
{
    QTest::addColumn<InterlockEntry>("entry");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("extension");

    // Mode, communication error and restart are set although the entry is disabled. None of them
    // may reach the payload: both parts must look like those of an unused entry.
    QTest::newRow("disabled") << InterlockEntry{false, 1, true, 1} << QByteArray("000022") << QByteArray("0000");
    // Mode 2 together with the communication error gives 02 02 22. The extension has one pair for
    // the communication error and one for the restart mode, so this row ends in 01 01 and the next
    // one in 01 00.
    QTest::newRow("comm error, mode 2, restart") << InterlockEntry{true, 2, true, 1} << QByteArray("020222")
                                                 << QByteArray("0101");
    QTest::newRow("comm error, mode 2, no restart") << InterlockEntry{true, 2, true, 0} << QByteArray("020222")
                                                    << QByteArray("0100");
    QTest::newRow("mode 1") << InterlockEntry{true, 1, false, 0} << QByteArray("010122") << QByteArray("0000");
    // With mode 0 the communication error leaves the code at 01 00 22 and only sets the first pair
    // of the extension.
    QTest::newRow("mode 0, comm error") << InterlockEntry{true, 0, true, 0} << QByteArray("010022")
                                        << QByteArray("0100");
    // No code of the scanner fits: start and restart interlock, the safe side.
    QTest::newRow("mode 2 without comm error") << InterlockEntry{true, 2, false, 0} << QByteArray("010122")
                                               << QByteArray("0000");
    QTest::newRow("unknown mode") << InterlockEntry{true, 3, false, 0} << QByteArray("010122") << QByteArray("0000");
}

void TestSafetyCommandGeneratorVer24X::interlock()
{
    QFETCH(InterlockEntry, entry);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, extension);

    // Only the first entry is changed. The second keeps its defaults, so its parts are the fixed
    // 000022 and 0000 in the comparisons below.
    const auto s = settings([&](Settings *s) {
        InterlockSetting *first = s->interlockSettings().at(0);
        first->setEnabled(entry.enabled);
        first->setStartRestartMode(InterlockSetting::SRMode(entry.mode));
        first->setCommunicationError(entry.communicationError);
        first->setCommErrRestartMode(entry.commErrRestartMode);
    });
    // The two entries are interleaved: first the data of both, then the extension of both. With
    // mode 1 the block is SW04, 010122, 000022, 0000, 0000.
    QCOMPARE(m_generator.interlockCommand(s.get(), false), "SW04" + data + "000022" + extension + "0000");
    QCOMPARE(m_generator.interlockCommand(s.get(), true), "SR0400" + data + "000022" + extension + "0000");

    // A missing entry must be written like a disabled one, so that the block keeps its length. One
    // entry in the list gives the same bytes as two, and an empty list gives two disabled entries.
    s->setInterlockSettings({s->interlockSettings().at(0)});
    QCOMPARE(m_generator.interlockCommand(s.get(), false), "SW04" + data + "000022" + extension + "0000");
    s->setInterlockSettings({});
    QCOMPARE(m_generator.interlockCommand(s.get(), false), QByteArray("SW04" "000022000022" "00000000"));
}

void TestSafetyCommandGeneratorVer24X::blocksOf128Areas()
{
    const auto s = settings([](Settings *s) {
        s->sensingSetting()->setActiveAreas(128);
        s->sensingSetting()->setAuxOutput1(3);
        s->sensingSetting()->setAuxOutput2(10);
        s->nanoSegDisplaySetting()->setEnabled(true);
        s->laserOffModeSetting()->setAreaNumber(5);
        s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    });
    RequestAreaList areas = numberedAreas(128);
    QByteArray skips;
    // The helper areas are expected to carry their number modulo 7 as scan skip count. Area 8
    // gives 01 and area 128 gives 02, since 128 = 18 * 7 + 2.
    for (int n = 1; n <= 128; ++n)
        skips += QByteArray::number(n % 7).rightJustified(2, '0');
    // The first digit is the display, on, and the second the laser-off mode, off. The area number
    // 05 is written even so. The last pair is the reference response time, which makes 2 + 2 + 256
    // + 2 = 262 characters of data.
    const QByteArray extended = "SW14" "10" "05" + skips + "01";
    QCOMPARE(m_generator.extendedFunctionsCommand(s.get(), areas, false), extended);
    QCOMPARE(m_generator.extendedFunctionsCommand(s.get(), areas, true), readBackOf(extended));
    QCOMPARE(extended.size(), 4 + 262);

    // Numbers go out in hexadecimal, so output 10 is 0A.
    QCOMPARE(m_generator.auxiliaryOutputCommand(s.get(), false), QByteArray("SW0C" "030A"));
    // Four runs of 128 two-digit values, 1024 characters of data. The runs follow each other as
    // wholes; the values of one area are not grouped.
    const QByteArray responseTime = "OW01" + rep("02", 128) + rep("09", 128) + rep("02", 128) + rep("09", 128);
    QCOMPARE(m_generator.responseTimeCommand(s.get(), areas, false), responseTime);
    QCOMPARE(m_generator.responseTimeCommand(s.get(), areas, true), readBackOf(responseTime));
}

void TestSafetyCommandGeneratorVer24X::configurationId_data()
{
    QTest::addColumn<QString>("complete");
    QTest::addColumn<QString>("withoutIp");
    QTest::addColumn<QByteArray>("expected");

    // A literal streamed into a row is stored as QString, so the QByteArray column needs the
    // explicit constructor. Without it the stored type would not match the column and the row
    // would abort the test.
    QTest::newRow("empty") << QString() << QString() << QByteArray("SW18" "0000000000000000");
    // Each identifier is cut to its last eight characters. One with fewer, like these seven, is
    // replaced by eight zeros and not padded.
    QTest::newRow("seven characters") << "1234567" << "ABCDEFGH" << QByteArray("SW18" "00000000ABCDEFGH");
    QTest::newRow("ten characters") << "0123456789" << "ABCDEFGHIJ" << QByteArray("SW18" "23456789CDEFGHIJ");
    QTest::newRow("wide character at the end") << "1234567\u00e9" << "ABCDEFGH" << QByteArray();
    QTest::newRow("wide character dropped") << "\u00e912345678" << "ABCDEFGH" << QByteArray("SW18" "12345678ABCDEFGH");
}

void TestSafetyCommandGeneratorVer24X::configurationId()
{
    QFETCH(QString, complete);
    QFETCH(QString, withoutIp);
    QFETCH(QByteArray, expected);

    const auto s = settings([&](Settings *s) {
        s->generalSetting()->setConfigurationID(complete);
        s->generalSetting()->setConfigurationIDNotFull(withoutIp);
    });
    // The message must be announced before the call that logs it. QtTest also fails the test if an
    // announced warning never comes, so this checks the logging too.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("configuration identifier"));
    // The generator is shared by all rows, so an error from the row before would otherwise be
    // taken for one of this row.
    m_generator.clearBuildError();
    QCOMPARE(m_generator.configurationIdCommand(s.get(), false), expected);
    QCOMPARE(m_generator.buildError().contains(QLatin1String("8 ASCII characters")), expected.isEmpty());
}

void TestSafetyCommandGeneratorVer24X::encoderParts()
{
    // Pattern 0 is static with an independent range, pattern 1 selects area 100 by speed, and
    // pattern 5 belongs to those input E adds. Input E is off at first, so pattern 5 must not
    // appear yet.
    const auto s = settings([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        encoder->setEnabled(true);
        encoder->setEncoderPulse({100});
        encoder->setErrorTolerance(20);
        QVector<EncoderPatternSetting> patterns(8);
        patterns[0] = staticPattern(2, -10, 10);
        patterns[0].setCheckIndepend(true);
        patterns[0].setIndepend2_FromSpeed_2Input(-50);
        patterns[0].setIndepend2_ToSpeed_2Input(60);
        patterns[1] = encoderPattern({EncoderSpeedArgs(-30, 30, 100)});
        patterns[1].setCheckIndepend(true);
        patterns[5] = staticPattern(7, -20, 20);
        encoder->setPatterns(patterns);
    });
    // Two state pairs, the pulse count 100 as 0064, a second pulse count that is not set as 0000,
    // and the tolerance 20 as 14. Then come four groups of eight pairs, among them the types, 01
    // static and 02 encoder, and the static areas with FF for none. The last group stays 00 for
    // pattern 1 although its independent check is set. The independent ranges follow, -50 as FFCE
    // and 60 as 003C.
    const QByteArray part1 = "SW15" "01" "00" "0064" "0000" "14" "0100000000000000" "0102000000000000"
                             "02FFFFFFFFFFFFFF" "0100000000000000" "FFCE" + rep("7FFF", 7) + "003C" + rep("7FFF", 7);
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 0, false), part1);
    // 14 characters of header, 4 * 16 of pairs and 2 * 32 of speeds, together 142.
    QCOMPARE(part1.size(), 4 + 142);
    const QByteArray absent = rep("7FFF", 128);
    // Part 4 holds the low speeds of the eight patterns and part 5 the high ones. A static pattern
    // has its speed at its static area: -10 is FFF6 at area 2, and -30 is FFE2 at area 100.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 4, false),
             "SW16" + table(2, "FFF6") + table(100, "FFE2") + absent.repeated(6));
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 5, true),
             "SR1700" + table(2, "000A") + table(100, "001E") + absent.repeated(6));

    // With input E on, pattern 5 takes its place after three absent tables, 2 + 3 + 1 + 2 = 8. Its
    // low speed -20 is FFEC.
    s->encoderInputSetting()->setInputEEnabled(true);
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 4, false),
             "SW16" + table(2, "FFF6") + table(100, "FFE2") + absent.repeated(3) + table(7, "FFEC")
                 + absent.repeated(2));
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 0, false).mid(4, 62),
             QByteArray("01" "01" "0064" "0000" "14" "0100000000010000" "0102000000010000" "02FFFFFFFF07FFFF"));
    QCOMPARE(m_generator.readEncoderInputCommand(5), QByteArray("SR17"));
    // An index other than 4 and 5, such as 3, reads the first part.
    QCOMPARE(m_generator.readEncoderInputCommand(3), QByteArray("SR15"));

    // Pattern 4, the first of those input E adds, is left out while input E is off.
    QVector<EncoderPatternSetting> patterns = s->encoderInputSetting()->patterns();
    patterns[4] = staticPattern(9, -40, 40);
    s->encoderInputSetting()->setPatterns(patterns);
    s->encoderInputSetting()->setInputEEnabled(false);
    // The first part must be the same as before pattern 4 was set, so the omission covers the
    // flags, types and areas as well as the speed tables.
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 0, false), part1);
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 4, false),
             "SW16" + table(2, "FFF6") + table(100, "FFE2") + absent.repeated(6));
    s->encoderInputSetting()->setInputEEnabled(true);
    QCOMPARE(m_generator.encoderInputCommand(s.get(), 4, false),
             "SW16" + table(2, "FFF6") + table(100, "FFE2") + absent.repeated(2) + table(9, "FFD8")
                 + table(7, "FFEC") + absent.repeated(2));
}

void TestSafetyCommandGeneratorVer24X::speedTablePartRefusesSpeedsBeyond16Bits()
{
    // Cut to four digits, 32768 would go out as 8000, a speed of -32768.
    const auto s = settings([](Settings *s) {
        s->encoderInputSetting()->setPatterns({encoderPattern({EncoderSpeedArgs(32768, 40000, 3)})});
    });
    SafetyCommandGenerator_t05_Ver2_4_X generator;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    // The settings command returns an empty array when a value does not fit and keeps the reason,
    // with the pattern counted from 1.
    QCOMPARE(generator.writeSettingCommand(Generator::ExtendedEncoderInput2, s.get(), Generator::AreaList(), false),
             QByteArray());
    QVERIFY2(generator.buildError().contains("Speed of pattern 1: the value 32768"),
             qPrintable(generator.buildError()));

    // Within 16 bits the part is built: pattern 0's low speed at area 3 is -32768, 8000.
    s->encoderInputSetting()->setPatterns({encoderPattern({EncoderSpeedArgs(-32768, 40000, 3)})});
    // The part holds only low speeds, so the high speed 40000 does not matter although it would
    // not fit 16 bits either. The error of the first half must be cleared, or the last check would
    // still see it.
    generator.clearBuildError();
    const QByteArray part = generator.writeSettingCommand(Generator::ExtendedEncoderInput2, s.get(),
                                                          Generator::AreaList(), false);
    QCOMPARE(part.size(), 4 + 4096);
    // Four characters of command and the first four areas: 0 to 2 are absent and area 3 holds
    // 8000.
    QCOMPARE(part.left(4 + 4 * 4), QByteArray("SW16" "7FFF7FFF7FFF8000"));
    QVERIFY(!generator.hasBuildError());
}

void TestSafetyCommandGeneratorVer24X::fieldLimits_data()
{
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<SettingsSetup>("setup");
    QTest::addColumn<QList<int>>("scanSkipCounts"); // of the areas 1, 2, ...
    QTest::addColumn<QByteArray>("expected");       // empty: the block is refused for the reason
    QTest::addColumn<QString>("reason");

    const QList<int> none;
    const auto aux = [](int first, int second) {
        // The setup is returned as a function that runs later, in fieldLimits, when the arguments
        // of this lambda are gone. They must therefore be captured by value.
        return SettingsSetup([=](Settings *s) {
            s->sensingSetting()->setAuxOutput1(first);
            s->sensingSetting()->setAuxOutput2(second);
        });
    };
    QTest::newRow("auxiliary outputs widest") << Generator::AuxiliaryOutput << aux(255, 0) << none
                                              << QByteArray("SW0C" "FF" "00") << QString();
    // Cut to two digits these would be 00 and FF.
    QTest::newRow("auxiliary output 1 256") << Generator::AuxiliaryOutput << aux(256, 0) << none << QByteArray()
                                            << "Auxiliary output 1: the value 256";
    QTest::newRow("auxiliary output 2 -1") << Generator::AuxiliaryOutput << aux(0, -1) << none << QByteArray()
                                           << "Auxiliary output 2: the value -1";

    // Display off, laser-off mode on, every area active; area 128 carries the scan skip count.
    const auto extended = [](int laserOffArea, int responseTime) {
        return SettingsSetup([=](Settings *s) {
            s->laserOffModeSetting()->setEnabled(true);
            s->laserOffModeSetting()->setAreaNumber(laserOffArea);
            s->sensingSetting()->setActiveAreas(128);
            // The cast puts a number into the setting that the enumeration does not name, to reach
            // the limit of the two-digit field.
            s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(responseTime));
        });
    };
    // Only the last area carries the count. The refusal must therefore name area 128, which shows
    // that the check reaches the end of the list and that areas are counted from 1.
    const auto lastSkips = [](int count) {
        QList<int> counts;
        for (int n = 1; n <= 128; ++n)
            counts.append(n == 128 ? count : 0);
        return counts;
    };
    QTest::newRow("extended functions widest") << Generator::ExtendedFunctions2 << extended(255, 255) << lastSkips(255)
                                               << "SW14" "0" "1" "FF" + rep("00", 127) + "FF" "FF" << QString();
    QTest::newRow("laser-off area 256") << Generator::ExtendedFunctions2 << extended(256, 0) << lastSkips(0)
                                        << QByteArray() << "Laser-off area number: the value 256";
    QTest::newRow("scan skip count 256") << Generator::ExtendedFunctions2 << extended(0, 0) << lastSkips(256)
                                         << QByteArray() << "Scan skip count of area 128: the value 256";
    QTest::newRow("response time 256") << Generator::ExtendedFunctions2 << extended(0, 256) << lastSkips(0)
                                       << QByteArray() << "Reference response time: the value 256";

    // Encoder part 1: encoder and input E off, pattern 0 static on area 254 with its
    // independent range; the others absent.
    const auto encoder = [](const QList<int> &pulses, int tolerance, int area, int from, int to, int type = 1) {
        return SettingsSetup([=](Settings *s) {
            s->encoderInputSetting()->setEncoderPulse(pulses);
            s->encoderInputSetting()->setErrorTolerance(tolerance);
            EncoderPatternSetting p = staticPattern(area, 0, 0);
            // Replaces the type that staticPattern set, which allows a type of 256 while the other
            // fields stay valid.
            p.setType(UseType(type));
            p.setCheckIndepend(true);
            p.setIndepend2_FromSpeed_2Input(from);
            p.setIndepend2_ToSpeed_2Input(to);
            s->encoderInputSetting()->setPatterns({p});
        });
    };
    const Generator::SensorParamType part1 = Generator::ExtendedEncoderInput1;
    // The widest area is 254 and the widest high speed 32766, because FF and 7FFF mark an absent
    // pattern. The low end has no such mark, so -32768 is written as 8000.
    QTest::newRow("encoder part 1 widest") << part1 << encoder({65535, 0}, 255, 254, -32768, 32766) << none
                                           << "SW15" "00" "00" "FFFF" "0000" "FF" "01" + rep("00", 7) + "01"
                                                  + rep("00", 7) + "FE" + rep("FF", 7) + "01" + rep("00", 7) + "8000"
                                                  + rep("7FFF", 7) + "7FFE" + rep("7FFF", 7)
                                           << QString();
    // Cut to their rightmost digits these would be 0000, FFFF, 00, 00, 00, 8000 and 7FFF.
    QTest::newRow("pulse count 65536") << part1 << encoder({1, 65536}, 0, 1, 0, 0) << none << QByteArray()
                                       << "Encoder pulse count 2: the value 65536";
    // The values are wrong in one field per row, so the reason can only come from that field.
    // Pulse counts are numbered from 1 in the reason: {-1, 1} must name count 1.
    QTest::newRow("pulse count -1") << part1 << encoder({-1, 1}, 0, 1, 0, 0) << none << QByteArray()
                                    << "Encoder pulse count 1: the value -1";
    QTest::newRow("error tolerance 256") << part1 << encoder({1, 1}, 256, 1, 0, 0) << none << QByteArray()
                                         << "Encoder error tolerance: the value 256";
    QTest::newRow("static area 256") << part1 << encoder({1, 1}, 0, 256, 0, 0) << none << QByteArray()
                                     << "Static area of pattern 1: the value 256";
    QTest::newRow("type 256") << part1 << encoder({1, 1}, 0, 1, 0, 0, 256) << none << QByteArray()
                              << "Type of pattern 1: the value 256";
    QTest::newRow("speed 32768") << part1 << encoder({1, 1}, 0, 1, 0, 32768) << none << QByteArray()
                                 << "Speed of pattern 1: the value 32768";
    QTest::newRow("speed -32769") << part1 << encoder({1, 1}, 0, 1, -32769, 0) << none << QByteArray()
                                  << "Speed of pattern 1: the value -32769";
}

// A number its field cannot hold refuses the block through the scanner control's entry, as
// any other request that cannot be built: no bytes, the reason kept.
void TestSafetyCommandGeneratorVer24X::fieldLimits()
{
    QFETCH(Generator::SensorParamType, block);
    QFETCH(SettingsSetup, setup);
    QFETCH(QList<int>, scanSkipCounts);
    QFETCH(QByteArray, expected);
    QFETCH(QString, reason);

    // A fresh generator per row, so the error state seen below comes from this one call.
    SafetyCommandGenerator_t05_Ver2_4_X generator;
    const auto s = settings(setup);
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    QCOMPARE(generator.writeSettingCommand(block, s.get(), areaObjects(scanSkipCounts), false), expected);
    QCOMPARE(generator.hasBuildError(), expected.isEmpty());
    // The accepted rows have a null reason, which any text contains. For them the line above is
    // the real check; for refused rows this one ties the refusal to the right field and value.
    QVERIFY2(generator.buildError().contains(reason), qPrintable(generator.buildError()));
}

void TestSafetyCommandGeneratorVer24X::lowCostBuildsTheSamePayloads()
{
    SafetyCommandGenerator_t05_Ver2_4_X_Lowcost lowCost;
    // The name is checked because the low-cost class inherits its behaviour: without a Q_OBJECT of
    // its own it would report the name of its base class.
    QCOMPARE(lowCost.metaObject()->className(), "SafetyCommandGenerator_t05_Ver2_4_X_Lowcost");
    // Some values differ from the defaults, so that the comparison below also covers the encoder
    // input and the second interlock entry.
    const auto s = settings([](Settings *s) {
        s->sensingSetting()->setActiveAreas(3);
        s->encoderInputSetting()->setEnabled(true);
        s->interlockSettings().at(1)->setEnabled(true);
    });
    const RequestAreaList areas = numberedAreas(3);
    for (int number = 0; number < Generator::TotalCount; ++number) {
        Generator::SensorParamType block = Generator::SensorParamType(number);
        // Both forms are compared, including the empty results for the blocks the generators do
        // not serve.
        for (bool readBack : {false, true}) {
            QCOMPARE(lowCost.writeSettingBlock(block, s.get(), areas, readBack),
                     m_generator.writeSettingBlock(block, s.get(), areas, readBack));
        }
    }
    QCOMPARE(lowCost.readErrorLogCommand(), QByteArray("ER02"));
}

// The tests need only a core application, so they run without a display. The class is declared in
// a .cpp file, and the .moc include after this line brings in its meta-object code.
QTEST_GUILESS_MAIN(TestSafetyCommandGeneratorVer24X)
#include "tst_safetycommandgenerator_t05_ver2_4_x.moc"
