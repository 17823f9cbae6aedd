#pragma once

#include <QByteArray>
#include <QString>

#include "testwaits.h"

#include <functional>
#include <memory>

class QIODevice;

// A client of the scanner emulator over loopback TCP or its pseudo terminal that frames
// requests and checks replies with its own table-driven CRC, so that the emulator's
// framing is checked against a second implementation and frames written by hand.
class EmulatorTestClient
{
public:
    EmulatorTestClient();
    ~EmulatorTestClient();

    bool connectTcp(quint16 port);
    bool openPty(const QString &path);
    void close();
    bool isOpen() const;
    // True once the peer closed the link (TCP) or the pty stopped answering reads.
    bool waitForClosed(int timeoutMs = TestWaits::eventMs);

    void send(const QByteArray &bytes);
    // The next complete frame (STX ... ETX or '#' ... LF) as received, bytes before its
    // start marker included; empty when none arrives in time.
    QByteArray nextFrame(int timeoutMs = TestWaits::eventMs);
    // Every byte received and not yet taken, waiting up to timeoutMs for at least size.
    QByteArray takeBytes(int size, int timeoutMs = TestWaits::eventMs);

    // Sends the payload in an STX/ETX (or '#') frame and gives the payload of the reply
    // after checking its length field and CRC; "<no reply>" or "<bad frame>" otherwise.
    QByteArray request(const QByteArray &payload, int timeoutMs = TestWaits::eventMs);
    QByteArray sharpRequest(const QByteArray &payload, int timeoutMs = TestWaits::eventMs);

    static QByteArray crc(const QByteArray &data);
    static QByteArray stxFrame(const QByteArray &payload);
    static QByteArray sharpFrame(const QByteArray &payload);
    // The payload of a whole STX/ETX or '#' frame whose length and CRC check out.
    static bool stxPayload(const QByteArray &frame, QByteArray *payload);
    static bool sharpPayload(const QByteArray &frame, QByteArray *payload);

private:
    void pull();
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

    std::unique_ptr<QIODevice> m_device;
    QByteArray m_buffer;
};
