/*
 * Builds and drives a page of interlock settings from a JSON block, on top of a form that already
 * holds the group boxes, delay combos and label rows. setModel reads the counts and descriptions,
 * has editors built or given new choices, and ends with setLanguage, which replaces the English
 * texts set while building. A toggled interlock box goes through switchRule, which reports it by
 * interlockEnabled; that signal also drives the titles. The setters write to the same widgets a
 * user edits, so the change signals can follow from program calls too. setProtectionCount has to
 * come before setChecked for all protections, which covers just the boxes in use.
 */
#include "settings/pages/interlocksettingwidget.h"

#include "ui_interlocksettingwidget.h"

#include "model/definitions/functionexecutionsupport.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/shared/settingslogging.h"
#include "settings/widgets/freshcomboboxfont.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QEvent>
#include <QJSValue>
#include <QJsonArray>
#include <QLayout>
#include <QSignalBlocker>

namespace {

// The loops up to this bound dereference what group() and delayComboBox() return without a test,
// so both must have a case for each value from 0 to 4.
const int interlockProtections = 5;
const int commErrorProtections = 2;

// Gives the kind in lower case, so the spelling of capitals in the JSON does not matter. A missing
// or non-string widget_type gives an empty kind.
QString lowerKind(const QJsonObject &description)
{
    const QJsonValue type = description.value(QLatin1String("widget_type"));
    return type.isString() ? type.toString().toLower() : QString();
}

} // namespace

InterlockSettingWidget::InterlockSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::InterlockSettingWidget)
{
    // Makes the pointer type known to Qt under this name, for QVariant and queued calls, as the
    // slot setRestartManager takes one.
    qRegisterMetaType<WidgetManager *>("WidgetManager*");
    ui->setupUi(this);
    for (int i = 0; i < interlockProtections; ++i)
        FreshComboBoxFont::apply(delayComboBox(ProtectionType(i)), FreshComboBoxFont::normalWeight());
    // Keyed by the number of the protection. Type 2 and above have no entry, so value() gives null
    // for them, and the methods that take a type test for that.
    m_commErrGroup = {{0, ui->commError1Widget}, {1, ui->commError2Widget}};
    m_commErrRestartWidget = {{0, ui->commError1Restart}, {1, ui->commError2Restart}};
    m_commErrRestartLabel = {{0, ui->commError1RestartLabel}, {1, ui->commError2RestartLabel}};
    m_signalWidget = {{0, ui->signalWidget1}, {1, ui->signalWidget2}};

    // Only the first protection shows at the start, and its box has no check mark. A QGroupBox
    // checks itself on becoming checkable, so the others are unchecked explicitly. This runs
    // before toggled is connected, so switchRule does not see these changes and does not switch
    // another box on in answer.
    for (int i = 0; i < interlockProtections; ++i) {
        QGroupBox *box = group(i);
        box->setVisible(i == 0);
        box->setCheckable(i != 0);
        if (box->isCheckable())
            box->setChecked(false);
    }

    for (int i = 0; i < interlockProtections; ++i) {
        const auto type = ProtectionType(i);
        // In Qt 5 currentIndexChanged has an int and a QString version; QOverload selects the int
        // one.
        connect(delayComboBox(type), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, type](int index) { emit delayChanged(type, index); });
        connect(group(i), &QGroupBox::toggled, this, [this, type](bool on) { switchRule(type, on); });
    }
    connect(this, &InterlockSettingWidget::interlockEnabled, this, &InterlockSettingWidget::updateTitle);
    connect(ui->hardwareInput1, &QCheckBox::toggled, this,
            [this](bool checked) { emit hardwareInputChanged(Protection1, checked); });
    connect(ui->hardwareInput2, &QCheckBox::toggled, this,
            [this](bool checked) { emit hardwareInputChanged(Protection2, checked); });
    for (int i = 0; i < commErrorProtections; ++i) {
        const auto type = ProtectionType(i);
        // Switching the part off puts its restart mode to 0 first and emits afterwards, so a
        // listener that reads commErrRestartMode in answer does not find the old mode.
        connect(m_commErrGroup.value(i), &QGroupBox::toggled, this, [this, type](bool on) {
            if (!on)
                setCommErrRestartMode(type, 0);
            emit communicationErrorChanged(type, on);
        });
    }
    // Both parts start hidden and unchecked. No communication-error editor exists yet, so the mode
    // reset in the toggled handler has nothing to act on.
    setSignalWidgetVisible(false);
    setCommunicationErrorVisible(false);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
InterlockSettingWidget::~InterlockSettingWidget() = default;

QGroupBox *InterlockSettingWidget::group(int type) const
{
    switch (type) {
    case 0: return ui->groupInterlock1;
    case 1: return ui->groupInterlock2;
    case 2: return ui->groupInterlock3;
    case 3: return ui->groupInterlock4;
    case 4: return ui->groupInterlock5;
    default: return nullptr;
    }
}

QWidget *InterlockSettingWidget::restartRow(int type) const
{
    switch (type) {
    case 0: return ui->restartWidget1;
    case 1: return ui->restartWidget2;
    case 2: return ui->restartWidget3;
    case 3: return ui->restartWidget4;
    case 4: return ui->restartWidget5;
    default: return nullptr;
    }
}

QLabel *InterlockSettingWidget::restartLabel(int type) const
{
    switch (type) {
    case 0: return ui->restartLabel1;
    case 1: return ui->restartLabel2;
    case 2: return ui->restartLabel3;
    case 3: return ui->restartLabel4;
    case 4: return ui->restartLabel5;
    default: return nullptr;
    }
}

// Gives null for a type outside the five. setDelay and delay test for it; the loops over
// interlockProtections do not.
QComboBox *InterlockSettingWidget::delayComboBox(ProtectionType type) const
{
    switch (type) {
    case Protection1: return ui->delay1;
    case Protection2: return ui->delay2;
    case Protection3: return ui->delay3;
    case Protection4: return ui->delay4;
    case Protection5: return ui->delay5;
    default: return nullptr;
    }
}

// ---- the interlock block ----

void InterlockSettingWidget::setModel(const QJsonObject &block)
{
    const QJsonValue useCount = block.value(QLatin1String("start_restart_use_count"));
    // Without a numeric count this is -1, so the loops in configureStartRestart do not run and no
    // start/restart editor is built.
    const int count = useCount.isDouble() ? useCount.toInt() : -1;
    const QJsonValue commCount = block.value(QLatin1String("communication_error_use_count"));
    // Stored before the model is looked at, because buildCommErrorParts and
    // updateCommunicationErrorVisible both limit themselves by it.
    m_commErrUseCount = commCount.isDouble() ? commCount.toInt() : 0;

    const QJsonValue restartModel = block.value(QLatin1String("start_restart_model"));
    if (restartModel.isObject())
        configureStartRestart(restartModel.toObject(), count);

    const QJsonValue commModel = block.value(QLatin1String("comm_error_model"));
    if (commModel.isObject()) {
        m_commErrModel = commModel.toObject();
        buildCommErrorParts();
        // Uses the master/slave state of the last call, so a new block's script is evaluated at
        // once without the caller passing the state again.
        updateCommunicationErrorVisible(m_masterSlaveChecked);
    } else {
        m_commErrModel = QJsonObject();
    }
    // Has to come last: the labels of editors built above carry English texts until
    // languageChanged reaches them.
    setLanguage(WidgetManager::localeLanguageName());
}

// Works in two passes. The first builds the editors still lacking, the second gives the choices to
// old and new ones alike, so it can be called again with another definition. With a count of 3 and
// two editors present, the first pass builds one and the second sets up all three. A model without
// a non-empty values array changes nothing.
void InterlockSettingWidget::configureStartRestart(const QJsonObject &model, int count)
{
    const QJsonValue values = model.value(QLatin1String("values"));
    if (model.isEmpty() || !values.isArray() || values.toArray().isEmpty())
        return;
    const int limit = qMin(count, interlockProtections);
    for (int i = 0; i < limit; ++i) {
        if (m_restartManager.value(i))
            continue;
        WidgetManager *editor = WidgetManager::create(lowerKind(model), this, nullptr);
        // A kind that gives no editor leaves the row without one. It is tried again at the next
        // setModel, and until then startRestartMode reads 0.
        if (!editor)
            continue;
        const auto type = ProtectionType(i);
        setRestartManager(type, editor);
        restartRow(i)->layout()->addWidget(editor->widget());
        editor->setup(model, jsonDefaultValue(model));
        QLabel *label = restartLabel(i);
        label->setText(WidgetManager::localizedJsonText(model, QStringLiteral("title"), QStringLiteral("en")));
        const QJsonObject titleSource = model;
        connect(this, &InterlockSettingWidget::languageChanged, label, [label, titleSource](const QString &language) {
            label->setText(WidgetManager::localizedJsonText(titleSource, QStringLiteral("title"), language));
        });
        // Connected after the first setup, so whatever that call announces does not reach
        // restartChanged.
        connect(editor, &WidgetManager::localValueChanged, this,
                [this, type](const QVariant &value) { emit restartChanged(type, value.toInt()); });
    }
    for (int i = 0; i < limit; ++i) {
        WidgetManager *editor = m_restartManager.value(i);
        if (!editor)
            continue;
        // setup is handed the default value, so the mode chosen before is read first and put back
        // afterwards.
        const QVariant kept = editor->localValue();
        editor->setup(values.toArray(), jsonDefaultValue(model));
        editor->setLocalValue(kept);
    }
}

// Gives each part in use its title and its restart editor, at most two whatever the block's count
// says. A part that already has an editor only gets the new choices.
void InterlockSettingWidget::buildCommErrorParts()
{
    const int limit = qMin(m_commErrUseCount, commErrorProtections);
    for (int i = 0; i < limit; ++i) {
        if (m_commErrRestartManager.value(i)) {
            initCommErrorRestart1Model(ProtectionType(i),
                                       findItemByName(m_commErrModel, QStringLiteral("communication_error_start_restart")));
            continue;
        }
        QGroupBox *box = m_commErrGroup.value(i);
        box->setTitle(WidgetManager::localizedJsonText(m_commErrModel, QStringLiteral("title"), QStringLiteral("en")));
        // One title connection per part, however often its editor fails to build.
        if (!box->property("zwTitleFollowsLanguage").toBool()) {
            box->setProperty("zwTitleFollowsLanguage", true);
            // Reads m_commErrModel when the language changes instead of holding a copy, so the one
            // connection also serves a model set later.
            connect(this, &InterlockSettingWidget::languageChanged, box, [this, box](const QString &language) {
                box->setTitle(WidgetManager::localizedJsonText(m_commErrModel, QStringLiteral("title"), language));
            });
        }
        initCommErrorRestart1Model(ProtectionType(i),
                                   findItemByName(m_commErrModel, QStringLiteral("communication_error_start_restart")));
    }
}

// Builds the editor on the first call for a type and renews its choices on later ones. Nothing
// happens for an empty description, one without a values array, or a type beyond the first two
// protections.
void InterlockSettingWidget::initCommErrorRestart1Model(ProtectionType type, const QJsonObject &param)
{
    const QJsonValue values = param.value(QLatin1String("values"));
    if (param.isEmpty() || !values.isArray() || !m_commErrRestartWidget.contains(type))
        return;
    // A box built for an earlier definition takes this one's choices, keeping its mode where it
    // can, as the start/restart boxes do: another model's modes are not offered.
    if (WidgetManager *built = m_commErrRestartManager.value(type)) {
        const QVariant kept = built->localValue();
        built->setup(values.toArray(), jsonDefaultValue(param));
        built->setLocalValue(kept);
        return;
    }
    WidgetManager *editor = WidgetManager::create(lowerKind(param), this, nullptr);
    if (!editor)
        return;
    m_commErrRestartManager.insert(type, editor);
    m_commErrRestartWidget.value(type)->layout()->addWidget(editor->widget());
    // Comes before the connection to localValueChanged below, so commErrRestartChanged is not
    // emitted for the initial set-up.
    editor->setup(values.toArray(), jsonDefaultValue(param));
    QLabel *label = m_commErrRestartLabel.value(type);
    label->setText(WidgetManager::localizedJsonText(param, QStringLiteral("title"), QStringLiteral("en")));
    const QJsonObject titleSource = param;
    // The editor is the context object, so the connection ends with it and the lambda cannot run
    // with a dangling editor pointer.
    connect(this, &InterlockSettingWidget::languageChanged, editor, [editor, label, titleSource](const QString &language) {
        editor->setLanguage(language);
        label->setText(WidgetManager::localizedJsonText(titleSource, QStringLiteral("title"), language));
    });
    connect(editor, &WidgetManager::localValueChanged, this, [this, type](const QVariant &value) {
        qCDebug(lcZwSettings) << "communication error restart of protection" << int(type) << "changed to" << value;
        emit commErrRestartChanged(type, value.toInt());
    });
}

// Asks the model's script, with the master/slave state as argument, whether the
// communication-error parts show. Without a visible entry they are hidden. One answer serves both
// parts, but only those below the use count: with a count of 1 and a script answering true, the
// first part shows and the second is hidden and unchecked.
void InterlockSettingWidget::updateCommunicationErrorVisible(bool masterSlaveChecked)
{
    m_masterSlaveChecked = masterSlaveChecked;
    bool visible = false;
    const QJsonValue script = m_commErrModel.value(QLatin1String("visible"));
    if (!m_commErrModel.isEmpty() && m_commErrModel.contains(QLatin1String("visible"))) {
        const QJSValue result =
            SettingsContainerWidget::sharedFunctionExecution()->callFunction(script.toString(), masterSlaveChecked);
        // A script that fails or answers nothing shows nothing.
        visible = !result.isError() && !result.isUndefined() && result.toBool();
    }
    for (int i = 0; i < commErrorProtections; ++i) {
        if (i < m_commErrUseCount) {
            setCommunicationErrorVisible(ProtectionType(i), visible);
        } else {
            QGroupBox *box = m_commErrGroup.value(i);
            box->hide();
            box->setChecked(false);
        }
    }
}

// ---- protections ----

void InterlockSettingWidget::setProtectionCount(int count)
{
    if (count == m_protectionCount)
        return;
    // A single protection has no check mark and counts as on, see isChecked.
    // QGroupBox::setCheckable(true) also checks the box, so after a change to any count of two or
    // more Protection1 is on.
    ui->groupInterlock1->setCheckable(count > 1);
    for (int i = 0; i < interlockProtections; ++i) {
        QGroupBox *box = group(i);
        box->setVisible(i < count);
        // A protection taken out of use loses its restart mode and delay, so it starts from index
        // 0 when it comes back. The uncheck runs switchRule if the box was on.
        if (i >= count) {
            box->setChecked(false);
            if (WidgetManager *editor = m_restartManager.value(i))
                editor->setLocalValue(0);
            delayComboBox(ProtectionType(i))->setCurrentIndex(0);
        }
    }
    if (count > m_protectionCount) {
        // The initial count of -1 would take j below 0, hence the second test. Indexes past the
        // five boxes are skipped.
        for (int j = count - 1; j >= m_protectionCount && j >= 0; --j) {
            if (j >= interlockProtections)
                continue;
            if (group(j)->isCheckable())
                group(j)->setChecked(true);
        }
    }
    // Stored last, because the comparisons above and the switchRule calls caused by the unchecks
    // need the old count to cover the boxes that were in use.
    m_protectionCount = count;
}

// Keeps one interlock on: when the last one goes off, Protection1 is switched on in its place, or
// Protection2 if it was Protection1 that went off.
void InterlockSettingWidget::switchRule(ProtectionType type, bool on)
{
    if (on) {
        emit interlockEnabled(type, true);
        return;
    }
    bool otherOn = false;
    if (m_protectionCount >= 2) {
        for (int i = 0; i < qMin(m_protectionCount, interlockProtections); ++i) {
            if (i != type && group(i)->isCheckable() && group(i)->isChecked())
                otherOn = true;
        }
    }
    // The replacement is reported before the switched-off one, so listeners do not pass through a
    // state with no interlock. Going from three protections to one with only Protection3 on, box 1
    // is no longer checkable and counts for nothing in the search, so the signals are Protection1
    // on, then Protection3 off.
    if (!otherOn) {
        const auto other = type == Protection1 ? Protection2 : Protection1;
        setGroupBlockChecked(other, true);
        emit interlockEnabled(other, true);
    }
    emit interlockEnabled(type, false);
}

// Type 1 switched off gives, untranslated, "Protection 2 - Interlock settings (Disabled)".
void InterlockSettingWidget::updateTitle(ProtectionType type, bool checked)
{
    if (QGroupBox *box = group(type))
        box->setTitle(tr("Protection") + QStringLiteral(" %1 - ").arg(int(type) + 1) + tr("Interlock settings")
                      + (checked ? tr(" (Enabled)") : tr(" (Disabled)")));
}

void InterlockSettingWidget::setCheckable(ProtectionType type, bool value)
{
    QGroupBox *box = group(type);
    if (!box)
        return;
    // setCheckable(true) would check a box that is already checkable but off, so it is called only
    // when the box is not checkable yet.
    if (!value)
        box->setCheckable(false);
    else if (!box->isCheckable())
        box->setCheckable(true);
}

// Each box goes through switchRule. With two checkable boxes, both on, setting false turns off the
// first, then the second, which brings Protection1 back on.
void InterlockSettingWidget::setChecked(bool checked)
{
    for (int i = 0; i < qMin(m_protectionCount, interlockProtections); ++i)
        setChecked(ProtectionType(i), checked);
}

void InterlockSettingWidget::setChecked(ProtectionType type, bool checked)
{
    QGroupBox *box = group(type);
    if (box && box->isCheckable())
        box->setChecked(checked);
}

// Blocks toggled so that switchRule does not run again from within itself; the caller therefore
// has to emit interlockEnabled, which also renews the title.
void InterlockSettingWidget::setGroupBlockChecked(ProtectionType type, bool checked)
{
    if (QGroupBox *box = group(type)) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
}

void InterlockSettingWidget::setRestartManager(ProtectionType type, WidgetManager *widget)
{
    m_restartManager.insert(type, widget);
}

bool InterlockSettingWidget::isChecked(ProtectionType type) const
{
    QGroupBox *box = group(type);
    if (box && box->isCheckable())
        return box->isChecked();
    // A box without a check mark is the fixed state: on for Protection1, off for the others.
    return type == Protection1;
}

// Only the first two protections have a hardware input; for the others the call is ignored and
// isHWInputChecked gives false.
void InterlockSettingWidget::setHWInputCheck(ProtectionType type, bool checked)
{
    if (type == Protection1)
        ui->hardwareInput1->setChecked(checked);
    else if (type == Protection2)
        ui->hardwareInput2->setChecked(checked);
}

bool InterlockSettingWidget::isHWInputChecked(ProtectionType type) const
{
    if (type == Protection1)
        return ui->hardwareInput1->isChecked();
    if (type == Protection2)
        return ui->hardwareInput2->isChecked();
    return false;
}

void InterlockSettingWidget::setStartRestartMode(ProtectionType type, int index)
{
    if (WidgetManager *editor = m_restartManager.value(type))
        editor->setLocalValue(index);
}

// 0 stands both for the first mode and for a protection without an editor.
int InterlockSettingWidget::startRestartMode(ProtectionType type) const
{
    WidgetManager *editor = m_restartManager.value(type);
    return editor ? editor->localValue().toInt() : 0;
}

void InterlockSettingWidget::setDelay(ProtectionType type, int index)
{
    if (QComboBox *box = delayComboBox(type))
        box->setCurrentIndex(index);
}

int InterlockSettingWidget::delay(ProtectionType type) const
{
    QComboBox *box = delayComboBox(type);
    return box ? box->currentIndex() : 0;
}

// blockSignals is a flag and not a counter, so a call with false ends a block however often it was
// set.
void InterlockSettingWidget::setDelayBlockSignals(bool blocked)
{
    for (int i = 0; i < interlockProtections; ++i)
        delayComboBox(ProtectionType(i))->blockSignals(blocked);
}

void InterlockSettingWidget::setCommErrRestartMode(ProtectionType type, int value)
{
    if (WidgetManager *editor = m_commErrRestartManager.value(type))
        editor->setLocalValue(value);
}

int InterlockSettingWidget::commErrRestartMode(ProtectionType type) const
{
    WidgetManager *editor = m_commErrRestartManager.value(type);
    return editor ? editor->localValue().toInt() : 0;
}

void InterlockSettingWidget::setCommunicationError(ProtectionType type, bool checked)
{
    if (QGroupBox *box = m_commErrGroup.value(type))
        box->setChecked(checked);
}

bool InterlockSettingWidget::communicationError(ProtectionType type) const
{
    QGroupBox *box = m_commErrGroup.value(type);
    return box && box->isChecked();
}

// A hidden part cannot stay on: unchecking it also resets its restart mode and reports the change
// through the toggled handler. Showing a part does not check it.
void InterlockSettingWidget::setCommunicationErrorVisible(ProtectionType type, bool visible)
{
    QGroupBox *box = m_commErrGroup.value(type);
    if (!box)
        return;
    box->setVisible(visible);
    if (!visible)
        box->setChecked(false);
}

void InterlockSettingWidget::setCommunicationErrorVisible(bool visible)
{
    setCommunicationErrorVisible(Protection1, visible);
    setCommunicationErrorVisible(Protection2, visible);
}

void InterlockSettingWidget::setSignalWidgetVisible(bool visible)
{
    ui->signalWidget1->setVisible(visible);
    ui->signalWidget2->setVisible(visible);
    // Hidden inputs are switched off, which emits hardwareInputChanged for those that were on.
    if (!visible) {
        ui->hardwareInput1->setChecked(false);
        ui->hardwareInput2->setChecked(false);
    }
}

// Labels and communication-error editors follow languageChanged through their own connections. The
// start/restart editors have no such connection and are told here directly.
void InterlockSettingWidget::setLanguage(const QString &language)
{
    emit languageChanged(language);
    for (int i = 0; i < interlockProtections; ++i) {
        if (WidgetManager *editor = m_restartManager.value(i))
            editor->setLanguage(language);
    }
}

void InterlockSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The selected delays are saved before retranslateUi rewrites the form's texts, and the combos
    // are silent meanwhile so that the rewrite is not taken for a change of delay.
    for (int i = 0; i < interlockProtections; ++i)
        m_delayIndex.insert(i, delayComboBox(ProtectionType(i))->currentIndex());
    setDelayBlockSignals(true);
    ui->retranslateUi(this);
    setDelayBlockSignals(false);
    for (int i = 0; i < interlockProtections; ++i) {
        delayComboBox(ProtectionType(i))->setCurrentIndex(m_delayIndex.value(i));
        QGroupBox *box = group(i);
        // retranslateUi can put the form's own titles back, so they are composed again. A box
        // without a check mark is titled as enabled.
        updateTitle(ProtectionType(i), box->isCheckable() ? box->isChecked() : true);
    }
    // Comes after retranslateUi, which would otherwise overwrite the texts taken from the JSON.
    setLanguage(WidgetManager::localeLanguageName());
}
