/*
 * Builds the main window and joins its parts: the form's pages, the connection panels and
 * selectors in the tool bars, the status bar labels and the menus. The constructor calls the setup
 * functions in an order they depend on, since later ones use pointers, lists and tool bar actions
 * set by earlier ones. What varies with the scanner model comes from PluginsManager as JSON; where
 * a setup function has two overloads, the one without arguments fetches the data and the other
 * applies it. The about and wiring dialogs and the progress overlay are made at first use.
 */
#include "app/mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/connection/connectionwidget.h"
#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/dialogs/aboutdialog.h"
#include "app/dialogs/passworddialog.h"
#include "app/dialogs/sensorinformation.h"
#include "settings/dialogs/wireconnectiondialog.h"
#include "app/machines/disconnectionmachine.h"
#include "app/machines/settingscollectionmachine.h"
#include "app/mainwindow/manualmenumanager.h"
#include "app/selectors/importmodelselectorwidget.h"
#include "settings/selectors/modelselectionwidget.h"
#include "settings/selectors/versionselectionwidget.h"
#include "app/startup/sensorprofilemodel.h"
#include "app/startup/splashscreen.h"
#include "settings/shared/operationprogress.h"
#include "settings/shared/resourceicon.h"
#include "settings/shared/uiprompts.h"
#include "files/common/filesuffixes.h"
#include "model/definitions/pluginsmanager.h"
#include "owr/opticalwindowreplacementwidget.h"
#include "sensor/handle/safetysensor.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <QFileInfo>
#include <QJsonValue>
#include <QLabel>
#include <QMovie>
#include <QToolButton>

#include <utility>

// The labels start without a parent; setupStatusBar hands them to the status bar, which takes them
// over.
MainWindow::MainWindow(QWidget *parent, SplashScreen *splash)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_connectionPage(new ConnectionWidget(this))
    , m_sensorInformation(new SensorInformation(this))
    , m_importSelector(new ImportModelSelectorWidget(this))
    , m_profiles(new SensorProfileModel(QLatin1String(revision), this))
    , m_manualMenu(new ManualMenuManager(this))
    , m_serialPanel(new SerialConnectionWidget)
    , m_versionSelector(new VersionSelectionWidget(this))
    , m_modelSelector(new ModelSelectionWidget(this))
    , m_ethernetPanel(new EthernetConnectionWidget)
    , m_informationLabel(new QLabel)
    , m_connectionIcon(new QLabel)
    , m_recordingLabel(new QLabel)
    , m_loadingLabel(new QLabel)
    , m_incompleteLabel(new QLabel)
    , m_splash(splash)
{
    m_startFolder = QDir::currentPath();
    splashProgress(0);
    ui->setupUi(this);
    setActionIcons();
    // The connection page has no content of its own; shown, it would cover the menu bar.
    m_connectionPage->hide();
    ui->action_Open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    ui->action_Save->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    ui->actionSave_As->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ui->action_Quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    ui->action_About->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));

    splashProgress(10);
    m_versionSelector->setObjectName(QStringLiteral("VersionSelectionWidget"));
    m_modelSelector->setObjectName(QStringLiteral("ModelSelectionWidget"));
    m_versionSelector->setVisible(true);
    m_modelSelector->setVisible(true);

    ui->menuInterfaces->setEnabled(true);
    ui->actionConnect->setVisible(false);
    ui->actionDisconnect->setVisible(false);
    // Nothing to connect until a connection panel offers a device.
    ui->actionConnect->setEnabled(false);
    ui->actionDisconnect->setEnabled(false);
    ui->menuView->setVisible(false);
    // The entry in the menu bar belongs to the menu's action, so that is what has to be hidden to
    // take the menu away.
    ui->menuView->menuAction()->setVisible(false);

    // From here on a default-constructed QLocale is the C locale, so numbers formatted or read
    // through it use a decimal point whatever the system's region.
    QLocale::setDefault(QLocale::c());
    setFileAssociation({QStringLiteral(".%1").arg(rwmSuffix()), QStringLiteral(".%1").arg(nvbSuffix())});
    // Selected before the setup functions below, which ask PluginsManager for the version list,
    // the model list and the templates.
    PluginsManager::instance()->setModelAndVersion(0, 0);

    // Keeps QMainWindow from opening its own right-click menu, with which a user could hide tool
    // bars and docks.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);

    splashProgress(20);
    setWindowTitle(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()));
    m_currentTitle = windowTitle();

    // The pages are created by setupUi; these members are short names for them. They have to be
    // set before the list setup below, which passes the welcome page by while its pointer is null.
    m_welcome = ui->welcome;
    m_welcome->setupWelcomeWindowLogs();
    m_mode = ui->mode;
    m_report = ui->report;
    m_edition = ui->edition;
    splashProgress(30);

    splashProgress(40);
    ui->menuDebug->menuAction()->setVisible(false);
    splashProgress(50);

    m_monitor = ui->monitor;
    m_monitor->createDocks(this, ui->menuWindow);
    m_diagnostic = ui->diagnostic;
    m_manualMenu->init(ui->menuManual, this);
    splashProgress(60);

    // The lists are filled before setupToolBars connects the welcome page to the selectors, so
    // filling the page's boxes does not change the selectors through those connections.
    setupVersionList();
    setupModelList();
    m_welcome->updateSensorPicture();
    setupTemplateMenu();
    setupToolBars();
    connectActions();
    setupStatusBar();
    setupLanguage();
    // Has to follow setupToolBars, which creates the tool bar action of the Ethernet panel that
    // this call hides.
    connectConnectionPage();
    setupEditMenu();
    resetWindowTitle();
    setupConnectionHandling();
    connectOfflineReading();
    resetStatusValues();
    connectFileCommands();
    readSettings();
    connectFileAreaManager();

    splashProgress(70);
    splashProgress(80);
    // Shown after readSettings, so the four tool bars are visible at the start whatever was
    // applied before.
    ui->managementToolBar->show();
    ui->connectionToolBar->show();
    ui->versionToolBar->show();
    ui->modelToolBar->show();

    splashProgress(90);
    switchToWelcomeWindow();
    splashProgress(100);
}

MainWindow::~MainWindow()
{
    // Comes first, while the widgets and the device objects still exist.
    writeSettings();
    // Created without parent: the device machines go with the window. Links closing while
    // the children go no longer reach the window, whose scanner object is gone by then.
    delete m_collectionMachine;
    delete m_disconnectionMachine;
    m_connectionPage->disconnect(this);
    if (m_sensor)
        m_sensor->disconnect(this);
    PluginsManager::destroyInstance();
    // New's template menu has no parent: an action does not own its menu.
    delete m_templateMenu;
}

void MainWindow::splashProgress(int value)
{
    // The splash screen is optional; without one the progress steps do nothing.
    if (m_splash)
        m_splash->setProgress(value);
}

void MainWindow::resetWindowTitle()
{
    m_currentProjectFile.clear();
    // The star marks where setWindowTitleFile puts the file name: with "App 1.2 -* " and the file
    // "plan" the title becomes "App 1.2 -plan ". Until a file is named, the star itself is shown.
    m_titlePattern = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                 QCoreApplication::applicationVersion())
        + QStringLiteral(" -* ");
    setWindowTitle(m_titlePattern);
    m_currentTitle = m_titlePattern;
}

void MainWindow::setWindowTitleFile(const QString &fileName)
{
    // Starts from the pattern and not from the current title, whose star is gone after the first
    // file name.
    QString title = m_titlePattern;
    title.replace(QLatin1Char('*'), fileName);
    setWindowTitle(title);
    m_currentTitle = title;
}

void MainWindow::setupVersionList()
{
    setupVersionList(PluginsManager::instance()->versionSettings());
}

void MainWindow::setupVersionList(const QJsonObject &versionSettings)
{
    // Empty data keeps the previous list, the valid versions and the selection.
    if (versionSettings.isEmpty())
        return;
    m_versionSelector->setModel(versionSettings);
    if (m_welcome)
        m_welcome->updateSensorVersionComboBox(versionSettings);

    m_validVersions.clear();
    const QJsonValue versions = versionSettings.value(QStringLiteral("versions"));
    if (versions.isArray()) {
        for (const QJsonValue &entry : versions.toArray()) {
            if (!entry.isObject() || !entry.toObject().contains(QStringLiteral("value")))
                continue;
            const QJsonValue value = entry.toObject().value(QStringLiteral("value"));
            // Only numbers from 0 upwards count as versions: an entry with the value 3 is added,
            // while the text "3" becomes -1 and is left out.
            const int code = value.isDouble() ? value.toInt() : -1;
            if (code >= 0)
                m_validVersions.insert(code);
        }
    }
    // Selected last, when the selector already holds the list in which the default is looked up.
    if (versionSettings.contains(QStringLiteral("default_version")))
        m_versionSelector->setVersionSelection(versionSettings.value(QStringLiteral("default_version")).toInt(0));
}

void MainWindow::setupModelList()
{
    const QJsonObject models = PluginsManager::instance()->sensorList();
    if (models.isEmpty())
        return;
    m_modelSelector->setModel(models);
    if (m_welcome)
        m_welcome->updateSensorModelComboBox(models);
    // Kept because the wiring dialog may not exist yet; wireConnectionDialog hands the list over
    // when it creates it. A dialog that is already there gets the new list here.
    m_wireModels = models;
    if (m_wireConnectionDialog)
        m_wireConnectionDialog->updateSensorModelComboBox(models);
    m_manualMenu->loadConfig(models);
    if (models.contains(QStringLiteral("default_model")))
        m_modelSelector->setModelSelection(
            static_cast<SensorTypeInformation::SensorModel>(models.value(QStringLiteral("default_model")).toInt(0)));
}

void MainWindow::setupTemplateMenu()
{
    setupTemplateMenu(PluginsManager::instance()->templates());
}

QStringList &MainWindow::templateTitlesFor(const QString &code)
{
    // A code not seen before gets an empty list here, so the call can add to the map. One usable
    // entry in setupTemplateMenu is therefore enough to make m_templateTitles non-empty, even if
    // it has no titles.
    return m_templateTitles[code];
}

void MainWindow::setupTemplateMenu(const QJsonArray &templates)
{
    // New is connected to exactly one command at any time.
    QObject::disconnect(m_newConnection);
    m_newConnection = QMetaObject::Connection();

    // Without templates New has no menu and starts newTriggered directly.
    if (templates.isEmpty()) {
        ui->action_New->setMenu(nullptr);
        delete m_templateMenu;
        m_newConnection = connect(ui->action_New, &QAction::triggered, this, [this] { newTriggered(); });
        return;
    }

    auto *menu = new QMenu;
    m_templateTitles.clear();
    for (int i = 0; i < templates.size(); ++i) {
        if (!templates.at(i).isObject())
            continue;
        const QJsonObject entry = templates.at(i).toObject();
        const QJsonObject titles = entry.value(QStringLiteral("title")).toObject();
        // Collects the titles by language: an entry titled "Door" for en and "Tor" for de adds one
        // text to each list. Menu and lists are matched by position alone, here and in
        // retranslateTemplateMenu, so each template needs a title in each language for them to
        // stay in step.
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it)
            m_templateTitles[it.key()].append(it.value().toString());
        const QStringList &current = templateTitlesFor(m_currentLanguageCode);
        // The text stays empty when the current language has no title at this position.
        auto *action = new QAction(i < current.size() ? current.at(i) : QString(), this);
        menu->addAction(action);
        // The entry is captured by value, because the array it comes from may be gone when the
        // action is triggered.
        connect(action, &QAction::triggered, this, [this, entry] { welcomeTemplateOpenTriggered(entry); });
    }

    if (!m_templateTitles.isEmpty()) {
        // The new menu goes onto the action before the old one is deleted, so New is not left
        // without a menu in between.
        QMenu *previous = m_templateMenu;
        m_templateMenu = menu;
        ui->action_New->setMenu(menu);
        delete previous;
        m_newConnection = connect(ui->action_New, &QAction::triggered, this, &MainWindow::openTemplateChooser);
    } else {
        // No usable template: the previous model's menu must not stay on New.
        delete menu;
        ui->action_New->setMenu(nullptr);
        delete m_templateMenu;
    }
    if (m_welcome)
        m_welcome->updateTemplateComboBox(templates);
}

void MainWindow::openTemplateChooser()
{
    QMenu *menu = ui->action_New->menu();
    if (!menu)
        return;
    int enabled = 0;
    for (QAction *action : menu->actions()) {
        if (action->isEnabled())
            ++enabled;
    }
    // With one enabled template or none there is nothing to choose between, so the menu does not
    // drop down.
    if (enabled <= 1)
        return;
    // The menu opens at New's button in the management tool bar. The cast gives null if the action
    // has no tool button there, and then nothing opens.
    if (auto *button = qobject_cast<QToolButton *>(ui->managementToolBar->widgetForAction(ui->action_New)))
        button->showMenu();
}

void MainWindow::retranslateTemplateMenu()
{
    QMenu *menu = ui->action_New->menu();
    if (!menu)
        return;
    const QStringList titles = templateTitlesFor(m_currentLanguageCode);
    const QList<QAction *> actions = menu->actions();
    // Changes the texts of the existing actions by position and stops at the shorter of the two
    // lists; actions beyond it keep their old text.
    for (int i = 0; i < titles.size() && i < actions.size(); ++i)
        actions.at(i)->setText(titles.at(i));
}

void MainWindow::applyMainWindowModel()
{
    applyMainWindowModel(PluginsManager::instance()->mainWindowModel());
}

void MainWindow::applyMainWindowModel(const QJsonArray &elements)
{
    // The flags record which controls the model mentions. One that it leaves out is hidden at the
    // end, so a setting from the previous model does not stay in force.
    bool diagnosticSeen = false;
    bool initializeSeen = false;
    for (const QJsonValue &value : elements) {
        const QJsonObject element = value.toObject();
        // Names are compared without regard to case or outer spaces, so " DiagnosticButton"
        // matches too.
        const QString name = element.value(QStringLiteral("widget_name")).toString().trimmed().toLower();
        // An element without this key counts as not mentioned, so its control ends up hidden. If a
        // name appears twice, the later element wins.
        if (!element.contains(QStringLiteral("isVisible")))
            continue;
        const bool visible = element.value(QStringLiteral("isVisible")).toBool(false);
        if (name == QLatin1String("diagnosticbutton")) {
            m_mode->setDiagnosticVisible(visible);
            diagnosticSeen = true;
        } else if (name == QLatin1String("initialize_with_ethernet")) {
            ui->actionInitialize_with_Ethernet->setVisible(visible);
            initializeSeen = true;
        }
    }
    if (!diagnosticSeen)
        m_mode->setDiagnosticVisible(false);
    if (!initializeSeen)
        ui->actionInitialize_with_Ethernet->setVisible(false);
}

void MainWindow::setActionIcons()
{
    // Most of these actions sit in menus not opened yet: each picture is read when it is first
    // drawn or asked about, not while the window is built.
    const std::pair<QAction *, const char *> icons[] = {
        {ui->action_New, ":/icons/new.svg"},
        {ui->action_Open, ":/icons/open.svg"},
        {ui->action_Save, ":/icons/save.svg"},
        {ui->actionSave_As, ":/icons/saveAs.svg"},
        {ui->actionHome, ":/icons/home.svg"},
        {ui->action_Quit, ":/icons/exit.svg"},
        {ui->actionEdition, ":/icons/edition.svg"},
        {ui->actionMonitoring, ":/icons/monitoring.svg"},
        {ui->actionReport, ":/icons/report.svg"},
        {ui->actionDiagnostic, ":/icons/monitoring.svg"},
        {ui->actionConnect, ":/icons/connectSenosor.svg"},
        {ui->actionDisconnect, ":/icons/disconnect_icon.svg"},
        {ui->action_About, ":/icons/information.svg"},
    };
    for (const auto &[action, picture] : icons)
        action->setIcon(ResourceIcon::get(QLatin1String(picture)));
}

void MainWindow::setupToolBars()
{
    ui->managementToolBar->addAction(ui->actionHome);
    ui->managementToolBar->addAction(ui->action_New);
    ui->managementToolBar->addAction(ui->action_Open);
    ui->managementToolBar->addAction(ui->action_Save);
    ui->versionToolBar->addWidget(m_versionSelector);
    ui->modelToolBar->addWidget(m_modelSelector);
    // These connections run one way, from the welcome page to the selectors in the tool bars.
    connect(m_welcome, &WelcomeWindowWidget::versionTypeChanged, m_versionSelector,
            &VersionSelectionWidget::setVersionSelection);
    connect(m_welcome, &WelcomeWindowWidget::modelSelectionChanged, m_modelSelector,
            &ModelSelectionWidget::setModelSelection);
    // The returned actions are kept because a widget in a tool bar is shown and hidden through its
    // action, not through its own setVisible.
    m_serialPanelAction = ui->connectionToolBar->addWidget(m_serialPanel.get());
    m_ethernetPanelAction = ui->connectionToolBar->addWidget(m_ethernetPanel.get());
}

void MainWindow::connectConnectionPage()
{
    // The busy indicator is the same label that setupStatusBar gives its animation and places in
    // the status bar.
    m_connectionPage->setBusyIndicator(m_loadingLabel);
    m_connectionPage->setSerialConnectionWidget(m_serialPanel.get());
    m_connectionPage->setEthernetConnectionWidget(m_ethernetPanel.get());
    // The window starts with the serial panel showing and the Ethernet panel hidden.
    m_ethernetPanelAction->setVisible(false);
    m_serialPanel->setBaudRateVisible(false);
}

void MainWindow::connectActions()
{
    // Quit takes the same path as closing the window, so whatever handles the close event applies
    // to both.
    connect(ui->action_Quit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionXML_file_format, &QAction::triggered, this, &MainWindow::xmlFileFormatButtonClicked);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::aboutButtonClicked);
    connect(ui->actionWireConnection, &QAction::triggered, this, &MainWindow::wireConnectionButtonClicked);
    connect(ui->actionAbout_Qt, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void MainWindow::setupStatusBar()
{
    const QSize iconSize(20, 20);
    for (QLabel *label : {m_connectionIcon, m_recordingLabel, m_loadingLabel}) {
        // Pictures of any size are scaled into the label, which the limit below keeps to 20 by 20
        // pixels.
        label->setScaledContents(true);
        label->setMaximumSize(iconSize);
    }
    // Both animations run all the time, mostly hidden: their frames are decoded once, not again
    // on every turn.
    auto *recording = new QMovie(QStringLiteral(":/animated/recording"), QByteArray(), this);
    recording->setCacheMode(QMovie::CacheAll);
    m_recordingLabel->setMovie(recording);
    recording->start();
    m_recordingLabel->hide();
    auto *loading = new QMovie(QStringLiteral(":/animated/loading_small"), QByteArray(), this);
    loading->setCacheMode(QMovie::CacheAll);
    m_loadingLabel->setMovie(loading);
    loading->start();
    m_loadingLabel->hide();

    m_incompleteLabel->setText(tr("Device configuration is incomplete!") + QLatin1Char('\n')
                               + tr("Please reconfigure the device."));
    QPalette palette = m_incompleteLabel->palette();
    // Set for all colour groups, so the warning stays red when the window is inactive.
    palette.setColor(QPalette::All, QPalette::WindowText, Qt::red);
    m_incompleteLabel->setPalette(palette);
    m_incompleteLabel->hide();

    // Permanent widgets sit on the right and are not covered by temporary messages. The
    // incomplete-configuration label is added as a normal widget on the left, where such a message
    // can hide it for a while.
    ui->statusBar->addPermanentWidget(m_informationLabel);
    ui->statusBar->addPermanentWidget(m_connectionIcon);
    ui->statusBar->addPermanentWidget(m_recordingLabel);
    ui->statusBar->addPermanentWidget(m_loadingLabel);
    ui->statusBar->addWidget(m_incompleteLabel);
    updateStatusInformation();
    ui->statusBar->show();
}

void MainWindow::updateStatusInformation()
{
    // Built from the stored values on each call, so after one of them or the language has changed
    // this has to be called again.
    m_informationLabel->setText(tr("Product name") + QStringLiteral(": ") + m_productName + QStringLiteral(", ")
                                + tr("Firmware version") + QStringLiteral(": ") + m_firmwareText
                                + QStringLiteral(", ") + tr("Serial number") + QStringLiteral(": ")
                                + m_serialNumber);
}

void MainWindow::resetStatusValues()
{
    // Dashes stand for values not known; the label is rebuilt at once so that it does not keep the
    // old ones.
    m_productName = m_serialNumber = m_firmwareText = QStringLiteral("--");
    updateStatusInformation();
}

void MainWindow::setupEditMenu()
{
    // Emptied first, so the menu holds just the edition page's actions, in the order of the groups
    // below.
    ui->menuEdition->clear();
    using Kind = SensorEditionWidget::AreaActionKind;
    const QList<QList<Kind>> groups = {{SensorEditionWidget::Undo, SensorEditionWidget::Redo},
                                       {SensorEditionWidget::Copy, SensorEditionWidget::Cut, SensorEditionWidget::Paste},
                                       {SensorEditionWidget::Delete, SensorEditionWidget::DeleteAll}};
    for (int g = 0; g < groups.size(); ++g) {
        // Separators go between the groups, so with three groups there are two and none at the
        // top.
        if (g > 0)
            ui->menuEdition->addSeparator();
        for (Kind kind : groups.at(g)) {
            // The edition page may have no action for a kind; that entry is then left out.
            if (QAction *action = m_edition->areaAction(kind))
                ui->menuEdition->addAction(action);
        }
    }
    // Besides filling the menu, this sets the starting state of the commands: configuration and
    // reading from the sensor are available, while report, diagnostic, initialisation, password
    // change and optical window adjustment start disabled.
    m_mode->setReportEnabled(false);
    m_mode->setDiagnosticEnabled(false);
    m_mode->setConfigurationEnabled(true);
    ui->actionReport->setEnabled(false);
    ui->actionInitialize->setEnabled(false);
    ui->actionInitialize_with_Ethernet->setEnabled(false);
    ui->actionPassword_Change->setEnabled(false);
    ui->actionOpticalWindowAdjust->setEnabled(false);
    m_edition->setReadFromSensorEnabled(true);
}

AboutDialog *MainWindow::aboutDialog()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    return m_aboutDialog;
}

WireConnectionDialog *MainWindow::wireConnectionDialog()
{
    if (!m_wireConnectionDialog) {
        m_wireConnectionDialog = new WireConnectionDialog(this);
        // Catches up on the model list that setupModelList stored before this dialog existed; an
        // empty list is not passed on.
        if (!m_wireModels.isEmpty())
            m_wireConnectionDialog->updateSensorModelComboBox(m_wireModels);
    }
    return m_wireConnectionDialog;
}

OperationProgress *MainWindow::progressOverlay()
{
    if (!m_progress)
        m_progress = std::make_unique<OperationProgress>();
    return m_progress.get();
}

void MainWindow::aboutButtonClicked()
{
    AboutDialog *dialog = aboutDialog();
    dialog->show();
    // show does nothing for a dialog that is already open; raising and activating bring it in
    // front of the window.
    dialog->raise();
    dialog->activateWindow();
}

void MainWindow::wireConnectionButtonClicked()
{
    WireConnectionDialog *dialog = wireConnectionDialog();
    // Fitted only when it is about to appear, so a dialog already open keeps the place and size
    // the user gave it.
    if (!dialog->isVisible()) {
        // Before the window has a native handle its screen is unknown and the primary one is used.
        // A window not yet visible passes an empty rectangle instead of its frame.
        const QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
        dialog->fitToContents(screen, isVisible() ? frameGeometry() : QRect());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
