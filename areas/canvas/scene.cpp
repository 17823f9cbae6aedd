/*
 * Paints the sensor's field, the measuring grid and its labels as the scene background, and passes
 * mouse input on to the drawing tools. Geometry and colour setters only store their values and
 * request a repaint; a single-shot timer merges those requests, and drawBackground then reads the
 * stored state. Mouse events go to the normal graphics items first and after that to the enabled
 * tools, except that a press on a movable item is kept from them. Tools are held through guarded
 * pointers, so one may be destroyed without being taken off the list.
 */
#include "areas/canvas/scene.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <QVarLengthArray>
#include <QtMath>

#include <functional>

#include "areas/canvas/plotgrid.h"
#include "areas/drawing/drawingobject.h"

namespace {

// Repaint requests within this time come out as one update (at most 25 per second).
constexpr int kSceneRepaintInterval = 40;

// Edges are truncated to whole millimetres; keeping them within a billion keeps the
// conversion defined whatever rectangle a caller renders.
int sceneEdge(double value)
{
    return static_cast<int>(qBound(-1.0e9, value, 1.0e9));
}

// Pies are described by the square around their circle: a radius of 20000 gives a square from
// -20000 to 20000 on both axes.
QRectF originSquare(double halfSide)
{
    return QRectF(-halfSide, -halfSide, 2.0 * halfSide, 2.0 * halfSide);
}

} // namespace

Scene::Scene(QObject *parent)
    : QGraphicsScene(parent)
    , m_originLineColor(50, 50, 50)
    , m_gridLineColor(200, 200, 200)
    , m_sensorFieldColor(240, 240, 240)
    , m_sensorAreaColor(Qt::white)
{
    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setInterval(kSceneRepaintInterval);
    connect(&m_repaintTimer, &QTimer::timeout, this, [this]() { update(); });
}

Scene::~Scene()
{
    // The preview items belong to their tools, not to the scene: take them out before the
    // scene deletes what it still holds.
    for (const QPointer<DrawingObject> &object : qAsConst(m_drawingObjects)) {
        if (!object)
            continue;
        QGraphicsItem *item = object->graphicsItem();
        if (item && item->scene() == this)
            removeItem(item);
    }
}

void Scene::setSensorGeometry(double sensorMaxRange, double areaMaxRange, double areaMinRange, double opening,
                              double rotation)
{
    m_sensorMaxRange = sensorMaxRange;
    m_areaMaxRange = areaMaxRange;
    m_areaMinRange = areaMinRange;
    m_opening = opening;
    m_rotation = rotation;
    // Nothing is painted here, so several setters called in a row show up together in one repaint.
    scheduleRepaint();
}

void Scene::addDrawingObject(DrawingObject *object)
{
    if (!object)
        return;
    QGraphicsItem *item = object->graphicsItem();
    if (!item)
        return;
    for (const QPointer<DrawingObject> &known : qAsConst(m_drawingObjects)) {
        // A tool listed twice would receive every mouse event twice.
        if (known == object)
            return;
    }
    addItem(item);
    m_drawingObjects.append(object);
}

QColor Scene::originLineColor() const
{
    return m_originLineColor;
}

QColor Scene::gridLineColor() const
{
    return m_gridLineColor;
}

QColor Scene::sensorFieldColor() const
{
    return m_sensorFieldColor;
}

QColor Scene::sensorAreaColor() const
{
    return m_sensorAreaColor;
}

void Scene::setOriginLineColor(const QColor &color)
{
    m_originLineColor = color;
    scheduleRepaint();
}

void Scene::setGridLineColor(const QColor &color)
{
    m_gridLineColor = color;
    scheduleRepaint();
}

void Scene::setSensorFieldColor(const QColor &color)
{
    m_sensorFieldColor = color;
    scheduleRepaint();
}

void Scene::setSensorAreaColor(const QColor &color)
{
    m_sensorAreaColor = color;
    scheduleRepaint();
}

void Scene::cancelDrawing()
{
    // Disabled tools are not told to cancel. Besides the Escape key, PlotFrame calls this when the
    // view loses focus.
    forEachEnabledTool([](DrawingObject *object) { object->cancel(); });
}

void Scene::scheduleRepaint()
{
    ++m_backgroundGeneration;
    // A running timer is left alone. Restarting it on each request would let a steady stream of
    // changes, such as a turning dial, put off the repaint until the stream stops.
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void Scene::forEachEnabledTool(const std::function<void(DrawingObject *)> &call)
{
    // Walks a copy: a tool may switch itself or another one on or off, or be destroyed,
    // while it handles the event.
    const QVector<QPointer<DrawingObject>> objects = m_drawingObjects;
    for (const QPointer<DrawingObject> &object : objects) {
        // Checked just before each call, so a tool that an earlier one destroyed or switched off
        // in this round is passed over. A tool added meanwhile waits for the next event.
        if (object && object->isEnabled())
            call(object.data());
    }
}

void Scene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect, backgroundBrush());

    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock. An opening
    // of 270 without rotation starts at 135 degrees (2160) and sweeps -4320, clockwise to -135,
    // which centres the field on the positive x axis. A rotation of 90 moves the start to 45
    // degrees.
    const int startAngle = static_cast<int>((m_opening * 0.5 - m_rotation) * 16.0);
    const int spanAngle = static_cast<int>(m_opening * -16.0);
    painter->setBrush(QBrush(m_sensorFieldColor));
    painter->drawPie(originSquare(m_sensorMaxRange), startAngle, spanAngle);
    painter->setBrush(QBrush(m_sensorAreaColor));
    painter->drawPie(originSquare(m_areaMaxRange), startAngle, spanAngle);
    painter->setBrush(backgroundBrush());
    // Painted after the two pies, this full circle (360 times 16) covers their centre with the
    // background colour, leaving the range below the area minimum blank. Drawing it earlier would
    // hide it.
    painter->drawPie(originSquare(m_areaMinRange), 0, 5760);
    painter->setBrush(Qt::NoBrush);

    const QRectF scene = sceneRect();
    // When the exposed rectangle is at least as wide as the scene, grid and labels keep to the
    // scene instead of running on past its border.
    const QRectF visible = scene.width() <= rect.width() ? scene : rect;
    const PlotGrid::Spacing spacing = PlotGrid::spacingFor(qMax(visible.width(), visible.height()));

    QFont font = painter->font();
    const QList<QGraphicsView *> shownIn = views();
    double pointSize = 0.0;
    if (!shownIn.isEmpty()) {
        const QGraphicsView *view = shownIn.first();
        // Measures how many scene units twelve view pixels cover, so labels keep about the same
        // size on screen at any zoom: at a scale of 0.02 the result is 600. Taking the length
        // makes it independent of the view's rotation or mirroring.
        pointSize = QLineF(view->mapToScene(QPoint(0, 0)), view->mapToScene(QPoint(12, 0))).length();
    } else {
        // Without a view, as when rendering to another device, the text size follows the height
        // shown: 40000 gives 444.
        pointSize = qRound(visible.height() / 90.0);
    }
    // Qt rejects a font size of zero, which a very small rectangle can round to; the painter's own
    // font then stays.
    if (pointSize > 0.0) {
        font.setPointSizeF(pointSize);
        painter->setFont(font);
    }

    QPen gridPen(m_gridLineColor);
    gridPen.setCosmetic(true);
    QPen originPen(m_originLineColor);
    originPen.setCosmetic(true);

    int levelSpacing = spacing.finest;
    // Coarser levels come later and wider, so they lie over the finer ones. For a spacing of 1000
    // with three levels, lines every 1000, 10000 and 100000 get widths of 1, 2 and 3 pixels.
    for (int level = 0; level < spacing.levels; ++level) {
        gridPen.setWidth(level + 1);
        drawGrid(painter, visible, levelSpacing, gridPen);
        levelSpacing *= 10;
    }

    painter->setPen(originPen);
    drawLabels(painter, visible, spacing.finest);

    painter->setPen(originPen);
    painter->drawLine(QLine(sceneEdge(visible.left()), 0, sceneEdge(visible.left() + visible.width()), 0));
    painter->drawLine(QLine(0, sceneEdge(visible.top()), 0, sceneEdge(visible.top() + visible.height())));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(scene);
    painter->restore();

    const int left = sceneEdge(visible.left());
    const int top = sceneEdge(visible.top());
    // The last two values are how far the edges lie past a grid line, with the sign of the edge: a
    // left edge of -20500 at spacing 1000 gives -500.
    emit gridUpdated(visible, spacing.finest, left % spacing.finest, top % spacing.finest);
}

void Scene::drawGrid(QPainter *painter, const QRectF &visible, int spacing, const QPen &pen) const
{
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    // Circles that cannot reach the visible rectangle change no pixel: skip them. The margin
    // of a few device pixels covers the width of the cosmetic pen.
    const double det = qAbs(painter->worldTransform().determinant());
    // The determinant is the area scale, so its root turns one device pixel into scene units: a
    // scale of 0.02 gives 50, and the margin below becomes 200. A degenerate transform gets no
    // margin.
    const double pixel = det > 0.0 ? 1.0 / qSqrt(det) : 0.0;
    const QRectF reach = visible.adjusted(-4 * pixel, -4 * pixel, 4 * pixel, 4 * pixel);
    // Clamping the origin into the rectangle yields its point nearest the sensor, the origin
    // itself when that is visible. With x from 3000 to 5000 and y from 4000 to 6000, the distances
    // run from 5000 to about 7810, so apart from the margin only the rings at 5000, 6000 and 7000
    // are drawn at spacing 1000.
    const double nearX = qBound(reach.left(), 0.0, reach.right());
    const double nearY = qBound(reach.top(), 0.0, reach.bottom());
    const double nearest = qSqrt(nearX * nearX + nearY * nearY);
    const double farX = qMax(qAbs(reach.left()), qAbs(reach.right()));
    const double farY = qMax(qAbs(reach.top()), qAbs(reach.bottom()));
    const double farthest = qSqrt(farX * farX + farY * farY);
    const double limit = sceneRect().width() * 0.5;
    // The limit is exclusive: in a scene 40000 wide, no ring is drawn at 20000.
    for (double radius = spacing; radius < limit; radius += spacing) {
        if (radius < nearest)
            continue;
        if (radius > farthest)
            break;
        painter->drawEllipse(QPointF(0.0, 0.0), radius, radius);
    }

    const double right = visible.left() + visible.width();
    const double bottom = visible.top() + visible.height();
    const int left = sceneEdge(visible.left());
    const int top = sceneEdge(visible.top());
    // Up to a hundred lines fit without a heap allocation; more are still accepted.
    QVarLengthArray<QLineF, 100> lines;
    for (double x = PlotGrid::alignedStart(left, spacing); x < right; x += spacing)
        lines.append(QLineF(x, visible.top(), x, bottom));
    for (double y = PlotGrid::alignedStart(top, spacing); y < bottom; y += spacing)
        lines.append(QLineF(visible.left(), y, right, y));
    painter->drawLines(lines.constData(), lines.size());
    painter->restore();
}

void Scene::drawLabels(QPainter *painter, const QRectF &visible, int spacing) const
{
    const int left = sceneEdge(visible.left());
    const int top = sceneEdge(visible.top());
    const int right = sceneEdge(visible.left() + visible.width());
    const int bottom = sceneEdge(visible.top() + visible.height());
    const QVector<int> columns = PlotGrid::labelledLines(PlotGrid::alignedStart(left, spacing), right, spacing);
    for (int x : columns)
        drawLabel(painter, QPointF(x, bottom), x, false);
    const QVector<int> rows = PlotGrid::labelledLines(PlotGrid::alignedStart(top, spacing), bottom, spacing);
    for (int y : rows)
        drawLabel(painter, QPointF(visible.left(), y), -y, true);
}

void Scene::drawLabel(QPainter *painter, const QPointF &point, double value, bool diagonal)
{
    const QTransform saved = painter->worldTransform();
    painter->translate(point);
    // The text is mirrored first, then turned, then moved to its point. A column label thereby
    // runs from the bottom edge towards smaller y and a row label diagonally from the left edge,
    // both into the visible rectangle.
    painter->rotate(diagonal ? 135.0 : 90.0);
    painter->scale(-1.0, 1.0);
    painter->drawText(QPointF(0.0, 0.0), PlotGrid::labelText(value));
    // Without this the next label would be placed relative to this one.
    painter->setWorldTransform(saved);
}

void Scene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class must run first, because it decides which item grabs the mouse, and the
    // grabber is examined below.
    QGraphicsScene::mousePressEvent(event);
    const QList<QGraphicsView *> shownIn = views();
    // Items that ignore the view's scaling can only be hit correctly with its transform; the first
    // view stands for all.
    const QTransform transform = shownIn.isEmpty() ? QTransform() : shownIn.first()->transform();
    const QGraphicsItem *item = itemAt(event->scenePos(), transform);
    // A control point being pressed belongs to its owner, not to the drawing tools. It may lie
    // under another region's outline, which does not take the press: the control point then
    // holds the mouse all the same, and a tool pressed too would draw over the region along
    // the drag.
    const QGraphicsItem *grabber = mouseGrabberItem();
    if ((item && item->flags().testFlag(QGraphicsItem::ItemIsMovable))
        || (grabber && grabber->flags().testFlag(QGraphicsItem::ItemIsMovable)))
        return;
    const QPointF pos = event->scenePos();
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([pos, button](DrawingObject *object) { object->mousePress(pos, button); });
}

void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    const QPointF pos = event->scenePos();
    const Qt::MouseButton button = event->button();
    // Moves and releases are not filtered as presses are, so during the drag of a control point a
    // tool receives them without having seen the press.
    forEachEnabledTool([pos, button](DrawingObject *object) { object->mouseMove(pos, button); });
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    const QPointF pos = event->scenePos();
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([pos, button](DrawingObject *object) { object->mouseRelease(pos, button); });
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    const QPointF pos = event->scenePos();
    const Qt::MouseButton button = event->button();
    // Qt delivers a double click in place of the second press, so a tool sees press, release,
    // double click, release.
    forEachEnabledTool([pos, button](DrawingObject *object) { object->mouseDoubleClick(pos, button); });
}

void Scene::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancelDrawing();
    // Escape is passed on as well, so an item with keyboard focus still receives it.
    QGraphicsScene::keyReleaseEvent(event);
}
