#include "model/krm_mzc_regionfactory.h"

#include "model/regionobject.h"
#include "model/regionparams.h"

KRM_MZC_RegionFactory::KRM_MZC_RegionFactory(QObject *parent)
    : RegionFactory(parent)
{
}

void KRM_MZC_RegionFactory::attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind)
{
    if (region && (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion))
        region->setParametersManager(new RegionParams());
}
