// Loading the areas of a configuration into the area page (setAllAreas) beside its floor: the
// same area texts handed to a bare area table. 176 full MZC areas by default; "--areas=N"
// measures another count.

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// main may replace this before the benchmarks run. It counts the areas beside the reference area:
// fullAreas builds ids 0 to areaCount, so 176 gives 177 objects, while the "areas" counter reports
// 176.
int areaCount = 176;

// The reference area and areaCount areas, each protection region drawn.
QVector<QSharedPointer<AreaObject>> fullAreas(AbstractRegionFactory *factory)
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id <= areaCount; ++id) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
        area->setId(id);
        area->setVersionType(1, SensorTypeInformation::MZC);
        area->setEnabled(true);
        area->setRegionCount(1);
        // Id 0 stays without comment and circle. The others differ in both: the circle's centre
        // moves 5 further out per id, from y = -1505 for id 1 to y = -2380 for id 176.
        if (id > 0) {
            area->setComment(QStringLiteral("Loading bay %1").arg(id));
            if (RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, 0))
                region->addCircle(QPointF(0, -1500 - 5 * id), 600);
        }
        areas << area;
    }
    return areas;
}

void BM_PageLoadsAreas(benchmark::State &state)
{
    AreaReportWidget page;
    page.setVersionType(1, SensorTypeInformation::MZC);
    const QVector<QSharedPointer<AreaObject>> areas = fullAreas(page.areaTableModel()->regionFactory());
    // Called once before the timing, so the timed calls replace areas the page has been given
    // before and the first hand-over is left out.
    page.setAllAreas(areas);
    for (auto _ : state)
        page.setAllAreas(areas);
    state.counters["areas"] = areaCount;
}
BENCHMARK(BM_PageLoadsAreas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloorBareTableTakesTheText(benchmark::State &state)
{
    AreaTableModel table;
    table.updateRegionFactory();
    table.setVersionType(1, SensorTypeInformation::MZC);
    const QVector<QSharedPointer<AreaObject>> areas = fullAreas(table.regionFactory());
    QString text;
    for (const QSharedPointer<AreaObject> &area : areas)
        text += area->content() + QStringLiteral("\n\n");
    // One row per text, the reference area included, has to exist before the joined text is handed
    // in.
    table.setItemCount(areas.size());
    table.setupReferenceArea(false);
    table.setLocalContent(text);
    for (auto _ : state)
        table.setLocalContent(text);
    state.counters["areas"] = areaCount;
}
BENCHMARK(BM_FloorBareTableTakesTheText)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen when QApplication is constructed, so this has to come first. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--areas=", 8) == 0) {
            areaCount = qMax(1, std::atoi(argv[index] + 8));
            // Closes the gap and looks at the same slot again: with "--areas=5 --x", "--x" moves
            // to index 1 and is examined next. The option has to be gone before
            // ReportUnrecognizedArguments, which would end the program over it. Text that is no
            // number gives 0 from atoi and so 1 area.
            for (int rest = index; rest + 1 < argc; ++rest)
                argv[rest] = argv[rest + 1];
            --argc;
            --index;
        }
    }
    TestProgram::ApplicationStart applicationStart;
    QApplication application(argc, argv);
    applicationStart.done();
    PluginsManager::instance()->setModelAndVersion(1, 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
