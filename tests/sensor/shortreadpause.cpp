/*
 * Copies a folder tree file by file, rewriting one number in the encoded .set files that name it,
 * and makes PluginsManager read the copy. `install` asks a fresh PluginsManager for the shipped
 * folder, passes it to `copyDefinitions` and sets the override only if at least one file changed.
 * It destroys the current instance on the way, so pointers to it must not be kept across the call.
 */
#include "shortreadpause.h"

#include "model/definitions/definitionfilecipher.h"
#include "model/definitions/pluginsmanager.h"
#include "zwkeys.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ShortReadPause {

int copyDefinitions(const QString &from, const QString &to)
{
    const DefinitionFileCipher cipher(ZwKeys::definitionFileKey);
    const QRegularExpression pause(QStringLiteral("(\"EtherConnectedReadIntervalWaitTime\"\\s*:\\s*)\\d+"));
    int changed = 0;
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + source.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return -1;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return -1;
        QByteArray bytes = in.readAll();
        const QByteArray payload = source.endsWith(QLatin1String(".set")) ? cipher.readDefinitionFile(source) : QByteArray();
        if (payload.contains("EtherConnectedReadIntervalWaitTime")) {
            QString text = QString::fromUtf8(payload);
            // With a pause of 5 the replacement text is "\15". The pattern has a single group, so
            // this reads as group 1, the key and colon, followed by the digit 5.
            text.replace(pause, QStringLiteral("\\1%1").arg(milliseconds));
            bytes = cipher.encodeFile(text.toUtf8(), DefinitionFileCipher::Compressed | DefinitionFileCipher::Digest, 0x42);
            ++changed;
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return -1;
    }
    return changed;
}

bool install(QString *error)
{
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QStringLiteral("no temporary folder: %1").arg(folder.errorString());
        return false;
    }
    // Destroyed before the lookup so that an earlier override does not decide the folder, and
    // again after it so that the next instance is built with the new one.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
    const QString shipped = PluginsManager::instance()->pluginsFolder();
    PluginsManager::destroyInstance();
    const int changed = copyDefinitions(shipped, folder.path());
    if (changed <= 0) {
        *error = changed < 0 ? QStringLiteral("the definitions of %1 could not be copied").arg(shipped)
                             : QStringLiteral("no definition file of %1 names the read pause").arg(shipped);
        return false;
    }
    PluginsManager::setPluginsFolderOverride(folder.path());
    return true;
}

} // namespace ShortReadPause
