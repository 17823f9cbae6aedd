/*
 * Drives a shown plot panel through its buttons, dials, popups and canvas, and checks the signals,
 * widget states and graphics items that result. Most tests build a fresh PanelWindow, which fixes
 * scale and centre so that pixel positions and area positions can be compared, then watch the form
 * with signal spies while simulated input arrives. Screenshot tests put RecordingPrompts in place
 * of the save dialog and the message boxes before they press the button. A successful save moves
 * the process's current folder, state that outlives a test, so init and cleanup keep and restore
 * it.
 */
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/canvas/scene.h"
#include "areas/drawtools/circledrawform.h"
#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/squaredrawform.h"
#include "canvastestsupport.h"
#include "filesizelimit.h"
#include "scriptedprompts.h"

namespace {

// A shown panel at one millimetre per pixel, centred on the scanner.
struct PanelWindow
{
    // The window has to be exposed before a test sends mouse input or asks for visibility. Zoom
    // level 1000 stands for scale 1.0, so one pixel of the viewport covers one unit of the area
    // and a tolerance in area units is also one in pixels.
    PanelWindow()
    {
        form.resize(1000, 620);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setZoomLevel(1000);
        form.centerView(QPointF(0, 0));
    }

    // Finds a widget by object name and type together. Either one failing to match gives a null
    // pointer, which most callers use at once, so an object renamed in the form has to be renamed
    // in these tests too.
    template<typename T>
    T *child(const char *name) const
    {
        return form.findChild<T *>(QLatin1String(name));
    }
    QToolButton *tool(const char *name) const { return child<QToolButton>(name); }
    GraphicsView *view() const { return form.plotFrame()->view(); }
    QWidget *viewport() const { return view()->viewport(); }

    // Tests declare their stack items after the window and take them off the canvas before they
    // return: a scene deletes the items it still holds, and must not do so with items on the
    // stack.
    PlotAreaForm form;
};

// Records what the save dialog was asked, then answers as scripted.
class RecordingPrompts : public ScriptedPrompts
{
public:
    // Keeps the arguments before handing the call on, so they are recorded even when the scripted
    // answer is a cancel. The folder argument can carry a whole proposed path, file name included,
    // as the time stamp test shows.
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        captions.append(caption);
        folders.append(folder);
        filters.append(filter);
        return ScriptedPrompts::saveFileName(parent, caption, folder, filter, selectedFilter);
    }

    // The three lists grow together, one entry per dialog, so equal indexes belong to the same
    // call.
    QStringList captions;
    QStringList folders;
    QStringList filters;
};

// Checks each axis on its own, so the accepted region is a square: with a tolerance of 1.5 an
// offset of (1.4, 1.4) passes although the distance is about 1.98. The callers need some room
// because pointer positions are whole pixels.
bool nearPoint(const QPointF &a, const QPointF &b, double tolerance)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

// Counts colours on a grid of every seventh pixel in both directions, so the result is a lower
// bound: a 100 by 100 image is sampled at 15 by 15 points. It is enough to tell a drawn picture
// from a blank one; an empty image gives 0.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init and cleanup around
// each run.
class TestPlotAreaForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newForm();
    void rotationTurnsEveryItem_data();
    void rotationTurnsEveryItem();
    void turningTheDialEqualsSettingTheRotation();
    void flipMirrorsItemsAndBack();
    void pointerPositionsComeBackInAreaCoordinates_data();
    void pointerPositionsComeBackInAreaCoordinates();
    void drawnLineIsTaggedWithTheOperation();
    void drawnCircleIsTaggedWithTheOperation();
    void typedRectangleTakesTheSameRoad();
    void typedSectorTakesTheSameRoad();
    void exclusiveGroupLeavesTheNewOperation();
    void selectSwitchesToolsOffButKeepsFlags();
    void sliderZoomsTheViewOnce();
    void zoomButtonsStopAtTheFrameLimits();
    void protectionLegend_data();
    void protectionLegend();
    void contaminationIndicator();
    void removeItemTakesOnlyItemsOnTheCanvas();
    void teachingUnavailableSwitchesTeachingOff();
    void pauseButtonAsksForLiveUpdates();
    void screenshotProposesATimeStampedName();
    void cancelledScreenshotSavesNothing();
    void screenshotWritesTheViewAsPng();
    void unwritableScreenshotIsReported_data();
    void unwritableScreenshotIsReported();
    void languageChangeSetsTextsAgain();

private:
    // The current folder as it was before the running test, written by init and read by cleanup.
    QString m_savedCurrent;
};

void TestPlotAreaForm::init()
{
    m_savedCurrent = QDir::currentPath();
}

// Restoring here rather than at the end of a test matters because a failed check returns from the
// test function early, while cleanup still runs. Without it a later test would start in a
// temporary folder that has been deleted.
void TestPlotAreaForm::cleanup()
{
    QDir::setCurrent(m_savedCurrent);
}

void TestPlotAreaForm::newForm()
{
    PanelWindow w;
    // A widget counts as visible only when its parents are shown too. The window is exposed by
    // now, so a false answer here means the widget itself, or a panel inside the form, is hidden.
    QVERIFY(!w.child<QFrame>("detectionLegend")->isVisible());
    QVERIFY(!w.tool("pauseButton")->isVisible());
    QVERIFY(!w.child<QWidget>("contamiWidget")->isVisible());
    QVERIFY(w.child<QWidget>("mousePosGroup")->isVisible());
    QVERIFY(w.child<QWidget>("sensorPosturePanel")->isVisible());
    QVERIFY(w.tool("addButton")->isChecked());
    QVERIFY(!w.tool("removeButton")->isChecked());
    QVERIFY(w.tool("handButton")->isChecked());
    QCOMPARE(w.form.operationType(), DrawToolFrame::AddOperation);
    QCOMPARE(w.form.property("operationType").value<DrawToolFrame::OperationType>(), DrawToolFrame::AddOperation);
    QVERIFY(w.form.removePtEnabled());
    QCOMPARE(w.child<QSlider>("zoomSlider")->minimum(), 1);
    QCOMPARE(w.child<QSlider>("zoomSlider")->maximum(), 8000);
    // Before the pointer has been over the canvas the position labels show dashes in place of
    // numbers.
    QCOMPARE(w.child<QLabel>("x_mm")->text(), QStringLiteral("X : --"));
    QCOMPARE(w.child<QLabel>("step")->text(), QStringLiteral("Step : --"));
    QCOMPARE(w.view()->dragMode(), QGraphicsView::ScrollHandDrag);
    // This is the level PanelWindow has set, not the level a form starts with.
    QCOMPARE(w.form.zoomLevel(), 1000);

    // The view's frame-rate reports pass through.
    QSignalSpy performance(&w.form, qOverload<QString, int>(&PlotAreaForm::performance));
    // Emitting the view's own signal stands in for a measurement, so the check depends on neither
    // painting nor time.
    emit w.view()->performance(QStringLiteral("fps"), 25);
    QCOMPARE(performance.count(), 1);
    QCOMPARE(performance.at(0).at(1).toInt(), 25);

    w.form.setXPositionText(QStringLiteral("X : 12[mm]"));
    QCOMPARE(w.child<QLabel>("x_mm")->text(), QStringLiteral("X : 12[mm]"));
    w.form.hideSensorPosturePanel();
    w.form.hideMousePositionGroup();
    w.form.hideDrawFrame();
    QVERIFY(!w.child<QWidget>("sensorPosturePanel")->isVisible());
    QVERIFY(!w.child<QWidget>("mousePosGroup")->isVisible());
    QVERIFY(!w.form.drawToolFrame()->isVisible());
}

// Each row gives the rotation asked for and what the dial, the spin box and the items must then
// show. The dial holds whole degrees and cuts the fraction off: 359.99 gives 359, not 360.
void TestPlotAreaForm::rotationTurnsEveryItem_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("dial");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<double>("itemRotation");
    QTest::newRow("10.5") << 10.5 << false << 10 << QStringLiteral("10.50°") << 10.5;
    // On a flipped sensor the items turn the other way round: 360 - 10.5 = 349.5, while the
    // controls go on showing 10.5.
    QTest::newRow("10.5 flipped") << 10.5 << true << 10 << QStringLiteral("10.50°") << 349.5;
    QTest::newRow("359.99") << 359.99 << false << 359 << QStringLiteral("359.99°") << 359.99;
    // The same subtraction gives 360.0 for a rotation of 0. It is not folded back to 0, and the
    // comparison with the item's rotation would tell the two apart.
    QTest::newRow("0 flipped") << 0.0 << true << 0 << QStringLiteral("0.00°") << 360.0;
}

void TestPlotAreaForm::rotationTurnsEveryItem()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(int, dial);
    QFETCH(QString, spin);
    QFETCH(double, itemRotation);
    PanelWindow w;
    // One item is added before the flip and one after it, so the test covers both turning items
    // already on the canvas and bringing a new item into the current state.
    QGraphicsRectItem first(0, 0, 100, 50);
    QGraphicsRectItem second(-20, -20, 40, 40);
    w.form.addItem(&first);
    w.form.setSensorFlipped(flipped);
    w.form.addItem(&second);
    QSignalSpy changed(&w.form, &PlotAreaForm::sensorRotationChanged);
    QSignalSpy dialMoved(w.child<QDial>("sensorRotationDial"), &QDial::valueChanged);

    w.form.setSensorRotation(rotation);

    QCOMPARE(w.child<QDial>("sensorRotationDial")->value(), dial);
    QCOMPARE(w.child<QDoubleSpinBox>("sensorRotationSpin")->text(), spin);
    QCOMPARE(first.rotation(), itemRotation);
    QCOMPARE(second.rotation(), itemRotation);
    QCOMPARE(w.form.sensorRotation(), rotation);
    QCOMPARE(w.form.plotFrame()->sensorRotation(), rotation);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), rotation);
    // The dial is moved without speaking. If it reported its value, its whole number would come
    // back as a new rotation, and 10.5 would turn into 10.
    QCOMPARE(dialMoved.count(), 0);
    // The controls speak again afterwards.
    QVERIFY(!w.child<QDial>("sensorRotationDial")->signalsBlocked());
    QVERIFY(!w.child<QDoubleSpinBox>("sensorRotationSpin")->signalsBlocked());
    w.form.removeItem(&first);
    w.form.removeItem(&second);
}

// Operates one panel by keyboard and sets the other by code, then expects both to end in the same
// state.
void TestPlotAreaForm::turningTheDialEqualsSettingTheRotation()
{
    PanelWindow turned;
    PanelWindow set;
    QGraphicsRectItem turnedItem(0, 0, 10, 10);
    QGraphicsRectItem setItem(0, 0, 10, 10);
    turned.form.addItem(&turnedItem);
    set.form.addItem(&setItem);
    QSignalSpy changed(&turned.form, &PlotAreaForm::sensorRotationChanged);

    auto *dial = turned.child<QDial>("sensorRotationDial");
    dial->setFocus();
    // Each press moves the dial by its page step of ten degrees, so two presses give 20 and two
    // reports of a changed rotation.
    QTest::keyClick(dial, Qt::Key_PageUp);
    QTest::keyClick(dial, Qt::Key_PageUp);
    set.form.setSensorRotation(20);

    QCOMPARE(dial->value(), 20);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toDouble(), 20.0);
    QCOMPARE(turnedItem.rotation(), setItem.rotation());
    QCOMPARE(turnedItem.rotation(), 20.0);
    QCOMPARE(turned.child<QDoubleSpinBox>("sensorRotationSpin")->value(),
             set.child<QDoubleSpinBox>("sensorRotationSpin")->value());
    QCOMPARE(turned.form.sensorRotation(), set.form.sensorRotation());

    // Typing into the spin box turns the dial as well.
    auto *spin = turned.child<QDoubleSpinBox>("sensorRotationSpin");
    // Selecting the old text makes the typed digits replace it. Neither Enter nor a change of
    // focus follows, so the spin box has to pass its value on while it is being typed into.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("45.25"));
    QCOMPARE(turnedItem.rotation(), 45.25);
    // The spin box keeps the hundredths while the dial takes the whole degrees: 45.25 shows as 45.
    QCOMPARE(dial->value(), 45);
    turned.form.removeItem(&turnedItem);
    set.form.removeItem(&setItem);
}

void TestPlotAreaForm::flipMirrorsItemsAndBack()
{
    PanelWindow w;
    QSignalSpy flipped(&w.form, &PlotAreaForm::sensorFlipped);
    w.form.setSensorRotation(30);
    w.form.setSensorFlipped(true);
    QVERIFY(w.form.isSensorFlipped());
    QVERIFY(w.tool("flipButton")->isChecked());
    QVERIFY(w.form.plotFrame()->sensorFlipped());
    // The signal may come more than once for a single flip; the test fixes only that each report
    // carries the new state.
    QVERIFY(!flipped.isEmpty());
    for (const QList<QVariant> &args : qAsConst(flipped))
        QCOMPARE(args.at(0).toBool(), true);

    // The item arrives after the sensor was turned and flipped, so addItem itself has to apply
    // both: a mirrored y axis and a rotation of 360 - 30 = 330 degrees.
    QGraphicsRectItem item(0, 0, 100, 50);
    w.form.addItem(&item);
    QCOMPARE(item.transform(), QTransform::fromScale(1, -1));
    QCOMPARE(item.rotation(), 330.0);
    QCOMPARE(item.scene(), w.form.plotFrame()->scene());

    // Flipping back must leave nothing behind: the transform returns to identity rather than
    // gathering a second mirror, and the rotation returns to 30.
    QTest::mouseClick(w.tool("flipButton"), Qt::LeftButton);
    QVERIFY(!w.form.isSensorFlipped());
    QVERIFY(item.transform().isIdentity());
    QCOMPARE(item.rotation(), 30.0);
    QCOMPARE(flipped.last().at(0).toBool(), false);
    w.form.removeItem(&item);
}

void TestPlotAreaForm::pointerPositionsComeBackInAreaCoordinates_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPointF>("areaPoint");
    QTest::newRow("plain") << 0.0 << false << QPointF(150, 80);
    // Turned by 30 degrees, the area point (150, 80) lies at about (89.9, 144.3) in the scene. A
    // form that reported the scene position as the area position would miss the tolerance of 1.5
    // by far.
    QTest::newRow("turned") << 30.0 << false << QPointF(150, 80);
    QTest::newRow("flipped") << 0.0 << true << QPointF(150, 80);
    QTest::newRow("turned and flipped") << 30.0 << true << QPointF(-120, 160);
}

// An item's corner drawn at an area point lies where the pointer reads that same area point.
void TestPlotAreaForm::pointerPositionsComeBackInAreaCoordinates()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(QPointF, areaPoint);
    PanelWindow w;
    w.form.setSensorRotation(rotation);
    w.form.setSensorFlipped(flipped);
    QGraphicsRectItem item(QRectF(areaPoint, QSizeF(1, 1)));
    w.form.addItem(&item);
    QSignalSpy moved(&w.form, &PlotAreaForm::plotMouseMoved);

    // The item's own mapping serves as the reference: it contains the rotation and mirror the form
    // gave the item, so the drawing direction is checked against the reading direction without
    // repeating the formula here.
    const QPointF scenePoint = item.mapToScene(areaPoint);
    const QPoint pixel = w.view()->mapFromScene(scenePoint);
    CanvasInput::move(w.viewport(), pixel, Qt::NoButton);

    QVERIFY(!moved.isEmpty());
    // The move signal carries two positions, first the one in the scene and then the one in the
    // area with rotation and flip undone. The click signal checked below carries the area position
    // as its argument.
    const QPointF raw = moved.last().at(0).toPointF();
    const QPointF area = moved.last().at(1).toPointF();
    QVERIFY2(nearPoint(raw, scenePoint, 1.5), qPrintable(QStringLiteral("%1 %2").arg(raw.x()).arg(raw.y())));
    QVERIFY2(nearPoint(area, areaPoint, 1.5), qPrintable(QStringLiteral("%1 %2").arg(area.x()).arg(area.y())));

    QSignalSpy clicked(&w.form, qOverload<QPointF>(&PlotAreaForm::plotMouseClicked));
    CanvasInput::click(w.viewport(), pixel);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(nearPoint(clicked.at(0).at(0).toPointF(), areaPoint, 1.5));
    w.form.removeItem(&item);
}

// The tool is chosen before the operation, so this also checks that switching to remove leaves the
// line tool on. The signal carries the operation, then the start and the end of the line.
void TestPlotAreaForm::drawnLineIsTaggedWithTheOperation()
{
    PanelWindow w;
    QSignalSpy ready(&w.form, &PlotAreaForm::onLineReady);
    QTest::mouseClick(w.tool("lineButton"), Qt::LeftButton);
    QTest::mouseClick(w.tool("removeButton"), Qt::LeftButton);
    QVERIFY(w.form.lineEnabled());
    QCOMPARE(w.form.operationType(), DrawToolFrame::RemoveOperation);

    const QPoint from = w.view()->mapFromScene(QPointF(0, 0));
    const QPoint to = w.view()->mapFromScene(QPointF(200, 100));
    CanvasInput::drag(w.viewport(), from, to);

    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<DrawToolFrame::OperationType>(), DrawToolFrame::RemoveOperation);
    QVERIFY(nearPoint(ready.at(0).at(1).toPointF(), QPointF(0, 0), 1.5));
    QVERIFY(nearPoint(ready.at(0).at(2).toPointF(), QPointF(200, 100), 1.5));
}

// A circle dragged from its centre to its edge while the remove tool is active cuts the region.
void TestPlotAreaForm::drawnCircleIsTaggedWithTheOperation()
{
    PanelWindow w;
    QSignalSpy ready(&w.form, &PlotAreaForm::onCircleReady);
    QTest::mouseClick(w.tool("circleButton"), Qt::LeftButton);
    QTest::mouseClick(w.tool("removeButton"), Qt::LeftButton);
    QVERIFY(w.form.circleEnabled());
    QCOMPARE(w.form.operationType(), DrawToolFrame::RemoveOperation);

    // The drag runs from the centre (100, 50) to a point on the rim (400, 50). The signal reports
    // these two points and not a radius, which would be 300 here.
    const QPoint from = w.view()->mapFromScene(QPointF(100, 50));
    const QPoint to = w.view()->mapFromScene(QPointF(400, 50));
    CanvasInput::drag(w.viewport(), from, to);

    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<DrawToolFrame::OperationType>(), DrawToolFrame::RemoveOperation);
    QVERIFY(nearPoint(ready.at(0).at(1).toPointF(), QPointF(100, 50), 1.5));
    QVERIFY(nearPoint(ready.at(0).at(2).toPointF(), QPointF(400, 50), 1.5));
}

// A rectangle typed into the popup must leave the form by the same signal, and with the same
// operation tag, as one drawn with the mouse.
void TestPlotAreaForm::typedRectangleTakesTheSameRoad()
{
    PanelWindow w;
    QSignalSpy ready(&w.form, &PlotAreaForm::onSquareReady);
    QTest::mouseClick(w.tool("removeButton"), Qt::LeftButton);
    QTest::mouseClick(w.tool("squareEditButton"), Qt::LeftButton);
    // The edit button opens its form as a popup, which is how the test gets hold of it. The cast
    // gives null if another popup, or none, is open.
    auto *form = qobject_cast<SquareDrawForm *>(QApplication::activePopupWidget());
    QVERIFY(form);
    auto *x = form->findChild<QSpinBox *>(QStringLiteral("startX"));
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("1000"));
    auto *width = form->findChild<QSpinBox *>(QStringLiteral("width"));
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("400"));
    auto *height = form->findChild<QSpinBox *>(QStringLiteral("height"));
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("200"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<DrawToolFrame::OperationType>(), DrawToolFrame::RemoveOperation);
    // The typed position is the rectangle's centre, and user (x, y) becomes canvas (y, -x). User
    // (1000, 0) is therefore canvas (0, -1000); the width of 400 runs along canvas y from -1200 to
    // -800 and the height of 200 along canvas x from -100 to 100. The first corner is repeated at
    // the end to close the outline.
    const QVector<QPointF> expected{QPointF(-100, -1200), QPointF(100, -1200), QPointF(100, -800),
                                    QPointF(-100, -800), QPointF(-100, -1200)};
    QCOMPARE(ready.at(0).at(1).value<QVector<QPointF>>(), expected);
    // Accepting the typed shape leaves the rectangle tool switched on, although its button was not
    // pressed.
    QVERIFY(w.form.squareEnabled());
}

// A sector typed while the remove tool is active cuts the region: it is reported with the remove
// operation, centred on user (0, 1000), that is canvas (1000, 0), and its user angles 30 and 60
// turned onto the canvas (minus 90 degrees) and widened by a thousandth of a degree on each side.
void TestPlotAreaForm::typedSectorTakesTheSameRoad()
{
    PanelWindow w;
    QSignalSpy ready(&w.form, &PlotAreaForm::onArcReady);
    QTest::mouseClick(w.tool("removeButton"), Qt::LeftButton);
    QTest::mouseClick(w.tool("circleEditButton"), Qt::LeftButton);
    auto *form = qobject_cast<CircleDrawForm *>(QApplication::activePopupWidget());
    QVERIFY(form);
    const QList<QPair<const char *, QString>> fields{{"startX", QStringLiteral("0")},
                                                     {"startY", QStringLiteral("1000")},
                                                     {"radius", QStringLiteral("500")},
                                                     {"startDeg", QStringLiteral("30")},
                                                     {"endDeg", QStringLiteral("60")}};
    for (const auto &field : fields) {
        // The lookup goes through the common base class, so it finds a field whether it holds
        // whole numbers or decimals.
        auto *box = form->findChild<QAbstractSpinBox *>(QLatin1String(field.first));
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, field.second);
        // Tab takes the focus away, which ends the editing of one field before the next is filled.
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);

    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<DrawToolFrame::OperationType>(), DrawToolFrame::RemoveOperation);
    QCOMPARE(ready.at(0).at(1).toPointF(), QPointF(1000, 0));
    QCOMPARE(ready.at(0).at(2).toDouble(), 500.0);
    // Start: 30 - 90 = -60, widened to -60.001. End: 60 - 90 = -30, widened to -29.999. The margin
    // of 1e-9 leaves room for floating-point error but is far smaller than the widening, so a
    // missing thousandth would be noticed.
    QVERIFY(std::abs(ready.at(0).at(3).toDouble() - -60.001) < 1e-9);
    QVERIFY(std::abs(ready.at(0).at(4).toDouble() - -29.999) < 1e-9);
}

// add and remove each set the type whatever their flag: the old button must go off before the
// new one goes on.
void TestPlotAreaForm::exclusiveGroupLeavesTheNewOperation()
{
    PanelWindow w;
    // The two spies can't show which signal came first. The order shows in the operation type: had
    // the old button's signal come last, it would have set the type back to its own operation.
    QSignalSpy add(w.form.drawToolFrame(), &DrawToolFrame::addOperation);
    QSignalSpy remove(w.form.drawToolFrame(), &DrawToolFrame::removeOperation);
    QTest::mouseClick(w.tool("removeButton"), Qt::LeftButton);
    QCOMPARE(w.form.operationType(), DrawToolFrame::RemoveOperation);
    QCOMPARE(add.count(), 1);
    QCOMPARE(remove.count(), 1);
    QCOMPARE(add.at(0).at(0).toBool(), false);
    QCOMPARE(remove.at(0).at(0).toBool(), true);

    QTest::mouseClick(w.tool("addButton"), Qt::LeftButton);
    QCOMPARE(w.form.operationType(), DrawToolFrame::AddOperation);
    QCOMPARE(remove.at(1).at(0).toBool(), false);
    QCOMPARE(add.at(1).at(0).toBool(), true);

    // Switching one button of the pair off by code has to switch the other on, so that one
    // operation stays chosen.
    w.form.setAddButtonChecked(false);
    QCOMPARE(w.form.operationType(), DrawToolFrame::RemoveOperation);
    QVERIFY(w.tool("removeButton")->isChecked());
}

// Select mode suspends drawing without forgetting the chosen tool: the flag and the button stay
// on, yet a drag yields no line.
void TestPlotAreaForm::selectSwitchesToolsOffButKeepsFlags()
{
    PanelWindow w;
    QSignalSpy ready(&w.form, &PlotAreaForm::onLineReady);
    QTest::mouseClick(w.tool("lineButton"), Qt::LeftButton);
    w.form.setSelectEnabled(true);
    QVERIFY(w.form.selectEnabled());
    QVERIFY(w.form.lineEnabled());
    QVERIFY(w.tool("lineButton")->isChecked());

    const QPoint from = w.view()->mapFromScene(QPointF(0, 0));
    const QPoint to = w.view()->mapFromScene(QPointF(200, 100));
    CanvasInput::drag(w.viewport(), from, to);
    QCOMPARE(ready.count(), 0);

    // Choosing the tool again switches it on.
    w.form.setLineEnabled(true);
    // The line flag was already on when it was set again, so the setter must act even when the
    // value does not change. Returning early on an equal value would leave the tool dead after
    // select mode.
    CanvasInput::drag(w.viewport(), from, to);
    QCOMPARE(ready.count(), 1);
}

// Moving the slider scales the view, and the view's new scale is shown by the slider in turn. A
// count of one on both spies proves that this circle ends after a single round.
void TestPlotAreaForm::sliderZoomsTheViewOnce()
{
    PanelWindow w;
    auto *slider = w.child<QSlider>("zoomSlider");
    QSignalSpy level(&w.form, &PlotAreaForm::zoomLevelChanged);
    QSignalSpy sliderMoved(slider, &QSlider::valueChanged);

    slider->setValue(2000);
    // The level is the scale times a thousand: 2000 gives 2.0, and the End key's jump to the
    // maximum of 8000 gives 8.0.
    QCOMPARE(w.view()->currentScale(), 2.0);
    QCOMPARE(w.form.zoomLevel(), 2000);
    QCOMPARE(level.count(), 1);
    QCOMPARE(level.at(0).at(0).toInt(), 2000);
    QCOMPARE(sliderMoved.count(), 1);
    QCOMPARE(slider->value(), 2000);

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(w.view()->currentScale(), 8.0);
    QCOMPARE(level.count(), 2);
    QCOMPARE(level.at(1).at(0).toInt(), 8000);
}

void TestPlotAreaForm::zoomButtonsStopAtTheFrameLimits()
{
    PanelWindow w;
    auto *slider = w.child<QSlider>("zoomSlider");
    QSignalSpy level(&w.form, &PlotAreaForm::zoomLevelChanged);
    // More clicks than needed, to run into the limit: with steps of 1.15 the scale would pass 13
    // on the nineteenth click from 1.0.
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(w.tool("zoomInButton"), Qt::LeftButton);
    const double top = w.view()->currentScale();
    // The limit is checked before a step and not after it, so the last step may overshoot: from
    // just under 13 it can reach almost 13 * 1.15 = 14.95.
    QVERIFY2(top >= 13.0 && top < 13.0 * 1.15, qPrintable(QString::number(top)));
    QCOMPARE(level.last().at(0).toInt(), w.form.zoomLevel());
    // The buttons zoom further than the slider's range reaches. The slider then rests at its
    // maximum, while the form goes on reporting the real level.
    QCOMPARE(slider->value(), 8000);

    for (int i = 0; i < 120; ++i)
        QTest::mouseClick(w.tool("zoomOutButton"), Qt::LeftButton);
    // Zooming out ends before the viewport would show more than the whole scene. The lower bound,
    // about 0.87, says that the buttons did not stop earlier than one step of 1.15 before that
    // point.
    QVERIFY(w.view()->visibleSceneRatio() <= 1.0);
    QVERIFY(w.view()->visibleSceneRatio() > 1.0 / 1.15 - 1e-9);
    QCOMPARE(slider->value(), w.form.zoomLevel());

    w.form.setZoomLevel(3000);
    QTest::mouseClick(w.tool("zoomFitButton"), Qt::LeftButton);
    QCOMPARE(level.last().at(0).toInt(), w.form.zoomLevel());
    QVERIFY(w.form.zoomLevel() < 3000);
}

void TestPlotAreaForm::protectionLegend_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("two") << 2;
    QTest::newRow("five") << 5;
}

void TestPlotAreaForm::protectionLegend()
{
    QFETCH(int, count);
    PanelWindow w;
    // The frame itself is shown even for a count of 0; only its entries depend on the number.
    w.form.showProtectionLegend(count);
    QVERIFY(w.child<QFrame>("detectionLegend")->isVisible());
    for (int k = 1; k <= 5; ++k) {
        const QByteArray name = "detectionLegendP" + QByteArray::number(k);
        // Entries appear from the first up to the count: with 2, the first and second show and the
        // third to fifth stay hidden.
        QCOMPARE(w.child<QWidget>(name.constData())->isVisible(), count >= k);
    }
    // Width, label text and colour are the same for each count, so they are checked even while the
    // entry they belong to is hidden.
    QCOMPARE(w.form.minimumWidth(), 500);
    QCOMPARE(w.child<QLabel>("label_4")->text(), QStringLiteral("Protection4"));
    QCOMPARE(w.child<QLabel>("protect2Color")->styleSheet(), QStringLiteral("background-color: rgb(0, 255, 0);"));
}

void TestPlotAreaForm::contaminationIndicator()
{
    PanelWindow w;
    auto *label = w.child<QLabel>("contamiLabel");
    w.form.setContaminationActive(true);
    QVERIFY(w.child<QWidget>("contamiWidget")->isVisible());
    // In the top left corner of the canvas.
    const QPoint corner = label->mapTo(w.form.plotFrame(), QPoint(0, 0));
    // Both corners are taken relative to the plot frame, so their difference is the label's
    // distance from the view's corner wherever the layout puts the view.
    const QPoint viewCorner = w.view()->mapTo(w.form.plotFrame(), QPoint(0, 0));
    QCOMPARE(corner - viewCorner, QPoint(10, 10));

    QPixmap icon(100, 100);
    icon.fill(Qt::red);
    w.form.setContaminationIcon(icon);
    QCOMPARE(label->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    QCOMPARE(label->frameShape(), QFrame::Panel);
    // The argument selects the overload that returns a pixmap by value. The size shows that the
    // icon is kept unscaled.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));

    // A null pixmap clears the icon, and the white background and the border that came with it
    // have to go as well.
    w.form.setContaminationIcon(QPixmap());
    QCOMPARE(label->styleSheet(), QString());
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());

    w.form.setContaminationActive(false);
    QVERIFY(!w.child<QWidget>("contamiWidget")->isVisible());
}

void TestPlotAreaForm::removeItemTakesOnlyItemsOnTheCanvas()
{
    PanelWindow w;
    QGraphicsScene elsewhere;
    // Made on the heap because the other scene owns it and deletes it. The form must therefore
    // leave it where it is.
    auto *foreign = new QGraphicsRectItem(0, 0, 10, 10);
    elsewhere.addItem(foreign);
    QGraphicsRectItem kept(0, 0, 10, 10);
    QGraphicsRectItem taken(0, 0, 10, 10);
    w.form.addItem(&kept);
    w.form.addItem(&taken);
    // The canvas may hold items of its own, so the checks compare with this number instead of a
    // fixed count.
    const int before = w.form.plotFrame()->scene()->items().size();

    w.form.removeItem(foreign);
    QCOMPARE(foreign->scene(), &elsewhere);
    QCOMPARE(w.form.plotFrame()->scene()->items().size(), before);

    w.form.removeItem(&taken);
    QCOMPARE(taken.scene(), nullptr);
    QCOMPARE(w.form.plotFrame()->scene()->items().size(), before - 1);
    // By now the item belongs to no scene, and removing it a second time has to change nothing.
    w.form.removeItem(&taken);
    QCOMPARE(w.form.plotFrame()->scene()->items().size(), before - 1);

    // Only items still on the canvas turn with the sensor.
    w.form.setSensorRotation(40);
    QCOMPARE(kept.rotation(), 40.0);
    QCOMPARE(taken.rotation(), 0.0);
    QCOMPARE(foreign->rotation(), 0.0);
    w.form.removeItem(&kept);
}

void TestPlotAreaForm::teachingUnavailableSwitchesTeachingOff()
{
    PanelWindow w;
    QSignalSpy teaching(&w.form, &PlotAreaForm::onTeachingEnabled);
    w.form.setTeachingAvailable(true);
    QVERIFY(w.tool("teachingButton")->isEnabled());
    QTest::mouseClick(w.tool("teachingButton"), Qt::LeftButton);
    QVERIFY(w.form.isTeachingButtonChecked());
    QVERIFY(w.form.teachingEnabled());
    QCOMPARE(teaching.count(), 1);
    QCOMPARE(teaching.at(0).at(0).toBool(), true);

    w.form.setTeachingAvailable(false);
    QVERIFY(!w.tool("teachingButton")->isEnabled());
    QVERIFY(!w.form.isTeachingButtonChecked());
    QVERIFY(!w.form.teachingEnabled());
    // Switching off may be reported more than once. What counts is that at least one report
    // follows the click and that none of the later ones says teaching is on.
    QVERIFY(teaching.count() >= 2);
    for (int i = 1; i < teaching.count(); ++i)
        QCOMPARE(teaching.at(i).at(0).toBool(), false);

    w.form.setTeachingAvailable(true);
    // Switching teaching on by code must have the same effect as the click above: the button is
    // checked and the signal reports true.
    w.form.setTeachingButtonClicked(true);
    QVERIFY(w.form.isTeachingButtonChecked());
    QCOMPARE(teaching.last().at(0).toBool(), true);
}

// The signal carries the opposite of the button: checked means paused and reports false. The tool
// tip names what the next press will do, so it changes with each toggle.
void TestPlotAreaForm::pauseButtonAsksForLiveUpdates()
{
    PanelWindow w;
    QSignalSpy active(&w.form, &PlotAreaForm::plotActive);
    auto *pause = w.tool("pauseButton");
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
    pause->setChecked(true);
    QCOMPARE(pause->toolTip(), QStringLiteral("Start update"));
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(0).toBool(), false);
    pause->setChecked(false);
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
    QCOMPARE(active.at(1).at(0).toBool(), true);
}

void TestPlotAreaForm::screenshotProposesATimeStampedName()
{
    PanelWindow w;
    RecordingPrompts prompts;
    // A fixed clock makes the proposed name predictable. Its parts run from year to milliseconds
    // and are padded with zeros, so 5 March, 14:07:09.123 becomes 2024_03_05_14_07_09_123.
    w.form.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)); });
    w.form.screenshotButtonClicked();
    QCOMPARE(prompts.folders, QStringList{QDir::currentPath() + QStringLiteral("/2024_03_05_14_07_09_123.png")});
    QCOMPARE(prompts.captions, QStringList{QStringLiteral("Save canvas image")});
    QCOMPARE(prompts.filters, QStringList{QStringLiteral("Image File (*.png)")});
}

void TestPlotAreaForm::cancelledScreenshotSavesNothing()
{
    PanelWindow w;
    RecordingPrompts prompts;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The proposed name starts in the current folder, so an empty folder is made current: a file
    // written in spite of the cancel would turn up there.
    QDir::setCurrent(folder.path());
    w.form.screenshotButtonClicked();
    QCOMPARE(prompts.folders.size(), 1);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(prompts.messages.isEmpty());
    // A cancel must not move the current folder either. The canonical path is used because a
    // temporary folder may be reached through a symbolic link, which the current path has already
    // resolved.
    QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

void TestPlotAreaForm::screenshotWritesTheViewAsPng()
{
    PanelWindow w;
    RecordingPrompts prompts;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("canvas.png"));
    prompts.fileAnswers << name;
    w.form.screenshotButtonClicked();

    QImage image(name);
    QVERIFY(!image.isNull());
    // The picture covers the whole view with its frame, in device pixels: at a pixel ratio of 2 it
    // is twice as wide and high as the view's size.
    QCOMPARE(image.size(), w.view()->size() * w.view()->devicePixelRatioF());
    QVERIFY(distinctColours(image) > 1);
    QVERIFY(prompts.messages.isEmpty());
    // After a successful save the chosen folder becomes the current one, which is why cleanup has
    // to set the old one again.
    QCOMPARE(QDir(QDir::currentPath()).canonicalPath(), QDir(folder.path()).canonicalPath());
}

// The two rows fail at different moments: in a missing folder the file can't be created, while on
// a full device the writing starts and breaks off.
void TestPlotAreaForm::unwritableScreenshotIsReported_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fullDevice");
    QTest::newRow("missing folder") << QStringLiteral("missing/canvas.png") << false;
    QTest::newRow("full device") << QStringLiteral("canvas.png") << true;
}

void TestPlotAreaForm::unwritableScreenshotIsReported()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fullDevice);
    PanelWindow w;
    RecordingPrompts prompts;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = folder.filePath(fileName);
    // On the full device the image's last byte no longer fits: the same view saved before
    // gives the size.
    qint64 size = 0;
    if (fullDevice) {
        const QString complete = folder.filePath(QStringLiteral("complete.png"));
        prompts.fileAnswers << complete;
        w.form.screenshotButtonClicked();
        size = QFileInfo(complete).size();
        QVERIFY(size > 1);
        // The trial picture is deleted so that the folder is empty again; the listing at the end
        // expects no file at all.
        QVERIFY(QFile::remove(complete));
    }
    prompts.fileAnswers << name;
    bool limited = false;
    {
        // The limit lives only in this block, around the one screenshot, and the checks that
        // follow run after it is gone. With a trial picture of 5000 bytes it would be 4999. For
        // the missing folder the pointer stays null.
        std::unique_ptr<FileSizeLimit> full;
        if (fullDevice)
            full = std::make_unique<FileSizeLimit>(rlim_t(size - 1));
        limited = full && full->isActive();
        w.form.screenshotButtonClicked();
    }
    // Confirms that the limit was in force exactly in the row that needs it, so a failed save
    // there can be put down to the full device.
    QCOMPARE(limited, fullDevice);

    QVERIFY(!QFile::exists(name));
    // Hidden files are listed too, so a partly written temporary file left beside the target would
    // fail the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.at(0).icon, QMessageBox::Warning);
    QVERIFY2(prompts.messages.at(0).text.contains(QDir::toNativeSeparators(name)),
             qPrintable(prompts.messages.at(0).text));
}

void TestPlotAreaForm::languageChangeSetsTextsAgain()
{
    PanelWindow w;
    w.form.setXPositionText(QStringLiteral("X : 12[mm]"));
    auto *pause = w.tool("pauseButton");
    // The pause button's tip depends on its state. Setting the texts again must choose the one for
    // the paused state and not fall back to the initial one.
    pause->setChecked(true);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations_tavo/de.qm")));
    QCoreApplication::installTranslator(&german);
    // Qt posts the language change to the windows as an event, so the new texts appear only once
    // the events have been handled. The same holds after the translator is removed.
    QCoreApplication::processEvents();
    // The German texts are copied while the translator is installed and compared after it is gone,
    // so the comparisons run with the source language back in force.
    const QString pauseTip = pause->toolTip();
    const QString groupTitle = w.child<QGroupBox>("mousePosGroup")->title();
    const QString zoomTip = w.tool("zoomInButton")->toolTip();
    const QString xText = w.child<QLabel>("x_mm")->text();
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();

    QCOMPARE(pauseTip, QStringLiteral("Aktualisierung starten"));
    QCOMPARE(groupTitle, QStringLiteral("Mausposition"));
    QCOMPARE(zoomTip, QStringLiteral("Vergrößern"));
    // Setting the texts again also resets the position label: the 12 written before is lost and
    // the dashes return until the next position is set.
    QCOMPARE(xText, QStringLiteral("X : --"));
    QCOMPARE(pause->toolTip(), QStringLiteral("Start update"));
    pause->setChecked(false);
    QCOMPARE(pause->toolTip(), QStringLiteral("Pause"));
}

// Supplies the application object the widgets need and runs the class. The include below is
// required because a class with Q_OBJECT defined in a .cpp file needs its generated meta-object
// code in the same file.
QTEST_MAIN(TestPlotAreaForm)
#include "tst_plotareaform.moc"
