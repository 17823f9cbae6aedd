#pragma once

#include <QString>
#include <QStringList>

// Replaces two files of one folder together: both are written under temporary names beside
// their targets (keeping each target's suffix, so that writers choosing by suffix still
// choose right), and the targets are replaced only when both are complete. When anything
// fails, the old files stay as they were and no temporary file remains.
class FilePairReplacement
{
public:
    FilePairReplacement(const QString &first, const QString &second);
    ~FilePairReplacement();

    FilePairReplacement(const FilePairReplacement &) = delete;
    FilePairReplacement &operator=(const FilePairReplacement &) = delete;

    // Reserves the two temporary names; false when the folder takes no file.
    bool prepare();
    // Where the file of target 0 or 1 is to be written until the commit.
    QString temporaryPath(int index) const { return m_temporaries.value(index); }
    // Moves both written files over their targets, or leaves everything as it was. A target
    // that exists as anything but a file is never replaced.
    bool commit();

private:
    static QString reserveName(const QString &target, const QString &kind);
    void removeTemporaries();

    QStringList m_targets;
    QStringList m_temporaries;
};
