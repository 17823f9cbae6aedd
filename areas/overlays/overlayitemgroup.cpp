/*
 * Tells an overlay through a shared bool whether its group still exists.
 */
#include "areas/overlays/overlayitemgroup.h"

OverlayItemGroup::OverlayItemGroup(bool *alive)
    : m_alive(alive)
{
    if (m_alive)
        *m_alive = true;
}

OverlayItemGroup::~OverlayItemGroup()
{
    if (m_alive)
        *m_alive = false;
}
