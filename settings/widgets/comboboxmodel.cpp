/*
 * Parses JSON descriptions into parallel lists of values, fields and titles, where index r in each
 * list belongs to row r. setEntries goes through replaceEntries, which clears the lists, lets
 * addDescription refill them and tells the views; appendEntry and appendRange notify nobody
 * themselves. The number of rows follows from the titles shown for m_language, not from the number
 * of values, so a change of language can change it. Lookups by value or field work on the full
 * lists, whatever the language shows.
 */
#include "settings/widgets/comboboxmodel.h"

#include "settings/widgets/definitiontexts.h"

#include <limits>


namespace {

const QStringList &emptyList()
{
    // Static because shownTextsFor returns a reference, which must outlive the call.
    static const QStringList empty;
    return empty;
}

// An integer key of a generated run: a non-integral number, one beyond the int range or another
// type counts as 0.
int integerKey(const QJsonObject &description, const QString &key, int absent)
{
    if (!description.contains(key))
        return absent;
    const QJsonValue value = description.value(key);
    // A missing key and an unusable one differ: without "index_multiple" the caller's 1 applies,
    // but the text "2" there counts as 0.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max())))
        return 0;
    const int integer = static_cast<int>(number);
    return static_cast<double>(integer) == number ? integer : 0;
}

QString fillTemplate(QString text, int index, int value)
{
    // The index is shown counting from 1: index 0 and value 10 turn "${index}: ${value}" into "1:
    // 10". The sum is done in 64 bits so that the largest int does not overflow.
    text.replace(QLatin1String("${index}"), QString::number(qint64(index) + 1));
    text.replace(QLatin1String("${value}"), QString::number(value));
    return text;
}

} // namespace

ComboBoxModel::ComboBoxModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

const QString &ComboBoxModel::neutralKey()
{
    static const QString key = QStringLiteral("--NO--");
    return key;
}

const QStringList &ComboBoxModel::shownTexts() const
{
    return shownTextsFor(m_language);
}

// The choice is made for the whole list, not row by row: one title in the language is enough to
// hide the neutral ones.
const QStringList &ComboBoxModel::shownTextsFor(const QString &language) const
{
    auto it = m_texts.constFind(language);
    if (it != m_texts.constEnd())
        return it.value();
    it = m_texts.constFind(neutralKey());
    return it != m_texts.constEnd() ? it.value() : emptyList();
}

int ComboBoxModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, hence 0 for a valid parent.
    return parent.isValid() ? 0 : shownTexts().size();
}

QVariant ComboBoxModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QString &text = shownTexts().at(index.row());
        // Language-neutral titles go through the catalogues.
        return m_texts.contains(m_language) ? text : DefinitionTexts::translated(text);
    }
    if (role == Qt::UserRole)
        return valueAt(index.row());
    return QVariant();
}

// Bounded by the values, not by the rows shown; -1, the index of a box without a selection, gives
// an invalid QVariant.
QVariant ComboBoxModel::valueAt(int row) const
{
    return row >= 0 && row < m_values.size() ? m_values.at(row) : QVariant();
}

// Returns the first of several equal values. The index may lie past rowCount when the language
// titles fewer entries, so a caller that selects a row must check it.
int ComboBoxModel::indexOfValue(const QVariant &value) const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i) == value)
            return i;
    }
    return -1;
}

QString ComboBoxModel::fieldAt(int row) const
{
    return row >= 0 && row < m_fields.size() ? m_fields.at(row) : QString();
}

int ComboBoxModel::maxValue() const
{
    if (m_values.isEmpty())
        return 0;
    // Starts from the first value rather than 0, so that -5 and -2 give -2. Text that is no number
    // counts as 0.
    int largest = m_values.first().toInt();
    for (const QVariant &value : m_values)
        largest = qMax(largest, value.toInt());
    return largest;
}

void ComboBoxModel::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    // Counted while m_language is still the old one, to compare both languages.
    const int before = rowCount();
    if (shownTextsFor(language).size() != before) {
        // Entries without titles in one of the two languages: the row count changes, which
        // views learn only from a reset.
        beginResetModel();
        m_language = language;
        endResetModel();
        return;
    }
    m_language = language;
    // With an equal count the rows stay and just their texts are refreshed, so a view keeps its
    // current row. An empty list has no valid index to report.
    if (before > 0)
        emit dataChanged(index(0, 0), index(before - 1, 0));
}

void ComboBoxModel::replaceEntries(int count, const std::function<void()> &fill)
{
    // Decided before anything is cleared, because beginResetModel has to come ahead of the first
    // change.
    const bool reset = count != m_values.size();
    if (reset)
        beginResetModel();
    m_texts.clear();
    m_values.clear();
    m_fields.clear();
    fill();
    if (reset) {
        endResetModel();
    } else if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }
}

void ComboBoxModel::setEntries(const QJsonArray &descriptions)
{
    replaceEntries(descriptions.size(), [this, &descriptions] {
        for (const QJsonValue &description : descriptions) {
            if (description.isObject())
                addDescription(description.toObject());
        }
    });
}

void ComboBoxModel::setEntries(const QJsonObject &description)
{
    replaceEntries(1, [this, &description] { addDescription(description); });
}

void ComboBoxModel::addDescription(const QJsonObject &description)
{
    if (description.isEmpty())
        return;
    // A "value" key makes a single entry; without it the description is a generated run that can
    // add many rows.
    if (description.contains(QStringLiteral("value")))
        appendEntry(description);
    else
        appendRange(description);
}

// A position inside the list overwrites the title there; -1 or a position past the end appends.
// The language's list is created at its first title.
void ComboBoxModel::putText(const QString &language, const QString &text, int position)
{
    QStringList &texts = m_texts[language];
    if (position >= 0 && position < texts.size())
        texts[position] = text;
    else
        texts.append(text);
}

void ComboBoxModel::appendEntry(const QJsonObject &description)
{
    const QJsonValue value = description.value(QStringLiteral("value"));
    int position = -1;
    if (value.isString()) {
        bool ok = false;
        // Base 0 reads the prefix: "0x10" is stored as 16 and "010" as 8, while "on" stays text.
        // Such entries are appended without a search for an equal value.
        const int number = value.toString().toInt(&ok, 0);
        m_values.append(ok ? QVariant(number) : QVariant(value.toString()));
    } else {
        const QVariant variant = value.toVariant();
        // A value that is listed already reuses its row: after 1 and 2, another 1 replaces the
        // title and field of row 0 and the list keeps two values.
        position = indexOfValue(variant);
        if (position < 0)
            m_values.append(variant);
    }

    const QJsonValue title = description.value(QStringLiteral("title"));
    if (title.isObject()) {
        const QJsonObject titles = title.toObject();
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it)
            putText(it.key(), it.value().isString() ? it.value().toString() : QString(), position);
    } else if (title.isString()) {
        putText(neutralKey(), title.toString(), position);
    }

    const QString field = description.value(QStringLiteral("field")).toString();
    if (position >= 0 && position < m_fields.size())
        m_fields[position] = field;
    else
        m_fields.append(field);
}

void ComboBoxModel::appendRange(const QJsonObject &description)
{
    QString neutralTemplate;
    QHash<QString, QString> templates;
    const QJsonValue title = description.value(QStringLiteral("title"));
    if (title.isObject()) {
        const QJsonObject titles = title.toObject();
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it)
            templates.insert(it.key(), it.value().toString());
    } else if (title.isString()) {
        neutralTemplate = title.toString();
    }

    int start = integerKey(description, QStringLiteral("offset"), 0);
    // Takes precedence over "offset" whenever present, even if it is unusable and counts as 0.
    if (description.contains(QStringLiteral("value_offset")))
        start = integerKey(description, QStringLiteral("value_offset"), 0);
    const int firstIndex = integerKey(description, QStringLiteral("index_offset"), 0);
    const int factor = integerKey(description, QStringLiteral("multiple"), 0);
    const int step = integerKey(description, QStringLiteral("index_multiple"), 1);
    const int count = integerKey(description, QStringLiteral("items_count"), 0);
    const QJsonValue use = description.value(QStringLiteral("use"));
    // Without "use" the index is stored; with it, anything but "index", in any case and with
    // spaces around it, stores the computed value.
    const bool storeIndex = !description.contains(QStringLiteral("use"))
        || use.toString().trimmed().toLower() == QLatin1String("index");

    constexpr qint64 lowest = std::numeric_limits<int>::min();
    constexpr qint64 highest = std::numeric_limits<int>::max();
    for (int j = 0; j < count; ++j) {
        // A run whose index or value leaves the int range ends there.
        const qint64 wideIndex = qint64(firstIndex) + qint64(j) * step;
        if (wideIndex < lowest || wideIndex > highest)
            break;
        // With index_offset 1, index_multiple 2, multiple 10, value_offset 5 and items_count 3,
        // the indexes are 1, 3, 5 and the values 15, 35, 55. The 64-bit products cannot overflow,
        // as each factor fits an int.
        const qint64 wideValue = qint64(start) + qint64(factor) * wideIndex;
        if (wideValue < lowest || wideValue > highest)
            break;
        const int index = int(wideIndex);
        const int value = int(wideValue);
        // Equal values are not merged here, unlike in appendEntry: without "multiple" each
        // computed value is the start value.
        m_values.append(storeIndex ? index : value);
        if (!neutralTemplate.isEmpty()) {
            m_texts[neutralKey()].append(fillTemplate(neutralTemplate, index, value));
        } else {
            for (auto it = templates.constBegin(); it != templates.constEnd(); ++it)
                m_texts[it.key()].append(fillTemplate(it.value(), index, value));
        }
        m_fields.append(QString());
    }
}
