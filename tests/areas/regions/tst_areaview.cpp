/*
 * Exercises an AreaView beside a real plot form and compares its toolbox pages, header buttons,
 * actions and drawn outlines with the state of the area object behind them. A test builds an area,
 * hands it to the view, acts through buttons, actions, typed keys or signals, and then reads back
 * both the widgets and the area. The window is declared before the areas made from its factory, so
 * the factory outlives them. The model and version in the PluginsManager singleton are shared by
 * all tests, so a test that depends on them sets them before it builds its window. Drawing is
 * judged by comparing single pixels of rendered images, taken with and without the outline.
 */
#include <QAction>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/menus/areaactionmenu.h"
#include "areas/regions/areaview.h"
#include "areas/regions/regionparametersview.h"
#include "areas/regions/regionview.h"
#include "areas/regions/rezadodo.h"
#include "areas/regions/rezadodobutton.h"
#include "areas/teaching/areateachingform.h"
#include "canvastestsupport.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/regions/krm_rva_regionfactory.h"
#include "model/regions/regionobject.h"
#include "settings/widgets/settingfield.h"
#include "settings/widgets/settingscontainerwidget.h"
#include "sensor/scan/measurementresponse.h"

namespace {

// An enabled RVA area 1 with the given protection and warning regions, muting as asked.
QSharedPointer<AreaObject> regionsArea(AbstractRegionFactory &factory, int protections, int warnings,
                                       bool muting = false)
{
    // The area receives only a pointer to the factory. The callers declare the factory, or the
    // window holding it, ahead of the area, so it is still there when the area is destroyed.
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    area->setId(1);
    area->setVersionType(1, SensorTypeInformation::RVA);
    // Both ranges lie above the farthest band the tests draw, which is 3000.
    area->setWarningRange(5000.0);
    area->setProtectionRange(5000.0);
    area->setRegionsCount(RegionType::ProtectionRegion, protections);
    area->setRegionsCount(RegionType::WarningRegion, warnings);
    // With muting on, the area holds one muting region for each protection region. Two protections
    // and two warnings therefore make six regions with muting and four without, and the expected
    // numbers in addRule_data rest on this.
    area->setMutingEnabled(muting);
    area->setEnabled(true);
    return area;
}

// Steps first..last at the distance, vertices at both ends.
void drawRegionBand(RegionObject *region, int first, int last, int distance)
{
    // Works on a copy and hands it back in one go, so the region sees one change and not one for
    // each step. Steps outside first..last keep the distance they had, so a second, narrower band
    // does not erase a wider one. Both bounds must be valid indexes of the points.
    QVector<RegionPoint> points = region->points();
    for (int i = first; i <= last; ++i) {
        points[i].setDistance(distance);
        // Also clears vertex marks left between the two ends by an earlier band.
        points[i].vertex = i == first || i == last;
    }
    region->setPoints(points);
}

// The header buttons of one page in creation order: title, muting, remove, visibility, dead zone.
QList<REzadOdoButton *> pageHeader(REzadOdo *box, int index)
{
    QList<REzadOdoButton *> result;
    // The count starts at -1 because a page begins with its title button, so the first one found
    // makes it 0. The buttons that follow belong to that page until the next title button. An
    // index past the last page gives an empty list.
    int page = -1;
    // Only direct children of the box count; buttons deeper inside the pages would otherwise be
    // mixed into the headers.
    for (REzadOdoButton *button : box->findChildren<REzadOdoButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->objectName() == QLatin1String("qt_toolbox_toolboxbutton"))
            ++page;
        if (page == index)
            result.append(button);
    }
    return result;
}

// Indexes into the list pageHeader() returns. The values depend on the order in which the box
// creates its buttons and must change together with it.
enum HeaderButton { TitleButton = 0, MutingButton = 1, RemoveButton = 2, VisibilityButton = 3, DeadZoneButton = 4 };

QStringList pageTitles(REzadOdo *box)
{
    QStringList titles;
    for (int i = 0; i < box->count(); ++i)
        titles << pageHeader(box, i).value(TitleButton)->text();
    return titles;
}

// The regions page on a plot form, shown, at ten millimetres per pixel around the scanner.
struct PageWindow
{
    PageWindow()
    {
        plot.resize(900, 600);
        plot.show();
        view.setPlotter(&plot);
        view.resize(300, 700);
        view.show();
        // At ten millimetres per pixel the 900 by 600 form covers at most 9000 by 6000 mm. The
        // farthest point whose pixel is read lies 2000 mm out, about 200 pixels from the centre,
        // and so stays in view.
        plot.setZoomLevel(100);
        plot.centerView(QPointF(0, 0));
        // Waits for the plot window only. The test that measures label widths waits for the page's
        // own window itself.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
    }

    template<typename T>
    T *child(const char *name) const
    {
        return view.findChild<T *>(QLatin1String(name));
    }
    REzadOdo *box() const { return view.toolBox(); }
    // The probe is a plain member, while a scene deletes the items it still holds. It has to leave
    // the scene here, before the members are destroyed, because the plot goes ahead of the probe.
    ~PageWindow() { plot.removeItem(&probe); }
    QImage render() const { return CanvasImage::render(plot.plotFrame()->view()); }
    // The viewport pixel of a point in the regions' own coordinates (those of their outlines),
    // through an item the plot turns as it turns the pages' items.
    QPoint pixelOf(const QPointF &point)
    {
        // The probe enters the scene with the first point asked for and stays there, so tests that
        // read no pixels never add it.
        if (!probe.scene())
            plot.addItem(&probe);
        // Two steps: the probe's own transform takes the point into the scene, then the view's
        // zoom and scroll position take it to a pixel. The result holds only while zoom and centre
        // stay as they are.
        return plot.plotFrame()->view()->mapFromScene(probe.mapToScene(point));
    }

    // Members are destroyed in reverse order: the page first, then the plot, the probe and last
    // the factory. Moving the factory down would let it go before the page that shows its regions.
    KRM_RVA_RegionFactory factory;
    QGraphicsRectItem probe;
    PlotAreaForm plot;
    AreaView view;
};

QPointF insideBand(RegionObject *region, int step, int distance)
{
    // Half the distance along the ray of the step lies well inside a band, away from its edge. For
    // step 500 and distance 2000 this is the point 1000 mm out at that step's angle. The step
    // should lie between the ends of the band, not on them.
    return RegionPoint::polarPoint(distance / 2.0, region->point(step).angle);
}

// Area 1 of a table of three regions per area, enabled, with two protection regions.
QSharedPointer<AreaObject> areaWithTwoProtections(AreaTableModel &table)
{
    // The table is set up completely before its area is fetched. With two items, index 1 is the
    // last one.
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(2);
    table.setWarningRange(5000.0);
    const auto area = table.localArea(1);
    // Two warning regions stand beside the two protection regions, a count the tests check before
    // they rely on it.
    area->setRegionsCount(RegionType::ProtectionRegion, 2);
    area->setEnabled(true);
    return area;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table, and the slot of the same name without the ending runs once for each row.
class TestAreaView : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void pages_data();
    void pages();
    void pagesReusedAndCutFromTheEnd();
    void titlesFollowLabelChanges();
    void missingMutingRegionKeepsTheMutingView();
    void areaWithoutEnabledRegions();
    void addRule_data();
    void addRule();
    void addAndRemoveThroughThePage();
    void referenceAndDisabledAreas_data();
    void referenceAndDisabledAreas();
    void commentFilter_data();
    void commentFilter();
    void hiddenRows();
    void propagationToWarnings_data();
    void propagationToWarnings();
    void showingAnAreaKeepsWarningDelays();
    void selection();
    void visibilityToggleShowsAndHidesOutlines();
    void background();
    void goneBackgroundAreaAndPlot();
    void pasteAndScans();
    void textsFitWhenShown();
};

void TestAreaView::cleanupTestCase()
{
    // Runs once after the last test. The singleton must last until then, since tests keep changing
    // its model and version.
    PluginsManager::destroyInstance();
}

void TestAreaView::pages_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("muting");
    // Region ids, counted from 0 within each kind, for which the muting switch is turned on.
    QTest::addColumn<QList<int>>("mutingIds");
    // Positions in the area's whole region vector, muting regions included, so these are neither
    // ids nor page numbers.
    QTest::addColumn<QList<int>>("disabledPositions");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<bool>>("mutingButtons");

    const QString p1 = QStringLiteral("Protection 1"), p2 = QStringLiteral("Protection 2");
    const QString w1 = QStringLiteral("Warning 1"), w2 = QStringLiteral("Warning 2");
    QTest::newRow("protections then warnings") << 2 << 2 << false << QList<int>() << QList<int>()
                                               << QStringList{p1, p2, w1, w2} << QList<bool>{false, false, false, false};
    // Id 1 is the second protection region, so only the page titled Protection 2 gets a muting
    // button.
    QTest::newRow("muting regions have no page") << 2 << 1 << true << QList<int>{1} << QList<int>()
                                                 << QStringList{p1, p2, w1} << QList<bool>{false, true, false};
    // The switches of single regions have no effect while the muting of the whole area is off.
    QTest::newRow("switch without the area's muting") << 2 << 1 << false << QList<int>{0, 1} << QList<int>()
                                                      << QStringList{p1, p2, w1} << QList<bool>{false, false, false};
    // Id 1 exists here only among the warnings. Its switch must not give the page of Warning 2 a
    // button, so Protection 1 alone has one.
    QTest::newRow("switch of a warning id") << 1 << 2 << true << QList<int>{0, 1} << QList<int>()
                                            << QStringList{p1, w1, w2} << QList<bool>{true, false, false};
    // Vector with muting: P1 P2 M1 M2 W1 W2; position 4 is the first warning region.
    QTest::newRow("disabled region") << 2 << 2 << true << QList<int>{0} << QList<int>{4}
                                     << QStringList{p1, p2, w2} << QList<bool>{true, false, false};
}

void TestAreaView::pages()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, muting);
    QFETCH(QList<int>, mutingIds);
    QFETCH(QList<int>, disabledPositions);
    QFETCH(QStringList, titles);
    QFETCH(QList<bool>, mutingButtons);

    PageWindow w;
    const auto area = regionsArea(w.factory, protections, warnings, muting);
    for (int id : mutingIds)
        area->setMutingItemEnabled(id, true);
    // Done before the area is shown, so the pages are built from the finished state and no change
    // signal is needed.
    for (int position : disabledPositions)
        area->regionObjectAt(position)->setEnabled(false);
    w.view.setArea(area);

    QCOMPARE(pageTitles(w.box()), titles);
    for (int i = 0; i < titles.size(); ++i) {
        const QList<REzadOdoButton *> header = pageHeader(w.box(), i);
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents, which suits the headers better here than isVisible().
        QCOMPARE(!header.at(MutingButton)->isHidden(), mutingButtons.at(i));
        QVERIFY(header.at(RemoveButton)->isHidden());
        QVERIFY(header.at(VisibilityButton)->isChecked());
        QVERIFY(!header.at(DeadZoneButton)->isChecked());
        // Page number and region position drift apart once something is left out. In the row with
        // a disabled region, page 2 shows Warning 2, which sits at position 5 of the vector.
        RegionObject *region = w.view.regionView(i)->region();
        QVERIFY(region);
        QCOMPARE(region->label(), titles.at(i));
        // The pixel at 16, 16 is the middle of the 32 pixel icon, clear of a border.
        QCOMPARE(header.at(TitleButton)->icon().pixmap(32, 32).toImage().pixelColor(16, 16), region->color());
        // The muting view holds the muting region of the same id exactly when the button shows.
        RegionObject *mutingRegion = w.view.regionView(i, 1)->region();
        QCOMPARE(mutingRegion != nullptr, mutingButtons.at(i));
        if (mutingRegion) {
            QCOMPARE(mutingRegion->zoneType(), RegionType::MutingRegion);
            QCOMPARE(mutingRegion->id(), region->id());
            QCOMPARE(mutingRegion->maxRange(), region->maxRange());
        }
    }
}

void TestAreaView::pagesReusedAndCutFromTheEnd()
{
    PageWindow w;
    const auto big = regionsArea(w.factory, 2, 2);
    const auto small = regionsArea(w.factory, 1, 1);
    w.view.setArea(big);
    QCOMPARE(w.box()->count(), 4);
    // A QPointer turns null when its object is destroyed, which lets the test follow both the
    // reuse and the removal of views.
    QPointer<RegionView> first = w.view.regionView(0);
    QPointer<RegionView> second = w.view.regionView(1);
    QPointer<RegionView> last = w.view.regionView(3);

    w.view.setArea(small);
    QCOMPARE(pageTitles(w.box()), (QStringList{QStringLiteral("Protection 1"), QStringLiteral("Warning 1")}));
    // The first two views survive the change of area and only receive other regions. Page 1 goes
    // from the second protection region of the big area to the warning region of the small one.
    QCOMPARE(w.view.regionView(0), first.data());
    QCOMPARE(w.view.regionView(1), second.data());
    QCOMPARE(second->region(), small->findRegionObject(RegionType::WarningRegion, 0));
    // The surplus pages give up their regions and go once events run.
    QVERIFY(last);
    QCOMPARE(last->region(), nullptr);
    QTRY_VERIFY(!last);

    // Changes of the area shown before reach the page no more.
    drawRegionBand(big->findRegionObject(RegionType::WarningRegion, 1), 10, 20, 900);
    big->setRegionsCount(RegionType::WarningRegion, 1);
    QCOMPARE(w.box()->count(), 2);

    // A null area is a valid argument and leaves the box without pages.
    w.view.setArea(QSharedPointer<AreaObject>());
    QCOMPARE(w.box()->count(), 0);
    QTRY_VERIFY(!first);
}

void TestAreaView::titlesFollowLabelChanges()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 2, 2);
    w.view.setArea(area);
    // The labels are changed after the area was shown, and setArea() is not called again, so the
    // titles can only follow through the area's own notification.
    area->findRegionObject(RegionType::ProtectionRegion, 1)->setLabel(QStringLiteral("Dock"));
    area->findRegionObject(RegionType::WarningRegion, 0)->setLabel(QStringLiteral("Aisle"));
    QCOMPARE(pageTitles(w.box()), (QStringList{QStringLiteral("Protection 1"), QStringLiteral("Dock"),
                                               QStringLiteral("Aisle"), QStringLiteral("Warning 2")}));
}

void TestAreaView::missingMutingRegionKeepsTheMutingView()
{
    PageWindow w;
    const auto withMuting = regionsArea(w.factory, 1, 1, true);
    withMuting->setMutingItemEnabled(0, true);
    w.view.setArea(withMuting);
    // This pointer is compared again after the next area is shown. It stays valid because the
    // first area lives until the end of the test.
    RegionObject *shown = w.view.regionView(0, 1)->region();
    QVERIFY(shown);
    QCOMPARE(shown, withMuting->findRegionObject(RegionType::MutingRegion, 0));

    // Muting on and switched on for id 0, but the area has lost its muting region.
    const auto lacking = regionsArea(w.factory, 1, 1, true);
    lacking->setMutingItemEnabled(0, true);
    // Takes the region away behind the back of the muting setting, so the area still says it has
    // muting and the switch of id 0 is still on.
    lacking->removeRegion(RegionType::MutingRegion, 0);
    QVERIFY(!lacking->findRegionObject(RegionType::MutingRegion, 0));
    w.view.setArea(lacking);
    QVERIFY(!pageHeader(w.box(), 0).at(MutingButton)->isHidden());
    // When the lookup finds no muting region, the view is left untouched and goes on holding the
    // region of the area shown before. The button follows the two settings alone and stays
    // visible.
    QCOMPARE(w.view.regionView(0, 1)->region(), shown);

    // Without muting the muting view is emptied.
    w.view.setArea(regionsArea(w.factory, 1, 1, false));
    QCOMPARE(w.view.regionView(0, 1)->region(), nullptr);
}

void TestAreaView::areaWithoutEnabledRegions()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 2, 1);
    // Pages are made for enabled regions only, so an area with all regions switched off has none,
    // although its three regions still exist.
    area->setRegionsEnabled(false);
    w.view.setRestRegions(0);
    // The action is still enabled with nothing remaining. This starting point lets the last two
    // checks prove that the rule has run since.
    QVERIFY(w.view.addAction(RegionType::WarningRegion)->isEnabled());
    w.view.setArea(area);
    QCOMPARE(w.box()->count(), 0);

    // A change of the area selects nothing, yet the add rule runs (nothing remains).
    area->setScanSkipCount(2);
    QCOMPARE(w.box()->count(), 0);
    QCOMPARE(w.box()->currentIndex(), -1);
    QCOMPARE(w.child<QSpinBox>("scanSkipSpinBox")->value(), 2);
    QVERIFY(!w.view.addAction(RegionType::WarningRegion)->isEnabled());
    QVERIFY(!w.view.addAction(RegionType::ProtectionRegion)->isEnabled());
}

void TestAreaView::addRule_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("protectionEnabled");
    QTest::addColumn<bool>("warningEnabled");
    QTest::addColumn<int>("menuRest");

    // menuRest: the remaining count plus every region of the area, muting regions included.
    QTest::newRow("4 regions, muting, 1 left") << 2 << 2 << true << 1 << false << true << 1 + 6;
    QTest::newRow("4 regions, muting, 2 left") << 2 << 2 << true << 2 << true << true << 2 + 6;
    QTest::newRow("4 regions, 1 left") << 2 << 2 << false << 1 << true << true << 1 + 4;
    // Five protection and warning regions are the most an area takes, however many remain. Muting
    // regions do not count towards the five: the first row holds six regions in all and may still
    // gain a warning. The rest for the menu is 20 plus 3 protections, 3 muting regions and 2
    // warnings, which gives 28.
    QTest::newRow("5 regions, muting") << 3 << 2 << true << 20 << false << false << 20 + 8;
    QTest::newRow("5 regions") << 3 << 2 << false << 20 << false << false << 20 + 5;
    QTest::newRow("nothing left") << 1 << 1 << false << 0 << false << false << 0 + 2;
}

void TestAreaView::addRule()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, muting);
    QFETCH(int, remaining);
    QFETCH(bool, protectionEnabled);
    QFETCH(bool, warningEnabled);
    QFETCH(int, menuRest);

    PageWindow w;
    AreaTableModel table;
    AreaActionMenu menu;
    menu.setModel(&table);
    // The count travels from the page to the menu and from there to the menu's table, where
    // restRegions() reads it back.
    w.view.setAreaActionModel(&menu);
    const auto area = regionsArea(w.factory, protections, warnings, muting);
    w.view.setArea(area);
    w.view.setRestRegions(remaining);

    QCOMPARE(w.view.addAction(RegionType::ProtectionRegion)->isEnabled(), protectionEnabled);
    QCOMPARE(w.view.addAction(RegionType::WarningRegion)->isEnabled(), warningEnabled);
    QCOMPARE(w.child<QLabel>("regionCountUpper")->text(), QStringLiteral("Remaining: %1").arg(remaining));
    QCOMPARE(table.restRegions(), menuRest);

    // Showing another area tells the menu at once: the remaining count plus that area's two regions.
    const auto other = regionsArea(w.factory, 1, 1);
    w.view.setArea(other);
    // The count given to setRestRegions() is kept across the change of area. In the first row that
    // is 1, and with one protection and one warning region the table reports 3.
    QCOMPARE(table.restRegions(), remaining + 2);
}

void TestAreaView::addAndRemoveThroughThePage()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 1, true);
    area->setMutingItemEnabled(0, true);
    // The switch for id 1 is set although only one protection region exists yet. The region added
    // below takes that id, so its page shows the muting button from the start.
    area->setMutingItemEnabled(1, true);
    w.view.setArea(area);
    w.view.setRestRegions(10);

    // The menu of the add button holds both entries; each adds a region of its kind.
    QMenu *menu = w.child<QToolButton>("toolButton")->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions(), (QList<QAction *>{w.view.addAction(RegionType::ProtectionRegion),
                                                w.view.addAction(RegionType::WarningRegion)}));
    // With muting on, this one action also brings a muting region, hence the two counted
    // afterwards. The new page goes in front of the warnings and not at the end.
    w.view.addAction(RegionType::ProtectionRegion)->trigger();
    w.view.addAction(RegionType::WarningRegion)->trigger();
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 2);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), 2);
    QCOMPARE(pageTitles(w.box()), (QStringList{QStringLiteral("Protection 1"), QStringLiteral("Protection 2"),
                                               QStringLiteral("Warning 1"), QStringLiteral("Warning 2")}));
    QVERIFY(!pageHeader(w.box(), 1).at(MutingButton)->isHidden());

    // Removing the first protection page takes its muting region along; the pages follow.
    RegionView *removedView = w.view.regionView(0);
    pageHeader(w.box(), 0).at(RemoveButton)->click();
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 1);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), 1);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
    // The protection region that is left takes the title for its new place, Protection 1.
    QCOMPARE(pageTitles(w.box()), (QStringList{QStringLiteral("Protection 1"), QStringLiteral("Warning 1"),
                                               QStringLiteral("Warning 2")}));
    QCOMPARE(w.box()->count(), 3);
    // Here the page that was clicked goes itself and the later ones move up with their views.
    // Showing a smaller area works differently: it keeps the first pages and cuts from the end.
    QVERIFY(w.view.regionView(0) != removedView);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.view.regionView(i)->region()->label(), pageTitles(w.box()).at(i));

    // A warning page removes that warning region.
    pageHeader(w.box(), 2).at(RemoveButton)->click();
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 1);
    QCOMPARE(pageTitles(w.box()), (QStringList{QStringLiteral("Protection 1"), QStringLiteral("Warning 1")}));
}

void TestAreaView::referenceAndDisabledAreas_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("normal") << false << true;
    QTest::newRow("disabled") << false << false;
    QTest::newRow("reference") << true << true;
}

void TestAreaView::referenceAndDisabledAreas()
{
    QFETCH(bool, reference);
    QFETCH(bool, enabled);

    PageWindow w;
    QSharedPointer<AreaObject> area;
    if (reference) {
        area.reset(new AreaObject(nullptr, &w.factory));
        area->setId(0);
        area->setAreaType(AreaObject::ReferenceAreaType);
        area->setVersionType(1, SensorTypeInformation::RVA);
        area->setRegionCount(1);
        area->setEnabled(true);
    } else {
        area = regionsArea(w.factory, 2, 1);
    }
    w.view.setArea(area);
    // The state is switched while the area is on show, so the page has to react to the change and
    // not just to setArea().
    area->setEnabled(enabled);
    // Selects the first page, which the loop below depends on.
    w.view.resetSelection();

    QWidget *settings = w.child<QWidget>("areaSettings");
    QCOMPARE(settings->isVisible(), !reference);
    QCOMPARE(settings->isEnabled(), enabled);
    QVERIFY(w.box()->count() > 0);
    for (int i = 0; i < w.box()->count(); ++i) {
        // Only the region view of the current page may be edited, and it too is locked when the
        // area is disabled. The second view of each page, meant for muting, stays disabled because
        // no muting is in use.
        QCOMPARE(w.view.regionView(i, 0)->isEnabled(), enabled && i == 0);
        QVERIFY(!w.view.regionView(i, 1)->isEnabled());
    }
}

void TestAreaView::commentFilter_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    // An expected value and not a setting: the test checks that PluginsManager reports it for the
    // given model and version.
    QTest::addColumn<int>("extendComment");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("comment");
    // The cursor starts at 2 and moves on by one for each character kept. For "1 2" the space is
    // dropped and two digits stay, so it ends at 4; for "=x|" only the x stays and it ends at 3.
    QTest::addColumn<int>("cursor");

    const int rv = SensorTypeInformation::RV;
    const int mzc = SensorTypeInformation::MZC;
    // "ab|cd": typed with the cursor after "ab".
    QTest::newRow("plain, removed") << rv << 4 << 0 << QStringLiteral("-") << QStringLiteral("abcd") << 2;
    QTest::newRow("plain, kept") << rv << 4 << 0 << QStringLiteral("X") << QStringLiteral("abXcd") << 3;
    QTest::newRow("plain, mixed") << rv << 4 << 0 << QStringLiteral("1 2") << QStringLiteral("ab12cd") << 4;
    QTest::newRow("extended, removed") << rv << 5 << 1 << QStringLiteral("#") << QStringLiteral("abcd") << 2;
    QTest::newRow("extended, kept") << rv << 5 << 1 << QStringLiteral("- ") << QStringLiteral("ab- cd") << 4;
    // The area's text form has no room for these: the page keeps them out as well.
    QTest::newRow("extended, separators") << rv << 5 << 1 << QStringLiteral("=x|") << QStringLiteral("abxcd") << 3;
    // The MZC takes every printable character but '#', as its area files do.
    QTest::newRow("MZC, kept") << mzc << 1 << 1 << QStringLiteral("- ~") << QStringLiteral("ab- ~cd") << 5;
    QTest::newRow("MZC, removed") << mzc << 1 << 1 << QStringLiteral("#") << QStringLiteral("abcd") << 2;
}

void TestAreaView::commentFilter()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, extendComment);
    QFETCH(QString, typed);
    QFETCH(QString, comment);
    QFETCH(int, cursor);

    // Comes before the window, so the page is built with the model and version of this row already
    // in place.
    PluginsManager::instance()->setModelAndVersion(model, version);
    QCOMPARE(PluginsManager::instance()->extendComment(), extendComment);

    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 1);
    QVERIFY(area->setComment(QStringLiteral("abcd")));
    w.view.setArea(area);
    auto *edit = w.child<QLineEdit>("comment");
    QCOMPARE(edit->text(), QStringLiteral("abcd"));
    QCOMPARE(edit->maxLength(), 64);
    edit->setCursorPosition(2);
    // Real key events go through the field's own handling, character by character, as a user's
    // typing does.
    QTest::keyClicks(edit, typed);

    QCOMPARE(edit->text(), comment);
    QCOMPARE(area->comment(), comment);
    // QLineEdit::setText() puts the cursor at the end. A filter that rewrites the text has to
    // restore the position, or the next character typed in the middle would land behind "cd".
    QCOMPARE(edit->cursorPosition(), cursor);
}

void TestAreaView::hiddenRows()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 1);
    area->setScanSkipCount(2);
    w.view.setArea(area);
    auto *spin = w.child<QSpinBox>("scanSkipSpinBox");
    QCOMPARE(spin->value(), 2);
    QCOMPARE(spin->maximum(), 3);

    // The spin box edits the area.
    spin->setValue(3);
    QCOMPARE(area->scanSkipCount(), 3);

    // Hiding the row also sets the area's value back to 0, so that no setting remains in force
    // that the user cannot see.
    w.view.setScanSkipCountVisible(false);
    QCOMPARE(area->scanSkipCount(), 0);
    QVERIFY(!w.child<QWidget>("scanSkipWidget")->isVisible());
    w.view.setScanSkipCountVisible(true);
    QVERIFY(w.child<QWidget>("scanSkipWidget")->isVisible());

    w.view.setRegionAddButtonVisible(false);
    // The add row consists of a caption, the remaining count and the button, which have to
    // disappear and return together, while the comment field stays.
    for (const char *name : {"label_5", "regionCountUpper", "toolButton"})
        QVERIFY2(!w.child<QWidget>(name)->isVisible(), name);
    QVERIFY(w.child<QWidget>("comment")->isVisible());
    w.view.setRegionAddButtonVisible(true);
    for (const char *name : {"label_5", "regionCountUpper", "toolButton"})
        QVERIFY2(w.child<QWidget>(name)->isVisible(), name);
}

void TestAreaView::propagationToWarnings_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("compatibleMode");
    QTest::addColumn<bool>("reachesWarnings");
    QTest::addColumn<bool>("muting"); // the area then holds a muting region for each protection region

    QTest::newRow("min detection") << QStringLiteral("minDetection") << false << true << false;
    QTest::newRow("rain filter") << QStringLiteral("rainFilter") << false << true << false;
    // Delays reach the warning regions only in compatible mode, whereas minimum detection and the
    // rain filter reach them in both modes.
    QTest::newRow("on delay") << QStringLiteral("onDelay") << false << false << false;
    QTest::newRow("on delay, compatible") << QStringLiteral("onDelay") << true << true << false;
    QTest::newRow("off delay") << QStringLiteral("offDelay") << false << false << false;
    QTest::newRow("off delay, compatible") << QStringLiteral("offDelay") << true << true << false;
    // With muting, the muting regions stand between the protections and the warnings in the
    // vector. These rows make sure that the new value skips them.
    QTest::newRow("min detection, muting") << QStringLiteral("minDetection") << false << true << true;
    QTest::newRow("rain filter, muting") << QStringLiteral("rainFilter") << false << true << true;
    QTest::newRow("on delay, compatible, muting") << QStringLiteral("onDelay") << true << true << true;
    QTest::newRow("off delay, compatible, muting") << QStringLiteral("offDelay") << true << true << true;
}

void TestAreaView::propagationToWarnings()
{
    QFETCH(QString, signal);
    QFETCH(bool, compatibleMode);
    QFETCH(bool, reachesWarnings);
    QFETCH(bool, muting);

    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, 1);
    PageWindow w;
    AreaTableModel table;
    const auto area = areaWithTwoProtections(table);
    area->setMutingEnabled(muting);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), muting ? 2 : 0);
    w.view.setMSRVCompatibleModeEnabled(compatibleMode);
    w.view.setArea(area);

    const auto readValue = [&signal](AbstractRegionObject *region) -> int {
        // The delays are read through RegionObject, while the other two values are available from
        // the abstract type.
        auto *object = qobject_cast<RegionObject *>(region);
        if (signal == QLatin1String("minDetection"))
            return region->minDetectionWidth();
        if (signal == QLatin1String("rainFilter"))
            return region->isRainFilterEnabled() ? 1 : 0;
        if (signal == QLatin1String("onDelay"))
            return object->onDelay();
        return object->offDelay();
    };
    QVector<int> before;
    for (const auto &region : qAsConst(*area))
        before << readValue(region.data());
    // A value that differs from every region's and is one the delays take.
    const int value = signal == QLatin1String("rainFilter") ? 1 : signal == QLatin1String("minDetection") ? 2 : 4;
    // If a region already had the value, a change that wrongly reached it, or one that failed to,
    // could not be noticed.
    for (int v : qAsConst(before))
        QVERIFY(v != value);

    // From the first view of the last protection page.
    RegionView *source = w.view.regionView(1);
    // The signal is emitted directly and no field is edited, so the region of the sending page
    // does not change either. That is why protection regions, the source included, must read as
    // before.
    if (signal == QLatin1String("minDetection"))
        emit source->regionMinDetectionChanged(value);
    else if (signal == QLatin1String("rainFilter"))
        emit source->rainFilterChanged(true);
    else if (signal == QLatin1String("onDelay"))
        emit source->onDelayChanged(value);
    else
        emit source->offDelayChanged(value);

    QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
    for (int i = 0; i < area->size(); ++i) {
        AbstractRegionObject *region = area->at(i).data();
        const bool warning = region->zoneType() == RegionType::WarningRegion;
        // Compares by position in the vector, which is valid because the number and order of the
        // regions do not change in between.
        QCOMPARE(readValue(region), warning && reachesWarnings ? value : before.at(i));
    }
}

void TestAreaView::showingAnAreaKeepsWarningDelays()
{
    // Compatible mode: the warning regions carry the first protection region's delays. Looking at
    // the area shows every region's delays and must leave them all as they are.
    struct EnglishLocale // the delay lists have texts in the application's languages
    {
        // The member previous is initialised before this body runs and so holds the locale in
        // force until then. The destructor restores it even when a failed check leaves the test
        // early.
        EnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
        ~EnglishLocale() { QLocale::setDefault(previous); }
        const QLocale previous;
    } english;
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, 1);
    PageWindow w;
    AreaTableModel table;
    const auto area = areaWithTwoProtections(table);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), 2);
    RegionObject *first = area->findRegionObject(RegionType::ProtectionRegion, 0);
    RegionObject *second = area->findRegionObject(RegionType::ProtectionRegion, 1);
    QVERIFY(first && second);
    // The two protection regions get clearly different delays, 5 and 3 against 12 and 7, and the
    // warnings get those of the first. If filling the fields of the second page counted as an
    // edit, the warnings would end up with 12 and 7.
    QVERIFY(first->setOnDelay(5));
    QVERIFY(first->setOffDelay(3));
    QVERIFY(second->setOnDelay(12));
    QVERIFY(second->setOffDelay(7));
    QVector<RegionObject *> warnings;
    for (int id = 0; id < 2; ++id) {
        warnings << area->findRegionObject(RegionType::WarningRegion, id);
        QVERIFY(warnings.last());
        QVERIFY(warnings.last()->setOnDelay(5));
        QVERIFY(warnings.last()->setOffDelay(3));
    }

    // The mode is on before the area is shown, so a change sent out while the pages are being
    // filled would already reach the warnings.
    w.view.setMSRVCompatibleModeEnabled(true);
    w.view.setArea(area);
    w.view.resetSelection();
    // Opens the second page, whose delays differ from those of the warnings and so would leave a
    // trace.
    pageHeader(w.box(), 1).at(TitleButton)->click();
    QCOMPARE(w.box()->currentIndex(), 1);

    // The second page's fields show its own delays.
    auto *delays = w.view.regionView(1)->findChild<RegionParametersView *>();
    QVERIFY(delays);
    // Guards against a loop that checks nothing because no record with this name and a field turns
    // up.
    bool shown = false;
    for (const ParameterRecord &record : delays->container()->parameterRecords()) {
        if (record.name == "OnDelay" && record.field) {
            QCOMPARE(record.field->localValue().toInt(), 12);
            shown = true;
        }
    }
    QVERIFY(shown);

    QCOMPARE(first->onDelay(), 5);
    QCOMPARE(first->offDelay(), 3);
    QCOMPARE(second->onDelay(), 12);
    QCOMPARE(second->offDelay(), 7);
    for (RegionObject *warning : qAsConst(warnings)) {
        QCOMPARE(warning->onDelay(), 5);
        QCOMPARE(warning->offDelay(), 3);
    }
}

void TestAreaView::selection()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 2, 2);
    w.view.setArea(area);
    w.view.resetSelection();
    QCOMPARE(w.box()->currentIndex(), 0);

    // The dead-zone view of the current page is switched on, then another title is clicked.
    RegionView *first = w.view.regionView(0);
    pageHeader(w.box(), 0).at(DeadZoneButton)->click();
    QVERIFY(first->isDeadZoneChecked());
    pageHeader(w.box(), 2).at(TitleButton)->click();
    QCOMPARE(w.box()->currentIndex(), 2);
    // Leaving a page switches its dead-zone view off, so it is not still on when the user comes
    // back.
    QVERIFY(!first->isDeadZoneChecked());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.view.regionView(i)->isEnabled(), i == 2);
        // The current page cannot be hidden, so its visibility button is locked, while the
        // dead-zone button works on the current page alone.
        QCOMPARE(pageHeader(w.box(), i).at(VisibilityButton)->isEnabled(), i != 2);
        QCOMPARE(pageHeader(w.box(), i).at(DeadZoneButton)->isEnabled(), i == 2);
    }

    // Copy and delete act on the selected region (warning 1), paste onto another warning.
    RegionObject *warning1 = area->findRegionObject(RegionType::WarningRegion, 0);
    RegionObject *warning2 = area->findRegionObject(RegionType::WarningRegion, 1);
    drawRegionBand(warning1, 300, 500, 2000);
    // A copy of the points, independent of the region, which is emptied two lines further down
    // before the paste is compared with it.
    const QVector<RegionPoint> drawn = warning1->points();
    w.view.copyRegion();
    w.view.deleteRegion();
    // Deleting clears the drawing and leaves the region and its page in place. What was copied
    // before must survive this.
    QVERIFY(warning1->isEmpty());
    pageHeader(w.box(), 3).at(TitleButton)->click();
    w.view.pasteRegion();
    QCOMPARE(warning2->points(), drawn);
    w.view.cutRegion();
    QVERIFY(warning2->isEmpty());

    w.view.resetSelection();
    QCOMPARE(w.box()->currentIndex(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.view.regionView(i)->isEnabled(), i == 0);

    // The muting view of a page with muting shows through the muting button.
    const auto muted = regionsArea(w.factory, 1, 1, true);
    muted->setMutingItemEnabled(0, true);
    w.view.setArea(muted);
    pageHeader(w.box(), 0).at(MutingButton)->click();
    // Each page is a stack with the region view at index 0 and the muting view at index 1, the
    // same numbers regionView() takes as its second argument.
    auto *stack = qobject_cast<QStackedWidget *>(w.box()->widget(0));
    QVERIFY(stack);
    QCOMPARE(stack->currentIndex(), 1);
    QVERIFY(w.view.regionView(0, 1)->isEnabled());
    QVERIFY(!w.view.regionView(0, 0)->isEnabled());
    pageHeader(w.box(), 0).at(TitleButton)->click();
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(w.view.regionView(0, 0)->isEnabled());
}

void TestAreaView::visibilityToggleShowsAndHidesOutlines()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 1);
    RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, 0);
    w.view.setArea(area);
    // Makes page 0 the current one. The warning on page 1 is then not selected, and its visibility
    // button is enabled; click() does nothing on a disabled button.
    w.view.resetSelection();
    // Rendered before the band is drawn, as the reference for how the pixel looks without an
    // outline.
    const QImage blank = w.render();
    drawRegionBand(warning, 400, 680, 2000);
    // Step 500 lies between 400 and 680, and half of 2000 puts the point 1000 mm from the scanner,
    // in the middle of the band.
    const QPoint inside = w.pixelOf(insideBand(warning, 500, 2000));

    const QImage shown = w.render();
    QVERIFY(shown.pixel(inside) != blank.pixel(inside));
    pageHeader(w.box(), 1).at(VisibilityButton)->click();
    QCOMPARE(w.render().pixel(inside), blank.pixel(inside));
    pageHeader(w.box(), 1).at(VisibilityButton)->click();
    QCOMPARE(w.render().pixel(inside), shown.pixel(inside));
}

void TestAreaView::background()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 1);
    const auto behind = regionsArea(w.factory, 1, 1);
    RegionObject *first = behind->regionObjectAt(0);
    drawRegionBand(first, 200, 880, 3000);
    w.view.setArea(area);
    const QImage blank = w.render();
    // Passes a bare pointer; the shared pointer of this test keeps the area alive meanwhile.
    w.view.setBackgroundArea(behind.data());

    QGraphicsItemGroup *group = w.view.backgroundGroup();
    QVERIFY(group);
    QCOMPARE(group->scene(), w.plot.plotFrame()->scene());
    QVERIFY(group->isVisible());
    // value(0) gives null for a group without children, so that case ends in a failed check and
    // not in a crash.
    auto *shape = qgraphicsitem_cast<QGraphicsPathItem *>(group->childItems().value(0));
    QVERIFY(shape);
    QColor fill = first->color();
    fill.setAlpha(100);
    QCOMPARE(shape->brush().color(), fill);
    QCOMPARE(shape->pen().style(), Qt::NoPen);
    QCOMPARE(shape->path(), first->regionPath());
    const QPoint inside = w.pixelOf(insideBand(first, 500, 3000));
    const QColor drawn = w.render().pixelColor(inside);
    const QColor paper = blank.pixelColor(inside);
    // Translucent: between the paper and the region's colour.
    QVERIFY(drawn != paper);
    QVERIFY(drawn != first->color());

    // The shape follows the background area's changes.
    drawRegionBand(first, 200, 880, 1500);
    QCOMPARE(shape->path(), first->regionPath());
    // The helper is used here for a point outside. Half of 4000 is 2000 mm, beyond the new band of
    // 1500 but within the former one of 3000, so the pixel would still be coloured if the old
    // shape had remained on screen.
    const QPoint outside = w.pixelOf(insideBand(first, 500, 4000));
    QCOMPARE(w.render().pixelColor(outside), blank.pixelColor(outside));

    w.view.setBackgroundAreaVisible(false);
    QVERIFY(!group->isVisible());
    w.view.setBackgroundAreaVisible(true);
    QVERIFY(group->isVisible());

    w.view.removeBackgroundArea();
    QVERIFY(!group->isVisible());
    QCOMPARE(w.view.backgroundArea(), nullptr);
    // Once removed, the area no longer drives the shape: the path must stay the same although the
    // region is drawn anew.
    const QPainterPath kept = shape->path();
    drawRegionBand(first, 100, 900, 2500);
    QCOMPARE(shape->path(), kept);
    // Visibility is only switched while a background area is set.
    w.view.setBackgroundAreaVisible(true);
    QVERIFY(!group->isVisible());
}

void TestAreaView::goneBackgroundAreaAndPlot()
{
    KRM_RVA_RegionFactory factory;
    // Held by pointer so that the plot can be destroyed in the middle of the test while the page
    // lives on.
    auto plot = std::make_unique<PlotAreaForm>();
    AreaView view;
    view.setPlotter(plot.get());
    // Deliberately not in a shared pointer, because the test deletes it while it is set as
    // background.
    auto *behind = new AreaObject(nullptr, &factory);
    behind->setId(1);
    behind->setVersionType(1, SensorTypeInformation::RVA);
    behind->setRegionCount(1);
    drawRegionBand(behind->regionObjectAt(0), 200, 300, 1000);
    view.setBackgroundArea(behind);
    QVERIFY(view.backgroundGroup()->isVisible());

    delete behind;
    // The page notices by itself that the area is gone. The two calls after this must cope with
    // that, and the request to hide has no effect, since visibility is switched only while a
    // background area is set.
    QCOMPARE(view.backgroundArea(), nullptr);
    view.updateBackgroundArea();
    view.setBackgroundAreaVisible(false);
    QVERIFY(view.backgroundGroup()->isVisible());

    // The plot's scene takes the shape with it; the page draws on the next plot.
    plot.reset();
    QCOMPARE(view.plotter(), nullptr);
    const auto area = regionsArea(factory, 1, 1);
    // Both areas are set while there is no plot. They have to be remembered and drawn as soon as
    // the next plot is set.
    view.setArea(area);
    view.setBackgroundArea(area.data());
    // Declared after the page and so destroyed before it, which has the page outlive its plot a
    // second time.
    PlotAreaForm next;
    view.setPlotter(&next);
    QVERIFY(view.backgroundGroup());
    QCOMPARE(view.backgroundGroup()->scene(), next.plotFrame()->scene());
    QVERIFY(view.backgroundGroup()->isVisible());
}

void TestAreaView::pasteAndScans()
{
    PageWindow w;
    const auto area = regionsArea(w.factory, 1, 2, true);
    area->setMutingItemEnabled(0, true);
    w.view.setArea(area);
    const QString before = area->content();
    // The area has three pages, 0 to 2, so 3 and -1 name none. Such a paste must leave the area's
    // whole content as it was.
    w.view.pasteContent(QStringLiteral("1000\t1000\n2000\t1000\n"), 3, true);
    w.view.pasteContent(QStringLiteral("1000\t1000\n"), -1);
    QCOMPARE(area->content(), before);

    // Index 1 is the page of the first warning region, and only that region may be filled.
    w.view.pasteContent(QStringLiteral("0\t1000\n1000\t1000\n1000\t0\n"), 1, true);
    RegionObject *warning = area->findRegionObject(RegionType::WarningRegion, 0);
    QVERIFY(!warning->isEmpty());
    QVERIFY(area->findRegionObject(RegionType::WarningRegion, 1)->isEmpty());

    // Page 0 shows its muting view: the scan goes to that view and to the region view of
    // every other page.
    pageHeader(w.box(), 0).at(MutingButton)->click();
    QList<QSignalSpy *> spies;
    QList<AreaTeachingForm *> forms;
    for (int page = 0; page < 3; ++page) {
        for (int s = 0; s < 2; ++s) {
            auto *form = w.view.regionView(page, s)->findChild<AreaTeachingForm *>();
            QVERIFY(form);
            // All six forms are started, those out of sight too, so the outcome depends only on
            // which views the page passes the scan to.
            form->startTeaching();
            forms << form;
            spies << new QSignalSpy(form, &AreaTeachingForm::teachingDataReady);
        }
    }
    MeasurementResponse scan;
    scan.setDistances(QVector<int>(1081, 1500));
    w.view.measurementReady(scan);
    for (AreaTeachingForm *form : qAsConst(forms))
        form->stopTeaching();
    // In the order of the loops above, two entries for each page: region view, then muting view.
    // Page 0 shows muting and gives 0, 1; pages 1 and 2 give 1, 0 each. A form that received no
    // scan reports nothing when stopped.
    const QList<int> expected = {0, 1, 1, 0, 1, 0};
    // The index goes into the message because the counts alone would not tell which view failed.
    for (int i = 0; i < spies.size(); ++i)
        QVERIFY2(spies.at(i)->count() == expected.at(i), qPrintable(QString::number(i)));
    qDeleteAll(spies);
}

void TestAreaView::textsFitWhenShown()
{
    PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::RVA, 1);
    PageWindow w;
    // The area editor gives the page at least 320 pixels.
    w.view.resize(340, 760);
    AreaTableModel table;
    table.updateRegionFactory();
    table.setRegionCount(3);
    table.setItemCount(2);
    table.setWarningRange(5000.0);
    table.setMutingEnabled(true);
    const auto area = table.localArea(1);
    area->setRegionsCount(RegionType::ProtectionRegion, 2);
    area->setEnabled(true);
    area->setMutingItemEnabled(0, true);
    QVERIFY(area->setComment(QStringLiteral("Loading bay")));
    drawRegionBand(area->findRegionObject(RegionType::ProtectionRegion, 0), 300, 780, 1800);
    drawRegionBand(area->findRegionObject(RegionType::WarningRegion, 0), 250, 830, 3000);
    w.view.setArea(area);
    w.view.setRestRegions(3);
    w.view.resetSelection();
    // Widths are reliable only once the window is on screen and its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&w.view));

    for (const char *name : {"label_3", "label_4", "label", "label_5", "regionCountUpper"}) {
        const QLabel *label = w.child<QLabel>(name);
        // A label narrower than its text would cut the text off, so the width of the text in the
        // label's own font is the lower limit.
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
    }
    for (int i = 0; i < w.box()->count(); ++i) {
        const QList<REzadOdoButton *> header = pageHeader(w.box(), i);
        QVERIFY(header.at(TitleButton)->width() > 0);
        QVERIFY(header.at(TitleButton)->height() > 0);
    }
    const QString folder = qEnvironmentVariable("ZW_SCREENSHOT_DIR");
    // Pictures are saved only when the variable names a folder. save() returns false if it cannot
    // write there, and the test then fails.
    if (!folder.isEmpty()) {
        QVERIFY(w.view.grab().save(folder + QStringLiteral("/areaview.png")));
        QVERIFY(w.plot.grab().save(folder + QStringLiteral("/areaview_plot.png")));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestAreaView)
#include "tst_areaview.moc"
