// Writing and reading a full region line (1081 point groups), the unit that areas copy, compare
// and keep as undo snapshots.
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontextform.h"
#include "model/regions/regiontype.h"

#include <benchmark/benchmark.h>

namespace {

void fillOutline(RegionObject &region)
{
    region.setId(0);
    region.setZoneType(RegionType::ProtectionRegion);
    region.setMinDetectionWidth(2);
    QVector<RegionPoint> points = region.points();
    for (int i = 20; i < points.size() - 20; ++i) {
        points[i].setDistance(1000 + (i * 53) % 4000);
        points[i].vertex = (i % 25 == 0) || i == 20 || i == points.size() - 21;
    }
    region.setPoints(points);
}

void BM_WriteRegionLine(benchmark::State &state)
{
    RegionObject region;
    fillOutline(region);
    for (auto _ : state) {
        QString line = region.content();
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_WriteRegionLine);

void BM_ReadRegionLine(benchmark::State &state)
{
    RegionObject source;
    fillOutline(source);
    const QString line = source.content();
    RegionObject target;
    target.setZoneType(RegionType::ProtectionRegion);
    for (auto _ : state) {
        target.setContent(line);
        benchmark::DoNotOptimize(target.pointCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * line.size() * 2);
}
BENCHMARK(BM_ReadRegionLine);

// Reading lines that alternate between two outlines, so that every outlined step changes its
// distance (and position) on every read.
void BM_ReadChangingRegionLine(benchmark::State &state)
{
    RegionObject source;
    fillOutline(source);
    const QString first = source.content();
    QVector<RegionPoint> points = source.points();
    for (RegionPoint &point : points) {
        if (point.distance > 0)
            point.setDistance(point.distance + 7);
    }
    source.setPoints(points);
    const QString second = source.content();
    RegionObject target;
    target.setZoneType(RegionType::ProtectionRegion);
    bool odd = false;
    for (auto _ : state) {
        target.setContent(odd ? second : first);
        odd = !odd;
        benchmark::DoNotOptimize(target.pointCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * first.size() * 2);
}
BENCHMARK(BM_ReadChangingRegionLine);

// The floor of reading a line: the same point list taken as plain decimal digits between
// separators, without any region behind it.
void BM_FloorDigitParse(benchmark::State &state)
{
    RegionObject source;
    fillOutline(source);
    const QString line = source.content();
    const QString points = line.mid(line.indexOf(QLatin1String("Points=")) + 7);
    for (auto _ : state) {
        long sum = 0;
        int value = 0;
        for (const QChar c : points) {
            const ushort u = c.unicode();
            if (u >= '0' && u <= '9') {
                value = value * 10 + int(u - '0');
            } else {
                sum += value;
                value = 0;
            }
        }
        benchmark::DoNotOptimize(sum + value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * line.size() * 2);
}
BENCHMARK(BM_FloorDigitParse);

void BM_WriteAndReadRegionLine(benchmark::State &state)
{
    RegionObject source;
    fillOutline(source);
    RegionObject target;
    target.setZoneType(RegionType::ProtectionRegion);
    for (auto _ : state) {
        target.setContent(source.content());
        benchmark::DoNotOptimize(target.pointCount());
    }
}
BENCHMARK(BM_WriteAndReadRegionLine);

// Whether a held line is still the region's own, as an undo reset asks of every region.
void BM_MatchRegionPoints(benchmark::State &state)
{
    RegionObject region;
    fillOutline(region);
    const QString line = region.content();
    const QStringView points = QStringView(line).mid(line.indexOf(QLatin1String("Points=")) + 7);
    for (auto _ : state) {
        const qsizetype matched = RegionTextForm::matchPoints(points, region);
        benchmark::DoNotOptimize(matched);
    }
}
BENCHMARK(BM_MatchRegionPoints);

} // namespace

BENCHMARK_MAIN();
