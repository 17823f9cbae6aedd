#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The tags of a measurement file's header and records: each key in square brackets, except a
// few that carry other names. tagFor gives the empty text for an unknown key.
class MeasurementTags
{
public:
    static const QHash<QString, QString> &map();
    static QString tagFor(const QString &key);
    // Header keys in writing order.
    static const QStringList &headerKeys();
    // The largest number a numbered record key has ("ossd8Status", "warning7Status" ...).
    enum { MaxOssd = 8, MaxWarning = 7, MaxMuting = 8, MaxReset = 8 };
};
