/*
 * Builds a page for reviewing a scanner's areas one by one: a strip of areas with back and next
 * buttons, a settings table, a legend and a plot. Selecting an area in the strip leads to
 * updateArea, which draws the area, fills the table and marks the row as shown; isAllAreasVerified
 * reads those marks and resetConfirmation clears them. Scanner values, area texts, muting flags
 * and a laser-off area number may arrive while the page is hidden, and then wait in pending
 * members. applyScannerTable moves them into the table model in a fixed order, so code that
 * depends on the rows calls it first.
 */
#include "report/pages/areareportwidget.h"

#include "areas/canvas/plotareaform.h"
#include "areas/regions/areaview.h"
#include "areas/table/areaitemdelegate.h"
#include "areas/table/areatableview.h"
#include "model/areas/areaobject.h"
#include "model/areas/areatablemodel.h"
#include "model/areas/inverterproxymodel.h"
#include "model/definitions/pluginsmanager.h"
#include "model/definitions/sharedhelpers.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/regions/regionobject.h"
#include "model/regions/regiontype.h"
#include "report/tables/reporttableview.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Zoom level the plot starts with when the settings hold no confirmZoomLevel.
constexpr int AreaPageDefaultZoom = 50;
// The largest size Qt allows a widget, (1 << 24) - 1, so using it as a maximum height lifts the
// limit.
constexpr int AreaPageUnlimitedHeight = 16777215;
constexpr int AreaCommentLineLength = 15;
// The minimum detection widths of the scanner's width indexes, in mm.
constexpr int AreaPageDetectionWidths[] = {30, 50, 70, 150, 40};
// Five entries, so indexes 0 to 4 have a width; widthText checks against this count before it
// reads the table.
constexpr int AreaPageWidthCount = int(sizeof(AreaPageDetectionWidths) / sizeof(AreaPageDetectionWidths[0]));
// The width index whose maximum protection distance bounds every area of the page.
constexpr int AreaPageWidestIndex = 2;
// Width of the swatches, in pixels.
constexpr int AreaLegendSwatchSize = 20;
// The left column: room for two back-button widths (100 pixels each, less 1) and 219 pixels.
constexpr int AreaPageButtonWidth = 100;
// Comes to 2 * 99 + 219 = 417 pixels, which the constructor sets as the column's maximum width.
constexpr int AreaPageLeftColumnWidth = 2 * (AreaPageButtonWidth - 1) + 219;

// The report table gives its title column the height of one line; titles here run over two,
// so rows are as high as their titles too.
class TitleLinesDelegate : public QStyledItemDelegate
{
    // Lays the text out line by line in the given font and adds up the line heights, rounded up to
    // whole pixels.
    static int laidOutHeight(const QFont &font, QString text)
    {
        // QTextLayout breaks at the line separator, not at a newline character, so without this a
        // title of two lines would be measured as one.
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, font);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Wider than a title gets, so lines end at the separators and not by wrapping.
            line.setLineWidth(1.0e6);
            height += line.height();
        }
        layout.endLayout();
        return qCeil(height);
    }

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Raises the hint for the title column alone and never lowers it; cells in other columns keep
    // the height the base class gives them.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() == 0) {
            // The lines as the style lays them out: a Japanese or Chinese line is taller than a
            // Latin one, its glyphs coming from a font of their own. The table's grid takes one
            // pixel of the row.
            const int margin = 2 * (QApplication::style()->pixelMetric(QStyle::PM_FocusFrameVMargin) + 1);
            // With a focus frame margin of 1 pixel, margin is 2 * (1 + 1) = 4, so a title 40
            // pixels high asks for 40 + 4 + 1 = 45.
            hint.setHeight(qMax(hint.height(), laidOutHeight(option.font, index.data().toString()) + margin + 1));
        }
        return hint;
    }
};

} // namespace

AreaReportWidget::AreaReportWidget(QWidget *parent)
    : QWidget(parent)
{
    m_delegate = new AreaItemDelegate(this);
    m_areaTable = new AreaTableModel(this);
    // Serves until setReferenceMonitor hands over another one, so that showReferenceArea and
    // resetConfirmation have a setting to read.
    m_referenceMonitor = new ReferenceMonitorSetting(this, false, 100, ReferenceMonitorSetting::OneSecond, false);

    m_plot = new PlotAreaForm(this);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *leftColumn = new QWidget(this);
    auto *left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    // Besides the strip's layout this creates m_areaTableView and both buttons, which the rest of
    // the constructor needs.
    left->addWidget(buildStrip(), 0);

    auto *scroll = new QScrollArea(leftColumn);
    scroll->setWidgetResizable(true);
    auto *scrolled = new QWidget(scroll);
    auto *scrolledLayout = new QVBoxLayout(scrolled);
    scrolledLayout->setContentsMargins(0, 0, 0, 0);
    scrolledLayout->setSpacing(0);
    m_mutingWarning = new QLabel(scrolled);
    m_mutingWarning->setObjectName(QStringLiteral("mutingWarning"));
    m_mutingWarning->setMargin(5);
    m_mutingWarning->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    m_mutingWarning->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_settingsTable = new ReportTableView(scrolled);
    m_settingsTable->setWordWrap(true);
    m_settingsTable->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    m_settingsTable->setFrameShape(QFrame::NoFrame);
    m_settingsTable->setMaximumHeight(AreaPageUnlimitedHeight);
    // A view does not take ownership of its delegate, so the table is also made its parent and
    // deletes it.
    m_settingsTable->setItemDelegate(new TitleLinesDelegate(m_settingsTable));
    scrolledLayout->addWidget(m_mutingWarning);
    scrolledLayout->addWidget(m_settingsTable);
    scroll->setWidget(scrolled);
    // The stretch of 1 gives the scroll area the height that the strip above and the legend below
    // leave over.
    left->addWidget(scroll, 1);

    m_legend = new QStackedWidget(leftColumn);
    // The order of the pages matters: legendIndex returns 0 for the legend with one warning and 1
    // for the one with two.
    m_legend->addWidget(buildLegendPage(false));
    m_legend->addWidget(buildLegendPage(true));
    m_legend->setCurrentIndex(1);
    // The labels were created without text, so this has to follow both calls of buildLegendPage.
    retranslateLegend();
    left->addWidget(m_legend, 0);

    // The column takes the room it may have; the plot the rest.
    QSizePolicy columnPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    columnPolicy.setHorizontalStretch(1);
    leftColumn->setSizePolicy(columnPolicy);
    outer->addWidget(leftColumn, 0);
    outer->addWidget(m_plot, 0);

    m_proxy = new InverterProxyModel(this);
    m_proxy->setSourceModel(m_areaTable);
    m_areaTableView->setItemDelegate(m_delegate);
    m_areaTableView->setModel(m_proxy);

    m_areaTable->updateRegionFactory();
    m_areaTable->deleteLocalAreas();
    m_areaTable->setMaxUndoSize(0);
    m_areaTable->resetUndoState();

    // The area view only draws the selected area and the reference area into the plot.
    m_areaView = new AreaView(this);
    m_areaView->setEnabled(false);
    m_areaView->hide();
    m_areaView->setPlotter(m_plot);

    m_plot->hideSensorPosturePanel();
    m_plot->hideMousePositionGroup();
    m_plot->hideDrawFrame();
    m_plot->centerView(QPointF(0, 0));
    m_plot->setMinimumWidth(400);
    // Opened by the application's organization and name, so both must be set before the page is
    // built or the stored zoom level is not found.
    const QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    m_plot->setZoomLevel(settings.value(QStringLiteral("confirmZoomLevel"), AreaPageDefaultZoom).toInt());

    // Connected only after the model is in place, so selection changes during the setup above do
    // not reach updateArea.
    connect(m_areaTableView.data(), &AreaTableView::currentSelectionChanged, this, &AreaReportWidget::updateArea);
    // The table holds translated titles as plain text, so the selected area is shown anew in the
    // new language. Without a selection the index is negative and there is nothing to redo.
    connect(this, &AreaReportWidget::languageChanged, this, [this] {
        if (m_areaTableView && m_areaTableView->currentSelectedIndex() >= 0) {
            updateArea(m_areaTableView->currentSelectedIndex());
            updateMutingWarning();
        }
    });
    // Slots run in the order of their connection, so the buttons are set after updateArea has
    // shown the area.
    connect(m_areaTableView.data(), &AreaTableView::currentSelectionChanged, this, &AreaReportWidget::updateButtons);
    // resetConfirmation changes which areas are enabled, so the buttons are compared again even if
    // the selected index stayed the same.
    connect(this, &AreaReportWidget::selectReset, this, [this] {
        if (m_areaTableView)
            updateButtons(m_areaTableView->currentSelectedIndex());
    });
    // Kept apart from the language handler above because the legend needs its new texts even while
    // no area is selected.
    connect(this, &AreaReportWidget::languageChanged, this, &AreaReportWidget::retranslateLegend);

    leftColumn->setMaximumWidth(AreaPageLeftColumnWidth);
}

AreaReportWidget::~AreaReportWidget()
{
    // The strip and the buttons outlive this part of the page; they must not call back into it.
    if (m_areaTableView)
        m_areaTableView->disconnect(this);
    if (m_backButton)
        m_backButton->disconnect(this);
    if (m_nextButton)
        m_nextButton->disconnect(this);
    // Drops the connections the page has to itself, those of languageChanged and selectReset,
    // before its members go.
    disconnect(this, nullptr, this, nullptr);
    // The area view takes its drawings off the plot while the plot is still there.
    delete m_areaView;
}

// Puts the back button, the strip and the next button in one row. The strip is created first
// because the buttons take over its maximum height.
QWidget *AreaReportWidget::buildStrip()
{
    auto *strip = new QWidget(this);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_areaTableView = new AreaTableView(strip);
    m_areaTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto makeButton = [&](Qt::ArrowType arrow, const QString &name) {
        auto *button = new QToolButton(strip);
        button->setObjectName(name);
        // A button held down repeats its click after 300 ms and then every 100 ms, so the user can
        // run through the areas; each repeat moves the selection by one.
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(300);
        button->setAutoRepeatInterval(100);
        button->setAutoRaise(true);
        button->setArrowType(arrow);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(56, 100);
        button->setMaximumHeight(m_areaTableView->maximumHeight());
        return button;
    };
    m_backButton = makeButton(Qt::LeftArrow, QStringLiteral("backButton"));
    m_nextButton = makeButton(Qt::RightArrow, QStringLiteral("nextButton"));
    row->addWidget(m_backButton, 0);
    row->addWidget(m_areaTableView, 1);
    row->addWidget(m_nextButton, 0);
    connect(m_backButton.data(), &QToolButton::clicked, this, &AreaReportWidget::backButtonClicked);
    connect(m_nextButton.data(), &QToolButton::clicked, this, &AreaReportWidget::nextButtonClicked);
    return strip;
}

// The label has no parent yet: the caller must add it to the layout of a widget, which then owns
// it.
QLabel *AreaReportWidget::legendSwatch(const QColor &colour)
{
    auto *swatch = new QLabel;
    swatch->setFrameShape(QFrame::Box);
    swatch->setLineWidth(1);
    swatch->setMaximumSize(AreaLegendSwatchSize, AreaLegendSwatchSize);
    QPixmap fill(AreaLegendSwatchSize, AreaLegendSwatchSize);
    fill.fill(colour);
    swatch->setPixmap(fill);
    return swatch;
}

// Builds one page of the legend and notes its labels with their kind in m_legendLabels, from which
// retranslateLegend sets the texts. The page has no parent until the stacked widget takes it.
QWidget *AreaReportWidget::buildLegendPage(bool twoWarnings)
{
    auto *page = new QFrame;
    page->setObjectName(twoWarnings ? QStringLiteral("legendTwoWarnings") : QStringLiteral("legendOneWarning"));
    page->setFrameShape(QFrame::Panel);
    page->setFrameShadow(QFrame::Plain);
    page->setLineWidth(1);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    // A pair of swatch and label takes two grid columns: pair 0 lies in columns 0 and 1, pair 1 in
    // columns 2 and 3.
    auto addEntry = [&](int row, int pair, const QColor &colour, LegendText text) {
        auto *label = new QLabel(page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(legendSwatch(colour), row, 2 * pair);
        grid->addWidget(label, row, 2 * pair + 1);
        m_legendLabels.append(qMakePair(label, text));
    };
    addEntry(0, 0, protectionAreaColor(), ProtectionText);
    addEntry(0, 1, mutingAreaColor(), MutingText);
    if (twoWarnings) {
        addEntry(1, 0, warning1AreaColor(), Warning1Text);
        // The colour that marks the only warning on the other page marks the second warning here;
        // the first has a colour of its own.
        addEntry(1, 1, warningAreaColor(), Warning2Text);
        addEntry(1, 2, referenceAreaColor(), ReferenceText);
    } else {
        addEntry(1, 0, warningAreaColor(), WarningText);
        addEntry(1, 1, referenceAreaColor(), ReferenceText);
    }
    return page;
}

// Sets the labels of both pages, the hidden one included, so changing the page later needs no
// further translation.
void AreaReportWidget::retranslateLegend()
{
    for (const auto &entry : qAsConst(m_legendLabels)) {
        QString text;
        switch (entry.second) {
        case ProtectionText:
            text = tr("Protection");
            break;
        case MutingText:
            text = tr("Muting");
            break;
        case WarningText:
            text = tr("Warning");
            break;
        case ReferenceText:
            text = tr("Reference area");
            break;
        case Warning1Text:
            // Composed from the translated word and a digit, as in "Warning 1", so the numbered
            // labels need no translations of their own.
            text = QStringLiteral("%1 %2").arg(tr("Warning"), QStringLiteral("1"));
            break;
        case Warning2Text:
            text = QStringLiteral("%1 %2").arg(tr("Warning"), QStringLiteral("2"));
            break;
        }
        entry.first->setText(text);
    }
}

PlotAreaForm *AreaReportWidget::plot() const
{
    return m_plot;
}

// Loads what is still waiting before handing out the view, so that a caller does not meet rows of
// an earlier scanner. applyScannerTable is const so that getters like this one can call it.
AreaTableView *AreaReportWidget::areaTableView() const
{
    applyScannerTable();
    return m_areaTableView;
}

AreaTableModel *AreaReportWidget::areaTableModel() const
{
    applyScannerTable();
    return m_areaTable;
}

ReportTableView *AreaReportWidget::settingsTable() const
{
    return m_settingsTable;
}

QLabel *AreaReportWidget::mutingWarning() const
{
    return m_mutingWarning;
}

QStackedWidget *AreaReportWidget::legend() const
{
    return m_legend;
}

QToolButton *AreaReportWidget::backButton() const
{
    return m_backButton;
}

QToolButton *AreaReportWidget::nextButton() const
{
    return m_nextButton;
}

AreaView *AreaReportWidget::areaView() const
{
    return m_areaView;
}

void AreaReportWidget::changeEvent(QEvent *event)
{
    // The base class handles the event first; a language change is then passed on as
    // languageChanged, which renews the shown area and the legend.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

// Settings handed over by the hosts

void AreaReportWidget::applyProfile(const QJsonObject &profile)
{
    auto flag = [&profile](const char *key) {
        const QJsonValue value = profile.value(QLatin1String(key));
        return value.isBool() && value.toBool();
    };
    // The flags are read while an area's rows are being filled in, so a new profile shows from the
    // next updateArea on.
    isWarningResponseVisible = flag("isWarningResponseVisible");
    isScanSkipCountVisible = flag("isScanSkipCountVisible");
    isMinDetectionWidthVisible = flag("isMinDetectionWidthVisible");
    isReferenceSettingToArea = flag("isReferenceSettingToArea");
    RainFilterVisible = flag("RainFilterVisible");
}

// Empties the page for another type of scanner. Values still waiting are used up first, so they
// cannot bring rows back later; the table stays empty until a scanner, areas or a count are handed
// over.
void AreaReportWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    // The rows go below: the table takes the scanner's ranges without them.
    applyScannerTable(TableRows::None);
    m_versionType = type;
    m_sensorModel = model;
    // The rows go: nothing of them may stay drawn.
    m_areaView->removeBackgroundArea();
    m_areaView->setArea(QSharedPointer<AreaObject>());
    m_areaTable->setItemCount(0);
    m_areaTable->updateRegionFactory();
    m_areaTable->setVersionType(type, model);
}

// Copies the switches and keeps no pointer, so the settings may be deleted after the call, as
// settingsCall does. Null entries are skipped and later ones move up: on, null, off gives the
// flags on, off. The table takes the flags only with applyMutingItems.
void AreaReportWidget::setMutingSettings(QList<MutingSetting *> mutings)
{
    m_mutingFlags.clear();
    for (const MutingSetting *muting : qAsConst(mutings)) {
        if (muting)
            m_mutingFlags.append(muting->enabled());
    }
}

void AreaReportWidget::applyMutingItems()
{
    if (m_pendingAreas) {
        // These flags belong to the areas still waiting, so they are stored with them and set once
        // those areas are loaded. A second call before that replaces them.
        m_pendingAreas->mutingFlags = m_mutingFlags;
        return;
    }
    applyScannerTable();
    applyMutingFlags(m_mutingFlags);
}

void AreaReportWidget::applyMutingFlags(const QVector<bool> &flags) const
{
    // The page reviews the areas as they were handed over, and a write sends each region
    // switched on or off as its area holds it. A muting item switched on runs the area's rules
    // for which regions are on, which would show a region the area holds switched off (the
    // reference area's reference region, say) switched on at the first review only: the rows
    // take the items, and every region gets its own switch back.
    QVector<QVector<bool>> switches;
    const int rows = m_areaTable->rowCount();
    switches.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QVector<bool> regions;
        if (const QSharedPointer<AreaObject> area = m_areaTable->localArea(row)) {
            regions.reserve(area->size());
            for (int position = 0; position < area->size(); ++position) {
                const RegionObject *region = area->regionObjectAt(position);
                regions.append(region && region->isEnabled());
            }
        }
        // Appended for a row without an area too, as an empty list, so that switches.at(row) below
        // still belongs to the same row.
        switches.append(regions);
    }
    // The flags and the restored switches fall into one update, which ends only after the regions
    // have their own switches back.
    m_areaTable->beginUpdate();
    for (int index = 0; index < flags.size(); ++index)
        m_areaTable->setMutingItemEnabled(index, flags.at(index));
    for (int row = 0; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = m_areaTable->localArea(row);
        if (!area)
            continue;
        const QVector<bool> &regions = switches.at(row);
        // The second bound covers an area that now has more regions than were noted above; the
        // extra ones keep their state.
        for (int position = 0; position < area->size() && position < regions.size(); ++position) {
            RegionObject *region = area->regionObjectAt(position);
            if (region && region->isEnabled() != regions.at(position))
                region->setEnabled(regions.at(position));
        }
    }
    m_areaTable->endUpdate();
}

// Keeps the pointer, not a copy, and does not delete the monitor held before. Null is accepted:
// showReferenceArea then takes the region's own values, and resetConfirmation treats monitoring as
// off.
void AreaReportWidget::setReferenceMonitor(ReferenceMonitorSetting *referenceSetting)
{
    m_referenceMonitor = referenceSetting;
}

void AreaReportWidget::setEncoderInput(bool value)
{
    m_encoderInput = value;
}

void AreaReportWidget::setEncoderPatterns(QVector<EncoderPatternSetting> patterns)
{
    if (patterns != m_encoderPatterns)
        m_encoderPatterns = patterns;
}

// The number goes to where its rows are: to the areas still waiting, else to the scanner still
// waiting, else straight into the table. A null setting leaves the number as it was in all three
// cases.
void AreaReportWidget::setLaserOffModeSetting(const LaserOffModeSetting *laserOffSetting)
{
    if (m_pendingAreas) {
        if (laserOffSetting)
            m_pendingAreas->noLaserAreaNumber = laserOffSetting->areaId();
        return;
    }
    if (m_pendingScanner) {
        // The table still waits for its scanner: the number follows the scanner's rows.
        if (laserOffSetting)
            m_pendingNoLaserAreaNumber = laserOffSetting->areaId();
        return;
    }
    applyScannerTable();
    if (!laserOffSetting)
        return;
    m_areaTable->setNoLaserAreaNumber(laserOffSetting->areaId());
}

// Passes the areas on as texts, so the page keeps no pointer to the caller's objects.
void AreaReportWidget::setAllAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    setAreaTexts(AreaObject::contents(areas));
}

void AreaReportWidget::setAreaTexts(const QStringList &texts)
{
    // Follows the model that PluginsManager reports at this moment. setAreasContent, the other way
    // to hand over areas, leaves the legend page as it is.
    m_legend->setCurrentIndex(legendIndex());
    takeAreas(texts.size(), texts);
}

// Copies what the page needs out of the settings and returns a function that hands it to a view
// later, when the settings may be gone. The reference monitor is not copied but held by a
// QPointer, so the view is given null if it has been deleted by then.
std::function<void(AreaReportWidget *)> AreaReportWidget::settingsCall(const SafetyData::SafetySensorSettings &settings)
{
    QVector<bool> flags;
    for (const MutingSetting *muting : settings.mutingSettings()) {
        if (muting)
            flags.append(muting->enabled());
    }
    const QPointer<ReferenceMonitorSetting> reference(settings.referenceMonitorSetting());
    // Without an encoder setting the view is told that the input is off and gets an empty list of
    // patterns.
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    const bool encoderInput = encoder && encoder->enabled();
    const QVector<EncoderPatternSetting> patterns = encoder ? encoder->patterns() : QVector<EncoderPatternSetting>();
    const LaserOffModeSetting *laserOffSetting = settings.laserOffModeSetting();
    // Stays empty when there is no laser-off setting, which the returned function tells apart from
    // a setting that is switched off.
    const std::optional<std::pair<bool, int>> laserOff = laserOffSetting
        ? std::make_optional(std::make_pair(laserOffSetting->enabled(), laserOffSetting->areaNumber()))
        : std::nullopt;
    return [flags, reference, encoderInput, patterns, laserOff](AreaReportWidget *view) {
        QList<MutingSetting *> mutings;
        // Owns the temporary settings until the function returns; setMutingSettings copies their
        // flags, so they need not live longer.
        std::vector<std::unique_ptr<MutingSetting>> held;
        for (bool enabled : flags) {
            held.push_back(std::make_unique<MutingSetting>(nullptr, enabled));
            mutings.append(held.back().get());
        }
        view->setMutingSettings(mutings);
        view->setReferenceMonitor(reference);
        view->setEncoderInput(encoderInput);
        view->setEncoderPatterns(patterns);
        if (!laserOff) {
            view->setLaserOffModeSetting(nullptr);
            return;
        }
        // A local object is enough: the view reads its area id during the call and does not keep
        // the pointer.
        const LaserOffModeSetting kept(nullptr, laserOff->first, laserOff->second, false);
        view->setLaserOffModeSetting(&kept);
    };
}

// Joins the texts into one string with two newlines after each, also after a missing one, so that
// it still takes up its place: "a", none, "b" gives "a\n\n\n\nb\n\n".
QString AreaReportWidget::areasContent(const std::vector<std::optional<QString>> &contents)
{
    QString content;
    for (const std::optional<QString> &text : contents) {
        if (text)
            content += *text;
        content += QStringLiteral("\n\n");
    }
    return content;
}

// Page 0, with a single warning, is for the MZC; other models get page 1 with two warnings.
int AreaReportWidget::legendIndex()
{
    return PluginsManager::instance()->model() == SensorTypeInformation::MZC ? 0 : 1;
}

void AreaReportWidget::setAreasContent(int count, const QString &content)
{
    takeAreas(count, content);
}

void AreaReportWidget::takeAreas(int count, const AreaTexts &texts)
{
    if (isVisible()) {
        applyScannerTable();
        loadAreas(count, texts);
        return;
    }
    // The page waits hidden: the table reads the areas when it is first needed. A table read
    // again keeps something of what it held, so areas still waiting are read first.
    applyScannerTable();
    // The two empty members are filled by applyMutingItems and setLaserOffModeSetting while the
    // areas wait. If they stay empty, applyScannerTable makes no such change after loading.
    m_pendingAreas = PendingAreas{count, texts, {}, {}};
}

void AreaReportWidget::loadAreas(int count, const AreaTexts &texts) const
{
    m_areaTable->setItemCount(count);
    m_areaTable->setupReferenceArea(false);
    // setAreaTexts hands over a list with one text per area, setAreasContent a single string for
    // all areas.
    if (const QStringList *list = std::get_if<QStringList>(&texts))
        m_areaTable->setLocalContents(*list);
    else
        m_areaTable->setLocalContent(std::get<QString>(texts));
    m_areaTable->resetUndoState();
}

// Unlike setAreasContent this sets neither the row count nor the reference area, and it reads the
// text at once even while the page is hidden.
void AreaReportWidget::setContent(QString content)
{
    applyScannerTable();
    m_areaTable->setLocalContent(content);
    m_areaTable->resetUndoState();
}

// A null sensor, or one without information, leaves the previous scanner's values in force. Only
// values are taken from the sensor; the page does not keep it.
void AreaReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    const PlxInformation *information = sensor->plxInformation();
    if (!information)
        return;
    setScanner(ScannerTableValues::of(*information));
}

// Keeps the scanner's values for the table and gives the plot its ranges. For example, if a
// scanner with 8 areas and a laser-off number are waiting and one with 16 areas arrives, the first
// is applied with its number beforehand. One with 8 areas or fewer just replaces it, and the
// number goes to the new rows.
void AreaReportWidget::setScanner(const ScannerTableValues &scanner)
{
    // Areas still waiting were handed over under the scanner before: they are read with it. A
    // laser-off area number waiting marks that scanner's rows: rows a larger scanner adds later
    // go without it.
    if (m_pendingAreas
        || (m_pendingNoLaserAreaNumber && m_pendingScanner && scanner.areas > m_pendingScanner->areas))
        applyScannerTable();
    // Replaces a scanner still waiting, so a hidden page that is given several in a row usually
    // builds its table only for the last.
    m_pendingScanner = scanner;
    if (isVisible())
        applyScannerTable();
    // The plot does not wait: it takes the new ranges even while the page is hidden and the table
    // still has the old ones.
    m_plot->setSensorMaxRange(scanner.maxRange);
    m_plot->setSensorOpening(scanner.fieldOfView);
    m_plot->setAreaMaxRange(scanner.areaMaxRange);
    m_plot->setAreaMinRange(scanner.minRange);
}

// Applies what is waiting in this order: the scanner, the laser-off number for its rows, the
// areas, their muting flags and their own laser-off number. With nothing waiting it does nothing,
// so it can be called before any access to the rows.
void AreaReportWidget::applyScannerTable(TableRows rows) const
{
    if (m_pendingScanner)
        applyScanner(rows);
    if (m_pendingNoLaserAreaNumber) {
        const int number = *m_pendingNoLaserAreaNumber;
        m_pendingNoLaserAreaNumber.reset();
        m_areaTable->setNoLaserAreaNumber(number);
    }
    if (!m_pendingAreas)
        return;
    // Copied and cleared before the table is touched, like the number above and the scanner in
    // applyScanner: if a change in the table leads back here, nothing is found waiting and nothing
    // is applied twice.
    const PendingAreas areas = *m_pendingAreas;
    m_pendingAreas.reset();
    loadAreas(areas.count, areas.texts);
    // The flags and the number concern the areas just loaded; set any earlier, they would meet the
    // rows from before.
    if (areas.mutingFlags)
        applyMutingFlags(*areas.mutingFlags);
    if (areas.noLaserAreaNumber)
        m_areaTable->setNoLaserAreaNumber(*areas.noLaserAreaNumber);
}

// Needs a scanner waiting, as the optional is read without a check; applyScannerTable tests it
// beforehand.
void AreaReportWidget::applyScanner(TableRows rows) const
{
    const ScannerTableValues scanner = *m_pendingScanner;
    m_pendingScanner.reset();
    // setVersionType asks for no rows here, because it removes them right afterwards and needs
    // only the ranges.
    m_areaTable->setItemCount(rows == TableRows::Scanner ? scanner.areas : 0);
    m_areaTable->setRegionCount(scanner.regions);
    m_areaTable->beginUpdate();
    m_areaTable->setFieldOfView(SafetySensor::areaRangePath(scanner.areaMaxRange, scanner.minRange, scanner.fieldOfView));
    m_areaTable->setMinRange(scanner.minRange);
    m_areaTable->setMaxRange(scanner.areaMaxRange);
    // Protection regions are bounded by the distance that belongs to one detection width, warning
    // regions by the scanner's whole area range.
    m_areaTable->setProtectionRange(maxProtectionDistanceMm(AreaPageWidestIndex));
    m_areaTable->setWarningRange(scanner.areaMaxRange);
    m_areaTable->setupReferenceArea(false);
    m_areaTable->endUpdate();
}

void AreaReportWidget::showEvent(QShowEvent *event)
{
    // What arrived while the page was hidden is loaded before the base class handles the event, so
    // the page appears with its rows in place.
    applyScannerTable();
    QWidget::showEvent(event);
}

// The plot and the table get the same rotation together, so that the drawing and the areas agree;
// this does not wait for the page to be shown.
void AreaReportWidget::setSensorRotation(double rotation)
{
    m_plot->setSensorRotation(rotation);
    m_areaTable->setRotationOffset(rotation);
}

void AreaReportWidget::setSensorFlipped(bool state)
{
    m_plot->setSensorFlipped(state);
    m_areaTable->setMirrored(state);
}

void AreaReportWidget::setZoomLevel(int level)
{
    m_plot->setZoomLevel(level);
}

void AreaReportWidget::setCenterPos(QPointF pos)
{
    m_plot->setCenterPos(pos);
}

void AreaReportWidget::setAreaCount(int count)
{
    // Areas still waiting are loaded first, as loading them later would put their own count in
    // place of this one.
    applyScannerTable();
    // Below 1 even row 0 goes, which resetConfirmation uses as the reference area, so its drawing
    // in the background must go as well.
    if (count < 1)
        m_areaView->removeBackgroundArea();
    m_areaTable->setItemCount(count);
}

// Showing an area

void AreaReportWidget::updateArea(int index)
{
    // Shows one area in the strip, the plot and the settings table. An index outside the rows,
    // such as -1 for no selection, ends the call before anything is drawn or marked.
    applyScannerTable();
    if (index < 0 || index >= m_areaTable->rowCount())
        return;
    const QSharedPointer<AreaObject> area = m_areaTable->localArea(index);
    if (area) {
        // After a click in the strip this index is already selected; resetConfirmation may pass
        // another one, which the strip has to follow.
        m_areaTableView->setCurrentSelectedIndex(index);
        m_areaView->setArea(area);
        m_settingsTable->resizeColumnsToContents();
        m_settingsTable->clear();
        if (area->isReferenceArea())
            showReferenceArea(*area);
        else
            showNormalArea(index, *area);
    }
    // The rows wrap anew in the resized columns: the table takes their height again.
    m_settingsTable->resetHeight();
    m_settingsTable->setMaximumHeight(AreaPageUnlimitedHeight);
    // Marks the row as shown, whether or not it holds an area. isAllAreasVerified waits for this
    // mark on enabled, valid areas.
    m_areaTable->setForceValid(index, true);
}

void AreaReportWidget::showReferenceArea(const AreaObject &area)
{
    const RegionObject *region = area.findRegionObject(RegionType::ReferenceRegion, 0);
    if (region) {
        // The region's own values count when the profile asks for them or when there is no monitor
        // to read; otherwise the monitor's values are shown.
        const bool fromRegion = isReferenceSettingToArea || !m_referenceMonitor;
        const int tolerance = fromRegion ? region->tolerance() : m_referenceMonitor->tolerance();
        const int responseTime = fromRegion ? region->responseTime() : int(m_referenceMonitor->responseTime());
        // Stays empty for a response time other than the two below; the row is added all the same.
        QString responseText;
        if (responseTime == ReferenceMonitorSetting::OneSecond)
            responseText = tr("1 sec");
        else if (responseTime == ReferenceMonitorSetting::ActiveResponseTime)
            responseText = tr("Off response time");
        m_settingsTable->keyAppend(0, tr("Tolerance"), QStringLiteral("%1 [mm]").arg(tolerance));
        m_settingsTable->keyAppend(1, tr("Response time"), responseText);
    }
    // With a count of 0 updateMutingWarning finds nothing to list, which hides a warning left over
    // from the area shown before.
    m_protectionCount = 0;
    updateMutingWarning();
}

void AreaReportWidget::showNormalArea(int index, const AreaObject &area)
{
    // Numbers the rows without gaps: a row that is left out uses no key. The first protection row
    // gets key 3 with the scan skip count shown and key 2 without it.
    int key = 0;
    m_settingsTable->keyAppend(key++, tr("Area number"), QString::number(index));
    m_settingsTable->keyAppend(key++, tr("Area comment"), wrappedComment(area.comment()));
    if (isScanSkipCountVisible)
        m_settingsTable->keyAppend(key++, tr("Scan skip count"), QString::number(area.scanSkipCount()));

    const int protections = area.regionCount(RegionType::ProtectionRegion);
    for (int id = 0; id < protections; ++id) {
        const RegionObject *region = area.findRegionObject(RegionType::ProtectionRegion, id);
        if (!region)
            continue;
        // Region ids start at 0, titles at 1: id 0 is shown as "Protection1". The titles run over
        // two lines, for which TitleLinesDelegate makes the room.
        const QString number = QString::number(id + 1);
        if (RainFilterVisible) {
            m_settingsTable->keyAppend(key++,
                                       QStringLiteral("%1%2\n  %3").arg(tr("Protection"), number, tr("Rain filter")),
                                       region->isRainFilterEnabled() ? tr("Enabled") : tr("Disabled"));
        }
        if (isMinDetectionWidthVisible) {
            m_settingsTable->keyAppend(
                key++, QStringLiteral("%1%2\n  %3").arg(tr("Protection"), number, tr("Min detection width")),
                widthText(region->minDetectionWidth(), region->isRainFilterEnabled()));
        }
        m_settingsTable->keyAppend(key++,
                                   QStringLiteral("%1%2\n  %3[ms]").arg(tr("Protection"), number, tr("Response time")),
                                   responseTimeText(*region));
    }
    if (isWarningResponseVisible) {
        const int warnings = area.regionCount(RegionType::WarningRegion);
        for (int id = 0; id < warnings; ++id) {
            const RegionObject *region = area.findRegionObject(RegionType::WarningRegion, id);
            if (!region)
                continue;
            m_settingsTable->keyAppend(
                key++,
                QStringLiteral("%1%2\n  %3[ms]").arg(tr("Warning"), QString::number(id + 1), tr("Response time")),
                responseTimeText(*region));
        }
    }
    m_settingsTable->resizeColumnsToContents();
    // Kept in a member because a language change also calls updateMutingWarning, with no area at
    // hand.
    m_protectionCount = protections;
    updateMutingWarning();
}

QString AreaReportWidget::wrappedComment(const QString &comment)
{
    // Lines of at most AreaCommentLineLength characters, broken at the last blank that lets a
    // line keep its words whole; a longer run without a blank (a long word, Japanese text) is cut.
    QStringList lines;
    int start = 0;
    // "Entrance door left side" has 23 characters: the last blank up to position 15 is at 13, so
    // the first line is "Entrance door". The 9 characters from position 14 on fit, and "left side"
    // becomes the last line.
    while (comment.size() - start > AreaCommentLineLength) {
        // The search begins one past the 15th character, so a line of exactly 15 characters
        // followed by a blank stays whole.
        const int blank = comment.lastIndexOf(QLatin1Char(' '), start + AreaCommentLineLength);
        // A blank at the very start of the line does not count, as breaking there would give an
        // empty line.
        if (blank > start) {
            lines << comment.mid(start, blank - start);
            start = blank + 1;
        } else {
            // Nothing is dropped at a cut, unlike the blank at a break: 20 characters without a
            // blank give lines of 15 and 5.
            lines << comment.mid(start, AreaCommentLineLength);
            start += AreaCommentLineLength;
        }
    }
    // An empty comment still gives one empty line, while nothing is added when the last break used
    // up a blank at the end of the text.
    if (start < comment.size() || lines.isEmpty())
        lines << comment.mid(start);
    return lines.join(QLatin1Char('\n'));
}

QString AreaReportWidget::widthText(int index, bool rainFilter)
{
    // Indexes outside the table show what the region model enforces for them.
    const QString width = index >= 0 && index < AreaPageWidthCount ? QStringLiteral("%1 [mm]").arg(AreaPageDetectionWidths[index])
                                                           : QString();
    // The limit comes in millimetres and is shown in metres with one decimal: 3500 becomes "3.5".
    // For index 1 the cell then reads "50 [mm]" with the distance on a second line.
    const double metres = RegionObject::maxRangeForMinDetectionWidth(index, rainFilter) / 1000.0;
    return width + QStringLiteral("\n ") + tr("Max protection distance")
        + QStringLiteral(": %1 [m]").arg(QString::number(metres, 'f', 1));
}

int AreaReportWidget::delayMilliseconds(int scans) const
{
    // A region without delay parameters reads a negative count: it has no time to show. The
    // MZC's 20 ms belong to every count, the shortest (0) included, as its region editor and the
    // PDF report give them.
    if (scans < 0)
        return 0;
    // A scan counts 30 ms: 3 scans give 90 ms, or 110 ms on an MZC.
    return 30 * scans + (m_sensorModel == SensorTypeInformation::MZC ? 20 : 0);
}

QString AreaReportWidget::responseTimeText(const RegionObject &region) const
{
    // Delays of 2 and 4 scans give "ON: 60" and "OFF: 120" on two lines, with no MZC set. All four
    // texts go in by one arg call, so a percent sign in a translation is not taken for a
    // placeholder.
    return QStringLiteral("%1: %2\n %3: %4")
        .arg(tr("ON"), QString::number(delayMilliseconds(region.onDelay())), tr("OFF"),
             QString::number(delayMilliseconds(region.offDelay())));
}

// Muting warning, navigation and verification

void AreaReportWidget::updateMutingWarning()
{
    // Collects the shown area's protection regions whose muting item is switched off. Regions
    // without an item are left out: the flags on, off with three protections give index 1 only.
    QList<int> unmuted;
    for (int index = 0; index < m_protectionCount; ++index) {
        if (index < m_mutingFlags.size() && !m_mutingFlags.at(index))
            unmuted << index;
    }
    // When no item at all is on, muting is not in use and there is nothing to warn about.
    const bool anyMuting = m_mutingFlags.contains(true);
    if (!anyMuting || unmuted.isEmpty()) {
        m_mutingWarning->hide();
        return;
    }
    m_mutingWarning->setText(
        QStringLiteral(" %0: %1%2").arg(tr("Not used muting"), tr("Protection"), numberRangesText(unmuted, 1)));
    m_mutingWarning->show();
}

void AreaReportWidget::updateButtons(int index)
{
    applyScannerTable();
    // Compared with the enabled areas, not with the first and last row: without reference
    // monitoring row 0 is switched off, and going back has to stop at a later row.
    m_backButton->setEnabled(index != m_areaTable->firstEnabledAreaIndex());
    m_nextButton->setEnabled(index != m_areaTable->lastEnabledAreaIndex());
}

void AreaReportWidget::nextButtonClicked()
{
    applyScannerTable();
    // There is no range check, as updateButtons disables the button at the last enabled area. The
    // page follows through the strip's currentSelectionChanged, to which updateArea and
    // updateButtons are connected.
    m_areaTableView->setCurrentSelectedIndex(m_areaTableView->currentSelectedIndex() + 1);
}

void AreaReportWidget::backButtonClicked()
{
    applyScannerTable();
    m_areaTableView->setCurrentSelectedIndex(m_areaTableView->currentSelectedIndex() - 1);
}

// True once every enabled and valid area carries the mark that updateArea sets. Rows that are
// missing, disabled or invalid do not hold it up, and a table without rows counts as verified.
bool AreaReportWidget::isAllAreasVerified() const
{
    applyScannerTable();
    for (int row = 0; row < m_areaTable->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_areaTable->localArea(row);
        if (area && area->isEnabled() && area->isValid() && !m_areaTable->isForceValid(row))
            return false;
    }
    return true;
}

// Starts the review over: it decides whether the reference area takes part, clears the marks and
// shows the first enabled area.
void AreaReportWidget::resetConfirmation()
{
    applyScannerTable();
    const bool monitoring = m_referenceMonitor && m_referenceMonitor->enabled();
    // Row 0 is the reference area; it is enabled and visible in the strip only while the monitor
    // is switched on.
    m_areaTable->setEnabled(0, monitoring);
    m_areaTableView->setItemVisible(0, monitoring);
    const QSharedPointer<AreaObject> reference = m_areaTable->localArea(0);
    // The view gets a bare pointer to an area the model holds, so the background has to be removed
    // before that row goes, as setVersionType does.
    if (monitoring && reference)
        m_areaView->setBackgroundArea(reference.data());
    else
        m_areaView->removeBackgroundArea();
    m_areaTableView->setCurrentSelectedIndex(monitoring ? 0 : 1);
    // Follows the selection above, because selecting an area can mark its row through updateArea.
    for (int row = 0; row < m_areaTable->rowCount(); ++row)
        m_areaTable->setForceValid(row, false);
    // Called directly, since the selection may not have changed; the first area is thereby marked
    // as shown again at once.
    updateArea(m_areaTable->firstEnabledAreaIndex());
    // Sent last, when the enabled areas and the selection are settled, because updateButtons
    // depends on both.
    emit selectReset();
}
