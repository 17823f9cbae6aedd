/*
 * Declares the widget that stands between the configuration and the pages for the individual
 * functions. Values enter through the model setters and public slots, and callers read the state
 * back through the getters. User edits travel the other way: a page signal reaches a slot or
 * lambda bound in connectPages, which typically raises the modified flag and may emit one of the
 * signals declared here. The form behind ui holds the pages and buttons, so the methods that use
 * it depend on the constructor having filled it.
 */
#pragma once

#include "model/records/areasequencedestination.h"
#include "model/records/encoderpatternsetting.h"
#include "model/records/protectiontype.h"
#include "model/records/sensortypeinformation.h"
#include "model/records/usetype.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/sensingsetting.h"
#include "settings/function/functionselectorform.h"
#include "settings/function/functiontype.h"

#include <optional>
#include <QButtonGroup>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

// These three types appear below only as pointers, so users of this header do not have to include
// their definitions.
class EncoderInputSetting;
class QCheckBox;
class QTableWidgetItem;

// The Function step of the configuration editor: the function switches, one stacked page per
// function and the table of the signal each wire of the scanner's cable carries.
class FunctionSelector : public QWidget
{
    Q_OBJECT

public:
    using EncoderInputMaker = FunctionSelectorForm::EncoderInputMaker;
    using AreaSequenceMaker = FunctionSelectorForm::AreaSequenceMaker;

    // The Encoder input and Area sequence pages live in a library above this one; the
    // application registers their makers before the first selector is built.
    static void setEncoderInputMaker(EncoderInputMaker maker);
    // One registration serves all selectors built afterwards. A selector that already exists keeps
    // the page it was built with.
    static void setAreaSequenceMaker(AreaSequenceMaker maker);

    // A new selector shows the Sensing page, has the other tab buttons disabled and reports
    // isModified() as false.
    explicit FunctionSelector(QWidget *parent = nullptr);
    ~FunctionSelector() override;

    // No signal accompanies a change of the flag, so whoever depends on it has to ask at the right
    // moment.
    bool isModified() const { return m_modified; }
    // The edition hub clears the flag once a configuration is loaded or saved.
    void setModified(bool modified) { m_modified = modified; }
    // Whether a scanner is connected now, asked when a correction is reported: the report then
    // names the connected scanner, otherwise the file or the version chosen. Unset: none is.
    void setScannerConnectedQuery(std::function<bool()> query) { m_scannerConnected = std::move(query); }
    // Asks the Sensing page on each call; the selector keeps no copy that could fall out of step
    // with it.
    bool isDualProtectChecked() const;
    // The list has at least two entries, even when the Encoder input page has none to offer.
    QList<int> encoderPulse() const;
    // Not const, because the check also writes the address back to the Sensing page. Expect the
    // page's text to be set by what looks like a query.
    bool isUdpAddressAcceptable();
    // The text of the pin-name map stored under the key; empty for an unknown key.
    QString signalName(const QString &key) const;

    // Combinations of functions the model permits ("isCheckInvalidCombinationSetting").
    struct CombinationFlags
    {
        // Each flag starts false, so a combination counts as not permitted until the flag is
        // switched on.
        bool dualProtection_Encoder = false;
        bool dualProtection_MasterSlave = false;
        bool muting_MasterSlave = false;
        bool muting_Encoder = false;
        bool muting_Inerlock = false;
        bool interlock_MasterSlave_SlaveOutputNotUse = false;
        bool encoderEEnable_EDM = false;
        bool encoderAndSlaveOutputEnable_EDM = false;
        bool encoderResetEnable_Interlock = false;
        bool encoderAndSlaveOutputEnable_Interlock = false;
        bool slaveOutputDisable_EDM = false;
        bool slaveOutputDisable_Interlock = false;
        bool slaveOutputDisable_AuxiliaryOutoput = false;
    };
    // The reference points into the selector: it shows later changes of the flags and ends with
    // the selector. Copy the struct if a fixed snapshot is needed.
    const CombinationFlags &combinationFlags() const { return m_flags; }

    // Configuration entry points, one per definition block.
    void setSensingModel(const QJsonObject &description);
    void setReferenceMonitorModel(const QJsonObject &description);
    void setEncoderInputModel(const QJsonObject &description);
    void setMasterSlaveModel(const QJsonObject &description);
    void setInterlockModel(const QJsonObject &description);
    void setMutingModel(const QJsonObject &description);
    void setFunctionSelectorModel(const QJsonObject &description);

    // Also bound to UsedInputChanged of the Encoder input page, so it runs when the inputs used
    // there change and not just when it is called from outside.
    void updateFunctionAvailability();
    void setFunctionAvailable(QCheckBox *box, bool enabled);
    bool isInterlock1Active() const;
    QList<int> encoderUsedAreas() const;
    // Static, so the text can be fetched without a selector at hand.
    static QString referenceMonitorCautionText();
    // Returns the member as last stored, without asking the Master slave page; it is false on a
    // new selector.
    bool isSlave() const { return m_isSlave; }

    // Sensing page.
    bool isLaserOffMode() const;
    bool isUpsideDownConfig() const;
    int areaSwitchingInputModeType() const;
    bool isMinDetectWidthAbove(int value) const;
    bool isDualProtection() const;
    int definedAreaCount() const;
    int minDetectWidth() const;
    int areaInputDelay() const;
    int auxiliaryOutput1() const;
    int auxiliaryOutput2() const;
    bool isAuxiliaryOutputUsed() const;
    int contamiWarningValue() const;
    int udpCommunicationMode() const;
    int udpDataType() const;
    int udpDataInterval() const;
    int udpPortNumber() const;
    QString udpIpAddress() const;

    // EDM page.
    bool isEDMChecked(ProtectionType type) const;
    bool isEDMEnabled() const;
    int edmOnDelay(ProtectionType type) const;
    int edmOffDelay(ProtectionType type) const;

    // Interlock page.
    bool isInterlockChecked() const;
    bool isEachInterlockChecked(ProtectionType type) const;
    int startRestartMode(ProtectionType type) const;
    int interlockDelay(ProtectionType type) const;
    bool isCommunicationErrorChecked(ProtectionType type) const;
    int commErrRestartMode(ProtectionType type) const;
    bool isAnyCommunicationErrorChecked() const;

    // Muting page.
    bool isMutingChecked() const;
    bool isEachMutingChecked(ProtectionType type) const;
    int mutingInputSequence(ProtectionType type) const;
    int mutingInputInterval(ProtectionType type) const;
    int maximumMutingPeriod(ProtectionType type) const;
    int maximumOverridePeriod(ProtectionType type) const;

    // Reference monitor page.
    bool isReferenceMonitorChecked() const;
    int referenceMonitorTolerance() const;
    int referenceResponseTime() const;
    bool isActiveResponseTime() const;

    // Master slave page.
    bool isMasterSlaveChecked() const;
    bool isMasterSlaveEnabled() const;
    // Whether the model's definition data offer the function at all.
    bool isMasterSlaveOffered() const;
    int currentDevice() const;
    int slaveCount() const;
    bool isOwnOutputsUsed() const;
    bool isRVCompatibleModeChecked() const;

    // Encoder input page.
    bool isEncoderInputChecked() const;
    int encoderErrorTolerance() const;
    int encoderErrorTolerance34() const;
    bool setErrorToleranceLimit(int limit);
    bool isInputEEnabled() const;
    bool isIndependentCheckUsed() const;
    bool hasUnsupportedEncoderSpeed() const;
    bool isEncoderInput34Checked() const;
    void setEncoderInput34Checked(bool checked);
    int encoderPatternCount() const;
    int encoderRightSide() const;
    int inputCombination3() const;
    int inputCombination4() const;
    int encoderBaseLine() const;
    QVector<EncoderPatternSetting> encoderPatternSetting() const;
    bool hasDuplicatedEncoderArea() const;
    bool isEncoder34InputSame() const;
    bool hasEncoderInputPattern() const;
    bool hasEncoderInputPatternWithout4InputGrid() const;
    bool hasEncoderArea() const;
    int encoderSpeedRangeError() const;
    // Serves as the receiver of actualEncoder34InputCheckChanged from the Encoder input page.
    // Connecting by member pointer does not require it to stand among the slots.
    void encoder34InputCheckChanged(bool checked);

    // Area sequence page.
    bool isAreaSequenceChecked() const;
    QVector<AreaSequenceDestination> areaSequenceSetting() const;
    bool isAreaSequenceComplete() const;

    QString wirePicture(const QString &colourKey) const;

    void setSensingButtonChecked(bool checked);
    // Resets the Sensing frame and the muting, interlock, EDM, area sequence and encoder input
    // boxes, each only if it carries the exact highlight style. Other styles on them survive.
    void clearHighlights();
    void clearCheckBoxHighlight(QCheckBox *box);

    // Set highlights with these constants and not with a text of your own: the clearing code
    // recognises a highlight by comparing the complete style sheet with them. A changed constant
    // takes effect on both sides, since setting and clearing share it.
    static const char *const highlightedCheckStyle;
    static const char *const plainCheckStyle;
    static const char *const highlightedFrameStyle;
    static const char *const plainFrameStyle;

signals:
    void selectorMinDetWidthChanged(int index);
    void selectorActiveAreaChanged(int count);
    void selectorAreaInpDelayChanged(int index);
    void protectionCountChanged(bool value);
    void selectorLaserOffChecked(bool state);
    void selectorUpsideDownConfigChecked(bool state);
    void selectorAuxOut1Changed(int index);
    void selectorAuxOut2Changed(int index);
    void udpIpAddressChanged(QString text);
    void udpPornNumberChanged(int value);
    void udpIntervalChanged(int value);
    void dataTypeChanged(int type);
    void communicationModeChanged(int mode);
    void selectorMut1InpSeqChanged(int value);
    void selectorMut2InpSeqChanged(int value);
    void selectorMut1InpTimeDiffChanged(int value);
    void selectorMut2InpTimeDiffChanged(int value);
    void selectorMut1MaxMutPeriodChanged(int value);
    void selectorMut2MaxMutPeriodChanged(int value);
    void selectorMut1MaxOverPeriodChanged(int value);
    void selectorMut2MaxOverPeriodChanged(int value);
    // One signal covers both protections here, so a receiver has to look at the type; the muting
    // signals above are split by number instead and carry the value alone.
    void selectorInterlockRestartChanged(ProtectionType type, int value);
    void selectorInterlockDelayChanged(ProtectionType type, int value);
    void selectorInterlock2DelayChanged(int value);
    void selectorInterlock1CommErrEnabled(bool value);
    void selectorInterlock2CommErrEnabled(bool value);
    void selectorInterlock1CommErrRestart(int value);
    void selectorInterlock2CommErrRestart(int value);
    void selectorEdm1OnDelayChanged(int value);
    void selectorEdm1OffDelayChanged(int value);
    void selectorEdm2OnDelayChanged(int value);
    void selectorEdm2OffDelayChanged(int value);
    void selectorToleranceChanged(int value);
    void selectorSlaveCountChanged(int value);
    void selectorPulse1Changed(int value);
    void selectorPulse2Changed(int value);
    void selectorErrToleranceChanged(int value);
    void selectorInputEChecked(bool value);
    void selectorSelectPatternsChanged(QList<UseType> patterns);
    void selectorSpeedsChanged(QList<QList<long>> speedsLow, QList<QList<long>> speedsHigh, QList<QList<int>> areas);
    void selectorStaticInpSettingChanged(QList<int> areas, QList<bool> speedMoni, QList<long> speedLowers,
                                         QList<long> speedUppers);
    void selectorStaticSpeedLowChanged(QList<long> speeds);
    void selectorStaticSpeedHighChanged(QList<long> speeds);
    void selectorEncoder2StaticSpeedLowChanged(QList<long> speeds);
    void selectorEncoder2StaticSpeedHighChanged(QList<long> speeds);
    void selectorSpeedMoniChecksChanged(QList<bool> errors);
    void selectorIndependentCheckChanged(QList<bool> check);
    void selectorMutEnabled(ProtectionType type, bool enabled);
    void selectorEdm1Enabled(bool enabled);
    void selectorEdm2Enabled(bool enabled);
    void selectorInterlock1Enabled(bool enabled);
    void selectorInterlock2Enabled(bool enabled);
    void selectorRefMoniEnabled(bool enabled);
    void selectorAreaSequenceEnabled(bool enabled);
    void selectorMasterSlaveEnabled(bool enabled);
    void selectorCurrentDeviceChanged(int device);
    void selectorSlaveOutputUsed(bool used);
    void selectorRVCompatibleModeChanged(bool enabled);
    void selectorDualProtectEnabled(bool enabled);
    void selectorAreaSwitchingInputModeChanged(SensingSetting::InputModeType type);
    void selectorEncInputEnabled(bool enabled);
    // Emitted when something that decides the wires' signals has changed, such as auxiliary
    // outputs, interlock, muting or the encoder hardware input, and after a language change. The
    // selector connects its own rebuild in the constructor, so with direct connections the table
    // is current before an outside receiver runs. It does not imply an edit: the language change
    // emits it as well.
    void pinAssignChanged();
    // Follows pinAssignChanged when an auxiliary output is edited on the Sensing page, so a
    // receiver finds the wire table already rebuilt.
    void auxOutputChanged();
    // A signal in spite of its imperative name. It goes out when muting is switched for a
    // protection, after the auxiliary output and the wire table have been updated.
    void updateMutingEnable();
    // Sent before the modified flag is raised, so do not conclude from isModified() inside a
    // receiver that nothing has changed.
    void selectorResponseTimeChanged(ReferenceMonitorSetting::ResponseTimeType type);

public slots:
    void setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    // Has three ways in: the constructor's first fill, pinAssignChanged, and the EDM check box
    // after the EDM page has followed it. It can therefore run more than once for a single click
    // and must give the same table each time for the same state.
    void pinAssignTableChanged();
    void setLaserOffMode(bool state);
    void setUpsideDownConfig(bool state);
    void setAuxiliaryOutput1(int value);
    void setAuxiliaryOutput2(int value);
    void updateErrToleUppderLimit();
    // Receives the count once editing on the Sensing page is finished; the values reported while
    // it is still being edited go to editingAreaCountNotifi.
    void editFinishedAreaCountNotifi(int count);
    // Affects only the area sequence and encoder input boxes, and does so whether or not they are
    // highlighted.
    void makeDefaultHorizonTabColor();
    void setReferenceMonitorChecked(bool value);
    void setReferenceMonitorTolerance(int value);
    void resetDualProtect(bool dualProtect);
    // Equals the two-argument form with blockSignal false. As the name is overloaded, connecting
    // to it by member pointer needs qOverload or a cast.
    void setDefinedArea(int value) { setDefinedArea(value, false); }
    void setDefinedArea(int value, bool blockSignal);
    void setMinDetectWidth(int value);
    void setAreaInputDelay(int value);
    void setContamiWarningValue(int value);
    void setAreaSwitchingInputModeType(SensingSetting::InputModeType type);
    // The type of the first argument selects the overload: a bool goes to the forms for the
    // function as a whole, a ProtectionType to the form for one protection. Keep that in mind when
    // passing two arguments, since both two-argument forms end in a bool.
    void setEDMChecked(bool value) { setEDMChecked(value, false); }
    void setEDMChecked(bool value, bool isBlocked);
    void setEDMChecked(ProtectionType type, bool value);
    void setEDMOnDelay(ProtectionType type, int value);
    void setEDMOffDelay(ProtectionType type, int value);
    void setInterlockChecked(bool value) { setInterlockChecked(value, false); }
    // The interlock setters follow the same pattern as the EDM ones, with the one-argument form
    // passing false for isBlocked.
    void setInterlockChecked(bool value, bool isBlocked);
    void setInterlockChecked(ProtectionType type, bool value);
    void setStartRestartMode(ProtectionType type, int value);
    void setInterlockDelay(ProtectionType type, int value);
    void setMutingChecked(bool value) { setMutingChecked(value, false); }
    void setMutingChecked(bool value, bool isBlocked);
    void setEachMutingChecked(ProtectionType type, bool value);
    void setMutingInputSequence(ProtectionType type, int value);
    void setMutingInputInterval(ProtectionType type, int value);
    void setMaximumMutingPeriod(ProtectionType type, int value);
    void setMaximumOverridePeriod(ProtectionType type, int value);
    void setAreaSequenceChecked(bool value);
    void setAreaSequenceSetting(const QVector<AreaSequenceDestination> &destinations);
    void setMasterSlaveChecked(bool value);
    void setCurrentDevice(int value);
    void setSlaveCount(int value);
    void setOwnOutputsUsed(bool value);
    void setRVCompatibleModeChecked(bool value);
    void setEncoderInputChecked(bool value);
    void setEncoderPulse(const QList<int> &pulses);
    void setErrorTolerance(int value);
    void setInputEChecked(bool value);
    void setEncoderInputSetting(EncoderInputSetting *setting);
    void resetEncoderInputSetting();
    void resetIndependentCheckSetting();
    void update4PatternSetting();
    void changeMutingEnabled(ProtectionType type, bool value);
    void changeInterlockEnabled(ProtectionType type, bool value);
    // Bound to actualEdm1Enabled of the EDM page. When the page switches its groups silently this
    // slot is not reached, which is why the wire table is also rebuilt from the check box.
    void changeEDM1Enabled(bool value);
    void changeEDM2Enabled(bool value);
    // Runs first when interlock, muting or their hardware inputs change, ahead of the flag and the
    // table. Called after the rebuild instead, it would leave the table showing the former
    // auxiliary output.
    void updateAuxiliaryOutput(ProtectionType type);
    void updateAuxiliaryOutput1();
    void updateAuxiliaryOutput2();
    void changeMuting1Enabled(bool value);
    void changeMuting2Enabled(bool value);
    void changeInterlock1Enabled(bool value);
    void changeInterlock2Enabled(bool value);
    void setInterlockHWChecked(const QList<bool> &checks);
    void setMutingHWChecked(const QList<bool> &checks);
    void updateEncoderEnabled(bool value);
    void verifyFunctionTypeChange(FunctionType::FuncTypes flag);
    void setCommunicationError(ProtectionType type, bool value);
    void setCommErrRestartMode(ProtectionType type, int value);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    void setCommunicationMode(int mode);
    void setDataType(int type);
    void setDataInterval(int value);
    void setPortNumber(int value);
    void setUdpIpAddress(const QString &text);
    void setUdpGateway(const QString &text);
    void setAreaComments(const QStringList &comments);
    void setMinSpeedLowEnabled(bool enabled);
    void setMaxSpeedHighEnabled(bool enabled);

protected:
    // Handles language changes: the form's texts, the Sensing page's language and the signal names
    // in the wire table are renewed together.
    void changeEvent(QEvent *event) override;

private slots:
    // Bound to the toggled signal of a tab button, as are the seven slots after it. Since toggled
    // also reports the button being left, a false argument has to be ignored.
    void switchToSensingSetting(bool toggled);
    void switchToEDM(bool toggled);
    void switchToInterlock(bool toggled);
    void switchToReference(bool toggled);
    void switchToMuting(bool toggled);
    void switchToAreaSequence(bool toggled);
    void switchToMasterSlave(bool toggled);
    void switchToEncoderInput(bool toggled);
    // Takes no state and checks no button, so the visible page and the checked tab can differ
    // after it.
    void switchToTitle();

    void setSelectorMinDetectWidth(int index);
    void setSelectorAreaInputDelay(int index);
    void setSelectorLaserOffMode(bool state);
    void setSelectorUpsideDownConfig(bool state);
    void setSelectorAuxOut1(int index);
    void setSelectorAuxOut2(int index);
    // The page signal behind it carries no data, so the current sequence has to be asked of the
    // page.
    void setSelectorAreaSequence();
    void setSelectorSlaveCount(int index);
    void setSelectorMut1InpSeq(int index);
    void setSelectorMut2InpSeq(int index);
    void setSelectorMut1InpTimeDiff(int index);
    void setSelectorMut2InpTimeDiff(int index);
    void setSelectorMut1MaxMutPeriod(int index);
    void setSelectorMut2MaxMutPeriod(int index);
    void setSelectorMut1MaxOverPeriod(int index);
    void setSelectorMut2MaxOverPeriod(int index);
    void setSelectorInterlockRestartMode(ProtectionType type, int index);
    void setSelectorInterlockDelay(ProtectionType type, int index);
    void setSelectorInterlock1CommErr(bool value);
    void setSelectorInterlock2CommErr(bool value);
    void setSelectorInterlock1CommErrRestart(int value);
    void setSelectorInterlock2CommErrRestart(int value);
    // The page sends a separate signal for each EDM number and delay direction, so these four
    // slots need no ProtectionType to know which delay changed.
    void setSelectorEdm1OnDelay(int index);
    void setSelectorEdm2OnDelay(int index);
    void setSelectorEdm1OffDelay(int index);
    void setSelectorEdm2OffDelay(int index);
    void setSelectorRefMoniTolerance(int value);
    void setSelectorEncMinSpeed(int value);
    void setSelectorEncMaxSpeed(int value);
    void setSelectorEncPulse1(int value);
    void setSelectorEncPulse2(int value);
    void setSelectorEncErrTolerance(int value);
    void setSelectorEncSelectPatterns(QList<UseType> patterns);
    void setSelectorEncSpeedsAndArea(QList<QList<long>> low, QList<QList<long>> high, QList<QList<int>> area);
    void setSelectorEncStaticInputs(QList<int> area, QList<bool> monitor, QList<long> low, QList<long> high);
    void setSelectorEncStatisLowSpeed(QList<long> speeds);
    void setSelectorEncStaticHighSpeed(QList<long> speeds);
    void setSelectorEnc2StatisLowSpeed(QList<long> speeds);
    void setSelectorEnc2StaticHighSpeed(QList<long> speeds);
    void setSelectorEncStaticMonitor(QList<bool> monitor);
    void setSelectorIndependentChecked(QList<bool> checks);

    // First of three receivers of the EDM check box: it runs before the page itself has followed
    // the new state, so the page's groups may still show the former one. Like other toggled
    // receivers it also runs when code changes the box, unless signals are blocked.
    void edmSettingChecked(bool state);
    void interlockSettingChecked(bool state);
    // Bound to toggled and not to clicked, so setting the box from code reaches it too.
    void showReferenceMonitorCaution(bool state);
    void mutingSettingChecked(bool state);
    void areaSequenceSettingChecked(bool state);
    void showMasterSlaveCaution(bool state);
    void masterSlaveCheckChanged(bool state);
    void encoderInputSettingChecked(bool state);
    void dualProtectionEnabled(bool state);
    void areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type);
    void setSelectorCurrentDevice(int device);
    void slaveOutputsUsed(bool state);
    void changeRVCompatibleMode(bool isEnable);
    void editingAreaCountNotifi(int value);
    // Several page signals lead here without saying what changed, so the slot has to work from the
    // page's present state and not from an argument.
    void updateEncoderSequence();
    void showAuxiliaryOutputResetWarning();

private:
    void setupButtonGroup();
    // The constructor runs this after the form is set up and before the first
    // pinAssignTableChanged, which fills the table prepared here.
    void buildPinTable();
    // Called once, from the constructor. A second call would connect everything again and make
    // each handler run twice per signal.
    void connectPages();
    // Only raises the flag; lowering it is left to setModified and to the end of the constructor.
    void setModifiedFlag() { m_modified = true; }
    // Shared by both auxiliary outputs, since the reaction does not depend on which of them was
    // edited.
    void auxOutputEdited();
    void checkSensingButton();
    bool isOwnOutputsUsedNow() const;
    bool isFixedInput() const;
    bool isRVCompatibleModeAllowed() const;

    // Owns the form object and is created before the constructor's body runs, so ui is valid from
    // the first line there, though its widgets exist only after setupUi.
    std::unique_ptr<FunctionSelectorForm> ui;
    int m_savedCurrentDevice = 0;
    bool m_savedOwnOutputsUsed = true;
    bool m_isSlave = false;
    bool m_savedRVCompatibleMode = false;
    bool m_modified = false;
    // The minimum detection width last passed on from the sensing page.
    std::optional<int> m_relayedMinDetectWidth;
    // Held by value and without a Qt parent, so it is destroyed with the other members, before the
    // QWidget base destructor deletes the child widgets.
    QButtonGroup m_tabGroup;
    // Holds the names untranslated; signalName translates at lookup, so the map stays valid when
    // the language changes.
    QHash<QString, QString> m_pinNames;
    // The hash stores bare pointers and does not delete them. An entry must be dropped or replaced
    // whenever its item is removed from the table.
    QHash<int, QTableWidgetItem *> m_pinItems;
    int m_sensorModel = -1;
    CombinationFlags m_flags;
    // Empty until a query is set. Calling an empty std::function throws std::bad_function_call, so
    // test it before use.
    std::function<bool()> m_scannerConnected;
};
