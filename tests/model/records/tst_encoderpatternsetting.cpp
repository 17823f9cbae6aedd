// One encoder pattern: its quirky defaults, the range vectors, column writes and the area grid.

#include "model/records/encoderpatternsetting.h"

#include <QtTest>

#include <functional>

using PatternResize = std::function<void(EncoderPatternSetting &, int)>;
using PatternSize = std::function<int(const EncoderPatternSetting &)>;
Q_DECLARE_METATYPE(PatternResize)
Q_DECLARE_METATYPE(PatternSize)

class TestEncoderPatternSetting : public QObject
{
    Q_OBJECT

private slots:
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
};

namespace {

QVector<EncoderSpeedArgs> ranges(std::initializer_list<std::array<int, 3>> values)
{
    QVector<EncoderSpeedArgs> list;
    for (const auto &value : values)
        list.append(EncoderSpeedArgs(value[0], value[1], value[2]));
    return list;
}

} // namespace

void TestEncoderPatternSetting::defaultsAndInit()
{
    EncoderPatternSetting pattern;
    QCOMPARE(pattern.type(), NotUsed);
    QCOMPARE(pattern.checkSpeed(), true);
    QCOMPARE(pattern.independ1_or_Static12_FromSpeed_2Input(), -2000);
    QCOMPARE(pattern.independ4_ToSpeed_4Input(), 2000);
    QCOMPARE(pattern.staticAngularFromSpeed_4Input(), -360);
    QCOMPARE(pattern.staticAngularToSpeed_4Input(), 360);
    QCOMPARE(pattern.speeds(), ranges({{-2000, 2000, 0}}));
    QCOMPARE(pattern.speeds4Input(), ranges({{2000, -2000, 0}}));
    QCOMPARE(pattern.angularSpeeds4Input(), ranges({{-360, 360, 255}}));
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{ranges({{2000, -2000, 255}})});

    pattern.setRowDivisorCount(4);
    pattern.setType(EncoderInput);
    pattern.setCheckAngularSpeed(true);
    pattern.setIndepend3_FromSpeed_4Input(5);
    pattern.setSpeeds4Input(ranges({{1, 2, 3}, {4, 5, 6}}));
    pattern.setPatternComment("front");
    QSignalSpy divisor(&pattern, &EncoderPatternSetting::divisorCountChanged);
    QSignalSpy speeds(&pattern, &EncoderPatternSetting::speedsChanged);
    QSignalSpy type(&pattern, &EncoderPatternSetting::typeChanged);
    pattern.init();
    QCOMPARE(divisor.count() + speeds.count() + type.count(), 0);
    QCOMPARE(pattern.rowDivisorCount(), 4);
    QCOMPARE(pattern.type(), NotUsed);
    QCOMPARE(pattern.checkAngularSpeed(), false);
    QCOMPARE(pattern.independ3_FromSpeed_4Input(), -2000);
    QCOMPARE(pattern.patternComment(), QString());
    QCOMPARE(pattern.speeds4Input(), ranges({{2000, -2000, 0}}));
    // init writes a different grid cell than a new pattern holds.
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{ranges({{-2000, 2000, 0}})});
}

void TestEncoderPatternSetting::growingVectorHoldsDefaultPatterns()
{
    QVector<EncoderPatternSetting> patterns;
    patterns.resize(3);
    QVERIFY(patterns.at(2) == EncoderPatternSetting());
    QCOMPARE(patterns.at(2).speeds4Input(), ranges({{2000, -2000, 0}}));
}

void TestEncoderPatternSetting::columnWrites_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QList<qint32>>("values");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("before");
    QTest::addColumn<QVector<EncoderSpeedArgs>>("expected");

    const QVector<EncoderSpeedArgs> one = ranges({{-2000, 2000, 4}});
    QTest::newRow("low speeds grow") << "setLowSpeeds" << QList<qint32>{-100, 50, 300} << one
                                     << ranges({{-100, 2000, 4}, {50, 2000, 0}, {300, 2000, 0}});
    QTest::newRow("high speeds") << "setHighSpeeds" << QList<qint32>{10} << one << ranges({{-2000, 10, 4}});
    QTest::newRow("select areas shrink") << "setSelectAreas" << QList<qint32>{7}
                                         << ranges({{1, 2, 3}, {4, 5, 6}}) << ranges({{1, 2, 7}});
    QTest::newRow("empty list empties") << "setLowSpeeds" << QList<qint32>{} << one << QVector<EncoderSpeedArgs>();
    QTest::newRow("unchanged still signals") << "setLowSpeeds" << QList<qint32>{-2000} << one << one;
    QTest::newRow("four-input low") << "setLowSpeeds4Input" << QList<qint32>{5, 6} << ranges({{2000, -2000, 0}})
                                    << ranges({{5, -2000, 0}, {6, 2000, 0}});
    QTest::newRow("four-input high") << "setHighSpeeds4Input" << QList<qint32>{5} << ranges({{2000, -2000, 0}})
                                     << ranges({{2000, 5, 0}});
    QTest::newRow("angular low grows with speed default")
        << "setLowAngularSpeeds4Input" << QList<qint32>{-90, -45} << ranges({{-360, 360, 255}})
        << ranges({{-90, 360, 255}, {-45, 2000, 0}});
    QTest::newRow("angular high") << "setHighAngularSpeeds4Input" << QList<qint32>{90}
                                  << ranges({{-360, 360, 255}}) << ranges({{-360, 90, 255}});
}

void TestEncoderPatternSetting::columnWrites()
{
    QFETCH(QString, slot);
    QFETCH(QList<qint32>, values);
    QFETCH(QVector<EncoderSpeedArgs>, before);
    QFETCH(QVector<EncoderSpeedArgs>, expected);

    EncoderPatternSetting pattern;
    const bool fourInput = slot.endsWith("4Input");
    const bool angular = slot.contains("Angular");
    if (angular)
        pattern.setAngularSpeeds4Input(before);
    else if (fourInput)
        pattern.setSpeeds4Input(before);
    else
        pattern.setSpeeds(before);

    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);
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
    QCOMPARE(changed.first().first().value<QVector<EncoderSpeedArgs>>(), expected);

    // Every call signals, changed or not.
    (pattern.*writers.at(slot))(values);
    QCOMPARE(changed.count(), 2);
}

void TestEncoderPatternSetting::rangeVectorsFollowTheSetterRule()
{
    EncoderPatternSetting pattern;
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);
    pattern.setSpeeds(ranges({{-2000, 2000, 0}}));
    pattern.setSpeeds4Input(ranges({{2000, -2000, 0}}));
    pattern.setAngularSpeeds4Input(ranges({{-360, 360, 255}}));
    QCOMPARE(changed.count(), 0);

    pattern.setAngularSpeeds4Input(ranges({{-360, 360, 254}}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<QVector<EncoderSpeedArgs>>(), ranges({{-360, 360, 254}}));

    pattern.setSpeeds(ranges({{1, 2, 3}}));
    QCOMPARE(pattern.lowSpeeds(), QList<qint32>{1});
    QCOMPARE(pattern.highSpeeds(), QList<qint32>{2});
    QCOMPARE(pattern.selectAreas(), QList<int>{3});
}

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
    QCOMPARE(pattern.angularSpeeds4Input(), ranges({{-360, 360, 255}, {-2000, 2000, 0}}));
    pattern.setSpeedArgsSize4Input(0);
    QCOMPARE(pattern.speeds4Input(), QVector<EncoderSpeedArgs>());
    QCOMPARE(changed.count(), 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("negative"));
    pattern.setAngularSpeedArgsSize4Input(-1);
    QCOMPARE(pattern.angularSpeeds4Input().size(), 2);
}

void TestEncoderPatternSetting::divisorCountsShareOneSignal()
{
    EncoderPatternSetting pattern;
    QSignalSpy changed(&pattern, &EncoderPatternSetting::divisorCountChanged);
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

void TestEncoderPatternSetting::gridResizing()
{
    EncoderPatternSetting pattern;
    const EncoderSpeedArgs firstCell(2000, -2000, 255);
    const EncoderSpeedArgs cell;
    pattern.setAreaArgsColumnSize4Input(3);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell}, {cell}, {cell}}));
    pattern.setAreaArgsRowSize4Input(2);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell, cell}, {cell, cell}, {cell, cell}}));
    pattern.setAreaArgsRowSize4Input(1);
    QCOMPARE(pattern.selectAreas4InputList(), (QVector<QVector<EncoderSpeedArgs>>{{firstCell}, {cell}, {cell}}));
    pattern.setAreaArgsColumnSize4Input(1);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>{{firstCell}});

    pattern.setAreaArgsColumnSize4Input(0);
    pattern.setAreaArgsRowSize4Input(5);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("negative"));
    pattern.setAreaArgsColumnSize4Input(-2);
    QCOMPARE(pattern.selectAreas4InputList(), QVector<QVector<EncoderSpeedArgs>>());
}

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
    QTest::newRow("low speed column")
        << PatternResize([](Pattern &p, int n) { p.setLowSpeeds(QVector<qint32>(qMin(n, Pattern::MaxRanges + 1), 5).toList()); })
        << PatternSize([](const Pattern &p) { return p.speeds().size(); });
    QTest::newRow("grid columns")
        << PatternResize([](Pattern &p, int n) { p.setAreaArgsColumnSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.selectAreas4InputList().size(); });
    QTest::newRow("grid rows")
        << PatternResize([](Pattern &p, int n) { p.setAreaArgsRowSize4Input(n); })
        << PatternSize([](const Pattern &p) { return p.selectAreas4InputList().value(0).size(); });
}

void TestEncoderPatternSetting::sizesBeyondWhatTheScannerHoldsAreRefused()
{
    QFETCH(PatternResize, resize);
    QFETCH(PatternSize, size);

    EncoderPatternSetting pattern;
    resize(pattern, EncoderPatternSetting::MaxRanges);
    QCOMPARE(size(pattern), EncoderPatternSetting::MaxRanges);
    resize(pattern, 2);
    for (const int huge : {EncoderPatternSetting::MaxRanges + 1, 1 << 30}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("above"));
        resize(pattern, huge);
        QCOMPARE(size(pattern), 2);
    }
}

void TestEncoderPatternSetting::selectAreasFromListCopiesAreasOnly()
{
    EncoderPatternSetting pattern;
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 2, 3}, {4, 5, 6}})});
    QSignalSpy changed(&pattern, &EncoderPatternSetting::speedsChanged);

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
    QCOMPARE(changed.count(), 0);

    QCOMPARE(pattern.selectAreas4InputAsList().size(), 2);
    QCOMPARE(pattern.selectAreas4InputAsList().at(0).at(2), EncoderSpeedArgs(-2000, 2000, 12));
}

void TestEncoderPatternSetting::equalityAndCopies()
{
    EncoderPatternSetting first;
    EncoderPatternSetting second;
    QVERIFY(first == second);
    second.setPatternComment("left");
    QVERIFY(first != second);
    second.setPatternComment(QString());
    second.setStaticAngularToSpeed_4Input(100);
    QVERIFY(first != second);

    QObject parent;
    EncoderPatternSetting source(&parent, StaticInput, 3);
    source.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>>{ranges({{1, 1, 1}}), ranges({{2, 2, 2}})});
    int notified = 0;
    connect(&source, &EncoderPatternSetting::typeChanged, this, [&notified] { ++notified; });
    EncoderPatternSetting copy(source);
    QVERIFY(copy == source);
    QCOMPARE(copy.parent(), nullptr);
    copy.setType(EncoderInput);
    QCOMPARE(notified, 0);
    QCOMPARE(source.type(), StaticInput);

    EncoderPatternSetting assigned(&parent);
    assigned = source;
    QVERIFY(assigned == source);
    QCOMPARE(assigned.parent(), &parent);
}

QTEST_GUILESS_MAIN(TestEncoderPatternSetting)
#include "tst_encoderpatternsetting.moc"
