/*
 * Ends the input E correction on pages and records alike; the other checks come from
 * UnSupport_RV_22X, and the version type becomes 5.
 */
#include "files/unsupport/unsupport_rv_23x.h"

UnSupport_RV_23X::UnSupport_RV_23X(QObject *parent)
    : UnSupport_RV_22X(parent)
{
}

UnSupport_RV_23X::~UnSupport_RV_23X() = default;

int UnSupport_RV_23X::versionType() const
{
    return 5;
}

int UnSupport_RV_23X::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_23X::checkInputE(UnSupportSettingsEditor *)
{
    return 0;
}

quint64 UnSupport_RV_23X::checkInputE(SafetySensorSettings *, AreaList *)
{
    return 0;
}
