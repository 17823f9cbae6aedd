#pragma once

#include "files/xml/xmlfilehandler.h"
#include "model/records/sensortypeinformation.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class AreaTableModel;
class FileAreaManager;
class QAction;

// The area editor's menu that exports the local areas to an area XML file and imports them
// back, through a file area manager of its own. It shows no message: the page answers the
// results it relays.
class AreaSelectorActionMenu : public QMenu
{
    Q_OBJECT

public:
    // A fixed underlying type: a key that names no action is a valid value and finds nothing.
    enum AreaAction : int {
        ImportAction = 0,
        ExportAction = 1,
    };
    Q_ENUM(AreaAction)

    explicit AreaSelectorActionMenu(QWidget *parent = nullptr);
    ~AreaSelectorActionMenu() override;

    QAction *action(AreaAction key) const;
    FileAreaManager *fileAreaManager() const;
    bool actionsEnabled() const { return m_enabled; }
    AreaTableModel *areaModel() const { return m_areas; }
    int versionType() const { return m_versionType; }
    SensorTypeInformation::SensorModel sensorModel() const { return m_sensorModel; }

public slots:
    // Enables or disables both actions; the menu widget itself keeps its state.
    void setEnabled(bool enabled);
    void setAllAreas(AreaTableModel *allAreas);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);

signals:
    void currentAreasUnsupported(XmlFileHandler::AreaUnsupportErrors errors);
    void xmlFileImportErrors(XmlFileHandler::ImportFailErrors errors);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    void xmlFileImportFailed();
    void xmlFileNotFound();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void exportAreas();
    void importAreas();
    QString filter() const;
    QWidget *dialogParent();

    QHash<int, QAction *> m_actions;
    QPointer<FileAreaManager> m_fileAreaManager;
    bool m_fileAreaManagerMade = false;
    bool m_enabled = false;
    AreaTableModel *m_areas = nullptr;
    int m_versionType = -1;
    SensorTypeInformation::SensorModel m_sensorModel = SensorTypeInformation::SensorModel(-1);
};
