/*
 * Checks the conversions between the user's coordinates, with x to the right and y ahead, and the
 * scene's, with x ahead and y to the left, along with angles, rotation and rounding to a step.
 * Each test is a pair: the function ending in _data fills a table, and its partner runs once per
 * row and fetches the values by column name. The rows share no state, so they can be added or
 * reordered freely. A column name must be the same in both functions, since QFETCH looks it up by
 * that name.
 */
#include <QtTest>

#include <cmath>

#include "areas/canvas/canvascoordinates.h"

class TestCanvasCoordinates : public QObject
{
    Q_OBJECT

private slots:
    void userAndScenePoints_data();
    void userAndScenePoints();
    void sceneToPolar_data();
    void sceneToPolar();
    void userAngleToScene_data();
    void userAngleToScene();
    void rotatePoint_data();
    void rotatePoint();
    void roundToStep_data();
    void roundToStep();
};

void TestCanvasCoordinates::userAndScenePoints_data()
{
    QTest::addColumn<QPointF>("user");
    QTest::addColumn<QPointF>("scene");
    // Kept apart from the user column because the round trip is not exact near zero: the way back
    // turns coordinates of size 1e-12 into 0 but leaves 2e-12 alone.
    QTest::addColumn<QPointF>("back");

    // Scene x is user y, and scene y is user x negated: (100, 200) becomes (200, -100).
    QTest::newRow("right and forward") << QPointF(100, 200) << QPointF(200, -100) << QPointF(100, 200);
    QTest::newRow("straight ahead") << QPointF(0, 1000) << QPointF(1000, 0) << QPointF(0, 1000);
    QTest::newRow("to the right") << QPointF(1000, 0) << QPointF(0, -1000) << QPointF(1000, 0);
    QTest::newRow("behind, left") << QPointF(-3.5, -7.25) << QPointF(-7.25, 3.5) << QPointF(-3.5, -7.25);
    QTest::newRow("origin") << QPointF(0, 0) << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("within 1e-12 of the origin")
        << QPointF(1e-12, -1e-12) << QPointF(-1e-12, -1e-12) << QPointF(0, 0);
    QTest::newRow("just beyond 1e-12 comes back")
        << QPointF(0, 2e-12) << QPointF(2e-12, 0) << QPointF(0, 2e-12);
}

void TestCanvasCoordinates::userAndScenePoints()
{
    QFETCH(QPointF, user);
    QFETCH(QPointF, scene);
    QFETCH(QPointF, back);

    // Compared exactly: QCOMPARE would take anything within 1e-12 of zero for zero.
    const QPointF toScene = userToScene(user);
    // A plain == also accepts -0.0 for 0.0, which negating a zero coordinate produces.
    QVERIFY(toScene.x() == scene.x() && toScene.y() == scene.y());
    const QPointF toUser = sceneToUser(toScene);
    QVERIFY2(toUser.x() == back.x() && toUser.y() == back.y(),
             qPrintable(QStringLiteral("(%1, %2)").arg(toUser.x()).arg(toUser.y())));
}

void TestCanvasCoordinates::sceneToPolar_data()
{
    QTest::addColumn<QPointF>("point");
    // When set, directions between behind and right come back as negative angles instead of values
    // above 270.
    QTest::addColumn<bool>("signedAngle");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("angle");

    // Ten units sideways at 1000 units distance. Just right of behind is 270.57 unsigned and
    // 270.57 - 360 = -89.43 signed; just left of behind is 269.43 either way. The length, 1000.05,
    // rounds to 1000.
    const double nearBehind = qRadiansToDegrees(std::atan2(10.0, 1000.0)); // 0.5729...
    QTest::newRow("straight ahead") << QPointF(1000, 0) << false << 1000.0 << 90.0;
    QTest::newRow("to the right") << QPointF(0, -1000) << false << 1000.0 << 0.0;
    QTest::newRow("to the left") << QPointF(0, 1000) << false << 1000.0 << 180.0;
    QTest::newRow("to the left, signed") << QPointF(0, 1000) << true << 1000.0 << 180.0;
    QTest::newRow("just right of behind") << QPointF(-1000, -10) << false << 1000.0 << 270.0 + nearBehind;
    QTest::newRow("just right of behind, signed") << QPointF(-1000, -10) << true << 1000.0 << -90.0 + nearBehind;
    QTest::newRow("just left of behind") << QPointF(-1000, 10) << false << 1000.0 << 270.0 - nearBehind;
    QTest::newRow("just left of behind, signed") << QPointF(-1000, 10) << true << 1000.0 << 270.0 - nearBehind;
    // The wrap starts beyond 270, so exactly 270 is not turned into -90.
    QTest::newRow("straight behind stays 270 signed") << QPointF(-500, 0) << true << 500.0 << 270.0;
    QTest::newRow("radius rounds half up") << QPointF(300.5, 0) << false << 301.0 << 90.0;
    QTest::newRow("radius rounds down") << QPointF(0, -300.49) << false << 300.0 << 0.0;
    QTest::newRow("3-4-5, forward right") << QPointF(4, -3) << false << 5.0 << qRadiansToDegrees(std::atan2(4.0, 3.0));
}

void TestCanvasCoordinates::sceneToPolar()
{
    QFETCH(QPointF, point);
    QFETCH(bool, signedAngle);
    QFETCH(double, radius);
    QFETCH(double, angle);

    // The leading :: is needed because the test method of the same name hides the free function
    // inside the class. The later tests do this for the same reason.
    const QPair<double, double> polar = ::sceneToPolar(point, signedAngle);
    // The radius is rounded to a whole number and can be compared directly; the angle comes from
    // trigonometry and gets a tolerance.
    QCOMPARE(polar.first, radius);
    QVERIFY2(qAbs(polar.second - angle) < 1e-9, qPrintable(QString::number(polar.second, 'g', 15)));
}

void TestCanvasCoordinates::userAngleToScene_data()
{
    QTest::addColumn<double>("user");
    QTest::addColumn<double>("scene");

    // Each expected value is the user angle less 90, shifted by a whole turn where needed: 405 -
    // 90 = 315 becomes -45, and -300 - 90 = -390 becomes -30.
    QTest::newRow("0") << 0.0 << -90.0;
    QTest::newRow("90") << 90.0 << 0.0;
    QTest::newRow("180") << 180.0 << 90.0;
    QTest::newRow("450") << 450.0 << 0.0;
    QTest::newRow("-90") << -90.0 << -180.0;
    QTest::newRow("-300") << -300.0 << -30.0;
    QTest::newRow("405") << 405.0 << -45.0;
}

void TestCanvasCoordinates::userAngleToScene()
{
    QFETCH(double, user);
    QFETCH(double, scene);

    // QCOMPARE compares doubles relative to their size, so the rows that expect 0 pass only if the
    // result is exactly zero.
    QCOMPARE(::userAngleToScene(user), scene);
}

void TestCanvasCoordinates::rotatePoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("angle 0") << QPointF(123.5, -45.25) << QPointF(7, 9) << 0.0 << QPointF(123.5, -45.25);
    QTest::newRow("about itself") << QPointF(30, 40) << QPointF(30, 40) << 77.0 << QPointF(30, 40);
    // Screen-up (QLineF angle 90) lowered by 90 is angle 0.
    QTest::newRow("minus 90 about the origin") << QPointF(0, -1000) << QPointF(0, 0) << -90.0 << QPointF(-1000, 0);
    // Plus 90 turns an offset (x, y) into (-y, x), so (0, -1000) becomes (1000, 0). Minus 90 gives
    // (y, -x), the opposite side.
    QTest::newRow("plus 90 about the origin") << QPointF(0, -1000) << QPointF(0, 0) << 90.0 << QPointF(1000, 0);
    // The offset from the centre is (5, 10); half a turn makes it (-5, -10), and adding the centre
    // gives (5, 0).
    QTest::newRow("180 about a centre") << QPointF(15, 20) << QPointF(10, 10) << 180.0 << QPointF(5, 0);
    QTest::newRow("full turn") << QPointF(-8, 6) << QPointF(0, 0) << 360.0 << QPointF(-8, 6);
}

void TestCanvasCoordinates::rotatePoint()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, centre);
    QFETCH(double, angle);
    QFETCH(QPointF, expected);

    const QPointF turned = ::rotatePoint(point, centre, angle);
    // Sine and cosine leave tiny residues where the expected coordinate is 0, so a fixed tolerance
    // is used.
    QVERIFY2(qAbs(turned.x() - expected.x()) < 1e-9 && qAbs(turned.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2)").arg(turned.x()).arg(turned.y())));
}

void TestCanvasCoordinates::roundToStep_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("rounded");

    // Ties go away from zero: 0.125 / 0.25 is 0.5, which counts as one step, and the negative row
    // mirrors it. These values are exact in binary, so they are real ties.
    QTest::newRow("half up") << 0.125 << 0.25 << 0.25;
    QTest::newRow("half down, away from zero") << -0.125 << 0.25 << -0.25;
    // 10.12 / 0.25 = 40.48 goes down to 40 steps, while 10.13 / 0.25 = 40.52 in the next row goes
    // up to 41.
    QTest::newRow("below half") << 10.12 << 0.25 << 10.0;
    QTest::newRow("above half") << 10.13 << 0.25 << 10.25;
    QTest::newRow("on a step") << -7.5 << 2.5 << -7.5;
    QTest::newRow("whole steps") << 1234.5 << 1.0 << 1235.0;
    QTest::newRow("negative whole steps") << -1234.5 << 1.0 << -1235.0;
    QTest::newRow("a negative step counts by its size") << 10.13 << -0.25 << 10.25;
    // A step of 0 has no multiples to round to, and dividing by it would not give a usable number.
    QTest::newRow("step 0 keeps the value") << 3.3 << 0.0 << 3.3;
}

void TestCanvasCoordinates::roundToStep()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, rounded);

    QCOMPARE(::roundToStep(value, step), rounded);
}

// The helpers need neither windows nor fonts, so the test runs on a QCoreApplication and needs no
// display.
QTEST_GUILESS_MAIN(TestCanvasCoordinates)
#include "tst_canvascoordinates.moc"
