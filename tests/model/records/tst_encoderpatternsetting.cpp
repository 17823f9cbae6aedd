// One encoder pattern: its quirky defaults, the range vectors, column writes and the area grid.

#include "model/records/encoderinputsetting.h"
#include "model/records/encoderpatternsetting.h"
#include "recordfixtures.h"

#include <QtTest>

#include <functional>

using PatternResize = std::function<void(EncoderPatternSetting &, int)>;
using PatternSize = std::function<int(const EncoderPatternSetting &)>;
using PatternChange = std::function<void(EncoderPatternSetting &)>;
using PatternRead = std::function<QVariant(const EncoderPatternSetting &)>;
// QTest keeps data table cells as QVariant, so each function type used as a column needs a
// metatype before addColumn and QFETCH can handle it.
Q_DECLARE_METATYPE(PatternResize)
Q_DECLARE_METATYPE(PatternSize)
Q_DECLARE_METATYPE(PatternChange)
Q_DECLARE_METATYPE(PatternRead)

class TestEncoderPatternSetting : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots in this order as separate tests. A slot ending in _data fills
    // the table for its namesake, which then runs once per row; initTestCase runs once before the
    // others.
    void initTestCase();
    void defaultsAndInit();
    void growingVectorHoldsDefaultPatterns();
    void columnWrites_data();
    void columnWrites();
    void rangeVectorsFollowTheSetterRule();
    void resizing();
    void divisorCountsShareOneSignal();
    void gridResizing();
    void sizesBeyondWhatTheScannerHoldsAreRefused_data();
    void sizesBeyondWhatTheScannerHoldsAreRefused();
    void selectAreasFromListCopiesAreasOnly();
    void equalityAndCopies();
    void everyMemberTravelsAndCounts_data();
    void everyMemberTravelsAndCounts();
    void gridAreasInUseFollowTheRangesInUse();
};

namespace {

// Each triple is from speed, to speed, area, in the order of the EncoderSpeedArgs constructor. A
// triple with fewer numbers still compiles, and the rest become 0.
QVector<EncoderSpeedArgs> ranges(std::initializer_list<std::array<int, 3>> values)
{
    QVector<EncoderSpeedArgs> list;
    for (const auto &value : values)
        list.append(EncoderSpeedArgs(value[0], value[1], value[2]));
    return list;
}

} // namespace

// Runs before the first test, so what it registers is in place for all comparisons below.
void TestEncoderPatternSetting::initTestCase()
{
    RecordFixtures::registerComparators();
}

// Checks a new pattern, then dirties it and calls init(). The reset has to be silent, and it is
// not the same as building a new pattern: the row divisor count survives and the grid cell
// differs.
void TestEncoderPatternSetting::defaultsAndInit()
{
    EncoderPatternSetting pattern;
    QCOMPARE(pattern.type(), NotUsed);
    QCOMPARE(pattern.checkSpeed(), true);
    QCOMPARE(pattern.independ1_or_Static12_FromSpeed_2Input(), -2000);
    QCOMPARE(pattern.independ4_ToSpeed_4Input(), 2000);
    QCOMPARE(pattern.staticAngularFromSpeed_4Input(), -360);
    QCOMPARE(pattern.staticAngularToSpeed_4Input(), 360);
    // The four vectors do not share one default. speeds() runs upwards from -2000 to 2000,
    // speeds4Input() is stored the other way round, the angular range carries area 255, and the
    // single grid cell combines the reversed range with 255.
    QCOMPARE(pattern.speeds(), ranges({{-2000, 2000, 0}}));
    QCOMPARE(pattern.speeds4Input(), ranges({{2000, -2000, 0}}));
    QCOMPARE(pattern.angularSpeeds4Input(), ranges({{-360, 360, 255}}));
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{ranges({{2000, -2000, 255}})});

    // The values below differ from the defaults, so the checks after init() can tell a reset
    // member from one that was never touched.
    pattern.setRowDivisorCount(4);
    pattern.setType(EncoderInput);
    pattern.setCheckAngularSpeed(true);
    pattern.setIndepend3_FromSpeed_4Input(5);
    pattern.setSpeeds4Input(ranges({{1, 2, 3}, {4, 5, 6}}));
    pattern.setPatternComment("front");
    // The spies start after the setters above, so they count only what init() emits.
    QSignalSpy divisor(&pattern, &EncoderPatternSetting::divisorCountChanged);
    QSignalSpy speeds(&pattern, &EncoderPatternSetting::speedsChanged);
    QSignalSpy type(&pattern, &EncoderPatternSetting::typeChanged);
    pattern.init();
    // Counts cannot be negative, so a sum of 0 means that none of the three signals fired.
    QCOMPARE(divisor.count() + speeds.count() + type.count(), 0);
    // init() leaves this count alone: it stays 4, while the type, flag, speed, comment and vectors
    // checked below are reset.
    QCOMPARE(pattern.rowDivisorCount(), 4);
    QCOMPARE(pattern.type(), NotUsed);
    QCOMPARE(pattern.checkAngularSpeed(), false);
    QCOMPARE(pattern.independ3_FromSpeed_4Input(), -2000);
    QCOMPARE(pattern.patternComment(), QString());
    QCOMPARE(pattern.speeds4Input(), ranges({{2000, -2000, 0}}));
    // init writes a different grid cell than a new pattern holds.
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{ranges({{-2000, 2000, 0}})});
}

// QVector builds its elements with the default constructor and may copy them when it grows, so the
// record must be default constructible and copyable although it takes a QObject parent. The last
// element is checked against a new pattern.
void TestEncoderPatternSetting::growingVectorHoldsDefaultPatterns()
{
    QVector<EncoderPatternSetting> patterns;
    patterns.resize(3);
    QVERIFY(patterns.at(2) == EncoderPatternSetting());
    QCOMPARE(patterns.at(2).speeds4Input(), ranges({{2000, -2000, 0}}));
}

// Each row names a writer, the values for one column, the vector before and the vector after. The
// list length sets the vector length: existing ranges keep their other two values, ranges beyond
// the old end start as -2000, 2000, 0, and surplus ranges are dropped.
void TestEncoderPatternSetting::columnWrites_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("before");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("expected");

    const QVector<EncoderSpeedArgs> one = ranges({{-2000, 2000, 4}});
    // The first range only swaps -2000 for -100 and keeps 2000 and area 4. The values 50 and 300
    // have no range yet, so each gets a new one with to speed 2000 and area 0.
    QTest::newRow("low speeds grow") << "setLowSpeeds" << QList<qint32>{-100, 50, 300} << one
                                     << ranges({{-100, 2000, 4}, {50, 2000, 0}, {300, 2000, 0}});
    QTest::newRow("high speeds") << "setHighSpeeds" << QList<qint32>{10} << one << ranges({{-2000, 10, 4}});
    // One value for two ranges: the first keeps 1 and 2 and takes area 7, the second is removed.
    QTest::newRow("select areas shrink") << "setSelectAreas" << QList<qint32>{7}
                                         << ranges({{1, 2, 3}, {4, 5, 6}}) << ranges({{1, 2, 7}});
    QTest::newRow("empty list empties") << "setLowSpeeds" << QList<qint32>{} << one << QVector<EncoderSpeedArgs>();
    QTest::newRow("unchanged still signals") << "setLowSpeeds" << QList<qint32>{-2000} << one << one;
    // The added range ends at 2000, not at the -2000 of the reversed default, so growth uses the
    // plain range default here too.
    QTest::newRow("four-input low") << "setLowSpeeds4Input" << QList<qint32>{5, 6} << ranges({{2000, -2000, 0}})
                                    << ranges({{5, -2000, 0}, {6, 2000, 0}});
    QTest::newRow("four-input high") << "setHighSpeeds4Input" << QList<qint32>{5} << ranges({{2000, -2000, 0}})
                                     << ranges({{2000, 5, 0}});
    // The added angular range gets 2000 and area 0 rather than 360 and 255, because growth does
    // not know the angular default.
    QTest::newRow("angular low grows with speed default")
        << "setLowAngularSpeeds4Input" << QList<qint32>{-90, -45} << ranges({{-360, 360, 255}})
        << ranges({{-90, 360, 255}, {-45, 2000, 0}});
    QTest::newRow("angular high") << "setHighAngularSpeeds4Input" << QList<qint32>{90}
                                  << ranges({{-360, 360, 255}}) << ranges({{-360, 90, 255}});
}

// Loads the start vector through the whole-vector setter, calls the writer twice with the same
// values and expects a signal both times.
void TestEncoderPatternSetting::columnWrites()
{
    QFETCH(QString, slot);
    QFETCH(QList<qint32>, values);
    QFETCH(QVector<EncoderSpeedArgs>, before);
    QFETCH(QVector<EncoderSpeedArgs>, expected);

    EncoderPatternSetting pattern;
    const bool fourInput = slot.endsWith("4Input");
    const bool angular = slot.contains("Angular");
    // The angular test comes first because the angular slot names also end in 4Input; in the other
    // order they would load the wrong vector.
    if (angular)
        pattern.setAngularSpeeds4Input(before);
    else if (fourInput)
        pattern.setSpeeds4Input(before);
    else
        pattern.setSpeeds(before);

    // Created after the start vector is set, since that setter signals as well when the vector
    // changes.
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);
    // Maps the slot name of a row to the member function. at() throws for a name that is not
    // listed, so a new row with another slot needs an entry here.
    const std::map<QString, void (EncoderPatternSetting::*)(const QList<qint32> &)> writers = {
        {"setLowSpeeds", &EncoderPatternSetting::setLowSpeeds},
        {"setHighSpeeds", &EncoderPatternSetting::setHighSpeeds},
        {"setSelectAreas", &EncoderPatternSetting::setSelectAreas},
        {"setLowSpeeds4Input", &EncoderPatternSetting::setLowSpeeds4Input},
        {"setHighSpeeds4Input", &EncoderPatternSetting::setHighSpeeds4Input},
        {"setLowAngularSpeeds4Input", &EncoderPatternSetting::setLowAngularSpeeds4Input},
        {"setHighAngularSpeeds4Input", &EncoderPatternSetting::setHighAngularSpeeds4Input},
    };
    (pattern.*writers.at(slot))(values);

    const QVector<EncoderSpeedArgs> actual = angular ? pattern.angularSpeeds4Input()
        : fourInput               ? pattern.speeds4Input()
                                  : pattern.speeds();
    QCOMPARE(actual, expected);
    QCOMPARE(changed.count(), 1);
    // All the writers share speedsChanged, and its argument is the vector that was written, not
    // just the changed column.
    QCOMPARE(changed.first().first().value<QVector<EncoderSpeedArgs>>(), expected);

    // Every call signals, changed or not.
    (pattern.*writers.at(slot))(values);
    QCOMPARE(changed.count(), 2);
}

// The whole-vector setters signal only on a real change, unlike the column writers, which signal
// on every call.
void TestEncoderPatternSetting::rangeVectorsFollowTheSetterRule()
{
    EncoderPatternSetting pattern;
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);
    // These three calls repeat the defaults of a new pattern, so nothing may be emitted.
    pattern.setSpeeds(ranges({{-2000, 2000, 0}}));
    pattern.setSpeeds4Input(ranges({{2000, -2000, 0}}));
    pattern.setAngularSpeeds4Input(ranges({{-360, 360, 255}}));
    QCOMPARE(changed.count(), 0);

    // Only the area changes, from 255 to 254, which is enough to count as a different vector.
    pattern.setAngularSpeeds4Input(ranges({{-360, 360, 254}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QVector<EncoderSpeedArgs>>(), ranges({{-360, 360, 254}}));

    pattern.setSpeeds(ranges({{1, 2, 3}}));
    // The three column getters split speeds() into its from, to and area values.
    QCOMPARE(pattern.lowSpeeds(), QList<qint32>{1});
    QCOMPARE(pattern.highSpeeds(), QList<qint32>{2});
    QCOMPARE(pattern.selectAreas(), QList<int>{3});
}

// Resizing keeps the ranges at the front, adds default ranges at the end and stays silent, so a
// caller that relies on speedsChanged is not told about a new length.
void TestEncoderPatternSetting::resizing()
{
    EncoderPatternSetting pattern;
    pattern.setSpeeds(ranges({{1, 2, 3}}));
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);
    pattern.setSpeedArgsSize(3);
    QCOMPARE(pattern.speeds(), ranges({{1, 2, 3}, {-2000, 2000, 0}, {-2000, 2000, 0}}));
    pattern.setSpeedArgsSize(0);
    QCOMPARE(pattern.speeds(), QVector<EncoderSpeedArgs>());
    pattern.setAngularSpeedArgsSize4Input(2);
    // The second angular range is again -2000, 2000, 0 and not a copy of the angular default.
    QCOMPARE(pattern.angularSpeeds4Input(), ranges({{-360, 360, 255}, {-2000, 2000, 0}}));
    pattern.setSpeedArgsSize4Input(0);
    QCOMPARE(pattern.speeds4Input(), QVector<EncoderSpeedArgs>());
    QCOMPARE(changed.count(), 0);

    // The expected message has to be announced before the call that logs it, and the test fails if
    // it never comes. The negative size leaves the two ranges as they are.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("negative"));
    pattern.setAngularSpeedArgsSize4Input(-1);
    QCOMPARE(pattern.angularSpeeds4Input().size(), 2);
}

// Three separate counts report through divisorCountChanged. The argument is the new value alone,
// so a receiver cannot tell from it which count changed.
void TestEncoderPatternSetting::divisorCountsShareOneSignal()
{
    EncoderPatternSetting pattern;
    QSignalSpy changed(&pattern, &EncoderPatternSetting::divisorCountChanged);
    // A new pattern already holds 1 here, so this call is no change. The next three are, and 0 is
    // accepted like any other value.
    pattern.setDivisorCount(1);
    QCOMPARE(changed.count(), 0);
    pattern.setDivisorCount(0);
    pattern.setRowDivisorCount(3);
    pattern.setColumnDivisorCount(2);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).first().toInt(), 0);
    QCOMPARE(changed.at(1).first().toInt(), 3);
    QCOMPARE(changed.at(2).first().toInt(), 2);
    QCOMPARE(pattern.divisorCount_2input(), 0);
}

// The outer vector holds the columns and each inner vector holds the cells of one column. The
// column size changes the outer length, the row size the length of every inner vector.
void TestEncoderPatternSetting::gridResizing()
{
    EncoderPatternSetting pattern;
    // The cell of a new pattern differs from a default range, which shows that resizing keeps it
    // in place while new cells are default ranges.
    const EncoderSpeedArgs firstCell(2000, -2000, 255);
    const EncoderSpeedArgs cell;
    pattern.setAreaArgsColumnSize4Input(3);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell}, {cell}, {cell}}));
    // From three columns of one cell to three columns of two: each column gets its new cell at the
    // end.
    pattern.setAreaArgsRowSize4Input(2);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell, cell}, {cell, cell}, {cell, cell}}));
    pattern.setAreaArgsRowSize4Input(1);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell}, {cell}, {cell}}));
    pattern.setAreaArgsColumnSize4Input(1);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{{firstCell}});

    // Without columns there is nothing to hold cells, so a later row size of 5 leaves the grid
    // empty.
    pattern.setAreaArgsColumnSize4Input(0);
    pattern.setAreaArgsRowSize4Input(5);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("negative"));
    pattern.setAreaArgsColumnSize4Input(-2);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>());
}

// Each row pairs a way to resize with a way to read the resulting length, so a single test covers
// the vectors, a column write and both grid directions.
void TestEncoderPatternSetting::sizesBeyondWhatTheScannerHoldsAreRefused_data()
{
    QTest::addColumn<PatternResize>("resize");
    QTest::addColumn<PatternSize>("size");

    using Pattern = EncoderPatternSetting;
    QTest::newRow("speeds") << PatternResize([](Pattern &p, int n) { p.setSpeedArgsSize(n); })
                            << PatternSize([](const Pattern &p) { return p.speeds().size(); });
    QTest::newRow("four-input speeds")
        << PatternResize([](Pattern &p, int n) { p.setSpeedArgsSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.speeds4Input().size(); });
    QTest::newRow("angular speeds")
        << PatternResize([](Pattern &p, int n) { p.setAngularSpeedArgsSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.angularSpeeds4Input().size(); });
    // The column writer takes a list instead of a size. The cap at MaxRanges + 1 keeps the list
    // just over the limit, so the 1 << 30 case does not build a billion values.
    QTest::newRow("low speed column")
        << PatternResize([](Pattern &p, int n) { p.setLowSpeeds(QVector<qint32>(qMin(n, Pattern::MaxRanges + 1), 5).toList()); })
        << PatternSize([](const Pattern &p) { return p.speeds().size(); });
    QTest::newRow("grid columns")
        << PatternResize([](Pattern &p, int n) { p.setAreaArgsColumnSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.selectAreas4InputList().size(); });
    // Measures the first column, which a new pattern has. value(0) would give an empty vector, and
    // so 0, if there were none.
    QTest::newRow("grid rows")
        << PatternResize([](Pattern &p, int n) { p.setAreaArgsRowSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.selectAreas4InputList().value(0).size(); });
}

// The limit itself is allowed and one more is not. A refused size must leave the old length,
// neither cutting to the limit nor emptying.
void TestEncoderPatternSetting::sizesBeyondWhatTheScannerHoldsAreRefused()
{
    QFETCH(PatternResize, resize);
    QFETCH(PatternSize, size);

    EncoderPatternSetting pattern;
    resize(pattern, EncoderPatternSetting::MaxRanges);
    QCOMPARE(size(pattern), EncoderPatternSetting::MaxRanges);
    // Goes down to 2 so that a refused call can be told apart from one that was clamped to
    // MaxRanges.
    resize(pattern, 2);
    for (const int huge : {EncoderPatternSetting::MaxRanges + 1, 1 << 30}) {
        // One announcement covers one message, so it is repeated for each refused call.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("above"));
        resize(pattern, huge);
        QCOMPARE(size(pattern), 2);
    }
}

// The QVector overload stores the grid as given, while the QList overload takes only the shape and
// the areas from its argument.
void TestEncoderPatternSetting::selectAreasFromListCopiesAreasOnly()
{
    EncoderPatternSetting pattern;
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 2, 3}, {4, 5, 6}})});
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);

    // The -9 speeds are markers: none of them may show up in the grid afterwards.
    const QList<QList<EncoderSpeedArgs>> areas = {
        {EncoderSpeedArgs(-9, -9, 10), EncoderSpeedArgs(-9, -9, 11), EncoderSpeedArgs(-9, -9, 12)},
        {EncoderSpeedArgs(-9, -9, 20)},
    };
    pattern.setSelectAreas4InputList(areas);
    // Shape from the list (2 columns, rows of the first list's length); areas copied where both
    // have a cell; from/to values stay.
    QCOMPARE(pattern.selectAreas4InputList(),
        (QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 2, 10}, {4, 5, 11}, {-2000, 2000, 12}}),
            ranges({{-2000, 2000, 20}, {-2000, 2000, 0}, {-2000, 2000, 0}})}));
    // Reshaping the grid and changing its areas does not emit speedsChanged.
    QCOMPARE(changed.count(), 0);

    QCOMPARE(pattern.selectAreas4InputAsList().size(), 2);
    QCOMPARE(pattern.selectAreas4InputAsList().at(0).at(2), EncoderSpeedArgs(-2000, 2000, 12));

    // A later row longer than the first adds no cells: the first row gives the column length.
    pattern.setSelectAreas4InputList(QList<QList<EncoderSpeedArgs>>{
        {EncoderSpeedArgs(-9, -9, 30)},
        {EncoderSpeedArgs(-9, -9, 40), EncoderSpeedArgs(-9, -9, 41), EncoderSpeedArgs(-9, -9, 42)},
    });
    QCOMPARE(pattern.selectAreas4InputList(),
        (QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 2, 30}}), ranges({{-2000, 2000, 40}})}));
}

void TestEncoderPatternSetting::equalityAndCopies()
{
    // One range differs from another in any of its three values.
    QVERIFY(!(EncoderSpeedArgs(1, 2, 3) != EncoderSpeedArgs(1, 2, 3)));
    QVERIFY(EncoderSpeedArgs(1, 2, 3) != EncoderSpeedArgs(9, 2, 3));
    QVERIFY(EncoderSpeedArgs(1, 2, 3) != EncoderSpeedArgs(1, 9, 3));
    QVERIFY(EncoderSpeedArgs(1, 2, 3) != EncoderSpeedArgs(1, 2, 9));
    // Declared before the range so that it is destroyed after it. A parent destroyed first would
    // try to delete a child that lives on the stack.
    QObject rangeParent;
    EncoderSpeedArgs range(0, 0, 0, &rangeParent);
    // Assignment copies the three values but leaves the target with its own parent.
    range = EncoderSpeedArgs(-150, 250, 6);
    QCOMPARE(range.fromSpeed, -150);
    QCOMPARE(range.toSpeed, 250);
    QCOMPARE(range.selectArea, 6);
    QCOMPARE(range.parent(), &rangeParent);

    EncoderPatternSetting first;
    EncoderPatternSetting second;
    QVERIFY(first == second);
    second.setPatternComment("left");
    QVERIFY(first != second);
    // Puts the comment back to its default, so the next inequality rests on the angular speed
    // alone.
    second.setPatternComment(QString());
    second.setStaticAngularToSpeed_4Input(100);
    QVERIFY(first != second);

    QObject parent;
    EncoderPatternSetting source(&parent, StaticInput, 3);
    source.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 1, 1}}), ranges({{2, 2, 2}})});
    int notified = 0;
    connect(&source, &EncoderPatternSetting::typeChanged, this, [&notified] { ++notified; });
    // A copy takes the values but neither the parent nor the connections, so changing its type
    // does not reach the lambda connected to the source.
    EncoderPatternSetting copy(source);
    QVERIFY(copy == source);
    QCOMPARE(copy.parent(), nullptr);
    copy.setType(EncoderInput);
    QCOMPARE(notified, 0);
    QCOMPARE(source.type(), StaticInput);

    EncoderPatternSetting assigned(&parent);
    // As with a range, assignment takes over the values and the target keeps its parent.
    assigned = source;
    QVERIFY(assigned == source);
    QCOMPARE(assigned.parent(), &parent);
}

// Each row changes one member and names its getter and the expected value. A new member needs a
// row here, or its loss in a copy or comparison goes unnoticed.
void TestEncoderPatternSetting::everyMemberTravelsAndCounts_data()
{
    QTest::addColumn<PatternChange>("change");
    QTest::addColumn<PatternRead>("read");
    QTest::addColumn<QVariant>("expected");

    // One row per member: the value a user enters, read back through the member's own getter.
    const auto row = [](const char *name, PatternChange change, PatternRead read, const QVariant &expected) {
        QTest::newRow(name) << change << read << expected;
    };
// Builds a row for a numeric member, with the member name as row name. Getter and expected value
// are both widened to qint64 so that the two QVariants hold the same type.
#define ZW_SPEED_ROW(member, setter, value)                                                                            \
    row(#member, [](EncoderPatternSetting &p) { p.setter(value); },                                                   \
        [](const EncoderPatternSetting &p) { return QVariant(qint64(p.member())); }, QVariant(qint64(value)))
    // The expected value fixes the number behind EncoderInput at 2, so reordering the enumerators
    // breaks this row.
    row("type", [](EncoderPatternSetting &p) { p.setType(EncoderInput); },
        [](const EncoderPatternSetting &p) { return QVariant(int(p.type())); }, QVariant(2));
    row("patternComment", [](EncoderPatternSetting &p) { p.setPatternComment("ramp"); },
        [](const EncoderPatternSetting &p) { return QVariant(p.patternComment()); }, QVariant("ramp"));
    ZW_SPEED_ROW(staticArea, setStaticArea, 7);
    // This flag is true by default, so the row has to switch it off; the other two flags are
    // switched on.
    row("checkSpeed", [](EncoderPatternSetting &p) { p.setCheckSpeed(false); },
        [](const EncoderPatternSetting &p) { return QVariant(p.checkSpeed()); }, QVariant(false));
    row("checkIndepend", [](EncoderPatternSetting &p) { p.setCheckIndepend(true); },
        [](const EncoderPatternSetting &p) { return QVariant(p.checkIndepend()); }, QVariant(true));
    row("checkAngularSpeed", [](EncoderPatternSetting &p) { p.setCheckAngularSpeed(true); },
        [](const EncoderPatternSetting &p) { return QVariant(p.checkAngularSpeed()); }, QVariant(true));
    // The speeds from here to 114 are all different, so a setter or copy that mixes up two members
    // gives a wrong value instead of passing by chance.
    ZW_SPEED_ROW(independ1_or_Static12_FromSpeed_2Input, setIndepend1_or_Static12_FromSpeed_2Input, -101);
    ZW_SPEED_ROW(independ1_or_Static12_ToSpeed_2Input, setIndepend1_or_Static12_ToSpeed_2Input, 102);
    ZW_SPEED_ROW(independ2_FromSpeed_2Input, setIndepend2_FromSpeed_2Input, -103);
    ZW_SPEED_ROW(independ2_ToSpeed_2Input, setIndepend2_ToSpeed_2Input, 104);
    ZW_SPEED_ROW(static1234_FromSpeed_4Input, setStatic1234_FromSpeed_4Input, -105);
    ZW_SPEED_ROW(static1234_ToSpeed_4Input, setStatic1234_ToSpeed_4Input, 106);
    ZW_SPEED_ROW(independ1_FromSpeed_4Input, setIndepend1_FromSpeed_4Input, -107);
    ZW_SPEED_ROW(independ1_ToSpeed_4Input, setIndepend1_ToSpeed_4Input, 108);
    ZW_SPEED_ROW(independ2_FromSpeed_4Input, setIndepend2_FromSpeed_4Input, -109);
    ZW_SPEED_ROW(independ2_ToSpeed_4Input, setIndepend2_ToSpeed_4Input, 110);
    ZW_SPEED_ROW(independ3_FromSpeed_4Input, setIndepend3_FromSpeed_4Input, -111);
    ZW_SPEED_ROW(independ3_ToSpeed_4Input, setIndepend3_ToSpeed_4Input, 112);
    ZW_SPEED_ROW(independ4_FromSpeed_4Input, setIndepend4_FromSpeed_4Input, -113);
    ZW_SPEED_ROW(independ4_ToSpeed_4Input, setIndepend4_ToSpeed_4Input, 114);
    ZW_SPEED_ROW(staticAngularFromSpeed_4Input, setStaticAngularFromSpeed_4Input, -90);
    ZW_SPEED_ROW(staticAngularToSpeed_4Input, setStaticAngularToSpeed_4Input, 90);
    ZW_SPEED_ROW(divisorCount_2input, setDivisorCount, 3);
    ZW_SPEED_ROW(rowDivisorCount, setRowDivisorCount, 4);
    ZW_SPEED_ROW(columnDivisorCount, setColumnDivisorCount, 5);
#undef ZW_SPEED_ROW
    row("speeds", [](EncoderPatternSetting &p) { p.setSpeeds(ranges({{-100, 100, 7}})); },
        [](const EncoderPatternSetting &p) { return QVariant::fromValue(p.speeds()); },
        QVariant::fromValue(ranges({{-100, 100, 7}})));
    row("speeds4Input", [](EncoderPatternSetting &p) { p.setSpeeds4Input(ranges({{-300, 300, 8}})); },
        [](const EncoderPatternSetting &p) { return QVariant::fromValue(p.speeds4Input()); },
        QVariant::fromValue(ranges({{-300, 300, 8}})));
    row("angularSpeeds4Input", [](EncoderPatternSetting &p) { p.setAngularSpeeds4Input(ranges({{-45, 45, 9}})); },
        [](const EncoderPatternSetting &p) { return QVariant::fromValue(p.angularSpeeds4Input()); },
        QVariant::fromValue(ranges({{-45, 45, 9}})));
    row("selectAreas4InputList",
        [](EncoderPatternSetting &p) {
            // Only the area differs from the cell of a new pattern, 12 instead of 255, so the
            // comparison has to look at areas inside the grid.
            p.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{2000, -2000, 12}})});
        },
        [](const EncoderPatternSetting &p) { return QVariant::fromValue(p.selectAreas4InputList()); },
        QVariant::fromValue(QVector<QVector<EncoderSpeedArgs>>{ranges({{2000, -2000, 12}})}));
}

// Follows one changed member through the getter, both comparison operators, copying, assignment,
// and then the input record and its copy. A member left out at any of these steps fails its own
// row.
void TestEncoderPatternSetting::everyMemberTravelsAndCounts()
{
    QFETCH(PatternChange, change);
    QFETCH(PatternRead, read);
    QFETCH(QVariant, expected);

    EncoderPatternSetting edited;
    change(edited);
    QCOMPARE(read(edited), expected);

    // A pattern that differs from a new one in this member alone is another pattern.
    const EncoderPatternSetting untouched;
    QVERIFY(!(edited == untouched));
    QVERIFY(edited != untouched);

    const EncoderPatternSetting copy(edited);
    QCOMPARE(read(copy), expected);
    QVERIFY(copy == edited);

    EncoderPatternSetting assigned;
    assigned = edited;
    QCOMPARE(read(assigned), expected);

    // The input record takes a pattern list that differs in this member only, and a copy of the
    // record carries it on.
    EncoderInputSetting setting;
    setting.init();
    QVector<EncoderPatternSetting> patterns = setting.patterns();
    // Changes a local copy of the list, so the record still holds the old pattern until
    // setPatterns. The record must have at least three patterns after init().
    patterns[2] = edited;
    QSignalSpy changed(&setting, &EncoderInputSetting::patternsChanged);
    setting.setPatterns(patterns);
    // The signal shows that the record saw the difference, which depends on the pattern comparison
    // covering this member.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(read(setting.patterns().at(2)), expected);
    const EncoderInputSetting settingCopy(setting);
    QCOMPARE(read(settingCopy.patterns().at(2)), expected);
    // The neighbouring pattern must still read like a new one. In the grid row this means a
    // pattern as constructed, because calling init() on a pattern writes another cell.
    QCOMPARE(read(settingCopy.patterns().at(1)), read(untouched));
}

// The number of angular ranges limits the columns and the number of linear ranges limits the cells
// read from each.
void TestEncoderPatternSetting::gridAreasInUseFollowTheRangesInUse()
{
    EncoderPatternSetting pattern;
    pattern.setSpeeds4Input(ranges({{-500, 0, 0}, {0, 500, 0}}));
    pattern.setAngularSpeeds4Input(ranges({{-90, 0, 0}, {0, 90, 0}}));
    // Three columns of three cells: only the first two columns (angular ranges) and their first
    // two cells (linear ranges) are in use, and a cell without area (255) adds nothing.
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{
        ranges({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}),
        ranges({{0, 0, 4}, {0, 0, 255}, {0, 0, 6}}),
        ranges({{0, 0, 7}, {0, 0, 8}, {0, 0, 9}}),
    });
    // Areas come column by column: 1 and 2 from the first, then 4 from the second, whose 255 is
    // skipped. The cells holding 3 and 6 and the whole third column lie outside the ranges.
    QCOMPARE(pattern.gridAreasInUse(), (QList<int>{1, 2, 4}));

    // A column shorter than the linear ranges gives what it holds.
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{0, 0, 5}}), ranges({{0, 0, 0}})});
    // Area 0 is listed like any other; only 255 stands for no area.
    QCOMPARE(pattern.gridAreasInUse(), (QList<int>{5, 0}));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEncoderPatternSetting)
#include "tst_encoderpatternsetting.moc"
