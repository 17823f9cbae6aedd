#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"
#include "sensor/scan/safetyoperatingstatus.h"

#include <QSharedPointer>
#include <QToolBox>
#include <QVector>

class AreaObject;
class AreaTableModel;
class EventLogRecorderWidget;
class LogPlayerWidget;
class LogRecorderWidget;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The tool box of the monitor page with its three log pages: "Recorder", "Event Recorder" and
// "Player" (index 2). The monitor page reaches the pages only through it: it hands them the
// scanner, the settings, the areas and the scans, relays their signals under its own names and
// locks them against each other: a continuous recording disables the event recorder, an armed
// event recorder disables the recorder and the player.
class MonitorToolBox : public QToolBox
{
    Q_OBJECT

public:
    explicit MonitorToolBox(QWidget *parent = nullptr);
    ~MonitorToolBox() override;

    void addData(const SafetyLogData &log);
    void stopRecording();
    bool isRecording() const;
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setFirmwareVersion(const QString &version);
    void setSensorModel(const QString &model);
    void setSerialNumber(const QString &number);
    void setPlayerEnabled(bool enabled);
    void setRecordersEnabled(bool enabled);
    void enableLogFileOpen();
    void stopPlayer();
    bool openLogFile(const QString &path);

    LogPlayerWidget *player() const { return m_player; }
    LogRecorderWidget *recorder() const { return m_recorder; }
    EventLogRecorderWidget *eventRecorder() const { return m_eventRecorder; }

signals:
    void logReplayStopped();
    void recordStopped();
    void recordStarted();
    void measureFileOpened();
    void measurementStarted();
    void measurementStopped();
    void allAreasReady(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void playerMeasurementReady(MeasurementResponse response, SafetyData::SafetyOperatingStatus operating);
    void measSensorDataReady(QString contents);
    void versionTypeChanged(int type);
    void sensorModelChanged(SensorTypeInformation::SensorModel model);
    void versionTypeNameChanged(QString type);
    void sensorModelNameChanged(QString model);
    void serialNumberChanged(QString num);

public slots:
    void setErrDistLimit(long errDistLimit);
    void setErrDistThreshold(int errDistThreshold);
    void setAreaModel(AreaTableModel *model);
    void setProtectionCount(int count);
    void setAllAreas(QVector<QSharedPointer<AreaObject>> areas);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupPages();
    void retranslate();

    LogPlayerWidget *m_player = nullptr;
    LogRecorderWidget *m_recorder = nullptr;
    EventLogRecorderWidget *m_eventRecorder = nullptr;
    // Whether the recorders may be used at all (a scanner is linked), as last set.
    bool m_recordersEnabled = true;
};
