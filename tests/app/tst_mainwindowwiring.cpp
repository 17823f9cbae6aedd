#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/mainwindow/mainwindow.h"
#include "app/dialogs/sensorinformation.h"
#include "app/mainwindow/modeselection.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "report/logs/errorlogmodel.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/sensorinformationdata.h"
#include "sensor/logs/detectionlogdata.h"
#include "sensor/logs/errorlogdata.h"
#include "sensor/scan/safetylogdata.h"
#include "workflow/sensoreditionwidget.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

// The connections the main window makes between the scanner, its pages, its panels and its
// actions.
class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private:
    // These three are set by openWindow() in init() and handed to closeWindow() in cleanup(), so
    // they are usable only while a test runs.
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    // The name has to match the action's object name exactly: findChild() gives null otherwise,
    // and the callers use the result straight away.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    ReportWidget *report() const { return m_window->findChild<ReportWidget *>(); }
    SensorDiagnosticWidget *diagnostic() const { return m_window->findChild<SensorDiagnosticWidget *>(); }
    SerialConnectionWidget *serialPanel() const
    {
        return m_window->findChild<QToolBar *>(QStringLiteral("connectionToolBar"))->findChild<SerialConnectionWidget *>();
    }
    // The search starts at the connection tool bar, not at the window, so a panel of the same type
    // placed elsewhere cannot be picked up instead.
    EthernetConnectionWidget *ethernetPanel() const
    {
        return m_window->findChild<QToolBar *>(QStringLiteral("connectionToolBar"))->findChild<EthernetConnectionWidget *>();
    }

    // Checks one mode button of the mode bar, the others unchecked.
    void checkModeButton(const QString &button)
    {
        // The blocker holds back the bar's own signals until this function returns. The buttons
        // change state, but slots connected to the bar do not run, so a test gets the checked
        // button without a mode switch.
        ModeSelection *bar = modeBar();
        const QSignalBlocker blocker(bar);
        // Each button gets the result of its own comparison, so a text that matches none of the
        // four names, such as the empty one, leaves them all unchecked.
        bar->setConfigurationChecked(button == QLatin1String("configuration"), true);
        bar->setMonitorChecked(button == QLatin1String("monitor"), true);
        bar->setReportChecked(button == QLatin1String("report"), true);
        bar->setDiagnosticChecked(button == QLatin1String("diagnostic"), true);
    }

    // Only the area number is filled in, because the tests recognise a scan by it: the monitor
    // page gives it back through currentAreaNumber().
    static SafetyLogData scanOfArea(int area)
    {
        SafetyLogData log;
        log.status.areaNumber = area;
        return log;
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    // A failed check here makes Qt Test skip the test function, so no test runs with a window that
    // did not open.
    void init() { QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window)); }

    void cleanup() { WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window); }

    // toMonitor is used as a flag: 1 expects the scan's area 7 on the monitor page, 0 expects -1,
    // the value the page has while no scan has reached it.
    void liveScansFollowTheCheckedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("toMonitor");
        QTest::newRow("configuration: to the area editor") << "configuration" << 0;
        QTest::newRow("monitor") << "monitor" << 1;
        QTest::newRow("report: dropped") << "report" << 0;
        QTest::newRow("diagnostic: dropped") << "diagnostic" << 0;
        QTest::newRow("none: dropped") << "" << 0;
    }

    // The monitor page takes scans only in monitor mode (the configuration mode's scans feed the
    // edition page's area editor).
    void liveScansFollowTheCheckedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, toMonitor);
        checkModeButton(button);
        // The comparison follows without any waiting, so the scan has to reach the page within
        // this emit.
        emit m_window->sensor()->measurmentReady(scanOfArea(7));
        // The monitor page follows the scan's area.
        QCOMPARE(monitor()->currentAreaNumber(), toMonitor ? 7 : -1);
    }

    // A live scan polled from the emulator reaches the monitor page through the window.
    void polledScanReachesTheMonitorPage()
    {
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        // Both spies have to exist before the connection is made, as a spy misses whatever was
        // emitted earlier.
        QSignalSpy versionRead(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        // The version reply arrives through the event loop, after connectToEthernetSensor() has
        // returned, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(versionRead.count(), 1, TestWaits::eventMs);
        // The connection's own switch to monitoring reads the settings and then starts the
        // measurement: a pause made before it ends would be undone by that start.
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        // From here on the polled scans count as monitor scans. With another button checked they
        // would not reach the monitor page.
        checkModeButton(QStringLiteral("monitor"));
        // The player's page on show: a stopped measurement clears the display.
        monitor()->toolBox()->setCurrentIndex(2);
        m_window->sensor()->startMeasurement();
        // Any area number from 0 up proves that a scan came through. Which area the emulator
        // reports does not matter here.
        QTRY_VERIFY(monitor()->currentAreaNumber() >= 0);
        m_window->sensor()->pauseMeasurement();
        QTRY_COMPARE(monitor()->currentAreaNumber(), -1);
    }

    // panel is the index of the tool box page on show while the measurement stops: with 2 the area
    // number falls back to -1, with 1 or 0 it stays at 7.
    void stoppedMeasurementClearsOnlyThePlayerPage_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("reset");
        QTest::newRow("player") << 2 << true;
        QTest::newRow("event recorder") << 1 << false;
        QTest::newRow("recorder") << 0 << false;
    }

    void stoppedMeasurementClearsOnlyThePlayerPage()
    {
        QFETCH(int, panel);
        QFETCH(bool, reset);
        monitor()->toolBox()->setCurrentIndex(panel);
        // Hands the scan to the page directly, past the sensor and the mode buttons, so no button
        // has to be checked. Seeing 7 first makes sure that a later -1 comes from the stop signal.
        monitor()->measurementReady(scanOfArea(7));
        QCOMPARE(monitor()->currentAreaNumber(), 7);
        emit m_window->sensor()->measurementStopped();
        QCOMPARE(monitor()->currentAreaNumber(), reset ? -1 : 7);
    }

    // The window judges a version reply before the information page shows it.
    void versionReachesTheWindowBeforeTheInformationPage()
    {
        QLabel *product = m_window->sensorInformation()->findChild<QLabel *>(QStringLiteral("productNameLabel"));
        QVERIFY(product);
        const QString before = product->text();
        QString shownAtJudgement;
        // The hook runs while the window raises its message and notes what the label shows at that
        // moment. If the information page were served first, it would already read the new name
        // and differ from the text saved before.
        m_prompts->onMessage = [&] { shownAtJudgement = product->text(); };
        // The fields come padded with blanks, as in "XY99-Q05ZZ      ", while the label is
        // expected to show the name without them.
        emit m_window->sensor()->versionReadDone(
            {"XY99-Q05ZZ      ", "2.4.00          ", "0000", "0", "", " SN0042 ", ""});
        QCOMPARE(m_prompts->messages.size(), 1);
        QCOMPARE(m_prompts->messages.first().text,
                 QStringLiteral("The connected sensor is not supported.\nPlease check the sensor sepcification."));
        QCOMPARE(shownAtJudgement, before);
        QCOMPARE(product->text(), QStringLiteral("XY99-Q05ZZ"));
    }

    // Sends a filled log and then the cleared signal for both kinds of log, so that the cleared
    // state is not just the state the page started in.
    void logsReachTheReportPage()
    {
        SafetySensor *sensor = m_window->sensor();
        ErrorLogData log;
        log.setErrorList(ErrorLogData::RamList, {ErrorLogData::ErrorLog(64 + 3, -1)});
        log.setUpdateTime(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)));
        emit sensor->errorLogReady(log);
        QAbstractItemModel *ram = report()->ramErrorModel();
        QCOMPARE(report()->errorLogUpdateTime(), log.updateTime());
        QVERIFY(ram->index(0, 0).data().toString() != QLatin1String("No Errors"));
        emit sensor->errorLogCleared();
        // A cleared error list still has one row, which holds the "No Errors" text. A row count of
        // 0 would be wrong here.
        QCOMPARE(ram->rowCount(), 1);
        QCOMPARE(ram->index(0, 0).data().toString(), QStringLiteral("No Errors"));
        // Three default entries are enough, since only their number is compared.
        emit sensor->detectionLogReady(QVector<DetectionLogData>(3));
        QCOMPARE(report()->detectionLogs().size(), 3);
        emit sensor->detectionLogCleared();
        QVERIFY(report()->detectionLogs().isEmpty());
    }

    void pageErrorsAreShown()
    {
        emit report()->error(QStringLiteral("Report"), QStringLiteral("The log could not be read."));
        emit m_window->connectionPage()->error(QStringLiteral("Link"), QStringLiteral("The port is busy."));
        // The messages are kept in the order they were raised: the report page's error is at 0,
        // the connection page's at 1.
        QCOMPARE(m_prompts->messages.size(), 2);
        QCOMPARE(m_prompts->messages.at(0).title, QStringLiteral("Report"));
        QCOMPARE(m_prompts->messages.at(0).text, QStringLiteral("The log could not be read."));
        QCOMPARE(m_prompts->messages.at(1).text, QStringLiteral("The port is busy."));
    }

    // Connect goes through the panel of the interface chosen in the Interfaces menu, whatever
    // kind of link the connection page made last.
    void connectUsesTheChosenInterface()
    {
        // Sets a kind on the connection page before the menu action picks Ethernet. The
        // isEthernetSelected() check at the end shows that the menu's choice won.
        m_window->connectionPage()->setConnectionKind(0);
        action("actionEthernet_connection")->trigger();
        // Hidden actions never report themselves enabled.
        action("actionConnect")->setVisible(true);
        action("actionDisconnect")->setVisible(true);
        // Emitted by hand in place of the panel's own signal. The connect action is expected to
        // follow it, and has to be enabled because trigger() does nothing on a disabled action.
        emit ethernetPanel()->connectButtonEnabled(true);
        QVERIFY(action("actionConnect")->isEnabled());
        // Address and port must be in the panel before the action fires. The port is asked from
        // the emulator, not fixed.
        ethernetPanel()->setAddress(QStringLiteral("127.0.0.1"));
        ethernetPanel()->setPort(m_emulator->tcpPort());
        action("actionConnect")->trigger();
        QTRY_VERIFY(m_window->isSensorConnected());
        QVERIFY(m_window->connectionPage()->isEthernetSelected());
        QVERIFY(action("actionDisconnect")->isEnabled());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included below for its
// meta-object to be built in.
QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindowwiring.moc"
