#include "areas/regions/regionactionmenu.h"

#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"

#include <QStringList>

RegionActionMenu::RegionActionMenu(QObject *parent)
    : QObject(parent)
{
}

void RegionActionMenu::setArea(QSharedPointer<AreaObject> area)
{
    if (m_area != area)
        m_area = area;
}

void RegionActionMenu::setRegionType(int type)
{
    if (m_regionType != type)
        m_regionType = type;
}

void RegionActionMenu::setRegionId(int id)
{
    if (m_regionId != id)
        m_regionId = id;
}

RegionObject *RegionActionMenu::selectedRegion() const
{
    // Looked up again every time: the area may have dropped the region since it was selected.
    return m_area ? m_area->findRegionObject(m_regionType, m_regionId) : nullptr;
}

void RegionActionMenu::copyRegion()
{
    RegionObject *region = selectedRegion();
    if (!region)
        return;
    m_clipboard = region->content();
    m_copiedType = m_regionType;
}

void RegionActionMenu::cutRegion()
{
    RegionObject *region = selectedRegion();
    if (!region)
        return;
    m_clipboard = region->content();
    m_copiedType = m_regionType;
    region->clearPoints();
}

void RegionActionMenu::pasteRegion()
{
    RegionObject *region = selectedRegion();
    if (!region || !m_area->isEnabled() || m_clipboard.isEmpty() || m_copiedType != m_regionType)
        return;
    // The copy carries the step grid of the area it was copied from, which may have changed
    // since: the region stays on its area's grid, as the area's other regions stand, in the
    // same change as the paste.
    m_area->beginUpdate();
    region->setContent(m_clipboard, QStringList{QStringLiteral("preserve")});
    region->setTotalSteps(m_area->totalSteps());
    region->setStepCount(m_area->stepsCount());
    region->setStepsFactor(m_area->stepsFactor());
    m_area->endUpdate();
}

void RegionActionMenu::deleteRegion()
{
    if (RegionObject *region = selectedRegion())
        region->clearPoints();
}
