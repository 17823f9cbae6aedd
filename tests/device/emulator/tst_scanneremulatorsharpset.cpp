// The '#' command set of the emulated scanner and its restart after a confirmed flash
// write: information and configuration lists per model, entries written and read back,
// measurements that follow the DA value and channel written, the mode changes, and the
// link refused while the scanner restarts.
#include "emulatortestclient.h"
#include "scanneremulator.h"

#include <QTest>

#include <cctype>

#include <memory>


namespace {

// The value of a named entry of an IN reply (fields "name,kind=value", kind one letter);
// "<missing>" when no field names it, "<kind>" when its kind is not one letter.
QByteArray informationValue(const QByteArray &reply, const QByteArray &name)
{
    for (const QByteArray &field : reply.split(':')) {
        const int comma = field.indexOf(',');
        const int equals = field.indexOf('=');
        if (comma < 0 || field.left(comma) != name)
            continue;
        if (equals != comma + 2 || !std::isalpha(static_cast<unsigned char>(field.at(comma + 1))))
            return "<kind>";
        return field.mid(equals + 1);
    }
    return "<missing>";
}

} // namespace

class TestScannerEmulatorSharpSet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void informationAndConfigurationLists_data();
    void informationAndConfigurationLists();
    void entriesWrittenInSettingModeReadBack();
    void measurementFollowsDaAndChannel();
    void restartAfterConfirmedFlashWrite();
    void restartSilencesThePty();

private:
    void becomeScanner(EmulatorModel model, int versionType);

    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorTestClient> m_client;
};

void TestScannerEmulatorSharpSet::cleanup()
{
    m_client.reset();
    m_emulator.reset();
}

void TestScannerEmulatorSharpSet::becomeScanner(EmulatorModel model, int versionType)
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->emulateScanner(model, versionType));
    // The restart lasts until a test ends it, however long the checks during it take.
    m_emulator->setRestartTime(600000);
    QVERIFY(m_emulator->start());
    m_client = std::make_unique<EmulatorTestClient>();
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
}

void TestScannerEmulatorSharpSet::informationAndConfigurationLists_data()
{
    QTest::addColumn<EmulatorModel>("model");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("firmware");
    QTest::addColumn<QByteArray>("entries");

    QTest::newRow("RV") << EmulatorModel::RV << 7 << QByteArray("VT7N-H05RV") << QByteArray("2.04")
                        << QByteArray("developer_mode,s_reserved_02,reserved_1,reserved_2,reserved_3,reserved_4,"
                                      "reserved_5");
    QTest::newRow("RVA") << EmulatorModel::RVA << 2 << QByteArray("VT7N-HA05RV") << QByteArray("1.01")
                         << QByteArray("developer_mode,contami_calibration_incomplete,contami_error_value,"
                                       "contami_channel_select,contami_da_select,contami_average_count");
}

void TestScannerEmulatorSharpSet::informationAndConfigurationLists()
{
    QFETCH(EmulatorModel, model);
    QFETCH(int, versionType);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, firmware);
    QFETCH(QByteArray, entries);
    becomeScanner(model, versionType);
    m_emulator->deviceState().setSerialNumber("SN0815");

    // Written by hand: '#', IN, the CRC of "#IN", line feed.
    m_client->send(QByteArray("#IND65B\n"));
    QByteArray reply;
    QVERIFY(EmulatorTestClient::sharpPayload(m_client->nextFrame(), &reply));
    QVERIFY2(reply.startsWith("IN00:"), reply.constData());
    QCOMPARE(informationValue(reply, "product_name"), product);
    QCOMPARE(informationValue(reply, "serial_number"), QByteArray("SN0815"));
    QCOMPARE(informationValue(reply, "firmware_version"), firmware);
    QVERIFY(informationValue(reply, "fpga_version") != "<missing>");
    QCOMPARE(informationValue(reply, "device_state"), QByteArray("3"));
    // The first reply ends with its last entry; the next one with an empty field after it.
    QVERIFY2(reply.endsWith(",d=3"), reply.constData());
    const QByteArray second = m_client->sharpRequest("IN");
    QVERIFY2(second.endsWith(",d=3:"), second.constData());
    QCOMPARE(second.left(second.size() - 1), reply);
    QVERIFY(m_client->sharpRequest("IN").endsWith(",d=3"));

    const QByteArray list = m_client->sharpRequest("CL");
    QVERIFY(list.startsWith("CL00:"));
    QByteArrayList names;
    for (const QByteArray &field : list.mid(5).split(':')) {
        if (field.contains(','))
            names << field.left(field.indexOf(','));
        if (field.contains(',')) {
            // "name,kindWW": a kind letter and a two-digit width.
            const QByteArray kindAndWidth = field.mid(field.indexOf(',') + 1);
            QCOMPARE(kindAndWidth.size(), 3);
            QVERIFY(std::isalpha(static_cast<unsigned char>(kindAndWidth.at(0))));
            QVERIFY(std::isdigit(static_cast<unsigned char>(kindAndWidth.at(1))));
            QVERIFY(std::isdigit(static_cast<unsigned char>(kindAndWidth.at(2))));
        }
    }
    QCOMPARE(names.join(','), entries);
}

void TestScannerEmulatorSharpSet::entriesWrittenInSettingModeReadBack()
{
    becomeScanner(EmulatorModel::RV, 7);
    QCOMPARE(m_client->sharpRequest("CWreserved_3=000A"), QByteArray("CW60:reserved_3=000A"));
    QCOMPARE(m_client->sharpRequest("PD"), QByteArray("PD00"));
    QCOMPARE(m_client->sharpRequest("CWreserved_3=000A"), QByteArray("CW00:reserved_3=000A"));
    QCOMPARE(m_client->sharpRequest("CRreserved_3"), QByteArray("CR00:reserved_3=000A"));
    QCOMPARE(m_client->sharpRequest("CWno_such_entry=0001"), QByteArray("CW60:no_such_entry=0001"));
    QVERIFY(m_client->sharpRequest("CRno_such_entry").startsWith("CR60"));
    // PD entered the same setting mode the STX/ETX set uses, and opened the flash write that
    // keeps '#' entries as it keeps blocks: a discarded write takes the entry back.
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("FE02"), QByteArray("FE0200"));
    QCOMPARE(m_emulator->sharpEntry("reserved_3"), QByteArray("0000"));
    // A confirmed one keeps it; PE leaves setting mode.
    QCOMPARE(m_client->sharpRequest("PD"), QByteArray("PD00"));
    QCOMPARE(m_client->sharpRequest("CWreserved_3=000A"), QByteArray("CW00:reserved_3=000A"));
    QCOMPARE(m_client->request("FE03"), QByteArray("FE0300"));
    QCOMPARE(m_client->sharpRequest("PE"), QByteArray("PE00"));
    QCOMPARE(m_client->sharpRequest("CWreserved_3=0001"), QByteArray("CW60:reserved_3=0001"));
    QCOMPARE(m_emulator->sharpEntry("reserved_3"), QByteArray("000A"));
}

void TestScannerEmulatorSharpSet::measurementFollowsDaAndChannel()
{
    becomeScanner(EmulatorModel::RVA, 1);
    QCOMPARE(m_client->sharpRequest("PD"), QByteArray("PD00"));
    QCOMPARE(m_client->sharpRequest("CWcontami_da_select=0003"), QByteArray("CW00:contami_da_select=0003"));
    QCOMPARE(m_client->sharpRequest("CWcontami_channel_select=0002"), QByteArray("CW00:contami_channel_select=0002"));

    const QByteArray reply = m_client->sharpRequest("GT0");
    const QList<QByteArray> fields = reply.split(':');
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), QByteArray("GT00"));
    const QByteArray pairs = fields.at(3);
    QCOMPARE(pairs.size(), 12 * 8);
    // Second values of pairs 1 to 8 are the channels: 16 x DA + channel, the selected
    // channel 0x1000 higher.
    QList<int> channels;
    for (int i = 1; i <= 8; ++i)
        channels << pairs.mid(i * 8 + 4, 4).toInt(nullptr, 16);
    QCOMPARE(channels, (QList<int>{0x31, 0x1032, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38}));
    // First value of pair 0: the selected channel's reading; second values 0 and 11: the
    // settling value and the high/low flag, both alternating from reply to reply.
    QCOMPARE(pairs.mid(0, 4), QByteArray("1032"));
    QCOMPARE(pairs.mid(4, 4), QByteArray("0020"));
    QCOMPARE(pairs.mid(11 * 8 + 4, 4), QByteArray("0000"));

    QCOMPARE(m_client->sharpRequest("CWcontami_da_select=0001"), QByteArray("CW00:contami_da_select=0001"));
    const QByteArray again = m_client->sharpRequest("GT0").split(':').at(3);
    QCOMPARE(again.mid(8 + 4, 4), QByteArray("0011"));
    QCOMPARE(again.mid(4, 4), QByteArray("0010"));
    QCOMPARE(again.mid(11 * 8 + 4, 4), QByteArray("0001"));

    // Crossing DA values: a channel reads 0x0FFF below its value and 0 from it on.
    m_emulator->setContaminationCrossing({2, 1, 5});
    const QByteArray crossed = m_client->sharpRequest("GT0").split(':').at(3);
    QList<int> readings;
    for (int i = 1; i <= 8; ++i)
        readings << crossed.mid(i * 8 + 4, 4).toInt(nullptr, 16);
    QCOMPARE(readings, (QList<int>{0x0FFF, 0, 0x0FFF, 0x14, 0x15, 0x16, 0x17, 0x18}));

    // Recovery DA values above a crossing end its dark band: at DA 6 channel 1 (dark from 2 to
    // 3) reads 0x0FFF again, channel 3 (dark from 5 to 6) still 0; a recovery not above its
    // crossing (channel 2) leaves the channel dark.
    m_emulator->setContaminationRecovery({4, 1, 7});
    QCOMPARE(m_client->sharpRequest("CWcontami_da_select=0006"), QByteArray("CW00:contami_da_select=0006"));
    const QByteArray banded = m_client->sharpRequest("GT0").split(':').at(3);
    readings.clear();
    for (int i = 1; i <= 8; ++i)
        readings << banded.mid(i * 8 + 4, 4).toInt(nullptr, 16);
    QCOMPARE(readings, (QList<int>{0x0FFF, 0, 0, 0x64, 0x65, 0x66, 0x67, 0x68}));
    m_emulator->setContaminationRecovery({});
}

void TestScannerEmulatorSharpSet::restartAfterConfirmedFlashWrite()
{
    becomeScanner(EmulatorModel::RV, 7);
    m_emulator->setNotReadyReads(2);
    QSignalSpy restarted(m_emulator.get(), &ScannerEmulator::restartFinished);
    QCOMPARE(m_client->request("SM00000000"), QByteArray("SM0000000000"));
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("SW0C0102"), QByteArray("SW0C010200"));
    QCOMPARE(m_client->request("FE00"), QByteArray("FE0000"));
    QCOMPARE(m_client->request("FE01"), QByteArray("FE0100"));

    // The reply came first; then the link goes and connections are refused.
    QVERIFY(m_client->waitForClosed());
    QVERIFY(m_emulator->isRestarting());
    QVERIFY(!m_client->connectTcp(m_emulator->tcpPort()));
    QCOMPARE(m_emulator->deviceState().committed().value("S0C"), QByteArray("0102"));

    QCOMPARE(restarted.count(), 0);
    m_emulator->endRestart();
    QCOMPARE(restarted.count(), 1);
    QVERIFY(m_client->connectTcp(m_emulator->tcpPort()));
    QCOMPARE(informationValue(m_client->sharpRequest("IN"), "device_state"), QByteArray("1"));
    QCOMPARE(informationValue(m_client->sharpRequest("IN"), "device_state"), QByteArray("1"));
    QCOMPARE(informationValue(m_client->sharpRequest("IN"), "device_state"), QByteArray("3"));
    // Back in normal mode, with the configuration committed before the restart.
    QCOMPARE(m_client->request("SW0C0000"), QByteArray("SW0C60"));
    QCOMPARE(m_client->request("SR0C"), QByteArray("SR0C000102"));
}

void TestScannerEmulatorSharpSet::restartSilencesThePty()
{
    becomeScanner(EmulatorModel::RVA, 2);
    m_client->close();
    QVERIFY(m_client->openPty(m_emulator->ptyPath()));
    QSignalSpy restarted(m_emulator.get(), &ScannerEmulator::restartFinished);
    QCOMPARE(m_client->sharpRequest("PD"), QByteArray("PD00"));
    QCOMPARE(m_client->request("FS00"), QByteArray("FS0000"));
    QCOMPARE(m_client->request("FE01"), QByteArray("FE0100"));
    m_emulator->clearRecords();
    QCOMPARE(m_client->sharpRequest("IN", 100), QByteArray("<no reply>"));
    QVERIFY(m_emulator->requests().isEmpty());
    QCOMPARE(restarted.count(), 0);
    m_emulator->endRestart();
    QCOMPARE(restarted.count(), 1);
    QVERIFY(m_client->sharpRequest("IN").startsWith("IN00:"));
}

QTEST_GUILESS_MAIN(TestScannerEmulatorSharpSet)
#include "tst_scanneremulatorsharpset.moc"
