/*
 * Exercises the base ProjectManager on its own: its starting values, setters read back through
 * getters, and a load and save that succeed without doing anything. Each test builds its own
 * manager, so nothing passes from one to the next and their order does not matter. The sensor
 * settings record changes hands during a manager's life: the manager starts with a child record of
 * its own and merely points at one that a caller sets later.
 */
#include <QtTest>

#include "files/managers/projectmanager.h"
#include "model/records/safetysensorsettings.h"

#include <QTemporaryDir>

// What every file kind's manager stores and the base's own operations.
class TestProjectManager : public QObject
{
    Q_OBJECT

private slots:
    void freshManager()
    {
        ProjectManager manager;
        // Both read -1 while nothing is set, which keeps an unset manager apart from model 0.
        QCOMPARE(manager.versionType(), -1);
        QCOMPARE(int(manager.sensorModel()), -1);
        QVERIFY(manager.isScrambled());
        QCOMPARE(manager.protectionCount(), 1);
        QVERIFY(!manager.areaModel());
        QVERIFY(!manager.isProjectDataOnly());
        // A default record of its own until one is handed over.
        QVERIFY(manager.sensorSettings());
        QCOMPARE(manager.sensorSettings()->parent(), &manager);
        QVERIFY(manager.description().isEmpty());
        QVERIFY(manager.suffix().isEmpty());
    }

    void baseOperationsTouchNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.rwm"));
        ProjectManager manager;
        QSignalSpy settings(&manager, &ProjectManager::sensorSettingsChanged);
        // A nonzero start value shows that the base load leaves the caller's flags alone; starting
        // from 0 would look the same as a reset.
        quint64 flags = 7;
        QCOMPARE(manager.load(path, &flags), ProjectManager::NoError);
        QCOMPARE(flags, 7);
        QCOMPARE(manager.save(path, false), ProjectManager::NoError);
        // The save above returned NoError and still created nothing, so success from the base does
        // not mean that a file exists.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(settings.count(), 0);
    }

    void totalSteps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("minus45");
        QTest::addColumn<int>("minus360");

        QTest::newRow("1440") << 1440 << 0.25 << -180 << 1080;
        QTest::newRow("720") << 720 << 0.5 << -90 << 360;
        // One step is 360 / 1081, about 0.333 degrees, so -45 degrees lies at step -135.125.
        // Truncation gives -135 where flooring would give -136; the last column is 1081 - 360 =
        // 721.
        QTest::newRow("1081, truncated toward zero") << 1081 << 360.0 / 1081 << -135 << 721;
        // Zero steps must not end in a division by zero: the angle and the -45 degree step read 0,
        // while the subtraction still gives 0 - 360 = -360.
        QTest::newRow("0") << 0 << 0.0 << 0 << -360;
    }

    void totalSteps()
    {
        QFETCH(int, steps);
        QFETCH(double, angle);
        QFETCH(int, minus45);
        QFETCH(int, minus360);
        ProjectManager manager;
        manager.setTotalSteps(steps);
        QCOMPARE(manager.totalSteps(), steps);
        QCOMPARE(manager.stepAngle(), angle);
        QCOMPARE(manager.stepAtMinus45(), minus45);
        QCOMPARE(manager.totalStepsMinus360(), minus360);
    }

    void reportInputsReadBackAsCopies()
    {
        ProjectManager manager;
        const SafetyErrorData ram({ { "1", "Window contaminated", "12:00" } }, QString());
        const SafetyErrorData flash({ { "2", "Power failure", QString() } }, QStringLiteral("Updated 12:01"));
        const QDateTime errorTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QDateTime detectionTime(QDate(2026, 2, 3), QTime(4, 5, 6));
        QVector<DetectionLogData> logs(2);
        manager.setRamErrorData(ram);
        manager.setFlashErrorData(flash);
        manager.setErrorLogUpdateTime(errorTime);
        manager.setDetectionLogUpdateTime(detectionTime);
        manager.setDetectionLogs(logs);
        manager.setProtectionCount(2);
        manager.setProjectDataOnly(true);

        // The values read out are changed before the comparisons below, which then show that the
        // manager still holds what was set.
        SafetyErrorData copy = manager.ramErrorData();
        copy.setText(QStringLiteral("changed"));
        QVector<DetectionLogData> logsCopy = manager.detectionLogs();
        logsCopy.clear();

        QCOMPARE(manager.ramErrorData(), ram);
        QCOMPARE(manager.flashErrorData(), flash);
        QCOMPARE(manager.flashErrorData().items().at(0).details, QStringLiteral("Power failure"));
        QCOMPARE(manager.errorLogUpdateTime(), errorTime);
        QCOMPARE(manager.detectionLogUpdateTime(), detectionTime);
        QCOMPARE(manager.detectionLogs().size(), 2);
        QCOMPARE(manager.protectionCount(), 2);
        QVERIFY(manager.isProjectDataOnly());
    }

    void handedSettingsAreNotOwned()
    {
        ProjectManager manager;
        SafetyData::SafetySensorSettings *own = manager.sensorSettings();
        {
            SafetyData::SafetySensorSettings settings;
            // The manager must not become the parent: a QObject deletes its children, and this
            // record lives on the stack.
            manager.setSensorSettings(&settings);
            QCOMPARE(manager.sensorSettings(), &settings);
            QCOMPARE(settings.parent(), nullptr);
        }
        // Gone with its owner, never used after: the manager's own record stays its child.
        QVERIFY(!manager.sensorSettings());
        QCOMPARE(own->parent(), &manager);
    }
};

QTEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
