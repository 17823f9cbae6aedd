// One window, scanners of different models one after another: connect, let the monitor page
// take the scanner, leave it (from the monitor or the report page) for the start page, and
// connect the next. Each connection ends on the monitor page with the new scanner's model
// and version current, the status bar telling the truth, and the machines of the pages able
// to run again.
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "sensor/handle/safetysensor.h"
#include "workflow/sensoreditionwidget.h"

#include "handletestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

namespace {

struct Scanner {
    EmulatorModel model;
    int versionType;
};

} // namespace

Q_DECLARE_METATYPE(QList<Scanner>)

class TestMainWindowScannerSwitch : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;
    int m_connections = 0;

    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }
    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }
    // The tool tip of the status bar's connection icon.
    QString indicator() const
    {
        for (QLabel *label : m_window->statusBar()->findChildren<QLabel *>()) {
            if (label->toolTip().startsWith(QStringLiteral("Sensor ")))
                return label->toolTip();
        }
        return QString();
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Message &message : m_prompts->messages)
            texts << message.text;
        return texts;
    }

    // Connects from the start page as the welcome page does and waits until the monitor page
    // has read the scanner and started its scans.
    void connectTo(const Scanner &scanner, bool serial)
    {
        ++m_connections;
        QVERIFY(m_emulator->emulateScanner(scanner.model, scanner.versionType));
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        QSignalSpy scans(m_window->sensor(), &SafetySensor::measurmentReady);
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        QVERIFY2(version.count() > 0 || version.wait(TestWaits::eventMs), qPrintable(QStringLiteral("connection %1: %2; requests %3").arg(m_connections).arg(messageTexts().join(QLatin1Char('|'))).arg(QString::fromLatin1(m_emulator->requests().join(' ')))));
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::eventMs));
        QVERIFY(scans.count() > 0 || scans.wait(TestWaits::eventMs));
        QCOMPARE(PluginsManager::instance()->model(), int(handleModel(scanner.model)));
        QCOMPARE(PluginsManager::instance()->versionType(), scanner.versionType);
        QCOMPARE(m_window->sensor()->versionType(), scanner.versionType);
        QCOMPARE(currentPage(), 2);
        QVERIFY(modeBar()->isMonitorChecked());
        QVERIFY(modeBar()->isEnabled());
        QCOMPARE(indicator(), QStringLiteral("Sensor connected"));
        QCOMPARE(messageTexts(), QStringList());
        // The monitor machine keeps exactly one set of states, built once.
        QCOMPARE(monitor()->monitorMachine()->findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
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
        QCOMPARE(messageTexts(), QStringList());
        // The scanner is let go in normal mode; its link closes.
        QTRY_COMPARE(m_emulator->tcpClientCount(), 0);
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
        QSignalSpy password(m_window->findChild<SensorEditionWidget *>(), &SensorEditionWidget::loginPasswordRequired);
        m_prompts->buttonAnswers = {QMessageBox::No};
        action("actionEdition")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(password.count(), 1, TestWaits::eventMs);
        m_window->loginSettingMode(QString::fromLatin1(m_emulator->deviceState().password()));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->sensor()->isSettingMode(), TestWaits::eventMs);
        QCOMPARE(currentPage(), 1);
    }
};

QTEST_MAIN(TestMainWindowScannerSwitch)
#include "tst_mainwindowscannerswitch.moc"
