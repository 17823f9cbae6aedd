// The window replacement run from the main window on the scanner it is connected to, over TCP
// and over the pty: the procedure closes the link itself at each restart it confirms and opens
// it again, which the window must not take for a lost scanner. A link that does go while the
// procedure runs still ends it.
#include "app/connection/devicewatcher.h"
#include "app/mainwindow/mainwindow.h"
#include "device/link/kconnection.h"
#include "monitor/sensormonitorwidget.h"
#include "owr/machines/owrmachine.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "owr/replacement/owrwait.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/sensoreditionwidget.h"

#include "owrtestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStateMachine>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

QVector<int> table(int low, int high)
{
    return QVector<int>(8, low) + QVector<int>(8, high);
}

const QString completed = QStringLiteral("Adjustment has been completed.");

} // namespace

class TestMainWindowOpticalWindow : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString messages() const { return m_prompts->messageTexts().join(QLatin1Char('|')); }

    // Enters setting mode without reading the scanner's settings, as a technician does before
    // the replacement.
    bool enterSettingMode(bool serial)
    {
        return WindowTestSupport::enterSettingMode(m_emulator, m_prompts, m_window, serial, QMessageBox::No);
    }

    // An RV 211A whose readings cross at DA 1600 on every channel, holding the saved table given:
    // a scanner the procedure adjusts to its end.
    void prepareAdjustableScanner(const QVector<int> &saved)
    {
        m_emulator->setSharpFpgaVersion("211A0000");
        m_emulator->setContaminationCrossing(QVector<int>(8, 1600).toList());
        m_emulator->setSharpHighLowPeriod(3);
        m_emulator->deviceState().setCommittedBlock("C10", OwrTest::correctionBlock(saved));
    }

    // Opens the replacement dialog from the window's menu and chooses the folder; null when the
    // menu entry is off or the dialog did not show.
    OpticalWindowReplacementWidget *openReplacement(const QString &folder)
    {
        QAction *adjust = action("actionOpticalWindowAdjust");
        if (!adjust || !adjust->isEnabled())
            return nullptr;
        adjust->trigger();
        auto *dialog = m_window->findChild<OpticalWindowReplacementWidget *>();
        if (!dialog || !dialog->isVisible())
            return nullptr;
        m_prompts->fileAnswers << folder;
        dialog->findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }

    // Starts the procedure and waits until the dialog has told its result and gone.
    bool runToItsEnd(OpticalWindowReplacementWidget *dialog)
    {
        QSignalSpy started(dialog->machine(), &QStateMachine::started);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStartAdjust")), Qt::LeftButton);
        if (started.count() == 0 && !started.wait(TestWaits::eventMs))
            return false;
        return QTest::qWaitFor([this] { return !m_prompts->messages.isEmpty(); }, 3 * TestWaits::operationMs)
            && QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, TestWaits::eventMs);
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void init()
    {
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        // The scanner is back soon after each restart; the procedure's pauses are shortened.
        m_emulator->setRestartTime(50);
        m_emulator->setNotReadyReads(1);
        OwrWait::setScaleForTests(0.01);
    }

    void cleanup()
    {
        OwrWait::setScaleForTests(1.0);
        if (m_window)
            m_window->sensor()->stopMachines();
        WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window);
    }

    void wholeReplacementOverTheWindowsLink_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("slowRestart");
        QTest::newRow("tcp") << false << false;
        QTest::newRow("pty") << true << false;
        // The scanner is still restarting when the procedure opens the link again: the first
        // attempt is refused, the next one gets through.
        QTest::newRow("tcp, first reopen refused") << false << true;
    }

    // Every restart the procedure confirms closes the link on purpose and opens it again: the
    // run reaches its end, the scanner keeps the new table, and the window tells nothing of
    // a lost link.
    void wholeReplacementOverTheWindowsLink()
    {
        QFETCH(bool, serial);
        QFETCH(bool, slowRestart);
        const QVector<int> saved = table(1000, 2000);
        prepareAdjustableScanner(saved);
        QVERIFY(enterSettingMode(serial));
        int refused = 0;
        if (slowRestart) {
            // Each restart lasts until an attempt to connect to the scanner has been refused.
            m_emulator->setRestartTime(600000);
            connect(m_window->sensor()->connection(), &KConnection::connectionFailed, m_emulator, [this, &refused] {
                ++refused;
                QTimer::singleShot(0, m_emulator, [this] {
                    if (m_emulator->isRestarting())
                        m_emulator->endRestart();
                });
            });
        }
        QTemporaryDir folder;
        OpticalWindowReplacementWidget *dialog = openReplacement(folder.path());
        QVERIFY(dialog);
        if (!dialog->isActiveWindow())
            QSKIP("the platform does not activate windows");
        QSignalSpy forced(dialog->machine(), &OWR_Machine::forceDisconnectedError);
        const int before = m_emulator->requests().size();

        QVERIFY(runToItsEnd(dialog));
        QVERIFY2(m_prompts->messageTexts().size() == 1, qPrintable(messages()));
        const ScriptedPrompts::Message box = m_prompts->messages.first();
        QVERIFY2(box.text.startsWith(completed), qPrintable(messages()));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QStringLiteral("OK"));
        QCOMPARE(forced.count(), 0);
        // The run went through restarts of the scanner, each confirmed by a flash-write end.
        QVERIFY2(m_emulator->requests().mid(before).count("FE01") >= 2, qPrintable(messages()));
        if (slowRestart)
            QVERIFY(refused >= 1);
        // The scanner keeps a new table and is no longer marked as being calibrated.
        QVERIFY(m_emulator->deviceState().block("C10").left(64) != OwrTest::correctionBlock(saved).left(64));
        QCOMPARE(m_emulator->sharpEntry("s_reserved_02"), QByteArray("0000"));
        // Afterwards the window is disconnected, and says nothing more.
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(m_prompts->messageTexts().size(), 1);
    }

    void droppedLinkEndsTheRun_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        // The link goes at the first reading of the contamination, after the first restart
        // has closed it and opened it again: the TCP connection is dropped, the pty hung up.
        QTest::newRow("tcp") << false << QStringLiteral("disconnect:GT0");
        QTest::newRow("pty") << true << QStringLiteral("hang-up:GT0");
    }

    // A link that goes while the procedure runs on it is still a lost link: the window has the
    // dialog end the run, which tells of it in its own box.
    void droppedLinkEndsTheRun()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        prepareAdjustableScanner(table(1000, 2000));
        QVERIFY(enterSettingMode(serial));
        m_window->deviceWatcher()->setPollingInterval(20);
        QTemporaryDir folder;
        OpticalWindowReplacementWidget *dialog = openReplacement(folder.path());
        QVERIFY(dialog);
        if (!dialog->isActiveWindow())
            QSKIP("the platform does not activate windows");
        QSignalSpy forced(dialog->machine(), &OWR_Machine::forceDisconnectedError);
        QVERIFY(m_emulator->faults().addFromText(fault));
        const int before = m_emulator->requests().size();

        QVERIFY(runToItsEnd(dialog));
        QVERIFY(m_emulator->requests().mid(before).contains("FE01"));
        QVERIFY(m_emulator->requests().mid(before).contains("GT0"));
        QCOMPARE(forced.count(), 1);
        QCOMPARE(m_prompts->messageTexts().size(), 1);
        const ScriptedPrompts::Message box = m_prompts->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(!box.text.startsWith(completed), qPrintable(messages()));
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(m_prompts->messageTexts().size(), 1);
    }
};

QTEST_MAIN(TestMainWindowOpticalWindow)
#include "tst_mainwindowopticalwindow.moc"
