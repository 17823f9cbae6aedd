#pragma once

#include "model/definitions/unsupportsettingseditor.h"
#include "model/records/protectiontype.h"
#include "model/records/sensortypeinformation.h"
#include "device/replies/safetyprotocolcommand.h"
#include "sensor/handle/ksensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "sensor/scan/safetylogdata.h"
#include "workflow/transmit/statetype.h"

#include <QByteArray>
#include <QJsonArray>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class AreaEditionWidget;
class AreaObject;
class AreaTableModel;
class ArrowProcessWidget;
class ConfirmWidget;
class FunctionSelector;
class GeneralSetting;
class GeneralSettingWidget;
class OperationProgress;
class QAction;
class QStackedWidget;
class SensorDefaultMachine;
class SensorEditionMachine;
class TransmitWidget;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page: a step bar over the General page, the Function page, the area editor,
// the confirm page and the transmit page. It leads the user from step to step, refusing a step
// whose settings are not valid, and passes Function-page changes on to the area editor. A page
// that is not there is skipped: every call that would reach it does nothing and every question
// to it answers false.
class SensorEditionWidget : public QWidget, public UnSupportSettingsEditor
{
    Q_OBJECT

public:
    enum ConfigurationType { General = 1, Function = 2, EditArea = 4, Detailed = 8, Confirm = 16, Transmit = 32 };
    Q_ENUM(ConfigurationType)
    Q_DECLARE_FLAGS(ConfigurationTypes, ConfigurationType)
    Q_FLAG(ConfigurationTypes)

    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    // Stack pages, in index order.
    enum Page { GeneralPage, FunctionPage, AreaPage, ConfirmPage, TransmitPage };

    // The area editor's actions (Undo, Redo, Copy, Cut, Paste, Delete, Delete All); none
    // without the area editor.
    enum AreaActionKind { Undo, Redo, Copy, Cut, Paste, Delete, DeleteAll };
    QAction *areaAction(AreaActionKind kind) const;

    void setEditionSensor(SafetySensor *sensor);

    // Steps.
    void showGeneralStep(bool silent);
    void restoreCurrentStep();
    void restoreStep(ConfigurationType step);
    ConfigurationType currentStep() const { return m_currentStep; }
    void setReadFromSensorEnabled(bool enabled);
    bool isReadFromSensorEnabled() const;
    void setArrowSensorMode(bool sensorMode);
    bool isGeneralStepChecked() const;
    bool isFunctionStepChecked() const;
    bool isAreaEditionStepChecked() const;
    bool isTransmitStepChecked() const;
    void lockArrowAreaSteps();
    void setStepBarEnabled(bool enabled);
    bool isStepBarEnabled() const;
    // The step bar back to the state it is built in.
    void resetArrowBar();
    QString referenceMonitorHint() const;
    void checkFunctionStep();
    void setAreaActionsForStep(bool enable);
    bool isScannerTransmitPage() const;
    // The window has told the user why the running scanner transmission fails: the progress
    // table follows the write to its end and tells nothing more.
    void noteTransmissionFailureTold();
    void recreateAreas();
    void clearSdCardDeviceList();
    // The area editor's live scan plot emptied.
    void resetAreaView();
    // Hands the Function page's ranges, muting, reference monitoring and tolerance down to the
    // areas. areaStepEntered: the Area step has just been entered, which started every area's
    // undo history anew.
    void applyFunctionSettingsToAreaEdition(bool areaStepEntered = false);
    void changeVersionInfo(const GeneralSetting &setting);
    // The Confirm page names no scanner any more: the link was let go.
    void resetVersionInfo();
    // The area editor's model, areas and plot view (zoom 50 without the editor).
    QSharedPointer<AreaTableModel> areaModel() const;
    QVector<QSharedPointer<AreaObject>> allAreas() const;
    int plotZoomLevel() const;
    double plotRotation() const;
    bool isPlotFlipped() const;
    QString date() const { return m_date; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    // The SD-card information the target table of the transmit step shows.
    SDCardSettings sdCardInfo() const { return m_sdCardInfo; }

    // Settings transfer between the record and the editors.
    void reloadSettingsToWidgets();
    void applySettingsToWidgets(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *collectSettingsFromWidgets();
    // A configuration's active areas are those of its area list, which holds the reference area
    // first; an empty list leaves the count as it is.
    static void takeActiveAreasFrom(SafetyData::SafetySensorSettings &settings,
                                    const QVector<QSharedPointer<AreaObject>> &areas);
    void setPassword(const QString &password);
    // The protections in use on the model without dual protection: the most protection regions
    // of one area and the position of the last enabled interlock and muting entry, from 1 to the
    // five the Function page offers.
    static int singleModelProtectionCount(int areaProtections, const QList<bool> &interlocks,
                                          const QList<bool> &mutings);
    SensorEditionMachine *editionMachine() const { return m_editionMachine.get(); }
    SensorDefaultMachine *defaultMachine() const { return m_defaultMachine.get(); }
    QString password() const { return m_password; }

    // Machines.
    void startEditionModeMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                 SafetyData::SafetySensorSettings *settings, bool isReading, bool isMonitor);
    bool isEditionMachineRunning() const { return m_editionMachineRunning; }
    void stopEditionMachines();
    void startSensorDefaultMachine(const QByteArray &subHeader);
    bool isDefaultMachineRunning() const { return m_defaultMachineRunning; }

    // Step validations: each returns true when it found an error and has shown its warning.
    bool validateEthernetSettings();
    bool validateUdpSettings();
    bool validateAreaSequence();
    bool validateEncoderAreaUniqueness();
    bool validateEncoderPatterns();
    bool validateEncoderAreas();
    bool validateEncoderVelocities();
    bool validateEncoders34();
    // An encoder input pattern past the fourth while encoders 3 and 4 are in use: the scanner
    // would keep its type but not its velocities and areas.
    bool validateEncoderPatterns34();
    bool validateAreaSections();
    // Areas holding more regions than the scanner takes over all its areas (a project of another
    // model opened for the MZC) cannot be written: true after the warning.
    bool validateRegionBudget();

    // After a project is opened: the areas beyond the count the Function page allows are cut,
    // with the corrections to tell of it.
    quint64 cutAreasBeyondFunctionCount();

    // Settings the connected scanner does not support.
    void accumulateUnsupportFlags();
    quint64 checkUnsupportedSetting();
    void clearUnsupportFlags();

    // Unsaved changes in any of the three editors.
    bool isEditorDirty() const;
    void clearEditorDirtyFlags();

    // What the unsupported-settings checks read and change, answered by the pages.
    bool isMinDetectWidthAbove(int value) const override;
    int minDetectWidth() const override;
    void setMinDetectWidth(int value) override;
    bool isDualProtectChecked() const override;
    void resetDualProtect(bool dualProtect) override;
    bool isLaserOffMode() const override;
    void setLaserOffMode(bool enabled) override;
    bool isUpsideDownConfig() const override;
    void setUpsideDownConfig(bool enabled) override;
    bool isAuxiliaryOutputUsed() const override;
    int auxiliaryOutput1() const override;
    int auxiliaryOutput2() const override;
    void setAuxiliaryOutput1(int value) override;
    void setAuxiliaryOutput2(int value) override;
    int contamiWarningValue() const override;
    void setContamiWarningValue(int value) override;
    int areaSwitchingInputModeType() const override;
    void setAreaSwitchingInputModeType(int type) override;
    bool isActiveResponseTime() const override;
    void setReferenceResponseTime(int responseTime) override;
    bool isAnyCommunicationErrorChecked() const override;
    void setCommunicationError(int protectionType, bool checked) override;
    bool isEDMEnabled() const override;
    void setEDMChecked(bool value, bool isBlocked) override;
    bool isMasterSlaveChecked() const override;
    void setMasterSlaveChecked(bool checked) override;
    bool isMasterSlaveEnabled() const override;
    int currentDevice() const override;
    bool isOwnOutputsUsed() const override;
    bool isRVCompatibleModeChecked() const override;
    void setRVCompatibleModeChecked(bool checked) override;
    bool isEncoderInputChecked() const override;
    void setEncoderInputChecked(bool checked) override;
    bool setErrorToleranceLimit(int limit) override;
    void updateErrToleUppderLimit() override;
    bool hasUnsupportedEncoderSpeed() const override;
    bool isInputEEnabled() const override;
    void setInputEChecked(bool checked) override;
    bool isIndependentCheckUsed() const override;
    void resetIndependentCheckSetting() override;
    bool isEncoderInput34Checked() const override;
    void setEncoderInput34Checked(bool checked) override;
    int encoderPatternCount() const override;
    bool isEthernetAddressChanged() const override;
    void resetEthernetAddress() override;
    int etherReTransmitTime() const override;
    void setEtherReTransmitTime(int time) override;
    bool hasScanSkipCount() const override;
    void setScanSkipCount(int count) override;
    bool hasRainFilter() const override;
    void setRainFilterEnable(bool enabled) override;
    bool commonMinDetectionWidth(int *width) const override;

public slots:
    void setDate(QString text);
    void setTeachingEnabled(bool value);
    void setArrowTransmitEnabled(bool value);
    void cancelReadOperation();
    void cancelDefaultOperation();
    void measurementReady(SafetyLogData log);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setZoomLevel(int value);
    void setCenterPos(QPointF pos);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setSDCardInfo(SDCardSettings settings);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void updateSensorSettingsModel(QJsonArray params);
    void updateConfirmSettingsModel(QJsonArray params);
    void endOperationProgress();
    void setEditMinDetectWidth(int value);
    // A width the configuration starts with (a template's, a new project's): the Function page
    // shows it and every area takes the width the page shows.
    void setConfigurationMinDetectWidth(int value);
    // The area editor's resolution for the area count changed (0 full resolution).
    void showAreaCountWarning(int type);

signals:
    void editionReadSettingFinished();
    void editionModeMachineFinished(bool isReading, bool isMonitor);
    void defaultMachineFinished(bool isOk);
    void transmissionStarted();
    void transmissionSucceeded();
    void transmissionFailed();
    void sensorWaitingStarted();
    void sdCardSaveSucceeded();
    void readFromSensorTriggered();
    void loginPasswordRequired();
    void editModeChangeReady(KSensor::ActionMode mode, bool flashIncompleted);
    void areaEditionReady();
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes type);

private slots:
    void transitionToReadFromSensor(bool value);
    void transitionToGeneralEdition(bool value, bool moveFlag);
    void transitionToGeneralEdition(bool value);
    void transitionToFunctionEdition(bool checked);
    void transitionToAreaEdition(bool checked);
    void transitionToDetailedEdition(bool checked);
    void transitionToConfirmMode(bool checked);
    void transitionToTransmitMode(bool checked);
    void selectEditionType(SensorEditionWidget::ConfigurationType flag);
    void disableArrowTransmitTab();
    void transmissionIsReady();
    void resetArrowProcess(bool value);

    // Function page -> area editor.
    void setEditActiveAreaCount(int count);
    void setEditDualProtectEnabled(bool value);
    void updateEditMutingEnabled();
    void setEditMutingStatus(ProtectionType type, bool value);
    void setEditRefMoniEnabled(bool value);
    void setEditRefMoniTolerance(int value);
    void setEditMasterSlaveStatus(bool value);
    void setEditCurrentDevice(int value);
    void setMSRVCompatibleModeEnabled(bool value);
    void setEditSlaveOutputsUsed(bool value);
    void setEditLaserOff(bool value);

    // Scanner side: the machines' ends, the write relays and the failure of a transmission.
    void finishEditionModeMachine();
    void completePasswordChange();
    void finishSensorDefaultMachine();
    void failTransmission(StateType type);
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();

private:
    void buildForm();
    void connectFunctionPage();
    void connectAreaEditor();
    void attachAreaEditorSensor(SafetySensor *sensor);
    void prepareAreaEditor();
    // Whether any area of the editor carries a change; clearing puts the state back after a
    // change that is no edit.
    bool areAreasChanged() const;
    // The MZC takes the reference area's response time from its reference region: there the
    // region follows the Function page's choice.
    void setEditRefMoniResponseTime(int value);
    // Whether both copies of every area and each of their regions have the tolerance.
    bool everyAreaHasTolerance(int tolerance) const;
    // Whether both copies of every area have the range the Function page's width allows in each
    // protection and muting region, every muting region of an area with muting on tied to its
    // master.
    bool everyProtectionRegionHasRange() const;
    void clearAreaChangesUnless(bool changed);
    // Runs a change of the area editor that is no edit of the user's (ranges, counts, defaults
    // handed down): the areas' unsaved-changes state stays as it was.
    void keepAreaChangeState(const std::function<void()> &change);
    void applyProtectionRange();
    void handFunctionWidthToAreas();
    // Switches the laser-off mode off when the area count has left its area out.
    void dropLaserOffBeyondAreas();
    void connectStepBar();
    void connectMachines();
    void connectTransmitPage();
    void dispatch(const QString &name, const QJsonObject &block);
    // The Ethernet check of the Function, Area and Confirm steps: on an error the General step
    // runs and the later steps are locked.
    bool refuseOnEthernetError();
    // The function validations in step order; the first finding ends the chain.
    bool hasFunctionError();
    void pauseMeasurement();
    void setAreaActionsEnabled(bool enabled);
    void warn(const QString &text);
    static QString hintList(const QStringList &hints);
    static QString areaSectionsWarning();
    int areaProtectionRegions() const;

    // Scanner side.
    void connectWriteSignals();
    void startSensorTransmission(const QVector<QSharedPointer<AreaObject>> &areas,
                                 SafetyData::SafetySensorSettings *settings);
    // Write relays reach the transmit page only while the Transmit step is shown.
    bool isRelaying() const;
    void connectConfirmPage();
    template <typename Machine>
    void cancelMachine(Machine *machine, bool started);

    ConfigurationType m_currentStep = General;
    QString m_password;
    SafetySensor *m_sensor = nullptr;
    std::unique_ptr<SensorEditionMachine> m_editionMachine;
    std::unique_ptr<SensorDefaultMachine> m_defaultMachine;
    quint64 m_unsupportFlags = 0;
    ArrowProcessWidget *m_arrow = nullptr;
    QStackedWidget *m_stack = nullptr;
    GeneralSettingWidget *m_general = nullptr;
    FunctionSelector *m_function = nullptr;
    TransmitWidget *m_transmit = nullptr;
    OperationProgress *m_progress = nullptr;
    SafetyData::SafetySensorSettings *m_settings;
    int m_areaCountWarningType = 0;
    bool m_applyingDefinitions = false;
    // While a configuration is put into the editors.
    bool m_applyingSettings = false;
    int m_versionType = -1;
    int m_model = -1;

    // The area editor, with the scanner handed to it first when one waits (see attachAreaEditorSensor).
    // areaCount: the count the caller sets right after, when it does (see AreaEditionWidget::setSensor).
    AreaEditionWidget *areaEditor(int areaCount = -1) const;
    AreaEditionWidget *m_areaEditor = nullptr;
    SafetySensor *m_pendingAreaSensor = nullptr;
    // The scanner geometry the area editor was last reset to.
    QList<qint64> m_areaEditorGeometry;
    QString m_date;
    SDCardSettings m_sdCardInfo;
    bool m_editionMachineRunning = false;
    bool m_defaultMachineRunning = false;

    // Scanner side.
    ConfirmWidget *m_confirm = nullptr;
    QList<QMetaObject::Connection> m_writeConnections;
    QPointer<SafetySensor> m_writeSensor;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorEditionWidget::ConfigurationTypes)
