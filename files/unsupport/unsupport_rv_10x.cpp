/*
 * Switches off one inherited correction by returning 0 in both overloads, so that neither the
 * pages nor the records lose dual protection or master/slave.
 */
#include "files/unsupport/unsupport_rv_10x.h"

UnSupport_RV_10X::UnSupport_RV_10X(QObject *parent)
    : UnSupport_RV_100(parent)
{
}

UnSupport_RV_10X::~UnSupport_RV_10X() = default;

int UnSupport_RV_10X::versionType() const
{
    return 1;
}

int UnSupport_RV_10X::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_10X::checkDualProtectionMasterSlave(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_10X::checkDualProtectionMasterSlave(SafetySensorSettings *, AreaList *)
{
    return 0;
}
