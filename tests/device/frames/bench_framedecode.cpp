#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/protocol/protocolmanager.h"
#include "emulatorframing.h"
#include "plaincrc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
// A reply stream as a configuration read produces it: short status replies between
// region replies of 1081 steps.
QByteArray replyStream(int regions)
{
    QByteArray region = "PR000";
    for (int step = 0; step < 1081; ++step)
        region += QByteArray::number(1000 + step % 3000, 16).toUpper().rightJustified(4, '0');
    region += "00";

    QByteArray stream;
    for (int i = 0; i < regions; ++i) {
        stream += EmulatorFraming::stxFrame("NM0000");
        stream += EmulatorFraming::stxFrame(region);
        stream += EmulatorFraming::stxFrame("SR0000" + QByteArray(60, '0'));
    }
    return stream;
}

// The stream arrives in pieces of range(1) bytes (0: the whole stream in one piece), as a link
// delivers it to the receive buffer of a protocol, which cuts out every complete frame; each
// frame is decoded as the protocol does it.
void extractAndDecode(benchmark::State &state)
{
    const QByteArray stream = replyStream(int(state.range(0)));
    const int piece = state.range(1) > 0 ? int(state.range(1)) : stream.size();
    QVector<QByteArray> pieces;
    for (int at = 0; at < stream.size(); at += piece)
        pieces.append(stream.mid(at, piece));

    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    ProtocolManager manager(nullptr);
    qint64 frames = 0;
    QObject::connect(&manager, &ProtocolManager::onSafetyDataReceived, [&](const QByteArray &content) {
        const ReceivedEventArgs args = format.decodeFrame(content);
        benchmark::DoNotOptimize(args.command.constData());
        ++frames;
    });
    for (auto _ : state) {
        for (const QByteArray &bytes : qAsConst(pieces))
            manager.ondataReceived(bytes);
    }
    if (frames != qint64(state.iterations()) * 3 * state.range(0))
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

// The floor: the same pieces gathered in one buffer, every complete frame cut out between its
// markers, its length field and its CRC checked, in plain code (a slice-by-8 CRC, memchr for
// the markers).
void floorCutAndCheck(benchmark::State &state)
{
    const QByteArray stream = replyStream(int(state.range(0)));
    const int piece = state.range(1) > 0 ? int(state.range(1)) : stream.size();
    QVector<QByteArray> pieces;
    for (int at = 0; at < stream.size(); at += piece)
        pieces.append(stream.mid(at, piece));

    std::vector<char> buffer;
    buffer.reserve(size_t(stream.size()) + 1);
    qint64 frames = 0;
    for (auto _ : state) {
        for (const QByteArray &bytes : qAsConst(pieces)) {
            buffer.insert(buffer.end(), bytes.constData(), bytes.constData() + bytes.size());
            const char *p = buffer.data();
            const char *const end = p + buffer.size();
            const char *keep = end;
            while (p < end) {
                const char *start = static_cast<const char *>(std::memchr(p, EmulatorFraming::stx, size_t(end - p)));
                if (!start)
                    break;
                const char *stop = static_cast<const char *>(std::memchr(start + 1, EmulatorFraming::etx, size_t(end - start - 1)));
                if (!stop) {
                    keep = start;
                    break;
                }
                const char *content = start + 1;
                const int size = int(stop - content);
                if (size >= 12 && PlainCrc::hex4(content) == size + 2
                    && PlainCrc::kermit16(reinterpret_cast<const unsigned char *>(content), size_t(size - 4))
                        == PlainCrc::hex4(stop - 4)) {
                    ++frames;
                }
                p = stop + 1;
            }
            buffer.erase(buffer.begin(), buffer.begin() + (keep - buffer.data()));
        }
    }
    if (frames != qint64(state.iterations()) * 3 * state.range(0))
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
}

BENCHMARK(floorCutAndCheck)->Args({256, 64})->Args({256, 1460})->Args({256, 65536})->Args({256, 0});
BENCHMARK(extractAndDecode)->Args({256, 64})->Args({256, 1460})->Args({256, 65536})->Args({256, 0});
// Linear in the stream's length: 1, 10 and 100 times the bytes, all arriving at once.
BENCHMARK(extractAndDecode)->Args({26, 0})->Args({2560, 0})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
