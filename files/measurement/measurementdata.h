#pragma once

#include "sensor/scan/safetyoperatingstatus.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One recorded scan: its distance and intensity lists (value j belongs to step j), the time of
// the scan and the scanner's operating status at that scan.
struct MeasurementData
{
    QList<QList<qint32>> distances;
    QList<QList<qint32>> intensities;
    QString logtime;
    qint64 timestamp = 0;
    SafetyData::SafetyOperatingStatus status;
};

Q_DECLARE_METATYPE(MeasurementData)
