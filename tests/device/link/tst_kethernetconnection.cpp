/*
 * Runs KEthernetConnection against a scanner emulator on the loopback address, with a new emulator
 * for each test. Signal spies count what the link reports, mainly that one connection's end is
 * reported once, whether the peer drops it, resets it or the link closes itself. What the link
 * does inside a call is compared directly; what depends on the other end is awaited with QTRY
 * macros, which run the event loop that both ends share. Other tests cover logging, framing and
 * failed opens.
 */
#include "device/link/kcrc16calculator.h"
#include "device/link/kethernetconnection.h"
#include "emulatorframing.h"
#include "linktestsupport.h"
#include "refusingport.h"
#include "scanneremulator.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reopens the link for one more exchange: a late report of the connection that ended before
// would come before its reply, and change the counts.
void exchangeAfterReopen(KEthernetConnection &link, const QSignalSpy &connected, const QSignalSpy &disconnected,
                         int connects, int disconnects)
{
    // A failed check here returns from this function alone, not from the calling test, so callers
    // make it their last step.
    QVERIFY(link.reopen());
    // Created after the reopen, so it can be satisfied by a reply on the new connection.
    QSignalSpy received(&link, &KConnection::dataReceived);
    link.send(EmulatorFraming::stxFrame("NM00"));
    QVERIFY(received.wait(TestWaits::eventMs));
    // The wait above has run the event loop, so a late signal would have been counted by now.
    QCOMPARE(disconnected.count(), disconnects);
    QCOMPARE(connected.count(), connects);
}

} // namespace

class TestKEthernetConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaults();
    void bytesBothWays();
    void openWhileConnectedStartsAfresh();
    void peerDropIsReportedOnce();
    void peerResetIsReportedOnce_data();
    void peerResetIsReportedOnce();
    void closeWithUnsentBytesIsReportedOnce();
    void sharpFramesToo();
    void refusedPort();
    void sendWithoutConnection();

private:
    std::unique_ptr<ScannerEmulator> m_emulator;
};

void TestKEthernetConnection::init()
{
    // If the emulator does not start, the failed check makes Qt Test skip the test function.
    m_emulator = startEmulator();
    QVERIFY(m_emulator);
}

void TestKEthernetConnection::cleanup()
{
    m_emulator.reset();
}

void TestKEthernetConnection::defaults()
{
    KEthernetConnection link;
    QCOMPARE(link.connectionType(), EthernetConnectionType);
    QCOMPARE(link.deviceExtra(), 10940L);
    QVERIFY(link.deviceName().isEmpty());
    QVERIFY(!link.isConnected());
}

void TestKEthernetConnection::bytesBothWays()
{
    // Echoes the request with 00 appended, so UW0012345678 is answered by UW001234567800.
    m_emulator->setHandler("UW", [](const QByteArray &payload) {
        return QList<QByteArray>{payload + "00"};
    });
    KEthernetConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QSignalSpy received(&link, &KConnection::dataReceived);
    QSignalSpy info(&link, &KConnection::info);
    QSignalSpy emulatorClients(m_emulator.get(), &ScannerEmulator::tcpClientConnected);

    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    // No waiting here: open has to emit connected before it returns.
    QCOMPARE(connected.count(), 1);
    QVERIFY(link.isConnected());
    QCOMPARE(link.deviceName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(link.deviceExtra(), long(m_emulator->tcpPort()));
    // The emulator accepts the client from the event loop, so its side may lag behind open.
    QTRY_COMPARE(emulatorClients.count(), 1);

    const QByteArray request = EmulatorFraming::stxFrame("UW0012345678");
    QCOMPARE(link.send(request), qlonglong(request.size()));
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"UW0012345678"});

    const QByteArray reply = EmulatorFraming::stxFrame("UW001234567800");
    // TCP keeps no message boundaries and the reply may arrive in several signals, hence the
    // expected size.
    QCOMPARE(receivedBytes(received, reply.size()), reply);

    const QString joined = loggedLines(info);
    // The digits travel in both the request and the reply, so neither direction may log them.
    QVERIFY2(!joined.contains(QLatin1String("12345678")), qPrintable(joined));
    // Without these two checks, an empty log would pass the one above.
    QVERIFY(joined.contains(QLatin1String("send:")));
    QVERIFY(joined.contains(QLatin1String("Recv:")));

    QSignalSpy emulatorLost(m_emulator.get(), &ScannerEmulator::tcpClientDisconnected);
    link.close();
    QVERIFY(!link.isConnected());
    QCOMPARE(disconnected.count(), 1);
    QTRY_COMPARE(emulatorLost.count(), 1);
    // Closing a closed link must stay silent; the count remains 1.
    link.close();
    QCOMPARE(disconnected.count(), 1);
}

void TestKEthernetConnection::openWhileConnectedStartsAfresh()
{
    KEthernetConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    QSignalSpy emulatorLost(m_emulator.get(), &ScannerEmulator::tcpClientDisconnected);
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);
    // Reopening a connected link replaces the connection: the emulator loses one client and ends
    // with one, not two.
    QVERIFY(link.reopen());
    QCOMPARE(connected.count(), 2);
    QTRY_COMPARE(emulatorLost.count(), 1);
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);

    link.send(EmulatorFraming::stxFrame("NM00"));
    // The request arriving once shows that the new connection is the one in use.
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"NM00"});
}

void TestKEthernetConnection::peerDropIsReportedOnce()
{
    KEthernetConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);

    // The link learns of the drop through the event loop, so the signal is awaited rather than
    // compared at once.
    m_emulator->disconnectClients();
    QTRY_COMPARE(disconnected.count(), 1);
    QVERIFY(!link.isConnected());
    // Closing the lost link afterwards reports nothing more.
    link.close();
    QCOMPARE(disconnected.count(), 1);

    // The link opens again, carries requests, and a deliberate close reports its own end once.
    QVERIFY(link.reopen());
    // The counts run on over the whole test: this is the second connect, and opening adds no
    // disconnect.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(disconnected.count(), 1);
    link.send(EmulatorFraming::stxFrame("NM00"));
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"NM00"});
    link.close();
    QCOMPARE(disconnected.count(), 2);
    // Third connect, still two disconnects.
    exchangeAfterReopen(link, connected, disconnected, 3, 2);
}

void TestKEthernetConnection::peerResetIsReportedOnce_data()
{
    QTest::addColumn<bool>("sendAfterReset");
    // The reset is read from the socket.
    QTest::newRow("reset while idle") << false;
    // A request written out before the reset has been read fails on its way, and the
    // socket aborts itself.
    QTest::newRow("request written into the reset") << true;
}

void TestKEthernetConnection::peerResetIsReportedOnce()
{
    QFETCH(bool, sendAfterReset);
    // Answers NM00 with NM0000, the reply that exchangeAfterReopen waits for.
    m_emulator->setHandler("NM", [](const QByteArray &payload) { return QList<QByteArray>{payload + "00"}; });
    KEthernetConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);

    m_emulator->resetClients();
    if (sendAfterReset) {
        link.send(EmulatorFraming::stxFrame("NM00"));
        // Pushes the request to the system before the event loop gets a chance to read the reset,
        // which is what sets this row apart from the idle one.
        link.flush();
    }
    QTRY_COMPARE(disconnected.count(), 1);
    QVERIFY(!link.isConnected());
    // The link is already down, so this close must not count as a second end.
    link.close();
    QCOMPARE(disconnected.count(), 1);
    exchangeAfterReopen(link, connected, disconnected, 2, 1);
}

void TestKEthernetConnection::closeWithUnsentBytesIsReportedOnce()
{
    KEthernetConnection link;
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QSignalSpy emulatorLost(m_emulator.get(), &ScannerEmulator::tcpClientDisconnected);
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));
    QTRY_COMPARE(m_emulator->tcpClientCount(), 1);

    // The request is still in the socket's buffer when the link closes: it goes out first,
    // and the end of the connection is reported by the close alone.
    const QByteArray request = EmulatorFraming::stxFrame("NM00");
    QCOMPARE(link.send(request), qlonglong(request.size()));
    // No event loop runs between send and close, so close itself has to see that the buffered
    // request still goes out.
    link.close();
    QVERIFY(!link.isConnected());
    QCOMPARE(disconnected.count(), 1);
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"NM00"});
    QTRY_COMPARE(emulatorLost.count(), 1);
    // Compared again because the waits above ran the event loop: a signal from the socket's own
    // later shutdown would make it 2.
    QCOMPARE(disconnected.count(), 1);
}

void TestKEthernetConnection::sharpFramesToo()
{
    m_emulator->setSharpHandler("IN", [](const QByteArray &) { return QList<QByteArray>{"IN00:serial_number,s=SN42"}; });
    KEthernetConnection link;
    QSignalSpy received(&link, &KConnection::dataReceived);
    QVERIFY(link.open(QStringLiteral("127.0.0.1"), m_emulator->tcpPort()));

    // Built with the application's calculator, checked by the emulator's own.
    KCRC16Calculator crc;
    // The checksum covers the leading # and the command, but not the newline that ends the frame.
    link.send("#IN" + crc.calculate("#IN", 4) + "\n");
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"IN"});
    const QByteArray reply = EmulatorFraming::sharpFrame("IN00:serial_number,s=SN42");
    QCOMPARE(receivedBytes(received, reply.size()), reply);
    // A sharp frame ends in 4 checksum digits and a newline, so the digits start 5 from the end
    // and everything before them is covered. Both CRC implementations have to agree on them.
    QCOMPARE(reply.mid(reply.size() - 5, 4), crc.calculate(reply.left(reply.size() - 5), 4));
}

void TestKEthernetConnection::refusedPort()
{
    const RefusingPort refusing;
    const quint16 port = refusing.port();
    QVERIFY(port != 0);

    KEthernetConnection link;
    QSignalSpy failed(&link, &KConnection::connectionFailed);
    QSignalSpy connected(&link, &KConnection::connected);
    // A refused open returns false, having already emitted connectionFailed once, and leaves a
    // text in errorString.
    QVERIFY(!link.open(QStringLiteral("127.0.0.1"), port));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!link.isConnected());
    QVERIFY(!link.errorString().isEmpty());
}

void TestKEthernetConnection::sendWithoutConnection()
{
    KEthernetConnection link;
    QSignalSpy failed(&link, &KConnection::connectionFailed);
    // Must be registered before the send. The test also fails if the warning does not appear, so
    // the text has to match Qt's exactly.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QTcpSocket): device not open");
    // Sending on a link that was never opened returns -1 and reports connectionFailed, without
    // trying to connect.
    QCOMPARE(link.send("abc"), qlonglong(-1));
    QCOMPARE(failed.count(), 1);
}

// The sockets and the QTRY waits need an event loop, which the QCoreApplication created here
// provides.
QTEST_GUILESS_MAIN(TestKEthernetConnection)
#include "tst_kethernetconnection.moc"
