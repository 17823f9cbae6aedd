/*
 * Records the attached region's content through pushSnapshot() whenever that region emits
 * regionChanged(), and writes a snapshot back with setContent(). Undo counts as enabled only while
 * the region exists.
 */
#include "model/regions/regionobjectundoredo.h"

#include "model/regions/regionobject.h"

RegionObjectUndoRedo::RegionObjectUndoRedo(QObject *parent)
    : QObject(parent)
{
}

RegionObjectUndoRedo::~RegionObjectUndoRedo() = default;

void RegionObjectUndoRedo::setRegion(RegionObject *region)
{
    if (region == m_region.data())
        return;
    // The old region's connections to this object go first, so that it no longer records snapshots
    // here.
    if (m_region)
        disconnect(m_region.data(), nullptr, this, nullptr);
    m_region = region;
    if (m_region)
        connect(m_region.data(), &AbstractRegionObject::regionChanged, this, [this] { pushSnapshot(); });
}

QString RegionObjectUndoRedo::currentSnapshot() const
{
    return m_region ? m_region->content() : QString();
}

void RegionObjectUndoRedo::restoreSnapshot(const QString &snapshot)
{
    if (m_region)
        m_region->setContent(snapshot, QStringList());
}

bool RegionObjectUndoRedo::isUndoRedoEnabled() const
{
    return !m_region.isNull();
}

void RegionObjectUndoRedo::undoHistoryChanged()
{
}
