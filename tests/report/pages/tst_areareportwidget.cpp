// The area page offscreen: the settings rows of the selected area under every profile flag, the
// width and response-time texts, the muting warning, the legend per model, the verification
// marks, the back and next buttons, and the limits and posture taken from a scanner.

#include "areas/areapreview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/regions/areaview.h"
#include "areas/table/areatableview.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/pages/areareportwidget.h"
#include "report/tables/reporttablemodel.h"
#include "report/tables/reporttableview.h"
#include "sensor/information/plxinformation.h"

#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// One protection region's settings, written in braces in this order: {2, 1, 3, true} is on delay
// 2, off delay 1, width index 3, rain filter on. The delays are steps, not milliseconds: the
// expected rows show 30 ms a step, so 2 and 1 read "ON: 60" and "OFF: 30", and an MZC adds 20 ms
// to both.
struct RegionSetup {
    int onDelay = 0;
    int offDelay = 0;
    // An index, not a width: 0 to 4 show as 30, 50, 70, 150 and 40 mm, so a larger index is not
    // always a wider object. 5 and 7 show no width at all.
    int widthIndex = 0;
    bool rainFilter = false;
};

// The rows of the settings table as "title = value".
QStringList tableRows(const AreaReportWidget &page)
{
    // Titles and values keep their line feeds, so a setting that spans several lines is still one
    // entry. The tests compare the whole list, which makes a missing, an additional or a misplaced
    // row fail as well as a wrong text.
    QStringList rows;
    const ReportTableModel *model = page.settingsTable()->reportModel();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->title(row) + QStringLiteral(" = ") + model->value(row);
    return rows;
}

// A reference area laid out as the scanner's area table lays out row 0, whose reference
// regions carry their own tolerance and response time.
QSharedPointer<AreaObject> referenceArea(AbstractRegionFactory *factory, int tolerance, int responseTime)
{
    auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
    area->setId(0);
    area->setAreaType(AreaObject::ReferenceAreaType);
    area->setEnabled(true);
    area->setRegionCount(3);
    // Goes by position instead of by region type, so the regions the area has all get the same
    // pair, whatever their number; an empty position is skipped. The page shows this pair when the
    // profile sets isReferenceSettingToArea and the values of the reference monitor record
    // otherwise, which is why callers pass values that differ from the record's.
    for (int position = 0; position < area->size(); ++position) {
        if (RegionObject *region = area->regionObjectAt(position)) {
            region->setTolerance(tolerance);
            region->setResponseTime(responseTime);
        }
    }
    return area;
}

// A detection area with its protection regions as given (each drawn, so the area is valid
// unless drawn is false) and, for the models that have them, its warning regions.
QSharedPointer<AreaObject> detectionArea(AbstractRegionFactory *factory, int id, int version,
                                         SensorTypeInformation::SensorModel model, const QString &comment,
                                         const QList<RegionSetup> &protections, int scanSkip = 0, bool drawn = true,
                                         bool enabled = true)
{
    auto area = QSharedPointer<AreaObject>::create(nullptr, factory);
    area->setId(id);
    // Model and version are set before the region counts, since the warning regions an area can
    // have depend on the model.
    area->setVersionType(version, model);
    area->setRegionsCount(RegionType::ProtectionRegion, protections.size());
    // Two are asked for whatever the model is. The warning loop further down therefore asks the
    // area for its count instead of counting to two.
    area->setRegionsCount(RegionType::WarningRegion, 2);
    area->setEnabled(enabled);
    area->setComment(comment);
    area->setScanSkipCount(scanSkip);
    // In this loop and the next, id counts regions from 0 and hides the area's id, which has been
    // stored above. A protection the area does not have is skipped, so the area can end up with
    // fewer regions than the list has entries.
    for (int id = 0; id < protections.size(); ++id) {
        RegionObject *region = area->findRegionObject(RegionType::ProtectionRegion, id);
        if (!region)
            continue;
        const RegionSetup &setup = protections.at(id);
        region->setRainFilterEnable(setup.rainFilter);
        region->setMinDetectionWidth(setup.widthIndex);
        region->setOnDelay(setup.onDelay);
        region->setOffDelay(setup.offDelay);
        // The circle reaches from 1100 to 1900 in front of the origin, which stays below the
        // shortest maximum protection distance in widthText_data, 2.1 m. Without a circle the area
        // is not valid and the verification does not wait for it.
        if (drawn)
            region->addCircle(QPointF(0, -1500), 400);
    }
    for (int id = 0; id < area->regionCount(RegionType::WarningRegion); ++id) {
        if (RegionObject *region = area->findRegionObject(RegionType::WarningRegion, id)) {
            // The two warnings get different on delays, 4 and 5, so a mix-up shows: on an RVA they
            // read "ON: 120" and "ON: 150", both with "OFF: 30".
            region->setOnDelay(4 + id);
            region->setOffDelay(1);
        }
    }
    return area;
}

// The flags in the order of the arguments: warning response times, scan skip count, minimum
// detection width, reference settings taken from the area, rain filter. The first three and the
// last add rows to a normal area; the fourth decides where the two rows of the reference area come
// from.
QJsonObject profile(bool warning, bool scanSkip, bool width, bool reference, bool rain)
{
    return QJsonObject{{"widget_name", "AreaModel"},        {"isWarningResponseVisible", warning},
                       {"isScanSkipCountVisible", scanSkip}, {"isMinDetectionWidthVisible", width},
                       {"isReferenceSettingToArea", reference}, {"RainFilterVisible", rain}};
}

// A page for the model and version, the profile applied, the areas loaded and shown.
struct PageFixture {
    // The scanner's information record as the main window fills it from the definitions,
    // without a link: the page reads only that record.
    PageFixture(int model, int version)
    {
        // The manager is one object shared by the whole program, and it stays on this model and
        // version after the constructor. Tests that fill a second scanner from it later rely on
        // that, so two fixtures alive in one test have to use the same pair.
        PluginsManager *profiles = PluginsManager::instance();
        profiles->setModelAndVersion(model, version);
        sensor.plxInformation()->addDefinitions(profiles->productName(), profiles->information());
        // A few areas are enough here and keep the page quick to fill.
        sensor.plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("8"));
        sensor.refreshConverter();
        // The order matters: the page takes what it needs from the scanner's record at setSensor,
        // so the definitions, the smaller area count and the model have to be in place by then.
        // Model numbers are 0 for RV, 1 for MZC and 2 for RVA.
        page.setVersionType(version, SensorTypeInformation::SensorModel(model));
        page.setSensor(&sensor);
        page.resize(1200, 700);
    }
    // Loads the areas and then applies the muting records to them. The records have to be given
    // with setMutingSettings before this call, as the items are applied from what the page holds
    // at that moment.
    void load(const QVector<QSharedPointer<AreaObject>> &areas)
    {
        page.setAllAreas(areas);
        page.applyMutingItems();
    }
    void show()
    {
        page.show();
        // On a timeout QVERIFY records the failure and returns from this method alone; the calling
        // test goes on with its next line.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    // Declared before the page, which is given a pointer to it: members are destroyed in reverse
    // order, so the page goes first and the sensor outlives it.
    SafetySensor sensor;
    AreaReportWidget page;
};

// count regions with the same delays, width index 0 and the rain filter off, for tests that do not
// look at the settings of a single region.
QList<RegionSetup> regions(int count, int onDelay = 0, int offDelay = 0)
{
    QList<RegionSetup> list;
    for (int id = 0; id < count; ++id)
        list << RegionSetup{onDelay, offDelay, 0, false};
    return list;
}

} // namespace

// Slots with a "_data" twin run once per row of it, and each run builds its own pages. The tests
// of hidden pages share one pattern: two pages take the same hand-overs, one while hidden and one
// while visible, then the hidden one is shown and both are compared. The visible page is the
// measure, so a change that alters both alike passes there and has to be caught by the tests with
// literal expectations.
class TestAreaReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void normalAreaRows_data();
    void normalAreaRows();
    void referenceAreaRows_data();
    void referenceAreaRows();
    void widthText_data();
    void widthText();
    void responseTimes_data();
    void responseTimes();
    void outsideTheRowsNothingHappens();
    void mutingWarning_data();
    void mutingWarning();
    void legendPerModel_data();
    void legendPerModel();
    void verification();
    void navigationButtons();
    void scannerLimitsAndPosture();
    void scannerTableOfHiddenPage();
    void laserOffOfHiddenPage_data();
    void laserOffOfHiddenPage();
    void areasOfHiddenPage_data();
    void areasOfHiddenPage();
    void sameAreasAgainOfHiddenPage_data();
    void sameAreasAgainOfHiddenPage();
    void areaTextsAsTheirJoinedText_data();
    void areaTextsAsTheirJoinedText();
    void regionsSwitchedAsHanded_data();
    void regionsSwitchedAsHanded();
    void profileOfEveryShippedVersion();
    void screenshot();
};

void TestAreaReportWidget::initTestCase()
{
    // initTestCase runs before the other slots. Test mode has to be on before a path is looked up,
    // as it turns the writable standard locations to separate test folders and keeps the user's
    // own settings out of the run. The preview is installed here once, before the first page is
    // built.
    QStandardPaths::setTestModeEnabled(true);
    AreaPreview::installAsAreaTablePreview();
}

void TestAreaReportWidget::normalAreaRows_data()
{
    QTest::addColumn<QJsonObject>("profile");
    QTest::addColumn<QStringList>("rows");

    // The comment is broken into lines of at most 15 characters: "Loading dock," has 13, and
    // "gate" would take the line to 18, so it moves to the next one. The blank at the break is
    // dropped.
    const QString comment = QStringLiteral("Area comment = Loading dock,\ngate 2");
    // Both regions have on delay 2 and off delay 1, 30 ms a step. They differ in width and rain
    // filter, so those rows tell which region was read.
    const QString protection1 = QStringLiteral("Protection1\n  Response time[ms] = ON: 60\n OFF: 30");
    const QString protection2 = QStringLiteral("Protection2\n  Response time[ms] = ON: 60\n OFF: 30");
    QTest::newRow("no flag") << profile(false, false, false, false, false)
                             << QStringList{"Area number = 1", comment, protection1, protection2};
    QTest::newRow("scan skip") << profile(false, true, false, false, false)
                               << QStringList{"Area number = 1", comment, "Scan skip count = 3", protection1, protection2};
    QTest::newRow("rain filter")
        << profile(false, false, false, false, true)
        << QStringList{"Area number = 1", comment, "Protection1\n  Rain filter = Enabled", protection1,
                       "Protection2\n  Rain filter = Disabled", protection2};
    // The distance follows the region's rain filter even while the rain filter row itself is
    // switched off: index 3 would reach 5.3 m without rain, but region 1 has the filter on and
    // shows 2.5 m. Region 2 has index 4 and no filter, hence 40 mm and 2.8 m.
    QTest::newRow("width")
        << profile(false, false, true, false, false)
        << QStringList{"Area number = 1", comment,
                       "Protection1\n  Min detection width = 150 [mm]\n Max protection distance: 2.5 [m]", protection1,
                       "Protection2\n  Min detection width = 40 [mm]\n Max protection distance: 2.8 [m]", protection2};
    // The warning rows follow after the last protection, numbered from 1 within their own type.
    // Their delays come from detectionArea.
    QTest::newRow("warning response") << profile(true, false, false, false, false)
                                      << QStringList{"Area number = 1", comment, protection1, protection2,
                                                     "Warning1\n  Response time[ms] = ON: 120\n OFF: 30",
                                                     "Warning2\n  Response time[ms] = ON: 150\n OFF: 30"};
    // Fixes the order of the rows: number, comment and scan skip count, then rain filter, width
    // and response time of one protection before the next one starts, then the warnings. The flag
    // for the reference settings adds nothing to a normal area.
    QTest::newRow("every flag")
        << profile(true, true, true, true, true)
        << QStringList{"Area number = 1",
                       comment,
                       "Scan skip count = 3",
                       "Protection1\n  Rain filter = Enabled",
                       "Protection1\n  Min detection width = 150 [mm]\n Max protection distance: 2.5 [m]",
                       protection1,
                       "Protection2\n  Rain filter = Disabled",
                       "Protection2\n  Min detection width = 40 [mm]\n Max protection distance: 2.8 [m]",
                       protection2,
                       "Warning1\n  Response time[ms] = ON: 120\n OFF: 30",
                       "Warning2\n  Response time[ms] = ON: 150\n OFF: 30"};
    // The number 1 and the text "true" count as off, and so do the flags missing from this
    // profile. A profile has to hold real booleans to switch a row on.
    QTest::newRow("flags that are not booleans") << QJsonObject{{"isScanSkipCountVisible", 1}, {"RainFilterVisible", "true"}}
                                                 << QStringList{"Area number = 1", comment, protection1, protection2};
}

void TestAreaReportWidget::normalAreaRows()
{
    QFETCH(QJsonObject, profile);
    QFETCH(QStringList, rows);

    PageFixture f(2, 2);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    f.page.applyProfile(profile);
    // Row 0 has to be the reference area, so the detection area with id 1 lands in row 1, the one
    // selected below. The scan skip count 3 is loaded in every case and shows only where the flag
    // asks for it.
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 2, SensorTypeInformation::RVA, QStringLiteral("Loading dock, gate 2"),
                          {{2, 1, 3, true}, {2, 1, 4, false}}, 3)});
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    QCOMPARE(tableRows(f.page), rows);
    // The keys run on through every row.
    for (int key = 0; key < rows.size(); ++key)
        QCOMPARE(f.page.settingsTable()->keyValue(key), rows.at(key).section(QStringLiteral(" = "), 1));
    QCOMPARE(f.page.protectionCount(), 2);
}

void TestAreaReportWidget::referenceAreaRows_data()
{
    // The tolerance tells which source was read: the region holds 250, the record 150. In the
    // first three cases the two response times differ as well. For the record 0 is one second and
    // 1 the off response time; for the region 1 is the off response time. In the first case,
    // reading the region by mistake would show "Off response time" in place of "1 sec".
    QTest::addColumn<bool>("fromArea");
    QTest::addColumn<int>("regionResponse");
    QTest::addColumn<int>("recordResponse");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("from the record, 1 sec") << false << 1 << 0
                                            << QStringList{"Tolerance = 150 [mm]", "Response time = 1 sec"};
    QTest::newRow("from the record, off response time")
        << false << 0 << 1 << QStringList{"Tolerance = 150 [mm]", "Response time = Off response time"};
    QTest::newRow("from the region") << true << 1 << 0
                                     << QStringList{"Tolerance = 250 [mm]", "Response time = Off response time"};
    // A region value without a name leaves the text empty; the row itself stays.
    QTest::newRow("from the region, time of no name") << true << 7 << 0
                                                      << QStringList{"Tolerance = 250 [mm]", "Response time = "};
}

void TestAreaReportWidget::referenceAreaRows()
{
    QFETCH(bool, fromArea);
    QFETCH(int, regionResponse);
    QFETCH(int, recordResponse);
    QFETCH(QStringList, rows);

    PageFixture f(0, 7);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    ReferenceMonitorSetting record(nullptr, true, 150, ReferenceMonitorSetting::ResponseTimeType(recordResponse), true);
    // The flags of the normal areas are all on here, and the reference area still shows its two
    // rows and nothing else.
    f.page.applyProfile(profile(true, true, true, fromArea, true));
    f.page.setReferenceMonitor(&record);
    f.load({referenceArea(factory, 250, regionResponse),
            detectionArea(factory, 1, 7, SensorTypeInformation::RV, QStringLiteral("A"), regions(1))});
    // Area 1 is selected first so that the protection count has something to go back from: it has
    // to fall from 1 to 0 when the reference area is selected, which has no protection region.
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    QCOMPARE(f.page.protectionCount(), 1);
    f.page.areaTableView()->setCurrentSelectedIndex(0);
    QCOMPARE(tableRows(f.page), rows);
    QCOMPARE(f.page.protectionCount(), 0);
    // Selecting a row marks it as looked at, and the reference area is no exception.
    QVERIFY(f.page.areaTableModel()->isForceValid(0));
}

// The distance depends on the width index and the rain filter together. With the filter on,
// indexes 2 and 3 drop from 5.3 m to 2.5 m.
void TestAreaReportWidget::widthText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("rainFilter");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << false << "30 [mm]\n Max protection distance: 2.1 [m]";
    QTest::newRow("1") << 1 << false << "50 [mm]\n Max protection distance: 3.3 [m]";
    QTest::newRow("2") << 2 << false << "70 [mm]\n Max protection distance: 5.3 [m]";
    QTest::newRow("3") << 3 << false << "150 [mm]\n Max protection distance: 5.3 [m]";
    QTest::newRow("4") << 4 << false << "40 [mm]\n Max protection distance: 2.8 [m]";
    QTest::newRow("2, rain") << 2 << true << "70 [mm]\n Max protection distance: 2.5 [m]";
    QTest::newRow("3, rain") << 3 << true << "150 [mm]\n Max protection distance: 2.5 [m]";
    // Outside the table: the width of the index and the distance the region enforces.
    QTest::newRow("0, rain") << 0 << true << "30 [mm]\n Max protection distance: 5.3 [m]";
    QTest::newRow("4, rain") << 4 << true << "40 [mm]\n Max protection distance: 5.3 [m]";
    // An index past the last width leaves out the number and the "[mm]" with it, but the line with
    // the distance remains.
    QTest::newRow("5") << 5 << false << "\n Max protection distance: 5.3 [m]";
    QTest::newRow("7") << 7 << false << "\n Max protection distance: 5.3 [m]";
}

void TestAreaReportWidget::widthText()
{
    QFETCH(int, index);
    QFETCH(bool, rainFilter);
    QFETCH(QString, text);

    PageFixture f(2, 2);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    f.page.applyProfile(profile(false, false, true, false, false));
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 2, SensorTypeInformation::RVA, QString(), {{0, 0, index, rainFilter}})});
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    // Key 2 is the width, after the area number and the comment. The comment is empty in this test
    // and its row still counts, otherwise the width would have key 1.
    QCOMPARE(f.page.settingsTable()->keyValue(2), text);
}

void TestAreaReportWidget::responseTimes_data()
{
    // Two rules are covered: a delay step is 30 ms, with 20 ms on top for the MZC, and a comment
    // is broken after at most 15 characters. Comments of 15, 16 and 31 characters stand on both
    // sides of that limit.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("onDelay");
    QTest::addColumn<int>("offDelay");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("rows");

    // Off delay 2 gives 60 ms on an RV. The 31 characters hold no blank, so they are cut into 15,
    // 15 and 1.
    QTest::newRow("RV, 0 and 2, comment of 31")
        << 0 << 7 << 0 << 2 << QString(31, QLatin1Char('c'))
        << QStringList{"Area number = 1",
                       QStringLiteral("Area comment = %1\n%1\nc").arg(QString(15, QLatin1Char('c'))),
                       "Scan skip count = 0", "Protection1\n  Response time[ms] = ON: 0\n OFF: 60"};
    QTest::newRow("RVA, 2, comment of 15")
        << 2 << 1 << 2 << 3 << QString(15, QLatin1Char('c'))
        << QStringList{"Area number = 1", QStringLiteral("Area comment = %1").arg(QString(15, QLatin1Char('c'))),
                       "Scan skip count = 0", "Protection1\n  Response time[ms] = ON: 60\n OFF: 90"};
    // 2 * 30 + 20 = 80 for on and 1 * 30 + 20 = 50 for off. The sixteenth character is the first
    // to start a new line; the case above with 15 stays on one.
    QTest::newRow("MZC, 2, comment of 16")
        << 1 << 1 << 2 << 1 << QString(16, QLatin1Char('c'))
        << QStringList{"Area number = 1",
                       QStringLiteral("Area comment = %1\nc").arg(QString(15, QLatin1Char('c'))),
                       "Scan skip count = 0", "Protection1\n  Response time[ms] = ON: 80\n OFF: 50"};
    // The MZC adds 20 ms to every delay, the shortest one included, as its region editor and the
    // PDF report show it.
    QTest::newRow("MZC, 0 and 0")
        << 1 << 1 << 0 << 0 << QStringLiteral("c")
        << QStringList{"Area number = 1", "Area comment = c", "Scan skip count = 0",
                       "Protection1\n  Response time[ms] = ON: 20\n OFF: 20"};
    // 30 * 30 + 20 = 920. The next case holds the same delays on an RVA, which gives 900 and shows
    // that the 20 ms belong to the model.
    QTest::newRow("MZC, 0 and 30")
        << 1 << 1 << 0 << 30 << QStringLiteral("c")
        << QStringList{"Area number = 1", "Area comment = c", "Scan skip count = 0",
                       "Protection1\n  Response time[ms] = ON: 20\n OFF: 920"};
    QTest::newRow("RVA, 0 and 30")
        << 2 << 1 << 0 << 30 << QStringLiteral("c")
        << QStringList{"Area number = 1", "Area comment = c", "Scan skip count = 0",
                       "Protection1\n  Response time[ms] = ON: 0\n OFF: 900"};
    // Lines break at a blank that keeps the words whole; a run of more than 15 without one is cut.
    const QString rvResponse = QStringLiteral("Protection1\n  Response time[ms] = ON: 0\n OFF: 60");
    // "Area one comment" has 16 characters, one too many. The line ends at the last blank that
    // fits, after 8 characters, and not in the middle of "comment".
    QTest::newRow("RV, words of a comment of 16")
        << 0 << 7 << 0 << 2 << QStringLiteral("Area one comment")
        << QStringList{"Area number = 1", "Area comment = Area one\ncomment", "Scan skip count = 0", rvResponse};
    // The blank is the sixteenth character: the 15 before it fill the line exactly, and the blank
    // is swallowed by the break instead of starting the next line.
    QTest::newRow("RV, blank after 15")
        << 0 << 7 << 0 << 2 << QStringLiteral("%1 dock").arg(QString(15, QLatin1Char('c')))
        << QStringList{"Area number = 1", QStringLiteral("Area comment = %1\ndock").arg(QString(15, QLatin1Char('c'))),
                       "Scan skip count = 0", rvResponse};
    // The long word does not fill up the line of "at" but starts on its own. After 15 of its 20
    // characters it is cut, and the remaining 5 share their line with "end", since 5 + 1 + 3 = 9
    // fits.
    QTest::newRow("RV, a word longer than a line")
        << 0 << 7 << 0 << 2 << QStringLiteral("at %1 end").arg(QString(20, QLatin1Char('c')))
        << QStringList{"Area number = 1",
                       QStringLiteral("Area comment = at\n%1\n%2 end").arg(QString(15, QLatin1Char('c')),
                                                                          QString(5, QLatin1Char('c'))),
                       "Scan skip count = 0", rvResponse};
    // The limit counts characters and not bytes: the 20 characters are cut into 15 and 5, although
    // each takes three bytes in UTF-8.
    QTest::newRow("RV, Japanese without blanks")
        << 0 << 7 << 0 << 2 << QString::fromUtf8("搬入口側の保護エリア設定用のコメントです")
        << QStringList{"Area number = 1",
                       QString::fromUtf8("Area comment = 搬入口側の保護エリア設定用のコ\nメントです"),
                       "Scan skip count = 0", rvResponse};
}

void TestAreaReportWidget::responseTimes()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, onDelay);
    QFETCH(int, offDelay);
    QFETCH(QString, comment);
    QFETCH(QStringList, rows);

    PageFixture f(model, version);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    // Only the scan skip flag is on, and the count is 0 in these areas: the expected rows show
    // that a count of zero is written out and not left away.
    f.page.applyProfile(profile(false, true, false, false, false));
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, version, SensorTypeInformation::SensorModel(model), comment,
                          {{onDelay, offDelay, 0, false}})});
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    QCOMPARE(tableRows(f.page), rows);
}

void TestAreaReportWidget::outsideTheRowsNothingHappens()
{
    PageFixture f(0, 7);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 7, SensorTypeInformation::RV, QStringLiteral("A"), regions(1))});
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    const QStringList shown = tableRows(f.page);
    // Selecting row 1 has marked it as looked at. The mark is taken away so that an updateArea
    // that falls back to the current row would be noticed by setting it again.
    f.page.areaTableModel()->setForceValid(1, false);
    // The table holds rows 0 and 1, so 2 is the first index past the end, 50 lies far outside and
    // -1 stands before the start. updateArea is called by its name, so it has to remain a method
    // the meta-object knows, with one int.
    for (int index : {2, 50, -1})
        QMetaObject::invokeMethod(&f.page, "updateArea", Q_ARG(int, index));
    QCOMPARE(tableRows(f.page), shown);
    QVERIFY(!f.page.areaTableModel()->isForceValid(1));
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 1);
}

void TestAreaReportWidget::mutingWarning_data()
{
    // The n-th muting belongs to the n-th protection. The warning names the protections that have
    // a record which is switched off, but only once at least one record is on: three records that
    // are all off give no warning.
    QTest::addColumn<QList<bool>>("mutings");
    QTest::addColumn<int>("protections");
    QTest::addColumn<QString>("warning");

    QTest::newRow("1 and 3 unmuted") << QList<bool>{false, true, false} << 3 << " Not used muting: Protection1, 3";
    // Neighbouring numbers are drawn together: protections 1, 2 and 3 become "1-3", and 5 stands
    // alone because 4 is muted. Two numbers with a gap, as in the case above, are listed singly.
    QTest::newRow("a run") << QList<bool>{false, false, false, true, false} << 5 << " Not used muting: Protection1-3, 5";
    // The third record is off too but belongs to no region of the area, so it is not named.
    QTest::newRow("fewer regions than mutings") << QList<bool>{true, false, false} << 2 << " Not used muting: Protection2";
    QTest::newRow("no muting at all") << QList<bool>{false, false, false} << 3 << "";
    QTest::newRow("every region muted") << QList<bool>{true, true, false} << 2 << "";
    // Protections 2 and 3 have no record at all. A missing record is not the same as one switched
    // off and gives no warning.
    QTest::newRow("more regions than mutings") << QList<bool>{true} << 3 << "";
}

void TestAreaReportWidget::mutingWarning()
{
    QFETCH(QList<bool>, mutings);
    QFETCH(int, protections);
    QFETCH(QString, warning);

    PageFixture f(2, 2);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    QList<QSharedPointer<MutingSetting>> records;
    // The list starts with an empty place, which the page has to pass over without counting it:
    // the first real record belongs to Protection1. The page gets bare pointers; the shared
    // pointers in records keep the settings alive during the checks.
    QList<MutingSetting *> pointers{nullptr};
    for (bool enabled : mutings) {
        records << QSharedPointer<MutingSetting>::create();
        records.last()->setEnabled(enabled);
        pointers << records.last().data();
    }
    f.page.setMutingSettings(pointers);
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 2, SensorTypeInformation::RVA, QStringLiteral("A"), regions(protections))});
    // Without a shown window isVisible is false for each of its children, so the page has to be on
    // screen before the warning is asked.
    f.show();
    f.page.areaTableView()->setCurrentSelectedIndex(1);
    QCOMPARE(f.page.mutingWarning()->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(f.page.mutingWarning()->text(), warning);
    // The reference area has no protection region: no warning.
    f.page.areaTableView()->setCurrentSelectedIndex(0);
    QVERIFY(!f.page.mutingWarning()->isVisible());
}

void TestAreaReportWidget::legendPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("texts");

    // RV and RVA name two warning regions, the MZC a single one without a number. The order is
    // that of the labels on the page.
    const QStringList two{"Protection", "Muting", "Warning 1", "Warning 2", "Reference area"};
    QTest::newRow("RV") << 0 << 7 << two;
    QTest::newRow("MZC") << 1 << 1 << QStringList{"Protection", "Muting", "Warning", "Reference area"};
    QTest::newRow("RVA") << 2 << 2 << two;
}

void TestAreaReportWidget::legendPerModel()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(QStringList, texts);

    PageFixture f(model, version);
    // Asked before areas are loaded: the fixture alone, with its model and scanner, has to bring
    // up this page of the legend.
    QCOMPARE(f.page.legend()->currentIndex(), 1);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, version, SensorTypeInformation::SensorModel(model), QStringLiteral("A"), regions(1))});
    QStringList shown;
    // The search finds the swatches as well, which are labels without text. They are left out here
    // and counted further down: five texts make ten labels, the four of the MZC make eight.
    for (QLabel *label : f.page.legend()->currentWidget()->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            shown << label->text();
    }
    QCOMPARE(shown, texts);
    // A swatch per text, each a filled 20 x 20 picture.
    const QList<QLabel *> labels = f.page.legend()->currentWidget()->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2 * texts.size());
}

void TestAreaReportWidget::verification()
{
    PageFixture f(0, 7);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    // The second argument switches monitoring off, so the first half of the test runs without the
    // reference area. The page keeps the pointer, and the record is switched on later through it.
    ReferenceMonitorSetting record(nullptr, false, 100, ReferenceMonitorSetting::OneSecond, true);
    f.page.setReferenceMonitor(&record);
    // Areas 1, 2 and 4 need a look; 3 is not valid and 5 is disabled.
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 7, SensorTypeInformation::RV, QStringLiteral("one"), regions(1)),
            detectionArea(factory, 2, 7, SensorTypeInformation::RV, QStringLiteral("two"), regions(2)),
            detectionArea(factory, 3, 7, SensorTypeInformation::RV, QStringLiteral("three"), regions(1), 0, false),
            detectionArea(factory, 4, 7, SensorTypeInformation::RV, QStringLiteral("four"), regions(1)),
            detectionArea(factory, 5, 7, SensorTypeInformation::RV, QStringLiteral("five"), regions(1), 0, true, false)});
    AreaTableModel *areas = f.page.areaTableModel();
    // The preconditions of the test: if the undrawn area 3 were valid, it would have to be looked
    // at as well and the steps below would not add up.
    QVERIFY(areas->localArea(1)->isValid());
    QVERIFY(!areas->localArea(3)->isValid());
    f.show();

    QSignalSpy resets(&f.page, &AreaReportWidget::selectReset);
    // Starts a round: the marks are cleared, the reference area is hidden and disabled because
    // monitoring is off, and the first area left, row 1, is selected. That selection already marks
    // row 1.
    f.page.resetConfirmation();
    QCOMPARE(resets.count(), 1);
    QVERIFY(f.page.areaTableView()->isItemHidden(0));
    QVERIFY(!areas->isAreaEnabled(0));
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 1);
    QVERIFY(areas->isForceValid(1));
    QVERIFY(!f.page.isAllAreasVerified());
    // The marks grow from row 1 to rows 1 and 2 and, with row 4, to the three that are needed. The
    // result turns true at that point although row 3 was never selected and has no mark.
    f.page.areaTableView()->setCurrentSelectedIndex(2);
    QVERIFY(!f.page.isAllAreasVerified());
    f.page.areaTableView()->setCurrentSelectedIndex(4);
    QVERIFY(f.page.isAllAreasVerified());
    QVERIFY(!areas->isForceValid(3));

    // A new round forgets every mark.
    f.page.resetConfirmation();
    // Row 2 is asked and not row 1, because the new round selects row 1 at once and marks it
    // again.
    QVERIFY(!areas->isForceValid(2));
    QVERIFY(!f.page.isAllAreasVerified());

    // Without monitoring nothing is drawn behind the areas.
    QVERIFY(!f.page.areaView()->backgroundArea());

    // With reference monitoring the reference area is shown first and has to be looked at, and
    // it is drawn behind every area.
    record.setEnabled(true);
    // Changing the record alone does not start a round. resetConfirmation reads it again, so the
    // same call that hid row 0 before now shows and selects it.
    f.page.resetConfirmation();
    QVERIFY(!f.page.areaTableView()->isItemHidden(0));
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 0);
    QVERIFY(areas->isForceValid(0));
    QVERIFY(!areas->isForceValid(1));
    QCOMPARE(f.page.areaView()->backgroundArea(), areas->localArea(0).data());
    // One step from row 0 to row 1. The area in front changes while the reference area stays
    // behind it, so the two are compared separately.
    QTest::mouseClick(f.page.nextButton(), Qt::LeftButton);
    QCOMPARE(f.page.areaView()->area(), areas->localArea(1));
    QCOMPARE(f.page.areaView()->area()->comment(), QStringLiteral("one"));
    QCOMPARE(f.page.areaView()->backgroundArea(), areas->localArea(0).data());
    // The view only draws: the user never sees or uses it.
    QVERIFY(!f.page.areaView()->isVisible());
    QVERIFY(!f.page.areaView()->isEnabled());
    QCOMPARE(f.page.areaView()->plotter(), f.page.plot());
}

void TestAreaReportWidget::navigationButtons()
{
    PageFixture f(0, 7);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    ReferenceMonitorSetting record(nullptr, false, 100, ReferenceMonitorSetting::OneSecond, true);
    f.page.setReferenceMonitor(&record);
    f.load({referenceArea(factory, 100, 0),
            detectionArea(factory, 1, 7, SensorTypeInformation::RV, QStringLiteral("one"), regions(1)),
            detectionArea(factory, 2, 7, SensorTypeInformation::RV, QStringLiteral("two"), regions(1)),
            detectionArea(factory, 3, 7, SensorTypeInformation::RV, QStringLiteral("three"), regions(1))});
    f.show();
    // Monitoring is off, so the round starts at row 1. Row 0 is hidden and cannot be reached,
    // which is why the back button is disabled there and not at row 0.
    f.page.resetConfirmation();
    QToolButton *back = f.page.backButton();
    QToolButton *next = f.page.nextButton();
    // A held button goes on stepping: the first repeat comes after 300 ms, the following ones
    // every 100 ms.
    QVERIFY(back->autoRepeat());
    QCOMPARE(back->autoRepeatDelay(), 300);
    QCOMPARE(back->autoRepeatInterval(), 100);
    QVERIFY(!back->isEnabled());
    QVERIFY(next->isEnabled());

    // From row 1 to 2 and on to 3, the last row, where the next button goes off. Table and drawing
    // are checked besides the index, since both have to follow the selection; key 1 is the area
    // comment.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 2);
    QCOMPARE(f.page.settingsTable()->keyValue(1), QStringLiteral("two"));
    QCOMPARE(f.page.areaView()->area()->comment(), QStringLiteral("two"));
    QVERIFY(back->isEnabled());
    QVERIFY(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 3);
    QVERIFY(!next->isEnabled());
    // Two clicks lead from row 3 over row 2 to row 1. The two steps forward had marked rows 2 and
    // 3 and the start of the round row 1, so the round is complete at the end.
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(f.page.areaTableView()->currentSelectedIndex(), 1);
    QCOMPARE(f.page.settingsTable()->keyValue(1), QStringLiteral("one"));
    QVERIFY(!back->isEnabled());
    QVERIFY(f.page.isAllAreasVerified());
}

void TestAreaReportWidget::scannerLimitsAndPosture()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    // The sensor of the handle is used from here on, so a handle that is not ready has to end the
    // test first.
    QVERIFY(h.ready);
    PluginsManager *profiles = PluginsManager::instance();
    profiles->setModelAndVersion(0, 7);
    PlxInformation *information = h.sensor->plxInformation();
    information->addDefinitions(profiles->productName(), profiles->information());
    // The limits are chosen to differ from the fixture's and from one another, so that a number
    // found in the table can be traced to its key: 9 areas against the fixture's 8, and 9000 for
    // areas against 30000 for the scanner.
    information->setValue(QStringLiteral("max_areas"), QStringLiteral("9"));
    information->setValue(QStringLiteral("max_regions"), QStringLiteral("2"));
    information->setValue(QStringLiteral("min_range"), QStringLiteral("70"));
    information->setValue(QStringLiteral("area_max_range"), QStringLiteral("9000"));
    information->setValue(QStringLiteral("max_range"), QStringLiteral("30000"));
    information->setValue(QStringLiteral("range_resolution"), QStringLiteral("1"));

    PageFixture f(0, 7);
    // The fixture has already given the page its own scanner. This second hand-over has to replace
    // that table, rows and ranges included.
    f.page.setSensor(h.sensor.get());
    AreaTableModel *areas = f.page.areaTableModel();
    // The reference area is one of the nine rows, so eight remain for detection areas.
    QCOMPARE(areas->rowCount(), 9);
    QCOMPARE(areas->regionCount(), 2);
    QVERIFY(areas->localArea(0)->isReferenceArea());
    const QSharedPointer<AreaObject> area = areas->localArea(1);
    QCOMPARE(area->minRange(), 70.0);
    QCOMPARE(area->maxRange(), 9000.0);
    QCOMPARE(area->fieldOfView(), h.sensor->areaRangePath());
    // Protection regions have a limit of their own: 5300 although the areas may reach 9000. The
    // warning region below takes the full 9000.
    QCOMPARE(areas->protectionRange(), 5300.0);
    RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, 0);
    QVERIFY(warning);
    QCOMPARE(warning->maxRange(), 9000.0);

    // The posture is needed in two places, the plot and the area table. Both are checked, as the
    // page has to pass each change on to the two of them.
    f.page.setSensorRotation(45.0);
    f.page.setSensorFlipped(true);
    QCOMPARE(f.page.plot()->sensorRotation(), 45.0);
    QVERIFY(f.page.plot()->isSensorFlipped());
    QCOMPARE(areas->rotationOffset(), 45.0);
    QVERIFY(areas->isMirrored());
    f.page.setZoomLevel(300);
    QCOMPARE(f.page.plot()->zoomLevel(), 300);

    // The laser-off record counts areas from 0, the table from the reference area.
    LaserOffModeSetting laserOff(nullptr, true, 3, true);
    f.page.setLaserOffModeSetting(&laserOff);
    QCOMPARE(areas->noLaserAreaNumber(), 4);
    // The page is given the record again after the change, since it takes the number over at the
    // call. Switched off, the number is -1 and not the stored area.
    laserOff.setEnabled(false);
    f.page.setLaserOffModeSetting(&laserOff);
    QCOMPARE(areas->noLaserAreaNumber(), -1);
}

// A laser-off area given to a page whose scanner's rows still wait hidden builds no rows; shown,
// the page marks its rows as a page that was shown through the same hand-overs does, also when
// another scanner follows the laser-off area.
void TestAreaReportWidget::laserOffOfHiddenPage_data()
{
    QTest::addColumn<bool>("enabled");
    // The areas of a scanner handed over after the laser-off area; 0 for none.
    QTest::addColumn<int>("areasAfter");

    // The record below holds 2, which is row 3 of the table. The scanners that follow have 11 and
    // 5 areas against the 8 of the fixture, so the table grows once and shrinks once, and row 3
    // exists in both.
    QTest::newRow("laser-off area") << true << 0;
    QTest::newRow("laser-off area, then a larger scanner") << true << 11;
    QTest::newRow("laser-off area, then a smaller scanner") << true << 5;
    QTest::newRow("laser-off switched off") << false << 0;
}

void TestAreaReportWidget::laserOffOfHiddenPage()
{
    QFETCH(bool, enabled);
    QFETCH(int, areasAfter);

    PageFixture hidden(0, 7);
    PageFixture shown(0, 7);
    shown.show();
    SafetySensor after;
    // Filled from the shared manager, which the fixtures have left on the same model and version.
    // With areasAfter at 0 this scanner is prepared but never handed over.
    after.plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                           PluginsManager::instance()->information());
    after.plxInformation()->setValue(QStringLiteral("max_areas"), QString::number(areasAfter));
    after.refreshConverter();
    LaserOffModeSetting laserOff(nullptr, enabled, 2, true);
    // The view is fetched with QObject's findChild, so no method of the page runs before the
    // laser-off area is given. An equal column count before and after that call shows that no rows
    // were built by it.
    const QAbstractItemModel *hiddenView = hidden.page.findChild<AreaTableView *>()->model();
    const int waiting = hiddenView->columnCount();
    hidden.page.setLaserOffModeSetting(&laserOff);
    shown.page.setLaserOffModeSetting(&laserOff);
    QCOMPARE(hiddenView->columnCount(), waiting);
    if (areasAfter) {
        hidden.page.setSensor(&after);
        shown.page.setSensor(&after);
    }
    QVERIFY(!hidden.page.isVisible());

    hidden.show();
    const AreaTableModel *mine = hidden.page.areaTableModel();
    const AreaTableModel *theirs = shown.page.areaTableModel();
    // Without a second scanner the 8 areas of the fixture count, otherwise those of the last one
    // handed over.
    QCOMPARE(mine->rowCount(), areasAfter ? areasAfter : 8);
    QCOMPARE(mine->rowCount(), theirs->rowCount());
    QCOMPARE(mine->noLaserAreaNumber(), enabled ? 3 : -1);
    QCOMPARE(mine->noLaserAreaNumber(), theirs->noLaserAreaNumber());
    for (int row = 0; row < mine->rowCount(); ++row) {
        // The number is held by the table and by the single areas too, so it is compared in both
        // places.
        QCOMPARE(mine->localArea(row)->noLaserAreaNumber(), theirs->localArea(row)->noLaserAreaNumber());
        QCOMPARE(mine->localArea(row)->content(), theirs->localArea(row)->content());
    }
    // The areas the scanner had when the number came carry it.
    QCOMPARE(mine->localArea(3)->noLaserAreaNumber(), enabled ? 3 : -1);
}

// A page handed the scanner while hidden, and turned and mirrored before it is shown, shows the
// same table as a page handed the same scanner while shown: the scanner's rows, ranges, field of
// view and reference row, from the record as it was at the hand-over, not as it is later.
void TestAreaReportWidget::scannerTableOfHiddenPage()
{
    PageFixture hidden(0, 7);
    // The fixture's constructor has already handed the scanner over, so the rotation and the
    // mirroring reach a page that is still waiting with its table.
    hidden.page.setSensorRotation(30.0);
    hidden.page.setSensorFlipped(true);
    // Changed after the hand-over: 12 areas and a range of 2000 must not appear in the table,
    // which has to come from the record with its 8 areas.
    hidden.sensor.plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("12"));
    hidden.sensor.plxInformation()->setValue(QStringLiteral("area_max_range"), QStringLiteral("2000"));

    SafetySensor scanner;
    scanner.plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                             PluginsManager::instance()->information());
    scanner.plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("8"));
    scanner.refreshConverter();
    // Not a PageFixture, because that would hand over the scanner in its constructor. This page
    // has to be visible before setSensor is called.
    AreaReportWidget shown;
    shown.setVersionType(7, SensorTypeInformation::RV);
    shown.resize(1200, 700);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    shown.setSensor(&scanner);
    shown.setSensorRotation(30.0);
    shown.setSensorFlipped(true);

    hidden.show();
    // The view of each page, found as a user's click would reach it.
    const QAbstractItemModel *hiddenView = hidden.page.findChild<AreaTableView *>()->model();
    const QAbstractItemModel *shownView = shown.findChild<AreaTableView *>()->model();
    // The strip lays the areas out side by side.
    QCOMPARE(hiddenView->columnCount(), 8);
    QCOMPARE(hiddenView->rowCount(), shownView->rowCount());
    QCOMPARE(hiddenView->columnCount(), shownView->columnCount());
    for (int row = 0; row < hiddenView->rowCount(); ++row) {
        for (int column = 0; column < hiddenView->columnCount(); ++column) {
            QCOMPARE(hiddenView->index(row, column).data(Qt::DisplayRole),
                     shownView->index(row, column).data(Qt::DisplayRole));
        }
    }

    const AreaTableModel *a = hidden.page.areaTableModel();
    const AreaTableModel *b = shown.areaTableModel();
    QCOMPARE(a->regionCount(), b->regionCount());
    QCOMPARE(a->protectionRange(), b->protectionRange());
    QCOMPARE(a->rotationOffset(), 30.0);
    QVERIFY(a->isMirrored());
    for (int row = 0; row < a->rowCount(); ++row) {
        const QSharedPointer<AreaObject> mine = a->localArea(row);
        const QSharedPointer<AreaObject> theirs = b->localArea(row);
        QVERIFY(mine && theirs);
        QCOMPARE(mine->isReferenceArea(), row == 0);
        QCOMPARE(mine->isReferenceArea(), theirs->isReferenceArea());
        QCOMPARE(mine->minRange(), theirs->minRange());
        QCOMPARE(mine->maxRange(), theirs->maxRange());
        QCOMPARE(mine->fieldOfView(), theirs->fieldOfView());
        QCOMPARE(mine->content(), theirs->content());
        const RegionObject *warning = mine->findRegionObject(RegionType::WarningRegion, 0);
        const RegionObject *theirWarning = theirs->findRegionObject(RegionType::WarningRegion, 0);
        // The pages hold different objects, so what is compared is whether both have the region at
        // all. Only then can its range be read.
        QCOMPARE(bool(warning), bool(theirWarning));
        if (warning)
            QCOMPARE(warning->maxRange(), theirWarning->maxRange());
    }
}

void TestAreaReportWidget::areasOfHiddenPage_data()
{
    QTest::addColumn<bool>("secondAreas");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<bool>("scannerAfter");
    QTest::addColumn<bool>("mutingApplied");

    // The four flags choose which hand-overs happen besides the one of the areas, which is made in
    // each case. The last case puts a scanner with 5 areas after the 4 rows already handed over.
    QTest::newRow("areas and their settings") << false << true << false << true;
    QTest::newRow("areas handed over twice") << true << true << false << true;
    QTest::newRow("no muting items applied") << false << false << false << false;
    QTest::newRow("a scanner after the areas") << false << true << true << true;
}

// A page handed its areas while hidden shows, once shown, exactly what a page that was visible
// when it took the same hand-overs shows: the areas as they were at the hand-over (not as their
// owner changed them since), their muting items and the laser-off area, also when areas were
// handed over twice or a scanner followed them.
void TestAreaReportWidget::areasOfHiddenPage()
{
    QFETCH(bool, secondAreas);
    QFETCH(bool, laserOff);
    QFETCH(bool, scannerAfter);
    QFETCH(bool, mutingApplied);

    PageFixture hidden(2, 2);
    PageFixture shown(2, 2);
    shown.show();
    MutingSetting firstMuting;
    firstMuting.setEnabled(true);
    MutingSetting secondMuting;
    secondMuting.setEnabled(false);
    const QList<MutingSetting *> mutings{nullptr, &firstMuting, &secondMuting};
    // Area 1 counted from 0, which is row 2 in the table.
    LaserOffModeSetting laserOffSetting(nullptr, true, 1, true);
    SafetySensor otherScanner;
    otherScanner.plxInformation()->addDefinitions(PluginsManager::instance()->productName(),
                                                  PluginsManager::instance()->information());
    otherScanner.plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("5"));
    otherScanner.refreshConverter();

    QList<QSharedPointer<AreaObject>> sources;
    // Each page gets areas of its own, made with the region factory of its own table, and both go
    // through the same calls in the same order.
    for (PageFixture *f : {&hidden, &shown}) {
        AbstractRegionFactory *factory = f->page.areaTableModel()->regionFactory();
        const auto areas = [factory](const QString &prefix) {
            return QVector<QSharedPointer<AreaObject>>{
                referenceArea(factory, 100, 0),
                detectionArea(factory, 1, 2, SensorTypeInformation::RVA, prefix + QStringLiteral("A"), regions(1, 2, 3)),
                detectionArea(factory, 2, 2, SensorTypeInformation::RVA, prefix + QStringLiteral("B"), regions(2), 1),
                detectionArea(factory, 3, 2, SensorTypeInformation::RVA, prefix + QStringLiteral("C"), regions(1), 0, false)};
        };
        f->page.setMutingSettings(mutings);
        // The first set carries the prefix "first ". If it were still there in the end, the
        // comment of row 1 would read "first A" and not "A".
        if (secondAreas)
            f->load(areas(QStringLiteral("first ")));
        const QVector<QSharedPointer<AreaObject>> given = areas(QString());
        // Not load, since that would apply the muting items in every case, and one case is about
        // leaving them out.
        f->page.setAllAreas(given);
        if (mutingApplied)
            f->page.applyMutingItems();
        if (laserOff)
            f->page.setLaserOffModeSetting(&laserOffSetting);
        if (scannerAfter)
            f->page.setSensor(&otherScanner);
        sources << given.at(1);
    }
    QVERIFY(!hidden.page.isVisible());
    // The owner of the areas goes on changing them after the hand-over.
    for (const QSharedPointer<AreaObject> &source : qAsConst(sources))
        QVERIFY(source->setComment(QStringLiteral("changed later")));
    hidden.show();

    const AreaTableModel *mine = hidden.page.areaTableModel();
    const AreaTableModel *theirs = shown.page.areaTableModel();
    QCOMPARE(mine->rowCount(), theirs->rowCount());
    // With a scanner after the areas the number of rows is left to the comparison with the visible
    // page; without one it is the reference area and the three others.
    if (!scannerAfter)
        QCOMPARE(mine->rowCount(), 4);
    QCOMPARE(mine->noLaserAreaNumber(), laserOff ? 2 : -1);
    QCOMPARE(mine->noLaserAreaNumber(), theirs->noLaserAreaNumber());
    QCOMPARE(mine->localArea(1)->comment(), QStringLiteral("A"));
    QCOMPARE(mine->localArea(3)->comment(), QStringLiteral("C"));
    // The muting records in order, the empty place left out: the first enabled, the second not.
    QCOMPARE(mine->localArea(1)->isMutingItemEnabled(0), mutingApplied);
    QVERIFY(!mine->localArea(1)->isMutingItemEnabled(1));
    for (int row = 0; row < mine->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = mine->localArea(row);
        const QSharedPointer<AreaObject> other = theirs->localArea(row);
        QVERIFY(area && other);
        QCOMPARE(area->content(), other->content());
        QCOMPARE(area->isValid(), other->isValid());
        // Runs to 2 although two records exist, so the item behind the last record is compared
        // too.
        for (int muting = 0; muting < mutings.size(); ++muting)
            QCOMPARE(area->isMutingItemEnabled(muting), other->isMutingItemEnabled(muting));
    }
    // The strip a user clicks through shows the same rows.
    const QAbstractItemModel *hiddenView = hidden.page.findChild<AreaTableView *>()->model();
    const QAbstractItemModel *shownView = shown.page.findChild<AreaTableView *>()->model();
    QCOMPARE(hiddenView->columnCount(), shownView->columnCount());
    for (int column = 0; column < hiddenView->columnCount(); ++column)
        QCOMPARE(hiddenView->index(0, column).data(Qt::DisplayRole), shownView->index(0, column).data(Qt::DisplayRole));
}

// How a hand-over to the page goes on: the areas of the second hand-over as they relate to the
// first, and what the hosts apply after each.
enum class Handing { SameAreas, OtherCount };

void TestAreaReportWidget::sameAreasAgainOfHiddenPage_data()
{
    QTest::addColumn<bool>("otherProjectFirst");
    QTest::addColumn<int>("handing");
    QTest::addColumn<bool>("otherMutingsAgain");
    QTest::addColumn<bool>("mutingFirst");
    QTest::addColumn<bool>("mutingAgain");
    QTest::addColumn<int>("laserOffFirst");
    QTest::addColumn<int>("laserOffAgain");
    QTest::addColumn<int>("times");

    // Laser-off: -1 not applied, 0 applied switched off, n applied for area n.
    const int same = int(Handing::SameAreas);
    QTest::newRow("same areas and settings") << false << same << false << true << true << 1 << 1 << 2;
    QTest::newRow("same areas and settings after another project")
        << true << same << false << true << true << 1 << 1 << 2;
    QTest::newRow("same areas and settings, nothing applied") << true << same << false << false << false << -1 << -1 << 2;
    QTest::newRow("same areas, other muting records") << true << same << true << true << true << 1 << 1 << 2;
    // The second hand-over applies no laser-off record, so whatever remains of area 2 from the
    // first one has to be the same on both pages.
    QTest::newRow("same areas, laser-off applied first only") << true << same << false << true << true << 2 << -1 << 2;
    QTest::newRow("fewer areas") << true << int(Handing::OtherCount) << false << true << true << 1 << 1 << 2;
}

// A page handed the same areas again while hidden shows, once shown, exactly what a page that
// was visible and read every hand-over shows, row by row and cell by cell: whatever was given
// and applied in between, and whatever the page held before. Reading the same text again with
// the same settings does not leave the table as it was, so no hand-over may be skipped.
void TestAreaReportWidget::sameAreasAgainOfHiddenPage()
{
    QFETCH(bool, otherProjectFirst);
    QFETCH(int, handing);
    QFETCH(bool, otherMutingsAgain);
    QFETCH(bool, mutingFirst);
    QFETCH(bool, mutingAgain);
    QFETCH(int, laserOffFirst);
    QFETCH(int, laserOffAgain);
    QFETCH(int, times);

    PageFixture hidden(2, 2);
    PageFixture shown(2, 2);
    shown.show();
    MutingSetting firstMuting;
    firstMuting.setEnabled(true);
    MutingSetting secondMuting;
    secondMuting.setEnabled(false);
    MutingSetting thirdMuting;
    thirdMuting.setEnabled(true);
    // The second list differs in order and length. Item 0 changes from on to off, item 1 from off
    // to on, and an item 2 appears that the first list does not have.
    const QList<MutingSetting *> firstMutings{&firstMuting, &secondMuting};
    const QList<MutingSetting *> laterMutings{&secondMuting, &thirdMuting, &firstMuting};
    // Turns a number of the data table into a record counted from 0: 5 becomes an enabled record
    // with 4, 0 a disabled one. For -1 a disabled record is built as well, but the check before
    // the hand-over keeps it from being applied.
    const auto laserOff = [](int number) {
        return QSharedPointer<LaserOffModeSetting>::create(nullptr, number > 0, qMax(0, number - 1), true);
    };
    const QSharedPointer<LaserOffModeSetting> firstLaserOff = laserOff(laserOffFirst);
    const QSharedPointer<LaserOffModeSetting> laterLaserOff = laserOff(laserOffAgain);

    for (PageFixture *f : {&hidden, &shown}) {
        AbstractRegionFactory *factory = f->page.areaTableModel()->regionFactory();
        const auto areas = [factory](const QString &comment, int count, int protections) {
            QVector<QSharedPointer<AreaObject>> list{referenceArea(factory, 100, 0)};
            for (int id = 1; id <= count; ++id) {
                // The areas vary with their id. With protections at 2, odd ids have one protection
                // and scan skip count 1, even ids two protections and 0. Area 2 is not drawn and
                // area 4 is disabled, so the table holds invalid and disabled rows among the
                // others.
                list << detectionArea(factory, id, 2, SensorTypeInformation::RVA, comment + QString::number(id),
                                      regions(protections - (id % 2), id % 3, 1), id % 2, id != 2, id != 4);
            }
            return list;
        };
        // Leaves seven rows, up to three protections in an area and laser-off area 5 behind. What
        // follows has six or four rows and fewer regions, so remains of the larger table would
        // show.
        if (otherProjectFirst) {
            // Another project with more areas and regions than the ones reviewed after it.
            f->page.setMutingSettings(laterMutings);
            f->load(areas(QStringLiteral("Other "), 6, 3));
            const QSharedPointer<LaserOffModeSetting> other = laserOff(5);
            f->page.setLaserOffModeSetting(other.data());
        }
        for (int time = 0; time < times; ++time) {
            // Time 0 takes the settings named "first", time 1 those named "again".
            const bool first = time % 2 == 0;
            const QString comment = QStringLiteral("Bay ");
            int count = 5;
            if (time > 0 && handing == int(Handing::OtherCount))
                count = 3;
            f->page.setMutingSettings(time > 0 && otherMutingsAgain ? laterMutings : firstMutings);
            f->page.setAllAreas(areas(comment, count, 2));
            if (first ? mutingFirst : mutingAgain)
                f->page.applyMutingItems();
            // A negative number means that no record is handed over at all, which is different
            // from handing over one that is switched off.
            const int number = first ? laserOffFirst : laserOffAgain;
            if (number >= 0)
                f->page.setLaserOffModeSetting((first ? firstLaserOff : laterLaserOff).data());
        }
    }
    QVERIFY(!hidden.page.isVisible());
    hidden.show();

    const AreaTableModel *mine = hidden.page.areaTableModel();
    const AreaTableModel *theirs = shown.page.areaTableModel();
    QCOMPARE(mine->rowCount(), theirs->rowCount());
    // Two empty tables would pass each comparison below, so there has to be at least one area
    // besides the reference area.
    QVERIFY(mine->rowCount() > 1);
    QCOMPARE(mine->noLaserAreaNumber(), theirs->noLaserAreaNumber());
    for (int row = 0; row < mine->rowCount(); ++row) {
        const QString where = QStringLiteral("row %1").arg(row);
        const QSharedPointer<AreaObject> area = mine->localArea(row);
        const QSharedPointer<AreaObject> other = theirs->localArea(row);
        QVERIFY2(area && other, qPrintable(where));
        QCOMPARE(area->content(), other->content());
        QCOMPARE(area->comment(), other->comment());
        QCOMPARE(area->isEnabled(), other->isEnabled());
        QCOMPARE(area->isValid(), other->isValid());
        QCOMPARE(area->size(), other->size());
        // The texts of the areas are equal at this point. The loop looks at the region objects
        // built from them, whose enabled state, zone type and number of points could still differ.
        for (int position = 0; position < area->size(); ++position) {
            const RegionObject *region = area->regionObjectAt(position);
            const RegionObject *otherRegion = other->regionObjectAt(position);
            QCOMPARE(bool(region), bool(otherRegion));
            if (region) {
                QCOMPARE(region->isEnabled(), otherRegion->isEnabled());
                QCOMPARE(int(region->zoneType()), int(otherRegion->zoneType()));
                QCOMPARE(region->points().size(), otherRegion->points().size());
            }
        }
        for (const int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion),
                               int(RegionType::MutingRegion), int(RegionType::ReferenceRegion)})
            QCOMPARE(area->regionCount(kind), other->regionCount(kind));
        // Four items, one more than the longest list of records has.
        for (int muting = 0; muting < 4; ++muting)
            QCOMPARE(area->isMutingItemEnabled(muting), other->isMutingItemEnabled(muting));
        // Has to come before the loop that selects the rows, because selecting a row marks it as
        // looked at and would make the marks equal.
        QCOMPARE(mine->isForceValid(row), theirs->isForceValid(row));
    }
    // The strip a user clicks through, and the settings of each area as it is selected.
    const QAbstractItemModel *hiddenStrip = hidden.page.areaTableView()->model();
    const QAbstractItemModel *shownStrip = shown.page.areaTableView()->model();
    QCOMPARE(hiddenStrip->rowCount(), shownStrip->rowCount());
    QCOMPARE(hiddenStrip->columnCount(), shownStrip->columnCount());
    for (int row = 0; row < hiddenStrip->rowCount(); ++row) {
        for (int column = 0; column < hiddenStrip->columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole)})
                QCOMPARE(hiddenStrip->index(row, column).data(role), shownStrip->index(row, column).data(role));
        }
    }
    for (int row = 0; row < mine->rowCount(); ++row) {
        hidden.page.areaTableView()->setCurrentSelectedIndex(row);
        shown.page.areaTableView()->setCurrentSelectedIndex(row);
        QCOMPARE(tableRows(hidden.page), tableRows(shown.page));
        // isVisibleTo tells whether the label was hidden within its page and does not depend on
        // the windows being on screen.
        QCOMPARE(hidden.page.mutingWarning()->isVisibleTo(&hidden.page),
                 shown.page.mutingWarning()->isVisibleTo(&shown.page));
        QCOMPARE(hidden.page.mutingWarning()->text(), shown.page.mutingWarning()->text());
    }
}

void TestAreaReportWidget::areaTextsAsTheirJoinedText_data()
{
    // Each text: a digit stands for the text of that area, "/" for an empty line and "~" for a
    // line feed; an empty entry is a missing area.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("earlierTexts");
    QTest::addColumn<bool>("hidden");

    const QStringList every{"0", "1", "2", "3", "4"};
    // The empty entries lie between areas and at the end. Their rows have to stay, or the areas
    // behind them would move up.
    const QStringList gaps{"0", "", "2", "", "4", ""};
    // The hard cases for a split at empty lines: "1/2" is one text that holds two areas, "4~" ends
    // with a line feed and "~5" begins with one. Joined, "4~" is followed by three line feeds in a
    // row and then by the one of "~5".
    const QStringList cut{"0", "1/2", "3", "4~", "~5", ""};
    for (const bool hidden : {false, true}) {
        const QString page = hidden ? QStringLiteral("hidden page, ") : QStringLiteral("shown page, ");
        QTest::newRow(qPrintable(page + "every area")) << every << QStringList() << hidden;
        QTest::newRow(qPrintable(page + "missing areas")) << gaps << QStringList() << hidden;
        QTest::newRow(qPrintable(page + "texts holding line feeds")) << cut << QStringList() << hidden;
        // Two empty strings are a hand-over of two missing areas. An empty list, as in the column
        // for the earlier texts, means that there is no hand-over.
        QTest::newRow(qPrintable(page + "only missing areas")) << QStringList{"", ""} << QStringList() << hidden;
        QTest::newRow(qPrintable(page + "handed over twice")) << gaps << every << hidden;
        QTest::newRow(qPrintable(page + "fewer areas the second time")) << QStringList{"1", "2"} << cut << hidden;
        QTest::newRow(qPrintable(page + "more areas the second time")) << cut << QStringList{"", "3"} << hidden;
    }
}

// Areas handed over as a list of texts show exactly what the same texts handed over joined show,
// each followed by an empty line, as the report hands them: the same rows, each with the same
// text, the same strip and legend, also when the page waited hidden and when areas were handed
// over twice.
void TestAreaReportWidget::areaTextsAsTheirJoinedText()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, earlierTexts);
    QFETCH(bool, hidden);

    PageFixture listed(2, 2);
    PageFixture joined(2, 2);
    // One factory is enough here, unlike in the tests that hand over objects: what reaches the
    // pages is plain text, the same for both.
    AbstractRegionFactory *factory = listed.page.areaTableModel()->regionFactory();
    QStringList areaTexts{referenceArea(factory, 100, 0)->content()};
    // Places 0 to 5 of the list match the digits used in the patterns, the reference area at 0.
    // Area 3 is not drawn.
    for (int id = 1; id <= 5; ++id) {
        areaTexts << detectionArea(factory, id, 2, SensorTypeInformation::RVA, QStringLiteral("Bay %1").arg(id),
                                   regions(1 + id % 2, id, 1), id % 2, id != 3)
                         ->content();
    }
    // Spells a pattern out: "1/2" becomes the text of area 1, two line feeds and the text of area
    // 2. Any character besides "/" and "~" has to be a digit from 0 to 5, as it is used as an
    // index without a check.
    const auto written = [&areaTexts](const QStringList &pattern) {
        QStringList result;
        for (const QString &entry : pattern) {
            QString text;
            for (const QChar c : entry) {
                if (c == QLatin1Char('/'))
                    text += QStringLiteral("\n\n");
                else if (c == QLatin1Char('~'))
                    text += QLatin1Char('\n');
                else
                    text += areaTexts.at(c.digitValue());
            }
            result << text;
        }
        return result;
    };
    for (PageFixture *f : {&listed, &joined}) {
        if (!hidden)
            f->show();
        for (const QStringList &pattern : {earlierTexts, texts}) {
            if (pattern.isEmpty())
                continue;
            const QStringList given = written(pattern);
            if (f == &listed) {
                f->page.setAreaTexts(given);
            } else {
                QString content;
                // A missing area adds nothing but its two line feeds. The number of areas is
                // passed along separately, because it cannot be counted in a text whose entries
                // contain empty lines themselves.
                for (const QString &text : given)
                    content += text + QStringLiteral("\n\n");
                // On this way the legend is set by hand, while the page with the list gets no such
                // call. The comparison of the two indexes below therefore checks that setAreaTexts
                // does it.
                f->page.legend()->setCurrentIndex(AreaReportWidget::legendIndex());
                f->page.setAreasContent(given.size(), content);
            }
            f->page.applyMutingItems();
        }
        if (hidden) {
            QVERIFY(!f->page.isVisible());
            f->show();
        }
    }

    const AreaTableModel *mine = listed.page.areaTableModel();
    const AreaTableModel *theirs = joined.page.areaTableModel();
    // One row per text handed over, also where a text is empty or holds two areas: the pattern
    // with "1/2" has six entries and gives six rows.
    QCOMPARE(mine->rowCount(), texts.size());
    QCOMPARE(mine->rowCount(), theirs->rowCount());
    for (int row = 0; row < mine->rowCount(); ++row) {
        // The table keeps a local and a remote text for a row, and both have to match.
        QCOMPARE(mine->localAreaContent(row), theirs->localAreaContent(row));
        QCOMPARE(mine->remoteAreaContent(row), theirs->remoteAreaContent(row));
    }
    QCOMPARE(listed.page.legend()->currentIndex(), joined.page.legend()->currentIndex());
    const QAbstractItemModel *listedStrip = listed.page.areaTableView()->model();
    const QAbstractItemModel *joinedStrip = joined.page.areaTableView()->model();
    QCOMPARE(listedStrip->rowCount(), joinedStrip->rowCount());
    for (int row = 0; row < listedStrip->rowCount(); ++row) {
        for (int column = 0; column < listedStrip->columnCount(); ++column) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::BackgroundRole)})
                QCOMPARE(listedStrip->index(row, column).data(role), joinedStrip->index(row, column).data(role));
        }
    }
}

void TestAreaReportWidget::regionsSwitchedAsHanded_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("handOvers");
    QTest::addColumn<bool>("mutingOn");

    // Eight cases, as page, number of hand-overs and muting record are combined freely. The names
    // are put together by addRow, so a failure tells its combination.
    for (bool shown : {true, false}) {
        for (int handOvers : {1, 2}) {
            for (bool mutingOn : {true, false}) {
                QTest::addRow("%s page, %d hand-over(s), muting record %s", shown ? "shown" : "hidden", handOvers,
                              mutingOn ? "on" : "off")
                    << shown << handOvers << mutingOn;
            }
        }
    }
}

// The review shows the regions of each area switched on and off as the areas handed over hold
// them, which is what a write to the scanner sends, at the first hand-over as at every later one:
// applying the muting records does not switch on a region the area holds switched off.
void TestAreaReportWidget::regionsSwitchedAsHanded()
{
    QFETCH(bool, shown);
    QFETCH(int, handOvers);
    QFETCH(bool, mutingOn);

    PageFixture f(2, 2);
    if (shown)
        f.show();
    MutingSetting muting;
    muting.setEnabled(mutingOn);
    f.page.setMutingSettings({&muting});
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    const QVector<QSharedPointer<AreaObject>> given{
        referenceArea(factory, 100, 0),
        detectionArea(factory, 1, 2, SensorTypeInformation::RVA, QStringLiteral("A"), regions(2)),
        detectionArea(factory, 2, 2, SensorTypeInformation::RVA, QStringLiteral("B"), regions(1))};
    // One region of the reference area and the second warning of area 2 are switched off, the
    // others stay as they were made. A page that switches regions on by itself differs in these
    // two places.
    given.at(0)->regionObjectAt(0)->setEnabled(false);
    given.at(2)->findRegionObject(RegionType::WarningRegion, 1)->setEnabled(false);
    // The same objects are given again, after the muting items of the first round were applied to
    // the page's areas. The switched-off regions have to survive that.
    for (int i = 0; i < handOvers; ++i)
        f.load(given);
    if (!shown)
        f.show();

    const AreaTableModel *table = f.page.areaTableModel();
    QCOMPARE(table->rowCount(), given.size());
    for (int row = 0; row < given.size(); ++row) {
        const QSharedPointer<AreaObject> area = table->localArea(row);
        QVERIFY(area);
        QCOMPARE(area->size(), given.at(row)->size());
        for (int position = 0; position < area->size(); ++position) {
            // Both regions have to exist before their state is read in the next comparison; the
            // message names the place.
            QVERIFY2(area->regionObjectAt(position) && given.at(row)->regionObjectAt(position),
                     qPrintable(QStringLiteral("area %1, region %2").arg(row).arg(position)));
            QCOMPARE(area->regionObjectAt(position)->isEnabled(), given.at(row)->regionObjectAt(position)->isEnabled());
        }
    }
}

void TestAreaReportWidget::profileOfEveryShippedVersion()
{
    // Each version's report profile shows the per-area settings that version's areas hold.
    const QList<QPair<int, int>> versions{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                          {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}};
    for (const auto &version : versions) {
        PluginsManager *profiles = PluginsManager::instance();
        profiles->setModelAndVersion(version.first, version.second);
        QJsonObject report;
        // The name is compared without outer blanks and in lower case, so the spelling in the
        // profile may vary in both. If several entries matched, the last one would count.
        for (const QJsonValue &entry : profiles->reportModel()) {
            if (entry.toObject().value(QStringLiteral("widget_name")).toString().trimmed().toLower() == "areamodel")
                report = entry.toObject();
        }
        // The monitor's view of the same configuration lists them among its visible flags.
        QJsonObject monitor;
        for (const QJsonValue &entry : profiles->monitorModel()) {
            if (entry.toObject().value(QStringLiteral("widget_name")).toString().trimmed().toLower() == "functionmodel")
                monitor = entry.toObject();
        }
        // Both entries have to be found, since an empty object answers false to each flag and the
        // comparison would then pass without having compared a profile.
        QVERIFY2(!report.isEmpty() && !monitor.isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(version.first).arg(version.second)));
        // The monitor profile lists its flags as objects with a key and a value. They are gathered
        // by key here, and a flag that is not listed counts as off.
        QHash<QString, bool> editorFlags;
        for (const QJsonValue &flag : monitor.value(QStringLiteral("VisibleFlags")).toArray())
            editorFlags.insert(flag.toObject().value(QStringLiteral("key")).toString(),
                               flag.toObject().value(QStringLiteral("value")).toBool());
        // The key in the report profile and its counterpart in the monitor profile. Only the scan
        // skip count has the same name in both, so a new flag needs its pair written out here.
        const QList<QPair<QString, QString>> pairs{{"isWarningResponseVisible", "isWarningResponseTimeVisible"},
                                                   {"isScanSkipCountVisible", "isScanSkipCountVisible"},
                                                   {"isMinDetectionWidthVisible", "isAreaConfigMinDetectionWidthVisible"},
                                                   {"RainFilterVisible", "isRainFilterVisible"}};
        for (const auto &pair : pairs) {
            // toBool gives false for a missing or wrongly typed value, so the type is checked
            // first. Otherwise a flag forgotten in the report profile would look like one switched
            // off.
            QVERIFY2(report.value(pair.first).isBool(), qPrintable(pair.first));
            QCOMPARE(report.value(pair.first).toBool(), editorFlags.value(pair.second));
        }
    }
}

void TestAreaReportWidget::screenshot()
{
    PageFixture f(2, 2);
    AbstractRegionFactory *factory = f.page.areaTableModel()->regionFactory();
    PluginsManager *profiles = PluginsManager::instance();
    // Uses the report profile of model 2, version 2, which the fixture has selected, instead of
    // flags made up for the test.
    for (const QJsonValue &entry : profiles->reportModel()) {
        if (entry.toObject().value(QStringLiteral("widget_name")).toString().trimmed().toLower() == "areamodel")
            f.page.applyProfile(entry.toObject());
    }
    MutingSetting first;
    first.setEnabled(true);
    MutingSetting second;
    second.setEnabled(false);
    f.page.setMutingSettings({&first, &second});
    QVector<QSharedPointer<AreaObject>> areas{referenceArea(factory, 100, 0)};
    // Six areas with two protections of different settings, and the id as scan skip count, so the
    // pages of the areas differ from one another.
    for (int id = 1; id <= 6; ++id)
        areas << detectionArea(factory, id, 2, SensorTypeInformation::RVA, QStringLiteral("Conveyor entry %1, left side").arg(id),
                               {{2, 1, 3, true}, {3, 2, 4, false}}, id);
    f.load(areas);
    f.show();
    f.page.resetConfirmation();
    const QString target = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    // The picture is written only if the variable names a folder. The checks after it run either
    // way, so the test also has a result without it.
    if (!target.isEmpty())
        QVERIFY(f.page.grab().save(target + QStringLiteral("/areareportpage.png")));
    QVERIFY(f.page.settingsTable()->isVisible());
    QVERIFY(f.page.mutingWarning()->isVisible());
    // The second record is off and the first one on, so of the two protections of the selected
    // area just the second is named.
    QCOMPARE(f.page.mutingWarning()->text(), QStringLiteral(" Not used muting: Protection2"));
}

// The class with Q_OBJECT stands in a .cpp, so the output of moc has to be included after it;
// without that the meta-object would be missing at link time.
QTEST_MAIN(TestAreaReportWidget)
#include "tst_areareportwidget.moc"
