/*
 * Writes the application's name, file suffixes and open command under one registry key named after
 * the executable, using nested QSettings groups as subkeys.
 */
#include "app/startup/fileassociation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

// The per-user application entry of the Windows registry.
bool registerFileAssociation(const FileAssociation &association)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\Applications\\")
        + QFileInfo(association.executablePath).fileName();
    QSettings settings(key, QSettings::NativeFormat);
    settings.setValue(QStringLiteral("FriendlyAppName"), association.displayName);
    settings.beginGroup(QStringLiteral("SupportedTypes"));
    for (const QString &suffix : association.suffixes)
        settings.setValue(suffix, QString(QLatin1String("")));
    // Closed here so that "shell" becomes a sibling of "SupportedTypes", not its child.
    settings.endGroup();
    settings.beginGroup(QStringLiteral("shell"));
    settings.beginGroup(QStringLiteral("open"));
    settings.setValue(QStringLiteral("FriendlyAppName"), association.displayName);
    settings.beginGroup(QStringLiteral("Command"));
    // The name "." stands for the key's default value. Quotes keep paths with spaces whole: "C:\My
    // Apps\a.exe" "%1".
    settings.setValue(QStringLiteral("."), QLatin1Char('"') + QDir::toNativeSeparators(association.executablePath)
                          + QStringLiteral("\" \"%1\""));
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
    // Writes pending changes out, so that the status covers them.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
