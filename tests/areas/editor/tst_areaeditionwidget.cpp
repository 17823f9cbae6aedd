/*
 * Exercises an area editing page from the outside: it sets scanner information and profile
 * sections, drives the page through its setters, its table selection and simulated mouse and key
 * input, and then reads the result back from the area model, the regions page, the plot and the
 * input pattern row. The helpers at the top build pages, draw outlines straight into the model's
 * regions and turn page state into texts that can be compared. Many tests follow one scheme:
 * prepare the areas, reset the undo history, make a single edit, then check content, undo and
 * redo. The tests build pages of their own but share the PluginsManager singleton, so a test that
 * selects another model has to put RV version 7 back.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QHeaderView>
#include <QGroupBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <QtMath>

#include <memory>

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotframe.h"
#include "areas/canvas/plotareaform.h"
#include "areas/drawtools/drawtoolframe.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/menus/areaactionmenu.h"
#include "areas/regions/areaview.h"
#include "areas/regions/regionview.h"
#include "areas/regions/regionparametersview.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "settings/widgets/settingfield.h"
#include "areas/teaching/areateachingform.h"
#include "sensor/scan/safetylogdata.h"
#include "areas/regions/rezadodo.h"
#include "areas/table/areatableview.h"
#include "canvastestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionobject.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

namespace {

// A scanner handle without a device whose information is set as a scanner would report it;
// it tells how many connections a signal has.
class InformedSensor : public SafetySensor
{
public:
    // The values are stored as text and have to be in place before a page is given the sensor,
    // because the tests expect row and region counts to follow them at that moment. The step
    // numbers agree with one another: a full turn of 1440 steps makes 360 / 1440 = 0.25 degrees a
    // step, and steps 0 to 1080 then span 1080 x 0.25 = 270 degrees, the field of view. They also
    // explain the 1081 points a full region has in the tests below.
    InformedSensor(int maxAreas, int maxRegions, int areaMaxRange)
    {
        PlxInformation *information = plxInformation();
        information->setValue(QStringLiteral("max_areas"), QString::number(maxAreas));
        information->setValue(QStringLiteral("max_regions"), QString::number(maxRegions));
        information->setValue(QStringLiteral("area_max_range"), QString::number(areaMaxRange));
        information->setValue(QStringLiteral("max_range"), QStringLiteral("30000"));
        information->setValue(QStringLiteral("min_range"), QStringLiteral("80"));
        information->setValue(QStringLiteral("num_steps"), QStringLiteral("1440"));
        information->setValue(QStringLiteral("front_step"), QStringLiteral("540"));
        information->setValue(QStringLiteral("first_step"), QStringLiteral("0"));
        information->setValue(QStringLiteral("last_step"), QStringLiteral("1080"));
        information->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    }
    // QObject::receivers() is protected, so a subclass has to hand it out. The argument is the
    // string form that SIGNAL() makes, with the parameter types spelled as in the signal's
    // declaration.
    int connectionsOf(const char *signal) const { return receivers(signal); }
};

// Text that does not parse gives an empty object and no error, so a typing mistake in a JSON
// literal would look like a profile without any key.
QJsonObject profile(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QString labelText(const PlotAreaForm *plot, const char *name)
{
    const auto *label = plot->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Steps first..last at the distance, vertices at both ends.
void drawArea(AreaObject &area, int position, int first, int last, int distance)
{
    RegionObject *region = area.regionObjectAt(position);
    // The points are edited in a copy and handed back with one setPoints() call, so the region
    // sees the whole outline as one change. Steps outside first..last keep what they had: a second
    // call lays its outline over the first one. The caller has to keep last below the number of
    // points, which is 1081 on the full grid and 541 on the half grid.
    QVector<RegionPoint> points = region->points();
    for (int i = first; i <= last; ++i) {
        points[i].setDistance(distance);
        // The flag is written for inner steps too, which removes older vertices inside the range
        // and leaves those outside. Drawing 300..500 and then 400..450 on an empty region
        // therefore leaves vertices at 300, 400, 450 and 500. With first equal to last, one step
        // carries the only vertex.
        points[i].vertex = i == first || i == last;
    }
    region->setPoints(points);
}

// A page for the model with that many areas, each with the given protection and warning regions.
std::unique_ptr<AreaEditionWidget> pageWithAreas(SensorTypeInformation::SensorModel model, int areas, int protections,
                                                 int warnings)
{
    // The rows must exist before their regions can be counted, so setActiveArea() comes before the
    // loop. It makes one row more than the areas asked for: row 0 is the reference area, which the
    // loop leaves alone, and 44 areas give 45 rows. The page has no sensor and is not shown. The
    // region counts go straight into the model, so a test about the shared region budget has to
    // call updateRestRegions() afterwards.
    auto page = std::make_unique<AreaEditionWidget>();
    page->setVersionType(model == SensorTypeInformation::RVA ? 1 : 7, model);
    page->setActiveArea(areas);
    for (int row = 1; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = page->areaModel()->localArea(row);
        area->setRegionsCount(RegionType::ProtectionRegion, protections);
        area->setRegionsCount(RegionType::WarningRegion, warnings);
    }
    return page;
}

// Every point of the region at base + amplitude x sin(step / 20): a wavy outline; a vertex
// every 30 steps and at both ends.
void drawWave(AreaObject &area, int position, int base, int amplitude)
{
    RegionObject *region = area.regionObjectAt(position);
    QVector<RegionPoint> points = region->points();
    // The whole region is overwritten, so nothing of an older outline remains. The sine term is
    // cut to a whole number before it is added, and the base has to exceed the amplitude to keep
    // the distances positive. With 1081 points the vertices fall on 0, 30, 60 up to 1080, which
    // makes 37 of them; the extra condition for the last point matters on grids whose last step is
    // not a multiple of 30.
    for (int i = 0; i < points.size(); ++i) {
        points[i].setDistance(base + int(amplitude * std::sin(i / 20.0)));
        points[i].vertex = i % 30 == 0 || i == points.size() - 1;
    }
    region->setPoints(points);
}

QSpinBox *countBox(AreaEditionWidget &page)
{
    return page.findChild<QSpinBox *>(QStringLiteral("activeAreas"));
}

QStringList patternCells(AreaEditionWidget &page)
{
    // The cells are read from row 0 from left to right, and each column needs an item there. Tests
    // join the ten texts with blanks to compare them with a line such as "1 1 -- -- -- 0 0 -- --
    // --".
    QStringList cells;
    QTableWidget *table = page.inputPatternTable();
    for (int column = 0; column < table->columnCount(); ++column)
        cells << table->item(0, column)->text();
    return cells;
}

QStringList patternHeaders(AreaEditionWidget &page)
{
    QStringList headers;
    QTableWidget *table = page.inputPatternTable();
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text();
    return headers;
}

// What the pattern row shows and how it lays out: texts, widths, heights and size hints.
QStringList patternRowState(AreaEditionWidget &page)
{
    QTableWidget *table = page.inputPatternTable();
    const auto size = [](const QSize &value) { return QStringLiteral("%1x%2").arg(value.width()).arg(value.height()); };
    // Cell and header texts come first, followed by measures that each carry their own label. When
    // two such lists are compared, the first differing entry thus says by itself whether a width,
    // a height or a size hint went astray. The last entry asks the table's parent widget, because
    // the row is hidden together with the box around it.
    QStringList state = patternCells(page) + patternHeaders(page);
    for (int column = 0; column < table->columnCount(); ++column)
        state << QStringLiteral("width %1: %2").arg(column).arg(table->columnWidth(column));
    state << QStringLiteral("row height %1").arg(table->rowHeight(0))
          << QStringLiteral("header %1 %2").arg(size(table->horizontalHeader()->sizeHint())).arg(table->horizontalHeader()->length())
          << QStringLiteral("table %1 %2").arg(size(table->sizeHint()), size(table->minimumSizeHint()))
          << QStringLiteral("page %1 %2").arg(size(page.sizeHint()), size(page.minimumSizeHint()))
          << QStringLiteral("hidden %1").arg(table->parentWidget()->isHidden());
    return state;
}

// Every area's undo history (position and snapshots), text and what undo and redo offer,
// labelled by row and copy.
QList<QPair<QString, QString>> historyState(AreaEditionWidget &page)
{
    QList<QPair<QString, QString>> state;
    AreaTableModel *model = page.areaModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Both copies of the area are recorded, since a rebuild touches the remote copy's history
        // as well as the local one. A row yields seven entries: position, snapshots and text for
        // each of the two copies, and one entry for what the model offers to undo and redo.
        const QPair<QString, QSharedPointer<AreaObject>> copies[] = {{QStringLiteral("local"), model->localArea(row)},
                                                                    {QStringLiteral("remote"), model->remoteArea(row)}};
        for (const auto &copy : copies) {
            const QString name = QStringLiteral("row %1 %2").arg(row).arg(copy.first);
            const UndoRedoSupport::History history = copy.second->history();
            state << qMakePair(name + QStringLiteral(" position"), QString::number(history.currentIndex))
                  << qMakePair(name + QStringLiteral(" snapshots"), history.snapshots.join(QStringLiteral("\n--\n")))
                  << qMakePair(name + QStringLiteral(" text"), copy.second->content());
        }
        state << qMakePair(QStringLiteral("row %1 undo/redo").arg(row),
                           QStringLiteral("%1 %2").arg(model->canUndo(row)).arg(model->canRedo(row)));
    }
    return state;
}

// The labels of the entries that differ (or are missing from one side).
QStringList differingEntries(const QList<QPair<QString, QString>> &actual, const QList<QPair<QString, QString>> &expected)
{
    QStringList differing;
    // Entries are compared by index and not by label, up to the length of the longer list. If one
    // page has 5 rows and the other 4, the lists hold 35 and 28 entries, and the last seven labels
    // are reported as differing. The label comes from the expected side as long as that side has
    // an entry at the index.
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        if (i >= actual.size() || i >= expected.size() || actual.at(i) != expected.at(i))
            differing << (i < expected.size() ? expected.at(i).first : actual.at(i).first);
    }
    return differing;
}

// What resetAreas() does, each change recorded as it comes: the page's own steps spelled out
// through the model, without holding any snapshot back.
void resetAreasStepByStep(AreaEditionWidget &page, SafetySensor &sensor, int count)
{
    // This sequence has to stay in step with what the page's own reset does: a step added there
    // and not here makes the history comparisons fail. The count is a number of rows including row
    // 0, unlike the count given to setAreaCount(), where 3 gives 4 rows. The warning range goes
    // through the page, the other ranges go to the model, and the selection is refreshed after
    // endUpdate(), when the rows have their final number.
    AreaTableModel *model = page.areaModel();
    PlxInformation *information = sensor.plxInformation();
    model->beginUpdate();
    model->setFieldOfView(sensor.areaRangePath());
    model->setMinRange(information->minRange());
    model->setMaxRange(information->areaMaxRange());
    model->setProtectionRange(5300.0);
    page.setWarningRange(information->areaMaxRange());
    model->setItemCount(count);
    model->endUpdate();
    page.areaTable()->setCurrentSelectedIndex(1);
    page.refreshAreaSelection();
}

void sendLanguageChange(QWidget &page)
{
    // sendEvent() delivers the event directly, so the page has handled the change when this
    // function returns and no event loop has to run. No translator is installed here, which means
    // the texts should come out as they were before.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
}

// Plays the steps on the page: "count N", "select N", "mode N", "muting 0|1", "dual 0|1",
// "hide 0|1", "language".
void playPatternSteps(AreaEditionWidget &page, const QString &steps)
{
    // Empty parts are skipped, so an empty step string plays nothing. Each step is trimmed and
    // split at blanks: "count 4, select 2" calls setAreaCount(4) and then selects row 2. A verb
    // without a number, such as "language", gets the value 0, since value(1) of a one-element list
    // is an empty string. An unknown verb fails the test but leaves only this helper, so the
    // caller goes on with its next statement.
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = step.simplified().split(QLatin1Char(' '));
        const QString verb = parts.first();
        const int value = parts.value(1).toInt();
        if (verb == QLatin1String("count"))
            page.setAreaCount(value);
        else if (verb == QLatin1String("select"))
            page.areaTable()->setCurrentSelectedIndex(value);
        else if (verb == QLatin1String("mode"))
            page.setInputPatternMode(value);
        else if (verb == QLatin1String("muting"))
            page.setMutingEnabled(value != 0);
        else if (verb == QLatin1String("dual"))
            page.setDualProtectionEnabled(value != 0);
        else if (verb == QLatin1String("hide"))
            page.setInputPatternHidden(value != 0);
        else if (verb == QLatin1String("language"))
            sendLanguageChange(page);
        else
            QFAIL(qPrintable(step));
    }
}

// The page given the scanner and shown at a size that holds its table, plot and region pages.
bool showOn(AreaEditionWidget &page, InformedSensor &sensor)
{
    // The sensor comes first because it sets the rows that the selection then refers to. Tests
    // that look for a RegionView or press keys in it need the page on screen, as a hidden page has
    // no region views yet. The result tells whether the window really appeared, and callers verify
    // it before they touch any widget.
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    page.resize(1400, 800);
    page.show();
    return QTest::qWaitForWindowExposed(&page);
}

// The page shown on the scanner, with area 1 drawn at 1500 mm from step 100 to step 900 and
// copied.
void showWithAreaOneCopied(AreaEditionWidget &page, InformedSensor &sensor)
{
    // A failing check in here returns from this helper and not from the test that called it, so
    // callers ask QTest::currentTestFailed() right after the call.
    QVERIFY(showOn(page, sensor));
    AreaTableModel *model = page.areaModel();
    drawArea(*model->localArea(1), 0, 100, 900, 1500);
    QCOMPARE(model->localArea(1)->regionObjectAt(0)->points().at(500).distance, 1500);
    // copyArea() acts on the current area, so row 1 has to be selected before the copy. Step 500
    // lies inside the outline from 100 to 900, and its distance of 1500 is what the paste tests
    // look for in their target.
    page.areaTable()->setCurrentSelectedIndex(1);
    page.copyArea();
    QVERIFY(!model->isCopyBufferEmpty());
}

// The page of the model and version with that profile's area editor section applied.
void applyShippedSection(AreaEditionWidget &page, SensorTypeInformation::SensorModel model, int version)
{
    // The manager has to be switched first, because settingEditionModel() then gives the blocks of
    // the newly chosen profile. The switch outlasts the page, so callers put RV version 7 back
    // with a scope guard. Blocks for other widgets are skipped by their widget_name.
    PluginsManager::instance()->setModelAndVersion(model, version);
    page.setVersionType(version, model);
    for (const QJsonValue &block : PluginsManager::instance()->settingEditionModel()) {
        if (block.toObject().value(QStringLiteral("widget_name")).toString() == QLatin1String("area_edition"))
            page.applyEditionModel(block.toObject());
    }
}

// The settings view of the region on the regions page's current page.
RegionView *shownRegionView(AreaEditionWidget &page)
{
    // A widget counts as visible only if all its ancestors are shown, so on a page that is not
    // shown this gives a null pointer. The enabled check leaves out the views of a locked area.
    // Callers therefore verify the result before using it.
    for (RegionView *view : page.regionsPage()->findChildren<RegionView *>()) {
        if (view->isVisible() && view->isEnabled())
            return view;
    }
    return nullptr;
}

QComboBox *minDetectionBox(RegionView &view)
{
    // The lookup goes by the object name of the surrounding widget and then takes the first combo
    // box inside it. The result is null if either is missing, and the caller checks that.
    auto *holder = view.findChild<QWidget *>(QStringLiteral("areaMinDetectionSettingWidget"));
    return holder ? holder->findChild<QComboBox *>() : nullptr;
}

// The combo box of a delay ("OnDelay", "OffDelay") on a region's settings page.
QComboBox *delayBox(RegionView &view, const char *name)
{
    auto *parameters = view.findChild<RegionParametersView *>();
    if (!parameters)
        return nullptr;
    // The delay fields are found by parameter name through the container's records. Records
    // without a field widget are skipped, and an unknown name gives a null pointer.
    for (const ParameterRecord &record : parameters->container()->parameterRecords()) {
        if (record.name == name && record.field)
            return record.field->findChild<QComboBox *>();
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// fills the table for the slot of the same name. Pages and sensors are local to the tests, so the
// only state that passes from one test to the next is the model and version in PluginsManager.
// initTestCase() sets these to RV version 7, and tests that change them restore that pair.
class TestAreaEditionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void applyEditionModel_data();
    void applyEditionModel();
    void resolutionByScript();
    void readOut_data();
    void readOut();
    void attachingTheSensor();
    void undoWaitsForTeaching();
    void teachingLandsInTheAreaItRanOn();
    void filterAndWidthEditsAreOneUndoStep_data();
    void filterAndWidthEditsAreOneUndoStep();
    void compatibleDelayEditIsOneUndoStep_data();
    void compatibleDelayEditIsOneUndoStep();
    void compatibleModeSwitchIsOneUndoStep_data();
    void compatibleModeSwitchIsOneUndoStep();
    void typedCountKeepsTheStepGrid();
    void handleClickKeepsRedo_data();
    void handleClickKeepsRedo();
    void handleDragUnderAnotherOutlineDrawsNothing_data();
    void handleDragUnderAnotherOutlineDrawsNothing();
    void undoAfterLaserOffKeepsTheAreaEnabled();
    void laserOffAreaStaysLocked();
    void areasValid();
    void pasteCsvTargets_data();
    void pasteCsvTargets();
    void areaSelection();
    void pasteTakesTheTableResolution();
    void pasteTakesTheTableLayout_data();
    void pasteTakesTheTableLayout();
    void hiddenSelectionShownLater();
    void hiddenSelectionBindsMutingRegions();
    void hiddenSelectionAskedFor();
    void goneParts();
    void loadsDoNotNest();
    void destroyedWhileLoading();
    void areaContentsLoadAsTheTableText_data();
    void areaContentsLoadAsTheTableText();
    void areaContentsFollowARunningLoad();
    void shownPage();
    void shippedProfiles();
    void maximumOfOtherModels_data();
    void maximumOfOtherModels();
    void sharedRegionBudget();
    void mutingLowersTheCount();
    void typedCount();
    void regionCaps();
    void referenceMonitoring();
    void referenceRowShowsTheRegionTheScannerIsGiven_data();
    void referenceRowShowsTheRegionTheScannerIsGiven();
    void responseTimeWarning_data();
    void responseTimeWarning();
    void compatibleModeDelays();
    void laserOffDefaults();
    void resetWithSensor();
    void rebuildKeepsTheHistoriesOfSingleSteps_data();
    void rebuildKeepsTheHistoriesOfSingleSteps();
    void basePattern_data();
    void basePattern();
    void fixedPattern_data();
    void fixedPattern();
    void patternRowLayout();
    void patternFollowsALowerCount_data();
    void patternFollowsALowerCount();
    void patternRowMatchesAFreshDrawing_data();
    void patternRowMatchesAFreshDrawing();
    void notEditableRemovesWhatTheStripShows_data();
    void notEditableRemovesWhatTheStripShows();
};

void TestAreaEditionWidget::initTestCase()
{
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
}

void TestAreaEditionWidget::cleanupTestCase()
{
    PluginsManager::destroyInstance();
}

void TestAreaEditionWidget::applyEditionModel_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("switches");
    QTest::addColumn<bool>("script");
    QTest::addColumn<QList<int>>("laserOff");

    QTest::newRow("every key") << QByteArray(R"({"resolution": {"isCheck": true, "function": "function(n){ return 1; }"},
        "scanSkipComboBoxVisible": true, "masterSlaveResponceTimeWarningTextVisible": true,
        "regionAddButtonVisible": true, "areaCountComboBoxVisible": true, "RainFilterVisible": true,
        "noLaserDefaultParams": {"onDelay": 20, "offDelay": 8, "minDetection": 3}})")
                               << true << true << QList<int>{20, 8, 3};
    // An empty profile switches everything off and gives the defaults for a laser-off area: on
    // delay 10, off delay 4 and minimum detection 0.
    QTest::newRow("no key") << QByteArray("{}") << false << false << QList<int>{10, 4, 0};
    // Values of another JSON type count as missing. The string "true", the number 1, null and a
    // list do not switch anything on, and the delay given as the string "20" leaves the default of
    // 10.
    QTest::newRow("other types") << QByteArray(R"({"resolution": {"isCheck": "true", "function": 5},
        "scanSkipComboBoxVisible": 1, "masterSlaveResponceTimeWarningTextVisible": "true",
        "regionAddButtonVisible": null, "areaCountComboBoxVisible": [true],
        "noLaserDefaultParams": {"onDelay": "20", "offDelay": true}})")
                                 << false << false << QList<int>{10, 4, 0};
    // The three laser-off values fall back one by one: here the off delay is 7 as given, while the
    // on delay and the detection width take their defaults.
    QTest::newRow("some laser-off values") << QByteArray(R"({"noLaserDefaultParams": {"offDelay": 7}})") << false
                                           << false << QList<int>{10, 7, 0};
}

void TestAreaEditionWidget::applyEditionModel()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, switches);
    QFETCH(bool, script);
    QFETCH(QList<int>, laserOff);

    AreaEditionWidget page;
    // Everything on first: the profile under test must set back what it does not give.
    page.applyEditionModel(profile(R"({"resolution": {"isCheck": true, "function": "f"},
        "scanSkipComboBoxVisible": true, "masterSlaveResponceTimeWarningTextVisible": true,
        "regionAddButtonVisible": true, "areaCountComboBoxVisible": true,
        "noLaserDefaultParams": {"onDelay": 30, "offDelay": 30, "minDetection": 2}})"));
    page.applyEditionModel(QJsonDocument::fromJson(json).object());

    QCOMPARE(page.isResolutionByScript(), script);
    QCOMPARE(!page.resolutionScript().isEmpty(), script);
    QCOMPARE(page.isResponseTimeWarningAllowed(), switches);
    // The page is not shown, so isVisible() would be false for each of these widgets whatever the
    // profile says. isHidden() tells whether the widget itself was hidden, which is what the
    // profile decides.
    QCOMPARE(!page.regionsPage()->findChild<QWidget *>(QStringLiteral("scanSkipWidget"))->isHidden(), switches);
    QCOMPARE(!page.regionsPage()->findChild<QWidget *>(QStringLiteral("regionWidget"))->isHidden(), switches);
    QCOMPARE(!page.findChild<QWidget *>(QStringLiteral("activeAreasWidget"))->isHidden(), switches);
    QCOMPARE((QList<int>{page.laserOffOnDelay(), page.laserOffOffDelay(), page.laserOffMinDetectionWidth()}),
             laserOff);
}

void TestAreaEditionWidget::resolutionByScript()
{
    AreaEditionWidget page;
    // Without a script the page answers 0 for any count, so a caller needs no check of its own for
    // that.
    QCOMPARE(page.resolutionForAreaCount(100), 0);
    page.applyEditionModel(profile(R"({"resolution": {"isCheck": true,
        "function": "function(n){ return n > 64 ? 2.7 : 1; }"}})"));
    // The script's answer is cut to a whole number: 2.7 becomes 2, where rounding would give 3.
    // The two counts lie on either side of the script's limit, so 100 takes the first branch and
    // 10 the second.
    QCOMPARE(page.resolutionForAreaCount(100), 2);
    QCOMPARE(page.resolutionForAreaCount(10), 1);
    // Setting the count asks the script again and hands its answer to the model. 100 areas get
    // resolution 2 and 101 rows, row 0 included, and going back to 3 areas brings back resolution
    // 1 with 4 rows.
    page.setAreaCount(100);
    QCOMPARE(page.areaModel()->resolution(), 2);
    QCOMPARE(page.areaModel()->rowCount(), 101);
    page.setAreaCount(3);
    QCOMPARE(page.areaModel()->resolution(), 1);
    QCOMPARE(page.areaModel()->rowCount(), 4);
}

void TestAreaEditionWidget::readOut_data()
{
    QTest::addColumn<QPointF>("user");
    QTest::addColumn<bool>("validConverter");
    QTest::addColumn<QStringList>("texts");

    // The expected step is the number of whole quarter degrees counted from -45 degrees, plus one.
    // Straight ahead is (90 + 45) x 4 = 540, the front step, and is shown as 541. For 30.12 and
    // 30.13 degrees the products are 300.48 and 300.52, both shown as 301, and for -0.2 degrees
    // 179.2 becomes 180.
    QTest::newRow("ahead") << QPointF(0, 1000) << true
                           << QStringList{QStringLiteral("X : 0[mm]"), QStringLiteral("Y : 1000[mm]"),
                                          QStringLiteral("Radius : 1000[mm]"), QStringLiteral("Angle : 90[deg]"),
                                          QStringLiteral("Step : 541")};
    // Only the step depends on the converter. Position, radius and angle are still shown, and the
    // step reads -1.
    QTest::newRow("invalid converter") << QPointF(0, 1000) << false
                                       << QStringList{QStringLiteral("X : 0[mm]"), QStringLiteral("Y : 1000[mm]"),
                                                      QStringLiteral("Radius : 1000[mm]"),
                                                      QStringLiteral("Angle : 90[deg]"), QStringLiteral("Step : -1")};
    const auto at = [](double degrees, double radius) {
        return QPointF(radius * std::cos(qDegreesToRadians(degrees)), radius * std::sin(qDegreesToRadians(degrees)));
    };
    // The angle is rounded to the nearest quarter degree. 30.13 / 0.25 = 120.52 goes up to 121
    // quarters, which is 30.25, while 30.12 / 0.25 = 120.48 in the next row goes down to 120
    // quarters, which is 30.
    QTest::newRow("angle up") << at(30.13, 2000) << true
                              << QStringList{QStringLiteral("X : 1730[mm]"), QStringLiteral("Y : 1004[mm]"),
                                             QStringLiteral("Radius : 2000[mm]"), QStringLiteral("Angle : 30.25[deg]"),
                                             QStringLiteral("Step : 301")};
    QTest::newRow("angle down") << at(30.12, 2000) << true
                                << QStringList{QStringLiteral("X : 1730[mm]"), QStringLiteral("Y : 1004[mm]"),
                                               QStringLiteral("Radius : 2000[mm]"), QStringLiteral("Angle : 30[deg]"),
                                               QStringLiteral("Step : 301")};
    // Rounding has to work below zero as well: -0.2 / 0.25 = -0.8 goes to -1 quarter, which is
    // -0.25 degrees. Y is 1500 x sin(-0.2 degrees) = -5.2 and is shown as -5.
    QTest::newRow("below zero") << at(-0.2, 1500) << true
                                << QStringList{QStringLiteral("X : 1500[mm]"), QStringLiteral("Y : -5[mm]"),
                                               QStringLiteral("Radius : 1500[mm]"),
                                               QStringLiteral("Angle : -0.25[deg]"), QStringLiteral("Step : 180")};
}

void TestAreaEditionWidget::readOut()
{
    QFETCH(QPointF, user);
    QFETCH(bool, validConverter);
    QFETCH(QStringList, texts);

    InformedSensor sensor(4, 3, 5000);
    if (!validConverter) {
        sensor.plxInformation()->setValue(QStringLiteral("num_steps"), QStringLiteral("0"));
        sensor.plxInformation()->setValue(QStringLiteral("front_step"), QStringLiteral("0"));
    }
    // The changed values go in before the converter is refreshed, and the check below makes sure
    // it has the state the row asks for before the page is given the sensor. Without that check
    // the row with the invalid converter could pass for another reason.
    sensor.refreshConverter();
    QCOMPARE(sensor.converter().isValid(), validConverter);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    // The signal is emitted by hand, so no real mouse movement and no visible window are needed.
    // It carries scene coordinates, while the expected texts are in user coordinates: the test
    // therefore covers the page's way back from the scene to millimetres as well.
    const QPointF canvas = userToScene(user);
    emit page.plotForm()->plotMouseMoved(canvas, canvas);

    const QStringList shown = {labelText(page.plotForm(), "x_mm"), labelText(page.plotForm(), "y_mm"),
                               labelText(page.plotForm(), "radius_mm"), labelText(page.plotForm(), "angle_deg"),
                               labelText(page.plotForm(), "step")};
    QCOMPARE(shown, texts);
}

void TestAreaEditionWidget::attachingTheSensor()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    // Four areas give five rows because row 0 is the reference area. The region count per area is
    // taken over without such an extra.
    QCOMPARE(page.areaModel()->rowCount(), 5);
    QCOMPARE(page.areaModel()->regionCount(), 3);
    QCOMPARE(page.areaModel()->localArea(1)->regionCount(AreaObject::AllRegions), 3);
    // How many connections there are after the first call does not matter. The numbers are kept so
    // that the second setSensor() with the same sensor can be shown to add none; a doubled
    // connection would run the page's handlers twice for one signal.
    const int connected = sensor.connectionsOf(SIGNAL(connected()));
    const int ready = sensor.connectionsOf(SIGNAL(allAreasReady(QVector<QSharedPointer<AreaObject>>)));

    // Again with other information: read again and the areas reset, signals not doubled.
    drawArea(*page.areaModel()->localArea(2), 0, 100, 200, 1000);
    sensor.plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("7"));
    sensor.plxInformation()->setValue(QStringLiteral("max_regions"), QStringLiteral("2"));
    page.setSensor(&sensor);
    QCOMPARE(sensor.connectionsOf(SIGNAL(connected())), connected);
    QCOMPARE(sensor.connectionsOf(SIGNAL(allAreasReady(QVector<QSharedPointer<AreaObject>>))), ready);
    QCOMPARE(page.areaModel()->rowCount(), 8);
    QCOMPARE(page.areaModel()->regionCount(), 2);
    // The outline drawn in area 2 before the second call is gone, which shows that the areas were
    // really reset and not just resized from 5 to 8 rows.
    QVERIFY(page.areaModel()->localArea(2)->regionObjectAt(0)->isEmpty());

    // Teaching follows the link.
    DrawToolFrame *tools = page.plotForm()->drawToolFrame();
    auto *teaching = tools->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    QVERIFY(teaching);
    QVERIFY(!teaching->isEnabled());
    emit sensor.connected();
    QVERIFY(teaching->isEnabled());
    emit sensor.disconnected();
    QVERIFY(!teaching->isEnabled());

    // Areas delivered by the scanner start a fresh undo history.
    drawArea(*page.areaModel()->localArea(1), 0, 300, 400, 1500);
    QVERIFY(page.areaModel()->canUndo(1));
    // The list is empty, so the signal brings no area with it. What is seen here is the effect of
    // the delivery on the history alone: the drawing made just before can no longer be undone.
    emit sensor.allAreasReady({});
    QVERIFY(!page.areaModel()->canUndo(1));
}

void TestAreaEditionWidget::undoWaitsForTeaching()
{
    InformedSensor sensor(3, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    // The teaching button is disabled until the sensor reports a connection, so the signal is
    // emitted before the button is used. The drawing that follows gives the page something to
    // undo.
    emit sensor.connected();
    const auto area = page.areaModel()->localArea(1);
    drawArea(*area, 0, 300, 400, 1500);
    QVERIFY(!area->regionObjectAt(0)->isEmpty());

    page.plotForm()->setTeachingButtonClicked(true);
    QVERIFY(page.plotForm()->isTeachingButtonChecked());
    // While the teaching button is checked, page.undo() leaves the outline in place. After the
    // button is released the same call removes it, so it was the button that held the first call
    // back and not an empty history. The second half shows the same for redo.
    page.undo();
    QVERIFY(!area->regionObjectAt(0)->isEmpty());
    page.plotForm()->setTeachingButtonClicked(false);
    page.undo();
    QVERIFY(area->regionObjectAt(0)->isEmpty());
    page.plotForm()->setTeachingButtonClicked(true);
    page.redo();
    QVERIFY(area->regionObjectAt(0)->isEmpty());
    page.plotForm()->setTeachingButtonClicked(false);
    page.redo();
    QVERIFY(!area->regionObjectAt(0)->isEmpty());
}

void TestAreaEditionWidget::filterAndWidthEditsAreOneUndoStep_data()
{
    // The column filterFirst gives the state of the filter before the edit under test. Together
    // with the kind of edit this covers four cases: the filter switched on, switched off, and the
    // width changed with the filter off and with it on.
    QTest::addColumn<bool>("filterFirst");
    QTest::addColumn<QString>("edit");
    QTest::newRow("filter switched on") << false << QStringLiteral("filter");
    QTest::newRow("filter switched off") << true << QStringLiteral("filter");
    QTest::newRow("width, filter off") << false << QStringLiteral("width");
    QTest::newRow("width, filter on") << true << QStringLiteral("width");
}

// Switching the rain / dust filter or choosing another minimum detection width on a protection
// region's page, which the area's warning regions follow, is one step of the area's history:
// one undo brings back the area as it was, one redo the area as the edit left it, and the area
// table sees the area changed.
void TestAreaEditionWidget::filterAndWidthEditsAreOneUndoStep()
{
    QFETCH(bool, filterFirst);
    QFETCH(QString, edit);

    // The guard also runs when a failing check leaves the test early. Without it the tests that
    // follow would start with the RVA profile in the shared manager.
    const auto restore = qScopeGuard([] { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7); });
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    applyShippedSection(page, SensorTypeInformation::RVA, 2);
    QVERIFY(showOn(page, sensor));
    page.areaTable()->setCurrentSelectedIndex(1);
    AreaTableModel *model = page.areaModel();
    const QSharedPointer<AreaObject> area = model->localArea(1);
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 1);
    QVERIFY(area->regionCount(RegionType::WarningRegion) >= 1);

    RegionView *view = shownRegionView(page);
    QVERIFY(view);
    // The view on show has to be the one of the protection region: the edit is made there, and the
    // warning regions are expected to follow it.
    QCOMPARE(view->region(), area->findRegionObject(RegionType::ProtectionRegion, 0));
    auto *filter = view->findChild<QCheckBox *>(QStringLiteral("rainFilterCheckBox"));
    QVERIFY(filter && filter->isVisible());
    // The click goes to the left edge at half height, where the check box has its indicator. The
    // middle of a check box stretched wider than its text may lie outside the part that reacts to
    // a click.
    if (filterFirst)
        QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(5, filter->height() / 2));
    // The click that prepares the filter leaves a change mark and a step in the history. Both are
    // cleared before the content is noted, so that what is found after the edit comes from that
    // edit alone.
    model->cleanAreas();
    model->resetUndoState();
    QVERIFY(!model->isAreaDirty(1));
    const QString before = area->content();

    if (edit == QLatin1String("filter")) {
        QTest::mouseClick(filter, Qt::LeftButton, {}, QPoint(5, filter->height() / 2));
        QCOMPARE(filter->isChecked(), !filterFirst);
    } else {
        QComboBox *width = minDetectionBox(*view);
        QVERIFY(width && width->isVisible());
        const int chosen = width->currentIndex();
        // The key press changes the combo box as a user would, so the page's own handling of a
        // user's choice runs. There has to be an entry after the current one; the index check
        // below would fail if there were none.
        width->setFocus();
        QTest::keyClick(width, Qt::Key_Down);
        QCOMPARE(width->currentIndex(), chosen + 1);
    }
    const QString after = area->content();
    QVERIFY(after != before);
    // Every warning region follows the protection region's filter, and the width chosen.
    const RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    // The filter is compared in all four cases, because the warning regions have to agree with the
    // protection region after a width edit too. The width is compared only when the width was
    // edited.
    for (int id = 0; id < area->regionCount(RegionType::WarningRegion); ++id) {
        const RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, id);
        QCOMPARE(warning->isRainFilterEnabled(), protection->isRainFilterEnabled());
        if (edit == QLatin1String("width"))
            QCOMPARE(warning->minDetectionWidth(), protection->minDetectionWidth());
    }
    QVERIFY(model->isAreaDirty(1));

    // After a single undo the content is back and nothing more can be undone. If the change of the
    // protection region and those of the warning regions were separate steps, the content would
    // still differ here or canUndo() would stay true.
    QVERIFY(model->canUndo(1));
    page.undo();
    QCOMPARE(area->content(), before);
    QVERIFY(!model->canUndo(1));
    QVERIFY(model->canRedo(1));
    page.redo();
    QCOMPARE(area->content(), after);
    QVERIFY(!model->canRedo(1));
}

void TestAreaEditionWidget::compatibleModeSwitchIsOneUndoStep_data()
{
    QTest::addColumn<bool>("onDiffers");
    QTest::addColumn<bool>("offDiffers");
    // The fourth combination, with no delay differing, is left out: switching the mode would then
    // change nothing and there would be no step to undo.
    QTest::newRow("on delays differ") << true << false;
    QTest::newRow("off delays differ") << false << true;
    QTest::newRow("both delays differ") << true << true;
}

// Switching compatible mode on gives the warning regions of every area the delays of the area's
// protection region: in each area that is one step of its history, so that one undo brings back
// the warning delays as they were, never some warning regions or delays taken over and others not.
void TestAreaEditionWidget::compatibleModeSwitchIsOneUndoStep()
{
    QFETCH(bool, onDiffers);
    QFETCH(bool, offDiffers);

    const auto restore = qScopeGuard([] { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7); });
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    applyShippedSection(page, SensorTypeInformation::RVA, 1);
    QVERIFY(showOn(page, sensor));
    page.areaTable()->setCurrentSelectedIndex(1);
    AreaTableModel *model = page.areaModel();
    const QVector<int> rows = {1, 2};
    for (int row : rows) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        QVERIFY(area);
        QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
        const RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        // Delays of the warning regions' own, each one the list offers.
        for (int id = 0; id < 2; ++id) {
            const QSharedPointer<AbstractRegionObject> warning = area->findRegion(RegionType::WarningRegion, id);
            QVERIFY(warning);
            // The offsets keep the warning regions apart from the protection region and from each
            // other. In row 1 the on delays are 4 and 5 above the protection's and in row 2 they
            // are 5 and 6 above; the off delays are 6 and 7 above, then 7 and 8. The setters
            // report whether they took the value, and a refusal would leave nothing for the mode
            // to change.
            if (onDiffers)
                QVERIFY(warning->setOnDelay(protection->onDelay() + 3 + id + row));
            if (offDiffers)
                QVERIFY(warning->setOffDelay(protection->offDelay() + 5 + id + row));
        }
    }
    // Setting up the delays has written steps of its own into the histories. They are removed
    // here, so that one undo later leads exactly to the content noted next.
    model->resetUndoState();
    QStringList before;
    for (int row : rows)
        before << model->localAreaContent(row);

    page.setMSRVCompatibleModeEnabled(true);

    QStringList after;
    for (int row : rows) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        const RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
        for (int id = 0; id < 2; ++id) {
            const RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, id);
            QCOMPARE(warning->onDelay(), protection->onDelay());
            QCOMPARE(warning->offDelay(), protection->offDelay());
        }
        after << area->content();
        // Each of the two areas has to differ from its earlier content. Otherwise the undo below
        // would succeed without having anything to bring back.
        QVERIFY(after.last() != before.at(rows.indexOf(row)));
    }

    // page.undo() and page.redo() act on the current area, so the row is selected first. Going
    // through both rows shows that one switch of the mode gives each area a step of its own, and
    // that undoing it in area 1 leaves the step in area 2 waiting.
    for (int i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        page.areaTable()->setCurrentSelectedIndex(row);
        QVERIFY(model->canUndo(row));
        page.undo();
        QCOMPARE(model->localAreaContent(row), before.at(i));
        QVERIFY(!model->canUndo(row));
        QVERIFY(model->canRedo(row));
        page.redo();
        QCOMPARE(model->localAreaContent(row), after.at(i));
        QVERIFY(!model->canRedo(row));
    }
}

void TestAreaEditionWidget::compatibleDelayEditIsOneUndoStep_data()
{
    QTest::addColumn<QByteArray>("delay");
    QTest::newRow("on delay") << QByteArray("OnDelay");
    QTest::newRow("off delay") << QByteArray("OffDelay");
}

// In compatible mode the warning regions take over a delay chosen on the protection region's
// page: the choice is one step of the area's history, so that one undo brings back every region
// with its former delay and one redo the choice, never a protection delay beside warning delays
// that differ from it.
void TestAreaEditionWidget::compatibleDelayEditIsOneUndoStep()
{
    QFETCH(QByteArray, delay);

    // The delay lists have texts in the application's languages.
    const QLocale previousLocale;
    // The former default locale is copied above, before it is replaced here. The page is made
    // later, so its delay lists are filled under the English locale. Both guards are declared
    // before the page and are therefore run after it has been destroyed.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restoreLocale = qScopeGuard([previousLocale] { QLocale::setDefault(previousLocale); });
    const auto restore = qScopeGuard([] { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7); });
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    applyShippedSection(page, SensorTypeInformation::RVA, 1);
    QVERIFY(showOn(page, sensor));
    // The mode is switched on before the histories are reset. Its own step is then gone, and the
    // first undo takes back the choice of the delay instead of the mode's takeover.
    page.setMSRVCompatibleModeEnabled(true);
    page.areaTable()->setCurrentSelectedIndex(1);
    AreaTableModel *model = page.areaModel();
    const QSharedPointer<AreaObject> area = model->localArea(1);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
    model->resetUndoState();
    // The contents of rows 0 and 2 are noted as well, since the edit in area 1 and its undo must
    // leave the other areas as they are.
    const QStringList before = {model->localAreaContent(0), model->localAreaContent(1), model->localAreaContent(2)};

    RegionView *view = shownRegionView(page);
    QVERIFY(view);
    QCOMPARE(view->region(), area->findRegionObject(RegionType::ProtectionRegion, 0));
    QComboBox *box = delayBox(*view, delay.constData());
    QVERIFY(box && box->isVisible() && box->count() > 1);
    const int chosen = box->currentIndex();
    box->setFocus();
    // The key moves to the next entry, or to the previous one if the last is already chosen. A
    // list with one entry would leave no other choice, hence the check for a count above 1.
    QTest::keyClick(box, chosen + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(box->currentIndex() != chosen);

    const auto delayOf = [&delay](const RegionObject *region) {
        return delay == "OnDelay" ? region->onDelay() : region->offDelay();
    };
    const RegionObject *protection = area->findRegionObject(RegionType::ProtectionRegion, 0);
    for (int id = 0; id < 2; ++id)
        QCOMPARE(delayOf(area->findRegionObject(RegionType::WarningRegion, id)), delayOf(protection));
    const QString after = area->content();
    QVERIFY(after != before.at(1));

    QVERIFY(model->canUndo(1));
    page.undo();
    QCOMPARE(area->content(), before.at(1));
    QVERIFY(!model->canUndo(1));
    // The undo has to reach the widget as well as the model: the combo box shows the former choice
    // again.
    QCOMPARE(delayBox(*view, delay.constData())->currentIndex(), chosen);
    QCOMPARE(model->localAreaContent(0), before.at(0));
    QCOMPARE(model->localAreaContent(2), before.at(2));
    page.redo();
    QCOMPARE(area->content(), after);
    QVERIFY(!model->canRedo(1));
}

// On the MZC more than 64 areas halve the step grid of every area. A count typed on the page
// that changes the grid is out of undo's reach: undo in an area never takes it back to the
// old grid, nor to a part of it, beside the other areas on the new one; the edits made
// afterwards are undone and redone as before.
void TestAreaEditionWidget::typedCountKeepsTheStepGrid()
{
    const auto restore = qScopeGuard([] { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7); });
    // One region an area is enough here, and 70 areas leave room for the count of 66 typed below.
    InformedSensor sensor(70, 1, 6000);
    AreaEditionWidget page;
    applyShippedSection(page, SensorTypeInformation::MZC, 1);
    QVERIFY(showOn(page, sensor));
    QSpinBox *box = countBox(page);
    QVERIFY(box && box->isVisible());
    // Selecting the whole text first makes the typed digits replace the old number instead of
    // being added to it. Return then ends the edit, which is when the page takes the count.
    const auto typeCount = [box](const QString &count) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, count);
        QTest::keyClick(box, Qt::Key_Return);
    };
    typeCount(QStringLiteral("10"));
    AreaTableModel *model = page.areaModel();
    QCOMPARE(model->rowCount(), 11);
    page.areaTable()->setCurrentSelectedIndex(2);
    const QSharedPointer<AreaObject> area = model->localArea(2);
    const QSharedPointer<AreaObject> other = model->localArea(3);
    // Area 3 is kept beside area 2 as the measure of what the grid should be. A full grid has 1081
    // steps; halving keeps the steps 0, 2, 4 up to 1080, which are 541.
    QCOMPARE(area->stepsCount(), 1081.0);
    model->resetUndoState();
    // The drawing puts a step on the full grid into the history. It is the step that undo would go
    // back to if the change of the grid had left it there.
    drawArea(*area, 0, 100, 500, 1500);
    QVERIFY(model->canUndo(2));

    typeCount(QStringLiteral("66"));
    QCOMPARE(model->rowCount(), 67);
    QCOMPARE(other->stepsCount(), 541.0);
    QCOMPARE(area->stepsCount(), 541.0);
    const QString halved = area->content();

    // This undo must do nothing. The content stays as it was after the halving, the grid stays
    // equal to that of area 3, and nothing is left to undo.
    page.undo();
    QCOMPARE(area->content(), halved);
    QCOMPARE(area->totalSteps(), other->totalSteps());
    QCOMPARE(area->stepsCount(), other->stepsCount());
    QCOMPARE(area->stepsFactor(), other->stepsFactor());
    QVERIFY(!model->canUndo(2));

    // The steps now count on the half grid, whose last index is 540, so 200 to 300 covers the
    // directions of the full steps 400 to 600. The edit shows that undo and redo work again from
    // the new grid on.
    drawArea(*area, 0, 200, 300, 2500);
    const QString edited = area->content();
    QVERIFY(edited != halved);
    page.undo();
    QCOMPARE(area->content(), halved);
    page.redo();
    QCOMPARE(area->content(), edited);
}

void TestAreaEditionWidget::handleClickKeepsRedo_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::newRow("outline drawn") << false;
    QTest::newRow("outline cleared") << true;
}

// After an undo, clicking a control point of the outline without moving it changes nothing:
// redo still brings back the edit undone.
void TestAreaEditionWidget::handleClickKeepsRedo()
{
    QFETCH(bool, cleared);

    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    QVERIFY(showOn(page, sensor));
    AreaTableModel *model = page.areaModel();
    const QSharedPointer<AreaObject> area = model->localArea(1);
    drawArea(*area, 0, 200, 800, 1500);
    page.areaTable()->setCurrentSelectedIndex(1);
    // The drawing above belongs to the starting state and not to the history, so it is cut off
    // here. The undo below then goes back to exactly this outline.
    model->resetUndoState();
    const QString before = area->content();

    // The two cases leave different things to redo: an outline that was cleared, or one with a
    // part drawn further out. In both the undo brings back the same outline with its control
    // points, which the click needs.
    if (cleared)
        emit page.plotForm()->onRegionDeleted();
    else
        drawArea(*area, 0, 400, 600, 2500);
    const QString after = area->content();
    QVERIFY(after != before);
    page.undo();
    QCOMPARE(area->content(), before);
    QVERIFY(model->canRedo(1));

    RegionView *view = shownRegionView(page);
    QVERIFY(view);
    QVERIFY(!view->controlItems().isEmpty());
    QGraphicsMovableItem *handle = view->controlItems().first();
    QVERIFY(handle->isVisible());
    GraphicsView *plot = page.plotForm()->plotFrame()->view();
    // The position is translated from the scene to the viewport, and the click goes to the
    // viewport, because that is the widget where a graphics view receives its mouse events.
    QTest::mouseClick(plot->viewport(), Qt::LeftButton, Qt::NoModifier, plot->mapFromScene(handle->scenePos()));
    // A selected handle proves that the click really hit it. Without this check a click beside the
    // handle would let the test pass for nothing.
    QVERIFY(handle->isSelected());
    QCOMPARE(area->content(), before);

    QVERIFY(model->canRedo(1));
    page.redo();
    QCOMPARE(area->content(), after);
}

// Choosing another area while teaching runs ends the teaching: the outline taught goes to the
// region it was taught for, and the region of the area chosen keeps its own.
void TestAreaEditionWidget::teachingLandsInTheAreaItRanOn()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    QVERIFY(showOn(page, sensor));
    AreaTableModel *model = page.areaModel();
    RegionObject *taught = model->localArea(1)->regionObjectAt(0);
    RegionObject *other = model->localArea(2)->regionObjectAt(0);
    drawArea(*model->localArea(1), 0, 200, 800, 1500);
    drawArea(*model->localArea(2), 0, 300, 700, 1800);
    page.areaTable()->setCurrentSelectedIndex(1);
    // Teaching is made available directly, as no connected signal has been sent and the tool
    // button would otherwise be disabled.
    page.setTeachingAvailable(true);
    QTest::mouseClick(page.plotForm()->drawToolFrame()->findChild<QToolButton *>(QStringLiteral("teachingButton")),
                      Qt::LeftButton);
    RegionView *view = shownRegionView(page);
    QVERIFY(view);
    QCOMPARE(view->region(), taught);
    AreaTeachingForm *teaching = view->teachingForm();
    QVERIFY(teaching->isActive());
    QTest::mouseClick(teaching->findChild<QToolButton *>(QStringLiteral("teachingStartButton")), Qt::LeftButton);
    QVERIFY(teaching->isTeaching());
    // Everything 1000 mm away; the offset of 100 mm brings the outline to 900 mm.
    MeasurementResponse scan;
    // The scan has one distance for each of the 1081 steps. It is handed to the page's slot
    // directly, so no scanner and no timer are involved.
    scan.setDistances(QVector<int>(1081, 1000));
    page.measurementReady(SafetyLogData(scan, SafetyData::SafetyOperatingStatus()));
    QCOMPARE(teaching->taughtOutline().size(), 1081);
    const QString otherBefore = other->content();

    // Selecting the other area is all the user does. The teaching has to stop by itself, and its
    // button has to come up again, before anything can be written into area 2.
    page.areaTable()->setCurrentSelectedIndex(2);
    QVERIFY(!teaching->isTeaching());
    QVERIFY(!page.plotForm()->isTeachingButtonChecked());
    QCOMPARE(other->content(), otherBefore);
    // Steps 0 and 1080 lie outside the outline from 200 to 800 that the region had before. Finding
    // 900 there too shows that the taught outline replaced the old one over the whole range and
    // was not merged with it.
    for (int step : {0, 200, 540, 800, 1080})
        QCOMPARE(taught->point(step).distance, 900);
}

void TestAreaEditionWidget::handleDragUnderAnotherOutlineDrawsNothing_data()
{
    QTest::addColumn<QString>("tool");
    // The polyline reports a segment only from its second vertex on: the click after the
    // drag would draw from where the drag ended had the drag placed a vertex.
    QTest::addColumn<bool>("clickAfter");
    QTest::newRow("line") << QStringLiteral("lineButton") << false;
    QTest::newRow("polyline") << QStringLiteral("multiLineButton") << true;
    QTest::newRow("rectangle") << QStringLiteral("squareButton") << false;
    QTest::newRow("circle") << QStringLiteral("circleButton") << false;
}

// A drawing tool stays chosen while the user drags a control point of the protection region,
// which lies under the larger warning region's outline: the drag moves the control point and
// draws nothing.
void TestAreaEditionWidget::handleDragUnderAnotherOutlineDrawsNothing()
{
    QFETCH(QString, tool);
    QFETCH(bool, clickAfter);
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    QVERIFY(showOn(page, sensor));
    AreaTableModel *model = page.areaModel();
    const QSharedPointer<AreaObject> area = model->localArea(1);
    area->setRegionsCount(RegionType::WarningRegion, 1);
    QCOMPARE(area->regionObjectAt(0)->zoneType(), RegionType::ProtectionRegion);
    QCOMPARE(area->regionObjectAt(1)->zoneType(), RegionType::WarningRegion);
    // The warning region is wider and reaches twice as far, so its outline covers the protection
    // region together with its control points.
    drawArea(*area, 0, 200, 800, 1500);
    drawArea(*area, 1, 100, 900, 3000);
    page.areaTable()->setCurrentSelectedIndex(1);
    PlotAreaForm *form = page.plotForm();
    // Zoom and centre are set before any mouse position is worked out, since mapFromScene()
    // depends on both.
    form->setZoomLevel(200);
    form->centerView(QPointF(0, 0));
    model->resetUndoState();
    RegionView *view = shownRegionView(page);
    QVERIFY(view);
    RegionObject *region = view->region();
    QCOMPARE(region, area->regionObjectAt(0));
    QTest::mouseClick(form->findChild<QToolButton *>(tool), Qt::LeftButton);

    GraphicsView *plot = form->plotFrame()->view();
    // The outline from step 200 to step 800 has two vertices, so item 1 is the handle of the one
    // at step 800. The same index is used below to repeat the move on a separate region.
    QGraphicsMovableItem *handle = view->controlItems().at(1);
    QVERIFY(handle && handle->isVisible());
    const QPoint from = plot->mapFromScene(handle->scenePos());
    // The handle is shown under the warning region's outline.
    QGraphicsItem *top = plot->itemAt(from);
    // The topmost item at the handle's place must be something else that cannot be moved.
    // Otherwise the drag would hit the handle directly and the case of a covered handle would not
    // be tested.
    QVERIFY(top && top != handle && !(top->flags() & QGraphicsItem::ItemIsMovable));
    const QPoint to = from + QPoint(-40, -70);
    // The drag target is given in pixels of the viewport. It is carried over to the scene and then
    // to the coordinates of the handle's parent item, which are the ones moveControlPoint() is
    // called with below.
    const QPointF target = handle->parentItem()->mapFromScene(plot->mapToScene(to));
    const QString before = region->content();
    QSignalSpy lines(form, &PlotAreaForm::onLineReady);
    QSignalSpy squares(form, &PlotAreaForm::onSquareReady);
    QSignalSpy circles(form, &PlotAreaForm::onCircleReady);
    CanvasInput::drag(plot->viewport(), from, to);
    if (clickAfter)
        CanvasInput::click(plot->viewport(), plot->mapFromScene(QPointF(2000, -2500)));
    // The three signals through which the plot form reports a drawn shape are counted together.
    // None may have fired, while the region itself must have changed.
    QCOMPARE(lines.count() + squares.count() + circles.count(), 0);
    QVERIFY(region->content() != before);

    // The region is what moving the control point to (a millimetre about) the target gives.
    bool moved = false;
    // Pixels do not fall on whole millimetres, so the end of the drag is known only roughly. The
    // loops try 25 positions, from -2 to 2 around the rounded target in both directions, and stop
    // at the first that fits. Each try starts from the earlier text, so one move does not add to
    // the next. All points are compared, so anything drawn besides the move would match no try.
    for (int dx = -2; dx <= 2 && !moved; ++dx) {
        for (int dy = -2; dy <= 2 && !moved; ++dy) {
            RegionObject expected;
            expected.setContent(before, QStringList());
            expected.selectControlPoint(1);
            expected.moveControlPoint(1, QPointF(std::round(target.x()) + dx, std::round(target.y()) + dy));
            moved = expected.points() == region->points();
        }
    }
    QVERIFY2(moved, "the drag did more than move the control point");
    QCOMPARE(region->controlPointCount(), 2);

    // One step of the history.
    page.undo();
    QCOMPARE(region->content(), before);
}

// An area switched to laser-off and back is a normal area again: undo walks back through its
// history, down to the outline drawn before the switch, without switching the area off, and
// redo brings it back to where it was.
void TestAreaEditionWidget::undoAfterLaserOffKeepsTheAreaEnabled()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    AreaTableModel *model = page.areaModel();
    const QSharedPointer<AreaObject> area = model->localArea(2);
    // The history starts empty at the untouched area. The drawing, the switch to laser-off and the
    // switch back then follow in it, and the walk below has to end at the content noted here.
    model->resetUndoState();
    const QString start = area->content();
    drawArea(*area, 0, 200, 800, 1500);
    const QString drawn = area->content();

    page.setLaserOffArea(true, 2);
    QVERIFY(!area->isEnabled());
    page.setLaserOffArea(false, 2);
    QVERIFY(area->isEnabled());
    const QString back = area->content();
    page.areaTable()->setCurrentSelectedIndex(2);

    QStringList walked;
    // The limit of 50 steps ends the loop if undo should keep being offered without reaching a
    // beginning. The area's enabled state is checked after each step, since a step that restored
    // the laser-off state would switch it off.
    while (model->canUndo(2) && walked.size() < 50) {
        page.undo();
        QVERIFY(area->isEnabled());
        QVERIFY(model->canRedo(2));
        walked << area->content();
    }
    // The outline drawn before the switch has to turn up on the way back, although laser-off
    // removed it from the area. This shows that the history reaches back past the switch.
    QVERIFY(walked.contains(drawn));
    QCOMPARE(area->content(), start);
    while (model->canRedo(2)) {
        page.redo();
        QVERIFY(area->isEnabled());
    }
    QCOMPARE(area->content(), back);
}

void TestAreaEditionWidget::laserOffAreaStaysLocked()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.applyEditionModel(profile(R"({"noLaserDefaultParams": {"onDelay": 12, "offDelay": 6}})"));
    page.setSensor(&sensor);
    drawArea(*page.areaModel()->localArea(2), 0, 300, 400, 1500);
    page.setLaserOffArea(true, 2);
    QCOMPARE(page.noLaserAreaNumber(), 2);
    QVERIFY(page.areaModel()->localArea(2)->regionObjectAt(0)->isEmpty());
    page.areaTable()->setCurrentSelectedIndex(2);

    // Enabling the area actions reaches the menu, but drawing tools and regions page stay locked
    // while the laser-off area is selected. After area 1 is selected, the same call unlocks them.
    page.setAreaActionsEnabled(true);
    QVERIFY(page.areaActionMenu()->actionsEnabled());
    QVERIFY(!page.plotForm()->drawToolFrame()->isEnabled());
    QVERIFY(!page.regionsPage()->isEnabled());

    page.areaTable()->setCurrentSelectedIndex(1);
    page.setAreaActionsEnabled(true);
    QVERIFY(page.plotForm()->drawToolFrame()->isEnabled());
    QVERIFY(page.regionsPage()->isEnabled());
    page.setAreaActionsEnabled(false);
    QVERIFY(!page.areaActionMenu()->actionsEnabled());
    QVERIFY(!page.regionsPage()->isEnabled());
}

void TestAreaEditionWidget::areasValid()
{
    InformedSensor sensor(3, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    AreaTableModel *model = page.areaModel();
    // All regions in all rows, the reference row included, get a wide outline first. The page then
    // starts out valid, and a later failure can only come from the change made just before it.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int r = 0; r < model->localArea(row)->size(); ++r)
            drawArea(*model->localArea(row), r, 100, 900, 2000);
    }
    QVERIFY(page.areasValid());
    // One lone step: no protection region can be that narrow.
    const auto spike = [&page](int row) {
        // The old outline has to be cleared first, because drawArea() writes only the steps in its
        // range. Without this the outline from 100 to 900 would remain and the region would not be
        // narrow.
        page.areaModel()->localArea(row)->regionObjectAt(0)->clearPoints();
        drawArea(*page.areaModel()->localArea(row), 0, 500, 500, 2000);
    };
    spike(2);
    QVERIFY(!page.areaModel()->localArea(2)->isValid());
    QVERIFY(!page.areasValid());
    // An area that is switched off is not judged, and neither is the laser-off area below. Setting
    // the laser-off number to -1 means that there is no such area, and area 2 counts as invalid
    // again.
    page.areaModel()->setEnabled(2, false);
    QVERIFY(page.areasValid());
    page.areaModel()->setEnabled(2, true);
    page.areaModel()->setNoLaserAreaNumber(2);
    QVERIFY(page.areasValid());
    page.areaModel()->setNoLaserAreaNumber(-1);
    QVERIFY(!page.areasValid());
    // The reference area in the first row is judged like every other.
    page.areaModel()->setEnabled(2, false);
    QVERIFY(page.areasValid());
    spike(0);
    QVERIFY(!page.areaModel()->localArea(0)->isValid());
    QVERIFY(!page.areasValid());
}

void TestAreaEditionWidget::pasteCsvTargets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    // The second number is the index of the region page that should receive the outline. With
    // three regions in area 1 the protection region is on the last page, index 2. A reference
    // paste goes to page 0 here, as a warning paste does.
    QTest::newRow("protection") << int(RegionType::ProtectionRegion) << 2;
    QTest::newRow("warning") << int(RegionType::WarningRegion) << 0;
    QTest::newRow("reference") << int(RegionType::ReferenceRegion) << 0;
}

void TestAreaEditionWidget::pasteCsvTargets()
{
    QFETCH(int, type);
    QFETCH(int, page);

    InformedSensor sensor(3, 3, 6000);
    AreaEditionWidget editor;
    editor.setSensor(&sensor);
    editor.refreshAreaSelection();
    const auto area = editor.areaModel()->localArea(1);
    QCOMPARE(editor.regionsPage()->area(), area);
    QCOMPARE(editor.regionsPage()->toolBox()->count(), 3);
    // The text has one point a line, x and y separated by a tab: a corner 1000 mm out on both axes
    // and the two ends on the axes.
    editor.pasteCsvContent(QStringLiteral("0\t1000\n1000\t1000\n1000\t0\n"), RegionType::RegionTypeEnum(type), true);
    // For each page being empty must be the same as not being the target, so one check covers both
    // sides. For a protection paste, pages 0 and 1 have to be empty and page 2 filled.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor.regionsPage()->regionView(i)->region()->isEmpty(), i != page);
}

void TestAreaEditionWidget::areaSelection()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    QCOMPARE(page.regionsPage()->area(), page.areaModel()->localArea(1));
    page.areaTable()->setCurrentSelectedIndex(3);
    QCOMPARE(page.regionsPage()->area(), page.areaModel()->localArea(3));
    // The signal names a row one past the last one: with five rows that is row 5. The page has to
    // ignore it and keep showing area 3.
    emit page.areaTable()->currentSelectionChanged(page.areaModel()->rowCount());
    QCOMPARE(page.regionsPage()->area(), page.areaModel()->localArea(3));

    // The window's area actions act on the current area.
    page.copyArea();
    page.areaTable()->setCurrentSelectedIndex(1);
    drawArea(*page.areaModel()->localArea(3), 0, 100, 900, 2500);
    QVERIFY(page.areaModel()->isCopyBufferEmpty() == false);
}

// An area copied before the table changed its step resolution is pasted on the table's grid:
// its outline is carried over to the new grid, and one undo takes the paste back whole.
void TestAreaEditionWidget::pasteTakesTheTableResolution()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    showWithAreaOneCopied(page, sensor);
    // The helper's checks return only from the helper. Going on after a failure would work with a
    // page that was not set up.
    if (QTest::currentTestFailed())
        return;
    AreaTableModel *model = page.areaModel();

    // The resolution changes after the copy was made, so the buffer still holds an area on the
    // full grid of 1081 steps while the table has moved to 541. Area 3, which nobody edits, shows
    // what an area on the new grid looks like.
    page.setResolution(AreaTableItem::HalfResolution);
    const QSharedPointer<AreaObject> untouched = model->localArea(3);
    QCOMPARE(untouched->stepsCount(), 541.0);
    const QSharedPointer<AreaObject> target = model->localArea(2);
    const QString before = target->content();
    model->resetUndoState();

    page.areaTable()->setCurrentSelectedIndex(2);
    page.pasteArea();
    QCOMPARE(target->totalSteps(), untouched->totalSteps());
    QCOMPARE(target->stepsCount(), untouched->stepsCount());
    QCOMPARE(target->stepsFactor(), untouched->stepsFactor());
    RegionObject *pasted = target->regionObjectAt(0);
    QCOMPARE(pasted->points().size(), untouched->regionObjectAt(0)->points().size());
    // Full step 500 lies on half step 250, inside the outline drawn from full step 100 to 900.
    QCOMPARE(pasted->points().at(250).distance, 1500);
    QVERIFY(target->content() != before);

    // The change of the resolution was cleared from the history above, so the single step left is
    // the paste. One undo has to restore content and grid together.
    QVERIFY(model->canUndo(2));
    model->undo(2);
    QCOMPARE(target->content(), before);
    QVERIFY(!model->canUndo(2));
}

void TestAreaEditionWidget::pasteTakesTheTableLayout_data()
{
    QTest::addColumn<bool>("dualProtection");
    QTest::addColumn<bool>("muting");
    QTest::newRow("dual protection switched on") << true << false;
    QTest::newRow("muting switched on") << false << true;
}

// An area copied before dual protection or muting was switched on for every area is pasted
// with them, as every other area stands, and one undo takes the paste back.
void TestAreaEditionWidget::pasteTakesTheTableLayout()
{
    QFETCH(bool, dualProtection);
    QFETCH(bool, muting);

    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    showWithAreaOneCopied(page, sensor);
    if (QTest::currentTestFailed())
        return;
    AreaTableModel *model = page.areaModel();

    if (dualProtection)
        page.setDualProtectionEnabled(true);
    // Muting is switched on for the table and then for the first muting item. As in the resolution
    // test, the copy was made before, and area 3 shows the layout that the paste has to end with.
    if (muting) {
        page.setMutingEnabled(true);
        page.setMutingItemEnabled(0, true);
    }
    const QSharedPointer<AreaObject> untouched = model->localArea(3);
    QCOMPARE(untouched->isDualProtectionEnabled(), dualProtection);
    QCOMPARE(untouched->isMutingEnabled(), muting);
    const QSharedPointer<AreaObject> target = model->localArea(2);
    const QString before = target->content();
    model->resetUndoState();

    page.areaTable()->setCurrentSelectedIndex(2);
    page.pasteArea();
    QCOMPARE(target->isDualProtectionEnabled(), untouched->isDualProtectionEnabled());
    QCOMPARE(target->isMutingEnabled(), untouched->isMutingEnabled());
    for (const int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion), int(RegionType::MutingRegion)})
        QCOMPARE(target->regionCount(kind), untouched->regionCount(kind));
    // Fitting the area to the table's layout must not cost the outline: the distance at step 500
    // is the one drawn before the copy.
    QCOMPARE(target->regionObjectAt(0)->points().at(500).distance, 1500);

    QVERIFY(model->canUndo(2));
    model->undo(2);
    QCOMPARE(target->content(), before);
}

// A page selected while hidden builds no region views; shown, its regions page holds the area
// selected last, with a view for each of that area's regions.
void TestAreaEditionWidget::hiddenSelectionShownLater()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    page.areaTable()->setCurrentSelectedIndex(2);
    page.areaTable()->setCurrentSelectedIndex(3);
    // The selections up to here have changed the current area twice without building any view,
    // which keeps selecting cheap on a hidden page. The views appear once the page is shown, and
    // for area 3 alone.
    QVERIFY(page.findChildren<RegionView *>().isEmpty());

    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *view = page.findChild<AreaView *>();
    QVERIFY(view);
    const QSharedPointer<AreaObject> area = page.areaModel()->localArea(3);
    QCOMPARE(view->area(), area);
    QCOMPARE(view->toolBox()->count(), 3);
    for (int index = 0; index < 3; ++index) {
        RegionObject *shown = view->regionView(index)->region();
        QVERIFY(shown);
        // A region may stand at another index on the page than in the area, so the test looks for
        // the shown region among all positions of the area instead of comparing index by index.
        bool ofArea = false;
        for (int position = 0; position < area->size(); ++position)
            ofArea = ofArea || area->regionObjectAt(position) == shown;
        QVERIFY2(ofArea, qPrintable(QString::number(index)));
    }
}

// What showing an area changes in the area itself is changed when it is selected on a hidden
// page: the muting region of a protection region takes it as its master, with its ranges.
void TestAreaEditionWidget::hiddenSelectionBindsMutingRegions()
{
    auto page = pageWithAreas(SensorTypeInformation::RV, 3, 2, 1);
    page->setMutingEnabled(true);
    page->setMutingItemEnabled(0, true);
    const QSharedPointer<AreaObject> area = page->areaModel()->localArea(2);
    QSharedPointer<AbstractRegionObject> protection;
    // findRegionObject() would give a plain pointer. The loop finds the position of the enabled
    // protection region with id 0, so that regionAt() can give the shared pointer whose ranges are
    // set below.
    for (int position = 0; position < area->size() && !protection; ++position) {
        RegionObject *region = area->regionObjectAt(position);
        if (region && region->isEnabled() && region->zoneType() == RegionType::ProtectionRegion && region->id() == 0)
            protection = area->regionAt(position);
    }
    QVERIFY(protection);
    const QSharedPointer<AbstractRegionObject> muting = area->findRegion(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    // The two ranges are set apart on purpose: if both regions held the same value already, the
    // takeover could not be seen. Selecting the area has to raise the muting region's range from
    // 1500 to 4200.
    protection->setMaxRange(4200);
    muting->setMaxRange(1500);
    QCOMPARE(muting->maxRange(), 1500.0);

    page->areaTable()->setCurrentSelectedIndex(2);
    QCOMPARE(muting->maxRange(), 4200.0);
    QCOMPARE(muting->minRange(), protection->minRange());
    QVERIFY(page->findChildren<RegionView *>().isEmpty());
}

// Asked for while hidden, the regions page holds the area selected last, and a CSV paste lands
// in that area.
void TestAreaEditionWidget::hiddenSelectionAskedFor()
{
    InformedSensor sensor(4, 3, 6000);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    page.areaTable()->setCurrentSelectedIndex(2);
    const QSharedPointer<AreaObject> area = page.areaModel()->localArea(2);
    page.pasteCsvContent(QStringLiteral("0\t1000\n1000\t1000\n1000\t0\n"), RegionType::ProtectionRegion, true);
    QCOMPARE(page.findChild<AreaView *>()->area(), area);
    // Page 2 is the protection region's page in an area with three regions. The loop below makes
    // sure that area 1, which was current before, received nothing.
    QVERIFY(!page.findChild<AreaView *>()->regionView(2)->region()->isEmpty());
    const QSharedPointer<AreaObject> first = page.areaModel()->localArea(1);
    for (int position = 0; position < first->size(); ++position)
        QVERIFY(!first->regionObjectAt(position) || first->regionObjectAt(position)->isEmpty());
    page.areaTable()->setCurrentSelectedIndex(3);
    QCOMPARE(page.regionsPage()->area(), page.areaModel()->localArea(3));
    QCOMPARE(page.regionsPage()->toolBox()->count(), 3);
}

void TestAreaEditionWidget::goneParts()
{
    AreaEditionWidget page;
    // If the zoom level is 50 at this point, it has to come from the plot form itself. That way
    // the 50 expected after the form is gone can be told from a fallback used too early.
    QVERIFY(page.zoomLevel() != 50 || page.plotForm()->zoomLevel() == 50);
    // Deleting a child takes it out of its parent's list of children, so the page does not delete
    // it a second time. From here on each call has to cope with the missing plot form: the zoom
    // level answers 50, and the setters and undo just return.
    delete page.plotForm();
    QCOMPARE(page.zoomLevel(), 50);
    page.setZoomLevel(300);
    page.setPlotEditable(true);
    page.undo();
    // The rotation concerns the plot and the model. With the plot gone the model still has to take
    // its share.
    page.setSensorRotation(90);
    QCOMPARE(page.areaModel()->rotationOffset(), 90.0);
}

void TestAreaEditionWidget::loadsDoNotNest()
{
    AreaEditionWidget page;
    // There is no sensor to give the number of regions, so it is set by hand before the areas are
    // made.
    page.areaModel()->setRegionCount(3);
    page.setAreaCount(2);
    AreaTableModel *model = page.areaModel();
    drawArea(*model->localArea(1), 0, 100, 300, 1200);
    const QString first = model->localContent();
    drawArea(*model->localArea(2), 0, 500, 700, 2200);
    const QString second = model->localContent();
    QVERIFY(first != second);
    model->deleteLocalAreas();

    // The second load arrives while the first lets events run: it follows the first.
    int started = 0;
    // The timer can fire only when events are handled, and the test itself handles none before
    // setAllContent() runs. The count of 1 afterwards thus proves that the second load was asked
    // for in the middle of the first. The final content must be the second text in both copies:
    // the rest of the first load may neither overwrite it nor be mixed with it.
    QTimer::singleShot(0, &page, [&] {
        ++started;
        page.setAllContent(second);
    });
    page.setAllContent(first);
    QCOMPARE(started, 1);
    QCOMPARE(model->localContent(), second);
    QCOMPARE(model->remoteContent(), second);
    QVERIFY(!model->canUndo(1) && !model->canUndo(2));
}

// Text forms handed over one per row load as their whole-table text does: both copies of
// every row, the undo history and the change state alike, over the models, muting and wavy
// outlines.
void TestAreaEditionWidget::areaContentsLoadAsTheTableText_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("wavy");
    QTest::newRow("RV") << int(SensorTypeInformation::RV) << false << false;
    QTest::newRow("RV, muting") << int(SensorTypeInformation::RV) << true << false;
    QTest::newRow("RVA, wavy") << int(SensorTypeInformation::RVA) << false << true;
    QTest::newRow("MZC, wavy with muting") << int(SensorTypeInformation::MZC) << true << true;
}

void TestAreaEditionWidget::areaContentsLoadAsTheTableText()
{
    QFETCH(int, model);
    QFETCH(bool, muting);
    QFETCH(bool, wavy);
    const auto sensorModel = SensorTypeInformation::SensorModel(model);
    constexpr int areas = 6;

    // The areas handed over: two protection regions and a warning region each, with comments,
    // scan skip counts and drawn outlines.
    auto source = pageWithAreas(sensorModel, areas, 2, 1);
    if (muting) {
        source->setMutingEnabled(true);
        source->setMutingItemEnabled(0, true);
    }
    QStringList texts;
    for (int row = 0; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = source->areaModel()->localArea(row);
        if (row > 0) {
            QVERIFY(area->setComment(QStringLiteral("Bay %1").arg(row)));
            // The skip count goes through 1, 2, 0 and then again from the start, so neighbouring
            // rows differ. Row 4 gets 4 % 3 = 1, the value checked after the load.
            area->setScanSkipCount(row % 3);
            for (int position = 0; position < area->regionCount(AreaObject::AllRegions); ++position) {
                if (area->regionObjectAt(position)->zoneType() == RegionType::MutingRegion)
                    continue;
                // Row and position both enter the numbers, so a region loaded into the wrong place
                // is noticed. Row 2, position 1 gets a wave of 1200 + 300 + 700 = 2200 with an
                // amplitude of 380, or a plain outline from step 140 to 890 at 1000 + 200 + 500 =
                // 1700.
                if (wavy)
                    drawWave(*area, position, 1200 + 150 * row + 700 * position, 300 + 40 * row);
                else
                    drawArea(*area, position, 100 + 20 * row, 900 - 10 * position, 1000 + 100 * row + 500 * position);
            }
        }
        texts << area->content();
    }
    QVERIFY(texts.at(3).contains(QLatin1String("Comment=Bay 3")));

    // Two pages set up alike, holding other areas first, load them one way each.
    auto byTable = pageWithAreas(sensorModel, areas, 1, 0);
    auto byRows = pageWithAreas(sensorModel, areas, 1, 0);
    for (AreaEditionWidget *page : {byTable.get(), byRows.get()})
        drawArea(*page->areaModel()->localArea(2), 0, 200, 400, 2500);
    byTable->setAllContent(texts.join(byTable->areaModel()->tableSeparator()));
    byRows->setAreaContents(texts);

    AreaTableModel *expected = byTable->areaModel();
    AreaTableModel *loaded = byRows->areaModel();
    QCOMPARE(loaded->rowCount(), areas + 1);
    QCOMPARE(loaded->rowCount(), expected->rowCount());
    // The page loaded with the table text is the measure for the page loaded row by row. The
    // change marks and the undo state are compared along with the texts, because two loads could
    // give equal texts and still leave different marks.
    for (int row = 0; row <= areas; ++row) {
        QCOMPARE(loaded->localAreaContent(row), expected->localAreaContent(row));
        QCOMPARE(loaded->remoteAreaContent(row), expected->remoteAreaContent(row));
        QCOMPARE(loaded->isAreaChanged(row), expected->isAreaChanged(row));
        QCOMPARE(loaded->isAreaDirty(row), expected->isAreaDirty(row));
        QCOMPARE(loaded->canUndo(row), expected->canUndo(row));
        QVERIFY(!loaded->canUndo(row));
    }
    // What was loaded is the areas handed over, not what the rows held.
    QVERIFY(loaded->localAreaContent(3).contains(QLatin1String("Comment=Bay 3")));
    QCOMPARE(loaded->localArea(4)->scanSkipCount(), 1);
    QCOMPARE(loaded->localArea(2)->regionObjectAt(0)->points(),
             source->areaModel()->localArea(2)->regionObjectAt(0)->points());
    QCOMPARE(loaded->remoteArea(5)->regionObjectAt(1)->points(),
             source->areaModel()->localArea(5)->regionObjectAt(1)->points());
    QCOMPARE(loaded->localArea(1)->isMutingEnabled(), muting);
}

// Text forms handed over while a load lets events run follow that load; an empty text leaves
// its row as it is.
void TestAreaEditionWidget::areaContentsFollowARunningLoad()
{
    AreaEditionWidget page;
    page.areaModel()->setRegionCount(3);
    page.setAreaCount(2);
    AreaTableModel *model = page.areaModel();
    const QString separator = model->tableSeparator();
    drawArea(*model->localArea(1), 0, 100, 300, 1200);
    const QString first = model->localContent();
    const QStringList firstRows = first.split(separator);
    drawArea(*model->localArea(1), 0, 100, 300, 1700);
    drawArea(*model->localArea(2), 0, 500, 700, 2200);
    // The list holds one text a row, and its index is the row number, with the reference area at
    // index 0. Both drawn rows differ from the first text, so a row left over from the first load
    // would be noticed.
    const QStringList second{model->localAreaContent(0), model->localAreaContent(1), model->localAreaContent(2)};
    QCOMPARE(firstRows.size(), 3);
    QVERIFY(firstRows.at(1) != second.at(1) && firstRows.at(2) != second.at(2));
    model->deleteLocalAreas();

    int started = 0;
    QTimer::singleShot(0, &page, [&] {
        ++started;
        page.setAreaContents(second);
    });
    page.setAllContent(first);
    QCOMPARE(started, 1);
    QCOMPARE(model->localContent(), second.join(separator));
    QCOMPARE(model->remoteContent(), second.join(separator));
    QVERIFY(!model->canUndo(1) && !model->canUndo(2));

    // Row 1 keeps its area when its text is empty; row 2 takes the first load's area again.
    page.setAreaContents({QString(), QString(), firstRows.at(2)});
    QCOMPARE(model->localAreaContent(1), second.at(1));
    QCOMPARE(model->remoteAreaContent(1), second.at(1));
    QCOMPARE(model->localAreaContent(2), firstRows.at(2));
    QCOMPARE(model->remoteAreaContent(2), firstRows.at(2));
}

void TestAreaEditionWidget::destroyedWhileLoading()
{
    auto *page = new AreaEditionWidget;
    page->areaModel()->setRegionCount(3);
    page->setAreaCount(2);
    drawArea(*page->areaModel()->localArea(1), 0, 100, 300, 1200);
    const QString text = page->areaModel()->localContent();
    QObject context;
    // The page is deleted from inside its own setAllContent(), while that call handles events. The
    // load has to notice this and return without using any member. The timer hangs on a separate
    // object and not on the page, and the pointer is captured by reference, so the null pointer
    // checked at the end shows that the deletion did happen during the load.
    QTimer::singleShot(0, &context, [&page] {
        delete page;
        page = nullptr;
    });
    page->setAllContent(text);
    QCOMPARE(page, nullptr);
}

void TestAreaEditionWidget::shownPage()
{
    InformedSensor sensor(8, 3, 6000);
    AreaEditionWidget page;
    page.applyEditionModel(profile(R"({"scanSkipComboBoxVisible": true, "areaCountComboBoxVisible": true})"));
    page.setSensor(&sensor);
    page.refreshAreaSelection();
    drawArea(*page.areaModel()->localArea(1), 0, 380, 700, 1800);
    drawArea(*page.areaModel()->localArea(1), 1, 300, 780, 3200);
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setZoomLevel(100);

    // Being visible is not enough for these labels: a layout may squeeze them, so the width is
    // compared with the width the text needs in the label's font.
    for (const char *name : {"activeAreasLabel", "activeAreasUpper"}) {
        const QLabel *label = page.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label && label->isVisible(), name);
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
    }
    QVERIFY(page.regionsPage()->width() >= 320);
    QVERIFY(page.plotForm()->width() >= 500);
    // The picture is written only when the environment variable names a folder. In a normal run
    // the variable is unset, its value is empty and nothing is saved.
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(page.grab().save(folder + QStringLiteral("/areaeditionwidget.png")));
}

void TestAreaEditionWidget::shippedProfiles()
{
    // Every shipped version carries the page's section, and the page takes it as written.
    for (const auto &pair : QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                                    {0, 7}, {0, 8}, {1, 1}, {2, 1}, {2, 2}}) {
        PluginsManager::instance()->setModelAndVersion(pair.first, pair.second);
        const QString name = QStringLiteral("%1/%2").arg(pair.first).arg(pair.second);
        QJsonObject section;
        for (const QJsonValue &block : PluginsManager::instance()->settingEditionModel()) {
            if (block.toObject().value(QStringLiteral("widget_name")).toString() == QLatin1String("area_edition"))
                section = block.toObject();
        }
        QVERIFY2(!section.isEmpty(), qPrintable(name));
        // A key that is missing or has another type is read as false without any message, as the
        // rows of applyEditionModel show. The profile files are therefore checked here for real
        // booleans under the exact spelling.
        for (const char *key : {"scanSkipComboBoxVisible", "masterSlaveResponceTimeWarningTextVisible",
                                "regionAddButtonVisible", "areaCountComboBoxVisible", "RainFilterVisible"})
            QVERIFY2(section.value(QLatin1String(key)).isBool(), qPrintable(name + QLatin1Char(' ') + key));
        AreaEditionWidget page;
        page.applyEditionModel(section);
        // The counts tried below include 64 and 65, the two sides of the limit at which the grid
        // of the MZC changes, as well as the smallest count and 176.
        const bool script = section.value(QStringLiteral("resolution")).toObject().value(QStringLiteral("isCheck")).toBool();
        QCOMPARE(page.isResolutionByScript(), script);
        if (script) {
            // The script answers a resolution type of the model for every count the page allows.
            for (int count : {1, 64, 65, 176}) {
                const int type = page.resolutionForAreaCount(count);
                QVERIFY2(type >= AreaTableItem::FullResolution && type <= AreaTableItem::QuarterResolution,
                         qPrintable(name));
            }
        }
        QCOMPARE(!page.regionsPage()->findChild<QWidget *>(QStringLiteral("regionWidget"))->isHidden(),
                 section.value(QStringLiteral("regionAddButtonVisible")).toBool());
        QCOMPARE((QList<int>{page.laserOffOnDelay(), page.laserOffOffDelay(), page.laserOffMinDetectionWidth()}),
                 (QList<int>{10, 4, 0}));
    }
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7);
}

void TestAreaEditionWidget::maximumOfOtherModels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("protections");
    QTest::newRow("RV, one region") << int(SensorTypeInformation::RV) << 1;
    QTest::newRow("RV, full areas") << int(SensorTypeInformation::RV) << 5;
    QTest::newRow("RVA, full areas") << int(SensorTypeInformation::RVA) << 5;
}

void TestAreaEditionWidget::maximumOfOtherModels()
{
    QFETCH(int, model);
    QFETCH(int, protections);
    auto page = pageWithAreas(SensorTypeInformation::SensorModel(model), 60, protections, 4);
    // The full areas hold 60 x (5 + 4) = 540 regions, far more than 176. For these two models that
    // must not lower anything: the maximum stays 128, the count 60, and the number of regions left
    // still reads 176.
    page->updateRestRegions();
    QCOMPARE(countBox(*page)->maximum(), 128);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("activeAreasUpper"))->text(), QStringLiteral("Max: 128"));
    QCOMPARE(countBox(*page)->value(), 60);
    QCOMPARE(page->regionsPage()->restRegions(), 176);
}

// MZC shares 176 regions among its areas; each area but counts one region less while muting is off.
void TestAreaEditionWidget::sharedRegionBudget()
{
    // 44 areas of 5 regions: 44 x 4 = 176, still allowed.
    auto page = pageWithAreas(SensorTypeInformation::MZC, 44, 3, 2);
    page->updateRestRegions();
    QCOMPARE(countBox(*page)->value(), 44);
    QCOMPARE(page->areaModel()->rowCount(), 45);
    const int before = countBox(*page)->maximum();
    QVERIFY(before >= 44);
    // The number shown as left counts all five regions of an area, without the one that is spared
    // in the limit: 176 - 220 = -44. A negative value is thus normal here and does not mean that
    // the count is over the limit.
    QCOMPARE(page->regionsPage()->restRegions(), 176 - 44 * 5);
    // One region more: the walk stops at area 44, which becomes the maximum.
    page->areaModel()->localArea(44)->setRegionsCount(RegionType::WarningRegion, 3);
    page->updateRestRegions();
    QCOMPARE(countBox(*page)->maximum(), 44);
    QCOMPARE(countBox(*page)->value(), 44);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("activeAreasUpper"))->text(), QStringLiteral("Max: 44"));
    // Few regions: the maximum rises with what is left, the value stays.
    auto small = pageWithAreas(SensorTypeInformation::MZC, 10, 1, 0);
    small->updateRestRegions();
    QCOMPARE(countBox(*small)->value(), 10);
    QCOMPARE(countBox(*small)->maximum(), 176);
    // A limit below the value leaves value and maximum alone.
    auto full = pageWithAreas(SensorTypeInformation::MZC, 40, 3, 2);
    full->updateRestRegions();
    const int fullMaximum = countBox(*full)->maximum();
    QCOMPARE(countBox(*full)->value(), 40);
    QVERIFY(fullMaximum >= 40);
}

void TestAreaEditionWidget::mutingLowersTheCount()
{
    // 40 areas of 5 regions fit with muting off (40 x 4 = 160), not with it on (40 x 5 = 200).
    auto page = pageWithAreas(SensorTypeInformation::MZC, 40, 3, 2);
    page->updateRestRegions();
    QCOMPARE(countBox(*page)->value(), 40);
    // Switching muting on recounts at once: the spin box, the rows of the model and the text
    // beside the box all have to move together. The exact new count is left open, and the test
    // holds only to the agreement and to the sum below.
    page->setMutingEnabled(true);
    const int value = countBox(*page)->value();
    QVERIFY(value < 40);
    QCOMPARE(page->areaModel()->rowCount(), value + 1);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("activeAreasUpper"))->text(),
             QStringLiteral("Max: %1").arg(countBox(*page)->maximum()));
    // Whatever is left, the regions of the remaining areas stay within the budget.
    int regions = 0;
    for (int row = 1; row < page->areaModel()->rowCount(); ++row)
        regions += page->areaModel()->localArea(row)->regionCount(AreaObject::AllRegions);
    QVERIFY2(regions <= 176, qPrintable(QString::number(regions)));
}

// A count typed into the spin box reaches the model when the edit ends.
void TestAreaEditionWidget::typedCount()
{
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    QSpinBox *box = countBox(page);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    // The page is not shown and the box has no focus to lose, so the end of the edit is signalled
    // by hand. The typed 12 areas give 13 rows.
    emit box->editingFinished();
    QCOMPARE(page.areaModel()->rowCount(), 13);
    QCOMPARE(box->maximum(), 128);
}

void TestAreaEditionWidget::regionCaps()
{
    auto page = pageWithAreas(SensorTypeInformation::RV, 3, 2, 1);
    const QSharedPointer<AreaObject> area = page->areaModel()->localArea(2);
    page->setMutingEnabled(true);
    // Six regions of each kind are asked for directly in the model, which does not stop that. The
    // page's own limits come in with updateRestRegions(), which cuts the area back to 5 protection
    // and 4 warning regions. For the muting regions only the upper bound is checked.
    area->setRegionsCount(RegionType::ProtectionRegion, 6);
    area->setRegionsCount(RegionType::MutingRegion, 6);
    area->setRegionsCount(RegionType::WarningRegion, 6);
    page->updateRestRegions();
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 5);
    QVERIFY(area->regionCount(RegionType::MutingRegion) <= 5);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 4);
    QCOMPARE(page->mostProtectionRegions(), 5);
    QCOMPARE(page->mostWarningRegions(), 4);
    // Fewer protections take their muting regions down with them.
    area->setRegionsCount(RegionType::ProtectionRegion, 2);
    page->updateRestRegions();
    QVERIFY(area->regionCount(RegionType::MutingRegion) <= 2);
    QCOMPARE(page->mostProtectionRegions(), 2);
}

void TestAreaEditionWidget::referenceMonitoring()
{
    auto page = pageWithAreas(SensorTypeInformation::RV, 3, 1, 1);
    page->setReferenceMonitorEnabled(true);
    // Switching the reference on also selects its row and makes it the background of the regions
    // page. Switching it off has to leave a row that can be edited, so area 1 becomes current and
    // the background is taken away.
    QCOMPARE(page->areaTable()->currentSelectedIndex(), 0);
    QCOMPARE(page->currentArea(), 0);
    QCOMPARE(page->regionsPage()->backgroundArea(), page->areaModel()->localArea(0).data());
    // The same state again only re-applies row 0.
    page->areaTable()->setCurrentSelectedIndex(2);
    page->setReferenceMonitorEnabled(true);
    QCOMPARE(page->areaTable()->currentSelectedIndex(), 2);
    QVERIFY(page->areaModel()->isAreaEnabled(0));
    page->setReferenceMonitorEnabled(false);
    QCOMPARE(page->areaTable()->currentSelectedIndex(), 1);
    QCOMPARE(page->regionsPage()->backgroundArea(), nullptr);
    QVERIFY(!page->areaModel()->isAreaEnabled(0));
}

// A scanner that allows three regions per area: the reference row shows one reference page,
// and the outline pasted there is the one the write to the scanner and the area files look up.
void TestAreaEditionWidget::referenceRowShowsTheRegionTheScannerIsGiven_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("RV") << int(SensorTypeInformation::RV);
    QTest::newRow("MZC") << int(SensorTypeInformation::MZC);
    QTest::newRow("RVA") << int(SensorTypeInformation::RVA);
}

void TestAreaEditionWidget::referenceRowShowsTheRegionTheScannerIsGiven()
{
    QFETCH(int, model);
    InformedSensor sensor(3, 3, 6000);
    AreaEditionWidget editor;
    editor.setVersionType(model == SensorTypeInformation::RVA ? 1 : 7, SensorTypeInformation::SensorModel(model));
    editor.setSensor(&sensor);
    editor.setReferenceMonitorEnabled(true);
    QCOMPARE(editor.currentArea(), 0);
    const QSharedPointer<AreaObject> area = editor.areaModel()->localArea(0);
    QCOMPARE(editor.regionsPage()->area(), area);
    // The sensor allows three regions an area, yet the reference row has a single page. With more
    // pages an outline could land in a region that nobody looks up later.
    QCOMPARE(editor.regionsPage()->toolBox()->count(), 1);

    editor.pasteCsvContent(QStringLiteral("0\t1000\n1000\t1000\n1000\t0\n"), RegionType::ReferenceRegion, true);
    const RegionObject *shown = editor.regionsPage()->regionView(0)->region();
    QVERIFY(shown);
    QVERIFY(!shown->isEmpty());
    // The pointers are compared and not the contents: the region shown on the page has to be the
    // very object found under the reference type with id 0.
    const RegionObject *written = area->findRegionObject(RegionType::ReferenceRegion, 0);
    QCOMPARE(written, shown);
}

void TestAreaEditionWidget::responseTimeWarning_data()
{
    QTest::addColumn<bool>("masterSlave");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("profileSwitch");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("shown");
    // The four lowest bits of the counter run through all 16 combinations. The warning is expected
    // in three of them: 5 (master/slave with the profile switch), 9 (master/slave with compatible
    // mode) and 13 (with both). Bit 1 selects device 1, which keeps the warning hidden whatever
    // the others say, as in 7.
    for (int bits = 0; bits < 16; ++bits) {
        const bool masterSlave = bits & 1;
        const int device = bits & 2 ? 1 : 0;
        const bool profileSwitch = bits & 4;
        const bool compatible = bits & 8;
        QTest::addRow("ms %d device %d switch %d compatible %d", masterSlave, device, profileSwitch, compatible)
            << masterSlave << device << profileSwitch << compatible
            << (masterSlave && device == 0 && (profileSwitch || compatible));
    }
}

void TestAreaEditionWidget::responseTimeWarning()
{
    QFETCH(bool, masterSlave);
    QFETCH(int, device);
    QFETCH(bool, profileSwitch);
    QFETCH(bool, compatible);
    QFETCH(bool, shown);
    AreaEditionWidget page;
    page.applyEditionModel(QJsonObject{{"masterSlaveResponceTimeWarningTextVisible", profileSwitch}});
    page.setMSRVCompatibleModeEnabled(compatible);
    page.setCurrentDevice(device);
    page.setMasterSlaveEnabled(masterSlave);
    QCOMPARE(page.regionsPage()->isWarningVisible(), shown);
}

void TestAreaEditionWidget::compatibleModeDelays()
{
    // RVA: its warning regions carry on and off delays of their own (its region factory gives
    // them the parameter set).
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, 1);
    const auto restore = qScopeGuard([] { PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RV, 7); });
    auto page = std::make_unique<AreaEditionWidget>();
    page->setVersionType(1, SensorTypeInformation::RVA);
    // The factory is renewed before the rows and regions are made, because regions made by the
    // former one might lack the delays this test is about.
    page->areaModel()->updateRegionFactory();
    page->setActiveArea(2);
    for (int row = 1; row <= 2; ++row) {
        page->areaModel()->localArea(row)->setRegionsCount(RegionType::ProtectionRegion, 1);
        page->areaModel()->localArea(row)->setRegionsCount(RegionType::WarningRegion, 2);
    }
    // A region that does not exist gives -1 for both delays, a pair that the test can tell from
    // real delays, which it requires to be zero or more.
    const auto delays = [&page](int row, RegionType::RegionTypeEnum kind, int id) {
        const RegionObject *region = page->areaModel()->localArea(row)->findRegionObject(kind, id);
        return region ? QPair<int, int>(region->onDelay(), region->offDelay()) : QPair<int, int>(-1, -1);
    };
    for (int row = 1; row <= 2; ++row) {
        RegionObject *protection = page->areaModel()->localArea(row)->findRegionObject(RegionType::ProtectionRegion, 0);
        QVERIFY(protection);
        // Row 1 gets the delays 7 and 4, row 2 gets 8 and 5. With different pairs, warning regions
        // that took the delays of the wrong area would be noticed.
        QVERIFY(protection->setOnDelay(6 + row));
        QVERIFY(protection->setOffDelay(3 + row));
    }
    const QPair<int, int> before = delays(1, RegionType::WarningRegion, 0);
    // The warning region must start with other delays than the 7 and 4 of its protection region.
    // Otherwise the takeover checked below would prove nothing.
    QVERIFY(before.first >= 0 && before != qMakePair(7, 4));

    // Switching it off copies nothing.
    page->setMSRVCompatibleModeEnabled(false);
    QCOMPARE(delays(1, RegionType::WarningRegion, 0), before);
    QVERIFY(!page->areaModel()->getMasterSlave_RVCompatibleModeEnabled());

    // On: every warning region of every area takes its area's protection delays.
    page->setMSRVCompatibleModeEnabled(true);
    QVERIFY(page->areaModel()->getMasterSlave_RVCompatibleModeEnabled());
    for (int row = 1; row <= 2; ++row) {
        for (int id = 0; id < 2; ++id)
            QCOMPARE(delays(row, RegionType::WarningRegion, id), qMakePair(6 + row, 3 + row));
    }

    // Off again: the warnings keep what they took, and later protection changes stay theirs.
    page->setMSRVCompatibleModeEnabled(false);
    // The protection region of area 1 goes from 7 to 12 while the mode is off. Both warning
    // regions stay at 7 and 4, so the link exists only while the mode is on.
    page->areaModel()->localArea(1)->findRegionObject(RegionType::ProtectionRegion, 0)->setOnDelay(12);
    QCOMPARE(delays(1, RegionType::WarningRegion, 0), qMakePair(7, 4));
    QCOMPARE(delays(1, RegionType::WarningRegion, 1), qMakePair(7, 4));

    // Dual protection re-applies the stored mode to each new layout: the single layout that
    // follows it gets warning regions again, and they take the protection delays.
    page->setMSRVCompatibleModeEnabled(true);
    // Dual protection is switched on and off again, which lays out the areas twice. The protection
    // region still has the on delay 12 set above and the off delay 4 from the beginning, and the
    // new warning regions have to end with 12 and 4 instead of their former 7 and 4.
    page->setDualProtectionEnabled(true);
    QVERIFY(page->areaModel()->isDualProtectionEnabled());
    QVERIFY(page->areaModel()->getMasterSlave_RVCompatibleModeEnabled());
    page->setDualProtectionEnabled(false);
    QVERIFY(page->areaModel()->getMasterSlave_RVCompatibleModeEnabled());
    const QSharedPointer<AreaObject> area = page->areaModel()->localArea(1);
    const QPair<int, int> protection = delays(1, RegionType::ProtectionRegion, 0);
    // The protection delays survive the relayouts; the warnings held 7 before.
    QCOMPARE(protection, qMakePair(12, 4));
    QVERIFY(area->regionCount(RegionType::WarningRegion) > 0);
    for (int id = 0; id < area->regionCount(RegionType::WarningRegion); ++id)
        QCOMPARE(delays(1, RegionType::WarningRegion, id), protection);
}

void TestAreaEditionWidget::laserOffDefaults()
{
    auto page = pageWithAreas(SensorTypeInformation::RV, 3, 1, 1);
    page->applyEditionModel(profile(R"({"noLaserDefaultParams": {"onDelay": 12, "offDelay": 5, "minDetection": 3}})"));
    const QSharedPointer<AreaObject> second = page->areaModel()->localArea(2);
    second->setOnDelay(8);
    // Clearing when no area is laser-off leaves delays and width alone.
    const int width = second->minDetectionWidth();
    // Without a laser-off area there is nothing to take back. The on delay of 8 set above would be
    // lost if this call applied defaults all the same.
    page->setLaserOffArea(false, 2);
    QCOMPARE(second->onDelay(), 8);
    QCOMPARE(second->minDetectionWidth(), width);

    page->setLaserOffArea(true, 2);
    // The area is fetched from the model again and not taken from the pointer held above, so the
    // checks concern whatever object row 2 holds after the switch.
    const QSharedPointer<AreaObject> laserOff = page->areaModel()->localArea(2);
    QCOMPARE(page->noLaserAreaNumber(), 2);
    QCOMPARE(laserOff->onDelay(), 12);
    QCOMPARE(laserOff->offDelay(), 5);
    QCOMPARE(laserOff->minDetectionWidth(), 3);
    QVERIFY(!page->areaModel()->isAreaEnabled(2));
    QVERIFY(!page->regionsPage()->isEnabled());
    QVERIFY(!page->plotForm()->drawToolFrame()->isEnabled());
    page->setLaserOffArea(false, 2);
    QCOMPARE(page->noLaserAreaNumber(), -1);
    QVERIFY(page->areaModel()->isAreaEnabled(2));
    QVERIFY(page->regionsPage()->isEnabled());
}

void TestAreaEditionWidget::resetWithSensor()
{
    InformedSensor sensor(7, 3, 20000);
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setSensor(&sensor);
    // The protection range is moved away from 5300 first, so that finding 5300 after the reset
    // shows that the reset set it.
    page.areaModel()->setProtectionRange(1000);
    page.resetAreas(4);
    // resetAreas() counts rows: 4 means the reference row and three areas, and the spin box, which
    // counts areas, shows 3. The sensor's 7 areas play no part here.
    QCOMPARE(page.areaModel()->rowCount(), 4);
    QCOMPARE(page.areaModel()->protectionRange(), 5300.0);
    QCOMPARE(page.areaModel()->maxRange(), double(sensor.plxInformation()->areaMaxRange()));
    QCOMPARE(page.currentArea(), 1);
    QCOMPARE(page.areaTable()->currentSelectedIndex(), 1);
    QCOMPARE(countBox(page)->value(), 3);
    QCOMPARE(countBox(page)->maximum(), 128);
    // The spin box follows the rows at a refresh.
    page.areaModel()->setItemCount(6);
    page.refreshAreaSelection();
    QCOMPARE(countBox(page)->value(), 5);
    QCOMPARE(page.areaModel()->rowCount(), 6);
}

// A rebuild of the areas (new scanner information, a reset to a count) leaves every undo
// history, and what undo and redo do afterwards, as the same steps taken one at a time with
// every change recorded.
void TestAreaEditionWidget::rebuildKeepsTheHistoriesOfSingleSteps_data()
{
    QTest::addColumn<QString>("rebuild");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("steps");
    // The last column lists actions, a letter and a row number each: u undoes, r redoes and d
    // draws. "u2 u2 r2 d2" undoes twice in area 2, redoes once and then draws, which has to drop
    // the remaining redo steps on both pages alike. Some rows undo more often than there are
    // steps, so the end of a history is covered too.
    QTest::newRow("information, fresh page") << "information" << 0 << false << "u1 r1 d1 u1 u1 r1";
    QTest::newRow("information, edited page") << "information" << 0 << true << "u2 u2 r2 d2 u2 r2 r2";
    QTest::newRow("reset, fresh page") << "reset" << 4 << false << "d1 u1 r1 u0 r0";
    QTest::newRow("reset, edited page") << "reset" << 3 << true << "u1 u2 d2 u2 r2 r1";
    QTest::newRow("reset to one row") << "reset" << 1 << true << "u0 r0 d1 u1 r1 u1 u1";
    QTest::newRow("reset to more rows") << "reset" << 7 << true << "u6 d6 u6 u6 r6";
}

void TestAreaEditionWidget::rebuildKeepsTheHistoriesOfSingleSteps()
{
    QFETCH(QString, rebuild);
    QFETCH(int, count);
    QFETCH(bool, edited);
    QFETCH(QString, steps);

    // The page under test and the page that takes the steps one at a time start alike.
    InformedSensor sensor(4, 3, 6000);
    InformedSensor stepSensor(4, 3, 6000);
    AreaEditionWidget page;
    AreaEditionWidget stepPage;
    for (auto pair : {qMakePair(&page, &sensor), qMakePair(&stepPage, &stepSensor)}) {
        pair.first->setVersionType(7, SensorTypeInformation::RV);
        pair.first->setSensor(pair.second);
        if (edited) {
            drawArea(*pair.first->areaModel()->localArea(1), 0, 100, 200, 1000);
            drawArea(*pair.first->areaModel()->localArea(2), 0, 300, 500, 2000);
            drawArea(*pair.first->areaModel()->localArea(2), 0, 400, 450, 2500);
            // The undo leaves a step to redo in area 2. The rebuild thus meets a history whose
            // position is not at its end.
            pair.first->areaModel()->undo(2);
        }
    }
    QVERIFY(differingEntries(historyState(page), historyState(stepPage)).isEmpty());

    if (rebuild == QLatin1String("information")) {
        for (InformedSensor *s : {&sensor, &stepSensor}) {
            s->plxInformation()->setValue(QStringLiteral("max_areas"), QStringLiteral("6"));
            s->plxInformation()->setValue(QStringLiteral("max_regions"), QStringLiteral("2"));
        }
        page.setSensor(&sensor);
        // What applySensorInformation() does to the areas, one step at a time.
        PlxInformation *information = stepSensor.plxInformation();
        stepPage.areaModel()->setRegionCount(information->maxRegions());
        resetAreasStepByStep(stepPage, stepSensor, 1);
        stepPage.setAreaCount(information->maxAreas());
        stepPage.areaModel()->setupReferenceArea(true);
    } else {
        page.resetAreas(count);
        resetAreasStepByStep(stepPage, stepSensor, count);
    }
    QStringList differing = differingEntries(historyState(page), historyState(stepPage));
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral(", "))));

    const QStringList actions = steps.split(QLatin1Char(' '));
    for (const QString &action : actions) {
        const int row = action.mid(1).toInt();
        QVERIFY(row < page.areaModel()->rowCount());
        // The same action is played on both pages before they are compared again. A difference is
        // thus reported with the action that brought it to light and with the labels of the
        // entries concerned.
        for (AreaEditionWidget *p : {&page, &stepPage}) {
            if (action.startsWith(QLatin1Char('u')))
                p->areaModel()->undo(row);
            else if (action.startsWith(QLatin1Char('r')))
                p->areaModel()->redo(row);
            else if (p->areaModel()->localArea(row)->regionObjectAt(0))
                drawArea(*p->areaModel()->localArea(row), 0, 600, 700, 1500);
            else
                QFAIL("no region to draw");
        }
        differing = differingEntries(historyState(page), historyState(stepPage));
        QVERIFY2(differing.isEmpty(), qPrintable(action + QStringLiteral(": ") + differing.join(QStringLiteral(", "))));
    }
}

void TestAreaEditionWidget::basePattern_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("cells");
    // The first five cells are the inputs A to E and the last five their inverses. An area is
    // coded as its number less one, lowest bit first, with 0 and 1 swapped in the plain inputs.
    // Area 5 of 5 is 4, binary 100, so the bits read 0 0 1 and the cells show 1 1 0 with the
    // inverse 0 0 1. Four areas need two inputs and five need three, while a single area needs
    // none.
    QTest::newRow("4 areas, area 1") << 4 << 1 << "1 1 -- -- -- 0 0 -- -- --";
    QTest::newRow("4 areas, area 4") << 4 << 4 << "0 0 -- -- -- 1 1 -- -- --";
    QTest::newRow("5 areas, area 5") << 5 << 5 << "1 1 0 -- -- 0 0 1 -- --";
    QTest::newRow("one area") << 1 << 1 << "-- -- -- -- -- -- -- -- -- --";
    QTest::newRow("area 0") << 4 << 0 << "-- -- -- -- -- -- -- -- -- --";
}

void TestAreaEditionWidget::basePattern()
{
    QFETCH(int, areas);
    QFETCH(int, area);
    QFETCH(QString, cells);
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setActiveArea(areas);
    page.setInputPatternMode(0);
    // Another area is selected first, so the row has to follow a real change of the selection to
    // the area under test.
    page.areaTable()->setCurrentSelectedIndex(area == 1 ? 2 : 1);
    page.areaTable()->setCurrentSelectedIndex(area);
    QCOMPARE(page.inputPatternArea(), area);
    QCOMPARE(patternCells(page).join(QLatin1Char(' ')), cells);
    QCOMPARE(patternHeaders(page), QStringList({"A", "B", "C", "D", "E", "A(Inv)", "B(Inv)", "C(Inv)", "D(Inv)", "E(Inv)"}));
}

void TestAreaEditionWidget::fixedPattern_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("cells");
    // 6 areas use 4 lines; area 1 is 12 (lines 3 and 4), area 6 is 3 (lines 1 and 2).
    QTest::newRow("6 areas, area 1") << 6 << 1 << false << false << "0 0 1 1 -- -- -- -- -- --";
    QTest::newRow("6 areas, area 6") << 6 << 6 << false << false << "1 1 0 0 -- -- -- -- -- --";
    // 20 areas use 6 lines; area 1 is 56 (lines 4 to 6).
    QTest::newRow("20 areas, muting") << 20 << 1 << true << false << "0 0 0 1 -- -- -- -- 1 1";
    // With muting and dual protection together only the first two lines stay at the left. The
    // pattern 0 0 1 1 of area 1 is split between the A columns and the E columns.
    QTest::newRow("6 areas, muting, dual") << 6 << 1 << true << true << "0 0 -- -- -- -- -- -- 1 1";
    QTest::newRow("area 0") << 6 << 0 << false << false << "-- -- -- -- -- -- -- -- -- --";
}

void TestAreaEditionWidget::fixedPattern()
{
    QFETCH(int, areas);
    QFETCH(int, area);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(QString, cells);
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setActiveArea(areas);
    page.setDualProtectionEnabled(dual);
    page.setMutingEnabled(muting);
    page.setInputPatternMode(1);
    page.areaTable()->setCurrentSelectedIndex(area == 1 ? 2 : 1);
    page.areaTable()->setCurrentSelectedIndex(area);
    QCOMPARE(patternCells(page).join(QLatin1Char(' ')), cells);
    QCOMPARE(patternHeaders(page), QStringList({"A", "A(Inv)", "B", "B(Inv)", "C", "C(Inv)", "D", "D(Inv)", "E", "E(Inv)"}));
}

void TestAreaEditionWidget::patternRowLayout()
{
    AreaEditionWidget page;
    page.resize(1400, 600);
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setActiveArea(4);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableWidget *table = page.inputPatternTable();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->columnWidth(0), 40);
    QCOMPARE(table->columnWidth(5), 60);
    // The last column is stretched to fill the table, so its width depends on the window and only
    // a lower bound can be checked.
    QVERIFY(table->columnWidth(9) >= 40);
    QCOMPARE(table->item(0, 3)->textAlignment(), int(Qt::AlignCenter));
    // Hidden and shown again, the row shows the area selected meanwhile.
    page.areaTable()->setCurrentSelectedIndex(1);
    page.setInputPatternHidden(true);
    QVERIFY(page.findChild<QGroupBox *>(QStringLiteral("AreaInputGroupBox"))->isHidden());
    // Selection and mode both change while the row is hidden. Showing it again has to bring the
    // headers of the new mode and the cells of area 4, not what was there when it was hidden.
    page.areaTable()->setCurrentSelectedIndex(4);
    page.setInputPatternMode(1);
    page.setInputPatternHidden(false);
    QVERIFY(!page.findChild<QGroupBox *>(QStringLiteral("AreaInputGroupBox"))->isHidden());
    QCOMPARE(patternHeaders(page).at(1), QStringLiteral("A(Inv)"));
    // 4 areas in fixed mode: 4 lines, area 4 is pattern 6.
    QCOMPARE(patternCells(page).join(QLatin1Char(' ')), QStringLiteral("0 1 1 0 -- -- -- -- -- --"));
}

// The pattern row is drawn for the count the page ends with, whichever road lowered it: the
// spin box typed into, or the Function page's count through the edition page.
void TestAreaEditionWidget::patternFollowsALowerCount_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("cells");
    const QString none = QStringLiteral("-- -- -- -- -- -- -- -- -- --");
    QTest::newRow("typed 1") << true << 1 << none;
    QTest::newRow("given 1") << false << 1 << none;
    // Two areas take input A alone, whichever of them is shown.
    QTest::newRow("typed 2") << true << 2 << "";
    QTest::newRow("given 2") << false << 2 << "";
}

// The pattern row ends as a row drawn afresh from the same state, whatever road of counts,
// selections, modes and languages led there, hidden and shown.
void TestAreaEditionWidget::patternRowMatchesAFreshDrawing_data()
{
    QTest::addColumn<QString>("steps");
    // Each text is played by playPatternSteps() on both pages, first while they are hidden and
    // then once more when they are shown. Counts given twice in a row are there because a page may
    // skip a drawing that it takes for unchanged.
    QTest::newRow("nothing") << QString();
    QTest::newRow("same count again") << "count 4, select 2, count 4, count 4";
    QTest::newRow("count up and back") << "count 4, select 3, count 9, count 4";
    QTest::newRow("area changes, cells stay") << "count 2, select 1, select 2, select 1";
    QTest::newRow("same area selected again") << "count 6, select 5, select 1, select 5";
    QTest::newRow("fixed mode, same count") << "count 6, select 2, mode 1, count 6, count 6";
    QTest::newRow("fixed mode and back") << "count 6, select 2, mode 1, count 6, mode 0, count 6";
    QTest::newRow("muting, dual") << "mode 1, count 20, select 1, muting 1, count 20, dual 1, count 20, muting 0, count 20";
    QTest::newRow("language") << "count 5, select 5, language, language";
    QTest::newRow("hidden meanwhile") << "count 4, select 2, hide 1, count 4, select 4, hide 0, count 4";
    QTest::newRow("to one area") << "count 9, select 9, count 1, count 1";
}

void TestAreaEditionWidget::patternRowMatchesAFreshDrawing()
{
    QFETCH(QString, steps);
    AreaEditionWidget played;
    AreaEditionWidget fresh;
    for (AreaEditionWidget *page : {&played, &fresh}) {
        page->resize(1400, 600);
        page->setVersionType(7, SensorTypeInformation::RV);
        playPatternSteps(*page, steps);
    }
    // The fresh page is drawn once more from its state, every column measured anew.
    const auto drawAfresh = [&fresh] {
        // The question mark stands in for a stale cell. Going through the hidden setting makes the
        // page draw the row again, and the check at the end proves that it did, because the mark
        // has to be gone. The former hidden state is put back, so that it does not count as a
        // difference between the pages.
        fresh.inputPatternTable()->item(0, 0)->setText(QStringLiteral("?"));
        const bool hidden = fresh.inputPatternTable()->parentWidget()->isHidden();
        fresh.setInputPatternHidden(false);
        fresh.setInputPatternHidden(hidden);
        QCOMPARE(fresh.inputPatternTable()->item(0, 0)->text() == QLatin1String("?"), false);
    };
    drawAfresh();
    // Size hints and widths may still wait for a layout request in the event queue. Handling the
    // events lets both pages settle before they are measured.
    QCoreApplication::processEvents();
    QCOMPARE(patternRowState(played), patternRowState(fresh));

    for (AreaEditionWidget *page : {&played, &fresh}) {
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }
    playPatternSteps(played, steps);
    playPatternSteps(fresh, steps);
    drawAfresh();
    QCoreApplication::processEvents();
    QCOMPARE(patternRowState(played), patternRowState(fresh));
}

void TestAreaEditionWidget::patternFollowsALowerCount()
{
    QFETCH(bool, typed);
    QFETCH(int, count);
    QFETCH(QString, cells);
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.setActiveArea(9);
    page.setInputPatternMode(0);
    page.areaTable()->setCurrentSelectedIndex(9);
    // Area 9 of 9 is coded as 8, binary 1000, whose bits from the lowest are 0 0 0 1. The four
    // plain inputs show them swapped, 1 1 1 0, and the inverse inputs show 0 0 0 1.
    QCOMPARE(patternCells(page).join(QLatin1Char(' ')), QStringLiteral("1 1 1 0 -- 0 0 0 1 --"));
    if (typed) {
        QSpinBox *box = countBox(page);
        box->selectAll();
        QTest::keyClicks(box, QString::number(count));
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        page.setAreaCount(count);
    }
    QCOMPARE(page.areaModel()->rowCount(), count + 1);
    // Area 9 no longer exists after the count was lowered. The test leaves open which area becomes
    // current, but it must be one that is still there, and the cells have to belong to it.
    const int shown = page.inputPatternArea();
    QVERIFY2(shown >= 1 && shown <= count, qPrintable(QString::number(shown)));
    if (cells.isEmpty())
        cells = shown == 1 ? QStringLiteral("1 -- -- -- -- 0 -- -- -- --") : QStringLiteral("0 -- -- -- -- 1 -- -- -- --");
    QCOMPARE(patternCells(page).join(QLatin1Char(' ')), cells);
}

// Made not editable, the page shows Remove in the draw strip, and what is drawn then removes,
// whichever button the strip showed before.
void TestAreaEditionWidget::notEditableRemovesWhatTheStripShows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("operation");
    QTest::newRow("add shown, not editable") << "addButton" << false << int(DrawToolFrame::RemoveOperation);
    QTest::newRow("remove shown, not editable") << "removeButton" << false << int(DrawToolFrame::RemoveOperation);
    QTest::newRow("remove shown, editable") << "removeButton" << true << int(DrawToolFrame::AddOperation);
    QTest::newRow("add shown, editable") << "addButton" << true << int(DrawToolFrame::AddOperation);
}

void TestAreaEditionWidget::notEditableRemovesWhatTheStripShows()
{
    QFETCH(QString, before);
    QFETCH(bool, editable);
    QFETCH(int, operation);
    AreaEditionWidget page;
    page.setVersionType(7, SensorTypeInformation::RV);
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PlotAreaForm *plot = page.plotForm();
    QVERIFY(plot);
    auto *add = plot->findChild<QToolButton *>(QStringLiteral("addButton"));
    auto *remove = plot->findChild<QToolButton *>(QStringLiteral("removeButton"));
    // The user picks the strip's button first; clicking the one shown already changes nothing.
    QTest::mouseClick(before == QLatin1String("addButton") ? remove : add, Qt::LeftButton);
    QTest::mouseClick(before == QLatin1String("addButton") ? add : remove, Qt::LeftButton);
    QVERIFY(plot->findChild<QToolButton *>(before)->isChecked());

    page.setPlotEditable(editable);
    QCOMPARE(add->isChecked(), editable);
    // The two buttons must show opposite states, and the operation type of the plot has to agree
    // with them. Otherwise the strip would show one operation while drawing carried out the other.
    QCOMPARE(remove->isChecked(), !editable);
    QCOMPARE(int(plot->operationType()), operation);

    // A rectangle typed into the strip's form carries that operation.
    QSignalSpy ready(plot, &PlotAreaForm::onSquareReady);
    // The click opens the form as a popup, which is how it can be found without knowing its
    // parent. If no popup is open the pointer is null, and the check below stops the test there.
    QTest::mouseClick(plot->findChild<QToolButton *>(QStringLiteral("squareEditButton")), Qt::LeftButton);
    QWidget *form = QApplication::activePopupWidget();
    QVERIFY(form);
    auto *width = form->findChild<QSpinBox *>(QStringLiteral("width"));
    QVERIFY(width);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("400"));
    auto *height = form->findChild<QSpinBox *>(QStringLiteral("height"));
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("200"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    // The spy keeps the arguments of each signal as variants. The first argument of the single
    // signal is the operation, so the test sees what a receiver would carry out and not only what
    // the buttons show.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(int(ready.at(0).at(0).value<DrawToolFrame::OperationType>()), operation);
}



// The macro supplies main() with an application object, which widgets need before they can be
// made. The .moc file has to be included at the end because the test class with its Q_OBJECT macro
// is declared in this source file and not in a header.
QTEST_MAIN(TestAreaEditionWidget)
#include "tst_areaeditionwidget.moc"
