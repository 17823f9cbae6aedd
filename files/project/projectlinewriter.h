#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Collects the lines of the sections of a project file before they are written, and refuses a
// text the file could not give back unchanged: a character outside Latin-1, or a character the
// reader splits at. The first refusal is kept with a message naming the key; lines added after
// a refusal are dropped, so nothing of a refused configuration reaches the file.
//
// With a sink, every accepted line is handed to it at once instead of being collected; a sink
// that returns false stops the lines that follow, as a refusal does.
class ProjectLineWriter
{
public:
    using Sink = std::function<bool(const QString &line)>;

    ProjectLineWriter() = default;
    explicit ProjectLineWriter(Sink sink);

    // Characters a text value of a key line may not hold: the key separator and line ends.
    static QString keyValueSeparators();

    void line(const QString &text);
    void keyValue(const QString &key, const QString &value);
    void keyValue(const QString &key, qint64 value);
    void keyFlag(const QString &key, bool value);
    // A key line with a free text; refused when the text cannot be read back as it is.
    bool keyText(const QString &key, const QString &value);
    // Refuses (and returns false) when the text holds a character outside Latin-1 or one of the
    // forbidden characters; name is the key the message names.
    bool acceptText(const QString &name, const QString &text, const QString &forbidden);

    // Refuses with the given message unless the condition holds.
    bool require(bool condition, const QString &message);

    bool isRefused() const { return !m_refusal.isEmpty(); }
    // True once the sink has returned false.
    bool isStopped() const { return m_stopped; }
    QString refusal() const { return m_refusal; }
    QStringList lines() const { return m_lines; }

    static bool fitsLatin1(const QString &text);

private:
    QStringList m_lines;
    QString m_refusal;
    Sink m_sink;
    bool m_stopped = false;
};
