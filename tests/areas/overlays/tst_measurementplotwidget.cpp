/*
 * Checks how a scan and its detection steps become a polygon, points, rays and coloured marks in a
 * graphics scene. Most tests set up a plot, hand it the sensor settings and detection steps, and
 * then plot a scan, because the drawing is read after the scan. Results are taken from the paths
 * and children of the graphics items and compared with positions worked out separately by
 * atStep(). Detection layers are numbered with the warnings first and the protections after them,
 * so with two warnings and one protection, the protection is layer 2; with dual protection, layers
 * 0 and 1 are the protections. The last test sends scans from an emulated scanner through the same
 * calls.
 */
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "areas/items/qgraphicslinegroup.h"
#include "areas/items/qgraphicspointgroup.h"
#include "areas/overlays/measurementdetectionplotwidget.h"
#include "areas/overlays/measurementplotwidget.h"
#include "handletestsupport.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"
#include "sensor/scan/safetyoperatingstatus.h"

namespace {

// The default geometry: step 540 straight ahead (+x), 1440 steps a turn.
double stepAngle(int step)
{
    // One step is a quarter of a degree. Step 0 gives (0 - 540) * 0.25 = -135 degrees, step 720
    // gives 45 and step 1080 gives 135, so a full scan covers 270 degrees.
    return (step - 540) * 2.0 * M_PI / 1440.0;
}

// The sine is not negated, so steps above 540 lie towards +y, which a graphics scene draws
// downwards by default. Step 720 at 3100 comes out near (2192, 2192).
QPointF atStep(int step, double distance)
{
    return QPointF(distance * std::cos(stepAngle(step)), distance * std::sin(stepAngle(step)));
}

// No converter is set, so the response keeps its default geometry, the one stepAngle() assumes. A
// test that sets another geometry has to work out its own angle.
MeasurementResponse overlayScan(const QVector<int> &distances, const QVector<int> &intensities = {})
{
    MeasurementResponse response;
    response.setDistances(distances);
    response.intensities = intensities;
    return response;
}

// The default count covers steps 0 to 1080. A smaller count gives a scan that still starts at step
// 0 but ends early.
QVector<int> flatScan(int distance, int count = 1081)
{
    return QVector<int>(count, distance);
}

// The polygon's vertices without the origin it starts and ends at.
QVector<QPointF> polygonPoints(const QGraphicsPathItem *item)
{
    const QPainterPath path = item->path();
    QVector<QPointF> points;
    // The bounds drop the first and the last element. An empty path, or one holding just the two
    // origin points, gives an empty list, so a cleared plot needs no special case.
    for (int i = 1; i < path.elementCount() - 1; ++i)
        points.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return points;
}

// Unlike the ranges polygon, the marks of a detection layer do not start and end at the origin, so
// every element counts as a point.
QVector<QPointF> pathPoints(const QGraphicsPathItem *item)
{
    const QPainterPath path = item->path();
    QVector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return points;
}

// Hidden children are left out, so items that stay in a group without being shown do not distort
// the count. A child also counts as hidden while its group is hidden.
int visibleChildren(const QGraphicsItem *group)
{
    int count = 0;
    for (const QGraphicsItem *child : group->childItems())
        count += child->isVisible() ? 1 : 0;
    return count;
}

// An absolute tolerance also works at the origin, where points beyond the range end up under the
// error rule and a relative comparison would be useless.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

// The eight numbers are four pairs of first and last step: protection 1, protection 2, warning 1,
// warning 2. Which of them are used depends on the layer counts taken from the settings.
SafetyData::SafetyOperatingStatus detections(const std::array<int, 8> &steps)
{
    SafetyData::SafetyOperatingStatus status;
    status.detectionStep = steps;
    return status;
}

// Marks a side of a pair without a step. At 65535 it lies far above the last step, 1080, and a
// layer holds it on both sides until a status arrives.
constexpr int none = 0xffff;

} // namespace

// Each test makes its own plot, so no range, colour or visibility carries over. Qt Test finds the
// rows for a test through the slot of the same name ending in _data, so the two have to be renamed
// together.
class TestMeasurementPlotWidget : public QObject
{
    Q_OBJECT

private slots:
    void rangeRule_data();
    void rangeRule();
    void pointsBeyondFollowEveryChange();
    void inactivePlotKeepsItsPicture();
    void defaultColoursAndRender();
    void pointsAndRaysInsteadOfPolygon();
    void clearHidesIntensities();
    void layerCountsFromSettings_data();
    void layerCountsFromSettings();
    void pairsGoToTheirLayers();
    void detectionRanges_data();
    void detectionRanges();
    void sameScanTwiceDrawsTheSameMarks();
    void layerKeepsItsColour();
    void layerVisibility();
    void emulatedScansEndToEnd();
};

// The limit itself is still in range: 3000 stays, 3001 is drawn at 3100. The row at step 720 lies
// at 45 degrees and shows that a point is moved along its ray, not along one axis. The last row
// shows that the error rule leaves points within the range alone.
void TestMeasurementPlotWidget::rangeRule_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("errorAsZero");
    QTest::addColumn<double>("expectedRadius");
    QTest::newRow("at the maximum stays") << 540 << 3000 << false << 3000.0;
    QTest::newRow("beyond: maximum + 100") << 540 << 3001 << false << 3100.0;
    QTest::newRow("beyond on a slanted ray") << 720 << 9000 << false << 3100.0;
    QTest::newRow("beyond with error as zero") << 720 << 3001 << true << 0.0;
    QTest::newRow("within") << 100 << 1200 << true << 1200.0;
}

void TestMeasurementPlotWidget::rangeRule()
{
    QFETCH(int, step);
    QFETCH(int, distance);
    QFETCH(bool, errorAsZero);
    QFETCH(double, expectedRadius);
    MeasurementPlotWidget plot;
    plot.setMaxRange(3000.0);
    plot.setErrorRangeAsZero(errorAsZero);
    QVector<int> distances = flatScan(1000);
    // One step differs from an otherwise flat scan, so a rule that wrongly touched other steps
    // would show up at the neighbour checked below.
    distances[step] = distance;
    plot.PlotMeasurementResponse(overlayScan(distances));

    const QVector<QPointF> points = polygonPoints(plot.rangesPolygon());
    QCOMPARE(points.size(), 1081);
    QVERIFY2(near(points.at(step), atStep(step, expectedRadius)),
             qPrintable(QStringLiteral("%1 %2").arg(points.at(step).x()).arg(points.at(step).y())));
    // Picks a step other than the one under test, which must still be at 1000. The choice of index
    // 1 covers a row that tests step 0.
    QVERIFY(near(points.at(step == 0 ? 1 : 0), atStep(step == 0 ? 1 : 0, 1000)));
    // The path starts and ends at the origin.
    QCOMPARE(plot.rangesPolygon()->path().elementAt(0).x, 0.0);
    // The 1081 points and the origin at both ends make 1083 elements, so index 1082 is the last
    // one.
    QCOMPARE(plot.rangesPolygon()->path().elementAt(1082).y, 0.0);
    // The detection plot got the same points.
    QCOMPARE(plot.detectionPlot()->points(), points);
}

// Points beyond the range are pulled in anew whenever the point, the range, the error rule or
// the scanner's geometry changes, also for a step pulled in before; the same scan again gives
// the same points to the bit.
void TestMeasurementPlotWidget::pointsBeyondFollowEveryChange()
{
    MeasurementPlotWidget plot;
    plot.setMaxRange(3000.0);
    // Two steps lie beyond the range, so the test can later bring one back within it while the
    // other stays out.
    QVector<int> distances = flatScan(1000);
    distances[700] = 9000;
    distances[200] = 4000;
    plot.PlotMeasurementResponse(overlayScan(distances));
    QVector<QPointF> points = polygonPoints(plot.rangesPolygon());
    QVERIFY(near(points.at(700), atStep(700, 3100)));
    QVERIFY(near(points.at(200), atStep(200, 3100)));

    // The same scan again: the same points, bit for bit.
    const QPainterPath first = plot.rangesPolygon()->path();
    plot.PlotMeasurementResponse(overlayScan(distances));
    const QPainterPath again = plot.rangesPolygon()->path();
    QCOMPARE(again.elementCount(), first.elementCount());
    for (int i = 0; i < first.elementCount(); ++i) {
        const QPointF before = first.elementAt(i);
        const QPointF now = again.elementAt(i);
        // QCOMPARE on doubles allows for rounding, while memcmp does not and even tells 0.0 from
        // -0.0.
        QCOMPARE(std::memcmp(&before, &now, sizeof(QPointF)), 0);
    }

    // Another range.
    plot.setMaxRange(5000.0);
    // With the limit at 5000, step 700 at 9000 is drawn at 5100, while step 200 is within range
    // again and has to return to its real 4000. The 3100 drawn before must not be taken for its
    // distance.
    plot.PlotMeasurementResponse(overlayScan(distances));
    points = polygonPoints(plot.rangesPolygon());
    QVERIFY(near(points.at(700), atStep(700, 5100)));
    QVERIFY(near(points.at(200), atStep(200, 4000)));

    // Back to the first range, the step beyond now at another distance and the other one within.
    plot.setMaxRange(3000.0);
    // 3500 is still beyond 3000, so the drawn radius is 3100 as before although the distance has
    // changed. Step 200 at 2500 needs no pulling in.
    distances[700] = 3500;
    distances[200] = 2500;
    plot.PlotMeasurementResponse(overlayScan(distances));
    points = polygonPoints(plot.rangesPolygon());
    QVERIFY(near(points.at(700), atStep(700, 3100)));
    QVERIFY(near(points.at(200), atStep(200, 2500)));

    // Errors as zero.
    plot.setErrorRangeAsZero(true);
    // Step 700 is at 3500 and the range is 3000, so this time the point falls on the origin
    // instead of at 3100.
    plot.PlotMeasurementResponse(overlayScan(distances));
    QVERIFY(near(polygonPoints(plot.rangesPolygon()).at(700), QPointF(0.0, 0.0)));
    // Switched off again, because otherwise step 700 would stay on the origin and the turn below
    // could not be seen.
    plot.setErrorRangeAsZero(false);

    // Another geometry turns the same step: straight ahead is step 400 now.
    MeasurementResponse turned = overlayScan(distances);
    // Under the new geometry step 700 points to (700 - 400) * 0.25 = 75 degrees instead of 40,
    // near (802, 2994). A direction kept from the earlier scans would land elsewhere.
    turned.setConverter(Converter(400, 1440, 0, 1080));
    plot.PlotMeasurementResponse(turned);
    points = polygonPoints(plot.rangesPolygon());
    const double angle = (700 - 400) * 2.0 * M_PI / 1440.0;
    QVERIFY2(near(points.at(700), QPointF(3100.0 * std::cos(angle), 3100.0 * std::sin(angle))),
             qPrintable(QStringLiteral("%1 %2").arg(points.at(700).x()).arg(points.at(700).y())));
    QCOMPARE(plot.detectionPlot()->points(), points);
}

void TestMeasurementPlotWidget::inactivePlotKeepsItsPicture()
{
    MeasurementPlotWidget plot;
    QSignalSpy active(&plot, &MeasurementPlotWidget::activeChanged);
    // Null is accepted before the first real settings, and the layers have to be set up properly
    // afterwards.
    plot.setSensorSettings(nullptr);
    SafetyData::SafetySensorSettings settings;
    plot.setSensorSettings(&settings);
    plot.setDetectionStep(detections({{100, 104, none, none, 200, 210, none, none}}));
    plot.PlotMeasurementResponse(overlayScan(flatScan(1000)));
    const QPainterPath before = plot.rangesPolygon()->path();
    const QPair<int, int> range = plot.detectionPlot()->layerRange(2);

    plot.setActive(false);
    // The second call changes nothing, so activeChanged must not be emitted again.
    plot.setActive(false);
    QCOMPARE(active.count(), 1);
    // While inactive, the plot drops both the new steps and the new scan. Layer 2 keeps its pair,
    // and the polygon stays at radius 1000 instead of 2000.
    plot.setDetectionStep(detections({{300, 310, none, none, none, none, none, none}}));
    plot.PlotMeasurementResponse(overlayScan(flatScan(2000)));
    QCOMPARE(plot.rangesPolygon()->path(), before);
    QCOMPARE(plot.detectionPlot()->layerRange(2), range);
    // Comparing before with after would also pass if the first pair had never arrived, so its
    // value is checked too.
    QCOMPARE(range, qMakePair(100, 104));
}

void TestMeasurementPlotWidget::defaultColoursAndRender()
{
    MeasurementPlotWidget plot;
    const QColor line(0, 0, 50);
    QCOMPARE(plot.rangesPoints()->color(), line);
    QCOMPARE(plot.rangesRays()->color(), line);
    QCOMPARE(plot.rangesPolygon()->pen().color(), line);
    // A cosmetic pen keeps its width in pixels whatever the scale, so the outline stays visible
    // when a large scene is drawn small.
    QVERIFY(plot.rangesPolygon()->pen().isCosmetic());
    // rgb() leaves the transparency out, so the colour and the alpha are checked separately.
    QCOMPARE(plot.rangesPolygon()->brush().color().rgb(), QColor(Qt::blue).rgb());
    QCOMPARE(plot.rangesPolygon()->brush().color().alpha(), 64);
    // Magenta: blue 255 replaced by black 0 + 50.
    QCOMPARE(plot.intensitiesPoints()->color(), QColor(255, 0, 50));
    // The expected values fit a rule that keeps red and green and turns blue into 305 minus blue,
    // at most 255: 100 gives 205, 255 gives 50, and 0 would give 305 and is capped at 255.
    QCOMPARE(MeasurementPlotWidget::lineColor(QColor(100, 100, 100)), QColor(100, 100, 205));
    QCOMPARE(MeasurementPlotWidget::lineColor(QColor(0, 0, 0)), QColor(0, 0, 255));

    // On a real scene: the scan's inside is white under blue at a quarter.
    QGraphicsScene scene(-1000, -1000, 2000, 2000);
    scene.addItem(plot.itemGroup());
    plot.PlotMeasurementResponse(overlayScan(flatScan(800)));
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 2000 scene units go onto 200 pixels, so a pixel is 10 units and the scanner sits at pixel
    // (100, 100).
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(-1000, -1000, 2000, 2000));
    painter.end();
    // 40 pixels ahead are 400 units, well inside the scan at 800. Blue with alpha 64 over white
    // leaves red and green at 255 * (1 - 64 / 255) = 191; the tolerance of 2 allows for rounding
    // in the blending.
    const QColor inside = image.pixelColor(100 + 40, 100);
    QVERIFY2(std::abs(inside.red() - 191) <= 2 && std::abs(inside.green() - 191) <= 2 && inside.blue() == 255,
             qPrintable(inside.name()));
    // Pixel (5, 5) is about 1340 units from the scanner, outside the scan, and has to stay white.
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
}

void TestMeasurementPlotWidget::pointsAndRaysInsteadOfPolygon()
{
    MeasurementPlotWidget plot;
    plot.PlotMeasurementResponse(overlayScan(flatScan(1000, 50)));
    // Hidden rays and points are not updated.
    QCOMPARE(plot.rangesRays()->childItems().size(), 0);
    QCOMPARE(plot.rangesPoints()->childItems().size(), 0);

    plot.setPlotPlygonOrPoint(false);
    QVERIFY(!plot.rangesPolygon()->isVisible());
    QVERIFY(plot.rangesRays()->isVisible());
    QVERIFY(plot.rangesPoints()->isVisible());
    QVERIFY(!plot.intensitiesPoints()->isVisible());
    // The first scan left no rays or points behind, so another one is plotted after the switch
    // before they are counted.
    plot.PlotMeasurementResponse(overlayScan(flatScan(1000, 50)));
    QCOMPARE(visibleChildren(plot.rangesRays()), 50);
    QCOMPARE(visibleChildren(plot.rangesPoints()), 50);

    plot.setRangesVisible(false);
    QVERIFY(!plot.rangesRays()->isVisible());
    QVERIFY(!plot.rangesPoints()->isVisible());
    // Visibility and shape are two separate choices. Going back to the polygon while the ranges
    // are hidden must not show it; it appears once the ranges are made visible, and the rays stay
    // hidden.
    plot.setPlotPlygonOrPoint(true);
    QVERIFY(!plot.rangesPolygon()->isVisible());
    plot.setRangesVisible(true);
    QVERIFY(plot.rangesPolygon()->isVisible());
    QVERIFY(!plot.rangesRays()->isVisible());
}

void TestMeasurementPlotWidget::clearHidesIntensities()
{
    MeasurementPlotWidget plot;
    plot.setIntensitiesVisible(true);
    QVERIFY(plot.intensitiesPolygon()->isVisible());
    // The intensities are plotted at the same angles as the distances, with the intensity as
    // radius, so the first one is expected at 500 on the ray of step 0.
    plot.PlotMeasurementResponse(overlayScan(flatScan(1000, 40), flatScan(500, 40)));
    QCOMPARE(polygonPoints(plot.intensitiesPolygon()).size(), 40);
    QCOMPARE(polygonPoints(plot.intensitiesPolygon()).at(0), atStep(0, 500));

    plot.clear();
    QVERIFY(!plot.intensitiesVisible());
    QVERIFY(!plot.intensitiesPolygon()->isVisible());
    QVERIFY(polygonPoints(plot.rangesPolygon()).isEmpty());
    QVERIFY(polygonPoints(plot.intensitiesPolygon()).isEmpty());
    // A second clear() has to leave the intensities hidden, which would fail if it toggled the
    // visibility instead of switching it off.
    plot.clear();
    QVERIFY(!plot.intensitiesPolygon()->isVisible());
}

void TestMeasurementPlotWidget::layerCountsFromSettings_data()
{
    QTest::addColumn<int>("settings"); // 0 none, 1 single, 2 dual protection
    QTest::addColumn<int>("protection");
    QTest::addColumn<int>("warning");
    QTest::newRow("dual protection") << 2 << 2 << 0;
    QTest::newRow("single protection") << 1 << 1 << 2;
    QTest::newRow("no settings") << 0 << 0 << 0;
}

void TestMeasurementPlotWidget::layerCountsFromSettings()
{
    QFETCH(int, settings);
    QFETCH(int, protection);
    QFETCH(int, warning);
    MeasurementPlotWidget plot;
    SafetyData::SafetySensorSettings record;
    record.auxiliarySetting()->setDualProtectionEnabled(settings == 2);
    // Null settings mean no layers at all, so both counts go to 0 and the loop below does not run.
    plot.setSensorSettings(settings ? &record : nullptr);
    QCOMPARE(plot.detectionPlot()->protectionCount(), protection);
    QCOMPARE(plot.detectionPlot()->warningCount(), warning);
    QCOMPARE(plot.detectionPlot()->layerCount(), protection + warning);
    for (int layer = 0; layer < protection + warning; ++layer) {
        QVERIFY(plot.detectionPlot()->isLayerActive(layer));
        // New layers are active straight away but hold no steps until a status arrives.
        QCOMPARE(plot.detectionPlot()->layerRange(layer), qMakePair(none, none));
    }
}

void TestMeasurementPlotWidget::pairsGoToTheirLayers()
{
    MeasurementPlotWidget plot;
    SafetyData::SafetySensorSettings record;
    // All eight numbers differ, so each layer shows which pair it received.
    const auto status = detections({{10, 12, 20, 22, 30, 32, 40, 42}});

    record.auxiliarySetting()->setDualProtectionEnabled(true);
    plot.setSensorSettings(&record);
    plot.setDetectionStep(status);
    MeasurementDetectionPlotWidget *d = plot.detectionPlot();
    QCOMPARE(d->layerRange(0), qMakePair(10, 12));
    QCOMPARE(d->layerRange(1), qMakePair(20, 22));
    // Dual protection leaves no warning layer, so pairs 3 and 4 are not used and the third layer
    // stays empty.
    QCOMPARE(d->layerRange(2), qMakePair(none, none));

    record.auxiliarySetting()->setDualProtectionEnabled(false);
    plot.setSensorSettings(&record);
    // The layers have changed their roles, so the same status is handed over again before the
    // ranges are read.
    plot.setDetectionStep(status);
    QCOMPARE(d->layerRange(0), qMakePair(30, 32)); // warning 1
    QCOMPARE(d->layerRange(1), qMakePair(40, 42)); // warning 2
    QCOMPARE(d->layerRange(2), qMakePair(10, 12)); // protection 1; pair 2 dropped
    QCOMPARE(d->layerCount(), 3);
}

// With 3 or more between first and last, just the steps strictly between them are marked: (100,
// 104) gives 101 to 103. Closer pairs start at the first step: a difference of 2 gives all three
// steps, a difference of 1 or 0 gives the first alone. A pair in the wrong order gives nothing.
void TestMeasurementPlotWidget::detectionRanges_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QVector<int>>("steps");
    QTest::newRow("(100, 104)") << 100 << 104 << QVector<int>{101, 102, 103};
    QTest::newRow("(100, 103)") << 100 << 103 << QVector<int>{101, 102};
    QTest::newRow("(100, 102)") << 100 << 102 << QVector<int>{100, 101, 102};
    QTest::newRow("(100, 101)") << 100 << 101 << QVector<int>{100};
    QTest::newRow("(100, 100)") << 100 << 100 << QVector<int>{100};
    QTest::newRow("none") << none << none << QVector<int>{};
    QTest::newRow("first above last") << 104 << 100 << QVector<int>{};
    // A measurement file may hold any step.
    QTest::newRow("beyond every step") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                                       << QVector<int>{};
    // The steps strictly between are cut to those the scan has, which leaves 0 and 1. The
    // difference between these two ends does not fit in an int, so the width of a pair cannot
    // simply be computed as one.
    QTest::newRow("from below every step") << std::numeric_limits<int>::min() << 2 << QVector<int>{0, 1};
}

void TestMeasurementPlotWidget::detectionRanges()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QVector<int>, steps);
    MeasurementPlotWidget plot;
    SafetyData::SafetySensorSettings record;
    plot.setSensorSettings(&record);
    // The first pair is protection 1, which the default record places on layer 2 after the two
    // warnings.
    plot.setDetectionStep(detections({{first, last, none, none, none, none, none, none}}));
    // Each step has a distance of its own, so a mark taken from a neighbouring step would differ
    // in radius as well as in angle.
    QVector<int> distances(1081);
    for (int i = 0; i < distances.size(); ++i)
        distances[i] = 1000 + i;
    plot.PlotMeasurementResponse(overlayScan(distances));

    QVector<QPointF> expected;
    for (int step : qAsConst(steps))
        expected.append(atStep(step, 1000 + step));
    const QVector<QPointF> drawn = pathPoints(plot.detectionPlot()->layerPath(2));
    // The sizes are compared first, because the loop below uses one index for both lists.
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY(near(drawn.at(i), expected.at(i)));
    QGraphicsPointGroup *markers = plot.detectionPlot()->layerMarkers(2);
    // Each marked step has one visible marker as well as its point on the path.
    QCOMPARE(visibleChildren(markers), expected.size());
    QCOMPARE(markers->color(), QColor(Qt::red));
    QCOMPARE(plot.detectionPlot()->layerPath(2)->pen().width(), 5);
    // No other layer draws.
    QVERIFY(plot.detectionPlot()->layerPath(0)->path().isEmpty());
}

// A redraw without a new status draws what the first one drew; the received range stays.
void TestMeasurementPlotWidget::sameScanTwiceDrawsTheSameMarks()
{
    MeasurementPlotWidget plot;
    SafetyData::SafetySensorSettings record;
    plot.setSensorSettings(&record);
    plot.setDetectionStep(detections({{100, 110, none, none, 500, 520, none, none}}));
    const MeasurementResponse scan = overlayScan(flatScan(1500));
    plot.PlotMeasurementResponse(scan);
    const QVector<QPointF> protection = pathPoints(plot.detectionPlot()->layerPath(2));
    const QVector<QPointF> warning = pathPoints(plot.detectionPlot()->layerPath(0));
    // (100, 110) marks steps 101 to 109, which is 9, and (500, 520) marks 501 to 519, which is 19.
    QCOMPARE(protection.size(), 9);
    QCOMPARE(warning.size(), 19);
    // If drawing narrowed the stored pair instead of a copy, each repeat would lose steps at both
    // ends, so five repeats make such a drift plain.
    for (int n = 0; n < 5; ++n)
        plot.PlotMeasurementResponse(scan);
    QCOMPARE(pathPoints(plot.detectionPlot()->layerPath(2)), protection);
    QCOMPARE(pathPoints(plot.detectionPlot()->layerPath(0)), warning);
    QCOMPARE(plot.detectionPlot()->layerRange(2), qMakePair(100, 110));
}

void TestMeasurementPlotWidget::layerKeepsItsColour()
{
    MeasurementPlotWidget plot;
    MeasurementDetectionPlotWidget *d = plot.detectionPlot();
    SafetyData::SafetySensorSettings record;
    plot.setSensorSettings(&record); // 1 protection, 2 warning
    QCOMPARE(d->layerColor(0), QColor(Qt::darkMagenta));
    QCOMPARE(d->layerColor(2), QColor(Qt::red));
    // Protection 0 is the first layer after the two warnings, so the green goes to layer 2.
    plot.setProtectionDetectionColor(0, QColor(Qt::green));
    plot.setWarningDetectionColor(5, QColor(Qt::cyan)); // beyond the count: ignored
    QCOMPARE(d->layerColor(2), QColor(Qt::green));

    record.auxiliarySetting()->setDualProtectionEnabled(true);
    // Colours belong to the layer number and not to its role. Layers 0 and 1 are protections now
    // but keep the colour they had as warnings, and layer 2 keeps its green although it is out of
    // use and hidden.
    plot.setSensorSettings(&record); // 2 protection: layers 0 and 1
    QCOMPARE(d->layerColor(0), QColor(Qt::darkMagenta));
    QCOMPARE(d->layerColor(1), QColor(Qt::darkMagenta));
    QCOMPARE(d->layerColor(2), QColor(Qt::green));
    QVERIFY(!d->isLayerActive(2));
    QVERIFY(!d->layerPath(2)->isVisible());

    plot.setDetectionStep(detections({{10, 12, none, none, none, none, none, none}}));
    plot.PlotMeasurementResponse(overlayScan(flatScan(1000)));
    // The markers take the layer's colour as well, which is checked here once a scan has been
    // drawn.
    QCOMPARE(d->layerMarkers(0)->color(), QColor(Qt::darkMagenta));
}

void TestMeasurementPlotWidget::layerVisibility()
{
    MeasurementPlotWidget plot;
    MeasurementDetectionPlotWidget *d = plot.detectionPlot();
    SafetyData::SafetySensorSettings record;
    plot.setSensorSettings(&record);
    // Switching a layer off hides its path and its markers together and leaves the other layers
    // alone.
    plot.setWarningDetectionVisible(1, false);
    QVERIFY(!d->layerPath(1)->isVisible());
    QVERIFY(!d->layerMarkers(1)->isVisible());
    QVERIFY(d->layerPath(0)->isVisible());
    plot.setProtectionDetectionVisible(0, false);
    QVERIFY(!d->layerPath(2)->isVisible());
    plot.setProtectionDetectionVisible(1, false); // beyond the count
    // Index 2 is past the two warnings and, taken as a plain layer number, would be the layer of
    // protection 1. That is why the index has to be checked against the warning count first.
    plot.setWarningDetectionVisible(2, false);
    QVERIFY(d->layerPath(0)->isVisible());
    plot.setProtectionDetectionVisible(0, true);
    QVERIFY(d->layerPath(2)->isVisible());
    QVERIFY(d->layerMarkers(2)->isVisible());
}

// Scans of the emulated scanner, some steps beyond the range, through the scanner handle.
void TestMeasurementPlotWidget::emulatedScansEndToEnd()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    // Stops here if the handle did not get ready, since the scans below depend on it.
    QVERIFY(h.ready);
    QVector<int> distances(1081);
    // Every third step lies at 6000, beyond the range of 4000 set below. The others run from 1001
    // to 2080 and stay within it.
    for (int i = 0; i < distances.size(); ++i)
        distances[i] = i % 3 == 0 ? 6000 : 1000 + i;
    h.emulator->liveData().setScanDistances(distances);

    QGraphicsScene scene(-5000, -5000, 10000, 10000);
    MeasurementPlotWidget plot;
    scene.addItem(plot.itemGroup());
    scene.addItem(plot.detectionPlot()->itemGroup());
    plot.setMaxRange(4000.0);
    SafetyData::SafetySensorSettings record;
    plot.setSensorSettings(&record);
    int matching = 0;
    // With the plot as context object, the connection ends when the plot is destroyed, which
    // happens before h goes away because h was declared first.
    connect(h.sensor.get(), &SafetySensor::measurmentReady, &plot, [&](SafetyLogData log) {
        // The steps are handed over before the scan they came with, so the marks and the polygon
        // belong to the same moment.
        plot.setDetectionStep(log.status);
        plot.PlotMeasurementResponse(log.response);
        // Scans that do not carry the distances set above are drawn too but not counted.
        if (log.response.distances == distances)
            ++matching;
    });
    h.sensor->startMeasurement();
    // This waits with the event loop running, which lets the scans arrive. Two matching scans are
    // required, so the plot has drawn the same data again at least once.
    QTRY_VERIFY_WITH_TIMEOUT(matching >= 2, TestWaits::eventMs);
    h.sensor->pauseMeasurement();

    const QVector<QPointF> points = polygonPoints(plot.rangesPolygon());
    QCOMPARE(points.size(), 1081);
    for (int i = 0; i < 1081; ++i) {
        // Steps beyond the range are expected at 4000 + 100, the others at their own distance.
        // Just the radius is compared here, not the direction.
        const double expected = i % 3 == 0 ? 4100.0 : 1000.0 + i;
        QVERIFY2(std::abs(std::hypot(points.at(i).x(), points.at(i).y()) - expected) < 1e-6,
                 qPrintable(QString::number(i)));
    }
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    // The scene's 10000 units are drawn onto 300 pixels, so 15 pixels ahead of the centre are 500
    // units. That is inside the nearest distance, 1001, so the fill has to show there.
    QVERIFY(image.pixelColor(150 + 15, 150) != QColor(Qt::white));
}

QTEST_MAIN(TestMeasurementPlotWidget)
#include "tst_measurementplotwidget.moc"
