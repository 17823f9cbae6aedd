#pragma once

#include <QByteArray>
#include <QString>

// Writes a definition file as the build writes them: enciphered unless the name ends in "txt".
bool writeDefinitionFile(const QString &path, const QByteArray &text);
