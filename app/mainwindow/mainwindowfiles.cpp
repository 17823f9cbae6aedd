// The main window's project and measurement file commands: New, templates, Open, drag and drop,
// the command-line file, Save and Save As, the replay-open road and the model/version change.
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/connection/connectionwidget.h"
#include "app/mainwindow/modeselection.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "app/welcome/welcomewindowwidget.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/uiprompts.h"
#include "device/link/kconnection.h"
#include "files/common/filesuffixes.h"
#include "files/managers/fileareamanager.h"
#include "model/areas/areatablemodel.h"
#include "model/definitions/abstractcheckunsupportsettings.h"
#include "model/definitions/pluginsmanager.h"
#include "sensor/handle/safetysensor.h"
#include "model/records/referencemonitorsetting.h"
#include "model/records/safetysensorsettings.h"
#include "model/records/sensingsetting.h"
#include "monitor/sensormonitorwidget.h"
#include "report/reportwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "workflow/sensoreditionwidget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QUrl>

#include <optional>

namespace {

enum FileKindCode { ProjectFileKind = 1, MeasurementFileKind = 2 };
enum ProgressDirection { Sending = 0, Receiving = 1 };
const int storageTarget = 1;
const int configurationPageIndex = 1;

QString projectFilter()
{
    return MainWindow::tr("Project File") + QStringLiteral(" (*.%1 *.%2)").arg(rwmSuffix(), rwmkSuffix());
}

QString measurementFilter()
{
    return MainWindow::tr("Log File") + QStringLiteral(" (*.%1 *.%2)").arg(nvbSuffix(), nvbjSuffix());
}

QString combinedFilter()
{
    return projectFilter() + QStringLiteral(";;") + measurementFilter();
}

QString saveFilter()
{
    return MainWindow::tr("Project File") + QStringLiteral(" (*.%1)").arg(rwmSuffix());
}

QString saveQuestion()
{
    return MainWindow::tr("Do you want to save your changes?");
}

QMessageBox::StandardButton warn(QWidget *parent, const QString &text)
{
    return UiPrompts::instance()->warning(parent, QCoreApplication::applicationName(), text);
}

} // namespace

// ---- state the commands consult ----

FileAreaManager *MainWindow::fileAreaManager() const
{
    // Its project managers cost more than the rest of the file commands, and only opening,
    // saving or the scanner's texts need it: it is made then, with the latest version it would
    // have been given and the connections the window makes at start.
    if (m_fileManagerMade)
        return m_fileManager;
    auto *self = const_cast<MainWindow *>(this);
    auto *manager = new FileAreaManager(self);
    self->m_fileManager = manager;
    self->m_fileManagerMade = true;
    if (m_fileManagerVersion) {
        manager->setVersionType(m_fileManagerVersion->first, m_fileManagerVersion->second);
        connect(manager, &FileAreaManager::allAreasChanged, self, &MainWindow::changeEditionAllAreas);
        connect(manager, &FileAreaManager::sensorSettingsChanged, self, &MainWindow::changeEditionSensorSettings);
    }
    return manager;
}

bool MainWindow::isLinkOpen() const
{
    KConnection *link = m_connectionPage ? m_connectionPage->currentConnection() : nullptr;
    return link && link->isConnected();
}

bool MainWindow::isConfigurationMode() const
{
    return m_mode && m_mode->isConfigurationChecked();
}

bool MainWindow::isWelcomePageShown() const
{
    return m_welcome && m_welcome->isVisibleTo(this);
}

// ---- the save question ----

bool MainWindow::askToSaveChanges(const QString &text, const QString &question, bool ask)
{
    if (!ask || !m_edition || !m_edition->isEditorDirty())
        return true;
    const QMessageBox::StandardButton answer = UiPrompts::instance()->informativeMessage(
        this, QMessageBox::Warning, QCoreApplication::applicationName(), text, question,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Yes:
        if (questionValidationsFail())
            return false;
        // Going on after a cancelled or failed save would discard the edits the user meant to keep.
        return saveProject();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// The question checks encoder areas before encoder input patterns; Save checks them the other way.
bool MainWindow::questionValidationsFail()
{
    return validationsFail(false);
}

bool MainWindow::saveValidationsFail()
{
    return validationsFail(true);
}

bool MainWindow::validationsFail(bool patternsFirst)
{
    if (!m_edition)
        return false;
    if (m_edition->validateUdpSettings() || m_edition->validateAreaSequence()
        || m_edition->validateEncoderVelocities() || m_edition->validateEncoderAreaUniqueness())
        return true;
    const bool encoderRefused = patternsFirst
        ? m_edition->validateEncoderPatterns() || m_edition->validateEncoderAreas()
        : m_edition->validateEncoderAreas() || m_edition->validateEncoderPatterns();
    return encoderRefused || m_edition->validateEncoders34();
}

// ---- progress overlay and pages ----

void MainWindow::showFileProgress(const QString &message, int direction)
{
    showProgressMessage(message, storageTarget, direction);
}

void MainWindow::hideFileProgress()
{
    if (m_progress)
        m_progress->hide();
}

bool MainWindow::event(QEvent *event)
{
    // Each modal overlay or dialog blocks the window while it is up and unblocks it after. The
    // window's input is held back by its blocked state alone; none of its widgets acts on being
    // told, and handing the news on to every one of them costs each open of a project several
    // walks over thousands of widgets. The window takes the news itself.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        return true;
    return QMainWindow::event(event);
}

void MainWindow::showConfigurationPage()
{
    ui->stackedMode->setCurrentIndex(configurationPageIndex);
    if (m_edition)
        m_edition->showGeneralStep(false);
    if (m_mode) {
        const QSignalBlocker blocker(m_mode);
        m_mode->setConfigurationChecked(true, true);
    }
}

// ---- New and templates ----

void MainWindow::newTriggered()
{
    emit newProjectRequested();
    if (isWelcomePageShown() && m_edition)
        m_edition->clearEditorDirtyFlags();
    if (!askToSaveChanges(tr("The application is initializing settings."), saveQuestion(), isConfigurationMode()))
        return;
    newTriggered(static_cast<SensorTypeInformation::SensorModel>(m_modelSelector->currentValue()));
    if (m_edition)
        m_edition->clearEditorDirtyFlags();
}

void MainWindow::newTriggered(SensorTypeInformation::SensorModel)
{
    ui->action_New->setEnabled(false);
    showFileProgress(tr("Initializing sensor settings..."), Receiving);
    resetWindowTitle();
    switchToEditionModeWithoutReadBack();
    showConfigurationPage();
    if (m_edition) {
        m_edition->recreateAreas();
        m_edition->reloadSettingsToWidgets();
        m_edition->clearSdCardDeviceList();
    }
    hideFileProgress();
    ui->action_New->setEnabled(true);
}

void MainWindow::switchToEditionModeWithoutReadBack()
{
    m_noReadBack = true;
    switchToEditionMode();
    m_noReadBack = false;
}

void MainWindow::welcomeNewTriggered()
{
    newTriggered(SensorTypeInformation::RV);
    if (m_edition)
        m_edition->clearEditorDirtyFlags();
}

void MainWindow::welcomeTemplateOpenTriggered(const QJsonObject &entry)
{
    emit templateOpenRequested(entry);
    if (!askToSaveChanges(tr("The application is initializing settings."), saveQuestion(),
                          isConfigurationMode() && !isWelcomePageShown()))
        return;
    if (m_edition)
        m_edition->clearEditorDirtyFlags();
    const QString name = entry.value(QStringLiteral("path")).toString();
    const QString path = name.isEmpty() ? QString() : QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
    m_connectingFromWelcome = true;
    showFileProgress(tr("Initializing sensor settings..."), Receiving);

    const QFileInfo file(path);
    bool loaded = false;
    if (file.isFile() && file.suffix().toUpper() == tplSuffix().toUpper()) {
        if (m_edition)
            m_edition->clearUnsupportFlags();
        showConfigurationPage();
        switchToEditionModeWithoutReadBack();
        if (m_edition) {
            m_edition->recreateAreas();
            m_edition->reloadSettingsToWidgets();
            m_edition->clearSdCardDeviceList();
        }
        quint64 unsupported = 0;
        if (openProjectFile(path, unsupported)) {
            m_currentProjectFile.clear();
            if (m_edition) {
                m_edition->setOnDelay(entry.value(QStringLiteral("onDelay")).toInt(9));
                m_edition->setOffDelay(entry.value(QStringLiteral("offDelay")).toInt(5));
                // The template's width is the configuration's, the Function page's and the areas'.
                m_edition->setConfigurationMinDetectWidth(
                    entry.value(QStringLiteral("defaultMinDetectionWidth")).toInt(2));
                m_edition->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
            }
            loaded = true;
        }
    }

    resetWindowTitle();
    hideFileProgress();
    if (m_edition)
        m_edition->clearEditorDirtyFlags();
    m_connectingFromWelcome = false;
    m_warningShown = false;
    m_editionMachineStarted = false;

    if (loaded) {
        SafetyData::SafetySensorSettings *settings = m_edition ? m_edition->collectSettingsFromWidgets() : nullptr;
        ReferenceMonitorSetting *reference = settings ? settings->referenceMonitorSetting() : nullptr;
        if (reference && reference->enabled())
            UiPrompts::instance()->information(this, QCoreApplication::applicationName(),
                                               m_edition->referenceMonitorHint());
        return;
    }
    warn(this, tr("Template file could not be opened."));
    newTriggered(SensorTypeInformation::RV);
    if (m_edition)
        m_edition->clearEditorDirtyFlags();
}

// ---- Open, drag and drop, the command line, replay ----

void MainWindow::openTriggered()
{
    if (!askToSaveChanges(tr("The application is opening file."), saveQuestion(), isConfigurationMode()))
        return;
    chooseFileToOpen(QString(), tr("Open project file"), projectFilter(), true);
}

void MainWindow::welcomeOpenTriggered()
{
    chooseFileToOpen(QString(), tr("Open project file or measurement file"), combinedFilter(), true);
}

void MainWindow::openCommandLineFile()
{
    openCommandLineFile(QCoreApplication::arguments());
}

void MainWindow::openCommandLineFile(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return;
    // Made absolute first: the stored current folder was made current since the start, and the
    // file's own folder is made current next.
    const QString path = QDir::cleanPath(QDir(m_startFolder).absoluteFilePath(arguments.at(1)));
    QDir::setCurrent(QFileInfo(path).absolutePath());
    chooseFileToOpen(path, tr("Open project file or measurement file"), combinedFilter(), false);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toUpper();
        if (suffix == rwmSuffix().toUpper() || suffix == rwmkSuffix().toUpper()) {
            event->acceptProposedAction();
            break;
        }
    }
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (!askToSaveChanges(tr("The application is opening file."), saveQuestion(), isConfigurationMode()))
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    QDir::setCurrent(QFileInfo(path).absolutePath());
    chooseFileToOpen(path, tr("Open project file or measurement file"), combinedFilter(), false);
}

void MainWindow::askIfLogReplaying()
{
    if (isLinkOpen()) {
        const QMessageBox::StandardButton answer = UiPrompts::instance()->informativeMessage(
            this, QMessageBox::Warning, QCoreApplication::applicationName(),
            tr("Log replay requires disconnecting from sensor."), tr("Do you want to disconnect?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            if (m_monitor)
                m_monitor->enableLogFileOpen();
            return;
        }
        connexionLostProcessing(false);
    }
    chooseFileToOpen(QString(), tr("Open measurement file"), measurementFilter(), true);
}

void MainWindow::chooseFileToOpen(const QString &path, const QString &title, const QString &filter, bool showDialog)
{
    // No live scan or information reply may change the pages while a file is chosen and read.
    setSensorHolds(true);
    m_importSelector->prepareImport(path, title, filter, isLinkOpen());
    if (showDialog && !m_importSelector->selectFile(this)) {
        startSelectImportFile(false);
        return;
    }
    if (m_importSelector->fileKind() == MeasurementFileKind) {
        if (m_importSelector->fileFormat() == 2) {
            warn(this, tr("This file is not supported."));
            startSelectImportFile(false);
            return;
        }
        // A file naming a pair this application does not know is not replayed under the pair
        // current now: the selector tells that it is not supported.
        if (m_importSelector->fileFormat() == 4 && m_importSelector->isFileSupported()) {
            startSelectImportFile(true);
            return;
        }
    }
    m_importSelector->show();
    m_importSelector->raise();
    m_importSelector->activateWindow();
}

void MainWindow::startSelectImportFile(bool isImportFlag)
{
    m_importSelector->restoreModelAndVersion();
    if (isImportFlag)
        importSelectedFile();
    else if (m_monitor)
        m_monitor->enableLogFileOpen();
    setSensorHolds(false);
}

void MainWindow::setSensorHolds(bool hold)
{
    if (!m_sensor)
        return;
    m_sensor->setMeasurementHold(hold);
    m_sensor->setSensorInformationHold(hold);
}

void MainWindow::importSelectedFile()
{
    showFileProgress(tr("Initializing sensor settings..."), Receiving);
    resetEditionPage();
    applyModelAndVersion(m_importSelector->selectedModel(), m_importSelector->selectedVersion());
    const int kind = m_importSelector->fileKind();
    const QString path = m_importSelector->path();
    hideFileProgress();

    if (kind == ProjectFileKind) {
        showFileProgress(tr("Retrieving the settings from file..."), Receiving);
        QDir::setCurrent(QFileInfo(path).absolutePath());
        if (m_edition)
            m_edition->clearUnsupportFlags();
        enterEditionPageState();
        showConfigurationPage();
        quint64 unsupported = 0;
        if (openProjectFile(path, unsupported)) {
            // Only a project that was read names its file: the next Save writes there unasked.
            m_currentProjectFile = path;
            setWindowTitleFile(QFileInfo(path).fileName());
            warnUnsupportedCurrentSettings(unsupported);
            if (m_edition)
                m_edition->clearEditorDirtyFlags();
        } else {
            resetWindowTitle();
            warn(this, tr("Project could not be opened."));
        }
        hideFileProgress();
    } else if (kind == MeasurementFileKind) {
        switchToMonitoringMode(false);
        m_currentModeValue = 1;
        if (m_monitor && m_monitor->openLogFile(path) && m_edition)
            m_edition->clearEditorDirtyFlags();
    }
}

bool MainWindow::openProjectFile(const QString &path, quint64 &unsupportedErrors)
{
    if (m_edition) {
        m_edition->reloadSettingsToWidgets();
        m_edition->recreateAreas();
    }
    unsupportedErrors = 0;
    bool loaded = false;
    if (FileAreaManager *files = fileAreaManager()) {
        AreaTableModel *areas = m_edition ? m_edition->areaModel().data() : nullptr;
        files->setAreaModel(areas);
        // The file is read into the rows of the edition page, and the settings read are handed
        // to them, before the areas read replace those rows and start the history of every
        // row anew: none of the snapshots they would record on the way is ever read. The hold
        // ends before the areas are handed over, so that what the page does after it has read
        // them is recorded as ever.
        std::optional<AreaTableModel::SnapshotHold> hold;
        if (areas)
            hold.emplace(areas);
        m_endProjectReadHold = [&hold] { hold.reset(); };
        loaded = files->open(path, unsupportedErrors);
        m_endProjectReadHold = nullptr;
    }
    if (loaded && m_edition)
        unsupportedErrors |= m_edition->cutAreasBeyondFunctionCount();
    const bool editable = !isLinkOpen() && m_edition
        && (m_edition->isGeneralStepChecked() || m_edition->isFunctionStepChecked()
            || m_edition->isAreaEditionStepChecked());
    ui->versionToolBar->setEnabled(editable);
    ui->modelToolBar->setEnabled(editable);
    return loaded;
}

void MainWindow::resetEditionPage()
{
    if (!m_edition)
        return;
    m_edition->reloadSettingsToWidgets();
    m_edition->recreateAreas();
    m_edition->clearSdCardDeviceList();
    m_edition->setOnDelay(9);
    m_edition->setOffDelay(5);
    m_edition->setConfigurationMinDetectWidth(2);
    m_edition->clearEditorDirtyFlags();
}

void MainWindow::changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (m_edition)
        m_edition->applySettingsToWidgets(settings);
}

void MainWindow::changeEditionAllAreas(QVector<QSharedPointer<AreaObject>> allAreas)
{
    if (m_endProjectReadHold)
        m_endProjectReadHold();
    if (m_edition)
        m_edition->setAllAreas(allAreas);
}

// ---- Save and Save As ----

void MainWindow::saveTriggered()
{
    if (saveValidationsFail())
        return;
    saveProject();
}

void MainWindow::saveAsTriggered()
{
    const QString previous = m_currentProjectFile;
    m_currentProjectFile.clear();
    ui->actionSave_As->setEnabled(false);
    saveTriggered();
    ui->actionSave_As->setEnabled(true);
    if (m_currentProjectFile.isEmpty())
        m_currentProjectFile = previous;
    setWindowFilePath(m_currentProjectFile);
}

bool MainWindow::saveProject()
{
    // The scanner's streams stay quiet while the file is written, and go on afterwards.
    const bool measuring = m_sensor && m_sensor->isMeasuring();
    const bool polling = m_sensor && m_sensor->isSensorInformationRunning();
    if (measuring)
        m_sensor->pauseMeasurement();
    if (polling)
        m_sensor->pauseSensorInformation();
    const bool saved = writeProject();
    if (measuring)
        m_sensor->startMeasurement();
    if (polling)
        m_sensor->startSensorInformation();
    return saved;
}

bool MainWindow::writeProject()
{
    // Only rwm files are written; any other known file (an older rwmk one included) asks for a name.
    QString path = m_currentProjectFile;
    if (path.isEmpty() || !isSuffix(QFileInfo(path).suffix(), rwmSuffix())) {
        path = UiPrompts::instance()->saveFileName(this, tr("Save project file"),
                                                   QDir::currentPath() + QStringLiteral("/Project file.%1").arg(rwmSuffix()),
                                                   saveFilter());
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().toLower() != rwmSuffix())
            path += QStringLiteral(".%1").arg(rwmSuffix());
    }
    showFileProgress(tr("Saving the settings to file..."), Sending);
    QDir::setCurrent(QFileInfo(path).absolutePath());
    // The file object replaces the target only with a complete file, so nothing is deleted
    // first, and the path and title name the file only once it is written.
    const bool saved = saveProjectToFile(path);
    if (saved) {
        m_currentProjectFile = path;
        setWindowTitleFile(QFileInfo(path).fileName());
        setWindowFilePath(path);
    }
    hideFileProgress();
    return saved;
}

bool MainWindow::saveProjectToFile(const QString &path)
{
    // An edit still under way in the field that has the focus (a count typed, not yet
    // confirmed) is finished first, as leaving the field would finish it: the pages then agree
    // with what the field shows before anything is collected from them.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
        focused->setFocus(Qt::OtherFocusReason);
    }
    if (m_edition)
        m_edition->applyFunctionSettingsToAreaEdition();
    bool saved = false;
    if (FileAreaManager *files = fileAreaManager()) {
        handScannerInformationToFileManager();
        AreaTableModel *areas = nullptr;
        SafetyData::SafetySensorSettings *settings = nullptr;
        if (!isConfigurationMode()) {
            if (m_monitor) {
                areas = m_monitor->areaModel();
                settings = m_monitor->currentSensorSettings();
            }
        } else if (m_edition) {
            areas = m_edition->areaModel().data();
            settings = m_edition->collectSettingsFromWidgets();
            // The project counts the areas it holds, as the Confirm step counts those it sends:
            // the MZC's areas are counted on its Area step, which the Function page learns only
            // when its step is entered again.
            if (settings && areas && areas->rowCount() > 0)
                settings->sensingSetting()->setActiveAreas(areas->rowCount() - 1);
        }
        files->setAreaModel(areas);
        files->setSensorSettings(settings);
        saved = files->save(path, m_mode && m_mode->isMonitorChecked());
        // What the editors hold is now in the file: nothing is left to save, whatever step shows.
        if (saved && isConfigurationMode() && m_edition)
            m_edition->clearEditorDirtyFlags();
    }
    if (!saved)
        warn(this, tr("Project could not be saved"));
    return saved;
}

// ---- unsupported settings ----

void MainWindow::warnUnsupportedCurrentSettings(quint64 errors)
{
    if (errors == 0)
        return;
    QStringList messages;
    if (AbstractCheckUnSupportSettings *checker = PluginsManager::instance()->unsupportSettingChecker())
        messages = checker->messages(errors);
    warn(this, tr("The file does not support the current setting.") + QLatin1Char('\n')
                   + messages.join(QLatin1Char('\n')));
}

void MainWindow::checkUnSupportSettings()
{
    if (!m_edition)
        return;
    m_edition->accumulateUnsupportFlags();
    if (ui->stackedMode->currentIndex() == configurationPageIndex)
        m_edition->checkUnsupportedSetting();
}

// ---- the current model and version ----

void MainWindow::restoreModelAndVersion(int model, int version)
{
    if (m_welcome) {
        m_welcome->setSensorModel(static_cast<SensorTypeInformation::SensorModel>(model));
        m_welcome->setVersionType(version);
    }
    m_modelSelector->setModelSelection(static_cast<SensorTypeInformation::SensorModel>(model));
    m_versionSelector->setVersionSelection(version);
    PluginsManager::instance()->setModelAndVersion(model, version);
}

void MainWindow::applyModelAndVersion(int model, int version)
{
    const QSignalBlocker modelBlocker(m_modelSelector);
    const QSignalBlocker versionBlocker(m_versionSelector);
    const QSignalBlocker welcomeBlocker(m_welcome.data());

    PluginsManager *profile = PluginsManager::instance();
    const int oldModel = profile->model();
    const int oldVersion = profile->versionType();
    profile->setModelAndVersion(model, version);
    const int newModel = profile->model();
    const int newVersion = profile->versionType();
    const bool modelChanged = newModel != oldModel;
    const bool versionChanged = newVersion != oldVersion;

    if (!modelChanged && !versionChanged) {
        restoreModelAndVersion(oldModel, oldVersion);
        return;
    }
    if (modelChanged) {
        // A Yes saves the edits of the old pair, and the file names the pair current when it is
        // written: the question is asked with the old pair current, the new one made current
        // again once the answer lets the change go on.
        const bool asking = isConfigurationMode() && m_edition && m_edition->isEditorDirty();
        if (asking)
            profile->setModelAndVersion(oldModel, oldVersion);
        if (!askToSaveChanges(tr("The application is initializing settings."), saveQuestion(), isConfigurationMode())) {
            // The scanner keeps its model: a link kept open would disagree with the old pair, so
            // the link is given up, without the setting-mode question of a user's disconnection.
            if (isLinkOpen())
                connexionLostProcessing(false);
            m_modelSelector->setModelSelection(static_cast<SensorTypeInformation::SensorModel>(oldModel));
            m_versionSelector->setVersionSelection(oldVersion);
            profile->setModelAndVersion(oldModel, oldVersion);
            return;
        }
        if (asking)
            profile->setModelAndVersion(newModel, newVersion);
        m_modelSelector->setModelSelection(static_cast<SensorTypeInformation::SensorModel>(newModel));
        if (m_welcome) {
            m_welcome->setSensorModel(static_cast<SensorTypeInformation::SensorModel>(newModel));
            m_welcome->updateSensorPicture();
        }
        if (isConfigurationMode() && m_edition)
            m_edition->showGeneralStep(false);
        if (m_sensor) {
            // Filled again below before anything reads it: the pages get the scanner then.
            const QScopedValueRollback<bool> held(m_pageHandOverHeld, true);
            resetSensorInformationRecord();
        }
        setupVersionList();
        if (m_sensor) {
            // The new model reaches the scanner's own area table below (propagateVersionType),
            // which then keeps only its first row: the monitor page adds no rows to it before.
            AreaTableModel *own = m_sensor->ownAreaModel();
            const bool cutBack = own && m_sensor->areaModel() == own
                && own->sensorModel() != m_modelSelector->currentValue();
            const QScopedValueRollback<bool> rows(m_areaRowsCutBack, cutBack);
            initSensorInformationRecord();
        }
        setupTemplateMenu();
        resetWindowTitle();
    }
    m_versionSelector->setVersionSelection(newVersion);
    if (m_welcome)
        m_welcome->setVersionType(newVersion);
    if (versionChanged && !modelChanged)
        checkUnSupportSettings();
    propagateVersionType();
    applyProfileModels();
    applyMainWindowModel();
    if (modelChanged && m_edition) {
        m_edition->reloadSettingsToWidgets();
        m_edition->recreateAreas();
        m_edition->clearSdCardDeviceList();
        m_edition->clearEditorDirtyFlags();
    }
}

void MainWindow::propagateVersionType()
{
    const int type = m_versionSelector->currentValue();
    const auto model = static_cast<SensorTypeInformation::SensorModel>(m_modelSelector->currentValue());
    if (m_sensor)
        m_sensor->setVersionType(type, model);
    if (m_edition)
        m_edition->setVersionType(type, model);
    if (m_monitor)
        m_monitor->setVersionType(type, model);
    if (m_report)
        m_report->setVersionType(type, model);
    if (m_fileManagerVersion)
        m_fileManagerVersion = std::make_pair(type, model);
    if (m_fileManager)
        m_fileManager->setVersionType(type, model);
}

void MainWindow::applyProfileModels()
{
    PluginsManager *profile = PluginsManager::instance();
    const QJsonArray editionModel = profile->settingEditionModel();
    if (!editionModel.isEmpty() && m_edition)
        m_edition->updateSensorSettingsModel(editionModel);
    const QJsonArray reportModel = profile->reportModel();
    if (!reportModel.isEmpty()) {
        if (m_edition)
            m_edition->updateConfirmSettingsModel(reportModel);
        if (m_report)
            m_report->applyWidgetProfiles(reportModel);
    }
    const QJsonArray monitorModel = profile->monitorModel();
    if (!monitorModel.isEmpty() && m_monitor)
        m_monitor->applyWidgetProfiles(monitorModel);
}
