/*
 * Reports version type 1 and sensor model 1; the checks are inherited from UnSupport_KRM_05_MZC.
 */
#include "files/unsupport/unsupport_mzc_10x.h"

UnSupport_MZC_10X::UnSupport_MZC_10X(QObject *parent)
    : UnSupport_KRM_05_MZC(parent)
{
}

UnSupport_MZC_10X::~UnSupport_MZC_10X() = default;

int UnSupport_MZC_10X::versionType() const
{
    return 1;
}

int UnSupport_MZC_10X::sensorModel() const
{
    return 1;
}
