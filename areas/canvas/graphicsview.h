#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QTransform>
#include <QVector>

#include "areas/items/backdropsource.h"
#include "areas/items/layereditem.h"

// The on-screen view of the area canvas. It shows the scene turned by 90 degrees and
// mirrored, so that the scanner's forward direction points up the screen; zooms with the
// wheel, pans by dragging with the hand cursor, turns short clicks into `mouseReleased` in
// scene coordinates and reports once a second how often its viewport was painted. The
// viewport renders through OpenGL when a usable GL context exists, else through the raster
// engine; scene, signals and zoom are the same either way. The background (field, grid,
// labels) it paints is kept as a picture of the whole viewport together with the outlines and
// handles that can be kept (`LayeredItem`), in their stacking order; the picture is drawn
// again only when the view's transform, size, the scene's background or one of those items
// changes. Every other item (live scans, drawing previews) and the item the mouse holds, with
// the items it belongs to, are painted over the picture at every paint. The first of those
// items to paint may have the picture with a colour blended in (`BackdropSource`); when that item
// blends one colour over its inside and surely paints, the view lays the blended picture at
// once and the item puts the plain one back outside its outline (`BackdropBlender`).
class GraphicsView : public QGraphicsView, public BackdropSource
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent = nullptr);
    ~GraphicsView() override;

    // How many times the scene rectangle is larger than what the viewport shows along the
    // view's longer side; above 1 the scene does not fit.
    double visibleSceneRatio() const;
    // The width of the unit square mapped through the view matrix.
    double currentScale() const;
    // The current scale times 1000, rounded: 1000 is one millimetre per pixel.
    int zoomLevel() const;
    // Sets the scale (mirrored and turned; 0 or less keeps the matrix), fits the scene when it
    // became smaller than the view, and announces the zoom level.
    void setZoom(double scale);
    // setZoom with level / 1000, then announces the level once more.
    void setZoomLevel(int level);

    // Changes of the scene (live scans above all) repaint the viewport at most once per merge
    // interval instead of at the next pass of the event loop: every change within the interval
    // shows at its end, together. Zooming, scrolling and resizing repaint at once as before.
    // For the scene the view shows when it is switched on.
    void setMergedRepaints(bool merged);
    bool mergedRepaints() const { return m_merged; }
    // 40 ms (25 paints a second) unless a test sets another; a merge under way ends at the new
    // interval from now.
    void setMergeInterval(int milliseconds);
    int mergeInterval() const { return m_mergeTimer.interval(); }

    // Handed out while the picture was drawn by the viewport's paint under way through the
    // raster engine, one device pixel per pixel, and no item painted before `item` in it.
    QImage blendedBackdrop(const QGraphicsItem *item, const QPainter *painter, const QColor &color) override;
    QImage plainBackdrop(const QGraphicsItem *item, QPainter *painter, const QColor &color) override;

signals:
    void zoomChanged(int zoom);
    void mouseReleased(QPointF point);
    void mouseReleased(QPointF point1, QPointF point2);
    void mouseMoved(QPointF point);
    void plotMoved(QPointF point);
    void resized();
    void lostFocus();
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void updateFPS();

private:
    bool hasMouseGrabber() const;
    bool backgroundCacheValid() const;
    quint64 backgroundGeneration() const;
    void renderBackgroundCache();
    bool layerValid();
    void renderLayer();
    QTransform layerTransform(const QGraphicsItem *item) const;
    bool paintsFirst(const QGraphicsItem *item);
    bool copiesBackdrop(const QPainter *painter) const;
    const QImage &blendedPicture(const QColor &color);
    const QGraphicsItem *layableFirstItem(const QPainter *painter, QColor *color);

    bool m_pressed = false;
    bool m_dragging = false;
    QColor m_backgroundColor = Qt::white;
    int m_rotation = 90;
    int m_paintCount = 0;
    QPointF m_pressPosition;
    QTimer m_fpsTimer;
    bool m_merged = false;
    QTimer m_mergeTimer;
    QMetaObject::Connection m_sceneChanges;

    // The background picture and what it was drawn for.
    QImage m_backgroundCache;
    QTransform m_cacheTransform;
    QSize m_cacheSize;
    qreal m_cacheRatio = 0.0;
    QRectF m_cacheSceneRect;
    QBrush m_cacheSceneBrush;
    QBrush m_cacheViewBrush;
    QFont m_cacheFont;
    QPainter::RenderHints m_cacheHints;
    quint64 m_cacheGeneration = 0;
    bool m_cacheOpaque = false;

    // The items of the picture in stacking order, with what they looked like when it was drawn.
    struct LayerEntry
    {
        LayeredItem *layered = nullptr;
        QGraphicsItem *item = nullptr;
        bool held = false;
        bool visible = false;
        bool selected = false;
        bool enabled = false;
        qreal opacity = 1.0;
        QTransform sceneTransform;
        LayeredItem::Look look;
    };
    const quint64 m_layerId;
    QVector<LayerEntry> m_layerEntries;
    quint64 m_layerStructure = 0;
    const QGraphicsItem *m_layerGrabber = nullptr;
    const QGraphicsScene *m_layerScene = nullptr;

    // Paints of the viewport begun, the one that drew the picture, and the one whose first
    // painting item is known.
    quint64 m_paintSerial = 0;
    quint64 m_pictureSerial = 0;
    quint64 m_firstPainterSerial = 0;
    const QGraphicsItem *m_firstPainter = nullptr;
    // Pictures drawn, and the one the blended copy was made of, with its colour.
    quint64 m_pictureGeneration = 0;
    quint64 m_blendedGeneration = 0;
    QColor m_blendedColor;
    QImage m_blendedCache;
    // The paint that began with the blended picture, the item it was laid for, with its colour,
    // and whether the item took it up; no more laying once an item left it lying.
    quint64 m_laidSerial = 0;
    const QGraphicsItem *m_laidItem = nullptr;
    QColor m_laidColor;
    bool m_laidTaken = false;
    bool m_layingStopped = false;
};
