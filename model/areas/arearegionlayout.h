#pragma once

#include <QSharedPointer>

#include "model/areas/areaobject.h"

class AbstractRegionObject;

// The rules by which an area adds, removes, counts, numbers and ties its regions: protection
// regions first with ids 0, 1, 2, ..., their muting regions after them, then warning and
// reference regions. The area's slots of the same names run these on the area.
class AreaRegionLayout
{
public:
    explicit AreaRegionLayout(AreaObject &area);

    QSharedPointer<AbstractRegionObject> addRegion(RegionType::RegionTypeEnum type);
    void addMutingRegion(QSharedPointer<AbstractRegionObject> masterObject);
    void removeRegion(int position);
    void removeRegion(int type, int id);
    void setRegionsCount(int type, int count);
    void setRegionCount(int count);
    void setDualProtectionEnabled(bool enabled);
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool enabled);
    void reset();

private:
    // Removes the highest ids of a kind, or adds regions of it, until its enabled count is the
    // target; stops when a step changes nothing. added() runs on every region added.
    void bringToCount(int type, int target, void (*added)(AreaObject &, AbstractRegionObject &));
    // Removes every region of the kind, also those the area's kind has disabled.
    void removeEveryRegion(int type);
    void renumberAfterRemoval(int type, int removedId, int remaining);
    void removeByTextForm(int type, int id);
    // Switches the disabled muting region of a protection region that took its place again back
    // on for it; false when the area holds none.
    bool takeOverMutingRegion(const QSharedPointer<AbstractRegionObject> &master);

    AreaObject &m_area;
};
