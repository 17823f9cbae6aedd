#pragma once

#include "model/records/sensortypeinformation.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"

#include <QJsonArray>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class AreaObject;
class GeneralSetting;
namespace SafetyData {
class SafetySensorSettings;
}
class SafetySensor;

// The report page: the configuration of the scanner as a printable report. Until the page
// is built here it keeps what it was given and records the calls it receives.
class ReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor) { m_sensor = sensor; }
    SafetySensor *sensor() const { return m_sensor; }
    void showGeneralPage();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setMaxProtectionRegions(int count);
    void refreshLogs();
    void setGeneralSetting(GeneralSetting *setting);

    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    QVector<QSharedPointer<AreaObject>> areas() const { return m_areas; }
    int maxProtectionRegions() const { return m_maxProtectionRegions; }

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // The logs on show: the last error log read, and the detection log entries.
    ErrorLogData errorLog() const { return m_errorLog; }
    bool hasErrorLog() const { return m_hasErrorLog; }
    QVector<DetectionLogData> detectionLog() const { return m_detectionLog; }

    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    int versionType() const { return m_versionType; }
    int sensorModel() const { return m_model; }
    QJsonArray widgetProfiles() const { return m_profiles; }

public slots:
    void setSensorRotation(double value) { m_rotation = value; }
    void setSensorFlipped(bool state) { m_flipped = state; }
    void setVersionType(int type, SensorTypeInformation::SensorModel model)
    {
        m_versionType = type;
        m_model = model;
    }
    void applyWidgetProfiles(QJsonArray profiles) { m_profiles = profiles; }
    void updateErrorLog(ErrorLogData data);
    void clearErrorLog();
    void updateDetectionLog(QVector<DetectionLogData> logs);
    void clearDetectionLog();

signals:
    // An error for the main window to report.
    void error(QString header, QString message);

private:
    QStringList m_calls;
    SafetySensor *m_sensor = nullptr;
    QVector<QSharedPointer<AreaObject>> m_areas;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    int m_maxProtectionRegions = 0;
    double m_rotation = 0;
    bool m_flipped = false;
    int m_versionType = -1;
    int m_model = -1;
    QJsonArray m_profiles;
    ErrorLogData m_errorLog;
    bool m_hasErrorLog = false;
    QVector<DetectionLogData> m_detectionLog;
};
