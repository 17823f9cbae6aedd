#pragma once

#include "model/regions/regionfactory.h"

// Region factory of the RVA model: protection and warning regions get a parameter set.
class KRM_RVA_RegionFactory : public RegionFactory
{
public:
    explicit KRM_RVA_RegionFactory(QObject *parent = nullptr);

    void attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind) override;
};
