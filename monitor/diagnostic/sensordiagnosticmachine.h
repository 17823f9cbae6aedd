#pragma once

#include <QPointer>
#include <QStateMachine>

class SafetySensor;

// Starts the scanner's sensor-information polling for the diagnostic page. It ends as soon as
// the polling has started, on the scanner's communication errors or on a cancel.
class SensorDiagnosticMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorDiagnosticMachine(QObject *parent = nullptr);
    ~SensorDiagnosticMachine() override;

    // Builds the states for the scanner; once per machine, nothing for null.
    void build(SafetySensor *sensor);
    bool isBuilt() const { return m_built; }

signals:
    void stateMachineCancelled();

private slots:
    void informationStartEntered();
    void parameterInitialized();
    void cancelStateMachine();
    void monitorModeChangeError();
    void monitorModeChangeFinished();

private:
    QPointer<SafetySensor> m_sensor;
    bool m_built = false;
};
