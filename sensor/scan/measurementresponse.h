#pragma once

#include "sensor/scan/converter.h"

#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QVector>

// One scan: a distance (mm) and, when the reply carries them, an intensity per step, with the
// geometry that turns them into points. A copyable value; a scan replayed from a measurement
// file also carries its recorded time.
class MeasurementResponse
{
public:
    MeasurementResponse();

    // Registers the type under the name "MeasurementResponse" (once per process).
    static void registerMetaType();

    void setConverter(const Converter &converter);
    void setDistances(const QVector<int> &values);

    // One point per distance (the index is the step), each distance first reduced by
    // distanceOffset when that is above 0; none when points are suppressed or the geometry
    // is not valid.
    QVector<QPointF> points(double angleOffset, double originX, double originY, int maxDistance,
                            int distanceOffset) const;
    // The same over the intensities, without an offset.
    QVector<QPointF> intensityPoints(double angleOffset, double originX, double originY, int maxDistance) const;

    qint64 timestamp = 0;
    QString logTime;
    bool pointsSuppressed = false;
    bool valid = true;
    QVector<int> distances;
    QVector<int> intensities;
    Converter converter;

private:
    QVector<QPointF> toPoints(const QVector<int> &values, double angleOffset, double originX, double originY,
                              int maxDistance, int offset) const;
};

Q_DECLARE_METATYPE(MeasurementResponse)
