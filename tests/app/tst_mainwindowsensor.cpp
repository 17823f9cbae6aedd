/*
 * Runs a MainWindow against a ScannerEmulator, over a pty or local TCP, and checks how connecting,
 * logging in, reading, resetting and losing the link change the pages, the prompts and the
 * requests the scanner gets. Each data row works on the emulator, scripted prompts and window that
 * init() obtains and cleanup() hands back. Most tests start with connectAndReadVersion(), then act
 * through actions, clicks or hand-emitted signals. They judge by the emulator's request log, the
 * texts in m_prompts and the stacked page index. Answers to message boxes have to be scripted
 * before the step that raises the box.
 */
#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/dialogs/passworddialog.h"
#include "app/dialogs/sensorinformation.h"
#include "app/machines/disconnectionmachine.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/connection/serialportsource.h"
#include "app/welcome/welcomewindowwidget.h"
#include "device/frames/receivedeventargs.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/diagnostic/iotable.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"
#include "report/pages/generalreportwidget.h"
#include "workflow/confirm/confirmwidget.h"
#include "model/records/generalsetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionfactory.h"
#include "workflow/sensoreditionwidget.h"

#include "handletestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/regions/regionobject.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>


namespace {

// Compared as a whole in onlyCrcErrorsAreReported, line break included, so a change of the
// window's wording has to be made here too.
const QString communicationFailed = QStringLiteral("Communication with sensor failed.\nPlease restart the sensor.");

// Notes what the emulator had received when the window was hidden.
class HideWatcher : public QObject
{
public:
    // Not owned. It has to be set before the filter is installed, because the first hide event
    // dereferences it unchecked.
    ScannerEmulator *emulator = nullptr;
    QList<QByteArray> requestsAtHide;
    // Latches on the first hide, so a later hide event cannot replace the list taken then.
    bool hidden = false;

    // An event filter runs before the watched object handles the event, so the copy holds what had
    // arrived up to that moment and nothing that follows the hide.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            requestsAtHide = emulator->requests();
        }
        // False passes the event on to the window, so watching does not change how it closes.
        return false;
    }
};

// Compares just the first two bytes, so whatever follows NM in a request does not matter. An empty
// list gives false.
bool hasNormalModeRequest(const QList<QByteArray> &requests)
{
    for (const QByteArray &request : requests) {
        if (request.startsWith("NM"))
            return true;
    }
    return false;
}

// What a read could change of the areas: whether each is in use, its muting, and the use and
// reach of each of its regions.
QStringList areaStates(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // One string per area in list order, so comparing two results points to the area that changed.
    // An enabled area without muting, with one region on at range 500 and one off at range 0,
    // gives "on muting off: on@500,off@0".
    QStringList states;
    for (const QSharedPointer<AreaObject> &area : areas) {
        // A null area still takes an entry, which keeps the positions of the following areas
        // comparable.
        if (!area) {
            states << QStringLiteral("none");
            continue;
        }
        QStringList regions;
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            const RegionObject *region = area->regionObjectAt(i);
            regions << (region ? QStringLiteral("%1@%2").arg(region->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                                     .arg(region->maxRange())
                               : QStringLiteral("none"));
        }
        // The first arg() fills %1; the two-argument call then fills %2 and %3 in one pass, so the
        // joined region text is not itself searched for place markers.
        states << QStringLiteral("%1 muting %2: %3")
                      .arg(area->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                      .arg(area->isMutingEnabled() ? QStringLiteral("on") : QStringLiteral("off"), regions.join(QLatin1Char(',')));
    }
    return states;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around every data row; a slot
// ending in _data supplies the rows of the slot it is named after. The helpers in the plain
// private section are not run as tests.
class TestMainWindowSensor : public QObject
{
    Q_OBJECT

private:
    // These three are filled through openWindow() in init() and given to closeWindow() in
    // cleanup(). A test that deletes one of them has to leave a usable replacement behind.
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;

    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    // The tests rely on fixed positions in the stack: 0 is the start screen, 1 the edition page, 2
    // the monitor page. Reordering the pages breaks the checks on these numbers.
    int currentPage() const
    {
        return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex();
    }
    // Gives null for an unknown name. Most callers dereference the result at once, so a renamed
    // action shows up as a crash of the test and not as a failed comparison.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    SensorEditionWidget *edition() const { return m_window->findChild<SensorEditionWidget *>(); }
    // Looks through the application's top-level widgets, since a dialog is a window of its own.
    // The result may be null or a hidden dialog, so callers that wait for it also test
    // isVisible().
    static PasswordDialog *passwordDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<PasswordDialog *>(widget))
                return dialog;
        }
        return nullptr;
    }
    // The label has to exist under this object name, as the result of the lookup is used without a
    // check.
    QString informationText(const char *name) const
    {
        return m_window->sensorInformation()->findChild<QLabel *>(QLatin1String(name))->text();
    }

    // Connects as the welcome page does and waits until the version has been judged.
    // Connects and waits until the monitor page has read the scanner's configuration.
    void connectAndReadVersion(bool serial)
    {
        // Both spies are attached before the connection is opened, so that a signal sent while
        // connecting is counted as well.
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(m_window->findChild<SensorMonitorWidget *>()->monitorMachine(), &QState::finished);
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        QVERIFY(version.wait(TestWaits::eventMs));
        // The monitor run may already have ended while the version was awaited. wait() reacts just
        // to a signal that comes after it was called, so the count is looked at first; waiting
        // alone would run into the time-out.
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        // Model 0 with version type 7 is the scanner that init() emulates. A test that emulates
        // another one cannot use this helper and has to connect by itself.
        QCOMPARE(PluginsManager::instance()->model(), 0);
        QCOMPARE(PluginsManager::instance()->versionType(), 7);
    }

private slots:
    void initTestCase()
    {
        // Runs once, ahead of the first init(), so the application is prepared before a window is
        // opened.
        WindowTestSupport::setUpApplication();
    }

    void init()
    {
        // The emulated model is set after the window is open but before a link exists. A test may
        // call emulateScanner() again, as long as it does so before connecting.
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RV, 7));
    }

    // Qt Test calls this after a failed row too, so the window and emulator of one row are handed
    // back before init() asks for the next.
    void cleanup() { WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window); }

    // The start page's Connect reaches the port chosen there, or none: a port that went away
    // after the page listed it is not replaced by another scanner's port.
    void welcomeConnectReachesTheChosenPortOnly_data()
    {
        QTest::addColumn<bool>("chosenStaysListed");
        QTest::newRow("chosen port still present") << true;
        QTest::newRow("chosen port gone") << false;
    }

    // Lists the ports of two running emulators and picks the second by keyboard. The first port
    // stays listed and reachable in both rows, so falling back to it would show up as a connection
    // and fail the second row.
    void welcomeConnectReachesTheChosenPortOnly()
    {
        QFETCH(bool, chosenStaysListed);
        ScannerEmulator chosen;
        QVERIFY(chosen.start());
        QVERIFY(chosen.emulateScanner(EmulatorModel::RV, 7));
        const QString first = m_emulator->ptyPath();
        const QString second = chosen.ptyPath();
        const QString driver = QStringLiteral("QVR USB Device Driver");
        // Pairs of port name and driver description. The page shows such an entry as the port
        // followed by " [QVR]", which is the text looked up below.
        SerialPortSource::setLister([first, second, driver] {
            return QList<QPair<QString, QString>>{{first, driver}, {second, driver}};
        });
        // The window is shown first because the visibility checks need it, and the click on the
        // tab takes its position from the laid-out tab bar.
        m_window->show();
        auto *welcome = m_window->findChild<WelcomeWindowWidget *>();
        QVERIFY(welcome && welcome->isVisible());
        auto *tabs = welcome->findChild<QTabWidget *>(QStringLiteral("connectionTab"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        QCOMPARE(tabs->currentIndex(), 0);
        auto *panel = welcome->findChild<SerialConnectionWidget *>();
        // The page may have listed ports before the lister was replaced; the rescan makes it ask
        // again, and the count of 2 confirms that it did.
        QTest::mouseClick(panel->findChild<QToolButton *>(QStringLiteral("rescan_button_")), Qt::LeftButton);
        auto *ports = panel->findChild<QComboBox *>(QStringLiteral("device_combobox_"));
        QCOMPARE(ports->count(), 2);
        // findText() returns -1 for a missing entry. Without the check the key loop below would
        // simply not run.
        const int target = ports->findText(second + QStringLiteral(" [QVR]"));
        QVERIFY(target >= 0);
        ports->setFocus();
        // Home moves to index 0, so the number of Down presses equals the target index: one press
        // for target 1.
        QTest::keyClick(ports, Qt::Key_Home);
        for (int i = 0; i < target; ++i)
            QTest::keyClick(ports, Qt::Key_Down);
        QCOMPARE(ports->currentIndex(), target);

        // The list shrinks after the choice and without another rescan, so the combo box still
        // names a port that the lister no longer returns when Connect is clicked.
        if (!chosenStaysListed) {
            SerialPortSource::setLister([first, driver] { return QList<QPair<QString, QString>>{{first, driver}}; });
        }
        QTest::mouseClick(welcome->findChild<QPushButton *>(QStringLiteral("connectButton")), Qt::LeftButton);

        auto *page = m_window->findChild<ConnectionWidget *>();
        if (chosenStaysListed) {
            QVERIFY(m_window->isSensorConnected());
            // The device name decides between the two emulators: both are the same model, so being
            // connected alone would not tell which one was reached.
            QCOMPARE(page->serialConnection()->deviceName(), second);
            QVERIFY(m_prompts->messages.isEmpty());
        } else {
            QVERIFY(!m_window->isSensorConnected());
            // Checked on the connection page as well as the window, so a link opened to the first
            // port and not announced would be noticed too.
            QVERIFY(!page->currentConnection());
            QVERIFY(!page->serialConnection()->isConnected());
            QCOMPARE(m_prompts->messageTexts(),
                     QStringList{QStringLiteral("Connection failed.\nPlease restart the sensor.")});
            QVERIFY(welcome->isVisible());
        }
        // The link is dropped while `chosen` still exists, since that emulator is a local that
        // ends with this function. The lister is set through a static call and outlasts the test,
        // so the listing is pointed back at the emulator of this row.
        m_window->connexionLostProcessing(false);
        WindowTestSupport::listEmulatorPort(*m_emulator);
    }

    void connectedScannerIsTakenIntoMonitorMode_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("pty") << true;
        QTest::newRow("tcp") << false;
    }

    void connectedScannerIsTakenIntoMonitorMode()
    {
        QFETCH(bool, serial);
        connectAndReadVersion(serial);
        QVERIFY(m_prompts->messages.isEmpty());
        QCOMPARE(currentPage(), 2);
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(modeBar()->isMonitorChecked());
        // The indicator is recognised by its tool tip. If no label shows the connected text the
        // pointer stays null and the check after the loop fails.
        QLabel *indicator = nullptr;
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->toolTip() == QStringLiteral("Sensor connected"))
                indicator = label;
        }
        QVERIFY(indicator);
        // The by-value overload returns a null pixmap for a label that has none, so this shows
        // that an icon was really set.
        QVERIFY(!indicator->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(modeBar()->isEnabled());
        auto *monitor = m_window->findChild<SensorMonitorWidget *>();
        // Straight from the connection: no mode change, the configuration is read.
        QVERIFY(monitor->monitorMachine()->skipModeChange());
        QVERIFY(!monitor->monitorMachine()->skipSettingRead());
        QVERIFY(monitor->toolBox()->recorder()->isEnabled());
        // The expected value comes from the emulator's own state, so a match ties the monitor
        // page's settings to the scanner that was read.
        QCOMPARE(monitor->currentSensorSettings()->generalSetting()->password(),
                 QString::fromLatin1(m_emulator->deviceState().password()));
        // Without a "menuInterfaces" action the check passes by short circuit. Where it exists,
        // the serial action has to be disabled while a scanner is connected.
        QVERIFY(!action("menuInterfaces") || !action("actionSerial_connection")->isEnabled());
        // A serial link in monitor mode asks for normal mode.
        if (serial)
            QTRY_VERIFY(hasNormalModeRequest(m_emulator->requests()));
    }

    // The version reply that changes the pair is the old protocol object's reply only: the
    // object that becomes current asks for normal mode once, and the request log after a
    // later marker request shows no second normal-mode request.
    void connectThatChangesThePairAsksForNormalModeOnce_data()
    {
        // A custom type as a test column has to be known to Qt's meta-type system for addColumn
        // and QFETCH. modelCode is a separate column because the comparison is made with the
        // protocol object's own model number: 0 in the RV row, 2 in the RVA row.
        QTest::addColumn<EmulatorModel>("model");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("modelCode");
        QTest::newRow("RV 2.04") << EmulatorModel::RV << 7 << 0;
        QTest::newRow("RVA 1.01") << EmulatorModel::RVA << 2 << 2;
    }

    void connectThatChangesThePairAsksForNormalModeOnce()
    {
        QFETCH(EmulatorModel, model);
        QFETCH(int, versionType);
        QFETCH(int, modelCode);
        // Replaces the emulation chosen in init(), which is still possible because nothing is
        // connected yet.
        QVERIFY(m_emulator->emulateScanner(model, versionType));
        SafetyProtocol *first = m_window->sensor()->currentProtocol();
        QVERIFY(first);
        // A precondition of the test: the object current before the connection has to differ from
        // the scanner in version type or model. If both matched, no change of object would be
        // needed and the count below would show nothing.
        QVERIFY(first->versionType() != versionType || int(first->sensorModel()) != modelCode);

        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(m_window->findChild<SensorMonitorWidget *>()->monitorMachine(), &QState::finished);
        m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        QVERIFY(m_window->isSensorConnected());
        QVERIFY(version.wait(TestWaits::eventMs));
        // The monitor page reads the configuration and starts the measurement; its polls stop
        // with the pause.
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        m_window->sensor()->pauseMeasurement();
        SafetyProtocol *current = m_window->sensor()->currentProtocol();
        // A different pointer proves that another protocol object took over, and not that the
        // first one was given new values.
        QVERIFY(current && current != first);
        QCOMPARE(current->versionType(), versionType);
        QCOMPARE(int(current->sensorModel()), modelCode);

        QTRY_VERIFY_WITH_TIMEOUT(hasNormalModeRequest(m_emulator->requests()), TestWaits::eventMs);
        // One list holds what waits for its reply, the other what waits to be sent. With both
        // empty, no earlier request can still be on its way when the marker is queued.
        QTRY_VERIFY_WITH_TIMEOUT(current->awaitingList().isEmpty() && current->sendQueue().isEmpty(), TestWaits::eventMs);
        // The marker goes out after every request the current object had sent before it.
        const QByteArray marker = "ER01";
        current->enqueueCommand(marker);
        QTRY_VERIFY_WITH_TIMEOUT(m_emulator->requests().contains(marker), TestWaits::eventMs);
        const QList<QByteArray> requests = m_emulator->requests();
        int normalModeRequests = 0;
        // mid(0, n) takes the n entries before the marker: with the marker at index 5, entries 0
        // to 4 are counted. Requests logged after it are left out.
        for (const QByteArray &request : requests.mid(0, requests.indexOf(marker))) {
            if (request.startsWith("NM"))
                ++normalModeRequests;
        }
        QCOMPARE(normalModeRequests, 1);
    }

    // A scanner of another model connected from the configuration page asks the save question
    // before its model replaces the edits; Cancel gives the link up and keeps the edits where
    // they were, still unsaved, so that the next command that replaces them asks again.
    void cancelledSaveQuestionOnConnectKeepsTheEdits()
    {
        // Model 2 is set while offline. The emulator reports model 0, so the connection below
        // really has a model to replace.
        m_window->applyModelAndVersion(2, -1);
        QCOMPARE(PluginsManager::instance()->model(), 2);
        m_window->welcomeNewTriggered();
        QCOMPARE(currentPage(), 1);
        // Makes the page dirty. Without unsaved edits there would be nothing to ask about on
        // connecting.
        WindowTestSupport::editGeneralPage(edition(), QStringLiteral("Kept"));
        QVERIFY(edition()->isEditorDirty());
        // Scripted ahead of the connection, because the question comes up while the scanner's
        // version is being handled.
        m_prompts->buttonAnswers = {QMessageBox::Cancel};
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        ConnectionWidget *page = m_window->connectionPage();
        page->rescanAndSelect(m_emulator->ptyPath());
        page->connectDevice(0);
        QVERIFY(version.wait(TestWaits::eventMs));
        // The link does open and the version is read before the refusal takes effect, so its end
        // is waited for and not expected at once.
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The application is initializing settings.")});
        QCOMPARE(PluginsManager::instance()->model(), 2);
        QCOMPARE(currentPage(), 1);
        QVERIFY(modeBar()->isConfigurationChecked());
        QVERIFY(edition()->isEditorDirty());
        // The dirty flag alone would not show that the text survived, so the name typed above is
        // collected from the widgets again.
        QCOMPARE(edition()->collectSettingsFromWidgets()->generalSetting()->userName(), QStringLiteral("Kept"));
    }

    void scannerInformationFollowsTheConnection()
    {
        // The emulator's own version reply names the scanner.
        m_emulator->deviceState().setSerialNumber("SN0042");
        connectAndReadVersion(false);
        QCOMPARE(informationText("serialNumberLabel"), QStringLiteral("SN0042"));
        // The texts expected here belong to the RV emulation with version type 7; a change of the
        // emulation in init() changes them as well.
        QCOMPARE(informationText("firmwareVersionLabel"), QStringLiteral("2.04"));
        QCOMPARE(informationText("productNameLabel"), QStringLiteral("VT7N-H05RV"));
        QCOMPARE(informationText("sensorStatusLabel"), QStringLiteral("Connection state"));
        // Sent straight to the panel, as a change of language would reach it. The panel has to
        // rebuild its status from the connection and keep the scanner's data; the status text
        // differs before and after, which shows that the event was handled.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_window->sensorInformation(), &change);
        QCOMPARE(informationText("sensorStatusLabel"), QStringLiteral("Connected state"));
        QCOMPARE(informationText("serialNumberLabel"), QStringLiteral("SN0042"));
        m_window->connectionPage()->disconnectCurrentDevice();
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(informationText("productNameLabel"), QStringLiteral("--"));
        QCOMPARE(informationText("serialNumberLabel"), QStringLiteral("--"));
        QCOMPARE(informationText("sensorStatusLabel"), QStringLiteral("Disconnection state"));
    }

    // The scanner is returned to normal mode before the window closes.
    void closingInConfigurationModeLeavesSettingModeFirst()
    {
        connectAndReadVersion(false);
        // Drops the requests logged while connecting, so that a normal-mode request seen at the
        // hide has to come from the closing.
        m_emulator->clearRecords();
        // Declines the question whether to read the settings from the sensor, which entering the
        // edition mode raises.
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QVERIFY(modeBar()->isConfigurationChecked());
        HideWatcher watcher;
        watcher.emulator = m_emulator;
        // A window that was not visible would send no hide event, and the watcher would have
        // nothing to record.
        m_window->show();
        m_window->installEventFilter(&watcher);
        // The first close is refused and the window stays up while the disconnection machine
        // works; the hide follows later through the event loop. Expecting true here would mean
        // that the scanner was left in setting mode.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(watcher.hidden, TestWaits::eventMs);
        // Uses the list copied at the hide and not the current log: this is what proves the order,
        // normal mode first and the window's end after it.
        QVERIFY(hasNormalModeRequest(watcher.requestsAtHide));
        QVERIFY(!m_window->isSensorConnected());
        const QString settingModeText = QStringLiteral(
            "Sensor is in setting mode.\n\nNormal operation will continue with the previous settings if the sensor is "
            "disconnected.");
        QVERIFY(m_prompts->messageTexts().contains(settingModeText));
        // The box has no close button: only the disconnection machine ends it.
        for (const ScriptedPrompts::Message &message : qAsConst(m_prompts->messages)) {
            if (message.text == settingModeText)
                QVERIFY(!message.closeButton);
        }
        m_window->removeEventFilter(&watcher);
    }

    void disconnectingInConfigurationModeLeavesSettingModeFirst()
    {
        connectAndReadVersion(false);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        // Cleared after the edition mode was requested, so that the request found below belongs to
        // the disconnection.
        m_emulator->clearRecords();
        QSignalSpy finished(m_window->disconnectionMachine(), &QStateMachine::finished);
        m_window->connectionPage()->disconnectCurrentDevice();
        // The machine may finish inside the disconnect call. The spy has then counted it already
        // and wait() would miss it, hence the count first.
        QVERIFY(finished.count() == 1 || finished.wait(TestWaits::eventMs));
        QVERIFY(hasNormalModeRequest(m_emulator->requests()));
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(informationText("sensorStatusLabel"), QStringLiteral("Disconnection state"));
    }

    void diagnosticPageReceivesTheInformationReplies()
    {
        connectAndReadVersion(false);
        auto *diagnostic = m_window->findChild<SensorDiagnosticWidget *>();
        SensorInformationData record;
        // Output 0 is switched on so that the state seen in the first row at the end has to come
        // from this record.
        record.outputStates[0] = true;
        // Emitted by hand and checked with no wait in between, so the result depends on this
        // record and not on a reply of the emulator. Until the diagnostic page is chosen the
        // history has to stay at 0; afterwards the same record adds one entry.
        emit m_window->sensor()->sensorInformationReady(record);
        QCOMPARE(diagnostic->ioTable()->rows().first().history.size(), 0);
        modeBar()->setDiagnosticChecked(true, true);
        emit m_window->sensor()->sensorInformationReady(record);
        QCOMPARE(diagnostic->ioTable()->rows().first().history.size(), 1);
        QVERIFY(diagnostic->ioTable()->rows().first().state);
    }

    // A scanner whose last flash write was not completed is taken into configuration mode
    // with one warning.
    void incompleteConfigurationIsShownOnce()
    {
        // A write that is begun and then abandoned leaves the emulated flash incomplete. This has
        // to happen before connecting, as the warning is expected as a result of the connection.
        m_emulator->deviceState().startFlashWrite(0);
        m_emulator->deviceState().abandonFlashWrite(EmulatorDeviceState::noLink);
        QVERIFY(m_emulator->deviceState().flashIncomplete());
        connectAndReadVersion(false);
        QCOMPARE(m_prompts->messageTexts(),
                 QStringList{QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device.")});
        QVERIFY(modeBar()->isConfigurationChecked());
        // Until the scanner is configured again, monitoring and reporting stay closed, and reading
        // back its settings is not offered either.
        QVERIFY(!action("actionMonitoring")->isEnabled());
        QVERIFY(!action("actionReport")->isEnabled());
        QVERIFY(edition()->isEditionMachineRunning());
        QVERIFY(!edition()->isReadFromSensorEnabled());
        // The monitor request is closed while the configuration is incomplete.
        QVERIFY(!m_window->findChild<QPushButton *>(QStringLiteral("monitor"))->isEnabled());
    }

    void abortedFlashWriteDisconnects()
    {
        connectAndReadVersion(false);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        // The page elsewhere with its step bar off, as during a write.
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "functionButton"), Qt::LeftButton);
        edition()->setStepBarEnabled(false);
        // The end of the write is announced by hand, with no real transfer before it. The checks
        // follow without waiting, so page, step bar and link have to be dealt with while the
        // signal is delivered.
        emit m_window->sensor()->writingEnded(SafetyProtocolCommand::Discard);
        // The General step restored.
        QVERIFY(edition()->isStepBarEnabled());
        QVERIFY(edition()->isGeneralStepChecked());
        QCOMPARE(edition()->currentStep(), SensorEditionWidget::General);
        QVERIFY(modeBar()->isEnabled());
        QVERIFY(!m_window->isSensorConnected());
    }

    void readFromSensorFillsTheEditionPage()
    {
        connectAndReadVersion(false);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QSignalSpy ended(edition(), &SensorEditionWidget::editionModeMachineFinished);
        // Logs in without the dialog, using the password the emulator holds at that moment. The
        // read is started only after the edition machine has finished.
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_COMPARE(ended.count(), 1);
        RegionFactory factory;
        // Gives the page areas of its own beforehand, so that finding the scanner's areas
        // afterwards shows a replacement and not a first filling.
        edition()->setAllAreas(smallConfiguration(&factory));
        QSignalSpy finished(m_window->collectionMachine(), &QStateMachine::finished);
        emit edition()->readFromSensorTriggered();
        QVERIFY(edition()->isReadFromSensorEnabled());
        // Connecting handed the scanner's definition data to the pages: no edit, so nothing was asked.
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("The application is transitioning to edition mode.\n\n"
                                                            "Do you want to read settings from sensor?")});
        QVERIFY(finished.wait(TestWaits::eventMs));
        QVERIFY(m_window->collectionMachine()->isCollected());
        // The areas read replace the ones before (recreated first), and the settings read are the page's.
        const QVector<QSharedPointer<AreaObject>> areas = m_window->collectionMachine()->remoteAreas();
        QVERIFY(!areas.isEmpty());
        QCOMPARE(areaOutlines(edition()->allAreas(), areas), areaOutlines(areas));
        const QString address = m_window->collectionMachine()->settings()->ipAddressSetting()->ipAddress();
        // Guards the comparison below: two empty addresses would be equal without anything having
        // been read.
        QVERIFY(!address.isEmpty());
        QCOMPARE(edition()->collectSettingsFromWidgets()->ipAddressSetting()->ipAddress(), address);
    }

    void failedReadKeepsTheEditionAreas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no reply") << QStringLiteral("silence:SR*");
        QTest::newRow("refused") << QStringLiteral("refuse:SR*");
    }

    // A read that does not complete leaves the areas the page held when it started: nothing of
    // them is disabled or cut back on the way, or a later save or transmit would leave them out.
    void failedReadKeepsTheEditionAreas()
    {
        QFETCH(QString, fault);
        connectAndReadVersion(false);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QSignalSpy ended(edition(), &SensorEditionWidget::editionModeMachineFinished);
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_COMPARE(ended.count(), 1);
        SettingsCollectionMachine *machine = m_window->collectionMachine();
        QSignalSpy started(machine, &QStateMachine::started);
        QSignalSpy finished(machine, &QStateMachine::finished);
        // Added after the login, so connecting and entering setting mode run undisturbed and the
        // fault meets the read alone.
        QVERIFY(m_emulator->faults().addFromText(fault));
        emit edition()->readFromSensorTriggered();
        // The machine has not run yet: the page holds what the read starts from.
        QCOMPARE(started.count(), 0);
        const QVector<QSharedPointer<AreaObject>> areas = edition()->allAreas();
        const QStringList before = areaStates(areas);
        // At least one area has to be in use at the start. If all were off, a read that switches
        // areas off would leave the states unchanged and go unnoticed.
        QVERIFY(std::any_of(areas.cbegin(), areas.cend(),
                            [](const QSharedPointer<AreaObject> &area) { return area && area->isEnabled(); }));
        // Waits up to operationMs, not eventMs, since a request without a reply has to run through
        // its time-outs before the machine gives up.
        QVERIFY(finished.wait(TestWaits::operationMs));
        QVERIFY(!machine->isCollected());
        QVERIFY(m_window->isSensorConnected());
        // Comparing the shared pointers shows that the page still holds the same objects in the
        // same order. It says nothing of their contents, which is why the states are compared as
        // well: a change made inside an object would pass this line.
        QCOMPARE(edition()->allAreas(), areas);
        QCOMPARE(areaStates(edition()->allAreas()), before);
    }

    void factoryDefaults_data()
    {
        QTest::addColumn<bool>("settingMode");
        QTest::newRow("normal mode: refused at once") << false;
        QTest::newRow("setting mode") << true;
    }

    // Asks twice in each row: a No must leave the machine unstarted, then a Yes leads to success
    // in setting mode and to the failure message in normal mode.
    void factoryDefaults()
    {
        QFETCH(bool, settingMode);
        connectAndReadVersion(false);
        if (settingMode) {
            QSignalSpy mode(m_window->sensor(), &SafetySensor::modeChanged);
            m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
            QTRY_VERIFY(m_window->sensor()->isSettingMode());
        }
        m_prompts->buttonAnswers = {QMessageBox::No};
        m_window->defaultSensorClicked("01");
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Sensor will be initialized.\nDo you want to continue?")});
        QVERIFY(!edition()->isDefaultMachineRunning());
        // The log and the messages are emptied so that the checks below judge the second attempt
        // alone.
        m_emulator->clearRecords();
        m_prompts->messages.clear();
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        m_window->defaultSensorClicked("01");
        const QString outcome = settingMode ? QStringLiteral("Sensor is initialized.")
                                            : QStringLiteral("Sensor initialization process failed.");
        QTRY_VERIFY(m_prompts->messageTexts().contains(outcome));
        QVERIFY(!edition()->isDefaultMachineRunning());
        // The argument "01" reaches the scanner as DS01. Comparing with settingMode checks both
        // rows at once: the request is sent in setting mode and must be absent in normal mode.
        QCOMPARE(m_emulator->requests().contains("DS01"), settingMode);
        QTRY_COMPARE(currentPage(), 0);
    }

    void interfaceSwitchShowsTheOtherPanel()
    {
        // Chosen first so that going back to the serial interface later is a real change. The two
        // actions exclude each other, as the check on the serial one shows.
        action("actionEthernet_connection")->setChecked(true);
        // Found by its text while nothing is connected and kept as a pointer, so the later checks
        // follow this same label through its changes.
        QLabel *indicator = nullptr;
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->toolTip() == QStringLiteral("Sensor disconnected"))
                indicator = label;
        }
        QVERIFY(indicator);
        QVERIFY(!action("actionSerial_connection")->isChecked());
        connectAndReadVersion(false);
        QCOMPARE(indicator->toolTip(), QStringLiteral("Sensor connected"));
        // Switching the interface drops the current link.
        action("actionSerial_connection")->setChecked(true);
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator->toolTip(), QStringLiteral("Sensor disconnected"));
    }

    void onlyCrcErrorsAreReported_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("reported");
        QTest::newRow("crc") << "CRCError" << true;
        // Blanks around the name must not hide the error. The last two rows cover another error
        // and an empty name, both of which leave the link alone.
        QTest::newRow("crc padded") << " CRCError " << true;
        QTest::newRow("length") << "LengthError" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyCrcErrorsAreReported()
    {
        QFETCH(QString, error);
        QFETCH(bool, reported);
        connectAndReadVersion(false);
        emit m_window->sensor()->errorDetected(error, ReceivedEventArgs(), QByteArray("00"));
        // A reported error gives one message, page 0 and no link; an ignored one gives no message,
        // page 2 and the link kept. The signal's effects are checked without waiting.
        QCOMPARE(m_prompts->messageTexts(), reported ? QStringList{communicationFailed} : QStringList());
        QCOMPARE(currentPage(), reported ? 0 : 2);
        QCOMPARE(m_window->isSensorConnected(), !reported);
    }

    // A scanner that does not take setting mode: answered with an error status, the password
    // is asked again; answered by a reply of another mode, which answers nothing, the request
    // runs out of retries. Either way the edition page is not shown as if setting mode had
    // been entered, and nothing is taken over into its editors.
    void refusedSettingModeShowsNoEditionPage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("asksAgain");
        QTest::newRow("error status") << "wrong-status:SM*=60" << true;
        QTest::newRow("normal mode") << "wrong-command:SM*=NM" << false;
    }

    void refusedSettingModeShowsNoEditionPage()
    {
        QFETCH(QString, fault);
        QFETCH(bool, asksAgain);
        connectAndReadVersion(false);
        // A request answered by another mode's reply waits out its time-outs: shorter ones let it
        // run out of retries sooner, yet leave a loaded machine ample time for the replies of the
        // scans polled meanwhile.
        if (!asksAgain) {
            // Applied to the whole set of protocol objects and not just the current one, so the
            // shorter time-out holds whichever of them sends the request.
            for (SafetyProtocol *protocol : m_window->sensor()->protocols())
                protocol->setReplyTimeoutForTests(2000);
        }
        const int pageBefore = currentPage();
        // Page 1 is the page that must not appear. Starting from it would make the checks at the
        // end meaningless.
        QVERIFY(pageBefore != 1);
        QVERIFY(m_emulator->faults().addFromText(fault));
        // The user wants the scanner's settings read into the editors.
        m_prompts->buttonAnswers = {QMessageBox::Yes};
        QSignalSpy ended(edition(), &SensorEditionWidget::editionModeMachineFinished);
        QSignalSpy taken(edition(), &SensorEditionWidget::editionReadSettingFinished);
        // Records each change of page, so even a page shown for a moment and left again is found;
        // looking at the current page at the end would miss that.
        QSignalSpy pages(m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode")), &QStackedWidget::currentChanged);
        action("actionEdition")->trigger();
        QVERIFY(edition()->isEditionMachineRunning());

        // The login dialog, answered as the user would.
        PasswordDialog *dialog = nullptr;
        // The assignment is repeated with each try of the macro, so the dialog found last is the
        // one used below.
        QTRY_VERIFY((dialog = passwordDialog()) && dialog->isVisible());
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
        // keyClicks() adds to the text that is already in the field, so it is emptied first.
        field->clear();
        QTest::keyClicks(field, QString::fromLatin1(m_emulator->deviceState().password()));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        const auto settingModeAsked = [this] {
            // Held in a local so that begin and end belong to the same list.
            const QList<QByteArray> requests = m_emulator->requests();
            return std::any_of(requests.begin(), requests.end(), [](const QByteArray &r) { return r.startsWith("SM"); });
        };
        // Without this wait the checks below could run before the login request was sent, and
        // would then describe the state before the scanner's answer.
        QTRY_VERIFY_WITH_TIMEOUT(settingModeAsked(), TestWaits::eventMs);

        if (asksAgain) {
            // The same dialog again, now with its warning.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible() && dialog->findChild<QLabel *>(QStringLiteral("warning"))->isVisible(), TestWaits::eventMs);
            QVERIFY(!m_window->sensor()->isSettingMode());
            QVERIFY(edition()->isEditionMachineRunning());
            // Asking again is not an end of the machine: it keeps running on the page from before
            // until the user cancels.
            QCOMPARE(ended.count(), 0);
            QCOMPARE(currentPage(), pageBefore);
            // The user gives up.
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            QTRY_VERIFY(!edition()->isEditionMachineRunning());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_prompts->messageTexts().contains(QStringLiteral("Connection failed.\nPlease restart the sensor.")), TestWaits::eventMs);
            QTRY_VERIFY_WITH_TIMEOUT(!edition()->isEditionMachineRunning(), TestWaits::eventMs);
            // Back on the start screen.
            QCOMPARE(currentPage(), 0);
        }
        // The machine's end, when it came, ran its take-over and the window's reaction at once.
        QCOMPARE(taken.count(), 0);
        QVERIFY(currentPage() != 1);
        // The first argument of each recorded signal is the new page index.
        for (const QList<QVariant> &change : qAsConst(pages))
            QVERIFY2(change.first().toInt() != 1, "the edition page was shown");
    }

    void cancelledLoginInMonitorModeRestartsMeasuring()
    {
        connectAndReadVersion(false);
        // Measuring is stopped beforehand, so that finding it running at the end can be put down
        // to the cancelled login.
        m_window->sensor()->pauseMeasurement();
        QVERIFY(!m_window->sensor()->isMeasuring());
        modeBar()->setConfigurationChecked(true, true);
        m_window->requireLoginPassword();
        // What the password dialog's cancel announces.
        m_window->cancelPassword();
        QVERIFY(modeBar()->isMonitorChecked());
        QVERIFY(m_window->sensor()->isMeasuring());
        QCOMPARE(m_window->currentMode(), 1);
        QVERIFY(!action("action_New")->isEnabled());
        QVERIFY(action("action_Save")->isEnabled());
    }

    void retriesExhaustedReturnToTheStartScreen()
    {
        connectAndReadVersion(false);
        // Emitted by hand, which saves waiting for real time-outs. The message, the start screen
        // and the end of the link have to be there when the signal returns.
        emit m_window->sensor()->retryCountError();
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Connection failed.\nPlease restart the sensor.")});
        QCOMPARE(currentPage(), 0);
        QVERIFY(!m_window->isSensorConnected());
    }

    void disconnectionMachineIsDeletedWithTheWindow()
    {
        // The machine has no parent, so Qt's deletion of children does not reach it and the
        // window's own destruction has to. The QPointer turns null when that happens.
        QPointer<DisconnectionMachine> machine = m_window->disconnectionMachine();
        QVERIFY(machine);
        QVERIFY(!machine->parent());
        delete m_window;
        // Cleared before the next check: if that check fails the test returns at once, and
        // cleanup() must not be given the deleted window.
        m_window = nullptr;
        QVERIFY(!machine);
        // Replaces the deleted window, because cleanup() passes m_window to closeWindow().
        m_window = new MainWindow;
    }

    void scannerLetGoIsNamedByNoOfflineReport_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("pty") << true;
        QTest::newRow("tcp") << false;
    }

    // A configuration prepared without a scanner, after one was connected and let go, names no
    // scanner: the General view of its Confirm step (which its PDF report copies) shows "--" for
    // the product name, firmware version and serial number, as before any scanner.
    void scannerLetGoIsNamedByNoOfflineReport()
    {
        QFETCH(bool, serial);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Set before connecting, as the number is taken from the scanner's version reply.
        m_emulator->deviceState().setSerialNumber("SN0042");
        connectAndReadVersion(serial);
        QCOMPARE(informationText("serialNumberLabel"), QStringLiteral("SN0042"));

        // The Disconnect button of the tool bar's panel of the link's interface.
        QToolButton *disconnect = nullptr;
        // Each tool bar is searched for the panel of this row's interface; bars without one give
        // null and are passed over. The cast gives both branches of the conditional a common
        // pointer type.
        for (QToolBar *bar : m_window->findChildren<QToolBar *>()) {
            QWidget *panel = serial ? static_cast<QWidget *>(bar->findChild<SerialConnectionWidget *>())
                                    : bar->findChild<EthernetConnectionWidget *>();
            if (panel)
                disconnect = panel->findChild<QToolButton *>(QStringLiteral("disconnect_button_"));
        }
        QVERIFY(disconnect && disconnect->isVisibleTo(m_window));
        QTRY_VERIFY(disconnect->isEnabled());
        QTest::mouseClick(disconnect, Qt::LeftButton);
        QTRY_VERIFY(!m_window->isSensorConnected());

        // The configuration mode, offline, through its steps to Confirm.
        auto *configuration = modeBar()->findChild<QPushButton *>(QStringLiteral("configuration"));
        QVERIFY(configuration && configuration->isEnabled());
        QTest::mouseClick(configuration, Qt::LeftButton);
        QCOMPARE(currentPage(), 1);
        // The steps are clicked in their order on the page, the area step last, since the areas
        // set next belong to it.
        for (const char *step : {"functionButton", "editionButton"})
            QTest::mouseClick(WindowTestSupport::stepButton(edition(), step), Qt::LeftButton);
        QVERIFY(edition()->isAreaEditionStepChecked());
        RegionFactory factory;
        edition()->setAllAreas(WindowTestSupport::drawnConfiguration(&factory));
        QTest::mouseClick(WindowTestSupport::stepButton(edition(), "confirmButton"), Qt::LeftButton);
        auto *confirm = edition()->findChild<ConfirmWidget *>();
        QVERIFY(confirm && confirm->isVisibleTo(m_window));
        auto *general = confirm->findChild<GeneralReportWidget *>();
        QVERIFY(general && general->isVisibleTo(m_window));
        QVERIFY(!m_window->isSensorConnected());
        // The scanner's serial number was on show earlier in this test, so "--" here means that it
        // was taken back and not just that it was missing from the start.
        QCOMPARE(general->sensorModelText(), QStringLiteral("--"));
        QCOMPARE(general->firmwareVersionText(), QStringLiteral("--"));
        QCOMPARE(general->serialNumberText(), QStringLiteral("--"));
        QCOMPARE(m_prompts->messageTexts(), QStringList());
    }

    // A login left unfinished when the link went starts empty when the next connection asks for
    // the password again: the scanner gets the eight digits typed then, nothing of the old entry.
    void loginAfterALostLinkStartsEmpty()
    {
        connectAndReadVersion(false);
        // Eight digits that do not begin with the four typed first, so an old entry left in the
        // field would be visible in what the scanner receives.
        m_emulator->deviceState().setPassword("13572468");
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QTRY_VERIFY(passwordDialog() && passwordDialog()->isVisible());
        PasswordDialog *dialog = passwordDialog();
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("password"));
        QTest::keyClicks(password, QStringLiteral("1234"));
        QCOMPARE(password->text(), QStringLiteral("1234"));

        // The link is cut from the scanner's side while the dialog is open with half a password in
        // it.
        m_emulator->disconnectClients();
        QTRY_VERIFY(!m_window->isSensorConnected());
        connectAndReadVersion(false);
        // Leaves just the requests of the second login to be looked at below.
        m_emulator->clearRecords();
        QSignalSpy asked(edition(), &SensorEditionWidget::loginPasswordRequired);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QTRY_COMPARE(asked.count(), 1);
        // The dialog is the object from the first login, which is why the pointers to it and its
        // field are still used. It has to come up in login mode with the field emptied.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->passwordMode(), PasswordDialog::LOGIN);
        QVERIFY(password->text().isEmpty());

        QTest::keyClicks(password, QStringLiteral("13572468"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(m_window->sensor()->isSettingMode());
        QList<QByteArray> logins;
        for (const QByteArray &request : m_emulator->requests()) {
            if (request.startsWith("SM"))
                logins << request;
        }
        // Comparing the whole list checks two things: one login request was sent, and it holds the
        // eight digits alone. With the old four kept, twelve would follow the SM.
        QCOMPARE(logins, QList<QByteArray>{"SM13572468"});
    }
};

// Supplies main() with the application object. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowSensor)
#include "tst_mainwindowsensor.moc"
