#include "model/regions/regionpolygontype.h"
#include "model/regions/regionprotectiontype.h"

#include "regionfixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

// One region edit casts a ray per step (1081 on the full grid) against the shape's edges; it
// runs on a user action and must stay well under a millisecond. Each edit runs beside its
// floor: the same outline copied and every step's ray met with the exact line or circle in
// closed form, the step directions worked out once, outside the timed loop.

namespace {

const QLineF addedLine(QPointF(-4000, -3000), QPointF(4000, -3500));
const QPointF addedCircleCentre(1000, -2000);

// Unit directions of the steps (x = cos, y = -sin), as the plane convention has them.
std::vector<QPointF> stepDirections(const QVector<RegionPoint> &points)
{
    std::vector<QPointF> directions;
    directions.reserve(size_t(points.size()));
    for (const RegionPoint &point : points) {
        const double radians = point.angle * M_PI / 180.0;
        directions.emplace_back(std::cos(radians), -std::sin(radians));
    }
    return directions;
}

// Distance along the unit direction d at which the ray meets the segment a-b; -1 when it misses.
inline double rayMeetsSegment(const QPointF &d, const QPointF &a, const QPointF &b)
{
    const double ex = b.x() - a.x();
    const double ey = b.y() - a.y();
    const double denominator = d.x() * ey - d.y() * ex;
    if (denominator == 0.0)
        return -1.0;
    const double t = (a.x() * ey - a.y() * ex) / denominator;
    const double s = (a.x() * d.y() - a.y() * d.x()) / denominator;
    return (t >= 0.0 && s >= 0.0 && s <= 1.0) ? t : -1.0;
}

// Far (sign +1) or near (sign -1) distance along the unit direction d at which the ray meets
// the circle; -1 when it misses.
inline double rayMeetsCircle(const QPointF &d, const QPointF &c, double radius, double sign)
{
    const double along = d.x() * c.x() + d.y() * c.y();
    const double discriminant = along * along - (c.x() * c.x() + c.y() * c.y()) + radius * radius;
    if (discriminant < 0.0)
        return -1.0;
    const double t = along + sign * std::sqrt(discriminant);
    return t >= 0.0 ? t : -1.0;
}

// The outline pushed out to (extend) or cut back to (!extend) the distances the rays give.
template<typename Cast>
void castFloor(benchmark::State &state, const QVector<RegionPoint> &outline, bool extend, Cast cast)
{
    const std::vector<QPointF> directions = stepDirections(outline);
    for (auto _ : state) {
        QVector<RegionPoint> result = outline;
        RegionPoint *const points = result.data();
        for (int i = 0; i < result.size(); ++i) {
            const double t = cast(directions[size_t(i)]);
            if (t < 0.0)
                continue;
            const int distance = int(t);
            if (extend ? distance > points[i].distance : distance < points[i].distance) {
                points[i].distance = distance;
                points[i].position = QPointF(directions[size_t(i)].x() * t, directions[size_t(i)].y() * t);
                points[i].vertex = i % 10 == 0;
            }
        }
        benchmark::DoNotOptimize(result.data());
    }
}

void addLineOnFullGrid(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.addLine(outline, addedLine);
        benchmark::DoNotOptimize(result);
    }
}

void floorAddLine(benchmark::State &state)
{
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    castFloor(state, outline, true, [](const QPointF &d) { return rayMeetsSegment(d, addedLine.p1(), addedLine.p2()); });
}

void addCircleOnFullGrid(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    const double radius = double(state.range(0));
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.addCircle(outline, addedCircleCentre, radius);
        benchmark::DoNotOptimize(result);
    }
}

void floorAddCircle(benchmark::State &state)
{
    const QVector<RegionPoint> outline = RegionFixtures::outline(2500, 40, 1040);
    const double radius = double(state.range(0));
    castFloor(state, outline, true, [radius](const QPointF &d) { return rayMeetsCircle(d, addedCircleCentre, radius, 1.0); });
}

void removeCircleAroundScanner(benchmark::State &state)
{
    const RegionProtectionType kind;
    const QVector<RegionPoint> outline = RegionFixtures::outline(5000, 0, 1080);
    for (auto _ : state) {
        QVector<RegionPoint> result = kind.removeCircle(outline, QPointF(0, 0), 3000);
        benchmark::DoNotOptimize(result);
    }
}

void floorRemoveCircle(benchmark::State &state)
{
    const QVector<RegionPoint> outline = RegionFixtures::outline(5000, 0, 1080);
    castFloor(state, outline, false, [](const QPointF &d) { return rayMeetsCircle(d, QPointF(0, 0), 3000, 1.0); });
}

} // namespace

BENCHMARK(floorAddLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(addLineOnFullGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorAddCircle)->Arg(500)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(addCircleOnFullGrid)->Arg(500)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(floorRemoveCircle)->Unit(benchmark::kMicrosecond);
BENCHMARK(removeCircleAroundScanner)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
