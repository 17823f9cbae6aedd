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
#include "sensor/handle/safetysensor.h"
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

} // namespace


ReportWidget::ReportWidget(QWidget *parent)
    : QTabWidget(parent)
    , ui(new Form)
{
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetySensorSettings");
    m_ramErrorModel = new ErrorLogModel(this);
    m_flashErrorModel = new ErrorLogModel(this);
    m_ownSettings = new SafetyData::SafetySensorSettings(this);
    m_settings = m_ownSettings;
    m_fileManager = new FileAreaManager;
    m_detectionLogReport = new DetectionLogReportWidget(this);
    m_generalPlaceholder = new QWidget(this);
    m_functionPlaceholder = new QWidget(this);
    m_areaReport = new AreaReportWidget(this);
    m_buttonGroup = new QButtonGroup(this);
    m_encoderInput = new EncoderInputSetting(this);
    m_areaSequence = new AreaSequenceSetting(this);
    m_sensing = new SensingSetting(this, 0, 1, 0, 0, 0, SensingSetting::Normal, 0, 0, 0, 0, {false, false},
                                   {false, false}, 0, SensingSetting::PairInputMode);

    buildForm();

    connect(ui->clearErrorLog, &QPushButton::clicked, this, &ReportWidget::clearErrorLogClicked);
    connect(ui->refreshErrorLog, &QPushButton::clicked, this, &ReportWidget::readErrorLogClicked);
    connect(ui->clearDetectionLog, &QPushButton::clicked, this, &ReportWidget::clearDetectLogClicked);
    connect(ui->refreshDetectionLog, &QPushButton::clicked, this, &ReportWidget::readDetectLogClicked);
    for (QPushButton *button : {ui->outputPDF, ui->outputErrorPDF, ui->outputDetectionPDF})
        connect(button, &QPushButton::clicked, this, &ReportWidget::outputPDFFile);
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::currentIndexChanged);
    // The page of the checked button shows, whichever way a button toggled.
    connect(ui->general, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(0); });
    connect(ui->function, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(1); });
    connect(ui->areaConfig, &QToolButton::toggled, this, [this] { ui->stackedWidget->setCurrentIndex(2); });
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::buildShownView);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, &ReportWidget::buildShownView);

    resetSettings();
    setSensorSettings(m_ownSettings);
}

FileAreaManager *ReportWidget::fileAreaManager() const
{
    return m_fileManager;
}

GeneralReportWidget *ReportWidget::generalReport() const
{
    if (m_generalReport || !m_generalPlaceholder)
        return m_generalReport;
    auto *self = const_cast<ReportWidget *>(this);
    // Made in the stack, so that its tables take their sizes in the font they are shown in.
    auto *view = new GeneralReportWidget(ui->stackedWidget);
    self->m_generalReport = view;
    // What the page was given, in an order that leaves the view as the calls themselves did: a
    // profile lays out the product rows anew and reads the records again, and the scanner's
    // texts stay until the next ones.
    if (m_generalProfile)
        view->applyProfile(*m_generalProfile);
    SafetyData::SafetySensorSettings *settings = sensorSettings();
    view->setProductInfo(settings->generalSetting());
    view->setEthernetInfo(settings->ipAddressSetting());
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

void ReportWidget::swapPlaceholder(QPointer<QWidget> &placeholder, QWidget *view) const
{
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
    held->deleteLater();
}

void ReportWidget::buildShownView()
{
    if (!isVisible() || currentWidget() != ui->tab1)
        return;
    const int index = ui->stackedWidget->currentIndex();
    if (index == 0)
        generalReport();
    else if (index == 1)
        functionReport();
}

void ReportWidget::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    buildShownView();
}

AreaReportWidget *ReportWidget::areaReport() const
{
    return m_areaReport;
}

DetectionLogReportWidget *ReportWidget::detectionLogReport() const
{
    return m_detectionLogReport;
}

ErrorLogModel *ReportWidget::ramErrorModel() const
{
    return m_ramErrorModel;
}

ErrorLogModel *ReportWidget::flashErrorModel() const
{
    return m_flashErrorModel;
}

SafetyData::SafetySensorSettings *ReportWidget::sensorSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

ReportWidget::~ReportWidget()
{
    delete m_fileManager;
}

void ReportWidget::showGeneralPage()
{
    setCurrentIndex(0);
    ui->general->setChecked(true);
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    m_areaReport->setSensor(sensor);
    m_detectionLogReport->setSensor(sensor);
    const QHash<int, QString> details = sensor->errorDetails();
    m_ramErrorModel->setErrorDetails(details);
    m_flashErrorModel->setErrorDetails(details);
}

void ReportWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_model = model;
    m_functionVersion = std::make_pair(type, model);
    if (m_functionReport)
        m_functionReport->setVersionType(type, model);
    m_areaReport->setVersionType(type, model);
}

void ReportWidget::setVersionInfo(GeneralSetting *information)
{
    if (!information)
        return;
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
    m_areaReport->setMutingSettings(settings->mutingSettings());
    m_areaReport->setReferenceMonitor(settings->referenceMonitorSetting());
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    m_areaReport->setEncoderInput(encoder && encoder->enabled());
    m_areaReport->setEncoderPatterns(encoder ? encoder->patterns() : QVector<EncoderPatternSetting>());
    m_areaReport->setLaserOffModeSetting(settings->laserOffModeSetting());
    m_detectionLogReport->setSensorSettings(settings);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    m_functionAreaCount = areas.size() - 1;
    if (m_functionReport)
        m_functionReport->setAreaCount(areas.size() - 1);
    m_areaReport->setAllAreas(areas);
    m_areaReport->applyMutingItems();
    m_areaReport->setLaserOffModeSetting(sensorSettings()->laserOffModeSetting());
    m_fileManager->setAllAreas(areas);
    m_detectionLogReport->setAllAreas(areas);
}

void ReportWidget::setProtectionCount(int count)
{
    m_functionProtectionCount = count;
    if (m_functionReport)
        m_functionReport->setProtectionCount(count);
    m_fileManager->setProtectionCount(count);
    m_detectionLogReport->setProtectionCount(count);
}

void ReportWidget::refreshReport()
{
    showGeneralPage();
    readErrorLogClicked();
    readDetectLogClicked();
    m_areaReport->resetConfirmation();
}

void ReportWidget::applyWidgetProfiles(const QJsonArray &profiles)
{
    for (const QJsonValue &value : profiles) {
        const QJsonObject profile = value.toObject();
        if (!profile.contains(QLatin1String("widget_name")))
            continue;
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
            m_areaReport->applyProfile(profile);
        }
    }
}

void ReportWidget::applyErrorLogProfile(const QJsonObject &profile)
{
    m_errorClearByEthernet = false;
    const QJsonValue flag = profile.value(QLatin1String("isClearEnableByEtherConnected"));
    if (flag.isBool())
        m_errorClearByEthernet = flag.toBool();
}

void ReportWidget::applyDetectionLogProfile(const QJsonObject &profile)
{
    m_detectionClearByEthernet = false;
    const QJsonValue flag = profile.value(QLatin1String("isClearEnableByEtherConnected"));
    if (flag.isBool())
        m_detectionClearByEthernet = flag.toBool();
    const QJsonValue slaves = profile.value(QLatin1String("isSlaveIOVisible"));
    m_detectionLogReport->setSlaveIOVisible(slaves.isBool() && slaves.toBool());
}

bool ReportWidget::isClearAllowed(bool etherClearFlag) const
{
    KConnection *link = m_sensor ? m_sensor->connection() : nullptr;
    return !link || link->connectionType() != EthernetConnectionType || etherClearFlag;
}

void ReportWidget::currentIndexChanged(int index)
{
    if (!m_sensor || !m_sensor->connection())
        return;
    if (index == 1) {
        const bool allowed = isClearAllowed(m_errorClearByEthernet);
        ui->errorClearDisabledMessage->setVisible(!allowed);
        ui->clearErrorLog->setEnabled(allowed);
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

void ReportWidget::readErrorLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->refreshErrorLog->setEnabled(false);
    if (!m_sensor->readErrorLog())
        warnRefused(tr("Sensor couldn't read the error log."));
}

void ReportWidget::clearErrorLogClicked()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    ui->clearErrorLog->setEnabled(false);
    if (!m_sensor->clearErrorLog())
        warnRefused(tr("Sensor couldn't clear the error log."));
}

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

void ReportWidget::lockRefresh(QPushButton *button)
{
    button->setEnabled(false);
    QPointer<QPushButton> guarded(button);
    QTimer::singleShot(m_refreshLockInterval, this, [guarded] {
        if (guarded)
            guarded->setEnabled(true);
    });
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    const QVector<ErrorLogData::ErrorLog> ram = data.errorList(ErrorLogData::RamList);
    const QVector<ErrorLogData::ErrorLog> flash = data.errorList(ErrorLogData::FlashList);
    m_errorLogUpdateTime = data.updateTime();
    m_ramErrorModel->setUpdateTime(m_errorLogUpdateTime);
    m_flashErrorModel->setUpdateTime(m_errorLogUpdateTime);
    if (ram.isEmpty())
        m_ramErrorModel->clear();
    else
        m_ramErrorModel->setErrorLists(ram);
    if (flash.isEmpty())
        m_flashErrorModel->clear();
    else
        m_flashErrorModel->setErrorLists(flash);
    showErrorUpdateTime();
    for (QTableView *table : {ui->ramErrorTable, ui->flashErrorTable}) {
        table->resizeColumnsToContents();
        table->resizeRowsToContents();
        const int columns = table->model()->columnCount();
        if (columns > 1)
            table->setColumnWidth(columns - 1, 300);
    }
    ui->refreshErrorLog->setEnabled(true);
}

void ReportWidget::clearErrorLog()
{
    m_ramErrorModel->clear();
    m_flashErrorModel->clear();
    m_errorLogUpdateTime = QDateTime::currentDateTime();
    showErrorUpdateTime();
    ui->clearErrorLog->setEnabled(true);
    lockRefresh(ui->refreshErrorLog);
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> logs)
{
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    m_detectionLogReport->setReferenceMonitorEnabled(reference && reference->enabled());
    const AuxiliarySetting *auxiliary = sensorSettings()->auxiliarySetting();
    m_detectionLogReport->setDualProtectEnabled(auxiliary && auxiliary->dualProtectionEnabled());
    m_detectionLogReport->setMasterSlaveSettings(sensorSettings()->masterSlaveSetting());
    m_detectionLogReport->setAreaVisible(!logs.isEmpty());
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    m_detectionLogReport->setUpdateTimeText(m_detectionLogUpdateTime);
    if (logs.isEmpty()) {
        m_detectionLogs.clear();
        m_detectionLogReport->clear();
    } else {
        m_detectionLogs = logs;
        m_detectionLogReport->setDetectionDataLogs(logs);
        m_detectionLogReport->selectFirstLog();
    }
    ui->refreshDetectionLog->setEnabled(true);
}

void ReportWidget::clearDetectionLog()
{
    m_detectionLogUpdateTime = QDateTime::currentDateTime();
    m_detectionLogReport->setUpdateTimeText(m_detectionLogUpdateTime);
    m_detectionLogs.clear();
    m_detectionLogReport->clear();
    ui->clearDetectionLog->setEnabled(true);
    lockRefresh(ui->refreshDetectionLog);
    m_detectionLogReport->setAreaVisible(false);
}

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

void ReportWidget::setSensorRotation(double rotation)
{
    m_rotation = rotation;
    m_areaReport->setSensorRotation(rotation);
    m_detectionLogReport->setSensorRotation(rotation);
}

void ReportWidget::setSensorFlipped(bool state)
{
    m_flipped = state;
    m_areaReport->setSensorFlipped(state);
    m_detectionLogReport->setSensorFlipped(state);
}

void ReportWidget::setZoomLevel(int level)
{
    m_areaReport->setZoomLevel(level);
}

void ReportWidget::setCenterPos(QPointF pos)
{
    m_areaReport->setCenterPos(pos);
}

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

SafetyErrorData ReportWidget::ramErrorData() const
{
    const int columns = m_ramErrorModel->columnCount();
    if (columns > 2)
        return SafetyErrorData(reportTableRows(m_ramErrorModel, 3));
    return SafetyErrorData(reportTableRows(m_ramErrorModel, 2), ui->updateTimeLabel->text());
}

SafetyErrorData ReportWidget::flashErrorData() const
{
    return SafetyErrorData(reportTableRows(m_flashErrorModel, 2));
}

QVector<QPixmap> ReportWidget::areaImages() const
{
    QVector<QPixmap> images;
    const ReferenceMonitorSetting *reference = sensorSettings()->referenceMonitorSetting();
    for (int index = 0; index < m_areas.size(); ++index) {
        const QSharedPointer<AreaObject> &area = m_areas.at(index);
        if (!area)
            continue;
        const bool shown = index == 0 ? (reference && reference->enabled()) : area->isEnabled();
        if (shown)
            images.append(area->toPixmap());
    }
    return images;
}

void ReportWidget::outputPDFFile()
{
    const QString proposed = QDir::currentPath() + QLatin1Char('/') + QStringLiteral("Report file.pdf");
    QString fileName = UiPrompts::instance()->saveFileName(this, tr("Save project report"), proposed,
                                                           tr("Report File (*.pdf)"), nullptr);
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("pdf"))
        fileName += QStringLiteral(".pdf");
    const QFileInfo target(fileName);
    QDir::setCurrent(target.absolutePath());

    // The old report stays until a new one has been printed completely; a target that is no
    // file cannot be replaced.
    bool saved = false;
    if (target.suffix().toUpper() == QLatin1String("PDF") && !target.isDir()) {
        m_fileManager->setVersionType(m_versionType, SensorTypeInformation::SensorModel(m_model));
        m_fileManager->setRamErrorData(ramErrorData());
        m_fileManager->setFlashErrorData(flashErrorData());
        m_fileManager->setDetectionLogs(m_detectionLogs);
        m_fileManager->setErrorLogUpdateTime(m_errorLogUpdateTime);
        m_fileManager->setDetectionLogUpdateTime(m_detectionLogUpdateTime);
        m_fileManager->setProjectDataOnly(false);
        // The report prints the scanner texts the General view shows, from a copy: the
        // host's record stays as it is.
        m_reportSettings = std::make_unique<SafetyData::SafetySensorSettings>(*sensorSettings());
        if (GeneralSetting *general = m_reportSettings->generalSetting()) {
            const GeneralReportWidget *view = generalReport();
            general->setSensorModel(view->sensorModelText());
            general->setFirmwareVersion(view->firmwareVersionText());
            general->setSerialNumber(view->serialNumberText());
        }
        m_fileManager->setSensorSettings(m_reportSettings.get());
        m_fileManager->setAreaImages(areaImages());
        saved = m_fileManager->save(fileName, false);
    }

    if (saved)
        UiPrompts::instance()->information(this, QCoreApplication::applicationName(), tr("Report file was saved."),
                                           QMessageBox::Ok);
    else
        UiPrompts::instance()->warning(this, QCoreApplication::applicationName(), tr("Report file could not be saved."),
                                       QMessageBox::Ok);
    setWindowFilePath(fileName);
}

void ReportWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateForm();
    if (m_sensor) {
        const QHash<int, QString> details = m_sensor->errorDetails();
        m_ramErrorModel->setErrorDetails(details);
        m_flashErrorModel->setErrorDetails(details);
    }
    if (currentIndex() == 1)
        readErrorLogClicked();
    else if (currentIndex() == 2)
        readDetectLogClicked();
    setSensorSettings(sensorSettings());
}
