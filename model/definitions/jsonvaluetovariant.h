#pragma once

#include <QJsonValue>
#include <QVariant>

// Value of a JSON field description: a string starting with "0x" that reads as an integer
// (automatic base) becomes that int, any other string stays text, every other JSON value
// converts as QJsonValue::toVariant() does (numbers become doubles).
QVariant jsonValueToVariant(const QJsonValue &value);
