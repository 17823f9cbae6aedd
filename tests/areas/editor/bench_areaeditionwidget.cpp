// Loading a configuration into the area editor: setAllContent of 177 areas whose regions are
// drawn at every step, beside the floor: the area model's own setLocalContent and
// setRemoteContent of the same text. Two texts alternate so that every load changes the areas.

#include "benchsmoke.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtMath>

#include "areas/editor/areaeditionwidget.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/regionobject.h"

namespace {

// Rows of the loaded configuration: a full one, or in CTest's run, which only proves that every
// path runs, a few areas loaded the same way.
int rowCount()
{
    return BenchSmoke::active() ? 9 : 177;
}

void prepare(AreaTableModel &model)
{
    model.setVersionType(7, SensorTypeInformation::RV);
    model.setRegionCount(3);
    model.setItemCount(rowCount());
    model.setWarningRange(20000.0);
    model.setProtectionRange(5300.0);
}

QString fullAreas(int seed)
{
    AreaTableModel model;
    model.updateRegionFactory();
    prepare(model);
    for (int row = 1; row < rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model.localArea(row);
        for (int r = 0; r < area->size(); ++r) {
            RegionObject *region = area->regionObjectAt(r);
            QVector<RegionPoint> points = region->points();
            for (int i = 0; i < points.size(); ++i) {
                points[i].setDistance(int(1200 + 500 * r + 200 * std::sin(0.02 * i + seed + row)));
                points[i].vertex = i % 90 == 0 || i == points.size() - 1;
            }
            region->setPoints(points);
        }
    }
    return model.localContent();
}

struct Texts
{
    Texts() : texts{fullAreas(0), fullAreas(1)} {}
    QString texts[2];
};

const Texts &texts()
{
    static const Texts shared;
    return shared;
}

void BM_SetAllContent(benchmark::State &state)
{
    // The texts are made before the clock runs: the first benchmark would time their making too.
    const Texts &loads = texts();
    AreaEditionWidget page;
    prepare(*page.areaModel());
    int k = 0;
    for (auto _ : state)
        page.setAllContent(loads.texts[++k % 2]);
    // The load must have done its work: the page's areas read back as a bare model's loaded
    // with the same text.
    AreaTableModel reference;
    reference.updateRegionFactory();
    prepare(reference);
    reference.setLocalContent(loads.texts[k % 2]);
    if (page.areaModel()->localContent() != reference.localContent())
        state.SkipWithError("the page's areas differ from the loaded text");
}
BENCHMARK(BM_SetAllContent)->Unit(benchmark::kMillisecond);

void BM_SetAllContentFloor(benchmark::State &state)
{
    const Texts &loads = texts();
    AreaTableModel model;
    model.updateRegionFactory();
    prepare(model);
    int k = 0;
    for (auto _ : state) {
        const QString &text = loads.texts[++k % 2];
        model.setLocalContent(text);
        model.setRemoteContent(text);
        // As the page does after a load: the undo history starts from the loaded areas.
        model.resetUndoState();
    }
}
BENCHMARK(BM_SetAllContentFloor)->Unit(benchmark::kMillisecond);

// The region rules run at every change of the model: both limits over 176 MZC areas with full
// regions, beside one pass that counts every area's regions (floor).
constexpr int kMzcAreas = 176;

void fillMzc(AreaEditionWidget &page)
{
    page.setVersionType(1, SensorTypeInformation::MZC);
    page.setActiveArea(kMzcAreas);
    AreaTableModel *model = page.areaModel();
    model->setItemCount(kMzcAreas + 1);
    for (int row = 1; row <= kMzcAreas; ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        area->setRegionsCount(RegionType::ProtectionRegion, 5);
        area->setRegionsCount(RegionType::WarningRegion, 4);
    }
}

void BM_RegionRules(benchmark::State &state)
{
    AreaEditionWidget page;
    fillMzc(page);
    for (auto _ : state)
        page.updateRestRegions();
}
BENCHMARK(BM_RegionRules)->Unit(benchmark::kMicrosecond);

void BM_RegionRulesFloor(benchmark::State &state)
{
    AreaEditionWidget page;
    fillMzc(page);
    AreaTableModel *model = page.areaModel();
    for (auto _ : state) {
        int total = 0;
        for (int row = 1; row < model->rowCount(); ++row) {
            const QSharedPointer<AreaObject> area = model->localArea(row);
            for (const QSharedPointer<AbstractRegionObject> &region : *area)
                total += region && region->isEnabled() ? 1 : 0;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RegionRulesFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PluginsManager::destroyInstance();
    return 0;
}
