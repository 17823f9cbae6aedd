/*
 * Lists serial ports, lets the user pick one with a baud rate, and turns button presses into
 * requests that carry the bare port name and the rate. The owner answers rescanRequest with
 * setDeviceList() and connectRequest with setConnected(), and these two decide which controls are
 * usable. An entry with a blank in it, such as a tagged port, is pinned to the default rate by
 * deviceChanged, which is called by hand wherever the list's signals are blocked. With no ports
 * the list shows a hint entry instead, and m_noDevice records that.
 */
#include "app/connection/serialconnectionwidget.h"

#include "ui_serialconnectionwidget.h"

#include "settings/shared/resourceicon.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int defaultBaudRate = 115200;
// The usual width limit of the port list.
constexpr int deviceListWidth = 150;

// The port name of an entry: the text before its first blank, or all of it.
QString portOf(const QString &entry)
{
    const int blank = entry.indexOf(QLatin1Char(' '));
    return blank < 0 ? entry : entry.left(blank);
}

// The number a port name ends in ("COM10" 10, "ttyACM2" 2, "/dev/pts/7" 7); -1 without one.
qint64 trailingNumber(const QString &port)
{
    int start = port.size();
    // isDigit() also accepts digits of other scripts, so the second test limits the run to ASCII
    // ones.
    while (start > 0 && port.at(start - 1).isDigit() && port.at(start - 1).unicode() < 128)
        --start;
    if (start == port.size())
        return -1;
    // Eighteen digits fit in 64 bits; longer numbers compare by their first eighteen.
    return port.midRef(start, 18).toLongLong();
}

} // namespace

SerialConnectionWidget::SerialConnectionWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SerialConnectionWidgetForm)
{
    ui->setupUi(this);
    // The pictures are read when first drawn, once for every panel.
    ui->rescan_button_->setIcon(ResourceIcon::get(QStringLiteral(":/icons/rescan_icon.svg")));
    ui->connect_button_->setIcon(ResourceIcon::get(QStringLiteral(":/icons/connect_icon.svg")));
    ui->disconnect_button_->setIcon(ResourceIcon::get(QStringLiteral(":/icons/disconnect_icon.svg")));
    // The form's own limit has to be saved before setDeviceList() below, since fitDeviceList()
    // overwrites the widget's maximum width.
    m_panelMaximumWidth = maximumWidth();
    // The text is only for show; the rate is kept as item data, where selectBaudRate and
    // currentBaudRate look for it.
    ui->baude_combobox_->addItem(QStringLiteral("115.2Kbps"), 115200);
    ui->baude_combobox_->addItem(QStringLiteral("230.4Kbps"), 230400);
    ui->baude_combobox_->addItem(QStringLiteral("460.8Kbps"), 460800);
    ui->baude_combobox_->addItem(QStringLiteral("921.6Kbps"), 921600);
    selectBaudRate(defaultBaudRate);
    ui->device_combobox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->baude_combobox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(ui->connect_button_, &QToolButton::clicked, this, &SerialConnectionWidget::connectPressed);
    connect(ui->disconnect_button_, &QToolButton::clicked, this, &SerialConnectionWidget::disconnectPressed);
    connect(ui->rescan_button_, &QToolButton::clicked, this, &SerialConnectionWidget::rescanPressed);
    connect(ui->device_combobox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SerialConnectionWidget::deviceChanged);
    // An empty list puts the panel in its no-device state, with the hint shown and connecting
    // disabled, until a scan delivers ports.
    setDeviceList(QStringList());
    ui->baude_combobox_->hide();
}

SerialConnectionWidget::~SerialConnectionWidget()
{
    delete ui;
}

QString SerialConnectionWidget::hintEntry() const
{
    return tr("-- press rescan --");
}

bool SerialConnectionWidget::portLessThan(const QString &a, const QString &b)
{
    // Tagged entries come first, then the trailing number decides, then the name. So "COM9"
    // precedes "COM10", which plain text order would reverse, and "ttyUSB3 [QVR]" precedes
    // "ttyUSB0". Names without a number count as -1 and lead their group.
    const bool taggedA = a.contains(QLatin1Char(' '));
    const bool taggedB = b.contains(QLatin1Char(' '));
    if (taggedA != taggedB)
        return taggedA;
    const QString portA = portOf(a);
    const QString portB = portOf(b);
    const qint64 numberA = trailingNumber(portA);
    const qint64 numberB = trailingNumber(portB);
    if (numberA != numberB)
        return numberA < numberB;
    return portA < portB;
}

void SerialConnectionWidget::setDeviceList(const QStringList &entries)
{
    // The selection is read before the list is cleared, so that it can be restored if the port is
    // still there.
    const QString remembered = ui->device_combobox_->currentText();
    {
        // Clearing and refilling would otherwise fire deviceChanged for passing states; it is
        // called once at the end instead.
        const QSignalBlocker blocker(ui->device_combobox_);
        ui->device_combobox_->clear();
        QStringList sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(), &SerialConnectionWidget::portLessThan);
        for (const QString &entry : qAsConst(sorted)) {
            if (!entry.isEmpty())
                ui->device_combobox_->addItem(entry);
        }
    }
    selectDevice(remembered);

    // The count is taken before the hint is added, or the hint would pass for a device.
    const bool hasDevice = ui->device_combobox_->count() > 0;
    m_noDevice = !hasDevice;
    // During a connection the list may be refreshed, but the buttons keep the state setConnected()
    // gave them.
    if (!m_connected) {
        ui->device_combobox_->setEnabled(hasDevice);
        ui->connect_button_->setEnabled(hasDevice);
        ui->disconnect_button_->setEnabled(false);
        emit connectButtonEnabled(hasDevice);
        emit disconnectButtonEnabled(false);
    }
    if (!hasDevice) {
        const QSignalBlocker blocker(ui->device_combobox_);
        ui->device_combobox_->addItem(hintEntry());
    }
    fitDeviceList();
    deviceChanged(ui->device_combobox_->currentIndex());
}

void SerialConnectionWidget::selectDevice(const QString &name)
{
    // Only the part before the blank is compared, so "ttyACM0" finds "ttyACM0 [QVR]" and the other
    // way round. A name that is not listed changes nothing.
    const int blank = name.indexOf(QLatin1Char(' '));
    const QString key = blank > 0 ? name.left(blank) : name;
    for (int i = 0; i < ui->device_combobox_->count(); ++i) {
        const QString entry = ui->device_combobox_->itemText(i);
        const int entryBlank = entry.indexOf(QLatin1Char(' '));
        const QString entryKey = entryBlank > 0 ? entry.left(entryBlank) : entry;
        if (entryKey == key) {
            const QSignalBlocker blocker(ui->device_combobox_);
            ui->device_combobox_->setCurrentIndex(i);
            deviceChanged(i);
            return;
        }
    }
}

void SerialConnectionWidget::selectBaudRate(int rate)
{
    const int index = ui->baude_combobox_->findData(rate);
    // A rate that is not offered gives -1, and the present choice stays.
    if (index >= 0)
        ui->baude_combobox_->setCurrentIndex(index);
}

void SerialConnectionWidget::setBaudRateVisible(bool visible)
{
    ui->baude_combobox_->setVisible(visible);
    m_panelMaximumWidth = visible ? 420 : 270;
    fitDeviceList();
}

void SerialConnectionWidget::fitDeviceList()
{
    // The list keeps its limit of 150 pixels unless an entry needs more room: the hint is longer
    // than that in some languages, and a list that cut it would say nothing.
    QComboBox *list = ui->device_combobox_;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    // The style is asked how much text room a list of exactly the limit width has; the rest is its
    // frame and arrow.
    option.rect.setWidth(deviceListWidth);
    const int field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    // Glyphs are laid out at fractional advances: the width is rounded up, never down.
    const QFontMetricsF metrics(list->font());
    qreal advance = 0;
    for (int i = 0; i < list->count(); ++i)
        advance = qMax(advance, metrics.horizontalAdvance(list->itemText(i)));
    const int widest = qCeil(advance);
    // The width grows by what the text lacks. With 120 pixels of text room and a widest entry of
    // 160, it is 150 - 120 + 160 = 190; an entry of 100 gives 130, so 150 stands. The panel's own
    // limit rises by the same 40 pixels, so the wider list does not squeeze its neighbours.
    const int wanted = qMax(deviceListWidth, deviceListWidth - field + widest);
    list->setMaximumWidth(wanted);
    setMaximumWidth(m_panelMaximumWidth + wanted - deviceListWidth);
}

void SerialConnectionWidget::setConnected(bool connected)
{
    m_connected = connected;
    ui->connect_button_->setEnabled(!connected);
    emit connectButtonEnabled(!connected);
    ui->disconnect_button_->setEnabled(connected);
    emit disconnectButtonEnabled(connected);
    // This comes before deviceChanged(), which copies the port list's enabled state to the baud
    // rate box.
    ui->device_combobox_->setEnabled(!connected);
    deviceChanged(ui->device_combobox_->currentIndex());
    ui->rescan_button_->setEnabled(!connected);
}

QString SerialConnectionWidget::currentDeviceName() const
{
    return portOf(ui->device_combobox_->currentText());
}

int SerialConnectionWidget::currentBaudRate() const
{
    return ui->baude_combobox_->currentData().toInt();
}

void SerialConnectionWidget::connectDevice()
{
    connectPressed();
}

void SerialConnectionWidget::connectIfEnabled()
{
    if (ui->connect_button_->isEnabled())
        connectPressed();
}

void SerialConnectionWidget::disconnectIfEnabled()
{
    if (ui->disconnect_button_->isEnabled())
        disconnectPressed();
}

void SerialConnectionWidget::rescanPressed()
{
    emit rescanRequest();
}

void SerialConnectionWidget::connectPressed()
{
    request(true);
}

void SerialConnectionWidget::disconnectPressed()
{
    request(false);
}

void SerialConnectionWidget::request(bool connection)
{
    // Both buttons stay off until the owner calls setConnected() or refills the list, which blocks
    // a second request during a running attempt.
    ui->connect_button_->setEnabled(false);
    ui->disconnect_button_->setEnabled(false);
    // The choice is read before any signal is sent, because a receiver could rescan and alter the
    // list.
    const QString device = currentDeviceName();
    const long baude = currentBaudRate();
    if (connection)
        emit connectClicked();
    else
        emit disconnectClicked();
    emit connectRequest(connection, device, baude);
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void SerialConnectionWidget::deviceChanged(int index)
{
    // A blank marks a tagged port or the hint, and both lock the rate at 115200. For a plain port
    // name the rate can be chosen whenever the list itself is usable. Index -1 yields an empty
    // text and takes the second branch.
    if (ui->device_combobox_->itemText(index).contains(QLatin1Char(' '))) {
        selectBaudRate(defaultBaudRate);
        ui->baude_combobox_->setEnabled(false);
    } else {
        ui->baude_combobox_->setEnabled(ui->device_combobox_->isEnabled());
    }
}

void SerialConnectionWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // The hint is added in code, so retranslateUi does not reach it.
    if (m_noDevice && ui->device_combobox_->count() == 1) {
        const QSignalBlocker blocker(ui->device_combobox_);
        ui->device_combobox_->setItemText(0, hintEntry());
    }
    // The new hint or font may need a different width, so the list is measured again.
    fitDeviceList();
}
