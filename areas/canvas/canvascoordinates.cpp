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
    QLineF line(centre, point);
    line.setAngle(line.angle() - angle);
    return line.p2();
}

double roundToStep(double value, double step)
{
    const double size = std::fabs(step);
    if (!(size > 0.0) || !std::isfinite(size))
        return value;
    return std::round(value / size) * size;
}
