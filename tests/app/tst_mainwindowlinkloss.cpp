// The scanner goes away while the window connects to it and reads it: at each request of the
// connect-time road the emulator drops the link for good (TCP) or hangs its pty up. The window
// tells the user once, returns to the disconnected state with the status bar saying so, and
// stays usable: no overlay is left, the menus and the interface choice work, the
// configuration mode opens, and the restarted scanner is connected afresh.
#include "app/connection/connectionwidget.h"
#include "app/connection/devicewatcher.h"
#include "app/mainwindow/mainwindow.h"
#include "app/machines/disconnectionmachine.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/modeselection.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"
#include "sensor/machines/sensorreadmachine.h"
#include "settings/shared/operationprogress.h"
#include "workflow/sensoreditionwidget.h"

#include "handletestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

const QString connectionFailed = QStringLiteral("Connection failed.\nPlease restart the sensor.");
const QString unplugged =
    QStringLiteral("The sensor is unpluged from the computer.\nThe application is closing the connection.");

// Takes the number of a pseudo terminal that was hung up, as soon as every holder has let go of
// it, the way any other program opening a pty does: the kernel hands out the lowest free
// number, so the freed one is the next to go. It counts as taken when the node is back, by this
// taker or by another program that was quicker.
class PtyNumberTaker
{
public:
    explicit PtyNumberTaker(const QString &node)
        : m_node(node)
    {
    }
    ~PtyNumberTaker()
    {
        if (m_taken >= 0)
            ::close(m_taken);
    }

    // One try: takes free numbers up to the node's own and lets go of all the others.
    bool tryToTake()
    {
        if (m_taken >= 0 || QFileInfo::exists(m_node))
            return true;
        QList<int> passedOver;
        const int wanted = m_node.section(QLatin1Char('/'), -1).toInt();
        for (;;) {
            const int master = posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0)
                break;
            const int number = QString::fromLocal8Bit(ptsname(master)).section(QLatin1Char('/'), -1).toInt();
            if (grantpt(master) == 0 && unlockpt(master) == 0 && number == wanted) {
                m_taken = master;
                break;
            }
            passedOver << master;
            if (number > wanted)
                break;
        }
        for (int master : passedOver)
            ::close(master);
        return m_taken >= 0 || QFileInfo::exists(m_node);
    }

private:
    QString m_node;
    int m_taken = -1;
};

} // namespace

class TestMainWindowLinkLoss : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString indicator() const { return WindowTestSupport::connectionIndicator(m_window); }
    static bool anOverlayIsShown()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<OperationProgress *>(widget) && widget->isVisible())
                return true;
        }
        return false;
    }
    bool menuEnabled(const char *name) const
    {
        QMenu *menu = m_window->findChild<QMenu *>(QLatin1String(name));
        return menu && menu->menuAction()->isEnabled();
    }

    void connectTo(bool serial)
    {
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
    }

    bool enterSettingMode(bool serial, QMessageBox::StandardButton answer)
    {
        return WindowTestSupport::enterSettingMode(m_emulator, m_prompts, m_window, serial, answer);
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void init()
    {
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        // A stopped scanner stays away for the whole test.
        m_emulator->setRestartTime(600000);
        m_window->deviceWatcher()->setPollingInterval(20);
    }

    void cleanup()
    {
        if (m_window)
            m_window->sensor()->stopMachines();
        WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window);
    }

    void lostWhileConnecting_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The connect-time road: version, normal mode, the settings blocks, the areas and the
        // first scan of the stream.
        const QList<QPair<const char *, const char *>> phases = {
            {"version read", "VR"},
            {"normal mode", "NM"},
            {"first settings block", "SR"},
            {"third settings block", "SR+2"},
            {"first protection area", "PR"},
            {"warning areas", "WR"},
            {"scan start", "AR"},
        };
        for (const auto &phase : phases) {
            QTest::addRow("tcp, %s", phase.first)
                << false << QStringLiteral("refuse-reconnect:%1").arg(QLatin1String(phase.second)) << connectionFailed;
            QTest::addRow("pty, %s", phase.first)
                << true << QStringLiteral("hang-up:%1").arg(QLatin1String(phase.second)) << unplugged;
        }
    }

    void lostWhileConnecting()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QVERIFY(m_emulator->faults().addFromText(fault));
        connectTo(serial);
        // Up to the loss the connection reads the scanner's settings and areas: an operation.
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->messageTexts().isEmpty(), TestWaits::operationMs);
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QVERIFY(!anOverlayIsShown());
        QVERIFY(menuEnabled("menuLanguage"));
        QVERIFY(action("actionSerial_connection")->isEnabled());
        QVERIFY(action("actionEthernet_connection")->isEnabled());
        QVERIFY(!monitor()->monitorMachine()->isRunning() || !m_window->sensor()->isMeasuring());
        // Nothing else is told afterwards.
        QTRY_VERIFY(!m_window->sensor()->currentReadMachine() || !m_window->sensor()->currentReadMachine()->isRunning());
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});

        // The configuration mode opens without a scanner.
        m_prompts->messages.clear();
        action("actionEdition")->trigger();
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isConfigurationChecked());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));

        // From the configuration page the restarted scanner is connected afresh.
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
    }

    // The scanner goes away while the configuration page reads its settings through its Read
    // from sensor step ("Reading the settings from sensor..."). The user is told once; the
    // window is disconnected with the status bar saying so, no overlay stays, the menus, the
    // mode bar and the interface choice work, the configuration page stays open, and the
    // restarted scanner is connected afresh.
    void lostWhileReadingForEdition_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QList<QPair<const char *, const char *>> phases = {
            {"first settings block", "SR"},
            {"third settings block", "SR+2"},
            {"first protection area", "PR"},
            {"warning areas", "WR"},
        };
        for (const auto &phase : phases) {
            QTest::addRow("tcp, %s", phase.first)
                << false << QStringLiteral("refuse-reconnect:%1").arg(QLatin1String(phase.second)) << connectionFailed;
            QTest::addRow("pty, %s", phase.first)
                << true << QStringLiteral("hang-up:%1").arg(QLatin1String(phase.second)) << unplugged;
        }
    }

    void lostWhileReadingForEdition()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        SensorEditionWidget *edition = m_window->findChild<SensorEditionWidget *>();
        QVERIFY(edition);
        // The configuration mode takes over what the connection read, in setting mode.
        QVERIFY(enterSettingMode(serial, QMessageBox::Yes));

        QVERIFY(m_emulator->faults().addFromText(fault));
        QSignalSpy readStarted(m_window->collectionMachine(), &QStateMachine::started);
        QTest::mouseClick(WindowTestSupport::stepButton(edition, "readFromSensorButton"), Qt::LeftButton);
        QVERIFY(readStarted.count() > 0 || readStarted.wait(TestWaits::eventMs));
        QTRY_VERIFY2_WITH_TIMEOUT(m_prompts->messageTexts().contains(message), qPrintable(m_prompts->messageTexts().join(QLatin1Char('|'))),
                                  TestWaits::eventMs);
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QTRY_VERIFY(!anOverlayIsShown());
        QVERIFY(menuEnabled("menuLanguage"));
        QVERIFY(action("actionSerial_connection")->isEnabled());
        QVERIFY(action("actionEthernet_connection")->isEnabled());
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isConfigurationChecked());
        QVERIFY(modeBar()->isEnabled());
        QVERIFY(edition->isStepBarEnabled());
        // Nothing else is told once the reads have ended.
        QTRY_VERIFY(!m_window->collectionMachine()->isRunning());
        QTRY_VERIFY(!m_window->sensor()->currentReadMachine() || !m_window->sensor()->currentReadMachine()->isRunning());
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});

        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
    }

    // The user disconnects in setting mode, and the scanner goes away while the window tells
    // that it is in setting mode, before anything returned it to normal mode. The loss is told
    // and nothing is left waiting for that scanner's answer: the restarted scanner is connected
    // afresh, changes its mode and stays connected.
    void lostWhileTellingOfSettingMode_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QString>("message");
        QTest::newRow("tcp") << false << connectionFailed;
        QTest::newRow("pty") << true << unplugged;
    }

    void lostWhileTellingOfSettingMode()
    {
        QFETCH(bool, serial);
        QFETCH(QString, message);
        QVERIFY(enterSettingMode(serial, QMessageBox::No));

        const QString settingMode = QStringLiteral(
            "Sensor is in setting mode.\n\nNormal operation will continue with the previous settings if the sensor is "
            "disconnected.");
        bool lossTold = false;
        m_prompts->onMessage = [&] {
            if (m_prompts->messages.last().text != settingMode)
                return;
            // The box waits for the user while the scanner goes.
            m_emulator->stop();
            lossTold = QTest::qWaitFor([&] { return m_prompts->messages.size() > 1; }, TestWaits::eventMs);
        };
        m_window->connectionPage()->disconnectCurrentDevice();
        m_prompts->onMessage = nullptr;
        QVERIFY(lossTold);
        QCOMPARE(m_prompts->messageTexts(), (QStringList{settingMode, message}));
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));

        // The restarted scanner's mode change belongs to its own connection.
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
        QVERIFY(m_window->sensor()->isNormalMode());
        QVERIFY(m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor connected"));
    }

    // The scanner stops answering in setting mode: while the configuration page reads its
    // settings, or while the user disconnects and the window returns it to normal mode. Its
    // requests run out of retries; the user is told once, the window lets go of the link, and
    // nothing of that scanner's disconnection waits on: the restarted scanner is connected
    // afresh, changes its mode and stays connected.
    void silentInSettingMode_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("disconnect");
        QTest::newRow("tcp, reading") << false << false;
        QTest::newRow("pty, reading") << true << false;
        QTest::newRow("tcp, disconnecting") << false << true;
        QTest::newRow("pty, disconnecting") << true << true;
    }

    void silentInSettingMode()
    {
        QFETCH(bool, serial);
        QFETCH(bool, disconnect);
        SensorEditionWidget *edition = m_window->findChild<SensorEditionWidget *>();
        QVERIFY(edition);
        QVERIFY(enterSettingMode(serial, QMessageBox::No));
        // Short reply time-outs: the unanswered requests run out of retries quickly.
        for (SafetyProtocol *protocol : m_window->sensor()->protocols())
            protocol->setReplyTimeoutForTests(400);
        QVERIFY(m_emulator->faults().addFromText(QStringLiteral("silence@1*")));
        QSignalSpy retriesOut(m_window->sensor(), &SafetySensor::retryCountError);
        if (disconnect)
            m_window->connectionPage()->disconnectCurrentDevice();
        else
            QTest::mouseClick(WindowTestSupport::stepButton(edition, "readFromSensorButton"), Qt::LeftButton);
        QVERIFY(retriesOut.count() > 0 || retriesOut.wait(TestWaits::eventMs));
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QTRY_VERIFY(!m_window->disconnectionMachine()->isRunning());
        QTRY_VERIFY(!m_window->collectionMachine()->isRunning());
        QCOMPARE(m_prompts->messageTexts().count(connectionFailed), 1);
        QVERIFY(!anOverlayIsShown());
        QVERIFY(action("actionSerial_connection")->isEnabled());
        QVERIFY(action("actionEthernet_connection")->isEnabled());

        // The restarted scanner's mode change belongs to its own connection.
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
        QVERIFY(m_window->sensor()->isNormalMode());
        QVERIFY(m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor connected"));
    }

    // The scanner goes away while a project file is chosen on the configuration page, with the
    // scanner's streams held for the dialog. The restarted scanner, connected afresh, streams
    // its scans on: nothing of the hold outlives the link it was taken on.
    void lostWhileAFileIsChosen_data() { lostWhileTellingOfSettingMode_data(); }

    void lostWhileAFileIsChosen()
    {
        QFETCH(bool, serial);
        QFETCH(QString, message);
        QVERIFY(enterSettingMode(serial, QMessageBox::No));

        bool lossTold = false;
        m_prompts->onFileDialog = [&] {
            // The dialog waits for the user while the scanner goes; then it is cancelled.
            m_emulator->stop();
            lossTold = QTest::qWaitFor([&] { return !m_prompts->messages.isEmpty(); }, TestWaits::eventMs);
        };
        QVERIFY(action("action_Open")->isEnabled());
        action("action_Open")->trigger();
        m_prompts->onFileDialog = nullptr;
        QVERIFY(lossTold);
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});
        QVERIFY(!m_window->isSensorConnected());

        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
        QSignalSpy scans(m_window->sensor(), &SafetySensor::measurmentReady);
        QTRY_VERIFY(scans.count() >= 3);
    }

    // The pty hangs up and another program takes its number as soon as the window has let go
    // of it, before the device watcher looks: the device node is there again, a new one. The
    // link's own loss of its device is told, and the window returns to the disconnected state.
    void lostWhileItsNodeIsTakenAgain()
    {
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, true);
        const QString node = m_emulator->ptyPath();
        m_window->deviceWatcher()->stop();
        m_emulator->hangUpPty();
        PtyNumberTaker taker(node);
        QVERIFY(QTest::qWaitFor([&] { return taker.tryToTake(); }, TestWaits::eventMs));
        m_window->deviceWatcher()->start();

        QTRY_VERIFY(!m_prompts->messageTexts().isEmpty());
        QCOMPARE(m_prompts->messageTexts(), QStringList{unplugged});
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QVERIFY(!anOverlayIsShown());
        QVERIFY(action("actionSerial_connection")->isEnabled());

        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, true);
    }

    // After the loss at each phase the restarted scanner is connected afresh from the monitor
    // page and monitored.
    void reconnectsAfterTheLoss_data() { lostWhileConnecting_data(); }

    void reconnectsAfterTheLoss()
    {
        QFETCH(bool, serial);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QVERIFY(m_emulator->faults().addFromText(fault));
        connectTo(serial);
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->messageTexts().isEmpty(), TestWaits::eventMs);
        QCOMPARE(m_prompts->messageTexts(), QStringList{message});
        QTRY_VERIFY(!m_window->isSensorConnected());
        WindowTestSupport::reconnectToRestartedScanner(m_emulator, m_prompts, m_window, serial);
    }
};

QTEST_MAIN(TestMainWindowLinkLoss)
#include "tst_mainwindowlinkloss.moc"
