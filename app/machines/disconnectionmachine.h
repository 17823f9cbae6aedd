#pragma once

#include <QStateMachine>

class SafetySensor;

// Brings the scanner back to normal (measuring) mode before the link is closed: stops the
// measurement stream first when asked to, then requests normal mode and ends when the scanner
// confirms the change. A protocol failure ends in Error; either end lets the window close
// the link.
class DisconnectionMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit DisconnectionMachine(QObject *parent = nullptr);

    void setupStates(SafetySensor *sensor);
    void setMeasuring(bool measuring) { m_measuring = measuring; }
    bool isMeasuring() const { return m_measuring; }

signals:
    void skipToNext();

private slots:
    void enterMeasureState();
    void enterNormalModeState();
    void enterEndState();
    void enterErrorState();

private:
    SafetySensor *m_sensor = nullptr;
    bool m_measuring = false;
};
