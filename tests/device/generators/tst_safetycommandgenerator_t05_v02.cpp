/*
 * Checks the exact text commands that the t05 setting generators build for v02, 2.1.X, 2.3.X and
 * 2.3.X low-cost. Qt Test takes the rows from a slot ending in _data and runs the slot of the same
 * name without that ending once per row, so such a pair must be renamed together. A test builds
 * settings, gets a generator, mostly by firmware name, and compares its output with text written
 * out by hand. Layout tests call the block builders directly, while the field limit tests go
 * through writeSettingCommand, which returns no bytes and keeps a reason when a value does not
 * fit.
 */
#include "generatortestsupport.h"

#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "device/generators/safetycommandgenerator_t05_v02.h"
#include "device/generators/safetycommandgenerator_t05_ver2_1_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x.h"
#include "device/generators/safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/encoderspeedargs.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/nanosegdisplaysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"

#include <QtTest>

using namespace GeneratorTest;
using Generator = SafetyCommandGenerator;
using Settings = SafetyData::SafetySensorSettings;

namespace {
// Counts repeats of the whole text, not characters: rep("00", 29) is 58 digits, rep("0", 16) is
// 16.
QByteArray rep(const char *text, int count)
{
    return QByteArray(text).repeated(count);
}

// The generators of the firmware versions before 2.4.X, by name.
std::unique_ptr<SafetyCommandGenerator_t05_v02> generator(const QString &name)
{
    // The names are matched exactly, and any name not listed here falls through to the plain v02
    // generator at the end. The strings in the test rows must therefore stay the same as these, or
    // a row would exercise v02 instead of its own version.
    if (name == QLatin1String("2.1.X"))
        return std::make_unique<SafetyCommandGenerator_t05_Ver2_1_X>();
    if (name == QLatin1String("2.3.X"))
        return std::make_unique<SafetyCommandGenerator_t05_Ver2_3_X>();
    if (name == QLatin1String("2.3.X low-cost"))
        return std::make_unique<SafetyCommandGenerator_t05_Ver2_3_X_Lowcost>();
    return std::make_unique<SafetyCommandGenerator_t05_v02>();
}

// The tests that loop over versions use this list. A new version needs an entry here as well as a
// branch in generator().
const QStringList generatorNames = {"v02", "2.1.X", "2.3.X", "2.3.X low-cost"};
}

class TestSafetyCommandGeneratorV02 : public QObject
{
    Q_OBJECT

private slots:
    void readDispatch_data();
    void readDispatch();
    void writeDispatch();
    void extendedFunctions_data();
    void extendedFunctions();
    void extendedFunctionsFieldLimits_data();
    void extendedFunctionsFieldLimits();
    void encoderWithInputE();
    void encoderPatternTypeBeyondItsField_data();
    void encoderPatternTypeBeyondItsField();
    void lowCostKeepsTheT05EncoderBlock();
    void errorLog();
};

void TestSafetyCommandGeneratorV02::readDispatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Generator::SensorParamType>("block");
    QTest::addColumn<QByteArray>("expected");

    // An empty string means that the generator has no read command for the block. Several block
    // types share one command, as the four ProjectInfo types do with SR01. The word "encoder" is
    // only a marker, replaced below because that command depends on the version.
    const QList<QPair<Generator::SensorParamType, QByteArray>> table = {
        {Generator::Sensing, "SR00"},
        {Generator::ProjectInfo, "SR01"},
        {Generator::ProjectInfo2, "SR01"},
        {Generator::ProjectInfo3, "SR01"},
        {Generator::ProjectInfo4, "SR01"},
        {Generator::AreaSequence, "SR02"},
        {Generator::AreaSequence1, "SR02"},
        {Generator::AreaSequence2, "SR02"},
        {Generator::AreaSequence4, "SR02"},
        {Generator::EDM, "SR03"},
        {Generator::Interlock, "SR04"},
        {Generator::ReferenceMonitor, "SR05"},
        {Generator::Muting, "SR06"},
        {Generator::MasterSlave, "SR07"},
        {Generator::EncoderInput, "encoder"},
        {Generator::ExtendedEncoderInput1, "encoder"},
        {Generator::ExtendedEncoderInput2, "encoder"},
        {Generator::ExtendedEncoderInput3, "encoder"},
        {Generator::IPAddress, "SR09"},
        {Generator::ResponseTime, "OR00"},
        {Generator::ExtendedFunctions, "SR0A"},
        {Generator::ExtendedFunctions2, "SR0A"},
        {Generator::ConfigurationID, ""},
        {Generator::AreaCount, ""},
        {Generator::Udp, ""},
        {Generator::SlaveAddress, ""},
        {Generator::AuxiliaryOutput, ""},
        {Generator::Comment, ""},
        {Generator::ExtendedEncoderInput, ""},
        {Generator::EncoderBasic, ""},
        {Generator::EncoderSpeedHigh8, ""},
    };
    for (const QString &name : generatorNames) {
        for (const auto &row : table) {
            // Only the full 2.3.X generator reads the encoder settings with SR0B. The low-cost one
            // stays with SR08, like v02 and 2.1.X.
            const QByteArray expected = row.second != "encoder" ? row.second
                                        : name == QLatin1String("2.3.X") ? QByteArray("SR0B")
                                                                         : QByteArray("SR08");
            // The enum number in the row name keeps rows apart that expect the same command.
            QTest::addRow("%s %d", qPrintable(name), int(row.first)) << name << row.first << expected;
        }
    }
}

void TestSafetyCommandGeneratorV02::readDispatch()
{
    QFETCH(QString, name);
    QFETCH(Generator::SensorParamType, block);
    QFETCH(QByteArray, expected);
    QCOMPARE(generator(name)->readSettingCommand(block), expected);
}

void TestSafetyCommandGeneratorV02::writeDispatch()
{
    const auto s = settings();
    const RequestAreaList areas;
    for (const QString &name : generatorNames) {
        const auto g = generator(name);
        Generator::SensorParamType block = Generator::ExtendedFunctions;
        QCOMPARE(g->writeSettingBlock(block, s.get(), areas, false).left(4), QByteArray("SW0A"));
        // Walks the numeric range of the enum rather than a list, so a block type added before
        // TotalCount is covered without touching this test.
        for (int number = Generator::AreaCount; number < Generator::TotalCount; ++number) {
            block = Generator::SensorParamType(number);
            // Relies on the enum order: the blocks from ProjectInfo to ExtendedFunctions must give
            // a command, and the others in the loop must give nothing. Moving an enumerator across
            // either end changes what is expected here.
            const bool t05Block = number >= Generator::ProjectInfo && number <= Generator::ExtendedFunctions;
            QCOMPARE(g->writeSettingBlock(block, s.get(), areas, false).isEmpty(), !t05Block);
        }
    }
}

void TestSafetyCommandGeneratorV02::extendedFunctions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("responseTime");
    QTest::addColumn<QByteArray>("expected");

    // After the command come two one-digit flags, display on and laser-off mode off, then the
    // laser-off area number and 32 two-digit area fields. Three of these are filled by the active
    // areas and the other 29 are 00.
    const QByteArray start = "SW0A" "10" "00" "010203" + rep("00", 29);
    // The response time is set to 1 here too, but v02 leaves it out: its last 16 digits stay zero.
    // The later versions use the first two of those digits for it.
    QTest::newRow("v02") << "v02" << 1 << start + rep("0", 16);
    QTest::newRow("2.1.X one second") << "2.1.X" << 0 << start + "00" + rep("0", 14);
    QTest::newRow("2.1.X active response time") << "2.1.X" << 1 << start + "01" + rep("0", 14);
    QTest::newRow("2.3.X") << "2.3.X" << 1 << start + "01" + rep("0", 14);
    QTest::newRow("2.3.X low-cost") << "2.3.X low-cost" << 1 << start + "01" + rep("0", 14);
}

void TestSafetyCommandGeneratorV02::extendedFunctions()
{
    QFETCH(QString, name);
    QFETCH(int, responseTime);
    QFETCH(QByteArray, expected);

    const auto s = settings([=](Settings *s) {
        s->nanoSegDisplaySetting()->setEnabled(true);
        // With the mode flag at 0, the area number -1 goes out as 00 and is not refused.
        s->laserOffModeSetting()->setAreaNumber(-1);
        s->sensingSetting()->setActiveAreas(3);
        s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(responseTime));
    });
    // The list is indexed by area number, so a missing entry fills position 0 and the areas start
    // at 1. The second argument of area() is the number that shows up in the area's field.
    RequestAreaList areas;
    areas.appendMissing();
    for (int n = 1; n <= 3; ++n)
        areas.append(area(QString(), n));
    areas.append(area(QString(), 9)); // beyond the active areas
    const auto g = generator(name);
    QCOMPARE(g->extendedFunctionsCommand(s.get(), areas, false), expected);
    // The last argument selects the read-back form, which must match what readBackOf derives from
    // the same expected text.
    QCOMPARE(g->extendedFunctionsCommand(s.get(), areas, true), readBackOf(expected));
    // The 84 digits are 2 flags, 2 for the laser-off area, 64 for the 32 area fields and 16 at the
    // end.
    QCOMPARE(expected.size(), 4 + 84);

    // An area the list lacks within the active areas contributes 00.
    RequestAreaList gap;
    gap.appendMissing();
    gap.append(area(QString(), 1));
    gap.appendMissing();
    gap.append(area(QString(), 3));
    // Position 8 is the first area field, after 4 characters of command, 2 flags and 2 digits of
    // laser-off area. Area 2 must keep its place as 00, so that area 3 does not move up into it.
    QCOMPARE(g->extendedFunctionsCommand(s.get(), gap, false).mid(8, 6), QByteArray("010003"));
}

void TestSafetyCommandGeneratorV02::extendedFunctionsFieldLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("laserOffArea");
    QTest::addColumn<int>("scanSkipCount");
    QTest::addColumn<int>("responseTime");
    QTest::addColumn<QByteArray>("expected"); // empty: the block is refused for the reason
    QTest::addColumn<QString>("reason");

    // Display off, laser-off mode on, area 1 active with its scan skip count.
    QTest::newRow("v02 widest values") << "v02" << 255 << 255 << 0
                                       << "SW0A" "0" "1" "FF" "FF" + rep("00", 31) + rep("0", 16) << QString();
    // 255 is the largest value two hex digits hold. The response time is FF here because this
    // version writes it, whereas the v02 row has zeros in that place.
    QTest::newRow("2.1.X widest values") << "2.1.X" << 255 << 255 << 255
                                         << "SW0A" "0" "1" "FF" "FF" + rep("00", 31) + "FF" + rep("0", 14) << QString();
    // Cut to their rightmost digits these would go out as 00, 00, FF and 00.
    for (const QString &name : generatorNames) {
        QTest::addRow("%s laser-off area 256", qPrintable(name))
            << name << 256 << 0 << 0 << QByteArray() << "Laser-off area number: the value 256";
    }
    QTest::newRow("scan skip count 256") << "v02" << 0 << 256 << 0 << QByteArray()
                                         << "Scan skip count of area 1: the value 256";
    QTest::newRow("scan skip count -1") << "2.3.X" << 0 << -1 << 0 << QByteArray()
                                        << "Scan skip count of area 1: the value -1";
    QTest::newRow("response time 256") << "2.1.X" << 0 << 0 << 256 << QByteArray()
                                       << "Reference response time: the value 256";
}

// A number the block's two-digit fields cannot hold refuses the block through the scanner
// control's entry, as any other request that cannot be built: no bytes, the reason kept.
void TestSafetyCommandGeneratorV02::extendedFunctionsFieldLimits()
{
    QFETCH(QString, name);
    QFETCH(int, laserOffArea);
    QFETCH(int, scanSkipCount);
    QFETCH(int, responseTime);
    QFETCH(QByteArray, expected);
    QFETCH(QString, reason);

    const auto s = settings([=](Settings *s) {
        s->laserOffModeSetting()->setEnabled(true);
        s->laserOffModeSetting()->setAreaNumber(laserOffArea);
        s->sensingSetting()->setActiveAreas(1);
        s->referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(responseTime));
    });
    const auto g = generator(name);
    // Must come before the call that logs the warning. Qt Test also fails the row if the announced
    // message never arrives, so this checks that a refusal is logged.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    QCOMPARE(g->writeSettingCommand(Generator::ExtendedFunctions, s.get(), areaObjects({scanSkipCount}), false),
             expected);
    QCOMPARE(g->hasBuildError(), expected.isEmpty());
    // Rows that succeed have an empty reason, which every string contains, so this check only
    // bites on refused rows.
    QVERIFY2(g->buildError().contains(reason), qPrintable(g->buildError()));
}

void TestSafetyCommandGeneratorV02::encoderWithInputE()
{
    SafetyCommandGenerator_t05_Ver2_3_X g;
    const auto s = settings([](Settings *s) {
        EncoderInputSetting *encoder = s->encoderInputSetting();
        encoder->setEnabled(true);
        // Indexes count from 0, so patterns[5] and patterns[6] are the sixth and seventh pattern.
        // Both are set from the start, but they only reach the block once input E is enabled.
        QVector<EncoderPatternSetting> patterns(8);
        patterns[0] = staticPattern(1, -10, 10);
        patterns[5] = staticPattern(7, -20, 20);
        patterns[6] = encoderPattern({EncoderSpeedArgs(-30, 30, 31)});
        encoder->setPatterns(patterns);
    });
    Generator::SensorParamType block = Generator::EncoderInput;
    const QByteArray header = "SW0B" "01";
    const QByteArray counts = "0032" "0032" "00";
    QMap<int, QByteArray> none;
    // Builds the speed table of one pattern: 32 area positions of four hex digits, 128 digits in
    // all, with 7FFF wherever no speed is set.
    auto table = [](int area, const QByteArray &value) {
        QByteArray t;
        for (int a = 0; a < 32; ++a)
            t += a == area ? value : QByteArray("7FFF");
        return t;
    };
    const QByteArray absent = rep("7FFF", 32);

    // With input E off, only the first pattern is written and the other seven look unused,
    // although two of them hold settings. After the counts come three groups of eight two-digit
    // fields: speed-monitor flags, pattern types and area numbers, with FF for no area. Then
    // follow the eight tables of minimum speeds and the eight of maximum speeds. Negative speeds
    // are 16-bit two's complement, so -10 is FFF6.
    QCOMPARE(g.writeSettingBlock(block, s.get(), RequestAreaList(), false),
             header + "00" + counts + "01" + rep("00", 7) + rep("01", 1) + rep("00", 7) + "01" + rep("FF", 7)
                 + table(1, "FFF6") + absent.repeated(7) + table(1, "000A") + absent.repeated(7));

    s->encoderInputSetting()->setInputEEnabled(true);
    const QByteArray withE = g.writeSettingBlock(block, s.get(), RequestAreaList(), false);
    // Now the sixth pattern appears as static (type 01) with area 7, and the seventh as type 02.
    // The seventh has flag 00 and area FF because its area, 31, is given only by its position in
    // the speed tables: -30 is FFE2 and 30 is 001E.
    QCOMPARE(withE, header + "01" + counts + "0100000000010000" + "0100000000010200" + "01FFFFFFFF07FFFF"
                        + table(1, "FFF6") + absent.repeated(4) + table(7, "FFEC") + table(31, "FFE2") + absent
                        + table(1, "000A") + absent.repeated(4) + table(7, "0014") + table(31, "001E") + absent);
    // The 2110 digits are 2 of header, 2 for the input E flag, 10 for counts and tolerance, 48 for
    // the three groups and 2048 for 16 tables of 128.
    QCOMPARE(withE.size(), 4 + 2110);
    QCOMPARE(g.readEncoderInputCommand(4), QByteArray("SR0B"));
}

void TestSafetyCommandGeneratorV02::encoderPatternTypeBeyondItsField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("types"); // the pattern types of the block; empty: refused

    // Pattern 1 holds the type; the block has 4 patterns (t05 layout) or 8 (2.3.X).
    QTest::newRow("t05 layout widest") << "2.3.X low-cost" << 255 << QByteArray("FF" "00" "00" "00");
    QTest::newRow("2.3.X widest") << "2.3.X" << 255 << QByteArray("FF" "00" "00" "00" "00" "00" "00" "00");
    // Cut to two digits 256 would be 00, a pattern that is not used.
    QTest::newRow("t05 layout 256") << "2.3.X low-cost" << 256 << QByteArray();
    QTest::newRow("2.3.X 256") << "2.3.X" << 256 << QByteArray();
}

void TestSafetyCommandGeneratorV02::encoderPatternTypeBeyondItsField()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, types);

    const auto s = settings([type](Settings *s) {
        EncoderPatternSetting pattern;
        pattern.setType(UseType(type));
        s->encoderInputSetting()->setPatterns({pattern});
    });
    const auto g = generator(name);
    if (types.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not built"));
    const QByteArray block = g->writeSettingCommand(Generator::EncoderInput, s.get(), Generator::AreaList(), false);
    QCOMPARE(g->hasBuildError(), types.isEmpty());
    // A refused block has no fields to look into, so the row ends here after checking the reason.
    if (types.isEmpty()) {
        QCOMPARE(block, QByteArray());
        QVERIFY2(g->buildError().contains("Type of pattern 1: the value 256"), qPrintable(g->buildError()));
        return;
    }
    // Header, input E flag in 2.3.X, pulse counts, tolerance, then the speed-monitor flags.
    const int patterns = types.size() / 2;
    // This gives 24 for 4 patterns (4 + 2 + 10 + 8) and 34 for 8 patterns (4 + 2 + 2 + 10 + 16).
    const int typesAt = 4 + 2 + (patterns == 8 ? 2 : 0) + 10 + 2 * patterns;
    QCOMPARE(block.mid(typesAt, types.size()), types);
}

void TestSafetyCommandGeneratorV02::lowCostKeepsTheT05EncoderBlock()
{
    SafetyCommandGenerator_t05_Ver2_3_X_Lowcost g;
    // Input E is switched on to show that the low-cost generator keeps the 4-pattern layout
    // regardless.
    const auto s = settings([](Settings *s) { s->encoderInputSetting()->setInputEEnabled(true); });
    Generator::SensorParamType block = Generator::EncoderInput;
    const QByteArray payload = g.writeSettingBlock(block, s.get(), RequestAreaList(), false);
    QCOMPARE(payload.left(4), QByteArray("SW08"));
    // The 1060 digits are 2 of header, 10 for counts and tolerance, 24 for three groups of four
    // fields and 1024 for 8 tables of 128. There is no input E flag.
    QCOMPARE(payload.size(), 4 + 1060);
    QCOMPARE(g.readSettingCommand(block), QByteArray("SR08"));
}

void TestSafetyCommandGeneratorV02::errorLog()
{
    // The error log command changes with 2.3.X, and here the low-cost generator follows the full
    // one, unlike with the encoder block.
    QCOMPARE(SafetyCommandGenerator_t05_v01().readErrorLogCommand(), QByteArray("ER01"));
    QCOMPARE(generator("v02")->readErrorLogCommand(), QByteArray("ER01"));
    QCOMPARE(generator("2.1.X")->readErrorLogCommand(), QByteArray("ER01"));
    QCOMPARE(generator("2.3.X")->readErrorLogCommand(), QByteArray("ER02"));
    QCOMPARE(generator("2.3.X low-cost")->readErrorLogCommand(), QByteArray("ER02"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSafetyCommandGeneratorV02)
#include "tst_safetycommandgenerator_t05_v02.moc"
