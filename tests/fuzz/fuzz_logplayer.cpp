// Measurement files replayed as the log player reads them. Input: a control byte (bit 0
// scrambled, bit 1 the previous configuration layout), then the file's bytes.
// Checks: continuous play reads every record into one response and one status, as the player's
// replay loop does; each record handed on so equals that record read alone (sought to and read
// into a fresh response): its own distances and intensities, never those of the record before.
#include "fuzzsupport.h"
#include "files/common/filesuffixes.h"
#include "files/managers/measurementmanager.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Records replayed at most; the end of a file shows after them as well.
constexpr int PlayedRecords = 128;
// Failed reads after which the player's loop ends.
constexpr int FailedReadLimit = 11;

QString playerNumbers(const QVector<int> &values)
{
    QStringList items;
    for (const int v : values)
        items.append(QString::number(v));
    return items.join(QLatin1Char(','));
}

QString playerBits(const QList<bool> &values)
{
    QString text;
    for (const bool b : values)
        text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// What a record hands on: the scan and its status.
QString handedOn(const MeasurementResponse &r, const SafetyData::SafetyOperatingStatus &s)
{
    QStringList steps;
    for (const int v : s.detectionStep)
        steps.append(QString::number(v));
    return QStringList({ QString::number(r.timestamp), r.logTime, playerNumbers(r.distances), playerNumbers(r.intensities),
                           QString::number(s.operationMode), QString::number(s.areaNumber), QString::number(s.errorStatus),
                           QString::number(s.lastErrorNumber), QString::number(s.lockoutStatus),
                           QString::number(s.encoderSpeed), QString::number(s.patternNumber), QString::number(s.laserOff),
                           playerBits(s.ossdStatus1), playerBits(s.ossdStatus2), playerBits(s.warningStatus1),
                           playerBits(s.warningStatus2), playerBits(s.mutingStateOssd), playerBits(s.resetRequest),
                           steps.join(QLatin1Char(',')) })
        .join(QLatin1Char('|'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    static QTemporaryDir folder;
    const bool scrambled = data[0] & 1;
    const QString suffix = (data[0] & 2) ? nvbjSuffix() : nvbSuffix();
    const QString path = folder.filePath(QStringLiteral("played.") + suffix);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    MeasurementManager manager;
    if (!manager.open(path, scrambled))
        return 0;

    // Continuous play: one response and one status for every record.
    QList<int> indexes;
    QStringList played;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    int failedReads = 0;
    while (indexes.size() < PlayedRecords && manager.isFileOpen(MeasurementManager::ReplayFile)) {
        const int index = manager.readRecord(&response, &status);
        if (index < 0) {
            if (failedReads > FailedReadLimit)
                break;
            ++failedReads;
            continue;
        }
        indexes.append(index);
        played.append(handedOn(response, status));
    }
    FuzzSupport::require(indexes.size() <= manager.recordCount());

    // Each record alone.
    for (int i = 0; i < indexes.size(); ++i) {
        if (manager.seekRecord(indexes.at(i)) < 0)
            continue;
        MeasurementResponse alone;
        SafetyData::SafetyOperatingStatus aloneStatus;
        FuzzSupport::require(manager.readRecord(&alone, &aloneStatus) == indexes.at(i));
        FuzzSupport::require(handedOn(alone, aloneStatus) == played.at(i));
    }
    manager.closeFile(MeasurementManager::ReplayFile);
    return 0;
}
