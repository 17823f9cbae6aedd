#include <QtTest>

#include "files/managers/measurementmanager.h"
#include "files/measurement/safetymeasurefile05.h"
#include "logtestsupport.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/logs/logplayerwidget.h"
#include "monitor/logs/logrecorderwidget.h"
#include "handletestsupport.h"
#include "scriptedprompts.h"

#include "model/areas/areaobject.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <atomic>
#include <memory>

using LogTestSupport::numberedScan;
using SafetyData::SafetyOperatingStatus;

namespace {

// The player's widgets and what it emits: the time stamps of the replayed scans identify them.
struct Player {
    ScriptedPrompts prompts;
    // Failed reads of the replay file, counted on the thread that reads: declared before the
    // player, so the count outlives the replay thread the player stops when it goes.
    std::atomic_int failedReads{ 0 };
    LogPlayerWidget widget;
    QToolButton *open;
    QToolButton *first;
    QToolButton *play;
    QToolButton *pause;
    QToolButton *stop;
    QToolButton *last;
    QSlider *slider;
    QSpinBox *position;
    QList<qint64> scans;
    QList<bool> plausible;
    QList<MeasurementResponse> responses;
    // The position and the log time on show as each scan arrives.
    QList<int> shownPositions;
    QStringList shownTimes;
    // Starts and ends of the replay loop, received on the test's thread.
    int starts = 0;
    int stops = 0;

    explicit Player(int intervalMs)
        : open(widget.findChild<QToolButton *>(QStringLiteral("openButton")))
        , first(widget.findChild<QToolButton *>(QStringLiteral("startButton")))
        , play(widget.findChild<QToolButton *>(QStringLiteral("playButton")))
        , pause(widget.findChild<QToolButton *>(QStringLiteral("pauseButton")))
        , stop(widget.findChild<QToolButton *>(QStringLiteral("stopButton")))
        , last(widget.findChild<QToolButton *>(QStringLiteral("endButton")))
        , slider(widget.findChild<QSlider *>(QStringLiteral("progressSlider")))
        , position(widget.findChild<QSpinBox *>(QStringLiteral("positionBox")))
    {
        widget.setReplayInterval(intervalMs);
        QObject::connect(&widget, &LogPlayerWidget::measurementAvailable, &widget,
            [this](MeasurementResponse response, SafetyOperatingStatus) {
                scans << response.timestamp;
                plausible << response.valid;
                responses << response;
                shownPositions << slider->value();
                shownTimes << widget.findChild<QLabel *>(QStringLiteral("logTime"))->text();
            });
        // Failed reads of the replay file, counted on the thread that reads.
        auto *manager = widget.findChild<MeasurementManager *>();
        QObject::connect(manager, &MeasurementManager::measFileErrorDetected, manager,
            [this](FileErrorResponse) { ++failedReads; }, Qt::DirectConnection);
        QObject::connect(&widget, &LogPlayerWidget::readingStarted, &widget, [this] { ++starts; },
            Qt::QueuedConnection);
        QObject::connect(&widget, &LogPlayerWidget::readingStopped, &widget, [this] { ++stops; },
            Qt::QueuedConnection);
        widget.resize(342, 269);
        widget.show();
    }

    bool waitStops(int count)
    {
        return QTest::qWaitFor([this, count] { return stops >= count; }, TestWaits::eventMs);
    }

    QPoint handleCentre() const
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        return slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    }
};

QList<SafetyLogData> numberedScans(int count)
{
    QList<SafetyLogData> scans;
    for (int n = 0; n < count; ++n)
        scans << numberedScan(n);
    return scans;
}

// One recorded scan as the file keeps it: the scan's lists, those it has, and its time.
MeasurementData recordOf(const SafetyLogData &scan)
{
    MeasurementData record;
    if (!scan.response.distances.isEmpty())
        record.distances << scan.response.distances.toList();
    if (!scan.response.intensities.isEmpty())
        record.intensities << scan.response.intensities.toList();
    record.timestamp = scan.response.timestamp;
    record.logtime = scan.response.logTime;
    record.status = scan.status;
    return record;
}

// Writes the scans as the records of a measurement file, those without distances included
// (a recorder never writes one, but a file may hold one).
bool recordRecords(const QString &path, const QList<SafetyLogData> &scans)
{
    SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
    if (!file.open(path, true))
        return false;
    SafetyData::SafetySensorSettings settings;
    file.writeSettings(&settings);
    file.writeAreas({});
    MeasurementInfo header;
    header.endStep = 1080;
    header.frontStep = 540;
    header.totalSteps = 1440;
    file.writeHeader(header);
    for (const SafetyLogData &scan : scans)
        file.writeRecord(recordOf(scan));
    return file.close();
}

// Records of the files the tests act on while their replay runs. At the pace each test plays,
// the replay lasts longer than any of its waits, so it still runs whenever the test acts on it
// however busy the machine: a short file may have been played to its end, its records all
// handed out at once, before a test on a loaded machine got to it.
// At 150 ms a record or slower: over 37 s.
constexpr int longCount = 250;
constexpr qint64 longLast = longCount - 1;
// At a second a record: 39 s, and still few enough to be played to the end at full speed.
constexpr int pacedCount = 40;
constexpr qint64 pacedLast = pacedCount - 1;

// Counts each record the player's replay thread sends, as it sends it.
void countSentRecords(LogPlayerWidget &widget, QSemaphore &sent)
{
    QObject::connect(&widget, &LogPlayerWidget::measurementAvailable, &widget,
        [&sent](MeasurementResponse, SafetyOperatingStatus) { sent.release(); }, Qt::DirectConnection);
}

} // namespace

// Replaying measurement files on the player page.
class TestLogPlayerWidget : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_five;
    QString m_long;
    QString m_paced;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_five = path(QStringLiteral("five.nvb"));
        QVERIFY(LogTestSupport::recordFile(m_five, numberedScans(5), QStringLiteral("RV-P"), QStringLiteral("2.4"),
            QStringLiteral("SN-5")));
        m_long = path(QStringLiteral("long.nvb"));
        QVERIFY(LogTestSupport::recordFile(m_long, numberedScans(longCount)));
        m_paced = path(QStringLiteral("paced.nvb"));
        QVERIFY(LogTestSupport::recordFile(m_paced, numberedScans(pacedCount)));
    }

    void cleanupTestCase()
    {
        PluginsManager::destroyInstance();
    }

    void oneRecordFile()
    {
        const QString file = path(QStringLiteral("one.nvb"));
        QVERIFY(LogTestSupport::recordFile(file, numberedScans(1)));
        Player p(0);
        QVERIFY(p.widget.openFile(file));
        QCOMPARE(p.slider->maximum(), 0);
        QCOMPARE(p.position->maximum(), 0);
        QVERIFY(p.waitStops(1));
        QCOMPARE(p.scans, QList<qint64>({ 0 }));
        // The end of the file: twelve reads past the last record.
        QCOMPARE(p.failedReads.load(), 12);
        QTRY_VERIFY(!p.pause->isEnabled());
        QVERIFY(!p.play->isEnabled());
        QVERIFY(p.prompts.messages.isEmpty());
    }

    void playsEveryRecordInOrder()
    {
        Player p(0);
        QVERIFY(p.widget.openFile(m_five));
        QVERIFY(p.waitStops(1));
        QCOMPARE(p.starts, 1);
        QCOMPARE(p.scans, QList<qint64>({ 0, 1, 2, 3, 4 }));
        // Each scan arrives with its own record's position and log time on show.
        QCOMPARE(p.shownPositions, QList<int>({ 0, 1, 2, 3, 4 }));
        QCOMPARE(p.shownTimes, QStringList({ "2026-12-13 09:00:00.000", "2026-12-13 09:00:00.001",
            "2026-12-13 09:00:00.002", "2026-12-13 09:00:00.003", "2026-12-13 09:00:00.004" }));
        QTRY_COMPARE(p.slider->value(), 4);
        QCOMPARE(p.position->value(), 4);
        // First goes back and shows the first record.
        p.scans.clear();
        QTest::mouseClick(p.first, Qt::LeftButton);
        QVERIFY(!p.scans.isEmpty());
        QCOMPARE(p.scans.last(), qint64(0));
        QVERIFY(p.play->isEnabled());
    }

    // Continuous play reads every record into one response: each scan handed on carries
    // exactly its own lists, as stepping to the record alone shows it. A record without
    // intensities has none; one without distances is skipped, never shown as the scan before.
    void everyScanCarriesItsOwnLists()
    {
        QList<SafetyLogData> scans = numberedScans(5);
        scans[1].response.intensities.clear();
        scans[2].response.distances.clear();
        scans[2].response.intensities.clear();
        scans[3].response.intensities.clear();
        const QString file = path(QStringLiteral("gaps.nvb"));
        QVERIFY(recordRecords(file, scans));
        Player p(0);
        QVERIFY(p.widget.openFile(file));
        QVERIFY(p.waitStops(1));
        QCOMPARE(p.scans, QList<qint64>({ 0, 1, 3, 4 }));
        const QList<MeasurementResponse> played = p.responses;
        for (const MeasurementResponse &response : played) {
            const SafetyLogData &scan = scans.at(int(response.timestamp));
            QCOMPARE(response.distances, scan.response.distances);
            QCOMPARE(response.intensities, scan.response.intensities);
            QCOMPARE(response.logTime, scan.response.logTime);
        }

        // Each record stepped to alone: the same scan, and nothing for the one without distances.
        QTRY_COMPARE(p.position->value(), 4);
        for (int n = 0; n < scans.size(); ++n) {
            p.responses.clear();
            p.position->setValue(n);
            if (n == 2) {
                QVERIFY(p.responses.isEmpty());
                continue;
            }
            QCOMPARE(p.responses.size(), 1);
            const MeasurementResponse &alone = p.responses.first();
            const MeasurementResponse &inPlay = played.at(n < 2 ? n : n - 1);
            QCOMPARE(alone.timestamp, inPlay.timestamp);
            QCOMPARE(alone.distances, inPlay.distances);
            QCOMPARE(alone.intensities, inPlay.intensities);
        }
    }

    // A file cut inside its last record (a copy broken off): the records before the cut play
    // as they were recorded; the cut record is shown neither in play nor on its own.
    void cutLastRecordIsNotShown_data()
    {
        QTest::addColumn<QString>("cutBefore");
        QTest::newRow("after the scan line") << QStringLiteral("[operationMode]");
        QTest::newRow("after the area number") << QStringLiteral("[errorStatus]");
        QTest::newRow("before the first output") << QStringLiteral("[ossd1_1Status]");
        QTest::newRow("before the reset requests") << QStringLiteral("[resetRequest1]");
    }

    void cutLastRecordIsNotShown()
    {
        QFETCH(QString, cutBefore);
        const QList<SafetyLogData> scans = numberedScans(4);
        const QString file = path(QStringLiteral("cut%1.nvb").arg(QString(QTest::currentDataTag()).remove(QLatin1Char(' '))));
        QVERIFY(LogTestSupport::recordFile(file, scans));
        // The file ends in front of that tag line of the last record.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QList<QByteArray> raw = f.readAll().split('\n');
        const QStringList lines = LogTestSupport::fileLines(file);
        QCOMPARE(lines.size(), raw.size());
        const int cut = lines.lastIndexOf(cutBefore);
        QVERIFY(cut > lines.lastIndexOf(QStringLiteral("[timestamp]")));
        qint64 size = 0;
        for (int i = 0; i < cut; ++i)
            size += raw.at(i).size() + 1;
        QVERIFY(f.resize(size));
        f.close();

        Player p(0);
        QList<SafetyOperatingStatus> statuses;
        QObject::connect(&p.widget, &LogPlayerWidget::measurementAvailable, &p.widget,
            [&statuses](MeasurementResponse, SafetyOperatingStatus status) { statuses << status; });
        QVERIFY(p.widget.openFile(file));
        QVERIFY(p.waitStops(1));
        QCOMPARE(p.scans, QList<qint64>({ 0, 1, 2 }));
        for (int n = 0; n < p.responses.size(); ++n) {
            QCOMPARE(p.responses.at(n).distances, scans.at(n).response.distances);
            QCOMPARE(statuses.at(n).areaNumber, scans.at(n).status.areaNumber);
            QCOMPARE(statuses.at(n).ossdStatus1, scans.at(n).status.ossdStatus1);
        }
        // Last does not show the cut record either.
        p.responses.clear();
        QTest::mouseClick(p.last, Qt::LeftButton);
        for (const MeasurementResponse &response : qAsConst(p.responses))
            QVERIFY(response.timestamp < 3);
        // Stepping back to a whole record shows it again.
        p.position->setValue(1);
        QVERIFY(!p.responses.isEmpty());
        QCOMPARE(p.responses.last().distances, scans.at(1).response.distances);
    }

    void lastDisablesPlayUntilMovedBack()
    {
        Player p(200);
        QVERIFY(p.widget.openFile(m_long));
        QTRY_VERIFY(p.pause->isEnabled());
        QTest::mouseClick(p.last, Qt::LeftButton);
        QCOMPARE(p.scans.last(), longLast);
        QVERIFY(!p.play->isEnabled());
        QTRY_COMPARE(p.slider->value(), int(longLast));
        QVERIFY(!p.play->isEnabled());
        QTRY_VERIFY(!p.pause->isEnabled());
        p.position->setValue(2);
        QCOMPARE(p.scans.last(), qint64(2));
        QVERIFY(p.play->isEnabled());
    }

    // Last during playback shows the last record, and its time: what the stopped replay had
    // sent before is handed out first, never after it.
    void lastShowsTheLastRecord()
    {
        // Outlives the player, whose replay thread releases it.
        QSemaphore sent;
        Player p(1000);
        countSentRecords(p.widget, sent);
        QVERIFY(p.widget.openFile(m_paced));
        // The replay has sent its first record; the test's thread has not taken it yet.
        QVERIFY(sent.tryAcquire(1, TestWaits::eventMs));
        QTest::mouseClick(p.last, Qt::LeftButton);
        QTRY_VERIFY(!p.pause->isEnabled());
        QCoreApplication::processEvents();
        QVERIFY(!p.scans.isEmpty());
        QCOMPARE(p.scans.last(), pacedLast);
        QCOMPARE(p.widget.findChild<QLabel *>(QStringLiteral("logTime"))->text(),
            numberedScan(int(pacedLast)).response.logTime);
        QCOMPARE(p.slider->value(), int(pacedLast));
        QCOMPARE(p.position->value(), int(pacedLast));
    }

    void pauseShowsTheNextRecord()
    {
        // A second between records: the pause comes long before the replay could reach the end.
        Player p(1000);
        QVERIFY(p.widget.openFile(m_paced));
        QTRY_VERIFY(!p.scans.isEmpty());
        QTest::mouseClick(p.pause, Qt::LeftButton);
        // What the replay had sent comes first, in order, then the record after it; a busy
        // machine may have let the replay send more than the first one.
        const QList<qint64> shown = p.scans;
        QVERIFY2(shown.size() >= 2 && shown.size() < pacedCount, qPrintable(QString::number(shown.size())));
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown.at(i), qint64(i));
        QVERIFY(p.play->isEnabled());
        QTRY_VERIFY(!p.pause->isEnabled());
        QCOMPARE(p.slider->value(), int(shown.last()));
        // Nothing of the paused replay arrives after the record shown.
        QCoreApplication::processEvents();
        QCOMPARE(p.scans, shown);
        // Play goes on from there.
        p.widget.setReplayInterval(0);
        QTest::mouseClick(p.play, Qt::LeftButton);
        QTRY_COMPARE(p.scans.last(), pacedLast);
        for (int i = 0; i < p.scans.size(); ++i)
            QCOMPARE(p.scans.at(i), qint64(i));
    }

    // First during playback shows the first record and plays on from there.
    void firstDuringPlaybackPlaysOnFromTheStart()
    {
        Player p(150);
        QVERIFY(p.widget.openFile(m_long));
        QTRY_VERIFY(p.scans.size() >= 3);
        QTest::mouseClick(p.first, Qt::LeftButton);
        QCOMPARE(p.scans.last(), qint64(0));
        const int shownFirst = p.scans.size() - 1;
        QTRY_VERIFY(p.starts >= 2);
        QTRY_VERIFY(p.scans.size() >= shownFirst + 3);
        QCOMPARE(p.scans.mid(shownFirst, 3), QList<qint64>({ 0, 1, 2 }));
    }

    void sliderDragStepsAndResumes()
    {
        Player p(150);
        QVERIFY(p.widget.openFile(m_long));
        QTRY_VERIFY(!p.scans.isEmpty());
        QTest::mousePress(p.slider, Qt::LeftButton, Qt::NoModifier, p.handleCentre());
        QVERIFY(p.slider->isSliderDown());
        QTRY_VERIFY(p.stops >= 1);
        const int before = p.scans.size();
        p.slider->setValue(3);
        p.slider->setValue(2);
        QCOMPARE(p.scans.mid(before), QList<qint64>({ 3, 2 }));
        QTest::mouseRelease(p.slider, Qt::LeftButton, Qt::NoModifier, p.handleCentre());
        QTRY_VERIFY(p.starts >= 2);
        // Playback goes on after the record shown last.
        QTRY_VERIFY(p.scans.lastIndexOf(4) > p.scans.lastIndexOf(2));
        const int two = p.scans.lastIndexOf(2);
        QVERIFY(two >= 0 && two + 1 < p.scans.size());
        QVERIFY(p.scans.at(two + 1) == 2 || p.scans.at(two + 1) == 3);
    }

    void hiddenPageMovesToLast()
    {
        Player p(300);
        QVERIFY(p.widget.openFile(m_long));
        QTRY_VERIFY(!p.scans.isEmpty());
        p.widget.hide();
        QTRY_COMPARE(p.scans.last(), longLast);
        QTRY_COMPARE(p.slider->value(), int(longLast));
        QVERIFY(!p.play->isEnabled());
        QTRY_VERIFY(!p.pause->isEnabled());
    }

    // Leaving the page during playback ends on the last record: what the stopped replay had
    // sent before comes first, never after it.
    void leftPageEndsOnTheLastRecord_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("hidden") << false;
        QTest::newRow("closed") << true;
    }

    void leftPageEndsOnTheLastRecord()
    {
        QFETCH(bool, closed);
        // Outlives the player, whose replay thread releases it.
        QSemaphore sent;
        Player p(1000);
        countSentRecords(p.widget, sent);
        QVERIFY(p.widget.openFile(m_paced));
        // The replay has sent its first record; the test's thread has not taken it yet.
        QVERIFY(sent.tryAcquire(1, TestWaits::eventMs));
        if (closed)
            p.widget.close();
        else
            p.widget.hide();
        QTRY_VERIFY(!p.scans.isEmpty() && p.scans.last() == pacedLast);
        // Nothing of the stopped replay arrives after it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(p.scans.last(), pacedLast);
        QCOMPARE(p.scans.first(), qint64(0));
        QCOMPARE(p.widget.findChild<QLabel *>(QStringLiteral("logTime"))->text(),
            numberedScan(int(pacedLast)).response.logTime);
        QCOMPARE(p.slider->value(), int(pacedLast));
        QCOMPARE(p.position->value(), int(pacedLast));
        QVERIFY(!p.play->isEnabled());
    }

    void damagedFileIsRefused()
    {
        const QString file = path(QStringLiteral("damaged.nvb"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a measurement\n");
        f.close();
        Player p(0);
        QTest::mouseClick(p.open, Qt::LeftButton);
        QVERIFY(!p.open->isEnabled());
        QVERIFY(!p.widget.openFile(file));
        QCOMPARE(p.prompts.messages.size(), 1);
        QCOMPARE(p.prompts.messages.first().text, QStringLiteral("Measurement file could not be opened."));
        QCOMPARE(p.prompts.messages.first().icon, QMessageBox::Warning);
        QVERIFY(!p.open->isEnabled());
        QVERIFY(!p.play->isEnabled());
        p.widget.enableOpenButton();
        QVERIFY(p.open->isEnabled());
    }

    void openButtonAsksTheWindow()
    {
        Player p(0);
        QSignalSpy asked(&p.widget, &LogPlayerWidget::measurementFileOpened);
        QTest::mouseClick(p.open, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QVERIFY(!p.open->isEnabled());
        // The window refused (scanner still connected): the button comes back.
        p.widget.enableOpenButton();
        QVERIFY(p.open->isEnabled());
    }

    void plausibility_data()
    {
        QTest::addColumn<int>("errorDistances");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("9 999 error distances") << 9999 << true;
        QTest::newRow("10 000 error distances") << 10000 << false;
    }

    void plausibility()
    {
        QFETCH(int, errorDistances);
        QFETCH(bool, plausible);
        SafetyLogData scan = numberedScan(0, 12000);
        for (int i = 0; i < errorDistances; ++i)
            scan.response.distances[i] = i % 2 ? 1048575 : 2000000;
        // Just below the limit does not count.
        scan.response.distances[errorDistances] = 1048574;
        const QString file = path(QStringLiteral("plausible%1.nvb").arg(errorDistances));
        QVERIFY(LogTestSupport::recordFile(file, { scan }));
        Player p(0);
        p.widget.setErrDistThreshold(10000);
        p.widget.setErrDistLimit(1048575);
        QVERIFY(p.widget.openFile(file));
        QVERIFY(p.waitStops(1));
        QCOMPARE(p.plausible, QList<bool>({ plausible }));
    }

    void headerRelays()
    {
        Player p(0);
        QStringList seen;
        connect(&p.widget, &LogPlayerWidget::sensorModelNameChanged, this,
            [&seen](const QString &name) { seen << QStringLiteral("model ") + name; });
        connect(&p.widget, &LogPlayerWidget::versionTypeNameChanged, this,
            [&seen](const QString &name) { seen << QStringLiteral("version ") + name; });
        connect(&p.widget, &LogPlayerWidget::serialNumberChanged, this,
            [&seen](const QString &serial) { seen << QStringLiteral("serial ") + serial; });
        connect(&p.widget, &LogPlayerWidget::allAreasReady, this,
            [&seen](const QVector<QSharedPointer<AreaObject>> &) { seen << QStringLiteral("areas"); });
        connect(&p.widget, &LogPlayerWidget::sensorSettingsReady, this,
            [&seen](SafetyData::SafetySensorSettings *settings) {
                seen << (settings ? QStringLiteral("settings") : QStringLiteral("null settings"));
            });
        QVERIFY(p.widget.openFile(m_five));
        QCOMPARE(seen, QStringList({ "model RV-P", "version 2.4", "serial SN-5", "areas", "settings" }));
        QCOMPARE(p.widget.findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), m_five);
    }

    void stopButtonResets()
    {
        Player p(200);
        QVERIFY(p.widget.openFile(m_five));
        QTRY_VERIFY(p.stop->isEnabled());
        QSignalSpy stopSignal(&p.widget, &LogPlayerWidget::stopButtonTriggered);
        QTest::mouseClick(p.stop, Qt::LeftButton);
        QCOMPARE(stopSignal.count(), 1);
        QVERIFY(p.open->isEnabled());
        QVERIFY(!p.pause->isEnabled());
        p.widget.stopReplay();
        QVERIFY(!p.play->isEnabled());
        QCOMPARE(p.slider->maximum(), 0);
        QVERIFY(!p.widget.findChild<MeasurementManager *>()->isFileOpen(MeasurementManager::ReplayFile));
    }

    // Stop during playback, far from the last record: Play is offered again.
    void stopDuringPlaybackOffersPlay()
    {
        Player p(150);
        QVERIFY(p.widget.openFile(m_long));
        QTRY_VERIFY(p.stop->isEnabled());
        QVERIFY(!p.play->isEnabled());
        QTest::mouseClick(p.stop, Qt::LeftButton);
        // The position is that of the last record shown.
        QVERIFY(!p.scans.isEmpty());
        QCOMPARE(qint64(p.slider->value()), p.scans.last());
        QCOMPARE(qint64(p.position->value()), p.scans.last());
        QVERIFY(p.slider->value() < p.slider->maximum());
        QVERIFY(p.play->isEnabled());
        QVERIFY(!p.pause->isEnabled());
    }

    // Stop during playback: every record the stopped replay had sent is handed out before the
    // page reports the stop, on which the monitor clears its view and lets the replay go; none
    // arrives after that.
    void stopHandsOutWhatWasSentFirst()
    {
        // Both outlive the player, whose replay thread counts on them.
        QSemaphore sent;
        std::atomic_int sentCount{ 0 };
        Player p(1000);
        QObject::connect(&p.widget, &LogPlayerWidget::measurementAvailable, &p.widget,
            [&sent, &sentCount](MeasurementResponse, SafetyOperatingStatus) {
                ++sentCount;
                sent.release();
            },
            Qt::DirectConnection);
        int shownAtStop = -1;
        QObject::connect(&p.widget, &LogPlayerWidget::stopButtonTriggered, &p.widget, [&p, &shownAtStop] {
            shownAtStop = p.scans.size();
            p.widget.stopReplay();
        });
        QVERIFY(p.widget.openFile(m_paced));
        QTRY_VERIFY(p.stop->isEnabled());
        // One more record sent while the test's thread hands nothing out: it is still queued
        // when Stop is pressed.
        sent.acquire(sent.available());
        QVERIFY(sent.tryAcquire(1, TestWaits::eventMs));
        QTest::mouseClick(p.stop, Qt::LeftButton);
        QCOMPARE(shownAtStop, sentCount.load());
        const QList<qint64> shown = p.scans;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(p.scans, shown);
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown.at(i), qint64(i));
    }

    // A replay let go (a scanner connected) before the replay thread's reports of its start and
    // progress were handed out: those reports change nothing afterwards, the controls stay reset.
    void stopReplayBeforeTheThreadsReportsArrive()
    {
        Player p(0);
        QVERIFY(p.widget.openFile(m_five));
        // No event is handed out between the open and the stop: the thread's start report is
        // still queued when the controls are reset.
        p.widget.stopReplay();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(p.open->isEnabled());
        for (QToolButton *button : {p.play, p.pause, p.stop})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QCOMPARE(p.widget.findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), QString());
        QCOMPARE(p.widget.findChild<QLabel *>(QStringLiteral("logTime"))->text(), QString());
        QCOMPARE(p.slider->maximum(), 0);
    }

    // Both pages go while their threads run: the replay stops, the recording is written out.
    void teardownWhileRunning()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        const QString recorded = path(QStringLiteral("teardown-both.nvb"));
        {
            ScriptedPrompts prompts;
            // The recorder receives from the player's thread: it is made first so that it goes
            // last, after the player's thread, also when a check below ends the test early.
            auto recorder = std::make_unique<LogRecorderWidget>();
            auto player = std::make_unique<LogPlayerWidget>();
            player->setReplayInterval(50);
            recorder->setSensor(h.sensor.get());
            recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(1000);
            connect(player.get(), &LogPlayerWidget::measurementAvailable, recorder.get(),
                [&recorder](MeasurementResponse response, SafetyOperatingStatus status) {
                    recorder->addData(SafetyLogData(response, status));
                });
            prompts.fileAnswers << recorded;
            QTest::mouseClick(recorder->findChild<QPushButton *>(QStringLiteral("recordStartButton")), Qt::LeftButton);
            QTRY_VERIFY(recorder->isRecording());
            QVERIFY(player->openFile(m_five));
            QTRY_VERIFY(player->findChild<QSlider *>()->value() >= 1);
            player.reset();
            recorder.reset();
        }
        h.sensor->pauseMeasurement();
        bool opened = false;
        const QList<SafetyLogData> records = LogTestSupport::readFile(recorded, &opened);
        QVERIFY(opened);
        QVERIFY(!records.isEmpty());
    }
};

QTEST_MAIN(TestLogPlayerWidget)
#include "tst_logplayerwidget.moc"
