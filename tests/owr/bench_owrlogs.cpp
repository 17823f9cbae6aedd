// 10 000 detail-log lines, each scrambled and flushed, against the floor: QFile::write of the
// same plain bytes with a flush after every line. Goal: within 3 times the floor.
#include "owr/replacement/owrlogsmanager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Shared by both loops, so the two times cover the same number of lines and can be divided
// directly.
constexpr int owrBenchLines = 10000;

// Both benchmarks build their text here, so the cost of making the string is in both times. Lines
// differ only in the number at the end.
QString benchMessage(int i)
{
    return QStringLiteral("OWR_DaCalculationMachine::entryCalculationState [m_daValue]") + QString::number(i);
}

void detailLogLines(benchmark::State &state)
{
    for (auto _ : state) {
        // Setup stays off the clock: the timed stretch begins once the log is open.
        state.PauseTiming();
        QTemporaryDir dir;
        OWR_LogsManager *logs = OWR_LogsManager::instance();
        // The folder goes in before the files are prepared and the log opened, the same order as
        // in OwrTest::openLogIn.
        logs->setFolder(dir.path());
        logs->prepareLogFiles(QStringLiteral("SN20260001"));
        if (!logs->openLog()) {
            state.SkipWithError("log not opened");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < owrBenchLines; ++i)
            logs->writeLog(benchMessage(i));
        state.PauseTiming();
        logs->closeLog();
        // The manager is shared by the process, so it is dropped here after closing; the next
        // iteration fetches it again through instance() and sets it up for a new folder.
        OWR_LogsManager::deleteInstance();
        state.ResumeTiming();
    }
}

void floorPlainWrites(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("plain.log")));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("file not opened");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < owrBenchLines; ++i) {
            const QDateTime now = QDateTime::currentDateTime();
            // The milliseconds are appended as a plain number, without padding: 7 ms gives ".7",
            // not ".007". Date, seconds and milliseconds come from one reading of the clock, so
            // they can't straddle a second.
            const QByteArray line = (QLatin1Char('[') + now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss."))
                                     + QString::number(now.time().msec()) + QStringLiteral("] ") + benchMessage(i)
                                     + QLatin1Char('\n'))
                                        .toUtf8();
            file.write(line);
            // Without this, QFile would gather many short lines in its buffer and the floor would
            // count far fewer writes to the system.
            file.flush();
        }
        state.PauseTiming();
        file.close();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(detailLogLines)->Unit(benchmark::kMillisecond);
BENCHMARK(floorPlainWrites)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
