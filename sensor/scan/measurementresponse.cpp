#include "sensor/scan/measurementresponse.h"

#include <algorithm>

namespace {

// The direction of every step of one geometry and turn, each the point of distance 1 at that
// step as the converter places it. Scans come one after another with the same geometry: the
// directions are worked out once for all of them.
struct StepDirections
{
    Converter converter;
    double angleOffset = 0.0;
    QVector<QPointF> directions;
};

const QVector<QPointF> &stepDirections(const Converter &converter, double angleOffset, int count)
{
    thread_local StepDirections table;
    if (table.converter != converter || !(table.angleOffset == angleOffset) || table.directions.size() < count) {
        table.converter = converter;
        table.angleOffset = angleOffset;
        table.directions.resize(count);
        for (int step = 0; step < count; ++step)
            table.directions[step] = converter.stepToPoint(step, 1, angleOffset, 0.0, 0.0, 0);
    }
    return table.directions;
}

} // namespace

MeasurementResponse::MeasurementResponse()
{
    registerMetaType();
}

void MeasurementResponse::registerMetaType()
{
    static const int id = qRegisterMetaType<MeasurementResponse>("MeasurementResponse");
    Q_UNUSED(id)
}

void MeasurementResponse::setConverter(const Converter &value)
{
    converter = value;
}

void MeasurementResponse::setDistances(const QVector<int> &values)
{
    distances = values;
}

QVector<QPointF> MeasurementResponse::points(double angleOffset, double originX, double originY, int maxDistance,
                                             int distanceOffset) const
{
    return toPoints(distances, angleOffset, originX, originY, maxDistance, distanceOffset > 0 ? distanceOffset : 0);
}

QVector<QPointF> MeasurementResponse::intensityPoints(double angleOffset, double originX, double originY,
                                                      int maxDistance) const
{
    return toPoints(intensities, angleOffset, originX, originY, maxDistance, 0);
}

QVector<QPointF> MeasurementResponse::toPoints(const QVector<int> &values, double angleOffset, double originX,
                                               double originY, int maxDistance, int offset) const
{
    QVector<QPointF> result;
    if (pointsSuppressed || !converter.isValid())
        return result;
    const int count = values.size();
    const QVector<QPointF> &directions = stepDirections(converter, angleOffset, count);
    result.resize(count);
    QPointF *out = result.data();
    const int *in = values.constData();
    const QPointF *direction = directions.constData();
    // The converter's arithmetic with the direction looked up: the same points.
    for (int step = 0; step < count; ++step) {
        int d = std::max(in[step] - offset, 0);
        if (maxDistance > 0 && d > maxDistance)
            d = maxDistance;
        out[step] = QPointF(d * direction[step].x() + originX, d * direction[step].y() + originY);
    }
    return result;
}
