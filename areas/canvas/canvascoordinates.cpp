/*
 * Converts points and angles between canvas, user and turned-plot coordinates, using functions
 * that keep no state. Both plot conversions go through rotatePoint with opposite angles and mirror
 * on opposite sides of the turn, so a changed sign or order in one needs the matching change in
 * the other.
 */
#include "areas/canvas/canvascoordinates.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

QPointF userToScene(const QPointF &p)
{
    return QPointF(p.y(), -p.x());
}

QPointF sceneToUser(const QPointF &p)
{
    if (qAbs(p.x()) <= 1e-12 && qAbs(p.y()) <= 1e-12)
        return QPointF(0.0, 0.0);
    return QPointF(-p.y(), p.x());
}

QPair<double, double> sceneToPolar(const QPointF &p, bool signedAngle)
{
    const QLineF line(QPointF(0.0, 0.0), p);
    const double radius = std::round(line.length());
    // QLineF gives canvas (1, 0) the angle 0, so 360 - (0 - 90) = 450 wraps to 90, straight ahead.
    double angle = std::fmod(360.0 - (line.angle() - 90.0), 360.0);
    if (signedAngle && angle > 270.0)
        angle -= 360.0;
    return qMakePair(radius, angle);
}

double userAngleToScene(double angle)
{
    return std::fmod(std::fmod(angle, 360.0) - 90.0, 360.0);
}

QPointF rotatePoint(const QPointF &point, const QPointF &centre, double angle)
{
    // Whole quarter turns are exact: through its angle and length a point turned by 0 or 90
    // degrees would come back a hair off its whole millimetres and off its ray.
    const double quarters = angle / 90.0;
    // The bound keeps the cast to qint64 in range; -90 degrees gives -1 quarter, which the switch
    // wraps to case 3.
    if (std::isfinite(quarters) && quarters == std::trunc(quarters) && std::abs(quarters) < 1e9) {
        const QPointF d = point - centre;
        // Lowering the angle by 90 degrees takes (1, 0) to (0, 1).
        switch (((qint64(quarters) % 4) + 4) % 4) {
        case 1:
            return centre + QPointF(-d.y(), d.x());
        case 2:
            return centre + QPointF(-d.x(), -d.y());
        case 3:
            return centre + QPointF(d.y(), -d.x());
        default:
            return point;
        }
    }
    QLineF line(centre, point);
    line.setAngle(line.angle() - angle);
    return line.p2();
}

double roundToStep(double value, double step)
{
    const double size = std::fabs(step);
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(size > 0.0) || !std::isfinite(size))
        return value;
    return std::round(value / size) * size;
}

QPointF plotToRegion(const QPointF &point, double rotation, bool flipped)
{
    QPointF result = rotatePoint(point, QPointF(0.0, 0.0), -rotation);
    if (flipped)
        result.setY(-result.y());
    return result;
}

QPointF regionToPlot(const QPointF &point, double rotation, bool flipped)
{
    // Flipped and turned by 90, (1, 2) becomes (1, -2), then (2, 1).
    QPointF result = point;
    if (flipped)
        result.setY(-result.y());
    return rotatePoint(result, QPointF(0.0, 0.0), rotation);
}
