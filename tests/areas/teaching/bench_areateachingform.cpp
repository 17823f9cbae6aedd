// Every live scan is merged into the taught outline as it arrives, about every 30 ms.
// Measured: addMeasurement of a 1081-step scan while teaching runs (points, offset, merge with
// the running outline, preview path) beside the floor: MeasurementResponse::points of the
// same scan, the conversion every consumer of a scan pays.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointF>

#include "areas/teaching/areateachingform.h"
#include "sensor/scan/measurementresponse.h"

namespace {

MeasurementResponse benchScan(int shift)
{
    QVector<int> distances(1081);
    for (int i = 0; i < distances.size(); ++i)
        distances[i] = 800 + ((i + shift) * 37) % 3000;
    MeasurementResponse response;
    response.setDistances(distances);
    return response;
}

void BM_TeachingAddMeasurement(benchmark::State &state)
{
    AreaTeachingForm form;
    form.setMaximumRange(4000);
    form.setMinimumRange(90);
    form.setOffsetEnabled(true);
    form.startTeaching();
    const MeasurementResponse scans[2] = {benchScan(0), benchScan(11)};
    int n = 0;
    for (auto _ : state) {
        form.addMeasurement(scans[n], QPointF(0, 0));
        n ^= 1;
    }
    benchmark::DoNotOptimize(form.taughtOutline().size());
    state.SetItemsProcessed(state.iterations() * 1081);
}
BENCHMARK(BM_TeachingAddMeasurement)->Unit(benchmark::kMicrosecond);

void BM_ScanPointsFloor(benchmark::State &state)
{
    const MeasurementResponse scans[2] = {benchScan(0), benchScan(11)};
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scans[n].points(0.0, 0.0, 0.0, 0, 0));
        n ^= 1;
    }
    state.SetItemsProcessed(state.iterations() * 1081);
}
BENCHMARK(BM_ScanPointsFloor)->Unit(benchmark::kMicrosecond);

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
