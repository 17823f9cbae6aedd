/*
 * Shows the muting settings of one protection and builds its editors from two JSON descriptions,
 * the defaults and the entry's own. setModel has to run first, as it creates the editors that the
 * getters and setters work on, and it can be repeated: existing editors take new choices and keep
 * their index. Edits in an editor leave as one signal per field. Switching the group box by hand
 * resets the values when it goes off and emits mutingEnabled, while setChecked changes the box
 * silently.
 */
#include "settings/pages/mutingsettingoncewidget.h"

#include "ui_mutingsettingoncewidget.h"

#include "model/definitions/sharedhelpers.h"
#include "settings/widgets/widgetmanager.h"

#include <QEvent>
#include <QJsonArray>
#include <QLayout>
#include <QMetaMethod>
#include <QSignalBlocker>

namespace {

// Indexed by Field, so the order has to match the enum and the rows and labels arrays in
// configureValueField.
const char *const valueFieldKeys[] = {"input_sequence", "time_interval_between_inputs", "maximum_muting_period",
                                      "maximum_override_period"};

QString mutingKind(const QJsonObject &description)
{
    const QJsonValue type = description.value(QLatin1String("widget_type"));
    return type.isString() ? type.toString().toLower() : QString();
}

// The field description of an entry: the default one, replaced whole by the entry's own.
QJsonObject fieldDescription(const QJsonObject &defaults, const QJsonObject &description, const char *key)
{
    const QJsonValue own = description.value(QLatin1String(key));
    return own.isObject() ? own.toObject() : defaults.value(QLatin1String(key)).toObject();
}

} // namespace

MutingSettingOnceWidget::MutingSettingOnceWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MutingSettingOnceWidget)
{
    ui->setupUi(this);
    connect(ui->groupMuting, &QGroupBox::toggled, this, &MutingSettingOnceWidget::handSwitched);
}

MutingSettingOnceWidget::~MutingSettingOnceWidget() = default;

void MutingSettingOnceWidget::setModel(int index, const QJsonObject &defaults, const QJsonObject &description,
                                       bool signalInputUsed)
{
    m_protectionIndex = index;
    refreshTitle();

    const QJsonValue signalDefault = defaults.value(QLatin1String("signal_input"));
    // The defaults decide whether a field exists at all: an entry's own description counts only
    // where the defaults hold an object under the same key. The same goes for the value fields
    // below.
    if (signalInputUsed && signalDefault.isObject()) {
        const QJsonObject signal = fieldDescription(defaults, description, "signal_input");
        if (!m_signalInputEditor)
            buildSignalInput(signal);
        // Only a JSON true shows the row; a missing value or the text "true" hides it.
        ui->SignalWidget->setVisible(signal.value(QLatin1String("visible")) == QJsonValue(true));
    } else {
        ui->SignalWidget->hide();
    }

    for (int field = 0; field < FieldCount; ++field) {
        const char *key = valueFieldKeys[field];
        if (!defaults.value(QLatin1String(key)).isObject())
            continue;
        configureValueField(Field(field), fieldDescription(defaults, description, key));
    }
    // Replaces the English texts set while the editors were built, so it has to follow the
    // building.
    emit languageChanged(WidgetManager::localeLanguageName());
    refreshTitle();
}

// Leaves the editor unset when the kind is not known, so the next setModel that uses the signal
// input tries again.
void MutingSettingOnceWidget::buildSignalInput(const QJsonObject &description)
{
    WidgetManager *editor = WidgetManager::create(mutingKind(description), this, nullptr);
    if (!editor)
        return;
    m_signalInputEditor = editor;
    ui->SignalWidget->layout()->addWidget(editor->widget());
    editor->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
    ui->SignalLabel->setText(WidgetManager::localizedJsonText(description, QStringLiteral("label"), QStringLiteral("en")));
    QLabel *label = ui->SignalLabel;
    // The description is captured by value because it is needed at each later language change,
    // long after the caller's object is gone.
    connect(this, &MutingSettingOnceWidget::languageChanged, editor, [editor, label, description](const QString &language) {
        editor->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
        label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("label"), language));
    });
    connect(editor, &WidgetManager::localValueChanged, this,
            [this](const QVariant &value) { emit hardwareInputChanged(value.toBool()); });
}

// Creates the field's editor on the first call and renews its choices on later ones. A description
// without a values array leaves the field as it was.
void MutingSettingOnceWidget::configureValueField(Field field, const QJsonObject &description)
{
    const QJsonValue values = description.value(QLatin1String("values"));
    if (description.isEmpty() || !values.isArray())
        return;
    QWidget *rows[] = {ui->InputSequenceWidget, ui->TimeIntervalWidget, ui->MaximumMutingPeriodWidget,
                       ui->MaximumOverridePeriodWidget};
    QLabel *labels[] = {ui->InputSequenceLabel, ui->TimeIntervalLabel, ui->MaximumMutingPeriodLabel,
                        ui->MaximumOverridePeriodLabel};
    WidgetManager *editor = m_valueEditors[field];
    // Noted before the editor is created, since afterwards a new one could not be told from an old
    // one.
    const bool built = !editor;
    if (!editor) {
        editor = WidgetManager::create(mutingKind(description), this, nullptr);
        // A kind no manager knows leaves the row with its label; the value reads 0.
        if (!editor)
            return;
        m_valueEditors[field] = editor;
        rows[field]->layout()->addWidget(editor->widget());
        editor->setup(values.toArray(), jsonDefaultValue(description));
        QLabel *label = labels[field];
        label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
        connect(this, &MutingSettingOnceWidget::languageChanged, editor, [editor, label, description](const QString &language) {
            editor->setLanguage(language);
            label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), language));
        });
        // Connected after the first setup, so what that call announces is not passed on. The
        // default case serves the override period; a further field would need its own case here
        // and in isValueSignalConnected.
        connect(editor, &WidgetManager::localValueChanged, this, [this, field](const QVariant &value) {
            const int index = value.toInt();
            switch (field) {
            case InputSequence: emit inputSequenceChanged(index); break;
            case InputInterval: emit inputIntervalChanged(index); break;
            case MutingPeriod: emit mutingPeriodChanged(index); break;
            default: emit overridePeriodChanged(index); break;
            }
        });
    }
    // setup is handed the default value, so the current index is read before it and put back after
    // it.
    const int kept = valueOf(editor);
    // A set-up repeated from the description an editor was just built with changes nothing but
    // announces the value again; it is left out while no one listens (an entry being built).
    if (!built || isValueSignalConnected(field))
        editor->setup(values.toArray(), jsonDefaultValue(description));
    editor->setLocalValue(kept);
}

// Tells whether anyone listens to the signal that the field's editor is passed on to, so the cases
// must pair fields and signals as the switch in configureValueField does.
bool MutingSettingOnceWidget::isValueSignalConnected(Field field) const
{
    switch (field) {
    case InputSequence: return isSignalConnected(QMetaMethod::fromSignal(&MutingSettingOnceWidget::inputSequenceChanged));
    case InputInterval: return isSignalConnected(QMetaMethod::fromSignal(&MutingSettingOnceWidget::inputIntervalChanged));
    case MutingPeriod: return isSignalConnected(QMetaMethod::fromSignal(&MutingSettingOnceWidget::mutingPeriodChanged));
    default: return isSignalConnected(QMetaMethod::fromSignal(&MutingSettingOnceWidget::overridePeriodChanged));
    }
}

// A field without an editor reads 0, the same as its first choice.
int MutingSettingOnceWidget::valueOf(const WidgetManager *editor)
{
    return editor ? editor->localValue().toInt() : 0;
}

// Runs on toggled. Going off, the editors return to their defaults before mutingEnabled is
// emitted, so a listener that reads the values in answer does not get the old ones. Going on
// leaves the values alone.
void MutingSettingOnceWidget::handSwitched(bool on)
{
    refreshTitle();
    if (!on) {
        for (WidgetManager *editor : m_valueEditors) {
            if (editor)
                editor->setLocalValue(editor->defaultValue().toInt());
        }
        if (m_signalInputEditor)
            m_signalInputEditor->setLocalValue(m_signalInputEditor->defaultValue().toBool());
    }
    emit mutingEnabled(on);
}

// The index counts from 0 and the title from 1: index 1 with muting on gives, untranslated,
// "Protection2 - Muting Settings (Enabled)".
void MutingSettingOnceWidget::refreshTitle()
{
    ui->groupMuting->setTitle(tr("Protection%1").arg(m_protectionIndex + 1) + QStringLiteral(" - ")
                              + tr("Muting Settings") + (isChecked() ? tr(" (Enabled)") : tr(" (Disabled)")));
}

// Signals are not blocked here: a QGroupBox checks itself on becoming checkable, and if that
// changes its state handSwitched runs and mutingEnabled is emitted.
void MutingSettingOnceWidget::setCheckable(bool value)
{
    ui->groupMuting->setCheckable(value);
}

// With toggled blocked, handSwitched does not run: the values are not reset and mutingEnabled is
// not emitted. The title is therefore renewed here.
void MutingSettingOnceWidget::setChecked(bool checked)
{
    {
        const QSignalBlocker blocker(ui->groupMuting);
        ui->groupMuting->setChecked(checked);
    }
    refreshTitle();
}

// A box without a check mark cannot be switched off and counts as on.
bool MutingSettingOnceWidget::isChecked() const
{
    return !ui->groupMuting->isCheckable() || ui->groupMuting->isChecked();
}

bool MutingSettingOnceWidget::isHWInputChecked() const
{
    return m_signalInputEditor && m_signalInputEditor->localValue().toBool();
}

int MutingSettingOnceWidget::inputSequence() const
{
    return valueOf(m_valueEditors[InputSequence]);
}

int MutingSettingOnceWidget::inputInterval() const
{
    return valueOf(m_valueEditors[InputInterval]);
}

int MutingSettingOnceWidget::mutingPeriod() const
{
    return valueOf(m_valueEditors[MutingPeriod]);
}

int MutingSettingOnceWidget::overridePeriod() const
{
    return valueOf(m_valueEditors[OverridePeriod]);
}

// Without an editor the index is dropped and not kept for later, so setModel has to come first.
// The other setters follow the same rule.
void MutingSettingOnceWidget::setInputSequence(int index)
{
    if (m_valueEditors[InputSequence])
        m_valueEditors[InputSequence]->setLocalValue(index);
}

void MutingSettingOnceWidget::setInputInterval(int index)
{
    if (m_valueEditors[InputInterval])
        m_valueEditors[InputInterval]->setLocalValue(index);
}

void MutingSettingOnceWidget::setMutingPeriod(int index)
{
    if (m_valueEditors[MutingPeriod])
        m_valueEditors[MutingPeriod]->setLocalValue(index);
}

void MutingSettingOnceWidget::setOverridePeriod(int index)
{
    if (m_valueEditors[OverridePeriod])
        m_valueEditors[OverridePeriod]->setLocalValue(index);
}

void MutingSettingOnceWidget::setHWInputCheck(bool checked)
{
    if (m_signalInputEditor)
        m_signalInputEditor->setLocalValue(checked);
}

void MutingSettingOnceWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Values are read and editors silenced before the texts are rewritten, then the values are put
    // back while still silent, so neither step looks like an edit to listeners.
    int saved[FieldCount];
    for (int field = 0; field < FieldCount; ++field)
        saved[field] = valueOf(m_valueEditors[field]);
    const bool signal = isHWInputChecked();
    QList<WidgetManager *> built;
    for (WidgetManager *editor : m_valueEditors) {
        if (editor)
            built.append(editor);
    }
    if (m_signalInputEditor)
        built.append(m_signalInputEditor);
    QList<bool> blocked;
    for (WidgetManager *editor : built)
        blocked.append(editor->blockSignals(true));
    ui->retranslateUi(this);
    for (int field = 0; field < FieldCount; ++field) {
        if (m_valueEditors[field])
            m_valueEditors[field]->setLocalValue(saved[field]);
    }
    if (m_signalInputEditor)
        m_signalInputEditor->setLocalValue(signal);
    for (int i = 0; i < built.size(); ++i)
        built.at(i)->blockSignals(blocked.at(i));
    // Comes after retranslateUi, which can put the form's own label texts back; the connected
    // handlers then write the JSON texts in the new language.
    emit languageChanged(WidgetManager::localeLanguageName());
    refreshTitle();
}
