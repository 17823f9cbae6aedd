#include "owr/opticalwindowreplacementwidget.h"

OpticalWindowReplacementWidget::OpticalWindowReplacementWidget(QWidget *parent)
    : QDialog(parent)
{
}

bool OpticalWindowReplacementWidget::forceDisconnectedEvent()
{
    ++m_forcedDisconnections;
    const bool wasRunning = m_machineRunning;
    m_machineRunning = false;
    return wasRunning;
}
