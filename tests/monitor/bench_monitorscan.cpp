// One live scan through the monitor page: 1081 steps with the area unchanged (the common case)
// and with the area switching every scan, beside the floor of drawing the same 1081 points as
// one polyline into an image of the plot's size. The page shows an RV scanner's configuration
// with muting and interlock in use, lockout and cleaning raised: seven detection rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>

#include <memory>

#include "areas/canvas/plotareaform.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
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

} // namespace

BENCHMARK(floorPolyline)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanAreaUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanAreaChanging)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    PluginsManager::destroyInstance();
    return 0;
}
