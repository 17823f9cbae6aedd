#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

class DrawingObject;

// The scene of the area canvas, in millimetres with the scanner at the origin looking along
// +x. Its background shows the scanner's field and area as pie sectors, the dead zone, a
// decade grid chosen from the visible extent, distance labels, the axes and the outline of
// the scene rectangle. Mouse and key events of the canvas go on to the drawing tools that
// are switched on.
class Scene : public QGraphicsScene
{
    Q_OBJECT
    Q_PROPERTY(QColor originLineColor READ originLineColor WRITE setOriginLineColor)
    Q_PROPERTY(QColor gridLineColor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(QColor sensorFieldColor READ sensorFieldColor WRITE setSensorFieldColor)
    Q_PROPERTY(QColor sensorAreaColor READ sensorAreaColor WRITE setSensorAreaColor)

public:
    explicit Scene(QObject *parent = nullptr);
    ~Scene() override;

    // Stores the field geometry (mm and degrees) and repaints.
    void setSensorGeometry(double sensorMaxRange, double areaMaxRange, double areaMinRange, double opening,
                           double rotation);

    // Adds the tool's preview item and lets the tool receive canvas events; a tool that is
    // null, has no item or was added before is ignored. The scene does not own the tool.
    void addDrawingObject(DrawingObject *object);

    QColor originLineColor() const;
    QColor gridLineColor() const;
    QColor sensorFieldColor() const;
    QColor sensorAreaColor() const;
    void setOriginLineColor(const QColor &color);
    void setGridLineColor(const QColor &color);
    void setSensorFieldColor(const QColor &color);
    void setSensorAreaColor(const QColor &color);

    // Counts the changes of what the background shows (geometry and colours), so that a view
    // keeping a picture of the background knows when to draw it again.
    quint64 backgroundGeneration() const { return m_backgroundGeneration; }

public slots:
    // Cancels the shape in progress of every enabled tool, in the order they were added.
    void cancelDrawing();

signals:
    // At the end of every background paint: the visible rectangle, the finest grid spacing
    // and the offsets of its left and top edges within that spacing.
    void gridUpdated(QRectF rect, double cellWidth, double left, double top);

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void scheduleRepaint();
    void drawGrid(QPainter *painter, const QRectF &visible, int spacing, const QPen &pen) const;
    void drawLabels(QPainter *painter, const QRectF &visible, int spacing) const;
    static void drawLabel(QPainter *painter, const QPointF &point, double value, bool diagonal);
    void forEachEnabledTool(const std::function<void(DrawingObject *)> &call);

    double m_sensorMaxRange = 0.0;
    double m_areaMinRange = 0.0;
    double m_areaMaxRange = 0.0;
    double m_opening = 0.0;
    double m_rotation = 0.0;
    QColor m_originLineColor;
    QColor m_gridLineColor;
    QColor m_sensorFieldColor;
    QColor m_sensorAreaColor;
    // Tools live with their owner; a tool destroyed before the scene drops out by itself.
    QVector<QPointer<DrawingObject>> m_drawingObjects;
    // Merges repaint requests of one burst of changes into one update of the whole scene.
    QTimer m_repaintTimer;
    quint64 m_backgroundGeneration = 0;
};
