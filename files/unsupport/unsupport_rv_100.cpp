/*
 * Reports version type 0 and sensor model 0; the checks are inherited from UnSupport_KRM_05_RV.
 */
#include "files/unsupport/unsupport_rv_100.h"

UnSupport_RV_100::UnSupport_RV_100(QObject *parent)
    : UnSupport_KRM_05_RV(parent)
{
}

UnSupport_RV_100::~UnSupport_RV_100() = default;

int UnSupport_RV_100::versionType() const
{
    return 0;
}

int UnSupport_RV_100::sensorModel() const
{
    return 0;
}
