/*
 * Loads and saves through one file object that lives as long as the manager and whose errors are
 * relayed from construction on. Since both directions share it, each operation sets its mode
 * afresh before opening.
 */
#include "files/managers/rwmprojectmanager.h"

#include "files/project/safetyprojectfile05.h"

RwmProjectManager::RwmProjectManager(QObject *parent)
    : ProjectManager(parent)
    , m_projectFile(std::make_unique<SafetyProjectFile05>(-1))
{
    relayErrors(*m_projectFile);
}

RwmProjectManager::~RwmProjectManager() = default;

QString RwmProjectManager::description() const
{
    return tr("Project File");
}

QString RwmProjectManager::suffix() const
{
    return QStringLiteral("rwm");
}

ProjectManager::OperationError RwmProjectManager::load(const QString &fileName, quint64 *unsupportedErrors)
{
    ProjectManager::load(fileName, unsupportedErrors);
    // Passing false for the layout means that a corrected area count is reported through
    // unsupportedErrors.
    return loadProject(*m_projectFile, fileName, unsupportedErrors, false, AnnounceOrder::SettingsFirst);
}

ProjectManager::OperationError RwmProjectManager::save(const QString &fileName, bool remoteAreas)
{
    ProjectManager::save(fileName, remoteAreas);
    return saveProject(*m_projectFile, fileName, remoteAreas, false);
}
