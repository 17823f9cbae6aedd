// Start-up cost of the application: a fresh process from its start until the main window is
// shown (splash, definition files, translations, every page), beside a fresh process of a
// separate program that links Qt Widgets only and shows a bare QMainWindow. The benchmark
// executable launches the application as itself: started with the launch argument it plays
// the process being measured. Both processes print their peak memory.

#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationstart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstring>

namespace {

const char *const launchApplication = "--launch-application";

// Set when a launched process fails, so that the run ends with a failure, not only a note.
bool launchFailed = false;

// Peak resident memory of this process in KiB.
qint64 peakMemoryKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    const int at = text.indexOf("VmHWM:");
    if (at < 0)
        return -1;
    return text.mid(at + 6, text.indexOf('\n', at) - at - 6).replace("kB", "").trimmed().toLongLong();
}

// Shows the window, lets the event loop paint it once, prints the peak memory and quits.
int showAndQuit(QApplication &app, QWidget &window)
{
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        printf("peak_kib=%lld\n", static_cast<long long>(peakMemoryKib()));
        fflush(stdout);
        app.quit();
    });
    return app.exec();
}

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::unique_ptr<MainWindow> window = startApplication();
    return showAndQuit(app, *window);
}

QString selfPath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

void launch(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    qint64 peak = 0;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // A limit against a hang only: under the sanitizers on a loaded machine one start has
        // taken over two minutes.
        if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            fprintf(stderr, "%s\n", process.readAllStandardError().constData());
            launchFailed = true;
            state.SkipWithError("the launched process failed");
            return;
        }
        const QByteArray output = process.readAllStandardOutput();
        const int at = output.indexOf("peak_kib=");
        peak = qMax(peak, at < 0 ? qint64(0) : output.mid(at + 9).trimmed().toLongLong());
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}

void BM_StartApplication(benchmark::State &state)
{
    launch(state, selfPath(), {QLatin1String(launchApplication)});
}
BENCHMARK(BM_StartApplication)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a process of its own that shows nothing but an empty main window.
void BM_StartBareWindow(benchmark::State &state)
{
    launch(state, QStringLiteral(ZW_BARE_WINDOW_PROGRAM), {});
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], launchApplication) == 0)
        return runApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return launchFailed ? 1 : 0;
}
