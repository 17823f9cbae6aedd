/*
 * Setters fill optionals until manager() first runs, then forward to the live object; m_made marks
 * the switch for both.
 */
#include "files/managers/fileareamanageronfirstuse.h"

#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"

FileAreaManagerOnFirstUse::FileAreaManagerOnFirstUse(QObject *parent)
    : m_parent(parent)
{
}

FileAreaManagerOnFirstUse::~FileAreaManagerOnFirstUse()
{
    if (!m_parent)
        delete m_manager;
}

FileAreaManager *FileAreaManagerOnFirstUse::manager() const
{
    // The flag decides, not the pointer: QPointer turns null on deletion, and testing it would
    // make a second manager.
    if (m_made)
        return m_manager;
    m_made = true;
    auto *manager = new FileAreaManager(m_parent);
    m_manager = manager;
    // Each of these only keeps its value in every project manager.
    if (m_areas)
        manager->setAllAreas(*m_areas);
    // Tests whether a count was set, so 0 is handed over too.
    if (m_protectionCount)
        manager->setProtectionCount(*m_protectionCount);
    return manager;
}

void FileAreaManagerOnFirstUse::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!m_made)
        m_areas = areas;
    else if (m_manager)
        m_manager->setAllAreas(areas);
}

void FileAreaManagerOnFirstUse::setProtectionCount(int count)
{
    // Once the made manager is deleted, a new count is dropped.
    if (!m_made)
        m_protectionCount = count;
    else if (m_manager)
        m_manager->setProtectionCount(count);
}
