// Two things the region page does while the user works on the plot:
// - one step of a handle drag on a 1081-step region (the snapping delegate call, the control
//   point move, the outline refresh and the resets of both point tables that the region's
//   change causes), beside the floor RegionObject::moveControlPoint alone on an equal region;
//   goal: within 2x of the floor;
// - applying a taught 1081-step outline (distances, both thinning passes, clamping), beside
//   the floor RegionObject::setPoints of the outline that results (same distances, same
//   thinned control points) on an equal region shown by an equal page, so that both sides pay
//   the page's refresh that the region's change causes; goal: within 3x of the floor.
// Each drag step allocates and frees the region's point list (about 50 kB); whether the C
// library then gives the heap's top back to the system (two brk calls per step) depends on
// where that block happens to lie, not on the code measured. Trimming is therefore switched
// off for the whole run, for the paths and the floors alike.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointF>
#include <QVector>

#include <cmath>
#include <malloc.h>
#include <memory>

#include "areas/canvas/plotareaform.h"
#include "areas/regions/regionview.h"
#include "areas/teaching/areateachingform.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

namespace {

constexpr int kDraggedPoint = 20;

std::unique_ptr<RegionObject> benchRegion()
{
    RegionFactory factory;
    auto *region = qobject_cast<RegionObject *>(factory.createRegion(0, RegionType::ProtectionRegion));
    region->setMinRange(0.0);
    region->setMaxRange(8000.0);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        points[i].setDistance(2000 + (i * 37) % 1500);
        points[i].vertex = i % 27 == 0 || i == points.size() - 1;
    }
    region->setPoints(points);
    return std::unique_ptr<RegionObject>(region);
}

// Two positions near the dragged control point, visited in turn.
QPointF dragPosition(const RegionObject &region, int n)
{
    const QPointF at = region.controlPoint(kDraggedPoint);
    return at * (n ? 1.1 : 0.9);
}

void BM_HandleDragStep(benchmark::State &state)
{
    const auto region = benchRegion();
    PlotAreaForm plot;
    RegionView page;
    page.setPlotter(&plot);
    page.setRegion(region.get());
    const QPointF positions[2] = {dragPosition(*region, 0), dragPosition(*region, 1)};
    region->selectControlPoint(kDraggedPoint);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.itemPositionChanging(kDraggedPoint, positions[n], true, false, false, false));
        n ^= 1;
    }
}
BENCHMARK(BM_HandleDragStep)->Unit(benchmark::kMicrosecond);

void BM_MoveControlPointFloor(benchmark::State &state)
{
    const auto region = benchRegion();
    const QPointF positions[2] = {dragPosition(*region, 0), dragPosition(*region, 1)};
    region->selectControlPoint(kDraggedPoint);
    int n = 0;
    for (auto _ : state) {
        region->moveControlPoint(kDraggedPoint, positions[n]);
        n ^= 1;
    }
    benchmark::DoNotOptimize(region->controlPointCount());
}
BENCHMARK(BM_MoveControlPointFloor)->Unit(benchmark::kMicrosecond);

// A taught outline: a wavy front with straight runs, one point per step.
QVector<QPointF> taughtOutline(const RegionObject &region, int shift)
{
    QVector<QPointF> points;
    for (int i = 0; i < region.pointCount(); ++i) {
        const double distance = 1500 + ((i + shift) / 90 % 2 ? 600 : 0) + (i % 90) * 3;
        points.append(RegionPoint::polarPoint(distance, region.point(i).angle));
    }
    return points;
}

void BM_ApplyTaughtOutline(benchmark::State &state)
{
    const auto region = benchRegion();
    PlotAreaForm plot;
    RegionView page;
    page.setPlotter(&plot);
    page.setRegion(region.get());
    const QVector<QPointF> outlines[2] = {taughtOutline(*region, 0), taughtOutline(*region, 45)};
    int n = 0;
    for (auto _ : state) {
        emit page.teachingForm()->teachingDataReady(outlines[n]);
        n ^= 1;
    }
    benchmark::DoNotOptimize(region->controlPointCount());
}
BENCHMARK(BM_ApplyTaughtOutline)->Unit(benchmark::kMicrosecond);

void BM_SetPointsFloor(benchmark::State &state)
{
    const auto region = benchRegion();
    PlotAreaForm plot;
    RegionView page;
    page.setPlotter(&plot);
    page.setRegion(region.get());
    // The outlines the taught lists give, worked out once on a scratch region and page.
    QVector<RegionPoint> outlines[2];
    {
        const auto scratch = benchRegion();
        RegionView scratchPage;
        scratchPage.setPlotter(&plot);
        scratchPage.setRegion(scratch.get());
        for (int k = 0; k < 2; ++k) {
            emit scratchPage.teachingForm()->teachingDataReady(taughtOutline(*scratch, k * 45));
            outlines[k] = scratch->points();
        }
    }
    int n = 0;
    for (auto _ : state) {
        region->setPoints(outlines[n]);
        n ^= 1;
    }
    benchmark::DoNotOptimize(region->controlPointCount());
}
BENCHMARK(BM_SetPointsFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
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
