/*
 * Keeps a device's properties as a list of name and text pairs and turns them into numbers or
 * strings when asked. addDefinitions() fills the list from JSON through setValue(), and the
 * getters look names up through getValue(), each with its own fallback. Nothing is cached, so a
 * changed entry shows in the next call.
 */
#include "sensor/information/plxinformation.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {

const QString notSet = QStringLiteral("Not set");
// Same value as the fallback text in errDistLimit(); the two must be changed together.
constexpr qint32 defaultErrDistLimit = 0xFFFFF;

} // namespace

PlxInformation::PlxInformation(QObject *parent)
    : QObject(parent)
{
}

// Matches by prefix, and the earliest entry wins, so the order of names that begin alike matters.
// The fallback is for a missing entry: one with empty text returns that empty text.
QString PlxInformation::getValue(const QString &key, const QString &value) const
{
    for (const auto &entry : m_entries) {
        if (entry.first.startsWith(key))
            return entry.second;
    }
    return value;
}

QString PlxInformation::getValue(const QString &key) const
{
    return getValue(key, QString());
}

// The fallback text stands in for a missing entry only. An entry that is not a decimal number
// gives 0, so an error_dist_threshold of "abc" reads as 0, not 10000.
int PlxInformation::decimalValue(const QString &key, const QString &defaultText) const
{
    bool ok = false;
    const int value = getValue(key, defaultText).toInt(&ok, 10);
    return ok ? value : 0;
}

qint32 PlxInformation::rangeValue(const QString &key) const
{
    // 32-bit arithmetic that wraps instead of overflowing.
    return qint32(quint32(decimalValue(key, QStringLiteral("0"))) * quint32(rangeResolution()));
}

int PlxInformation::frontStep() const
{
    return decimalValue(QStringLiteral("front_step"), QStringLiteral("0"));
}

int PlxInformation::totalSteps() const
{
    return decimalValue(QStringLiteral("num_steps"), QStringLiteral("0"));
}

int PlxInformation::firstStep() const
{
    return decimalValue(QStringLiteral("first_step"), QStringLiteral("0"));
}

int PlxInformation::lastStep() const
{
    return decimalValue(QStringLiteral("last_step"), QStringLiteral("0"));
}

int PlxInformation::fieldOfView() const
{
    return decimalValue(QStringLiteral("field_of_view"), QStringLiteral("0"));
}

QString PlxInformation::productName() const
{
    return getValue(QStringLiteral("product_name"), notSet);
}

QString PlxInformation::serialNumber() const
{
    return getValue(QStringLiteral("serial_number"), notSet).trimmed();
}

QString PlxInformation::firmwareVersion() const
{
    return getValue(QStringLiteral("firmware_version"), notSet);
}

qint32 PlxInformation::maxRange() const
{
    return rangeValue(QStringLiteral("max_range"));
}

qint32 PlxInformation::minRange() const
{
    return rangeValue(QStringLiteral("min_range"));
}

qint32 PlxInformation::areaMaxRange() const
{
    return rangeValue(QStringLiteral("area_max_range"));
}

int PlxInformation::maxAreas() const
{
    return decimalValue(QStringLiteral("max_areas"), QStringLiteral("0"));
}

int PlxInformation::maxRegions() const
{
    return decimalValue(QStringLiteral("max_regions"), QStringLiteral("0"));
}

// Falls back to 1, so that ranges without a resolution stay unscaled. A max_range of "4000" with a
// resolution of "2" gives 8000.
int PlxInformation::rangeResolution() const
{
    return decimalValue(QStringLiteral("range_resolution"), QStringLiteral("1"));
}

int PlxInformation::errDistThreshold() const
{
    return decimalValue(QStringLiteral("error_dist_threshold"), QStringLiteral("10000"));
}

qint32 PlxInformation::errDistLimit() const
{
    QString text = getValue(QStringLiteral("error_dist_limit"), QStringLiteral("0xFFFFF")).trimmed();
    // The text is hexadecimal with or without the prefix: "0x100" and "100" both give 256. Text
    // that cannot be read, or exceeds 32 signed bits, gives the default instead of 0.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text.remove(0, 2);
    bool ok = false;
    const qint32 value = text.toInt(&ok, 16);
    return ok ? value : defaultErrDistLimit;
}

// Compares the whole name, unlike getValue(), and replaces the text in place, so the entry keeps
// its position in the search order.
void PlxInformation::setValue(const QString &key, const QString &value)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_entries.append(qMakePair(key, value));
}

void PlxInformation::setProductName(const QString &value)
{
    setValue(QStringLiteral("product_name"), value);
}

void PlxInformation::clear()
{
    m_entries.clear();
}

// Adds to what is there; entries not named again survive unless clear() is called first. The
// product name is set before the array, so a product_name item in it wins.
void PlxInformation::addDefinitions(const QString &productName, const QJsonArray &information)
{
    if (!productName.isEmpty())
        setProductName(productName);
    for (const QJsonValue &element : information) {
        const QJsonObject item = element.toObject();
        if (!element.isObject() || !item.contains(QLatin1String("name")) || !item.contains(QLatin1String("value")))
            continue;
        const QJsonValue value = item.value(QLatin1String("value"));
        QString text;
        // toInt() gives 0 for a number that is not whole, so 2.5 is stored as "0". Values that are
        // neither number nor string are stored as empty text.
        if (value.isDouble())
            text = QString::number(value.toInt());
        else if (value.isString())
            text = value.toString();
        setValue(item.value(QLatin1String("name")).toString(), text);
    }
}
