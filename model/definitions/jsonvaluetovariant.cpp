/*
 * Turns one JSON value into a QVariant, testing strings first, then numbers.
 */
#include "model/definitions/jsonvaluetovariant.h"

#include <QString>

QVariant jsonValueToVariant(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.startsWith(QLatin1String("0x"))) {
            bool ok = false;
            // "0x1F" gives 31; "0xFFFFFFFF" exceeds int, so ok is false and the text is returned.
            const int number = text.toInt(&ok, 0);
            if (ok)
                return number;
        }
        return text;
    }
    if (value.isDouble())
        return value.toDouble(); // integral JSON numbers too, whatever Qt stores them as
    return value.toVariant();
}
