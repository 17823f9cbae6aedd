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

#include <memory>

#include "model/records/sensortypeinformation.h"

class AboutDialog;
class AreaObject;
class FileAreaManager;
class ConnectionWidget;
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
class MainWindow : public QMainWindow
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
    AboutDialog *aboutDialog() const { return m_aboutDialog; }
    ConnectionWidget *connectionPage() const { return m_connectionPage; }

    // Offline configuration sets and file association (mainwindowoffline.cpp)
    // Registers the application for the suffixes (each with its full stop) with the desktop.
    void setFileAssociation(const QStringList &suffixes);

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
    void changeEvent(QEvent *event) override;

private:
    void splashProgress(int value);
    void setupModelList();
    void setupToolBars();
    void connectConnectionPage();
    void connectActions();
    void setupStatusBar();
    void updateStatusInformation();
    void resetStatusValues();
    void setupEditMenu();
    void setupLanguage();
    void switchLanguage(bool state, const QString &code, const QString &storedValue);
    void retranslateTemplateMenu();
    void openTemplateChooser();
    QStringList &templateTitlesFor(const QString &code);
    void switchToWelcomeWindow();

    std::unique_ptr<Ui::MainWindow> ui;
    ConnectionWidget *m_connectionPage;
    AboutDialog *m_aboutDialog;
    SensorInformation *m_sensorInformation;
    WireConnectionDialog *m_wireConnectionDialog;
    OpticalWindowReplacementWidget *m_opticalWindowDialog;
    ImportModelSelectorWidget *m_importSelector;
    QString m_currentProjectFile;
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
    QLabel *m_recordingLabel;
    QLabel *m_loadingLabel;
    QLabel *m_incompleteLabel;
    QTranslator m_translator;
    QString m_titlePattern;
    QHash<QString, QStringList> m_templateTitles;
    QSet<int> m_validVersions;
    SplashScreen *m_splash;
    QMetaObject::Connection m_newConnection;
    QPointer<QMenu> m_templateMenu;

    // ---- Project and measurement file commands, stored preferences, wiring of pages and files
public:
    // The save question before a command replaces the project: true = go on. Yes goes on only
    // when the project was saved.
    bool askToSaveChanges(const QString &text, const QString &question, bool ask);
    // Saves the project, asking for a name when it has no rwm file yet; true when written.
    bool saveProject();
    bool saveProjectToFile(const QString &path);
    bool openProjectFile(const QString &path, int &unsupportedErrors);
    // Opens the file named by the one command-line argument, from the file's folder.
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
    void warnUnsupportedCurrentSettings(int errors);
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
    void showConfigurationPage();
    void propagateVersionType();
    void applyProfileModels();
    void restoreModelAndVersion(int model, int version);
    void connectFileAreaManager();
    void connectFileCommands();
    void connectEditionPage();
    void connectMonitorPage();
    void updateConnectAvailability(bool serialPanel, bool connectSignal, bool enabled);
    bool isSerialDeviceChosen() const;

    QPointer<FileAreaManager> m_fileManager;
    bool m_serialDefault = true;
};
