// The report page's form and its default configuration.
#include "report/reportwidget.h"

#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/errorlogmodel.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "report/pages/generalreportwidget.h"
#include "report/reportwidgetform.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The default encoder tables built in resetSettings() take their sizes from these two: 8 slots,
// each with a low and a high speed list of 128 entries, so 8 x 128 = 1024 values per table.
const int formSpeedTableLength = 128;
const int formPatternSlots = 8;

// Changes the weight on a copy of the widget's font and sets it back, so the rest of the font
// stays as it is. A weight set this way belongs to the widget itself: it wins over the bold weight
// inherited from the tab widget, and children without a weight of their own inherit it in turn.
void setFormWeight(QWidget *widget, int weight)
{
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

// The label starts hidden explicitly, so showing the page around it does not bring it up; it needs
// a show of its own. The colour is set for each palette group because a colour given to one group
// does not carry over to the others; a disabled label turns grey.
QLabel *formRedMessage(const char *objectName)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    label->setPalette(palette);
    label->hide();
    return label;
}

// The button has neither text nor parent yet: retranslateForm() gives it its text, and the layout
// it is added to gives it its parent.
QPushButton *formPushButton(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// Gives both error tables the same behaviour; the caller sets the model. Selection is limited to
// one whole row, so one error at a time is picked, whichever cell is clicked.
QTableView *formErrorTable(const char *objectName)
{
    auto *table = new QTableView;
    table->setObjectName(QLatin1String(objectName));
    table->horizontalHeader()->setStretchLastSection(true);
    // Explanations wrap in their column: the rows follow the width of the columns (the stretched
    // one follows the page's width), so no line of a cause or remedy is cut off. The header
    // tells of a new width before it holds it: the rows are fitted once it does.
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, table,
                     &QTableView::resizeRowsToContents, Qt::QueuedConnection);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

} // namespace

// Builds the three tabs without their texts and leaves those to retranslateForm() at the end. The
// form object, the button group, the four placeholders and both error models must exist before the
// call, as they are put into layouts and tables here. It is meant to run once, since a second run
// would add three more tabs.
void ReportWidget::buildForm()
{
    // In Qt's scale of font weights 75 is bold and 50 is normal. The bold set here is meant for
    // the tab titles, but the pages inherit it too, which is why the content of each page is set
    // back to 50 further down.
    QFont tabFont = font();
    tabFont.setWeight(75);
    setFont(tabFont);

    // Project report.
    ui->tab1 = new QWidget;
    ui->tab1->setObjectName(QStringLiteral("tab1"));
    auto *buttons = new QVBoxLayout;
    ui->general = new QToolButton;
    ui->general->setObjectName(QStringLiteral("general"));
    ui->function = new QToolButton;
    ui->function->setObjectName(QStringLiteral("function"));
    ui->areaConfig = new QToolButton;
    ui->areaConfig->setObjectName(QStringLiteral("areaConfig"));
    for (QToolButton *button : {ui->general, ui->function, ui->areaConfig}) {
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(100);
        m_buttonGroup->addButton(button);
        buttons->addWidget(button);
    }
    // Checking one of the three buttons unchecks the other two, and a click on the checked one
    // leaves it checked. No button is checked here.
    m_buttonGroup->setExclusive(true);
    buttons->addStretch();
    ui->stackedWidget = new QStackedWidget;
    ui->stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    ui->stackedWidget->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Set on the stack rather than on its pages, so that a view which later takes a placeholder's
    // position inherits the normal weight as well. The buttons outside the stack stay bold.
    setFormWeight(ui->stackedWidget, 50);
    // The placeholders go in at index 0, 1 and 2, in the same order as the buttons General,
    // Function and Area. The stack shows the first one added until told otherwise.
    ui->stackedWidget->addWidget(m_generalPlaceholder);
    ui->stackedWidget->addWidget(m_functionPlaceholder);
    ui->stackedWidget->addWidget(m_areaPlaceholder);
    auto *views = new QHBoxLayout;
    views->addLayout(buttons);
    views->addWidget(ui->stackedWidget, 1);
    ui->outputPDF = formPushButton("outputPDF");
    auto *projectRow = new QHBoxLayout;
    projectRow->addStretch();
    projectRow->addWidget(ui->outputPDF);
    auto *projectLayout = new QVBoxLayout(ui->tab1);
    projectLayout->addLayout(views, 1);
    projectLayout->addLayout(projectRow);
    addTab(ui->tab1, QString());

    // Error report.
    ui->tab2 = new QWidget;
    ui->tab2->setObjectName(QStringLiteral("tab2"));
    ui->recentErrorLabel = new QLabel;
    ui->ramBox = new QGroupBox;
    ui->updateTimeLabel = new QLabel;
    ui->updateTimeLabel->setObjectName(QStringLiteral("updateTimeLabel"));
    ui->ramErrorTable = formErrorTable("ramErrorTable");
    // A table does not own its model, so the model has to be kept alive elsewhere.
    ui->ramErrorTable->setModel(m_ramErrorModel);
    auto *ramLayout = new QVBoxLayout(ui->ramBox);
    ramLayout->addWidget(ui->updateTimeLabel);
    ramLayout->addWidget(ui->ramErrorTable);
    ui->flashBox = new QGroupBox;
    ui->flashErrorTable = formErrorTable("flashErrorTable");
    ui->flashErrorTable->setModel(m_flashErrorModel);
    auto *flashLayout = new QVBoxLayout(ui->flashBox);
    flashLayout->addWidget(ui->flashErrorTable);
    ui->errorClearDisabledMessage = formRedMessage("errorClearDisabledMessage");
    ui->clearErrorLog = formPushButton("clearErrorLog");
    ui->refreshErrorLog = formPushButton("refreshErrorLog");
    ui->outputErrorPDF = formPushButton("outputErrorPDF");
    auto *errorRow = new QHBoxLayout;
    errorRow->addWidget(ui->errorClearDisabledMessage);
    errorRow->addWidget(ui->clearErrorLog);
    errorRow->addWidget(ui->refreshErrorLog);
    errorRow->addStretch();
    errorRow->addWidget(ui->outputErrorPDF);
    auto *errorLayout = new QVBoxLayout(ui->tab2);
    errorLayout->addWidget(ui->recentErrorLabel);
    // Equal stretch factors share the spare height evenly between the two boxes, while the label
    // above and the button row below keep their natural height.
    errorLayout->addWidget(ui->ramBox, 1);
    errorLayout->addWidget(ui->flashBox, 1);
    errorLayout->addLayout(errorRow);
    // This has to come after the layouts are in place: findChildren() reaches only widgets that
    // already have tab2 as an ancestor, and it is the layouts that give them their parents.
    for (QWidget *widget : ui->tab2->findChildren<QWidget *>())
        setFormWeight(widget, 50);
    addTab(ui->tab2, QString());

    // Detection log report.
    ui->tab3 = new QWidget;
    ui->tab3->setObjectName(QStringLiteral("tab3"));
    ui->detectionLogReport = new QWidget;
    ui->detectionLogReport->setObjectName(QStringLiteral("detectionLogReport"));
    auto *detectionLayout = new QVBoxLayout(ui->detectionLogReport);
    detectionLayout->setContentsMargins(5, 5, 5, 5);
    detectionLayout->setSpacing(0);
    // The container around the placeholder stays in the tab for good, so the detection-log view
    // can take the inner position without the tab's own layout being touched.
    detectionLayout->addWidget(m_detectionLogPlaceholder);
    ui->detectionClearDisabledMessage = formRedMessage("detectionClearDisabledMessage");
    ui->clearDetectionLog = formPushButton("clearDetectionLog");
    ui->refreshDetectionLog = formPushButton("refreshDetectionLog");
    ui->outputDetectionPDF = formPushButton("outputDetectionPDF");
    auto *detectionRow = new QHBoxLayout;
    detectionRow->addWidget(ui->detectionClearDisabledMessage);
    detectionRow->addWidget(ui->clearDetectionLog);
    detectionRow->addWidget(ui->refreshDetectionLog);
    detectionRow->addStretch();
    detectionRow->addWidget(ui->outputDetectionPDF);
    auto *detectionTabLayout = new QVBoxLayout(ui->tab3);
    detectionTabLayout->addWidget(ui->detectionLogReport, 1);
    detectionTabLayout->addLayout(detectionRow);
    // As with the stack, the weight on the container also reaches the view that comes later. The
    // widgets of the button row lie outside the container and are set one by one.
    setFormWeight(ui->detectionLogReport, 50);
    for (QWidget *widget : {static_cast<QWidget *>(ui->detectionClearDisabledMessage),
                            static_cast<QWidget *>(ui->clearDetectionLog), static_cast<QWidget *>(ui->refreshDetectionLog),
                            static_cast<QWidget *>(ui->outputDetectionPDF)})
        setFormWeight(widget, 50);
    addTab(ui->tab3, QString());

    // Needs all widgets and all three tabs, because it writes to each of them and addresses the
    // tabs by index.
    retranslateForm();
    // The first addTab() made index 0 current, so this is a real change of tab, from 0 to 1, and
    // emits currentChanged to whatever is connected by then. The page opens on the error report.
    setCurrentIndex(1);
}

// Sets the form's fixed texts in the language in force at the time, and can be run again after a
// change of language. The tab indices 0, 1 and 2 rely on the order of the addTab() calls in
// buildForm().
void ReportWidget::retranslateForm()
{
    setTabText(0, tr("Project report"));
    setTabText(1, tr("Error report"));
    setTabText(2, tr("Detection log report"));
    ui->general->setText(tr("General"));
    ui->function->setText(tr("Function"));
    ui->areaConfig->setText(tr("Area"));
    QFont bold = ui->areaConfig->font();
    bold.setBold(true);
    ui->areaConfig->setFont(bold);
    for (QPushButton *button : {ui->outputPDF, ui->outputErrorPDF, ui->outputDetectionPDF})
        button->setText(tr("Output PDF"));
    ui->recentErrorLabel->setText(tr("Recent error is shown at the end of the list."));
    ui->ramBox->setTitle(tr("Errors from power on"));
    ui->flashBox->setTitle(tr("Errors before power on"));
    // The time on show is dropped with each run, so it has to be written again afterwards.
    ui->updateTimeLabel->clear();
    ui->errorClearDisabledMessage->setText(tr("Detection/Error log is not available via Ethernet communication"));
    ui->detectionClearDisabledMessage->setText(tr("Log deletion is not available for Ethernet communication"));
    for (QPushButton *button : {ui->clearErrorLog, ui->clearDetectionLog})
        button->setText(tr("Clear"));
    for (QPushButton *button : {ui->refreshErrorLog, ui->refreshDetectionLog})
        button->setText(tr("Refresh"));
}

// Fills the page's own record, not the host's, with the defaults; m_ownSettings must exist. init()
// runs first, and the values below are laid over what it leaves. Each part is fetched, changed and
// handed back through its setter, and a part that is null is skipped without stopping the others.
void ReportWidget::resetSettings()
{
    SafetyData::SafetySensorSettings *settings = m_ownSettings;
    settings->init();

    if (GeneralSetting *general = settings->generalSetting()) {
        // Taken once, at the reset, as text with the year first and zeros filled in. It does not
        // move on with the calendar until the next reset.
        general->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        general->setProductID(QStringLiteral("Undefined"));
        general->setUserName(QStringLiteral("Undefined"));
        settings->setGeneralSetting(general);
    }
    if (SensingSetting *sensing = settings->sensingSetting()) {
        sensing->setMinimumDetectionWidth(0);
        sensing->setAreaInputDelay(0);
        settings->setSensingSetting(sensing);
    }
    if (IPAddressSetting *address = settings->ipAddressSetting()) {
        address->setIpAddress(address->ipAddress());
        address->setDefaultGateway(address->defaultGateway());
        address->setSubnetMask(address->subnetMask());
        settings->setIpAddressSetting(address);
    }
    if (AuxiliarySetting *auxiliary = settings->auxiliarySetting()) {
        auxiliary->setWarning1Enabled(true);
        auxiliary->setWarning2Enabled(true);
        auxiliary->setDualProtectionEnabled(false);
        settings->setAuxiliarySetting(auxiliary);
    }
    // Both protections receive the same defaults. Interlock and muting are checked separately, so
    // a missing interlock record does not keep the muting of the same protection from being set.
    for (ProtectionType type : {Protection1, Protection2}) {
        if (InterlockSetting *interlock = settings->interlockSetting(type)) {
            interlock->setEnabled(false);
            interlock->setStartRestartMode(InterlockSetting::StartRestartMode0);
            interlock->setDelay(0);
            settings->setInterlockSetting(type, interlock);
        }
        if (MutingSetting *muting = settings->mutingSetting(type)) {
            muting->setEnabled(false);
            muting->setInputSequence(0);
            muting->setInputTimeDifference(0);
            muting->setMaximumMutingPeriod(0);
            muting->setMaximumOverridePeriod(0);
            settings->setMutingSetting(type, muting);
        }
    }
    if (ReferenceMonitorSetting *reference = settings->referenceMonitorSetting()) {
        reference->setEnabled(false);
        reference->setTolerance(100);
        // The cast picks whichever response time has the value 0, so renumbering that enumeration
        // would change this default.
        reference->setResponseTime(ReferenceMonitorSetting::ResponseTimeType(0));
        settings->setReferenceMonitorSetting(reference);
    }
    if (EncoderInputSetting *encoder = settings->encoderInputSetting()) {
        encoder->setEnabled(false);
        encoder->setEncoderPulse({50, 50});
        encoder->setErrorTolerance(0);
        // These are parallel lists: the entry at a given position in each describes the same slot.
        // They must grow together, one entry per pass of the loop, or later slots would be read
        // with another slot's values.
        QList<UseType> useType;
        QList<int> staticArea;
        QList<bool> monitored;
        QList<qint32> staticLow;
        QList<qint32> staticHigh;
        QList<QList<qint32>> speedLow;
        QList<QList<qint32>> speedHigh;
        for (int slot = 0; slot < formPatternSlots; ++slot) {
            useType << NotUsed;
            staticArea << 0;
            monitored << true;
            staticLow << -2000;
            staticHigh << 2000;
            // The tables start with one element, the same limits as the static ones, -2000 and
            // 2000. Both lists are created anew for each slot.
            QList<qint32> low{-2000};
            QList<qint32> high{2000};
            // Starts at 1 because index 0 is already filled: 1 + 127 gives the full 128 entries,
            // while a start at 0 would give 129. From index 1 on, low and high are both 32767, so
            // only the first entry spans a range.
            for (int index = 1; index < formSpeedTableLength; ++index) {
                low << 32767;
                high << 32767;
            }
            speedLow << low;
            speedHigh << high;
        }
        // The lists are handed over only when all eight slots are complete, so the record does not
        // receive a partly filled one.
        encoder->setUseType(useType);
        encoder->setStaticArea(staticArea);
        encoder->setSpeedMonitorChecked(monitored);
        encoder->setStaticSpeedLow(staticLow);
        encoder->setStaticSpeedHigh(staticHigh);
        encoder->setEncoderAreas({});
        encoder->setSpeedLow(speedLow);
        encoder->setSpeedHigh(speedHigh);
        settings->setEncoderInputSetting(encoder);
    }
}
