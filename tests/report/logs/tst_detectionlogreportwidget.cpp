// The detection-log page: update time, the area table's ranges from the settings, the
// reference-area stash, and the markers of entries read from the emulated scanner, placed by
// the scanner's step geometry and sized by the plot's zoom.

#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/regions/areaview.h"
#include "areas/canvas/scene.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "model/regions/krm_rv_regionfactory.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/detectionlogview.h"
#include "sensor/information/plxinformation.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

QByteArray hexField(qint64 value, int width)
{
    // Fixed width matters because the fields have no separators: 1500 becomes "05DC" and the age
    // 10 becomes "0000000A".
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

// One detection-log entry as the scanner stores it: the area minus 1, the output bits as two
// decimal digits (2: protection 1 ON, 1: protection 2 ON), distance and step of protection
// regions 1 and 2 (the scanner counts steps in halves), three empty slave blocks, the age.
QByteArray storedDetection(int area, int outputBits, int distance1, int step1, int distance2, int step2, qint64 age)
{
    // An entry is 64 characters long. For area 1, no output ON, 1500 mm at step 540 and 2500 mm at
    // step 900 it starts "00", "00", "05DC", "0438", "09C4", "0708"; the steps are stored as 1080
    // and 1800.
    return hexField(area - 1, 2) + QByteArray::number(outputBits).rightJustified(2, '0') + hexField(distance1, 4)
        + hexField(step1 * 2, 4) + hexField(distance2, 4) + hexField(step2 * 2, 4) + QByteArray(36, '0')
        + hexField(age, 8);
}

// Entry 0 sees protection 1 straight ahead of the front step at 1500 mm and protection 2 a
// quarter turn on at 2500 mm; entry 1 has both outputs ON; entry 2 measured nothing for
// protection 1 and protection 2 a quarter turn back at 800 mm.
const QList<QByteArray> markerLog{storedDetection(1, 0, 1500, 540, 2500, 900, 10),
                                  storedDetection(2, 3, 1000, 540, 1000, 540, 20),
                                  storedDetection(1, 0, 20001, 540, 800, 180, 30)};

// The handle's information record filled from the model's definitions, as the main window
// fills it, with the front step given.
void fillInformation(SafetySensor *sensor, int frontStep)
{
    // Relies on initTestCase() having chosen the model and version. The front step is written
    // after the definitions so that the given value is the one that stands, and the converter is
    // refreshed last, when the record is complete.
    PluginsManager *profiles = PluginsManager::instance();
    sensor->plxInformation()->addDefinitions(profiles->productName(), profiles->information());
    sensor->plxInformation()->setValue(QStringLiteral("front_step"), QString::number(frontStep));
    sensor->refreshConverter();
}

// Stores the entries in the emulator and reads them back through the sensor. A refused request or
// a timeout gives an empty list, which callers catch by comparing its size with that of markerLog.
QVector<DetectionLogData> readDetections(HandleOnEmulator &h, const QList<QByteArray> &stored)
{
    h.emulator->liveData().setDetectionLog(stored);
    QSignalSpy ready(h.sensor.get(), &SafetySensor::detectionLogReady);
    if (!h.sensor->readDetectionLog() || !ready.wait(TestWaits::eventMs))
        return {};
    return ready.first().first().value<QVector<DetectionLogData>>();
}

void clickRow(DetectionLogView *view, int row)
{
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates.
    // The row must already be laid out, so the page has to be shown before this is called.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 1)).center());
}

// The tolerance is absolute because many expected edges are 0, where a relative comparison would
// reject rounding noise such as the 1e-13 left by the cosine of a quarter turn.
bool near(const QRectF &a, const QRectF &b)
{
    const double tolerance = 1e-6;
    return std::abs(a.left() - b.left()) < tolerance && std::abs(a.top() - b.top()) < tolerance
        && std::abs(a.width() - b.width()) < tolerance && std::abs(a.height() - b.height()) < tolerance;
}

// The bounds of each shown marker (circle and line from the origin), by protection; hidden
// markers give a null rectangle.
QList<QRectF> markerBounds(const DetectionLogReportWidget &page)
{
    QList<QRectF> bounds;
    for (int index = 0; index < DetectionItemPlotter::Markers; ++index) {
        const QGraphicsPathItem *marker = page.markers().marker(index);
        // A shown marker has at least its circle and so never a null rectangle, which leaves null
        // free to mean hidden.
        bounds << (marker->isVisible() ? marker->path().boundingRect() : QRectF());
    }
    return bounds;
}

QString describe(const QList<QRectF> &bounds)
{
    QStringList texts;
    for (const QRectF &rect : bounds)
        texts << (rect.isNull() ? QStringLiteral("hidden")
                                : QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()));
    return texts.join(QLatin1Char(' '));
}

// Whether a marker is hidden has to match first; coordinates are compared only for markers that
// are shown.
bool sameBounds(const QList<QRectF> &actual, const QList<QRectF> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (int index = 0; index < actual.size(); ++index) {
        if (actual.at(index).isNull() != expected.at(index).isNull())
            return false;
        if (!actual.at(index).isNull() && !near(actual.at(index), expected.at(index)))
            return false;
    }
    return true;
}

// isVisibleTo() asks whether an entry would show if the plot did, so the count does not depend on
// the windows above the plot. A label that cannot be found counts as not visible.
int visibleLegendEntries(DetectionLogReportWidget &page)
{
    int visible = 0;
    for (int index = 1; index <= 5; ++index) {
        auto *entry = page.plot()->findChild<QWidget *>(QStringLiteral("detectionLegendP%1").arg(index));
        if (entry && entry->isVisibleTo(page.plot()))
            ++visible;
    }
    return visible;
}

// A default rectangle is null, the value markerBounds() gives for a hidden marker.
const QRectF hidden;

} // namespace

// The marker tests share one path: entries go into the emulator, come back through the sensor, are
// set on the page and selected, and the marker bounds are then compared. The other tests fill
// settings, areas or entries by hand and need no scanner.
class TestDetectionLogReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void updateTimeText();
    void protectionRangeByWidth_data();
    void protectionRangeByWidth();
    void referenceAreaIsStashedOnce();
    void referenceAreaDrawnBehindWhileMonitored();
    void noScannerNoMarkers();
    void markersOfEntriesReadFromTheScanner_data();
    void markersOfEntriesReadFromTheScanner();
    void markersFollowThePlotZoom();
    void zoomComesFromTheUserSettings();
    void polarPosition_data();
    void polarPosition();
    void screenshot();
};

void TestDetectionLogReportWidget::initTestCase()
{
    // Test mode points the standard paths at separate test locations. The entry type is registered
    // here, before any signal spy records it, and the model is chosen before fillInformation()
    // reads its definitions.
    QStandardPaths::setTestModeEnabled(true);
    DetectionLogData::registerMetaType();
    PluginsManager::instance()->setModelAndVersion(0, 7);
}

void TestDetectionLogReportWidget::updateTimeText()
{
    DetectionLogReportWidget page;
    // Single-digit hour, minute and second show that each is padded to two digits.
    page.setUpdateTimeText(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    QCOMPARE(page.updateTimeText(), QStringLiteral("Update time: 2026/12/13 09:05:07"));
}

// The range does not grow steadily with the width: 2 and 3 share 5300 and 4 drops to 2800. Values
// outside 0 to 4 still give a range, 7 the same as 3 and -1 the same as 0.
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

// While the reference is monitored, selecting an entry of area 0 replaces the content of area 0 in
// the table and keeps the old content in a stash. Selecting an entry of another area puts it back
// and empties the stash.
void TestDetectionLogReportWidget::referenceAreaIsStashedOnce()
{
    // Declared before the areas, which are built on its address, so that it is destroyed after
    // them.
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
    // Taken before any entry is selected, as the content that must come back at the end.
    const QString reference = page.areaTable()->localAreaContent(0);
    QVERIFY(reference.contains(QStringLiteral("Area number 0")));

    QVector<DetectionLogData> logs(3);
    logs[0].master.areaNumber = 0;
    logs[1].master.areaNumber = 0;
    logs[2].master.areaNumber = 2;
    // Monitoring has to be on before an entry is selected for the stash to be filled.
    page.setReferenceMonitorEnabled(true);
    page.setDetectionDataLogs(logs);
    // Selects the entry through the view without a click, so the page need not be shown.
    page.logView()->emitLogAt(0);
    QCOMPARE(page.stashedReferenceArea(), reference);
    QVERIFY(!page.areaTable()->localAreaContent(0).contains(QStringLiteral("Area number 0")));
    // A second entry of area 0 keeps the first stash.
    page.logView()->emitLogAt(1);
    // Stashing again here would store the replaced content and lose the original, which the last
    // selection could then not restore.
    QCOMPARE(page.stashedReferenceArea(), reference);
    page.logView()->emitLogAt(2);
    QVERIFY(page.stashedReferenceArea().isEmpty());
    QCOMPARE(page.areaTable()->localAreaContent(0), reference);
    QCOMPARE(page.selectedLog().master.areaNumber, 2);
    QCOMPARE(page.areaView()->area(), page.areaTable()->localArea(2));
}

void TestDetectionLogReportWidget::referenceAreaDrawnBehindWhileMonitored()
{
    KRM_RV_RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> areas;
    for (int id = 0; id < 3; ++id) {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
        area->setId(id);
        area->setVersionType(7, SensorTypeInformation::RV);
        areas << area;
    }
    DetectionLogReportWidget page;
    page.setAllAreas(areas);
    SafetyData::SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(2);
    settings.referenceMonitorSetting()->setEnabled(true);
    page.setSensorSettings(&settings);
    // The background is the very area object held by the table, not a copy of it.
    QCOMPARE(page.areaView()->backgroundArea(), page.areaTable()->localArea(0).data());
    QVERIFY(!page.areaView()->isVisible());
    QCOMPARE(page.areaView()->plotter(), page.plot());
    settings.referenceMonitorSetting()->setEnabled(false);
    // The settings are handed over again after the flag changes, and the page then drops the
    // background area.
    page.setSensorSettings(&settings);
    QVERIFY(!page.areaView()->backgroundArea());
}

// The entry has a distance and a step, but without a sensor there is no step geometry to turn them
// into a position. It is still selected, and its markers stay hidden.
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

// Steps are a quarter of a degree: from front step 540 to step 900 is 360 steps, a quarter turn.
// The front step lies along +x and later steps turn towards +y, so the first entry has points at
// (1500, 0) and (0, 2500). With the circle's radius added, the bounds reach 1540 and 2540.
void TestDetectionLogReportWidget::markersOfEntriesReadFromTheScanner_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("frontStep");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<QRectF>>("bounds");

    // Zoom 200: circles of radius 40.
    QTest::newRow("two protections")
        << false << 540 << 2 << 0
        << QList<QRectF>{QRectF(0, -40, 1540, 80), QRectF(-40, 0, 80, 2540), hidden, hidden, hidden};
    // The same entry as above: protection 2 has a measurement, but a page set to one protection
    // does not draw it.
    QTest::newRow("one protection: only the blue marker")
        << true << 540 << 1 << 0 << QList<QRectF>{QRectF(0, -40, 1540, 80), hidden, hidden, hidden, hidden};
    QTest::newRow("every output ON") << false << 540 << 2 << 1 << QList<QRectF>{hidden, hidden, hidden, hidden, hidden};
    // Protection 1 has distance 20001, beyond the limit, and is hidden. Step 180 is 360 steps
    // before the front, so protection 2 lies at (0, -800) and its circle reaches up to y = -840.
    QTest::newRow("nothing measured beyond 20000")
        << false << 540 << 2 << 2 << QList<QRectF>{hidden, QRectF(-40, -840, 80, 840), hidden, hidden, hidden};
    // With the front at step 180, step 540 is a quarter turn on, at (0, 1500), and step 900 a half
    // turn, at (-2500, 0). The entries are those of the first row; only the front step differs.
    QTest::newRow("the scanner's own front step")
        << false << 180 << 2 << 0
        << QList<QRectF>{QRectF(-40, 0, 80, 1540), QRectF(-2540, -40, 2540, 80), hidden, hidden, hidden};
}

void TestDetectionLogReportWidget::markersOfEntriesReadFromTheScanner()
{
    QFETCH(bool, serial);
    QFETCH(int, frontStep);
    QFETCH(int, protections);
    QFETCH(int, row);
    QFETCH(QList<QRectF>, bounds);

    HandleOnEmulator h(EmulatorModel::RV, 7, serial);
    QVERIFY(h.ready);
    // Done before the page gets the sensor, so the page starts with the right front step.
    fillInformation(h.sensor.get(), frontStep);
    const QVector<DetectionLogData> logs = readDetections(h, markerLog);
    QCOMPARE(logs.size(), markerLog.size());

    DetectionLogReportWidget page;
    page.resize(1400, 700);
    page.setSensor(h.sensor.get());
    page.setProtectionCount(protections);
    page.setDetectionDataLogs(logs);
    page.show();
    // The click further down needs rows that are laid out on an exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(visibleLegendEntries(page), protections);
    // Fixes the circle radius at 8000 / 200 = 40, whatever level the page started with.
    page.plot()->setZoomLevel(200);

    clickRow(page.logView(), row);
    QCOMPARE(page.selectedLog().master.areaNumber, logs.at(row).master.areaNumber);
    // The entry's area is drawn, whatever its markers.
    QVERIFY(page.areaView()->area());
    QCOMPARE(page.areaView()->area(), page.areaTable()->localArea(logs.at(row).master.areaNumber));
    const QList<QRectF> shown = markerBounds(page);
    // The text printed on failure lists the bounds actually found, marker by marker.
    QVERIFY2(sameBounds(shown, bounds), qPrintable(describe(shown)));
    // The markers are in the plot's scene.
    QCOMPARE(page.markers().marker(0)->scene(), page.plot()->plotFrame()->scene());
}

void TestDetectionLogReportWidget::markersFollowThePlotZoom()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    fillInformation(h.sensor.get(), 540);
    const QVector<DetectionLogData> logs = readDetections(h, markerLog);
    QCOMPARE(logs.size(), markerLog.size());
    DetectionLogReportWidget page;
    page.resize(1400, 700);
    page.setSensor(h.sensor.get());
    page.setDetectionDataLogs(logs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // One selection serves all the zoom levels below, so any change in the bounds comes from the
    // zoom alone.
    clickRow(page.logView(), 0);

    // The levels go up and down so that a radius scaled from the previous one would show. The
    // right edge is 1500 plus the radius: 1540, 1501, 1520, and 1501 again because 9000 is treated
    // as 8000.
    const QList<QPair<int, QRectF>> steps{{200, QRectF(0, -40, 1540, 80)},
                                         {8000, QRectF(0, -1, 1501, 2)},
                                         {400, QRectF(0, -20, 1520, 40)},
                                         {9000, QRectF(0, -1, 1501, 2)}};
    for (const auto &step : steps) {
        page.plot()->setZoomLevel(step.first);
        const QRectF shown = page.markers().marker(0)->path().boundingRect();
        QVERIFY2(near(shown, step.second), qPrintable(QStringLiteral("zoom %1: %2").arg(step.first).arg(describe({shown}))));
    }
}

void TestDetectionLogReportWidget::zoomComesFromTheUserSettings()
{
    // The level is stored under the application's own settings names and written out with sync()
    // before a page is built, since the page takes its starting zoom from there.
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.setValue(QStringLiteral("confirmZoomLevel"), 400);
    settings.sync();
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    fillInformation(h.sensor.get(), 540);
    const QVector<DetectionLogData> logs = readDetections(h, markerLog);
    QCOMPARE(logs.size(), markerLog.size());
    {
        // The block ends the first page before the key is removed, so the second page is built
        // with no stored level.
        DetectionLogReportWidget page;
        page.setSensor(h.sensor.get());
        page.setDetectionDataLogs(logs);
        page.selectFirstLog();
        QCOMPARE(page.plot()->zoomLevel(), 400);
        // Level 400 gives radius 8000 / 400 = 20, so the bounds end at 1520.
        QVERIFY(near(page.markers().marker(0)->path().boundingRect(), QRectF(0, -20, 1520, 40)));
    }
    settings.remove(QStringLiteral("confirmZoomLevel"));
    settings.sync();
    DetectionLogReportWidget page;
    page.setSensor(h.sensor.get());
    page.setDetectionDataLogs(logs);
    page.selectFirstLog();
    // Without a stored level the zoom is 50 and the radius 160, which puts the right edge at 1500
    // + 160 = 1660.
    QCOMPARE(page.plot()->zoomLevel(), 50);
    QVERIFY(near(page.markers().marker(0)->path().boundingRect(), QRectF(0, -160, 1660, 320)));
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

// Takes the whole path from emulator to shown page and saves a picture only when the environment
// names a directory; without one, the checks on the log view still run.
void TestDetectionLogReportWidget::screenshot()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    fillInformation(h.sensor.get(), 540);
    const QVector<DetectionLogData> logs = readDetections(h, markerLog);
    QCOMPARE(logs.size(), markerLog.size());
    DetectionLogReportWidget page;
    page.resize(1400, 700);
    page.setSensor(h.sensor.get());
    page.setUpdateTimeText(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    page.setProtectionCount(2);
    page.setDetectionDataLogs(logs);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.selectFirstLog();
    page.plot()->setZoomLevel(200);
    const QString target = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!target.isEmpty())
        QVERIFY(page.grab().save(target + QStringLiteral("/detectionlogpage.png")));
    QVERIFY(page.logView()->isVisible());
    // The last column keeps its 150 pixels at least.
    QVERIFY(page.logView()->columnWidth(5) >= 150);
}

// Q_OBJECT is used in a source file here, so the moc output is included after the class instead of
// being built from a header.
QTEST_MAIN(TestDetectionLogReportWidget)
#include "tst_detectionlogreportwidget.moc"
