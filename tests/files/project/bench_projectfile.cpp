#include "benchsmoke.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "areatablefixture.h"
#include "device/link/crcslicing.h"
#include "files/common/linescrambler.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"

// A project as large as a scanner holds: the reference area and 176 areas, every region with a
// vertex at every step.
namespace {

// Rows of the project: the reference area and 176 areas, or in CTest's run, which only proves
// that every path runs, the reference area and 8 areas written and read the same way.
int areaRows()
{
    return BenchSmoke::active() ? 9 : 177;
}

struct LargeProject {
    AreaTableModel table;
    SafetyData::SafetySensorSettings settings;
    QTemporaryDir dir;
    QString path;

    LargeProject()
    {
        AreaTableFixture::setUp(table, areaRows());
        for (int row = 0; row < table.rowCount(); ++row) {
            QSharedPointer<AreaObject> area = table.localArea(row);
            area->setEnabled(true);
            for (int position = 0; position < area->size(); ++position)
                AreaTableFixture::fillRegion(*area, position, 1000 + row + position);
        }
        path = dir.filePath(QStringLiteral("large.rwm"));
    }

    bool save()
    {
        SafetyProjectFile05 file(SafetyProjectFile05::WriteMode);
        if (!file.open(path, true))
            return false;
        file.writeSettings(&settings);
        file.writeAreaModel(&table, false);
        return file.close();
    }

    // The bytes of a fresh save.
    QByteArray savedBytes()
    {
        save();
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }
};

LargeProject &project()
{
    static LargeProject large;
    return large;
}

} // namespace

static void SaveScrambledProject(benchmark::State &state)
{
    LargeProject &large = project();
    for (auto _ : state) {
        if (!large.save())
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = double(QFile(large.path).size());
}
BENCHMARK(SaveScrambledProject)->Unit(benchmark::kMillisecond);

static void OpenReadCloseScrambledProject(benchmark::State &state)
{
    LargeProject &large = project();
    large.save();
    AreaTableModel target;
    AreaTableFixture::setUp(target, 1);
    // The rows of the areas are made by a first open outside the measurement: the window's area
    // model holds the scanner's rows already, and an open that made them would be measured
    // once in a few iterations only, as a wide spread between repetitions.
    {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&target);
        if (!file.open(large.path, true) || !file.readSettings() || file.readAreas().size() != areaRows())
            state.SkipWithError("read failed");
        file.close();
    }
    for (auto _ : state) {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&target);
        if (!file.open(large.path, true) || !file.readSettings() || file.readAreas().size() != areaRows())
            state.SkipWithError("read failed");
        file.close();
    }
}
BENCHMARK(OpenReadCloseScrambledProject)->Unit(benchmark::kMillisecond);

// Floor: the same bytes read and written back unchanged.
static void FloorCopyFileBytes(benchmark::State &state)
{
    LargeProject &large = project();
    large.save();
    const QString copy = large.dir.filePath(QStringLiteral("copy.rwm"));
    for (auto _ : state) {
        QFile in(large.path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
    }
}
BENCHMARK(FloorCopyFileBytes)->Unit(benchmark::kMillisecond);

// Floors of the open and the save on their own: the file's bytes read whole, and the same bytes
// written to a new file.
static void FloorReadFileBytes(benchmark::State &state)
{
    LargeProject &large = project();
    large.save();
    for (auto _ : state) {
        QFile in(large.path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(FloorReadFileBytes)->Unit(benchmark::kMillisecond);

static void FloorWriteFileBytes(benchmark::State &state)
{
    LargeProject &large = project();
    const QByteArray bytes = large.savedBytes();
    const QString copy = large.dir.filePath(QStringLiteral("written.rwm"));
    for (auto _ : state) {
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (out.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(FloorWriteFileBytes)->Unit(benchmark::kMillisecond);

// Floor of a safe save: the same bytes written to a new file beside the target, synced and put
// in its place (what QSaveFile's commit does), as every save of a project must be.
static void FloorSaveFileBytes(benchmark::State &state)
{
    LargeProject &large = project();
    const QByteArray bytes = large.savedBytes();
    const QString copy = large.dir.filePath(QStringLiteral("saved.rwm"));
    for (auto _ : state) {
        QSaveFile out(copy);
        out.open(QIODevice::WriteOnly);
        if (out.write(bytes) != bytes.size() || !out.commit())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(FloorSaveFileBytes)->Unit(benchmark::kMillisecond);

// Floor of the save's own work as plain loops: the plain lines (kept as Latin-1 bytes) scrambled,
// joined by line feeds, the CRC run over them and the bytes written to a new file.
static void FloorScrambleAndWriteLines(benchmark::State &state)
{
    LargeProject &large = project();
    const QByteArray key = lineScramblerKeyBytes();
    QList<QByteArray> plain;
    for (const QByteArray &line : large.savedBytes().split('\n'))
        plain.append(descrambleLine(key, line));
    plain.removeLast(); // the CRC digits
    constexpr CrcSlicing::Tables tables = CrcSlicing::reflectedTables(0x8408);
    const QString copy = large.dir.filePath(QStringLiteral("scrambled.rwm"));
    for (auto _ : state) {
        QByteArray bytes;
        for (const QByteArray &line : plain) {
            bytes += scrambleLine(key, line);
            bytes += '\n';
        }
        const std::uint32_t crc =
            CrcSlicing::reflected(tables, 0, reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
        bytes += CrcSlicing::upperHex(crc & 0xFFFFu, 4);
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (out.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
    QFile written(copy);
    QFile saved(large.path);
    if (!written.open(QIODevice::ReadOnly) || !saved.open(QIODevice::ReadOnly) || written.readAll() != saved.readAll())
        state.SkipWithError("the floor wrote other bytes than the save");
}
BENCHMARK(FloorScrambleAndWriteLines)->Unit(benchmark::kMillisecond);

// Floor: descrambling every line of the file, nothing else.
static void FloorDescrambleLines(benchmark::State &state)
{
    LargeProject &large = project();
    const QList<QByteArray> lines = large.savedBytes().split('\n');
    const QByteArray key = lineScramblerKeyBytes();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QByteArray &line : lines)
            total += descrambleLine(key, line).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(FloorDescrambleLines)->Unit(benchmark::kMillisecond);

// Floor of the open's own work as plain loops: the file's bytes read whole, the trailer's CRC
// checked with the slicing tables, every line descrambled into one reused buffer and every
// number in it parsed (std::from_chars, a fraction or exponent as a double). Nothing is kept
// but a sum, so that the work is not optimised away.
static void FloorOpenParseLines(benchmark::State &state)
{
    LargeProject &large = project();
    large.save();
    const QByteArray key = lineScramblerKeyBytes();
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const size_t keyLength = size_t(key.size());
    constexpr CrcSlicing::Tables tables = CrcSlicing::reflectedTables(0x8408);
    // Digit values computed, not looked up, so that the descrambling loop runs in vector registers.
    const auto digit = [](unsigned char c) -> unsigned char {
        const unsigned char decimal = static_cast<unsigned char>(c - '0');
        const unsigned char letter = static_cast<unsigned char>((c | 0x20) - 'a');
        return decimal < 10 ? decimal : (letter < 6 ? static_cast<unsigned char>(letter + 10) : 0);
    };
    std::vector<char> plain;
    std::vector<unsigned char> keyStream;
    long long numbers = 0;
    for (auto _ : state) {
        QFile in(large.path);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        const char *data = bytes.constData();
        const size_t size = size_t(bytes.size());
        if (size < 4) {
            state.SkipWithError("file too short");
            break;
        }
        const std::uint32_t crc =
            CrcSlicing::reflected(tables, 0, reinterpret_cast<const unsigned char *>(data), size - 4);
        if (CrcSlicing::upperHex(crc & 0xFFFFu, 4) != QByteArray(data + size - 4, 4)) {
            state.SkipWithError("CRC mismatch");
            break;
        }
        long long sum = 0;
        const char *line = data;
        const char *const end = data + size - 4;
        while (line < end) {
            const char *lineEnd = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
            if (!lineEnd)
                lineEnd = end;
            const size_t count = size_t(lineEnd - line) / 2;
            plain.resize(count);
            const auto *pairs = reinterpret_cast<const unsigned char *>(line);
            if (keyStream.size() < count) {
                // The key repeated over the longest line so far, grown only while the first lines
                // are met: the loop reads its key bytes in a row.
                const size_t from = keyStream.size();
                keyStream.resize(count);
                for (size_t i = from; i < count; ++i)
                    keyStream[i] = keyBytes[i % keyLength];
            }
            for (size_t i = 0; i < count; ++i)
                plain[i] = char((digit(pairs[2 * i]) << 4 | digit(pairs[2 * i + 1])) ^ keyStream[i]);
            const char *p = plain.data();
            const char *const stop = p + count;
            while (p < stop) {
                if ((*p < '0' || *p > '9') && *p != '-') {
                    ++p;
                    continue;
                }
                long value = 0;
                const auto parsed = std::from_chars(p, stop, value);
                if (parsed.ec != std::errc()) {
                    ++p;
                    continue;
                }
                if (parsed.ptr < stop && (*parsed.ptr == '.' || *parsed.ptr == 'e' || *parsed.ptr == 'E')) {
                    double real = 0;
                    const auto wide = std::from_chars(p, stop, real);
                    sum += static_cast<long long>(real);
                    p = wide.ptr;
                } else {
                    sum += value;
                    p = parsed.ptr;
                }
                ++numbers;
            }
            line = lineEnd + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["numbers"] = double(numbers) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(FloorOpenParseLines)->Unit(benchmark::kMillisecond);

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
