#include <benchmark/benchmark.h>

#include "benchsmoke.h"
#include "testwaits.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <memory>

#include "files/managers/measurementmanager.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "scriptedprompts.h"

// The recorder's writer and the player's loop beside the measurement manager calls they make.
// The scan count comes from ZW_BENCH_RECORDS (500 when unset; 10 000 for the figures). CTest's
// run, which only proves that every path runs, takes 50: enough for the writer to drain a queue
// and the player to step from scan to scan.
namespace {

int scanCount()
{
    if (qEnvironmentVariableIsSet("ZW_BENCH_RECORDS"))
        return qEnvironmentVariableIntValue("ZW_BENCH_RECORDS");
    return BenchSmoke::active() ? 50 : 500;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Made and released by main, inside the application's lifetime.
std::unique_ptr<HandleOnEmulator> emulatedScanner;

HandleOnEmulator &handle()
{
    return *emulatedScanner;
}

QString replayFile()
{
    static QString path;
    if (path.isEmpty()) {
        path = folder().filePath(QStringLiteral("replay.nvb"));
        QList<SafetyLogData> scans;
        for (int n = 0; n < scanCount(); ++n)
            scans << LogTestSupport::numberedScan(n);
        LogTestSupport::recordFile(path, scans);
    }
    return path;
}

} // namespace

// The writer draining the scans that addData queued; the time per scan of addData itself is a
// counter (goal: under 50 us).
static void RecorderWriterDrain(benchmark::State &state)
{
    const int count = scanCount();
    const SafetyLogData scan = LogTestSupport::numberedScan(1);
    double addDataSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScriptedPrompts prompts;
        LogRecorderWidget recorder;
        recorder.setSensor(handle().sensor.get());
        recorder.findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(100000);
        prompts.fileAnswers << folder().filePath(QStringLiteral("drain.nvb"));
        QTest::mouseClick(recorder.findChild<QPushButton *>(QStringLiteral("recordStartButton")), Qt::LeftButton);
        if (!QTest::qWaitFor([&recorder] { return recorder.isRecording(); }, TestWaits::eventMs)) {
            state.SkipWithError("recording did not start");
            break;
        }
        handle().sensor->pauseMeasurement();
        state.ResumeTiming();
        QElapsedTimer adding;
        adding.start();
        for (int n = 0; n < count; ++n)
            recorder.addData(scan);
        addDataSeconds += adding.nsecsElapsed() / 1e9;
        // Stop returns once the writer has written every queued scan.
        QMetaObject::invokeMethod(&recorder, "recordStopPressed");
    }
    state.counters["addData_us"] = addDataSeconds * 1e6 / (double(state.iterations()) * count);
    state.SetItemsProcessed(state.iterations() * count);
}

// Floor: writeRecord of the same scans in a plain loop.
static void FloorWriteRecordLoop(benchmark::State &state)
{
    const int count = scanCount();
    const SafetyLogData scan = LogTestSupport::numberedScan(1);
    for (auto _ : state) {
        MeasurementManager manager;
        manager.startRecording(folder().filePath(QStringLiteral("floor.nvb")), true);
        for (int n = 0; n < count; ++n)
            manager.writeRecord(scan);
        manager.closeFile(MeasurementManager::RecordingFile);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The player's loop over the whole file, its pause between scans set to 0.
static void PlayerLoop(benchmark::State &state)
{
    const QString path = replayFile();
    ScriptedPrompts prompts;
    LogPlayerWidget player;
    player.setReplayInterval(0);
    QSignalSpy stopped(&player, &LogPlayerWidget::readingStopped);
    if (!player.openFile(path) || !stopped.wait(600000)) {
        state.SkipWithError("file not replayed");
        return;
    }
    auto *first = player.findChild<QToolButton *>(QStringLiteral("startButton"));
    auto *play = player.findChild<QToolButton *>(QStringLiteral("playButton"));
    for (auto _ : state) {
        state.PauseTiming();
        stopped.clear();
        QTest::mouseClick(first, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(play, Qt::LeftButton);
        if (!stopped.wait(600000))
            state.SkipWithError("replay did not end");
    }
    state.SetItemsProcessed(state.iterations() * scanCount());
}

// Floor: readRecord of the same file in a loop.
static void FloorReadRecordLoop(benchmark::State &state)
{
    const QString path = replayFile();
    MeasurementManager manager;
    if (!manager.open(path, true)) {
        state.SkipWithError("file not opened");
        return;
    }
    for (auto _ : state) {
        manager.seekRecord(0);
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
        while (manager.readRecord(&response, &status) >= 0)
            benchmark::DoNotOptimize(response.distances.size());
    }
    state.SetItemsProcessed(state.iterations() * scanCount());
}

// The event recorder's addData at 40 scans per second with d = 15 s: a full pre-trigger buffer,
// one append and one drop per scan, no event.
static void EventRecorderAddData(benchmark::State &state)
{
    ScriptedPrompts prompts;
    std::atomic<qint64> now{ 0 };
    EventLogRecorderWidget recorder;
    recorder.setClockSource([&now] { return now.load(); });
    recorder.setSensor(handle().sensor.get());
    recorder.findChild<QComboBox *>(QStringLiteral("durationBox"))->setCurrentIndex(14);
    prompts.fileAnswers << folder().path();
    QTest::mouseClick(recorder.findChild<QPushButton *>(QStringLiteral("eventStartButton")), Qt::LeftButton);
    if (!QTest::qWaitFor([&recorder] { return recorder.isRecording(); }, TestWaits::eventMs)) {
        state.SkipWithError("not armed");
        return;
    }
    handle().sensor->pauseMeasurement();
    const SafetyLogData scan = LogTestSupport::numberedScan(1);
    // Fill the 15 s buffer first.
    for (int n = 0; n < 700; ++n) {
        now += 25;
        recorder.addData(scan);
    }
    for (auto _ : state) {
        now += 25;
        recorder.addData(scan);
    }
    recorder.stopRecordProcess();
}

// Floor: appending and dropping the same copies on a bare QList of the buffer's length.
static void FloorListAppendDrop(benchmark::State &state)
{
    const SafetyLogData scan = LogTestSupport::numberedScan(1);
    QList<SafetyLogData> list;
    for (int n = 0; n < 600; ++n)
        list.append(scan);
    for (auto _ : state) {
        list.append(SafetyLogData(scan.response, scan.status));
        list.removeFirst();
        benchmark::DoNotOptimize(list.size());
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("RecorderWriterDrain", RecorderWriterDrain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorWriteRecordLoop", FloorWriteRecordLoop)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlayerLoop", PlayerLoop)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorReadRecordLoop", FloorReadRecordLoop)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EventRecorderAddData", EventRecorderAddData)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FloorListAppendDrop", FloorListAppendDrop)->Unit(benchmark::kMicrosecond);
    emulatedScanner = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
    benchmark::RunSpecifiedBenchmarks();
    emulatedScanner.reset();
    PluginsManager::destroyInstance();
    return 0;
}
