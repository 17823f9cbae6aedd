// The detection-log page without a scanner: update time, the area table's ranges from the
// settings, the reference-area stash, the legend and the zoom read from the user settings.

#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/detectionlogview.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

class TestDetectionLogReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updateTimeText();
    void protectionRangeByWidth_data();
    void protectionRangeByWidth();
    void referenceAreaIsStashedOnce();
    void noScannerNoMarkers();
    void polarPosition_data();
    void polarPosition();
    void screenshot();
};

void TestDetectionLogReportWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void TestDetectionLogReportWidget::updateTimeText()
{
    DetectionLogReportWidget page;
    page.setUpdateTimeText(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    QCOMPARE(page.updateTimeText(), QStringLiteral("Update time: 2026/12/13 09:05:07"));
}

void TestDetectionLogReportWidget::protectionRangeByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("range");
    QTest::newRow("0") << 0 << 2100.0;
    QTest::newRow("1") << 1 << 3300.0;
    QTest::newRow("2") << 2 << 5300.0;
    QTest::newRow("3") << 3 << 5300.0;
    QTest::newRow("4") << 4 << 2800.0;
    QTest::newRow("7") << 7 << 5300.0;
    QTest::newRow("-1") << -1 << 2100.0;
}

void TestDetectionLogReportWidget::protectionRangeByWidth()
{
    QFETCH(int, width);
    QFETCH(double, range);
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setMinimumDetectionWidth(width);
    DetectionLogReportWidget page;
    page.setSensorSettings(&settings);
    QCOMPARE(page.areaTable()->protectionRange(), range);
}

void TestDetectionLogReportWidget::referenceAreaIsStashedOnce()
{
    KRM_RV_RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 3; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
        area->setId(id);
        area->setVersionType(7, SensorTypeInformation::RV);
        area->setComment(QStringLiteral("Area number %1").arg(id));
        areas << area;
    }
    DetectionLogReportWidget page;
    page.setAllAreas(areas);
    QCOMPARE(page.areaTable()->rowCount(), 3);
    const QString reference = page.areaTable()->localAreaContent(0);
    QVERIFY(reference.contains(QStringLiteral("Area number 0")));

    QVector<DetectionLogData> logs(3);
    logs[0].master.areaNumber = 0;
    logs[1].master.areaNumber = 0;
    logs[2].master.areaNumber = 2;
    page.setReferenceMonitorEnabled(true);
    page.setDetectionDataLogs(logs);
    page.logView()->emitLogAt(0);
    QCOMPARE(page.stashedReferenceArea(), reference);
    QVERIFY(!page.areaTable()->localAreaContent(0).contains(QStringLiteral("Area number 0")));
    // A second entry of area 0 keeps the first stash.
    page.logView()->emitLogAt(1);
    QCOMPARE(page.stashedReferenceArea(), reference);
    page.logView()->emitLogAt(2);
    QVERIFY(page.stashedReferenceArea().isEmpty());
    QCOMPARE(page.areaTable()->localAreaContent(0), reference);
    QCOMPARE(page.selectedLog().master.areaNumber, 2);
}

void TestDetectionLogReportWidget::noScannerNoMarkers()
{
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(1);
    DetectionLogReportWidget page;
    page.setSensorSettings(&settings);
    QVector<DetectionLogData> logs(1);
    logs[0].master.areaNumber = 1;
    logs[0].master.minDistances = {{0, 1500}};
    logs[0].master.steps = {{0, 300}};
    page.setDetectionDataLogs(logs);
    page.selectFirstLog();
    QCOMPARE(page.selectedLog().master.areaNumber, 1);
    for (int index = 0; index < 5; ++index)
        QVERIFY(!page.markers().marker(index)->isVisible());
}

void TestDetectionLogReportWidget::polarPosition_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("angle");
    QTest::newRow("ahead") << QPointF(0, -1000) << false << 1000.0 << 0.0;
    QTest::newRow("right") << QPointF(1000.4, 0) << false << 1000.0 << 90.0;
    QTest::newRow("left, no wrap") << QPointF(-500, 0) << false << 500.0 << 270.0;
    QTest::newRow("just past left, wrapped") << QPointF(-1000, -10) << true << 1000.0 << -89.5;
}

void TestDetectionLogReportWidget::polarPosition()
{
    QFETCH(QPointF, position);
    QFETCH(bool, wrap);
    QFETCH(double, radius);
    QFETCH(double, angle);
    const QPair<double, double> polar = DetectionLogReportWidget::polarPosition(position, wrap);
    QCOMPARE(polar.first, radius);
    QCOMPARE(polar.second, angle);
}

void TestDetectionLogReportWidget::screenshot()
{
    DetectionLogReportWidget page;
    page.resize(1400, 700);
    QVector<DetectionLogData> logs(3);
    for (int index = 0; index < logs.size(); ++index) {
        logs[index].master.areaNumber = index + 1;
        logs[index].master.minDistances = {{0, 1200 + index}};
        logs[index].master.steps = {{0, 400}};
        logs[index].readTime = QDateTime(QDate(2026, 12, 13), QTime(9, 0));
        logs[index].age = index * 30;
    }
    page.setUpdateTimeText(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    page.setProtectionCount(2);
    page.setDetectionDataLogs(logs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.selectFirstLog();
    const QString target = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!target.isEmpty())
        QVERIFY(page.grab().save(target + QStringLiteral("/detectionlogpage.png")));
    QVERIFY(page.logView()->isVisible());
    QVERIFY(page.logView()->width() > 0);
}

QTEST_MAIN(TestDetectionLogReportWidget)
#include "tst_detectionlogreportwidget.moc"
