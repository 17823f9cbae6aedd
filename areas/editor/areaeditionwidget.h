#pragma once

#include <functional>

#include <QJsonObject>
#include <QPointer>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "areas/editor/fixedinputtabledata.h"
#include "areas/overlays/measurementplotwidget.h"
#include "model/areas/areatableitem.h"
#include "model/records/sensortypeinformation.h"
#include "model/regions/regiontype.h"
#include "sensor/scan/safetylogdata.h"

class AreaActionMenu;
class AreaSelectorActionMenu;
class AreaItemDelegate;
class AreaObject;
class AreaTableModel;
class AreaTableView;
class AreaView;
class PlotAreaForm;
class QAction;
class QGroupBox;
class QLabel;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QToolBar;
class SafetySensor;

// The area step of the configuration editor: the number of areas, the area table, the regions
// page of the chosen area and the plot with its drawing tools and live scans, wired together
// around the area model of the configuration being edited.
class AreaEditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AreaEditionWidget(QWidget *parent = nullptr);
    ~AreaEditionWidget() override;

    // Runs the change with the model's announcements held: the rules over all areas (regions
    // left, the area maximum) run once when it has ended, not once for every area it touches.
    void holdModelChanges(const std::function<void()> &change);
    void setSensor(SafetySensor *sensor);
    // The same, with that many areas in place of the scanner's maximum: for a host that sets the
    // area count right after attaching, without building the scanner's whole table first.
    void setSensor(SafetySensor *sensor, int areaCount);
    SafetySensor *sensor() const;
    void applyEditionModel(const QJsonObject &model);
    void setAllContent(const QString &content);
    // Loads text forms of areas as setAllContent loads a whole-table text: text i into both
    // copies of row i, the undo history reset at the end. Each row reads its own text, without
    // letting events run on the way; an empty text leaves its row as it is. During a running
    // load the texts follow it, as a load of their whole-table text would.
    void setAreaContents(const QStringList &contents);
    // Raises the ranges of the model to the farthest region of these areas (their limits or
    // points), so that loading them cuts no point; ranges already wider stay.
    void raiseRangesFor(const QVector<QSharedPointer<AreaObject>> &areas);
    QVector<QSharedPointer<AreaObject>> allAreas() const;
    QStringList areaComments() const;
    int lastAreaRow() const;
    int noLaserAreaNumber() const;
    bool areasValid() const;
    // The regions the scanner can still take over all its areas, as the regions page shows
    // them: below 0 when the areas hold more than the scanner does.
    int restRegions() const { return m_restRegions; }
    bool isAreaDirty() const;
    void resetAreas(int count);
    void refreshAreaSelection();
    int resolutionForAreaCount(int count) const;
    void setAreaActionsEnabled(bool enabled);
    void setEditingEnabled(bool enabled);
    void setTeachingAvailable(bool available);
    void setWarningRange(double range);
    void setProtectionRange(double range);
    void setMinDetectionWidth(int value);
    bool hasScanSkipCount() const;
    bool hasRainFilter() const;
    bool commonMinDetectionWidth(int *width) const;
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;
    QAction *undoAction() const;
    QAction *redoAction() const;
    QAction *copyAction() const;
    QAction *cutAction() const;
    QAction *pasteAction() const;
    QAction *deleteAction() const;
    QAction *deleteAllAction() const;
    void clearMeasurementPlot();
    // The input pattern row: 1 shows the fixed patterns, any other mode the base-2 code.
    void setInputPatternMode(int mode);
    void setInputPatternHidden(bool hidden);
    int inputPatternArea() const { return m_patternArea; }
    QTableWidget *inputPatternTable() const { return m_inputTable; }
    FixedInputTableData *fixedInputTable() { return &m_fixedInputs; }

    // The parts of the page, for its host and tests.
    AreaTableModel *areaModel() const;
    // The same model for holders that keep it beside the page.
    QSharedPointer<AreaTableModel> sharedAreaModel() const { return m_sharedModel; }
    PlotAreaForm *plotForm() const;
    AreaView *regionsPage() const;
    // Shows the area selected while the page was hidden on the regions page. A host that makes
    // the page current in a window not shown yet calls it: no show event reaches the page then.
    void bindPendingArea() const;
    AreaTableView *areaTable() const;
    AreaActionMenu *areaActionMenu() const;
    // The menu that imports and exports the areas as an XML file; its actions sit on a tool bar
    // under the "Area" label.
    AreaSelectorActionMenu *xmlActionMenu() const;
    MeasurementPlotWidget *measurementOverlay() { return &m_overlay; }
    int currentArea() const { return m_currentArea; }
    int mostProtectionRegions() const { return m_mostProtections; }
    int mostWarningRegions() const { return m_mostWarnings; }
    bool isResolutionByScript() const { return m_resolutionByScript; }
    QString resolutionScript() const { return m_resolutionScript; }
    bool isResponseTimeWarningAllowed() const { return m_responseTimeWarningAllowed; }
    int laserOffOnDelay() const { return m_laserOffOnDelay; }
    int laserOffOffDelay() const { return m_laserOffOffDelay; }
    int laserOffMinDetectionWidth() const { return m_laserOffMinDetection; }

    // The reference regions take the response time the Function page holds.
    void setRefMoniResponseTime(int value);

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);
    void areaDirtyChanged(bool state);
    void resolutionChanged(int type);

public slots:
    void setActiveArea(int count);
    void setChangeState(bool state);
    void setScanSkipCount(int count);
    void setRainFilterEnable(bool isEnable);
    void setLaserOffArea(bool laserOff, int areaNumber);
    void setZoomLevel(int value);
    void copyArea();
    void cutArea();
    void pasteArea();
    void deleteArea();
    void deleteAllArea();
    void undo();
    void redo();
    void measurementReady(SafetyLogData log);
    void setPlotEditable(bool value);
    void pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type, bool xy);
    void pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type);
    void setAreaCount(int count);
    void setReferenceMonitorEnabled(bool value);
    void setMutingEnabled(bool value);
    void setMutingItemEnabled(int index, bool state);
    void setMasterSlaveEnabled(bool enabled);
    void setCurrentDevice(int index);
    void setSlaveOutputsUsed(bool enabled);
    void setMSRVCompatibleModeEnabled(bool isEnable);
    void setRefMoniTolerance(int value);
    void resetUndo();
    void resetCopy();
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setCenterPos(QPointF pos);
    void cleanAreas();
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setVersionType(int type, SensorTypeInformation::SensorModel model);
    void setResolution(AreaTableItem::AreaResolutionType resolution);
    void updateRestRegions();
    void setDualProtectionEnabled(bool value);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);
    void onPlotViewSelected(QPointF point);
    void updateAreasMaximum(bool muting, bool update);
    void updateAreasMaximum(bool muting);

private:
    void buildForm();
    void retranslate();
    void setUpPlot();
    void areaSelected(int index);
    // The regions page shows the area at once when the page is visible in its window; hidden,
    // it takes the area when it is shown or asked for (regionsPage, a measurement, a paste or a
    // region command from the plot, bindPendingArea).
    void showOnRegionsPage(const QSharedPointer<AreaObject> &area);
    void modelChanged();
    void restartHistoriesIfGridChanged(int resolution);
    void triggerAction(int key);
    void updateWarningText();
    void applySensorInformation(int areaCount);
    void showAreasMaximum();
    void setUpXmlMenu();
    void setUpInputPattern();
    void updateInputPattern(int area);
    bool patternShown(const QStringList &headers, const QStringList &cells) const;
    static int patternColumnWidth(const QString &header);
    QStringList inputPatternHeaders() const;

    // Form.
    QSplitter *m_splitter = nullptr;
    QLabel *m_areaLabel = nullptr;
    QLabel *m_controlsLabel = nullptr;
    QToolBar *m_toolBar = nullptr;
    QWidget *m_activeAreasWidget = nullptr;
    QLabel *m_activeAreasLabel = nullptr;
    QSpinBox *m_activeAreas = nullptr;
    QLabel *m_activeAreasUpper = nullptr;
    QGroupBox *m_inputGroupBox = nullptr;
    QTableWidget *m_inputTable = nullptr;

    QSharedPointer<AreaTableModel> m_sharedModel;
    QPointer<SafetySensor> m_sensor;
    MeasurementPlotWidget m_overlay;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_page;
    mutable QSharedPointer<AreaObject> m_pendingPageArea;
    mutable bool m_pageAreaPending = false;
    QPointer<AreaTableView> m_table;
    QPointer<AreaTableModel> m_model;
    QPointer<AreaItemDelegate> m_delegate;
    QPointer<AreaActionMenu> m_actionMenu;
    QPointer<AreaSelectorActionMenu> m_xmlMenu;
    bool m_referenceMonitoring = false;
    int m_currentArea = -1;
    bool m_responseTimeWarningAllowed = false;
    bool m_masterSlaveEnabled = false;
    int m_currentDevice = 0;
    bool m_compatibleMode = false;
    int m_mostProtections = 1;
    int m_mostWarnings = 0;
    int m_areaCount = 1;
    int m_versionType = -1;
    int m_modelCode = -1;
    bool m_resolutionByScript = false;
    QString m_resolutionScript;
    int m_laserOffOnDelay = 10;
    int m_laserOffOffDelay = 4;
    int m_laserOffMinDetection = 0;
    int m_patternArea = 0;
    int m_patternMode = 0;
    bool m_patternHidden = false;
    FixedInputTableData m_fixedInputs;
    double m_warningRange = 0;
    // The rest-region count last given to the regions page.
    int m_restRegions = 176;
    // The region count of each row from 1, as updateRestRegions just counted them: the budget
    // walk that follows it reads these instead of visiting the areas again.
    QVector<int> m_rowRegions;
    bool m_rowRegionsFresh = false;
    // The maximum the "Max: n" label shows (-1 before the first).
    int m_shownMaximum = -1;

    // setAllContent lets events run between its loads: a later load waits for the running one.
    bool m_loading = false;
    bool m_hasPendingContent = false;
    bool m_changedWhileLoading = false;
    QString m_pendingContent;
    // A step that changes many rows at once holds modelChanged: the rules run once when it has
    // ended, not once for every row it touched.
    int m_modelChangesHeld = 0;
    bool m_changedWhileHeld = false;
};
