// Region lines read into regions of every kind, one after another in the same thread, compared
// with what the reader gave before regions reading the same point list began to share the
// result: every field written back, every point bit for bit (flag, distance, angle, position,
// whether the position is derived), the control points and the announcements of each read.
//
// The expected states in tests/data/model/regions/region-line-reads.txt were recorded once from
// that earlier reader, by running this test with ZW_RECORD_REGION_READS naming the file to
// write. Recording them again from a later build would only compare the reader with itself.

#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regionstepgrid.h"
#include "model/regions/regiontextform.h"
#include "model/regions/regiontype.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The folder comes in as a string literal macro that is joined to the path at compile time, so the
// test finds its data whatever the working directory is.
const QString RecordedFile = QStringLiteral(ZW_TEST_DATA_DIR "/model/regions/region-line-reads.txt");

// Zero is both the default and a listed value for the two delays, which makes the OnDelay=0 and
// OffDelay=0 written by items() valid choices of this model.
QJsonArray delayModel()
{
    return QJsonDocument::fromJson(R"([
        {"name": "OnDelay", "default_value": 0, "values": [{"value": 0}, {"value": 100}, {"value": 200}]},
        {"name": "OffDelay", "default_value": 0, "values": [{"value": 0}, {"value": 40}, {"value": 80}]}
    ])").array();
}

// A new region of a kind, as an area makes it, on the grid of totalSteps.
std::unique_ptr<RegionObject> newRegion(int kind, double maxRange, double totalSteps, const QString &fieldSeparator)
{
    auto region = std::make_unique<RegionObject>();
    region->setId(0);
    region->setZoneType(RegionType::RegionTypeEnum(kind));
    region->setParametersModel(delayModel());
    region->setParametersManager(new RegionParams());
    region->setFieldSeparator(fieldSeparator);
    region->setTotalSteps(totalSteps);
    // Some lines name neither range nor grid, so the values set here are the ones their points are
    // read against.
    region->setMaxRange(maxRange);
    return region;
}

// Every field of every point, bit for bit, as a digest.
QString pointsDigest(const QVector<RegionPoint> &points)
{
    // Fields are hashed one by one, because hashing whole structs would take in padding bytes with
    // no defined value. The raw bytes make 0.0 and -0.0 differ, which an ordinary comparison would
    // not. Changing the order or the type of a field here changes the digests and no longer
    // matches the recorded ones.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const RegionPoint &point : points) {
        const char flags[2] = {char(point.vertex ? 1 : 0), char(point.derived ? 1 : 0)};
        // x() and y() return by value, so they are put into locals that have an address to hash
        // from.
        const double x = point.position.x();
        const double y = point.position.y();
        hash.addData(flags, 2);
        hash.addData(reinterpret_cast<const char *>(&point.distance), sizeof point.distance);
        hash.addData(reinterpret_cast<const char *>(&point.angle), sizeof point.angle);
        hash.addData(reinterpret_cast<const char *>(&x), sizeof x);
        hash.addData(reinterpret_cast<const char *>(&y), sizeof y);
    }
    return QString::fromLatin1(hash.result().toHex());
}

// What a caller can see of a region after a read, one line per aspect.
QStringList regionState(const RegionObject &region, int announcements)
{
    const QString line = region.content();
    // What stands before the points is kept as readable text, so that a mismatch there can be seen
    // directly. A line without a point list gives -1 and is kept whole.
    const int points = line.indexOf(QLatin1String("Points="));
    QStringList controls;
    for (int index : region.controlPoints())
        controls << QString::number(index);
    int drawn = 0;
    for (const RegionPoint &point : region.points())
        drawn += point.distance != 0 ? 1 : 0;
    // The order of these entries is the format of the recorded file, since readsAsRecorded()
    // compares them by index. The 17 digits of the extent are enough to tell any two doubles
    // apart.
    return {
        QStringLiteral("items %1").arg(points < 0 ? line : line.left(points)),
        QStringLiteral("written %1 characters, digest %2")
            .arg(line.size())
            .arg(QString::fromLatin1(QCryptographicHash::hash(line.toUtf8(), QCryptographicHash::Sha256).toHex())),
        QStringLiteral("points %1, %2 drawn, digest %3").arg(region.points().size()).arg(drawn).arg(pointsDigest(region.points())),
        QStringLiteral("control points %1").arg(controls.join(QLatin1Char(','))),
        QStringLiteral("clear grid %1, empty %2, valid %3, extent %4")
            .arg(RegionStepGrid::isSharedEmptyGrid(region.points()))
            .arg(region.isEmpty())
            .arg(region.isValid())
            .arg(region.maxExtent(), 0, 'g', 17),
        QStringLiteral("announced %1").arg(announcements),
    };
}

// The point groups "|flag,distance" of count steps as the function gives them.
template <typename Group>
QString groups(int count, Group group)
{
    // A group is preceded by its separator, so the list starts with one: two clear steps give
    // "|0,0|0,0".
    QString list;
    for (int i = 0; i < count; ++i)
        list += QLatin1Char('|') + group(i);
    return list;
}

// A drawn outline of count steps: steps from..to at distances around base, a vertex every tenth
// step and at both ends.
QString outlineGroups(int count, int from, int to, int base, int spread)
{
    // Distances run from base up to at most base + spread - 1 and vary from step to step. With
    // from 120, base 1500 and spread 300, step 120 is a vertex at 1500 + 4440 % 300 = 1740, and
    // step 121 gives "0,1777".
    return groups(count, [=](int i) {
        if (i < from || i > to)
            return QStringLiteral("0,0");
        const bool vertex = i == from || i == to || i % 10 == 0;
        return QStringLiteral("%1,%2").arg(vertex ? 1 : 0).arg(base + (i * 37) % spread);
    });
}

// The trailing separator lets a caller append "Points=" directly. MaxRange=5300 and StepCount=1081
// stay the same for every kind and grid, so a region made with range 8000 still gets a line that
// names 5300.
QString items(int kind, int totalSteps, const QString &separator)
{
    return QStringList{QStringLiteral("Type=%1").arg(kind), QStringLiteral("Id=0"), QStringLiteral("Enabled=1"),
                       QStringLiteral("OnDelay=0"), QStringLiteral("OffDelay=0"), QStringLiteral("Tolerance=100"),
                       QStringLiteral("TotalSteps=%1").arg(totalSteps), QStringLiteral("StepCount=1081"),
                       QStringLiteral("StepsFactor=1"), QStringLiteral("MinRange=0"), QStringLiteral("MaxRange=5300"),
                       QStringLiteral("ResponseTime=0"), QStringLiteral("RainFilter=0"),
                       QStringLiteral("MinDetectionWidth=2")}
               .join(separator)
        + separator;
}

// The recorded states, by row and read.
QMap<QString, QStringList> recordedStates()
{
    // A file that cannot be opened gives an empty map, which initTestCase() reports as a failure.
    QMap<QString, QStringList> states;
    QFile file(RecordedFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return states;
    QString key;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A line starting with "== " opens a new key, and the lines after it belong to that key in
        // file order. Blank lines are skipped, as is text before the first key.
        if (line.startsWith(QLatin1String("== ")))
            key = line.mid(3);
        else if (!line.isEmpty() && !key.isEmpty())
            states[key] << line;
    }
    return states;
}

} // namespace

// Runs in one of two modes. Normally it loads the recorded states and compares each read with
// them; with the environment variable set it compares nothing and collects the states to be
// written at the end.
class TestRegionLineRecorded : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAsRecorded_data();
    void readsAsRecorded();
    void cleanupTestCase();

private:
    QMap<QString, QStringList> m_recorded;
    // Grows from row to row while recording and stays empty otherwise.
    QString m_recording;
    QString m_recordingFile;
};

void TestRegionLineRecorded::initTestCase()
{
    m_recordingFile = qEnvironmentVariable("ZW_RECORD_REGION_READS");
    if (m_recordingFile.isEmpty()) {
        m_recorded = recordedStates();
        QVERIFY2(!m_recorded.isEmpty(), qPrintable(RecordedFile + QStringLiteral(" holds no recorded reads")));
    }
}

// The file is truncated and written once, after the last row. A recording run limited to some rows
// therefore leaves a file with just those, and a later full run fails on the others as not
// recorded.
void TestRegionLineRecorded::cleanupTestCase()
{
    if (m_recordingFile.isEmpty())
        return;
    QFile file(m_recordingFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    file.write(m_recording.toUtf8());
}

void TestRegionLineRecorded::readsAsRecorded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line");

    const QString colon = QStringLiteral(":");
    const QString semicolon = QStringLiteral(";");
    const QString circle = outlineGroups(1081, 120, 960, 1500, 300);
    QTest::newRow("protection circle") << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + circle;
    // Distances reach 33970 at step 810, far beyond the range of 5300, so many steps of this
    // outline lie outside it.
    QTest::newRow("protection beyond its range")
        << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + outlineGroups(1081, 10, 1070, 4000, 30000);
    // Half the steps per turn need half the intervals for the same sweep: 1080 of 1440 and 540 of
    // 720 are both three quarters of a turn, hence 541 groups in place of 1081.
    QTest::newRow("warning, half resolution")
        << 4 << 8000.0 << colon << items(4, 720, colon) + QStringLiteral("Points=") + outlineGroups(541, 40, 500, 2500, 900);
    QTest::newRow("reference") << 2 << 20000.0 << colon
                               << items(2, 1440, colon) + QStringLiteral("Points=") + outlineGroups(1081, 0, 1080, 6000, 50);
    QTest::newRow("muting") << 19 << 5300.0 << colon << items(19, 1440, colon) + QStringLiteral("Points=") + circle;
    QTest::newRow("points only, no items") << 3 << 5300.0 << colon << QStringLiteral("Points=") + circle;
    QTest::newRow("points only, beyond the range")
        << 3 << 5300.0 << colon << QStringLiteral("Points=") + outlineGroups(1081, 10, 1070, 4000, 30000);
    QTest::newRow("warning, no range or grid items")
        << 4 << 8000.0 << colon
        << QStringLiteral("Type=4:Id=0:Enabled=1:Points=") + outlineGroups(1081, 50, 1030, 3000, 7000);
    QTest::newRow("every step clear") << 3 << 5300.0 << colon
                                      << items(3, 1440, colon) + QStringLiteral("Points=") + groups(1081, [](int) {
                                             return QStringLiteral("0,0");
                                         });
    QTest::newRow("empty point list") << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=");
    // The 20 forms repeat over steps 100 to 900, so step 100 gets "1,12a4" and step 119 "0,3000".
    // Keeping the outer steps clear leaves plain groups on both sides. What a form is read as is
    // written down only in the recorded states, so adding or moving a form shifts the steps and
    // calls for a new recording.
    QTest::newRow("malformed groups") << 3 << 5300.0 << colon
                                      << items(3, 1440, colon) + QStringLiteral("Points=") + groups(1081, [](int i) {
                                             // Static, so that the list is built once and not for
                                             // each of the 1081 calls.
                                             static const QStringList forms{
                                                 QStringLiteral("1,12a4"), QStringLiteral("1,1e3"), QStringLiteral("1,-5"),
                                                 QStringLiteral("x,100"), QStringLiteral("1,"), QStringLiteral(",,"),
                                                 QStringLiteral("1,99999999999"), QStringLiteral("1,2.9"),
                                                 QStringLiteral(" 1,100"), QStringLiteral("1,100 "), QStringLiteral("1,,700"),
                                                 QStringLiteral("11,800"), QStringLiteral("1,0900"), QStringLiteral("1,1,2"),
                                                 QStringLiteral("1,4e9"), QStringLiteral("1,nan"), QStringLiteral("0,1234567890"),
                                                 QStringLiteral("1,+300"), QStringLiteral("1,3000"), QStringLiteral("0,3000")};
                                             return i < 100 || i > 900 ? QStringLiteral("0,0") : forms.at(i % forms.size());
                                         });
    // Vertex flags meet a zero, a negative and a normal distance in turn: step 0 is "1,0", step 1
    // "1,-3" and step 2 "1,2000".
    QTest::newRow("vertices at no distance")
        << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + groups(1081, [](int i) {
               return i % 3 == 0 ? QStringLiteral("1,0") : i % 3 == 1 ? QStringLiteral("1,-3") : QStringLiteral("1,2000");
           });
    QTest::newRow("two point lists, the last counts")
        << 3 << 5300.0 << colon
        << items(3, 1440, colon) + QStringLiteral("Points=") + outlineGroups(1081, 200, 300, 1000, 100) + colon
               + QStringLiteral("Points=") + circle;
    // The first 100 groups are "|0,0" with four characters each, so the cut at 400 falls exactly
    // between two groups. The list becomes one group longer, 1082 in all, and the groups after the
    // inserted one stand one place further back.
    QTest::newRow("equals sign in the points")
        << 3 << 5300.0 << colon
        << items(3, 1440, colon) + QStringLiteral("Points=") + circle.left(400) + QStringLiteral("|=,5") + circle.mid(400);
    // The outline runs on to group 1400, so it is still being drawn where a grid of 1081 steps
    // ends. The next row has the opposite case, a list that stops at group 50.
    QTest::newRow("more groups than steps")
        << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + outlineGroups(1500, 100, 1400, 2000, 700);
    QTest::newRow("fewer groups than steps")
        << 3 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + outlineGroups(50, 5, 45, 2000, 700);
    // The cut at 3000 falls between groups, since 480 + 360 * 7 = 3000. The one at 5000 splits the
    // group of step 765, "|0,1605", into "|0,16" and "05", so the inserted text ends one number
    // early and the rest of it follows the tab.
    QTest::newRow("line feeds and spaces")
        << 4 << 5300.0 << colon
        << items(4, 1440, colon) + QStringLiteral("Points=") + circle.left(3000) + QStringLiteral("\r\n")
               + circle.mid(3000, 2000) + QStringLiteral(" |1, 700|1,700\t") + circle.mid(5000);
    // Doubles each kind of separator: a colon after the one that ends the items, two bars before
    // the first group and two commas inside each, as in "||0,,0|0,,0".
    QTest::newRow("repeated separators")
        << 3 << 5300.0 << colon
        << items(3, 1440, colon) + colon + QStringLiteral("Points=||") + circle.mid(1).replace(QLatin1Char(','), QStringLiteral(",,"));
    QTest::newRow("other field separator")
        << 3 << 5300.0 << semicolon << items(3, 1440, semicolon) + QStringLiteral("Points=") + circle;
    QTest::newRow("kind changed by the line")
        << 4 << 5300.0 << colon << items(3, 1440, colon) + QStringLiteral("Points=") + circle;
    // A protection region with width index 3 and the rain filter on has a range of 2500, so the
    // range derived from the width agrees with the MaxRange named in the line.
    QTest::newRow("ranges and width named")
        << 3 << 5300.0 << colon
        << QStringLiteral("Type=3:MinRange=400:MaxRange=2500:RainFilter=1:MinDetectionWidth=3:Points=") + circle;
}

void TestRegionLineRecorded::readsAsRecorded()
{
    QFETCH(int, kind);
    QFETCH(double, maxRange);
    QFETCH(QString, separator);
    QFETCH(QString, line);

    // The line is read by regions one after another: alike ones, ones with another range, grid
    // or kind, one reading it again and a muting region following a protection region.
    auto master = newRegion(RegionType::ProtectionRegion, 5300.0, 1440.0, QStringLiteral(":"));
    // Read before the sharing object further down is created, so the master's own outline is not
    // one of the reads under test.
    master->setContent(items(3, 1440, QStringLiteral(":")) + QStringLiteral("Points=")
                       + outlineGroups(1081, 100, 980, 1000, 2000));
    // Ownership moves from the unique_ptr to a shared one, the form setMasterRegion() takes. This
    // pointer also keeps the master alive for the reader that copies its points.
    const QSharedPointer<AbstractRegionObject> masterRegion(master.release());
    // Protection lines go to a warning region and warning lines to a protection one. Reference and
    // muting rows get a warning region as well.
    const int otherKind = kind == RegionType::WarningRegion ? RegionType::ProtectionRegion : RegionType::WarningRegion;
    struct Reader
    {
        const char *name;
        int kind;
        double maxRange;
        double totalSteps;
        int again; // the reader whose region reads the line again, else -1
    };
    // The order is part of the recording, because a read can take over what earlier ones made of
    // the same list. The alike readers come back after a different range, grid and kind and after
    // the muting region, to show that none of these leaves a changed result behind.
    const QVector<Reader> readers{
        {"first", kind, maxRange, 1440.0, -1},
        {"alike", kind, maxRange, 1440.0, -1},
        {"shorter range", kind, maxRange / 2, 1440.0, -1},
        {"half resolution", kind, maxRange, 720.0, -1},
        {"other kind", otherKind, maxRange, 1440.0, -1},
        {"alike again", kind, maxRange, 1440.0, -1},
        {"first again", kind, maxRange, 1440.0, 0},
        {"muting", RegionType::MutingRegion, maxRange, 1440.0, -1},
        {"alike after muting", kind, maxRange, 1440.0, -1},
        {"over a drawn outline", kind, maxRange, 1440.0, -1},
    };
    // Read as one hand-over does: later reads of a list take what an earlier read made of it.
    const RegionTextForm::SharedReads shared;
    // Regions stay alive until the row ends, so results are shared among living regions, and one
    // can be called on to read again. The raw pointer below survives growth of the vector, as only
    // the unique_ptrs move.
    std::vector<std::unique_ptr<RegionObject>> regions;
    for (const Reader &reader : readers) {
        RegionObject *region = nullptr;
        if (reader.again >= 0) {
            // The number indexes regions, which gets no entry for a repeated read. Index 0 is the
            // "first" reader, but from "muting" on a reader's place in regions is one less than
            // its place in readers.
            region = regions.at(size_t(reader.again)).get();
        } else {
            regions.push_back(newRegion(reader.kind, reader.maxRange, reader.totalSteps, separator));
            region = regions.back().get();
            // The master is set before the line is read and before the spy exists, so the recorded
            // state is that of a region that already follows it.
            if (reader.kind == RegionType::MutingRegion)
                region->setMasterRegion(masterRegion);
            // Points shared with another region's drawn outline.
            if (qstrcmp(reader.name, "over a drawn outline") == 0)
                region->setPoints(masterRegion.staticCast<RegionObject>()->points());
        }
        // A new spy for each read, attached after the set-up, counts the announcements of this
        // setContent() alone, also for the region that reads twice.
        QSignalSpy changed(region, &AbstractRegionObject::regionChanged);
        region->setContent(line);
        const QStringList state = regionState(*region, changed.count());
        const QString key = QStringLiteral("%1 / %2").arg(QString::fromLatin1(QTest::currentDataTag()),
                                                         QString::fromLatin1(reader.name));
        // Writes the layout that recordedStates() takes apart: a "== " line with the key, then one
        // line per aspect. The two places have to be changed together.
        if (!m_recordingFile.isEmpty()) {
            m_recording += QStringLiteral("== ") + key + QLatin1Char('\n') + state.join(QLatin1Char('\n')) + QLatin1Char('\n');
            continue;
        }
        const QStringList expected = m_recorded.value(key);
        QVERIFY2(!expected.isEmpty(), qPrintable(key + QStringLiteral(": nothing recorded")));
        for (int aspect = 0; aspect < state.size(); ++aspect) {
            // value() gives an empty string past the end, so an aspect missing from the recording
            // fails here with a message. The first mismatch ends the row, as QVERIFY2 returns from
            // the function.
            QVERIFY2(state.at(aspect) == expected.value(aspect),
                     qPrintable(QStringLiteral("%1:\n  read     %2\n  recorded %3")
                                    .arg(key, state.at(aspect), expected.value(aspect))));
        }
    }
}

QTEST_GUILESS_MAIN(TestRegionLineRecorded)
#include "tst_regionlinerecorded.moc"
