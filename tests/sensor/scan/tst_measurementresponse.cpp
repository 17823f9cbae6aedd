// One scan: point lists from distances and intensities, defaults, copies and the meta-type
// through which scans travel between threads.

#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"

#include <QtTest>

#include <cmath>

// Each slot builds its own responses, so the tests share no state and the order of the slots does
// not matter.
class TestMeasurementResponse : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void points_data();
    void points();
    void intensityPoints();
    void pointsFollowEachScansGeometry();
    void noPoints_data();
    void noPoints();
    void travelsThroughQueuedSignals();
};

namespace {

// Distances of the point list along the axis of each point (all points straight ahead here).
QVector<double> xOf(const QVector<QPointF> &points)
{
    QVector<double> xs;
    for (const QPointF &point : points)
        xs.append(point.x());
    return xs;
}

// Emits a log record through a queued connection.
class Relay : public QObject
{
    Q_OBJECT
signals:
    // A queued connection copies the arguments through their meta-types and keeps the copies until
    // the receiver's event loop runs, so both argument types must be known to the meta-type
    // system.
    void logged(SafetyLogData data);
    void scanned(MeasurementResponse response);
};

} // namespace

void TestMeasurementResponse::defaults()
{
    const MeasurementResponse response;
    QCOMPARE(response.timestamp, 0);
    QVERIFY(response.logTime.isEmpty());
    QVERIFY(!response.pointsSuppressed);
    QVERIFY(response.valid);
    QVERIFY(response.distances.isEmpty());
    QVERIFY(response.intensities.isEmpty());
    QVERIFY(response.converter == Converter(540, 1440, 0, 1080));
    // A lookup by name gives UnknownType for a type nobody has registered. Nothing in this method
    // registers it, so the registration must already have happened elsewhere.
    QVERIFY(QMetaType::type("MeasurementResponse") != QMetaType::UnknownType);
}

void TestMeasurementResponse::points_data()
{
    QTest::addColumn<QVector<int>>("distances");
    QTest::addColumn<int>("maxDistance");
    QTest::addColumn<int>("distanceOffset");
    QTest::addColumn<QVector<double>>("reach");

    QTest::newRow("as measured") << QVector<int>{1000, 50, 0} << 0 << 0 << QVector<double>{1000, 50, 0};
    QTest::newRow("negative offset subtracts nothing") << QVector<int>{1000, 50, 0} << 0 << -5
                                                       << QVector<double>{1000, 50, 0};
    // 1000 - 100 leaves 900, while 50 - 100 and 0 - 100 fall below zero and are raised to 0, so no
    // point flips to the far side of the origin.
    QTest::newRow("offset 100, then clamped at 0") << QVector<int>{1000, 50, 0} << 0 << 100
                                                   << QVector<double>{900, 0, 0};
    // The order of the two steps shows in the first distance: 1000 - 100 = 900, capped to 800.
    // Capping first would give 800 - 100 = 700. The second, 700 - 100 = 600, stays below the
    // maximum.
    QTest::newRow("offset before the maximum") << QVector<int>{1000, 700} << 800 << 100 << QVector<double>{800, 600};
    QTest::newRow("no distances") << QVector<int>{} << 0 << 0 << QVector<double>{};
}

void TestMeasurementResponse::points()
{
    QFETCH(QVector<int>, distances);
    QFETCH(int, maxDistance);
    QFETCH(int, distanceOffset);
    QFETCH(QVector<double>, reach);

    // A geometry where every step looks straight ahead shows each distance along the x axis.
    MeasurementResponse response;
    // First, front and last step are all 1, so each index is held to step 1 and its angle is (1 -
    // 1) * 2 * pi / 1 = 0.
    response.setConverter(Converter(1, 1, 1, 1));
    response.setDistances(distances);
    const QVector<QPointF> points = response.points(0, 0, 0, maxDistance, distanceOffset);
    QCOMPARE(xOf(points), reach);
}

void TestMeasurementResponse::intensityPoints()
{
    MeasurementResponse response;
    response.distances = {1000, 1000, 1000};
    response.intensities = {10, 20};
    // The intensity takes the place of the distance as the reach of a point, so the distances of
    // 1000 leave no trace here. With three distances and two intensities, two points come out.
    const QVector<QPointF> points = response.intensityPoints(0, 5, 0, 15);
    QCOMPARE(points.size(), 2);
    // The index is the step: steps 0 and 1 lie at -135 degrees and just after.
    const QPointF first = Converter().stepToPoint(0, 10, 0, 5, 0, 15);
    // The second intensity, 20, is cut to the maximum of 15, hence the 15 given as distance here.
    const QPointF second = Converter().stepToPoint(1, 15, 0, 5, 0, 15);
    QCOMPARE(points.at(0), first);
    QCOMPARE(points.at(1), second);
}

// Scans handed one after another with geometries, turns, origins and lengths that change
// between them: every point lies where the step's angle puts it, whatever scan came before.
void TestMeasurementResponse::pointsFollowEachScansGeometry()
{
    // `steps` is the number of distances in the scan. It is independent of the geometry and may
    // run past the last measured step.
    struct Scan
    {
        Converter converter;
        double angleOffset;
        QPointF origin;
        int steps;
    };
    // Neighbouring scans mostly differ in one or two properties, so an angle or origin kept from
    // the previous scan would show. The eighth changes just the first and last step: indexes 0 to
    // 9 fall on step 10, and 701 to 768 on step 700. The ninth has 1300 distances for 1081
    // measured steps.
    const QVector<Scan> scans{
        {Converter(540, 1440, 0, 1080), 0.0, {0.0, 0.0}, 1081},
        {Converter(540, 1440, 0, 1080), 0.0, {0.0, 0.0}, 1081},
        {Converter(540, 1440, 0, 1080), 0.5, {0.0, 0.0}, 1081},
        {Converter(540, 1440, 0, 1080), 0.5, {120.0, -80.0}, 200},
        {Converter(540, 1440, 0, 1080), 0.5, {0.0, 0.0}, 1081},
        {Converter(540, 1440, 0, 1080), 0.0, {0.0, 0.0}, 1081},
        {Converter(384, 1024, 0, 768), 0.0, {0.0, 0.0}, 769},
        {Converter(384, 1024, 10, 700), 0.0, {0.0, 0.0}, 769},
        {Converter(540, 1440, 0, 1080), 0.0, {0.0, 0.0}, 1300},
        {Converter(540, 1440, 0, 1080), -1.25, {0.0, 0.0}, 1081},
    };
    for (int index = 0; index < scans.size(); ++index) {
        const Scan &scan = scans.at(index);
        // A new response for each scan means that only state held outside the object could carry
        // over from one scan to the next.
        MeasurementResponse response;
        response.setConverter(scan.converter);
        QVector<int> distances;
        // Every seventh distance is negative, to be drawn at the origin; the others run from 500
        // to at most 4499. The index shifts them from scan to scan: step 1 of scan 1 gives 500 +
        // 37 + 11 = 548.
        for (int step = 0; step < scan.steps; ++step)
            distances.append(step % 7 == 0 ? -20 : 500 + (step * 37 + index * 11) % 4000);
        response.setDistances(distances);
        // Even scans pass 0, which means no limit; odd ones cut at 3000, which lies inside the
        // range of the distances.
        const int maxDistance = index % 2 == 0 ? 0 : 3000;
        const QVector<QPointF> points = response.points(scan.angleOffset, scan.origin.x(), scan.origin.y(), maxDistance, 0);
        QCOMPARE(points.size(), scan.steps);
        for (int step = 0; step < scan.steps; ++step) {
            // Steps outside the measured ones lie on the nearest measured step.
            const int measured = qBound(scan.converter.firstStep(), step, scan.converter.lastStep());
            // For index 5 of the eighth scan the measured step is 10, so the angle is (10 - 384) /
            // 1024 of a turn, about -131.5 degrees, before the offset is added.
            const double angle = (measured - scan.converter.frontStep()) * 2 * M_PI / scan.converter.totalSteps()
                + scan.angleOffset;
            double distance = qMax(distances.at(step), 0);
            if (maxDistance > 0)
                distance = qMin(distance, double(maxDistance));
            const QPointF expected(distance * std::cos(angle) + scan.origin.x(),
                                   distance * std::sin(angle) + scan.origin.y());
            // The comparison is exact, without a tolerance. Arithmetic done in another order in
            // points() can differ in the last bit and fail here, so the message prints 17
            // significant digits, enough to tell any two doubles apart.
            if (points.at(step).x() != expected.x() || points.at(step).y() != expected.y())
                QFAIL(qPrintable(QStringLiteral("scan %1 step %2: (%3, %4) instead of (%5, %6)")
                                     .arg(index)
                                     .arg(step)
                                     .arg(points.at(step).x(), 0, 'g', 17)
                                     .arg(points.at(step).y(), 0, 'g', 17)
                                     .arg(expected.x(), 0, 'g', 17)
                                     .arg(expected.y(), 0, 'g', 17)));
        }
    }
}

void TestMeasurementResponse::noPoints_data()
{
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<int>("totalSteps");
    QTest::addColumn<int>("count");

    QTest::newRow("valid") << false << 1440 << 3;
    QTest::newRow("suppressed") << true << 1440 << 0;
    QTest::newRow("total steps 0") << false << 0 << 0;
}

void TestMeasurementResponse::noPoints()
{
    QFETCH(bool, suppressed);
    QFETCH(int, totalSteps);
    QFETCH(int, count);

    MeasurementResponse response;
    response.distances = {1, 2, 3};
    response.intensities = {1, 2, 3};
    response.pointsSuppressed = suppressed;
    // 1440 leaves the default geometry as it is. With 0 the angle of a step would need a division
    // by zero, and both lists are expected empty although distances and intensities are present.
    response.converter.setTotalSteps(totalSteps);
    QCOMPARE(response.points(0, 0, 0, 0, 0).size(), count);
    QCOMPARE(response.intensityPoints(0, 0, 0, 0).size(), count);
}

void TestMeasurementResponse::travelsThroughQueuedSignals()
{
    // The values differ from the defaults, so a received object that was merely
    // default-constructed fails: `valid` starts as true, for example, and the detection steps as
    // 65535.
    SafetyLogData data;
    data.response.timestamp = 1234;
    data.response.logTime = "12:00:01";
    data.response.valid = false;
    data.response.distances = {1, 2};
    data.response.intensities = {3};
    data.response.converter = Converter(10, 20, 1, 19);
    data.status.lastErrorNumber = 66;
    data.status.detectionStep[7] = 12;

    Relay relay;
    SafetyLogData received;
    MeasurementResponse scan;
    // The queued type is needed because sender and receiver live in the same thread: an automatic
    // connection would call the lambda directly and never use the meta-type.
    connect(&relay, &Relay::logged, this, [&](const SafetyLogData &value) { received = value; }, Qt::QueuedConnection);
    connect(&relay, &Relay::scanned, this, [&](const MeasurementResponse &value) { scan = value; },
            Qt::QueuedConnection);
    emit relay.logged(data);
    emit relay.scanned(data.response);
    // Both lambdas run in here; before this call `received` and `scan` still hold their defaults.
    QCoreApplication::processEvents();

    QCOMPARE(received.response.timestamp, 1234);
    QCOMPARE(received.response.logTime, "12:00:01");
    QVERIFY(!received.response.valid);
    QCOMPARE(received.response.distances, (QVector<int>{1, 2}));
    QCOMPARE(received.response.intensities, QVector<int>{3});
    QVERIFY(received.response.converter == Converter(10, 20, 1, 19));
    QCOMPARE(received.status.lastErrorNumber, 66);
    QCOMPARE(received.status.detectionStep[7], 12);
    QCOMPARE(scan.distances, (QVector<int>{1, 2}));
}

QTEST_GUILESS_MAIN(TestMeasurementResponse)
#include "tst_measurementresponse.moc"
