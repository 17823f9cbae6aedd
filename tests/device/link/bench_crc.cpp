// Checksums of frames and area data, beside their floors: a plain slice-by-8 CRC-16 of the same
// polynomial, and zlib's crc32 (same polynomial as the CRC-32 calculator).
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"

#include "emulatorframing.h"
#include "plaincrc.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstring>

namespace {

QByteArray asciiData(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // A fixed formula gives the same hex digits on each run. The i / 13 term shifts the pattern
    // every 13 bytes: i = 12 picks index 84 % 16 = 4, i = 13 picks 92 % 16 = 12.
    for (int i = 0; i < size; ++i)
        data[i] = "0123456789ABCDEF"[(i * 7 + i / 13) % 16];
    return data;
}

template <typename Calculator>
void checksum(benchmark::State &state, int width)
{
    const QByteArray data = asciiData(int(state.range(0)));
    // Built once outside the loop, so its construction is not timed.
    Calculator calculator;
    for (auto _ : state) {
        QByteArray text = calculator.calculate(data, width);
        // Using the result keeps the compiler from dropping the calculation.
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
    // Mode 0 takes the most significant bit first. Configuring before the loop keeps its cost out
    // of the timing.
    calculator.configure(0, 0, false, false);
    for (auto _ : state) {
        QByteArray text = calculator.calculate(data, 4);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void floorSliceBy8Crc16(benchmark::State &state)
{
    const QByteArray data = asciiData(int(state.range(0)));
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    // A floor that computes something else would be no floor, so it is checked once, untimed,
    // against the bitwise CRC. A mismatch marks the benchmark as failed and returns before the
    // loop.
    if (PlainCrc::kermit16(bytes, size_t(data.size())) != EmulatorFraming::crc16Kermit(data)) {
        state.SkipWithError("the floor's CRC differs from the bitwise CRC");
        return;
    }
    for (auto _ : state) {
        std::uint16_t crc = PlainCrc::kermit16(bytes, size_t(data.size()));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

void floorZlibCrc32(benchmark::State &state)
{
    const QByteArray data = asciiData(int(state.range(0)));
    const auto *bytes = reinterpret_cast<const Bytef *>(data.constData());
    for (auto _ : state) {
        // The :: is needed because the benchmark function above hides zlib's crc32 here. Starting
        // from 0 each time makes every pass a new checksum, not a continuation.
        uLong crc = ::crc32(0L, bytes, uInt(data.size()));
        benchmark::DoNotOptimize(crc);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * data.size());
}

} // namespace

// The argument arrives as state.range(0), the data size in bytes: 16, 4096 and 1048576.
BENCHMARK(floorSliceBy8Crc16)->Arg(16)->Arg(4096)->Arg(1 << 20);
BENCHMARK(crc16)->Arg(16)->Arg(4096)->Arg(1 << 20);
BENCHMARK(crc16MsbFirst)->Arg(4096);
BENCHMARK(floorZlibCrc32)->Arg(16)->Arg(4096)->Arg(1 << 20);
BENCHMARK(crc32)->Arg(16)->Arg(4096)->Arg(1 << 20);

BENCHMARK_MAIN();
