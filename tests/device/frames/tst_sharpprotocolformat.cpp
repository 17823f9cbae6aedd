/*
 * Checks how SharpProtocolFormat builds and decodes frames that run from '#' to a line feed and
 * carry a CRC but no length field. Expected frames and CRC texts come from EmulatorFraming, with
 * one literal frame as a fixed point. Refusals are observed through an empty reply and the
 * errorDetected signal, explanations through the error signal.
 */
#include "device/frames/sharpprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "emulatorframing.h"

#include <QSignalSpy>
#include <QtTest>

class TestSharpProtocolFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void crcMismatchIsExplained();
    void withoutCalculator();
};

void TestSharpProtocolFormat::initTestCase()
{
    // Needed before a spy records the error type, since its value is later read back out of a
    // QVariant.
    AbstractProtocolFormat::registerMetaTypes();
}

void TestSharpProtocolFormat::encode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("IN") << QByteArray("IN");
    QTest::newRow("GT0") << QByteArray("GT0");
    QTest::newRow("CW entry") << QByteArray("CWWindowLevel=12");
}

void TestSharpProtocolFormat::encode()
{
    QFETCH(QByteArray, payload);
    KCRC16Calculator crc;
    SharpProtocolFormat format(&crc);
    // The emulator's bitwise CRC, written from the wire description.
    QCOMPARE(format.encodeFrame(payload), EmulatorFraming::sharpFrame(payload));
    // The literal pins the layout, '#', payload, four upper-case CRC digits, line feed,
    // independently of the emulator's helper.
    if (payload == "IN")
        QCOMPARE(format.encodeFrame(payload), QByteArray("#IND65B\n"));
}

void TestSharpProtocolFormat::decode_data()
{
    QTest::addColumn<QByteArray>("content");
    // Because 0 stands for success, an error type whose value is 0 could not be expected in this
    // table.
    QTest::addColumn<int>("error"); // 0: decodes
    QTest::addColumn<QByteArray>("command");

    // The CRC covers the leading '#', although the content handed to decodeFrame no longer has it.
    const QByteArray good = QByteArray("IN00:a,b=c") + EmulatorFraming::crcText("#IN00:a,b=c");
    const QByteArray shortest = QByteArray("PD00") + EmulatorFraming::crcText("#PD00");
    const QByteArray crc = EmulatorFraming::crcText("#IN00:a,b=c");

    QTest::newRow("reply") << good << 0 << QByteArray("IN");
    QTest::newRow("8 characters") << shortest << 0 << QByteArray("PD");
    // Removing the first character of the shortest reply leaves 7, one below the minimum of 4 + 4.
    QTest::newRow("7 characters") << shortest.mid(1) << int(AbstractProtocolFormat::CommandMinError) << QByteArray();
    QTest::newRow("empty") << QByteArray() << int(AbstractProtocolFormat::CommandMinError) << QByteArray();
    // Tells the cases apart only while this CRC contains a letter; keep that in mind when changing
    // the payload.
    QTest::newRow("lower-case CRC") << QByteArray("IN00:a,b=c") + crc.toLower()
                                    << int(AbstractProtocolFormat::CRCError) << QByteArray();
    QTest::newRow("one byte changed") << QByteArray("IN00:a,b=d") + crc << int(AbstractProtocolFormat::CRCError)
                                      << QByteArray();
}

void TestSharpProtocolFormat::decode()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(QByteArray, command);

    KCRC16Calculator crc;
    SharpProtocolFormat format(&crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    const ReceivedEventArgs reply = format.decodeFrame(content);
    QCOMPARE(reply.command, command);
    if (error == 0) {
        // The data is the complete content, command and CRC included, whereas the safety format
        // returns only what follows the command.
        QCOMPARE(reply.data, content);
        QCOMPARE(errors.count(), 0);
    } else {
        QVERIFY(reply.data.isEmpty());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(),
                 AbstractProtocolFormat::FormatErrorType(error));
        QCOMPARE(errors.at(0).at(1).toByteArray(), content);
    }
}

void TestSharpProtocolFormat::crcMismatchIsExplained()
{
    KCRC16Calculator crc;
    SharpProtocolFormat format(&crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::error);
    // The last four characters are taken as the CRC, so PD00 is checked against 0000. The first
    // text shows the bytes the CRC runs over, with the '#' put back in front.
    QVERIFY(!format.checkCrc("PD000000"));
    QCOMPARE(errors.count(), 2);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("CheckData"));
    QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("#PD00"));
    QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("CRC error"));
    QCOMPARE(errors.at(1).at(1).toString(), QStringLiteral("raw:0000, correct:%1")
                                                .arg(QString::fromLatin1(EmulatorFraming::crcText("#PD00"))));
}

void TestSharpProtocolFormat::withoutCalculator()
{
    // The instance that only cuts frames can neither build nor accept one.
    SharpProtocolFormat format(nullptr);
    QVERIFY(format.encodeFrame("IN").isEmpty());
    // Attached after the encoding attempt, so the single error counted belongs to the decoding of
    // an otherwise correct frame.
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    QVERIFY(format.decodeFrame(QByteArray("PD00") + EmulatorFraming::crcText("#PD00")).command.isEmpty());
    QCOMPARE(errors.count(), 1);
}

QTEST_GUILESS_MAIN(TestSharpProtocolFormat)
#include "tst_sharpprotocolformat.moc"
