/*
 * Checks that recordings written by SafetyMeasureFile05 come back unchanged, and that damaged,
 * growing or refused ones are handled in a defined way. Tests write a file with record() or as raw
 * bytes, then open it with an object in read mode. openAndIndex() reads the header and starts the
 * indexing task, whose signals an IndexWatch gathers on the test's thread; after that seekRecord()
 * picks a record by number and readRecord() moves on from there. Records are compared as text made
 * by describe(), so a failure shows which field differs.
 */
#include <QtTest>

#include <algorithm>

#include "filesizelimit.h"
#include "files/common/linescrambler.h"
#include "files/measurement/measurementrecordformat.h"
#include "files/measurement/safetymeasurefile05.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/safetysensorsettings.h"
#include "projectfilefixture.h"

#include <atomic>
#include <memory>
#include <thread>

using namespace ProjectFileFixture;
using SafetyData::SafetyOperatingStatus;

namespace {

// Turns a pattern into a list with one entry per character: "10" gives true, false. A character
// other than '1' counts as false, and an empty pattern gives an empty list, which the tests treat
// differently from a list of false entries.
QList<bool> flags(const char *pattern)
{
    QList<bool> list;
    for (const char *c = pattern; *c; ++c)
        list.append(*c == '1');
    return list;
}

// The numbers set here differ from one another, so two header fields swapped in writing or reading
// make the comparison fail. The values also differ from what the reader gives for an absent field,
// such as "Version_Unknown" for the version name or false for detectArea; a field that was never
// read therefore shows too.
MeasurementInfo sampleHeader(int model)
{
    MeasurementInfo info;
    info.appVersion = QStringLiteral("Ver_2.0.0:Rev_9");
    info.model = model;
    info.modelName = QStringLiteral("RV-X");
    info.serialNumber = QStringLiteral("S-1");
    info.startStep = 1;
    info.endStep = 1081;
    info.frontStep = 541;
    info.minDistance = -5;
    info.maxDistance = 40000;
    info.totalSteps = 1440;
    info.scanMsec = 33;
    info.grouping = 2;
    info.captureMode = QStringLiteral("Fast");
    info.motorSpeed = 1800;
    info.version = 7;
    info.versionName = QStringLiteral("Ver 2.4");
    info.detectArea = true;
    return info;
}

// A record whose every stored value follows from n, so a mixed record shows.
MeasurementData numberedRecord(int n, int model)
{
    MeasurementData data;
    data.timestamp = n;
    // The seconds are padded to two digits and wrap at 60: n = 5 gives "00:00:05.000", and so does
    // n = 65.
    data.logtime = QStringLiteral("2024-01-01 00:00:%1.000").arg(n % 60, 2, 10, QLatin1Char('0'));
    data.distances = { { n, n + 1, n + 2 } };
    data.intensities = { { 10, 11, 12 } };
    SafetyOperatingStatus &s = data.status;
    s.operationMode = 1;
    s.areaNumber = n;
    s.errorStatus = n % 2;
    s.lastErrorNumber = n + 3;
    s.lockoutStatus = true;
    // A negative speed and a doubled angle velocity keep the two encoder fields apart and put a
    // minus sign through the round trip.
    s.encoderSpeed = -n;
    s.encoderAngleVelocity = 2 * n;
    s.patternNumber = n % 8;
    s.laserOff = true;
    s.contaminationStatus = true;
    s.mutingStateOssd = flags("10");
    s.resetRequest = flags("01");
    // Model 1 has one long list per kind: eight OSSD flags, seven warning flags, eight muting
    // flags and eight reset flags. The two-entry muting and reset lists set above are replaced,
    // and the second OSSD and warning lists stay empty because this model's records do not carry
    // them.
    if (model == 1) {
        s.ossdStatus1 = flags("10110101");
        s.warningStatus1 = flags("0110011");
        s.mutingStateOssd = flags("10000001");
        s.resetRequest = flags("01000011");
    } else {
        s.ossdStatus1 = flags("10");
        s.ossdStatus2 = flags("01");
        s.warningStatus1 = flags("11");
        s.warningStatus2 = flags("10");
    }
    // The other models keep the default steps, which the reader also gives when a record has no
    // such lines. With n as the last of the eight values, a step list taken from a neighbouring
    // record is noticed.
    if (model == 2)
        s.detectionStep = { { 1, 2, 3, 4, 5, 6, 7, n } };
    return data;
}

// The record whose lines the layout test writes out by hand: every stored field set, each to a
// value of its own.
void fillLayoutRecord(MeasurementData &data, int model)
{
    // Five thousand million does not fit in 32 bits, so a time stamp cut to that width would not
    // match the expected line.
    data.timestamp = Q_INT64_C(5000000000);
    data.logtime = QStringLiteral("2024-05-06 07:08:09.010");
    data.distances = { { 1200, 1210, 0 } };
    // Without intensities the scan line holds bare distances, "1200;1210;0", instead of pairs such
    // as "1200|35". Model 1 is used to cover that form.
    if (model != 1)
        data.intensities = { { 35, 36, 0 } };
    SafetyOperatingStatus &s = data.status;
    // The layout test expects 2 and -1 to be written as 0 and 1 as 1, so the three models together
    // cover a mode on either side of the two values that the line can hold.
    s.operationMode = model == 0 ? 2 : model == 1 ? 1 : -1;
    s.areaNumber = 7;
    s.errorStatus = true;
    s.lastErrorNumber = 12;
    s.lockoutStatus = false;
    s.encoderSpeed = -150;
    s.encoderAngleVelocity = 20;
    s.patternNumber = 3;
    s.laserOff = true;
    s.contaminationStatus = false;
    // Set for each model, though the expected lines hold it for model 2 alone; the other two
    // layouts must leave it out.
    s.detectionStep = { { 10, 20, 30, 40, 50, 60, 70, 65535 } };
    if (model == 1) {
        s.ossdStatus1 = flags("10110100");
        s.warningStatus1 = flags("0110010");
        // Shorter than the eight flags this model can have. The number of lines follows the list,
        // so three muting lines and five reset lines are expected, with no padding.
        s.mutingStateOssd = flags("100");
        s.resetRequest = flags("01001");
        // Not part of this layout.
        s.ossdStatus2 = flags("11");
        s.warningStatus2 = flags("11");
    } else {
        s.ossdStatus1 = flags("10");
        s.warningStatus1 = flags("01");
        s.ossdStatus2 = flags("11");
        s.warningStatus2 = flags("00");
        s.mutingStateOssd = flags("01");
        s.resetRequest = flags("10");
    }
}

// Flags as the file writes them: "1" and "0", one per entry.
QString bits(const QList<bool> &list)
{
    // The reverse of flags() for patterns of '1' and '0'. An empty list gives empty text, which
    // keeps a missing list apart from one whose flags are off.
    QString text;
    for (bool b : list)
        text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Puts the fields of a record into one line of text, so that QCOMPARE prints both records in full
// when they differ. Commas part the values of a scan and slashes part scans. No scan and one empty
// scan both give empty text, so this comparison does not tell those two apart.
QString describe(const MeasurementData &d)
{
    auto numbers = [](const QList<QList<qint32>> &lists) {
        QStringList items;
        for (const auto &list : lists) {
            QStringList values;
            for (qint32 v : list)
                values.append(QString::number(v));
            items.append(values.join(QLatin1Char(',')));
        }
        return items.join(QLatin1Char('/'));
    };
    const SafetyOperatingStatus &s = d.status;
    QStringList steps;
    for (int v : s.detectionStep)
        steps.append(QString::number(v));
    // Each arg() call fills the lowest markers still open, so the calls must follow the order of
    // the markers. A new field in the middle means renumbering the markers after it and placing
    // its value at the same point in the chain.
    return QStringLiteral("t=%1 log=%2 d=%3 i=%4 mode=%5 area=%6 err=%7/%8 lock=%9 enc=%10/%11 pat=%12 "
                          "laser=%13 cont=%14 ossd=%15/%16 warn=%17/%18 mute=%19 reset=%20 steps=%21")
        .arg(d.timestamp).arg(d.logtime, numbers(d.distances), numbers(d.intensities))
        .arg(s.operationMode).arg(s.areaNumber).arg(s.errorStatus).arg(s.lastErrorNumber).arg(s.lockoutStatus)
        .arg(s.encoderSpeed).arg(s.encoderAngleVelocity).arg(s.patternNumber).arg(s.laserOff)
        .arg(s.contaminationStatus)
        .arg(bits(s.ossdStatus1), bits(s.ossdStatus2), bits(s.warningStatus1), bits(s.warningStatus2),
            bits(s.mutingStateOssd), bits(s.resetRequest), steps.join(QLatin1Char(',')));
}

// What the indexing task reports, received on the test's thread (the task emits from a pool
// thread, so the connections are queued). The connections are cut before the receiver goes:
// after a wait that ran out the task may still be emitting, and Qt loses the functor of a
// connection whose receiver is destroyed while another thread emits to it.
struct IndexWatch {
    // The receiver of both connections. It belongs to the thread that creates the watch, and this
    // is what makes Qt queue signals emitted from the pool thread, so the two lists of results are
    // touched by one thread and need no lock.
    QObject context;
    QList<QPair<int, qlonglong>> progress;
    // Stays -1 until the task reports. An index without records reports 0, so zero has to count as
    // an answer.
    qlonglong count = -1;
    QMetaObject::Connection progressing;
    QMetaObject::Connection counting;

    // Create the watch before calling indexRecords(): signals emitted before the connections exist
    // are lost, and wait() would then run into its timeout.
    explicit IndexWatch(SafetyMeasureFile05 &file)
    {
        progressing = QObject::connect(&file, &SafetyMeasureFile05::initProgress, &context,
            [this](int percent, qlonglong left) { progress.append({ percent, left }); });
        counting = QObject::connect(&file, &SafetyMeasureFile05::onTotalRecordsCountReady, &context,
            [this](qlonglong total) { count = total; });
    }

    ~IndexWatch()
    {
        QObject::disconnect(progressing);
        QObject::disconnect(counting);
    }

    // The connected lambdas hold the address of this object. A copy would receive nothing, and its
    // destructor would cut the connections of the original.
    IndexWatch(const IndexWatch &) = delete;
    IndexWatch &operator=(const IndexWatch &) = delete;

    // Runs the event loop until the count is in, and returns false when the time runs out first.
    // Queued signals from one thread arrive in the order they were emitted, so progress reported
    // ahead of the count is already in the list when this returns true.
    bool wait()
    {
        return QTest::qWaitFor([this] { return count >= 0; }, TestWaits::eventMs);
    }
};


// The records of an indexed file in brief, read on from the first, then each reached by its
// number from the last back to the first (listed in file order again): both halves equal the
// file's records when reading on and seeking agree.
template<typename Brief>
QStringList readOnThenBack(SafetyMeasureFile05 &reader, int count, Brief brief)
{
    // Indexing must be finished before this call, since seeking goes by record number. After this
    // one seek, the first loop relies on readRecord() moving to the following record by itself.
    reader.seekRecord(0);
    QStringList readingOn;
    for (int n = 0; n < count; ++n)
        readingOn.append(brief(reader.readRecord()));
    QStringList seeking;
    // Going backwards means that the wanted record is not the one the previous read stopped at, so
    // a seek that did nothing would show. With three records the order of reading is 2, 1, 0, and
    // prepending turns the list back into 0, 1, 2.
    for (int n = count - 1; n >= 0; --n) {
        reader.seekRecord(n);
        seeking.prepend(brief(reader.readRecord()));
    }
    // The result holds twice count entries, which is why callers compare it with records +
    // records.
    return readingOn + seeking;
}

} // namespace

// The measurement file: header, records, record index and safe recording.
class TestSafetyMeasureFile05 : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests of this class, which overwrite their files from one data row to the
    // next. A test that looks at the whole content of a folder makes a QTemporaryDir of its own.
    QTemporaryDir m_dir;

    // Records a file: configuration, header and the records, with the recorder's calling order.
    bool record(const QString &path, const MeasurementInfo &info, const QList<MeasurementData> &records,
        bool scrambled = true)
    {
        SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
        Reports reports(&file);
        if (!file.open(path, scrambled))
            return false;
        SafetyData::SafetySensorSettings settings;
        file.writeSettings(&settings);
        file.writeAreas({});
        file.writeHeader(info);
        for (const MeasurementData &data : records)
            file.writeRecord(data);
        // close() has to come first: it may itself report an error, and the list of codes is
        // looked at after that. A recording thus counts as written when closing succeeded and
        // nothing was reported on the way.
        return file.close() && reports.codes().isEmpty();
    }

    // Opens for replay and indexes; returns the record count.
    qlonglong openAndIndex(SafetyMeasureFile05 &file, const QString &path, bool scrambled)
    {
        // Both a failed open and a wait that ran out give -1, so a comparison with the expected
        // count fails in either case.
        if (!file.open(path, scrambled))
            return -1;
        // The header comes first because the model in it decides what the lines of a record mean;
        // secondPairLines() shows the same lines giving different lists for different models.
        file.readHeader();
        IndexWatch watch(file);
        file.indexRecords();
        return watch.wait() ? watch.count : -1;
    }

    // Indexes again and returns what the task reported.
    QList<QPair<int, qlonglong>> indexProgress(SafetyMeasureFile05 &file)
    {
        // Expects a file that is open already. An empty list means that the wait ran out, so
        // callers check for it before they look at the last entry.
        IndexWatch watch(file);
        file.indexRecords();
        return watch.wait() ? watch.progress : QList<QPair<int, qlonglong>>();
    }

private slots:
    void cleanupTestCase()
    {
        // Qt Test calls this once, after the last test of the class.
        PluginsManager::destroyInstance();
    }

    void headerRoundTrip()
    {
        const QString path = m_dir.filePath(QStringLiteral("header.nvb"));
        QVERIFY(record(path, sampleHeader(2), {}));
        const QStringList lines = fileLines(path, true);
        const int start = lines.indexOf(QStringLiteral("[appVersion]"));
        // A position above zero shows that the configuration part comes before the header.
        QVERIFY(start > 0);
        QStringList tags;
        // Tags and values alternate from here on, so a step of two picks the tags. The bound
        // leaves out a last line that has no value line after it.
        for (int i = start; i < lines.size() - 1; i += 2)
            tags.append(lines.at(i));
        QCOMPARE(tags, QStringList({ "[appVersion]", "[model]", "[modelName]", "[serialNumber]", "[startStep]",
                           "[endStep]", "[frontStep]", "[minDistance]", "[maxDistance]", "[totalSteps]", "[scanMsec]",
                           "[captureMode]", "[motorSpeed]", "[grouping]", "[versionType]", "[versionTypeName]",
                           "[detectAreaOnly]" }));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(path, true));
        // Compares the whole header in one go, so a field that is written but not read back fails
        // here even though the list of tags is right.
        QVERIFY(reader.readHeader() == sampleHeader(2));
        QVERIFY(reports.codes().isEmpty());
        // Reading the settings after the header checks that the configuration at the start of the
        // file can still be reached. "Undefined" is the user name of settings that nobody has
        // filled in.
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Undefined"));
    }

    void headerRules_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("error");
        // The fields after the model name, without the version and detect-area tags. The rows can
        // thus vary what comes before it, and each row also checks that an absent version name is
        // read as "Version_Unknown" without an error.
        const QByteArray rest = "[serialNumber]\nS\n[startStep]\n1\n[endStep]\n2\n[frontStep]\n3\n[minDistance]\n4\n"
                                "[maxDistance]\n5\n[totalSteps]\n6\n[scanMsec]\n7\n[captureMode]\nC\n[motorSpeed]\n8\n";
        // The expected text is the model, the key that ends a record and the model name. An empty
        // model value leaves the choice to the UDP section: with it the file is read as model 1,
        // whose records end at resetRequest5, and without it as model 0 with resetRequest2.
        QTest::newRow("empty model with UDP section")
            << "[appVersion]\nA\n[model]\n\n[modelName]\nM\n" + rest + "[UdpCommunication]\n" << "1 resetRequest5 M" << "";
        QTest::newRow("empty model without UDP section")
            << "[appVersion]\nA\n[model]\n\n[modelName]\nM\n" + rest << "0 resetRequest2 M" << "";
        QTest::newRow("RVA") << "[appVersion]\nA\n[model]\n2\n[modelName]\nM\n" + rest << "2 endScanTag M" << "";
        // A model code outside 0 to 2 is kept as it is, and its records end at endScanTag as those
        // of model 2 do.
        QTest::newRow("unknown model code") << "[appVersion]\nA\n[model]\n7\n[modelName]\nM\n" + rest
                                            << "7 endScanTag M" << "";
        // Header tags are found whatever their case and surrounding blanks, unlike the record
        // tags. The first of the two model lines gives 1; had the second one won, the text would
        // begin with "2 endScanTag". The empty model name turns into "Model_Unknown".
        QTest::newRow("tag in capitals with blanks, first of two wins")
            << "[appVersion]\nA\n  [MODEL] \n1\n[model]\n2\n[modelName]\n\n" + rest << "1 resetRequest5 Model_Unknown"
            << "";
        QTest::newRow("no tag at all") << QByteArray("[General]\nUser Name=x\n") << "0 resetRequest2 Model_Unknown"
                                       << "[motorSpeed]:";
        // Cutting the shared text at "[startStep]" drops the serial number with its value. The
        // error text is expected to begin with the missing tag and the model name that was read
        // before it.
        QTest::newRow("serial number missing")
            << "[appVersion]\nA\n[model]\n0\n[modelName]\nM\n" + rest.mid(rest.indexOf("[startStep]"))
            << "0 resetRequest2 M" << "[serialNumber]:M";
    }

    void headerRules()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        const QString path = m_dir.filePath(QStringLiteral("rules.nvb"));
        writeBytes(path, body);
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(path, false));
        const MeasurementInfo info = reader.readHeader();
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(info.model).arg(reader.recordEndKey(), info.modelName), expected);
        if (error.isEmpty()) {
            QVERIFY(reports.codes().isEmpty());
            // The motor speed is the last field of the shared text, so the value 8 shows that the
            // reader got through to the end.
            QCOMPARE(info.motorSpeed, 8);
        } else {
            // One report per header, even for the row in which no tag is present at all. The
            // comparison fails if a report is made for each missing field.
            QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::ReadFailed }));
            QVERIFY2(reports.messages().first().startsWith(error), qPrintable(reports.messages().first()));
        }
        QCOMPARE(info.versionName, QStringLiteral("Version_Unknown"));
    }

    void detectAreaValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("expected");
        // The value 1 switches the option on and 2 switches it off. An empty value leaves the
        // field at its default, which is false.
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("empty keeps") << QByteArray() << false;
    }

    void detectAreaValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, expected);
        const QString path = m_dir.filePath(QStringLiteral("detect.nvb"));
        // The file holds nothing but this tag. The rest of the header is missing and the read
        // reports that, but this test looks at the one field alone.
        writeBytes(path, "[detectAreaOnly]\n" + value + "\n");
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QVERIFY(reader.open(path, false));
        QCOMPARE(reader.readHeader().detectArea, expected);
    }

    // A configuration part that holds the section "[UdpCommunication]" (files of the MZC model
    // may) changes nothing of a header that names its model: every field is read, the last too.
    void headerAfterAnUdpSection()
    {
        const QString path = m_dir.filePath(QStringLiteral("udp.nvb"));
        // Written without scrambling so that the plain section text can simply be put in front of
        // the bytes.
        QVERIFY(record(path, sampleHeader(2), {}, false));
        writeBytes(path, "[UdpCommunication]\nPort=10940\n" + readBytes(path));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(path, false));
        // The same section makes an empty model value read as 1 in headerRules(). Here the header
        // names model 2, and that has to win.
        QVERIFY(reader.readHeader() == sampleHeader(2));
        QVERIFY(reports.codes().isEmpty());
        QCOMPARE(reader.recordEndKey(), QStringLiteral("endScanTag"));
    }

    void suffixesAndModes()
    {
        const QByteArray fixture = readBytes(fixturePath(QStringLiteral("measurement-rv.nvb")));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        writeBytes(m_dir.filePath(QStringLiteral("upper.NVB")), fixture);
        // The suffix is compared without regard to case.
        QVERIFY(reader.open(m_dir.filePath(QStringLiteral("upper.NVB")), false));
        QCOMPARE(reader.readHeader().modelName, QStringLiteral("RV-100"));
        QVERIFY(reader.close());

        writeBytes(m_dir.filePath(QStringLiteral("other.txt")), fixture);
        QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("other.txt")), false));
        // A suffix of another kind is turned down without a report, while the missing file below
        // it does raise one. A caller therefore cannot count on an error signal for each failed
        // open and has to look at the returned value.
        QVERIFY(reports.codes().isEmpty());
        QVERIFY(!reader.open(m_dir.filePath(QStringLiteral("missing.nvb")), false));
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::FileCannotBeOpened }));

        // The previous layout reads its per-pattern encoder lists.
        writeBytes(m_dir.filePath(QStringLiteral("old.nvbj")), "[EncoderInput]\nUseType=1,2\n" + fixture);
        QVERIFY(reader.open(m_dir.filePath(QStringLiteral("old.nvbj")), false));
        QCOMPARE(reader.readSettings()->encoderInputSetting()->patterns().size(), 8);
        QVERIFY(reader.close());

        // Calls that do not fit the mode of the object are counted apart from the error codes: two
        // writes on the reader and two reads on the writer give a count of two each, and the codes
        // of the writer are still empty at that point.
        reader.writeHeader(sampleHeader(0));
        reader.writeRecord(MeasurementData());
        SafetyMeasureFile05 writer(ISafetyProjectFile::WriteMode);
        Reports writeReports(&writer);
        writer.readHeader();
        writer.readRecord();
        QCOMPARE(reports.notValidCount(), 2);
        QCOMPARE(writeReports.notValidCount(), 2);
        // The mode is right this time, but no file has been opened. That is reported as a failed
        // write instead of a call that is not valid.
        writer.writeRecord(MeasurementData());
        QCOMPARE(writeReports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("lines");
        // Three tag and value pairs open the record (6 lines), ten status fields follow (20), then
        // eight pair flags (16), two muting and two reset flags (8), and the end tag makes 51.
        QTest::newRow("RV") << 0 << 51;
        // The first 26 lines are the same as for model 0. Then come 8 + 7 + 8 + 8 = 31 flags at
        // two lines each, which is 62, and the end tag: 89.
        QTest::newRow("MZC") << 1 << 89;
        // The 51 lines of model 0 plus the detection step tag and its eight values, which share
        // that one tag: 51 + 9 = 60.
        QTest::newRow("RVA") << 2 << 60;
    }

    void recordRoundTrip()
    {
        QFETCH(int, model);
        QFETCH(int, lines);
        MeasurementData first = numberedRecord(5, model);
        // Two to the power of 40 needs more than 32 bits, so a narrowed time stamp would not come
        // back equal.
        first.timestamp = qint64(1) << 40;
        const MeasurementData second = numberedRecord(6, model);
        const QString path = m_dir.filePath(QStringLiteral("records.nvb"));
        QVERIFY(record(path, sampleHeader(model), { first, second }));
        QCOMPARE(MeasurementRecordFormat::recordLines(first, model).size(), lines);

        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QCOMPARE(openAndIndex(reader, path, true), 2);
        reader.seekRecord(0);
        QCOMPARE(describe(reader.readRecord()), describe(first));
        // No seek before this read: the first one must have stopped exactly where the second
        // record begins.
        QCOMPARE(describe(reader.readRecord()), describe(second));
        QVERIFY(reports.codes().isEmpty());
        // Reading past the last record is an error that gets reported, not a silent empty result.
        reader.readRecord();
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::ReadFailed }));
    }

    // The lines of one record as the file holds them, for each model's layout, written out by
    // hand: tag lines in their order, flags as "1" and "0", numbers in decimal.
    void recordLayout_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QByteArray>("expected");
        // Written by hand and not built from the tag map, so that a changed tag name or order
        // fails here even when writer and reader change together and still agree with each other.
        const QByteArray common = "[timestamp]\n5000000000\n[logtime]\n2024-05-06 07:08:09.010\n";
        const QByteArray status = "[areaNumber]\n7\n[errorStatus]\n1\n[lastErrorNumber]\n12\n[lockoutStatus]\n0\n"
                                  "[encoderSpeed]\n-150\n[encoderAngleVelocity]\n20\n[patternNumber]\n3\n"
                                  "[laserOff]\n1\n[ContaminationStatus]\n0\n";
        const QByteArray pairs = "[ossd1_1Status]\n1\n[ossd1_2Status]\n0\n[warning1Status]\n0\n[warning2Status]\n1\n"
                                 "[ossd2_1Status]\n1\n[ossd2_2Status]\n1\n[warning2_1Status]\n0\n[warning2_2Status]\n0\n"
                                 "[mutingStateOssd1]\n0\n[mutingStateOssd2]\n1\n[resetRequest1]\n1\n[resetRequest2]\n0\n";
        QTest::newRow("RV, operation mode 2")
            << 0 << true << common + "[scan]\n1200|35;1210|36;0|0\n[operationMode]\n0\n" + status + pairs + "[endScanTag]\n";
        // The second OSSD and warning lists that the record carries must not appear. The three
        // muting flags and five reset flags give as many lines, although the model has room for
        // eight of each.
        QTest::newRow("MZC, operation mode 1, no intensities")
            << 1 << true
            << common + "[scan]\n1200;1210;0\n[operationMode]\n1\n" + status
                   + "[ossd1Status]\n1\n[ossd2Status]\n0\n[ossd3Status]\n1\n[ossd4Status]\n1\n[ossd5Status]\n0\n"
                     "[ossd6Status]\n1\n[ossd7Status]\n0\n[ossd8Status]\n0\n"
                     "[warning1Status]\n0\n[warning2Status]\n1\n[warning3Status]\n1\n[warning4Status]\n0\n"
                     "[warning5Status]\n0\n[warning6Status]\n1\n[warning7Status]\n0\n"
                     "[mutingStateOssd1]\n1\n[mutingStateOssd2]\n0\n[mutingStateOssd3]\n0\n"
                     "[resetRequest1]\n0\n[resetRequest2]\n1\n[resetRequest3]\n0\n[resetRequest4]\n0\n[resetRequest5]\n1\n"
                     "[endScanTag]\n";
        QTest::newRow("RVA, operation mode -1")
            << 2 << true
            << common + "[scan]\n1200|35;1210|36;0|0\n[operationMode]\n0\n" + status + pairs
                   + "[detectionStep]\n10\n20\n30\n40\n50\n60\n70\n65535\n[endScanTag]\n";
        // A scan without a status: its fixed pairs are written off, its numbered lists not at all.
        QTest::newRow("RV, default status")
            << 0 << false
            << QByteArray("[timestamp]\n7\n[logtime]\n\n[scan]\n\n[operationMode]\n0\n[areaNumber]\n0\n[errorStatus]\n0\n"
                          "[lastErrorNumber]\n0\n[lockoutStatus]\n0\n[encoderSpeed]\n0\n[encoderAngleVelocity]\n0\n"
                          "[patternNumber]\n-1\n[laserOff]\n0\n[ContaminationStatus]\n0\n"
                          "[ossd1_1Status]\n0\n[ossd1_2Status]\n0\n[warning1Status]\n0\n[warning2Status]\n0\n"
                          "[ossd2_1Status]\n0\n[ossd2_2Status]\n0\n[warning2_1Status]\n0\n[warning2_2Status]\n0\n"
                          "[endScanTag]\n");
    }

    void recordLayout()
    {
        QFETCH(int, model);
        QFETCH(bool, full);
        QFETCH(QByteArray, expected);
        MeasurementData data;
        // The time stamp of the row with the default status. For the full rows fillLayoutRecord()
        // overwrites it.
        data.timestamp = 7;
        if (full)
            fillLayoutRecord(data, model);
        const QString path = m_dir.filePath(QStringLiteral("layout.nvb"));
        QVERIFY(record(path, sampleHeader(model), { data }, false));
        const QByteArray bytes = readBytes(path);
        // Searching with the line feed in front makes sure that the tag begins a line; the + 1
        // below then steps over that line feed. Taking everything up to the end of the file also
        // proves that nothing is written after the last record.
        const int start = bytes.indexOf("\n[timestamp]\n");
        QVERIFY(start > 0);
        QCOMPARE(bytes.mid(start + 1), expected);
    }

    // Only the first OSSD and warning lists belong to a record of the MZC model: second-pair
    // lines in such a file are not taken, while the other models take them.
    void secondPairLines_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("second");
        // Two flags per list, OSSD before the slash and warnings after it. An empty list on both
        // sides leaves the bare slash that model 1 is expected to give.
        QTest::newRow("RV") << 0 << "10/01";
        QTest::newRow("MZC") << 1 << "/";
        QTest::newRow("RVA") << 2 << "10/01";
    }

    void secondPairLines()
    {
        QFETCH(int, model);
        QFETCH(QString, second);
        const QString path = m_dir.filePath(QStringLiteral("secondpair.nvb"));
        // The record stands at the file's first byte and the model tag after it.
        writeBytes(path, "[timestamp]\n9\n[logtime]\nx\n[scan]\n5\n[ossd1Status]\n1\n[ossd2Status]\n1\n"
                         "[ossd2_1Status]\n1\n[ossd2_2Status]\n0\n[warning2_1Status]\n0\n[warning2_2Status]\n1\n"
                         "[resetRequest1]\n1\n[resetRequest2]\n1\n[resetRequest3]\n1\n[resetRequest4]\n1\n"
                         "[resetRequest5]\n1\n[endScanTag]\n[model]\n" + QByteArray::number(model) + "\n");
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, false), 1);
        // Offset 0 is a valid place for a record, so it must not be mistaken for "nothing found".
        // The record is also found although the model tag comes after it.
        QCOMPARE(reader.recordPositions(), QVector<qint64>({ 0 }));
        reader.seekRecord(0);
        const MeasurementData data = reader.readRecord();
        QCOMPARE(data.timestamp, 9);
        // The numbered tags ossd1Status and ossd2Status fill the first list whatever the model is.
        QCOMPARE(data.status.ossdStatus1, flags("11"));
        QCOMPARE(bits(data.status.ossdStatus2) + QLatin1Char('/') + bits(data.status.warningStatus2), second);
    }

    void handWrittenRecords()
    {
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, fixturePath(QStringLiteral("measurement-rv.nvb")), false), 2);
        reader.seekRecord(0);
        // The time stamp is 2 to the power of 32, the first value that an unsigned 32-bit number
        // cannot hold. The steps read 65535 eight times, the default for a record that has no
        // detection steps.
        QCOMPARE(describe(reader.readRecord()),
            QStringLiteral("t=4294967296 log=2024-05-06 07:08:09.010 d=1200,1210,0 i=35,36,0 mode=1 area=7 err=1/12 "
                           "lock=0 enc=-150/20 pat=3 laser=0 cont=1 ossd=10/01 warn=11/00 mute=10 reset=01 "
                           "steps=65535,65535,65535,65535,65535,65535,65535,65535"));
        // The second record sets fewer fields than the first. The pattern of -1, the area of 0 and
        // the empty lists are defaults, which shows that nothing is carried over from the record
        // read before it.
        QCOMPARE(describe(reader.readRecord()),
            QStringLiteral("t=101 log=2024-05-06 07:08:09.040 d=1,900 i=2 mode=0 area=0 err=0/0 lock=0 enc=0/0 "
                           "pat=-1 laser=1 cont=0 ossd=/ warn=/ mute= reset=1 "
                           "steps=65535,65535,65535,65535,65535,65535,65535,65535"));
    }

    void cutRecordsAreNotMixed()
    {
        // The first record lacks its end; a leftover end tag stands before the third.
        const QString path = m_dir.filePath(QStringLiteral("cut.nvb"));
        writeBytes(path, "[model]\n0\n[timestamp]\n1\n[logtime]\na\n[scan]\n1;2\n[areaNumber]\n4\n"
                         "[timestamp]\n2\n[logtime]\nb\n[scan]\n3\n[resetRequest1]\n1\n[endScanTag]\n[endScanTag]\n"
                         "[timestamp]\n3\n[logtime]\nc\n[scan]\n4\n[areaNumber]\n9\n");
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        // A record is counted by its first line, so the two without an end tag are counted as
        // well, and the spare end tag adds none.
        QCOMPARE(openAndIndex(reader, path, false), 3);
        // Created after indexing, so the codes checked below come from reading records alone.
        Reports reports(&reader);
        reader.seekRecord(0);
        QString cut = describe(reader.readRecord());
        QVERIFY2(cut.startsWith(QStringLiteral("t=1 log=a d=1,2")), qPrintable(cut));
        // The blank after "reset=" matters: it shows that the list is empty. Had the first read
        // run on into the second record, its reset flag would appear here as "reset=1".
        QVERIFY2(cut.contains(QStringLiteral("area=4")) && cut.contains(QStringLiteral("reset= ")), qPrintable(cut));
        // The first read ended on the time stamp tag of this record, and that line must still be
        // available to the next read.
        QVERIFY(describe(reader.readRecord()).startsWith(QStringLiteral("t=2 log=b d=3")));
        QVERIFY(reports.codes().isEmpty());
        // The last record is cut by the end of the file: what was read, and code 2.
        QVERIFY(describe(reader.readRecord()).contains(QStringLiteral("area=9")));
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::ReadFailed }));
    }

    void scanLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("distances");
        QTest::addColumn<QString>("intensities");
        QTest::newRow("with intensities") << "1200|35;1210|36;0|0" << "1200,1210,0" << "35,36,0";
        QTest::newRow("distances only") << "1200;1210;0" << "1200,1210,0" << "";
        // A bar without a number after it makes the entry unusable, so its distance is dropped
        // too.
        QTest::newRow("number and bar") << "5|" << "" << "";
        // The first two numbers are taken as distance and intensity, and the third is ignored.
        QTest::newRow("three numbers") << "1|2|3" << "1" << "2";
    }

    void scanLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, distances);
        QFETCH(QString, intensities);
        MeasurementData data;
        MeasurementRecordFormat::readScanLine(line, data);
        auto join = [](const QList<QList<qint32>> &lists) {
            QStringList values;
            // value(0) gives an empty list when the record has no scan, where at(0) would stop the
            // program.
            for (qint32 v : lists.value(0))
                values.append(QString::number(v));
            return values.join(QLatin1Char(','));
        };
        QCOMPARE(join(data.distances), distances);
        QCOMPARE(join(data.intensities), intensities);
        if (!distances.isEmpty() && line.count(QLatin1Char('|')) < 2)
            QCOMPARE(MeasurementRecordFormat::scanLine(data), line);
    }

    void index_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<bool>("crlf");
        QTest::newRow("plain") << false << false;
        QTest::newRow("scrambled") << true << false;
        QTest::newRow("scrambled, CRLF") << true << true;
        QTest::newRow("plain, CRLF") << false << true;
    }

    void index()
    {
        QFETCH(bool, scrambled);
        QFETCH(bool, crlf);
        QList<MeasurementData> records;
        for (int n = 0; n < 12; ++n)
            records.append(numberedRecord(n, 0));
        const QString path = m_dir.filePath(QStringLiteral("index.nvb"));
        QVERIFY(record(path, sampleHeader(0), records, scrambled));
        QByteArray bytes = readBytes(path);
        if (crlf) {
            // Recordings are written with bare line feeds, so the CRLF variant has to be made
            // afterwards. Each line grows by one byte, which shifts the offsets; they are worked
            // out below from the changed bytes.
            bytes.replace("\n", "\r\n");
            writeBytes(path, bytes);
        }
        // The scrambled form of the record tag, spelled out as it stands in a file. The plain text
        // would not be found in a scrambled recording.
        const QByteArray marker = scrambled ? QByteArray("0c060c010724060401120a") : QByteArray("[timestamp]");
        QVector<qint64> expected;
        for (int at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
            // A hit in the middle of a line is part of some other text. The start of the file
            // counts as the start of a line.
            if (at == 0 || bytes.at(at - 1) == '\n')
                expected.append(at);
        }
        QCOMPARE(expected.size(), 12);

        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, scrambled), 12);
        QCOMPARE(reader.recordPositions(), expected);
        // The same object can index its file again, and the second run reports its progress just
        // as the first did.
        const QList<QPair<int, qlonglong>> progress = indexProgress(reader);
        QVERIFY(!progress.isEmpty());
        // The closing report is 100 percent with -1 for the time left, which tells it from the
        // running reports, where that time is zero or more.
        QCOMPARE(progress.last(), qMakePair(100, qlonglong(-1)));
        // A record at byte p of a file of n bytes is p * 100 / n + 1 percent of the way: the
        // reports before the last carry these percents in order, with a time left that is never
        // negative.
        QList<int> percents;
        for (const qint64 at : qAsConst(expected)) {
            // For example, a record at byte 2500 of a file of 10000 bytes stands at 2500 * 100 /
            // 10000 + 1 = 26 percent. The + 1 means that a running report starts at 1 and not at
            // 0.
            const int percent = int(at * 100 / bytes.size()) + 1;
            // Neighbouring records may share a percent. Repeats are dropped here and in the
            // reported list below, so the test does not depend on how many reports are made per
            // percent.
            if (percents.isEmpty() || percents.last() != percent)
                percents.append(percent);
        }
        QList<int> reported;
        // The bound n + 1 leaves out the closing report, whose -1 would fail the check for a
        // negative time.
        for (int n = 0; n + 1 < progress.size(); ++n) {
            QVERIFY(progress.at(n).second >= 0);
            if (reported.isEmpty() || reported.last() != progress.at(n).first)
                reported.append(progress.at(n).first);
        }
        QCOMPARE(reported, percents);

        QSignalSpy position(&reader, &SafetyMeasureFile05::onStartPositionChanged);
        // The records are numbered 0 to 11, so 12 is one too many. Seeking outside the range still
        // emits the signal, with -1 as the position, and does not stop a later valid seek from
        // working.
        reader.seekRecord(12);
        reader.seekRecord(-1);
        reader.seekRecord(7);
        QCOMPARE(position.count(), 3);
        QCOMPARE(position.at(0).first().toLongLong(), -1);
        QCOMPARE(position.at(2).first().toLongLong(), 7);
        QCOMPARE(reader.readRecord().timestamp, 7);
        reader.seekRecord(0);
        QCOMPARE(describe(reader.readRecord()), describe(records.first()));
    }

    // A long recording is indexed in several passes over the file's blocks: lines that run
    // across the end of one block are found whole, and every record is where reading on finds it.
    // The recording is a short one whose records are repeated until it holds more than two blocks.
    void indexAcrossBlocks_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<bool>("crlf");
        QTest::newRow("scrambled") << true << false;
        QTest::newRow("plain, CRLF") << false << true;
    }

    void indexAcrossBlocks()
    {
        QFETCH(bool, scrambled);
        QFETCH(bool, crlf);
        QList<MeasurementData> records;
        for (int n = 0; n < 37; ++n) {
            // Model 2 has the longest fixed part together with the detection steps. The record
            // number goes into each scan as well, so neighbouring records differ over their whole
            // length.
            MeasurementData data = numberedRecord(n, 2);
            QList<qint32> distances;
            QList<qint32> intensities;
            for (int step = 0; step < 1081; ++step) {
                distances.append(10000 + (n * 7 + step) % 20000);
                intensities.append((n + step) % 4096);
            }
            data.distances = { distances };
            data.intensities = { intensities };
            records.append(data);
        }
        const QString path = m_dir.filePath(QStringLiteral("long.nvb"));
        QVERIFY(record(path, sampleHeader(2), records, scrambled));
        QByteArray bytes = readBytes(path);
        if (crlf)
            bytes.replace("\n", "\r\n");
        const QByteArray marker = scrambled ? QByteArray("0c060c010724060401120a") : QByteArray("[timestamp]");
        auto recordStarts = [&marker](const QByteArray &text) {
            QVector<qint64> starts;
            for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
                if (at == 0 || text.at(at - 1) == '\n')
                    starts.append(at);
            }
            return starts;
        };
        // The short recording is checked before it is repeated: a marker missed here would be
        // missed again in the expected list of the long one.
        QCOMPARE(recordStarts(bytes).size(), records.size());
        // More than two blocks of the index.
        const int first = int(recordStarts(bytes).first());
        const QByteArray body = bytes.mid(first);
        // Rounded down and then raised by one, the copies always come to more than 9 MiB: a body
        // of 2 MiB gives 9 / 2 + 1 = 5 copies, or 10 MiB. That goes past the block ends at 4 and
        // at 8 MiB.
        const int copies = 9 * 1024 * 1024 / body.size() + 1;
        // The header stays in front once. The body ends with a line feed, so the first tag of each
        // copy starts a new line.
        bytes = bytes.left(first) + body.repeated(copies);
        writeBytes(path, bytes);
        const QVector<qint64> expected = recordStarts(bytes);
        QCOMPARE(expected.size(), records.size() * copies);

        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, scrambled), qlonglong(expected.size()));
        QCOMPARE(reader.recordPositions(), expected);
        // Records on both sides of every block end, and the last one.
        QVector<int> probes { 0, expected.size() - 1 };
        for (qint64 end = 4 * 1024 * 1024; end < bytes.size(); end += 4 * 1024 * 1024) {
            // Finds the first record that starts at or after the end of the block. The one before
            // it starts inside the block and may run across its end, so both are probed. When no
            // record starts after the end, qMin() falls back to the last one.
            const int after = int(std::lower_bound(expected.cbegin(), expected.cend(), end) - expected.cbegin());
            probes << after - 1 << qMin(after, expected.size() - 1);
        }
        for (int n : qAsConst(probes)) {
            reader.seekRecord(n);
            // Copies repeat every 37 records, so record 40 of the long file must equal record 40 %
            // 37 = 3 of the short one.
            QCOMPARE(describe(reader.readRecord()), describe(records.at(n % records.size())));
        }
    }

    // A file removed from its folder while open for replay is still read through the open file,
    // but the index, which opens the file again by its name, cannot read it: it reports so
    // instead of a recording without records.
    void indexOfARemovedFileReportsFailure()
    {
        const QString path = m_dir.filePath(QStringLiteral("removed.nvb"));
        QVERIFY(record(path, sampleHeader(0), { numberedRecord(1, 0), numberedRecord(2, 0) }));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QVERIFY(reader.open(path, true));
        QCOMPARE(reader.readHeader().serialNumber, QStringLiteral("S-1"));
        // Needs a platform that lets an open file be removed. The reader keeps its handle, but the
        // name no longer leads to a file.
        QVERIFY(QFile::remove(path));
        QObject context;
        QList<int> codes;
        // Queued by hand, with a receiver on this thread: the task emits from a pool thread, and
        // the list of codes must not be changed from there while the test reads it.
        connect(&reader, &SafetyMeasureFile05::onErrorDetected, &context,
            [&codes](const FileErrorResponse &response) { codes.append(response.code); }, Qt::QueuedConnection);
        IndexWatch watch(reader);
        reader.indexRecords();
        QVERIFY(watch.wait());
        QCOMPARE(codes, QList<int>({ FileErrorResponse::FileCannotBeOpened }));
        // The count is still reported after the failure, as 0. Without it a waiting caller would
        // not learn that the task has ended.
        QCOMPARE(watch.count, 0);
        QVERIFY(reader.close());
    }

    // A file that grows while it is indexed (another program still appending to it): the
    // records appended are indexed too, and the progress stays within 1 to 100 percent with a
    // time left that is never negative.
    void indexOfAGrowingFile()
    {
        QList<MeasurementData> records;
        for (int n = 0; n < 3; ++n)
            records.append(numberedRecord(n, 0));
        const QString path = m_dir.filePath(QStringLiteral("growing.nvb"));
        QVERIFY(record(path, sampleHeader(0), records));
        const QByteArray bytes = readBytes(path);
        // From the first record tag to the end of the file, so the tail holds the three records
        // without the header and can be appended as often as needed.
        const QByteArray tail = bytes.mid(bytes.indexOf(scrambleLine(lineScramblerKeyBytes(), "[timestamp]")));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QVERIFY(reader.open(path, true));
        reader.readHeader();
        // The task emits on its own thread: the first report appends to the file before the
        // task reads on.
        QList<QPair<int, qlonglong>> progress;
        QMetaObject::Connection growing = connect(&reader, &SafetyMeasureFile05::initProgress, &reader,
            [&progress, &path, &tail](int percent, qlonglong left) {
                // Only the first report appends, otherwise each new record could lengthen the file
                // again. The QFile is destroyed at the end of this block, which writes its buffer
                // out before the task goes on reading.
                if (progress.isEmpty()) {
                    QFile file(path);
                    if (file.open(QIODevice::Append))
                        file.write(tail.repeated(3));
                }
                progress.append({ percent, left });
            },
            Qt::DirectConnection);
        IndexWatch watch(reader);
        reader.indexRecords();
        QVERIFY(watch.wait());
        disconnect(growing);
        // Three records at first and three times three appended: 3 + 9 = 12.
        QCOMPARE(watch.count, 12);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(100, qlonglong(-1)));
        for (const auto &report : qAsConst(progress)) {
            // The position of an appended record can lie beyond the size the file had at the
            // start, which would give more than 100 percent if it were not limited.
            QVERIFY2(report.first >= 1 && report.first <= 100, qPrintable(QString::number(report.first)));
            QVERIFY2(report.second >= -1, qPrintable(QString::number(report.second)));
        }
        reader.seekRecord(11);
        // The appended parts repeat the same three records, so the last one, number 11, equals
        // record 11 % 3 = 2.
        QCOMPARE(describe(reader.readRecord()), describe(records.at(2)));
    }

    void readsWhileSeekingAreNeverMixed()
    {
        QList<MeasurementData> records;
        for (int n = 0; n < 40; ++n)
            records.append(numberedRecord(n, 0));
        const QString path = m_dir.filePath(QStringLiteral("stress.nvb"));
        QVERIFY(record(path, sampleHeader(0), records));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, true), 40);
        reader.seekRecord(0);
        std::atomic<bool> stop { false };
        std::atomic<int> mixed { 0 };
        // Counts the reads, so that a run in which the second thread hardly read anything cannot
        // pass for a good one.
        std::atomic<int> reads { 0 };
        std::thread replay([&] {
            while (!stop) {
                const MeasurementData data = reader.readRecord();
                ++reads;
                // A read that starts at the end of the recording gives an empty record, which has
                // nothing to compare. Record 0 has a time stamp of 0 as well, but its distances
                // keep it in the check.
                if (data.timestamp != 0 || !data.distances.isEmpty()) {
                    const qint64 n = data.timestamp;
                    // The three fields stand in different parts of the record and follow from its
                    // number: record 5 has area 5, third distance 7 and last error 8. If a seek
                    // moved the file in the middle of a read, fields of two records would come
                    // together and break this.
                    if (data.status.areaNumber != n || data.distances.value(0).value(2) != n + 2
                        || data.status.lastErrorNumber != n + 3)
                        ++mixed;
                }
            }
        });
        // A fixed seed gives the same order of seeks in each run; how they fall between the reads
        // still varies.
        QRandomGenerator random(30);
        for (int i = 0; i < 400; ++i)
            reader.seekRecord(random.bounded(40));
        QTRY_VERIFY(reads > 50);
        stop = true;
        replay.join();
        QCOMPARE(mixed.load(), 0);
    }

    void failedRecordingKeepsTheOldFile()
    {
        // A folder of its own, because the test compares the complete list of entries at the end.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.nvb"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("measurement-rv.nvb")));
        writeBytes(path, previous);
        {
            // The block ends without close(), so the destructor runs with a recording still open.
            // That has to drop the new data and leave the file of that name alone.
            SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
            QVERIFY(file.open(path, true));
            file.writeHeader(sampleHeader(0));
            file.writeRecord(numberedRecord(1, 0));
        }
        QCOMPARE(readBytes(path), previous);
        // No second entry: the data written so far must not stay behind under a temporary name.
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.nvb") }));
    }

    // A device that is full while a recording is written: closing it reports the failed write
    // instead of putting a truncated file in place of the one of that name.
    void recordingOnAFullDeviceFailsToClose()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.nvb"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("measurement-rv.nvb")));
        writeBytes(path, previous);
        SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
        Reports reports(&file);
        bool limited = false;
        bool opened = false;
        // Starts as true, the opposite of what is expected, so the check below cannot pass unless
        // close() really returned false.
        bool closed = true;
        {
            // The limit holds until the end of this block. The results are stored and checked
            // after it, so the test's own checks and output run without the limit.
            FileSizeLimit full;
            limited = full.isActive();
            opened = file.open(path, true);
            file.writeHeader(sampleHeader(0));
            file.writeRecord(numberedRecord(1, 0));
            closed = file.close();
        }
        QVERIFY(limited);
        QVERIFY(opened);
        QVERIFY(!closed);
        // One report for the whole recording, however many of the writes inside it failed.
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.nvb") }));
    }

    // Damaged recordings: reading on from the first record and reaching a record by its number
    // give the same record, and the index counts what reading on finds.
    void damagedRecordingsReadAlike_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("records");
        // The serial number reads "[timestamp]". It is a header value, so it must not be counted
        // as a record, and the header must still give it back as text.
        const QByteArray header = "[model]\n2\n[serialNumber]\n[timestamp]\n";
        // The area and reset lines after the first end tag belong to no record. If the second read
        // took them in, it would show area 5 and a reset flag; reached by its number, the same
        // record would not.
        QTest::newRow("lines between a record's end and the next record")
            << header + "[timestamp]\n1\n[areaNumber]\n4\n[endScanTag]\n[areaNumber]\n5\n[resetRequest1]\n1\n"
                        "[timestamp]\n2\n[logtime]\nb\n[endScanTag]\n"
            << QStringList({ "t=1 area=4 reset=", "t=2 area=0 reset=" });
        // The line after a tag is its value whatever it looks like. "[timestamp] 10:00" is
        // therefore a log time, and the later "[timestamp]" is an area that is no number and gives
        // 0.
        QTest::newRow("value line that begins with the record tag")
            << header + "[timestamp]\n1\n[logtime]\n[timestamp] 10:00\n[areaNumber]\n4\n[endScanTag]\n"
                        "[timestamp]\n2\n[areaNumber]\n[timestamp]\n[endScanTag]\n"
            << QStringList({ "t=1 area=4 reset=", "t=2 area=0 reset=" });
        // The detection step tag takes eight lines: "[timestamp]" and the numbers 1 to 7. The area
        // after them still belongs to the first record, which ends at the next time stamp tag
        // because it has no end tag.
        QTest::newRow("record cut by the next one, detection steps holding tags")
            << header + "[timestamp]\n1\n[detectionStep]\n[timestamp]\n1\n2\n3\n4\n5\n6\n7\n[areaNumber]\n3\n"
                        "[timestamp]\n2\n[resetRequest1]\n1\n[endScanTag]\n"
            << QStringList({ "t=1 area=3 reset=", "t=2 area=0 reset=1" });
        // Text that is no number gives time stamp 0, and the rest of the record is still read.
        QTest::newRow("time stamp that is no number")
            << header + "[timestamp]\nabc\n[areaNumber]\n4\n[endScanTag]\n[timestamp]\n2\n[endScanTag]\n"
            << QStringList({ "t=0 area=4 reset=", "t=2 area=0 reset=" });
        // An empty time stamp ends the reading of its record, so area 6 is not taken. The record
        // still keeps its number, or the index and reading on would disagree about the third one.
        QTest::newRow("failed record in the middle")
            << header + "[timestamp]\n1\n[endScanTag]\n[timestamp]\n\n[areaNumber]\n6\n[timestamp]\n3\n[endScanTag]\n"
            << QStringList({ "t=1 area=0 reset=", "t=0 area=0 reset=", "t=3 area=0 reset=" });
    }

    void damagedRecordingsReadAlike()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, records);
        auto brief = [](const MeasurementData &d) {
            QString reset;
            for (bool b : d.status.resetRequest)
                reset += b ? QLatin1Char('1') : QLatin1Char('0');
            return QStringLiteral("t=%1 area=%2 reset=%3").arg(d.timestamp).arg(d.status.areaNumber).arg(reset);
        };
        for (const bool scrambled : { false, true }) {
            const QString path = m_dir.filePath(QStringLiteral("damaged.nvb"));
            QByteArray bytes;
            // Lines are scrambled one by one, with empty ones left empty. The text ends with a
            // line feed, so split() gives an extra empty piece at the end; the line feed added for
            // it is removed again by chop().
            for (const QByteArray &line : body.split('\n'))
                bytes += (scrambled && !line.isEmpty() ? scrambleLine(lineScramblerKeyBytes(), line) : line) + '\n';
            bytes.chop(1);
            writeBytes(path, bytes);
            SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
            QCOMPARE(openAndIndex(reader, path, scrambled), qlonglong(records.size()));
            QCOMPARE(reader.readHeader().serialNumber, QStringLiteral("[timestamp]"));
            QCOMPARE(readOnThenBack(reader, records.size(), brief), records + records);
        }
    }

    // A record's first line is known by its beginning through the first "]": text after the tag
    // still starts a record, while a line that only resembles the tag does not. Index, reading on
    // and reaching a record by its number agree on it.
    void recordTagLinesWithText()
    {
        const QList<QByteArray> lines { "[model]", "2", "[serialNumber]", "S-2", "[timestamp] 10:00", "1",
            "[areaNumber]", "4", "[endScanTag]", "[ timestamp]", "7", "[timestamp]x]", "2", "[areaNumber]", "5",
            "[endScanTag]", "[Timestamp]", "8", "[timestamp", "9", "[timestamp]]", "3", "[endScanTag]" };
        const QStringList records { "t=1 area=4", "t=2 area=5", "t=3 area=0" };
        const QList<int> startLines { 4, 11, 20 };
        for (const bool scrambled : { false, true }) {
            QByteArray bytes;
            QVector<qint64> expected;
            for (int n = 0; n < lines.size(); ++n) {
                // The size before the line is added is the offset at which that line will start.
                if (startLines.contains(n))
                    expected.append(bytes.size());
                bytes += (scrambled ? scrambleLine(lineScramblerKeyBytes(), lines.at(n)) : lines.at(n)) + '\n';
            }
            const QString path = m_dir.filePath(QStringLiteral("tagtext.nvb"));
            writeBytes(path, bytes);
            SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
            QCOMPARE(openAndIndex(reader, path, scrambled), qlonglong(records.size()));
            QCOMPARE(reader.recordPositions(), expected);
            auto brief = [](const MeasurementData &d) {
                return QStringLiteral("t=%1 area=%2").arg(d.timestamp).arg(d.status.areaNumber);
            };
            QCOMPARE(readOnThenBack(reader, records.size(), brief), records + records);
        }
    }

    // Scrambled lines may use upper-case pairs: such a recording is indexed and read as the same
    // recording in lower case.
    void upperCasePairsReadAlike()
    {
        QList<MeasurementData> records;
        for (int n = 0; n < 6; ++n)
            records.append(numberedRecord(n, 2));
        const QString lower = m_dir.filePath(QStringLiteral("lowerpairs.nvb"));
        QVERIFY(record(lower, sampleHeader(2), records, true));
        const QByteArray bytes = readBytes(lower);
        QList<QByteArray> lines = bytes.split('\n');
        QByteArray mixed;
        // Every third line is put in capitals, starting with the first, so the case changes within
        // a record. The last piece gets no line feed, which keeps the length as it was.
        for (int n = 0; n < lines.size(); ++n)
            mixed += (n % 3 == 0 ? lines.at(n).toUpper() : lines.at(n)) + (n + 1 < lines.size() ? "\n" : "");
        // Changing the case must not move a byte, since the offsets of the lower-case file are
        // used below as the expected ones.
        QCOMPARE(mixed.size(), bytes.size());
        SafetyMeasureFile05 plain(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(plain, lower, true), qlonglong(records.size()));
        const QVector<qint64> positions = plain.recordPositions();
        for (const QByteArray &variant : { bytes.toUpper(), mixed }) {
            const QString path = m_dir.filePath(QStringLiteral("upperpairs.nvb"));
            writeBytes(path, variant);
            SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
            QCOMPARE(openAndIndex(reader, path, true), qlonglong(records.size()));
            QCOMPARE(reader.recordPositions(), positions);
            reader.seekRecord(0);
            for (int n = 0; n < records.size(); ++n)
                QCOMPARE(describe(reader.readRecord()), describe(records.at(n)));
            for (int n = records.size() - 1; n >= 0; --n) {
                reader.seekRecord(n);
                QCOMPARE(describe(reader.readRecord()), describe(records.at(n)));
            }
        }
    }

    // A header value that reads like a tag is a value: it neither sets the field that tag names
    // nor takes the next tag for its own value.
    void headerValuesAreNeverTags()
    {
        // In the file the lines then run [modelName], [serialNumber], [serialNumber], [endStep],
        // [startStep], 1. Searching for a tag without regard to value lines would take the first
        // [serialNumber] for the tag and the second for its value.
        MeasurementInfo info = sampleHeader(0);
        info.serialNumber = QStringLiteral("[endStep]");
        info.modelName = QStringLiteral("[serialNumber]");
        const QString path = m_dir.filePath(QStringLiteral("tagvalues.nvb"));
        QVERIFY(record(path, info, { numberedRecord(1, 0) }));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QVERIFY(reader.open(path, true));
        QVERIFY(reader.readHeader() == info);
        QVERIFY(reports.codes().isEmpty());
    }

    // The header's texts are written as Latin-1 and read as Latin-1, like the configuration part.
    void latin1TextsReadBack()
    {
        // The letters lie outside ASCII but inside Latin-1. Read as UTF-8 their single bytes would
        // not give the same text. record() is not used here because it writes default settings,
        // and the user name has to be tested too.
        MeasurementInfo info = sampleHeader(1);
        info.serialNumber = QStringLiteral("Jürgen-Ø7");
        info.modelName = QStringLiteral("Größe µ");
        info.captureMode = QStringLiteral("Schnell ½");
        const QString path = m_dir.filePath(QStringLiteral("latin1.nvb"));
        SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
        QVERIFY(file.open(path, true));
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setUserName(QStringLiteral("Åsa Müller"));
        file.writeSettings(&settings);
        file.writeAreas({});
        file.writeHeader(info);
        file.writeRecord(numberedRecord(3, 1));
        QVERIFY(file.close());
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QVERIFY(reader.open(path, true));
        const MeasurementInfo back = reader.readHeader();
        QCOMPARE(back.serialNumber, info.serialNumber);
        QCOMPARE(back.modelName, info.modelName);
        QCOMPARE(back.captureMode, info.captureMode);
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Åsa Müller"));
    }

    // A NUL byte inside a text is content: a scrambled line gives it back like a plain one.
    void nulBytesAreContent()
    {
        MeasurementInfo info = sampleHeader(0);
        // The text after the NUL has the form of a section name. A reader that stops at the NUL
        // gives back just "S", and one that takes the rest for a line of its own would see a
        // section begin.
        info.serialNumber = QStringLiteral("S%1[General]").arg(QChar(0));
        MeasurementData data = numberedRecord(4, 0);
        data.logtime = QStringLiteral("09.01%1[General]").arg(QChar(0));
        const QString path = m_dir.filePath(QStringLiteral("nul.nvb"));
        QVERIFY(record(path, info, { data }));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, true), 1);
        QCOMPARE(reader.readHeader().serialNumber, info.serialNumber);
        reader.seekRecord(0);
        QCOMPARE(reader.readRecord().logtime, data.logtime);
    }

    // Every record the recorder can write reads back, also one without a log time or distances.
    void sparseRecordsReadBack_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("logtime");
        QTest::addColumn<bool>("distances");
        QTest::addColumn<bool>("intensities");
        for (int model = 0; model <= 2; ++model) {
            const QByteArray name = QByteArray::number(model);
            QTest::newRow((name + ", no log time").constData()) << model << false << true << true;
            // The intensities are dropped as well, because a scan line has no place for them
            // without distances.
            QTest::newRow((name + ", no distances").constData()) << model << true << false << false;
            QTest::newRow((name + ", neither").constData()) << model << false << false << false;
            QTest::newRow((name + ", distances without intensities").constData()) << model << true << true << false;
        }
        QTest::newRow("shorter intensity list") << 0 << true << true << true;
    }

    void sparseRecordsReadBack()
    {
        QFETCH(int, model);
        QFETCH(bool, logtime);
        QFETCH(bool, distances);
        QFETCH(bool, intensities);
        QList<MeasurementData> records { numberedRecord(1, model), numberedRecord(2, model), numberedRecord(3, model) };
        // The record in the middle is the sparse one. If its empty lines were counted wrongly, the
        // third record would be read from the wrong place.
        MeasurementData &sparse = records[1];
        if (!logtime)
            sparse.logtime.clear();
        if (!distances)
            sparse.distances.clear();
        if (!intensities)
            sparse.intensities.clear();
        // One intensity for three distances. The record has to come back with that single value,
        // not with zeros filled in.
        if (QByteArray(QTest::currentDataTag()) == "shorter intensity list")
            sparse.intensities = { { 10 } };
        const QString path = m_dir.filePath(QStringLiteral("sparse.nvb"));
        QVERIFY(record(path, sampleHeader(model), records));
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        Reports reports(&reader);
        QCOMPARE(openAndIndex(reader, path, true), 3);
        reader.seekRecord(0);
        for (const MeasurementData &expected : qAsConst(records))
            QCOMPARE(describe(reader.readRecord()), describe(expected));
        QVERIFY(reports.codes().isEmpty());
    }

    // A configuration the project writer refuses ends the recording with the writer's reason;
    // later writes report and write nothing, and the file of that name stays as it was.
    void refusedConfigurationEndsTheRecording_data()
    {
        QTest::addColumn<QString>("userName");
        // Each row holds a name that a line of the configuration cannot carry: a letter without a
        // Latin-1 code, the sign that parts key and value, and a line feed that would split the
        // line in two.
        QTest::newRow("outside Latin-1") << QStringLiteral("Ωmega");
        QTest::newRow("key separator") << QStringLiteral("a=b");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
    }

    void refusedConfigurationEndsTheRecording()
    {
        QFETCH(QString, userName);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.nvb"));
        const QByteArray previous = readBytes(fixturePath(QStringLiteral("measurement-rv.nvb")));
        writeBytes(path, previous);
        SafetyMeasureFile05 file(ISafetyProjectFile::WriteMode);
        Reports reports(&file);
        QVERIFY(file.open(path, true));
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setUserName(userName);
        file.writeSettings(&settings);
        QCOMPARE(reports.codes(), QList<int>({ FileErrorResponse::WriteFailed }));
        QVERIFY2(reports.messages().first().contains(QStringLiteral("User Name")), qPrintable(reports.messages().first()));
        // The refusal itself ends the recording. There is no need to call close() first, and the
        // calls below must not start a file again.
        QVERIFY(!file.isOpen());
        file.writeAreas({});
        file.writeHeader(sampleHeader(0));
        file.writeRecord(numberedRecord(1, 0));
        QVERIFY(!file.isOpen());
        QVERIFY(!file.close());
        // The number of reports is left open on purpose; what matters is that the later calls give
        // no other kind of error.
        for (int code : reports.codes())
            QCOMPARE(code, int(FileErrorResponse::WriteFailed));
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(folderEntries(dir.path()), QStringList({ QStringLiteral("kept.nvb") }));

        // The object records again afterwards.
        QVERIFY(file.open(path, true));
        settings.generalSetting()->setUserName(QStringLiteral("Alice"));
        file.writeSettings(&settings);
        file.writeAreas({});
        file.writeHeader(sampleHeader(0));
        file.writeRecord(numberedRecord(1, 0));
        QVERIFY(file.close());
        SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
        QCOMPARE(openAndIndex(reader, path, true), 1);
        QCOMPARE(reader.readSettings()->generalSetting()->userName(), QStringLiteral("Alice"));
    }

    void hostileFilesNeverCrash()
    {
        const QByteArray fixture = readBytes(fixturePath(QStringLiteral("measurement-rv.nvb")));
        QList<QByteArray> inputs;
        // Cuts the recording at every seventh byte, beginning with an empty file, so the end falls
        // inside tags, values and scan lines.
        for (int length = 0; length < fixture.size(); length += 7)
            inputs.append(fixture.left(length));
        QRandomGenerator random(31);
        for (int i = 0; i < 20; ++i) {
            QByteArray noise(int(random.bounded(1, 300)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(random.bounded(256));
            // A complete time stamp in front brings the reader into a record before it meets the
            // random bytes.
            inputs.append("[timestamp]\n1\n" + noise);
        }
        // A scan line ten characters longer than the limit, which checks how a line that does not
        // fit is dealt with.
        inputs.append("[timestamp]\n1\n[scan]\n" + QByteArray(int(SafetyMeasureFile05::MaxLineLength) + 10, '7') + "\n");
        const QString path = m_dir.filePath(QStringLiteral("hostile.nvb"));
        for (const QByteArray &input : qAsConst(inputs)) {
            writeBytes(path, input);
            SafetyMeasureFile05 reader(ISafetyProjectFile::ReadMode);
            QVERIFY(reader.open(path, false));
            reader.readHeader();
            IndexWatch watch(reader);
            reader.indexRecords();
            // The index has to report a count for each input, also for an empty one.
            QVERIFY(watch.wait());
            // Some inputs hold no record, so this also covers a seek into an empty index. The four
            // reads then run past the end, as the recording has two records. Their results are not
            // checked: it is enough that the calls return and the file can be closed.
            reader.seekRecord(0);
            for (int i = 0; i < 4; ++i)
                reader.readRecord();
            QVERIFY(reader.close());
        }
    }
};

QTEST_MAIN(TestSafetyMeasureFile05)
#include "tst_safetymeasurefile05.moc"
