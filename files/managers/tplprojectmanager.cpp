/*
 * Inherits load and save unchanged, so a template goes through the same checks as a project.
 */
#include "files/managers/tplprojectmanager.h"

TplProjectManager::TplProjectManager(QObject *parent)
    : RwmProjectManager(parent)
{
}

TplProjectManager::~TplProjectManager() = default;

QString TplProjectManager::description() const
{
    return tr("Template file");
}

QString TplProjectManager::suffix() const
{
    return QStringLiteral("tpl");
}
