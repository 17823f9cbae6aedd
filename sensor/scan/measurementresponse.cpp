#include "sensor/scan/measurementresponse.h"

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
    result.reserve(values.size());
    for (int step = 0; step < values.size(); ++step)
        result.append(converter.stepToPoint(step, values.at(step) - offset, angleOffset, originX, originY, maxDistance));
    return result;
}
