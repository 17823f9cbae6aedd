/*
 * Turns a JSON description into a list editor and maps its selected entry to an integer code. The
 * first usable description creates the adapter and later ones refill it. Until then reads give -1
 * or an empty title, and selections are dropped.
 */
#include "settings/selectors/jsonlistselector.h"

#include "settings/widgets/widgetmanager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>

JsonListSelector::JsonListSelector(const QString &arrayKey, const QString &defaultKey, QWidget *parent)
    : QWidget(parent)
    , m_arrayKey(arrayKey)
    , m_defaultKey(defaultKey)
{
}

void JsonListSelector::applyDescription(const QJsonObject &description)
{
    const QString typeKey = QStringLiteral("widget_type");
    if (!description.contains(typeKey) || !description.contains(m_arrayKey) || !description.contains(m_defaultKey))
        return;
    // The widget type counts only while there is no adapter; a later description with another type
    // just refills the existing editor.
    if (!m_adapter) {
        m_adapter = WidgetManager::create(description.value(typeKey).toString(), this, nullptr);
        // Returning before the layout is made lets the next description try again.
        if (!m_adapter)
            return;
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(5);
        box->addWidget(m_adapter->widget());
        connect(m_adapter.data(), &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { emit valueAnnounced(value.toInt()); });
    }
    // Runs after the connect, so a value announced during setup is forwarded too.
    m_adapter->setup(description.value(m_arrayKey).toArray(), description.value(m_defaultKey).toVariant());
}

WidgetManager *JsonListSelector::adapter() const
{
    return m_adapter;
}

int JsonListSelector::currentValue() const
{
    // No selection is no value, not the first code.
    const QVariant value = m_adapter ? m_adapter->localValue() : QVariant();
    // toInt() gives 0 for an invalid variant, which would pass for code 0.
    return value.isValid() ? value.toInt() : -1;
}

QString JsonListSelector::selectedTitle() const
{
    return m_adapter ? m_adapter->localText() : QString();
}

void JsonListSelector::selectValue(int value)
{
    if (m_adapter)
        m_adapter->setLocalValue(value);
}

void JsonListSelector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_adapter)
        m_adapter->setLanguage(WidgetManager::localeLanguageName());
    QWidget::changeEvent(event);
}
