/*
 * Constructing an entry registers both the entry type and its vector with Qt, once per process
 * through a function-local static.
 */
#include "sensor/logs/detectionlogdata.h"

DetectionLogData::DetectionLogData()
{
    registerMetaType();
}

void DetectionLogData::registerMetaType()
{
    static const bool registered = [] {
        qRegisterMetaType<DetectionLogData>("DetectionLogData");
        qRegisterMetaType<QVector<DetectionLogData>>("QVector<DetectionLogData>");
        return true;
    }();
    Q_UNUSED(registered)
}
