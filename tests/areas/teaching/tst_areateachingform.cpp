/*
 * Drives AreaTeachingForm beside a PlotAreaForm and compares the outcome with values worked out
 * here. Scans enter through addMeasurement between startTeaching and stopTeaching and leave as one
 * outline in teachingDataReady; drawn shapes, dragged handles and typed points edit the limit
 * region, which in turn shortens the taught steps. shortened() computes the expected distance of a
 * step, and referenceLimit() supplies a second region on which an edit is replayed, so that both
 * can be compared by content(). TeachingWindow starts with a range of 0 to 5000 and the offset on;
 * tests change this before teaching.
 */
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/plotareaform.h"
#include "areas/canvas/plotframe.h"
#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/linedrawform.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/items/qgraphicsselectablepathitem.h"
#include "areas/points/controlstable.h"
#include "areas/teaching/areateachingform.h"
#include "canvastestsupport.h"
#include "handletestsupport.h"
#include "model/regions/regionobject.h"
#include "model/regions/regionobjectundoredo.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetylogdata.h"

namespace {

using Scan = QVector<int>;

// A scan of the default geometry (1081 steps, front step 540 of 1440) with these distances.
MeasurementResponse teachScan(const Scan &distances)
{
    // Steps and angles keep the defaults of MeasurementResponse; the number of distances alone
    // decides how many steps the scan has.
    MeasurementResponse response;
    response.setDistances(distances);
    return response;
}

Scan shapedScan(int count, int base, int spread, int factor)
{
    // A sawtooth from base to base + spread - 1. With base 20, spread 7000 and factor 13, step 538
    // gives 20 + 6994 = 7014, and step 539 wraps to 20 + 7 = 27. Neighbouring steps differ, so an
    // outline shifted by one step would not match.
    Scan scan(count);
    for (int i = 0; i < count; ++i)
        scan[i] = base + (i * factor) % spread;
    return scan;
}

// The teaching rule, worked out from the scripted distance: shortened by the offset, cut to
// the maximum, and at the origin when at or below the minimum.
double shortened(int distance, int offset, qint64 maximum, qint64 minimum)
{
    // The offset comes off before the cut to the maximum: with offset 100 and maximum 5000, a
    // distance of 5050 becomes 4950, while 6000 becomes 5900 and is then cut to 5000.
    double d = double(distance) - offset;
    if (d > double(maximum))
        d = double(maximum);
    if (d < 0)
        d = 0;
    // Compared after shortening, and equality counts: with offset 100 and minimum 300, a distance
    // of 400 becomes 300 and drops to the origin, 401 stays at 301.
    if (double(minimum) >= d)
        d = 0;
    return d;
}

QVector<double> radii(const QVector<QPointF> &points)
{
    // Keeps the order of the points, so the index of a radius is still the scan step.
    QVector<double> result;
    for (const QPointF &p : points)
        result.append(std::hypot(p.x(), p.y()));
    return result;
}

// The plot form and the teaching tab side by side in one shown window, as the region page
// has them; the plot at one millimetre per pixel around the scanner.
struct TeachingWindow
{
    TeachingWindow()
    {
        // The layout belongs to the window and makes it the parent of the three widgets, so they
        // are deleted with it.
        auto *layout = new QHBoxLayout(&window);
        plot = new PlotAreaForm;
        form = new AreaTeachingForm;
        // A neighbour that can take the keyboard focus away from the form.
        other = new QLineEdit;
        layout->addWidget(plot, 1);
        layout->addWidget(form);
        layout->addWidget(other);
        window.resize(1400, 700);
        // Shown before zooming and centring, so that both work on the view at its real size.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        plot->setZoomLevel(1000);
        plot->centerView(QPointF(0, 0));
        form->setPlotForm(plot);
        // The starting values for all tests; referenceLimit is called with the same maximum of
        // 5000 and sets the same minimum of 0.
        form->setMaximumRange(5000);
        form->setMinimumRange(0);
        form->setOffsetEnabled(true);
    }

    GraphicsView *view() const { return plot->plotFrame()->view(); }
    QWidget *viewport() const { return view()->viewport(); }
    QToolButton *button(const char *name) const { return form->findChild<QToolButton *>(QLatin1String(name)); }
    QLabel *warning() const { return form->findChild<QLabel *>(QStringLiteral("fieldWarning")); }
    RegionObject *limit() const { return form->limitRegion(); }
    // A limit square in front of the scanner, added as the rectangle tool's shape.
    void addLimitSquare()
    {
        // An inactive form ignores shapes, so it has to be activated first. The form stays active
        // afterwards.
        form->setActive(true);
        // Sent as the plot's own signal, which skips the mouse. The fifth point repeats the first
        // to close the ring.
        emit plot->onSquareReady(DrawToolFrame::AddOperation,
                                 {QPointF(-2000, -100), QPointF(2000, -100), QPointF(2000, 1500),
                                  QPointF(-2000, 1500), QPointF(-2000, -100)});
    }
    // In whole viewport pixels, where mouse events are sent; the fraction of the scene position is
    // lost.
    QPoint pixelOf(QGraphicsItem *item) const { return view()->mapFromScene(item->scenePos()); }

    QWidget window;
    PlotAreaForm *plot = nullptr;
    AreaTeachingForm *form = nullptr;
    QLineEdit *other = nullptr;
};

// A fresh region set up as the form sets up its limit, to replay an edit on.
std::unique_ptr<RegionObject> referenceLimit(qint64 maximum)
{
    // It has to match the form's own limit in type and ranges, otherwise the same edit could leave
    // different contents and the comparison would fail for the wrong reason.
    auto region = std::make_unique<RegionObject>();
    region->setRegionType(RegionType::WarningRegion);
    region->setMaxRange(double(maximum));
    region->setMinRange(0.0);
    return region;
}

QPointF turned(QPointF p, double degrees, bool flipped)
{
    // Turns a point of the plot into the region's own coordinates. At 30 degrees (1000, 0) becomes
    // about (866, -500), and with the flip (866, 500).
    const double a = qDegreesToRadians(degrees);
    // Plot y grows downward, so a positive QLineF angle turns clockwise on the plane.
    QPointF r(p.x() * std::cos(a) + p.y() * std::sin(a), -p.x() * std::sin(a) + p.y() * std::cos(a));
    // Mirrored after the turn; the other order would give another point for any angle that is not
    // a multiple of 90 degrees.
    if (flipped)
        r.setY(-r.y());
    return r;
}

} // namespace

class TestAreaTeachingForm : public QObject
{
    Q_OBJECT

private slots:
    void offsetAndMerge_data();
    void offsetAndMerge();
    void limitRegionBoundsEveryStep();
    void stopWithoutOutline();
    void tablesKeepTheShortestRange_data();
    void tablesKeepTheShortestRange();
    void startTwiceKeepsTheOutline();
    void teachingEnds_data();
    void teachingEnds();
    void shapesIgnoredWhenNotEditing_data();
    void shapesIgnoredWhenNotEditing();
    void drawnLineTurnsBackToTheRegion_data();
    void drawnLineTurnsBackToTheRegion();
    void typedLimitLineKeepsItsDistances_data();
    void typedLimitLineKeepsItsDistances();
    void arcArrivesUnchanged();
    void snapTable_data();
    void snapTable();
    void handleDragMovesTheRegion();
    void altDragLeavesTheRegion();
    void deleteUndoRedoNeedActiveAndVisible_data();
    void deleteUndoRedoNeedActiveAndVisible();
    void activatingResetsTheHistory();
    void languageChangeSetsTextsAgain();
    void emulatedScansEndToEnd();
};

void TestAreaTeachingForm::offsetAndMerge_data()
{
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<bool>("offsetEnabled");
    QTest::addColumn<QVector<Scan>>("scans");
    QTest::addColumn<int>("merged"); // scans from the end that merge into the result

    // Runs from 20 up to 7019, so one scan holds distances below the offset, below the minimum, in
    // range and above the maximum.
    const Scan ramp = shapedScan(1081, 20, 7000, 13);
    // A maximum of 0 also limits the offset to 0 and cuts each step to the origin; the outline
    // still has one point for each step.
    QTest::newRow("maximum still 0") << qint64(0) << qint64(0) << true << QVector<Scan>{ramp} << 1;
    QTest::newRow("offset, minimum and maximum") << qint64(5000) << qint64(300) << true << QVector<Scan>{ramp} << 1;
    QTest::newRow("no offset") << qint64(5000) << qint64(90) << false << QVector<Scan>{ramp} << 1;
    // At step 0 the scans give 500, 800 and 200, shortened to 400, 700 and 100, so the outline
    // keeps 100 there.
    QTest::newRow("equal counts keep the minimum")
        << qint64(5000) << qint64(90) << true
        << QVector<Scan>{shapedScan(1081, 500, 4000, 11), shapedScan(1081, 800, 3000, 29), shapedScan(1081, 200, 6000, 7)}
        << 3;
    // Distances run from 20 to 319, so those up to 100 lie within the offset and must end at the
    // origin, not behind it.
    QTest::newRow("no minimum, points within the offset")
        << qint64(5000) << qint64(0) << true << QVector<Scan>{shapedScan(1081, 20, 300, 13)} << 1;
    // The first scan is nearer throughout, at most 799 against at least 1500, so any trace of it
    // in the result would show. A scan with another step count starts the outline over.
    QTest::newRow("another count replaces")
        << qint64(5000) << qint64(90) << true
        << QVector<Scan>{shapedScan(1081, 200, 600, 7), shapedScan(700, 1500, 2000, 3)} << 1;
}

void TestAreaTeachingForm::offsetAndMerge()
{
    QFETCH(qint64, maximum);
    QFETCH(qint64, minimum);
    QFETCH(bool, offsetEnabled);
    QFETCH(QVector<Scan>, scans);
    QFETCH(int, merged);

    TeachingWindow w;
    // Set before the offset is read, since the offset depends on the maximum.
    w.form->setMaximumRange(maximum);
    w.form->setMinimumRange(minimum);
    w.form->setOffsetEnabled(offsetEnabled);
    // The offset cannot exceed the maximum range.
    const int offset = offsetEnabled ? int(qMin<qint64>(100, maximum)) : 0;
    QCOMPARE(w.form->offset(), offset);
    // No limit region has been drawn, so the form shows its note.
    QVERIFY(w.warning()->isVisible());

    QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
    w.form->startTeaching();
    for (const Scan &scan : qAsConst(scans))
        w.form->addMeasurement(teachScan(scan), QPointF(0, 0));
    // Checked while teaching still runs, because stopping hides the preview.
    QVERIFY(w.form->previewItem()->isVisible());
    QVERIFY(!w.form->previewItem()->path().isEmpty());
    w.form->stopTeaching();
    QCOMPARE(ready.count(), 1);

    // Taken from the signal, since the form empties its own outline on stop.
    const QVector<QPointF> outline = ready.at(0).at(0).value<QVector<QPointF>>();
    const Scan &last = scans.last();
    QCOMPARE(outline.size(), last.size());
    for (int i = 0; i < last.size(); ++i) {
        double expected = shortened(last.at(i), offset, maximum, minimum);
        // Goes through the merged scans before the last one. With merged 1 the loop does not run;
        // with three scans and merged 3 it visits 0 and 1.
        for (int s = scans.size() - merged; s < scans.size() - 1; ++s)
            expected = qMin(expected, shortened(scans.at(s).at(i), offset, maximum, minimum));
        const double r = std::hypot(outline.at(i).x(), outline.at(i).y());
        // The tolerance is far below a millimetre, so an outline rounded to whole millimetres
        // would fail wherever a coordinate is not whole.
        QVERIFY2(std::abs(r - expected) < 1e-6, qPrintable(QStringLiteral("step %1: %2 instead of %3")
                                                               .arg(i).arg(r).arg(expected)));
        // A point at the origin has no direction to check. Otherwise a step is a quarter of a
        // degree: step 0 lies at -135 degrees, step 540 at 0 and step 1080 at 135.
        if (expected > 0) {
            // On the scan's own ray: the default geometry puts step 540 straight ahead.
            const double angle = (i - 540) * 2.0 * M_PI / 1440.0;
            QVERIFY(std::abs(outline.at(i).x() - expected * std::cos(angle)) < 1e-6);
            QVERIFY(std::abs(outline.at(i).y() - expected * std::sin(angle)) < 1e-6);
        }
    }
}

// Limited steps follow the limit region's own distance; steps it does not have are limited by
// the maximum range only. The first scan after Start is held to the limit too.
void TestAreaTeachingForm::limitRegionBoundsEveryStep()
{
    TeachingWindow w;
    w.addLimitSquare();
    QVERIFY(!w.limit()->isEmpty());
    QVERIFY(!w.warning()->isVisible());
    const QVector<RegionPoint> limit = w.limit()->points();
    // The scans below have 1200 steps, so steps 1081 to 1199 have no counterpart in the limit
    // region.
    QCOMPARE(limit.size(), 1081);

    const Scan far = shapedScan(1200, 2500, 4000, 17);
    const Scan nearer = shapedScan(1200, 1000, 3000, 5);
    // The first round teaches one scan, the second both. The second Start has to begin from
    // nothing, or the outline of the first round would leak in.
    for (int scans = 1; scans <= 2; ++scans) {
        QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
        w.form->startTeaching();
        w.form->addMeasurement(teachScan(far), QPointF(0, 0));
        if (scans == 2)
            w.form->addMeasurement(teachScan(nearer), QPointF(0, 0));
        w.form->stopTeaching();
        QCOMPARE(ready.count(), 1);
        const QVector<double> r = radii(ready.at(0).at(0).value<QVector<QPointF>>());
        QCOMPARE(r.size(), far.size());
        int limited = 0;
        for (int i = 0; i < far.size(); ++i) {
            double expected = shortened(far.at(i), 100, 5000, 0);
            if (scans == 2)
                expected = qMin(expected, shortened(nearer.at(i), 100, 5000, 0));
            // The index check comes first because the limit is shorter than the scan. At step 0
            // the far scan alone gives 2500 - 100 = 2400, with the nearer scan 900; a shorter
            // limit distance then takes its place.
            if (i < limit.size() && limit.at(i).distance < expected) {
                expected = limit.at(i).distance;
                ++limited;
            }
            QVERIFY2(std::abs(r.at(i) - expected) < 1e-6,
                     qPrintable(QStringLiteral("scans %1 step %2: %3 instead of %4").arg(scans).arg(i).arg(r.at(i)).arg(expected)));
        }
        // Makes sure that the limit really cut a good part of the outline; without this the loop
        // could pass although the limit never applied.
        QVERIFY(limited > 100);
    }
}

void TestAreaTeachingForm::tablesKeepTheShortestRange_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Controls XY") << 0;
    QTest::newRow("Controls Polar") << 1;
}

// A point typed into the empty row of either table nearer than the shortest range is dropped.
void TestAreaTeachingForm::tablesKeepTheShortestRange()
{
    QFETCH(int, tab);
    TeachingWindow w;
    w.form->setMinimumRange(300);
    auto *tabs = w.form->findChild<QTabWidget *>(QStringLiteral("coordinateTab"));
    QVERIFY(tabs);
    // Selects the tab as a user would, and the table is then taken from the current page, so one
    // test body serves both tables.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(tabs->currentIndex(), tab);
    auto *table = qobject_cast<ControlsTable *>(tabs->currentWidget());
    QVERIFY(table);
    QCOMPARE(w.limit()->controlPointCount(), 0);

    // X (Cartesian) or R (polar) of the empty row: 50 mm is nearer than 300 mm, 400 mm is not.
    for (const int typed : {50, 400}) {
        // The empty row is the last one. It is looked up in each pass, since an accepted point
        // changes the number of rows.
        const QPoint cell = table->visualRect(table->model()->index(table->model()->rowCount() - 1, 1)).center();
        // The click selects the cell and the double click opens its editor, which is then found as
        // a child of the viewport.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
        auto *editor = table->viewport()->findChild<QDoubleSpinBox *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QString::number(typed));
        // Return commits the value at once.
        QTest::keyClick(editor, Qt::Key_Return);
        // The view removes a closed editor with a later event. Waiting for that keeps the next
        // pass from finding the old spin box.
        QTRY_VERIFY(!table->viewport()->findChild<QDoubleSpinBox *>());
        // 50 is below the minimum of 300 and leaves no control point. 400 is accepted, and its
        // distance from the origin is the typed value in both tables, apart from less than a
        // millimetre.
        if (typed < 300) {
            QCOMPARE(w.limit()->controlPointCount(), 0);
        } else {
            QCOMPARE(w.limit()->controlPointCount(), 1);
            QVERIFY(qAbs(QLineF(QPointF(0, 0), w.limit()->controlPoint(0)).length() - typed) < 1.0);
        }
    }
}

void TestAreaTeachingForm::stopWithoutOutline()
{
    TeachingWindow w;
    QSignalSpy started(w.form, &AreaTeachingForm::teachingStarted);
    QSignalSpy stopped(w.form, &AreaTeachingForm::teachingStoped);
    QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
    // The two buttons are never enabled together: Start is offered while idle, Stop while
    // teaching.
    QVERIFY(w.button("teachingStartButton")->isEnabled());
    QVERIFY(!w.button("teachingStopButton")->isEnabled());

    QTest::mouseClick(w.button("teachingStartButton"), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    QVERIFY(w.form->isTeaching());
    QVERIFY(!w.button("teachingStartButton")->isEnabled());
    QVERIFY(w.button("teachingStopButton")->isEnabled());

    QTest::mouseClick(w.button("teachingStopButton"), Qt::LeftButton);
    // Stopping is still announced, but no outline is delivered when no scan came in, so receivers
    // of teachingDataReady are not handed an empty one.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(ready.count(), 0);
    QVERIFY(!w.form->isTeaching());
    QVERIFY(w.button("teachingStartButton")->isEnabled());
    QVERIFY(!w.button("teachingStopButton")->isEnabled());
    QVERIFY(!w.form->previewItem()->isVisible());

    // Not teaching: scans go nowhere.
    w.form->addMeasurement(teachScan(shapedScan(1081, 1000, 100, 1)), QPointF(0, 0));
    QVERIFY(w.form->taughtOutline().isEmpty());
}

void TestAreaTeachingForm::startTwiceKeepsTheOutline()
{
    TeachingWindow w;
    QSignalSpy started(w.form, &AreaTeachingForm::teachingStarted);
    QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
    w.form->startTeaching();
    w.form->addMeasurement(teachScan(shapedScan(1081, 1000, 500, 3)), QPointF(0, 0));
    // A copy taken before the second Start, to compare with afterwards.
    const QVector<QPointF> running = w.form->taughtOutline();
    QCOMPARE(running.size(), 1081);
    // Start while teaching runs is ignored: no second signal, and the outline gathered so far is
    // kept.
    w.form->startTeaching();
    QCOMPARE(started.count(), 1);
    QCOMPARE(w.form->taughtOutline(), running);
    w.form->stopTeaching();
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<QVector<QPointF>>(), running);
    // Delivered and then cleared, so the next teaching does not continue from the old outline.
    QVERIFY(w.form->taughtOutline().isEmpty());
}

void TestAreaTeachingForm::teachingEnds_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("stop button loses the focus") << 0;
    QTest::newRow("form hidden by the program") << 1;
}

void TestAreaTeachingForm::teachingEnds()
{
    QFETCH(int, way);
    TeachingWindow w;
    // Qt gives the keyboard focus to a widget of the active window only, and the focus is what
    // this test moves.
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy stopped(w.form, &AreaTeachingForm::teachingStoped);
    QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
    QTest::mouseClick(w.button("teachingStartButton"), Qt::LeftButton);
    QVERIFY(w.form->isTeaching());
    // Starting moves the focus to the Stop button. The test waits for it, since a button without
    // the focus cannot lose it.
    QTRY_VERIFY(w.button("teachingStopButton")->hasFocus());
    w.form->addMeasurement(teachScan(shapedScan(1081, 1000, 500, 3)), QPointF(0, 0));

    // Neither way presses Stop: the first moves the focus to the line edit, the second hides the
    // form with the focused button inside.
    if (way == 0)
        w.other->setFocus(Qt::MouseFocusReason);
    else
        w.form->hide();
    // Exactly one stop in both cases, although hiding the form takes the focus from the button
    // too. The outline is delivered just as after a press on Stop.
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(ready.count(), 1);
    QVERIFY(!w.form->isTeaching());
    QVERIFY(w.button("teachingStartButton")->isEnabled());
}

void TestAreaTeachingForm::shapesIgnoredWhenNotEditing_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("teaching");
    QTest::addColumn<bool>("changes");
    QTest::newRow("active") << true << false << true;
    QTest::newRow("inactive") << false << false << false;
    QTest::newRow("teaching runs") << true << true << false;
}

void TestAreaTeachingForm::shapesIgnoredWhenNotEditing()
{
    QFETCH(bool, active);
    QFETCH(bool, teaching);
    QFETCH(bool, changes);
    TeachingWindow w;
    w.form->setActive(active);
    if (teaching)
        w.form->startTeaching();
    // The limit is drawn only while it can be edited, which needs an active form and no running
    // teaching.
    QCOMPARE(w.form->limitItem()->isVisible(), active && !teaching);
    // The content stands for the whole region, so one comparison covers both shapes below.
    const QString before = w.limit()->content();
    emit w.plot->onCircleReady(DrawToolFrame::AddOperation, QPointF(0, 1000), QPointF(0, 1500));
    emit w.plot->onSquareReady(DrawToolFrame::AddOperation,
                               {QPointF(-500, 200), QPointF(500, 200), QPointF(500, 900), QPointF(-500, 900)});
    QCOMPARE(w.limit()->content() != before, changes);
}

void TestAreaTeachingForm::drawnLineTurnsBackToTheRegion_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::newRow("rotation 0") << 0.0 << false;
    QTest::newRow("rotation 30") << 30.0 << false;
    QTest::newRow("rotation 30, flipped") << 30.0 << true;
}

void TestAreaTeachingForm::drawnLineTurnsBackToTheRegion()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    TeachingWindow w;
    w.form->setActive(true);
    // Turned before the line is drawn: the plot reports the ends as they were drawn, and the form
    // has to turn them back into the region's coordinates.
    w.plot->setSensorRotation(rotation);
    w.plot->setSensorFlipped(flipped);
    QSignalSpy ready(w.plot, &PlotAreaForm::onLineReady);

    // The tool is chosen with its button and the line dragged with the mouse, so the whole path
    // from input to region takes part.
    QTest::mouseClick(w.plot->findChild<QToolButton *>(QStringLiteral("lineButton")), Qt::LeftButton);
    QVERIFY(w.plot->lineEnabled());
    CanvasInput::drag(w.viewport(), w.view()->mapFromScene(QPointF(-800, -1200)),
                      w.view()->mapFromScene(QPointF(900, -1000)));
    QCOMPARE(ready.count(), 1);
    // Read from the signal and not from the drag coordinates, since mouse positions are whole
    // pixels. Argument 0 is the operation, 1 and 2 are the ends.
    const QPointF start = ready.at(0).at(1).toPointF();
    const QPointF end = ready.at(0).at(2).toPointF();

    const auto expected = referenceLimit(5000);
    expected->addLine(QLineF(turned(start, rotation, flipped), turned(end, rotation, flipped)));
    // Guards against a pass in which both regions are empty.
    QVERIFY(!expected->isEmpty());
    QCOMPARE(w.limit()->content(), expected->content());
}

void TestAreaTeachingForm::typedLimitLineKeepsItsDistances_data()
{
    TypedLine::addRows();
}

// A line typed into the line form across the plot's front at a whole distance D, from user
// X = -D to X = D, on a plot that is not turned or turned by quarter turns: on the step
// straight across to the line the region lies at exactly D, on the steps through the line's two
// ends at D times the square root of 2, truncated, and the steps just beyond the ends stay empty.
void TestAreaTeachingForm::typedLimitLineKeepsItsDistances()
{
    QFETCH(double, rotation);
    TeachingWindow w;
    w.form->setActive(true);
    // The check at the end looks at steps beside the line that must be empty, so the region has to
    // start out empty.
    QVERIFY(w.limit()->isEmpty());
    w.plot->setSensorRotation(rotation);
    TypedLine::type(w.plot->drawToolFrame());
    // A failed check inside the helper leaves the helper only, so the test asks for it and stops
    // before checking a region without its line.
    if (QTest::currentTestFailed())
        return;
    TypedLine::check(w.limit()->points());
}

void TestAreaTeachingForm::arcArrivesUnchanged()
{
    TeachingWindow w;
    w.form->setActive(true);
    // Rotation and flip are set although the result must not depend on them: the reference
    // receives the same numbers as the signal, unlike the line, whose ends are turned.
    w.plot->setSensorRotation(30.0);
    w.plot->setSensorFlipped(true);
    emit w.plot->onArcReady(DrawToolFrame::AddOperation, QPointF(0, 0), 1800.0, -60.0, 60.0);
    const auto expected = referenceLimit(5000);
    expected->addArc(QPointF(0, 0), 1800.0, -60.0, 60.0);
    QVERIFY(!expected->isEmpty());
    QCOMPARE(w.limit()->content(), expected->content());

    // Remove takes it out again.
    emit w.plot->onArcReady(DrawToolFrame::RemoveOperation, QPointF(0, 0), 1800.0, -60.0, 60.0);
    // The removal is replayed on the same reference, so both regions go through add and remove in
    // the same order.
    expected->removeArc(QPointF(0, 0), 1800.0, -60.0, 60.0);
    QCOMPARE(w.limit()->content(), expected->content());
}

void TestAreaTeachingForm::snapTable_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("expected");
    // The grid is 1 mm; Shift makes it 100 times and Control 10 times coarser, and both together
    // multiply to 1000.
    QTest::newRow("none: 1 mm") << false << false << QPointF(1249, -650);
    // 12.49 grid steps round to 12, giving 1200; -6.5 is a half and goes up to -6, giving -600.
    QTest::newRow("Shift: 100 mm") << true << false << QPointF(1200, -600);
    QTest::newRow("Control: 10 mm") << false << true << QPointF(1250, -650);
    // 1.249 steps round to 1 and -0.65 to -1, giving 1000 and -1000.
    QTest::newRow("Shift and Control: 1000 mm") << true << true << QPointF(1000, -1000);
}

void TestAreaTeachingForm::snapTable()
{
    QFETCH(bool, shift);
    QFETCH(bool, control);
    QFETCH(QPointF, expected);
    TeachingWindow w;
    // Alt answers the snapped position and leaves the region as it is.
    const QString before = w.limit()->content();
    // The last argument is the Alt key; it is held in both calls, so only the returned position is
    // under test.
    QCOMPARE(w.form->itemPositionChanging(0, QPointF(1249, -650), true, shift, control, true), expected);
    QCOMPARE(w.limit()->content(), before);
    // Halves round upward.
    const double grid = (shift ? 100.0 : 1.0) * (control ? 10.0 : 1.0);
    // Up means towards larger values for both signs: 2.5 steps become 3, and -2.5 become -2. On
    // the 1000 mm grid, 2500 gives 3000 and -2500 gives -2000.
    QCOMPARE(w.form->itemPositionChanging(0, QPointF(grid * 2.5, -grid * 2.5), false, shift, control, true),
             QPointF(grid * 3, -grid * 2));
}

void TestAreaTeachingForm::handleDragMovesTheRegion()
{
    TeachingWindow w;
    w.addLimitSquare();
    QVERIFY(w.limit()->controlPointCount() >= 2);
    const QVector<QGraphicsMovableItem *> handles = w.form->controlItems();
    // One handle for each control point, in the same order, so an index is valid for both.
    QCOMPARE(handles.size(), w.limit()->controlPointCount());
    QGraphicsMovableItem *handle = handles.at(1);
    QVERIFY(handle->isVisible());
    QCOMPARE(handle->pos(), w.limit()->controlPoint(1));
    // Tooltips count from 1, indices from 0.
    QCOMPARE(handle->toolTip(), QStringLiteral("2"));

    const QPointF target = w.limit()->controlPoint(1) + QPointF(-140, 130);
    const QPoint from = w.pixelOf(handle);
    // Control points are in the coordinates of the handles' parent item, so the target goes
    // through the parent to the scene and then to pixels.
    const QPoint to = w.view()->mapFromScene(handle->parentItem()->mapToScene(target));
    QSignalSpy changed(w.limit(), &AbstractRegionObject::regionChanged);
    // Pressed where the handle was before any move, as computed above.
    CanvasInput::press(w.viewport(), from);
    // The handle knows it is dragged (and with which keys) from its first move on.
    for (const QPoint &at : {(from + to) / 2, to}) {
        // Built by hand so that the Shift key travels in the event itself; the release below
        // carries it as well.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(w.viewport(), &move);
    }
    // While the drag lasts the region is in a continuous operation, which the release ends.
    QVERIFY(w.limit()->continuousOperation());
    // Forgets the changes signalled during the drag, so that exactly one remains to be counted for
    // the release.
    changed.clear();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), w.viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(w.viewport(), &release);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!w.limit()->continuousOperation());

    // Shift snaps the handle to 100 mm; the region's control point went with it.
    bool onGrid = false;
    // Looks at all control points and not at number 1 alone, since an edit may change their order.
    // Each axis may be up to 60 off the rounded target.
    for (int i = 0; i < w.limit()->controlPointCount(); ++i) {
        const QPointF p = w.limit()->controlPoint(i);
        if (std::abs(p.x() - std::round(target.x() / 100) * 100) < 60 && std::abs(p.y() - std::round(target.y() / 100) * 100) < 60)
            onGrid = true;
    }
    QVERIFY2(onGrid, "no control point near the snapped target");
    QVERIFY(w.limit()->content() != referenceLimit(5000)->content());
}

void TestAreaTeachingForm::altDragLeavesTheRegion()
{
    TeachingWindow w;
    w.addLimitSquare();
    QGraphicsMovableItem *handle = w.form->controlItems().at(0);
    // Taken before the press, so a change during any part of the drag would show.
    const QString before = w.limit()->content();
    const QPoint from = w.pixelOf(handle);
    const QPoint to = from + QPoint(60, 40);
    CanvasInput::press(w.viewport(), from);
    for (const QPoint &at : {from + QPoint(30, 20), to}) {
        // Alt is sent with both moves and with the release; without it the drag would edit the
        // region.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), w.viewport()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::AltModifier);
        QApplication::sendEvent(w.viewport(), &move);
    }
    // The handle follows the mouse while its control point stays, which shows that the drag really
    // took place.
    QVERIFY(handle->pos() != w.limit()->controlPoint(0));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), w.viewport()->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::AltModifier);
    QApplication::sendEvent(w.viewport(), &release);
    QCOMPARE(w.limit()->content(), before);
    // The handle went back onto its control point when it was released.
    QCOMPARE(handle->pos(), w.limit()->controlPoint(0));

    // A handle id below 0 deletes nothing.
    QVERIFY(QMetaObject::invokeMethod(w.form, "controlDeleted", Q_ARG(int, -1)));
    QCOMPARE(w.limit()->content(), before);
}

void TestAreaTeachingForm::deleteUndoRedoNeedActiveAndVisible_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("acts");
    QTest::newRow("active and visible") << true << true << true;
    QTest::newRow("inactive") << false << true << false;
    QTest::newRow("hidden") << true << false << false;
}

void TestAreaTeachingForm::deleteUndoRedoNeedActiveAndVisible()
{
    QFETCH(bool, active);
    QFETCH(bool, visible);
    QFETCH(bool, acts);
    TeachingWindow w;
    w.addLimitSquare();
    const QString drawn = w.limit()->content();
    QVERIFY(!w.limit()->isEmpty());
    // Follows addLimitSquare, which activates the form itself. Setting true again changes nothing,
    // so the history of the square is kept for the undo below.
    w.form->setActive(active);
    w.form->setVisible(visible);

    emit w.plot->onRegionDeleted();
    QCOMPARE(w.limit()->isEmpty(), acts);
    // Asks for visibility relative to the form, because in the hidden row the form itself is not
    // shown.
    QCOMPARE(w.warning()->isVisibleTo(w.form), acts);
    // The square must be there afterwards in all rows: brought back by the undo where the deletion
    // acted, and untouched where deletion and undo are both ignored.
    emit w.plot->undoTriggered();
    QCOMPARE(w.limit()->content(), drawn);
    emit w.plot->redoTriggered();
    // Redo deletes the square again only where the form reacts at all.
    QCOMPARE(w.limit()->isEmpty(), acts);
}

void TestAreaTeachingForm::activatingResetsTheHistory()
{
    TeachingWindow w;
    QSignalSpy active(w.form, &AreaTeachingForm::activeChanged);
    w.addLimitSquare();
    // A second edit, so that the history holds more than its starting state.
    emit w.plot->onCircleReady(DrawToolFrame::RemoveOperation, QPointF(0, 1000), QPointF(0, 1200));
    QVERIFY(w.form->undoHistory()->snapshotCount() > 1);
    // The form is already active, so this neither signals nor clears the history; the count stays
    // at 1.
    w.form->setActive(true);
    QCOMPARE(active.count(), 1);
    w.form->setActive(false);
    QVERIFY(!w.form->limitItem()->isVisible());
    QVERIFY(!w.form->controlItems().first()->isVisible());
    w.form->setActive(true);
    // On, off and on again. The last change is a real activation, which starts the history over
    // with the current region as its only snapshot.
    QCOMPARE(active.count(), 3);
    QCOMPARE(active.last().at(0).toBool(), true);
    QCOMPARE(w.form->undoHistory()->snapshotCount(), 1);
    QVERIFY(w.form->controlItems().first()->isVisible());
}

void TestAreaTeachingForm::languageChangeSetsTextsAgain()
{
    TeachingWindow w;
    auto *label = w.warning();
    // Emptied first, so that the texts can come back only if the form sets them again on the
    // event.
    label->setText(QString());
    w.button("teachingStartButton")->setText(QString());
    QEvent change(QEvent::LanguageChange);
    // Delivered at once, so no waiting is needed before the texts are read.
    QApplication::sendEvent(w.form, &change);
    QCOMPARE(label->text(), QStringLiteral("Teaching is applied to the full field view"));
    QCOMPARE(w.button("teachingStartButton")->text(), QStringLiteral("Start"));
}

// Three scans of known shapes from the emulated scanner, streamed through the scanner handle
// and handed in as the region page does: the outline is the per-step minimum of the three,
// shortened by the offset and cut to the maximum.
void TestAreaTeachingForm::emulatedScansEndToEnd()
{
    HandleOnEmulator h(EmulatorModel::RV, 7, false);
    QVERIFY(h.ready);
    TeachingWindow w;
    // Differs from the window's defaults; the offset stays on, so 100 is taken off each distance
    // below.
    w.form->setMaximumRange(4000);
    w.form->setMinimumRange(90);

    // Three different shapes, so an arriving scan can be told from its distances.
    const QVector<Scan> shapes{shapedScan(1081, 600, 5000, 7), shapedScan(1081, 1500, 3000, 31),
                               shapedScan(1081, 150, 6000, 3)};
    int shape = 0;
    QVector<bool> seen(shapes.size(), false);
    bool foreign = false;
    // Set before measuring starts, so that the first scan streamed already has a known shape.
    h.emulator->liveData().setScanDistances(shapes.at(0));
    connect(h.sensor.get(), &SafetySensor::measurmentReady, w.form, [&](SafetyLogData log) {
        w.form->addMeasurement(log.response, QPointF(0, 0));
        // Looked up after the scan was handed in: a shape is marked as seen only once the form has
        // it. An unknown scan is noted, since it would falsify the minimum.
        const int index = shapes.indexOf(log.response.distances);
        if (index < 0) {
            foreign = true;
            return;
        }
        seen[index] = true;
        // The next shape is set only after the current one has arrived, so none is skipped.
        // Repeats of a shape do no harm, because they leave the minimum as it is.
        if (index == shape && shape + 1 < shapes.size())
            h.emulator->liveData().setScanDistances(shapes.at(++shape));
    });
    QSignalSpy ready(w.form, &AreaTeachingForm::teachingDataReady);
    // Teaching starts before the scanner does; a scan arriving earlier would be marked as seen but
    // not taught.
    w.form->startTeaching();
    h.sensor->startMeasurement();
    QTRY_VERIFY_WITH_TIMEOUT(seen.last(), TestWaits::eventMs);
    // Paused before the stop, in the order in which the region page's data would dry up; the
    // signal count afterwards covers this one teaching.
    h.sensor->pauseMeasurement();
    w.form->stopTeaching();
    QVERIFY(!foreign);
    QCOMPARE(seen, QVector<bool>(shapes.size(), true));
    QCOMPARE(ready.count(), 1);

    const QVector<double> r = radii(ready.at(0).at(0).value<QVector<QPointF>>());
    QCOMPARE(r.size(), 1081);
    for (int i = 0; i < 1081; ++i) {
        // Starts above any possible distance. At step 0 the shapes give 600, 1500 and 150,
        // shortened to 500, 1400 and 50; the 50 is not above the minimum of 90 and becomes 0, so
        // the outline stays at the origin there.
        double expected = 1e9;
        for (const Scan &s : shapes)
            expected = qMin(expected, shortened(s.at(i), 100, 4000, 90));
        QVERIFY2(std::abs(r.at(i) - expected) < 1e-6,
                 qPrintable(QStringLiteral("step %1: %2 instead of %3").arg(i).arg(r.at(i)).arg(expected)));
    }
}

QTEST_MAIN(TestAreaTeachingForm)
#include "tst_areateachingform.moc"
