#pragma once

#include <QHash>
#include <QString>

// The names under which the project file's sections and keys are looked up, and the texts that
// stand in the file for them. Built once; a name that is not in a map yields an empty text.
class ProjectFileMaps
{
public:
    static const QHash<QString, QString> &sections();
    static const QHash<QString, QString> &keys();
    // The key and the section header of a name, as the files spell them; empty for an unknown name.
    static QString key(const char *name);
    static QString section(const char *name);
};
