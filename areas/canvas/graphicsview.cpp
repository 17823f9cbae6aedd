#include "areas/canvas/graphicsview.h"

#include <QGLFormat>
#include <QGLWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QWheelEvent>

#include "areas/areaslogging.h"
#include "areas/canvas/scene.h"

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

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Only the view's own paints use the picture; a render into another device draws what it
    // is asked for.
    if (!scene() || painter->device() != viewport()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    if (!backgroundCacheValid())
        renderBackgroundCache();
    // The paint is clipped to the exposed region already: the picture covers the viewport.
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(QPointF(0.0, 0.0), m_backgroundCache);
    painter->setWorldTransform(saved);
}

bool GraphicsView::backgroundCacheValid() const
{
    const qreal ratio = viewport()->devicePixelRatioF();
    return !m_backgroundCache.isNull() && m_cacheSize == viewport()->size() && qFuzzyCompare(m_cacheRatio, ratio)
        && m_cacheTransform == viewportTransform() && m_cacheSceneRect == sceneRect()
        && m_cacheSceneBrush == scene()->backgroundBrush() && m_cacheViewBrush == backgroundBrush()
        && m_cacheFont == viewport()->font()
        && m_cacheHints == renderHints() && m_cacheGeneration == backgroundGeneration();
}

quint64 GraphicsView::backgroundGeneration() const
{
    const auto *own = qobject_cast<const Scene *>(scene());
    return own ? own->backgroundGeneration() : 0;
}

void GraphicsView::renderBackgroundCache()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    m_cacheSize = viewport()->size();
    m_cacheRatio = ratio;
    m_cacheTransform = viewportTransform();
    m_cacheSceneRect = sceneRect();
    m_cacheSceneBrush = scene()->backgroundBrush();
    m_cacheViewBrush = backgroundBrush();
    m_cacheFont = viewport()->font();
    m_cacheHints = renderHints();
    m_cacheGeneration = backgroundGeneration();

    const QColor fill = viewport()->palette().color(viewport()->backgroundRole());
    m_backgroundCache = QImage(m_cacheSize * ratio,
                               QImage::Format_ARGB32_Premultiplied);
    m_backgroundCache.setDevicePixelRatio(ratio);
    m_backgroundCache.fill(fill);
    QPainter painter(&m_backgroundCache);
    painter.setFont(m_cacheFont);
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(m_cacheHints, true);
    painter.setWorldTransform(m_cacheTransform);
    // The same scene rectangle a paint of the whole viewport asks for: the exposed rectangle
    // and a pixel around it.
    QGraphicsView::drawBackground(&painter, mapToScene(viewport()->rect().adjusted(-1, -1, 1, 1)).boundingRect());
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
