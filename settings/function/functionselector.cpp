/*
 * Builds the function page and wires it together: a tab button brings a stacked page to the front,
 * and the signals of the pages and check boxes end in the selector's slots. Edits raise one
 * modified flag; those that can alter the cable's signals also emit pinAssignChanged, to which the
 * selector itself listens in order to rebuild the wire table. Construction follows a fixed order
 * of form, pin table, button group and connections, then the first table fill and the start page.
 * Highlights are plain style sheets, removed when the user opens a highlighted tab or when they
 * are cleared together.
 */
#include "settings/function/functionselector.h"

#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/ipv4address.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"
#include "settings/widgets/widgetmanager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// Shared by all selectors of the process and null until a maker is registered. The constructor
// passes on whatever value is here at that moment.
FunctionSelector::EncoderInputMaker g_encoderInputMaker = nullptr;
FunctionSelector::AreaSequenceMaker g_areaSequenceMaker = nullptr;

} // namespace

// The literals are plain ASCII, which is what the QLatin1String wrappers around them rely on.
const char *const FunctionSelector::highlightedCheckStyle = "QCheckBox{background-color: yellow;}";
const char *const FunctionSelector::plainCheckStyle = "QCheckBox{background-color: none;}";
const char *const FunctionSelector::highlightedFrameStyle = "QFrame{background-color: yellow;}";
const char *const FunctionSelector::plainFrameStyle = "QFrame{background-color: none;}";

void FunctionSelector::setEncoderInputMaker(EncoderInputMaker maker)
{
    g_encoderInputMaker = maker;
}

void FunctionSelector::setAreaSequenceMaker(AreaSequenceMaker maker)
{
    g_areaSequenceMaker = maker;
}

FunctionSelector::FunctionSelector(QWidget *parent)
    : QWidget(parent)
    , ui(new FunctionSelectorForm)
{
    // Registration by name lets signals that carry these types pass through queued connections and
    // be looked up by name at run time.
    qRegisterMetaType<ReferenceMonitorSetting::ResponseTimeType>("ReferenceMonitorSetting::ResponseTimeType");
    qRegisterMetaType<ProtectionType>("ProtectionType");
    m_tabGroup.setExclusive(true);
    // Everything below reaches widgets through ui, so the form has to be filled before the pin
    // table, the button group and the connections are made.
    ui->setupUi(this, g_encoderInputMaker, g_areaSequenceMaker);
    buildPinTable();
    setupButtonGroup();
    connectPages();
    connect(this, &FunctionSelector::pinAssignChanged, this, &FunctionSelector::pinAssignTableChanged);
    // Connecting emits nothing, so the table needs this direct call for its first content.
    pinAssignTableChanged();
    ui->sensing->setEnabled(true);
    // The connections already exist here, so a change of the button to checked also runs
    // switchToSensingSetting.
    ui->sensingButton->setChecked(true);
    // Fixes the start page even if the button was checked already and toggled was therefore not
    // emitted.
    ui->stackedWidget->setCurrentIndex(0);
    // Comes last because the setup steps above may run handlers that raise the flag; a new
    // selector must not look edited.
    m_modified = false;
}

FunctionSelector::~FunctionSelector() = default;

void FunctionSelector::setupButtonGroup()
{
    for (QToolButton *button : {ui->sensingButton, ui->edmButton, ui->interlockButton, ui->referenceButton,
                                ui->mutingButton, ui->areaSequenceButton, ui->masterSlaveButton,
                                ui->encoderInputButton}) {
        // With -1 QButtonGroup hands out negative ids of its own, so a button's id says nothing
        // about its page index; the indexes are written out in the switchTo slots.
        m_tabGroup.addButton(button, -1);
        // Leaves Sensing as the one tab that can be opened until another button is enabled
        // elsewhere.
        if (button != ui->sensingButton)
            button->setEnabled(false);
    }
}

// The order matters to receivers: the flag is up before either signal goes out, and the wire table
// has been rebuilt by pinAssignChanged by the time auxOutputChanged arrives.
void FunctionSelector::auxOutputEdited()
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit auxOutputChanged();
}

void FunctionSelector::connectPages()
{
    // The lambdas capture this, and this is also given as the context object of their connections,
    // so Qt drops them when the selector is destroyed.
    const auto modified = [this] { setModifiedFlag(); };
    // The auxiliary output is brought up to date first, so that the table rebuilt by
    // pinAssignChanged already shows the signals it leaves behind.
    const auto auxByProtection = [this](ProtectionType type) {
        updateAuxiliaryOutput(type);
        setModifiedFlag();
        emit pinAssignChanged();
    };
    connect(ui->sensing, &SensingSettingWidget::auxOutput1Changed, this, &FunctionSelector::auxOutputEdited);
    connect(ui->sensing, &SensingSettingWidget::auxOutput2Changed, this, &FunctionSelector::auxOutputEdited);
    connect(ui->sensing, &SensingSettingWidget::auxSettingReseted, this, &FunctionSelector::showAuxiliaryOutputResetWarning);
    // The helper is captured by value because it is a local of connectPages and is gone long
    // before the signal fires; the signal's bool is not needed.
    connect(ui->interlock, &InterlockSettingWidget::interlockEnabled, this,
            [auxByProtection](ProtectionType type, bool) { auxByProtection(type); });
    connect(ui->interlock, &InterlockSettingWidget::restartChanged, this, modified);
    connect(ui->interlock, &InterlockSettingWidget::delayChanged, this, modified);
    connect(ui->interlock, &InterlockSettingWidget::commErrRestartChanged, this, modified);
    connect(ui->interlock, &InterlockSettingWidget::communicationErrorChanged, this, modified);
    // Announces the muting change only after the auxiliary output, the flag and the wire table
    // have been dealt with.
    connect(ui->muting, &MutingSettingWidget::mutingEnabled, this, [this, auxByProtection](ProtectionType type, bool) {
        auxByProtection(type);
        emit updateMutingEnable();
    });
    connect(ui->muting, &MutingSettingWidget::hardwareInputChanged, this,
            [auxByProtection](ProtectionType type, bool) { auxByProtection(type); });
    connect(ui->muting, &MutingSettingWidget::inputSequenceChanged, this, modified);
    connect(ui->muting, &MutingSettingWidget::inputIntervalChanged, this, modified);
    connect(ui->muting, &MutingSettingWidget::mutingPeriodChanged, this, modified);
    connect(ui->muting, &MutingSettingWidget::overridePeriodChanged, this, modified);
    connect(ui->encoderInputCheck, &QCheckBox::toggled, this, &FunctionSelector::encoderInputSettingChecked);
    connect(ui->areaSequenceCheck, &QCheckBox::toggled, this, &FunctionSelector::areaSequenceSettingChecked);
    // The group is exclusive, so changing tabs toggles two buttons, the one left and the one
    // entered. The switchTo slots act on true alone; without that test the button being left would
    // bring its own page forward.
    connect(ui->interlockButton, &QToolButton::toggled, this, &FunctionSelector::switchToInterlock);
    connect(ui->interlockCheck, &QCheckBox::toggled, this, &FunctionSelector::interlockSettingChecked);
    connect(ui->mutingButton, &QToolButton::toggled, this, &FunctionSelector::switchToMuting);
    connect(ui->areaSequenceButton, &QToolButton::toggled, this, &FunctionSelector::switchToAreaSequence);
    connect(ui->encoderInputButton, &QToolButton::toggled, this, &FunctionSelector::switchToEncoderInput);
    connect(ui->interlock, &InterlockSettingWidget::hardwareInputChanged, this,
            [auxByProtection](ProtectionType type, bool) { auxByProtection(type); });
    // Changes of encoder areas, static areas and use type all end in the same slot, which receives
    // no arguments and so cannot tell them apart.
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::encoderAreaChanged, this, &FunctionSelector::updateEncoderSequence);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::staticAreaChanged, this, &FunctionSelector::updateEncoderSequence);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::useTypeChanged, this, &FunctionSelector::updateEncoderSequence);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::hardwareInputChanged, this, [this] {
        setModifiedFlag();
        emit pinAssignChanged();
    });
    connect(ui->sensing, &SensingSettingWidget::activeAreaCountEditing, this, &FunctionSelector::editingAreaCountNotifi);
    connect(ui->sensing, &SensingSettingWidget::activeAreaCountEditFinished, this,
            &FunctionSelector::editFinishedAreaCountNotifi);
    connect(ui->sensingButton, &QToolButton::toggled, this, &FunctionSelector::switchToSensingSetting);
    connect(ui->sensing, &SensingSettingWidget::actualMinDetWidthChanged, this, &FunctionSelector::setSelectorMinDetectWidth);
    connect(ui->sensing, &SensingSettingWidget::laserOffCheckToggled, this, &FunctionSelector::setSelectorLaserOffMode);
    connect(ui->sensing, &SensingSettingWidget::actualAreaInpDelayChanged, this, &FunctionSelector::setSelectorAreaInputDelay);
    connect(ui->sensing, &SensingSettingWidget::actualDualProtectSelected, this, &FunctionSelector::dualProtectionEnabled);
    connect(ui->sensing, &SensingSettingWidget::actualInputModeTypeChanged, this,
            &FunctionSelector::areaSwitchingInputModeTypeChanged);
    connect(ui->areaSequence, &AbstractAreaSequenceSettingWidget::actualAreaSequenceChanged, this,
            &FunctionSelector::setSelectorAreaSequence);
    connect(ui->masterSlaveButton, &QToolButton::toggled, this, &FunctionSelector::switchToMasterSlave);
    connect(ui->masterSlaveCheck, &QCheckBox::toggled, this, &FunctionSelector::showMasterSlaveCaution);
    connect(ui->masterSlave, &MasterSlaveSettingWidget::actualCurrentDeviceChanged, this,
            &FunctionSelector::setSelectorCurrentDevice);
    connect(ui->masterSlave, &MasterSlaveSettingWidget::actualSlaveCountChanged, this, &FunctionSelector::setSelectorSlaveCount);
    connect(ui->masterSlave, &MasterSlaveSettingWidget::actualUseOssdOutputChanged, this, &FunctionSelector::slaveOutputsUsed);
    connect(ui->masterSlave, &MasterSlaveSettingWidget::actualRVCompatibleModeChanged, this,
            &FunctionSelector::changeRVCompatibleMode);
    connect(ui->mutingCheck, &QCheckBox::toggled, this, &FunctionSelector::mutingSettingChecked);
    connect(ui->edmButton, &QToolButton::toggled, this, &FunctionSelector::switchToEDM);
    // Qt calls the receivers of a signal in the order in which they were connected, so the three
    // connects on edmCheck form a sequence and must not be reordered.
    connect(ui->edmCheck, &QCheckBox::toggled, this, &FunctionSelector::edmSettingChecked);
    connect(ui->edmCheck, &QCheckBox::toggled, ui->edm, &EDMSettingWidget::setActualEdmChecked);
    // With two protections the EDM page switches both groups on only here, silently, after
    // the selector's own handler has rebuilt the wire table: the table is built again for the
    // state the switch has left.
    connect(ui->edmCheck, &QCheckBox::toggled, this, &FunctionSelector::pinAssignTableChanged);
    connect(ui->edm, &EDMSettingWidget::actualEdm1Enabled, this, &FunctionSelector::changeEDM1Enabled);
    connect(ui->edm, &EDMSettingWidget::actualEdm2Enabled, this, &FunctionSelector::changeEDM2Enabled);
    connect(ui->edm, &EDMSettingWidget::actualEdm1OnDelayChanged, this, &FunctionSelector::setSelectorEdm1OnDelay);
    connect(ui->edm, &EDMSettingWidget::actualEdm1OffDelayChanged, this, &FunctionSelector::setSelectorEdm1OffDelay);
    connect(ui->edm, &EDMSettingWidget::actualEdm2OnDelayChanged, this, &FunctionSelector::setSelectorEdm2OnDelay);
    connect(ui->edm, &EDMSettingWidget::actualEdm2OffDelayChanged, this, &FunctionSelector::setSelectorEdm2OffDelay);
    connect(ui->referenceButton, &QToolButton::toggled, this, &FunctionSelector::switchToReference);
    connect(ui->referenceMonitorCheck, &QCheckBox::toggled, this, &FunctionSelector::showReferenceMonitorCaution);
    connect(ui->reference, &ReferenceMonitorSettingWidget::actualToleranceChanged, this,
            &FunctionSelector::setSelectorRefMoniTolerance);
    connect(ui->reference, &ReferenceMonitorSettingWidget::responseTimeChanged, this,
            [this](ReferenceMonitorSetting::ResponseTimeType type) {
                // Relayed before the flag is raised: a directly connected receiver that reads
                // isModified() can still see false.
                emit selectorResponseTimeChanged(type);
                setModifiedFlag();
            });
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::encoderSettingsChanged, this, modified);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::actualPulse1Changed, this,
            &FunctionSelector::setSelectorEncPulse1);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::actualPulse2Changed, this,
            &FunctionSelector::setSelectorEncPulse2);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::actualErrToleranceChanged, this,
            &FunctionSelector::setSelectorEncErrTolerance);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::UsedInputChanged, this,
            &FunctionSelector::updateFunctionAvailability);
    connect(ui->encoderInput, &AbstractEncoderInputSettingWidget::actualEncoder34InputCheckChanged, this,
            &FunctionSelector::encoder34InputCheckChanged);
}

// The page numbers in the switchTo slots run from 0 for Sensing to 7 for Encoder input, in the
// same order as the buttons listed in setupButtonGroup. Moving a page in the stack means changing
// its number here too. Sensing has no check box among the highlighted ones, so its frame carries
// the highlight.
void FunctionSelector::switchToSensingSetting(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(0);
    ui->sensingFrame->setStyleSheet(QLatin1String(plainFrameStyle));
}

void FunctionSelector::switchToEDM(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(1);
    ui->edmCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

void FunctionSelector::switchToInterlock(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(2);
    ui->interlockCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

// Only the page changes, since this function's check box is not among those that clearHighlights
// resets.
void FunctionSelector::switchToReference(bool toggled)
{
    if (toggled)
        ui->stackedWidget->setCurrentIndex(3);
}

void FunctionSelector::switchToMuting(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(4);
    ui->mutingCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

void FunctionSelector::switchToAreaSequence(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(5);
    // Called after the page has become current, so the rows are resized on the page being shown
    // and not on a hidden one.
    ui->areaSequence->resizeTableRows();
    ui->areaSequenceCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

void FunctionSelector::switchToMasterSlave(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(6);
    ui->masterSlaveCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

void FunctionSelector::switchToEncoderInput(bool toggled)
{
    if (!toggled)
        return;
    ui->stackedWidget->setCurrentIndex(7);
    ui->encoderInputCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

// Shows the Sensing page without touching the buttons, so the button of the tab last chosen stays
// checked.
void FunctionSelector::switchToTitle()
{
    ui->stackedWidget->setCurrentIndex(0);
}

// Overwrites whatever style the two boxes have, unlike clearHighlights, which replaces the
// highlight alone.
void FunctionSelector::makeDefaultHorizonTabColor()
{
    ui->areaSequenceCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    ui->encoderInputCheck->setStyleSheet(QLatin1String(plainCheckStyle));
}

void FunctionSelector::clearHighlights()
{
    if (ui->sensingFrame->styleSheet() == QLatin1String(highlightedFrameStyle))
        ui->sensingFrame->setStyleSheet(QLatin1String(plainFrameStyle));
    for (QCheckBox *box : {ui->mutingCheck, ui->interlockCheck, ui->edmCheck, ui->areaSequenceCheck,
                           ui->encoderInputCheck})
        clearCheckBoxHighlight(box);
}

void FunctionSelector::clearCheckBoxHighlight(QCheckBox *box)
{
    // The whole text is compared, so a sheet that differs by a single space is not taken for a
    // highlight and stays as it is.
    if (box->styleSheet() == QLatin1String(highlightedCheckStyle))
        box->setStyleSheet(QLatin1String(plainCheckStyle));
}

// Passing true unchecks the former tab and, through toggled, brings page 0 forward. Passing false
// changes nothing, because an exclusive group does not let its checked button be unchecked
// directly.
void FunctionSelector::setSensingButtonChecked(bool checked)
{
    if (checked && ui->sensingButton->isChecked())
        return;
    ui->sensingButton->setChecked(checked);
}

bool FunctionSelector::isDualProtectChecked() const
{
    return ui->sensing->isDualProtectChecked();
}

QList<int> FunctionSelector::encoderPulse() const
{
    const QList<int> pulses = ui->encoderInput->encoderPulses();
    // Callers can read entries 0 and 1 without a size check. An empty list gives 50, 50, and so
    // does a list holding just 100, whose single value is dropped; 100, 200 comes back unchanged.
    return pulses.size() < 2 ? QList<int>{50, 50} : pulses;
}

bool FunctionSelector::isUdpAddressAcceptable()
{
    // Addresses come from files and scanners as well as from the editor: only four parts of
    // 0 to 255 count as a target.
    QString address = ui->sensing->ipAddress();
    // The text goes back into the page afterwards whatever the result, so the call can alter the
    // page even when it returns false.
    const bool usable = Ipv4Address::normalize(address);
    const int mode = ui->sensing->communicationMode();
    ui->sensing->setIpAddress(address);
    // Below mode 2 the address does not decide: mode 1 with an unusable address is accepted, mode
    // 2 with the same address is refused.
    return usable || mode < 2;
}

QString FunctionSelector::signalName(const QString &key) const
{
    // The signal names in capitals are the cable's own; the others are words and translated.
    const QString name = m_pinNames.value(key);
    // An unknown key gives an empty name, which is returned without a lookup. A name without a
    // translation comes back as it is, which is how the cable's own names pass through.
    return name.isEmpty() ? name : QCoreApplication::translate("FunctionSelector", name.toUtf8().constData());
}

void FunctionSelector::changeEvent(QEvent *event)
{
    // The base class handles the event first; only a language change needs more work here.
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    ui->sensing->setLanguage(WidgetManager::localeLanguageName());
    // Emitted instead of calling the rebuild directly, so that the wire table and outside
    // listeners both fetch the signal names in the new language. The modified flag is not raised
    // by this handler.
    emit pinAssignChanged();
}
