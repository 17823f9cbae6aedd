/*
 * Runs a combo box over a ComboBoxModel and turns its current row into the value announced through
 * localValueChanged. A pick by the user arrives through currentIndexChanged; setup, setLocalValue
 * and applyLanguage block the box's signals while they move the row, and the first two announce
 * the result by hand. When a language change leaves the picked value without a row, the value
 * waits in m_untitledValue, and localValue returns it from there.
 */
#include "settings/widgets/comboboxmanager.h"

#include "settings/widgets/comboboxmodel.h"
#include "settings/widgets/dependencychecker.h"
#include "settings/widgets/freshcomboboxfont.h"

#include <QComboBox>

#include <limits>

namespace {

// The entry's "value" as an integer, -1 when it is not an integral JSON number within the int range.
int integralValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // The range is tested before the cast because converting a double outside the int range is
    // undefined. With it, 3.0 gives 3, while 3.5 and 3e9 give -1.
    if (!(number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max())))
        return -1;
    const int integer = static_cast<int>(number);
    return static_cast<double>(integer) == number ? integer : -1;
}

} // namespace

ComboBoxManager::ComboBoxManager(QWidget *parent, DependencyChecker *checker)
    : WidgetManager(parent, checker)
    , m_comboBox(new QComboBox(parent))
    , m_model(new ComboBoxModel(this))
{
    m_comboBox->setModel(m_model);
    QFont font = m_comboBox->font();
    font.setWeight(QFont::Normal);
    // Done while the box is new: once a popup list exists, apply can no longer spare the box the
    // font change.
    FreshComboBoxFont::apply(m_comboBox, font);
    connect(m_comboBox.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int row) {
                m_untitledValue.clear();
                emit localValueChanged(m_model->valueAt(row));
            });
    connect(this, &WidgetManager::languageChanged, this, &ComboBoxManager::applyLanguage);
}

void ComboBoxManager::applyLanguage(const QString &language)
{
    // A language may title fewer entries than another, or none: its rows are then rebuilt and
    // the box would fall back to its first row. The value picked stays the value.
    const QVariant value = localValue();
    // A rebuild of the rows can move the current index. Unblocked, the constructor's lambda would
    // then clear m_untitledValue and announce a change nobody made.
    const bool wasBlocked = m_comboBox->blockSignals(true);
    m_model->setLanguage(language);
    const int row = value.isValid() ? m_model->indexOfValue(value) : -1;
    // indexOfValue searches all values, but the box shows just the titled rows. With three values
    // and two titles, a value at index 2 is found yet has no row, so the box goes to -1 and the
    // value is kept aside.
    const bool shown = row >= 0 && row < m_model->rowCount();
    if (m_comboBox->currentIndex() != (shown ? row : -1))
        m_comboBox->setCurrentIndex(shown ? row : -1);
    m_untitledValue = shown ? QVariant() : value;
    m_comboBox->blockSignals(wasBlocked);
}

ComboBoxManager::~ComboBoxManager()
{
    // The parent widget may have deleted the box already, in which case the QPointer is null.
    if (m_comboBox)
        m_comboBox->deleteLater();
}

ComboBoxModel *ComboBoxManager::model() const
{
    return m_model;
}

QWidget *ComboBoxManager::widget() const
{
    return m_comboBox;
}

// The signal comes from the manager, not from the box, so it goes out even while the box's signals
// are blocked.
void ComboBoxManager::emitLocalValue()
{
    emit localValueChanged(localValue());
}

// An entry without a dependency, or a manager without a checker, passes. The objects in an array
// must all hold and its other elements are skipped; a bool answers for itself, and any further
// type passes.
bool ComboBoxManager::dependencyHolds(const QJsonObject &entry) const
{
    DependencyChecker *checker = dependencyChecker();
    if (!checker || !entry.contains(QStringLiteral("dependency")))
        return true;
    const QJsonValue dependency = entry.value(QStringLiteral("dependency"));
    if (dependency.isObject())
        return checker->check(dependency.toObject());
    if (dependency.isArray()) {
        for (const QJsonValue &element : dependency.toArray()) {
            if (element.isObject() && !checker->check(element.toObject()))
                return false;
        }
        return true;
    }
    if (dependency.isBool())
        return dependency.toBool();
    return true;
}

void ComboBoxManager::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    m_untitledValue.clear();
    const bool wasBlocked = m_comboBox->blockSignals(true);
    // Read before setEntries, since new rows can move the index.
    const int previousRow = m_comboBox->currentIndex();

    bool convertible = false;
    const QVariant retained = retainedValue();
    // From here on, a negative number means that there is no retained number to look for.
    int retainedNumber = retained.isValid() ? retained.toInt(&convertible) : -1;
    if (!convertible)
        retainedNumber = -1;

    bool retainedFound = false;
    QJsonArray listed;
    for (const QJsonValue &element : values) {
        if (!element.isObject())
            continue;
        const QJsonObject entry = element.toObject();
        if (dependencyHolds(entry))
            listed.append(entry);
        if (entry.contains(QStringLiteral("minimum_width")))
            m_comboBox->setMinimumWidth(entry.value(QStringLiteral("minimum_width")).toInt());
        if (retainedNumber >= 0 && entry.contains(QStringLiteral("value"))
            && integralValue(entry.value(QStringLiteral("value"))) == retainedNumber)
            retainedFound = true;
    }
    m_model->setEntries(listed);
    const int defaultRow = m_model->indexOfValue(defaultValue);

    if (retainedFound) {
        // Announces just when the row moves, whereas the other branch announces in every case.
        setLocalValue(retainedNumber);
    } else {
        const int rows = m_model->rowCount();
        // Without a retained number the previous row stays, or the default's row if there was
        // none, cut to the last row: previous row 4 among 3 rows becomes 2. A retained number that
        // matches no entry is taken as a row number with the same cut. With no rows the result is
        // -1.
        int row = previousRow < 0 ? defaultRow : previousRow;
        if (retainedNumber < 0) {
            if (row >= rows)
                row = rows - 1;
        } else {
            row = retainedNumber < rows ? retainedNumber : rows - 1;
        }
        m_comboBox->setCurrentIndex(row);
        emitLocalValue();
    }
    m_comboBox->blockSignals(wasBlocked);
}

void ComboBoxManager::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    m_untitledValue.clear();
    const bool wasBlocked = m_comboBox->blockSignals(true);
    const int previousRow = m_comboBox->currentIndex();
    m_model->setEntries(values);
    const int row = previousRow < 0 ? 0 : previousRow;
    // A previous row beyond the new rows is not cut to the last one but deselects: row 5 in a run
    // of 4 gives -1, and an invalid value is announced.
    m_comboBox->setCurrentIndex(row < m_model->rowCount() ? row : -1);
    emitLocalValue();
    m_comboBox->blockSignals(wasBlocked);
}

QVariant ComboBoxManager::localValue() const
{
    const int row = m_comboBox->currentIndex();
    return row < 0 ? m_untitledValue : m_model->valueAt(row);
}

QString ComboBoxManager::localText() const
{
    const int row = m_comboBox->currentIndex();
    return row < 0 ? QString() : m_model->data(m_model->index(row, 0)).toString();
}

QString ComboBoxManager::remoteText() const
{
    const QVariant remote = remoteValue();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->valueAt(row) == remote)
            return m_model->data(m_model->index(row, 0)).toString();
    }
    return QString();
}

void ComboBoxManager::setLocalValue(const QVariant &value)
{
    // Also covers a value waiting in m_untitledValue: setting it again must not clear it.
    if (localValue() == value)
        return;
    m_untitledValue.clear();
    const bool wasBlocked = m_comboBox->blockSignals(true);
    const int rows = m_model->rowCount();
    int row = -1;
    for (int r = 0; r < rows; ++r) {
        if (m_model->valueAt(r) == value) {
            row = r;
            break;
        }
    }
    if (row < 0)
        row = value.toInt() > m_model->maxValue() ? rows - 1 : 0;
    if (row != m_comboBox->currentIndex()) {
        m_comboBox->setCurrentIndex(row);
        emitLocalValue();
    }
    m_comboBox->blockSignals(wasBlocked);
}

QString ComboBoxManager::currentField() const
{
    return m_model->fieldAt(m_comboBox->currentIndex());
}

int ComboBoxManager::itemCount() const
{
    return m_model->rowCount();
}
