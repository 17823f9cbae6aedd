#pragma once

#include "model/regions/regiontype.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

class AbstractRegionObject;

// Creates the regions of an area. Areas never construct regions themselves; the factory
// decides, per scanner model, which region kinds carry a parameter set.
class AbstractRegionFactory : public QObject
{
    Q_OBJECT

public:
    explicit AbstractRegionFactory(QObject *parent = nullptr);
    ~AbstractRegionFactory() override;

    // A new enabled region of that kind without parent, all distances cleared; the caller wraps
    // it in a QSharedPointer.
    virtual AbstractRegionObject *createRegion(int id, const RegionType::RegionTypeEnum &kind) = 0;
    // Re-initialises the first region of an area as the area's main region: a disabled
    // reference region for area 0 (or below), an enabled protection region otherwise.
    virtual void initializeFirstRegion(int areaId, QVector<QSharedPointer<AbstractRegionObject>> &regions) = 0;
};
