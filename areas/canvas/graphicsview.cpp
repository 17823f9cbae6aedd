#include "areas/canvas/graphicsview.h"

#include <QGLFormat>
#include <QGLWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QWheelEvent>

#include "areas/areaslogging.h"

namespace {

constexpr double kWheelZoomStep = 1.15;
constexpr double kWheelZoomOutStep = 0.8695652173913044;
constexpr double kWheelZoomInLimit = 8.0;
// A press and release farther apart than this (Manhattan length, pixels) is a drag.
constexpr int kClickTolerance = 50;
constexpr int kFrameRateInterval = 1000;

} // namespace

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    // A GL widget without a usable context (no GLX, the offscreen platform) crashes at its
    // first paint: keep the raster viewport then.
    auto *glViewport = new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::AlphaChannel | QGL::NoDepthBuffer), this);
    if (glViewport->isValid()) {
        setViewport(glViewport);
    } else {
        qCInfo(lcAreas) << "No usable OpenGL context; the canvas paints through the raster engine";
        delete glViewport;
    }

    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setResizeAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QPalette palette = viewport()->palette();
    palette.setBrush(viewport()->backgroundRole(), QBrush(m_backgroundColor));
    viewport()->setPalette(palette);

    setTransform(transform().rotate(m_rotation), false);

    connect(&m_fpsTimer, &QTimer::timeout, this, &GraphicsView::updateFPS);
    viewport()->installEventFilter(this);
    m_fpsTimer.start(kFrameRateInterval);
}

GraphicsView::~GraphicsView() = default;

double GraphicsView::visibleSceneRatio() const
{
    const QRect own = rect();
    const QRectF shown = mapToScene(own).boundingRect();
    if (own.width() > own.height())
        return shown.width() > 0.0 ? sceneRect().width() / shown.width() : 0.0;
    return shown.height() > 0.0 ? sceneRect().height() / shown.height() : 0.0;
}

double GraphicsView::currentScale() const
{
    return transform().mapRect(QRectF(0.0, 0.0, 1.0, 1.0)).width();
}

int GraphicsView::zoomLevel() const
{
    return qRound(currentScale() * 1000.0);
}

void GraphicsView::setZoom(double scale)
{
    if (scale > 0.0) {
        QTransform matrix;
        matrix.scale(scale, -scale);
        matrix.rotate(m_rotation);
        setTransform(matrix, false);
    }
    if (visibleSceneRatio() < 1.0)
        fitInView(sceneRect(), Qt::KeepAspectRatio);
    emit zoomChanged(zoomLevel());
}

void GraphicsView::setZoomLevel(int level)
{
    setZoom(level / 1000.0);
    emit zoomChanged(zoomLevel());
}

bool GraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Paint)
        ++m_paintCount;
    return QGraphicsView::eventFilter(watched, event);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    const QPoint angle = event->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    bool scaled = false;
    if (delta > 0) {
        if (currentScale() < kWheelZoomInLimit) {
            scale(kWheelZoomStep, kWheelZoomStep);
            scaled = true;
        }
    } else if (visibleSceneRatio() > 1.0) {
        scale(kWheelZoomOutStep, kWheelZoomOutStep);
        scaled = true;
    }
    if (scaled)
        emit zoomChanged(zoomLevel());
    event->accept();
}

bool GraphicsView::hasMouseGrabber() const
{
    return scene() && scene()->mouseGrabberItem();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = event->localPos();
    if (!hasMouseGrabber())
        QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->pos());
    emit mouseMoved(scenePos);
    m_dragging = (m_pressPosition - event->localPos()).manhattanLength() > kClickTolerance && m_pressed;
    if (m_dragging)
        emit plotMoved(scenePos);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->pos());
    if (!m_dragging && !hasMouseGrabber()) {
        emit mouseReleased(scenePos);
        emit mouseReleased(mapToScene(m_pressPosition.toPoint()), scenePos);
    }
    m_pressed = false;
    m_dragging = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::leaveEvent(QEvent *event)
{
    emit lostFocus();
    QGraphicsView::leaveEvent(event);
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    emit resized();
    QGraphicsView::resizeEvent(event);
}

void GraphicsView::updateFPS()
{
    emit performance(QStringLiteral("Graphics FPS"), m_paintCount);
    m_paintCount = 0;
}
