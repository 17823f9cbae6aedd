// The parts of the Encoder input page that the model's "encoder_input" description drives: the
// input-E check box, the input pairs of encoders 3 and 4, the maximum pattern count, the slave
// rule and the pin assignment queries.
#include "encoder/input/encoderinputsettingwidget.h"

#include "encoder/input/encoderinputsettingwidgetform.h"
#include "encoder/patterns/encoderpatternstackedwidget.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/encoderinputsetting.h"
#include "model/definitions/functionexecutionsupport.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// With the inputs A, B and E as binary digits, three inputs tell 2 x 2 x 2 = 8 patterns apart, and
// A and B alone tell 4 apart.
constexpr int kMaxPatterns = 8;
constexpr int kInputEPatterns = 8;
constexpr int kPlainPatterns = 4;

// Changes a copy of the widget's font and sets it again, so family and size stay as they were and
// only the weight differs.
void useNormalWeight(QWidget *widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Normal);
    widget->setFont(font);
}

// A language the description has no text for shows the English one.
QString titleText(const QJsonObject &json, const QString &language)
{
    // The result can still be empty when the description has no English title either.
    const QString text = WidgetManager::localizedJsonText(json, QStringLiteral("title"), language);
    return text.isEmpty() ? WidgetManager::localizedJsonText(json, QStringLiteral("title"), QStringLiteral("en")) : text;
}

bool boolKey(const QJsonObject &json, const char *key)
{
    // A missing key, or a value of another type such as 1 or "true", counts as false, so an option
    // has to be a real JSON boolean to be switched on.
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

} // namespace

// The order matters: the combination model is stored before updateInputCombination reads it, and
// the language goes out last, when the editors exist and are connected. Missing flags switch their
// option off, whereas a missing "input_e_enable", "independent_check" or "tolerance_max" leaves
// the present state alone.
void EncoderInputSettingWidget::setEncoderInputModel(const QJsonObject &description)
{
    const QJsonValue inputE = description.value(QStringLiteral("input_e_enable"));
    if (inputE.isObject())
        setInputEEnableModel(inputE.toObject());
    const QJsonValue independent = description.value(QStringLiteral("independent_check"));
    if (independent.isObject() && m_patternEditor)
        m_patternEditor->setIndependentCheckModel(independent.toObject());
    const bool comment = boolKey(description, "pattern_comment");
    ui->patternLabel->setVisible(comment);
    ui->patternComment->setVisible(comment);
    const QJsonValue toleranceMax = description.value(QStringLiteral("tolerance_max"));
    if (toleranceMax.isDouble())
        setErrorToleMaximum(toleranceMax.toInt());
    const bool use34 = boolKey(description, "use_encoder_input_34");
    ui->EncoderWidget_2->setVisible(use34);
    ui->InputSideWidget_1_2->setVisible(use34);
    ui->PatternCountWidget_2->setVisible(use34);
    // The check is cleared for each description, so a choice made under an earlier model does not
    // carry over. It happens before updateInputCombination, whose pattern maximum depends on this
    // check.
    ui->EncoderGroup_2->setChecked(false);
    const QJsonValue combination = description.value(QStringLiteral("input_combination"));
    // A description without this object replaces the earlier one with an empty object, which makes
    // the next call hide both selector rows.
    m_inputCombinationModel = combination.isObject() ? combination.toObject() : QJsonObject();
    updateInputCombination(false, false, false, false);
    const bool speedEnds = boolKey(description, "speed_min_max_enabled");
    setMinSpeedLowEnabled(speedEnds);
    setMaxSpeedHighEnabled(speedEnds);
    m_slaveCanAlwaysUseInputs = boolKey(description, "slave_can_always_use_inputs");
    m_inputECheckRvCompatible = boolKey(description, "input_e_enable_check_rv_compatible");

    const QString language = WidgetManager::localeLanguageName();
    // Selectors update both title and choices in their handlers. The input-E handler sets only the
    // title, which is why that editor gets its language separately below.
    emit languageChanged(language);
    if (m_inputEEditor)
        m_inputEEditor->setLanguage(language);
}

void EncoderInputSettingWidget::createInputEEnable(const QJsonObject &json)
{
    // An empty description leaves the editor null, so a later call with a filled one can still
    // create it.
    if (json.isEmpty())
        return;
    const QString type = json.value(QStringLiteral("widget_type")).toString().toLower();
    m_inputEEditor = WidgetManager::create(type, this, nullptr);
    if (!m_inputEEditor)
        return;
    m_inputEWidget = m_inputEEditor->widget();
    if (m_inputEWidget) {
        useNormalWeight(m_inputEWidget);
        // The widget goes directly behind its separator in the row. Both are shown and hidden
        // together by showInputEWidgets.
        ui->toleranceRow->insertWidget(ui->toleranceRow->indexOf(ui->inputESeparator) + 1, m_inputEWidget);
    }
    m_inputEEditor->setText(titleText(json, QStringLiteral("en")));
    // The handler keeps its own copy of the description, as the reference passed in need not
    // outlive this call. With the editor as context object, Qt drops the connection when the
    // editor is destroyed.
    connect(this, &EncoderInputSettingWidget::languageChanged, m_inputEEditor.data(),
            [editor = m_inputEEditor, json](const QString &language) {
                if (editor)
                    editor->setText(titleText(json, language));
            });
    connect(m_inputEEditor.data(), &WidgetManager::localValueChanged, this,
            &EncoderInputSettingWidget::onInputEValue);
}

void EncoderInputSettingWidget::setInputEEnableModel(const QJsonObject &json)
{
    if (!m_inputEEditor)
        createInputEEnable(json);
    if (!m_inputEEditor)
        return;
    // The default is 0 unless the description has the key; a value there that is not a boolean
    // reads as false.
    QVariant defaultValue(0);
    if (json.contains(QStringLiteral("default_value")))
        defaultValue = json.value(QStringLiteral("default_value")).toBool();
    const QJsonValue values = json.value(QStringLiteral("values"));
    if (values.isArray())
        m_inputEEditor->setup(values.toArray(), defaultValue);
    const QJsonValue visible = json.value(QStringLiteral("visible"));
    m_inputEVisible = visible.isBool() && visible.toBool();
    updateInputColumns();
    showInputEWidgets(m_inputEVisible);
}

void EncoderInputSettingWidget::showInputEWidgets(bool shown)
{
    if (m_inputEWidget)
        m_inputEWidget->setVisible(shown);
    ui->inputESeparator->setVisible(shown);
}

// Translates the input-E state into a pattern count: on asks for 8, off for 4. The spin box limits
// this to its own maximum, so with a maximum of 2 either state ends at 2.
void EncoderInputSettingWidget::onInputEValue(const QVariant &value)
{
    const bool on = !(value == QVariant(0) || value == QVariant(false));
    const int count = on ? kInputEPatterns : kPlainPatterns;
    // List positions start at 0, so 8 patterns are entry 7 and 4 patterns are entry 3.
    ui->patternCount->setCurrentIndex(count - 1);
    ui->PatternCountSpinBox->setValue(count);
    // Sent after both count widgets are set, so that receivers read the new count.
    emit UsedInputChanged();
}

void EncoderInputSettingWidget::createInputCombinations()
{
    if (m_inputCombinationModel.isEmpty())
        return;
    const QString type = m_inputCombinationModel.value(QStringLiteral("widget_type")).toString().toLower();
    const QJsonObject model = m_inputCombinationModel;
    // Pointers to the member pointers let one loop fill the fields of both encoders; index 0
    // stands for encoder 3 and index 1 for encoder 4.
    QPointer<WidgetManager> *editors[2] = {&m_combination3, &m_combination4};
    QPointer<QWidget> *widgets[2] = {&m_combination3Widget, &m_combination4Widget};
    QWidget *holders[2] = {ui->InputCombination3, ui->InputCombination4};
    for (int i = 0; i < 2; ++i) {
        *editors[i] = WidgetManager::create(type, this, nullptr);
        WidgetManager *editor = *editors[i];
        if (!editor)
            continue;
        *widgets[i] = editor->widget();
        if (QWidget *widget = *widgets[i]) {
            useNormalWeight(widget);
            holders[i]->layout()->addWidget(widget);
        }
        editor->setText(titleText(model, QStringLiteral("en")));
        // The choices ("Input B", "Input E", "Reset input") carry their texts per language too.
        editor->setLanguage(WidgetManager::localeLanguageName());
        connect(this, &EncoderInputSettingWidget::languageChanged, editor,
                [editor = QPointer<WidgetManager>(editor), model](const QString &language) {
                    if (editor) {
                        editor->setText(titleText(model, language));
                        editor->setLanguage(language);
                    }
                });
    }
    // A second pass is needed because each handler captures the opposite editor, and that one
    // exists only after the first loop has finished.
    for (int i = 0; i < 2; ++i) {
        if (!*editors[i])
            continue;
        QPointer<WidgetManager> other = *editors[1 - i];
        connect(editors[i]->data(), &WidgetManager::localValueChanged, this, [this, other](const QVariant &value) {
            updatePatternCountMaximum();
            emit UsedInputChanged();
            // Runs last and may move the other selector. If that triggers the other handler, it
            // comes back here with the roles swapped, finds two different values and stops, so the
            // two handlers do not chase each other.
            changeSelectOtherEncoder(value, other);
        });
    }
}

void EncoderInputSettingWidget::updateInputCombination(bool interlock, bool edm, bool rvCompatible, bool blockSignals)
{
    if (!m_combination3 && !m_combination4)
        createInputCombinations();
    const bool described = !m_inputCombinationModel.isEmpty();
    ui->CombinationWidget3->setVisible(described);
    ui->CombinationWidget4->setVisible(described);
    // Without a description or with only one selector the call ends here, so the availability of
    // encoders 3 and 4 and the input-E widgets keep their present state.
    if (!described || !m_combination3 || !m_combination4)
        return;

    WidgetManager *editors[2] = {m_combination3, m_combination4};
    if (blockSignals) {
        for (WidgetManager *editor : editors)
            editor->blockSignals(true);
    }
    // Read before the refill, since setup brings in new choices and a default that can replace the
    // selection.
    const QVariant kept[2] = {editors[0]->localValue(), editors[1]->localValue()};
    const QString condition = m_inputCombinationModel.value(QStringLiteral("condition")).toString();
    // The description names the function to evaluate. It receives the interlock state as its value
    // and the EDM state as its only list entry, and its integer result is the id of the list of
    // choices to offer.
    const int id = FunctionExecutionSupport::instance()
                       ->callFunctionWithList(condition, QVariant(interlock), QVariantList{QVariant(edm)}, QString())
                       .toInt();
    const QJsonArray choices = modelArrayById(m_inputCombinationModel.value(QStringLiteral("values")).toArray(), id);
    const QVariant defaultValue = jsonDefaultValue(m_inputCombinationModel);
    // The selectors announce their refill; their handling is not wanted for it.
    for (int i = 0; i < 2; ++i) {
        if (kept[i].isValid())
            editors[i]->setRetainedValue(kept[i]);
        // QSignalBlocker puts back the earlier blocking state rather than unblocking, so editors
        // blocked by the caller's blockSignals stay blocked after the refill.
        const QSignalBlocker blocker(editors[i]);
        editors[i]->setup(choices, defaultValue);
    }
    // Restoring waits until both selectors are refilled, because a change in one can make its
    // handler compare with and move the other. If restoring the first pushes the second away, the
    // second then gets its own kept value back.
    for (int i = 0; i < 2; ++i) {
        if (kept[i].isValid())
            editors[i]->setLocalValue(kept[i]);
    }
    if (blockSignals) {
        for (WidgetManager *editor : editors)
            editor->blockSignals(false);
    }

    // Interlock alone or EDM alone leaves encoders 3 and 4 available. Both together, or RV
    // compatibility by itself, rule them out.
    setEncoder34Available(!((interlock && edm) || rvCompatible));
    if (edm != m_lastEdm)
        m_lastEdm = edm;
    // Called directly because the selectors' own handlers do not run while their signals are
    // blocked.
    updatePatternCountMaximum();

    // In this mode the check box replaces the count spin box, whatever visibility the description
    // gave, and takes its state from the present count. A count of 6 switches it on and the signal
    // below then raises the count to 8; a count of 3 leaves it off and gives 4.
    if (m_inputECheckRvCompatible && rvCompatible && m_inputEEditor) {
        const bool on = ui->PatternCountSpinBox->value() > kPlainPatterns;
        {
            // Silences the setter so that the signal emitted by hand below is the single
            // announcement, which also arrives when the value did not change.
            const QSignalBlocker blocker(m_inputEEditor.data());
            m_inputEEditor->setLocalValue(on);
        }
        emit m_inputEEditor->localValueChanged(m_inputEEditor->localValue());
        showInputEWidgets(true);
        ui->PatternCountWidget_2->hide();
    } else {
        showInputEWidgets(m_inputEVisible);
        // The count spin box appears just when the input-E check box is hidden, so the user has
        // one way to choose the count.
        ui->PatternCountWidget_2->setVisible(!m_inputEVisible);
    }
}

void EncoderInputSettingWidget::setEncoder34Available(bool available)
{
    // Disabling alone would leave the group checked, and the combination getters and the pattern
    // maximum would go on counting its selectors. Making it available again does not restore the
    // check.
    if (!available)
        ui->EncoderGroup_2->setChecked(false);
    ui->EncoderWidget_2->setEnabled(available);
}

void EncoderInputSettingWidget::setInputCombination3(int value)
{
    if (m_combination3)
        m_combination3->setLocalValue(value);
}

void EncoderInputSettingWidget::setInputCombination4(int value)
{
    if (m_combination4)
        m_combination4->setLocalValue(value);
}

int EncoderInputSettingWidget::inputCombination3() const
{
    if (!m_combination3 || !ui->EncoderGroup_2->isChecked())
        return 0;
    return m_combination3->localValue().toInt();
}

int EncoderInputSettingWidget::inputCombination4() const
{
    if (!m_combination4 || !ui->EncoderGroup_2->isChecked())
        return 0;
    return m_combination4->localValue().toInt();
}

void EncoderInputSettingWidget::setInputEEnabled(bool enabled)
{
    if (m_inputEEditor)
        m_inputEEditor->setLocalValue(enabled);
}

bool EncoderInputSettingWidget::isInputEEnabled() const
{
    return m_inputEEditor && m_inputEEditor->localValue().toBool();
}

void EncoderInputSettingWidget::setInputEEnableAvailable(bool available)
{
    if (!m_inputEWidget)
        return;
    m_inputEWidget->setEnabled(available);
    // Switching it off as well keeps isInputEEnabled from reporting a choice that the user can no
    // longer change.
    if (!available)
        setInputEEnabled(false);
}

void EncoderInputSettingWidget::changeSelectOtherEncoder(const QVariant &localValue, QPointer<WidgetManager> manager)
{
    if (!manager || manager->localValue() != localValue)
        return;
    auto *combo = qobject_cast<QComboBox *>(manager->widget());
    if (!combo)
        return;
    // Searches from the end and takes the last entry that differs. With entries 0, 1 and 2 and
    // both selectors on 2, the other one moves to 1; with both on 0 it moves to 2. If no entry
    // differs, the value stays.
    for (int item = combo->count() - 1; item >= 0; --item) {
        const QVariant data = combo->itemData(item);
        if (data != localValue) {
            manager->setLocalValue(data);
            return;
        }
    }
}

void EncoderInputSettingWidget::updatePatternCountMaximum()
{
    int maximum = kMaxPatterns;
    if (ui->EncoderGroup_2->isChecked() && m_combination3 && m_combination4) {
        const QVariant value3 = m_combination3->localValue();
        const QVariant value4 = m_combination4->localValue();
        if (value3.isValid() && value4.isValid()) {
            // The lower of the two values decides. Input B taken by an encoder leaves A for the
            // patterns, hence 2; input E taken leaves A and B, hence 4. Other values keep the full
            // 8.
            const int smaller = qMin(value3.toInt(), value4.toInt());
            if (smaller == EncoderInputSetting::USE_INPUT_B)
                maximum = 2;
            else if (smaller == EncoderInputSetting::USE_INPUT_E)
                maximum = 4;
        }
    }
    // Comes after the selector check so that it overrides a lower limit found there.
    if (slaveRuleHolds())
        maximum = kMaxPatterns;
    // A spin box pulls its value down with the maximum: a count of 6 becomes 4 when the limit
    // drops to 4.
    ui->PatternCountSpinBox->setMaximum(maximum);
}

void EncoderInputSettingWidget::setSlaveEnabled(bool slave)
{
    if (!m_slaveCanAlwaysUseInputs)
        return;
    // Stored before the updates below, so that they work with the new state. The signal goes out
    // last, when the widgets already show it.
    m_slaveEnabled = slave;
    updateRightSideEnabled();
    ui->InputCombination3->setEnabled(!slave);
    ui->InputCombination4->setEnabled(!slave);
    ui->BaseLine->setEnabled(!slave);
    updatePatternCountMaximum();
    emit slaveEnabledChanged(slave);
}

bool EncoderInputSettingWidget::isInputEUsed() const
{
    if (slaveRuleHolds())
        return false;
    // Four patterns need two inputs, so a fifth one needs input E even when neither the check box
    // nor a selector names it.
    return isInputEEnabled() || inputCombination3() == EncoderInputSetting::USE_INPUT_E
        || inputCombination4() == EncoderInputSetting::USE_INPUT_E || ui->PatternCountSpinBox->value() >= 5;
}

bool EncoderInputSettingWidget::hasInputCombination2() const
{
    if (!m_combination3 || !m_combination4 || slaveRuleHolds())
        return false;
    // The group check keeps the 0 that the getters return for an unchecked group from being taken
    // as a selection.
    return ui->EncoderGroup_2->isChecked()
        && (inputCombination3() == EncoderInputSetting::USE_INPUT_RESET
            || inputCombination4() == EncoderInputSetting::USE_INPUT_RESET);
}

bool EncoderInputSettingWidget::hasSameInputCombination34() const
{
    // Without the group check, an unchecked group would compare 0 with 0 and be reported as a
    // duplicate choice.
    return ui->EncoderGroup_2->isChecked() && inputCombination3() == inputCombination4();
}
