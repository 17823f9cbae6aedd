#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPointF>
#include <QPointer>

#include "areas/canvas/canvascoordinates.h"

class DrawingObject;
class GraphicsView;
class QGraphicsLineItem;
class Scene;

// The frame that carries the polar canvas: one view filling it and the scene it shows. It
// keeps the scanner geometry (range, area limits, opening, rotation, flip) and hands it to
// the scene, zooms and centres the view, and reports every pointer position both as the
// view gave it and turned back into the area's own coordinates (rotation undone, then the
// flip). View and scene are held through guarded pointers: once they are gone every
// operation does nothing.
class PlotFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(double sensorMaxRange READ sensorMaxRange WRITE setSensorMaxRange)
    Q_PROPERTY(double areaMaxRange READ areaMaxRange WRITE setAreaMaxRange)
    Q_PROPERTY(double areaMinRange READ areaMinRange WRITE setAreaMinRange)
    Q_PROPERTY(int sensorOpening READ sensorOpening WRITE setSensorOpening)
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ sensorFlipped WRITE setSensorFlipped)

public:
    explicit PlotFrame(QWidget *parent = nullptr);
    ~PlotFrame() override;

    double sensorMaxRange() const;
    double areaMaxRange() const;
    double areaMinRange() const;
    int sensorOpening() const;
    double sensorRotation() const;
    bool sensorFlipped() const;

    Scene *scene() const;
    GraphicsView *view() const;
    // The view's zoom level, 0 without a view.
    int zoomLevel() const;
    // The whole view as it shows now; a null pixmap without a view.
    QPixmap grabPlot() const;
    // Hands a drawing tool to the scene, which adds its item once.
    void addDrawingObject(DrawingObject *object);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void plotMoved(QPointF pos);
    void plotClicked(QPointF pos);
    void plotClicked(QPointF p1, QPointF p2);
    void mouseMoved(QPointF rawPos, QPointF fixPos);
    void zoomChanged(int level);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

public slots:
    void setSensorMaxRange(int range);
    void setAreaMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setSensorRotation(double sensorRotation);
    // Changes only how later pointer positions are mapped; the scene is not told.
    void setSensorFlipped(bool sensorFlipped);
    void setZoomLevel(int level);
    void setZoomLevel();
    void zoomIn(int level);
    void zoomIn();
    void zoomOut(int level);
    void zoomOut();
    void zoomFit();
    void plotzoomChanged(int level);
    void plotResized();
    void centerView(QPointF point);
    void setSelectionVisible(bool value);
    void setDragMode(bool value);
    void setSelectionMode(bool value);
    void setCenterPos(QPointF pos);

private:
    // A view position in the area's coordinates: the sensor rotation undone, then the flip.
    QPointF toAreaPoint(const QPointF &point) const;
    void handGeometryToScene();

    QPointer<GraphicsView> m_view;
    QPointer<Scene> m_scene;
    double m_sensorMaxRange = 20000.0;
    double m_areaMaxRange = 20000.0;
    double m_areaMinRange = 0.0;
    int m_sensorOpening = 270;
    double m_sceneExtent = 40000.0;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    QColor m_backgroundColor = QColor(215, 215, 215, 255);
    // Owned by the scene; only its visibility is switched.
    QGraphicsLineItem *m_selectionLine = nullptr;
};
