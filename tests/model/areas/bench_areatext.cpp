#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// An area of four full regions; its text is about 31 KB.
QSharedPointer<AreaObject> fourRegionArea(KRM_RV_RegionFactory &factory)
{
    const auto area = AreaTestSupport::makeArea(&factory, 1, 3);
    area->setProtectionCount(2);
    area->setMinDetectionWidth(2);
    for (int position = 0; position < area->size(); ++position) {
        AreaTestSupport::fillRegion(*area, position, 1200 + 700 * position);
    }
    return area->size() == 4 ? area : QSharedPointer<AreaObject>();
}

// The plain content of an area text: its first line, and per region the items before the
// point list and the points' flags and distances.
struct PlainRegion
{
    QString items;
    std::vector<char> flags;
    std::vector<int> distances;
};

inline int digitCount(unsigned int magnitude)
{
    int count = 1;
    for (; magnitude >= 10u; magnitude /= 10u)
        ++count;
    return count;
}

inline unsigned int magnitudeOf(int value)
{
    return value < 0 ? 0u - unsigned(value) : unsigned(value);
}

inline QChar *writeDecimal(QChar *out, int value)
{
    if (value < 0)
        *out++ = QLatin1Char('-');
    unsigned int magnitude = magnitudeOf(value);
    QChar *const end = out + digitCount(magnitude);
    QChar *digit = end;
    do {
        *--digit = QLatin1Char(char('0' + magnitude % 10u));
        magnitude /= 10u;
    } while (magnitude != 0u);
    return end;
}

inline QChar *writeText(QChar *out, const QString &text)
{
    std::copy(text.constData(), text.constData() + text.size(), out);
    return out + text.size();
}

} // namespace

// Writing and reading the text form of an area with four full regions: what every undo
// snapshot, area copy and project save or load costs per area.
static void BM_AreaContentRoundTrip(benchmark::State &state)
{
    KRM_RV_RegionFactory factory;
    const auto area = fourRegionArea(factory);
    if (!area) {
        state.SkipWithError("the area does not hold four regions");
        return;
    }
    state.counters["text_KB"] = double(area->content().size()) / 1000.0;
    for (auto _ : state) {
        const QString text = area->content();
        area->setContent(text);
        benchmark::DoNotOptimize(text.size());
    }
}
BENCHMARK(BM_AreaContentRoundTrip)->Unit(benchmark::kMicrosecond);

// The floor: the same text written from plain arrays of flags and distances and read back into
// them, with no area or region behind it.
static void BM_FloorPlainTextRoundTrip(benchmark::State &state)
{
    KRM_RV_RegionFactory factory;
    const auto area = fourRegionArea(factory);
    if (!area) {
        state.SkipWithError("the area does not hold four regions");
        return;
    }
    const QString original = area->content();
    const QStringList lines = original.split(QLatin1Char('\n'));
    const QString firstLine = lines.first();
    std::vector<PlainRegion> regions;
    for (int k = 1; k < lines.size(); ++k) {
        const QString &line = lines.at(k);
        const int points = line.indexOf(QLatin1String("Points=")) + 7;
        PlainRegion region;
        region.items = line.left(points);
        for (const QString &group : line.mid(points).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            region.flags.push_back(group.at(0).toLatin1());
            region.distances.push_back(group.mid(2).toInt());
        }
        regions.push_back(region);
    }
    std::vector<std::vector<int>> readDistances(regions.size());
    std::vector<std::vector<char>> readFlags(regions.size());
    // Written as the fastest plain writer would: the exact length counted first, then every
    // character put in place in one allocation.
    const auto writePlain = [&firstLine, &regions] {
        int length = firstLine.size();
        for (const PlainRegion &region : regions) {
            length += 1 + region.items.size() + 3 * int(region.distances.size());
            for (const int distance : region.distances)
                length += (distance < 0 ? 1 : 0) + digitCount(magnitudeOf(distance));
        }
        QString text(length, Qt::Uninitialized);
        QChar *out = writeText(text.data(), firstLine);
        for (const PlainRegion &region : regions) {
            *out++ = QLatin1Char('\n');
            out = writeText(out, region.items);
            for (size_t i = 0; i < region.distances.size(); ++i) {
                out[0] = QLatin1Char('|');
                out[1] = QLatin1Char(region.flags[i]);
                out[2] = QLatin1Char(',');
                out = writeDecimal(out + 3, region.distances[i]);
            }
        }
        return text;
    };
    for (auto _ : state) {
        const QString text = writePlain();
        // Read back: every line's point list into flags and distances.
        const QChar *c = text.constData();
        const QChar *const end = c + text.size();
        size_t regionIndex = 0;
        while (c < end && *c != QLatin1Char('\n'))
            ++c;
        while (c < end && regionIndex < regions.size()) {
            ++c; // the line feed
            std::vector<int> &distances = readDistances[regionIndex];
            std::vector<char> &flags = readFlags[regionIndex];
            distances.clear();
            flags.clear();
            c += regions[regionIndex].items.size();
            while (c < end && *c == QLatin1Char('|')) {
                flags.push_back(char(c[1].unicode()));
                c += 3;
                int value = 0;
                while (c < end && c->unicode() >= '0' && c->unicode() <= '9') {
                    value = value * 10 + (c->unicode() - '0');
                    ++c;
                }
                distances.push_back(value);
            }
            ++regionIndex;
        }
        benchmark::DoNotOptimize(text.constData());
        benchmark::DoNotOptimize(readDistances.data());
    }
    bool readBack = true;
    for (size_t k = 0; k < regions.size(); ++k)
        readBack = readBack && readDistances[k] == regions[k].distances && readFlags[k] == regions[k].flags;
    if (writePlain() != original || !readBack)
        state.SkipWithError("the floor does not give the area's text back");
}
BENCHMARK(BM_FloorPlainTextRoundTrip)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TestProgram::ApplicationStart applicationStart;
    QGuiApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PluginsManager::destroyInstance();
    return 0;
}
