#pragma once

#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// Reads the whole configuration and the areas of the connected scanner for the edition page:
// stops the measurement stream when it runs, waits a second, then has the scanner read.
// Reaching Finished with a configuration delivered sets collected; a protocol failure ends in Error.
class SettingsCollectionMachine : public QStateMachine
{
    Q_OBJECT

public:
    static constexpr int readDelayMs = 1000;

    explicit SettingsCollectionMachine(QObject *parent = nullptr);

    void setupStates(SafetySensor *sensor);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_areas; }
    // The areas as read from the scanner, one per row of the current protocol's area model.
    QVector<QSharedPointer<AreaObject>> remoteAreas() const;

    bool isCollected() const { return m_collected; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }

signals:
    void jumpToNextTarget();
    void stateMachineCancelled();
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *arg);
    void errorOccurred();

private slots:
    void parameterInitialized();
    void measurementStopEntered();
    void settingReadEntered();
    void settingsCollectFinished();
    void settingsCollectError();
    void cancelStateMachine();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

private:
    SafetySensor *m_sensor = nullptr;
    QAbstractState *m_settingRead = nullptr;
    bool m_collected = false;
    // The scanner delivered a configuration in the current run.
    bool m_delivered = false;
    // Counts the runs, so that the read delay of a run stopped meanwhile reads nothing.
    quint64 m_run = 0;
    SafetyData::SafetySensorSettings *m_settings;
    QVector<QSharedPointer<AreaObject>> m_areas;
};
