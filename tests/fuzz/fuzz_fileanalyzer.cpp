// Project and measurement files analysed for their model and version. Input: the file's plain
// lines, scrambled line by line as the project managers write them; a first byte 0x01 writes
// the input raw instead (damaged or foreign files). Checks: every current-layout file is
// analysed, the format code agrees with the model and version reported, and a project file and
// a measurement file of the same content give the same answer.
#include "fuzzsupport.h"
#include "files/analyzers/fileanalyzermanager.h"
#include "files/common/linescrambler.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray fileBytes(const QByteArray &input)
{
    if (input.startsWith('\x01'))
        return input.mid(1);
    QByteArray bytes;
    const QList<QByteArray> lines = input.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            bytes += scrambleLine(lineScramblerKeyBytes(), lines.at(i));
        if (i + 1 < lines.size())
            bytes += '\n';
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    static QTemporaryDir folder;
    const QByteArray bytes = fileBytes(FuzzSupport::bytes(data, size));
    const QString project = folder.filePath(QStringLiteral("input.rwm"));
    const QString measurement = folder.filePath(QStringLiteral("input.NVB"));
    FuzzSupport::require(writeFile(project, bytes) && writeFile(measurement, bytes));

    FileAnalyzerManager manager;
    FuzzSupport::require(manager.analyze(project));
    const int model = manager.model();
    const int version = manager.version();
    const int format = manager.fileFormat();
    FuzzSupport::require(manager.fileType() == 1);
    switch (format) {
    case 2:
        FuzzSupport::require(model == 1 && version == 1);
        break;
    case 3:
        FuzzSupport::require(model == 2 && version == 1);
        break;
    case 4:
        FuzzSupport::require(model != -1 || version != -1);
        break;
    default:
        FuzzSupport::require(false);
    }

    FuzzSupport::require(manager.analyze(measurement));
    FuzzSupport::require(manager.fileType() == 2);
    FuzzSupport::require(manager.model() == model && manager.version() == version && manager.fileFormat() == format);
    return 0;
}
