/*
 * Speaks the scanner's framed protocol from the client side, over a TCP socket or a serial device
 * held in the same m_device. A payload is framed with a CRC and sent; arriving bytes collect in
 * m_buffer, from which nextFrame() cuts one frame for the payload functions to check and unwrap.
 * Waiting runs the event loop, so an emulator on the same thread can answer meanwhile. Connect or
 * open before sending; a new link or close() empties the buffer.
 */
#include "emulatortestclient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <array>

namespace {

const std::array<quint16, 256> &crcTable()
{
    // Built once, on first use. 0x8408 is the polynomial 0x1021 with its bits reversed, which is
    // why the value shifts to the right.
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t {};
        for (int i = 0; i < 256; ++i) {
            quint16 value = quint16(i);
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) ? quint16((value >> 1) ^ 0x8408) : quint16(value >> 1);
            t[size_t(i)] = value;
        }
        return t;
    }();
    return table;
}

} // namespace

// Runs the event loop until the condition holds, woken by every arrival of bytes rather
// than by polling, so that a request costs no more than its round trip.
bool EmulatorTestClient::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !m_device)
            return false;
        QEventLoop loop;
        QObject::connect(m_device.get(), &QIODevice::readyRead, &loop, &QEventLoop::quit);
        // Ends the loop after at most 50 ms even without new bytes, so that the condition, the
        // deadline and the device are looked at again.
        QTimer::singleShot(int(qMin<qint64>(left, 50)), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

EmulatorTestClient::EmulatorTestClient() = default;

EmulatorTestClient::~EmulatorTestClient() = default;

QByteArray EmulatorTestClient::crc(const QByteArray &data)
{
    quint16 value = 0;
    for (const char c : data)
        value = quint16((value >> 8) ^ crcTable()[size_t((value ^ quint8(c)) & 0xFF)]);
    return QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
}

QByteArray EmulatorTestClient::stxFrame(const QByteArray &payload)
{
    // The length counts the whole frame: the payload plus 10 for STX, four length digits, four CRC
    // digits and ETX. NM00 gives 14, written "000E". The CRC covers length and payload but not STX
    // and ETX.
    const QByteArray body = QByteArray::number(payload.size() + 10, 16).toUpper().rightJustified(4, '0') + payload;
    return "\x02" + body + crc(body) + "\x03";
}

QByteArray EmulatorTestClient::sharpFrame(const QByteArray &payload)
{
    // This frame has no length field, and its CRC includes the '#' but not the newline.
    return "#" + payload + crc("#" + payload) + "\n";
}

bool EmulatorTestClient::stxPayload(const QByteArray &frame, QByteArray *payload)
{
    if (frame.size() < 10 || !frame.startsWith('\x02') || !frame.endsWith('\x03'))
        return false;
    // The six bytes left out are STX, the four CRC digits and ETX.
    const QByteArray body = frame.mid(1, frame.size() - 6);
    if (crc(body) != frame.mid(frame.size() - 5, 4))
        return false;
    bool ok = false;
    if (body.left(4).toInt(&ok, 16) != frame.size() || !ok)
        return false;
    *payload = body.mid(4);
    return true;
}

bool EmulatorTestClient::sharpPayload(const QByteArray &frame, QByteArray *payload)
{
    if (frame.size() < 6 || !frame.startsWith('#') || !frame.endsWith('\n'))
        return false;
    const QByteArray body = frame.left(frame.size() - 5);
    if (crc(body) != frame.mid(frame.size() - 5, 4))
        return false;
    *payload = body.mid(1);
    return true;
}

bool EmulatorTestClient::connectTcp(quint16 port)
{
    // The new socket takes over m_device once it is connected, so a failed attempt leaves an
    // earlier link and its buffer as they were.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket->waitForConnected(TestWaits::eventMs))
        return false;
    m_device = std::move(socket);
    m_buffer.clear();
    return true;
}

bool EmulatorTestClient::openPty(const QString &path)
{
    auto port = std::make_unique<QSerialPort>(path);
    if (!port->open(QIODevice::ReadWrite)) {
        qWarning("cannot open %s: %s", qPrintable(path), qPrintable(port->errorString()));
        return false;
    }
    m_device = std::move(port);
    m_buffer.clear();
    return true;
}

void EmulatorTestClient::close()
{
    m_device.reset();
    m_buffer.clear();
}

bool EmulatorTestClient::isOpen() const
{
    return m_device && m_device->isOpen();
}

bool EmulatorTestClient::waitForClosed(int timeoutMs)
{
    auto *socket = qobject_cast<QTcpSocket *>(m_device.get());
    if (socket)
        return QTest::qWaitFor([socket]() { return socket->state() == QAbstractSocket::UnconnectedState; }, timeoutMs);
    auto *port = qobject_cast<QSerialPort *>(m_device.get());
    return port && QTest::qWaitFor([port]() {
               // Bytes read while waiting are dropped, not added to m_buffer.
               port->readAll();
               return port->error() != QSerialPort::NoError || !port->isOpen();
           }, timeoutMs);
}

void EmulatorTestClient::pull()
{
    if (m_device && m_device->isOpen())
        m_buffer += m_device->readAll();
}

void EmulatorTestClient::send(const QByteArray &bytes)
{
    // Needs a device. The flush below starts the transfer now instead of on the next turn of the
    // event loop.
    m_device->write(bytes);
    if (auto *socket = qobject_cast<QTcpSocket *>(m_device.get()))
        socket->flush();
    else if (auto *port = qobject_cast<QSerialPort *>(m_device.get()))
        port->flush();
}

QByteArray EmulatorTestClient::nextFrame(int timeoutMs)
{
    int end = -1;
    auto complete = [&]() {
        pull();
        const int stx = m_buffer.indexOf('\x02');
        const int sharp = m_buffer.indexOf('#');
        const bool stxFirst = stx >= 0 && (sharp < 0 || stx < sharp);
        if (stx < 0 && sharp < 0)
            return false;
        // Searching from whichever start mark comes first skips an end byte that lies before it.
        end = m_buffer.indexOf(stxFirst ? '\x03' : '\n', stxFirst ? stx : sharp);
        return end >= 0;
    };
    if (!waitUntil(complete, timeoutMs))
        return QByteArray();
    // Stray bytes ahead of the start mark stay in the frame, so the payload check fails and
    // request() returns "<bad frame>".
    const QByteArray frame = m_buffer.left(end + 1);
    m_buffer.remove(0, end + 1);
    return frame;
}

QByteArray EmulatorTestClient::takeBytes(int size, int timeoutMs)
{
    auto enough = [&]() {
        pull();
        return m_buffer.size() >= size;
    };
    (void)waitUntil(enough, timeoutMs);
    // Hands out everything buffered, which may be more than size, or less after a timeout.
    const QByteArray bytes = m_buffer;
    m_buffer.clear();
    return bytes;
}

QByteArray EmulatorTestClient::request(const QByteArray &payload, int timeoutMs)
{
    send(stxFrame(payload));
    const QByteArray frame = nextFrame(timeoutMs);
    // A readable text in place of an empty array lets a failed comparison show whether the reply
    // was absent or damaged.
    if (frame.isEmpty())
        return "<no reply>";
    QByteArray reply;
    return stxPayload(frame, &reply) ? reply : QByteArray("<bad frame>");
}

QByteArray EmulatorTestClient::sharpRequest(const QByteArray &payload, int timeoutMs)
{
    send(sharpFrame(payload));
    const QByteArray frame = nextFrame(timeoutMs);
    if (frame.isEmpty())
        return "<no reply>";
    QByteArray reply;
    return sharpPayload(frame, &reply) ? reply : QByteArray("<bad frame>");
}
