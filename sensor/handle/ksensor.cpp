/*
 * Gives the abstract scanner interface its plain constructor and destructor.
 */
#include "sensor/handle/ksensor.h"

KSensor::KSensor(QObject *parent)
    : QObject(parent)
{
}

KSensor::~KSensor() = default;
