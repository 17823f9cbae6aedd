#pragma once

#include "model/regions/regionfactory.h"

// Region factory of the RV model: only protection regions get a parameter set.
class KRM_RV_RegionFactory : public RegionFactory
{
public:
    explicit KRM_RV_RegionFactory(QObject *parent = nullptr);
};
