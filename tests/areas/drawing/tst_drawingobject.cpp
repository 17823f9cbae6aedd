/*
 * Drives the line, polyline, circle and rectangle drawing tools with mouse and key events on a
 * shown canvas, and checks what they preview and what they report. A ToolProbe puts one tool on a
 * scene of its own and records its signals in the order they come. The tests work in viewport
 * pixels and turn them into scene points through the same canvas, so expected and reported points
 * share one mapping. A finished single shape gives a shape signal and then onDrawingReady; a
 * polyline gives one shape per segment, and onDrawingReady when it is closed.
 */
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

#include "areas/drawing/drawingobject.h"
#include "areas/drawing/drawingobjectcircle.h"
#include "areas/drawing/drawingobjectline.h"
#include "areas/drawing/drawingobjectmultiline.h"
#include "areas/drawing/drawingobjectsquare.h"
#include "canvastestsupport.h"

namespace {

// One tool on a shown canvas, with everything it reports in order: "shape" entries carry
// the points of onLineDrawn / onCircleDrawn / onSquareDrawn, "ready" entries those of
// onDrawingReady.
struct ToolProbe
{
    // The connections capture this, so a probe has to stay where it was built. They are made
    // before the tool joins the scene and is switched on, so that nothing it reports from then on
    // is missed. A kind other than line, polyline and circle gets the rectangle tool.
    explicit ToolProbe(const QString &kind)
        : canvas(20000.0)
    {
        // Without a drag mode the view does not scroll or start a selection band of its own on a
        // left drag, so the drag is left to the tool.
        canvas.view->setDragMode(QGraphicsView::NoDrag);
        if (kind == QLatin1String("line")) {
            auto *line = new DrawingObjectLine;
            QObject::connect(line, &DrawingObjectLine::onLineDrawn,
                             [this](QPointF a, QPointF b) { shapes.append({a, b}); order.append("shape"); });
            tool.reset(line);
        } else if (kind == QLatin1String("polyline")) {
            auto *polyline = new DrawingObjectMultiLine;
            QObject::connect(polyline, &DrawingObjectMultiLine::onLineDrawn,
                             [this](QPointF a, QPointF b) { shapes.append({a, b}); order.append("shape"); });
            tool.reset(polyline);
        } else if (kind == QLatin1String("circle")) {
            auto *circle = new DrawingObjectCircle;
            QObject::connect(circle, &DrawingObjectCircle::onCircleDrawn,
                             [this](QPointF a, QPointF b) { shapes.append({a, b}); order.append("shape"); });
            tool.reset(circle);
        } else {
            auto *square = new DrawingObjectSquare;
            QObject::connect(square, &DrawingObjectSquare::onSquareDrawn, [this](QVector<QPointF> points) {
                shapes.append(points);
                order.append("shape");
            });
            tool.reset(square);
        }
        QObject::connect(tool.get(), &DrawingObject::onDrawingReady, [this](QPointF a, QPointF b) {
            ready.append({a, b});
            order.append("ready");
        });
        canvas.scene->addDrawingObject(tool.get());
        tool->setEnabled(true);
    }

    QWidget *viewport() const { return canvas.viewport(); }
    QPointF at(const QPoint &pixel) const { return canvas.sceneAt(pixel); }

    // The preview as a rectangle (line ends as its corners), and whether it is cleared.
    QRectF preview() const
    {
        // The item's type decides how it is read; what is neither a line nor an ellipse is taken
        // for a rectangle item. A line that runs left or up gives a rectangle of negative width or
        // height, which is kept so, as the tests expect the ends in the order drawn.
        QGraphicsItem *item = tool->graphicsItem();
        if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
            return QRectF(line->line().p1(), line->line().p2());
        if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
            return ellipse->rect();
        return static_cast<QGraphicsRectItem *>(item)->rect();
    }
    bool previewCleared() const
    {
        // Position counts as well as size: a band of zero size at a clicked point is still a
        // preview, as after a polyline's vertex, and QRectF::isNull would look at the size alone.
        const QRectF r = preview();
        return r.x() == 0.0 && r.y() == 0.0 && r.width() == 0.0 && r.height() == 0.0;
    }

    // Declared before the tool, so the tool is destroyed first, while its scene and view still
    // exist.
    CanvasFixture canvas;
    std::unique_ptr<DrawingObject> tool;
    QList<QVector<QPointF>> shapes;
    QList<QVector<QPointF>> ready;
    QStringList order;
};

// The outline the rectangle tool should report for two opposite corners in any order: five points,
// starting at the smallest x and y, with the first one repeated to close it. For (3, 5) and (1, 2)
// it is (1, 2), (3, 2), (3, 5), (1, 5), (1, 2).
QVector<QPointF> outline(const QPointF &a, const QPointF &b)
{
    const double left = qMin(a.x(), b.x());
    const double right = qMax(a.x(), b.x());
    const double top = qMin(a.y(), b.y());
    const double bottom = qMax(a.y(), b.y());
    return {QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom),
            QPointF(left, top)};
}

// What onDrawingReady carries when a drawing is cancelled or a polyline closed: two points at (0,
// 0).
const QVector<QPointF> kNoPoints{QPointF(), QPointF()};

} // namespace

// A slot ending in _data fills the rows for the slot of the same name, and Qt Test runs it first
// rather than as a test. Where a row names a tool, the test builds a fresh ToolProbe from that
// name, so no state passes from row to row.
class TestDrawingObject : public QObject
{
    Q_OBJECT

private slots:
    void newToolIsOffAndAnnouncesEverySwitch();
    void clickWithoutMovingIsAShapeOfZeroSize_data();
    void clickWithoutMovingIsAShapeOfZeroSize();
    void dragShowsARubberBandAndReportsTheShape_data();
    void dragShowsARubberBandAndReportsTheShape();
    void rectangleIsTheSameDraggedEitherWay_data();
    void rectangleIsTheSameDraggedEitherWay();
    void rightClick_data();
    void rightClick();
    void polylineChainsSegmentsFromThePreviousVertex();
    void polylineVertexOnTheOriginCountsAsNone();
    void doubleClickClosesThePolylineAtTheClickedPoint();
    void escapeMidDragClearsThePreview_data();
    void escapeMidDragClearsThePreview();
    void switchingOffMidDragLeavesThePreview_data();
    void switchingOffMidDragLeavesThePreview();
};

void TestDrawingObject::newToolIsOffAndAnnouncesEverySwitch()
{
    // The signal reports each call and not each change: the second setEnabled(true) is announced
    // again, and writing the property is announced too, which makes three in all. The tool is not
    // on a scene here, so its preview item exists but belongs to none.
    DrawingObjectLine line;
    QVERIFY(!line.isEnabled());
    QVERIFY(!line.property("enabled").toBool());
    QVERIFY(line.graphicsItem());
    QCOMPARE(line.graphicsItem()->scene(), nullptr);
    QSignalSpy switched(&line, &DrawingObject::onEnabledChanged);

    line.setEnabled(true);
    line.setEnabled(true);
    line.setProperty("enabled", false);

    QCOMPARE(switched.count(), 3);
    QCOMPARE(switched.at(0).at(0).toBool(), true);
    QCOMPARE(switched.at(1).at(0).toBool(), true);
    QCOMPARE(switched.at(2).at(0).toBool(), false);
    QVERIFY(!line.isEnabled());

    // A point counts as null when both coordinates are within a small tolerance of zero in either
    // direction: 1e-12 still does, 2e-12 in one coordinate alone does not.
    QVERIFY(DrawingObject::isNullPoint(QPointF(1e-12, -1e-12)));
    QVERIFY(!DrawingObject::isNullPoint(QPointF(2e-12, 0.0)));
    QVERIFY(!DrawingObject::isNullPoint(QPointF(0.0, -2e-12)));
}

void TestDrawingObject::clickWithoutMovingIsAShapeOfZeroSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("points");
    QTest::newRow("line") << "line" << 2;
    QTest::newRow("circle") << "circle" << 2;
    // The rectangle reports its closed outline even at zero size, so the one clicked point is
    // expected five times; the other tools report two points.
    QTest::newRow("rectangle") << "rectangle" << 5;
}

void TestDrawingObject::clickWithoutMovingIsAShapeOfZeroSize()
{
    QFETCH(QString, kind);
    QFETCH(int, points);
    ToolProbe probe(kind);

    const QPoint pixel(130, 170);
    CanvasInput::click(probe.viewport(), pixel);

    const QPointF p = probe.at(pixel);
    QCOMPARE(probe.order, (QStringList{"shape", "ready"}));
    QCOMPARE(probe.shapes.at(0), QVector<QPointF>(points, p));
    QCOMPARE(probe.ready.at(0), (QVector<QPointF>{p, p}));
    QVERIFY(probe.previewCleared());
}

void TestDrawingObject::dragShowsARubberBandAndReportsTheShape_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("circle") << "circle";
    QTest::newRow("rectangle") << "rectangle";
}

void TestDrawingObject::dragShowsARubberBandAndReportsTheShape()
{
    QFETCH(QString, kind);
    ToolProbe probe(kind);

    const QPoint from(100, 80);
    const QPoint middle(160, 130);
    const QPoint to(230, 200);
    const QPointF a = probe.at(from);
    const QPointF m = probe.at(middle);
    const QPointF b = probe.at(to);

    CanvasInput::press(probe.viewport(), from);
    QVERIFY(probe.previewCleared());
    CanvasInput::move(probe.viewport(), middle);
    if (kind == QLatin1String("line")) {
        QCOMPARE(probe.preview(), QRectF(a, m));
    } else if (kind == QLatin1String("circle")) {
        // The press point is the circle's centre and the pointer lies on its edge. Here the
        // pointer is 60 and 50 pixels away, at one millimetre per pixel, so r is the root of 6100,
        // about 78.1, and the preview a square of about 156.2 round the centre.
        const double r = std::hypot(m.x() - a.x(), m.y() - a.y());
        QCOMPARE(probe.preview(), QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r));
    } else {
        QCOMPARE(probe.preview(), QRectF(QPointF(qMin(a.x(), m.x()), qMin(a.y(), m.y())),
                                         QPointF(qMax(a.x(), m.x()), qMax(a.y(), m.y()))));
    }
    QVERIFY(probe.shapes.isEmpty());
    CanvasInput::move(probe.viewport(), to);
    CanvasInput::release(probe.viewport(), to);

    QCOMPARE(probe.order, (QStringList{"shape", "ready"}));
    // The circle is reported as centre and edge point, not as a radius, so it shares the line's
    // expectation; the rectangle alone is turned into an outline.
    const QVector<QPointF> shape = kind == QLatin1String("rectangle") ? outline(a, b) : QVector<QPointF>{a, b};
    QCOMPARE(probe.shapes.at(0), shape);
    QCOMPARE(probe.ready.at(0), (QVector<QPointF>{a, b}));
    QVERIFY(probe.previewCleared());

    // A release with no press before it reports nothing.
    CanvasInput::release(probe.viewport(), from);
    QCOMPARE(probe.order.size(), 2);
}

void TestDrawingObject::rectangleIsTheSameDraggedEitherWay_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("one diagonal") << QPoint(90, 60) << QPoint(240, 210);
    QTest::newRow("other diagonal") << QPoint(240, 60) << QPoint(90, 210);
}

void TestDrawingObject::rectangleIsTheSameDraggedEitherWay()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    ToolProbe forth("rectangle");
    ToolProbe back("rectangle");

    CanvasInput::drag(forth.viewport(), from, to);
    CanvasInput::drag(back.viewport(), to, from);

    QCOMPARE(forth.shapes.size(), 1);
    QCOMPARE(back.shapes.size(), 1);
    QCOMPARE(forth.shapes.at(0), outline(forth.at(from), forth.at(to)));
    QCOMPARE(back.shapes.at(0), forth.shapes.at(0));
    // The outline is closed and runs round the rectangle.
    const QVector<QPointF> &points = forth.shapes.at(0);
    QCOMPARE(points.first(), points.last());
    QVERIFY(points.at(0).x() < points.at(1).x() && points.at(0).y() == points.at(1).y());
    QVERIFY(points.at(1).x() == points.at(2).x() && points.at(1).y() < points.at(2).y());
    // onDrawingReady keeps the corners as dragged.
    QCOMPARE(back.ready.at(0), (QVector<QPointF>{back.at(to), back.at(from)}));
}

void TestDrawingObject::rightClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("circle") << "circle";
    QTest::newRow("rectangle") << "rectangle";
    QTest::newRow("polyline") << "polyline";
}

void TestDrawingObject::rightClick()
{
    QFETCH(QString, kind);
    ToolProbe probe(kind);
    const bool polyline = kind == QLatin1String("polyline");

    const QPoint first(120, 120);
    if (polyline) {
        CanvasInput::click(probe.viewport(), first);
        QVERIFY(probe.order.isEmpty());
    }
    const QPoint elsewhere(200, 150);
    CanvasInput::press(probe.viewport(), elsewhere, Qt::RightButton);
    CanvasInput::move(probe.viewport(), elsewhere + QPoint(20, 20), Qt::RightButton);
    CanvasInput::release(probe.viewport(), elsewhere + QPoint(20, 20), Qt::RightButton);

    QVERIFY(probe.shapes.isEmpty());
    if (!polyline) {
        QVERIFY(probe.order.isEmpty());
        QVERIFY(probe.previewCleared());
        return;
    }
    // The open polyline was closed: cancelled, and the next click starts a new one.
    QCOMPARE(probe.order, QStringList{"ready"});
    QCOMPARE(probe.ready.at(0), kNoPoints);
    QVERIFY(probe.previewCleared());
    CanvasInput::click(probe.viewport(), QPoint(60, 200));
    QVERIFY(probe.shapes.isEmpty());
}

void TestDrawingObject::polylineChainsSegmentsFromThePreviousVertex()
{
    ToolProbe probe("polyline");
    const QPoint a(60, 60);
    const QPoint b(200, 90);
    const QPoint c(150, 220);
    const QPoint hover(250, 30);

    CanvasInput::click(probe.viewport(), a);
    QVERIFY(probe.order.isEmpty());
    // Between clicks the rubber band follows the pointer from the last vertex.
    CanvasInput::move(probe.viewport(), hover, Qt::NoButton);
    QCOMPARE(probe.preview(), QRectF(probe.at(a), probe.at(hover)));

    CanvasInput::click(probe.viewport(), b);
    CanvasInput::click(probe.viewport(), c);

    QCOMPARE(probe.shapes, (QList<QVector<QPointF>>{{probe.at(a), probe.at(b)}, {probe.at(b), probe.at(c)}}));
    // Segments are not followed by onDrawingReady.
    QVERIFY(probe.ready.isEmpty());
    // The band has shrunk to the last vertex instead of being cleared: the polyline is still open
    // and the next segment starts at c.
    QCOMPARE(probe.preview(), QRectF(probe.at(c), probe.at(c)));
}

void TestDrawingObject::polylineVertexOnTheOriginCountsAsNone()
{
    ToolProbe probe("polyline");
    // mapFromScene rounds to whole pixels, so the pixel is checked to map back to the origin
    // within the null tolerance; a click beside it would be an ordinary vertex.
    const QPoint origin = probe.canvas.view->mapFromScene(QPointF(0.0, 0.0));
    // At one millimetre per pixel whole pixels map onto whole millimetres.
    QVERIFY(DrawingObject::isNullPoint(probe.at(origin)));
    const QPoint a(60, 60);
    const QPoint b(200, 90);

    CanvasInput::click(probe.viewport(), a);
    // The segment to the origin is reported as usual, but the point it ends in is what the tool
    // takes for no vertex. So the clicks a, origin, b, a give two segments, a to origin and b to
    // a, and none from the origin to b.
    CanvasInput::click(probe.viewport(), origin);
    QCOMPARE(probe.shapes.size(), 1);
    QCOMPARE(probe.shapes.at(0), (QVector<QPointF>{probe.at(a), probe.at(origin)}));

    // The vertex on the origin left no polyline open: the next click starts afresh.
    CanvasInput::click(probe.viewport(), b);
    QCOMPARE(probe.shapes.size(), 1);
    CanvasInput::click(probe.viewport(), a);
    QCOMPARE(probe.shapes.size(), 2);
    QCOMPARE(probe.shapes.at(1), (QVector<QPointF>{probe.at(b), probe.at(a)}));
}

void TestDrawingObject::doubleClickClosesThePolylineAtTheClickedPoint()
{
    ToolProbe probe("polyline");
    const QPoint a(60, 60);
    const QPoint b(200, 90);
    const QPoint c(120, 220);

    CanvasInput::click(probe.viewport(), a);
    // The first press and release of the double click end the segment at b, and the double click
    // then closes the polyline; its own release adds no segment from b to b.
    CanvasInput::doubleClick(probe.viewport(), b);

    QCOMPARE(probe.shapes, (QList<QVector<QPointF>>{{probe.at(a), probe.at(b)}}));
    QCOMPARE(probe.order, (QStringList{"shape", "ready"}));
    QCOMPARE(probe.ready.at(0), kNoPoints);
    QVERIFY(probe.previewCleared());

    // Closed: moving draws no band, the next click reports nothing.
    CanvasInput::move(probe.viewport(), c, Qt::NoButton);
    QVERIFY(probe.previewCleared());
    CanvasInput::click(probe.viewport(), c);
    QCOMPARE(probe.shapes.size(), 1);
}

void TestDrawingObject::escapeMidDragClearsThePreview_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("circle") << "circle";
    QTest::newRow("rectangle") << "rectangle";
    QTest::newRow("polyline") << "polyline";
}

void TestDrawingObject::escapeMidDragClearsThePreview()
{
    QFETCH(QString, kind);
    ToolProbe probe(kind);
    probe.canvas.view->activateWindow();
    probe.canvas.view->setFocus();
    // The window system may grant activation and focus a little later, so the test waits before it
    // sends the key.
    QTRY_VERIFY(probe.canvas.view->hasFocus());

    const QPoint from(80, 90);
    const QPoint to(210, 170);
    if (kind == QLatin1String("polyline"))
        CanvasInput::click(probe.viewport(), QPoint(40, 40));
    CanvasInput::press(probe.viewport(), from);
    CanvasInput::move(probe.viewport(), to);
    QVERIFY(!probe.previewCleared());

    QTest::keyClick(probe.canvas.view.get(), Qt::Key_Escape);
    QVERIFY(probe.previewCleared());
    // One onDrawingReady with null points and no shape: the press at from has not reported a
    // segment for the polyline either, since that comes with the release.
    QCOMPARE(probe.order, QStringList{"ready"});
    QCOMPARE(probe.ready.at(0), kNoPoints);

    // The release after the cancel finds the tool idle.
    CanvasInput::release(probe.viewport(), to);
    QCOMPARE(probe.order, QStringList{"ready"});
    QVERIFY(probe.previewCleared());
}

void TestDrawingObject::switchingOffMidDragLeavesThePreview_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("line") << "line";
    QTest::newRow("circle") << "circle";
    QTest::newRow("rectangle") << "rectangle";
    QTest::newRow("polyline") << "polyline";
}

void TestDrawingObject::switchingOffMidDragLeavesThePreview()
{
    QFETCH(QString, kind);
    ToolProbe probe(kind);

    const QPoint from(80, 90);
    const QPoint to(210, 170);
    if (kind == QLatin1String("polyline"))
        CanvasInput::click(probe.viewport(), QPoint(40, 40));
    CanvasInput::press(probe.viewport(), from);
    CanvasInput::move(probe.viewport(), to);
    const QRectF band = probe.preview();
    QVERIFY(!probe.previewCleared());

    // Switched off, the tool ignores the move, the release and the scene's cancel, so the band
    // stays where it was and nothing is reported. The drag itself is not forgotten.
    probe.tool->setEnabled(false);
    CanvasInput::move(probe.viewport(), QPoint(30, 200));
    CanvasInput::release(probe.viewport(), QPoint(30, 200));
    probe.canvas.scene->cancelDrawing();

    QCOMPARE(probe.preview(), band);
    QVERIFY(probe.tool->graphicsItem()->isVisible());
    QCOMPARE(probe.order.size(), 0);

    // Back on, the drag that was under way ends where the pointer is released.
    probe.tool->setEnabled(true);
    CanvasInput::release(probe.viewport(), to);
    // The polyline takes the release as a further vertex and stays open, so its band need not be
    // cleared.
    QVERIFY(probe.previewCleared() || kind == QLatin1String("polyline"));
    QVERIFY(!probe.order.isEmpty());
}

QTEST_MAIN(TestDrawingObject)
#include "tst_drawingobject.moc"
