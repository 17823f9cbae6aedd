// A live scan on the canvas: 1081 measured points as dots and beams, updated every 30 ms.
// Measured: placing a scan (setPoints and setLines, alternating two scans so that every item
// moves) and rendering the scene's items into a 1000 x 800 image, beside the floor: plain
// QPainter calls drawing the same 1081 dots and 1081 beams into the same image.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include "areas/items/qgraphicslinegroup.h"
#include "areas/items/qgraphicspointgroup.h"

namespace {

constexpr int kPoints = 1081;
constexpr int kWidth = 1000;
constexpr int kHeight = 800;

QVector<QPointF> scan(int seed)
{
    QVector<QPointF> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double angle = qDegreesToRadians(-135.0 + 0.25 * i);
        const double range = 3000.0 + 2500.0 * (1.0 + std::sin(0.05 * i + seed));
        points.append(QPointF(range * std::cos(angle), range * std::sin(angle)));
    }
    return points;
}

// The scene's view of a 20 x 16 m window around the scanner: 0.05 px per mm.
QTransform viewTransform()
{
    QTransform t;
    t.translate(kWidth / 2.0, kHeight / 2.0);
    t.scale(0.05, -0.05);
    t.rotate(90.0);
    return t;
}

struct ScanScene
{
    ScanScene()
    {
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        scene.setSceneRect(-10000.0, -10000.0, 20000.0, 20000.0);
        scene.addItem(&beams);
        scene.addItem(&dots);
        dots.setColor(QColor(0, 138, 255));
        scans = {scan(0), scan(1)};
        beams.setLines(scans[0]);
        dots.setPoints(scans[0]);
    }
    ~ScanScene()
    {
        scene.removeItem(&dots);
        scene.removeItem(&beams);
    }

    QGraphicsScene scene;
    QGraphicsLineGroup beams;
    QGraphicsPointGroup dots;
    QVector<QVector<QPointF>> scans;
};

void BM_ScanUpdate(benchmark::State &state)
{
    ScanScene canvas;
    int k = 0;
    for (auto _ : state) {
        const QVector<QPointF> &points = canvas.scans[++k % 2];
        canvas.beams.setLines(points);
        canvas.dots.setPoints(points);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ScanUpdate)->Unit(benchmark::kMicrosecond);

void BM_ScanRender(benchmark::State &state)
{
    ScanScene canvas;
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const QTransform toImage = viewTransform();
    const QRectF source = toImage.inverted().mapRect(QRectF(0, 0, kWidth, kHeight));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        canvas.scene.render(&painter, QRectF(image.rect()), source, Qt::IgnoreAspectRatio);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ScanRender)->Unit(benchmark::kMicrosecond);

// The floor: the same dots and beams drawn straight into the image.
void BM_ScanFloor(benchmark::State &state)
{
    const QVector<QPointF> points = scan(0);
    QVector<QLineF> lines;
    for (const QPointF &p : points)
        lines.append(QLineF(QPointF(0, 0), p));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPen beam(Qt::green);
    beam.setCosmetic(true);
    QPen dot(QColor(0, 138, 255));
    dot.setCosmetic(true);
    dot.setCapStyle(Qt::RoundCap);
    dot.setWidth(4);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(viewTransform());
        painter.setPen(beam);
        painter.drawLines(lines);
        painter.setPen(dot);
        painter.drawPoints(points.constData(), points.size());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ScanFloor)->Unit(benchmark::kMicrosecond);

} // namespace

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
