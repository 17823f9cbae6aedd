/*
 * Gives the error tables their neutral defaults and the helpers to fill a range of codes and to
 * join a cause with its remedy.
 */
#include "sensor/errors/abstracterrordetail.h"

AbstractErrorDetail::AbstractErrorDetail(QObject *parent)
    : QObject(parent)
{
}

int AbstractErrorDetail::sensorModel() const
{
    return -1;
}

int AbstractErrorDetail::versionType() const
{
    return -1;
}

void AbstractErrorDetail::setRange(QHash<int, QString> &table, int first, int last, const QString &text)
{
    // Both ends are included, so 65 to 68 sets four codes. An insert replaces an earlier text for
    // the same code, which lets tables lay special cases over a general range.
    for (int code = first; code <= last; ++code)
        table.insert(code, text);
}

QString AbstractErrorDetail::joined(const QString &cause, const QString &remedy)
{
    return cause + QLatin1Char('\n') + remedy;
}
