#include "areas/canvas/graphicsview.h"

#include <QGLFormat>
#include <QGLWidget>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

#include <utility>

#include "areas/areaslogging.h"
#include "areas/items/backdropblender.h"
#include "areas/canvas/scene.h"

namespace {

constexpr double kWheelZoomStep = 1.15;
constexpr double kWheelZoomOutStep = 0.8695652173913044;
constexpr double kWheelZoomInLimit = 8.0;
// A press and release farther apart than this (Manhattan length, pixels) is a drag.
constexpr int kClickTolerance = 50;
constexpr int kFrameRateInterval = 1000;
// The longest a scene change waits for its paint when repaints merge: 25 paints a second.
constexpr int kMergedRepaintInterval = 40;

// Layer numbers are never reused, so an item marked by a view that is gone matches no viewport.
quint64 nextLayerId()
{
    static quint64 last = 0;
    return ++last;
}

bool ignoresTransformations(const QGraphicsItem *item)
{
    for (const QGraphicsItem *own = item; own; own = own->parentItem()) {
        if (own->flags() & QGraphicsItem::ItemIgnoresTransformations)
            return true;
    }
    return false;
}

// Items whose paint the picture can stand for: nothing clips them, no effect redraws them.
bool keepable(const QGraphicsItem *item)
{
    if (item->graphicsEffect() || item->cacheMode() != QGraphicsItem::NoCache
        || (item->flags() & QGraphicsItem::ItemClipsToShape))
        return false;
    for (const QGraphicsItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->graphicsEffect() || (parent->flags() & QGraphicsItem::ItemClipsChildrenToShape))
            return false;
    }
    return true;
}

// An item and its descendants in the order a view paints them: children stacked behind their
// parent first, then the item, then its other children, each sibling list in stacking order.
void appendInPaintOrder(QGraphicsItem *item, QVector<QGraphicsItem *> &order)
{
    const QList<QGraphicsItem *> children = item->childItems();
    int i = 0;
    for (; i < children.size() && (children.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i)
        appendInPaintOrder(children.at(i), order);
    order.append(item);
    for (; i < children.size(); ++i)
        appendInPaintOrder(children.at(i), order);
}

} // namespace

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , m_layerId(nextLayerId())
{
    // A GL widget without a usable context (no GLX, the offscreen platform) crashes at its
    // first paint: keep the raster viewport then.
    // The GL widget is a native window. Made as a child, it would turn its siblings native and,
    // once shown, its ancestors and their siblings too: every window event (a modal dialog
    // blocking the window, say) would then reach hundreds of native windows, each handing it
    // on to all the widgets below. It is made on its own and keeps its ancestors as they are.
    auto *glViewport = new QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::AlphaChannel | QGL::NoDepthBuffer));
    glViewport->setAttribute(Qt::WA_DontCreateNativeAncestors);
    if (glViewport->isValid()) {
        setViewport(glViewport);
    } else {
        // The same for every canvas of the process: told once.
        static bool told = false;
        if (!std::exchange(told, true))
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
    m_mergeTimer.setSingleShot(true);
    m_mergeTimer.setInterval(kMergedRepaintInterval);
    connect(&m_mergeTimer, &QTimer::timeout, this, [this]() { viewport()->update(); });
    viewport()->installEventFilter(this);
    viewport()->setProperty(LayeredItem::layerProperty(), m_layerId);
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

void GraphicsView::setMergedRepaints(bool merged)
{
    if (m_merged == merged && (!merged || m_sceneChanges))
        return;
    m_merged = merged;
    disconnect(m_sceneChanges);
    m_sceneChanges = QMetaObject::Connection();
    if (!merged) {
        m_mergeTimer.stop();
        setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
        viewport()->update();
        return;
    }
    // The view no longer repaints for scene changes by itself; the scene's change list starts
    // the merge instead.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    if (scene()) {
        m_sceneChanges = connect(scene(), &QGraphicsScene::changed, this, [this]() {
            if (!m_mergeTimer.isActive())
                m_mergeTimer.start();
        });
    }
}

void GraphicsView::setMergeInterval(int milliseconds)
{
    const bool waiting = m_mergeTimer.isActive();
    m_mergeTimer.setInterval(qMax(0, milliseconds));
    if (waiting)
        m_mergeTimer.start();
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Only the view's own paints use the picture; a render into another device draws what it
    // is asked for.
    if (!scene() || painter->device() != viewport()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    if (!layerValid())
        renderLayer();
    m_pictureSerial = m_paintSerial;
    // The first item to paint may have its blend laid with the picture.
    QColor color;
    const QGraphicsItem *laid = layableFirstItem(painter, &color);
    const QImage &picture = laid ? blendedPicture(color) : m_backgroundCache;
    if (laid) {
        m_laidSerial = m_paintSerial;
        m_laidItem = laid;
        m_laidColor = color;
        m_laidTaken = false;
    }
    // The paint is clipped to the exposed region already: the picture covers the viewport.
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    // An opaque picture is copied rather than blended.
    const QPainter::CompositionMode mode = painter->compositionMode();
    if (m_cacheOpaque)
        painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPointF(0.0, 0.0), picture);
    painter->setCompositionMode(mode);
    painter->setWorldTransform(saved);
}

void GraphicsView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (m_laidSerial != m_paintSerial || m_laidTaken || painter->device() != viewport())
        return;
    // The item the blended picture was laid for did not paint: this paint shows the blend
    // without the item. The viewport is painted again with the plain picture, as from now on.
    m_laidTaken = true;
    m_layingStopped = true;
    qCWarning(lcAreas) << "A blended backdrop was laid for an item that did not paint; no more are laid";
    viewport()->update();
}

bool GraphicsView::paintsFirst(const QGraphicsItem *item)
{
    if (m_firstPainterSerial != m_paintSerial) {
        m_firstPainterSerial = m_paintSerial;
        m_firstPainter = nullptr;
        // The scene paints its items in this order; the items of the picture leave the
        // viewport's paints alone, as do hidden ones, groups that are not selected and items
        // without contents.
        QVector<QGraphicsItem *> stacked;
        for (QGraphicsItem *top : scene()->items(Qt::AscendingOrder)) {
            if (!top->parentItem())
                appendInPaintOrder(top, stacked);
        }
        for (QGraphicsItem *candidate : qAsConst(stacked)) {
            if (!candidate->isVisible() || candidate->effectiveOpacity() <= 0.0
                || (candidate->flags() & QGraphicsItem::ItemHasNoContents)
                || (candidate->type() == QGraphicsItemGroup::Type && !candidate->isSelected()))
                continue;
            const LayeredItem *layered = dynamic_cast<const LayeredItem *>(candidate);
            if (layered && layered->layer() == m_layerId)
                continue;
            m_firstPainter = candidate;
            break;
        }
    }
    return item && m_firstPainter == item;
}

bool GraphicsView::copiesBackdrop(const QPainter *painter) const
{
    // A plain copy gives the blend's pixels only where the blend lands on the picture itself, in
    // whole device pixels (no anti-aliased edges, no scaling), at full opacity.
    return scene() && painter && painter->device() == viewport() && m_pictureSerial == m_paintSerial && m_cacheOpaque
        && m_cacheRatio == 1.0 && painter->device()->devicePixelRatioF() == 1.0 && painter->paintEngine()
        && painter->paintEngine()->type() == QPaintEngine::Raster
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver && painter->opacity() == 1.0
        && !painter->testRenderHint(QPainter::Antialiasing);
}

const QImage &GraphicsView::blendedPicture(const QColor &color)
{
    if (m_blendedCache.isNull() || m_blendedGeneration != m_pictureGeneration || m_blendedColor != color) {
        QImage blended = m_backgroundCache.copy();
        QPainter blender(&blended);
        blender.setPen(Qt::NoPen);
        blender.fillRect(blended.rect(), QBrush(color));
        blender.end();
        // Every pixel stays opaque: without an alpha channel the copy needs no blending.
        m_blendedCache = blended.convertToFormat(QImage::Format_RGB32);
        m_blendedGeneration = m_pictureGeneration;
        m_blendedColor = color;
    }
    return m_blendedCache;
}

QImage GraphicsView::blendedBackdrop(const QGraphicsItem *item, const QPainter *painter, const QColor &color)
{
    if (!copiesBackdrop(painter) || !paintsFirst(item))
        return QImage();
    return blendedPicture(color);
}

const QGraphicsItem *GraphicsView::layableFirstItem(const QPainter *painter, QColor *color)
{
    // The item must paint first, through a painter in the state this one is in, and surely
    // paint: unclipped, untouched by effects, fully opaque, its bounds over the whole viewport.
    if (m_layingStopped || !copiesBackdrop(painter))
        return nullptr;
    paintsFirst(nullptr);
    const QGraphicsItem *first = m_firstPainter;
    const auto *blender = first ? dynamic_cast<const BackdropBlender *>(first) : nullptr;
    if (!blender || !keepable(first) || ignoresTransformations(first) || !first->isVisible()
        || first->effectiveOpacity() != 1.0)
        return nullptr;
    const QTransform transform = layerTransform(first);
    const QRectF reach = QRectF(viewport()->rect()).adjusted(-2.0, -2.0, 2.0, 2.0);
    if (!transform.mapRect(first->boundingRect()).contains(reach))
        return nullptr;
    *color = blender->layableBlend(transform);
    return color->isValid() ? first : nullptr;
}

QImage GraphicsView::plainBackdrop(const QGraphicsItem *item, QPainter *painter, const QColor &color)
{
    if (m_laidSerial != m_paintSerial || m_laidTaken || !item || item != m_laidItem)
        return QImage();
    m_laidTaken = true;
    if (color.isValid() && color == m_laidColor && copiesBackdrop(painter)) {
        // The opaque picture's pixels read as they are, without an alpha channel.
        return QImage(m_backgroundCache.constBits(), m_backgroundCache.width(), m_backgroundCache.height(),
                      m_backgroundCache.bytesPerLine(), QImage::Format_RGB32);
    }
    // The item paints otherwise: the plain picture goes back under it first. Nothing painted
    // over the picture before the item.
    if (!painter || painter->device() != viewport()) {
        m_layingStopped = true;
        viewport()->update();
        return QImage();
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPointF(0.0, 0.0), m_backgroundCache);
    painter->restore();
    return QImage();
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
    m_cacheOpaque = fill.alpha() == 255;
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

bool GraphicsView::layerValid()
{
    if (!backgroundCacheValid() || m_layerScene != scene() || m_layerStructure != LayeredItem::structureGeneration()
        || m_layerGrabber != scene()->mouseGrabberItem())
        return false;
    // No item of the picture was destroyed since it was drawn (that changes the structure
    // count): every entry still points to a live item.
    for (LayerEntry &entry : m_layerEntries) {
        const QGraphicsItem *item = entry.item;
        if (item->isVisible() != entry.visible || (entry.held && entry.layered->layer() != m_layerId))
            return false;
        if (!entry.visible)
            continue;
        if (item->isSelected() != entry.selected || item->isEnabled() != entry.enabled
            || item->effectiveOpacity() != entry.opacity || item->sceneTransform() != entry.sceneTransform
            || (entry.held != (keepable(item) && entry.opacity > 0.0)))
            return false;
        const LayeredItem::Look look = entry.layered->layerLook();
        if (look != entry.look)
            return false;
        // An equal look set anew is compared in full once, then shared.
        entry.look = look;
    }
    return true;
}

QTransform GraphicsView::layerTransform(const QGraphicsItem *item) const
{
    // The transform the view's own item paint uses.
    const QTransform view = viewportTransform();
    if (ignoresTransformations(item))
        return item->deviceTransform(view);
    QTransform transform = item->sceneTransform();
    transform *= view;
    return transform;
}

void GraphicsView::renderLayer()
{
    renderBackgroundCache();
    ++m_pictureGeneration;
    m_layerScene = scene();
    m_layerStructure = LayeredItem::structureGeneration();
    m_layerGrabber = scene()->mouseGrabberItem();
    m_layerEntries.clear();
    viewport()->setProperty(LayeredItem::layerProperty(), m_layerId);

    // The item the mouse holds is being edited: it and the items it belongs to stay live.
    const QGraphicsItem *edited = m_layerGrabber ? m_layerGrabber->topLevelItem() : nullptr;

    QPainter painter(&m_backgroundCache);
    painter.setFont(m_cacheFont);
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(m_cacheHints, true);
    // Clipped as the view's own paints are: to the exposed viewport.
    painter.setClipRect(viewport()->rect());
    const QRectF shown = QRectF(viewport()->rect()).adjusted(-2.0, -2.0, 2.0, 2.0);
    QVector<QGraphicsItem *> stacked;
    for (QGraphicsItem *top : scene()->items(Qt::AscendingOrder)) {
        if (!top->parentItem())
            appendInPaintOrder(top, stacked);
    }
    for (QGraphicsItem *item : qAsConst(stacked)) {
        LayeredItem *layered = dynamic_cast<LayeredItem *>(item);
        if (!layered)
            continue;
        LayerEntry entry;
        entry.layered = layered;
        entry.item = item;
        entry.visible = item->isVisible();
        entry.selected = item->isSelected();
        entry.enabled = item->isEnabled();
        entry.opacity = item->effectiveOpacity();
        entry.sceneTransform = item->sceneTransform();
        entry.look = layered->layerLook();
        entry.held = entry.visible && entry.opacity > 0.0 && keepable(item) && item->topLevelItem() != edited;
        if (!entry.held && layered->layer() == m_layerId)
            layered->setLayer(0);
        m_layerEntries.append(entry);
        if (!entry.held)
            continue;
        layered->setLayer(m_layerId);
        const QTransform transform = layerTransform(item);
        const QRectF bounds = item->boundingRect();
        if (!transform.mapRect(bounds).intersects(shown))
            continue;
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_None;
        if (entry.enabled)
            option.state |= QStyle::State_Enabled;
        if (entry.selected)
            option.state |= QStyle::State_Selected;
        option.exposedRect = bounds;
        option.rect = bounds.toAlignedRect();
        painter.save();
        painter.setWorldTransform(transform);
        painter.setOpacity(entry.opacity);
        item->paint(&painter, &option, viewport());
        painter.restore();
    }
}

bool GraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Paint) {
        ++m_paintCount;
        ++m_paintSerial;
        // With a scene, every paint of the viewport starts with the opaque picture, which covers
        // it: filling the viewport with its background first would be painted over at once.
        const QColor fill = viewport()->palette().color(viewport()->backgroundRole());
        const bool covered = scene() && fill.alpha() == 255;
        if (!covered && viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) {
            // This paint was announced as covered: the fill left out is done here.
            QPainter painter(viewport());
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
        }
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, covered);
    }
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

void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // Without updates of its own for scene changes the view does not repaint what scrolled in.
    if (m_merged)
        viewport()->update();
}

void GraphicsView::updateFPS()
{
    emit performance(QStringLiteral("Graphics FPS"), m_paintCount);
    m_paintCount = 0;
}
