/*
 * Keeps the suffix spellings in one place, lower case and without the dot, and builds the tests
 * for file kinds on one comparison that ignores case.
 */
#include "files/common/filesuffixes.h"

QString rwmSuffix() { return QStringLiteral("rwm"); }
QString rwtSuffix() { return QStringLiteral("rwt"); }
QString rwmkSuffix() { return QStringLiteral("rwmk"); }
QString rwmktSuffix() { return QStringLiteral("rwmkt"); }
QString tplSuffix() { return QStringLiteral("tpl"); }
QString nvbSuffix() { return QStringLiteral("nvb"); }
QString nvbjSuffix() { return QStringLiteral("nvbj"); }

bool isSuffix(const QString &suffix, const QString &kind)
{
    return suffix.compare(kind, Qt::CaseInsensitive) == 0;
}

bool hasCrcTrailer(const QString &suffix)
{
    // Whole suffixes are compared, so "rwmk" does not pass for "rwmkt" and has no trailer.
    return isSuffix(suffix, rwmSuffix()) || isSuffix(suffix, rwtSuffix()) || isSuffix(suffix, rwmktSuffix())
        || isSuffix(suffix, tplSuffix());
}

bool isMeasurementSuffix(const QString &suffix)
{
    return isSuffix(suffix, nvbSuffix()) || isSuffix(suffix, nvbjSuffix());
}
