/*
 * Opens files of the previous layout through a file object that lives as long as the manager. The
 * current-layout object is only kept ready for subclasses, and its errors are relayed as well.
 */
#include "files/managers/rwmkprojectmanager.h"

#include "files/project/old_safetyprojectfile05.h"

RwmkProjectManager::RwmkProjectManager(QObject *parent)
    : ProjectManager(parent)
    , m_previousFile(std::make_unique<old_SafetyProjectFile05>(-1))
    , m_currentFile(std::make_unique<SafetyProjectFile05>(-1))
{
    relayErrors(*m_previousFile);
    relayErrors(*m_currentFile);
}

// Defined here because the unique_ptr members need the complete file types to delete them.
RwmkProjectManager::~RwmkProjectManager() = default;

QString RwmkProjectManager::description() const
{
    return tr("Project File");
}

QString RwmkProjectManager::suffix() const
{
    return QStringLiteral("rwmk");
}

ProjectManager::OperationError RwmkProjectManager::load(const QString &fileName, quint64 *unsupportedErrors)
{
    ProjectManager::load(fileName, unsupportedErrors);
    return loadProject(*m_previousFile, fileName, unsupportedErrors, true, AnnounceOrder::SettingsFirst);
}
