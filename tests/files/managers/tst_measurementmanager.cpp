/*
 * Exercises MeasurementManager through real files: scans are recorded into .nvb files in a
 * temporary folder, opened again for replay, and compared with what was written. Expected data is
 * computed, not stored: scanNumber() derives a scan from its number and describe() turns it into
 * text, for the written and the replayed side alike. Replays are opened through openGuarded(),
 * because open() lets events run while it waits, and are read through readAll(). The tests share
 * the folder but keep their managers to themselves. Two later tests write from a second thread,
 * which has to end before the test function's locals go away.
 */
#include <QtTest>

#include "areatablefixture.h"
#include "files/managers/measurementmanager.h"
#include "files/measurement/safetymeasurefile05.h"
#include "handletestsupport.h"
#include "model/regions/abstractregionobject.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "projectfilefixture.h"
#include "sensor/scan/safetylogdata.h"

#include <QMutex>
#include <QQueue>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <functional>

using SafetyData::SafetyOperatingStatus;

namespace {

// Gives one flag per character in text order, '1' being true and any other character false, so
// "10" becomes {true, false}. An empty text gives an empty list; the pointer itself must not be
// null, since the loop reads through it at once.
QList<bool> bitList(const char *pattern)
{
    QList<bool> list;
    for (const char *c = pattern; *c; ++c)
        list.append(*c == '1');
    return list;
}

// A scan whose every value follows from n.
SafetyLogData scanNumber(int n, int steps = 1081)
{
    // The same n gives the same scan on every call, so a test can compute the expected scan again
    // instead of keeping it. For n = 3 the distances start at 1021, the area is 3, the error
    // status is 1 and the last error number is 67.
    SafetyLogData log;
    // With steps = 0 both lists stay empty while the status is still filled; writeResults() uses
    // this as the scan without distances.
    for (int step = 0; step < steps; ++step) {
        // Neighbouring scans differ by 7 at every step: step 0 holds 1000 in scan 0 and 1007 in
        // scan 1. A record read from the wrong position therefore differs in its distances too.
        log.response.distances.append(1000 + n * 7 + step);
        // The remainder keeps the intensities within 0 to 4095, whatever n and step are.
        log.response.intensities.append((n + step) % 4096);
    }
    // The base does not fit in 32 bits, so a timestamp shortened on its way through the file would
    // come back different. Each scan is 30 later than the one before.
    log.response.timestamp = 5000000000LL + n * 30;
    // Seconds and milliseconds are padded with zeros to a fixed width: n = 3 ends in 03.090. The
    // milliseconds wrap without carrying into the seconds, so n = 40 ends in 40.200.
    log.response.logTime = QStringLiteral("2026-12-13 08:00:%1.%2")
                               .arg(n % 60, 2, 10, QLatin1Char('0'))
                               .arg(n * 30 % 1000, 3, 10, QLatin1Char('0'));
    SafetyOperatingStatus &s = log.status;
    s.operationMode = 1;
    s.areaNumber = n % 16;
    s.errorStatus = n % 2;
    s.lastErrorNumber = 64 + n;
    // Odd scans get "10" and even ones "01", so two flags stored in swapped order would show up in
    // every scan.
    s.ossdStatus1 = bitList(n % 2 ? "10" : "01");
    s.ossdStatus2 = bitList("11");
    s.warningStatus1 = bitList("01");
    s.warningStatus2 = bitList("10");
    s.mutingStateOssd = bitList("00");
    s.resetRequest = bitList("10");
    s.patternNumber = n % 8;
    // Only the last of the eight entries carries n, which is enough to tell the detection steps of
    // two scans apart.
    s.detectionStep = { { 10, 20, 30, 40, 50, 60, 70, n } };
    return log;
}

// The reverse of bitList(): {true, false} becomes "10". The length of the text is the length of
// the list, so a lost or added flag shows as well.
QString bits(const QList<bool> &list)
{
    QString text;
    for (bool b : list)
        text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The stored values of a scan, as one text, so that a difference shows where it is.
QString describe(const MeasurementResponse &r, const SafetyOperatingStatus &s)
{
    // Operation mode, muting state and reset request are set by scanNumber() but do not enter this
    // text, so two equal texts say nothing about those three.
    QStringList d;
    for (int v : r.distances)
        d << QString::number(v);
    QStringList i;
    for (int v : r.intensities)
        i << QString::number(v);
    QStringList steps;
    for (int v : s.detectionStep)
        steps << QString::number(v);
    // The six single arg() calls fill %1 to %6 one after the other, each taking the lowest marker
    // left. The last call replaces %7 to %13 in one pass. The arguments must therefore stay in the
    // order of the markers.
    return QStringLiteral("t=%1 log=%2 area=%3 err=%4/%5 pat=%6 ossd=%7/%8 warn=%9/%10 steps=%11 d=%12 i=%13")
        .arg(r.timestamp)
        .arg(r.logTime)
        .arg(s.areaNumber)
        .arg(s.errorStatus)
        .arg(s.lastErrorNumber)
        .arg(s.patternNumber)
        .arg(bits(s.ossdStatus1), bits(s.ossdStatus2), bits(s.warningStatus1), bits(s.warningStatus2),
            steps.join(QLatin1Char(',')), d.join(QLatin1Char(',')), i.join(QLatin1Char(',')));
}

// Runs open() with a watchdog: a count that never comes fails instead of hanging.
bool openGuarded(MeasurementManager &manager, const QString &path, bool *timedOut)
{
    // Declared before the timer whose handler writes to it, so it outlives that timer. The result
    // of open() is passed on unchanged and the timeout is reported apart from it, which is why
    // callers check both; timedOut must not be null.
    bool expired = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&expired] {
        expired = true;
        // Leaves every loop running on this thread, the nested wait included.
        QCoreApplication::exit(0);
    });
    // Ten seconds. The timer can only fire while an event loop runs on this thread, so it ends a
    // wait that handles events, not a call that blocks without them.
    watchdog.start(10000);
    const bool result = manager.open(path, true);
    *timedOut = expired;
    return result;
}

// The records of a replay, read until the manager reports the end (at most limit).
QStringList readAll(MeasurementManager &manager, int limit, QList<int> *indexes = nullptr)
{
    // Reading goes on from the manager's current position, not from the first record. The negative
    // index that ends the loop is added to indexes but gives no record: three records read with
    // limit 5 give the indexes 0, 1, 2, -1 and three texts.
    QStringList records;
    for (int n = 0; n < limit; ++n) {
        // Both are new for each record, so a value the manager did not fill in cannot be mistaken
        // for one left over from the record before.
        MeasurementResponse response;
        SafetyOperatingStatus status;
        const int index = manager.readRecord(&response, &status);
        if (indexes)
            indexes->append(index);
        if (index < 0)
            break;
        records << describe(response, status);
    }
    return records;
}

} // namespace

// Recording scans into measurement files and replaying them.
class TestMeasurementManager : public QObject
{
    Q_OBJECT

private:
    // Holds the files of all tests and is removed with its content when the test object is
    // destroyed. Tests therefore need distinct file names unless they mean to replace a file.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A recording of the numbered scans 0 .. count-1 with the given header texts, by an RVA, whose
    // records keep every status value the scans carry (detection steps included).
    bool recordScans(const QString &file, int count, const QString &modelName = QStringLiteral("RV-T"),
        const QString &serial = QStringLiteral("SN-42"))
    {
        // Fails at the first step that does not go as expected. With count 0 the loop is skipped
        // and the file is closed with its header and no records, as replayWithoutRecords() needs.
        MeasurementManager manager;
        manager.setModelAndVersionType(2, 2);
        manager.setModelName(modelName);
        manager.setVersionName(QStringLiteral("2.4"));
        manager.setSerialNumber(serial);
        if (!manager.startRecording(file, true))
            return false;
        for (int n = 0; n < count; ++n) {
            // writeRecord() returns how many scans the recording holds, so scan 0 must give 1. Any
            // other value means that a scan was refused or not counted.
            if (manager.writeRecord(scanNumber(n)) != n + 1)
                return false;
        }
        return manager.closeFile(MeasurementManager::RecordingFile);
    }

private slots:
    void initTestCase()
    {
        // Every test file lies in this folder. A failure here makes QtTest skip the test
        // functions, instead of letting each fail on its own path.
        QVERIFY(m_dir.isValid());
    }

    void cleanupTestCase()
    {
        // Runs once after the last test function, so the shared instance is not taken away between
        // tests.
        PluginsManager::destroyInstance();
    }

    void recordingHeader()
    {
        const QString file = path(QStringLiteral("header.nvb"));
        MeasurementManager manager;
        // Two different numbers, so that they cannot be confused in the file: 7 is expected under
        // [versionType] and 0 under [model].
        manager.setModelAndVersionType(7, 0);
        manager.setModelName(QStringLiteral("RV-T"));
        manager.setVersionName(QStringLiteral("2.4"));
        manager.setSerialNumber(QStringLiteral("SN-42"));
        QVERIFY(manager.startRecording(file, true));
        QVERIFY(manager.isFileOpen(MeasurementManager::RecordingFile));
        QCOMPARE(manager.savedScanCount(), 0);
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
        QVERIFY(!manager.isFileOpen(MeasurementManager::RecordingFile));

        const QStringList lines = ProjectFileFixture::fileLines(file, true);
        const int start = lines.indexOf(QStringLiteral("[appVersion]"));
        // indexOf() gives -1 for a missing header and 0 for one on the first line. Both fail,
        // since the configuration part has to precede the header.
        QVERIFY(start > 0);
        // Tags and values alternate, and their order is checked along with their content. Steps 0
        // to 1080 make 1081 values, the default length of a scan from scanNumber().
        const QStringList expected = { "[appVersion]", "Ver_3.1.0:Rev_2663", "[model]", "0", "[modelName]", "RV-T",
            "[serialNumber]", "SN-42", "[startStep]", "0", "[endStep]", "1080", "[frontStep]", "540",
            "[minDistance]", "20", "[maxDistance]", "6000", "[totalSteps]", "1440", "[scanMsec]", "30",
            "[captureMode]", "GD_Capture_mode", "[motorSpeed]", "0", "[grouping]", "1", "[versionType]", "7",
            "[versionTypeName]", "2.4", "[detectAreaOnly]", "1" };
        // mid() returns fewer lines if the file ends early, so a cut header fails here too. Lines
        // after the last expected one are not looked at.
        QCOMPARE(lines.mid(start, expected.size()), expected);
        // The configuration part comes first.
        QVERIFY(lines.mid(0, start).join(QLatin1Char('\n')).contains(QStringLiteral("[General]")));
    }

    // The configuration a recording starts with is the one the scanner runs: its settings and
    // its areas, not defaults.
    void recordingKeepsTheConfiguration()
    {
        const QString file = path(QStringLiteral("configuration.nvb"));
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("Operator 7"));
        AreaTableModel recorded;
        AreaTableFixture::setUp(recorded, 2);
        // Only area 1 gets the value 1234, so the checks at the end can tell areas read from the
        // file from untouched ones, and one area from the other.
        AreaTableFixture::fillRegion(*recorded.localArea(1), 0, 1234);
        QVector<QSharedPointer<AreaObject>> areas;
        for (int row = 0; row < recorded.rowCount(); ++row)
            areas << recorded.localArea(row);

        {
            // The recording manager lives in a scope of its own and is gone before the file is
            // read. The settings and the table it was given are declared outside, so they outlive
            // it.
            MeasurementManager manager;
            manager.setModelAndVersionType(7, 0);
            manager.setSensorSettings(&settings);
            manager.setAllAreas(areas);
            QVERIFY(manager.startRecording(file, true));
            QCOMPARE(manager.writeRecord(scanNumber(0)), 1);
            QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
        }
        const QStringList lines = ProjectFileFixture::fileLines(file, true);
        QVERIFY(lines.contains(QStringLiteral("User Name=Operator 7")));

        // A separate table without the 1234, so that value can only reach the replay through the
        // file.
        AreaTableModel replayed;
        AreaTableFixture::setUp(replayed, 2);
        MeasurementManager replay;
        replay.setAreaModel(&replayed);
        QString userName;
        connect(&replay, &MeasurementManager::sensorSettingsChanged, this,
            [&userName](SafetyData::SafetySensorSettings *read) {
                // A null pointer would leave the name empty, and the comparison after the open
                // would fail instead of this handler crashing. The name is copied here, so the
                // pointer is not used after the signal.
                if (read && read->generalSetting())
                    userName = read->generalSetting()->userName();
            });
        QVector<QSharedPointer<AreaObject>> replayedAreas;
        connect(&replay, &MeasurementManager::allAreasChanged, this,
            [&replayedAreas](const QVector<QSharedPointer<AreaObject>> &read) { replayedAreas = read; });
        bool timedOut = false;
        QVERIFY(openGuarded(replay, file, &timedOut));
        QVERIFY(!timedOut);
        QCOMPARE(userName, QStringLiteral("Operator 7"));
        // The areas read back are the replay's (the remote side of the table).
        QCOMPARE(replayedAreas.size(), 2);
        QVERIFY(replayedAreas.at(1)->regionAt(0)->content().contains(QStringLiteral("Points=|1,1234|1,1234|")));
        QVERIFY(!replayedAreas.at(0)->regionAt(0)->content().contains(QStringLiteral("|1,1234|")));
    }

    void writeResults_data()
    {
        // The expected value is what writeRecord() returns: the new count, 0 for a scan without
        // distances, -1 without a recording. The last row fixes which rule wins when both apply:
        // the scan without distances gives 0 even when nothing is being recorded.
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("recording, scan with distances") << true << 1081 << 1;
        QTest::newRow("recording, scan without distances") << true << 0 << 0;
        QTest::newRow("no recording") << false << 1081 << -1;
        QTest::newRow("no recording, scan without distances") << false << 0 << 0;
    }

    void writeResults()
    {
        QFETCH(bool, started);
        QFETCH(int, steps);
        QFETCH(int, expected);
        MeasurementManager manager;
        if (started)
            QVERIFY(manager.startRecording(path(QStringLiteral("results.nvb")), true));
        QCOMPARE(manager.writeRecord(scanNumber(1, steps)), expected);
        // A refused write returns -1, but the count itself never goes below 0.
        QCOMPARE(manager.savedScanCount(), qMax(expected, 0));
        if (started) {
            // Counting goes on from there.
            QCOMPARE(manager.writeRecord(scanNumber(2)), expected + 1);
            // A scan without distances takes no number: the next one is the first, while after a
            // counted scan it is the second.
            QCOMPARE(manager.savedScanCount(), expected + 1);
            QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
            // A write after the close is refused and not counted.
            QCOMPARE(manager.writeRecord(scanNumber(3)), -1);
            QCOMPARE(manager.savedScanCount(), expected + 1);
        }
    }

    void recordingInMissingFolder()
    {
        MeasurementManager manager;
        QList<int> codes;
        connect(&manager, &MeasurementManager::measFileErrorDetected, this,
            [&codes](const FileErrorResponse &response) { codes << response.code; });
        // Neither folder in this path exists, and the last check makes sure that the failed start
        // did not create them.
        QVERIFY(!manager.startRecording(path(QStringLiteral("missing/folder/run.nvb")), true));
        // The user is told the file could not be opened.
        QCOMPARE(codes, QList<int>{ 6 });
        QVERIFY(!manager.isFileOpen(MeasurementManager::RecordingFile));
        // After a failed start the manager behaves as if none had been asked for: the scan has
        // distances, so -1 stands for the missing recording.
        QCOMPARE(manager.writeRecord(scanNumber(0)), -1);
        QCOMPARE(manager.savedScanCount(), 0);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("missing"))));
    }

    void secondStartKeepsTheRecording()
    {
        const QString first = path(QStringLiteral("first.nvb"));
        const QString second = path(QStringLiteral("second.nvb"));
        MeasurementManager manager;
        QVERIFY(manager.startRecording(first, true));
        QCOMPARE(manager.writeRecord(scanNumber(0)), 1);
        // The refused start must not touch the running recording: the next scan gets number 2 in
        // the first file, and the second file is not even created.
        QVERIFY(!manager.startRecording(second, true));
        QCOMPARE(manager.writeRecord(scanNumber(1)), 2);
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
        QVERIFY(!QFileInfo::exists(second));
        // A new recording after the close counts its own scans, from one.
        QVERIFY(manager.startRecording(second, true));
        QCOMPARE(manager.savedScanCount(), 0);
        QCOMPARE(manager.writeRecord(scanNumber(2)), 1);
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));

        MeasurementManager replay;
        bool timedOut = false;
        QVERIFY(openGuarded(replay, first, &timedOut));
        QVERIFY(!timedOut);
        // Scans 0 and 1 only. Scan 2 was written after the close and belongs to the second file.
        QCOMPARE(replay.recordCount(), 2);
    }

    void replayOfThreeRecords()
    {
        const QString file = path(QStringLiteral("three.nvb"));
        QVERIFY(recordScans(file, 3));

        AreaTableModel table;
        AreaTableFixture::setUp(table, 2);
        // A range that differs from the 5300.0 expected after the open, so the check fails if
        // opening leaves the protection regions as they were.
        for (int row = 0; row < table.rowCount(); ++row)
            table.localArea(row)->setProtectionRange(1000.0);

        MeasurementManager manager;
        manager.setAreaModel(&table);
        // One list shared by all handlers, so it records the order of the signals across their
        // kinds and not only that each was sent.
        QStringList order;
        QList<int> progress;
        connect(&manager, &MeasurementManager::sensorModelNameChanged, this,
            [&order](const QString &name) { order << QStringLiteral("model ") + name; });
        connect(&manager, &MeasurementManager::versionTypeNameChanged, this,
            [&order](const QString &name) { order << QStringLiteral("version ") + name; });
        connect(&manager, &MeasurementManager::serialNumberChanged, this,
            [&order](const QString &serial) { order << QStringLiteral("serial ") + serial; });
        connect(&manager, &MeasurementManager::allAreasChanged, this,
            [&order](const QVector<QSharedPointer<AreaObject>> &) { order << QStringLiteral("areas"); });
        connect(&manager, &MeasurementManager::sensorSettingsChanged, this,
            [&order](SafetyData::SafetySensorSettings *settings) {
                order << (settings ? QStringLiteral("settings") : QStringLiteral("no settings"));
            });
        connect(&manager, &MeasurementManager::loadProgress, this, [&progress](int percent, qlonglong) {
            progress << percent;
        });
        QSignalSpy errors(&manager, &MeasurementManager::measFileErrorDetected);

        bool timedOut = false;
        QVERIFY(openGuarded(manager, file, &timedOut));
        QVERIFY(!timedOut);
        // Areas come after the texts and settings last. movesWhileOpeningLeaveTheFileAlone()
        // depends on the settings closing this sequence.
        QCOMPARE(order, QStringList({ "model RV-T", "version 2.4", "serial SN-42", "areas", "settings" }));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), 100);
        QCOMPARE(manager.recordCount(), 3);
        // Opening and indexing must not use up a record: the first read after an open gives record
        // 0.
        QCOMPARE(manager.currentRecord(), 0);
        // The same front, total, first and last step that recordingHeader() expects in the file,
        // here after being read back.
        QCOMPARE(manager.converter(), Converter(540, 1440, 0, 1080));
        QVERIFY(manager.isFileOpen(MeasurementManager::ReplayFile));
        QCOMPARE(errors.count(), 0);
        // Protection regions of every local area were given the replay's range; warnings kept theirs.
        for (int row = 1; row < table.rowCount(); ++row) {
            const QSharedPointer<AreaObject> area = table.localArea(row);
            QCOMPARE(area->regionAt(0)->maxRange(), 5300.0);
        }

        QList<int> indexes;
        const QStringList records = readAll(manager, 5, &indexes);
        // The limit of 5 is not reached; the -1 after the third record ends the reading.
        QCOMPARE(indexes, QList<int>({ 0, 1, 2, -1 }));
        QStringList expected;
        for (int n = 0; n < 3; ++n)
            expected << describe(scanNumber(n).response, scanNumber(n).status);
        QCOMPARE(records, expected);

        // Seeking moves the reading position.
        QCOMPARE(manager.seekRecord(2), 2);
        // The reader had already run past the last record, so this also shows that a seek makes a
        // finished replay readable again. From record 2 only one record is left.
        QCOMPARE(readAll(manager, 5), expected.mid(2));
        QCOMPARE(manager.seekRecord(0), 0);
        QCOMPARE(readAll(manager, 1), expected.mid(0, 1));
        QVERIFY(manager.closeFile(MeasurementManager::ReplayFile));
        QVERIFY(!manager.isFileOpen(MeasurementManager::ReplayFile));
    }

    // A recording stopped before its first scan is replayed as a file without records.
    void replayWithoutRecords()
    {
        const QString file = path(QStringLiteral("empty.nvb"));
        QVERIFY(recordScans(file, 0));
        MeasurementManager manager;
        bool timedOut = false;
        QVERIFY(openGuarded(manager, file, &timedOut));
        QVERIFY(!timedOut);
        QVERIFY(manager.isFileOpen(MeasurementManager::ReplayFile));
        // An open file with no records is a valid state: the open succeeds, the count is 0, and
        // the first read already reports the end.
        QCOMPARE(manager.recordCount(), 0);
        QCOMPARE(readAll(manager, 2), QStringList());
    }

    void headerWithoutTexts()
    {
        const QString file = path(QStringLiteral("anonymous.nvb"));
        QVERIFY(recordScans(file, 1, QString(), QString()));
        MeasurementManager manager;
        QStringList order;
        connect(&manager, &MeasurementManager::sensorModelNameChanged, this,
            [&order](const QString &) { order << QStringLiteral("model"); });
        connect(&manager, &MeasurementManager::serialNumberChanged, this,
            [&order](const QString &) { order << QStringLiteral("serial"); });
        connect(&manager, &MeasurementManager::versionTypeNameChanged, this,
            [&order](const QString &) { order << QStringLiteral("version"); });
        connect(&manager, &MeasurementManager::allAreasChanged, this,
            [&order](const QVector<QSharedPointer<AreaObject>> &) { order << QStringLiteral("areas"); });
        connect(&manager, &MeasurementManager::sensorSettingsChanged, this,
            [&order](SafetyData::SafetySensorSettings *) { order << QStringLiteral("settings"); });
        bool timedOut = false;
        QVERIFY(openGuarded(manager, file, &timedOut));
        QVERIFY(!timedOut);
        // Empty texts are not announced at all, while the version name, which recordScans() always
        // sets, still is. Listeners therefore get no signal with an empty model name or serial
        // number.
        QCOMPARE(order, QStringList({ "version", "areas", "settings" }));
        QCOMPARE(manager.recordCount(), 1);
    }

    void sidesAndSeekWithoutFile_data()
    {
        // None of these values is the recording side, as the test expects each to be closed while
        // a recording runs. No replay is open either.
        QTest::addColumn<int>("side");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }

    void sidesAndSeekWithoutFile()
    {
        QFETCH(int, side);
        MeasurementManager manager;
        QVERIFY(manager.startRecording(path(QStringLiteral("sides.nvb")), true));
        QVERIFY(!manager.isFileOpen(side));
        QVERIFY(!manager.closeFile(side));
        // The recording stays open whatever other side was closed.
        QVERIFY(manager.isFileOpen(MeasurementManager::RecordingFile));
        // Seeking concerns the replay only, so an open recording does not make position 0 valid.
        QCOMPARE(manager.seekRecord(0), -1);
        QCOMPARE(manager.errorString(), QStringLiteral("Target position is out of range."));
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
    }

    void failedOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The codes the user is told of: a file that does not open (6), a header that does not
        // read (2); a name that is no measurement file is refused without a report.
        QTest::addColumn<QList<int>>("reported");
        // Empty content stands for a file that is not created at all, see the check in
        // failedOpens().
        QTest::newRow("missing file") << "absent.nvb" << QByteArray() << QList<int>{ 6 };
        // The content starts like a real header, so the refusal here comes from the file name.
        QTest::newRow("suffix no measurement kind") << "scan.txt" << QByteArray("[appVersion]\n") << QList<int>{};
        QTest::newRow("damaged: no header") << "damaged.nvb" << QByteArray("[General]\nUser Name=x\n")
                                            << QList<int>{ 2 };
    }

    void failedOpens()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, reported);
        if (!content.isEmpty())
            ProjectFileFixture::writeBytes(path(name), content);
        MeasurementManager manager;
        QList<int> codes;
        connect(&manager, &MeasurementManager::measFileErrorDetected, this,
            [&codes](const FileErrorResponse &response) { codes << response.code; });
        bool timedOut = false;
        QVERIFY(!openGuarded(manager, path(name), &timedOut));
        QVERIFY(!timedOut);
        // Comparing the whole list also fixes the number of reports: a single failure must not be
        // announced twice.
        QCOMPARE(codes, reported);
        QVERIFY(!manager.isFileOpen(MeasurementManager::ReplayFile));
        QCOMPARE(manager.recordCount(), 0);
        QCOMPARE(manager.seekRecord(0), -1);
        // A failed open leaves nothing behind that fails the next one.
        const QString good = path(QStringLiteral("afterFailed.nvb"));
        // Each data row records this same name again, and the count of 2 below holds only if a new
        // recording replaces the old content.
        QVERIFY(recordScans(good, 2));
        QVERIFY(openGuarded(manager, good, &timedOut));
        QVERIFY(!timedOut);
        QCOMPARE(manager.recordCount(), 2);
        QVERIFY(manager.closeFile(MeasurementManager::ReplayFile));
    }

    void reopeningReplacesTheReplay()
    {
        const QString three = path(QStringLiteral("reopen3.nvb"));
        const QString five = path(QStringLiteral("reopen5.nvb"));
        QVERIFY(recordScans(three, 3));
        QVERIFY(recordScans(five, 5, QStringLiteral("RV-5")));
        MeasurementManager manager;
        bool timedOut = false;
        QVERIFY(openGuarded(manager, three, &timedOut));
        QCOMPARE(readAll(manager, 2).size(), 2);
        // The current record is the one to be read next: after reading records 0 and 1 it is 2.
        QCOMPARE(manager.currentRecord(), 2);
        // Created after the first open, so it counts only what the second open announces.
        QSignalSpy names(&manager, &MeasurementManager::sensorModelNameChanged);
        QVERIFY(openGuarded(manager, five, &timedOut));
        QVERIFY(!timedOut);
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.first().first().toString(), QStringLiteral("RV-5"));
        QCOMPARE(manager.recordCount(), 5);
        // The position 2 left from the first file must not carry over to the new one.
        QCOMPARE(manager.currentRecord(), 0);
        QStringList expected;
        for (int n = 0; n < 5; ++n)
            expected << describe(scanNumber(n).response, scanNumber(n).status);
        QCOMPARE(readAll(manager, 10), expected);
        // A failed reopen leaves no replay behind.
        QVERIFY(!openGuarded(manager, path(QStringLiteral("absent.nvb")), &timedOut));
        QVERIFY(!manager.isFileOpen(MeasurementManager::ReplayFile));
        QCOMPARE(manager.recordCount(), 0);
    }

    // A read or a seek asked for while a second file is opened (the user's input is handled while
    // its configuration is read and while its records are indexed) leaves that file alone: it
    // reads no record from it, at the positions of the first file or beside the configuration.
    void movesWhileOpeningLeaveTheFileAlone_data()
    {
        QTest::addColumn<bool>("whileIndexing");
        QTest::newRow("while the configuration is read") << false;
        QTest::newRow("while the records are indexed") << true;
    }

    void movesWhileOpeningLeaveTheFileAlone()
    {
        QFETCH(bool, whileIndexing);
        const QString first = path(QStringLiteral("moveFirst.nvb"));
        const QString second = path(QStringLiteral("moveSecond.nvb"));
        QVERIFY(recordScans(first, 5));
        QVERIFY(recordScans(second, 3, QStringLiteral("RV-5")));
        MeasurementManager manager;
        bool timedOut = false;
        QVERIFY(openGuarded(manager, first, &timedOut));
        QCOMPARE(manager.recordCount(), 5);

        // Every thread of the pool waits until the moves are made, so the second file's index
        // cannot be built before them.
        QThreadPool *pool = QThreadPool::globalInstance();
        // One blocking task per thread the pool may run, so no thread is free for other work until
        // the semaphore is released.
        const int threads = pool->maxThreadCount();
        QSemaphore poolReleased;
        for (int i = 0; i < threads; ++i)
            pool->start([&poolReleased] { poolReleased.acquire(); });
        // The pool is released either by the move or, if a check fails before it, by the guard.
        // The flag keeps this to one permit per waiting task, however often the function is
        // called.
        bool released = false;
        auto releasePool = [&] {
            if (!released)
                poolReleased.release(threads);
            released = true;
        };
        // A failed check returns from the function at once. Without this guard the pool threads
        // would stay blocked, and later tests that need the pool would stall.
        const auto guard = qScopeGuard(releasePool);

        // Every start value is the opposite of what the checks expect, so a move that never ran
        // cannot pass for one that was refused.
        int seekResult = 0;
        int readResult = 0;
        int readDistances = -1;
        bool moved = false;
        bool reopened = true;
        const auto move = [&] {
            moved = true;
            // An open asked for meanwhile is refused, never reported done.
            reopened = manager.open(first, true);
            // Record 1 exists in both files, so the refusal comes from the open in progress and
            // not from the range.
            seekResult = manager.seekRecord(1);
            MeasurementResponse response;
            SafetyOperatingStatus status;
            readResult = manager.readRecord(&response, &status);
            readDistances = response.distances.size();
            // Comes last because the index can be built from here on. If it were left out, the
            // open in the indexing row would wait until the watchdog ends it.
            releasePool();
        };
        // Stays empty in the row that uses only the timer; disconnecting an empty connection does
        // nothing.
        QMetaObject::Connection onSettings;
        if (whileIndexing) {
            // The settings are announced last before the index is asked for: the move comes
            // while open() waits for the count.
            onSettings = connect(&manager, &MeasurementManager::sensorSettingsChanged, this,
                [&move] { QTimer::singleShot(0, move); });
        } else {
            // Handled by the first events open() lets run, after the header is read.
            QTimer::singleShot(0, move);
        }
        QVERIFY(openGuarded(manager, second, &timedOut));
        // The handler refers to the local move, which is destroyed before the manager, so the
        // connection must not outlast this point.
        disconnect(onSettings);
        QVERIFY(!timedOut);
        QVERIFY(moved);
        QVERIFY(!reopened);
        QCOMPARE(seekResult, -1);
        QCOMPARE(readResult, -1);
        // The refused read left the response empty; the start value of -1 shows that it was really
        // looked at.
        QCOMPARE(readDistances, 0);

        // The second file replays from its first record.
        QCOMPARE(manager.recordCount(), 3);
        QCOMPARE(manager.currentRecord(), 0);
        QStringList expected;
        for (int n = 0; n < 3; ++n)
            expected << describe(scanNumber(n).response, scanNumber(n).status);
        QCOMPARE(readAll(manager, 10), expected);
    }

    void recordsAndReplaysAtOnce()
    {
        const QString source = path(QStringLiteral("source.nvb"));
        const QString target = path(QStringLiteral("target.nvb"));
        QVERIFY(recordScans(source, 4));
        MeasurementManager manager;
        bool timedOut = false;
        QVERIFY(openGuarded(manager, source, &timedOut));
        manager.setModelAndVersionType(2, 2);
        QVERIFY(manager.startRecording(target, true));
        // Every replayed scan goes into the new recording.
        for (int n = 0; n < 4; ++n) {
            // One object carries the scan from the replay to the recording. Reading returns the
            // record's index, starting at 0, and writing returns the count, starting at 1, hence n
            // and n + 1.
            SafetyLogData log;
            QCOMPARE(manager.readRecord(&log.response, &log.status), n);
            QCOMPARE(manager.writeRecord(log), n + 1);
        }
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
        // The two sides are independent: closing the recording leaves the replay open.
        QVERIFY(manager.isFileOpen(MeasurementManager::ReplayFile));

        MeasurementManager copy;
        QVERIFY(openGuarded(copy, target, &timedOut));
        QStringList expected;
        for (int n = 0; n < 4; ++n)
            expected << describe(scanNumber(n).response, scanNumber(n).status);
        QCOMPARE(readAll(copy, 10), expected);
    }

    // Live scans of the emulated scanner, queued by the GUI thread and written by a writer
    // thread as the recorders do; read back they equal what was queued.
    void recordsLiveScans()
    {
        HandleOnEmulator h(EmulatorModel::RV, 7, false);
        QVERIFY(h.ready);
        const QString file = path(QStringLiteral("live.nvb"));
        MeasurementManager manager;
        manager.setModelAndVersionType(7, 0);
        QVERIFY(manager.startRecording(file, true));

        // Guards the queue alone, the only container both threads touch. The texts in queued are
        // used by this thread only, and the two shared values are atomic.
        QMutex queueMutex;
        QQueue<SafetyLogData> queue;
        std::atomic<bool> stop{ false };
        std::atomic<int> lastResult{ 0 };
        QStringList queued;
        QElapsedTimer clock;
        clock.start();
        // The context object makes the handler run on the test's thread even if the signal comes
        // from another one. The scan is taken by value because its times are replaced before it is
        // described and queued, so the text matches what the writer gets.
        const QMetaObject::Connection queueing = connect(h.sensor.get(), &SafetySensor::measurmentReady, this, [&](SafetyLogData log) {
            log.response.timestamp = clock.elapsed();
            log.response.logTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            queued << describe(log.response, log.status);
            const QMutexLocker locker(&queueMutex);
            queue.enqueue(log);
        });
        std::unique_ptr<QThread> writer(QThread::create([&] {
            while (true) {
                SafetyLogData log;
                bool have = false;
                {
                    // The lock is held just long enough to take one scan out. Writing to the file
                    // happens after it is released, so queueing does not wait for the disk.
                    const QMutexLocker locker(&queueMutex);
                    if (!queue.isEmpty()) {
                        log = queue.dequeue();
                        have = true;
                    }
                }
                // stop is looked at only when the queue was found empty, so every scan queued
                // before the stop is written before the thread ends.
                if (have)
                    lastResult = manager.writeRecord(log);
                else if (stop)
                    break;
                else
                    QThread::msleep(1);
            }
        }));
        writer->start();
        // A failed check leaves this function early: the scans stop reaching its locals and the
        // writer ends first.
        const auto endWriter = qScopeGuard([&] {
            // Runs before the thread object is deleted, because deleting a running QThread
            // crashes. When the test has gone through, the writer has already ended and these
            // steps change nothing.
            QObject::disconnect(queueing);
            stop = true;
            writer->wait();
        });
        h.sensor->startMeasurement();
        QTRY_VERIFY_WITH_TIMEOUT(queued.size() >= 10, TestWaits::eventMs);
        h.sensor->pauseMeasurement();
        QSignalSpy stopped(h.sensor.get(), &SafetySensor::measurementStopped);
        QVERIFY(stopped.count() > 0 || stopped.wait(TestWaits::eventMs));
        stop = true;
        QVERIFY(writer->wait(TestWaits::eventMs));
        // The last write returned the full number of queued scans, so none of them was refused or
        // left out.
        QCOMPARE(lastResult.load(), queued.size());
        QCOMPARE(manager.savedScanCount(), queued.size());
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));

        MeasurementManager replay;
        bool timedOut = false;
        QVERIFY(openGuarded(replay, file, &timedOut));
        QCOMPARE(replay.recordCount(), queued.size());
        // The limit is one more than expected, so a surplus record would show in the size instead
        // of being cut off.
        const QStringList read = readAll(replay, queued.size() + 1);
        QCOMPARE(read.size(), queued.size());
        for (int n = 0; n < read.size(); ++n)
            QCOMPARE(read.at(n), queued.at(n));
        // The emulator's scans are full scans with distances.
        QVERIFY(read.first().contains(QStringLiteral(" d=")));
    }

    // A writer thread writes while the GUI thread polls the count and then closes: nothing is
    // written after the close and the count is exact.
    void closeWhileWriting()
    {
        const QString file = path(QStringLiteral("race.nvb"));
        MeasurementManager manager;
        QVERIFY(manager.startRecording(file, true));
        std::atomic<int> accepted{ 0 };
        std::atomic<int> refusedAfter{ 0 };
        std::atomic<bool> wrong{ false };
        std::atomic<bool> stop{ false };
        // The same scan is written each time, so this test compares counts and not contents. It
        // has distances, which rules out 0 as a valid result of writing it.
        const SafetyLogData scan = scanNumber(3, 200);
        std::unique_ptr<QThread> writer(QThread::create([&] {
            while (!stop) {
                const int result = manager.writeRecord(scan);
                if (result > 0) {
                    // After 4 accepted writes the next must return 5, and no write may succeed
                    // once one has been refused. Either breach means that the count skipped or
                    // that the file took a scan after the close.
                    if (result != accepted + 1 || refusedAfter > 0)
                        wrong = true;
                    ++accepted;
                } else if (result == -1) {
                    ++refusedAfter;
                } else {
                    wrong = true;
                }
            }
        }));
        writer->start();
        // A failed check leaves this function early: the writer still ends first.
        const auto endWriter = qScopeGuard([&stop, &writer] {
            stop = true;
            writer->wait();
        });
        // Kept outside the polled expression, which is evaluated again and again, so each poll is
        // compared with the one before.
        int previous = 0;
        bool monotonic = true;
        // Generous limits: the writer thread gets little time on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const int now = manager.savedScanCount();
            monotonic = monotonic && now >= previous;
            previous = now;
            return now >= 200;
        }(), 120000);
        QVERIFY(manager.closeFile(MeasurementManager::RecordingFile));
        // Read right after the close, while the writer is still trying. Any later change of the
        // count would mean that a refused write was counted.
        const int atClose = manager.savedScanCount();
        // Writes go on until the writer has seen refusals.
        QTRY_VERIFY_WITH_TIMEOUT(refusedAfter > 5, TestWaits::operationMs);
        stop = true;
        // The writer has to be finished before its counters are compared; from here on nothing
        // changes them.
        QVERIFY(writer->wait(120000));
        QVERIFY(monotonic);
        QVERIFY(!wrong);
        QCOMPARE(accepted.load(), atClose);
        QCOMPARE(manager.savedScanCount(), atClose);

        MeasurementManager replay;
        bool timedOut = false;
        QVERIFY(openGuarded(replay, file, &timedOut));
        // The file must hold as many records as the writer was told were accepted, neither fewer
        // nor more.
        QCOMPARE(replay.recordCount(), atClose);
    }

    void operatingStatusQueuedUnderBothNames()
    {
        MeasurementManager manager;
        // Queued connections find an argument's type by the name written in the signal, so the
        // short and the qualified name must both lead to the same type id. An unregistered name
        // gives 0 and fails.
        for (const char *name : { "SafetyOperatingStatus", "SafetyData::SafetyOperatingStatus" })
            QCOMPARE(QMetaType::type(name), qMetaTypeId<SafetyOperatingStatus>());
        QCOMPARE(QMetaType::type("FileErrorResponse"), qMetaTypeId<FileErrorResponse>());
    }
};

// Supplies main() with the application object that the timers and event loops above need. The
// include below it is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMeasurementManager)
#include "tst_measurementmanager.moc"
