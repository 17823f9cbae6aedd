/*
 * Drives a real GraphicsView through synthetic wheel and mouse events and direct calls, then
 * checks its transform, its signals and the pixels it paints. Most tests build a fresh
 * CanvasFixture with its own scene and view, attach signal spies after the setup so that only the
 * tested action is counted, and act on the viewport, where input and painting arrive. Paints and
 * reports that come through the event loop are waited for, while sent events take effect at once.
 * A few tests depend on the platform plugin and skip themselves elsewhere.
 */
#include <QGLWidget>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QSignalSpy>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"
#include "canvastestsupport.h"
#include "paintcounter.h"

namespace {

// Sends one wheel turn at the centre of the viewport; a delta of 120 is one notch of a usual
// wheel. sendEvent returns after the event was handled, so callers can check the result on the
// next line.
void turnWheel(QWidget *viewport, int delta)
{
    const QPoint pos = viewport->rect().center();
    QWheelEvent event(pos, viewport->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// An item that counts the presses it is given.
class PressCountingItem : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int presses = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++presses;
        // Accepting the press makes the scene treat this item as the mouse grabber until the
        // release.
        event->accept();
    }
};

// Callers ask for more than half of the pixels, not all, where the scene may draw other things
// over its background brush.
int scenePixelCount(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (CanvasImage::sameColor(image.pixelColor(x, y), color, 0))
                ++count;
        }
    }
    return count;
}

// One hour in milliseconds. With this merge interval a paint seen during a test cannot come from
// the interval running out.
constexpr int kNeverDuringTheTest = 3600 * 1000;

} // namespace

class TestGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    void turnedAndMirroredAtEveryZoom_data();
    void turnedAndMirroredAtEveryZoom();
    void wheelZoomInStopsAtScaleEight();
    void wheelZoomOutStopsOnceTheSceneFits();
    void setZoom_data();
    void setZoom();
    void setZoomLevelAnnouncesTheLevelTwice();
    void clicksAndDrags_data();
    void clicksAndDrags();
    void mouseGrabberTakesPressesAndReleases();
    void movesReportScenePositions();
    void leaveAndResizeAreAnnounced();
    void secondWithoutPaintReportsZeroFrames();
    void paintsAreCountedOncePerSecond();
    void rasterViewportPaintsWithoutGl();
    void openGlViewportUnderX();
    void sceneChangesMergeIntoOnePaint();
    void zoomAndScrollPaintAtOnceWhenMerged();
    void viewportWithoutSceneIsFilled();
    void rasterViewLeavesItsNeighboursAlien();
};

void TestGraphicsView::turnedAndMirroredAtEveryZoom_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("one mm per pixel") << 1.0;
    QTest::newRow("zoomed in") << 4.0;
    QTest::newRow("zoomed out") << 0.25;
}

void TestGraphicsView::turnedAndMirroredAtEveryZoom()
{
    QFETCH(double, scale);
    // The fixture takes half the side of the scene, here for a 40 m square. Even at scale 0.25
    // that is 10000 px, so setZoom does not have to fit the scene to the view.
    CanvasFixture canvas(20000.0);
    canvas.view->setZoom(scale);

    // mapFromScene rounds to whole pixels, which is why the checks below allow one pixel. At scale
    // 4 the 100 mm offsets must appear as 400 px.
    const QPointF origin = canvas.view->mapFromScene(QPointF(0.0, 0.0));
    const QPointF ahead = canvas.view->mapFromScene(QPointF(100.0, 0.0));
    const QPointF right = canvas.view->mapFromScene(QPointF(0.0, -100.0));
    // The scanner looks up the screen; scene -y lies to the right.
    QVERIFY(qAbs(ahead.x() - origin.x()) <= 1.0);
    QVERIFY(qAbs((origin.y() - ahead.y()) - 100.0 * scale) <= 1.0);
    QVERIFY(qAbs(right.y() - origin.y()) <= 1.0);
    QVERIFY(qAbs((right.x() - origin.x()) - 100.0 * scale) <= 1.0);
    QCOMPARE(canvas.view->currentScale(), scale);
    // The zoom level is the scale in thousandths: 0.25 gives 250.
    QCOMPARE(canvas.view->zoomLevel(), qRound(scale * 1000.0));
}

void TestGraphicsView::wheelZoomInStopsAtScaleEight()
{
    CanvasFixture canvas(20000.0);
    // The limit is tested before a step, not after it. From 7.99 one more step is still allowed
    // and ends near 9.19; from there every further turn is refused.
    canvas.view->setZoom(7.99);
    QSignalSpy zoom(canvas.view.get(), &GraphicsView::zoomChanged);

    turnWheel(canvas.viewport(), 120);
    // One step of 1.15 from just under eight.
    QVERIFY(qAbs(canvas.view->currentScale() - 7.99 * 1.15) < 1e-9);
    QVERIFY(canvas.view->currentScale() > 9.18 && canvas.view->currentScale() < 9.2);
    QCOMPARE(zoom.count(), 1);
    // 7.99 * 1.15 * 1000 is 9188.5, which floating point may round either way, so a difference of
    // one passes.
    QVERIFY(qAbs(zoom.at(0).at(0).toInt() - 9189) <= 1);

    const QTransform stopped = canvas.view->transform();
    turnWheel(canvas.viewport(), 120);
    turnWheel(canvas.viewport(), 240);
    // A refused turn leaves the matrix untouched and sends no signal, whatever the size of its
    // delta.
    QCOMPARE(canvas.view->transform(), stopped);
    QCOMPARE(zoom.count(), 1);
}

void TestGraphicsView::wheelZoomOutStopsOnceTheSceneFits()
{
    CanvasFixture canvas(2000.0, QSize(400, 300));
    QSignalSpy zoom(canvas.view.get(), &GraphicsView::zoomChanged);

    // The view is turned: the scene's x extent runs along the view's height. At scale s
    // the view shows height / s millimetres of the 4000 mm scene; every step divides the
    // scale by 1.15 while more than that remains hidden.
    const double height = canvas.view->height();
    // The smallest number of steps that makes the scene fit. For a height of 300, log(13.33) /
    // log(1.15) is 18.5, so 19 steps.
    const int steps = static_cast<int>(std::ceil(std::log(4000.0 / height) / std::log(1.15)));
    // Guards the test itself: with a view almost as high as the scene, hardly any steps would be
    // exercised.
    QVERIFY(steps > 5);
    // The ten extra turns must change nothing, neither the scale nor the number of signals.
    for (int i = 0; i < steps + 10; ++i)
        turnWheel(canvas.viewport(), -120);

    QCOMPARE(zoom.count(), steps);
    QVERIFY(qAbs(canvas.view->currentScale() - std::pow(1.0 / 1.15, steps)) < 1e-9);
    QVERIFY(canvas.view->visibleSceneRatio() <= 1.0);
    // One step less would still have left part of the scene hidden, so the zoom stopped neither
    // late nor early.
    QVERIFY(canvas.view->visibleSceneRatio() * 1.15 > 1.0);

    // A wheel delta of zero counts as a turn back.
    const QTransform fitted = canvas.view->transform();
    turnWheel(canvas.viewport(), 0);
    QCOMPARE(canvas.view->transform(), fitted);
    QCOMPARE(zoom.count(), steps);
}

void TestGraphicsView::setZoom_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("scale");
    // True where the matrix must equal the one set beforehand. The next column marks rows where
    // the scene ends up fitted instead; with both false the scale must be exactly the one asked
    // for.
    QTest::addColumn<bool>("matrixKept");
    QTest::addColumn<bool>("fitted");

    QTest::newRow("scale 2") << 1.0 << 2.0 << false << false;
    QTest::newRow("scale 0 keeps the matrix") << 2.0 << 0.0 << true << false;
    QTest::newRow("negative scale keeps the matrix") << 2.0 << -1.5 << true << false;
    // At 0.01 the 4000 mm scene would be 40 px across in a 400 x 300 view, so the view enlarges it
    // to fit.
    QTest::newRow("scene smaller than the view is fitted") << 1.0 << 0.01 << false << true;
    // The scale of 0 is ignored, but the matrix already in place is too small, so fitting happens
    // all the same.
    QTest::newRow("scale 0 on a too small scene still fits") << 0.01 << 0.0 << false << true;
}

void TestGraphicsView::setZoom()
{
    QFETCH(double, before);
    QFETCH(double, scale);
    QFETCH(bool, matrixKept);
    QFETCH(bool, fitted);

    CanvasFixture canvas(2000.0, QSize(400, 300));
    // The view's usual orientation at the starting scale: rotated by 90 degrees, then mirrored by
    // the negative y factor. It is set directly, so the starting scale of 0.01 is not corrected
    // before the call under test.
    QTransform start;
    start.scale(before, -before);
    start.rotate(90.0);
    canvas.view->setTransform(start);
    QSignalSpy zoom(canvas.view.get(), &GraphicsView::zoomChanged);

    canvas.view->setZoom(scale);

    // The signal comes once in every row, even where the matrix stays as it was.
    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.at(0).at(0).toInt(), canvas.view->zoomLevel());
    if (matrixKept)
        QCOMPARE(canvas.view->transform(), start);
    if (fitted) {
        // The whole scene is in the viewport and touches it along one side.
        const QRect shown = canvas.view->mapFromScene(canvas.scene->sceneRect()).boundingRect();
        const QRect port = canvas.viewport()->rect();
        // One pixel of slack absorbs the rounding of mapFromScene.
        QVERIFY2(port.adjusted(-1, -1, 1, 1).contains(shown),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(
                     shown.height())));
        // The 6 px leave room for a narrow margin around the fitted scene, yet an unfitted scene
        // of 40 px fails by far.
        QVERIFY(shown.width() >= port.width() - 6 || shown.height() >= port.height() - 6);
        // Still turned and mirrored.
        const QPointF origin = canvas.view->mapFromScene(QPointF(0.0, 0.0));
        QVERIFY(canvas.view->mapFromScene(QPointF(1000.0, 0.0)).y() < origin.y());
        QVERIFY(canvas.view->mapFromScene(QPointF(0.0, -1000.0)).x() > origin.x());
    } else if (!matrixKept) {
        QCOMPARE(canvas.view->currentScale(), scale);
        QCOMPARE(zoom.at(0).at(0).toInt(), qRound(scale * 1000.0));
    }
}

void TestGraphicsView::setZoomLevelAnnouncesTheLevelTwice()
{
    CanvasFixture canvas(20000.0);
    QSignalSpy zoom(canvas.view.get(), &GraphicsView::zoomChanged);

    // The level is in thousandths, so 1500 means scale 1.5. Listeners get the same value two times
    // for one call and must cope with that.
    canvas.view->setZoomLevel(1500);

    QCOMPARE(canvas.view->currentScale(), 1.5);
    QCOMPARE(zoom.count(), 2);
    QCOMPARE(zoom.at(0).at(0).toInt(), 1500);
    QCOMPARE(zoom.at(1).at(0).toInt(), 1500);
}

void TestGraphicsView::clicksAndDrags_data()
{
    QTest::addColumn<QVector<QPoint>>("path");
    QTest::addColumn<bool>("released");

    // The limit is 50 px Manhattan distance between press and release: 30 + 20 = 50 is a click, 31
    // + 20 = 51 a drag. The path between does not matter for this; the third row goes 120 px away,
    // returns to 15 and still counts as a click.
    const QPoint p(150, 120);
    QTest::newRow("still click") << QVector<QPoint>{p, p} << true;
    QTest::newRow("50 px Manhattan is still a click") << QVector<QPoint>{p, p + QPoint(30, 20)} << true;
    QTest::newRow("wandered away and came back")
        << QVector<QPoint>{p, p + QPoint(40, 0), p + QPoint(90, 30), p + QPoint(10, 5)} << true;
    QTest::newRow("51 px Manhattan is a drag") << QVector<QPoint>{p, p + QPoint(31, 20)} << false;
    QTest::newRow("long drag") << QVector<QPoint>{p, p + QPoint(40, 0), p + QPoint(120, 60)} << false;
}

void TestGraphicsView::clicksAndDrags()
{
    QFETCH(QVector<QPoint>, path);
    QFETCH(bool, released);

    CanvasFixture canvas(20000.0);
    // mouseReleased is overloaded, so qOverload picks the signal: one carries the release point,
    // the other the press and release points.
    QSignalSpy one(canvas.view.get(), qOverload<QPointF>(&GraphicsView::mouseReleased));
    QSignalSpy two(canvas.view.get(), qOverload<QPointF, QPointF>(&GraphicsView::mouseReleased));
    QSignalSpy panned(canvas.view.get(), &GraphicsView::plotMoved);

    const QPoint from = path.first();
    const QPoint to = path.last();
    // Taken before the press, so that the drag check at the end can tell whether this scene point
    // followed the pointer.
    const QPointF firstScenePoint = canvas.sceneAt(from);
    CanvasInput::press(canvas.viewport(), from);
    bool wentFar = false;
    // Starts at 1 because the first point of the path is the press.
    for (int i = 1; i < path.size(); ++i) {
        CanvasInput::move(canvas.viewport(), path.at(i));
        // Remembers whether the pointer was ever more than 50 px from the press, even if it came
        // back.
        wentFar = wentFar || (path.at(i) - from).manhattanLength() > 50;
    }
    // Mapped as the view stands at the release: hand dragging may have panned it.
    const QPointF releasePoint = canvas.sceneAt(to);
    // The press pixel is mapped again after the moves. If the view was panned, this differs from
    // firstScenePoint, and the two-point signal is expected to carry the later value.
    const QPointF pressPoint = canvas.sceneAt(from);
    CanvasInput::release(canvas.viewport(), to);

    QCOMPARE(one.count(), released ? 1 : 0);
    QCOMPARE(two.count(), released ? 1 : 0);
    if (released) {
        QCOMPARE(one.at(0).at(0).toPointF(), releasePoint);
        QCOMPARE(two.at(0).at(0).toPointF(), pressPoint);
        QCOMPARE(two.at(0).at(1).toPointF(), releasePoint);
    }
    // Panning is announced by how far the pointer went, not by how the gesture ended: the path
    // that wanders off and returns gives both plotMoved and a click.
    QCOMPARE(panned.isEmpty(), !wentFar);
    if (!released) {
        // The hand drag moved the scene along with the pointer.
        QVERIFY((canvas.sceneAt(to) - firstScenePoint).manhattanLength() < 2.0);
    }
}

void TestGraphicsView::mouseGrabberTakesPressesAndReleases()
{
    CanvasFixture canvas(20000.0);
    QSignalSpy one(canvas.view.get(), qOverload<QPointF>(&GraphicsView::mouseReleased));
    QSignalSpy two(canvas.view.get(), qOverload<QPointF, QPointF>(&GraphicsView::mouseReleased));

    // A marker under the pointer takes the press and grabs the mouse until the release.
    auto *marker = new PressCountingItem(QRectF(-50.0, -50.0, 100.0, 100.0));
    marker->setFlag(QGraphicsItem::ItemIsMovable);
    // The scene takes ownership of the marker, so the test does not delete it.
    canvas.scene->addItem(marker);
    const QPoint onMarker = canvas.view->mapFromScene(QPointF(0.0, 0.0));
    CanvasInput::click(canvas.viewport(), onMarker);
    QCOMPARE(marker->presses, 1);
    QCOMPARE(one.count(), 0);
    QCOMPARE(two.count(), 0);

    // While an item holds the mouse, a press elsewhere goes no further.
    marker->grabMouse();
    QCOMPARE(canvas.scene->mouseGrabberItem(), marker);
    const QTransform before = canvas.view->transform();
    const QPoint elsewhere = onMarker + QPoint(100, 60);
    CanvasInput::press(canvas.viewport(), elsewhere);
    QCOMPARE(marker->presses, 1);
    CanvasInput::release(canvas.viewport(), elsewhere);
    QCOMPARE(one.count(), 0);
    QCOMPARE(canvas.view->transform(), before);
    // Needed before the last click, which would otherwise be held back as well.
    marker->ungrabMouse();

    // Without a grabber a click is a click again.
    CanvasInput::click(canvas.viewport(), elsewhere);
    QCOMPARE(one.count(), 1);
    QCOMPARE(two.count(), 1);
}

void TestGraphicsView::movesReportScenePositions()
{
    CanvasFixture canvas(20000.0);
    QSignalSpy moved(canvas.view.get(), &GraphicsView::mouseMoved);

    const QPoint pos(123, 77);
    // With no button held the move cannot pan the view, so mapping the pixel afterwards gives the
    // point that was valid during the move.
    CanvasInput::move(canvas.viewport(), pos, Qt::NoButton);

    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toPointF(), canvas.sceneAt(pos));
}

void TestGraphicsView::leaveAndResizeAreAnnounced()
{
    CanvasFixture canvas(20000.0);
    QSignalSpy lost(canvas.view.get(), &GraphicsView::lostFocus);
    QSignalSpy resized(canvas.view.get(), &GraphicsView::resized);

    QEvent leave(QEvent::Leave);
    // The event goes to the view itself and not to the viewport. lostFocus is tied to the pointer
    // leaving, so no change of keyboard focus is needed here.
    QApplication::sendEvent(canvas.view.get(), &leave);
    QCOMPARE(lost.count(), 1);

    canvas.view->resize(canvas.view->size() + QSize(40, 30));
    // The resize may be handled only in a later pass of the event loop, so the test waits for the
    // signal.
    QTRY_VERIFY(!resized.isEmpty());
}

void TestGraphicsView::secondWithoutPaintReportsZeroFrames()
{
    // Never shown, never painted.
    GraphicsView view;
    // The report must arrive although nothing is ever painted, so it cannot depend on paint
    // events; an idle second reports 0 instead of staying silent.
    QSignalSpy report(&view, qOverload<QString, int>(&GraphicsView::performance));

    QVERIFY(report.wait(TestWaits::eventMs));
    QCOMPARE(report.at(0).at(0).toString(), QStringLiteral("Graphics FPS"));
    QCOMPARE(report.at(0).at(1).toInt(), 0);
}

void TestGraphicsView::paintsAreCountedOncePerSecond()
{
    CanvasFixture canvas(20000.0);
    QSignalSpy report(canvas.view.get(), qOverload<QString, int>(&GraphicsView::performance));
    // Waiting for one report first lines the test up with the start of a counting period, so the
    // five repaints fall into the next one.
    QVERIFY(report.wait(TestWaits::eventMs));

    report.clear();
    for (int i = 0; i < 5; ++i)
        canvas.viewport()->repaint();
    QVERIFY(report.wait(TestWaits::eventMs));
    QCOMPARE(report.at(0).at(0).toString(), QStringLiteral("Graphics FPS"));
    // At least five, since the window may be painted for other reasons in the same second.
    QVERIFY2(report.at(0).at(1).toInt() >= 5, qPrintable(QString::number(report.at(0).at(1).toInt())));
}

void TestGraphicsView::rasterViewportPaintsWithoutGl()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("Checks the raster viewport of the offscreen platform");

    CanvasFixture canvas(20000.0);
    const QColor backdrop(12, 140, 90);
    canvas.scene->setBackgroundBrush(backdrop);
    // The cast gives null for any viewport that is not a GL widget.
    QVERIFY(!qobject_cast<QGLWidget *>(canvas.viewport()));

    // The viewport really paints: the scene's background shows in what it draws.
    const QImage painted = canvas.viewport()->grab().toImage();
    QVERIFY(scenePixelCount(painted, backdrop) > painted.width() * painted.height() / 2);
}

void TestGraphicsView::openGlViewportUnderX()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        // The environment can supply a more exact reason for the skip; without one the general
        // text is shown.
        QSKIP(qgetenv("ZW_XVFB_SKIP_REASON").isEmpty()
                  ? "Needs an X server with GLX; runs as areas.tst_graphicsview.opengl under xvfb-run"
                  : qgetenv("ZW_XVFB_SKIP_REASON").constData());
    }

    CanvasFixture canvas(20000.0);
    auto *gl = qobject_cast<QGLWidget *>(canvas.viewport());
    QVERIFY2(gl, "The canvas fell back to the raster viewport under X");
    QVERIFY(gl->isValid());
    QVERIFY(gl->format().doubleBuffer());

    const QColor backdrop(12, 140, 90);
    // An unusual colour, so that a large count of it in the frame can only come from the scene's
    // background.
    canvas.scene->setBackgroundBrush(backdrop);
    QSignalSpy report(canvas.view.get(), qOverload<QString, int>(&GraphicsView::performance));
    gl->update();
    QVERIFY(report.wait(TestWaits::eventMs));
    // The update may be painted just after a report went out or miss the period being reported, so
    // a first report of 0 gets one more update and one more wait.
    if (report.at(0).at(1).toInt() == 0) {
        gl->update();
        QVERIFY(report.wait(TestWaits::eventMs));
    }
    QVERIFY(report.last().at(1).toInt() > 0);

    // Reads the picture back from the GL buffer, which shows that something was drawn and not just
    // that paints were counted.
    const QImage frame = gl->grabFrameBuffer();
    QVERIFY(!frame.isNull());
    QVERIFY(scenePixelCount(frame, backdrop) > frame.width() * frame.height() / 2);
}

// Merged repaints: five moves of an item within the interval end in one paint showing the last.
void TestGraphicsView::sceneChangesMergeIntoOnePaint()
{
    CanvasFixture canvas(2000.0);
    auto *item = canvas.scene->addRect(-8.0, -8.0, 16.0, 16.0, QPen(Qt::NoPen), QBrush(Qt::red));
    PaintCounter paints;
    paints.watch(canvas.viewport());
    canvas.view->setMergedRepaints(true);
    QVERIFY(canvas.view->mergedRepaints());
    QCOMPARE(canvas.view->mergeInterval(), 40);
    // Set before the moves, so the default of 40 ms cannot end the interval between two of them.
    canvas.view->setMergeInterval(kNeverDuringTheTest);
    QVERIFY(paints.windowRepainted(canvas.view->horizontalScrollBar()));
    // Read only after windowRepainted, so paints left over from setup and from the new settings
    // are not charged to the moves.
    const int before = paints.of(canvas.viewport());

    const QVector<QPointF> places{{40.0, 0.0}, {80.0, 0.0}, {100.0, 60.0}, {-80.0, 60.0}, {-100.0, -60.0}};
    for (const QPointF &place : places) {
        item->setPos(place);
        // The scroll bar is another widget of the same window. The viewport's count must stay the
        // same although the window was repainted beside it.
        QVERIFY(paints.windowRepainted(canvas.view->horizontalScrollBar()));
        QCOMPARE(paints.of(canvas.viewport()), before);
    }

    // The interval ends: one paint for the five moves.
    canvas.view->setMergeInterval(0);
    QTRY_COMPARE(paints.of(canvas.viewport()), before + 1);
    QVERIFY(paints.windowRepainted(canvas.view->horizontalScrollBar()));
    QCOMPARE(paints.of(canvas.viewport()), before + 1);

    // It shows the item where it went last, and nowhere it went before.
    const QImage shown = canvas.viewport()->grab().toImage();
    for (int i = 0; i < places.size(); ++i) {
        const QPoint pixel = canvas.view->mapFromScene(places.at(i));
        // The item is 16 mm wide and the places are at least 40 mm apart, so each sampled pixel
        // belongs to one place. Only the last may be red.
        QCOMPARE(CanvasImage::sameColor(shown.pixelColor(pixel), Qt::red, 0), i == places.size() - 1);
    }

    // Switched off, a change paints at the next pass of the event loop again.
    canvas.view->setMergedRepaints(false);
    QTRY_VERIFY(paints.of(canvas.viewport()) > before + 1);
    const int unmerged = paints.of(canvas.viewport());
    // With merging off the interval no longer counts: even at an hour the next move must be
    // painted.
    canvas.view->setMergeInterval(kNeverDuringTheTest);
    item->setPos(0.0, 0.0);
    QTRY_VERIFY(paints.of(canvas.viewport()) > unmerged);
}

void TestGraphicsView::zoomAndScrollPaintAtOnceWhenMerged()
{
    CanvasFixture canvas(20000.0);
    PaintCounter paints;
    paints.watch(canvas.viewport());
    canvas.view->setMergedRepaints(true);
    canvas.view->setMergeInterval(kNeverDuringTheTest);
    // Leaves a scene change waiting for the long interval, so the zoom has to get its paint past a
    // merge already under way.
    canvas.scene->addRect(-50.0, -50.0, 100.0, 100.0, QPen(Qt::NoPen), QBrush(Qt::red));

    int before = paints.of(canvas.viewport());
    canvas.view->setZoom(0.5);
    QTRY_VERIFY(paints.of(canvas.viewport()) > before);

    QScrollBar *bar = canvas.view->horizontalScrollBar();
    // Without a scroll range setValue would be clamped to the old value, nothing would move and no
    // paint could be expected.
    QVERIFY(bar->maximum() > bar->minimum());
    before = paints.of(canvas.viewport());
    bar->setValue(bar->value() + 40);
    QTRY_VERIFY(paints.of(canvas.viewport()) > before);
}

// Without a scene nothing covers the viewport: its background is filled as usual.
void TestGraphicsView::viewportWithoutSceneIsFilled()
{
    CanvasFixture canvas(2000.0);
    const QColor backdrop(12, 140, 90);
    canvas.scene->setBackgroundBrush(backdrop);
    // A first picture with the scene in place shows that the colour does reach the viewport; only
    // then does its absence below mean something.
    QImage shown = canvas.viewport()->grab().toImage();
    QVERIFY(scenePixelCount(shown, backdrop) > shown.width() * shown.height() / 2);

    canvas.view->setScene(nullptr);
    shown = canvas.viewport()->grab().toImage();
    QCOMPARE(scenePixelCount(shown, backdrop), 0);
    // Every pixel must have the palette's background colour, so nothing of the earlier picture may
    // remain.
    QCOMPARE(scenePixelCount(shown, canvas.viewport()->palette().color(canvas.viewport()->backgroundRole())),
             shown.width() * shown.height());
}

// A view among other widgets of a window, as the pages hold it: where no GL viewport can be
// had, the view paints through the raster engine and neither it nor any widget around it gets a
// native window of its own. (A GL viewport is a native window, which Qt's rules spread to its
// ancestors and their siblings.)
void TestGraphicsView::rasterViewLeavesItsNeighboursAlien()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("Checks the raster viewport of the offscreen platform");

    // The window lives on the stack and deletes its children, so the layouts and widgets created
    // with new need no delete.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new QWidget(&window);
    auto *neighbour = new QLabel(QStringLiteral("Area"), &window);
    layout->addWidget(panel);
    layout->addWidget(neighbour);
    auto *panelLayout = new QHBoxLayout(panel);
    auto *beside = new QPushButton(QStringLiteral("Add"), panel);
    auto *view = new GraphicsView(panel);
    panelLayout->addWidget(beside);
    panelLayout->addWidget(view);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!qobject_cast<QGLWidget *>(view->viewport()));

    // The view with its viewport and scroll bars, its sibling, its parent and the parent's
    // sibling: the places a native viewport would spread to.
    const QList<QWidget *> around{panel, neighbour, beside, view, view->viewport(), view->horizontalScrollBar(),
                                  view->verticalScrollBar()};
    for (QWidget *widget : around) {
        QVERIFY2(!widget->testAttribute(Qt::WA_NativeWindow), widget->metaObject()->className());
        // internalWinId only reports an existing native window. winId would create one and so
        // cause the very thing this checks for.
        QVERIFY2(!widget->internalWinId(), widget->metaObject()->className());
    }
    // The window is the only native window shown.
    int shown = 0;
    // allWindows also lists windows that exist but are hidden, so only the visible ones are
    // counted.
    for (QWindow *handle : QGuiApplication::allWindows())
        shown += handle->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
