/*
 * Checks the region strategies obtained from RegionType::create or built directly, covering the
 * kind mapping, the do-nothing base behaviour, copying of settings, validity of runs of steps, and
 * the drawn tolerance band. Cases with many inputs are table driven: a data slot fills rows, and
 * the matching test slot fetches one row at a time and builds a fresh strategy for it. Point lists
 * come from RegionFixtures, either as a full grid or from a text pattern with one character per
 * step. The tests share no state, so they can run in any order.
 */
#include "model/regions/regionprotectiontype.h"
#include "model/regions/regionreferencetype.h"
#include "model/regions/regiontype.h"
#include "model/regions/regionwarningtype.h"

#include "regionfixtures.h"

#include <QtTest>

// Qt Test finds the tests by calling the private slots through the meta-object, so a new test must
// be declared here as one. A slot named like a test plus "_data" supplies its rows, and the column
// names and types must match the QFETCH calls.
class TestRegionType : public QObject
{
    Q_OBJECT

private slots:
    void createMakesStrategyForKind_data();
    void createMakesStrategyForKind();
    void baseLeavesPointsUnchanged();
    void assignmentCopiesSettings();
    void validityPerKind_data();
    void validityPerKind();
    void minRunFollowsStepsFactor_data();
    void minRunFollowsStepsFactor();
    void validityAgainstMinimumRange();
    void referenceDrawsToleranceBand();
};

void TestRegionType::createMakesStrategyForKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<bool>("followsMaster");

    QTest::newRow("polygon") << 1 << 1 << false;
    QTest::newRow("reference") << 2 << 2 << false;
    QTest::newRow("protection") << 3 << 3 << false;
    QTest::newRow("warning") << 4 << 4 << false;
    QTest::newRow("muting") << 19 << 19 << true;
    // An expected type of -1 marks kinds for which create must return null; followsMaster is not
    // looked at in these rows.
    QTest::newRow("none for 0") << 0 << -1 << false;
    QTest::newRow("none for 5") << 5 << -1 << false;
    QTest::newRow("none for 20") << 20 << -1 << false;
}

void TestRegionType::createMakesStrategyForKind()
{
    QFETCH(int, kind);
    QFETCH(int, expectedType);
    QFETCH(bool, followsMaster);

    const QSharedPointer<RegionType> strategy = RegionType::create(kind);
    if (expectedType < 0) {
        QVERIFY(strategy.isNull());
        // There is no object to query for an unknown kind, so the row ends here.
        return;
    }
    QVERIFY(!strategy.isNull());
    QCOMPARE(strategy->type(), expectedType);
    QCOMPARE(strategy->followsMaster(), followsMaster);
}

void TestRegionType::baseLeavesPointsUnchanged()
{
    // The plain base is a neutral strategy: edits return their input, the path is empty, and even
    // an empty outline counts as valid, unlike kinds 2, 3 and 4 below.
    const RegionType base;
    const QVector<RegionPoint> points = RegionFixtures::outline(2000, 10, 20);
    int step = 10;
    QCOMPARE(base.type(), -1);
    QCOMPARE(base.normalize(points), points);
    QCOMPARE(base.addLine(points, QLineF(0, -3000, 100, -3000)), points);
    QCOMPARE(base.removeCircle(points, QPointF(0, 0), 100), points);
    QCOMPARE(base.moveControlPoint(points, step, QPointF(0, -1000)), points);
    // The step passed to moveControlPoint must also keep its value, not just the points.
    QCOMPARE(step, 10);
    QVERIFY(base.painterPath(points).isEmpty());
    QVERIFY(base.isValid(QVector<RegionPoint>(), 0));
}

void TestRegionType::assignmentCopiesSettings()
{
    RegionProtectionType source;
    source.setTolerance(50);
    source.setResolution(0.5);
    source.setMaxRange(5300);
    source.setMinRange(70);
    source.setStepsFactor(2);
    source.setMasterPoints(RegionFixtures::grid());
    source.setMasterType(RegionType::create(3));

    RegionProtectionType target;
    // The cast selects the base class assignment. Without it the derived class's own operator
    // would be chosen and the base one would not be tested directly.
    static_cast<RegionType &>(target) = source;
    QCOMPARE(target.tolerance(), 50);
    QCOMPARE(target.resolution(), 0.5);
    QCOMPARE(target.maxRange(), 5300.0);
    QCOMPARE(target.minRange(), 70.0);
    QCOMPARE(target.stepsFactor(), 2);
    QCOMPARE(target.masterPoints().size(), RegionFixtures::StepCount);
    // Shared pointers compare by address, so the target must refer to the same master strategy
    // object and not to an equal copy.
    QCOMPARE(target.masterType(), source.masterType());
}

void TestRegionType::validityPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("valid");

    // '1' marks a step beyond the minimum range.
    QTest::newRow("reference 2 and 2") << 2 << "..11...11.." << true;
    QTest::newRow("reference single run of 3") << 2 << "..111......" << false;
    // The run of 3 does not make up for the single steps around it, whereas two runs of 2 pass
    // even with a single step before them.
    QTest::newRow("reference 1, 3, 1") << 2 << ".1..111..1." << false;
    QTest::newRow("reference 1 then 2 and 2") << 2 << ".1..11..11." << true;
    QTest::newRow("reference run ending at the last step") << 2 << "......11111" << true;
    QTest::newRow("reference empty") << 2 << "" << false;

    QTest::newRow("protection 8 before the end") << 3 << "..11111111.." << true;
    // A run touching the last step needs one step more than a run that ends earlier: 8 fails here
    // and 9 passes in the next row.
    QTest::newRow("protection 8 reaching the end") << 3 << "....11111111" << false;
    QTest::newRow("protection 9 reaching the end") << 3 << "...111111111" << true;
    // One run that is too short spoils the outline, whether it comes before or after a long enough
    // one.
    QTest::newRow("protection 7 then 20") << 3 << ".1111111.11111111111111111111." << false;
    QTest::newRow("protection 20 then 7") << 3 << ".11111111111111111111.1111111." << false;
    QTest::newRow("protection nothing beyond") << 3 << "............" << false;
    QTest::newRow("protection empty") << 3 << "" << false;

    QTest::newRow("warning 8 before the end") << 4 << "..11111111.." << true;
    QTest::newRow("warning 8 reaching the end") << 4 << "....11111111" << false;
    QTest::newRow("warning 7 before the end") << 4 << "..1111111..." << false;
    // Warning accepts an outline with no step beyond the minimum range, where protection rejects
    // it; both reject an empty list.
    QTest::newRow("warning nothing beyond") << 4 << "............" << true;
    QTest::newRow("warning empty") << 4 << "" << false;
}

void TestRegionType::validityPerKind()
{
    QFETCH(int, kind);
    QFETCH(QString, pattern);
    QFETCH(bool, valid);

    const QSharedPointer<RegionType> strategy = RegionType::create(kind);
    QCOMPARE(strategy->isValid(RegionFixtures::fromPattern(pattern), 0.0), valid);
}

void TestRegionType::minRunFollowsStepsFactor_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("minRun");

    QTest::newRow("1") << 1 << 8;
    QTest::newRow("2") << 2 << 5;
    QTest::newRow("4") << 4 << 3;
}

void TestRegionType::minRunFollowsStepsFactor()
{
    QFETCH(int, factor);
    QFETCH(int, minRun);

    QCOMPARE(RegionProtectionType::minRunSteps(factor), minRun);
    // Protection and warning share the same threshold. With factor 2, a run of 5 between gaps
    // passes, a run of 4 fails, and a run of 5 that reaches the end fails too.
    for (int kind : { 3, 4 }) {
        const QSharedPointer<RegionType> strategy = RegionType::create(kind);
        strategy->setStepsFactor(factor);
        const QString gap = QStringLiteral("..");
        QVERIFY(strategy->isValid(RegionFixtures::fromPattern(gap + QString(minRun, QLatin1Char('1')) + gap), 0));
        QVERIFY(!strategy->isValid(RegionFixtures::fromPattern(gap + QString(minRun - 1, QLatin1Char('1')) + gap), 0));
        QVERIFY(!strategy->isValid(RegionFixtures::fromPattern(gap + QString(minRun, QLatin1Char('1'))), 0));
    }
}

void TestRegionType::validityAgainstMinimumRange()
{
    // Steps at or below the minimum range are outside every run.
    QVector<RegionPoint> points = RegionFixtures::fromPattern(QStringLiteral("..1111111111.."), 400);
    const RegionProtectionType protection;
    const RegionWarningType warning;
    QVERIFY(protection.isValid(points, 399));
    // The comparison is strict: at a minimum of 400, steps at 400 no longer count, which leaves no
    // run at all. Protection then fails while warning passes.
    QVERIFY(!protection.isValid(points, 400));
    QVERIFY(warning.isValid(points, 400));
    points[5].setDistance(300); // splits the run into 3 and 6
    QVERIFY(!protection.isValid(points, 350));
    QVERIFY(!warning.isValid(points, 350));
}

void TestRegionType::referenceDrawsToleranceBand()
{
    RegionReferenceType reference;
    reference.setTolerance(100);
    reference.setMaxRange(20000);
    QVector<RegionPoint> points = RegionFixtures::grid();
    points[10].setDistance(1000);
    points[11].setDistance(50);
    points[12].setDistance(1000);
    points[500].setDistance(2000); // a run of one step: no inner edge

    const QList<QPolygonF> polygons = reference.painterPath(points).toSubpathPolygons();
    // Neighbouring steps 10 to 12 form one subpath and the lone step 500 another. The count is
    // checked before first and last are used.
    QCOMPARE(polygons.size(), 2);
    const QPolygonF band = polygons.first();
    // The band runs outward edge first in step order at distance plus tolerance, then back along
    // the inner edge at distance minus tolerance, and ends at the position of its first step. For
    // step 10 that gives 1000 + 100 = 1100 and 1000 - 100 = 900.
    const QVector<QPointF> expected {
        RegionPoint::polarPoint(1100, RegionFixtures::angleOf(10)),
        RegionPoint::polarPoint(150, RegionFixtures::angleOf(11)),
        RegionPoint::polarPoint(1100, RegionFixtures::angleOf(12)),
        RegionPoint::polarPoint(900, RegionFixtures::angleOf(12)),
        QPointF(0, 0), // 50 - 100 stays at the scanner
        RegionPoint::polarPoint(900, RegionFixtures::angleOf(10)),
        points.at(10).position,
    };
    // A size mismatch ends the test here, so the loop cannot index past the end of the band.
    QCOMPARE(band.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(QLineF(band.at(i), expected.at(i)).length() < 1e-6, qPrintable(QString::number(i)));

    // A one-step run has no inner edge: outer point, the step itself, closed back.
    const QPolygonF single = polygons.last();
    QCOMPARE(single.size(), 3);
    QVERIFY(QLineF(single.at(0), RegionPoint::polarPoint(2100, RegionFixtures::angleOf(500))).length() < 1e-6);
    QVERIFY(QLineF(single.at(1), points.at(500).position).length() < 1e-6);

    // The outer edge is capped at the maximum range: step 10 would reach 1100 but must now stop at
    // 1050.
    reference.setMaxRange(1050);
    const QPolygonF capped = reference.painterPath(points).toSubpathPolygons().first();
    QVERIFY(qAbs(QLineF(QPointF(0, 0), capped.first()).length() - 1050) < 1e-6);
}

// Only a core application is created, which suffices because paths and polygons are computed here
// but not shown. The moc include that follows is needed because the Q_OBJECT class is declared in
// a source file.
QTEST_GUILESS_MAIN(TestRegionType)
#include "tst_regiontype.moc"
