#include "model/definitions/pluginloader.h"

#include "model/definitions/definitionfilecipher.h"
#include "zwkeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstring>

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
    Expansion expansion;
    expansion.loadedFile = path;
    expansion.loadedFilePending = true;
    expansion.filesRead = 1;
    const QByteArray text = expand(data, directory, expansion);
    m_lastFilesRead = expansion.filesRead;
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
    // Slashes are rare in definition texts: looking for one byte at a time is far cheaper than
    // searching for the two-byte marker.
    const char *const end = text.constData() + text.size();
    const char *from = text.constData();
    const char *at = from;
    while (at < end) {
        const auto *slash = static_cast<const char *>(std::memchr(at, '/', size_t(end - at)));
        if (!slash || slash + 1 == end)
            break;
        if (slash[1] != '/') {
            at = slash + 1;
            continue;
        }
        result.append(from, int(slash - from));
        const auto *feed = static_cast<const char *>(std::memchr(slash + 2, '\n', size_t(end - slash - 2)));
        if (!feed)
            return result;
        from = at = feed; // the line feed stays
    }
    result.append(from, int(end - from));
    return result;
}

QByteArray PluginLoader::expandIncludes(const QByteArray &text, const QString &directory) const
{
    Expansion expansion;
    const QByteArray result = expand(text, directory, expansion);
    m_lastFilesRead = expansion.filesRead;
    return result;
}

QString PluginLoader::suffix()
{
    return QStringLiteral("set");
}

QByteArray PluginLoader::expand(const QByteArray &text, const QString &directory, Expansion &expansion) const
{
    const QByteArray source = stripComments(text);
    QByteArray result;
    result.reserve(source.size());
    int from = 0;
    for (;;) {
        const int f = source.indexOf(directiveStart, from);
        if (f < 0) {
            result.append(source.constData() + from, source.size() - from);
            return result;
        }
        result.append(source.constData() + from, f - from);
        const int nameStart = f + directiveStart.size();
        const int g = source.indexOf(')', nameStart);
        if (g < 0) {
            // No closing bracket: the directive has no name; drop its opening text.
            from = nameStart;
            continue;
        }
        const QString name = QString::fromUtf8(source.constData() + nameStart, g - nameStart);
        // The inserted text is fully expanded and the search goes on after the directive, so
        // an inserted text that completes a directive with the text before it stays text.
        result.append(expandedFile(QStringLiteral("%1/%2.%3").arg(directory, name, suffix()), expansion));
        from = g + 1;
    }
}

QByteArray PluginLoader::expandedFile(const QString &path, Expansion &expansion) const
{
    // No file name holds a NUL character; such a name names no file.
    if (path.contains(QChar(0)))
        return emptyObject;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return emptyObject;
    const QString canonical = info.canonicalFilePath();
    if (expansion.loadedFilePending) {
        expansion.loadedFilePending = false;
        expansion.openFiles.prepend(QFileInfo(expansion.loadedFile).canonicalFilePath());
    }
    if (expansion.openFiles.contains(canonical) || expansion.openFiles.size() >= maxIncludeDepth)
        return emptyObject;

    // The includes of a file resolve against the folder it was named in, which for a file
    // reached through links differs from its canonical folder: the same file named from two
    // folders is two expansions.
    const QString folder = info.absolutePath();
    const QString expansionKey = canonical + QChar(0) + folder;
    auto known = expansion.expanded.constFind(expansionKey);
    if (known == expansion.expanded.constEnd()) {
        expansion.openFiles.append(canonical);
        ++expansion.filesRead;
        const QByteArray text = expand(readFile(path), folder, expansion);
        expansion.openFiles.removeLast();
        known = expansion.expanded.insert(expansionKey, text);
    }
    if (expansion.insertedSize + known->size() > maxExpandedSize)
        return emptyObject;
    expansion.insertedSize += known->size();
    return *known;
}
