/*
 * Drives the monitor page inside a real main window and checks what it shows, which signals it
 * sends and which requests reach the scanner. A test builds a window and, where it needs a
 * scanner, a handle on an emulated one or a bare sensor; settings, scans and replays then reach
 * the page by signals or direct calls. Monitoring runs go through a state machine that works in
 * the event loop, so spies are set up before a run starts and the outcome is waited for. The
 * product profile in PluginsManager is shared by the whole process and the temporary directory by
 * all tests. Sensors are declared ahead of windows, so the page is destroyed before the sensor it
 * is attached to.
 */
#include <QScrollBar>
#include <QtTest>

#include "files/managers/measurementmanager.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "model/areas/areaobject.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/overlays/measurementplotwidget.h"
#include "areas/regions/areaview.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/detection/detectiontablemodel.h"
#include "monitor/functiontree/functionmodel.h"
#include "monitor/iopanel/inputoutputwidget.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/plotpanel/plotvisiblepanelwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "monitortestsupport.h"
#include "paintcounter.h"
#include "scriptedprompts.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTranslator>
#include <QDockWidget>
#include <QGraphicsPathItem>
#include <QGroupBox>
#include <QLabel>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// The page as the main window holds it: in a window with the Window menu, docks made.
struct Window {
    // The body runs after the member initialisers, so the page already exists here although it is
    // declared last. setCentralWidget() hands the page over to the window, which deletes it;
    // nothing else may delete it. The window is shown at once because the dock checks below ask
    // isVisible(), which is false for whatever sits in a window not shown.
    Window()
    {
        window.setCentralWidget(page);
        page->createDocks(&window, &menu);
        window.resize(1200, 800);
        window.show();
    }

    // Finds a dock by its object name, which is also the name a saved window state uses for it.
    // The result is null for an unknown name, and openDocks() uses it unchecked, so the four names
    // listed there have to exist once createDocks() has run.
    QDockWidget *dock(const char *name) const { return window.findChild<QDockWidget *>(QLatin1String(name)); }
    // Lists the open docks in the fixed order of the names below, not in the order they were
    // opened. The tests compare whole lists, so a dock added here has to be placed in their
    // expected lists at the same position.
    QStringList openDocks() const
    {
        QStringList names;
        for (const char *name : {"treeDock", "tableDock", "logTableDock", "plotVisiblePanelDock"}) {
            if (dock(name)->isVisible())
                names.append(QLatin1String(name));
        }
        return names;
    }
    // Compares action pointers instead of texts, so the lookup works in any language. A null
    // result means that the dock has no entry in the menu, which the first test expects of
    // tableDock.
    QAction *menuToggle(const char *name) const
    {
        for (QAction *action : menu.actions()) {
            if (action == dock(name)->toggleViewAction())
                return action;
        }
        return nullptr;
    }

    QMainWindow window;
    QMenu menu;
    // Owned by the window once the constructor has made it the central widget; this pointer is
    // just a shortcut for the tests.
    SensorMonitorWidget *page = new SensorMonitorWidget;
};

// A window whose central pages show another page than the monitor page, as the main window's
// do at start-up.
struct HiddenPageWindow {
    // A stacked widget shows the first page added to it, so the empty widget goes in first and the
    // monitor page stays hidden. The window is left unshown on purpose: the tests first create
    // docks, switch the language or restore a window state, and then show it themselves.
    explicit HiddenPageWindow(QWidget *monitorPage)
        : page(monitorPage)
    {
        auto *pages = new QStackedWidget;
        pages->addWidget(new QWidget);
        pages->addWidget(page);
        window.setCentralWidget(pages);
        window.resize(1200, 800);
    }
    QMainWindow window;
    QMenu menu;
    QWidget *page;
};

// Counts the language changes a window of its own is told of.
struct LanguageChangeCounter : QWidget {
    // Having no parent makes this widget a top-level one, and Qt posts a language change to the
    // top-level widgets. The count is therefore up to date only after the event loop has run.
    LanguageChangeCounter() { show(); }
    // Counts first and then passes the event on, so the base class still handles this and the
    // other kinds of change.
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        QWidget::changeEvent(event);
    }
    int count = 0;
};

// What a user can tell of a panel and its widgets, in tree order: kind, name, texts, tips,
// values, state, look and the hints and geometry it is laid out by.
QStringList widgetWalk(QWidget *root)
{
    QStringList lines;
    // The root comes first, then its descendants depth first, with siblings in the order they were
    // added. Two panels give equal walks only if their widgets were also created in the same
    // order, so reordering construction in the page shows up as a difference.
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        // isVisibleTo(root) tells whether the widget would show if the root did. A panel in a
        // closed dock can thus be compared too, where isVisible() would be false throughout.
        QStringList parts{QLatin1String(w->metaObject()->className()), w->objectName(),
                          QString::number(w->isVisibleTo(root)), QString::number(w->isEnabled()),
                          w->toolTip(), w->windowTitle(), w->font().toString(), w->locale().name(),
                          QLatin1String(w->style()->metaObject()->className()), w->styleSheet()};
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText})
            parts << w->palette().color(role).name(QColor::HexArgb);
        const auto size = [](const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
        // The size hints stand for the layout even when the panel is not on screen; real positions
        // follow below for shown widgets only.
        parts << size(w->sizeHint()) << size(w->minimumSizeHint()) << size(w->minimumSize()) << size(w->maximumSize());
        // Positions and sizes are taken only from widgets on screen, since a hidden panel may not
        // have been laid out yet and would give numbers that mean nothing.
        if (root->isVisible() && w->isVisible())
            parts << QStringLiteral("%1,%2 %3").arg(w->x()).arg(w->y()).arg(size(w->size()));
        // Notes whether the label has a picture, not which one. A null pixmap has cache key 0,
        // while the keys of two pixmaps loaded separately can differ even if the pictures are
        // equal, so the keys themselves cannot be compared.
        if (auto *label = qobject_cast<QLabel *>(w))
            parts << label->text() << QString::number(label->pixmap(Qt::ReturnByValue).cacheKey() != 0);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            parts << button->text() << QString::number(button->isChecked());
        if (auto *line = qobject_cast<QLineEdit *>(w))
            parts << line->text() << line->placeholderText();
        if (auto *box = qobject_cast<QGroupBox *>(w))
            parts << box->title();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            parts << spin->text();
        // Records the hidden item data along with the texts, so entries that read the same but
        // carry other values still count as different.
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            parts << QString::number(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                parts << combo->itemText(i) << combo->itemData(i).toString();
        }
        if (auto *box = qobject_cast<QToolBox *>(w)) {
            parts << QString::number(box->currentIndex());
            for (int i = 0; i < box->count(); ++i)
                parts << box->itemText(i);
        }
        // One line per widget, so a failing comparison of two walks gives the index of the first
        // widget that differs.
        lines << parts.join(QLatin1Char('|'));
    }
    return lines;
}

// Reduces the requests to the order of their kinds: NM00 becomes NM, anything else left after
// withoutScans() becomes READ, and neighbours of the same kind merge. NM00 followed by twenty read
// requests gives {NM, READ}; an NM00 after the reads would add a third entry, so a mode change at
// the wrong moment is noticed.
QStringList withoutPolls(const QList<QByteArray> &requests)
{
    QStringList kinds;
    for (const QByteArray &request : withoutScans(requests)) {
        const QString kind = request == "NM00" ? QStringLiteral("NM") : QStringLiteral("READ");
        if (kinds.isEmpty() || kinds.last() != kind)
            kinds.append(kind);
    }
    return kinds;
}

// Starts a monitoring run and waits until it ends (finished, failed or cancelled).
bool monitorRun(SensorMonitorWidget &page, bool changeMode, bool keepSettings, int timeoutMs = TestWaits::operationMs)
{
    // The spy exists before the start so that no end is missed. wait() needs an emission that
    // comes while it waits, and the count of 1 rejects a run that ended twice. A true result says
    // nothing of success: tests that care spy on ErrorState or CancelledState as well.
    QSignalSpy finished(page.monitorMachine(), &QState::finished);
    page.startMonitoring(changeMode, keepSettings);
    return finished.wait(timeoutMs) && finished.count() == 1;
}

// The scanner information the main window fills in when the scanner's version is known.
void describeScanner(HandleOnEmulator &h, int model, int version)
{
    // Changes the profile of the whole process, which stays as set for the tests that follow. The
    // test data below use model 0 for RV, 1 for MZC and 2 for RVA. Call it before the page gets
    // the sensor: setSensor() sizes the area table and the ranges from the information filled in
    // here.
    PluginsManager::instance()->setModelAndVersion(model, version);
    h.sensor->plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                               PluginsManager::instance()->information());
}

// Builds a scan of one area whose content also depends on the area: scanOf(1) starts from numbered
// scan 2 and scanOf(2) from numbered scan 3, so their records can be told apart. One OSSD and one
// warning output are set and the other of each is clear. With plausible false the response is
// marked invalid while the status stays usable.
SafetyLogData scanOf(int area, bool plausible = true)
{
    SafetyLogData log = LogTestSupport::numberedScan(area + 1);
    log.response.valid = plausible;
    log.status.areaNumber = area;
    log.status.ossdStatus1 = {false, true};
    log.status.warningStatus1 = {true, false};
    return log;
}

// The texts of the plot's mouse read-out, in order.
QStringList readOut(PlotAreaForm *form)
{
    // Relies on the labels being children of mousePosGroup in reading order. Empty labels are
    // skipped, so a value that is not shown makes the list shorter instead of leaving a blank
    // entry.
    QStringList texts;
    const auto *group = form->findChild<QWidget *>(QStringLiteral("mousePosGroup"));
    for (const QLabel *label : group->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace

// The monitor page: its docks, the scanner it attaches, its monitoring runs, the configuration
// it applies and hands out, the replay control and the product profiles.
class TestSensorMonitorWidget : public QObject
{
    Q_OBJECT

private:
    // Holds the recordings the tests write and is removed with the test object. Tests share it, so
    // each recording needs a file name of its own; the MZC test even puts its data row into the
    // name.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Sends the standard locations to Qt's test directories, so running the tests leaves the
        // user's own settings and data alone. It has to come before a page is built that might
        // look them up.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // The profile singleton outlives the single tests and is released here, after the last of
    // them.
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void docksRememberWhatTheUserLeftOpen()
    {
        Window w;
        // createDocks() leaves all docks closed, even in a window that is shown right after; they
        // open with the monitor mode below.
        QCOMPARE(w.openDocks(), QStringList{});
        // tableDock exists but has no entry in the menu, and it does not open with the monitor
        // panels either.
        QVERIFY(!w.menuToggle("tableDock"));
        QVERIFY(w.menuToggle("treeDock") && w.menuToggle("logTableDock") && w.menuToggle("plotVisiblePanelDock"));
        QCOMPARE(w.dock("logTableDock")->widget()->findChild<MonitorToolBox *>(), w.page->toolBox());
        QCOMPARE(w.dock("plotVisiblePanelDock")->widget(), w.page->plotPanel()->panelWidget());

        w.page->setMonitorPanelsVisible(true);
        QCOMPARE(w.openDocks(), (QStringList{"treeDock", "logTableDock", "plotVisiblePanelDock"}));

        // Closed by its title bar in monitor mode.
        auto *close = w.dock("logTableDock")->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
        QVERIFY(close);
        // Clicks the button of Qt's own dock title bar, found by the name Qt gives it, so the dock
        // closes the way it does for a user and not by a call of the page.
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(w.openDocks(), (QStringList{"treeDock", "plotVisiblePanelDock"}));
        // Another page and back.
        w.page->setMonitorPanelsVisible(false);
        QCOMPARE(w.openDocks(), QStringList{});
        // Nothing is on screen at this point, yet the entries still say true: what the page
        // remembers as open is kept apart from what is visible. Were hiding the panels taken for
        // the user closing them, the next visit would open nothing.
        QCOMPARE(w.page->panels().at(0).second, true);
        QCOMPARE(w.page->panels().at(3).second, true);
        w.page->setMonitorPanelsVisible(true);
        QCOMPARE(w.openDocks(), (QStringList{"treeDock", "plotVisiblePanelDock"}));

        // Opened again from the Window menu: back on the next visit too.
        w.menuToggle("logTableDock")->trigger();
        QCOMPARE(w.openDocks(), (QStringList{"treeDock", "logTableDock", "plotVisiblePanelDock"}));
        w.page->setMonitorPanelsVisible(false);
        w.page->setMonitorPanelsVisible(true);
        QCOMPARE(w.openDocks(), (QStringList{"treeDock", "logTableDock", "plotVisiblePanelDock"}));
    }

    // The page's form has no tool box of its own: the column one would take (a hidden tool
    // box, as some forms keep) takes no room, and the page looks the same with it or without.
    void formWithoutAHiddenToolBoxLooksTheSame()
    {
        // Builds two pages in equal windows and changes one of them, then compares geometry and
        // pixels. Both are laid out under the same conditions, so a difference can come only from
        // the added tool box.
        Window plain;
        Window withHidden;
        auto *column = withHidden.page->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_2"));
        QVERIFY(column);
        // The column has to start empty; otherwise the comparison would not be between a column
        // with nothing in it and one with just the hidden box.
        QCOMPARE(column->count(), 0);
        // The page's only tool box is the one in the log dock.
        QVERIFY(!plain.page->findChild<MonitorToolBox *>());
        auto *hidden = new MonitorToolBox(withHidden.page);
        // A minimum width of 230 would push the plot aside if the layout counted the box. Qt
        // layouts leave hidden widgets out, which is what the equal geometries below confirm.
        hidden->setMinimumSize(230, 0);
        hidden->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
        hidden->setFrameShape(QFrame::Panel);
        hidden->setFrameShadow(QFrame::Sunken);
        column->addWidget(hidden);
        hidden->hide();
        for (Window *w : {&plain, &withHidden}) {
            w->page->setMonitorPanelsVisible(true);
            QVERIFY(QTest::qWaitForWindowExposed(&w->window));
            w->page->layout()->activate();
        }
        // Sizes and geometries are compared before the pixels, so a shift in the layout is
        // reported as numbers and not just as two unequal images.
        QCOMPARE(withHidden.page->size(), plain.page->size());
        QCOMPARE(withHidden.page->plotForm()->geometry(), plain.page->plotForm()->geometry());
        QCOMPARE(withHidden.page->ioOverlay()->geometry(), plain.page->ioOverlay()->geometry());
        const QImage expected = withHidden.page->grab().toImage();
        const QImage shown = plain.page->grab().toImage();
        // Two null images compare equal, so an empty grab has to be ruled out first.
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, expected);
    }

    // The tool box is built inside the log dock's content. In the dock it looks as a tool box
    // styled on its own and then moved into a dock's content does.
    void logDockToolBoxLooksAsOneMovedIntoTheDock()
    {
        Window w;
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        // First parent of the reference tool box, which gets its style sheet here and is moved
        // into the dock's content further down. Moving a widget makes Qt work out its inherited
        // font, palette and style anew, and the test shows that the result matches a box built in
        // place.
        QWidget holder;
        auto *moved = new MonitorToolBox(&holder);
        moved->setObjectName(QStringLiteral("monitorToolBox"));
        moved->setStyleSheet(QStringLiteral("background-color : rgb(226,226,226);"));
        moved->setPlayerEnabled(true);
        moved->setRecordersEnabled(false);
        auto *dock = new QDockWidget(&window);
        dock->setObjectName(QStringLiteral("logTableDock"));
        auto *content = new QWidget(dock);
        content->setMinimumWidth(250);
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        dock->setWidget(content);
        moved->setParent(content);
        layout->addWidget(moved);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        window.resize(1200, 800);
        window.show();
        w.page->setMonitorPanelsVisible(true);
        QVERIFY(w.dock("logTableDock")->isVisible());
        QCOMPARE(w.dock("logTableDock")->widget(), w.page->toolBox()->parentWidget());
        // A fixed size takes the docks' widths out of the comparison: the two windows have
        // different central widgets and may share out their space differently.
        for (MonitorToolBox *box : {moved, w.page->toolBox()})
            box->setFixedSize(320, 520);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Font and palette come ahead of the images because they name the cause if the looks
        // differ.
        QCOMPARE(w.page->toolBox()->font(), moved->font());
        QCOMPARE(w.page->toolBox()->palette(), moved->palette());
        const QImage expected = moved->grab().toImage();
        const QImage shown = w.page->toolBox()->grab().toImage();
        // The grab has exactly the widget's size only at a device pixel ratio of 1, so this test
        // expects an unscaled screen.
        QCOMPARE(shown.size(), QSize(320, 520));
        QCOMPARE(shown, expected);
    }

    // The log dock's tool box is made when it is first needed. Whether the dock shows or the
    // tool box is asked for while the dock stays closed, in each language, it is the tool box
    // one made with the page, styled in the dock's content, given the same values, moved into
    // the dock and then switched to the language would be.
    void logToolBoxMadeLateIsTheOneMadeWithThePage_data()
    {
        // madeIn is the language installed before the pages are built, empty for none; language is
        // the one switched to afterwards. The loop gives eight rows, four languages with the dock
        // shown and closed, and the three rows after it cover pages built in one language and
        // switched to another.
        QTest::addColumn<QString>("madeIn");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dockShown");
        for (const char *language : {"en", "ja", "zh", "de"}) {
            QTest::addRow("%s, dock shown", language) << QString() << QString::fromLatin1(language) << true;
            QTest::addRow("%s, dock closed", language) << QString() << QString::fromLatin1(language) << false;
        }
        QTest::newRow("made in ja, then de") << QStringLiteral("ja") << QStringLiteral("de") << true;
        QTest::newRow("made in en, then zh") << QStringLiteral("en") << QStringLiteral("zh") << false;
        QTest::newRow("made in de, then ja") << QStringLiteral("de") << QStringLiteral("ja") << false;
    }

    // Builds the log dock twice, by hand in the window called made and by the page in the one
    // called late, takes both through the same language change and compares them widget by widget.
    // The two sides get the same calls in the same order; a value that the page starts handing to
    // its tool box has to be added to the hand-made side too.
    void logToolBoxMadeLateIsTheOneMadeWithThePage()
    {
        QFETCH(QString, madeIn);
        QFETCH(QString, language);
        QFETCH(bool, dockShown);
        QTranslator madeInCatalogue;
        if (!madeIn.isEmpty()) {
            // Installed before either side is built, so their constructors already fetch
            // translated texts. The catalogues come from the application's resources, which must
            // be linked into the test.
            QVERIFY(madeInCatalogue.load(madeIn, QStringLiteral(":/translations_tavo")));
            QVERIFY(QCoreApplication::installTranslator(&madeInCatalogue));
        }
        GeneralSetting identity;
        identity.setFirmwareVersion(QStringLiteral("1.23"));
        identity.setSensorModel(QStringLiteral("model"));
        identity.setSerialNumber(QStringLiteral("0042"));

        // Made at once: as the page made its tool box before.
        auto *oldPage = new QWidget;
        HiddenPageWindow made(oldPage);
        // Starts as a child of the page and moves to the dock with setWidget(), just as its tool
        // box does inside it.
        auto *content = new QWidget(oldPage);
        content->setMinimumWidth(250);
        auto *contentLayout = new QVBoxLayout(content);
        contentLayout->setContentsMargins(0, 0, 0, 0);
        contentLayout->setSpacing(0);
        auto *box = new MonitorToolBox(content);
        box->setObjectName(QStringLiteral("monitorToolBox"));
        box->setStyleSheet(QStringLiteral("background-color : rgb(226,226,226);"));
        contentLayout->addWidget(box);
        box->setPlayerEnabled(true);
        box->setRecordersEnabled(false);
        auto *oldDock = new QDockWidget(&made.window);
        oldDock->setObjectName(QStringLiteral("logTableDock"));
        oldDock->setAllowedAreas(Qt::AllDockWidgetAreas);
        oldDock->setWidget(content);
        // Hidden before it joins the window, and closed again once it has its title, so the dock
        // is closed when the window shows, as the page's own dock is.
        oldDock->hide();
        made.menu.addAction(oldDock->toggleViewAction());
        made.window.addDockWidget(Qt::RightDockWidgetArea, oldDock);
        oldDock->setWindowTitle(QStringLiteral("Log table"));
        oldDock->close();
        // From here on the box gets directly what the page gets through its own setters further
        // down, which has to keep the values until it makes a box.
        box->setErrDistThreshold(12);
        box->setVersionType(7, SensorTypeInformation::SensorModel(0));
        // Switched on and off again: the recorders end disabled, but by way of a change. A page
        // that makes its box late has to arrive at this same end state.
        box->setRecordersEnabled(true);
        box->setRecordersEnabled(false);
        box->setFirmwareVersion(identity.firmwareVersion());
        box->setSensorModel(identity.sensorModel());
        box->setSerialNumber(identity.serialNumber());
        box->enableLogFileOpen();

        // Made late, by the page.
        auto *page = new SensorMonitorWidget;
        HiddenPageWindow late(page);
        page->createDocks(&late.window, &late.menu);
        // None of these setters may make the tool box by itself; the check after them would find
        // it. They have to store their values for the box made later.
        page->setErrDistThreshold(12);
        page->setVersionType(7, SensorTypeInformation::SensorModel(0));
        page->setRecordersEnabled(true);
        page->setRecordersEnabled(false);
        page->setSensorIdentity(&identity);
        page->enableLogFileOpen();
        // Made in the source texts, the page makes its tool box late; made in others, at once.
        const bool madeLate = madeIn.isEmpty() || madeIn == QLatin1String("en");
        // The search goes through the whole late window, so a tool box made anywhere in it counts,
        // whichever parent it has.
        QCOMPARE(late.window.findChild<MonitorToolBox *>() == nullptr, madeLate);

        // The window switches to its language before it shows.
        QTranslator catalogue;
        QVERIFY(catalogue.load(language, QStringLiteral(":/translations_tavo")));
        // Qt asks the translator installed last first, so this language wins over the one the
        // pages were made in. The change is posted to the windows and reaches them in the
        // processEvents() call that follows.
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
        QCoreApplication::processEvents();
        made.window.show();
        late.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&made.window));
        QVERIFY(QTest::qWaitForWindowExposed(&late.window));
        // Neither the language change nor the showing of the window may make the box: the monitor
        // page is not the current one in the stack and its log dock is closed.
        QCOMPARE(late.window.findChild<MonitorToolBox *>() == nullptr, madeLate);

        auto *lateDock = late.window.findChild<QDockWidget *>(QStringLiteral("logTableDock"));
        QVERIFY(lateDock);
        if (dockShown) {
            // The page's menu has the log dock's toggle in second place, which the next check
            // confirms, while the hand-made menu holds a single action. The dock opens by its
            // action, as it would from the menu.
            late.menu.actions().at(1)->trigger();
            QCOMPARE(late.menu.actions().at(1), lateDock->toggleViewAction());
            made.menu.actions().at(0)->trigger();
            QVERIFY(lateDock->isVisible());
            QVERIFY(oldDock->isVisible());
            QVERIFY(QTest::qWaitForWindowExposed(&late.window));
        } else {
            // Making it late switches no window's language.
            LanguageChangeCounter changes;
            // Asking for the box is what makes it here, with the dock still closed. The counter
            // was created just before, so it can count only language changes that this call sets
            // off; posted ones arrive with the next line.
            QVERIFY(page->toolBox());
            QCoreApplication::processEvents();
            QCOMPARE(changes.count, 0);
            QVERIFY(!lateDock->isVisible());
        }
        QCoreApplication::processEvents();
        // findChild() and the page have to name the same object, otherwise a second box would have
        // been made next to the first.
        QCOMPARE(late.window.findChild<MonitorToolBox *>(), page->toolBox());
        const QStringList expected = widgetWalk(oldDock->widget());
        const QStringList walked = widgetWalk(lateDock->widget());
        QCOMPARE(walked, expected);
        // Pixels are compared for shown docks only; for a closed one the walk with its size hints
        // has to do.
        if (dockShown) {
            const QImage shown = lateDock->widget()->grab().toImage();
            QCOMPARE(shown.size(), oldDock->widget()->size());
            QCOMPARE(shown, oldDock->widget()->grab().toImage());
        }
        // Both translators are local objects, so they leave the application before they go out of
        // scope. Removing one that was not installed, as in the rows without madeIn, has no effect
        // but a false return value.
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::removeTranslator(&madeInCatalogue);
    }

    // The page shows with the monitor mode: its tool box is there when it shows, and the
    // values handed to the page before are in it.
    void toolBoxMadeWhenThePageShows()
    {
        auto *page = new SensorMonitorWidget;
        HiddenPageWindow w(page);
        page->createDocks(&w.window, &w.menu);
        page->enableLogFileOpen();
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QVERIFY(!w.window.findChild<MonitorToolBox *>());
        // Asked while there is no tool box: the page has to answer by itself that it is not
        // recording.
        QVERIFY(!page->isRecording());
        // Switching the stack shows the page within this call, and the next line looks for the box
        // without running the event loop. The box therefore has to be made as part of showing the
        // page, not by a posted or timed call.
        static_cast<QStackedWidget *>(w.window.centralWidget())->setCurrentWidget(page);
        auto *box = w.window.findChild<MonitorToolBox *>();
        QVERIFY(box);
        // The page's recorders start disabled, its player enabled.
        QVERIFY(!box->recorder()->isEnabled());
        QVERIFY(!box->eventRecorder()->isEnabled());
        QVERIFY(box->player()->isEnabled());
    }

    // A window state restored before the window shows (as at start-up) opens the log dock only
    // with the window: it then shows its tool box, and a dock the page closes again before
    // has none made for it.
    void logDockOfARestoredStateIsWholeWhenItShows_data()
    {
        QTest::addColumn<bool>("takenByThePage");
        QTest::newRow("shown with the window") << false;
        QTest::newRow("closed by the page first") << true;
    }
    // Takes the state from one window, restores it into a second one that is not shown yet, and
    // checks that dock and tool box go together: both there, or neither.
    void logDockOfARestoredStateIsWholeWhenItShows()
    {
        QFETCH(bool, takenByThePage);
        QByteArray state;
        {
            // This window lives only as long as it takes to save its state. The state names docks
            // by their object names, which are the same in the window it is restored into.
            Window earlier;
            earlier.menuToggle("logTableDock")->trigger();
            QVERIFY(earlier.dock("logTableDock")->isVisible());
            state = earlier.window.saveState();
        }
        auto *page = new SensorMonitorWidget;
        HiddenPageWindow w(page);
        page->createDocks(&w.window, &w.menu);
        // Has to come after createDocks(): restoreState() places the docks that exist when it is
        // called. The window is still hidden, so the log dock is marked open without being on
        // screen.
        QVERIFY(w.window.restoreState(state));
        if (takenByThePage)
            page->takePanelsFromWindowState();
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        auto *dock = w.window.findChild<QDockWidget *>(QStringLiteral("logTableDock"));
        QVERIFY(dock);
        QCOMPARE(dock->isVisible(), !takenByThePage);
        auto *box = w.window.findChild<MonitorToolBox *>();
        QCOMPARE(box != nullptr, !takenByThePage);
        if (box) {
            // The box has to be on screen and inside the dock's content at once, with no second
            // event needed to fill the dock.
            QVERIFY(box->isVisible());
            QCOMPARE(box->parentWidget(), dock->widget());
            QVERIFY(box->player()->isEnabled());
        }
    }

    void attachingSetsUpTheScannersAreas()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        PlxInformation *information = h.sensor->plxInformation();
        QVERIFY(information->maxAreas() > 0);

        w.page->setSensor(h.sensor.get());
        AreaTableModel *model = w.page->areaModel();
        QCOMPARE(model, h.sensor->areaModel());
        // One row more than the scanner has areas: row 0 is the reference area, as the next check
        // shows, and the scanner's areas follow from row 1. Area number n of a scan therefore
        // belongs to row n + 1.
        QCOMPARE(model->rowCount(), information->maxAreas() + 1);
        QVERIFY(w.page->sensorAreas().first()->isReferenceArea());
        QCOMPARE(model->protectionRange(), 5300.0);
        QCOMPARE(model->minRange(), double(information->minRange()));
        QCOMPARE(model->maxRange(), double(information->areaMaxRange()));
        QCOMPARE(model->regionCount(), information->maxRegions());
        QCOMPARE(model->fieldOfView(), h.sensor->areaRangePath());
        QCOMPARE(w.page->measurementPlot()->maxRange(), double(information->maxRange()));
        // The function tree must not hold an area table of its own, or it could come to differ
        // from the one the handle fills.
        QCOMPARE(w.page->functionModel()->findChild<AreaTableModel *>(), nullptr);

        // Attached again at the next information update: one indication per delivered record.
        w.page->setSensor(h.sensor.get());
        // The same sensor has been set twice by now. Had the second call connected the signals
        // again without dropping the first connections, one record would be applied twice and the
        // count would be 2.
        QSignalSpy applied(w.page, &SensorMonitorWidget::monitorTransitionFinished);
        SafetySensorSettings record;
        emit h.sensor->sensorSettingsReady(&record);
        QCOMPARE(applied.count(), 1);
    }

    void attachingBeforeANewModelEndsAsSizedAttaching_data()
    {
        // rowsBefore is the number of rows set before attaching; -1 leaves the table as a new
        // handle makes it. The 40 rows of the last case have to be cut down, the 0 rows filled up.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("rowsBefore");
        QTest::newRow("RV type 1, rows of a new handle") << 0 << 1 << -1;
        QTest::newRow("RV type 7, empty table") << 0 << 7 << 0;
        QTest::newRow("MZC type 0, rows of a new handle") << 1 << 0 << -1;
        QTest::newRow("RVA type 1, more rows than the scanner's areas") << 2 << 1 << 40;
    }

    // Attached with the rows left for the cut that a new model makes right after, the table
    // ends as one sized to the scanner's areas and then cut: row by row, field by field.
    void attachingBeforeANewModelEndsAsSizedAttaching()
    {
        QFETCH(int, model);
        QFETCH(int, version);
        QFETCH(int, rowsBefore);
        PluginsManager *profile = PluginsManager::instance();
        profile->setModelAndVersion(model, version);
        SafetySensor sized;
        SafetySensor kept;
        // Both sensors get the same information and rows, so the one difference between them is
        // the way they are attached below.
        for (SafetySensor *sensor : {&sized, &kept}) {
            sensor->plxInformation()->addDefinitions(profile->productName(), profile->information());
            if (rowsBefore >= 0)
                sensor->ownAreaModel()->setItemCount(rowsBefore);
        }
        QCOMPARE(sized.areaModel(), sized.ownAreaModel());
        QCOMPARE(kept.areaModel(), kept.ownAreaModel());
        Window a;
        Window b;
        a.page->setSensor(&sized);
        // CutBackNext tells the page that a new model follows at once, so it need not size the
        // table first. That makes the setVersionType() call below part of the bargain: without it
        // the rows would stay as they were.
        b.page->setSensor(&kept, SensorMonitorWidget::AreaRows::CutBackNext);
        QCOMPARE(sized.ownAreaModel()->rowCount(), sized.plxInformation()->maxAreas() + 1);
        QVERIFY(sized.ownAreaModel()->rowCount() > 1);

        const auto pair = SensorTypeInformation::SensorModel(model);
        sized.setVersionType(version, pair);
        kept.setVersionType(version, pair);
        // The description is taken from the sensor attached the plain way and serves as the
        // measure for the other. Both end with a single row, which is checked so that two wrongly
        // sized tables do not pass for being alike.
        const QStringList expected = describeAreaTable(*sized.ownAreaModel());
        QCOMPARE(sized.ownAreaModel()->rowCount(), 1);
        QCOMPARE(describeAreaTable(*kept.ownAreaModel()), expected);
        QCOMPARE(b.page->sensorAreas().size(), a.page->sensorAreas().size());
    }

    void runs_data()
    {
        // The four rows are the combinations of the two flags: changeMode adds NM to the expected
        // steps, and keepSettings takes READ away. With the mode unchanged and the settings kept,
        // the run has to end without either request.
        QTest::addColumn<bool>("changeMode");
        QTest::addColumn<bool>("keepSettings");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("from the editor, read") << true << false << QStringList{"NM", "READ"};
        QTest::newRow("mode kept, read") << false << false << QStringList{"READ"};
        QTest::newRow("from the editor, settings kept") << true << true << QStringList{"NM"};
        QTest::newRow("mode and settings kept") << false << true << QStringList{};
    }

    // A first run fills the areas, one of them is edited as a mark, and a second run with the
    // flags under test follows. The requests, the edited comment and the protection ranges then
    // show whether the scanner was read again.
    void runs()
    {
        QFETCH(bool, changeMode);
        QFETCH(bool, keepSettings);
        QFETCH(QStringList, steps);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        // A first run reads the scanner's areas.
        QVERIFY(monitorRun(*w.page, false, false));
        h.sensor->pauseMeasurement();
        // The marker is an exchange of the test's own. Once it has passed, requests sent earlier
        // are through, so clearing the records below leaves nothing of the first run to turn up
        // later.
        QVERIFY(h.passMarker());
        const QSharedPointer<AreaObject> area = w.page->sensorAreas().value(1);
        QVERIFY(area);
        area->setComment(QStringLiteral("edited here"));
        QSignalSpy readStarted(w.page->monitorMachine(), &SensorMonitorMachine::readSettingStarted);
        // From here the emulator's record holds the second run alone.
        h.emulator->clearRecords();

        QVERIFY(monitorRun(*w.page, changeMode, keepSettings));
        h.sensor->pauseMeasurement();
        QVERIFY(h.passMarker());

        // Compares kinds and their order: in the first data row the mode change has to come before
        // the read.
        QCOMPARE(withoutPolls(h.requestsBeforeMarker()), steps);
        QCOMPARE(readStarted.count(), keepSettings ? 0 : 1);
        // A read replaces the area's content and with it the comment, so the mark survives exactly
        // when the settings are kept.
        QCOMPARE(area->comment() == QLatin1String("edited here"), keepSettings);
        // Kept areas get the monitor's protection range; a read brings the scanner's own.
        int protections = 0;
        for (const QSharedPointer<AreaObject> &each : w.page->sensorAreas()) {
            for (int id = 0; id < each->regionCount(3); ++id) {
                if (keepSettings)
                    QCOMPARE(each->findRegionObject(3, id)->maxRange(), 5300.0);
                ++protections;
            }
        }
        // The loop above would pass without checking anything if the areas had no such regions.
        QVERIFY(protections > 0);
        QVERIFY(!w.page->progressOverlay()->isVisible());
    }

    // The second start has to stop the running machine, take over the new flags and start once
    // more. Stopping and starting take effect in the event loop, which is why the counts are
    // waited for and not checked at once.
    void startDuringARunRestartsWithNewFlags()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        Window w;
        w.page->setSensor(h.sensor.get());
        QSignalSpy finished(w.page->monitorMachine(), &QState::finished);
        QSignalSpy stopped(w.page->monitorMachine(), &QStateMachine::stopped);
        QSignalSpy started(w.page->monitorMachine(), &QStateMachine::started);
        w.page->startMonitoring(true, false);
        // Waits until the first run is in the middle of its read; started sooner, the second call
        // might meet a machine that is not running yet.
        QTRY_VERIFY(inState(*w.page->monitorMachine(), QStringLiteral("SettingReadState")));

        w.page->startMonitoring(false, true);
        QTRY_COMPARE(stopped.count(), 1);
        QTRY_COMPARE(started.count(), 2);
        QVERIFY(w.page->monitorMachine()->skipModeChange());
        QVERIFY(w.page->monitorMachine()->skipSettingRead());
        // One end for two starts: a state machine that is stopped sends stopped and not finished,
        // so the broken-off run adds nothing to this count.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TestWaits::operationMs);
    }

    // A run ended from outside (the window's lost link) stays ended: started again it would
    // wait for a configuration read that never comes. A run started afterwards reads afresh.
    void stopEndsTheRun()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false, TestWaits::eventMs);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        // The scanner keeps the configuration read waiting.
        h.emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        Window w;
        w.page->setSensor(h.sensor.get());
        QSignalSpy started(w.page->monitorMachine(), &QStateMachine::started);
        QSignalSpy stopped(w.page->monitorMachine(), &QStateMachine::stopped);
        w.page->startMonitoring(false, false);
        // The silenced read holds the machine in this state, so the stop is certain to hit a run
        // that waits for an answer.
        QTRY_VERIFY(inState(*w.page->monitorMachine(), QStringLiteral("SettingReadState")));

        w.page->stopMonitoring();
        QVERIFY(stopped.wait(TestWaits::eventMs));
        // As the window lets go of a lost link: the handle's machines stop, its queues empty.
        h.sensor->stopMachines();
        // The unanswered request would otherwise still be queued ahead of the marker exchange and
        // of the run further down.
        h.sensor->clearCommandQueues();
        h.emulator->faults().clear();
        // An exchange with the scanner has passed through the event loop.
        QVERIFY(h.passMarker());
        QVERIFY(!w.page->monitorMachine()->isRunning());
        // One start and one stop: a restart waiting behind the stop would have raised the first
        // count during the marker exchange.
        QCOMPARE(started.count(), 1);
        QCOMPARE(stopped.count(), 1);

        // Set up after the broken-off run, so the count of 1 shows that the new run made its own
        // read and did not rely on an earlier one.
        QSignalSpy read(h.sensor.get(), &SafetySensor::sensorSettingsReady);
        QVERIFY(monitorRun(*w.page, false, false));
        QCOMPARE(read.count(), 1);
    }

    // The run's areas are emptied before it starts, letting events run in between: a cancel
    // (the edition taking the scanner over) or a stop (the link lost) that comes meanwhile
    // keeps the run from starting, which would otherwise ask the scanner for normal mode and
    // start its scans under the page that took over.
    void endedWhileTheAreasAreEmptied_data()
    {
        // The name of the page's method that ends the run; the test picks the call by it.
        QTest::addColumn<QByteArray>("ending");
        QTest::newRow("cancelled") << QByteArray("cancelReadOperation");
        QTest::newRow("stopped") << QByteArray("stopMonitoring");
    }

    void endedWhileTheAreasAreEmptied()
    {
        QFETCH(QByteArray, ending);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        // There must be more than one area in the table, so that the start has areas to empty.
        QVERIFY(w.page->sensorAreas().size() > 1);
        h.emulator->clearRecords();
        QSignalSpy started(w.page->monitorMachine(), &QStateMachine::started);
        SensorMonitorWidget *page = w.page;
        // Posted before the start, the call is carried out as soon as startMonitoring() lets
        // events run, which is in the middle of emptying the areas. Called directly, it would come
        // before the run and prove nothing.
        QMetaObject::invokeMethod(page, [page, ending] {
            if (ending == "cancelReadOperation")
                page->cancelReadOperation();
            else
                page->stopMonitoring();
        }, Qt::QueuedConnection);

        w.page->startMonitoring(true, false);
        // An exchange with the scanner has passed through the event loop.
        QVERIFY(h.passMarker());
        // Not a machine that started and was stopped again, but one that did not start at all.
        QCOMPARE(started.count(), 0);
        QVERIFY(!w.page->monitorMachine()->isRunning());
        // Even the request for normal mode must be missing, although the start asked for a mode
        // change.
        QCOMPARE(withoutPolls(h.requestsBeforeMarker()), QStringList{});
        QVERIFY(!w.page->progressOverlay()->isVisible());

        // The next start runs.
        QVERIFY(monitorRun(*w.page, true, false));
        // The count is still that of the same spy, so this is the first time the machine has
        // started in this test.
        QCOMPARE(started.count(), 1);
    }

    // A start that keeps the settings, asked for while a run empties the areas, does not spare
    // that run its read: the emptied areas would stay empty.
    void keepingStartWhileTheAreasAreEmptiedStillReads()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        QVERIFY(w.page->sensorAreas().size() > 1);
        SensorMonitorWidget *page = w.page;
        // The second start is queued, so it arrives while the first one empties the areas. Its
        // keepSettings flag would take the read out of the run if it simply replaced the flags of
        // the first.
        QMetaObject::invokeMethod(page, [page] { page->startMonitoring(false, true); }, Qt::QueuedConnection);
        QSignalSpy finished(w.page->monitorMachine(), &QState::finished);
        QSignalSpy readStarted(w.page->monitorMachine(), &SensorMonitorMachine::readSettingStarted);

        w.page->startMonitoring(false, false);
        // Checked right after the call returns: by now the queued start has had its chance and
        // must not have set the flag.
        QVERIFY(!w.page->monitorMachine()->skipSettingRead());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, TestWaits::operationMs);
        // One run with one read: the two starts have become a single run that fills the areas
        // again.
        QCOMPARE(readStarted.count(), 1);
    }

    void cancelFromTheOverlay()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false, 5000);
        QVERIFY(h.ready);
        // The scanner keeps the configuration read waiting.
        h.emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        Window w;
        w.page->setSensor(h.sensor.get());
        // finished is also sent by runs that succeed or fail, so the state itself is watched to
        // prove that this run was cancelled.
        QSignalSpy cancelled(namedState(*w.page->monitorMachine(), QStringLiteral("CancelledState")),
                             &QAbstractState::entered);
        QSignalSpy finished(w.page->monitorMachine(), &QState::finished);
        w.page->startMonitoring(false, false);
        // The overlay appears while the run is held up by the silenced read, which gives the click
        // below something to cancel.
        QTRY_VERIFY(w.page->progressOverlay()->isVisible());
        auto *cancel = w.page->progressOverlay()->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
        QVERIFY(cancel);
        QVERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!w.page->progressOverlay()->isVisible());
    }

    // A run that reads nothing, or fails, keeps the configuration last read.
    void currentSettingsSurviveRunsWithoutARead()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        Window w;
        w.page->setSensor(h.sensor.get());
        // Handed to the page before the read; the last line of the test looks for it in the
        // configuration that the page gives out.
        w.page->setPassword(QStringLiteral("0000"));
        QSignalSpy read(h.sensor.get(), &SafetySensor::sensorSettingsReady);
        QVERIFY(monitorRun(*w.page, false, false));
        QTRY_COMPARE(read.count(), 1);
        // The pointer is taken from the signal's argument and compared by address from here on:
        // the page gives out the very record the handle delivered, not a copy of it.
        auto *scanner = read.first().first().value<SafetySensorSettings *>();
        QVERIFY(scanner);
        QCOMPARE(w.page->currentSensorSettings(), scanner);

        // With both flags set to leave things alone the run asks nothing of the scanner, and the
        // record from the run before has to stay the current one.
        QVERIFY(monitorRun(*w.page, false, true));
        QCOMPARE(w.page->currentSensorSettings(), scanner);

        // The scanner stops answering the mode change: the run ends in error. The dropped
        // requests lapse at once; the answered ones keep the ample time-out.
        h.emulator->faults().addOnCommand("NM", EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        h.lapseUnansweredRequests();
        // monitorRun() returns true for a failed run as well, so the error is proved by this
        // state.
        QSignalSpy error(namedState(*w.page->monitorMachine(), QStringLiteral("ErrorState")), &QAbstractState::entered);
        QVERIFY(monitorRun(*w.page, true, true));
        QCOMPARE(error.count(), 1);

        SafetySensorSettings *first = w.page->currentSensorSettings();
        // Copied before the second call, because both calls return the same record and a later
        // look at it would show just the latest stamp. Asking twice must not alter or lengthen the
        // text.
        const QString stamp = first->generalSetting()->appVersion();
        SafetySensorSettings *second = w.page->currentSensorSettings();
        QCOMPARE(first, scanner);
        QCOMPARE(second, scanner);
        QCOMPARE(stamp, QStringLiteral("Ver_3.1.0:Rev_2663"));
        QCOMPARE(second->generalSetting()->appVersion(), stamp);
        QCOMPARE(second->generalSetting()->password(), QStringLiteral("0000"));
    }

    void indicationNotifiesChangesOnly()
    {
        Window w;
        QSignalSpy dual(w.page, &SensorMonitorWidget::dualProtectedChanged);
        QSignalSpy reference(w.page, &SensorMonitorWidget::referMonitorEnableChanged);
        QSignalSpy applied(w.page, &SensorMonitorWidget::monitorTransitionFinished);
        SafetySensorSettings record;
        // One enabled record out of several is enough to count as used, and it is not the first
        // one, so a test of the first entry alone would fail here.
        record.mutingSettings().at(1)->setEnabled(true);
        record.encoderInputSetting()->setEnabled(true);
        record.auxiliarySetting()->setDualProtectionEnabled(true);
        // Sent by the tool box, so the page can be tested without a scanner. The call is direct,
        // and its effects can be checked on the next line.
        emit w.page->toolBox()->sensorSettingsReady(&record);
        QVERIFY(w.page->isMutingUsed());
        QVERIFY(!w.page->isInterlockUsed());
        QVERIFY(w.page->isEncoderUsed());
        QVERIFY(w.page->ioOverlay()->isDualProtection());
        QCOMPARE(w.page->plotPanel()->protectionCount(), 2);
        // The function tree works on this same record, which therefore has to stay alive while the
        // page may still use it.
        QCOMPARE(w.page->functionModel()->sensorSettings(), &record);
        QCOMPARE(dual.count(), 1);
        QCOMPARE(reference.count(), 0);

        record.mutingSettings().at(1)->setEnabled(false);
        record.interlockSettings().at(0)->setEnabled(true);
        record.referenceMonitorSetting()->setEnabled(true);
        emit w.page->toolBox()->sensorSettingsReady(&record);
        // The same content again. It counts as applied, making three in all, but the change of the
        // reference monitor has been reported already and must not be reported twice.
        emit w.page->toolBox()->sensorSettingsReady(&record);
        QVERIFY(!w.page->isMutingUsed());
        QVERIFY(w.page->isInterlockUsed());
        QCOMPARE(dual.count(), 1);
        QCOMPARE(reference.count(), 1);
        QCOMPARE(reference.first().first().toBool(), true);
        QCOMPARE(applied.count(), 3);
    }

    void referenceAreaDrawnBehind()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        // Row 0 of the scanner's table, the reference area.
        const QSharedPointer<AreaObject> reference = w.page->sensorAreas().value(0);
        QVERIFY(reference);
        SafetySensorSettings record;
        record.referenceMonitorSetting()->setEnabled(true);
        // Any number that differs from the usual tolerance would do; it shows that the value goes
        // from the record to the area.
        record.referenceMonitorSetting()->setTolerance(77);
        emit h.sensor->sensorSettingsReady(&record);
        QCOMPARE(w.page->areaView()->backgroundArea(), reference.data());
        QCOMPARE(reference->tolerance(), 77);

        record.referenceMonitorSetting()->setEnabled(false);
        emit h.sensor->sensorSettingsReady(&record);
        // Switching the monitor off has to take the area out of the background, not merely leave
        // it unchanged.
        QCOMPARE(w.page->areaView()->backgroundArea(), nullptr);
    }

    void hiddenReferenceStaysHiddenWhenTheSettingsComeAgain_data()
    {
        QTest::addColumn<bool>("languageChange");
        QTest::newRow("settings read again") << false;
        QTest::newRow("language switched") << true;
    }

    // The user hid the reference area in the display panel: a configuration applied again (read
    // again, or re-applied for a new language) keeps it hidden.
    void hiddenReferenceStaysHiddenWhenTheSettingsComeAgain()
    {
        QFETCH(bool, languageChange);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        // The display panel sits in a dock that starts closed, and its check box can be clicked
        // only once it is visible.
        w.dock("plotVisiblePanelDock")->show();
        w.page->setSensor(h.sensor.get());
        QVERIFY(h.sensor->isConnected());
        SafetySensorSettings record;
        record.referenceMonitorSetting()->setEnabled(true);
        emit h.sensor->sensorSettingsReady(&record);
        QGraphicsItemGroup *group = w.page->areaView()->backgroundGroup();
        QVERIFY(group);
        QVERIFY(group->isVisible());

        auto *row = w.page->plotPanel()->panelWidget()->findChild<QWidget *>(QStringLiteral("referenceRow"));
        QVERIFY(row);
        auto *box = row->findChild<QAbstractButton *>(QStringLiteral("visibleCheckBox"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!group->isVisible());

        if (languageChange) {
            // Sent directly to the page, the event is handled before the next line and reaches no
            // other window. No translator is needed: the change alone makes the page apply its
            // settings again.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(w.page, &change);
        } else {
            emit h.sensor->sensorSettingsReady(&record);
        }
        // Compares the address, so hiding the old group and drawing a new visible one would be
        // noticed.
        QCOMPARE(w.page->areaView()->backgroundGroup(), group);
        QVERIFY(!box->isChecked());
        QVERIFY(!group->isVisible());

        // A second click brings the outline back: the check box still controls the group after the
        // settings were applied again.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(group->isVisible());
    }

    // The reference outline the scanner holds, read with its configuration, is the one drawn
    // behind the live scan.
    void readReferenceOutlineDrawnBehind()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        // Reference monitoring on, and the centre reference area: every step at 1500 mm, a
        // vertex at both ends.
        QByteArray outline;
        // Each step is written as four upper-case hex digits: 1500 is 05DC, and with the top bit
        // set for a vertex 85DC. 1081 steps make 4324 characters. Leading zeros matter, since the
        // values follow each other without a separator.
        for (int step = 0; step < 1081; ++step)
            outline += QByteArray::number(1500 | (step == 0 || step == 1080 ? 0x8000 : 0), 16).toUpper().rightJustified(4, '0');
        h.emulator->deviceState().setCommittedBlock("S05", "010064");
        h.emulator->deviceState().setCommittedBlock("R00", outline);
        QVERIFY(h.enterSettingMode());
        // Spied before the read is asked for, so its end cannot slip by unnoticed.
        QSignalSpy ended(h.sensor.get(), &SafetySensor::readingEnded);
        h.sensor->readConfiguration();
        QVERIFY(ended.wait(TestWaits::operationMs));

        const QSharedPointer<AreaObject> reference = w.page->sensorAreas().value(0);
        QVERIFY(reference);
        QTRY_COMPARE(w.page->areaView()->backgroundArea(), reference.data());
        QGraphicsItemGroup *group = w.page->areaView()->backgroundGroup();
        QVERIFY(group);
        // The cast gives null for an item of another type, so the check that follows also tests
        // that the first child is a path.
        auto *shape = qgraphicsitem_cast<QGraphicsPathItem *>(group->childItems().value(0));
        QVERIFY(shape);
        // The 270-degree arc of 1500 mm round the scanner, widened by the 100 mm tolerance:
        // 3200 mm from side to side.
        const QRectF bounds = shape->path().boundingRect();
        // The larger side is taken because the open quarter of the arc shortens just one of them;
        // this way the check does not depend on how the plot is turned. The radius is 1500 + 100
        // mm and the full width twice that, with 10 mm allowed for the steps and the rounding of
        // the outline.
        QVERIFY2(qAbs(qMax(bounds.width(), bounds.height()) - 3200.0) < 10.0,
                 qPrintable(QStringLiteral("%1 x %2").arg(bounds.width()).arg(bounds.height())));
    }

    void replayControl_data()
    {
        QTest::addColumn<bool>("scanner");
        QTest::newRow("no scanner: replay stops") << false;
        QTest::newRow("scanner connected: replay goes on") << true;
    }

    // Opens a recording, waits until its replay has started and turns the tool box to another
    // page. Leaving the player stops the replay unless a scanner is attached.
    void replayControl()
    {
        QFETCH(bool, scanner);
        const QString file = m_dir.filePath(QStringLiteral("replay.nvb"));
        QList<SafetyLogData> scans;
        // At one record a second, set further down, 400 records last more than six minutes.
        for (int n = 0; n < 400; ++n)
            scans.append(LogTestSupport::numberedScan(n));
        QVERIFY(LogTestSupport::recordFile(file, scans));
        std::unique_ptr<HandleOnEmulator> h;
        // Declared after the handle's pointer, so the page is gone before the handle is released,
        // also in the row that makes one.
        Window w;
        if (scanner) {
            h = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
            QVERIFY(h->ready);
            w.page->setSensor(h->sensor.get());
        }
        w.page->setMonitorPanelsVisible(true);
        QSignalSpy started(w.page, &SensorMonitorWidget::measurementPlayStarted);
        QSignalSpy ended(w.page, &SensorMonitorWidget::measurementPlayEnded);
        // A second between records: the replay cannot reach its end while the test looks at it,
        // however slowly the machine runs.
        w.page->toolBox()->player()->setReplayInterval(1000);
        QVERIFY(w.page->openLogFile(file));
        // Opening the file has turned the tool box to the player's page, so choosing index 0 below
        // really is a change of page.
        QCOMPARE(w.page->toolBox()->currentIndex(), 2);
        QTRY_VERIFY(started.count() >= 1);

        w.page->toolBox()->setCurrentIndex(0);
        // Checked without waiting: the replay's end has to be reported within the change of page.
        QCOMPARE(ended.count(), scanner ? 0 : 1);
        auto *pause = w.page->toolBox()->findChild<QToolButton *>(QStringLiteral("pauseButton"));
        // A replay that goes on can still be paused; a stopped one cannot.
        QTRY_COMPARE(pause->isEnabled(), scanner);
        // The replay that went on is ended here, before the window is taken down.
        w.page->toolBox()->stopPlayer();
    }

    void stopButtonClearsAndDisablesRecorders()
    {
        Window w;
        // Enabled first, so that finding the recorder disabled afterwards is an effect of the stop
        // and not its initial state.
        w.page->setRecordersEnabled(true);
        QSignalSpy ended(w.page, &SensorMonitorWidget::measurementPlayEnded);
        emit w.page->toolBox()->logReplayStopped();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!w.page->toolBox()->recorder()->isEnabled());
        // -1 is the page's value for having no area, as after clearing the view.
        QCOMPARE(w.page->currentAreaNumber(), -1);
    }

    // The histories collect samples while the area stays the same and start anew when it changes.
    // Three scans of area 0 give three samples; after clearing, the next scan of area 0 gives one,
    // not four. A second one makes two, and the change to area 5 brings the count back to one.
    // Clearing sets the number to -1, and that is what makes the same area count as a change.
    void firstScanAfterClearingIsAnAreaChange()
    {
        Window w;
        for (int n = 0; n < 3; ++n)
            w.page->measurementReady(scanOf(0));
        QCOMPARE(w.page->currentAreaNumber(), 0);
        QCOMPARE(w.page->scanState().warningHistory().value(0).size(), 3);
        w.page->clearAreaView();
        QCOMPARE(w.page->currentAreaNumber(), -1);
        w.page->measurementReady(scanOf(0));
        QCOMPARE(w.page->scanState().warningHistory().value(0).size(), 1);
        w.page->measurementReady(scanOf(0));
        w.page->measurementReady(scanOf(5));
        QCOMPARE(w.page->currentAreaNumber(), 5);
        QCOMPARE(w.page->scanState().warningHistory().value(0).size(), 1);
        QCOMPARE(w.page->functionModel()->areaId(), 5);
    }

    // A cleared view (the window's own on a lost link, or the player's page as a scanner
    // connects) holds nothing of the last scan: neither its error in the strip nor the
    // window-contamination picture of that error on the plot.
    void clearedViewShowsNoErrorOfTheLastScan()
    {
        Window w;
        auto *picture = w.page->plotForm()->findChild<QWidget *>(QStringLiteral("contamiWidget"));
        auto *number = w.page->ioOverlay()->findChild<QWidget *>(QStringLiteral("errorNumberWidget"));
        QVERIFY(picture);
        QVERIFY(number);
        SafetyLogData log = scanOf(0);
        log.status.errorStatus = true;
        // An error number for which the page shows both the number in the strip and the picture on
        // the plot, so that both can be seen to go.
        log.status.lastErrorNumber = 177;
        w.page->measurementReady(log);
        // Seen first, because the checks after clearing would also hold for widgets that had not
        // been shown at all.
        QVERIFY(picture->isVisible());
        QVERIFY(number->isVisible());

        w.page->clearDisplay();
        QVERIFY(!number->isVisible());
        QVERIFY(!picture->isVisible());
    }

    void implausibleScanFeedsEverythingButThePoints()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        // Area number 1 belongs to row 2, so the table needs at least three rows for the scans
        // below to find their area.
        QVERIFY(h.sensor->areaCount() > 2);
        const QGraphicsPathItem *outline = w.page->measurementPlot()->rangesPolygon();
        // A copy of the path; the item itself is updated by the scans that follow.
        const QPainterPath before = outline->path();

        // The points of an invalid response are not drawn, but the status that came with it still
        // goes into the histories and the detection table.
        w.page->measurementReady(scanOf(1, false));
        QCOMPARE(outline->path(), before);
        QCOMPARE(w.page->scanState().ossdHistory().value(0).size(), 1);
        QVERIFY(w.page->detectionModel()->rowCount() > 0);

        w.page->measurementReady(scanOf(1, true));
        QVERIFY(outline->path() != before);
        QVERIFY(!outline->path().isEmpty());
        QCOMPARE(w.page->scanState().ossdHistory().value(0).size(), 2);

        // An area beyond the scanner's table: no rows.
        w.page->measurementReady(scanOf(h.sensor->areaCount() - 1));
        // The scan carried area number areaCount() - 1, which belongs to row areaCount(), one past
        // the last row. The rows of the area shown before must go, not stay under a wrong number.
        QCOMPARE(w.page->detectionModel()->rowCount(), 0);
    }

    // A recording of an MZC, which the handle drives no link for, replayed on the page: the
    // areas drawn are the file's, whether the handle took the MZC before or after the page
    // got it.
    void replayedMzcRecordingShowsItsAreas_data()
    {
        QTest::addColumn<bool>("mzcBeforeAttaching");
        QTest::newRow("MZC chosen before the page gets the handle") << true;
        QTest::newRow("MZC chosen afterwards") << false;
    }

    // Writes a recording with areas of its own, replays it through a page whose sensor has no
    // link, and compares the outlines shown with those recorded. The data row decides whether the
    // sensor becomes an MZC before or after the page gets it.
    void replayedMzcRecordingShowsItsAreas()
    {
        QFETCH(bool, mzcBeforeAttaching);
        PluginsManager *profile = PluginsManager::instance();
        profile->setModelAndVersion(1, 1);
        RegionFactory factory;
        const SafetySensor::AreaVector recorded = smallConfiguration(&factory);
        // Area 0 has one protection and two warnings: the table has as many rows of each.
        recorded.at(1)->addRegion(RegionType::WarningRegion);
        for (int id = 0; id < recorded.size(); ++id) {
            recorded.at(id)->setId(id);
            for (int i = 0; i < recorded.at(id)->regionCount(AreaObject::AllRegions); ++i) {
                RegionObject *region = recorded.at(id)->regionObjectAt(i);
                QVector<RegionPoint> points = region->points();
                for (int k = 0; k < points.size(); ++k) {
                    // Gives each region a distance of its own: region 2 of area 1 is at 1000 + 200
                    // + 1 = 1201. Areas or regions that were swapped on the way through the file
                    // then have different outlines.
                    points[k].setDistance(1000 + 100 * i + id);
                    points[k].vertex = k % 90 == 0 || k == points.size() - 1;
                }
                // points is a copy, so the changes reach the region only when they are set back.
                region->setPoints(points);
            }
        }
        const QString file = m_dir.filePath(QStringLiteral("mzc-%1.nvb").arg(mzcBeforeAttaching));
        {
            // The recorder lives in a scope of its own and closes the file there, so the replay
            // reads a finished recording.
            MeasurementManager recorder;
            recorder.setModelAndVersionType(1, SensorTypeInformation::MZC);
            recorder.setAllAreas(recorded);
            QVERIFY(recorder.startRecording(file, true));
            SafetyLogData scan = LogTestSupport::numberedScan(1);
            scan.status.areaNumber = 0;
            // Neighbouring outputs differ, so a shifted index would show. The area has one
            // protection and two warnings, which makes the expected rows 1 for the protection and
            // 0 and 1 for the warnings; the further values belong to no row.
            scan.status.ossdStatus1 = {true, false, true, false, true, false, true, false};
            scan.status.warningStatus1 = {false, true, false};
            QCOMPARE(recorder.writeRecord(scan), 1);
            QVERIFY(recorder.closeFile(MeasurementManager::RecordingFile));
        }

        SafetySensor sensor;
        sensor.plxInformation()->addDefinitions(profile->productName(), profile->information());
        Window w;
        if (mzcBeforeAttaching)
            sensor.setVersionType(1, SensorTypeInformation::MZC);
        w.page->setSensor(&sensor);
        if (!mzcBeforeAttaching)
            sensor.setVersionType(1, SensorTypeInformation::MZC);
        w.page->setVersionType(1, SensorTypeInformation::MZC);
        w.page->toolBox()->player()->setReplayInterval(0);
        QSignalSpy ended(w.page->toolBox()->player(), &LogPlayerWidget::readingStopped);
        QVERIFY(w.page->openLogFile(file));
        // With an interval of 0 the replay may be over before openLogFile() returns. wait() reacts
        // to new signals only, so the count is asked first; otherwise a fast replay would look
        // like a time-out.
        QVERIFY(ended.count() > 0 || ended.wait(TestWaits::eventMs));
        // Delivers what is still queued when the reading ends, so the page has taken in the record
        // before it is looked at.
        QCoreApplication::sendPostedEvents();

        QCOMPARE(areaOutlines(w.page->sensorAreas()), areaOutlines(recorded));
        QVERIFY(w.page->areaView()->area());
        // The scan named area 0, which is row 1 of the recorded areas.
        QCOMPARE(areaOutlines({w.page->areaView()->area()}), areaOutlines({recorded.at(1)}));
        // One row per output of the area, each with the recorded output's state.
        QStringList rows;
        DetectionTableModel *table = w.page->detectionModel();
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->index(row, 0).data().toString() + QLatin1Char('=')
                    + QString::number(table->index(row, 1).data().toBool() ? 1 : 0);
        QCOMPARE(rows, (QStringList{"Protection1=1", "Warning1=0", "Warning2=1"}));
        // Puts the RV profile back, since the profile is shared and the tests after this one work
        // with an RV.
        profile->setModelAndVersion(0, 7);
    }

    // A measurement file may hold any area number; one that no row of the scanner's table can
    // have is an area with no rows, whose number the strip does not show.
    void replayedAreaNumberBeyondEveryRow_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("shown");
        // The strip shows the number plus one. That cannot be done for the largest int without
        // overflow, so dashes are shown; one below it, 2147483646, still gives 2147483647.
        QTest::newRow("largest") << std::numeric_limits<int>::max() << QStringLiteral("--");
        QTest::newRow("one below the largest") << std::numeric_limits<int>::max() - 1 << QStringLiteral("2147483647");
        // -1 stands for the number of the row just past the scanner's table.
        QTest::newRow("just past the table") << -1 << QString();
    }

    void replayedAreaNumberBeyondEveryRow()
    {
        QFETCH(int, area);
        QFETCH(QString, shown);
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        SafetySensorSettings record;
        emit h.sensor->sensorSettingsReady(&record);
        // A normal scan first: area number 1 draws row 2. It gives the view an area and rows,
        // against which the effect of the odd number can be seen.
        SafetyLogData replayed = scanOf(1);
        emit w.page->toolBox()->playerMeasurementReady(replayed.response, replayed.status);
        const QSharedPointer<AreaObject> drawn = w.page->areaView()->area();
        QCOMPARE(drawn, h.sensor->area(2));
        QVERIFY(w.page->detectionModel()->rowCount() > 0);

        // The number just past the table depends on the scanner and is worked out here: with
        // areaCount() - 1 the row looked for would be areaCount(), and the strip shows that same
        // value.
        if (area < 0) {
            area = h.sensor->areaCount() - 1;
            shown = QString::number(area + 1);
        }
        replayed.status.areaNumber = area;
        emit w.page->toolBox()->playerMeasurementReady(replayed.response, replayed.status);
        QCOMPARE(w.page->currentAreaNumber(), area);
        // The drawn area stays as it was while the rows are emptied: there is no area to put in
        // its place.
        QCOMPARE(w.page->areaView()->area(), drawn);
        QCOMPARE(w.page->detectionModel()->rowCount(), 0);
        const auto *number = w.page->ioOverlay()->findChild<QLabel *>(QStringLiteral("areaNumber"));
        QCOMPARE(number->text(), shown);
    }

    // Live scans of the emulated scanner: the monitor view paints what they change merged at
    // the end of its interval, once for all the scans that came within it.
    void liveScansRepaintMerged()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        GraphicsView *view = w.page->plotForm()->plotFrame()->view();
        QVERIFY(view->mergedRepaints());
        QCOMPARE(view->mergeInterval(), 40);
        // An hour is far longer than the test runs, so no merged repaint can fall due until the
        // interval is set to 0 below.
        view->setMergeInterval(3600 * 1000);

        PaintCounter paints;
        QWidget *viewport = view->viewport();
        // A second widget in the same window. Its repaint proves that the window has gone through
        // a round of painting, so a count for the viewport that has not moved means it was left
        // out and not merely late.
        QWidget *marker = view->horizontalScrollBar();
        paints.watch(viewport);
        const auto windowRepainted = [&]() { return paints.windowRepainted(marker); };

        QVector<int> distances(1081);
        // The distances rise from 2000 at step 0 to 9560 at step 1080. No two steps are equal, so
        // a shifted or cut scan does not match.
        for (int i = 0; i < distances.size(); ++i)
            distances[i] = 2000 + 7 * i;
        h.emulator->liveData().setScanDistances(distances);
        QVector<int> lastDistances;
        // Keeps the distances the scan carried and passes the scan on to the page. With the page
        // as context the connection ends when the page does.
        connect(h.sensor.get(), &SafetySensor::measurmentReady, w.page, [&](SafetyLogData log) {
            lastDistances = log.response.distances;
            w.page->measurementReady(log);
        });
        QSignalSpy scans(h.sensor.get(), &SafetySensor::measurmentReady);
        // Lets the painting left over from showing the window finish before the count is taken.
        QVERIFY(windowRepainted());
        const int before = paints.of(viewport);
        h.sensor->startMeasurement();
        QTRY_VERIFY(scans.count() >= 5);
        h.sensor->pauseMeasurement();
        QVERIFY(windowRepainted());
        // At least five scans have changed the plot, and the viewport has not been painted once
        // for them.
        QCOMPARE(paints.of(viewport), before);
        QCOMPARE(lastDistances, distances);

        // Makes the pending repaint due. After it the count has to stay still through another
        // round of painting: one repaint serves all the scans.
        view->setMergeInterval(0);
        QTRY_VERIFY(paints.of(viewport) > before);
        const int merged = paints.of(viewport);
        QVERIFY(windowRepainted());
        QCOMPARE(paints.of(viewport), merged);
        // What it painted is the outline of the scans: the scanner's place, 1081 steps, back.
        QCOMPARE(w.page->measurementPlot()->rangesPolygon()->path().elementCount(), 1083);
    }

    // Starts a recording through the tool box, then sends the page one replayed and one live scan,
    // and reads the file back to see which one was written.
    void onlyLiveScansAreRecorded()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        describeScanner(h, 0, 7);
        Window w;
        w.page->setSensor(h.sensor.get());
        w.page->setRecordersEnabled(true);
        ScriptedPrompts prompts;
        const QString file = m_dir.filePath(QStringLiteral("live.nvb"));
        // Answers the file dialog that the start button opens; the answer has to be in place
        // before the click.
        prompts.fileAnswers << file;
        auto *start = w.page->toolBox()->recorder()->findChild<QPushButton *>(QStringLiteral("recordStartButton"));
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY(w.page->isRecording());

        const SafetyLogData live = scanOf(1);
        SafetyLogData replayed = scanOf(2);
        // The replayed scan comes first and while recording is on, so its absence from the file is
        // due to its origin and not to its timing.
        emit w.page->toolBox()->playerMeasurementReady(replayed.response, replayed.status);
        w.page->measurementReady(live);
        QSignalSpy stopped(w.page, &SensorMonitorWidget::recordStopped);
        w.page->stopRecording();
        // Waits for both the signal and the state, as the file is read next and must be complete
        // by then.
        QTRY_VERIFY(stopped.count() >= 1 && !w.page->isRecording());
        h.sensor->pauseMeasurement();

        const QList<SafetyLogData> records = LogTestSupport::readFile(file);
        QCOMPARE(records.size(), 1);
        // The distances tell which scan it was: the live one is numbered scan 2, the replayed one
        // numbered scan 3.
        QCOMPARE(records.first().response.distances, live.response.distances);
    }

    // The read-out is turned against the plot: X is the raw y with its sign changed and Y is the
    // raw x, so (-17, 100) reads X -100, Y -17. Its radius is 101.4, shown as 101, and its angle
    // of 189.65 degrees goes to the nearest quarter, 189.75. Angles above 270 are shown less 360,
    // so 315 becomes -45. Without a scanner the step is -1.
    void mouseReadOut_data()
    {
        QTest::addColumn<QPointF>("raw");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("origin") << QPointF(0, 0)
                                << QStringList{"X : 0[mm]", "Y : 0[mm]", "Radius : 0[mm]", "Angle : 90[deg]", "Step : -1"};
        QTest::newRow("behind the scanner") << QPointF(0, 100)
                                            << QStringList{"X : -100[mm]", "Y : 0[mm]", "Radius : 100[mm]",
                                                           "Angle : 180[deg]", "Step : -1"};
        QTest::newRow("wrapped above 270") << QPointF(-100, -100)
                                           << QStringList{"X : 100[mm]", "Y : -100[mm]", "Radius : 141[mm]",
                                                          "Angle : -45[deg]", "Step : -1"};
        QTest::newRow("quarter degrees") << QPointF(-17, 100)
                                         << QStringList{"X : -100[mm]", "Y : -17[mm]", "Radius : 101[mm]",
                                                        "Angle : 189.75[deg]", "Step : -1"};
    }

    void mouseReadOut()
    {
        QFETCH(QPointF, raw);
        QFETCH(QStringList, texts);
        Window w;
        emit w.page->plotForm()->plotMouseMoved(raw, raw);
        QCOMPARE(readOut(w.page->plotForm()), texts);
    }

    void mouseReadOutStepFromTheScanner()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        Window w;
        w.page->setSensor(h.sensor.get());
        // The expected step is asked of the scanner's own converter instead of being written down,
        // so the check does not depend on a fixed resolution. An invalid converter would make the
        // comparison worthless and is ruled out first.
        const Converter converter = h.sensor->converter();
        QVERIFY(converter.isValid());
        // Straight ahead of the scanner: the front step.
        emit w.page->plotForm()->plotMouseMoved(QPointF(1000, 0), QPointF(1000, 0));
        QCOMPARE(readOut(w.page->plotForm()).last(), QStringLiteral("Step : %1").arg(converter.angleToStep(360.0)));
    }

    // The start of a replay must not add to the samples of the live scans before it, so the
    // histories have to be empty when the start is reported.
    void playerStartClearsTheHistories()
    {
        Window w;
        w.page->measurementReady(scanOf(0));
        w.page->measurementReady(scanOf(0));
        QSignalSpy started(w.page, &SensorMonitorWidget::measurementPlayStarted);
        emit w.page->toolBox()->measurementStarted();
        QCOMPARE(started.count(), 1);
        QVERIFY(w.page->scanState().ossdHistory().isEmpty());
    }

    void errorDetailsFollowVersionAndLanguage()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        Window w;
        // The details need a scanner as well as its model and version: they stay empty for the
        // bare page and after setSensor(), and appear with setVersionType().
        QVERIFY(w.page->errorDetails().isEmpty());
        w.page->setSensor(h.sensor.get());
        QVERIFY(w.page->errorDetails().isEmpty());
        w.page->setVersionType(7, SensorTypeInformation::SensorModel(0));
        QCOMPARE(w.page->errorDetails(), h.sensor->errorDetails());
        QVERIFY(!w.page->errorDetails().isEmpty());
    }

    void profilesReachTheirWidgets()
    {
        Window w;
        const QJsonArray flags{QJsonObject{{"key", "isEdmVisible"}, {"value", true}}};
        // Hidden by default, so the visible state below comes from the profile.
        QVERIFY(!w.page->functionModel()->isItemVisible(QStringLiteral("isEdmVisible")));
        // The entries are given to the widgets by name, with surrounding blanks and letter case
        // ignored, as the first one shows. An entry without a name, or with one that fits no
        // widget, must not upset the others; the last entry is the one the panel has to end up
        // with.
        w.page->applyWidgetProfiles(QJsonArray{
            QJsonObject{{"widget_name", " FunctionModel "}, {"VisibleFlags", flags}},
            QJsonObject{{"widget_name", "plotpanel"}, {"isDetectionStepCheckBoxVisible", false}},
            QJsonObject{{"isDetectionStepCheckBoxVisible", false}},
            QJsonObject{{"widget_name", "PlotPanelWidget"}, {"isDetectionStepCheckBoxVisible", true}},
        });
        QVERIFY(w.page->functionModel()->isItemVisible(QStringLiteral("isEdmVisible")));
        const auto *group = w.page->plotPanel()->panelWidget()->findChild<QGroupBox *>(QStringLiteral("detectionGroup"));
        // isHidden() tells what was set on the group itself. isVisible() would be false here
        // whatever the profile says, because the panel's dock is closed.
        QVERIFY(!group->isHidden());

        // A profile that leaves the flag out counts as false: the group shown a moment ago is
        // hidden again, not left as it was.
        w.page->applyWidgetProfiles(QJsonArray{QJsonObject{{"widget_name", "unknown"}},
                                               QJsonObject{{"widget_name", "plotpanelwidget"}}});
        QVERIFY(group->isHidden());
    }
};

QTEST_MAIN(TestSensorMonitorWidget)
#include "tst_sensormonitorwidget.moc"
