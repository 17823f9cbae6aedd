/*
 * Ties the area table, the region page, the input pattern row and the plot to one area model, and
 * keeps the area count and its limit in step with that model. Many setters pass a value on to the
 * model, whose areaChanged signal comes back to modelChanged(), where the region limits are
 * applied and the rows counted. Loads and grouped setters hold that reaction back and let it run
 * once at the end. A new scanner first resets ranges and rows, then gets its area count. Row 0 is
 * the reference area, so n areas take n + 1 rows.
 */
#include "areas/editor/areaeditionwidget.h"

#include "areas/canvas/canvascoordinates.h"
#include "areas/canvas/plotareaform.h"
#include "areas/editor/areaxmlmessages.h"
#include "areas/menus/areaactionmenu.h"
#include "areas/menus/areaselectoractionmenu.h"
#include "areas/regions/areaview.h"
#include "areas/table/areaitemdelegate.h"
#include "areas/table/areatableview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/functionexecutionsupport.h"
#include "model/regions/abstractregionobject.h"
#include "model/regions/regionobject.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonValue>
#include <QLabel>
#include <QLineF>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// Regions of all areas together on a scanner with one shared budget.
constexpr int kRegionBudget = 176;
// The upper end updateAreasMaximum() gives the count box on models other than MZC; on MZC the
// limit follows from the shared budget instead.
constexpr int kMaxAreas = 128;
constexpr int kMaxProtectionRegions = AreaObject::MaxProtectionRegions;
constexpr int kMaxWarningRegions = AreaObject::MaxWarningRegions;
// Inputs A to E and their inverses.
constexpr int kPatternColumns = 10;

// A missing key and a value of another type, such as 1 or "true", both read as false, so a flag
// the profile leaves out switches its option off.
bool boolKey(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() && value.toBool();
}

// Gives an empty object for a missing key or another type, so callers can look up nested keys
// without a test of their own and end up with the defaults.
QJsonObject objectKey(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isObject() ? value.toObject() : QJsonObject();
}

} // namespace

// The order matters: buildForm() makes the table, page and plot that the later steps connect, and
// the delegate and action menu exist before the table receives them. setUpXmlMenu() comes last and
// looks up a layout made by buildForm(); until then m_xmlMenu is not set, which is why the methods
// that use it test it first.
AreaEditionWidget::AreaEditionWidget(QWidget *parent)
    : QWidget(parent)
{
    // The page owns its model through a shared pointer, so that its host can hand it on.
    m_sharedModel.reset(new AreaTableModel);
    m_model = m_sharedModel.data();
    m_delegate = new AreaItemDelegate(this);
    m_actionMenu = new AreaActionMenu(this);
    buildForm();

    m_model->updateRegionFactory();
    m_actionMenu->setModel(m_model);
    m_actionMenu->initializeActions();
    m_actionMenu->setActionsEnabled(true);

    if (m_table) {
        m_table->setActionMenu(m_actionMenu);
        m_table->setItemDelegate(m_delegate);
        if (m_model) {
            m_table->setModel(m_model);
            // The history is started anew after the clearing, so no undo goes back past this
            // point.
            m_model->deleteLocalAreas();
            m_model->resetUndoState();
        }
        connect(m_table, &AreaTableView::currentSelectionChanged, this, &AreaEditionWidget::areaSelected);
    }
    setUpPlot();
    setUpInputPattern();
    if (m_plot)
        m_plot->setTeachingAvailable(false);
    m_activeAreasWidget->hide();

    // editingFinished comes when the user ends an edit, not at each digit: typing 128 does not
    // make 1 and then 12 areas on the way. It does not come from setValue() either, so code here
    // that sets the box and wants the rows to follow calls setAreaCount() itself.
    connect(m_activeAreas, &QSpinBox::editingFinished, this, [this] { setAreaCount(m_activeAreas->value()); });
    // Connected only after the first setup, so the clearing above does not run the rules; the call
    // below runs them once for the starting state.
    connect(m_model, &AbstractAreaTableModel::areaChanged, this, &AreaEditionWidget::modelChanged);
    updateRestRegions();
    setUpXmlMenu();
}

AreaEditionWidget::~AreaEditionWidget()
{
    // The spin box reports the end of an edit when it loses the focus, also while it goes.
    disconnect(m_activeAreas, nullptr, this, nullptr);
    // QObject drops its connections only in its own destructor, when the members of this class are
    // already gone. A signal of the scanner or the model in between would run a slot on destroyed
    // members, so both are cut off here.
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
}

SafetySensor *AreaEditionWidget::sensor() const
{
    return m_sensor.data();
}

AreaTableModel *AreaEditionWidget::areaModel() const
{
    return m_model.data();
}

PlotAreaForm *AreaEditionWidget::plotForm() const
{
    return m_plot.data();
}

// Asking for the page counts as showing it: an area that showOnRegionsPage() held back is bound
// first, so the caller does not find the page still on the area before.
AreaView *AreaEditionWidget::regionsPage() const
{
    bindPendingArea();
    return m_page.data();
}

AreaTableView *AreaEditionWidget::areaTable() const
{
    return m_table.data();
}

AreaActionMenu *AreaEditionWidget::areaActionMenu() const
{
    return m_actionMenu.data();
}

AreaSelectorActionMenu *AreaEditionWidget::xmlActionMenu() const
{
    return m_xmlMenu.data();
}

// The splitter holds the plot on the right and, on the left, the area column and region column
// side by side above the input pattern row. The object names are part of the wiring, not only
// labels: setUpXmlMenu() finds the area column by its name "areaLayout", and under another name
// its tool bar would not be placed in the column.
void AreaEditionWidget::buildForm()
{
    setObjectName(QStringLiteral("AreaEditionWidget"));
    resize(964, 442);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setOpaqueResize(true);
    outer->addWidget(m_splitter);

    auto *left = new QWidget(m_splitter);
    left->setObjectName(QStringLiteral("layoutWidget"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    leftLayout->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout;
    auto *areaColumn = new QVBoxLayout;
    areaColumn->setObjectName(QStringLiteral("areaLayout"));
    m_areaLabel = new QLabel(left);
    m_areaLabel->setObjectName(QStringLiteral("label"));
    m_areaLabel->setFrameShape(QFrame::StyledPanel);
    m_areaLabel->setAlignment(Qt::AlignCenter);
    areaColumn->addWidget(m_areaLabel);
    m_toolBar = new QToolBar(left);
    m_toolBar->setObjectName(QStringLiteral("areaToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    areaColumn->addWidget(m_toolBar);

    m_activeAreasWidget = new QWidget(left);
    m_activeAreasWidget->setObjectName(QStringLiteral("activeAreasWidget"));
    m_activeAreasWidget->setMinimumWidth(100);
    auto *countRow = new QHBoxLayout(m_activeAreasWidget);
    countRow->setContentsMargins(0, 0, 0, 0);
    m_activeAreasLabel = new QLabel(m_activeAreasWidget);
    m_activeAreasLabel->setObjectName(QStringLiteral("activeAreasLabel"));
    m_activeAreas = new QSpinBox(m_activeAreasWidget);
    m_activeAreas->setObjectName(QStringLiteral("activeAreas"));
    m_activeAreas->setFocusPolicy(Qt::WheelFocus);
    // Only a starting range; updateAreasMaximum() sets the upper end once the rules run. The lower
    // end stays 1, and refreshAreaSelection() relies on it to bring back at least one area.
    m_activeAreas->setRange(1, kRegionBudget);
    m_activeAreas->setValue(1);
    m_activeAreasUpper = new QLabel(m_activeAreasWidget);
    m_activeAreasUpper->setObjectName(QStringLiteral("activeAreasUpper"));
    QFont bold = m_activeAreasUpper->font();
    bold.setBold(true);
    m_activeAreasUpper->setFont(bold);
    m_activeAreasUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    countRow->addWidget(m_activeAreasLabel);
    countRow->addWidget(m_activeAreas);
    countRow->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    countRow->addWidget(m_activeAreasUpper);
    areaColumn->addWidget(m_activeAreasWidget);

    auto *table = new AreaTableView(left);
    table->setObjectName(QStringLiteral("areaSelector"));
    areaColumn->addWidget(table, 1);
    m_table = table;

    auto *regionColumn = new QVBoxLayout;
    regionColumn->setObjectName(QStringLiteral("regionLayout"));
    m_controlsLabel = new QLabel(left);
    m_controlsLabel->setObjectName(QStringLiteral("label_2"));
    m_controlsLabel->setFrameShape(QFrame::StyledPanel);
    m_controlsLabel->setAlignment(Qt::AlignCenter);
    regionColumn->addWidget(m_controlsLabel);
    auto *page = new AreaView(left);
    page->setObjectName(QStringLiteral("editionRegionControl"));
    page->setMinimumWidth(320);
    regionColumn->addWidget(page, 1);
    m_page = page;

    row->addLayout(areaColumn);
    row->addLayout(regionColumn, 1);
    leftLayout->addLayout(row, 10);

    m_inputGroupBox = new QGroupBox(left);
    m_inputGroupBox->setObjectName(QStringLiteral("AreaInputGroupBox"));
    auto *inputLayout = new QVBoxLayout(m_inputGroupBox);
    m_inputTable = new QTableWidget(m_inputGroupBox);
    m_inputTable->setObjectName(QStringLiteral("AreaInputTableWidget"));
    inputLayout->addWidget(m_inputTable);
    leftLayout->addWidget(m_inputGroupBox, 1);

    auto *plot = new PlotAreaForm(m_splitter);
    plot->setObjectName(QStringLiteral("plotView"));
    plot->setMinimumWidth(500);
    m_plot = plot;
    // Both are children of the splitter already; adding them again in this order settles the left
    // part at index 0 and the plot at index 1. The stretch factor below goes by that index and
    // gives extra width to the plot.
    m_splitter->addWidget(left);
    m_splitter->addWidget(plot);
    m_splitter->setStretchFactor(1, 1);
    retranslate();
}

void AreaEditionWidget::retranslate()
{
    m_areaLabel->setText(tr("Area"));
    m_activeAreasLabel->setText(tr("Areas"));
    m_controlsLabel->setText(tr("Controls"));
    m_inputGroupBox->setTitle(tr("Area Input Pattern"));
    m_activeAreas->setPrefix(QString());
    m_activeAreas->setSpecialValueText(QString());
    // The number shown in the label is noted along with the text, because showAreasMaximum()
    // compares with it and leaves the label alone while the two agree.
    m_shownMaximum = m_activeAreas->maximum();
    m_activeAreasUpper->setText(tr("Max: %1").arg(m_shownMaximum));
}

// isVisibleTo(window()) asks whether the widget would be visible if its window were, so a page in
// front binds at once even before the window opens, while one on a tab at the back waits. Several
// calls while hidden keep only the last area: after selecting rows 2, 3 and 4 the page is filled
// once, with row 4.
void AreaEditionWidget::showOnRegionsPage(const QSharedPointer<AreaObject> &area)
{
    if (!m_page)
        return;
    if (isVisibleTo(window())) {
        m_pageAreaPending = false;
        m_pendingPageArea.reset();
        m_page->setArea(area);
        m_page->resetSelection();
        return;
    }
    // Hidden in its window, the page's views wait for the area until the page is shown or asked
    // for; what showing binds in the area itself is bound now.
    m_pendingPageArea = area;
    // The flag stands beside the pointer because a null area can be waiting too; a null pointer
    // alone could not tell that from nothing waiting.
    m_pageAreaPending = true;
    if (area)
        AreaView::bindMutingRegions(*area);
}

// The waiting area is copied and the flag cleared before setArea(), so a call that comes back here
// while the page is being filled finds nothing waiting and does not bind a second time. Code that
// reads or changes the page's current region calls this first.
void AreaEditionWidget::bindPendingArea() const
{
    if (!m_pageAreaPending || !m_page)
        return;
    const QSharedPointer<AreaObject> area = m_pendingPageArea;
    m_pageAreaPending = false;
    m_pendingPageArea.reset();
    m_page->setArea(area);
    m_page->resetSelection();
}

void AreaEditionWidget::showEvent(QShowEvent *event)
{
    bindPendingArea();
    QWidget::showEvent(event);
}

void AreaEditionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // With -1 the next refreshAreaSelection() selects row 1 again rather than keeping the row
        // that was current.
        m_currentArea = -1;
        if (m_inputTable)
            updateInputPattern(m_patternArea);
    }
    QWidget::changeEvent(event);
}

void AreaEditionWidget::setUpPlot()
{
    if (!m_plot)
        return;
    PlotAreaForm *plot = m_plot;
    connect(plot, &PlotAreaForm::sensorRotationChanged, this, &AreaEditionWidget::sensorRotationChanged);
    connect(plot, &PlotAreaForm::sensorFlipped, this, &AreaEditionWidget::sensorFlipped);
    connect(plot, &PlotAreaForm::zoomLevelChanged, this, &AreaEditionWidget::zoomLevelChanged);
    connect(plot, &PlotAreaForm::plotMoved, this, &AreaEditionWidget::plotMoved);

    connect(plot, &PlotAreaForm::undoTriggered, this, &AreaEditionWidget::undo);
    connect(plot, &PlotAreaForm::redoTriggered, this, &AreaEditionWidget::redo);
    if (m_page) {
        AreaView *page = m_page;
        // The plot's copy, cut and paste act on the page's current region, so a waiting area is
        // bound first; without that they would work on the area the page showed before. With the
        // page as context object the connections end when it is destroyed.
        connect(plot, &PlotAreaForm::onRegionCopied, page, [this, page] {
            bindPendingArea();
            page->copyRegion();
        });
        connect(plot, &PlotAreaForm::onRegionCut, page, [this, page] {
            bindPendingArea();
            page->cutRegion();
        });
        connect(plot, &PlotAreaForm::onRegionPasted, page, [this, page] {
            bindPendingArea();
            page->pasteRegion();
        });
    }
    connect(plot, &PlotAreaForm::plotMouseMoved, this, &AreaEditionWidget::onPlotViewMouseMoved);
    connect(plot, qOverload<QPointF>(&PlotAreaForm::plotMouseClicked), this, &AreaEditionWidget::onPlotViewSelected);
    connect(plot, &PlotAreaForm::plotActive, &m_overlay, &MeasurementPlotWidget::setActive);

    plot->addItem(m_overlay.itemGroup());
    if (m_page) {
        m_page->setPlotter(plot);
        m_page->setAreaActionModel(m_actionMenu);
    }
    plot->centerView(QPointF(0, 0));
    m_overlay.clear();

    // Starting values for the time without a scanner; applySensorInformation() replaces these five
    // with those of the device.
    plot->setTotalSteps(1440);
    plot->setSensorMaxRange(30000);
    plot->setSensorOpening(270);
    plot->setAreaMaxRange(20000);
    plot->setAreaMinRange(270);
    plot->setZoomLevel(plot->zoomLevel());

    if (m_model) {
        // A rotation or flip made in the plot reaches the model straight from here, besides the
        // signals this widget passes on to the outside.
        connect(plot, &PlotAreaForm::sensorRotationChanged, m_model, &AreaTableModel::setRotationOffset);
        connect(plot, &PlotAreaForm::sensorFlipped, m_model, &AreaTableModel::setMirrored);
    }
}

// ----------------------------------------------------------------------- input pattern row

void AreaEditionWidget::setUpInputPattern()
{
    // A read-only display of one row. Its ten items are made here with placeholders, so that
    // updateInputPattern() as a rule only has to change their texts.
    QTableWidget *table = m_inputTable;
    table->setColumnCount(kPatternColumns);
    table->insertRow(0);
    table->setHorizontalHeaderLabels(inputPatternHeaders());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setAutoScroll(false);
    QHeaderView *horizontal = table->horizontalHeader();
    horizontal->setVisible(true);
    horizontal->setDefaultSectionSize(10);
    horizontal->setMinimumSectionSize(10);
    horizontal->setSectionResizeMode(QHeaderView::Fixed);
    horizontal->setDefaultAlignment(Qt::AlignCenter);
    QHeaderView *vertical = table->verticalHeader();
    vertical->setDefaultSectionSize(10);
    vertical->setMinimumSectionSize(20);
    vertical->setStretchLastSection(true);
    vertical->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < kPatternColumns; ++column) {
        auto *item = new QTableWidgetItem(QStringLiteral("--"));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(0, column, item);
    }
    // The row is measured once, as it is drawn below.
    horizontal->setStretchLastSection(true);
    updateInputPattern(m_patternArea);
}

// Mode 1 puts each input next to its inverse; the other order lists the five inputs first and the
// five inverses after them. updateInputPattern() fills the cells by position, with input i and its
// inverse at i and i + 5 in the second order, so the headers and that code have to change
// together.
QStringList AreaEditionWidget::inputPatternHeaders() const
{
    if (m_patternMode == 1)
        return {tr("A"), tr("A(Inv)"), tr("B"), tr("B(Inv)"), tr("C"), tr("C(Inv)"), tr("D"), tr("D(Inv)"), tr("E"), tr("E(Inv)")};
    return {tr("A"), tr("B"), tr("C"), tr("D"), tr("E"), tr("A(Inv)"), tr("B(Inv)"), tr("C(Inv)"), tr("D(Inv)"), tr("E(Inv)")};
}

// The mode is only stored; headers and cells take it up at the next updateInputPattern().
void AreaEditionWidget::setInputPatternMode(int mode)
{
    m_patternMode = mode;
}

void AreaEditionWidget::setInputPatternHidden(bool hidden)
{
    m_patternHidden = hidden;
    m_inputGroupBox->setHidden(hidden);
    if (!hidden)
        updateInputPattern(m_patternArea);
}

// Works out all ten texts first and touches the table only if patternShown() finds a difference.
// The area is remembered, so that a change of language or of the area count can draw the row again
// without a new selection. Row 0 and negative numbers match neither branch below and show ten
// placeholders.
void AreaEditionWidget::updateInputPattern(int area)
{
    QTableWidget *table = m_inputTable;
    m_patternArea = area;
    const QStringList headers = inputPatternHeaders();
    table->setHorizontalHeaderLabels(headers);
    QStringList cells;
    for (int column = 0; column < kPatternColumns; ++column)
        cells << QStringLiteral("--");
    const int areas = m_model ? m_model->rowCount() - 1 : 0;
    if (area > 0 && m_patternMode == 1) {
        const int lines = FixedInputTableData::inputLineCount(areas);
        int pattern = m_fixedInputs.fixedInputPattern(areas, area);
        const bool muting = m_model && m_model->isMutingEnabled();
        // With muting on, the columns from here to 7 keep their placeholder. Without dual
        // protection that leaves columns 0 to 3, 8 and 9 for bits; with it, columns 0, 1, 8 and 9.
        const int skipFrom = m_model && m_model->isDualProtectionEnabled() ? 2 : 4;
        int written = 0;
        for (int column = 0; column < kPatternColumns && written < lines; ++column) {
            // Inputs that muting takes keep no area bit.
            if (muting && column >= skipFrom && column < 8)
                continue;
            // The lowest bit goes to the first free column. A pattern of 5 over four lines,
            // without muting, fills columns 0 to 3 with 1, 0, 1, 0. A skipped column uses up no
            // bit, so the next free one goes on where the last stopped.
            cells[column] = QString::number(pattern & 1);
            pattern >>= 1;
            ++written;
        }
    } else if (area > 0) {
        // Takes the smallest number of bits that can tell the areas apart and writes area - 1 with
        // them, lowest bit first. With 5 areas that is 3 bits; area 3 gives 2, binary 010, so A,
        // B, C read 1, 0, 1 and their inverses 0, 1, 0, while D and E keep the placeholder. A
        // single area needs no bits, so the whole row stays blank.
        const int half = kPatternColumns / 2;
        int bits = 0;
        while (areas > 1 && (1 << bits) < areas)
            ++bits;
        for (int i = 0; i < half && i < bits; ++i) {
            const int bit = ((area - 1) >> i) & 1;
            cells[i] = bit == 0 ? QStringLiteral("1") : QStringLiteral("0");
            cells[i + half] = QString::number(bit);
        }
    }
    if (patternShown(headers, cells))
        return;
    for (int column = 0; column < kPatternColumns; ++column) {
        QTableWidgetItem *item = table->item(0, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(0, column, item);
        }
        item->setText(cells.at(column));
    }
    // Sizes every column by its content first; the loop below then fixes all but the last, which
    // takes the remaining width.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < kPatternColumns - 1; ++column)
        table->setColumnWidth(column, patternColumnWidth(headers.at(column)));
}

// A header of one character, such as "A", gets 40 pixels, and a longer one such as "A(Inv)" gets
// 60. The translated text is what counts. patternShown() compares with the same widths, so a width
// set any other way would have the row laid out again at every update.
int AreaEditionWidget::patternColumnWidth(const QString &header)
{
    return header.size() < 2 ? 40 : 60;
}

bool AreaEditionWidget::patternShown(const QStringList &headers, const QStringList &cells) const
{
    // The row already reads these texts at these widths: measuring every column again would only
    // set the same widths once more (the last column stretches over the rest either way).
    const QTableWidget *table = m_inputTable;
    if (!table->horizontalHeader()->stretchLastSection())
        return false;
    for (int column = 0; column < kPatternColumns; ++column) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(column);
        const QTableWidgetItem *item = table->item(0, column);
        if (!header || !item || header->text() != headers.at(column) || item->text() != cells.at(column))
            return false;
        // On the first call from setUpInputPattern() the headers and placeholders already match,
        // but the widths do not yet, so this test is what sends the row through its first layout.
        if (column < kPatternColumns - 1 && table->columnWidth(column) != patternColumnWidth(headers.at(column)))
            return false;
    }
    return true;
}

// ------------------------------------------------------------------------------ the scanner

void AreaEditionWidget::setSensor(SafetySensor *sensor)
{
    // A count of -1 stands for as many areas as the scanner allows.
    setSensor(sensor, -1);
}

// The same scanner again is not connected a second time, which would run each slot twice, but its
// information is applied again and the areas are reset with it. A null scanner ends the
// connections and leaves the model as it is.
void AreaEditionWidget::setSensor(SafetySensor *sensor, int areaCount)
{
    if (m_sensor != sensor) {
        if (m_sensor)
            disconnect(m_sensor, nullptr, this, nullptr);
        m_sensor = sensor;
        if (m_sensor) {
            connect(m_sensor, &KSensor::connected, this, [this] { setTeachingAvailable(true); });
            connect(m_sensor, &KSensor::disconnected, this, [this] { setTeachingAvailable(false); });
            connect(m_sensor, &SafetySensor::allAreasReady, this, [this] {
                if (m_model)
                    m_model->resetUndoState();
            });
        }
    }
    if (m_sensor)
        applySensorInformation(areaCount);
}

// Does nothing without a scanner, its information or a model. The ranges go into the model through
// resetAreas() before setAreaCount() makes the other rows, and the plot takes its limits from the
// same information at the end.
void AreaEditionWidget::applySensorInformation(int areaCount)
{
    PlxInformation *information = m_sensor ? m_sensor->plxInformation() : nullptr;
    if (!information || !m_model)
        return;
    {
        // resetAreas() ends by starting every history anew: no undo reaches what the new count
        // would record before.
        const AreaTableModel::SnapshotHold hold(m_model);
        m_model->setRegionCount(information->maxRegions());
    }
    // resetAreas() hands its number to setItemCount() and so counts rows, while setAreaCount()
    // counts areas and adds one for row 0: an areaCount of 4 gives 5 rows.
    resetAreas(1);
    setAreaCount(areaCount < 0 ? information->maxAreas() : areaCount);
    if (!m_model)
        return;
    m_model->setupReferenceArea(true);
    m_overlay.setMaxRange(information->maxRange());
    if (m_plot) {
        m_plot->setTotalSteps(information->totalSteps());
        m_plot->setSensorMaxRange(information->maxRange());
        m_plot->setSensorOpening(information->fieldOfView());
        m_plot->setAreaMaxRange(information->areaMaxRange());
        m_plot->setAreaMinRange(information->minRange());
    }
}

void AreaEditionWidget::measurementReady(SafetyLogData log)
{
    // The converter is set on a local copy for the overlay; the page receives the response as it
    // came in the log.
    MeasurementResponse scan = log.response;
    if (m_sensor)
        scan.setConverter(m_sensor->converter());
    m_overlay.PlotMeasurementResponse(scan);
    bindPendingArea();
    if (m_page)
        m_page->measurementReady(log.response);
}

// The position, radius and angle texts follow the raw mouse position, while the step is taken from
// fixPos. Without a scanner, or while its converter is not valid, the step reads -1.
void AreaEditionWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    if (!m_plot)
        return;
    const QPointF user = sceneToUser(rawPos);
    const QPair<double, double> polar = sceneToPolar(rawPos, true);
    int step = -1;
    if (m_sensor) {
        const Converter converter = m_sensor->converter();
        // QLineF measures angles counter-clockwise with the y axis of the scene pointing down, so
        // the subtraction turns the angle clockwise. For fixPos (0, 100) QLineF gives 270, and 90
        // goes to the converter.
        if (converter.isValid())
            step = converter.angleToStep(360.0 - QLineF(QPointF(0, 0), fixPos).angle());
    }
    m_plot->setXPositionText(tr("X : %1[mm]").arg(qRound(user.x())));
    m_plot->setYPositionText(tr("Y : %1[mm]").arg(qRound(user.y())));
    m_plot->setRadiusText(tr("Radius : %1[mm]").arg(qRound(polar.first)));
    m_plot->setAngleText(tr("Angle : %1[deg]").arg(roundToStep(polar.second, 0.25)));
    m_plot->setStepText(tr("Step : %1").arg(step));
}

void AreaEditionWidget::onPlotViewSelected(QPointF point)
{
    Q_UNUSED(point)
}

// ------------------------------------------------------------------------------ profile

void AreaEditionWidget::applyEditionModel(const QJsonObject &model)
{
    // The flag and the script text are only stored here; resolutionForAreaCount() uses them at the
    // next setAreaCount(). A profile without a "resolution" object leaves the flag false and the
    // script empty, and the resolution is then 0 for every count.
    const QJsonObject resolution = objectKey(model, "resolution");
    m_resolutionByScript = boolKey(resolution, "isCheck");
    const QJsonValue function = resolution.value(QLatin1String("function"));
    m_resolutionScript = function.isString() ? function.toString() : QString();

    if (m_page)
        m_page->setScanSkipCountVisible(boolKey(model, "scanSkipComboBoxVisible"));
    m_responseTimeWarningAllowed = boolKey(model, "masterSlaveResponceTimeWarningTextVisible");
    updateWarningText();
    if (m_page)
        m_page->setRegionAddButtonVisible(boolKey(model, "regionAddButtonVisible"));
    m_activeAreasWidget->setVisible(boolKey(model, "areaCountComboBoxVisible"));
    if (m_page) {
        m_page->setMinDetectionWidthModel(objectKey(model, "minimum_detection_width"));
        m_page->setRainFilterVisible(boolKey(model, "RainFilterVisible"));
    }

    // Set anew for each profile, so that a key missing from this one falls back to these values
    // and does not keep what the profile before had set. A value that is not a number counts as
    // missing. setLaserOffArea() reads the three fields later.
    m_laserOffOnDelay = 10;
    m_laserOffOffDelay = 4;
    m_laserOffMinDetection = 0;
    const QJsonObject laserOff = objectKey(model, "noLaserDefaultParams");
    const auto number = [&laserOff](const char *key, int &target) {
        const QJsonValue value = laserOff.value(QLatin1String(key));
        if (value.isDouble())
            target = value.toInt();
    };
    number("onDelay", m_laserOffOnDelay);
    number("offDelay", m_laserOffOffDelay);
    number("minDetection", m_laserOffMinDetection);
}

// -------------------------------------------------------------------------------- content

void AreaEditionWidget::setAllContent(const QString &content)
{
    // processEvents() further down lets other code run in the middle of a load, so this method can
    // be entered again before it has ended. One request can wait at a time, and a newer one
    // replaces it: if B and then C are asked for while A loads, C follows A and B is dropped.
    if (m_loading) {
        // A load started while the running one lets events run: it follows once that ends.
        m_pendingContent = content;
        m_hasPendingContent = true;
        return;
    }
    m_loading = true;
    QString next = content;
    for (;;) {
        // The events let through may delete this widget. Once self is null no member may be
        // touched, not even m_loading, so the method just returns.
        QPointer<AreaEditionWidget> self(this);
        QCoreApplication::processEvents();
        if (!self)
            return;
        {
            // The history is reset once both sides are read.
            const AreaTableModel::SnapshotHold hold(m_model);
            if (m_model)
                m_model->setLocalContent(next);
            QCoreApplication::processEvents();
            if (!self)
                return;
            if (m_model)
                m_model->setRemoteContent(next);
        }
        if (m_model)
            m_model->resetUndoState();
        if (!m_hasPendingContent)
            break;
        next = m_pendingContent;
        m_pendingContent.clear();
        m_hasPendingContent = false;
    }
    // Cleared before modelChanged() is called, which would otherwise only set its mark again and
    // not run the rules.
    m_loading = false;
    if (m_changedWhileLoading) {
        m_changedWhileLoading = false;
        modelChanged();
    }
}

// Entry i belongs to row i, counted from the reference area in row 0. Only as many rows are read
// as both sides have: with 5 rows and 3 texts, rows 0 to 2. An empty text leaves its row as it
// was.
void AreaEditionWidget::setAreaContents(const QStringList &contents)
{
    if (m_loading) {
        // A list that arrives during a load waits as one text, joined with the model's own table
        // separator, so that it can follow through setAllContent().
        m_pendingContent = contents.join(m_model ? m_model->tableSeparator() : QStringLiteral("\n\n"));
        m_hasPendingContent = true;
        return;
    }
    if (!m_model)
        return;
    m_loading = true;
    {
        // The history is reset once both copies of every row are read.
        const AreaTableModel::SnapshotHold hold(m_model);
        const int rows = qMin(m_model->rowCount(), contents.size());
        for (int row = 0; row < rows; ++row) {
            if (!contents.at(row).isEmpty())
                m_model->setItemLocalContent(row, contents.at(row));
        }
        m_model->resetCopyBuffer();
        for (int row = 0; row < rows; ++row) {
            if (!contents.at(row).isEmpty())
                m_model->setItemRemoteContent(row, contents.at(row));
        }
    }
    m_model->resetUndoState();
    m_loading = false;
    // m_loading has to be false by now, or setAllContent() would only queue the text once more.
    // The exchange empties the member and passes its former text on as a value of its own. A
    // change noted meanwhile stays marked and is dealt with at the end of that load.
    if (m_hasPendingContent) {
        m_hasPendingContent = false;
        setAllContent(std::exchange(m_pendingContent, QString()));
        return;
    }
    if (m_changedWhileLoading) {
        m_changedWhileLoading = false;
        modelChanged();
    }
}

// Raises the limits of the model as far as the given areas reach and lowers none of them. With
// limits of 20000 in general, 5300 for protection and 20000 for warning, areas whose protection
// reaches 6000 and whose warning reaches 21000 leave 21000, 6000 and 21000.
void AreaEditionWidget::raiseRangesFor(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!m_model)
        return;
    double protection = 0;
    double warning = 0;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        const int count = area->regionCount(AreaObject::AllRegions);
        for (int i = 0; i < count; ++i) {
            RegionObject *region = area->regionObjectAt(i);
            if (!region)
                continue;
            // A region reaches as far as its own maximum range or its farthest point, whichever is
            // more.
            double farthest = region->maxRange();
            for (const RegionPoint &point : region->points())
                farthest = qMax(farthest, double(point.distance));
            const int kind = region->zoneType();
            // Muting regions count with protection; each other kind, the reference included,
            // counts with warning.
            double &range = kind == RegionType::ProtectionRegion || kind == RegionType::MutingRegion ? protection : warning;
            range = qMax(range, farthest);
        }
    }
    // A range of 0 sets no limit.
    const double farthest = qMax(protection, warning);
    if (m_model->maxRange() > 0 && farthest > m_model->maxRange())
        m_model->setMaxRange(farthest);
    if (m_model->protectionRange() > 0 && protection > m_model->protectionRange())
        m_model->setProtectionRange(protection);
    if (m_warningRange > 0 && warning > m_warningRange) {
        m_warningRange = warning;
        m_model->setWarningRange(warning);
    }
}

// The index in the result is the row in the model, row 0 included, so an area the model does not
// have stays in the list as a null pointer and callers have to test for it.
QVector<QSharedPointer<AreaObject>> AreaEditionWidget::allAreas() const
{
    QVector<QSharedPointer<AreaObject>> areas;
    if (!m_model)
        return areas;
    const int rows = m_model->rowCount();
    areas.reserve(rows);
    for (int row = 0; row < rows; ++row)
        areas.append(m_model->localArea(row));
    return areas;
}

// Starts at row 1, so entry 0 is the comment of area 1. A missing area adds an empty text, which
// keeps the later entries at their positions.
QStringList AreaEditionWidget::areaComments() const
{
    QStringList comments;
    if (!m_model)
        return comments;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        comments.append(area ? area->comment() : QString());
    }
    return comments;
}

// The row number of the last area is also the number of areas, since row 0 is not counted: 5 rows
// give 4. Without a model it is -1.
int AreaEditionWidget::lastAreaRow() const
{
    return m_model ? m_model->rowCount() - 1 : -1;
}

int AreaEditionWidget::noLaserAreaNumber() const
{
    return m_model ? m_model->noLaserAreaNumber() : -1;
}

// Disabled areas and the no laser area may be invalid without failing the check. Row 0 is looked
// at too, so the reference area counts as soon as it is enabled. Without a model there is nothing
// to object to.
bool AreaEditionWidget::areasValid() const
{
    if (!m_model)
        return true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        if (area && area->isEnabled() && !area->isValid() && !area->isNoLaserArea())
            return false;
    }
    return true;
}

bool AreaEditionWidget::isAreaDirty() const
{
    return m_model && m_model->hasDirtyAreas();
}

bool AreaEditionWidget::hasScanSkipCount() const
{
    return m_model && m_model->hasScanSkipArea();
}

bool AreaEditionWidget::hasRainFilter() const
{
    return m_model && m_model->hasRainFilterArea();
}

// Without a model the answer is true with a width of -1; in that case the pointer may be null.
bool AreaEditionWidget::commonMinDetectionWidth(int *width) const
{
    if (!m_model) {
        if (width)
            *width = -1;
        return true;
    }
    return m_model->hasUniformMinDetectionWidth(width);
}

// ------------------------------------------------------------------------------- the plot

int AreaEditionWidget::zoomLevel() const
{
    return m_plot ? m_plot->zoomLevel() : 50;
}

double AreaEditionWidget::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : 0.0;
}

bool AreaEditionWidget::isSensorFlipped() const
{
    return m_plot && m_plot->isSensorFlipped();
}

// The plot's signals are blocked, so a level set from outside is not reported back through
// zoomLevelChanged as if the user had zoomed. setCenterPos() does the same for plotMoved.
void AreaEditionWidget::setZoomLevel(int value)
{
    if (!m_plot)
        return;
    const QSignalBlocker blocker(m_plot);
    m_plot->setZoomLevel(value);
}

void AreaEditionWidget::setCenterPos(QPointF pos)
{
    if (!m_plot)
        return;
    const QSignalBlocker blocker(m_plot);
    m_plot->setCenterPos(pos);
}

// The model is set directly as well as through the plot's signal, so it gets the value even if
// there is no plot or the plot reports no change. setSensorFlipped() works the same way.
void AreaEditionWidget::setSensorRotation(double value)
{
    if (m_plot)
        m_plot->setSensorRotation(value);
    if (m_model)
        m_model->setRotationOffset(value);
}

void AreaEditionWidget::setSensorFlipped(bool state)
{
    if (m_plot)
        m_plot->setSensorFlipped(state);
    if (m_model)
        m_model->setMirrored(state);
}

void AreaEditionWidget::setPlotEditable(bool value)
{
    if (!m_plot)
        return;
    m_plot->setAddPtEnabled(value);
    // Last, so that the operation is the one of the button the strip shows.
    m_plot->setAddButtonChecked(value);
}

void AreaEditionWidget::setTeachingAvailable(bool available)
{
    if (m_plot)
        m_plot->setTeachingAvailable(available);
}

void AreaEditionWidget::setEditingEnabled(bool enabled)
{
    if (m_plot)
        m_plot->setDrawFrameEnabled(enabled);
    if (m_page)
        m_page->setEnabled(enabled);
}

void AreaEditionWidget::setWarningRange(double range)
{
    if (m_plot)
        m_plot->setSensorMaxRange(int(range));
    // The plot shows all the scanner sees; a warning region reaches no farther than an area may,
    // as far as the areas added later, those read from a project and the scanner's own allow.
    const double areaRange = m_model ? m_model->maxRange() : 0.0;
    // A scanner range of 30000 with an area limit of 20000 gives warning regions 20000; with an
    // area limit of 0, which sets none, they get the full 30000. The result is also kept in
    // m_warningRange, which raiseRangesFor() compares with later.
    const double warning = areaRange > 0 && range > areaRange ? areaRange : range;
    m_warningRange = warning;
    if (m_model)
        holdModelChanges([this, warning] { m_model->setWarningRange(warning); });
}

void AreaEditionWidget::setProtectionRange(double range)
{
    if (m_model)
        holdModelChanges([this, range] { m_model->setProtectionRange(range); });
}

void AreaEditionWidget::setMinDetectionWidth(int value)
{
    if (m_model)
        holdModelChanges([this, value] { m_model->setMinDetectionWidth(value); });
}

void AreaEditionWidget::clearMeasurementPlot()
{
    m_overlay.clear();
}

// ----------------------------------------------------------------------------- area actions

QAction *AreaEditionWidget::undoAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::UndoAction) : nullptr;
}

QAction *AreaEditionWidget::redoAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::RedoAction) : nullptr;
}

QAction *AreaEditionWidget::copyAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::CopyAction) : nullptr;
}

QAction *AreaEditionWidget::cutAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::CutAction) : nullptr;
}

QAction *AreaEditionWidget::pasteAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::PasteAction) : nullptr;
}

QAction *AreaEditionWidget::deleteAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::DeleteAction) : nullptr;
}

QAction *AreaEditionWidget::deleteAllAction() const
{
    return m_actionMenu ? m_actionMenu->action(AreaActionMenu::DeleteAllAction) : nullptr;
}

// The methods below go through the menu's own action, so a call from code takes the same path as a
// click on it. A key for which the menu has no action does nothing.
void AreaEditionWidget::triggerAction(int key)
{
    if (!m_actionMenu)
        return;
    if (QAction *action = m_actionMenu->action(AreaActionMenu::AreaAction(key)))
        action->trigger();
}

void AreaEditionWidget::copyArea()
{
    triggerAction(AreaActionMenu::CopyAction);
}

void AreaEditionWidget::cutArea()
{
    triggerAction(AreaActionMenu::CutAction);
}

void AreaEditionWidget::pasteArea()
{
    triggerAction(AreaActionMenu::PasteAction);
}

void AreaEditionWidget::deleteArea()
{
    triggerAction(AreaActionMenu::DeleteAction);
}

void AreaEditionWidget::deleteAllArea()
{
    triggerAction(AreaActionMenu::DeleteAllAction);
}

// Ignored while the plot's teaching button is checked, whether the request comes from the plot or
// from a caller; redo() follows the same rule.
void AreaEditionWidget::undo()
{
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    triggerAction(AreaActionMenu::UndoAction);
}

void AreaEditionWidget::redo()
{
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    triggerAction(AreaActionMenu::RedoAction);
}

void AreaEditionWidget::setAreaActionsEnabled(bool enabled)
{
    if (m_actionMenu)
        m_actionMenu->setActionsEnabled(enabled);
    if (m_xmlMenu)
        m_xmlMenu->setEnabled(enabled);
    if (enabled) {
        // Switching the actions on does not by itself make the area editable: if the no laser area
        // is selected, the plot's draw frame and the page stay disabled, as areaSelected() leaves
        // them.
        const int current = m_table ? m_table->currentSelectedIndex() : -1;
        setEditingEnabled(noLaserAreaNumber() != current);
    } else {
        setEditingEnabled(false);
    }
}

void AreaEditionWidget::pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type, bool xy)
{
    if (!m_page)
        return;
    // The text goes into the area selected last, even if the page has not shown it yet; without
    // this call it would land in the one before.
    bindPendingArea();
    // The page is given 0 for reference and warning regions and 2 for the other types, protection
    // and muting among them.
    const int index = type == RegionType::ReferenceRegion || type == RegionType::WarningRegion ? 0 : 2;
    m_page->pasteContent(text, index, xy);
}

void AreaEditionWidget::pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type)
{
    pasteCsvContent(text, type, false);
}

// ------------------------------------------------------------------------- model pass-through

void AreaEditionWidget::setActiveArea(int count)
{
    // The box limits the number first, and the rows follow what it accepted: 200 asked for with a
    // maximum of 128 makes 128 areas. setValue() does not emit editingFinished, so setAreaCount()
    // is called here.
    m_activeAreas->setValue(count);
    setAreaCount(m_activeAreas->value());
}

void AreaEditionWidget::setChangeState(bool state)
{
    if (m_model)
        m_model->setChangeState(state);
}

void AreaEditionWidget::setScanSkipCount(int count)
{
    if (m_model)
        m_model->setScanSkipCount(count);
}

void AreaEditionWidget::setRainFilterEnable(bool isEnable)
{
    if (m_model)
        m_model->setIsRainFilter(isEnable);
}

void AreaEditionWidget::setMutingItemEnabled(int index, bool state)
{
    if (m_model)
        m_model->setMutingItemEnabled(index, state);
}

void AreaEditionWidget::setSlaveOutputsUsed(bool enabled)
{
    if (m_model)
        m_model->setMasterSlave_SlaveOutputsUsed(enabled);
}

void AreaEditionWidget::setRefMoniTolerance(int value)
{
    if (m_model)
        holdModelChanges([this, value] { m_model->setTolerance(value); });
}

void AreaEditionWidget::setRefMoniResponseTime(int value)
{
    if (m_model)
        holdModelChanges([this, value] { m_model->setReferenceResponseTime(value); });
}

void AreaEditionWidget::resetUndo()
{
    if (m_model)
        m_model->resetUndoState();
}

void AreaEditionWidget::resetCopy()
{
    if (m_model)
        m_model->resetCopy();
}

void AreaEditionWidget::cleanAreas()
{
    if (m_model)
        m_model->cleanAreas();
}

void AreaEditionWidget::setOnDelay(int delay)
{
    if (m_model)
        holdModelChanges([this, delay] { m_model->setOnDelay(delay); });
}

void AreaEditionWidget::setOffDelay(int delay)
{
    if (m_model)
        holdModelChanges([this, delay] { m_model->setOffDelay(delay); });
}

void AreaEditionWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // Both values are kept as well as passed on, because setUpXmlMenu() hands them to the menu it
    // makes. The model code also chooses between the fixed maximum and the shared budget the next
    // time updateRestRegions() and updateAreasMaximum() run.
    m_versionType = type;
    m_modelCode = model;
    if (m_xmlMenu)
        m_xmlMenu->setVersionType(type, model);
    if (m_model)
        m_model->setVersionType(type, model);
}

void AreaEditionWidget::setResolution(AreaTableItem::AreaResolutionType resolution)
{
    if (!m_model)
        return;
    // The value from before is compared with what the model holds afterwards, so setting the same
    // resolution again leaves the undo histories alone.
    const int before = m_model->resolution();
    m_model->setResolution(resolution);
    restartHistoriesIfGridChanged(before);
}

void AreaEditionWidget::restartHistoriesIfGridChanged(int resolution)
{
    // The step grid is the same for every area: no undo may take one area back to a grid the
    // other areas and the scanner no longer have, nor to a step count or factor of the old grid
    // beside the others of the new.
    if (m_model && m_model->resolution() != resolution)
        m_model->resetUndoState();
}

// ------------------------------------------------------------------------- selection

void AreaEditionWidget::areaSelected(int index)
{
    // An index past the last row is ignored, as the selection can still name a row that has just
    // gone. The page, the editing state and the pattern row then change together; the no laser
    // area is shown but not editable.
    if (!m_model || index >= m_model->rowCount())
        return;
    showOnRegionsPage(m_model->localArea(index));
    setEditingEnabled(index != noLaserAreaNumber());
    updateInputPattern(index);
}

// ------------------------------------------------------------------ count and region rules

void AreaEditionWidget::setAreaCount(int count)
{
    if (!m_model)
        return;
    // Noted before anything changes, so that the histories restart below only if the new count
    // really brought another resolution.
    const int resolution = m_model->resolution();
    holdModelChanges([this, count] {
        // Rows that come are made at the count's resolution; rows that go are not resampled first.
        if (count + 1 > m_model->rowCount()) {
            // Going from 4 to 8 areas, 5 rows become 9, so the resolution for 8 is set before the
            // four new rows are made. From 8 back to 4 the other branch drops rows 5 to 8 first
            // and converts only those that stay.
            m_model->setResolution(resolutionForAreaCount(count));
            m_model->setItemCount(count + 1);
        } else {
            m_model->setItemCount(count + 1);
            m_model->setResolution(resolutionForAreaCount(count));
        }
    });
    restartHistoriesIfGridChanged(resolution);
    // Called directly, because modelChanged() runs the rules only if the model announced a change
    // and no load is running. On an MZC the rules can lower the count, and this method is then
    // entered again with the smaller number.
    updateRestRegions();
    // The selection moved while the rows went, so the pattern row was drawn for the old count:
    // it follows the count now.
    if (m_inputTable)
        updateInputPattern(m_patternArea);
}

// The script receives the number of areas, without row 0. If the profile does not ask for a
// script, the resolution is 0 for every count.
int AreaEditionWidget::resolutionForAreaCount(int count) const
{
    if (!m_resolutionByScript)
        return 0;
    return FunctionExecutionSupport::instance()->callFunction(m_resolutionScript, count).toInt();
}

// Does nothing without a scanner, its information or a model. The field of view and the ranges are
// set before the row count, so rows made from here on find the new limits in place. beginUpdate()
// and endUpdate() bracket all of it, and the hold around them lets modelChanged() run at most
// once. The count is one of rows, row 0 included.
void AreaEditionWidget::resetAreas(int count)
{
    if (!m_sensor || !m_model)
        return;
    PlxInformation *information = m_sensor->plxInformation();
    if (!information)
        return;
    {
        // The selection's refresh below starts every history anew: no undo reaches what the
        // rows would record on the way.
        const AreaTableModel::SnapshotHold hold(m_model);
        holdModelChanges([this, information, count] {
            m_model->beginUpdate();
            m_model->setFieldOfView(m_sensor->areaRangePath());
            m_model->setMinRange(information->minRange());
            m_model->setMaxRange(information->areaMaxRange());
            // Each reset starts the protection range at this value, whatever the scanner;
            // raiseRangesFor() can lift it for areas that reach farther.
            m_model->setProtectionRange(5300.0);
            m_warningRange = information->areaMaxRange();
            m_model->setWarningRange(m_warningRange);
            m_model->setItemCount(count);
            m_model->endUpdate();
        });
    }
    if (m_table)
        m_table->setCurrentSelectedIndex(1);
    refreshAreaSelection();
}

// Starts the selection afresh: row 1 if none was current, an empty history and copy buffer, and
// the page and XML menu set to the model as it is now. Finally the count box and the rows are
// brought to the same number.
void AreaEditionWidget::refreshAreaSelection()
{
    if (!m_model)
        return;
    if (m_currentArea < 0 && m_table)
        m_table->setCurrentSelectedIndex(1);
    m_model->resetUndoState();
    m_model->resetCopy();
    m_currentArea = m_table ? m_table->currentSelectedIndex() : -1;
    showOnRegionsPage(m_model->localArea(m_currentArea));
    if (m_xmlMenu)
        m_xmlMenu->setAllAreas(m_model);
    updateAreasMaximum(m_model->isMutingEnabled(), false);
    if (m_model && m_model->rowCount() != m_activeAreas->value() + 1) {
        // With row 0 alone the difference is 0, which the box raises to its minimum of 1. Reading
        // the value back therefore makes two rows, so one area is there even after a reset to a
        // single row.
        m_activeAreas->setValue(m_model->rowCount() - 1);
        setAreaCount(m_activeAreas->value());
    }
}

// Applies the limits of each area, then works out what is left of the shared budget. Cutting
// regions may make the model announce a change and so run this method inside itself; the inner run
// finds that area within its limits, so this comes to an end.
void AreaEditionWidget::updateRestRegions()
{
    if (!m_model)
        return;
    // The highest protection count starts at 1 and the highest warning count at 0, so these are
    // the values when the areas have no enabled regions.
    m_mostProtections = 1;
    m_mostWarnings = 0;
    const bool muting = m_model->isMutingEnabled();
    int total = 0;
    // One entry for each area, row 1 at index 0. An empty model would give a size of -1, which
    // qMax() turns into 0.
    m_rowRegions.fill(0, qMax(0, m_model->rowCount() - 1));
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        if (!area)
            continue;
        // The enabled regions of each kind, in one pass.
        int protections = 0;
        int mutings = 0;
        int warnings = 0;
        for (const QSharedPointer<AbstractRegionObject> &region : *area) {
            if (!region || !region->isEnabled())
                continue;
            switch (region->zoneType()) {
            case RegionType::ProtectionRegion:
                ++protections;
                break;
            case RegionType::MutingRegion:
                ++mutings;
                break;
            case RegionType::WarningRegion:
                ++warnings;
                break;
            default:
                break;
            }
        }
        if (protections > kMaxProtectionRegions) {
            area->setRegionsCount(RegionType::ProtectionRegion, kMaxProtectionRegions);
            protections = kMaxProtectionRegions;
        }
        m_mostProtections = qMax(m_mostProtections, protections);
        // Compared after the protection regions were cut, so muting regions are measured against
        // the number that stays: 3 muting regions beside 2 protection regions become 2.
        if (muting && mutings > protections)
            area->setRegionsCount(RegionType::MutingRegion, protections);
        if (warnings > kMaxWarningRegions) {
            area->setRegionsCount(RegionType::WarningRegion, kMaxWarningRegions);
            warnings = kMaxWarningRegions;
        }
        m_mostWarnings = qMax(m_mostWarnings, warnings);
        // Read after the cuts, so the total holds what each area has now.
        const int regions = area->regionCount(AreaObject::AllRegions);
        // A cut above may have changed the rows: the counts then are not used (see below).
        if (row - 1 < m_rowRegions.size())
            m_rowRegions[row - 1] = regions;
        total += regions;
    }
    // On an MZC, 4 areas of 10 regions each leave 136 of 176. On the other models the page is told
    // the full budget, however many regions there are.
    m_restRegions = m_modelCode == SensorTypeInformation::MZC ? kRegionBudget - total : kRegionBudget;
    if (m_page)
        m_page->setRestRegions(m_restRegions);
    // The counts hold for this one call only. Other callers of updateAreasMaximum() come after
    // unknown changes and have it count from the model.
    m_rowRegionsFresh = true;
    updateAreasMaximum(muting, true);
    m_rowRegionsFresh = false;
}

// On models other than MZC the maximum is fixed. On an MZC the areas are walked to see how much of
// the budget they use, and the box gets the largest count that still fits. With update set and
// muting on, a count above that is lowered at once and rows are removed; without it, muting leaves
// the maximum as it was unless the walk overran the budget.
void AreaEditionWidget::updateAreasMaximum(bool muting, bool update)
{
    if (m_modelCode != SensorTypeInformation::MZC) {
        m_activeAreas->setMaximum(kMaxAreas);
        showAreasMaximum();
        return;
    }
    int value = m_activeAreas->value();
    const int maximum = m_activeAreas->maximum();
    const int rest = m_restRegions;

    // Walk the areas while their regions fit the shared budget.
    int used = 0;
    bool exceeded = false;
    int limit = 0;
    int cap = maximum;
    const int rows = m_model ? m_model->rowCount() : 0;
    const bool counted = m_rowRegionsFresh && m_rowRegions.size() == rows - 1;
    for (int row = 1; row < rows; ++row) {
        int regions = 0;
        if (counted) {
            regions = m_rowRegions.at(row - 1);
        } else {
            const QSharedPointer<AreaObject> area = m_model->localArea(row);
            regions = area ? area->regionCount(AreaObject::AllRegions) : 0;
        }
        used += regions;
        // Without muting the first region of each area is left out of the sum, so used holds only
        // the extra ones. Areas with 2, 3 and 1 regions give 1 + 2 + 0 = 3.
        if (!muting)
            used -= 1;
        if (used > kRegionBudget) {
            exceeded = true;
            // With muting and 50 regions in each area, row 4 brings the sum to 200: the limit
            // becomes 4 and the cap 3. With 44 in each, the first four rows use exactly 176, so
            // when row 5 overruns, the limit and the cap are both 4.
            limit = used - regions == kRegionBudget ? row - 1 : row;
            cap = row - 1;
            used = kRegionBudget;
            break;
        }
    }

    int target = 0;
    if (muting) {
        // Half the remaining regions, halves rounded up.
        const int half = rest >= 1 ? (rest + 1) / 2 : 0;
        if (cap < value)
            value = cap;
        // Allows one more area for each two regions left. With 10 areas of 10 regions, used is
        // 100, rest 76 and half 38, so the target is 10 - 38 - 100 + 176 = 48. An odd rest is
        // rounded against the new areas: 5 left allow 2 more.
        target = update ? value - half - used + kRegionBudget : cap;
        if (target < 0)
            target = cap;
        // The box is lowered before the rows, and setAreaCount() takes the value the box accepted.
        // That call runs the rules again, now with fewer areas.
        if (update && value > target) {
            m_activeAreas->setValue(target);
            setAreaCount(m_activeAreas->value());
            value = target;
        }
    } else {
        // Each area needs at least one region, so what the extra ones leave of the budget is the
        // number of areas. With 3 extra regions that is 173: the 3 areas with their 6 regions and
        // 170 more with one each make 176.
        target = kRegionBudget - used;
    }
    // If the walk overran the budget, the limit it found stands and the target is not used.
    if (!exceeded)
        limit = target;
    // A limit below the count or not above 0 leaves the maximum alone. QSpinBox would pull its
    // value down to a smaller maximum without emitting editingFinished, and the rows would not
    // follow; so the value is lowered first, together with the rows, and the maximum after it.
    if (limit > 0 && limit >= value) {
        if (value < m_activeAreas->value()) {
            m_activeAreas->setValue(value);
            setAreaCount(value);
        }
        m_activeAreas->setMaximum(limit);
    }
    showAreasMaximum();
}

// The label follows the spin box's maximum; the text is made again only when that changed
// (the rules run at every change of the model) or the language did.
void AreaEditionWidget::showAreasMaximum()
{
    const int maximum = m_activeAreas->maximum();
    if (maximum == m_shownMaximum)
        return;
    m_shownMaximum = maximum;
    m_activeAreasUpper->setText(tr("Max: %1").arg(maximum));
}

void AreaEditionWidget::updateAreasMaximum(bool muting)
{
    updateAreasMaximum(muting, false);
}

// The answer to each change the model announces. A running load is tested before a hold, so a hold
// that ends during a load only leaves the mark for the load to deal with.
void AreaEditionWidget::modelChanged()
{
    if (!m_model)
        return;
    if (m_loading) {
        // A load announces every area it reads: the rules run once when it has ended.
        m_changedWhileLoading = true;
        return;
    }
    if (m_modelChangesHeld > 0) {
        m_changedWhileHeld = true;
        return;
    }
    updateRestRegions();
    // Counts once more from the model, now without lowering the count, since the rules just run
    // may have removed regions or rows.
    updateAreasMaximum(m_model->isMutingEnabled(), false);
    const int rows = m_model->rowCount();
    // The box is written only if the number of rows differs from the one seen last, so an
    // unrelated change does not overwrite a number the user is typing. Its signals are blocked
    // because it only follows the model here.
    if (rows != m_areaCount + 1) {
        const QSignalBlocker blocker(m_activeAreas);
        m_activeAreas->setValue(rows - 1);
    }
    m_areaCount = rows - 1;
}

// Runs the change while modelChanged() only takes note, then runs the rules once if anything was
// announced: a setter that touches 20 areas costs one pass, not 20. The counter lets holds nest,
// and only the outermost one runs the rules. The change runs before this returns, so its captures
// may refer to the caller's locals.
void AreaEditionWidget::holdModelChanges(const std::function<void()> &change)
{
    ++m_modelChangesHeld;
    change();
    if (--m_modelChangesHeld == 0 && m_changedWhileHeld) {
        m_changedWhileHeld = false;
        modelChanged();
    }
}

void AreaEditionWidget::setMutingEnabled(bool value)
{
    if (m_model)
        m_model->setMutingEnabled(value);
    // The new value is passed in directly and the count may be lowered at once, because areas with
    // muting take more of the budget than those without.
    updateAreasMaximum(value, true);
}

void AreaEditionWidget::setReferenceMonitorEnabled(bool value)
{
    if (m_model)
        m_model->setEnabled(0, value);
    if (m_table)
        m_table->setItemVisible(0, value);
    // Enabling and showing row 0 is done at every call, but the background and the selection
    // change only when the state does. Repeating the same value therefore does not move the user
    // away from the row being edited.
    if (value == m_referenceMonitoring)
        return;
    m_referenceMonitoring = value;
    if (m_page) {
        // The page gets a plain pointer to the reference area and no share in its ownership, so
        // the area has to stay in the model while it serves as background.
        if (value && m_model)
            m_page->setBackgroundArea(m_model->localArea(0).data());
        else
            m_page->removeBackgroundArea();
    }
    if (m_table) {
        // Switching on selects the reference area itself; switching off hides row 0, so the
        // selection goes to the first area.
        m_table->setCurrentSelectedIndex(value ? 0 : 1);
        m_currentArea = m_table->currentSelectedIndex();
    }
}

void AreaEditionWidget::setMasterSlaveEnabled(bool enabled)
{
    m_masterSlaveEnabled = enabled;
    if (m_model)
        m_model->setMasterSlaveEnabled(enabled);
    updateWarningText();
}

void AreaEditionWidget::setCurrentDevice(int index)
{
    m_currentDevice = index;
    if (m_model)
        m_model->setMasterSlaveCurrentDevice(index);
    updateWarningText();
}

// The text shows only for device 0 with master/slave switched on, and then if either the profile
// allows it or the compatible mode is on. Each method that sets one of these four fields calls
// this afterwards; a new one has to do the same.
void AreaEditionWidget::updateWarningText()
{
    if (m_page)
        m_page->setWarningVisible((m_responseTimeWarningAllowed || m_compatibleMode) && m_masterSlaveEnabled
                                  && m_currentDevice == 0);
}

void AreaEditionWidget::setMSRVCompatibleModeEnabled(bool isEnable)
{
    // Switching on copies the delays of each area's first protection region to its warning
    // regions. Switching off does not bring the former delays back; it only passes the state on to
    // the page and the model.
    m_compatibleMode = isEnable;
    if (isEnable && m_model) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QSharedPointer<AreaObject> area = m_model->localArea(row);
            if (!area)
                continue;
            // The cast gives null for an area without a protection region. Such areas, and those
            // without warning regions, are left out before beginUpdate(), so no empty update is
            // opened for them.
            auto *protection = qobject_cast<RegionObject *>(area->findRegion(RegionType::ProtectionRegion, 0).data());
            const int warnings = area->regionCount(RegionType::WarningRegion);
            if (!protection || warnings <= 0)
                continue;
            // The delays taken over are one change of the area: one undo gives every warning
            // region back the delays it had, not a part of them, nor a value a delay passed on
            // its way to the one its list offers.
            area->beginUpdate();
            for (int i = 0; i < warnings; ++i) {
                const QSharedPointer<AbstractRegionObject> warning = area->findRegion(RegionType::WarningRegion, i);
                if (warning && warning->zoneType() == RegionType::WarningRegion) {
                    warning->setOnDelay(protection->onDelay());
                    warning->setOffDelay(protection->offDelay());
                }
            }
            area->endUpdate();
        }
    }
    if (m_page)
        m_page->setMSRVCompatibleModeEnabled(isEnable);
    if (m_model)
        m_model->setMasterSlave_RVCompatibleModeEnabled(isEnable);
    updateWarningText();
}

void AreaEditionWidget::setDualProtectionEnabled(bool value)
{
    if (m_model)
        m_model->setDualProtectionEnabled(value);
    // Runs the compatible mode again with the state it already has, so that under the new setting
    // the delays are copied once more if it is on, and the page and model are told again.
    setMSRVCompatibleModeEnabled(m_compatibleMode);
}

// Turns an area into the one without laser, or back. Making it so gives it the profile's delays
// and detection width, 10, 4 and 0 unless the profile says otherwise, empties its local content
// and disables it. Going back restores the default delays and width, not the regions that were
// deleted.
void AreaEditionWidget::setLaserOffArea(bool laserOff, int areaNumber)
{
    if (!m_model)
        return;
    int number = -1;
    if (laserOff) {
        m_model->setOnDelay(areaNumber, m_laserOffOnDelay);
        m_model->setOffDelay(areaNumber, m_laserOffOffDelay);
        m_model->setMinDetectionWidth(areaNumber, m_laserOffMinDetection);
        m_model->deleteLocalArea(areaNumber);
        number = areaNumber;
    } else if (m_model->noLaserAreaNumber() != -1) {
        // Asks for the number still stored from before, which is why the model gets the new one
        // only afterwards. If no area was without laser, the delays and width the user set are
        // left alone.
        m_model->resetDefaultOnOffDelay(areaNumber);
        m_model->resetDefaultMinDetection(areaNumber);
    }
    m_model->setNoLaserAreaNumber(number);
    m_model->setEnabled(areaNumber, !laserOff);
    if (m_plot)
        m_plot->setDrawFrameEnabled(!laserOff);
    if (m_page)
        m_page->setEnabled(!laserOff);
}

void AreaEditionWidget::setUpXmlMenu()
{
    // The menu is made after the first setup, so it is given the model, version type and model
    // code as they stand; later changes reach it through setVersionType() and
    // refreshAreaSelection().
    m_xmlMenu = new AreaSelectorActionMenu(this);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("xmlToolBar"));
    bar->setIconSize(QSize(32, 32));
    bar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ImportAction));
    bar->addAction(m_xmlMenu->action(AreaSelectorActionMenu::ExportAction));
    // Position 1 lies just below the heading label, above the area tool bar and the table.
    if (auto *column = findChild<QVBoxLayout *>(QStringLiteral("areaLayout")))
        column->insertWidget(1, bar);
    m_xmlMenu->setEnabled(true);
    m_xmlMenu->setAllAreas(m_model);
    m_xmlMenu->setVersionType(m_versionType, SensorTypeInformation::SensorModel(m_modelCode));

    // The menu only reports how an import or export went; the messages and the transfer of
    // imported areas into the model are left to AreaXmlMessages. Whether a scanner is connected is
    // asked when the message is shown, not when the connection is made.
    AreaSelectorActionMenu *menu = m_xmlMenu;
    connect(menu, &AreaSelectorActionMenu::currentAreasUnsupported, this,
            [this](XmlFileHandler::AreaUnsupportErrors errors) {
                AreaXmlMessages::showUnsupported(this, errors, m_sensor && m_sensor->isConnected());
            });
    connect(menu, &AreaSelectorActionMenu::xmlFileImportErrors, this,
            [this](XmlFileHandler::ImportFailErrors errors) { AreaXmlMessages::showImportErrors(this, errors); });
    connect(menu, &AreaSelectorActionMenu::allAreasChanged, this,
            [this](const QVector<QSharedPointer<AreaObject>> &areas) { AreaXmlMessages::transferAreas(m_model, areas); });
    connect(menu, &AreaSelectorActionMenu::xmlFileExportFailed, this, [this] { AreaXmlMessages::showExportFailed(this); });
    connect(menu, &AreaSelectorActionMenu::xmlFileImported, this, [this] { AreaXmlMessages::showImported(this); });
    connect(menu, &AreaSelectorActionMenu::xmlFileImportFailed, this, [this] { AreaXmlMessages::showImportFailed(this); });
    connect(menu, &AreaSelectorActionMenu::xmlFileNotFound, this, [this] { AreaXmlMessages::showNotFound(this); });
}
