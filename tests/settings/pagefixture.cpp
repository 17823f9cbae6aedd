/*
 * Builds a temporary plugins folder of enciphered definition files, so that page tests run on
 * definitions of their own. The constructor writes one file per version, then the two lists that
 * lead to them, and points PluginsManager at the folder; select() makes one version current, and
 * the destructor takes the redirection back. The manager is shared by the whole process, so only
 * one fixture should be alive at a time.
 */
#include "pagefixture.h"

#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/pluginsmanager.h"
#include "zwkeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace {

bool writeEnciphered(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray bytes = DefinitionFileCipher(ZwKeys::definitionFileKey).encodeFile(text, 5, 0x42);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

PagePlugins::PagePlugins(const QList<QByteArray> &versions)
{
    if (!m_folder.isValid())
        return;
    QByteArray list = R"({"version_settings": {"versions": [)";
    for (int i = 0; i < versions.size(); ++i) {
        list += (i ? "," : "") + QByteArray(R"({"value": )") + QByteArray::number(i) + R"(, "versionFile": "V)"
            + QByteArray::number(i) + "\"}";
        // List entry and file name share the index: versions[1] is listed as "V1" and stored as
        // P0/V1.set.
        if (!writeEnciphered(m_folder.filePath(QStringLiteral("P0/V%1.set").arg(i)), versions.at(i)))
            return;
    }
    list += "]}}";
    m_valid = writeEnciphered(m_folder.filePath(QStringLiteral("SensorList.set")),
                              R"({"sensor_models": [{"value": 0, "product": "P0"}], "default_model": 0})")
        && writeEnciphered(m_folder.filePath(QStringLiteral("P0/VersionList.set")), list);
    // The old instance goes first, so that the next instance() call meets the new folder.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(m_folder.path());
}

PagePlugins::~PagePlugins()
{
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

void PagePlugins::select(int version) const
{
    PluginsManager::instance()->setModelAndVersion(0, version);
}

bool PagePlugins::addProductFile(const QString &name, const QByteArray &text)
{
    return writeEnciphered(m_folder.filePath(QStringLiteral("P0/%1.set").arg(name)), text);
}
