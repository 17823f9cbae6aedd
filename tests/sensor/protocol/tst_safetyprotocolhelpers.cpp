// Fill-byte trimming, SD-card file scrambling and the short configuration identifier stream.

#include "device/frames/safetyprotocolformat.h"
#include "device/link/kcrc16calculator.h"
#include "device/link/kcrc32calculator.h"
#include "sensor/protocol/safetyprotocolhelpers.h"
#include "zwkeys.h"

#include <QtTest>

// Qt Test runs each test slot once per row of the matching _data() slot, where there is one, and
// QFETCH picks the row's values by column name.
class TestSafetyProtocolHelpers : public QObject
{
    Q_OBJECT

private slots:
    void trimFillBytes_data();
    void trimFillBytes();
    void scrambleFileContent();
    void reduceIdentifierStream_data();
    void reduceIdentifierStream();
    void framedStreamAndIdentifier();
};

namespace {

const char fill = 0x08;

// A fresh checksum calculator and format per call keep frames independent of each other. The
// calculator comes first because the format is given its address, so it is destroyed last.
QByteArray frame(const QByteArray &payload)
{
    KCRC16Calculator crc;
    SafetyProtocolFormat format(&crc);
    return format.encodeFrame(payload);
}

// A payload of the given size after its command and sub-code, with a recognisable pattern.
QByteArray payload(const QByteArray &head, int size)
{
    // The size counts the head as well: payload("SR02", 40) keeps the 4 characters of the head and
    // adds 36 letters, 'a' to 'z' and then 'a' to 'j'. A head already that long comes back
    // unchanged.
    QByteArray result = head;
    for (int i = 0; result.size() < size; ++i)
        result += char('a' + i % 26);
    return result;
}

} // namespace

void TestSafetyProtocolHelpers::trimFillBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("filled at the end") << QByteArray("ABC") + QByteArray(125, fill) << QByteArray("ABC");
    QTest::newRow("filled at the start") << QByteArray(125, fill) + QByteArray("ABC") << QByteArray("ABC");
    QTest::newRow("no fill") << QByteArray("ABC DEF") << QByteArray("ABC DEF");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("only fill") << QByteArray(128, fill) << QByteArray();
    QTest::newRow("one fill byte at the end") << QByteArray("ABC") + fill << QByteArray("ABC");
}

void TestSafetyProtocolHelpers::trimFillBytes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, result);
    QCOMPARE(SafetyProtocolHelpers::trimFillBytes(text, fill), result);
}

void TestSafetyProtocolHelpers::scrambleFileContent()
{
    QByteArray content;
    // Covers all 256 byte values, zero included, so a helper that stopped at a zero byte would
    // fail.
    for (int byte = 0; byte < 256; ++byte)
        content += char(byte);

    const QByteArray scrambled = SafetyProtocolHelpers::scrambleFileContent(content);
    QCOMPARE(scrambled.size(), content.size());
    // The exclusive-or is done in int, so both sides are narrowed to quint8 to compare as unsigned
    // bytes.
    for (int i = 0; i < content.size(); ++i)
        QCOMPARE(quint8(scrambled.at(i)), quint8(quint8(content.at(i)) ^ ZwKeys::sdCardKey));
    // Exclusive-or with the same key undoes itself, so one function serves for both directions.
    QCOMPARE(SafetyProtocolHelpers::scrambleFileContent(scrambled), content);
    QVERIFY(SafetyProtocolHelpers::scrambleFileContent(QByteArray()).isEmpty());
}

void TestSafetyProtocolHelpers::reduceIdentifierStream_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("reduced");

    const QByteArray sr00 = frame("SR00" + QByteArray("0120") + "00");
    const QByteArray sr02 = frame(payload("SR02", 40) + "00");
    const QByteArray sr09 = frame(payload("SR09", 40) + "00");
    // The payload has 388 + 2 = 390 characters. Dropping characters 134 to 261 removes 128 of them
    // and leaves 134 + 128 = 262.
    const QByteArray sr01Payload = payload("SR01", 3 * 128 + 4) + "00";
    const QByteArray sr01 = frame(sr01Payload);
    // The SR01 frame without its CRC field and payload characters 134 to 261.
    const QByteArray sr01Reduced = sr01.left(5) + sr01Payload.left(134) + sr01Payload.mid(262) + sr01.right(1);

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("neither") << sr00 + sr02 << sr00 + sr02;
    QTest::newRow("SR09 frame cut") << sr00 + sr09 + sr02 << sr00 + sr02;
    QTest::newRow("SR09 frame first") << sr09 + sr00 << sr00;
    QTest::newRow("SR01 reduced") << sr00 + sr01 + sr02 << sr00 + sr01Reduced + sr02;
    QTest::newRow("both") << sr01 + sr00 + sr09 + sr02 << sr01Reduced + sr00 + sr02;
    // The cut happens once: the second, identical frame stays in the stream.
    QTest::newRow("only the first SR09") << sr09 + sr09 << sr09;
    // The text SR09 at offset 0 has no frame head before it, so nothing may be cut and the stream
    // comes back as it was.
    QTest::newRow("SR09 without a frame head") << QByteArray("SR09abc") << QByteArray("SR09abc");
}

void TestSafetyProtocolHelpers::reduceIdentifierStream()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, reduced);
    QCOMPARE(SafetyProtocolHelpers::reduceIdentifierStream(stream), reduced);
}

void TestSafetyProtocolHelpers::framedStreamAndIdentifier()
{
    KCRC16Calculator crc16;
    SafetyProtocolFormat format(&crc16);
    const auto encode = [&format](const QByteArray &payload) { return format.encodeFrame(payload); };
    QVERIFY(SafetyProtocolHelpers::frameStream({}, encode).isEmpty());
    // The two parts of a pair are joined before encoding, and the resulting frames follow each
    // other in list order with nothing between them.
    const QByteArray stream = SafetyProtocolHelpers::frameStream({{"SR", "0001"}, {"SR", "0102"}}, encode);
    QCOMPARE(stream, frame("SR0001") + frame("SR0102"));

    KCRC32Calculator crc;
    // An empty stream still gives a full identifier, the checksum of no bytes, and not an empty
    // string.
    QCOMPARE(SafetyProtocolHelpers::configurationIdentifier(QByteArray()),
             "0x" + QString::fromLatin1(crc.calculate(QByteArray(), 8)));
    const QString id = SafetyProtocolHelpers::configurationIdentifier(stream);
    QCOMPARE(id, "0x" + QString::fromLatin1(crc.calculate(stream, 8)));
    QVERIFY(QRegularExpression("^0x[0-9A-F]{8}$").match(id).hasMatch());
    // The added frame is an SR09 one, which reduceIdentifierStream() would cut. The identifier has
    // to change all the same, so it covers the stream as given.
    QVERIFY(id != SafetyProtocolHelpers::configurationIdentifier(stream + frame("SR0903")));
}

QTEST_GUILESS_MAIN(TestSafetyProtocolHelpers)
#include "tst_safetyprotocolhelpers.moc"
