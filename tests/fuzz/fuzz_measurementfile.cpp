// The measurement file reader over arbitrary file contents: header, configuration part,
// record index and every indexed record. The first byte picks the layout (by its suffix)
// and whether lines are read scrambled. Checks: the index holds rising positions inside
// the file, and every indexed record can be sought and read.
#include "files/measurement/safetymeasurefile05.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    static QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String((data[0] & 2) ? "input.nvbj" : "input.nvb"));
    const bool scrambled = data[0] & 1;
    const qint64 fileSize = qint64(size - 1);
    {
        QFile file(path);
        FuzzSupport::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data + 1), fileSize);
    }

    SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
    if (!reader.open(path, scrambled))
        return 0;
    reader.readHeader();
    reader.readSettings();
    reader.readAreas();

    std::atomic<bool> indexed{false};
    QObject::connect(&reader, &SafetyMeasureFile05::onTotalRecordsCountReady, &reader,
                     [&indexed](qlonglong) { indexed = true; }, Qt::DirectConnection);
    reader.indexRecords();
    while (!indexed)
        QThread::yieldCurrentThread();
    const QVector<qint64> positions = reader.recordPositions();
    for (int i = 0; i < positions.size(); ++i) {
        FuzzSupport::require(positions[i] >= 0 && positions[i] < fileSize);
        FuzzSupport::require(i == 0 || positions[i] > positions[i - 1]);
    }
    for (int i = 0; i < positions.size() && i < 16; ++i) {
        reader.seekRecord(i);
        reader.readRecord();
    }
    reader.close();
    return 0;
}
