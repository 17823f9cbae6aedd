#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/handle/ksensor.h"
#include "sensor/protocol/sdcardsettings.h"
#include "sensor/scan/safetylogdata.h"

#include <QByteArray>
#include <QJsonArray>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class GeneralSetting;
class QAction;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page: general settings, functions, areas, confirmation and transmission.
// Until the edit flow is built here, the page keeps the state the main window reads (the
// configuration, the areas, the view values, the checked step, unsaved changes, running
// machines) itself, logs each step it is asked for (calls()), and announces only what a
// caller makes it emit.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    // The area editor's actions (Undo, Redo, Copy, Cut, Paste, Delete, Delete All); none
    // until the area editor exists.
    enum AreaActionKind { Undo, Redo, Copy, Cut, Paste, Delete, DeleteAll };
    QAction *areaAction(AreaActionKind kind) const;

    bool isReadFromSensorEnabled() const { return m_readFromSensorEnabled; }
    void setReadFromSensorEnabled(bool enabled) { m_readFromSensorEnabled = enabled; }

    enum ConfigurationType { General = 1, Function = 2, EditArea = 4, Detailed = 8, Confirm = 16, Transmit = 32 };
    Q_DECLARE_FLAGS(ConfigurationTypes, ConfigurationType)
    Q_FLAG(ConfigurationTypes)

    // Each returns true when it found an error and has shown its warning.
    bool validateUdpSettings();
    bool validateAreaSequence();
    bool validateEncoderAreaUniqueness();
    bool validateEncoderPatterns();
    bool validateEncoderAreas();
    bool validateEncoderVelocities();
    bool validateEncoders34();
    // Stages the refusal of one validation (named as its function) with its warning text, as
    // the Function page will decide it; an empty name refuses none.
    void refuseValidation(const QString &name, const QString &warning);

    bool isEditorDirty() const { return m_dirty; }
    void clearEditorDirtyFlags();
    // An edit in one of the editors.
    void markEdited() { m_dirty = true; }

    void clearUnsupportFlags() { m_unsupportFlags = 0; }
    void accumulateUnsupportFlags();
    int checkUnsupportedSetting();
    int unsupportFlags() const { return m_unsupportFlags; }

    // Step bar.
    void showGeneralStep(bool silent);
    bool isGeneralStepChecked() const { return m_step == General; }
    bool isFunctionStepChecked() const { return m_step == Function; }
    bool isAreaEditionStepChecked() const { return m_step == EditArea; }
    bool isTransmitStepChecked() const { return m_step == Transmit; }
    // The transmit step shows its scanner page (its first page).
    bool isScannerTransmitPage() const { return m_scannerTransmitPage; }
    void selectEditionType(ConfigurationType type);
    void restoreCurrentStep();
    // As restoreCurrentStep for the given step, which then becomes the current step.
    void restoreStep(ConfigurationType step);
    void lockArrowAreaSteps();
    void setStepBarEnabled(bool enabled);
    bool isStepBarEnabled() const { return m_stepBarEnabled; }
    void setArrowSensorMode(bool sensorMode);
    bool isArrowSensorMode() const { return m_arrowSensorMode; }
    void setAreaActionsForStep(bool enable);
    void resetArrowBar();

    void recreateAreas();
    // The SD-card/FoE target table of the transmit step goes back to one empty row.
    void clearSdCardDeviceList();
    // The SD-card information the target table of the transmit step shows (empty after
    // clearSdCardDeviceList).
    SDCardSettings sdCardInfo() const { return m_sdCardInfo; }
    void applyFunctionSettingsToAreaEdition();
    void reloadSettingsToWidgets();
    void applySettingsToWidgets(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *collectSettingsFromWidgets();
    QSharedPointer<AreaTableModel> areaModel() const { return m_areaModel; }
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_areas; }
    QString referenceMonitorHint() const;
    void resetAreaView();

    // The scanner, its identity for the confirm page, and its device password, which the
    // page writes into the settings it hands out.
    void setEditionSensor(SafetySensor *sensor);
    SafetySensor *editionSensor() const { return m_sensor; }
    void changeVersionInfo(const GeneralSetting &setting);
    void setPassword(const QString &password);
    QString password() const { return m_password; }

    // Machines.
    void startEditionModeMachine(const QVector<QSharedPointer<AreaObject>> &areas,
                                 SafetyData::SafetySensorSettings *settings, bool isReading, bool isMonitor);
    bool isEditionMachineRunning() const { return m_editionMachineRunning; }
    void stopEditionMachines();
    void startSensorDefaultMachine(const QByteArray &subHeader);
    bool isDefaultMachineRunning() const { return m_defaultMachineRunning; }

    int plotZoomLevel() const { return m_zoomLevel; }
    double plotRotation() const { return m_rotation; }
    bool isPlotFlipped() const { return m_flipped; }

    int onDelay() const { return m_onDelay; }
    int offDelay() const { return m_offDelay; }
    int minDetectionWidth() const { return m_minDetectionWidth; }
    QString date() const { return m_date; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray sensorSettingsModel() const { return m_settingsModel; }
    QJsonArray confirmSettingsModel() const { return m_confirmModel; }

    // The page's state as the edit flow would set it.
    void setCheckedStep(ConfigurationType step) { m_step = step; }
    ConfigurationType checkedStep() const { return m_step; }
    void setScannerTransmitPage(bool scannerPage) { m_scannerTransmitPage = scannerPage; }
    void setEditionMachineRunning(bool running) { m_editionMachineRunning = running; }
    bool isTeachingEnabled() const { return m_teachingEnabled; }
    bool isArrowTransmitEnabled() const { return m_arrowTransmitEnabled; }
    bool areAreaActionsEnabled() const { return m_areaActionsEnabled; }

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Live scans handed to the area editor, and the last of them.
    int measurementCount() const { return m_measurementCount; }
    SafetyLogData lastMeasurement() const { return m_lastMeasurement; }

public slots:
    // A live scan for the area editor.
    void measurementReady(SafetyLogData log);
    // Hands SD-card information read back from a device information file to the target table of
    // the transmit step.
    void setSDCardInfo(SDCardSettings settings);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setZoomLevel(int value);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setEditMinDetectWidth(int value);
    void setDate(QString text);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void updateSensorSettingsModel(QJsonArray params);
    void updateConfirmSettingsModel(QJsonArray params);
    void setTeachingEnabled(bool value);
    void setArrowTransmitEnabled(bool value);
    void cancelReadOperation();
    void cancelDefaultOperation();
    void endOperationProgress();

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes type);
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

private:
    bool refuses(const char *name);
    void logCall(const QString &call);

    bool m_readFromSensorEnabled = false;
    bool m_dirty = false;
    int m_unsupportFlags = 0;
    ConfigurationType m_step = General;
    SafetyData::SafetySensorSettings *m_settings;
    QSharedPointer<AreaTableModel> m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    int m_zoomLevel = 50;
    double m_rotation = 0;
    bool m_flipped = false;
    int m_onDelay = 9;
    int m_offDelay = 5;
    int m_minDetectionWidth = 2;
    QString m_date;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_settingsModel;
    QJsonArray m_confirmModel;
    QString m_refusedValidation;
    QString m_refusalWarning;
    QStringList m_calls;
    SDCardSettings m_sdCardInfo;
    int m_measurementCount = 0;
    SafetyLogData m_lastMeasurement;

    SafetySensor *m_sensor = nullptr;
    QString m_password;
    bool m_scannerTransmitPage = false;
    bool m_stepBarEnabled = true;
    bool m_arrowSensorMode = false;
    bool m_areaActionsEnabled = false;
    bool m_editionMachineRunning = false;
    bool m_defaultMachineRunning = false;
    bool m_teachingEnabled = false;
    bool m_arrowTransmitEnabled = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorEditionWidget::ConfigurationTypes)
