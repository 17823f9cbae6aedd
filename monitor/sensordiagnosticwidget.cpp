#include "monitor/sensordiagnosticwidget.h"

SensorDiagnosticWidget::SensorDiagnosticWidget(QWidget *parent)
    : QWidget(parent)
{
}
