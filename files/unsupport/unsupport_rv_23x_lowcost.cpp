/*
 * Adds an Ethernet correction to the full 2.3X checks. An address that differs from the defaults
 * is put back to them and flagged; one already at the defaults gives 0.
 */
#include "files/unsupport/unsupport_rv_23x_lowcost.h"

#include "files/unsupport/unsupportsettingchecks.h"

UnSupport_RV_23X_LowCost::UnSupport_RV_23X_LowCost(QObject *parent)
    : UnSupport_RV_23X(parent)
{
}

UnSupport_RV_23X_LowCost::~UnSupport_RV_23X_LowCost() = default;

int UnSupport_RV_23X_LowCost::versionType() const
{
    return 5;
}

int UnSupport_RV_23X_LowCost::sensorModel() const
{
    return 0;
}

quint64 UnSupport_RV_23X_LowCost::checkEthernet(UnSupportSettingsEditor *editor)
{
    return UnSupportChecks::ethernet(editor);
}

quint64 UnSupport_RV_23X_LowCost::checkEthernet(SafetySensorSettings *settings, AreaList *)
{
    return UnSupportChecks::ethernet(settings);
}
