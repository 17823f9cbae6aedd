#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "sensor/handle/ksensor.h"

class AreaObject;
class GeneralSetting;
class QMainWindow;
class QMenu;
namespace SafetyData {
class SafetySensorSettings;
}
class SafetySensor;

// The live view of a connected scanner and the player of recorded measurements. Until the
// page is built here it keeps what the main window reads (recorders, panels, the areas and
// settings it hands out) in plain members, records the calls it receives, and announces
// only what a caller makes it emit.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorMonitorWidget(QWidget *parent = nullptr);

    // Creates the page's dock widgets on the window and lists their toggles in the menu.
    void setupWindowMenu(QMainWindow *window, QMenu *menu);

    void setSensor(SafetySensor *sensor) { m_sensor = sensor; }
    SafetySensor *sensor() const { return m_sensor; }
    void startMonitoring(bool changeMode, bool keepSettings);
    void stopMonitoring();
    bool isMonitoring() const { return m_monitoring; }
    SafetyData::SafetySensorSettings *currentSensorSettings() const { return m_settings; }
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

    // Every operation above and every slot below, in call order.
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

public slots:
    void setErrDistLimit(long value);
    void setErrDistThreshold(int value);
    void cancelReadOperation();
    void stopSensorReadProgress();

signals:
    void recordStarted();
    void recordStopped();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void monitorModeChangeReady(KSensor::ActionMode mode);

private:
    void logCall(const QString &call);

    QStringList m_calls;
    SafetySensor *m_sensor = nullptr;
    QVector<QSharedPointer<AreaObject>> m_sensorAreas;
    SafetyData::SafetySensorSettings *m_settings;
    QString m_password;
    long m_errDistLimit = 0;
    int m_errDistThreshold = 0;
    bool m_monitoring = false;
    bool m_panelsVisible = false;
    bool m_recording = false;
    bool m_recordersEnabled = false;
};
