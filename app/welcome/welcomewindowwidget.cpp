/*
 * Turns clicks and panel requests on the start page into signals for the rest of the program, and
 * keeps the page's port list, template menu and connection block up to date. Some widget signals
 * are forwarded straight to the page's own signals, while connection requests first pass through
 * slots that hide the page. The template titles are kept for all languages at once, so a language
 * change relabels the existing menu instead of needing the templates again. A port scan or a
 * language change ends by measuring the connection block anew, as both can alter the width of its
 * pages.
 */
#include "app/welcome/welcomewindowwidget.h"

#include "ui_welcomewindowwidget.h"

#include "app/connection/connectionwidget.h"
#include "model/definitions/pluginsmanager.h"
#include "settings/widgets/widgetmanager.h"
#include "settings/shared/resourceicon.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QSettings>
#include <QShowEvent>

WelcomeWindowWidget::WelcomeWindowWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WelcomeWindowWidget)
{
    ui->setupUi(this);
    // The pictures are read when first drawn.
    ui->newButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/new.svg")));
    ui->openButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/open.svg")));
    ui->connectButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/connectSenosor.svg")));
    ui->quitButton->setIcon(ResourceIcon::get(QStringLiteral(":/icons/exit.svg")));
    ui->ethernetWidget->setPortVisible(false);
    rescanPressed();

    connect(ui->newButton, &QPushButton::clicked, this, &WelcomeWindowWidget::newButtonClicked);
    connect(ui->openButton, &QPushButton::clicked, this, &WelcomeWindowWidget::openProject);
    connect(ui->connectButton, &QPushButton::clicked, this, &WelcomeWindowWidget::connectButtonClicked);
    connect(ui->quitButton, &QToolButton::clicked, this, &WelcomeWindowWidget::quitButtonClicked);
    connect(ui->serialWidget, &SerialConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::serialConnectRequest);
    // The panel's own rescan button asks the page, which owns the port filter.
    connect(ui->serialWidget, &SerialConnectionWidget::rescanRequest, this, &WelcomeWindowWidget::rescanPressed);
    connect(ui->ethernetWidget, &EthernetConnectionWidget::connectRequest, this,
            &WelcomeWindowWidget::ethernetConnectRequest);
    connect(ui->ethernetWidget, &EthernetConnectionWidget::ipAddressError, this,
            &WelcomeWindowWidget::ipAddressError);
    connect(ui->versionType, &VersionSelectionWidget::versionSelectionChanged, this,
            &WelcomeWindowWidget::versionTypeChanged);
    connect(ui->modelSelection, &ModelSelectionWidget::modelSelectionChanged, this,
            &WelcomeWindowWidget::modelSelectionChanged);
}

WelcomeWindowWidget::~WelcomeWindowWidget()
{
    // The New button does not own its menu.
    delete ui->newButton->menu();
    // Frees the form's structure of pointers, not the widgets, which are children of the page and
    // go with it. The menu above is reached through this structure, so it has to be deleted first.
    delete ui;
}

void WelcomeWindowWidget::setupWelcomeWindowLogs()
{
    ui->logo->setPixmap(QPixmap(QStringLiteral(":/logos/tavo_logo")));
    ui->sensorIcon->setPixmap(QPixmap(QStringLiteral(":/sensors/scanner")));
}

void WelcomeWindowWidget::updateSensorPicture()
{
    ui->sensorIcon->setPixmap(QPixmap(PluginsManager::instance()->sensorImagePath()));
}

// Builds one action per template and collects the titles by language: entries titled A and B in
// "en" give the list "en": A, B. Titles and actions are matched by position, here and in
// updateNewMenu(), which relies on each entry naming the same languages.
void WelcomeWindowWidget::updateTemplateComboBox(const QJsonArray &model)
{
    auto *menu = new QMenu;
    m_templateTitles.clear();
    for (int i = 0; i < model.size(); ++i) {
        const QJsonObject entry = model.at(i).toObject();
        const QJsonObject titles = entry.value(QStringLiteral("title")).toObject();
        for (auto it = titles.constBegin(); it != titles.constEnd(); ++it)
            m_templateTitles[it.key()].append(it.value().toString());
        // Read after this entry's titles were appended, so position i is already there when the
        // entry has the current language; otherwise the action gets an empty text.
        const QStringList current = m_templateTitles.value(m_languageCode);
        QAction *action = menu->addAction(i < current.size() ? current.at(i) : QString());
        // The entry is captured by value because the action outlives the loop. The action belongs
        // to the menu, so deleting the menu ends the connection as well.
        connect(action, &QAction::triggered, this, [this, entry] { emit templateFileOpened(entry); });
    }
    // With no titles at all the new menu is dropped and the button keeps the one it had.
    if (m_templateTitles.isEmpty()) {
        delete menu;
        return;
    }
    // The old menu is deleted after the button has its successor, so the button does not point to
    // a deleted menu in between. On the first call there is none, and deleting null does nothing.
    QMenu *previous = ui->newButton->menu();
    ui->newButton->setMenu(menu);
    delete previous;
}

void WelcomeWindowWidget::updateNewMenu()
{
    QMenu *menu = ui->newButton->menu();
    if (!menu)
        return;
    const QStringList titles = m_templateTitles.value(m_languageCode);
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < titles.size() && i < actions.size(); ++i)
        actions.at(i)->setText(titles.at(i));
}

void WelcomeWindowWidget::updateSensorVersionComboBox(const QJsonObject &model)
{
    ui->versionType->setModel(model);
}

void WelcomeWindowWidget::updateSensorModelComboBox(const QJsonObject &model)
{
    ui->modelSelection->setModel(model);
}

// The form has to keep the serial tab at index 0 and the Ethernet tab at 1.
void WelcomeWindowWidget::setCurrentDevice(bool isSerial)
{
    ui->connectionTab->setCurrentIndex(isSerial ? 0 : 1);
}

void WelcomeWindowWidget::rescanPressed()
{
    ui->serialWidget->setDeviceList(ConnectionWidget::scannerPortEntries());
    keepConnectionBlockWidth();
}

void WelcomeWindowWidget::keepConnectionBlockWidth()
{
    // The tab widget is as wide as its widest page, so that the connection block keeps its
    // place when the Serial and Ethernet tabs change.
    QTabWidget *tabs = ui->connectionTab;
    QWidget *current = tabs->currentWidget();
    if (!current)
        return;
    int widest = 0;
    // Pages that are not shown may have an outdated layout; activating it first makes the size
    // hint reflect the current contents.
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget *page = tabs->widget(i);
        if (page->layout())
            page->layout()->activate();
        widest = qMax(widest, page->sizeHint().width());
    }
    tabs->setMinimumWidth(0);
    // The width the tab widget needs around a page. If it asks for 360 and its current page for
    // 340, chrome is 20; with 340 as the widest page the minimum becomes 360.
    const int chrome = qMax(0, tabs->sizeHint().width() - current->sizeHint().width());
    tabs->setMinimumWidth(widest + chrome);
}

void WelcomeWindowWidget::setVersionType(int type)
{
    ui->versionType->setVersionSelection(type);
}

void WelcomeWindowWidget::setSensorModel(SensorTypeInformation::SensorModel model)
{
    ui->modelSelection->setModelSelection(model);
}

void WelcomeWindowWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: the form's texts are replaced first, the menu is then relabelled by
        // the new language code, and the width is measured last, with the new texts in place.
        ui->retranslateUi(this);
        m_languageCode = WidgetManager::localeLanguageName();
        updateNewMenu();
        keepConnectionBlockWidth();
    }
    QWidget::changeEvent(event);
}

void WelcomeWindowWidget::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored; the ports are scanned again just for shows the program itself asked for.
    if (!event->spontaneous())
        rescanPressed();
    QWidget::showEvent(event);
}

void WelcomeWindowWidget::quitButtonClicked()
{
    close();
    // Ends the event loop with code 0 even if the close above was refused.
    QCoreApplication::exit(0);
}

void WelcomeWindowWidget::connectButtonClicked()
{
    if (ui->connectionTab->currentWidget() == ui->serialTab)
        ui->serialWidget->connectIfEnabled();
    else
        ui->ethernetWidget->connectIfEnabled();
}

void WelcomeWindowWidget::serialConnectRequest(bool status, const QString &port, long baud)
{
    if (!status)
        return;
    // The page is hidden and its panel reset before the signal goes out, since directly connected
    // slots run inside the emit. The connection type is stored after they return and records what
    // was requested, not whether the connection succeeded.
    hide();
    ui->serialWidget->setConnected(false);
    emit connectToSerialSensor(port, baud);
    rememberConnectionType(QStringLiteral("Serial"));
}

void WelcomeWindowWidget::ethernetConnectRequest(bool status, const QString &address, ushort port)
{
    if (!status)
        return;
    hide();
    ui->ethernetWidget->setConnected(false);
    emit connectToEthernetSensor(address, port);
    rememberConnectionType(QStringLiteral("Ethernet"));
}

void WelcomeWindowWidget::rememberConnectionType(const QString &type)
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    settings.setValue(QStringLiteral("ConnectionTypeOnWelcome"), type);
}
