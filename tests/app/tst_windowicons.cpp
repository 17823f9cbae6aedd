// The pictures of the main window's actions, its mode bar, start page, connection panels and
// scanner information dialog: each action and button shows the picture it is meant to, drawn
// exactly as an icon read from that picture the plain way.

#include "app/mainwindow/mainwindow.h"

#include "windowtestsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QIconEngine>
#include <QImage>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// The same drawing in every mode, state and size a button asks for, and the same sizes offered.
void compareWithPlainIcon(const QIcon &icon, const QString &picture)
{
    // A failed check in here leaves only this function: the running test is marked as failed, but
    // its caller carries on, for example with the next button. The existence check comes first so
    // that a wrong path is reported as such, not as a difference in pixels.
    QVERIFY(QFile::exists(picture));
    const QIcon plain(picture);
    QVERIFY(!icon.isNull());
    // Four modes, two states and five sizes make 40 drawings for each icon, so a difference that
    // shows only when disabled or checked, or at one size, is found too.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (QIcon::State state : {QIcon::Off, QIcon::On}) {
            QCOMPARE(icon.availableSizes(mode, state), plain.availableSizes(mode, state));
            for (int side : {16, 20, 24, 32, 48}) {
                // Pixmaps are turned into images because QImage compares by content.
                const QImage drawn = icon.pixmap(QSize(side, side), mode, state).toImage();
                const QImage expected = plain.pixmap(QSize(side, side), mode, state).toImage();
                // Two null images would compare equal, so an icon that draws nothing has to be
                // ruled out before the comparison.
                QVERIFY(!expected.isNull());
                QCOMPARE(drawn, expected);
            }
        }
    }
}

} // namespace

// The tests with a _data function run once for each row, and each run builds a new main window, so
// a failing row names the one action or button concerned and leaves nothing behind in the next
// row's window.
class TestWindowIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
    }

    // QTest calls this before every test function and every data row, so no window starts with
    // preferences stored by the one before.
    void init() { WindowTestSupport::resetPreferences(); }

    // The names are the actions' object names and the paths must match the resources letter for
    // letter, uneven spelling included. Monitoring and diagnostic share one picture on purpose of
    // this table: both rows name monitoring.svg.
    void actionsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("new") << "action_New" << ":/icons/new.svg";
        QTest::newRow("open") << "action_Open" << ":/icons/open.svg";
        QTest::newRow("save") << "action_Save" << ":/icons/save.svg";
        QTest::newRow("save as") << "actionSave_As" << ":/icons/saveAs.svg";
        QTest::newRow("home") << "actionHome" << ":/icons/home.svg";
        QTest::newRow("quit") << "action_Quit" << ":/icons/exit.svg";
        QTest::newRow("edition") << "actionEdition" << ":/icons/edition.svg";
        QTest::newRow("monitoring") << "actionMonitoring" << ":/icons/monitoring.svg";
        QTest::newRow("report") << "actionReport" << ":/icons/report.svg";
        QTest::newRow("diagnostic") << "actionDiagnostic" << ":/icons/monitoring.svg";
        QTest::newRow("connect") << "actionConnect" << ":/icons/connectSenosor.svg";
        QTest::newRow("disconnect") << "actionDisconnect" << ":/icons/disconnect_icon.svg";
        QTest::newRow("about") << "action_About" << ":/icons/information.svg";
    }

    void actionsShowTheirPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        MainWindow window;
        auto *action = window.findChild<QAction *>(name);
        // findChild gives null for an unknown name, so a renamed action fails here instead of
        // crashing at the next line.
        QVERIFY(action);
        compareWithPlainIcon(action->icon(), picture);
    }

    // Buttons by the class of the page or panel they are on and their own object name; every
    // instance of that page or panel in the window counts.
    void buttonsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("instances");
        QTest::newRow("configuration mode") << "ModeSelection" << "configuration" << ":/icons/lock.svg" << 1;
        QTest::newRow("start page new") << "WelcomeWindowWidget" << "newButton" << ":/icons/new.svg" << 1;
        QTest::newRow("start page open") << "WelcomeWindowWidget" << "openButton" << ":/icons/open.svg" << 1;
        QTest::newRow("start page connect")
            << "WelcomeWindowWidget" << "connectButton" << ":/icons/connectSenosor.svg" << 1;
        QTest::newRow("start page quit") << "WelcomeWindowWidget" << "quitButton" << ":/icons/exit.svg" << 1;
        // The tool bar's panels and the start page's.
        QTest::newRow("serial rescan") << "SerialConnectionWidget" << "rescan_button_" << ":/icons/rescan_icon.svg"
                                       << 2;
        QTest::newRow("serial connect")
            << "SerialConnectionWidget" << "connect_button_" << ":/icons/connect_icon.svg" << 2;
        QTest::newRow("serial disconnect")
            << "SerialConnectionWidget" << "disconnect_button_" << ":/icons/disconnect_icon.svg" << 2;
        QTest::newRow("ethernet connect")
            << "EthernetConnectionWidget" << "connect_button_" << ":/icons/connect_icon.svg" << 2;
        QTest::newRow("ethernet disconnect")
            << "EthernetConnectionWidget" << "disconnect_button_" << ":/icons/disconnect_icon.svg" << 2;
        QTest::newRow("scanner information close") << "SensorInformation" << "closeButton" << ":/icons/exit.svg" << 1;
    }

    void buttonsShowTheirPictures()
    {
        QFETCH(QString, holder);
        QFETCH(QString, name);
        QFETCH(QString, picture);
        QFETCH(int, instances);
        MainWindow window;
        QList<QWidget *> holders;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            // This compares the exact class name, so an instance of a subclass is not counted. The
            // class is known only as text from the row, which is why all widgets are searched
            // rather than one type.
            if (widget->metaObject()->className() == holder)
                holders << widget;
        }
        // Without this check a misspelt class name would give an empty list, the loop below would
        // do nothing and the row would pass.
        QCOMPARE(holders.size(), instances);
        for (QWidget *holderWidget : qAsConst(holders)) {
            // The search starts at the holder because names such as connect_button_ occur in
            // several panels; from the window, it could find another panel's button.
            auto *button = holderWidget->findChild<QAbstractButton *>(name);
            QVERIFY(button);
            compareWithPlainIcon(button->icon(), picture);
        }
    }

    // Shown, the window draws the tool bars' pictures as the plain icons draw them.
    void toolBarButtonsDrawThePictures()
    {
        MainWindow window;
        window.show();
        // Waits until the window is really on screen, so the tool bar is laid out and its buttons
        // have their final size when they are grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("managementToolBar"));
        QVERIFY(toolBar);
        const std::pair<const char *, const char *> buttons[] = {
            {"actionHome", ":/icons/home.svg"},
            {"action_New", ":/icons/new.svg"},
            {"action_Open", ":/icons/open.svg"},
            {"action_Save", ":/icons/save.svg"},
        };
        for (const auto &[name, picture] : buttons) {
            auto *action = window.findChild<QAction *>(QLatin1String(name));
            QVERIFY(action);
            // The tool bar makes the button for an action itself; widgetForAction() gives null if
            // the action is not on this bar.
            auto *button = qobject_cast<QAbstractButton *>(toolBar->widgetForAction(action));
            QVERIFY(button);
            // Grabbed before the icon is replaced. Using the same button for both pictures keeps
            // size, style and state alike, so only the icon can make a difference.
            const QImage drawn = button->grab().toImage();
            // The same button with the plain icon draws the same pixels.
            button->setIcon(QIcon(QLatin1String(picture)));
            const QImage plain = button->grab().toImage();
            QVERIFY(!plain.isNull());
            QCOMPARE(drawn, plain);
        }
    }
};

QTEST_MAIN(TestWindowIcons)
#include "tst_windowicons.moc"
