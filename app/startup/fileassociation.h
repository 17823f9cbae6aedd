#pragma once

#include <QString>
#include <QStringList>

// What the desktop learns about the application so that it offers it for project and
// measurement files.
struct FileAssociation
{
    // The name the desktop shows for the application.
    QString displayName;
    // The executable's full path; the entries are named after its file name.
    QString executablePath;
    // The file kinds, each with its leading full stop (".rwm").
    QStringList suffixes;
};

// Registers the application for the suffixes in the current user's desktop settings. Each
// platform has its own writer, chosen at build time (fileassociation_<platform>.cpp). Existing
// entries are overwritten and nothing is removed. False when a write failed; the application
// starts normally all the same.
bool registerFileAssociation(const FileAssociation &association);
