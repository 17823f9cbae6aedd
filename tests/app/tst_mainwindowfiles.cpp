/*
 * Runs a real MainWindow through its file commands and checks the outcome in message boxes, files
 * on disk, the visible page and the model/version pair. A test builds a Window bundle, queues
 * answers in its prompts, calls the window's slots or emits a page's signal, then compares what
 * the prompts recorded with the expected texts. Answers have to be queued before the action,
 * because the scripted dialogs take them while the call is still running. The tests share one
 * temporary folder and the PluginsManager singleton, whose model and version outlive a single
 * window, so they work from the pair in force instead of assuming one. The process's current
 * folder moves with opened and saved files and is put back after each test.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "files/common/linescrambler.h"
#include "files/managers/fileareamanager.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionfactory.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "settings/pages/generalsettingwidget.h"
#include "workflow/sensoreditionwidget.h"

#include "app/connection/connectionwidget.h"
#include "device/link/kconnection.h"
#include "scanneremulator.h"
#include "answeringfunctionpages.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "scriptedprompts.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "windowtestsupport.h"
#include "editionwindowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. A test that depends on the content has to establish separately that the file was
// there.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the lines scrambled, as the project and measurement files hold them.
void writeScrambled(const QString &path, const QStringList &lines)
{
    QFile file(path);
    // QVERIFY returns from this helper only; the failure is recorded, but the calling test runs on
    // with whatever the file then holds.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &line : lines) {
        // Each line is scrambled on its own and the newline is added plain, so the file can still
        // be split into lines before descrambling. An empty line becomes a bare newline.
        if (!line.isEmpty())
            file.write(scrambleLine(lineScramblerKeyBytes(), line.toLatin1()));
        file.write("\n");
    }
}

// Drags the files onto the window and drops them there; a drop reaches only the widget that
// accepted the drag.
void dropFiles(QWidget *window, const QStringList &paths)
{
    // The events keep a pointer to this object instead of a copy, so it has to outlive both
    // sendEvent calls.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // sendEvent delivers synchronously, so the window's verdict can be read from the event right
    // after the call. The drop follows only an accepted enter, as in a real drag.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

// The lines of a written project file, unscrambled (its four-digit trailer as it stands).
QStringList projectLines(const QString &path)
{
    QStringList lines;
    // The length alone marks the trailer: a line of exactly four bytes is taken as it stands, any
    // other goes through descrambleLine. A file that ends in a newline yields one more, empty,
    // element at the end.
    for (const QByteArray &line : readAll(path).split('\n'))
        lines << QString::fromLatin1(line.size() == 4 ? line : descrambleLine(lineScramblerKeyBytes(), line));
    return lines;
}

// Reduces the recorded boxes to their main texts, so that one comparison with a list covers how
// many were shown, in which order and with what wording.
QStringList texts(const QList<ScriptedPrompts::Message> &messages)
{
    QStringList result;
    for (const ScriptedPrompts::Message &message : messages)
        result << message.text;
    return result;
}

} // namespace

// The window's file commands: the save question, Save and Save As, Open and its roads, templates
// and the model/version change, answered through scripted prompts.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole test class, so files of one test are still there for the next. Tests
    // therefore use their own names, or remove or overwrite a file they are about to check.
    QTemporaryDir m_dir;
    // The folder the process started in, noted before a test can move it.
    QString m_startFolder;

    // The order of the members matters. The prompts and the function pages are constructed before
    // the window and destroyed after it, so they are in place for as long as the window lives. The
    // pointers below it are filled from the finished window.
    struct Window {
        ScriptedPrompts prompts;
        AnsweringFunctionPages functionPages;
        MainWindow window;
        // This and the following pointers refer to objects the window owns; they are not to be
        // deleted here.
        SensorEditionWidget *edition;
        SensorMonitorWidget *monitor;
        ReportWidget *report;
        ModeSelection *mode;
        // The tests compare its index: 0 is the start page, 1 the configuration page and 2 the
        // monitor page.
        QStackedWidget *pages;
        ImportModelSelectorWidget *selector;

        // The pages are looked up by object name, so renaming one in the window leaves a null
        // pointer here. A missing "mode" would already show in the body, which uses it at once.
        Window()
            : edition(window.findChild<SensorEditionWidget *>(QStringLiteral("edition")))
            , monitor(window.findChild<SensorMonitorWidget *>(QStringLiteral("monitor")))
            , report(window.findChild<ReportWidget *>(QStringLiteral("report")))
            , mode(window.findChild<ModeSelection *>(QStringLiteral("mode")))
            , pages(window.findChild<QStackedWidget *>(QStringLiteral("stackedMode")))
            , selector(window.importModelSelector())
        {
            // Edits are saved from the configuration page.
            mode->setConfigurationChecked(true, true);
        }

        // Null when the window has no action of that name; the tests use the result directly, so
        // the name must match the action's object name.
        QAction *action(const char *name) { return window.findChild<QAction *>(QLatin1String(name)); }

        // The configuration page with unsaved edits.
        void editInConfiguration()
        {
            // The page has to be in front as well as edited: the same edits made while the start
            // page is showing raise no save question when New is triggered, as
            // newFromTheWelcomePageAsksNothing shows.
            mode->setConfigurationChecked(true, true);
            pages->setCurrentIndex(1);
            WindowTestSupport::editGeneralPage(edition, QStringLiteral("Installer"));
        }

        // Areas on the edition page, to tell whether an action replaced them.
        QVector<QSharedPointer<AreaObject>> placeAreas()
        {
            // Outlines that differ from a new area's.
            const QVector<QSharedPointer<AreaObject>> areas = WindowTestSupport::drawnConfiguration(&regionFactory);
            // The list is returned too, so that a test can compare the outlines of the page's
            // areas with it after the action.
            edition->setAllAreas(areas);
            return areas;
        }
        // Lent by address to drawnConfiguration, which is why it is a member and not a local of
        // placeAreas.
        RegionFactory regionFactory;

        void setUserName(const QString &name)
        {
            // As a loaded project would carry it: no edit.
            GeneralSettingWidget *page = edition->findChild<GeneralSettingWidget *>();
            // The flag is read first and written back afterwards, so a clean page stays clean and
            // an edited one stays edited. Without this, setting a name could itself make the save
            // question due and upset the tests that expect no box.
            const bool changed = page->changeState();
            page->setUserName(name);
            page->setChangeState(changed);
        }

        // Reads the name out of settings freshly collected from the widgets, the same collection
        // the template tests hand to a FileAreaManager for writing.
        QString userName() { return edition->collectSettingsFromWidgets()->generalSetting()->userName(); }

        // Opens the file through the import selector, confirming the model and version shown.
        void open(const QString &path)
        {
            // The selector appears only for some files and states, so what follows is conditional.
            // When it stays hidden, the choice has already ended inside this call.
            window.chooseFileToOpen(path, QStringLiteral("t"), QString(), false);
            if (selector->isVisible()) {
                auto *button = selector->findChild<QPushButton *>(QStringLiteral("importButton"));
                QVERIFY(button);
                // click() does nothing on a disabled button. Checking first makes the failure name
                // the file, where otherwise some later comparison would fail for no visible
                // reason.
                QVERIFY2(button->isEnabled(), qPrintable(path));
                button->click();
            }
        }

        // Saves through Save As under the name; true when the file was written.
        bool saveAs(const QString &path)
        {
            // Pass the name with its suffix. For "x" the window writes "x.rwm", and the check for
            // "x" below would then report false although the save succeeded.
            prompts.fileAnswers << path;
            window.saveAsTriggered();
            return QFile::exists(path);
        }
    };
    std::unique_ptr<Window> m_sharedWindow;

    // Builds a path inside the shared folder without creating anything, so it also serves for
    // files that are meant to be missing.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Opens the window's link to the emulator over TCP.
    static void connectOverTcp(Window &w, const ScannerEmulator &emulator)
    {
        // The address and the port have to be on the page before connectDevice. The emulator must
        // have been started by then, since its port is read here.
        ConnectionWidget *page = w.window.connectionPage();
        page->setAddress(QStringLiteral("127.0.0.1"));
        page->setPort(emulator.tcpPort());
        page->connectDevice(1);
        // Checked without waiting: the link is expected to stand when connectDevice returns.
        QVERIFY(page->currentConnection() && page->currentConnection()->isConnected());
    }

private slots:
    void initTestCase()
    {
        // Every pair has a checker; the base class corrects nothing but names the corrections.
        UnSupportSettingManager::setCheckerFactory([](int, int, QObject *parent) -> AbstractCheckUnSupportSettings * {
            // Installed before the first Window is made. The int parameters are ignored, so the
            // answer is the same for each model and version, and the new checker gets the parent
            // it is asked to have.
            return new AbstractCheckUnSupportSettings(parent);
        });
        // Both names are set before any window exists. They are the ones a default QSettings works
        // under, and saveQuestion compares the box title with the application name.
        QCoreApplication::setOrganizationName(QStringLiteral("TAVO Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("QVR Zonewright"));
        QVERIFY(m_dir.isValid());
        m_startFolder = QDir::currentPath();
        // Also done ahead of the first window, so that the windows of all tests start from the
        // same list.
        WindowTestSupport::listNoPorts();
    }

    // Qt Test calls this before each data row, not just once per function. The rows of dragEnter
    // therefore keep their window, and the next function's first row releases it.
    void init()
    {
        // The shared window serves the rows of one read-only table and goes with its last row.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("dragEnter"))
            m_sharedWindow.reset();
    }

    void cleanup()
    {
        // Opening and saving move the current folder to the file's folder. Going back keeps a test
        // from starting in a temporary folder that an earlier one has already deleted.
        QDir::setCurrent(m_startFolder);
    }

    // Needed when dragEnter is the last function to run, for example when it is selected alone on
    // the command line: no further init() follows to release the window.
    void cleanupTestCase() { m_sharedWindow.reset(); }

    // ---- the save question ----

    void saveQuestion_data()
    {
        // The inputs come first: "ask" is passed on to askToSaveChanges, "answer" is the button
        // pressed, with 0 for none queued, "refused" names the validation made to fail and
        // "saveAs" is the file name given to the save dialog. The other columns are the user name
        // and the expected results, where "goOn" is the return value.
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("written");
        const QString question = QStringLiteral("The application is opening file.");
        // With "ask" false the call returns true straight away, leaving the edits unsaved and no
        // box shown.
        QTest::newRow("not asked") << false << true << 0 << "" << "" << "Ann" << true << QStringList() << false;
        QTest::newRow("no changes") << true << false << 0 << "" << "" << "Ann" << true << QStringList() << false;
        // A file name is queued although it should not be needed: if the failing validation did
        // not stop the save, q1.rwm would appear and "written" would not hold.
        QTest::newRow("yes, failing validation")
            << true << true << int(QMessageBox::Yes) << "validateEncoderAreas" << "q1.rwm" << "Ann" << false
            << QStringList({ question, "Encoder input setting is incomplete.\n"
                                       "At least one area must be set for encoder input settings.\n"
                                       "Please check the configuration." }) << false;
        QTest::newRow("yes and saved") << true << true << int(QMessageBox::Yes) << "" << "q2.rwm" << "Ann" << true
                                       << QStringList({ question }) << true;
        // An empty name queues no file answer, and the scripted dialog then ends as cancelled. A
        // cancelled dialog counts as not saved, so the caller is told to stop.
        QTest::newRow("yes, save dialog cancelled")
            << true << true << int(QMessageBox::Yes) << "" << "" << "Ann" << false << QStringList({ question }) << false;
        // A project file holds one entry per line, so a name with a line break is refused when
        // writing. The second box reports that, and the result is false as for a cancelled save.
        QTest::newRow("yes, save failed") << true << true << int(QMessageBox::Yes) << "" << "q3.rwm" << "two\nlines"
                                          << false << QStringList({ question, "Project could not be saved" }) << false;
        // No lets the caller go on and gives up the edits; the queued q4.rwm must not be written.
        QTest::newRow("no") << true << true << int(QMessageBox::No) << "" << "q4.rwm" << "Ann" << true
                            << QStringList({ question }) << false;
        QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << "" << "q5.rwm" << "Ann" << false
                                << QStringList({ question }) << false;
        // Escape is none of the three buttons offered. It has to act like Cancel, because closing
        // the box is no consent to lose the edits.
        QTest::newRow("box closed") << true << true << int(QMessageBox::Escape) << "" << "q6.rwm" << "Ann" << false
                                    << QStringList({ question }) << false;
    }

    void saveQuestion()
    {
        QFETCH(bool, ask);
        QFETCH(bool, dirty);
        QFETCH(int, answer);
        QFETCH(QString, refused);
        QFETCH(QString, saveAs);
        QFETCH(QString, userName);
        QFETCH(bool, goOn);
        QFETCH(QStringList, boxes);
        QFETCH(bool, written);
        Window w;
        // Makes the question due. The user name set further down restores the page's edit flag, so
        // rows without this step stay clean.
        if (dirty)
            WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        if (refused == QLatin1String("validateEncoderAreas")) {
            // The encoder input has to be switched on for its settings to be checked at all; the
            // page is then told to report that no pattern has an area.
            w.edition->findChild<FunctionSelector *>()->setEncoderInputChecked(true);
            AnsweringFunctionPages::encoder->areaInPatterns = false;
        }
        w.setUserName(userName);
        if (answer)
            w.prompts.buttonAnswers << QMessageBox::StandardButton(answer);
        const QString target = saveAs.isEmpty() ? QString() : path(saveAs);
        if (!target.isEmpty())
            w.prompts.fileAnswers << target;
        // The last comparison takes the file's existence as proof that this row wrote it, so
        // nothing may be left at that path beforehand. A missing file is no error here.
        QFile::remove(target);

        QCOMPARE(w.window.askToSaveChanges(QStringLiteral("The application is opening file."),
                                           QStringLiteral("Do you want to save your changes?"), ask),
                 goOn);
        QCOMPARE(texts(w.prompts.messages), boxes);
        // The question is the first box. A second one, such as the validation error, is already
        // covered by the comparison of the texts.
        if (!boxes.isEmpty()) {
            const ScriptedPrompts::Message &box = w.prompts.messages.first();
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.title, QCoreApplication::applicationName());
            QCOMPARE(box.informativeText, QStringLiteral("Do you want to save your changes?"));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Enter presses the default button, so an unthinking key press stops the action
            // instead of dropping the edits.
            QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        }
        QCOMPARE(!target.isEmpty() && QFile::exists(target), written);
    }

    // Both roads stop at the first failing check: the question checks encoder areas before the
    // input patterns, Save the other way round.
    void validationOrder_data()
    {
        // Most rows make neighbouring checks fail together and expect the message of the earlier
        // one; read from top to bottom they chain the whole order. With udp, sequence and velocity
        // failing, for instance, just the UDP text may appear.
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("questionShows");
        QTest::addColumn<QString>("saveShows");
        // These are fragments, since the test looks for them inside the message. They have to be
        // distinct enough that no other check's text contains them.
        const QString udp = QStringLiteral("UDP setting is invalid.");
        const QString sequence = QStringLiteral("Area sequence must be configured");
        const QString velocity = QStringLiteral("outside of range from -9 to 9");
        const QString unique = QStringLiteral("no area is used more than once");
        const QString areas = QStringLiteral("At least one area must be set");
        const QString patterns = QStringLiteral("at least one encoder input pattern");
        const QString input34 = QStringLiteral("Encoders 3 and 4");
        QTest::newRow("udp, sequence") << QStringList{"udp", "sequence", "velocity"} << udp << udp;
        QTest::newRow("sequence, velocity") << QStringList{"sequence", "velocity", "unique"} << sequence << sequence;
        QTest::newRow("velocity, uniqueness") << QStringList{"velocity", "unique", "areas"} << velocity << velocity;
        QTest::newRow("uniqueness, areas, patterns") << QStringList{"unique", "areas", "patterns"} << unique << unique;
        // The one row where the two roads differ. With areas, patterns and encoders 3 and 4 all
        // failing, the question reports the missing area and Save reports the missing input
        // pattern.
        QTest::newRow("areas, patterns") << QStringList{"areas", "patterns", "34"} << areas << patterns;
        // Fails on its own, so both roads have to get through all the other checks before they
        // come to this one.
        QTest::newRow("encoders 3 and 4 last") << QStringList{"34"} << input34 << input34;
    }

    void validationOrder()
    {
        QFETCH(QStringList, failing);
        QFETCH(QString, questionShows);
        QFETCH(QString, saveShows);
        Window w;
        auto *function = w.edition->findChild<FunctionSelector *>();
        AnsweringEncoderPage *encoder = AnsweringFunctionPages::encoder;
        // The encoder answers set below count only while the encoder input is in use, so it is
        // switched on in each row.
        function->setEncoderInputChecked(true);
        if (failing.contains(QLatin1String("udp"))) {
            function->setCommunicationMode(2);
            // Three groups where an IPv4 address has four, so the address is incomplete.
            function->setUdpIpAddress(QStringLiteral("1.2.3"));
        }
        if (failing.contains(QLatin1String("sequence"))) {
            function->setAreaSequenceChecked(true);
            AnsweringFunctionPages::sequence->complete = false;
        }
        // Mind the polarity of the answers: an error number, duplicateAreas and sameInput34 mean
        // failure when set, while areaInPatterns and inputPattern mean success. Each is written in
        // both cases, so a row decides all of them itself.
        encoder->speedError = failing.contains(QLatin1String("velocity")) ? 1 : 0;
        encoder->duplicateAreas = failing.contains(QLatin1String("unique"));
        encoder->areaInPatterns = !failing.contains(QLatin1String("areas"));
        encoder->inputPattern = !failing.contains(QLatin1String("patterns"));
        encoder->sameInput34 = failing.contains(QLatin1String("34"));
        // An unedited page would let askToSaveChanges return true without a box, and no validation
        // would be reached.
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));

        w.prompts.buttonAnswers << QMessageBox::Yes;
        QVERIFY(!w.window.askToSaveChanges(QStringLiteral("t"), QStringLiteral("q"), true));
        // The question and one error. A third box would mean that checking went on after the first
        // failure.
        QCOMPARE(w.prompts.messages.size(), 2);
        QVERIFY2(w.prompts.messages.last().text.contains(questionShows), qPrintable(w.prompts.messages.last().text));
        // Cleared so that the count below is for Save alone. Save puts no question first, so its
        // single box is the validation error.
        w.prompts.messages.clear();
        w.window.saveTriggered();
        QCOMPARE(w.prompts.messages.size(), 1);
        QVERIFY2(w.prompts.messages.last().text.contains(saveShows), qPrintable(w.prompts.messages.last().text));
    }

    // Every caller passes its own text and stops on Cancel.
    void callersBoxText_data()
    {
        // Only the main text differs between the callers. The second text, "Do you want to save
        // your changes?", is the same for each and is compared as a constant.
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("text");
        QTest::newRow("New") << "new" << "The application is initializing settings.";
        QTest::newRow("template") << "template" << "The application is initializing settings.";
        QTest::newRow("Open") << "open" << "The application is opening file.";
        QTest::newRow("drop") << "drop" << "The application is opening file.";
        QTest::newRow("model change") << "model" << "The application is initializing settings.";
        QTest::newRow("Home") << "home" << "The application is transitioning to Start screen.";
    }

    void callersBoxText()
    {
        QFETCH(QString, caller);
        QFETCH(QString, text);
        Window w;
        w.editInConfiguration();
        const QVector<QSharedPointer<AreaObject>> areas = w.placeAreas();
        // Remembered for the last check, and for choosing a different model in the "model" branch.
        const int model = PluginsManager::instance()->model();
        w.prompts.buttonAnswers << QMessageBox::Cancel;
        // A probe: a file dialog would take this answer. One answer left over at the end shows
        // that no dialog was opened.
        w.prompts.fileAnswers << path(QStringLiteral("never.rwm"));
        if (caller == QLatin1String("new")) {
            w.window.newTriggered();
        } else if (caller == QLatin1String("template")) {
            // An empty entry is enough, because Cancel stops the command before the entry is read.
            // Otherwise a second box would report that the template could not be opened.
            w.window.welcomeTemplateOpenTriggered(QJsonObject());
        } else if (caller == QLatin1String("open")) {
            w.window.openTriggered();
        } else if (caller == QLatin1String("drop")) {
            // The file does not exist and need not: the drag is accepted by name, and the question
            // comes before anything is read.
            dropFiles(&w.window, { path(QStringLiteral("dropped.rwm")) });
        } else if (caller == QLatin1String("model")) {
            // The model has to differ from the current one, as applying the pair in force returns
            // without asking. The -1 names no particular version.
            w.window.applyModelAndVersion(model == 0 ? 2 : 0, -1);
        } else {
            w.action("actionHome")->trigger();
        }
        QCOMPARE(w.prompts.messages.size(), 1);
        QCOMPARE(w.prompts.messages.first().text, text);
        QCOMPARE(w.prompts.messages.first().informativeText, QStringLiteral("Do you want to save your changes?"));
        // Stopped: nothing reset, no dialog, still on the configuration page, still edited.
        QCOMPARE(areaOutlines(w.edition->allAreas(), areas), areaOutlines(areas));
        // The answer queued for the file dialog is still there.
        QCOMPARE(w.prompts.fileAnswers.size(), 1);
        QVERIFY(!w.selector->isVisible());
        QCOMPARE(w.pages->currentIndex(), 1);
        QVERIFY(w.edition->isEditorDirty());
        QCOMPARE(PluginsManager::instance()->model(), model);
    }

    // ---- Save and Save As ----

    void saveNames_data()
    {
        // The rule behind the rows: ".rwm" is appended unless the name already ends in it, in
        // either case. A different suffix is kept and not replaced, so "x.txt" becomes
        // "x.txt.rwm".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "x" << "x.rwm";
        QTest::newRow("other suffix") << "x.txt" << "x.txt.rwm";
        QTest::newRow("upper-case suffix") << "X.RWM" << "X.RWM";
    }

    void saveNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // A folder of its own, so that the listing below holds just what this save wrote.
        QTemporaryDir dir;
        Window w;
        w.prompts.fileAnswers << dir.filePath(typed);
        // No project file is known yet, so Save asks for a name just as Save As does.
        w.window.saveTriggered();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ written }));
        QCOMPARE(w.window.currentProjectFile(), dir.filePath(written));
        QVERIFY(w.window.windowTitle().contains(written));
        QCOMPARE(w.window.windowFilePath(), dir.filePath(written));
        // The temporary path may run through a symbolic link, while the current folder is reported
        // resolved; the canonical form makes the two comparable.
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    }

    void savedFileReopensEqual()
    {
        Window w;
        w.setUserName(QStringLiteral("Heidi"));
        const QString file = path(QStringLiteral("reopen.rwm"));
        QVERIFY(w.saveAs(file));
        // Changed between saving and opening, so that "Heidi" can only come out of the file.
        w.setUserName(QStringLiteral("Ivan"));
        w.open(file);
        QCOMPARE(w.userName(), QStringLiteral("Heidi"));
        QCOMPARE(w.window.currentProjectFile(), file);
        QVERIFY(w.window.windowTitle().contains(QStringLiteral("reopen.rwm")));
        QCOMPARE(w.pages->currentIndex(), 1);
        QVERIFY(w.prompts.messages.isEmpty());
        // A known rwm file is saved again without a dialog.
        w.setUserName(QStringLiteral("Judy"));
        // No file answer is queued. Had Save opened a dialog, it would have been cancelled, the
        // file would still say "Heidi", and the last comparison would fail.
        w.window.saveTriggered();
        w.setUserName(QStringLiteral("Karl"));
        w.open(file);
        QCOMPARE(w.userName(), QStringLiteral("Judy"));
    }

    void projectFromRwmkAlwaysAsks()
    {
        Window w;
        w.setUserName(QStringLiteral("Older"));
        const QString written = path(QStringLiteral("older.rwm"));
        QVERIFY(w.saveAs(written));
        const QString old = path(QStringLiteral("older.rwmk"));
        // QFile::copy does not overwrite, so an existing target would make the copy fail.
        QFile::remove(old);
        QVERIFY(QFile::copy(written, old));
        // The content is that of a current project; only the suffix is the older one. That
        // isolates the suffix as the reason why Save asks for a name.
        w.open(old);
        QCOMPARE(w.userName(), QStringLiteral("Older"));
        // The older file does become the current project, yet the next Save must not write to it.
        QCOMPARE(w.window.currentProjectFile(), old);
        const QString renamed = path(QStringLiteral("newer"));
        w.prompts.fileAnswers << renamed;
        w.window.saveTriggered();
        // The queued name was taken, which shows that the dialog was opened although a path was
        // known.
        QVERIFY(w.prompts.fileAnswers.isEmpty());
        QCOMPARE(w.window.currentProjectFile(), renamed + QStringLiteral(".rwm"));
        // The older file still equals its source byte for byte, so the save left it alone.
        QCOMPARE(readAll(old), readAll(written));
    }

    // The scanner rests while the project is written and goes on afterwards; the file manager
    // receives the connected scanner's information record first.
    void saveLetsTheScannerRest()
    {
        ScannerEmulator emulator;
        QVERIFY(emulator.start());
        Window w;
        connectOverTcp(w, emulator);
        SafetySensor *sensor = w.window.sensor();
        PlxInformation *information = sensor->plxInformation();
        // Values set by hand, which the test can recognise again in the file manager after the
        // save.
        information->setProductName(QStringLiteral("RV-T1"));
        information->setValue(QStringLiteral("serial_number"), QStringLiteral("12345678"));
        information->setValue(QStringLiteral("firmware_version"), QStringLiteral("1.07"));
        sensor->startMeasurement();
        sensor->startSensorInformation();
        // Both activities have to be running first. Otherwise the check for rest at the dialog
        // would hold without the window having stopped anything.
        QVERIFY(sensor->isMeasuring());
        QVERIFY(sensor->isSensorInformationRunning());
        bool restingAtDialog = false;
        // The callback runs while the scripted file dialog is open, the moment at which the rest
        // can be observed. The flag starts as false, so the test also fails if no dialog appears.
        w.prompts.onFileDialog = [&] { restingAtDialog = !sensor->isMeasuring() && !sensor->isSensorInformationRunning(); };
        w.editInConfiguration();
        QVERIFY(w.saveAs(path(QStringLiteral("resting.rwm"))));
        QVERIFY(restingAtDialog);
        // The save has returned by now, and both activities must have been taken up again.
        QVERIFY(sensor->isMeasuring());
        QVERIFY(sensor->isSensorInformationRunning());
        FileAreaManager *manager = w.window.fileAreaManager();
        QCOMPARE(manager->productName(), QStringLiteral("RV-T1"));
        QCOMPARE(manager->serialNumber(), QStringLiteral("12345678"));
        QCOMPARE(manager->firmwareVersion(), QStringLiteral("1.07"));
        // Not set above: the steps and the range are compared with whatever the scanner's record
        // holds. The cast on the next line is there because QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(manager->totalSteps(), information->totalSteps());
        QCOMPARE(manager->maxRange(), long(information->maxRange()));
    }

    void saveAsCancelledKeepsThePath()
    {
        Window w;
        const QString file = path(QStringLiteral("kept.rwm"));
        QVERIFY(w.saveAs(file));
        // No file answer is queued, so the dialog ends as cancelled and the path of the first save
        // has to stand.
        w.window.saveAsTriggered();
        QCOMPARE(w.window.currentProjectFile(), file);
        QCOMPARE(w.window.windowFilePath(), file);
        QVERIFY(w.action("actionSave_As")->isEnabled());
    }

    // A failed save keeps the previous file, its path and its title, whatever made it fail.
    void failedSaveKeepsFileAndTitle_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("target");
        // An empty target belongs to plain Save, which goes to the known file without a dialog.
        QTest::newRow("save, content refused") << false << "";
        QTest::newRow("save as, content refused") << true << "other.rwm";
        // Here the content is fine and the folder is what is missing, so the failure comes from
        // opening the file for writing.
        QTest::newRow("save as, folder missing") << true << "missing/other.rwm";
    }

    void failedSaveKeepsFileAndTitle()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, target);
        Window w;
        const QString file = path(QStringLiteral("previous.rwm"));
        QVERIFY(w.saveAs(file));
        // Taken after the first save, so that the later comparison would reveal a file truncated
        // or half written by the failed one.
        const QByteArray previous = readAll(file);
        const QString title = w.window.windowTitle();
        // Each row gets a single cause of failure: the unwritable name is left out where the
        // missing folder is to make the save fail.
        if (!target.startsWith(QLatin1String("missing")))
            w.setUserName(QStringLiteral("two\nlines"));
        if (saveAs) {
            w.prompts.fileAnswers << path(target);
            w.window.saveAsTriggered();
            // A failed Save As must not leave a partial file under the new name either.
            QVERIFY(!QFile::exists(path(target)));
        } else {
            w.window.saveTriggered();
        }
        QCOMPARE(texts(w.prompts.messages), QStringList({ "Project could not be saved" }));
        QCOMPARE(readAll(file), previous);
        QCOMPARE(w.window.currentProjectFile(), file);
        QCOMPARE(w.window.windowTitle(), title);
        QCOMPARE(w.window.windowFilePath(), file);
    }

    // ---- Open ----

    void dragEnter_data()
    {
        // The names stand for files that are not created; the window decides by suffix, whatever
        // its case. One project among the files is enough, wherever it stands in the list.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper-case project") << QStringList({ "A.RWM" }) << true;
        QTest::newRow("older project") << QStringList({ "b.rwmk" }) << true;
        QTest::newRow("measurement") << QStringList({ "c.nvb" }) << false;
        QTest::newRow("template") << QStringList({ "t.tpl" }) << false;
        QTest::newRow("project after others") << QStringList({ "c.nvb", "n.txt", "d.rwm" }) << true;
    }

    void dragEnter()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, accepted);
        // Every row offers its files to the same window; an offer changes nothing.
        if (!m_sharedWindow)
            m_sharedWindow = std::make_unique<Window>();
        Window &w = *m_sharedWindow;
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(path(name));
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Starts the event as refused, so an acceptance read afterwards comes from the window's
        // handler and not from the event's initial state.
        enter.ignore();
        QApplication::sendEvent(&w.window, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Ends the drag, so that the next row's offer reaches the shared window as a new one.
        QDragLeaveEvent leave;
        QApplication::sendEvent(&w.window, &leave);
    }

    void dropOpensTheFirstFile()
    {
        Window w;
        QTemporaryDir first;
        // Two different folders, so that the current folder checked below also tells which file
        // was chosen. Neither file exists; the selector still opens with the first path.
        dropFiles(&w.window, { first.filePath(QStringLiteral("one.rwm")), path(QStringLiteral("two.rwm")) });
        QVERIFY(w.selector->isVisible());
        QCOMPARE(w.selector->path(), first.filePath(QStringLiteral("one.rwm")));
        QCOMPARE(QDir::currentPath(), QDir(first.path()).canonicalPath());
    }

    void measurementFiles_data()
    {
        // No lines: a recording of the scanner's scans, whose header names model and version.
        QTest::addColumn<QStringList>("lines");
        // Tells which outcome to expect: a replay under the file's name in the monitor page, or a
        // refusal with one box and the page left as it was.
        QTest::addColumn<bool>("replayed");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("names model and version") << QStringList() << true << QStringList();
        QTest::newRow("unsupported layout")
            << QStringList({ "[General]", "", "Sensor Model=2", "[UdpCommunication]", "Port=1" }) << false
            << QStringList({ "This file is not supported." });
    }

    void measurementFiles()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, replayed);
        QFETCH(QStringList, boxes);
        Window w;
        const QString file = path(QStringLiteral("log.nvb"));
        if (lines.isEmpty()) {
            // Two numbered scans under a known product name and version make a file that the
            // application itself would have recorded.
            QVERIFY(LogTestSupport::recordFile(file, { LogTestSupport::numberedScan(0), LogTestSupport::numberedScan(1) },
                                               QStringLiteral("RV-P"), QStringLiteral("2.4"), QStringLiteral("SN-7")));
            const QStringList header = LogTestSupport::fileLines(file);
            // Confirms that the header names the model and the version once each; without that,
            // the row would not test what it is called.
            QVERIFY(header.filter(QStringLiteral("Sensor Model=")).size() == 1);
            QVERIFY(header.filter(QStringLiteral("Sensor Version=")).size() == 1);
        } else {
            writeScrambled(file, lines);
        }
        w.prompts.fileAnswers << file;
        // Emitting the page's signal enters the window's handler directly. The file name queued
        // above answers the dialog that follows.
        emit w.monitor->measFileOpened();
        // Neither row needs the selector: a known pair is taken from the header, and an
        // unsupported layout is refused before it could be shown.
        QVERIFY(!w.selector->isVisible());
        QCOMPARE(texts(w.prompts.messages), boxes);
        // The name appears only for a file that is really being replayed; a refused one leaves the
        // line empty.
        QCOMPARE(w.monitor->toolBox()->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(),
                 replayed ? file : QString());
        QCOMPARE(w.monitor->toolBox()->currentIndex(), replayed ? 2 : 1);
        // The player holds the replayed file until it is stopped; a refused file gives the
        // open button back.
        QCOMPARE(w.monitor->toolBox()->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled(), !replayed);
        // A replay runs in the monitor mode.
        QCOMPARE(w.pages->currentIndex(), replayed ? 2 : 0);
        // The same in both rows, although the visible page differs between them.
        QCOMPARE(w.window.currentMode(), 1);
    }

    // A recording whose header names a model or version this application does not know is not
    // replayed under the pair current now: the selector shows it as not supported and offers
    // no import.
    void measurementFileOfAnUnknownPair_data()
    {
        QTest::addColumn<QString>("key");
        // Each row names the start of the header line whose value is swapped for an unknown one,
        // leaving the other half of the pair valid.
        QTest::newRow("unknown version") << "Sensor Version=";
        QTest::newRow("unknown model") << "Sensor Model=";
    }

    void measurementFileOfAnUnknownPair()
    {
        QFETCH(QString, key);
        Window w;
        const QString file = path(QStringLiteral("unknown.nvb"));
        QVERIFY(LogTestSupport::recordFile(file, { LogTestSupport::numberedScan(0), LogTestSupport::numberedScan(1) },
                                           QStringLiteral("RV-P"), QStringLiteral("2.4"), QStringLiteral("SN-7")));
        QStringList lines = LogTestSupport::fileLines(file);
        // writeScrambled ends each line with a newline, so an empty last element, which stands for
        // the final newline, would add a blank line to the file.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        int named = 0;
        for (QString &line : lines) {
            if (line.startsWith(key)) {
                // Keeps the key and replaces the value, so that for instance any "Sensor Model="
                // line becomes "Sensor Model=99".
                line = key + QStringLiteral("99");
                ++named;
            }
        }
        // Exactly one line has to be changed. With none, the file would still name a known pair
        // and would simply be replayed.
        QCOMPARE(named, 1);
        // Writes over the same file, truncating it first, so the altered lines replace the
        // recording completely.
        writeScrambled(file, lines);
        // Noted before the file is opened, to show later that looking at a foreign recording did
        // not switch the application over.
        const int model = PluginsManager::instance()->model();
        const int version = PluginsManager::instance()->versionType();

        w.prompts.fileAnswers << file;
        emit w.monitor->measFileOpened();
        QVERIFY(w.selector->isVisible());
        QVERIFY(!w.selector->findChild<QPushButton *>(QStringLiteral("importButton"))->isEnabled());
        QCOMPARE(w.selector->findChild<QLabel *>(QStringLiteral("FileModelStr"))->text(),
                 QStringLiteral("This file is not supported."));
        QCOMPARE(w.monitor->toolBox()->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), QString());

        // Closing the selector loads nothing and gives the open button back.
        w.selector->reject();
        QVERIFY(!w.selector->isVisible());
        QCOMPARE(w.monitor->toolBox()->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), QString());
        QVERIFY(w.monitor->toolBox()->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled());
        QCOMPARE(PluginsManager::instance()->model(), model);
        QCOMPARE(PluginsManager::instance()->versionType(), version);
        QVERIFY(w.prompts.messages.isEmpty());
    }

    // While a file is chosen and read, no live scan or information reply reaches the pages;
    // whatever the end of the choice, both streams are released.
    void scannerHeldWhileAFileIsChosen_data()
    {
        // An empty name stands for a cancelled dialog. The rows cover the different ends of a
        // choice: confirmed in the selector, cancelled, and refused after reading.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("selectorShown");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("project confirmed in the selector") << "linked.rwm" << true << QStringList();
        QTest::newRow("dialog cancelled") << "" << false << QStringList();
        QTest::newRow("unsupported measurement file")
            << "old.nvb" << false << QStringList({ "This file is not supported." });
    }

    void scannerHeldWhileAFileIsChosen()
    {
        QFETCH(QString, answer);
        QFETCH(bool, selectorShown);
        QFETCH(QStringList, boxes);
        ScannerEmulator emulator;
        QVERIFY(emulator.start());
        Window w;
        // Both files are made before the link is opened, so that the save does not stop and
        // restart the scanner during the part under test.
        QVERIFY(w.saveAs(path(QStringLiteral("linked.rwm"))));
        writeScrambled(path(QStringLiteral("old.nvb")),
                       { "[General]", "", "Sensor Model=2", "[UdpCommunication]", "Port=1" });
        connectOverTcp(w, emulator);
        SafetySensor *sensor = w.window.sensor();
        bool heldAtDialog = false;
        // Sampled from within the dialog; afterwards a missing hold could not be told from one
        // that was released in time.
        w.prompts.onFileDialog = [&] { heldAtDialog = sensor->isMeasurementHeld() && sensor->isSensorInformationHeld(); };
        w.prompts.fileAnswers << (answer.isEmpty() ? QString() : path(answer));
        w.window.welcomeOpenTriggered();
        QVERIFY(heldAtDialog);
        QCOMPARE(w.selector->isVisible(), selectorShown);
        if (selectorShown) {
            // The choice is not over when the dialog closes: as long as the selector waits for
            // confirmation, both holds have to last.
            QVERIFY(sensor->isMeasurementHeld());
            QVERIFY(sensor->isSensorInformationHeld());
            w.selector->findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        }
        QCOMPARE(texts(w.prompts.messages), boxes);
        // Checked for each way out. A hold left behind would keep scans and information from the
        // pages for good.
        QVERIFY(!sensor->isMeasurementHeld());
        QVERIFY(!sensor->isSensorInformationHeld());
    }

    // A replay asked for while connected closes the link without the normal-mode question.
    void replayWhileConnectedDisconnectsWithoutAsking()
    {
        ScannerEmulator emulator;
        QVERIFY(emulator.start());
        Window w;
        connectOverTcp(w, emulator);
        // Answers the question whether to disconnect. No file name is queued, so the dialog after
        // it is cancelled, and the link stays closed all the same.
        w.prompts.buttonAnswers << QMessageBox::Yes;
        emit w.monitor->measFileOpened();
        // Exactly one box: the normal-mode question would show up as a second entry.
        QCOMPARE(texts(w.prompts.messages), QStringList({ "Log replay requires disconnecting from sensor." }));
        QVERIFY(!w.window.isSensorConnected());
    }

    // A file that cannot be read names no project: the next Save asks for a name.
    void failedOpenClearsThePath()
    {
        Window w;
        const QString good = path(QStringLiteral("good.rwm"));
        QVERIFY(w.saveAs(good));
        const QString damaged = path(QStringLiteral("damaged.rwm"));
        QByteArray bytes = readAll(good);
        // The file closes with a four-digit trailer, and taking three bytes off the end reaches
        // into it, while the path and suffix stay those of an ordinary project.
        bytes.chop(3);
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closed explicitly, so that the bytes are on disk before the window reads the file.
        out.close();
        w.open(damaged);
        QCOMPARE(texts(w.prompts.messages), QStringList({ "Project could not be opened." }));
        // good.rwm was the current project until now. Keeping its path would let the next Save
        // write over it.
        QVERIFY(w.window.currentProjectFile().isEmpty());
        QVERIFY(!w.window.windowTitle().contains(QStringLiteral("damaged")));
        // Refusing a file must not alter it either.
        QCOMPARE(readAll(damaged), bytes);
    }

    // A project of the older kind carries no CRC: a file of that name from which no section of a
    // project can be read (stored plain, damaged, foreign or empty) is refused like any other
    // unreadable project, not shown as a project holding the defaults. One stored as the
    // previous application stored its projects opens.
    void unreadableOlderProjectIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("scrambleAsStored");
        QTest::addColumn<bool>("readable");
        const QByteArray plain = readAll(QStringLiteral(ZW_TEST_DATA_DIR "/files/previous-layout.rwmk"));
        // readAll gives an empty array for a missing file, so this line notices when the data file
        // is not found. The name is also the one the readable row expects later.
        QVERIFY(plain.contains("User Name=Old"));
        QByteArray noise(4096, Qt::Uninitialized);
        // A fixed seed, so the noise is the same in each run and a failure can be repeated.
        // bounded(256) yields 0 to 255, the full range of a byte.
        QRandomGenerator generator(20201);
        for (char &byte : noise)
            byte = char(generator.bounded(256));
        QTest::newRow("plain text") << plain << false << false;
        QTest::newRow("random bytes") << noise << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        // The same bytes as in the first row; only the scrambling makes the difference between
        // refused and opened.
        QTest::newRow("as stored") << plain << true << true;
    }

    void unreadableOlderProjectIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, scrambleAsStored);
        QFETCH(bool, readable);
        const QString file = path(QStringLiteral("x.rwmk"));
        if (scrambleAsStored) {
            // Stores the content the way the older application did, instead of copying the bytes
            // as they are.
            QVERIFY(EditionWindowFixture::writePreviousLayout(file, content));
        } else {
            QFile out(file);
            // The rows use the same file name, hence the truncation. The file is closed at the end
            // of this block, before the window opens it.
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(content), qint64(content.size()));
        }

        Window w;
        // A name that is not in any of the files, so "Old" can only have been read from the
        // project.
        w.setUserName(QStringLiteral("Before"));
        w.open(file);
        if (readable) {
            QCOMPARE(texts(w.prompts.messages), QStringList());
            QCOMPARE(w.userName(), QStringLiteral("Old"));
            QCOMPARE(w.window.currentProjectFile(), file);
            QVERIFY(w.window.windowTitle().contains(QStringLiteral("x.rwmk")));
        } else {
            QCOMPARE(texts(w.prompts.messages), QStringList({ "Project could not be opened." }));
            QVERIFY(w.window.currentProjectFile().isEmpty());
            QVERIFY(!w.window.windowTitle().contains(QStringLiteral("x.rwmk")));
        }
        // Holds for both outcomes: a refused project leads to the configuration page as well.
        QCOMPARE(w.pages->currentIndex(), 1);
    }

    // With a scanner link open the model and version come from the scanner: the selector is
    // locked and the two tool bars stay disabled after the project is read.
    void openingWithALinkKeepsTheSelectorsDisabled()
    {
        ScannerEmulator emulator;
        QVERIFY(emulator.start());
        Window w;
        const QString file = path(QStringLiteral("linked.rwm"));
        // Saved before the link is opened, so that the file carries the window's own pair.
        QVERIFY(w.saveAs(file));
        connectOverTcp(w, emulator);
        ConnectionWidget *page = w.window.connectionPage();
        w.window.chooseFileToOpen(file, QStringLiteral("t"), QString(), false);
        QVERIFY(w.selector->isLocked());
        // Wraps round to the largest 64-bit value. The 0 found afterwards therefore shows that
        // openProjectFile wrote its result.
        quint64 unsupported = -1;
        // Called directly, past the locked selector, to look at the tool bars as reading a project
        // leaves them.
        QVERIFY(w.window.openProjectFile(file, unsupported));
        QCOMPARE(unsupported, 0);
        QVERIFY(!w.window.findChild<QToolBar *>(QStringLiteral("versionToolBar"))->isEnabled());
        QVERIFY(!w.window.findChild<QToolBar *>(QStringLiteral("modelToolBar"))->isEnabled());
        // The same file is read once more without a link. Now the tool bars have to come back, so
        // it was the link that kept them disabled.
        page->closeTcpDevice();
        QVERIFY(w.window.openProjectFile(file, unsupported));
        QVERIFY(w.window.findChild<QToolBar *>(QStringLiteral("versionToolBar"))->isEnabled());
        QVERIFY(w.window.findChild<QToolBar *>(QStringLiteral("modelToolBar"))->isEnabled());
    }

    void cancelledModelChangeWhileConnectedClosesTheLink()
    {
        ScannerEmulator emulator;
        QVERIFY(emulator.start());
        Window w;
        connectOverTcp(w, emulator);
        ConnectionWidget *page = w.window.connectionPage();
        w.editInConfiguration();
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model();
        w.prompts.buttonAnswers << QMessageBox::Cancel;
        // Picks a model other than the current one, whichever the earlier tests have left.
        w.window.applyModelAndVersion(model == 2 ? 0 : 2, -1);
        QCOMPARE(profile->model(), model);
        // The link is given up, without the setting-mode question of a user's disconnection.
        QVERIFY(!w.window.isSensorConnected());
        // Either no connection object at all or a closed one will do; the test does not prescribe
        // which.
        QVERIFY(!page->currentConnection() || !page->currentConnection()->isConnected());
        // The question about the edits is the only box, which shows that the disconnection itself
        // asked nothing.
        QCOMPARE(texts(w.prompts.messages), QStringList({ "The application is initializing settings." }));
    }

    void openCancelledReleasesTheLogButton()
    {
        Window w;
        // With no file name queued the dialog is cancelled. The log's open button must not stay
        // disabled after that.
        w.window.welcomeOpenTriggered();
        QVERIFY(!w.selector->isVisible());
        QVERIFY(w.monitor->toolBox()->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled());
        QVERIFY(w.prompts.messages.isEmpty());
    }

    void unsupportedSettingsAreListed()
    {
        Window w;
        // An empty set of flags means that nothing was corrected, so no box may appear.
        w.window.warnUnsupportedCurrentSettings(0);
        QVERIFY(w.prompts.messages.isEmpty());
        // The flags are combined in one order and listed in the other, with laser off first: the
        // order of the list is the window's and does not depend on the caller.
        w.window.warnUnsupportedCurrentSettings(AbstractCheckUnSupportSettings::ScanSkipCountOff
                                                | AbstractCheckUnSupportSettings::LaserOffModeOff);
        QCOMPARE(texts(w.prompts.messages),
                 QStringList({ "The file does not support the current setting.\n"
                               "  - Laser off mode is disabled.\n"
                               "  - Scan skip count function is disabled." }));
    }

    // ---- templates ----

    void templates_data()
    {
        // The entry is JSON text with %1 where the path goes. Without the keys the delays fall
        // back to 9 and 5 and the width to 2; the given values 3, 4 and 1 differ from these, so
        // the two cases cannot be confused.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("onDelay");
        QTest::addColumn<int>("offDelay");
        QTest::addColumn<int>("minWidth");
        QTest::newRow("keys missing") << R"({"path":"%1"})" << 9 << 5 << 2;
        QTest::newRow("keys given") << R"({"path":"%1","onDelay":3,"offDelay":4,"defaultMinDetectionWidth":1})" << 3
                                    << 4 << 1;
    }

    void templates()
    {
        QFETCH(QString, entry);
        QFETCH(int, onDelay);
        QFETCH(int, offDelay);
        QFETCH(int, minWidth);
        const QString file = path(QStringLiteral("standard.tpl"));
        {
            // The block ends the writing window before the reading one is made, so what the second
            // shows has to come from the file.
            Window writer;
            writer.setUserName(QStringLiteral("Template"));
            // A manager of its own, separate from the window's, lets the test write a template
            // without going through the save dialog.
            FileAreaManager manager;
            manager.setSensorSettings(writer.edition->collectSettingsFromWidgets());
            QVERIFY(manager.save(file, false));
        }
        Window w;
        // Qt paths use forward slashes, so the path can be put into the JSON text without
        // escaping.
        w.window.welcomeTemplateOpenTriggered(QJsonDocument::fromJson(entry.arg(file).toUtf8()).object());
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.userName(), QStringLiteral("Template"));
        // The template's delays and width reach the area editor's areas.
        const QSharedPointer<AreaTableModel> areaModel = w.edition->areaModel();
        // Row 1 is read next, so there have to be at least two rows.
        QVERIFY(areaModel && areaModel->rowCount() > 1);
        QCOMPARE(areaModel->localArea(1)->onDelay(), onDelay);
        QCOMPARE(areaModel->localArea(1)->offDelay(), offDelay);
        QCOMPARE(areaModel->minDetectionWidth(), minWidth);
        // The Function page shows the same width.
        QCOMPARE(w.edition->minDetectWidth(), minWidth);
        // A project started from a template bears the current day.
        QCOMPARE(w.edition->date(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // The template's path is not taken over: the next Save asks for a name and does not write
        // over the template.
        QVERIFY(w.window.currentProjectFile().isEmpty());
        QVERIFY(!w.edition->isEditorDirty());
        QCOMPARE(w.pages->currentIndex(), 1);
    }

    void templateWithReferenceMonitorShowsTheHint()
    {
        const QString file = path(QStringLiteral("reference.tpl"));
        {
            Window writer;
            SafetyData::SafetySensorSettings *settings = writer.edition->collectSettingsFromWidgets();
            // Changes the collected settings directly and hands the same object to the manager
            // below, so the page itself need not be operated.
            settings->referenceMonitorSetting()->setEnabled(true);
            FileAreaManager manager;
            manager.setSensorSettings(settings);
            QVERIFY(manager.save(file, false));
        }
        Window w;
        w.window.welcomeTemplateOpenTriggered(QJsonObject({ { "path", file } }));
        // The hint comes from the template's content: the file name says nothing of a vertical
        // application.
        QCOMPARE(w.prompts.messages.size(), 1);
        QCOMPARE(w.prompts.messages.first().icon, QMessageBox::Information);
        QCOMPARE(w.prompts.messages.first().text,
                 QStringLiteral("For access protection (vertical) application, the reference segments should be "
                                "configured on each side such that displacements are detected easily.\n"
                                "Refer to user's manual for detail."));
    }

    // Every template the definitions list opens, for every model; the vertical ones give the hint.
    void shippedTemplatesOpen()
    {
        Window w;
        PluginsManager *profile = PluginsManager::instance();
        // The models are read from the definitions, so a newly added model is covered without a
        // change here.
        const QJsonArray models = profile->sensorList().value(QStringLiteral("sensor_models")).toArray();
        int opened = 0;
        for (const QJsonValue &model : models) {
            // The model has to be applied before templates() is read, since the list belongs to
            // the model in force.
            w.window.applyModelAndVersion(model.toObject().value(QStringLiteral("value")).toInt(), -1);
            const QJsonArray templates = profile->templates();
            QVERIFY(!templates.isEmpty());
            for (const QJsonValue &entry : templates) {
                // Cleared for each template, because the number of boxes is compared per template
                // further down.
                w.prompts.messages.clear();
                // Otherwise the name left by the preceding template would satisfy the comparison
                // even if this one had loaded nothing.
                w.setUserName(QString());
                w.window.welcomeTemplateOpenTriggered(entry.toObject());
                const QString file = entry.toObject().value(QStringLiteral("path")).toString();
                QVERIFY2(!texts(w.prompts.messages).contains(QStringLiteral("Template file could not be opened.")),
                         qPrintable(file));
                QCOMPARE(w.userName(), QStringLiteral("Template"));
                // The path decides what is expected: one box, the hint, if it contains "vertical",
                // and none otherwise.
                QCOMPARE(w.prompts.messages.size(), file.contains(QLatin1String("vertical")) ? 1 : 0);
                ++opened;
            }
        }
        // Guards against a test that passes because the model list came back empty and the loop
        // never ran.
        QVERIFY(opened >= 5);
    }

    void unusableTemplates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.tpl";
        QTest::newRow("wrong suffix") << "project.rwm";
        QTest::newRow("no path") << "";
        QTest::newRow("damaged") << "damaged.tpl";
    }

    void unusableTemplates()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        if (name == QLatin1String("project.rwm")) {
            Window writer;
            // A complete, readable project, so the suffix alone is the reason for refusing it.
            QVERIFY(writer.saveAs(dir.filePath(name)));
        } else if (name == QLatin1String("damaged.tpl")) {
            // Correctly scrambled lines under the right suffix, but without the trailer a written
            // project ends with.
            writeScrambled(dir.filePath(name), { "[General]", "User Name=x" });
        }
        Window w;
        // The start page is still showing, so these edits bring up no save question and the error
        // is the single box.
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        // Areas that differ from a new project's, to make it visible below that they were
        // replaced.
        const QVector<QSharedPointer<AreaObject>> areas = w.placeAreas();
        w.window.welcomeTemplateOpenTriggered(
            name.isEmpty() ? QJsonObject() : QJsonObject({ { "path", dir.filePath(name) } }));
        QCOMPARE(texts(w.prompts.messages), QStringList({ "Template file could not be opened." }));
        QCOMPARE(w.prompts.messages.first().icon, QMessageBox::Warning);
        // Then a new empty project.
        QVERIFY(areaOutlines(w.edition->allAreas(), areas) != areaOutlines(areas));
        QCOMPARE(w.pages->currentIndex(), 1);
        // Also empty in the "wrong suffix" row: a project offered as a template does not become
        // the current file.
        QVERIFY(w.window.currentProjectFile().isEmpty());
        QVERIFY(!w.edition->isEditorDirty());
    }

    // ---- New ----

    void newFromTheWelcomePageAsksNothing()
    {
        Window w;
        w.mode->setConfigurationChecked(true, true);
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        // A precondition, not a result: the page is edited, but New asks about edits only when it
        // comes from the configuration page.
        QCOMPARE(w.pages->currentIndex(), 0);
        // The page as a write leaves it: elsewhere, its step bar off, with areas, a user name and
        // device targets.
        QTest::mouseClick(WindowTestSupport::stepButton(w.edition, "functionButton"), Qt::LeftButton);
        // Puts the step bar into a state that New has to undo; the check further down would mean
        // little if it were enabled all along.
        w.edition->setStepBarEnabled(false);
        const QVector<QSharedPointer<AreaObject>> areas = w.placeAreas();
        w.setUserName(QStringLiteral("Before"));
        SDCardSettings info;
        info.valid = true;
        // One entry is enough: the empty list expected at the end then shows that the old targets
        // were dropped.
        info.targets << qMakePair(QByteArray("RV00001"), QByteArray("PASSWORD"));
        w.edition->setSDCardInfo(info);
        w.window.newTriggered();
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.pages->currentIndex(), 1);
        // The edition mode is entered first (the step restored), then the page starts an empty
        // project on its General step.
        QVERIFY(w.edition->isStepBarEnabled());
        QVERIFY(w.edition->isGeneralStepChecked());
        QCOMPARE(w.edition->currentStep(), SensorEditionWidget::General);
        QVERIFY(areaOutlines(w.edition->allAreas(), areas) != areaOutlines(areas));
        // Compared with the old name only, because a new project may begin with a default of its
        // own.
        QVERIFY(w.userName() != QLatin1String("Before"));
        QVERIFY(w.edition->sdCardInfo().targets.isEmpty());
        QVERIFY(!w.edition->isEditorDirty());
        QVERIFY(w.action("action_New")->isEnabled());
    }

    // ---- the model and version ----

    void samePairChangesNothing()
    {
        Window w;
        // Edited and in front, the very state in which a real change would ask. No box below means
        // the call returned before the question.
        w.editInConfiguration();
        const QVector<QSharedPointer<AreaObject>> areas = w.placeAreas();
        w.setUserName(QStringLiteral("Before"));
        PluginsManager *profile = PluginsManager::instance();
        w.window.applyModelAndVersion(profile->model(), profile->versionType());
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(areaOutlines(w.edition->allAreas(), areas), areaOutlines(areas));
        QCOMPARE(w.userName(), QStringLiteral("Before"));
        QVERIFY(w.edition->isEditorDirty());
    }

    void cancelledModelChangeKeepsThePair()
    {
        Window w;
        w.editInConfiguration();
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model();
        const int version = profile->versionType();
        // The selectors are checked along with the profile: after Cancel the tool bars must show
        // the pair that is really in force, not the one asked for.
        const auto *modelSelector = w.window.findChild<ModelSelectionWidget *>(QStringLiteral("ModelSelectionWidget"));
        const auto *versionSelector = w.window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"));
        w.prompts.buttonAnswers << QMessageBox::Cancel;
        w.window.applyModelAndVersion(model == 2 ? 0 : 2, -1);
        QCOMPARE(profile->model(), model);
        QCOMPARE(profile->versionType(), version);
        QCOMPARE(modelSelector->currentValue(), model);
        QCOMPARE(versionSelector->currentValue(), version);
        QVERIFY(w.edition->isEditorDirty());
    }

    // Answering Yes when the model is changed on the tool bar saves the edits of the model they
    // were made for: the file names that model and its version, so that it opens again for them.
    void modelChangeSavesTheEditsUnderTheirOwnPair()
    {
        Window w;
        // A new project from the start page, edited on the configuration page.
        w.window.welcomeNewTriggered();
        WindowTestSupport::editGeneralPage(w.edition, QStringLiteral("Installer"));
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model();
        const int version = profile->versionType();
        // The tests after this one start from the pair this one found (windows keep the last).
        const auto restore = qScopeGuard([&] { w.window.applyModelAndVersion(model, version); });
        auto *selector = w.window.findChild<ModelSelectionWidget *>(QStringLiteral("ModelSelectionWidget"));
        QComboBox *box = selector ? selector->findChild<QComboBox *>() : nullptr;
        // A second entry is needed, or the key press could not change anything.
        QVERIFY(box && box->count() > 1);
        QVERIFY(box->isEnabled());
        const QString file = path(QStringLiteral("edits of the old model.rwm"));
        QFile::remove(file);
        w.prompts.buttonAnswers << QMessageBox::Yes;
        w.prompts.fileAnswers << file;
        box->setFocus();
        // Changes the model the way a user does, through the widget's own signals. The step goes
        // down unless the last entry is current: with three entries and index 2, 2 + 1 < 3 is
        // false, so Up is pressed.
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(profile->model() != model);
        QCOMPARE(texts(w.prompts.messages), QStringList({ "The application is initializing settings." }));
        // The file is read back as text, since opening it would itself set the pair and hide what
        // was written.
        const QStringList lines = projectLines(file);
        // contains() on a list compares whole lines, so model 1 would not be satisfied by "Sensor
        // Model=10".
        QVERIFY2(lines.contains(QStringLiteral("Sensor Model=%1").arg(model)), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Sensor Version=%1").arg(version)), qPrintable(lines.join('|')));
        // Joined first because the edited text may be part of a longer line, where a comparison of
        // whole lines would miss it.
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Installer")));
    }

    void versionOnlyChangeChecksTheSettings()
    {
        Window w;
        w.pages->setCurrentIndex(1);
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model();
        const QList<int> versions = w.window.validVersions().values();
        int other = -1;
        for (int v : versions) {
            // Takes some supported version other than the current one; if there are several, the
            // last in the list wins.
            if (v != profile->versionType())
                other = v;
        }
        // Still -1 if the model has a single version, in which case there is nothing to change to.
        QVERIFY(other >= 0);
        const QVector<QSharedPointer<AreaObject>> areas = w.placeAreas();
        // The same model with a new version: unlike a change of the model, this keeps the project
        // on the page.
        w.window.applyModelAndVersion(model, other);
        QCOMPARE(profile->versionType(), other);
        // The areas stay; the checker of this test corrects nothing, so nothing is reported.
        QCOMPARE(areaOutlines(w.edition->allAreas(), areas), areaOutlines(areas));
        QVERIFY(w.prompts.messages.isEmpty());
        QCOMPARE(w.edition->versionType(), other);
    }

    // The window makes its file manager on first use: the one it makes then holds the version
    // last chosen and hands what it reads to the edition page, like the one made at start did.
    void fileManagerMadeOnFirstUse()
    {
        Window w;
        // Only direct children are counted, so a manager held by one of the pages would not
        // disturb the result.
        QVERIFY(w.window.findChildren<FileAreaManager *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model() == 2 ? 0 : 2;
        w.window.applyModelAndVersion(model, -1);
        // Two changes before the manager exists, for example from 2 to 0 and back to 2. The
        // manager made afterwards has to take the last pair, not the one the window started with.
        w.window.applyModelAndVersion(model == 2 ? 0 : 2, -1);
        const int version = profile->versionType();
        FileAreaManager *manager = w.window.fileAreaManager();
        QVERIFY(manager);
        // A second call returns the same object, so the manager is made once and kept.
        QCOMPARE(w.window.fileAreaManager(), manager);
        QCOMPARE(w.window.findChildren<FileAreaManager *>(QString(), Qt::FindDirectChildrenOnly),
                 QList<FileAreaManager *>{manager});
        QCOMPARE(manager->versionType(), version);
        QCOMPARE(int(manager->sensorModel()), model == 2 ? 0 : 2);
        // Settings a project read reach the edition page through the window.
        SafetyData::SafetySensorSettings read;
        read.generalSetting()->setUserName(QStringLiteral("Read from a project"));
        // Stands in for reading a file: the signal alone has to carry the settings to the page,
        // which shows that the late manager was connected.
        emit manager->sensorSettingsChanged(&read);
        QCOMPARE(w.userName(), QStringLiteral("Read from a project"));
    }

    void pairReachesPagesAndFileManager()
    {
        Window w;
        PluginsManager *profile = PluginsManager::instance();
        const int model = profile->model() == 2 ? 0 : 2;
        w.window.applyModelAndVersion(model, -1);
        QCOMPARE(profile->model(), model);
        // Read after the change, because -1 left the choice of the version to the window.
        const int version = profile->versionType();
        QCOMPARE(w.window.findChild<ModelSelectionWidget *>(QStringLiteral("ModelSelectionWidget"))->currentValue(), model);
        QCOMPARE(w.window.findChild<VersionSelectionWidget *>(QStringLiteral("VersionSelectionWidget"))->currentValue(), version);
        QCOMPARE(w.edition->versionType(), version);
        QCOMPARE(w.edition->sensorModel(), model);
        QCOMPARE(w.monitor->versionType(), version);
        QCOMPARE(w.monitor->sensorModel(), model);
        // The report page is compared by version alone; the edition and monitor pages are checked
        // for both values.
        QCOMPARE(w.report->versionType(), version);
        QCOMPARE(w.window.fileAreaManager()->versionType(), version);
        QCOMPARE(int(w.window.fileAreaManager()->sensorModel()), model);
        // A change of the model starts a new project, so no file is current afterwards.
        QVERIFY(w.window.currentProjectFile().isEmpty());
    }
};

// Provides main() with a QApplication, which the widgets need. The include that follows supplies
// the meta-object code for the class, which is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindowfiles.moc"
