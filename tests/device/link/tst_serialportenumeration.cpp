/*
 * Checks how device records become pairs of port name and description. The port name is cut out of
 * the brackets at the end of the friendly name, and the description is replaced by a fixed one
 * when the hardware id contains a known pair of ids. The first slots test these steps and the
 * building of the hardware id one by one; recordsToPorts then runs them together through portsOf.
 */
#include "device/link/serialportenumeration.h"

#include <QtTest>

class TestSerialPortEnumeration : public QObject
{
    Q_OBJECT

private slots:
    void portName_data();
    void portName();
    void description_data();
    void description();
    void hardwareId();
    void recordsToPorts();
};

void TestSerialPortEnumeration::portName_data()
{
    QTest::addColumn<QString>("friendlyName");
    QTest::addColumn<QString>("port");

    QTest::newRow("usb device") << QStringLiteral("USB Serial Device (COM7)") << QStringLiteral("COM7");
    QTest::newRow("linux path") << QStringLiteral("QVR Scanner (/dev/ttyACM0)") << QStringLiteral("/dev/ttyACM0");
    // The last opening bracket counts: the text after it up to the closing one is the port, here
    // COM4 and not COM3.
    QTest::newRow("last pair wins") << QStringLiteral("Port (COM3) (COM4)") << QStringLiteral("COM4");
    QTest::newRow("bracket in the description") << QStringLiteral("Adapter (rev B (/dev/ttyUSB0)")
                                                << QStringLiteral("/dev/ttyUSB0");
    QTest::newRow("pair in the description") << QStringLiteral("CDC (ACM) Serial (/dev/ttyACM1)")
                                             << QStringLiteral("/dev/ttyACM1");
    QTest::newRow("no parentheses") << QStringLiteral("USB Serial Device") << QString();
    QTest::newRow("no closing parenthesis") << QStringLiteral("USB Serial (COM7") << QString();
    QTest::newRow("closing before opening") << QStringLiteral("Serial ) (COM8") << QString();
    // The limit is on the whole friendly name, not on the bracketed part: six characters give no
    // port here, while Communications Port (COM1) in recordsToPorts does give COM1.
    QTest::newRow("six characters") << QStringLiteral("(COM1)") << QString();
    QTest::newRow("seven characters") << QStringLiteral("(COM12)") << QStringLiteral("COM12");
}

void TestSerialPortEnumeration::portName()
{
    QFETCH(QString, friendlyName);
    QFETCH(QString, port);
    QCOMPARE(SerialPortEnumeration::portNameFromFriendlyName(friendlyName), port);
}

void TestSerialPortEnumeration::description_data()
{
    QTest::addColumn<QString>("hardwareId");
    QTest::addColumn<QString>("description");

    QTest::newRow("first scanner id") << QStringLiteral("USB\\VID_7A3C&PID_0000&REV_0100")
                                      << QStringLiteral("VNQ Series USB Device Driver");
    QTest::newRow("second scanner id") << QStringLiteral("USB\\VID_6E2B&PID_0021")
                                       << QStringLiteral("QVR USB Device Driver");
    // An id list that holds both known pairs gets the description of the second pair.
    QTest::newRow("both: the second wins") << QStringLiteral("VID_7A3C&PID_0000 VID_6E2B&PID_0021")
                                           << QStringLiteral("QVR USB Device Driver");
    // Matching is case-sensitive, which works with hardwareIdFor because it writes the hexadecimal
    // digits in upper case.
    QTest::newRow("case matters") << QStringLiteral("USB\\vid_6e2b&pid_0021") << QStringLiteral("Own description");
    QTest::newRow("other device") << QStringLiteral("USB\\VID_0403&PID_6001") << QStringLiteral("Own description");
    QTest::newRow("no ids") << QString() << QStringLiteral("Own description");
}

void TestSerialPortEnumeration::description()
{
    QFETCH(QString, hardwareId);
    QFETCH(QString, description);
    QCOMPARE(SerialPortEnumeration::descriptionFor(hardwareId, QStringLiteral("Own description")), description);
}

void TestSerialPortEnumeration::hardwareId()
{
    // Each id is padded to four digits, so 0x0021 becomes 0021; without the zeros descriptionFor
    // would not match it.
    QCOMPARE(SerialPortEnumeration::hardwareIdFor(true, 0x6E2B, 0x0021), QStringLiteral("USB\\VID_6E2B&PID_0021"));
    QCOMPARE(SerialPortEnumeration::hardwareIdFor(true, 0x7A3C, 0x0000), QStringLiteral("USB\\VID_7A3C&PID_0000"));
    // With false the ids are ignored and the text is empty, which descriptionFor treats as no
    // known device.
    QCOMPARE(SerialPortEnumeration::hardwareIdFor(false, 0x6E2B, 0x0021), QString());
}

void TestSerialPortEnumeration::recordsToPorts()
{
    using Record = SerialPortEnumeration::DeviceRecord;
    const QList<Record> records = {
        {QStringLiteral("USB Serial Device (COM7)"), QStringLiteral("USB Serial Device"),
         SerialPortEnumeration::hardwareIdFor(true, 0x7A3C, 0x0000)},
        {QStringLiteral("Modem"), QStringLiteral("Modem"), QString()},
        {QStringLiteral("Communications Port (COM1)"), QStringLiteral("Communications Port"), QString()},
        {QStringLiteral("Scanner (/dev/ttyACM0)"), QStringLiteral("Scanner"),
         SerialPortEnumeration::hardwareIdFor(true, 0x6E2B, 0x0021)},
    };
    // Four records give three ports in the same order: Modem has no bracketed port and is left
    // out, and COM1 keeps its own description because its hardware id is empty.
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("COM7"), QStringLiteral("VNQ Series USB Device Driver")},
        {QStringLiteral("COM1"), QStringLiteral("Communications Port")},
        {QStringLiteral("/dev/ttyACM0"), QStringLiteral("QVR USB Device Driver")},
    };
    QCOMPARE(SerialPortEnumeration::portsOf(records), expected);
}

QTEST_GUILESS_MAIN(TestSerialPortEnumeration)
#include "tst_serialportenumeration.moc"
