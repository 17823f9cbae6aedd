#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <QSharedPointer>
#include <QVector>

#include <memory>

#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"

class AbstractRegionFactory;
class AreaObject;
class DrawToolFrame;
class QWidget;
struct RegionPoint;

// A shown canvas for tests: a view on a scene of the given extent, one millimetre per pixel
// unless zoomed, with mouse helpers that send real events to the view's viewport.
struct CanvasFixture
{
    explicit CanvasFixture(double halfSide = 2000.0, const QSize &size = QSize(400, 300));

    QWidget *viewport() const;
    // The scene point under a viewport pixel, as Qt maps it.
    QPointF sceneAt(const QPoint &pixel) const;

    std::unique_ptr<GraphicsView> view;
    std::unique_ptr<Scene> scene;
};

namespace CanvasInput {

void press(QWidget *viewport, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget *viewport, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton);
// A move with the buttons held, sent as a real event (QTest's move carries no button).
void move(QWidget *viewport, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton);
void click(QWidget *viewport, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton);
// What the window system delivers for a double click: press, release, double click, release.
void doubleClick(QWidget *viewport, const QPoint &pos);
void drag(QWidget *viewport, const QPoint &from, const QPoint &to, Qt::MouseButton button = Qt::LeftButton);

} // namespace CanvasInput

namespace CanvasImage {

// The view as it paints, through QGraphicsView::render into an image of the viewport's size.
QImage render(GraphicsView *view);
// Colours equal within a small tolerance per channel (anti-aliasing at pie edges).
bool sameColor(const QColor &a, const QColor &b, int tolerance = 2);
// The viewport as the window shows it: painted through its paint event.
QImage shown(QWidget *viewport);
// The view rendered over white into an image of the viewport's size and the given format,
// background and items drawn one by one without any picture kept between paints.
QImage rendered(GraphicsView *view, QImage::Format format);
// Pixels of two images of the same size and format whose colours differ by more than the
// tolerance in some channel; -1 when the images cannot be compared.
int differingPixels(const QImage &a, const QImage &b, int tolerance = 0);

} // namespace CanvasImage

// How a wavy area is drawn: its regions, the distance between neighbouring regions and the
// swing of each one's wave (millimetres), and every how many steps a point is a vertex.
struct WavyAreaShape
{
    int protections;
    int warnings;
    int spacing;
    int swing;
    int vertexEvery;
};

// An RVA area with every step of every region drawn, each region at its own wavy distance
// (seeded), so that the regions overlap and each one's handles lie under the others' outlines.
QSharedPointer<AreaObject> wavyArea(AbstractRegionFactory &factory, int seed, const WavyAreaShape &shape);

// A line typed into the line form of a plot's draw tool frame across the plot's front at a whole
// distance D, from user X = -D to X = D (or down the plot's right side, from (D, D) to (D, -D)),
// on a plot that is not turned or turned by quarter turns.
namespace TypedLine {

// The columns distance, rotation, rightSide, atDistance, atDiagonal and empty, and their rows.
void addRows();
// Types the current row's line through the frame's line form and presses OK.
void type(DrawToolFrame *frame);
// On the steps of atDistance the region lies at exactly D, on those of atDiagonal (the steps
// through the line's ends) at D times the square root of 2, truncated, as vertices, and the
// steps of empty (just beyond the ends) stay empty.
void check(const QVector<RegionPoint> &points);

} // namespace TypedLine
