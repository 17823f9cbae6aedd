#pragma once

#include <QByteArray>
#include <QString>

// Writes definition files for tests: enciphered with the build's key unless the name ends
// in "txt". Creates missing folders. Returns false when the file cannot be written.
bool writeDefinitionFile(const QString &path, const QByteArray &text, int flags = 5);
