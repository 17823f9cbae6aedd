// Every live scan rebuilds the ranges polygon (up to 1081 points) and the detection layers
// and is then painted. Measured: PlotMeasurementResponse of a 1081-step scan with detection
// steps on all three layers, then a render of the scene into an image, beside the floor:
// QPainter drawing the same polygon with the same pen and brush into the same image.
//
// Painting a table of 177 areas: the view painting every row with its cached thumbnails,
// beside the floor of drawing the same thumbnail images directly into the same image.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "areas/areapreview.h"
#include "areas/overlays/measurementdetectionplotwidget.h"
#include "areas/overlays/measurementplotwidget.h"
#include "areas/table/areaitemdelegate.h"
#include "areas/table/areatableview.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

namespace {

MeasurementResponse benchScan()
{
    QVector<int> distances(1081);
    for (int i = 0; i < distances.size(); ++i)
        distances[i] = 1500 + (i * 37) % 2500;
    MeasurementResponse response;
    response.setDistances(distances);
    return response;
}

void BM_PlotScanAndRender(benchmark::State &state)
{
    QGraphicsScene scene(-5000, -5000, 10000, 10000);
    MeasurementPlotWidget plot;
    scene.addItem(plot.itemGroup());
    scene.addItem(plot.detectionPlot()->itemGroup());
    plot.setMaxRange(3500.0);
    SafetyData::SafetySensorSettings settings;
    plot.setSensorSettings(&settings);
    SafetyData::SafetyOperatingStatus status;
    status.detectionStep = {{300, 340, 0xffff, 0xffff, 500, 560, 700, 720}};
    plot.setDetectionStep(status);
    const MeasurementResponse scan = benchScan();
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        plot.PlotMeasurementResponse(scan);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter);
    }
}
BENCHMARK(BM_PlotScanAndRender)->Unit(benchmark::kMicrosecond);

void BM_PlotPolygonFloor(benchmark::State &state)
{
    QGraphicsScene scene(-5000, -5000, 10000, 10000);
    MeasurementPlotWidget plot;
    plot.setMaxRange(3500.0);
    plot.PlotMeasurementResponse(benchScan());
    const QPainterPath path = plot.rangesPolygon()->path();
    const QPen pen = plot.rangesPolygon()->pen();
    const QBrush brush = plot.rangesPolygon()->brush();
    QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setWindow(-5000, -5000, 10000, 10000);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawPath(path);
    }
}
BENCHMARK(BM_PlotPolygonFloor)->Unit(benchmark::kMicrosecond);

constexpr int tableRows = 177;

void BM_AreaTablePaint(benchmark::State &state)
{
    AreaPreview::installAsAreaTablePreview();
    AreaTableModel model;
    model.setItemCount(tableRows);
    AreaTableView view;
    AreaItemDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    int height = 0;
    for (int row = 0; row < tableRows; ++row)
        height += view.rowHeight(row);
    view.setFixedHeight(height + 4);
    view.resize(view.width(), height + 4);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    view.render(&image); // thumbnails rendered once and cached
    for (auto _ : state) {
        view.viewport()->render(&image);
    }
    state.SetItemsProcessed(state.iterations() * tableRows);
}
BENCHMARK(BM_AreaTablePaint)->Unit(benchmark::kMicrosecond);

void BM_AreaThumbnailsFloor(benchmark::State &state)
{
    AreaPreview::installAsAreaTablePreview();
    AreaTableModel model;
    model.setItemCount(tableRows);
    const int side = model.previewFieldWidth();
    QVector<QImage> thumbnails;
    for (int row = 0; row < tableRows; ++row) {
        auto *preview = model.data(model.index(row, AbstractAreaTableModel::PreviewColumn), AbstractAreaTableModel::PreviewRole)
                            .value<AreaPreview *>();
        thumbnails.append(preview->image(QSize(side, side)));
    }
    QImage image(400, tableRows * side, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int row = 0; row < tableRows; ++row)
            painter.drawImage(QRect(100, row * side, side, side), thumbnails.at(row));
    }
    state.SetItemsProcessed(state.iterations() * tableRows);
}
BENCHMARK(BM_AreaThumbnailsFloor)->Unit(benchmark::kMicrosecond);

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
