// The transmission of a 33-area RV 2.4 configuration (the reference area and 32 areas, each
// with a protection and a warning region) from the edition page, against the emulator program
// in its own process replying after D ms over its pseudo terminal: from the answer Yes to the
// transmit question until the write-end row of the progress table completes (the scanner's
// restart wait is not part of it). Beside it, in the same run, the scanner handle's own write
// and verify of the same configuration: from writeConfiguration to the reply to "FE01".
// Counter ratio: the page path over the handle path (the target is at most 1.05).
#include "answeringfunctionpages.h"
#include "benchsmoke.h"
#include "device/link/kserialconnection.h"
#include "emulatorprogram.h"
#include "handletestsupport.h"
#include "ptyscanner.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/progressstate.h"
#include "workflow/transmit/sensortransmitwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

constexpr int normalAreas = 32;

// The emulator program of an RV 2.4 scanner and a handle on its pty, with the definitions of
// that scanner for the edition page.
struct Scanner : PtyScanner {
    explicit Scanner(int replyDelayMs)
        : PtyScanner(replyDelayMs)
    {
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
    }

    // Untimed: the scanner's restart after the previous write, then setting mode.
    bool enterSettingMode()
    {
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
        return PtyScanner::enterSettingMode();
    }
};

SafetySensor::AreaVector configuration(AbstractRegionFactory *factory)
{
    SafetySensor::AreaVector areas = smallConfiguration(factory);
    for (int i = 1; i < normalAreas; ++i)
        areas << smallConfiguration(factory).at(1);
    for (int i = 1; i < areas.size(); ++i) {
        areas.at(i)->setId(i);
        for (int type : {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
            if (RegionObject *region = areas.at(i)->findRegionObject(type, 0))
                region->addCircle(QPointF(0, type == RegionType::ProtectionRegion ? -1500 : -2500), 300 + 10 * i);
        }
    }
    return areas;
}

// The edition page of the handle, led through General, Function, Area and Confirm to the open
// Transmit step (untimed).
std::unique_ptr<SensorEditionWidget> openTransmitStep(SafetySensor &sensor, const SafetySensor::AreaVector &areas)
{
    auto hub = std::make_unique<SensorEditionWidget>();
    hub->setVersionType(7, SensorTypeInformation::RV);
    hub->setEditionSensor(&sensor);
    hub->findChild<SensorTransmitWidget *>()->setRestartTickIntervalForTests(1);
    hub->setAllAreas(areas);
    const auto click = [&](const char *name) {
        if (QPushButton *button = hub->findChild<QPushButton *>(QLatin1String(name)))
            button->click();
    };
    click("functionButton");
    click("editionButton");
    click("confirmButton");
    for (const char *view : {"function", "areaConfig"}) {
        if (QToolButton *button = hub->findChild<ConfirmWidget *>()->findChild<QToolButton *>(QLatin1String(view)))
            button->click();
    }
    // Every area viewed on the review, as an installer does.
    if (AreaReportWidget *review = hub->findChild<ConfirmWidget *>()->findChild<AreaReportWidget *>()) {
        for (int i = 0; i < areas.size() && review->nextButton()->isEnabled(); ++i)
            review->nextButton()->click();
    }
    QPushButton *transmit = hub->findChild<QPushButton *>(QStringLiteral("transmitButton"));
    if (!transmit || !transmit->isEnabled())
        hub.reset();
    return hub;
}

// The handle's own write and verify: from writeConfiguration to the reply to "FE01", in ms;
// negative when the write did not end confirmed.
double handleTransmission(Scanner &scanner, const SafetySensor::AreaVector &areas)
{
    if (!scanner.enterSettingMode())
        return -1;
    SafetyData::SafetySensorSettings settings;
    bool confirmed = false;
    const double elapsed = scanner.timedWrite(areas, &settings, &confirmed);
    return confirmed ? elapsed : -1;
}

// The edition page's transmission: from the answer Yes until the write-end row is complete, in
// ms; negative when it did not complete. The restart wait that follows is not timed.
double pageTransmission(Scanner &scanner, ScriptedPrompts &prompts, const SafetySensor::AreaVector &areas)
{
    if (!scanner.enterSettingMode())
        return -1;
    std::unique_ptr<SensorEditionWidget> hub = openTransmitStep(scanner.sensor, areas);
    if (!hub)
        return -1;
    SensorTransmitWidget *rows = hub->findChild<SensorTransmitWidget *>();
    QEventLoop loop;
    QElapsedTimer wall;
    bool ok = false;
    // The clock starts as the question is answered.
    prompts.buttonAnswers = {QMessageBox::Yes};
    prompts.onMessage = [&] {
        if (prompts.messages.last().text.startsWith(QLatin1String("Transmission will be started.")))
            wall.start();
    };
    QObject::connect(hub.get(), &SensorEditionWidget::transmissionFailed, &loop, &QEventLoop::quit);
    QObject::connect(&scanner.sensor, &SafetySensor::writingEnded, &loop,
                     [&](SafetyProtocolCommand::ConfirmStatus status) {
                         if (status == SafetyProtocolCommand::Complete)
                             return;
                         // The page's relay came first: the row is complete now.
                         ProgressState *endRow = rows->rowOf(WriteEndProcess);
                         ok = endRow && endRow->state() == ProgressState::Success;
                         loop.quit();
                     });
    QTimer::singleShot(0, &loop, [&] { hub->findChild<QPushButton *>(QStringLiteral("transmitButton"))->click(); });
    loop.exec();
    const double elapsed = double(wall.nsecsElapsed()) / 1e6;
    prompts.onMessage = nullptr;
    // The restart wait ends the transmission.
    if (ok) {
        QEventLoop rest;
        QObject::connect(hub.get(), &SensorEditionWidget::transmissionSucceeded, &rest, &QEventLoop::quit);
        QTimer::singleShot(5000, &rest, &QEventLoop::quit);
        rest.exec();
    }
    return ok ? elapsed : -1;
}

// Per iteration the handle's write, then the page's, of the same configuration on the same
// scanner; the iteration's time is the page's.
void transmission(benchmark::State &state)
{
    Scanner scanner(int(state.range(0)));
    if (!scanner.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    KRM_RV_RegionFactory factory;
    const SafetySensor::AreaVector areas = configuration(&factory);
    double handleMs = 0;
    double pageMs = 0;
    for (auto _ : state) {
        const double handle = handleTransmission(scanner, areas);
        const double page = pageTransmission(scanner, prompts, areas);
        if (handle < 0 || page < 0) {
            state.SkipWithError("a write did not complete");
            return;
        }
        state.SetIterationTime(page / 1000.0);
        handleMs += handle;
        pageMs += page;
    }
    const double n = double(state.iterations());
    state.counters["handle_ms"] = handleMs / n;
    state.counters["page_ms"] = pageMs / n;
    state.counters["ratio"] = handleMs > 0 ? pageMs / handleMs : 0.0;
}

// The scanner's reply delays. They only stretch the waits, and every path runs at each: CTest's
// run takes the shorter alone.
void replyDelays(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(5);
    if (!BenchSmoke::active())
        benchmark->Arg(20);
}

} // namespace

BENCHMARK(transmission)->Apply(replyDelays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(3));

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
