// The area XML menu: its two actions, the dialogs it asks with and the folder it leaves as
// the current one, what it hands its file area manager, and the results it relays.

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "areas/menus/areaselectoractionmenu.h"

#include "files/managers/fileareamanager.h"
#include "files/managers/projectmanager.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "scriptedprompts.h"

namespace {

// Prompts that also note what each file dialog was asked with.
class RecordingPrompts : public ScriptedPrompts
{
public:
    // One request for a file name. The parent widget and the selected filter are not kept, so a
    // test can check the kind, caption, folder and filter and nothing else.
    struct Dialog {
        QString kind;
        QString caption;
        QString folder;
        QString filter;
    };
    // The request is noted before the base class answers, so a dialog that ends up cancelled still
    // leaves its entry.
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        dialogs.append({QStringLiteral("save"), caption, folder, filter});
        return ScriptedPrompts::saveFileName(parent, caption, folder, filter, selectedFilter);
    }
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        dialogs.append({QStringLiteral("open"), caption, folder, filter});
        return ScriptedPrompts::openFileName(parent, caption, folder, filter, selectedFilter);
    }
    // Both kinds of dialog share one list in the order they were asked. It is not emptied between
    // triggers, so a test reads the newest entry with last().
    QList<Dialog> dialogs;
};

// A table of the current model with the rows, three regions each.
void setUpTable(AreaTableModel &table, int rows)
{
    table.updateRegionFactory();
    // Version 7 is also what initTestCase() sets. The export test gives its menu version 5
    // instead, so a 5 read back from the manager cannot come from this table.
    table.setVersionType(7, SensorTypeInformation::RV);
    table.setRegionCount(3);
    table.setItemCount(rows);
    // Row 0 is the reference area, as in the area editor's table.
    table.setupReferenceArea(true);
    table.setWarningRange(20000.0);
    table.setMaxRange(20000.0);
}

// The current directory belongs to the whole process, so a test that moves it would affect the
// ones after it. The path is read on construction, so the object has to exist before the first
// change. The destructor puts it back even when a failing QVERIFY or QCOMPARE returns early.
struct CurrentDirectory {
    CurrentDirectory()
        : path(QDir::currentPath())
    {
    }
    ~CurrentDirectory() { QDir::setCurrent(path); }
    QString path;
};

} // namespace

// Each test builds its own menus; what they share is the PluginsManager instance and the process's
// current directory. The prompts object is not passed to the menu: having one alive in the test is
// enough for it to answer the dialogs, so it must be made before the trigger.
class TestAreaSelectorActionMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, and the setting stays in place for all the
    // tests here.
    void initTestCase() { PluginsManager::instance()->setModelAndVersion(0, 7); }

    void actions()
    {
        AreaSelectorActionMenu menu;
        QAction *import = menu.action(AreaSelectorActionMenu::ImportAction);
        QAction *exportAction = menu.action(AreaSelectorActionMenu::ExportAction);
        QVERIFY(import && exportAction);
        // The value 2 names neither action, and the menu must answer it with null, so a caller
        // passing a cast number has to check the pointer.
        QCOMPARE(menu.action(AreaSelectorActionMenu::AreaAction(2)), static_cast<QAction *>(nullptr));
        QCOMPARE(import->text(), QStringLiteral("Import"));
        QCOMPARE(import->toolTip(), QStringLiteral("Import"));
        QCOMPARE(exportAction->text(), QStringLiteral("Export"));
        QCOMPARE(exportAction->toolTip(), QStringLiteral("Export"));
        QVERIFY(import->shortcut().isEmpty() && exportAction->shortcut().isEmpty());
        QVERIFY(!import->icon().isNull() && !exportAction->icon().isNull());
        // Comparing the whole list fixes the order, import before export, and shows that there is
        // no third action.
        QCOMPARE(menu.actions(), (QList<QAction *>{import, exportAction}));
        // Both start disabled; the flag switches both, never the menu widget.
        QVERIFY(!import->isEnabled() && !exportAction->isEnabled());
        menu.setEnabled(true);
        QVERIFY(import->isEnabled() && exportAction->isEnabled());
        menu.setEnabled(false);
        QVERIFY(!import->isEnabled() && !exportAction->isEnabled());
        QVERIFY(menu.isEnabled());
        QVERIFY(menu.fileAreaManager());
        // As a child of the menu, the manager is deleted together with it, so a caller must not
        // keep the pointer longer than the menu.
        QCOMPARE(menu.fileAreaManager()->parent(), &menu);
    }

    // Export proposes "XML file.xml" in the current folder and leaves the chosen file's folder
    // current; the manager gets the version and model stored before.
    void exportThroughTheDialog()
    {
        CurrentDirectory restore;
        // Two separate folders, so the folder the dialog starts in can be told from the one left
        // as current afterwards.
        QTemporaryDir start;
        QTemporaryDir target;
        QVERIFY(start.isValid() && target.isValid());
        QVERIFY(QDir::setCurrent(start.path()));
        AreaTableModel table;
        setUpTable(table, 3);
        AreaSelectorActionMenu menu;
        menu.setAllAreas(&table);
        // No manager has been asked for yet at this point, so the menu has to keep the table,
        // version and model itself and hand them on when the export runs.
        menu.setVersionType(5, SensorTypeInformation::RV);
        menu.setEnabled(true);
        RecordingPrompts prompts;
        const QString chosen = target.filePath(QStringLiteral("zones.xml"));
        // One answer is queued. The export uses it up, which leaves none for the import dialog
        // later in this test.
        prompts.fileAnswers << chosen;
        QSignalSpy exported(&menu, &AreaSelectorActionMenu::xmlFileExported);
        menu.action(AreaSelectorActionMenu::ExportAction)->trigger();

        QCOMPARE(prompts.dialogs.size(), 1);
        QCOMPARE(prompts.dialogs.first().kind, QStringLiteral("save"));
        QCOMPARE(prompts.dialogs.first().caption, QStringLiteral("Save XML file"));
        QCOMPARE(prompts.dialogs.first().folder, QDir::cleanPath(start.path()) + QStringLiteral("/XML file.xml"));
        QCOMPARE(prompts.dialogs.first().filter, QStringLiteral("XML File (*.xml)"));
        // The count is read right after trigger() with no event loop in between, so the export and
        // its signal have to finish inside the call.
        QCOMPARE(exported.count(), 1);
        // The signal alone would not show that anything was written, so the file is looked up as
        // well.
        QVERIFY(QFile::exists(chosen));
        // The system may report the working directory with symbolic links resolved, so the
        // expected path is made canonical before the two are compared.
        QCOMPARE(QDir::currentPath(), QDir(target.path()).canonicalPath());
        QCOMPARE(menu.fileAreaManager()->versionType(), 5);
        QCOMPARE(menu.fileAreaManager()->sensorModel(), SensorTypeInformation::RV);

        // The import dialog then opens in that folder; a cancelled dialog does nothing.
        QSignalSpy areas(&menu, &AreaSelectorActionMenu::allAreasChanged);
        // No answer is left in the queue, which the prompts treat as a cancelled dialog. The
        // request is still recorded, but no areas may arrive.
        menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
        QCOMPARE(prompts.dialogs.size(), 2);
        QCOMPARE(prompts.dialogs.last().kind, QStringLiteral("open"));
        QCOMPARE(prompts.dialogs.last().caption, QStringLiteral("Open XML file"));
        QCOMPARE(prompts.dialogs.last().folder, QDir(target.path()).canonicalPath());
        QCOMPARE(areas.count(), 0);
        QVERIFY(prompts.messages.isEmpty());
    }

    // The results of the manager reach the menu's users in the manager's order, before the
    // trigger returns.
    void importRelaysTheResults()
    {
        CurrentDirectory restore;
        AreaTableModel table;
        setUpTable(table, 4);
        AreaSelectorActionMenu menu;
        menu.setAllAreas(&table);
        menu.setVersionType(7, SensorTypeInformation::RV);
        menu.setEnabled(true);
        RecordingPrompts prompts;
        // One list for all six signals shows their order relative to each other, which a separate
        // spy for each signal would not.
        QStringList order;
        connect(&menu, &AreaSelectorActionMenu::currentAreasUnsupported, this,
                [&](XmlFileHandler::AreaUnsupportErrors e) { order << QStringLiteral("unsupported %1").arg(int(e)); });
        connect(&menu, &AreaSelectorActionMenu::allAreasChanged, this,
                [&](const QVector<QSharedPointer<AreaObject>> &a) { order << QStringLiteral("areas %1").arg(a.size()); });
        connect(&menu, &AreaSelectorActionMenu::xmlFileImported, this, [&] { order << QStringLiteral("imported"); });
        connect(&menu, &AreaSelectorActionMenu::xmlFileNotFound, this, [&] { order << QStringLiteral("notFound"); });
        connect(&menu, &AreaSelectorActionMenu::xmlFileImportErrors, this,
                [&](XmlFileHandler::ImportFailErrors e) { order << QStringLiteral("errors %1").arg(int(e)); });
        connect(&menu, &AreaSelectorActionMenu::xmlFileImportFailed, this, [&] { order << QStringLiteral("failed"); });

        prompts.fileAnswers << QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/rv_area.xml");
        menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
        // The report of unsupported areas does not stop the import: the areas still follow, and
        // the imported signal comes last.
        QCOMPARE(order, QStringList({"unsupported 4", "areas 4", "imported"}));
        QCOMPARE(QDir::currentPath(), QDir(QStringLiteral(ZW_TEST_DATA_DIR "/files/xml")).canonicalPath());

        // The lambdas keep appending to the same list, so it is emptied before each further
        // import.
        order.clear();
        prompts.fileAnswers << QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/wrong_root.xml");
        menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
        // A wrong root element gives the errors signal alone, with neither areas nor the plain
        // failed signal after it.
        QCOMPARE(order, QStringList{"errors 4"});

        order.clear();
        prompts.fileAnswers << QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/mismatched_end.xml");
        menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
        // XML that is not well formed takes the other path: failed, without an error value.
        QCOMPARE(order, QStringList{"failed"});

        order.clear();
        prompts.fileAnswers << QStringLiteral(ZW_TEST_DATA_DIR "/files/xml/nothing here.xml");
        menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
        // The folder exists and just the file is missing, and this is reported as not found rather
        // than as a failed import.
        QCOMPARE(order, QStringList{"notFound"});
        // The menu itself shows nothing.
        QVERIFY(prompts.messages.isEmpty());
    }

    // The file manager is made when it is first asked for or an import or export runs; a
    // manager made then relays each of its results as one made with the menu does, in order.
    void managerMadeOnFirstUseRelaysAsOneMadeAtOnce()
    {
        AreaSelectorActionMenu late;
        AreaSelectorActionMenu early;
        QVERIFY(early.fileAreaManager());
        // findChild() looks without creating anything, so it has to run before
        // late.fileAreaManager() is called for the first time.
        QVERIFY(!late.findChild<FileAreaManager *>());
        // The inner lambdas capture order by reference although it is a reference itself. They are
        // bound to the caller's list and stay valid after this lambda returns, as long as that
        // list lives.
        auto record = [this](AreaSelectorActionMenu &menu, QStringList &order) {
            connect(&menu, &AreaSelectorActionMenu::currentAreasUnsupported, this,
                    [&order](XmlFileHandler::AreaUnsupportErrors e) { order << QStringLiteral("unsupported %1").arg(int(e)); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileImportErrors, this,
                    [&order](XmlFileHandler::ImportFailErrors e) { order << QStringLiteral("errors %1").arg(int(e)); });
            connect(&menu, &AreaSelectorActionMenu::allAreasChanged, this,
                    [&order](const QVector<QSharedPointer<AreaObject>> &a) { order << QStringLiteral("areas %1").arg(a.size()); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileExported, this, [&order] { order << QStringLiteral("exported"); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileExportFailed, this, [&order] { order << QStringLiteral("export failed"); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileImported, this, [&order] { order << QStringLiteral("imported"); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileImportFailed, this, [&order] { order << QStringLiteral("import failed"); });
            connect(&menu, &AreaSelectorActionMenu::xmlFileNotFound, this, [&order] { order << QStringLiteral("not found"); });
        };
        // Signals are public functions in Qt, so the test can emit them on the manager without any
        // file. The vector holds three null pointers, which is enough because the recorder reads
        // its size and not its elements.
        auto emitAll = [](FileAreaManager *manager) {
            emit manager->currentAreasUnsupported(XmlFileHandler::AreaUnsupportErrors(4));
            emit manager->xmlFileImportErrors(XmlFileHandler::ImportFailErrors(2));
            emit manager->allAreasChanged(QVector<QSharedPointer<AreaObject>>(3));
            emit manager->xmlFileExported();
            emit manager->xmlFileExportFailed();
            emit manager->xmlFileImported();
            emit manager->xmlFileImportFailed();
            emit manager->xmlFileNotFound();
        };
        QStringList lateOrder;
        QStringList earlyOrder;
        // The connections to late are made before it has a manager. Its results can reach them
        // only if the menu wires up the manager when it makes it.
        record(late, lateOrder);
        record(early, earlyOrder);
        FileAreaManager *manager = late.fileAreaManager();
        QVERIFY(manager);
        // Asking again must return the same object; a second manager would have its own state and
        // its own connections.
        QCOMPARE(late.fileAreaManager(), manager);
        QCOMPARE(late.findChildren<FileAreaManager *>().size(), 1);
        QCOMPARE(manager->parent(), &late);
        emitAll(manager);
        emitAll(early.fileAreaManager());
        QCOMPARE(lateOrder, earlyOrder);
        // Comparing the two lists with each other would also pass if both were empty or wrong in
        // the same way, so the sequence is spelled out too.
        QCOMPARE(lateOrder, QStringList({"unsupported 4", "errors 2", "areas 3", "exported", "export failed",
                                         "imported", "import failed", "not found"}));
        QCOMPARE(manager->findChildren<ProjectManager *>().size(),
                 early.fileAreaManager()->findChildren<ProjectManager *>().size());
    }

    // Neither setAllAreas() nor setEnabled(true) is called here; the failure has to be reported
    // all the same, once and without an exported signal.
    void exportFailureIsRelayed()
    {
        CurrentDirectory restore;
        QTemporaryDir dir;
        AreaSelectorActionMenu menu;
        RecordingPrompts prompts;
        // The folder of the chosen name does not exist: the dialog's folder cannot become current.
        prompts.fileAnswers << dir.filePath(QStringLiteral("gone/areas.xml"));
        QSignalSpy failed(&menu, &AreaSelectorActionMenu::xmlFileExportFailed);
        QSignalSpy exported(&menu, &AreaSelectorActionMenu::xmlFileExported);
        menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(exported.count(), 0);
    }

    // The stale texts show that the event handler sets them again, since the texts from the
    // constructor would pass unnoticed. The test installs no translator, so the source texts are
    // expected back.
    void languageChangeSetsTheTextsAgain()
    {
        AreaSelectorActionMenu menu;
        QAction *import = menu.action(AreaSelectorActionMenu::ImportAction);
        import->setText(QStringLiteral("stale"));
        import->setToolTip(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack and the texts can be checked on the next line.
        QCoreApplication::sendEvent(&menu, &change);
        QCOMPARE(import->text(), QStringLiteral("Import"));
        QCOMPARE(import->toolTip(), QStringLiteral("Import"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestAreaSelectorActionMenu)
#include "tst_areaselectoractionmenu.moc"
