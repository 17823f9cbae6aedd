/*
 * Carries bytes between the KConnection interface and a QSerialPort. Received bytes are emitted
 * unmasked, while the capture files get the masked copies that reportSent() and reportReceived()
 * return. open() configures the port, starts a new set of capture files and only then announces
 * the connection. Losing the device takes two steps: onPortError() blocks further sends at once,
 * and a queued call closes the port afterwards.
 */
#include "device/link/kserialconnection.h"

#include "device/link/secretmasker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSerialPort>

KSerialConnection::KSerialConnection(QObject *parent)
    : KConnection(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &KSerialConnection::onReadyRead, Qt::UniqueConnection);
    connect(m_port, &QSerialPort::bytesWritten, this, &KSerialConnection::onBytesWritten);
    // The header only forward-declares QSerialPort, so the slot takes the error as a plain int.
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { onPortError(int(error)); });
}

KSerialConnection::~KSerialConnection()
{
    close();
}

bool KSerialConnection::reopen()
{
    // Uses the last requested rate, including one given to setBaudRate() since the last open.
    return open(m_portName, m_baudRate);
}

bool KSerialConnection::open(const QString &device)
{
    return open(device, m_baudRate);
}

bool KSerialConnection::open(const QString &device, long extra)
{
    m_portName = device;
    m_baudRate = int(extra);
    if (captureEnabled())
        closeCaptureFiles();

    m_port->close();
    // Clearing the flag also disarms a close still queued by onPortError(), which would otherwise
    // shut the newly opened port. The old port was closed directly, so no disconnected() is
    // emitted for it.
    m_portGone = false;
    m_deviceLost = false;
    m_port->setPortName(m_portName);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;

    m_port->setBaudRate(m_baudRate, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Modem lines are best effort: a pseudo terminal refuses them and is still usable.
    if (!m_port->setRequestToSend(true) || !m_port->setDataTerminalReady(true))
        m_port->clearError();

    resetTrafficMasking();
    if (captureEnabled())
        openCaptureFiles();
    // Comes last, so that whatever a receiver sends from this signal meets a configured port, a
    // reset masker and open capture files.
    emit connected();
    return true;
}

void KSerialConnection::close()
{
    emit info(QStringLiteral("close"), QString());
    if (m_port->isOpen()) {
        // Bytes not yet sent or read are discarded, not flushed. A vanished device is not asked to
        // do this.
        if (!m_portGone)
            m_port->clear(QSerialPort::AllDirections);
        m_port->close();
        m_portGone = false;
        emit disconnected();
    }
    m_portGone = false;
    if (captureEnabled())
        closeCaptureFiles();
}

bool KSerialConnection::isConnected()
{
    return m_port->isOpen() && !m_portGone;
}

qlonglong KSerialConnection::send(const QByteArray &data)
{
    // Until the queued close runs, the port still counts as open. The -1 matches what a failed
    // write returns, and AbstractProtocol treats it as a lost frame that its reply timer sends
    // again.
    if (m_portGone)
        return -1;
    const QByteArray masked = reportSent(data);
    const qlonglong written = m_port->write(data);
    if (captureEnabled() && m_sendCapture.isOpen())
        m_sendCapture.write(masked);
    return written;
}

void KSerialConnection::flush()
{
    m_port->flush();
}

KConnectionType KSerialConnection::connectionType()
{
    return SerialConnectionType;
}

QString KSerialConnection::deviceName()
{
    return m_portName;
}

long KSerialConnection::deviceExtra()
{
    return m_baudRate;
}

QString KSerialConnection::errorString()
{
    return m_port->errorString();
}

void KSerialConnection::debugWrite(const QString &text)
{
    if (captureEnabled() && m_debugCapture.isOpen()) {
        // Each debug line is masked as a text of its own, independent of the masking of the byte
        // streams.
        m_debugCapture.write(SecretMasker::maskSecrets(text.toUtf8()));
        m_debugCapture.write("\n");
    }
}

bool KSerialConnection::setBaudRate(int rate)
{
    // Stored even if the port refuses the rate, so the next reopen() asks for it again.
    m_baudRate = rate;
    return m_port->setBaudRate(rate, QSerialPort::AllDirections);
}

void KSerialConnection::setCaptureFolder(const QString &folder)
{
    // Takes effect when capture files are next opened; those already open stay where they are.
    m_captureFolder = folder;
}

void KSerialConnection::onReadyRead()
{
    // A piece may hold part of a frame or several; framing is left to the receivers of
    // dataReceived().
    const QByteArray bytes = m_port->readAll();
    const QByteArray masked = reportReceived(bytes);
    if (captureEnabled() && m_receiveCapture.isOpen())
        m_receiveCapture.write(masked);
    emit dataReceived(bytes);
}

void KSerialConnection::onPortError(int error)
{
    // A vanished device (pulled adapter, hung-up pty) reports failing reads, and then a
    // resource error; the port's read notification stays on through the read errors, so
    // leaving the port open would spin on it.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || !m_port->isOpen() || m_portGone)
        return;
    // The device is gone: what is buffered for it is dropped with the port. The port goes
    // once the port's own notification has returned; until then it takes no more bytes.
    m_portGone = true;
    // Unlike m_portGone, this survives close() and is reset only by open().
    m_deviceLost = true;
    QMetaObject::invokeMethod(this, [this] {
        if (m_portGone)
            close();
    }, Qt::QueuedConnection);
}

void KSerialConnection::onBytesWritten(qlonglong bytes)
{
    emit dataSentCount(bytes);
}

void KSerialConnection::closeCaptureFiles()
{
    for (QFile *file : {&m_sendCapture, &m_receiveCapture, &m_debugCapture}) {
        if (file->isOpen())
            file->close();
    }
}

void KSerialConnection::openCaptureFiles()
{
    const QString folder = m_captureFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_captureFolder;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss-zzz"));
    m_sendCapture.setFileName(folder + QStringLiteral("/usb_send_") + stamp + QStringLiteral(".txt"));
    m_receiveCapture.setFileName(folder + QStringLiteral("/usb_recieve_") + stamp + QStringLiteral(".txt"));
    m_debugCapture.setFileName(folder + QStringLiteral("/debug_message_") + stamp + QStringLiteral(".txt"));
    // A file that cannot be opened is skipped later by the isOpen() checks before each write.
    for (QFile *file : {&m_sendCapture, &m_receiveCapture, &m_debugCapture})
        file->open(QIODevice::WriteOnly);
}
