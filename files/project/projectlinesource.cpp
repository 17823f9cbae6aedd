/*
 * Section reading is built on virtual calls that a subclass supplies: forEachSectionLine positions
 * the file with findSection and then pulls lines, and forEachKey wraps it to split them.
 */
#include "files/project/projectlinesource.h"

#include <QStringList>

ProjectLineSource::~ProjectLineSource() = default;

bool ProjectLineSource::forEachSectionLine(const QString &header, const std::function<void(const QString &)> &apply)
{
    if (!findSection(header))
        return false;
    while (!atEndOfFile()) {
        const QString line = readNextLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('[')))
            break;
        apply(line);
    }
    return true;
}

bool ProjectLineSource::forEachKey(const QString &header,
    const std::function<void(const QString &, const QString &)> &apply)
{
    return forEachSectionLine(header, [&apply](const QString &line) {
        // With empty parts dropped, "A=" leaves one part, so a key without a value never reaches
        // apply; "A=b=c" passes "A" and "b".
        const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() >= 2)
            apply(parts.at(0), parts.at(1));
    });
}

bool ProjectLineSource::parseBool(const QString &text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("1");
}

int ProjectLineSource::parseInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}
