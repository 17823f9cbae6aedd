#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QVector>

#include "areatablefixture.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"

namespace {

// The roles a table view asks of every visible cell when it repaints, and the tool tip.
const int PaintedRoles[] = {Qt::DisplayRole,   Qt::DecorationRole, Qt::FontRole,     Qt::TextAlignmentRole,
                            Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole, Qt::SizeHintRole,
                            Qt::ToolTipRole,    AbstractAreaTableModel::PreviewRole};

// With range(1) set, each area's three regions hold a full outline, as after reading a scanner.
void fillTable(AreaTableModel &table, benchmark::State &state)
{
    AreaTableFixture::setUp(table, int(state.range(0)));
    if (state.range(1) == 0)
        return;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        for (int position = 0; position < area->size(); ++position)
            AreaTableFixture::fillRegion(*area, position, 1500 + 500 * position);
    }
}

} // namespace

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

// A whole repaint through the item model, as the view does it: every painted role of every cell
// of every row, nothing changed since the last one.
static void TableRepaint(benchmark::State &state)
{
    AreaTableModel table;
    fillTable(table, state);
    const int rows = table.rowCount();
    const int columns = table.columnCount();
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex cell = table.index(row, column);
                for (int role : PaintedRoles)
                    benchmark::DoNotOptimize(table.data(cell, role));
            }
        }
    }
    state.counters["rows"] = benchmark::Counter(double(rows));
}
BENCHMARK(TableRepaint)->Args({176, 0})->Args({176, 1})->Args({44, 1})->Unit(benchmark::kMicrosecond);

// The floor of that repaint: the same number of cells answered from flags already at hand.
static void FloorCachedFlagsRepaint(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QVector<bool> valid(rows);
    for (int row = 0; row < rows; ++row)
        valid[row] = row % 3 != 0;
    const QColor dirty(Qt::yellow);
    const QColor clean(Qt::white);
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < AbstractAreaTableModel::ColumnCount; ++column) {
                for (int role : PaintedRoles) {
                    benchmark::DoNotOptimize(role == Qt::BackgroundRole && column == 1
                                                 ? QVariant(valid.at(row) ? dirty : clean)
                                                 : QVariant());
                }
            }
        }
    }
}
BENCHMARK(FloorCachedFlagsRepaint)->Arg(176)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
