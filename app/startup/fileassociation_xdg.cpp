#include "app/startup/fileassociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

// The freedesktop form: a desktop entry under "applications" and a shared-mime-info package
// under "mime/packages" in the user's data folder. Nothing is run afterwards; the desktop picks
// the files up on its own.

namespace {

QString userDataFolder()
{
    // Per the base-directory rules a relative value is ignored.
    const QString configured = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// A MIME subtype keeps letters, digits and a few marks; anything else becomes "-".
QString mimeToken(const QString &text)
{
    QString token;
    for (const QChar c : text) {
        const bool kept = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == QLatin1Char('.')
            || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('_');
        token += kept ? c.toLower() : QLatin1Char('-');
    }
    return token;
}

QString mimeType(const QString &name, const QString &suffix)
{
    QString kind = suffix;
    if (kind.startsWith(QLatin1Char('.')))
        kind.remove(0, 1);
    return QStringLiteral("application/x-%1-%2").arg(mimeToken(name), mimeToken(kind));
}

// Escapes of a desktop-entry string value.
QString escapeValue(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '\n': escaped += QLatin1String("\\n"); break;
        case '\t': escaped += QLatin1String("\\t"); break;
        case '\r': escaped += QLatin1String("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The executable as one quoted argument of "Exec": inside the quotes '"', '`', '$' and '\' take
// a backslash, so that no character of the path is read as shell syntax or a field code; a
// per cent sign is doubled.
QString quotedProgram(const QString &path)
{
    QString quoted(QLatin1Char('"'));
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QByteArray desktopEntry(const FileAssociation &association, const QString &name)
{
    QString types;
    for (const QString &suffix : association.suffixes)
        types += mimeType(name, suffix) + QLatin1Char(';');
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2 %f\n"
                                        "MimeType=%3\n"
                                        "NoDisplay=true\n"
                                        "Terminal=false\n")
                             .arg(escapeValue(association.displayName),
                                  escapeValue(quotedProgram(association.executablePath)), types);
    return text.toUtf8();
}

QByteArray mimePackage(const FileAssociation &association, const QString &name)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    for (const QString &suffix : association.suffixes) {
        xml.writeStartElement(QStringLiteral("mime-type"));
        xml.writeAttribute(QStringLiteral("type"), mimeType(name, suffix));
        xml.writeTextElement(QStringLiteral("comment"),
                             QStringLiteral("%1 file (*%2)").arg(association.displayName, suffix));
        xml.writeEmptyElement(QStringLiteral("glob"));
        xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + suffix);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

// Writes the file only when its content differs, through a temporary file beside it.
bool writeWhenChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The few bytes wait in the file's buffer, and commit() would put a cut file in place of
    // the old one when writing them fails: they are flushed and checked first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool registerFileAssociation(const FileAssociation &association)
{
    const QString name = QFileInfo(association.executablePath).fileName();
    if (name.isEmpty())
        return false;
    const QString data = userDataFolder();
    const bool entryWritten = writeWhenChanged(QStringLiteral("%1/applications/%2.desktop").arg(data, name),
                                               desktopEntry(association, name));
    const bool packageWritten = writeWhenChanged(QStringLiteral("%1/mime/packages/%2.xml").arg(data, name),
                                                 mimePackage(association, name));
    return entryWritten && packageWritten;
}
