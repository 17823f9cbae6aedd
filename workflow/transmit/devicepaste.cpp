/*
 * Splits pasted text into lines and fields, and returns only the line count when that exceeds the
 * limit, so the caller can tell why no devices came.
 */
#include "workflow/transmit/devicepaste.h"

#include <QRegularExpression>
#include <QStringList>

DevicePaste DevicePaste::parse(const QString &text, int maxLines)
{
    DevicePaste paste;
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts);
    paste.lineCount = lines.size();
    if (paste.lineCount > maxLines)
        return paste;
    static const QRegularExpression separators(QStringLiteral(",|;|\t"));
    for (const QStringRef &line : lines) {
        // Empty fields are skipped, so "A,,B" still gives two parts.
        const QStringList parts = line.toString().split(separators, Qt::SkipEmptyParts);
        if (parts.size() == 2)
            paste.devices.append(qMakePair(parts.at(0).trimmed(), parts.at(1).trimmed()));
    }
    return paste;
}
