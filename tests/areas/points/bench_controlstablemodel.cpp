// A handle drag resets the point table at every mouse move, and the view then reads every
// visible cell. Measured: a model reset and a read of every cell (display and edit roles of
// both number columns) for a region with a control point at each of its 1081 steps, in both
// coordinate types, beside the floor: the same conversions (flip, rotation, Cartesian and
// polar user values, rounding) over a plain QVector<QPointF>, into the same QVariants.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineF>
#include <QVariant>
#include <QtMath>

#include <cmath>
#include <memory>

#include "areas/canvas/canvascoordinates.h"
#include "areas/points/controlstablemodel.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

namespace {

constexpr double kRotation = 30.0;

std::unique_ptr<RegionObject> fullRegion()
{
    RegionFactory factory;
    auto *region = qobject_cast<RegionObject *>(factory.createRegion(0, RegionType::WarningRegion));
    region->setMaxRange(10000.0);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        points[i].setDistance(2000 + (i * 37) % 3000);
        points[i].vertex = true;
    }
    region->setPoints(points);
    return std::unique_ptr<RegionObject>(region);
}

void BM_TableResetAndRead(benchmark::State &state)
{
    const auto region = fullRegion();
    ControlsTableModel model;
    model.setRegion(region.get());
    model.setRotation(kRotation);
    model.setFlipped(true);
    model.setCoordinateType(ControlsTableModel::CoordinateType(state.range(0)));
    const int rows = model.rowCount();
    for (auto _ : state) {
        // What the region's change signal does at every move of a drag.
        emit region->regionChanged();
        for (int row = 0; row < rows; ++row) {
            for (int column = 1; column < 3; ++column) {
                const QModelIndex index = model.index(row, column);
                benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
                benchmark::DoNotOptimize(model.data(index, Qt::EditRole));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_TableResetAndRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TableFloor(benchmark::State &state)
{
    const auto region = fullRegion();
    QVector<QPointF> points;
    for (int i = 0; i < region->controlPointCount(); ++i)
        points.append(region->controlPoint(i));
    const bool polar = state.range(0) == 1;
    const QPointF origin(0.0, 0.0);
    for (auto _ : state) {
        for (const QPointF &p : points) {
            const QPointF view = rotatePoint(QPointF(p.x(), -p.y()), origin, kRotation);
            QPointF values;
            if (polar) {
                const QLineF line(origin, view);
                double theta = std::fmod(360.0 - (line.angle() - 90.0), 360.0);
                if (theta > 270.0)
                    theta -= 360.0;
                values = QPointF(line.length(), theta);
            } else {
                values = QPointF(-view.y(), view.x());
            }
            const QPoint rounded = values.toPoint();
            benchmark::DoNotOptimize(QVariant(rounded.x()));
            benchmark::DoNotOptimize(QVariant(values.x()));
            benchmark::DoNotOptimize(polar ? QVariant(values.y()) : QVariant(rounded.y()));
            benchmark::DoNotOptimize(QVariant(values.y()));
        }
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_TableFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
