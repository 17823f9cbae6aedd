// The canvas background as the view paints it at every update: a 1000 x 800 view showing a
// 30 m field at the finest grid (four levels), rendered through QGraphicsView::render, beside
// plain QPainter calls drawing the same pies, circles, lines and labels into the same image
// (the floor). Argument 0 looks at the scanner, argument 1 at a spot 17 m away on the
// diagonal, where the most circles cross the view.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QVarLengthArray>
#include <QtMath>

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
// Half the side of the square field in scene units, which are millimetres. At kScale the whole
// field would be 60000 * 0.29 = 17400 px wide, so the view always shows a small part of it.
constexpr double kRange = 30000.0;
// 1000 px show 3448 mm: below 3500 mm, so the grid starts at 100 mm with four levels.
constexpr double kScale = 0.29;

struct Canvas
{
    // The view is shown and the events are processed before the zoom is set, so that zoom and
    // centring work on the final viewport size. The second round of events lets the repaints they
    // cause finish before timing starts.
    explicit Canvas(int spot)
    {
        scene.setSceneRect(-kRange, -kRange, 2 * kRange, 2 * kRange);
        scene.setBackgroundBrush(QColor(215, 215, 215));
        scene.setSensorGeometry(kRange, 20000.0, 500.0, 270.0, 0.0);
        view.setScene(&scene);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(kWidth, kHeight);
        view.show();
        QApplication::processEvents();
        view.setZoom(kScale);
        // 12000 mm along both axes is 16971 mm from the scanner. The view shows about 2759 x 3448
        // mm, so it stays well inside the scene rectangle and centerOn can reach the spot.
        view.centerOn(spot == 0 ? QPointF(0.0, 0.0) : QPointF(12000.0, 12000.0));
        QApplication::processEvents();
    }

    // Declared before the view, so it is destroyed after it and the view never points to a dead
    // scene.
    Scene scene;
    GraphicsView view;
};

void BM_CanvasBackground(benchmark::State &state)
{
    Canvas canvas(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // With no frame and no scroll bars the viewport has the size of the image, so render paints
    // one to one.
    const QRect source = canvas.view.viewport()->rect();
    for (auto _ : state) {
        QPainter painter(&image);
        canvas.view.render(&painter, QRectF(image.rect()), source);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CanvasBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same picture with bare QPainter calls: the same transform, fill, pies, circles that
// reach the view, one drawLines call per grid level, labels, axes and outline.
void BM_CanvasBackgroundFloor(benchmark::State &state)
{
    // Built only for its transform, render hints and visible area; the loop below does not paint
    // the scene.
    Canvas canvas(static_cast<int>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const QTransform toView = canvas.view.viewportTransform();
    const QRectF visible = canvas.view.mapToScene(canvas.view.viewport()->rect()).boundingRect();
    // The length of 12 viewport pixels in scene units, 12 / 0.29 = 41.4. The font is set at this
    // size because the world transform shrinks the text again.
    const double fontSize =
        QLineF(canvas.view.mapToScene(QPoint(0, 0)), canvas.view.mapToScene(QPoint(12, 0))).length();
    // Zero clamped into the visible range gives the visible point closest to the scanner, and the
    // corner with the largest coordinates the farthest. Argument 0 yields radii from 0 to about
    // 2208, argument 1 from about 14778 to 19166: 22 against 44 circles at 100 mm spacing.
    const double nearX = qBound(visible.left(), 0.0, visible.right());
    const double nearY = qBound(visible.top(), 0.0, visible.bottom());
    const double nearest = std::hypot(nearX, nearY);
    const double farthest = std::hypot(qMax(qAbs(visible.left()), qAbs(visible.right())),
                                       qMax(qAbs(visible.top()), qAbs(visible.bottom())));
    const QRectF field(-kRange, -kRange, 2 * kRange, 2 * kRange);
    // This rectangle, the next one and the 270 degree span repeat the values Canvas gives to
    // setSensorGeometry; change them together or the two benchmarks draw different pictures.
    const QRectF area(-20000.0, -20000.0, 40000.0, 40000.0);
    const QRectF dead(-500.0, -500.0, 1000.0, 1000.0);
    const QColor background(215, 215, 215);

    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHints(canvas.view.renderHints());
        // Set before the world transform, so the rectangle is taken in image pixels and not in
        // scene millimetres.
        painter.setClipRect(image.rect());
        painter.setWorldTransform(toView);
        painter.setPen(Qt::NoPen);
        painter.fillRect(visible, background);
        painter.setBrush(QColor(240, 240, 240));
        // drawPie counts in sixteenths of a degree. Starting at 135 and sweeping -270 covers 135
        // degrees on either side of the scene's x axis and leaves the quarter behind the scanner
        // open.
        painter.drawPie(field, 135 * 16, -270 * 16);
        painter.setBrush(Qt::white);
        painter.drawPie(area, 135 * 16, -270 * 16);
        painter.setBrush(background);
        painter.drawPie(dead, 0, 5760);
        // Without this the circles and the field outline would be filled and cover what is already
        // painted.
        painter.setBrush(Qt::NoBrush);
        QFont font = painter.font();
        font.setPointSizeF(fontSize);
        painter.setFont(font);

        int spacing = 100;
        // Spacings are 100, 1000, 10000 and 100000 mm with pens 1 to 4 px wide, cosmetic so that
        // the transform does not thin them. The last spacing exceeds kRange, so that level has no
        // circles, only lines through zero.
        for (int level = 0; level < 4; ++level, spacing *= 10) {
            QPen pen(QColor(200, 200, 200));
            pen.setCosmetic(true);
            pen.setWidth(level + 1);
            painter.setPen(pen);
            for (double r = spacing; r < kRange; r += spacing) {
                if (r >= nearest && r <= farthest)
                    painter.drawEllipse(QPointF(), r, r);
            }
            QVarLengthArray<QLineF, 100> lines;
            const int left = static_cast<int>(visible.left());
            const int top = static_cast<int>(visible.top());
            // The remainder takes the sign of left, so the start is cut towards zero: -1379 starts
            // at -1300, inside the view, while 10621 starts at 10600, just outside it. At 100 mm
            // both directions together give some 63 lines, which fit the array's inline storage.
            for (double x = left - left % spacing; x < visible.right(); x += spacing)
                lines.append(QLineF(x, visible.top(), x, visible.bottom()));
            for (double y = top - top % spacing; y < visible.bottom(); y += spacing)
                lines.append(QLineF(visible.left(), y, visible.right(), y));
            painter.drawLines(lines.constData(), lines.size());
        }

        QPen origin(QColor(50, 50, 50));
        origin.setCosmetic(true);
        painter.setPen(origin);
        const int left = static_cast<int>(visible.left());
        const int top = static_cast<int>(visible.top());
        const int right = static_cast<int>(visible.right());
        const int bottom = static_cast<int>(visible.bottom());
        const QTransform saved = painter.worldTransform();
        for (int x = left - left % 100; x < right; x += 100) {
            if (x % 500 != 0)
                continue;
            // Turning and mirroring the painter cancels the view's own turn and mirroring, so the
            // text reads upright. The saved transform is put back after each label, otherwise the
            // offsets would add up.
            painter.translate(x, bottom);
            painter.rotate(90.0);
            painter.scale(-1.0, 1.0);
            painter.drawText(QPointF(), QString::number(x / 10.0) + QStringLiteral("cm"));
            painter.setWorldTransform(saved);
        }
        for (int y = top - top % 100; y < bottom; y += 100) {
            if (y % 500 != 0)
                continue;
            painter.translate(visible.left(), y);
            painter.rotate(135.0);
            painter.scale(-1.0, 1.0);
            // The sign is flipped because scene -y lies to the right: y = -500 is labelled 50cm.
            painter.drawText(QPointF(), QString::number(-y / 10.0) + QStringLiteral("cm"));
            painter.setWorldTransform(saved);
        }
        painter.drawLine(QLine(left, 0, right, 0));
        painter.drawLine(QLine(0, top, 0, bottom));
        painter.drawRect(field);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CanvasBackgroundFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

// QApplication comes first because the benchmarks create widgets, and it removes its own options
// from argv. The benchmark library then takes its options, and anything left over ends the program
// with 1.
int main(int argc, char **argv)
{
    TestProgram::ApplicationStart applicationStart;
    QApplication app(argc, argv);
    applicationStart.done();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
