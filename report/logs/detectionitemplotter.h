#pragma once

#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

class QGraphicsItemGroup;
class QGraphicsPathItem;

// The markers of a detection-log entry on the plot: one circle per protection at the point of
// its minimum distance, with a line from the scanner origin to the circle.
class DetectionItemPlotter : public QObject
{
    Q_OBJECT

public:
    enum { Markers = 5, MaxScale = 8000 };

    explicit DetectionItemPlotter(QObject *parent = nullptr);
    ~DetectionItemPlotter() override;

    // The group holding the markers, for the plot's scene; the scene takes it over.
    QGraphicsItemGroup *itemGroup() const { return m_group; }
    QGraphicsPathItem *marker(int index) const;

    // A level of 1 or more becomes the marker scale, at most 8000; others are ignored.
    void setZoomLevel(int level);
    int markerScale() const { return m_markerScale; }
    // The marker radius at the current scale: 8000 / scale scene units.
    double markerRadius() const;
    // Shows marker index (0 to 4) at point, or hides it for the origin.
    void setPoint(QPointF point, int index);
    QPainterPath markerPath(QPointF point) const;

private:
    QGraphicsItemGroup *m_group;
    QVector<QGraphicsPathItem *> m_markers;
    int m_markerScale = 50;
};
