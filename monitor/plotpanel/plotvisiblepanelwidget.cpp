/*
 * Keeps the rows of a layer panel in step with the configuration and passes their switches on:
 * zone rows act on the area view, detection rows and the range row on the plot. setupPanel builds
 * the fixed frame, updateRows then adds, renames, shows or hides the numbered rows, and
 * applyVisibility pushes the switch states to view and plot. Rows are created once per index and
 * only hidden when not needed, so their switches outlive a change of configuration. The detection
 * colours are held here by index, loaded on construction and saved on destruction.
 */
#include "monitor/plotpanel/plotvisiblepanelwidget.h"

#include "areas/overlays/measurementplotwidget.h"
#include "areas/regions/areaview.h"
#include "files/common/settingsfile.h"
#include "model/definitions/pluginsmanager.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "monitor/plotpanel/plotvisiblepaneloncewidget.h"


#include <QGroupBox>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Takes the colour by value, so the caller's is unchanged; alpha runs from 0 (clear) to 1
// (opaque).
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Writes each colour as #AARRGGBB, so alpha is kept. An invalid colour still takes up an entry,
// because the position in the list is the row index.
QStringList colorNames(const QVector<QColor> &colors)
{
    QStringList names;
    names.reserve(colors.size());
    for (const QColor &color : colors)
        names.append(color.isValid() ? color.name(QColor::HexArgb) : QString());
    return names;
}

// The way back from colorNames. A name Qt cannot read gives an invalid colour in its place, so the
// colours after it keep their index.
QVector<QColor> colorsFromNames(const QStringList &names)
{
    QVector<QColor> colors;
    colors.reserve(names.size());
    for (const QString &name : names) {
        QColor color;
        color.setNamedColor(name);
        colors.append(color);
    }
    return colors;
}

// Zone rows only show or hide; detection rows pick their colour too.
constexpr int ZoneRowMode = 0;
constexpr int DetectionRowMode = PlotVisiblePanelOnceWidget::ColorChangeable;

} // namespace

const QColor PlotVisiblePanelWidget::protectionZoneColor = withAlpha(Qt::red, 0.5);
const QColor PlotVisiblePanelWidget::firstWarningZoneColor = withAlpha(QColor(255, 170, 0), 0.5);
const QColor PlotVisiblePanelWidget::warningZoneColor = withAlpha(Qt::yellow, 0.5);
const QColor PlotVisiblePanelWidget::referenceColor = withAlpha(Qt::green, 0.5);
const QColor PlotVisiblePanelWidget::rangeColor = withAlpha(Qt::blue, 0.25);
const QColor PlotVisiblePanelWidget::defaultProtectionDetectionColor = QColor(Qt::red);
const QColor PlotVisiblePanelWidget::defaultWarningDetectionColor = QColor(QStringLiteral("#aa00ff"));

PlotVisiblePanelWidget::PlotVisiblePanelWidget(QObject *parent)
    : QObject(parent)
{
    // Loaded before any row exists; the row updates then add defaults only for indexes the saved
    // lists do not reach.
    loadDetectionColors();
}

PlotVisiblePanelWidget::~PlotVisiblePanelWidget()
{
    // The colours live in this object and not in the rows, so they can be saved even when the
    // panel is already gone.
    saveDetectionColors();
    // The rows, containers and groups are children of the panel widget, which the page's dock
    // may already have taken with it.
    delete m_panel.data();
}

// May be called again: the panel is then kept and only the area view and the plot are exchanged.
// The row connections read both members when they fire, so they act on the new ones without being
// reconnected. The new ones learn the present switch states through applyVisibility.
void PlotVisiblePanelWidget::setupPanel(QWidget *parent, QPointer<AreaView> areaView, MeasurementPlotWidget *plot)
{
    m_areaView = areaView;
    m_plot = plot;
    if (m_panel)
        return;

    m_panel = new QWidget(parent);
    m_panel->setObjectName(QStringLiteral("plotVisiblePanel"));
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(5, 5, 5, 5);

    m_zoneGroup = new QGroupBox(m_panel);
    m_zoneGroup->setObjectName(QStringLiteral("zoneGroup"));
    auto *zoneLayout = new QVBoxLayout(m_zoneGroup);
    zoneLayout->setContentsMargins(5, 5, 5, 5);
    // Protection and warning rows each get a container of their own, so a protection row added
    // later still stands above the warning rows.
    m_protectionZoneContainer = new QWidget(m_zoneGroup);
    m_protectionZoneContainer->setObjectName(QStringLiteral("protectionZoneContainer"));
    new QVBoxLayout(m_protectionZoneContainer);
    m_protectionZoneContainer->layout()->setContentsMargins(0, 0, 0, 0);
    zoneLayout->addWidget(m_protectionZoneContainer);
    m_warningZoneContainer = new QWidget(m_zoneGroup);
    m_warningZoneContainer->setObjectName(QStringLiteral("warningZoneContainer"));
    new QVBoxLayout(m_warningZoneContainer);
    m_warningZoneContainer->layout()->setContentsMargins(0, 0, 0, 0);
    zoneLayout->addWidget(m_warningZoneContainer);

    m_referenceRow = new PlotVisiblePanelOnceWidget(m_zoneGroup, true);
    m_referenceRow->setObjectName(QStringLiteral("referenceRow"));
    zoneLayout->addWidget(m_referenceRow);
    // Connected after the row has set its starting state, so the view hears of later changes only;
    // applyVisibility brings it the starting state.
    connect(m_referenceRow, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this](bool checked) {
        if (m_areaView)
            m_areaView->setBackgroundAreaVisible(checked);
    });
    m_rangeRow = new PlotVisiblePanelOnceWidget(m_zoneGroup, true);
    m_rangeRow->setObjectName(QStringLiteral("rangeRow"));
    zoneLayout->addWidget(m_rangeRow);
    connect(m_rangeRow, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this](bool checked) {
        if (m_plot)
            m_plot->setRangesVisible(checked);
    });
    panelLayout->addWidget(m_zoneGroup);

    m_detectionGroup = new QGroupBox(m_panel);
    m_detectionGroup->setObjectName(QStringLiteral("detectionGroup"));
    auto *detectionLayout = new QVBoxLayout(m_detectionGroup);
    detectionLayout->setContentsMargins(5, 5, 5, 5);
    m_protectionDetectionContainer = new QWidget(m_detectionGroup);
    m_protectionDetectionContainer->setObjectName(QStringLiteral("protectionDetectionContainer"));
    new QVBoxLayout(m_protectionDetectionContainer);
    m_protectionDetectionContainer->layout()->setContentsMargins(0, 0, 0, 0);
    detectionLayout->addWidget(m_protectionDetectionContainer);
    m_warningDetectionContainer = new QWidget(m_detectionGroup);
    m_warningDetectionContainer->setObjectName(QStringLiteral("warningDetectionContainer"));
    new QVBoxLayout(m_warningDetectionContainer);
    m_warningDetectionContainer->layout()->setContentsMargins(0, 0, 0, 0);
    detectionLayout->addWidget(m_warningDetectionContainer);
    // The flag may have been set by setVisibleFlags before this group existed.
    m_detectionGroup->setVisible(m_detectionGroupVisible);
    panelLayout->addWidget(m_detectionGroup);

    // Takes up the spare height, so that the groups stay at the top.
    panelLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The protection and warning rows come with the first configuration (updateRows).
    retranslateFixedParts();
}

// Adds the row at the end of the container's layout. Rows are made in rising index order, so they
// also stand in that order. The container must already have its layout.
PlotVisiblePanelOnceWidget *PlotVisiblePanelWidget::newRow(QWidget *container, bool visible)
{
    auto *row = new PlotVisiblePanelOnceWidget(container, visible);
    container->layout()->addWidget(row);
    return row;
}

// Derives the row counts from the configuration and brings the rows into line: one protection and
// two warning rows, or two and none with dual protection. Missing settings give the first case.
// The counts are set even without a panel, and the settings are kept so that retranslatePanel and
// setVisibleFlags can run the update again.
void PlotVisiblePanelWidget::updateRows(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
    m_protectionCount = 1;
    m_warningCount = 2;
    if (settings && settings->auxiliarySetting() && settings->auxiliarySetting()->dualProtectionEnabled()) {
        m_protectionCount = 2;
        m_warningCount = 0;
    }
    if (!m_panel)
        return;

    updateProtectionRows();
    updateWarningRows();
    // Without settings, or without a reference monitor record, the row is hidden.
    m_referenceRow->setVisible(settings && settings->referenceMonitorSetting()
                               && settings->referenceMonitorSetting()->enabled());
}

// Creates missing rows, refreshes those in use and hides the surplus. Going from two protections
// to one hides row 2 with its switch state and connections, and going back shows the same row
// again.
void PlotVisiblePanelWidget::updateProtectionRows()
{
    for (int b = 0; b < m_protectionCount; ++b) {
        if (b >= m_protectionZoneRows.size()) {
            PlotVisiblePanelOnceWidget *row = newRow(m_protectionZoneContainer, true);
            row->setObjectName(QStringLiteral("protectionZoneRow%1").arg(b + 1));
            // The index is captured by value and stays that of the row for its whole life, as rows
            // are neither moved nor removed from the list.
            connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this, b](bool checked) {
                if (m_areaView)
                    m_areaView->regionPathChanged(b, checked);
            });
            connect(row, &PlotVisiblePanelOnceWidget::deadZoneCheckChanged, this, [this, b](bool checked) {
                if (m_areaView)
                    m_areaView->regionDeadZoneViewChanged(b, checked);
            });
            m_protectionZoneRows.append(row);
        }
        PlotVisiblePanelOnceWidget *zoneRow = m_protectionZoneRows.at(b);
        // Must come before setRow, because retranslate resets the row's name to the default text.
        // The name is the translated word with a number counted from 1, such as Protection1 for
        // index 0.
        zoneRow->retranslate();
        zoneRow->setRow(QStringLiteral("%1%2").arg(tr("Protection")).arg(b + 1), protectionZoneColor, ZoneRowMode);
        zoneRow->show();

        if (b >= m_protectionDetectionRows.size()) {
            // Detection rows start switched off, whereas zone rows start switched on.
            PlotVisiblePanelOnceWidget *row = newRow(m_protectionDetectionContainer, false);
            row->setObjectName(QStringLiteral("protectionDetectionRow%1").arg(b + 1));
            connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this, b](bool checked) {
                if (m_plot)
                    m_plot->setProtectionDetectionVisible(b, checked);
            });
            connect(row, &PlotVisiblePanelOnceWidget::colorChanged, this, [this, b](const QColor &color) {
                if (!m_plot)
                    return;
                // The entry exists by the time a user can pick: the pass that creates the row also
                // fills the list up to this index. The pick is stored here, so the next update
                // does not bring the old colour back.
                m_protectionDetectionColors[b] = color;
                m_plot->setProtectionDetectionColor(b, color);
            });
            m_protectionDetectionRows.append(row);
        }
        // One append is enough, since the passes before have filled every lower index. With one
        // saved colour and two protections, index 0 keeps the saved one and index 1 gets the
        // default.
        if (m_protectionDetectionColors.size() < b + 1)
            m_protectionDetectionColors.append(defaultProtectionDetectionColor);
        PlotVisiblePanelOnceWidget *detectionRow = m_protectionDetectionRows.at(b);
        detectionRow->retranslate();
        detectionRow->setRow(QStringLiteral("*%1%2").arg(tr("Protection")).arg(b + 1),
                             m_protectionDetectionColors.at(b), DetectionRowMode);
        detectionRow->show();
        // Sent on every update and not just on a pick, so a plot exchanged through setupPanel gets
        // the colours too.
        if (m_plot)
            m_plot->setProtectionDetectionColor(b, m_protectionDetectionColors.at(b));
    }
    // Starts at the first index no longer in use; it does nothing while no more rows exist than
    // are needed.
    for (int b = m_protectionCount; b < m_protectionZoneRows.size(); ++b)
        m_protectionZoneRows.at(b)->hide();
    for (int b = m_protectionCount; b < m_protectionDetectionRows.size(); ++b)
        m_protectionDetectionRows.at(b)->hide();
}

// The first warning zone has its own colour, except on model 1, where it shares that of the other
// warning zones.
QColor PlotVisiblePanelWidget::warningZoneColorFor(int index) const
{
    constexpr int MzcModel = 1;
    if (index == 0 && PluginsManager::instance()->model() != MzcModel)
        return firstWarningZoneColor;
    return warningZoneColor;
}

// Works like updateProtectionRows, but the area view numbers these zones after the protection
// zones. With dual protection the count is 0, so nothing is created and all existing warning rows
// are hidden.
void PlotVisiblePanelWidget::updateWarningRows()
{
    for (int w = 0; w < m_warningCount; ++w) {
        if (w >= m_warningZoneRows.size()) {
            PlotVisiblePanelOnceWidget *row = newRow(m_warningZoneContainer, true);
            row->setObjectName(QStringLiteral("warningZoneRow%1").arg(w + 1));
            // Warning regions follow the protection regions in the area view.
            connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this, w](bool checked) {
                // The protection count is read when the switch is used, not captured, so the
                // offset fits the current configuration. With one protection, warning rows 0 and 1
                // stand for regions 1 and 2.
                if (m_areaView)
                    m_areaView->regionPathChanged(m_protectionCount + w, checked);
            });
            connect(row, &PlotVisiblePanelOnceWidget::deadZoneCheckChanged, this, [this, w](bool checked) {
                if (m_areaView)
                    m_areaView->regionDeadZoneViewChanged(m_protectionCount + w, checked);
            });
            m_warningZoneRows.append(row);
        }
        PlotVisiblePanelOnceWidget *zoneRow = m_warningZoneRows.at(w);
        zoneRow->retranslate();
        zoneRow->setRow(QStringLiteral("%1%2").arg(tr("Warning")).arg(w + 1), warningZoneColorFor(w), ZoneRowMode);
        zoneRow->show();

        if (w >= m_warningDetectionRows.size()) {
            PlotVisiblePanelOnceWidget *row = newRow(m_warningDetectionContainer, false);
            row->setObjectName(QStringLiteral("warningDetectionRow%1").arg(w + 1));
            connect(row, &PlotVisiblePanelOnceWidget::visibleCheckChanged, this, [this, w](bool checked) {
                // The plot numbers warning detections on their own from 0, so no protection count
                // is added here.
                if (m_plot)
                    m_plot->setWarningDetectionVisible(w, checked);
            });
            connect(row, &PlotVisiblePanelOnceWidget::colorChanged, this, [this, w](const QColor &color) {
                if (!m_plot)
                    return;
                m_warningDetectionColors[w] = color;
                m_plot->setWarningDetectionColor(w, color);
            });
            m_warningDetectionRows.append(row);
        }
        // Fills the list one index at a time, as for the protection colours, so that the access
        // below and the colour handler above stay in range.
        if (m_warningDetectionColors.size() < w + 1)
            m_warningDetectionColors.append(defaultWarningDetectionColor);
        PlotVisiblePanelOnceWidget *detectionRow = m_warningDetectionRows.at(w);
        detectionRow->retranslate();
        detectionRow->setRow(QStringLiteral("*%1%2").arg(tr("Warning")).arg(w + 1), m_warningDetectionColors.at(w),
                             DetectionRowMode);
        detectionRow->show();
        if (m_plot)
            m_plot->setWarningDetectionColor(w, m_warningDetectionColors.at(w));
    }
    for (int w = m_warningCount; w < m_warningZoneRows.size(); ++w)
        m_warningZoneRows.at(w)->hide();
    for (int w = m_warningCount; w < m_warningDetectionRows.size(); ++w)
        m_warningDetectionRows.at(w)->hide();
}

void PlotVisiblePanelWidget::retranslatePanel()
{
    // Runs the whole row update on the last settings, because the numbered names are put together
    // from translated words there.
    updateRows(m_settings);
    retranslateFixedParts();
}

// Covers the parts setupPanel creates itself, so it can run before the first configuration has
// made any numbered rows.
void PlotVisiblePanelWidget::retranslateFixedParts()
{
    if (!m_panel)
        return;
    m_zoneGroup->setTitle(tr("Zone View"));
    m_detectionGroup->setTitle(tr("Detection highlight"));
    m_referenceRow->retranslate();
    m_referenceRow->setRow(tr("Reference"), referenceColor, ZoneRowMode);
    m_rangeRow->retranslate();
    m_rangeRow->setRow(tr("Range"), rangeColor, ZoneRowMode);
}

void PlotVisiblePanelWidget::setVisibleFlags(const QJsonObject &flags)
{
    const QJsonValue value = flags.value(QStringLiteral("isDetectionStepCheckBoxVisible"));
    // Only a JSON true shows the group. A missing key, a number 1 or the text "true" hides it.
    m_detectionGroupVisible = value.isBool() && value.toBool();
    if (m_detectionGroup)
        m_detectionGroup->setVisible(m_detectionGroupVisible);
    updateRows(m_settings);
}

// Pushes the switch states to the view and the plot, which otherwise hear only of changes. Either
// may be missing, and its part is then left out.
void PlotVisiblePanelWidget::applyVisibility()
{
    if (!m_panel)
        return;
    if (m_areaView) {
        // Bounded by the count as well as by the rows. After a change from two protections to one,
        // region 1 is the first warning zone, and the hidden second protection row must not switch
        // it. The row bound matters while the counts are known but rows have not been made.
        for (int i = 0; i < m_protectionCount && i < m_protectionZoneRows.size(); ++i)
            m_areaView->regionPathChanged(i, m_protectionZoneRows.at(i)->isVisibleChecked());
        for (int j = 0; j < m_warningCount && j < m_warningZoneRows.size(); ++j)
            m_areaView->regionPathChanged(m_protectionCount + j, m_warningZoneRows.at(j)->isVisibleChecked());
        m_areaView->setBackgroundAreaVisible(m_referenceRow->isVisibleChecked());
    }
    if (m_plot) {
        // Hidden rows may be included here, because protections and warnings have separate numbers
        // in the plot and cannot be taken for each other.
        for (int k = 0; k < m_protectionDetectionRows.size(); ++k)
            m_plot->setProtectionDetectionVisible(k, m_protectionDetectionRows.at(k)->isVisibleChecked());
        for (int k = 0; k < m_warningDetectionRows.size(); ++k)
            m_plot->setWarningDetectionVisible(k, m_warningDetectionRows.at(k)->isVisibleChecked());
        m_plot->setRangesVisible(m_rangeRow->isVisibleChecked());
    }
}

// A key not yet in the file gives an empty list, and the row updates then fill in the default
// colours.
void PlotVisiblePanelWidget::loadDetectionColors()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    m_protectionDetectionColors = colorsFromNames(settings.value(m_protectionColorsKey).toStringList());
    m_warningDetectionColors = colorsFromNames(settings.value(m_warningColorsKey).toStringList());
}

// Writes the whole lists, including colours whose rows are hidden at present, so they are there
// again when the configuration needs those rows.
void PlotVisiblePanelWidget::saveDetectionColors() const
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(m_protectionColorsKey, colorNames(m_protectionDetectionColors));
    settings.setValue(m_warningColorsKey, colorNames(m_warningDetectionColors));
}
