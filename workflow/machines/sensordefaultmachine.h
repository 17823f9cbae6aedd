#pragma once

#include <QByteArray>
#include <QPointer>
#include <QStateMachine>

class SafetySensor;

// Restores a scanner's factory defaults: pauses its measurement, sends the defaults request
// with the two-character sub-code ("00" all settings, "01" with the Ethernet settings) and waits
// for the scanner's answer. A communication failure or a cancel ends the run without success.
class SensorDefaultMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorDefaultMachine(QObject *parent = nullptr);
    ~SensorDefaultMachine() override;

    // Attaches the scanner (null is ignored): the first call builds the states, a call with
    // another scanner moves the transitions over to it, so exactly one set exists; the same
    // scanner again changes nothing. A running machine is stopped and takes the other scanner
    // once the stop has been processed.
    void buildStates(SafetySensor *sensor);
    void setSubCode(const QByteArray &subCode) { m_subCode = subCode; }
    QByteArray subCode() const { return m_subCode; }
    // The run reached its end state.
    bool isOk() const { return m_isOk; }

signals:
    void stateMachineCancelled();
    void skipToNext();
    // The handle did not send the defaults request (no link, not in setting mode).
    void requestRefused();

private slots:
    void parameterInitialized();
    void measurementStopped();
    void sensorDefaulted();
    void sensorDefaultEnd();
    void sensorDefaultError();

private:
    void createStates();
    void endRun();
    void attachWaitingSensor();

    QPointer<SafetySensor> m_sensor;
    QPointer<SafetySensor> m_waitingSensor;
    bool m_built = false;
    QByteArray m_subCode = QByteArrayLiteral("00");
    bool m_isOk = false;
    // The sub-code of the defaults request sent in this run and not answered yet.
    QByteArray m_unansweredSubCode;
};
