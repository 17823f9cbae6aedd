#include "definitionfixture.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regionstepgrid.h"
#include "model/regions/regiontype.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineF>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {

// A region outline: the given distance on the steps from first to last, vertices at both ends.
QVector<RegionPoint> band(const QVector<RegionPoint> &grid, int first, int last, int distance)
{
    QVector<RegionPoint> points = grid;
    for (int i = first; i <= last; ++i) {
        points[i].setDistance(distance);
        points[i].vertex = (i == first || i == last);
    }
    return points;
}

// The point groups of a region's text form.
QString pointsItem(const RegionObject &region)
{
    const QString text = region.content();
    const int start = text.indexOf(QStringLiteral("Points="));
    return start < 0 ? QString() : text.mid(start + 7);
}

// The point groups of the given distances, a vertex where the distance is not 0.
QString groupsOf(const QVector<int> &distances)
{
    QString text;
    for (int distance : distances)
        text += QStringLiteral("|%1,%2").arg(distance > 0 ? 1 : 0).arg(distance);
    return text;
}

QJsonArray delayModel()
{
    return QJsonDocument::fromJson(R"([
        {"name": "OnDelay", "default_value": 0, "values": [{"value": 0}, {"value": 100}, {"value": 200}]},
        {"name": "OffDelay", "default_value": 0, "values": [{"value": 0}, {"value": 40}]}
    ])").array();
}

} // namespace

class TestRegionObject : public QObject
{
    Q_OBJECT

private slots:
    void newRegionGrid();
    void coarsenKeepsVerticesOfDroppedSteps();
    void coarsenByFour();
    void refine_data();
    void refine();
    void expandedPointsReachTheFullGrid();
    void refinedPointsStayBetweenTheirNeighbours_data();
    void refinedPointsStayBetweenTheirNeighbours();
    void newGridsHaveTheirOwnCountAndResolution();
    void vertexOnTheSecondStepMarksTheFirstTwoKeptSteps();
    void refusedGridKeepsStepsAndResolution();
    void newGridHasOnePointMoreThanIntervals_data();
    void newGridHasOnePointMoreThanIntervals();
    void setResolutionRebuildsGrid();
    void clearGridMovesAsADrawnOneWould_data();
    void clearGridMovesAsADrawnOneWould();
    void unusableStepGeometryIsIgnored();
    void applyMaxRangeClamps();
    void regionsOnOneClearGridKeepTheirOwnPoints_data();
    void regionsOnOneClearGridKeepTheirOwnPoints();
    void rangeReactionPrecedesItsAnnouncement();
    void kindSetUp_data();
    void kindSetUp();
    void kindSetUpNormalizesPoints();
    void kindTakesTheRegionsSettings();
    void readPointsTakeTheRangeReadBeforeThem();
    void unknownKindKeepsNoStrategy();
    void masterRegionCopiedAndFollowed();
    void masterRegionRules();
    void masterChainNeverLoops();
    void copyFromKeepsIdAndKind();
    void clampAndSnap();
    void pointRefIsRangeChecked();
    void indexedOperationsOutOfRange();
    void setPointsEqualEmitsNothing();
    void parameterSetAndDelays();
    void shapeEditsClampAndAnnounceOnce();
    void controlPointDragStartsFromSnapshot();
    void batchBlocksAndEmitsOnce();
    void pathsValidityAndExtent();
    void resetFollowsTheProfile_data();
    void resetFollowsTheProfile();
};

void TestRegionObject::newRegionGrid()
{
    RegionObject region;
    QCOMPARE(region.pointCount(), 1081);
    for (int i = 0; i < region.pointCount(); ++i) {
        const RegionPoint p = region.point(i);
        QCOMPARE(p.angle, 135.0 - 0.25 * i);
        QCOMPARE(p.distance, 0);
        QVERIFY(!p.vertex);
    }
    QCOMPARE(region.controlPointCount(), 0);
    QVERIFY(region.isEmpty());
    QCOMPARE(region.id(), -1);
    QCOMPARE(int(region.zoneType()), -1);
    QVERIFY(region.regionType().isNull());
    QCOMPARE(region.resolution(), 0.25);
    QCOMPARE(region.totalSteps(), 1440.0);
    QVERIFY(region.content().isEmpty());

    // A region without kind yet ignores the minimum detection width.
    region.setMinDetectionWidth(1);
    QCOMPARE(region.minDetectionWidth(), 0);
    QCOMPARE(region.maxRange(), 0.0);
}

void TestRegionObject::coarsenKeepsVerticesOfDroppedSteps()
{
    RegionObject region;
    QVector<RegionPoint> points = region.points();
    for (int i = 0; i < points.size(); ++i)
        points[i].setDistance(1000 + i);
    points[0].vertex = true;
    points[5].vertex = true;     // odd step: dropped, survives on steps 4 and 6
    points[8].setDistance(0);    // kept neighbour without distance takes no vertex
    points[9].vertex = true;     // dropped, survives on step 10 only
    points[1080].vertex = true;
    region.setPoints(points);

    QSignalSpy resolutionSpy(&region, &RegionObject::resolutionChanged);
    region.setTotalSteps(720);
    QCOMPARE(region.resolution(), 0.5);
    QCOMPARE(resolutionSpy.count(), 0);  // dropped inside the total-steps batch
    QCOMPARE(region.pointCount(), 541);
    for (int k = 0; k < 541; ++k) {
        QCOMPARE(region.point(k).angle, 135.0 - 0.5 * k);
        QCOMPARE(region.point(k).distance, points.at(2 * k).distance);
    }
    QCOMPARE(region.controlPoints(), (QVector<int>{0, 2, 3, 5, 540}));
}

void TestRegionObject::coarsenByFour()
{
    RegionObject region;
    QVector<RegionPoint> points = region.points();
    for (int i = 0; i < points.size(); ++i)
        points[i].setDistance(2000);
    points[1078].vertex = true;  // among the last dropped steps
    region.setPoints(points);

    region.setTotalSteps(360);
    QCOMPARE(region.resolution(), 1.0);
    QCOMPARE(region.pointCount(), 271);
    QCOMPARE(region.point(270).angle, -135.0);
    QCOMPARE(region.controlPoints(), (QVector<int>{269, 270}));
}

void TestRegionObject::refine_data()
{
    QTest::addColumn<double>("coarseTotalSteps");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QVector<int>>("inserted");

    // Factor 2: the midpoint, rounded down by the arithmetic shift.
    QTest::newRow("by 2, rising") << 720.0 << 1000 << 1003 << QVector<int>{1002};
    QTest::newRow("by 2, falling") << 720.0 << 1003 << 1000 << QVector<int>{1002};
    // Factor 4: quarter points.
    QTest::newRow("by 4, rising") << 360.0 << 1000 << 1010 << QVector<int>{1003, 1006, 1009};
    QTest::newRow("by 4, falling") << 360.0 << 1010 << 1000 << QVector<int>{1008, 1006, 1004};
    // Other factors interpolate: difference x k / factor, rounded down.
    QTest::newRow("by 3, rising") << 480.0 << 1000 << 1009 << QVector<int>{1003, 1006};
    QTest::newRow("by 3, falling") << 480.0 << 1009 << 1000 << QVector<int>{1006, 1003};
    QTest::newRow("by 8, rising") << 180.0 << 1000 << 1016 << QVector<int>{1002, 1004, 1006, 1008, 1010, 1012, 1014};
}

void TestRegionObject::refine()
{
    QFETCH(double, coarseTotalSteps);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QVector<int>, inserted);

    RegionObject region;
    region.setTotalSteps(coarseTotalSteps);
    const int factor = inserted.size() + 1;
    QCOMPARE(region.pointCount(), 1080 / factor + 1);

    QVector<RegionPoint> points = region.points();
    points[0].setDistance(from);
    points[0].vertex = true;
    points[1].setDistance(to);
    region.setPoints(points);

    region.setTotalSteps(1440);
    QCOMPARE(region.pointCount(), 1081);
    QCOMPARE(region.point(0).distance, from);
    for (int k = 0; k < inserted.size(); ++k) {
        const RegionPoint p = region.point(1 + k);
        QCOMPARE(p.distance, inserted.at(k));
        QCOMPARE(p.angle, 135.0 - 0.25 * (k + 1));
        QVERIFY(!p.vertex);
    }
    QCOMPARE(region.point(factor).distance, to);
    QCOMPARE(region.point(factor).angle, 135.0 - 0.25 * factor);
    QCOMPARE(region.controlPoints(), QVector<int>{0});

    // Called from outside: too few points or a count beyond any grid give nothing.
    QVERIFY(region.refineSteps(1080, {RegionPoint(true, 100, 0)}).isEmpty());
    QVERIFY(region.refineSteps(0, region.points()).isEmpty());
    QVERIFY(region.refineSteps(2147483647, region.points().mid(0, 2)).isEmpty());
    QCOMPARE(region.refineSteps(2, region.points().mid(0, 2)).size(), 3);
}

void TestRegionObject::expandedPointsReachTheFullGrid()
{
    RegionObject region;
    region.setResolution(0.5);
    QCOMPARE(region.pointCount(), 541);
    QVector<RegionPoint> points = region.points();
    for (int i = 0; i < points.size(); ++i) {
        points[i].setDistance(1000 + 4 * i);
        points[i].vertex = i % 3 == 0;
    }
    region.setPoints(points);
    const QVector<RegionPoint> coarse = region.points();

    const QVector<RegionPoint> full = region.expandedPoints(1080);
    QCOMPARE(full.size(), 1081);
    for (int i = 0; i < 540; ++i) {
        QCOMPARE(full.at(2 * i), coarse.at(i));
        const RegionPoint inserted = full.at(2 * i + 1);
        QVERIFY(!inserted.vertex);
        QCOMPARE(inserted.distance, (coarse.at(i).distance + coarse.at(i + 1).distance) / 2);
        QCOMPARE(inserted.angle, 135.0 - 0.25 * (2 * i + 1));
    }
    QCOMPARE(full.last(), coarse.last());
    // The region itself keeps its grid; a region already on the target grid comes back as it is.
    QCOMPARE(region.pointCount(), 541);
    RegionObject fine;
    QCOMPARE(fine.expandedPoints(1080), fine.points());
}

void TestRegionObject::refinedPointsStayBetweenTheirNeighbours_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    const int top = std::numeric_limits<int>::max();
    QTest::newRow("by 4 up to the largest distance") << 4 << top - 1 << top;
    QTest::newRow("by 2 up to the largest distance") << 2 << top - 1 << top;
    QTest::newRow("by 8 over the whole range") << 8 << 0 << top;
    QTest::newRow("by 8 down the whole range") << 8 << top << 0;
    QTest::newRow("by 3 by one") << 3 << 7 << 8;
    QTest::newRow("by 4 by one") << 4 << 8 << 7;
}

void TestRegionObject::newGridsHaveTheirOwnCountAndResolution()
{
    // New grids of the same resolution or the same count, one after the other: each has its
    // own count + 1 points, from count / 2 steps above 0 degrees down to as many below.
    QVector<RegionPoint> wide;
    QVERIFY(RegionStepGrid::resample(wide, 1080, 0.25));
    QCOMPARE(wide.size(), 1081);
    QCOMPARE(wide.first().angle, 135.0);
    QCOMPARE(wide.last().angle, -135.0);

    QVector<RegionPoint> narrow;
    QVERIFY(RegionStepGrid::resample(narrow, 720, 0.25));
    QCOMPARE(narrow.size(), 721);
    QCOMPARE(narrow.first().angle, 90.0);
    QCOMPARE(narrow.at(1).angle, 89.75);
    QCOMPARE(narrow.last().angle, -90.0);

    // A grid whose field of view over the resolution is not whole takes the nearest count:
    // 270 / 0.7 = 385.7 gives 386 intervals.
    RegionObject region;
    region.setResolution(0.7);
    QCOMPARE(region.pointCount(), 387);

    QVector<RegionPoint> coarse;
    QVERIFY(RegionStepGrid::resample(coarse, 1080, 0.3));
    QCOMPARE(coarse.size(), 1081);
    QCOMPARE(coarse.first().angle, 162.0);
    QCOMPARE(coarse.last().angle, -162.0);
    for (const QVector<RegionPoint> *grid : {&wide, &narrow, &coarse}) {
        for (const RegionPoint &point : *grid) {
            QCOMPARE(point.distance, 0);
            QVERIFY(!point.vertex);
        }
    }
}

void TestRegionObject::vertexOnTheSecondStepMarksTheFirstTwoKeptSteps()
{
    // Every step at 1000 mm and a vertex on step 1 only: halving drops step 1, so kept steps
    // 0 and 2 (now 0 and 1) both become vertices, and no other step does.
    QVector<RegionPoint> points = RegionObject().points();
    for (RegionPoint &point : points)
        point.setDistance(1000);
    points[1].vertex = true;
    const QVector<RegionPoint> coarse = RegionStepGrid::coarsen(540, points);
    QCOMPARE(coarse.size(), 541);
    QVERIFY(coarse.at(0).vertex);
    QVERIFY(coarse.at(1).vertex);
    for (int i = 2; i < coarse.size(); ++i)
        QVERIFY(!coarse.at(i).vertex);
}

void TestRegionObject::refinedPointsStayBetweenTheirNeighbours()
{
    QFETCH(int, factor);
    QFETCH(int, from);
    QFETCH(int, to);
    RegionObject region;
    const QVector<RegionPoint> refined = region.refineSteps(factor, {RegionPoint(true, from, 1.0), RegionPoint(false, to, 0.0)});
    QCOMPARE(refined.size(), factor + 1);
    QCOMPARE(refined.first().distance, from);
    QCOMPARE(refined.last().distance, to);
    int previous = from;
    for (int k = 1; k < factor; ++k) {
        const int distance = refined.at(k).distance;
        QVERIFY2(distance >= qMin(from, to) && distance <= qMax(from, to), qPrintable(QString::number(distance)));
        // Monotonic from one neighbour to the other.
        QVERIFY(from <= to ? distance >= previous : distance <= previous);
        previous = distance;
    }
}

void TestRegionObject::refusedGridKeepsStepsAndResolution()
{
    RegionObject region;
    const QString before = region.content();
    QSignalSpy steps(&region, &RegionObject::onTotalStepsChanged);
    QSignalSpy resolution(&region, &RegionObject::resolutionChanged);

    // Grids of more intervals than any scanner has are refused whole.
    region.setTotalSteps(2147483647);
    region.setTotalSteps(1e9);
    region.setResolution(1.7e-7);
    QCOMPARE(region.totalSteps(), 1440.0);
    QCOMPARE(region.resolution(), 0.25);
    QCOMPARE(region.pointCount(), 1081);
    QCOMPARE(region.content(), before);
    QCOMPARE(steps.count(), 0);
    QCOMPARE(resolution.count(), 0);
}

void TestRegionObject::newGridHasOnePointMoreThanIntervals_data()
{
    QTest::addColumn<int>("intervals");
    QTest::newRow("even") << 1082;
    QTest::newRow("odd") << 1081;
    QTest::newRow("odd, from the other side") << 2671;
}

void TestRegionObject::newGridHasOnePointMoreThanIntervals()
{
    QFETCH(int, intervals);
    // No whole factor to the default 1080 intervals: the grid is started anew.
    RegionObject region;
    region.setResolution(270.0 / intervals);
    QCOMPARE(region.pointCount(), intervals + 1);
    QCOMPARE(region.point(0).angle, 135.0);
    QCOMPARE(region.point(intervals).angle, -135.0);
    // Rebuilt or refined, the same grid has the same points.
    RegionObject coarse;
    coarse.setResolution(270.0);
    QCOMPARE(coarse.pointCount(), 2);
    coarse.setResolution(270.0 / intervals);
    QCOMPARE(coarse.pointCount(), region.pointCount());
}

void TestRegionObject::setResolutionRebuildsGrid()
{
    RegionObject region;
    QVector<RegionPoint> points = region.points();
    points[10].setDistance(500);
    points[10].vertex = true;
    region.setPoints(points);

    QSignalSpy spy(&region, &RegionObject::resolutionChanged);
    region.setResolution(0.3);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(region.pointCount(), 901);
    for (int j = 0; j < region.pointCount(); ++j) {
        QVERIFY(qFuzzyCompare(region.point(j).angle + 1000, (450 - j) * 0.3 + 1000));
        QCOMPARE(region.point(j).distance, 0);
    }
    QCOMPARE(region.controlPointCount(), 0);

    // The same resolution again changes nothing.
    region.setResolution(0.3);
    QCOMPARE(spy.count(), 1);
}

void TestRegionObject::unusableStepGeometryIsIgnored()
{
    RegionObject region;
    region.setResolution(0);
    region.setResolution(-0.25);
    region.setTotalSteps(0);
    region.setTotalSteps(-720);
    QCOMPARE(region.resolution(), 0.25);
    QCOMPARE(region.totalSteps(), 1440.0);
    QCOMPARE(region.pointCount(), 1081);

    // A grid of billions of steps is not built.
    region.setTotalSteps(2147483647.0);
    QCOMPARE(region.pointCount(), 1081);

    // A steps factor of 0, below 1 or absurdly large is ignored.
    region.setStepsFactor(0);
    region.setStepsFactor(-2);
    region.setStepsFactor(1 << 20);
    QCOMPARE(region.stepsFactor(), 1);
    region.setStepsFactor(2);
    QCOMPARE(region.stepsFactor(), 2);
}

void TestRegionObject::applyMaxRangeClamps()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMaxRange(3000);

    QVector<RegionPoint> points = band(region.points(), 100, 200, 2000);
    points[150].setDistance(3500);
    points[150].vertex = true;
    region.setChangeState(false);
    region.setPoints(points);
    QCOMPARE(region.point(150).distance, 3000);
    QVERIFY(region.point(150).vertex);
    QCOMPARE(region.point(149).distance, 2000);
    QVERIFY(region.changeState());
    QCOMPARE(region.controlPoints(), (QVector<int>{100, 150, 200}));

    // Lowering the maximum range clamps the outline and announces it.
    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.setMaxRange(1500);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(region.point(120).distance, 1500);
    QCOMPARE(region.regionType()->maxRange(), 1500.0);
    QVERIFY(region.maxExtent() <= 1500.0);
}

void TestRegionObject::regionsOnOneClearGridKeepTheirOwnPoints_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("written in place") << "pointRef";
    QTest::newRow("set whole") << "setPoints";
    QTest::newRow("read from text") << "readLine";
}

// New regions share one clear outline until one of them changes its points: the one changed
// has its own control points, ranges and text form, the others stay clear, and clearing it
// again leaves nothing of the change behind.
void TestRegionObject::clearGridMovesAsADrawnOneWould_data()
{
    QTest::addColumn<double>("firstTotal");
    QTest::addColumn<double>("secondTotal");
    QTest::newRow("halved") << 1440.0 << 720.0;
    QTest::newRow("quartered") << 1440.0 << 360.0;
    QTest::newRow("by 3") << 1440.0 << 480.0;
    QTest::newRow("doubled") << 720.0 << 1440.0;
    QTest::newRow("by 4 finer") << 360.0 << 1440.0;
    QTest::newRow("no whole factor") << 1440.0 << 1000.0;
    // Steps of no exact binary angle, where stepping or thinning out the angles does not give
    // the angles a grid made at once has.
    QTest::newRow("odd angle, doubled") << 100.0 << 200.0;
    QTest::newRow("odd angle, by 3 coarser") << 156.0 << 52.0;
    QTest::newRow("odd angle, doubled from 1260") << 1260.0 << 2520.0;
}

// A region still on the empty grid it was made with and one whose empty points are its own
// copy move to other grids alike: the same points, angles and positions bit for bit, no vertex.
void TestRegionObject::clearGridMovesAsADrawnOneWould()
{
    QFETCH(double, firstTotal);
    QFETCH(double, secondTotal);
    RegionObject shared;
    RegionObject own;
    for (RegionObject *region : {&shared, &own})
        region->setZoneType(RegionType::WarningRegion);
    const auto sameBits = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (double total : {firstTotal, secondTotal, 1440.0}) {
        // Writing a point through pointRef gives the region a copy of its grid of its own.
        own.pointRef(0).setDistance(0);
        shared.setTotalSteps(total);
        own.setTotalSteps(total);
        QCOMPARE(shared.totalSteps(), total);
        QCOMPARE(own.totalSteps(), total);
        QCOMPARE(shared.pointCount(), own.pointCount());
        QCOMPARE(shared.pointCount(), qRound(270.0 / (360.0 / total)) + 1);
        for (int i = 0; i < own.pointCount(); ++i) {
            const RegionPoint a = shared.point(i);
            const RegionPoint b = own.point(i);
            QVERIFY2(sameBits(a.angle, b.angle) && sameBits(a.position.x(), b.position.x())
                         && sameBits(a.position.y(), b.position.y()),
                     qPrintable(QStringLiteral("step %1 at %2 total steps").arg(i).arg(total)));
            QCOMPARE(a.distance, 0);
            QCOMPARE(b.distance, 0);
            QCOMPARE(a.vertex, b.vertex);
            QCOMPARE(a.derived, b.derived);
        }
        QCOMPARE(shared.controlPoints(), own.controlPoints());
        QCOMPARE(shared.content(), own.content());
    }
    // The first and last steps lie at the field of view's ends.
    QCOMPARE(shared.point(0).angle, 135.0);
    QCOMPARE(shared.point(shared.pointCount() - 1).angle, -135.0);

    // Both take a drawn outline alike afterwards.
    shared.addCircle(QPointF(0, 0), 1800);
    own.addCircle(QPointF(0, 0), 1800);
    QCOMPARE(shared.points(), own.points());
    QVERIFY(!shared.isEmpty());
}

void TestRegionObject::regionsOnOneClearGridKeepTheirOwnPoints()
{
    QFETCH(QString, edit);
    RegionObject edited;
    RegionObject untouched;
    for (RegionObject *region : {&edited, &untouched}) {
        region->setZoneType(RegionType::ProtectionRegion);
        region->setMaxRange(4000);
    }
    const int steps = edited.pointCount();
    QCOMPARE(steps, 1081);
    const int first = 500;
    const int last = 580;

    if (edit == QLatin1String("pointRef")) {
        for (int i = first; i <= last; ++i) {
            edited.pointRef(i).setDistance(2000);
            edited.pointRef(i).vertex = i == first || i == last;
        }
        edited.refreshControlPoints();
    } else if (edit == QLatin1String("setPoints")) {
        edited.setPoints(band(edited.points(), first, last, 2000));
    } else if (edit == QLatin1String("readLine")) {
        QVector<int> distances(steps, 0);
        for (int i = first; i <= last; ++i)
            distances[i] = 2000;
        QString line = edited.content();
        line.truncate(line.indexOf(QStringLiteral("Points=")) + 7);
        QString groups;
        for (int i = 0; i < steps; ++i)
            groups += QStringLiteral("|%1,%2").arg(i == first || i == last ? 1 : 0).arg(distances.at(i));
        edited.readLine(QString(line + groups));
    }

    QCOMPARE(edited.controlPointCount(), 2);
    QCOMPARE(edited.controlPoints().first(), first);
    QCOMPARE(edited.controlPoints().last(), last);
    QVERIFY(!edited.isEmpty());
    QCOMPARE(edited.point((first + last) / 2).distance, 2000);
    QCOMPARE(edited.point(first - 1).distance, 0);
    const QString editedGroups = pointsItem(edited);
    QCOMPARE(editedGroups.count(QLatin1Char('|')), steps);
    QVERIFY(editedGroups.contains(QStringLiteral("|1,2000|")));

    // The other region is still clear, and written so.
    QCOMPARE(untouched.controlPointCount(), 0);
    QVERIFY(untouched.isEmpty());
    QCOMPARE(pointsItem(untouched), groupsOf(QVector<int>(steps, 0)));

    // A lower range reaches the changed region's points, control points included.
    edited.setMaxRange(1500);
    QCOMPARE(edited.point(first).distance, 1500);
    QCOMPARE(edited.controlPointCount(), 2);
    QVERIFY(pointsItem(edited).contains(QStringLiteral("|1,1500|")));

    // Cleared again, it has no control point left and writes the clear outline.
    edited.clearPoints();
    QCOMPARE(edited.controlPointCount(), 0);
    QVERIFY(edited.isEmpty());
    QCOMPARE(pointsItem(edited), groupsOf(QVector<int>(steps, 0)));
    QCOMPARE(pointsItem(untouched), groupsOf(QVector<int>(steps, 0)));
}

// A region lowers its points to a new range before anyone hears of the range; inside a batch
// the range is only stored.
void TestRegionObject::rangeReactionPrecedesItsAnnouncement()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMaxRange(5000);
    region.setPoints(band(region.points(), 300, 400, 4000));
    int seenDistance = -1;
    double seenStrategyRange = -1;
    connect(&region, &AbstractRegionObject::maxRangeChanged, this, [&](double) {
        seenDistance = region.point(350).distance;
        seenStrategyRange = region.regionType()->maxRange();
    });
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);

    region.setMaxRange(3000);
    QCOMPARE(seenDistance, 3000);
    QCOMPARE(seenStrategyRange, 3000.0);
    QCOMPARE(changed.count(), 1);

    seenDistance = -1;
    region.beginUpdate();
    region.setMaxRange(2000);
    QCOMPARE(region.maxRange(), 2000.0);
    QCOMPARE(region.point(350).distance, 3000);
    region.endUpdate();
    QCOMPARE(seenDistance, -1);
    QCOMPARE(region.point(350).distance, 3000);
    QCOMPARE(region.regionType()->maxRange(), 3000.0);

    // The minimum range draws its circle the same way, the same for every region of that range.
    RegionObject other;
    other.setZoneType(RegionType::ProtectionRegion);
    region.setMinRange(700);
    other.setMinRange(700);
    QCOMPARE(region.minRangePath().boundingRect(), QRectF(-700, -700, 1400, 1400));
    QCOMPARE(other.minRangePath(), region.minRangePath());
    QCOMPARE(region.regionType()->minRange(), 700.0);
}

void TestRegionObject::kindSetUp_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");

    QTest::newRow("reference") << 2 << 0 << "Reference area" << QColor(170, 255, 127);
    QTest::newRow("protection 1") << 3 << 0 << "Protection 1" << QColor(Qt::red);
    QTest::newRow("protection 3") << 3 << 2 << "Protection 3" << QColor(Qt::red);
    QTest::newRow("warning 1") << 4 << 0 << "Warning 1" << QColor(255, 170, 0);
    QTest::newRow("warning 2") << 4 << 1 << "Warning 2" << QColor(Qt::yellow);
    QTest::newRow("warning 3") << 4 << 2 << "Warning 3" << QColor(255, 170, 0);
    QTest::newRow("largest id") << 3 << std::numeric_limits<int>::max() << "Protection 2147483648" << QColor(Qt::red);
    QTest::newRow("warning 128") << 4 << 127 << "Warning 128" << QColor(255, 170, 0);
    QTest::newRow("unset id") << 4 << -1 << "Warning 0" << QColor(255, 170, 0);
    QTest::newRow("smallest id") << 3 << std::numeric_limits<int>::min() << "Protection -2147483647" << QColor(Qt::red);
    QTest::newRow("muting") << 19 << 0 << "" << QColor(255, 170, 255);
}

void TestRegionObject::kindSetUp()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, label);
    QFETCH(QColor, color);

    RegionObject region;
    region.setId(id);
    QSignalSpy kindSpy(&region, &RegionObject::onZoneTypeChanged);
    region.setZoneType(static_cast<RegionType::RegionTypeEnum>(kind));

    QCOMPARE(int(region.zoneType()), kind);
    QCOMPARE(kindSpy.count(), 1);
    QCOMPARE(region.label(), label);
    QCOMPARE(region.color(), color);
    QVERIFY(region.regionType());
    QCOMPARE(region.regionType()->type(), kind);
    QVERIFY(region.content().startsWith(QStringLiteral("Type=%1:Id=%2:").arg(kind).arg(id)));

    // The same kind again announces nothing.
    region.setZoneType(static_cast<RegionType::RegionTypeEnum>(kind));
    QCOMPARE(kindSpy.count(), 1);
}

void TestRegionObject::kindSetUpNormalizesPoints()
{
    // Points given before the kind: a run from step 100 to 200 with its vertices, step 500 at
    // 1000 mm that no vertex holds, and a vertex flag on step 600 at 0 mm. The kind's strategy
    // trims the stray step to 0 and drops the flag, and the control points follow.
    RegionObject region;
    QVector<RegionPoint> points = band(region.points(), 100, 200, 2000);
    points[500].setDistance(1000);
    points[600].vertex = true;
    region.setPoints(points);
    QCOMPARE(region.point(500).distance, 1000);
    QCOMPARE(region.controlPointCount(), 3);
    region.setZoneType(RegionType::ProtectionRegion);
    QCOMPARE(region.point(500).distance, 0);
    QCOMPARE(region.point(150).distance, 2000);
    QVERIFY(!region.point(600).vertex);
    QCOMPARE(region.controlPointCount(), 2);
    QCOMPARE(region.controlPoint(1), region.point(200).position);
}

void TestRegionObject::kindTakesTheRegionsSettings()
{
    // Settings made before the kind is known reach the kind's strategy when it is made.
    RegionObject region;
    region.setTotalSteps(720);
    region.setStepsFactor(2);
    region.setTolerance(250);
    region.setMaxRange(4000);
    region.setMinRange(300);
    region.setZoneType(RegionType::ProtectionRegion);
    const QSharedPointer<RegionType> strategy = region.regionType();
    QVERIFY(strategy);
    QCOMPARE(strategy->resolution(), 0.5);
    QCOMPARE(strategy->stepsFactor(), 2);
    QCOMPARE(strategy->tolerance(), 250);
    QCOMPARE(strategy->maxRange(), 4000.0);
    QCOMPARE(strategy->minRange(), 300.0);

    // Six steps beyond the minimum range make a valid protection region with steps factor 2
    // (at least 5 steps), not with steps factor 1 (at least 8).
    region.setPoints(band(region.points(), 100, 105, 2000));
    QVERIFY(region.isValid());

    // Settings changed once the kind is there reach its strategy as well.
    RegionObject later;
    later.setZoneType(RegionType::ReferenceRegion);
    later.setTotalSteps(720);
    later.setStepsFactor(4);
    later.setTolerance(80);
    later.setMaxRange(3500);
    later.setMinRange(200);
    const QSharedPointer<RegionType> kind = later.regionType();
    QCOMPARE(kind->resolution(), 0.5);
    QCOMPARE(kind->stepsFactor(), 4);
    QCOMPARE(kind->tolerance(), 80);
    QCOMPARE(kind->maxRange(), 3500.0);
    QCOMPARE(kind->minRange(), 200.0);
}

void TestRegionObject::readPointsTakeTheRangeReadBeforeThem()
{
    // A protection region of detection width 0 reaches 2100 mm; the line read widens it to
    // width 3 (5300 mm) before its points, which reach 4000 mm on steps 100 to 200.
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMinDetectionWidth(0);
    QCOMPARE(region.maxRange(), 2100.0);
    QVector<int> distances(region.pointCount(), 0);
    for (int step = 100; step <= 200; ++step)
        distances[step] = 4000;
    region.setContent(QStringLiteral("Type=3:MinDetectionWidth=3:Points=") + groupsOf(distances));
    QCOMPARE(region.maxRange(), 5300.0);
    QCOMPARE(region.point(100).distance, 4000);
    QCOMPARE(region.point(150).distance, 4000);
    QCOMPARE(region.point(200).distance, 4000);
}

void TestRegionObject::unknownKindKeepsNoStrategy()
{
    for (int kind : {1, 7}) {
        RegionObject region;
        region.setId(0);
        region.setZoneType(RegionType::ProtectionRegion);
        region.setZoneType(static_cast<RegionType::RegionTypeEnum>(kind));
        QCOMPARE(int(region.zoneType()), kind);
        QVERIFY(region.regionType().isNull());
        QVERIFY(region.label().isEmpty());
        QCOMPARE(region.color(), QColor(Qt::black));
        QVERIFY(region.content().isEmpty());
        QVERIFY(!region.isValid());
        QVERIFY(region.regionPath().isEmpty());

        // Shape edits do nothing without a strategy.
        region.addCircle(QPointF(0, -1000), 500);
        QVERIFY(region.isEmpty());
    }
}

void TestRegionObject::masterRegionCopiedAndFollowed()
{
    auto master = QSharedPointer<RegionObject>::create();
    master->setId(0);
    master->setZoneType(RegionType::ProtectionRegion);
    master->setMaxRange(5300);
    master->setPoints(band(master->points(), 100, 900, 2000));

    RegionObject muting;
    muting.setId(0);
    muting.setZoneType(RegionType::MutingRegion);
    muting.setMaxRange(5300);
    QVERIFY(!muting.followsMaster());
    muting.setMasterRegion(master);
    QVERIFY(muting.followsMaster());
    QCOMPARE(muting.masterRegion(), master.staticCast<AbstractRegionObject>());
    QCOMPARE(muting.points(), master->points());
    QCOMPARE(muting.regionType()->masterPoints(), master->points());
    // The copied vertices are the control points.
    QCOMPARE(muting.controlPointCount(), 2);
    QCOMPARE(muting.controlPoint(0), master->point(100).position);
    QCOMPARE(muting.controlPoint(1), master->point(900).position);
    // Muting that equals its master's outline mutes nothing and draws nothing.
    QVERIFY(muting.regionPath().isEmpty());

    // The master shrinks: muting steps beyond the new master outline go to 0.
    QSignalSpy spy(&muting, &AbstractRegionObject::regionChanged);
    master->setPoints(band(master->points(), 100, 900, 1500));
    QVERIFY(spy.count() >= 1);
    QCOMPARE(muting.regionType()->masterPoints(), master->points());
    for (int i = 100; i <= 900; ++i)
        QCOMPARE(muting.point(i).distance, 0);
    QCOMPARE(muting.controlPointCount(), 0);

    // Muting drawn inside the master outline stays where it is.
    master->setPoints(band(master->points(), 100, 900, 3000));
    QVector<RegionPoint> mutingPoints = band(muting.points(), 300, 400, 1000);
    muting.setPoints(mutingPoints);
    QCOMPARE(muting.point(350).distance, 1000);
    master->setPoints(band(master->points(), 100, 900, 2500));
    QCOMPARE(muting.point(350).distance, 1000);

    // The master's step grid is rebuilt: the muting region takes the new grid with it.
    master->setTotalSteps(720);
    QCOMPARE(master->pointCount(), 541);
    QCOMPARE(muting.pointCount(), master->pointCount());
    QCOMPARE(muting.points(), master->points());
}

void TestRegionObject::masterRegionRules()
{
    auto master = QSharedPointer<RegionObject>::create();
    master->setZoneType(RegionType::ProtectionRegion);
    master->setPoints(band(master->points(), 10, 20, 800));

    // A protection region holds a master but does not follow it.
    RegionObject protection;
    protection.setZoneType(RegionType::ProtectionRegion);
    protection.setMasterRegion(master);
    QVERIFY(!protection.followsMaster());
    QVERIFY(protection.isEmpty());

    // Setting the current master again does nothing.
    RegionObject muting;
    muting.setZoneType(RegionType::MutingRegion);
    muting.setMasterRegion(master);
    QSignalSpy spy(&muting, &AbstractRegionObject::regionChanged);
    muting.setMasterRegion(master);
    QCOMPARE(spy.count(), 0);

    // A kind set after the master takes the master's outline.
    RegionObject late;
    late.setMasterRegion(master);
    late.setZoneType(RegionType::MutingRegion);
    QCOMPARE(late.points(), master->points());

    // A kind that does not follow a master keeps its own outline though a master is held.
    RegionObject lateWarning;
    lateWarning.setMasterRegion(master);
    lateWarning.setZoneType(RegionType::WarningRegion);
    QVERIFY(lateWarning.isEmpty());

    // A region is never its own master; a released master no longer moves the region.
    auto self = QSharedPointer<RegionObject>::create();
    self->setZoneType(RegionType::MutingRegion);
    self->setMasterRegion(self);
    QVERIFY(self->masterRegion().isNull());
    muting.setMasterRegion(QSharedPointer<AbstractRegionObject>());
    QVERIFY(!muting.followsMaster());
    const QVector<RegionPoint> before = muting.points();
    master->setPoints(band(master->points(), 10, 20, 400));
    QCOMPARE(muting.points(), before);
}

void TestRegionObject::masterChainNeverLoops()
{
    // A protection region at the head, two muting regions following it in a row.
    QVector<QSharedPointer<RegionObject>> chain;
    for (RegionType::RegionTypeEnum kind :
         {RegionType::ProtectionRegion, RegionType::MutingRegion, RegionType::MutingRegion}) {
        chain.append(QSharedPointer<RegionObject>::create());
        chain.last()->setZoneType(kind);
    }
    chain[0]->setPoints(band(chain[0]->points(), 10, 20, 800));
    chain[1]->setMasterRegion(chain[0]);
    chain[2]->setMasterRegion(chain[1]);
    QCOMPARE(chain[2]->masterRegion(), chain[1]);

    // Two muting regions as each other's master, or a longer way back: refused, nothing changes.
    chain[1]->setMasterRegion(chain[2]);
    QCOMPARE(chain[1]->masterRegion(), chain[0]);
    chain[0]->setMasterRegion(chain[2]);
    QVERIFY(chain[0]->masterRegion().isNull());

    // The chain still carries a change of its head down to its end.
    chain[0]->setPoints(band(chain[0]->points(), 10, 20, 500));
    QCOMPARE(chain[1]->regionType()->masterPoints(), chain[0]->points());
    QCOMPARE(chain[2]->regionType()->masterPoints(), chain[1]->points());

    // Once the chain is cut, the former head may hold the former end as its master.
    chain[1]->setMasterRegion(QSharedPointer<AbstractRegionObject>());
    chain[0]->setMasterRegion(chain[2]);
    QCOMPARE(chain[0]->masterRegion(), chain[2]);
}

void TestRegionObject::copyFromKeepsIdAndKind()
{
    RegionObject source;
    source.setId(1);
    source.setZoneType(RegionType::WarningRegion);
    source.setMaxRange(4000);
    source.setMinRange(100);
    source.setTolerance(250);
    source.setCenter(QPoint(3, 4));
    source.setMinDetectionWidth(3);
    source.setRainFilterEnable(true);
    source.setPoints(band(source.points(), 200, 300, 1800));

    RegionObject target;
    target.setId(3);
    target.setZoneType(RegionType::ProtectionRegion);
    QSignalSpy spy(&target, &AbstractRegionObject::regionChanged);
    QCOMPARE(target.copyFrom(&source), &target);
    QCOMPARE(spy.count(), 1);

    QCOMPARE(target.id(), 3);
    QCOMPARE(int(target.zoneType()), 3);
    QCOMPARE(target.points(), source.points());
    QCOMPARE(target.controlPoints(), source.controlPoints());
    QCOMPARE(target.color(), source.color());
    QCOMPARE(target.maxRange(), 4000.0);
    QCOMPARE(target.minRange(), 100.0);
    QCOMPARE(target.label(), QStringLiteral("Warning 2"));
    QCOMPARE(target.center(), QPoint(3, 4));
    // The strategy now is one of the source's kind, with the source strategy's settings.
    QCOMPARE(target.regionType()->type(), 4);
    QCOMPARE(target.regionType()->tolerance(), 250);
    QVERIFY(target.regionType() != source.regionType());
    // Not copied: the region's own tolerance, minimum detection width and rain filter.
    QCOMPARE(target.tolerance(), 100);
    QCOMPARE(target.minDetectionWidth(), 0);
    QVERIFY(!target.isRainFilterEnabled());

    // Copying from itself does nothing.
    spy.clear();
    QCOMPARE(target.copyFrom(&target), &target);
    QCOMPARE(spy.count(), 0);

    // Through the interface of every region the same parts are copied, the parameter values
    // (the on delay) among them.
    source.setParametersModel(delayModel());
    source.setParametersManager(new RegionParams());
    QVERIFY(source.setOnDelay(100));
    RegionObject other;
    other.setZoneType(RegionType::ProtectionRegion);
    other.setParametersModel(delayModel());
    other.setParametersManager(new RegionParams());
    AbstractRegionObject *asRegion = &source;
    QCOMPARE(other.copyFrom(asRegion), &other);
    QCOMPARE(other.maxRange(), 4000.0);
    QCOMPARE(other.minRange(), 100.0);
    QCOMPARE(other.color(), source.color());
    QCOMPARE(other.points(), source.points());
    QCOMPARE(other.onDelay(), 100);
}

void TestRegionObject::clampAndSnap()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMaxRange(5300);
    region.setMinRange(200);

    QCOMPARE(region.clampAndSnap(QPointF(0, 0)), QPointF(0, 0));

    QLineF far(QPointF(0, 0), QPointF(10000, 0));
    far.setAngle(30.1);
    const QLineF clamped(QPointF(0, 0), region.clampAndSnap(far.p2()));
    QVERIFY(qAbs(clamped.length() - 5300) < 1e-6);
    QVERIFY(qAbs(clamped.angle() - 30.0) < 1e-9);

    QLineF near(QPointF(0, 0), QPointF(50, 0));
    near.setAngle(-44.9);
    const QLineF raised(QPointF(0, 0), region.clampAndSnap(near.p2()));
    QVERIFY(qAbs(raised.length() - 200) < 1e-6);
    QVERIFY(qAbs(raised.angle() - (360 - 45.0)) < 1e-9);

    // The length is rounded to the nearest whole millimetre.
    QLineF between(QPointF(0, 0), QPointF(2499.7, 0));
    between.setAngle(30.0);
    QVERIFY(qAbs(QLineF(QPointF(0, 0), region.clampAndSnap(between.p2())).length() - 2500) < 1e-6);

    // Without a maximum range (0, never set) a point is not lowered at all.
    RegionObject unlimited;
    unlimited.setZoneType(RegionType::ProtectionRegion);
    QLineF far2(QPointF(0, 0), QPointF(7000, 0));
    far2.setAngle(30.0);
    const QLineF kept(QPointF(0, 0), unlimited.clampAndSnap(far2.p2()));
    QVERIFY(qAbs(kept.length() - 7000) < 1e-6);
}

void TestRegionObject::pointRefIsRangeChecked()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegion);

    RegionPoint &p = region.pointRef(500);
    p.setDistance(1200);
    p.vertex = true;
    region.refreshControlPoints();
    QCOMPARE(region.point(500).distance, 1200);
    QCOMPARE(region.controlPoints(), QVector<int>{500});

    const QVector<RegionPoint> before = region.points();
    for (int index : {-1, 1081, 1 << 30}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("pointRef"));
        RegionPoint &outside = region.pointRef(index);
        QCOMPARE(outside, RegionPoint());
        outside.setDistance(999);
        outside.vertex = true;
    }
    QCOMPARE(region.points(), before);
}

void TestRegionObject::indexedOperationsOutOfRange()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setPoints(band(region.points(), 100, 200, 1500));
    const QVector<RegionPoint> before = region.points();

    QCOMPARE(region.point(-1), RegionPoint());
    QCOMPARE(region.point(1081), RegionPoint());
    QCOMPARE(region.controlPoint(-1), QPointF(0, 0));
    QCOMPARE(region.controlPoint(2), QPointF(0, 0));
    QCOMPARE(region.controlPoint(1), region.point(200).position);

    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.removeControlPoint(2);
    region.removeControlPoint(-1);
    region.setControlPoint(5, QPointF(100, 100));
    region.selectControlPoint(0);
    region.moveControlPoint(9, QPointF(100, 100));
    region.moveControlPoint(2, QPointF(100, 100));
    region.setControlPoint(2, QPointF(100, 100));
    region.moveControlPoint(-1, QPointF(100, 100));
    QCOMPARE(region.points(), before);
    QCOMPARE(spy.count(), 0);

    // An index inside the list removes that control point, not the step of that number: with
    // vertices at steps 100, 150 and 200, control point 1 is step 150, and the steps between
    // 100 and 200 are joined along the chord, 1500 cos(12.5) = 1464.4 mm away at step 150.
    QVector<RegionPoint> three = band(region.points(), 100, 200, 1500);
    three[150].vertex = true;
    region.setPoints(three);
    QCOMPARE(region.controlPointCount(), 3);
    region.removeControlPoint(1);
    QCOMPARE(region.controlPointCount(), 2);
    QVERIFY(!region.point(150).vertex);
    QVERIFY(region.point(150).distance >= 1463 && region.point(150).distance <= 1465);
    QCOMPARE(region.controlPoint(1), region.point(200).position);
}

void TestRegionObject::setPointsEqualEmitsNothing()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegion);
    const QVector<RegionPoint> points = band(region.points(), 10, 50, 700);
    region.setPoints(points);

    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.setPoints(points);
    QVector<RegionPoint> copy = band(region.points(), 10, 50, 700);  // equal, not shared
    region.setPoints(copy);
    QCOMPARE(spy.count(), 0);

    copy[30].setDistance(701);
    region.setPoints(copy);
    QCOMPARE(spy.count(), 1);
}

void TestRegionObject::parameterSetAndDelays()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    QCOMPARE(region.onDelay(), -1);
    QCOMPARE(region.offDelay(), -1);
    QVERIFY(region.setOnDelay(12345));
    QVERIFY(region.parametersContent().isEmpty());

    region.setParametersModel(delayModel());
    QSignalSpy managerSpy(&region, &RegionObject::parametersManagerChanged);
    QPointer<RegionParams> params = new RegionParams();
    region.setParametersManager(params);
    QCOMPARE(managerSpy.count(), 1);
    QCOMPARE(params->model(), delayModel());
    QCOMPARE(region.onDelay(), 0);
    QVERIFY(region.setOnDelay(100));
    QCOMPARE(region.onDelay(), 100);
    QVERIFY(!region.setOffDelay(30));  // not allowed: rounded down to 0
    QCOMPARE(region.offDelay(), 0);
    QVERIFY(!region.isDefault());

    // A parameter change is a region change.
    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    QVERIFY(region.setOnDelay(200));
    QCOMPARE(spy.count(), 1);

    // A new parameter model reaches the set.
    QJsonArray smaller = delayModel();
    smaller.removeLast();
    region.setParametersModel(smaller);
    QCOMPARE(params->model(), smaller);

    // Releasing the set deletes it.
    region.setParametersManager(nullptr);
    QVERIFY(params.isNull());
    QCOMPARE(region.onDelay(), -1);
    QVERIFY(region.setOnDelay(100));
    QVERIFY(region.isDefault());

    // Tolerance and response time away from 100 mm and index 0 are changes too.
    region.setTolerance(150);
    QVERIFY(!region.isDefault());
    region.setTolerance(100);
    region.setResponseTime(2);
    QVERIFY(!region.isDefault());
    region.setResponseTime(0);
    QVERIFY(region.isDefault());
}

void TestRegionObject::shapeEditsClampAndAnnounceOnce()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMaxRange(3000);

    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.addLine(QLineF(QPointF(-4000, -4000), QPointF(4000, -4000)));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!region.isEmpty());
    int reaching = 0;
    for (const RegionPoint &p : region.points()) {
        QVERIFY(p.distance <= 3000);
        if (p.distance == 3000)
            ++reaching;
    }
    QVERIFY(reaching > 0);
    QVERIFY(region.controlPointCount() >= 2);

    region.clearPoints();
    QVERIFY(region.isEmpty());
    QCOMPARE(region.controlPointCount(), 0);
}

void TestRegionObject::controlPointDragStartsFromSnapshot()
{
    RegionObject region;
    region.setZoneType(RegionType::WarningRegion);
    region.setMaxRange(5300);
    region.setPoints(band(region.points(), 100, 500, 2000));
    const QVector<int> vertices = region.controlPoints();
    QCOMPARE(vertices, (QVector<int>{100, 500}));

    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.selectControlPoint(1);
    const RegionPoint target(false, 2500, region.point(480).angle);
    region.moveControlPoint(1, RegionPoint(false, 2000, region.point(700).angle).position);
    region.moveControlPoint(1, target.position);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(region.point(480).distance, 2500);
    QVERIFY(region.point(480).vertex);
    // Each drag step starts from the state at the start of the drag.
    QCOMPARE(region.point(700).distance, 0);
    // The dragged control point is now step 480.
    QCOMPARE(region.controlPoints(), (QVector<int>{100, 480}));

    RegionObject single;
    single.setZoneType(RegionType::WarningRegion);
    single.setMaxRange(5300);
    single.setPoints(band(single.points(), 100, 500, 2000));
    QSignalSpy singleSpy(&single, &AbstractRegionObject::regionChanged);
    single.setControlPoint(1, target.position);
    QCOMPARE(single.points(), region.points());
    QCOMPARE(single.controlPoints(), (QVector<int>{100, 480}));
    QCOMPARE(singleSpy.count(), 1);
}

void TestRegionObject::batchBlocksAndEmitsOnce()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);
    QSignalSpy totals(&region, &RegionObject::onTotalStepsChanged);
    region.beginUpdate();
    region.setTolerance(300);
    region.setTotalSteps(720);
    region.setMaxRange(4000);
    region.endUpdate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(totals.count(), 0);
    QCOMPARE(region.pointCount(), 541);
}

void TestRegionObject::pathsValidityAndExtent()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMaxRange(5300);
    region.setPoints(band(region.points(), 100, 260, 2000));  // 110 to 70 degrees
    QVERIFY(region.isValid());
    QCOMPARE(region.maxExtent(), 2000.0);

    // The minimum range cuts a disc out of the region path, not out of the outline.
    const QPointF inside = RegionPoint(false, 300, 90).position;
    QVERIFY(region.regionPath().contains(inside));
    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.setMinRange(500);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(region.regionType()->minRange(), 500.0);
    QCOMPARE(region.minRangePath().boundingRect(), QRectF(-500, -500, 1000, 1000));
    QVERIFY(region.outlinePath().contains(inside));
    QVERIFY(!region.regionPath().contains(inside));
    QVERIFY(region.regionPath().contains(RegionPoint(false, 1500, 90).position));

    // The paths follow the outline.
    region.clearPoints();
    QVERIFY(!region.outlinePath().contains(RegionPoint(false, 1500, 90).position));
    QVERIFY(!region.isValid());

    // A reference region reaches its tolerance further, within the maximum range.
    RegionObject reference;
    reference.setZoneType(RegionType::ReferenceRegion);
    reference.setTolerance(150);
    reference.setPoints(band(reference.points(), 10, 20, 3000));
    QCOMPARE(reference.maxExtent(), 3150.0);
    reference.setMaxRange(3100);
    QCOMPARE(reference.maxExtent(), 3100.0);
}

void TestRegionObject::resetFollowsTheProfile_data()
{
    QTest::addColumn<bool>("referenceSettingToArea");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("responseTime");

    QTest::newRow("reference settings belong to the area") << true << 100 << 0;
    QTest::newRow("reference settings stay") << false << 250 << 1;
}

void TestRegionObject::resetFollowsTheProfile()
{
    QFETCH(bool, referenceSettingToArea);
    QFETCH(int, tolerance);
    QFETCH(int, responseTime);

    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir plugins;
    QVERIFY(plugins.isValid());
    QVERIFY(writeDefinitionFile(plugins.filePath("SensorList.set"),
                                R"({"sensor_models": [{"value": 0, "product": "P0"}], "default_model": 0})"));
    QVERIFY(writeDefinitionFile(plugins.filePath("P0/VersionList.set"),
                                R"({"version_settings": {"versions": [{"value": 0, "versionFile": "V0"}]}})"));
    QVERIFY(writeDefinitionFile(plugins.filePath("P0/V0.set"),
                                QByteArray(R"({"ReportModel": [{"widget_name": "areamodel", "isReferenceSettingToArea": )")
                                    + (referenceSettingToArea ? "true" : "false") + "}]}"));
    PluginsManager::setPluginsFolderOverride(plugins.path());
    QCOMPARE(PluginsManager::instance()->isReferenceSettingToArea(), referenceSettingToArea);

    RegionObject region;
    region.setZoneType(RegionType::ReferenceRegion);
    region.setParametersModel(delayModel());
    region.setParametersManager(new RegionParams());
    region.setOnDelay(200);
    region.setTolerance(250);
    region.setResponseTime(1);
    region.setRainFilterEnable(true);
    region.setPoints(band(region.points(), 300, 600, 1500));
    QVERIFY(!region.isDefault());

    QSignalSpy spy(&region, &AbstractRegionObject::regionChanged);
    region.reset();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(region.onDelay(), 0);
    QCOMPARE(region.tolerance(), tolerance);
    QCOMPARE(region.responseTime(), responseTime);
    QVERIFY(!region.isRainFilterEnabled());
    QVERIFY(region.isEmpty());
    QCOMPARE(region.isDefault(), referenceSettingToArea);

    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

QTEST_GUILESS_MAIN(TestRegionObject)
#include "tst_regionobject.moc"
