/*
 * Shared helpers for tests that work on a canvas: a fixture with a shown view and scene, synthetic
 * mouse input, image capture and comparison, a generator for reproducible areas, and the steps of
 * a test that types a line into a form. Input goes to the viewport, in the pixel coordinates that
 * the fixture's sceneAt turns into scene points. The line helpers belong together: addRows fills
 * the table, then type and check fetch their values from the current row, so they work only inside
 * a test that has those columns.
 */
#include "canvastestsupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <cmath>

#include "areas/drawtools/drawtoolframe.h"
#include "areas/drawtools/linedrawform.h"
#include "model/areas/areaobject.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"

// The scene is a square centred on the origin: a halfSide of 10000 gives -10000 to 10000 on both
// axes.
CanvasFixture::CanvasFixture(double halfSide, const QSize &size)
    : view(new GraphicsView)
    , scene(new Scene)
{
    scene->setSceneRect(-halfSide, -halfSide, 2.0 * halfSide, 2.0 * halfSide);
    view->setScene(scene.get());
    view->resize(size);
    view->show();
    // On X under load (software OpenGL, sanitizers) the first expose can take seconds.
    QVERIFY(QTest::qWaitForWindowExposed(view.get(), 60000));
    view->setZoom(1.0);
    // Centring works from the viewport's size, so it comes after the resize and the exposure.
    view->centerOn(0.0, 0.0);
}

QWidget *CanvasFixture::viewport() const
{
    return view->viewport();
}

// The answer depends on the current zoom and scroll position, so it holds only until the view
// changes.
QPointF CanvasFixture::sceneAt(const QPoint &pixel) const
{
    return view->mapToScene(pixel);
}

namespace CanvasInput {

void press(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    QTest::mousePress(viewport, button, Qt::NoModifier, pos);
}

void release(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    QTest::mouseRelease(viewport, button, Qt::NoModifier, pos);
}

void move(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons)
{
    // Built by hand to carry the held buttons, for which QTest::mouseMove has no parameter. The
    // event's own button is NoButton, since a move is not caused by one.
    QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void click(QWidget *viewport, const QPoint &pos, Qt::MouseButton button)
{
    press(viewport, pos, button);
    release(viewport, pos, button);
}

void doubleClick(QWidget *viewport, const QPoint &pos)
{
    // The first click has to be sent separately, because mouseDClick supplies just the
    // double-click event. The last release completes the second click.
    press(viewport, pos);
    release(viewport, pos);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    release(viewport, pos);
}

void drag(QWidget *viewport, const QPoint &from, const QPoint &to, Qt::MouseButton button)
{
    press(viewport, from, button);
    // A stop halfway gives the receiver two moves with the button held: from (10, 10) to (30, 20)
    // it passes (20, 15).
    move(viewport, (from + to) / 2, button);
    move(viewport, to, button);
    release(viewport, to, button);
}

} // namespace CanvasInput

namespace CanvasImage {

QImage render(GraphicsView *view)
{
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source and target have the same size, so image pixels match viewport pixels one to one and a
    // position from mapFromScene can index the image directly.
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    // The painter has to be finished before the image is handed out, as it must not be active on
    // an image in use elsewhere.
    painter.end();
    return image;
}

bool sameColor(const QColor &a, const QColor &b, int tolerance)
{
    // The tolerance is inclusive and applies to each channel on its own; alpha is ignored. With a
    // tolerance of 2, red 100 and 102 still match.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QImage shown(QWidget *viewport)
{
    // Grabs the widget through its own painting, whereas the render functions ask the view to draw
    // the scene.
    return viewport->grab().toImage();
}

// Differs from render in its opaque white base and free choice of format. For differingPixels
// choose one with 32 bits per pixel, since that reads rows as QRgb.
QImage rendered(GraphicsView *view, QImage::Format format)
{
    QImage image(view->viewport()->size(), format);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
    painter.end();
    return image;
}

int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    // Images that cannot be compared give -1, so a check for 0 fails instead of taking them as
    // equal.
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = lineA[x];
            const QRgb pb = lineB[x];
            // One channel beyond the tolerance is enough, and a pixel counts once however many
            // channels differ.
            if (qAbs(qRed(pa) - qRed(pb)) > tolerance || qAbs(qGreen(pa) - qGreen(pb)) > tolerance
                || qAbs(qBlue(pa) - qBlue(pb)) > tolerance || qAbs(qAlpha(pa) - qAlpha(pb)) > tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace CanvasImage

QSharedPointer<AreaObject> wavyArea(AbstractRegionFactory &factory, int seed, const WavyAreaShape &shape)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
    area->setId(1);
    area->setVersionType(1, SensorTypeInformation::RVA);
    area->setWarningRange(20000.0);
    area->setProtectionRange(20000.0);
    area->setRegionsCount(RegionType::ProtectionRegion, shape.protections);
    area->setRegionsCount(RegionType::WarningRegion, shape.warnings);
    area->setEnabled(true);
    for (int r = 0; r < area->size(); ++r) {
        RegionObject *region = area->regionObjectAt(r);
        QVector<RegionPoint> points = region->points();
        for (int i = 0; i < points.size(); ++i) {
            // A sine wave around a base that grows by spacing with each region. The seed shifts
            // the phase, so equal arguments give equal areas. One wave spans about 209 points (2
            // pi / 0.03); with seed, r and i all 0 the distance is 1500.
            points[i].setDistance(int(1500 + shape.spacing * r + shape.swing * std::sin(0.03 * i + seed + r)));
            // Marks the first point, then every vertexEvery-th and the last: with 250 points and a
            // step of 100 these are 0, 100, 200 and 249. vertexEvery must not be 0, as it is a
            // divisor.
            points[i].vertex = i % shape.vertexEvery == 0 || i == points.size() - 1;
        }
        // The loop changed a local copy, so the points have to be written back.
        region->setPoints(points);
    }
    return area;
}

namespace TypedLine {

void addRows()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("rotation");
    // Typed from (D, D) to (D, -D) instead: down the plot's right side.
    QTest::addColumn<bool>("rightSide");
    QTest::addColumn<QVector<int>>("atDistance");
    QTest::addColumn<QVector<int>>("atDiagonal");
    QTest::addColumn<QVector<int>>("empty");
    // Step s lies at 135 - s / 4 degrees (the QLineF angle of the region's plane): step 0 at
    // 135 (behind on the right), 180 at 90 (right), 540 at 0 (ahead), 900 at -90 (left) and
    // 1080 at -135 (behind on the left). Turned by the plot's rotation, the typed line lies
    // across the direction the rotation gives the plot's front.
    for (int distance : {1000, 2000, 3000, 3500})
        QTest::addRow("%d mm ahead", distance) << distance << 0.0 << false << QVector<int>{540} << QVector<int>{360, 720}
                                               << QVector<int>{359, 721};
    // The middle of the line falls into the gap behind the field, so no step sees it at the plain
    // distance. Only the two outermost steps meet its ends.
    QTest::newRow("3000 mm, plot turned by 180 degrees")
        << 3000 << 180.0 << false << QVector<int>{} << QVector<int>{0, 1080} << QVector<int>{1, 1079};
    QTest::newRow("1000 mm, plot turned by 270 degrees")
        << 1000 << 270.0 << false << QVector<int>{900} << QVector<int>{720, 1080} << QVector<int>{719};
    // Ends that lie on the rays of steps 0 (the edge of the field) and 360.
    QTest::newRow("2000 mm, plot turned by 90 degrees")
        << 2000 << 90.0 << false << QVector<int>{180} << QVector<int>{0, 360} << QVector<int>{361};
    QTest::newRow("2000 mm down the right side")
        << 2000 << 0.0 << true << QVector<int>{180} << QVector<int>{0, 360} << QVector<int>{361};
    QTest::newRow("3300 mm down the right side")
        << 3300 << 0.0 << true << QVector<int>{180} << QVector<int>{0, 360} << QVector<int>{361};
}

void type(DrawToolFrame *frame)
{
    QFETCH(int, distance);
    QFETCH(bool, rightSide);
    QVERIFY(frame);
    QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("lineEditButton")), Qt::LeftButton);
    LineDrawForm *form = nullptr;
    // The form is a window of its own and not a child of the frame, so it is searched for among
    // the top-level widgets.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<LineDrawForm *>(top))
            form = found;
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // For 2000 this types (-2000, 2000) to (2000, 2000), or (2000, 2000) to (2000, -2000) down the
    // right side.
    const QList<QPair<const char *, int>> fields{
        {"startX", rightSide ? distance : -distance}, {"startY", distance}, {"endX", distance},
        {"endY", rightSide ? -distance : distance}};
    for (const auto &field : fields) {
        auto *box = form->findChild<QAbstractSpinBox *>(QLatin1String(field.first));
        QVERIFY2(box, field.first);
        box->setFocus();
        // Selecting everything makes the typed digits replace the old value, and leaving the box
        // with Tab commits them.
        box->selectAll();
        QTest::keyClicks(box, QString::number(field.second));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

void check(const QVector<RegionPoint> &points)
{
    QFETCH(int, distance);
    QFETCH(QVector<int>, atDistance);
    QFETCH(QVector<int>, atDiagonal);
    QFETCH(QVector<int>, empty);
    // An end lies at distance times the root of two, cut to whole millimetres: 1000 gives 1414 and
    // 3300 gives 4666.
    const int diagonal = int(distance * std::sqrt(2.0));
    // 270 degrees in quarter steps plus the closing one: 270 * 4 + 1 = 1081. A wrong size returns
    // here, before at() could run past the end.
    QCOMPARE(points.size(), 1081);
    for (int step : atDistance)
        QCOMPARE(points.at(step).distance, distance);
    for (int step : atDiagonal) {
        QCOMPARE(points.at(step).distance, diagonal);
        QVERIFY(points.at(step).vertex);
    }
    for (int step : empty)
        QCOMPARE(points.at(step).distance, 0);
}

} // namespace TypedLine
