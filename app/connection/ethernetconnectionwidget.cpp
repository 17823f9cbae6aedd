/*
 * Checks the typed address and passes it on, with the port, as a connect or disconnect request;
 * the link itself is opened elsewhere. Both buttons go dead when a request is sent, and the owner
 * must answer with setConnected(), which enables the one that fits the outcome. The address field
 * is filled from the settings file at construction and written back on a successful connect.
 */
#include "app/connection/ethernetconnectionwidget.h"

#include "ui_ethernetconnectionwidget.h"

#include "files/common/settingsfile.h"
#include "model/definitions/sharedhelpers.h"
#include "settings/shared/resourceicon.h"

#include <QEvent>
#include <QSettings>

namespace {
const char *const lastAddressKey = "LastSelectedIPAdress";
}

EthernetConnectionWidget::EthernetConnectionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EthernetConnectionWidgetForm)
{
    ui->setupUi(this);
    // Both pictures are read when first drawn.
    ui->connect_button_->setIcon(ResourceIcon::get(QStringLiteral(":/icons/connect_icon.svg")));
    ui->disconnect_button_->setIcon(ResourceIcon::get(QStringLiteral(":/icons/disconnect_icon.svg")));
    connect(ui->connect_button_, &QToolButton::clicked, this, &EthernetConnectionWidget::connectPressed);
    connect(ui->disconnect_button_, &QToolButton::clicked, this, &EthernetConnectionWidget::disconnectPressed);
    // The range matches what a ushort holds, so the cast in port() loses nothing.
    ui->port_spinbox_->setRange(0, 65535);
    loadLastAddress();
}

EthernetConnectionWidget::~EthernetConnectionWidget()
{
    delete ui;
}

void EthernetConnectionWidget::setAddress(const QString &address)
{
    ui->address_lineedit_->setText(address);
}

QString EthernetConnectionWidget::address() const
{
    return ui->address_lineedit_->text();
}

void EthernetConnectionWidget::setPort(ushort port)
{
    ui->port_spinbox_->setValue(port);
}

ushort EthernetConnectionWidget::port() const
{
    return ushort(ui->port_spinbox_->value());
}

void EthernetConnectionWidget::setPortVisible(bool visible)
{
    ui->port_spinbox_->setVisible(visible);
}

bool EthernetConnectionWidget::isAddressValid() const
{
    // At least four decimal parts (empty parts dropped), not all zero, each within 0..255.
    QString normalized = address();
    if (!normalizeIpAddress(normalized))
        return false;
    const QStringList parts = normalized.split(QLatin1Char('.'));
    for (const QString &part : parts) {
        bool ok = false;
        // Base 10 is given outright, so "010" reads as ten and not as octal eight. A part such as
        // "256" or "1a" makes the whole address invalid.
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

void EthernetConnectionWidget::setConnected(bool connected)
{
    // Saving only on success keeps a mistyped or unreachable address from being offered at the
    // next start.
    if (connected)
        saveLastAddress();
    ui->connect_button_->setEnabled(!connected);
    ui->address_lineedit_->setEnabled(!connected);
    ui->port_spinbox_->setEnabled(!connected);
    ui->disconnect_button_->setEnabled(connected);
    emit connectButtonEnabled(!connected);
    emit disconnectButtonEnabled(connected);
}

void EthernetConnectionWidget::loadLastAddress()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    // The default address fills the field until one has been saved.
    setAddress(settings.value(QLatin1String(lastAddressKey), QLatin1String(defaultAddress)).toString());
}

void EthernetConnectionWidget::saveLastAddress()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(lastAddressKey), address());
}

void EthernetConnectionWidget::connectDevice()
{
    // Unlike connectIfEnabled, this goes ahead whatever state the button is in, which a reconnect
    // from code relies on.
    connectPressed();
}

void EthernetConnectionWidget::connectIfEnabled()
{
    if (ui->connect_button_->isEnabled())
        connectPressed();
}

void EthernetConnectionWidget::disconnectIfEnabled()
{
    if (ui->disconnect_button_->isEnabled())
        disconnectPressed();
}

void EthernetConnectionWidget::connectPressed()
{
    // An invalid address stops here with the buttons untouched, so the user can correct it and
    // press again.
    if (!isAddressValid()) {
        emit ipAddressError();
        return;
    }
    request(true);
}

void EthernetConnectionWidget::disconnectPressed()
{
    request(false);
}

void EthernetConnectionWidget::request(bool connection)
{
    // The buttons are disabled before the signal goes out because the receiver may run an event
    // loop while it tries to connect, and a second click would then start another request.
    ui->connect_button_->setEnabled(false);
    ui->disconnect_button_->setEnabled(false);
    // The address goes on as typed, not in its normalised form.
    emit connectRequest(connection, address(), port());
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void EthernetConnectionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Texts set by the form do not follow a new language by themselves.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
