/*
 * Starts one poppler command-line program per query, waits for it and picks values out of the text
 * it prints. pageCount() and pageSize() read one labelled line of pdfinfo through infoValue(); the
 * other queries parse a whole output themselves. A failed run leaves its message in one string
 * shared by the queries, which a later success does not clear, so error() tells something only
 * right after a failure.
 */
#include "pdftools.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString lastError;

// Sets ok only if the program ended in time, without crashing and with exit code 0; the output
// comes back in either case, so callers must test ok.
QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(TestWaits::programMs) && process.exitStatus() == QProcess::NormalExit
          && process.exitCode() == 0;
    if (!*ok)
        lastError = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError())
                    + process.errorString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoValue(const QString &file, const QString &key)
{
    bool ok = false;
    const QString info = run(QStringLiteral("pdfinfo"), {file}, &ok);
    if (!ok)
        return QString();
    // The key enters the pattern unescaped, so it must hold no regex characters.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

} // namespace

int PdfTools::pageCount(const QString &file)
{
    bool ok = false;
    // A failed pdfinfo gives an empty string, which toInt() rejects, hence -1.
    const int pages = infoValue(file, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QSizeF PdfTools::pageSize(const QString &file)
{
    // "595.276 x 841.89 pts (A4)"
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"))
            .match(infoValue(file, QStringLiteral("Page size")));
    if (!match.hasMatch())
        return QSizeF();
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QString PdfTools::text(const QString &file, int firstPage, int lastPage)
{
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    // The final "-" sends the text to standard output instead of a file.
    arguments << file << QStringLiteral("-");
    bool ok = false;
    const QString text = run(QStringLiteral("pdftotext"), arguments, &ok);
    return ok ? text : QString();
}

QList<PdfTools::Font> PdfTools::fonts(const QString &file)
{
    bool ok = false;
    const QStringList lines = run(QStringLiteral("pdffonts"), {file}, &ok).split(QLatin1Char('\n'));
    // Index 2 skips the column titles and the rule below them.
    QList<Font> result;
    // name type encoding emb sub uni object ID; the type may hold blanks ("CID TrueType"), so
    // the fields are read from the right.
    for (int index = 2; ok && index < lines.size(); ++index) {
        const QStringList fields = lines.at(index).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 7)
            continue;
        Font font;
        font.name = fields.first();
        // The object ID takes two fields: "F CID TrueType Identity-H yes yes yes 12 0" has 9
        // fields, and field 9 - 5 = 4 is emb.
        font.embedded = fields.at(fields.size() - 5) == QLatin1String("yes");
        result.append(font);
    }
    return result;
}

QList<QSize> PdfTools::images(const QString &file)
{
    bool ok = false;
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}, &ok)
                                  .split(QLatin1Char('\n'));
    QList<QSize> result;
    // page num type width height color ...; soft masks of a picture are listed as "smask".
    for (int index = 2; ok && index < lines.size(); ++index) {
        const QStringList fields = lines.at(index).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() < 5 || fields.at(2) != QLatin1String("image"))
            continue;
        result.append(QSize(fields.at(3).toInt(), fields.at(4).toInt()));
    }
    return result;
}

QString PdfTools::error()
{
    return lastError;
}
