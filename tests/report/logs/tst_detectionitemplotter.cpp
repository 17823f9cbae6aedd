// The markers of a detection-log entry: radius by zoom level, hidden at the origin, the line
// from the scanner to the circle, and their look.

#include "report/logs/detectionitemplotter.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPen>
#include <QtTest>

class TestDetectionItemPlotter : public QObject
{
    Q_OBJECT

private slots:
    void radiusFollowsTheZoomLevel_data();
    void radiusFollowsTheZoomLevel();
    void markersShowAndHide();
    void look();
};

// The radii are 8000 / level: 200 gives 40 and 3000 gives about 2.67. With no level set the radius
// is 160, which is what level 50 would give, and a level over 8000 counts as 8000.
void TestDetectionItemPlotter::radiusFollowsTheZoomLevel_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<double>("radius");

    QTest::newRow("default") << QList<int>{} << 160.0;
    QTest::newRow("200") << QList<int>{200} << 40.0;
    QTest::newRow("8000") << QList<int>{8000} << 1.0;
    QTest::newRow("above the cap") << QList<int>{9000} << 1.0;
    QTest::newRow("1") << QList<int>{1} << 8000.0;
    // The 400 stays in force because 0 and -5 are refused: 8000 / 400 = 20.
    QTest::newRow("0 and negative ignored") << QList<int>{400, 0, -5} << 20.0;
    QTest::newRow("below 4000") << QList<int>{3000} << 8000.0 / 3000.0;
}

void TestDetectionItemPlotter::radiusFollowsTheZoomLevel()
{
    QFETCH(QList<int>, levels);
    QFETCH(double, radius);

    DetectionItemPlotter plotter;
    for (int level : levels)
        plotter.setZoomLevel(level);
    QCOMPARE(plotter.markerRadius(), radius);
    // The circle drawn around a point far from the origin has that radius.
    const QPainterPath path = plotter.markerPath(QPointF(0, 10000));
    // Both probes lie on the side away from the origin, where the line cannot affect them: at
    // radius 160 they are y = 10144 inside and y = 10176 outside.
    QVERIFY(path.contains(QPointF(0, 10000 + radius * 0.9)));
    QVERIFY(!path.contains(QPointF(0, 10000 + radius * 1.1)));
}

void TestDetectionItemPlotter::markersShowAndHide()
{
    QGraphicsScene scene;
    auto *plotter = new DetectionItemPlotter;
    scene.addItem(plotter->itemGroup());
    plotter->setZoomLevel(200);
    plotter->setPoint(QPointF(1000, 0), 0);
    plotter->setPoint(QPointF(0, 0), 1);
    // Rounding noise this small counts as the origin and hides the marker.
    plotter->setPoint(QPointF(1e-13, -1e-13), 2);
    // Indices 5 and -1 lie outside the five markers and must change none of them.
    plotter->setPoint(QPointF(500, 500), 5);
    plotter->setPoint(QPointF(500, 500), -1);
    QVERIFY(plotter->marker(0)->isVisible());
    QVERIFY(!plotter->marker(1)->isVisible());
    QVERIFY(!plotter->marker(2)->isVisible());
    QVERIFY(!plotter->marker(3)->isVisible());
    QVERIFY(!plotter->marker(4)->isVisible());
    // Circle at the point and the line from the origin up to the circle.
    const QPainterPath path = plotter->marker(0)->path();
    // The circle spans x 960 to 1040 and y -40 to 40; the line stretches the bounds back to x = 0.
    QCOMPARE(path.boundingRect(), QRectF(0, -40, 1040, 80));
    QVERIFY(path.contains(QPointF(1000, 0)));
    bool lineFound = false;
    for (int element = 0; element < path.elementCount(); ++element) {
        const QPainterPath::Element item = path.elementAt(element);
        // The line is a move to the origin followed by a line to x = 1000 - 40 = 960, where the
        // circle begins.
        if (item.isMoveTo() && qFuzzyIsNull(item.x) && qFuzzyIsNull(item.y) && element + 1 < path.elementCount()) {
            const QPainterPath::Element end = path.elementAt(element + 1);
            lineFound = end.isLineTo() && qFuzzyCompare(end.x, 960.0) && qFuzzyIsNull(end.y);
        }
    }
    QVERIFY(lineFound);
    // Inside its own radius there is no line.
    const QPainterPath close = plotter->markerPath(QPointF(10, 10));
    // (10, 10) is about 14.1 from the origin, less than the radius of 40, so the bounds are those
    // of the circle alone.
    QCOMPARE(close.boundingRect(), QRectF(-30, -30, 80, 80));

    plotter->setPoint(QPointF(0, 0), 0);
    QVERIFY(!plotter->marker(0)->isVisible());
    delete plotter;
    // The group and its five markers stay in the scene after the plotter is deleted.
    QCOMPARE(scene.items().size(), 6);
}

void TestDetectionItemPlotter::look()
{
    DetectionItemPlotter plotter;
    QCOMPARE(plotter.itemGroup()->zValue(), 8.0);
    const QList<QColor> colours{Qt::blue, Qt::green, Qt::cyan, Qt::magenta, Qt::darkBlue};
    for (int index = 0; index < 5; ++index) {
        QGraphicsPathItem *marker = plotter.marker(index);
        QCOMPARE(marker->parentItem(), plotter.itemGroup());
        // Lower protections lie on top: z falls from 7 for marker 0 to 3 for marker 4.
        QCOMPARE(marker->zValue(), 7.0 - index);
        QCOMPARE(marker->brush().color(), colours.at(index));
        QCOMPARE(marker->brush().style(), Qt::SolidPattern);
        QVERIFY(marker->pen().isCosmetic());
        QCOMPARE(marker->pen().widthF(), 2.0);
        QCOMPARE(marker->pen().color(), QColor(Qt::black));
    }
    QVERIFY(!plotter.marker(5));
}

QTEST_MAIN(TestDetectionItemPlotter)
#include "tst_detectionitemplotter.moc"
