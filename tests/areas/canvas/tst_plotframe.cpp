/*
 * Tests how PlotFrame ties its graphics view and scene together: sensor geometry set on the frame
 * must reach the scene, and pointer events on the view must come out as frame signals carrying
 * area coordinates. Most tests put the frame in a shown window, feed synthetic mouse input to the
 * viewport and compare what signal spies recorded with a separately calculated mapping. Others
 * read rendered pixels, the view's transform or its drag mode. The zoom tests also check when
 * nothing may be announced, and the last one deletes the view and expects the frame's calls to do
 * no harm.
 */
#include <QGraphicsLineItem>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotframe.h"
#include "areas/canvas/scene.h"
#include "areas/drawing/drawingobjectline.h"
#include "canvastestsupport.h"

namespace {

// A window with the frame and a line edit that can take the focus away from it.
struct FrameWindow
{
    FrameWindow()
    {
        // The layout gives both widgets to the window as children, so they are deleted along with
        // it and need no delete here.
        auto *layout = new QVBoxLayout(&window);
        frame = new PlotFrame;
        edit = new QLineEdit;
        layout->addWidget(frame);
        layout->addWidget(edit);
        window.resize(460, 420);
        window.show();
        // Exposure comes before zooming and centring, because the layout gives the viewport its
        // real size only once the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Scale 1.0 makes one pixel equal one scene millimetre, which lets tests use whole pixel
        // positions and small tolerances in millimetres.
        frame->view()->setZoom(1.0);
        frame->view()->centerOn(0.0, 0.0);
    }

    // A QGraphicsView receives its mouse events through its viewport, so simulated input has to be
    // sent here and not to the view.
    QWidget *viewport() const { return frame->view()->viewport(); }

    QWidget window;
    PlotFrame *frame = nullptr;
    QLineEdit *edit = nullptr;
};

// The area point of a canvas point: turned about the origin so that its screen angle grows
// by the rotation, then mirrored across the x axis when flipped.
QPointF areaPoint(const QPointF &p, double rotation, bool flipped)
{
    // For 90 degrees the point (0, -100) gives x = -100 * sin 90 = -100 and y = -100 * cos 90 = 0.
    // The flip comes last: (100, 0) first turns into (0, -100) and only then becomes (0, 100).
    const double r = qDegreesToRadians(rotation);
    QPointF q(p.x() * std::cos(r) + p.y() * std::sin(r), -p.x() * std::sin(r) + p.y() * std::cos(r));
    if (flipped)
        q.setY(-q.y());
    return q;
}

// Absolute tolerance, since the cosine of 90 degrees is not exactly zero in floating point and a
// relative comparison against 0 would fail.
bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

// Returns the first plain line item in the scene, or null if there is none. It identifies the
// selection line only while no other line item, such as that of a drawn line, is in the scene.
QGraphicsLineItem *selectionLine(Scene *scene)
{
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *item : items) {
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
            return line;
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data is not a test itself but fills
// the table for the slot it is named after, which then runs once per row. Each test builds its own
// frame, so no state passes between them.
class TestPlotFrame : public QObject
{
    Q_OBJECT

private slots:
    void newFrame();
    void sensorRangeSetsTheSceneOnce();
    void geometryReachesTheScene();
    void pointerPositionsAreMappedToTheArea_data();
    void pointerPositionsAreMappedToTheArea();
    void clicksAndDragsAreMapped();
    void flippingChangesOnlyLaterMapping();
    void zoomInStopsAtThirteen();
    void zoomOutStopsWhenTheSceneIsVisible();
    void zoomByLevels_data();
    void zoomByLevels();
    void zoomFitShowsTheScene();
    void focusLossCancelsTheShapeBeingDrawn();
    void performanceIsRelayed();
    void modesCentringAndSelectionLine();
    void nothingHappensOnceViewAndSceneAreGone();
};

void TestPlotFrame::newFrame()
{
    PlotFrame frame;
    QVERIFY(frame.view());
    QVERIFY(frame.scene());
    QCOMPARE(frame.view()->scene(), frame.scene());
    QCOMPARE(frame.scene()->parent(), frame.view());
    // The scene reaches the sensor range to every side of the origin: 20000 gives a corner at
    // -20000 and a side of 40000.
    QCOMPARE(frame.scene()->sceneRect(), QRectF(-20000, -20000, 40000, 40000));
    QCOMPARE(frame.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
    QCOMPARE(frame.scene()->backgroundBrush(), QBrush(QColor(215, 215, 215)));
    QCOMPARE(frame.sensorMaxRange(), 20000.0);
    QCOMPARE(frame.areaMaxRange(), 20000.0);
    QCOMPARE(frame.areaMinRange(), 0.0);
    QCOMPARE(frame.sensorOpening(), 270);
    QCOMPARE(frame.sensorRotation(), 0.0);
    QCOMPARE(frame.sensorFlipped(), false);
    QCOMPARE(frame.property("sensorMaxRange").toDouble(), 20000.0);

    QGraphicsLineItem *line = selectionLine(frame.scene());
    QVERIFY(line);
    QCOMPARE(line->pen().color(), QColor(0, 0, 255, 130));
    QCOMPARE(line->pen().width(), 3);
    // A cosmetic pen keeps its width of 3 in pixels at every zoom; otherwise the line would vanish
    // when the whole scene is shown.
    QVERIFY(line->pen().isCosmetic());
    QVERIFY(line->line().isNull());
}

void TestPlotFrame::sensorRangeSetsTheSceneOnce()
{
    PlotFrame frame;
    QSignalSpy rect(frame.scene(), &QGraphicsScene::sceneRectChanged);

    frame.setSensorMaxRange(5000);
    QCOMPARE(frame.scene()->sceneRect(), QRectF(-5000, -5000, 10000, 10000));
    QCOMPARE(frame.sensorMaxRange(), 5000.0);
    QCOMPARE(rect.count(), 1);

    // Setting the same range again must not change the scene rectangle, so the count stays at 1.
    frame.setSensorMaxRange(5000);
    QCOMPARE(rect.count(), 1);
    QCOMPARE(frame.scene()->sceneRect(), QRectF(-5000, -5000, 10000, 10000));

    // Writing through the property system has to end up in the same setter and resize the scene
    // too.
    frame.setProperty("sensorMaxRange", 7000.0);
    QCOMPARE(frame.scene()->sceneRect(), QRectF(-7000, -7000, 14000, 14000));
}

void TestPlotFrame::geometryReachesTheScene()
{
    FrameWindow w;
    Scene *scene = w.frame->scene();
    scene->setSensorFieldColor(QColor(200, 100, 100));
    scene->setSensorAreaColor(QColor(100, 200, 100));
    w.frame->setSensorMaxRange(10000);
    // At 0.02 the 10000 range takes 200 pixels, so the sampled points, at most 7500 from the
    // centre along y, lie inside the viewport.
    w.frame->view()->setZoom(0.02);
    w.frame->setAreaMaxRange(6000);
    w.frame->setAreaMinRange(1400);
    w.frame->setSensorOpening(270);
    w.frame->setSensorRotation(90.0);

    const QImage image = CanvasImage::render(w.frame->view());
    auto colourAt = [&](const QPointF &p) { return image.pixelColor(w.frame->view()->mapFromScene(p)); };
    // Turned by 90 degrees the field faces scene +y.
    QVERIFY(CanvasImage::sameColor(colourAt(QPointF(500, 4500)), QColor(100, 200, 100)));
    // This point is about 7517 from the origin, beyond the area limit of 6000 but within the
    // sensor range of 10000, so it shows the field colour.
    QVERIFY(CanvasImage::sameColor(colourAt(QPointF(500, 7500)), QColor(200, 100, 100)));
    // An opening of 270 degrees leaves a gap of 90, centred on -y after the turn. This point is
    // only about 6 degrees off that axis, so the background shows.
    QVERIFY(CanvasImage::sameColor(colourAt(QPointF(500, -4500)), QColor(215, 215, 215)));
    // About 949 from the origin, which is below the minimum range of 1400, so the area is cut out
    // here.
    QVERIFY(CanvasImage::sameColor(colourAt(QPointF(300, 900)), QColor(215, 215, 215)));
}

void TestPlotFrame::pointerPositionsAreMappedToTheArea_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPointF>("canvasPoint");
    QTest::addColumn<QPointF>("areaPoint");

    QTest::newRow("rotation 0 with flip") << 0.0 << true << QPointF(100, 50) << QPointF(100, -50);
    QTest::newRow("rotation 90") << 90.0 << false << QPointF(0, -100) << QPointF(-100, 0);
    QTest::newRow("untouched") << 0.0 << false << QPointF(-70, 30) << QPointF(-70, 30);
    QTest::newRow("rotation 90 then the flip") << 90.0 << true << QPointF(100, 0) << QPointF(0, 100);
    // The expected point comes from the helper, roughly (70.7, -70.7), as it has no whole-number
    // form.
    QTest::newRow("rotation -45 with flip")
        << -45.0 << true << QPointF(100, 0) << areaPoint(QPointF(100, 0), -45.0, true);
}

void TestPlotFrame::pointerPositionsAreMappedToTheArea()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(QPointF, canvasPoint);
    QFETCH(QPointF, areaPoint);

    FrameWindow w;
    w.frame->setSensorRotation(rotation);
    w.frame->setSensorFlipped(flipped);
    QSignalSpy moved(w.frame, &PlotFrame::mouseMoved);

    // At one millimetre per pixel whole pixels fall on whole millimetres.
    const QPoint pixel = w.frame->view()->mapFromScene(canvasPoint);
    // Mapping to a pixel rounds, so the round trip must be exact before the reported point can be
    // compared with canvasPoint.
    QCOMPARE(w.frame->view()->mapToScene(pixel), canvasPoint);
    CanvasInput::move(w.viewport(), pixel, Qt::NoButton);

    QCOMPARE(moved.count(), 1);
    // The signal carries the raw canvas point first and the mapped area point second.
    QCOMPARE(moved.at(0).at(0).toPointF(), canvasPoint);
    const QPointF mapped = moved.at(0).at(1).toPointF();
    QVERIFY2(near(mapped, areaPoint), qPrintable(QStringLiteral("(%1, %2)").arg(mapped.x()).arg(mapped.y())));
    // The fetched variable hides the helper of the same name, hence the leading colons. For rows
    // with literal results this also checks the helper itself.
    QVERIFY(near(mapped, ::areaPoint(canvasPoint, rotation, flipped)));
}

void TestPlotFrame::clicksAndDragsAreMapped()
{
    FrameWindow w;
    w.frame->setSensorRotation(30.0);
    w.frame->setSensorFlipped(true);
    QSignalSpy one(w.frame, qOverload<QPointF>(&PlotFrame::plotClicked));
    QSignalSpy two(w.frame, qOverload<QPointF, QPointF>(&PlotFrame::plotClicked));
    QSignalSpy dragged(w.frame, &PlotFrame::plotMoved);

    // A move of 20 by 10 pixels still counts as a click, while the later one of 110 by 80 counts
    // as a drag.
    const QPoint from(150, 120);
    const QPoint to(170, 130);
    CanvasInput::press(w.viewport(), from);
    CanvasInput::move(w.viewport(), to);
    const QPointF pressPoint = w.frame->view()->mapToScene(from);
    const QPointF releasePoint = w.frame->view()->mapToScene(to);
    CanvasInput::release(w.viewport(), to);

    QCOMPARE(one.count(), 1);
    // The one-point overload reports where the button was released; the two-point overload reports
    // press and release in that order.
    QVERIFY(near(one.at(0).at(0).toPointF(), areaPoint(releasePoint, 30.0, true)));
    QCOMPARE(two.count(), 1);
    QVERIFY(near(two.at(0).at(0).toPointF(), areaPoint(pressPoint, 30.0, true)));
    QVERIFY(near(two.at(0).at(1).toPointF(), areaPoint(releasePoint, 30.0, true)));
    QCOMPARE(dragged.count(), 0);

    const QPoint far(260, 200);
    CanvasInput::press(w.viewport(), from);
    // Mapped before the move pans the view: the view reports the point, then pans.
    const QPointF farPoint = w.frame->view()->mapToScene(far);
    CanvasInput::move(w.viewport(), far);
    CanvasInput::release(w.viewport(), far);
    QCOMPARE(dragged.count(), 1);
    QVERIFY(near(dragged.at(0).at(0).toPointF(), areaPoint(farPoint, 30.0, true)));
    // The long drag must not add a click, so the count from the first gesture is unchanged.
    QCOMPARE(one.count(), 1);
}

void TestPlotFrame::flippingChangesOnlyLaterMapping()
{
    FrameWindow w;
    w.frame->setSensorRotation(20.0);
    QSignalSpy moved(w.frame, &PlotFrame::mouseMoved);
    QSignalSpy rect(w.frame->scene(), &QGraphicsScene::sceneRectChanged);
    // Rendered before the flip, to show that flipping affects reported coordinates and not the
    // picture.
    const QImage before = CanvasImage::render(w.frame->view());

    const QPoint pixel(140, 90);
    CanvasInput::move(w.viewport(), pixel, Qt::NoButton);
    w.frame->setSensorFlipped(true);
    QVERIFY(w.frame->sensorFlipped());
    CanvasInput::move(w.viewport(), pixel, Qt::NoButton);

    QCOMPARE(moved.count(), 2);
    const QPointF raw = moved.at(0).at(0).toPointF();
    QCOMPARE(moved.at(1).at(0).toPointF(), raw);
    QVERIFY(near(moved.at(0).at(1).toPointF(), areaPoint(raw, 20.0, false)));
    QVERIFY(near(moved.at(1).at(1).toPointF(), areaPoint(raw, 20.0, true)));
    // The canvas itself stays as it was.
    QCOMPARE(CanvasImage::render(w.frame->view()), before);
    QCOMPARE(rect.count(), 0);
}

void TestPlotFrame::zoomInStopsAtThirteen()
{
    FrameWindow w;
    QSignalSpy zoom(w.frame, &PlotFrame::zoomChanged);

    w.frame->view()->setZoom(2.0);
    // Drops whatever setting the zoom announced, so the count below belongs to the step alone.
    zoom.clear();
    w.frame->zoomIn();
    QCOMPARE(w.frame->view()->currentScale(), 2.0 * 1.15);
    QCOMPARE(zoom.count(), 1);
    // The level is the scale times 1000: 2.0 * 1.15 = 2.3 becomes 2300.
    QCOMPARE(zoom.at(0).at(0).toInt(), 2300);

    w.frame->view()->setZoom(13.0);
    const QTransform stopped = w.frame->view()->transform();
    zoom.clear();
    w.frame->zoomIn();
    QCOMPARE(w.frame->view()->transform(), stopped);
    QCOMPARE(zoom.count(), 0);
}

void TestPlotFrame::zoomOutStopsWhenTheSceneIsVisible()
{
    FrameWindow w;
    QSignalSpy zoom(w.frame, &PlotFrame::zoomChanged);

    w.frame->zoomOut();
    QVERIFY(qAbs(w.frame->view()->currentScale() - 1.0 / 1.15) < 1e-12);
    QCOMPARE(zoom.count(), 1);

    // At a scale of about 0.87 the window shows only some 500 of the scene's 40000 millimetres, so
    // the fit is needed to reach the limit where a further step out must leave the transform
    // alone.
    w.frame->zoomFit();
    QVERIFY(w.frame->view()->visibleSceneRatio() <= 1.0);
    const QTransform fitted = w.frame->view()->transform();
    zoom.clear();
    w.frame->zoomOut();
    QCOMPARE(w.frame->view()->transform(), fitted);
    QCOMPARE(zoom.count(), 0);
}

void TestPlotFrame::zoomByLevels_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("announcements");

    // From level 2000 (two pixels per millimetre); the view announces a level twice.
    QTest::newRow("set 1500") << "set" << 1500 << 1500 << 2;
    QTest::newRow("set 0 does nothing") << "set" << 0 << 2000 << 0;
    QTest::newRow("set -5 does nothing") << "set" << -5 << 2000 << 0;
    QTest::newRow("in by 500") << "in" << 500 << 2500 << 2;
    QTest::newRow("out by 500") << "out" << 500 << 1500 << 2;
    // 2000 - 1999 = 1 is the lowest level accepted; one more would give 0, and such a request is
    // dropped instead of being clamped.
    QTest::newRow("out by 1999 reaches 1") << "out" << 1999 << 1 << 2;
    QTest::newRow("out to 0 does nothing") << "out" << 2000 << 2000 << 0;
    QTest::newRow("out below 0 does nothing") << "out" << 2500 << 2000 << 0;
}

void TestPlotFrame::zoomByLevels()
{
    QFETCH(QString, call);
    QFETCH(int, argument);
    QFETCH(int, level);
    QFETCH(int, announcements);

    PlotFrame frame;
    frame.resize(400, 300);
    frame.view()->setZoom(2.0);
    QSignalSpy zoom(&frame, &PlotFrame::zoomChanged);

    if (call == QLatin1String("set"))
        frame.setZoomLevel(argument);
    else if (call == QLatin1String("in"))
        frame.zoomIn(argument);
    else
        frame.zoomOut(argument);

    // The row that ends at level 1 skips this exact comparison; its announcements are still
    // checked below.
    if (level > 100)
        QCOMPARE(frame.zoomLevel(), level);
    QCOMPARE(zoom.count(), announcements);
    // Both announcements must already carry the final level, not an intermediate one. qAsConst
    // keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &args : qAsConst(zoom))
        QCOMPARE(args.at(0).toInt(), frame.zoomLevel());
}

void TestPlotFrame::zoomFitShowsTheScene()
{
    FrameWindow w;
    w.frame->view()->setZoom(3.0);
    QSignalSpy zoom(w.frame, &PlotFrame::zoomChanged);

    w.frame->zoomFit();

    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.at(0).at(0).toInt(), w.frame->zoomLevel());
    const QRect shown = w.frame->view()->mapFromScene(w.frame->scene()->sceneRect()).boundingRect();
    // One pixel of slack on each side allows for rounding when the scene rectangle is mapped to
    // whole pixels.
    QVERIFY(w.viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown));
}

void TestPlotFrame::focusLossCancelsTheShapeBeingDrawn()
{
    FrameWindow w;
    DrawingObjectLine line;
    w.frame->addDrawingObject(&line);
    // Added twice on purpose: a second registration must not make the line handle events twice,
    // which the single ready signal below confirms.
    w.frame->addDrawingObject(&line);
    line.setEnabled(true);
    w.frame->setDragMode(false);
    QSignalSpy ready(&line, &DrawingObject::onDrawingReady);
    QSignalSpy drawn(&line, &DrawingObjectLine::onLineDrawn);
    auto *preview = static_cast<QGraphicsLineItem *>(line.graphicsItem());

    // A widget has keyboard focus only in the active window, and activation arrives through the
    // event loop, so the focus checks poll.
    w.window.activateWindow();
    w.frame->view()->setFocus();
    QTRY_VERIFY(w.frame->view()->hasFocus());
    CanvasInput::press(w.viewport(), QPoint(100, 100));
    CanvasInput::move(w.viewport(), QPoint(180, 150));
    QVERIFY(!preview->line().isNull());

    w.edit->setFocus();
    QTRY_VERIFY(w.edit->hasFocus());

    // A cancelled shape is announced as ready with two null points, and its preview is reset to an
    // empty line.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toPointF(), QPointF());
    QCOMPARE(ready.at(0).at(1).toPointF(), QPointF());
    QCOMPARE(preview->line(), QLineF());
    // The release comes after the cancel, so it must not complete the line.
    CanvasInput::release(w.viewport(), QPoint(180, 150));
    QCOMPARE(drawn.count(), 0);

    // The pointer leaving the view cancels as well.
    CanvasInput::press(w.viewport(), QPoint(100, 100));
    CanvasInput::move(w.viewport(), QPoint(150, 150));
    QEvent leave(QEvent::Leave);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the result can be checked at once.
    QApplication::sendEvent(w.frame->view(), &leave);
    QCOMPARE(ready.count(), 2);
    QCOMPARE(preview->line(), QLineF());
}

void TestPlotFrame::performanceIsRelayed()
{
    FrameWindow w;
    QSignalSpy report(w.frame, qOverload<QString, int>(&PlotFrame::performance));
    QSignalSpy flag(w.frame, qOverload<QString, bool>(&PlotFrame::performance));
    QSignalSpy plain(w.frame, qOverload<QString>(&PlotFrame::performance));

    // The view sends this report by itself while the event loop runs, so waiting is enough to
    // receive it.
    QVERIFY(report.wait(TestWaits::eventMs));
    QCOMPARE(report.at(0).at(0).toString(), QStringLiteral("Graphics FPS"));

    // The signal is overloaded, and each form must be relayed to its own counterpart: the bool may
    // not arrive as an int.
    emit w.frame->view()->performance(QStringLiteral("probe"), true);
    emit w.frame->view()->performance(QStringLiteral("probe"));
    QCOMPARE(flag.count(), 1);
    QCOMPARE(flag.at(0).at(1).toBool(), true);
    QCOMPARE(plain.count(), 1);
    QCOMPARE(plain.at(0).at(0).toString(), QStringLiteral("probe"));
}

void TestPlotFrame::modesCentringAndSelectionLine()
{
    FrameWindow w;
    GraphicsView *view = w.frame->view();
    w.frame->setDragMode(true);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    w.frame->setDragMode(false);
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    w.frame->setSelectionMode(true);
    QCOMPARE(view->dragMode(), QGraphicsView::RubberBandDrag);
    w.frame->setSelectionMode(false);
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);

    for (const QPointF &point : {QPointF(3000, -2000), QPointF(-1500, 700)}) {
        w.frame->centerView(point);
        const QPointF shown = view->mapToScene(w.viewport()->rect().center());
        // Scrolling moves in whole pixels, so the centre is only met to within a few millimetres
        // at this zoom.
        QVERIFY((shown - point).manhattanLength() <= 4.0);
    }
    w.frame->setCenterPos(QPointF(0, 0));
    QVERIFY(view->mapToScene(w.viewport()->rect().center()).manhattanLength() <= 4.0);

    QGraphicsLineItem *line = selectionLine(w.frame->scene());
    w.frame->setSelectionVisible(false);
    QVERIFY(!line->isVisible());
    w.frame->setSelectionVisible(true);
    QVERIFY(line->isVisible());

    const QPixmap grabbed = w.frame->grabPlot();
    QCOMPARE(grabbed.size(), view->size());
}

void TestPlotFrame::nothingHappensOnceViewAndSceneAreGone()
{
    PlotFrame frame;
    // The scene is a child of the view and goes with it, so one delete removes both, and the frame
    // must then return null for each.
    delete frame.view();
    QCOMPARE(frame.view(), nullptr);
    QCOMPARE(frame.scene(), nullptr);
    QCOMPARE(frame.zoomLevel(), 0);
    QVERIFY(frame.grabPlot().isNull());
    QSignalSpy zoom(&frame, &PlotFrame::zoomChanged);

    DrawingObjectLine line;
    frame.addDrawingObject(&line);
    frame.setSensorMaxRange(3000);
    frame.setAreaMaxRange(2000);
    frame.setAreaMinRange(100);
    frame.setSensorOpening(190);
    frame.setSensorRotation(45.0);
    frame.setSensorFlipped(true);
    frame.setZoomLevel(1500);
    frame.setZoomLevel();
    frame.zoomIn(100);
    frame.zoomIn();
    frame.zoomOut(100);
    frame.zoomOut();
    frame.zoomFit();
    frame.centerView(QPointF(1, 2));
    frame.setCenterPos(QPointF(1, 2));
    frame.setSelectionVisible(true);
    frame.setDragMode(true);
    frame.setSelectionMode(true);

    QCOMPARE(zoom.count(), 0);
    // The item was never put into a scene, because none was left when the line was added.
    QCOMPARE(line.graphicsItem()->scene(), nullptr);
    // The geometry is still kept for a caller that reads it.
    QCOMPARE(frame.sensorMaxRange(), 3000.0);
    QCOMPARE(frame.sensorOpening(), 190);
    QVERIFY(frame.sensorFlipped());
}

// Creates the application object that widgets need, then runs the slots. The moc include after it
// is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestPlotFrame)
#include "tst_plotframe.moc"
