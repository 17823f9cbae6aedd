#pragma once

#include "model/regions/regionpoint.h"

#include <QVector>

// The step grid of a region outline: one point per angle step over the field of view. Moves an
// outline to another resolution, coarsening or refining by a whole factor so that the drawn
// outline and its vertices survive, or starting an empty grid when there is no whole factor.
class RegionStepGrid
{
public:
    // More intervals than any scanner grid has; a geometry asking for more is not built, so a
    // damaged file cannot make a region allocate without bound.
    static constexpr int MaxIntervals = 1 << 16;

    // Number of step intervals of the field of view at the resolution (both in degrees); -1 when
    // that rounds to no interval at all or exceeds MaxIntervals.
    static int intervals(double fieldOfView, double resolution);

    // Brings the points onto a grid of count intervals (count as from intervals()). False when
    // they already were, and nothing changed.
    static bool resample(QVector<RegionPoint> &points, int count, double resolution);

    // True when the points are (still) one of the empty grids resample() starts: every distance
    // 0, no vertex, every position derived. Vectors merely equal to such a grid answer false.
    static bool isSharedEmptyGrid(const QVector<RegionPoint> &points);

    // Keeps every f-th point (f = (points - 1) / count) and the last one; a vertex on a dropped
    // step becomes a vertex on both kept neighbours (where their distance is above 0).
    static QVector<RegionPoint> coarsen(int count, const QVector<RegionPoint> &points);

    // Inserts count / (points - 1) - 1 points after each point but the last, each one resolution
    // further and stepping towards the next distance (half the difference for factor 2, a
    // quarter for factor 4, rounded down; difference x k / factor, rounded down, for other
    // factors), never beyond the distances of the two neighbours. Empty for fewer than two
    // points or a count outside 1..MaxIntervals.
    static QVector<RegionPoint> refine(int count, const QVector<RegionPoint> &points, double resolution);
};
