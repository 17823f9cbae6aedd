/*
 * Checks ShapeEdgeIndex against a plain reference that tests each edge of a shape. Every test
 * builds an index from one polygon and one grid of RegionPoints, asks it about lines or points,
 * and compares the answers with RegionPolygonType or QPolygonF. Queries along a line also take a
 * step number, the position of a grid point in the vector, and the tests pass the step whose
 * direction the line follows or nearly follows. Several grids are run one after another in a
 * chosen order, because an index may take over directions from the grid before it.
 */
#include "model/regions/regionpolygontype.h"
#include "model/regions/shapeedgeindex.h"

#include "regionfixtures.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

// The index must give exactly what testing every edge gives: the same crossings, the same
// nearest and farthest, the same inside answers as QPolygonF.
class TestShapeEdgeIndex : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function ending in _data first and then calls the test of the same name
    // once for each row it added.
    void matchesTestingEveryEdge_data();
    void matchesTestingEveryEdge();
    void containsMatchesQPolygonF();
    void nullLineMeetsNothing();
    void anotherGridOfTheSameSize();
    void linesFromTheOriginMatchTestingEveryEdge_data();
    void linesFromTheOriginMatchTestingEveryEdge();
};

void TestShapeEdgeIndex::matchesTestingEveryEdge_data()
{
    // The column name has to equal the variable name in QFETCH, which looks the value up by that
    // name.
    QTest::addColumn<QPolygonF>("shape");

    // Two points give an open shape with no inside, so only its crossings matter.
    QTest::newRow("line") << QPolygonF(QVector<QPointF> { QPointF(-1000, -3000), QPointF(1000, -3500) });
    // This line passes exactly through the origin, where every tested ray starts.
    QTest::newRow("line through the scanner") << QPolygonF(QVector<QPointF> { QPointF(-2000, 2000), QPointF(2000, -2000) });
    QTest::newRow("circle ahead") << RegionPolygonType::circlePolygon(QPointF(0, -3000), 500);
    // The centre lies about 361 from the origin, well within the radius of 4000, so rays start
    // inside this shape. The circle in the row before leaves the origin outside.
    QTest::newRow("circle around the scanner") << RegionPolygonType::circlePolygon(QPointF(300, -200), 4000);
    QTest::newRow("sector behind") << RegionPolygonType::arcPolygon(QPointF(0, 0), 3000, 120, 240);
    QTest::newRow("sector off centre") << RegionPolygonType::arcPolygon(QPointF(-500, 800), 2500, 30, 200);
    QTest::newRow("square") << QPolygonF(QVector<QPointF> { QPointF(-1000, -2000), QPointF(-1000, -4000),
                                                           QPointF(1000, -4000), QPointF(1000, -2000) });
}

void TestShapeEdgeIndex::matchesTestingEveryEdge()
{
    QFETCH(QPolygonF, shape);

    QVector<RegionPoint> points = RegionFixtures::outline(2500, 0, 1080);
    // Every seventh point gets its own distance, 1000 at step 0, 1091 at step 7 and so on, so
    // neighbouring lines to the points end at different depths.
    for (int i = 0; i < points.size(); i += 7)
        points[i].setDistance(1000 + 13 * i);
    const ShapeEdgeIndex index(shape, points);

    for (int step = 0; step < points.size(); ++step) {
        // The length only has to carry the ray far past the shapes, whose coordinates stay within
        // a few thousand.
        const QLineF ray = index.ray(step, 2147483647.0);
        QCOMPARE(ray, QLineF::fromPolar(2147483647.0, points.at(step).angle));
        // Each step is asked twice: with the long ray, and with the short line that stops at the
        // grid point and may end before it reaches the shape.
        for (const QLineF &line : { ray, QLineF(QPointF(0, 0), points.at(step).position) }) {
            // The reference result from all edges. meetsNothingAlong() is held to one direction
            // only: if it says true this list must be empty, while false promises nothing.
            const QVector<QPointF> all = RegionPolygonType::rayIntersections(line, shape);
            // A step that files no edge meets nothing along its ray.
            if (index.meetsNothingAlong(line, step))
                QVERIFY(all.isEmpty());
            const ShapeEdgeIndex::Crossings found = index.crossings(line, step);
            QCOMPARE(found.found, !all.isEmpty());
            QCOMPARE(index.crosses(line, step), RegionPolygonType::crossesShape(line, shape));
            if (!all.isEmpty()) {
                const QPair<QPointF, QPointF> expected = RegionPolygonType::nearestAndFarthest(all);
                QCOMPARE(found.nearest, expected.first);
                QCOMPARE(found.farthest, expected.second);
            }
        }
    }
}

void TestShapeEdgeIndex::containsMatchesQPolygonF()
{
    // The fixed seed gives the same points in each run, so a failure can be repeated.
    QRandomGenerator random(4711);
    const QVector<QPolygonF> shapes {
        RegionPolygonType::circlePolygon(QPointF(0, -3000), 500),
        RegionPolygonType::circlePolygon(QPointF(300, -200), 4000),
        RegionPolygonType::arcPolygon(QPointF(-500, 800), 2500, 30, 200),
    };
    for (const QPolygonF &shape : shapes) {
        const ShapeEdgeIndex index(shape, RegionFixtures::grid());
        // The margin of 100 on each side makes sure that points outside the shape are drawn as
        // well.
        const QRectF bounds = shape.boundingRect().adjusted(-100, -100, 100, 100);
        for (int i = 0; i < 5000; ++i) {
            const QPointF p(bounds.left() + random.generateDouble() * bounds.width(),
                            bounds.top() + random.generateDouble() * bounds.height());
            QCOMPARE(index.contains(p), shape.containsPoint(p, Qt::WindingFill));
        }
        // Random points hardly ever hit the outline. The corners do, and there the answer depends
        // on how ties on an edge are decided, which must agree with QPolygonF too.
        for (const QPointF &vertex : shape)
            QCOMPARE(index.contains(vertex), shape.containsPoint(vertex, Qt::WindingFill));
    }
}

void TestShapeEdgeIndex::nullLineMeetsNothing()
{
    const QPolygonF circle = RegionPolygonType::circlePolygon(QPointF(0, 0), 1000);
    const ShapeEdgeIndex index(circle, RegionFixtures::grid());
    // The origin is the centre of the circle, so this line of no length lies inside the shape and
    // touches no edge. Step 10 has no special meaning.
    QVERIFY(!index.crosses(QLineF(QPointF(0, 0), QPointF(0, 0)), 10));
    QVERIFY(!index.crossings(QLineF(QPointF(0, 0), QPointF(0, 0)), 10).found);
}

// An index keeps the step directions of the grid before it when the angles are the same; a
// grid of as many steps at other, unevenly spaced angles gets its own directions and filing.
void TestShapeEdgeIndex::anotherGridOfTheSameSize()
{
    const QPolygonF shape = RegionPolygonType::circlePolygon(QPointF(400, -2500), 1500);
    const QVector<RegionPoint> even = RegionFixtures::outline(2500, 0, 1080);
    QVector<RegionPoint> uneven = even;
    double angle = even.first().angle + 0.3;
    for (int i = 0; i < uneven.size(); ++i) {
        uneven[i].setPolar(uneven.at(i).distance, angle);
        // Three steps turn by 0.11 + 0.32 + 0.32 = 0.75 degrees, so the spacing changes from step
        // to step and a direction cannot be worked out from the first angle and a constant width.
        angle -= (i % 3 == 0) ? 0.11 : 0.32;
    }
    // Going from even to uneven and back catches directions kept from the previous grid merely
    // because the number of steps is equal.
    for (const QVector<RegionPoint> &points : { even, uneven, even }) {
        const ShapeEdgeIndex index(shape, points);
        int met = 0;
        for (int step = 0; step < points.size(); ++step) {
            const QLineF ray = index.ray(step, 100000.0);
            QCOMPARE(ray, QLineF::fromPolar(100000.0, points.at(step).angle));
            const QVector<QPointF> all = RegionPolygonType::rayIntersections(ray, shape);
            const ShapeEdgeIndex::Crossings found = index.crossings(ray, step);
            QCOMPARE(found.found, !all.isEmpty());
            if (!all.isEmpty()) {
                ++met;
                const QPair<QPointF, QPointF> expected = RegionPolygonType::nearestAndFarthest(all);
                QCOMPARE(found.nearest, expected.first);
                QCOMPARE(found.farthest, expected.second);
            }
        }
        // Without this the loop would also pass if no ray reached the circle and nothing had been
        // compared.
        QVERIFY(met > 0);
    }
}

namespace {

// Nearest and farthest point from the origin by their lengths; the first wins a tie.
QPair<QPointF, QPointF> firstNearestAndFarthest(const QVector<QPointF> &points)
{
    // Ties are judged on these rounded lengths. Another formula could round differently and so
    // pick another point.
    const auto length = [](const QPointF &p) { return std::sqrt(p.x() * p.x() + p.y() * p.y()); };
    // The list must not be empty, so callers check that first. With lengths 5, 3, 3, 5 the strict
    // comparisons below give the second point as nearest and the first as farthest.
    QPair<QPointF, QPointF> result(points.first(), points.first());
    double nearest = length(points.first());
    double farthest = nearest;
    for (const QPointF &p : points) {
        if (length(p) < nearest) {
            nearest = length(p);
            result.first = p;
        }
        if (length(p) > farthest) {
            farthest = length(p);
            result.second = p;
        }
    }
    return result;
}

} // namespace

void TestShapeEdgeIndex::linesFromTheOriginMatchTestingEveryEdge_data()
{
    // Takes over the column and all rows of the other test, then adds one of its own. Its doubled
    // first and last points make edges of no length.
    matchesTestingEveryEdge_data();
    QTest::newRow("chain with a repeated point")
        << QPolygonF(QVector<QPointF> { QPointF(-3000, -1000), QPointF(-3000, -1000), QPointF(0, -4000),
                                        QPointF(3000, -1000), QPointF(3000, -1000) });
}

// The answers an edit asks for every step, for lines that start at the scanner, are those of
// testing every edge: on the full grid, on a grid of as many steps at other angles (whose
// directions must not be those of the grid before), on ascending angles (nothing filed), and
// for ends along the step's ray as well as beside it.
void TestShapeEdgeIndex::linesFromTheOriginMatchTestingEveryEdge()
{
    QFETCH(QPolygonF, shape);

    const QVector<RegionPoint> even = RegionFixtures::outline(2500, 0, 1080);
    QVector<RegionPoint> uneven = even;
    QVector<RegionPoint> ascending = even;
    double angle = even.first().angle + 0.3;
    for (int i = 0; i < even.size(); ++i) {
        uneven[i].setPolar(1000 + 7 * i, angle);
        angle -= (i % 3 == 0) ? 0.11 : 0.32;
        // Negating the angles mirrors the grid and reverses the direction in which they run.
        ascending[i].setPolar(even.at(i).distance, -even.at(i).angle);
    }
    const double length = 2147483647.0;
    for (const QVector<RegionPoint> &points : { even, uneven, even, ascending }) {
        const ShapeEdgeIndex index(shape, points);
        for (int step = 0; step < points.size(); ++step) {
            const QPointF rayEnd = index.rayEnd(step, length);
            QCOMPARE(rayEnd, QLineF::fromPolar(length, points.at(step).angle).p2());
            const QPointF position = points.at(step).position;
            // Besides the ray and the grid point, the ends include a point slightly off the step's
            // direction and the origin itself, which makes a line of no length.
            for (const QPointF &end : { rayEnd, position, position + QPointF(37, -11), QPointF(0, 0) }) {
                const QVector<QPointF> all = RegionPolygonType::rayIntersections(QLineF(QPointF(0, 0), end), shape);
                if (index.meetsNothingFromOrigin(end, step))
                    QVERIFY(all.isEmpty());
                QCOMPARE(index.crossesFromOrigin(end, step), !all.isEmpty());
                const ShapeEdgeIndex::Crossings found = index.crossingsFromOrigin(end, step);
                QCOMPARE(found.found, !all.isEmpty());
                if (!all.isEmpty()) {
                    // Uses the local helper because the choice between equally distant crossings
                    // is part of what is compared, and it follows the order of the reference list.
                    const QPair<QPointF, QPointF> expected = firstNearestAndFarthest(all);
                    QCOMPARE(found.nearest, expected.first);
                    QCOMPARE(found.farthest, expected.second);
                }
            }
        }
    }
}

// Provides main() with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestShapeEdgeIndex)
#include "tst_shapeedgeindex.moc"
