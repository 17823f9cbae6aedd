#pragma once

#include "sensor/information/sensorinformationdata.h"

#include <QPointer>
#include <QWidget>

namespace SafetyData {
class SafetySensorSettings;
}
class ContaminationDiagnosticWidget;
class EncoderDiagnosticWidget;
class IOTable;
class SafetySensor;
class SensorDiagnosticMachine;

// The diagnostic page: with a scanner connected it shows, with every sensor-information record,
// the encoder values, the contamination of each window channel and the state and recent
// history of every input and output terminal. Its machine starts the scanner's polling.
class SensorDiagnosticWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensorDiagnosticWidget(QWidget *parent = nullptr);
    ~SensorDiagnosticWidget() override;

    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const;
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings() const;
    // Starts the diagnosis unless it is being started; stops it while it is.
    void startDiagnosis();
    void stopDiagnosis();
    bool isDiagnosisRunning() const;
    void setSensorInformation(const SensorInformationData &data);
    SensorInformationData sensorInformation() const { return m_information; }

    EncoderDiagnosticWidget *encoderPanel() const;
    ContaminationDiagnosticWidget *contaminationPanel() const;
    IOTable *ioTable() const { return m_table; }
    SensorDiagnosticMachine *machine() const;

private:
    QPointer<SafetySensor> m_sensor;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    SensorInformationData m_information;
    QPointer<EncoderDiagnosticWidget> m_encoder;
    QPointer<ContaminationDiagnosticWidget> m_contamination;
    QPointer<SensorDiagnosticMachine> m_machine;
    IOTable *m_table = nullptr;
};
