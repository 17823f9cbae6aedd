#include "model/definitions/sharedhelpers.h"

#include <QStringList>

namespace {

constexpr int regionAlpha = 150;

QColor regionColor(int red, int green, int blue)
{
    return QColor(red, green, blue, regionAlpha);
}

} // namespace

QVariant jsonDefaultValue(const QJsonObject &description)
{
    const auto found = description.constFind(QStringLiteral("default_value"));
    if (found == description.constEnd())
        return QVariant(0);
    const QJsonValue value = found.value();
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok, 0);
        return ok ? QVariant(number) : QVariant(value.toString());
    }
    // null gives no value at all; Qt would hand out a set variant holding a null pointer.
    if (value.isNull())
        return QVariant();
    // Numbers are doubles, as JSON has them; Qt would hand out whole numbers as qlonglong.
    if (value.isDouble())
        return QVariant(value.toDouble());
    return value.toVariant();
}

QJsonArray modelArrayById(const QJsonArray &descriptions, int id)
{
    for (const QJsonValue &entry : descriptions) {
        const QJsonObject object = entry.toObject();
        const QJsonValue entryId = object.value(QStringLiteral("id"));
        const QJsonValue model = object.value(QStringLiteral("model"));
        // The number itself is compared: an id that is no whole number or lies beyond int
        // would read as 0 through toInt() and take the place of the entry numbered 0.
        if (entry.isObject() && entryId.isDouble() && model.isArray() && entryId.toDouble() == id)
            return model.toArray();
    }
    return QJsonArray();
}

QJsonObject findItemByName(const QJsonObject &group, const QString &name)
{
    const QJsonValue items = group.value(QStringLiteral("items"));
    if (!items.isArray())
        return QJsonObject();
    for (const QJsonValue &item : items.toArray()) {
        const QJsonValue itemName = item.toObject().value(QStringLiteral("name"));
        if (item.isObject() && itemName.isString() && itemName.toString() == name)
            return item.toObject();
    }
    return QJsonObject();
}

QString withHexPrefix(const QString &text)
{
    if (text.contains(QLatin1String("0x")))
        return text;
    return QStringLiteral("0x") + text;
}

QString hexText(int value, int width)
{
    // A negative value keeps its sign in front of the prefix ("-0x001F"); the padding goes
    // between the prefix and the digits, never between the sign and the digits.
    const qint64 wide = value;
    const QString digits = QString::number(wide < 0 ? -wide : wide, 16).toUpper();
    const QString text = withHexPrefix(digits.rightJustified(width, QLatin1Char('0')));
    return wide < 0 ? QLatin1Char('-') + text : text;
}

int maxProtectionDistanceMm(int minimumDetectionWidthIndex)
{
    if (minimumDetectionWidthIndex <= 0)
        return 2100;
    switch (minimumDetectionWidthIndex) {
    case 1:
        return 3300;
    case 4:
        return 2800;
    default:
        return 5300;
    }
}

QColor protectionAreaColor()
{
    return regionColor(255, 0, 0);
}

QColor warningAreaColor()
{
    return regionColor(255, 255, 0);
}

QColor warning1AreaColor()
{
    return regionColor(255, 170, 0);
}

QColor mutingAreaColor()
{
    return regionColor(255, 170, 255);
}

QColor referenceAreaColor()
{
    return regionColor(170, 255, 127);
}

QString numberRangesText(const QList<int> &numbers, int offset)
{
    QStringList pieces;
    int runStart = 0;
    bool inRun = false;
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers.at(i);
        const bool continues = i + 1 < numbers.size() && numbers.at(i + 1) == number + 1;
        if (continues) {
            if (!inRun) {
                runStart = number;
                inRun = true;
            }
            continue;
        }
        if (inRun) {
            pieces.append(QStringLiteral("%1-%2").arg(runStart + offset).arg(number + offset));
            inRun = false;
        } else {
            pieces.append(QString::number(number + offset));
        }
    }
    return pieces.join(QStringLiteral(", "));
}

bool normalizeIpAddress(QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return false;
    QStringList numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const qlonglong number = part.toLongLong(&ok, 10);
        if (!ok)
            return false;
        numbers.append(QString::number(number));
    }
    text = numbers.join(QLatin1Char('.'));
    return text != QLatin1String("0.0.0.0");
}
