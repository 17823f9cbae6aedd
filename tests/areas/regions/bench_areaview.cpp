// The regions page on the area editor's plot: 16 region outlines of 1081 points each (the
// outline items of 15 region pages and the background area's shape) repainted into an image,
// beside the floor: QPainter drawing the same 16 polylines into the same image. Beside them,
// switching the page between two full areas, whose pages and views are reused.
// BM_AreaViewAsSeen repaints the canvas as the user sees it: the shown view painting its whole
// viewport (field, grid, labels, the 16 outlines, the handles of the selected region), beside
// the floor BM_AreaViewAsSeenFloor: the 16 polylines drawn at the view's transform into an
// image of the viewport's size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/canvas/scene.h"
#include "areas/regions/areaview.h"
#include "canvastestsupport.h"
#include "paintcounter.h"
#include "model/areas/areaobject.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "areas/items/qgraphicsselectablepathitem.h"

namespace {

constexpr int kProtections = 8;
constexpr int kWarnings = 7;
constexpr int kSize = 900;

QSharedPointer<AreaObject> fullArea(AbstractRegionFactory &factory, int seed)
{
    return wavyArea(factory, seed, {kProtections, kWarnings, 400, 300, 60});
}

struct Canvas
{
    Canvas()
    {
        plot.resize(kSize + 300, kSize);
        plot.setZoomLevel(100);
        plot.centerView(QPointF(0, 0));
        view.setPlotter(&plot);
        areas = {fullArea(factory, 0), fullArea(factory, 1)};
        view.setArea(areas[0]);
        view.setBackgroundArea(areas[1].data());
        view.resetSelection();
        QCoreApplication::processEvents();
        // Only the outlines are measured: the grid, the field of view and the handles of the
        // selected region go out of the picture.
        const QGraphicsItem *behind = view.backgroundGroup();
        for (QGraphicsItem *item : plot.plotFrame()->scene()->items()) {
            if (item->parentItem())
                continue;
            if (item != behind && !dynamic_cast<QGraphicsSelectablePathItem *>(item))
                item->hide();
            else if (item->isVisible())
                ++outlines;
        }
    }

    KRM_RVA_RegionFactory factory;
    PlotAreaForm plot;
    AreaView view;
    QVector<QSharedPointer<AreaObject>> areas;
    int outlines = 0;
};

// The part of the scene the image shows: 20 x 20 m around the scanner.
QRectF sceneWindow()
{
    return QRectF(-10000.0, -10000.0, 20000.0, 20000.0);
}

void BM_AreaViewRepaint(benchmark::State &state)
{
    Canvas canvas;
    QGraphicsScene *scene = canvas.plot.plotFrame()->scene();
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        scene->render(&painter, QRectF(image.rect()), sceneWindow(), Qt::IgnoreAspectRatio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Each page holds two views; the muting views of these pages have no region to draw.
    state.counters["items"] = canvas.outlines;
}
BENCHMARK(BM_AreaViewRepaint)->Unit(benchmark::kMicrosecond);

// The floor: the 16 outlines as plain polylines, in the scene's coordinates.
void BM_AreaViewFloor(benchmark::State &state)
{
    KRM_RVA_RegionFactory factory;
    const auto first = fullArea(factory, 0);
    const auto second = fullArea(factory, 1);
    QVector<QPolygonF> outlines;
    for (int r = 0; r < first->size(); ++r) {
        QPolygonF polygon;
        for (const RegionPoint &p : first->regionObjectAt(r)->points())
            polygon << userToScene(p.position);
        outlines << polygon;
    }
    QPolygonF behind;
    for (const RegionPoint &p : second->regionObjectAt(0)->points())
        behind << userToScene(p.position);
    outlines << behind;

    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    QTransform toImage = QTransform::fromScale(kSize / sceneWindow().width(), kSize / sceneWindow().height());
    toImage.translate(-sceneWindow().left(), -sceneWindow().top());
    QPen pen(Qt::red);
    pen.setCosmetic(true);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(toImage);
        painter.setPen(pen);
        for (const QPolygonF &outline : qAsConst(outlines))
            painter.drawPolyline(outline);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["outlines"] = outlines.size();
}
BENCHMARK(BM_AreaViewFloor)->Unit(benchmark::kMicrosecond);

// The page as the user has it: shown, nothing hidden, the first region selected.
struct ShownCanvas
{
    ShownCanvas()
    {
        plot.resize(kSize + 300, kSize);
        plot.show();
        QCoreApplication::processEvents();
        plot.setZoomLevel(100);
        plot.centerView(QPointF(0, 0));
        view.setPlotter(&plot);
        areas = {fullArea(factory, 0), fullArea(factory, 1)};
        view.setArea(areas[0]);
        view.setBackgroundArea(areas[1].data());
        view.resetSelection();
        QCoreApplication::processEvents();
    }

    QWidget *viewport() const { return plot.plotFrame()->view()->viewport(); }

    KRM_RVA_RegionFactory factory;
    PlotAreaForm plot;
    AreaView view;
    QVector<QSharedPointer<AreaObject>> areas;
};

void BM_AreaViewAsSeen(benchmark::State &state)
{
    ShownCanvas canvas;
    QWidget *viewport = canvas.viewport();
    PaintCounter paints;
    paints.watch(viewport);
    for (auto _ : state) {
        viewport->repaint();
    }
    if (paints.of(viewport) < int(state.iterations()))
        state.SkipWithError("the canvas was not painted");
    state.counters["width"] = viewport->width();
    state.counters["height"] = viewport->height();
}
BENCHMARK(BM_AreaViewAsSeen)->Unit(benchmark::kMicrosecond);

// The floor: the same 16 outlines as plain polylines at the view's transform, into an image of
// the viewport's size.
void BM_AreaViewAsSeenFloor(benchmark::State &state)
{
    ShownCanvas canvas;
    QVector<QPolygonF> outlines;
    for (int r = 0; r < canvas.areas[0]->size(); ++r) {
        QPolygonF polygon;
        for (const RegionPoint &p : canvas.areas[0]->regionObjectAt(r)->points())
            polygon << userToScene(p.position);
        outlines << polygon;
    }
    QPolygonF behind;
    for (const RegionPoint &p : canvas.areas[1]->regionObjectAt(0)->points())
        behind << userToScene(p.position);
    outlines << behind;
    QImage image(canvas.viewport()->size(), QImage::Format_RGB32);
    const QTransform transform = canvas.plot.plotFrame()->view()->viewportTransform();
    QPen pen(Qt::red);
    pen.setCosmetic(true);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(transform);
        painter.setPen(pen);
        for (const QPolygonF &outline : qAsConst(outlines))
            painter.drawPolyline(outline);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["outlines"] = outlines.size();
}
BENCHMARK(BM_AreaViewAsSeenFloor)->Unit(benchmark::kMicrosecond);

void BM_AreaViewSwitchArea(benchmark::State &state)
{
    Canvas canvas;
    int k = 0;
    for (auto _ : state)
        canvas.view.setArea(canvas.areas[++k % 2]);
}
BENCHMARK(BM_AreaViewSwitchArea)->Unit(benchmark::kMicrosecond);

// A page made afresh, as after a project open: the view, shown beside its plot, goes from an
// area without regions (its last page dropped and deleted) to an area with one protection
// region, whose page (the region's view and its muting view) is built, bound and selected.
void BM_AreaViewFreshPage(benchmark::State &state)
{
    KRM_RVA_RegionFactory factory;
    const QSharedPointer<AreaObject> drawn = wavyArea(factory, 0, {1, 0, 400, 300, 60});
    const QSharedPointer<AreaObject> empty = wavyArea(factory, 1, {1, 0, 400, 300, 60});
    empty->setRegionsCount(RegionType::ProtectionRegion, 0);
    PlotAreaForm plot;
    plot.resize(kSize + 300, kSize);
    AreaView view;
    view.resize(340, 760);
    view.setPlotter(&plot);
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        view.setArea(empty);
        view.resetSelection();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        view.setArea(drawn);
        view.resetSelection();
    }
    if (!view.regionView(0, 0) || view.regionView(1, 0))
        state.SkipWithError("the area was not shown on one page");
}
BENCHMARK(BM_AreaViewFreshPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
