// The scan path of the firmware 2.4 protocol object: one scan reply's content (34 status
// characters and 1081 distances) decoded into a scan and an operating status and delivered
// through sensorDataReady to a connected receiver; the same for the RVA protocol object (71
// status characters) and its sensor-information reply. Goal: at most 100 us per reply. Floors in
// the same run: the 1081 distance fields read with strtol, and a memchr over the reply.
#include "sensor/firmware/safetyprotocol_t05_ver2_4_x.h"
#include "sensor/firmware/safetyproprotocol_t05_ver1_1_x.h"
#include "sensor/information/sensorinformationdata.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QByteArray scanReply(bool rva = false)
{
    QByteArray reply = "1" "05" "0" "00" "0" "10" "01" "11" "00" "10" "01" "0064" "0000012C" "0" "0" "3";
    if (rva)
        reply += "FFFF" "0" "0001000200030004000500060007FFFF";
    for (int step = 0; step < 1081; ++step)
        reply += QByteArray::number(500 + step % 3000, 16).toUpper().rightJustified(4, '0');
    return reply;
}

void scanPath(benchmark::State &state)
{
    QObject owner;
    const bool rva = state.range(0) != 0;
    SafetyProtocol_t05 *protocol = rva ? new SafetyProProtocol_t05_Ver1_1_X(&owner)
                                       : new SafetyProtocol_t05_Ver2_4_X(&owner);
    int delivered = 0;
    QObject::connect(protocol, &SafetyProtocol::sensorDataReady,
                     [&delivered](const MeasurementResponse &scan, const SafetyData::SafetyOperatingStatus &) {
                         delivered += scan.distances.size();
                     });
    const QByteArray reply = scanReply(rva);
    for (auto _ : state)
        protocol->fetchSensorReadData(reply);
    if (delivered != 1081 * int(state.iterations()))
        state.SkipWithError("a scan was not delivered whole");
}

// The RVA sensor-information reply delivered through sensorInformationDataReady.
void sensorInformationPath(benchmark::State &state)
{
    QObject owner;
    auto *protocol = new SafetyProProtocol_t05_Ver1_1_X(&owner);
    int delivered = 0;
    QObject::connect(protocol, &SafetyProtocol::sensorInformationDataReady,
                     [&delivered](const SensorInformationData &information) { delivered += information.statusValues[0]; });
    const QByteArray reply = "180021100021080100031221500010002000300640064FF9C0000F8300032FFFF01020304050607080000012C";
    for (auto _ : state)
        protocol->fetchSensorInformationReadData(reply);
    if (delivered != int(state.iterations()))
        state.SkipWithError("the information was not delivered");
}

// Floor: the 1081 distance fields read into numbers.
void floorReadDistances(benchmark::State &state)
{
    const QByteArray reply = scanReply();
    const char *distances = reply.constData() + (reply.size() - 4324);
    std::vector<int> values(1081);
    for (auto _ : state) {
        char field[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 1081; ++i) {
            std::memcpy(field, distances + 4 * i, 4);
            values[size_t(i)] = int(std::strtol(field, nullptr, 16));
        }
        benchmark::DoNotOptimize(values.data());
    }
}

// Floor: one pass over the reply's bytes.
void floorMemchr(benchmark::State &state)
{
    const QByteArray reply = scanReply();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(reply.constData(), '\x03', size_t(reply.size())));
}

} // namespace

BENCHMARK(scanPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(sensorInformationPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorReadDistances)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorMemchr)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QCoreApplication app(argc, argv);
    applicationStart.done();
    MeasurementResponse::registerMetaType();
    SafetyData::SafetyOperatingStatus::registerMetaType();
    SensorInformationData::registerMetaType();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
