#pragma once

#include <QColor>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QVector>

#include <array>

class OverlayItemGroup;
class QGraphicsItemGroup;
class QGraphicsPathItem;
class ScanOutlineItem;
class QGraphicsPointGroup;

// Marks, on the latest scan, the steps where the scanner reports a detection on its outputs:
// one layer per warning output (indexes 0 to w - 1) followed by one per protection output
// (w to w + p - 1), each an open polyline and markers on the detected steps. Layers are made
// when a count first reaches them and are then only hidden, never deleted.
class MeasurementDetectionPlotWidget : public QObject
{
    Q_OBJECT

public:
    static constexpr int NoDetection = 0xffff;

    explicit MeasurementDetectionPlotWidget(QObject *parent = nullptr);
    ~MeasurementDetectionPlotWidget() override;

    // The group to put on a canvas; the canvas's scene deletes it when it goes first.
    QGraphicsItemGroup *itemGroup() const;

    void setLayerCounts(int protectionCount, int warningCount);
    int protectionCount() const { return m_protectionCount; }
    int warningCount() const { return m_warningCount; }
    // The eight detection steps of a status: (first, last) pairs for protection outputs 1 and
    // 2, then warning outputs 1 and 2; a pair for an output beyond its kind's count is dropped.
    void setDetectionSteps(const std::array<int, 8> &steps);
    // The latest range points; the layers are drawn again from them.
    void setPoints(const QVector<QPointF> &points);
    QVector<QPointF> points() const { return m_points; }

    void setProtectionVisible(int index, bool visible);
    void setWarningVisible(int index, bool visible);
    void setProtectionColor(int index, const QColor &color);
    void setWarningColor(int index, const QColor &color);
    QColor protectionColor() const { return m_protectionColor; }
    QColor warningColor() const { return m_warningColor; }

    // The layers by index (warning layers first).
    int layerCount() const { return m_paths.size(); }
    QGraphicsPathItem *layerPath(int layer) const;
    QGraphicsPointGroup *layerMarkers(int layer) const;
    QPair<int, int> layerRange(int layer) const;
    QColor layerColor(int layer) const;
    bool isLayerActive(int layer) const;
    // The steps a range marks when drawn: the edges of longer ranges are left out.
    static QPair<int, int> drawnSteps(QPair<int, int> range);

    void redraw();

private:
    void applyVisibility(int layer);
    void setLayerRange(int layer, int first, int last);

    OverlayItemGroup *m_group = nullptr;
    bool m_groupAlive = false;
    QVector<ScanOutlineItem *> m_paths;
    QVector<QGraphicsPointGroup *> m_markers;
    QVector<QPair<int, int>> m_ranges;
    QVector<bool> m_active;
    QVector<bool> m_visible;
    int m_warningCount = 0;
    int m_protectionCount = 0;
    QVector<QPointF> m_points;
    QColor m_protectionColor = Qt::red;
    QColor m_warningColor = Qt::darkMagenta;
    QVector<QColor> m_colors;
};
