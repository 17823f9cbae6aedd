#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

// Writing and reading the text form of an area with four full regions: what every undo
// snapshot, area copy and project save or load costs per area.
static void BM_AreaContentRoundTrip(benchmark::State &state)
{
    KRM_RV_RegionFactory factory;
    const auto area = AreaTestSupport::makeArea(&factory, 1, 3);
    area->setProtectionCount(2);
    area->setMinDetectionWidth(2);
    for (int position = 0; position < area->size(); ++position) {
        AreaTestSupport::fillRegion(*area, position, 1200 + 700 * position);
    }
    if (area->size() != 4) {
        state.SkipWithError("the area does not hold four regions");
        return;
    }
    for (auto _ : state) {
        const QString text = area->content();
        area->setContent(text);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_AreaContentRoundTrip)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PluginsManager::destroyInstance();
    return 0;
}
