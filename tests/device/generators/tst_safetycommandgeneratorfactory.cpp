/*
 * Checks which generator class the factory creates for a pair of sensor model and version number.
 * The expected class is compared by its meta-object name, and an empty name in the table stands
 * for a pair that must give a null pointer. Models 0, 1 and 2 have their own ranges of versions,
 * tested up to and just past their ends.
 */
#include "device/generators/safetycommandgenerator.h"
#include "device/generators/safetycommandgeneratorfactory.h"

#include <QtTest>

class TestSafetyCommandGeneratorFactory : public QObject
{
    Q_OBJECT

private slots:
    void createGenerator_data();
    void createGenerator();
};

void TestSafetyCommandGeneratorFactory::createGenerator_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QString>("className");

    // The position in the list is the version number. Some versions share a class: 1 and 2 give
    // v02, 3 and 4 give Ver2_1_X.
    const QStringList rv = {"SafetyCommandGenerator_t05_v01",
                            "SafetyCommandGenerator_t05_v02",
                            "SafetyCommandGenerator_t05_v02",
                            "SafetyCommandGenerator_t05_Ver2_1_X",
                            "SafetyCommandGenerator_t05_Ver2_1_X",
                            "SafetyCommandGenerator_t05_Ver2_3_X",
                            "SafetyCommandGenerator_t05_Ver2_3_X_Lowcost",
                            "SafetyCommandGenerator_t05_Ver2_4_X",
                            "SafetyCommandGenerator_t05_Ver2_4_X_Lowcost"};
    for (int version = 0; version < rv.size(); ++version)
        QTest::addRow("RV %d", version) << 0 << version << rv.at(version);
    QTest::newRow("RV -1") << 0 << -1 << QString();
    QTest::newRow("RV 9") << 0 << 9 << QString();
    // The MZC generator carries the meta-object of the 2.4.X generator.
    QTest::newRow("MZC 1") << 1 << 1 << "SafetyCommandGenerator_t05_Ver2_4_X";
    QTest::newRow("MZC 0") << 1 << 0 << QString();
    QTest::newRow("MZC 2") << 1 << 2 << QString();
    QTest::newRow("RVA 1") << 2 << 1 << "SafetyProCommandGenerator_t05_Ver1_0_X";
    QTest::newRow("RVA 2") << 2 << 2 << "SafetyProCommandGenerator_t05_Ver1_1_X";
    QTest::newRow("RVA 0") << 2 << 0 << QString();
    QTest::newRow("RVA 3") << 2 << 3 << QString();
    QTest::newRow("unknown model") << 3 << 1 << QString();
}

void TestSafetyCommandGeneratorFactory::createGenerator()
{
    QFETCH(int, model);
    QFETCH(int, versionType);
    QFETCH(QString, className);

    QObject parent;
    // The parent is declared before the factory, so the factory is destroyed first and leaves its
    // parent's list. In the other order the parent would delete an object on the stack.
    SafetyCommandGeneratorFactory factory(&parent);
    QCOMPARE(factory.parent(), &parent);
    auto sensorModel = SensorTypeInformation::SensorModel(model);
    SafetyCommandGenerator *generator = factory.createGenerator(versionType, sensorModel, &parent);
    if (className.isEmpty()) {
        QCOMPARE(generator, nullptr);
        return;
    }
    QVERIFY(generator);
    QCOMPARE(QString::fromLatin1(generator->metaObject()->className()), className);
    // The parent passed in the call owns the generator, so the test does not delete it.
    QCOMPARE(generator->parent(), &parent);
    // The MZC generator is told apart by its own blocks.
    SafetyCommandGenerator::SensorParamType block = SafetyCommandGenerator::AreaCount;
    // Only model 1 has a read request for AreaCount, so the result may be non-empty for that model
    // alone.
    QCOMPARE(generator->readSettingCommand(block).isEmpty(), model != 1);
}

QTEST_GUILESS_MAIN(TestSafetyCommandGeneratorFactory)
#include "tst_safetycommandgeneratorfactory.moc"
