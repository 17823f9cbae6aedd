/*
 * Chooses the manager for an editor type and carries the value handling the editors share. A setup
 * stores the description and makes the given value both remote and default; subclasses extend it
 * to fill their editor. The local value is not kept here but goes through the virtual localValue
 * and setLocalValue, on which reset, setDefault, clean and reInitialize rely.
 */
#include "settings/widgets/widgetmanager.h"

#include "settings/widgets/checkboxmanager.h"
#include "settings/widgets/comboboxmanager.h"
#include "settings/widgets/definitiontexts.h"
#include "settings/widgets/minmaxspinbox.h"
#include "settings/widgets/slidermanager.h"
#include "settings/widgets/spinboxmanager.h"

#include <QLocale>
#include <QWidget>

WidgetManager::WidgetManager(QWidget *parent, DependencyChecker *checker)
    : QObject(parent)
    , m_checker(checker)
{
}

WidgetManager::~WidgetManager() = default;

WidgetManager *WidgetManager::create(const QString &widgetType, QWidget *parent, DependencyChecker *checker)
{
    if (widgetType == QLatin1String("combobox"))
        return new ComboBoxManager(parent, checker);
    if (widgetType == QLatin1String("spinbox"))
        return new SpinBoxManager(parent, checker);
    if (widgetType == QLatin1String("slider"))
        return new SliderManager(parent, checker);
    if (widgetType == QLatin1String("checkbox"))
        return new CheckBoxManager(parent, checker);
    if (widgetType == QLatin1String("minmaxspinbox"))
        return new MinMaxSpinBox(parent, checker);
    return nullptr;
}

void WidgetManager::setupBase(const QVariant &defaultValue)
{
    // The remote value changes first, so a slot on remoteValueChanged still reads the previous
    // default. Each setter stays silent when its value is unchanged.
    setRemoteValue(defaultValue);
    setDefaultValue(defaultValue);
}

void WidgetManager::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    setupBase(defaultValue);
    m_valuesObject = values;
}

void WidgetManager::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    setupBase(defaultValue);
    m_valuesArray = values;
}

int WidgetManager::itemCount() const
{
    return 0;
}

QVariant WidgetManager::remoteValue() const
{
    return m_remoteValue;
}

void WidgetManager::setRemoteValue(const QVariant &value)
{
    // The validity test keeps an unset value apart from a set one even where QVariant's comparison
    // calls them equal.
    if (value == m_remoteValue && value.isValid() == m_remoteValue.isValid())
        return;
    m_remoteValue = value;
    emit remoteValueChanged(value);
}

void WidgetManager::setRetainedValue(const QVariant &value)
{
    m_retainedValue = value;
}

QVariant WidgetManager::retainedValue() const
{
    return m_retainedValue;
}

void WidgetManager::setText(const QString &)
{
}

void WidgetManager::reInitialize()
{
    // The local value is read before setup, which may overwrite the editor, and put back last.
    // With remote 5, default 3 and local 8, the default becomes 5, the remote stays 5 and 8 is
    // offered to the editor again.
    const QVariant kept = localValue();
    if (!m_valuesArray.isEmpty())
        setup(m_valuesArray, remoteValue());
    else
        setup(m_valuesObject, remoteValue());
    setLocalValue(kept);
}

QString WidgetManager::localizedJsonText(const QJsonObject &json, const QString &key, const QString &language)
{
    if (!json.contains(key))
        return QString();
    const QJsonValue member = json.value(key);
    if (member.isObject()) {
        // A language without an entry, or with one that is not a string, gives an empty text; no
        // other language is tried.
        const QJsonValue text = member.toObject().value(language);
        return text.isString() ? text.toString() : QString();
    }
    return member.isString() ? DefinitionTexts::translated(member.toString()) : QString();
}

QString WidgetManager::localeLanguageName()
{
    const QString name = QLocale().name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    // A name without an underscore, such as "C", gives an empty string.
    return cut < 0 ? QString() : name.left(cut);
}

void WidgetManager::reset()
{
    setLocalValue(remoteValue());
}

void WidgetManager::setDefault()
{
    setLocalValue(defaultValue());
}

void WidgetManager::clean()
{
    // The reverse of reset: the edited value becomes the remote one, so a later reset returns to
    // it.
    setRemoteValue(localValue());
}

void WidgetManager::setLanguage(const QString &language)
{
    // The language is only passed on to listeners, not stored.
    emit languageChanged(language);
}

void WidgetManager::setDefaultValue(const QVariant &defaultValue)
{
    if (defaultValue == m_defaultValue && defaultValue.isValid() == m_defaultValue.isValid())
        return;
    m_defaultValue = defaultValue;
    emit defaultValueChanged(defaultValue);
}
