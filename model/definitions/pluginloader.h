#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

// Reads one definition file: plain when its path ends in "txt", deciphered otherwise;
// "//" line comments removed; "include(name)" directives replaced by the expanded content
// of name.set in the including file's folder; then parsed as a JSON object. Any failure
// ends as an empty object.
class PluginLoader : public QObject
{
    Q_OBJECT

public:
    // Includes nested deeper than this are replaced by "{}", as are include cycles.
    static constexpr int maxIncludeDepth = 16;
    // Within one load or expansion each included file is read and expanded once; once the
    // included text inserted so far would pass this size, further includes become "{}".
    static constexpr int maxExpandedSize = 16 * 1024 * 1024;

    explicit PluginLoader(QObject *parent = nullptr);

    QJsonObject load(const QString &path) const;
    QByteArray readFile(const QString &path) const;
    static QByteArray stripComments(const QByteArray &text);
    QByteArray expandIncludes(const QByteArray &text, const QString &directory) const;
    static QString suffix();

    // Whether reading a file first lets pending events run (once per file). Off while the
    // product profile is being built for the first time.
    void setProcessEvents(bool enabled) { m_processEvents = enabled; }
    bool processesEvents() const { return m_processEvents; }

    // Files read by the last load or expansion (the file itself included for a load).
    int lastFilesRead() const { return m_lastFilesRead; }

private:
    struct Expansion {
        QStringList openFiles;
        // A loaded file's own canonical path matters only against include cycles: it is looked
        // up (and opens openFiles) when the file's first include is reached.
        QString loadedFile;
        bool loadedFilePending = false;
        QHash<QString, QByteArray> expanded; // by canonical path and the folder it was named in
        qint64 insertedSize = 0;
        int filesRead = 0;
    };

    QByteArray expand(const QByteArray &text, const QString &directory, Expansion &expansion) const;
    QByteArray expandedFile(const QString &path, Expansion &expansion) const;

    bool m_processEvents = true;
    mutable int m_lastFilesRead = 0;
};
