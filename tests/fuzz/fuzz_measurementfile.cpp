// Measurement files: header, record index and records. Input: a control byte (bit 0 scrambled,
// bit 1 the previous configuration layout), then the file's bytes.
// Checks: the index counts the records reading on finds; seekRecord(n) and readRecord give the
// record that reading on from the first record gives for n, for every n; what was read, recorded
// again (configuration, header, every record), reads back equal: the header as it was, each
// record as the record layout of its model carries it. A configuration the recorder refuses ends
// the recording and leaves no file.
#include "fuzzsupport.h"
#include "files/common/filesuffixes.h"
#include "files/measurement/safetymeasurefile05.h"
#include "model/records/safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int MaxRecords = 256;

QString bits(const QList<bool> &list)
{
    QString text;
    for (const bool b : list)
        text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString numbers(const QList<QList<qint32>> &lists)
{
    QStringList items;
    for (const QList<qint32> &list : lists) {
        QStringList values;
        for (const qint32 v : list)
            values.append(QString::number(v));
        items.append(values.join(QLatin1Char(',')));
    }
    return items.join(QLatin1Char('/'));
}

QString describe(const MeasurementData &d)
{
    const SafetyData::SafetyOperatingStatus &s = d.status;
    QStringList steps;
    for (const int v : s.detectionStep)
        steps.append(QString::number(v));
    return QStringList({ QString::number(d.timestamp), d.logtime, numbers(d.distances), numbers(d.intensities),
                           QString::number(s.operationMode), QString::number(s.areaNumber),
                           QString::number(s.errorStatus), QString::number(s.lastErrorNumber),
                           QString::number(s.lockoutStatus), QString::number(s.encoderSpeed),
                           QString::number(s.encoderAngleVelocity), QString::number(s.patternNumber),
                           QString::number(s.laserOff), QString::number(s.contaminationStatus), bits(s.ossdStatus1),
                           bits(s.ossdStatus2), bits(s.warningStatus1), bits(s.warningStatus2),
                           bits(s.mutingStateOssd), bits(s.resetRequest), steps.join(QLatin1Char(',')),
                           QString::number(s.auxValue1), QString::number(s.auxValue2), QString::number(s.auxValue3) })
        .join(QLatin1Char('|'));
}

QList<bool> firstOf(const QList<bool> &list, int count)
{
    return list.mid(0, count);
}

QList<bool> twoOf(const QList<bool> &list)
{
    return { list.value(0, false), list.value(1, false) };
}

// What the record layout of a model carries of a record: MZC keeps up to eight OSSD states,
// seven warnings and no second lists; the other models exactly two entries of each of the four
// lists; only RVA carries detection steps; the operation mode is stored as 1 or 0.
MeasurementData carried(MeasurementData d, int model)
{
    SafetyData::SafetyOperatingStatus &s = d.status;
    s.operationMode = s.operationMode == 1 ? 1 : 0;
    if (model == 1) {
        s.ossdStatus1 = firstOf(s.ossdStatus1, 8);
        s.warningStatus1 = firstOf(s.warningStatus1, 7);
        s.ossdStatus2.clear();
        s.warningStatus2.clear();
    } else {
        s.ossdStatus1 = twoOf(s.ossdStatus1);
        s.ossdStatus2 = twoOf(s.ossdStatus2);
        s.warningStatus1 = twoOf(s.warningStatus1);
        s.warningStatus2 = twoOf(s.warningStatus2);
    }
    s.mutingStateOssd = firstOf(s.mutingStateOssd, 8);
    s.resetRequest = firstOf(s.resetRequest, 8);
    if (model != 2)
        s.detectionStep = SafetyData::SafetyOperatingStatus().detectionStep;
    return d;
}

struct Replay {
    MeasurementInfo header;
    std::unique_ptr<SafetyData::SafetySensorSettings> settings;
    QList<MeasurementData> records;
    qlonglong count = -1;
};

// Opens for replay as the measurement manager does, indexes, reads on from the first record
// and checks every record reached by its number against it.
bool replay(const QString &path, bool scrambled, qint64 lines, Replay *result)
{
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode);
    qlonglong count = -1;
    QObject::connect(&file, &SafetyMeasureFile05::onTotalRecordsCountReady, [&count](qlonglong total) { count = total; });
    if (!file.open(path, scrambled))
        return false;
    result->header = file.readHeader();
    SafetyData::SafetySensorSettings *settings = file.readSettings();
    FuzzSupport::require(settings != nullptr);
    result->settings = std::make_unique<SafetyData::SafetySensorSettings>(*settings);
    file.indexRecords();
    // Closing waits for the indexing task.
    file.close();
    FuzzSupport::require(file.open(path, scrambled));
    file.readHeader();
    const QVector<qint64> positions = file.recordPositions();
    FuzzSupport::require(count == positions.size());
    FuzzSupport::require(positions.size() <= lines);
    FuzzSupport::require(std::is_sorted(positions.cbegin(), positions.cend()));
    result->count = count;
    const int reach = int(std::min<qlonglong>(count, MaxRecords));
    file.seekRecord(0);
    for (int n = 0; n < reach; ++n)
        result->records.append(file.readRecord());
    for (int n = reach - 1; n >= 0; --n) {
        file.seekRecord(n);
        FuzzSupport::require(describe(file.readRecord()) == describe(result->records.at(n)));
    }
    file.close();
    return true;
}

// Records the replay again, as the recorder does. False when the recorder refused it.
bool record(const QString &path, const Replay &source, SafetyData::SafetySensorSettings *settings)
{
    SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
    int errors = 0;
    QObject::connect(&file, &ISafetyProjectFile::onErrorDetected, [&errors] { ++errors; });
    FuzzSupport::require(file.open(path, true));
    file.writeSettings(settings);
    const bool refused = errors > 0;
    // A refused configuration ends the recording: nothing more is written and no file is left.
    FuzzSupport::require(file.isOpen() == !refused);
    file.writeAreas({});
    file.writeHeader(source.header);
    for (const MeasurementData &data : source.records)
        file.writeRecord(data);
    const bool closed = file.close();
    FuzzSupport::require(closed == !refused);
    FuzzSupport::require(QFile::exists(path) == !refused);
    FuzzSupport::require(refused || errors == 0);
    return !refused;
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
    const int control = data[0];
    const bool scrambled = control & 1;
    const QString suffix = (control & 2) ? nvbjSuffix() : nvbSuffix();
    const QByteArray content = FuzzSupport::bytes(data + 1, size - 1);
    const QString path = folder.filePath(QStringLiteral("input.") + suffix);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(content);
    }
    Replay first;
    if (!replay(path, scrambled, content.count('\n') + 1, &first))
        return 0;

    const QString again = folder.filePath(QStringLiteral("again.") + suffix);
    QFile::remove(again);
    if (!record(again, first, first.settings.get())) {
        SafetyData::SafetySensorSettings defaults;
        FuzzSupport::require(record(again, first, &defaults));
    }
    Replay second;
    FuzzSupport::require(replay(again, true, std::numeric_limits<int>::max(), &second));
    FuzzSupport::require(second.header == first.header);
    FuzzSupport::require(second.count == first.records.size());
    for (int n = 0; n < first.records.size(); ++n) {
        const QString expected = describe(carried(first.records.at(n), first.header.model));
        const QString found = describe(second.records.at(n));
        if (found != expected) {
            // A finding explains itself.
            qWarning("record %d differs:\n read:       %s\n read again: %s", n, qPrintable(QString(expected).replace(QChar(0), QLatin1String("<NUL>"))),
                qPrintable(QString(found).replace(QChar(0), QLatin1String("<NUL>"))));
            FuzzSupport::require(false);
        }
    }
    return 0;
}
