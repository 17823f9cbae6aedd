/*
 * Checks that area objects of the model become the plain data the request generators work on, and
 * that a generator turns the same objects into the expected bytes. Each test makes its areas
 * through makeArea, changes them, then compares a snapshot or a finished request with the live
 * object. Two tests stop at the snapshot, a list of areas or a single region; the last one goes
 * all the way from model to request text. Qt Test runs initTestCase first, so the test paths are
 * set before an area is made.
 */
#include "device/generators/requestarealist.h"
#include "device/generators/requestregion.h"

#include <QtTest>

#include "generatortestsupport.h"

#include "device/generators/safetycommandgenerator_t05_v01.h"
#include "model/areas/areaobject.h"
#include "model/records/generalsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionpoint.h"
#include "model/records/sensingsetting.h"

// What the request generators read of the area model: the areas of the scanner control's list
// and the regions of an area request.
class TestRequestAreaList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsTheAreasOfTheList();
    void readsARegionAndItsMaster();
    void buildsRequestsFromTheModel();

private:
    QSharedPointer<AreaObject> makeArea(int id, int regions);
    // Passed by address to the areas, so it has to outlive them. They are locals of the tests,
    // while this lives as long as the test object.
    KRM_RV_RegionFactory m_factory;
};


void TestRequestAreaList::initTestCase()
{
    // Points QStandardPaths at separate test locations, so files looked up through it during the
    // run are not the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRequestAreaList::cleanupTestCase()
{
    PluginsManager::destroyInstance();
}

// The region count is a total that is split by kind. With 3, the tests find one protection and two
// warning regions; with 2 and dual protection, they find two protection regions and no warning
// region.
QSharedPointer<AreaObject> TestRequestAreaList::makeArea(int id, int regions)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &m_factory));
    area->setId(id);
    area->setVersionType(7, SensorTypeInformation::RV);
    area->setRegionCount(regions);
    area->setEnabled(true);
    return area;
}

void TestRequestAreaList::readsTheAreasOfTheList()
{
    const QSharedPointer<AreaObject> dual = makeArea(1, 2);
    dual->setDualProtectionEnabled(true);
    dual->setComment(QStringLiteral("dock"));
    dual->setScanSkipCount(2);
    const QSharedPointer<AreaObject> single = makeArea(3, 3);

    // The position in the list is the area number, so the null pointers at 0 and 2 keep areas 1
    // and 3 in their places.
    const RequestAreaList list({QSharedPointer<AreaObject>(), dual, QSharedPointer<AreaObject>(), single});
    QCOMPARE(list.size(), 4);
    QVERIFY(!list.hasArea(0));
    QVERIFY(!list.hasArea(2));
    // Equal to the size, so this is one past the last entry: asking for it has to answer no, just
    // as a null entry does.
    QVERIFY(!list.hasArea(4));

    const RequestAreaList::Area &first = list.area(1);
    QCOMPARE(first.comment, QStringLiteral("dock"));
    QCOMPARE(first.scanSkipCount, 2);
    QCOMPARE(first.protectionCount, dual->regionCount(RegionType::ProtectionRegion));
    QCOMPARE(first.warningCount, 0);
    // With dual protection both slots are filled, and each one carries the delays of its own
    // region.
    for (int id = 0; id < 2; ++id) {
        const RegionObject *region = dual->findRegionObject(RegionType::ProtectionRegion, id);
        QVERIFY(region);
        QVERIFY(first.hasProtection[id]);
        QCOMPARE(first.onDelay[id], region->onDelay());
        QCOMPARE(first.offDelay[id], region->offDelay());
    }

    const RequestAreaList::Area &third = list.area(3);
    QCOMPARE(third.protectionCount, 1);
    QCOMPARE(third.warningCount, 2);
    QVERIFY(third.hasProtection[0]);
    QVERIFY(!third.hasProtection[1]);
}

void TestRequestAreaList::readsARegionAndItsMaster()
{
    // A null region is valid input and gives a request region marked as not present.
    QCOMPARE(RequestRegion::fromRegion(QSharedPointer<AbstractRegionObject>()).present, false);

    const QSharedPointer<AreaObject> area = makeArea(1, 3);
    area->setMutingEnabled(true);
    const QSharedPointer<AbstractRegionObject> protection = area->findRegion(RegionType::ProtectionRegion, 0);
    RegionObject *master = area->findRegionObject(RegionType::ProtectionRegion, 0);
    // This is a copy of the points, so the edits reach the region only through setPoints.
    QVector<RegionPoint> points = master->points();
    points[0].setDistance(700);
    points[0].vertex = true;
    master->setPoints(points);
    master->setStepsFactor(2);
    master->setMinDetectionWidth(3);
    master->setRainFilterEnable(true);
    master->setTolerance(250);
    master->setResponseTime(1);

    const RequestRegion region = RequestRegion::fromRegion(protection);
    QVERIFY(region.present);
    QCOMPARE(region.enabled, master->isEnabled());
    QCOMPARE(region.zoneType, 3);
    QCOMPARE(region.maxRange, master->maxRange());
    QCOMPARE(region.stepsFactor, 2);
    QCOMPARE(region.tolerance, 250);
    QCOMPARE(region.responseTime, 1);
    QCOMPARE(region.points.size(), master->points().size());
    // Compared with what the master holds after setPoints, not with the literal 700.
    QCOMPARE(region.points.at(0).distance, master->points().at(0).distance);
    QCOMPARE(region.points.at(0).vertex, master->points().at(0).vertex);
    QVERIFY(!region.hasMaster);
    QCOMPARE(region.minDetectionWidth, 3);
    QCOMPARE(region.rainFilter, true);
    QCOMPARE(region.onDelay, master->onDelay());
    QCOMPARE(region.offDelay, master->offDelay());

    const RegionObject *muting = area->findRegionObject(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    // The muting region takes its master points from protection region 0, so the follower has to
    // show the points changed above.
    const RequestRegion follower = RequestRegion::fromRegion(area->findRegion(RegionType::MutingRegion, 0));
    QCOMPARE(follower.zoneType, 19);
    QVERIFY(follower.hasMaster);
    QCOMPARE(follower.masterPoints.size(), master->points().size());
    QCOMPARE(follower.masterPoints.at(0).distance, master->points().at(0).distance);
}

void TestRequestAreaList::buildsRequestsFromTheModel()
{
    SafetyCommandGenerator_t05_v01 generator;
    const QSharedPointer<AreaObject> area = makeArea(1, 3);
    area->setComment(QStringLiteral("dock"));
    RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    QVector<RegionPoint> points = protection->points();
    // Clearing the other distances makes their fields a predictable 0000, which leaves point 0 as
    // the only one with content.
    for (RegionPoint &point : points)
        point.setDistance(0);
    points[0].setDistance(500);
    points[0].vertex = true;
    protection->setPoints(points);
    const int stepCount = protection->points().size();

    // 500 is 01F4 in hexadecimal, and the vertex mark sets the top bit, giving 81F4. The remaining
    // points follow as one field of four digits each.
    QCOMPARE(generator.writeAreaCommand(0, 1, area->findRegion(RegionType::ProtectionRegion, 0), false),
             "PW001" "81F4" + QByteArray("0000").repeated(stepCount - 1));

    const auto s = GeneratorTest::settings([](SafetyData::SafetySensorSettings *s) {
        s->generalSetting()->setDate(QStringLiteral("2026/12/12"));
    });
    SafetyCommandGenerator::SensorParamType block = SafetyCommandGenerator::ProjectInfo;
    // Three project texts come first, then 32 comment fields. Area 1 fills the first of them with
    // "dock", and the 31 areas the list lacks are sent as empty fields.
    QCOMPARE(generator.writeSettingCommand(block, s.get(), {QSharedPointer<AreaObject>(), area}, false),
             "SW01" + GeneratorTest::field128("Undefined") + GeneratorTest::field128("2026/12/12")
                 + GeneratorTest::field128("Undefined") + GeneratorTest::field128("dock")
                 + GeneratorTest::field128().repeated(31));
}

QTEST_GUILESS_MAIN(TestRequestAreaList)
#include "tst_requestarealist.moc"
