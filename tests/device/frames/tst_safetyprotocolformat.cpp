/*
 * Checks how SafetyProtocolFormat builds, cuts out and decodes STX/ETX frames, mostly against
 * frames that EmulatorFraming builds independently. The data functions fill QtTest tables, and the
 * test function of the same name without the suffix runs once per row. A refused frame shows up in
 * two ways: decodeFrame returns an empty command, and errorDetected carries the error type with
 * the reported bytes. Log texts arrive separately through the error and warn signals, so spies
 * must be attached before the call they observe. The last tests cover the waived CRC comparison,
 * the masking of passwords, strict hex parsing and a format without a CRC calculator.
 */
#include "device/link/kcrc16calculator.h"
#include "device/frames/safetyprotocolformat.h"
#include "device/link/secretmasker.h"
#include "emulatorframing.h"

#include <QSignalSpy>
#include <QtTest>

// Each test function builds its own format, so state such as the warning already given for a
// connection does not leak from one test or table row into the next.
class TestSafetyProtocolFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void failures_data();
    void failures();
    void extract_data();
    void extract();
    void crcRule_data();
    void crcRule();
    void crcWaiverKeepsLengthCheckAndWarnsOncePerConnection();
    void errorTextsHideThePassword();
    void hexReaders_data();
    void hexReaders();
    void malformedLengthFieldsAreRefused_data();
    void malformedLengthFieldsAreRefused();
    void startMarkerInsideAFrameIsRefusedAndMaskedAlike();
    void cuttingOnlyFormatVerifiesNothing();

private:
    // Formats receive this calculator by address, so it has to outlive them; they are locals of
    // the test functions, which guarantees that.
    KCRC16Calculator m_crc;
};

namespace {
// The markers are one-byte arrays rather than chars, so that stx + "000E" joins bytes; a char plus
// a string literal would be pointer arithmetic.
const QByteArray stx(1, '\x02');
const QByteArray etx(1, '\x03');

// Content between the markers of the emulator's frame of the payload.
QByteArray contentOf(const QByteArray &payload)
{
    const QByteArray frame = EmulatorFraming::stxFrame(payload);
    // Dropping the first and last byte leaves length field, payload and CRC: the 14-byte frame of
    // "NM00" gives the 12 characters 000ENM00DDB9, the form that decodeFrame takes.
    return frame.mid(1, frame.size() - 2);
}

// Changes the last CRC digit only, so the length still fits and the CRC comparison alone can
// object. The replacement differs from the old digit in every case and stays a hex digit: DDB9
// becomes DDB0, and a final 0 becomes 1. The content must not be empty.
QByteArray withBadCrc(const QByteArray &content)
{
    QByteArray bad = content;
    bad[bad.size() - 1] = bad.at(bad.size() - 1) == '0' ? '1' : '0';
    return bad;
}

// A version reply payload: "VR", sub-code, status, then the list, 115 data characters unless
// told otherwise.
QByteArray versionReply(const QByteArray &model, const QByteArray &firmware, int dataSize = 115)
{
    QByteArray data = "3100" + model + "," + firmware + ",12345678,0,1,SN000042,";
    // The data size counts the four characters of sub-code and status. Model VT7N-H05RV with
    // firmware 02.04.01ro makes 48 characters, so 67 blanks pad it to 115. Longer data is not cut,
    // so a size below the text's own length has no effect.
    return "VR" + data.leftJustified(dataSize, ' ');
}

struct Message {
    QString header;
    QString text;
};

// Turns each recorded emission into its first two arguments. It fits the error signal, whose
// arguments are a header and a text.
QList<Message> messagesOf(const QSignalSpy &spy)
{
    QList<Message> messages;
    for (const QList<QVariant> &args : spy)
        messages.append({args.at(0).toString(), args.at(1).toString()});
    return messages;
}
}

void TestSafetyProtocolFormat::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so the error type has to be a registered
    // meta type before a spy records it. QtTest runs this slot once, ahead of the tests.
    AbstractProtocolFormat::registerMetaTypes();
}

void TestSafetyProtocolFormat::encode_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");

    // The first two rows spell out the wire bytes, so they hold even if EmulatorFraming changes.
    // The length field counts the whole frame with its markers: 1 + 4 + 4 + 4 + 1 = 14, written
    // 000E.
    QTest::newRow("flash start") << QByteArray("FS00") << QByteArray(stx + "000EFS00ADEF" + etx);
    QTest::newRow("normal mode") << QByteArray("NM00") << QByteArray(stx + "000ENM00DDB9" + etx);
    QTest::newRow("flash end discard") << QByteArray("FE02") << EmulatorFraming::stxFrame("FE02");
    QTest::newRow("sx") << QByteArray("SX04030403") << EmulatorFraming::stxFrame("SX04030403");
    // The payload has 5 + 4324 = 4329 characters and the framing adds 10, so the length is 4339,
    // or 10F3, which uses all four digits of the field.
    const QByteArray area = "PW000" + QByteArray(4324, '0');
    QTest::newRow("protection area, 4-digit length") << area << EmulatorFraming::stxFrame(area);
    QTest::newRow("empty payload") << QByteArray() << EmulatorFraming::stxFrame(QByteArray());
}

void TestSafetyProtocolFormat::encode()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    SafetyProtocolFormat format(&m_crc);
    const QByteArray encoded = format.encodeFrame(payload);
    QCOMPARE(encoded, frame);
    // Reads the field back from behind the start marker and compares it with the real size, so the
    // length rule is checked without relying on the emulator's encoder.
    QCOMPARE(encoded.mid(1, 4).toInt(nullptr, 16), encoded.size());
}

void TestSafetyProtocolFormat::decode_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("data");

    // Decoding strips the length field and the CRC; the first two payload characters become the
    // command and the rest the data.
    QTest::newRow("normal mode reply") << QByteArray("000ENM00DDB9") << QByteArray("NM") << QByteArray("00");
    QTest::newRow("flash end reply") << contentOf("FE0100") << QByteArray("FE") << QByteArray("0100");
    QTest::newRow("version reply") << contentOf(versionReply("RV", "02.04.00"))
                                   << QByteArray("VR") << versionReply("RV", "02.04.00").mid(2);
    const QByteArray region = "PR000" + QByteArray(4324, 'A') + "00";
    QTest::newRow("area read reply") << contentOf(region) << QByteArray("PR") << region.mid(2);
}

void TestSafetyProtocolFormat::decode()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, data);
    SafetyProtocolFormat format(&m_crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    const ReceivedEventArgs args = format.decodeFrame(content);
    QCOMPARE(args.command, command);
    QCOMPARE(args.data, data);
    QCOMPARE(errors.count(), 0);
}

void TestSafetyProtocolFormat::failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("reported");
    QTest::addColumn<QStringList>("messages"); // header and text, alternating

    // One character below the 12 that the normal mode reply has. The whole content is reported,
    // and no log text goes with it.
    QTest::newRow("11 characters") << QByteArray("000ENM0DDB9") << int(AbstractProtocolFormat::CommandMinError)
                                   << QByteArray("000ENM0DDB9") << QStringList();
    // The digits have the right value, but the CRC is compared as upper-case text, so ddb9 does
    // not match DDB9.
    QTest::newRow("lower-case crc") << QByteArray("000ENM00ddb9") << int(AbstractProtocolFormat::CRCError)
                                    << QByteArray("000ENM00ddb9")
                                    << QStringList{"data", "000ENM00ddb9", "CRC error", "raw:ddb9, correct:DDB9"};
    // The field says 15 while the frame is 14 bytes long. The CRC is computed over this very body,
    // so only the length can be at fault. The reported bytes leave the CRC out, and the text's
    // "correct" value is the field less 6 for markers and CRC: 15 - 6 = 9.
    const QByteArray longField = "000FNM00";
    QTest::newRow("length field too big")
        << QByteArray(longField + EmulatorFraming::crcText(longField)) << int(AbstractProtocolFormat::CommandSizeError)
        << longField << QStringList{"data", "000FNM00", "Commandsize error", "cmd:000FNM00 raw:15 correct:9"};
    // An unreadable field counts as 0, which is why the text shows raw:0 and 0 - 6 = -6.
    const QByteArray notHex = "00XENM00";
    QTest::newRow("length field not hex")
        << QByteArray(notHex + EmulatorFraming::crcText(notHex)) << int(AbstractProtocolFormat::CommandSizeError)
        << notHex << QStringList{"data", "00XENM00", "Commandsize error", "cmd:00XENM00 raw:0 correct:-6"};
}

void TestSafetyProtocolFormat::failures()
{
    QFETCH(QByteArray, content);
    QFETCH(int, type);
    QFETCH(QByteArray, reported);
    QFETCH(QStringList, messages);

    SafetyProtocolFormat format(&m_crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    QSignalSpy texts(&format, &AbstractProtocolFormat::error);

    const ReceivedEventArgs args = format.decodeFrame(content);
    QVERIFY(args.command.isEmpty());
    QVERIFY(args.data.isEmpty());
    // The texts are flattened to header, text, header, text, so one comparison covers their
    // number, order and wording.
    QStringList emitted;
    for (const Message &message : messagesOf(texts))
        emitted << message.header << message.text;
    QCOMPARE(emitted, messages);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(int(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>()), type);
    QCOMPARE(errors.at(0).at(1).toByteArray(), reported);
}

void TestSafetyProtocolFormat::extract_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("consume");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("remaining");

    // Without an end marker the buffer stays whole, so the rest of the frame can still be appended
    // to it.
    QTest::newRow("no end marker") << QByteArray(stx + "000ENM") << true << QByteArray() << QByteArray(stx + "000ENM");
    QTest::newRow("end without start") << QByteArray("abc" + etx + stx + "000") << true << QByteArray()
                                       << QByteArray(stx + "000");
    // Bytes up to an end marker that has no start before it are dropped even when the caller does
    // not consume; they could not become a frame.
    QTest::newRow("end without start, not consuming") << QByteArray("abc" + etx + "x") << false << QByteArray()
                                                      << QByteArray("x");
    QTest::newRow("end before the only start") << QByteArray(etx + stx + "ab") << true << QByteArray()
                                               << QByteArray(stx + "ab");
    QTest::newRow("plain frame") << QByteArray(stx + "000ENM00DDB9" + etx) << true << QByteArray("000ENM00DDB9")
                                 << QByteArray();
    // Consuming removes the noise together with the frame, up to and including the end marker, and
    // leaves what follows for the next call.
    QTest::newRow("noise before start") << QByteArray("xyz" + stx + "C" + etx + "rest") << true << QByteArray("C")
                                        << QByteArray("rest");
    QTest::newRow("second start wins") << QByteArray(stx + "ab" + stx + "content" + etx) << true
                                       << QByteArray("content") << QByteArray();
    // The cutter moves on to a second start marker but not to a third, so the content here keeps a
    // marker inside: b, STX, c.
    QTest::newRow("only one restart") << QByteArray(stx + "a" + stx + "b" + stx + "c" + etx) << true
                                      << QByteArray("b" + stx + "c") << QByteArray();
    QTest::newRow("not consuming keeps buffer") << QByteArray(stx + "F1" + etx + stx + "F2" + etx) << false
                                                << QByteArray("F1") << QByteArray(stx + "F1" + etx + stx + "F2" + etx);
    QTest::newRow("first of two frames") << QByteArray(stx + "F1" + etx + stx + "F2" + etx) << true
                                         << QByteArray("F1") << QByteArray(stx + "F2" + etx);
    // An empty result also means that no frame was found; only the CompleteCommand signal tells
    // the two apart.
    QTest::newRow("empty content") << QByteArray(stx + etx) << true << QByteArray() << QByteArray();
}

void TestSafetyProtocolFormat::extract()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, consume);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, remaining);

    // Cutting works on the markers alone, so no calculator is needed.
    SafetyProtocolFormat format(nullptr);
    QSignalSpy complete(&format, &AbstractProtocolFormat::CompleteCommand);
    // Has to be worked out before extractFrame changes the buffer. The contains check matters
    // because a missing start gives index -1: in "abc", ETX, "x" the end at 3 would otherwise
    // count as lying behind a start.
    const bool hasFrame = buffer.indexOf(etx) > buffer.indexOf(stx) && buffer.contains(stx);
    QCOMPARE(format.extractFrame(buffer, consume), frame);
    QCOMPARE(buffer, remaining);
    QCOMPARE(complete.count(), hasFrame ? 1 : 0);
    if (hasFrame)
        QCOMPARE(complete.at(0).at(0).toByteArray(), frame);
}

// The accepted column tells whether a reply with a wrong CRC still passes. Empty device texts
// leave the decision to the model and firmware listed in the version reply itself.
void TestSafetyProtocolFormat::crcRule_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QString>("deviceModel");
    QTest::addColumn<QString>("deviceFirmware");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");

    const QByteArray excludedVersion = versionReply("VT7N-H05RV", "02.04.01ro");
    const QByteArray otherVersion = versionReply("VT7N-H05RV", "02.04.00");
    QTest::newRow("serial: excluded version reply checked") << int(SerialConnectionType) << QString() << QString()
                                                            << excludedVersion << false;
    QTest::newRow("ethernet: excluded version reply waived") << int(EthernetConnectionType) << QString()
                                                             << QString() << excludedVersion << true;
    QTest::newRow("ethernet: other version reply checked") << int(EthernetConnectionType) << QString() << QString()
                                                           << otherVersion << false;
    QTest::newRow("ethernet: padded list items trimmed")
        << int(EthernetConnectionType) << QString() << QString() << versionReply("  VT7N-H05RV ", " 02.04.01ro")
        << true;
    // The waiver holds for version replies of 111 to 119 data characters only.
    QTest::newRow("ethernet: shortest waived version reply")
        << int(EthernetConnectionType) << QString() << QString()
        << versionReply("VT7N-H05RV", "02.04.01ro", 111) << true;
    QTest::newRow("ethernet: longest waived version reply")
        << int(EthernetConnectionType) << QString() << QString()
        << versionReply("VT7N-H05RV", "02.04.01ro", 119) << true;
    QTest::newRow("ethernet: version reply one short of the waiver")
        << int(EthernetConnectionType) << QString() << QString()
        << versionReply("VT7N-H05RV", "02.04.01ro", 110) << false;
    QTest::newRow("ethernet: version reply one past the waiver")
        << int(EthernetConnectionType) << QString() << QString()
        << versionReply("VT7N-H05RV", "02.04.01ro", 120) << false;
    // Names the excluded model and firmware, but its 27 data characters are far below the 111
    // needed for the waiver.
    QTest::newRow("ethernet: short version reply checked")
        << int(EthernetConnectionType) << QString() << QString() << QByteArray("VR3100VT7N-H05RV,02.04.01ro,1")
        << false;
    QTest::newRow("ethernet: other command checked") << int(EthernetConnectionType) << QString() << QString()
                                                     << QByteArray("NM0000") << false;
    // Once the device texts name the excluded scanner, the waiver reaches beyond version replies;
    // the same NM0000 is refused in the row above, where they are empty.
    QTest::newRow("ethernet to excluded scanner: every reply waived")
        << int(EthernetConnectionType) << QStringLiteral("VT7N-H05RV") << QStringLiteral("02.04.01ro")
        << QByteArray("NM0000") << true;
    QTest::newRow("serial to excluded scanner: checked")
        << int(SerialConnectionType) << QStringLiteral("VT7N-H05RV") << QStringLiteral("02.04.01ro")
        << QByteArray("NM0000") << false;
    // Model and firmware have to match exactly, so RO in place of ro keeps the comparison on.
    QTest::newRow("ethernet, firmware differs in case: checked")
        << int(EthernetConnectionType) << QStringLiteral("VT7N-H05RV") << QStringLiteral("02.04.01RO")
        << QByteArray("NM0000") << false;
}

void TestSafetyProtocolFormat::crcRule()
{
    QFETCH(int, link);
    QFETCH(QString, deviceModel);
    QFETCH(QString, deviceFirmware);
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);

    SafetyProtocolFormat format(&m_crc);
    format.setConnectionType(KConnectionType(link));
    format.setDeviceTexts(deviceModel, deviceFirmware);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);

    // A correct frame always passes; a wrong CRC only where the comparison is waived.
    QCOMPARE(format.decodeFrame(contentOf(payload)).command, payload.left(2));
    const ReceivedEventArgs args = format.decodeFrame(withBadCrc(contentOf(payload)));
    QCOMPARE(args.command.isEmpty(), !accepted);
    if (accepted) {
        QCOMPARE(args.data, payload.mid(2));
        QCOMPARE(errors.count(), 0);
    } else {
        // The spy has also watched the correct frame decoded first, so a count of 1 proves that
        // only the damaged one raised an error.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(),
                 AbstractProtocolFormat::CRCError);
    }
}

void TestSafetyProtocolFormat::crcWaiverKeepsLengthCheckAndWarnsOncePerConnection()
{
    SafetyProtocolFormat format(&m_crc);
    format.setConnectionType(EthernetConnectionType);
    format.setDeviceTexts(QStringLiteral("VT7N-H05RV"), QStringLiteral("02.04.01ro"));
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    QSignalSpy warnings(&format, &AbstractProtocolFormat::warn);

    // Wrong length with a wrong CRC: the length check still rejects it.
    const QByteArray body = "000FNM00";
    // The field says 15 for a frame of 8 + 4 + 2 = 14 bytes. The waiver covers the CRC only, so
    // the error is about the size.
    QVERIFY(format.decodeFrame(body + "0000").command.isEmpty());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(),
             AbstractProtocolFormat::CommandSizeError);

    QCOMPARE(format.decodeFrame(withBadCrc(contentOf("NM0000"))).command, QByteArray("NM"));
    QCOMPARE(format.decodeFrame(withBadCrc(contentOf("FS0000"))).command, QByteArray("FS"));
    // Two replies passed through the waiver, but only the first one warned.
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("CRC check waived"));

    // A new connection warns again.
    format.setConnectionType(EthernetConnectionType);
    // The device texts were not set again, so the waiver holding here shows that they survive a
    // call of setConnectionType, while the mark for the warning is reset.
    QCOMPARE(format.decodeFrame(withBadCrc(contentOf("NM0000"))).command, QByteArray("NM"));
    QCOMPARE(warnings.count(), 2);

    // On a link that checks, no warning at all.
    format.setConnectionType(SerialConnectionType);
    // The frame is correct, so the only point of interest is that the count stays at 2.
    format.decodeFrame(contentOf("NM0000"));
    QCOMPARE(warnings.count(), 2);
}

void TestSafetyProtocolFormat::errorTextsHideThePassword()
{
    SafetyProtocolFormat format(&m_crc);
    format.setConnectionType(SerialConnectionType);
    QSignalSpy texts(&format, &AbstractProtocolFormat::error);

    format.decodeFrame(withBadCrc(contentOf(versionReply("RV", "02.04.00"))));
    // The field 0010 means 16, but the frame has 16 + 4 + 2 = 22 bytes. With a matching CRC it is
    // refused for its length, which brings the setting-mode body into the error texts.
    const QByteArray wrongLength = "0010SM1234567800";
    format.decodeFrame(wrongLength + EmulatorFraming::crcText(wrongLength));

    const QList<Message> messages = messagesOf(texts);
    // Each refusal logs two texts: index 0 is the data of the version reply, and index 3 is the
    // size error of the second frame.
    QCOMPARE(messages.size(), 4);
    for (const Message &message : messages)
        QVERIFY2(!message.text.contains(QLatin1String("12345678")), qPrintable(message.text));
    // In a version reply the third list item is masked, while its neighbours stay readable.
    QVERIFY(messages.at(0).text.contains(QLatin1String("02.04.00,********,0")));
    QVERIFY(messages.at(3).text.startsWith(QLatin1String("cmd:0010SM********00 ")));
}

// A width of 0 reads the whole text; otherwise that many characters are taken from the left or
// right end. From 00FF01, two from the right give 01 = 1 and four from the left give 00FF = 255.
// Unreadable text reads as 0.
void TestSafetyProtocolFormat::hexReaders_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<qlonglong>("asInt");

    QTest::newRow("right of a wider text") << QByteArray("00FF01") << 2 << true << 1LL;
    QTest::newRow("left of a wider text") << QByteArray("00FF01") << 4 << false << 255LL;
    QTest::newRow("whole text") << QByteArray("7FFFFFFF") << 0 << false << 2147483647LL;
    // 2147483648 is one more than a 32-bit int can hold, so the result is 0 rather than a wrapped
    // negative number.
    QTest::newRow("too big for int") << QByteArray("80000000") << 0 << false << 0LL;
    QTest::newRow("lower case") << QByteArray("ffff") << 0 << false << 65535LL;
    QTest::newRow("mixed case") << QByteArray("aBcD") << 4 << false << 43981LL;
    QTest::newRow("not a digit") << QByteArray("G1") << 0 << false << 0LL;
    // Signs, blanks and the 0x prefix are accepted by common number parsers such as strtol; these
    // readers take hex digits only.
    QTest::newRow("plus sign") << QByteArray("+00E") << 4 << false << 0LL;
    QTest::newRow("minus sign") << QByteArray("-001") << 4 << false << 0LL;
    QTest::newRow("leading blank") << QByteArray(" 00E") << 4 << false << 0LL;
    QTest::newRow("trailing blank") << QByteArray("00E ") << 4 << false << 0LL;
    QTest::newRow("0x prefix") << QByteArray("0x0E") << 4 << false << 0LL;
    // The explicit size keeps the NUL bytes; built from the literal alone, the array would end
    // after the E.
    QTest::newRow("NUL after a digit") << QByteArray("E\0\0\0", 4) << 4 << false << 0LL;
    // Too few characters for the width give 0 instead of the value of the digits present, which
    // would be 14.
    QTest::newRow("fewer characters than the width") << QByteArray("E") << 4 << false << 0LL;
    QTest::newRow("fewer characters, from the right") << QByteArray("0E") << 4 << true << 0LL;
    QTest::newRow("empty") << QByteArray() << 0 << false << 0LL;
}

void TestSafetyProtocolFormat::hexReaders()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(bool, fromRight);
    QFETCH(qlonglong, asInt);

    QCOMPARE(qlonglong(hexToInt(text, width, fromRight)), asInt);
    if (width == 0) {
        // The wider readers follow the same rule; only the value range differs.
        if (asInt != 0)
            QCOMPARE(qlonglong(hexToLong(text)), asInt);
        // This text is left out because its value exceeds an int but fits 64 bits, so the 0 in the
        // table does not apply.
        if (text != "80000000")
            QCOMPARE(hexToLongLong(text), asInt);
    }
}

void TestSafetyProtocolFormat::malformedLengthFieldsAreRefused_data()
{
    QTest::addColumn<QByteArray>("lengthField");

    QTest::newRow("plus sign") << QByteArray("+00E");
    QTest::newRow("leading blank") << QByteArray(" 00E");
    QTest::newRow("0x prefix") << QByteArray("0x0E");
    // The general hex readers accept lower-case digits, but the length field of a frame does not.
    QTest::newRow("lower case") << QByteArray("000e");
    QTest::newRow("digit and three NUL") << QByteArray("E\0\0\0", 4);
    QTest::newRow("trailing blank") << QByteArray("00E ");
}

void TestSafetyProtocolFormat::malformedLengthFieldsAreRefused()
{
    QFETCH(QByteArray, lengthField);
    // Every field here reads 14 (the right length) under a lenient number parser.
    const QByteArray body = lengthField + "NM00";
    SafetyProtocolFormat format(&m_crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);

    // The CRC is computed over the malformed body and therefore matches, leaving the length field
    // as the only reason to refuse.
    const ReceivedEventArgs args = format.decodeFrame(body + EmulatorFraming::crcText(body));
    QVERIFY(args.command.isEmpty());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(),
             AbstractProtocolFormat::CommandSizeError);
    // The well-formed field still passes.
    QCOMPARE(format.decodeFrame(contentOf("NM00")).command, QByteArray("NM"));
}

void TestSafetyProtocolFormat::startMarkerInsideAFrameIsRefusedAndMaskedAlike()
{
    // A setting-mode request whose password holds a start marker, after a broken frame: the
    // cutter keeps the first restart only, so the content holds the marker, while the log
    // masker restarts there and would leave the rest of the password readable.
    const QByteArray hidden = "SM12" + stx + "45678";
    const QByteArray hiddenBody = "0015" + hidden;
    const QByteArray clean = EmulatorFraming::stxFrame("SM87654321");
    QByteArray stream = stx + "x" + stx + hiddenBody + EmulatorFraming::crcText(hiddenBody) + etx + clean;
    // The mask is taken first, because the loop below consumes the stream until nothing of it is
    // left.
    const QByteArray masked = SecretMasker().mask(stream);

    SafetyProtocolFormat format(&m_crc);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    QList<ReceivedEventArgs> decoded;
    // Each pass removes everything up to an end marker, so the loop ends after the two frames. A
    // refused frame yields an empty command and is not collected.
    while (stream.contains(etx)) {
        const ReceivedEventArgs args = format.decodeFrame(format.extractFrame(stream, true));
        if (!args.command.isEmpty())
            decoded.append(args);
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(),
             AbstractProtocolFormat::CommandSizeError);
    // Only the clean request is accepted, and the same stream's mask hides its password.
    QCOMPARE(decoded.size(), 1);
    QCOMPARE(decoded.at(0).data, QByteArray("87654321"));
    QVERIFY(!masked.contains("87654321"));
    // The last five bytes of the clean frame are its four CRC digits and the end marker; the mask
    // leaves them and the length field 0014 as they were.
    QVERIFY(masked.endsWith(stx + "0014SM********" + clean.right(5)));
}

void TestSafetyProtocolFormat::cuttingOnlyFormatVerifiesNothing()
{
    SafetyProtocolFormat format(nullptr);
    QSignalSpy errors(&format, &AbstractProtocolFormat::errorDetected);
    // Without a calculator no CRC can be written, so the encoder returns nothing instead of an
    // incomplete frame.
    QVERIFY(format.encodeFrame("NM00").isEmpty());
    // A correct frame is refused too, as a CRC error, because it cannot be verified.
    QVERIFY(format.decodeFrame("000ENM00DDB9").command.isEmpty());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<AbstractProtocolFormat::FormatErrorType>(), AbstractProtocolFormat::CRCError);

    // The calculator can be supplied later; the same instance then accepts the frame it has just
    // refused.
    format.setCalculator(&m_crc);
    QCOMPARE(format.decodeFrame("000ENM00DDB9").command, QByteArray("NM"));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSafetyProtocolFormat)
#include "tst_safetyprotocolformat.moc"
