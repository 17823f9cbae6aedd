/*
 * Measures how long SafetyMeasureFile05 takes to index a recording and to read its header and
 * settings, against a plain line count by an outside process. recording() writes the input file
 * once per record count and hands back its path, so the three timed functions work on the same
 * bytes. main() picks the record count, registers the three functions with it as their argument
 * and runs them.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "files/measurement/safetymeasurefile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"

// A scrambled recording of RV scans of 1081 steps. The record count comes from the environment
// variable ZW_BENCH_RECORDS (200 when unset, as in CI); a one-hour recording holds about
// 120 000 records.
namespace {

// Writes the file on the first request for a record count and answers later ones from the map. The
// benchmark library may enter a function several times while it settles the number of iterations,
// and the writing stays outside the timed loops.
QString recording(int records)
{
    static QTemporaryDir dir;
    // Both statics live until the program exits, when the temporary folder goes and takes the
    // files with it.
    static QHash<int, QString> made;
    if (made.contains(records))
        return made.value(records);
    const QString path = dir.filePath(QStringLiteral("run%1.nvb").arg(records));
    SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
    file.open(path, true);
    SafetyData::SafetySensorSettings settings;
    file.writeSettings(&settings);
    file.writeAreas({});
    MeasurementInfo info;
    info.totalSteps = 1440;
    // Steps 0 to 1080 inclusive make the 1081 values that the loop below fills in.
    info.endStep = 1080;
    file.writeHeader(info);
    MeasurementData data;
    QList<qint32> distances;
    QList<qint32> intensities;
    for (int step = 0; step < 1081; ++step) {
        distances.append(1000 + step);
        intensities.append(step % 256);
    }
    data.distances = { distances };
    data.intensities = { intensities };
    data.logtime = QStringLiteral("2024-01-01 00:00:00.000");
    data.status.ossdStatus1 = { true, true };
    data.status.ossdStatus2 = { true, true };
    data.status.warningStatus1 = { false, false };
    data.status.warningStatus2 = { false, false };
    data.status.mutingStateOssd = { false, false };
    data.status.resetRequest = { false, false };
    for (int n = 0; n < records; ++n) {
        data.timestamp = n;
        file.writeRecord(data);
    }
    file.close();
    made.insert(records, path);
    return path;
}

} // namespace

static void IndexRecords(benchmark::State &state)
{
    const QString path = recording(int(state.range(0)));
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode);
    file.open(path, true);
    for (auto _ : state) {
        // The count is awaited in an event loop that its signal ends: a polling wait would add
        // its own sleeps between the polls to the time.
        QEventLoop loop;
        // -1 means no answer yet, as 0 is a possible count.
        qlonglong count = -1;
        const QMetaObject::Connection ready = QObject::connect(
            &file, &SafetyMeasureFile05::onTotalRecordsCountReady, &loop, [&loop, &count](qlonglong total) {
                count = total;
                loop.quit();
            });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        file.indexRecords();
        // If the count had already arrived here, quit() would have run before the loop started and
        // exec() would wait for the timer instead.
        if (count < 0)
            loop.exec();
        QObject::disconnect(ready);
        // After a timeout the count is still -1, so it ends up here as well.
        if (count != state.range(0))
            state.SkipWithError("wrong record count");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// Floor: counting the lines of the same page-cached file with wc -l.
static void FloorWcLines(benchmark::State &state)
{
    const QString path = recording(int(state.range(0)));
    for (auto _ : state) {
        QProcess wc;
        wc.start(QStringLiteral("wc"), { QStringLiteral("-l"), path });
        wc.waitForFinished(60000);
        benchmark::DoNotOptimize(wc.readAllStandardOutput());
    }
}

static void ReadHeaderAndConfiguration(benchmark::State &state)
{
    const QString path = recording(int(state.range(0)));
    for (auto _ : state) {
        // A new object per pass keeps opening and closing inside the measured time.
        SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode);
        file.open(path, true);
        benchmark::DoNotOptimize(file.readHeader());
        benchmark::DoNotOptimize(file.readSettings());
        file.close();
    }
}

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    // A set variable is used as it is: 5000 gives a file of 5000 records, and text that is no
    // number gives 0, not 200.
    const int records = qEnvironmentVariableIsSet("ZW_BENCH_RECORDS") ? qEnvironmentVariableIntValue("ZW_BENCH_RECORDS")
                                                                       : 200;
    benchmark::RegisterBenchmark("IndexRecords", IndexRecords)->Arg(records)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorWcLines", FloorWcLines)->Arg(records)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadHeaderAndConfiguration", ReadHeaderAndConfiguration)
        ->Arg(records)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    // Done by hand while the application object still exists.
    PluginsManager::destroyInstance();
    return 0;
}
