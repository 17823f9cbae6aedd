/*
 * Runs KSerialConnection against a scanner emulator at the other end of a pseudo-terminal, so no
 * real port is needed. The tests follow a link from open to close or loss, and compare raw bytes
 * in both directions. Others check that the digits of a password are masked wherever the link
 * writes text, in its info signals as well as in its capture files. Each test gets a new emulator,
 * and its pty path is asked for at each open.
 */
#include "device/link/kserialconnection.h"
#include "emulatorframing.h"
#include "linktestsupport.h"
#include "scanneremulator.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestKSerialConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaults();
    void bytesBothWays();
    void passwordNeverReachesTheLog();
    void openAndCloseSignals();
    void openFailures();
    void captureFiles();
    void vanishedPortIsALostLink_data();
    void vanishedPortIsALostLink();

private:
    std::unique_ptr<ScannerEmulator> m_emulator;
};

void TestKSerialConnection::vanishedPortIsALostLink_data()
{
    QTest::addColumn<bool>("writing"); // bytes are being written when the port goes
    QTest::newRow("idle") << false;
    QTest::newRow("while writing") << true;
}

// A pty that hangs up is a pulled adapter: the link closes itself and says so once, and takes
// no more bytes.
void TestKSerialConnection::vanishedPortIsALostLink()
{
    QFETCH(bool, writing);
    KSerialConnection link;
    QVERIFY(link.open(m_emulator->ptyPath(), 115200));
    // Created after open, so the spies see just what follows.
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QSignalSpy sentCount(&link, &KConnection::dataSentCount);
    if (writing) {
        QVERIFY(link.send(QByteArray(4096, 'x')) > 0);
        // Waiting for the first count makes sure that writing has begun when the port hangs up.
        QVERIFY(sentCount.wait(TestWaits::eventMs));
    }
    m_emulator->hangUpPty();
    // The link may not have noticed the hang-up yet, so this result is left unchecked; what
    // matters is that it causes no second report.
    if (writing)
        link.send(QByteArray(64, 'y'));
    QVERIFY(disconnected.wait(TestWaits::eventMs));
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!link.isConnected());
    // After the loss a send is refused with -1 instead of being queued.
    QCOMPARE(link.send(QByteArray("z")), -1);
    // Closing again reports nothing more; the device stays lost until the link opens again.
    link.close();
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(link.isDeviceLost());
    // The restarted emulator may have another pty, so the path is read again below.
    m_emulator->stop();
    QVERIFY(m_emulator->start());
    QVERIFY(link.open(m_emulator->ptyPath(), 115200));
    // A successful open is what clears the lost state.
    QVERIFY(!link.isDeviceLost());
}

void TestKSerialConnection::init()
{
    // A fresh emulator starts without the handlers, requests and hang-ups of the test before.
    m_emulator = startEmulator();
    QVERIFY(m_emulator);
}

void TestKSerialConnection::cleanup()
{
    m_emulator.reset();
}

void TestKSerialConnection::defaults()
{
    KSerialConnection link;
    QCOMPARE(link.connectionType(), SerialConnectionType);
    QCOMPARE(link.deviceExtra(), 15200L);
    QVERIFY(link.deviceName().isEmpty());
    QVERIFY(!link.isConnected());
    QVERIFY(!link.captureEnabled());
}

void TestKSerialConnection::bytesBothWays()
{
    KSerialConnection link;
    QSignalSpy received(&link, &KConnection::dataReceived);
    QSignalSpy sentCount(&link, &KConnection::dataSentCount);
    QVERIFY2(link.open(m_emulator->ptyPath(), 115200), qPrintable(link.errorString()));
    QCOMPARE(link.deviceName(), m_emulator->ptyPath());
    // For a serial link deviceExtra is the baud rate, and it follows a change made while the port
    // is open.
    QCOMPARE(link.deviceExtra(), 115200L);
    QVERIFY(link.setBaudRate(38400));
    QCOMPARE(link.deviceExtra(), 38400L);

    const QByteArray request = EmulatorFraming::stxFrame("FS00");
    QCOMPARE(link.send(request), qlonglong(request.size()));
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"FS00"});
    // The requests list holds payloads; this compares the bytes on the line, framing included.
    QCOMPARE(m_emulator->rawReceived(), request);
    QVERIFY(!sentCount.isEmpty());

    const QByteArray reply = EmulatorFraming::stxFrame("FS0000");
    QCOMPARE(receivedBytes(received, reply.size()), reply);

    // Every byte value travels unchanged through the raw pty.
    QByteArray allBytes;
    // The range includes carriage return, line feed and the flow control bytes 0x11 and 0x13,
    // which a terminal not in raw mode would translate or swallow.
    for (int i = 0; i < 256; ++i)
        allBytes.append(char(i));
    // Drops the earlier reply, which would otherwise be counted among the 256 bytes.
    received.clear();
    m_emulator->sendRaw(allBytes);
    QCOMPARE(receivedBytes(received, allBytes.size()), allBytes);
    m_emulator->clearRecords();
    link.send(allBytes);
    // The bytes may arrive in pieces, so the full size is awaited before the content is compared.
    QTRY_COMPARE(m_emulator->rawReceived().size(), allBytes.size());
    QCOMPARE(m_emulator->rawReceived(), allBytes);
}

void TestKSerialConnection::passwordNeverReachesTheLog()
{
    // The reply repeats the password, so masking has to work on received bytes as well as on sent
    // ones.
    m_emulator->setHandler("SM", [](const QByteArray &payload) {
        return QList<QByteArray>{payload + "00"};
    });
    KSerialConnection link;
    QSignalSpy info(&link, &KConnection::info);
    QSignalSpy received(&link, &KConnection::dataReceived);
    QVERIFY(link.open(m_emulator->ptyPath(), 115200));

    link.send(EmulatorFraming::stxFrame("SM12345678"));
    QTRY_COMPARE(m_emulator->requests(), QList<QByteArray>{"SM12345678"});
    const QByteArray reply = EmulatorFraming::stxFrame("SM1234567800");
    QCOMPARE(receivedBytes(received, reply.size()), reply);

    const QString logged = loggedLines(info);
    QVERIFY2(!logged.contains(QLatin1String("12345678")), qPrintable(logged));
    // The stars replace the digits one for one in the finished frame. The length stays the same,
    // and the logged checksum is still that of the real bytes.
    QVERIFY(logged.contains(QLatin1String("send:")
                            + QString::fromLatin1(EmulatorFraming::stxFrame("SM12345678").replace("12345678", "********"))));
    // The reply may arrive in pieces; masked, the pieces join to the masked reply.
    QString recv;
    // Each info signal carries a tag and a text. The received pieces are joined in order, so a
    // password split between two of them must still come out as eight stars.
    for (const QList<QVariant> &args : info) {
        if (args.at(0).toString() == QLatin1String("Recv"))
            recv += args.at(1).toString();
    }
    QCOMPARE(recv, QString::fromLatin1(QByteArray(reply).replace("12345678", "********")));
}

void TestKSerialConnection::openAndCloseSignals()
{
    KSerialConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    QSignalSpy disconnected(&link, &KConnection::disconnected);
    QSignalSpy info(&link, &KConnection::info);

    QVERIFY(link.open(m_emulator->ptyPath(), 115200));
    QCOMPARE(connected.count(), 1);
    QVERIFY(link.isConnected());

    link.close();
    QVERIFY(!link.isConnected());
    // A deliberate close is not a loss of the device.
    QVERIFY(!link.isDeviceLost());
    QCOMPARE(disconnected.count(), 1);
    // The last line logged is the close itself.
    QCOMPARE(info.last().at(0).toString(), QStringLiteral("close"));
    link.close();
    QCOMPARE(disconnected.count(), 1);

    // Reopening uses the path and baud rate of the last open, after a close as well.
    QVERIFY(link.reopen());
    QCOMPARE(connected.count(), 2);
    // Leaving out the rate keeps the one in use, 115200, and the link need not be closed first.
    QVERIFY(link.open(m_emulator->ptyPath()));
    QCOMPARE(link.deviceExtra(), 115200L);
}

void TestKSerialConnection::openFailures()
{
    KSerialConnection link;
    QSignalSpy connected(&link, &KConnection::connected);
    // Nothing has been opened yet, so there is no device to go back to.
    QVERIFY(!link.reopen());
    QVERIFY(!link.open(QStringLiteral("/dev/zw-no-such-port"), 115200));
    QVERIFY(!link.errorString().isEmpty());
    QVERIFY(!link.isConnected());
    QCOMPARE(connected.count(), 0);
}

void TestKSerialConnection::captureFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        // Capturing is off by default, so a folder alone must not create files, even after a send
        // and a debug line. The block ends the link's life before the folder is listed.
        KSerialConnection link;
        link.setCaptureFolder(folder.path());
        QVERIFY(link.open(m_emulator->ptyPath(), 115200));
        link.send(EmulatorFraming::stxFrame("NM00"));
        link.debugWrite(QStringLiteral("line"));
        QTRY_COMPARE(m_emulator->requests().size(), 1);
    }
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    m_emulator->setHandler("SM", [](const QByteArray &payload) {
        return QList<QByteArray>{payload + "00"};
    });
    KSerialConnection link;
    // Switched on before the port opens, so the capture covers the whole session.
    link.setCaptureEnabled(true);
    link.setCaptureFolder(folder.path());
    QSignalSpy received(&link, &KConnection::dataReceived);
    QVERIFY(link.open(m_emulator->ptyPath(), 115200));
    link.send(EmulatorFraming::stxFrame("SM12345678"));
    const QByteArray reply = EmulatorFraming::stxFrame("SM1234567800");
    QCOMPARE(receivedBytes(received, reply.size()), reply);
    // Text handed in directly has to be masked too, not just frames.
    link.debugWrite(QStringLiteral("SM12345678"));
    // The link is closed before its files are read, so they are no longer being written to.
    link.close();

    const QDir dir(folder.path());
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // One file for each prefix below: sent bytes, received bytes and debug messages.
    QCOMPARE(files.size(), 3);
    QByteArray all;
    // The prefixes must match the file names letter for letter, spelling included.
    for (const QString &prefix : {QStringLiteral("usb_send_"), QStringLiteral("usb_recieve_"),
                                  QStringLiteral("debug_message_")}) {
        const QStringList matching = dir.entryList({prefix + QStringLiteral("*.txt")}, QDir::Files);
        QCOMPARE(matching.size(), 1);
        QFile file(dir.filePath(matching.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(!content.isEmpty(), qPrintable(prefix));
        // Joined so that the password check covers all three files at once.
        all += content;
    }
    QVERIFY(!all.contains("12345678"));
    // Shows that the digits were masked and not that the text was simply left out.
    QVERIFY(all.contains("SM********"));
}

// Port notifications arrive through the event loop, so an application object is needed even
// without a window.
QTEST_GUILESS_MAIN(TestKSerialConnection)
#include "tst_kserialconnection.moc"
