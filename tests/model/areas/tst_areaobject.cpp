/*
 * Exercises AreaObject through its public calls: the regions it holds, the text form given by
 * content() and taken by setContent(), its batches, its undo history and its signals. The usual
 * path is to lay an area out with makeArea() or setUpFilledArea(), call resetHistory() so that the
 * set-up leaves no undo steps, make one change, and then compare content(), layout(),
 * snapshotCount() or signal counts. Qt Test runs the private slots in declared order, and a slot
 * named with _data fills the rows for its namesake. The areas are local to their tests, while the
 * region factory and the PluginsManager instance are shared between tests, so a test that replaces
 * the profile has to drop that instance again.
 */
#include "areatestsupport.h"
#include "definitionfixture.h"

#include "model/areas/areaobject.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using AreaTestSupport::layout;
using AreaTestSupport::makeArea;

namespace {

// An area that counts how often its state is written for an undo snapshot.
class SnapshotCountingArea : public AreaObject
{
public:
    using AreaObject::AreaObject;

    // Passes the base class's snapshot on unchanged, so the area behaves as a plain AreaObject
    // while a test watches. m_taken tells how often a snapshot was asked for. m_last shares its
    // characters with the returned string, as QString copies do, which lets a test tell the same
    // buffer from an equal copy.
    QString currentSnapshot() const override
    {
        ++m_taken;
        m_last = AreaObject::currentSnapshot();
        return m_last;
    }

    // Mutable because currentSnapshot() is const. Tests set it to zero right before the step they
    // measure, since the set-up takes snapshots as well.
    mutable int m_taken = 0;
    mutable QString m_last;
};

// An enabled area of three regions, the first filled at 1500 mm, whose history starts there.
void setUpFilledArea(SnapshotCountingArea &area)
{
    area.setId(1);
    area.setEnabled(true);
    area.setRegionCount(3);
    AreaTestSupport::fillRegion(area, 0, 1500);
    // Has to come last: the calls before it are changes too, and the tests count on a history of
    // exactly one snapshot, the filled state.
    area.resetHistory();
}

// The ways a change reaches an area, each of which must be one undo step.
enum class Change { RegionRead, AreaRead, AreaReadSameLayout, Batch, RegionEdit };

// What happens to an area between a load and the history reset that follows it: an id change
// is not announced, a comment change is.
enum class AfterLoad { Nothing, NewId, NewComment, SecondReset, NewIdThenSecondReset };

} // namespace

// addColumn() and QFETCH carry the values through the meta type system, which needs these
// declarations. They stand outside the unnamed namespace because the macro specialises a Qt
// template.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(AfterLoad)

class TestAreaObject : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard writable locations to separate test folders, so a run does not
    // touch the user's own settings and data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { PluginsManager::destroyInstance(); }

    void newAreaDefaults();
    void areaTypeDecidesWhichRegionsAreEnabled();
    void oneAnnouncementAndOneSnapshotPerBatch();
    void everyCompletedChangeIsOneUndoStep_data();
    void everyCompletedChangeIsOneUndoStep();
    void aReadKeepsItsTextAsSnapshotOnlyWhenWritingGivesItBack_data();
    void aReadKeepsItsTextAsSnapshotOnlyWhenWritingGivesItBack();
    void aHistoryResetAfterALoadStartsFromTheTextAsWritten_data();
    void aHistoryResetAfterALoadStartsFromTheTextAsWritten();
    void propertySignalsInsideABatchAreDropped();
    void noSnapshotDuringContinuousOperation();
    void undoRestoresEarlierStates();
    void cuttingAMasterRegionIsOneUndoStep();
    void undoIsDisabledOnTheNoLaserArea();
    void commentsThatWouldCutTheTextFormAreRefused_data();
    void commentsThatWouldCutTheTextFormAreRefused();
    void regionsTakeDelaysAndParameterModelFromTheProfile();
    void parameterModelFollowsScanSkipAndRainFilter();
    void scanSkipCountIsOneRecordedChange();
    void fanOutReachesTheRegionsOfTheKind();
    void assignmentCopiesLayoutRegionsAndHistory();
    void copyOutlivingItsFactoryCreatesNoRegions();
    void enablingAllRegionsIsOneRecordedChange();
    void disabledRegionsSurviveUndoAndRedo();
    void aggregateQueries();

private:
    // Shared by the areas of nearly all tests and, as a member, alive longer than each of them.
    // That matters because an area whose factory is gone can create no regions; the test about
    // that case makes a factory of its own to destroy.
    KRM_RV_RegionFactory m_rv;
};

void TestAreaObject::newAreaDefaults()
{
    // Built directly rather than by makeArea(), so the values below are those of the constructor
    // and not of a set-up step.
    AreaObject area(nullptr, &m_rv);
    QCOMPARE(area.id(), 0);
    QCOMPARE(area.areaType(), AreaObject::NormalAreaType);
    QVERIFY(!area.isEnabled());
    QCOMPARE(area.regionCount(AreaObject::AllRegions), 0);
    QCOMPARE(area.totalSteps(), 1440.0);
    QCOMPARE(area.stepsCount(), 1081.0);
    QCOMPARE(area.stepsFactor(), 1);
    QCOMPARE(area.tolerance(), 100);
    QCOMPARE(area.onDelay(), 9);
    QCOMPARE(area.offDelay(), 2);
    QCOMPARE(area.noLaserAreaNumber(), -1);
    QCOMPARE(area.label(), QStringLiteral("0"));
    // qt_metacast() looks a class up by name along the moc-generated chain and gives null if it is
    // not there. These checks fail if a base class is dropped or loses its Q_OBJECT.
    QVERIFY(area.qt_metacast("UndoRedoSupport"));
    QVERIFY(area.qt_metacast("BatchUpdateSupport"));
    QVERIFY(area.qt_metacast("ContentSupport"));
}

void TestAreaObject::areaTypeDecidesWhichRegionsAreEnabled()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->addRegion(RegionType::ReferenceRegion);
    area->setMutingEnabled(true);
    // Each entry is a region's kind and its index within that kind, with a minus sign if it is
    // disabled. The added reference region is present but off in a normal area, and the muting
    // region stands directly behind the protection region it belongs to.
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1", "-2:0" }));

    area->setAreaType(AreaObject::ReferenceAreaType);
    // The change of type flips which regions are enabled but removes none and keeps their order,
    // so switching back below restores the first layout exactly.
    QCOMPARE(layout(*area), (QStringList{ "-3:0", "-19:0", "-4:0", "-4:1", "2:0" }));
    QVERIFY(area->isReferenceArea());
    // Counts enabled regions: the protection region is still in the layout as "-3:0", yet the
    // count is 0.
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 0);

    area->setAreaType(AreaObject::NormalAreaType);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1", "-2:0" }));

    // Disabling the area leaves its regions as they are.
    area->setEnabled(false);
    QCOMPARE(layout(*area), (QStringList{ "3:0", "19:0", "4:0", "4:1", "-2:0" }));
}

void TestAreaObject::oneAnnouncementAndOneSnapshotPerBatch()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->resetHistory();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    QSignalSpy history(area.data(), &AreaObject::undoStackChanged);

    // Five changes of different kinds, among them an outline edit that starts in a region, so that
    // the batch has to hold back what comes from the regions as well as from the area's own
    // setters.
    area->beginUpdate();
    area->setTolerance(150);
    area->setOnDelay(4);
    area->setMinDetectionWidth(2);
    area->setComment(QStringLiteral("dock"));
    AreaTestSupport::fillRegion(*area, 0, 1200);
    QCOMPARE(changed.count(), 0);
    area->endUpdate();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(history.count(), 1);
    // The state at the reset and the state at the end of the batch; none of the states in between
    // is kept.
    QCOMPARE(area->snapshotCount(), 2);

    // A single slot is a change of its own.
    area->setWarningRange(3000);
    QCOMPARE(changed.count(), 2);
    // A change to an equal state announces but records nothing new.
    area->setTolerance(150);
    QCOMPARE(changed.count(), 3);
    // Start, batch and warning range make three. The repeated tolerance gives the same text as the
    // last snapshot, so it adds no fourth.
    QCOMPARE(area->snapshotCount(), 3);

    // Tying the new muting regions to their masters belongs to the same change.
    area->setMutingEnabled(true);
    QCOMPARE(changed.count(), 4);
    // Removing a protection region with its muting region is one change too.
    area->removeRegion(RegionType::ProtectionRegion, 0);
    QCOMPARE(changed.count(), 5);
}

void TestAreaObject::everyCompletedChangeIsOneUndoStep_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("region read") << Change::RegionRead;
    QTest::newRow("area read, new layout") << Change::AreaRead;
    QTest::newRow("area read, same layout") << Change::AreaReadSameLayout;
    QTest::newRow("batch") << Change::Batch;
    QTest::newRow("region edit") << Change::RegionEdit;
}

void TestAreaObject::everyCompletedChangeIsOneUndoStep()
{
    QFETCH(Change, change);
    SnapshotCountingArea area(nullptr, &m_rv);
    setUpFilledArea(area);
    const QString before = area.content();
    // Confirms the starting point; the expected count of 2 and index of 1 further down rest on it.
    QCOMPARE(area.snapshotCount(), 1);

    // The text of the state the change leads to, made on a second area.
    const auto other = makeArea(&m_rv, 1, 3);
    // Distances that differ from the 1500 mm of the area under test, so that reading them is a
    // real change. Dual protection is added just for the new-layout row, where the read has to
    // rebuild the regions and not merely refill them.
    AreaTestSupport::fillRegion(*other, 0, 2200);
    AreaTestSupport::fillRegion(*other, 1, 2600);
    if (change == Change::AreaRead)
        other->setDualProtectionEnabled(true);
    other->setComment(QStringLiteral("dock"));

    QSignalSpy history(&area, &AreaObject::undoStackChanged);
    // The set-up and the text comparison are over; from here on each snapshot asked for belongs to
    // the change under test.
    area.m_taken = 0;
    switch (change) {
    case Change::RegionRead:
        // The read goes to the region alone, so the area has to learn of it from its region and
        // record it itself.
        area.regionObjectAt(0)->setContent(other->regionObjectAt(0)->content());
        break;
    case Change::AreaRead:
    case Change::AreaReadSameLayout:
        area.setContent(other->content());
        QCOMPARE(area.content(), other->content());
        break;
    case Change::Batch:
        area.beginUpdate();
        area.setTolerance(150);
        area.setOnDelay(4);
        QVERIFY(area.setComment(QStringLiteral("dock")));
        AreaTestSupport::fillRegion(area, 1, 2600);
        area.setMinDetectionWidth(2);
        area.endUpdate();
        break;
    case Change::RegionEdit:
        // The circle reaches 1500 + 800 = 2300 mm from the origin, past the outline at 1500 mm, so
        // the edit alters the text as the check after the switch demands.
        area.regionObjectAt(0)->addCircle(QPointF(0, -1500), 800);
        break;
    }
    const QString after = area.content();
    QVERIFY(after != before);

    // One snapshot, taken once, announced once.
    QCOMPARE(area.m_taken, 1);
    // The history was one snapshot at index 0; the change appends one and moves the index to it.
    QCOMPARE(area.snapshotCount(), 2);
    QCOMPARE(area.currentIndex(), 1);
    QCOMPARE(history.count(), 1);

    // A restored state is never written for a snapshot.
    area.m_taken = 0;
    area.undo();
    QCOMPARE(area.content(), before);
    QCOMPARE(area.m_taken, 0);
    // Undo moves the index and keeps the later snapshot, which redo needs.
    QCOMPARE(area.snapshotCount(), 2);
    QVERIFY(!area.canUndo());
    area.redo();
    QCOMPARE(area.content(), after);
    QCOMPARE(area.m_taken, 0);
}

void TestAreaObject::aReadKeepsItsTextAsSnapshotOnlyWhenWritingGivesItBack_data()
{
    // Each form reads to the same area; only the written form is that area's text.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Picks the occurrence to replace: the last one if true, otherwise the first.
    QTest::addColumn<bool>("last");
    // Whether the area, once it has read the altered text, writes the same text as the area the
    // unaltered text came from.
    QTest::addColumn<bool>("same");
    // With nothing to search for, the text is read unaltered.
    QTest::newRow("as written") << QString() << QString() << false << true;
    QTest::newRow("leading zero") << QStringLiteral(",1200") << QStringLiteral(",01200") << false << true;
    QTest::newRow("fraction") << QStringLiteral(",2600") << QStringLiteral(",2600.7") << false << true;
    QTest::newRow("flag on a zero distance") << QStringLiteral("|0,0") << QStringLiteral("|1,0") << true << true;
    QTest::newRow("empty line") << QStringLiteral("\n") << QStringLiteral("\n\n") << false << true;
    QTest::newRow("doubled point separator") << QStringLiteral("|0,1200") << QStringLiteral("||0,1200") << false << true;
    // Needs the last occurrence: behind an earlier point the added separator would meet the next
    // point's own and become the doubled separator of the row above.
    QTest::newRow("separator after the points") << QStringLiteral("|0,0") << QStringLiteral("|0,0|") << true << true;
    // Points as written, but the read lowers them to the region's range.
    QTest::newRow("beyond the range") << QStringLiteral("|0,1200") << QStringLiteral("|0,99999") << false << false;
}

void TestAreaObject::aReadKeepsItsTextAsSnapshotOnlyWhenWritingGivesItBack()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, last);
    QFETCH(bool, same);
    SnapshotCountingArea area(nullptr, &m_rv);
    setUpFilledArea(area);
    const QString before = area.content();

    const auto other = makeArea(&m_rv, 1, 3);
    AreaTestSupport::fillRegion(*other, 0, 1200);
    AreaTestSupport::fillRegion(*other, 1, 2600);
    other->setComment(QStringLiteral("dock"));
    const QString written = other->content();
    QString text = written;
    if (!from.isEmpty()) {
        const int at = last ? text.lastIndexOf(from) : text.indexOf(from);
        // Makes sure the row found something to alter. Without this a change of the text form
        // could leave the text as written, and the row would test nothing.
        QVERIFY(at >= 0);
        text.replace(at, from.size(), to);
    }

    area.m_taken = 0;
    area.setContent(text);
    const QString after = area.content();
    // For the row beyond the range, the 99999 is lowered on reading, so the area's text differs
    // both from the text it read and from the one written at 1200 mm.
    QCOMPARE(after == written, same);
    // An altered text must not come back as the area's own; the two may be equal just where the
    // row altered nothing.
    QVERIFY(after != text || text == written);
    // The one snapshot is the area's text form, which is the text read itself (not a copy)
    // exactly when the two are the same characters.
    QCOMPARE(area.m_taken, 1);
    QCOMPARE(area.snapshotCount(), 2);
    QCOMPARE(area.m_last, after);
    // Compares addresses, not characters: equal pointers mean that the snapshot shares the buffer
    // of the text read. A text such as ",01200" reads to the same area, but keeping it would put a
    // form into the history that content() does not give.
    QCOMPARE(area.m_last.constData() == text.constData(), text == after);
    area.undo();
    QCOMPARE(area.content(), before);
    area.redo();
    QCOMPARE(area.content(), after);
}

void TestAreaObject::aHistoryResetAfterALoadStartsFromTheTextAsWritten_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Whether snapshots are held while the text is read, as for a load that is followed by a
    // history reset.
    QTest::addColumn<bool>("held");
    QTest::addColumn<AfterLoad>("after");
    // Whether the history keeps the text read itself rather than a copy.
    QTest::addColumn<bool>("shared");
    const QString none;
    QTest::newRow("held, as written") << none << none << true << AfterLoad::Nothing << true;
    QTest::newRow("not held, as written") << none << none << false << AfterLoad::Nothing << true;
    QTest::newRow("held, leading zero") << QStringLiteral(",1200") << QStringLiteral(",01200") << true
                                        << AfterLoad::Nothing << false;
    QTest::newRow("held, beyond the range") << QStringLiteral("|0,1200") << QStringLiteral("|0,99999") << true
                                            << AfterLoad::Nothing << false;
    // The item is not one the area writes back, so its text differs from the one read and the
    // history needs a newly written snapshot.
    QTest::newRow("held, unknown item") << QStringLiteral("Enabled=1|") << QStringLiteral("Enabled=1|Colour=4|")
                                        << true << AfterLoad::Nothing << false;
    QTest::newRow("held, reordered items") << QStringLiteral("Area=1|Type=2|") << QStringLiteral("Type=2|Area=1|")
                                           << true << AfterLoad::Nothing << false;
    QTest::newRow("not held, beyond the range") << QStringLiteral("|0,1200") << QStringLiteral("|0,99999") << false
                                                << AfterLoad::Nothing << false;
    // The id is part of the text, but changing it announces nothing. The reset therefore cannot
    // take the silence as a sign that the text read is still current.
    QTest::newRow("held, id changed unannounced") << none << none << true << AfterLoad::NewId << false;
    QTest::newRow("not held, id changed unannounced") << none << none << false << AfterLoad::NewId << false;
    QTest::newRow("held, comment changed") << none << none << true << AfterLoad::NewComment << false;
    // A second reset with nothing changed in between must go on using the text read instead of
    // writing the area again.
    QTest::newRow("held, reset twice") << none << none << true << AfterLoad::SecondReset << true;
    QTest::newRow("held, id changed between resets") << none << none << true << AfterLoad::NewIdThenSecondReset
                                                     << false;
    QTest::newRow("not held, id changed between resets") << none << none << false
                                                         << AfterLoad::NewIdThenSecondReset << false;
}

void TestAreaObject::aHistoryResetAfterALoadStartsFromTheTextAsWritten()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, held);
    QFETCH(AfterLoad, after);
    QFETCH(bool, shared);
    SnapshotCountingArea area(nullptr, &m_rv);
    setUpFilledArea(area);

    const auto other = makeArea(&m_rv, 1, 3);
    AreaTestSupport::fillRegion(*other, 0, 1200);
    AreaTestSupport::fillRegion(*other, 1, 2600);
    other->setComment(QStringLiteral("dock"));
    QString text = other->content();
    if (!from.isEmpty()) {
        const int at = text.indexOf(from);
        QVERIFY(at >= 0);
        text.replace(at, from.size(), to);
    }

    // The order matters: the hold is set before the read and lifted before the reset, so in the
    // held rows the reset is what first puts the loaded state into the history.
    area.setSnapshotsHeld(held);
    area.setContent(text);
    if (after == AfterLoad::NewId)
        area.setId(7);
    if (after == AfterLoad::NewComment)
        QVERIFY(area.setComment(QStringLiteral("held")));
    area.setSnapshotsHeld(false);
    area.resetHistory();
    if (after == AfterLoad::NewIdThenSecondReset)
        area.setId(9);
    if (after == AfterLoad::SecondReset || after == AfterLoad::NewIdThenSecondReset)
        area.resetHistory();

    // The history is the one snapshot of the area's text form as written now.
    const QString written = area.content();
    // Copying the history copies its strings by sharing, so the snapshot's address can still be
    // compared with that of the text below.
    const UndoRedoSupport::History history = area.history();
    QCOMPARE(history.snapshots, QStringList{written});
    QCOMPARE(history.currentIndex, 0);
    QVERIFY(!area.canUndo());
    QVERIFY(!area.canRedo());
    // text is still alive here, so its buffer cannot have been freed and given to another string;
    // equal addresses do mean shared characters.
    QCOMPARE(history.snapshots.first().constData() == text.constData(), shared);

    // Edits go on from there as ever.
    QVERIFY(area.setComment(QStringLiteral("edited")));
    QCOMPARE(area.snapshotCount(), 2);
    area.undo();
    QCOMPARE(area.content(), written);
    QVERIFY(!area.canUndo());
    area.redo();
    QCOMPARE(area.comment(), QStringLiteral("edited"));
    // Editing, undoing and redoing leave the starting snapshot as it was.
    QCOMPARE(area.history().snapshots.constFirst(), written);
}

void TestAreaObject::propertySignalsInsideABatchAreDropped()
{
    AreaObject area(nullptr, &m_rv);
    QSignalSpy enabled(&area, &AreaObject::enabledChanged);
    QSignalSpy factor(&area, &AreaObject::onStepsFactorChanged);
    QSignalSpy changed(&area, &AreaObject::areaChanged);

    area.setEnabled(true);
    area.setEnabled(true);
    // The second call sets the value the area already has and is announced all the same.
    QCOMPARE(enabled.count(), 2);

    area.beginUpdate();
    area.setEnabled(false);
    area.setStepsFactor(2);
    area.endUpdate();
    // The signals are dropped, not delayed until endUpdate(). A listener learns of changes made in
    // a batch from areaChanged alone and has to query the properties again.
    QCOMPARE(enabled.count(), 2);
    QCOMPARE(factor.count(), 0);
    // One for each of the two single setEnabled() calls and one for the whole batch.
    QCOMPARE(changed.count(), 3);

    area.setStepsFactor(4);
    QCOMPARE(factor.count(), 1);
}

void TestAreaObject::noSnapshotDuringContinuousOperation()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->resetHistory();
    RegionObject *region = area->regionObjectAt(0);

    // Set on one region, yet it keeps the whole area from recording: the two fills that follow
    // leave the history at its first snapshot.
    region->setContinuousOperation(true);
    AreaTestSupport::fillRegion(*area, 0, 1000);
    AreaTestSupport::fillRegion(*area, 0, 1100);
    QCOMPARE(area->snapshotCount(), 1);

    region->setContinuousOperation(false);
    AreaTestSupport::fillRegion(*area, 0, 1200);
    // The start and the outline at 1200 mm. Ending the continuous operation records nothing by
    // itself, so 1000 mm and 1100 mm never become undo steps.
    QCOMPARE(area->snapshotCount(), 2);
}

void TestAreaObject::undoRestoresEarlierStates()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMaxRange(20000);
    area->setMinDetectionWidth(2);
    area->resetHistory();
    const QString start = area->content();
    area->setComment(QStringLiteral("one"));
    AreaTestSupport::fillRegion(*area, 1, 2500);
    const QString end = area->content();
    // The start, the comment and the outline, each recorded on its own as no batch is open.
    QCOMPARE(area->snapshotCount(), 3);

    area->undo();
    area->undo();
    QCOMPARE(area->content(), start);
    // Both undone states are still there for the two redo calls.
    QCOMPARE(area->snapshotCount(), 3);
    area->redo();
    area->redo();
    QCOMPARE(area->content(), end);
    QCOMPARE(area->regionObjectAt(1)->point(10).distance, 2500);
}

void TestAreaObject::cuttingAMasterRegionIsOneUndoStep()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMaxRange(20000);
    area->setMinDetectionWidth(4);
    area->setMutingEnabled(true);
    AreaTestSupport::fillRegion(*area, 0, 2500);
    RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    RegionObject *muting = area->findRegionObject(RegionType::MutingRegion, 0);
    QVERIFY(protection && muting);
    QCOMPARE(muting->masterRegion().data(), protection);
    // Muting between 1500 mm and the protection outline at 2500 mm.
    muting->addCircle(QPointF(0, 0), 1500);
    // Of the 1081 steps, numbered 0 to 1080, step 540 is the middle one.
    QCOMPARE(muting->point(540).distance, 1500);
    area->resetHistory();
    const QString start = area->content();

    // Cutting the protection region back inside the muting outline takes the muting away there:
    // one change, recorded once.
    protection->removeCircle(QPointF(0, 0), 1000);
    QCOMPARE(protection->point(540).distance, 1000);
    // The muting lay between 1500 mm and 2500 mm. With the protection outline now at 1000 mm
    // nothing of that is left inside it, so the distance becomes 0 rather than being shortened to
    // 1000.
    QCOMPARE(muting->point(540).distance, 0);
    QCOMPARE(area->snapshotCount(), 2);

    area->undo();
    QCOMPARE(area->content(), start);
    // The region pointers were fetched before the undo. Using them here requires that restoring a
    // state of the same layout refills the existing regions instead of replacing them.
    QCOMPARE(protection->point(540).distance, 2500);
    QCOMPARE(muting->point(540).distance, 1500);
}

void TestAreaObject::undoIsDisabledOnTheNoLaserArea()
{
    const auto area = makeArea(&m_rv, 4, 3);
    area->setNoLaserAreaNumber(4);
    QVERIFY(area->isNoLaserArea());
    area->resetHistory();
    area->setComment(QStringLiteral("one"));
    area->setComment(QStringLiteral("two"));
    // Recording goes on in the no-laser area; it is the stepping back that is refused. That is why
    // one undo from "two" to "one" works as soon as the number is taken away.
    QCOMPARE(area->snapshotCount(), 3);
    QVERIFY(!area->canUndo());
    area->undo();
    QCOMPARE(area->comment(), QStringLiteral("two"));

    area->setNoLaserAreaNumber(-1);
    area->undo();
    QCOMPARE(area->comment(), QStringLiteral("one"));
}

void TestAreaObject::commentsThatWouldCutTheTextFormAreRefused_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("dock 3, gate (A)") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("equals sign") << QStringLiteral("a=b") << false;
    QTest::newRow("parameter separator") << QStringLiteral("a|b") << false;
    // Written into the text form, this comment would end its line early and leave ScanSkipCount=3
    // standing as a line of its own.
    QTest::newRow("line feed") << QStringLiteral("a\nScanSkipCount=3") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
}

void TestAreaObject::commentsThatWouldCutTheTextFormAreRefused()
{
    QFETCH(QString, comment);
    QFETCH(bool, accepted);

    const auto area = makeArea(&m_rv, 1, 3);
    area->setComment(QStringLiteral("old"));
    const QString before = area->content();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);

    // The setter's answer, the area's own check and the static check must agree, so that a caller
    // can ask beforehand and rely on the result.
    QCOMPARE(area->setComment(comment), accepted);
    QCOMPARE(area->isCommentAcceptable(comment), accepted);
    QCOMPARE(SafetyAreaParams::isCommentAcceptable(comment), accepted);
    if (!accepted) {
        QCOMPARE(area->content(), before);
        QCOMPARE(area->comment(), QStringLiteral("old"));
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(area->comment(), comment);
    // Whatever was accepted survives the text form.
    const auto copy = makeArea(&m_rv, 1, 3);
    copy->setContent(area->content());
    QCOMPARE(copy->comment(), comment);
}

void TestAreaObject::regionsTakeDelaysAndParameterModelFromTheProfile()
{
    const auto area = makeArea(&m_rv, 1, 1);
    area->setOnDelay(5);
    area->setOffDelay(3);
    // Added after the delays were set, so the region has to take them from the area on creation
    // and not through the setters.
    area->addRegion(RegionType::ProtectionRegion);
    RegionObject *added = area->findRegionObject(RegionType::ProtectionRegion, 1);
    QVERIFY(added);
    QVERIFY(!added->parametersModel().isEmpty());
    QCOMPARE(added->onDelay(), 5);
    QCOMPARE(added->offDelay(), 3);
    // Back to the defaults given by the area.
    added->parametersManager()->reset();
    QCOMPARE(added->onDelay(), 5);

    // A region the area holds takes the delays both as its values and as the defaults a reset
    // goes back to.
    area->setOnDelay(6);
    area->setOffDelay(4);
    QCOMPARE(added->onDelay(), 6);
    QCOMPARE(added->offDelay(), 4);
    added->parametersManager()->reset();
    QCOMPARE(added->onDelay(), 6);
    QCOMPARE(added->offDelay(), 4);

    // A value the profile's model does not allow is not taken.
    area->setOnDelay(1000);
    // The profile decides the upper limit, so the test asks just that 1000 was not taken over and
    // names no exact value.
    QVERIFY(added->onDelay() < 1000);
}

void TestAreaObject::parameterModelFollowsScanSkipAndRainFilter()
{
    // A profile whose parameter models differ by scan skip count and rain filter.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QVERIFY returns from the enclosing function, here the lambda, which therefore has to return
    // nothing. A failed write marks the test as failed, but the steps after it still run.
    const auto write = [&dir](const QString &name, const QByteArray &text) {
        QVERIFY(writeDefinitionFile(dir.filePath(name), text));
    };
    // The argument is the number of delays the model offers, which both tells the models apart and
    // bounds the value: 31 leave room for a delay of 9, while with 4 the same delay comes down to
    // 3.
    const auto model = [](int onDelays) {
        return QJsonArray{ QJsonObject{ { "name", "OnDelay" }, { "default_value", 2 },
                                        { "values", QJsonObject{ { "items_count", onDelays } } } } };
    };
    const auto dataFile = [](const QJsonArray &data) {
        return QJsonDocument(QJsonObject{ { "Data", data } }).toJson();
    };
    write("SensorList.set", R"({"sensor_models": [{"value": 0, "product": "P"}], "default_model": 0})");
    write("P/VersionList.set", R"({"version_settings": {"versions": [{"value": 0, "versionFile": "V0"}]}})");
    // Response type 0 has files for skip counts 0 and 1, response type 2 for skip count 1 alone.
    // That gap is the combination without a model asked for at the end.
    write("P/V0.set", R"({"ResponseTime": {"Times": [
        {"ResponseType": 0, "Files": [{"skipCount": 0, "skipCountFile": "Wide"}, {"skipCount": 1, "skipCountFile": "Narrow"}]},
        {"ResponseType": 2, "Files": [{"skipCount": 1, "skipCountFile": "Rain"}]}]}})");
    write("P/Wide.set", dataFile(model(31)));
    write("P/Narrow.set", dataFile(model(4)));
    write("P/Rain.set", dataFile(model(6)));
    // An instance made by an earlier test would go on answering from its own profile, so it is
    // dropped before the folder is set; the next request builds one from the new folder.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(dir.path());

    {
        // The block ends the life of the area and its regions before the instance that supplied
        // their models is destroyed.
        const auto area = makeArea(&m_rv, 1, 1);
        RegionObject *region = area->regionObjectAt(0);
        QCOMPARE(region->parametersModel(), model(31));
        area->setOnDelay(9);
        QCOMPARE(region->onDelay(), 9);

        area->setScanSkipCount(1);
        QCOMPARE(region->parametersModel(), model(4));
        // The narrower model arrives while the delay is 9, and the region lowers it to 3, the
        // highest this model allows.
        QCOMPARE(region->onDelay(), 3);

        area->setRainFilterEnable(true);
        QCOMPARE(region->parametersModel(), model(6));

        // A combination without a model leaves the region's model as it is.
        area->setScanSkipCount(0);
        QCOMPARE(region->parametersModel(), model(6));
    }
    // Later tests must not go on with an instance read from the temporary folder, which is deleted
    // when this function returns.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

void TestAreaObject::scanSkipCountIsOneRecordedChange()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->resetHistory();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);
    area->setScanSkipCount(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(area->snapshotCount(), 2);
    QVERIFY(area->hasScanSkip());
    area->setScanSkipCount(2);
    // Setting the count it already has is no change and is not announced, unlike setTolerance(),
    // which announces an equal value.
    QCOMPARE(changed.count(), 1);
}

void TestAreaObject::fanOutReachesTheRegionsOfTheKind()
{
    const auto area = makeArea(&m_rv, 1, 3);
    area->setMutingEnabled(true);
    const double warningRange = area->findRegion(RegionType::WarningRegion, 0)->maxRange();
    // If the warning range were 4000 from the start, the check below could not tell whether the
    // protection range had reached the warning region.
    QVERIFY(warningRange != 4000.0);
    area->setProtectionRange(4000);
    // Each range reaches its own kinds only.
    QCOMPARE(area->findRegion(RegionType::WarningRegion, 0)->maxRange(), warningRange);
    area->setWarningRange(6000);
    QCOMPARE(area->findRegion(RegionType::ProtectionRegion, 0)->maxRange(), 4000.0);
    // Muting regions follow the protection range, not the warning range.
    QCOMPARE(area->findRegion(RegionType::MutingRegion, 0)->maxRange(), 4000.0);
    QCOMPARE(area->findRegion(RegionType::WarningRegion, 1)->maxRange(), 6000.0);

    area->setTolerance(70);
    area->setTotalSteps(720);
    for (const auto &region : *area) {
        QCOMPARE(qobject_cast<RegionObject *>(region.data())->tolerance(), 70);
        QCOMPARE(qobject_cast<RegionObject *>(region.data())->totalSteps(), 720.0);
    }
    // The reference response time reaches the reference region only.
    const auto reference = makeArea(&m_rv, 0, 1);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    QCOMPARE(reference->regionObjectAt(0)->zoneType(), RegionType::ReferenceRegion);
    reference->setReferenceResponseTime(2);
    QCOMPARE(reference->regionObjectAt(0)->responseTime(), 2);
    // Nor does the rain filter reach a reference region.
    reference->setRainFilterEnable(true);
    // The one region here is a reference region. The filter does not reach it, so the area reports
    // none although it was just switched on.
    QVERIFY(!reference->hasRainFilter());
    area->setReferenceResponseTime(3);
    for (const auto &region : *area) {
        QCOMPARE(qobject_cast<RegionObject *>(region.data())->responseTime(), 0);
    }

    const QColor before = area->regionAt(0)->color();
    area->setRegionColor(0, Qt::blue);
    // Position 0 holds a protection region, whose colour cannot be replaced. With the muting
    // region at position 1, position 2 is the first warning region, and that one takes the colour.
    QCOMPARE(area->regionAt(0)->color(), before);
    area->setRegionColor(2, Qt::blue);
    QCOMPARE(area->regionAt(2)->color(), QColor(Qt::blue));
}

void TestAreaObject::copyOutlivingItsFactoryCreatesNoRegions()
{
    auto factory = std::make_unique<KRM_RV_RegionFactory>();
    const auto source = makeArea(factory.get(), 3, 2);
    AreaObject copy(nullptr, factory.get());
    copy = *source;
    QCOMPARE(copy.regionFactory(), factory.get());

    factory.reset();
    // The copy still holds its factory at this point and must notice that it is gone; a plain
    // pointer would now dangle and the two calls below would use it.
    QCOMPARE(copy.regionFactory(), nullptr);
    QVERIFY(!copy.addRegion(RegionType::WarningRegion));
    copy.setRegionsCount(RegionType::WarningRegion, 3);
    QCOMPARE(layout(copy), layout(*source));
}

void TestAreaObject::enablingAllRegionsIsOneRecordedChange()
{
    const auto area = makeArea(&m_rv, 3, 3);
    area->resetHistory();
    const QString before = area->content();
    QSignalSpy changed(area.data(), &AreaObject::areaChanged);

    area->setRegionsEnabled(false);
    // Three regions are switched off, but the area announces them as a single change, and a single
    // undo brings them all back.
    QCOMPARE(changed.count(), 1);
    QVERIFY(area->content() != before);
    QVERIFY(area->canUndo());
    area->undo();
    QCOMPARE(area->content(), before);
}

// The text form counts the enabled regions only; an area whose regions are all disabled
// still holds them, and undo and redo give back exactly the states they went through.
void TestAreaObject::disabledRegionsSurviveUndoAndRedo()
{
    const auto area = makeArea(&m_rv, 3, 3);
    AreaTestSupport::fillRegion(*area, 0, 1800);
    AreaTestSupport::fillRegion(*area, 2, 2600);
    area->resetHistory();
    const QString enabled = area->content();
    const QStringList enabledLayout = layout(*area);
    const QVector<RegionPoint> drawn = area->regionObjectAt(0)->points();
    // The count covers enabled regions, so reaching it again after the undo shows that they were
    // switched back on and not merely kept.
    const int enabledProtections = area->regionCount(RegionType::ProtectionRegion);
    QVERIFY(enabledProtections > 0);

    area->setRegionsEnabled(false);
    const QString disabled = area->content();
    const QStringList disabledLayout = layout(*area);
    // Switched off, the regions stay in the layout; a shorter list would mean that some had been
    // removed.
    QCOMPARE(disabledLayout.size(), enabledLayout.size());
    QVERIFY(disabled != enabled);

    area->undo();
    QCOMPARE(area->content(), enabled);
    QCOMPARE(layout(*area), enabledLayout);
    area->redo();
    QCOMPARE(layout(*area), disabledLayout);
    QCOMPARE(area->content(), disabled);
    // A second round, starting from a state that redo restored and not from the edit itself, so
    // that a loss in either direction shows.
    area->undo();
    QCOMPARE(layout(*area), enabledLayout);
    QCOMPARE(area->content(), enabled);
    QCOMPARE(area->regionObjectAt(0)->points(), drawn);
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), enabledProtections);
    area->redo();
    QCOMPARE(layout(*area), disabledLayout);
    QCOMPARE(area->content(), disabled);
    QCOMPARE(area->regionObjectAt(0)->points(), drawn);
}

void TestAreaObject::assignmentCopiesLayoutRegionsAndHistory()
{
    const auto source = makeArea(&m_rv, 3, 3);
    source->setLabel(QStringLiteral("dock"));
    source->setMaxRange(6000);
    source->setMinRange(150);
    QPainterPath field;
    field.moveTo(0, 0);
    field.lineTo(4000, 0);
    field.lineTo(0, -4000);
    field.closeSubpath();
    source->setFieldOfView(field);
    AreaTestSupport::fillRegion(*source, 0, 1800);
    AreaTestSupport::fillRegion(*source, 2, 3000);

    AreaObject target(nullptr, &m_rv);
    // Gives the target a state of its own before it is overwritten, so the assignment is tested on
    // an area already in use.
    target.setVersionType(7, SensorTypeInformation::RV);
    QVERIFY(!target.isEnabled());
    target = *source;
    QCOMPARE(target.id(), 3);
    QCOMPARE(target.label(), QStringLiteral("dock"));
    // The copy is in use as the source is, within the same ranges and field: the table's two
    // copies of an area must not differ in what the scanner is told.
    QVERIFY(target.isEnabled());
    QCOMPARE(target.maxRange(), 6000.0);
    QCOMPARE(target.minRange(), 150.0);
    QCOMPARE(target.fieldOfView(), field);
    QVERIFY(AreaTestSupport::firstLine(target).contains(QLatin1String("|MinRange=150|MaxRange=6000|")));
    QCOMPARE(layout(target), layout(*source));
    QCOMPARE(target.regionObjectAt(0)->points(), source->regionObjectAt(0)->points());
    QCOMPARE(target.regionObjectAt(2)->points(), source->regionObjectAt(2)->points());
    QVERIFY(target.snapshotCount() >= source->snapshotCount());

    // Through the batch-update part the history stays the target's own.
    AreaObject other(nullptr, &m_rv);
    // Assigning through this base reference takes over the regions but no history, in contrast to
    // the full assignment above.
    static_cast<BatchUpdateSupport &>(other) = *source;
    QCOMPARE(layout(other), layout(*source));
    QCOMPARE(other.snapshotCount(), 1);
}

void TestAreaObject::aggregateQueries()
{
    const auto area = makeArea(&m_rv, 1, 3);
    // A value that is not the area's, so the comparison two lines on shows that the call really
    // filled it in.
    int width = 7;
    QVERIFY(area->hasUniformMinDetectionWidth(width));
    QCOMPARE(width, area->minDetectionWidth());

    area->setProtectionCount(2);
    area->findRegion(RegionType::ProtectionRegion, 1)->setMinDetectionWidth(4);
    QVERIFY(!area->hasUniformMinDetectionWidth(width));

    area->setNoLaserAreaNumber(1);
    QVERIFY(area->hasUniformMinDetectionWidth(width));
    // In the no-laser area the widths of the regions no longer count: the answer is uniform with
    // -1, although one region was just set to 4.
    QCOMPARE(width, -1);
    QVERIFY(area->isNoLaserAreaNumber(1));
    QVERIFY(!area->isNoLaserAreaNumber(2));
    // -1 names no area, not even the one asked about.
    QVERIFY(!AreaObject(nullptr, &m_rv).isNoLaserAreaNumber(-1));

    QVERIFY(!area->hasScanSkip());
    area->setScanSkipCount(1);
    QVERIFY(area->hasScanSkip());

    QVERIFY(!area->hasRainFilter());
    area->setRainFilterEnable(true);
    QVERIFY(area->hasRainFilter());

    // In its default state while every region is clear and the comment empty.
    const auto fresh = makeArea(&m_rv, 5, 3);
    QVERIFY(fresh->isDefault());
    // A new comment marks the area changed, as an outline edit does.
    fresh->setChangeState(false);
    QVERIFY(!fresh->isChanged());
    QVERIFY(fresh->setComment(QStringLiteral("bay")));
    QVERIFY(fresh->isChanged());
    QVERIFY(!fresh->isDefault());
    QVERIFY(fresh->setComment(QString()));
    QVERIFY(fresh->isDefault());
    AreaTestSupport::fillRegion(*fresh, 2, 1500);
    QVERIFY(!fresh->isDefault());

    // Empty protection regions are not valid for transmission.
    QVERIFY(!area->isValid());
    AreaObject empty(nullptr, &m_rv);
    // An area without regions has no empty protection region that could make it invalid.
    QVERIFY(empty.isValid());

    // A region switched off takes no part: only the empty second protection region spoils
    // this area, and once it is off the area is valid.
    const auto partly = makeArea(&m_rv, 4, 3);
    partly->setProtectionCount(2);
    AreaTestSupport::fillRegion(*partly, 0, 2000);
    QCOMPARE(layout(*partly), (QStringList{ "3:0", "3:1", "4:0", "4:1" }));
    QVERIFY(!partly->isValid());
    partly->regionObjectAt(1)->setEnabled(false);
    QVERIFY(partly->isValid());

    // The reference area laid out with the scanner's region count holds its one reference
    // region, the one the scanner is given, and that region decides.
    const auto reference = makeArea(&m_rv, 0, 3);
    reference->setAreaType(AreaObject::ReferenceAreaType);
    // Three regions were asked for, but the reference area counts one, so the checks below depend
    // on that region's outline alone.
    QCOMPARE(reference->regionCount(AreaObject::AllRegions), 1);
    QVERIFY(!reference->isValid());
    AreaTestSupport::fillRegion(*reference, 0, 2000);
    QVERIFY(reference->isValid());
}

// Generates main() with the application object and the run over the slots. As the class is
// declared in a .cpp, moc's output has to be included below it; otherwise its meta object would be
// missing at link time.
QTEST_MAIN(TestAreaObject)
#include "tst_areaobject.moc"
