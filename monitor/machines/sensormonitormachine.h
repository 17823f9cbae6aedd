#pragma once

#include "sensor/handle/ksensor.h"

#include <QByteArrayList>
#include <QList>
#include <QPointer>
#include <QStateMachine>

class QAbstractState;
class SafetySensor;
class SensorReadMachine;

namespace SafetyData {
class SafetySensorSettings;
}

// Brings a connected scanner into live monitoring: pauses a running measurement, asks for
// normal mode, reads the configuration and the areas, and starts the measurement stream.
// Every command goes through the scanner handle; the machine sends nothing itself. Each
// working state leaves on the scanner's two communication errors and on a cancel.
class SensorMonitorMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorMonitorMachine(QObject *parent = nullptr);
    ~SensorMonitorMachine() override;

    // Attaches the scanner: the first call builds the states, a call with another scanner
    // moves the transitions and the mode connection over to it, so exactly one set exists.
    // The same scanner again changes nothing. A running machine is never changed under its
    // run: it is stopped and takes the other scanner once the stop has been processed.
    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const;

    void setSkipModeChange(bool skip) { m_skipModeChange = skip; }
    void setSkipSettingRead(bool skip) { m_skipSettingRead = skip; }
    bool skipModeChange() const { return m_skipModeChange; }
    bool skipSettingRead() const { return m_skipSettingRead; }

    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    // Whether the last run went through to its Finished state: false while a run goes and
    // after one that ended in an error or was cancelled, whose read areas are incomplete.
    bool hasCompleted() const { return m_completed; }

signals:
    void jumpToNextTarget();
    void stateMachineCancelled();
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void monitorModeChangeReady(KSensor::ActionMode mode);
    void readSettingStarted();

private slots:
    void parameterInitialized();
    void measurementStopEntered();
    void monitorModeChangeEntered();
    void settingReadEntered();
    void measurementStartEntered();
    void monitorModeChangeFinished();
    void monitorModeChangeError();
    void cancelStateMachine();
    void change2MonitorMode(KSensor::ActionMode mode);
    void changeVersionInfo(QByteArrayList version);

private:
    void buildStates();
    void attach(SafetySensor *sensor);
    void attachWaitingSensor();
    void endPendingRead();

    QPointer<SafetySensor> m_sensor;
    // The scanner to attach once the running machine has stopped.
    QPointer<SafetySensor> m_waitingSensor;
    bool m_skipModeChange = false;
    bool m_skipSettingRead = false;
    bool m_completed = false;
    SafetyData::SafetySensorSettings *m_settings;
    QList<QAbstractState *> m_states;
    QMetaObject::Connection m_modeConnection;
    // The scanner's configuration read this run asked for, until the run moves on from it.
    QPointer<SensorReadMachine> m_read;
};
