/*
 * Shows a scanner's settings, areas, error log and detection log in tabs, and prints them as a
 * PDF. The four larger views are made only when first shown or needed; until then a placeholder
 * holds their place. For the General and Function views the page keeps the latest values, for the
 * Area and detection log views a queue of calls that is replayed when they are made. Log reads are
 * only requested here: updateErrorLog and updateDetectionLog take the results. Printing hands the
 * page's kept state to the FileAreaManager and saves from there.
 */
#include "report/reportwidget.h"

#include "device/link/kconnection.h"
#include "files/managers/fileareamanager.h"
#include "model/areas/areaobject.h"
#include "model/records/areasequencesetting.h"
#include "model/records/auxiliarysetting.h"
#include "model/records/encoderinputsetting.h"
#include "model/records/generalsetting.h"
#include "model/records/interlocksetting.h"
#include "model/records/ipaddresssetting.h"
#include "model/records/laseroffmodesetting.h"
#include "model/records/masterslavesetting.h"
#include "model/records/mutingsetting.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "report/logs/detectionlogreportwidget.h"
#include "report/logs/errorlogmodel.h"
#include "report/pages/areareportwidget.h"
#include "report/pages/functionreportwidget.h"
#include "report/pages/generalreportwidget.h"
#include "report/pages/keptviewcalls.h"
#include "report/reportwidgetform.h"
#include "report/tables/scannertablevalues.h"
#include "areas/canvas/plotareaform.h"
#include "sensor/handle/safetysensor.h"
#include "sensor/information/plxinformation.h"
#include "settings/shared/uiprompts.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const reportTimeFormat = "yyyy/MM/dd hh:mm:ss";

// The rows a table shows, columns 0 to columns - 1, padded to three texts.
QVector<SafetyErrorItem> reportTableRows(const QAbstractItemModel *model, int columns)
{
    QVector<SafetyErrorItem> rows;
    if (!model)
        return rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << (column < columns ? model->index(row, column).data().toString() : QString());
        rows.append(SafetyErrorItem(texts.at(0), texts.at(1), texts.at(2)));
    }
    return rows;
}

// What the Area view takes of a laser-off record: whether it is on and its area number.
std::optional<std::pair<bool, int>> laserOffValues(const LaserOffModeSetting *setting)
{
    if (!setting)
        return std::nullopt;
    return std::make_pair(setting->enabled(), setting->areaNumber());
}

// Gives the Area view a laser-off record with the values kept.
void applyLaserOff(AreaReportWidget *view, const std::optional<std::pair<bool, int>> &values)
{
    if (!values) {
        view->setLaserOffModeSetting(nullptr);
        return;
    }
    const LaserOffModeSetting setting(nullptr, values->first, values->second, false);
    view->setLaserOffModeSetting(&setting);
}

// The most calls a view waits with: beyond them it is built, so that the calls kept stay few.
const size_t maxKeptCalls = 200;

} // namespace


// Sets up the models, the page's own records and the placeholders before buildForm, and connects
// the signals after it, because the buttons and tables belong to the form. The last two calls
// bring the page to its starting state with its own settings record, so that it can be shown
// before a host supplies one.
ReportWidget::ReportWidget(QWidget *parent)
    : QTabWidget(parent)
    , ui(new Form)
{
    // Registers the pointer type under its short name as well, so that Qt can find it when a
    // signature spells it without the namespace.
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetySensorSettings");
    m_ramErrorModel = new ErrorLogModel(this);
    m_flashErrorModel = new ErrorLogModel(this);
    m_ownSettings = new SafetyData::SafetySensorSettings(this);
    // Until setSensorSettings is given another record, the page works on its own one, which is a
    // child of the page and lives as long as it does.
    m_settings = m_ownSettings;
    m_detectionLogPlaceholder = new QWidget(this);
    m_generalPlaceholder = new QWidget(this);
    m_functionPlaceholder = new QWidget(this);
    m_areaPlaceholder = new QWidget(this);
    // Both plots of the later views start at this zoom, as they would have when made here.
    m_storedZoom = QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
                       .value(QStringLiteral("confirmZoomLevel"), 50)
                       .toInt();
    m_buttonGroup = new QButtonGroup(this);
    m_encoderInput = new EncoderInputSetting(this);
    m_areaSequence = new AreaSequenceSetting(this);
    m_sensing = new SensingSetting(this, 0, 1, 0, 0, 0, SensingSetting::Normal, 0, 0, 0, 0, {false, false},
                                   {false, false}, 0, SensingSetting::PairInputMode);

    buildForm();
    // A reset shows every row again: the rows of a log not read yet are hidden anew.
    for (ErrorLogModel *model : {m_ramErrorModel.data(), m_flashErrorModel.data()})
        connect(model, &QAbstractItemModel::modelReset, this, &ReportWidget::showErrorRows);
    showErrorRows();

    connect(ui->clearErrorLog, &QPushButton::clicked, this, &ReportWidget::clearErrorLogClicked);
    connect(ui->refreshErrorLog, &QPushButton::clicked, this, &ReportWidget::readErrorLogClicked);
    connect(ui->clearDetectionLog, &QPushButton::clicked, this, &ReportWidget::clearDetectLogClicked);
    connect(ui->refreshDetectionLog, &QPushButton::clicked, this, &ReportWidget::readDetectLogClicked);
    for (QPushButton *button : {ui->outputPDF, ui->outputErrorPDF, ui->outputDetectionPDF})
        connect(button, &QPushButton::clicked, this, &ReportWidget::outputPDFFile);
    // A view still to be made is made before its tab asks the scanner for anything.
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::buildShownView);
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::currentIndexChanged);
    // The page of the checked button shows, whichever way a button toggled.
    connect(ui->general, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(0); });
    connect(ui->function, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(1); });
    connect(ui->areaConfig, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(2); });
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &ReportWidget::buildShownView);

    resetSettings();
    setSensorSettings(m_ownSettings);
}

FileAreaManager *ReportWidget::fileAreaManager() const
{
    return m_fileManager.manager();
}

// Returns the General view, making it on the first request. The method is const because readers
// ask for the view too; making it only fills a cache, hence the const_cast. Once the placeholder
// is gone no second view is made, and the stored pointer is returned as it is.
GeneralReportWidget *ReportWidget::generalReport() const
{
    if (m_generalReport || !m_generalPlaceholder)
        return m_generalReport;
    auto *self = const_cast<ReportWidget *>(this);
    // Made in the stack, so that its tables take their sizes in the font they are shown in.
    auto *view = new GeneralReportWidget(ui->stackedWidget);
    // Stored before the view is filled and swapped in: the swap can change the stack's current
    // page, which calls buildShownView and comes back here, and it must then find this view
    // instead of making another.
    self->m_generalReport = view;
    // What the page was given, in an order that leaves the view as the calls themselves did: a
    // profile lays out the product rows anew and reads the records again, and the scanner's
    // texts stay until the next ones.
    if (m_generalProfile)
        view->applyProfile(*m_generalProfile);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    view->setProductInfo(settings->generalSetting());
    view->setEthernetInfo(settings->ipAddressSetting());
    // The three texts stand in the order setVersionInfo stores them: model, firmware version,
    // serial number.
    if (m_generalVersionInfo) {
        GeneralSetting information;
        information.setSensorModel(m_generalVersionInfo->at(0));
        information.setFirmwareVersion(m_generalVersionInfo->at(1));
        information.setSerialNumber(m_generalVersionInfo->at(2));
        view->setVersionInfo(information);
    }
    swapPlaceholder(self->m_generalPlaceholder, view);
    return view;
}

// Made on first request like the General view, and likewise from the latest values instead of a
// queue of calls, since a newer profile, version or count simply replaces the older one. A value
// never received is left out, so the view keeps its own default for it.
FunctionReportWidget *ReportWidget::functionReport() const
{
    if (m_functionReport || !m_functionPlaceholder)
        return m_functionReport;
    auto *self = const_cast<ReportWidget *>(this);
    auto *view = new FunctionReportWidget(ui->stackedWidget);
    self->m_functionReport = view;
    // Each of these calls refreshes every table from the latest profile, model and record.
    if (m_functionProfile)
        view->applyProfile(*m_functionProfile);
    if (m_functionVersion)
        view->setVersionType(m_functionVersion->first, m_functionVersion->second);
    view->setSensorSettings(sensorSettings());
    if (m_functionAreaCount)
        view->setAreaCount(*m_functionAreaCount);
    if (m_functionProtectionCount)
        view->setProtectionCount(*m_functionProtectionCount);
    swapPlaceholder(self->m_functionPlaceholder, view);
    return view;
}

// Puts a finished view at the stack position of its placeholder, so that the pages keep the
// indexes 0 to 2 that the buttons and buildShownView rely on. The placeholder must still be in the
// stack; the callers check that it exists.
void ReportWidget::swapPlaceholder(QPointer<QWidget> &placeholder, QWidget *view) const
{
    // The pointer is taken aside and cleared at once: the reference is the page's own member, and
    // a null there tells the makers that the placeholder has been used up.
    QWidget *held = placeholder;
    placeholder = nullptr;
    QStackedWidget *stack = ui->stackedWidget;
    const int index = stack->indexOf(held);
    const bool current = stack->currentWidget() == held;
    // The view goes in before the placeholder leaves, so that the stack never shows another page.
    stack->insertWidget(index, view);
    if (current)
        stack->setCurrentIndex(index);
    stack->removeWidget(held);
    // Deleted later and not at once, since this can run inside a signal of the stack that holds
    // the widget.
    held->deleteLater();
}

// Makes the view the user is about to see, and nothing while the page is hidden; showEvent repeats
// the call once it appears. The error log tab has no case here because its tables are part of the
// form. Calling it again is harmless, as the makers return a view that already exists.
void ReportWidget::buildShownView()
{
    if (!isVisible())
        return;
    if (currentWidget() == ui->tab3) {
        detectionLogReport();
        return;
    }
    if (currentWidget() != ui->tab1)
        return;
    const int index = ui->stackedWidget->currentIndex();
    if (index == 0)
        generalReport();
    else if (index == 1)
        functionReport();
    else if (index == 2)
        areaReport();
}

// Tab and page changes made while the page was hidden built nothing, so the view now in front is
// made here.
void ReportWidget::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    buildShownView();
}

// Makes the Area view and replays the calls queued for it. The view is stored first, so that a
// call arriving during the replay finds it; the stored zoom is set before the replay, so that a
// zoom level received meanwhile wins over it.
AreaReportWidget *ReportWidget::areaReport() const
{
    if (m_areaReport || !m_areaPlaceholder)
        return m_areaReport;
    auto *self = const_cast<ReportWidget *>(this);
    auto *view = new AreaReportWidget(ui->stackedWidget);
    self->m_areaReport = view;
    if (view->plot()->zoomLevel() != m_storedZoom)
        view->plot()->setZoomLevel(m_storedZoom);
    replayKeptViewCalls(view, self->m_areaCalls);
    swapPlaceholder(self->m_areaPlaceholder, view);
    return view;
}

// Works like areaReport, but the view sits in the layout of its own tab and not in the stack, so
// the exchange is done here instead of in swapPlaceholder.
DetectionLogReportWidget *ReportWidget::detectionLogReport() const
{
    if (m_detectionLogReport || !m_detectionLogPlaceholder)
        return m_detectionLogReport;
    auto *self = const_cast<ReportWidget *>(this);
    auto *view = new DetectionLogReportWidget(ui->detectionLogReport);
    self->m_detectionLogReport = view;
    if (view->plot()->zoomLevel() != m_storedZoom)
        view->plot()->setZoomLevel(m_storedZoom);
    replayKeptViewCalls(view, self->m_detectionLogCalls);
    QWidget *held = m_detectionLogPlaceholder;
    self->m_detectionLogPlaceholder = nullptr;
    // replaceWidget returns the layout item of the replaced widget, which then belongs to the
    // caller. Deleting it leaves the placeholder itself alive; that one is released below.
    delete ui->detectionLogReport->layout()->replaceWidget(held, view);
    // Shown with the tab, as the placeholder was.
    if (ui->detectionLogReport->isVisible())
        view->show();
    held->deleteLater();
    return view;
}

// Runs a call on the view at once, or queues it until the view is made. Calls must own what they
// use, by value or through a guarded pointer, because a queued one may run much later. The order
// of arrival is kept, as later calls may build on earlier ones.
template <typename View>
void ReportWidget::callOrKeep(View *view, std::vector<std::function<void(View *)>> &calls,
                              std::function<void(View *)> call, View *(ReportWidget::*build)() const)
{
    // An existing view with calls still in its queue is being filled right now. A new call then
    // goes to the end of the queue, so that it cannot overtake older ones.
    if (view && calls.empty()) {
        call(view);
        return;
    }
    calls.push_back(std::move(call));
    // The size is tested after the call was added, so 200 calls may wait and the 201st has the
    // view made, even if nobody has looked at it yet.
    if (!view && calls.size() > maxKeptCalls)
        (this->*build)();
}

void ReportWidget::toAreaReport(std::function<void(AreaReportWidget *)> call)
{
    callOrKeep(m_areaReport.data(), m_areaCalls, std::move(call), &ReportWidget::areaReport);
}

void ReportWidget::toDetectionLogReport(std::function<void(DetectionLogReportWidget *)> call)
{
    callOrKeep(m_detectionLogReport.data(), m_detectionLogCalls, std::move(call), &ReportWidget::detectionLogReport);
}

ErrorLogModel *ReportWidget::ramErrorModel() const
{
    return m_ramErrorModel;
}

ErrorLogModel *ReportWidget::flashErrorModel() const
{
    return m_flashErrorModel;
}

// Gives the record in use: the host's if there is one, else the page's own. Other methods read
// settings through this getter so that the fallback applies to them too.
SafetyData::SafetySensorSettings *ReportWidget::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

ReportWidget::~ReportWidget() = default;

// Sets both the tab and the page button, since the General page shows only when the first tab is
// in front and its button is the checked one.
void ReportWidget::showGeneralPage()
{
    setCurrentIndex(0);
    ui->general->setChecked(true);
}

// Takes over a scanner; a null pointer is ignored and the former scanner stays.
void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    // The views take the scanner's record as it is now.
    const PlxInformation *information = sensor->plxInformation();
    const std::optional<ScannerTableValues> scanner =
        information ? std::optional<ScannerTableValues>(ScannerTableValues::of(*information)) : std::nullopt;
    if (scanner)
        toAreaReport([scanner](AreaReportWidget *view) { view->setScanner(*scanner); });
    m_detectionLogSensor = sensor;
    // The call may run after the scanner object has been deleted. The guarded pointer is null by
    // then, while the table values travel along as a copy.
    const QPointer<SafetySensor> guarded(sensor);
    toDetectionLogReport([guarded, scanner](DetectionLogReportWidget *view) { view->setSensor(guarded, scanner); });
    reloadErrorDetails();
}

// Both models explain their codes with texts from the scanner, so the texts are fetched again
// whenever the scanner, its model or the language changes. Without a scanner the models keep the
// texts they have.
void ReportWidget::reloadErrorDetails()
{
    if (!m_sensor)
        return;
    const QHash<int, QString> details = m_sensor->errorDetails();
    m_ramErrorModel->setErrorDetails(details);
    m_flashErrorModel->setErrorDetails(details);
}

// Keeps the type and model for the Function view made later and for the PDF, and passes them to
// the views that exist.
void ReportWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    m_functionVersion = std::make_pair(type, model);
    if (m_functionReport)
        m_functionReport->setVersionType(type, model);
    toAreaReport([type, model](AreaReportWidget *view) { view->setVersionType(type, model); });
    // The scanner is given the new model first: its codes are then explained with that
    // model's texts, not with those of the model it had when the page got it.
    reloadErrorDetails();
}

// Compares the new texts with those kept from the last call, which is why m_generalVersionInfo is
// overwritten only after that test. Model and serial number decide; a changed firmware version
// alone keeps the logs. The very first call has nothing to compare with and drops nothing.
void ReportWidget::setVersionInfo(GeneralSetting *information)
{
    if (!information)
        return;
    // The logs belong to the scanner they were read from: another scanner (another model or
    // serial number) shows none until it has answered a read of its own. The same scanner
    // linked again keeps them.
    if (m_generalVersionInfo
        && (m_generalVersionInfo->at(0) != information->sensorModel()
            || m_generalVersionInfo->at(2) != information->serialNumber()))
        forgetLogs();
    // The scanner texts go into the page's own record only; a host's record is read, never
    // written (the General view and the PDF take the texts from what the view shows).
    if (GeneralSetting *general = m_ownSettings->generalSetting()) {
        general->setSensorModel(information->sensorModel());
        general->setFirmwareVersion(information->firmwareVersion());
        general->setSerialNumber(information->serialNumber());
        m_ownSettings->setGeneralSetting(general);
    }
    m_generalVersionInfo = std::array<QString, 3>{information->sensorModel(), information->firmwareVersion(),
                                                  information->serialNumber()};
    if (m_generalReport)
        m_generalReport->setVersionInfo(*information);
}

// Switches the page to another record, or sends the same one through again, as changeEvent does to
// have the views refreshed. Null is ignored.
void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    m_settings = settings;
    if (m_generalReport) {
        m_generalReport->setProductInfo(settings->generalSetting());
        m_generalReport->setEthernetInfo(settings->ipAddressSetting());
    }
    if (m_functionReport)
        m_functionReport->setSensorSettings(settings);
    toAreaReport(AreaReportWidget::settingsCall(*settings));
    // The table values are worked out now, with the scanner last given to setSensor, and the
    // queued call carries the result instead of the record.
    const DetectionLogReportWidget::TableSettings table =
        DetectionLogReportWidget::tableSettings(*settings, m_detectionLogSensor);
    toDetectionLogReport([table](DetectionLogReportWidget *view) { view->setTableSettings(table); });
}

// Hands a new set of areas to the views, the file manager and the page's own list, which
// areaImages reads when printing.
void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    // Entry 0 is the reference monitor's area and is not counted: for 9 entries the Function view
    // is told 8, while the Area view below gets the full 9.
    m_functionAreaCount = areas.size() - 1;
    if (m_functionReport)
        m_functionReport->setAreaCount(areas.size() - 1);
    // The views read the areas' texts when they are handed over; the areas may change after.
    const std::vector<std::optional<QString>> contents = DetectionLogReportWidget::areaContents(areas);
    const QString content = AreaReportWidget::areasContent(contents);
    const int legend = AreaReportWidget::legendIndex();
    const int count = areas.size();
    const std::optional<std::pair<bool, int>> laserOff = laserOffValues(sensorSettings()->laserOffModeSetting());
    // Everything the call needs is captured by value, including the legend index and laser-off
    // values of this moment, so a replay shows what was valid when the areas arrived.
    toAreaReport([count, content, legend, laserOff](AreaReportWidget *view) {
        view->legend()->setCurrentIndex(legend);
        view->setAreasContent(count, content);
        view->applyMutingItems();
        applyLaserOff(view, laserOff);
    });
    m_fileManager.setAllAreas(areas);
    toDetectionLogReport([contents](DetectionLogReportWidget *view) { view->setAreaContents(contents); });
}

void ReportWidget::setProtectionCount(int count)
{
    m_functionProtectionCount = count;
    if (m_functionReport)
        m_functionReport->setProtectionCount(count);
    m_fileManager.setProtectionCount(count);
    toDetectionLogReport([count](DetectionLogReportWidget *view) { view->setProtectionCount(count); });
}

// Both logs are requested explicitly, because moving to the first tab does not read them; only a
// change to tab 1 or 2 does. Without a connected scanner the requests do nothing.
void ReportWidget::refreshReport()
{
    showGeneralPage();
    readErrorLogClicked();
    readDetectLogClicked();
    toAreaReport([](AreaReportWidget *view) { view->resetConfirmation(); });
}

// Spreads the profiles over the parts of the page. Entries without a widget name and names not
// listed are skipped.
void ReportWidget::applyWidgetProfiles(const QJsonArray &profiles)
{
    for (const QJsonValue &value : profiles) {
        const QJsonObject profile = value.toObject();
        if (!profile.contains(QLatin1String("widget_name")))
            continue;
        // Names are compared trimmed and in lower case, so " ErrorLog " finds the same branch as
        // "errorlog".
        const QString name = profile.value(QLatin1String("widget_name")).toString().trimmed().toLower();
        if (name == QLatin1String("errorlog")) {
            applyErrorLogProfile(profile);
        } else if (name == QLatin1String("detectionlog")) {
            applyDetectionLogProfile(profile);
        } else if (name == QLatin1String("generalmodel")) {
            m_generalProfile = profile;
            if (m_generalReport)
                m_generalReport->applyProfile(profile);
        } else if (name == QLatin1String("functionmodel")) {
            m_functionProfile = profile;
            if (m_functionReport)
                m_functionReport->applyProfile(profile);
        } else if (name == QLatin1String("areamodel")) {
            toAreaReport([profile](AreaReportWidget *view) { view->applyProfile(profile); });
        }
    }
}

// Starts from false, so a profile without the flag, or with a value that is no boolean, withdraws
// a permission given by an earlier profile. The button itself follows in currentIndexChanged, when
// the tab is opened.
void ReportWidget::applyErrorLogProfile(const QJsonObject &profile)
{
    m_errorClearByEthernet = false;
    const QJsonValue flag = profile.value(QLatin1String("isClearEnableByEtherConnected"));
    if (flag.isBool())
        m_errorClearByEthernet = flag.toBool();
}

// Both flags fall back to false when missing or not boolean, the slave outputs included: the view
// is told on each call, not only when the flag is present.
void ReportWidget::applyDetectionLogProfile(const QJsonObject &profile)
{
    m_detectionClearByEthernet = false;
    const QJsonValue flag = profile.value(QLatin1String("isClearEnableByEtherConnected"));
    if (flag.isBool())
        m_detectionClearByEthernet = flag.toBool();
    const QJsonValue slaves = profile.value(QLatin1String("isSlaveIOVisible"));
    const bool visible = slaves.isBool() && slaves.toBool();
    toDetectionLogReport([visible](DetectionLogReportWidget *view) { view->setSlaveIOVisible(visible); });
}

// Only an Ethernet link needs the profile's permission. Any other link, and no link at all, allows
// clearing whatever the flag says.
bool ReportWidget::isClearAllowed(bool etherClearFlag) const
{
    KConnection *link = m_sensor ? m_sensor->connection() : nullptr;
    return !link || link->connectionType() != EthernetConnectionType || etherClearFlag;
}

// Opening a log tab sets its buttons and reads the log anew: index 1 is the error log, index 2 the
// detection log. Without a scanner or its link object the tab stays as it was.
void ReportWidget::currentIndexChanged(int index)
{
    if (!m_sensor || !m_sensor->connection())
        return;
    if (index == 1) {
        const bool allowed = isClearAllowed(m_errorClearByEthernet);
        ui->errorClearDisabledMessage->setVisible(!allowed);
        ui->clearErrorLog->setEnabled(allowed);
        // Enabled before the read, which disables it again only if a request is really sent; with
        // the link down the button stays usable.
        ui->refreshErrorLog->setEnabled(true);
        readErrorLogClicked();
    } else if (index == 2) {
        const bool allowed = isClearAllowed(m_detectionClearByEthernet);
        ui->detectionClearDisabledMessage->setVisible(!allowed);
        ui->clearDetectionLog->setEnabled(allowed);
        ui->refreshDetectionLog->setEnabled(true);
        readDetectLogClicked();
    }
}

void ReportWidget::warnRefused(const QString &text)
{
    UiPrompts::instance()->warning(nullptr, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

// Only starts the read. The button is disabled so that no second request follows the first, and
// updateErrorLog enables it again with the result.
void ReportWidget::readErrorLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->refreshErrorLog->setEnabled(false);
    if (!m_sensor->readErrorLog())
        warnRefused(tr("Sensor couldn't read the error log."));
}

// Asks the scanner to clear its log and leaves the tables alone; they are emptied in
// clearErrorLog.
void ReportWidget::clearErrorLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->clearErrorLog->setEnabled(false);
    if (!m_sensor->clearErrorLog())
        warnRefused(tr("Sensor couldn't clear the error log."));
}

// The detection log's counterpart of readErrorLogClicked: updateDetectionLog ends the wait and
// enables the button.
void ReportWidget::readDetectLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->refreshDetectionLog->setEnabled(false);
    if (!m_sensor->readDetectionLog())
        warnRefused(tr("Sensor couldn't read the detection log."));
}

void ReportWidget::clearDetectLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->clearDetectionLog->setEnabled(false);
    if (!m_sensor->clearDetectionLog())
        warnRefused(tr("Sensor couldn't clear the detection log."));
}

void ReportWidget::showErrorUpdateTime()
{
    ui->updateTimeLabel->setText(QStringLiteral("%1: %2").arg(
        tr("Update time"), m_errorLogUpdateTime.toString(QLatin1String(reportTimeFormat))));
    ui->updateTimeLabel->show();
}

// Hides or shows all rows of both tables according to m_errorLogRead, so that a log never read
// looks different from one read and found empty. It must run again after each model reset, as
// hiding belongs to the table and is lost then.
void ReportWidget::showErrorRows()
{
    for (QTableView *table : {ui->ramErrorTable, ui->flashErrorTable}) {
        for (int row = 0; row < table->model()->rowCount(); ++row)
            table->setRowHidden(row, !m_errorLogRead);
    }
}

// Returns both logs to the state before any read, for a change of scanner.
void ReportWidget::forgetLogs()
{
    // Cleared before the models are emptied: a model reset runs showErrorRows at once, and that
    // already has to see the new flag.
    m_errorLogRead = false;
    m_errorLogUpdateTime = QDateTime();
    for (ErrorLogModel *model : {m_ramErrorModel.data(), m_flashErrorModel.data()}) {
        model->setUpdateTime(QDateTime());
        model->clear();
    }
    ui->updateTimeLabel->clear();
    showErrorRows();
    m_detectionLogs.clear();
    m_detectionLogUpdateTime = QDateTime();
    toDetectionLogReport([](DetectionLogReportWidget *view) { view->forgetLog(); });
}

// Blocks a refresh button for m_refreshLockInterval after a log was cleared. The timer is bound to
// the page, so it does not fire after the page is gone, and the guarded pointer covers a button
// deleted earlier.
void ReportWidget::lockRefresh(QPushButton *button)
{
    button->setEnabled(false);
    QPointer<QPushButton> guarded(button);
    QTimer::singleShot(m_refreshLockInterval, this, [guarded] {
        if (guarded)
            guarded->setEnabled(true);
    });
}

// Takes a log that was read into both tables and ends the wait begun by readErrorLogClicked.
void ReportWidget::updateErrorLog(ErrorLogData data)
{
    const QVector<ErrorLogData::ErrorLog> ram = data.errorList(ErrorLogData::RamList);
    const QVector<ErrorLogData::ErrorLog> flash = data.errorList(ErrorLogData::FlashList);
    m_errorLogUpdateTime = data.updateTime();
    // Set before the models are filled, because their reset signals show or hide the rows by this
    // flag.
    m_errorLogRead = true;
    m_ramErrorModel->setUpdateTime(m_errorLogUpdateTime);
    m_flashErrorModel->setUpdateTime(m_errorLogUpdateTime);
    // An empty list goes through clear() and not through setErrorLists, separately for each table,
    // as one log can be empty while the other has entries.
    if (ram.isEmpty())
        m_ramErrorModel->clear();
    else
        m_ramErrorModel->setErrorLists(ram);
    if (flash.isEmpty())
        m_flashErrorModel->clear();
    else
        m_flashErrorModel->setErrorLists(flash);
    showErrorUpdateTime();
    showErrorRows();
    for (QTableView *table : {ui->ramErrorTable, ui->flashErrorTable}) {
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        // The last column gets a fixed width in place of the one fitted to its contents; a table
        // with a single column keeps the fitted width.
        const int columns = table->model()->columnCount();
        if (columns > 1)
            table->setColumnWidth(columns - 1, 300);
    }
    ui->refreshErrorLog->setEnabled(true);
}

// Empties both tables and takes the present time as the update time, so the report dates the empty
// log to the moment of clearing.
void ReportWidget::clearErrorLog()
{
    // The scanner has confirmed that its log is empty.
    m_errorLogRead = true;
    m_ramErrorModel->clear();
    m_flashErrorModel->clear();
    m_errorLogUpdateTime = QDateTime::currentDateTime();
    showErrorUpdateTime();
    showErrorRows();
    ui->clearErrorLog->setEnabled(true);
    lockRefresh(ui->refreshErrorLog);
}

// Keeps the log for the PDF and sends it to the view with the settings valid now. The two switches
// are read here and captured as values, so a queued call does not pick up settings changed later.
void ReportWidget::updateDetectionLog(QVector<DetectionLogData> logs)
{
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    const bool referenceEnabled = reference && reference->enabled();
    const AuxiliarySetting *auxiliary = sensorSettings()->auxiliarySetting();
    const bool dualProtection = auxiliary && auxiliary->dualProtectionEnabled();
    // Passed as a guarded pointer, since the record may be deleted while the call waits; the view
    // is then given null.
    const QPointer<MasterSlaveSetting> masterSlave(sensorSettings()->masterSlaveSetting());
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    const QDateTime time = m_detectionLogUpdateTime;
    if (logs.isEmpty())
        m_detectionLogs.clear();
    else
        m_detectionLogs = logs;
    toDetectionLogReport([referenceEnabled, dualProtection, masterSlave, time, logs](DetectionLogReportWidget *view) {
        view->setReferenceMonitorEnabled(referenceEnabled);
        view->setDualProtectEnabled(dualProtection);
        view->setMasterSlaveSettings(masterSlave);
        view->setAreaVisible(!logs.isEmpty());
        view->setUpdateTimeText(time);
        // An empty log clears the view and leaves out selectFirstLog, as there is no entry to
        // select.
        if (logs.isEmpty()) {
            view->clear();
        } else {
            view->setDetectionDataLogs(logs);
            view->selectFirstLog();
        }
    });
    ui->refreshDetectionLog->setEnabled(true);
}

// Keeps the page's own copy in step with the view: m_detectionLogs is emptied as well, otherwise
// the next PDF would still print the old entries.
void ReportWidget::clearDetectionLog()
{
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    const QDateTime time = m_detectionLogUpdateTime;
    m_detectionLogs.clear();
    toDetectionLogReport([time](DetectionLogReportWidget *view) {
        view->setUpdateTimeText(time);
        view->clear();
    });
    ui->clearDetectionLog->setEnabled(true);
    lockRefresh(ui->refreshDetectionLog);
    toDetectionLogReport([](DetectionLogReportWidget *view) { view->setAreaVisible(false); });
}

// Setting the record already held emits nothing, which ends the loop when two objects pass the
// value to each other. The former record is not deleted here; the one made by the constructor is a
// child of the page.
void ReportWidget::onEncoderInputSet(EncoderInputSetting *arg)
{
    if (arg == m_encoderInput)
        return;
    m_encoderInput = arg;
    emit encoderInputChanged(arg);
}

void ReportWidget::onAreaSequenceSet(AreaSequenceSetting *arg)
{
    if (arg == m_areaSequence)
        return;
    m_areaSequence = arg;
    emit areaSequenceChanged(arg);
}

void ReportWidget::onSensingSet(SensingSetting *arg)
{
    if (arg == m_sensing)
        return;
    m_sensing = arg;
    emit sensingChanged(arg);
}

// Goes to both plots, in the Area view and in the detection log, so that they show the scanner in
// the same position.
void ReportWidget::setSensorRotation(double rotation)
{
    m_rotation = rotation;
    toAreaReport([rotation](AreaReportWidget *view) { view->setSensorRotation(rotation); });
    toDetectionLogReport([rotation](DetectionLogReportWidget *view) { view->setSensorRotation(rotation); });
}

void ReportWidget::setSensorFlipped(bool state)
{
    m_flipped = state;
    toAreaReport([state](AreaReportWidget *view) { view->setSensorFlipped(state); });
    toDetectionLogReport([state](DetectionLogReportWidget *view) { view->setSensorFlipped(state); });
}

// Unlike rotation and flip, zoom and centre reach the Area view only, and the page stores no value
// of its own. For a view still to be made they wait in its queue and are applied after the stored
// zoom.
void ReportWidget::setZoomLevel(int level)
{
    toAreaReport([level](AreaReportWidget *view) { view->setZoomLevel(level); });
}

void ReportWidget::setCenterPos(QPointF pos)
{
    toAreaReport([pos](AreaReportWidget *view) { view->setCenterPos(pos); });
}

// Reacts only to the button being checked. The signal of the button that loses its check is
// ignored here and in the two methods that follow.
void ReportWidget::showGeneralInfo(bool toggled)
{
    if (toggled)
        ui->stackedWidget->setCurrentIndex(0);
}

void ReportWidget::showFunctionInfo(bool toggled)
{
    if (toggled)
        ui->stackedWidget->setCurrentIndex(1);
}

void ReportWidget::showAreaConfigration(bool toggled)
{
    if (toggled)
        ui->stackedWidget->setCurrentIndex(2);
}

// Collects the rows as the table's model shows them, texts included, for the PDF.
SafetyErrorData ReportWidget::ramErrorData() const
{
    // A log not read gives the report no row, neither entries nor the row of an empty log.
    if (!m_errorLogRead)
        return SafetyErrorData({}, ui->updateTimeLabel->text());
    const int columns = m_ramErrorModel->columnCount();
    // With three or more columns the first three are taken and no separate time is passed. With
    // two, the third text stays empty and the time shown on the page goes along.
    if (columns > 2)
        return SafetyErrorData(reportTableRows(m_ramErrorModel, 3));
    return SafetyErrorData(reportTableRows(m_ramErrorModel, 2), ui->updateTimeLabel->text());
}

// Takes two columns and passes no time, whatever the model's width; a log not read gives an empty
// object, as for the RAM log.
SafetyErrorData ReportWidget::flashErrorData() const
{
    if (!m_errorLogRead)
        return SafetyErrorData();
    return SafetyErrorData(reportTableRows(m_flashErrorModel, 2));
}

// Collects the pictures for the PDF in list order, leaving out areas that are missing or not in
// use. The result can therefore be shorter than the list, and a position in it is no area number.
QVector<QPixmap> ReportWidget::areaImages() const
{
    QVector<QPixmap> images;
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    for (int index = 0; index < m_areas.size(); ++index) {
        const QSharedPointer<AreaObject> &area = m_areas.at(index);
        if (!area)
            continue;
        // Entry 0 depends on the reference monitor setting and not on its own flag; without that
        // record it is left out.
        const bool shown = index == 0 ? (reference && reference->enabled()) : area->isEnabled();
        if (shown)
            images.append(area->toPixmap());
    }
    return images;
}

// Asks for a file name, gives the file manager the whole state of the page and saves. Leaving the
// dialog without a name ends the method before anything is changed.
void ReportWidget::outputPDFFile()
{
    const QString proposed = QDir::currentPath() + QLatin1Char('/') + QStringLiteral("Report file.pdf");
    QString fileName = UiPrompts::instance()->saveFileName(this, tr("Save project report"), proposed,
                                                           tr("Report File (*.pdf)"), nullptr);
    if (fileName.isEmpty())
        return;
    // Any other ending is kept and extended: "plan.v2" becomes "plan.v2.pdf", while "PLAN.PDF"
    // stays as it is.
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
        fileName += QStringLiteral(".pdf");
    const QFileInfo target(fileName);
    // The chosen folder becomes the current one, and the proposal above starts from the current
    // folder, so the next report is offered the same place.
    QDir::setCurrent(target.absolutePath());

    // The old report stays until a new one has been printed completely; a target that is no
    // file cannot be replaced.
    bool saved = false;
    if (target.suffix().toUpper() == QLatin1String("PDF") && !target.isDir()) {
        FileAreaManager *files = fileAreaManager();
        files->setVersionType(m_versionType, SensorTypeInformation::SensorModel(m_model));
        files->setRamErrorData(ramErrorData());
        files->setFlashErrorData(flashErrorData());
        files->setDetectionLogs(m_detectionLogs);
        files->setErrorLogUpdateTime(m_errorLogUpdateTime);
        files->setDetectionLogUpdateTime(m_detectionLogUpdateTime);
        files->setProjectDataOnly(false);
        // The report prints the scanner texts the General view shows, from a copy: the
        // host's record stays as it is.
        m_reportSettings = std::make_unique<SafetyData::SafetySensorSettings>(*sensorSettings());
        if (GeneralSetting *general = m_reportSettings->generalSetting()) {
            // Asking for the view makes it if the user has never opened it, since the three texts
            // are read from what it shows.
            const GeneralReportWidget *view = generalReport();
            general->setSensorModel(view->sensorModelText());
            general->setFirmwareVersion(view->firmwareVersionText());
            general->setSerialNumber(view->serialNumberText());
        }
        // The manager is given a plain pointer, so the copy is held in a member and not in a
        // local: it stays valid after this method returns, until the next report replaces it.
        files->setSensorSettings(m_reportSettings.get());
        files->setAreaImages(areaImages());
        saved = files->save(fileName, false);
    }

    if (saved)
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(), tr("Report file was saved."),
                                           QMessageBox::Ok);
    else
        UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), tr("Report file could not be saved."),
                                       QMessageBox::Ok);
    setWindowFilePath(fileName);
}

// Handles a change of language: the form's own texts first, then the error texts of the scanner,
// then a new read of the log in front.
void ReportWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateForm();
    reloadErrorDetails();
    if (currentIndex() == 1)
        readErrorLogClicked();
    else if (currentIndex() == 2)
        readDetectLogClicked();
    // Sends the record in use through once more, so that texts derived from it are made again in
    // the new language.
    setSensorSettings(sensorSettings());
    // A view made takes the change as the page's child, next; one still to be made takes it in
    // its turn.
    const auto changeLanguage = [](QWidget *view) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(view, &change);
    };
    // Only these two views need the event queued, because their earlier calls are replayed. The
    // General and Function views are made later from the latest values.
    if (!m_areaReport)
        toAreaReport(changeLanguage);
    if (!m_detectionLogReport)
        toDetectionLogReport(changeLanguage);
}
