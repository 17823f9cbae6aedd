#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

#include "areatablefixture.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionpoint.h"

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

namespace {

// Every cell's answers as the table gives them after a read, of the same types, but made once
// and handed out as constants: what is left is the item model's own cost of a repaint.
class ConstantCellsModel : public QAbstractTableModel
{
public:
    explicit ConstantCellsModel(int rows)
        : m_rows(rows)
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(AbstractAreaTableModel::ColumnCount);
    }
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (row < 0 || column < 0 || parent.isValid() || row >= m_rows || column >= AbstractAreaTableModel::ColumnCount)
            return QModelIndex();
        return createIndex(row, column);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const bool label = index.column() == AbstractAreaTableModel::LabelColumn;
        switch (role) {
        case Qt::DisplayRole:
            return label ? QVariant(m_label) : QVariant();
        case Qt::FontRole:
            return label ? m_font : QVariant();
        case Qt::TextAlignmentRole:
            return label ? QVariant(int(Qt::AlignCenter)) : QVariant();
        case Qt::SizeHintRole:
            return QVariant(QSize(10, 10));
        case Qt::ToolTipRole:
            return m_tip;
        case Qt::BackgroundRole:
            return index.column() == AbstractAreaTableModel::StateColumn ? m_colour : QVariant();
        default:
            return QVariant();
        }
    }

private:
    const int m_rows;
    const QString m_label = QStringLiteral("12");
    const QString m_tip = QStringLiteral("Area is valid");
    const QVariant m_font = QFont(QStringLiteral("Arial"), 12);
    const QVariant m_colour = QColor(Qt::white);
};

} // namespace

// A tighter floor of the same repaint: every cell asked through the item model as the view
// asks it, answered from constants of the types the table hands out.
static void FloorConstantCellsRepaint(benchmark::State &state)
{
    ConstantCellsModel model(int(state.range(0)));
    // Reached as views reach a model, through its interface: the compiler may not inline it.
    QAbstractItemModel *table = &model;
    benchmark::DoNotOptimize(table);
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex cell = table->index(row, column);
                for (int role : PaintedRoles)
                    benchmark::DoNotOptimize(table->data(cell, role));
            }
        }
    }
}
BENCHMARK(FloorConstantCellsRepaint)->Arg(176)->Unit(benchmark::kMicrosecond);

namespace {

// What a scanner's information record tells the pages about the areas (the product files of
// every model agree on these but the number of areas).
constexpr int ScannerRegions = 3;
constexpr double ScannerAreaMaxRange = 20000.0;
constexpr double ScannerMinRange = 0.0;
constexpr double ScannerFieldOfView = 270.0;
constexpr int ScannerSteps = 1081;

int scannerAreas(int model)
{
    return model == SensorTypeInformation::MZC ? 176 : 128;
}

// The scanner's field of view out to the area range, centred straight ahead.
QPainterPath scannerRangePath()
{
    const QRectF outer(-ScannerAreaMaxRange, -ScannerAreaMaxRange, 2 * ScannerAreaMaxRange, 2 * ScannerAreaMaxRange);
    QPainterPath path;
    path.moveTo(0, 0);
    path.arcTo(outer, 90.0 - ScannerFieldOfView / 2, ScannerFieldOfView);
    path.closeSubpath();
    return path;
}

} // namespace

// What a page does to its own table when it is handed a scanner: a model chosen (the rows go and
// the factory is renewed), then a row per area and a reference row, the regions of each area and
// the scanner's ranges. Run on a fresh table, from its construction to its destruction.
static void ScannerOnTable(benchmark::State &state)
{
    const int model = int(state.range(0));
    PluginsManager::instance()->setModelAndVersion(model, -1);
    const int versionType = PluginsManager::instance()->versionType();
    const int areas = scannerAreas(model) + 1;
    const QPainterPath field = scannerRangePath();
    for (auto _ : state) {
        AreaTableModel table;
        table.setItemCount(0);
        table.updateRegionFactory();
        table.setVersionType(versionType, SensorTypeInformation::SensorModel(model));
        table.setItemCount(areas);
        table.setRegionCount(ScannerRegions);
        table.beginUpdate();
        table.setFieldOfView(field);
        table.setMinRange(ScannerMinRange);
        table.setMaxRange(ScannerAreaMaxRange);
        table.setProtectionRange(5300.0);
        table.setWarningRange(ScannerAreaMaxRange);
        table.setupReferenceArea(false);
        table.endUpdate();
        benchmark::DoNotOptimize(table.localArea(areas - 1));
    }
    state.counters["regions"] = double(areas * 2 * ScannerRegions);
}
BENCHMARK(ScannerOnTable)
    ->Arg(SensorTypeInformation::RV)
    ->Arg(SensorTypeInformation::RVA)
    ->Arg(SensorTypeInformation::MZC)
    ->Unit(benchmark::kMillisecond);

// Its floor: the step points of every region of both copies of every area, allocated, filled
// with the clear outline and freed.
static void FloorScannerPointVectors(benchmark::State &state)
{
    const int regions = (scannerAreas(int(state.range(0))) + 1) * 2 * ScannerRegions;
    const double resolution = ScannerFieldOfView / (ScannerSteps - 1);
    for (auto _ : state) {
        QVector<QVector<RegionPoint>> outlines(regions);
        for (QVector<RegionPoint> &outline : outlines) {
            outline.resize(ScannerSteps);
            for (int step = 0; step < ScannerSteps; ++step)
                outline[step] = RegionPoint(false, 0, ((ScannerSteps - 1) / 2.0 - step) * resolution);
        }
        benchmark::DoNotOptimize(outlines.last().last());
    }
    state.counters["regions"] = double(regions);
}
BENCHMARK(FloorScannerPointVectors)
    ->Arg(SensorTypeInformation::RV)
    ->Arg(SensorTypeInformation::MZC)
    ->Unit(benchmark::kMillisecond);

// A tighter floor: the plainest form of the same result. Both copies of every area get their
// regions as plain records (kind, id, label, ranges, the clear outline shared) and the text of
// the area written once, as its first undo snapshot is.
static void FloorScannerRegionRecords(benchmark::State &state)
{
    struct Record
    {
        int kind = 0;
        int id = 0;
        QString label;
        double minRange = 0;
        double maxRange = 0;
        QVector<RegionPoint> points;
        QVector<int> controlPoints;
    };
    const int areas = (scannerAreas(int(state.range(0))) + 1) * 2;
    const double resolution = ScannerFieldOfView / (ScannerSteps - 1);
    QVector<RegionPoint> clear(ScannerSteps);
    for (int step = 0; step < ScannerSteps; ++step)
        clear[step] = RegionPoint(false, 0, ((ScannerSteps - 1) / 2.0 - step) * resolution);
    const QString clearGroups = QStringLiteral("|0,0").repeated(ScannerSteps);
    for (auto _ : state) {
        std::vector<std::unique_ptr<Record>> records;
        records.reserve(size_t(areas) * ScannerRegions);
        QStringList texts;
        texts.reserve(areas);
        for (int area = 0; area < areas; ++area) {
            QString text;
            text.reserve(ScannerRegions * (256 + clearGroups.size()) + 256);
            text += QStringLiteral("Area=%1|").arg(area / 2);
            for (int region = 0; region < ScannerRegions; ++region) {
                auto record = std::make_unique<Record>();
                record->kind = region == 0 ? 3 : 4;
                record->id = region;
                record->label = QStringLiteral("Protection %1").arg(region + 1);
                record->maxRange = ScannerAreaMaxRange;
                record->points = clear;
                text += QStringLiteral("\nType=%1:Id=%2:Points=").arg(record->kind).arg(record->id);
                text += clearGroups;
                records.push_back(std::move(record));
            }
            texts.append(text);
        }
        benchmark::DoNotOptimize(texts.last().size());
        benchmark::DoNotOptimize(records.back()->points.size());
    }
    state.counters["regions"] = double(areas * ScannerRegions);
}
BENCHMARK(FloorScannerRegionRecords)
    ->Arg(SensorTypeInformation::RV)
    ->Arg(SensorTypeInformation::MZC)
    ->Unit(benchmark::kMillisecond);

// A table already laid out for a scanner grows to a row per area and is cut back to its
// reference row, as an open does when areas read replace those of the rows (their undo history
// held, as the open holds it): the cost of building and dropping rows (both copies, their
// regions and previews) with nothing in them.
static void RowsGrownAndCutBack(benchmark::State &state)
{
    const int model = int(state.range(0));
    PluginsManager::instance()->setModelAndVersion(model, -1);
    const int versionType = PluginsManager::instance()->versionType();
    const int areas = scannerAreas(model) + 1;
    AreaTableModel table;
    table.updateRegionFactory();
    table.setVersionType(versionType, SensorTypeInformation::SensorModel(model));
    table.setRegionCount(ScannerRegions);
    table.setFieldOfView(scannerRangePath());
    table.setMinRange(ScannerMinRange);
    table.setMaxRange(ScannerAreaMaxRange);
    for (auto _ : state) {
        const AreaTableModel::SnapshotHold hold(&table);
        table.setItemCount(areas);
        table.setItemCount(1);
    }
    state.counters["rows"] = double(areas - 1);
}
BENCHMARK(RowsGrownAndCutBack)
    ->Arg(SensorTypeInformation::RV)
    ->Arg(SensorTypeInformation::MZC)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QGuiApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
