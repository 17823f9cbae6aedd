#pragma once

#include <QByteArray>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "sensor/handle/ksensor.h"

class AreaObject;
class GeneralSetting;
class QAction;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration page: general settings, functions, areas, confirmation and transmission.
// Until the edit flow is built here, the page keeps the state the main window reads (checked
// step, unsaved changes, running machines, failing validations) in plain flags, records the
// calls it receives, and announces only what a caller makes it emit.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    enum Step { GeneralStep, FunctionStep, AreaEditionStep, ConfirmStep, TransmitStep };

    explicit SensorEditionWidget(QWidget *parent = nullptr);

    // The area editor's actions (Undo, Redo, Copy, Cut, Paste, Delete, Delete All); none
    // until the area editor exists.
    enum AreaActionKind { Undo, Redo, Copy, Cut, Paste, Delete, DeleteAll };
    QAction *areaAction(AreaActionKind kind) const;

    bool isReadFromSensorEnabled() const { return m_readFromSensorEnabled; }
    void setReadFromSensorEnabled(bool enabled);

    void setEditionSensor(SafetySensor *sensor);
    SafetySensor *editionSensor() const { return m_sensor; }

    // Step bar.
    bool isGeneralStepChecked() const { return m_step == GeneralStep; }
    bool isFunctionStepChecked() const { return m_step == FunctionStep; }
    bool isAreaEditionStepChecked() const { return m_step == AreaEditionStep; }
    bool isTransmitStepChecked() const { return m_step == TransmitStep; }
    // The transmit step shows its scanner page (its first page).
    bool isScannerTransmitPage() const { return m_scannerTransmitPage; }
    void showGeneralStep(bool silent);
    void restoreCurrentStep();
    void lockArrowAreaSteps();
    void setStepBarEnabled(bool enabled);
    bool isStepBarEnabled() const { return m_stepBarEnabled; }
    void setArrowSensorMode(bool sensorMode);
    bool isArrowSensorMode() const { return m_arrowSensorMode; }
    void setAreaActionsForStep(bool enable);
    void resetArrowBar();

    // Editors.
    bool isEditorDirty() const { return m_dirty; }
    void clearEditorDirtyFlags();
    void applyFunctionSettingsToAreaEdition();
    void recreateAreas();
    void reloadSettingsToWidgets();
    void clearSdCardDeviceList();
    void resetAreaView();
    void applySettingsToWidgets(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *appliedSettings() const { return m_appliedSettings; }
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_areas; }

    // The connected scanner's identity for the confirm page, and its device password, which
    // the page writes into the settings it hands out.
    void changeVersionInfo(const GeneralSetting &setting);
    void setPassword(const QString &password);
    QString password() const { return m_password; }

    // Machines.
    void startEditionModeMachine(const QVector<QSharedPointer<AreaObject>> &areas, SafetyData::SafetySensorSettings *settings,
                                 bool isReading, bool isMonitor);
    bool isEditionMachineRunning() const { return m_editionMachineRunning; }
    void stopEditionMachines();
    void startSensorDefaultMachine(const QByteArray &subHeader);
    bool isDefaultMachineRunning() const { return m_defaultMachineRunning; }

    // Each answers true after showing its own warning when its check fails.
    bool validateUdpSettings();
    bool validateAreaSequence();
    bool validateEncoderVelocities();
    bool validateEncoderAreaUniqueness();
    bool validateEncoderAreas();
    bool validateEncoderPatterns();
    bool validateEncoders34();

    // The page's state as the edit flow would set it.
    void setCheckedStep(Step step) { m_step = step; }
    Step checkedStep() const { return m_step; }
    void setScannerTransmitPage(bool scannerPage) { m_scannerTransmitPage = scannerPage; }
    void setEditorDirty(bool dirty) { m_dirty = dirty; }
    void setEditionMachineRunning(bool running) { m_editionMachineRunning = running; }
    // Names of the validations (as above) that fail.
    void setFailingValidations(const QSet<QString> &names) { m_failingValidations = names; }
    bool isTeachingEnabled() const { return m_teachingEnabled; }
    bool isArrowTransmitEnabled() const { return m_arrowTransmitEnabled; }
    bool areAreaActionsEnabled() const { return m_areaActionsEnabled; }

    // Every operation above and every slot below, in call order, as "name" or "name(arguments)".
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

public slots:
    void setTeachingEnabled(bool value);
    void setArrowTransmitEnabled(bool value);
    void cancelReadOperation();
    void cancelDefaultOperation();
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void endOperationProgress();

signals:
    void editionModeMachineFinished(bool isReading, bool isMonitor);
    void defaultMachineFinished(bool isOk);
    void transmissionStarted();
    void transmissionSucceeded();
    void transmissionFailed();
    void sensorWaitingStarted();
    void sdCardSaveSucceeded();
    void readFromSensorTriggered();
    void editModeChangeReady(KSensor::ActionMode mode, bool flashIncompleted);
    void loginPasswordRequired();

private:
    void logCall(const QString &call);
    bool validation(const QString &name);

    QStringList m_calls;
    SafetySensor *m_sensor = nullptr;
    QString m_password;
    QVector<QSharedPointer<AreaObject>> m_areas;
    QSet<QString> m_failingValidations;
    SafetyData::SafetySensorSettings *m_appliedSettings = nullptr;
    Step m_step = GeneralStep;
    bool m_readFromSensorEnabled = false;
    bool m_scannerTransmitPage = false;
    bool m_stepBarEnabled = true;
    bool m_arrowSensorMode = false;
    bool m_areaActionsEnabled = false;
    bool m_dirty = false;
    bool m_editionMachineRunning = false;
    bool m_defaultMachineRunning = false;
    bool m_teachingEnabled = false;
    bool m_arrowTransmitEnabled = false;
};
