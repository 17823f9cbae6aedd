/*
 * Keeps one integer in a spin box that is itself the store of the local value. Each setup first
 * lets the base class record the description with its remote and default values, then passes the
 * editor to NumericEditorSetup with a callback that announces the value the box ends up with.
 */
#include "settings/widgets/spinboxmanager.h"

#include "settings/widgets/numericeditorsetup.h"

#include <QSpinBox>

SpinBoxManager::SpinBoxManager(QWidget *parent, DependencyChecker *checker)
    : WidgetManager(parent, checker)
    , m_spinBox(new QSpinBox(parent))
{
    m_spinBox->setRange(0, 0);
    // In Qt 5 valueChanged also has a string overload, so the int one is named explicitly.
    connect(m_spinBox.data(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { emit localValueChanged(value); });
}

SpinBoxManager::~SpinBoxManager()
{
    // The shared parent may have deleted the box first, which leaves the QPointer null.
    if (m_spinBox)
        m_spinBox->deleteLater();
}

QSpinBox *SpinBoxManager::spinBox() const
{
    return m_spinBox;
}

QWidget *SpinBoxManager::widget() const
{
    return m_spinBox;
}

void SpinBoxManager::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    NumericEditorSetup::setupHeld(m_spinBox.data(), values, defaultValue, [this] { emit localValueChanged(localValue()); });
}

void SpinBoxManager::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    // The base comes first so that a listener called from the callback below already reads the new
    // remote and default values.
    WidgetManager::setup(values, defaultValue);
    NumericEditorSetup::setupHeld(m_spinBox.data(), values, defaultValue, [this] { emit localValueChanged(localValue()); });
}

QVariant SpinBoxManager::localValue() const
{
    return m_spinBox->value();
}

QString SpinBoxManager::localText() const
{
    return QString::number(m_spinBox->value());
}

QString SpinBoxManager::remoteText() const
{
    return remoteValue().toString();
}

void SpinBoxManager::setLocalValue(const QVariant &value)
{
    // An equal value returns before the box is touched, so a listener that writes the same value
    // back starts no loop.
    if (value == localValue())
        return;
    NumericEditorSetup::setValueHeld(m_spinBox.data(), value, [this] { emit localValueChanged(localValue()); });
}

QString SpinBoxManager::currentField() const
{
    return QString();
}
