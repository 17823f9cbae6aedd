/*
 * Checks how a RegionPoint keeps its distance, angle, vertex flag and plane position in step when
 * it is built, given a new distance or given an exact position. Test functions with a matching
 * _data function run once for each row there. Every test builds its own points, so no order
 * between them is needed. RegionPoint::polarPoint is first held against Qt's own QLineF::fromPolar
 * and then serves as the expected value for derived positions.
 */
#include "model/regions/regionpoint.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QtTest>

class TestRegionPoint : public QObject
{
    Q_OBJECT

private slots:
    void positionFollowsPlaneConvention_data();
    void positionFollowsPlaneConvention();
    void setDistanceKeepsAngleAndClearsVertex_data();
    void setDistanceKeepsAngleAndClearsVertex();
    void setPositionStoresExactPoint();
    void setDistanceAfterExactPointDerivesPosition_data();
    void setDistanceAfterExactPointDerivesPosition();
    void polarPointIsExactlyFromPolar();
    void equalityIgnoresPosition();
    void travelsThroughMetaTypeSystem();
};

void TestRegionPoint::positionFollowsPlaneConvention_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("no outline") << 0 << 30.0 << QPointF(0, 0);
    // Angles run counter-clockwise while y grows downwards, so 90 degrees at 1000 gives (0, -1000)
    // and 135 degrees has both coordinates negative.
    QTest::newRow("straight up is negative y") << 1000 << 90.0 << QPointF(0, -1000);
    QTest::newRow("along x") << 500 << 0.0 << QPointF(500, 0);
    QTest::newRow("first step") << 2000 << 135.0 << QPointF(-2000 * M_SQRT1_2, -2000 * M_SQRT1_2);
    QTest::newRow("last step") << 2000 << -135.0 << QPointF(-2000 * M_SQRT1_2, 2000 * M_SQRT1_2);
}

void TestRegionPoint::positionFollowsPlaneConvention()
{
    QFETCH(int, distance);
    QFETCH(double, angle);
    QFETCH(QPointF, expected);

    const RegionPoint point(true, distance, angle);
    // An absolute tolerance is used because the cosine of 90 degrees comes out near 0 rather than
    // exactly 0, and a relative comparison against 0 would fail.
    QVERIFY(qAbs(point.position.x() - expected.x()) < 1e-9);
    QVERIFY(qAbs(point.position.y() - expected.y()) < 1e-9);

    RegionPoint polar;
    polar.setPolar(distance, angle);
    QCOMPARE(polar.position, point.position);
    QCOMPARE(polar.distance, distance);
}

void TestRegionPoint::setDistanceKeepsAngleAndClearsVertex_data()
{
    QTest::addColumn<int>("newDistance");
    QTest::addColumn<int>("expectedDistance");
    QTest::addColumn<bool>("expectedVertex");

    QTest::newRow("positive keeps flag") << 1500 << 1500 << true;
    QTest::newRow("zero clears flag") << 0 << 0 << false;
    QTest::newRow("negative keeps distance, clears flag") << -5 << 1000 << false;
}

void TestRegionPoint::setDistanceKeepsAngleAndClearsVertex()
{
    QFETCH(int, newDistance);
    QFETCH(int, expectedDistance);
    QFETCH(bool, expectedVertex);

    RegionPoint point(true, 1000, 90.0);
    point.setDistance(newDistance);
    QCOMPARE(point.distance, expectedDistance);
    QCOMPARE(point.vertex, expectedVertex);
    QCOMPARE(point.angle, 90.0);
    // At 90 degrees y is minus the distance, so the sum is 0. After the rejected -5 it checks that
    // y is still -1000.
    QVERIFY(qAbs(point.position.y() + expectedDistance) < 1e-9);
}

// Directions of repeated angles are kept; whatever was kept, the point must be bit for bit the one
// QLineF::fromPolar gives, for far more angles than are kept at once and for each of them again.
void TestRegionPoint::polarPointIsExactlyFromPolar()
{
    QVector<double> angles;
    // The three grids overlap, so the same angle comes up several times: 90.0 is k = 360, 180 and
    // 90. The widest reaches 540 degrees, beyond a full turn.
    for (double resolution : {0.25, 0.5, 1.0}) {
        for (int k = -540; k <= 540; ++k)
            angles.append(k * resolution);
    }
    double walked = 135.0;
    for (int k = 0; k < 1080; ++k)
        angles.append(walked -= 0.25); // accumulated, off the exact grid values
    // The fixed seed gives the same angles on every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (int k = 0; k < 6000; ++k)
        angles.append(random.bounded(720.0) - 360.0);
    angles.append(-0.0);

    // The second pass runs backwards, and the distance follows i rather than the angle, so an
    // angle generally returns with a different distance.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < angles.size(); ++i) {
            const double angle = angles.at(pass == 0 ? i : angles.size() - 1 - i);
            // Every seventh distance has a fraction (i = 7 gives 7.5); the others are whole, from
            // 1 to 20000 (i = 1 gives 38).
            const double distance = (i % 7 == 0) ? 0.5 + i : double(1 + (i * 37) % 20000);
            const QPointF got = RegionPoint::polarPoint(distance, angle);
            const QPointF expected = QLineF::fromPolar(distance, angle).p2();
            // Plain == is used because QCOMPARE compares doubles with a tolerance and would let a
            // difference in the last bits pass.
            QVERIFY2(got.x() == expected.x() && got.y() == expected.y(),
                     qPrintable(QStringLiteral("angle %1 distance %2").arg(angle, 0, 'g', 17).arg(distance)));
        }
    }
}

void TestRegionPoint::setPositionStoresExactPoint()
{
    RegionPoint point(true, 1000, 90.0);
    // This point lies slightly off the 90 degree ray, yet the angle must stay as it was.
    point.setPosition(QPointF(0.4, -2500.9));
    QCOMPARE(point.position, QPointF(0.4, -2500.9));
    QCOMPARE(point.distance, 2500); // truncated
    QCOMPARE(point.angle, 90.0);
    QVERIFY(point.vertex);

    // Unlike setDistance(0), reaching distance 0 through a position does not clear the flag.
    point.setPosition(QPointF(1e-13, -1e-13));
    QCOMPARE(point.distance, 0);
    QVERIFY(point.vertex); // the flag is left to normalisation
}

void TestRegionPoint::setDistanceAfterExactPointDerivesPosition_data()
{
    QTest::addColumn<QPointF>("exact");
    QTest::addColumn<int>("newDistance");

    // The exact point lies beyond the whole millimetre its distance is truncated to.
    QTest::newRow("same distance") << QPointF(0.0, -2500.9) << 2500;
    QTest::newRow("other distance") << QPointF(0.0, -2500.9) << 1200;
    // The length is about 800.506, so the distance is already 800; setting 800 again must still
    // drop the sideways 3.0.
    QTest::newRow("off the ray, same distance") << QPointF(3.0, -800.5) << 800;
    QTest::newRow("zero") << QPointF(0.0, -0.7) << 0;
}

// A position stored exactly is no polar point: setting a distance, even the one it already
// holds, derives the position afresh.
void TestRegionPoint::setDistanceAfterExactPointDerivesPosition()
{
    QFETCH(QPointF, exact);
    QFETCH(int, newDistance);

    RegionPoint point(true, 1000, 90.0);
    point.setPosition(exact);
    QCOMPARE(point.position, exact);
    point.setDistance(newDistance);
    QCOMPARE(point.distance, newDistance);
    QCOMPARE(point.position, RegionPoint::polarPoint(newDistance, 90.0));

    // Once derived, the same distance leaves the same position.
    point.setDistance(newDistance);
    QCOMPARE(point.position, RegionPoint::polarPoint(newDistance, 90.0));
}

void TestRegionPoint::equalityIgnoresPosition()
{
    RegionPoint a(true, 1000, 45.0);
    RegionPoint b = a;
    // Writing the field directly leaves distance and angle alone, so the two points differ in
    // position only.
    b.position = QPointF(1, 2);
    QVERIFY(a == b);
    b.vertex = false;
    QVERIFY(a != b);
    QVERIFY(RegionPoint() == RegionPoint(false, 0, 0.0));
}

void TestRegionPoint::travelsThroughMetaTypeSystem()
{
    // Lookup by name finds only registered types. It comes before fromValue, which would register
    // the vector type itself and hide a missing registration.
    QVERIFY(QMetaType::type("RegionPoint") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QVector<RegionPoint>") != QMetaType::UnknownType);

    const QVector<RegionPoint> points { RegionPoint(true, 100, 1.0), RegionPoint(false, 0, 0.75) };
    const QVariant variant = QVariant::fromValue(points);
    // Equality ignores positions, so this comparison does not cover them.
    QCOMPARE(variant.value<QVector<RegionPoint>>(), points);
}

QTEST_GUILESS_MAIN(TestRegionPoint)
#include "tst_regionpoint.moc"
