// Measurement files: header, record index and records. Input: a control byte (bit 0 scrambled,
// bit 1 the previous configuration layout), then the file's bytes.
// Checks: the index finds no more records than the file has lines; a record's scan line, when
// it carries one intensity per distance, writes back to the same lists.
#include "fuzzsupport.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/safetymeasurefile05.h"

#include <QFile>
#include <QTemporaryDir>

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
    const QByteArray content = FuzzSupport::bytes(data + 1, size - 1);
    const QString path = folder.filePath((control & 2) ? QStringLiteral("input.nvbj") : QStringLiteral("input.nvb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(content);
    }
    SafetyMeasureFile05 file(ISafetyProjectFile::ReadMode);
    qlonglong count = -1;
    QObject::connect(&file, &SafetyMeasureFile05::onTotalRecordsCountReady, [&count](qlonglong total) { count = total; });
    if (!file.open(path, control & 1))
        return 0;
    file.readHeader();
    file.readSettings();
    file.indexRecords();
    // Closing waits for the indexing task.
    file.close();
    if (!file.open(path, control & 1))
        return 0;
    const QVector<qint64> positions = file.recordPositions();
    FuzzSupport::require(count == positions.size());
    FuzzSupport::require(positions.size() <= content.count('\n') + 1);
    file.readHeader();
    for (int n = 0; n < positions.size() && n < 16; ++n) {
        file.seekRecord(n);
        const MeasurementData record = file.readRecord();
        const QList<qint32> distances = record.distances.value(0);
        const QList<qint32> intensities = record.intensities.value(0);
        if (!distances.isEmpty() && intensities.size() == distances.size()) {
            MeasurementData again;
            MeasurementRecordFormat::readScanLine(MeasurementRecordFormat::scanLine(record), again);
            FuzzSupport::require(again.distances.value(0) == distances);
            FuzzSupport::require(again.intensities.value(0) == intensities);
        }
    }
    file.close();
    return 0;
}
