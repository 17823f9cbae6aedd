#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The definition-file reader in the form the application shell uses for config.set and the
// profile files. Every function goes through PluginLoader, so both read the same grammar
// with the same transform and key.

QString definitionFileSuffix();
QString configFilePath();
QByteArray readDefinitionBytes(const QString &path);
QByteArray removeComments(const QByteArray &bytes);
QByteArray expandIncludes(const QByteArray &bytes, const QString &baseFolder);
QJsonObject readJsonFile(const QString &path);
