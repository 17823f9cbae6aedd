#pragma once

#include "model/regions/abstractregionfactory.h"

class RegionObject;

// The region factory of the RV model, also held plainly by the scanner control and the reader
// of the previous project-file layout: only protection regions get a parameter set.
class RegionFactory : public AbstractRegionFactory
{
public:
    explicit RegionFactory(QObject *parent = nullptr);

    AbstractRegionObject *createRegion(int id, const RegionType::RegionTypeEnum &kind) override;
    void initializeFirstRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions) override;

    // Gives the region a new, empty parameter set when its kind is one of this factory's kinds.
    virtual void attachParameters(RegionObject *region, const RegionType::RegionTypeEnum &kind);

    // A new factory without parent for a model code (0 RV, 1 MZC, 2 RVA); none for any other.
    static AbstractRegionFactory *createForModel(int model);
};
