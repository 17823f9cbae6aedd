/*
 * Shows the regions of one area as pages of a tool box and passes user actions on to the area.
 * Each page stacks two views, the region itself at 0 and its muting region at 1, and page numbers
 * match the tool box's item numbers. The area's areaChanged signal leads through setArea back to
 * the pages; m_settingArea stops changes made during that refresh from starting another. Selection
 * runs through currentRegionChanged, which enables one view and points the action menu at its
 * region. A second, optional area is drawn as a background shape on the plot.
 */
#include "areas/regions/areaview.h"

#include "areas/items/layeredshapeitem.h"

#include "areas/canvas/plotareaform.h"
#include "areas/menus/areaactionmenu.h"
#include "areas/regions/regionactionmenu.h"
#include "areas/regions/regionview.h"
#include "areas/regions/rezadodo.h"
#include "model/areas/areaobject.h"
#include "model/regions/regionobject.h"
#include "sensor/scan/measurementresponse.h"
#include "settings/pages/filterinputtext.h"
#include "settings/shared/resourceicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QSharedPointer>
#include <QTranslator>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The text set in retranslate names this limit as a literal 64, so both have to change together.
constexpr int kCommentLength = 64;
// Regions one area holds at most.
constexpr int kAreaRegionLimit = 5;

QIcon filledIcon(const QColor &color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The background shape. A scene deletes the items it still holds when it goes, so a plot that
// is destroyed before the page takes the group along; the group says so through the flag.
class BackgroundGroup : public QGraphicsItemGroup
{
public:
    // The flag belongs to the page and is written again by the destructor, so it has to outlive
    // the group; ~AreaView sees to that by deleting a group that is still alive.
    explicit BackgroundGroup(bool &alive)
        : m_alive(alive)
    {
        m_alive = true;
    }
    ~BackgroundGroup() override { m_alive = false; }

private:
    bool &m_alive;
};

} // namespace

// The order matters: buildForm makes the button and the tool box that the menu and the connections
// use, and retranslate needs the two actions because it sets their texts. There is no plot yet, so
// the background group is created hidden and waits for setPlotter.
AreaView::AreaView(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_regionActionMenu = new RegionActionMenu(this);
    ensureBackgroundGroup();

    m_addMenu = new QMenu(this);
    m_protectionAction = new QAction(filledIcon(Qt::red, 24), QString(), m_addButton);
    m_warningAction = new QAction(filledIcon(Qt::yellow, 24), QString(), m_addButton);
    m_addMenu->addAction(m_protectionAction);
    m_addMenu->addAction(m_warningAction);
    m_addButton->setMenu(m_addMenu);
    retranslate();

    connect(m_protectionAction, &QAction::triggered, this, [this] { addRegion(RegionType::ProtectionRegion); });
    connect(m_warningAction, &QAction::triggered, this, [this] { addRegion(RegionType::WarningRegion); });
    connect(m_toolBox, &REzadOdo::itemToggled, this, &AreaView::regionPathChanged);
    connect(m_toolBox, &REzadOdo::deadZoneToggled, this, &AreaView::regionDeadZoneViewChanged);
    // The muting button opens the second view of its page, so the stack is switched before the
    // selection is passed on.
    connect(m_toolBox, &REzadOdo::mutingButtonClicked, this, [this](int index) {
        if (index < 0 || index >= m_pages.size())
            return;
        m_toolBox->setCurrentIndex(index);
        m_pages.at(index).stack->setCurrentIndex(1);
        currentRegionChanged(index, 1);
    });
    connect(m_toolBox, &REzadOdo::removeButtonClicked, this, &AreaView::pageRemovedByToolBox);
    connect(m_toolBox, &REzadOdo::currentClicked, this, [this](int index, int buttonId) {
        if (index < 0 || index >= m_pages.size())
            return;
        m_pages.at(index).stack->setCurrentIndex(buttonId);
        currentRegionChanged(index, buttonId);
    });
    // textEdited follows typing but not setText, so the slot can write the filtered text back
    // without being called again.
    connect(m_comment, &QLineEdit::textEdited, this, &AreaView::areaSettingsCommentChanged);
    // valueChanged also follows a setValue from code. setArea and areaChanged therefore block the
    // box while they load a value, whereas setScanSkipCountVisible lets its 0 through to the area.
    connect(m_scanSkipSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_area)
            m_area->setScanSkipCount(value);
    });
}

AreaView::~AreaView()
{
    // The views go with their stacks after this body; they must not call back into a page
    // whose members are gone.
    for (const Page &page : qAsConst(m_pages)) {
        for (RegionView *view : page.views) {
            if (view)
                disconnect(view, nullptr, this, nullptr);
        }
    }
    disconnect(m_toolBox, nullptr, this, nullptr);
    if (m_backgroundArea)
        disconnect(m_backgroundArea, nullptr, this, nullptr);
    // The area is shared and can outlive the page, so it is cut off before the members go.
    if (m_area)
        disconnect(m_area.data(), nullptr, this, nullptr);
    if (m_backgroundGroupAlive) {
        // The plot keeps a list of the items it turns with the sensor: taken off it first.
        if (m_plotter)
            m_plotter->removeItem(m_backgroundGroup);
        delete m_backgroundGroup;
    }
}

void AreaView::buildForm()
{
    setObjectName(QStringLiteral("AreaView"));
    resize(243, 357);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    m_areaSettings = new QWidget(this);
    m_areaSettings->setObjectName(QStringLiteral("areaSettings"));
    auto *settingsLayout = new QVBoxLayout(m_areaSettings);
    settingsLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    settingsLayout->setContentsMargins(2, 5, 2, 5);

    auto *commentRow = new QHBoxLayout;
    commentRow->setObjectName(QStringLiteral("horizontalLayout"));
    commentRow->setSpacing(5);
    m_commentLabel = new QLabel(m_areaSettings);
    m_commentLabel->setObjectName(QStringLiteral("label_3"));
    m_comment = new QLineEdit(m_areaSettings);
    m_comment->setObjectName(QStringLiteral("comment"));
    m_comment->setMaxLength(kCommentLength);
    commentRow->addWidget(m_commentLabel);
    commentRow->addWidget(m_comment, 1);
    settingsLayout->addLayout(commentRow);

    m_sizeLimitLabel = new QLabel(m_areaSettings);
    m_sizeLimitLabel->setObjectName(QStringLiteral("label_4"));
    m_sizeLimitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settingsLayout->addWidget(m_sizeLimitLabel);

    m_scanSkipWidget = new QWidget(m_areaSettings);
    m_scanSkipWidget->setObjectName(QStringLiteral("scanSkipWidget"));
    auto *scanSkipRow = new QHBoxLayout(m_scanSkipWidget);
    scanSkipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    scanSkipRow->setSpacing(5);
    scanSkipRow->setContentsMargins(0, 0, 0, 0);
    m_scanSkipLabel = new QLabel(m_scanSkipWidget);
    m_scanSkipLabel->setObjectName(QStringLiteral("label"));
    m_scanSkipSpinBox = new QSpinBox(m_scanSkipWidget);
    m_scanSkipSpinBox->setObjectName(QStringLiteral("scanSkipSpinBox"));
    m_scanSkipSpinBox->setRange(0, 3);
    auto *scanSkipRange = new QLabel(QStringLiteral("(0 - 3)"), m_scanSkipWidget);
    scanSkipRange->setObjectName(QStringLiteral("label_2"));
    scanSkipRow->addWidget(m_scanSkipLabel);
    scanSkipRow->addWidget(m_scanSkipSpinBox, 1);
    scanSkipRow->addWidget(scanSkipRange);
    settingsLayout->addWidget(m_scanSkipWidget);

    m_regionWidget = new QWidget(m_areaSettings);
    m_regionWidget->setObjectName(QStringLiteral("regionWidget"));
    auto *regionRow = new QHBoxLayout(m_regionWidget);
    regionRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    regionRow->setSpacing(10);
    regionRow->setContentsMargins(0, 0, 0, 0);
    m_regionsLabel = new QLabel(m_regionWidget);
    m_regionsLabel->setObjectName(QStringLiteral("label_5"));
    QFont regionsFont = m_regionsLabel->font();
    regionsFont.setWeight(50);
    m_regionsLabel->setFont(regionsFont);
    m_regionsLabel->setFrameShape(QFrame::StyledPanel);
    m_regionsLabel->setFrameShadow(QFrame::Plain);
    m_regionsLabel->setLineWidth(1);
    // Stays empty until a count is told; retranslate and setRestRegions take the empty text to
    // mean that there is no count to show yet.
    m_regionCountUpper = new QLabel(m_regionWidget);
    m_regionCountUpper->setObjectName(QStringLiteral("regionCountUpper"));
    QFont countFont = m_regionCountUpper->font();
    countFont.setWeight(75);
    m_regionCountUpper->setFont(countFont);
    m_regionCountUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_addButton = new QToolButton(m_regionWidget);
    m_addButton->setObjectName(QStringLiteral("toolButton"));
    m_addButton->setIcon(ResourceIcon::get(QStringLiteral(":/AreaViewWidget/add")));
    m_addButton->setIconSize(QSize(24, 24));
    m_addButton->setCheckable(false);
    m_addButton->setPopupMode(QToolButton::InstantPopup);
    regionRow->addWidget(m_regionsLabel);
    regionRow->addWidget(m_regionCountUpper, 1);
    regionRow->addWidget(m_addButton);
    settingsLayout->addWidget(m_regionWidget);
    verticalLayout->addWidget(m_areaSettings);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setLineWidth(0);
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 230, 232);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    contentsLayout->setSpacing(0);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBox = new REzadOdo(contents);
    m_toolBox->setObjectName(QStringLiteral("toolBox"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    m_toolBox->setSizePolicy(policy);
    // The selector #toolBox relies on the object name given above.
    m_toolBox->setStyleSheet(QStringLiteral("REzadOdo, #toolBox{background-color: rgb(226, 226, 226);}"));
    m_toolBox->setFrameShape(QFrame::Panel);
    m_toolBox->setFrameShadow(QFrame::Sunken);
    m_toolBox->setLineWidth(2);
    contentsLayout->addWidget(m_toolBox);
    m_scrollArea->setWidget(contents);
    verticalLayout->addWidget(m_scrollArea);
}

// Runs in the constructor and again at each language change. The remaining count is rewritten only
// if one is already shown, and the tabs are named anew because tabText depends on the current
// language.
void AreaView::retranslate()
{
    setWindowTitle(tr("Regions Settings"));
    m_commentLabel->setText(tr("Area comment:"));
    m_sizeLimitLabel->setText(tr("Size limit: 64 characters"));
    m_scanSkipLabel->setText(tr("Scan skip count:"));
    m_regionsLabel->setText(tr("Regions"));
    m_protectionAction->setText(tr("Protection"));
    m_warningAction->setText(tr("Warning"));
    m_toolBox->setCheckToolTip(tr("Visibility"));
    m_toolBox->setDeadZoneToolTip(tr("DeadZoneVisibility"));
    m_toolBox->setRemoveToolTip(tr("Delete"));
    m_toolBox->setMutingText(tr("Muting"));
    if (!m_regionCountUpper->text().isEmpty())
        m_regionCountUpper->setText(tr("Remaining") + QStringLiteral(": %1").arg(m_restRegions));
    updateTabsLabel();
}

void AreaView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

PlotAreaForm *AreaView::plotter() const
{
    return m_plotter.data();
}

AreaObject *AreaView::backgroundArea() const
{
    return m_backgroundArea.data();
}

// stackIndex 0 is the region's own view, 1 the muting view. Numbers out of range give null instead
// of a read past the list.
RegionView *AreaView::regionView(int index, int stackIndex) const
{
    if (index < 0 || index >= m_pages.size() || stackIndex < 0 || stackIndex > 1)
        return nullptr;
    return m_pages.at(index).views[stackIndex];
}

// Looks up a menu entry and adds nothing. The name hides QWidget::addAction for calls on an
// AreaView, and a type other than protection or warning gives null.
QAction *AreaView::addAction(int zoneType) const
{
    if (zoneType == RegionType::ProtectionRegion)
        return m_protectionAction;
    if (zoneType == RegionType::WarningRegion)
        return m_warningAction;
    return nullptr;
}

// The pointer is of use only while the flag is up, because the plot's scene may have deleted the
// group.
QGraphicsItemGroup *AreaView::backgroundGroup() const
{
    return m_backgroundGroupAlive ? m_backgroundGroup : nullptr;
}

void AreaView::setMinDetectionWidthModel(const QJsonObject &model)
{
    // Only stored here: setArea hands it to the first view of each page, so a new model shows at
    // the next refresh. setRainFilterVisible works the same way.
    m_minDetectionWidthModel = model;
}

void AreaView::setRainFilterVisible(bool visible)
{
    m_rainFilterVisible = visible;
}

// ------------------------------------------------------------------------------------ pages

AreaView::Page AreaView::createPage(int index)
{
    // Builds a page whose views have no region yet; setArea attaches them. The caller has to put
    // the page into m_pages at the same index it gets in the tool box.
    Page page;
    page.stack = new QStackedWidget(this);
    QStackedWidget *stack = page.stack;
    {
        // In place before the views are built: moving a built page under the tool box's style
        // sheet would restyle every one of its widgets again.
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->insertItem(index, stack, QIcon(), QString());
    }
    for (int s = 0; s < 2; ++s) {
        auto *view = new RegionView(stack);
        connect(view, &RegionView::regionSelected, this, &AreaView::regionSelected);
        connect(view, &RegionView::regionLabelChanged, this, &AreaView::updateTabsLabel);
        // Looked up when it happens: a page removed before this one moves it up.
        connect(view, &RegionView::visibleStateChecked, this,
                [this, stack](bool checked) { stacksChanged(m_toolBox->indexOf(stack), checked); });
        // These settings are common to the warning regions of an area, so a change in the first
        // view of a page is written to each of them. The muting view does not take part.
        if (s == 0) {
            connect(view, &RegionView::regionMinDetectionChanged, this, [this](int value) {
                forWarningRegions([value](AbstractRegionObject &region) { region.setMinDetectionWidth(value); });
            });
            connect(view, &RegionView::rainFilterChanged, this, [this](bool state) {
                forWarningRegions([state](AbstractRegionObject &region) { region.setRainFilterEnable(state); });
            });
            connect(view, &RegionView::onDelayChanged, this, [this](int value) {
                // Tested when the signal arrives, not when it is connected, so switching the mode
                // also affects pages that already exist.
                if (m_msrvCompatibleMode)
                    forWarningRegions([value](AbstractRegionObject &region) { region.setOnDelay(value); });
            });
            connect(view, &RegionView::offDelayChanged, this, [this](int value) {
                if (m_msrvCompatibleMode)
                    forWarningRegions([value](AbstractRegionObject &region) { region.setOffDelay(value); });
            });
        }
        // A view gets its plot here; setPlotter does not pass a later one to existing pages. The
        // plot should therefore be set before the first setArea.
        if (m_plotter)
            view->setPlotter(m_plotter);
        stack->addWidget(view);
        page.views[s] = view;
    }
    return page;
}

void AreaView::removeLastPage()
{
    if (m_pages.isEmpty())
        return;
    // The page leaves m_pages first, so whatever the views trigger while they let go of their
    // region already finds the shortened list.
    const Page page = m_pages.takeLast();
    for (RegionView *view : page.views)
        view->setRegion(nullptr);
    const int index = m_toolBox->indexOf(page.stack);
    if (index >= 0) {
        m_toolBox->deleteItem(index);
    } else {
        page.stack->hide();
        page.stack->deleteLater();
    }
}

void AreaView::pageRemovedByToolBox(int index)
{
    // The tool box has already taken the page off; its views would otherwise keep drawing
    // the region that is about to go.
    if (index < 0 || index >= m_pages.size())
        return;
    const Page page = m_pages.takeAt(index);
    for (RegionView *view : page.views)
        view->setRegion(nullptr);
    page.stack->hide();
    page.stack->deleteLater();
    if (!m_area)
        return;
    // Comparing the count before and after shows whether the area gave up the region. A page
    // number is not a position in the area, since muting and disabled regions have no page;
    // regionIndexFromPage translates it.
    const int before = m_area->regionCount(AreaObject::AllRegions);
    m_area->removeRegion(m_area->regionIndexFromPage(index));
    if (m_area && m_area->regionCount(AreaObject::AllRegions) == before)
        setArea(m_area); // nothing removed: the region gets its page back
}

// Binds the pages to the area's regions, and does so again for the same area after a change. Pages
// are reused in order, missing ones appended and surplus ones removed from the end: with 4 pages
// and 2 regions, pages 2 and 3 go. A null area removes all pages.
void AreaView::setArea(QSharedPointer<AreaObject> area)
{
    const QSignalBlocker ownSignals(this);
    if (m_area && m_area != area)
        disconnect(m_area.data(), &AreaObject::areaChanged, this, &AreaView::areaChanged);
    m_area = area;
    if (!m_area) {
        while (!m_pages.isEmpty())
            removeLastPage();
        return;
    }
    // Changes the views make while they bind (a muting region taking its master's ranges)
    // belong to this refresh, not to a new one.
    const bool wasSetting = m_settingArea;
    m_settingArea = true;

    m_regionActionMenu->setArea(m_area);
    // The area's own regions are added to the free ones: 3 left and 2 in this area make 5.
    if (m_areaActionMenu)
        m_areaActionMenu->setRestRegions(m_restRegions + m_area->regionCount(AreaObject::AllRegions));
    m_areaSettings->setVisible(!m_area->isReferenceArea());
    {
        const QSignalBlocker commentSignals(m_comment);
        m_comment->setText(m_area->comment());
    }
    {
        const QSignalBlocker spinSignals(m_scanSkipSpinBox);
        m_scanSkipSpinBox->setValue(m_area->scanSkipCount());
    }

    int index = 0;
    for (int position = 0; position < m_area->size(); ++position) {
        const QSharedPointer<AbstractRegionObject> shared = m_area->regionAt(position);
        RegionObject *region = m_area->regionObjectAt(position);
        // index advances only for regions that get a page. With a protection region at position 0,
        // its muting region at 1 and a warning region at 2, the warning region gets page 1.
        if (!region || !region->isEnabled() || region->zoneType() == RegionType::MutingRegion)
            continue;
        if (index >= m_pages.size())
            m_pages.append(createPage(index));
        Page &page = m_pages[index];

        RegionView *first = page.views[0];
        first->setMinDetectionWidthModel(m_minDetectionWidthModel);
        first->setRainFilterVisible(m_rainFilterVisible);
        first->setMSRVCompatibleModeEnabled(m_msrvCompatibleMode);
        first->setWarningVisible(m_warningVisible);
        first->setOwningArea(m_area.data());
        first->setRegion(region);
        page.regions[0] = region;

        const bool muting = hasShownMutingRegion(*m_area, *region);
        m_toolBox->setMutingButtonVisible(index, muting);
        if (muting) {
            if (RegionObject *mutingRegion = bindMutingRegion(*m_area, shared, *region)) {
                page.views[1]->setOwningArea(m_area.data());
                page.views[1]->setRegion(mutingRegion);
                page.regions[1] = mutingRegion;
            }
        } else {
            // A reused page may still show the muting region of an earlier binding, so both the
            // view and the page's record are cleared.
            page.views[1]->setRegion(nullptr);
            page.regions[1] = nullptr;
        }

        m_toolBox->setItemChecked(index, true);
        m_toolBox->setDeadZoneChecked(index, false);
        m_toolBox->setRemoveButtonVisible(index, false);
        m_toolBox->setItemText(index, tabText(*region));
        m_toolBox->setItemIcon(index, filledIcon(region->color(), 32));
        ++index;
    }
    while (m_pages.size() > index)
        removeLastPage();

    // Set back to its earlier value instead of false, so that a nested call does not lift the
    // guard of the outer one.
    m_settingArea = wasSetting;
    // This method runs repeatedly for the same area; without UniqueConnection each run would add
    // one more call of areaChanged per signal.
    if (m_area)
        connect(m_area.data(), &AreaObject::areaChanged, this, &AreaView::areaChanged, Qt::UniqueConnection);
}

bool AreaView::hasShownMutingRegion(const AreaObject &area, const RegionObject &region)
{
    return area.isMutingEnabled() && area.isMutingItemEnabled(region.id())
        && region.zoneType() == RegionType::ProtectionRegion;
}

// A region and its muting region share one id, which is how the pair is found. The muting region
// takes over its master's ranges as they are now, so the binding has to be repeated after they
// change. Null means that there is no such muting region and nothing was altered.
RegionObject *AreaView::bindMutingRegion(AreaObject &area, const QSharedPointer<AbstractRegionObject> &master,
                                         const RegionObject &region)
{
    const QSharedPointer<AbstractRegionObject> mutingShared = area.findRegion(RegionType::MutingRegion, region.id());
    RegionObject *mutingRegion = area.findRegionObject(RegionType::MutingRegion, region.id());
    if (!mutingShared || !mutingRegion)
        return nullptr;
    mutingShared->setMasterRegion(master);
    mutingShared->setMaxRange(region.maxRange());
    mutingShared->setMinRange(region.minRange());
    return mutingRegion;
}

// Does the muting part of setArea for an area that need not be shown, without touching the pages.
// It picks regions by the same tests, which have to stay in step with setArea.
void AreaView::bindMutingRegions(AreaObject &area)
{
    for (int position = 0; position < area.size(); ++position) {
        const QSharedPointer<AbstractRegionObject> shared = area.regionAt(position);
        RegionObject *region = area.regionObjectAt(position);
        if (!region || !region->isEnabled() || region->zoneType() == RegionType::MutingRegion)
            continue;
        if (hasShownMutingRegion(area, *region))
            bindMutingRegion(area, shared, *region);
    }
}

// Answers a change of the area with a full refresh. setArea may have added or removed pages, so
// regionSelected follows to enable the right view again; labels and add rule come last because
// they depend on the new state.
void AreaView::areaChanged()
{
    if (m_settingArea)
        return;
    if (m_area) {
        {
            const QSignalBlocker commentSignals(m_comment);
            m_comment->setText(m_area->comment());
        }
        {
            const QSignalBlocker spinSignals(m_scanSkipSpinBox);
            m_scanSkipSpinBox->setValue(m_area->scanSkipCount());
        }
        setArea(m_area);
        regionSelected(m_toolBox->currentIndex());
    }
    updateTabsLabel();
    applyAddRule();
}

// Compares the label with the word for the region's type in each language, followed by its number.
// For id 2 the label "Warning 3" is translated, while "Warning 5" counts as the user's own.
QString AreaView::tabText(const RegionObject &region)
{
    // A region keeps the label of the language it was made in; a label of its own kind and number
    // in any language of the application ("Protection 1", "保護 1") is shown in the current one,
    // a label the user gave stays as it is.
    const char *word = nullptr;
    if (region.zoneType() == RegionType::ProtectionRegion)
        word = QT_TRANSLATE_NOOP("RegionObject", "Protection");
    else if (region.zoneType() == RegionType::WarningRegion)
        word = QT_TRANSLATE_NOOP("RegionObject", "Warning");
    if (!word)
        return region.label();
    // Loaded once, at the first call that needs it; a catalogue that cannot be loaded is left out.
    static const QList<QSharedPointer<QTranslator>> catalogues = [] {
        QList<QSharedPointer<QTranslator>> loaded;
        for (const char *code : {"en", "ja", "zh", "de"}) {
            auto catalogue = QSharedPointer<QTranslator>::create();
            if (catalogue->load(QLatin1String(code), QStringLiteral(":/translations_tavo")))
                loaded << catalogue;
        }
        return loaded;
    }();
    // Ids count from 0 and shown numbers from 1, so id 0 gives " 1".
    const QString number = QStringLiteral(" %1").arg(qint64(region.id()) + 1);
    QStringList words{QLatin1String(word)};
    for (const QSharedPointer<QTranslator> &catalogue : catalogues)
        words << catalogue->translate("RegionObject", word);
    for (const QString &shown : qAsConst(words)) {
        // translate gives an empty string for a word the catalogue lacks; without the first test a
        // label made of just the space and the number would match.
        if (!shown.isEmpty() && region.label() == shown + number)
            return QCoreApplication::translate("RegionObject", word) + number;
    }
    return region.label();
}

void AreaView::updateTabsLabel()
{
    if (!m_area)
        return;
    const QSignalBlocker blocker(m_toolBox);
    int page = 0;
    // Numbers the tabs with protection regions first, then warning regions, each by id and without
    // the disabled ones. This fits the pages only while the area keeps its regions in that order,
    // since setArea numbers pages by position.
    for (const int type : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
        const int count = m_area->regionCount(type);
        for (int id = 0; id < count; ++id) {
            RegionObject *region = m_area->findRegionObject(type, id);
            if (region && region->isEnabled())
                m_toolBox->setItemText(page++, tabText(*region));
        }
    }
}

// -------------------------------------------------------------------------------- selection

void AreaView::regionSelected(int index)
{
    // An index out of range selects the last page. Without pages this becomes -1, and the views
    // are left alone.
    const int count = m_toolBox->count();
    if (index < 0 || index >= count)
        index = count - 1;
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(index);
    }
    if (index >= 0 && index < m_pages.size())
        currentRegionChanged(index, m_pages.at(index).stack->currentIndex());
}

// Leaves at most one view enabled, the one at index and stackIndex, and none when there is no area
// or the area is disabled.
void AreaView::currentRegionChanged(int index, int stackIndex)
{
    const bool areaEnabled = m_area && m_area->isEnabled();
    m_areaSettings->setEnabled(areaEnabled);
    for (int p = 0; p < m_pages.size(); ++p) {
        for (int s = 0; s < 2; ++s) {
            RegionView *view = m_pages.at(p).views[s];
            const bool selected = p == index && s == stackIndex;
            view->setEnabled(areaEnabled && selected);
            if (!selected)
                continue;
            view->setPathChecked(true);
            RegionObject *region = m_pages.at(p).regions[s];
            if (region && m_regionActionMenu) {
                // copyRegion, cutRegion, pasteRegion and deleteRegion go through this menu, so its
                // type and id have to follow the selection.
                m_regionActionMenu->setRegionType(region->zoneType());
                m_regionActionMenu->setRegionId(region->id());
            }
        }
        // The selected page cannot be hidden, and it is the only one whose dead zone can be
        // switched.
        m_toolBox->setItemCheckEnabled(p, p != index);
        m_toolBox->setDeadZoneCheckEnabled(p, p == index);
    }
    m_toolBox->setItemChecked(index, true);
    m_toolBox->setDeadZoneChecked(index, false);
    applyAddRule();
}

// Returns to the first page and to its region view, even if the muting view was open. The tool box
// is blocked here, so the direct call passes the selection on.
void AreaView::resetSelection()
{
    if (!m_pages.isEmpty())
        m_pages.first().stack->setCurrentIndex(0);
    const int index = m_pages.isEmpty() ? -1 : 0;
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(index);
    }
    if (index == 0)
        currentRegionChanged(0, m_pages.first().stack->currentIndex());
}

void AreaView::stacksChanged(int index, bool checked)
{
    // indexOf gives -1 for a stack that the tool box no longer holds, and such a call ends here.
    // Otherwise both views of the page follow the switch.
    if (index < 0 || index >= m_pages.size())
        return;
    for (RegionView *view : m_pages.at(index).views) {
        view->setPathChecked(checked);
        view->regionChanged();
    }
}

void AreaView::regionPathChanged(int index, bool visible)
{
    stacksChanged(index, visible);
}

void AreaView::regionDeadZoneViewChanged(int index, bool visible)
{
    if (index < 0 || index >= m_pages.size())
        return;
    for (RegionView *view : m_pages.at(index).views) {
        view->setDeadZoneChecked(visible);
        view->regionChanged();
    }
}

// ----------------------------------------------------------------------- adding and removing

void AreaView::addRegion(int zoneType)
{
    if (m_area)
        m_area->addRegion(RegionType::RegionTypeEnum(zoneType));
}

void AreaView::setRestRegions(int count)
{
    // The area editor tells the count at every change of its model: the text is made only when
    // the count changed.
    const bool shown = count == m_restRegions && !m_regionCountUpper->text().isEmpty();
    m_restRegions = count;
    if (!shown)
        m_regionCountUpper->setText(tr("Remaining") + QStringLiteral(": %1").arg(count));
    // Runs even for an unchanged count, because the area's own regions may have changed meanwhile.
    applyAddRule();
    if (m_area && m_areaActionMenu)
        m_areaActionMenu->setRestRegions(count + m_area->regionCount(AreaObject::AllRegions));
}

// An entry is enabled when the area has room for another region and enough are left overall. With
// muting on and 1 left, a warning region can still be added but a protection region cannot, since
// it needs 2.
void AreaView::applyAddRule()
{
    if (!m_area)
        return;
    const bool muting = m_area->isMutingEnabled();
    const int counted =
        m_area->regionCount(RegionType::ProtectionRegion) + m_area->regionCount(RegionType::WarningRegion);
    // Despite its name this is true while another region fits. With muting on it is enough that
    // protection and warning regions together stay below the limit, so muting regions do not use
    // up places.
    const bool limitMet = m_area->regionCount(AreaObject::AllRegions) < kAreaRegionLimit
        || (muting && counted < kAreaRegionLimit);
    // A protection region brings its muting region along while muting is on.
    const bool protectionFits = m_restRegions >= (muting ? 2 : 1);
    const bool warningFits = m_restRegions >= 1;
    m_protectionAction->setEnabled(limitMet && protectionFits);
    m_warningAction->setEnabled(limitMet && warningFits);
}

void AreaView::setAreaActionModel(AreaActionMenu *model)
{
    // The menu gets its count at the next setArea or setRestRegions, not here.
    if (m_areaActionMenu != model)
        m_areaActionMenu = model;
}

// ---------------------------------------------------------------------------- area settings

void AreaView::areaSettingsCommentChanged(const QString &text)
{
    if (!m_area)
        return;
    // Read first, because setText below moves the cursor to the end.
    const int cursor = m_comment->cursorPosition();
    // Besides the filter's rule, characters the area's text form cannot carry are dropped too,
    // so that the edit never shows a comment the area did not take.
    QString filtered;
    const QString passed = filterInputText(text);
    filtered.reserve(passed.size());
    for (const QChar character : passed) {
        if (m_area->isCommentAcceptable(QString(character)))
            filtered.append(character);
    }
    const int removed = text.size() - filtered.size();
    m_area->setComment(filtered);
    m_comment->setText(filtered);
    // Moves the cursor back by the number of dropped characters: a rejected character typed at
    // position 3 leaves the cursor at 4, and 4 - 1 returns it to 3.
    m_comment->setCursorPosition(qMax(0, cursor - removed));
}

void AreaView::setScanSkipCountVisible(bool isVisible)
{
    // Hiding the row also sets the count to 0, and valueChanged writes that into the area, so a
    // value the user can no longer see does not stay in effect.
    if (!isVisible)
        m_scanSkipSpinBox->setValue(0);
    m_scanSkipWidget->setVisible(isVisible);
}

void AreaView::setRegionAddButtonVisible(bool isVisible)
{
    m_regionWidget->setVisible(isVisible);
}

// ---------------------------------------------------------------------- to the region views

template<typename Operation>
void AreaView::forWarningRegions(Operation operation)
{
    if (!m_area)
        return;
    // Disabled warning regions are reached too, as only the type is tested.
    for (const QSharedPointer<AbstractRegionObject> &region : qAsConst(*m_area)) {
        if (region && region->zoneType() == RegionType::WarningRegion)
            operation(*region);
    }
}

void AreaView::measurementReady(const MeasurementResponse &response)
{
    // Only the view on top of each stack gets the response; a muting view behind its region's view
    // gets none.
    for (int p = m_pages.size() - 1; p >= 0; --p) {
        if (auto *view = qobject_cast<RegionView *>(m_pages.at(p).stack->currentWidget()))
            view->measurementReady(response);
    }
}

void AreaView::setWarningVisible(bool visible)
{
    // Kept for setArea, which passes it to the first views; here only the view on top of each
    // stack is told.
    m_warningVisible = visible;
    for (const Page &page : qAsConst(m_pages)) {
        if (auto *view = qobject_cast<RegionView *>(page.stack->currentWidget()))
            view->setWarningVisible(visible);
    }
}

void AreaView::setMSRVCompatibleModeEnabled(bool isEnable)
{
    // The delay handlers made in createPage read this member too, so the change acts on existing
    // pages at once.
    m_msrvCompatibleMode = isEnable;
    for (const Page &page : qAsConst(m_pages)) {
        if (auto *view = qobject_cast<RegionView *>(page.stack->currentWidget()))
            view->setMSRVCompatibleModeEnabled(isEnable);
    }
}

void AreaView::pasteContent(const QString &text, int index, bool xy)
{
    if (index < 0 || index >= m_pages.size())
        return;
    // The text goes to the view on top, so it lands in the muting region while that view is open.
    if (auto *view = qobject_cast<RegionView *>(m_pages.at(index).stack->currentWidget())) {
        view->pasteContent(text, xy);
        view->regionChanged();
    }
}

void AreaView::pasteContent(const QString &text, int index)
{
    pasteContent(text, index, false);
}

void AreaView::copyRegion()
{
    m_regionActionMenu->copyRegion();
}

void AreaView::cutRegion()
{
    m_regionActionMenu->cutRegion();
}

void AreaView::pasteRegion()
{
    m_regionActionMenu->pasteRegion();
}

void AreaView::deleteRegion()
{
    m_regionActionMenu->deleteRegion();
}

// ------------------------------------------------------------------------- plot and background

void AreaView::setPlotter(PlotAreaForm *plotter)
{
    if (m_plotter == plotter)
        return;
    // The same group moves from plot to plot, so it has to leave the old one before it is added to
    // the new one.
    if (m_plotter && m_backgroundGroupAlive)
        m_plotter->removeItem(m_backgroundGroup);
    m_plotter = plotter;
    if (!m_plotter)
        return;
    // Noted before ensureBackgroundGroup, which raises the flag and puts a new group on the plot
    // itself; only a group that survived still needs addItem.
    const bool created = !m_backgroundGroupAlive;
    ensureBackgroundGroup();
    if (!created)
        m_plotter->addItem(m_backgroundGroup);
    if (created && m_backgroundArea) {
        // The old plot took the shape along: drawn again for the new one.
        updateBackgroundArea();
        m_backgroundGroup->show();
    }
}

void AreaView::ensureBackgroundGroup()
{
    if (m_backgroundGroupAlive)
        return;
    // The constructor raises the alive flag, so further calls do nothing until the group is
    // deleted. Without a plot the group stays with the page until setPlotter places it.
    m_backgroundGroup = new BackgroundGroup(m_backgroundGroupAlive);
    m_backgroundGroup->hide();
    if (m_plotter)
        m_plotter->addItem(m_backgroundGroup);
}

// Follows the area's changes and its destruction without owning it. A second call for the same
// area redraws the shape but adds no connection, thanks to UniqueConnection; null cuts the old
// area off and hides the group.
void AreaView::setBackgroundArea(AreaObject *area)
{
    if (m_backgroundArea && m_backgroundArea != area)
        disconnect(m_backgroundArea, nullptr, this, nullptr);
    m_backgroundArea = area;
    if (!area) {
        if (m_backgroundGroupAlive)
            m_backgroundGroup->hide();
        return;
    }
    connect(area, &AreaObject::areaChanged, this, &AreaView::updateBackgroundArea, Qt::UniqueConnection);
    connect(area, &QObject::destroyed, this, &AreaView::backgroundAreaDestroyed, Qt::UniqueConnection);
    updateBackgroundArea();
    ensureBackgroundGroup();
    m_backgroundGroup->show();
}

void AreaView::removeBackgroundArea()
{
    if (m_backgroundArea)
        disconnect(m_backgroundArea, nullptr, this, nullptr);
    m_backgroundArea = nullptr;
    if (m_backgroundGroupAlive)
        m_backgroundGroup->hide();
}

void AreaView::setBackgroundAreaVisible(bool isVisible)
{
    // Without a background area the request is dropped and not remembered.
    if (m_backgroundArea && m_backgroundGroupAlive)
        m_backgroundGroup->setVisible(isVisible);
}

// Draws only the region at position 0 of the background area. The path item is created once as a
// child of the group, which deletes it along with itself; later calls just give it a new color and
// path.
void AreaView::updateBackgroundArea()
{
    if (!m_backgroundArea)
        return;
    const QSharedPointer<AbstractRegionObject> region = m_backgroundArea->regionAt(0);
    if (!region)
        return;
    ensureBackgroundGroup();
    QGraphicsPathItem *item = nullptr;
    for (QGraphicsItem *child : m_backgroundGroup->childItems()) {
        item = qgraphicsitem_cast<QGraphicsPathItem *>(child);
        if (item)
            break;
    }
    if (!item)
        item = new LayeredShapeItem<QGraphicsPathItem>(m_backgroundGroup);
    QColor fill = region->color();
    fill.setAlpha(100);
    item->setPen(Qt::NoPen);
    item->setBrush(fill);
    item->setGraphicsEffect(nullptr);
    item->setPath(region->regionPath());
}

void AreaView::backgroundAreaDestroyed()
{
    // From here on updateBackgroundArea and setBackgroundAreaVisible do nothing until another area
    // is set.
    m_backgroundArea = nullptr;
}
