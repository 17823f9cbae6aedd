/*
 * Builds the widget tree of the region settings page and supplies its visible texts. The page
 * calls setupUi first: it creates the widgets, stores them in plain pointer members and stacks
 * them in one vertical layout, so the order of the addWidget calls is the order on screen. Texts
 * are left out while building and filled in by retranslateUi, which setupUi runs once the tree is
 * complete and which can be run again after a language change. fitTeachingWidth measures the
 * finished teaching form, so it also needs setupUi to have run. The widgets belong to their Qt
 * parents, not to the form object.
 */
#include "areas/regions/regionviewform.h"

#include "areas/points/controlstable.h"
#include "areas/regions/regionparametersview.h"
#include "areas/teaching/areateachingform.h"
#include "settings/shared/resourceicon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Passing the row to the constructor installs the layout on it, and a widget can hold only one
// layout, so this is called once per row. The zero margins keep a nested row flush with the groups
// around it.
QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The button belongs to the given parent but is in no layout yet; the caller places it. The name
// must be Latin-1, and the tooltip is left to retranslateUi.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(ResourceIcon::get(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Call it once per page and before anything else in the class: the other two methods dereference
// the pointers set here without checking them.
void RegionViewForm::setupUi(QWidget *page)
{
    page->resize(261, 310);
    // The floor is on the height only; a width of 0 sets no minimum, so 261 by 310 is just a
    // starting size.
    page->setMinimumSize(0, 300);
    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    filterGroupBox = new QGroupBox(page);
    filterGroupBox->setObjectName(QStringLiteral("filterGroupBox"));
    auto *filterLayout = new QHBoxLayout(filterGroupBox);
    filterLayout->setSpacing(0);
    filterLayout->setContentsMargins(10, 5, 5, 5);
    rainFilterCheckBox = new QCheckBox(filterGroupBox);
    rainFilterCheckBox->setObjectName(QStringLiteral("rainFilterCheckBox"));
    filterLayout->addWidget(rainFilterCheckBox);
    verticalLayout->addWidget(filterGroupBox);

    parameters = new RegionParametersView(page);
    parameters->setObjectName(QStringLiteral("parameters"));
    verticalLayout->addWidget(parameters);

    minDetectionGroupBox = new QGroupBox(page);
    minDetectionGroupBox->setObjectName(QStringLiteral("minDetectionGroupBox"));
    auto *minLayout = new QVBoxLayout(minDetectionGroupBox);
    minLayout->setSpacing(2);
    minLayout->setContentsMargins(5, 5, 5, 5);
    // This row is left empty here. Its layout is kept as a member so that an editor can be
    // inserted later, above the text label.
    areaMinDetectionSettingWidget = new QWidget(minDetectionGroupBox);
    areaMinDetectionSettingWidget->setObjectName(QStringLiteral("areaMinDetectionSettingWidget"));
    minDetectionSettingLayout = new QHBoxLayout(areaMinDetectionSettingWidget);
    minDetectionSettingLayout->setContentsMargins(5, 0, 5, 0);
    minLayout->addWidget(areaMinDetectionSettingWidget);
    areaMinDtectionWarningText = new QLabel(minDetectionGroupBox);
    areaMinDtectionWarningText->setObjectName(QStringLiteral("areaMinDtectionWarningText"));
    areaMinDtectionWarningText->setWordWrap(true);
    // palette() returns a copy, so the colours take effect only through setPalette. Active and
    // inactive windows both get red, so the text does not change when the window loses focus; the
    // disabled group gets grey.
    QPalette palette = areaMinDtectionWarningText->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    areaMinDtectionWarningText->setPalette(palette);
    minLayout->addWidget(areaMinDtectionWarningText);
    verticalLayout->addWidget(minDetectionGroupBox);

    areaMinDetectionWIdget = new QWidget(page);
    areaMinDetectionWIdget->setObjectName(QStringLiteral("areaMinDetectionWIdget"));
    auto *emptyLayout = new QVBoxLayout(areaMinDetectionWIdget);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(areaMinDetectionWIdget);

    referenceParameters = new QWidget(page);
    referenceParameters->setObjectName(QStringLiteral("referenceParameters"));
    auto *referenceLayout = new QVBoxLayout(referenceParameters);
    referenceLayout->setContentsMargins(0, 0, 0, 0);
    toleranceWidget = new QWidget(referenceParameters);
    toleranceWidget->setObjectName(QStringLiteral("toleranceWidget"));
    QHBoxLayout *toleranceRow = rowLayout(toleranceWidget);
    toleranceLabel = new QLabel(toleranceWidget);
    tolerance = new QSpinBox(toleranceWidget);
    tolerance->setObjectName(QStringLiteral("tolerance"));
    // Raises the spin box's initial value of 0 to 100. The same limits are spelled out in the text
    // of toleranceRangeLabel, so change both together.
    tolerance->setRange(100, 10000);
    toleranceUnitLabel = new QLabel(toleranceWidget);
    toleranceRangeLabel = new QLabel(toleranceWidget);
    toleranceRangeLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    toleranceRow->addWidget(toleranceLabel);
    toleranceRow->addWidget(tolerance);
    toleranceRow->addWidget(toleranceUnitLabel);
    toleranceRow->addWidget(toleranceRangeLabel);
    referenceLayout->addWidget(toleranceWidget);
    responseTimeWidget = new QWidget(referenceParameters);
    responseTimeWidget->setObjectName(QStringLiteral("responseTimeWidget"));
    QHBoxLayout *responseRow = rowLayout(responseTimeWidget);
    responseTimeLabel = new QLabel(responseTimeWidget);
    responseTimeLabel->setObjectName(QStringLiteral("responseTimeLabel"));
    responseTime = new QComboBox(responseTimeWidget);
    responseTime->setObjectName(QStringLiteral("responseTime"));
    // The two blank entries reserve indexes 0 and 1. retranslateUi only renames existing items,
    // and setItemText does nothing for an index that is not there.
    responseTime->addItem(QString());
    responseTime->addItem(QString());
    responseRow->addWidget(responseTimeLabel);
    responseRow->addWidget(responseTime);
    referenceLayout->addWidget(responseTimeWidget);
    verticalLayout->addWidget(referenceParameters);

    widget = new QWidget(page);
    widget->setObjectName(QStringLiteral("widget"));
    QHBoxLayout *buttonRow = rowLayout(widget);
    copyButton = toolButton(widget, "copyButton", QStringLiteral(":/DrawToolFrame/copy"));
    pasteButton = toolButton(widget, "pasteButton", QStringLiteral(":/DrawToolFrame/paste"));
    buttonRow->addWidget(copyButton);
    buttonRow->addWidget(pasteButton);
    // The expanding spacer takes up the spare width and keeps both buttons at the left edge.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(widget);

    // Each tab page is added to its tab widget before it is filled, and the teaching form is
    // made inside its scroll area: a filled page moved into a parent under a style sheet (the
    // region list has one) would restyle every widget in it again.
    controls = new QTabWidget(page);
    controls->setObjectName(QStringLiteral("controls"));
    coordinatesTab = new QWidget();
    coordinatesTab->setObjectName(QStringLiteral("coordinatesTab"));
    // The page is created without a parent and gets one here. It must stay the first tab, because
    // the outline code enables and disables the point tables by index 0.
    controls->addTab(coordinatesTab, QString());
    auto *coordinatesLayout = new QVBoxLayout(coordinatesTab);
    coordinatesLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(coordinatesTab);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setTabPosition(QTabWidget::South);
    xyTab = new QWidget();
    tabWidget->addTab(xyTab, QString());
    auto *xyLayout = new QVBoxLayout(xyTab);
    xyLayout->setContentsMargins(0, 0, 0, 0);
    xyTable = new ControlsTable(xyTab);
    xyTable->setObjectName(QStringLiteral("xyTable"));
    xyLayout->addWidget(xyTable);
    rthTab = new QWidget();
    tabWidget->addTab(rthTab, QString());
    auto *rthLayout = new QVBoxLayout(rthTab);
    rthLayout->setContentsMargins(0, 0, 0, 0);
    rthTable = new ControlsTable(rthTab);
    rthTable->setObjectName(QStringLiteral("rthTable"));
    rthLayout->addWidget(rthTable);
    coordinatesLayout->addWidget(tabWidget);

    teachingTab = new QWidget();
    teachingTab->setObjectName(QStringLiteral("teachingTab"));
    controls->addTab(teachingTab, QString());
    auto *teachingLayout = new QVBoxLayout(teachingTab);
    teachingLayout->setContentsMargins(0, 0, 0, 0);
    teachingScrollArea = new QScrollArea(teachingTab);
    // Lets the scroll area resize the form to its viewport instead of leaving it at its own size.
    teachingScrollArea->setWidgetResizable(true);
    teachingWidget = new AreaTeachingForm(teachingScrollArea->viewport());
    teachingWidget->setObjectName(QStringLiteral("teachingWidget"));
    teachingScrollArea->setWidget(teachingWidget);
    // The form's wrapped texts make the area size it to the width without the vertical
    // scroll bar; with the bar always there the form is sized to what it can show.
    teachingScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    teachingScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    teachingLayout->addWidget(teachingScrollArea);
    // The only entry with a stretch factor, so extra page height goes to the tabs first.
    verticalLayout->addWidget(controls, 1);

    // Must come after the last widget is created, since it touches widgets from all parts of the
    // page.
    retranslateUi(page);

    // Indexes follow the addTab order: 1 is the teaching tab here and the polar table in the inner
    // tab widget, so these are the tabs in front at first.
    controls->setCurrentIndex(1);
    tabWidget->setCurrentIndex(1);
}

void RegionViewForm::fitTeachingWidth()
{
    // The teaching form is never cut at the side: the scroll area is at least as wide as the
    // polished form with the vertical scroll bar beside it.
    teachingWidget->ensurePolished();
    // Takes the larger of the two hints, as either may be the wider. With a form of 240, a scroll
    // bar of 17 and a frame of 1, the minimum width becomes 240 + 17 + 2 * 1 = 259.
    const int form = qMax(teachingWidget->sizeHint().width(), teachingWidget->minimumSizeHint().width());
    teachingScrollArea->setMinimumWidth(form + teachingScrollArea->verticalScrollBar()->sizeHint().width()
                                        + 2 * teachingScrollArea->frameWidth());
}

// Safe to repeat: it replaces texts only and leaves values, selections and current tabs alone. A
// new widget with a visible text needs its line here too.
void RegionViewForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Region Settings"));
    filterGroupBox->setTitle(tr("Filter"));
    rainFilterCheckBox->setText(tr("Rain / Dust Filter"));
    minDetectionGroupBox->setTitle(tr("Min Detection"));
    // Filled only while empty, so a text set in the meantime survives a language change.
    if (areaMinDtectionWarningText->text().isEmpty())
        areaMinDtectionWarningText->setText(QStringLiteral("2.1m"));
    toleranceLabel->setText(tr("Tolerance"));
    toleranceUnitLabel->setText(tr("[mm]"));
    toleranceRangeLabel->setText(tr("100-10000 mm"));
    responseTimeLabel->setText(tr("Response time"));
    // The indexes match the two entries added in setupUi; keep number and order in step.
    responseTime->setItemText(0, tr("1 sec"));
    responseTime->setItemText(1, tr("Off response time"));
    copyButton->setToolTip(tr("Copy"));
    pasteButton->setToolTip(tr("Paste"));
    // Tabs are looked up by their page, so the titles stay right even if the tab order changes.
    tabWidget->setTabText(tabWidget->indexOf(xyTab), tr("Controls XY"));
    tabWidget->setTabText(tabWidget->indexOf(rthTab), tr("Controls Polar"));
    controls->setTabText(controls->indexOf(coordinatesTab), tr("Coordinates"));
    controls->setTabText(controls->indexOf(teachingTab), tr("Teaching"));
}
