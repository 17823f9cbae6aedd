#include "model/definitions/configurationreader.h"

#include "model/definitions/pluginloader.h"

#include <QCoreApplication>

namespace {

// The shell reads these files at start-up, before its event loop runs; no events are
// processed while they are read.
class QuietLoader : public PluginLoader
{
public:
    QuietLoader() { setProcessEvents(false); }
};

} // namespace

QString definitionFileSuffix()
{
    return PluginLoader::suffix();
}

QString configFilePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config.") + definitionFileSuffix();
}

QByteArray readDefinitionBytes(const QString &path)
{
    return QuietLoader().readFile(path);
}

QByteArray removeComments(const QByteArray &bytes)
{
    return PluginLoader::stripComments(bytes);
}

QByteArray expandIncludes(const QByteArray &bytes, const QString &baseFolder)
{
    return QuietLoader().expandIncludes(bytes, baseFolder);
}

QJsonObject readJsonFile(const QString &path)
{
    return QuietLoader().load(path);
}
