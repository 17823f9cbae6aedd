#include <QtTest>

#include "files/managers/measurementmanager.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/eventlogrecorderwidget.h"
#include "scriptedprompts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

using SafetyData::SafetyOperatingStatus;

namespace {

QList<bool> outputBits(const char *pattern)
{
    QList<bool> list;
    for (const char *c = pattern; *c; ++c)
        list.append(*c == '1');
    return list;
}

// The event recorder on a test clock: scans are fed at a chosen pace, each carrying the clock
// time since arming in its time stamp, so a file's records tell which scans it holds.
struct EventPage {
    ScriptedPrompts prompts;
    std::atomic<qint64> now{ 1000000 };
    qint64 armedAt = 0;
    EventLogRecorderWidget widget;
    QPushButton *start;
    QPushButton *stop;
    QComboBox *duration;
    QLabel *elapsed;
    QLabel *recordingLabel;
    // What the writers announced, received on the test's thread.
    int labelSignals = 0;
    int ended = 0;

    explicit EventPage(SafetySensor *sensor)
        : start(widget.findChild<QPushButton *>(QStringLiteral("eventStartButton")))
        , stop(widget.findChild<QPushButton *>(QStringLiteral("eventStopButton")))
        , duration(widget.findChild<QComboBox *>(QStringLiteral("durationBox")))
        , elapsed(widget.findChild<QLabel *>(QStringLiteral("elapsedValue")))
        , recordingLabel(widget.findChild<QLabel *>(QStringLiteral("recordingLabel")))
    {
        QObject::connect(&widget, &EventLogRecorderWidget::setRecordingLabelVisibleSignal, &widget,
            [this](bool visible) {
                ++labelSignals;
                ended += visible ? 0 : 1;
            }, Qt::QueuedConnection);
        widget.setClockSource([this] { return now.load(); });
        widget.setSensor(sensor);
        widget.setVersionType(7, 0);
        widget.show();
    }

    bool arm(const QString &folder, int seconds)
    {
        duration->setCurrentIndex(seconds - 1);
        prompts.fileAnswers << folder;
        QTest::mouseClick(start, Qt::LeftButton);
        armedAt = now;
        return QTest::qWaitFor([this] { return widget.isRecording(); }, TestWaits::eventMs);
    }

    // One scan at the current clock time; off marks protection output 1 as off.
    void feed(bool off, int steps = 3)
    {
        SafetyLogData scan = LogTestSupport::numberedScan(0, steps);
        scan.response.timestamp = now - armedAt;
        scan.status.ossdStatus1 = outputBits(off ? "10" : "00");
        widget.addData(scan);
    }

    // One scan 30 ms after the last with the given outputs (a 1 marks an output that is off).
    void feedBits(const char *bits)
    {
        now += 30;
        SafetyLogData scan = LogTestSupport::numberedScan(0, 3);
        scan.response.timestamp = now - armedAt;
        scan.status.ossdStatus1 = outputBits(bits);
        widget.addData(scan);
    }

    // Scans every 30 ms until the clock reaches the time since arming; off from offFrom on.
    void feedUntil(qint64 until, qint64 offFrom = -1, qint64 onFrom = -1)
    {
        while (now - armedAt < until) {
            now += 30;
            const qint64 t = now - armedAt;
            feed(offFrom >= 0 && t >= offFrom && (onFrom < 0 || t < onFrom));
        }
    }

    // Waits until the writers of that many event files have ended and the page shows it.
    bool waitFilesEnded(int files, int timeoutMs = 120000)
    {
        return QTest::qWaitFor(
            [this, files] { return ended >= files && recordingLabel->isHidden(); }, timeoutMs);
    }
};

QStringList eventFiles(const QString &folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.nvb") }, QDir::Files, QDir::Name);
}

} // namespace

// Event-triggered recording: the window around an event, the trigger, stopping and the display.
class TestEventLogRecorderWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<HandleOnEmulator> m_handle;
    int m_folders = 0;

    QString newFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("events%1").arg(++m_folders));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_handle = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
        QVERIFY(m_handle->ready);
    }

    void cleanup()
    {
        if (m_handle && m_handle->sensor->isConnected())
            m_handle->sensor->pauseMeasurement();
    }

    void cleanupTestCase()
    {
        m_handle.reset();
        PluginsManager::destroyInstance();
    }

    void windowAroundTheEvent_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("eventAt");
        QTest::addColumn<int>("firstFrom");
        QTest::newRow("1 s, event at 60 s") << 1 << 60000 << 59000;
        QTest::newRow("5 s, event at 60 s") << 5 << 60000 << 55000;
        // Earlier than d after arming: the file starts at arming.
        QTest::newRow("5 s, event at 2 s") << 5 << 2000 << 30;
    }

    void windowAroundTheEvent()
    {
        QFETCH(int, seconds);
        QFETCH(int, eventAt);
        QFETCH(int, firstFrom);
        EventPage page(m_handle->sensor.get());
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, seconds));
        page.feedUntil(eventAt + seconds * 1000 + 2000, eventAt);
        QVERIFY(page.waitFilesEnded(1));
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first());
        QVERIFY(!records.isEmpty());
        const qint64 first = records.first().response.timestamp;
        const qint64 last = records.last().response.timestamp;
        QVERIFY2(qAbs(first - firstFrom) <= 60, qPrintable(QString::number(first)));
        const qint64 lastExpected = eventAt + seconds * 1000;
        QVERIFY2(qAbs(last - lastExpected) <= 90, qPrintable(QString::number(last)));
        // Stamped with the local time as the recorders write it.
        const QRegularExpression logTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
        for (const SafetyLogData &record : records)
            QVERIFY2(logTime.match(record.response.logTime).hasMatch(), qPrintable(record.response.logTime));
        // Every scan in between, none twice.
        for (int i = 1; i < records.size(); ++i)
            QCOMPARE(records.at(i).response.timestamp - records.at(i - 1).response.timestamp, qint64(30));
        QVERIFY(page.widget.isRecording());
        QVERIFY(page.prompts.messages.isEmpty());
    }

    // An output still off after a file starts no second one until it was seen on.
    void stillOffDoesNotRetrigger()
    {
        EventPage page(m_handle->sensor.get());
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, 1));
        page.feedUntil(5000, 3000);
        QVERIFY(page.waitFilesEnded(1));
        QCOMPARE(eventFiles(folder).size(), 1);
        // Off all along after the file.
        page.feedUntil(10000, 0);
        // On, then off again: a second file, around that event. One writer writes the files
        // in turn, so a file started while the output stayed off would come before it.
        page.feedUntil(12000);
        page.feedUntil(15000, 12000);
        QVERIFY(page.waitFilesEnded(2));
        QCOMPARE(page.labelSignals, 4);
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 2);
        const QList<SafetyLogData> second = LogTestSupport::readFile(folder + QLatin1Char('/') + files.last());
        QVERIFY(!second.isEmpty());
        QVERIFY2(qAbs(second.first().response.timestamp - 11000) <= 60,
            qPrintable(QString::number(second.first().response.timestamp)));
    }

    // A file ends at the record limit and the recorder arms again.
    void fullFileEndsAndRearms()
    {
        // The product's limit is 100 000 records; the test lowers it to keep the run short (each
        // record is written through the sanitizers, which on a loaded machine takes its time).
        const int limit = 500;
        EventPage page(m_handle->sensor.get());
        page.widget.setRecordLimit(limit);
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, 1));
        page.feedUntil(2000);
        page.feed(true, 1);
        // The clock stands still: only the record limit closes this window.
        for (int n = 0; n < limit + 200; ++n) {
            page.feed(true, 1);
            if (n % 100 == 0)
                QCoreApplication::processEvents();
        }
        QVERIFY(page.waitFilesEnded(1));
        QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        MeasurementManager replay;
        QVERIFY(replay.open(folder + QLatin1Char('/') + files.first(), true));
        QCOMPARE(replay.recordCount(), limit);
        replay.closeFile(MeasurementManager::ReplayFile);
        // Armed again: the next event makes a new file.
        page.feedUntil(page.now - page.armedAt + 2000);
        page.feedUntil(page.now - page.armedAt + 3000, 0);
        QVERIFY(page.waitFilesEnded(2));
        QCOMPARE(eventFiles(folder).size(), 2);
    }

    void trigger_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<int>("protections");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("triggered");
        QTest::newRow("MZC 8 entries, count 1, entry 0") << 1 << false << 1 << "10000000" << "" << true;
        QTest::newRow("MZC 8 entries, count 1, entry 1") << 1 << false << 1 << "01000000" << "" << false;
        QTest::newRow("MZC 8 entries, count 3, entry 2") << 1 << false << 3 << "00100000" << "" << true;
        QTest::newRow("MZC 8 entries, count 3, entry 3") << 1 << false << 3 << "00010000" << "" << false;
        QTest::newRow("MZC 8 entries, count 5, entry 4") << 1 << false << 5 << "00001000" << "" << true;
        QTest::newRow("MZC 8 entries, count 6") << 1 << false << 6 << "11111111" << "" << false;
        QTest::newRow("MZC 7 entries") << 1 << false << 3 << "1110000" << "" << false;
        QTest::newRow("RV pair 1 entry 1") << 0 << false << 1 << "01" << "00" << true;
        QTest::newRow("RV pair 2, no dual protection") << 0 << false << 2 << "00" << "11" << false;
        QTest::newRow("RV pair 2, dual protection") << 0 << true << 2 << "00" << "01" << true;
        QTest::newRow("RVA pair 1 off, dual protection") << 2 << true << 2 << "10" << "00" << true;
        QTest::newRow("RV all on") << 0 << true << 2 << "00" << "00" << false;
        QTest::newRow("RV first list of 1") << 0 << false << 1 << "1" << "11" << false;
        QTest::newRow("RV second list of 1, dual") << 0 << true << 2 << "00" << "1" << false;
        QTest::newRow("RV empty lists") << 0 << true << 1 << "" << "" << false;
    }

    void trigger()
    {
        QFETCH(int, model);
        QFETCH(bool, dual);
        QFETCH(int, protections);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, triggered);
        EventLogRecorderWidget widget;
        SafetyData::SafetySensorSettings settings;
        settings.auxiliarySetting()->setDualProtectionEnabled(dual);
        widget.setSensorSettings(&settings);
        widget.setVersionType(1, model);
        SafetyOperatingStatus status;
        status.auxValue3 = protections;
        status.ossdStatus1 = outputBits(first.toLatin1().constData());
        status.ossdStatus2 = outputBits(second.toLatin1().constData());
        QCOMPARE(widget.isEventTriggered(status), triggered);
    }

    // The protection count reaches the trigger through the queued status.
    void protectionCountReachesTheTrigger()
    {
        EventPage page(m_handle->sensor.get());
        page.widget.setVersionType(1, 1);
        page.widget.setProtectionCount(2);
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, 1));
        for (int n = 0; n < 10; ++n)
            page.feedBits("00000000");
        // Entry 2 lies beyond two protections.
        for (int n = 0; n < 80; ++n)
            page.feedBits("00100000");
        for (int n = 0; n < 10; ++n)
            page.feedBits("00000000");
        for (int n = 0; n < 80; ++n)
            page.feedBits("01000000");
        QVERIFY(page.waitFilesEnded(1));
        // One file only, around entry 1's event at 3030 ms: the entry beyond the protections
        // started none (the one writer would have begun with it).
        QCOMPARE(page.labelSignals, 2);
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first());
        QVERIFY(!records.isEmpty());
        QVERIFY2(qAbs(records.first().response.timestamp - 2030) <= 60,
            qPrintable(QString::number(records.first().response.timestamp)));
    }

    void stopWhileArmed()
    {
        EventPage page(m_handle->sensor.get());
        const QString folder = newFolder();
        QSignalSpy stopped(&page.widget, &EventLogRecorderWidget::recordStopped);
        QVERIFY(page.arm(folder, 1));
        QVERIFY(!page.start->isEnabled());
        QVERIFY(page.stop->isEnabled());
        QVERIFY(!page.duration->isEnabled());
        page.feedUntil(3000);
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!page.widget.isRecording());
        QVERIFY(page.start->isEnabled());
        QVERIFY(!page.stop->isEnabled());
        QCOMPARE(page.elapsed->text(), QStringLiteral("00:00:00"));
        page.feedUntil(6000, 4000);
        // Armed again, an event makes the page's first file: one started while stopped would
        // have come before it from the one writer.
        QVERIFY(page.arm(folder, 1));
        page.feedUntil(5000, 2000);
        QVERIFY(page.waitFilesEnded(1));
        QCOMPARE(page.labelSignals, 2);
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first());
        QVERIFY(!records.isEmpty());
        QVERIFY2(qAbs(records.first().response.timestamp - 1000) <= 60,
            qPrintable(QString::number(records.first().response.timestamp)));
    }

    // Stop during an event file with a connected scanner: the file is completed first.
    void stopWhileWritingConnected()
    {
        EventPage page(m_handle->sensor.get());
        const QString folder = newFolder();
        QSignalSpy stopped(&page.widget, &EventLogRecorderWidget::recordStopped);
        QVERIFY(page.arm(folder, 1));
        page.feedUntil(2000, 1500);
        QTRY_VERIFY(page.recordingLabel->isVisible());
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(!page.start->isEnabled());
        QVERIFY(!page.stop->isEnabled());
        // The scans still arriving complete the window.
        page.feedUntil(4000, 1500);
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(page.waitFilesEnded(1));
        QTRY_VERIFY(page.start->isEnabled());
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first());
        QVERIFY(!records.isEmpty());
        QVERIFY2(qAbs(records.last().response.timestamp - 2500) <= 90,
            qPrintable(QString::number(records.last().response.timestamp)));
    }

    // With the scanner gone the writer is stopped at once.
    void stopWhileWritingDisconnected()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        EventPage page(h.sensor.get());
        const QString folder = newFolder();
        QSignalSpy stopped(&page.widget, &EventLogRecorderWidget::recordStopped);
        QVERIFY(page.arm(folder, 5));
        page.feedUntil(2000, 1500);
        QTRY_VERIFY(page.recordingLabel->isVisible());
        h.sensor->unsetConnection();
        QVERIFY(!h.sensor->isConnected());
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(page.waitFilesEnded(1));
        QCOMPARE(eventFiles(folder).size(), 1);
        QVERIFY(!page.widget.isRecording());
    }

    void passwordNotInEventFiles()
    {
        EventPage page(m_handle->sensor.get());
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setPassword(QStringLiteral("Ev3ntPw99"));
        settings.generalSetting()->setUserName(QStringLiteral("EventUser"));
        page.widget.setSensorSettings(&settings);
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, 1));
        page.feedUntil(3000, 1500);
        QVERIFY(page.waitFilesEnded(1));
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QString text = LogTestSupport::fileLines(folder + QLatin1Char('/') + files.first()).join(QLatin1Char('\n'));
        QVERIFY(text.contains(QStringLiteral("EventUser")));
        QVERIFY(!text.contains(QStringLiteral("Ev3ntPw99")));
        QCOMPARE(settings.generalSetting()->password(), QStringLiteral("Ev3ntPw99"));
    }

    void cancelledFolderChangesNothing()
    {
        EventPage page(m_handle->sensor.get());
        QSignalSpy started(&page.widget, &EventLogRecorderWidget::recordStarted);
        page.prompts.fileAnswers << QString();
        QTest::mouseClick(page.start, Qt::LeftButton);
        QCOMPARE(started.count(), 0);
        QVERIFY(!page.widget.isRecording());
        QVERIFY(page.start->isEnabled());
        QVERIFY(m_handle->sensor->isMeasuring());
    }

    void elapsedText_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << 0 << "00:00:00";
        QTest::newRow("1:02:03") << 3723000 << 0 << "01:02:03";
        QTest::newRow("one day") << 3723000 << 1 << " 1 01:02:03";
        QTest::newRow("twelve days") << 59000 << 12 << "12 00:00:59";
    }

    void elapsedText()
    {
        QFETCH(int, milliseconds);
        QFETCH(int, days);
        QFETCH(QString, text);
        QCOMPARE(EventLogRecorderWidget::elapsedText(milliseconds, days), text);
    }

    // Armed across the clock's day wrap: the display counts the day and the window goes on.
    void midnightWrap()
    {
        EventPage page(m_handle->sensor.get());
        const QString folder = newFolder();
        QVERIFY(page.arm(folder, 2));
        page.now = page.armedAt + 86400000 - 3000;
        QTRY_COMPARE(page.elapsed->text(), QStringLiteral("23:59:57"));
        page.feed(false);
        // The clock wraps after 100 scans; the output goes off after it.
        for (int n = 0; n < 200; ++n) {
            page.now += 30;
            page.feed(n >= 150);
        }
        QTRY_COMPARE(page.elapsed->text().left(3), QStringLiteral(" 1 "));
        page.feedUntil(page.now - page.armedAt + 3000, 0);
        QVERIFY(page.waitFilesEnded(1));
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first());
        // From before the wrap to 2 s after the event, which came after the wrap.
        QVERIFY(records.first().response.timestamp < 86400000);
        QVERIFY(records.last().response.timestamp > 86400000);
        QVERIFY(records.size() > 100);
    }

    void durationItemsKeptOnRetranslation()
    {
        EventLogRecorderWidget widget;
        auto *box = widget.findChild<QComboBox *>(QStringLiteral("durationBox"));
        QCOMPARE(box->count(), 15);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(0), QStringLiteral("1 [sec]"));
        QCOMPARE(box->itemText(14), QStringLiteral("15 [sec]"));
        QCOMPARE(box->itemData(14).toInt(), 15);
        box->setCurrentIndex(4);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&widget, &change);
        QCOMPARE(box->count(), 15);
        QCOMPARE(box->currentIndex(), 4);
        QCOMPARE(box->currentText(), QStringLiteral("5 [sec]"));
    }

    // The page goes while a file is written: the updater stops and the file is completed.
    void destroyedWhileWriting()
    {
        const QString folder = newFolder();
        {
            EventPage page(m_handle->sensor.get());
            QVERIFY(page.arm(folder, 5));
            page.feedUntil(7000, 6000);
            QTRY_VERIFY(page.recordingLabel->isVisible());
        }
        const QStringList files = eventFiles(folder);
        QCOMPARE(files.size(), 1);
        bool opened = false;
        const QList<SafetyLogData> records = LogTestSupport::readFile(folder + QLatin1Char('/') + files.first(), &opened);
        QVERIFY(opened);
        QVERIFY(records.size() > 100);
    }
};

QTEST_MAIN(TestEventLogRecorderWidget)
#include "tst_eventlogrecorderwidget.moc"
