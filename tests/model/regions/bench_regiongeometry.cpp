#include "model/regions/regionpolygontype.h"
#include "model/regions/regionprotectiontype.h"

#include "regionfixtures.h"

#include <benchmark/benchmark.h>

// One region edit casts a ray per step (1081 on the full grid) against the shape's edges; it
// runs on a user action and must stay well under a millisecond.

static void addLineOnFullGrid(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.addLine(outline, QLineF(QPointF(-4000, -3000), QPointF(4000, -3500)));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(addLineOnFullGrid)->Unit(benchmark::kMicrosecond);

static void addCircleOnFullGrid(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    const double radius = double(state.range(0));
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.addCircle(outline, QPointF(1000, -2000), radius);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(addCircleOnFullGrid)->Arg(500)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void removeCircleAroundScanner(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(5000, 0, 1080);
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.removeCircle(outline, QPointF(0, 0), 3000);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(removeCircleAroundScanner)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
