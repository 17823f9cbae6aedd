// Step and angle geometry of the scanner.

#include "sensor/scan/converter.h"

#include <QtMath>
#include <QtTest>

// The data tables below carry a Converter as a column. QTest keeps column values by meta-type, so
// the type has to be declared before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Converter)

class TestConverter : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void angleToStep_data();
    void angleToStep();
    void stepToPoint_data();
    void stepToPoint();
};

void TestConverter::validity_data()
{
    QTest::addColumn<Converter>("converter");
    QTest::addColumn<bool>("valid");

    // The arguments are front step, total steps, first step and last step. In these rows validity
    // hangs on the first two alone, which must be at least 1: a first step of 900 after a last
    // step of 10 still passes.
    QTest::newRow("default") << Converter() << true;
    QTest::newRow("no steps") << Converter(540, 0, 0, 1080) << false;
    QTest::newRow("negative steps") << Converter(540, -1440, 0, 1080) << false;
    QTest::newRow("front step 0") << Converter(0, 1440, 0, 1080) << false;
    QTest::newRow("smallest valid") << Converter(1, 1, 0, 0) << true;
    QTest::newRow("first and last play no part") << Converter(540, 1440, 900, 10) << true;
}

void TestConverter::validity()
{
    QFETCH(Converter, converter);
    QFETCH(bool, valid);
    QCOMPARE(converter.isValid(), valid);
}

void TestConverter::angleToStep_data()
{
    QTest::addColumn<Converter>("converter");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("step");

    // The expected step is the front step plus degrees * total / 360, rounded down, plus one. So
    // 0.3 gives 540 + 1.2 = 541.2 and step 542, while -0.3 gives 538.8 and step 539. The result is
    // then held between the first and last step.
    const Converter standard;
    QTest::newRow("straight ahead gives the next step") << standard << 0.0 << 541;
    QTest::newRow("0.3") << standard << 0.3 << 542;
    QTest::newRow("-0.3") << standard << -0.3 << 539;
    QTest::newRow("-89.9") << standard << -89.9 << 181;
    QTest::newRow("89.9") << standard << 89.9 << 900;
    QTest::newRow("135 clamped") << standard << 135.0 << 1080;
    QTest::newRow("160 clamped") << standard << 160.0 << 1080;
    // -200 ends at step 0 and is not read as 160, which would end at 1080. Negative angles lose
    // whole turns only: -450.1 becomes -90.1, then 540 - 360.4 = 179.6 and step 180.
    QTest::newRow("-200 clamped") << standard << -200.0 << 0;
    QTest::newRow("180 stays a half turn ahead, clamped") << standard << 180.0 << 1080;
    QTest::newRow("-134.9") << standard << -134.9 << 1;
    QTest::newRow("270.1 is -89.9") << standard << 270.1 << 181;
    QTest::newRow("450.1 is 90.1") << standard << 450.1 << 901;
    QTest::newRow("-450.1 is -90.1") << standard << -450.1 << 180;
    // The first measured step is subtracted from the front step.
    QTest::newRow("other geometry") << Converter(100, 400, 10, 200) << 0.0 << 91;
    // Front step 100 less first step 10 leaves 90; a quarter turn back is 100 of 400 steps, so the
    // sum is -10 and is raised to the first step, 10.
    QTest::newRow("other geometry clamped low") << Converter(100, 400, 10, 200) << -90.0 << 10;
}

void TestConverter::angleToStep()
{
    QFETCH(Converter, converter);
    QFETCH(double, degrees);
    QFETCH(int, step);

    QCOMPARE(converter.angleToStep(degrees), step);
}

void TestConverter::stepToPoint_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("angleOffset");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<int>("maxDistance");
    QTest::addColumn<QPointF>("point");

    // Size of both coordinates at 135 degrees and distance 1000, about 707.1. x points ahead and y
    // towards rising steps, so step 0, at (0 - 540) * 360 / 1440 = -135 degrees, has both
    // negative.
    const double d = 1000 * std::sqrt(0.5);
    QTest::newRow("ahead") << 540 << 1000 << 0.0 << QPointF() << 0 << QPointF(1000, 0);
    QTest::newRow("first step at -135") << 0 << 1000 << 0.0 << QPointF() << 0 << QPointF(-d, -d);
    QTest::newRow("last step at +135") << 1080 << 1000 << 0.0 << QPointF() << 0 << QPointF(-d, d);
    QTest::newRow("90 degrees") << 900 << 1000 << 0.0 << QPointF() << 0 << QPointF(0, 1000);
    QTest::newRow("step beyond the last is the last") << 2000 << 1000 << 0.0 << QPointF() << 0 << QPointF(-d, d);
    QTest::newRow("negative step is the first") << -5 << 1000 << 0.0 << QPointF() << 0 << QPointF(-d, -d);
    QTest::newRow("negative distance is the origin") << 540 << -20 << 0.0 << QPointF(3, 4) << 0 << QPointF(3, 4);
    QTest::newRow("max distance 0 does not clamp") << 540 << 70000 << 0.0 << QPointF() << 0 << QPointF(70000, 0);
    QTest::newRow("clamped to max distance") << 540 << 7000 << 0.0 << QPointF() << 5000 << QPointF(5000, 0);
    QTest::newRow("below max distance") << 540 << 4000 << 0.0 << QPointF() << 5000 << QPointF(4000, 0);
    // The offset is in radians, unlike the degrees that angleToStep takes.
    QTest::newRow("angle offset") << 540 << 1000 << M_PI / 2 << QPointF() << 0 << QPointF(0, 1000);
    QTest::newRow("moved to the origin") << 540 << 1000 << 0.0 << QPointF(-10, 20) << 0 << QPointF(990, 20);
}

void TestConverter::stepToPoint()
{
    QFETCH(int, step);
    QFETCH(int, distance);
    QFETCH(double, angleOffset);
    QFETCH(QPointF, origin);
    QFETCH(int, maxDistance);
    QFETCH(QPointF, point);

    const QPointF result = Converter().stepToPoint(step, distance, angleOffset, origin.x(), origin.y(), maxDistance);
    // The cosine of a quarter turn is not exactly 0 in floating point: at distance 1000, x comes
    // out near 6e-14, so the points are compared with a tolerance.
    QVERIFY2(std::abs(result.x() - point.x()) < 1e-6 && std::abs(result.y() - point.y()) < 1e-6,
             qPrintable(QStringLiteral("(%1, %2)").arg(result.x()).arg(result.y())));
}

QTEST_GUILESS_MAIN(TestConverter)
#include "tst_converter.moc"
