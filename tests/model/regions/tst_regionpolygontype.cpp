#include "model/regions/regionpolygontype.h"

#include "regionfixtures.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

double distanceFromLine(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return std::abs(dy * p.x() - dx * p.y() + b.x() * a.y() - b.y() * a.x()) / std::hypot(dx, dy);
}

QPointF pointAt(double distance, double angle)
{
    return RegionPoint::polarPoint(distance, angle);
}

// Far side of a circle centred straight ahead (angle 90) at `centreDistance` along a step's ray.
double farSideOfCircle(int step, double centreDistance, double radius)
{
    const double theta = (RegionFixtures::angleOf(step) - 90.0) * M_PI / 180.0;
    const double across = centreDistance * std::sin(theta);
    return centreDistance * std::cos(theta) + std::sqrt(radius * radius - across * across);
}

// The drawn shapes as QPainterPath flattens them: the circle's fill polygon, and the arc's
// without the points at the origin.
QPolygonF libraryCircle(const QPointF &centre, double radius)
{
    return RegionPolygonType::circlePath(centre, radius).toFillPolygon();
}

QPolygonF libraryArc(const QPointF &centre, double radius, double startAngle, double endAngle)
{
    QPolygonF fill = RegionPolygonType::arcPath(centre, radius, startAngle, endAngle).toFillPolygon();
    // A partial arc's two ends lie on the circle at the angles asked for (the library's own ends
    // stray from them by thousandths of a degree); the polygon runs centre, start, ..., end, centre.
    double low = std::fmod(360.0 - startAngle, 360.0);
    if (low < 0)
        low += 360.0;
    double high = std::fmod(360.0 - endAngle, 360.0);
    if (high < 0)
        high += 360.0;
    double sweep = low < high ? std::fmod(high - low - 360.0, 360.0) : high - low;
    if (std::abs(sweep) < 0.25)
        sweep = 360.0;
    if (startAngle != endAngle && std::abs(sweep) < 360.0 && fill.size() >= 4) {
        fill[1] = centre + QLineF::fromPolar(radius, low).p2();
        fill[fill.size() - 2] = centre + QLineF::fromPolar(radius, low + sweep).p2();
    }
    QPolygonF result;
    for (const QPointF &p : qAsConst(fill)) {
        if (p != QPointF(0.0, 0.0))
            result.append(p);
    }
    return result;
}

// Point for point and bit for bit the same polygons.
bool sameBits(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a.at(i), &b.at(i), sizeof(QPointF)) != 0)
            return false;
    }
    return true;
}

// Step for step and bit for bit the same points; the first step that differs otherwise.
int firstDifferentStep(const QVector<RegionPoint> &a, const QVector<RegionPoint> &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        const RegionPoint &p = a.at(i);
        const RegionPoint &q = b.at(i);
        if (p.vertex != q.vertex || p.derived != q.derived || p.distance != q.distance
            || std::memcmp(&p.angle, &q.angle, sizeof p.angle) != 0
            || std::memcmp(&p.position, &q.position, sizeof p.position) != 0)
            return i;
    }
    return a.size() == b.size() ? -1 : qMin(a.size(), b.size());
}

} // namespace

class TestRegionPolygonType : public QObject
{
    Q_OBJECT

private slots:
    void stepIndexOfCoversFieldOfView_data();
    void stepIndexOfCoversFieldOfView();
    void normalizeClampsAndTrims();
    void normalizeSharedPointsAsOwnPoints_data();
    void normalizeSharedPointsAsOwnPoints();
    void addControlPointRedrawsNeighbourSegments();
    void typedVertexKeepsItsWholeDistance();
    void removeControlPointJoinsNeighbours();
    void removeControlPointDropsStepsMissingTheSegment();
    void moveControlPointFollowsTarget();
    void pointsOutsideFieldOfViewChangeNothing();
    void addLineBeyondOutlinePushesOut();
    void addLineInsideOutlineChangesNothing();
    void removeLineCutsBack();
    void addCircleMarksEveryTenthStep();
    void removeCircleAroundScannerCutsToCircle();
    void addSquareJoinsCornersWithoutClosing();
    void arcThroughFieldOfViewEdges();
    void tinySweepIsFullCircle();
    void shapesFlattenAsTheLibraryDoes();
    void painterPathHoldsSteps();
    void resultsDoNotDependOnStepOrder();
    void editsMeetKnownGeometry_data();
    void editsMeetKnownGeometry();
};

void TestRegionPolygonType::stepIndexOfCoversFieldOfView_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("expected");

    QTest::newRow("first step") << 135.0 << 0;
    QTest::newRow("last step") << -135.0 << 1080;
    QTest::newRow("just inside the first step") << 135.12 << 0;
    QTest::newRow("beyond the first step") << 135.2 << -1;
    QTest::newRow("near the lower edge of the last step") << -135.12 << 1080;
    QTest::newRow("beyond the last step") << -135.2 << -1;
    QTest::newRow("straight ahead") << 0.0 << 540;
    QTest::newRow("within a step's width") << 90.1 << 180;
    QTest::newRow("behind the scanner") << 180.0 << -1;
}

void TestRegionPolygonType::stepIndexOfCoversFieldOfView()
{
    QFETCH(double, angle);
    QFETCH(int, expected);
    const RegionPolygonType polygon;
    QCOMPARE(polygon.stepIndexOf(RegionFixtures::grid(), pointAt(1000, angle)), expected);
}

void TestRegionPolygonType::normalizeClampsAndTrims()
{
    RegionPolygonType polygon;

    QVector<RegionPoint> noVertex = RegionFixtures::outline(2000, 100, 200);
    noVertex[100].vertex = false;
    noVertex[200].vertex = false;
    for (const RegionPoint &point : polygon.normalize(noVertex))
        QCOMPARE(point.distance, 0);

    QVector<RegionPoint> points = RegionFixtures::grid();
    for (int i = 50; i <= 300; ++i)
        points[i].setDistance(3000);
    points[100].vertex = true;
    points[250].vertex = true;
    polygon.setMaxRange(2500.7);
    const QVector<RegionPoint> result = polygon.normalize(points);
    QCOMPARE(result.at(99).distance, 0);
    QCOMPARE(result.at(100).distance, 2500);
    QCOMPARE(result.at(250).distance, 2500);
    QCOMPARE(result.at(251).distance, 0);
    QCOMPARE(RegionFixtures::vertexSteps(result), (QVector<int> { 100, 250 }));
    QVERIFY(qAbs(result.at(175).position.y() + 2500 * std::sin(RegionFixtures::angleOf(175) * M_PI / 180)) < 1e-6);

    // A region whose maximum range was never set is not cut down to nothing.
    polygon.setMaxRange(0);
    QCOMPARE(polygon.normalize(points).at(175).distance, 3000);

    // A distance below 0 (written straight into a point) is raised to 0.
    QVector<RegionPoint> negative = RegionFixtures::outline(2000, 100, 200);
    negative[150].distance = -40;
    negative[150].derived = false;
    const RegionPoint raised = polygon.normalize(negative).at(150);
    QCOMPARE(raised.distance, 0);
    QCOMPARE(raised.position, QPointF(0.0, 0.0));
}

// Points shared with a copy are normalized exactly as points of their own, and the copy keeps
// its points.
void TestRegionPolygonType::normalizeSharedPointsAsOwnPoints_data()
{
    QTest::addColumn<QVector<RegionPoint>>("points");
    QTest::addColumn<double>("maxRange");

    const QVector<RegionPoint> outline = RegionFixtures::outline(2000, 100, 200);
    auto changed = [&outline](auto change) {
        QVector<RegionPoint> points = outline;
        change(points);
        return points;
    };
    QTest::newRow("normal outline") << outline << 2500.0;
    QTest::newRow("clear grid") << RegionFixtures::grid() << 2500.0;
    QTest::newRow("outline at the range") << outline << 2000.0;
    QTest::newRow("outline a millimetre beyond the range") << outline << 1999.9;
    QTest::newRow("outline beyond the range") << outline << 1500.7;
    QTest::newRow("range below a millimetre") << outline << 0.5;
    QTest::newRow("range never set") << outline << 0.0;
    QTest::newRow("exact position") << changed([](QVector<RegionPoint> &p) {
        p[150].setPosition(RegionPoint::polarPoint(2000.5, p[150].angle));
    }) << 2500.0;
    QTest::newRow("negative distance") << changed([](QVector<RegionPoint> &p) { p[150].distance = -3; }) << 2500.0;
    QTest::newRow("vertex at distance 0") << changed([](QVector<RegionPoint> &p) {
        p[150].setDistance(0);
        p[150].vertex = true;
    }) << 2500.0;
    QTest::newRow("distance before the first vertex") << changed([](QVector<RegionPoint> &p) {
        p[50].setDistance(700);
    }) << 2500.0;
    QTest::newRow("distance after the last vertex") << changed([](QVector<RegionPoint> &p) {
        p[1080].setDistance(700);
    }) << 2500.0;
    QTest::newRow("distances without vertex") << changed([](QVector<RegionPoint> &p) {
        p[100].vertex = false;
        p[200].vertex = false;
    }) << 2500.0;
    QTest::newRow("vertex on the first and last step") << changed([](QVector<RegionPoint> &p) {
        p[0].setDistance(900);
        p[0].vertex = true;
        p[1080].setDistance(900);
        p[1080].vertex = true;
    }) << 2500.0;
}

void TestRegionPolygonType::normalizeSharedPointsAsOwnPoints()
{
    QFETCH(QVector<RegionPoint>, points);
    QFETCH(double, maxRange);

    RegionPolygonType polygon;
    polygon.setMaxRange(maxRange);
    QVector<RegionPoint> shared = points;
    const QVector<RegionPoint> copy = shared;
    QVector<RegionPoint> own(points.cbegin(), points.cend());
    QVERIFY(shared.isSharedWith(copy));
    QVERIFY(!own.isSharedWith(points));

    polygon.normalizeInPlace(shared);
    polygon.normalizeInPlace(own);
    QCOMPARE(firstDifferentStep(shared, own), -1);
    QCOMPARE(firstDifferentStep(copy, points), -1);
}

void TestRegionPolygonType::addControlPointRedrawsNeighbourSegments()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> before = RegionFixtures::outline(2000, 100, 700);
    const QVector<RegionPoint> after = polygon.addControlPoint(before, pointAt(3000, RegionFixtures::angleOf(400)));

    QCOMPARE(RegionFixtures::vertexSteps(after), (QVector<int> { 100, 400, 700 }));
    QCOMPARE(after.at(400).distance, 3000);
    for (int step = 101; step < 700; ++step) {
        const int end = step < 400 ? 100 : 700;
        QVERIFY2(distanceFromLine(after.at(step).position, after.at(400).position, after.at(end).position) < 1.5,
                 qPrintable(QString::number(step)));
    }
    for (int step : { 0, 99, 701, 1080 })
        QCOMPARE(after.at(step), before.at(step));
    QCOMPARE(after.at(100), before.at(100));

    // A vertex right beside another: its neighbours are 100 and 400, so only steps 101 to 398
    // are redrawn and everything from 400 on stays as it was.
    const QVector<RegionPoint> beside = polygon.addControlPoint(after, pointAt(2500, RegionFixtures::angleOf(399)));
    QCOMPARE(RegionFixtures::vertexSteps(beside), (QVector<int> { 100, 399, 400, 700 }));
    QCOMPARE(beside.at(399).distance, 2500);
    for (int step = 400; step < beside.size(); ++step)
        QVERIFY2(beside.at(step) == after.at(step), qPrintable(QString::number(step)));
    for (int step = 101; step < 399; ++step)
        QVERIFY2(distanceFromLine(beside.at(step).position, beside.at(399).position, beside.at(100).position) < 1.5,
                 qPrintable(QString::number(step)));
}

// A vertex given at a whole distance (typed into the point table) keeps that distance at every
// step's angle, though the plane point's length may come out a hair short of it.
void TestRegionPolygonType::typedVertexKeepsItsWholeDistance()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> grid = RegionFixtures::grid();
    for (int step = 0; step < RegionFixtures::StepCount; ++step) {
        for (const int distance : { 1000, 2345, 4321, 19999 }) {
            const QVector<RegionPoint> after = polygon.addControlPoint(grid, pointAt(distance, RegionFixtures::angleOf(step)));
            QVERIFY2(after.at(step).distance == distance && after.at(step).vertex,
                     qPrintable(QStringLiteral("step %1: %2 for %3").arg(step).arg(after.at(step).distance).arg(distance)));
        }
    }
}

void TestRegionPolygonType::removeControlPointJoinsNeighbours()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> withMiddle =
        polygon.addControlPoint(RegionFixtures::outline(2000, 100, 700), pointAt(3000, RegionFixtures::angleOf(400)));
    const QVector<RegionPoint> after = polygon.removeControlPoint(withMiddle, withMiddle.at(400).position);

    QCOMPARE(RegionFixtures::vertexSteps(after), (QVector<int> { 100, 700 }));
    for (int step = 101; step < 700; ++step) {
        QVERIFY(distanceFromLine(after.at(step).position, after.at(100).position, after.at(700).position) < 1.5);
        QVERIFY(after.at(step).distance < withMiddle.at(step).distance || step == 101 || step == 699);
    }
}

void TestRegionPolygonType::removeControlPointDropsStepsMissingTheSegment()
{
    // The neighbours at +130 and -130 degrees are joined behind the scanner: no ray in the
    // field of view meets that segment, so every step between them drops to 0.
    const RegionPolygonType polygon;
    QVector<RegionPoint> points = RegionFixtures::outline(2000, 20, 1060);
    points[540].vertex = true;
    const QVector<RegionPoint> after = polygon.removeControlPoint(points, points.at(540).position);
    QCOMPARE(after.at(20).distance, 2000);
    QCOMPARE(after.at(1060).distance, 2000);
    for (int step = 21; step < 1060; ++step)
        QCOMPARE(after.at(step).distance, 0);
}

void TestRegionPolygonType::moveControlPointFollowsTarget()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> points =
        polygon.addControlPoint(RegionFixtures::outline(2000, 100, 700), pointAt(3000, RegionFixtures::angleOf(400)));
    int step = 400;
    const QVector<RegionPoint> moved = polygon.moveControlPoint(points, step, pointAt(2500, RegionFixtures::angleOf(450)));
    QCOMPARE(step, 450);
    QCOMPARE(RegionFixtures::vertexSteps(moved), (QVector<int> { 100, 450, 700 }));
    QCOMPARE(moved.at(450).distance, 2500);
}

void TestRegionPolygonType::pointsOutsideFieldOfViewChangeNothing()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> points = RegionFixtures::outline(2000, 100, 700);

    QCOMPARE(polygon.addControlPoint(points, pointAt(1000, 180.0)), points);
    QCOMPARE(polygon.addControlPoint(points, pointAt(1000, -135.2)), points);
    QCOMPARE(polygon.removeControlPoint(points, pointAt(1000, 160.0)), points);

    int step = 100;
    QCOMPARE(polygon.moveControlPoint(points, step, pointAt(1500, 170.0)), points);
    QCOMPARE(step, 100);

    // A line behind the scanner, between +170 and -170 degrees.
    const QLineF behind(QPointF(-3000, -500), QPointF(-3000, 500));
    QCOMPARE(polygon.addLine(points, behind), points);
    QCOMPARE(polygon.removeLine(points, behind), points);
}

void TestRegionPolygonType::addLineBeyondOutlinePushesOut()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> before = RegionFixtures::outline(1000, 100, 980);
    const QVector<RegionPoint> after = polygon.addLine(before, QLineF(QPointF(-1000, -3000), QPointF(1000, -3000)));

    // The rays between 108.43 and 71.57 degrees (steps 107 to 253) meet the line.
    for (int step = 107; step <= 253; ++step) {
        const double expected = RegionFixtures::distanceToHorizontal(step, -3000);
        QVERIFY2(qAbs(after.at(step).distance - expected) <= 1.0, qPrintable(QString::number(step)));
    }
    QCOMPARE(after.at(106).distance, 1000);
    QCOMPARE(after.at(254).distance, 1000);
    QCOMPARE(RegionFixtures::vertexSteps(after), (QVector<int> { 100, 106, 107, 253, 254, 980 }));
}

void TestRegionPolygonType::addLineInsideOutlineChangesNothing()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> before = RegionFixtures::outline(5000, 100, 980);
    QCOMPARE(polygon.addLine(before, QLineF(QPointF(-1000, -3000), QPointF(1000, -3000))), before);

    // The same for a circle between the scanner and the outline: 2500 to 3500 mm straight
    // ahead, inside the outline at 5000 mm.
    QCOMPARE(polygon.addCircle(before, QPointF(0, -3000), 500), before);
    QCOMPARE(polygon.addArc(before, QPointF(0, -3000), 500, 30, 30), before);
}

void TestRegionPolygonType::removeLineCutsBack()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> before = RegionFixtures::outline(5000, 100, 980);
    const QVector<RegionPoint> after = polygon.removeLine(before, QLineF(QPointF(-1000, -3000), QPointF(1000, -3000)));

    for (int step = 107; step <= 253; ++step) {
        const double expected = RegionFixtures::distanceToHorizontal(step, -3000);
        QVERIFY(qAbs(after.at(step).distance - expected) <= 1.0);
    }
    QCOMPARE(after.at(106).distance, 5000);
    QCOMPARE(after.at(254).distance, 5000);
    QCOMPARE(RegionFixtures::vertexSteps(after), (QVector<int> { 100, 106, 107, 253, 254, 980 }));

    // Cutting with a line beyond the outline changes nothing.
    QCOMPARE(polygon.removeLine(before, QLineF(QPointF(-1000, -6000), QPointF(1000, -6000))), before);
}

void TestRegionPolygonType::addCircleMarksEveryTenthStep()
{
    const RegionPolygonType polygon;
    const QVector<RegionPoint> after = polygon.addCircle(RegionFixtures::grid(), QPointF(0, -3000), 500);

    // Tangent rays at 90 +- 9.59 degrees: steps 142 to 218.
    QVector<int> hit;
    for (int step = 0; step < after.size(); ++step) {
        if (after.at(step).distance > 0)
            hit.append(step);
    }
    QVERIFY(!hit.isEmpty());
    const int first = hit.first();
    const int last = hit.last();
    QVERIFY(qAbs(first - 142) <= 1);
    QVERIFY(qAbs(last - 218) <= 1);
    QCOMPARE(hit.size(), last - first + 1);
    for (int step = first + 3; step <= last - 3; ++step)
        QVERIFY2(qAbs(after.at(step).distance - farSideOfCircle(step, 3000, 500)) <= 2.0,
                 qPrintable(QString::number(step)));

    QVector<int> expectedVertices { first };
    for (int step = first + 1; step < last; ++step) {
        if (step % 10 == 0)
            expectedVertices.append(step);
    }
    expectedVertices.append(last);
    QCOMPARE(RegionFixtures::vertexSteps(after), expectedVertices);
}

void TestRegionPolygonType::removeCircleAroundScannerCutsToCircle()
{
    const RegionPolygonType polygon;
    QVector<RegionPoint> before = RegionFixtures::outline(3000, 0, 1080);
    for (int step = 500; step <= 580; ++step)
        before[step].setDistance(1500);
    const QVector<RegionPoint> after = polygon.removeCircle(before, QPointF(0, 0), 2000);

    for (int step = 0; step < after.size(); ++step) {
        if (step >= 500 && step <= 580) {
            QCOMPARE(after.at(step).distance, 1500);
        } else {
            QVERIFY2(after.at(step).distance >= 1998 && after.at(step).distance <= 2000,
                     qPrintable(QString::number(step)));
        }
    }
    const QVector<int> vertices = RegionFixtures::vertexSteps(after);
    for (int step : { 0, 10, 490, 499, 500, 580, 581, 590, 1080 })
        QVERIFY2(vertices.contains(step), qPrintable(QString::number(step)));
    QVERIFY(!vertices.contains(540)); // inside the circle, not in a cut run
}

void TestRegionPolygonType::addSquareJoinsCornersWithoutClosing()
{
    const RegionPolygonType polygon;
    // Three sides of a square in front of the scanner; the open side faces it.
    const QVector<QPointF> corners { QPointF(-1000, -2000), QPointF(-1000, -4000), QPointF(1000, -4000),
                                     QPointF(1000, -2000) };
    const QVector<RegionPoint> after = polygon.addSquare(RegionFixtures::grid(), corners);
    const int ahead = RegionFixtures::stepOf(90.0);
    QVERIFY(qAbs(after.at(ahead).distance - 4000) <= 1);
    // Rays passing the left side below the top meet the side at x = -1000.
    const int side = RegionFixtures::stepOf(110.0);
    QVERIFY(qAbs(after.at(side).distance - 1000 / std::cos(70.0 * M_PI / 180)) <= 1.0);
    // Rays through the open side towards the scanner meet nothing there.
    QCOMPARE(after.at(RegionFixtures::stepOf(120.0)).distance, 0);

    QCOMPARE(polygon.addSquare(RegionFixtures::grid(), { QPointF(0, -1000) }), RegionFixtures::grid());
}

void TestRegionPolygonType::arcThroughFieldOfViewEdges()
{
    // Start 120, end 240: the sector behind the scanner, which the steps see only near +-135.
    const RegionPolygonType polygon;
    const QVector<RegionPoint> after = polygon.addArc(RegionFixtures::grid(), QPointF(0, 0), 3000, 120, 240);

    for (int step = 0; step < after.size(); ++step) {
        const int distance = after.at(step).distance;
        if (step <= 59 || step >= 1021)
            QVERIFY2(distance >= 2998 && distance <= 3000, qPrintable(QString::number(step)));
        else if (step >= 62 && step <= 1018)
            QCOMPARE(distance, 0);
    }
    const QVector<int> vertices = RegionFixtures::vertexSteps(after);
    for (int step : { 0, 10, 50, 1030, 1080 })
        QVERIFY(vertices.contains(step));
}

void TestRegionPolygonType::tinySweepIsFullCircle()
{
    const QRectF circle = RegionPolygonType::circlePolygon(QPointF(100, -200), 1500).boundingRect();
    QCOMPARE(RegionPolygonType::arcPolygon(QPointF(100, -200), 1500, 30, 30).boundingRect(), circle);
    QCOMPARE(RegionPolygonType::arcPolygon(QPointF(100, -200), 1500, 30, 30.2).boundingRect(), circle);
    QVERIFY(RegionPolygonType::arcPolygon(QPointF(100, -200), 1500, 30, 30.3).boundingRect() != circle);

    const RegionPolygonType polygon;
    const QVector<RegionPoint> after = polygon.addArc(RegionFixtures::grid(), QPointF(0, 0), 3000, 10, 10.2);
    for (const RegionPoint &point : after)
        QVERIFY(point.distance >= 2998 && point.distance <= 3000);

    // Off the scanner too an arc back to its own start is the whole circle, with no edge from
    // its centre: the scanner lies inside the circle about (0, -500) of 2000 mm, and every step
    // is cut back to where its ray leaves the circle, 500 sin(a) + sqrt(2000^2 - (500 cos(a))^2)
    // away (1936.5 mm at 0 degrees, 2500 mm straight ahead).
    const QVector<RegionPoint> cut =
        polygon.removeArc(RegionFixtures::outline(3000, 0, 1080), QPointF(0, -500), 2000, 30, 30);
    for (int step = 0; step < cut.size(); ++step) {
        const double a = RegionFixtures::angleOf(step) * M_PI / 180.0;
        const double leaves = 500 * std::sin(a) + std::sqrt(2000.0 * 2000.0 - 500 * std::cos(a) * 500 * std::cos(a));
        QVERIFY2(cut.at(step).distance >= leaves - 2 && cut.at(step).distance <= leaves + 1,
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(cut.at(step).distance)));
    }
}

void TestRegionPolygonType::shapesFlattenAsTheLibraryDoes()
{
    // Edits cast their rays against these polygons, so every point must be the library's to the
    // last bit: circles and arcs from a hair's breadth (chords under 1 mm) to far beyond any
    // range (halved the most), on whole and fractional centres.
    QRandomGenerator random(20261213);
    const QVector<double> radii{ 0.0, 1e-9, 0.01, 0.3, 0.5, 1.0, 2.5, 40.0, 500.0, 3000.0, 10000.0, 65535.0, 1e7 };
    int flattened = 0;
    for (int round = 0; round < 600; ++round) {
        const QPointF centre = round % 3 == 0
            ? QPointF(random.bounded(-20000, 20000), random.bounded(-20000, 20000))
            : QPointF(random.generateDouble() * 40000 - 20000, random.generateDouble() * 40000 - 20000);
        const double radius = round < radii.size() ? radii.at(round)
            : std::ldexp(random.generateDouble() + 0.5, random.bounded(-4, 22));
        const double start = round % 4 == 0 ? random.bounded(360) : random.generateDouble() * 720 - 360;
        const double end = round % 5 == 0 ? start + random.generateDouble() * 0.3 : random.generateDouble() * 360;
        const QPolygonF circle = RegionPolygonType::circlePolygon(centre, radius);
        QVERIFY2(sameBits(circle, libraryCircle(centre, radius)),
                 qPrintable(QStringLiteral("circle about %1, %2 of %3").arg(centre.x()).arg(centre.y()).arg(radius)));
        QVERIFY2(sameBits(RegionPolygonType::arcPolygon(centre, radius, start, end),
                          libraryArc(centre, radius, start, end)),
                 qPrintable(QStringLiteral("arc about %1, %2 of %3 from %4 to %5")
                                .arg(centre.x()).arg(centre.y()).arg(radius).arg(start).arg(end)));
        flattened += circle.size();
    }
    // The cases reach deep halvings (a circle of 10000 mm alone has hundreds of points).
    QVERIFY(flattened > 600 * 100);
}

void TestRegionPolygonType::painterPathHoldsSteps()
{
    RegionPolygonType polygon;
    const QVector<RegionPoint> points = RegionFixtures::outline(2000, 100, 110);
    QCOMPARE(polygon.painterPath(points).elementCount(), points.size() + 2);

    polygon.setStepsFactor(2);
    const QPainterPath stepped = polygon.painterPath(points);
    QCOMPARE(stepped.elementCount(), 2 * (points.size() - 1) + 1 + 2);
    // Element 0 is the origin; step 100 is held over its two half-steps.
    const QPointF held(stepped.elementAt(202).x, stepped.elementAt(202).y);
    const QPointF expected = pointAt(2000, RegionFixtures::angleOf(100) - 0.125);
    QVERIFY(qAbs(held.x() - expected.x()) < 1e-6 && qAbs(held.y() - expected.y()) < 1e-6);
    QVERIFY(polygon.painterPath({}).isEmpty());
}

void TestRegionPolygonType::resultsDoNotDependOnStepOrder()
{
    // Every step's distance comes from its own ray alone, so the same shapes on the grid in
    // reverse order (ascending angles) must give the same distances step for step.
    const RegionPolygonType polygon;
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    QVector<RegionPoint> reversed = outline;
    std::reverse(reversed.begin(), reversed.end());

    QRandomGenerator random(20240307);
    for (int round = 0; round < 40; ++round) {
        const QPointF a(random.bounded(-6000, 6000), random.bounded(-6000, 6000));
        const QPointF b(random.bounded(-6000, 6000), random.bounded(-6000, 6000));
        const double radius = random.bounded(200, 4000);
        const double start = random.bounded(360);
        const double end = random.bounded(360);
        const QVector<QVector<RegionPoint>> forward {
            polygon.addLine(outline, QLineF(a, b)), polygon.removeLine(outline, QLineF(a, b)),
            polygon.addCircle(outline, a, radius), polygon.removeCircle(outline, a, radius),
            polygon.addArc(outline, b, radius, start, end), polygon.removeArc(outline, b, radius, start, end),
        };
        const QVector<QVector<RegionPoint>> backward {
            polygon.addLine(reversed, QLineF(a, b)), polygon.removeLine(reversed, QLineF(a, b)),
            polygon.addCircle(reversed, a, radius), polygon.removeCircle(reversed, a, radius),
            polygon.addArc(reversed, b, radius, start, end), polygon.removeArc(reversed, b, radius, start, end),
        };
        for (int shape = 0; shape < forward.size(); ++shape) {
            const QVector<RegionPoint> &f = forward.at(shape);
            const QVector<RegionPoint> &r = backward.at(shape);
            // Normalisation trims at the outermost vertices, which the two orders may mark
            // differently; compare the raw cast inside both outlines' vertex spans.
            const QVector<int> fv = RegionFixtures::vertexSteps(f);
            QVector<int> rv;
            for (int v : RegionFixtures::vertexSteps(r))
                rv.prepend(r.size() - 1 - v);
            if (fv.isEmpty() || rv.isEmpty()) {
                QCOMPARE(fv.isEmpty(), rv.isEmpty());
                continue;
            }
            const int from = std::max(fv.first(), rv.first());
            const int to = std::min(fv.last(), rv.last());
            for (int step = from; step <= to; ++step)
                QCOMPARE(f.at(step).distance, r.at(r.size() - 1 - step).distance);
        }
    }
}

// Distances worked out by hand: a circle about the scanner is its radius at every step; a
// horizontal line 3000 mm ahead is 3000 / sin(angle) away; the far side of a circle of 500 mm
// 3000 mm ahead is 3500 mm straight ahead. The drawn circle is a polygon flattened from four
// cubic curves, which stray up to 0.03 % outside the circle, and its chords fall inside it: a
// step may land up to 2 mm inside, and 3 mm outside a circle of 10000 mm.
void TestRegionPolygonType::editsMeetKnownGeometry_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QVector<int>>("steps");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QVector<int> everyStep;
    for (int step = 0; step < RegionFixtures::StepCount; ++step)
        everyStep.append(step);
    const QPointF scanner(0, 0);
    QTest::newRow("circle of 500 about the scanner") << "add circle" << scanner << 500.0 << everyStep << 498 << 500;
    QTest::newRow("circle of 3000 about the scanner") << "add circle" << scanner << 3000.0 << everyStep << 2998 << 3000;
    QTest::newRow("circle of 10000 about the scanner") << "add circle" << scanner << 10000.0 << everyStep << 9998 << 10003;
    QTest::newRow("5000 cut back to 3000") << "remove circle" << scanner << 3000.0 << everyStep << 2998 << 3000;
    QTest::newRow("5000 cut back to 500") << "remove circle" << scanner << 500.0 << everyStep << 498 << 500;
    QTest::newRow("line, straight ahead") << "add line" << scanner << 0.0 << QVector<int>{ 180 } << 3000 << 3000;
    QTest::newRow("line, 45 degrees") << "add line" << scanner << 0.0 << QVector<int>{ 0, 360 } << 4242 << 4242;
    QTest::newRow("line, 37 degrees") << "add line" << scanner << 0.0 << QVector<int>{ 392 } << 4984 << 4984;
    QTest::newRow("line, 60 degrees") << "add line" << scanner << 0.0 << QVector<int>{ 300 } << 3464 << 3464;
    QTest::newRow("line missed at 36.75 degrees") << "add line" << scanner << 0.0 << QVector<int>{ 393, 540, 900 } << 0 << 0;
    QTest::newRow("circle ahead, far side") << "add circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 180 } << 3498 << 3500;
    QTest::newRow("circle ahead, 85 degrees") << "add circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 200, 160 } << 3412 << 3414;
    QTest::newRow("circle ahead, missed") << "add circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 0, 100, 260, 1080 } << 0 << 0;
    // Cutting stops at the first crossing along the ray: the near side of the same circle,
    // 2500 mm straight ahead and 3000 cos 5 - sqrt(500^2 - (3000 sin 5)^2) = 2562.4 mm at 85
    // degrees; its chords lie inside the circle, so a step may land up to 2 mm beyond it.
    QTest::newRow("circle ahead, cut to near side") << "remove circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 180 } << 2499 << 2502;
    QTest::newRow("circle ahead, near side at 85 degrees") << "remove circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 200, 160 } << 2561 << 2564;
    QTest::newRow("circle ahead, missed by the cut") << "remove circle" << QPointF(0, -3000) << 500.0 << QVector<int>{ 0, 100, 260, 1080 } << 5000 << 5000;
}

void TestRegionPolygonType::editsMeetKnownGeometry()
{
    QFETCH(QString, edit);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(QVector<int>, steps);
    QFETCH(int, low);
    QFETCH(int, high);

    const RegionPolygonType polygon;
    QVector<RegionPoint> after;
    if (edit == QLatin1String("add circle"))
        after = polygon.addCircle(RegionFixtures::grid(), centre, radius);
    else if (edit == QLatin1String("remove circle"))
        after = polygon.removeCircle(RegionFixtures::outline(5000, 0, 1080), centre, radius);
    else
        after = polygon.addLine(RegionFixtures::grid(), QLineF(QPointF(-4000, -3000), QPointF(4000, -3000)));
    QCOMPARE(after.size(), RegionFixtures::StepCount);
    for (const int step : steps) {
        const int distance = after.at(step).distance;
        QVERIFY2(distance >= low && distance <= high,
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(distance)));
        // The step keeps its angle, and its position lies on its ray at its distance.
        QCOMPARE(after.at(step).angle, RegionFixtures::angleOf(step));
        QVERIFY(qAbs(std::hypot(after.at(step).position.x(), after.at(step).position.y()) - distance) < 1.0);
    }
}

QTEST_GUILESS_MAIN(TestRegionPolygonType)
#include "tst_regionpolygontype.moc"
