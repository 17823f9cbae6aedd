/*
 * Keeps one JSON object and derives the application's name, version and rendering choice from it
 * on each call, so a changed file shows only after another read().
 */
#include "model/definitions/startupconfiguration.h"

#include "model/definitions/configurationreader.h"

#include <QJsonValue>

StartupConfiguration::StartupConfiguration(const QJsonObject &config)
    : m_config(config)
{
}

StartupConfiguration StartupConfiguration::read()
{
    return read(configFilePath());
}

StartupConfiguration StartupConfiguration::read(const QString &path)
{
    return StartupConfiguration(readJsonFile(path));
}

QString StartupConfiguration::applicationName() const
{
    QString name = QLatin1String(baseApplicationName);
    const QJsonValue flavor = m_config.value(QStringLiteral("flavor"));
    if (flavor.isString() && !flavor.toString().isEmpty())
        name += QStringLiteral(" For ") + flavor.toString();
    return name;
}

QString StartupConfiguration::applicationVersion() const
{
    // Only an object without any key gets the default version; one that holds just "flavor" gives
    // an empty text.
    if (isEmpty())
        return QLatin1String(defaultApplicationVersion);
    return m_config.value(QStringLiteral("version")).toString();
}

bool StartupConfiguration::softwareRender() const
{
    // toBool() converts nothing, so the text "true" or the number 1 gives false.
    return m_config.value(QStringLiteral("software_render")).toBool(false);
}
