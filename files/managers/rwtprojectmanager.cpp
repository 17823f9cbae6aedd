/*
 * Inherits load and save unchanged; the description follows the model last given to
 * setVersionType, while the suffix is fixed.
 */
#include "files/managers/rwtprojectmanager.h"

RwtProjectManager::RwtProjectManager(QObject *parent)
    : RwmProjectManager(parent)
{
}

RwtProjectManager::~RwtProjectManager() = default;

QString RwtProjectManager::description() const
{
    return sensorModel() == SensorTypeInformation::MZC ? tr("FoE File") : tr("SD card File");
}

QString RwtProjectManager::suffix() const
{
    return QStringLiteral("rwt");
}
