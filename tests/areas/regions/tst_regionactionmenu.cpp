/*
 * Drives RegionActionMenu by direct calls and checks what copy, paste, cut and delete leave in the
 * regions of a real AreaObject. The tests build an area with menuArea, mark regions with drawBand,
 * and compare content or points around an action. The menu finds its target through the area,
 * region type and id set on it, so these come before the action, and changing the id between copy
 * and paste redirects the paste. The copy belongs to the menu, not to the system clipboard.
 */
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include "areas/regions/regionactionmenu.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"

namespace {

// An enabled area 1 with one protection and two warning regions.
QSharedPointer<AreaObject> menuArea(RegionFactory &factory)
{
    // The area receives the factory's address, so the tests declare the factory before the area
    // and it is destroyed after it.
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    area->setId(1);
    area->setVersionType(7, SensorTypeInformation::RV);
    area->setRegionCount(3);
    area->setEnabled(true);
    area->setMinDetectionWidth(0);
    area->setWarningRange(5000.0);
    return area;
}

// Steps first..last at the distance, vertices at both ends.
void drawBand(RegionObject *region, int first, int last, int distance)
{
    // Edits a copy of the points and hands it back in one setPoints call. Steps outside the band
    // keep their distance and vertex flag; last has to be a valid step index. Steps 100 to 300
    // give control points at 100 and 300 only.
    QVector<RegionPoint> points = region->points();
    for (int i = first; i <= last; ++i) {
        points[i].setDistance(distance);
        points[i].vertex = i == first || i == last;
    }
    region->setPoints(points);
}

} // namespace

class TestRegionActionMenu : public QObject
{
    Q_OBJECT

private slots:
    void pasteKeepsIdentityOfTheTarget();
    void pasteRefusals_data();
    void pasteRefusals();
    void pasteTakesTheAreaSteps();
    void cutThenPasteRestores();
    void deleteKeepsTheClipboard();
    void goneRegionOrAreaDoesNothing();
};

void TestRegionActionMenu::pasteKeepsIdentityOfTheTarget()
{
    RegionFactory factory;
    const auto area = menuArea(factory);
    RegionObject *first = area->findRegionObject(RegionType::WarningRegion, 0);
    RegionObject *second = area->findRegionObject(RegionType::WarningRegion, 1);
    QVERIFY(first && second);
    drawBand(first, 100, 300, 1200);
    // Ranges set on the target alone, so that ranges carried over from the source would show
    // below. The band's 1200 lies between 70 and 1500 and fits the target as it is.
    second->setMaxRange(1500.0);
    second->setMinRange(70.0);

    // A marker text: it must still be there after copyRegion.
    QApplication::clipboard()->setText(QStringLiteral("outside"));
    RegionActionMenu menu;
    menu.setArea(area);
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(0);
    menu.copyRegion();
    QVERIFY(menu.hasCopy());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("outside"));

    menu.setRegionId(1);
    menu.pasteRegion();
    QCOMPARE(second->id(), 1);
    QCOMPARE(second->zoneType(), RegionType::WarningRegion);
    QCOMPARE(second->maxRange(), 1500.0);
    QCOMPARE(second->minRange(), 70.0);
    QCOMPARE(second->controlPoints(), first->controlPoints());
    // Step 200 is inside the band and no vertex, so this shows that the distances between the
    // control points were pasted too.
    QCOMPARE(second->point(200).distance, 1200);
    QCOMPARE(first->id(), 0);
}

// A region copied before its area changed its step resolution is pasted on the area's grid,
// as every other region of the area stands, and one undo takes the paste back.
void TestRegionActionMenu::pasteTakesTheAreaSteps()
{
    RegionFactory factory;
    const auto area = menuArea(factory);
    area->setMaxUndoSize(10);
    RegionObject *first = area->findRegionObject(RegionType::WarningRegion, 0);
    RegionObject *second = area->findRegionObject(RegionType::WarningRegion, 1);
    QVERIFY(first && second);
    drawBand(first, 100, 900, 1200);

    RegionActionMenu menu;
    menu.setArea(area);
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(0);
    menu.copyRegion();

    // The half resolution of a table of many areas.
    area->setTotalSteps(720.0);
    // Every second of the 1081 full steps, 0 to 1080, remains: 1080 / 2 + 1 = 541.
    area->setStepsCount(541.0);
    area->setStepsFactor(2);
    QCOMPARE(first->pointCount(), 541);
    // Drops the history of the setup, so that the paste is the one change left to undo. The
    // content to return to is taken on the new grid.
    area->resetHistory();
    const QString before = second->content();

    menu.setRegionId(1);
    menu.pasteRegion();
    QCOMPARE(second->totalSteps(), area->totalSteps());
    QCOMPARE(second->stepsFactor(), area->stepsFactor());
    // The copy was taken at 1081 steps; the pasted region is stored with the area's 541.
    QCOMPARE(second->stepCount(), 541.0);
    QVERIFY(second->content().contains(QStringLiteral("StepCount=541")));
    QCOMPARE(second->pointCount(), first->pointCount());
    // Full step 500 lies on half step 250, inside the band drawn from full step 100 to 900.
    QCOMPARE(second->point(250).distance, 1200);

    QVERIFY(area->canUndo());
    area->undo();
    QCOMPARE(second->content(), before);
}

// Each row breaks a single condition of pasting (same type, enabled area, existing copy) while the
// other two hold, so a refusal can be put down to that condition.
void TestRegionActionMenu::pasteRefusals_data()
{
    QTest::addColumn<bool>("copyFirst");
    QTest::addColumn<int>("copiedType");
    QTest::addColumn<bool>("areaEnabled");
    QTest::newRow("protection onto warning") << true << int(RegionType::ProtectionRegion) << true;
    QTest::newRow("disabled area") << true << int(RegionType::WarningRegion) << false;
    QTest::newRow("nothing copied") << false << int(RegionType::WarningRegion) << true;
}

void TestRegionActionMenu::pasteRefusals()
{
    QFETCH(bool, copyFirst);
    QFETCH(int, copiedType);
    QFETCH(bool, areaEnabled);

    RegionFactory factory;
    const auto area = menuArea(factory);
    RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    RegionObject *source = area->findRegionObject(copiedType, 0);
    RegionObject *target = area->findRegionObject(RegionType::WarningRegion, 1);
    // The three bands differ in steps and distance, so a paste that slips through from either
    // source changes the target's content.
    drawBand(protection, 100, 400, 1800);
    drawBand(area->findRegionObject(RegionType::WarningRegion, 0), 500, 700, 2500);
    drawBand(target, 800, 900, 900);
    // The copied region exists: a refusal is never for want of it.
    QVERIFY(source);
    const QString before = target->content();
    const QString sourceBefore = source->content();

    RegionActionMenu menu;
    menu.setArea(area);
    menu.setRegionType(copiedType);
    menu.setRegionId(0);
    if (copyFirst)
        menu.copyRegion();
    QCOMPARE(menu.hasCopy(), copyFirst);
    // Disabled only after the copy was taken, so that it is the paste that meets the disabled
    // area.
    area->setEnabled(areaEnabled);
    if (!areaEnabled)
        target->setEnabled(true); // the region itself stays reachable
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(1);
    menu.pasteRegion();
    QCOMPARE(target->content(), before);
    QCOMPARE(source->content(), sourceBefore);
}

void TestRegionActionMenu::cutThenPasteRestores()
{
    RegionFactory factory;
    const auto area = menuArea(factory);
    RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    drawBand(protection, 200, 600, 1500);
    const QVector<RegionPoint> drawn = protection->points();

    RegionActionMenu menu;
    menu.setArea(area);
    menu.setRegionType(RegionType::ProtectionRegion);
    menu.setRegionId(0);
    // The menu stays on the region it emptied: the paste can restore the band only if the cut took
    // its copy before clearing the points.
    menu.cutRegion();
    QVERIFY(protection->isEmpty());
    menu.pasteRegion();
    QCOMPARE(protection->points(), drawn);
}

void TestRegionActionMenu::deleteKeepsTheClipboard()
{
    RegionFactory factory;
    const auto area = menuArea(factory);
    RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, 0);
    drawBand(warning, 200, 600, 2000);
    const QVector<RegionPoint> drawn = warning->points();

    RegionActionMenu menu;
    menu.setArea(area);
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(0);
    menu.copyRegion();
    menu.deleteRegion();
    QVERIFY(warning->isEmpty());
    QVERIFY(menu.hasCopy());
    // hasCopy alone would not notice a copy overwritten with the emptied region; getting the drawn
    // points back does.
    menu.pasteRegion();
    QCOMPARE(warning->points(), drawn);
}

void TestRegionActionMenu::goneRegionOrAreaDoesNothing()
{
    RegionFactory factory;
    auto area = menuArea(factory);
    RegionActionMenu menu;
    // No area is set yet, so the three actions find no region and the copy leaves nothing behind.
    menu.copyRegion();
    menu.pasteRegion();
    menu.deleteRegion();
    QVERIFY(!menu.hasCopy());

    menu.setArea(area);
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(1);
    menu.copyRegion();
    QVERIFY(menu.hasCopy());
    // The warning count falls from 2 to 1, while the menu still names id 1 and holds a copy: only
    // the missing target can stop the paste.
    area->setWarningCount(1); // the selected region goes away
    QCOMPARE(area->findRegionObject(RegionType::WarningRegion, 1), nullptr);
    menu.pasteRegion();
    menu.cutRegion();
    menu.deleteRegion();
    menu.setArea({});
    area.reset();
    // A copy is held but there is no area. Nothing is compared afterwards; returning normally is
    // the check.
    menu.pasteRegion();
}

QTEST_MAIN(TestRegionActionMenu)
#include "tst_regionactionmenu.moc"
