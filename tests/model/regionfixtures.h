#pragma once

#include "model/regions/regionpoint.h"

#include <QString>
#include <QVector>

// Outlines on the scanner's real step grid: 1081 steps of 0.25 degrees, step 0 at +135 degrees
// and step 1080 at -135 degrees.
class RegionFixtures
{
public:
    static constexpr int StepCount = 1081;
    static constexpr double Resolution = 0.25;

    static QVector<RegionPoint> grid();
    // Steps first..last at the distance, vertices on both ends; every other step at 0.
    static QVector<RegionPoint> outline(int distance, int first, int last);
    static double angleOf(int step) { return 135.0 - step * Resolution; }
    static int stepOf(double angle);
    // One point per character: '1' is a step at the distance, anything else a step at 0.
    static QVector<RegionPoint> fromPattern(const QString &pattern, int distance = 1000);
    static QVector<int> vertexSteps(const QVector<RegionPoint> &points);
    // Where a ray of the step's angle meets the horizontal line y = lineY (y grows downwards).
    static double distanceToHorizontal(int step, double lineY);
};
