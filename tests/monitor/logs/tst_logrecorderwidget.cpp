/*
 * Drives a LogRecorderWidget through button clicks, queued file dialog answers and hand-fed scans,
 * then reads the measurement file back and compares it with what was fed in. The emulated sensor
 * and the temporary folder live for the whole run and are shared by the tests, while a test that
 * needs a page builds its own and drops it at the end. Because of that sharing the tests use
 * different file names, and several pause the measurement before they finish. Clicks are handled
 * at once, but scans are written asynchronously, so results that depend on the writer are waited
 * for with the event loop running.
 */
#include <QtTest>

#include "files/managers/measurementmanager.h"
#include "handletestsupport.h"
#include "logtestsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/logrecorderwidget.h"
#include "scriptedprompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <memory>

using LogTestSupport::numberedScan;

namespace {

// Limits the size of files this process writes while it lives (the previous limit comes back
// afterwards); a write beyond it fails instead of ending the process.
class FileSizeLimit
{
public:
    // The default action of SIGXFSZ ends the process, so it is ignored first; a write past the
    // limit then returns an error that the writer can report. The signal stays ignored after this
    // object is gone, only the limit is put back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays, which is what lets an unprivileged
        // process raise the soft limit again in the destructor.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    // False when setrlimit refused the value. A test has to check this, since without the limit
    // its writes would simply succeed.
    bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_active = false;
};

} // namespace

// Recording live scans into measurement files from the recorder page.
class TestLogRecorderWidget : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed. Files of earlier tests stay in
    // it until then, so a new test needs a name of its own.
    QTemporaryDir m_dir;
    std::unique_ptr<HandleOnEmulator> m_handle;

    // A page with its dialogs scripted and its child widgets looked up. Member order matters:
    // prompts is built before the widget and outlives it, and the pointers come after the widget
    // because their initialisers search it. The widget owns the children, so the pointers are
    // valid only as long as the Page.
    struct Page {
        ScriptedPrompts prompts;
        LogRecorderWidget widget;
        QLineEdit *fileLine;
        QPushButton *start;
        QPushButton *stop;
        QSpinBox *limit;
        QProgressBar *progress;
        QLabel *elapsed;
        QLabel *count;

        // The children are found by object name; renaming one in the form leaves a null pointer
        // here, and the first test to use it crashes.
        explicit Page(SafetySensor *sensor)
            : fileLine(widget.findChild<QLineEdit *>(QStringLiteral("recordFilenameLine")))
            , start(widget.findChild<QPushButton *>(QStringLiteral("recordStartButton")))
            , stop(widget.findChild<QPushButton *>(QStringLiteral("recordStopButton")))
            , limit(widget.findChild<QSpinBox *>(QStringLiteral("recordLimitBox")))
            , progress(widget.findChild<QProgressBar *>(QStringLiteral("progressBar")))
            , elapsed(widget.findChild<QLabel *>(QStringLiteral("elapsedTime")))
            , count(widget.findChild<QLabel *>(QStringLiteral("scansCount")))
        {
            widget.setSensor(sensor);
            widget.show();
        }

        // Starts a recording into path and waits until its writer takes scans.
        bool startRecording(const QString &path)
        {
            // The answer has to be queued before the click, because the file dialog is asked for
            // while the click is being handled. The wait then runs the event loop until recording
            // is reported, and gives false on timeout.
            prompts.fileAnswers << path;
            QTest::mouseClick(start, Qt::LeftButton);
            return QTest::qWaitFor([this] { return widget.isRecording(); }, TestWaits::eventMs);
        }

        // Texts of the message boxes in the order they were shown. Comparing the whole list also
        // proves that no further box appeared.
        QStringList messageTexts() const
        {
            QStringList texts;
            for (const ScriptedPrompts::Message &m : prompts.messages)
                texts << m.text;
            return texts;
        }
    };

    // Only builds the name; nothing is created on disk.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // A failure in this function makes Qt Test skip all the test functions, so they can use
        // the folder and the handle without checking them again.
        QVERIFY(m_dir.isValid());
        m_handle = std::make_unique<HandleOnEmulator>(EmulatorModel::RV, 7, false);
        QVERIFY(m_handle->ready);
    }

    void cleanupTestCase()
    {
        // The handle is released first, while the plugins manager still exists.
        m_handle.reset();
        PluginsManager::destroyInstance();
    }

    // The suffix is matched without regard to case and kept as typed. A foreign suffix is added to
    // rather than replaced, so run.txt becomes run.txt.nvb, and nvbj shows that the whole suffix
    // must match, not just its beginning.
    void suffixes_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("used");
        QTest::newRow("nvb") << "/d/run.nvb" << "/d/run.nvb";
        QTest::newRow("NVB kept") << "/d/run.NVB" << "/d/run.NVB";
        QTest::newRow("Nvb kept") << "/d/run.Nvb" << "/d/run.Nvb";
        QTest::newRow("txt") << "/d/run.txt" << "/d/run.txt.nvb";
        QTest::newRow("no suffix") << "/d/run" << "/d/run.nvb";
        QTest::newRow("nvbj") << "/d/run.nvbj" << "/d/run.nvbj.nvb";
    }

    void suffixes()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, used);
        QCOMPARE(LogRecorderWidget::withMeasurementSuffix(chosen), used);
    }

    // Milliseconds are cut off, not rounded: 3599999 ms is 3599.999 s and still shows 00:59:59.
    // 3725000 ms is 3725 s, or 3600 + 120 + 5. Hours neither wrap at 24 nor stop at two digits, as
    // the 100 h row shows.
    void elapsedDisplay_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("999 ms") << qint64(999) << "00:00:00";
        QTest::newRow("1 h 2 min 5 s") << qint64(3725000) << "01:02:05";
        QTest::newRow("59 min 59 s") << qint64(3599999) << "00:59:59";
        QTest::newRow("100 h") << qint64(360000000) << "100:00:00";
    }

    void elapsedDisplay()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(LogRecorderWidget::elapsedText(milliseconds), text);
    }

    // On a fresh page Stop is enabled although nothing records. Pressing it emits recordStopped
    // and resets the displays, but reports no saved scans, and afterwards Stop is disabled.
    void idleStopResetsOnly()
    {
        Page page(m_handle->sensor.get());
        QVERIFY(page.start->isEnabled());
        QVERIFY(page.stop->isEnabled());
        QVERIFY(page.progress->isHidden());
        QSignalSpy stopped(&page.widget, &LogRecorderWidget::recordStopped);
        QSignalSpy information(&page.widget, &LogRecorderWidget::information);
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(information.count(), 0);
        QVERIFY(page.prompts.messages.isEmpty());
        QCOMPARE(page.elapsed->text(), QStringLiteral("00:00:00"));
        QCOMPARE(page.count->text(), QStringLiteral("0 scans"));
        QVERIFY(page.start->isEnabled());
        QVERIFY(!page.stop->isEnabled());
    }

    void noSensorNoStart()
    {
        Page page(nullptr);
        QVERIFY(!page.start->isEnabled());
        page.prompts.fileAnswers << path(QStringLiteral("never.nvb"));
        // The button is disabled and would swallow a click, so the slot is called by name to reach
        // the check behind it.
        QMetaObject::invokeMethod(&page.widget, "recordStartPressed");
        // The queued answer is still there, which shows that no file dialog was opened.
        QCOMPARE(page.prompts.fileAnswers.size(), 1);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("never.nvb"))));
    }

    // Limit 1: one scan (or the few queued with it) is written and the page goes back to idle by
    // itself, with no information box.
    void limitOneEndsByItself()
    {
        // The limit box is not touched, so this runs with the page's initial value.
        Page page(m_handle->sensor.get());
        const QString file = path(QStringLiteral("limit1.nvb"));
        QSignalSpy stopped(&page.widget, &LogRecorderWidget::recordStopped);
        QSignalSpy started(&page.widget, &LogRecorderWidget::recordStarted);
        QVERIFY(page.startRecording(file));
        QCOMPARE(started.count(), 1);
        QVERIFY(!page.start->isEnabled());
        QVERIFY(page.stop->isEnabled());
        QVERIFY(!page.limit->isEnabled());
        // The three scans are handed over without returning to the event loop, so the writer may
        // take one, two or all of them before the page ends the recording. That is why the file
        // may hold one to three records.
        for (int n = 0; n < 3; ++n)
            page.widget.addData(numberedScan(n));
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() >= 1, TestWaits::eventMs);
        QVERIFY(!page.widget.isRecording());
        QVERIFY(page.start->isEnabled());
        QVERIFY(!page.stop->isEnabled());
        QVERIFY(page.limit->isEnabled());
        QVERIFY(page.fileLine->text().isEmpty());
        QVERIFY(page.prompts.messages.isEmpty());
        const QList<SafetyLogData> records = LogTestSupport::readFile(file);
        QVERIFY(!records.isEmpty());
        QVERIFY(records.size() <= 3);
        // However many were written, they must be the first ones in order, with no gap.
        for (int n = 0; n < records.size(); ++n)
            QCOMPARE(records.at(n).response.distances, numberedScan(n).response.distances);
        // Scans after the end are not queued.
        page.widget.addData(numberedScan(9));
        QVERIFY(!page.widget.isRecording());
    }

    // What is written: valid scans only, stamped relative to the start, counted and reported.
    void recordsValidScansStamped()
    {
        Page page(m_handle->sensor.get());
        // High enough that two scans do not end the recording, and with 100 the progress
        // percentage equals the scan count.
        page.limit->setValue(100);
        const QString file = path(QStringLiteral("stamped.nvb"));
        // Handed over before the start, so it must not reach the file; the first record is checked
        // to be scan 0.
        page.widget.addData(numberedScan(100));
        QElapsedTimer clock;
        // Started before the recording, so its elapsed time is an upper bound for timestamps
        // counted from the recording's start. An absolute time would be far above it.
        clock.start();
        QVERIFY(page.startRecording(file));
        page.widget.addData(numberedScan(0));
        SafetyLogData suppressed = numberedScan(1);
        // A scan with suppressed points is left out: it is neither counted nor written, so three
        // scans give a count of 2 and scan 2 follows scan 0.
        suppressed.response.pointsSuppressed = true;
        page.widget.addData(suppressed);
        page.widget.addData(numberedScan(2));
        QTRY_COMPARE(page.count->text(), QStringLiteral("2 scans"));
        QTRY_COMPARE(page.progress->value(), 2);
        // Read only after both scans are counted, so neither timestamp can be later than this.
        const qint64 bound = clock.elapsed();
        QSignalSpy information(&page.widget, &LogRecorderWidget::information);
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(information.count(), 1);
        QCOMPARE(page.messageTexts(), QStringList({ "2 scans were saved." }));
        QCOMPARE(page.prompts.messages.first().icon, QMessageBox::Information);

        const QList<SafetyLogData> records = LogTestSupport::readFile(file);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).response.distances, numberedScan(0).response.distances);
        QCOMPARE(records.at(1).response.distances, numberedScan(2).response.distances);
        // Date, space and time with three digits of milliseconds, anchored at both ends. Only the
        // form is checked, not the moment it names.
        const QRegularExpression logTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
        for (const SafetyLogData &record : records) {
            QVERIFY(record.response.timestamp >= 0);
            QVERIFY(record.response.timestamp <= bound);
            QVERIFY2(logTime.match(record.response.logTime).hasMatch(), qPrintable(record.response.logTime));
        }
        // Equality is allowed because both scans can fall into the same millisecond.
        QVERIFY(records.at(0).response.timestamp <= records.at(1).response.timestamp);
    }

    // One scan of eight is 12.5 percent and must show as 13; truncating or rounding half to even
    // would both give 12.
    void progressRoundsHalfAway()
    {
        Page page(m_handle->sensor.get());
        page.limit->setValue(8);
        QVERIFY(page.startRecording(path(QStringLiteral("eighth.nvb"))));
        QVERIFY(page.progress->isVisible());
        page.widget.addData(numberedScan(0));
        QTRY_COMPARE(page.progress->value(), 13);
        QTRY_COMPARE(page.count->text(), QStringLiteral("1 scans"));
        // A second Start asks nothing and changes nothing.
        int dialogs = 0;
        // Start is disabled during a recording, so the slot is invoked directly and the hook
        // counts the dialogs it would open.
        page.prompts.onFileDialog = [&dialogs] { ++dialogs; };
        QMetaObject::invokeMethod(&page.widget, "recordStartPressed");
        QCOMPARE(dialogs, 0);
        QVERIFY(page.widget.isRecording());
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(page.messageTexts(), QStringList({ "1 scans were saved." }));
    }

    void passwordNotInHeader()
    {
        Page page(m_handle->sensor.get());
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setPassword(QStringLiteral("Pw4711xyz"));
        settings.generalSetting()->setUserName(QStringLiteral("Recorder"));
        page.widget.setSensorSettings(&settings);
        page.widget.setSensorModel(QStringLiteral("RV-TEST"));
        page.widget.setSerialNumber(QStringLiteral("SER-1"));
        page.widget.setFirmwareVersion(QStringLiteral("2.4"));
        const QString file = path(QStringLiteral("nopassword.nvb"));
        QVERIFY(page.startRecording(file));
        QTest::mouseClick(page.stop, Qt::LeftButton);
        // The page's settings keep their password.
        QCOMPARE(settings.generalSetting()->password(), QStringLiteral("Pw4711xyz"));

        const QStringList lines = LogTestSupport::fileLines(file);
        const QString text = lines.join(QLatin1Char('\n'));
        // The user name, model and serial number must be found, as this proves that the settings
        // reached the file; only then does the missing password mean anything.
        QVERIFY(text.contains(QStringLiteral("Recorder")));
        QVERIFY(text.contains(QStringLiteral("RV-TEST")));
        QVERIFY(text.contains(QStringLiteral("SER-1")));
        QVERIFY(!text.contains(QStringLiteral("Pw4711xyz")));
        // The line must be there although this test hands no scan to the page.
        QVERIFY(std::any_of(lines.begin(), lines.end(),
            [](const QString &line) { return line.startsWith(QStringLiteral("[FRAM]")); }));
    }

    void cancelledStartKeepsFile()
    {
        Page page(m_handle->sensor.get());
        const QString file = path(QStringLiteral("kept.nvb"));
        const QByteArray before("user data that must stay\n");
        {
            // The inner block closes the file, so its content is on disk before the page is used.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QSignalSpy started(&page.widget, &LogRecorderWidget::recordStarted);
        // An empty answer stands for a cancelled dialog.
        page.prompts.fileAnswers << QString();
        QTest::mouseClick(page.start, Qt::LeftButton);
        QCOMPARE(started.count(), 0);
        // The measurement runs even though no recording began, so the shared sensor is paused at
        // the end of the test.
        QVERIFY(m_handle->sensor->isMeasuring());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        m_handle->sensor->pauseMeasurement();
    }

    void failedStartIsShown()
    {
        Page page(m_handle->sensor.get());
        QSignalSpy started(&page.widget, &LogRecorderWidget::recordStarted);
        QSignalSpy errors(&page.widget, &LogRecorderWidget::error);
        // The folder named missing is never created, so the file cannot be opened for writing.
        page.prompts.fileAnswers << path(QStringLiteral("missing/run.nvb"));
        QTest::mouseClick(page.start, Qt::LeftButton);
        QCOMPARE(started.count(), 0);
        QCOMPARE(errors.count(), 1);
        // The second argument of the error signal carries the text, the same one the message box
        // shows.
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("File could not be saved."));
        QCOMPARE(page.messageTexts(), QStringList({ "File could not be saved." }));
        QCOMPARE(page.prompts.messages.first().icon, QMessageBox::Warning);
        QVERIFY(!page.widget.isRecording());
        QVERIFY(!page.limit->isEnabled());
        QVERIFY(m_handle->sensor->isMeasuring());
        m_handle->sensor->pauseMeasurement();
    }

    // A write error stops the recording at once, is shown once, and the earlier file of that
    // name stays as it was.
    void writeErrorStopsOnce()
    {
        Page page(m_handle->sensor.get());
        // Far above the 60 scans sent, so only the write error can end this recording.
        page.limit->setValue(1000);
        const QString file = path(QStringLiteral("full.nvb"));
        const QByteArray before("an earlier recording\n");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QSignalSpy stopped(&page.widget, &LogRecorderWidget::recordStopped);
        QVERIFY(page.startRecording(file));
        {
            // Set after the start, so opening the file is not affected. The limit is 262144 bytes
            // per file, so 60 scans have to average roughly 4400 bytes to pass it; with smaller
            // scans this test would need more of them.
            FileSizeLimit limit(256 * 1024);
            QVERIFY(limit.isActive());
            for (int n = 0; n < 60; ++n)
                page.widget.addData(numberedScan(n));
            // Waited for inside the block, because the limit must still be in force when the
            // writer reaches it.
            QTRY_VERIFY_WITH_TIMEOUT(stopped.count() >= 1, TestWaits::eventMs);
        }
        QVERIFY(!page.widget.isRecording());
        // One box only, although many scans were queued when the write failed.
        QCOMPARE(page.messageTexts(), QStringList({ "An error occurred when writing to the file." }));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old content survives because a new recording does not touch the target before it is
        // complete.
        QCOMPARE(f.readAll(), before);
        // Looks for a partial file under a name that extends the target's, hidden ones included;
        // the failed recording must have removed its own.
        const QStringList left = QDir(m_dir.path()).entryList({ QStringLiteral("full.nvb.*") }, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The folder of the recording goes before Stop: the file cannot be closed into it, so the
    // error is shown and no scans are reported saved.
    void stopWithLostFolderReportsNoSave()
    {
        Page page(m_handle->sensor.get());
        page.limit->setValue(100);
        const QString folder = path(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/lost.nvb");
        QVERIFY(page.startRecording(file));
        for (int n = 0; n < 3; ++n)
            page.widget.addData(numberedScan(n));
        // All three scans must be written before the folder goes, so that the failure comes from
        // closing the file and not from writing a scan.
        QTRY_COMPARE(page.count->text(), QStringLiteral("3 scans"));
        QVERIFY(QDir(folder).removeRecursively());
        QSignalSpy information(&page.widget, &LogRecorderWidget::information);
        QSignalSpy stopped(&page.widget, &LogRecorderWidget::recordStopped);
        QTest::mouseClick(page.stop, Qt::LeftButton);
        QCOMPARE(stopped.count(), 1);
        // The stop signal is there right after the click, while the error box may arrive later and
        // is waited for.
        QTRY_COMPARE(page.messageTexts(), QStringList({ "An error occurred when writing to the file." }));
        QCOMPARE(information.count(), 0);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!page.widget.isRecording());
        QVERIFY(page.start->isEnabled());
    }

    // Live scans of the emulated scanner, as the monitor page hands them over.
    void recordsEmulatorScans()
    {
        Page page(m_handle->sensor.get());
        page.limit->setValue(5);
        const QString file = path(QStringLiteral("emulator.nvb"));
        // Connected before the start; scans that arrive until the recording runs are dropped by
        // the page.
        connect(m_handle->sensor.get(), &SafetySensor::measurmentReady, &page.widget, &LogRecorderWidget::addData);
        QSignalSpy stopped(&page.widget, &LogRecorderWidget::recordStopped);
        QVERIFY(page.startRecording(file));
        // Nothing in this test starts the measurement itself, so the page must have set it going.
        QVERIFY(m_handle->sensor->isMeasuring());
        QTRY_VERIFY_WITH_TIMEOUT(stopped.count() >= 1, TestWaits::eventMs);
        disconnect(m_handle->sensor.get(), &SafetySensor::measurmentReady, &page.widget, &LogRecorderWidget::addData);
        m_handle->sensor->pauseMeasurement();
        const QList<SafetyLogData> records = LogTestSupport::readFile(file);
        // Scans already queued when the limit is reached may be written as well, so more than 5 is
        // fine.
        QVERIFY(records.size() >= 5);
        for (const SafetyLogData &record : records)
            QVERIFY(!record.response.distances.isEmpty());
    }

    // The page goes while it records: the queue is written out and the file closed first.
    void destroyedWhileRecording()
    {
        const QString file = path(QStringLiteral("teardown.nvb"));
        {
            // The block ends with no Stop click and no return to the event loop, so the page's
            // destruction alone has to write the 20 scans and finish the file. The limit of 1000
            // keeps the count from ending the recording earlier.
            Page page(m_handle->sensor.get());
            page.limit->setValue(1000);
            QVERIFY(page.startRecording(file));
            for (int n = 0; n < 20; ++n)
                page.widget.addData(numberedScan(n));
        }
        m_handle->sensor->pauseMeasurement();
        bool opened = false;
        // The flag tells a file that could not be opened from one that holds no records.
        const QList<SafetyLogData> records = LogTestSupport::readFile(file, &opened);
        QVERIFY(opened);
        QCOMPARE(records.size(), 20);
        QCOMPARE(records.last().response.distances, numberedScan(19).response.distances);
    }
};

// Provides main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLogRecorderWidget)
#include "tst_logrecorderwidget.moc"
