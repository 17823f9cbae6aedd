#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/diagnostic/contaminationdiagnosticwidget.h"
#include "monitor/diagnostic/encoderdiagnosticoncewidget.h"
#include "monitor/diagnostic/encoderdiagnosticwidget.h"
#include "monitor/diagnostic/iotable.h"
#include "monitor/diagnostic/iotablemodel.h"
#include "monitor/sensordiagnosticwidget.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/protocol/safetyprotocol.h"

#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {

QByteArray hexDigits(qint64 value, int digits)
{
    const quint64 mask = (quint64(1) << (4 * digits)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(digits, '0');
}

// The n-th scripted information record: the pattern names the record (n modulo 8), the first
// window channel's state follows it, OSSD1 alternates, encoder 1 is in use.
QByteArray scriptedInformation(int n)
{
    const int pattern = n % 8;
    QByteArray info = "1" "00" "0" "00" "0" "0" "00";
    info += hexDigits(n % 2 ? 0x20 : 0x00, 4) + hexDigits(0x200, 4) + hexDigits(0, 4);
    info += "1000";
    info += hexDigits(pattern, 1);
    info += hexDigits(40 + n, 4) + "FFFF" "FFFF" "FFFF";
    info += hexDigits(100, 4) + "0000" "0000" "0000";
    info += hexDigits(100, 4) + hexDigits(3, 4);
    info += hexDigits(pattern % 3, 2) + "00" "00" "00" "00" "00" "00" "00";
    info += hexDigits(n, 8);
    return "SI00" "00" + info;
}

int channelOneState(int pattern)
{
    return pattern % 3;
}

} // namespace

// What the panels showed when the I/O table took a record. Outside the anonymous namespace:
// the test's own lambdas collect it.
namespace MainWindowDiagnosisTest {
struct Seen {
    QString encoderPattern;
    int storedPattern = -1;
    int contamination = -1;
};
} // namespace MainWindowDiagnosisTest

class TestMainWindowDiagnosis : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;
    int m_served = 0;

    ModeSelection *modeBar() const { return m_window->findChild<ModeSelection *>(QStringLiteral("mode")); }
    QPushButton *modeButton(const char *name) const { return modeBar()->findChild<QPushButton *>(QLatin1String(name)); }
    SensorDiagnosticWidget *diagnostic() const { return m_window->findChild<SensorDiagnosticWidget *>(); }
    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }
    int currentPage() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex(); }

    // A harmless read through the scanner's protocol, answered after whatever went before it:
    // the protocol sends its queue in order, one request at a time, so once the scanner has
    // answered the marker every request queued before it has been sent and answered. Live
    // scans may go on being polled behind it.
    bool passMarker()
    {
        SafetyProtocol *protocol = m_window->sensor()->currentProtocol();
        if (!protocol)
            return false;
        const int before = m_emulator->requests().count("ER01");
        protocol->enqueueCommand("ER01");
        return QTest::qWaitFor(
            [&] {
                return m_emulator->requests().count("ER01") > before && !protocol->awaitingList().contains("ER01")
                    && !protocol->sendQueue().contains("ER01");
            },
            TestWaits::eventMs);
    }

    void connectAndEnterDiagnosis()
    {
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(m_window->isSensorConnected());
        QVERIFY(version.wait(TestWaits::eventMs));
        // The monitor page reads the configuration first.
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        QCOMPARE(PluginsManager::instance()->model(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(modeButton("diagnostic")->isEnabled(), TestWaits::eventMs);
        // A running measurement, as the monitor page leaves it.
        m_window->sensor()->startMeasurement();
        QVERIFY(m_window->sensor()->isMeasuring());
        m_emulator->clearRecords();
        QTest::mouseClick(modeButton("diagnostic"), Qt::LeftButton);
        QCOMPARE(currentPage(), 4);
    }

private slots:
    void initTestCase() { WindowTestSupport::setUpApplication(); }

    void init()
    {
        QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window));
        QVERIFY(m_emulator->emulateScanner(EmulatorModel::RVA, 2));
        m_served = 0;
        m_emulator->setHandler("SI", [this](const QByteArray &) { return QList<QByteArray>{scriptedInformation(m_served++)}; });
    }

    void cleanup() { WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window); }

    void diagnosisPollsAndFeedsThePanels()
    {
        connectAndEnterDiagnosis();
        if (QTest::currentTestFailed())
            return;
        SensorDiagnosticWidget *page = diagnostic();
        QVERIFY(!m_window->sensor()->isMeasuring());
        QCOMPARE(page->sensorSettings(), monitor()->currentSensorSettings());

        using MainWindowDiagnosisTest::Seen;
        QList<Seen> seen;
        connect(page->ioTable()->tableModel(), &QAbstractItemModel::modelReset, this, [&] {
            Seen entry;
            entry.encoderPattern = page->encoderPanel()->group(EncoderDiagnosticWidget::AgvStatusGroup)->itemValue(0);
            entry.storedPattern = page->sensorInformation().encoderValue;
            entry.contamination = page->contaminationPanel()->channelStates()[0];
            seen.append(entry);
        });
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 5, TestWaits::eventMs);
        QVERIFY(m_emulator->requests().count("SI00") >= 5);

        // Encoder first, then the table, then the contamination panel: at the table's turn the
        // encoder panel shows this record and the contamination panel the one before.
        for (int i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen.at(i).encoderPattern, QString::number(seen.at(i).storedPattern));
            if (i > 0)
                QCOMPARE(seen.at(i).contamination, channelOneState(seen.at(i - 1).storedPattern));
        }
        const IOTableRow ossd1 = page->ioTable()->rows().first();
        QVERIFY(ossd1.history.size() >= 5);
        QVERIFY(ossd1.history.contains(true) && ossd1.history.contains(false));
        QVERIFY(page->ioTable()->rows().at(6).state); // IN_A
        QCOMPARE(page->encoderPanel()->group(EncoderDiagnosticWidget::AgvStatusGroup)->itemValue(2),
            QStringLiteral("3 [deg/sec]"));
    }

    void leavingPausesThePolling_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("monitor") << "monitor";
        QTest::newRow("report") << "report";
    }

    void leavingPausesThePolling()
    {
        QFETCH(QString, target);
        connectAndEnterDiagnosis();
        if (QTest::currentTestFailed())
            return;
        QSignalSpy records(m_window->sensor(), &SafetySensor::sensorInformationReady);
        QVERIFY(records.wait(TestWaits::eventMs));
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        QTest::mouseClick(modeButton(qPrintable(target)), Qt::LeftButton);
        QVERIFY(currentPage() != 4);
        // Back in monitor mode the page reads the configuration again first.
        if (target == QLatin1String("monitor"))
            QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        // The reply pending at the switch may still come; after it no request goes out.
        QVERIFY(passMarker());
        const int polled = m_emulator->requests().count("SI00");
        const int shown = records.count();
        QVERIFY(passMarker());
        QVERIFY(passMarker());
        QCOMPARE(m_emulator->requests().count("SI00"), polled);
        QCOMPARE(records.count(), shown);
    }
};

QTEST_MAIN(TestMainWindowDiagnosis)
#include "tst_mainwindowdiagnosis.moc"
