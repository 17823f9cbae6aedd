/*
 * Ends four more corrections for pages and records and extends the restart mode check to the
 * communication-error mode. The version type jumps from 5 to 7, because the factory uses 6 for the
 * low-cost 2.3X.
 */
#include "files/unsupport/unsupport_rv_24x.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RV_24X::UnSupport_RV_24X(QObject *parent)
    : UnSupport_RV_23X(parent)
{
}

UnSupport_RV_24X::~UnSupport_RV_24X() = default;

int UnSupport_RV_24X::versionType() const
{
    return 7;
}

int UnSupport_RV_24X::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_24X::checkAuxiliaryOutput(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkAuxiliaryOutput(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkCommunicationError(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkCommunicationError(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkIndependentCheck(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkIndependentCheck(SafetySensorSettings *, AreaList *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkDualProtectionEncoder(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_24X::checkDualProtectionEncoder(SafetySensorSettings *, AreaList *)
{
    return 0;
}

// The 2 is the number of communication-error restart modes on offer: indexes 0 and 1 are kept, 2
// or -1 goes back to the default. The ordinary start/restart mode is checked against its own
// choices whatever number is passed here.
quint64 UnSupport_RV_24X::checkStartRestartMode(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::startRestartMode(settings, 2);
}
