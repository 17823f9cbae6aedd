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
    region->setContent(m_clipboard, QStringList{QStringLiteral("preserve")});
}

void RegionActionMenu::deleteRegion()
{
    if (RegionObject *region = selectedRegion())
        region->clearPoints();
}
