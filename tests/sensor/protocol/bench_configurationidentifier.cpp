// Both configuration identifiers over the replies of a whole firmware 2.4 configuration read
// (22 settings blocks, three reference areas and 128 areas of one protection and two warning
// regions), beside the floors of scanning and checksumming the same bytes.

#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"
#include "sensor/protocol/safetyprotocolhelpers.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

typedef QList<QPair<QByteArray, QByteArray>> Replies;

QByteArray filler(int size)
{
    QByteArray text;
    text.reserve(size);
    for (int i = 0; i < size; ++i)
        text += "0123456789ABCDEF"[i % 16];
    return text;
}

QByteArray regionData()
{
    QByteArray data;
    for (int step = 0; step < 1081; ++step)
        data += QByteArray::number(0x8000 + 1000 + step % 3000, 16).toUpper();
    return data;
}

// The recording without the replies that neither identifier covers (NM00, SR18); withSr09
// false also leaves out the SR09 reply, as the short identifier does.
Replies recording(bool withSr09)
{
    Replies replies;
    for (int block = 0; block < 22; ++block) {
        if (block == 9 && !withSr09)
            continue;
        const QByteArray subCode = QByteArray::number(block, 16).toUpper().rightJustified(2, '0');
        const int size = block == 1 ? 3 * 128 : 128 + 40 * block;
        replies.append({"SR", subCode + filler(size) + "00"});
    }
    const QByteArray region = regionData();
    for (int type = 0; type < 3; ++type)
        replies.append({"RR", "0" + QByteArray::number(type) + region + "00"});
    for (int area = 1; area <= 128; ++area) {
        const QByteArray areaCode = QByteArray::number(area - 1, 16).toUpper().rightJustified(2, '0');
        replies.append({"PR", "0" + areaCode + region + "00"});
        replies.append({"WR", "0" + areaCode + region + "00"});
        replies.append({"WR", "1" + areaCode + region + "00"});
    }
    return replies;
}

void bothIdentifiers(benchmark::State &state)
{
    const Replies full = recording(true);
    const Replies reduced = recording(false);
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    const auto encode = [&format](const QByteArray &payload) { return format.encodeFrame(payload); };
    for (auto _ : state) {
        const QString id = SafetyProtocolHelpers::configurationIdentifier(SafetyProtocolHelpers::frameStream(full, encode));
        const QString shortId = SafetyProtocolHelpers::configurationIdentifier(
            SafetyProtocolHelpers::reduceIdentifierStream(SafetyProtocolHelpers::frameStream(reduced, encode)));
        benchmark::DoNotOptimize(id.constData());
        benchmark::DoNotOptimize(shortId.constData());
    }
}

QByteArray framedRecording()
{
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    return SafetyProtocolHelpers::frameStream(recording(true),
                                              [&format](const QByteArray &payload) { return format.encodeFrame(payload); });
}

// Floor: one pass over the bytes of both streams.
void floorScan(benchmark::State &state)
{
    const QByteArray stream = framedRecording();
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            benchmark::DoNotOptimize(std::memchr(stream.constData(), 0x7F, size_t(stream.size())));
    }
    state.SetBytesProcessed(qint64(state.iterations()) * 2 * stream.size());
}

// Floor: the two CRC-32 runs alone, over streams already framed.
void floorChecksum(benchmark::State &state)
{
    const QByteArray stream = framedRecording();
    KCRC32Calculator crc;
    for (auto _ : state) {
        for (int pass = 0; pass < 2; ++pass)
            benchmark::DoNotOptimize(crc.calculate(stream, 8).constData());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * 2 * stream.size());
}

} // namespace

BENCHMARK(bothIdentifiers)->Unit(benchmark::kMillisecond);
BENCHMARK(floorScan)->Unit(benchmark::kMillisecond);
BENCHMARK(floorChecksum)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
