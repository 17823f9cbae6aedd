/*
 * Replaces two files as a pair, so that a failure on the way puts the old ones back. prepare
 * reserves a temporary file beside each target, and commit moves the old files aside, renames the
 * temporaries into place and then deletes the old files. Temporaries that were not committed are
 * removed by the destructor.
 */
#include "workflow/transmit/filepairreplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

FilePairReplacement::FilePairReplacement(const QString &first, const QString &second)
    : m_targets{first, second}
{
}

FilePairReplacement::~FilePairReplacement()
{
    removeTemporaries();
}

QString FilePairReplacement::reserveName(const QString &target, const QString &kind)
{
    const QFileInfo info(target);
    // ".<base>.<random>.<kind>.<suffix>": hidden, unique, and with the target's suffix.
    QTemporaryFile file(QStringLiteral("%1/.%2.XXXXXX.%3.%4")
                            .arg(info.absolutePath(), info.completeBaseName(), kind, info.suffix()));
    // The empty file has to outlive this object, since it keeps the name reserved.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    file.close();
    return file.fileName();
}

bool FilePairReplacement::prepare()
{
    removeTemporaries();
    for (const QString &target : qAsConst(m_targets)) {
        const QString name = reserveName(target, QStringLiteral("new"));
        if (name.isEmpty()) {
            removeTemporaries();
            return false;
        }
        m_temporaries.append(name);
    }
    return true;
}

void FilePairReplacement::removeTemporaries()
{
    for (const QString &name : qAsConst(m_temporaries))
        QFile::remove(name);
    m_temporaries.clear();
}

bool FilePairReplacement::commit()
{
    // Fails without a successful prepare, and also on a second commit, as success empties the
    // list.
    if (m_temporaries.size() != m_targets.size())
        return false;
    for (const QString &target : qAsConst(m_targets)) {
        const QFileInfo info(target);
        // A dangling link does not count as existing, hence the separate link test. Nothing has
        // been moved yet.
        if ((info.exists() || info.isSymLink()) && !info.isFile()) {
            removeTemporaries();
            return false;
        }
    }

    // The old files step aside first, so that a failure on the way can put them back.
    QStringList backups;
    QStringList placed;
    auto rollBack = [&]() {
        for (const QString &target : qAsConst(placed))
            QFile::remove(target);
        // Entries match the targets by index. If moving the second target aside fails, backups
        // holds one entry and only the first file is renamed back.
        for (int i = 0; i < backups.size(); ++i) {
            if (!backups.at(i).isEmpty())
                QFile::rename(backups.at(i), m_targets.at(i));
        }
        removeTemporaries();
        return false;
    };
    for (const QString &target : qAsConst(m_targets)) {
        if (!QFileInfo::exists(target)) {
            // An empty entry keeps the indexes aligned and marks that there is nothing to restore.
            backups.append(QString());
            continue;
        }
        const QString backup = reserveName(target, QStringLiteral("old"));
        // QFile::rename does not overwrite, so the reserved placeholder must go first.
        if (backup.isEmpty() || !QFile::remove(backup) || !QFile::rename(target, backup)) {
            if (!backup.isEmpty())
                QFile::remove(backup);
            return rollBack();
        }
        backups.append(backup);
    }
    for (int i = 0; i < m_targets.size(); ++i) {
        if (!QFile::rename(m_temporaries.at(i), m_targets.at(i)))
            return rollBack();
        placed.append(m_targets.at(i));
    }
    m_temporaries.clear();
    for (const QString &backup : qAsConst(backups)) {
        if (!backup.isEmpty())
            QFile::remove(backup);
    }
    return true;
}
