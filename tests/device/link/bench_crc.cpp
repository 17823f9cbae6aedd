// Checksums of frames and area data, beside the floor of touching every byte once (memchr for
// a byte that is not there).
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QByteArray asciiData(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = "0123456789ABCDEF"[(i * 7 + i / 13) % 16];
    return data;
}

template <typename Calculator>
void checksum(benchmark::State &state, int width)
{
    const QByteArray data = asciiData(int(state.range(0)));
    Calculator calculator;
    for (auto _ : state) {
        QByteArray text = calculator.calculate(data, width);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void crc16(benchmark::State &state)
{
    checksum<KCRC16Calculator>(state, 4);
}

void crc32(benchmark::State &state)
{
    checksum<KCRC32Calculator>(state, 8);
}

void crc16MsbFirst(benchmark::State &state)
{
    const QByteArray data = asciiData(int(state.range(0)));
    KCRC16Calculator calculator;
    calculator.configure(0, 0, false, false);
    for (auto _ : state) {
        QByteArray text = calculator.calculate(data, 4);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void floorMemchr(benchmark::State &state)
{
    const QByteArray data = asciiData(int(state.range(0)));
    for (auto _ : state) {
        const void *found = std::memchr(data.constData(), '\x03', size_t(data.size()));
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

} // namespace

BENCHMARK(floorMemchr)->Arg(16)->Arg(4096)->Arg(1 << 20);
BENCHMARK(crc16)->Arg(16)->Arg(4096)->Arg(1 << 20);
BENCHMARK(crc16MsbFirst)->Arg(4096);
BENCHMARK(crc32)->Arg(16)->Arg(4096)->Arg(1 << 20);

BENCHMARK_MAIN();
