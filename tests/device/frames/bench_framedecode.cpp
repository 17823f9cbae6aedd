#include "device/link/kcrc16calculator.h"
#include "device/frames/safetyprotocolformat.h"
#include "emulatorframing.h"

#include <benchmark/benchmark.h>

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

// The stream arrives in pieces of range(1) bytes, as a link delivers it; after each piece
// every complete frame is cut out and decoded.
void extractAndDecode(benchmark::State &state)
{
    const QByteArray stream = replyStream(int(state.range(0)));
    const int piece = int(state.range(1));
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    qint64 frames = 0;
    for (auto _ : state) {
        QByteArray buffer;
        for (int at = 0; at < stream.size(); at += piece) {
            buffer.append(stream.constData() + at, qMin(piece, stream.size() - at));
            for (;;) {
                const QByteArray content = format.extractFrame(buffer, true);
                if (content.isEmpty())
                    break;
                const ReceivedEventArgs args = format.decodeFrame(content);
                benchmark::DoNotOptimize(args.command.constData());
                ++frames;
            }
        }
    }
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
}

BENCHMARK(extractAndDecode)->Args({256, 64})->Args({256, 1460})->Args({256, 65536});

BENCHMARK_MAIN();
