/*
 * Builds scans with predictable values and passes them through measurement files. recordFile() and
 * readFile() each use their own MeasurementManager, so nothing but the file links writing and
 * reading. fileLines() goes round the manager and descrambles the raw text itself.
 */
#include "logtestsupport.h"

#include "files/common/linescrambler.h"
#include "files/managers/measurementmanager.h"

#include <QFile>

namespace LogTestSupport {

SafetyLogData numberedScan(int n, int steps)
{
    SafetyLogData log;
    for (int step = 0; step < steps; ++step) {
        // For n = 5, step 2 gives distance 507 and intensity 7; intensities wrap, so 4096 becomes
        // 0.
        log.response.distances.append(500 + n + step);
        log.response.intensities.append((n + step) % 4096);
    }
    log.response.timestamp = n;
    log.response.logTime = QStringLiteral("2026-12-13 09:00:00.%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
    log.status.areaNumber = n % 16;
    log.status.ossdStatus1 = { true, true };
    log.status.ossdStatus2 = { true, true };
    log.status.warningStatus1 = { false, false };
    log.status.warningStatus2 = { false, false };
    log.status.mutingStateOssd = { false, false };
    log.status.resetRequest = { false, false };
    return log;
}

bool recordFile(const QString &path, const QList<SafetyLogData> &scans, const QString &modelName,
    const QString &versionName, const QString &serial)
{
    MeasurementManager manager;
    manager.setModelAndVersionType(7, 0);
    manager.setModelName(modelName);
    manager.setVersionName(versionName);
    manager.setSerialNumber(serial);
    if (!manager.startRecording(path, true))
        return false;
    for (const SafetyLogData &scan : scans) {
        if (manager.writeRecord(scan) < 0)
            return false;
    }
    return manager.closeFile(MeasurementManager::RecordingFile);
}

QList<SafetyLogData> readFile(const QString &path, bool *opened)
{
    MeasurementManager manager;
    const bool open = manager.open(path, true);
    if (opened)
        *opened = open;
    QList<SafetyLogData> scans;
    // open never changes: the loop ends at the first negative result, whether that is the end or
    // an error. Only opened tells an empty file from an unopened one.
    while (open) {
        SafetyLogData log;
        if (manager.readRecord(&log.response, &log.status) < 0)
            break;
        scans.append(log);
    }
    return scans;
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray key = lineScramblerKeyBytes();
    // A final newline yields one more, empty entry: "a\nb\n" gives three. Empty lines are kept, so
    // indexes match the file.
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromLatin1(line.isEmpty() ? line : descrambleLine(key, line)));
    }
    return lines;
}

} // namespace LogTestSupport
