#pragma once

#include <QDialog>

// The guided replacement of the optical window. Until it is built here it only tells
// whether one of its machines runs (as its procedure would set it) when it is forced to its
// disconnected end.
class OpticalWindowReplacementWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OpticalWindowReplacementWidget(QWidget *parent = nullptr);

    // Ends the procedure after a lost link; true when one of its machines was running.
    bool forceDisconnectedEvent();
    void setMachineRunning(bool running) { m_machineRunning = running; }
    int forcedDisconnections() const { return m_forcedDisconnections; }

signals:
    void OWR_hideEvent();

private:
    bool m_machineRunning = false;
    int m_forcedDisconnections = 0;
};
