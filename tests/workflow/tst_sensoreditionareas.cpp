/*
 * Checks that SensorEditionWidget and the area editor inside it work as one. Calls on the page go
 * down to the editor and its AreaTableModel, signals of the Function page change the areas, and
 * the step buttons set the protection range and turn back areas that may not be confirmed. The
 * tests work through AreaHub: they set a model, hand over or change areas, click from step to
 * step, and read back the table model, the page index and the messages the scripted prompts
 * caught. Entering a step has effects of its own, so the order of the clicks matters.
 */
#include "workflow/sensoreditionwidget.h"

#include "areas/canvas/plotareaform.h"
#include "areas/editor/areaeditionwidget.h"
#include "areas/regions/areaview.h"
#include "areas/regions/regionview.h"
#include "areas/regions/rezadodo.h"
#include "areas/table/areatableview.h"
#include "answeringfunctionpages.h"
#include "handletestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/regionfactory.h"
#include "model/regions/regionobject.h"
#include "scriptedprompts.h"
#include "settings/function/functionselector.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// The edition page with its area editor, answering Function sub-pages and scripted boxes.
struct AreaHub {
    // Members are built in this order and destroyed in reverse, so the scripted prompts and the
    // answering pages are in place before the edition page is built and outlast it.
    ScriptedPrompts prompts;
    AnsweringFunctionPages pages;
    SensorEditionWidget hub;

    AreaEditionWidget *editor() { return hub.findChild<AreaEditionWidget *>(); }
    AreaTableModel *model() { return editor()->areaModel(); }
    FunctionSelector *function() { return hub.findChild<FunctionSelector *>(); }
    QPushButton *button(const char *name) { return hub.findChild<QPushButton *>(QLatin1String(name)); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // The search stops at the direct children, so that a stacked widget deeper inside one of the
    // pages is not taken for the stack of the steps.
    int pageIndex() { return hub.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly)->currentIndex(); }
};

// Every point of every region at that distance, warning regions at their own; a vertex every
// 90 steps and at both ends.
void placePoints(const QVector<QSharedPointer<AreaObject>> &areas, int distance, int warningDistance = -1)
{
    for (const QSharedPointer<AreaObject> &area : areas) {
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            RegionObject *region = area->regionObjectAt(i);
            // The default of -1 gives warning regions the same distance as the others. With 1500
            // and 26000, protection regions get 1500 and warning regions 26000.
            const int d = region->zoneType() == RegionType::WarningRegion && warningDistance >= 0 ? warningDistance : distance;
            region->setMaxRange(0);
            // This is a copy: the changes to its points reach the region only through setPoints()
            // below.
            QVector<RegionPoint> points = region->points();
            for (int k = 0; k < points.size(); ++k) {
                points[k].setDistance(d);
                points[k].vertex = k % 90 == 0 || k == points.size() - 1;
            }
            region->setPoints(points);
        }
    }
}

// The farthest point of each region (kind x 100000 + distance), area by area.
QStringList farthestPoints(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QStringList list;
    for (const QSharedPointer<AreaObject> &area : areas) {
        QStringList regions;
        for (int i = 0; i < area->regionCount(AreaObject::AllRegions); ++i) {
            // A region without points counts as distance 0, so its entry is just the kind times
            // 100000.
            int farthest = 0;
            for (const RegionPoint &point : area->regionObjectAt(i)->points())
                farthest = qMax(farthest, point.distance);
            // A warning region (kind 4) reaching 26000 gives 4 x 100000 + 26000 = 426000. Kind and
            // distance stay apart as long as distances are below 100000.
            regions << QString::number(area->regionObjectAt(i)->zoneType() * 100000 + farthest);
        }
        list << regions.join(QLatin1Char(' '));
    }
    return list;
}

using AreaRelay = std::function<void(FunctionSelector *)>;
using AreaProbe = std::function<QVariant(AreaEditionWidget *)>;

} // namespace

// The test table stores its values by meta type, so both function types must be declared before
// addColumn() and QFETCH use them. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(AreaRelay)
Q_DECLARE_METATYPE(AreaProbe)

class TestSensorEditionAreas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The plugins manager is a
    // single shared instance, so without this the model and version set by one test would still
    // hold in the next.
    void cleanup() { PluginsManager::destroyInstance(); }

    // The table has one row more than the Function page counts areas, because the reference area
    // takes row 0.
    void editorIsTheAreaPage()
    {
        AreaHub page;
        auto *stack = page.hub.findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(page.editor());
        QCOMPARE(page.editor()->parentWidget(), stack->widget(SensorEditionWidget::AreaPage));
        // The editor starts from the Function page's state and the default ranges.
        QCOMPARE(page.model()->rowCount(), page.function()->definedAreaCount() + 1);
        QCOMPARE(page.model()->protectionRange(), 5300.0);
        // Compares the pointers: the page hands out the editor's own model, not a copy that could
        // fall behind.
        QCOMPARE(page.hub.areaModel().data(), page.model());
    }

    // Each slot the main window calls reaches the area editor, and what it asks comes from there.
    void slotsReachTheEditor()
    {
        AreaHub page;
        page.hub.setSensorRotation(90.0);
        page.hub.setSensorFlipped(true);
        page.hub.setZoomLevel(800);
        QCOMPARE(page.editor()->sensorRotation(), 90.0);
        QCOMPARE(page.hub.plotRotation(), 90.0);
        QVERIFY(page.editor()->isSensorFlipped() && page.hub.isPlotFlipped());
        QCOMPARE(page.hub.plotZoomLevel(), page.editor()->zoomLevel());
        QCOMPARE(page.editor()->zoomLevel(), 800);
        // Rotation and flip have to arrive in the table model too, not only in the plot.
        QCOMPARE(page.model()->rotationOffset(), 90.0);
        QVERIFY(page.model()->isMirrored());

        page.hub.setOnDelay(7);
        page.hub.setOffDelay(3);
        page.hub.setEditMinDetectWidth(4);
        // Row 1 is the first area after the reference area. It is fetched after the setters ran,
        // so it shows what they left in the model.
        const QSharedPointer<AreaObject> area = page.model()->localArea(1);
        QCOMPARE(area->onDelay(), 7);
        QCOMPARE(area->offDelay(), 3);
        QCOMPARE(page.model()->minDetectionWidth(), 4);

        page.hub.setVersionType(5, SensorTypeInformation::RVA);
        QCOMPARE(page.model()->versionType(), 5);

        // Settings come as an array of blocks, and the widget_name tells which widget a block is
        // for. The script is not run here; the test only checks that the editor has switched to
        // deciding the resolution by script.
        const QJsonArray blocks = QJsonDocument::fromJson(R"([{"widget_name": "area_edition",
            "resolution": {"isCheck": true, "function": "function f(n) { return n > 32 ? 1 : 0; }"},
            "areaCountComboBoxVisible": true}])").array();
        page.hub.updateSensorSettingsModel(blocks);
        QVERIFY(page.editor()->isResolutionByScript());
        // The page is never shown in this test, so isVisible() would be false in either case.
        // isHidden() tells whether the widget itself was switched off.
        QVERIFY(!page.editor()->findChild<QWidget *>(QStringLiteral("activeAreasWidget"))->isHidden());

        // This goes the other way, from the plot form up to the page's own signal. The count of 1
        // would also catch a signal connected twice.
        QSignalSpy relayed(&page.hub, &SensorEditionWidget::zoomLevelChanged);
        emit page.editor()->plotForm()->zoomLevelChanged(300);
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.first().first().toInt(), 300);

        auto *teaching = page.editor()->plotForm()->findChild<QToolButton *>(QStringLiteral("teachingButton"));
        // The button starts disabled, so that the two calls below show a change in each direction.
        QVERIFY(teaching && !teaching->isEnabled());
        page.hub.setTeachingEnabled(true);
        QVERIFY(teaching->isEnabled());
        page.hub.setTeachingEnabled(false);
        QVERIFY(!teaching->isEnabled());
    }

    void areaActionsAreTheEditors()
    {
        AreaHub page;
        const QList<QAction *> editors = {page.editor()->undoAction(), page.editor()->redoAction(),
                                          page.editor()->copyAction(), page.editor()->cutAction(),
                                          page.editor()->pasteAction(), page.editor()->deleteAction(),
                                          page.editor()->deleteAllAction()};
        QList<QAction *> hubs;
        // Walks the enum by number, so its kinds must follow one another without gaps from Undo to
        // DeleteAll, in the order of the list above.
        for (int kind = SensorEditionWidget::Undo; kind <= SensorEditionWidget::DeleteAll; ++kind)
            hubs << page.hub.areaAction(SensorEditionWidget::AreaActionKind(kind));
        QCOMPARE(hubs, editors);
        // The comparison above would also hold if both sides gave the same action twice or a null
        // one, so the seven must be distinct and none of them null.
        QCOMPARE(QSet<QAction *>(hubs.begin(), hubs.end()).size(), 7);
        QVERIFY(!hubs.contains(nullptr));
    }

    // Each row names a signal of the Function page to emit, a probe that reads one value from the
    // editor, and the value expected there afterwards.
    void functionChangesReachTheEditor_data()
    {
        QTest::addColumn<AreaRelay>("change");
        QTest::addColumn<AreaProbe>("probe");
        QTest::addColumn<QVariant>("expected");
        // The area is looked up when the probe runs, since no editor exists while the rows are
        // made. The probes capture this lambda by value because they outlive the function.
        auto area = [](AreaEditionWidget *e) { return e->areaModel()->localArea(1); };
        QTest::newRow("dual protection") << AreaRelay([](FunctionSelector *f) { emit f->selectorDualProtectEnabled(true); })
                                         << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->areaModel()->isDualProtectionEnabled()); })
                                         << QVariant(true);
        QTest::newRow("width") << AreaRelay([](FunctionSelector *f) { emit f->selectorMinDetWidthChanged(3); })
                               << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->areaModel()->minDetectionWidth()); })
                               << QVariant(3);
        QTest::newRow("laser off") << AreaRelay([](FunctionSelector *f) { emit f->selectorLaserOffChecked(true); })
                                   << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->noLaserAreaNumber()); })
                                   << QVariant(1);
        // Protection2 is muting item 1 in the area.
        QTest::newRow("muting item") << AreaRelay([](FunctionSelector *f) { emit f->selectorMutEnabled(Protection2, true); })
                                     << AreaProbe([area](AreaEditionWidget *e) { return QVariant(area(e)->isMutingItemEnabled(1)); })
                                     << QVariant(true);
        // Switching reference monitoring on selects the reference area, which is area 0.
        QTest::newRow("reference monitoring") << AreaRelay([](FunctionSelector *f) { emit f->selectorRefMoniEnabled(true); })
                                              << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->currentArea()); })
                                              << QVariant(0);
        // The tolerance is read from the reference area, hence area 0 and not the helper's area 1.
        QTest::newRow("tolerance") << AreaRelay([](FunctionSelector *f) { emit f->selectorToleranceChanged(150); })
                                   << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->areaModel()->localArea(0)->tolerance()); })
                                   << QVariant(150);
        QTest::newRow("master/slave") << AreaRelay([](FunctionSelector *f) { emit f->selectorMasterSlaveEnabled(true); })
                                      << AreaProbe([area](AreaEditionWidget *e) { return QVariant(area(e)->isMasterSlaveEnabled()); })
                                      << QVariant(true);
        // The areas know only whether a slave is the current device.
        QTest::newRow("current device") << AreaRelay([](FunctionSelector *f) { emit f->selectorCurrentDeviceChanged(2); })
                                        << AreaProbe([area](AreaEditionWidget *e) { return QVariant(area(e)->currentDevice()); })
                                        << QVariant(1);
        QTest::newRow("compatible mode") << AreaRelay([](FunctionSelector *f) { emit f->selectorRVCompatibleModeChanged(true); })
                                         << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->areaModel()->getMasterSlave_RVCompatibleModeEnabled()); })
                                         << QVariant(true);
        QTest::newRow("slave outputs") << AreaRelay([](FunctionSelector *f) { emit f->selectorSlaveOutputUsed(false); })
                                       << AreaProbe([area](AreaEditionWidget *e) { return QVariant(area(e)->isSlaveOutputsUsed()); })
                                       << QVariant(false);
        // Six areas and the reference area make 7 rows.
        QTest::newRow("area count") << AreaRelay([](FunctionSelector *f) { emit f->selectorActiveAreaChanged(6); })
                                    << AreaProbe([](AreaEditionWidget *e) { return QVariant(e->areaModel()->rowCount()); })
                                    << QVariant(7);
    }

    void functionChangesReachTheEditor()
    {
        QFETCH(AreaRelay, change);
        QFETCH(AreaProbe, probe);
        QFETCH(QVariant, expected);
        AreaHub page;
        page.hub.setVersionType(7, SensorTypeInformation::RV);
        // Three areas make 4 rows, so the area count row does not start at its expected 7, and
        // area 1 exists for the probes that read it.
        page.editor()->setAreaCount(3);
        // The value must differ before the change, or a row would pass even if the signal reached
        // nothing.
        QVERIFY(probe(page.editor()) != expected);
        change(page.function());
        QCOMPARE(probe(page.editor()), expected);
    }

    // A new area count asks the editor's resolution for it and reaches the count warning.
    void areaCountAsksTheResolution()
    {
        AreaHub page;
        page.editor()->applyEditionModel(QJsonDocument::fromJson(R"({"resolution": {"isCheck": true,
            "function": "function f(n) { return n > 64 ? 2 : n > 32 ? 1 : 0; }"}})").object());
        QSignalSpy resolution(page.editor(), &AreaEditionWidget::resolutionChanged);
        // For 40 the script answers 1: 40 is not above 64 but is above 32. The resolution signal
        // must carry that 1, and come once.
        emit page.function()->selectorActiveAreaChanged(40);
        QCOMPARE(resolution.count(), 1);
        QCOMPARE(resolution.first().first().toInt(), 1);
        QCOMPARE(page.prompts.messages.size(), 1);
        // The warning names 33, the first count for which the script no longer answers 0.
        QVERIFY(page.prompts.messages.first().text.contains(QLatin1String("33")));
    }

    // The protection range the Function page's width allows, set on entering the Area step
    // (index <= 0 2100 mm, 1 3300, 4 2800, any other 5300), except on RVA.
    void protectionRangePerWidth_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("RV") << int(SensorTypeInformation::RV);
        QTest::newRow("MZC") << int(SensorTypeInformation::MZC);
        QTest::newRow("RVA: untouched") << int(SensorTypeInformation::RVA);
    }

    void protectionRangePerWidth()
    {
        QFETCH(int, model);
        const int version = model == SensorTypeInformation::RV ? 7 : 1;
        PluginsManager::instance()->setModelAndVersion(model, version);
        // On RVA the range must stay at the 1234 set before the Area step is entered. The other
        // models follow the width: 0 gives 2100, 1 gives 3300, 4 gives 2800 and 2 falls through to
        // 5300.
        const auto expected = [model](int width) {
            if (model == SensorTypeInformation::RVA)
                return 1234.0;
            return width <= 0 ? 2100.0 : width == 1 ? 3300.0 : width == 4 ? 2800.0 : 5300.0;
        };
        // Widths the model does not offer are skipped below. The set records that at least one was
        // really checked; otherwise the loop could pass without testing anything.
        QSet<double> seen;
        // Runs from below the first width to 7, each time with a new page, so that no range is
        // left over from the width before.
        for (int width = -1; width <= 7; ++width) {
            AreaHub page;
            page.hub.setVersionType(version, SensorTypeInformation::SensorModel(model));
            page.hub.updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
            {
                // With the signals blocked, the new width cannot reach the editor by itself. The
                // range checked below then has to come from entering the Area step.
                const QSignalBlocker blocker(page.function());
                page.function()->setMinDetectWidth(width);
            }
            // Only the widths the model offers are taken.
            if (page.function()->minDetectWidth() != width)
                continue;
            // 1234 is not the range of any width, so a step that failed to set the range would
            // show.
            page.editor()->setProtectionRange(1234.0);
            // Goes to the Function step first, so that the next click really enters the Area step.
            page.click("functionButton");
            page.click("editionButton");
            QCOMPARE(page.pageIndex(), int(SensorEditionWidget::AreaPage));
            QCOMPARE(page.model()->protectionRange(), expected(width));
            seen << page.model()->protectionRange();
            // Editing is on while the Area step shows, off on the next step.
            QVERIFY(page.editor()->regionsPage()->isEnabled());
            page.click("generalButton");
            QVERIFY(!page.editor()->regionsPage()->isEnabled());
        }
        QVERIFY(!seen.isEmpty());
    }

    // An edition page never shown selects its areas without building the regions page's views;
    // entering the Area step, with no show event to come, shows the area selected last there.
    void areaStepOfAPageNotShown()
    {
        AreaHub page;
        page.hub.setVersionType(7, SensorTypeInformation::RV);
        page.hub.updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
        page.hub.recreateAreas();
        QVERIFY(page.model()->rowCount() > 1);
        // Selects the row while the page is hidden. The regions are set afterwards, straight on
        // the area, and the view must still show them once the step is entered.
        page.editor()->areaTable()->setCurrentSelectedIndex(1);
        const QSharedPointer<AreaObject> selected = page.model()->localArea(1);
        QVERIFY(selected);
        selected->setRegionsCount(RegionType::ProtectionRegion, 2);
        selected->setRegionsCount(RegionType::WarningRegion, 1);
        // Neither the selection nor the new regions may have built a region view yet.
        QVERIFY(page.hub.findChildren<RegionView *>().isEmpty());
        page.click("functionButton");
        page.click("editionButton");
        QCOMPARE(page.pageIndex(), int(SensorEditionWidget::AreaPage));
        // The page is still not visible, so the views found below were built by entering the step
        // and not by a show event.
        QVERIFY(!page.hub.isVisible());
        auto *view = page.editor()->findChild<AreaView *>();
        QVERIFY(view);
        QCOMPARE(view->area(), selected);
        // Two protection regions and one warning region give three entries.
        QCOMPARE(view->toolBox()->count(), 3);
        QCOMPARE(page.hub.findChildren<RegionView *>().size(), 6);
    }

    // Areas handed over before a scanner is attached keep every point, whatever the ranges the
    // editor starts from; the reference area comes first and the count follows the list.
    void allAreasLoadAsGiven()
    {
        AreaHub page;
        RegionFactory factory;
        QVector<QSharedPointer<AreaObject>> areas = smallConfiguration(&factory);
        // A second call makes a separate object for the third area; adding the first list's area
        // again would put the same one in twice.
        areas << smallConfiguration(&factory).at(1);
        // Warnings beyond the 20 m the editor starts from.
        placePoints(areas, 1500, 26000);
        page.hub.setAllAreas(areas);
        QCOMPARE(page.model()->rowCount(), 3);
        // Each given region comes back in its place (the editor's layout may hold further slots).
        const QStringList loaded = farthestPoints(page.hub.allAreas());
        const QStringList given = farthestPoints(areas);
        // Checked before the loop, which reads one loaded entry for each given area by index.
        QCOMPARE(loaded.size(), given.size());
        for (int i = 0; i < given.size(); ++i)
            QVERIFY2(loaded.at(i).startsWith(given.at(i)), qPrintable(loaded.at(i) + QLatin1String(" / ") + given.at(i)));
        // Makes sure the given areas really hold a warning region at 26000, beyond the 20000 of
        // the starting range. Otherwise the comparison above would not show that points are kept.
        QVERIFY(given.at(2).contains(QLatin1String("426000")));

        // A new list replaces the old one instead of adding to it: only the reference area is
        // left, so there is one row.
        page.hub.setAllAreas({areas.first()});
        QCOMPARE(page.model()->rowCount(), 1);
        // An empty list leaves the editor as it is.
        page.hub.setAllAreas({});
        QCOMPARE(page.model()->rowCount(), 1);
    }

    // Invalid areas refuse the Confirm step and send the user back to the Area step; on MZC the
    // Confirm button stays off until the Area step is entered again.
    void invalidAreasGoBackToTheAreaStep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("confirmEnabled");
        QTest::newRow("RV") << int(SensorTypeInformation::RV) << true;
        QTest::newRow("MZC") << int(SensorTypeInformation::MZC) << false;
    }

    void invalidAreasGoBackToTheAreaStep()
    {
        QFETCH(int, model);
        QFETCH(bool, confirmEnabled);
        AreaHub page;
        page.hub.setVersionType(7, SensorTypeInformation::SensorModel(model));
        RegionFactory factory;
        QVector<QSharedPointer<AreaObject>> areas = smallConfiguration(&factory);
        // With all points at distance 0 the areas have no extent, which makes them invalid.
        placePoints(areas, 0);
        page.hub.setAllAreas(areas);
        QVERIFY(!page.editor()->areasValid());
        page.click("functionButton");
        page.click("editionButton");
        // The click on Confirm triggers the check. It must give one message and leave the Area
        // step both shown and checked among the step buttons.
        page.click("confirmButton");
        QCOMPARE(page.prompts.messages.size(), 1);
        QVERIFY(page.prompts.messages.first().text.startsWith(QLatin1String("Area configuration is incomplete.\n")));
        QCOMPARE(page.pageIndex(), int(SensorEditionWidget::AreaPage));
        QVERIFY(page.hub.isAreaEditionStepChecked());
        // The models differ here: RV lets the user try Confirm again at once, MZC does not.
        QCOMPARE(page.button("confirmButton")->isEnabled(), confirmEnabled);
        QVERIFY(!page.button("transmitButton")->isEnabled());
        // Leaving and entering the Area step again enables Confirm.
        page.click("functionButton");
        page.click("editionButton");
        QVERIFY(page.button("confirmButton")->isEnabled());
        // Valid areas pass.
        placePoints(page.hub.allAreas(), 2000);
        // The points were changed in place through the shared area pointers, so the editor sees
        // them without another setAllAreas().
        QVERIFY(page.editor()->areasValid());
        page.click("confirmButton");
        QCOMPARE(page.pageIndex(), int(SensorEditionWidget::ConfirmPage));
        // Still only the message of the refusal: passing to the Confirm step adds none.
        QCOMPARE(page.prompts.messages.size(), 1);
    }

    // The MZC holds a fixed number of regions over all its areas. Areas beyond it (a project of
    // another model opened for the MZC) refuse the Confirm step as invalid areas do, so that
    // nothing the scanner cannot hold is written; within it they pass.
    void regionsBeyondTheMzcBudgetGoBackToTheAreaStep_data()
    {
        QTest::addColumn<int>("areaCount");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<bool>("refused");
        // Three regions each: 300 regions.
        QTest::newRow("100 areas of 3 regions") << 100 << 2 << true;
        // 177 regions, one more than the scanner holds.
        QTest::newRow("59 areas of 3 regions") << 59 << 2 << true;
        // 176 regions: all the scanner holds.
        QTest::newRow("88 areas of 2 regions") << 88 << 1 << false;
    }

    void regionsBeyondTheMzcBudgetGoBackToTheAreaStep()
    {
        QFETCH(int, areaCount);
        QFETCH(int, warnings);
        QFETCH(bool, refused);
        AreaHub page;
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1);
        page.hub.setVersionType(1, SensorTypeInformation::MZC);
        RegionFactory factory;
        // Keeps only the reference area of the small configuration. The areas counted against the
        // budget are made below, each with one protection region and the warnings of the data row.
        QVector<QSharedPointer<AreaObject>> areas = smallConfiguration(&factory).mid(0, 1);
        for (int i = 0; i < areaCount; ++i) {
            auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
            area->setAreaType(AreaObject::NormalAreaType);
            area->setEnabled(true);
            area->addRegion(RegionType::ProtectionRegion);
            for (int w = 0; w < warnings; ++w)
                area->addRegion(RegionType::WarningRegion);
            areas << area;
        }
        // Distance 2000 makes each area valid in itself, so that only the number of regions can be
        // the reason for a refusal.
        placePoints(areas, 2000);
        page.hub.setAllAreas(areas);
        QCOMPARE(page.model()->rowCount(), areaCount + 1);
        QVERIFY(page.editor()->areasValid());
        int regions = 0;
        // Leaves out the reference area at index 0, whose regions do not count.
        for (const QSharedPointer<AreaObject> &area : page.hub.allAreas().mid(1))
            regions += area->regionCount(AreaObject::AllRegions);
        // Confirms that loading dropped no region: 59 areas with 1 + 2 regions must still give
        // 177.
        QCOMPARE(regions, areaCount * (1 + warnings));
        page.click("functionButton");
        page.click("editionButton");
        page.click("confirmButton");
        if (!refused) {
            QCOMPARE(page.prompts.messageTexts(), QStringList());
            QCOMPARE(page.pageIndex(), int(SensorEditionWidget::ConfirmPage));
            return;
        }
        // The text says invalid, not incomplete as it does for areas without valid points, so this
        // refusal can be told from that one.
        QCOMPARE(page.prompts.messageTexts(),
                 QStringList{QStringLiteral("Area configuration is invalid.\n"
                                            "All areas should be properly configured before proceeding to next step.")});
        QCOMPARE(page.prompts.messages.first().title, QCoreApplication::applicationName());
        QCOMPARE(page.pageIndex(), int(SensorEditionWidget::AreaPage));
        QVERIFY(page.hub.isAreaEditionStepChecked());
        QVERIFY(!page.button("confirmButton")->isEnabled());
        QVERIFY(!page.button("transmitButton")->isEnabled());
        // Nothing was cut: the areas and their regions are as the user had them.
        QCOMPARE(page.model()->rowCount(), areaCount + 1);
        int kept = 0;
        for (const QSharedPointer<AreaObject> &area : page.hub.allAreas().mid(1))
            kept += area->regionCount(AreaObject::AllRegions);
        QCOMPARE(kept, regions);
    }

    // The MZC counts its areas on the Area step. Back on the Function step the Function page
    // counts them too: its pin table shows the inputs that select them, and a function switched
    // on there limits the areas from their count, not from the count the page showed before.
    void areaCountOfTheAreaStepReachesTheFunctionStep()
    {
        // The choice lists of the definition files show their English texts meanwhile.
        struct English {
            // Set before the page is built, so that its lists are filled with English texts.
            English() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
            // Runs however the test ends, also when a failed check returns early, so the locale
            // does not leak into later tests.
            ~English() { QLocale::setDefault(QLocale::c()); }
        } english;
        AreaHub page;
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::MZC, 1);
        page.hub.setVersionType(1, SensorTypeInformation::MZC);
        page.hub.updateSensorSettingsModel(PluginsManager::instance()->settingEditionModel());
        // The page is really shown here, since the spin box must be visible and take the typed
        // keys.
        page.hub.resize(1600, 1000);
        page.hub.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.hub));
        page.click("functionButton");
        QCOMPARE(page.function()->definedAreaCount(), 1);
        page.click("editionButton");
        QSpinBox *areas = page.editor()->findChild<QSpinBox *>(QStringLiteral("activeAreas"));
        QVERIFY(areas && areas->isVisible());
        areas->setFocus();
        // The typed 9 has to replace the old number; without the selection it would be added to
        // its digits.
        areas->selectAll();
        QTest::keyClicks(areas, QStringLiteral("9"));
        // Return ends the entry, as a user would.
        QTest::keyClick(areas, Qt::Key_Return);
        // Nine areas and the reference area make 10 rows.
        QCOMPARE(page.model()->rowCount(), 10);

        page.click("functionButton");
        // The Function page leaves the reference area out of its count, hence 9 and not 10.
        QCOMPARE(page.function()->definedAreaCount(), 9);
        auto *pins = page.function()->findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
        QStringList inputs;
        // The ten rows hold five inputs and then the same five inverted.
        for (int row = 4; row < 14; ++row)
            inputs << pins->item(row, 1)->text();
        // Nine areas need four inputs, as three can tell only 8 apart and four up to 16. The fifth
        // stays unconnected (NC).
        QCOMPARE(inputs, QStringList({"IN_A", "IN_B", "IN_C", "IN_D", "NC", "IN_A(Inv)", "IN_B(Inv)", "IN_C(Inv)",
                                      "IN_D(Inv)", "NC"}));
        // Muting leaves inputs A and B for 4 areas.
        page.function()->findChild<QCheckBox *>(QStringLiteral("mutingCheck"))->click();
        // Two inputs can select 2 x 2 = 4 areas, so the 9 are cut to 4. Had the page still held
        // its first count of 1, there would have been nothing to cut.
        QCOMPARE(page.function()->definedAreaCount(), 4);
        // The lower count goes back to the editor as well: 4 areas and the reference area.
        QCOMPARE(page.model()->rowCount(), 5);
    }
};

QTEST_MAIN(TestSensorEditionAreas)
#include "tst_sensoreditionareas.moc"
