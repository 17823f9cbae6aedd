#include "model/definitions/pluginloader.h"

#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

const QByteArray directiveStart = QByteArrayLiteral("include(");
const QByteArray emptyObject = QByteArrayLiteral("{}");

} // namespace

PluginLoader::PluginLoader(QObject *parent)
    : QObject(parent)
{
}

QJsonObject PluginLoader::load(const QString &path) const
{
    const QByteArray data = readFile(path);
    const QString directory = QFileInfo(path).absolutePath();
    QStringList openFiles{QFileInfo(path).canonicalFilePath()};
    const QByteArray text = expand(data, directory, openFiles);
    return QJsonDocument::fromJson(text).object();
}

QByteArray PluginLoader::readFile(const QString &path) const
{
    if (m_processEvents && QCoreApplication::instance())
        QCoreApplication::processEvents();

    if (path.endsWith(QLatin1String("txt"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }
    return DefinitionFileCipher(ZwKeys::definitionFileKey).readDefinitionFile(path);
}

QByteArray PluginLoader::stripComments(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size());
    int from = 0;
    for (;;) {
        const int a = text.indexOf("//", from);
        if (a < 0) {
            result.append(text.constData() + from, text.size() - from);
            return result;
        }
        result.append(text.constData() + from, a - from);
        const int b = text.indexOf('\n', a);
        if (b < 0)
            return result;
        from = b; // the line feed stays
    }
}

QByteArray PluginLoader::expandIncludes(const QByteArray &text, const QString &directory) const
{
    QStringList openFiles;
    return expand(text, directory, openFiles);
}

QString PluginLoader::suffix()
{
    return QStringLiteral("set");
}

QByteArray PluginLoader::expand(const QByteArray &text, const QString &directory, QStringList &openFiles) const
{
    QByteArray result = stripComments(text);
    int searchFrom = 0;
    for (;;) {
        const int f = result.indexOf(directiveStart, searchFrom);
        if (f < 0)
            return result;
        const int nameStart = f + directiveStart.size();
        const int g = result.indexOf(')', nameStart);
        if (g < 0) {
            // No closing bracket: the directive has no name; drop its opening text.
            result.remove(f, directiveStart.size());
            searchFrom = f;
            continue;
        }
        const QString name = QString::fromUtf8(result.constData() + nameStart, g - nameStart);
        result.remove(f, g - f + 1);

        const QString path = QStringLiteral("%1/%2.%3").arg(directory, name, suffix());
        const QFileInfo info(path);
        QByteArray inserted = emptyObject;
        if (info.exists() && info.isFile()) {
            const QString canonical = info.canonicalFilePath();
            if (!openFiles.contains(canonical) && openFiles.size() < maxIncludeDepth) {
                openFiles.append(canonical);
                inserted = expand(readFile(path), info.absolutePath(), openFiles);
                openFiles.removeLast();
            }
        }
        result.insert(f, inserted);
        // The inserted text is fully expanded; searching on after it keeps the work bounded
        // even when it happens to complete a directive with the text before it.
        searchFrom = f + inserted.size();
    }
}
