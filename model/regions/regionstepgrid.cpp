#include "model/regions/regionstepgrid.h"

#include <QtGlobal>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// The empty grid of count intervals: count + 1 points centred on 0 (half steps off the centre
// when count is odd).
QVector<RegionPoint> emptyGrid(int count, double resolution)
{
    QVector<RegionPoint> points(count + 1);
    for (int j = 0; j <= count; ++j)
        points[j] = RegionPoint(false, 0, (count / 2.0 - j) * resolution);
    return points;
}

struct Grid
{
    int count;
    double resolution;
    QVector<RegionPoint> points;
};

// Every region of an area table starts on the same empty grid; the grids of a thread share one
// copy per (count, resolution) until a region writes to its points.
std::vector<Grid> &emptyGrids()
{
    thread_local std::vector<Grid> grids;
    return grids;
}

QVector<RegionPoint> sharedEmptyGrid(int count, double resolution)
{
    std::vector<Grid> &grids = emptyGrids();
    for (const Grid &grid : grids) {
        if (grid.count == count && std::memcmp(&grid.resolution, &resolution, sizeof resolution) == 0)
            return grid.points;
    }
    if (grids.size() >= 8)
        grids.erase(grids.begin());
    grids.push_back({count, resolution, emptyGrid(count, resolution)});
    return grids.back().points;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The points exactly alike, each field bit for bit.
bool identical(const QVector<RegionPoint> &a, const QVector<RegionPoint> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const RegionPoint &p = a.at(i);
        const RegionPoint &q = b.at(i);
        if (p.vertex != q.vertex || p.derived != q.derived || p.distance != q.distance || !sameBits(p.angle, q.angle)
            || !sameBits(p.position.x(), q.position.x()) || !sameBits(p.position.y(), q.position.y()))
            return false;
    }
    return true;
}

// The grid of the shared empty grids that the points share, if any.
const Grid *gridSharedBy(const QVector<RegionPoint> &points)
{
    if (points.size() < 2)
        return nullptr;
    for (const Grid &grid : emptyGrids()) {
        if (grid.points.isSharedWith(points))
            return &grid;
    }
    return nullptr;
}

// The points moved to a grid of count intervals: coarsened or refined by a whole factor, or a
// new empty grid when there is none.
QVector<RegionPoint> resampled(const QVector<RegionPoint> &points, int count, double resolution)
{
    const int m = qMax(points.size() - 1, 0);
    if (m < 1 || (count % m != 0 && m % count != 0)) {
        // No whole factor between the grids: start a new, empty grid of count intervals.
        return sharedEmptyGrid(count, resolution);
    }
    if (m >= count)
        return RegionStepGrid::coarsen(count, points);
    return RegionStepGrid::refine(count, points, resolution);
}

// Whether moving the empty grid of (from, fromResolution) to (to, toResolution) the way
// resample() moves any outline gives exactly the empty grid of (to, toResolution). Worked out
// once per pair of grids and kept: the areas of a table move many regions between the same grids.
bool emptyGridResamplesToEmptyGrid(int from, double fromResolution, int to, double toResolution)
{
    struct Answer
    {
        int from;
        double fromResolution;
        int to;
        double toResolution;
        bool same;
    };
    thread_local std::vector<Answer> answers;
    for (const Answer &answer : answers) {
        if (answer.from == from && answer.to == to && sameBits(answer.fromResolution, fromResolution)
            && sameBits(answer.toResolution, toResolution))
            return answer.same;
    }
    const bool same = identical(resampled(emptyGrid(from, fromResolution), to, toResolution), emptyGrid(to, toResolution));
    if (answers.size() >= 32)
        answers.erase(answers.begin());
    answers.push_back({from, fromResolution, to, toResolution, same});
    return same;
}

} // namespace

bool RegionStepGrid::isSharedEmptyGrid(const QVector<RegionPoint> &points)
{
    // Any write to a copy of a grid detaches it first, so a vector still sharing a grid's data
    // holds that grid's clear points.
    if (points.size() < 2)
        return false;
    for (const Grid &grid : emptyGrids()) {
        if (grid.points.isSharedWith(points))
            return true;
    }
    return false;
}

int RegionStepGrid::intervals(double fieldOfView, double resolution)
{
    const double count = fieldOfView / resolution;
    if (!(count >= 0.5) || count > MaxIntervals)
        return -1;
    return qRound(count);
}

bool RegionStepGrid::resample(QVector<RegionPoint> &points, int count, double resolution)
{
    const int m = qMax(points.size() - 1, 0);
    if (count < 1 || count == m)
        return false;
    // An empty grid moved to another grid stays shared where the move gives exactly that
    // grid's empty points: nothing is copied or computed, and the region still reads as clear.
    if (const Grid *grid = gridSharedBy(points)) {
        const int from = grid->count;
        const double fromResolution = grid->resolution;
        if (emptyGridResamplesToEmptyGrid(from, fromResolution, count, resolution)) {
            points = sharedEmptyGrid(count, resolution);
            return true;
        }
    }
    points = resampled(points, count, resolution);
    return true;
}

QVector<RegionPoint> RegionStepGrid::coarsen(int count, const QVector<RegionPoint> &points)
{
    QVector<RegionPoint> result;
    const int n = points.size();
    if (count < 1 || n < 1)
        return result;
    const int factor = (n - 1) / count;
    result.reserve(count + 1);

    auto markVertex = [](RegionPoint &point) {
        if (point.distance > 0)
            point.vertex = true;
    };

    bool droppedVertex = false;
    for (int i = 0; i < count; ++i) {
        const int kept = i * factor;
        result.append(points.at(kept));
        if (droppedVertex) {
            markVertex(result[i]);
            if (i >= 1)
                markVertex(result[i - 1]);
        }
        droppedVertex = false;
        for (int j = kept + 1; j < kept + factor && j < n; ++j) {
            if (points.at(j).vertex)
                droppedVertex = true;
        }
    }
    result.append(points.at(n - 1));
    if (droppedVertex) {
        markVertex(result[result.size() - 1]);
        if (result.size() >= 2)
            markVertex(result[result.size() - 2]);
    }
    return result;
}

namespace {

// floor(a / b) for b > 0.
qint64 floorDivide(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace

QVector<RegionPoint> RegionStepGrid::refine(int count, const QVector<RegionPoint> &points, double resolution)
{
    QVector<RegionPoint> result;
    const int n = points.size();
    if (n < 2 || count < 1 || count > MaxIntervals)
        return result;
    const int factor = count / (n - 1);
    const int shift = factor == 2 ? 1 : (factor == 4 ? 2 : 0);
    result.reserve((n - 1) * qMax(factor, 1) + 1);
    for (int i = 0; i + 1 < n; ++i) {
        const RegionPoint &from = points.at(i);
        const qint64 start = from.distance;
        const qint64 end = points.at(i + 1).distance;
        // In 64 bits, so that no distance overflows, and never beyond the two neighbours.
        const qint64 difference = start - end;
        const qint64 low = qMin(start, end);
        const qint64 high = qMax(start, end);
        result.append(from);
        double angle = from.angle;
        for (int k = 1; k < factor; ++k) {
            angle -= resolution;
            // Halves and quarters step by the shifted difference; other factors interpolate.
            const qint64 offset = shift > 0 ? k * (difference >> shift) : floorDivide(difference * k, factor);
            const qint64 distance = qBound(low, start - offset, high);
            result.append(RegionPoint(false, int(distance), angle));
        }
    }
    result.append(points.at(n - 1));
    return result;
}
