#include "device/replies/safetyproprotocolcommand_t05_ver1_1_x.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
// An RVA scan reply (71 characters of status, then 1081 steps) and a sensor information reply.
QByteArray scanData()
{
    QByteArray data = "0000" + QByteArray(71, '0');
    for (int step = 0; step < 1081; ++step)
        data += QByteArray::number(1000 + step % 3000, 16).toUpper().rightJustified(4, '0');
    return data;
}

QByteArray informationData()
{
    return "0000" + QByteArray(91, '1');
}

// One reply through the decoder as the protocol object's scan loop hands it over: routed,
// checked, and its payload emitted to a receiver.
void decodeReply(benchmark::State &state, const QByteArray &command, const QByteArray &data)
{
    SafetyProProtocolCommand_t05_Ver1_1_X decoder;
    qint64 received = 0;
    auto count = [&received](const QByteArray &payload) { received += payload.size(); };
    QObject::connect(&decoder, &SafetyProtocolCommand::sensorDataReadCommandDone, count);
    QObject::connect(&decoder, &SafetyProtocolCommand::sensorInformationDataReadCommandDone, count);
    const ReceivedEventArgs reply(command, data);
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder.decodeReply(reply));
    if (received != qint64(state.iterations()) * (data.size() - 4))
        state.SkipWithError("reply not decoded");
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void scanReply(benchmark::State &state)
{
    decodeReply(state, "AR", scanData());
}

void sensorInformationReply(benchmark::State &state)
{
    decodeReply(state, "SI", informationData());
}

// The floor: one pass over the scan reply's bytes and one copy of its payload.
void floorScanCopy(benchmark::State &state)
{
    const QByteArray data = scanData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memchr(data.constData(), '\x03', size_t(data.size())));
        QByteArray payload = data.mid(4);
        benchmark::DoNotOptimize(payload.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}
}

BENCHMARK(floorScanCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(scanReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(sensorInformationReply)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
