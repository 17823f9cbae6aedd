// The encoder input record: refills of the indexed setters, the getters outside a list,
// refused indexes, init and the patterns.

#include "signalrecorder.h"

#include "model/records/encoderinputsetting.h"

#include <QtTest>

// Tests of a record that keeps several lists with one entry per pattern. The rule behind most of
// them is that an indexed write into a list too short for the index first rebuilds the whole list
// with default values, and that an index beyond the full length is refused. Indexed writes and
// init() are expected to send no signals, which the signal recorder checks; setters that take a
// whole list do signal a change.
class TestEncoderInputSetting : public QObject
{
    Q_OBJECT

private slots:
    void initOfANewRecord();
    void pulseRefill_data();
    void pulseRefill();
    void perPatternRefill_data();
    void perPatternRefill();
    void patternListRefill();
    void boundRefill();
    void boundWrites_data();
    void boundWrites();
    void indexedWritesRefuseIndexesOutsideTheFullLength_data();
    void indexedWritesRefuseIndexesOutsideTheFullLength();
    void gettersOutsideTheList_data();
    void gettersOutsideTheList();
    void listOfListsSetter();
    void patterns();
    void copyCarriesPatterns();
};

void TestEncoderInputSetting::initOfANewRecord()
{
    // Before init() the pulse list and the patterns are empty, although patternCount() already
    // gives 4. Code that loops over the patterns must go by the size of the vector.
    EncoderInputSetting setting;
    QCOMPARE(setting.encoderPulse(), QList<int>());
    QCOMPARE(setting.patterns().size(), 0);
    // The scalars start where init would put them.
    QCOMPARE(setting.enabled(), false);
    QCOMPARE(setting.errorTolerance(), 0);
    QCOMPARE(setting.errorTolerance34(), 0);
    QCOMPARE(setting.minSpeedLow(), -2000);
    QCOMPARE(setting.maxSpeedHigh(), 2000);
    QCOMPARE(setting.maxErrorTolerance(), 45);
    QCOMPARE(setting.minSpeedLowEnabled(), false);
    QCOMPARE(setting.maxSpeedHighEnabled(), false);
    QCOMPARE(setting.maxActiveAreas(), 1);
    QCOMPARE(setting.inputEEnabled(), false);
    QCOMPARE(setting.hardwareInputUsed(), false);
    QCOMPARE(setting.patternCount(), 4);
    QCOMPARE(setting.encoder34Use(), false);
    QCOMPARE(setting.rightSide(), 0);
    QCOMPARE(setting.encoder3Tarminal(), 1);
    QCOMPARE(setting.encoder4Tarminal(), 2);
    QCOMPARE(setting.baseLine(), 100);

    // Some values are moved away from their defaults so that init() has something to reset. The
    // recorder is then cleared, so only signals sent by init() itself would count.
    SignalRecorder recorder({&setting});
    setting.setStaticArea(QList<int>{1, 2});
    setting.setEncoderAreas(QList<QList<int>>{{1}});
    setting.setInputEEnabled(true);
    recorder.clear();
    setting.init();
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(setting.encoderPulse(), (QList<int>{50, 50, 50, 50}));
    QCOMPARE(setting.patternCount(), 4);
    QCOMPARE(setting.inputPattern(), 4);
    // init() empties this list and does not fill it with defaults; the 255 entries appear with the
    // first indexed write.
    QCOMPARE(setting.staticArea(), QList<int>());
    QCOMPARE(setting.encoderAreas(), QList<QList<int>>());
    QCOMPARE(setting.inputEEnabled(), false);
    const QVector<EncoderPatternSetting> patterns = setting.patterns();
    QCOMPARE(patterns.size(), 4);
    for (const EncoderPatternSetting &pattern : patterns) {
        QCOMPARE(pattern.type(), NotUsed);
        // Each new pattern has a single speed entry that spans -2000 to 2000, the same numbers as
        // the default lowest and highest speed.
        QCOMPARE(pattern.speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, 2000, 0)});
    }
}

void TestEncoderInputSetting::pulseRefill_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("expected");
    // The expected list has the default 50 everywhere except at index 2, where the test writes 80.
    QTest::newRow("empty") << QList<int>() << QList<int>{50, 50, 80, 50};
    // Index 2 lies past the two entries, so the list is rebuilt and 60 and 70 are lost. They are
    // not kept and padded.
    QTest::newRow("short list loses its entries") << QList<int>{60, 70} << QList<int>{50, 50, 80, 50};
    QTest::newRow("full list keeps the others") << QList<int>{60, 70, 90, 100} << QList<int>{60, 70, 80, 100};
}

void TestEncoderInputSetting::pulseRefill()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, expected);

    EncoderInputSetting setting;
    setting.setEncoderPulse(before);
    // Recording starts after the list setter, so only the indexed write is watched.
    SignalRecorder recorder({&setting});
    QVERIFY(setting.setEncoderPulse(2, 80));
    QCOMPARE(setting.encoderPulse(), expected);
    QCOMPARE(recorder.count(), 0);
}

void TestEncoderInputSetting::perPatternRefill_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected");

    // Builds the eight entries expected after a refill: filled(255, 5, 3) gives 3 at index 5 and
    // 255 in the seven other places.
    const auto filled = [](int fill, int index, int value) {
        QList<int> list;
        for (int i = 0; i < 8; ++i)
            list.append(i == index ? value : fill);
        return list;
    };
    QTest::newRow("static area") << "staticArea" << 5 << 3 << filled(255, 5, 3);
    QTest::newRow("speed monitoring") << "speedMonitorChecked" << 1 << 1 << filled(0, 1, 1);
    QTest::newRow("use type") << "useType" << 7 << 2 << filled(0, 7, 2);
    // The fill value of 32767 is the same for minimum and maximum. It differs from the -2000 and
    // 2000 that the getters give for an index outside the list.
    QTest::newRow("encoder 2 minimum") << "encoder2SpeedMin" << 1 << -500 << filled(32767, 1, -500);
    QTest::newRow("encoder 2 maximum") << "encoder2SpeedMax" << 0 << 700 << filled(32767, 0, 700);
    // The value is reduced to yes or no when stored, so 42 reads back as 1.
    QTest::newRow("independent check, any non-zero") << "independentCheck" << 3 << 42 << filled(0, 3, 1);
    QTest::newRow("independent check, one") << "independentCheck" << 2 << 1 << filled(0, 2, 1);
}

void TestEncoderInputSetting::perPatternRefill()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(QList<int>, expected);

    EncoderInputSetting setting;
    setting.init();
    SignalRecorder recorder({&setting});
    QList<int> actual;
    // Turns lists of flags or use types into lists of ints, so that one comparison at the end
    // serves every branch.
    const auto toInts = [](const auto &values) {
        QList<int> ints;
        for (const auto &v : values)
            ints.append(int(v));
        return ints;
    };
    if (list == "staticArea") {
        QVERIFY(setting.setStaticArea(index, value));
        actual = setting.staticArea();
    } else if (list == "speedMonitorChecked") {
        QVERIFY(setting.setSpeedMonitorChecked(index, value != 0));
        actual = toInts(setting.speedMonitorChecked());
    } else if (list == "useType") {
        QVERIFY(setting.setUseType(index, UseType(value)));
        actual = toInts(setting.useType());
    } else if (list == "encoder2SpeedMin") {
        QVERIFY(setting.setEncoder2SpeedMin(index, value));
        actual = setting.encoder2SpeedMin();
    } else if (list == "encoder2SpeedMax") {
        QVERIFY(setting.setEncoder2SpeedMax(index, value));
        actual = setting.encoder2SpeedMax();
    } else {
        // This last branch takes any list name not matched above, so a new data row with a new
        // name needs its own branch before it.
        QVERIFY(setting.setIndependentCheck(index, value));
        actual = toInts(setting.independentCheck());
    }
    QCOMPARE(actual, expected);
    QCOMPARE(recorder.count(), 0);
}

void TestEncoderInputSetting::patternListRefill()
{
    EncoderInputSetting setting;
    SignalRecorder recorder({&setting});
    // The record was not initialised, so its list is empty and the write creates eight entries, of
    // which only index 2 has content.
    QVERIFY(setting.setEncoderAreas(2, {4, 5}));
    QCOMPARE(setting.encoderAreas().size(), 8);
    QCOMPARE(setting.encoderAreas().at(2), (QList<int>{4, 5}));
    QCOMPARE(setting.encoderAreas().at(0), QList<int>());

    // This write builds the full bounds first. The next one replaces the whole list of pattern 2,
    // which then has two ranges, while the other patterns keep theirs.
    QVERIFY(setting.setSpeedLow(0, 3, 100));
    QVERIFY(setting.setSpeedLow(2, QList<qint32>{1, 2}));
    QCOMPARE(setting.speedLow(2), (QList<qint32>{1, 2}));
    QCOMPARE(setting.speedLow(0).at(3), 100);
    // The outer list keeps its eight patterns even though the inner lists now differ in length.
    QCOMPARE(setting.speedLow().size(), 8);
    QCOMPARE(recorder.count(), 0);
}

void TestEncoderInputSetting::boundRefill()
{
    EncoderInputSetting setting;
    // Pattern 0 has only two ranges: the whole list is rebuilt, other patterns included.
    setting.setSpeedHigh(QList<QList<qint32>>{{1, 2}, {3, 4, 5, 6}});
    SignalRecorder recorder({&setting});
    // Pattern 1 has a range 3, but pattern 0 ends at range 1, and the length of the addressed
    // pattern decides.
    QVERIFY(setting.setSpeedHigh(0, 3, 100));
    const QList<QList<qint32>> bounds = setting.speedHigh();
    QCOMPARE(bounds.size(), 8);
    for (int pattern = 0; pattern < 8; ++pattern) {
        QCOMPARE(bounds.at(pattern).size(), 128);
        // Checking every entry shows that nothing of the old bounds survives: the 3, 4, 5 and 6 of
        // pattern 1 have become 32767 too.
        for (int range = 0; range < 128; ++range)
            QCOMPARE(bounds.at(pattern).at(range), pattern == 0 && range == 3 ? 100 : 32767);
    }
    // Inside the list only the entry changes.
    QVERIFY(setting.setSpeedHigh(1, 127, -5));
    QCOMPARE(setting.speedHigh(1).at(127), -5);
    QCOMPARE(setting.speedHigh(0).at(3), 100);
    QCOMPARE(recorder.count(), 0);
}

void TestEncoderInputSetting::boundWrites_data()
{
    QTest::addColumn<bool>("low");
    QTest::addColumn<QList<QList<qint32>>>("initial");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("rebuilt");

    // Two patterns with 2 and 4 ranges. A write stays in place if the pattern is below 2 and the
    // range is below that pattern's length; otherwise the list is rebuilt.
    const QList<QList<qint32>> two = {{1, 2}, {3, 4, 5, 6}};
    QTest::newRow("first range of the first pattern") << true << two << 0 << 0 << false;
    QTest::newRow("first range of the second pattern") << false << two << 1 << 0 << false;
    // Range 2 is the first index past the two entries of pattern 0, the exact edge between writing
    // in place and rebuilding.
    QTest::newRow("range at the pattern's length") << true << two << 0 << 2 << true;
    QTest::newRow("first range of a pattern beyond the list") << false << two << 3 << 0 << true;
    // Pattern 2 is the first one past the two in the list, so even a low range such as 1 leads to
    // a rebuild.
    QTest::newRow("pattern at the list's length") << true << two << 2 << 1 << true;
}

void TestEncoderInputSetting::boundWrites()
{
    QFETCH(bool, low);
    QFETCH(QList<QList<qint32>>, initial);
    QFETCH(int, pattern);
    QFETCH(int, range);
    QFETCH(bool, rebuilt);

    EncoderInputSetting setting;
    if (low)
        setting.setSpeedLow(initial);
    else
        setting.setSpeedHigh(initial);
    SignalRecorder recorder({&setting});
    QVERIFY(low ? setting.setSpeedLow(pattern, range, -321) : setting.setSpeedHigh(pattern, range, -321));

    // Inside the list only the entry changes; elsewhere the list becomes 8 patterns of 128
    // ranges of 32767 first.
    QList<QList<qint32>> expected = initial;
    if (rebuilt) {
        expected.clear();
        for (int p = 0; p < 8; ++p) {
            QList<qint32> ranges;
            for (int r = 0; r < 128; ++r)
                ranges.append(32767);
            expected.append(ranges);
        }
    }
    // The index is valid in both cases: either it lies within the initial list or the expectation
    // was just extended to 8 by 128.
    expected[pattern][range] = -321;
    QCOMPARE(low ? setting.speedLow() : setting.speedHigh(), expected);
    // Lower and upper bounds are separate lists. Writing or rebuilding one must leave the other as
    // empty as it was.
    QCOMPARE(low ? setting.speedHigh() : setting.speedLow(), QList<QList<qint32>>());
    QCOMPARE(recorder.count(), 0);
}

void TestEncoderInputSetting::indexedWritesRefuseIndexesOutsideTheFullLength_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("secondIndex");
    // The rows sit just outside the limits: pulses go from 0 to 3, lists per pattern from 0 to 7
    // and ranges from 0 to 127. The second index matters only for the speed bounds.
    QTest::newRow("pulse 4") << "pulse" << 4 << 0;
    QTest::newRow("pulse -1") << "pulse" << -1 << 0;
    QTest::newRow("static area 8") << "staticArea" << 8 << 0;
    QTest::newRow("use type -1") << "useType" << -1 << 0;
    QTest::newRow("encoder 2 minimum 8") << "encoder2SpeedMin" << 8 << 0;
    QTest::newRow("areas 8") << "encoderAreas" << 8 << 0;
    QTest::newRow("bound pattern 8") << "speedLow" << 8 << 0;
    QTest::newRow("bound range 128") << "speedLow" << 0 << 128;
    QTest::newRow("bound range -1") << "speedHigh" << 0 << -1;
}

void TestEncoderInputSetting::indexedWritesRefuseIndexesOutsideTheFullLength()
{
    QFETCH(QString, write);
    QFETCH(int, index);
    QFETCH(int, secondIndex);

    EncoderInputSetting setting;
    setting.init();
    // Short lists, so a wrongly accepted index would also rebuild them.
    setting.setStaticArea(QList<int>{1});
    setting.setUseType(QList<UseType>{StaticInput});
    setting.setEncoder2SpeedMin(QList<qint32>{1});
    setting.setEncoderAreas(QList<QList<int>>{{1}});
    setting.setSpeedLow(QList<QList<qint32>>{{1}});
    setting.setSpeedHigh(QList<QList<qint32>>{{1}});
    // The snapshot is taken with the copy constructor, so the comparisons below also rely on
    // copies carrying these lists.
    const EncoderInputSetting before(setting);

    // This must come before the write. Besides keeping the warning out of the log, it makes the
    // test fail if no message containing "Refused" arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Refused"));
    // Starts as true so that the check below passes only if a setter really returned false.
    bool stored = true;
    if (write == "pulse")
        stored = setting.setEncoderPulse(index, 9);
    else if (write == "staticArea")
        stored = setting.setStaticArea(index, 9);
    else if (write == "useType")
        stored = setting.setUseType(index, EncoderInput);
    else if (write == "encoder2SpeedMin")
        stored = setting.setEncoder2SpeedMin(index, 9);
    else if (write == "encoderAreas")
        stored = setting.setEncoderAreas(index, {9});
    else if (write == "speedLow")
        stored = setting.setSpeedLow(index, secondIndex, 9);
    else
        stored = setting.setSpeedHigh(index, secondIndex, 9);
    QVERIFY(!stored);
    // All seven lists are compared whichever setter was called, so a refused write that disturbed
    // another list would be noticed as well.
    QCOMPARE(setting.encoderPulse(), before.encoderPulse());
    QCOMPARE(setting.staticArea(), before.staticArea());
    QCOMPARE(setting.useType(), before.useType());
    QCOMPARE(setting.encoder2SpeedMin(), before.encoder2SpeedMin());
    QCOMPARE(setting.encoderAreas(), before.encoderAreas());
    QCOMPARE(setting.speedLow(), before.speedLow());
    QCOMPARE(setting.speedHigh(), before.speedHigh());
}

void TestEncoderInputSetting::gettersOutsideTheList_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariant>("expected");
    // An index outside the list yields a default and no error. For pulses that is the same 50 that
    // a refill uses.
    QTest::newRow("pulse 4") << "encoderPulse" << 4 << QVariant(50);
    QTest::newRow("pulse -1") << "encoderPulse" << -1 << QVariant(50);
    QTest::newRow("static area 9") << "staticArea" << 9 << QVariant(255);
    QTest::newRow("speed monitoring 8") << "speedMonitorChecked" << 8 << QVariant(false);
    // Here the getter's default is -2000, while a refill of the same list writes 32767. The two
    // defaults must not be merged.
    QTest::newRow("encoder 2 minimum 8") << "encoder2SpeedMin" << 8 << QVariant(-2000);
    QTest::newRow("encoder 2 maximum 8") << "encoder2SpeedMax" << 8 << QVariant(2000);
    QTest::newRow("independent 8") << "independentCheck" << 8 << QVariant(false);
    // A whole list of bounds has no default numbers: outside the known patterns the result is an
    // empty list.
    QTest::newRow("lower bounds 8") << "speedLow" << 8 << QVariant::fromValue(QList<qint32>());
    QTest::newRow("upper bounds -1") << "speedHigh" << -1 << QVariant::fromValue(QList<qint32>());
}

void TestEncoderInputSetting::gettersOutsideTheList()
{
    QFETCH(QString, getter);
    QFETCH(int, index);
    QFETCH(QVariant, expected);

    EncoderInputSetting setting;
    setting.init();
    // These writes fill some of the lists, so for them the default comes from the index being out
    // of range and not from an empty list.
    QVERIFY(setting.setStaticArea(5, 3));
    QVERIFY(setting.setEncoder2SpeedMin(1, -500));
    QVERIFY(setting.setSpeedLow(0, {1}));
    // The lambdas refer to the local setting and hide the different return types behind QVariant.
    // Their names must match the getter column, because at() throws for an unknown key.
    const std::map<QString, std::function<QVariant(int)>> getters = {
        {"encoderPulse", [&](int i) { return QVariant(setting.encoderPulse(i)); }},
        {"staticArea", [&](int i) { return QVariant(setting.staticArea(i)); }},
        {"speedMonitorChecked", [&](int i) { return QVariant(setting.speedMonitorChecked(i)); }},
        {"encoder2SpeedMin", [&](int i) { return QVariant(setting.encoder2SpeedMin(i)); }},
        {"encoder2SpeedMax", [&](int i) { return QVariant(setting.encoder2SpeedMax(i)); }},
        {"independentCheck", [&](int i) { return QVariant(setting.independentCheck(i)); }},
        {"speedLow", [&](int i) { return QVariant::fromValue(setting.speedLow(i)); }},
        {"speedHigh", [&](int i) { return QVariant::fromValue(setting.speedHigh(i)); }},
    };
    const QVariant actual = getters.at(getter)(index);
    // Lists are unpacked before the comparison because Qt 5 does not compare variants of such a
    // type by value unless a comparator is registered.
    if (expected.userType() == qMetaTypeId<QList<qint32>>())
        QCOMPARE(actual.value<QList<qint32>>(), expected.value<QList<qint32>>());
    else
        QCOMPARE(actual, expected);
}

void TestEncoderInputSetting::listOfListsSetter()
{
    EncoderInputSetting setting;
    const QList<QList<qint32>> bounds = {{1, 2}, {3}};
    setting.setSpeedLow(bounds);
    QSignalSpy changed(&setting, &EncoderInputSetting::speedLowChanged);
    // The same bounds in a newly built list count as no change; one differing number, the 4 in
    // place of 3, is enough for a signal.
    setting.setSpeedLow(QList<QList<qint32>>{{1, 2}, {3}});
    QCOMPARE(changed.count(), 0);
    setting.setSpeedLow(QList<QList<qint32>>{{1, 2}, {4}});
    QCOMPARE(changed.count(), 1);
}

void TestEncoderInputSetting::patterns()
{
    EncoderInputSetting setting;
    setting.init();
    QSignalSpy changed(&setting, &EncoderInputSetting::patternsChanged);
    QSignalSpy countChanged(&setting, &EncoderInputSetting::patternCountChanged);

    // Four default-constructed patterns equal the four that init() creates, so setting them
    // signals nothing.
    setting.setPatterns(QVector<EncoderPatternSetting>(4));
    QCOMPARE(changed.count(), 0);

    QVector<EncoderPatternSetting> commented(4);
    // Only the comment of one pattern differs, so pattern equality has to include the comment or
    // this change would be dropped.
    commented[1].setPatternComment("left turn");
    setting.setPatterns(commented);
    QCOMPARE(changed.count(), 1);

    // Changes the count that patternCount() reports from 4 to 8 but leaves the vector at four
    // patterns, and sends neither signal. The two numbers can therefore differ, and the count must
    // not be used as a bound for indexing the patterns.
    setting.setInputPattern(8);
    QCOMPARE(setting.patternCount(), 8);
    QCOMPARE(setting.patterns().size(), 4);
    QCOMPARE(countChanged.count(), 0);
    QCOMPARE(changed.count(), 1);
}

void TestEncoderInputSetting::copyCarriesPatterns()
{
    QObject parent;
    EncoderInputSetting source(&parent);
    source.init();
    // Six patterns, with the content in the last one, so a copy that carried only the default four
    // would be found out.
    QVector<EncoderPatternSetting> six(6);
    six[5].setType(EncoderInput);
    six[5].setSpeeds4Input({EncoderSpeedArgs(1, 2, 3)});
    source.setPatterns(six);
    source.setBaseLine(320);
    source.setEncoder34Use(true);
    // The values without property travel too, each away from its default.
    source.setErrorTolerance34(12);
    source.setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    source.setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
    source.setEncoder4Tarminal(EncoderInputSetting::USE_INPUT_E);
    // Set separately because storing six patterns and setting the count are independent; the copy
    // must carry both.
    source.setInputPattern(6);

    EncoderInputSetting copy(source);
    QCOMPARE(copy.parent(), nullptr);
    QCOMPARE(copy.patterns(), six);
    QCOMPARE(copy.baseLine(), 320);
    QCOMPARE(copy.encoder34Use(), true);
    QCOMPARE(copy.errorTolerance34(), 12);
    // The enumerators set above read back as plain ints: 2 for the side, 0 and 1 for the two
    // inputs. Their defaults are 0, 1 and 2, so each number proves that the value was copied.
    QCOMPARE(copy.rightSide(), 2);
    QCOMPARE(copy.encoder3Tarminal(), 0);
    QCOMPARE(copy.encoder4Tarminal(), 1);
    QCOMPARE(copy.patternCount(), 6);
    QCOMPARE(copy.encoderPulse(), source.encoderPulse());

    // Assignment takes over the values but not the parent. The source has the same parent here, so
    // the check shows that the target's parent was not cleared.
    EncoderInputSetting assigned(&parent);
    assigned = source;
    QCOMPARE(assigned.parent(), &parent);
    QCOMPARE(assigned.patterns(), six);
    QCOMPARE(assigned.baseLine(), 320);
    QCOMPARE(assigned.rightSide(), 2);
    QCOMPARE(assigned.patternCount(), 6);

    // Editing the copy's patterns and storing them must not reach the source, which still has to
    // equal the original six.
    QVector<EncoderPatternSetting> changed = copy.patterns();
    changed[0].setType(StaticInput);
    copy.setPatterns(changed);
    QCOMPARE(source.patterns(), six);
}

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestEncoderInputSetting)
#include "tst_encoderinputsetting.moc"
