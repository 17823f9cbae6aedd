#include "workflow/sensoreditionwidget.h"

SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent)
{
}

QAction *SensorEditionWidget::areaAction(AreaActionKind) const
{
    return nullptr;
}
