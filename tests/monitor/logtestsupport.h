#pragma once

#include "sensor/scan/safetylogdata.h"

#include <QList>
#include <QString>
#include <QStringList>

class MeasurementManager;

// Helpers shared by the log page tests.
namespace LogTestSupport {

// A scan whose values follow from n: 1081 distances (steps of n), intensities, area n % 16.
SafetyLogData numberedScan(int n, int steps = 1081);

// Records the scans into a measurement file through a measurement manager, with the header
// texts given; false when the recording failed.
bool recordFile(const QString &path, const QList<SafetyLogData> &scans, const QString &modelName = QString(),
    const QString &versionName = QString(), const QString &serial = QString());

// The records of a measurement file, read back through a measurement manager (empty when it
// does not open).
QList<SafetyLogData> readFile(const QString &path, bool *opened = nullptr);

// The descrambled lines of a measurement file.
QStringList fileLines(const QString &path);

} // namespace LogTestSupport
