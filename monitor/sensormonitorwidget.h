#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/handle/ksensor.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"
#include "sensor/scan/safetyoperatingstatus.h"
#include "settings/shared/operationprogress.h"
#include "areas/overlays/measurementplotwidget.h"
#include "monitor/scan/monitorscanstate.h"

#include <QHash>
#include <QJsonArray>
#include <QMetaObject>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QQueue>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <vector>

class AreaObject;
class AreaTableModel;
class AreaView;
class DetectionTableModel;
class FunctionModel;
class GeneralSetting;
class InputOutputWidget;
class MonitorToolBox;
class PlotAreaForm;
class PlotVisiblePanelWidget;
class QDockWidget;
class QMainWindow;
class QTableView;
class QTreeView;
class SafetySensor;
class SensorMonitorMachine;

namespace SafetyData {
class SafetySensorSettings;
}

// The live view of a connected scanner: the configured area of the scanner's active area on
// the polar plot with the scan over it, the input/output strip, and the docks with the
// function tree, the log tool box (recorders and player) and the plot layer panel. Its
// machine brings the scanner into monitoring and reads the configuration first. Scans the
// player replays take the same road as live ones.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool dualProtected READ dualProtected WRITE setDualProtected NOTIFY dualProtectedChanged)
    Q_PROPERTY(bool referMonitorEnable READ referMonitorEnable WRITE setReferMonitorEnable NOTIFY
                   referMonitorEnableChanged)

public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    // The four docks ("treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock") in the
    // window's right dock area, closed; the toggles of three of them go into the menu.
    void createDocks(QMainWindow *window, QWidget *menu);
    // How attaching a scanner treats the rows of its area table: sized to the scanner's
    // areas, or left as they are (at least the reference row) when the caller cuts the table
    // back to its first row right after, so rows that would go unseen are never built.
    enum class AreaRows { SizedToScanner, CutBackNext };
    void setSensor(SafetySensor *sensor, AreaRows rows = AreaRows::SizedToScanner);
    void setPassword(const QString &password);
    void setSensorIdentity(GeneralSetting *setting);
    void startMonitoring(bool changeMode, bool keepSettings);
    // Ends a running run; unlike the other stops, it is not started again.
    void stopMonitoring();
    // The current configuration, stamped with the application version and the password.
    SafetyData::SafetySensorSettings *currentSensorSettings();
    QVector<QSharedPointer<AreaObject>> sensorAreas() const;
    AreaTableModel *areaModel() const;
    int maxProtectionRegionCount() const;
    int zoomLevel() const;
    void setZoomLevel(int value);
    void setMonitorPanelsVisible(bool visible);
    // Whether the monitor mode's panels are on show (the last setMonitorPanelsVisible).
    bool arePanelsShown() const { return m_panelsShown; }
    // After the window restored its saved state: each listed dock's restored visibility
    // becomes what the monitor mode shows of it; the panels are then shown or hidden as before.
    void takePanelsFromWindowState();
    void clearAreaView();
    void clearDisplay();
    void resetIndicators();
    // Clears the display when the player's page is on show.
    void clearIfPlayerPage();
    void stopRecording();
    bool isRecording() const;
    void setRecordersEnabled(bool enabled);
    void enableLogFileOpen();
    // Lets the player go of a recording it holds (its replay stopped, the file closed, the
    // controls back to Open), as a scanner's link opens: the recording may be another model's.
    void closeLogReplay();
    bool openLogFile(const QString &path);
    void applyWidgetProfiles(const QJsonArray &profiles);

    bool dualProtected() const { return m_dualProtected; }
    void setDualProtected(bool value);
    bool referMonitorEnable() const { return m_referMonitorEnable; }
    void setReferMonitorEnable(bool value);

    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    int currentAreaNumber() const { return m_currentAreaNumber; }
    bool isMutingUsed() const { return m_mutingUsed; }
    bool isInterlockUsed() const { return m_interlockUsed; }
    bool isEncoderUsed() const { return m_encoderUsed; }
    SafetySensor *sensor() const;
    SensorMonitorMachine *monitorMachine() const;
    MonitorToolBox *toolBox() const;
    PlotAreaForm *plotForm() const;
    AreaView *areaView() const;
    InputOutputWidget *ioOverlay() const;
    OperationProgress *progressOverlay() { return &m_progress; }
    MeasurementPlotWidget *measurementPlot() { return &m_measurementPlot; }
    PlotVisiblePanelWidget *plotPanel() const { return m_plotPanel; }
    FunctionModel *functionModel() const;
    DetectionTableModel *detectionModel() const;
    // The docks in creation order, each with whether monitor mode shows it.
    QVector<QPair<QWidget *, bool>> panels() const { return m_panels; }
    QHash<int, QString> errorDetails() const { return m_errorDetails; }
    const MonitorScanState &scanState() const { return m_scanState; }

signals:
    void measFileOpened();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void recordStarted();
    void recordStopped();
    void dualProtectedChanged(bool value);
    void referMonitorEnableChanged(bool value);
    void monitorModeChangeReady(KSensor::ActionMode mode);
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);
    void monitorTransitionFinished();
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeNameChanged(QString name);
    void sensorModelNameChanged(QString name);
    void serialNumberChanged(QString number);

public slots:
    void setErrDistLimit(long value);
    void setErrDistThreshold(int value);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setErrorRangeAsZero(bool value);
    void logPlayerMeasurementReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus status);
    void measurementReady(SafetyLogData log);
    void cancelReadOperation();
    void detectConnexionError();
    void stopSensorReadProgress();
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void startMeasurementPlay();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void stopLogReplay();
    void restoreFromLogPlay(int index);
    void stopLogPlaying();
    void monitorReadProgressStarted();
    void monitorMachineFinished();
    // The machine's stop: the run starts again unless it was ended.
    void restartStoppedRun();
    void changeSensorIndication(SafetyData::SafetySensorSettings *settings);
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);

private:
    void setupForm();
    // The tool box, made on its first need with the values handed in until then.
    MonitorToolBox *makeToolBox();
    // Hands a value to the tool box, or keeps it for the tool box's making.
    void keepForToolBox(const std::function<void(MonitorToolBox *)> &call);
    // One scan, live (with its record for the recorders) or replayed.
    void showScan(const MeasurementResponse &response, const SafetyData::SafetyOperatingStatus &status,
                  const SafetyLogData *live);
    // True when the scanner's area table has a row (number + 1) for the area number.
    bool hasAreaRow(int areaNumber) const;
    // The remote area of a row of the scanner's table (null without one).
    QSharedPointer<AreaObject> scannerArea(int row) const;
    void showArea(int areaNumber);
    MonitorScanState::Configuration scanConfiguration() const;
    void updateDetectionHistory(const SafetyData::SafetyOperatingStatus &status);
    QVector<DetectionStatusItem> buildDetectionList(const SafetyData::SafetyOperatingStatus &status) const;
    void updateIndicators(const SafetyData::SafetyOperatingStatus &status);
    void showErrorIndication(int errorCode);
    void setContaminationIcon(const QPixmap &picture);
    void retranslateForm();
    void retranslateDocks();
    void reloadErrorDetails();
    void clearDetectionHistories();
    void applyBackgroundArea(SafetyData::SafetySensorSettings *settings, bool withTolerance);
    void hideContaminationIndicator();
    bool isScannerConnected() const;
    SafetyData::SafetySensorSettings *settingsRecord() const;

    int m_currentAreaNumber = -1;
    QPointer<PlotAreaForm> m_plotForm;
    QPointer<MonitorToolBox> m_toolBox;
    bool m_toolBoxMade = false;
    // Whether the page went through a language change, which a tool box made with it would have.
    bool m_languageChanged = false;
    std::vector<std::function<void(MonitorToolBox *)>> m_toolBoxCalls;
    QPointer<InputOutputWidget> m_ioOverlay;
    QPointer<AreaView> m_areaView;
    QPointer<SafetySensor> m_sensor;
    QPointer<SensorMonitorMachine> m_machine;
    bool m_dualProtected = false;
    bool m_referMonitorEnable = false;
    bool m_encoderUsed = false;
    bool m_mutingUsed = false;
    bool m_interlockUsed = false;
    bool m_changeMode = false;
    bool m_keepSettings = false;
    // The run was stopped to end it (stopMonitoring), not to restart it.
    bool m_endRequested = false;
    // A start empties the areas first, letting events run: a stop or cancel that comes
    // meanwhile keeps the run from starting.
    bool m_preparingRun = false;
    bool m_preparedRunEnded = false;
    QString m_password;
    // The record the page starts with and falls back to when the current one is gone.
    SafetyData::SafetySensorSettings *m_defaultSettings = nullptr;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QHash<int, QString> m_errorDetails;
    QMutex m_scanMutex;
    OperationProgress m_progress;
    MeasurementPlotWidget m_measurementPlot;
    int m_versionType = -1;
    int m_model = -1;

    QPointer<QDockWidget> m_treeDock;
    QPointer<QTreeView> m_treeView;
    QPointer<FunctionModel> m_functionModel;
    QPointer<QDockWidget> m_tableDock;
    QPointer<QTableView> m_tableView;
    QPointer<DetectionTableModel> m_detectionModel;
    QPointer<QDockWidget> m_logDock;
    // The log dock's content with the tool box, built with the page.
    QPointer<QWidget> m_logContent;
    QPointer<QDockWidget> m_plotPanelDock;
    PlotVisiblePanelWidget *m_plotPanel = nullptr;

    int m_historyLength = 100;
    // The four detection histories and the per-scan decisions.
    MonitorScanState m_scanState{m_historyLength};
    QVector<QPair<QWidget *, bool>> m_panels;
    bool m_panelsShown = false;
    QMetaObject::Connection m_settingsReadyConnection;
    // The contamination picture on show (its cache key, 0 for none): every scan sets it, the
    // plot form only changes when it differs.
    qint64 m_contaminationShown = -1;
};
