#pragma once

#include "device/replies/safetyprotocolcommand.h"
#include "workflow/transmit/progressstate.h"
#include "model/records/safetysensorsettings.h"
#include "workflow/transmit/statetype.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class AreaTableModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The progress of a configuration write to the scanner: one row per write step, an overall
// bar with the current message, then the wait for the scanner's restart. It only shows what
// the write reports; the write itself runs in the scanner handle.
class SensorTransmitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorTransmitWidget(QWidget *parent = nullptr);
    ~SensorTransmitWidget() override;

    void setSensor(SafetySensor *sensor);
    void startTransmission(SafetyData::SafetySensorSettings *settings, AreaTableModel *areas);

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
    void updateParametersProgress(int count);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);

    // The row of the step, null when the step has no row in this transmission.
    ProgressState *rowOf(StateType step) const;
    QString currentMessage() const { return m_currentMessage; }
    bool isWaitingForRestart() const { return m_restartTimer.isActive(); }
    // This transmission has told the failure of a step before the write end.
    bool hasStepFailed() const { return m_announcedFailure >= WriteStartProcess && m_announcedFailure < WriteEndProcess; }
    // This transmission has told a failure, a step's or the write end's own, or the user
    // has been told its failure another way.
    bool hasFailureBeenTold() const { return m_announcedFailure >= 0 || m_failureToldElsewhere; }
    // The user has been told this transmission's failure (the scanner stopped answering it):
    // what the write still reports on its way to its end fills the rows and tells nothing.
    void noteFailureToldElsewhere() { m_failureToldElsewhere = true; }
    // Tests shorten the restart wait's tick; the product ticks every 1000 ms.
    void setRestartTickIntervalForTests(int milliseconds) { m_restartTimer.setInterval(milliseconds); }
    static constexpr int restartTickMs = 1000;

signals:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void cancelTriggered();
    void sensorWaitingStarted();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void triggerCancel();
    void countSensorWaitInterval();

private:
    void buildTexts();
    bool hasStep(int step) const;
    int rowForStep(int step) const;
    void setRowState(int step, ProgressState::ProgressStateType state, const QString &title);
    void applyRowColour(int row);
    void completeStep(int current, int next);
    void failStep(int current, int next);
    void updateCount(int step, int count);
    void showStateLine();
    int nextAfterParameters() const;
    int nextAfterProtection() const;
    int nextAfterWarning() const;
    int rowMaximum(int step) const;

    QLabel *m_sensorIcon = nullptr;
    QLabel *m_operation = nullptr;
    QLabel *m_pcIcon = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_stateLabel = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancelButton = nullptr;

    int m_overallCounter = 0;
    QString m_currentMessage;
    int m_waitCount = 0;
    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_placeholderSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QTimer m_restartTimer;
    QHash<int, QString> m_runningTexts;
    QHash<int, QString> m_doneTexts;
    QHash<int, int> m_rowMap;
    int m_areaRows = 0;
    bool m_warning = false;
    bool m_muting = false;
    // The step whose failure this transmission has told, -1 while none.
    int m_announcedFailure = -1;
    bool m_failureToldElsewhere = false;
};
