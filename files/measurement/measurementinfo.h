/*
 * Holds the header as plain values that are copied freely and start out as zero, false or empty,
 * so two default-constructed headers are equal.
 */
#pragma once

#include <QMetaType>
#include <QString>

// The header of a measurement file: the recording scanner and its scan geometry.
struct MeasurementInfo
{
    QString appVersion;
    int model = 0;
    QString modelName;
    QString serialNumber;
    int startStep = 0;
    int endStep = 0;
    int frontStep = 0;
    int minDistance = 0;
    int maxDistance = 0;
    int totalSteps = 0;
    int scanMsec = 0;
    int grouping = 0;
    QString captureMode;
    int motorSpeed = 0;
    int version = 0;
    QString versionName;
    bool detectArea = false;

    bool operator==(const MeasurementInfo &other) const;
    bool operator!=(const MeasurementInfo &other) const { return !(*this == other); }
};

// Needed for QVariant and for the qRegisterMetaType call in the ISafetyMeasureFile constructor.
Q_DECLARE_METATYPE(MeasurementInfo)
