#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include "areas/items/scanoutlineitem.h"
#include "sensor/scan/measurementresponse.h"
#include "sensor/scan/safetyoperatingstatus.h"

class MeasurementDetectionPlotWidget;
class OverlayItemGroup;
class QGraphicsItemGroup;
class QGraphicsLineGroup;
class QGraphicsPathItem;
class QGraphicsPointGroup;
class QPainterPath;

namespace SafetyData {
class SafetySensorSettings;
}

// The latest scan on the area canvas: the ranges and, as a second layer, the intensities, each
// as a filled outline, rays from the scanner or points. Points beyond the scanner's range are
// pulled in to just outside it, or to the origin. The detection plot marks on the same scan
// the steps where the scanner's outputs detect something. The owner puts the item groups on
// its canvas.
class MeasurementPlotWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit MeasurementPlotWidget(QObject *parent = nullptr);
    ~MeasurementPlotWidget() override;

    // The group to put on a canvas; the canvas's scene deletes it when it goes first.
    QGraphicsItemGroup *itemGroup() const;
    MeasurementDetectionPlotWidget *detectionPlot() const { return m_detection; }

    bool isActive() const { return m_active; }
    double maxRange() const { return m_maxRange; }
    bool isErrorRangeAsZero() const { return m_errorRangeAsZero; }
    bool rangesVisible() const { return m_rangesVisible; }
    bool intensitiesVisible() const { return m_intensitiesVisible; }
    bool plotPolygon() const { return m_polygon; }
    bool plotLine() const { return m_line; }
    bool plotPoint() const { return m_point; }

    QGraphicsPathItem *rangesPolygon() const { return m_rangesPolygon; }
    QGraphicsLineGroup *rangesRays() const { return m_rangesRays; }
    QGraphicsPointGroup *rangesPoints() const { return m_rangesPoints; }
    QGraphicsPathItem *intensitiesPolygon() const { return m_intensitiesPolygon; }
    QGraphicsLineGroup *intensitiesRays() const { return m_intensitiesRays; }
    QGraphicsPointGroup *intensitiesPoints() const { return m_intensitiesPoints; }

    // The colour of a layer's points, rays and outline for a layer colour: its blue replaced by
    // its CMYK black plus 50, at most 255.
    static QColor lineColor(const QColor &color);

public slots:
    void setActive(bool arg);
    void setMaxRange(double maxRange);
    void setErrorRangeAsZero(bool value);
    void setRangesColor(QColor color);
    void setIntensitiesColor(QColor color);
    void setRangesVisible(bool value);
    void setIntensitiesVisible(bool value);
    void setPlotPlygon(bool value);
    void setPlotLine(bool value);
    void setPlotPoint(bool value);
    void setPlotPlygonOrPoint(bool value);
    void PlotMeasurementResponse(MeasurementResponse response);
    void setDetectionStep(SafetyData::SafetyOperatingStatus status);
    void clear();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setProtectionDetectionVisible(int index, bool visible);
    void setWarningDetectionVisible(int index, bool visible);
    void setProtectionDetectionColor(int index, QColor color);
    void setWarningDetectionColor(int index, QColor color);

signals:
    void activeChanged(bool arg);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

private:
    void plotRanges(const QVector<QPointF> &points);
    void plotIntensities(const QVector<QPointF> &points);
    void applyVisibility();
    static void applyColor(const QColor &color, QGraphicsPathItem *polygon, QGraphicsLineGroup *rays,
                           QGraphicsPointGroup *points);
    // The points between the scanner's position at either end.
    static QPolygonF outlinePolygon(const QVector<QPointF> &points);

    // Where the last scans' points beyond the range were pulled in to, per step, and the distance
    // they were pulled in to: a step whose point comes again bit for bit is pulled in as before.
    struct PulledPoint
    {
        QPointF from;
        QPointF to;
        bool known = false;
    };
    QVector<PulledPoint> m_pulled;
    double m_pulledIn = 0.0;
    int m_outOfRangeMargin = 100;
    bool m_errorRangeAsZero = false;
    bool m_active = true;
    double m_maxRange = 20000.0;
    bool m_polygon = true;
    bool m_line = false;
    bool m_point = false;
    bool m_rangesVisible = true;
    bool m_intensitiesVisible = false;
    OverlayItemGroup *m_group = nullptr;
    bool m_groupAlive = false;
    QGraphicsLineGroup *m_rangesRays = nullptr;
    QGraphicsPointGroup *m_rangesPoints = nullptr;
    ScanOutlineItem *m_rangesPolygon = nullptr;
    QGraphicsLineGroup *m_intensitiesRays = nullptr;
    QGraphicsPointGroup *m_intensitiesPoints = nullptr;
    ScanOutlineItem *m_intensitiesPolygon = nullptr;
    MeasurementDetectionPlotWidget *m_detection = nullptr;
};
