#include "app/connection/connectionwidget.h"
#include "app/connection/devicewatcher.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "settings/shared/operationprogress.h"
#include "device/replies/zonedataargs.h"
#include "model/areas/areaobject.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"
#include "workflow/sensoreditionwidget.h"
#include "workflow/steps/arrowprocesswidget.h"

#include "handletestsupport.h"
#include "refusingport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

const char *const availabilityNames[] = {"action_New",    "action_Open",   "action_Save",   "actionSave_As",
                                         "actionEdition", "actionMonitoring", "actionReport", "versionToolBar",
                                         "modelToolBar",  "menuEdition",   "menuWindow"};

// A precise timer longer than the window's delay after a monitor entry: started after the
// window's, it times out only once that one has.
struct PastTheDelay
{
    PastTheDelay()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
    }
    void start() { timer.start(2000); }
    bool wait() { return passed.count() > 0 || passed.wait(TestWaits::eventMs); }

    QTimer timer;
    QSignalSpy passed{&timer, &QTimer::timeout};
};

} // namespace

class TestMainWindowModes : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    QPushButton *modeButton(const char *name) const
    {
        return modeBar()->findChild<QPushButton *>(QLatin1String(name));
    }
    // The Cancel button of the monitor page's read overlay, while it shows.
    static QPushButton *monitorProgressCancelButton()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<OperationProgress *>(top);
            if (!progress || !progress->isVisible())
                continue;
            auto *button = progress->findChild<QPushButton *>(QStringLiteral("CancelBtn"));
            if (button && button->isVisible())
                return button;
        }
        return nullptr;
    }
    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }
    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }

    // A connection from the connection panel to a port that refuses it, and the window's word.
    void connectFromThePanelIsRefused()
    {
        const RefusingPort refusing;
        QVERIFY(refusing.port() != 0);
        m_window->connectionPage()->setAddress(QStringLiteral("127.0.0.1"));
        m_window->connectionPage()->setPort(refusing.port());
        m_window->connectionPage()->connectDevice(1);
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Connection failed.\nPlease restart the sensor.")});
    }

    QLabel *incompleteLabel() const
    {
        for (QLabel *label : m_window->statusBar()->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Device configuration is incomplete!")))
                return label;
        }
        return nullptr;
    }

    bool isOn(const char *name) const
    {
        if (QAction *found = action(name))
            return found->isEnabled();
        if (auto *bar = m_window->findChild<QToolBar *>(QLatin1String(name)))
            return bar->isEnabled();
        if (auto *menu = m_window->findChild<QMenu *>(QLatin1String(name)))
            return menu->isEnabledTo(m_window);
        qFatal("no item %s", name);
        return false;
    }

    QStringList enabledItems() const
    {
        QStringList names;
        for (const char *name : availabilityNames) {
            if (isOn(name))
                names << QLatin1String(name);
        }
        return names;
    }

    void connectOverTcp()
    {
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
    }

    void connectOverPty()
    {
        m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        QVERIFY(m_window->isSensorConnected());
    }

    // Every action, menu and tool bar of the window with whether it can be used.
    QMap<QString, bool> availabilitySnapshot() const
    {
        QMap<QString, bool> items;
        for (QAction *each : m_window->findChildren<QAction *>()) {
            if (!each->objectName().isEmpty())
                items.insert(QStringLiteral("action ") + each->objectName(), each->isEnabled());
        }
        for (QMenu *menu : m_window->findChildren<QMenu *>()) {
            if (!menu->objectName().isEmpty())
                items.insert(QStringLiteral("menu ") + menu->objectName(), menu->isEnabledTo(m_window));
        }
        for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            if (!bar->objectName().isEmpty())
                items.insert(QStringLiteral("tool bar ") + bar->objectName(), bar->isEnabled());
        }
        return items;
    }

    static QStringList differences(const QMap<QString, bool> &before, const QMap<QString, bool> &after)
    {
        QStringList changed;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key(), !it.value()) != it.value())
                changed << it.key() + (it.value() ? QStringLiteral(" on") : QStringLiteral(" off"));
        }
        return changed;
    }


private slots:
    void initTestCase()
    {
        WindowTestSupport::setUpApplication();
    }

    void init() { QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window)); }

    void cleanup() { WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window); }

    void startScreen()
    {
        QCOMPARE(currentPage(), 0);
        QVERIFY(modeBar()->isHidden());
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(!isOn("menu_File"));
        QVERIFY(isOn("menuLanguage"));
        QVERIFY(isOn("menuHelp"));
        QVERIFY(!isOn("actionHome"));
        QVERIFY(!isOn("connectionToolBar"));
        QVERIFY(!isOn("versionToolBar"));
        QCOMPARE(edition()->currentStep(), SensorEditionWidget::General);
        QVERIFY(edition()->isGeneralStepChecked());
        // The later steps are locked: even the Detailed step does not offer Confirm.
        auto *bar = edition()->findChild<ArrowProcessWidget *>();
        for (const char *name : {"editionButton", "confirmButton", "transmitButton"})
            QVERIFY2(!WindowTestSupport::stepButton(edition(), name)->isEnabled(), name);
        bar->setDetailedEnabled(true);
        bar->setDetailedChecked(true, false);
        QVERIFY(!WindowTestSupport::stepButton(edition(), "confirmButton")->isEnabled());
        QVERIFY(m_window->windowTitle().endsWith(QLatin1String(" -* ")));
        QVERIFY(m_window->deviceWatcher()->isActive());
    }

    // Home from the configuration mode leaves no mode selected, and the start page offers
    // what it offered at the first start, also once the scanner has left setting mode.
    void homeFromConfigurationRestoresTheStartPage_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("offline") << false;
        QTest::newRow("connected") << true;
    }

    void homeFromConfigurationRestoresTheStartPage()
    {
        QFETCH(bool, connected);
        const QMap<QString, bool> firstStart = availabilitySnapshot();
        QVERIFY(firstStart.contains(QStringLiteral("action action_New")));
        QVERIFY(!firstStart.value(QStringLiteral("action actionEdition")));

        if (connected) {
            QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
            QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
            connectOverPty();
            QVERIFY(version.wait(TestWaits::eventMs));
            QVERIFY(modeBar()->isMonitorChecked());
        }
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QVERIFY(modeBar()->isConfigurationChecked());
        QVERIFY(isOn("action_New"));

        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionHome")->setEnabled(true);
        action("actionHome")->trigger();
        if (connected)
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->isSensorConnected(), TestWaits::eventMs);

        QCOMPARE(currentPage(), 0);
        QVERIFY(!modeBar()->isConfigurationChecked());
        QVERIFY(!modeBar()->isMonitorChecked());
        QVERIFY(!modeBar()->isReportChecked());
        QVERIFY(!modeBar()->isDiagnosticChecked());
        QCOMPARE(differences(firstStart, availabilitySnapshot()).join(QLatin1String(", ")), QString());
    }

    // What each situation offers, after the mode's availability and the mode actions.
    void availability_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("label");
        QTest::addColumn<QStringList>("enabled");
        const QStringList four{"action_New", "action_Open", "action_Save", "actionSave_As"};
        const QStringList saves{"action_Save", "actionSave_As"};
        const QStringList tools{"versionToolBar", "modelToolBar"};
        for (bool label : {false, true}) {
            const QString suffix = label ? QStringLiteral(", label") : QString();
            const QStringList monitoring = label ? QStringList() : QStringList{"actionMonitoring"};
            const QStringList monitoringReport =
                label ? QStringList() : QStringList{"actionMonitoring", "actionReport"};
            QTest::newRow(qPrintable("offline configuration" + suffix))
                << false << 0 << label
                << four + QStringList{"actionEdition"} + monitoring + tools + QStringList{"menuEdition"};
            QTest::newRow(qPrintable("connected configuration" + suffix))
                << true << 0 << label << four + QStringList{"actionEdition"} + monitoring + QStringList{"menuEdition"};
            for (int mode = 1; mode <= 3; ++mode) {
                const QString name = QStringList{"", "monitor", "report", "diagnostic"}.at(mode);
                QTest::newRow(qPrintable("offline " + name + suffix))
                    << false << mode << label << QStringList{"actionEdition"} + monitoring + QStringList{"menuWindow"};
                QTest::newRow(qPrintable("connected " + name + suffix))
                    << true << mode << label
                    << saves + QStringList{"actionEdition"} + monitoringReport + QStringList{"menuWindow"};
            }
        }
    }

    void availability()
    {
        QFETCH(bool, connected);
        QFETCH(int, mode);
        QFETCH(bool, label);
        QFETCH(QStringList, enabled);
        if (connected)
            connectOverTcp();
        switch (mode) {
        case 0:
            modeBar()->setConfigurationChecked(true, true);
            break;
        case 1:
            modeBar()->setMonitorChecked(true, true);
            break;
        case 2:
            modeBar()->setReportChecked(true, true);
            break;
        default:
            modeBar()->setDiagnosticChecked(true, true);
            break;
        }
        incompleteLabel()->setVisible(label);
        m_window->applyModeActions(m_window->isSensorConnected());
        m_window->setModeActionsEnabled(true);
        QStringList expected;
        for (const char *name : availabilityNames) {
            if (enabled.contains(QLatin1String(name)))
                expected << QLatin1String(name);
        }
        QCOMPARE(enabledItems(), expected);
        if (!connected && mode != 0) {
            QVERIFY(!modeButton("report")->isEnabled());
            QVERIFY(!modeButton("diagnostic")->isEnabled());
            QVERIFY(modeButton("configuration")->isEnabled());
        }
    }

    void offlineEditionRequestShowsTheEditionPage()
    {
        action("actionEdition")->trigger();
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isConfigurationChecked());
        QVERIFY(modeBar()->isVisible() || !m_window->isVisible());
        QVERIFY(!modeBar()->isHidden());
        QVERIFY(isOn("action_New") && isOn("action_Save"));
        QVERIFY(isOn("versionToolBar"));
        QVERIFY(!isOn("menuWindow"));
        QVERIFY(edition()->isGeneralStepChecked());
        QVERIFY(m_prompts->messages.isEmpty());
    }

    void cancelledSaveQuestionKeepsTheConfiguration()
    {
        action("actionEdition")->trigger();
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Installer"));
        m_prompts->buttonAnswers = {QMessageBox::Cancel};
        action("actionMonitoring")->trigger();
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The application is transitioning to monitor mode.")});
        QCOMPARE(m_prompts->messages.first().informativeText, QStringLiteral("Do you want to save your changes?"));
        QVERIFY(modeBar()->isConfigurationChecked());
        QCOMPARE(currentPage(), 1);
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(edition()->isEditorDirty());
        // Declining to save goes on.
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionMonitoring")->trigger();
        QCOMPARE(currentPage(), 2);
        QVERIFY(modeBar()->isMonitorChecked());
    }

    void monitorFromReportAsksNothing()
    {
        action("actionEdition")->trigger();
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Installer"));
        action("actionReport")->setEnabled(true);
        action("actionReport")->trigger();
        action("actionMonitoring")->trigger();
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(currentPage(), 2);
        QCOMPARE(m_window->currentMode(), 1);
    }

    void offlineReportRequestOnlySetsTheMode()
    {
        action("actionEdition")->trigger();
        action("actionReport")->setEnabled(true);
        action("actionReport")->trigger();
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isReportChecked());
        QCOMPARE(m_window->currentMode(), 2);
        QVERIFY(!isOn("action_New") && !isOn("action_Save"));
        // Without a scanner the page keeps its own default configuration and reads nothing.
        auto *report = m_window->findChild<ReportWidget *>();
        QCOMPARE(report->sensorSettings()->parent(), report);
        QVERIFY(report->allAreas().isEmpty());
        QVERIFY(!report->errorLogUpdateTime().isValid());
    }

    void monitorFromReportAndOffline()
    {
        action("actionEdition")->trigger();
        action("actionReport")->setEnabled(true);
        action("actionReport")->trigger();
        action("actionMonitoring")->trigger();
        QCOMPARE(currentPage(), 2);
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(modeBar()->isMonitorChecked());
        QVERIFY(!isOn("action_Save"));
        QVERIFY(!monitor()->toolBox()->recorder()->isEnabled());
        QVERIFY(!monitor()->monitorMachine()->isRunning());
    }

    // Report and diagnostic wait 1500 ms after a connected monitor entry, and for the end of
    // the monitor machine's run, which starts at once.
    void connectedMonitorEntryEnablesReportLater()
    {
        connectOverTcp();
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        const int pageBefore = currentPage();
        action("actionEdition")->trigger();
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The application is transitioning to edition mode.\n\n"
                                                            "Do you want to read settings from sensor?")});
        QVERIFY(edition()->isEditionMachineRunning());
        // The scanner here answers no login: the run is cancelled, which takes nothing over and
        // does not show the edition page, the scanner never having taken setting mode.
        QSignalSpy finished(edition(), &SensorEditionWidget::editionModeMachineFinished);
        QSignalSpy taken(edition(), &SensorEditionWidget::editionReadSettingFinished);
        edition()->cancelReadOperation();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!edition()->isEditionMachineRunning());
        QCOMPARE(taken.count(), 0);
        QCOMPARE(currentPage(), pageBefore);
        QVERIFY(currentPage() != 1);
        QCOMPARE(m_window->currentMode(), 0);
        // The scanner's setting-mode report (this one answers nothing by itself) shows the page.
        emit m_window->sensor()->modeChanged(KSensor::SettingMode, false);
        QCOMPARE(currentPage(), 1);
        // Once per login: the machine has started, so nothing is asked again.
        m_window->switchToEditionMode();
        QCOMPARE(m_prompts->messages.size(), 1);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QStateMachine::started);
        action("actionMonitoring")->trigger();
        PastTheDelay pastTheDelay;
        pastTheDelay.start();
        QCOMPARE(currentPage(), 2);
        QVERIFY(modeBar()->isMonitorChecked());
        // Disabled on entry, before any wait: a loaded machine may take longer than the delay
        // to start the run.
        QVERIFY(!modeButton("report")->isEnabled());
        QVERIFY(!modeButton("diagnostic")->isEnabled());
        // From the editor: the run asks for normal mode and reads the configuration.
        QTRY_COMPARE(monitorRun.count(), 1);
        QVERIFY(!monitor()->monitorMachine()->skipModeChange());
        QVERIFY(!monitor()->monitorMachine()->skipSettingRead());
        // Report and diagnostic also wait for the run's end. This scanner answers nothing: the
        // run is cancelled, as from its overlay, and leaves the areas it emptied unread: past
        // the delay neither is offered.
        QSignalSpy runEnded(monitor()->monitorMachine(), &QState::finished);
        monitor()->cancelReadOperation();
        QVERIFY(runEnded.count() > 0 || runEnded.wait(TestWaits::eventMs));
        QVERIFY(pastTheDelay.wait());
        QVERIFY(!modeButton("report")->isEnabled());
        QVERIFY(!modeButton("diagnostic")->isEnabled());
        QVERIFY(!isOn("actionReport"));
    }

    // The delay of a monitor entry the user has left, or whose link has gone, offers nothing:
    // report and diagnostic stay closed past it, on the offline page as on the configuration
    // page the scanner is being taken to.
    void leftMonitorEntryOffersNothingAfterItsDelay_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("link lost") << true;
        QTest::newRow("configuration entered") << false;
    }

    void leftMonitorEntryOffersNothingAfterItsDelay()
    {
        QFETCH(bool, linkLost);
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        connectOverTcp();
        // The window enters the monitor mode once it has read the scanner's version.
        QTRY_COMPARE(currentPage(), 2);
        PastTheDelay pastTheDelay;
        pastTheDelay.start();
        if (linkLost) {
            // The scanner goes away whole: a reconnection the window may try is refused.
            m_emulator->stop();
            QTRY_VERIFY(!m_window->isSensorConnected());
        } else {
            m_prompts->buttonAnswers = {QMessageBox::Yes};
            action("actionEdition")->trigger();
            QVERIFY(modeBar()->isConfigurationChecked());
        }
        QVERIFY(pastTheDelay.wait());
        QVERIFY(!modeButton("report")->isEnabled());
        QVERIFY(!modeButton("diagnostic")->isEnabled());
        QVERIFY(!isOn("actionReport"));
    }

    // The report and diagnostic pages take the configuration and the areas the monitoring run
    // reads: while the read is still going, also past the entry's delay, neither is offered;
    // they are once the run has ended, and a link lost meanwhile leaves them closed. A read
    // cancelled from the overlay leaves the areas the run emptied: nothing offers them.
    void reportAndDiagnosticWaitForTheMonitoringRun_data()
    {
        QTest::addColumn<bool>("linkLost");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("read ends") << false << false;
        QTest::newRow("link lost during the read") << true << false;
        QTest::newRow("read cancelled") << false << true;
    }

    void reportAndDiagnosticWaitForTheMonitoringRun()
    {
        QFETCH(bool, linkLost);
        QFETCH(bool, cancelled);
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        // The first settings block of the run's configuration read goes unanswered, and the
        // window's protocol waits for it until the test lets it retry.
        m_emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence);
        QSignalSpy held(m_emulator, &ScannerEmulator::requestUnanswered);
        // Started once the window has entered the monitor mode (its delay runs from there).
        PastTheDelay pastTheDelay;
        QPointer<SafetyProtocol> protocol;
        connect(monitor()->monitorMachine(), &QStateMachine::started, &pastTheDelay.timer, [&] {
            protocol = m_window->sensor()->currentProtocol();
            if (protocol)
                protocol->setReplyTimeoutForTests(TestWaits::operationMs);
            if (!pastTheDelay.timer.isActive() && pastTheDelay.passed.isEmpty())
                pastTheDelay.start();
        });
        connectOverTcp();
        QVERIFY(held.count() > 0 || held.wait(TestWaits::operationMs));
        QCOMPARE(held.first().first().toByteArray().left(2), QByteArray("SR"));
        QVERIFY(protocol);
        QCOMPARE(protocol->awaitingList(), QList<QByteArray>{held.first().first().toByteArray()});
        QVERIFY(pastTheDelay.wait());
        QCOMPARE(currentPage(), 2);
        QVERIFY(monitor()->monitorMachine()->isRunning());
        QVERIFY(!modeButton("report")->isEnabled());
        QVERIFY(!modeButton("diagnostic")->isEnabled());
        QVERIFY(!isOn("actionReport"));

        QSignalSpy runEnded(monitor()->monitorMachine(), &QState::finished);
        if (linkLost) {
            // The scanner goes away whole: a reconnection the window may try is refused.
            m_emulator->stop();
            QTRY_VERIFY(!m_window->isSensorConnected());
            QTRY_VERIFY(!monitor()->monitorMachine()->isRunning());
            QVERIFY(!modeButton("report")->isEnabled());
            QVERIFY(!modeButton("diagnostic")->isEnabled());
            QVERIFY(!isOn("actionReport"));
            return;
        }
        if (cancelled) {
            auto *cancel = monitorProgressCancelButton();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
            QVERIFY(runEnded.count() > 0 || runEnded.wait(TestWaits::eventMs));
            QVERIFY(m_window->isSensorConnected());
            QCOMPARE(currentPage(), 2);
            QVERIFY(!modeButton("report")->isEnabled());
            QVERIFY(!modeButton("diagnostic")->isEnabled());
            QVERIFY(!isOn("actionReport"));
            return;
        }
        // The held block is asked for again and answered: the read and the run go on to their end.
        static_cast<AbstractProtocol *>(protocol.data())->onTimeout();
        QVERIFY(runEnded.count() > 0 || runEnded.wait(TestWaits::operationMs));
        QTRY_VERIFY(modeButton("report")->isEnabled());
        QVERIFY(modeButton("diagnostic")->isEnabled());
        QVERIFY(isOn("actionReport"));
        QVERIFY(m_window->isSensorConnected());
    }

    // The monitoring run begun at the connection empties the areas and reads the configuration
    // again; here its read is held and cancelled on its overlay. Entering the configuration mode
    // after it, a read asked for comes from the scanner, and without one the edition page keeps
    // what it held.
    void configurationModeAfterACancelledMonitoringRun_data()
    {
        QTest::addColumn<bool>("read");
        QTest::newRow("settings read") << true;
        QTest::newRow("nothing read") << false;
    }

    void configurationModeAfterACancelledMonitoringRun()
    {
        QFETCH(bool, read);
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
        // What the scanner holds: its author in the project information, and the protection
        // region of area 1 at 1200 mm with a corner at every step.
        m_emulator->deviceState().setCommittedBlock("S01", QByteArray("Line 7 cell").leftJustified(128, ' ')
                                                               + QByteArray("2026-12-13 04:05").leftJustified(128, ' ')
                                                               + QByteArray("Ona").leftJustified(128, ' ')
                                                               + QByteArray(32 * 128, ' '));
        m_emulator->deviceState().setCommittedBlock("P000", QByteArray("84B0").repeated(1081));
        // The first settings block of the run's read goes unanswered until the test lets the
        // protocol ask again.
        m_emulator->faults().addOnCommand("SR", EmulatorFaults::Kind::Silence);
        QSignalSpy held(m_emulator, &ScannerEmulator::requestUnanswered);
        QSignalSpy requests(m_emulator, &ScannerEmulator::requestReceived);
        QPointer<SafetyProtocol> protocol;
        connect(monitor()->monitorMachine(), &QStateMachine::started, this, [&] {
            protocol = m_window->sensor()->currentProtocol();
            if (protocol)
                protocol->setReplyTimeoutForTests(TestWaits::operationMs);
        });
        connectOverTcp();
        QVERIFY(held.count() > 0 || held.wait(TestWaits::operationMs));
        QVERIFY(protocol);
        QCOMPARE(currentPage(), 2);
        QSignalSpy runEnded(monitor()->monitorMachine(), &QState::finished);
        QTRY_VERIFY(monitorProgressCancelButton());
        QTest::mouseClick(monitorProgressCancelButton(), Qt::LeftButton);
        QVERIFY(runEnded.count() > 0 || runEnded.wait(TestWaits::eventMs));
        QVERIFY(!monitor()->monitorMachine()->hasCompleted());
        // What the edition page holds meanwhile: the user's own project.
        RegionFactory factory;
        edition()->setAllAreas(WindowTestSupport::drawnConfiguration(&factory));
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Installer"));
        const QStringList ownOutlines = areaOutlines(edition()->allAreas());
        // The held block is asked for again, and the scanner answers from here on.
        static_cast<AbstractProtocol *>(protocol.data())->onTimeout();

        QSignalSpy password(edition(), &SensorEditionWidget::loginPasswordRequired);
        QSignalSpy finished(edition(), &SensorEditionWidget::editionModeMachineFinished);
        m_prompts->buttonAnswers = {read ? QMessageBox::Yes : QMessageBox::No};
        action("actionEdition")->trigger();
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The application is transitioning to edition mode.\n\n"
                                                            "Do you want to read settings from sensor?")});
        QTRY_COMPARE(password.count(), 1);
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_COMPARE(finished.count(), 1);
        QTRY_VERIFY(m_window->sensor()->isSettingMode());
        QCOMPARE(currentPage(), 1);
        if (!read) {
            QCOMPARE(edition()->collectSettingsFromWidgets()->generalSetting()->userName(), QStringLiteral("Installer"));
            QCOMPARE(areaOutlines(edition()->allAreas()), ownOutlines);
            return;
        }
        // The settings block asked for first: its answer may be taken for the late one of the
        // block given up before, and the protocol asks again.
        const auto reads = [&requests] {
            int count = 0;
            for (const QList<QVariant> &request : qAsConst(requests))
                count += request.first().toByteArray() == "SR00" ? 1 : 0;
            return count;
        };
        QTRY_COMPARE(reads(), 2);
        static_cast<AbstractProtocol *>(protocol.data())->onTimeout();
        QTRY_COMPARE(edition()->collectSettingsFromWidgets()->generalSetting()->userName(), QStringLiteral("Ona"));
        const QVector<QSharedPointer<AreaObject>> areas = edition()->allAreas();
        QCOMPARE(areas.size(), 2);
        RegionObject *protection = areas.at(1)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        for (int step : {0, 540, 1080})
            QCOMPARE(protection->point(step).distance, 1200);
        QVERIFY(modeBar()->isConfigurationChecked());
    }

    void failedConnectFromTheWelcomePageReturnsThere()
    {
        const RefusingPort refusing;
        QVERIFY(refusing.port() != 0);
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), refusing.port());
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Connection failed.\nPlease restart the sensor.")});
        QCOMPARE(currentPage(), 0);
        QCOMPARE(m_prompts->messages.first().title, QStringLiteral("QVR Zonewright"));
    }

    void failedConnectFromThePanelStaysOnThePage()
    {
        action("actionEdition")->trigger();
        connectFromThePanelIsRefused();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(currentPage(), 1);
        QCOMPARE(m_window->currentMode(), 0);
        QVERIFY(modeBar()->isConfigurationChecked());
    }

    void failedConnectFromTheMonitorPageLeavesTheRecordersOff()
    {
        action("actionMonitoring")->trigger();
        MonitorToolBox *tools = monitor()->toolBox();
        QVERIFY(!tools->recorder()->isEnabled());
        QVERIFY(!tools->eventRecorder()->isEnabled());
        connectFromThePanelIsRefused();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!m_window->isSensorConnected());
        QVERIFY(modeBar()->isMonitorChecked());
        // Nothing to record without a scanner.
        QVERIFY(!tools->recorder()->isEnabled());
        QVERIFY(!tools->eventRecorder()->isEnabled());
    }

    void zoneReadProgressNamesTheRegionKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail");
        QTest::newRow("reference") << 2 << "Reading the reference areas.";
        QTest::newRow("protection") << 3 << "Reading the protection areas.";
        QTest::newRow("warning") << 4 << "Reading the warning areas.";
        QTest::newRow("muting") << 19 << "Reading the muting areas.";
        QTest::newRow("other kind") << 7 << "";
    }

    void zoneReadProgressNamesTheRegionKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        m_window->showProgressMessage(QStringLiteral("Reading the settings from sensor..."), 0, 1);
        OperationProgress *overlay = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *found = qobject_cast<OperationProgress *>(widget);
            if (found && found->isVisible())
                overlay = found;
        }
        QVERIFY(overlay);
        auto *detailLabel = overlay->findChild<QLabel *>(QStringLiteral("detail"));
        auto *bar = overlay->findChild<QProgressBar *>(QStringLiteral("progress"));
        QVERIFY(detailLabel && bar);
        QVERIFY(detailLabel->text().isEmpty());
        m_window->updateZoneReadProgress(ZoneDataArgs(0, kind, 4));
        QCOMPARE(detailLabel->text(), detail);
        m_window->updateZoneReadProgress(ZoneDataArgs(2, kind, 4));
        QCOMPARE(bar->value(), 50);
        // Nothing moves while the overlay is hidden.
        m_window->hideProgressOverlays();
        m_window->updateZoneReadProgress(ZoneDataArgs(3, kind, 4));
        QCOMPARE(bar->value(), 50);
        m_window->hideProgressOverlays();
        QVERIFY(!overlay->isVisible());
    }

    void removedPtyClosesTheConnection()
    {
        connectOverPty();
        modeBar()->setMonitorChecked(true, true);
        m_window->switchToMonitoringMode(false);
        m_window->deviceWatcher()->setPollingInterval(20);
        m_emulator->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!m_prompts->messages.isEmpty(), TestWaits::eventMs);
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral(
                                     "The sensor is unpluged from the computer.\nThe application is closing the connection.")});
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(!monitor()->toolBox()->recorder()->isEnabled());
        QCOMPARE(WindowTestSupport::stepButton(edition(), "readFromSensorButton")->text(), QStringLiteral("Load from SD card"));
    }

    void removedPtyDuringARunningReplacementStaysSilent()
    {
        connectOverPty();
        auto *replacement = m_window->findChild<OpticalWindowReplacementWidget *>();
        QTemporaryDir folder;
        m_prompts->fileAnswers << folder.path();
        replacement->findChild<QToolButton *>(QStringLiteral("btnFolderSelect"))->click();
        // The setting-mode menu entry.
        m_window->findChild<QAction *>(QStringLiteral("actionOpticalWindowAdjust"))->setEnabled(true);
        m_window->findChild<QAction *>(QStringLiteral("actionOpticalWindowAdjust"))->trigger();
        QApplication::setActiveWindow(replacement);
        if (!replacement->isActiveWindow())
            QSKIP("the platform does not activate windows");
        // The procedure runs on the window's scanner: its first request reaches the emulator.
        m_emulator->clearRecords();
        replacement->findChild<QPushButton *>(QStringLiteral("btnStartAdjust"))->click();
        QTRY_VERIFY(m_emulator->requests().contains("IN"));
        QVERIFY(replacement->machine()->isRunning());
        m_emulator->stop();
        m_window->devicesChanged();
        QVERIFY(!m_window->isSensorConnected());
        // Only the procedure reports the loss, in its own error box.
        QTRY_VERIFY(!replacement->isVisible());
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Failed to obtain parameters.")});
        QCOMPARE(m_prompts->messages.first().title, QStringLiteral("Error"));
    }

    void tcpLinkIgnoresSerialChanges()
    {
        connectOverTcp();
        m_emulator->stop();
        m_window->devicesChanged();
        QVERIFY(m_prompts->messages.isEmpty());
    }

    void incompleteFlashUpdateOutsideConfiguration()
    {
        connectOverTcp();
        modeBar()->setMonitorChecked(true, true);
        m_window->incompleteFlashUpdate();
        QVERIFY(!incompleteLabel()->isHidden());
        QVERIFY(!modeButton("monitor")->isEnabled());
        QVERIFY(!isOn("actionMonitoring"));
        QVERIFY(!edition()->isReadFromSensorEnabled());
        QCOMPARE(currentPage(), 2);
        QCOMPARE(m_window->currentMode(), 1);
        // A later disconnection hides the label again.
        m_window->enterDisconnectedState();
        QVERIFY(incompleteLabel()->isHidden());
        QVERIFY(modeButton("monitor")->isEnabled());
    }

    void transmissionRemovesTheCloseButtonUntilItEnds()
    {
        action("actionEdition")->trigger();
        emit edition()->transmissionStarted();
        QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!modeBar()->isEnabled());
        QVERIFY(!isOn("menu_File"));
        emit edition()->transmissionSucceeded();
        QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(currentPage(), 0);
        QCOMPARE(WindowTestSupport::stepButton(edition(), "readFromSensorButton")->text(), QStringLiteral("Load from SD card"));
    }

    void recordingDisablesTheModeBar()
    {
        action("actionEdition")->trigger();
        emit monitor()->recordStarted();
        QVERIFY(!modeBar()->isEnabled());
        emit monitor()->recordStopped();
        QVERIFY(modeBar()->isEnabled());
        emit monitor()->measurementPlayStarted();
        QVERIFY(!modeBar()->isEnabled());
        emit monitor()->measurementPlayEnded();
        QVERIFY(modeBar()->isEnabled());
        QVERIFY(modeBar()->isMonitorChecked());
    }

    void closingDuringATransmissionIsIgnored()
    {
        connectOverTcp();
        edition()->setArrowTransmitEnabled(true);
        {
            // The Transmit step checked as while a write runs, without its question.
            const QSignalBlocker blocker(WindowTestSupport::stepButton(edition(), "transmitButton"));
            QTest::mouseClick(WindowTestSupport::stepButton(edition(), "transmitButton"), Qt::LeftButton);
        }
        QVERIFY(edition()->isTransmitStepChecked());
        m_window->show();
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "generalButton"), Qt::LeftButton);
        modeBar()->setMonitorChecked(true, true);
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isSensorConnected());
    }
};

QTEST_MAIN(TestMainWindowModes)
#include "tst_mainwindowmodes.moc"
