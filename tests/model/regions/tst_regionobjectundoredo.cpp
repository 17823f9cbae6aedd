/*
 * Checks that an undo and redo history follows a region by keeping its text form as snapshots. A
 * test attaches a region with setRegion, calls resetHistory so that the present state becomes the
 * first snapshot, changes the region and reads the history's count and index. Undo and redo then
 * put a stored text back into the attached region. Further tests read a whole line in one step,
 * attach a region twice, swap regions and delete the attached one.
 */
#include "model/regions/regionobject.h"
#include "model/regions/regionobjectundoredo.h"
#include "model/regions/regiontype.h"

#include <QtTest>

class TestRegionObjectUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    void undoRedoThroughTheTextForm();
    void setRegionKeepsOneConnection();
    void anotherRegionStopsTheOldOne();
    void destroyedRegion();
    void readingALineIsOneStep_data();
    void readingALineIsOneStep();
};

void TestRegionObjectUndoRedo::undoRedoThroughTheTextForm()
{
    RegionObject region;
    region.setId(0);
    region.setZoneType(RegionType::WarningRegion);
    region.setMaxRange(5000);
    RegionObjectUndoRedo history;
    QVERIFY(history.region() == nullptr);
    history.setRegion(&region);
    history.resetHistory();
    QCOMPARE(history.snapshotCount(), 1);
    const QString start = region.content();

    region.setTolerance(250);
    region.addCircle(QPointF(0, -2000), 800);
    // The baseline plus one snapshot for each of the two calls. Undo takes them back in reverse,
    // so the circle goes first while the tolerance of 250 is still there.
    QCOMPARE(history.snapshotCount(), 3);
    const QString end = region.content();
    QVERIFY(!region.isEmpty());

    history.undo();
    QCOMPARE(region.tolerance(), 250);
    QVERIFY(region.isEmpty());
    history.undo();
    QCOMPARE(region.content(), start);
    QVERIFY(!history.canUndo());
    // Restoring announces the change, but records nothing.
    QCOMPARE(history.snapshotCount(), 3);

    history.redo();
    history.redo();
    QCOMPARE(region.content(), end);
    QVERIFY(!history.canRedo());
}

void TestRegionObjectUndoRedo::readingALineIsOneStep_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("setContent") << false;
    QTest::newRow("line read in place") << true;
}

void TestRegionObjectUndoRedo::readingALineIsOneStep()
{
    QFETCH(bool, inPlace);
    RegionObject source;
    source.setId(0);
    source.setZoneType(RegionType::WarningRegion);
    source.setMaxRange(8000);
    source.setTolerance(300);
    source.addCircle(QPointF(0, -2500), 900);
    const QString line = source.content();

    RegionObject region;
    region.setId(0);
    region.setZoneType(RegionType::WarningRegion);
    region.setMaxRange(8000);
    RegionObjectUndoRedo history;
    history.setRegion(&region);
    history.resetHistory();
    const QString before = region.content();
    QSignalSpy changed(&region, &AbstractRegionObject::regionChanged);

    // The line differs from the region in tolerance and in shape, yet either way of reading it
    // must announce once: two announcements would leave a half-read state for undo to stop at.
    if (inPlace)
        region.readLine(QStringView(line));
    else
        region.setContent(line);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(region.content(), line);
    QCOMPARE(history.snapshotCount(), 2);
    history.undo();
    QCOMPARE(region.content(), before);
    QVERIFY(!history.canUndo());
}

void TestRegionObjectUndoRedo::setRegionKeepsOneConnection()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    RegionObjectUndoRedo history;
    history.setRegion(&region);
    // Attaching the same region again must not add a second connection, or one change could be
    // recorded twice and the count below would be 3.
    history.setRegion(&region);
    history.resetHistory();

    region.setTolerance(300);
    QCOMPARE(history.snapshotCount(), 2);
    QCOMPARE(history.currentIndex(), 1);
}

void TestRegionObjectUndoRedo::anotherRegionStopsTheOldOne()
{
    RegionObject first;
    first.setZoneType(RegionType::ProtectionRegion);
    RegionObject second;
    second.setZoneType(RegionType::WarningRegion);
    RegionObjectUndoRedo history;
    history.setRegion(&first);
    history.setRegion(&second);
    QCOMPARE(history.region(), &second);
    history.resetHistory();

    first.setTolerance(300);
    QCOMPARE(history.snapshotCount(), 1);
    second.setTolerance(300);
    QCOMPARE(history.snapshotCount(), 2);

    // The undo acts on the region now held.
    history.undo();
    // 100 is the tolerance second had when resetHistory ran, since nothing had set it.
    QCOMPARE(second.tolerance(), 100);
    QCOMPARE(first.tolerance(), 300);
}

void TestRegionObjectUndoRedo::destroyedRegion()
{
    RegionObjectUndoRedo history;
    auto *region = new RegionObject();
    region->setZoneType(RegionType::ProtectionRegion);
    history.setRegion(region);
    history.resetHistory();
    region->setTolerance(400);
    QCOMPARE(history.snapshotCount(), 2);
    QVERIFY(history.canUndo());

    delete region;
    QVERIFY(history.region() == nullptr);
    // The index stays at 1, but without a region there is nothing to restore into, so neither undo
    // nor redo may move it.
    QVERIFY(!history.canUndo());
    history.undo();
    QCOMPARE(history.currentIndex(), 1);
    history.redo();
    QCOMPARE(history.currentIndex(), 1);

    QCOMPARE(history.currentSnapshot(), QString());
    // A push without a region still adds an entry and moves the index to it, here from 1 to 2.
    history.pushSnapshot();
    QCOMPARE(history.snapshotCount(), 3);
    QCOMPARE(history.currentIndex(), 2);

    // Attaching another region later works again.
    RegionObject next;
    next.setZoneType(RegionType::WarningRegion);
    history.setRegion(&next);
    // Attaching neither cleared the three entries nor added one: the fourth comes from this
    // change.
    next.setTolerance(120);
    QCOMPARE(history.snapshotCount(), 4);
}

QTEST_GUILESS_MAIN(TestRegionObjectUndoRedo)
#include "tst_regionobjectundoredo.moc"
