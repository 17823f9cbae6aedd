/*
 * Carries out the serial and Ethernet panels' connect and disconnect requests on the two links
 * held here. A request enters serialConnectPressed or ethernetConnectPressed, runs through
 * runAttempt and ends in deviceConnected or deviceConnectFailed, which set both panels so that
 * only one kind of link is in use. A successful connect also wires the link's own signals to the
 * disconnect and lost handlers, and a lost link can start the same path again through its panel.
 * m_attemptRunning keeps those handlers out of a running attempt, and m_cancel is how the
 * overlay's cancel button reaches the retry loop.
 */
#include "app/connection/connectionwidget.h"

#include "app/connection/ethernetconnectionwidget.h"
#include "app/connection/serialconnectionwidget.h"
#include "app/connection/serialportsource.h"
#include "model/definitions/sharedhelpers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLayout>
#include <QRect>
#include <QSettings>
#include <QTimer>

ConnectionWidget::ConnectionWidget(QWidget *parent)
    : QWidget(parent)
{
    m_progress.setCancelButtonVisible(true);
    connect(&m_progress, &OperationProgress::operationCanceled, this, &ConnectionWidget::cancelOperation);
}

ConnectionWidget::~ConnectionWidget()
{
    // The links are members and outlive this body, so a signal sent while they are torn down would
    // call slots of a half-destroyed widget.
    m_serial.disconnect(this);
    m_ethernet.disconnect(this);
}

void ConnectionWidget::setSerialConnectionWidget(SerialConnectionWidget *panel)
{
    m_serialPanel = panel;
    // This needs m_serialPanel to be set already, because rescanPressed returns without a panel.
    // It gives the panel its first port list before any press of the rescan button.
    rescanPressed();
    connect(panel, &SerialConnectionWidget::rescanRequest, this, &ConnectionWidget::rescanPressed);
    connect(panel, &SerialConnectionWidget::connectRequest, this, &ConnectionWidget::serialConnectPressed);
}

void ConnectionWidget::setEthernetConnectionWidget(EthernetConnectionWidget *panel)
{
    m_ethernetPanel = panel;
    panel->setPort(scannerPort);
    panel->setPortVisible(false);
    connect(panel, &EthernetConnectionWidget::connectRequest, this, &ConnectionWidget::ethernetConnectPressed);
}

void ConnectionWidget::setBusyIndicator(QWidget *indicator)
{
    m_busyIndicator = indicator;
}

void ConnectionWidget::connectDevice(int kind)
{
    m_selectedKind = kind;
    // The request goes through the panel, which supplies the chosen device or address and sends
    // connectRequest back to this widget. Kinds other than 0 and 1 are stored but connect nothing.
    if (kind == 0 && m_serialPanel)
        m_serialPanel->connectDevice();
    else if (kind == 1 && m_ethernetPanel)
        m_ethernetPanel->connectDevice();
}

void ConnectionWidget::disconnectCurrentDevice()
{
    // m_current names the link that was opened last. A later disconnect or loss leaves it set and
    // only a failed connect clears it, so the link may already be closed here; the disconnect
    // methods then just reset the panels.
    if (!m_current)
        return;
    if (m_current->connectionType() == SerialConnectionType)
        disconnectSerial();
    else if (m_current->connectionType() == EthernetConnectionType)
        disconnectEthernet();
}

void ConnectionWidget::setSerialConnected(bool connected)
{
    if (m_serialPanel)
        m_serialPanel->setConnected(connected);
    // Passing true only updates the panel, while false closes the serial link as well.
    if (!connected)
        m_serial.close();
}

void ConnectionWidget::selectBaudRate(int rate)
{
    if (m_serialPanel)
        m_serialPanel->selectBaudRate(rate);
}

void ConnectionWidget::setAddress(const QString &address)
{
    if (m_ethernetPanel)
        m_ethernetPanel->setAddress(address);
}

void ConnectionWidget::setPort(ushort port)
{
    if (m_ethernetPanel)
        m_ethernetPanel->setPort(port);
}

void ConnectionWidget::rescanAndSelect(const QString &port)
{
    // The rescan comes first because selectDevice searches only the entries already listed. A port
    // that is not among them leaves the selection as it is.
    rescanPressed();
    if (m_serialPanel)
        m_serialPanel->selectDevice(port);
}

void ConnectionWidget::closeTcpDevice()
{
    m_ethernet.close();
}

void ConnectionWidget::cancelOperation()
{
    // Only a flag is set: runAttempt reads it before each try, so an open call that is already
    // running is not interrupted.
    m_cancel = true;
}

void ConnectionWidget::rescanPressed()
{
    if (!m_serialPanel)
        return;
    m_serialPanel->setDeviceList(scannerPortEntries());
}

QStringList ConnectionWidget::scannerPortEntries()
{
    QStringList entries;
    const auto ports = SerialPortSource::ports();
    for (const auto &port : ports) {
        // The description decides what is listed, and other serial ports are left out. A match on
        // "ttyACM0" becomes "ttyACM0 [QVR]"; the blank matters, since the serial panel cuts the
        // port name there and fixes the baud rate for entries that have one.
        if (port.second.contains(QLatin1String(scannerPortDescription)))
            entries << port.first + QStringLiteral(" [QVR]");
    }
    return entries;
}

void ConnectionWidget::setBusy(bool busy)
{
    if (m_busyIndicator)
        m_busyIndicator->setVisible(busy);
}

void ConnectionWidget::showConnectingProgress()
{
    m_progress.updateSensorImage();
    m_progress.setMessage(tr("Connecting to sensor..."));
    m_progress.setDirection(1);
    m_progress.setIndeterminate();
    centreProgressOnWindow();
    m_progress.show();
}

void ConnectionWidget::centreProgressOnWindow()
{
    // The overlay is a window of its own; without this it opens wherever the window system
    // puts new windows (a screen corner without a window manager).
    const QWidget *host = window();
    if (!host || !host->isVisible())
        return;
    // The layout settles the overlay's size (at least its minimum) before it is placed.
    if (m_progress.layout())
        m_progress.layout()->activate();
    // The frame rectangle is used because move() places the frame's corner, not the content's. A
    // 200 by 100 overlay over a window centred at (600, 400) goes to about (500, 350).
    QRect frame = m_progress.frameGeometry();
    frame.moveCenter(host->frameGeometry().center());
    m_progress.move(frame.topLeft());
}

bool ConnectionWidget::runAttempt(KConnection *link, const QString &device, long extra, int defaultTries)
{
    // While this is set, lostSerial and lostEthernet ignore failures the link reports from inside
    // open(). The cancel flag is cleared next, so that a cancel left from an earlier attempt does
    // not end this one before its first try.
    m_attemptRunning = true;
    m_cancel = false;
    showConnectingProgress();
    // The setting is read anew for each attempt and overrides the caller's default. Zero, a
    // negative number or text that is no number gives no tries at all, and the attempt counts as
    // failed.
    const int tries = QSettings().value(QStringLiteral("ConnectionRetries"), defaultTries).toInt();
    bool result = false;
    for (int i = 0; i < tries; ++i) {
        // A waiting click on the cancel button is delivered here, just before the flag is tested.
        QCoreApplication::processEvents();
        if (m_cancel)
            break;
        result = link->open(device, extra);
        if (result)
            break;
        // A local event loop keeps the window alive during the pause between tries. The pause also
        // follows the last failed try, so 15 tries take at least 15 x 500 ms = 7.5 s, plus the
        // time spent in open(). A cancel during the pause takes effect when it ends.
        QEventLoop wait;
        QTimer::singleShot(retryIntervalMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    m_progress.hide();
    m_attemptRunning = false;
    return result;
}

void ConnectionWidget::serialConnectPressed(bool connection, const QString &device, long baude)
{
    emit information(QStringLiteral("open"), QStringLiteral("device:%1 baude:%2").arg(device).arg(baude));
    setBusy(true);
    if (connection) {
        if (runAttempt(&m_serial, device, baude, defaultSerialTries))
            deviceConnected(&m_serial);
        else
            deviceConnectFailed(&m_serial);
    } else {
        // This branch neither closes the link nor resets the serial panel;
        // setSerialConnected(false) does both.
        emit connexionLost(&m_serial);
        if (m_ethernetPanel)
            m_ethernetPanel->setEnabled(true);
    }
    setBusy(false);
}

void ConnectionWidget::ethernetConnectPressed(bool connection, const QString &device, ushort port)
{
    emit information(QStringLiteral("open"), QStringLiteral("device:%1 port:%2").arg(device).arg(port));
    setBusy(true);
    if (connection) {
        // The panel accepts each part of the address as a decimal number, "192.168.000.010"
        // as 192.168.0.10; the socket would read a part with a leading zero as octal and reach
        // another host (192.168.0.8), so the link gets the address in plain decimal.
        QString host = device;
        // The address is rewritten in place, so when it cannot be normalised the typed text is put
        // back and tried as it stands.
        if (!normalizeIpAddress(host))
            host = device;
        if (runAttempt(&m_ethernet, host, port, defaultEthernetTries))
            deviceConnected(&m_ethernet);
        else
            deviceConnectFailed(&m_ethernet);
    } else {
        if (m_ethernetPanel)
            m_ethernetPanel->setConnected(false);
        emit connexionLost(&m_ethernet);
        if (m_serialPanel)
            m_serialPanel->setEnabled(true);
    }
    setBusy(false);
}

void ConnectionWidget::deviceConnected(KConnection *con)
{
    if (con->connectionType() == SerialConnectionType) {
        if (m_serialPanel)
            m_serialPanel->setConnected(true);
        if (m_ethernetPanel)
            m_ethernetPanel->setEnabled(false);
        // All receivers of the link's signals are dropped, so that repeated connects do not stack
        // up handlers and run them twice. Other objects that listen to the link must connect
        // again, which they can do on connexionReady, sent below.
        con->disconnect();
        connect(con, &KConnection::disconnected, this, &ConnectionWidget::disconnectSerial);
        connect(con, &KConnection::connectionFailed, this, &ConnectionWidget::lostSerial);
    } else if (con->connectionType() == EthernetConnectionType) {
        if (m_ethernetPanel)
            m_ethernetPanel->setConnected(true);
        if (m_serialPanel)
            m_serialPanel->setEnabled(false);
        con->disconnect();
        connect(con, &KConnection::disconnected, this, &ConnectionWidget::disconnectEthernet);
        connect(con, &KConnection::connectionFailed, this, &ConnectionWidget::lostEthernet);
    }
    emit connexionReady(con);
    m_current = con;
}

void ConnectionWidget::deviceConnectFailed(KConnection *con)
{
    emit connexionError(con->errorString());
    // The current link may be the other one. It is forgotten too, and its signals to this widget
    // are cut, so currentConnection() is null after any failed connect.
    if (m_current) {
        m_current->disconnect(this);
        m_current = nullptr;
    }
    if (con->connectionType() == SerialConnectionType) {
        if (m_serialPanel)
            m_serialPanel->setConnected(false);
        if (m_ethernetPanel)
            m_ethernetPanel->setEnabled(true);
    } else {
        if (m_serialPanel)
            m_serialPanel->setEnabled(true);
        if (m_ethernetPanel)
            m_ethernetPanel->setConnected(false);
    }
}

void ConnectionWidget::disconnectSerial()
{
    // An open link takes the same route as a press of the disconnect button, so that connexionLost
    // is sent. When the link reports its own closing, isConnected() is false and only the panels
    // need resetting.
    if (m_serial.isConnected()) {
        serialConnectPressed(false, QString(), 0);
        return;
    }
    if (m_serialPanel)
        m_serialPanel->setConnected(false);
    if (m_ethernetPanel)
        m_ethernetPanel->setEnabled(true);
}

void ConnectionWidget::disconnectEthernet()
{
    if (m_ethernet.isConnected()) {
        // The address and port only fill the information message, as the disconnect branch does
        // not use them.
        ethernetConnectPressed(false, QLatin1String(disconnectAddress), scannerPort);
        return;
    }
    if (m_ethernetPanel)
        m_ethernetPanel->setConnected(false);
    if (m_serialPanel)
        m_serialPanel->setEnabled(true);
}

void ConnectionWidget::lostSerial()
{
    // A failure reported while an attempt runs belongs to that attempt.
    if (m_attemptRunning)
        return;
    if (m_serialPanel)
        m_serialPanel->setConnected(false);
    if (m_ethernetPanel)
        m_ethernetPanel->setEnabled(true);
    // Receivers hear of the loss before the reconnect starts, because connectDevice() below runs
    // the whole attempt and may send connexionReady before it returns.
    emit connexionLost(&m_serial);
    m_selectedKind = 0;
    if (m_serialPanel)
        m_serialPanel->connectDevice();
}

void ConnectionWidget::lostEthernet()
{
    // A refused connection inside an attempt's open call is that attempt's failure, not a
    // lost link: reconnecting from here would nest attempts without end.
    if (m_attemptRunning)
        return;
    if (m_ethernetPanel)
        m_ethernetPanel->setConnected(false);
    if (m_serialPanel)
        m_serialPanel->setEnabled(true);
    emit connexionLost(&m_ethernet);
    // Without automatic reconnection both panels are left ready for a new request by hand.
    if (m_reconnectOnLoss) {
        m_selectedKind = 1;
        if (m_ethernetPanel)
            m_ethernetPanel->connectDevice();
    }
}
