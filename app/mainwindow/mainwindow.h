#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QVector>
#include <QStringList>
#include <QTranslator>

#include "app/mainwindow/offlinereadhost.h"
#include "app/mainwindow/sensorversionrules.h"
#include "device/replies/safetyprotocolcommand.h"
#include "sensor/handle/ksensor.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "model/records/sensortypeinformation.h"

class AboutDialog;
class AreaObject;
class FileAreaManager;
class ConnectionWidget;
class DeviceWatcher;
class DisconnectionMachine;
class SafetySensor;
class SettingsCollectionMachine;
class SensorInformationData;
class ReceivedEventArgs;
class SafetyLogData;
class ZoneDataArgs;
class GeneralSetting;
class KConnection;
class EthernetConnectionWidget;
class ImportModelSelectorWidget;
class ManualMenuManager;
class ModeSelection;
class ModelSelectionWidget;
class OperationProgress;
class OpticalWindowReplacementWidget;
class PasswordDialog;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class ReportWidget;
class SensorDiagnosticWidget;
class SensorEditionWidget;
class SensorInformation;
class SensorMonitorWidget;
class SensorProfileModel;
class SerialConnectionWidget;
class SplashScreen;
class VersionSelectionWidget;
class WelcomeWindowWidget;
class WireConnectionDialog;

namespace Ui {
class MainWindow;
}

namespace SafetyData {
class SafetySensorSettings;
}

// The application's one top-level window: menus, tool bars, status bar and the five pages
// (welcome, configuration, monitor, report, diagnostic).
class MainWindow : public QMainWindow, public OfflineReadHost
{
    Q_OBJECT

public:
    static constexpr const char *revision = "2663";

    explicit MainWindow(QWidget *parent = nullptr, SplashScreen *splash = nullptr);
    ~MainWindow() override;

    void resetWindowTitle();
    void setWindowTitleFile(const QString &fileName);

    // The version codes the current model's version settings offer.
    QSet<int> validVersions() const { return m_validVersions; }
    QString currentLanguageCode() const { return m_currentLanguageCode; }

    void setupVersionList();
    void setupVersionList(const QJsonObject &versionSettings);
    void setupTemplateMenu();
    void setupTemplateMenu(const QJsonArray &templates);
    void applyMainWindowModel();
    void applyMainWindowModel(const QJsonArray &elements);

    // Language code of the checked language action as the XML documents name it ("jp" for
    // Japanese); empty when none is checked.
    QString xmlFormatLanguage() const;
    // Empty on success, else the reason.
    QString openXmlFormatFile(const QString &code) const;
    bool loadLanguage(const QString &code);

    ImportModelSelectorWidget *importModelSelector() const { return m_importSelector; }
    // Built when first asked for, like the other dialogs the user opens from the menus.
    AboutDialog *aboutDialog();
    ConnectionWidget *connectionPage() const { return m_connectionPage; }

    // Offline configuration sets and file association (mainwindowoffline.cpp)
    // Registers the application for the suffixes (each with its full stop) with the desktop.
    void setFileAssociation(const QStringList &suffixes);
    // Load an SD-card set or an FoE folder into the edition page; true when loaded.
    bool readSdCardConfiguration();
    bool readFoEConfiguration();
    // The offline readers' view of the window (showConfigurationPage is the file commands' one).
    bool openProjectFile(const QString &path) override;
    bool readSdCardInfoFile(const QString &path) override;
    void showProgress(const QString &message) override;
    void hideProgress() override;
    void clearCurrentProjectPath() override;
    void warnUnsupportedCurrentSettings() override;
    void restoreCurrentStep() override;

private:
    // Reads the offline set of the model selector's model (the read command without a scanner).
    void readOfflineConfiguration();
    void connectOfflineReading();
    // The unsupported settings of the last offline load.
    quint64 m_offlineUnsupportedErrors = 0;

public slots:
    void xmlFileFormatButtonClicked();
    void aboutButtonClicked();
    void wireConnectionButtonClicked();
    void actionEnglishToggled(bool state);
    void actionJapaneseToggled(bool state);
    void actionChineseToggled(bool state);
    void actionDeutchToggled(bool state);

signals:
    // The fresh project command ran (menu, tool bar or welcome page).
    void newProjectRequested();
    // A template of the template menu was chosen.
    void templateOpenRequested(QJsonObject entry);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void splashProgress(int value);
    // Sizes the wire connection dialog to its table's content, within the screen.
    void setupModelList();
    void setActionIcons();
    void setupToolBars();
    void connectConnectionPage();
    void connectActions();
    void setupStatusBar();
    void updateStatusInformation();
    void resetStatusValues();
    void setupEditMenu();
    void setupLanguage();
    void switchLanguage(bool state, const QString &code, const QString &storedValue);
    void installTranslators();
    // The menus and actions of the start page (the welcome page with no mode selected).
    void setStartPageActions();
    void retranslateTemplateMenu();
    void openTemplateChooser();
    QStringList &templateTitlesFor(const QString &code);

    // The dialogs and the overlay below are built on their first use; each is set up then as it
    // would have been with the window.
    WireConnectionDialog *wireConnectionDialog();
    OpticalWindowReplacementWidget *opticalWindowDialog();
    bool isOpticalWindowDialogActive() const;
    // The window replacement has closed the link while the scanner restarts and opens it again
    // itself: a close of its own, not a lost link.
    bool isLinkClosedForRestart() const;
    OperationProgress *progressOverlay();
    PasswordDialog *passwordDialog();

    std::unique_ptr<Ui::MainWindow> ui;
    ConnectionWidget *m_connectionPage;
    AboutDialog *m_aboutDialog = nullptr;
    SensorInformation *m_sensorInformation;
    WireConnectionDialog *m_wireConnectionDialog = nullptr;
    // The model list the wire connection dialog offers.
    QJsonObject m_wireModels;
    OpticalWindowReplacementWidget *m_opticalWindowDialog = nullptr;
    ImportModelSelectorWidget *m_importSelector;
    QString m_currentProjectFile;
    // The current folder when the window was made, before its preferences changed it: a file
    // named on the command line relative to it is looked for there.
    QString m_startFolder;
    QPointer<QAction> m_serialPanelAction;
    QPointer<QAction> m_ethernetPanelAction;
    QPointer<WelcomeWindowWidget> m_welcome;
    QPointer<ModeSelection> m_mode;
    QPointer<ReportWidget> m_report;
    QPointer<SensorEditionWidget> m_edition;
    QPointer<SensorMonitorWidget> m_monitor;
    QPointer<SensorDiagnosticWidget> m_diagnostic;
    QPointer<SensorProfileModel> m_profiles;
    ManualMenuManager *m_manualMenu;
    QString m_productName = QStringLiteral("--");
    QString m_serialNumber = QStringLiteral("--");
    QString m_firmwareText = QStringLiteral("--");
    QString m_currentLanguageCode = QStringLiteral("en");
    QString m_currentTitle;
    std::unique_ptr<SerialConnectionWidget> m_serialPanel;
    VersionSelectionWidget *m_versionSelector;
    ModelSelectionWidget *m_modelSelector;
    std::unique_ptr<EthernetConnectionWidget> m_ethernetPanel;
    std::unique_ptr<OperationProgress> m_progress;
    std::unique_ptr<PasswordDialog> m_passwordDialog;
    QLabel *m_informationLabel;
    QLabel *m_connectionIcon;
    // What the status bar's connection icon shows; its tool tip follows the language.
    bool m_indicatorConnected = false;
    QLabel *m_recordingLabel;
    QLabel *m_loadingLabel;
    QLabel *m_incompleteLabel;
    QTranslator m_translator;
    // Qt's own texts (standard buttons, file dialogs) in the same language; empty for English.
    QTranslator m_qtTranslator;
    // The language whose catalogues are installed; empty while none are.
    QString m_installedLanguage;
    QString m_titlePattern;
    QHash<QString, QStringList> m_templateTitles;
    QSet<int> m_validVersions;
    SplashScreen *m_splash;
    QMetaObject::Connection m_newConnection;
    QPointer<QMenu> m_templateMenu;

    // Scanner connection, device events and mode switching (mainwindowconnection.cpp,
    // mainwindowmodes.cpp, mainwindowavailability.cpp)
public:
    int currentMode() const { return m_currentModeValue; }
    bool isSensorConnected() const;
    DeviceWatcher *deviceWatcher() const { return m_deviceWatcher; }
    SafetySensor *sensor() const { return m_sensor.get(); }
    SettingsCollectionMachine *collectionMachine() const;
    DisconnectionMachine *disconnectionMachine() const;
    SensorInformation *sensorInformation() const { return m_sensorInformation; }
    // The offered version codes of a model's own version list (the current model's are
    // validVersions()).
    QSet<int> offeredVersionsOf(int model) const;

    void setFileActionsEnabled(bool on);
    void setModeActionsEnabled(bool on);
    void setMenusEnabled(bool on, bool includeHelp);
    void disableDeviceActions();
    void setConnectedConfigurationActions();
    void setOfflineConfigurationActions();
    void setConnectedMonitorActions();
    void setOfflineMonitorActions();
    void applyModeActions(bool connected);
    bool isEditingStep() const;
    void enterEditionPageState();
    void enterMonitorPageState();
    void setMonitorPageFileActions();
    void hideProgressOverlays();
    void enterDisconnectedState();
    void stopAllMachines();
    void setConnectionIndicator(bool connected);
    void showProgressMessage(const QString &text, int target, int direction);
    void setupErrorDistance();
    void initSensorInformationRecord();
    // Empties the scanner information record, then fills it from the current model's definitions.
    void resetSensorInformationRecord();
    // The scanner's product name, serial number, firmware, steps and range, for the files.
    void handScannerInformationToFileManager();
    // Hands the scanner to the report, edition and monitor pages; while the window is built
    // only the edition page gets it, the others once the stored model and version are current.
    void handScannerToPages();
    bool checkEthernetSettingWrite();

public slots:
    void switchToWelcomeWindow();
    void switchToEditionMode();
    void switchToMonitoringMode(bool modeSwitching);
    void switchToReportMode();
    void switchToDiagnosticMode();
    void editionModeToggled(bool state);
    void monitoringModeToggled(bool state);
    void reportModeToggled(bool state);
    void diagnosticModeToggled(bool state);
    void editionActionTriggered();
    void monitoringActionTriggered();
    void reportActionTriggered();
    void diagnosticActionTriggered();
    void editionButtonToggled(bool checked);
    void monitorButtonToggled(bool checked);
    void reportButtonToggled(bool checked);
    void diagnosticButtonToggled(bool checked);
    void completeEditionModeMachine(bool isReading, bool monitorMode);
    void prepareTransmitWindow();
    void completeTransmission();
    void startSensorWaiting();
    void failTransmission();
    void recorderStarted();
    void recorderStopped();
    void replayStarted();
    void replayStopped();
    void connectToSensor();
    void disconnectFromSensor();
    void connectionToggled(bool state);
    void connectToSerialSensor(const QString &port, long baud);
    void connectToEthernetSensor(const QString &address, ushort port);
    void connexionReady(KConnection *connection);
    void connexionLost(KConnection *connection);
    void connexionLostProcessing(bool askIfNM = true);
    void connexionError(const QString &reason);
    void finishDisconnectMachine();
    void updateSensorInformation();
    void updateZoneReadProgress(const ZoneDataArgs &args);
    void notifyError(const QString &error, const ReceivedEventArgs &args, const QByteArray &status);
    void defaultSensorClicked(const QByteArray &subHedder);
    void completeSensorDefault(bool isOk);
    void requireLoginPassword();
    void passwordFailed();
    void changePasswordClicked();
    void loginSettingMode(const QString &password);
    void changePassword(const QString &newPassword);
    void takeChangedPassword();
    void cancelPassword();
    void cancelLoginPassword();
    void sensorInformationReady(const SensorInformationData &data);
    void triggerReadFromSensor();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    void changeModeBehavior(KSensor::ActionMode mode, bool flashIncompleted = false);
    void finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status);
    void devicesChanged();
    void notifyError(const QString &header, const QString &message);
    void notifyWarning(const QString &header, const QString &message);
    void notifyInformation(const QString &header, const QString &message);
    void notifyStrangeError();
    void connectionRetryErrorDetected();
    void incompleteFlashUpdate();
    void opticalWindowAdjustButtonClicked();
    void opticalWindowHidden();
    // The scanner's version reports.
    void sensorVersionRead(const QByteArrayList &version);
    void sensorVersionReadFailed();
    void sensorVersionTypeFailed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupConnectionHandling();
    void connectModeHandlers();
    void selectMonitorMode(bool checked, bool modeSwitching);
    void canStartMonitorMachine();
    void showIncompleteConfigurationWarning();
    void enableReportAndDiagnosticAfterMonitorEntry();
    void enableReportAndDiagnostic();
    // The monitor page's run has ended (finished, failed or cancelled).
    void finishMonitorRun();
    // The save question of the file commands; true to go on.
    bool confirmLeavingEdits(const QString &information, bool ask);
    void restoreCloseButton();
    void removeCloseButton();
    void setFourFileActionsEnabled(bool on);
    void warnUser(const QString &text);
    void forcedConnectionLoss();
    // The link went down without the window closing it (the scanner stopped, the network
    // failed, the port closed itself on an error).
    void linkDropped();
    bool isLinkDropped();
    // A write whose link went has ended and told its failure: the window lets go of the link
    // and keeps the edits.
    void endWriteOverLostLink();
    bool isWriteRunning() const;
    // The scanner gave up answering a write on a link that stays: the write runs on to its
    // discard, and the window lets go of the link once the write has ended.
    void awaitWriteEndBeforeRelease();
    void releaseLinkAfterWrite();
    // A link lost under the window: the disconnected state, every overlay closed, the user told.
    void loseVanishedLink(const QString &message);
    void connectSensor();
    void leaveSettingMode();
    void startReadParams();
    void showPasswordDialog(int mode, bool showWarning);
    void enterSettingModeActions(bool labelVisible);
    bool checkSensorModel(const SensorVersionRules::Verdict &verdict);
    bool checkSensorFirmware(const SensorVersionRules::Verdict &verdict);
    // A scanner the application cannot drive: the link is closed, the user told, and the
    // start page shown.
    void refuseUnservedScanner();
    // Applies the pair a scanner reported; false when it did not become current.
    bool applyScannerModelAndVersion(int model, int versionType);
    void followVersionRead();
    void showScannerIdentity(const QString &modelText);

    DeviceWatcher *m_deviceWatcher = nullptr;
    std::unique_ptr<SafetySensor> m_sensor;
    QPointer<SettingsCollectionMachine> m_collectionMachine;
    QPointer<DisconnectionMachine> m_disconnectionMachine;
    GeneralSetting *m_scannerGeneralSetting = nullptr;
    // The passwords sent to the scanner whose change it has not confirmed yet, oldest first.
    QStringList m_passwordsAwaitingChange;
    QString m_currentInterface = QStringLiteral("usb");
    int m_currentModeValue = 1;
    bool m_skipReadQuestion = false;
    bool m_editionMachineStarted = false;
    bool m_noReadBack = false;
    bool m_monitorEnteredFromEdition = false;
    // A monitoring run started by the window has not ended yet (a restart goes on with it). The
    // report and diagnostic pages take the configuration and the areas it reads: they wait.
    bool m_monitorRunGoing = false;
    // The delay after entering the monitor mode passed during that run: its end offers them.
    bool m_reportAfterMonitorRun = false;
    // The last monitoring run ended without its configuration (cancelled): it emptied the areas
    // and read them only in part, so the report and diagnostic pages are not offered until a
    // run completes.
    bool m_monitorRunIncomplete = false;
    // Entering the configuration mode, a read was asked for while the monitor page held no
    // configuration read from the scanner: it is made at the end of the edition run.
    bool m_readAfterEditionEntry = false;
    // The delay after entering the monitor mode; each entry starts it afresh.
    QTimer *m_reportDelay = nullptr;
    bool m_closeAfterDisconnect = false;
    bool m_disconnectedForClose = false;
    bool m_connectingFromWelcome = false;
    bool m_warningShown = false;
    bool m_incompleteWarningShown = false;
    // The scanner of this link ran out of retries and the user has been told.
    bool m_retryFailureTold = false;
    // From the start of a scanner transmission until the window has handled its end.
    bool m_transmitting = false;
    // The window handled the end of the last scanner transmission before its failure was told.
    bool m_transmissionEndHandled = false;
    // The failed write's end is awaited before the link is let go.
    bool m_releaseAfterWrite = false;
    QList<QMetaObject::Connection> m_writeEndConnections;

    // ---- Project and measurement file commands, stored preferences, wiring of pages and files
public:
    // The save question before a command replaces the project: true = go on. Yes goes on only
    // when the project was saved.
    bool askToSaveChanges(const QString &text, const QString &question, bool ask);
    // Saves the project, asking for a name when it has no rwm file yet; true when written.
    bool saveProject();
    bool saveProjectToFile(const QString &path);
    bool openProjectFile(const QString &path, quint64 &unsupportedErrors);
    // Opens the file named by the one command-line argument, from the file's folder; a relative
    // name is taken from the folder the program was started in.
    void openCommandLineFile();
    void openCommandLineFile(const QStringList &arguments);
    void chooseFileToOpen(const QString &path, const QString &title, const QString &filter, bool showDialog);
    void applyModelAndVersion(int model, int version);
    void resetEditionPage();
    void readSettings();
    void writeSettings();
    FileAreaManager *fileAreaManager() const;
    QString currentProjectFile() const { return m_currentProjectFile; }
    bool isSerialDefault() const { return m_serialDefault; }

public slots:
    void newTriggered();
    void newTriggered(SensorTypeInformation::SensorModel sensorModel);
    void welcomeNewTriggered();
    void welcomeTemplateOpenTriggered(const QJsonObject &entry);
    void openTriggered();
    void welcomeOpenTriggered();
    void askIfLogReplaying();
    void saveTriggered();
    void saveAsTriggered();
    void startSelectImportFile(bool isImportFlag);
    void changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings);
    void changeEditionAllAreas(QVector<QSharedPointer<AreaObject>> allAreas);
    void warnUnsupportedCurrentSettings(quint64 errors);
    void checkUnSupportSettings();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool isLinkOpen() const;
    bool isConfigurationMode() const;
    bool isWelcomePageShown() const;
    bool saveValidationsFail();
    bool questionValidationsFail();
    bool validationsFail(bool patternsFirst);
    void showFileProgress(const QString &message, int direction);
    void hideFileProgress();
    void showConfigurationPage() override;
    void propagateVersionType();
    void applyProfileModels();
    void restoreModelAndVersion(int model, int version);
    void connectFileAreaManager();
    void connectFileCommands();
    void connectEditionPage();
    void connectMonitorPage();
    void connectReportPage();
    // Holds (or releases) the scanner's live scans and information replies.
    void setSensorHolds(bool hold);
    // Loads the file the import selector confirmed.
    void importSelectedFile();
    // The save dialog and the write of saveProject, with the scanner's streams paused.
    bool writeProject();
    // Enters the edition mode without reading the connected scanner's configuration.
    void switchToEditionModeWithoutReadBack();
    // A live scan goes to the page whose mode button is checked, configuration first; with
    // neither checked it is dropped.
    void routeLiveScan(const SafetyLogData &log);
    void updateConnectAvailability(bool serialPanel, bool connectSignal, bool enabled);
    bool isSerialInterface() const;
    bool isSerialDeviceChosen() const;

    QPointer<FileAreaManager> m_fileManager;
    bool m_fileManagerMade = false;
    // The version the file manager is given when it is made; set once the window has wired the
    // file commands.
    std::optional<std::pair<int, SensorTypeInformation::SensorModel>> m_fileManagerVersion;
    // Set while a project file is read: ends the undo snapshot hold on the edition page's rows
    // before the areas read are handed to them.
    std::function<void()> m_endProjectReadHold;
    bool m_serialDefault = true;
    // Set while the scanner information record is refilled and filled again before anyone
    // reads it: the pages get the scanner with the second filling only.
    bool m_pageHandOverHeld = false;
    // The report and monitor pages build their scanner's rows and tables from the record:
    // during construction they wait for the model and version the preferences restore.
    bool m_scannerPagesWaiting = true;
    // Set while the scanner is handed to the pages just before a new model reaches the
    // scanner's own area table, which then keeps only its first row.
    bool m_areaRowsCutBack = false;
};
