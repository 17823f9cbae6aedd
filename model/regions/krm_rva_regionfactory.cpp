/*
 * Replaces the parameter rule that createRegion() consults: protection and warning regions each
 * receive a new RegionParams, and other kinds or a null region are ignored.
 */
#include "model/regions/krm_rva_regionfactory.h"

#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"

KRM_RVA_RegionFactory::KRM_RVA_RegionFactory(QObject *parent)
    : RegionFactory(parent)
{
}

void KRM_RVA_RegionFactory::attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind)
{
    if (region && (kind == RegionType::ProtectionRegion || kind == RegionType::WarningRegion))
        region->setParametersManager(new RegionParams());
}
