#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "areatablefixture.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"

// A view repaints the state column of every row: with the largest tables (176 areas) the dirty
// state is asked 176 times per repaint.
static void StateColumnRepaint(benchmark::State &state)
{
    AreaTableModel table;
    AreaTableFixture::setUp(table, int(state.range(0)));
    table.hasDirtyAreas();
    for (auto _ : state) {
        for (int row = 0; row < table.rowCount(); ++row) {
            benchmark::DoNotOptimize(table.AbstractAreaTableModel::stateColor(row));
            benchmark::DoNotOptimize(table.isAreaDirty(row));
        }
    }
}
BENCHMARK(StateColumnRepaint)->Arg(176)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
