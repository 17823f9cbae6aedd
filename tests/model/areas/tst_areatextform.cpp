/*
 * Checks that an area survives the trip through its text form: content() writes one area line
 * followed by a line per region, and setContent() reads such a text back. The slots build areas
 * with makeArea(), change or hand-write a text, read it, and compare layout(), single settings and
 * the text written afterwards. Layout entries are "kind:number", with kind 3 for protection, 4 for
 * warning and 19 for muting regions. Reading works in two stages that the cases lean on: the area
 * line's items settle which regions exist, then the region lines are matched to regions by
 * position. The areas are local to a slot, while the region factories are shared by the slots.
 */
#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/areas/areatextform.h"
#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QtTest>

using AreaTestSupport::firstLine;
using AreaTestSupport::layout;
using AreaTestSupport::makeArea;

// The slots do not depend on each other's order, since each works on areas it creates itself. A
// new slot should keep to that and leave nothing behind in the shared factories.
class TestAreaTextForm : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths to separate test locations, so a run does not touch the
    // user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The plugin manager is a process-wide instance, so it is released once, after the last slot,
    // and not between slots.
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void newAreaIsOneLine();
    void areaWithCommentProtectionAndWarnings();
    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills the
    // table, the second runs once per row. Renaming one of them alone breaks the pair.
    void writeThenReadGivesTheSameText_data();
    void writeThenReadGivesTheSameText();
    void countsAreAppliedBeforeTheRegionLines();
    void readingKeepsIdAndRanges();
    void emptyCommentItemMarksRegionsChanged();
    void readingAnnouncesOnceAfterTheModelRefresh();
    void malformedItemsAreSkipped();
    void itemsThatAreNoNumberAreSkipped_data();
    void itemsThatAreNoNumberAreSkipped();
    void lastCountThatIsANumberCounts();
    void readingThatRemovesThroughTheTextFormEnds();
    void protectionTakenOverKeepsItsMutingRegion_data();
    void protectionTakenOverKeepsItsMutingRegion();
    void regionCountsAreClamped_data();
    void regionCountsAreClamped();
    void lineOfAnotherKindIsSkipped();
    void lineOfAnotherNumberIsSkipped();
    void kindAndNumberCountWhereverTheyStand_data();
    void kindAndNumberCountWhereverTheyStand();
    void areaLineReadsAsItsPlainForm_data();
    void areaLineReadsAsItsPlainForm();
    void flagsAreOnForOneOnly_data();
    void flagsAreOnForOneOnly();
    void countsDoNotDependOnTheirPlace_data();
    void countsDoNotDependOnTheirPlace();
    void largeStepValuesReadBackEqual_data();
    void largeStepValuesReadBackEqual();
    void everyProtectionKeepsItsMutingRegion_data();
    void everyProtectionKeepsItsMutingRegion();
    void switchedOffKindLeavesNoRegion_data();
    void switchedOffKindLeavesNoRegion();
    void textIsAllocatedAtAboutItsSize_data();
    void textIsAllocatedAtAboutItsSize();
    void matchesExactlyTheWrittenText();
    void switchedOffRegionsComeBackInAnyRow_data();
    void switchedOffRegionsComeBackInAnyRow();

private:
    AbstractRegionFactory *factoryFor(SensorTypeInformation::SensorModel model);

    // Areas receive the address of one of these factories. As members they live as long as the
    // test object and so outlast the areas, which are locals of the slots.
    KRM_RV_RegionFactory m_rv;
    KRM_RVA_RegionFactory m_rva;
    KRM_MZC_RegionFactory m_mzc;
};

void TestAreaTextForm::newAreaIsOneLine()
{
    // Without any region the text is the area line alone, and that line ends in a newline. The
    // defaults written here, such as 1440 total steps and 1081 steps, are the ones the other cases
    // build on.
    AreaObject area(nullptr, &m_rv);
    QCOMPARE(area.content(),
             QStringLiteral("Area=0|Type=2|Enabled=0|Comment=|ScanSkipCount=0|Muting=0|TotalSteps=1440|"
                            "StepsCount=1081|StepsFactor=1|MinRange=0|MaxRange=0|ProtectionCount=0|"
                            "WarningCount=0|DualProtection=0|\n"));
}

void TestAreaTextForm::areaWithCommentProtectionAndWarnings()
{
    // The arguments are the factory, the id and the number of regions: three regions come out as
    // one protection and two warning regions, hence ProtectionCount=1 and WarningCount=2 below.
    const auto area = makeArea(&m_rv, 3, 3);
    QVERIFY(area->setComment(QStringLiteral("dock")));
    const QString text = area->content();
    QCOMPARE(firstLine(*area),
             QStringLiteral("Area=3|Type=2|Enabled=1|Comment=dock|ScanSkipCount=0|Muting=0|TotalSteps=1440|"
                            "StepsCount=1081|StepsFactor=1|MinRange=0|MaxRange=0|ProtectionCount=1|"
                            "WarningCount=2|DualProtection=0|"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // One area line and three region lines make four parts. Newlines stand between the lines and
    // none follows the last region, otherwise the split would give a fifth, empty part.
    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lines.at(i + 1), area->regionAt(i)->content());
    }
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
}

void TestAreaTextForm::writeThenReadGivesTheSameText_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("protections");

    QTest::newRow("reference area") << int(SensorTypeInformation::RV) << 0 << false << false << 0;
    QTest::newRow("protection and warnings") << int(SensorTypeInformation::RV) << 2 << false << false << 1;
    QTest::newRow("dual protection") << int(SensorTypeInformation::RV) << 2 << true << false << 2;
    QTest::newRow("three protections with muting") << int(SensorTypeInformation::RV) << 5 << false << true << 3;
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << 1 << false << false << 3;
}

void TestAreaTextForm::writeThenReadGivesTheSameText()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(bool, dual);
    QFETCH(bool, muting);
    QFETCH(int, protections);

    const auto sensor = static_cast<SensorTypeInformation::SensorModel>(model);
    // The rows name RV and MZC only, so a choice between two factories is enough here. A row for
    // another sensor model would silently get the RV factory; factoryFor() tells three models
    // apart.
    AbstractRegionFactory *factory = sensor == SensorTypeInformation::MZC
        ? static_cast<AbstractRegionFactory *>(&m_mzc) : &m_rv;
    const auto area = makeArea(factory, id, 3, sensor);
    // Area 0 is turned into the reference area and keeps the region counts makeArea() gave it. The
    // protection count is set for the other ids only.
    if (id == 0) {
        area->setAreaType(AreaObject::ReferenceAreaType);
    }
    area->setDualProtectionEnabled(dual);
    if (id > 0) {
        area->setProtectionCount(protections);
    }
    area->setMutingEnabled(muting);
    // Ranges as the area table gives them to every area: the outlines stay within them.
    area->setMaxRange(20000);
    area->setMinDetectionWidth(2);
    area->setComment(QStringLiteral("gate 4"));
    area->setScanSkipCount(1);
    for (int position = 0; position < area->size(); ++position) {
        // A muting outline lies within its master's.
        const bool mutingRegion = area->regionAt(position)->zoneType() == RegionType::MutingRegion;
        // The distance grows with the position, so region lines that were swapped or read into the
        // wrong region would show: position 0 gets 1000, position 1 gets 1500, position 4 gets
        // 3000. Muting regions get 700, which is below the smallest of these.
        AreaTestSupport::fillRegion(*area, position, mutingRegion ? 700 : 1000 + 500 * position);
    }
    const QString text = area->content();

    // The receiving area is set up by hand and not through makeArea(). Id and maximum range have
    // to be given before the read, because setContent() leaves both as they are and the texts
    // could not be equal otherwise.
    AreaObject fresh(nullptr, factory);
    fresh.setId(id);
    fresh.setVersionType(7, sensor);
    fresh.setMaxRange(20000);
    fresh.setRegionCount(3);
    fresh.setContent(text);
    // The rows of regions are compared before the texts, since a wrong region is far easier to see
    // in a short list than in lines of more than a thousand points.
    QCOMPARE(layout(fresh), layout(*area));
    QCOMPARE(fresh.content(), text);
}

void TestAreaTextForm::countsAreAppliedBeforeTheRegionLines()
{
    // The source has two protection, two muting and two warning regions, the target one
    // protection, one muting and two warning regions. Read against the old row, the second
    // protection line would meet muting region 0 at position 1. The counts therefore have to
    // change the row before the first region line is matched.
    const auto source = makeArea(&m_rv, 1, 3);
    source->setMutingEnabled(true);
    source->setProtectionCount(2);
    AreaTestSupport::fillRegion(*source, 1, 2000);

    const auto target = makeArea(&m_rv, 1, 3);
    target->setMutingEnabled(true);
    QCOMPARE(layout(*target), (QStringList{ "3:0", "19:0", "4:0", "4:1" }));
    target->setContent(source->content());
    QCOMPARE(layout(*target), (QStringList{ "3:0", "3:1", "19:0", "19:1", "4:0", "4:1" }));
    // Position 1 is the second protection region, which did not exist in the target before the
    // read. Its distance of 2000 proves that its line reached it.
    QCOMPARE(target->regionObjectAt(1)->point(100).distance, 2000);
    // The added muting region must point to the protection region of the same number within the
    // target, not merely exist.
    QCOMPARE(target->findRegionObject(RegionType::MutingRegion, 1)->masterRegion(),
             target->findRegion(RegionType::ProtectionRegion, 1));
}

void TestAreaTextForm::readingKeepsIdAndRanges()
{
    const auto source = makeArea(&m_rv, 6, 3);
    source->setMaxRange(9000);
    source->setMinRange(50);
    const auto target = makeArea(&m_rv, 2, 3);
    target->setContent(source->content());
    QCOMPARE(target->id(), 2);
    // The target still has the range of 0 to 0 it started with, although the source was given 50
    // to 9000. Ranges and id belong to the receiving area, so a text can be copied from area 6 to
    // area 2.
    QCOMPARE(target->maxRange(), 0.0);
    QCOMPARE(target->minRange(), 0.0);
}

void TestAreaTextForm::emptyCommentItemMarksRegionsChanged()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setComment(QStringLiteral("dock"));
    // Cleared after the comment is set, so that the change marks checked below can only come from
    // the read.
    area->setChangeState(false);
    // An empty value is a valid comment and clears the old one, unlike an empty value for a
    // number, which is skipped. The line names no counts, so the regions stay, and still each of
    // them has to be marked as changed.
    area->setContent(QStringLiteral("Area=1|Comment=|\n"));
    QCOMPARE(area->comment(), QString());
    QVERIFY(area->isChanged());
    for (const auto &region : *area) {
        QVERIFY(region->changeState());
    }
}

void TestAreaTextForm::readingAnnouncesOnceAfterTheModelRefresh()
{
    const auto area = makeArea(&m_rv, 1, 3);
    const QString text = area->content();
    area->setComment(QStringLiteral("x"));
    // The history starts anew with the comment "x" in place, so that one undo after the read has
    // to lead back to exactly this state.
    area->resetHistory();
    // The spy is attached after the preparation, so it counts the signals of the read alone.
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    area->setContent(text);
    // One announcement for the parameter-model refresh, one for the read itself.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(area->content(), text);
    // The whole read adds a single step to the history, however many items and lines it applied.
    // Undoing it brings back the comment "x", and the number of snapshots stays two.
    QCOMPARE(area->snapshotCount(), 2);
    area->undo();
    QCOMPARE(area->comment(), QStringLiteral("x"));
    QCOMPARE(area->snapshotCount(), 2);
}

void TestAreaTextForm::malformedItemsAreSkipped()
{
    const auto area = makeArea(&m_rv, 1, 3);
    const QString before = area->content();
    // The items are an unknown key, a separator alone, two keys without a value, and a value with
    // a further part. The last one does read, as Enabled=1, which the area has already. The empty
    // lines at the end reach no region.
    area->setContent(QStringLiteral("Bogus=1|=|Type|ProtectionCount|Enabled=1=2|\n\n"));
    QCOMPARE(area->content(), before);
    // An empty text holds no counts either, so it must not be taken as an area without regions.
    area->setContent(QString());
    QCOMPARE(area->content(), before);
}

void TestAreaTextForm::itemsThatAreNoNumberAreSkipped_data()
{
    // Dual protection is on only in the row that garbles its item. Being on, it would visibly go
    // off if "yes" were read as 0.
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("item");

    QTest::newRow("protection count") << false << "ProtectionCount=x";
    QTest::newRow("warning count") << false << "WarningCount=two";
    QTest::newRow("muting") << false << "Muting=on";
    QTest::newRow("dual protection") << true << "DualProtection=yes";
    QTest::newRow("enabled") << false << "Enabled=yes";
    QTest::newRow("scan skip count") << false << "ScanSkipCount=one";
    // A number with trailing characters is no number: "2x" must not be read as 2. In the same way
    // 1440.5 is refused for a whole setting and not cut to 1440.
    QTest::newRow("steps factor") << false << "StepsFactor=2x";
    QTest::newRow("total steps with a fraction") << false << "TotalSteps=1440.5";
    QTest::newRow("steps count") << false << "StepsCount=lots";
    QTest::newRow("type") << false << "Type=normal";
}

void TestAreaTextForm::itemsThatAreNoNumberAreSkipped()
{
    QFETCH(bool, dual);
    QFETCH(QString, item);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setDualProtectionEnabled(dual);
    // Muting, the scan skip count and the outline get values other than 0 first. An item wrongly
    // read as 0 would otherwise leave the area looking untouched.
    area->setMutingEnabled(true);
    area->setScanSkipCount(1);
    AreaTestSupport::fillRegion(*area, 0, 1500);
    const QStringList regions = layout(*area);
    // Dual protection gives two protection regions and no warning region. Without it there are one
    // protection and two warning regions. Muting adds one region per protection region, placed
    // between the two other kinds.
    QCOMPARE(regions, dual ? (QStringList{ "3:0", "3:1", "19:0", "19:1" }) : (QStringList{ "3:0", "19:0", "4:0", "4:1" }));
    const QString before = area->content();

    // A malformed item leaves its setting as it is: it is not read as 0, which would remove
    // the regions of a kind with their outlines or switch a function off.
    area->setContent(QStringLiteral("Area=1|") + item + QStringLiteral("|\n"));
    QCOMPARE(layout(*area), regions);
    // The layout alone would not tell a kept region from one removed and created again with the
    // same number, but the outline does.
    QCOMPARE(area->regionObjectAt(0)->point(100).distance, 1500);
    QCOMPARE(area->content(), before);
}

void TestAreaTextForm::lastCountThatIsANumberCounts()
{
    const auto area = makeArea(&m_rv, 1, 3);
    // The later items "two" and an empty value are no numbers, so they do not replace the earlier
    // ones. The counts stay at 2 and 1, which gives regions 3:0, 3:1 and 4:0.
    area->setContent(QStringLiteral("Area=1|ProtectionCount=2|WarningCount=1|ProtectionCount=two|WarningCount=|\n"));
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "4:0" }));
}

void TestAreaTextForm::readingThatRemovesThroughTheTextFormEnds()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setDualProtectionEnabled(true);
    area->setMutingEnabled(true);
    // Two protection regions have two muting regions, numbered 0 and 1, so the one added here gets
    // number 2. Giving it number 0 next leaves two muting regions under 0 and none under 2.
    area->addRegion(RegionType::MutingRegion);
    // A muting region more than protection regions, under a number another muting region holds.
    area->findRegionObject(RegionType::MutingRegion, 2)->setId(0);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "19:0", "19:1", "19:0" }));

    // Bringing the muting regions to one per protection region finds none to remove at number 2
    // and falls back to reading the text form, whose read asks for the same removal again.
    area->setContent(QStringLiteral("Area=1|Muting=1|\n"));
    // Reaching this line is the main point, as the nested read must come to an end. Only the first
    // four entries are compared; whether a fifth region remains is left open.
    QCOMPARE(layout(*area).mid(0, 4), (QStringList{ "3:0", "3:1", "19:0", "19:1" }));
    for (int id = 0; id < 2; ++id) {
        const RegionObject *muting = area->findRegionObject(RegionType::MutingRegion, id);
        QVERIFY(muting);
        QCOMPARE(muting->masterRegion(), area->findRegion(RegionType::ProtectionRegion, id));
    }
}

void TestAreaTextForm::protectionTakenOverKeepsItsMutingRegion_data()
{
    QTest::addColumn<QString>("items");

    // Dual protection switched on while the area is a reference area: the disabled protection
    // region takes the place of the first one again, and with it its muting region.
    QTest::newRow("reference area between") << "Muting=1|Type=1|DualProtection=1|Type=2|";
    QTest::newRow("area enabled between") << "Muting=1|Type=1|Enabled=1|DualProtection=1|Type=2|Enabled=1|";
}

void TestAreaTextForm::protectionTakenOverKeepsItsMutingRegion()
{
    QFETCH(QString, items);

    const auto area = makeArea(&m_rv, 1, 3);
    // The items already end in a separator, so only the newline is added. They act in the order
    // written: the type goes to 1, the reference type, and back to 2 around the switch to dual
    // protection.
    area->setContent(QStringLiteral("Area=1|") + items + QStringLiteral("\n"));
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "19:0", "19:1" }));
    for (int id = 0; id < 2; ++id) {
        QCOMPARE(area->findRegionObject(RegionType::MutingRegion, id)->masterRegion(),
                 area->findRegion(RegionType::ProtectionRegion, id));
    }

    // What was read writes a text that reads back into the same area.
    const auto again = makeArea(&m_rv, 1, 3);
    again->setContent(area->content());
    QCOMPARE(layout(*again), layout(*area));
    QCOMPARE(again->content(), area->content());
}

void TestAreaTextForm::regionCountsAreClamped_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");

    QTest::newRow("ten thousand protections") << "ProtectionCount=10001" << AreaObject::MaxRegionsOfKind << 2;
    QTest::newRow("ten thousand warnings") << "WarningCount=10001" << 1 << AreaObject::MaxRegionsOfKind;
    QTest::newRow("negative counts") << "ProtectionCount=-5|WarningCount=-1" << 0 << 0;
    // A value too large for an int is still a number, so it is cut to the upper limit and not
    // skipped. 99999999999 gives MaxRegionsOfKind regions, while the count of 3 beside it is taken
    // as it stands.
    QTest::newRow("counts beyond any int") << "ProtectionCount=99999999999|WarningCount=3"
                                           << AreaObject::MaxRegionsOfKind << 3;
}

void TestAreaTextForm::regionCountsAreClamped()
{
    QFETCH(QString, items);
    QFETCH(int, protections);
    QFETCH(int, warnings);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setContent(QStringLiteral("Area=1|Muting=1|") + items + QStringLiteral("|\n"));
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), warnings);
    // With muting on, each protection region brings a muting region. Three kinds can thus reach
    // the limit at once, which bounds the row at three times MaxRegionsOfKind.
    QVERIFY(area->size() <= 3 * AreaObject::MaxRegionsOfKind);
}

void TestAreaTextForm::lineOfAnotherKindIsSkipped()
{
    const auto area = makeArea(&m_rv, 1, 3);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    const QString warningLine = area->regionAt(1)->content();
    const QString secondWarningLine = area->regionAt(2)->content();
    QString protectionLine = area->regionAt(0)->content();
    protectionLine.replace(QStringLiteral(":Tolerance=100:"), QStringLiteral(":Tolerance=250:"));
    // A replace that finds nothing changes nothing and reports nothing. This check makes sure that
    // the edited tolerance is really in the line, since the test proves nothing without it.
    QVERIFY(protectionLine.contains(QStringLiteral(":Tolerance=250:")));

    // The protection line stands where the warning region is: that region stays a warning.
    area->setContent(firstLine(*area) + QStringLiteral("\n") + protectionLine + QStringLiteral("\n") + protectionLine
                     + QStringLiteral("\n") + secondWarningLine);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    // The same line is accepted at position 0, where the kind fits, and skipped at position 1. The
    // 250 shows that skipping one line does not discard the rest of the text.
    QCOMPARE(area->regionObjectAt(0)->tolerance(), 250);
    QCOMPARE(area->regionAt(1)->content(), warningLine);
}

void TestAreaTextForm::lineOfAnotherNumberIsSkipped()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setProtectionCount(2);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "4:0", "4:1" }));
    const QString secondLine = area->regionAt(1)->content();
    QString firstLineAgain = area->regionAt(0)->content();
    firstLineAgain.replace(QStringLiteral(":Tolerance=100:"), QStringLiteral(":Tolerance=250:"));
    QVERIFY(firstLineAgain.contains(QStringLiteral(":Tolerance=250:")));

    // The first protection line stands where the second protection region is: that region
    // keeps its number and its shape.
    area->setContent(firstLine(*area) + QStringLiteral("\n") + firstLineAgain + QStringLiteral("\n") + firstLineAgain);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "4:0", "4:1" }));
    QCOMPARE(area->regionObjectAt(0)->tolerance(), 250);
    QCOMPARE(area->regionAt(1)->content(), secondLine);
}

// A region line is read into its region only when no readable Type item names another region
// kind and no readable Id item another number, wherever in the line the items stand.
void TestAreaTextForm::kindAndNumberCountWhereverTheyStand_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("read");

    QTest::newRow("line as written") << QString() << QString() << true;
    QTest::newRow("another kind after the points") << QString() << ":Type=4" << false;
    // The line then holds this item as well as its own kind. One item that contradicts the region
    // is enough to skip the line, wherever the fitting one stands.
    QTest::newRow("another kind before the items") << "Type=4:" << QString() << false;
    QTest::newRow("another number after the points") << QString() << ":Id=7" << false;
    QTest::newRow("own kind and number after the points") << QString() << ":Type=3:Id=0" << true;
    // A number that stands for no region kind contradicts nothing, so the line is still read. The
    // same goes for a value that is no number, as in the row with "four".
    QTest::newRow("no region kind after the points") << QString() << ":Type=99" << true;
    // A whole number written as a fraction is readable: 4.0 names kind 4, the warning regions, and
    // the line is skipped.
    QTest::newRow("another kind as a fraction after the points") << QString() << ":Type=4.0" << false;
    QTest::newRow("another kind that is no number after the points") << QString() << ":Type=four" << true;
    // With a third part the item does not count as readable in a region line, so it names no kind.
    // The area line differs here, where a part after the value is ignored and the value is taken.
    QTest::newRow("another kind with a third part after the points") << QString() << ":Type=4=4" << true;
    QTest::newRow("another kind after an empty item") << QString() << "::=Type=4" << false;
    // The look for contradicting items has to go on behind a point list, also behind a second one,
    // or this Type item would be passed over.
    QTest::newRow("another kind after a second point list") << QString() << ":Points=|1,5:Type=4" << false;
    // The key only begins like that of a point list. It must be treated as an ordinary unknown
    // item and must not swallow the Type item after it.
    QTest::newRow("another kind keyed like a point list") << QString() << ":PointsType=4:Type=4" << false;
}

void TestAreaTextForm::kindAndNumberCountWhereverTheyStand()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, read);

    const auto area = makeArea(&m_rv, 1, 3);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    const QString protectionLine = area->regionAt(0)->content();
    QString line = protectionLine;
    line.replace(QStringLiteral(":Tolerance=100:"), QStringLiteral(":Tolerance=250:"));
    QVERIFY(line.contains(QStringLiteral(":Tolerance=250:")));
    QVERIFY(line.contains(QStringLiteral(":Points=|")));
    // The tolerance of 250 serves as a marker for whether the line was read. The rows differ only
    // in what is put before or after the same line.
    line = before + line + after;

    area->setContent(firstLine(*area) + QStringLiteral("\n") + line + QStringLiteral("\n")
                     + area->regionAt(1)->content() + QStringLiteral("\n") + area->regionAt(2)->content());
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    QCOMPARE(area->regionObjectAt(0)->tolerance(), read ? 250 : 100);
    // For a skipped line the region's whole text has to be the old one, so that no part of the
    // line was applied before the contradiction was found.
    if (!read)
        QCOMPARE(area->regionAt(0)->content(), protectionLine);
}

// The area line's items are its non-empty parts between the separators, and a part after an
// item's value is ignored: an untidy line gives the area its tidy form gives it. Under an empty
// separator no part is an item.
void TestAreaTextForm::areaLineReadsAsItsPlainForm_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("plain");

    const QString bar = QStringLiteral("|");
    QTest::newRow("plain") << bar << "ScanSkipCount=2|Muting=1|" << "ScanSkipCount=2|Muting=1|";
    QTest::newRow("parts after the values") << bar << "ScanSkipCount=2=7|Muting=1=0|" << "ScanSkipCount=2|Muting=1|";
    QTest::newRow("empty items") << bar << "||ScanSkipCount=2|||" << "ScanSkipCount=2|";
    QTest::newRow("separators around key and value") << bar << "==ScanSkipCount==2==|" << "ScanSkipCount=2|";
    QTest::newRow("key without value") << bar << "Muting|ScanSkipCount=2|" << "ScanSkipCount=2|";
    // A comment key without a value clears the comment, whereas the bare Muting key in the row
    // above is skipped. Text has an empty value, a number has none.
    QTest::newRow("comment without value") << bar << "Comment|" << "Comment=|";
    QTest::newRow("comment within separators") << bar << "=Comment=|" << "Comment=|";
    QTest::newRow("counts with parts after the values") << bar << "ProtectionCount=2=5|WarningCount=0=1|"
                                                        << "ProtectionCount=2|WarningCount=0|";
    QTest::newRow("last item without separator") << bar << "Muting=1|ScanSkipCount=2" << "Muting=1|ScanSkipCount=2|";
    QTest::newRow("unknown item before a count") << bar << "Bogus=1|ProtectionCount=2|" << "ProtectionCount=2|";
    // The separator is used as a whole: the line splits into ScanSkipCount=2, an empty part,
    // Muting=1 and "Comment#|". A single # does not split, so the last part is an unknown key and
    // the comment "gate 4" stays.
    QTest::newRow("two-character separator") << "##" << "ScanSkipCount=2####Muting=1##Comment#|" << "ScanSkipCount=2|Muting=1|";
    QTest::newRow("empty separator") << QString() << "Muting=1" << QString();
}

void TestAreaTextForm::areaLineReadsAsItsPlainForm()
{
    QFETCH(QString, separator);
    QFETCH(QString, line);
    QFETCH(QString, plain);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setComment(QStringLiteral("gate 4"));
    const QString before = area->content();
    const auto expected = makeArea(&m_rv, 1, 3);
    expected->setComment(QStringLiteral("gate 4"));
    // An empty plain form means that nothing is to be read. The expected area then stays as built,
    // and the result must equal it.
    if (!plain.isEmpty()) {
        expected->setContent(plain);
        // The tidy line changes the area, so that an item left out would show.
        QVERIFY(expected->content() != before);
    }

    area->setParamSeparator(separator);
    area->setContent(line);
    // The bar is set back before the texts are compared, so that both areas hold the same
    // separator when they write.
    area->setParamSeparator(QStringLiteral("|"));
    QCOMPARE(area->content(), expected->content());
}

void TestAreaTextForm::flagsAreOnForOneOnly_data()
{
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("line");
    // The text the written area line must contain. The bars on both sides keep a longer key or
    // value, such as Type=25 for Type=2, from matching.
    QTest::addColumn<QString>("item");

    // A flag is on for the value 1 alone; an area type is one of the two types or not taken.
    QTest::newRow("enabled 2") << false << false << "Enabled=2|" << "|Enabled=0|";
    QTest::newRow("muting 2") << true << false << "Muting=2|" << "|Muting=0|";
    QTest::newRow("dual protection 2") << false << true << "DualProtection=2|" << "|DualProtection=0|";
    QTest::newRow("muting -1") << true << false << "Muting=-1|" << "|Muting=0|";
    QTest::newRow("type 5") << false << false << "Type=5|" << "|Type=2|";
}

void TestAreaTextForm::flagsAreOnForOneOnly()
{
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(QString, line);
    QFETCH(QString, item);

    const auto area = makeArea(&m_rv, 1, 3);
    // Muting or dual protection starts switched on in the rows that test it. A value of 2 must
    // then switch it off, which differs both from ignoring the item and from taking it for on.
    area->setMutingEnabled(muting);
    area->setDualProtectionEnabled(dual);
    QVERIFY(area->isEnabled());
    area->setContent(line);
    QVERIFY2(firstLine(*area).contains(item), qPrintable(firstLine(*area)));
    // One protection region and two warning regions, neither muting nor a second protection.
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
}

void TestAreaTextForm::countsDoNotDependOnTheirPlace_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");

    // Dual protection by itself would give two protection regions and no warning region. Counts
    // named in the line override that, so 3 and 4 come out even though the dual item stands last.
    QTest::newRow("as written") << "ProtectionCount=3|WarningCount=4|DualProtection=1" << 3 << 4;
    QTest::newRow("dual protection first") << "DualProtection=1|ProtectionCount=3|WarningCount=4" << 3 << 4;
    QTest::newRow("dual protection between") << "ProtectionCount=3|DualProtection=1|WarningCount=4" << 3 << 4;
    QTest::newRow("dual layout") << "ProtectionCount=2|WarningCount=0|DualProtection=1" << 2 << 0;
    // Of a repeated count the last one holds, here 1 and not 5, and the dual item between them
    // does not bring a second protection region back.
    QTest::newRow("last count wins") << "ProtectionCount=5|DualProtection=1|ProtectionCount=1|WarningCount=0" << 1 << 0;
}

void TestAreaTextForm::countsDoNotDependOnTheirPlace()
{
    QFETCH(QString, items);
    QFETCH(int, protections);
    QFETCH(int, warnings);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setContent(QStringLiteral("Area=1|") + items + QStringLiteral("|\n"));
    QVERIFY(area->isDualProtectionEnabled());
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), warnings);

    // What was read writes a text that reads back into the same area.
    const auto again = makeArea(&m_rv, 1, 3);
    again->setContent(area->content());
    QCOMPARE(again->content(), area->content());
}

void TestAreaTextForm::largeStepValuesReadBackEqual_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("written");

    // Values outside the int range end at its nearest limit and do not wrap around: 434799999998
    // becomes 2147483647, and -2147483649 becomes -2147483648.
    QTest::newRow("steps beyond any int") << "TotalSteps=434799999998" << "TotalSteps=2147483647|";
    // The value has to be written with all its digits. An exponent form such as 1e+06 would not
    // contain the expected item.
    QTest::newRow("steps a million") << "StepsCount=1000000" << "StepsCount=1000000|";
    QTest::newRow("negative steps") << "TotalSteps=-2147483649" << "TotalSteps=-2147483648|";
}

void TestAreaTextForm::largeStepValuesReadBackEqual()
{
    QFETCH(QString, items);
    QFETCH(QString, written);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setContent(QStringLiteral("Area=1|") + items + QStringLiteral("|\n"));
    QVERIFY2(firstLine(*area).contains(written), qPrintable(firstLine(*area)));

    const auto again = makeArea(&m_rv, 1, 3);
    again->setContent(area->content());
    QCOMPARE(again->content(), area->content());
}

void TestAreaTextForm::everyProtectionKeepsItsMutingRegion_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("protections");

    QTest::newRow("muting switched on in a reference area") << "Type=1|Muting=1|Type=2|ProtectionCount=4" << 4;
    // Switching muting on, off and on again, the last time as a reference area, must not leave old
    // muting regions in the row. Sixteen protection regions have to end with exactly sixteen
    // muting regions.
    QTest::newRow("muting switched on twice") << "Muting=1|Muting=0|Type=1|Muting=1|Type=2|ProtectionCount=16" << 16;
    QTest::newRow("as written") << "Muting=1|ProtectionCount=3|WarningCount=1" << 3;
}

void TestAreaTextForm::everyProtectionKeepsItsMutingRegion()
{
    QFETCH(QString, items);
    QFETCH(int, protections);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setContent(QStringLiteral("Area=1|") + items + QStringLiteral("|\n"));
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), protections);
    for (int i = 0; i < protections; ++i) {
        QCOMPARE(area->findRegionObject(RegionType::MutingRegion, i)->masterRegion(),
                 area->findRegion(RegionType::ProtectionRegion, i));
    }

    const auto again = makeArea(&m_rv, 1, 3);
    again->setContent(area->content());
    QCOMPARE(again->content(), area->content());
}

void TestAreaTextForm::switchedOffKindLeavesNoRegion_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("protections");

    QTest::newRow("muting switched off") << "Muting=1|ProtectionCount=2|Muting=0" << int(RegionType::MutingRegion) << 2;
    // Type=1 disables the regions before Muting=0 arrives, so the removal has to find the disabled
    // muting regions too. The later Type=2 must not bring them back.
    QTest::newRow("muting switched off in a reference area")
        << "Muting=1|Type=1|Muting=0|Type=2|ProtectionCount=2" << int(RegionType::MutingRegion) << 2;
    QTest::newRow("dual protection in a reference area")
        << "Type=1|DualProtection=1|ProtectionCount=16|WarningCount=0" << int(RegionType::WarningRegion) << 16;
}

// A kind switched off leaves no region of it behind, also none the area's kind had disabled:
// the text would carry it, and the same text read again would not.
void TestAreaTextForm::switchedOffKindLeavesNoRegion()
{
    QFETCH(QString, items);
    QFETCH(int, kind);
    QFETCH(int, protections);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setContent(QStringLiteral("Area=1|") + items + QStringLiteral("|\n"));
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), protections);
    // The row itself is walked instead of asking for a count, so a disabled region that was left
    // behind is found as well.
    for (const auto &region : *area) {
        QVERIFY(region);
        QVERIFY2(int(region->zoneType()) != kind, qPrintable(region->content()));
    }

    const auto again = makeArea(&m_rv, 1, 3);
    again->setContent(area->content());
    QCOMPARE(again->content(), area->content());
}

// The main function this expands to needs just the class declaration, so member definitions may
// follow it.
QTEST_MAIN(TestAreaTextForm)
void TestAreaTextForm::textIsAllocatedAtAboutItsSize_data()
{
    QTest::addColumn<int>("regions");
    QTest::addColumn<int>("distance");
    QTest::newRow("one region, one digit") << 1 << 7;
    QTest::newRow("three regions, four digits") << 3 << 1200;
    QTest::newRow("four regions, four digits") << 4 << 3000;
}

void TestAreaTextForm::textIsAllocatedAtAboutItsSize()
{
    QFETCH(int, regions);
    QFETCH(int, distance);
    const auto area = makeArea(&m_rv, 1, 3);
    // Two protection and two warning regions make the row of four. The smaller rows start from one
    // protection and two warning regions and are cut from the end, so a single region left is the
    // protection region.
    area->setProtectionCount(regions == 4 ? 2 : 1);
    while (area->size() > regions)
        area->removeRegion(area->size() - 1);
    QCOMPARE(area->size(), regions);
    for (int position = 0; position < regions; ++position)
        AreaTestSupport::fillRegion(*area, position, distance);

    const QString text = area->content();
    // Every step's group is "|0," or "|1," and the distance's digits.
    const int digits = QString::number(distance).size();
    // A lower bound for the points alone: one region with distance 7 needs more than 1081 * 4 =
    // 4324 characters, four regions with 3000 more than 4 * 1081 * 7 = 30268. It ensures that the
    // text is long enough for the capacity check to mean something.
    QVERIFY(text.size() > regions * 1081 * (3 + digits));
    // Room beyond the text: no more than the few hundred characters a region's items may take.
    QVERIFY2(text.capacity() - text.size() <= 300 * (regions + 1),
             qPrintable(QStringLiteral("%1 characters held for %2").arg(text.capacity()).arg(text.size())));
    const QString line = area->regionObjectAt(0)->content();
    QVERIFY2(line.capacity() - line.size() <= 300,
             qPrintable(QStringLiteral("%1 characters held for %2").arg(line.capacity()).arg(line.size())));
}

void TestAreaTextForm::matchesExactlyTheWrittenText()
{
    // Distances of one to five digits, some vertices, a clear region and a comment.
    const auto area = makeArea(&m_rv, 2, 3);
    QVERIFY(area->setComment(QStringLiteral("bay 7")));
    for (int position = 0; position < 2; ++position) {
        RegionObject *region = area->regionObjectAt(position);
        QVERIFY(region);
        QVector<RegionPoint> points = region->points();
        for (int i = 0; i < points.size(); ++i) {
            // Every seventh step is clear. The others run through the range and wrap below 30000:
            // step 1 gives 977 in the first region and 1008 in the second, step 31 gives 30287 -
            // 30000 = 287. The position term keeps the two outlines different.
            points[i].setDistance(i % 7 == 0 ? 0 : (i * 977 + position * 31) % 30000);
            points[i].vertex = i % 5 == 0;
        }
        region->setPoints(points);
    }
    const QString written = area->content();
    // Step 7 has distance 0 and is no vertex, which gives such a group. The check makes sure that
    // the shortest form of a point is part of the text being matched.
    QVERIFY(written.contains(QLatin1String("|0,0|")));
    QVERIFY(AreaTextForm::matches(*area, written));

    // Any character changed, left out or added makes another text.
    for (int i = 0; i < written.size(); i += 3) {
        QString changed = written;
        const QChar c = changed.at(i);
        // The replacement is sure to differ: a digit goes to the next one, with 9 going to 0, an x
        // becomes y, and anything else becomes x. Digits stay digits, so the changed text is still
        // well formed and only the value is wrong.
        changed[i] = c.isDigit() ? QChar(u'0' + (c.unicode() - u'0' + 1) % 10) : QChar(c == u'x' ? u'y' : u'x');
        QVERIFY2(!AreaTextForm::matches(*area, changed), qPrintable(QString::number(i)));
        QVERIFY2(!AreaTextForm::matches(*area, QString(written).remove(i, 1)), qPrintable(QString::number(i)));
    }
    // A text that begins correctly but goes on must fail as well. The added 0 is the harder case,
    // as it lengthens the last number instead of starting something new.
    QVERIFY(!AreaTextForm::matches(*area, written + QLatin1Char('|')));
    QVERIFY(!AreaTextForm::matches(*area, written + QLatin1Char('0')));
    QVERIFY(!AreaTextForm::matches(*area, written.chopped(1)));
    QVERIFY(!AreaTextForm::matches(*area, QString()));
}

// Gives the factory that belongs to a sensor model. Models without a case of their own get the RV
// factory, and the test object keeps ownership of what is returned.
AbstractRegionFactory *TestAreaTextForm::factoryFor(SensorTypeInformation::SensorModel model)
{
    switch (model) {
    case SensorTypeInformation::MZC:
        return &m_mzc;
    case SensorTypeInformation::RVA:
        return &m_rva;
    default:
        return &m_rv;
    }
}

// The counts of the area line name the switched-on regions only, yet every region is written
// with its line. Whatever regions the row held before, the text gives back each region, switched
// and shaped as written.
void TestAreaTextForm::switchedOffRegionsComeBackInAnyRow_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("protectionOff");
    QTest::addColumn<int>("warningOff");
    // A reference area switches all its protection, warning and muting regions off.
    QTest::addColumn<bool>("reference");
    // Regions of each kind the row holds before the read; -1: a row without any region, -2: the
    // area that wrote the text.
    QTest::addColumn<int>("held");

    // The last field says whether the model's rows use warning regions. For MZC they do not, which
    // also rules out the dual rows below, as dual protection trades warning regions for protection
    // regions.
    const struct {
        SensorTypeInformation::SensorModel model;
        const char *name;
        bool warnings;
    } models[] = {
        { SensorTypeInformation::RV, "RV", true },
        { SensorTypeInformation::RVA, "RVA", true },
        { SensorTypeInformation::MZC, "MZC", false },
    };
    const struct {
        int held;
        const char *name;
    } rows[] = { { -1, "empty row" }, { 1, "row of one" }, { 3, "row of as many" }, { 4, "row of more" },
                 { -2, "its own row" } };
    for (const auto &m : models) {
        for (const bool dual : { false, true }) {
            for (const bool muting : { false, true }) {
                if (dual && !m.warnings)
                    continue;
                const bool warnings = m.warnings && !dual;
                // A switched-off protection region in each place, then a warning region, then both.
                QVector<QPair<int, int>> offs{ { 0, -1 }, { 1, -1 }, { 2, -1 } };
                if (warnings)
                    offs << qMakePair(-1, 0) << qMakePair(-1, 1) << qMakePair(-1, 2) << qMakePair(1, 2);
                // Each pair holds the number of the protection and of the warning region to switch
                // off, -1 for none. RV and RVA give 100 rows each, (7 + 3) pairs times 2 muting
                // settings times 5 row kinds, and MZC gives 30.
                for (const auto &off : offs) {
                    for (const auto &row : rows) {
                        QTest::addRow("%s%s%s protection %d warning %d, %s", m.name, dual ? " dual" : "",
                                      muting ? " muting" : "", off.first, off.second, row.name)
                            << int(m.model) << dual << muting << off.first << off.second << false << row.held;
                    }
                }
            }
        }
    }
    for (const bool muting : { false, true }) {
        for (const auto &row : rows) {
            // Rows holding fewer or more regions than the text, all switched off by the area's
            // kind, are no rows such a text is read into.
            if (row.held == 1 || row.held == 4)
                continue;
            // No single region is switched off here, as both numbers are -1: the change to the
            // reference type does it for the whole row.
            QTest::addRow("RV reference%s, %s", muting ? " muting" : "", row.name)
                << int(SensorTypeInformation::RV) << false << muting << -1 << -1 << true << row.held;
        }
    }
}

void TestAreaTextForm::switchedOffRegionsComeBackInAnyRow()
{
    QFETCH(int, model);
    QFETCH(bool, dual);
    QFETCH(bool, muting);
    QFETCH(int, protectionOff);
    QFETCH(int, warningOff);
    QFETCH(bool, reference);
    QFETCH(int, held);

    const auto sensor = static_cast<SensorTypeInformation::SensorModel>(model);
    AbstractRegionFactory *factory = factoryFor(sensor);
    const bool warnings = sensor != SensorTypeInformation::MZC && !dual;
    const auto source = makeArea(factory, 2, 3, sensor);
    source->setDualProtectionEnabled(dual);
    // The counts are set after dual protection, because switching that on changes them. Three
    // protection regions are wanted with and without it.
    source->setProtectionCount(3);
    source->setWarningCount(warnings ? 3 : 0);
    source->setMutingEnabled(muting);
    source->setMaxRange(20000);
    source->setMinDetectionWidth(2);
    for (int position = 0; position < source->size(); ++position) {
        // A muting outline lies within its master's.
        const bool mutingRegion = source->regionAt(position)->zoneType() == RegionType::MutingRegion;
        AreaTestSupport::fillRegion(*source, position, mutingRegion ? 700 : 1000 + 500 * position);
    }
    // The region is looked up by kind and number, not by position, since muting regions shift the
    // places of the warning regions.
    if (protectionOff >= 0)
        source->findRegionObject(RegionType::ProtectionRegion, protectionOff)->setEnabled(false);
    if (warningOff >= 0)
        source->findRegionObject(RegionType::WarningRegion, warningOff)->setEnabled(false);
    // The type is changed last, when counts and outlines are in place, so the text describes a
    // full row of regions that the area type has switched off.
    if (reference)
        source->setAreaType(AreaObject::ReferenceAreaType);
    const QString text = source->content();
    // Without a switched-off region in the text the rest would pass without testing anything.
    QVERIFY(text.contains(QLatin1String(":Enabled=0:")));

    // Everything expected is copied before the read. With "its own row" the source is also the
    // target, and its regions could not serve as a reference once setContent() has run on them.
    const QStringList written = layout(*source);
    QVector<bool> switches;
    QVector<QVector<RegionPoint>> outlines;
    QStringList lines;
    for (int position = 0; position < source->size(); ++position) {
        const RegionObject *region = source->regionObjectAt(position);
        switches << region->isEnabled();
        outlines << region->points();
        lines << region->content();
    }
    const int protections = source->regionCount(RegionType::ProtectionRegion);
    const int warningsOn = source->regionCount(RegionType::WarningRegion);

    AreaObject row(nullptr, factory);
    row.setId(2);
    row.setVersionType(7, sensor);
    row.setMaxRange(20000);
    // For -1 the area has no region at all, so the read has to create each one. Otherwise the row
    // holds one, three or four regions of a kind, and the read has to add to it, keep it or cut it
    // to three.
    if (held >= 0) {
        row.setRegionCount(3);
        row.setEnabled(true);
        row.setDualProtectionEnabled(dual);
        row.setMutingEnabled(muting);
        row.setProtectionCount(held);
        row.setWarningCount(warnings ? held : 0);
    }
    // A reference and not a copy, so that the area which wrote the text is itself the one that
    // reads it for -2.
    AreaObject &target = held == -2 ? *source : row;
    target.setContent(text);

    // Joined into one string, so that a failure prints both rows in full and not just the first
    // entry that differs.
    QCOMPARE(layout(target).join(u' '), written.join(u' '));
    for (int position = 0; position < written.size(); ++position) {
        const RegionObject *read = target.regionObjectAt(position);
        QVERIFY(read);
        // Switch and outline are compared ahead of the whole line, so that a failure tells which
        // of them was lost.
        QCOMPARE(read->isEnabled(), switches.at(position));
        QCOMPARE(read->points(), outlines.at(position));
        QCOMPARE(read->content(), lines.at(position));
    }
    // The text names counts of switched-on regions only, while the row holds switched-off ones
    // too. Both the counts and the row have to come out as in the source.
    QCOMPARE(target.regionCount(RegionType::ProtectionRegion), protections);
    QCOMPARE(target.regionCount(RegionType::WarningRegion), warningsOn);
    QCOMPARE(target.content(), text);
}

#include "tst_areatextform.moc"
