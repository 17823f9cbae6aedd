// Open and save of a large scrambled project through the rwm manager (the unsupported-settings
// check included), beside the same file read and written by the project file object alone (the
// floor: everything the manager adds is the check and the hand-over). In a sanitizer build the
// allocator's state weighs more than that share: compare with
// --benchmark_repetitions=6 --benchmark_enable_random_interleaving=true.
#include "benchsmoke.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "areatablefixture.h"
#include "files/managers/rwmprojectmanager.h"
#include "files/project/safetyprojectfile05.h"
#include "files/unsupport/unsupportcheckerfactory.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"

namespace {

// Rows of the project: the reference area and 176 areas, or in CTest's run, which only proves
// that every path runs, the reference area and 8 areas written and read the same way.
int areaRows()
{
    return BenchSmoke::active() ? 9 : 177;
}

// The project of areaRows() rows, every region with a vertex at every step.
struct ManagedProject {
    AreaTableModel table;
    SafetyData::SafetySensorSettings settings;
    QTemporaryDir dir;
    QString path;

    ManagedProject()
    {
        AreaTableFixture::setUp(table, areaRows());
        for (int row = 0; row < table.rowCount(); ++row) {
            QSharedPointer<AreaObject> area = table.localArea(row);
            area->setEnabled(true);
            for (int position = 0; position < area->size(); ++position)
                AreaTableFixture::fillRegion(*area, position, 1000 + row + position);
        }
        path = dir.filePath(QStringLiteral("large.rwm"));
    }

    bool saveThroughFile()
    {
        SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
        if (!file.open(path, true))
            return false;
        file.writeSettings(&settings);
        file.writeAreaModel(&table, false);
        return file.close();
    }
};

ManagedProject &managedProject()
{
    static ManagedProject large;
    return large;
}

} // namespace

static void ManagerSave(benchmark::State &state)
{
    ManagedProject &large = managedProject();
    RwmProjectManager manager;
    manager.setSensorSettings(&large.settings);
    manager.setAreaModel(&large.table);
    // One untimed round first, here and in every benchmark of this file: the first round of a
    // process pays for memory the later ones reuse.
    manager.save(large.path, false);
    for (auto _ : state) {
        if (manager.save(large.path, false) != ProjectManager::NoError)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(ManagerSave)->Unit(benchmark::kMillisecond);

static void FloorFileSave(benchmark::State &state)
{
    ManagedProject &large = managedProject();
    large.saveThroughFile();
    for (auto _ : state) {
        if (!large.saveThroughFile())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(FloorFileSave)->Unit(benchmark::kMillisecond);

static void ManagerOpen(benchmark::State &state)
{
    ManagedProject &large = managedProject();
    large.saveThroughFile();
    AreaTableModel target;
    AreaTableFixture::setUp(target, 1);
    RwmProjectManager manager;
    manager.setAreaModel(&target);
    int areas = 0;
    QObject::connect(&manager, &ProjectManager::allAreasChanged,
        [&areas](const QVector<QSharedPointer<AreaObject>> &list) { areas = list.size(); });
    quint64 flags = 0;
    manager.load(large.path, &flags);
    for (auto _ : state) {
        flags = 0;
        if (manager.load(large.path, &flags) != ProjectManager::NoError || areas != areaRows())
            state.SkipWithError("open failed");
    }
    state.counters["corrections"] = flags;
}
BENCHMARK(ManagerOpen)->Unit(benchmark::kMillisecond);

static void FloorFileOpen(benchmark::State &state)
{
    ManagedProject &large = managedProject();
    large.saveThroughFile();
    AreaTableModel target;
    AreaTableFixture::setUp(target, 1);
    {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&target);
        if (file.open(large.path, true)) {
            file.readSettings();
            file.readAreas();
            file.close();
        }
    }
    for (auto _ : state) {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&target);
        if (!file.open(large.path, true) || !file.readSettings() || file.readAreas().size() != areaRows())
            state.SkipWithError("read failed");
        file.close();
    }
}
BENCHMARK(FloorFileOpen)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QGuiApplication app(argc, argv);
    applicationStart.done();
    // Both the manager and the floor read for RV firmware 2.2X, whose checker the load runs.
    UnSupportCheckerFactory::install();
    PluginsManager::instance()->setModelAndVersion(0, 4);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
