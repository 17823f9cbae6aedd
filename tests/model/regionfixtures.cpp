/*
 * Builds synthetic outlines in which an element's index is its step, and converts between steps,
 * angles and distances.
 */
#include "regionfixtures.h"

#include <cmath>

QVector<RegionPoint> RegionFixtures::grid()
{
    QVector<RegionPoint> points;
    points.reserve(StepCount);
    for (int i = 0; i < StepCount; ++i)
        points.append(RegionPoint(false, 0, angleOf(i)));
    return points;
}

QVector<RegionPoint> RegionFixtures::outline(int distance, int first, int last)
{
    QVector<RegionPoint> points = grid();
    // Indexes the grid directly, so 0 <= first <= last < StepCount must hold.
    for (int i = first; i <= last; ++i)
        points[i].setDistance(distance);
    points[first].vertex = true;
    points[last].vertex = true;
    return points;
}

int RegionFixtures::stepOf(double angle)
{
    // Rounds to the nearest step, undoing angleOf: 90 degrees gives 45 / 0.25 = 180.
    return static_cast<int>(std::lround((135.0 - angle) / Resolution));
}

QVector<RegionPoint> RegionFixtures::fromPattern(const QString &pattern, int distance)
{
    QVector<RegionPoint> points;
    for (int i = 0; i < pattern.size(); ++i)
        points.append(RegionPoint(false, pattern.at(i) == QLatin1Char('1') ? distance : 0, angleOf(i)));
    return points;
}

QVector<int> RegionFixtures::vertexSteps(const QVector<RegionPoint> &points)
{
    QVector<int> steps;
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i).vertex)
            steps.append(i);
    }
    return steps;
}

double RegionFixtures::distanceToHorizontal(int step, double lineY)
{
    // Solves -d * sin(angle) = lineY for d: step 180 (90 degrees) with lineY -3000 gives 3000; a
    // ray pointing away gives a negative result.
    return -lineY / std::sin(angleOf(step) * M_PI / 180.0);
}
