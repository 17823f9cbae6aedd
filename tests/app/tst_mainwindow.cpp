/*
 * Checks the main window from outside through Qt Test: it builds real windows, finds their
 * actions, menus and panels by object name, and compares what they show or emit with fixed
 * expectations. The helpers at the top turn JSON literals into arrays and flatten a widget tree
 * into comparable lines of text. Stored settings are the state that could leak between tests, so
 * they are cleared before each test row, and a test that wants a stored language writes it before
 * building its window. Message boxes and opened documents are observed through a scripted prompts
 * object that is set up before the window.
 */
#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "app/startup/splashscreen.h"
#include "app/welcome/welcomewindowwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QTextEdit>
#include <QTabBar>
#include <QLineEdit>
#include <QGroupBox>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Input that does not parse, or whose top level is not an array, yields an empty array without any
// error. A typing slip in a test's literal therefore behaves like "no templates" instead of
// failing here.
QJsonArray array(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Keeps the order of the actions. A separator normally contributes an empty string, which is why
// "" appears in the expected menu lists.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions)
        result << action->text();
    return result;
}

// What a widget and those in it say, widget by widget in tree order: texts, titles, tool tips,
// list entries, table headers and cells, check and enabled states, and the actions' texts.
QStringList windowTexts(QWidget *window)
{
    QStringList lines;
    // All four values go into a single arg() call, so a "%1" inside a label or cell is copied as
    // it stands and not taken for a placeholder. Values arrive as QVariant: a bool reads "true" or
    // "false", and missing header or cell data reads as an empty string.
    const auto add = [&lines](QObject *object, const QString &what, const QVariant &value) {
        lines << QStringLiteral("%1 \"%2\" %3: %4")
                     .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName(), what,
                          value.toString());
    };
    // The search is recursive but leaves out the starting widget, hence the prepend. It also
    // returns the internal children of composite widgets, such as the line edit inside a spin box,
    // so one visible text may produce several lines.
    QList<QObject *> objects = window->findChildren<QObject *>();
    objects.prepend(window);
    for (QObject *object : qAsConst(objects)) {
        // Actions are QObjects but not widgets, so they must be handled before the cast to
        // QWidget, which would drop them.
        if (auto *action = qobject_cast<QAction *>(object)) {
            add(action, "text", action->text());
            add(action, "tip", action->toolTip());
            add(action, "shortcut", action->shortcut().toString());
            add(action, "checked", action->isChecked());
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            continue;
        add(widget, "title", widget->windowTitle());
        add(widget, "tip", widget->toolTip());
        add(widget, "enabled", widget->isEnabled());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "label", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(widget, "button", button->text());
            add(widget, "checked", button->isChecked());
        }
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, "group", group->title());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(widget, "menu", menu->title());
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            add(widget, "line", line->text());
            add(widget, "placeholder", line->placeholderText());
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            add(widget, "spin", spin->text());
        if (auto *text = qobject_cast<QTextEdit *>(widget))
            add(widget, "document", text->toPlainText());
        if (auto *list = qobject_cast<QComboBox *>(widget)) {
            add(widget, "current", list->currentIndex());
            for (int i = 0; i < list->count(); ++i)
                add(widget, "entry", list->itemText(i));
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, "tab", tabs->tabText(i));
        }
        // Reads the model and not the painted cells, so rows scrolled out of sight count as well.
        // Only top-level rows are visited, because index() is called without a parent; children in
        // a tree model would not appear.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            QAbstractItemModel *model = view->model();
            if (!model)
                continue;
            // Having the row count as a line of its own makes a differing number of rows show up
            // as such, before the cell lines start to shift against each other.
            add(widget, "rows", model->rowCount());
            for (int column = 0; column < model->columnCount(); ++column)
                add(widget, "header", model->headerData(column, Qt::Horizontal));
            for (int row = 0; row < model->rowCount(); ++row) {
                add(widget, "row header", model->headerData(row, Qt::Vertical));
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    add(widget, "cell", index.data());
                    add(widget, "cell tip", index.data(Qt::ToolTipRole));
                }
            }
        }
    }
    return lines;
}

// The first line where two lists of texts part, for a failure message.
QString firstDifference(const QStringList &a, const QStringList &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return QStringLiteral("line %1: %2 / %3").arg(i).arg(a.at(i), b.at(i));
    }
    return QStringLiteral("%1 lines / %2 lines").arg(a.size()).arg(b.size());
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order of declaration. A slot ending
// in _data fills the rows for the slot of the same name, and init() runs again before each row.
// Helpers that are not tests must stay outside the private slots section, or they would be taken
// for tests.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Empty except while the rows of actions() run. The first of those rows builds it, which
    // spares building a window for each of the many rows; this is sound only as long as that test
    // changes nothing in the window.
    std::unique_ptr<MainWindow> m_sharedWindow;

    // Does not return null: a missing action ends the whole run through qFatal(). QVERIFY cannot
    // be used here, since on failure it executes a plain return, which does not compile in a
    // function with a result. Callers can therefore use the pointer without a check.
    QAction *action(MainWindow &window, const char *name)
    {
        auto *found = window.findChild<QAction *>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    QMenu *menu(MainWindow &window, const char *name)
    {
        auto *found = window.findChild<QMenu *>(QLatin1String(name));
        if (!found)
            qFatal("no menu %s", name);
        return found;
    }

private slots:
    // Runs once, before the first init(). A QSettings object built without arguments finds its
    // storage through the organization and application names, so both must be set before init()
    // clears it. Name and version are also part of the window titles and message titles expected
    // further down.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
        WindowTestSupport::listNoPorts();
    }

    void init()
    {
        // The shared window serves the rows of one read-only table and goes with its last row.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("actions"))
            m_sharedWindow.reset();
        // The window writes the chosen language to the settings. Without this, a test that
        // switches to Japanese would make the next window start in Japanese, and the English texts
        // expected there would fail.
        QSettings().clear();
    }

    // Needed when actions() is the last test to run, for instance when it alone is selected on the
    // command line: then no later init() comes to drop the shared window.
    void cleanupTestCase() { m_sharedWindow.reset(); }

    void reportsSplashProgressInTenSteps()
    {
        SplashScreen splash;
        splash.show();
        // A window that is not yet exposed gets no paint events, so the filter would miss the
        // first values.
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QList<int> painted;
        // A local struct cannot capture the surrounding variables, so it gets pointers to the
        // splash and the list. It compares only with the last recorded value: paints at 0, 0, 10
        // are recorded as 0, 10, while a step back such as 10, 0, 10 would be recorded in full and
        // fail the test.
        struct Filter : QObject {
            SplashScreen *splash;
            QList<int> *painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                // Loading definition files lets pending events run, which may paint the
                // splash again with the value it shows: that is no new report.
                if (event->type() == QEvent::Paint
                    && (painted->isEmpty() || painted->last() != splash->progress()))
                    painted->append(splash->progress());
                // Returning false lets the splash handle the event as usual; the filter only
                // watches.
                return false;
            }
        } filter;
        filter.splash = &splash;
        filter.painted = &painted;
        splash.installEventFilter(&filter);
        // The window reports its progress while it is being constructed. Since the filter comes
        // off right after, each of the eleven values must really have been painted before the
        // constructor returns, not merely set.
        MainWindow window(nullptr, &splash);
        splash.removeEventFilter(&filter);
        QCOMPARE(painted, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    }

    void startsOnTheWelcomePage()
    {
        MainWindow window;
        // Page 0 is the welcome page. The page count is pinned as well, so that adding or removing
        // a page in the stack is noticed here.
        QCOMPARE(window.findChild<QStackedWidget *>("stackedMode")->currentIndex(), 0);
        QCOMPARE(window.findChild<QStackedWidget *>("stackedMode")->count(), 5);
    }

    // One row per action, with the object names of the action and of the menu holding it. The
    // texts are the English ones, because cleared settings make the window start in English. An
    // empty shortcut means that the action has none. The values of a row must follow the order of
    // the columns, and the column types must match those in the QFETCH lines of actions().
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("menu");
        QTest::newRow("new") << "action_New" << "New..." << "Ctrl+N" << false << false << "menu_File";
        QTest::newRow("open") << "action_Open" << "Open..." << "Ctrl+O" << false << false << "menu_File";
        QTest::newRow("save") << "action_Save" << "Save..." << "Ctrl+S" << false << false << "menu_File";
        QTest::newRow("save as") << "actionSave_As" << "Save As..." << "Ctrl+Shift+S" << false << false << "menu_File";
        QTest::newRow("home") << "actionHome" << "Home" << "" << false << false << "menu_File";
        QTest::newRow("quit") << "action_Quit" << "Quit" << "Ctrl+Q" << false << false << "menu_File";
        QTest::newRow("edition") << "actionEdition" << "Configuration" << "" << false << false << "menuView";
        QTest::newRow("monitoring") << "actionMonitoring" << "Monitor" << "" << false << false << "menuView";
        QTest::newRow("report") << "actionReport" << "Report" << "" << false << false << "menuView";
        QTest::newRow("diagnostic") << "actionDiagnostic" << "Diagnostic" << "" << false << false << "menuView";
        QTest::newRow("connect") << "actionConnect" << "Connect" << "" << false << false << "menuConnections";
        QTest::newRow("disconnect") << "actionDisconnect" << "Disconnect" << "" << false << false << "menuConnections";
        QTest::newRow("serial") << "actionSerial_connection" << "Serial connection" << "" << true << true << "menuInterfaces";
        QTest::newRow("ethernet") << "actionEthernet_connection" << "Ethernet connection" << "" << true << false << "menuInterfaces";
        QTest::newRow("password") << "actionPassword_Change" << "Change Password" << "" << false << false << "menuOptions";
        QTest::newRow("window") << "actionOpticalWindowAdjust" << "Optical Window Replacement" << "" << false << false << "menuOptions";
        QTest::newRow("initialize") << "actionInitialize" << "Initialization" << "" << false << false << "menuInitialization";
        QTest::newRow("initialize ethernet") << "actionInitialize_with_Ethernet"
                                             << "Initialization(including ethernet setting)" << "" << false << false
                                             << "menuInitialization";
        QTest::newRow("english") << "actionEnglish" << "English" << "" << true << true << "menuLanguage";
        QTest::newRow("chinese") << "actionChinese" << QString::fromUtf8("中文(简体)") << "" << true << false << "menuLanguage";
        QTest::newRow("japanese") << "actionJapanese" << QString::fromUtf8("日本語") << "" << true << false << "menuLanguage";
        QTest::newRow("deutsch") << "actionDeutsch" << "Deutsch" << "" << true << false << "menuLanguage";
        QTest::newRow("xml") << "actionXML_file_format" << "XML file format" << "" << false << false << "menuHelp";
        QTest::newRow("about") << "action_About" << "About Application" << "Ctrl+A" << false << false << "menuHelp";
        QTest::newRow("wire") << "actionWireConnection" << "Wire Connection" << "Ctrl+W" << false << false << "menuHelp";
        QTest::newRow("about qt") << "actionAbout_Qt" << "About Qt" << "" << false << false << "menuHelp";
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        // From here on this string hides the member function menu(), so the last check looks the
        // menu up with findChild() and needs its object name.
        QFETCH(QString, menu);
        // Every row reads the same freshly built window.
        if (!m_sharedWindow)
            m_sharedWindow = std::make_unique<MainWindow>();
        MainWindow &window = *m_sharedWindow;
        auto *found = window.findChild<QAction *>(name);
        QVERIFY(found);
        QCOMPARE(found->text(), text);
        // Compared as key sequences and not as strings, so the spelling in the table does not
        // matter; two empty sequences are equal.
        QCOMPARE(found->shortcut(), QKeySequence(shortcut));
        QCOMPARE(found->isCheckable(), checkable);
        QCOMPARE(found->isChecked(), checked);
        // Looks for the action object itself in the menu. Another entry with the same text would
        // not do.
        QVERIFY(window.findChild<QMenu *>(menu)->actions().contains(found));
    }

    void menusInMenuBarOrder()
    {
        MainWindow window;
        QMenuBar *bar = window.menuBar();
        QCOMPARE(texts(bar->actions()), (QStringList{"&File", "&Edit", "&Mode", "&Connections", "&Options",
                                                     "Window", "&Language", "&Help", "Debug"}));
        // Hidden entries stay in the menu bar's list of actions, so the order check above includes
        // them and visibility has to be collected separately.
        QStringList hidden;
        for (QAction *entry : bar->actions()) {
            if (!entry->isVisible())
                hidden << entry->text();
        }
        QCOMPARE(hidden, (QStringList{"&Mode", "Debug"}));
        QCOMPARE(texts(menu(window, "menu_File")->actions()),
                 (QStringList{"New...", "Open...", "Save...", "Save As...", "", "Home", "Quit"}));
        QCOMPARE(texts(menu(window, "menuHelp")->actions()),
                 (QStringList{"Manual", "XML file format", "About Application", "Wire Connection", "", "About Qt"}));
    }

    void connectAndDisconnectAreHiddenAndDisabled()
    {
        MainWindow window;
        for (const char *name : {"actionConnect", "actionDisconnect"}) {
            QVERIFY(!action(window, name)->isVisible());
            QVERIFY(!action(window, name)->isEnabled());
        }
        // Enabled itself; the start screen disables the Connections menu around it.
        QVERIFY(menu(window, "menuInterfaces")->isEnabledTo(menu(window, "menuConnections")));
        QVERIFY(!menu(window, "menuConnections")->isEnabled());
    }

    void fourToolBarsInOrder()
    {
        MainWindow window;
        QStringList names;
        // Restricted to direct children, so a tool bar nested inside a page is not counted. The
        // order is that of the window's child list, which need not be the order on the screen.
        for (QToolBar *bar : window.findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
            names << bar->objectName();
        QCOMPARE(names, (QStringList{"managementToolBar", "connectionToolBar", "versionToolBar", "modelToolBar"}));
        // Compares pointers: the tool bar must hold the same action objects as the menus, so that
        // enabling or retranslating an action affects both places.
        QCOMPARE(window.findChild<QToolBar *>("managementToolBar")->actions(),
                 (QList<QAction *>{action(window, "actionHome"), action(window, "action_New"),
                                   action(window, "action_Open"), action(window, "action_Save")}));
        QVERIFY(window.findChild<QWidget *>("VersionSelectionWidget"));
        QVERIFY(window.findChild<QWidget *>("ModelSelectionWidget"));
    }

    // The tool-bar selectors are built from the shipped definitions, titled, with their defaults.
    void toolBarSelectorsListTheDefinitions()
    {
        MainWindow window;
        // Without a name findChild() takes a combo box found anywhere below the widget. A second
        // combo box in the selector would make this lookup ambiguous.
        auto *models = window.findChild<QWidget *>("ModelSelectionWidget")->findChild<QComboBox *>();
        QVERIFY(models);
        QStringList titles;
        for (int i = 0; i < models->count(); ++i)
            titles << models->itemText(i);
        QCOMPARE(titles, (QStringList{"RV", "MZC", "RVA"}));
        auto *versions = window.findChild<QWidget *>("VersionSelectionWidget")->findChild<QComboBox *>();
        QVERIFY(versions);
        QVERIFY(versions->count() > 0);
        QVERIFY(!versions->currentText().isEmpty());
        auto *welcome = window.findChild<QWidget *>("welcome");
        // A label whose image could not be loaded holds a null pixmap, so these checks fail when
        // the picture is missing from the program's resources.
        QVERIFY(!welcome->findChild<QLabel *>("logo")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!welcome->findChild<QLabel *>("sensorIcon")->pixmap(Qt::ReturnByValue).isNull());
        // The welcome page has its own model list, which must offer as many models as the tool
        // bar: RV, MZC and RVA.
        QCOMPARE(welcome->findChild<QWidget *>("modelSelection")->findChild<QComboBox *>()->count(), 3);
    }

    void connectionToolBarShowsTheSerialPanel()
    {
        MainWindow window;
        // isVisible() is true only when the ancestors are shown too, so the checks on the two
        // panels need a window that is really on show.
        window.show();
        auto *bar = window.findChild<QToolBar *>("connectionToolBar");
        auto *serial = bar->findChild<SerialConnectionWidget *>();
        auto *ethernet = bar->findChild<EthernetConnectionWidget *>();
        QVERIFY(serial && ethernet);
        QVERIFY(serial->isVisible());
        QVERIFY(!ethernet->isVisible());
        // The Ethernet panel is hidden, so isVisible() would be false for anything inside it.
        // isVisibleTo() asks whether the field would appear once its panel does, and so proves
        // that the field itself is hidden.
        QVERIFY(!ethernet->findChild<QSpinBox *>("port_spinbox_")->isVisibleTo(ethernet));
        QVERIFY(!serial->findChild<QComboBox *>("baude_combobox_")->isVisibleTo(serial));
        // 270 pixels, and more only by what the port list needs beyond its 150 for its hint.
        auto *list = serial->findChild<QComboBox *>("device_combobox_");
        QVERIFY(list->maximumWidth() >= 150);
        // The difference between panel and list stays at 120 pixels whatever the list needs. With
        // a list limit of 150 the panel may be 270 wide; if the hint makes the list 190, the panel
        // grows to 310.
        QCOMPARE(serial->maximumWidth() - list->maximumWidth(), 270 - 150);
        // The page behind the panels shows nothing and must not cover the menu bar.
        QVERIFY(!window.connectionPage()->isVisible());
        // childAt() expects window coordinates while actionGeometry() answers in those of the menu
        // bar, so the bar's position is added. If another widget lay over the first menu entry, it
        // would be returned instead. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(window.childAt(window.menuBar()->actionGeometry(window.menuBar()->actions().first()).center()
                                + window.menuBar()->pos()),
                 static_cast<QWidget *>(window.menuBar()));
    }

    void titleNamesTheFile()
    {
        MainWindow window;
        // Without a file an asterisk stands in the file's place; the space at the end belongs to
        // the title as well.
        QCOMPARE(window.windowTitle(), QStringLiteral("QVR Zonewright 0.0.0 -* "));
        window.setWindowTitleFile(QStringLiteral("demo.rwm"));
        QCOMPARE(window.windowTitle(), QStringLiteral("QVR Zonewright 0.0.0 -demo.rwm "));
        // A language change shows the current title again, not the form's.
        action(window, "actionDeutsch")->setChecked(true);
        // Qt posts the language change to the windows as an event, so the new texts appear only
        // once events are processed. Waiting for the menu title first ensures that the window
        // title is compared after the retranslation; compared at once, it could pass merely
        // because nothing had happened yet.
        QTRY_COMPARE(menu(window, "menu_File")->title(), QStringLiteral("&Datei"));
        QCOMPARE(window.windowTitle(), QStringLiteral("QVR Zonewright 0.0.0 -demo.rwm "));
        window.resetWindowTitle();
        QCOMPARE(window.windowTitle(), QStringLiteral("QVR Zonewright 0.0.0 -* "));
    }

    void validVersionsKeepsNonNegativeNumbers()
    {
        MainWindow window;
        // Of the six entries only the first two count: -1 is negative, "x" is not a number, the
        // fifth has no value and the last is not an object. That leaves 0 and 2, with 0 being a
        // valid version.
        window.setupVersionList(QJsonDocument::fromJson(
            R"({"versions":[{"value":0},{"value":2},{"value":-1},{"value":"x"},{"title":"none"},3]})").object());
        QCOMPARE(window.validVersions(), (QSet<int>{0, 2}));
        // An empty settings object changes nothing.
        window.setupVersionList(QJsonObject());
        QCOMPARE(window.validVersions(), (QSet<int>{0, 2}));
    }

    void mainWindowModelSwitchesTwoElements_data()
    {
        QTest::addColumn<QByteArray>("elements");
        QTest::addColumn<bool>("diagnostic");
        QTest::addColumn<bool>("initialize");
        QTest::newRow("both shown, name trimmed and lower-cased")
            << QByteArray(R"([{"widget_name":" DiagnosticButton ","isVisible":true},
                             {"widget_name":"Initialize_With_Ethernet","isVisible":true}])")
            << true << true;
        QTest::newRow("no isVisible counts as absent")
            << QByteArray(R"([{"widget_name":"diagnosticbutton"},{"widget_name":"initialize_with_ethernet"}])")
            << false << false;
        QTest::newRow("explicitly hidden")
            << QByteArray(R"([{"widget_name":"diagnosticbutton","isVisible":false},
                             {"widget_name":"initialize_with_ethernet","isVisible":true}])")
            << false << true;
        QTest::newRow("empty") << QByteArray("[]") << false << false;
    }

    void mainWindowModelSwitchesTwoElements()
    {
        QFETCH(QByteArray, elements);
        QFETCH(bool, diagnostic);
        QFETCH(bool, initialize);
        MainWindow window;
        // Shows both elements first. A row that expects false thus proves that the second call
        // hides the element, and not just that it was hidden from the beginning.
        window.applyMainWindowModel(QJsonDocument::fromJson(R"([{"widget_name":"diagnosticbutton","isVisible":true},
            {"widget_name":"initialize_with_ethernet","isVisible":true}])").array());
        window.applyMainWindowModel(QJsonDocument::fromJson(elements).array());
        auto *mode = window.findChild<ModeSelection *>("mode");
        // The window is not shown in this test, so visibility is asked relative to the mode widget
        // itself and not to the screen.
        QCOMPARE(mode->isDiagnosticVisibleTo(mode), diagnostic);
        QCOMPARE(action(window, "actionInitialize_with_Ethernet")->isVisible(), initialize);
    }

    void templatesOfNonObjectsLeaveNewUnconnected()
    {
        MainWindow window;
        QSignalSpy news(&window, &MainWindow::newProjectRequested);
        // A list that has entries but no usable one is not treated like an empty list: New gets
        // neither a menu nor the direct start of a project, so triggering it emits nothing.
        window.setupTemplateMenu(array("[1, \"x\", null]"));
        QVERIFY(!action(window, "action_New")->menu());
        action(window, "action_New")->trigger();
        QCOMPARE(news.count(), 0);
    }

    void emptyTemplatesRunNewOnceHoweverOftenSetUp()
    {
        MainWindow window;
        QSignalSpy news(&window, &MainWindow::newProjectRequested);
        window.setupTemplateMenu(array(R"([{"title":{"en":"A"}}])"));
        QVERIFY(action(window, "action_New")->menu());
        // Each set-up must replace the connection made by the one before. If connections piled up,
        // the single trigger below would emit newProjectRequested three times.
        for (int i = 0; i < 3; ++i)
            window.setupTemplateMenu(QJsonArray());
        // A model without templates drops the previous model's menu.
        QVERIFY(!action(window, "action_New")->menu());
        action(window, "action_New")->trigger();
        QCOMPARE(news.count(), 1);
    }

    void templateChooserOpensOnceAfterRepeatedSetUps()
    {
        MainWindow window;
        window.show();
        const QJsonArray templates = array(R"([{"title":{"en":"A"}},{"title":{"en":"B"}}])");
        window.setupTemplateMenu(templates);
        window.setupTemplateMenu(templates);
        QSignalSpy news(&window, &MainWindow::newProjectRequested);
        int popups = 0;
        QTimer closer;
        // The popup opens and is handled inside trigger(), so nothing after that call could close
        // it. The timer fires in the event loop running meanwhile, counts the popup and closes it,
        // which lets trigger() return. If the second set-up had connected New again, another popup
        // would follow and the count would be 2.
        connect(&closer, &QTimer::timeout, [&popups] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++popups;
                popup->close();
            }
        });
        closer.start(20);
        action(window, "action_New")->trigger();
        closer.stop();
        QCOMPARE(popups, 1);
        QCOMPARE(news.count(), 0);
        QCOMPARE(texts(action(window, "action_New")->menu()->actions()), (QStringList{"A", "B"}));
    }

    void germanOnlyTemplateTitlesShowInGerman()
    {
        MainWindow window;
        window.setupTemplateMenu(array(R"([{"title":{"de":"Vorlage A"}},{"title":{"de":"Vorlage B","en":"B"}}])"));
        // The pointer is taken once and used across the language switches, so these must rename
        // the actions of the existing menu and not build a new one.
        QMenu *templates = action(window, "action_New")->menu();
        QVERIFY(templates);
        // English lists only the second template's title: it lands on the first action.
        QCOMPARE(texts(templates->actions()), (QStringList{"", ""}));
        action(window, "actionDeutsch")->setChecked(true);
        QTRY_COMPARE(texts(templates->actions()), (QStringList{"Vorlage A", "Vorlage B"}));
        action(window, "actionEnglish")->setChecked(true);
        QTRY_COMPARE(texts(templates->actions()), (QStringList{"B", "Vorlage B"}));
    }

    void templateActionHandsItsEntryOn()
    {
        // The entry names no template file: the window says so through the prompts.
        ScriptedPrompts prompts;
        MainWindow window;
        window.setupTemplateMenu(array(R"([{"title":{"en":"A"},"file":"a.tpl"}])"));
        QSignalSpy opened(&window, &MainWindow::templateOpenRequested);
        action(window, "action_New")->menu()->actions().first()->trigger();
        QCOMPARE(opened.count(), 1);
        // The signal carries the template's JSON object as its first argument, with its keys
        // intact, so a receiver can read fields other than the title.
        QCOMPARE(opened.first().first().toJsonObject().value("file").toString(), QStringLiteral("a.tpl"));
        QCOMPARE(prompts.messages.size(), 1);
    }

    // The column openable holds the documents whose opening is to succeed, tried the ones the
    // window must ask for, in that order. For the row "japanese missing" only "en" can be opened:
    // "jp" is tried, fails, "en" follows and succeeds, so no message appears. In English the first
    // choice is already the fallback and must not be tried twice.
    void xmlHelpFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("openable");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<bool>("failed");
        QTest::newRow("japanese found") << "actionJapanese" << QStringList{"jp"} << QStringList{"jp"} << false;
        QTest::newRow("japanese missing") << "actionJapanese" << QStringList{"en"} << QStringList{"jp", "en"} << false;
        QTest::newRow("none found") << "actionJapanese" << QStringList{} << QStringList{"jp", "en"} << true;
        QTest::newRow("english tried once") << "actionEnglish" << QStringList{} << QStringList{"en"} << true;
        QTest::newRow("german") << "actionDeutsch" << QStringList{"de"} << QStringList{"de"} << false;
    }

    void xmlHelpFallsBackToEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, openable);
        QFETCH(QStringList, tried);
        QFETCH(bool, failed);
        ScriptedPrompts prompts;
        const auto urlOf = [](const QString &code) {
            return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/format/XMLFileFormat_" + code + ".pdf");
        };
        // Filled before the help action is triggered, since the answers have to be ready when the
        // window asks to open a document.
        for (const QString &code : openable)
            prompts.openableUrls << urlOf(code);
        MainWindow window;
        window.findChild<QAction *>(language)->setChecked(true);
        action(window, "actionXML_file_format")->trigger();
        QList<QUrl> expected;
        for (const QString &code : tried)
            expected << urlOf(code);
        QCOMPARE(prompts.openedUrls, expected);
        // At most one message, and only after the last attempt: two failed attempts in "none
        // found" still give a single one.
        QCOMPARE(prompts.messages.size(), failed ? 1 : 0);
        if (failed) {
            QCOMPARE(prompts.messages.first().icon, QMessageBox::Critical);
            QCOMPARE(prompts.messages.first().title, QStringLiteral("QVR Zonewright"));
            QCOMPARE(prompts.messages.first().text, QStringLiteral("XML file format could not be opened."));
        }
    }

    void xmlDocumentsAreInstalled()
    {
        // The test above only scripts the opening, so this one checks that the documents exist
        // beside the test program, where the window looks for them. The Japanese file is named
        // with "jp", not with the language code "ja".
        for (const char *code : {"jp", "en", "zh", "de"}) {
            const QString path = QCoreApplication::applicationDirPath() + "/format/XMLFileFormat_" + code + ".pdf";
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
    }

    // The column stored is a QVariant so that an invalid value can stand for "nothing stored".
    // Only the part before the underscore selects the language, and the window writes its own form
    // back: zh_TW selects Chinese and is rewritten as zh_CN. Unsupported languages, and a code
    // without an underscore such as "ja", end in English and en_US.
    void storedLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("rewritten");
        QTest::newRow("german, any country") << QVariant("de_DE") << "actionDeutsch" << "&Datei" << "de_GR";
        QTest::newRow("italian") << QVariant("it_IT") << "actionEnglish" << "&File" << "en_US";
        QTest::newRow("french") << QVariant("fr_FR") << "actionEnglish" << "&File" << "en_US";
        QTest::newRow("no underscore") << QVariant("ja") << "actionEnglish" << "&File" << "en_US";
        QTest::newRow("japanese") << QVariant("ja_JP") << "actionJapanese" << QString::fromUtf8("ファイル(&F)") << "ja_JP";
        QTest::newRow("chinese") << QVariant("zh_TW") << "actionChinese" << QString::fromUtf8("文件(&F)") << "zh_CN";
        QTest::newRow("nothing stored") << QVariant() << "actionEnglish" << "&File" << "en_US";
    }

    void storedLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        QFETCH(QString, fileMenu);
        QFETCH(QString, rewritten);
        // For an invalid value the key stays absent, as init() left it, which is the state of a
        // first start.
        if (stored.isValid())
            QSettings().setValue("currentLanguage", stored);
        MainWindow window;
        QVERIFY(window.findChild<QAction *>(checked)->isChecked());
        QTRY_COMPARE(menu(window, "menu_File")->title(), fileMenu);
        QCOMPARE(QSettings().value("currentLanguage").toString(), rewritten);
    }

    void choosingJapaneseTranslatesAtOnce()
    {
        MainWindow window;
        action(window, "actionJapanese")->trigger();
        // Three codes for one language meet in this test: "ja_JP" in the settings, "ja" for the
        // translation and "jp" for the help document. The setting is compared without waiting, so
        // it must be written during trigger() itself.
        QCOMPARE(QSettings().value("currentLanguage").toString(), QStringLiteral("ja_JP"));
        QTRY_COMPARE(window.currentLanguageCode(), QStringLiteral("ja"));
        QCOMPARE(menu(window, "menuHelp")->title(), QString::fromUtf8("ヘルプ(&H)"));
        QCOMPARE(action(window, "action_Save")->toolTip(), QString::fromUtf8("保存"));
        QVERIFY(action(window, "actionJapanese")->isChecked());
        QVERIFY(!action(window, "actionEnglish")->isChecked());
        QCOMPARE(window.xmlFormatLanguage(), QStringLiteral("jp"));
    }

    // A window started in another language shows it on a page not shown before, and English
    // there once switched back, as a window started in English does.
    void startLanguageReachesPagesNotShownYet_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("japanese") << "ja_JP";
        QTest::newRow("chinese") << "zh_CN";
        QTest::newRow("german") << "de_GR";
    }

    void startLanguageReachesPagesNotShownYet()
    {
        QFETCH(QString, stored);
        QSettings().setValue("currentLanguage", "en_US");
        QStringList englishEdition;
        {
            // The inner block ends the English window before the other language is stored, so the
            // two windows do not exist side by side. Only its texts are kept, as the reference for
            // both comparisons below.
            ScriptedPrompts prompts;
            MainWindow english;
            english.show();
            QVERIFY(QTest::qWaitForWindowExposed(&english));
            // Emitting the welcome page's signal stands in for a click on its New button and
            // brings up the edition page. Pending events are then processed so that the page has
            // its final texts before they are read.
            emit english.findChild<WelcomeWindowWidget *>()->newButtonClicked();
            QCoreApplication::processEvents();
            englishEdition = windowTexts(english.findChild<SensorEditionWidget *>());
        }

        QSettings().setValue("currentLanguage", stored);
        ScriptedPrompts prompts;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        emit welcome->newButtonClicked();
        QCoreApplication::processEvents();
        // The edition page, shown now for the first time, is in the language of the start.
        auto *edition = window.findChild<SensorEditionWidget *>();
        QVERIFY(edition->isVisible());
        const QStringList started = windowTexts(edition);
        // Both lists must have the same length, since the loop below compares them index by index
        // and would otherwise read past the end or pair unrelated lines.
        QCOMPARE(started.size(), englishEdition.size());
        int translated = 0;
        for (int i = 0; i < started.size(); ++i) {
            if (started.at(i) != englishEdition.at(i))
                ++translated;
        }
        // Many lines hold names, numbers or states that read the same in both languages, so not
        // every line can differ. More than 20 must, which a page left in English would not reach.
        QVERIFY2(translated > 20, qPrintable(QString::number(translated)));
        // The same page switched to English reads as in the window started in English.
        action(window, "actionEnglish")->trigger();
        QCoreApplication::processEvents();
        const QStringList switched = windowTexts(edition);
        // The whole page must match the reference, so a single text left in the start language
        // fails the test; the message names the first such line.
        QVERIFY2(switched == englishEdition, qPrintable(firstDifference(switched, englishEdition)));
    }

    void everyTranslationLoads()
    {
        MainWindow window;
        // The code is passed as the failure text, so a translation that does not load is named.
        // "fr" below shows that an unknown language is reported as false.
        for (const char *code : {"en", "ja", "zh", "de"})
            QVERIFY2(window.loadLanguage(QLatin1String(code)), code);
        QVERIFY(!window.loadLanguage(QStringLiteral("fr")));
    }

    // The wire connection dialog opens at the size of its table's content, as far as the
    // screen allows: no column is cut, no horizontal scrolling, the whole dialog on the screen.
    void wireConnectionDialogOpensAtItsContentSize()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action(window, "actionWireConnection")->trigger();
        QWidget *dialog = nullptr;
        // The dialog is searched among the application's top-level windows directly after the
        // trigger, so the action must show it without blocking. Hidden windows are skipped.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QLatin1String("WireConnectionDialog"))
                dialog = top;
        }
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("wireConnectionTable"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 22);
        // The available area leaves out space reserved by the desktop, such as task bars. The
        // dialog's frame geometry includes title bar and borders, so these must fit as well.
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY(available.contains(dialog->frameGeometry()));
        // A scroll bar whose maximum is 0 has nothing to scroll, which means that all columns fit
        // into the view.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QFontMetrics metrics(table->font());
        for (int row = 0; row < table->rowCount(); ++row) {
            // Starts at column 1, so column 0 is exempt from the width check. Cells without an
            // item return null and are skipped.
            for (int column = 1; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                if (item)
                    QVERIFY2(table->columnWidth(column) >= metrics.horizontalAdvance(item->text()),
                             qPrintable(item->text()));
            }
        }
        // Rows are cut only when the screen is too low for all of them.
        if (table->verticalScrollBar()->maximum() > 0)
            QCOMPARE(dialog->frameGeometry().height(), available.height());
        dialog->hide();
    }

    // Qt's own catalogue follows the language: the standard buttons read in it.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("yes");
        QTest::newRow("japanese") << "actionJapanese" << QString::fromUtf8("キャンセル")
                                  << QString::fromUtf8("はい(&Y)");
        QTest::newRow("chinese") << "actionChinese" << QString::fromUtf8("取消") << QString::fromUtf8("是(&Y)");
        QTest::newRow("german") << "actionDeutsch" << QStringLiteral("Abbrechen") << QStringLiteral("&Ja");
        QTest::newRow("back to english") << "actionEnglish" << QStringLiteral("Cancel") << QStringLiteral("&Yes");
    }

    void qtTextsFollowTheLanguage()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, cancel);
        QFETCH(QString, yes);
        MainWindow window;
        // Start from another language, so that every row switches.
        action(window, actionName == QLatin1String("actionEnglish") ? "actionDeutsch" : "actionEnglish")->trigger();
        window.findChild<QAction *>(actionName)->trigger();
        // Built only after the switch, so its standard buttons take their texts from the catalogue
        // installed at that moment and no waiting for a language event is needed.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), yes);
    }

    void commandLineFileReachesTheOpener()
    {
        QTemporaryDir folder;
        // Only the folder exists, the file itself is never created: the test covers how the path
        // is handed on, not the loading.
        const QString path = folder.path() + "/demo.rwm";
        // Opening a file changes the current directory of the whole process. It is remembered here
        // and set back at the end, before the temporary folder is removed, so that later tests do
        // not run in a deleted directory.
        const QString before = QDir::currentPath();
        MainWindow window;
        ImportModelSelectorWidget *selector = window.importModelSelector();
        // The list has the form of argv, with the program name first. With "-d" in front of the
        // path nothing is opened and the current directory stays; with the path directly after the
        // program name the file is taken.
        window.openCommandLineFile({"zonewright", "-d", path});
        QVERIFY(!selector->isVisible());
        QCOMPARE(QDir::currentPath(), before);
        window.openCommandLineFile({"zonewright", path});
        // The main window is not shown in this test, so the selector can be visible only as a
        // window of its own.
        QVERIFY(selector->isVisible());
        QCOMPARE(selector->path(), path);
        // The system's temporary folder may be reached through a symbolic link while the current
        // directory is reported with links resolved, so the expected path is resolved too.
        QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
        QDir::setCurrent(before);
    }
};

// Creates the application object that widgets need and runs the tests. Because the class with
// Q_OBJECT is defined in a source file and not in a header, the generated moc code has to be
// included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
