/*
 * Keeps one path item per protection in a common group, all hidden until setPoint gives them a
 * place. A path takes its size from the scale in force when it is built, so a new zoom level
 * leaves shown markers as they are until their points are set again.
 */
#include "report/logs/detectionitemplotter.h"

#include <QBrush>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QPen>

#include <cmath>

DetectionItemPlotter::DetectionItemPlotter(QObject *parent)
    : QObject(parent)
    , m_group(new QGraphicsItemGroup)
{
    m_group->setZValue(8);
    const Qt::GlobalColor colours[Markers] = {Qt::blue, Qt::green, Qt::cyan, Qt::magenta, Qt::darkBlue};
    for (int index = 0; index < Markers; ++index) {
        auto *marker = new QGraphicsPathItem(m_group);
        // Where markers overlap, the lower index lies on top: z runs from 7 for index 0 down to 3
        // for index 4.
        marker->setZValue(7 - index);
        QPen pen(Qt::black, 2);
        pen.setCosmetic(true);
        marker->setPen(pen);
        marker->setBrush(QBrush(QColor(colours[index]), Qt::SolidPattern));
        marker->hide();
        m_markers << marker;
    }
}

DetectionItemPlotter::~DetectionItemPlotter()
{
    // The group belongs to the scene once added; otherwise it is ours.
    if (!m_group->scene())
        delete m_group;
}

QGraphicsPathItem *DetectionItemPlotter::marker(int index) const
{
    return m_markers.value(index, nullptr);
}

void DetectionItemPlotter::setZoomLevel(int level)
{
    if (level < 1)
        return;
    m_markerScale = qMin(level, int(MaxScale));
}

double DetectionItemPlotter::markerRadius() const
{
    // A scale of 50 gives a radius of 160, the largest scale 1. The scale stays at 1 or more, so
    // this never divides by zero.
    return 8000.0 / m_markerScale;
}

void DetectionItemPlotter::setPoint(QPointF point, int index)
{
    if (index < 0 || index >= Markers)
        return;
    QGraphicsPathItem *item = m_markers.at(index);
    if (std::abs(point.x()) <= 1e-12 && std::abs(point.y()) <= 1e-12) {
        item->hide();
        return;
    }
    item->setPath(markerPath(point));
    item->show();
}

QPainterPath DetectionItemPlotter::markerPath(QPointF point) const
{
    const double radius = markerRadius();
    QPainterPath path;
    path.addEllipse(point, radius, radius);
    const QLineF toPoint(QPointF(0, 0), point);
    if (toPoint.length() > radius) {
        // The line ends at the circle's edge: at radius 160 a point 1000 away gets a line of 840.
        QLineF toCircle = toPoint;
        toCircle.setLength(toPoint.length() - radius);
        path.moveTo(toCircle.p1());
        path.lineTo(toCircle.p2());
    }
    return path;
}
