// A password changed on the scanner through the window is the one that the files written
// afterwards carry: a project saved on the configuration or the monitor page, and the project
// file of an SD-card set saved once the scanner has been let go.
#include "app/dialogs/passworddialog.h"
#include "app/mainwindow/mainwindow.h"
#include "model/regions/regionfactory.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/confirm/confirmwidget.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/transmit/filetransmitwidget.h"
#include "workflow/transmit/serialnumberwidget.h"

#include "editionwindowfixture.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "testwaits.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The two passwords differ, so a file that still carries the old one fails the comparison. The
// first is kept as bytes for the emulator's state, the second as text because it is typed and
// compared with file lines.
const QByteArray firstPassword("24681357");
const QString changedPassword = QStringLiteral("97531864");

// The line of the "[FRAM]" section of a written project, descrambled; a marker when the file
// has no such section.
QString framLine(const QString &path)
{
    const QStringList lines = EditionWindowFixture::projectLines(path);
    const int header = lines.indexOf(QStringLiteral("[FRAM]"));
    return header >= 0 && header + 1 < lines.size() ? lines.at(header + 1) : QStringLiteral("(no [FRAM] line)");
}

} // namespace

// Every test function and data row runs in its own window with its own emulator, opened in init()
// and closed in cleanup(). The helpers build on each other: connectOverTcp() has to come before
// logInAndChangePassword(), which uses answerPasswordDialog() twice, once to log in and once to
// change the password.
class TestMainWindowChangedPassword : public QObject
{
    Q_OBJECT

private:
    // Filled by openWindow() in init() and handed back in cleanup(). The lookups below go through
    // m_window, so they work only between the two.
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;
    // Shared by all tests of the run, so the files written into it need names of their own.
    QTemporaryDir m_dir;

    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    // Gives the first password dialog among the application's top-level widgets, or null. It may
    // be a hidden one, so callers that type into it check its visibility.
    static PasswordDialog *passwordDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<PasswordDialog *>(widget))
                return dialog;
        }
        return nullptr;
    }

    // Connects over TCP and waits until the monitor page has read the scanner's configuration.
    void connectOverTcp()
    {
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        QVERIFY(version.wait(TestWaits::eventMs));
        // The monitor run may already have ended during the wait for the version. wait() looks
        // only for a further signal, so the count is checked first.
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
    }

    // Types the texts into the open password dialog's fields and clicks OK.
    void answerPasswordDialog(const QString &password, const QString &retype)
    {
        PasswordDialog *dialog = nullptr;
        // The assignment is part of the polled condition: the dialog is looked up again on each
        // try until one is found and visible.
        QTRY_VERIFY((dialog = passwordDialog()) && dialog->isVisible());
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
        QVERIFY(first);
        QTest::keyClicks(first, password);
        // Logging in asks for one password, so an empty retype skips the second field; a change
        // must show that field.
        if (!retype.isEmpty()) {
            auto *second = dialog->findChild<QLineEdit *>(QStringLiteral("retype"));
            QVERIFY(second && second->isVisible());
            QTest::keyClicks(second, retype);
        }
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    // The configuration mode entered and logged in with the scanner's password, nothing read;
    // then the password changed through the Options menu, and confirmed by the scanner.
    void logInAndChangePassword()
    {
        m_prompts->buttonAnswers = {QMessageBox::No};
        QSignalSpy ended(edition(), &SensorEditionWidget::editionModeMachineFinished);
        action("actionEdition")->trigger();
        answerPasswordDialog(QString::fromLatin1(firstPassword), QString());
        // Setting mode alone is not enough: the edition mode's state machine must have finished as
        // well before the Options menu is used.
        QTRY_VERIFY(m_window->sensor()->isSettingMode());
        QTRY_COMPARE(ended.count(), 1);

        QVERIFY(action("actionPassword_Change")->isEnabled());
        // Cleared so that the exact comparison below sees just what the password change reports.
        m_prompts->messages.clear();
        action("actionPassword_Change")->trigger();
        QCOMPARE(passwordDialog()->passwordMode(), PasswordDialog::CHANGE_PASSWORD);
        answerPasswordDialog(changedPassword, changedPassword);
        // The scanner's answer comes back through the event loop, so the message list is polled.
        // The emulator's own state is checked next, because the message alone would not show which
        // password was stored.
        QTRY_COMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Changing Password succeeded.")});
        QCOMPARE(m_emulator->deviceState().password(), changedPassword.toLatin1());
        m_prompts->messages.clear();
    }

private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
        EditionWindowFixture::installApplicationFactories();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // This comes first because it creates the emulator that the next two lines set up. The
        // password must be set before a test logs in with it.
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        m_emulator->deviceState().setPassword(firstPassword);
    }

    void cleanup() { WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window); }

    void projectSavedAfterTheChangeCarriesTheNewPassword_data()
    {
        QTest::addColumn<bool>("fromMonitor");
        QTest::newRow("configuration page") << false;
        QTest::newRow("monitor page") << true;
    }

    void projectSavedAfterTheChangeCarriesTheNewPassword()
    {
        QFETCH(bool, fromMonitor);
        connectOverTcp();
        logInAndChangePassword();
        if (fromMonitor) {
            // A new spy, made after the connection's monitor run has ended, so the wait is for the
            // run that this switch of mode starts.
            QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
            action("actionMonitoring")->trigger();
            QVERIFY(monitorRun.wait(TestWaits::operationMs));
            QTRY_VERIFY(!m_window->sensor()->isSettingMode());
        }

        // A file name for each row, so that the existence check cannot be met by the file of the
        // other row.
        const QString path = m_dir.filePath(fromMonitor ? QStringLiteral("monitor.rwm") : QStringLiteral("configuration.rwm"));
        // The answer is queued before Save As, which asks for the path while it runs.
        m_prompts->fileAnswers << path;
        m_window->saveAsTriggered();
        QVERIFY2(QFileInfo::exists(path), qPrintable(m_prompts->messageTexts().join(QLatin1Char('|'))));
        QCOMPARE(framLine(path), changedPassword);
    }

    // The scanner let go, the configuration prepared on and saved as an SD-card set: the project
    // file of the set names the password the scanner has now.
    void sdCardSetSavedAfterTheChangeCarriesTheNewPassword()
    {
        connectOverTcp();
        logInAndChangePassword();
        // From here on no scanner is connected, so the new password has to come from what the
        // window kept.
        m_window->disconnectFromSensor();
        QTRY_VERIFY(!m_window->isSensorConnected());

        m_prompts->buttonAnswers = {QMessageBox::No};
        // Without a connection the configuration mode opens with no log-in, so no password dialog
        // is answered here.
        action("actionEdition")->trigger();
        for (const char *step : {"functionButton", "editionButton"})
            QTest::mouseClick(WindowTestSupport::stepButton(edition(), step), Qt::LeftButton);
        RegionFactory factory;
        edition()->setAllAreas(WindowTestSupport::drawnConfiguration(&factory));
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "confirmButton"), Qt::LeftButton);
        auto *confirm = edition()->findChild<ConfirmWidget *>();
        QVERIFY(confirm);
        // Both reviews are clicked before the Transmit step is expected to be enabled.
        for (const char *review : {"function", "areaConfig"})
            QTest::mouseClick(confirm->findChild<QToolButton *>(QLatin1String(review)), Qt::LeftButton);
        QPushButton *transmit = WindowTestSupport::stepButton(edition(), "transmitButton");
        QVERIFY(transmit->isEnabled());
        m_prompts->messages.clear();
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QTest::mouseClick(transmit, Qt::LeftButton);

        auto *files = edition()->findChild<FileTransmitWidget *>();
        QVERIFY(files && files->isVisibleTo(m_window));
        auto *table = files->findChild<QTableWidget *>(QStringLiteral("deviceTable"));
        // Row 0 stands for one scanner: column 0 holds its serial number, typed into the line edit
        // inside the cell's widget, and column 1 its password.
        QTest::keyClicks(qobject_cast<SerialNumberWidget *>(table->cellWidget(0, 0))->lineEdit(), QStringLiteral("1234567"));
        QTest::keyClicks(qobject_cast<QLineEdit *>(table->cellWidget(0, 1)), changedPassword);
        QTemporaryDir card;
        QVERIFY(card.isValid());
        m_prompts->messages.clear();
        // The prompt for the save location is answered with a directory; the project file is then
        // looked up inside it.
        m_prompts->fileAnswers = QStringList{card.path()};
        QTest::mouseClick(files->findChild<QPushButton *>(QStringLiteral("saveButton")), Qt::LeftButton);
        // The whole list is compared, so an additional warning or question would fail the test as
        // well.
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Transmission succeeded.")});
        QCOMPARE(framLine(card.filePath(QStringLiteral("sd_conf.rwmkt"))), changedPassword);
    }
};

QTEST_MAIN(TestMainWindowChangedPassword)
#include "tst_mainwindowchangedpassword.moc"
