// The area paths of the t05 protocol object: one full region reply (1081 steps) applied to the
// remote area it belongs to, beside the floor of reading the same 1081 hexadecimal fields; and
// the area write payloads of a configuration of 128 areas (one protection and two warning
// regions each), beside the floor of encoding the same number of step fields.
#include "model/areas/areaobject.h"
#include "model/areas/areatableitem.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "safetyprotocoltestsupport.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

QByteArray regionTable()
{
    QByteArray table;
    for (int step = 0; step < 1081; ++step)
        table += QByteArray::number(0x8000 + 500 + step % 3000, 16).toUpper().rightJustified(4, '0');
    return table;
}

void applyRegionReply(benchmark::State &state)
{
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(2);
    PlainT05Protocol protocol;
    protocol.setAreaModel(&model);
    const QByteArray table = regionTable();
    RegionDataArgs args(0, 0, table);
    args.rawData = table;
    for (auto _ : state)
        protocol.onProtAreaReadCommandDone(args);
}

// Floor: the 1081 fields read into numbers.
void floorReadFields(benchmark::State &state)
{
    const QByteArray table = regionTable();
    std::vector<int> values(1081);
    for (auto _ : state) {
        char field[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 1081; ++i) {
            std::memcpy(field, table.constData() + 4 * i, 4);
            values[size_t(i)] = int(std::strtol(field, nullptr, 16));
        }
        benchmark::DoNotOptimize(values.data());
    }
}

constexpr int areaCount = 128;

void areaWriteCommands(benchmark::State &state)
{
    AreaTableModel model;
    model.updateRegionFactory();
    model.setRegionCount(3);
    model.setItemCount(areaCount + 1);
    model.setupReferenceArea(false);
    PlainT05Protocol protocol(7);
    protocol.createGenerator();
    protocol.setAreaModel(&model);
    SafetyData::SafetySensorSettings settings;
    SafetyProtocol::AreaVector areas = protocol.areas(AreaTableItem::RemoteAreaType);
    for (const auto &area : areas)
        area->setEnabled(true);
    qint64 payloads = 0;
    for (auto _ : state) {
        const QList<QByteArray> list = protocol.areaWriteCommands(&settings, &areas, true);
        payloads = list.size();
        benchmark::DoNotOptimize(list.constFirst().constData());
    }
    state.counters["payloads"] = double(payloads);
}

// Floor: 3 regions of 1081 steps for each area encoded as 4 hexadecimal digits.
void floorEncodeFields(benchmark::State &state)
{
    std::vector<char> out(size_t(areaCount) * 3 * 1081 * 4 + 1);
    for (auto _ : state) {
        char *at = out.data();
        for (int field = 0; field < areaCount * 3 * 1081; ++field, at += 4)
            std::snprintf(at, 5, "%04X", 0x8000 + field % 3000);
        benchmark::DoNotOptimize(out.data());
    }
}

} // namespace

BENCHMARK(applyRegionReply)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorReadFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(areaWriteCommands)->Unit(benchmark::kMillisecond);
BENCHMARK(floorEncodeFields)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QGuiApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
