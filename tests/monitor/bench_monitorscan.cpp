// One live scan through the monitor page: 1081 steps with the area unchanged (the common case)
// and with the area switching every scan, beside the floor of drawing the same 1081 points as
// one polyline into an image of the plot's size. scanPainted hands a different scan every time
// and lets the page paint it, as on the screen (the view's merge interval set to nothing, so
// that every scan is painted); its floor fills an image of the plot's size and draws the scan's
// 1081 points as one polyline. The page shows an RV scanner's configuration
// with muting and interlock in use, lockout and cleaning raised: seven detection rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/overlays/measurementplotwidget.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "paintcounter.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/detection/detectiontablemodel.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/information/plxinformation.h"

namespace {

struct Fixture {
    Fixture()
    {
        handle = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
        PluginsManager::instance()->setModelAndVersion(0, 7);
        handle->sensor->plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                                         PluginsManager::instance()->information());
        window.setCentralWidget(page);
        page->createDocks(&window, &menu);
        page->setSensor(handle->sensor.get());
        page->setVersionType(7, SensorTypeInformation::SensorModel(0));
        settings.mutingSettings().at(0)->setEnabled(true);
        settings.interlockSettings().at(0)->setEnabled(true);
        emit handle->sensor->sensorSettingsReady(&settings);
        window.resize(1200, 800);
        window.show();
        page->setMonitorPanelsVisible(true);
        QApplication::processEvents();
    }

    SafetyLogData scan(int area) const
    {
        SafetyLogData log = LogTestSupport::numberedScan(7);
        log.status.areaNumber = area;
        log.status.ossdStatus1 = {false, true};
        log.status.warningStatus1 = {true, false};
        log.status.mutingStateOssd = {true, false};
        log.status.resetRequest = {true, false};
        log.status.lockoutStatus = true;
        log.status.contaminationStatus = true;
        return log;
    }

    std::unique_ptr<HandleOnEmulator> handle;
    SafetyData::SafetySensorSettings settings;
    QMainWindow window;
    QMenu menu;
    SensorMonitorWidget *page = new SensorMonitorWidget;
};

std::unique_ptr<Fixture> shared;

// Scans of an object moving around the scanner: every one differs from the one before.
QVector<SafetyLogData> movingScans(const Fixture &f, int count)
{
    QVector<SafetyLogData> scans;
    for (int k = 0; k < count; ++k) {
        SafetyLogData log = f.scan(1);
        log.response.distances.clear();
        log.response.intensities.clear();
        for (int step = 0; step < 1081; ++step) {
            log.response.distances.append(int(3000 + 1500 * std::sin(0.02 * step + 0.4 * k)));
            log.response.intensities.append((step + k) % 4096);
        }
        log.response.timestamp = k;
        scans.append(log);
    }
    return scans;
}

Fixture &fixture()
{
    if (!shared)
        shared = std::make_unique<Fixture>();
    return *shared;
}

void scanAreaUnchanged(benchmark::State &state)
{
    Fixture &f = fixture();
    const SafetyLogData log = f.scan(1);
    f.page->measurementReady(log);
    for (auto _ : state)
        f.page->measurementReady(log);
    state.counters["rows"] = f.page->detectionModel()->rowCount();
}

void scanAreaChanging(benchmark::State &state)
{
    Fixture &f = fixture();
    const SafetyLogData first = f.scan(1);
    const SafetyLogData second = f.scan(2);
    bool flip = false;
    for (auto _ : state) {
        f.page->measurementReady(flip ? first : second);
        flip = !flip;
    }
}

void floorPolyline(benchmark::State &state)
{
    Fixture &f = fixture();
    const SafetyLogData log = f.scan(1);
    const QVector<QPointF> points = log.response.points(0, 0, 0, 30000, 0);
    QImage image(f.page->plotForm()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.scale(0.02, 0.02);
    for (auto _ : state)
        painter.drawPolyline(points.constData(), points.size());
    state.counters["points"] = points.size();
}

// A different scan each time, painted by the page's view before the next one comes.
void scanPainted(benchmark::State &state)
{
    Fixture &f = fixture();
    const QVector<SafetyLogData> scans = movingScans(f, 16);
    GraphicsView *view = f.page->plotForm()->plotFrame()->view();
    QWidget *viewport = view->viewport();
    // The view merges the scans' repaints: at most one paint per 40 ms. Each scan is painted
    // here, at the end of a merge interval of nothing, to time one scan's paint.
    const int interval = view->mergeInterval();
    view->setMergeInterval(0);
    // The page shows the scans' area and has painted once before the first scan is timed.
    f.page->measurementReady(scans.last());
    QApplication::processEvents();
    QApplication::processEvents();
    PaintCounter paints;
    paints.watch(viewport);
    int next = 0;
    int missed = 0;
    for (auto _ : state) {
        const int before = paints.of(viewport);
        f.page->measurementReady(scans.at(next));
        next = (next + 1) % scans.size();
        for (int round = 0; round < 10 && paints.of(viewport) == before; ++round)
            QApplication::processEvents();
        if (paints.of(viewport) == before)
            ++missed;
    }
    view->setMergeInterval(interval);
    if (missed > 0)
        state.SkipWithError("a scan was not painted");
    // The outline shows the last scan handed: the scanner's position, 1081 steps, back to it.
    const QPainterPath outline = f.page->measurementPlot()->rangesPolygon()->path();
    if (outline.elementCount() != 1083)
        state.SkipWithError("the scan outline does not hold the scan");
    state.counters["paints"] = paints.of(viewport);
}

// The floor: an image of the plot's size filled, then one 1081-point polyline of the scan.
void floorFilledPolyline(benchmark::State &state)
{
    Fixture &f = fixture();
    const QVector<SafetyLogData> scans = movingScans(f, 16);
    QVector<QVector<QPointF>> points;
    for (const SafetyLogData &log : scans)
        points.append(log.response.points(0, 0, 0, 30000, 0));
    QImage image(f.page->plotForm()->plotFrame()->view()->viewport()->size(), QImage::Format_RGB32);
    const QTransform transform = f.page->plotForm()->plotFrame()->view()->viewportTransform();
    int next = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(transform);
        QPen pen(Qt::blue);
        pen.setCosmetic(true);
        painter.setPen(pen);
        const QVector<QPointF> &scan = points.at(next);
        painter.drawPolyline(scan.constData(), scan.size());
        painter.end();
        next = (next + 1) % points.size();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(floorFilledPolyline)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorPolyline)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanAreaUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanAreaChanging)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication application(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    PluginsManager::destroyInstance();
    return 0;
}
