// A whole replacement procedure on an emulated RVA (the dialog, its machines, the scanner
// handle and the emulator over loopback TCP), with a reply delay D and the waits scaled by s,
// against its floor: the sum of the procedure's scaled waits plus D for every request the
// emulator received, both counted in the same run. Goal: within 1.2 times the floor.
// The run is awaited in an event loop that sleeps until its next event: QTest's waits sleep
// 10 ms between their passes over the events, which cost each exchange up to 40 ms.
#include "handletestsupport.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "owr/replacement/owradjustparameters.h"
#include "owr/replacement/owrlogsmanager.h"
#include "owr/replacement/owrwait.h"
#include "owrtestsupport.h"
#include "scriptedprompts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int owrBenchReplyDelayMs = 2;
constexpr double owrBenchWaitScale = 0.01;

QByteArray owrBenchTable()
{
    QByteArray block;
    for (int i = 0; i < 16; ++i)
        block += i < 8 ? "0708" : "05DC";
    return block.leftJustified(4096, '0');
}

// One procedure; false when it did not end with the success box.
bool owrBenchRun(qint64 &elapsedMs, qint64 &floorMs, qint64 &requests)
{
    HandleOnEmulator handle(EmulatorModel::RVA, 2, false);
    if (!handle.ready)
        return false;
    ScannerEmulator *emulator = handle.emulator.get();
    emulator->setRestartTime(50);
    emulator->setNotReadyReads(1);
    emulator->liveData().setContaminationVersion("0101");
    emulator->setContaminationCrossing(QVector<int>(8, 3000).toList());
    emulator->setSharpHighLowPeriod(3);
    emulator->deviceState().setCommittedBlock("C14", owrBenchTable());
    emulator->setReplyDelay(owrBenchReplyDelayMs);
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    OpticalWindowReplacementWidget dialog;
    dialog.setSensor(handle.sensor.get());
    prompts.fileAnswers << dir.path();
    dialog.findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
    emulator->clearRecords();
    OwrWait::resetPausedMilliseconds();
    QElapsedTimer timer;
    timer.start();
    dialog.findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
    const qint64 clickedMs = timer.elapsed();
    qint64 waitedMs = 0;
    const bool ended = OwrTest::waitForMessage(prompts, 120000, &waitedMs);
    elapsedMs = clickedMs + waitedMs;
    requests = emulator->requests().size();
    floorMs = OwrWait::pausedMilliseconds() + qint64(owrBenchReplyDelayMs) * requests;
    OWR_LogsManager::deleteInstance();
    OWR_AdjustParameters::instance()->clear();
    return ended && prompts.messages.first().icon == QMessageBox::Information;
}

void wholeRvaProcedure(benchmark::State &state)
{
    qint64 elapsed = 0;
    qint64 floor = 0;
    qint64 requests = 0;
    for (auto _ : state) {
        if (!owrBenchRun(elapsed, floor, requests)) {
            state.SkipWithError("the procedure did not succeed");
            return;
        }
        state.SetIterationTime(double(elapsed) / 1000.0);
    }
    state.counters["floor_ms"] = double(floor);
    state.counters["requests"] = double(requests);
    state.counters["ratio_to_floor"] = floor > 0 ? double(elapsed) / double(floor) : 0.0;
}

// The floor alone: the procedure's scaled waits and one reply delay per request, as counted
// in a run, spent as plain event-loop waits.
void floorWaitsAndDelays(benchmark::State &state)
{
    qint64 elapsed = 0;
    qint64 floor = 0;
    qint64 requests = 0;
    if (!owrBenchRun(elapsed, floor, requests)) {
        state.SkipWithError("the procedure did not succeed");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        QTimer::singleShot(int(floor), &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(double(timer.elapsed()) / 1000.0);
    }
}

} // namespace

BENCHMARK(wholeRvaProcedure)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(floorWaitsAndDelays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    QStandardPaths::setTestModeEnabled(true);
    OwrWait::setScaleForTests(owrBenchWaitScale);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
