#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include "areas/drawtools/drawtoolframe.h"
#include "areas/items/qgraphicsmovableitemdelegate.h"
#include "areas/items/qgraphicsselectablepathitem.h"

class ControlsTable;
class DrawnShapeTarget;
class MeasurementResponse;
class PlotAreaForm;
class QCheckBox;
class QGraphicsMovableItem;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RegionObject;
class RegionObjectUndoRedo;

// The teaching tab of the region page. While teaching runs, every scan the host hands in is
// shortened by the offset, clamped to the range limits and merged into a running outline that
// can only shrink, shown on the plot as a translucent preview; Stop hands the outline over.
// The teaching limit is a region of its own, shaped with the plot's drawing tools and moved by
// handles; while it is empty, teaching covers the full field up to the maximum range.
class AreaTeachingForm : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit AreaTeachingForm(QWidget *parent = nullptr);
    ~AreaTeachingForm() override;

    void setPlotForm(PlotAreaForm *plot);
    PlotAreaForm *plotForm() const;
    void setMaximumRange(qint64 range);
    void setMinimumRange(qint64 range);
    qint64 maximumRange() const { return m_maximumRange; }
    qint64 minimumRange() const { return m_minimumRange; }
    // On: a 100 mm offset and its panel shown; off (reference regions): no offset, panel hidden.
    void setOffsetEnabled(bool enabled);
    int offset() const;
    // One scan while teaching runs; ignored otherwise.
    void addMeasurement(const MeasurementResponse &response, QPointF origin);
    bool showAllPoints() const;

    bool isActive() const { return m_active; }
    bool isTeaching() const { return m_teaching; }
    QVector<QPointF> taughtOutline() const { return m_taught; }
    RegionObject *limitRegion() const;
    RegionObjectUndoRedo *undoHistory() const { return m_undo; }
    QGraphicsSelectablePathItem *limitItem() const { return m_limitItem.data(); }
    QGraphicsSelectablePathItem *previewItem() const { return m_previewItem.data(); }
    // The handles made so far, by control point index (those past the count are hidden).
    QVector<QGraphicsMovableItem *> controlItems() const { return m_controlItems; }

    QPointF itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift, bool control,
                                 bool alt) override;

signals:
    void teachingDataReady(QVector<QPointF> points);
    void teachingStarted();
    void teachingStoped();
    void activeChanged(bool active);

public slots:
    void startTeaching();
    void stopTeaching();
    void regionChanged();
    void setActive(bool active);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void teachingVisibled(bool isVisibled);
    void selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                        double endAngle);
    void deleteRegion();
    void undoRegion();
    void redoRegion();

private:
    void buildWidgets();
    void retranslate();
    void updateControlItems(int except);
    void setControlItemsVisible(bool visible);
    void refreshRegionPath();
    void updateFieldWarning();
    // Plot coordinates back to region coordinates: turned by the sensor rotation, then
    // mirrored when the sensor is flipped.
    QPointF toRegion(QPointF point) const;
    bool acceptsShapes() const;
    DrawnShapeTarget shapeTarget() const;
    bool canEdit() const;

    QPointer<PlotAreaForm> m_plot;
    QPointer<RegionObject> m_region;
    RegionObjectUndoRedo *m_undo = nullptr;
    // Handed to the plot's scene, which deletes them when it goes first.
    QPointer<QGraphicsSelectablePathItem> m_limitItem;
    QPointer<QGraphicsSelectablePathItem> m_previewItem;
    QVector<QGraphicsMovableItem *> m_controlItems;
    QVector<QPointF> m_taught;
    qint64 m_maximumRange = 0;
    qint64 m_minimumRange = 0;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    bool m_teaching = false;
    bool m_active = false;
    const QRectF m_handleRect = QRectF(-5, -5, 10, 10);

    QLabel *m_title = nullptr;
    QWidget *m_offsetPanel = nullptr;
    QLabel *m_offsetLabel = nullptr;
    QSpinBox *m_offset = nullptr;
    QLabel *m_unitLabel = nullptr;
    QCheckBox *m_verticesAll = nullptr;
    QLabel *m_fieldWarning = nullptr;
    QTabWidget *m_coordinateTab = nullptr;
    ControlsTable *m_xyTable = nullptr;
    ControlsTable *m_rthTable = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_stopButton = nullptr;
};
