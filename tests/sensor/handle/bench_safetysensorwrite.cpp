// A full write and verify of an RV 2.4 configuration through the scanner handle, from
// writeConfiguration to the reply to "FE01", against the emulator program in its own process
// replying after D ms, over its pseudo terminal. Floor: the waits the write cannot avoid, D for
// every request (the write sends without an inter-command interval), and as measured on the same
// link with as many plain requests. Counters: requests per write, floor_ms (requests × D) and
// ratio (wall time over floor_ms; the target is at most 1.2).
#include "benchsmoke.h"
#include "device/link/kserialconnection.h"
#include "emulatorprogram.h"
#include "handletestsupport.h"
#include "ptyscanner.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace {

using Bench = PtyScanner;

void writeAndVerify(benchmark::State &state)
{
    const int replyDelayMs = int(state.range(0));
    Bench bench(replyDelayMs);
    if (!bench.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    KRM_RV_RegionFactory factory;
    const SafetySensor::AreaVector areas = smallConfiguration(&factory);
    SafetyData::SafetySensorSettings settings;
    qint64 requests = 0;
    // Every request is reported once as it goes out.
    QObject::connect(bench.link.get(), &KConnection::info, [&requests](const QString &header) {
        if (header == QLatin1String("send"))
            ++requests;
    });
    double wallMs = 0;
    double floorMs = 0;
    bool confirmed = true;
    for (auto _ : state) {
        // Untimed: the scanner's restart after the previous write, then setting mode.
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
        if (!bench.enterSettingMode()) {
            state.SkipWithError("no setting mode");
            return;
        }
        requests = 0;
        bool ok = false;
        const double elapsed = bench.timedWrite(areas, &settings, &ok);
        state.SetIterationTime(elapsed / 1000.0);
        wallMs += elapsed;
        floorMs += double(requests) * replyDelayMs;
        confirmed = confirmed && ok;
    }
    state.counters["requests"] = double(requests);
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["ratio"] = floorMs > 0 ? wallMs / floorMs : 0.0;
    state.counters["confirmed"] = confirmed;
}

// Floor measured on the same link: as many plain settings reads one after another as a write
// sends requests, each answered after D ms.
void floorRequests(benchmark::State &state)
{
    const int replyDelayMs = int(state.range(0));
    const int requests = int(state.range(1));
    Bench bench(replyDelayMs);
    if (!bench.ready) {
        state.SkipWithError("no emulator");
        return;
    }
    SafetyProtocol *protocol = bench.sensor.currentProtocol();
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        for (int i = 0; i < requests; ++i) {
            QEventLoop loop;
            QObject::connect(protocol, &AbstractProtocol::allCommandsReceived, &loop, &QEventLoop::quit);
            QObject::connect(protocol, &AbstractProtocol::retryCountError, &loop, &QEventLoop::quit);
            QTimer::singleShot(0, &loop, [protocol] { protocol->enqueueCommand("SR00"); });
            loop.exec();
        }
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["floor_ms"] = double(requests) * replyDelayMs;
}

// The scanner's reply delays. They only stretch the waits, and every path runs at each: CTest's
// run takes the shorter alone.
void replyDelays(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(5);
    if (!BenchSmoke::active())
        benchmark->Arg(20);
}

// The same delays with the requests of one write of the configuration above.
void replyDelaysAndRequests(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Args({5, 57});
    if (!BenchSmoke::active())
        benchmark->Args({20, 57});
}

} // namespace

BENCHMARK(writeAndVerify)->Apply(replyDelays)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(2));
BENCHMARK(floorRequests)->Apply(replyDelaysAndRequests)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchSmoke::iterations(2));

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
