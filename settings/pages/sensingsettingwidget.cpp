/*
 * Runs the sensing page: applyConfiguration shapes it to the block of a version, setters fill it,
 * and signals report what changes. The number of areas is bounded by the input mode and by the use
 * of EDM, muting, encoder and dual protection; a change of one of these is stored first and then
 * announced by activeAreaMaxChanged, which leads back into setActualActiveAreaMaximum. The two
 * auxiliary outputs share one routine that swaps their entries while another function drives them
 * and remembers values not on offer. The UDP part enables its fields through a state machine that
 * follows the mode buttons.
 */
#include "settings/pages/sensingsettingwidget.h"

#include "ui_sensingsettingwidget.h"

#include "model/definitions/functionexecutionsupport.h"
#include "model/records/areaselectioninputs.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/shared/childconnections.h"
#include "settings/widgets/comboboxmanager.h"
#include "settings/widgets/comboboxmodel.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QButtonGroup>
#include <QEvent>
#include <QJSValue>
#include <QJsonArray>
#include <QLayout>
#include <QSignalBlocker>
#include <QState>
#include <QStateMachine>

namespace {

const char *const defaultUdpAddress = "192.168.0.10";
const char *const defaultUdpGateway = "0.0.0.0";
const int defaultUdpPort = 10940;

// A block key that must be a JSON bool: absent or of another type reads false.
bool sensingFlag(const QJsonObject &block, const char *key)
{
    const QJsonValue value = block.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

QJsonObject sensingObject(const QJsonObject &block, const char *key)
{
    // Absent, of another type and empty all come out as an empty object, which the callers take as
    // "not offered".
    const QJsonValue value = block.value(QLatin1String(key));
    return value.isObject() ? value.toObject() : QJsonObject();
}

// The number of area-switching inputs in fixed input mode, and the areas they can choose.
int fixedInputMaximum(bool edm, bool muting, bool dualProtection)
{
    // EDM leaves 8 of 10 inputs, muting takes 4 more, or 6 with dual protection. EDM and muting
    // with single protection leave 4 inputs and so 6 areas. The areas are the ways to have half of
    // the inputs high, as 4 choose 2 is 6 and 6 choose 3 is 20; ten inputs would give 252 and are
    // held at 128.
    int inputs = edm ? 8 : 10;
    if (muting)
        inputs -= dualProtection ? 6 : 4;
    switch (inputs) {
    case 2: return 2;
    case 4: return 6;
    case 6: return 20;
    case 8: return 70;
    default: return 128;
    }
}

} // namespace

SensingSettingWidget::SensingSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SensingSettingWidget)
{
    qRegisterMetaType<SensingSetting::InputModeType>("SensingSetting::InputModeType");
    // Must exist before buildUdpSection, which creates its states inside this machine.
    m_udpStateMachine = new QStateMachine(this);
    ui->setupUi(this);
    buildUdpSection();

    connect(ui->laserOffCheckBox, &QCheckBox::toggled, this,
            QOverload<bool>::of(&SensingSettingWidget::updateLaserOffModeText));
    connect(ui->upsideDownCheckBox, &QCheckBox::toggled, this,
            QOverload<bool>::of(&SensingSettingWidget::updateUpsidedownText));
    connect(ui->areaInputDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensingSettingWidget::actualAreaInpDelayChanged);
    connect(ui->interlock, &QCheckBox::toggled, this, &SensingSettingWidget::interlockToggled);
    connect(ui->muting, &QCheckBox::toggled, this, &SensingSettingWidget::mutingToggled);
    connect(ui->referenceMonitor, &QCheckBox::toggled, this, &SensingSettingWidget::referenceCheckChanged);
    connect(ui->areaDefinedCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SensingSettingWidget::areaCountEditingNotifi);
    connect(ui->areaDefinedCount, &QSpinBox::editingFinished, this,
            &SensingSettingWidget::areaCountEditFinishedNotifi);
    connect(ui->InputPairRadioButton, &QRadioButton::toggled, this, &SensingSettingWidget::inputPairToggled);
    connect(ui->InputFixedRadioButton, &QRadioButton::toggled, this, &SensingSettingWidget::inputFixedToggled);
    connect(ui->dualProtect_output, &QRadioButton::toggled, this, &SensingSettingWidget::applyDualProtectUse);
    connect(ui->warning_output, &QRadioButton::toggled, this, &SensingSettingWidget::applyWarnOutputUse);
    // Emitters of activeAreaMaxChanged rely on this connection to have the maximum worked out
    // again, so they must store their flag before they emit.
    connect(this, &SensingSettingWidget::activeAreaMaxChanged, this,
            &SensingSettingWidget::setActualActiveAreaMaximum);

    // The start values are set after the connections so that the handlers bring the dependent
    // fields in line. A spin box already at 1 reports no change, hence the direct call that
    // follows.
    ui->areaDefinedCount->setValue(1);
    areaCountEditFinishedNotifi();
    ui->areaInputDelay->setCurrentIndex(0);
    ui->warning_output->setChecked(true);
    ui->InputPairRadioButton->setChecked(true);

    // What depends on the configuration starts hidden. The interlock, muting and reference monitor
    // boxes still hold state and send signals while hidden.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->gateway), static_cast<QWidget *>(ui->gatewayLabel),
                            static_cast<QWidget *>(ui->groupBox), static_cast<QWidget *>(ui->interlock),
                            static_cast<QWidget *>(ui->muting), static_cast<QWidget *>(ui->referenceMonitor),
                            static_cast<QWidget *>(ui->warnActiveAreas), static_cast<QWidget *>(ui->warnOperationMode),
                            static_cast<QWidget *>(ui->InputFixedDetailWidget), static_cast<QWidget *>(ui->minWidthWidget),
                            static_cast<QWidget *>(ui->auxOutputGroupBox)})
        hidden->hide();
}

SensingSettingWidget::~SensingSettingWidget()
{
    // A box losing its focus while the page goes ends its editing.
    ChildConnections::cut(this);
}

// ---- configuration from the sensing block ----

void SensingSettingWidget::applyConfiguration(const QJsonObject &block)
{
    const QJsonObject minimumWidth = sensingObject(block, "minimum_detection_width");
    if (!minimumWidth.isEmpty())
        reloadMinDetectWidth(minimumWidth);
    // The row needs both a description and an editor: an unknown widget type leaves it hidden, and
    // so does a version without the width, even if an editor from before exists.
    ui->minWidthWidget->setVisible(!minimumWidth.isEmpty() && m_minDetectWidthManager);

    ui->laserOffCheckBox->setVisible(sensingFlag(block, "laserOffMode"));

    const QJsonValue nano = block.value(QLatin1String("nano_segment_display"));
    if (nano.isObject()) {
        const QJsonObject description = nano.toObject();
        const bool visible = sensingFlag(description, "visible");
        ui->nanoSegGroupBox->setVisible(visible);
        // The title is only stored here; setLanguage at the end writes it in the current language.
        if (visible && description.contains(QLatin1String("title")))
            m_nanoSegmentDescription = description;
    }

    m_auxOutput1Description = sensingObject(block, "auxiliary_output1");
    // With both flags false the entries are those for an output no function drives. The visibility
    // of the common group is worked out again in the second call, when both descriptions are the
    // new ones.
    configureAuxOutput1(false, false, false);
    m_auxOutput2Description = sensingObject(block, "auxiliary_output2");
    configureAuxOutput2(false, false, false);

    m_maxAreaEncoderEnabled = sensingFlag(block, "maxAreaEncoderEnableCheck");

    const bool contamination = sensingFlag(block, "contamiWarningVisible");
    ui->contamiWarningGroupBox->setVisible(contamination);
    if (!contamination) {
        // A version without this warning falls back to the first entry silently, so the change of
        // version is not reported as an edit.
        const QSignalBlocker blocker(ui->contamiWarningComboBox);
        ui->contamiWarningComboBox->setCurrentIndex(0);
    }

    const bool fixedMode = sensingFlag(block, "InputFixedModeVisible");
    ui->InputFixedGroupBox->setVisible(fixedMode);
    if (!fixedMode) {
        // With both buttons blocked inputPairToggled does not run, so its work on the stored mode
        // and on the detail widget is done here. The maximum follows from the last call of this
        // method.
        const QSignalBlocker pair(ui->InputPairRadioButton);
        const QSignalBlocker fixed(ui->InputFixedRadioButton);
        m_inputMode = SensingSetting::PairInputMode;
        ui->InputPairRadioButton->setChecked(true);
        ui->InputFixedDetailWidget->hide();
    }

    setLanguage(WidgetManager::localeLanguageName());
    // Needed even if the input mode stayed the same, since maxAreaEncoderEnableCheck also affects
    // the maximum for input pairs.
    setActualActiveAreaMaximum();
}

// Creates the editor for a widget type, puts it in its row and ties the row's title to
// languageChanged. An unknown type returns null and leaves row and label untouched.
WidgetManager *SensingSettingWidget::buildEditor(const QJsonObject &description, QWidget *row, QLabel *label)
{
    const QJsonValue type = description.value(QLatin1String("widget_type"));
    const QString kind = type.isString() ? type.toString().toLower() : QString();
    WidgetManager *manager = WidgetManager::create(kind, this, nullptr);
    if (!manager)
        return nullptr;
    row->layout()->addWidget(manager->widget());
    // English is only the start; the title changes with the next languageChanged, which
    // applyConfiguration causes through setLanguage.
    label->setText(WidgetManager::localizedJsonText(description, QStringLiteral("title"), QStringLiteral("en")));
    const QJsonObject titleSource = description;
    connect(this, &SensingSettingWidget::languageChanged, label, [label, titleSource](const QString &language) {
        label->setText(WidgetManager::localizedJsonText(titleSource, QStringLiteral("title"), language));
    });
    return manager;
}

void SensingSettingWidget::reloadMinDetectWidth(const QJsonObject &description)
{
    // The editor is built once and then refilled, so the connection that updates the distance text
    // is made a single time.
    if (!m_minDetectWidthManager) {
        m_minDetectWidthManager = buildEditor(description, ui->minDetectWidthWidget, ui->minDetectWidthLabel);
        if (!m_minDetectWidthManager)
            return;
        connect(m_minDetectWidthManager.data(), &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { setActualMinDetectWidth(value.toInt()); });
    }
    // Read before setup replaces the entries and put back after it, so that a new version's list
    // is asked for the width shown until now.
    const QVariant current = m_minDetectWidthManager->localValue();
    const QJsonValue values = description.value(QLatin1String("values"));
    if (values.isArray()) {
        if (current.isValid())
            m_minDetectWidthManager->setRetainedValue(current);
        m_minDetectWidthManager->setup(values.toArray(), jsonDefaultValue(description));
    }
    m_minDetectWidthManager->setLocalValue(current);
}

void SensingSettingWidget::configureAuxOutput1(bool first, bool second, bool blockSignals)
{
    configureAuxOutput(m_auxOutput1Description, m_auxOutput1Manager, ui->auxOutput1Widget, ui->auxOutput1Label,
                       m_auxOutput1Memory, first, second, blockSignals);
    m_auxOutput1Present = !m_auxOutput1Description.isEmpty();
}

void SensingSettingWidget::configureAuxOutput2(bool first, bool second, bool blockSignals)
{
    configureAuxOutput(m_auxOutput2Description, m_auxOutput2Manager, ui->auxOutput2Widget, ui->auxOutput2Label,
                       m_auxOutput2Memory, first, second, blockSignals);
}

void SensingSettingWidget::configureAuxOutput(const QJsonObject &description, QPointer<WidgetManager> &manager,
                                              QWidget *row, QLabel *label, AuxOutputMemory &memory, bool first,
                                              bool second, bool blockSignals)
{
    // The editor is built when a description first appears and is kept from then on. The
    // connection tells the two outputs apart by their row, as both come through this method.
    if (!manager && !description.isEmpty()) {
        manager = buildEditor(description, row, label);
        if (manager) {
            const bool isFirst = row == ui->auxOutput1Widget;
            connect(manager.data(), &WidgetManager::localValueChanged, this, [this, isFirst](const QVariant &value) {
                if (isFirst)
                    emit auxOutput1Changed(value.toInt());
                else
                    emit auxOutput2Changed(value.toInt());
            });
        }
    }
    // A description whose kind builds no editor counts as absent.
    const bool present = !description.isEmpty() && manager;
    row->setVisible(present);
    // The group around both rows depends on the two outputs together, so it is set before the
    // return for an absent one.
    const bool anyShown = (!m_auxOutput1Description.isEmpty() && m_auxOutput1Manager)
        || (!m_auxOutput2Description.isEmpty() && m_auxOutput2Manager);
    ui->auxOutputGroupBox->setVisible(anyShown);
    if (!present)
        return;

    // The earlier blocking state is kept and put back at the end, so a caller that had already
    // blocked the editor does not find it released.
    const bool wasBlocked = blockSignals ? manager->blockSignals(true) : manager->signalsBlocked();
    const QVariant current = manager->localValue();
    int id = 0;
    const QJsonValue condition = description.value(QLatin1String("condition"));
    // The block names a function that receives the two flags and answers with the id of the entry
    // list to use. An error, an undefined result or no condition leaves id 0.
    if (condition.isString()) {
        const QJSValue result = SettingsContainerWidget::sharedFunctionExecution()->callFunctionWithList(
            condition.toString(), first, {QVariant(second)});
        if (!result.isError() && !result.isUndefined())
            id = result.toInt();
    }
    const QJsonArray entries = modelArrayById(description.value(QLatin1String("values")).toArray(), id);
    const QVariant defaultValue = jsonDefaultValue(description);

    // The value to show is chosen among the entries offered now, never by its position: a
    // value set from outside and waiting for its entries, else the value shown, else (the
    // function letting go) the output's own value from before, else the block's default.
    ComboBoxModel offered;
    offered.setEntries(entries);
    const auto offers = [&offered](const QVariant &value) {
        return value.isValid() && offered.indexOfValue(value) >= 0;
    };
    const bool driven = first || second;
    QVariant target;
    // A pending value is used up once it is offered, so it is not forced again over a later
    // choice.
    if (offers(memory.pending)) {
        target = memory.pending;
        memory.pending = QVariant();
    } else if (offers(current)) {
        target = current;
    } else if (!driven && offers(memory.given)) {
        target = memory.given;
    } else {
        target = offers(defaultValue) ? defaultValue : offered.valueAt(0);
    }
    // The output's own value is noted only on the step from free to driven; noting it again while
    // driven would replace it with the function's value. Say 3 is shown and a function's entries
    // lack it: the default appears and 3 is kept. When the function lets go and its value is no
    // longer offered, 3 returns.
    if (driven && !memory.driven)
        memory.given = current;
    else if (!driven)
        memory.given = QVariant();
    memory.driven = driven;

    // The target is handed over before setup and set again after it, because setup itself is given
    // the block's default.
    manager->setRetainedValue(target);
    manager->setup(entries, defaultValue);
    if (target.isValid())
        manager->setLocalValue(target);
    if (blockSignals)
        manager->blockSignals(wasBlocked);
}

void SensingSettingWidget::setAuxOutput(const QJsonObject &description, WidgetManager *manager,
                                        AuxOutputMemory &memory, int value)
{
    if (!manager)
        return;
    // A value set from outside is the output's own: nothing from before is given back for it.
    memory.given = QVariant();
    memory.pending = QVariant();
    QVariant shown(value);
    auto *combo = qobject_cast<ComboBoxManager *>(manager);
    // Only a combo box can lack an entry for a value. Other editors receive the number directly.
    if (combo && combo->model()->indexOfValue(shown) < 0) {
        // Not offered while another function's entries are shown: kept until they are, and
        // meanwhile the default, never a neighbour by position.
        memory.pending = shown;
        const QVariant defaultValue = jsonDefaultValue(description);
        shown = combo->model()->indexOfValue(defaultValue) >= 0 ? defaultValue : combo->model()->valueAt(0);
        if (!shown.isValid())
            return;
    }
    manager->setLocalValue(shown);
}

void SensingSettingWidget::setAuxOutputsEnabled(const bool &enabled)
{
    // An output a function holds keeps the function's value until the function lets go (the
    // reset then waits for it): only an output whose shown value changes is reported, once,
    // however often the outputs are disabled again meanwhile.
    bool reset = false;
    const auto resetOutput = [this, &reset](const QJsonObject &description, WidgetManager *manager,
                                            AuxOutputMemory &memory) {
        if (!manager || manager->localValue() == QVariant(0))
            return;
        // Setting 0 does not always change what is shown: where 0 is not offered it becomes
        // pending and the default appears instead. If that default was already showing, nothing
        // counts as reset.
        const QVariant before = manager->localValue();
        setAuxOutput(description, manager, memory, 0);
        if (manager->localValue() != before)
            reset = true;
    };
    if (!enabled) {
        resetOutput(m_auxOutput1Description, m_auxOutput1Manager, m_auxOutput1Memory);
        resetOutput(m_auxOutput2Description, m_auxOutput2Manager, m_auxOutput2Memory);
    }
    ui->auxOutput1Widget->setEnabled(enabled);
    ui->auxOutput2Widget->setEnabled(enabled);
    // Sent after both outputs are done, so one signal covers them and a listener reads their final
    // values.
    if (reset)
        emit auxSettingReseted();
}

// ---- general sensing values ----

int SensingSettingWidget::minDetectWidth() const
{
    // -1 means that there is no editor; 0 is a normal value with its own protection distance.
    return m_minDetectWidthManager ? m_minDetectWidthManager->localValue().toInt() : -1;
}

bool SensingSettingWidget::isMinDetectWidthAbove(int value) const
{
    return m_minDetectWidthManager && m_minDetectWidthManager->localValue().toInt() > value;
}

int SensingSettingWidget::areaInputDelayIndex() const
{
    return ui->areaInputDelay->currentIndex();
}

WidgetManager *SensingSettingWidget::auxOutputEditor(bool first) const
{
    // An editor built for an earlier version stays, hidden, when the current version has no
    // such output: it then holds no value of the configuration and takes none.
    const QJsonObject &description = first ? m_auxOutput1Description : m_auxOutput2Description;
    WidgetManager *manager = first ? m_auxOutput1Manager.data() : m_auxOutput2Manager.data();
    return description.isEmpty() ? nullptr : manager;
}

int SensingSettingWidget::auxOutput1() const
{
    // An absent output reads 0, the same as an editor whose value is 0.
    const WidgetManager *editor = auxOutputEditor(true);
    return editor ? editor->localValue().toInt() : 0;
}

int SensingSettingWidget::auxOutput2() const
{
    const WidgetManager *editor = auxOutputEditor(false);
    return editor ? editor->localValue().toInt() : 0;
}

QString SensingSettingWidget::auxOutput1Text() const
{
    const WidgetManager *editor = auxOutputEditor(true);
    return editor ? editor->localText() : QString();
}

QString SensingSettingWidget::auxOutput2Text() const
{
    const WidgetManager *editor = auxOutputEditor(false);
    return editor ? editor->localText() : QString();
}

bool SensingSettingWidget::isAuxOutput1Assigned() const
{
    const WidgetManager *editor = auxOutputEditor(true);
    // A list with fewer than two entries leaves nothing to choose, so its value does not count as
    // an assignment even when it is above 0.
    return editor && editor->itemCount() >= 2 && editor->localValue().toInt() > 0;
}

bool SensingSettingWidget::isAuxOutput2Assigned() const
{
    const WidgetManager *editor = auxOutputEditor(false);
    return editor && editor->itemCount() >= 2 && editor->localValue().toInt() > 0;
}

int SensingSettingWidget::contamiWarningValue() const
{
    return ui->contamiWarningComboBox->currentIndex();
}

bool SensingSettingWidget::isLaserOffMode() const
{
    return ui->laserOffCheckBox->isChecked();
}

bool SensingSettingWidget::isUpsideDownConfig() const
{
    return ui->upsideDownCheckBox->isChecked();
}

void SensingSettingWidget::setMinDetectWidth(int value)
{
    if (m_minDetectWidthManager)
        m_minDetectWidthManager->setLocalValue(value);
}

void SensingSettingWidget::setAuxOutput1(int value)
{
    // A version without this output keeps no value for it.
    setAuxOutput(m_auxOutput1Description, auxOutputEditor(true), m_auxOutput1Memory, value);
}

void SensingSettingWidget::setAuxOutput2(int value)
{
    // A version without this output keeps no value for it.
    setAuxOutput(m_auxOutput2Description, auxOutputEditor(false), m_auxOutput2Memory, value);
}

void SensingSettingWidget::setInputDelay(int value)
{
    ui->areaInputDelay->setCurrentIndex(value);
}

void SensingSettingWidget::setAreaInputDelayEnabled(bool value)
{
    ui->areaInputWidget->setEnabled(value);
    // Disabling goes back to the first delay, and the combo box reports that if it is a change.
    // Enabling again does not bring the earlier delay back.
    if (!value)
        ui->areaInputDelay->setCurrentIndex(0);
}

void SensingSettingWidget::setLaserOffMode(bool state)
{
    ui->laserOffCheckBox->setChecked(state);
    // The box stays silent when the state is the one it already has, so the signal is sent here to
    // reach listeners in that case too.
    emit laserOffCheckToggled(state);
}

void SensingSettingWidget::setUpsideDownConfig(bool state)
{
    ui->upsideDownCheckBox->setChecked(state);
    emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::updateLaserOffModeText(bool state, bool blockSignal)
{
    ui->laserOffCheckBox->setText(state ? tr("Laser off mode (Enabled)") : tr("Laser off mode (Disabled)"));
    // changeEvent blocks this signal, because a new language rewrites the text without changing
    // the state.
    if (!blockSignal)
        emit laserOffCheckToggled(state);
}

void SensingSettingWidget::updateUpsidedownText(bool state, bool blockSignal)
{
    ui->upsideDownCheckBox->setText(state ? tr("Upside down configuration (Enabled)")
                                          : tr("Upside down configuration (Disabled)"));
    if (!blockSignal)
        emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setContamiWarningValue(int value)
{
    ui->contamiWarningComboBox->setCurrentIndex(value);
}

void SensingSettingWidget::setActualMinDetectWidth(int value)
{
    // The number is reported first, then turned into a distance text: 0 gives 2.1 m, 1 gives 3.3
    // m, 2 and 3 give 5.3 m, 4 gives 2.8 m. From 5 on the label is emptied.
    emit actualMinDetWidthChanged(value);
    QString suffix;
    if (value <= 0)
        suffix = QStringLiteral(": 2.1 m");
    else if (value == 1)
        suffix = QStringLiteral(": 3.3 m");
    else if (value <= 3)
        suffix = QStringLiteral(": 5.3 m");
    else if (value == 4)
        suffix = QStringLiteral(": 2.8 m");
    ui->maxProtectDist->setText(suffix.isEmpty() ? QString() : tr("Max protection distance") + suffix);
}

void SensingSettingWidget::setLanguage(const QString &language)
{
    // Titles of the rows follow this signal through the connections made in buildEditor; the
    // editors themselves are told one by one below.
    emit languageChanged(language);
    for (WidgetManager *manager :
         {m_minDetectWidthManager.data(), m_auxOutput1Manager.data(), m_auxOutput2Manager.data()}) {
        if (manager)
            manager->setLanguage(language);
    }
    if (!m_nanoSegmentDescription.isEmpty())
        ui->nanoSegGroupBox->setTitle(
            WidgetManager::localizedJsonText(m_nanoSegmentDescription, QStringLiteral("title"), language));
}

void SensingSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Both combo boxes are saved, blocked and restored around retranslateUi, so that a change of
    // language neither moves their selection nor looks like an edit.
    m_savedAreaInputDelayIndex = ui->areaInputDelay->currentIndex();
    const int contamination = ui->contamiWarningComboBox->currentIndex();
    const bool delayBlocked = ui->areaInputDelay->blockSignals(true);
    const bool contaminationBlocked = ui->contamiWarningComboBox->blockSignals(true);
    // retranslateUi would put the form's title over the one from the block, and setLanguage
    // rewrites it only when a description is stored.
    const QString nanoTitle = ui->nanoSegGroupBox->title();
    ui->retranslateUi(this);
    ui->nanoSegGroupBox->setTitle(nanoTitle);
    // These texts depend on the state of the box, so they are composed again after the form has
    // written its own.
    updateLaserOffModeText(ui->laserOffCheckBox->isChecked(), true);
    updateUpsidedownText(ui->upsideDownCheckBox->isChecked(), true);
    ui->areaInputDelay->setCurrentIndex(m_savedAreaInputDelayIndex);
    ui->contamiWarningComboBox->setCurrentIndex(contamination);
    ui->areaInputDelay->blockSignals(delayBlocked);
    ui->contamiWarningComboBox->blockSignals(contaminationBlocked);
    if (m_minDetectWidthManager)
        setActualMinDetectWidth(m_minDetectWidthManager->localValue().toInt());
    // Last, because the titles and entries taken from the block must win over the form's texts.
    setLanguage(WidgetManager::localeLanguageName());
}

// ---- hidden mirror boxes ----

void SensingSettingWidget::setInterlockChecked(bool check, bool block)
{
    // With block set, interlockToggled does not run: the muting box keeps its state and
    // interlockCheckChanged is not sent. The earlier blocking state is restored afterwards.
    const bool wasBlocked = block ? ui->interlock->blockSignals(true) : ui->interlock->signalsBlocked();
    ui->interlock->setChecked(check);
    ui->interlock->blockSignals(wasBlocked);
}

void SensingSettingWidget::setMutingChecked(bool check, bool block)
{
    // Works like setInterlockChecked: blocked, it changes the box alone and leaves interlock as it
    // is.
    const bool wasBlocked = block ? ui->muting->blockSignals(true) : ui->muting->signalsBlocked();
    ui->muting->setChecked(check);
    ui->muting->blockSignals(wasBlocked);
}

void SensingSettingWidget::setReferenceMonitorChecked(bool check)
{
    ui->referenceMonitor->setChecked(check);
}

void SensingSettingWidget::interlockToggled(bool toggled)
{
    // The muting box is adjusted before the signal goes out, so a listener finds it already
    // updated.
    updateMutingEnabled(toggled);
    emit interlockCheckChanged(toggled);
}

void SensingSettingWidget::mutingToggled(bool toggled)
{
    updateInterlockEnabled(toggled);
    emit mutingCheckChanged(toggled);
}

void SensingSettingWidget::updateInterlockEnabled(bool toggled)
{
    // Interlock can be chosen only while muting is off, the counterpart of updateMutingEnabled.
    ui->interlock->setEnabled(!toggled);
    if (ui->interlock->isChecked())
        ui->interlock->setChecked(false);
}

void SensingSettingWidget::updateMutingEnabled(bool toggled)
{
    // Muting needs both interlock off and no encoder input. setEncoderInput applies the same
    // condition, so the two have to be changed together.
    ui->muting->setEnabled(!toggled && !m_encoderInputUsed);
    if (ui->muting->isChecked())
        ui->muting->setChecked(false);
}

// ---- active areas, input modes and operation mode ----

int SensingSettingWidget::definedAreaCount() const
{
    return ui->areaDefinedCount->value();
}

void SensingSettingWidget::setDefinedArea(int value, bool blockSignal)
{
    const bool wasBlocked = blockSignal ? ui->areaDefinedCount->blockSignals(true)
                                        : ui->areaDefinedCount->signalsBlocked();
    ui->areaDefinedCount->setValue(value);
    ui->areaDefinedCount->blockSignals(wasBlocked);
    // Stored here because areaCountEditingNotifi, which otherwise does it, does not run while the
    // spin box is blocked.
    m_activeAreaCount = value;
}

void SensingSettingWidget::areaCountEditingNotifi(int value)
{
    // Runs on each step of the value; areaCountEditFinishedNotifi adds the signal for a completed
    // edit.
    m_activeAreaCount = value;
    refreshInputCounts();
    emit activeAreaCountEditing(m_activeAreaCount);
}

void SensingSettingWidget::areaCountEditFinishedNotifi()
{
    ui->areaDefinedCount->clearFocus();
    m_activeAreaCount = ui->areaDefinedCount->value();
    refreshInputCounts();
    emit activeAreaCountEditing(m_activeAreaCount);
    emit activeAreaCountEditFinished(m_activeAreaCount);
}

void SensingSettingWidget::setActualActiveAreaMaximum()
{
    // The encoder input counts only in versions that set maxAreaEncoderEnableCheck, and only for
    // input pairs; the maximum for fixed inputs does not look at it.
    if (m_inputMode == SensingSetting::PairInputMode)
        applyActiveAreaMaximum(AreaSelectionInputs::pairInputMaximum(m_maxAreaEncoderEnabled && m_encoderInputUsed,
                                                                     m_mutingUsed, m_dualProtectionUsed, m_edmUsed));
    else if (m_inputMode == SensingSetting::FixedInputMode)
        applyActiveAreaMaximum(fixedInputMaximum(m_edmUsed, m_mutingUsed, m_dualProtectionUsed));
}

void SensingSettingWidget::applyActiveAreaMaximum(int maximum)
{
    // A count above the new maximum is cut by the spin box: 100 areas become 70 when the maximum
    // drops to 70. The value is therefore read back afterwards, and both signals are sent even if
    // it stayed the same.
    ui->areaDefinedCount->setMaximum(maximum);
    ui->areaDefinedCount->clearFocus();
    m_activeAreaCount = ui->areaDefinedCount->value();
    refreshInputCounts();
    emit activeAreaCountEditing(m_activeAreaCount);
    emit activeAreaCountEditFinished(m_activeAreaCount);
}

void SensingSettingWidget::refreshInputCounts()
{
    // The reverse of fixedInputMaximum: the smallest number of inputs that can tell the areas
    // apart. 15 areas are more than the 6 of four inputs, so they need 6 inputs with 3 of them
    // high. A single area needs none.
    int inputs = 10;
    if (m_activeAreaCount <= 1)
        inputs = 0;
    else if (m_activeAreaCount == 2)
        inputs = 2;
    else if (m_activeAreaCount <= 6)
        inputs = 4;
    else if (m_activeAreaCount <= 20)
        inputs = 6;
    else if (m_activeAreaCount <= 70)
        inputs = 8;
    ui->InputFixed_InputCount->setText(QString::number(inputs));
    ui->InputFixed_HighCount->setText(QString::number(inputs / 2));
}

void SensingSettingWidget::inputPairToggled(bool value)
{
    // The button being left toggles as well, and only the one switched on may set the mode.
    if (!value)
        return;
    // The mode is stored before activeAreaMaxChanged, since the calculation it starts reads
    // m_inputMode.
    m_inputMode = SensingSetting::PairInputMode;
    ui->InputFixedDetailWidget->hide();
    emit actualInputModeTypeChanged(SensingSetting::PairInputMode);
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::inputFixedToggled(bool value)
{
    if (!value)
        return;
    m_inputMode = SensingSetting::FixedInputMode;
    ui->InputFixedDetailWidget->show();
    emit actualInputModeTypeChanged(SensingSetting::FixedInputMode);
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::setInputModeType(SensingSetting::InputModeType type)
{
    // Only the button is set; its toggled handler stores the mode and works out the maximum. A
    // button already checked causes neither.
    if (type == SensingSetting::FixedInputMode)
        ui->InputFixedRadioButton->setChecked(true);
    else
        ui->InputPairRadioButton->setChecked(true);
}

void SensingSettingWidget::setInputFixedMoeEnabled(bool value)
{
    ui->InputFixedRadioButton->setEnabled(value);
}

void SensingSettingWidget::applyEdmUse(bool value)
{
    m_edmUsed = value;
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::applyMutingUse(bool value)
{
    m_mutingUsed = value;
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::setEncoderInput(bool check)
{
    m_encoderInputUsed = check;
    ui->muting->setEnabled(!ui->interlock->isChecked() && !check);
    // A change of the encoder input clears muting in both directions, and mutingToggled passes
    // that on before the maximum is worked out again.
    if (ui->muting->isChecked())
        ui->muting->setChecked(false);
    emit activeAreaMaxChanged();
}

void SensingSettingWidget::applyDualProtectUse(bool value)
{
    m_dualProtectionUsed = value;
    // The area maximum is settled before the selection is reported, so a listener can already read
    // the count that fits it.
    emit activeAreaMaxChanged();
    emit actualDualProtectSelected(value);
}

void SensingSettingWidget::applyWarnOutputUse(bool value)
{
    // If the dual protection button was not checked before, it sends nothing when the warning
    // output is chosen; the false is then reported from here.
    if (value)
        emit actualDualProtectSelected(false);
}

bool SensingSettingWidget::isDualProtectChecked() const
{
    return ui->dualProtect_output->isChecked();
}

void SensingSettingWidget::resetDualProtection(bool dualProtect)
{
    // Each choice is made by checking its own button, so the handlers of the two outputs carry out
    // the change.
    if (dualProtect)
        ui->dualProtect_output->setChecked(true);
    else
        ui->warning_output->setChecked(true);
}

void SensingSettingWidget::setDualProtectionBlockChecked(bool dualProtect)
{
    // While this button is blocked applyDualProtectUse does not run, so the stored flag and the
    // area maximum stay as they were.
    const QSignalBlocker blocker(ui->dualProtect_output);
    ui->dualProtect_output->setChecked(dualProtect);
}

void SensingSettingWidget::setDualProtectionEnabled(bool value)
{
    // The selection moves to the warning output before the button is disabled, so a disabled
    // choice does not remain selected.
    if (!value && ui->dualProtect_output->isChecked())
        ui->warning_output->setChecked(true);
    ui->dualProtect_output->setEnabled(value);
}

void SensingSettingWidget::setWarnActiveAreasActivated(bool value)
{
    ui->warnActiveAreas->setVisible(value);
}

void SensingSettingWidget::setWarnOperationModeActivated(bool value)
{
    ui->warnOperationMode->setVisible(value);
}

// ---- UDP section ----

void SensingSettingWidget::buildUdpSection()
{
    // The ids given here are the numbers that communicationMode and dataType return and that the
    // matching setters take, so the three places must agree.
    m_communicationModeButtons = new QButtonGroup(this);
    m_communicationModeButtons->setExclusive(true);
    m_communicationModeButtons->addButton(ui->deactivate, 0);
    m_communicationModeButtons->addButton(ui->onrequest, 1);
    m_communicationModeButtons->addButton(ui->targetmode, 2);
    m_dataTypeButtons = new QButtonGroup(this);
    m_dataTypeButtons->setExclusive(true);
    m_dataTypeButtons->addButton(ui->xr00, 0);
    m_dataTypeButtons->addButton(ui->ar02, 1);
    m_dataTypeButtons->addButton(ui->ar04, 2);
    m_dataTypeButtons->addButton(ui->ar07, 3);

    auto *deactivated = new QState(m_udpStateMachine);
    auto *onRequest = new QState(m_udpStateMachine);
    auto *target = new QState(m_udpStateMachine);
    auto assign = [this](QState *state, bool address, bool rest) {
        // The address is open to editing in target mode alone, the cycle and data type in both
        // active modes. For onRequest that means address off, the rest on.
        state->assignProperty(ui->ipWidget, "enabled", address);
        state->assignProperty(ui->cycleWidget, "enabled", rest);
        state->assignProperty(ui->dataTypeGroup, "enabled", rest);
    };
    assign(deactivated, false, false);
    assign(onRequest, false, true);
    assign(target, true, true);
    // A transition fires on toggled in either direction. No state listens to its own button, so
    // that button going off is ignored and the newly checked one decides the next state.
    deactivated->addTransition(ui->onrequest, &QRadioButton::toggled, onRequest);
    deactivated->addTransition(ui->targetmode, &QRadioButton::toggled, target);
    onRequest->addTransition(ui->deactivate, &QRadioButton::toggled, deactivated);
    onRequest->addTransition(ui->targetmode, &QRadioButton::toggled, target);
    target->addTransition(ui->deactivate, &QRadioButton::toggled, deactivated);
    target->addTransition(ui->onrequest, &QRadioButton::toggled, onRequest);
    m_udpStateMachine->setInitialState(deactivated);
    m_udpStateMachine->start();

    ui->gateway->setText(QLatin1String(defaultUdpGateway));
    // Filled in before the connections below, so the start values are not reported as changes of
    // address and port.
    applyUdpAddressDefaults();

    // idClicked comes from a click by the user, not from setChecked, so setCommunicationMode and
    // setDataType do not pass through these two connections.
    connect(m_communicationModeButtons, &QButtonGroup::idClicked, this, &SensingSettingWidget::udpModeClicked);
    connect(m_dataTypeButtons, &QButtonGroup::idClicked, this, &SensingSettingWidget::dataTypeChanged);
    connect(ui->cycle, QOverload<int>::of(&QSpinBox::valueChanged), this, &SensingSettingWidget::intervalChanged);
    connect(ui->ipaddress, &QLineEdit::textChanged, this, &SensingSettingWidget::ipAddressChanged);
    connect(ui->port, QOverload<int>::of(&QSpinBox::valueChanged), this, &SensingSettingWidget::pornNumberChanged);
}

void SensingSettingWidget::applyUdpAddressDefaults()
{
    ui->ipaddress->setText(QLatin1String(defaultUdpAddress));
    ui->port->setValue(defaultUdpPort);
}

void SensingSettingWidget::udpModeClicked(int id)
{
    // Deactivating also returns the data type to its first choice. Modes 0 and 1 restore the
    // default address and port, while mode 2 keeps what is entered.
    if (id == 0)
        ui->xr00->setChecked(true);
    if (id == 0 || id == 1)
        applyUdpAddressDefaults();
    // Sent last, so listeners read the address, port and data type that belong to the new mode.
    emit communicationModeChanged(id);
}

int SensingSettingWidget::communicationMode() const
{
    // A button group answers -1 when none of its buttons is checked.
    return m_communicationModeButtons->checkedId();
}

int SensingSettingWidget::dataType() const
{
    return m_dataTypeButtons->checkedId();
}

int SensingSettingWidget::dataInterval() const
{
    return ui->cycle->value();
}

int SensingSettingWidget::portNumber() const
{
    return ui->port->value();
}

QString SensingSettingWidget::ipAddress() const
{
    return ui->ipaddress->text();
}

void SensingSettingWidget::setCommunicationMode(int mode)
{
    // An unknown mode is taken as deactivated. The toggled button moves the state machine, but the
    // address and port stay, unlike after a click.
    if (mode == 1)
        ui->onrequest->setChecked(true);
    else if (mode == 2)
        ui->targetmode->setChecked(true);
    else
        ui->deactivate->setChecked(true);
}

void SensingSettingWidget::setDataType(int type)
{
    switch (type) {
    case 1: ui->ar02->setChecked(true); break;
    case 2: ui->ar04->setChecked(true); break;
    case 3: ui->ar07->setChecked(true); break;
    // Type 0 and any number outside 1 to 3 select the first data type.
    default: ui->xr00->setChecked(true); break;
    }
}

void SensingSettingWidget::setDataInterval(int value)
{
    // The spin box cuts a value outside its range, so dataInterval may return another number than
    // the one given.
    ui->cycle->setValue(value);
}

void SensingSettingWidget::setPortNumber(int value)
{
    ui->port->setValue(value);
}

void SensingSettingWidget::setIpAddress(const QString &text)
{
    // textChanged also follows a change made by code, so a different text set here is reported by
    // ipAddressChanged.
    ui->ipaddress->setText(text);
}

void SensingSettingWidget::setGateway(const QString &text)
{
    // The gateway field is hidden by the constructor and has no change signal connected in this
    // class, so setting it is not reported.
    ui->gateway->setText(text);
}
