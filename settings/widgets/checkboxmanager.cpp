/*
 * Wraps a check box as a value editor that reports 1 for checked and 0 for unchecked. Both setup
 * variants run the base class first, then apply the default and announce it. User clicks and value
 * changes made in code leave through the same signal, localValueChanged.
 */
#include "settings/widgets/checkboxmanager.h"

#include "settings/widgets/numericeditorsetup.h"

#include <QCheckBox>

CheckBoxManager::CheckBoxManager(QWidget *parent, DependencyChecker *checker)
    : WidgetManager(parent, checker)
    , m_checkBox(new QCheckBox)
{
    QFont font = m_checkBox->font();
    font.setWeight(QFont::Normal);
    m_checkBox->setFont(font);
    // Sends a bool here, whereas the other emissions carry localValue(), an integer; a partially
    // checked state counts as false.
    connect(m_checkBox.data(), &QCheckBox::stateChanged, this,
            [this](int state) { emit localValueChanged(state == Qt::Checked); });
}

CheckBoxManager::~CheckBoxManager()
{
    // The check box may already have been deleted elsewhere, hence the test.
    if (m_checkBox)
        m_checkBox->deleteLater();
}

QCheckBox *CheckBoxManager::checkBox() const
{
    return m_checkBox;
}

QWidget *CheckBoxManager::widget() const
{
    return m_checkBox;
}

void CheckBoxManager::setupCheckBox(const QVariant &defaultValue)
{
    setLocalValue(defaultValue);
    // Emitted even when the default equals the current state, where setLocalValue() returns
    // without a signal.
    emit localValueChanged(localValue());
}

void CheckBoxManager::setup(const QJsonObject &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    setupCheckBox(defaultValue);
}

void CheckBoxManager::setup(const QJsonArray &values, const QVariant &defaultValue)
{
    WidgetManager::setup(values, defaultValue);
    setupCheckBox(defaultValue);
}

QVariant CheckBoxManager::localValue() const
{
    return m_checkBox->isChecked() ? 1 : 0;
}

QString CheckBoxManager::localText() const
{
    return m_checkBox->isChecked() ? tr("Checked") : tr("Unchecked");
}

QString CheckBoxManager::remoteText() const
{
    return NumericEditorSetup::integerOf(remoteValue()) == 1 ? tr("Checked") : tr("Unchecked");
}

void CheckBoxManager::setLocalValue(const QVariant &value)
{
    if (value == localValue())
        return;
    m_checkBox->setChecked(NumericEditorSetup::integerOf(value) > 0);
    emit localValueChanged(localValue());
}

QString CheckBoxManager::currentField() const
{
    return QString();
}

void CheckBoxManager::setText(const QString &text)
{
    m_checkBox->setText(text);
}
