// Both configuration identifiers of a protocol object over the replies it recorded during a
// whole firmware 2.4 configuration read (22 settings blocks, three reference areas and 128
// areas of one protection and two warning regions, with the mode change and the identifier
// block that neither covers), beside the floors of scanning and checksumming the same bytes.

#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"
#include "safetyprotocoltestsupport.h"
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

// The replies both identifiers cover, in the order of a read.
Replies recording()
{
    Replies replies;
    for (int block = 0; block < 22; ++block) {
        const QByteArray subCode = QByteArray::number(block, 16).toUpper().rightJustified(2, '0');
        const int size = block == 1 ? 3 * 128 : 128 + 40 * block;
        replies.append({"SR", subCode + "00" + filler(size)});
    }
    const QByteArray region = regionData();
    for (int type = 0; type < 3; ++type)
        replies.append({"RR", "0" + QByteArray::number(type) + "00" + region});
    for (int area = 1; area <= 128; ++area) {
        const QByteArray areaCode = QByteArray::number(area - 1, 16).toUpper().rightJustified(2, '0');
        replies.append({"PR", "0" + areaCode + "00" + region});
        replies.append({"WR", "0" + areaCode + "00" + region});
        replies.append({"WR", "1" + areaCode + "00" + region});
    }
    return replies;
}

void bothIdentifiers(benchmark::State &state)
{
    PlainSafetyProtocol protocol;
    protocol.startRecording();
    protocol.record("NM", "0000");
    for (const auto &reply : recording())
        protocol.record(reply.first, reply.second);
    protocol.record("SR", "1800" + filler(16));
    protocol.stopRecording();
    for (auto _ : state) {
        const QString id = protocol.configurationID();
        const QString shortId = protocol.configurationIDNotFull();
        benchmark::DoNotOptimize(id.constData());
        benchmark::DoNotOptimize(shortId.constData());
    }
}

QByteArray framedRecording()
{
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    return SafetyProtocolHelpers::frameStream(recording(),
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
