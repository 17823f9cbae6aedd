/*
 * Checks what the region factories hand out and how a factory is chosen for a device model.
 * factoryFor() turns the name in a data row into a factory, whose regions are then examined as
 * RegionObject for id, kind, parameters and an empty outline. Further tests turn the first region
 * of an area into its fixed starting form and make sure that regions share no edits. The choice by
 * model goes through the PluginsManager singleton, so initTestCase() points it at a temporary
 * folder first and cleanupTestCase() takes it down again.
 */
#include "model/regions/krm_mzc_regionfactory.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionparams.h"
#include "model/regions/regiontype.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A name that matches none of the comparisons ends at the RVA factory, so a new factory needs its
// own branch here before a data row may name it.
std::unique_ptr<AbstractRegionFactory> factoryFor(const QString &name)
{
    if (name == QLatin1String("plain"))
        return std::make_unique<RegionFactory>();
    if (name == QLatin1String("RV"))
        return std::make_unique<KRM_RV_RegionFactory>();
    if (name == QLatin1String("MZC"))
        return std::make_unique<KRM_MZC_RegionFactory>();
    return std::make_unique<KRM_RVA_RegionFactory>();
}

} // namespace

class TestRegionFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createRegion_data();
    void createRegion();
    void initializeFirstRegion_data();
    void initializeFirstRegion();
    void initializeFirstRegionWithoutRegion();
    void freshRegionsAreIndependent();
    void createRegionFactory_data();
    void createRegionFactory();

private:
    // A member and not a local, because the folder is deleted with this object and has to outlast
    // the PluginsManager that was pointed at it.
    QTemporaryDir m_plugins;
};

void TestRegionFactory::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The factory choice needs only the model code, not the product files.
    QVERIFY(m_plugins.isValid());
    PluginsManager::setPluginsFolderOverride(m_plugins.path());
}

void TestRegionFactory::cleanupTestCase()
{
    // The instance goes before the override is lifted, so that it does not live on with the normal
    // folder in force.
    PluginsManager::destroyInstance();
    PluginsManager::setPluginsFolderOverride(QString());
}

// Four factories times four kinds give 16 rows. Kind 3 has parameters with every factory, kind 4
// only with MZC and RVA, kinds 2 and 19 with none.
void TestRegionFactory::createRegion_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasParameters");

    const int kinds[] = {2, 3, 4, 19};
    for (const char *factory : {"plain", "RV", "MZC", "RVA"}) {
        const bool warningToo = qstrcmp(factory, "MZC") == 0 || qstrcmp(factory, "RVA") == 0;
        for (int kind : kinds) {
            const bool expected = kind == 3 || (kind == 4 && warningToo);
            QTest::addRow("%s, kind %d", factory, kind) << QString::fromLatin1(factory) << kind << expected;
        }
    }
}

void TestRegionFactory::createRegion()
{
    QFETCH(QString, factory);
    QFETCH(int, kind);
    QFETCH(bool, hasParameters);

    auto regionFactory = factoryFor(factory);
    QSharedPointer<AbstractRegionObject> created(
        regionFactory->createRegion(2, static_cast<RegionType::RegionTypeEnum>(kind)));
    auto *region = qobject_cast<RegionObject *>(created.data());
    QVERIFY(region);
    // The shared pointer above owns the region, so a parent would be a second owner and could
    // delete it twice.
    QVERIFY(region->parent() == nullptr);
    QCOMPARE(region->id(), 2);
    QCOMPARE(int(region->zoneType()), kind);
    QCOMPARE(region->regionType()->type(), kind);
    QVERIFY(region->isEnabled());
    QVERIFY(region->isEmpty());
    QCOMPARE(region->pointCount(), 1081);
    QCOMPARE(region->parametersManager() != nullptr, hasParameters);
    if (hasParameters) {
        // The manager is there but holds no keys yet. onDelay() tells the two cases apart: 0 with
        // a manager that has no value, -1 without a manager.
        QVERIFY(region->parametersManager()->keys().isEmpty());
        QCOMPARE(region->onDelay(), 0);
    } else {
        QCOMPARE(region->onDelay(), -1);
    }
}

// Area ids of 0 and below give a disabled region of kind 2, ids above 0 an enabled one of kind 3,
// whichever factory does it.
void TestRegionFactory::initializeFirstRegion_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("areaId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("area 0") << "RV" << 0 << 2 << false;
    QTest::newRow("area below 0") << "MZC" << -1 << 2 << false;
    QTest::newRow("area 5") << "plain" << 5 << 3 << true;
    QTest::newRow("area 1, RVA") << "RVA" << 1 << 3 << true;
}

void TestRegionFactory::initializeFirstRegion()
{
    QFETCH(QString, factory);
    QFETCH(int, areaId);
    QFETCH(int, kind);
    QFETCH(bool, enabled);

    auto regionFactory = factoryFor(factory);
    // The first region starts as some other region with an outline and without parameters.
    QVector<QSharedPointer<AbstractRegionObject>> regions{
        QSharedPointer<AbstractRegionObject>(regionFactory->createRegion(4, RegionType::MutingRegion)),
        QSharedPointer<AbstractRegionObject>(regionFactory->createRegion(1, RegionType::WarningRegion))};
    auto *first = qobject_cast<RegionObject *>(regions.first().data());
    QVector<RegionPoint> points = first->points();
    // points() was copied into a local list, so these edits reach the region only through
    // setPoints().
    points[300].setDistance(900);
    points[300].vertex = true;
    first->setPoints(points);
    QVERIFY(!first->parametersManager());

    QSignalSpy spy(first, &AbstractRegionObject::regionChanged);
    regionFactory->initializeFirstRegion(areaId, regions);
    // Id, kind, outline, parameters and enabled state may all change in the call, yet listeners
    // hear of it once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(regions.size(), 2);
    // The region is changed in place. A replacement object would leave those who already hold the
    // first region with an outdated one.
    QCOMPARE(regions.first().data(), first);
    QCOMPARE(first->id(), 0);
    QCOMPARE(int(first->zoneType()), kind);
    QCOMPARE(first->regionType()->type(), kind);
    QVERIFY(first->isEmpty());
    QVERIFY(first->parametersManager());
    QCOMPARE(first->isEnabled(), enabled);
    // The other regions are left alone.
    QCOMPARE(regions.at(1)->id(), 1);
}

void TestRegionFactory::freshRegionsAreIndependent()
{
    // New regions start on the same empty grid; an edit of one reaches no other.
    RegionFactory factory;
    QScopedPointer<AbstractRegionObject> firstObject(factory.createRegion(1, RegionType::ProtectionRegion));
    QScopedPointer<AbstractRegionObject> secondObject(factory.createRegion(2, RegionType::WarningRegion));
    auto *first = qobject_cast<RegionObject *>(firstObject.data());
    auto *second = qobject_cast<RegionObject *>(secondObject.data());
    QVERIFY(first && second);
    // This copy, taken before any edit, is what the later regions and the cleared one are measured
    // against.
    const QVector<RegionPoint> empty = second->points();
    const int steps = empty.size();
    QVERIFY(steps > 2);
    const double resolution = first->resolution();
    for (int j = 0; j < steps; ++j) {
        QCOMPARE(empty.at(j).distance, 0);
        QVERIFY(!empty.at(j).vertex);
        // Angles fall from positive to negative around the middle step. With 1081 steps, step 0
        // lies at 540 times the resolution, step 540 at 0 and step 1080 at -540 times. QCOMPARE
        // allows doubles a small relative error, which is none at 0, so the middle must be exact.
        QCOMPARE(empty.at(j).angle, ((steps - 1) / 2.0 - j) * resolution);
    }

    QVector<RegionPoint> drawn = first->points();
    // With 1081 steps this draws steps 270 to 540, and the two ends become the vertices.
    for (int j = steps / 4; j <= steps / 2; ++j)
        drawn[j].setDistance(1500);
    drawn[steps / 4].vertex = true;
    drawn[steps / 2].vertex = true;
    first->setPoints(drawn);
    QVERIFY(!first->isEmpty());
    QVERIFY(second->isEmpty());
    QCOMPARE(second->points(), empty);
    // Made while the first region is drawn, this one would show an outline if the edit had been
    // written into the list that new regions start from.
    QScopedPointer<AbstractRegionObject> thirdObject(factory.createRegion(3, RegionType::WarningRegion));
    auto *third = qobject_cast<RegionObject *>(thirdObject.data());
    QVERIFY(third->isEmpty());
    QCOMPARE(third->points(), empty);

    // Cleared again, the first region equals a fresh one.
    first->clearPoints();
    QVERIFY(first->isEmpty());
    QCOMPARE(first->points(), empty);
    QVERIFY(second->isEmpty());
}

// Neither an empty list nor a null first entry is filled in: the call creates no region of its own
// and leaves both as they were.
void TestRegionFactory::initializeFirstRegionWithoutRegion()
{
    RegionFactory factory;
    QVector<QSharedPointer<AbstractRegionObject>> none;
    factory.initializeFirstRegion(3, none);
    QVERIFY(none.isEmpty());

    QVector<QSharedPointer<AbstractRegionObject>> nullFirst{QSharedPointer<AbstractRegionObject>()};
    factory.initializeFirstRegion(3, nullFirst);
    QCOMPARE(nullFirst.size(), 1);
    QVERIFY(nullFirst.first().isNull());
}

void TestRegionFactory::createRegionFactory_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("factory");

    QTest::newRow("RV") << 0 << "KRM_RV_RegionFactory";
    QTest::newRow("MZC") << 1 << "KRM_MZC_RegionFactory";
    QTest::newRow("RVA") << 2 << "KRM_RVA_RegionFactory";
    QTest::newRow("unknown model") << 7 << "";
}

void TestRegionFactory::createRegionFactory()
{
    QFETCH(int, model);
    QFETCH(QString, factory);

    PluginsManager *manager = PluginsManager::instance();
    // The manager is a singleton that keeps its model from row to row, so each row sets its own
    // before asking for a factory.
    manager->setModelAndVersion(model, 0);
    QCOMPARE(manager->model(), model);

    QPointer<AbstractRegionFactory> old = new KRM_MZC_RegionFactory();
    std::unique_ptr<AbstractRegionFactory> created(manager->createRegionFactory(old));
    // QPointer turns null when its object is deleted. The old factory must be gone even for the
    // unknown model, where no new one takes its place, so a caller may not use it after the call.
    QVERIFY(old.isNull());

    if (factory.isEmpty()) {
        QVERIFY(!created);
    } else {
        QVERIFY(created);
        // The caller owns the result, here through unique_ptr, so it must not have a parent that
        // deletes it as well.
        QVERIFY(created->parent() == nullptr);
        if (factory == QLatin1String("KRM_RV_RegionFactory"))
            QVERIFY(dynamic_cast<KRM_RV_RegionFactory *>(created.get()));
        if (factory == QLatin1String("KRM_MZC_RegionFactory"))
            QVERIFY(dynamic_cast<KRM_MZC_RegionFactory *>(created.get()));
        if (factory == QLatin1String("KRM_RVA_RegionFactory"))
            QVERIFY(dynamic_cast<KRM_RVA_RegionFactory *>(created.get()));
    }

    // No old factory: only a new one.
    std::unique_ptr<AbstractRegionFactory> again(manager->createRegionFactory(nullptr));
    QCOMPARE(again != nullptr, !factory.isEmpty());
}

QTEST_GUILESS_MAIN(TestRegionFactory)
#include "tst_regionfactory.moc"
