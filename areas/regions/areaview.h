#pragma once

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class AbstractRegionObject;
class AreaActionMenu;
class AreaObject;
class MeasurementResponse;
class PlotAreaForm;
class QAction;
class QGraphicsItemGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class REzadOdo;
class RegionActionMenu;
class RegionObject;
class RegionView;

// The "Regions Settings" page of one area: its comment and scan skip count, one tool-box page
// per enabled protection and warning region (each a stack of the region's settings view and
// the view of its muting region), the add menu for new regions while the scanner has room
// left, and a second area drawn translucent behind the regions. Pages and their views are
// created once and reused for the next area shown. The monitor and report pages use their own
// instance only to draw an area, a background area and outlines on their plot.
class AreaView : public QWidget
{
    Q_OBJECT

public:
    explicit AreaView(QWidget *parent = nullptr);
    ~AreaView() override;

    QSharedPointer<AreaObject> area() const { return m_area; }
    PlotAreaForm *plotter() const;
    AreaObject *backgroundArea() const;
    int restRegions() const { return m_restRegions; }
    bool isWarningVisible() const { return m_warningVisible; }
    REzadOdo *toolBox() const { return m_toolBox; }
    // The view at (page, stack index: 0 the region, 1 its muting region); null when absent.
    RegionView *regionView(int index, int stackIndex = 0) const;
    // The action of the add menu for a zone type (protection 3, warning 4); null otherwise.
    QAction *addAction(int zoneType) const;
    // The shape of the background area; null while there is none to draw on.
    QGraphicsItemGroup *backgroundGroup() const;

    // What showing the area binds in the area itself: each shown protection region's muting
    // region takes it as its master and takes its ranges. For a holder that shows the area later.
    static void bindMutingRegions(AreaObject &area);

    // The object of the profile key "minimum_detection_width" and the value of
    // "RainFilterVisible"; both reach the region views at the next setArea.
    void setMinDetectionWidthModel(const QJsonObject &model);
    void setRainFilterVisible(bool visible);

public slots:
    void setArea(QSharedPointer<AreaObject> area);
    void resetSelection();
    void setBackgroundArea(AreaObject *area);
    void removeBackgroundArea();
    void setBackgroundAreaVisible(bool isVisible);
    void updateBackgroundArea();
    void setPlotter(PlotAreaForm *plotter);
    void setAreaActionModel(AreaActionMenu *model);
    void setRestRegions(int count);
    void measurementReady(const MeasurementResponse &response);
    void copyRegion();
    void cutRegion();
    void pasteRegion();
    void deleteRegion();
    void setWarningVisible(bool visible);
    void setMSRVCompatibleModeEnabled(bool isEnable);
    void setScanSkipCountVisible(bool isVisible);
    void setRegionAddButtonVisible(bool isVisible);
    void pasteContent(const QString &text, int index, bool xy);
    void pasteContent(const QString &text, int index);
    void regionPathChanged(int index, bool visible);
    void regionDeadZoneViewChanged(int index, bool visible);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void currentRegionChanged(int index, int stackIndex);
    void regionSelected(int index);
    void areaSettingsCommentChanged(const QString &text);
    void areaChanged();
    void updateTabsLabel();
    static QString tabText(const RegionObject &region);
    void stacksChanged(int index, bool checked);
    void backgroundAreaDestroyed();

private:
    // One tool-box page: the stack and its two views, index 0 the region, 1 its muting region.
    struct Page
    {
        QStackedWidget *stack = nullptr;
        RegionView *views[2] = {nullptr, nullptr};
        // The regions the views were given (the views do not answer with theirs).
        QPointer<RegionObject> regions[2];
    };

    void buildForm();
    void retranslate();
    static bool hasShownMutingRegion(const AreaObject &area, const RegionObject &region);
    // Binds the muting region of a shown protection region to it; the muting region, null when
    // the area has none for it.
    static RegionObject *bindMutingRegion(AreaObject &area, const QSharedPointer<AbstractRegionObject> &master,
                                          const RegionObject &region);
    Page createPage(int index);
    void removeLastPage();
    void pageRemovedByToolBox(int index);
    void applyAddRule();
    void addRegion(int zoneType);
    // Runs the operation on each warning region of the area shown.
    template<typename Operation>
    void forWarningRegions(Operation operation);
    void ensureBackgroundGroup();

    // Form.
    QWidget *m_areaSettings = nullptr;
    QLabel *m_commentLabel = nullptr;
    QLineEdit *m_comment = nullptr;
    QLabel *m_sizeLimitLabel = nullptr;
    QWidget *m_scanSkipWidget = nullptr;
    QLabel *m_scanSkipLabel = nullptr;
    QSpinBox *m_scanSkipSpinBox = nullptr;
    QWidget *m_regionWidget = nullptr;
    QLabel *m_regionsLabel = nullptr;
    QLabel *m_regionCountUpper = nullptr;
    QToolButton *m_addButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QMenu *m_addMenu = nullptr;

    QSharedPointer<AreaObject> m_area;
    QPointer<PlotAreaForm> m_plotter;
    REzadOdo *m_toolBox = nullptr;
    QPointer<AreaObject> m_backgroundArea;
    // Owned here; the scene of a plot that goes first deletes it with its other items, which
    // the group reports through m_backgroundGroupAlive.
    QGraphicsItemGroup *m_backgroundGroup = nullptr;
    bool m_backgroundGroupAlive = false;
    RegionActionMenu *m_regionActionMenu = nullptr;
    QAction *m_protectionAction = nullptr;
    QAction *m_warningAction = nullptr;
    int m_restRegions = 0;
    QPointer<AreaActionMenu> m_areaActionMenu;
    QJsonObject m_minDetectionWidthModel;
    bool m_rainFilterVisible = false;
    bool m_msrvCompatibleMode = false;
    bool m_warningVisible = false;

    QList<Page> m_pages;
    // True while setArea binds the views: what the area announces meanwhile is part of it.
    bool m_settingArea = false;
};
