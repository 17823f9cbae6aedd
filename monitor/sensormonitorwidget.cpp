#include "monitor/sensormonitorwidget.h"

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent)
{
}

void SensorMonitorWidget::setupWindowMenu(QMainWindow *, QMenu *)
{
}
