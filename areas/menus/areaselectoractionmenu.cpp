/*
 * Lets the user pick an XML file and has a file area manager import or export the areas. The
 * setters only store the area model and the version type; both are handed to the manager just
 * before each run, so a change takes effect with the next one. Results come back as the manager's
 * signals, which are passed on as signals of this menu. Both actions start disabled, until
 * setEnabled(true) is called.
 */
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
    retranslate();
}

AreaSelectorActionMenu::~AreaSelectorActionMenu() = default;

QAction *AreaSelectorActionMenu::action(AreaAction key) const
{
    return m_actions.value(key, nullptr);
}

FileAreaManager *AreaSelectorActionMenu::fileAreaManager() const
{
    // Made on first use: its project managers cost more than the rest of the menu, and only an
    // import, an export or a caller asks for it. Every value it needs is given before each run.
    if (m_fileAreaManagerMade)
        return m_fileAreaManager;
    // The flag, not the pointer, records that the manager was made. Should the manager be
    // destroyed, the pointer turns null and later calls return null instead of making a second
    // one, so callers have to check the result.
    auto *self = const_cast<AreaSelectorActionMenu *>(this);
    auto *manager = new FileAreaManager(self);
    self->m_fileAreaManager = manager;
    self->m_fileAreaManagerMade = true;
    // The signals are joined before the manager is first returned, so the results of its very
    // first run are already relayed.
    connect(manager, &FileAreaManager::currentAreasUnsupported, self, &AreaSelectorActionMenu::currentAreasUnsupported);
    connect(manager, &FileAreaManager::xmlFileImportErrors, self, &AreaSelectorActionMenu::xmlFileImportErrors);
    connect(manager, &FileAreaManager::allAreasChanged, self, &AreaSelectorActionMenu::allAreasChanged);
    connect(manager, &FileAreaManager::xmlFileExported, self, &AreaSelectorActionMenu::xmlFileExported);
    connect(manager, &FileAreaManager::xmlFileExportFailed, self, &AreaSelectorActionMenu::xmlFileExportFailed);
    connect(manager, &FileAreaManager::xmlFileImported, self, &AreaSelectorActionMenu::xmlFileImported);
    connect(manager, &FileAreaManager::xmlFileImportFailed, self, &AreaSelectorActionMenu::xmlFileImportFailed);
    connect(manager, &FileAreaManager::xmlFileNotFound, self, &AreaSelectorActionMenu::xmlFileNotFound);
    return manager;
}

// Hides the non-virtual QWidget function of the same name: a call through a QWidget pointer
// changes the widget and leaves the actions alone.
void AreaSelectorActionMenu::setEnabled(bool enabled)
{
    // Correct from the first call on, because the field starts false and the constructor disables
    // both actions.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}

void AreaSelectorActionMenu::setAllAreas(AreaTableModel *allAreas)
{
    // A plain pointer, neither owned nor cleared here: the model has to stay alive as long as an
    // import or export can run.
    m_areas = allAreas;
}

void AreaSelectorActionMenu::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
}

QString AreaSelectorActionMenu::filter() const
{
    // Only the name is translated. The pattern in brackets is what the dialog filters by and must
    // stay the same in every language.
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
    // An empty name means the dialog was cancelled. The manager is then not even created, and the
    // null check below covers this case too.
    FileAreaManager *manager = fileName.isEmpty() ? nullptr : fileAreaManager();
    if (!manager)
        return;
    // Both dialogs start in the current directory, so after an export to /data/a.xml the next
    // import opens in /data. The setting belongs to the whole process: relative paths used
    // elsewhere follow it.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    manager->setVersionType(m_versionType, m_sensorModel);
    manager->setAreaModel(m_areas);
    manager->exportFile(fileName, false);
}

void AreaSelectorActionMenu::importAreas()
{
    const QString fileName =
        UiPrompts::instance()->openFileName(dialogParent(), tr("Open XML file"), QDir::currentPath(), filter(), nullptr);
    FileAreaManager *manager = fileName.isEmpty() ? nullptr : fileAreaManager();
    if (!manager)
        return;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    // Given before the run, as in exportAreas(), since the manager may still hold the values of an
    // earlier one.
    manager->setVersionType(m_versionType, m_sensorModel);
    manager->setAreaModel(m_areas);
    quint64 unsupported = 0;
    manager->importFile(fileName, &unsupported);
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
