#include "app/dialogs/sensorinformation.h"

SensorInformation::SensorInformation(QWidget *parent)
    : QDialog(parent)
{
}
