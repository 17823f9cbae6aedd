#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "areatablefixture.h"
#include "files/common/linescrambler.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"

// A project as large as a scanner holds: the reference area and 176 areas, every region with a
// vertex at every step.
namespace {

struct LargeProject {
    AreaTableModel table;
    SafetyData::SafetySensorSettings settings;
    QTemporaryDir dir;
    QString path;

    LargeProject()
    {
        AreaTableFixture::setUp(table, 177);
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
    for (auto _ : state) {
        SafetyProjectFile05 file(SafetyProjectFile05::ReadMode);
        file.setAreaModel(&target);
        if (!file.open(large.path, true) || !file.readSettings() || file.readAreas().size() != 177)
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
    large.save();
    QFile in(large.path);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const QString copy = large.dir.filePath(QStringLiteral("written.rwm"));
    for (auto _ : state) {
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (out.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(FloorWriteFileBytes)->Unit(benchmark::kMillisecond);

// Floor: descrambling every line of the file, nothing else.
static void FloorDescrambleLines(benchmark::State &state)
{
    LargeProject &large = project();
    large.save();
    QFile in(large.path);
    in.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = in.readAll().split('\n');
    const QByteArray key = lineScramblerKeyBytes();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QByteArray &line : lines)
            total += descrambleLine(key, line).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(FloorDescrambleLines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PluginsManager::destroyInstance();
    return 0;
}
