// A read and a write of an RV 2.4 configuration against the emulator program in its own
// process, replying after 10 ms, over its pseudo terminal: the counter cpu_percent is this
// process's CPU time over the wall time of the runs; waiting for the scanner must sleep, so it
// stays far below 10 %. Floor: one settings read request after another on the same link.
#include "benchsmoke.h"
#include "device/generators/safetycommandgenerator.h"
#include "device/link/kserialconnection.h"
#include "device/replies/safetyprotocolcommand_t05.h"
#include "emulatorprogram.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/regiontype.h"
#include "rvprotocols.h"
#include "sensor/machines/sensorreadmachine.h"
#include "sensor/machines/sensorwritemachine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>

#include <functional>
#include <memory>

namespace {

double cpuSeconds()
{
    // User and system time are added, so polling that burns its time inside system calls counts as
    // well. RUSAGE_SELF leaves out child processes, and with them the emulator program.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The emulator program, a protocol object of version type 7 on its pty, in setting mode.
struct Bench {
    QProcess process;
    // Members are destroyed in reverse order: the protocol goes first, while the decoder and the
    // link it was given still exist. Keep it declared behind them.
    std::unique_ptr<KSerialConnection> link;
    std::unique_ptr<SafetyProtocolCommand_t05> decoder;
    std::unique_ptr<SafetyProtocol_t05> protocol;
    // Stays false when the emulator gave no pty, the link did not open or setting mode was not
    // reached. A benchmark has to check it before it uses the protocol.
    bool ready = false;

    Bench()
    {
        const QString pty = startEmulatorProgram(
            process, {"--model", "RV", "--version-type", "7", "--reply-delay", "10", "--restart-time", "1"});
        protocol = makeRvProtocol(7);
        decoder = makeRvDecoder(7);
        // The generator has to exist before requests are built; floorSettingsReads takes its
        // request straight from it.
        protocol->createGenerator();
        protocol->connectCommandDecoder(decoder.get());
        link = std::make_unique<KSerialConnection>();
        if (pty.isEmpty() || !link->open(pty, 115200))
            return;
        protocol->setConnection(link.get());
        ready = enterSettingMode();
    }

    ~Bench()
    {
        // The protocol lets go of the link first. The emulator is then killed and waited for, so
        // that the QProcess is not destroyed with its program still running.
        protocol->detachConnection();
        process.kill();
        process.waitForFinished(2000);
    }

    bool enterSettingMode()
    {
        // Either signal ends the loop, and the flag tells which one it was. The loop is the
        // receiver of both connections, so they vanish with it and a later call does not reach
        // locals that are gone.
        bool shifted = false;
        QEventLoop loop;
        QObject::connect(protocol.get(), &SafetyProtocol::settingModeShifted, &loop, [&] {
            shifted = true;
            loop.quit();
        });
        QObject::connect(protocol.get(), &SafetyProtocol::retryCountError, &loop, &QEventLoop::quit);
        protocol->requestSettingMode(QStringLiteral("00000000"));
        loop.exec();
        return shifted;
    }

    // Runs until the machine (or the protocol's queues) report the end; sleeps meanwhile.
    template <class Sender, class Signal>
    void runUntil(Sender *sender, Signal signal, const std::function<void()> &begin)
    {
        QEventLoop loop;
        QObject::connect(sender, signal, &loop, &QEventLoop::quit);
        // The zero timer starts the work from inside the running loop. Called directly, begin
        // could emit the signal before exec(), the quit would be lost and the loop would wait on.
        QTimer::singleShot(0, &loop, begin);
        loop.exec();
    }
};

void report(benchmark::State &state, double cpu, qint64 wallMs)
{
    // Seconds become milliseconds and then a percentage: 0.005 s of CPU time over 100 ms of wall
    // time is 5. A wall time of 0 gives 0 instead of a division by zero.
    state.counters["cpu_percent"] = wallMs > 0 ? 100.0 * cpu * 1000.0 / double(wallMs) : 0.0;
}

void readConfiguration(benchmark::State &state)
{
    Bench bench;
    if (!bench.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(3);
    model.setupReferenceArea(false);
    bench.protocol->setAreaModel(&model);
    SensorReadMachine machine;
    machine.setProtocol(bench.protocol.get());
    // Both clocks start after the set-up, so starting the emulator and entering setting mode stay
    // out of the percentage.
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state)
        bench.runUntil(&machine, &QStateMachine::finished, [&machine] { machine.start(); });
    report(state, cpuSeconds() - cpu, wall.elapsed());
    // Tells about the last run alone; an earlier failed run does not show here.
    state.counters["succeeded"] = machine.isSucceeded();
}

void writeConfiguration(benchmark::State &state)
{
    Bench bench;
    if (!bench.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    // The areas are built with the address of the factory, so it is declared ahead of them and
    // outlives them.
    KRM_RV_RegionFactory factory;
    auto reference = QSharedPointer<AreaObject>::create(nullptr, &factory);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setEnabled(true);
    reference->addRegion(RegionType::ReferenceRegion);
    auto normal = QSharedPointer<AreaObject>::create(nullptr, &factory);
    normal->setAreaType(AreaObject::NormalAreaType);
    normal->setEnabled(true);
    normal->addRegion(RegionType::ProtectionRegion);
    normal->addRegion(RegionType::WarningRegion);
    SafetyData::SafetySensorSettings settings;
    SensorWriteMachine machine;
    machine.setProtocol(bench.protocol.get());
    machine.setSensorSettings(&settings);
    machine.setAreas({reference, normal});
    double cpu = 0;
    qint64 wallMs = 0;
    for (auto _ : state) {
        // The scanner restarts in measuring mode after a confirmed write.
        state.PauseTiming();
        bench.enterSettingMode();
        state.ResumeTiming();
        // PauseTiming stops the clock of the benchmark library but not these two. They are
        // therefore taken around the run itself and summed over the iterations, which keeps the
        // return to setting mode out of cpu_percent.
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        bench.runUntil(&machine, &QStateMachine::finished, [&machine] { machine.start(); });
        cpu += cpuSeconds() - cpuBefore;
        wallMs += wall.elapsed();
    }
    report(state, cpu, wallMs);
    state.counters["succeeded"] = machine.isSucceeded();
}

// Floor: one settings read after another, nothing else.
void floorSettingsReads(benchmark::State &state)
{
    Bench bench;
    if (!bench.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    auto type = SafetyCommandGenerator::Sensing;
    // The request is built once, so the loop measures the exchange with the scanner and not the
    // building of the bytes.
    const QByteArray request = bench.protocol->generator()->readSettingCommand(type);
    SafetyProtocol_t05 *protocol = bench.protocol.get();
    const double cpu = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state)
        bench.runUntil(protocol, &AbstractProtocol::allCommandsReceived,
                       [protocol, request] { protocol->enqueueCommand(request); });
    report(state, cpuSeconds() - cpu, wall.elapsed());
}

} // namespace

// A fixed iteration count keeps the library from repeating a run until its own minimum time is
// reached; the runs consist largely of waiting for replies.
BENCHMARK(readConfiguration)->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(2));
BENCHMARK(writeConfiguration)->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(2));
BENCHMARK(floorSettingsReads)->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(20));

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The definitions manager is destroyed while the application object still exists, and after
    // the last benchmark that may use it.
    PluginsManager::destroyInstance();
    return 0;
}
