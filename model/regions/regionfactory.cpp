/*
 * Builds regions, resets the first region of an area and picks the factory for a scanner model.
 * Region changes are made between beginUpdate() and endUpdate(), so they form one batch.
 * Subclasses vary creation only through attachParameters().
 */
#include "model/regions/regionfactory.h"

#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionparams.h"

RegionFactory::RegionFactory(QObject *parent)
    : AbstractRegionFactory(parent)
{
}

AbstractRegionObject *RegionFactory::createRegion(int id, const RegionType::RegionTypeEnum &kind)
{
    auto *region = new RegionObject();
    region->beginUpdate();
    region->setId(id);
    region->setZoneType(kind);
    region->clearPoints();
    // This call is virtual: a warning region ends up with parameters under the MZC and RVA
    // factories but not under this one.
    attachParameters(region, kind);
    region->setEnabled(true);
    region->endUpdate();
    return region;
}

void RegionFactory::initializeFirstRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions)
{
    if (regions.isEmpty())
        return;
    // An empty pointer or another region class makes the cast yield null, and the region is then
    // left alone.
    auto *region = qobject_cast<RegionObject *>(regions.first().data());
    if (!region)
        return;
    region->beginUpdate();
    region->setId(0);
    region->setZoneType(areaId > 0 ? RegionType::ProtectionRegion : RegionType::ReferenceRegion);
    region->clearPoints();
    // The parameter set is given directly, not through attachParameters(), so the reference region
    // of area 0 gets one too.
    region->setParametersManager(new RegionParams());
    region->setEnabled(areaId > 0);
    region->endUpdate();
}

void RegionFactory::attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind)
{
    if (region && kind == RegionType::ProtectionRegion)
        region->setParametersManager(new RegionParams());
}

AbstractRegionFactory *RegionFactory::createForModel(int model)
{
    switch (model) {
    case SensorTypeInformation::RV:
        return new KRM_RV_RegionFactory();
    case SensorTypeInformation::MZC:
        return new KRM_MZC_RegionFactory();
    case SensorTypeInformation::RVA:
        return new KRM_RVA_RegionFactory();
    default:
        // Callers must check for null, since an unknown model code has no fallback factory.
        return nullptr;
    }
}
