#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/handle/ksensor.h"
#include "sensor/scan/safetylogdata.h"

#include <QJsonArray>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class GeneralSetting;
class QDockWidget;
class QMainWindow;
class QMenu;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The live view of a connected scanner and the player of recorded measurements. Until the
// page is built here it keeps what the main window reads (recorders, panels, the areas and
// settings it hands out, the view values) in plain members, records the calls it receives,
// and announces only what a caller makes it emit.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    // Creates the page's dock widgets on the window and lists their toggles in the menu.
    void setupWindowMenu(QMainWindow *window, QMenu *menu);
    // The four docks ("treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock") in the
    // window's right dock area, closed; the window's saved state names them.
    void createDocks(QMainWindow *window, QWidget *menu);

    int zoomLevel() const { return m_zoomLevel; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    // The scanner's area model; none until a scanner is attached.
    AreaTableModel *areaModel() const { return nullptr; }
    SafetyData::SafetySensorSettings *currentSensorSettings() const { return m_settings; }
    void enableLogFileOpen() { m_logFileOpenEnabled = true; }
    bool isLogFileOpenEnabled() const { return m_logFileOpenEnabled; }
    // Opens a measurement file in the player; false when it cannot be read.
    bool openLogFile(const QString &path);
    QString logFile() const { return m_logFile; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray widgetProfiles() const { return m_profiles; }

    void setSensor(SafetySensor *sensor) { m_sensor = sensor; }
    SafetySensor *sensor() const { return m_sensor; }
    void startMonitoring(bool changeMode, bool keepSettings);
    void stopMonitoring();
    bool isMonitoring() const { return m_monitoring; }
    QVector<QSharedPointer<AreaObject>> sensorAreas() const { return m_sensorAreas; }
    void setMonitorPanelsVisible(bool visible);
    bool areMonitorPanelsVisible() const { return m_panelsVisible; }
    void clearAreaView();
    void clearDisplay();
    void stopRecording();
    bool isRecording() const { return m_recording; }
    void setRecordersEnabled(bool enabled);
    bool areRecordersEnabled() const { return m_recordersEnabled; }
    void setPassword(const QString &password);
    QString password() const { return m_password; }
    void setSensorIdentity(GeneralSetting *setting);

    // The page's state as the live view would set it.
    void setSensorAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_sensorAreas = areas; }
    void setRecording(bool recording) { m_recording = recording; }
    int errDistThreshold() const { return m_errDistThreshold; }
    long errDistLimit() const { return m_errDistLimit; }

    // The scanner-side operations above and the slots below, in call order.
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // Live scans shown, and the last of them.
    int measurementCount() const { return m_measurementCount; }
    SafetyLogData lastMeasurement() const { return m_lastMeasurement; }
    // The panel of the page's tool box on show (the third, index 2, is the live view's).
    int toolBoxIndex() const { return m_toolBoxIndex; }
    void setToolBoxIndex(int index) { m_toolBoxIndex = index; }
    void clearBackground();
    // Clears the plot, the area view and the tables.
    void resetView();

public slots:
    void measurementReady(SafetyLogData log);
    // The scanner stopped measuring: the live view is reset while its panel is on show.
    void onMeasurementStopped();
    void setZoomLevel(int value) { m_zoomLevel = value; }
    void setSensorRotation(double value) { m_rotation = value; }
    void setSensorFlipped(bool state) { m_flipped = state; }
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void applyWidgetProfiles(QJsonArray profiles) { m_profiles = profiles; }
    void setErrDistLimit(long value);
    void setErrDistThreshold(int value);
    void cancelReadOperation();
    void stopSensorReadProgress();

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void measFileOpened();
    void recordStarted();
    void recordStopped();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void monitorModeChangeReady(KSensor::ActionMode mode);

    // What the player's file names: the scanner model and firmware of the recording.
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeNameChanged(QString name);
    void sensorModelNameChanged(QString name);
    void serialNumberChanged(QString number);

private:
    void logCall(const QString &call);

    int m_zoomLevel = 50;
    double m_rotation = 0;
    bool m_flipped = false;
    bool m_logFileOpenEnabled = true;
    QString m_logFile;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_profiles;
    SafetyData::SafetySensorSettings *m_settings;
    QVector<QPointer<QDockWidget>> m_docks;

    QStringList m_calls;
    int m_measurementCount = 0;
    SafetyLogData m_lastMeasurement;
    int m_toolBoxIndex = 0;
    SafetySensor *m_sensor = nullptr;
    QVector<QSharedPointer<AreaObject>> m_sensorAreas;
    QString m_password;
    long m_errDistLimit = 0;
    int m_errDistThreshold = 0;
    bool m_monitoring = false;
    bool m_panelsVisible = false;
    bool m_recording = false;
    bool m_recordersEnabled = false;
};
