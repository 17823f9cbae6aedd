/*
 * Builds real main windows, closes them and builds new ones to check what they read from and write
 * to the settings file, then emits the pages' signals by hand to check how the window passes them
 * on. A settings case writes keys through a short-lived QSettings, starts a window and compares
 * the edition, monitor and report pages and the PluginsManager singleton with the expected values.
 * The singleton, the settings file and the process's current folder are shared by the cases, so
 * init() removes the file and cleanup() returns to the first folder. Windows live in inner scopes
 * where a case needs their closing to have written the file before it is read again.
 */
#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/mainwindow/mainwindow.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "app/welcome/welcomewindowwidget.h"
#include "files/common/settingsfile.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionfactory.h"
#include "model/areas/areatablemodel.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "areas/canvas/plotareaform.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "monitortestsupport.h"
#include "windowtestsupport.h"
#include "workflow/sensoreditionwidget.h"

#include <QPushButton>

#include "scriptedprompts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>

// The window's stored preferences in "Settings.ini" and the wiring between its pages.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private:
    // The current folder as it was before the first test. Windows and test bodies both change the
    // current folder, so it is captured once and serves as the place to return to.
    QString m_startFolder;

    // The name is the action's object name. findChild() gives null when nothing matches, and the
    // callers use the result directly, so the name must match exactly.
    static QAction *action(MainWindow &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

    // Stores the model and version the next window starts with.
    static void storeModelAndVersion(int model, int version)
    {
        // This local object writes its pending values when it is destroyed at the end of the
        // function, so a window built after the call finds them in the file.
        QSettings stored(settingsFilePath(), QSettings::IniFormat);
        stored.setValue("ModelSelection", model);
        stored.setValue("VersionSelection", version);
    }

    // Asks the profile itself which model replaces an unusable pair, so no fallback number is
    // written into the tests. The validation corrects its arguments in place; here they are the
    // function's own copies, and the caller's numbers stay as they were.
    static int expectedModel(int model, int version)
    {
        PluginsManager::instance()->validateModelAndVersion(model, version);
        return model;
    }

private slots:
    void initTestCase()
    {
        // Qt derives default settings and data locations from these two names, so they are set
        // before the first window exists.
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        m_startFolder = QDir::currentPath();
        WindowTestSupport::listNoPorts();
    }

    // Qt Test runs this before each test function and again before each data row, so a row starts
    // without stored preferences and writes the ones it needs. It does not run between two windows
    // of one test, which lets the second window read what the first one left.
    void init()
    {
        QFile::remove(settingsFilePath());
    }

    // Runs after a failed row as well, so a folder made current by a window or a test body does
    // not change how the next row resolves relative paths.
    void cleanup()
    {
        QDir::setCurrent(m_startFolder);
    }

    void firstRunDefaults()
    {
        // Declared before the window, so it is in place while the window starts and is destroyed
        // after it. The final check on its messages therefore covers the start as well.
        ScriptedPrompts prompts;
        MainWindow window;
        auto *edition = window.findChild<SensorEditionWidget *>();
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        QVERIFY(window.isSerialDefault());
        QVERIFY(action(window, "actionSerial_connection")->isChecked());
        QVERIFY(!action(window, "actionEthernet_connection")->isChecked());
        QCOMPARE(edition->plotZoomLevel(), 50);
        QCOMPARE(monitor->zoomLevel(), 50);
        QCOMPARE(edition->plotRotation(), 0.0);
        QVERIFY(!edition->isPlotFlipped());
        // Model 0 and version 1 are only the starting request. The validation may change either
        // number, so the profile and both selectors are compared with what comes back, not with 0
        // and 1.
        int model = 0;
        int version = 1;
        PluginsManager::instance()->validateModelAndVersion(model, version);
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), version);
        QCOMPARE(window.findChild<ModelSelectionWidget *>(QStringLiteral("ModelSelectionWidget"))->currentValue(), model);
        QCOMPARE(window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"))->currentValue(),
                 version);
        QVERIFY(prompts.messages.isEmpty());
    }

    // The values are stored as text, as a hand-edited file would hold them. "nan" and "inf" do
    // convert to a double, so a check that the conversion worked would not stop them; 360 is the
    // first value past the top of the range, and -0.5 lies just below its bottom.
    void unusableRotationStartsUnturned_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not a number") << "nan";
        QTest::newRow("infinite") << "inf";
        QTest::newRow("far beyond a turn") << "1e300";
        QTest::newRow("far below zero") << "-1e300";
        QTest::newRow("a whole turn") << "360";
        QTest::newRow("below zero") << "-0.5";
    }

    // A rotation in "Settings.ini" that the canvas cannot show (its dial turns from 0 up to
    // 360 degrees) counts as absent: every page starts unturned.
    void unusableRotationStartsUnturned()
    {
        QFETCH(QString, stored);
        {
            // The scope ends before the window is built, because the destructor of QSettings is
            // what brings the value into the file.
            QSettings file(settingsFilePath(), QSettings::IniFormat);
            file.setValue("SensorRotation", stored);
        }
        MainWindow window;
        auto *edition = window.findChild<SensorEditionWidget *>();
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        auto *report = window.findChild<ReportWidget *>();
        // The three pages each report a rotation of their own, so one page that took the stored
        // value unchecked would fail here even if the others start at 0.
        for (double rotation : { edition->plotRotation(), monitor->plotForm()->sensorRotation(), report->sensorRotation() })
            QCOMPARE(rotation, 0.0);
    }

    // The first window is given values that differ from the first-run defaults and is then
    // destroyed; the file is examined, and a second window must come up with the same values. The
    // ten keys are those of the list below without the two detection colours.
    void tenKeysSurviveARestart()
    {
        QTemporaryDir folder;
        int version = -1;
        {
            MainWindow window;
            auto *edition = window.findChild<SensorEditionWidget *>();
            // The zoom levels differ from each other (30 and 70) and from the default 50, so
            // swapped keys would show. Rotation and flip are set on the edition page alone, yet
            // are expected on all three pages after the restart; 12.5 would also reveal a rotation
            // cut to a whole number.
            window.findChild<SensorMonitorWidget *>()->setZoomLevel(30);
            edition->setZoomLevel(70);
            edition->setSensorRotation(12.5);
            edition->setSensorFlipped(true);
            action(window, "actionEthernet_connection")->setChecked(true);
            action(window, "actionSerial_connection")->setChecked(false);
            version = PluginsManager::instance()->versionType();
            // The folder is changed last, while the window still lives, because the path expected
            // after the restart is the one current when the window closes.
            QDir::setCurrent(folder.path());
        }
        // Moves away again, so that the last check passes only if the second window itself makes
        // the stored folder current.
        QDir::setCurrent(m_startFolder);
        const QSettings stored(settingsFilePath(), QSettings::IniFormat);
        // Sorted so that the comparison does not depend on the order in which QSettings lists its
        // keys.
        QStringList keys = stored.allKeys();
        keys.sort();
        // The plot panel of the monitor page keeps its detection colours beside them.
        QCOMPARE(keys, QStringList({ "CurrentPath", "DetectProColor", "DetectWraColor", "EditionZoomLevel",
                                     "MainWindowGeometry", "MainWindowState",
                                     "ModelSelection", "MonitorZoomLevel", "SensorFlipped", "SensorRotation",
                                     "SerialConnectionDefault", "VersionSelection" }));
        // Compared as text, since the INI format holds a boolean as the word "false" and a freshly
        // opened file gives back that word.
        QCOMPARE(stored.value("SerialConnectionDefault").toString(), QStringLiteral("false"));

        MainWindow window;
        auto *edition = window.findChild<SensorEditionWidget *>();
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        auto *report = window.findChild<ReportWidget *>();
        QCOMPARE(edition->plotZoomLevel(), 70);
        QCOMPARE(monitor->zoomLevel(), 30);
        for (double rotation : { edition->plotRotation(), monitor->plotForm()->sensorRotation(), report->sensorRotation() })
            QCOMPARE(rotation, 12.5);
        QVERIFY(edition->isPlotFlipped() && monitor->plotForm()->isSensorFlipped() && report->isSensorFlipped());
        QVERIFY(!window.isSerialDefault());
        QVERIFY(action(window, "actionEthernet_connection")->isChecked());
        QCOMPARE(PluginsManager::instance()->versionType(), version);
        // The canonical path resolves symbolic links. A temporary folder may be reached through
        // one, while the current folder is reported with the link resolved.
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    }

    // A project named on the command line by a relative name is the one below the folder the
    // program was started in, although the stored current folder was made current meanwhile:
    // the import dialog names it by its whole path, its folder becomes current, and importing
    // opens it.
    void relativeCommandLineFileOpensFromTheStartFolder()
    {
        // Two separate folders make the two readings of the relative name differ: below "start"
        // the project exists, while below "stored" there is no "projects" folder at all.
        QTemporaryDir start;
        QTemporaryDir stored;
        QVERIFY(QDir(start.path()).mkpath(QStringLiteral("projects")));
        const QString project = start.path() + QStringLiteral("/projects/rv-2.rwm");
        QVERIFY(QFile::copy(QStringLiteral(ZW_TEST_DATA_DIR "/app/resave/rv-2.rwm"), project));
        {
            QSettings file(settingsFilePath(), QSettings::IniFormat);
            file.setValue("CurrentPath", stored.path());
        }
        // Has to come before the window is built, as the window leaves this folder for the stored
        // one during its start and must resolve the name against the earlier one.
        QVERIFY(QDir::setCurrent(start.path()));
        ScriptedPrompts prompts;
        MainWindow window;
        // Confirms that the window really moved to the stored folder. Without that move, resolving
        // the name against the current folder would give the right file too, and the test would
        // prove nothing.
        QCOMPARE(QDir::currentPath(), QDir(stored.path()).canonicalPath());
        ImportModelSelectorWidget *selector = window.importModelSelector();
        // The list has the shape of a program's arguments: the first entry stands for the
        // program's name, the second is the file to open.
        window.openCommandLineFile({ "zonewright", "projects/rv-2.rwm" });
        QVERIFY(selector->isVisible());
        QVERIFY(QFileInfo(selector->path()).isAbsolute());
        QCOMPARE(QFileInfo(selector->path()).canonicalFilePath(), QFileInfo(project).canonicalFilePath());
        QCOMPARE(QDir::currentPath(), QDir(start.path() + QStringLiteral("/projects")).canonicalPath());
        QCOMPARE(selector->fileKind(), 1);

        QTest::mouseClick(selector->findChild<QPushButton *>(QStringLiteral("importButton")), Qt::LeftButton);
        // Keeps the event loop running until the dialog is hidden or the time limit passes, so the
        // import need not finish within the click itself.
        QTRY_VERIFY(!selector->isVisible());
        QCOMPARE(QFileInfo(window.currentProjectFile()).canonicalFilePath(), QFileInfo(project).canonicalFilePath());
        QVERIFY2(window.windowTitle().endsWith(QStringLiteral(" -rv-2.rwm ")), qPrintable(window.windowTitle()));
        // Only this message is ruled out; others may have been recorded, and the whole list is
        // printed on failure to show which.
        QVERIFY2(!prompts.messageTexts().contains(QStringLiteral("Project could not be opened.")),
                 qPrintable(prompts.messageTexts().join(QLatin1Char('|'))));
        QVERIFY(QFileInfo(window.currentProjectFile()).isAbsolute());
    }

    // Closing a window whose version selector has no selection must leave the stored version
    // alone. The file starts with version 3, the selector is emptied to -1, and after the close
    // the file must still say 3 and not -1.
    void versionKeptWithoutSelection()
    {
        {
            QSettings stored(settingsFilePath(), QSettings::IniFormat);
            stored.setValue("VersionSelection", 3);
        }
        {
            MainWindow window;
            // An empty version list leaves the selector nothing to select, even though a default
            // of 0 is named, hence the -1 expected below.
            window.setupVersionList(QJsonObject({ { "widget_type", "combobox" },
                                                  { "versions", QJsonArray() },
                                                  { "default_version", 0 } }));
            QCOMPARE(window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"))->currentValue(),
                     -1);
        }
        const QSettings stored(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(stored.value("VersionSelection").toInt(), 3);
        // The key was not in the file at the start of the test, so its presence shows that the
        // window did store its preferences and that the version was kept on purpose rather than
        // because nothing was written.
        QVERIFY(stored.contains("ModelSelection"));
    }

    void unlistedModelFallsBackToTheDefault()
    {
        storeModelAndVersion(99, 77);
        MainWindow window;
        const int model = expectedModel(99, 77);
        // Guards the comparison that follows: if 99 were accepted as a model, that comparison
        // would hold without a fallback having taken place.
        QVERIFY(model != 99);
        QCOMPARE(PluginsManager::instance()->model(), model);
        // The version is checked only for belonging to the model fallen back to, since 77 does not
        // say which of the valid ones should be chosen.
        QVERIFY(window.validVersions().contains(PluginsManager::instance()->versionType()));
    }

    void pagesHoldTheScannerOfTheStoredModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::newRow("RV 2.4") << 0 << 7;
        QTest::newRow("MZC 1.0") << 1 << 0;
        QTest::newRow("RVA 1.1") << 2 << 1;
    }

    // The report and monitor pages are given the scanner once the stored model is current:
    // after the start they hold the window's scanner, whose record is the stored model's.
    void pagesHoldTheScannerOfTheStoredModel()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        storeModelAndVersion(model, version);
        ScriptedPrompts prompts;
        MainWindow window;
        // Makes sure the stored pair was accepted. After a fallback to another model, the later
        // checks would describe the wrong scanner.
        QCOMPARE(PluginsManager::instance()->model(), model);
        SafetySensor *sensor = window.sensor();
        QVERIFY(sensor);
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        auto *report = window.findChild<ReportWidget *>();
        // These compare pointers: the pages must hold the window's own scanner object, not another
        // one with equal contents.
        QCOMPARE(monitor->sensor(), sensor);
        QCOMPARE(report->sensor(), sensor);

        // The stored model's definitions, not the first model's, filled the record they read.
        int maxAreas = -1;
        // The definitions are a list of name and value objects, so the limit is found by searching
        // for its name. The start value -1 stays if the entry is absent, and the check after the
        // loop then stops the test instead of comparing with a meaningless number.
        for (const QJsonValue &entry : PluginsManager::instance()->information()) {
            const QJsonObject object = entry.toObject();
            if (object.value("name").toString() == QLatin1String("max_areas"))
                maxAreas = object.value("value").toInt();
        }
        QVERIFY(maxAreas > 0);
        QCOMPARE(sensor->plxInformation()->maxAreas(), maxAreas);
        // The scanner's table: the selected pair's, or the handle's own for a model without a link.
        QCOMPARE(monitor->areaModel(), sensor->areaModel() ? sensor->areaModel() : sensor->ownAreaModel());
        QVERIFY(prompts.messages.isEmpty());
    }

    // A nextModel of -1 means that no model change follows the start. The last two rows switch
    // between models 0 and 2 in both directions, so a table left over from the previous model
    // would show either way.
    void scannerAreaTableEndsAsWhenSizedFirst_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("nextModel");
        QTest::newRow("RV type 7") << 0 << 7 << -1;
        QTest::newRow("MZC type 0") << 1 << 0 << -1;
        QTest::newRow("RVA type 1") << 2 << 1 << -1;
        QTest::newRow("RV type 1, then RVA") << 0 << 1 << 2;
        QTest::newRow("RVA type 1, then RV") << 2 << 1 << 0;
    }

    // The scanner's own area table, after the start and after a later model change, is the
    // one the monitor page makes when it sizes the table to the scanner's areas at each
    // hand-over before the new model cuts it back: compared field by field with a scanner
    // taken through those steps beside the window.
    void scannerAreaTableEndsAsWhenSizedFirst()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, nextModel);
        storeModelAndVersion(model, version);
        ScriptedPrompts prompts;
        MainWindow window;
        PluginsManager *profile = PluginsManager::instance();
        const auto *models = window.findChild<ModelSelectionWidget *>(QStringLiteral("ModelSelectionWidget"));
        const auto *versions = window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"));
        // Per hand-over: the profile's pair, whose definitions describe the scanner, and the
        // selectors' pair, which the window gives the scanner.
        struct Step {
            int model, version, selectedModel, selectedVersion;
        };
        // Recorded right after the start, because a model change overwrites both the profile's and
        // the selectors' numbers. Rows without a change replay this one step; the others replay
        // two.
        QVector<Step> steps{{profile->model(), profile->versionType(), models->currentValue(), versions->currentValue()}};
        if (nextModel >= 0) {
            // The test does not fix the version that results. The step appended below takes
            // whichever pair the profile and the selectors hold after the change.
            window.applyModelAndVersion(nextModel, -1);
            QCOMPARE(profile->model(), nextModel);
            steps.append({profile->model(), profile->versionType(), models->currentValue(), versions->currentValue()});
        }
        SafetySensor *sensor = window.sensor();
        QVERIFY(sensor);

        // A monitor page separate from the window's, with a main window and a menu of its own to
        // build its docks in. The host takes ownership of the page when it becomes the central
        // widget, so nothing here deletes it.
        QMainWindow host;
        QMenu menu;
        auto *page = new SensorMonitorWidget;
        host.setCentralWidget(page);
        page->createDocks(&host, &menu);
        SafetySensor reference;
        for (const Step &step : steps) {
            // The order matters. The profile is made current first, because the name and
            // definitions read next are those of its current pair; the record is cleared so that
            // limits of the previous step do not remain; the hand-over then sizes the table and
            // the version change cuts it back. The profile is shared with the window under test,
            // and the last step leaves it at the pair the window had chosen.
            profile->setModelAndVersion(step.model, step.version);
            reference.plxInformation()->clear();
            reference.plxInformation()->addDefinitions(profile->productName(), profile->information());
            page->setSensor(&reference);
            // More than one row proves that the hand-over enlarged the table, so the single row
            // expected at the end comes from cutting it back and not from a table that was never
            // sized.
            QVERIFY(reference.ownAreaModel()->rowCount() > 1);
            reference.setVersionType(step.selectedVersion, SensorTypeInformation::SensorModel(step.selectedModel));
        }
        const PlxInformation *scanner = sensor->plxInformation();
        const PlxInformation *described = reference.plxInformation();
        // The limits are compared before the tables, so that a difference between the two records
        // is reported as such and not as a puzzling difference in the area table.
        QCOMPARE(described->maxAreas(), scanner->maxAreas());
        QCOMPARE(described->maxRegions(), scanner->maxRegions());
        QCOMPARE(described->minRange(), scanner->minRange());
        QCOMPARE(described->areaMaxRange(), scanner->areaMaxRange());
        QCOMPARE(reference.areaRangePath(), sensor->areaRangePath());

        QCOMPARE(sensor->ownAreaModel()->rowCount(), 1);
        QCOMPARE(describeAreaTable(*sensor->ownAreaModel()), describeAreaTable(*reference.ownAreaModel()));
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        QCOMPARE(monitor->sensor(), sensor);
        // The scanner's table: the selected pair's, or the handle's own for a model without a link.
        QCOMPARE(monitor->areaModel(), sensor->areaModel() ? sensor->areaModel() : sensor->ownAreaModel());
        QCOMPARE(monitor->sensorAreas().size(), page->sensorAreas().size());
        QVERIFY(prompts.messages.isEmpty());
    }

    void geometryAndDocksRestored_data()
    {
        QTest::addColumn<bool>("leftOnTheMonitorPage");
        QTest::newRow("closed on the monitor page") << true;
        QTest::newRow("closed on the welcome page") << false;
    }

    // The size comes back, and so does what the monitor mode shows of its panels: the log
    // panel closed by its title bar stays closed after a restart, wherever the window was left.
    void geometryAndDocksRestored()
    {
        QFETCH(bool, leftOnTheMonitorPage);
        // Lists the visible panels in a fixed order, so results compare as plain lists. A child of
        // a hidden window counts as not visible, so the window must be shown before this is
        // called.
        const auto openDocks = [](MainWindow &window) {
            QStringList names;
            for (const char *name : { "treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock" }) {
                if (window.findChild<QDockWidget *>(QLatin1String(name))->isVisible())
                    names << QLatin1String(name);
            }
            return names;
        };
        QSize size;
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.switchToMonitoringMode(false);
            QCOMPARE(openDocks(window), QStringList({ "treeDock", "logTableDock", "plotVisiblePanelDock" }));
            auto *log = window.findChild<QDockWidget *>(QStringLiteral("logTableDock"));
            // Qt itself gives the close button of a dock's title bar this object name. Clicking it
            // takes the same path as a user closing the panel.
            QTest::mouseClick(log->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton")),
                              Qt::LeftButton);
            QCOMPARE(openDocks(window), QStringList({ "treeDock", "plotVisiblePanelDock" }));
            // The window is enlarged so that its size differs from the one it opened with. The
            // size is read back afterwards, because the layout or the screen may not grant exactly
            // 40 by 30 more.
            window.resize(window.size() + QSize(40, 30));
            size = window.size();
            // On the welcome page the panels are all hidden. This row checks that closing there
            // does not store them as closed by the user, which would lose the tree and plot panels
            // at the next start.
            if (!leftOnTheMonitorPage) {
                window.switchToWelcomeWindow();
                QCOMPARE(openDocks(window), QStringList());
            }
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), size);
        // No panel is visible at this point, but a dock keeps its area while hidden, so the
        // restored layout can be checked before the monitor page is opened.
        for (const char *name : { "treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock" }) {
            auto *dock = window.findChild<QDockWidget *>(QLatin1String(name));
            QVERIFY2(dock, name);
            QCOMPARE(window.dockWidgetArea(dock), Qt::RightDockWidgetArea);
        }
        // Off the monitor page no panel shows; on it the ones left open come back.
        QCOMPARE(openDocks(window), QStringList());
        window.switchToMonitoringMode(false);
        QCOMPARE(openDocks(window), QStringList({ "treeDock", "plotVisiblePanelDock" }));
        // The log panel was restored as closed, so triggering its toggle opens it. This shows that
        // the panel is still usable after the restart and not merely missing.
        window.findChild<QDockWidget *>(QStringLiteral("logTableDock"))->toggleViewAction()->trigger();
        QCOMPARE(openDocks(window), QStringList({ "treeDock", "logTableDock", "plotVisiblePanelDock" }));
    }

    // The undamaged row is the control: its moved dock must be restored, which shows that the
    // right-hand position in the other two rows results from the damaged number and not from a
    // layout that is ignored in general.
    void damagedDockLayoutIsLeftAsBuilt_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("areaNumber");
        QTest::newRow("layout as written") << false << 0;
        QTest::newRow("dock area number far above the four areas") << true << 0x3fffffff;
        QTest::newRow("dock area number far below the four areas") << true << -0x3fffffff;
    }

    // A hand-edited or damaged window layout in "Settings.ini" starts the window with its docks
    // as built; the other preferences of the file still apply.
    void damagedDockLayoutIsLeftAsBuilt()
    {
        QFETCH(bool, damaged);
        QFETCH(int, areaNumber);
        QByteArray state;
        {
            ScriptedPrompts prompts;
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Moves the tree dock away from the right side, where it is built, so that a restored
            // layout and an untouched one can be told apart. It also makes the left area, number
            // 0, the first one in the saved bytes.
            window.addDockWidget(Qt::LeftDockWidgetArea, window.findChild<QDockWidget *>(QStringLiteral("treeDock")));
            state = window.saveState(0);
        }
        // The layout: the version marker 0xff and the version (two 32-bit numbers), the dock
        // marker 0xfd, the number of dock areas, then the first area's number.
        QDataStream layout(state);
        // The widths of these variables must match the saved bytes: four numbers of 4 bytes, with
        // a single byte for the dock marker after the second. Another type would shift each value
        // read after it.
        int versionMarker = 0;
        int version = -1;
        quint8 dockMarker = 0;
        int areas = 0;
        int firstArea = -1;
        layout >> versionMarker >> version >> dockMarker >> areas >> firstArea;
        // These checks confirm the expected byte order before a byte is changed. If the format
        // were different, the replacement below would damage something other than the area number.
        QCOMPARE(versionMarker, 0xff);
        QCOMPARE(version, 0);
        QCOMPARE(dockMarker, quint8(0xfd));
        QVERIFY(areas >= 1);
        QCOMPARE(firstArea, 0);
        if (damaged) {
            QByteArray number;
            QDataStream(&number, QIODevice::WriteOnly) << areaNumber;
            // The two version numbers take 8 bytes, the dock marker 1 and the number of areas 4,
            // so the first area's number starts at 8 + 1 + 4 = 13. Four bytes replace four, so the
            // rest of the layout keeps its place.
            state.replace(13, 4, number);
        }
        {
            QSettings stored(settingsFilePath(), QSettings::IniFormat);
            // Written after the first window is gone, so that this state replaces the one stored
            // when it closed. The connection preference is set to the opposite of its default, to
            // show that the file's other keys are still read when the layout is refused.
            stored.setValue("MainWindowState", state);
            stored.setValue("SerialConnectionDefault", false);
        }

        ScriptedPrompts prompts;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tree = window.findChild<QDockWidget *>(QStringLiteral("treeDock"));
        QCOMPARE(window.dockWidgetArea(tree), damaged ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
        QVERIFY(action(window, "actionEthernet_connection")->isChecked());
        QVERIFY(!action(window, "actionSerial_connection")->isChecked());
        QVERIFY(prompts.messages.isEmpty());
    }

    // ---- wiring ----

    void rotationAndFlipAreMirrored()
    {
        MainWindow window;
        auto *edition = window.findChild<SensorEditionWidget *>();
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        auto *report = window.findChild<ReportWidget *>();
        // Signals are public, so the test emits them in the page's name. That checks the window's
        // connections alone, without the page's own controls; the emitting page is not expected to
        // change, and only the other two are compared.
        emit edition->sensorRotationChanged(45);
        emit edition->sensorFlipped(true);
        QCOMPARE(monitor->plotForm()->sensorRotation(), 45.0);
        QCOMPARE(report->sensorRotation(), 45.0);
        QVERIFY(monitor->plotForm()->isSensorFlipped() && report->isSensorFlipped());
        // The second round starts from the monitor page with a new angle and the opposite flip, so
        // the edition and report pages must follow again and cannot pass on values left from the
        // first round.
        emit monitor->sensorRotationChanged(90);
        emit monitor->sensorFlipped(false);
        QCOMPARE(edition->plotRotation(), 90.0);
        QCOMPARE(report->sensorRotation(), 90.0);
        QVERIFY(!edition->isPlotFlipped() && !report->isSensorFlipped());
    }

    // The player's recording names its scanner: the status line and the current pair follow.
    void playerFileReachesTheWindow()
    {
        MainWindow window;
        auto *monitor = window.findChild<SensorMonitorWidget *>();
        PluginsManager *profile = PluginsManager::instance();
        // Chooses a model that is certainly not the current one: 0 if the profile is at 2,
        // otherwise 2. Without a real change the comparison after the signal would hold by itself.
        const int model = profile->model() == 2 ? 0 : 2;
        emit monitor->sensorModelNameChanged(QStringLiteral("RV-X"));
        emit monitor->versionTypeNameChanged(QStringLiteral("2.4"));
        emit monitor->serialNumberChanged(QStringLiteral("SN42"));
        // Takes the first label among the status bar's children, so the check depends on the
        // scanner's label being created before any other there.
        const QString status = window.statusBar()->findChildren<QLabel *>().first()->text();
        QVERIFY2(status.contains(QStringLiteral("RV-X")) && status.contains(QStringLiteral("2.4"))
                     && status.contains(QStringLiteral("SN42")),
                 qPrintable(status));
        emit monitor->sensorModelChanged(SensorTypeInformation::SensorModel(model));
        QCOMPARE(profile->model(), model);
        // Looks for a valid version other than the current one and keeps the last found. The list
        // is asked for after the model change, so it belongs to the new model; -1 remains if there
        // is no alternative, and the test stops there.
        int other = -1;
        for (int version : window.validVersions()) {
            if (version != profile->versionType())
                other = version;
        }
        QVERIFY(other >= 0);
        emit monitor->versionTypeChanged(other);
        QCOMPARE(profile->versionType(), other);
        // Choosing a version must not move the profile back to the model it had before the
        // signals.
        QCOMPARE(profile->model(), model);
    }

    // The welcome page's New, Open and template requests run the window's commands, unasked.
    void welcomePageCommands()
    {
        ScriptedPrompts prompts;
        MainWindow window;
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        auto *edition = window.findChild<SensorEditionWidget *>();
        auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"));
        // Puts an edit into the general page, so that New has something to discard. The clean
        // editor and the empty message list afterwards show that it was discarded without a
        // question.
        WindowTestSupport::editGeneralPage(edition, QStringLiteral("Installer"));
        emit welcome->newButtonClicked();
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!edition->isEditorDirty());
        QVERIFY(prompts.messages.isEmpty());

        // The answer is queued for the file dialog. An empty queue afterwards shows that Open
        // really asked for a file.
        prompts.fileAnswers << QStringLiteral("/nonexistent/none.rwm");
        emit welcome->openProject();
        QVERIFY(prompts.fileAnswers.isEmpty());

        emit welcome->templateFileOpened(QJsonObject({ { "path", "missing.tpl" } }));
        // A count of one also tells that the missing project above raised no message, and that the
        // template request raised just its own.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text, QStringLiteral("Template file could not be opened."));

        emit welcome->ipAddressError();
        QCOMPARE(prompts.messages.last().text, QStringLiteral("The application could not connect to the sensor."));
    }

    // The buttons are clicked in the order given. The general row goes to the function step first,
    // so that coming back to the general step is a real change of page; the selectors are expected
    // to be locked only at the confirm and transmit steps.
    void editionStepsGateTheSelectors_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("general") << QStringList{"functionButton", "generalButton"} << true;
        QTest::newRow("function") << QStringList{"functionButton"} << true;
        QTest::newRow("area") << QStringList{"functionButton", "editionButton"} << true;
        QTest::newRow("confirm") << QStringList{"functionButton", "editionButton", "confirmButton"} << false;
        QTest::newRow("transmit") << QStringList{"transmitButton"} << false;
    }

    void editionStepsGateTheSelectors()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, enabled);
        ScriptedPrompts prompts;
        MainWindow window;
        auto *edition = window.findChild<SensorEditionWidget *>();
        // Areas the Confirm step accepts.
        RegionFactory factory;
        edition->setAllAreas(WindowTestSupport::drawnConfiguration(&factory));
        // A disabled button ignores mouse clicks, and the transmit row goes straight to that step
        // without passing through the ones before it.
        edition->setArrowTransmitEnabled(true);
        for (const QString &name : clicks)
            QTest::mouseClick(WindowTestSupport::stepButton(edition, qPrintable(name)), Qt::LeftButton);
        // A message here would mean that a step objected to the configuration, and the state of
        // the tool bars would then not be that of the step named by the row.
        QCOMPARE(prompts.messages.size(), 0);
        QCOMPARE(window.findChild<QToolBar *>(QStringLiteral("versionToolBar"))->isEnabled(), enabled);
        QCOMPARE(window.findChild<QToolBar *>(QStringLiteral("modelToolBar"))->isEnabled(), enabled);
    }

    void failedTransmissionRestoresTheCloseButton()
    {
        MainWindow window;
        // Takes the close button away beforehand, so that its return can only come from the
        // handling of the failure signal.
        window.setWindowFlags(window.windowFlags() & ~Qt::WindowCloseButtonHint);
        emit window.findChild<SensorEditionWidget *>()->transmissionFailed();
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        // Changing window flags hides a widget, and this window was never shown by the test, so
        // being visible means that the handler showed it after restoring the flag.
        QVERIFY(window.isVisible());
        QCOMPARE(window.findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(), 0);
    }

    // Connect follows the connection once a serial device is chosen, else the panel's flag; the
    // panel of the other interface changes nothing.
    void connectFollowsTheSelectedPanel()
    {
        MainWindow window;
        QAction *connectAction = action(window, "actionConnect");
        QAction *disconnectAction = action(window, "actionDisconnect");
        // The panels of the connection tool bar (the welcome page has panels of its own).
        auto *bar = window.findChild<QToolBar *>(QStringLiteral("connectionToolBar"));
        auto *serial = bar->findChild<SerialConnectionWidget *>();
        auto *ethernet = bar->findChild<EthernetConnectionWidget *>();
        QVERIFY(serial && ethernet);
        // A hidden action never reports itself enabled; shown, it tells what the window set.
        connectAction->setVisible(true);
        disconnectAction->setVisible(true);
        // Both actions start disabled, so each enabled state found below is the result of a signal
        // or of the device list.
        QVERIFY(!connectAction->isEnabled() && !disconnectAction->isEnabled());

        // Without a device the action simply follows the panel's flag, on and then off. Once a
        // device is listed, the same flag "false" leaves Connect enabled, because the state of the
        // connection then decides.
        serial->setDeviceList({});
        emit serial->connectButtonEnabled(true);
        QVERIFY(connectAction->isEnabled());
        emit serial->connectButtonEnabled(false);
        QVERIFY(!connectAction->isEnabled());
        serial->setDeviceList({ QStringLiteral("/dev/ttyFAKE0") });
        emit serial->connectButtonEnabled(false);
        QVERIFY(connectAction->isEnabled());
        // The panel's flag alone does not enable Disconnect, even with a device listed.
        emit serial->disconnectButtonEnabled(true);
        QVERIFY(!disconnectAction->isEnabled());

        // The serial interface is still selected, so the Ethernet panel's "false" must not switch
        // Connect off.
        emit ethernet->connectButtonEnabled(false);
        QVERIFY(connectAction->isEnabled());
        // trigger() acts like a click by the user and emits the action's triggered signal, which
        // setChecked() would not do. From here the roles are reversed: the serial panel's "true"
        // is ignored, and the Ethernet panel's flag decides.
        action(window, "actionEthernet_connection")->trigger();
        emit ethernet->connectButtonEnabled(false);
        QVERIFY(!connectAction->isEnabled());
        emit serial->connectButtonEnabled(true);
        QVERIFY(!connectAction->isEnabled());
        emit ethernet->connectButtonEnabled(true);
        QVERIFY(connectAction->isEnabled());
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The
// include after it brings in the generated meta-object code, which is needed because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
