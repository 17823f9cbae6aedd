/*
 * Maps angles to scanner steps and measured steps to points, using four stored numbers as the
 * geometry. Both directions pass through clampedStep, which keeps them within the measured range.
 * The setters store values unchecked; isValid tells whether points can be placed.
 */
#include "sensor/scan/converter.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

Converter::Converter(int frontStep, int totalSteps, int firstStep, int lastStep)
    : m_frontStep(frontStep)
    , m_totalSteps(totalSteps)
    , m_firstStep(firstStep)
    , m_lastStep(lastStep)
{
}

void Converter::setFrontStep(int step)
{
    m_frontStep = step;
}

void Converter::setTotalSteps(int steps)
{
    m_totalSteps = steps;
}

void Converter::setFirstStep(int step)
{
    m_firstStep = step;
}

void Converter::setLastStep(int step)
{
    m_lastStep = step;
}

bool Converter::isValid() const
{
    return m_frontStep >= 1 && m_totalSteps >= 1;
}

int Converter::clampedStep(int step) const
{
    return std::max(std::min(step, m_lastStep), m_firstStep);
}

int Converter::radiansToStep(double angle) const
{
    // Adding 0.5 before rounding moves on to the next step: angle 0 gives qRound(0.5) = 1, which
    // is step 541 with the defaults.
    const int step = qRound(m_totalSteps * angle / (2 * M_PI) + 0.5);
    return clampedStep(m_frontStep - m_firstStep + step);
}

int Converter::angleToStep(double degrees) const
{
    // Past half a turn the angle counts as negative: 270 degrees becomes -90 instead of being
    // clamped to the last step.
    double radians = std::fmod(degrees, 360.0) * M_PI / 180.0;
    if (radians > M_PI)
        radians -= 2 * M_PI;
    return radiansToStep(radians);
}

QPointF Converter::stepToPoint(int step, int distance, double angleOffset, double originX, double originY,
                               int maxDistance) const
{
    int d = std::max(distance, 0);
    if (maxDistance > 0 && d > maxDistance)
        d = maxDistance;
    const double angle = (clampedStep(step) - m_frontStep) * 2 * M_PI / m_totalSteps + angleOffset;
    return QPointF(d * std::cos(angle) + originX, d * std::sin(angle) + originY);
}

bool Converter::operator==(const Converter &other) const
{
    // The cached step directions rely on this to notice a changed geometry, so a field that moves
    // points must be compared here.
    return m_frontStep == other.m_frontStep && m_totalSteps == other.m_totalSteps
        && m_firstStep == other.m_firstStep && m_lastStep == other.m_lastStep;
}
