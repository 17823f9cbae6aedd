#pragma once

#include <QColor>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

#include "areas/drawtools/drawtoolframe.h"
#include "areas/items/qgraphicsmovableitem.h"
#include "areas/items/qgraphicsmovableitemdelegate.h"
#include "sensor/scan/measurementresponse.h"

class AreaObject;
class AreaTeachingForm;
class ControlsTable;
class DrawnShapeTarget;
class PlotAreaForm;
class QCheckBox;
class QGraphicsSelectablePathItem;
class RegionObject;
class RegionParametersView;
class RegionViewForm;
class WidgetManager;

// The settings page of one region of the area being edited. Shows the region's hatched outline
// on the plot with one handle per control point and turns handle drags (snapped to a millimetre
// grid) and the shapes drawn with the plot's tools into edits of the region; edits the region's
// delays and further parameters, its rain / dust filter and its minimum detection width with the
// resulting protection distance; lists the control points as XY and polar tables with clipboard
// copy and paste; and hosts the teaching tab whose taught outline becomes the region's points.
// The region and the plot are not owned; both are checked at every use.
class RegionView : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ sensorFlipped WRITE setSensorFlipped)

public:
    explicit RegionView(QWidget *parent = nullptr);
    ~RegionView() override;

    void setPlotter(PlotAreaForm *plotter);
    PlotAreaForm *plotter() const;
    void setRegion(RegionObject *region);
    RegionObject *region() const;
    // The area that holds the region (not owned). A filter or width edit made on the page and
    // what the regions page hands on to the area's other regions reach the area as one change.
    void setOwningArea(AreaObject *area);
    // The area editor's description of the minimum detection width editor; an empty object
    // leaves the page without one.
    void setMinDetectionWidthModel(QJsonObject json);
    void setRainFilterVisible(bool visible);
    // Check the hidden outline-visibility and dead-zone check boxes.
    void setPathChecked(bool checked);
    void setDeadZoneChecked(bool checked);
    bool isPathChecked() const;
    bool isDeadZoneChecked() const;

    double sensorRotation() const { return m_sensorRotation; }
    bool sensorFlipped() const { return m_sensorFlipped; }
    bool isMinDetectionConfigured() const { return m_minDetectionConfigured; }
    WidgetManager *minDetectionEditor() const;

    QGraphicsSelectablePathItem *outlineItem() const;
    // The handles made so far, by control point index (those past the count are hidden).
    QVector<QGraphicsMovableItem *> controlItems() const;
    AreaTeachingForm *teachingForm() const;
    RegionParametersView *parametersView() const;
    ControlsTable *xyTable() const;
    ControlsTable *rthTable() const;

    // Outline and handle refresh; the handle at skippedIndex is left where it is (-1: none).
    void updateOutlineItem();
    void updateControlItems(int skippedIndex);
    void setControlItemsVisible(bool visible);

    QPointF itemPositionChanging(int id, QPointF newPosition, bool dragging, bool shift, bool control,
                                 bool alt) override;

    // The angle test of taught-outline thinning: whether the outline turns at current by more
    // than 20 degrees, judged by the middle three of the turn angles towards five neighbours.
    static bool diffAngle(QPointF last, QPointF current, const QVector<QPointF> &neighbours);

signals:
    // Declared for the regions page; the page itself never emits it.
    void regionSelected(int id);
    void regionLabelChanged();
    void visibleStateChecked(bool checked);
    void languageChanged(QString language);
    void regionMinDetectionChanged(int minDetection);
    void rainFilterChanged(bool isEnable);
    void onDelayChanged(int onDelay);
    void offDelayChanged(int offDelay);

public slots:
    void teachingVisibled(bool isVisibled);
    void regionChanged();
    void measurementReady(MeasurementResponse response);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool flipped);
    void setWarningVisible(bool visible);
    void setMSRVCompatibleModeEnabled(bool isEnable);
    void pasteContent(QString text, bool xyTable);
    void pasteContent(QString text);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void controlAdded(QPointF point);
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void pointsTableChanged();
    void pointsTableSelected(int row, int column);
    void pointTableKeyPressed(Qt::Key key);
    void regionClicked();
    void startTeaching();
    void stopTeaching();
    void teachingDataReady(QVector<QPointF> points);
    void selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                        double endAngle);
    void pasteFromClipBoard();
    void copyToClipboard();

private:
    void prepareTables();
    void applyCompatibleModeLock();
    void retranslate();
    void forgetRegion();
    void plotRegionDeleted();
    void rainFilterToggled(bool checked);
    void controlsTabChanged(int index);
    // Minimum detection width editor.
    void buildMinDetectionEditor();
    void loadMinDetectionValues();
    void applyMinDetectionIndex(int index);
    void minDetectionEdited(const QVariant &value);
    void updateMinDetectionTitle(const QString &language);
    void updateDistanceText();
    // Outline editing.
    bool acceptsShapes() const;
    DrawnShapeTarget shapeTarget() const;
    QPointF toRegion(QPointF point) const;
    ControlsTable *currentTable() const;
    QGraphicsMovableItem *newControlItem();
    void ensureOutlineItem();
    void hideControlItems();

    std::unique_ptr<RegionViewForm> m_ui;
    QPointer<RegionObject> m_region;
    QPointer<AreaObject> m_owningArea;
    // The area a value chosen in the parameter fields is being applied to, until it is done.
    QPointer<AreaObject> m_editedArea;
    QPointer<PlotAreaForm> m_plot;
    QVector<QMetaObject::Connection> m_regionConnections;
    QVector<QMetaObject::Connection> m_plotConnections;
    const QColor m_handleColor = Qt::darkBlue;
    const QRectF m_handleRect = QRectF(-5, -5, 10, 10);
    // Handed to the plot's scene; deleted by the page while the plot lives.
    QPointer<QGraphicsSelectablePathItem> m_outlineItem;
    QVector<QPointer<QGraphicsMovableItem>> m_controlItems;
    QCheckBox *m_visibilityCheckBox = nullptr;
    QCheckBox *m_deadZoneCheckBox = nullptr;
    double m_sensorRotation = 0.0;
    bool m_sensorFlipped = false;
    bool m_minDetectionConfigured = false;
    QPointer<WidgetManager> m_minDetectionEditor;
    QJsonObject m_minDetectionJson;
    bool m_filterVisible = false;
    // Compatible mode: only protection regions take delays of their own.
    bool m_compatibleMode = false;
    // What the outline's brush was made for.
    struct BrushKey
    {
        const RegionObject *region = nullptr;
        bool enabled = false;
        QRgb color = 0;
        int id = -1;
        int kind = -1;
        bool operator==(const BrushKey &other) const
        {
            return region == other.region && enabled == other.enabled && color == other.color && id == other.id
                && kind == other.kind;
        }
    };
    BrushKey m_brushKey;
};
