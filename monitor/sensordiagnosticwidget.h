#pragma once

#include <QStringList>
#include <QWidget>

namespace SafetyData {
class SafetySensorSettings;
}
class SafetySensor;
class SensorInformationData;

// The diagnostic page: contamination and error history of the connected scanner. Until the
// page is built here it keeps whether its diagnosis runs and records the calls it receives.
class SensorDiagnosticWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorDiagnosticWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor) { m_sensor = sensor; }
    SafetySensor *sensor() const { return m_sensor; }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    bool isDiagnosisRunning() const { return m_running; }
    int sensorInformationCount() const { return m_informationCount; }

    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

public slots:
    // Starts the diagnosis unless it runs; stops it when it runs.
    void startDiagnosis();
    void stopDiagnosis();
    // The contamination values of the scanner's information replies while the page is active.
    void updateContamination(const SensorInformationData &data);

private:
    QStringList m_calls;
    SafetySensor *m_sensor = nullptr;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    bool m_running = false;
    int m_informationCount = 0;
};
