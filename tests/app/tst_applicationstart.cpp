/*
 * Checks that startApplication() registers the checker factory and the maker of the Area sequence
 * page. The test first shows that without a factory there is no checker, then starts the
 * application and follows the checker through two changes of model and version.
 */
#include "app/mainwindow/mainwindow.h"
#include "app/startup/applicationstart.h"
#include "encoder/sequence/areasequencesettingwidget.h"
#include "settings/function/functionselector.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/unsupportsettingmanager.h"

#include <QtTest>

// What the application sets up before its window opens.
class TestApplicationStart : public QObject
{
    Q_OBJECT

private slots:
    void startUpRegistersTheCheckers()
    {
        // No factory: the data model alone makes no checker.
        UnSupportSettingManager::setCheckerFactory(nullptr);
        // The manager is made anew once the factory is gone, so a checker from an earlier instance
        // cannot be found. It is dropped again below, so the start does not meet the instance just
        // queried.
        PluginsManager::destroyInstance();
        QVERIFY(!PluginsManager::instance()->unsupportSettingChecker());
        PluginsManager::destroyInstance();

        const std::unique_ptr<MainWindow> window = startApplication();
        // The window's first model and version have their checker.
        AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker();
        QVERIFY(checker);
        QCOMPARE(checker->sensorModel(), PluginsManager::instance()->model());
        PluginsManager::instance()->setModelAndVersion(0, 0);
        // Fetched again after each change, because the checker's class depends on the model and
        // version: the pairs (0, 0) and (2, 2) give different ones.
        checker = PluginsManager::instance()->unsupportSettingChecker();
        QVERIFY(checker);
        QCOMPARE(QString::fromLatin1(checker->metaObject()->className()), QStringLiteral("UnSupport_RV_100"));
        PluginsManager::instance()->setModelAndVersion(2, 2);
        checker = PluginsManager::instance()->unsupportSettingChecker();
        QVERIFY(checker);
        QCOMPARE(QString::fromLatin1(checker->metaObject()->className()), QStringLiteral("UnSupport_RVA_11X"));

        // The Function step builds the real Area sequence page.
        FunctionSelector selector;
        // Found by name as a plain widget and then cast, so a widget of another class under that
        // name fails the check.
        QVERIFY(qobject_cast<AreaSequenceSettingWidget *>(selector.findChild<QWidget *>(QStringLiteral("areaSequence"))));
        // The maker is static and would outlive this test, so it is taken out again.
        FunctionSelector::setAreaSequenceMaker(nullptr);
    }
};

QTEST_MAIN(TestApplicationStart)
#include "tst_applicationstart.moc"
