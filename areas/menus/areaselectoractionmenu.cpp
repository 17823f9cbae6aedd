#include "areas/menus/areaselectoractionmenu.h"

#include "files/managers/fileareamanager.h"
#include "model/areas/areatablemodel.h"
#include "settings/shared/uiprompts.h"
#include "settings/shared/resourceicon.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>

AreaSelectorActionMenu::AreaSelectorActionMenu(QWidget *parent)
    : QMenu(parent)
    , m_fileAreaManager(new FileAreaManager(this))
{
    for (AreaAction key : {ImportAction, ExportAction}) {
        auto *action = new QAction(ResourceIcon::get(key == ImportAction ? QStringLiteral(":/icons/import")
                                                             : QStringLiteral(":/icons/export")),
                                   QString(), this);
        action->setEnabled(false);
        addAction(action);
        m_actions.insert(key, action);
    }
    connect(m_actions.value(ImportAction), &QAction::triggered, this, &AreaSelectorActionMenu::importAreas);
    connect(m_actions.value(ExportAction), &QAction::triggered, this, &AreaSelectorActionMenu::exportAreas);

    FileAreaManager *manager = m_fileAreaManager;
    connect(manager, &FileAreaManager::currentAreasUnsupported, this, &AreaSelectorActionMenu::currentAreasUnsupported);
    connect(manager, &FileAreaManager::xmlFileImportErrors, this, &AreaSelectorActionMenu::xmlFileImportErrors);
    connect(manager, &FileAreaManager::allAreasChanged, this, &AreaSelectorActionMenu::allAreasChanged);
    connect(manager, &FileAreaManager::xmlFileExported, this, &AreaSelectorActionMenu::xmlFileExported);
    connect(manager, &FileAreaManager::xmlFileExportFailed, this, &AreaSelectorActionMenu::xmlFileExportFailed);
    connect(manager, &FileAreaManager::xmlFileImported, this, &AreaSelectorActionMenu::xmlFileImported);
    connect(manager, &FileAreaManager::xmlFileImportFailed, this, &AreaSelectorActionMenu::xmlFileImportFailed);
    connect(manager, &FileAreaManager::xmlFileNotFound, this, &AreaSelectorActionMenu::xmlFileNotFound);
    retranslate();
}

AreaSelectorActionMenu::~AreaSelectorActionMenu() = default;

QAction *AreaSelectorActionMenu::action(AreaAction key) const
{
    return m_actions.value(key, nullptr);
}

FileAreaManager *AreaSelectorActionMenu::fileAreaManager() const
{
    return m_fileAreaManager;
}

void AreaSelectorActionMenu::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}

void AreaSelectorActionMenu::setAllAreas(AreaTableModel *allAreas)
{
    m_areas = allAreas;
}

void AreaSelectorActionMenu::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
}

QString AreaSelectorActionMenu::filter() const
{
    return tr("XML File") + QStringLiteral(" (*.xml)");
}

QWidget *AreaSelectorActionMenu::dialogParent()
{
    // The menu is a pop-up of its own, hidden (or never shown) by the time an action runs: the
    // dialogs belong over the page that holds it.
    return parentWidget() ? parentWidget() : this;
}

void AreaSelectorActionMenu::exportAreas()
{
    const QString fileName = UiPrompts::instance()->saveFileName(
        dialogParent(), tr("Save XML file"), QDir::currentPath() + QStringLiteral("/XML file.xml"), filter(), nullptr);
    if (fileName.isEmpty() || !m_fileAreaManager)
        return;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    m_fileAreaManager->setVersionType(m_versionType, m_sensorModel);
    m_fileAreaManager->setAreaModel(m_areas);
    m_fileAreaManager->exportFile(fileName, false);
}

void AreaSelectorActionMenu::importAreas()
{
    const QString fileName =
        UiPrompts::instance()->openFileName(dialogParent(), tr("Open XML file"), QDir::currentPath(), filter(), nullptr);
    if (fileName.isEmpty() || !m_fileAreaManager)
        return;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    m_fileAreaManager->setVersionType(m_versionType, m_sensorModel);
    m_fileAreaManager->setAreaModel(m_areas);
    int unsupported = 0;
    m_fileAreaManager->importFile(fileName, &unsupported);
}

void AreaSelectorActionMenu::retranslate()
{
    if (QAction *import = m_actions.value(ImportAction)) {
        import->setText(tr("Import"));
        import->setToolTip(tr("Import"));
    }
    if (QAction *exportAction = m_actions.value(ExportAction)) {
        exportAction->setText(tr("Export"));
        exportAction->setToolTip(tr("Export"));
    }
}

void AreaSelectorActionMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
