// The project file reader over arbitrary file contents. The first byte picks the file kind
// (by its suffix) and whether lines are read scrambled. Checks: settings are read only from
// a file that opened, and a file that did not open is left closed.
#include "files/project/safetyprojectfile05.h"
#include "fuzzsupport.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    static const char *const suffixes[] = {"rwm", "rwt", "rwmk", "rwmkt", "tpl"};
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.") + QLatin1String(suffixes[(data[0] >> 1) % 5]));
    const bool scrambled = data[0] & 1;
    {
        QFile file(path);
        FuzzSupport::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }

    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    const bool opened = reader.open(path, scrambled);
    FuzzSupport::require(reader.isOpen() == opened);
    const bool hasSettings = reader.readSettings() != nullptr;
    FuzzSupport::require(!hasSettings || opened);
    reader.readAreas();
    reader.close();
    return 0;
}
