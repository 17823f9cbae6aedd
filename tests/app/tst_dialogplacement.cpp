// Where the window's own dialogs and overlays open: over the window, not at the screen's corner.
#include "app/mainwindow/mainwindow.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "app/welcome/welcomewindowwidget.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/menus/areaselectoractionmenu.h"
#include "sensor/handle/safetysensor.h"
#include "settings/shared/operationprogress.h"
#include "workflow/sensoreditionwidget.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Scripted prompts whose file dialogs are the real ones, so that where they open can be seen.
class RealFileDialogs : public ScriptedPrompts
{
public:
    // The qualified call goes straight to the UiPrompts version and passes over the scripted
    // answers of ScriptedPrompts, so a real dialog opens with the parent the caller gave.
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        return UiPrompts::openFileName(parent, caption, folder, filter, selectedFilter);
    }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        return UiPrompts::saveFileName(parent, caption, folder, filter, selectedFilter);
    }
};

// One sighting of an overlay. A default-made value holds a null rectangle, whose isValid() is
// false, and that is how a miss is told from a hit.
struct Placement {
    QString text;
    QRect geometry;
};

// Notes every overlay of a long operation as it is shown: its message and where it stands.
class OverlayWatcher : public QObject
{
public:
    // A filter on the application object sees the events of the widgets before they do, so
    // overlays need not exist yet when the watcher is made. The destructor takes it off again.
    OverlayWatcher() { qApp->installEventFilter(this); }
    ~OverlayWatcher() override { qApp->removeEventFilter(this); }

    // In the order of showing; an overlay shown twice is listed twice.
    QList<Placement> shown;

    // The text must match in full, and the first match wins. Without a match the geometry is null,
    // which verifyOver reports as never shown.
    Placement find(const QString &text) const
    {
        for (const Placement &placement : shown) {
            if (placement.text == text)
                return placement;
        }
        return {};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Text and place are copied at the moment of showing, because the overlay may already be
        // hidden or gone when the test looks. A later move or change of text is not noted.
        if (event->type() == QEvent::Show) {
            if (auto *overlay = qobject_cast<OperationProgress *>(watched)) {
                auto *label = overlay->findChild<QLabel *>(QStringLiteral("label"));
                shown.append({label ? label->text() : QString(), overlay->frameGeometry()});
            }
        }
        // False lets the event go on to its receiver; true would swallow it and the overlay would
        // not be shown properly.
        return false;
    }
};

// The window away from the screen's corner.
void placeWindow(MainWindow &window)
{
    // Set before show(), so that dialogs placed on opening find the window here. Without its frame
    // it covers x 120 to 679 and y 90 to 509; a dialog at 0,0 therefore lies outside.
    window.setGeometry(120, 90, 560, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Over the window: wholly within its frame. (Centred on it where the screen leaves room; the
// screen of the offscreen platform is smaller than the window, so only the containment is asked.)
void verifyOver(const QRect &placed, const QWidget &window, const QString &what)
{
    // A failed check leaves only this helper, not the calling slot, so clean-up that follows the
    // call still runs.
    QVERIFY2(placed.isValid(), qPrintable(what + QStringLiteral(" was never shown")));
    const QRect frame = window.frameGeometry();
    // contains() asks for the whole rectangle, edges included: a dialog that starts inside but
    // reaches one pixel past the frame fails.
    QVERIFY2(frame.contains(placed),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, window at %6,%7 %8x%9")
                            .arg(what)
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
}

} // namespace

// The slots share one pattern: put the window at a known spot, bring up the dialog or overlay
// through the window's own controls, note its geometry while it is shown, and hold that against
// the frame.
class TestDialogPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }
    void init() { WindowTestSupport::resetPreferences(); }

    // The Import and Export buttons of the Area page open their file dialogs over the window.
    void areaXmlFileDialogs_data()
    {
        // The enum value travels as an int, which needs no meta-type registration, and is cast
        // back in the test.
        QTest::addColumn<int>("action");
        QTest::newRow("import") << int(AreaSelectorActionMenu::ImportAction);
        QTest::newRow("export") << int(AreaSelectorActionMenu::ExportAction);
    }

    void areaXmlFileDialogs()
    {
        QFETCH(int, action);
        RealFileDialogs prompts;
        MainWindow window;
        placeWindow(window);
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        // Emitting the welcome page's signal stands in for a click on its New button and leads to
        // the edition pages used below.
        emit welcome->newButtonClicked();
        auto *edition = window.findChild<SensorEditionWidget *>();
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "functionButton"), Qt::LeftButton);
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "editionButton"), Qt::LeftButton);
        auto *editor = edition->findChild<AreaEditionWidget *>();
        auto *bar = editor->findChild<QToolBar *>(QStringLiteral("xmlToolBar"));
        QVERIFY(bar && bar->isVisible());
        QAction *command = editor->xmlActionMenu()->action(AreaSelectorActionMenu::AreaAction(action));
        // The button the tool bar made for the action is clicked, not the action triggered, so the
        // request comes from the same widget as a user's click.
        QWidget *button = bar->widgetForAction(command);
        QVERIFY(button && button->isEnabled());

        QPointer<QFileDialog> dialog;
        QRect placed;
        QWidget *dialogWindow = nullptr;
        // The dialog runs its own loop: it is looked at from there and closed unanswered.
        QTimer poll;
        poll.setInterval(20);
        // The lambda holds local variables by reference. The timer is declared after the variables
        // it fills and so is destroyed before them.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Ticks before the dialog is up do nothing; the next one looks again.
            if (!shown || !shown->isVisible())
                return;
            dialog = shown;
            // Read before reject(), while the dialog still stands where it opened.
            placed = shown->frameGeometry();
            // window() climbs from the parent to its top-level widget, so a dialog whose parent is
            // a nested panel also counts as belonging to the main window. A dialog without a
            // parent leaves null.
            dialogWindow = shown->parentWidget() ? shown->parentWidget()->window() : nullptr;
            poll.stop();
            shown->reject();
        });
        // The timer must run before the click, since the click may return only after the dialog is
        // closed.
        poll.start();
        QTest::mouseClick(button, Qt::LeftButton);
        // A stopped timer is the sign that a dialog was seen. If none opens, it keeps ticking and
        // this check fails on time-out.
        QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), TestWaits::eventMs);
        QCOMPARE(dialogWindow, static_cast<QWidget *>(&window));
        verifyOver(placed, window, QStringLiteral("file dialog"));
    }

    // "Retrieving the settings from file..." stands over the window while a project is read.
    void fileProgressOverTheWindow()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("placed.rwm"));
        ScriptedPrompts prompts;
        MainWindow window;
        placeWindow(window);
        auto *welcome = window.findChild<WelcomeWindowWidget *>();
        emit welcome->newButtonClicked();
        // The answer is queued before Save As is triggered, so a real project is written without a
        // dialog and can be read back below.
        prompts.fileAnswers << file;
        window.findChild<QAction *>(QStringLiteral("actionSave_As"))->trigger();
        QVERIFY2(QFile::exists(file), qPrintable(file));

        // Made only after the save, so overlays of the saving are not in the list.
        OverlayWatcher watcher;
        window.chooseFileToOpen(file, QStringLiteral("t"), QString(), false);
        ImportModelSelectorWidget *selector = window.importModelSelector();
        QTRY_VERIFY(selector->isVisible());
        auto *importButton = selector->findChild<QPushButton *>(QStringLiteral("importButton"));
        QVERIFY(importButton && importButton->isEnabled());
        importButton->click();
        // There is no waiting here: the overlay must have been shown by the time click() returns.
        verifyOver(watcher.find(QStringLiteral("Retrieving the settings from file...")).geometry, window,
                          QStringLiteral("file overlay"));
    }

    // "Reading the settings from sensor..." stands over the window while the report mode reads.
    void sensorProgressOverTheWindow()
    {
        ScannerEmulator *emulator = nullptr;
        ScriptedPrompts *prompts = nullptr;
        MainWindow *window = nullptr;
        QVERIFY(WindowTestSupport::openWindow(emulator, prompts, window));
        QVERIFY(emulator->emulateScanner(EmulatorModel::RV, 7));
        placeWindow(*window);
        // The spy is set up before the connection is made, so that an early signal is not missed.
        QSignalSpy versionRead(window->sensor(), &SafetySensor::versionReadDone);
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), emulator->tcpPort());
        QVERIFY(window->isSensorConnected());
        // The report is asked for only once the version has been read, so that its reading does
        // not mix with that of the connection.
        QTRY_COMPARE_WITH_TIMEOUT(versionRead.count(), 1, TestWaits::eventMs);

        OverlayWatcher watcher;
        QAction *report = window->findChild<QAction *>(QStringLiteral("actionReport"));
        // Enabled by hand, so that the trigger does not hang on the state the connection left the
        // action in.
        report->setEnabled(true);
        report->trigger();
        const QString text = QStringLiteral("Reading the settings from sensor...");
        // This reading runs over the link and takes turns of the event loop, so the overlay is
        // waited for, unlike the file overlay.
        QTRY_VERIFY_WITH_TIMEOUT(watcher.find(text).geometry.isValid(), TestWaits::eventMs);
        verifyOver(watcher.find(text).geometry, *window, QStringLiteral("scanner overlay"));
        // Measuring is paused before the window and the emulator are taken down together.
        window->sensor()->pauseMeasurement();
        WindowTestSupport::closeWindow(emulator, prompts, window);
    }
};

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
