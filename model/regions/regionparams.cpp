/*
 * Flattens a JSON parameter model into hashes keyed by parameter name and checks values that are
 * set against the allowed ones. setModel() fills the hashes, from a per-thread cache where it can,
 * and then feeds the earlier values back as key=value text. setParametersContent() converts such
 * text by type and hands it to setValue(), which accepts a value, steps it down or refuses it.
 * storeValue() refreshes the linked field along with the value. Batches nest, and signals stay
 * blocked until the outermost one ends.
 */
#include "model/regions/regionparams.h"

#include "model/definitions/jsonvaluetovariant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const QString NameKey = QStringLiteral("name");
const QString ItemsKey = QStringLiteral("items");
const QString ValuesKey = QStringLiteral("values");
const QString ValueKey = QStringLiteral("value");
const QString FieldKey = QStringLiteral("field");
const QString HysteresisKey = QStringLiteral("Hysteresis");
const QString HysteresisTypeKey = QStringLiteral("HysteresisType");
const QString HysteresisPercentKey = QStringLiteral("HysteresisPercent");

double numberOf(const QJsonObject &object, const QString &key, double fallback)
{
    // The fallback stands in for a missing key only: a key that is present but converts to no
    // number reads as 0.
    if (!object.contains(key))
        return fallback;
    return jsonValueToVariant(object.value(key)).toDouble();
}

// The values of a generated range: indexes, or values computed from them. A count that is
// no finite number or lies beyond any int gives no values; a large one is capped.
QVariantList generatedRange(const QJsonObject &range)
{
    QVariantList result;
    const double requested = numberOf(range, QStringLiteral("items_count"), 0);
    if (!std::isfinite(requested) || requested < 1 || requested > double(std::numeric_limits<int>::max()))
        return result;
    // The range check has to come before this cast, since converting a double outside the range of
    // int is undefined. A fraction is dropped: 3.9 gives 3 values.
    const int count = std::min(static_cast<int>(requested), RegionParams::maxGeneratedItems);
    result.reserve(count);
    // value_offset wins over offset when both are present.
    const double offset = range.contains(QStringLiteral("value_offset"))
        ? numberOf(range, QStringLiteral("value_offset"), 0)
        : numberOf(range, QStringLiteral("offset"), 0);
    const double indexOffset = numberOf(range, QStringLiteral("index_offset"), 0);
    const double multiple = numberOf(range, QStringLiteral("multiple"), 0);
    const double indexMultiple = numberOf(range, QStringLiteral("index_multiple"), 1);
    const bool useIndex = !range.contains(QStringLiteral("use"))
        || range.value(QStringLiteral("use")).toString().trimmed().toLower() == QLatin1String("index");
    for (int k = 0; k < count; ++k) {
        // With items_count 3, index_offset 1, index_multiple 2, multiple 5 and an offset of 10,
        // the indexes are 1, 3 and 5 and the computed values 15, 25 and 35. Either way the values
        // are doubles.
        const double index = indexOffset + k * indexMultiple;
        result.append(useIndex ? index : offset + multiple * index);
    }
    return result;
}

// A range inside an array is added as one list-typed value, whereas a range given directly as the
// object adds its numbers one by one, each an allowed value of its own.
QList<QVariant> allowedValuesOf(const QJsonObject &definition)
{
    QList<QVariant> result;
    const QJsonValue values = definition.value(ValuesKey);
    if (values.isArray()) {
        for (const QJsonValue &element : values.toArray()) {
            const QJsonObject item = element.toObject();
            // An empty object would otherwise count as a range and add an empty list as an allowed
            // value.
            if (!element.isObject() || item.isEmpty())
                continue;
            if (item.contains(ValueKey))
                result.append(jsonValueToVariant(item.value(ValueKey)));
            else
                result.append(QVariant(generatedRange(item)));
        }
    } else if (values.isObject()) {
        const QJsonObject item = values.toObject();
        if (item.contains(ValueKey))
            result.append(jsonValueToVariant(item.value(ValueKey)));
        else
            result.append(generatedRange(item));
    }
    return result;
}

// Gives the field named beside the first listed value equal to this one. When the values are a
// single object, toArray() yields an empty array and the result is the empty text, which callers
// take as no linked field.
QString linkedFieldOf(const QJsonObject &definition, const QVariant &value)
{
    for (const QJsonValue &element : definition.value(ValuesKey).toArray()) {
        const QJsonObject item = element.toObject();
        if (item.contains(FieldKey) && item.contains(ValueKey) && jsonValueToVariant(item.value(ValueKey)) == value)
            return item.value(FieldKey).toString();
    }
    return QString();
}

QVariant defaultOf(const QJsonObject &definition)
{
    // A missing default is the integer 0. The type matters, because textToValueOf() later parses
    // text by the type of the current value.
    if (!definition.contains(QStringLiteral("default_value")))
        return 0;
    const QJsonValue value = definition.value(QStringLiteral("default_value"));
    if (!value.isArray())
        return jsonValueToVariant(value);
    QVariantList list;
    for (const QJsonValue &element : value.toArray())
        list.append(jsonValueToVariant(element));
    return list;
}

bool isList(const QVariant &value)
{
    return value.userType() == QMetaType::QVariantList;
}

// Lists are joined with commas, so the elements 1 and 2 become 1,2, the form that textToValueOf()
// splits again.
QString valueText(const QVariant &value)
{
    if (!isList(value))
        return value.toString();
    QStringList texts;
    for (const QVariant &element : value.toList())
        texts.append(valueText(element));
    return texts.join(QLatin1Char(','));
}

} // namespace

RegionParams::RegionParams(QObject *parent)
    : QObject(parent)
{
}

RegionParams::~RegionParams() = default;

void RegionParams::batchStarted()
{
    blockSignals(true);
}

void RegionParams::batchEnded()
{
    // Unblocking comes first, or the signal below would be dropped too. Signals emitted while the
    // batch was open are lost, not queued.
    blockSignals(false);
    emit parametersChanged();
}

QJsonArray RegionParams::model() const
{
    return m_model;
}

void RegionParams::setModel(QJsonArray model)
{
    if (model == m_model)
        return;
    // Must be read before the keys and values are replaced, since it is built from both.
    const QStringList remembered = parametersContent();
    beginUpdate();
    m_model = model;
    // Every protection and warning region of a table is given the same few models: each is
    // read once per thread and its parameters shared until a region changes its own.
    struct ReadModel
    {
        QJsonArray model;
        QStringList keys;
        QHash<QString, QVariant> values;
        QHash<QString, QList<QVariant>> allowedValues;
        QHash<QString, QVariant> defaultValues;
        QHash<QString, QString> linkedFields;
        QHash<QString, QJsonObject> definitions;
    };
    // Kept oldest first. A model is looked for newest first, and one found equal takes the place
    // of the newest with the array just handed in: the regions of a table are given copies of one
    // array, which compare equal at once, while an equal array read anew (the definitions are
    // read again for each model and version) is compared value by value only once.
    thread_local std::vector<ReadModel> readModels;
    // An empty cache starts at -1, which skips the search and counts as not found.
    int known = int(readModels.size()) - 1;
    while (known >= 0 && !(readModels.at(size_t(known)).model == model))
        --known;
    if (known >= 0) {
        // Moved out before the erase, which shifts the later entries down, and put back at the end
        // as the newest.
        ReadModel read = std::move(readModels[size_t(known)]);
        readModels.erase(readModels.begin() + known);
        read.model = model;
        // Qt containers are implicitly shared, so these assignments copy no elements. A later
        // write to a member detaches it and leaves the cached entry as it was read.
        m_keys = read.keys;
        m_values = read.values;
        m_allowedValues = read.allowedValues;
        m_defaultValues = read.defaultValues;
        m_linkedFields = read.linkedFields;
        m_definitions = read.definitions;
        readModels.push_back(std::move(read));
    } else {
        // readModel() only adds to the members, so what the previous model left must go first.
        m_keys.clear();
        m_values.clear();
        m_allowedValues.clear();
        m_defaultValues.clear();
        m_linkedFields.clear();
        m_definitions.clear();
        readModel(model);
        // At most four models are kept; a fifth pushes out the one used longest ago.
        if (readModels.size() >= 4)
            readModels.erase(readModels.begin());
        readModels.push_back({model, m_keys, m_values, m_allowedValues, m_defaultValues, m_linkedFields, m_definitions});
    }
    endUpdate();
    // Emitted after endUpdate(), because an open batch blocks signals. At this point the
    // parameters hold the new model's defaults.
    emit modelChanged(model);
    // Parameters that survive the change keep their values where the new model accepts them.
    setParametersContent(remembered);
}

void RegionParams::readModel(const QJsonArray &array)
{
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        // A group is replaced by its items, to any depth, and its own name is not used. The keys
        // therefore follow the order of the document.
        if (object.contains(ItemsKey))
            readModel(object.value(ItemsKey).toArray());
        else
            addParameter(object);
    }
}

void RegionParams::addParameter(const QJsonObject &definition)
{
    const QJsonValue name = definition.value(NameKey);
    if (!name.isString())
        return;
    const QString key = name.toString();
    const QVariant defaultValue = defaultOf(definition);
    beginUpdate();
    m_keys.append(key);
    m_values.insert(key, defaultValue);
    m_defaultValues.insert(key, defaultValue);
    m_allowedValues.insert(key, allowedValuesOf(definition));
    m_linkedFields.insert(key, linkedFieldOf(definition, defaultValue));
    // A name defined twice keeps its first definition, the one a search of the model from its
    // start finds.
    if (!m_definitions.contains(key))
        m_definitions.insert(key, definition);
    endUpdate();
}

void RegionParams::storeValue(const QString &key, const QVariant &value)
{
    beginUpdate();
    m_values.insert(key, value);
    // The linked field depends on the value, so both change in one batch and parametersChanged()
    // finds them matching.
    m_linkedFields.insert(key, linkedFieldOf(m_definitions.value(key), value));
    endUpdate();
}

QVariant RegionParams::value(const QString &key, const QVariant &fallback) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? fallback : it.value();
}

bool RegionParams::setValue(QString key, QVariant value)
{
    const auto current = m_values.constFind(key);
    // An unknown key is ignored and still gives true; false means that a known parameter did not
    // take the requested value.
    if (current == m_values.constEnd())
        return true;
    if (value == current.value())
        return true;

    const QList<QVariant> allowed = m_allowedValues.value(key);
    if (allowed.contains(value)) {
        storeValue(key, value);
        return true;
    }

    // Not an allowed value: the last allowed value below it (in model order) is taken instead.
    bool isNumber = false;
    const double requested = value.toDouble(&isNumber);
    if (!isNumber)
        return false;
    // Each smaller candidate overwrites the one before: with 0, 64 and 128 allowed, a request of
    // 100 stores 0 and then 64. With no smaller candidate the value stays as it is. The result is
    // false either way, since the request itself was not taken.
    for (const QVariant &candidate : allowed) {
        bool candidateIsNumber = false;
        const double number = candidate.toDouble(&candidateIsNumber);
        if (candidateIsNumber && number < requested)
            storeValue(key, candidate);
    }
    return false;
}

void RegionParams::setDefaultValue(QString key, QVariant defaultValue)
{
    const auto current = m_defaultValues.constFind(key);
    if (current == m_defaultValues.constEnd() || current.value() == defaultValue)
        return;
    // The current value is left alone, so isDefault() may answer differently afterwards.
    beginUpdate();
    m_defaultValues.insert(key, defaultValue);
    endUpdate();
}

void RegionParams::setValueForField(QString key, QVariant value)
{
    const QString field = m_linkedFields.value(key);
    if (!field.isEmpty())
        setValue(field, value);
}

void RegionParams::setValueWithField(QString key, QVariant value, QVariant fieldValue)
{
    beginUpdate();
    setValue(key, value);
    // Read only after setValue(), which may have switched the linked field; read earlier, it would
    // send fieldValue to the field of the old value.
    const QString field = m_linkedFields.value(key);
    if (!field.isEmpty())
        setValue(field, fieldValue);
    endUpdate();
}

void RegionParams::reset()
{
    beginUpdate();
    for (const QString &key : qAsConst(m_keys))
        m_values.insert(key, m_defaultValues.value(key));
    endUpdate();
}

bool RegionParams::isDefault() const
{
    for (const QString &key : m_keys) {
        if (m_values.value(key) != m_defaultValues.value(key))
            return false;
    }
    return true;
}

QStringList RegionParams::parametersContent() const
{
    QStringList lines;
    for (const QString &key : m_keys)
        lines.append(key + QLatin1Char('=') + valueText(m_values.value(key)));
    return lines;
}

QVariant RegionParams::textToValueOf(const QString &text, const QVariant &current) const
{
    // Text carries no type, so the current value serves as the pattern, for lists element by
    // element.
    switch (current.userType()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return text.toDouble();
    case QMetaType::QVariantList: {
        const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QVariantList elements = current.toList();
        // A list keeps its length: any other number of parts gives an invalid QVariant, which is
        // no number, so setValue() finds nothing to step down to.
        if (parts.size() != elements.size())
            return QVariant();
        QVariantList converted;
        for (int i = 0; i < parts.size(); ++i)
            converted.append(textToValueOf(parts.at(i), elements.at(i)));
        return converted;
    }
    case QMetaType::QString:
        return text;
    default: {
        // Text that is no whole decimal number, such as 12.5, becomes 0 here.
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        return ok ? number : 0;
    }
    }
}

void RegionParams::setParametersContent(const QStringList &lines)
{
    beginUpdate();
    for (const QString &line : lines) {
        // Empty parts are dropped, so "key=" yields one part and "a=b=c" three. Both are skipped,
        // and the parameter keeps its value.
        const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        const QString key = parts.at(0).trimmed();
        QString text = parts.at(1).trimmed();
        if (key == HysteresisKey) {
            // Older files give the hysteresis in percent of the old scale.
            if (text == QLatin1String("6.25"))
                text = QStringLiteral("128");
            else if (text == QLatin1String("3.125") || text == QLatin1String("3.17"))
                text = QStringLiteral("64");
        }
        if (m_values.contains(key)) {
            // An allowed value written as this text is that value, whatever type the current
            // value has (a default of another type must not turn it into something else).
            QVariant value;
            // An allowed double 64 is written as 64 and is thus found even while the current value
            // is an integer. Lists are left to textToValueOf().
            for (const QVariant &candidate : m_allowedValues.value(key)) {
                if (!isList(candidate) && valueText(candidate) == text) {
                    value = candidate;
                    break;
                }
            }
            setValue(key, value.isValid() ? value : textToValueOf(text, m_values.value(key)));
        } else if (key == HysteresisKey && m_values.contains(HysteresisTypeKey)
                   && m_values.contains(HysteresisPercentKey)) {
            // This model has no plain Hysteresis parameter, so the line is split in two: the type
            // is set to %, and the number goes to the field linked to the type then in effect.
            setValueWithField(HysteresisTypeKey, QStringLiteral("%"),
                              textToValueOf(text, m_values.value(HysteresisPercentKey)));
        }
    }
    endUpdate();
}

void RegionParams::copyFrom(RegionParams *other)
{
    if (!other || other == this)
        return;
    beginUpdate();
    // The members are taken over together because they refer to one another by key: a key without
    // its values, default or definition would read as empty.
    m_model = other->m_model;
    m_keys = other->m_keys;
    m_values = other->m_values;
    m_allowedValues = other->m_allowedValues;
    m_defaultValues = other->m_defaultValues;
    m_linkedFields = other->m_linkedFields;
    m_definitions = other->m_definitions;
    endUpdate();
}
