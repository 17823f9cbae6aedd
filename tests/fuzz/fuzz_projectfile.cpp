// Project files of every kind, scrambled or plain, current or previous layout. Input: a control
// byte (bits 0-1 the kind: rwm, rwmk, rwmkt, nvb; bit 2 scrambled; bit 3 the previous layout),
// then the file's bytes.
// Checks: an accepted file gives settings; settings read from any file and written again read
// back to the same file bytes (a second write equals the first).
#include "fuzzsupport.h"
#include "files/project/old_safetyprojectfile05.h"
#include "files/project/safetyprojectfile05.h"
#include "model/areas/areatablemodel.h"
#include "model/records/safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

std::unique_ptr<SafetyProjectFile05> reader(bool previous)
{
    if (previous)
        return std::make_unique<old_SafetyProjectFile05>(ISafetyProjectFile::ReadMode);
    return std::make_unique<SafetyProjectFile05>(ISafetyProjectFile::ReadMode);
}

// Writes the settings to a scrambled rwm file; the file's bytes, or nothing when refused.
QByteArray writeBack(SafetyData::SafetySensorSettings *settings, const QString &path)
{
    SafetyProjectFile05 writer(ISafetyProjectFile::WriteMode);
    if (!writer.open(path, true))
        return QByteArray();
    writer.writeSettings(settings);
    if (!writer.close())
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::ensureGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 256 * 1024)
        return 0;
    static const char *const suffixes[] = { "rwm", "rwmk", "rwmkt", "nvb" };
    const int control = data[0];
    const bool scrambled = control & 4;
    const QString path = folder().filePath(QStringLiteral("input.") + QLatin1String(suffixes[control & 3]));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(FuzzSupport::bytes(data + 1, size - 1));
    }

    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(1);
    std::unique_ptr<SafetyProjectFile05> file = reader(control & 8);
    file->setAreaModel(&table);
    if (!file->open(path, scrambled))
        return 0;
    SafetyData::SafetySensorSettings *settings = file->readSettings();
    FuzzSupport::require(settings != nullptr);
    file->readAreas();
    file->close();

    const QString first = folder().filePath(QStringLiteral("first.rwm"));
    const QByteArray written = writeBack(settings, first);
    if (written.isEmpty())
        return 0;
    SafetyProjectFile05 again(ISafetyProjectFile::ReadMode);
    FuzzSupport::require(again.open(first, true));
    SafetyData::SafetySensorSettings *reread = again.readSettings();
    FuzzSupport::require(reread != nullptr);
    again.close();
    FuzzSupport::require(writeBack(reread, folder().filePath(QStringLiteral("second.rwm"))) == written);
    return 0;
}
