// Start-up cost of the application as a user meets it: a fresh process from its start until the
// main window's first expose (splash, definition files, translations, the window and its pages),
// beside a fresh process of a separate program that links Qt Widgets only and shows a bare
// QMainWindow. Both processes print a marker line at that first expose with their peak memory
// so far (barewindow/firstexpose.h) and quit; the time is taken from starting the process to
// reading the marker, so the process's exit is not counted. Each benchmark starts its process
// several times and reports the medians of time and of peak memory; at the end the run prints
// the application's ratios to the floor. The benchmark executable launches the application as
// itself: started with the launch argument it plays the process being measured.

#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationstart.h"
#include "app/startup/startupwarmup.h"
#include "barewindow/firstexpose.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char *const launchApplication = "--launch-application";

// Starts per benchmark; a brief run (CTest's) starts each process once.
int launchCount = 9;

// Set when a launched process fails, so that the run ends with a failure, not only a note.
bool launchFailed = false;

struct Medians
{
    double milliseconds = 0;
    double peakMib = 0;
};
Medians applicationMedians;
Medians bareWindowMedians;

int runApplication(int argc, char **argv)
{
    StartupWarmUp::start();
    QApplication app(argc, argv);
    firstexpose::Marker marker;
    app.installEventFilter(&marker);
    const std::unique_ptr<MainWindow> window = startApplication();
    return app.exec();
}

QString selfPath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Starts the program once; the time from its start to its expose marker, and its peak memory
// then. False when the process failed or printed no marker.
bool launchOnce(const QString &program, const QStringList &arguments, double *milliseconds, double *peakMib)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    qint64 exposedAt = -1;
    // Limits against a hang only: under the sanitizers on a loaded machine one start has taken
    // over two minutes.
    while (exposedAt < 0 && process.state() != QProcess::NotRunning) {
        if (process.waitForReadyRead(600000)) {
            output += process.readAllStandardOutput();
            if (output.contains("exposed peak_kib=") && output.endsWith('\n'))
                exposedAt = clock.nsecsElapsed();
        } else if (clock.elapsed() > 600000) {
            break;
        }
    }
    const bool finished = process.waitForFinished(600000);
    output += process.readAllStandardOutput();
    if (!finished || exposedAt < 0 || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (!finished)
            process.kill();
        fprintf(stderr, "%s\n", process.readAllStandardError().constData());
        return false;
    }
    const int at = output.indexOf("exposed peak_kib=");
    const QByteArray peak = output.mid(at + 17, output.indexOf('\n', at) - at - 17);
    *milliseconds = double(exposedAt) / 1e6;
    *peakMib = double(peak.toLongLong()) / 1024.0;
    return true;
}

void launch(benchmark::State &state, const QString &program, const QStringList &arguments, Medians *result)
{
    for (auto _ : state) {
        std::vector<double> times;
        std::vector<double> peaks;
        for (int i = 0; i < launchCount; ++i) {
            double milliseconds = 0;
            double peakMib = 0;
            if (!launchOnce(program, arguments, &milliseconds, &peakMib)) {
                launchFailed = true;
                state.SkipWithError("the launched process failed");
                return;
            }
            times.push_back(milliseconds);
            peaks.push_back(peakMib);
        }
        result->milliseconds = median(times);
        result->peakMib = median(peaks);
        state.SetIterationTime(result->milliseconds / 1000.0);
    }
    state.counters["starts"] = launchCount;
    state.counters["peak_MiB"] = result->peakMib;
}

void BM_StartApplication(benchmark::State &state)
{
    launch(state, selfPath(), {QLatin1String(launchApplication)}, &applicationMedians);
}
BENCHMARK(BM_StartApplication)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The floor: a process of its own that shows nothing but an empty main window.
void BM_StartBareWindow(benchmark::State &state)
{
    launch(state, QStringLiteral(ZW_BARE_WINDOW_PROGRAM), {}, &bareWindowMedians);
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The two programs started in turn, application then bare window, and the ratio taken pair by
// pair: on a shared machine whose speed drifts between the runs above (a slow spell during one
// of them moves its median by a third), a pair meets the same machine, so the median of the
// pairs' ratios is the figure to compare with the goal.
double pairedTimeRatio = 0;

void BM_StartPaired(benchmark::State &state)
{
    for (auto _ : state) {
        std::vector<double> ratios;
        std::vector<double> applicationTimes;
        for (int i = 0; i < launchCount; ++i) {
            double application = 0;
            double bare = 0;
            double peakMib = 0;
            if (!launchOnce(selfPath(), {QLatin1String(launchApplication)}, &application, &peakMib)
                || !launchOnce(QStringLiteral(ZW_BARE_WINDOW_PROGRAM), {}, &bare, &peakMib) || bare <= 0) {
                launchFailed = true;
                state.SkipWithError("the launched process failed");
                return;
            }
            ratios.push_back(application / bare);
            applicationTimes.push_back(application);
        }
        pairedTimeRatio = median(ratios);
        state.SetIterationTime(median(applicationTimes) / 1000.0);
    }
    state.counters["pairs"] = launchCount;
    state.counters["ratio"] = pairedTimeRatio;
}
BENCHMARK(BM_StartPaired)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], launchApplication) == 0)
        return runApplication(argc, argv);
    // A brief run (--benchmark_min_time below a tenth of a second) only checks that both start.
    for (int i = 1; i < argc; ++i) {
        const char *prefix = "--benchmark_min_time=";
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0
            && std::atof(argv[i] + std::strlen(prefix)) < 0.1)
            launchCount = 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (applicationMedians.milliseconds > 0 && bareWindowMedians.milliseconds > 0
        && bareWindowMedians.peakMib > 0) {
        printf("start-up to first expose, medians of %d starts: application %.0f ms, %.1f MiB; "
               "bare window %.0f ms, %.1f MiB; ratio %.1fx time, %.1fx memory\n",
               launchCount, applicationMedians.milliseconds, applicationMedians.peakMib,
               bareWindowMedians.milliseconds, bareWindowMedians.peakMib,
               applicationMedians.milliseconds / bareWindowMedians.milliseconds,
               applicationMedians.peakMib / bareWindowMedians.peakMib);
    }
    if (pairedTimeRatio > 0)
        printf("start-up to first expose, %d pairs started in turn: median ratio %.1fx time\n", launchCount,
               pairedTimeRatio);
    return launchFailed ? 1 : 0;
}
