/*
 * Wires a view and its scene into one widget and keeps the sensor geometry that both depend on.
 * Pointer positions leave the view in scene coordinates, pass through toAreaPoint and go out as
 * signals with the current rotation and flip undone. Geometry setters ignore an unchanged value,
 * store a new one and, apart from the flip, hand the full set to the scene, which repaints later.
 * Zoom requests either go to the view as a level or scale it by a fixed factor, in which case the
 * new level is announced here.
 */
#include "areas/canvas/plotframe.h"

#include <QEvent>
#include <QGraphicsLineItem>
#include <QPen>
#include <QVBoxLayout>

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/graphicsview.h"
#include "areas/canvas/scene.h"
#include "areas/items/layeredshapeitem.h"
#include "areas/drawing/drawingobject.h"

namespace {

constexpr double kFrameZoomStep = 1.15;
// The reciprocal of 1.15, so that one step out undoes one step in.
constexpr double kFrameZoomOutStep = 0.8695652173913044;
constexpr double kFrameZoomInLimit = 13.0;

} // namespace

PlotFrame::PlotFrame(QWidget *parent)
    : QFrame(parent)
    , m_view(new GraphicsView(this))
{
    m_selectionLine = new LayeredShapeItem<QGraphicsLineItem>;

    // The conversion runs when the signal arrives, so a rotation or flip set later applies from
    // the next event on without reconnecting.
    connect(m_view.data(), &GraphicsView::plotMoved, this,
            [this](QPointF pos) { emit plotMoved(toAreaPoint(pos)); });
    connect(m_view.data(), qOverload<QPointF>(&GraphicsView::mouseReleased), this,
            [this](QPointF pos) { emit plotClicked(toAreaPoint(pos)); });
    connect(m_view.data(), qOverload<QPointF, QPointF>(&GraphicsView::mouseReleased), this,
            [this](QPointF p1, QPointF p2) { emit plotClicked(toAreaPoint(p1), toAreaPoint(p2)); });
    connect(m_view.data(), &GraphicsView::mouseMoved, this,
            [this](QPointF pos) { emit mouseMoved(pos, toAreaPoint(pos)); });
    connect(m_view.data(), &GraphicsView::zoomChanged, this, &PlotFrame::plotzoomChanged);
    connect(m_view.data(), &GraphicsView::resized, this, &PlotFrame::plotResized);
    connect(m_view.data(), qOverload<QString, bool>(&GraphicsView::performance), this,
            qOverload<QString, bool>(&PlotFrame::performance));
    connect(m_view.data(), qOverload<QString, int>(&GraphicsView::performance), this,
            qOverload<QString, int>(&PlotFrame::performance));
    connect(m_view.data(), qOverload<QString>(&GraphicsView::performance), this,
            qOverload<QString>(&PlotFrame::performance));

    // The view is the scene's parent, so destroying the view takes the scene with it, and both
    // guarded pointers become null.
    m_scene = new Scene(m_view.data());
    // Without an index Qt searches the items linearly and has no tree to maintain while items
    // move.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    m_scene->setSceneRect(-m_sensorMaxRange, -m_sensorMaxRange, m_sceneExtent, m_sceneExtent);
    m_view->setScene(m_scene.data());

    connect(m_view.data(), &GraphicsView::lostFocus, m_scene.data(), &Scene::cancelDrawing);
    m_view->installEventFilter(this);

    // The scene must be given the default geometry explicitly: the setters return early when
    // called with a value equal to the default and would not pass it on.
    handGeometryToScene();
    m_scene->addItem(m_selectionLine);

    auto *layout = new QVBoxLayout;
    layout->addWidget(m_view.data());
    setLayout(layout);

    QColor lineColor(Qt::blue);
    lineColor.setAlpha(130);
    QPen pen(lineColor);
    // A cosmetic pen keeps its width of three pixels at every zoom; otherwise the width would
    // count in millimetres and vanish when zoomed out.
    pen.setCosmetic(true);
    pen.setWidth(3);
    m_selectionLine->setPen(pen);
}

PlotFrame::~PlotFrame() = default;

double PlotFrame::sensorMaxRange() const
{
    return m_sensorMaxRange;
}

double PlotFrame::areaMaxRange() const
{
    return m_areaMaxRange;
}

double PlotFrame::areaMinRange() const
{
    return m_areaMinRange;
}

int PlotFrame::sensorOpening() const
{
    return m_sensorOpening;
}

double PlotFrame::sensorRotation() const
{
    return m_sensorRotation;
}

bool PlotFrame::sensorFlipped() const
{
    return m_sensorFlipped;
}

Scene *PlotFrame::scene() const
{
    return m_scene.data();
}

GraphicsView *PlotFrame::view() const
{
    return m_view.data();
}

int PlotFrame::zoomLevel() const
{
    return m_view ? m_view->zoomLevel() : 0;
}

QPixmap PlotFrame::grabPlot() const
{
    if (!m_view)
        return QPixmap();
    // A size of -1 by -1 is Qt's way of asking grab for the whole widget.
    return m_view->grab(QRect(QPoint(0, 0), QSize(-1, -1)));
}

void PlotFrame::addDrawingObject(DrawingObject *object)
{
    if (m_scene)
        m_scene->addDrawingObject(object);
}

bool PlotFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only the frame's own view is watched. A view being destroyed is no longer a
    // GraphicsView, so the cast also keeps its last events away from the guarded pointers.
    if (event->type() == QEvent::FocusOut && qobject_cast<GraphicsView *>(watched) && m_scene)
        m_scene->cancelDrawing();
    // The focus event is only observed; passing it on lets the view still handle it.
    return QFrame::eventFilter(watched, event);
}

void PlotFrame::setSensorMaxRange(int range)
{
    const double value = range;
    if (value == m_sensorMaxRange)
        return;
    m_sensorMaxRange = value;
    // The scene rectangle stays centred on the sensor at the origin: a range of 30000 gives a
    // rectangle from -30000 to 30000 on both axes, 60000 wide.
    m_sceneExtent = 2.0 * value;
    if (m_scene)
        m_scene->setSceneRect(-value, -value, m_sceneExtent, m_sceneExtent);
    handGeometryToScene();
}

void PlotFrame::setAreaMaxRange(int range)
{
    const double value = range;
    if (value == m_areaMaxRange)
        return;
    m_areaMaxRange = value;
    handGeometryToScene();
}

void PlotFrame::setAreaMinRange(int range)
{
    const double value = range;
    if (value == m_areaMinRange)
        return;
    m_areaMinRange = value;
    handGeometryToScene();
}

void PlotFrame::setSensorOpening(int opening)
{
    if (opening == m_sensorOpening)
        return;
    m_sensorOpening = opening;
    handGeometryToScene();
}

void PlotFrame::setSensorRotation(double sensorRotation)
{
    if (sensorRotation == m_sensorRotation)
        return;
    m_sensorRotation = sensorRotation;
    handGeometryToScene();
}

void PlotFrame::setSensorFlipped(bool sensorFlipped)
{
    m_sensorFlipped = sensorFlipped;
}

void PlotFrame::setZoomLevel(int level)
{
    // Levels below 1 are dropped, not raised to 1.
    if (level < 1 || !m_view)
        return;
    m_view->setZoomLevel(level);
}

void PlotFrame::setZoomLevel()
{
    setZoomLevel(1);
}

// A level of 1 or more is added to the view's current level; anything lower selects a single step
// by the fixed factor. The limit is tested before scaling, so a scale of 12.9 still grows to about
// 14.8, and from there further steps do nothing.
void PlotFrame::zoomIn(int level)
{
    if (!m_view)
        return;
    if (level >= 1) {
        const int next = m_view->zoomLevel() + level;
        if (next >= 1)
            m_view->setZoomLevel(next);
        return;
    }
    if (m_view->currentScale() < kFrameZoomInLimit) {
        m_view->scale(kFrameZoomStep, kFrameZoomStep);
        emit zoomChanged(m_view->zoomLevel());
    }
}

void PlotFrame::zoomIn()
{
    zoomIn(-1);
}

void PlotFrame::zoomOut(int level)
{
    if (!m_view)
        return;
    if (level >= 1) {
        // A subtraction that would end below 1 is ignored as a whole: from level 20, a request for
        // 30 leaves the view at 20.
        const int next = m_view->zoomLevel() - level;
        if (next >= 1)
            m_view->setZoomLevel(next);
        return;
    }
    if (m_view->visibleSceneRatio() > 1.0) {
        m_view->scale(kFrameZoomOutStep, kFrameZoomOutStep);
        // Scaling the view directly bypasses its setZoomLevel, so the frame announces the
        // resulting level itself.
        emit zoomChanged(m_view->zoomLevel());
    }
}

void PlotFrame::zoomOut()
{
    zoomOut(-1);
}

void PlotFrame::zoomFit()
{
    if (!m_view || !m_scene)
        return;
    // Keeping the aspect ratio keeps range circles round; the spare room falls on the longer side
    // of the view.
    m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    emit zoomChanged(m_view->zoomLevel());
}

void PlotFrame::plotzoomChanged(int level)
{
    emit zoomChanged(level);
}

void PlotFrame::plotResized()
{
}

void PlotFrame::centerView(QPointF point)
{
    if (m_view)
        m_view->centerOn(point);
}

void PlotFrame::setSelectionVisible(bool value)
{
    // The line is a plain pointer to an item the scene deletes, so a living scene is what proves
    // that the pointer may still be used.
    if (m_scene && m_selectionLine)
        m_selectionLine->setVisible(value);
}

// Shares the view's single drag mode with setSelectionMode: the later call wins, and passing false
// to either one also ends the mode the other had set.
void PlotFrame::setDragMode(bool value)
{
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::setSelectionMode(bool value)
{
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::setCenterPos(QPointF pos)
{
    centerView(pos);
}

QPointF PlotFrame::toAreaPoint(const QPointF &point) const
{
    return plotToRegion(point, m_sensorRotation, m_sensorFlipped);
}

void PlotFrame::handGeometryToScene()
{
    if (!m_scene)
        return;
    // The whole set is sent even if one value changed, so the scene never combines old and new
    // geometry.
    m_scene->setSensorGeometry(m_sensorMaxRange, m_areaMaxRange, m_areaMinRange, m_sensorOpening, m_sensorRotation);
}
