/*
 * Gives the file tests raw file access, written files as comparable lines, a record of the signals
 * a project object sends, and a small sensor profile on disk. MasterSlaveProfile writes that
 * profile to its own temporary folder and points the process-wide PluginsManager at it until it is
 * destroyed. onDelayCount then shows by its result, 31 or 4, which of the two parameter models an
 * area took.
 */
#include "projectfilefixture.h"

#include "files/common/fileerrorresponse.h"
#include "files/project/isafetyprojectfile.h"
#include "files/common/linescrambler.h"
#include "definitionfixture.h"
#include "model/areas/areaobject.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace ProjectFileFixture {

QString fixturePath(const QString &name)
{
    return QStringLiteral(ZW_TEST_DATA_DIR "/files/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened looks the same as an empty one to the caller.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList fileLines(const QString &path, bool scrambled)
{
    QStringList lines;
    // Splitting keeps empty pieces, so blank lines hold their index and a line end at the very end
    // adds one empty last entry.
    const QList<QByteArray> raw = readBytes(path).split('\n');
    for (int i = 0; i < raw.size(); ++i) {
        // The trailer's digits are stored unscrambled. They are recognised only as a last piece of
        // exactly four bytes, so with 7 pieces just index 6 can qualify; a line end after them
        // would make the last piece empty.
        const bool digits = i == raw.size() - 1 && raw.at(i).size() == 4;
        const QByteArray line = scrambled && !digits ? descrambleLine(lineScramblerKeyBytes(), raw.at(i)) : raw.at(i);
        lines.append(QString::fromLatin1(line));
    }
    return lines;
}

Reports::Reports(ISafetyProjectFile *file)
    : m_errors(new QSignalSpy(file, &ISafetyProjectFile::onErrorDetected))
    , m_notValid(new QSignalSpy(file, &ISafetyProjectFile::onNotValidMode))
{
}

Reports::~Reports()
{
    delete m_errors;
    delete m_notValid;
}

QList<int> Reports::codes() const
{
    QList<int> codes;
    // Each entry of the spy is the argument list of one signal, in the order sent; the response is
    // its first argument.
    for (const QList<QVariant> &arguments : *m_errors)
        codes.append(arguments.at(0).value<FileErrorResponse>().code);
    return codes;
}

QStringList Reports::messages() const
{
    QStringList messages;
    for (const QList<QVariant> &arguments : *m_errors)
        messages.append(arguments.at(0).value<FileErrorResponse>().message);
    return messages;
}

int Reports::notValidCount() const
{
    return m_notValid->count();
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

namespace {

QJsonArray onDelayModel(int count)
{
    // onDelayCount reads the count back along this same path, values then items_count, so both
    // have to change together.
    return QJsonArray{ QJsonObject{ { "name", "OnDelay" }, { "default_value", 2 },
                                    { "values", QJsonObject{ { "items_count", count } } } } };
}

} // namespace

bool writeMasterSlaveProfile(const QString &folder, bool check60ms)
{
    const QDir dir(folder);
    const auto dataFile = [](int count) { return QJsonDocument(QJsonObject{ { "Data", onDelayModel(count) } }).toJson(); };
    // Each file names the next: product P gives the folder, versionFile V0 gives P/V0.set, and its
    // skipCountFile entries give Single for response type 0 and MasterSlave for type 1. The chain
    // stops at the first file that fails.
    return writeDefinitionFile(dir.filePath("SensorList.set"), R"({"sensor_models": [{"value": 0, "product": "P"}], "default_model": 0})")
        && writeDefinitionFile(dir.filePath("P/VersionList.set"), R"({"version_settings": {"versions": [{"value": 0, "versionFile": "V0"}]}})")
        && writeDefinitionFile(dir.filePath("P/V0.set"), QByteArray(R"({"ResponseTime": {"MS60msCheck": )")
                                   + (check60ms ? "true" : "false") + R"(, "Times": [
               {"ResponseType": 0, "Files": [{"skipCount": 0, "skipCountFile": "Single"}]},
               {"ResponseType": 1, "Files": [{"skipCount": 0, "skipCountFile": "MasterSlave"}]}]}})")
        && writeDefinitionFile(dir.filePath("P/Single.set"), dataFile(31))
        && writeDefinitionFile(dir.filePath("P/MasterSlave.set"), dataFile(4));
}

MasterSlaveProfile::MasterSlaveProfile(bool check60ms)
{
    m_written = m_folder.isValid() && writeMasterSlaveProfile(m_folder.path(), check60ms);
    // An existing manager is dropped before the folder changes, so that the next one starts with
    // the override.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(m_folder.path());
}

MasterSlaveProfile::~MasterSlaveProfile()
{
    // This body runs before m_folder is destroyed, so the manager is gone before its folder is
    // removed.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

int onDelayCount(const AreaObject &area)
{
    int count = -1;
    for (int i = 0; i < area.regionCount(AreaObject::AllRegions); ++i) {
        const RegionObject *region = area.regionObjectAt(i);
        // Disabled regions and those without a model are passed over, so they cannot cause a
        // mismatch.
        if (!region || !region->isEnabled() || region->parametersModel().isEmpty())
            continue;
        const int own = region->parametersModel().at(0).toObject().value("values").toObject().value("items_count").toInt(-1);
        // Here -1 means no count yet. Regions with 31 and 31 give 31, while 31 followed by 4 ends
        // with -1.
        if (count != -1 && own != count)
            return -1;
        count = own;
    }
    return count;
}

} // namespace ProjectFileFixture
