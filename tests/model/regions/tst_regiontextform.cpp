/*
 * Checks how a region is written to one line of text and read back. The tests build regions with
 * makeRegion(), usually give them the points of outline(), write them with content() and feed that
 * line, or a hand-made one, to setContent() on a second region whose fields are then compared.
 * Further tests drive the RegionTextForm helpers directly, holding number writing, point writing,
 * point matching and part scanning to plain QString results. Tables come from the _data slots,
 * whose column names and types must agree with the QFETCH lines of the test they feed. No state
 * passes between tests, as each one builds its own regions.
 */
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "model/regions/regionpoint.h"
#include "model/regions/regiontextform.h"
#include "model/regions/regiontype.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <limits>
#include <memory>

namespace {

// The delays the tests set, 100 and 200 for OnDelay, 40 and 80 for OffDelay, are all listed values
// here, and a new test should pick from the same lists. A typo in the text raises no error at this
// point: fromJson() returns a null document for text it can't parse, and array() of that is empty.
QJsonArray delayModel()
{
    return QJsonDocument::fromJson(R"([
        {"name": "OnDelay", "default_value": 0, "values": [{"value": 0}, {"value": 100}, {"value": 200}]},
        {"name": "OffDelay", "default_value": 0, "values": [{"value": 0}, {"value": 40}, {"value": 80}]}
    ])").array();
}

// A region of a kind with a parameter set on the delay model.
std::unique_ptr<RegionObject> makeRegion(RegionType::RegionTypeEnum kind, int id)
{
    // A bare RegionObject writes -1 for both delays, as writtenForm() shows, so a test that looks
    // at OnDelay or OffDelay has to start from this helper. The caller owns the returned region.
    auto region = std::make_unique<RegionObject>();
    region->setId(id);
    region->setZoneType(kind);
    region->setParametersModel(delayModel());
    region->setParametersManager(new RegionParams());
    return region;
}

// Gives steps 100 to 500 a jagged contour and leaves the rest of the grid as it came. Distances
// run from 1000 to below 2500: step 100 gets 1000 + 3700 % 1500 = 1700, step 250 gets 1250. The
// vertices are both ends, one step between them and the neighbouring pair 250 and 251. The grid
// must hold at least 501 points, which the 541 and 1081 step grids do.
QVector<RegionPoint> outline(const QVector<RegionPoint> &grid)
{
    // Writing through this copy detaches it from the grid passed in, so the region the grid came
    // from keeps its points until setPoints() is called.
    QVector<RegionPoint> points = grid;
    for (int i = 100; i <= 500; ++i)
        points[i].setDistance(1000 + (i * 37) % 1500);
    for (int i : {100, 250, 251, 400, 500})
        points[i].vertex = true;
    return points;
}

// The points bit for bit alike, or the first step where they differ.
QString pointsDifference(const QVector<RegionPoint> &actual, const QVector<RegionPoint> &expected)
{
    // The sizes go first because the loop indexes both lists by the steps of the actual one.
    if (actual.size() != expected.size())
        return QStringLiteral("%1 points instead of %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        const RegionPoint &a = actual.at(i);
        const RegionPoint &e = expected.at(i);
        // The doubles are compared as bytes because == on QPointF is approximate and would let a
        // tiny drift pass. The price is that 0.0 and -0.0 count as different.
        if (a.vertex != e.vertex || a.derived != e.derived || a.distance != e.distance
            || std::memcmp(&a.angle, &e.angle, sizeof a.angle) != 0
            || std::memcmp(&a.position, &e.position, sizeof a.position) != 0) {
            // Each arg() fills the lowest marker still open, so the calls must stay in the order
            // of %1 to %11. Seventeen significant digits tell any two doubles apart. The angle is
            // compared but not printed: if both halves of the message look alike, the angle is
            // what differs.
            return QStringLiteral("step %1: %2 %3 %4 (%5, %6) instead of %7 %8 %9 (%10, %11)")
                .arg(i)
                .arg(a.vertex)
                .arg(a.derived)
                .arg(a.distance)
                .arg(a.position.x(), 0, 'g', 17)
                .arg(a.position.y(), 0, 'g', 17)
                .arg(e.vertex)
                .arg(e.derived)
                .arg(e.distance)
                .arg(e.position.x(), 0, 'g', 17)
                .arg(e.position.y(), 0, 'g', 17);
        }
    }
    // An empty string means no difference; callers test it with isEmpty() and print it otherwise.
    return QString();
}

// A point list of count groups, each "flag,distance" as the function gives it.
template <typename Group>
QString pointList(int count, Group group)
{
    // Each group gets its bar in front, not between, which is the form content() writes: two clear
    // steps give "Points=|0,0|0,0", and a count of 0 leaves the bare key. The callable receives
    // the step index and its text is not checked, so it can also produce malformed groups.
    QString list = QStringLiteral("Points=");
    for (int i = 0; i < count; ++i)
        list += QLatin1Char('|') + group(i);
    return list;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it is called before the slot of the same name and fills its table, and the test
// then runs once for each row. Rename the two together, or the test loses its rows and QFETCH
// finds no data. The class has no data members, so a test can be run alone.
class TestRegionTextForm : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm();
    void numbersWrittenAsQtWritesThem_data();
    void numbersWrittenAsQtWritesThem();
    void roundTrip_data();
    void roundTrip();
    void preserveKeepsIdKindAndRanges();
    void pointGroups_data();
    void pointGroups();
    void shortGroupListChangesFirstPointsOnly();
    void groupCountFollowsStepGeometry();
    void rangesFollowOnlyAnEarlierProtectionOrMutingType_data();
    void rangesFollowOnlyAnEarlierProtectionOrMutingType();
    void malformedItemsAreSkipped();
    void pointsItemWithEqualsSign_data();
    void pointsItemWithEqualsSign();
    void minDetectionWidthSetsProtectionRange();
    void everyKindReadsBackInAnyItemOrder_data();
    void everyKindReadsBackInAnyItemOrder();
    void protectionRangeNeverPassesItsWidth_data();
    void protectionRangeNeverPassesItsWidth();
    void regionMadeProtectionReachesNoFurtherThanItsWidth();
    void itemOrderDoesNotChangeTheResult_data();
    void itemOrderDoesNotChangeTheResult();
    void emptyTextAnnouncesOnce();
    void otherFieldSeparator();
    void partScanner_data();
    void partScanner();
    void readLineDerivesEveryPosition_data();
    void readLineDerivesEveryPosition();
    void readLineDerivesExactPositionsOfSameDistance();
    void pointListReadAsWritten_data();
    void pointListReadAsWritten();
    void pointGroupsWritten_data();
    void pointGroupsWritten();
    void pointsMatchedAsWrittenTextCompares_data();
    void pointsMatchedAsWrittenTextCompares();
    void sharedPointsReadAsOwnPoints_data();
    void sharedPointsReadAsOwnPoints();
};

void TestRegionTextForm::writtenForm()
{
    auto region = makeRegion(RegionType::ProtectionRegion, 0);
    region->setEnabled(true);
    // On a protection region this also sets the maximum range, which is why the text below says
    // MaxRange=5300 though no range was set.
    region->setMinDetectionWidth(2);
    // A point is built from its vertex flag, distance and angle. The angle does not appear in the
    // text: a group's place in the list stands for it.
    QVector<RegionPoint> points{RegionPoint(true, 1200, 0.25), RegionPoint(false, 1200, 0), RegionPoint(true, 1200, -0.25)};
    region->setPoints(points);
    // Compared as one whole string, so the order of the items, their spelling and the number of
    // groups are all pinned. Only three groups follow although StepCount says 1081, because
    // content() writes the points the region holds.
    QCOMPARE(region->content(),
             QStringLiteral("Type=3:Id=0:Enabled=1:OnDelay=0:OffDelay=0:Tolerance=100:TotalSteps=1440:"
                            "StepCount=1081:StepsFactor=1:MinRange=0:MaxRange=5300:ResponseTime=0:"
                            "RainFilter=0:MinDetectionWidth=2:Points=|1,1200|0,1200|1,1200"));

    // Warning and protection regions carry the rain filter and the detection width; the
    // others do not. Without a parameter set the delays are -1.
    RegionObject reference;
    reference.setZoneType(RegionType::ReferenceRegion);
    reference.setTotalSteps(720);
    reference.setMaxRange(4000.5);
    const QString text = reference.content();
    QVERIFY(text.startsWith(QStringLiteral("Type=2:Id=-1:Enabled=0:OnDelay=-1:OffDelay=-1:Tolerance=100:"
                                           "TotalSteps=720:StepCount=1081:StepsFactor=1:MinRange=0:"
                                           "MaxRange=4000.5:ResponseTime=0:Points=|0,0|0,0|")));
    // One bar stands before each group. With 720 steps to a full turn a step is 0.5 degrees, and
    // the 270 degrees covered take 540 steps plus the first point, 541 groups. The StepCount item
    // still reads 1081, so it can't be used to predict the length of the list.
    QCOMPARE(text.count(QLatin1Char('|')), 541);
    QVERIFY(text.endsWith(QStringLiteral("|0,0")));
}

void TestRegionTextForm::roundTrip_data()
{
    // The kind travels as the number that its Type item carries: 3 protection, 4 warning, 2
    // reference, 19 muting. The test casts it back to the enum.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("totalSteps");

    QTest::newRow("protection") << 3 << 1440.0;
    QTest::newRow("warning, half resolution") << 4 << 720.0;
    QTest::newRow("reference") << 2 << 1440.0;
    QTest::newRow("muting") << 19 << 1440.0;
}

void TestRegionTextForm::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(double, totalSteps);
    const auto type = static_cast<RegionType::RegionTypeEnum>(kind);

    auto source = makeRegion(type, 1);
    source->setEnabled(true);
    source->setMaxRange(5000);
    source->setMinRange(150);
    source->setTotalSteps(totalSteps);
    source->setStepCount(541);
    source->setStepsFactor(2);
    source->setTolerance(180);
    source->setResponseTime(1);
    source->setOnDelay(200);
    source->setOffDelay(40);
    source->setRainFilterEnable(true);
    source->setMinDetectionWidth(4);
    // Points come after the total steps, since those set the grid: 720 leaves 541 points, and
    // outline() must be applied to the grid that will be written.
    source->setPoints(outline(source->points()));
    const QString text = source->content();

    auto target = makeRegion(type, 1);
    // A line sets the ranges only for protection and muting regions. A warning or reference target
    // would keep its own, so the values are given to the target beforehand and the comparison
    // holds for all four kinds.
    target->setMaxRange(5000);
    target->setMinRange(150);
    target->setTotalSteps(totalSteps);
    // Set up after the preparation above, so that it counts only what setContent() emits: one
    // signal for the whole line, however many items change.
    QSignalSpy spy(target.get(), &AbstractRegionObject::regionChanged);
    target->setContent(text);
    QCOMPARE(spy.count(), 1);

    QCOMPARE(target->points(), source->points());
    QCOMPARE(target->controlPoints(), source->controlPoints());
    QCOMPARE(target->id(), 1);
    QVERIFY(target->isEnabled());
    QCOMPARE(target->tolerance(), 180);
    QCOMPARE(target->responseTime(), 1);
    QCOMPARE(target->onDelay(), 200);
    QCOMPARE(target->offDelay(), 40);
    QCOMPARE(target->totalSteps(), totalSteps);
    QCOMPARE(target->stepCount(), 541.0);
    QCOMPARE(target->stepsFactor(), 2);
    // Compared with the source and not with 5000, because the later setMinDetectionWidth() call
    // sets the range of a protection region anew.
    QCOMPARE(target->maxRange(), source->maxRange());
    QCOMPARE(target->minRange(), source->minRange());
    // Writing the target again covers every item at once, including those without a comparison of
    // their own.
    QCOMPARE(target->content(), text);
}

void TestRegionTextForm::preserveKeepsIdKindAndRanges()
{
    auto source = makeRegion(RegionType::ProtectionRegion, 0);
    source->setMinDetectionWidth(2);  // maximum range 5300
    source->setMinRange(50);
    source->setTolerance(150);
    source->setOnDelay(100);
    source->setPoints(outline(source->points()));
    const QString text = source->content();

    // Kind, number and both ranges differ from those in the text, so each check below can tell a
    // kept value from one that was read.
    auto target = makeRegion(RegionType::WarningRegion, 2);
    target->setMaxRange(4000);
    target->setMinRange(100);
    target->setContent(text, {QStringLiteral("preserve")});

    // The word "preserve" shields the number, the kind and the two ranges. Tolerance 150 and
    // OnDelay 100 still come from the text, and so do the points. The label counts from one, so
    // number 2 is shown as "Warning 3".
    QCOMPARE(target->id(), 2);
    QCOMPARE(int(target->zoneType()), 4);
    QCOMPARE(target->regionType()->type(), 4);
    QCOMPARE(target->label(), QStringLiteral("Warning 3"));
    QCOMPARE(target->maxRange(), 4000.0);
    QCOMPARE(target->minRange(), 100.0);
    QCOMPARE(target->tolerance(), 150);
    QCOMPARE(target->onDelay(), 100);
    for (int i = 0; i < target->pointCount(); ++i)
        QCOMPARE(target->point(i).distance, qMin(source->point(i).distance, 4000));

    // Without the word, id, kind and ranges follow the text.
    target->setContent(text);
    QCOMPARE(target->id(), 0);
    QCOMPARE(int(target->regionType()->type()), 3);
    QCOMPARE(target->maxRange(), 5300.0);
    QCOMPARE(target->minRange(), 50.0);
}

void TestRegionTextForm::pointGroups_data()
{
    // Each row gives the text after "Points=|", the state of step 0 before reading and the state
    // expected after it. The rows together fix the rules for one group: the first non-empty piece
    // is the flag, the second the distance, and a group without a distance leaves its step alone.
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("oldDistance");
    QTest::addColumn<bool>("oldVertex");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("vertex");

    // A step at distance 0 can't be a vertex: the flag is dropped even though the text asks for
    // it. The next row shows that distance 1 is already enough.
    QTest::newRow("vertex at 0") << "1,0" << 1000 << true << 0 << false;
    QTest::newRow("vertex at 1") << "1,1" << 0 << false << 1 << true;
    QTest::newRow("negative keeps distance 1, sets flag") << "1,-5" << 1 << false << 1 << true;
    QTest::newRow("fraction truncated") << "1,2500.9" << 0 << false << 2500 << true;
    QTest::newRow("plain") << "0,1800" << 10 << true << 1800 << false;
    // A negative distance means "keep the one you have", yet the flag is still taken. With 800
    // held, "1,-5" gives 800 and a vertex; on an empty step the kept distance is 0, and the rule
    // for vertices at 0 wins.
    QTest::newRow("negative keeps distance, sets flag") << "1,-5" << 800 << false << 800 << true;
    QTest::newRow("negative keeps distance, clears flag") << "0,-5" << 800 << true << 800 << false;
    QTest::newRow("negative on empty step") << "1,-5" << 0 << false << 0 << false;
    // Truncation comes before the test of the sign: -0.5 becomes 0 and is stored as 0, so the 700
    // is not kept as it would be for -5.
    QTest::newRow("small negative fraction is 0") << "1,-0.5" << 700 << true << 0 << false;
    QTest::newRow("exponent") << "1,1.5e3" << 0 << false << 1500 << true;
    // Text that is no number reads as distance 0 here. Other items behave differently: there a
    // value that is no number leaves the field unchanged.
    QTest::newRow("not a number") << "1,abc" << 700 << true << 0 << false;
    QTest::newRow("one piece") << "1" << 900 << true << 900 << true;
    QTest::newRow("empty pieces skipped") << ",1,,600" << 0 << false << 600 << true;
    QTest::newRow("third piece ignored") << "1,600,7" << 0 << false << 600 << true;
    // The flag is compared as text, not as a number, so "01" does not make a vertex even though
    // its value is 1.
    QTest::newRow("flag must be exactly 1") << "01,600" << 0 << false << 600 << false;
    QTest::newRow("flag starting with 1") << "10,600" << 0 << false << 600 << false;
    QTest::newRow("flag 2") << "2,600" << 0 << false << 600 << false;
    QTest::newRow("nan") << "1,nan" << 700 << true << 0 << false;
    QTest::newRow("short group after a point") << "0,500|1" << 900 << true << 500 << false;
    // Empty pieces are skipped, which leaves 600 as the first piece. It is therefore taken for the
    // flag, no distance follows, and the step keeps both its old values.
    QTest::newRow("separators only before the distance") << ",,600" << 900 << true << 900 << true;
    QTest::newRow("no distance before the next group") << "1,|" << 900 << true << 900 << true;
    // This is 2^32 + 5000. Cut down to 32 bits it would come out as a plausible 5000, so the row
    // expects the largest int instead.
    QTest::newRow("ten digits beyond int") << "1,4294972296" << 0 << false << std::numeric_limits<int>::max() << true;
    QTest::newRow("beyond int") << "1,1e30" << 0 << false << std::numeric_limits<int>::max() << true;
    // Held at the lower bound the value is still negative, so it falls under the rule for negative
    // distances: 300 stays and the flag is set.
    QTest::newRow("far below int") << "1,-1e30" << 300 << false << 300 << true;
}

void TestRegionTextForm::pointGroups()
{
    QFETCH(QString, group);
    QFETCH(int, oldDistance);
    QFETCH(bool, oldVertex);
    QFETCH(int, distance);
    QFETCH(bool, vertex);

    // A region without kind keeps the points as read.
    RegionObject region;
    QVector<RegionPoint> points = region.points();
    points[0].setDistance(oldDistance);
    points[0].vertex = oldVertex;
    // The neighbour gets values of its own, so that a group written to the wrong step, or a short
    // second group as in "0,500|1", would show up in the comparison of point 1.
    points[1].setDistance(444);
    points[1].vertex = true;
    region.setPoints(points);

    region.setContent(QStringLiteral("Points=|") + group);
    QCOMPARE(region.point(0).distance, distance);
    QCOMPARE(region.point(0).vertex, vertex);
    QCOMPARE(region.point(0).angle, 135.0);
    // The position is not in the text. It has to follow from the distance just read and the angle
    // of the step, which reading leaves at 135 for step 0.
    QCOMPARE(region.point(0).position, RegionPoint(false, distance, 135.0).position);
    QCOMPARE(region.point(1), points.at(1));
    QCOMPARE(region.controlPoints().contains(0), vertex);
}

void TestRegionTextForm::shortGroupListChangesFirstPointsOnly()
{
    auto region = makeRegion(RegionType::WarningRegion, 0);
    region->setMaxRange(5000);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < 20; ++i)
        points[i].setDistance(900);
    points[0].vertex = true;
    points[19].vertex = true;
    region->setPoints(points);

    // Group i belongs to step i, counted from the start of the grid. Three groups therefore change
    // steps 0 to 2; the 900 of the later steps and the vertex at step 19 survive, and the grid
    // keeps its size. The control points are the indexes of the vertices, here 0 and 19.
    region->setContent(QStringLiteral("Points=|1,500|0,600|0,700"));
    QCOMPARE(region->pointCount(), 1081);
    QCOMPARE(region->point(0).distance, 500);
    QCOMPARE(region->point(1).distance, 600);
    QCOMPARE(region->point(2).distance, 700);
    QCOMPARE(region->point(3).distance, 900);
    QCOMPARE(region->point(19).distance, 900);
    QCOMPARE(region->controlPoints(), (QVector<int>{0, 19}));
}

void TestRegionTextForm::groupCountFollowsStepGeometry()
{
    // A half-resolution line read into a default region: the total steps come first and
    // coarsen the grid, so every group lands on its step.
    auto source = makeRegion(RegionType::ProtectionRegion, 0);
    source->setMinDetectionWidth(2);
    source->setTotalSteps(720);
    source->setPoints(outline(source->points()));
    auto target = makeRegion(RegionType::ProtectionRegion, 0);
    target->setMaxRange(5300);
    // The order of the items matters here. Groups are assigned by index, so on the finer default
    // grid group 500 would lie 500 * 0.25 = 125 degrees from the first step and not 500 * 0.5 =
    // 250.
    target->setContent(source->content());
    QCOMPARE(target->pointCount(), 541);
    QCOMPARE(target->resolution(), 0.5);
    QCOMPARE(target->points(), source->points());

    // A value that is no number leaves the field alone; one with an exponent is read whole.
    target->setContent(QStringLiteral("TotalSteps=abc:StepsFactor=x2"));
    QCOMPARE(target->totalSteps(), 720.0);
    QCOMPARE(target->pointCount(), 541);
    // The digits before the exponent alone would give 1.44 steps. Going back to 1440 also refines
    // the grid again, from 541 points to 1081.
    target->setContent(QStringLiteral("TotalSteps=1.44e+03"));
    QCOMPARE(target->totalSteps(), 1440.0);
    QCOMPARE(target->pointCount(), 1081);
}

void TestRegionTextForm::rangesFollowOnlyAnEarlierProtectionOrMutingType_data()
{
    QTest::addColumn<int>("initialKind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minRange");
    QTest::addColumn<double>("maxRange");

    // A protection region's maximum range is its detection width's (width 0: 2100).
    QTest::newRow("protection type first") << 4 << "Type=3:MinRange=200:MaxRange=4000" << 200.0 << 2100.0;
    // The Type item counts from the place where it stands: the region is a protection region when
    // the line begins, but the ranges that follow are read for the muting kind.
    QTest::newRow("muting type first") << 3 << "Type=19:MinRange=300:MaxRange=3500" << 300.0 << 3500.0;
    QTest::newRow("type after the ranges") << 3 << "MinRange=200:MaxRange=4000:Type=3" << 10.0 << 5000.0;
    // The region's own kind is not enough. It is a protection region already, yet without a Type
    // item in front the range items are passed over.
    QTest::newRow("no type item") << 3 << "MinRange=200:MaxRange=4000" << 10.0 << 5000.0;
    QTest::newRow("warning type") << 3 << "Type=4:MinRange=200:MaxRange=4000" << 10.0 << 5000.0;
    QTest::newRow("reference type") << 3 << "Type=2:MinRange=200:MaxRange=4000" << 10.0 << 5000.0;
    QTest::newRow("ranges truncated towards zero") << 3 << "Type=19:MinRange=200.7:MaxRange=4000.5" << 200.0 << 4000.0;
    QTest::newRow("range in exponent form") << 19 << "Type=19:MaxRange=1.23457e+06" << 10.0 << 1234570.0;
    // A number must fill the whole value: "4k" is not read as 4, and the range stays as it was.
    QTest::newRow("range that is no number") << 3 << "Type=3:MinRange=junk:MaxRange=4k" << 10.0 << 5000.0;
}

void TestRegionTextForm::rangesFollowOnlyAnEarlierProtectionOrMutingType()
{
    QFETCH(int, initialKind);
    QFETCH(QString, text);
    QFETCH(double, minRange);
    QFETCH(double, maxRange);

    auto region = makeRegion(static_cast<RegionType::RegionTypeEnum>(initialKind), 0);
    // Both values differ from every range in the rows, so 10 and 5000 after reading mean that the
    // item was not applied.
    region->setMinRange(10);
    region->setMaxRange(5000);
    region->setContent(text);
    QCOMPARE(region->minRange(), minRange);
    QCOMPARE(region->maxRange(), maxRange);
}

void TestRegionTextForm::malformedItemsAreSkipped()
{
    auto region = makeRegion(RegionType::WarningRegion, 1);
    region->setTolerance(120);
    const QString before = region->content();

    // In order: empty items, a key without "=", a key without a value, a value without a key,
    // three parts, a sign without digits, an unknown key, a key in the wrong case, two numbers
    // that are no region kind, and a key alone at the end. Any of them taking effect would change
    // the written text, which is why the whole content is compared.
    region->setContent(QStringLiteral("::Tolerance:Tolerance=:=5:Tolerance=1=2:Tolerance=-:Unknown=7:tolerance=9:Type=7:Type=1:Id"));
    QCOMPARE(region->content(), before);

    // An extra "=" in front of the value still gives two non-empty parts.
    region->setContent(QStringLiteral("Tolerance==130"));
    QCOMPARE(region->tolerance(), 130);

    // Ten digits beyond int are held at its bound, never wrapped round to a small value
    // (2^32 + 100 is not 100).
    region->setContent(QStringLiteral("Tolerance=4294967396"));
    QCOMPARE(region->tolerance(), std::numeric_limits<int>::max());

    // A region is switched on by the value 1 alone.
    region->setEnabled(false);
    region->setContent(QStringLiteral("Enabled=2"));
    QVERIFY(!region->isEnabled());

    // A minus sign is kept: -1 is the number of a region that has none.
    region->setContent(QStringLiteral("Id=-1:Tolerance=-40"));
    QCOMPARE(region->id(), -1);
    QCOMPARE(region->tolerance(), -40);

    // A kind that names no region kind leaves the kind alone.
    QCOMPARE(int(region->zoneType()), 4);
}

// A points item is an item like any other: a "=" inside its value makes it malformed (an
// earlier points item then holds), a "=" right after the key or at the end does not.
void TestRegionTextForm::pointsItemWithEqualsSign_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QVector<int>>("distances");

    // The 900s are what the test puts there in advance; finding them afterwards means the points
    // item was dropped as a whole.
    const QVector<int> before{900, 900, 900};
    const QVector<int> first{500, 600, 700};
    const QString good = QStringLiteral("Points=|1,500|0,600|1,700");
    // The "=" sits in the second group, yet the first one, "1,500", must not be applied either. A
    // reader that changes points while it is still scanning would fail here.
    QTest::newRow("inside a value") << "Points=|1,500|0,6=00|1,700" << before;
    QTest::newRow("as a flag") << "Points=|=,500|0,600|1,700" << before;
    // Dropping the later item does not undo the earlier one: the distances of the well-formed list
    // stay.
    QTest::newRow("inside a later value") << good + ":Points=|1,1|0,2=|1,3" << first;
    QTest::newRow("before the value") << "Points==|1,500|0,600|1,700" << first;
    QTest::newRow("at the end") << "Points=|1,500|0,600|1,700==" << first;
    // Equals signs at the end are forgiven only while nothing follows them; here "|1,1" follows
    // and becomes a third part.
    QTest::newRow("at the end, then more") << "Points=|1,500|0,600|1,700=|1,1" << before;
    QTest::newRow("later one well formed") << "Points=|1,1|0,=2|1,3:" + good << first;
    // A points item without a value is ignored and does not clear the points.
    QTest::newRow("a valid one first, then a key alone") << good + ":Points=:Points" << first;
}

void TestRegionTextForm::pointsItemWithEqualsSign()
{
    QFETCH(QString, line);
    QFETCH(QVector<int>, distances);

    RegionObject region;
    QVector<RegionPoint> points = region.points();
    for (int i = 0; i < 3; ++i)
        points[i].setDistance(900);
    region.setPoints(points);

    region.setContent(line);
    for (int i = 0; i < distances.size(); ++i)
        QCOMPARE(region.point(i).distance, distances.at(i));
}

void TestRegionTextForm::minDetectionWidthSetsProtectionRange()
{
    auto region = makeRegion(RegionType::ProtectionRegion, 0);
    // The same width index allows 2500 with the rain filter and 5300 without it, so the 5300 in
    // the line is cut to 2500 here.
    region->setContent(QStringLiteral("Type=3:MaxRange=5300:RainFilter=1:MinDetectionWidth=2"));
    QVERIFY(region->isRainFilterEnabled());
    QCOMPARE(region->minDetectionWidth(), 2);
    QCOMPARE(region->maxRange(), 2500.0);

    // The region stands at 2500 from the first line and has to rise again, which shows that the
    // limit is worked out from the new filter setting and not from the range held before.
    region->setContent(QStringLiteral("Type=3:MaxRange=5300:RainFilter=0:MinDetectionWidth=2"));
    QCOMPARE(region->maxRange(), 5300.0);
}

// A region written and read again is the same region, whatever the order of the items of its
// line: every kind, with values that differ from a new region's, and for a protection region a
// maximum range below the one of its detection width.
void TestRegionTextForm::everyKindReadsBackInAnyItemOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("rainFilter");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<int>("order");

    struct Case {
        const char *name;
        int kind;
        int width;
        bool rainFilter;
        double maxRange;
    };
    // A protection row must stay within the range of its width, or reading would cut it and the
    // comparison would fail. The limits are 5300 for width 2, 3300 for width 1, 2500 for width 3
    // with the rain filter and 2100 for width 0.
    const Case cases[] = {
        {"protection, range below its width's", RegionType::ProtectionRegion, 2, false, 3000.0},
        {"protection, range of its width", RegionType::ProtectionRegion, 1, false, 3300.0},
        {"protection, rain filter, range below", RegionType::ProtectionRegion, 3, true, 1800.0},
        {"protection, narrowest width, range below", RegionType::ProtectionRegion, 0, false, 1500.0},
        {"warning", RegionType::WarningRegion, 4, true, 8000.0},
        {"reference", RegionType::ReferenceRegion, 0, false, 6000.0},
        {"muting", RegionType::MutingRegion, 0, false, 4200.0},
    };
    // The index into this list is the order number that the test switches on, so a new entry needs
    // a case there and a higher bound in the loop below. Index 0 has no case and falls to the
    // default.
    const char *const orders[] = {"as written", "reversed", "points first", "width before range"};
    for (const Case &c : cases) {
        for (int order = 0; order < 4; ++order)
            QTest::addRow("%s, %s", c.name, orders[order]) << c.kind << c.width << c.rainFilter << c.maxRange << order;
    }
}

void TestRegionTextForm::everyKindReadsBackInAnyItemOrder()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(bool, rainFilter);
    QFETCH(double, maxRange);
    QFETCH(int, order);
    const auto type = static_cast<RegionType::RegionTypeEnum>(kind);

    auto source = makeRegion(type, 3);
    source->setEnabled(true);
    source->setRainFilterEnable(rainFilter);
    source->setMinDetectionWidth(width);
    // After the filter and the width, because setting the width of a protection region replaces
    // its maximum range.
    source->setMaxRange(maxRange);
    source->setMinRange(120);
    source->setStepCount(1081);
    source->setStepsFactor(2);
    source->setTolerance(230);
    source->setResponseTime(1);
    source->setOnDelay(100);
    source->setOffDelay(80);
    source->setPoints(outline(source->points()));
    QCOMPARE(source->maxRange(), maxRange);
    const QString text = source->content();
    QVERIFY(text.contains(QStringLiteral("MaxRange=%1").arg(maxRange)));

    // The kind stays first: it decides which ranges the rest of the line sets.
    QStringList items = text.split(QLatin1Char(':'));
    const QString kindItem = items.takeFirst();
    QVERIFY(kindItem.startsWith(QStringLiteral("Type=")));
    switch (order) {
    case 1:
        std::reverse(items.begin(), items.end());
        break;
    case 2:
        // The points are the last item as written. Moved to the front they are read before the
        // range that limits them and before the step items.
        items.prepend(items.takeLast());
        break;
    case 3: {
        // QStringList::indexOf() wants the expression to match the whole item, hence the ".*"
        // after the key.
        const int range = items.indexOf(QRegularExpression(QStringLiteral("^MaxRange=.*")));
        const int widthItem = items.indexOf(QRegularExpression(QStringLiteral("^MinDetectionWidth=.*")));
        // Reference and muting lines carry no detection width. The search then gives -1 and the
        // items stay in their written order.
        if (range >= 0 && widthItem >= 0)
            items.move(widthItem, range);
        break;
    }
    default:
        break;
    }
    items.prepend(kindItem);
    // Guards the shuffling itself: a line has one item more than it has separators, so an item
    // lost or doubled above is caught before the reading is judged.
    QCOMPARE(items.size(), text.count(QLatin1Char(':')) + 1);

    // A new region, of another kind where the line sets the ranges. The area gives reference and
    // warning regions their ranges, which their lines do not set.
    const bool linesSetRange = type == RegionType::ProtectionRegion || type == RegionType::MutingRegion;
    auto target = makeRegion(linesSetRange ? (type == RegionType::MutingRegion ? RegionType::ProtectionRegion
                                                                               : RegionType::MutingRegion)
                                           : type,
                             0);
    if (!linesSetRange) {
        target->setMaxRange(maxRange);
        target->setMinRange(120);
    }
    target->setContent(items.join(QLatin1Char(':')));

    QCOMPARE(target->zoneType(), type);
    QCOMPARE(target->id(), 3);
    QVERIFY(target->isEnabled());
    QCOMPARE(target->maxRange(), maxRange);
    QCOMPARE(target->minRange(), 120.0);
    QCOMPARE(target->tolerance(), 230);
    QCOMPARE(target->responseTime(), 1);
    QCOMPARE(target->onDelay(), 100);
    QCOMPARE(target->offDelay(), 80);
    QCOMPARE(target->stepsFactor(), 2);
    if (type == RegionType::ProtectionRegion || type == RegionType::WarningRegion) {
        QCOMPARE(target->minDetectionWidth(), width);
        QCOMPARE(target->isRainFilterEnabled(), rainFilter);
    }
    QCOMPARE(target->points(), source->points());
    // content() writes its items in a fixed order, so even a shuffled line has to come back as the
    // original text.
    if (linesSetRange)
        QCOMPARE(target->content(), text);
}

// Whatever its line says, a protection region read from it reaches no further than the range
// of its detection width (with its rain filter), and its points are cut there.
void TestRegionTextForm::protectionRangeNeverPassesItsWidth_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("maxRange");

    // The width wins over the larger range in the line, giving 2100. The points lie at 4000,
    // beyond the limit, so that the cut can be seen on them as well.
    QTest::newRow("range past the width's") << "Type=3:MaxRange=5300:MinDetectionWidth=0:Points=|1,4000|0,4000|1,4000"
                                            << 2100.0;
    QTest::newRow("width first, range past it") << "Type=3:MinDetectionWidth=1:MaxRange=9000:Points=|1,4000|0,4000|1,4000"
                                                << 3300.0;
    QTest::newRow("rain filter narrows it") << "Type=3:MaxRange=5300:RainFilter=1:MinDetectionWidth=3:Points=|1,4000|0,4000|1,4000"
                                            << 2500.0;
    // The smaller of the two limits holds: width 2 would allow 5300, but the line asks for 2000
    // and gets it.
    QTest::newRow("range within the width's") << "Type=3:MaxRange=2000:MinDetectionWidth=2:Points=|1,4000|0,4000|1,4000"
                                              << 2000.0;
    // The value 2 leaves the filter off, so width 3 reaches 5300 and not 2500. The points are at
    // 6000 here because 4000 would lie inside that range and show no cut.
    QTest::newRow("rain filter on for 1 only") << "Type=3:MaxRange=5300:RainFilter=2:MinDetectionWidth=3:Points=|1,6000|0,6000|1,6000"
                                               << 5300.0;
}

void TestRegionTextForm::protectionRangeNeverPassesItsWidth()
{
    QFETCH(QString, line);
    QFETCH(double, maxRange);
    auto region = makeRegion(RegionType::ProtectionRegion, 0);
    region->setContent(line);
    QCOMPARE(region->maxRange(), maxRange);
    // The limit is computed again from the width and filter the region ended up with, so the rule
    // is checked apart from the number in the row.
    QVERIFY(region->maxRange() <= AbstractRegionObject::maxRangeForMinDetectionWidth(region->minDetectionWidth(),
                                                                                    region->isRainFilterEnabled()));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(region->point(i).distance, int(maxRange));
}

void TestRegionTextForm::regionMadeProtectionReachesNoFurtherThanItsWidth()
{
    // A warning region reaching 9000 mm, turned into a protection region by a line that names
    // neither range nor width: the width it has (index 1, rain filter off) limits it to 3300 mm.
    auto region = makeRegion(RegionType::WarningRegion, 0);
    region->setMaxRange(9000);
    region->setMinDetectionWidth(1);
    // Outside the protection kind the width does not limit the range, so 9000 stands until the
    // kind changes.
    QCOMPARE(region->maxRange(), 9000.0);
    region->setContent(QStringLiteral("Type=3:Points=|1,4000|0,4000|1,4000"));
    QCOMPARE(int(region->zoneType()), int(RegionType::ProtectionRegion));
    QCOMPARE(region->minDetectionWidth(), 1);
    QCOMPARE(region->maxRange(), 3300.0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(region->point(i).distance, 3300);
}

void TestRegionTextForm::itemOrderDoesNotChangeTheResult_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("items");

    // The detection width sets a protection region's range from its table: wherever the
    // MaxRange item stands, the table value holds.
    QTest::newRow("range and detection width") << int(RegionType::ProtectionRegion)
                                               << QStringList{"MaxRange=4000", "RainFilter=1", "MinDetectionWidth=2"};
    // The range applies to the points read in the same line, before or after it.
    QTest::newRow("range and points") << int(RegionType::MutingRegion)
                                      << QStringList{"MaxRange=1000", "Points=|1,3000|0,3000|1,500"};
}

void TestRegionTextForm::itemOrderDoesNotChangeTheResult()
{
    QFETCH(int, kind);
    QFETCH(QStringList, items);
    // The Type item is kept out of the reversal and put first in both lines, since the MaxRange
    // item counts only after it.
    const QString type = QStringLiteral("Type=%1").arg(kind);

    auto inOrder = makeRegion(static_cast<RegionType::RegionTypeEnum>(kind), 0);
    inOrder->setContent((QStringList{type} + items).join(QLatin1Char(':')));
    QStringList reversed = items;
    std::reverse(reversed.begin(), reversed.end());
    auto backwards = makeRegion(static_cast<RegionType::RegionTypeEnum>(kind), 0);
    backwards->setContent((QStringList{type} + reversed).join(QLatin1Char(':')));

    QCOMPARE(backwards->content(), inOrder->content());
    QCOMPARE(backwards->maxRange(), inOrder->maxRange());
    // Only the muting row has points in its line. Its distances of 3000 lie beyond the range of
    // 1000, in one order read before the range and in the other after it, and must end within it
    // both times.
    if (kind == RegionType::MutingRegion) {
        QCOMPARE(inOrder->maxRange(), 1000.0);
        for (const RegionPoint &point : inOrder->points())
            QVERIFY2(point.distance <= 1000, qPrintable(QString::number(point.distance)));
    }
}

void TestRegionTextForm::emptyTextAnnouncesOnce()
{
    auto region = makeRegion(RegionType::ProtectionRegion, 0);
    region->setPoints(outline(region->points()));
    const QString before = region->content();
    QSignalSpy spy(region.get(), &AbstractRegionObject::regionChanged);
    // The label is made from the kind and the number, so the second line below changes what it
    // says. The spy shows that this passes without a signal of its own.
    QSignalSpy labels(region.get(), &RegionObject::onLabelChanged);
    region->setContent(QString());
    // An empty text still announces one change, although nothing in the region differs afterwards.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(region->content(), before);

    // Property signals stay silent while the text is read.
    region->setContent(QStringLiteral("Type=4:Id=1:TotalSteps=720"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(labels.count(), 0);
}

void TestRegionTextForm::otherFieldSeparator()
{
    auto source = makeRegion(RegionType::ProtectionRegion, 0);
    // The separator is a setting of the region and is not recorded in the text, so writer and
    // reader must be given the same one. Two characters also show that it is handled as a string.
    source->setFieldSeparator(QStringLiteral(";;"));
    source->setMinDetectionWidth(2);
    source->setTolerance(170);
    source->setPoints(outline(source->points()));
    const QString text = source->content();
    QVERIFY(text.startsWith(QStringLiteral("Type=3;;Id=0;;")));

    auto target = makeRegion(RegionType::ProtectionRegion, 0);
    target->setFieldSeparator(QStringLiteral(";;"));
    target->setContent(text);
    QCOMPARE(target->tolerance(), 170);
    QCOMPARE(target->points(), source->points());
}

void TestRegionTextForm::partScanner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("plain") << "a|bb|c" << "|" << QStringList{"a", "bb", "c"};
    QTest::newRow("empty parts") << "||a|||b|" << "|" << QStringList{"a", "b"};
    // Only the full separator splits: the single colon in "b:c" stays inside its part, and the
    // separator at the end adds no empty part.
    QTest::newRow("long separator") << "a::b:c::" << "::" << QStringList{"a", "b:c"};
    QTest::newRow("empty text") << "" << "|" << QStringList{};
    // An empty separator can't split anything, so the whole text comes back once and the scan
    // still ends.
    QTest::newRow("empty separator") << "abc" << "" << QStringList{"abc"};
}

void TestRegionTextForm::partScanner()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, parts);

    RegionTextForm::PartScanner scanner(text, separator);
    QStringList found;
    QStringView part;
    // next() returns false when no part is left. A QStringView owns no characters, so each part is
    // copied into the list before the scan moves on.
    while (scanner.next(part))
        found.append(part.toString());
    QCOMPARE(found, parts);
}

// Positions are derived once while a line is read, by the reader or by the kind's normalize();
// for every kind, a muting region with and without its master among them, each point of the
// read region sits where its distance and angle put it.
void TestRegionTextForm::readLineDerivesEveryPosition_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withMaster");

    QTest::newRow("protection") << int(RegionType::ProtectionRegion) << false;
    QTest::newRow("warning") << int(RegionType::WarningRegion) << false;
    QTest::newRow("reference") << int(RegionType::ReferenceRegion) << false;
    QTest::newRow("muting without master") << int(RegionType::MutingRegion) << false;
    QTest::newRow("muting with master") << int(RegionType::MutingRegion) << true;
    QTest::newRow("no kind") << -1 << false;
}

void TestRegionTextForm::readLineDerivesEveryPosition()
{
    QFETCH(int, kind);
    QFETCH(bool, withMaster);

    auto source = makeRegion(RegionType::ProtectionRegion, 0);
    source->setPoints(outline(source->points()));
    // The line names no kind, so that the target keeps its own.
    QString line = source->content();
    // Taking the Type item away also switches off the two range items, so the target keeps its own
    // ranges as well as its kind.
    line.remove(QRegularExpression(QStringLiteral("^Type=[0-9]+:")));

    auto target = makeRegion(RegionType::RegionTypeEnum(kind), 0);
    auto master = makeRegion(RegionType::ProtectionRegion, 0);
    if (withMaster) {
        master->setPoints(outline(master->points()));
        // release() hands the region to the shared pointer, and the unique pointer is null from
        // here on. Without a master the unique pointer keeps the region and deletes it at the end
        // of the test.
        target->setMasterRegion(QSharedPointer<AbstractRegionObject>(master.release()));
    }
    // Points far out first, so that a position left from before would show.
    QVector<RegionPoint> far = target->points();
    for (RegionPoint &point : far)
        point.setDistance(3000);
    target->setPoints(far);
    target->setContent(line);

    QCOMPARE(target->pointCount(), source->pointCount());
    int outlined = 0;
    for (int i = 0; i < target->pointCount(); ++i) {
        const RegionPoint point = target->point(i);
        const QPointF expected = RegionPoint::polarPoint(point.distance, point.angle);
        QVERIFY2(point.position == expected, qPrintable(QStringLiteral("step %1").arg(i)));
        outlined += point.distance > 0 ? 1 : 0;
    }
    // At distance 0 a match says little, so the test insists that some steps did come out with a
    // distance.
    QVERIFY(outlined > 0);
}

// Steps whose positions were stored exactly (as shape edits do) and whose distances the line
// repeats get the positions of their distances, not the exact ones they held.
void TestRegionTextForm::readLineDerivesExactPositionsOfSameDistance()
{
    auto source = makeRegion(RegionType::ProtectionRegion, 0);
    source->setPoints(outline(source->points()));
    const QString line = source->content();

    auto target = makeRegion(RegionType::ProtectionRegion, 0);
    QVector<RegionPoint> exact = source->points();
    int moved = 0;
    for (RegionPoint &point : exact) {
        if (point.distance <= 0)
            continue;
        // Half a millimetre further out on the same ray: the truncated distance stays.
        point.setPosition(RegionPoint::polarPoint(point.distance + 0.5, point.angle));
        ++moved;
    }
    // Without a single moved step the loop below would pass while testing nothing.
    QVERIFY(moved > 0);
    target->setPoints(exact);
    // The line repeats the distances already held. Step 100, for example, sits at 1700.5 with
    // distance 1700, and a reader that skips steps whose distance is unchanged would leave it
    // there and not bring it back to 1700.
    target->setContent(line);

    QCOMPARE(target->pointCount(), source->pointCount());
    for (int i = 0; i < target->pointCount(); ++i) {
        const RegionPoint point = target->point(i);
        QVERIFY2(point.position == RegionPoint::polarPoint(point.distance, point.angle),
                 qPrintable(QStringLiteral("step %1").arg(i)));
    }
}

void TestRegionTextForm::numbersWrittenAsQtWritesThem_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("steps") << 1440.0;
    QTest::newRow("negative") << -5.0;
    QTest::newRow("fraction") << 0.25;
    QTest::newRow("range with fraction") << 5300.5;
    QTest::newRow("more than six digits") << 1234.5678;
    // The precision changes at a million. Six digits write 999999 in full but would turn 1000000
    // into "1e+06", so from there on seventeen are used. The row for minus a million shows that
    // the size decides and not the sign.
    QTest::newRow("below a million") << 999999.0;
    QTest::newRow("a million") << 1000000.0;
    QTest::newRow("minus a million") << -1000000.0;
    QTest::newRow("huge") << 1e300;
    QTest::newRow("tiny") << 1e-7;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

// Items are appended in place; their text is the one Qt's number conversion gives.
void TestRegionTextForm::numbersWrittenAsQtWritesThem()
{
    QFETCH(double, value);
    QString text = QStringLiteral("x=");
    RegionTextForm::appendNumber(text, value);
    // A NaN is not less than anything, so it takes the seventeen-digit branch; the precision has
    // no effect on the text of NaN or infinity.
    QCOMPARE(text, QStringLiteral("x=") + QString::number(value, 'g', std::abs(value) < 1e6 ? 6 : 17));

    // The values sit where the number of digits changes, along with both ends of int. The smallest
    // int has no positive counterpart, so a writer can't simply negate it and print the digits.
    for (int whole : {0, 7, -7, 10, 99, 100, -100, 65536, std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min()}) {
        QString item = QStringLiteral("y=");
        RegionTextForm::appendNumber(item, whole);
        QCOMPARE(item, QStringLiteral("y=") + QString::number(whole));
    }
}

void TestRegionTextForm::pointListReadAsWritten_data()
{
    // The second column says whether the list is exactly what writing its points would give.
    // "|0,05" reads as 5 and would be written "5", and flag 2 would be written as 0, so both lists
    // can be read but do not count as written.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("asWritten");
    QTest::newRow("groups as written") << "|1,5|0,0|0,1234|1,987654321" << true;
    QTest::newRow("no groups") << "" << true;
    QTest::newRow("leading zero") << "|1,5|0,05" << false;
    QTest::newRow("zero written twice") << "|0,00" << false;
    QTest::newRow("doubled separator") << "|1,5||0,7" << false;
    QTest::newRow("separator at the end") << "|1,5|" << false;
    QTest::newRow("no first separator") << "1,5|0,7" << false;
    QTest::newRow("flag other than 0 or 1") << "|2,5" << false;
    QTest::newRow("third part") << "|1,5,7" << false;
    QTest::newRow("negative distance") << "|1,-5" << true;
    QTest::newRow("fraction") << "|1,5.0" << false;
    QTest::newRow("ten digits") << "|1,1234567890" << true;
    QTest::newRow("group without distance") << "|1" << false;
}

void TestRegionTextForm::pointListReadAsWritten()
{
    QFETCH(QString, list);
    QFETCH(bool, asWritten);
    RegionTextForm::PointGroups groups;
    RegionTextForm::readGroups(list, u"|", u",", groups);
    // The points are filled straight from the groups read, with no region in between, so none of
    // the region's rules, such as dropping a vertex at 0, can change them.
    QVector<RegionPoint> points(groups.size());
    for (int i = 0; i < groups.size(); ++i) {
        points[i].distance = groups[i].distance;
        points[i].vertex = groups[i].state == RegionTextForm::PointGroup::FlagSet;
    }
    // The whole list matches the points read from it exactly when it is what appendPoints()
    // makes of them.
    const qsizetype matched = RegionTextForm::matchPoints(list, points, QStringLiteral("|"), QStringLiteral(","));
    // matchPoints() gives the length it matched, and a match of the beginning is not enough here.
    // For "|1,5|" the one point matches 4 characters of 5, so the list is not as written. The
    // empty list matches with 0 of 0.
    QCOMPARE(matched == list.size(), asWritten);
    if (asWritten) {
        QString again;
        RegionTextForm::appendPoints(again, points, QStringLiteral("|"), QStringLiteral(","));
        QCOMPARE(again, list);
    }
}

void TestRegionTextForm::pointGroupsWritten_data()
{
    QTest::addColumn<QString>("pointSeparator");
    QTest::addColumn<QString>("valueSeparator");
    QTest::addColumn<QString>("expected");
    // Vertex, 1200; no vertex, 0; vertex, -7; no vertex, the largest int.
    QTest::newRow("bar and comma") << "|" << "," << "Points=|1,1200|0,0|1,-7|0,2147483647";
    QTest::newRow("longer separators") << "; " << "::" << "Points=; 1::1200; 0::0; 1::-7; 0::2147483647";
    QTest::newRow("one long separator") << "|" << "=>" << "Points=|1=>1200|0=>0|1=>-7|0=>2147483647";
}

// Every point as its separator, its flag, the value separator and its distance, after what the
// text holds already.
void TestRegionTextForm::pointGroupsWritten()
{
    QFETCH(QString, pointSeparator);
    QFETCH(QString, valueSeparator);
    QFETCH(QString, expected);
    QVector<RegionPoint> points(4);
    // With the flags alternating from 1, these give the four groups of the expected texts. They
    // include a negative distance, which is written with its sign, and the longest positive one.
    const int distances[] = {1200, 0, -7, std::numeric_limits<int>::max()};
    for (int i = 0; i < points.size(); ++i) {
        points[i].distance = distances[i];
        points[i].vertex = i % 2 == 0;
    }
    QString text = QStringLiteral("Points=");
    RegionTextForm::appendPoints(text, points, pointSeparator, valueSeparator);
    QCOMPARE(text, expected);
    // pointsLength() counts the groups alone, so the 7 characters of "Points=" are taken off. For
    // bar and comma that is 7 + 4 + 5 + 13 = 29.
    QCOMPARE(RegionTextForm::pointsLength(points, pointSeparator, valueSeparator), int(expected.size()) - 7);
}

void TestRegionTextForm::pointsMatchedAsWrittenTextCompares_data()
{
    QTest::addColumn<QVector<int>>("distances");
    QTest::addColumn<QString>("pointSeparator");
    QTest::addColumn<QString>("valueSeparator");
    // Texts other than edits of the written groups, compared as well.
    QTest::addColumn<QStringList>("others");

    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const QString bar = QStringLiteral("|");
    const QString comma = QStringLiteral(",");
    // No points match any text with length 0, including one that does hold groups, because every
    // text starts with nothing.
    QTest::newRow("no points") << QVector<int>() << bar << comma << QStringList{QString(), QStringLiteral("|0,0")};
    QTest::newRow("digits of every length")
        << QVector<int>{0, 7, 10, 99, 100, 999, 1000, 65536, 123456789, 1000000000, most} << bar << comma
        << QStringList{QStringLiteral("|1,0"), QStringLiteral("|0,0.0"), QStringLiteral("|1,-0|0,7")};
    QTest::newRow("negative distances") << QVector<int>{-1, -7, -10, -65536, least, 0} << bar << comma
                                        << QStringList{QStringLiteral("|1,-1"), QStringLiteral("|1,1")};
    // Equal values are not enough: "5.0" and "1e6" stand for the same distances as "5" and
    // "1000000" but are different characters, so they must not match.
    QTest::newRow("fractions and exponents")
        << QVector<int>{5, 1000000, most} << bar << comma
        << QStringList{QStringLiteral("|1,5.0|0,1000000|1,2147483647"), QStringLiteral("|1,5.5|0,1000000|1,2147483647"),
                       QStringLiteral("|1,5|0,1e6|1,2147483647"), QStringLiteral("|1,5|0,1000000|1,2147483648"),
                       QStringLiteral("|1,5|0,1000000|1,2.147483647e9")};
    QTest::newRow("negative zero") << QVector<int>{0, 0} << bar << comma
                                   << QStringList{QStringLiteral("|1,-0|1,0"), QStringLiteral("|1,0|1,-0"),
                                                  QStringLiteral("|1,00|1,0")};
    // Groups of the greatest length, well past any buffer a writer uses at a time.
    QTest::newRow("long groups") << QVector<int>(90, least) << bar << comma << QStringList();
    QVector<int> outlineDistances(300, 0);
    for (int i = 20; i < 280; ++i)
        outlineDistances[i] = 1000 + (i * 53) % 4000;
    QTest::newRow("outline") << outlineDistances << bar << comma << QStringList();
    QTest::newRow("other separators") << QVector<int>{0, 12, -3, most} << QStringLiteral("; ") << QStringLiteral("::")
                                      << QStringList{QStringLiteral("; 1::0; 1::12")};
    // The separators look like flags and distances here: the points are written "1100", "10012"
    // and "1005" run together. The text can't be split without doubt, yet comparing it from the
    // front still gives a clear answer.
    QTest::newRow("digit separators") << QVector<int>{0, 12, 5} << QStringLiteral("1") << QStringLiteral("0")
                                      << QStringList{QStringLiteral("1100"), QStringLiteral("110")};
}

// The point groups match a text exactly when the text starts with the groups appendPoints()
// writes: any character changed, left out or added anywhere gives the verdict comparing with
// the written groups gives.
void TestRegionTextForm::pointsMatchedAsWrittenTextCompares()
{
    QFETCH(QVector<int>, distances);
    QFETCH(QString, pointSeparator);
    QFETCH(QString, valueSeparator);
    QFETCH(QStringList, others);
    QVector<RegionPoint> points(distances.size());
    for (int i = 0; i < distances.size(); ++i) {
        points[i].distance = distances.at(i);
        points[i].vertex = i % 3 == 0;
    }
    QString written;
    RegionTextForm::appendPoints(written, points, pointSeparator, valueSeparator);

    QStringList texts = others;
    // The first three texts begin with the written groups and match, even where an extra 0
    // lengthens the last distance. The fourth is one character short and does not. chopped() must
    // not be asked for more than the text holds, hence qMin() for the empty list.
    texts << written << written + QStringLiteral("|0,5") << written + QLatin1Char('0') << written.chopped(qMin(1, written.size()));
    for (int i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        QString changed = written;
        // A digit turns into the next one, 9 into 0, so the text stays a well-formed number and
        // only its value is wrong; any other character becomes an x.
        changed[i] = c.isDigit() ? QChar(u'0' + (c.unicode() - u'0' + 1) % 10) : QChar(u'x');
        // Some of these edits still match: a 0 put before the last character of "|0,0" gives
        // "|0,00", which starts with the written group. The expected verdict is therefore worked
        // out for each text and not assumed to be a mismatch.
        texts << changed << QString(written).remove(i, 1) << QString(written).insert(i, QLatin1Char('0'))
              << QString(written).insert(i, QLatin1Char('-'));
    }
    for (const QString &text : qAsConst(texts)) {
        // Compared by characters: an empty text is matched whether or not it is null.
        const qsizetype expected = text.left(written.size()) == written && text.size() >= written.size() ? written.size() : -1;
        // A mismatch is -1, and a match is the length of the groups. That length is 0 when there
        // are no points, so a caller must not take 0 for failure.
        QCOMPARE(RegionTextForm::matchPoints(text, points, pointSeparator, valueSeparator), expected);
    }
}

// A region whose points it shares with a copy (another region, an undo snapshot, a clear grid)
// reads every line into exactly the state a region with points of its own reaches, read after
// read, and the copy keeps its points.
void TestRegionTextForm::sharedPointsReadAsOwnPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("line");

    // Writes the contour of outline() as text, with the same distances and vertices. The shift
    // applies to step 480 alone, 2260 becoming 2267, so two such lines agree for most of their
    // length and part only near the end.
    auto outlineGroup = [](int i, int shift) {
        if (i < 100 || i > 500)
            return QStringLiteral("0,0");
        const bool vertex = i == 100 || i == 250 || i == 251 || i == 400 || i == 500;
        return QStringLiteral("%1,%2").arg(vertex ? 1 : 0).arg(1000 + (i * 37) % 1500 + (i == 480 ? shift : 0));
    };
    // The empty text under "held" is a mark: the test replaces it with the line the region itself
    // writes. A QMap runs through its keys in sorted order, so the rows do not follow the order
    // given here.
    const QMap<QString, QString> lines{
        {QStringLiteral("held"), QString()},
        {QStringLiteral("outline"), pointList(1081, [&](int i) { return outlineGroup(i, 0); })},
        {QStringLiteral("outline changed near its end"), pointList(1081, [&](int i) { return outlineGroup(i, 7); })},
        {QStringLiteral("few groups"), QStringLiteral("Points=|1,1500|0,1500|1,1400")},
        {QStringLiteral("more groups than steps"), pointList(1200, [](int i) {
             return QStringLiteral("%1,%2").arg(i % 50 == 0 ? 1 : 0).arg(1000 + i);
         })},
        {QStringLiteral("skipped groups, flags and distances out of range"), pointList(1081, [](int i) {
             // One kind of group for each remainder: no distance, a vertex at 0, a negative
             // distance, one far beyond the range, a flag that is not 1, and ordinary groups for
             // the last two. Skipped and changed steps therefore alternate along the whole grid.
             switch (i % 7) {
             case 0: return QStringLiteral("1");
             case 1: return QStringLiteral("1,0");
             case 2: return QStringLiteral("0,-5");
             case 3: return QStringLiteral("1,99999999");
             case 4: return QStringLiteral("x,3000");
             default: return QStringLiteral("%1,%2").arg(i % 3 == 0 ? 1 : 0).arg(1000 + i);
             }
         })},
        {QStringLiteral("clear"), pointList(1081, [](int) { return QStringLiteral("0,0"); })},
    };
    const QMap<QString, int> kinds{
        {QStringLiteral("protection"), int(RegionType::ProtectionRegion)},
        {QStringLiteral("warning"), int(RegionType::WarningRegion)},
        {QStringLiteral("reference"), int(RegionType::ReferenceRegion)},
        {QStringLiteral("muting"), int(RegionType::MutingRegion)},
        {QStringLiteral("no kind"), -1},
    };
    // Five kinds, three starting states and seven lines give 105 rows.
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
        for (const QString &start : {QStringLiteral("clear grid"), QStringLiteral("outline"), QStringLiteral("exact positions")}) {
            for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
                QTest::addRow("%s, %s, %s line", qPrintable(kind.key()), qPrintable(start), qPrintable(line.key()))
                    << kind.value() << start << line.value();
            }
        }
    }
}

void TestRegionTextForm::sharedPointsReadAsOwnPoints()
{
    QFETCH(int, kind);
    QFETCH(QString, start);
    QFETCH(QString, line);

    // A muting region follows its protection region, whose outline reaches less far.
    auto master = makeRegion(RegionType::ProtectionRegion, 0);
    QVector<RegionPoint> masterPoints = outline(master->points());
    for (RegionPoint &point : masterPoints)
        point.setDistance(point.distance - 300);
    master->setPoints(masterPoints);
    // Both regions prepared below follow this one master, so any difference between them can't
    // come from the master.
    const QSharedPointer<AbstractRegionObject> masterRegion(master.release());

    // Called twice to get two regions with the same history. The range of 2200 lies inside the
    // contour, whose step 480 stands at 2260, so there are points for the range to cut.
    auto prepare = [&] {
        auto region = makeRegion(RegionType::RegionTypeEnum(kind), 0);
        region->setMaxRange(2200);
        if (kind == RegionType::MutingRegion)
            region->setMasterRegion(masterRegion);
        if (start != QLatin1String("clear grid")) {
            QVector<RegionPoint> points = outline(region->points());
            if (start == QLatin1String("exact positions")) {
                // Half a millimetre further out on the same ray: the distance stays.
                for (RegionPoint &point : points) {
                    if (point.distance > 0)
                        point.setPosition(RegionPoint::polarPoint(point.distance + 0.5, point.angle));
                }
            }
            region->setPoints(points);
        }
        return region;
    };
    auto shared = prepare();
    auto own = prepare();
    // Writing to a step gives the region points of its own.
    own->pointRef(0);
    if (line.isEmpty())
        line = own->content();

    // The second pass reads the same line into the state the first one left, so it also covers a
    // line that repeats what the region already holds.
    for (int read = 1; read <= 2; ++read) {
        // Taking the points by value makes the region share them again before each read; the first
        // read may have given it points of its own.
        const QVector<RegionPoint> copy = shared->points();
        // Built element by element, so it has memory of its own. A plain copy would share its data
        // with the one under test, and a stray write would change both without being noticed.
        const QVector<RegionPoint> copyBefore(copy.cbegin(), copy.cend());
        // Checks the starting condition: unless the data really is shared at this moment, the read
        // below would not exercise the shared case at all.
        QVERIFY(copy.isSharedWith(shared->points()));
        shared->setContent(line);
        own->setContent(line);
        const QString difference = pointsDifference(shared->points(), own->points());
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("read %1, %2").arg(read).arg(difference)));
        QCOMPARE(shared->controlPoints(), own->controlPoints());
        QCOMPARE(shared->content(), own->content());
        // Reading must detach before it writes. A write into the shared data would show here as a
        // step that changed in the copy.
        const QString copyDifference = pointsDifference(copy, copyBefore);
        QVERIFY2(copyDifference.isEmpty(), qPrintable(QStringLiteral("copy, read %1, %2").arg(read).arg(copyDifference)));
    }
}

// Builds a main() with a QCoreApplication, so the tests run without a display. The moc file has to
// be included after it because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRegionTextForm)
#include "tst_regiontextform.moc"
