// Recording the live scans of a connected scanner from the monitor page's recorder and
// replaying the file in the same page's player: the file holds the scans the scanner sent, in
// their order, and the player gives back exactly what the file holds.
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/modeselection.h"
#include "model/definitions/pluginsmanager.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "monitor/logs/monitortoolbox.h"
#include "monitor/machines/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "sensor/handle/safetysensor.h"

#include "handletestsupport.h"
#include "logtestsupport.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "windowtestsupport.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The recording's scan limit. Every scan makes its way through the emulator, the link, the
// recorder's writer and the player under the sanitizers; two hundred still take the writer
// round its queue two hundred times, which is all a longer recording repeats.
constexpr int scanCount = 200;

// What a record keeps of a scan's measurement: its distances and intensities.
struct ScanValues {
    QVector<int> distances;
    QVector<int> intensities;
    bool operator==(const ScanValues &other) const
    {
        return distances == other.distances && intensities == other.intensities;
    }
};

ScanValues valuesOf(const MeasurementResponse &response)
{
    return {response.distances, response.intensities};
}

} // namespace

class TestMainWindowRecording : public QObject
{
    Q_OBJECT

private:
    ScannerEmulator *m_emulator = nullptr;
    ScriptedPrompts *m_prompts = nullptr;
    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
    QList<MeasurementResponse> m_replies; // what the player sent since the replay was opened
    int m_replayEnds = 0;

    SensorMonitorWidget *monitor() const { return m_window->findChild<SensorMonitorWidget *>(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        WindowTestSupport::setUpApplication();
    }

    void init() { QVERIFY(WindowTestSupport::openWindow(m_emulator, m_prompts, m_window)); }

    void cleanup()
    {
        if (m_window)
            m_window->sensor()->stopMachines();
        WindowTestSupport::closeWindow(m_emulator, m_prompts, m_window);
    }

    void liveScansAreRecordedAndReplayed_data()
    {
        QTest::addColumn<EmulatorModel>("model");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("serial");
        // An RVA whose encoder speed tables hold no range: every row of the four 2-input
        // blocks (two patterns each) reads "no speed" and "no area".
        QTest::addColumn<bool>("unusedSpeedTables");
        QTest::newRow("RVA 2 over tcp") << EmulatorModel::RVA << 2 << false << false;
        QTest::newRow("RVA 2 over pty") << EmulatorModel::RVA << 2 << true << false;
        QTest::newRow("RVA 2 without speed ranges") << EmulatorModel::RVA << 2 << false << true;
        QTest::newRow("RV 2.4 over tcp") << EmulatorModel::RV << 7 << false << false;
    }

    void liveScansAreRecordedAndReplayed()
    {
        QFETCH(EmulatorModel, model);
        QFETCH(int, versionType);
        QFETCH(bool, serial);
        QFETCH(bool, unusedSpeedTables);
        QVERIFY(m_emulator->emulateScanner(model, versionType));
        if (unusedSpeedTables) {
            const QByteArray pattern = QByteArray("7FFF").repeated(2 * 128) + QByteArray("FF").repeated(128);
            for (const char *block : {"S1B", "S1C", "S1D", "S1E"})
                m_emulator->deviceState().setCommittedBlock(block, pattern + pattern);
        }
        QSignalSpy version(m_window->sensor(), &SafetySensor::versionReadDone);
        QSignalSpy monitorRun(monitor()->monitorMachine(), &QState::finished);
        if (serial)
            m_window->connectToSerialSensor(m_emulator->ptyPath(), 115200);
        else
            m_window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_emulator->tcpPort());
        QVERIFY(version.wait(TestWaits::eventMs));
        QVERIFY(monitorRun.count() > 0 || monitorRun.wait(TestWaits::operationMs));
        QCOMPARE(PluginsManager::instance()->model(), int(handleModel(model)));
        QCOMPARE(PluginsManager::instance()->versionType(), versionType);

        // Every live scan the window receives from now on, in order.
        QList<SafetyLogData> live;
        connect(m_window->sensor(), &SafetySensor::measurmentReady, this,
                [&live](const SafetyLogData &log) { live.append(log); });

        LogRecorderWidget *recorder = monitor()->toolBox()->recorder();
        recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(scanCount);
        const QString file = m_dir.filePath(QStringLiteral("live-%1.nvb").arg(QTest::currentDataTag()));
        m_prompts->fileAnswers << file;
        QSignalSpy started(recorder, &LogRecorderWidget::recordStarted);
        QSignalSpy stopped(recorder, &LogRecorderWidget::recordStopped);
        QTest::mouseClick(recorder->findChild<QPushButton *>(QStringLiteral("recordStartButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->messageTexts(), QStringList());
        QCOMPARE(started.count(), 1);
        // The limit ends the recording by itself, without a word.
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() > 0, 180000);
        QCOMPARE(m_prompts->messageTexts(), QStringList());
        disconnect(m_window->sensor(), &SafetySensor::measurmentReady, this, nullptr);

        // The file holds a run of the live scans, in their order: the limit's, and those the
        // writer still found queued when it reached it (more of them the busier the machine),
        // never more than the window received.
        bool opened = false;
        const QList<SafetyLogData> records = LogTestSupport::readFile(file, &opened);
        QVERIFY(opened);
        QVERIFY2(records.size() >= scanCount && records.size() <= live.size(),
                 qPrintable(QStringLiteral("%1 of %2").arg(records.size()).arg(live.size())));
        QList<ScanValues> liveValues;
        for (const SafetyLogData &log : live) {
            if (!log.response.pointsSuppressed && !log.response.distances.isEmpty())
                liveValues.append(valuesOf(log.response));
        }
        QList<ScanValues> recorded;
        for (const SafetyLogData &record : records)
            recorded.append(valuesOf(record.response));
        QVERIFY(!recorded.first().distances.isEmpty());
        const int first = liveValues.indexOf(recorded.first());
        QVERIFY2(first >= 0, "the first record is no live scan");
        QVERIFY(first + recorded.size() <= liveValues.size());
        QCOMPARE(recorded, liveValues.mid(first, recorded.size()));

        // Replayed in the monitor page's player (the link goes first), record for record.
        LogPlayerWidget *player = monitor()->toolBox()->player();
        player->setReplayInterval(0);
        // The player sends from its own thread; what it sent is collected on the test's thread
        // by the test itself. The connections are cut when this function returns, and a record
        // already posted by then still lands in a member, never in a finished function's frame.
        m_replies.clear();
        m_replayEnds = 0;
        const QMetaObject::Connection collecting = connect(player, &LogPlayerWidget::measurementAvailable, this,
                [this](const MeasurementResponse &response) { m_replies.append(response); });
        const QMetaObject::Connection counting = connect(player, &LogPlayerWidget::readingStopped, this,
                [this] { ++m_replayEnds; }, Qt::QueuedConnection);
        const auto stopCollecting = qScopeGuard([collecting, counting] {
            QObject::disconnect(collecting);
            QObject::disconnect(counting);
        });
        m_prompts->messages.clear();
        m_prompts->buttonAnswers << QMessageBox::Yes;
        m_prompts->fileAnswers << file;
        QTest::mouseClick(player->findChild<QToolButton *>(QStringLiteral("openButton")), Qt::LeftButton);
        QCOMPARE(m_prompts->messageTexts(), QStringList{QStringLiteral("Log replay requires disconnecting from sensor.")});
        QVERIFY(!m_window->isSensorConnected());
        QToolButton *play = player->findChild<QToolButton *>(QStringLiteral("playButton"));
        QTRY_VERIFY_WITH_TIMEOUT(play->isEnabled(), TestWaits::eventMs);
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_replayEnds > 0, TestWaits::operationMs);
        QCoreApplication::sendPostedEvents();
        QList<ScanValues> replayed;
        for (const MeasurementResponse &response : qAsConst(m_replies))
            replayed.append(valuesOf(response));
        QCOMPARE(replayed.size(), recorded.size());
        QCOMPARE(replayed, recorded);
        QCOMPARE(m_prompts->messageTexts().size(), 1);
    }
};

QTEST_MAIN(TestMainWindowRecording)
#include "tst_mainwindowrecording.moc"
