/*
 * Bends the inherited RV 2.4X checks to the MZC: three checks return 0 without reading the
 * settings or the areas, while the start/restart and slave address checks hand the settings record
 * to UnSupportChecks.
 */
#include "files/unsupport/unsupport_krm_05_mzc.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_KRM_05_MZC::UnSupport_KRM_05_MZC(QObject *parent)
    : UnSupport_RV_24X(parent)
{
}

UnSupport_KRM_05_MZC::~UnSupport_KRM_05_MZC() = default;

int UnSupport_KRM_05_MZC::versionType() const
{
    return -1;
}

int UnSupport_KRM_05_MZC::sensorModel() const
{
    return 1;
}

quint64 UnSupport_KRM_05_MZC::checkEdmDelay(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// Passes 3 where UnSupport_KRM_05_RV passes 0, so the shared check can treat the two differently.
quint64 UnSupport_KRM_05_MZC::checkStartRestartMode(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::startRestartMode(settings, 3);
}

quint64 UnSupport_KRM_05_MZC::checkMasterSlaveSetting(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_KRM_05_MZC::checkAreaOperationMode(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_KRM_05_MZC::checkSlaveAddress(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::slaveAddress(settings);
}
