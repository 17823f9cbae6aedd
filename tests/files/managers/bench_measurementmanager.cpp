/*
 * Times writing and opening a recording through MeasurementManager, each next to a floor that does
 * the same work on SafetyMeasureFile05 directly, so the difference is the manager's own share.
 * Both sides use one synthetic scan, built once as the manager's log data and once as the file's
 * record. The two replay benchmarks read the same recording, which is made on first request and
 * kept in a temporary folder shared by the whole run.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "files/managers/measurementmanager.h"
#include "files/measurement/safetymeasurefile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "sensor/scan/safetylogdata.h"

// Recording and replay through the measurement manager beside the measurement file it drives.
// The replay's record count comes from ZW_BENCH_RECORDS (200 when unset, as in CI); a one-hour
// recording holds about 120 000 records.
namespace {

QTemporaryDir &folder()
{
    // Created on the first call and removed with its contents when the process ends normally, so
    // paths handed out stay valid for all benchmarks.
    static QTemporaryDir dir;
    return dir;
}

SafetyLogData fullScan()
{
    SafetyLogData log;
    // Distances run from 1000 to 2080 and intensities wrap at 256 (step 1080 gives 56), so
    // neighbouring values differ and the scan is not one constant repeated.
    for (int step = 0; step < 1081; ++step) {
        log.response.distances.append(1000 + step);
        log.response.intensities.append(step % 256);
    }
    log.response.logTime = QStringLiteral("2026-12-13 08:00:00.000");
    log.status.ossdStatus1 = { true, true };
    log.status.ossdStatus2 = { true, true };
    log.status.warningStatus1 = { false, false };
    log.status.warningStatus2 = { false, false };
    log.status.mutingStateOssd = { false, false };
    log.status.resetRequest = { false, false };
    return log;
}

// The same scan as the file's record.
MeasurementData fullRecord()
{
    const SafetyLogData log = fullScan();
    MeasurementData data;
    QList<qint32> distances;
    QList<qint32> intensities;
    for (int v : log.response.distances)
        distances.append(v);
    for (int v : log.response.intensities)
        intensities.append(v);
    data.distances = { distances };
    data.intensities = { intensities };
    data.logtime = log.response.logTime;
    data.status = log.status;
    return data;
}

QString recording(int records)
{
    // Keyed by record count, because the library may call a benchmark function several times while
    // it settles on an iteration count; the recording is then written only once.
    static QHash<int, QString> made;
    if (made.contains(records))
        return made.value(records);
    const QString path = folder().filePath(QStringLiteral("hour%1.nvb").arg(records));
    MeasurementManager manager;
    manager.setModelAndVersionType(7, 0);
    manager.startRecording(path, true);
    SafetyLogData log = fullScan();
    for (int n = 0; n < records; ++n) {
        // Timestamps advance by 30 per record: 200 records end at 5970, and 120 000 would span 3
        // 600 000, an hour counted in milliseconds.
        log.response.timestamp = n * 30;
        manager.writeRecord(log);
    }
    manager.closeFile(MeasurementManager::RecordingFile);
    made.insert(records, path);
    return path;
}

} // namespace

static void ManagerWriteRecord(benchmark::State &state)
{
    MeasurementManager manager;
    manager.setModelAndVersionType(7, 0);
    manager.startRecording(folder().filePath(QStringLiteral("manager.nvb")), true);
    SafetyLogData log = fullScan();
    for (auto _ : state) {
        // A new timestamp for each round keeps successive records from being identical.
        ++log.response.timestamp;
        benchmark::DoNotOptimize(manager.writeRecord(log));
    }
    manager.closeFile(MeasurementManager::RecordingFile);
    state.SetItemsProcessed(state.iterations());
}

// Floor: the file's own writeRecord of the same record.
static void FloorFileWriteRecord(benchmark::State &state)
{
    SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
    file.open(folder().filePath(QStringLiteral("file.nvb")), true);
    SafetyData::SafetySensorSettings settings;
    file.writeSettings(&settings);
    // Settings, an empty area list and the header are written ahead of the timed loop, so the
    // floor counts records alone.
    file.writeAreas({});
    MeasurementInfo info;
    info.model = 0;
    file.writeHeader(info);
    MeasurementData data = fullRecord();
    for (auto _ : state) {
        ++data.timestamp;
        file.writeRecord(data);
    }
    file.close();
    state.SetItemsProcessed(state.iterations());
}

static void ManagerOpen(benchmark::State &state)
{
    const QString path = recording(int(state.range(0)));
    for (auto _ : state) {
        // A fresh manager per round puts its construction and destruction into the measured time.
        // The count is read straight after open, without waiting for events.
        MeasurementManager manager;
        if (!manager.open(path, true) || manager.recordCount() != state.range(0))
            state.SkipWithError("replay not opened");
    }
}

// Floor: indexing the same file through the measurement file alone.
static void FloorIndexRecords(benchmark::State &state)
{
    const QString path = recording(int(state.range(0)));
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode);
    file.open(path, true);
    for (auto _ : state) {
        // The spy must exist before indexing starts, or a signal sent early would be lost; a new
        // one per round starts its count at zero.
        QSignalSpy ready(&file, &SafetyMeasureFile05::onTotalRecordsCountReady);
        file.indexRecords();
        const bool done = QTest::qWaitFor([&ready] { return ready.count() > 0; }, 600000);
        // The check of done comes first because the spy is empty after a timeout, ten minutes
        // here, and first() needs an entry.
        if (!done || ready.first().first().toLongLong() != state.range(0))
            state.SkipWithError("wrong record count");
    }
}

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    const int records = qEnvironmentVariableIsSet("ZW_BENCH_RECORDS") ? qEnvironmentVariableIntValue("ZW_BENCH_RECORDS")
                                                                       : 200;
    // Registered by hand at run time, since the argument of the replay benchmarks is known only
    // after the environment has been read.
    benchmark::RegisterBenchmark("ManagerWriteRecord", ManagerWriteRecord)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FloorFileWriteRecord", FloorFileWriteRecord)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ManagerOpen", ManagerOpen)->Arg(records)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorIndexRecords", FloorIndexRecords)->Arg(records)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    // Destroyed here, while the application object still exists.
    PluginsManager::destroyInstance();
    return 0;
}
