// The switch rules of the Function step: what follows when a function is switched on or off,
// which combinations the model permits, and the configuration from the definition blocks.
#include "settings/function/functionselector.h"

#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"
#include "settings/shared/uiprompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QSet>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr quint32 auxiliaryOutputCorrection = 0x1000;
// Area number that encoderUsedAreas() drops from its result.
constexpr int noArea = 255;
// The patterns that have a four-input table on an RVA.
constexpr int fourInputPatterns = 4;

// A missing key counts as false, and so does a value of another type, such as 1 or the text
// "true".
bool jsonFlag(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

} // namespace

// Gives the check mark back to Sensing when another function goes off. The callers first test that
// their own box is still enabled.
void FunctionSelector::checkSensingButton()
{
    ui->sensingButton->setChecked(true);
}

bool FunctionSelector::isOwnOutputsUsedNow() const
{
    return ui->masterSlave->useOssdOutputs();
}

bool FunctionSelector::isFixedInput() const
{
    return ui->sensing->inputModeType() == 1;
}

// The compatible mode takes neither the encoder 3/4 inputs nor the fixed input mode.
bool FunctionSelector::isRVCompatibleModeAllowed() const
{
    return !((ui->encoderInputCheck->isChecked() && ui->encoderInput->isEncoderInput34Checked()) || isFixedInput());
}

// Enabling never switches a function on, whereas disabling also switches it off and removes a
// highlight. The box is disabled before it is unchecked, so code reacting to the uncheck already
// sees isEnabled() as false and leaves the current page alone.
void FunctionSelector::setFunctionAvailable(QCheckBox *box, bool enabled)
{
    box->setEnabled(enabled);
    if (enabled)
        return;
    box->setChecked(false);
    box->setStyleSheet(QLatin1String(plainCheckStyle));
}

// Applies the combination rules of the model to the boxes and pages. A function that the others
// exclude is disabled and unchecked at once, so each step sees the result of the steps before it.
// With encoder input on and muting_Encoder false, muting is unchecked first and no longer blocks
// the encoder further down.
void FunctionSelector::updateFunctionAvailability()
{
    const CombinationFlags &f = m_flags;
    // These are lambdas rather than stored values so that each use reads the page as it is at that
    // moment, after earlier steps may have changed it.
    const auto dual = [this] { return ui->sensing->isDualProtectChecked(); };
    const auto ownOutputs = [this] { return isOwnOutputsUsedNow(); };

    setFunctionAvailable(ui->mutingCheck,
                         !((ui->masterSlaveCheck->isChecked() && !f.muting_MasterSlave)
                           || (ui->encoderInputCheck->isChecked() && !f.muting_Encoder)
                           || (ui->interlockCheck->isChecked() && !f.muting_Inerlock)));

    // The starting answer: no interlock beside muting unless the flag permits it, and none for a
    // slave without its own outputs unless the flag permits that.
    bool interlock = !((ui->mutingCheck->isChecked() && !f.muting_Inerlock)
                       || (!f.interlock_MasterSlave_SlaveOutputNotUse && !ownOutputs() && m_isSlave));
    // An encoder with input combination 2 replaces the starting answer altogether. Interlock is
    // then open only to a slave that uses its own outputs, and only if the model has the flag for
    // it.
    if (!f.encoderResetEnable_Interlock && ui->encoderInputCheck->isChecked()
        && ui->encoderInput->hasInputCombination2())
        interlock = f.encoderAndSlaveOutputEnable_Interlock && ownOutputs() && m_isSlave;
    else if (!f.slaveOutputDisable_Interlock && !ownOutputs() && m_isSlave)
        interlock = false;
    setFunctionAvailable(ui->interlockCheck, interlock);

    setFunctionAvailable(ui->masterSlaveCheck,
                         !((ui->mutingCheck->isChecked() && !f.muting_MasterSlave)
                           || (dual() && !f.dualProtection_MasterSlave)));
    // Follows the master/slave step, and is worked out from the encoder 3/4 inputs and the input
    // mode rather than from the flags.
    ui->masterSlave->setRVCompatibleModeEnabled(isRVCompatibleModeAllowed());
    ui->sensing->setDualProtectionEnabled(!((ui->encoderInputCheck->isChecked() && !f.dualProtection_Encoder)
                                            || (ui->masterSlaveCheck->isChecked() && !f.dualProtection_MasterSlave)));
    // Fixed input mode and encoder input exclude each other: this line closes the mode while the
    // encoder is on, and the next step closes the encoder while the mode is fixed.
    ui->sensing->setInputFixedMoeEnabled(
        !(ui->encoderInputCheck->isChecked()
          || (ui->masterSlaveCheck->isChecked() && ui->masterSlave->isRVCompatibleModeChecked())));
    setFunctionAvailable(ui->encoderInputCheck,
                         !((ui->mutingCheck->isChecked() && !f.muting_Encoder)
                           || (dual() && !f.dualProtection_Encoder) || isFixedInput()));

    bool edm = true;
    // Input E and EDM share wires. While the encoder uses E, EDM is open only to a slave that uses
    // its own outputs, and only if the model has the flag for it.
    if (!f.encoderEEnable_EDM && ui->encoderInputCheck->isChecked() && ui->encoderInput->isInputEUsed())
        edm = f.encoderAndSlaveOutputEnable_EDM && ownOutputs() && m_isSlave;
    else if (!f.slaveOutputDisable_EDM && !ownOutputs() && m_isSlave)
        edm = false;
    setFunctionAvailable(ui->edmCheck, edm);

    // Here a set flag blocks the outputs. The slaveOutputDisable flags for EDM and interlock work
    // the other way round, where a cleared flag blocks the function.
    ui->sensing->setAuxOutputsEnabled(!(f.slaveOutputDisable_AuxiliaryOutoput && !ownOutputs() && m_isSlave));
    emit pinAssignChanged();
}

// With a single protection the function box alone decides. With dual protection the first
// protection must also be ticked on the interlock page.
bool FunctionSelector::isInterlock1Active() const
{
    if (ui->sensing->isDualProtectChecked())
        return ui->interlockCheck->isChecked() && ui->interlock->isChecked(Protection1);
    return ui->interlockCheck->isChecked();
}

// Tells the sensing page whether interlock or muting claims auxiliary output 1. Sensor model 1
// asks for the hardware input tick, other models for the protection tick itself. It reads boxes
// and pages directly, so call it after they have been updated.
void FunctionSelector::updateAuxiliaryOutput1()
{
    const bool mzc = m_sensorModel == 1;
    bool interlock = false;
    if (isInterlock1Active())
        interlock = mzc ? ui->interlock->isHWInputChecked(Protection1) : ui->interlock->isChecked(Protection1);
    bool muting = false;
    // With dual protection, muting counts here only if protection 1 is ticked; with a single one
    // the function box is enough to go on and read the page.
    if (ui->mutingCheck->isChecked() && !(ui->sensing->isDualProtectChecked() && !ui->muting->isChecked(Protection1)))
        muting = mzc ? ui->muting->isHWInputChecked(Protection1) : ui->muting->isChecked(Protection1);
    ui->sensing->configureAuxOutput1(interlock, muting, false);
}

// Output 2 belongs to the second protection, so without dual protection both claims are false.
void FunctionSelector::updateAuxiliaryOutput2()
{
    const bool mzc = m_sensorModel == 1;
    const bool dual = ui->sensing->isDualProtectChecked();
    bool interlock = false;
    if (dual && ui->interlockCheck->isChecked() && ui->interlock->isChecked(Protection2))
        interlock = mzc ? ui->interlock->isHWInputChecked(Protection2) : true;
    bool muting = false;
    if (dual && ui->mutingCheck->isChecked() && ui->muting->isChecked(Protection2))
        muting = mzc ? ui->muting->isHWInputChecked(Protection2) : true;
    ui->sensing->configureAuxOutput2(interlock, muting, false);
}

// A type other than the two protections is ignored.
void FunctionSelector::updateAuxiliaryOutput(ProtectionType type)
{
    if (type == Protection1)
        updateAuxiliaryOutput1();
    else if (type == Protection2)
        updateAuxiliaryOutput2();
}

// Follows the EDM box: the button, the sensing page and the encoder page are brought in line, and
// switching off also clears both EDM ticks.
void FunctionSelector::edmSettingChecked(bool state)
{
    ui->edmButton->setEnabled(state);
    ui->edmButton->setChecked(state);
    // A box that is already disabled was switched off by a rule, as in setFunctionAvailable(), so
    // the page in view is kept.
    if (!state && ui->edmCheck->isEnabled())
        checkSensingButton();
    ui->sensing->applyEdmUse(state);
    // EDM and encoder input E exclude each other, hence the inverted state.
    ui->encoderInput->setInputEEnableAvailable(!state);
    if (!state) {
        ui->edmCheck->setStyleSheet(QLatin1String(plainCheckStyle));
        ui->edm->setEdmChecked(Protection1, false);
        ui->edm->setEdmChecked(Protection2, false);
    }
    ui->encoderInput->updateInputCombination(isInterlock1Active(), ui->edmCheck->isChecked(),
                                             ui->masterSlave->isRVCompatibleModeChecked(), false);
    setModifiedFlag();
    emit selectorEdm1Enabled(state);
    emit selectorEdm2Enabled(state);
    emit pinAssignChanged();
}

// Switches the interlock in a fixed order: the combination rules settle the boxes, the page takes
// the new state, and then the auxiliary outputs are worked out from both.
void FunctionSelector::interlockSettingChecked(bool state)
{
    ui->interlockButton->setEnabled(state);
    ui->interlockButton->setChecked(state);
    // Interlock can claim an auxiliary output, so the sensing row is highlighted as changed where
    // the model has such outputs.
    if (ui->sensing->isAuxOutput1Present())
        verifyFunctionTypeChange(FunctionType::Sensing);
    updateFunctionAvailability();
    ui->interlock->setChecked(state);
    if (!state) {
        ui->interlockCheck->setStyleSheet(QLatin1String(plainCheckStyle));
        // Tested after updateFunctionAvailability(), which may have disabled the box in the
        // meantime.
        if (ui->interlockCheck->isEnabled())
            checkSensingButton();
    }
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    ui->encoderInput->updateInputCombination(isInterlock1Active(), ui->edmCheck->isChecked(),
                                             ui->masterSlave->isRVCompatibleModeChecked(), false);
    setModifiedFlag();
    emit selectorInterlock2Enabled(state);
    emit pinAssignChanged();
}

// The counterpart of interlockSettingChecked(). The auxiliary outputs come after the page has
// taken the new state, because they are computed from the ticks on it.
void FunctionSelector::mutingSettingChecked(bool state)
{
    ui->mutingButton->setEnabled(state);
    ui->mutingButton->setChecked(state);
    updateFunctionAvailability();
    if (!state && ui->mutingCheck->isEnabled())
        checkSensingButton();
    if (ui->sensing->isAuxOutput1Present())
        verifyFunctionTypeChange(FunctionType::Sensing);
    ui->sensing->applyMutingUse(state);
    ui->muting->setChecked(state);
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    setModifiedFlag();
    emit updateMutingEnable();
    emit pinAssignChanged();
}

QString FunctionSelector::referenceMonitorCautionText()
{
    return tr("For access protection (vertical) application, the reference segments should be configured on each "
              "side such that displacements are detected easily.")
        + QLatin1Char('\n') + tr("Refer to user's manual for detail.");
}

// For a change that should be explained: switching on shows the caution.
// setReferenceMonitorChecked() makes the same change silently.
void FunctionSelector::showReferenceMonitorCaution(bool state)
{
    ui->referenceButton->setEnabled(state);
    ui->referenceButton->setChecked(state);
    if (!state && ui->referenceMonitorCheck->isEnabled())
        checkSensingButton();
    emit selectorRefMoniEnabled(state);
    if (state)
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(), referenceMonitorCautionText());
    setModifiedFlag();
    emit pinAssignChanged();
}

// Sets the box with its signals blocked, so no slot reacts with the caution text. Button, page
// choice and signal are therefore handled here by hand, without setting the modified flag.
void FunctionSelector::setReferenceMonitorChecked(bool value)
{
    {
        const QSignalBlocker blocker(ui->referenceMonitorCheck);
        ui->referenceMonitorCheck->setChecked(value);
    }
    ui->referenceButton->setEnabled(value);
    ui->referenceButton->setChecked(value);
    if (!value && ui->referenceMonitorCheck->isEnabled())
        checkSensingButton();
    emit selectorRefMoniEnabled(value);
}

void FunctionSelector::areaSequenceSettingChecked(bool state)
{
    ui->areaSequenceButton->setEnabled(state);
    ui->areaSequenceButton->setChecked(state);
    if (state) {
        // Index 5 is the area sequence page in the order in which makePage() filled the stack.
        ui->stackedWidget->setCurrentIndex(5);
        ui->areaSequence->resizeTableRows();
    } else {
        if (ui->areaSequenceCheck->isEnabled())
            checkSensingButton();
        if (ui->areaSequenceButton->isChecked()) {
            ui->areaSequenceButton->setChecked(false);
            ui->stackedWidget->setCurrentIndex(0);
        }
    }
    ui->areaSequenceCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    setModifiedFlag();
    emit selectorAreaSequenceEnabled(state);
    emit pinAssignChanged();
}

// The message only informs; master/slave is switched on whether or not interlock is in use.
void FunctionSelector::showMasterSlaveCaution(bool state)
{
    if (state && !ui->interlockCheck->isChecked())
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(),
                                           tr("It is necessary to use the Interlock function with Master slave function.")
                                               + QLatin1Char('\n') + tr("Refer to user's manual for detail."));
    masterSlaveCheckChanged(state);
}

// Blocks the signals of the box and then calls the handler directly, so the change is processed
// even when the box already had this value, and without the caution.
void FunctionSelector::setMasterSlaveChecked(bool value)
{
    {
        const QSignalBlocker blocker(ui->masterSlaveCheck);
        ui->masterSlaveCheck->setChecked(value);
    }
    masterSlaveCheckChanged(value);
}

// Switching off saves the device number, output use and compatible mode of the page before
// resetting them, and switching on puts them back. Choosing device 2, switching off and on again
// thus returns to device 2, while the page shows device 0 in between.
void FunctionSelector::masterSlaveCheckChanged(bool state)
{
    PluginsManager::instance()->setMasterSlaveEnabled(state);
    MasterSlaveSettingWidget *page = ui->masterSlave;
    if (!state) {
        // Must be read before the three resets below, or the neutral values would be saved
        // instead.
        m_savedCurrentDevice = page->currentDevice();
        m_savedOwnOutputsUsed = page->useOssdOutputs();
        m_savedRVCompatibleMode = page->isRVCompatibleModeChecked();
        page->setCurrentDevice(0);
        page->setUseOssdOutputs(true);
        page->setRVCompatibleModeChecked(false);
    } else {
        page->setCurrentDevice(m_savedCurrentDevice);
        page->setUseOssdOutputs(m_savedOwnOutputsUsed);
        // What was chosen while master/slave was off and excludes the compatible mode keeps its
        // place: the compatible mode comes back only where it is still allowed.
        page->setRVCompatibleModeChecked(m_savedRVCompatibleMode && isRVCompatibleModeAllowed());
    }
    // A device number counts as a slave only while master/slave is on.
    m_isSlave = state && page->currentDevice() != 0;
    ui->masterSlaveButton->setEnabled(state);
    ui->masterSlaveButton->setChecked(state);
    if (!state && ui->masterSlaveCheck->isEnabled())
        checkSensingButton();
    ui->sensing->setWarnOperationModeActivated(state);
    // The active areas warning needs master/slave on and encoder input off.
    // encoderInputSettingChecked() keeps the same rule from the other side.
    ui->sensing->setWarnActiveAreasActivated(state && !ui->encoderInputCheck->isChecked());
    // Needs the new m_isSlave, which several of the rules read.
    updateFunctionAvailability();
    if (ui->interlockCheck->isChecked() && ui->interlock->isCommunicationErrorUsed())
        verifyFunctionTypeChange(FunctionType::Interlock);
    if (state) {
        verifyFunctionTypeChange(FunctionType::Sensing);
    } else {
        // Communication errors belong to master/slave operation, so both ticks are removed when it
        // ends.
        ui->interlock->setCommunicationError(Protection1, false);
        ui->interlock->setCommunicationError(Protection2, false);
    }
    ui->interlock->updateCommunicationErrorVisible(state);
    setModifiedFlag();
    emit selectorMasterSlaveEnabled(state);
    emit pinAssignChanged();
}

// Collects the static areas and those selected by the encoder patterns, without duplicates and in
// ascending order. Static areas 3 and 1 with pattern areas 1, 255 and 2 give 1, 2, 3.
QList<int> FunctionSelector::encoderUsedAreas() const
{
    QSet<int> areas;
    for (int area : ui->encoderInput->staticAreas())
        areas.insert(area);
    if (m_sensorModel == SensorTypeInformation::RVA && ui->encoderInput->isEncoderInput34Checked()) {
        // With encoders 3 and 4 an RVA receives the four-input grids of its first four patterns
        // and no two-input tables: the areas are those of the grid cells of the ranges in use.
        const QVector<EncoderPatternSetting> patterns = ui->encoderInput->encoderPatternSettings();
        // Takes at most the first four patterns, or fewer if the list is shorter.
        for (int k = 0; k < qMin(fourInputPatterns, patterns.size()); ++k) {
            if (patterns.at(k).type() != EncoderInput)
                continue;
            for (int area : patterns.at(k).gridAreasInUse())
                areas.insert(area);
        }
    } else {
        for (const QList<int> &list : ui->encoderInput->selectAreasList()) {
            for (int area : list)
                areas.insert(area);
        }
    }
    areas.remove(noArea);
    QList<int> sorted = areas.values();
    // A QSet has no defined order. Sorting makes two results comparable, which
    // updateEncoderSequence() relies on.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Hands the choice of areas for the sequence page over between the encoder and the plain area
// count. It emits no pinAssignChanged itself, because updateFunctionAvailability() near the end
// does so.
void FunctionSelector::encoderInputSettingChecked(bool state)
{
    ui->encoderInputButton->setEnabled(state);
    ui->encoderInputButton->setChecked(state);
    // Comes before the availability check, which restores the plain style if the area sequence
    // turns out to be impossible.
    verifyFunctionTypeChange(FunctionType::AreaSequence);
    ui->sensing->setEncoderInput(state);
    ui->sensing->setWarnActiveAreasActivated(!state && ui->masterSlaveCheck->isChecked());
    ui->areaSequence->setEncoderEnabled(state);
    if (state) {
        const QList<int> areas = encoderUsedAreas();
        ui->areaSequence->setStaticAreas(areas);
        // A sequence needs at least two areas, so with a single one the function is switched off
        // and closed.
        setFunctionAvailable(ui->areaSequenceCheck, areas.size() > 1);
        ui->stackedWidget->setCurrentIndex(7);
        ui->encoderInputCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    } else {
        // Without the encoder, the number of active areas on the sequence page decides instead.
        setFunctionAvailable(ui->areaSequenceCheck, ui->areaSequence->activeAreaCount() > 1);
        if (ui->encoderInputButton->isChecked()) {
            ui->encoderInputButton->setChecked(false);
            ui->stackedWidget->setCurrentIndex(0);
        }
        if (ui->areaSequenceCheck->isChecked())
            ui->areaSequence->setActiveAreaCount(ui->areaSequence->activeAreaCount());
        ui->encoderInput->setInputEEnabled(false);
    }
    if (ui->areaSequenceCheck->isChecked())
        ui->areaSequence->setSelectAllChecked(false);
    if (!state || !ui->encoderInputCheck->isEnabled())
        ui->encoderInputCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    if (!state && ui->encoderInputCheck->isEnabled())
        checkSensingButton();
    setModifiedFlag();
    updateFunctionAvailability();
    emit selectorEncInputEnabled(state);
}

// Adapts the other functions to one or two protections. The protection counts are set before the
// auxiliary outputs are computed from the interlock and muting pages.
void FunctionSelector::dualProtectionEnabled(bool state)
{
    ui->edm->requestDualProtection(state);
    updateFunctionAvailability();
    if (!state && !ui->encoderInputCheck->isEnabled())
        ui->encoderInputCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    const int count = state ? 2 : 1;
    ui->interlock->setProtectionCount(count);
    ui->muting->setProtectionCount(count);
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorDualProtectEnabled(state);
}

// The rules must run again because fixed input mode excludes both encoder input and the compatible
// mode.
void FunctionSelector::areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type)
{
    updateFunctionAvailability();
    emit selectorAreaSwitchingInputModeChanged(type);
}

// Takes a new device number, 0 meaning that the unit is not a slave. m_isSlave is set first, since
// the encoder page, the sensing page and the rules depend on it.
void FunctionSelector::setSelectorCurrentDevice(int device)
{
    // A device number left on the page while master/slave is off makes no slave.
    m_isSlave = device != 0 && ui->masterSlaveCheck->isChecked();
    ui->encoderInput->setPulseWarningVisibled(m_isSlave);
    ui->encoderInput->setSlaveEnabled(m_isSlave);
    ui->sensing->setAreaInputDelayEnabled(!m_isSlave);
    updateFunctionAvailability();
    setModifiedFlag();
    emit pinAssignChanged();
    // Passes on the device number as received, even when master/slave is off and m_isSlave is
    // therefore false.
    emit selectorCurrentDeviceChanged(device);
}

// The state is merely passed on. The rules read the output choice from the master/slave page,
// which must already hold the new value.
void FunctionSelector::slaveOutputsUsed(bool state)
{
    updateFunctionAvailability();
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorSlaveOutputUsed(state);
}

// The encoder page gets the new mode from the argument, while updateFunctionAvailability() reads
// it from the master/slave page.
void FunctionSelector::changeRVCompatibleMode(bool isEnable)
{
    ui->encoderInput->updateInputCombination(isInterlock1Active(), ui->edmCheck->isChecked(), isEnable, false);
    updateFunctionAvailability();
    emit selectorRVCompatibleModeChanged(isEnable);
}

// Opens or closes the area sequence as the number of areas changes. With one area or none it is
// switched off; with more it is made available but never switched on.
void FunctionSelector::editingAreaCountNotifi(int value)
{
    if (value <= 1) {
        if (ui->areaSequenceButton->isChecked()) {
            ui->areaSequenceButton->setEnabled(false);
            ui->areaSequenceButton->setChecked(false);
        }
        // Disabled before it is unchecked, for the same reason as in setFunctionAvailable().
        ui->areaSequenceCheck->setEnabled(false);
        ui->areaSequenceCheck->setChecked(false);
        ui->areaSequenceCheck->setStyleSheet(QLatin1String(plainCheckStyle));
    } else if (ui->encoderInputCheck->isChecked()) {
        // With encoder input on, the number of areas in its patterns counts as well, not just the
        // value passed in.
        if (ui->encoderInput->patternAreas().size() > 1 && !ui->areaSequenceCheck->isChecked())
            ui->areaSequenceCheck->setEnabled(true);
    } else if (!ui->areaSequenceCheck->isChecked()) {
        ui->areaSequenceCheck->setEnabled(true);
    }
    setModifiedFlag();
    emit pinAssignChanged();
}

// Passes the current encoder areas to the sequence page and highlights the function if they differ
// from before.
void FunctionSelector::updateEncoderSequence()
{
    const QList<int> areas = encoderUsedAreas();
    // Compared before setStaticAreas() replaces the old list, or no difference could ever be
    // found.
    if (areas != ui->areaSequence->staticAreas())
        verifyFunctionTypeChange(FunctionType::AreaSequence);
    ui->areaSequence->setStaticAreas(areas);
    if (ui->encoderInputCheck->isChecked())
        setFunctionAvailable(ui->areaSequenceCheck, areas.size() > 1);
}

// Changes one EDM alone. Unlike edmSettingChecked(), it leaves the function box, the button and
// the encoder page as they are.
void FunctionSelector::changeEDM1Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorEdm1Enabled(value);
    ui->edm->setEdmChecked(Protection1, value);
}

void FunctionSelector::changeEDM2Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorEdm2Enabled(value);
    ui->edm->setEdmChecked(Protection2, value);
}

// The tick goes to the page before the auxiliary output is recomputed, because
// updateAuxiliaryOutput1() reads it back from there.
void FunctionSelector::changeInterlock1Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorInterlock1Enabled(value);
    ui->interlock->setChecked(Protection1, value);
    updateAuxiliaryOutput1();
}

// Concerns protection 2, so auxiliary output 2 is the one recomputed.
void FunctionSelector::changeInterlock2Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorInterlock2Enabled(value);
    ui->interlock->setChecked(Protection2, value);
    updateAuxiliaryOutput2();
}

// Announces the change through updateMutingEnable(), which carries no protection;
// changeMutingEnabled() emits a signal that names it.
void FunctionSelector::changeMuting1Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    ui->muting->setChecked(Protection1, value);
    emit updateMutingEnable();
    updateAuxiliaryOutput1();
}

void FunctionSelector::changeMuting2Enabled(bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    ui->muting->setChecked(Protection2, value);
    emit updateMutingEnable();
    updateAuxiliaryOutput2();
}

// Works for either protection and refreshes only the auxiliary output that belongs to it.
void FunctionSelector::changeMutingEnabled(ProtectionType type, bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    emit selectorMutEnabled(type, value);
    ui->muting->setChecked(type, value);
    updateAuxiliaryOutput(type);
}

// Does the work of the two numbered versions above but emits no selectorInterlock signal.
void FunctionSelector::changeInterlockEnabled(ProtectionType type, bool value)
{
    setModifiedFlag();
    emit pinAssignChanged();
    ui->interlock->setChecked(type, value);
    updateAuxiliaryOutput(type);
}

// Entry 0 is for protection 1 and entry 1 for protection 2. A list with fewer than two entries is
// ignored as a whole, so the page never gets half of it.
void FunctionSelector::setInterlockHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    ui->interlock->setHWInputCheck(Protection1, checks.at(0));
    ui->interlock->setHWInputCheck(Protection2, checks.at(1));
}

// Follows the same list rule as setInterlockHWChecked().
void FunctionSelector::setMutingHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    ui->muting->setHWInputCheck(Protection1, checks.at(0));
    ui->muting->setHWInputCheck(Protection2, checks.at(1));
}

// The sense is inverted: true closes the encoder box and false opens it. A checked box is
// unchecked in both cases.
void FunctionSelector::updateEncoderEnabled(bool value)
{
    ui->encoderInputCheck->setEnabled(!value);
    if (ui->encoderInputCheck->isChecked())
        ui->encoderInputCheck->setChecked(false);
}

// Shows the sensing page first, then the warning. The text speaks of the connected sensor if the
// callback is set and reports a connection, and otherwise of the file.
void FunctionSelector::showAuxiliaryOutputResetWarning()
{
    ui->stackedWidget->setCurrentIndex(0);
    QString text = m_scannerConnected && m_scannerConnected()
        ? tr("The connected sensor does not support the current setting.")
        : tr("The file does not support the current setting.");
    // Without a checker for the current model the box keeps its first line alone.
    if (AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker()) {
        const QStringList lines = checker->messages(auxiliaryOutputCorrection);
        if (!lines.isEmpty())
            text += QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    }
    UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), text);
}

// Highlights functions whose settings were affected by a change elsewhere. The flag may name
// several at once, and one whose button is checked is passed over. This method only sets
// highlights; the plain style is put back in other places.
void FunctionSelector::verifyFunctionTypeChange(FunctionType::FuncTypes flag)
{
    if (flag.testFlag(FunctionType::Sensing) && !ui->sensingButton->isChecked())
        ui->sensingFrame->setStyleSheet(QLatin1String(highlightedFrameStyle));
    if (flag.testFlag(FunctionType::AreaSequence) && ui->areaSequenceCheck->isEnabled()
        && ui->areaSequenceCheck->isChecked() && !ui->areaSequenceButton->isChecked())
        ui->areaSequenceCheck->setStyleSheet(QLatin1String(highlightedCheckStyle));
    if (flag.testFlag(FunctionType::EncoderInput) && ui->encoderInputCheck->isEnabled()
        && ui->encoderInputCheck->isChecked() && !ui->encoderInputButton->isChecked())
        ui->encoderInputCheck->setStyleSheet(QLatin1String(highlightedCheckStyle));
    // Interlock is highlighted even while its box is unchecked, unlike area sequence and encoder
    // input.
    if (flag.testFlag(FunctionType::Interlock) && ui->interlockCheck->isEnabled() && !ui->interlockButton->isChecked())
        ui->interlockCheck->setStyleSheet(QLatin1String(highlightedCheckStyle));
}

// The configuration goes in first, because it is followed by reading the dual protection state
// back from the page. The outputs are then set from the plain ticks, without the hardware input
// case that updateAuxiliaryOutput1() has for sensor model 1.
void FunctionSelector::setSensingModel(const QJsonObject &description)
{
    ui->sensing->applyConfiguration(description);
    const bool dual = ui->sensing->isDualProtectChecked();
    const bool muting1 = ui->mutingCheck->isChecked() && (!dual || ui->muting->isChecked(Protection1));
    ui->sensing->configureAuxOutput1(isInterlock1Active(), muting1, false);
    const bool interlock2 = dual && ui->interlockCheck->isChecked() && ui->interlock->isChecked(Protection2);
    const bool muting2 = ui->mutingCheck->isChecked() && dual && ui->muting->isChecked(Protection2);
    ui->sensing->configureAuxOutput2(interlock2, muting2, false);
}

void FunctionSelector::setReferenceMonitorModel(const QJsonObject &description)
{
    ui->reference->setModel(description);
}

void FunctionSelector::setMutingModel(const QJsonObject &description)
{
    ui->muting->setModel(description);
}

void FunctionSelector::setInterlockModel(const QJsonObject &description)
{
    ui->interlock->setModel(description);
    // Repeated after the new model is set, so the communication error options match the current
    // master/slave state.
    ui->interlock->updateCommunicationErrorVisible(ui->masterSlaveCheck->isChecked());
}

// Hides or offers the encoder function as the model says. A description without a true "enable"
// counts as not offered.
void FunctionSelector::setEncoderInputModel(const QJsonObject &description)
{
    const bool enable = jsonFlag(description, "enable");
    ui->encoderInputButton->setVisible(enable);
    ui->encoderInputCheck->setVisible(enable);
    if (enable) {
        ui->encoderInput->setEncoderInputModel(description);
        // The new model starts with the combinations that fit the current interlock, EDM and
        // compatible mode.
        ui->encoderInput->updateInputCombination(isInterlock1Active(), ui->edmCheck->isChecked(),
                                                 ui->masterSlave->isRVCompatibleModeChecked(), false);
        return;
    }
    // A function the model does not offer is never left on, whichever page is shown.
    ui->encoderInputCheck->setChecked(false);
    // Index 7 is the encoder page; with its button hidden it must not stay in view.
    if (ui->stackedWidget->currentIndex() == 7)
        ui->stackedWidget->setCurrentIndex(0);
}

// Works as for the encoder input: hiding a box does not uncheck it, so that is done explicitly,
// and page 6 is left if it is in view.
void FunctionSelector::setMasterSlaveModel(const QJsonObject &description)
{
    const bool enable = jsonFlag(description, "enable");
    ui->masterSlaveButton->setVisible(enable);
    ui->masterSlaveCheck->setVisible(enable);
    if (enable) {
        ui->masterSlave->initModel(description);
        return;
    }
    ui->masterSlaveCheck->setChecked(false);
    if (ui->stackedWidget->currentIndex() == 6)
        ui->stackedWidget->setCurrentIndex(0);
}

// Loads the combination rules of a model and applies them at once, which may switch functions off.
void FunctionSelector::setFunctionSelectorModel(const QJsonObject &description)
{
    // Starts from the defaults, so a model without the flag object inherits nothing from the one
    // before it.
    m_flags = CombinationFlags();
    const QJsonValue value = description.value(QLatin1String("isCheckInvalidCombinationSetting"));
    if (value.isObject()) {
        const QJsonObject flags = value.toObject();
        // Once the object exists, each flag listed here is overwritten and an absent key means
        // false. The keys must match the definition letter for letter, including spellings such as
        // "muting_Inerlock".
        m_flags.dualProtection_Encoder = jsonFlag(flags, "dualProtection_Encoder");
        m_flags.dualProtection_MasterSlave = jsonFlag(flags, "dualProtection_MasterSlave");
        m_flags.muting_MasterSlave = jsonFlag(flags, "muting_MasterSlave");
        m_flags.muting_Encoder = jsonFlag(flags, "muting_Encoder");
        m_flags.muting_Inerlock = jsonFlag(flags, "muting_Inerlock");
        m_flags.interlock_MasterSlave_SlaveOutputNotUse = jsonFlag(flags, "interlock_MasterSlave_SlaveOutputNotUse");
        m_flags.encoderEEnable_EDM = jsonFlag(flags, "encoderEEnable_EDM");
        m_flags.encoderAndSlaveOutputEnable_EDM = jsonFlag(flags, "encoderAndSlaveOutputEnable_EDM");
        m_flags.encoderResetEnable_Interlock = jsonFlag(flags, "encoderResetEnable_Interlock");
        m_flags.encoderAndSlaveOutputEnable_Interlock = jsonFlag(flags, "encoderAndSlaveOutputEnable_Interlock");
        m_flags.slaveOutputDisable_EDM = jsonFlag(flags, "slaveOutputDisable_EDM");
        m_flags.slaveOutputDisable_Interlock = jsonFlag(flags, "slaveOutputDisable_Interlock");
        m_flags.slaveOutputDisable_AuxiliaryOutoput = jsonFlag(flags, "slaveOutputDisable_AuxiliaryOutoput");
    }
    updateFunctionAvailability();
    emit pinAssignChanged();
}
