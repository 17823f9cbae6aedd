/*
 * Pins down how an area arranges its regions when their counts, muting or dual protection change.
 * Areas are built with a region factory, changed, and compared through layout(), which gives one
 * "kind:id" text per region in position order: protection regions (3), then muting (19), then
 * warning (4), with a minus sign for a disabled region. Ids normally run from 0 without gaps
 * inside a kind, and a muting region has the protection region of the same id as its master.
 * Several tests also watch undo history and areaChanged, starting both after the setup so that
 * only the tested step counts.
 */
#include "areatestsupport.h"

#include "model/areas/areaobject.h"
#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"

#include <QtTest>

using AreaTestSupport::layout;
using AreaTestSupport::makeArea;

class TestAreaRegionLayout : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at separate locations, so a run neither reads nor overwrites
    // the settings and data of the user who starts it.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void setRegionCount_data();
    void setRegionCount();
    void firstRegionIsTheAreasMainRegion();
    void dualProtectionSwitchesTheLayout();
    void mutingRegionsFollowTheirProtectionRegions();
    void mutingOffRemovesEveryMutingRegion();
    void historyStartsAnewFromTheFinishedLayout_data();
    void historyStartsAnewFromTheFinishedLayout();
    void undoKeepsTheHistoryItWalks();
    void removingRenumbersLaterRegions_data();
    void removingRenumbersLaterRegions();
    void removingOneOfTwoProtectionRegionsKeepsIdsDense();
    void warningRegionsKeepTheirNumbersColours();
    void removingAProtectionRegionRemovesItsMutingRegion();
    void removalOutsideTheKindsRangeDoesNothing();
    void removalFallbackMatchesWholeItems();
    void removalTakesTheRegionItselfNotItsNeighbour();
    void disabledProtectionRegionTakesOverANewOne();
    void disablingAMutingItemClearsItsRegion();
    void regionsCountBringsAKindToItsTarget();
    void regionsCountIsOneChange_data();
    void regionsCountIsOneChange();
    void resetClearsRegionsAndComment();

private:
    // The areas are built with a pointer to one of these factories and call on it again when
    // regions are added later, so the factories are members and outlast the areas local to a test
    // function.
    KRM_RV_RegionFactory m_rv;
    KRM_MZC_RegionFactory m_mzc;
};

void TestAreaRegionLayout::setRegionCount_data()
{
    // The model travels as an int and is cast back in setRegionCount(), which spares the enum a
    // metatype declaration for QFETCH.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("area 0 holds one reference region")
        << int(SensorTypeInformation::RV) << 0 << 1 << QStringList{ "-2:0" };
    QTest::newRow("normal RV area: protection and two warnings")
        << int(SensorTypeInformation::RV) << 1 << 3 << QStringList{ "3:0", "4:0", "4:1" };
    // Regions of a normal RV area are added in groups of one protection and two warning regions. A
    // count of 4 needs a second group, so the area ends with six regions, 2 protection and 4
    // warning, sorted by kind and not by group.
    QTest::newRow("a pass always completes")
        << int(SensorTypeInformation::RV) << 1 << 4 << QStringList{ "3:0", "3:1", "4:0", "4:1", "4:2", "4:3" };
    // An MZC area has no groups: the count is simply the number of protection regions, so 3 gives
    // ids 0 to 2.
    QTest::newRow("MZC area: protection regions only")
        << int(SensorTypeInformation::MZC) << 2 << 3 << QStringList{ "3:0", "3:1", "3:2" };
    QTest::newRow("MZC area 1: a protection region")
        << int(SensorTypeInformation::MZC) << 1 << 1 << QStringList{ "3:0" };
    QTest::newRow("MZC area 0: reference regions")
        << int(SensorTypeInformation::MZC) << 0 << 1 << QStringList{ "-2:0" };
    // The scanner's region count is for the normal areas: area 0 keeps its one reference region.
    QTest::newRow("RV area 0 with the scanner's count")
        << int(SensorTypeInformation::RV) << 0 << 3 << QStringList{ "-2:0" };
    QTest::newRow("MZC area 0 with the scanner's count")
        << int(SensorTypeInformation::MZC) << 0 << 3 << QStringList{ "-2:0" };
    QTest::newRow("RVA area 0 with the scanner's count")
        << int(SensorTypeInformation::RVA) << 0 << 3 << QStringList{ "-2:0" };
}

void TestAreaRegionLayout::setRegionCount()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    const auto sensor = static_cast<SensorTypeInformation::SensorModel>(model);
    // The cast gives both branches of the conditional one pointer type; without it the two factory
    // classes have no common type here. RVA rows take the RV factory.
    AbstractRegionFactory *factory = sensor == SensorTypeInformation::MZC
        ? static_cast<AbstractRegionFactory *>(&m_mzc) : &m_rv;
    const auto area = makeArea(factory, id, count, sensor);
    QCOMPARE(layout(*area), expected);

    // Shrinking drops the last regions.
    area->setRegionCount(1);
    // Growing completes a group but shrinking does not: from 3:0, 3:1, 4:0 to 4:3 a count of 1
    // leaves 3:0 alone. mid(0, 1) states this for each data row, also for those that hold a single
    // region from the start.
    QCOMPARE(layout(*area), expected.mid(0, 1));
    // Zero is a legal count and leaves an area without regions.
    area->setRegionCount(0);
    QCOMPARE(layout(*area), QStringList());
}

void TestAreaRegionLayout::firstRegionIsTheAreasMainRegion()
{
    const auto area = makeArea(&m_rv, 1, 3);
    RegionObject *first = area->regionObjectAt(0);
    // QVERIFY leaves the function when it fails, so the lines below never dereference a null
    // region.
    QVERIFY(first);
    QCOMPARE(first->zoneType(), RegionType::ProtectionRegion);
    QCOMPARE(first->id(), 0);
    QVERIFY(first->isEnabled());
    QVERIFY(first->parametersManager());
    // The counters per kind have to agree with the regions really held: one group of three is 1
    // protection and 2 warning regions.
    QCOMPARE(area->protectionCount(), 1);
    QCOMPARE(area->warningCount(), 2);
}

void TestAreaRegionLayout::dualProtectionSwitchesTheLayout()
{
    const auto area = makeArea(&m_rv, 1, 3);
    // Both settings are given while the first warning regions still exist; the loop further down
    // checks that their replacements get them too.
    area->setMinDetectionWidth(3);
    area->setRainFilterEnable(true);

    // Dual protection trades the two warning regions for a second protection region, so the number
    // of regions goes from three to two.
    area->setDualProtectionEnabled(true);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1" }));
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 0);

    area->setDualProtectionEnabled(false);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    // Positions 1 and 2 are the warning regions. They were gone while dual protection was on, so
    // these are new ones and must have taken their settings from the area.
    for (int position = 1; position < 3; ++position) {
        QCOMPARE(area->regionAt(position)->minDetectionWidth(), 3);
        QVERIFY(area->regionAt(position)->isRainFilterEnabled());
    }

    // Area 0 keeps its single reference region whatever the flag.
    const auto reference = makeArea(&m_rv, 0, 1);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    reference->setDualProtectionEnabled(true);
    QCOMPARE(reference->regionCount(AreaObject::AllRegions), 1);
    QCOMPARE(reference->regionAt(0)->zoneType(), RegionType::ReferenceRegion);
}

void TestAreaRegionLayout::mutingRegionsFollowTheirProtectionRegions()
{
    const auto area = makeArea(&m_rv, 1, 3);
    // Setting the number of one kind leaves the other kinds alone: the warning regions stay at two
    // and only move back one position.
    area->setProtectionCount(2);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "4:0", "4:1" }));

    area->setMutingEnabled(true);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "19:0", "19:1", "4:0", "4:1" }));
    for (int i = 0; i < 2; ++i) {
        // Region ids pair the two kinds: muting region i belongs to protection region i. The
        // comparison is by pointer, so an equal but different region would fail.
        QCOMPARE(area->findRegionObject(RegionType::MutingRegion, i)->masterRegion(),
                 area->findRegion(RegionType::ProtectionRegion, i));
    }
    // An offset is the position of the first region of its kind. Two protection regions put muting
    // at 2, and two muting regions after them put the warnings at 4.
    QCOMPARE(area->regionIndexOffset(RegionType::ProtectionRegion), 0);
    QCOMPARE(area->regionIndexOffset(RegionType::MutingRegion), 2);
    QCOMPARE(area->regionIndexOffset(RegionType::WarningRegion), 4);
    QCOMPARE(area->regionPosition(1), 1);
    // Page indexes leave out the muting regions when warning regions follow. Pages 0 and 1 are the
    // protection regions; page 2 is the first warning region, which stands behind two muting
    // regions at position 2 + 2 = 4.
    QCOMPARE(area->regionPosition(2), 4);

    // A protection region added later brings its own muting region, in place.
    area->setProtectionCount(3);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1", "3:2", "19:0", "19:1", "19:2", "4:0", "4:1" }));
    QCOMPARE(area->findRegionObject(RegionType::MutingRegion, 2)->masterRegion(),
             area->findRegion(RegionType::ProtectionRegion, 2));

    // Without warning regions the muting regions stand right behind the protection regions,
    // and a page index past the protection regions is the position itself.
    const auto dual = makeArea(&m_rv, 2, 3);
    dual->setDualProtectionEnabled(true);
    dual->setMutingEnabled(true);
    QCOMPARE(layout(*dual), (QStringList{ "3:0", "3:1", "19:0", "19:1" }));
    QCOMPARE(dual->regionPosition(1), 1);
    QCOMPARE(dual->regionPosition(2), 2);
    QCOMPARE(dual->regionPosition(3), 3);
}

void TestAreaRegionLayout::mutingOffRemovesEveryMutingRegion()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMutingEnabled(true);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1" }));
    // One protection and one muting region stand before the warnings, hence 2. After muting goes
    // off the same offset must drop to 1, or lookups by kind would start one region too late.
    QCOMPARE(area->regionIndexOffset(RegionType::WarningRegion), 2);

    area->setMutingEnabled(false);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    QCOMPARE(area->regionIndexOffset(RegionType::WarningRegion), 1);
    // With no muting region to skip, page 2 is position 2 again, the second warning region.
    QCOMPARE(area->regionPosition(2), 2);
}

void TestAreaRegionLayout::historyStartsAnewFromTheFinishedLayout_data()
{
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("dual protection on") << true << QStringList{ "3:0", "3:1", "19:0", "19:1" };
    QTest::newRow("dual protection off") << false << QStringList{ "3:0", "19:0", "4:0", "4:1" };
}

void TestAreaRegionLayout::historyStartsAnewFromTheFinishedLayout()
{
    QFETCH(bool, dual);
    QFETCH(QStringList, expected);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setMutingEnabled(true);
    // Starting from the opposite state makes the call under test a real switch in both data rows.
    area->setDualProtectionEnabled(!dual);
    // Takes the setup out of the history, so that the snapshot count below speaks for the last
    // switch only.
    area->resetHistory();

    // Switching dual protection with muting on adds or removes a muting region, which starts
    // the history anew: from the layout the switch ends with, not from one on the way to it.
    area->setDualProtectionEnabled(dual);
    QCOMPARE(layout(*area), expected);
    const QString end = area->content();
    QCOMPARE(area->snapshotCount(), 1);
    QVERIFY(!area->canUndo());
    // With a single snapshot there is nothing to go back to, so undo must leave both layout and
    // text as they are.
    area->undo();
    QCOMPARE(layout(*area), expected);
    QCOMPARE(area->content(), end);
}

void TestAreaRegionLayout::undoKeepsTheHistoryItWalks()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMutingEnabled(true);
    // Builds by hand the arrangement that dual protection would produce, two protection regions
    // with their muting regions and no warnings, while the flag is still off.
    area->setWarningCount(0);
    area->setProtectionCount(2);
    const QStringList twoProtections{ "3:0", "3:1", "19:0", "19:1" };
    QCOMPARE(layout(*area), twoProtections);
    area->resetHistory();
    const QString start = area->content();

    // The layout is already that of dual protection: switching it on only sets the flag.
    area->setDualProtectionEnabled(true);
    QCOMPARE(layout(*area), twoProtections);
    const QString end = area->content();
    // No muting region came or went, so the history is not restarted: it holds the start and the
    // state with the flag set.
    QCOMPARE(area->snapshotCount(), 2);

    // Taking the old text back passes through other layouts, with muting regions removed and
    // added again on the way; the history being walked stays as it is.
    area->undo();
    QCOMPARE(area->content(), start);
    // Removing a muting region normally restarts the history. If that happened during undo, the
    // count would fall to 1 and the redo step would be lost.
    QCOMPARE(area->snapshotCount(), 2);
    QVERIFY(area->canRedo());
    area->redo();
    QCOMPARE(area->content(), end);
    QVERIFY(area->canUndo());
}

void TestAreaRegionLayout::removingRenumbersLaterRegions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("protection 0 of three") << int(RegionType::ProtectionRegion) << 0
                                           << QStringList{ "3:0", "3:1", "4:0", "4:1" };
    QTest::newRow("protection 1 of three") << int(RegionType::ProtectionRegion) << 1
                                           << QStringList{ "3:0", "3:1", "4:0", "4:1" };
    QTest::newRow("warning 0 of two") << int(RegionType::WarningRegion) << 0
                                      << QStringList{ "3:0", "3:1", "3:2", "4:0" };
}

void TestAreaRegionLayout::removingRenumbersLaterRegions()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QStringList, expected);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setProtectionCount(3);
    // Picks the region with the highest id of the kind, 2 of three protection or 1 of two warning
    // regions. No data row removes that one, so the plain pointer stays usable after the removal.
    RegionObject *last = area->findRegionObject(kind, kind == RegionType::ProtectionRegion ? 2 : 1);

    area->removeRegion(kind, id);
    QCOMPARE(layout(*area), expected);
    // The region that moved down shows its new number.
    QVERIFY(last);
    // Ids count from 0 and labels from 1. Protection region 2 becomes id 1 when an earlier one
    // goes, so its label has to end in "2".
    const QString number = QString::number(last->id() + 1);
    QVERIFY2(last->label().endsWith(number), qPrintable(last->label()));
}

void TestAreaRegionLayout::warningRegionsKeepTheirNumbersColours()
{
    // The first warning region is orange (255, 170, 0), the second yellow, whatever became of
    // the regions before: the removal of the first one makes the second the first.
    const QColor first(255, 170, 0);
    // The colour belongs to the number and not to the region object, so renumbering has to
    // recolour: the yellow region that becomes warning 0 turns orange, and the next one added is
    // yellow again.
    const QColor second(Qt::yellow);
    const auto area = makeArea(&m_rv, 1, 3);
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 0)->color(), first);
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 1)->color(), second);

    area->removeRegion(RegionType::WarningRegion, 0);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0" }));
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 0)->color(), first);

    area->addRegion(RegionType::WarningRegion);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 0)->color(), first);
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 1)->color(), second);
}

void TestAreaRegionLayout::removingOneOfTwoProtectionRegionsKeepsIdsDense()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setDualProtectionEnabled(true);
    // Holding the second region itself allows the check below that the survivor is the same object
    // with a new id, not a rebuilt one.
    const QSharedPointer<AbstractRegionObject> second = area->findRegion(RegionType::ProtectionRegion, 1);

    area->removeRegion(RegionType::ProtectionRegion, 0);
    QCOMPARE(layout(*area), (QStringList{ "3:0" }));
    QCOMPARE(area->findRegion(RegionType::ProtectionRegion, 0), second);

    // The new region takes the next free number. Had the survivor kept id 1, this would end in a
    // duplicate or a gap.
    area->addRegion(RegionType::ProtectionRegion);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "3:1" }));
}

void TestAreaRegionLayout::removingAProtectionRegionRemovesItsMutingRegion()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setProtectionCount(2);
    area->setMutingEnabled(true);
    area->setComment(QStringLiteral("before"));
    // Two comments make sure there is something to undo before the removal, so the empty history
    // afterwards is a result of it.
    area->setComment(QStringLiteral("after"));
    QVERIFY(area->canUndo());

    area->removeRegion(RegionType::ProtectionRegion, 0);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1" }));
    // The muting region left over was number 1. It becomes 0 together with its protection region
    // and must still point to that one.
    QCOMPARE(area->findRegionObject(RegionType::MutingRegion, 0)->masterRegion(),
             area->findRegion(RegionType::ProtectionRegion, 0));
    // Removing a muting region starts the history afresh.
    QVERIFY(!area->canUndo());
    QCOMPARE(area->snapshotCount(), 1);
}

void TestAreaRegionLayout::removalOutsideTheKindsRangeDoesNothing()
{
    const auto area = makeArea(&m_rv, 1, 3);
    const QString before = area->content();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    // Tries an id above the range, a negative one, and the one-argument form with 7 in an area of
    // three regions. None may change the text or emit a signal.
    area->removeRegion(RegionType::WarningRegion, 5);
    area->removeRegion(RegionType::WarningRegion, -1);
    area->removeRegion(7);
    QCOMPARE(area->content(), before);
    QCOMPARE(changed.count(), 0);
}

void TestAreaRegionLayout::removalFallbackMatchesWholeItems()
{
    // Warning ids 0 and 10 (out of order), and a reference region after them: no warning
    // region carries id 1, so removing it falls back to the text form, whose "Id=1" must
    // not take the line of the region with id 10.
    const auto area = makeArea(&m_rv, 1, 3);
    area->addRegion(RegionType::ReferenceRegion);
    // Setting the id directly breaks the dense numbering on purpose, which add and remove would
    // not do by themselves.
    area->findRegionObject(RegionType::WarningRegion, 1)->setId(10);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:10", "2:0" }));
    const QString before = area->content();

    area->removeRegion(RegionType::WarningRegion, 1);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:10", "2:0" }));
    QCOMPARE(area->content(), before);
}

void TestAreaRegionLayout::removalTakesTheRegionItselfNotItsNeighbour()
{
    // A disabled protection region sits where the first warning region is expected.
    const auto area = makeArea(&m_rv, 1, 3);
    area->setProtectionCount(2);
    // The disabled region keeps its place and prints as -3:1. Going by the number of enabled
    // protection regions, the first warning region would be looked for at position 1, where this
    // one stands.
    area->regionObjectAt(1)->setEnabled(false);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "-3:1", "4:0", "4:1" }));
    const QSharedPointer<AbstractRegionObject> second = area->findRegion(RegionType::WarningRegion, 1);

    area->removeRegion(RegionType::WarningRegion, 0);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "-3:1", "4:0" }));
    // Warning 0 was removed from position 2, so the former warning 1 has moved there. Comparing
    // the object shows that the right neighbour went.
    QCOMPARE(area->regionAt(2), second);
}

void TestAreaRegionLayout::disabledProtectionRegionTakesOverANewOne()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMutingEnabled(true);
    // Removes the muting region while muting itself stays on, so the next protection region has to
    // bring one along.
    area->setRegionsCount(RegionType::MutingRegion, 0);
    // Leaves the area with its only protection region disabled, so the following add finds a place
    // to take over instead of making a second region.
    area->regionObjectAt(0)->setEnabled(false);
    QCOMPARE(layout(*area), (QStringList{ "-3:0", "4:0", "4:1" }));

    const QSharedPointer<AbstractRegionObject> added = area->addRegion(RegionType::ProtectionRegion);
    // The region in place is the one enabled, returned and followed by the new muting region.
    QCOMPARE(added, area->regionAt(0));
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1" }));
    QCOMPARE(area->findRegionObject(RegionType::MutingRegion, 0)->masterRegion(), added);
}

void TestAreaRegionLayout::disablingAMutingItemClearsItsRegion()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMaxRange(20000);
    area->setMinDetectionWidth(2);
    AreaTestSupport::fillRegion(*area, 0, 3000);
    area->setMutingEnabled(true);
    area->setMutingItemEnabled(0, true);
    // Position 1 is the muting region, right behind the single protection region at position 0
    // that was filled before muting was switched on.
    AreaTestSupport::fillRegion(*area, 1, 1000);
    RegionObject *muting = area->regionObjectAt(1);
    QCOMPARE(muting->zoneType(), RegionType::MutingRegion);
    QVERIFY(!muting->isEmpty());
    QVERIFY(area->isMutingItemEnabled(0));

    // Clearing the region is one change, announced once its batch closes.
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    area->setMutingItemEnabled(0, false);
    QVERIFY(!area->isMutingItemEnabled(0));
    QVERIFY(muting->isEmpty());
    QCOMPARE(changed.count(), 1);
}

void TestAreaRegionLayout::regionsCountBringsAKindToItsTarget()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setRegionsCount(RegionType::WarningRegion, 0);
    QCOMPARE(layout(*area), (QStringList{ "3:0" }));
    QCOMPARE(area->warningCount(), 0);
    area->setRegionsCount(RegionType::WarningRegion, 3);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1", "4:2" }));
    QCOMPARE(area->warningCount(), 3);

    // Without a factory nothing can be added, and the loop ends.
    AreaObject bare;
    bare.setId(1);
    bare.setRegionsCount(RegionType::ProtectionRegion, 2);
    QCOMPARE(bare.regionCount(AreaObject::AllRegions), 0);
    // addRegion() reports the failure with a null pointer, so callers have to check its result
    // before using it.
    QVERIFY(!bare.addRegion(RegionType::ProtectionRegion));
}

void TestAreaRegionLayout::regionsCountIsOneChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two protection regions added")
        << int(RegionType::ProtectionRegion) << 3 << QStringList{ "3:0", "3:1", "3:2", "4:0", "4:1" };
    QTest::newRow("both warning regions removed") << int(RegionType::WarningRegion) << 0 << QStringList{ "3:0" };
    QTest::newRow("two warning regions added")
        << int(RegionType::WarningRegion) << 4 << QStringList{ "3:0", "4:0", "4:1", "4:2", "4:3" };
}

void TestAreaRegionLayout::regionsCountIsOneChange()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    const auto area = makeArea(&m_rv, 1, 3);
    // Leaves one snapshot of the starting layout, which is why the count after the change must be
    // 2 and one undo leads back to exactly this state.
    area->resetHistory();
    const QString start = area->content();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);

    area->setRegionsCount(kind, count);
    QCOMPARE(layout(*area), expected);
    // However many regions it adds or removes, the change is announced and recorded once, and
    // one undo brings back the area as it was.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(area->snapshotCount(), 2);
    area->undo();
    QCOMPARE(layout(*area), (QStringList{ "3:0", "4:0", "4:1" }));
    QCOMPARE(area->content(), start);
}

void TestAreaRegionLayout::resetClearsRegionsAndComment()
{
    const auto area = makeArea(&m_mzc, 2, 3, SensorTypeInformation::MZC);
    area->setComment(QStringLiteral("dock"));
    area->setScanSkipCount(1);
    // Draws into the second protection region, which the reset removes, so the area differs from
    // its default in regions, comment and scan skip at once.
    AreaTestSupport::fillRegion(*area, 1, 1500);
    QVERIFY(!area->isDefault());

    // The whole reset is one change, announced once.
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    area->reset();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(area->comment(), QString());
    QCOMPARE(area->scanSkipCount(), 0);
    // An MZC area goes back to one protection region.
    QCOMPARE(layout(*area), (QStringList{ "3:0" }));
    QVERIFY(area->isDefault());
    // Default and changed are separate questions: the area is back at its default content, yet
    // counts as changed by the reset.
    QVERIFY(area->isChanged());

    // Area 1 is a normal area as well.
    const auto first = makeArea(&m_mzc, 1, 3, SensorTypeInformation::MZC);
    QCOMPARE(layout(*first), (QStringList{ "3:0", "3:1", "3:2" }));
    first->reset();
    QCOMPARE(layout(*first), (QStringList{ "3:0" }));
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it, or the test would not link.
QTEST_MAIN(TestAreaRegionLayout)
#include "tst_arearegionlayout.moc"
