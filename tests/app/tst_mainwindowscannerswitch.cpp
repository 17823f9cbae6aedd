// One window, scanners of different models one after another: connect, let the monitor page
// take the scanner, leave it (from the monitor or the report page) for the start page, and
// connect the next. Each connection ends on the monitor page with the new scanner's model
// and version current, the status bar telling the truth, and the machines of the pages able
// to run again. The next scanner also comes through the tool bar's Connect while the monitor
// page's player holds a recording of the one before, or right after the report page let the
// one before go. A live link the application cannot serve (an MZC chosen or answering) is
// refused with a message and closed, and the next scanner connects as any other.
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/detectionlogview.h"
#include "report/logs/errorlogmodel.h"
#include "report/pages/generalreportwidget.h"
#include "report/reportwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/sensoreditionwidget.h"

#include "handletestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

struct Scanner {
    EmulatorModel model;
    int versionType;
};

} // namespace

Q_DECLARE_METATYPE(Scanner)
Q_DECLARE_METATYPE(QList<Scanner>)

namespace {

// What is open on the monitor page when the next scanner is connected from the tool bar.
enum class OpenPage {
    ReplayOpened,  // the first scanner's recording opened in the player, not played
    ReplayStopped, // the recording played to its end, then the player's Stop
    Report         // the report page, left by the tool bar's Disconnect
};

} // namespace

Q_DECLARE_METATYPE(OpenPage)

class TestMainWindowScannerSwitch : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;
    int m_connections = 0;
    int m_shown = 0; // records the player has shown since the last openReplay
    QTemporaryDir m_dir;

    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QString indicator() const { return WindowTestSupport::connectionIndicator(m_window); }

    // A button of the tool bar's panel of the interface (the panel the connection page
    // drives): "connect_button_" or "disconnect_button_".
    QToolButton *toolBarButton(bool serial, const char *name) const
    {
        const auto inToolBar = [](QWidget *panel) {
            for (QWidget *w = panel; w; w = w->parentWidget()) {
                if (qobject_cast<QToolBar *>(w))
                    return true;
            }
            return false;
        };
        QList<QWidget *> panels;
        if (serial) {
            for (SerialConnectionWidget *panel : m_window->findChildren<SerialConnectionWidget *>())
                panels << panel;
        } else {
            for (EthernetConnectionWidget *panel : m_window->findChildren<EthernetConnectionWidget *>())
                panels << panel;
        }
        for (QWidget *panel : panels) {
            if (inToolBar(panel))
                return panel->findChild<QToolButton *>(QLatin1String(name));
        }
        return nullptr;
    }

    // Connects from the start page as the welcome page does, or with the tool bar's connect
    // button, and waits until the monitor page has read the scanner and started its scans.
    void connectTo(const Scanner &scanner, bool serial, bool fromToolBar = false, const QByteArray &serialNumber = {})
    {
        ++m_connections;
        QVERIFY(m_emulator->emulateScanner(scanner.model, scanner.versionType));
        if (!serialNumber.isEmpty())
            m_emulator->deviceState().setSerialNumber(serialNumber);
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        QSignalSpy scans(m_window->sensor(), &SafetySensor::measurmentReady);
        if (fromToolBar) {
            QToolButton *button = toolBarButton(serial, "connect_button_");
            QVERIFY(button);
            QVERIFY(button->isVisibleTo(m_window));
            QTRY_VERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (serial) {
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        } else {
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        }
        QVERIFY(m_window->isSensorConnected());
        QVERIFY2(version.count() > 0 || version.wait(TestWaits::eventMs), qPrintable(QStringLiteral("connection %1: %2; requests %3").arg(m_connections).arg(m_prompts->messageTexts().join(QLatin1Char('|'))).arg(QString::fromLatin1(m_emulator->requests().join(' ')))));
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        QVERIFY(scans.count() > 0 || scans.wait(TestWaits::eventMs));
        QCOMPARE(PluginsManager::instance()->model(), int(handleModel(scanner.model)));
        QCOMPARE(PluginsManager::instance()->versionType(), scanner.versionType);
        QCOMPARE(m_window->sensor()->versionType(), scanner.versionType);
        QCOMPARE(currentPage(), 2);
        QVERIFY(modeBar()->isMonitorChecked());
        QVERIFY(modeBar()->isEnabled());
        QCOMPARE(indicator(), QStringLiteral("Sensor connected"));
        QCOMPARE(m_prompts->messageTexts(), QStringList());
        // The monitor machine keeps exactly one set of states, built once.
        QCOMPARE(monitor()->monitorMachine()->findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
        // The scanner's model everywhere the window names it: the model selector, the status
        // bar's scanner line and the report page's sensor table.
        QCOMPARE(m_window->findChild<QToolBar *>(QStringLiteral("modelToolBar"))->findChild<ModelSelectionWidget *>()->currentValue(),
                 int(handleModel(scanner.model)));
        const QString modelText = QString::fromLatin1(m_emulator->firmware().modelText).trimmed();
        QTRY_VERIFY2(informationLine().contains(modelText), qPrintable(informationLine()));
        QTRY_COMPARE(m_window->findChild<ReportWidget *>()->generalReport()->sensorModelText().trimmed(), modelText);
    }

    // The status bar's line of the connected scanner's product name, firmware and serial number.
    QString informationLine() const
    {
        for (QLabel *label : m_window->statusBar()->findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("Serial number")))
                return label->text();
        }
        return QString();
    }

    // Records a few live scans of the connected scanner from the monitor page's recorder.
    QString recordScans()
    {
        LogRecorderWidget *recorder = monitor()->toolBox()->recorder();
        recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(20);
        const QString file = m_dir.filePath(QStringLiteral("switch-%1-%2.nvb").arg(m_connections).arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(','), QLatin1Char('_')));
        m_prompts->fileAnswers << file;
        QSignalSpy stopped(recorder, &LogRecorderWidget::recordStopped);
        QTest::mouseClick(recorder->findChild<QPushButton *>(QStringLiteral("recordStartButton")), Qt::LeftButton);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(stopped.count() > 0, TestWaits::operationMs); }();
        if (QTest::currentTestFailed() || !m_prompts->messageTexts().isEmpty() || !QFileInfo(file).size())
            return QString();
        return file;
    }

    // Opens the recording in the monitor page's player, which lets the scanner go and plays
    // the recording at once; then, when asked, waits for its end and stops the player.
    void openReplay(const QString &file, OpenPage open)
    {
        LogPlayerWidget *player = monitor()->toolBox()->player();
        player->setReplayInterval(0);
        // The player sends its records from its own thread: they are counted here, on the test's
        // thread, by the test itself, and the connection is cut when this function returns. A
        // record already posted still arrives later, so the counter is a member. The receiver
        // must outlive the thread's sending: Qt 5.15 loses the functor of a connection whose
        // receiver is destroyed while another thread emits to it, which the leak check reports.
        m_shown = 0;
        const QMetaObject::Connection counting = connect(player, &LogPlayerWidget::measurementAvailable, this, [this] { ++m_shown; }, Qt::QueuedConnection);
        const auto stopCounting = qScopeGuard([counting] { QObject::disconnect(counting); });
        m_prompts->buttonAnswers << QMessageBox::Yes;
        m_prompts->fileAnswers << file;
        QTest::mouseClick(player->findChild<QToolButton *>(QStringLiteral("openButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Log replay requires disconnecting from sensor.")});
        m_prompts->messages.clear();
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QCOMPARE(player->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), file);
        if (open == OpenPage::ReplayOpened)
            return;
        // Played to its last record: the player offers neither pause nor play any more.
        QToolButton *play = player->findChild<QToolButton *>(QStringLiteral("playButton"));
        QToolButton *pause = player->findChild<QToolButton *>(QStringLiteral("pauseButton"));
        QTRY_VERIFY_WITH_TIMEOUT(m_shown > 0 && !pause->isEnabled() && !play->isEnabled(), TestWaits::eventMs);
        QCoreApplication::sendPostedEvents();
        QToolButton *stop = player->findChild<QToolButton *>(QStringLiteral("stopButton"));
        QVERIFY(stop && stop->isEnabled());
        QTest::mouseClick(stop, Qt::LeftButton);
    }

    // Goes to the start page with Home, from the report page first when asked.
    void leave(bool fromReport)
    {
        if (fromReport) {
            QTRY_VERIFY_WITH_TIMEOUT(modeBar()->findChild<QPushButton *>(QStringLiteral("report"))->isEnabled(), TestWaits::eventMs);
            QTest::mouseClick(modeBar()->findChild<QPushButton *>(QStringLiteral("report")), Qt::LeftButton);
            QCOMPARE(currentPage(), 3);
            QVERIFY(modeBar()->isReportChecked());
        }
        action("actionHome")->trigger();
        QCOMPARE(currentPage(), 0);
        QTRY_VERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QCOMPARE(m_prompts->messageTexts(), QStringList());
        // The scanner is let go in normal mode; its link closes.
        QTRY_COMPARE(m_emulator->tcpClientCount(), 0);
    }

    // Asks for setting mode from the tool bar, gives the scanner's password and waits for it.
    void enterSettingMode()
    {
        QSignalSpy password(m_window->findChild<SensorEditionWidget *>(), &SensorEditionWidget::loginPasswordRequired);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(password.count(), 1, TestWaits::eventMs);
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->sensor()->isSettingMode(), TestWaits::eventMs);
        QCOMPARE(currentPage(), 1);
    }

    // Chooses the model in the start page's model list, as the user does before connecting.
    void chooseModelOnStartPage(SensorTypeInformation::SensorModel model)
    {
        QWidget *welcome = m_window->findChild<QWidget *>(QStringLiteral("welcome"));
        QVERIFY(welcome);
        auto *selector = welcome->findChild<ModelSelectionWidget *>(QStringLiteral("modelSelection"));
        QVERIFY(selector);
        auto *models = selector->findChild<QComboBox *>();
        QVERIFY(models);
        const QStringList titles{QStringLiteral("RV"), QStringLiteral("MZC"), QStringLiteral("RVA")};
        const int index = models->findText(titles.value(int(model)));
        QVERIFY(index >= 0);
        models->setCurrentIndex(index);
        QCOMPARE(PluginsManager::instance()->model(), int(model));
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void init() { QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window)); }

    void cleanup()
    {
        if (m_window)
            m_window->sensor()->stopMachines();
        WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window);
    }

    void scannersOfOtherModels_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<bool>("fromReport");
        QTest::addColumn<QList<Scanner>>("scanners");
        const Scanner rva{EmulatorModel::RVA, 2};
        const Scanner rv{EmulatorModel::RV, 7};
        QTest::newRow("pty RVA, RV, RVA") << true << false << QList<Scanner>{rva, rv, rva};
        QTest::newRow("pty RV, RVA, RV") << true << false << QList<Scanner>{rv, rva, rv};
        QTest::newRow("tcp RVA, RV, RVA") << false << false << QList<Scanner>{rva, rv, rva};
        QTest::newRow("tcp RV, RVA, RV") << false << false << QList<Scanner>{rv, rva, rv};
        QTest::newRow("tcp from the report page RVA, RV, RVA") << false << true << QList<Scanner>{rva, rv, rva};
        QTest::newRow("pty from the report page RV, RVA, RV") << true << true << QList<Scanner>{rv, rva, rv};
    }

    void scannersOfOtherModels()
    {
        QFETCH(bool, serial);
        QFETCH(bool, fromReport);
        QFETCH(QList<Scanner>, scanners);
        for (int i = 0; i < scanners.size(); ++i) {
            connectTo(scanners.at(i), serial);
            if (QTest::currentTestFailed())
                return;
            if (i + 1 < scanners.size())
                leave(fromReport);
            if (QTest::currentTestFailed())
                return;
        }
        // The last scanner is monitored for good: the edition page takes it into setting mode.
        enterSettingMode();
    }

    // A scanner the application does not drive over a live link: with the MZC chosen there is
    // nothing to ask any scanner with, and an MZC answering the version read of another model
    // is of no model the application serves. The link is refused with the message for such a
    // scanner, it is closed, the window shows no scanner and offers the connection again, and
    // the user connects an RV after choosing it.
    void unservedLinkIsRefused_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<Scanner>("answering");
        const Scanner mzc{EmulatorModel::MZC, 1};
        const Scanner rv{EmulatorModel::RV, 7};
        QTest::newRow("pty MZC chosen, MZC answers") << true << int(SensorTypeInformation::MZC) << mzc;
        QTest::newRow("tcp MZC chosen, MZC answers") << false << int(SensorTypeInformation::MZC) << mzc;
        QTest::newRow("pty MZC chosen, RV answers") << true << int(SensorTypeInformation::MZC) << rv;
        QTest::newRow("tcp MZC chosen, RV answers") << false << int(SensorTypeInformation::MZC) << rv;
        QTest::newRow("pty RV chosen, MZC answers") << true << int(SensorTypeInformation::RV) << mzc;
        QTest::newRow("tcp RVA chosen, MZC answers") << false << int(SensorTypeInformation::RVA) << mzc;
    }

    void unservedLinkIsRefused()
    {
        QFETCH(bool, serial);
        QFETCH(int, chosen);
        QFETCH(Scanner, answering);
        const QString notServed =
            QStringLiteral("The connected sensor is not supported.\nPlease check the sensor sepcification.");
        chooseModelOnStartPage(SensorTypeInformation::SensorModel(chosen));
        QVERIFY(m_emulator->emulateScanner(answering.model, answering.versionType));
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QTRY_COMPARE_WITH_TIMEOUT(m_prompts->messageTexts(), QStringList{notServed}, TestWaits::eventMs);
        QCOMPARE(m_prompts->messages.first().title, QCoreApplication::applicationName());
        QVERIFY(!m_window->isSensorConnected());
        QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
        QCOMPARE(currentPage(), 0);
        QTRY_COMPARE(m_emulator->tcpClientCount(), 0);
        // The start page's Connect and the interfaces are offered again; the tool bar's panel
        // (shown again off the start page) offers its connect button, its disconnect not.
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("welcome"))->findChild<QPushButton *>(QStringLiteral("connectButton"))->isEnabled());
        QVERIFY(action("actionSerial_connection")->isEnabled());
        QVERIFY(action("actionEthernet_connection")->isEnabled());
        auto *connectionBar = m_window->findChild<QToolBar *>(QStringLiteral("connectionToolBar"));
        QVERIFY(connectionBar);
        QTRY_VERIFY(toolBarButton(serial, "connect_button_")->isEnabledTo(connectionBar));
        QVERIFY(!toolBarButton(serial, "disconnect_button_")->isEnabledTo(connectionBar));
        // Nothing of the refused link was applied.
        QCOMPARE(PluginsManager::instance()->model(), chosen);
        m_prompts->messages.clear();

        chooseModelOnStartPage(SensorTypeInformation::RV);
        connectTo({EmulatorModel::RV, 7}, serial);
    }

    // The report page explains the error log with the texts of the scanner connected, also
    // when it is of another model than the one selected before: code 79 is an internal error
    // on the RV and an unstable encoder on the RVA.
    void errorTextsOfTheConnectedModel()
    {
        const QString internal = QStringLiteral("Internal system error.\nManufacturer intervention needed.");
        const QString encoder =
            QStringLiteral("Encoder is unstable, please check the noise or the connection state of the encoder.");
        const QList<QPair<Scanner, QString>> scanners{{{EmulatorModel::RV, 7}, internal},
                                                      {{EmulatorModel::RVA, 2}, encoder},
                                                      {{EmulatorModel::RV, 7}, internal}};
        for (int i = 0; i < scanners.size(); ++i) {
            connectTo(scanners.at(i).first, false);
            if (QTest::currentTestFailed())
                return;
            m_emulator->liveData().setErrorLog({{15, 30}}, {});
            QSignalSpy read(m_window->sensor(), &SafetySensor::errorLogReady);
            QVERIFY(m_window->sensor()->readErrorLog());
            QVERIFY(read.wait(TestWaits::eventMs));
            ErrorLogModel *ram = m_window->findChild<ReportWidget *>()->ramErrorModel();
            QCOMPARE(ram->index(0, 0).data().toString(), QStringLiteral("4F"));
            QCOMPARE(ram->index(0, 1).data().toString(), scanners.at(i).second);
            if (i + 1 < scanners.size())
                leave(false);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The report page shows the logs of the scanner they were read from. While another scanner
    // (another serial number) has not answered its first reads of its logs, the page shows no rows
    // and no update time and hands none to the PDF report; the same scanner connected again keeps
    // its logs meanwhile.
    void logsOfTheScannerBefore_data()
    {
        QTest::addColumn<QByteArray>("nextSerialNumber");
        QTest::newRow("another scanner") << QByteArray("SN20268888");
        QTest::newRow("the same scanner again") << QByteArray();
    }

    void logsOfTheScannerBefore()
    {
        QFETCH(QByteArray, nextSerialNumber);
        auto *report = m_window->findChild<ReportWidget *>();
        auto *time = report->findChild<QLabel *>(QStringLiteral("updateTimeLabel"));
        // The first cells of the rows the error tables and the detection table show, and the
        // update times.
        const auto shown = [&] {
            QStringList rows;
            for (QTableView *table : {report->findChild<QTableView *>(QStringLiteral("ramErrorTable")),
                                      report->findChild<QTableView *>(QStringLiteral("flashErrorTable")),
                                      static_cast<QTableView *>(report->detectionLogReport()->logView())}) {
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    if (!table->isRowHidden(row))
                        rows << table->model()->index(row, 0).data().toString();
                }
            }
            return rows << time->text() << report->detectionLogReport()->updateTimeText();
        };
        const auto enterReport = [&] {
            QPushButton *button = modeBar()->findChild<QPushButton *>(QStringLiteral("report"));
            QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), TestWaits::eventMs);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(currentPage(), 3);
        };
        const auto otherThanScans = [&] {
            QStringList requests;
            for (const QByteArray &request : m_emulator->requests()) {
                if (!request.startsWith("AR"))
                    requests << QString::fromLatin1(request.left(8));
            }
            return requests.join(QLatin1Char(' '));
        };
        const auto asked = [&](const char *command) {
            for (const QByteArray &request : m_emulator->requests()) {
                if (request.startsWith(command))
                    return true;
            }
            return false;
        };

        connectTo({EmulatorModel::RV, 7}, false);
        if (QTest::currentTestFailed())
            return;
        m_emulator->liveData().setErrorLog({{15, 30}}, {{113, 0}});
        m_emulator->liveData().setDetectionLog({"00" "02" "05DC" "0438" "09C4" "0708" + QByteArray(36, '0') + "0000000A"});
        QSignalSpy errorRead(m_window->sensor(), &SafetySensor::errorLogReady);
        QSignalSpy detectionRead(m_window->sensor(), &SafetySensor::detectionLogReady);
        enterReport();
        QTRY_VERIFY_WITH_TIMEOUT(errorRead.count() > 0 && detectionRead.count() > 0, TestWaits::eventMs);
        const QStringList first = shown();
        QCOMPARE(first.size(), 5);
        QCOMPARE(first.at(0), QStringLiteral("4F"));
        QVERIFY(!first.at(3).isEmpty());
        QVERIFY(!first.at(4).isEmpty());
        const QVector<SafetyErrorItem> firstRam = report->ramErrorData().items();
        const QDateTime firstTime = report->errorLogUpdateTime();
        leave(false);
        if (QTest::currentTestFailed())
            return;

        // The next scanner leaves its log reads unanswered.
        connectTo({EmulatorModel::RV, 7}, false, false, nextSerialNumber);
        if (QTest::currentTestFailed())
            return;
        for (const QByteArray &command : {QByteArray("ER"), QByteArray("DL")})
            m_emulator->faults().addOnCommand(command, EmulatorFaults::Kind::Silence, EmulatorFaults::untilCleared);
        m_emulator->clearRecords();
        errorRead.clear();
        detectionRead.clear();
        enterReport();
        // The error log is asked for first; the detection log waits behind it.
        QTRY_VERIFY2_WITH_TIMEOUT(asked("ER"), qPrintable(otherThanScans()), TestWaits::eventMs);
        QCOMPARE(errorRead.count() + detectionRead.count(), 0);
        if (!nextSerialNumber.isEmpty()) {
            QCOMPARE(shown(), (QStringList{QString(), QString()}));
            QVERIFY(report->ramErrorData().items().isEmpty());
            QVERIFY(report->flashErrorData().items().isEmpty());
            QVERIFY(report->detectionLogs().isEmpty());
            QVERIFY(!report->errorLogUpdateTime().isValid());
            QVERIFY(!report->detectionLogUpdateTime().isValid());
        } else {
            QCOMPARE(shown(), first);
            QCOMPARE(report->ramErrorData().items(), firstRam);
            QCOMPARE(report->errorLogUpdateTime(), firstTime);
        }
    }

    void nextScannerWithReplayOrReportOpen_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<OpenPage>("open");
        QTest::addColumn<QList<Scanner>>("scanners");
        const Scanner rva{EmulatorModel::RVA, 2};
        const Scanner rv{EmulatorModel::RV, 7};
        QTest::newRow("pty replay opened RVA, RV, RVA") << true << OpenPage::ReplayOpened << QList<Scanner>{rva, rv, rva};
        QTest::newRow("tcp replay opened RV, RVA, RV") << false << OpenPage::ReplayOpened << QList<Scanner>{rv, rva, rv};
        QTest::newRow("pty replay stopped RVA, RV, RVA") << true << OpenPage::ReplayStopped << QList<Scanner>{rva, rv, rva};
        QTest::newRow("tcp replay stopped RV, RVA, RV") << false << OpenPage::ReplayStopped << QList<Scanner>{rv, rva, rv};
        QTest::newRow("tcp report RVA, RV, RVA") << false << OpenPage::Report << QList<Scanner>{rva, rv, rva};
        QTest::newRow("pty report RV, RVA, RV") << true << OpenPage::Report << QList<Scanner>{rv, rva, rv};
    }

    void nextScannerWithReplayOrReportOpen()
    {
        QFETCH(bool, serial);
        QFETCH(OpenPage, open);
        QFETCH(QList<Scanner>, scanners);
        QVERIFY(m_dir.isValid());
        m_window->resize(1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        LogPlayerWidget *player = monitor()->toolBox()->player();
        for (int i = 0; i < scanners.size(); ++i) {
            connectTo(scanners.at(i), serial, i > 0);
            if (QTest::currentTestFailed())
                break;
            if (i > 0) {
                // The player let the recording of the scanner before go: nothing to play
                // over the new scanner's scans, Open offered again.
                QVERIFY(player->findChild<QToolButton *>(QStringLiteral("openButton"))->isEnabled());
                for (const char *name : {"startButton", "playButton", "pauseButton", "stopButton", "endButton"})
                    QVERIFY2(!player->findChild<QToolButton *>(QLatin1String(name))->isEnabled(), name);
                QCOMPARE(player->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), QString());
            }
            if (i + 1 == scanners.size())
                break;
            if (open == OpenPage::Report) {
                QTRY_VERIFY_WITH_TIMEOUT(modeBar()->findChild<QPushButton *>(QStringLiteral("report"))->isEnabled(), TestWaits::eventMs);
                QTest::mouseClick(modeBar()->findChild<QPushButton *>(QStringLiteral("report")), Qt::LeftButton);
                QCOMPARE(currentPage(), 3);
                QToolButton *disconnect = toolBarButton(serial, "disconnect_button_");
                QVERIFY(disconnect && disconnect->isVisibleTo(m_window));
                QTRY_VERIFY(disconnect->isEnabled());
                QTest::mouseClick(disconnect, Qt::LeftButton);
                QTRY_VERIFY(!m_window->isSensorConnected());
            } else {
                const QString file = recordScans();
                QVERIFY2(!file.isEmpty(), qPrintable(m_prompts->messageTexts().join(QLatin1Char('|'))));
                openReplay(file, open);
            }
            if (QTest::currentTestFailed())
                break;
            QCOMPARE(indicator(), QStringLiteral("Sensor disconnected"));
            QTRY_COMPARE(m_emulator->tcpClientCount(), 0);
            QCOMPARE(m_prompts->messageTexts(), QStringList());
            // Not connected, the recording's or the last scanner's model stays current.
            QCOMPARE(PluginsManager::instance()->model(), int(handleModel(scanners.at(i).model)));
        }
        if (QTest::currentTestFailed())
            return;
        // The last scanner is monitored for good: the edition page takes it into setting mode.
        enterSettingMode();
    }
};

QTEST_MAIN(TestMainWindowScannerSwitch)
#include "tst_mainwindowscannerswitch.moc"
