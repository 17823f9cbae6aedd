/*
 * Drives the canvas scene through a real view and checks both what it paints and what it passes on
 * to the drawing tools. The painting tests render the view into an image and probe single pixels
 * found with mapFromScene. The tool tests send mouse and key events to the view and compare a
 * journal that several recording tools share, so the order across tools is checked as well as the
 * content. The remaining tests cover the gathering of repaints and the lifetimes of scene and
 * tools.
 */
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"
#include "areas/drawing/drawingobject.h"
#include "canvastestsupport.h"

namespace {

// A tool that writes down what the scene hands it.
class RecordingTool : public DrawingObject
{
    Q_OBJECT

public:
    // The journal is borrowed and must outlive the tool, so the tests declare it first. With
    // withItem false the tool offers no graphics item, which lets a test see how the scene treats
    // such a tool.
    explicit RecordingTool(QStringList *journal, const QString &name, bool withItem = true)
        : m_journal(journal)
        , m_name(name)
        , m_withItem(withItem)
    {
    }

    void mouseDoubleClick(QPointF pos, Qt::MouseButton button) override { note("double", pos, button); }
    void mousePress(QPointF pos, Qt::MouseButton button) override { note("press", pos, button); }
    void mouseMove(QPointF pos, Qt::MouseButton button) override { note("move", pos, button); }
    void mouseRelease(QPointF pos, Qt::MouseButton button) override { note("release", pos, button); }
    void cancel() override { m_journal->append(m_name + QStringLiteral(" cancel")); }
    QGraphicsItem *graphicsItem() override { return m_withItem ? &m_item : nullptr; }

    QList<QPointF> points;
    QList<Qt::MouseButton> buttons;

private:
    // Appends to points and buttons together, so the same index in both lists describes the same
    // event. Cancels go to the journal alone and do not shift these indexes.
    void note(const char *what, QPointF pos, Qt::MouseButton button)
    {
        m_journal->append(m_name + QLatin1Char(' ') + QLatin1String(what));
        points.append(pos);
        buttons.append(button);
    }

    QStringList *m_journal;
    QString m_name;
    bool m_withItem;
    // Held by value, so the tool owns the item even while a scene shows it. A scene deletes the
    // items it still holds when it dies, hence it has to let go of this one first.
    QGraphicsLineItem m_item;
};

// Keeps the lines that start with the prefix, in their old order. This lets a test count one
// tool's events of one kind without depending on what the others recorded.
QStringList only(const QStringList &journal, const QString &prefix)
{
    QStringList kept;
    for (const QString &line : journal) {
        if (line.startsWith(prefix))
            kept.append(line);
    }
    return kept;
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void newSceneShowsOnlyTheGrid();
    void fieldAreaAndDeadZone_data();
    void fieldAreaAndDeadZone();
    void changesRepaintOnceThroughTheTimer();
    void gridLinesAxesAndGridReport();
    void onlyEnabledToolsReceiveEvents();
    void pressesOnMovableItemsReachNoTool_data();
    void pressesOnMovableItemsReachNoTool();
    void doubleClickArrivesAsPressReleaseDoubleRelease();
    void escapeCancelsEveryEnabledTool();
    void toolsAreAddedOnce();
    void toolsAndSceneMayGoInEitherOrder();
};

void TestScene::newSceneShowsOnlyTheGrid()
{
    CanvasFixture canvas(10000.0, QSize(480, 420));
    // At 0.02 the scene's 20000 units come to 400 pixels and fit the 480 by 420 view. One metre is
    // then 20 pixels wide.
    canvas.view->setZoom(0.02);
    const QColor backdrop(10, 20, 30);
    canvas.scene->setBackgroundBrush(backdrop);
    // Field and area get colours far from the backdrop, so either would show up in the probes if
    // it were painted before a geometry is set.
    canvas.scene->setSensorFieldColor(QColor(200, 100, 100));
    canvas.scene->setSensorAreaColor(QColor(100, 200, 100));

    const QImage image = CanvasImage::render(canvas.view.get());
    // Geometry 0: no field, no area; off the grid lines the backdrop shows everywhere.
    for (const QPointF &p : {QPointF(4500, 500), QPointF(7500, 500), QPointF(-4500, -3500), QPointF(500, 500)}) {
        // The probes keep clear of the grid's circles too. (500, 500) is 707 from the origin,
        // about six pixels short of the circle at 1000.
        const QPoint pixel = canvas.view->mapFromScene(p);
        QVERIFY2(CanvasImage::sameColor(image.pixelColor(pixel), backdrop),
                 qPrintable(image.pixelColor(pixel).name()));
    }
}

void TestScene::fieldAreaAndDeadZone_data()
{
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QString>("expected");

    // Sensor range 9000, area range 1500 to 6000. Qt's pie angles run counter-clockwise
    // from +x with y pointing down, so the field centres on the scene direction
    // (cos(-rotation), -sin(-rotation)) = (cos r, sin r).
    QTest::newRow("area ahead") << 270.0 << 0.0 << QPointF(4500, 500) << "area";
    QTest::newRow("field beyond the area") << 270.0 << 0.0 << QPointF(7500, 500) << "field";
    QTest::newRow("beyond the sensor range") << 270.0 << 0.0 << QPointF(9500, 500) << "background";
    QTest::newRow("dead zone") << 270.0 << 0.0 << QPointF(500, 500) << "background";
    QTest::newRow("dead zone edge inside the area") << 270.0 << 0.0 << QPointF(1500, 500) << "area";
    QTest::newRow("behind the scanner") << 270.0 << 0.0 << QPointF(-4500, 500) << "background";
    // An opening of 270 degrees reaches 135 to each side of the centre direction. This point lies
    // at about 125.5 degrees and 4301 from the origin, so it is just inside.
    QTest::newRow("side, inside 270 degrees") << 270.0 << 0.0 << QPointF(-2500, 3500) << "area";
    // Half of 180 is 90 degrees: (500, 4500) lies at 83.7 and is inside, while (-500, 4500) in the
    // next row lies at 96.3 and is outside.
    QTest::newRow("opening 180: left side") << 180.0 << 0.0 << QPointF(500, 4500) << "area";
    QTest::newRow("opening 180: just behind") << 180.0 << 0.0 << QPointF(-500, 4500) << "background";
    QTest::newRow("rotation 90: turned to +y") << 270.0 << 90.0 << QPointF(500, 4500) << "area";
    QTest::newRow("rotation 90: -y is behind") << 270.0 << 90.0 << QPointF(500, -4500) << "background";
    // With the centre turned to 90 degrees, this point at 173.7 is only 83.7 away from it. Without
    // rotation the same spot is behind the scanner.
    QTest::newRow("rotation 90: -x now inside") << 270.0 << 90.0 << QPointF(-4500, 500) << "area";
    QTest::newRow("rotation 90: field") << 270.0 << 90.0 << QPointF(500, 7500) << "field";
}

void TestScene::fieldAreaAndDeadZone()
{
    QFETCH(double, opening);
    QFETCH(double, rotation);
    QFETCH(QPointF, point);
    QFETCH(QString, expected);

    CanvasFixture canvas(10000.0, QSize(480, 420));
    canvas.view->setZoom(0.02);
    const QHash<QString, QColor> colors{{"background", QColor(10, 20, 30)},
                                        {"field", QColor(200, 100, 100)},
                                        {"area", QColor(100, 200, 100)}};
    canvas.scene->setBackgroundBrush(colors.value("background"));
    canvas.scene->setSensorFieldColor(colors.value("field"));
    canvas.scene->setSensorAreaColor(colors.value("area"));
    // Yellow matches none of the three expected colours, so a probe that hits a grid line fails
    // instead of passing by chance.
    canvas.scene->setGridLineColor(QColor(255, 255, 0));
    // Distance from the origin picks the colour within the opening: (500, 500) at 707 is below
    // 1400 and stays background, (1500, 500) at 1581 is area, (7500, 500) at 7517 is past 6000 and
    // is field, and (9500, 500) at 9513 is past 9000.
    canvas.scene->setSensorGeometry(9000.0, 6000.0, 1400.0, opening, rotation);

    const QImage image = CanvasImage::render(canvas.view.get());
    const QPoint pixel = canvas.view->mapFromScene(point);
    // A pixel outside the image has no valid colour, so the position is checked before it is read.
    QVERIFY(image.rect().contains(pixel));
    const QColor seen = image.pixelColor(pixel);
    QVERIFY2(CanvasImage::sameColor(seen, colors.value(expected)),
             qPrintable(QStringLiteral("%1 at (%2, %3)").arg(seen.name()).arg(pixel.x()).arg(pixel.y())));
}

void TestScene::changesRepaintOnceThroughTheTimer()
{
    // Without views a scene announces each update it processes through `changed`.
    qRegisterMetaType<QList<QRectF>>();
    // There is no view here on purpose: the signal then stands for the scene's own updates,
    // undisturbed by window exposure or scrolling.
    Scene scene;
    scene.setSceneRect(-10000, -10000, 20000, 20000);
    QSignalSpy changed(&scene, &QGraphicsScene::changed);
    // What the set-up itself queued is processed first.
    QCoreApplication::processEvents();
    // The scene rectangle set above may have queued an update. Clearing after the events have run
    // makes the count below belong to the setters alone.
    changed.clear();

    // Ten setter calls follow, and the area colour is set twice with different values. The test
    // can thus tell that the last value wins and that the calls share one repaint.
    scene.setSensorAreaColor(QColor(1, 2, 3));
    for (int range = 1000; range <= 6000; range += 1000)
        scene.setSensorGeometry(9000.0, range, 0.0, 270.0, 0.0);
    scene.setSensorFieldColor(QColor(4, 5, 6));
    scene.setGridLineColor(QColor(7, 8, 9));
    scene.setOriginLineColor(QColor(10, 11, 12));
    scene.setSensorAreaColor(QColor(100, 200, 100));
    // Nothing is repainted while the changes come in, not even at the next pass of the loop.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);

    QVERIFY(changed.wait(TestWaits::eventMs));
    QCOMPARE(changed.count(), 1);
    // The single update covers the whole scene rectangle, since a new colour or geometry can alter
    // the background anywhere.
    QCOMPARE(changed.at(0).at(0).value<QList<QRectF>>(), QList<QRectF>{scene.sceneRect()});
    QCOMPARE(scene.sensorAreaColor(), QColor(100, 200, 100));
    // Reading by property name also requires that the colour is declared to Qt's property system;
    // an unknown name would give an invalid colour.
    QCOMPARE(scene.property("gridLineColor").value<QColor>(), QColor(7, 8, 9));
}

void TestScene::gridLinesAxesAndGridReport()
{
    CanvasFixture canvas(10000.0, QSize(480, 420));
    canvas.view->setZoom(0.02);
    const QColor grid(255, 255, 0);
    const QColor origin(255, 0, 255);
    canvas.scene->setBackgroundBrush(QColor(10, 20, 30));
    canvas.scene->setGridLineColor(grid);
    canvas.scene->setOriginLineColor(origin);
    // No event loop runs between here and the count below, so the report counted there comes from
    // the one synchronous render.
    QSignalSpy report(canvas.scene.get(), &Scene::gridUpdated);

    const QImage image = CanvasImage::render(canvas.view.get());
    // Looks at the 3 by 3 pixels around the target, because mapping to whole pixels can land one
    // beside a thin line. The colour itself must match exactly, with a tolerance of 0.
    auto seenNear = [&image](const QPoint &pixel, const QColor &color) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = pixel + QPoint(dx, dy);
                if (image.rect().contains(p) && CanvasImage::sameColor(image.pixelColor(p), color, 0))
                    return true;
            }
        }
        return false;
    };
    // The whole 20 m scene is visible: 1 m grid lines and circles, the axes through the origin.
    QVERIFY(seenNear(canvas.view->mapFromScene(QPointF(3000, 2500)), grid));
    QVERIFY(seenNear(canvas.view->mapFromScene(QPointF(2500, -4000)), grid));
    QVERIFY(seenNear(canvas.view->mapFromScene(QPointF(5000 * 0.6, 5000 * 0.8)), grid));
    QVERIFY(seenNear(canvas.view->mapFromScene(QPointF(2500, 0)), origin));
    QVERIFY(seenNear(canvas.view->mapFromScene(QPointF(0, -3500)), origin));
    // The middle of a cell must be free of grid colour. It is 3536 from the origin and so also
    // well away from the circles at 3000 and 4000.
    QVERIFY(!seenNear(canvas.view->mapFromScene(QPointF(2500, 2500)), grid));

    QCOMPARE(report.count(), 1);
    // The view is wider than the scene, 480 / 0.02 = 24000 units, yet the report is limited to the
    // scene rectangle.
    QCOMPARE(report.at(0).at(0).toRectF(), QRectF(-10000, -10000, 20000, 20000));
    QCOMPARE(report.at(0).at(1).toDouble(), 1000.0);
    QCOMPARE(report.at(0).at(2).toDouble(), 0.0);
    QCOMPARE(report.at(0).at(3).toDouble(), 0.0);
}

void TestScene::onlyEnabledToolsReceiveEvents()
{
    CanvasFixture canvas(20000.0);
    // Without a drag mode the mouse neither scrolls the view nor opens a rubber band, so sceneAt
    // gives the same point for a pixel before and after the events.
    canvas.view->setDragMode(QGraphicsView::NoDrag);
    QStringList journal;
    RecordingTool first(&journal, "first");
    RecordingTool off(&journal, "off");
    RecordingTool second(&journal, "second");
    canvas.scene->addDrawingObject(&first);
    canvas.scene->addDrawingObject(&off);
    canvas.scene->addDrawingObject(&second);
    // The tool named off is left as constructed, which shows that a tool starts out disabled.
    first.setEnabled(true);
    second.setEnabled(true);

    const QPoint a(100, 100);
    const QPoint b(180, 140);
    CanvasInput::press(canvas.viewport(), a);
    CanvasInput::move(canvas.viewport(), b);
    // Releasing with another button than the one pressed shows that tools receive the button of
    // the event itself. A move carries NoButton, as the middle entry of the expected list says.
    CanvasInput::release(canvas.viewport(), b, Qt::RightButton);

    QCOMPARE(journal, (QStringList{"first press", "second press", "first move", "second move", "first release",
                                   "second release"}));
    QCOMPARE(first.points, (QList<QPointF>{canvas.sceneAt(a), canvas.sceneAt(b), canvas.sceneAt(b)}));
    QCOMPARE(first.buttons, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::NoButton, Qt::RightButton}));
    QCOMPARE(second.points, first.points);
    QVERIFY(off.points.isEmpty());

    // Switching tools on and off takes effect at the next event.
    journal.clear();
    first.setEnabled(false);
    off.setEnabled(true);
    CanvasInput::click(canvas.viewport(), a);
    // Delivery follows the order in which tools were added, not the order in which they were
    // enabled: off was enabled last but still comes before second.
    QCOMPARE(journal, (QStringList{"off press", "second press", "off release", "second release"}));
}

void TestScene::pressesOnMovableItemsReachNoTool_data()
{
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("onItem");
    // Another region's outline lies over the item and takes no press itself.
    QTest::addColumn<bool>("covered");
    QTest::addColumn<bool>("pressReachesTools");

    QTest::newRow("control point marker") << true << true << false << false;
    // The outline on top must not hide the movable item: the press still belongs to the marker, so
    // no tool may start drawing there.
    QTest::newRow("control point marker under another outline") << true << true << true << false;
    QTest::newRow("region outline") << false << true << false << true;
    QTest::newRow("region outline under another outline") << false << true << true << true;
    QTest::newRow("empty canvas") << true << false << false << true;
}

void TestScene::pressesOnMovableItemsReachNoTool()
{
    QFETCH(bool, movable);
    QFETCH(bool, onItem);
    QFETCH(bool, covered);
    QFETCH(bool, pressReachesTools);

    CanvasFixture canvas(20000.0);
    canvas.view->setDragMode(QGraphicsView::NoDrag);
    QStringList journal;
    RecordingTool line(&journal, "line");
    RecordingTool circle(&journal, "circle");
    canvas.scene->addDrawingObject(&line);
    canvas.scene->addDrawingObject(&circle);
    line.setEnabled(true);
    circle.setEnabled(true);

    auto *item = new QGraphicsRectItem(QRectF(-40.0, -40.0, 80.0, 80.0));
    item->setBrush(Qt::red);
    item->setFlag(QGraphicsItem::ItemIsMovable, movable);
    // addItem hands ownership to the scene, so neither this item nor the outline below is deleted
    // by the test.
    canvas.scene->addItem(item);
    if (covered) {
        // Added later, so stacked above the item; not movable, so the press passes to the item.
        auto *outline = new QGraphicsRectItem(QRectF(-400.0, -400.0, 800.0, 800.0));
        outline->setBrush(QColor(255, 255, 0, 100));
        canvas.scene->addItem(outline);
        // Proves that the outline really is the topmost item; otherwise the covered rows would
        // test the same as the uncovered ones.
        QCOMPARE(canvas.view->itemAt(canvas.view->mapFromScene(QPointF(0.0, 0.0))), outline);
    }

    const QPoint pixel = canvas.view->mapFromScene(onItem ? QPointF(0.0, 0.0) : QPointF(500.0, 500.0));
    CanvasInput::press(canvas.viewport(), pixel);
    CanvasInput::release(canvas.viewport(), pixel);

    const QStringList presses = only(journal, "line press") + only(journal, "circle press");
    // Both tools are enabled, so a press that gets through is recorded twice, and one that goes to
    // the item not at all.
    QCOMPARE(presses.size(), pressReachesTools ? 2 : 0);
    // Releases go to every enabled tool all the same.
    QCOMPARE(only(journal, "line release").size(), 1);
    QCOMPARE(only(journal, "circle release").size(), 1);
}

void TestScene::doubleClickArrivesAsPressReleaseDoubleRelease()
{
    CanvasFixture canvas(20000.0);
    canvas.view->setDragMode(QGraphicsView::NoDrag);
    QStringList journal;
    RecordingTool tool(&journal, "tool");
    canvas.scene->addDrawingObject(&tool);
    tool.setEnabled(true);

    const QPoint pixel(200, 90);
    // The second press of a double click reaches a tool as the double event, not as another press.
    // A tool that acts on presses has therefore already handled the first click.
    CanvasInput::doubleClick(canvas.viewport(), pixel);

    QCOMPARE(journal, (QStringList{"tool press", "tool release", "tool double", "tool release"}));
    for (const QPointF &p : qAsConst(tool.points))
        QCOMPARE(p, canvas.sceneAt(pixel));
    QCOMPARE(tool.buttons.at(2), Qt::LeftButton);
}

void TestScene::escapeCancelsEveryEnabledTool()
{
    CanvasFixture canvas(20000.0);
    QStringList journal;
    RecordingTool first(&journal, "first");
    RecordingTool off(&journal, "off");
    RecordingTool second(&journal, "second");
    canvas.scene->addDrawingObject(&first);
    canvas.scene->addDrawingObject(&off);
    canvas.scene->addDrawingObject(&second);
    first.setEnabled(true);
    second.setEnabled(true);
    canvas.view->activateWindow();
    canvas.view->setFocus();
    // Keyboard focus is granted asynchronously by the window system, so the test polls for it
    // before sending keys.
    QTRY_VERIFY(canvas.view->hasFocus());

    // Another key first: it must not cancel anything, or the check on Escape would prove little.
    QTest::keyClick(canvas.view.get(), Qt::Key_A);
    QVERIFY(journal.isEmpty());
    QTest::keyClick(canvas.view.get(), Qt::Key_Escape);
    QCOMPARE(journal, (QStringList{"first cancel", "second cancel"}));

    journal.clear();
    // Calling cancelDrawing directly has the same effect as the key, including the skipping of
    // disabled tools.
    canvas.scene->cancelDrawing();
    QCOMPARE(journal, (QStringList{"first cancel", "second cancel"}));
}

void TestScene::toolsAreAddedOnce()
{
    CanvasFixture canvas(20000.0);
    canvas.view->setDragMode(QGraphicsView::NoDrag);
    QStringList journal;
    RecordingTool tool(&journal, "tool");
    RecordingTool itemless(&journal, "itemless", false);
    // Counting relative to this value keeps the test independent of items the scene might hold
    // from the start.
    const int itemsBefore = canvas.scene->items().size();

    canvas.scene->addDrawingObject(&tool);
    canvas.scene->addDrawingObject(&tool);
    canvas.scene->addDrawingObject(&itemless);
    canvas.scene->addDrawingObject(nullptr);
    tool.setEnabled(true);
    itemless.setEnabled(true);

    // Four calls add one item: the repeat, the tool without an item and the null pointer leave the
    // scene unchanged.
    QCOMPARE(canvas.scene->items().size(), itemsBefore + 1);
    QCOMPARE(tool.graphicsItem()->scene(), canvas.scene.get());
    CanvasInput::click(canvas.viewport(), QPoint(50, 60));
    // A tool registered twice would appear twice here. The itemless tool is enabled yet silent, so
    // the scene did not take it on at all.
    QCOMPARE(journal, (QStringList{"tool press", "tool release"}));
}

void TestScene::toolsAndSceneMayGoInEitherOrder()
{
    QStringList journal;
    {
        // A tool destroyed first takes its item along and hears nothing more.
        CanvasFixture canvas(20000.0);
        auto gone = std::make_unique<RecordingTool>(&journal, "gone");
        RecordingTool kept(&journal, "kept");
        canvas.scene->addDrawingObject(gone.get());
        canvas.scene->addDrawingObject(&kept);
        gone->setEnabled(true);
        kept.setEnabled(true);
        // Destroying the tool destroys its item, and a graphics item leaves its scene in its
        // destructor. The scene also has to forget the tool, or the click below would reach a dead
        // object.
        gone.reset();
        QCOMPARE(canvas.scene->items().size(), 1);
        canvas.view->setDragMode(QGraphicsView::NoDrag);
        CanvasInput::click(canvas.viewport(), QPoint(50, 60));
        canvas.scene->cancelDrawing();
        QCOMPARE(journal, (QStringList{"kept press", "kept release", "kept cancel"}));
    }
    {
        // A scene destroyed first leaves the tool's own item to the tool.
        RecordingTool survivor(&journal, "survivor");
        {
            Scene scene;
            scene.addDrawingObject(&survivor);
            QCOMPARE(survivor.graphicsItem()->scene(), &scene);
        }
        // The scene's destructor must take the item out without deleting it, since it is a member
        // of the tool and was never allocated on its own.
        QCOMPARE(survivor.graphicsItem()->scene(), nullptr);
        // Declared after the tool, so this scene is again destroyed first. Adding the tool here
        // shows that it stays usable after losing a scene.
        Scene another;
        another.addDrawingObject(&survivor);
        QCOMPARE(another.items().size(), 1);
    }
}

// Unlike a guiless test this one needs a full QApplication, because it creates widgets and sends
// them input.
QTEST_MAIN(TestScene)
#include "tst_scene.moc"
