#pragma once

#include <QPointF>

// The step geometry of a scanner: which step points straight ahead, how many steps make a
// full turn and which steps are measured. With the defaults a step is 0.25 degree and the
// measured steps run from -135 to +135 degrees.
class Converter
{
public:
    explicit Converter(int frontStep = 540, int totalSteps = 1440, int firstStep = 0, int lastStep = 1080);

    int frontStep() const { return m_frontStep; }
    int totalSteps() const { return m_totalSteps; }
    int firstStep() const { return m_firstStep; }
    int lastStep() const { return m_lastStep; }
    void setFrontStep(int step);
    void setTotalSteps(int steps);
    void setFirstStep(int step);
    void setLastStep(int step);

    // A geometry can place points when it has a front step and a number of steps.
    bool isValid() const;

    // The step at an angle (0 straight ahead, counter-clockwise positive), limited to the
    // measured steps. An angle that falls exactly on a step gives the next step.
    int radiansToStep(double angle) const;
    int angleToStep(double degrees) const;

    // The point of a distance measured at a step (limited to the measured steps), turned by
    // angleOffset and moved to the origin; negative distances count as 0, and distances
    // beyond maxDistance (when it is above 0) as maxDistance.
    QPointF stepToPoint(int step, int distance, double angleOffset, double originX, double originY,
                        int maxDistance) const;

    bool operator==(const Converter &other) const;
    bool operator!=(const Converter &other) const { return !(*this == other); }

private:
    int clampedStep(int step) const;

    qint32 m_frontStep;
    qint32 m_totalSteps;
    qint32 m_firstStep;
    qint32 m_lastStep;
};
