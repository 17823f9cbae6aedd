/*
 * Copies the values that settings blocks need out of the area objects, so that building a request
 * reads only these copies. The constructor and the append methods add entries in order, and the
 * position of an entry is its area number, so a null object still takes a place. hasArea and area
 * accept any number, in range or not.
 */
#include "device/generators/requestarealist.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"

RequestAreaList::RequestAreaList(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_entries.reserve(areas.size());
    for (const QSharedPointer<AreaObject> &object : areas) {
        if (object.isNull()) {
            appendMissing();
            continue;
        }
        Area area;
        area.comment = object->comment();
        area.scanSkipCount = object->scanSkipCount();
        area.protectionCount = object->regionCount(RegionType::ProtectionRegion);
        area.warningCount = object->regionCount(RegionType::WarningRegion);
        for (int id = 0; id < 2; ++id) {
            // Null both for a missing region and for one of another class; the delays then keep
            // their default of -1.
            const auto *region = dynamic_cast<const RegionObject *>(
                object->findRegionObject(RegionType::ProtectionRegion, id));
            area.hasProtection[id] = region != nullptr;
            if (region) {
                area.onDelay[id] = region->onDelay();
                area.offDelay[id] = region->offDelay();
            }
        }
        append(area);
    }
}

void RequestAreaList::append(const Area &area)
{
    m_entries.append(Entry{true, area});
}

void RequestAreaList::appendMissing()
{
    m_entries.append(Entry{});
}

bool RequestAreaList::hasArea(int number) const
{
    return number >= 0 && number < m_entries.size() && m_entries.at(number).present;
}

const RequestAreaList::Area &RequestAreaList::area(int number) const
{
    static const Area none;
    // The empty area is shared and lasts for the whole program, while a reference into m_entries
    // holds only until the next append.
    return hasArea(number) ? m_entries.at(number).area : none;
}
