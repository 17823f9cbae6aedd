#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <functional>

#include "areas/canvas/canvascoordinates.h"
#include "areas/drawing/drawingobjectcircle.h"
#include "areas/drawing/drawingobjectline.h"
#include "areas/drawing/drawingobjectmultiline.h"
#include "areas/drawing/drawingobjectsquare.h"
#include "areas/drawtools/drawtoolframe.h"

class PlotFrame;
class QDial;
class QDoubleSpinBox;
class QFrame;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;

// The complete canvas panel shared by the area editor, the monitor and the report pages: the
// plot frame with the tool strip beside it and, below, the protection legend, the pointer
// read-out, the sensor posture controls and the zoom controls. Every finished shape, drawn on
// the canvas or typed into a numeric pop-up, leaves tagged with the current operation (add or
// remove). Items the pages put on the canvas turn with the sensor rotation and flip; the pages
// keep ownership of them. Owners hide the parts they do not need.
class PlotAreaForm : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(DrawToolFrame::OperationType operationType READ operationType WRITE setOperationType)
    Q_PROPERTY(bool addPtEnabled READ addPtEnabled WRITE setAddPtEnabled)
    Q_PROPERTY(bool removePtEnabled READ removePtEnabled WRITE setRemovePtEnabled)
    Q_PROPERTY(bool selectEnabled READ selectEnabled WRITE setSelectEnabled)
    Q_PROPERTY(bool lineEnabled READ lineEnabled WRITE setLineEnabled)
    Q_PROPERTY(bool squareEnabled READ squareEnabled WRITE setSquareEnabled)
    Q_PROPERTY(bool circleEnabled READ circleEnabled WRITE setCircleEnabled)
    Q_PROPERTY(bool teachingEnabled READ teachingEnabled WRITE setTeachingEnabled)

public:
    explicit PlotAreaForm(QWidget *parent = nullptr);
    ~PlotAreaForm() override;

    DrawToolFrame::OperationType operationType() const;
    bool addPtEnabled() const;
    bool removePtEnabled() const;
    bool selectEnabled() const;
    bool lineEnabled() const;
    bool squareEnabled() const;
    bool circleEnabled() const;
    bool teachingEnabled() const;

    // Puts an item on the canvas, turned and mirrored with the sensor; the caller keeps it.
    void addItem(QGraphicsItem *item);
    // Takes an item off the canvas without deleting it; an item not on the canvas is ignored.
    void removeItem(QGraphicsItem *item);
    bool isSensorFlipped() const;
    double sensorRotation() const;
    // The view's scale times 1000, rounded; 0 without a view.
    int zoomLevel() const;
    QPixmap grabPlot() const;
    void setAddButtonChecked(bool checked);
    bool isTeachingButtonChecked() const;
    // Enables the teaching tool; disabling also switches teaching off and says so.
    void setTeachingAvailable(bool available);
    void setXPositionText(const QString &text);
    void setYPositionText(const QString &text);
    void setRadiusText(const QString &text);
    void setAngleText(const QString &text);
    void setStepText(const QString &text);
    void hideSensorPosturePanel();
    void hideMousePositionGroup();
    void hideDrawFrame();
    // Shows the legend with entries 1 to count.
    void showProtectionLegend(int count);
    // The clock that names screenshots; the local time unless replaced.
    void setClock(std::function<QDateTime()> clock);

    PlotFrame *plotFrame() const;
    DrawToolFrame *drawToolFrame() const;

signals:
    void undoTriggered();
    void redoTriggered();
    void plotMouseMoved(QPointF rawPos, QPointF fixPos);
    void plotMouseClicked(QPointF pos);
    void plotMouseClicked(QPointF pos1, QPointF pos2);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);
    void onSelectReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onLineReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onSquareReady(DrawToolFrame::OperationType type, QVector<QPointF> points);
    void onCircleReady(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt);
    void onArcReady(DrawToolFrame::OperationType type, QPointF center, double radius, double startAngle,
                    double endAngle);
    void onTeachingEnabled(bool visibled);
    void onRegionCopied();
    void onRegionCut();
    void onRegionPasted();
    void onRegionDeleted();
    void plotActive(bool state);
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);

public slots:
    void setContaminationActive(bool active);
    void setContaminationIcon(QPixmap image);
    void setDrawFrameEnabled(bool enabled);
    void setAddPtEnabled(bool addEnabled);
    void setRemovePtEnabled(bool removeEnabled);
    void setSelectEnabled(bool selectEnabled);
    void setLineEnabled(bool lineEnabled);
    void setMultiLineEnabled(bool multiLineEnabled);
    void setSquareEnabled(bool squareEnabled);
    void setCircleEnabled(bool circleEnabled);
    void setTeachingEnabled(bool teachingEnabled);
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void centerView(QPointF point);
    void setSensorMaxRange(int range);
    void setAreaMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setZoomLevel(int value);
    void setTotalSteps(int value);
    void screenshotButtonClicked();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setCenterPos(QPointF pt);
    void setTeachingButtonClicked(bool value);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void setOperationType(DrawToolFrame::OperationType operationType);
    void plotZoomUpdated(int value);
    void zoomValueChanged(int value);
    void selectDrawn(QPointF start, QPointF end);
    void lineDrawn(QPointF start, QPointF end);
    void squareDrawn(QVector<QPointF> points);
    void circleDrawn(QPointF start, QPointF end);
    void arcDrawn(QPointF center, double radius, double startAngle, double endAngle);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void setTeachingType(bool toggled);

private:
    void buildWidgets();
    QWidget *buildLegend();
    QWidget *buildMousePosition();
    QWidget *buildPosturePanel();
    QWidget *buildZoomControls();
    void retranslate();
    // Widens the pointer read-out to its texts; fresh: starting from its own width for a new language.
    void fitMousePosition(bool fresh);
    void updatePauseToolTip();
    // The rotation an item gets under the current posture.
    double itemRotation() const;

    QPointer<PlotFrame> m_plot;
    QPointer<DrawToolFrame> m_drawFrame;
    DrawToolFrame::OperationType m_operationType = DrawToolFrame::AddOperation;
    bool m_addPtEnabled = false;
    bool m_removePtEnabled = true;
    bool m_selectEnabled = false;
    bool m_lineEnabled = false;
    bool m_multiLineEnabled = false;
    bool m_squareEnabled = false;
    bool m_circleEnabled = false;
    bool m_teachingEnabled = false;
    QVector<QGraphicsItem *> m_items;
    QTransform m_transform;
    DrawingObjectCircle m_circle;
    DrawingObjectLine m_line;
    DrawingObjectMultiLine m_multiLine;
    DrawingObjectSquare m_square;
    // The last level the plot frame announced, so that a repeated announcement is passed on once.
    int m_announcedZoom = -1;
    std::function<QDateTime()> m_clock;

    QWidget *m_contamiWidget = nullptr;
    QLabel *m_contamiLabel = nullptr;
    QFrame *m_detectionLegend = nullptr;
    QWidget *m_legendEntries[5] = {};
    QLabel *m_legendTitles[5] = {};
    QGroupBox *m_mousePosGroup = nullptr;
    QLabel *m_xLabel = nullptr;
    QLabel *m_yLabel = nullptr;
    QLabel *m_radiusLabel = nullptr;
    QLabel *m_angleLabel = nullptr;
    QLabel *m_stepLabel = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QWidget *m_sensorPosturePanel = nullptr;
    QDial *m_rotationDial = nullptr;
    QDoubleSpinBox *m_rotationSpin = nullptr;
    QToolButton *m_flipButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomFitButton = nullptr;
};
