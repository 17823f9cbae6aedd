/*
 * Measures how fast ProtocolManager turns raw bytes into frames, once in pieces of 4096 bytes and
 * once byte by byte. Each of the two runs has a floor beside it that walks the same bytes with
 * little more than memchr, so the two speeds can be compared. The manager runs also count the
 * frames delivered and report an error if the number is off.
 */
#include "device/protocol/protocolmanager.h"
#include "emulatorframing.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
// A full-size reply: a region read of 1081 steps, about 4.4 KB on the wire.
QByteArray fullSizeReply()
{
    QByteArray payload = "PR000";
    // 1081 steps of four digits make 4324 bytes, 4331 with the head and the closing 00. The first
    // value, 1000, is 3E8 and needs the padding to 03E8.
    for (int step = 0; step < 1081; ++step)
        payload += QByteArray::number(1000 + step % 3000, 16).toUpper().rightJustified(4, '0');
    payload += "00";
    return EmulatorFraming::stxFrame(payload);
}

QByteArray replyStream(int replies)
{
    const QByteArray reply = fullSizeReply();
    QByteArray stream;
    for (int i = 0; i < replies; ++i)
        stream += reply;
    return stream;
}

// Smaller than one reply, so each frame spans at least two pieces and the manager has to keep the
// unfinished part between calls.
constexpr int pieceSize = 4096;

void managerInPieces(benchmark::State &state)
{
    const QByteArray stream = replyStream(64);
    ProtocolManager manager(nullptr);
    qint64 frames = 0;
    QObject::connect(&manager, &ProtocolManager::onSafetyDataReceived, [&frames](const QByteArray &) { ++frames; });
    for (auto _ : state) {
        for (int at = 0; at < stream.size(); at += pieceSize)
            manager.ondataReceived(stream.mid(at, pieceSize));
    }
    // The manager and the counter outlive the iterations: ten of them must have delivered 640
    // frames.
    if (frames != qint64(state.iterations()) * 64)
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
}

// Floor: the same pieces searched once for an end marker.
void memchrInPieces(benchmark::State &state)
{
    const QByteArray stream = replyStream(64);
    for (auto _ : state) {
        for (int at = 0; at < stream.size(); at += pieceSize) {
            const QByteArray piece = stream.mid(at, pieceSize);
            // DoNotOptimize keeps the search, whose result is not used, from being removed.
            benchmark::DoNotOptimize(std::memchr(piece.constData(), 0x03, size_t(piece.size())));
        }
    }
    state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
}

void managerByteByByte(benchmark::State &state)
{
    const QByteArray reply = fullSizeReply();
    ProtocolManager manager(nullptr);
    qint64 frames = 0;
    QObject::connect(&manager, &ProtocolManager::onSafetyDataReceived, [&frames](const QByteArray &) { ++frames; });
    for (auto _ : state) {
        for (char byte : reply)
            manager.ondataReceived(QByteArray(1, byte));
    }
    if (frames != qint64(state.iterations()))
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(qint64(state.iterations()) * reply.size());
}

// Floor: each byte wrapped in an array of its own, appended and looked at once.
void appendByteByByte(benchmark::State &state)
{
    const QByteArray reply = fullSizeReply();
    for (auto _ : state) {
        // A new buffer per iteration, so it does not grow beyond one reply.
        QByteArray buffer;
        for (char byte : reply) {
            buffer.append(QByteArray(1, byte));
            benchmark::DoNotOptimize(std::memchr(buffer.constData() + buffer.size() - 1, 0x03, 1));
        }
    }
    state.SetBytesProcessed(qint64(state.iterations()) * reply.size());
}
}

BENCHMARK(managerInPieces);
BENCHMARK(memchrInPieces);
BENCHMARK(managerByteByByte)->Unit(benchmark::kMillisecond);
BENCHMARK(appendByteByByte)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
