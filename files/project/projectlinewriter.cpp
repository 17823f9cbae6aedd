/*
 * Key lines are put together here and go through line(), which drops them after a refusal or a
 * stopped sink and otherwise hands them to the sink or the list. acceptText() and require() set
 * the refusal, so they have to run before the line is added, as keyText() does. Plain keyValue()
 * checks nothing, so free text belongs in keyText().
 */
#include "files/project/projectlinewriter.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Line ends are named in words because they would not show inside the quoted message.
QString describe(QChar c)
{
    if (c == QLatin1Char('\n'))
        return QStringLiteral("a line feed");
    if (c == QLatin1Char('\r'))
        return QStringLiteral("a carriage return");
    return QStringLiteral("\"%1\"").arg(c);
}

} // namespace

QString ProjectLineWriter::keyValueSeparators()
{
    return QStringLiteral("=\n\r");
}

ProjectLineWriter::ProjectLineWriter(Sink sink)
    : m_sink(std::move(sink))
{
}

void ProjectLineWriter::line(const QString &text)
{
    if (isRefused() || m_stopped)
        return;
    if (m_sink)
        m_stopped = !m_sink(text);
    else
        m_lines.append(text);
}

void ProjectLineWriter::keyValue(const QString &key, const QString &value)
{
    line(key + QLatin1Char('=') + value);
}

void ProjectLineWriter::keyValue(const QString &key, qint64 value)
{
    keyValue(key, QString::number(value));
}

void ProjectLineWriter::keyFlag(const QString &key, bool value)
{
    keyValue(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ProjectLineWriter::keyText(const QString &key, const QString &value)
{
    if (!acceptText(key, value, keyValueSeparators()))
        return false;
    keyValue(key, value);
    // True tells only that the text was accepted; a sink failing on this very line shows in
    // isStopped().
    return true;
}

bool ProjectLineWriter::acceptText(const QString &name, const QString &text, const QString &forbidden)
{
    if (isRefused() || m_stopped)
        return false;
    if (!fitsLatin1(text)) {
        m_refusal = QCoreApplication::translate("ProjectLineWriter",
            "\"%1\" holds characters that a project file cannot store; use Latin-1 characters only.")
                        .arg(name);
        return false;
    }
    for (const QChar c : forbidden) {
        if (text.contains(c)) {
            m_refusal = QCoreApplication::translate("ProjectLineWriter",
                "\"%1\" holds %2, which a project file cannot store.")
                            .arg(name, describe(c));
            return false;
        }
    }
    return true;
}

bool ProjectLineWriter::require(bool condition, const QString &message)
{
    if (isRefused() || m_stopped)
        return false;
    // The message must not be empty, since isRefused() goes by the stored text alone.
    if (!condition)
        m_refusal = message;
    return condition;
}

bool ProjectLineWriter::fitsLatin1(const QString &text)
{
    // Area texts run to tens of thousands of characters: the characters are combined a block at a
    // time without a branch each, which the compiler turns into vector instructions.
    const ushort *chars = text.utf16();
    const int size = text.size();
    constexpr int Block = 1024;
    for (int start = 0; start < size; start += Block) {
        // Comparing the difference avoids an overflow of start + Block near the largest int. With
        // size 1500 the second block ends at 1500, not 2048.
        const int end = size - start < Block ? size : start + Block;
        ushort combined = 0;
        for (int i = start; i < end; ++i)
            combined |= chars[i];
        // The combined value exceeds 0xFF exactly when some character does, as only a bit above
        // the low eight can lift it: 0x41 | 0x20AC gives 0x20ED.
        if (combined > 0xFF)
            return false;
    }
    return true;
}
