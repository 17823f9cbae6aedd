// Queries, setters and relays through which the edition hub and the project checkers reach the
// function pages.
#include "settings/function/functionselector.h"

#include "model/records/encoderinputsetting.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "settings/function/abstractareasequencesettingwidget.h"
#include "settings/function/abstractencoderinputsettingwidget.h"
#include "settings/function/masterslavesettingwidget.h"
#include "settings/pages/edmsettingwidget.h"
#include "settings/pages/interlocksettingwidget.h"
#include "settings/pages/mutingsettingwidget.h"
#include "settings/pages/referencemonitorsettingwidget.h"
#include "settings/pages/sensingsettingwidget.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Guard for the EDM delay getters: with any other protection type they return their neutral value
// without asking the page.
bool isFirstTwo(ProtectionType type)
{
    return type == Protection1 || type == Protection2;
}

// A choice list that shows no entry (a value from a file or scanner outside the list was put
// into it) holds no valid setting: the record gets the neutral value instead of -1.
int chosenIndex(int index, int neutral)
{
    // Only a negative index is replaced: with neutral 2, an index of -1 gives 2 and an index of 0
    // stays 0. An index that is too large passes through unchanged, because no upper bound is
    // checked here.
    return index < 0 ? neutral : index;
}

// With isBlocked the box changes silently, so slots connected to its signals do not run. The
// callers therefore set the modified flag and emit pinAssignChanged themselves, which happens in
// both cases.
void setBoxState(QCheckBox *box, bool value, bool isBlocked)
{
    if (isBlocked) {
        // The blocker lives only to the end of this branch; its destructor then restores the
        // blocking state the box had before, so later clicks are signalled as usual.
        const QSignalBlocker blocker(box);
        box->setChecked(value);
    } else {
        box->setChecked(value);
    }
}

} // namespace

// Sensing page.

bool FunctionSelector::isLaserOffMode() const { return ui->sensing->isLaserOffMode(); }
bool FunctionSelector::isUpsideDownConfig() const { return ui->sensing->isUpsideDownConfig(); }
int FunctionSelector::areaSwitchingInputModeType() const { return ui->sensing->inputModeType(); }
bool FunctionSelector::isMinDetectWidthAbove(int value) const { return ui->sensing->isMinDetectWidthAbove(value); }
bool FunctionSelector::isDualProtection() const { return ui->sensing->isDualProtection(); }
int FunctionSelector::definedAreaCount() const { return ui->sensing->definedAreaCount(); }
int FunctionSelector::minDetectWidth() const { return ui->sensing->minDetectWidth(); }
// A list without a chosen entry reads as index 0 here, so a caller never receives -1 for the
// delay.
int FunctionSelector::areaInputDelay() const { return chosenIndex(ui->sensing->areaInputDelayIndex(), 0); }
int FunctionSelector::auxiliaryOutput1() const { return ui->sensing->auxOutput1(); }
int FunctionSelector::auxiliaryOutput2() const { return ui->sensing->auxOutput2(); }

// One assigned output is enough; the second is only asked when the first is not assigned.
bool FunctionSelector::isAuxiliaryOutputUsed() const
{
    return ui->sensing->isAuxOutput1Assigned() || ui->sensing->isAuxOutput2Assigned();
}

int FunctionSelector::contamiWarningValue() const { return chosenIndex(ui->sensing->contamiWarningValue(), 0); }
int FunctionSelector::udpCommunicationMode() const { return ui->sensing->communicationMode(); }
int FunctionSelector::udpDataType() const { return ui->sensing->dataType(); }
int FunctionSelector::udpDataInterval() const { return ui->sensing->dataInterval(); }
int FunctionSelector::udpPortNumber() const { return ui->sensing->portNumber(); }
QString FunctionSelector::udpIpAddress() const { return ui->sensing->ipAddress(); }

// The one-line setters from here on hand the value straight to the sensing page and do not set the
// modified flag themselves, unlike setDefinedArea, which also has to inform other listeners.
void FunctionSelector::setLaserOffMode(bool state) { ui->sensing->setLaserOffMode(state); }
void FunctionSelector::setUpsideDownConfig(bool state) { ui->sensing->setUpsideDownConfig(state); }
void FunctionSelector::setMinDetectWidth(int value) { ui->sensing->setMinDetectWidth(value); }
void FunctionSelector::setAreaInputDelay(int value) { ui->sensing->setInputDelay(value); }
void FunctionSelector::setAuxiliaryOutput1(int value) { ui->sensing->setAuxOutput1(value); }
void FunctionSelector::setAuxiliaryOutput2(int value) { ui->sensing->setAuxOutput2(value); }
void FunctionSelector::setContamiWarningValue(int value) { ui->sensing->setContamiWarningValue(value); }

void FunctionSelector::setAreaSwitchingInputModeType(SensingSetting::InputModeType type)
{
    ui->sensing->setInputModeType(type);
}

void FunctionSelector::resetDualProtect(bool dualProtect) { ui->sensing->resetDualProtection(dualProtect); }
void FunctionSelector::setCommunicationMode(int mode) { ui->sensing->setCommunicationMode(mode); }
void FunctionSelector::setDataType(int type) { ui->sensing->setDataType(type); }
void FunctionSelector::setDataInterval(int value) { ui->sensing->setDataInterval(value); }
void FunctionSelector::setPortNumber(int value) { ui->sensing->setPortNumber(value); }
void FunctionSelector::setUdpIpAddress(const QString &text) { ui->sensing->setIpAddress(text); }
void FunctionSelector::setUdpGateway(const QString &text) { ui->sensing->setGateway(text); }

// The new count goes to the sensing page and the encoder page before pinAssignChanged is emitted,
// so a directly connected listener finds both up to date. blockSignal concerns the sensing page
// alone: the modified flag and pinAssignChanged follow whatever its value.
void FunctionSelector::setDefinedArea(int value, bool blockSignal)
{
    ui->sensing->setDefinedArea(value, blockSignal);
    ui->encoderInput->setActiveAreaCount(value);
    setModifiedFlag();
    emit pinAssignChanged();
}

// EDM page.

bool FunctionSelector::isEDMChecked(ProtectionType type) const
{
    if (isDualProtection()) {
        // With dual protection the first protection needs two switches at once: the EDM box of the
        // selector and its own box on the EDM page.
        if (type == Protection1)
            return ui->edmCheck->isChecked() && ui->edm->isEdm1Checked();
        if (type == Protection2)
            return ui->edm->isEdm2Checked();
        return false;
    }
    // Without dual protection the selector's box decides alone, and only for Protection1. Every
    // other type reads as off, whatever the boxes on the EDM page still hold.
    return type == Protection1 && ui->edmCheck->isChecked();
}

bool FunctionSelector::isEDMEnabled() const { return ui->edmCheck->isEnabled(); }

// The neutral on delay is index 2, not 0 as for the off delay. It is returned in two cases: for a
// type beyond the first two, such as Protection3, and when the page's list shows no entry and
// reports -1.
int FunctionSelector::edmOnDelay(ProtectionType type) const
{
    return isFirstTwo(type) ? chosenIndex(ui->edm->onDelay(type), 2) : 2;
}

// Works like edmOnDelay but falls back to index 0, both for types beyond the first two and for a
// list without a chosen entry.
int FunctionSelector::edmOffDelay(ProtectionType type) const
{
    return isFirstTwo(type) ? chosenIndex(ui->edm->offDelay(type), 0) : 0;
}

// Switches the EDM box of the selector as a whole; the overload taking a ProtectionType switches a
// single protection on the EDM page. The step counts as changed and the pins are announced again
// even when the box already had this value.
void FunctionSelector::setEDMChecked(bool value, bool isBlocked)
{
    setBoxState(ui->edmCheck, value, isBlocked);
    setModifiedFlag();
    emit pinAssignChanged();
}

void FunctionSelector::setEDMChecked(ProtectionType type, bool value)
{
    // The call has no effect unless the sensing page already reports dual protection, so that mode
    // must be in place before the individual EDM boxes are loaded.
    if (isDualProtection())
        ui->edm->setEdmChecked(type, value);
}

// The value goes to the page as it is, without the neutral fallback of the getter. Types other
// than the first two are silently ignored, since the EDM page is given only two on delays.
void FunctionSelector::setEDMOnDelay(ProtectionType type, int value)
{
    if (type == Protection1)
        ui->edm->setOnDelay1(value);
    else if (type == Protection2)
        ui->edm->setOnDelay2(value);
}

void FunctionSelector::setEDMOffDelay(ProtectionType type, int value)
{
    // Same split as for the on delay: a type beyond Protection2 changes nothing.
    if (type == Protection1)
        ui->edm->setOffDelay1(value);
    else if (type == Protection2)
        ui->edm->setOffDelay2(value);
}

// Interlock page.

bool FunctionSelector::isInterlockChecked() const { return ui->interlockCheck->isChecked(); }
// The type reaches the interlock page unfiltered here, while interlockDelay checks its range
// first.
bool FunctionSelector::isEachInterlockChecked(ProtectionType type) const { return ui->interlock->isChecked(type); }
int FunctionSelector::startRestartMode(ProtectionType type) const { return ui->interlock->startRestartMode(type); }

int FunctionSelector::interlockDelay(ProtectionType type) const
{
    // The range test relies on the enumerators from Protection1 to Protection5 lying in ascending
    // order, so reordering the enumeration would change which types are accepted. Outside the
    // range the result is 0 and the page is not asked; inside it, an empty choice also gives 0.
    return type >= Protection1 && type <= Protection5 ? chosenIndex(ui->interlock->delay(type), 0) : 0;
}

bool FunctionSelector::isCommunicationErrorChecked(ProtectionType type) const
{
    return ui->interlock->communicationError(type);
}

int FunctionSelector::commErrRestartMode(ProtectionType type) const { return ui->interlock->commErrRestartMode(type); }

// Looks at the first two protections only, although the interlock delay is read for up to five.
bool FunctionSelector::isAnyCommunicationErrorChecked() const
{
    return isCommunicationErrorChecked(Protection1) || isCommunicationErrorChecked(Protection2);
}

void FunctionSelector::setInterlockChecked(bool value, bool isBlocked)
{
    // The box changes before the flag and the pin announcement, so whoever reacts to
    // pinAssignChanged reads the new state through isInterlockChecked.
    setBoxState(ui->interlockCheck, value, isBlocked);
    setModifiedFlag();
    emit pinAssignChanged();
}

// Changes the interlock of one protection on its page and leaves the selector's own interlock box
// as it is.
void FunctionSelector::setInterlockChecked(ProtectionType type, bool value)
{
    ui->interlock->setChecked(type, value);
    setModifiedFlag();
    emit pinAssignChanged();
}

void FunctionSelector::setStartRestartMode(ProtectionType type, int value) { ui->interlock->setStartRestartMode(type, value); }
void FunctionSelector::setInterlockDelay(ProtectionType type, int value) { ui->interlock->setDelay(type, value); }

void FunctionSelector::setCommunicationError(ProtectionType type, bool value)
{
    // The step is marked as changed on every call, even if the page already holds this value.
    setModifiedFlag();
    ui->interlock->setCommunicationError(type, value);
}

void FunctionSelector::setCommErrRestartMode(ProtectionType type, int value)
{
    setModifiedFlag();
    ui->interlock->setCommErrRestartMode(type, value);
}

// Interlock and muting must work with the same number of protections, so both pages get the count
// first. The two auxiliary outputs are refreshed after that, and pinAssignChanged comes last so
// that directly connected listeners do not read a half-updated selector.
void FunctionSelector::setProtectionCount(int count)
{
    ui->interlock->setProtectionCount(count);
    ui->muting->setProtectionCount(count);
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    setModifiedFlag();
    emit pinAssignChanged();
}

// Muting page.

bool FunctionSelector::isMutingChecked() const { return ui->mutingCheck->isChecked(); }
bool FunctionSelector::isEachMutingChecked(ProtectionType type) const { return ui->muting->isChecked(type); }
int FunctionSelector::mutingInputSequence(ProtectionType type) const { return ui->muting->inputSequence(type); }
int FunctionSelector::mutingInputInterval(ProtectionType type) const { return ui->muting->inputInterval(type); }
int FunctionSelector::maximumMutingPeriod(ProtectionType type) const { return ui->muting->mutingPeriod(type); }
int FunctionSelector::maximumOverridePeriod(ProtectionType type) const { return ui->muting->overridePeriod(type); }

void FunctionSelector::setMutingChecked(bool value, bool isBlocked)
{
    // The sensing page learns the muting state before the box changes. With isBlocked false, slots
    // triggered by the box therefore already find the sensing page in the new state. The same
    // isBlocked value goes to both, so a silent change is requested from both.
    ui->sensing->setMutingChecked(value, isBlocked);
    setBoxState(ui->mutingCheck, value, isBlocked);
    setModifiedFlag();
    emit pinAssignChanged();
}

// Concerns a single protection on the muting page; the selector's muting box and the sensing
// page's muting state are not touched.
void FunctionSelector::setEachMutingChecked(ProtectionType type, bool value)
{
    ui->muting->setChecked(type, value);
    setModifiedFlag();
    emit pinAssignChanged();
}

void FunctionSelector::setMutingInputSequence(ProtectionType type, int value) { ui->muting->setInputSequence(type, value); }
void FunctionSelector::setMutingInputInterval(ProtectionType type, int value) { ui->muting->setInputInterval(type, value); }
void FunctionSelector::setMaximumMutingPeriod(ProtectionType type, int value) { ui->muting->setMutingPeriod(type, value); }
void FunctionSelector::setMaximumOverridePeriod(ProtectionType type, int value) { ui->muting->setOverridePeriod(type, value); }

// Reference monitor page.

bool FunctionSelector::isReferenceMonitorChecked() const { return ui->referenceMonitorCheck->isChecked(); }
int FunctionSelector::referenceMonitorTolerance() const { return ui->reference->tolerance(); }
int FunctionSelector::referenceResponseTime() const { return ui->reference->responseTimeValue(); }

bool FunctionSelector::isActiveResponseTime() const
{
    // Compares the kind of response time, which the page keeps apart from the number that
    // referenceResponseTime returns.
    return ui->reference->responseTime() == ReferenceMonitorSetting::ActiveResponseTime;
}

void FunctionSelector::setReferenceMonitorTolerance(int value) { ui->reference->setTolerance(value); }

void FunctionSelector::setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    ui->reference->setResponseTime(type);
}

// Master slave page.

bool FunctionSelector::isMasterSlaveChecked() const { return ui->masterSlaveCheck->isChecked(); }
bool FunctionSelector::isMasterSlaveEnabled() const { return ui->masterSlaveCheck->isEnabled(); }
// isHidden is used instead of isVisible on purpose of meaning: in Qt a widget whose parent is not
// shown is not visible, yet it is not hidden unless that was requested. The answer therefore does
// not depend on whether the page is on screen at the moment.
bool FunctionSelector::isMasterSlaveOffered() const { return !ui->masterSlaveCheck->isHidden(); }
int FunctionSelector::currentDevice() const { return ui->masterSlave->currentDevice(); }
int FunctionSelector::slaveCount() const { return ui->masterSlave->slaveCount(); }
bool FunctionSelector::isOwnOutputsUsed() const { return ui->masterSlave->useOssdOutputs(); }
bool FunctionSelector::isRVCompatibleModeChecked() const { return ui->masterSlave->isRVCompatibleModeChecked(); }

void FunctionSelector::setCurrentDevice(int value)
{
    ui->masterSlave->setCurrentDevice(value);
    // The copy has to follow every change made through this setter, because it is the value
    // brought back when master/slave is switched on again.
    m_savedCurrentDevice = value;
}

// Unlike the device and the output use, the slave count is not copied into a saved member here.
void FunctionSelector::setSlaveCount(int value) { ui->masterSlave->setSlaveCount(value); }

void FunctionSelector::setOwnOutputsUsed(bool value)
{
    ui->masterSlave->setUseOssdOutputs(value);
    // Kept in step with the page for the same reason as the saved device in setCurrentDevice.
    m_savedOwnOutputsUsed = value;
}

void FunctionSelector::setRVCompatibleModeChecked(bool value)
{
    ui->masterSlave->setRVCompatibleModeChecked(value);
    // Kept like the device and the outputs: switching master/slave on brings back this value,
    // not one parked from a configuration shown before.
    m_savedRVCompatibleMode = value;
}

// Encoder input page.

bool FunctionSelector::isEncoderInputChecked() const { return ui->encoderInputCheck->isChecked(); }

void FunctionSelector::setEncoderInputChecked(bool value)
{
    // The box is enabled before it is checked, so that a loaded setting does not leave it switched
    // on but greyed out, where the user could not switch it off. Passing false leaves the enabled
    // state alone.
    if (value && !ui->encoderInputCheck->isEnabled())
        ui->encoderInputCheck->setEnabled(true);
    ui->encoderInputCheck->setChecked(value);
}

void FunctionSelector::setEncoderInputSetting(EncoderInputSetting *setting)
{
    // A null record changes nothing at all: the box and the page keep what they showed before.
    if (!setting)
        return;
    setEncoderInputChecked(setting->enabled());
    ui->encoderInput->setEncoderPulses(setting->encoderPulse());
    ui->encoderInput->setErrorTolerance(setting->errorTolerance());
    ui->encoderInput->setErrorTolerance34(setting->errorTolerance34());
    ui->encoderInput->setEncoderInput34Checked(setting->encoder34Use());
    ui->encoderInput->setRightSide(setting->rightSide());
    ui->encoderInput->setInputCombination3(setting->encoder3Tarminal());
    ui->encoderInput->setInputCombination4(setting->encoder4Tarminal());
    ui->encoderInput->setBaseLine(setting->baseLine());
    int count = 0;
    bool inputE = false;
    // Which fields of the record count depends on m_sensorModel, so setVersionType must have been
    // called with the right model before a record is loaded.
    if (m_sensorModel == SensorTypeInformation::RVA) {
        // An RVA record stores the count itself and input E is derived from it: 4 patterns give
        // input E off, 6 give it on. Setting input E first would leave 8 patterns, and the later
        // setPatternCount brings this back to 6.
        count = setting->inputPattern();
        inputE = count > 4;
    } else {
        // For the other models it is the reverse: the record stores the input E flag and the count
        // follows from it, 8 patterns with the flag and 4 without.
        inputE = setting->inputEEnabled();
        count = inputE ? 8 : 4;
    }
    // Input E brings 4 or 8 patterns with it: the record's own count comes after it, so that an
    // RVA's 5 to 7 patterns stay as they were saved.
    ui->encoderInput->setInputEEnabled(inputE);
    ui->encoderInput->setPatternCount(count);
    // The patterns come after input E and the count, so the page is already set to the number of
    // patterns they belong to.
    ui->encoderInput->setEncoderPatternSetting(setting->patterns());
    // The encoder box was set before the patterns came, and the page announces their areas while
    // it shows them, before each is complete: with the encoder on, the area sequence takes the
    // rows of the areas the loaded patterns select.
    if (ui->encoderInputCheck->isChecked())
        updateEncoderSequence();
}

void FunctionSelector::resetEncoderInputSetting() {}

int FunctionSelector::encoderErrorTolerance() const { return ui->encoderInput->errorTolerance(); }
int FunctionSelector::encoderErrorTolerance34() const { return ui->encoderInput->errorTolerance34(); }
void FunctionSelector::setErrorTolerance(int value) { ui->encoderInput->setErrorTolerance(value); }
// Despite the name, no limit is kept in this class: the value goes to the page's check and its
// answer is returned.
bool FunctionSelector::setErrorToleranceLimit(int limit) { return ui->encoderInput->checkErrorToleranceLimit(limit); }
void FunctionSelector::updateErrToleUppderLimit() { ui->encoderInput->updateErrToleUppderLimit(); }
bool FunctionSelector::isInputEEnabled() const { return ui->encoderInput->isInputEEnabled(); }
void FunctionSelector::setInputEChecked(bool value) { ui->encoderInput->setInputEEnabled(value); }

// True as soon as one pattern has the independent check set. With no patterns the loop does not
// run and the result is false.
bool FunctionSelector::isIndependentCheckUsed() const
{
    // At most eight patterns are examined: a count of 6 checks the indexes 0 to 5, and a count of
    // 16 checks only 0 to 7.
    const int count = qMin(8, ui->encoderInput->patternCount());
    for (int pattern = 0; pattern < count; ++pattern) {
        if (ui->encoderInput->isIndependentChecked(pattern))
            return true;
    }
    return false;
}

// The independent checks and the static speeds of encoder 2 are reset together, so no caller
// clears one and leaves the other behind.
void FunctionSelector::resetIndependentCheckSetting()
{
    ui->encoderInput->resetIndependentChecks();
    ui->encoderInput->resetEncoder2StaticSpeed();
}

bool FunctionSelector::hasUnsupportedEncoderSpeed() const { return ui->encoderInput->hasSpeedLimitMismatch(); }
bool FunctionSelector::isEncoderInput34Checked() const { return ui->encoderInput->isEncoderInput34Checked(); }
void FunctionSelector::setEncoderInput34Checked(bool checked) { ui->encoderInput->setEncoderInput34Checked(checked); }
int FunctionSelector::encoderPatternCount() const { return ui->encoderInput->patternCount(); }
int FunctionSelector::encoderRightSide() const { return ui->encoderInput->rightSide(); }
int FunctionSelector::inputCombination3() const { return ui->encoderInput->inputCombination3(); }
int FunctionSelector::inputCombination4() const { return ui->encoderInput->inputCombination4(); }
int FunctionSelector::encoderBaseLine() const { return ui->encoderInput->baseLine(); }

QVector<EncoderPatternSetting> FunctionSelector::encoderPatternSetting() const
{
    return ui->encoderInput->encoderPatternSettings();
}

bool FunctionSelector::hasDuplicatedEncoderArea() const { return ui->encoderInput->hasDuplicateAreas(); }

bool FunctionSelector::isEncoder34InputSame() const
{
    // On a slave the answer is false without asking the page, so equal inputs for encoders 3 and 4
    // are not reported there.
    return !m_isSlave && ui->encoderInput->hasSameInputCombination34();
}

bool FunctionSelector::hasEncoderInputPattern() const { return ui->encoderInput->hasEncoderInputPattern(); }
bool FunctionSelector::hasEncoderInputPatternWithout4InputGrid() const
{
    return ui->encoderInput->hasEncoderInputPatternWithout4InputGrid();
}
bool FunctionSelector::hasEncoderArea() const { return ui->encoderInput->hasAreaIn4InputPatterns(); }
int FunctionSelector::encoderSpeedRangeError() const { return ui->encoderInput->speedRangeError(); }
void FunctionSelector::encoder34InputCheckChanged(bool)
{
    // Encoders 3 and 4 select their areas from other tables than encoders 1 and 2.
    if (ui->encoderInputCheck->isChecked())
        updateEncoderSequence();
    // Runs even when the encoder box is off, in contrast to the sequence update above. The new
    // check state is not used from the argument, which is left unnamed.
    updateFunctionAvailability();
}
void FunctionSelector::setEncoderPulse(const QList<int> &pulses) { ui->encoderInput->setEncoderPulses(pulses); }
void FunctionSelector::setMinSpeedLowEnabled(bool enabled) { ui->encoderInput->setMinSpeedLowEnabled(enabled); }
void FunctionSelector::setMaxSpeedHighEnabled(bool enabled) { ui->encoderInput->setMaxSpeedHighEnabled(enabled); }
void FunctionSelector::setAreaComments(const QStringList &comments) { ui->encoderInput->setAreaComments(comments); }
void FunctionSelector::update4PatternSetting() { ui->encoderInput->updatePatternAreas(); }

// Area sequence page.

bool FunctionSelector::isAreaSequenceChecked() const { return ui->areaSequenceCheck->isChecked(); }

// Follows the same rule as setEncoderInputChecked: switching on also enables the box, switching
// off does not disable it.
void FunctionSelector::setAreaSequenceChecked(bool value)
{
    if (value && !ui->areaSequenceCheck->isEnabled())
        ui->areaSequenceCheck->setEnabled(true);
    ui->areaSequenceCheck->setChecked(value);
}

void FunctionSelector::setAreaSequenceSetting(const QVector<AreaSequenceDestination> &destinations)
{
    ui->areaSequence->setAreaSequence(destinations);
}

QVector<AreaSequenceDestination> FunctionSelector::areaSequenceSetting() const
{
    return ui->areaSequence->actualAreaSequence();
}

bool FunctionSelector::isAreaSequenceComplete() const { return ui->areaSequence->hasDestinationInEveryRow(); }

// Both pages get the count before the signal goes out, so a directly connected receiver that asks
// either of them sees the new number of areas. The modified flag is not set here.
void FunctionSelector::editFinishedAreaCountNotifi(int count)
{
    ui->encoderInput->setActiveAreaCount(count);
    ui->areaSequence->setActiveAreaCount(count);
    emit selectorActiveAreaChanged(count);
}

// Others.

void FunctionSelector::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // The type plays no part; only the model is stored. setEncoderInputSetting reads that model
    // later to decide how a record gives its pattern count.
    Q_UNUSED(type)
    m_sensorModel = model;
    // The MZC keeps no EDM: neither its request blocks nor its report carry one, and the
    // settings collected for it leave EDM off. Its Function page therefore offers no EDM, and
    // a switch left on by another model goes off with its pins.
    const bool edmOffered = model != SensorTypeInformation::MZC;
    // The box is unchecked without blocking its signals, so whatever is connected to it reacts to
    // the change. Testing isChecked first limits this to models where EDM was really on.
    if (!edmOffered && ui->edmCheck->isChecked())
        ui->edmCheck->setChecked(false);
    // Choosing a model with EDM again makes the box and its button reappear, but the check that
    // was taken away is not restored.
    ui->edmCheck->setVisible(edmOffered);
    ui->edmButton->setVisible(edmOffered);
}

void FunctionSelector::setWarningCount(int count)
{
    // The number itself is dropped; the call serves only to have the pin assignment read again.
    Q_UNUSED(count)
    emit pinAssignChanged();
}

QString FunctionSelector::wirePicture(const QString &colourKey) const
{
    return WireConnectionDialog::picturePath(colourKey);
}

// Relays: each passes its page's change on and marks the step changed.

#define ZW_RELAY(slot, signal, Type)                                                                                   \
    void FunctionSelector::slot(Type value)                                                                            \
    {                                                                                                                  \
        emit signal(value);                                                                                            \
        setModifiedFlag();                                                                                             \
    }

// The page announces its width again on every language change: only another width is a change.
void FunctionSelector::setSelectorMinDetectWidth(int value)
{
    // The width is passed on every time; the comparison below only guards the modified flag. With
    // 50 remembered, another 50 is relayed without marking the step, while 70 is relayed,
    // remembered and marked.
    emit selectorMinDetWidthChanged(value);
    if (m_relayedMinDetectWidth == value)
        return;
    m_relayedMinDetectWidth = value;
    setModifiedFlag();
}

// Each line defines one complete slot, so these names cannot be found by searching for their
// class-qualified definition. The signal is emitted before the flag is set, which means directly
// connected receivers run while the step may still be unmarked.
ZW_RELAY(setSelectorAreaInputDelay, selectorAreaInpDelayChanged, int)
ZW_RELAY(setSelectorLaserOffMode, selectorLaserOffChecked, bool)
ZW_RELAY(setSelectorUpsideDownConfig, selectorUpsideDownConfigChecked, bool)
ZW_RELAY(setSelectorSlaveCount, selectorSlaveCountChanged, int)
ZW_RELAY(setSelectorMut1InpSeq, selectorMut1InpSeqChanged, int)
ZW_RELAY(setSelectorMut2InpSeq, selectorMut2InpSeqChanged, int)
ZW_RELAY(setSelectorMut1InpTimeDiff, selectorMut1InpTimeDiffChanged, int)
ZW_RELAY(setSelectorMut2InpTimeDiff, selectorMut2InpTimeDiffChanged, int)
ZW_RELAY(setSelectorMut1MaxMutPeriod, selectorMut1MaxMutPeriodChanged, int)
ZW_RELAY(setSelectorMut2MaxMutPeriod, selectorMut2MaxMutPeriodChanged, int)
ZW_RELAY(setSelectorMut1MaxOverPeriod, selectorMut1MaxOverPeriodChanged, int)
ZW_RELAY(setSelectorMut2MaxOverPeriod, selectorMut2MaxOverPeriodChanged, int)
ZW_RELAY(setSelectorInterlock1CommErr, selectorInterlock1CommErrEnabled, bool)
ZW_RELAY(setSelectorInterlock2CommErr, selectorInterlock2CommErrEnabled, bool)
ZW_RELAY(setSelectorInterlock1CommErrRestart, selectorInterlock1CommErrRestart, int)
ZW_RELAY(setSelectorInterlock2CommErrRestart, selectorInterlock2CommErrRestart, int)
ZW_RELAY(setSelectorEdm1OnDelay, selectorEdm1OnDelayChanged, int)
ZW_RELAY(setSelectorEdm2OnDelay, selectorEdm2OnDelayChanged, int)
ZW_RELAY(setSelectorEdm1OffDelay, selectorEdm1OffDelayChanged, int)
ZW_RELAY(setSelectorEdm2OffDelay, selectorEdm2OffDelayChanged, int)
ZW_RELAY(setSelectorRefMoniTolerance, selectorToleranceChanged, int)
ZW_RELAY(setSelectorEncPulse1, selectorPulse1Changed, int)
ZW_RELAY(setSelectorEncPulse2, selectorPulse2Changed, int)
ZW_RELAY(setSelectorEncErrTolerance, selectorErrToleranceChanged, int)
ZW_RELAY(setSelectorEncSelectPatterns, selectorSelectPatternsChanged, QList<UseType>)
ZW_RELAY(setSelectorEncStatisLowSpeed, selectorStaticSpeedLowChanged, QList<long>)
ZW_RELAY(setSelectorEncStaticHighSpeed, selectorStaticSpeedHighChanged, QList<long>)
ZW_RELAY(setSelectorEnc2StatisLowSpeed, selectorEncoder2StaticSpeedLowChanged, QList<long>)
ZW_RELAY(setSelectorEnc2StaticHighSpeed, selectorEncoder2StaticSpeedHighChanged, QList<long>)
ZW_RELAY(setSelectorEncStaticMonitor, selectorSpeedMoniChecksChanged, QList<bool>)
ZW_RELAY(setSelectorIndependentChecked, selectorIndependentCheckChanged, QList<bool>)

#undef ZW_RELAY

void FunctionSelector::setSelectorAuxOut1(int index)
{
    // Written out instead of using the macro because a third step is needed: an auxiliary output
    // affects the pin assignment, which is announced after the value has been passed on and the
    // step marked.
    emit selectorAuxOut1Changed(index);
    setModifiedFlag();
    emit pinAssignChanged();
}

void FunctionSelector::setSelectorAuxOut2(int index)
{
    // Same three steps and the same order as for the first output.
    emit selectorAuxOut2Changed(index);
    setModifiedFlag();
    emit pinAssignChanged();
}

// These three have no signal to pass on and only mark the step as changed; the speeds given to the
// two below are dropped.
void FunctionSelector::setSelectorAreaSequence() { setModifiedFlag(); }
void FunctionSelector::setSelectorEncMinSpeed(int) { setModifiedFlag(); }
void FunctionSelector::setSelectorEncMaxSpeed(int) { setModifiedFlag(); }

void FunctionSelector::setSelectorInterlockRestartMode(ProtectionType type, int index)
{
    // One signal serves all protections and carries the type along, whereas the communication
    // error relays have a separate signal for each of the two protections.
    emit selectorInterlockRestartChanged(type, index);
    setModifiedFlag();
}

void FunctionSelector::setSelectorInterlockDelay(ProtectionType type, int index)
{
    emit selectorInterlockDelayChanged(type, index);
    setModifiedFlag();
}

void FunctionSelector::setSelectorEncSpeedsAndArea(QList<QList<long>> low, QList<QList<long>> high,
                                                   QList<QList<int>> area)
{
    // Low speeds, high speeds and areas travel in one signal, so a receiver takes them over as one
    // matching set and not in three separate steps.
    emit selectorSpeedsChanged(low, high, area);
    setModifiedFlag();
}

void FunctionSelector::setSelectorEncStaticInputs(QList<int> area, QList<bool> monitor, QList<long> low,
                                                  QList<long> high)
{
    // The four lists are likewise announced together, in the order of the parameters; the step is
    // marked once for all of them.
    emit selectorStaticInpSettingChanged(area, monitor, low, high);
    setModifiedFlag();
}
