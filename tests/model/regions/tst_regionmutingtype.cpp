#include "model/regions/regionmutingtype.h"

#include "regionfixtures.h"

#include <QtTest>

#include <cmath>

namespace {

// The master protection outline: 3000 mm over steps 100 to 980.
QVector<RegionPoint> masterOutline()
{
    return RegionFixtures::outline(3000, 100, 980);
}

RegionMutingType mutingFollowing(const QVector<RegionPoint> &master)
{
    RegionMutingType muting;
    muting.setMasterPoints(master);
    return muting;
}

QVector<int> distances(const QVector<RegionPoint> &points)
{
    QVector<int> result;
    for (const RegionPoint &point : points)
        result.append(point.distance);
    return result;
}

} // namespace

class TestRegionMutingType : public QObject
{
    Q_OBJECT

private slots:
    void fillFromMasterTakesEmptySteps();
    void normalizeCutsBeyondMaster();
    void markRunEndsFlagsBothEndsOfEveryRun();
    void mismatchedMasterLeavesPointsUnchanged();
    void validityJudgesFilledOutline_data();
    void validityJudgesFilledOutline();
    void addLineCutsBackAndRemoveLinePushesOut();
    void addCircleWidensBand();
    void addArcWidensBand();
    void addControlPointRedrawsFromTheRunEnds();
    void removeControlPointStartsFromTheMaster();
    void moveControlPointStaysWithinMaster();
    void addSquareNeedsFourCorners();
    void painterPathDrawsBandToMaster();
};

void TestRegionMutingType::fillFromMasterTakesEmptySteps()
{
    const RegionMutingType muting = mutingFollowing(masterOutline());
    QVector<RegionPoint> points = RegionFixtures::grid();
    points[500].setDistance(1200);
    const QVector<RegionPoint> filled = muting.fillFromMaster(points);
    QCOMPARE(filled.at(500).distance, 1200);
    QCOMPARE(filled.at(501).distance, 3000);
    QCOMPARE(filled.at(50).distance, 0);
    QVERIFY(!filled.at(50).vertex);
}

void TestRegionMutingType::normalizeCutsBeyondMaster()
{
    const RegionMutingType muting = mutingFollowing(masterOutline());
    QVector<RegionPoint> points = RegionFixtures::grid();
    for (int step = 200; step <= 300; ++step)
        points[step].setDistance(3500);
    for (int step = 400; step <= 500; ++step)
        points[step].setDistance(2000);
    for (int step = 20; step <= 40; ++step)
        points[step].setDistance(500); // no master outline there
    const QVector<RegionPoint> result = muting.normalize(points);

    for (int step = 0; step < result.size(); ++step)
        QCOMPARE(result.at(step).distance, step >= 400 && step <= 500 ? 2000 : 0);
    QCOMPARE(RegionFixtures::vertexSteps(result), (QVector<int> { 400, 500 }));
}

void TestRegionMutingType::markRunEndsFlagsBothEndsOfEveryRun()
{
    // Runs over steps 0-2, 5-6 and 8-10: the first step and the last step of the vector end
    // runs too. The flag already on step 1 stays; steps 3, 4 and 7 at 0 get none.
    QVector<RegionPoint> points = RegionFixtures::fromPattern(QStringLiteral("11100110111"));
    points[1].vertex = true;
    QCOMPARE(RegionFixtures::vertexSteps(RegionMutingType::markRunEnds(points)),
             (QVector<int> { 0, 1, 2, 5, 6, 8, 10 }));
    // A single step at either end is a run of its own, flagged once.
    QCOMPARE(RegionFixtures::vertexSteps(RegionMutingType::markRunEnds(RegionFixtures::fromPattern(QStringLiteral("10001")))),
             (QVector<int> { 0, 4 }));
}

void TestRegionMutingType::mismatchedMasterLeavesPointsUnchanged()
{
    const RegionMutingType muting = mutingFollowing(RegionFixtures::fromPattern(QStringLiteral("1111")));
    QVector<RegionPoint> points = RegionFixtures::grid();
    points[10].setDistance(9000);
    QCOMPARE(muting.normalize(points), points);
    QCOMPARE(muting.fillFromMaster(points), points);
    QCOMPARE(muting.addLine(points, QLineF(-1000, -2000, 1000, -2000)), points);
}

void TestRegionMutingType::validityJudgesFilledOutline_data()
{
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("muting");
    QTest::addColumn<bool>("valid");

    const QString none(14, QLatin1Char('.'));
    QTest::newRow("8 before the end") << none << "..11111111...." << true;
    QTest::newRow("8 reaching the end") << none << "......11111111" << false;
    QTest::newRow("9 reaching the end") << none << ".....111111111" << true;
    QTest::newRow("7 before the end") << none << "..1111111....." << false;
    QTest::newRow("nothing anywhere") << none << none << true;
    QTest::newRow("no muting, valid master") << "..11111111...." << none << true;
    QTest::newRow("no muting, short master") << "..111111......" << none << false;
    QTest::newRow("muting completes a short master") << "..111111......" << "........11...." << true;
    QTest::newRow("empty") << "" << "" << false;
}

void TestRegionMutingType::validityJudgesFilledOutline()
{
    QFETCH(QString, master);
    QFETCH(QString, muting);
    QFETCH(bool, valid);

    RegionMutingType kind = mutingFollowing(RegionFixtures::fromPattern(master));
    kind.setStepsFactor(4); // muting always needs 8 steps
    QCOMPARE(kind.isValid(RegionFixtures::fromPattern(muting), 0.0), valid);
}

void TestRegionMutingType::addLineCutsBackAndRemoveLinePushesOut()
{
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);

    // A line crossing the master outline: rays between 116.57 and 63.43 degrees (steps 74 to
    // 286) meet it before the master outline.
    const QVector<RegionPoint> cut = muting.addLine(RegionFixtures::grid(), QLineF(-1000, -2000, 1000, -2000));
    for (int step = 0; step < cut.size(); ++step) {
        if (step >= 100 && step <= 286)
            QVERIFY2(qAbs(cut.at(step).distance - RegionFixtures::distanceToHorizontal(step, -2000)) <= 1.0,
                     qPrintable(QString::number(step)));
        else
            QCOMPARE(cut.at(step).distance, master.at(step).distance);
    }
    const QVector<int> vertices = RegionFixtures::vertexSteps(cut);
    QVERIFY(vertices.contains(100));
    QVERIFY(vertices.contains(286));
    QVERIFY(vertices.contains(980));

    // Removing muting with a line beyond the master outline pushes the outline back onto it.
    const QVector<RegionPoint> restored = muting.removeLine(cut, QLineF(-4000, -4000, 4000, -4000));
    QCOMPARE(distances(muting.fillFromMaster(restored)), distances(master));
    for (int step = 0; step <= 360; ++step)
        QCOMPARE(restored.at(step).distance, 0);
}

void TestRegionMutingType::addCircleWidensBand()
{
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    const QVector<RegionPoint> result = muting.addCircle(RegionFixtures::grid(), QPointF(0, 0), 2000);
    for (int step = 100; step <= 980; ++step)
        QVERIFY(result.at(step).distance >= 1998 && result.at(step).distance <= 2000);
    for (int step : { 0, 99, 981, 1080 })
        QCOMPARE(result.at(step).distance, 0);

    // Removing the same circle's muting pushes every step back out to the master outline.
    const QVector<RegionPoint> back = muting.removeCircle(result, QPointF(0, 0), 5000);
    QCOMPARE(distances(muting.fillFromMaster(back)), distances(master));
}

void TestRegionMutingType::addArcWidensBand()
{
    // An arc back to its own start is the whole circle: adding its muting cuts the outline back
    // to 2000 mm wherever the master reaches beyond, as adding the circle does.
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    const QVector<RegionPoint> result = muting.addArc(RegionFixtures::grid(), QPointF(0, 0), 2000, 30, 30);
    for (int step = 100; step <= 980; ++step)
        QVERIFY2(result.at(step).distance >= 1998 && result.at(step).distance <= 2000, qPrintable(QString::number(step)));
    for (int step : { 0, 99, 981, 1080 })
        QCOMPARE(result.at(step).distance, 0);

    // Removing the muting of a larger whole circle pushes every step back out to the master.
    const QVector<RegionPoint> back = muting.removeArc(result, QPointF(0, 0), 5000, 30, 30);
    QCOMPARE(distances(muting.fillFromMaster(back)), distances(master));
}

void TestRegionMutingType::addControlPointRedrawsFromTheRunEnds()
{
    // Without muting the outline lies on the master, whose run ends at steps 100 and 980 are
    // the neighbours of a vertex put in between: the steps from 100 to the new vertex at step
    // 540 (0 degrees, 1500 mm) and from there to 980 are redrawn as two straight segments.
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    const QVector<RegionPoint> after = muting.addControlPoint(RegionFixtures::grid(), QPointF(1500, 0));
    QCOMPARE(after.at(540).distance, 1500);
    QVERIFY(after.at(540).vertex);
    for (int step = 101; step < 980; ++step) {
        const int end = step < 540 ? 100 : 980;
        const QPointF a = after.at(540).position;
        const QPointF b = master.at(end).position;
        const QPointF p = after.at(step).position;
        const double offLine = std::abs((b.y() - a.y()) * p.x() - (b.x() - a.x()) * p.y() + b.x() * a.y() - b.y() * a.x())
            / std::hypot(b.x() - a.x(), b.y() - a.y());
        QVERIFY2(offLine < 1.5 && after.at(step).distance < 3000, qPrintable(QString::number(step)));
    }
}

void TestRegionMutingType::removeControlPointStartsFromTheMaster()
{
    // Muting from step 400 (35 degrees) to 500 (10 degrees) at 2000 mm; the steps without muting
    // are 0. Removing the vertex at step 500 joins steps 401 to 500 to the vertex at 400 along
    // the chord, at least 2000 cos(12.5) = 1952.6 mm away; the edit starts from the outline
    // filled from the master, so the steps without muting come back on the master at 3000 mm.
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    QVector<RegionPoint> points = RegionFixtures::grid();
    for (int step = 400; step <= 500; ++step)
        points[step].setDistance(2000);
    points[400].vertex = true;
    points[500].vertex = true;
    const QVector<RegionPoint> after = muting.removeControlPoint(points, points.at(500).position);
    for (int step = 401; step <= 500; ++step)
        QVERIFY2(after.at(step).distance >= 1952 && after.at(step).distance <= 2000, qPrintable(QString::number(step)));
    for (int step : { 100, 200, 399, 501, 700, 980 })
        QCOMPARE(after.at(step).distance, 3000);
    for (int step : { 0, 99, 981, 1080 })
        QCOMPARE(after.at(step).distance, 0);
}

void TestRegionMutingType::moveControlPointStaysWithinMaster()
{
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    const QVector<RegionPoint> cut = muting.addLine(RegionFixtures::grid(), QLineF(-1000, -2000, 1000, -2000));

    int step = 286;
    QVERIFY(cut.at(step).vertex);
    const int target = RegionFixtures::stepOf(40.0);
    const QVector<RegionPoint> moved = muting.moveControlPoint(cut, step, RegionPoint::polarPoint(5000, 40.0));
    QCOMPARE(step, target);
    QVERIFY(moved.at(target).distance >= 2999 && moved.at(target).distance <= 3000);
    // The dragged vertex left step 286.
    QVERIFY(!moved.at(286).vertex);
    for (int i = 0; i < moved.size(); ++i)
        QVERIFY(moved.at(i).distance <= master.at(i).distance);

    step = 286;
    const QVector<RegionPoint> outside = muting.moveControlPoint(cut, step, RegionPoint::polarPoint(1000, 170.0));
    QCOMPARE(step, 286);
    QCOMPARE(distances(outside), distances(muting.fillFromMaster(cut)));

    // Step 50 lies in the field, but the protection region has no outline there: nothing can be
    // muted at that step, so the vertex stays where it was, as for an angle outside the field.
    // (Pulled onto a master distance of 0, the target would be the scanner's origin, whose angle
    // is that of step 540, and the vertex would land there instead.)
    step = 286;
    QCOMPARE(master.at(50).distance, 0);
    const QVector<RegionPoint> noMaster = muting.moveControlPoint(cut, step, RegionPoint::polarPoint(2000, 122.5));
    QCOMPARE(step, 286);
    QCOMPARE(distances(noMaster), distances(muting.fillFromMaster(cut)));
    QCOMPARE(RegionFixtures::vertexSteps(noMaster), RegionFixtures::vertexSteps(cut));
}

void TestRegionMutingType::addSquareNeedsFourCorners()
{
    const RegionMutingType muting = mutingFollowing(masterOutline());
    const QVector<RegionPoint> points = RegionFixtures::grid();
    const QVector<QPointF> three { QPointF(-1000, -2000), QPointF(-1000, -2500), QPointF(1000, -2500) };
    QCOMPARE(muting.addSquare(points, three), points);
    QVector<QPointF> four = three;
    four.append(QPointF(1000, -2000));
    QVERIFY(muting.addSquare(points, four) != points);
}

void TestRegionMutingType::painterPathDrawsBandToMaster()
{
    const QVector<RegionPoint> master = masterOutline();
    const RegionMutingType muting = mutingFollowing(master);
    QVERIFY(muting.painterPath(RegionFixtures::grid()).isEmpty());
    QVERIFY(muting.painterPath(master).isEmpty());

    QVector<RegionPoint> points = RegionFixtures::grid();
    for (int step = 400; step <= 500; ++step)
        points[step].setDistance(2000);
    const QList<QPolygonF> polygons = muting.painterPath(points).toSubpathPolygons();
    QCOMPARE(polygons.size(), 1);
    const QPolygonF band = polygons.first();
    QCOMPARE(band.size(), 101 + 101 + 1);
    QCOMPARE(band.at(0), points.at(400).position);
    QCOMPARE(band.at(101), master.at(500).position);
    QCOMPARE(band.at(201), master.at(400).position);
}

QTEST_GUILESS_MAIN(TestRegionMutingType)
#include "tst_regionmutingtype.moc"
