/*
 * Adds nothing but construction, so creation and the parameter rule are those of RegionFactory.
 */
#include "model/regions/krm_rv_regionfactory.h"

KRM_RV_RegionFactory::KRM_RV_RegionFactory(QObject *parent)
    : RegionFactory(parent)
{
}
