/*
 * Widens the parameter rule of RegionFactory for this model: protection and warning regions each
 * receive a new RegionParams, while other kinds pass through untouched.
 */
#include "model/regions/krm_mzc_regionfactory.h"

#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"

KRM_MZC_RegionFactory::KRM_MZC_RegionFactory(QObject *parent)
    : RegionFactory(parent)
{
}

void KRM_MZC_RegionFactory::attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind)
{
    if (region && (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion))
        region->setParametersManager(new RegionParams());
}
