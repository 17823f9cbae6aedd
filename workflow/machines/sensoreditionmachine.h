#pragma once

#include "sensor/handle/ksensor.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// Takes a connected scanner into setting mode: stops its information polling and its
// measurement, asks for the login password, waits for the scanner's mode report and restarts
// the measurement when the Area step is the one shown. The areas and settings handed in at the
// start come back unchanged at the end.
class SensorEditionMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorEditionMachine(QObject *parent = nullptr);
    ~SensorEditionMachine() override;

    // Attaches the scanner (null is ignored): the first call builds the states, a call with
    // another scanner moves the transitions and the scanner connections over to it, so exactly
    // one set exists; the same scanner again changes nothing. A running machine is stopped and
    // takes the other scanner once the stop has been processed.
    void buildStates(SafetySensor *sensor);

    void setAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_areas = areas; }
    QVector<QSharedPointer<AreaObject>> areas() const { return m_areas; }
    void setSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    void setReading(bool reading) { m_isReading = reading; }
    bool isReading() const { return m_isReading; }
    void setMonitor(bool monitor) { m_isMonitor = monitor; }
    bool isMonitor() const { return m_isMonitor; }
    void setRestartMeasurement(bool restart) { m_restartMeasurement = restart; }
    bool restartMeasurement() const { return m_restartMeasurement; }
    // The last run ended in Done: the scanner took setting mode.
    bool isSucceeded() const { return m_succeeded; }

signals:
    void jumpToNextTarget();
    void passwordChangeCompleted();
    void stateMachineCancelled();
    void passwordRequired();
    void editModeChangeReady(KSensor::ActionMode mode, bool flashIncompleted);

public slots:
    void change2EditMode(KSensor::ActionMode mode, bool flashIncompleted);

private slots:
    void parameterInitialized();
    void SICommandStopEntered();
    void measurementStopEntered();
    void editModeChangeEntered();
    void measurementStartEntered();
    void editModeChangeFinished();
    void editModeChangeError();
    void cancelStateMachine();

private:
    void createStates();
    void attach(SafetySensor *sensor);
    void attachWaitingSensor();

    QPointer<SafetySensor> m_sensor;
    QPointer<SafetySensor> m_waitingSensor;
    bool m_built = false;
    QVector<QSharedPointer<AreaObject>> m_areas;
    SafetyData::SafetySensorSettings *m_defaultSettings;
    SafetyData::SafetySensorSettings *m_settings;
    bool m_restartMeasurement = false;
    bool m_isReading = false;
    bool m_isMonitor = false;
    bool m_succeeded = false;
};
