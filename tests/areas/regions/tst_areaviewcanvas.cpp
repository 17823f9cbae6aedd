// What the area canvas shows on the screen, pixel for pixel, against the same view rendered
// item by item into an image: with full areas of overlapping hatched regions, the handles of
// the selected region, after the selection, the zoom, the size, an outline or a handle changed.
#include <QGraphicsItem>
#include <QPainter>
#include <QtTest>

#include <functional>
#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/regions/areaview.h"
#include "areas/regions/rezadodo.h"
#include "canvastestsupport.h"
#include "model/areas/areaobject.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"

namespace {

QSharedPointer<AreaObject> fullArea(AbstractRegionFactory &factory, int seed)
{
    return wavyArea(factory, seed, {4, 3, 700, 500, 90});
}

struct Canvas
{
    Canvas()
    {
        plot.resize(760, 560);
        plot.show();
        plot.setZoomLevel(150);
        plot.centerView(QPointF(0, 0));
        view.setPlotter(&plot);
        areas = {fullArea(factory, 0), fullArea(factory, 1)};
        view.setArea(areas[0]);
        view.setBackgroundArea(areas[1].data());
        view.resetSelection();
        QCoreApplication::processEvents();
    }

    GraphicsView *graphicsView() const { return plot.plotFrame()->view(); }
    QWidget *viewport() const { return graphicsView()->viewport(); }

    // The shown handles of the selected region.
    QList<QGraphicsMovableItem *> handles() const
    {
        QList<QGraphicsMovableItem *> shown;
        for (QGraphicsItem *item : plot.plotFrame()->view()->scene()->items()) {
            auto *handle = dynamic_cast<QGraphicsMovableItem *>(item);
            if (handle && handle->isVisible())
                shown.append(handle);
        }
        return shown;
    }

    KRM_RVA_RegionFactory factory;
    PlotAreaForm plot;
    AreaView view;
    QVector<QSharedPointer<AreaObject>> areas;
};

QImage shown(const Canvas &canvas)
{
    return CanvasImage::shown(canvas.viewport());
}

QImage rendered(const Canvas &canvas, QImage::Format format)
{
    return CanvasImage::rendered(canvas.graphicsView(), format);
}

using CanvasImage::differingPixels;

// The canvas as shown against the canvas rendered: no pixel off by more than two levels in a
// channel, and at most a handful off at all. Where the zoomed view piles many translucent
// fills onto the small marks at the scanner's origin, the kept picture and the direct paint
// may round a pixel apart by a level or two.
void compareShownWithRendered(const QImage &shownImage, const QImage &renderedImage)
{
    QCOMPARE(differingPixels(shownImage, renderedImage, 2), 0);
    QVERIFY2(differingPixels(shownImage, renderedImage) <= 8,
             qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(shownImage, renderedImage))));
}

// Pixels that differ between two pictures of the canvas taken after a change: the change must
// show.
bool changed(const QImage &before, const QImage &after)
{
    return before.size() != after.size() || differingPixels(before, after) > 0;
}

using CanvasChange = std::function<void(Canvas &)>;

} // namespace

Q_DECLARE_METATYPE(CanvasChange)

class TestAreaViewCanvas : public QObject
{
    Q_OBJECT

private slots:
    void shownAsRendered_data()
    {
        QTest::addColumn<CanvasChange>("change");
        QTest::addColumn<bool>("looksDifferent");
        QTest::newRow("idle, first region selected") << CanvasChange([](Canvas &) {}) << false;
        QTest::newRow("another region selected") << CanvasChange([](Canvas &c) { emit c.view.toolBox()->currentClicked(3, 0); })
                                                 << true;
        QTest::newRow("zoomed in") << CanvasChange([](Canvas &c) { c.plot.setZoomLevel(400); }) << true;
        QTest::newRow("scrolled") << CanvasChange([](Canvas &c) { c.plot.centerView(QPointF(2500, -1500)); })
                                  << true;
        QTest::newRow("resized") << CanvasChange([](Canvas &c) {
            c.plot.resize(640, 600);
            QCoreApplication::processEvents();
        }) << true;
        QTest::newRow("handle dragged") << CanvasChange([](Canvas &c) {
            const QList<QGraphicsMovableItem *> handles = c.handles();
            QVERIFY(handles.size() > 2);
            const QPoint from = c.graphicsView()->mapFromScene(handles.at(1)->scenePos());
            CanvasInput::drag(c.viewport(), from, from + QPoint(45, 30));
        }) << true;
        QTest::newRow("handle selected") << CanvasChange([](Canvas &c) {
            const QList<QGraphicsMovableItem *> handles = c.handles();
            QVERIFY(!handles.isEmpty());
            handles.first()->setSelectedColor(QColor(255, 0, 0));
            handles.first()->setSelected(true);
        }) << true;
        QTest::newRow("region hidden") << CanvasChange([](Canvas &c) { emit c.view.toolBox()->itemToggled(2, false); })
                                       << true;
        QTest::newRow("background area hidden") << CanvasChange([](Canvas &c) {
            c.view.setBackgroundAreaVisible(false);
        }) << true;
        QTest::newRow("other area shown") << CanvasChange([](Canvas &c) { c.view.setArea(c.areas[1]); }) << true;
    }

    void shownAsRendered()
    {
        QFETCH(CanvasChange, change);
        QFETCH(bool, looksDifferent);
        Canvas canvas;
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.plot));
        QVERIFY(!canvas.handles().isEmpty());
        // The first paint keeps whatever the view keeps between paints.
        const QImage before = shown(canvas);
        compareShownWithRendered(before, rendered(canvas, before.format()));
        if (QTest::currentTestFailed())
            return;
        // A second paint with nothing changed shows the same.
        QCOMPARE(differingPixels(shown(canvas), before), 0);

        change(canvas);
        if (QTest::currentTestFailed())
            return;
        // Changes of the areas reach the canvas through the event loop.
        if (looksDifferent)
            QTRY_VERIFY_WITH_TIMEOUT(changed(before, shown(canvas)), TestWaits::eventMs);
        else
            QCoreApplication::processEvents();
        const QImage after = shown(canvas);
        compareShownWithRendered(after, rendered(canvas, after.format()));
    }
};

QTEST_MAIN(TestAreaViewCanvas)
#include "tst_areaviewcanvas.moc"
