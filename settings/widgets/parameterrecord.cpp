/*
 * Reads the loosely typed keys of a setting block into the plain values that a ParameterRecord
 * stores. The readers share no state and may be called in any order. Input of an unexpected type
 * gives an empty or fallback result, not an error.
 */
#include "settings/widgets/parameterrecord.h"

#include "model/definitions/jsonvaluetovariant.h"

namespace {

// Arrays are read element by element through this same function, so a text in a list is treated
// like a single one; texts inside an object stay as Qt converts them.
QVariant containerValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return jsonValueToVariant(value);
    case QJsonValue::Double:
        return QVariant(value.toDouble());
    case QJsonValue::Bool:
        return QVariant(value.toBool());
    case QJsonValue::Array: {
        QVariantList list;
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array)
            list.append(containerValue(element));
        return list;
    }
    case QJsonValue::Object:
        return value.toObject().toVariantMap();
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return QVariant();
}

} // namespace

QVariant ParameterRecord::containerDefault(const QJsonObject &block)
{
    const QJsonValue value = block.value(QStringLiteral("default_value"));
    // A missing key gives the integer 0, an explicit null an invalid QVariant.
    return value.isUndefined() ? QVariant(0) : containerValue(value);
}

QStringList ParameterRecord::nameList(const QJsonValue &value)
{
    QStringList names;
    if (value.isString()) {
        names << value.toString();
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            if (element.isString())
                names << element.toString();
        }
    }
    return names;
}

QStringList ParameterRecord::dependsOn(const QJsonObject &rule)
{
    const QJsonValue value = rule.value(QStringLiteral("dependsOn"));
    if (value.isUndefined())
        return {QString()};
    if (value.isArray()) {
        QStringList names;
        const QJsonArray array = value.toArray();
        // Unlike in nameList, an element that is no text is kept, as an empty name.
        for (const QJsonValue &element : array)
            names << element.toString();
        return names;
    }
    return {value.toString()};
}
